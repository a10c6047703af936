#include "input/native_key.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include <GLFW/glfw3.h>

namespace moriv::app::input {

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

std::optional<actions::Action> bound_action(
    const keymap::Keymap& km, int key, bool ctrl, bool alt, bool shift) {
    for (const keymap::KeyBinding& b : km.bindings) {
        if (native_key(b.chord.key) != key)
            continue;
        if ((b.chord.ctrl || b.chord.command) != ctrl || b.chord.alt != alt ||
            b.chord.shift != shift) {
            continue;
        }
        return b.action;
    }
    return std::nullopt;
}

std::optional<actions::Action> bound_action(const keymap::Keymap& km, const KeyPress& press) {
    return bound_action(km, press.key, press.ctrl || press.super, press.alt, press.shift);
}

}  // namespace moriv::app::input
