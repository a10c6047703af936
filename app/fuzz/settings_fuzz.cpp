// Settings files from outside, read as the program reads them at start (field by field, keys it
// does not know kept), written back and read again: whatever reads must write a file that reads
// back whole as the same settings, kept keys and all, and nothing may crash on the way. The
// strict reading refuses exactly the texts in which some field did not read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::app::settings;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto first = read_settings(bytes);
    const auto strict = parse(bytes);
    if (!first) {
        if (strict)
            std::abort();
        return 0;
    }
    if (strict.has_value() != first->unread.empty())
        std::abort();
    if (strict && !settings_eq(*strict, first->settings))
        std::abort();
    const std::string text = to_file_text(first->settings);
    auto second = read_settings(text);
    if (!second || !second->unread.empty() || !settings_eq(second->settings, first->settings))
        std::abort();
    if (to_file_text(second->settings) != text)
        std::abort();
    return 0;
}
