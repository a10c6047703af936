/*
 * Draws the window for one frame and returns the trimmed address in the frame it is chosen.
 * Opening only raises flags; the next drawn frame acts on them, first reading the clipboard into
 * `state.paste`, then giving the field the focus. The pasted text is only stored here with its
 * arrival time, not written into the address.
 */
#include "windows/open_from_url/window.h"

#include <imgui.h>

#include "clipboard/paste.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/dialog_buttons.h"
#include "widgets/dialog_fields.h"
#include "widgets/frame.h"
#include "widgets/spinner.h"

namespace moriv::app::windows::open_from_url {
namespace {

namespace db = panels::widgets::dialog_buttons;
namespace df = dialog_fields;

// White space alone counts as blank: an address of two spaces leaves Open disabled and still asks
// for the clipboard.
bool blank(const std::string& text) {
    return clipboard::trim_white_space(text).empty();
}

}  // namespace

void open(OpenFromUrlState& state, bool& open_flag) {
    open_flag = true;
    state.focus_field = true;
    if (blank(state.address))
        state.paste_on_open = true;
}

std::optional<std::string> body(OpenFromUrlState& state, bool& cancel) {
    const bool enabled = !state.downloading && !state.held && !blank(state.address);
    const std::string hint = i18n::tr("files-url-hint");
    if (state.focus_field) {
        // Cleared at once so the focus is asked for in one frame only. The request goes to the
        // next widget, so it must stay just before the text box.
        state.focus_field = false;
        ImGui::SetKeyboardFocusHere();
    }
    const bool entered = df::text_box("##address", state.address, hint, hint);
    if (state.downloading) {
        const std::string downloading = i18n::tr("files-url-downloading");
        panels::widgets::spinner_line(downloading);
        df::record_item(access::Role::Text, downloading);
    } else if (state.error_line) {
        ImGui::TextWrapped("%s", state.error_line->c_str());
        df::record_item(access::Role::Text, *state.error_line);
    } else {
        // The line keeps its place, so the buttons do not move when it fills.
        ImGui::Dummy(ImVec2(0, ImGui::GetTextLineHeight()));
    }
    const db::DialogRowResponse r = db::row(db::DialogButton{i18n::tr("files-url-open"), enabled},
                                            {}, db::DialogButton{i18n::tr("files-url-cancel")});
    cancel = r.cancel;
    // `enabled` is tested again because Enter in the field does not pass through the button, and
    // must start nothing while a download runs or a record is held.
    if (!enabled || !(r.primary || entered))
        return std::nullopt;
    state.error_line.reset();
    return std::string(clipboard::trim_white_space(state.address));
}

std::optional<std::string> window(OpenFromUrlState& state, bool& open_flag) {
    if (!open_flag)
        return std::nullopt;
    if (state.paste_on_open) {
        state.paste_on_open = false;
        // The clipboard is read here, once, because the window asked for it: reading it
        // waits on its owner.
        const char* text = ImGui::GetClipboardText();
        // A null clipboard is stored as an empty text, since a std::string cannot be built from
        // null.
        state.paste =
            AddressPaste{true, ImGui::GetTime(), std::string(text != nullptr ? text : "")};
    }
    std::optional<std::string> chosen;
    bool cancel = false;
    const std::string title = i18n::tr("files-url-title");
    frame::show_window("open_from_url", title, open_flag, WIDTH, HEIGHT,
                       frame::WindowPlacement::centred(), [&]() {
                           const access::NodeId node =
                               access::listening() ? access::add(access::Role::Window, title) : 0;
                           access::Scope in_window(node);
                           chosen = body(state, cancel);
                       });
    // Choosing an address does not clear the flag here, so the window stays to show the download.
    if (cancel)
        open_flag = false;
    return chosen;
}

}  // namespace moriv::app::windows::open_from_url
