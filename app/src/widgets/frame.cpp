#include "widgets/frame.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <utility>

#include <imgui_internal.h>

#include "i18n/glyph_demand.h"
#include "input/actions.h"
#include "input/key_press.h"
#include "input/native_key.h"
#include "ui/keyboard_nav.h"
#include "ui/pointer_surfaces.h"
#include "ui/ui_state.h"

namespace moriv::app::windows::frame {
namespace {

// The frame's records, one entry per value in the interface store of the toolkit context they
// belong to (the main window's): they go with the context.
const ui_state::Id SEPARATE = ui_state::id("auxiliary windows separate");
const ui_state::Id VIEWPORTS = ui_state::id("auxiliary windows' OS windows");
const ui_state::Id DRAWN = ui_state::id("auxiliary windows drawn");
const ui_state::Id OWN_VIEWPORTS = ui_state::id("auxiliary windows of their own");
const ui_state::Id TO_CLOSE = ui_state::id("auxiliary window to close");
const ui_state::Id CLOSE_CHORDS = ui_state::id("auxiliary window close chords");
const ui_state::Id KEYBOARD = ui_state::id("auxiliary window keyboard");

using Stamps = std::vector<WindowStamp>;
using Request = std::optional<WindowStamp>;

// The OS window whose content runs now (UI thread only, set for the content's length).
const ViewportFrame* running_viewport = nullptr;

ImGuiContext* current() {
    return ImGui::GetCurrentContext();
}

// Every stamp counts the main window's frames, also while a separate window draws.
std::uint64_t frame_number_of(const ImGuiContext* ctx) {
    return static_cast<std::uint64_t>(ctx->FrameCount);
}

std::uint64_t frame_number() {
    return frame_number_of(current());
}

bool recent(const WindowStamp& s, std::uint64_t now) {
    return s.frame + 1 >= now;
}

// Drops entries no longer recent and the writer's own earlier entry, then appends.
void mark(std::vector<WindowStamp>& list, WindowId id, std::uint64_t now, bool append) {
    std::erase_if(list, [&](const WindowStamp& s) { return s.id == id || !recent(s, now); });
    if (append)
        list.push_back(WindowStamp{id, now});
}

void mark_in(ImGuiContext* ctx, ui_state::Id list, WindowId id, std::uint64_t now, bool append) {
    ui_state::update<Stamps>(
        ctx, list, []() { return Stamps{}; },
        [&](Stamps& stamps) { mark(stamps, id, now, append); });
}

std::vector<input::keymap::KeyChord> chords_of(ImGuiContext* ctx) {
    return ui_state::read<std::vector<input::keymap::KeyChord>>(ctx, CLOSE_CHORDS)
        .value_or(std::vector<input::keymap::KeyChord>{});
}

Viewports* viewports_of(ImGuiContext* ctx) {
    return ui_state::read<Viewports*>(ctx, VIEWPORTS).value_or(nullptr);
}

// Takes the pending close request when it names `id` and is at most two frames old.
bool take_close(ImGuiContext* ctx, WindowId id, std::uint64_t now) {
    return ui_state::update<Request>(
        ctx, TO_CLOSE, []() { return Request{}; },
        [&](Request& request) {
            if (!request || request->id != id || request->frame + 2 < now)
                return false;
            request.reset();
            return true;
        });
}

// A chord of "Close Window" among the presses: the same key, Alt and Shift exactly, Ctrl or
// Command alike.
bool close_chord_pressed(const std::vector<input::keymap::KeyChord>& chords,
                         const std::vector<KeyPress>& keys) {
    for (const KeyPress& k : keys) {
        for (const input::keymap::KeyChord& c : chords) {
            if (input::native_key(c.key) == k.key && (c.ctrl || c.command) == (k.ctrl || k.super) &&
                c.alt == k.alt && c.shift == k.shift)
                return true;
        }
    }
    return false;
}

// A text field holds the keyboard, or held it when the last frame ended: Escape belongs to it.
bool keyboard_held() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    return (g.ActiveId != 0 && g.InputTextState.ID == g.ActiveId) ||
           ui_state::keyboard_held(current());
}

// An Escape press of this frame without Ctrl or Command, taken out of the input so that
// nothing drawn later reacts to it.
bool take_escape() {
    ImGuiIO& io = ImGui::GetIO();
    if (io.KeyCtrl || io.KeySuper)
        return false;
    const int key = ImGui::GetKeyIndex(ImGuiKey_Escape);
    if (key < 0 || !ImGui::IsKeyPressed(key, false))
        return false;
    io.KeysDownDuration[key] = FLT_MIN;
    return true;
}

// A question (a modal dialog) stands over the windows: Escape is its own.
bool question_up() {
    const ImGuiWindow* modal = ImGui::GetTopMostPopupModal();
    return modal != nullptr && (modal->Active || modal->WasActive);
}

// Escape closes the topmost open list, menu or popover (a popup that is no question) and is
// taken, so that the window it stands in stays open until the next press. The keyboard's
// navigation, which would close it by itself, is off outside menu mode.
void close_popup_on_escape() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    if (g.OpenPopupStack.empty() || question_up() || keyboard_held())
        return;
    if (take_escape())
        ImGui::ClosePopupToLevel(g.OpenPopupStack.Size - 1, true);
}

