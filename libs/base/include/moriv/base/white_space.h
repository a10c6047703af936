#pragma once
// White space beyond ASCII: text typed or pasted by people may carry no-break, ideographic or
// thin spaces where ASCII spaces are meant.
#include <string_view>

namespace moriv::text {

// Trims every Unicode white-space character (the White_Space property: the ASCII ones, the
// no-break and ideographic spaces, the U+2000 row and the line and paragraph separators) from
// both ends of UTF-8 text. Ill-formed bytes are kept.
std::string_view trim_unicode(std::string_view s);

}  // namespace moriv::text
