#include "app/clipboard/frame_events.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "moriv/game/geometry.h"

#include "app/app.h"
#include "app/bodies/board.h"
#include "app/clipboard/paste.h"
#include "app/document_edits.h"
#include "app/file_browser.h"
#include "app/input/commands.h"
#include "app/requests.h"
#include "areas.h"
#include "board/labels.h"
#include "clipboard/paste.h"
#include "ui/keyboard_nav.h"
#include "ui/ui_state.h"
#include "widgets/frame.h"

namespace moriv::app::clipboard {
namespace {

using input::actions::Action;

bool no_modifier(const KeyPress& p) {
    return !p.ctrl && !p.alt && !p.shift && !p.super;
}

// The command modifier held without Alt and Shift.
bool command_only(const Modifiers& m) {
    return (m.ctrl || m.super) && !m.alt && !m.shift;
}

// The keys a focused text field keeps: its editing keys, and every key typed without Ctrl,
// Alt or the command modifier except the function keys.
bool kept_by_field(const KeyPress& p) {
    switch (p.key) {
        case GLFW_KEY_DOWN:
        case GLFW_KEY_LEFT:
        case GLFW_KEY_RIGHT:
        case GLFW_KEY_UP:
        case GLFW_KEY_BACKSPACE:
        case GLFW_KEY_SPACE:
        case GLFW_KEY_DELETE:
        case GLFW_KEY_HOME:
        case GLFW_KEY_END:
        case GLFW_KEY_PAGE_UP:
        case GLFW_KEY_PAGE_DOWN:
            return true;
        default:
            break;
    }
    if (p.key >= GLFW_KEY_F1 && p.key <= GLFW_KEY_F12)
        return false;
    return !p.ctrl && !p.alt && !p.super;
}

// The keys a control with the keyboard focus acts on itself: the arrows and the keys that move
// through a list, Space and Enter that activate it, without a modifier (Shift with an arrow
// too, which extends a selection in a list).
bool kept_by_control(const KeyPress& p) {
    if (p.ctrl || p.alt || p.super)
        return false;
    switch (p.key) {
        case GLFW_KEY_DOWN:
        case GLFW_KEY_LEFT:
        case GLFW_KEY_RIGHT:
        case GLFW_KEY_UP:
        case GLFW_KEY_HOME:
        case GLFW_KEY_END:
        case GLFW_KEY_PAGE_UP:
        case GLFW_KEY_PAGE_DOWN:
            return true;
        case GLFW_KEY_SPACE:
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
        case GLFW_KEY_ESCAPE:
            return !p.shift;
        default:
            return false;
    }
}

bool move_tool(const App& app) {
    return app.commands.tool == Action::ToolMove;
}

bool has_selection(const App& app) {
    const game::Game& g = app.doc.game();
    return !g.analysis_regions().empty() || !g.analysis_exclusions().empty();
}

// The board point under the pointer, when the board of the window the press came from holds
// it: the pointer is that window's, and so must the geometry be.
std::optional<game::Point> pointer_point() {
    if (ImGui::GetCurrentContext() == nullptr)
        return std::nullopt;
    const auto geometry = board_area::window_board_geometry(ImGui::GetCurrentContext());
    if (!geometry)
        return std::nullopt;
    const ImVec2 pos = ImGui::GetIO().MousePos;
    if (!ImGui::IsMousePosValid(&pos))
        return std::nullopt;
    return game::geometry::point_at(*geometry, game::Vec2{pos.x, pos.y});
}

// Takes every key bound to Undo or Redo out of this frame's toolkit input.
void swallow_undo_keys(const input::keymap::Keymap& km) {
    ImGuiIO& io = ImGui::GetIO();
    for (const auto& b : km.bindings) {
        if (b.action != Action::Undo && b.action != Action::Redo)
            continue;
        const int key = input::native_key(b.chord.key);
        if (key < 0 || key >= static_cast<int>(IM_ARRAYSIZE(io.KeysDown)))
            continue;
        io.KeysDown[key] = false;
        io.KeysDownDuration[key] = -1.0F;
    }
}

// The presses the file browser keeps while it holds the keyboard: its history (Alt+arrows),
// the path field (the command key with L), its list keys, the grid's sideways arrows and
// type-ahead (one-character keys, alone or with Shift).
bool kept_by_browser(const KeyPress& p, bool grid) {
    const bool command = p.ctrl || p.super;
    if (p.alt && !command && !p.shift && (p.key == GLFW_KEY_LEFT || p.key == GLFW_KEY_RIGHT))
        return true;
    if (command && !p.shift && p.key == GLFW_KEY_L)
        return true;
    const bool plain = no_modifier(p);
    if (plain) {
        switch (p.key) {
            case GLFW_KEY_DOWN:
            case GLFW_KEY_UP:
            case GLFW_KEY_ESCAPE:
            case GLFW_KEY_BACKSPACE:
            case GLFW_KEY_ENTER:
            case GLFW_KEY_KP_ENTER:
            case GLFW_KEY_HOME:
            case GLFW_KEY_END:
            case GLFW_KEY_PAGE_UP:
            case GLFW_KEY_PAGE_DOWN:
                return true;
            case GLFW_KEY_LEFT:
            case GLFW_KEY_RIGHT:
                return grid;
            default:
                break;
        }
    }
    const bool shift_only = p.shift && !command && !p.alt;
    const bool one_character = (p.key >= GLFW_KEY_0 && p.key <= GLFW_KEY_9) ||
                               (p.key >= GLFW_KEY_A && p.key <= GLFW_KEY_Z);
    return (plain || shift_only) && one_character;
}

// The tree of pop-out window `number`, or of the main window; null when that pop-out is gone.
moriv::docking::DockTree* window_tree(App& app, std::optional<std::uint64_t> number) {
    if (!number)
        return &app.docking.layout;
    for (moriv::docking::PopoutWindow& p : app.docking.popouts) {
        if (p.number == *number)
            return &p.tree;
    }
    return nullptr;
}

// Whether pop-out window `number` is drawn in an OS window of its own (its geometry is in its
// own coordinates), rather than inside the main window.
bool has_own_window(const App& app, std::uint64_t number) {
    const auto it = app.docking.ui.geometry.find(moriv::docking::Window{number});
    return it != app.docking.ui.geometry.end() &&
           it->second.space == moriv::docking::Window{number};
}

// Commands of a press act on an area of the OS window it was made in: the current area stays
// when it lies there (a pop-out drawn inside the main window counts as the main window's),
// else the window's first board area, else its first area, becomes current.
void aim_at_window(App& app, std::optional<std::uint64_t> popout) {
    namespace dk = moriv::docking;
    std::optional<dk::AreaRef>& current = app.docking.ui.current_area;
    if (current) {
        const bool elsewhere =
            popout ? current->window != dk::Window{popout}
                   : current->window.has_value() && has_own_window(app, *current->window);
        if (!elsewhere)
            return;
    } else if (!popout) {
        return;
    }
    dk::DockTree* tree = window_tree(app, popout);
    if (tree == nullptr)
        return;
    std::optional<dk::DockNodeKey> chosen;
    for (const dk::DockNodeKey key : dk::tree::leaves(*tree)) {
        const dk::Area* area = tree->area(key);
        const auto* record = area == nullptr ? nullptr : area->as<areas::Area>();
        if (record != nullptr && record->editor == areas::Editor::Board) {
            chosen = key;
            break;
        }
        if (!chosen)
            chosen = key;
    }
    if (chosen)
        current = dk::AreaRef{dk::Window{popout}, *chosen};
}

// The text typed this frame (the toolkit's queue of characters), as UTF-8.
std::string typed_text() {
    const ImVector<ImWchar>& chars = ImGui::GetIO().InputQueueCharacters;
    std::string out;
    for (const ImWchar c : chars) {
        char buf[5] = {};
        out += ImTextCharToUtf8(buf, static_cast<unsigned int>(c));
    }
    return out;
}

}  // namespace

std::optional<RegionCommand> region_key(const KeyPress& press) {
    if (!no_modifier(press))
        return std::nullopt;
    switch (press.key) {
        case GLFW_KEY_R:
            return RegionCommand::Rotate;
        case GLFW_KEY_H:
            return RegionCommand::FlipHorizontal;
        case GLFW_KEY_V:
            return RegionCommand::FlipVertical;
        case GLFW_KEY_D:
            return RegionCommand::FlipDiagonal;
        case GLFW_KEY_I:
            return RegionCommand::InvertColors;
        case GLFW_KEY_DELETE:
        case GLFW_KEY_BACKSPACE:
            return RegionCommand::Delete;
        default:
            return std::nullopt;
    }
}

bool back_out(App& app, std::optional<std::uint64_t> popout) {
    board::BoardInput& input = app.board_input;
    const bool dragging = input.region_drag.has_value() || input.gesture.has_value() ||
                          input.move_drag.has_value() || input.text_edit.has_value() ||
                          input.mark_stroke.has_value() || input.setup_stroke.has_value();
    if (dragging) {
        // A stroke's edits are made as it goes; backing out only ends it.
        input.mark_stroke.reset();
        input.setup_stroke.reset();
        input.region_drag.reset();
        input.gesture.reset();
        input.move_drag.reset();
        input.text_edit.reset();
        return true;
    }
    if (app.shell.notices.dismiss_last_error())
        return true;
    const Action tool = app.commands.tool;
    if (tool == Action::ToolScore) {
        requests::select_tool(app, Action::ToolScore);
        return true;
    }
    if (tool == Action::Region || tool == Action::ExcludeRegion) {
        requests::start_region_tool(app, tool);
        return true;
    }
    if (tool != Action::ToolPlay) {
        requests::select_tool(app, Action::ToolPlay);
        return true;
    }
    const moriv::docking::DockTree* layout = window_tree(app, popout);
    if (layout != nullptr && layout->maximised) {
        app.docking.ui.current_area =
            moriv::docking::AreaRef{moriv::docking::Window{popout}, *layout->maximised};
        input::run(app, layout->focus ? Action::FocusMode : Action::MaximizeArea);
        return true;
    }
    return false;
}

std::vector<Action> welcome_key_actions(const input::keymap::Keymap& km,
                                        const std::vector<KeyPress>& presses) {
    std::vector<Action> out;
    for (const KeyPress& p : presses) {
        const auto a = input::bound_action(km, p);
        if (a && (*a == Action::ZoomIn || *a == Action::ZoomOut || *a == Action::ActualSize))
            out.push_back(*a);
    }
    return out;
}

namespace {

// Escape: one step back per press while nothing else (a popup, a field, an auxiliary window)
// answers it. Whether a press of the frame backed out of something.
bool escape_backed_out(App& app,
                       const std::vector<KeyPress>& presses,
                       std::optional<std::uint64_t> popout) {
    for (const KeyPress& p : presses) {
        if (p.key == GLFW_KEY_ESCAPE && no_modifier(p) && back_out(app, popout))
            return true;
    }
    return false;
}

// Enter and Space, with whatever modifiers, pressed while nothing else holds the keyboard (no
// menu, question, text field, control with the focus mark, other window or the file browser)
// are the board's keyboard click, unless a command has the chord (the board asks that itself,
// Enter of the keypad named as Enter).
void note_board_activation(App& app, const std::vector<KeyPress>& presses) {
    for (const KeyPress& p : presses) {
        if (p.key == GLFW_KEY_ENTER || p.key == GLFW_KEY_KP_ENTER || p.key == GLFW_KEY_SPACE) {
            app.board_input.activation = {ImGui::GetCurrentContext(), ImGui::GetFrameCount()};
            return;
        }
    }
}

// Undo and Redo take the properties being typed as steps of their own first. `field_keys`:
// a field (or an auxiliary window's) keeps the presses the typing rule gives it.
void apply_edits_before_undo(App& app,
                             const std::vector<KeyPress>& presses,
                             bool focused,
                             bool field_keys) {
    const input::keymap::Keymap& km = app.shell.keymap;
    for (const KeyPress& p : presses) {
        if (field_keys && kept_by_field(p))
            continue;
        const auto a = input::bound_action(km, p);
        if (a && (*a == Action::Undo || *a == Action::Redo)) {
            document::apply_property_edits(app);
            document::close_editor(app);
            // The field being edited must not take the same press back as its own undo.
            if (focused)
                swallow_undo_keys(km);
            return;
        }
    }
}

// The presses a click's frame held back for the window's next frame (its context's own).
ui_state::Id held_typing_id() {
    return ui_state::id("typing of a click's frame");
}

// Whether a button went down in the current frame.
bool button_went_down() {
    const ImGuiIO& io = ImGui::GetIO();
    return std::any_of(std::begin(io.MouseClicked), std::end(io.MouseClicked),
                       [](bool clicked) { return clicked; });
}

// The Label tool's next label from the letters typed in the frame, which no shortcut, text
// field or window has taken; none in a click's frame, whose letters may be a text field's that
// the click gave the keyboard.
std::optional<std::string> typed_label_text(const App& app) {
    if (!std::holds_alternative<board::tool::Label>(app.board_input.tool) || button_went_down())
        return std::nullopt;
    return labels::typed_label(
        typed_text(), app.shell.settings.display.label_sequence == settings::LabelSequence::Lower);
}

// The presses' commands, run as coming from a key pressed in that window (the main window's
// for none).
void run_key_commands(App& app,
                      const std::vector<Action>& actions,
                      std::optional<std::uint64_t> popout) {
    ClipboardState& state = app.clipboard;
    state.keys_running = true;
    state.keys_popout = popout;
    input::run_commands(app, actions);
    state.keys_running = false;
    state.keys_popout.reset();
}

}  // namespace

void hold_typing_of_click_frame(FrameIo& io) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    if (ctx == nullptr)
        return;
    std::vector<KeyPress>& presses = io.key_presses;
    std::vector<ClipboardEvent>& events = io.clipboard.events;
    if (auto held = ui_state::read<std::vector<KeyPress>>(ctx, held_typing_id())) {
        ui_state::clear<std::vector<KeyPress>>(ctx, held_typing_id());
        for (ClipboardEvent& e : events)
            e.presses_before += held->size();
        presses.insert(presses.begin(), held->begin(), held->end());
    }
    if (presses.empty() || ImGui::GetIO().WantTextInput || !button_went_down())
        return;
    std::vector<KeyPress> held;
    std::vector<KeyPress> rest;
    // Each event keeps its place among the presses that stay.
    std::vector<std::size_t> rest_before(presses.size() + 1, 0);
    for (std::size_t i = 0; i < presses.size(); ++i) {
        rest_before[i] = rest.size();
        (kept_by_field(presses[i]) ? held : rest).push_back(presses[i]);
    }
    rest_before[presses.size()] = rest.size();
    if (held.empty())
        return;
    for (ClipboardEvent& e : events)
        e.presses_before = rest_before[std::min(e.presses_before, presses.size())];
    presses = std::move(rest);
    ui_state::store(ctx, held_typing_id(), std::move(held));
    io.repaint = true;
}

