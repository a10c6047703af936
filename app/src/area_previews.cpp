/*
 * Keeps at most one preview of each kind, stored as an optional value with a held flag beside it.
 * The hold functions store the value and raise the flag, while the lookups read only the value.
 * end_frame has to come after the frame's holds, because it drops values whose flag is down and
 * lowers the flags for the next frame.
 */
#include "area_previews.h"

#include <utility>

namespace moriv::app::area_previews {
namespace {

template <typename T>
bool hold(std::optional<T>& slot, bool& held, T preview) {
    // Raised even when the value is unchanged, or a preview under a resting pointer would be
    // dropped at the frame's end.
    held = true;
    if (slot == preview)
        return false;
    slot = std::move(preview);
    return true;
}

template <typename T>
bool drop_unheld(std::optional<T>& slot, bool& held) {
    const bool dropped = slot.has_value() && !held;
    if (dropped)
        slot.reset();
    // A preview held in frame 1 but not in frame 2 survives the first end_frame and goes at the
    // second.
    held = false;
    return dropped;
}

}  // namespace

bool hold_editor(AreaPreviews& previews, EditorPreview preview) {
    return hold(previews.editor, previews.editor_held, preview);
}

bool hold_background(AreaPreviews& previews, BackgroundPreview preview) {
    return hold(previews.background, previews.background_held, std::move(preview));
}

bool hold_theme(AreaPreviews& previews, windows::theme_preview::ThemePreview preview) {
    return hold(previews.theme, previews.theme_held, preview);
}

bool hold_window_background(AreaPreviews& previews, settings::Background preview) {
    return hold(previews.window_background, previews.window_background_held, std::move(preview));
}

bool hold_panel_background(AreaPreviews& previews, settings::Background preview) {
    return hold(previews.panel_background, previews.panel_background_held, std::move(preview));
}

const settings::Background& window_background(const AreaPreviews& previews,
                                              const settings::Background& stored) {
    return previews.window_background ? *previews.window_background : stored;
}

const settings::Background& panel_background(const AreaPreviews& previews,
                                             const settings::Background& stored) {
    return previews.panel_background ? *previews.panel_background : stored;
}

bool end_frame(AreaPreviews& previews) {
    bool dropped = drop_unheld(previews.editor, previews.editor_held);
    // The call stands left of || so that it runs even when dropped is already true; the other way
    // round, short-circuiting would skip this slot and leave its flag up.
    dropped = drop_unheld(previews.window_background, previews.window_background_held) || dropped;
    dropped = drop_unheld(previews.panel_background, previews.panel_background_held) || dropped;
    dropped = drop_unheld(previews.background, previews.background_held) || dropped;
    dropped = drop_unheld(previews.theme, previews.theme_held) || dropped;
    return dropped;
}

std::optional<areas::Editor> editor_for(const AreaPreviews& previews,
                                        const moriv::docking::AreaRef& area,
                                        areas::Editor own) {
    if (!previews.editor || !(previews.editor->area == area) || previews.editor->editor == own)
        return std::nullopt;
    return previews.editor->editor;
}

// The pointer leads into the preview slot, so it must not be kept past a hold_background or
// end_frame call.
const settings::Background* background_for(const AreaPreviews& previews,
                                           const moriv::docking::AreaRef& area) {
    if (!previews.background || !(previews.background->area == area))
        return nullptr;
    return &previews.background->background;
}

}  // namespace moriv::app::area_previews
