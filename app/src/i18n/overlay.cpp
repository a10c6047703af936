#include "i18n/overlay.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <openssl/evp.h>
#include <stdio.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/text.h"

namespace moriv::app::i18n {
namespace {

namespace fs = std::filesystem;

// Overlay files are small; anything larger is not one the program wrote.
constexpr std::uint64_t OVERLAY_LIMIT = 16u << 20;
constexpr int MAX_SET_ASIDE = 999;

void write_comment_lines(std::string& out, const std::vector<std::string>& lines, int level) {
    const std::string prefix(static_cast<std::size_t>(level), '#');
    // Only an empty line goes without the space after the "#": one of blanks keeps them.
    for (const auto& line : lines) {
        out += line.empty() ? prefix : prefix + " " + line;
        out += '\n';
    }
}

void write_message(std::string& out,
                   std::string_view prefix,
                   std::string_view id,
                   const ftl::Message& m) {
    ftl::write_message(out, prefix, id, m, ftl::Layout::Kept);
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The value of the first comment line that begins (after blanks) with `key`.
std::optional<std::string> comment_value(const std::vector<std::string>& lines,
                                         std::string_view key) {
    for (const auto& line : lines) {
        std::string_view l = line;
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t'))
            l.remove_prefix(1);
        if (l.substr(0, key.size()) == key)
            return std::string(trim(l.substr(key.size())));
    }
    return std::nullopt;
}

bool begins_with_after_blanks(std::string_view line, std::string_view key) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    return line.substr(0, key.size()) == key;
}

// How many "#" open a comment line (1 to 3), or 0 when the line is no comment.
int comment_level(std::string_view line) {
    int n = 0;
    while (n < static_cast<int>(line.size()) && line[static_cast<std::size_t>(n)] == '#')
        ++n;
    if (n == 0 || n > 3)
        return 0;
    const auto rest = line.substr(static_cast<std::size_t>(n));
    if (!rest.empty() && rest.front() != ' ')
        return 0;
    return n;
}

bool is_id_start(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string errno_text(int e) {
    return std::error_code(e, std::generic_category()).message();
}

// Moves a damaged file to the first free name of "<file>.bad", "<file>.bad.1" ...; never over
// an existing file.
std::optional<fs::path> set_aside(const fs::path& file) {
    for (int n = 0; n <= MAX_SET_ASIDE; ++n) {
        fs::path target = file;
        target += n == 0 ? std::string(".bad") : ".bad." + std::to_string(n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno == EEXIST)
            continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without the no-replace rename: a second name, then the old one
            // removed.
            if (::link(file.c_str(), target.c_str()) == 0) {
                ::unlink(file.c_str());
                return target;
            }
            if (errno == EEXIST)
                continue;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::string serialize_message(std::string_view id, const ftl::Message& message) {
    std::string out;
    write_message(out, "", id, message);
    return out;
}

std::string source_hash(std::string_view id, const ftl::Message& message) {
    std::string text = serialize_message(id, message);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < 6 && i < size; ++i) {
        out += HEX[digest[i] >> 4];
        out += HEX[digest[i] & 0xF];
    }
    return out;
}

namespace overlay {

namespace {

// Whether a read entry is kept: anything but a message whose identifier `known` refuses; a
// refused one is counted in `unmatched`.
bool taken(const Entry& e, const KnownIds* known, Unmatched* unmatched) {
    if (known == nullptr || e.kind != Entry::Kind::Message || (*known)(e.id))
        return true;
    if (unmatched->first.size() < UNMATCHED_NAMED)
        unmatched->first.push_back(e.id);
    ++unmatched->count;
    return false;
}

// Both readers: every entry, or with `known` the messages it takes.
Document parse_entries(std::string_view text, const KnownIds* known, Unmatched* unmatched) {
    Document doc;
    // Comment lines waiting for what follows them, and the entry being gathered.
    std::vector<std::string> pending;
    int pending_level = 0;
    std::string chunk;
    std::size_t chunk_line = 0;
    std::vector<std::string> chunk_comment;
    bool in_chunk = false;

    auto flush_pending = [&]() {
        if (pending_level == 0)
            return;
        Entry e;
        e.kind = Entry::Kind::Comment;
        e.level = pending_level;
        e.comment = std::move(pending);
        doc.entries.push_back(std::move(e));
        pending.clear();
        pending_level = 0;
    };
    auto close_chunk = [&]() {
        if (!in_chunk)
            return;
        in_chunk = false;
        ftl::Resource res = ftl::parse(chunk);
        for (auto& err : res.errors) {
            err.line += chunk_line - 1;
            doc.errors.push_back(std::move(err));
        }
        if (!res.errors.empty())
            return;
        Entry e;
        e.comment = std::move(chunk_comment);
        if (res.messages.size() == 1 && res.terms.empty()) {
            e.kind = Entry::Kind::Message;
            e.id = std::move(res.messages.front().first);
            e.message = std::move(res.messages.front().second);
        } else if (res.terms.size() == 1 && res.messages.empty()) {
            e.kind = Entry::Kind::Term;
            e.id = std::move(res.terms.front().first);
            e.message = std::move(res.terms.front().second);
        } else {
            doc.errors.push_back({chunk_line, "expected one message or term"});
            return;
        }
        chunk_comment.clear();
        if (taken(e, known, unmatched))
            doc.entries.push_back(std::move(e));
    };

    std::size_t line_no = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(from, end - from);
        // Every carriage return at the end goes, not only a CRLF's: a line kept with one would
        // be written back ending in it, and read back without it.
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        from = end + 1;
        ++line_no;

        if (trim(line).empty()) {
            // A blank line parts a comment from the entry below it; inside an entry it may
            // sit between lines of a pattern.
            flush_pending();
            if (in_chunk)
                chunk += "\n";
            continue;
        }
        // Inside an entry, the lines of a select's variants and its closing brace, the
        // entry's attributes and a placeable that goes on a pattern may also start in the
        // first column.
        const bool continues =
            line.front() == ' ' || line.front() == '\t' ||
            (in_chunk && (line.front() == '}' || line.front() == '[' || line.front() == '*' ||
                          line.front() == '.' || line.front() == '{'));
        if (continues) {
            if (!in_chunk) {
                doc.errors.push_back({line_no, "indented text outside any entry"});
                continue;
            }
            chunk += line;
            chunk += '\n';
            continue;
        }
        close_chunk();
        if (const int level = comment_level(line)) {
            if (pending_level != 0 && pending_level != level)
                flush_pending();
            pending_level = level;
            std::string_view rest = line.substr(static_cast<std::size_t>(level));
            if (!rest.empty())
                rest.remove_prefix(1);
            pending.emplace_back(rest);
            continue;
        }
        if (is_id_start(line.front()) || (line.front() == '-' && line.size() > 1)) {
            if (pending_level == 1) {
                chunk_comment = std::move(pending);
                pending.clear();
                pending_level = 0;
            } else {
                flush_pending();
            }
            in_chunk = true;
            chunk.assign(line);
            chunk += '\n';
            chunk_line = line_no;
            continue;
        }
        flush_pending();
        doc.errors.push_back({line_no, "expected a message, a term or a comment"});
    }
    close_chunk();
    flush_pending();
    return doc;
}

}  // namespace

Document parse(std::string_view text) {
    return parse_entries(text, nullptr, nullptr);
}

Document parse_known(std::string_view text, const KnownIds& known, Unmatched& unmatched) {
    unmatched = {};
    return parse_entries(text, &known, &unmatched);
}

std::string unmatched_text(const Unmatched& unmatched) {
    std::string names;
    for (const auto& id : unmatched.first)
        names += (names.empty() ? "" : ", ") + id;
    if (unmatched.count > unmatched.first.size())
        names += " and " + std::to_string(unmatched.count - unmatched.first.size()) + " more";
    return std::to_string(unmatched.count) +
           (unmatched.count == 1 ? " message matches" : " messages match") +
           " none of the program's: " + names;
}

std::string serialize(const Document& doc) {
    std::string out;
    bool first = true;
    for (const Entry& e : doc.entries) {
        switch (e.kind) {
            case Entry::Kind::Message:
            case Entry::Kind::Term:
                write_comment_lines(out, e.comment, 1);
                write_message(out, e.kind == Entry::Kind::Term ? "-" : "", e.id, e.message);
                break;
            case Entry::Kind::Comment:
                if (!first)
                    out += '\n';
                write_comment_lines(out, e.comment, std::clamp(e.level, 1, 3));
                out += '\n';
                break;
        }
        first = false;
    }
    return out;
}

OverlayEntry entry_from_message(const Entry& message) {
    OverlayEntry out;
    out.id = message.id;
    out.message = message.message;
    out.source = comment_value(message.comment, "@source ").value_or("");
    out.submitted = comment_value(message.comment, "@submitted ");
    return out;
}

bool is_stale(const std::map<std::string, ftl::Message, std::less<>>& english,
              const OverlayEntry& entry) {
    const auto it = english.find(entry.id);
    if (it == english.end())
        return false;
    return source_hash(it->first, it->second) != entry.source;
}

std::string display(const OverlayError& e) {
    switch (e.step) {
        case OverlayError::Step::CreateFolder:
            return "could not create " + e.path + ": " + e.reason;
        case OverlayError::Step::Write:
            return "could not write " + e.path + ": " + e.reason;
        case OverlayError::Step::SetAsideFailed:
            return "could not set aside the damaged " + e.path + ": " + e.reason;
    }
    return {};
}

fs::path file_of(const fs::path& folder, std::string_view tag) {
    return folder / moriv::text::utf8_to_path(std::string(tag) + ".ftl");
}

namespace {

// Whether the text parses, no message kept while it is checked.
bool parses(std::string_view text) {
    Unmatched ignored;
    return parse_known(
               text, [](std::string_view) { return false; }, ignored)
        .errors.empty();
}

}  // namespace

ReadResult read(const fs::path& folder, std::string_view tag) {
    ReadResult out;
    const fs::path file = file_of(folder, tag);
    auto bytes = moriv::files::read_file(file, OVERLAY_LIMIT);
    if (!bytes) {
        const auto& e = bytes.error();
        // No file there (or no folder to hold one).
        if (e.reason == moriv::files::ReadError::Reason::System &&
            (e.errno_value == ENOENT || e.errno_value == ENOTDIR))
            return out;
    } else if (moriv::text::is_valid_utf8(*bytes) && parses(*bytes)) {
        out.state = ReadResult::State::Read;
        out.text = std::move(*bytes);
        return out;
    }
    // Unreadable, not UTF-8, or not FTL: kept for the user under another name, so that the
    // next save starts afresh without losing it.
    if (auto aside = set_aside(file)) {
        out.state = ReadResult::State::SetAside;
        out.aside = std::move(*aside);
    } else {
        out.state = ReadResult::State::Stuck;
    }
    return out;
}

std::optional<std::string> read_overlay(const fs::path& folder, std::string_view tag) {
    ReadResult r = read(folder, tag);
    if (r.state != ReadResult::State::Read)
        return std::nullopt;
    return std::move(r.text);
}

Result<void, OverlayError> write_overlay(const fs::path& folder,
                                         std::string_view tag,
                                         const Document& doc) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return fail(OverlayError{OverlayError::Step::CreateFolder,
                                 moriv::text::path_to_utf8(folder), ec.message(), ec.value()});
    const fs::path file = file_of(folder, tag);
    auto written = moriv::files::write_atomic(file, serialize(doc));
    if (!written)
        return fail(OverlayError{OverlayError::Step::Write, moriv::text::path_to_utf8(file),
                                 errno_text(written.error().errno_value),
                                 written.error().errno_value});
    return {};
}

namespace {

// The document to change: the file's, an empty one when there is none, or an error when a
// damaged file is in the way.
Result<Document, OverlayError> current(const fs::path& folder, std::string_view tag) {
    ReadResult r = read(folder, tag);
    switch (r.state) {
        case ReadResult::State::Read:
            return parse(r.text);
        case ReadResult::State::Missing:
        case ReadResult::State::SetAside:
            return Document{};
        case ReadResult::State::Stuck:
            return fail(OverlayError{OverlayError::Step::SetAsideFailed,
                                     moriv::text::path_to_utf8(file_of(folder, tag)),
                                     "it does not read as an overlay"});
    }
    return Document{};
}

}  // namespace

Result<void, OverlayError> save_translation(const fs::path& folder,
                                            std::string_view tag,
                                            std::string_view id,
                                            const ftl::Message& message,
                                            std::string_view source) {
    auto doc = current(folder, tag);
    if (!doc)
        return fail(doc.error());
    Entry edited;
    edited.kind = Entry::Kind::Message;
    edited.id = std::string(id);
    edited.message = message;
    edited.comment = {"@source " + std::string(source), "@by user"};
    auto& entries = doc->entries;
    const auto old = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.kind == Entry::Kind::Message && e.id == id;
    });
    if (old != entries.end()) {
        const OverlayEntry before = entry_from_message(*old);
        if (before.submitted && source_hash(id, before.message) == source_hash(id, message))
            edited.comment.push_back("@submitted " + *before.submitted);
        *old = std::move(edited);
    } else {
        entries.push_back(std::move(edited));
    }
    return write_overlay(folder, tag, *doc);
}

Result<void, OverlayError> revert_translation(const fs::path& folder,
                                              std::string_view tag,
                                              std::string_view id) {
    auto doc = current(folder, tag);
    if (!doc)
        return fail(doc.error());
    std::erase_if(doc->entries,
                  [&](const Entry& e) { return e.kind == Entry::Kind::Message && e.id == id; });
    return write_overlay(folder, tag, *doc);
}

namespace {

void stamp_entry(Entry& e, std::string_view stamp) {
    std::erase_if(e.comment, [](const std::string& line) {
        return begins_with_after_blanks(line, "@submitted");
    });
    e.comment.push_back("@submitted " + std::string(stamp));
}

}  // namespace

Result<void, OverlayError> mark_submitted(const fs::path& folder,
                                          std::string_view tag,
                                          const std::vector<std::string>& ids,
                                          std::string_view stamp) {
    auto doc = current(folder, tag);
    if (!doc)
        return fail(doc.error());
    if (!ids.empty()) {
        for (Entry& e : doc->entries) {
            if (e.kind != Entry::Kind::Message ||
                std::find(ids.begin(), ids.end(), e.id) == ids.end())
                continue;
            stamp_entry(e, stamp);
        }
    }
    return write_overlay(folder, tag, *doc);
}

Result<void, OverlayError> mark_sent(const fs::path& folder,
                                     std::string_view tag,
                                     const std::vector<SentMessage>& sent,
                                     std::string_view stamp) {
    auto doc = current(folder, tag);
    if (!doc)
        return fail(doc.error());
    for (Entry& e : doc->entries) {
        if (e.kind != Entry::Kind::Message)
            continue;
        const bool as_sent = std::any_of(sent.begin(), sent.end(), [&](const SentMessage& s) {
            return s.id == e.id && s.hash == source_hash(e.id, e.message);
        });
        if (as_sent)
            stamp_entry(e, stamp);
    }
    return write_overlay(folder, tag, *doc);
}

}  // namespace overlay
}  // namespace moriv::app::i18n
