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

// A button that takes back what the notice reports: pressing it marks the token undone, and
// the notice's owner takes it (`take_undo`).
struct NoticeUndo {
    std::string label;
    std::uint64_t token = 0;
    bool operator==(const NoticeUndo&) const = default;
};

using NoticeAction = std::variant<NoAction, NoticeCommand, NoticeUndo>;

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
    // A warning with an Undo button; answers the token its owner asks about.
    std::uint64_t warn_with_undo(std::string text, std::string label);
    // The Undo button of the token's notice was pressed.
    void press_undo(std::uint64_t token);
    // True once after the token's Undo was pressed.
    bool take_undo(std::uint64_t token);
    // Whether a notice still offers the token's Undo.
    bool offers_undo(std::uint64_t token) const;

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
    std::vector<std::uint64_t> undone_;
    std::uint64_t next_token_ = 1;
};

}  // namespace moriv::app
