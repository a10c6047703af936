#include "input/commands.h"

#include <cstdlib>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "moriv/base/log.h"

#include "app/files.h"

namespace moriv::app::input {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::input";

using actions::Action;

void go_to(App& app, game::NodeKey target) {
    // Going to a node keeps the remembered line node while the target lies on its way;
    // otherwise the target becomes it.
    if (!app.line_node || !app.game.contains_below(*app.line_node, target))
        app.line_node = target;
    app.current = target;
}

void step(App& app, int count) {
    game::NodeKey at = app.current;
    for (int i = 0; i < std::abs(count); ++i) {
        std::optional<game::NodeKey> next;
        if (count > 0) {
            next = app.line_node ? app.game.step_toward(at, *app.line_node) : std::nullopt;
            if (!next)
                next = app.game.first_child(at);
        } else {
            next = app.game.parent(at);
        }
        if (!next)
            break;
        at = *next;
    }
    go_to(app, at);
}

}  // namespace

int native_key(keymap::Key key) {
    const std::string_view name = keymap::key_name(key);
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return GLFW_KEY_A + (name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return GLFW_KEY_0 + (name[0] - '0');
    if (name.size() >= 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
        const int n = std::atoi(std::string(name.substr(1)).c_str());
        if (n >= 1 && n <= 25)
            return GLFW_KEY_F1 + n - 1;
    }

    struct Named {
        std::string_view name;
        int code;
    };

    static constexpr Named NAMED[] = {{"Down", GLFW_KEY_DOWN},
                                      {"Left", GLFW_KEY_LEFT},
                                      {"Right", GLFW_KEY_RIGHT},
                                      {"Up", GLFW_KEY_UP},
                                      {"Escape", GLFW_KEY_ESCAPE},
                                      {"Tab", GLFW_KEY_TAB},
                                      {"Backspace", GLFW_KEY_BACKSPACE},
                                      {"Enter", GLFW_KEY_ENTER},
                                      {"Space", GLFW_KEY_SPACE},
                                      {"Insert", GLFW_KEY_INSERT},
                                      {"Delete", GLFW_KEY_DELETE},
                                      {"Home", GLFW_KEY_HOME},
                                      {"End", GLFW_KEY_END},
                                      {"PageUp", GLFW_KEY_PAGE_UP},
                                      {"PageDown", GLFW_KEY_PAGE_DOWN},
                                      {"Comma", GLFW_KEY_COMMA},
                                      {"Backslash", GLFW_KEY_BACKSLASH},
                                      {"Slash", GLFW_KEY_SLASH},
                                      {"OpenBracket", GLFW_KEY_LEFT_BRACKET},
                                      {"CloseBracket", GLFW_KEY_RIGHT_BRACKET},
                                      {"Backtick", GLFW_KEY_GRAVE_ACCENT},
                                      {"Minus", GLFW_KEY_MINUS},
                                      {"Period", GLFW_KEY_PERIOD},
                                      {"Plus", GLFW_KEY_KP_ADD},
                                      {"Equals", GLFW_KEY_EQUAL},
                                      {"Semicolon", GLFW_KEY_SEMICOLON},
                                      {"Quote", GLFW_KEY_APOSTROPHE}};
    for (const auto& n : NAMED) {
        if (n.name == name)
            return n.code;
    }
    return -1;
}

std::vector<Action> pressed_commands(const keymap::Keymap& km,
                                     const std::vector<KeyPress>& presses) {
    std::vector<Action> out;
    const ImGuiIO& io = ImGui::GetIO();
    if (io.WantTextInput || ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId))
        return out;
    for (const KeyPress& p : presses) {
        const bool ctrl = p.ctrl || p.super;
        for (const auto& b : km.bindings) {
            if (native_key(b.chord.key) != p.key)
                continue;
            if ((b.chord.ctrl || b.chord.command) != ctrl || b.chord.alt != p.alt ||
                b.chord.shift != p.shift) {
                continue;
            }
            out.push_back(b.action);
            break;
        }
    }
    return out;
}

void run(App& app, Action action) {
    switch (action) {
        case Action::StepForward:
            step(app, 1);
            return;
        case Action::StepBack:
            step(app, -1);
            return;
        case Action::StepForward10:
            step(app, 10);
            return;
        case Action::StepBack10:
            step(app, -10);
            return;
        case Action::GoStart:
            app.current = app.game.root();
            return;
        case Action::GoEnd:
            go_to(app, app.game.line_end_via(app.current, app.line_node.value_or(app.current)));
            return;
        case Action::NextSibling:
            if (auto n = app.game.next_sibling(app.current))
                go_to(app, *n);
            return;
        case Action::PrevSibling:
            if (auto n = app.game.previous_sibling(app.current))
                go_to(app, *n);
            return;
        case Action::Save:
            if (app.document.path) {
                files::start_save(app, *app.document.path);
            } else {
                // An untitled or imported game needs Save As, which asks for a file name.
                moriv::log::info(LOG_TARGET,
                                 "save needs a file name; no file dialog in this build");
            }
            return;
        case Action::Quit:
            app.quit_requested = true;
            return;
        case Action::ToggleCoordinates:
            app.coordinates = !app.coordinates;
            return;
        default:
            moriv::log::debug(LOG_TARGET, "the command " + std::string(actions::id(action)) +
                                              " is not available yet");
            return;
    }
}

}  // namespace moriv::app::input
