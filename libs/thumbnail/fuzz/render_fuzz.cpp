// Any bytes drawn as a thumbnail at a small edge chosen by the first byte. Oracle: a picture
// comes exactly when the game model finds a final position; it has the clamped edge, and
// nothing is drawn beside the board's rectangle (narrow boards leave clear sides).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "moriv/game/final_position.h"
#include "moriv/game/geometry.h"
#include "moriv/thumbnail/render.h"

namespace provider = moriv::thumbnail_shell::provider;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint32_t asked = data[0] % 64U;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto picture = provider::render(bytes, asked);
    const auto preview = moriv::game::final_position::of_bytes(std::nullopt, bytes);
    const bool has_position = preview && preview.value().position;
    if (picture.has_value() != has_position)
        std::abort();
    if (!picture)
        return 0;
    const std::uint32_t edge = provider::clamp_edge(asked);
    if (picture->edge != edge || picture->rgba.size() != std::size_t{edge} * edge * 4U)
        std::abort();
    const auto& board = preview.value().position->board;
    const auto side = static_cast<float>(edge);
    const auto g =
        moriv::game::geometry::fit({0, 0, side, side}, board.width(), board.height(), false);
    if (!g)
        std::abort();
    for (std::uint32_t y = 0; y < edge; ++y) {
        for (std::uint32_t x = 0; x < edge; ++x) {
            const bool beside = static_cast<float>(x) + 1.0F < g->rect.min_x - 0.5F ||
                                static_cast<float>(x) > g->rect.max_x + 0.5F ||
                                static_cast<float>(y) + 1.0F < g->rect.min_y - 0.5F ||
                                static_cast<float>(y) > g->rect.max_y + 0.5F;
            if (beside && picture->rgba[(std::size_t{y} * edge + x) * 4U + 3U] != 0)
                std::abort();
        }
    }
    return 0;
}
