#pragma once
// What an area's menu shows while the pointer rests on one of its rows: another editor in
// the area, another background behind it, or another board or stone theme on every board.
// Each preview lives only while a menu keeps asking for it: asking holds it for the frame,
// and a frame that ends without anyone asking drops it. So a preview shows from the frame
// after the pointer arrives on the row and is gone one frame after it leaves.
//
// Thread contract: UI thread only (part of the App's area state).
#include <optional>

#include "moriv/docking/window.h"

#include "editor.h"
#include "settings/settings.h"
#include "windows/settings/theme_preview.h"

namespace moriv::app::area_previews {

struct EditorPreview {
    moriv::docking::AreaRef area;
    areas::Editor editor = areas::Editor::Blank;
    bool operator==(const EditorPreview&) const = default;
};

struct BackgroundPreview {
    moriv::docking::AreaRef area;
    settings::Background background;
    bool operator==(const BackgroundPreview&) const = default;
};

struct AreaPreviews {
    std::optional<EditorPreview> editor;
    std::optional<BackgroundPreview> background;
    std::optional<windows::theme_preview::ThemePreview> theme;
    // A shade or the custom colour under the pointer in the Settings window's Background or Panels
    // list, shown in place of the window's or every panel's stored background.
    std::optional<settings::Background> window_background;
    std::optional<settings::Background> panel_background;
    // The theme preview the board style holds now.
    std::optional<windows::theme_preview::ThemePreview> applied_theme;
    // Asked for in the frame that runs.
    bool editor_held = false;
    bool background_held = false;
    bool theme_held = false;
    bool window_background_held = false;
    bool panel_background_held = false;
};

// Each holds its preview for this frame; true when it is new (another frame should follow
// at once to show it).
bool hold_editor(AreaPreviews& previews, EditorPreview preview);
bool hold_background(AreaPreviews& previews, BackgroundPreview preview);
bool hold_theme(AreaPreviews& previews, windows::theme_preview::ThemePreview preview);
bool hold_window_background(AreaPreviews& previews, settings::Background preview);
bool hold_panel_background(AreaPreviews& previews, settings::Background preview);

// After every area of the frame is drawn: drops each preview no menu asked for in the frame.
// True when one was dropped (the next frame shows the stored state again).
bool end_frame(AreaPreviews& previews);

// The editor to show in the area in place of its own, when its menu previews another one.
std::optional<areas::Editor> editor_for(const AreaPreviews& previews,
                                        const moriv::docking::AreaRef& area,
                                        areas::Editor own);

// The window's background, or the panels' shared one, to paint: the previewed one while a
// list previews it, else the stored one.
const settings::Background& window_background(const AreaPreviews& previews,
                                              const settings::Background& stored);
const settings::Background& panel_background(const AreaPreviews& previews,
                                             const settings::Background& stored);

// The background to paint behind the area in place of its own, or none.
const settings::Background* background_for(const AreaPreviews& previews,
                                           const moriv::docking::AreaRef& area);

}  // namespace moriv::app::area_previews
