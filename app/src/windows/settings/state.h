#pragma once
// What the Settings and Keyboard Shortcuts windows keep between frames beside their open
// flags (which the commands' window flags hold): the Shortcuts tab's search text and the key
// recording in progress.
//
// Thread contract: UI thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "input/actions.h"
#include "input/key_rows.h"
#include "input/keymap.h"

namespace moriv::app::windows::settings_window {

// The tabs in the order of the strip (the value is what the window flags store).
enum class SettingsTab : std::uint8_t { General, Analysis, Theme, Display, Shortcuts };

inline constexpr std::size_t TAB_COUNT = 5;
static_assert(static_cast<std::size_t>(SettingsTab::Shortcuts) + 1 == TAB_COUNT,
              "TAB_COUNT counts every tab");

// A key being recorded for a command: the chord it replaces (none: a further chord is added)
// and the chord captured so far.
struct KeyRecording {
    input::actions::Action action = input::actions::Action::StepForward;
    std::optional<input::keymap::KeyChord> old;
    std::optional<input::keymap::KeyChord> captured;
    bool operator==(const KeyRecording&) const = default;
};

struct KeysTabState {
    std::string query;
    // Absent while no recording is in progress.
    std::optional<KeyRecording> recording;
    // The row whose right-click menu is open.
    std::optional<input::keymap::KeysTableRow> menu_row;
};

struct SettingsWindows {
    KeysTabState keys;
};

}  // namespace moriv::app::windows::settings_window