void handle_frame_events(App& app, FrameIo& io, std::optional<std::uint64_t> popout) {
    ClipboardState& state = app.clipboard;
    const bool has_context = ImGui::GetCurrentContext() != nullptr;
    const bool modal = has_context && ImGui::GetTopMostPopupModal() != nullptr;
    const bool blocked =
        modal || (has_context && ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId));
    const bool focused = has_context && ImGui::GetIO().WantTextInput;
    // The keyboard belongs to an auxiliary window: the one that holds it, or the one under
    // the pointer, keeps the presses the typing rule gives to a focused field. Those are the
    // main window's: a pop-out window of its own has its own keyboard.
    const bool aux_keyboard =
        has_context && (modal || (!popout && (windows::frame::keyboard_window_drawn().has_value() ||
                                              windows::frame::window_under_pointer().has_value())));
    // A text field had the keyboard when the last frame ended: its Escape is its own.
    const bool held = has_context && ui_state::keyboard_held(ImGui::GetCurrentContext());
    // A control shows the focus mark (Tab took the keyboard to it): the arrows, Space, Enter
    // and Escape are its own, as in any desktop program; Escape takes the focus off it.
    const bool control_keys =
        has_context && keyboard_nav::controls_have_keys(*ImGui::GetCurrentContext());
    const bool region_mode = move_tool(app) && has_selection(app);
    const bool clip_ready = move_tool(app) && state.stones.has_value();
    const input::keymap::Keymap& km = app.shell.keymap;

    // Escape: one step back per press while nothing else (a popup, a field, an auxiliary
    // window) answers it; only when nothing is left does it reach the key map.
    const bool escape_reserved = blocked || focused || held || control_keys ||
                                 !windows::frame::windows_drawn().empty() ||
                                 escape_backed_out(app, io.key_presses, popout);
    if (!blocked)
        apply_edits_before_undo(app, io.key_presses, focused, focused || aux_keyboard);

    std::vector<Action> actions;
    std::vector<RegionCommand> region_commands;
    std::optional<ClipboardEvent> pasted;
    // While the file browser holds the keyboard its own keys are its; the rest (quitting,
    // saving, the function keys …) go through the key map as ever.
    const bool browser_open = app.browser != nullptr;
    const bool browser_keys = browser_open && app.browser->browser.keys_active;
    const bool browser_grid =
        browser_keys && app.browser->browser.prefs.view == settings::ViewMode::Thumbnails;
    // Set when a press of this frame is a shortcut: the text it typed is not a label.
    bool key_handled = false;
    if (has_context && !blocked && !focused && !aux_keyboard && !control_keys && !browser_keys)
        note_board_activation(app, io.key_presses);
    const auto take_press = [&](const KeyPress& p) {
        if (browser_keys && kept_by_browser(p, browser_grid))
            return;
        if ((focused || aux_keyboard) && kept_by_field(p))
            return;
        if (control_keys && kept_by_control(p))
            return;
        if (escape_reserved && p.key == GLFW_KEY_ESCAPE)
            return;
        if (region_mode && !blocked) {
            if (auto rc = region_key(p)) {
                region_commands.push_back(*rc);
                key_handled = true;
                return;
            }
        }
        const auto a = input::bound_action(km, p);
        key_handled = key_handled || a.has_value();
        if (!a || blocked)
            return;
        actions.push_back(*a);
    };
    const auto take_event = [&](const ClipboardEvent& e) {
        switch (e.kind) {
            case EventKind::Copy:
            case EventKind::Cut: {
                if (focused || blocked || browser_open)
                    break;
                const bool cut = e.kind == EventKind::Cut;
                if (region_mode && command_only(e.modifiers)) {
                    region_commands.push_back(cut ? RegionCommand::Cut : RegionCommand::Copy);
                    break;
                }
                const Modifiers& m = e.modifiers;
                if (auto a = input::bound_action(km, cut ? GLFW_KEY_X : GLFW_KEY_C,
                                                 m.ctrl || m.super, m.alt, m.shift)) {
                    actions.push_back(*a);
                }
                break;
            }
            case EventKind::Paste:
                if (modal || focused || browser_open)
                    break;
                if (clip_ready && command_only(e.modifiers)) {
                    region_commands.push_back(RegionCommand::Paste);
                    break;
                }
                pasted = e;
                break;
        }
    };
    // Presses and clipboard events in the order they were made: an event goes before the
    // presses that came after it.
    std::size_t next_event = 0;
    const auto& events = io.clipboard.events;
    for (std::size_t i = 0; i < io.key_presses.size(); ++i) {
        for (; next_event < events.size() && events[next_event].presses_before <= i; ++next_event)
            take_event(events[next_event]);
        take_press(io.key_presses[i]);
    }
    for (; next_event < events.size(); ++next_event)
        take_event(events[next_event]);
    std::optional<std::string> label;
    if (has_context && !aux_keyboard && !blocked && !focused && !key_handled && !browser_keys)
        label = typed_label_text(app);

    if (!actions.empty() || !region_commands.empty())
        aim_at_window(app, popout);
    run_key_commands(app, actions, popout);

    const std::optional<game::Point> target = pointer_point();
    for (const RegionCommand c : region_commands)
        apply_region_command(app, c, target);

    if (pasted && pasted->read_later)
        read_and_route(app, PasteIntent::None, pasted->modifiers);
    else if (pasted)
        route_paste(app, pasted->text, PasteIntent::None, pasted->modifiers);
    // The clipboard's answer to a paste of an earlier frame (the main window's frame only).
    if (!popout)
        take_read_paste(app);

    if (label)
        app.board_input.label_text = std::move(*label);
}

}  // namespace moriv::app::clipboard
