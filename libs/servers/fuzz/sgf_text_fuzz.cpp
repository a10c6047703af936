// Record texts out of server answers. The oracle: a marked record marks again unchanged, and
// marking only ever inserts "CA[UTF-8]" or replaces a CA value, so everything before the
// first "(" stays as it was.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "moriv/servers/sgf.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace sgf = moriv::servers::sgf;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto marked = sgf::mark_utf8(text);
    if (!marked)
        return 0;
    check(marked->find("UTF-8") != std::string::npos);
    const auto again = sgf::mark_utf8(*marked);
    check(again.has_value() && *again == *marked);
    const std::size_t open = text.find('(');
    check(open != std::string_view::npos);
    check(marked->substr(0, open) == text.substr(0, open));
    const std::string escaped = sgf::escape_value(text);
    check(escaped.size() >= text.size());
    return 0;
}
