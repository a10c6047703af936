/*
 * Holds the state behind a translation editor and the checks an edited text must pass before it is
 * kept. The embedded catalogues are parsed once and cached; an editor copies the English messages
 * from them, adds the shipped messages of its language, and lays the user's overlay entries on top
 * to build its rows. The English list, its texts, the rows and the search texts share one index,
 * and the selection is such an index, so they must stay the same length and order. Selecting a row
 * fills the edit buffer, and saving checks that buffer, stores it, then reloads and selects the
 * row again. An editor marked as in memory follows the same path but keeps its entries in its own
 * overlay list and does not touch the folder.
 */
#include "translate/editor.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <variant>

#include "moriv/base/log.h"

#include "i18n/assets.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "translate/overlays.h"

namespace moriv::app::translate {
namespace {

namespace fs = std::filesystem;
namespace ftl = i18n::ftl;
namespace overlay = i18n::overlay;

constexpr std::string_view EDITOR_LOG_TARGET = "moriv_app::translate";

// The result points into the argument's text, so it must not outlive it.
std::string_view trim(std::string_view s) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool blank(std::string_view s) {
    return trim(s).empty();
}

// ASCII letters lowered; the search key goes through the same, so any case matches.
std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // Bytes outside A to Z pass unchanged, which keeps UTF-8 sequences intact but leaves É and
        // é different in a search.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string join_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += lines[i];
    }
    return out;
}

// Every message of a language's embedded files, by id; the first of an id wins.
MessageMap shipped_messages(std::string_view tag) {
    MessageMap out;
    for (const auto& [file, text] : i18n::assets::locale_sources(tag)) {
        ftl::Resource res = ftl::parse(text);
        for (auto& [id, message] : res.messages)
            out.emplace(id, std::move(message));
    }
    return out;
}

// The pointer refers into the message and is valid only while that message lives unchanged.
const ftl::Pattern* pattern_or_null(const ftl::Message& m, std::string_view attribute) {
    const auto it = m.attributes.find(attribute);
    return it == m.attributes.end() ? nullptr : &it->second;
}

// An edited text as the lines of a pattern indented by `indent` spaces: one "\n" per line,
// followed by the indentation and the line unless the line is blank.
void append_block(std::string& out, std::string_view text, std::size_t indent) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' ||
                             text.back() == '\r'))
        text.remove_suffix(1);
    std::size_t from = 0;
    // The test is <= so that an empty text still takes one pass and adds one line break. With an
    // indent of 4, "a", an empty line and "b" become "\n    a\n\n    b".
    while (from <= text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(from, end - from);
        // Text with CRLF line ends would otherwise carry the carriage return into the pattern.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        out += '\n';
        // A blank line inside a pattern is kept as a line break.
        if (!blank(line)) {
            out.append(indent, ' ');
            out += line;
        }
        from = end + 1;
    }
}

std::string sigil_list(const std::vector<std::string>& names, char sigil) {
    std::vector<std::string> items;
    items.reserve(names.size());
    for (const auto& n : names)
        items.push_back(std::string(1, sigil) + n);
    return i18n::render::list(items);
}

// The names of `a` that `b` lacks, in byte order.
std::vector<std::string> only_in(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::vector<std::string> out;
    // set_difference needs both ranges sorted the same way, which the two sets guarantee.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

std::set<std::string> attribute_names(const ftl::Message& m) {
    std::set<std::string> out;
    for (const auto& [name, value] : m.attributes)
        out.insert(name);
    return out;
}

}  // namespace

// Stale rows count as well: rebuild_rows gives these three statuses only to rows that have an
// overlay entry, and the Edited filter relies on that.
bool has_overlay(RowStatus status) {
    return status == RowStatus::Edited || status == RowStatus::Submitted ||
           status == RowStatus::Stale;
}

// A language outside the shipped list is shown by its tag.
std::string own_name(std::string_view tag) {
    for (const auto& l : SHIPPED_LANGUAGES) {
        if (l.tag == tag)
            return std::string(l.name);
    }
    return std::string(tag);
}

