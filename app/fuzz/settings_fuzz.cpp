// Settings files from outside: read, write back, read again; whatever reads must write a
// file that reads back as the same settings, and nothing may crash on the way.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::app::settings;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto first = parse(bytes);
    if (!first)
        return 0;
    const std::string text = to_file_text(*first);
    auto second = parse(text);
    if (!second || !settings_eq(*second, *first))
        std::abort();
    if (to_file_text(*second) != text)
        std::abort();
    return 0;
}
