#include "input/text_edit_menu.h"

#include <algorithm>
#include <map>
#include <string>

#include <imgui_internal.h>

#include "i18n/i18n.h"
#include "ui/access.h"

namespace moriv::app::text_edit_menu {
namespace {

struct NotedBox {
    ImRect rect;
    int frame = 0;
    bool hovered = false;
    std::optional<CursorRange> range;
};

// One key press laid into a frame, with what the keys and modifiers were before it.
struct Injected {
    int key = -1;
    bool was_down = false;
    float was_duration = -1.0F;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool super = false;
    ImGuiKeyModFlags mods = 0;
};

struct WindowBoxes {
    std::map<ImGuiID, NotedBox> boxes;
    std::optional<Injected> injected;
};

struct Kept {
    ImGuiContext* window = nullptr;
    ImGuiID box = 0;
    std::optional<CursorRange> range;
};

enum class Stage : std::uint8_t { Waiting, Focusing };

struct Queued {
    ImGuiContext* window = nullptr;
    int frame = 0;
    ImGuiID box = 0;
    Choice choice = Choice::Cut;
    std::optional<CursorRange> range;
    Stage stage = Stage::Waiting;
};

std::map<ImGuiContext*, WindowBoxes>& windows() {
    static std::map<ImGuiContext*, WindowBoxes> all;
    return all;
}

std::optional<Kept>& kept() {
    static std::optional<Kept> value;
    return value;
}

std::optional<Queued>& queued() {
    static std::optional<Queued> value;
    return value;
}

void release_key(ImGuiContext* ctx, ImGuiContextHook*) {
    auto found = windows().find(ctx);
    if (found == windows().end() || !found->second.injected)
        return;
    const Injected was = *std::exchange(found->second.injected, std::nullopt);
    ImGuiIO& io = ctx->IO;
    io.KeysDown[was.key] = was.was_down;
    io.KeysDownDuration[was.key] = was.was_duration;
    io.KeyCtrl = was.ctrl;
    io.KeyShift = was.shift;
    io.KeyAlt = was.alt;
    io.KeySuper = was.super;
    io.KeyMods = was.mods;
}

void forget_window(ImGuiContext* ctx, ImGuiContextHook*) {
    windows().erase(ctx);
    if (kept() && kept()->window == ctx)
        kept().reset();
    if (queued() && queued()->window == ctx)
        queued().reset();
}

// The boxes of the current window; the first use in a window hooks its frame end (a laid-in
// key press lasts one frame) and its shutdown (nothing outlives the window).
WindowBoxes& current() {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    auto [at, added] = windows().try_emplace(ctx);
    if (added) {
        ImGuiContextHook end;
        end.Type = ImGuiContextHookType_EndFramePre;
        end.Callback = release_key;
        ImGui::AddContextHook(ctx, &end);
        ImGuiContextHook gone;
        gone.Type = ImGuiContextHookType_Shutdown;
        gone.Callback = forget_window;
        ImGui::AddContextHook(ctx, &gone);
    }
    return at->second;
}

// The toolkit's live editing state of `box`, when it is the box whose state it holds.
ImGuiInputTextState* live_state(ImGuiID box) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    return g.InputTextState.ID == box ? &g.InputTextState : nullptr;
}

void put_range(ImGuiInputTextState& state, const CursorRange& range) {
    state.Stb.select_start = range.start;
    state.Stb.select_end = range.end;
    state.Stb.cursor = range.cursor;
    state.Stb.has_preferred_x = 0;
    state.CursorClamp();
}

void press(Choice choice) {
    ImGuiIO& io = ImGui::GetIO();
    WindowBoxes& here = current();
    if (here.injected)
        return;
    ImGuiKey named = ImGuiKey_X;
    bool command = true;
    switch (choice) {
        case Choice::Cut:
            named = ImGuiKey_X;
            break;
        case Choice::Copy:
            named = ImGuiKey_C;
            break;
        case Choice::Paste:
            named = ImGuiKey_V;
            break;
        case Choice::Delete:
            named = ImGuiKey_Delete;
            command = false;
            break;
        case Choice::SelectAll:
            named = ImGuiKey_A;
            break;
    }
    const int key = io.KeyMap[named];
    if (key < 0 || key >= IM_ARRAYSIZE(io.KeysDown))
        return;
    here.injected = Injected{key,         io.KeysDown[key], io.KeysDownDuration[key],
                             io.KeyCtrl,  io.KeyShift,      io.KeyAlt,
                             io.KeySuper, io.KeyMods};
    io.KeysDown[key] = true;
    io.KeysDownDuration[key] = 0.0F;
    const bool apple = io.ConfigMacOSXBehaviors;
    io.KeyCtrl = command && !apple;
    io.KeySuper = command && apple;
    io.KeyShift = false;
    io.KeyAlt = false;
    io.KeyMods =
        (io.KeyCtrl ? ImGuiKeyModFlags_Ctrl : 0) | (io.KeySuper ? ImGuiKeyModFlags_Super : 0);
}

// One row of the menu, named in the accessibility record (greyed rows as disabled).
bool row(const std::string& label, const std::string& keys, bool enabled) {
    const bool chosen =
        ImGui::MenuItem(label.c_str(), keys.empty() ? nullptr : keys.c_str(), false, enabled);
    if (access::listening()) {
        const ImVec2 lo = ImGui::GetItemRectMin();
        const ImVec2 hi = ImGui::GetItemRectMax();
        access::Node* n =
            access::node(access::add(access::Role::MenuItem, label, {},
                                     access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}));
        if (n != nullptr && !enabled)
            n->disabled = true;
    }
    return chosen && enabled;
}

