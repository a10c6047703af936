#pragma once
// The pseudo-locale "en-XA": English with every ASCII letter replaced by an accented look-alike,
// one tilde added per three letters, and every message value and attribute between square
// brackets. Text on screen that did not come from the catalogue stays plain, which is how a
// test or a reviewer tells the two apart. Variables, numbers, references and string literals
// (separators) are left alone so that the messages still format.
//
// Thread contract: pure functions over values; any thread.
#include <string>
#include <string_view>

#include "i18n/ftl.h"

namespace moriv::app::i18n::pseudo {

// The look-alike of an ASCII letter (A → Á, m → ɱ); any other code point maps to itself.
char32_t pseudo_char(char32_t c);

// Every code point of a UTF-8 text through pseudo_char.
std::string pseudo_text(std::string_view text);

// One text element: mapped, then one "~" per three ASCII letters, a final line feed kept last.
std::string pseudo_text_element(std::string_view text);

// A pattern's elements, text through pseudo_text_element and the variants of select
// expressions likewise (keys and selectors unchanged); other placeables unchanged. No brackets.
ftl::Pattern pseudo_elements(const ftl::Pattern& pattern);

// pseudo_elements with "[" before and "]" after: a message value, term value or attribute.
ftl::Pattern pseudo_pattern(const ftl::Pattern& pattern);

// Every message and term of a parsed English file, values and attributes through
// pseudo_pattern; identifiers and order unchanged. Parse errors are dropped (the English
// bundle reports them).
ftl::Resource pseudo_resource(const ftl::Resource& english);

// An English FTL file pseudo-localised and written back as FTL.
std::string pseudo_source(std::string_view english);

}  // namespace moriv::app::i18n::pseudo
