#pragma once
// Translator overlays: the FTL files of the translations folder that hold the messages a user
// translated in the program, each message tagged with the source hash of the English message
// it was made from ("@source "), who made it ("@by user") and when it was last submitted
// ("@submitted "). Also the source hash itself, which the shipped translations carry too.
//
// Files are read whole and written whole through a temporary file, so a failed write leaves
// the old file as it was. A file that cannot be read, is not UTF-8 or does not parse is set
// aside as "<tag>.ftl.bad" (then ".bad.1", ".bad.2" ... up to ".bad.999"; older copies are
// never replaced) and the language has no overlay until the next save. While such a file
// cannot be moved aside, every write to that language is refused, so it is never overwritten.
//
// Thread contract: pure functions over values, and file operations that the UI thread calls
// one at a time; nothing is cached.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"

#include "i18n/ftl.h"

namespace moriv::app::i18n {

// One message or term as the serializer writes it: its comment lines (without the "#" and
// the space after it), then the identifier, value and attributes.
std::string serialize_message(std::string_view id, const ftl::Message& message);

// The first 12 lower-case hexadecimal digits of the SHA-256 of the message (comment left out)
// serialised alone, line feeds at the end removed.
std::string source_hash(std::string_view id, const ftl::Message& message);

namespace overlay {

// One entry of an FTL file, as far as overlays keep them.
struct Entry {
    enum class Kind : std::uint8_t { Message, Term, Comment };
    Kind kind = Kind::Message;
    std::string id;                    // messages and terms (a term without its "-")
    std::vector<std::string> comment;  // the comment lines above a message or term, or the
                                       // lines of a free-standing comment
    int level = 1;                     // a free-standing comment's "#" count (1 to 3)
    ftl::Message message;              // messages and terms
};

// A whole FTL file: its entries in order, and where it failed to parse.
struct Document {
    std::vector<Entry> entries;
    std::vector<ftl::ParseError> errors;
};

// Reads FTL text keeping comments: "#" lines directly above a message or term are its
// comment; other comment blocks are entries of their own.
Document parse(std::string_view text);

// The messages of a file whose identifiers the program has no message for: how many, and the
// first UNMATCHED_NAMED of their identifiers in file order.
struct Unmatched {
    std::size_t count = 0;
    std::vector<std::string> first;
    bool operator==(const Unmatched&) const = default;
};

inline constexpr std::size_t UNMATCHED_NAMED = 3;

// Which message identifiers to keep.
using KnownIds = std::function<bool(std::string_view)>;

// Reads as `parse` does, leaving out each message (with its comment) whose identifier `known`
// refuses, each as soon as it is read: a file of a hundred thousand messages the program does
// not have costs the memory of the ones it has. Terms and free-standing comments are kept.
Document parse_known(std::string_view text, const KnownIds& known, Unmatched& unmatched);

// "12 messages match none of the program's: a, b, c and 9 more", for the log.
std::string unmatched_text(const Unmatched& unmatched);

// The document in the serializer's layout: messages one after another, each with its comment
// lines; free-standing comments between blank lines.
std::string serialize(const Document& doc);

// One translated message taken out of an overlay file.
struct OverlayEntry {
    std::string id;
    ftl::Message message;                  // value and attributes, no comment
    std::string source;                    // after "@source ", trimmed; empty when none
    std::optional<std::string> submitted;  // after "@submitted ", trimmed; absent when none
};

OverlayEntry entry_from_message(const Entry& message);

// Whether the translation was made from another English text than the current one: the
// English message exists and its source hash differs from the entry's source.
bool is_stale(const std::map<std::string, ftl::Message, std::less<>>& english,
              const OverlayEntry& entry);

// Why an overlay could not be written. SetAsideFailed: a damaged file is in the way and
// could not be moved aside, so it is kept rather than overwritten.
struct OverlayError {
    enum class Step : std::uint8_t { CreateFolder, Write, SetAsideFailed };
    Step step = Step::Write;
    std::string path;
    std::string reason;   // the system's words, for the log
    int errno_value = 0;  // the system's error number; 0 for SetAsideFailed
    bool operator==(const OverlayError&) const = default;
};

// "could not write <path>: <reason>" and the like, for the log.
std::string display(const OverlayError& e);

// "<folder>/<tag>.ftl".
std::filesystem::path file_of(const std::filesystem::path& folder, std::string_view tag);

// What reading a language's overlay found.
struct ReadResult {
    enum class State : std::uint8_t {
        Read,      // `text` holds the file
        Missing,   // no file
        SetAside,  // damaged, moved to `aside`
        Stuck,     // damaged, and it could not be moved aside: it stays, and writes refuse
    };
    State state = State::Missing;
    std::string text;
    std::filesystem::path aside;
};

ReadResult read(const std::filesystem::path& folder, std::string_view tag);

// The text of the file when it reads and parses; none otherwise (a damaged file set aside).
std::optional<std::string> read_overlay(const std::filesystem::path& folder, std::string_view tag);

// Creates the folder when needed and writes the document in place of the tag's file.
Result<void, OverlayError> write_overlay(const std::filesystem::path& folder,
                                         std::string_view tag,
                                         const Document& doc);

// Merges one edited message into the file: in place of the message with its identifier, or
// after the last entry. Its comment becomes "@source <source>", "@by user" and, when the
// message's text did not change, the "@submitted " line it had.
Result<void, OverlayError> save_translation(const std::filesystem::path& folder,
                                            std::string_view tag,
                                            std::string_view id,
                                            const ftl::Message& message,
                                            std::string_view source);

// Drops a message from the file (every entry with that identifier).
Result<void, OverlayError> revert_translation(const std::filesystem::path& folder,
                                              std::string_view tag,
                                              std::string_view id);

// Stamps the messages as submitted: each "@submitted" line of theirs gives way to one
// "@submitted <stamp>" at the end of the comment. An empty list changes nothing.
Result<void, OverlayError> mark_submitted(const std::filesystem::path& folder,
                                          std::string_view tag,
                                          const std::vector<std::string>& ids,
                                          std::string_view stamp);

// One message as it was sent: its identifier and the source hash of the translated message
// (`source_hash` of the message itself, not of its English).
struct SentMessage {
    std::string id;
    std::string hash;
    bool operator==(const SentMessage&) const = default;
};

// Stamps only the messages that still read as they were sent: an entry saved again with
// another text while its submission was on its way keeps no stamp, so it is offered again.
Result<void, OverlayError> mark_sent(const std::filesystem::path& folder,
                                     std::string_view tag,
                                     const std::vector<SentMessage>& sent,
                                     std::string_view stamp);

}  // namespace overlay
}  // namespace moriv::app::i18n