// Lets the serializer write the pattern as the value of a message named x, then strips what
// belongs to that message. "x = Hello" becomes "Hello", and "x =" followed by the indented lines
// "One" and "Two" becomes those two lines without their indentation. check_translation does the
// reverse when it puts an edited text back under an id.
std::string pattern_text(const ftl::Pattern& pattern) {
    ftl::Message m;
    m.value = pattern;
    std::string text = i18n::serialize_message("x", m);
    std::string_view rest = text;
    if (rest.starts_with("x ="))
        rest.remove_prefix(3);
    if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\n'))
        rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == '\n')
        rest.remove_suffix(1);
    std::string out;
    std::size_t from = 0;
    while (from <= rest.size()) {
        std::size_t end = rest.find('\n', from);
        if (end == std::string_view::npos)
            end = rest.size();
        std::string_view line = rest.substr(from, end - from);
        // Just the four spaces of the message's own indentation go; deeper indentation inside the
        // pattern is kept.
        if (line.starts_with("    "))
            line.remove_prefix(4);
        if (from > 0)
            out += '\n';
        out += line;
        from = end + 1;
    }
    return out;
}

// One text to stand for the whole message in a row. A message with attributes but no value is
// shown by its first attribute, and one with neither gives an empty text.
std::string message_text(const ftl::Message& message) {
    if (message.value)
        return pattern_text(*message.value);
    if (!message.attributes.empty())
        return pattern_text(message.attributes.begin()->second);
    return {};
}

namespace {

// The embedded catalogues as the editor shows them, each read once: they are compiled into the
// program and never change while it runs, and reading one (every file parsed, then every
// message written out as its row's text) is most of what opening the editor or switching its
// language costs.
struct EnglishSide {
    // Repeated ids are kept here, unlike in the maps below; the index of an entry is also the
    // index of its text.
    std::vector<EnglishEntry> entries;
    std::vector<std::string> texts;  // each entry's row text
    MessageMap by_id;                // the first message of each id
    std::shared_ptr<const RowTexts> texts_by_id;
    // By file name, the text after "Scenes:" in that file's comment; files without one are absent.
    std::map<std::string, std::string> scenes;
};

struct ShippedSide {
    MessageMap messages;
    std::shared_ptr<const RowTexts> texts;
};

EnglishSide read_embedded_english() {
    EnglishSide side;
    for (const auto& [file, text] : i18n::assets::locale_sources("en")) {
        const overlay::Document doc = overlay::parse(text);
        const std::string name(file);
        for (const auto& entry : doc.entries) {
            if (entry.kind == overlay::Entry::Kind::Message) {
                side.entries.push_back({name, entry.id, join_lines(entry.comment), entry.message});
            } else if (entry.kind == overlay::Entry::Kind::Comment && entry.level == 3 &&
                       !entry.comment.empty() && !side.scenes.contains(name)) {
                // The first level 3 comment that starts with "Scenes:" wins, because a file
                // already in the map is skipped. The 7 is the length of that word with its colon,
                // so "Scenes: Board, Menu" is stored as "Board, Menu".
                const std::string_view first = trim(entry.comment.front());
                if (first.starts_with("Scenes:"))
                    side.scenes.emplace(name, std::string(trim(first.substr(7))));
            }
        }
    }
    auto by_id = std::make_shared<RowTexts>();
    side.texts.reserve(side.entries.size());
    for (const auto& entry : side.entries) {
        side.texts.push_back(message_text(entry.message));
        // The insertion succeeds only for the first message of an id, so both maps describe the
        // same message when an id is repeated.
        if (side.by_id.emplace(entry.id, entry.message).second)
            by_id->emplace(entry.id, side.texts.back());
    }
    side.texts_by_id = std::move(by_id);
    return side;
}

// The local static is filled on the first call, even if several threads make it at once, and the
// reference stays good until the program ends.
const EnglishSide& embedded_english() {
    static const EnglishSide side = read_embedded_english();
    return side;
}

std::shared_ptr<const ShippedSide> read_embedded_shipped(std::string_view tag) {
    auto side = std::make_shared<ShippedSide>();
    side->messages = shipped_messages(tag);
    auto texts = std::make_shared<RowTexts>();
    for (const auto& [id, message] : side->messages)
        texts->emplace(id, message_text(message));
    side->texts = std::move(texts);
    return side;
}

// A language's shipped messages and their row texts; a language the program does not ship
// has none and is not kept.
std::shared_ptr<const ShippedSide> embedded_shipped(const std::string& tag) {
    // Answered before the cache is touched, so arbitrary tags do not pile up in it. The texts are
    // an empty map and not a null pointer, because rebuild_rows dereferences them without a test.
    if (i18n::assets::locale_sources(tag).empty())
        return std::make_shared<const ShippedSide>(ShippedSide{{}, std::make_shared<RowTexts>()});
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const ShippedSide>, std::less<>> sides;
    // Held while the files are parsed, so a second caller for the same language waits for the
    // result instead of parsing them again. If the reading throws, the slot stays null and the
    // next call tries again.
    const std::lock_guard lock(mutex);
    auto& side = sides[tag];
    if (!side)
        side = read_embedded_shipped(tag);
    return side;
}

}  // namespace

