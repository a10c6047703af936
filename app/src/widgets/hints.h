#pragma once
// The application's hover hints: a title in strong text, a body, and, for a command, a faint
// last line naming its shortcut. A hint also shows over a disabled control, so that it can
// explain why the control does nothing.
//
// Thread contract: UI thread only, inside the toolkit's frame (`shortcut_text` is pure).
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "input/actions.h"
#include "input/keymap.h"

namespace moriv::app::panels::widgets {

inline constexpr float HINT_WIDTH = 280.0F;

// Attaches the hint to the last item: shown while the pointer rests on it, enabled or not.
void hover_hint(const std::string& title,
                const std::string& body,
                const std::optional<std::string>& shortcut = std::nullopt);

// The shortcut of the first binding in the key map's order that runs the command; none when
// no binding does.
std::optional<std::string> shortcut_text(std::span<const input::keymap::KeyBinding> bindings,
                                         input::actions::Action action,
                                         bool apple);

// The hint of a command button: the command's label and description, and its shortcut.
void shortcut_hint(std::span<const input::keymap::KeyBinding> bindings,
                   input::actions::Action action);

// shortcut_hint, and the command queued for this frame when the button was clicked.
void command_hint(std::span<const input::keymap::KeyBinding> bindings,
                  input::actions::Action action,
                  bool clicked,
                  std::vector<input::actions::Action>& queued);

}  // namespace moriv::app::panels::widgets