std::string shortcut(std::string_view key, bool command) {
    input::keymap::KeyChord chord;
    if (auto k = input::keymap::key_from_name(key))
        chord.key = *k;
    chord.command = command;
    return input::keymap::format_shortcut(chord, ImGui::GetIO().ConfigMacOSXBehaviors);
}

}  // namespace

void note_box() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiID id = ImGui::GetItemID();
    if (id == 0)
        return;
    NotedBox& box = current().boxes[id];
    box.rect = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    box.frame = ImGui::GetFrameCount();
    box.hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    if (g.ActiveId == id && g.InputTextState.ID == id) {
        const ImStb::STB_TexteditState& stb = g.InputTextState.Stb;
        box.range = CursorRange{stb.select_start, stb.select_end, stb.cursor};
    }
}

std::optional<ImGuiID> hovered_text_box() {
    const int frame = ImGui::GetFrameCount();
    const ImVec2 pointer = ImGui::GetIO().MousePos;
    for (const auto& [id, box] : current().boxes) {
        // Boxes note themselves while the body is drawn: this frame's, or the last frame's
        // when asked before the body.
        if (box.frame < frame - 1 || !box.hovered || !box.rect.Contains(pointer))
            continue;
        return id;
    }
    return std::nullopt;
}

std::optional<CursorRange> kept_selection(ImGuiID box) {
    const WindowBoxes& here = current();
    const auto found = here.boxes.find(box);
    if (found == here.boxes.end())
        return std::nullopt;
    return found->second.range;
}

void keep_on_right_click() {
    if (!ImGui::IsMouseClicked(ImGuiMouseButton_Right))
        return;
    const auto box = hovered_text_box();
    if (!box)
        return;
    kept() = Kept{ImGui::GetCurrentContext(), *box, kept_selection(*box)};
}

void restore_kept() {
    const std::optional<Kept> read = kept();
    if (!ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel))
        kept().reset();
    if (!read || read->window != ImGui::GetCurrentContext() || !read->range)
        return;
    current().boxes[read->box].range = read->range;
    if (ImGuiInputTextState* state = live_state(read->box))
        put_range(*state, *read->range);
}

Chosen show(ImGuiID box,
            const std::vector<input::keymap::KeyBinding>& bindings,
            bool undo_enabled) {
    Chosen chosen;
    const std::optional<CursorRange> range = kept_selection(box);
    const bool selection = range && range->has_selection();
    const auto undo_keys = input::keymap::action_chords(bindings, input::actions::Action::Undo);
    const std::string undo_key = undo_keys.empty()
                                     ? std::string()
                                     : input::keymap::format_shortcut(
                                           undo_keys.front(), ImGui::GetIO().ConfigMacOSXBehaviors);
    if (row(i18n::tr("board-text-undo"), undo_key, undo_enabled))
        chosen.undo = true;

    struct Row {
        const char* label;
        std::string keys;
        bool enabled;
        Choice choice;
    };

    const Row rows[] = {
        {"board-text-cut", shortcut("X", true), selection, Choice::Cut},
        {"board-text-copy", shortcut("C", true), selection, Choice::Copy},
        {"board-text-paste", shortcut("V", true), true, Choice::Paste},
        {"board-text-delete", shortcut("Delete", false), selection, Choice::Delete},
        {"board-text-select-all", shortcut("A", true), true, Choice::SelectAll},
    };
    for (const Row& r : rows) {
        if (row(i18n::tr(r.label), r.keys, r.enabled))
            chosen.edit = r.choice;
    }
    if (chosen.edit)
        queued() = Queued{ImGui::GetCurrentContext(),
                          ImGui::GetFrameCount(),
                          box,
                          *chosen.edit,
                          range,
                          Stage::Waiting};
    return chosen;
}

void run_queued() {
    std::optional<Queued>& waiting = queued();
    ImGuiContext& g = *ImGui::GetCurrentContext();
    const int frame = ImGui::GetFrameCount();
    if (!waiting || waiting->window != &g || waiting->frame == frame)
        return;
    if (waiting->stage == Stage::Waiting && g.ActiveId != waiting->box) {
        // The box takes the keyboard when it is drawn this frame; the press comes next frame,
        // once it is being edited.
        g.NavActivateInputId = waiting->box;
        waiting->stage = Stage::Focusing;
        waiting->frame = frame;
        return;
    }
    const Queued q = *std::exchange(waiting, std::nullopt);
    ImGuiInputTextState* state = live_state(q.box);
    if (g.ActiveId != q.box || state == nullptr)
        return;  // the box is gone: the choice goes with it
    if (q.range)
        put_range(*state, *q.range);
    press(q.choice);
}

bool has_queued() {
    return queued().has_value();
}

}  // namespace moriv::app::text_edit_menu