void TranslateEditor::read_english() {
    const EnglishSide& side = embedded_english();
    english = side.entries;
    // Copied along with the entries, since rebuild_rows reads both lists with the same index.
    english_texts_ = side.texts;
    english_map = side.by_id;
    scenes = side.scenes;
}

void TranslateEditor::read_shipped() {
    // English counts as its own shipped language, so an English row without an overlay entry is
    // Shipped and not Missing. This takes english_map as it stands, so that map must be filled
    // beforehand.
    if (language == "en") {
        shipped = english_map;
        shipped_texts_ = embedded_english().texts_by_id;
        return;
    }
    const auto side = embedded_shipped(language);
    shipped = side->messages;
    shipped_texts_ = side->texts;
}

Result<TranslateEditor, std::string> TranslateEditor::create(fs::path folder,
                                                             std::string version,
                                                             std::string_view language) {
    TranslateEditor e;
    e.dir = std::move(folder);
    e.app_version = std::move(version);
    // Must come before set_language, which loads the overlay against english_map and builds one
    // row for each English entry.
    e.read_english();
    auto switched = e.set_language(language);
    if (!switched)
        return fail(switched.error());
    return e;
}

Result<TranslateEditor, std::string> TranslateEditor::in_memory(
    std::span<const std::string_view> ids, std::string_view language) {
    const auto canonical = i18n::canonical_tag(trim(language));
    if (!canonical || trim(language).empty())
        return fail(std::string(language) + ": not a language tag");
    TranslateEditor e;
    const EnglishSide& side = embedded_english();
    e.scenes = side.scenes;
    // Rows follow the order of the given ids, and an id that English lacks is skipped. The
    // iterator's distance from the start finds the matching text: a hit at position 12 takes
    // texts[12].
    for (const std::string_view id : ids) {
        const auto it = std::find_if(side.entries.begin(), side.entries.end(),
                                     [&](const EnglishEntry& entry) { return entry.id == id; });
        if (it != side.entries.end()) {
            e.english.push_back(*it);
            e.english_texts_.push_back(
                side.texts[static_cast<std::size_t>(it - side.entries.begin())]);
        }
    }
    for (const auto& entry : e.english)
        e.english_map.emplace(entry.id, entry.message);
    // From here on load leaves the folder unread and the overlay list as it is, and save hands
    // over to keep_edit.
    e.in_memory_only = true;
    e.language = *canonical;
    e.read_shipped();
    e.rebuild_rows();
    return e;
}

Result<void, std::string> TranslateEditor::set_language(std::string_view tag) {
    const auto canonical = i18n::canonical_tag(trim(tag));
    if (!canonical || trim(tag).empty())
        return fail(std::string(tag) + ": not a language tag");
    // The tag has been checked by now, so a refused one leaves the editor unchanged. The shipped
    // texts must be replaced before load, because load ends by building the rows from them.
    language = *canonical;
    read_shipped();
    load();
    // Fills the buffer with the new language's text for the same row; what was typed and not saved
    // is dropped.
    if (selected)
        select(*selected);
    return {};
}

