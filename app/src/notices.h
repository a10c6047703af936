#pragma once
// The pending corner notices: short sentences about a problem or a result that does not stop
// the program. Every constructor logs one event; all but `info` append a notice.
//
// Thread contract: UI thread only (owned by App).
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "input/actions.h"
#include "settings/settings.h"

namespace moriv::app {

enum class NoticeLevel : std::uint8_t { Info = 0, Warning = 1, Error = 2 };

struct NoticeCommand {
    std::string label;
    input::actions::Action action = input::actions::Action::Save;
    bool operator==(const NoticeCommand&) const = default;
};

struct NoAction {
    bool operator==(const NoAction&) const = default;
};

// The Settings window tabs that have a Restore defaults button.
enum class SettingsTab : std::uint8_t { Analysis, Theme, Display };

namespace undo {
// The whole settings as they were before a tab was restored to its defaults.
struct Settings {
    settings::Settings snapshot;
    SettingsTab tab = SettingsTab::Display;
    bool operator==(const Settings&) const = default;
};

// A deleted saved layout and the place it held in the list.
struct SavedLayout {
    settings::SavedLayout layout;
    std::size_t index = 0;
    bool operator==(const SavedLayout&) const = default;
};
}  // namespace undo

// What an Undo button puts back; equal by value, field by field.
using UndoState = std::variant<undo::Settings, undo::SavedLayout>;

struct NoticeUndo {
    std::string label;
    UndoState state;
    bool operator==(const NoticeUndo&) const = default;
};

using NoticeAction = std::variant<NoAction, NoticeCommand, NoticeUndo>;

// The fields a tab's Restore defaults button resets, and so the ones its Undo puts back, copied
// from `from` into `to`, each whole; nothing else changes.
void copy_tab_fields(const settings::Settings& from, settings::Settings& to, SettingsTab tab);

// Puts an Undo button's state back into the live settings: the tab's fields from the
// snapshot (other tabs keep their changes), or the layout at its old index (at the end when
// fewer layouts remain).
void apply_undo(settings::Settings& live, const UndoState& state);

struct Notice {
    std::uint64_t id = 0;
    NoticeLevel level = NoticeLevel::Info;
    std::string text;
    NoticeAction action;
    std::optional<double> shown;  // interface time at which the toasts stamped it
};

class Notices {
public:
    void info(std::string text);
    void note(std::string text);
    void warn(std::string text);
    void error(std::string text);
    void warn_with_action(std::string text, std::string label, input::actions::Action action);
    void error_with_action(std::string text, std::string label, input::actions::Action action);
    void warn_with_undo(std::string text, std::string label, UndoState state);

    // Appends with a fresh id, first removing an equal notice (same level, text and action).
    void push(NoticeLevel level, std::string text, NoticeAction action);
    void remove(std::size_t index);
    void drop_command(input::actions::Action action);
    bool dismiss_last_error();

    const std::vector<Notice>& items() const { return items_; }

    std::vector<Notice>& items() { return items_; }

private:
    std::vector<Notice> items_;
    std::uint64_t next_id_ = 0;
};

}  // namespace moriv::app
