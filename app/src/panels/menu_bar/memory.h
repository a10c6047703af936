#pragma once
// What the menu bar keeps from one frame to the next: the Alt-tap state, which of its menus is
// open, what the keyboard asked of it for this frame, and the menus' access keys.
//
// Thread contract: UI thread only (a member of App).
#include <array>
#include <cstdint>
#include <optional>

#include "input/keymap.h"
#include "input/menus.h"

namespace moriv::app::panels::menu_bar {

// What an Alt tap needs remembered between frames: Alt was down last frame (held), and nothing
// spoiled the tap since it went down (clean).
struct AltTap {
    bool held = false;
    bool clean = false;
    bool operator==(const AltTap&) const = default;
};

// What the keyboard asks of the bar in the frame it is drawn.
struct MenuRequests {
    std::optional<input::menus::MenuTitle> open;
    bool close = false;
};

struct MenuBarMemory {
    AltTap alt_tap;
    // The bar's menu open at the end of the last frame.
    std::optional<input::menus::MenuTitle> open_menu;
    // A menu asked for by its place on the bar, opened when the bar is next drawn.
    std::optional<input::menus::MenuTitle> asked_open;
    // Set by the keyboard step, used and cleared by the bar in the same frame.
    MenuRequests requests;
    // The menus' access keys as the catalogue of that generation gives them, in the order of
    // MenuTitle: looked up again only when the catalogue changed, not every frame.
    std::optional<std::uint64_t> access_keys_generation;
    std::array<std::optional<input::keymap::Key>, input::menus::MENU_COUNT> access_keys{};
};

}  // namespace moriv::app::panels::menu_bar
