#pragma once
// The Coach area: about the node the document is on, it asks the engine to read the position
// and the lines the coach will want, shows how far that reading has got, asks the coach (by
// the button, or by itself once the reading is done when "Automatically" is on) and shows
// the answer: the advice, the model that wrote it, whether it was asked with earlier analysis,
// and the fact sheet when the service sent one.
//
// The area keeps nothing of its own between frames: everything lasting is the App's
// CoachState, shared by all Coach areas.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <imgui.h>

#include "app/area_bodies.h"
#include "app/opinion.h"

namespace moriv::app::coach {

using Hidden = opinion::Hidden;

enum class ShownState : std::uint8_t { None, Reply, Failed };

// What one frame of the area draws from.
struct CoachView {
    ShownState state = ShownState::None;
    std::string advice;
    std::string model;
    std::optional<std::string> sheet;
    std::string error;
    std::size_t analyzed = 0;
    std::size_t positions = 1;
    bool stale = false;     // the answer was asked with another count of analysed positions
    bool asking = false;    // the question in flight is about this node
    bool busy = false;      // a question is in flight about any node
    bool has_move = false;  // the node carries a move and has a parent
    bool auto_ask = false;
    Hidden hidden = Hidden::Visible;
};

// What the user did in a frame: asked, or changed the "Automatically" switch.
struct Controls {
    bool ask = false;
    std::optional<bool> auto_value;
};

// The row at the top: the ask button, the switch and, while asking, the spinner.
Controls ask_controls(const CoachView& view);
// The fact sheet section's inside: Copy, which puts the whole sheet on the clipboard.
void copy_button(const std::string& sheet);
// The whole content, top to bottom.
Controls sheet(const CoachView& view);
// The content inside a scroll area filling the rectangle.
Controls scroll_body(ImVec2 min, ImVec2 max, ImGuiID id, const CoachView& view);

// One frame of one Coach area on the App's current node: requests the lines, draws, asks.
void area_step(App& app, const area_bodies::BodyRegion& region, ImGuiID id);

// The area kind's body.
void body(App& app,
          const area_bodies::BodyRegion& region,
          ImGuiID id,
          const areas::Area& area,
          area_bodies::AreaChanges& changes);

}  // namespace moriv::app::coach
