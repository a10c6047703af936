// Lines a later launch sends to the running copy: decode, encode, decode again; whatever
// decodes must encode to a line that decodes to the same request, and encode the same again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/handover.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::app::handover;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    auto first = decode_request(line);
    if (!first)
        return 0;
    auto encoded = encode_request(*first);
    // A path or link that is not Unicode cannot go back on the wire; it is refused, not sent
    // mangled.
    if (!encoded)
        return 0;
    if (encoded->empty() || encoded->back() != '\n')
        std::abort();
    auto second = decode_request(*encoded);
    if (!second || !(*second == *first))
        std::abort();
    auto again = encode_request(*second);
    if (!again || *again != *encoded)
        std::abort();
    return 0;
}
