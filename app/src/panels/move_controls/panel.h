#pragma once
// The move controls: one centred row with the buttons that step through the game around a move
// number box, Autoplay, a thin divider, then the findings navigation (previous finding, a box
// that shows and sets which finding the board is on, next finding and the findings filter).
//
// The row draws and reports; it changes nothing itself but the findings filter it is handed.
// It is centred with the width it measured on the previous frame and asks for another frame
// when that width changes; the two number boxes keep the value being dragged or typed in the
// toolkit's per-id memory, so that the board can follow while the box does not jump back to the
// board's value until the edit ends.
//
// Thread contract: UI thread only, inside the frame.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "moriv/review/classes.h"

#include "input/actions.h"
#include "input/keymap.h"
#include "widgets/icon_widgets.h"

namespace moriv::app::panels::move_controls {

using SegmentPosition = widgets::SegmentPosition;

struct MoveControlsState {
    bool on_finding = false;
    std::uint32_t position = 0;  // 1-based place of the board's finding, when on one
    std::uint32_t total = 0;     // findings the filter keeps on the line
    bool findings_known = false;
    std::int32_t move_number = 0;
    std::int32_t last_move_number = 0;
    bool autoplay_running = false;
    const input::keymap::Keymap* keymap = nullptr;  // for the shortcuts in the hints
    const review::MistakeClasses* classes = nullptr;
    // The engine's opinion is held back: the findings box says this instead of counting them,
    // and neither finding button can be pressed.
    std::optional<std::string> hidden;
};

struct MoveControlsRequests {
    std::optional<std::uint32_t> go_to_finding{};  // counted from 1
    std::optional<std::int32_t> go_to_move{};
    std::vector<input::actions::Action> commands{};  // in click order
    // The row's width changed: the next frame centres it anew.
    bool relayout = false;
};

// The findings box's text for value n of total.
std::string finding_box_text(std::uint32_t value, std::uint32_t total);

// The label of a findings kind: Losses, Highlights, All or the class's name.
std::string findings_kind_label(const review::FindingsFilter& filter,
                                const review::MistakeClasses& classes);

// The filter's menu rows; true when the filter changed.
bool findings_menu(review::FindingsFilter& filter, const review::MistakeClasses& classes);

// Lays the row out at the cursor across the available width and fills `requests`.
void centered_row(const MoveControlsState& state,
                  review::FindingsFilter& filter,
                  MoveControlsRequests& requests,
                  ImGuiID id);

}  // namespace moriv::app::panels::move_controls
