#pragma once
// How boards are painted: the colours and looks of the board style, and the display choices
// of the engine's analysis that the board painters read (what a candidate marker writes, when
// a candidate counts as low on visits, how strongly ownership shades).
//
// Thread contract: values; any thread.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <imgui.h>

#include "settings/candidate_text.h"

namespace moriv::app::board {

// Where the last move is marked.
enum class LastMoveMark : std::uint8_t { Ring, CornerFlag, Number, None };

// How stones are drawn: 0 worn (the default look), 1 glossy, 2 flat.
enum class StoneLook : std::uint8_t { Worn, Glossy, Flat };

// Colours as the toolkit paints them (ImU32, premultiplied where translucent). The defaults
// are the kaya board with worn stones.
struct BoardStyle {
    // One per mistake class, the most costly class first.
    std::vector<ImU32> class_colours = {
        IM_COL32(0xd8, 0x2d, 0x2d, 255), IM_COL32(0xe8, 0x8c, 0x28, 255),
        IM_COL32(0xe2, 0xc8, 0x28, 255), IM_COL32(0xa0, 0xd5, 0x6c, 255),
        IM_COL32(0x46, 0xaa, 0x50, 255), IM_COL32(0x1c, 0x96, 0x8c, 255)};
    ImU32 board = IM_COL32(0xdc, 0xb3, 0x5c, 255);
    ImU32 grid = IM_COL32(0x3c, 0x2a, 0x18, 255);
    ImU32 star = IM_COL32(0x3c, 0x2a, 0x18, 255);
    ImU32 black_stone = IM_COL32(0x1e, 0x1e, 0x20, 255);
    ImU32 white_stone = IM_COL32(0xec, 0xea, 0xe4, 255);
    ImU32 rim = IM_COL32(0x0c, 0x0c, 0x0c, 255);
    ImU32 coordinates = IM_COL32(0x50, 0x3c, 0x24, 255);
    // The shades of points the engine gives to Black and to White (opaque; the overlay builder
    // takes them at the ownership alpha), and the policy squares' colour.
    ImU32 black_owner = IM_COL32(0x14, 0x1a, 0x2c, 255);
    ImU32 white_owner = IM_COL32(0xfa, 0xf8, 0xee, 255);
    ImU32 policy = IM_COL32(0x38, 0x74, 0xe8, 255);
    StoneLook stone_look = StoneLook::Worn;
    LastMoveMark last_move_mark = LastMoveMark::Ring;
};

// What a candidate marker's text slots show: the settings' own record, so that the analysis
// section's choice reaches the board unchanged.
using TextField = settings::TextField;
// The seven slots of a candidate marker: three lines through its middle, four corners.
using CandidateText = settings::CandidateText;

// The analysis choices the board reads, with the settings file's defaults.
struct AnalysisDisplay {
    // Candidates with fewer visits are drawn as small dots (unless they are the engine's first
    // choice or the next move).
    std::uint32_t low_visits = 10;
    // The faintest a full marker gets, in percent (capped at 100).
    std::uint32_t candidate_min_opacity_percent = 30;
    CandidateText candidate_text;
    // Points whose ownership magnitude is below this are not shaded.
    float ownership_threshold = 0.12F;
    std::uint8_t ownership_max_alpha = 130;
    // Which candidates are shown: at most `candidate_count` (0: all), each with at least
    // `candidate_min_visits` percent of the visits and, when set, a loss of at most
    // `candidate_threshold` points; the game's next move is always kept.
    std::uint32_t candidate_count = 0;
    std::optional<float> candidate_threshold = 1.2F;
    std::uint32_t candidate_min_visits = 2;
};

// Colour helpers. The toolkit's renderer blends unassociated (straight) alpha, so a colour is
// carried as its RGB with an alpha: a colour "at opacity k" keeps its RGB and has its alpha
// times k, which lands on the screen exactly as the premultiplied colour times k would.
namespace colour {

inline std::uint8_t channel(ImU32 c, int shift) {
    return static_cast<std::uint8_t>((c >> shift) & 0xFFU);
}

inline ImU32 with_alpha(ImU32 c, int a) {
    const int alpha = a < 0 ? 0 : (a > 255 ? 255 : a);
    return (c & ~IM_COL32_A_MASK) | (static_cast<ImU32>(alpha) << IM_COL32_A_SHIFT);
}

// The colour at opacity k (clamped to 0-1): alpha times k, 0.5 added, truncated.
inline ImU32 at_opacity(ImU32 c, float k) {
    const float f = std::isfinite(k) ? std::fmin(std::fmax(k, 0.0F), 1.0F) : 0.0F;
    const float a = static_cast<float>(channel(c, IM_COL32_A_SHIFT)) * f + 0.5F;
    return with_alpha(c, static_cast<int>(std::fmin(a, 255.0F)));
}

// An opaque colour's RGB at alpha a (clamped to 0-255).
inline ImU32 rgb_at_alpha(ImU32 c, long a) {
    return with_alpha(c, static_cast<int>(a < 0 ? 0 : (a > 255 ? 255 : a)));
}

}  // namespace colour

}  // namespace moriv::app::board
