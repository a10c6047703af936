// Reads bytes as an MVA property value: a damaged value must give an error, never a crash,
// and whatever reads must write and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "moriv/review/sgf/payload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::review::sgf;
    if (size == 0)
        return 0;
    // The first byte picks the board, so small and odd sizes are tried too.
    const auto side = static_cast<std::uint8_t>(1 + data[0] % 25);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto first = payload::decode_container(text, side, side);
    if (!first)
        return 0;
    const std::string again =
        payload::encode_container(first->analysis, first->lines, side, side, true);
    auto second = payload::decode_container(again, side, side);
    if (!second)
        std::abort();
    if (payload::encode_container(second->analysis, second->lines, side, side, true) != again) {
        std::abort();
    }
    return 0;
}
