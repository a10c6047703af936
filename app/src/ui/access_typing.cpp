#include "ui/access_typing.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "moriv/base/log.h"

namespace moriv::app::access_typing {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::ui::access";

// Where an edit stands: the field is to take the keyboard, the text is to go in, or the field
// is to let go of the keyboard it was given.
enum class Stage : std::uint8_t { Focus, Edit, Release };

struct Pending {
    access::Request request;
    Stage stage = Stage::Focus;
    // The field did not hold the keyboard when asked: it lets go once the text is in.
    bool release = false;
};

struct Typing {
    // This frame's text fields, by key, with the toolkit context (the window) each is drawn in.
    std::vector<std::pair<ImGuiID, ImGuiContext*>> drawn;
    // The edits waiting in each window, in the order asked; one at a time goes in.
    std::map<ImGuiContext*, std::deque<Pending>> waiting;
};

Typing& typing() {
    static Typing t;
    return t;
}

bool holds_keyboard(const ImGuiContext& g, ImGuiID key) {
    return g.ActiveId == key && g.InputTextState.ID == key;
}

// The toolkit's undo steps name places in the text as it stood before: after an edit made
// around them they would undo the wrong characters, so they go.
void forget_undo(ImStb::StbUndoState& undo) {
    undo.undo_point = 0;
    undo.undo_char_point = 0;
    undo.redo_point = STB_TEXTEDIT_UNDOSTATECOUNT;
    undo.redo_char_point = STB_TEXTEDIT_UNDOCHARCOUNT;
}

// Cuts the asked characters out of the field's live text, puts the cursor there and types the
// new text at it. The typed characters pass through the toolkit's typing in this frame, which
// keeps what the field takes (its filters, one line, a fixed buffer's room).
void edit(ImGuiContext& g, const access::Request& q) {
    ImGuiInputTextState& s = g.InputTextState;
    const int length = s.CurLenW;
    const int from = std::clamp(q.from, 0, length);
    const int to = q.to < 0 ? length : std::clamp(q.to, from, length);
    if (to > from && s.TextW.Size > length) {
        ImWchar* text = s.TextW.Data;
        // With the terminator after the text.
        std::memmove(text + from, text + to,
                     static_cast<std::size_t>(length - to + 1) * sizeof(ImWchar));
        s.CurLenW = length - (to - from);
        s.CurLenA = ImTextCountUtf8BytesFromStr(text, text + s.CurLenW);
        s.Edited = true;
        forget_undo(s.Stb.undostate);
    }
    s.Stb.cursor = from;
    s.Stb.select_start = from;
    s.Stb.select_end = from;
    s.Stb.has_preferred_x = 0;
    s.CursorAnimReset();
    if (!q.text.empty())
        g.IO.AddInputCharactersUTF8(q.text.c_str());
}

// At the start of each frame of a window with edits waiting: the first one goes a step on.
void step(ImGuiContext* ctx, ImGuiContextHook*) {
    auto found = typing().waiting.find(ctx);
    if (found == typing().waiting.end() || found->second.empty())
        return;
    std::deque<Pending>& queue = found->second;
    Pending& p = queue.front();
    ImGuiContext& g = *ctx;
    const ImGuiID key = p.request.key;
    switch (p.stage) {
        case Stage::Focus:
            if (!holds_keyboard(g, key)) {
                // The field takes the keyboard when it is drawn in this frame.
                g.NavActivateInputId = key;
                p.release = true;
                p.stage = Stage::Edit;
                return;
            }
            break;
        case Stage::Edit:
            break;
        case Stage::Release:
            if (g.ActiveId == key)
                ImGui::ClearActiveID();
            queue.pop_front();
            return;
    }
    if (!holds_keyboard(g, key)) {
        moriv::log::warn(LOG_TARGET,
                         "a screen reader's typing was dropped: its text field did not take "
                         "the keyboard");
        queue.pop_front();
        return;
    }
    edit(g, p.request);
    // The next edit of the same field follows while the field still holds the keyboard.
    const bool again = queue.size() > 1 && queue[1].request.key == key;
    if (p.release && again)
        queue[1].release = true;
    if (p.release && !again)
        p.stage = Stage::Release;
    else
        queue.pop_front();
}

void forget_window(ImGuiContext* ctx, ImGuiContextHook*) {
    typing().waiting.erase(ctx);
    std::erase_if(typing().drawn, [ctx](const auto& d) { return d.second == ctx; });
}

// The window's edits, hooking its frames' start and its end at the first use.
std::deque<Pending>& waiting_in(ImGuiContext* ctx) {
    auto [at, added] = typing().waiting.try_emplace(ctx);
    if (added) {
        ImGuiContextHook start;
        start.Type = ImGuiContextHookType_NewFramePost;
        start.Callback = step;
        ImGui::AddContextHook(ctx, &start);
        ImGuiContextHook gone;
        gone.Type = ImGuiContextHookType_Shutdown;
        gone.Callback = forget_window;
        ImGui::AddContextHook(ctx, &gone);
    }
    return at->second;
}

// Whether the field `id` just drawn holds many lines: such a field draws its lines in a child
// window of its own, known by the field's identifier.
bool multi_line(const ImGuiContext& g, ImGuiID id) {
    const ImGuiWindow* window = g.CurrentWindow;
    if (window == nullptr)
        return false;
    const ImVector<ImGuiWindow*>& children = window->DC.ChildWindows;
    for (int i = children.Size; i-- > 0;) {
        if (children[i]->ChildId == id)
            return true;
    }
    return false;
}

void refuse(const char* why) {
    moriv::log::warn(LOG_TARGET, std::string("a screen reader's typing was refused: ") + why);
}

}  // namespace