// Replaces the overlay list and the rows but leaves the buffer and the selection alone. The
// selected index remains valid because the rows are built from the English entries, which do not
// change here.
void TranslateEditor::load() {
    if (in_memory_only) {
        rebuild_rows();
        return;
    }
    // Emptied before the read, so that a language without an overlay does not show the entries of
    // the one before it.
    overlay.clear();
    unmatched = {};
    if (auto text = overlay::read_overlay(dir, language)) {
        const overlay::Document doc = overlay::parse_known(
            *text, [&](std::string_view id) { return english_map.contains(id); }, unmatched);
        for (const auto& entry : doc.entries) {
            if (entry.kind == overlay::Entry::Kind::Message)
                overlay.push_back(overlay::entry_from_message(entry));
        }
    }
    rebuild_rows();
}

void TranslateEditor::rebuild_rows() {
    unsubmitted.clear();
    // The keys and pointers refer into the overlay list, which must not change while this map is
    // in use. The first entry of an id wins, as it does in select.
    std::map<std::string_view, const overlay::OverlayEntry*> first;
    for (const auto& entry : overlay) {
        first.emplace(entry.id, &entry);
        // Entries whose id is not among the editor's English messages have no row and are left out
        // of this set.
        if (!entry.submitted && english_map.contains(entry.id))
            unsubmitted.insert(entry.id);
    }
    std::vector<TranslationRow> new_rows;
    std::vector<std::string> new_haystacks;
    new_rows.reserve(english.size());
    new_haystacks.reserve(english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        const EnglishEntry& entry = english[i];
        TranslationRow row;
        row.id = entry.id;
        row.file = entry.file;
        row.english = english_texts_[i];
        if (const auto it = first.find(entry.id); it != first.end()) {
            const overlay::OverlayEntry& o = *it->second;
            // Tested before the submitted mark, so an entry that was submitted but is now stale
            // shows as Stale. One that is stale and not submitted is found by both the Stale and
            // the Unsubmitted filter.
            if (overlay::is_stale(english_map, o))
                row.status = RowStatus::Stale;
            else
                row.status = o.submitted ? RowStatus::Submitted : RowStatus::Edited;
            row.translation = message_text(o.message);
        } else if (const auto s = shipped_texts_->find(entry.id); s != shipped_texts_->end()) {
            row.status = RowStatus::Shipped;
            row.translation = s->second;
        } else {
            // The translation stays unset here, which the search text below treats as empty.
            row.status = RowStatus::Missing;
        }
        // The line breaks keep the fields apart: with an id ending in "save" and an English text
        // starting with "game", searching for "savegame" does not match across the two.
        new_haystacks.push_back(lowered(row.id + "\n" + row.english + "\n" +
                                        row.translation.value_or("") + "\n" + entry.note));
        new_rows.push_back(std::move(row));
    }
    rows = std::move(new_rows);
    haystacks = std::move(new_haystacks);
}

void TranslateEditor::select(std::size_t row) {
    // An index past the end leaves the selection, the buffer and the error as they were.
    if (row >= rows.size())
        return;
    selected = row;
    error.reset();
    const EnglishEntry& en = english[row];
    // The buffer starts from the overlay entry if there is one, else from the shipped message,
    // else from the English itself, so a missing translation opens with the English text to work
    // from.
    const ftl::Message* source = &en.message;
    const auto in_overlay =
        std::find_if(overlay.begin(), overlay.end(), [&](const auto& o) { return o.id == en.id; });
    if (in_overlay != overlay.end())
        source = &in_overlay->message;
    else if (const auto s = shipped.find(en.id); s != shipped.end())
        source = &s->second;
    buffer = {};
    buffer.value = source->value ? pattern_text(*source->value) : std::string();
    // The names come from the English message and not from the source. An attribute the
    // translation lacks appears as an empty field, and one that English no longer has does not
    // reach the buffer.
    for (const auto& [name, value] : en.message.attributes) {
        const ftl::Pattern* p = pattern_or_null(*source, name);
        buffer.attributes.emplace_back(name, p ? pattern_text(*p) : std::string());
    }
    // The state the buffer counts as clean against; save and revert set it again before they
    // reload.
    loaded = buffer;
}

