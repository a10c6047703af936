#include "app/windows/frame.h"

#include <algorithm>
#include <cfloat>
#include <map>
#include <string>

#include <imgui_internal.h>

#include "app/app.h"
#include "input/commands.h"

namespace moriv::app::windows::frame {
namespace {

// The frame's records of one toolkit context; dropped when the context shuts down.
struct Records {
    bool separate = false;
    Viewports* viewports = nullptr;
    std::vector<WindowStamp> drawn;
    std::vector<WindowStamp> own_viewports;
    std::optional<WindowStamp> to_close;
    std::vector<input::keymap::KeyChord> chords;
    std::optional<WindowId> keyboard;
};

std::map<const ImGuiContext*, Records>& all_records() {
    static std::map<const ImGuiContext*, Records> records;
    return records;
}

Records& records_of(ImGuiContext* ctx) {
    auto& all = all_records();
    auto it = all.find(ctx);
    if (it != all.end())
        return it->second;
    ImGuiContextHook hook;
    hook.Type = ImGuiContextHookType_Shutdown;
    hook.Callback = [](ImGuiContext* c, ImGuiContextHook*) {
        all_records().erase(c);
    };
    ImGui::AddContextHook(ctx, &hook);
    return all[ctx];
}

Records& records() {
    return records_of(ImGui::GetCurrentContext());
}

// Every stamp counts the main window's frames, also while a separate window draws.
std::uint64_t frame_number_of(const ImGuiContext* ctx) {
    return static_cast<std::uint64_t>(ctx->FrameCount);
}

std::uint64_t frame_number() {
    return frame_number_of(ImGui::GetCurrentContext());
}

// Takes the pending close request when it names `id` and is at most two frames old.
bool take_close(Records& r, WindowId id, std::uint64_t now) {
    if (!r.to_close || r.to_close->id != id || r.to_close->frame + 2 < now)
        return false;
    r.to_close.reset();
    return true;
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

bool recent(const WindowStamp& s, std::uint64_t now) {
    return s.frame + 1 >= now;
}

// Drops entries no longer recent and the writer's own earlier entry, then appends.
void mark(std::vector<WindowStamp>& list, WindowId id, std::uint64_t now, bool append) {
    std::erase_if(list, [&](const WindowStamp& s) { return s.id == id || !recent(s, now); });
    if (append)
        list.push_back(WindowStamp{id, now});
}

// A text field holds the keyboard: Escape belongs to it.
bool keyboard_held() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    return g.ActiveId != 0 && g.InputTextState.ID == g.ActiveId;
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

void set_aux_windows_separate(bool on) {
    records().separate = on;
}

bool aux_windows_separate() {
    return records().separate;
}

void set_viewports(Viewports* viewports) {
    Records& r = records();
    r.viewports = viewports;
    r.own_viewports.clear();
}

Viewports* viewports() {
    return records().viewports;
}

void set_close_chords(std::vector<input::keymap::KeyChord> chords) {
    records().chords = std::move(chords);
}

std::vector<input::keymap::KeyChord> close_chords() {
    return records().chords;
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
    std::vector<WindowStamp> out = records().drawn;
    const std::uint64_t now = frame_number();
    std::erase_if(out, [&](const WindowStamp& s) { return !recent(s, now); });
    return out;
}

std::optional<WindowId> keyboard_window() {
    return records().keyboard;
}

bool show_window(const char* ui_id,
                 const std::string& title,
                 bool& open,
                 float width,
                 float height,
                 WindowPlacement placement,
                 const std::function<void()>& body,
                 bool claim_keyboard) {
    if (!open)
        return false;
    Records& r = records();
    if (r.separate && r.viewports != nullptr) {
        const WindowId vid = viewport_id(ui_id);
        const std::uint64_t now = frame_number();
        ImGuiContext* main = ImGui::GetCurrentContext();
        mark(r.own_viewports, vid, now, true);
        // The OS window is made at this size when it comes up; it keeps the user's size while
        // it stays open, and is made anew when it comes up again.
        bool close = false;
        bool ran = false;
        const ViewportDescription description{title, ImVec2(width, height), std::nullopt};
        if (r.viewports->run(vid, description, [&](const ViewportFrame& f) {
                viewport_body(main, vid, f, close, body);
                ran = true;
            })) {
            if (close)
                open = false;
            return ran;
        }
        // No OS window could be opened for it: it embeds.
        mark(r.own_viewports, vid, now, false);
    }
    bool local = true;
    const WindowId id = window_id(ui_id);
    // An active item or an open popup (a row's menu, a list) owns this Escape: it backs out
    // of that first, and only the next press closes the window.
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const bool suppress = g.ActiveId != 0 || !g.OpenPopupStack.empty();
    ImGui::SetNextWindowSize(ImVec2(width, height), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowContentSize(ImVec2(width, height));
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
    // The identifier is the UI id alone, so that a title that changes with the language
    // keeps the window's place and size.
    const std::string name = title + "###window/" + ui_id;
    bool ran = false;
    if (ImGui::Begin(name.c_str(), &local,
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar |
                         ImGuiWindowFlags_NoScrollWithMouse)) {
        scrolled_content(body);
        ran = true;
    }
    ImGui::End();
    keep_open(id, suppress, claim_keyboard, local);
    open = local;
    return ran;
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
    ImGui::BeginChild("##content", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
    content();
    ImGui::EndChild();
}

void viewport_body(ImGuiContext* main,
                   WindowId viewport,
                   const ViewportFrame& frame,
                   bool& close,
                   const std::function<void()>& content) {
    Records& r = records_of(main);
    if (frame.os_close_requested || take_close(r, viewport, frame_number_of(main)) ||
        close_chord_pressed(r.chords, frame.keys)) {
        close = true;
    }
    // A widget that holds the keyboard before anything is drawn owns this Escape.
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const bool suppress = g.ActiveId != 0 || !g.OpenPopupStack.empty();
    if (begin_filling_window("##viewport", 10, true))
        scrolled_content(content);
    end_filling_window();
    if (!suppress && !keyboard_held() && !question_up() && take_escape())
        close = true;
}

void keep_open(WindowId id, bool suppress_escape, bool claim_keyboard, bool& open) {
    Records& r = records();
    const std::uint64_t now = frame_number();
    const bool was_drawn = std::any_of(r.drawn.begin(), r.drawn.end(), [&](const WindowStamp& s) {
        return s.id == id && recent(s, now);
    });
    if (close_requested(id)) {
        open = false;
    } else if (open && !suppress_escape && !question_up() && is_frontmost(id) && !keyboard_held() &&
               take_escape()) {
        open = false;
    } else if (open && claim_keyboard && !was_drawn) {
        r.keyboard = id;
    }
    mark(r.drawn, id, now, open);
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
    Records& r = records();
    const std::uint64_t now = frame_number();
    std::erase_if(r.own_viewports, [&](const WindowStamp& s) { return !recent(s, now); });
    if (r.viewports == nullptr)
        return false;
    for (const WindowStamp& s : r.own_viewports) {
        if (r.viewports->focused(s.id)) {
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
    records().to_close = WindowStamp{id, frame_number()};
}

bool close_requested(WindowId id) {
    return take_close(records(), id, frame_number());
}

}  // namespace moriv::app::windows::frame
