#pragma once
// DockHost: what the application provides to the docking library. The library calls
// back into the application only through this interface.
//
// Thread contract: every operation is called on the UI thread; the drawing operations
// inside the toolkit's frame, with the area's or window's drawing surface current.
#include <cstdint>
#include <optional>
#include <string>

#include "moriv/base/result.h"
#include "moriv/docking/tree.h"
#include "moriv/docking/window.h"

struct ImDrawList;

namespace moriv::docking {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Rgba&) const = default;
};

// What an area's body hands to the area's frame. The library passes it from area_body to
// area_frame of the same area unchanged and never looks inside: what it names is the host's own
// (for example the place of a typed result the host keeps for the frame being drawn).
struct AreaBody {
    std::uint32_t handle = 0;
    bool operator==(const AreaBody&) const = default;
};

struct RestoreTexts {
    std::string label;
    std::string tooltip;
};

class DockHost {
public:
    virtual ~DockHost() = default;

    // ---- areas ----
    // A new area showing nothing (Blank) with default options.
    virtual Area blank_area() = 0;
    // Drops the application's cached interface state of one area (an area closed).
    virtual void forget_area_state(const AreaRef& area) = 0;
    // Drops the cached interface state of every area (a layout replaced or restored).
    virtual void forget_all_area_state() = 0;
    // The standard layout of the chosen experience ("advanced" when none is chosen). A
    // built-in layout that does not read is a programming error.
    virtual Result<DockTree, LayoutError> standard_layout() = 0;

    // ---- drawing, in the order the drawing calls them ----
    // 1. Paints the window background under everything.
    virtual void window_background_image(ImDrawList& draw_list, Rect dock_rect) = 0;
    // 2. While a leaf is maximised outside Focus Mode: the restore bar's texts, or none
    //    for no bar.
    virtual std::optional<RestoreTexts> restore_button() = 0;
    // 3. The area's background over its rectangle.
    virtual void panel_background(ImDrawList& draw_list,
                                  Rect area_rect,
                                  const AreaRef& area,
                                  const Area& value) = 0;

    // 3b. Each gap between two areas that the user drags to resize them (its rectangle,
    //     whether it runs up and down between areas side by side, and the areas that touch it
    //     on either side, the left or upper one first: the first of each side in the tree's
    //     order where several do; null where none is found), before any area's content: for
    //     the application's record of what is on the screen.
    virtual void split_handle(Rect /*handle*/,
                              Orientation /*orientation*/,
                              const Area* /*before*/,
                              const Area* /*after*/) {}

    // 4. The area's content, drawn into the current child drawing surface; the result is
    //    handed unchanged to area_frame.
    virtual AreaBody area_body(const AreaRef& area, const Area& value) = 0;
    // 5. The window background over the area's corners, and its outline.
    virtual void window_background(ImDrawList& draw_list, Rect area_rect, Rect dock_rect) = 0;
    // 6. The area's menu and help topic, after its body.
    virtual void area_frame(const AreaRef& area, const Area& value, AreaBody body) = 0;

    // ---- theme and frame ----
    // The theme's accent colour, which colours the gesture previews.
    virtual std::optional<Rgba> accent_colour() { return std::nullopt; }

    // Asks the main window for a repaint at once (a drag's preview follows the pointer).
    virtual void request_repaint() {}
};

}  // namespace moriv::docking