// A click of the primary button ended in this frame (pressed and released within the
// toolkit's click distance).
bool clicked() {
    const ImGuiIO& io = ImGui::GetIO();
    return io.MouseReleased[0] &&
           io.MouseDragMaxDistanceSqr[0] <= io.MouseDragThreshold * io.MouseDragThreshold;
}

// The position of the window's layer in the toolkit's back-to-front order; -1 without one.
int layer_of(WindowId id) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    for (int i = g.Windows.Size - 1; i >= 0; --i) {
        if (g.Windows[i]->ID == id)
            return i;
    }
    return -1;
}

}  // namespace

// The embedded window's identifier is the toolkit's own for the name "###window/<UI id>", so
// that the layer order (the frontmost test) and the records name windows alike.
WindowId window_id(const char* ui_id) {
    const std::string name = std::string("###window/") + ui_id;
    return ImHashStr(name.c_str());
}

WindowId viewport_id(const char* ui_id) {
    const std::string name = std::string("###auxiliary window/") + ui_id;
    return ImHashStr(name.c_str());
}

std::optional<access::Bounds> screen_bounds(const ViewportFrame& frame) {
    if (!frame.position)
        return std::nullopt;
    return access::Bounds{frame.position->x, frame.position->y, frame.inner_size.x * frame.scale,
                          frame.inner_size.y * frame.scale};
}

void set_aux_windows_separate(bool on) {
    ui_state::store(current(), SEPARATE, on);
}

bool aux_windows_separate() {
    return ui_state::read<bool>(current(), SEPARATE).value_or(false);
}

void set_viewports(Viewports* viewports) {
    ui_state::store(current(), VIEWPORTS, viewports);
    ui_state::clear<Stamps>(current(), OWN_VIEWPORTS);
}

Viewports* viewports() {
    return viewports_of(current());
}

void set_close_chords(std::vector<input::keymap::KeyChord> chords) {
    ui_state::store(current(), CLOSE_CHORDS, std::move(chords));
}

std::vector<input::keymap::KeyChord> close_chords() {
    return chords_of(current());
}

std::vector<input::keymap::KeyChord> close_chords_for(const input::keymap::Keymap& keymap) {
    std::vector<input::keymap::KeyChord> out;
    for (const input::keymap::KeyBinding& b : keymap.bindings) {
        if (b.action == input::actions::Action::CloseWindow)
            out.push_back(b.chord);
    }
    return out;
}

std::vector<WindowStamp> windows_drawn() {
    std::vector<WindowStamp> out = ui_state::read<Stamps>(current(), DRAWN).value_or(Stamps{});
    const std::uint64_t now = frame_number();
    std::erase_if(out, [&](const WindowStamp& s) { return !recent(s, now); });
    return out;
}

std::optional<WindowId> keyboard_window() {
    return ui_state::read<WindowId>(current(), KEYBOARD);
}

void set_keyboard_window(WindowId id) {
    if (id != 0)
        ui_state::store(current(), KEYBOARD, id);
    else
        ui_state::clear<WindowId>(current(), KEYBOARD);
}

std::optional<WindowId> keyboard_window_drawn() {
    const std::optional<WindowId> held = keyboard_window();
    if (!held)
        return std::nullopt;
    for (const WindowStamp& s : windows_drawn()) {
        if (s.id == *held)
            return held;
    }
    return std::nullopt;
}

std::optional<WindowId> window_under_pointer() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    if (!ImGui::IsMousePosValid(&g.IO.MousePos) || g.HoveredWindow == nullptr)
        return std::nullopt;
    const WindowId root = g.HoveredWindow->RootWindow->ID;
    for (const WindowStamp& s : windows_drawn()) {
        if (s.id == root)
            return root;
    }
    return std::nullopt;
}

