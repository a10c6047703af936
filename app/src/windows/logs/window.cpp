/*
 * Joins the button row and the log grid into one window, and carries out the clicks that `top_row`
 * reports on the ring. `open` does nothing while its flag is unset; otherwise it registers the
 * window's access node and draws `body` inside the frame.
 */
#include "windows/logs/window.h"

#include <imgui.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/frame.h"

namespace moriv::app::windows::logs {

void body(app::logs::LogRing& ring) {
    const std::optional<TopButton> clicked = top_row();
    if (clicked == TopButton::Clear)
        ring.clear();
    if (clicked == TopButton::Copy) {
        const std::string text = ring.snapshot();
        ImGui::SetClipboardText(text.c_str());
    }
    ImGui::Separator();
    // Read after the buttons: a Clear empties the list in the same frame.
    lines(ring);
}

void open(bool& open, const app::logs::SharedLogRing& ring) {
    if (!open)
        return;
    const std::string title = i18n::tr("files-logs-title");
    const access::NodeId win = access::add(access::Role::Window, title);
    access::Scope scope(win);
    // Without a ring the window still appears, with no content.
    frame::show_window("logs", title, open, WIDTH, HEIGHT, frame::WindowPlacement::centred(),
                       [&]() {
                           if (ring)
                               body(*ring);
                       });
}

}  // namespace moriv::app::windows::logs
