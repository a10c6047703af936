#pragma once
// The model of the translation window for one language: every message of the English
// catalogue as a row beside the translation in force (the user's overlay, or the one that
// ships), its status, the filter and the search over them, and the editable text of the
// selected message. Checking an edit against its English message, saving it into the
// language's overlay and reverting it are here too.
//
// Texts are edited in the form `pattern_text` gives a pattern: one-line values as they read
// after "id = ", longer ones with their first indentation level taken off.
//
// Thread contract: UI thread only; every file is read and written inside the call.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "moriv/base/result.h"

#include "i18n/ftl.h"
#include "i18n/overlay.h"
#include "i18n/shipped.h"

namespace moriv::app::translate {

using MessageMap = std::map<std::string, i18n::ftl::Message, std::less<>>;
// The text each message shows in its row (`message_text`), by id.
using RowTexts = std::map<std::string, std::string, std::less<>>;

enum class RowStatus : std::uint8_t { Edited, Submitted, Shipped, Missing, Stale };

enum class TranslationFilter : std::uint8_t { All, Missing, Edited, Unsubmitted, Stale };

inline constexpr std::size_t FILTER_COUNT = 5;

struct EnglishEntry {
    std::string file;  // "menu.ftl"
    std::string id;
    std::string note;  // the message's comment lines joined by "\n"
    i18n::ftl::Message message;
};

struct TranslationRow {
    std::string id;
    std::string file;
    std::string english;
    std::optional<std::string> translation;
    RowStatus status = RowStatus::Missing;
};

// Whether a row's message is in the user's overlay.
bool has_overlay(RowStatus status);

struct EditBuffer {
    std::string value;
    // One (name, text) per attribute of the English message, in the English message's order.
    std::vector<std::pair<std::string, std::string>> attributes;
    bool operator==(const EditBuffer&) const = default;
};

using i18n::LanguageName;
using i18n::SHIPPED_LANGUAGES;

// A tag's own name when it is a built-in language (exact text), else the tag itself.
std::string own_name(std::string_view tag);

class TranslateEditor {
public:
    // Builds the English side from the embedded catalogue and switches to `language`; fails
    // with the reason when the tag is not a language tag.
    static Result<TranslateEditor, std::string> create(std::filesystem::path folder,
                                                       std::string version,
                                                       std::string_view language);

    // An editor over these messages of the embedded English catalogue, in the order given
    // (ids it lacks are left out), beside the language's shipped translations. It has no
    // folder: nothing is read from or written to the disk or the catalogue; `save` and `revert`
    // keep its edits in the editor (`keep_edit`, `drop_edit`) and `reload` only rebuilds its
    // rows. Fails as `create` does on a text that is not a language tag.
    static Result<TranslateEditor, std::string> in_memory(std::span<const std::string_view> ids,
                                                          std::string_view language);

    // Switches the language (trimmed, in its canonical form) and rebuilds the rows; the
    // selected row is loaded again in the new language. A text that is not a tag gives
    // "<text>: not a language tag" and changes nothing.
    Result<void, std::string> set_language(std::string_view tag);

    // Reads the language's overlay again and rebuilds the rows and their search texts; the
    // selection and the edit buffer are left alone.
    void load();

    // Builds the rows and their search texts from the overlay the editor holds, reading no
    // file.
    void rebuild_rows();

    // Selects a row and loads its text (overlay, else shipped, else English) into the buffer;
    // an index past the rows does nothing.
    void select(std::size_t row);

    bool is_dirty() const { return buffer != loaded; }

    // The rows that pass the filter and the search (trimmed, any case), in row order.
    std::vector<std::size_t> visible_rows() const;

    // The selected row's English value text and its attributes' texts.
    std::optional<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>
    english_texts() const;

    // The selected row's English file and that file's scenes text.
    std::optional<std::pair<std::string, std::string>> location() const;

    // The English message of a row.
    const EnglishEntry& english_entry(std::size_t row) const { return english[row]; }

    std::optional<std::size_t> selected;
    std::filesystem::path dir;
    std::string app_version;
    std::string language;
    std::vector<EnglishEntry> english;
    std::vector<i18n::overlay::OverlayEntry> overlay;
    // The messages of the language's file that match no English message: left out of
    // `overlay`, and counted for the window to say so.
    i18n::overlay::Unmatched unmatched;
    std::string search;
    std::vector<TranslationRow> rows;
    std::vector<std::string> haystacks;
    EditBuffer buffer;
    EditBuffer loaded;
    std::string translator_name;
    std::string translator_contact;
    std::optional<std::string> error;
    MessageMap english_map;
    std::map<std::string, std::string> scenes;
    MessageMap shipped;
    std::set<std::string> unsubmitted;
    TranslationFilter filter = TranslationFilter::All;
    bool in_memory_only = false;  // made by `in_memory`: no folder behind it

private:
    TranslateEditor() = default;
    // The English messages, their row texts and the files' scene notes of the embedded
    // catalogue.
    void read_english();
    // The shipped messages of `language` and their row texts.
    void read_shipped();

    // The row text of each of `english` (in its order) and of each of `shipped`: written out
    // once for the embedded catalogue, not again at each rebuild of the rows.
    std::vector<std::string> english_texts_;
    std::shared_ptr<const RowTexts> shipped_texts_ = std::make_shared<const RowTexts>();
};

// The language a new editor starts in: the interface language setting when it is a tag,
// else the catalogue's active language.
std::string start_language(std::string_view setting);

// The picker's tags: the built-in ones, the overlay files' names, then the current language,
// each once.
std::vector<std::string> language_choices(const TranslateEditor& editor);

// The editable text of a pattern.
std::string pattern_text(const i18n::ftl::Pattern& pattern);

// The text a row shows for a message: its value's, else its first attribute's, else "".
std::string message_text(const i18n::ftl::Message& message);

// Reinstalls every overlay of the folder into the catalogue and rebuilds the rows; the
// selected row is loaded again unless the buffer holds unsaved text.
void reload(TranslateEditor& editor);

// The variables a message uses anywhere: value, attributes, selectors, variants, function
// and term arguments.
std::set<std::string> variables_of(const i18n::ftl::Message& message);

// The edit as a message when it is one the catalogue can use in place of the English one;
// else why not, in the interface language.
Result<i18n::ftl::Message, std::string> check_translation(std::string_view id,
                                                          const i18n::ftl::Message& english,
                                                          const EditBuffer& buffer);

// Checks the selected row's edit, merges it into the overlay, reloads and selects the row
// again. A refusal or a failed write is also kept in `error`.
Result<void, std::string> save(TranslateEditor& editor);

// Takes the selected row's message out of the overlay, reloads and selects the row again.
Result<void, i18n::overlay::OverlayError> revert(TranslateEditor& editor);

// Save and Revert of an editor that keeps its edits in memory: the check of `save`, after which
// the edit is the row's, not yet submitted, and the row is selected again; a refusal is also
// kept in `error`. `drop_edit` takes the row's edit away.
Result<void, std::string> keep_edit(TranslateEditor& editor);
void drop_edit(TranslateEditor& editor);

// Drops every entry of the message from the language's overlay file.
Result<void, i18n::overlay::OverlayError> remove_entry(const std::filesystem::path& folder,
                                                       std::string_view tag,
                                                       std::string_view id);

// "Could not save the translation: …" for a failed overlay write, in the interface language.
std::string write_error_text(const i18n::overlay::OverlayError& e);

}  // namespace moriv::app::translate