ImVec2 default_window_size(ImVec2 size, float points, ImVec2 room) {
    const auto side = [&](float v, float limit) {
        if (!std::isfinite(points) || points <= 1.0F || !std::isfinite(limit))
            return v;
        return std::max(v, std::min(v * points, limit));
    };
    return ImVec2(side(size.x, room.x), side(size.y, room.y));
}

bool show_window(const char* ui_id,
                 const std::string& title,
                 bool& open,
                 float width,
                 float height,
                 WindowPlacement placement,
                 const std::function<void()>& body,
                 bool claim_keyboard,
                 std::optional<ImVec2> own_size,
                 std::optional<ImVec4> pinned) {
    if (!open)
        return false;
    close_popup_on_escape();
    {
        // Text and spacing grow with the scale, so does the room they come up in, up to the
        // main window's size less the margin a centred window keeps.
        const ImGuiStyle& style = ImGui::GetStyle();
        const ImVec2 screen = ImGui::GetMainViewport()->Size;
        const ImVec2 room(screen.x - 2 * style.DisplayWindowPadding.x,
                          screen.y - 2 * style.DisplayWindowPadding.y);
        const ImVec2 size =
            default_window_size(ImVec2(width, height), ImGui::GetIO().FontGlobalScale, room);
        width = size.x;
        height = size.y;
        if (own_size)
            own_size = default_window_size(*own_size, ImGui::GetIO().FontGlobalScale, room);
    }
    ImGuiContext* main = current();
    Viewports* os = viewports_of(main);
    if (os != nullptr && aux_windows_separate()) {
        const WindowId vid = viewport_id(ui_id);
        const std::uint64_t now = frame_number();
        mark_in(main, OWN_VIEWPORTS, vid, now, true);
        // The OS window is made at this size when it comes up; it keeps the user's size while
        // it stays open, and is made anew when it comes up again.
        bool close = false;
        bool ran = false;
        const ViewportDescription description{title, own_size.value_or(ImVec2(width, height)),
                                              std::nullopt};
        if (os->run(vid, description, [&](const ViewportFrame& f) {
                const access::WindowScope own(vid, title, os->focused(vid), screen_bounds(f));
                viewport_body(main, vid, f, close, body);
                ran = true;
            })) {
            if (close)
                open = false;
            return ran;
        }
        // No OS window could be opened for it: it embeds.
        mark_in(main, OWN_VIEWPORTS, vid, now, false);
    }
    bool local = true;
    const WindowId id = window_id(ui_id);
    // An active item or an open popup (a row's menu, a list) owns this Escape: it backs out
    // of that first, and only the next press closes the window. A list open as the frame
    // began, which the keyboard's navigation closed on this Escape, owns it too.
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const bool suppress =
        g.ActiveId != 0 || !g.OpenPopupStack.empty() || keyboard_nav::popup_open_at_start(g);
    // A window comes up at the size that holds its content at the scale and in the room of
    // the moment it comes up, until the user sizes it: the toolkit alone would keep the size
    // it first had (at 100 %, say, and too small once the scale is 200 %).
    const ui_state::Id given_key = ui_state::child(id, "given size");
    const ImGuiWindow* before = ImGui::FindWindowByID(id);
    bool resize = before == nullptr;
    if (before != nullptr && !before->WasActive) {
        const std::optional<ImVec2> given = ui_state::read<ImVec2>(main, given_key);
        resize = given && given->x == before->SizeFull.x && given->y == before->SizeFull.y;
    }
    ImGui::SetNextWindowSize(ImVec2(width, height),
                             resize ? ImGuiCond_Appearing : ImGuiCond_FirstUseEver);
    switch (placement.kind) {
        case WindowPlacement::Kind::Centred: {
            const ImGuiViewport* vp = ImGui::GetMainViewport();
            ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_FirstUseEver, ImVec2(0.5F, 0.5F));
            break;
        }
        case WindowPlacement::Kind::AtPoint:
            ImGui::SetNextWindowPos(placement.point, ImGuiCond_FirstUseEver, placement.pivot);
            break;
        case WindowPlacement::Kind::None:
            break;
    }
    // Grown where it stood, it is moved back inside the main window as far as it has to be.
    if (resize && before != nullptr &&
        (before->SizeFull.x != width || before->SizeFull.y != height)) {
        const ImGuiViewport* vp = ImGui::GetMainViewport();
        const ImVec2 pad = ImGui::GetStyle().DisplayWindowPadding;
        const auto inside = [](float at, float size, float low, float high) {
            return std::max(low, std::min(at, high - size));
        };
        ImGui::SetNextWindowPos(
            ImVec2(
                inside(before->Pos.x, width, vp->Pos.x + pad.x, vp->Pos.x + vp->Size.x - pad.x),
                inside(before->Pos.y, height, vp->Pos.y + pad.y, vp->Pos.y + vp->Size.y - pad.y)),
            ImGuiCond_Appearing);
    }
    if (pinned) {
        ImGui::SetNextWindowPos(ImVec2(pinned->x, pinned->y), ImGuiCond_Always);
        ImGui::SetNextWindowSize(ImVec2(pinned->z, pinned->w), ImGuiCond_Always);
    }
    // The identifier is the UI id alone, so that a title that changes with the language
    // keeps the window's place and size.
    const std::string name = title + "###window/" + ui_id;
    bool ran = false;
    if (ImGui::Begin(name.c_str(), &local,
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar |
                         ImGuiWindowFlags_NoScrollWithMouse)) {
        if (resize && ImGui::IsWindowAppearing())
            ui_state::store(main, given_key, ImGui::GetCurrentWindow()->SizeFull);
        // Drawn inside the main window, it is still a window of its own for a screen reader,
        // active while it has the keyboard, as it is when it has an OS window of its own.
        const access::OwnWindowScope own;
        scrolled_content([&]() {
            // Where Tab takes the focus when it comes from outside the window.
            ui_state::store(main, ui_state::child(id, "content"), ImGui::GetCurrentWindow()->ID);
            body();
        });
        ran = true;
    }
    ImGui::End();
    keep_open(id, suppress, claim_keyboard, local);
    open = local;
    return ran;
}

