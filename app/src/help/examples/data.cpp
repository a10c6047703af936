#include "help/examples/data.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace moriv::app::help::examples {

namespace analysis {

float hashed_point_key(game::Point p) {
    std::uint32_t h = (31U * p.y + p.x) * 0x9E3779B1U;
    h = std::rotl(h, 13) ^ 0x9E3779B9U;
    return static_cast<float>(h % 1000U) / 1000.0F;
}

void hashed_point_order(std::vector<game::Point>& points) {
    std::stable_sort(points.begin(), points.end(), [](game::Point a, game::Point b) {
        return hashed_point_key(a) < hashed_point_key(b);
    });
}

}  // namespace analysis

namespace engine {

std::vector<ImVec2> spinner_points(ImVec2 centre, float phase, int first, int last) {
    std::vector<ImVec2> out;
    for (int i = first; i <= last; ++i) {
        const float theta =
            static_cast<float>(i) * 0.0625F * std::numbers::pi_v<float> * 1.5F + phase;
        out.push_back({centre.x + 6 * std::cos(theta), centre.y + 6 * std::sin(theta)});
    }
    return out;
}

}  // namespace engine

namespace settings {

std::vector<std::uint8_t> other_presets(const std::vector<std::uint8_t>& presets,
                                        std::uint8_t current,
                                        std::size_t n) {
    std::vector<std::uint8_t> out;
    for (std::uint8_t p : presets) {
        if (out.size() == n)
            break;
        if (p != current)
            out.push_back(p);
    }
    return out;
}

std::vector<std::pair<std::uint8_t, input::keymap::Keymap>> preset_keymaps(
    const std::vector<std::uint8_t>& presets) {
    std::vector<std::pair<std::uint8_t, input::keymap::Keymap>> out;
    for (std::uint8_t p : presets)
        out.emplace_back(p,
                         input::keymap::keymap_for(static_cast<input::keymap::KeyPreset>(p), {}));
    return out;
}

}  // namespace settings

}  // namespace moriv::app::help::examples
