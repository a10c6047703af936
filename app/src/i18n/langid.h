#pragma once
// Language identifiers (a BCP 47 tag reduced to language, script, region and variants) and the
// negotiation that picks the catalogue's languages from the ones a user asked for.
//
// Thread contract: pure functions over values; any thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moriv::app::i18n {

struct LanguageId {
    std::string language;               // lower case; empty for "und"
    std::string script;                 // title case ("Hant"), or empty
    std::string region;                 // upper case ("TW") or three digits, or empty
    std::vector<std::string> variants;  // lower case, in tag order
    bool operator==(const LanguageId&) const = default;
};

// Reads a language tag in any case ("zh-hant-tw", "de_CH"); extensions and private-use parts
// are dropped. None when the text is not a tag.
std::optional<LanguageId> parse_language_id(std::string_view text);

// The canonical text: "de", "zh-Hant", "en-XA"; "und" when there is no language.
std::string to_text(const LanguageId& id);

// The order languages are offered in: by their canonical texts, byte by byte, a text before a
// longer one that starts with it ("en" before "en-GB", "de" before "en").
bool tag_text_less(const LanguageId& a, const LanguageId& b);

// The identifier with the missing script and region filled in from the likely-subtags data
// ("zh-TW" → "zh-Hant-TW", "de" → "de-Latn-DE"); variants are kept. The identifier unchanged
// when the data has nothing for it.
LanguageId maximize(const LanguageId& id);

// Whether `a` and `b` name the same language, where a side taken as a range matches anything
// in the parts it leaves empty.
bool matches(const LanguageId& a, const LanguageId& b, bool a_as_range, bool b_as_range);

// Filters `available` by `requested` in order of preference: for each requested identifier the
// exact matches, then the available ones taken as ranges, the requested one maximised, without
// variants, without region maximised and without region as a range. Each available identifier
// is chosen once, in available order within one step; `fallback` is appended when missing.
std::vector<LanguageId> negotiate(const std::vector<LanguageId>& requested,
                                  const std::vector<LanguageId>& available,
                                  const LanguageId& fallback);

}  // namespace moriv::app::i18n
