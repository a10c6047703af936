#pragma once
// The application's side of the docking library: blank and standard areas, the
// backgrounds around each area, the restore bar's texts, and each area's body.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "moriv/docking/host.h"
#include "moriv/docking/ops.h"

#include "app/app.h"
#include "app/area_bodies.h"
#include "input/keymap.h"
#include "widgets/frame.h"

namespace moriv::app::dock_host {

// The restore bar's label, and its tooltip naming the first key of Maximize Area when one
// is bound.
moriv::docking::RestoreTexts restore_texts(const input::keymap::Keymap& keymap);

// Lives for one frame; the docking calls reach App through it.
class AppDockHost final : public moriv::docking::DockHost {
public:
    explicit AppDockHost(App& app) : app_(app) {}

    // The frame's docking is done when its host goes: the commands the areas asked for run,
    // and trees that changed are written back into the settings' ui section then.
    ~AppDockHost() override;
    AppDockHost(const AppDockHost&) = delete;
    AppDockHost& operator=(const AppDockHost&) = delete;

    moriv::docking::Area blank_area() override;
    void forget_area_state(const moriv::docking::AreaRef& area) override;
    void forget_all_area_state() override;
    Result<moriv::docking::DockTree, moriv::docking::LayoutError> standard_layout() override;

    void window_background_image(ImDrawList& draw_list, moriv::docking::Rect dock_rect) override;
    std::optional<moriv::docking::RestoreTexts> restore_button() override;
    void panel_background(ImDrawList& draw_list,
                          moriv::docking::Rect area_rect,
                          const moriv::docking::AreaRef& area,
                          const moriv::docking::Area& value) override;
    void split_handle(moriv::docking::Rect handle,
                      moriv::docking::Orientation orientation,
                      const moriv::docking::Area* before,
                      const moriv::docking::Area* after) override;
    moriv::docking::AreaBody area_body(const moriv::docking::AreaRef& area,
                                       const moriv::docking::Area& value) override;
    void window_background(ImDrawList& draw_list,
                           moriv::docking::Rect area_rect,
                           moriv::docking::Rect dock_rect) override;
    void area_frame(const moriv::docking::AreaRef& area,
                    const moriv::docking::Area& value,
                    moriv::docking::AreaBody body) override;

    void request_repaint() override { repaint_requested_ = true; }

    // A drag asked for another frame at once.
    bool repaint_requested() const { return repaint_requested_; }

private:
    // The area's background as its panel shows it (a previewed one first).
    void paint_panel(ImDrawList& draw_list,
                     moriv::docking::Rect area_rect,
                     const moriv::docking::AreaRef& ref,
                     const areas::Area* record);
    // Covers the area with the editor its menu previews.
    void editor_preview(const moriv::docking::AreaRef& ref,
                        const areas::Area& area,
                        areas::Editor editor,
                        ImVec2 pos,
                        ImVec2 size);
    // Applies what one area asked for after it was drawn.
    void apply_changes(const moriv::docking::AreaRef& ref, area_bodies::AreaChanges changes);

    App& app_;
    bool repaint_requested_ = false;
    // Where the window being drawn painted its background, which its areas' corners show.
    std::optional<moriv::docking::Rect> window_rect_;
    // What each area's body asked for this frame, in drawing order, until its frame applies
    // it; an area's AreaBody is the place of its record here.
    std::vector<area_bodies::AreaChanges> outcomes_;
    // Commands the areas asked for, run when the host goes (after the areas are drawn).
    std::vector<std::pair<moriv::docking::AreaRef, std::vector<input::actions::Action>>> queued_;
};

// A pop-out window's title: "Moriv.AI — " and the names of its areas in leaf order, each
// name once, joined with ", ".
std::string popout_title(const moriv::docking::DockTree& tree);

// The docking view of App's main tree and pop-out windows, through host.
moriv::docking::Dock dock_of(App& app, AppDockHost& host);

// Draws the main window's areas into the current toolkit window's remaining content region
// and records the window's geometry: with `origin` (the content's top-left on the screen, in
// pixels) its place, so that a corner drag can reach the pop-out windows of their own. Run
// gesture_step after the host window has ended.
void show_main(moriv::docking::Dock& dock, std::optional<ImVec2> origin = std::nullopt);

// The corner gesture of the main window for this frame.
void gesture_step(moriv::docking::Dock& dock);

// Draws each pop-out window in an OS window of its own when the window layer gives it one,
// else embedded in the main window, with its gesture step. A window closed by the OS (or its
// embedded close button) is closed as one step of the layout history. The embedded one that
// holds the keyboard, else the main window, comes first in the focus order.
void show_popouts(App& app, moriv::docking::Dock& dock);

// The viewport identifier of pop-out window `number`'s OS window.
windows::frame::WindowId popout_viewport_id(std::uint64_t number);

// One frame of a pop-out window in its own OS window: true when the OS asked to close it
// (nothing is drawn then); else its own keys and clipboard chords (their commands act on its
// areas), the shape help opened in it, the first time its place is known a move through `os`
// to the place it was asked to open at when the OS put it more than a pixel away; its areas,
// their geometry in the window's own coordinates, its gesture step, and its size and place
// kept in the window's record (each only when it moved by more than a pixel).
bool popout_viewport_body(App& app,
                          moriv::docking::Dock& dock,
                          std::uint64_t number,
                          const windows::frame::ViewportFrame& frame,
                          windows::frame::Viewports* os = nullptr);

// Closes pop-out window `number` as one step of the layout history.
void close_popout(moriv::docking::Dock& dock, std::uint64_t number);

}  // namespace moriv::app::dock_host