// Answers indices into the rows, in row order. A row must pass both the status filter and the
// search, and an empty search lets any row through.
std::vector<std::size_t> TranslateEditor::visible_rows() const {
    const std::string key = lowered(trim(search));
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TranslationRow& r = rows[i];
        bool pass = true;
        switch (filter) {
            case TranslationFilter::All:
                break;
            case TranslationFilter::Missing:
                pass = r.status == RowStatus::Missing;
                break;
            case TranslationFilter::Edited:
                pass = has_overlay(r.status);
                break;
            case TranslationFilter::Unsubmitted:
                pass = unsubmitted.contains(r.id);
                break;
            case TranslationFilter::Stale:
                pass = r.status == RowStatus::Stale;
                break;
        }
        if (pass && (key.empty() || haystacks[i].find(key) != std::string::npos))
            out.push_back(i);
    }
    return out;
}

// The attributes are listed in the same order in which select fills the buffer, so the two lists
// can be shown side by side. The first text is empty for a message that has no value.
std::optional<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>
TranslateEditor::english_texts() const {
    if (!selected)
        return std::nullopt;
    const ftl::Message& m = english[*selected].message;
    std::pair<std::string, std::vector<std::pair<std::string, std::string>>> out;
    out.first = m.value ? pattern_text(*m.value) : std::string();
    for (const auto& [name, value] : m.attributes)
        out.second.emplace_back(name, pattern_text(value));
    return out;
}

std::optional<std::pair<std::string, std::string>> TranslateEditor::location() const {
    if (!selected)
        return std::nullopt;
    const std::string& file = english[*selected].file;
    const auto it = scenes.find(file);
    // The second text is empty when the file names no scenes.
    return std::pair{file, it == scenes.end() ? std::string() : it->second};
}

std::string start_language(std::string_view setting) {
    // The canonical form serves just as a test here. The setting is returned trimmed but otherwise
    // as written, and set_language makes it canonical later.
    if (!trim(setting).empty() && i18n::canonical_tag(trim(setting)))
        return std::string(trim(setting));
    return i18n::current_langid();
}

// Shipped languages come first, then those found in the folder, then the editor's own, so the
// current language is offered even before it has an overlay. A tag met twice keeps its first
// place.
std::vector<std::string> language_choices(const TranslateEditor& editor) {
    std::vector<std::string> out;
    auto add = [&](std::string tag) {
        if (std::find(out.begin(), out.end(), tag) == out.end())
            out.push_back(std::move(tag));
    };
    for (const auto& l : SHIPPED_LANGUAGES)
        add(std::string(l.tag));
    for (auto& tag : list_overlays(editor.dir))
        add(std::move(tag));
    add(editor.language);
    return out;
}

void reload(TranslateEditor& editor) {
    // An editor without a folder leaves the catalogue's overlays as they are.
    if (!editor.in_memory_only)
        reload(editor.dir);
    // Selecting a row overwrites the buffer, so that is done only when nothing unsaved is in it.
    // With unsaved text the rows are refreshed and the typing stays.
    const bool clean = !editor.is_dirty();
    editor.load();
    if (clean && editor.selected)
        editor.select(*editor.selected);
}

