#pragma once
// The review summary: per player the accuracy, the mean loss per move and how many moves fell
// in each mistake class. Each count is a control: clicking it sets the findings filter to that
// class and player, and the count turns into a walker (previous arrow, "at of total", next
// arrow) over those moves; clicking the walker's text clears the filter again. While nothing of
// the game has been judged, the panel shows a waiting text, or the engine's note when the
// engine cannot work.
//
// The panel keeps nothing between frames; the only state it changes is the findings filter it
// is handed, and it answers the walk step and the engine button the user pressed.
//
// Thread contract: UI thread only, inside the frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <imgui.h>

#include "moriv/review/classes.h"
#include "moriv/review/report.h"

#include "panels/summary/player_text.h"
#include "panels/summary/walk.h"
#include "ui/premul_colour.h"

namespace moriv::app::panels::summary {

enum class WalkRequest : std::uint8_t { Previous = 0, Next = 1, None = 2 };

struct SummaryInputs {
    WalkState walk;
    report::PlayerLabel black;
    report::PlayerLabel white;
    const review::ReviewReport& report;
    const review::MistakeClasses& classes;
    // One per class, the worst class first (the board style's, straight alpha).
    std::span<const ImU32> class_colours;
    // The engine's note, drawn in place of the waiting text when the engine cannot analyse; it
    // answers the code of a pressed button. Empty while the engine works.
    std::function<std::optional<std::uint8_t>()> engine_note;
    // What stands in place of the whole summary while it would give the engine's view away.
    std::optional<std::string> hidden{};
};

struct SummaryResult {
    WalkRequest walk = WalkRequest::None;
    std::optional<std::uint8_t> engine_action;
};

namespace cell {
struct Empty {};

struct Text {
    std::string text;
};

struct PlayerName {
    std::string text;
};

struct ClassLabel {
    std::string text;
    ui::Rgba colour;
};

struct RowLabel {
    std::string text;
    std::string tooltip;
};

struct Figure {
    std::string text;
};

struct Count {
    std::string name;  // accessible
    std::uint64_t count = 0;
    ui::Rgba colour;
};

struct ActiveCount {
    std::string name;  // accessible
    std::string walk;  // "at of total"
    ui::Rgba colour;
    bool back = false;
    bool forward = false;
};
}  // namespace cell

using SummaryCell = std::variant<cell::Empty,
                                 cell::Text,
                                 cell::PlayerName,
                                 cell::ClassLabel,
                                 cell::RowLabel,
                                 cell::Figure,
                                 cell::Count,
                                 cell::ActiveCount>;

struct SummaryRow {
    std::optional<std::uint64_t> class_index;  // class rows only
    SummaryCell cells[3];                      // label, Black, White
};

// The header, accuracy, mean loss and one row per class (mildest first), for this filter.
std::vector<SummaryRow> build_rows(const SummaryInputs& in, const review::FindingsFilter& filter);

// Whether neither player has a judged move.
bool nothing_judged(const review::ReviewReport& report);

// Draws the summary filling `size` at the cursor; may change `filter`.
SummaryResult show(const SummaryInputs& in,
                   review::FindingsFilter& filter,
                   ImVec2 size,
                   ImGuiID id);

}  // namespace moriv::app::panels::summary