const ViewportFrame* viewport_frame() {
    return running_viewport;
}

bool begin_filling_window(const char* name, float margin, bool nav) {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->Pos);
    ImGui::SetNextWindowSize(vp->Size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(margin, margin));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    return ImGui::Begin(name, nullptr,
                        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                            ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoMove |
                            ImGuiWindowFlags_NoScrollWithMouse |
                            (nav ? ImGuiWindowFlags_None : ImGuiWindowFlags_NoNav));
}

void end_filling_window() {
    ImGui::End();
    ImGui::PopStyleVar(3);
}

void scrolled_content(const std::function<void()>& content) {
    // Flattened: the surfaces inside that say so share the window's one Tab order.
    ImGui::BeginChild("##content", ImVec2(0, 0), false,
                      ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NavFlattened);
    content();
    ImGui::EndChild();
}

void note_typed_characters() {
    ui::GlyphDemand& glyphs = ui::glyph_demand();
    for (const ImWchar c : ImGui::GetIO().InputQueueCharacters)
        glyphs.want_char(c);
}

void viewport_body(ImGuiContext* main,
                   WindowId viewport,
                   const ViewportFrame& frame,
                   bool& close,
                   const std::function<void()>& content) {
    note_typed_characters();
    close_popup_on_escape();
    if (frame.os_close_requested || take_close(main, viewport, frame_number_of(main)) ||
        close_chord_pressed(chords_of(main), frame.keys)) {
        close = true;
    }
    // A widget that holds the keyboard before anything is drawn owns this Escape, as does a
    // list open as the frame began.
    ImGuiContext& g = *ImGui::GetCurrentContext();
    const bool suppress =
        g.ActiveId != 0 || !g.OpenPopupStack.empty() || keyboard_nav::popup_open_at_start(g);
    // Tab in a window of its own that no control of it has the keyboard in yet: to its first
    // control (Shift+Tab: its last).
    if (const std::optional<int> tab = ui_state::tab_pressed(&g); tab && suppress == false) {
        ImGuiWindow* filling = ImGui::FindWindowByName("##viewport");
        if (filling != nullptr && (g.NavWindow == nullptr || g.NavWindow->RootWindow != filling))
            keyboard_nav::tab_into(filling, *tab == 1);
    }
    if (begin_filling_window("##viewport", 10, true)) {
        const ViewportFrame* outer = std::exchange(running_viewport, &frame);
        scrolled_content(content);
        running_viewport = outer;
    }
    end_filling_window();
    if (!suppress && !keyboard_held() && !question_up() && take_escape())
        close = true;
    ::moriv::app::frame::context_menu_backdrop(ImGui::GetCurrentContext());
    ::moriv::app::frame::apply_pointer_surfaces(ImGui::GetCurrentContext());
    // Last: whether a text field of it holds the keyboard, for Escape in its next frame.
    ui_state::store_keyboard_held(ImGui::GetCurrentContext());
}

