// Translation overlay files from the translations folder: parse, write back, parse again;
// a file that parses without errors must write a file that parses without errors to the
// same text, and one with errors must not crash the reader or the writer.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "i18n/overlay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::app::i18n::overlay;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Document first = parse(text);
    const std::string written = serialize(first);
    if (!first.errors.empty())
        return 0;
    const Document second = parse(written);
    if (!second.errors.empty() || second.entries.size() != first.entries.size())
        std::abort();
    if (serialize(second) != written)
        std::abort();
    // Every message of the file is an overlay entry the catalogue can take.
    for (const Entry& e : second.entries) {
        if (e.kind == Entry::Kind::Message)
            (void)entry_from_message(e);
    }
    return 0;
}
