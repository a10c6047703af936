// Recovery notes from the recovery folder: read, write back, read again; whatever reads must
// write a note that reads back as the same note, and write it the same way again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/recovery.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::app::recovery;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto first = parse_meta(bytes);
    if (!first)
        return 0;
    // A note read from disk may hold a path that is not valid UTF-8 only through escapes
    // that JSON cannot carry, so every note that reads can be written.
    auto text = meta_json(*first);
    if (!text)
        std::abort();
    auto second = parse_meta(*text);
    if (!second || !(*second == *first))
        std::abort();
    auto again = meta_json(*second);
    if (!again || *again != *text)
        std::abort();
    return 0;
}