void keep_open(WindowId id, bool suppress_escape, bool claim_keyboard, bool& open) {
    const std::uint64_t now = frame_number();
    const std::vector<WindowStamp> drawn = windows_drawn();
    const bool was_drawn =
        std::any_of(drawn.begin(), drawn.end(), [&](const WindowStamp& s) { return s.id == id; });
    if (close_requested(id)) {
        open = false;
    } else if (open && !suppress_escape && !question_up() && is_frontmost(id) && !keyboard_held() &&
               take_escape()) {
        open = false;
    } else if (open && claim_keyboard && !was_drawn) {
        set_keyboard_window(id);
    }
    mark_in(current(), DRAWN, id, now, open);
}

bool is_frontmost(WindowId id) {
    const std::vector<WindowStamp> drawn = windows_drawn();
    if (drawn.empty())
        return false;
    WindowId front = 0;
    int best = -2;
    for (const WindowStamp& s : drawn) {
        const int layer = layer_of(s.id);
        if (layer >= best) {
            best = layer;
            front = s.id;
        }
    }
    return front == id;
}

bool close_focused() {
    ImGuiContext* main = current();
    const std::uint64_t now = frame_number();
    const Stamps own = ui_state::update<Stamps>(
        main, OWN_VIEWPORTS, []() { return Stamps{}; },
        [&](Stamps& list) {
            std::erase_if(list, [&](const WindowStamp& s) { return !recent(s, now); });
            return list;
        });
    Viewports* os = viewports_of(main);
    if (os == nullptr)
        return false;
    for (const WindowStamp& s : own) {
        if (os->focused(s.id)) {
            request_close(s.id);
            return true;
        }
    }
    return false;
}

void close_frontmost() {
    for (const WindowStamp& s : windows_drawn()) {
        if (is_frontmost(s.id)) {
            request_close(s.id);
            return;
        }
    }
}

void request_close(WindowId id) {
    ui_state::store(current(), TO_CLOSE, Request(WindowStamp{id, frame_number()}));
}

bool close_requested(WindowId id) {
    return take_close(current(), id, frame_number());
}

bool track_keyboard() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    // A click on a window gives it the keyboard; a click on the main window's own surface
    // takes it back. A popup, a menu or a tooltip changes nothing.
    if (clicked() && ImGui::IsMousePosValid(&g.IO.MousePos) && g.HoveredWindow != nullptr) {
        const ImGuiWindow* root = g.HoveredWindow->RootWindow;
        if (const std::optional<WindowId> aux = window_under_pointer()) {
            set_keyboard_window(*aux);
        } else if ((root->Flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_Tooltip |
                                   ImGuiWindowFlags_ChildMenu)) == 0) {
            set_keyboard_window(0);
        }
    }

    // Tab keeps to the window that holds the keyboard.
    if (!g.OpenPopupStack.empty())
        return false;
    const std::optional<int> tab = ui_state::tab_pressed(&g);
    if (!tab)
        return false;
    std::optional<WindowId> target = keyboard_window_drawn();
    if (!target)
        target = window_under_pointer();
    if (!target)
        return false;
    // The window's fields lie in its scroll area, a surface of its own.
    const std::optional<WindowId> content_id =
        ui_state::read<WindowId>(&g, ui_state::child(*target, "content"));
    ImGuiWindow* content = content_id ? ImGui::FindWindowByID(*content_id) : nullptr;
    if (content == nullptr || !content->WasActive)
        return false;
    // With the focus in that surface, the toolkit moves it among the fields itself and wraps
    // round at either end.
    const ImGuiWindow* holder = g.NavWindow;
    if (holder != nullptr && holder->RootWindow == content->RootWindow &&
        holder != content->RootWindow)
        return false;
    // Otherwise this Tab goes to the window's first field (Tab) or its last (Shift+Tab), in
    // place of wherever the toolkit meant to send it.
    ImGui::NavMoveRequestCancel();
    ImGui::FocusWindow(content);
    g.NavId = 0;
    g.NavTabbingDir = *tab == 1 ? 0 : -1;
    ImGui::NavMoveRequestSubmit(
        ImGuiDir_None, *tab == 1 ? ImGuiDir_Down : ImGuiDir_Up, ImGuiNavMoveFlags_Tabbing,
        ImGuiScrollFlags_KeepVisibleEdgeX | ImGuiScrollFlags_KeepVisibleEdgeY);
    g.NavTabbingResultFirst.Clear();
    g.NavTabbingCounter = -1;
    return true;
}

}  // namespace moriv::app::windows::frame