void note_field(access::Node& node) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    if (ctx == nullptr)
        return;
    const ImGuiID id = ctx->LastItemData.ID;
    // A text field is an item that takes typed input; a multi-line one that holds the keyboard,
    // or held it in the last frame, reads as its group, which keeps the field's identifier.
    const bool field = id != 0 && ((ctx->LastItemData.InFlags & ImGuiItemFlags_Inputable) != 0 ||
                                   holds_keyboard(*ctx, id) || ctx->ActiveIdPreviousFrame == id);
    if (!field)
        return;
    if (node.key == 0)
        node.key = id;
    node.actions |= static_cast<std::uint8_t>(access::Action::SetText);
    node.multi_line = multi_line(*ctx, id);
    typing().drawn.emplace_back(id, ctx);
}

void take(std::span<const access::Node> nodes, std::span<const access::Request> requests) {
    Typing& t = typing();
    for (const access::Request& q : requests) {
        if (q.action != access::Action::SetText)
            continue;
        const auto node = std::find_if(nodes.begin(), nodes.end(), [&](const access::Node& n) {
            return n.key == q.key && n.role == access::Role::TextInput;
        });
        const auto drawn = std::find_if(t.drawn.begin(), t.drawn.end(),
                                        [&](const auto& d) { return d.first == q.key; });
        if (node == nodes.end() || drawn == t.drawn.end()) {
            refuse("no text field of that key is shown");
            continue;
        }
        if (node->read_only.value_or(false) ||
            (node->actions & static_cast<std::uint8_t>(access::Action::SetText)) == 0) {
            refuse("the text field is read-only");
            continue;
        }
        waiting_in(drawn->second).push_back(Pending{q});
    }
    t.drawn.clear();
}

bool busy() {
    return std::any_of(typing().waiting.begin(), typing().waiting.end(),
                       [](const auto& w) { return !w.second.empty(); });
}

void reset() {
    for (auto& [ctx, queue] : typing().waiting)
        queue.clear();
    typing().drawn.clear();
}

}  // namespace moriv::app::access_typing
