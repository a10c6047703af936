// Settings files from outside, read as the program reads them at start (field by field, keys it
// does not know kept), written back and read again: whatever reads must write a file that reads
// back whole as the same settings, kept keys and all, and nothing may crash on the way. The
// strict reading refuses exactly the texts in which some field did not read. Every field
// listed as not read is named in UTF-8 (the notice shows it), and a byte-order mark before
// the text changes nothing of what reads.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "moriv/base/text.h"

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
    for (const UnreadField& field : first->unread) {
        if (field.key_path.empty() || !moriv::text::is_valid_utf8(field.key_path))
            std::abort();
    }
    if (!bytes.starts_with("\xEF\xBB\xBF")) {
        const auto marked = read_settings("\xEF\xBB\xBF" + std::string(bytes));
        if (!marked || !settings_eq(marked->settings, first->settings) ||
            marked->unread != first->unread)
            std::abort();
    }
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