// Walks the message with two work lists instead of recursion: patterns yield expressions, and
// expressions yield further expressions or, through the variants of a select, further patterns.
// For "{ $n -> [one] { $a } *[other] { $b } }" it collects n from the selector, then a and b from
// the variants. A name counts once however often it occurs, and one found in a single variant
// counts as used.
std::set<std::string> variables_of(const ftl::Message& message) {
    std::set<std::string> out;
    std::vector<const ftl::Pattern*> patterns;
    if (message.value)
        patterns.push_back(&*message.value);
    for (const auto& [name, value] : message.attributes)
        patterns.push_back(&value);
    std::vector<const ftl::Expression*> expressions;
    while (!patterns.empty() || !expressions.empty()) {
        if (!patterns.empty()) {
            const ftl::Pattern* p = patterns.back();
            patterns.pop_back();
            for (const auto& element : p->elements) {
                if (const auto* e = std::get_if<ftl::ExpressionPtr>(&element))
                    expressions.push_back(e->get());
            }
            // Patterns are drained first, so below this point the expression list is known to hold
            // something.
            continue;
        }
        const ftl::Expression* e = expressions.back();
        expressions.pop_back();
        std::visit(
            [&](const auto& node) {
                using T = std::decay_t<decltype(node)>;
                if constexpr (std::is_same_v<T, ftl::VariableRef>) {
                    out.insert(node.name);
                } else if constexpr (std::is_same_v<T, ftl::FunctionCall>) {
                    for (const auto& arg : node.positional)
                        expressions.push_back(arg.get());
                    for (const auto& [name, arg] : node.named)
                        expressions.push_back(arg.get());
                } else if constexpr (std::is_same_v<T, ftl::TermRef>) {
                    // The arguments passed to a term are searched; the term's own text is not part
                    // of this message and is not followed.
                    for (const auto& [name, arg] : node.named)
                        expressions.push_back(arg.get());
                } else if constexpr (std::is_same_v<T, ftl::Select>) {
                    expressions.push_back(node.selector.get());
                    for (const auto& v : node.variants)
                        patterns.push_back(&v.value);
                } else if constexpr (std::is_same_v<T, ftl::Placeable>) {
                    expressions.push_back(node.inner.get());
                }
            },
            e->node);
    }
    return out;
}

// Writes the buffer out as the source of a message, parses it and compares the result with the
// English. Variables and attributes must match by name exactly, and the first difference found
// becomes the error. The parsed message is returned, so what gets stored is what was checked.
Result<ftl::Message, std::string> check_translation(std::string_view id,
                                                    const ftl::Message& english,
                                                    const EditBuffer& buffer) {
    if (english.value && blank(buffer.value))
        return fail(i18n::tr("translate-error-empty"));
    std::string source = std::string(id) + " =";
    append_block(source, buffer.value, 4);
    for (const auto& [name, text] : buffer.attributes) {
        // An attribute left blank is not written at all, so the comparison of names further down
        // reports it as missing.
        if (blank(text))
            continue;
        source += "\n    ." + name + " =";
        append_block(source, text, 8);
    }
    source += '\n';
    ftl::Resource parsed = ftl::parse(source);
    // The typed text must not break the syntax or turn into anything beside the one message asked
    // for.
    if (!parsed.errors.empty() || parsed.messages.size() != 1 || !parsed.terms.empty() ||
        parsed.messages.front().first != id)
        return fail(i18n::tr("translate-error-parse"));
    ftl::Message message = std::move(parsed.messages.front().second);
    // Names are gathered over the value and the attributes together. A variable that English has
    // in its value may therefore stand in an attribute of the translation, but it may not be
    // dropped altogether.
    const auto want = variables_of(english);
    const auto have = variables_of(message);
    if (const auto missing = only_in(want, have); !missing.empty())
        return fail(
            i18n::tr("translate-error-missing-variables", {{"names", sigil_list(missing, '$')}}));
    if (const auto extra = only_in(have, want); !extra.empty())
        return fail(
            i18n::tr("translate-error-extra-variables", {{"names", sigil_list(extra, '$')}}));
    const auto want_attrs = attribute_names(english);
    const auto have_attrs = attribute_names(message);
    if (const auto missing = only_in(want_attrs, have_attrs); !missing.empty())
        return fail(
            i18n::tr("translate-error-missing-attributes", {{"names", sigil_list(missing, '.')}}));
    // Also catches an attribute typed inside a text: a line ".hint = x" in the value parses as an
    // attribute named hint, and is refused here if English has none of that name.
    if (const auto extra = only_in(have_attrs, want_attrs); !extra.empty())
        return fail(
            i18n::tr("translate-error-extra-attributes", {{"names", sigil_list(extra, '.')}}));
    return message;
}

