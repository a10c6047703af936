#pragma once
// The help search: finds the pages that contain every word of a query, ranks them and cuts a
// snippet around the first place a word occurs, over an index of the pages' own texts (each
// page's title, and every text its document shows, command labels, descriptions and current
// key chords included).
//
// Lower-cased, here and in the renderer's highlighting, means one character at a time: the
// first character of its Unicode lower-case mapping, or the character itself when it has none.
// The rule never changes the number of characters, so a position in a lower-cased text is the
// same position in the text it came from.
//
// Thread contract: pure functions over their arguments; `build_index` and `doc_texts` read the
// catalogue and run on the UI thread like the page builders.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "help/book.h"
#include "i18n/coordinates.h"
#include "input/keymap.h"

namespace moriv::app::help::search {

struct HelpIndexEntry {
    std::u32string title;         // the page title, lower-cased
    std::u32string body;          // the searchable texts joined by line feeds, as written
    std::u32string lowered_body;  // body lower-cased: exactly as many characters
    HelpPage page = HelpPage::Welcome;
};

struct SearchHit {
    std::string snippet;  // empty when the query matched the title only
    std::uint32_t score = 0;
    HelpPage page = HelpPage::Welcome;
    bool operator==(const SearchHit&) const = default;
};

// The index with what it was built from, so the window can tell when it no longer fits: the
// language, the key bindings and the coordinate style (pages that name a point write it in
// the style in effect).
struct HelpIndex {
    std::string language;
    input::keymap::KeyPreset preset = input::keymap::KeyPreset::Katrain;
    std::vector<input::keymap::KeyBinding> bindings;
    i18n::coordinates::CoordinateStyle coordinates = i18n::coordinates::CoordinateStyle::Gtp;
    std::vector<HelpIndexEntry> entries;
    // The catalogues' generation it was built at (i18n::catalogue_generation): a translation
    // saved or taken back changes the words of the pages without changing the language.
    std::uint64_t texts = 0;
    EngineFacts engine;
};

// One entry per page, in the given order, each page built with the context.
std::vector<HelpIndexEntry> build_index(std::span<const HelpPage> pages, const PageContext& ctx);

// The searchable texts of one document, in reading order, with the markup characters dropped.
std::vector<std::string> doc_texts(const HelpDoc& doc, const PageContext& ctx);

HelpIndexEntry make_entry(HelpPage page,
                          std::string_view title,
                          const std::vector<std::string>& texts);

// The hits, best first: the page whose whole title the query is (its words, case and spacing
// aside) leads, the rest follow by score; equal scores keep the entries' order.
std::vector<SearchHit> search(const std::vector<HelpIndexEntry>& entries, std::string_view query);

// The query's words as typed, split at runs of white space; repeated words stay repeated.
std::vector<std::u32string> split_words(std::string_view query);

// The query's words, lower-cased.
std::vector<std::u32string> query_terms(std::string_view query);

// The entry's hit for the terms, or none when some term occurs nowhere in it.
std::optional<SearchHit> score_entry(const std::vector<std::u32string>& terms,
                                     const HelpIndexEntry& entry);

// Every position where the term occurs in the text, overlapping occurrences included.
std::vector<std::size_t> find_all(std::u32string_view term, std::u32string_view text);

std::u32string lowercase_chars(std::string_view text);
char32_t lowercase_char(char32_t c);
void lowercase_in_place(std::u32string& chars);

// Whether the character at `pos` starts a word: it is the first, or the one before it is
// neither alphabetic nor numeric.
bool starts_word(std::u32string_view text, std::size_t pos);

// Whether the `count` characters from `pos` are a word of their own: they start a word and the
// character after them, if any, is neither alphabetic nor numeric.
bool whole_word(std::u32string_view text, std::size_t pos, std::size_t count);

// Whether the term is of a script written without spaces between its words (Chinese,
// Japanese, Thai…): there a term stands anywhere, not only where a word begins.
bool unspaced(std::u32string_view term);

// Whether two binding lists of equal length hold the same bindings in the same order.
bool same_bindings(const std::vector<input::keymap::KeyBinding>& a,
                   const std::vector<input::keymap::KeyBinding>& b);

// The text without the four markup characters U+E000 to U+E003.
std::string strip_markup(std::string_view text);

// UTF-8 to characters (a bad byte reads as U+FFFD) and back.
std::u32string to_chars(std::string_view text);
std::string to_utf8(std::u32string_view chars);

}  // namespace moriv::app::help::search
