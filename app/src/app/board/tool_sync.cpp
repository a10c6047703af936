/*
 * Converts between the commands' Action values and the board's Tool variant, and reconciles the
 * two copies once per call of follow. action_of is the single hand-written mapping; tool_of
 * inverts it by searching a list of tools, so the two directions cannot disagree about a listed
 * tool. follow compares the commands' pair of tools with the values it stored at its last call,
 * decides from that which side is copied, and stores the result for the next comparison.
 */
#include "app/board/tool_sync.h"

#include "moriv/base/overloaded.h"

#include "app/app.h"

namespace moriv::app::board_tools {

using input::actions::Action;

Action action_of(const board::Tool& tool) {
    namespace t = board::tool;
    // The visitor needs one overload for each alternative of board::Tool, so a new tool type fails
    // to compile here until it is given a command.
    return std::visit(overloaded{
                          [](const t::Play&) { return Action::ToolPlay; },
                          [](const t::SetupBlack&) { return Action::ToolSetupBlack; },
                          [](const t::SetupWhite&) { return Action::ToolSetupWhite; },
                          [](const t::Erase&) { return Action::ToolErase; },
                          [](const t::Mark& m) {
                              // A Mark tool of kind Label shares ToolLabel with the Label tool, so
                              // that command converts back to the Label tool and not to a Mark.
                              switch (m.mark.kind) {
                                  case game::MarkKind::Triangle:
                                      return Action::ToolTriangle;
                                  case game::MarkKind::Square:
                                      return Action::ToolSquare;
                                  case game::MarkKind::Circle:
                                      return Action::ToolCircle;
                                  case game::MarkKind::Cross:
                                      return Action::ToolCross;
                                  case game::MarkKind::Label:
                                      return Action::ToolLabel;
                              }
                              // Reached only by a kind outside the cases above; it keeps the
                              // lambda returning a value on every path.
                              return Action::ToolTriangle;
                          },
                          [](const t::Label&) { return Action::ToolLabel; },
                          [](const t::Move&) { return Action::ToolMove; },
                          [](const t::Draw& d) {
                              switch (d.kind) {
                                  case board::DrawingKind::Pen:
                                      return Action::ToolPen;
                                  case board::DrawingKind::Line:
                                      return Action::ToolLine;
                                  case board::DrawingKind::Arrow:
                                      return Action::ToolArrow;
                                  case board::DrawingKind::Rect:
                                      return Action::ToolRect;
                                  case board::DrawingKind::Shade:
                                      return Action::ToolShade;
                                  case board::DrawingKind::Text:
                                      return Action::ToolText;
                              }
                              return Action::ToolPen;
                          },
                          [](const t::Score&) { return Action::ToolScore; },
                          [](const t::Region&) { return Action::Region; },
                          [](const t::ExcludeRegion&) { return Action::ExcludeRegion; },
                      },
                      tool);
}

std::optional<board::Tool> tool_of(Action action) {
    namespace t = board::tool;
    using board::DrawingKind;
    const auto mark = [](game::MarkKind kind) {
        return board::Tool{t::Mark{game::command::MarkValue{kind, {}}}};
    };
    // A tool missing from this list can still be named by action_of, but its command would find no
    // tool here.
    const board::Tool every[] = {
        t::Play{},
        t::Move{},
        t::SetupBlack{},
        t::SetupWhite{},
        t::Erase{},
        mark(game::MarkKind::Triangle),
        mark(game::MarkKind::Square),
        mark(game::MarkKind::Circle),
        mark(game::MarkKind::Cross),
        t::Label{},
        t::Draw{DrawingKind::Pen},
        t::Draw{DrawingKind::Line},
        t::Draw{DrawingKind::Arrow},
        t::Draw{DrawingKind::Rect},
        t::Draw{DrawingKind::Shade},
        t::Draw{DrawingKind::Text},
        t::Score{},
        t::Region{},
        t::ExcludeRegion{},
    };
    for (const board::Tool& tool : every) {
        // For ToolArrow the search passes the earlier entries and stops at Draw with the Arrow
        // kind. An action that is no tool command matches nothing and gives nullopt.
        if (action_of(tool) == action)
            return tool;
    }
    return std::nullopt;
}

void follow(App& app) {
    CommandState& cs = app.commands;
    board::BoardInput& input = app.board_input;
    // Before the first call both sides start from the Play tool.
    const bool commands_moved = input.synced_command_tool.value_or(Action::ToolPlay) != cs.tool ||
                                input.synced_command_before != cs.tool_before_count;
    // The commands are tested first, so they win if both sides moved. Example: stored ToolPlay and
    // commands at ToolErase copies Erase to the board; stored and commands both ToolPlay while the
    // board holds Erase sets the commands to ToolErase.
    if (commands_moved) {
        // A command chose the tool: the board takes it.
        if (auto t = tool_of(cs.tool))
            input.tool = *t;
        // The tool to give back is converted separately; when its action has no board tool, the
        // board's present value stays.
        if (auto t = tool_of(cs.tool_before_count))
            input.tool_after_count = *t;
    } else {
        // The board's side (the tool shelf) chose it, or nothing moved: the commands follow.
        cs.tool = action_of(input.tool);
        cs.tool_before_count = action_of(input.tool_after_count);
    }
    // Stored after either branch, so a change made by this call is not taken for a new command at
    // the next one.
    input.synced_command_tool = cs.tool;
    input.synced_command_before = cs.tool_before_count;
}

}  // namespace moriv::app::board_tools