// Both cases end up inside the same write message; a failed setting aside gives the path as part
// of its reason, other failures the reason they came with.
std::string write_error_text(const overlay::OverlayError& e) {
    const std::string reason = e.step == overlay::OverlayError::Step::SetAsideFailed
                                   ? i18n::tr("translate-error-damaged", {{"path", e.path}})
                                   : e.reason;
    return i18n::tr("translate-error-write", {{"reason", reason}});
}

// On failure the buffer is left as typed, and the error is both returned and, when a row is
// selected, kept in the editor until the next select clears it.
Result<void, std::string> save(TranslateEditor& editor) {
    if (editor.in_memory_only)
        return keep_edit(editor);
    if (!editor.selected)
        return fail(i18n::tr("translate-none-selected"));
    const std::size_t row = *editor.selected;
    const EnglishEntry& en = editor.english[row];
    auto checked = check_translation(en.id, en.message, editor.buffer);
    if (!checked) {
        editor.error = checked.error();
        return fail(checked.error());
    }
    // Taken from the English message the text was just checked against and stored with the
    // translation.
    const std::string hash = i18n::source_hash(en.id, en.message);
    auto saved = overlay::save_translation(editor.dir, editor.language, en.id, *checked, hash);
    if (!saved) {
        // The log gets the overlay's own description, while the editor shows the wording from the
        // catalogue.
        moriv::log::warn(EDITOR_LOG_TARGET, overlay::display(saved.error()));
        editor.error = write_error_text(saved.error());
        return fail(*editor.error);
    }
    editor.loaded = editor.buffer;  // clean, so the reload selects the row again
    // The references to the English entry and the row number stay good across this call, since it
    // rebuilds the rows and the overlay but not the English list.
    reload(editor);
    editor.select(row);
    return {};
}

// The in-memory counterpart of save: the same check and the same hash, but the entry goes into the
// overlay list and the rows are rebuilt without a reload.
Result<void, std::string> keep_edit(TranslateEditor& editor) {
    if (!editor.selected)
        return fail(i18n::tr("translate-none-selected"));
    const std::size_t row = *editor.selected;
    const EnglishEntry& en = editor.english[row];
    auto checked = check_translation(en.id, en.message, editor.buffer);
    if (!checked) {
        editor.error = checked.error();
        return fail(checked.error());
    }
    overlay::OverlayEntry kept{en.id, std::move(*checked), i18n::source_hash(en.id, en.message),
                               std::nullopt};
    const auto same = [&](const overlay::OverlayEntry& o) {
        return o.id == en.id;
    };
    // The old entry must go first. rebuild_rows and select both take the first entry of an id, so
    // one left in front would hide the new text.
    std::erase_if(editor.overlay, same);
    editor.overlay.push_back(std::move(kept));
    editor.rebuild_rows();
    editor.select(row);
    return {};
}

void drop_edit(TranslateEditor& editor) {
    if (!editor.selected)
        return;
    const std::size_t row = *editor.selected;
    // The id is read from the rows, which stay untouched until the rebuild. Afterwards the row
    // falls back to the shipped text, or to Missing if there is none.
    std::erase_if(editor.overlay,
                  [&](const overlay::OverlayEntry& o) { return o.id == editor.rows[row].id; });
    editor.rebuild_rows();
    editor.select(row);
}

Result<void, overlay::OverlayError> remove_entry(const fs::path& folder,
                                                 std::string_view tag,
                                                 std::string_view id) {
    return overlay::revert_translation(folder, tag, id);
}

// Removes the user's translation of the selected row and puts the shipped or English text back in
// the buffer. Without a selection it succeeds and changes nothing.
Result<void, overlay::OverlayError> revert(TranslateEditor& editor) {
    if (!editor.selected)
        return {};
    if (editor.in_memory_only) {
        drop_edit(editor);
        return {};
    }
    const std::size_t row = *editor.selected;
    auto removed = remove_entry(editor.dir, editor.language, editor.rows[row].id);
    // Returned before the buffer or the rows are touched, so what the user typed survives a failed
    // removal.
    if (!removed)
        return removed;
    // Marks the buffer as clean although its text was not saved, so the reload is free to replace
    // it.
    editor.loaded = editor.buffer;
    reload(editor);
    editor.select(row);
    return {};
}

}  // namespace moriv::app::translate
