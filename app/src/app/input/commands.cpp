#include "app/input/commands.h"

#include <cstdlib>
#include <iterator>
#include <stdexcept>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "moriv/docking/ops.h"

#include "app/analysis_modes.h"
#include "app/app.h"
#include "app/board_views.h"
#include "app/engine.h"
#include "app/file_browser.h"
#include "app/input/open_file.h"
#include "app/input/perform.h"
#include "app/input/save_dialogs.h"
#include "app/layouts/experience.h"
#include "app/panels/find_bar/find_app.h"
#include "app/quit_guard.h"
#include "app/requests.h"
#include "app/translate_flow.h"
#include "app/windows/game_windows.h"
#include "app/windows/layouts_window.h"
#include "app/windows/open_from_server.h"
#include "areas.h"
#include "help/window.h"
#include "input/menus.h"
#include "windows/open_from_url/window.h"

namespace moriv::app::input {
namespace {

namespace dk = moriv::docking;
using actions::Action;
using Ctx = availability::CommandContext;
using menus::Menu;

// A record rule: without a record context every navigation and edit command is enabled.
constexpr bool record(const Ctx& c, bool rule) {
    return c.has_parent == 2 || rule;
}

constexpr bool area_focused(const Ctx& c) {
    return c.focus != 2;
}

// A flag that opens or closes a window.
void toggle_flag(bool& flag) {
    flag = !flag;
}

// A switch of the board view over what the engine found: the views are made again.
void toggle_analysis_view(ActionContext& ctx, bool& on) {
    on = !on;
    ctx.views_stale = true;
}

board::MoveNumbers next_move_numbers(board::MoveNumbers numbers) {
    switch (numbers) {
        case board::MoveNumbers::Off:
            return board::MoveNumbers::Last;
        case board::MoveNumbers::Last:
            return board::MoveNumbers::All;
        case board::MoveNumbers::All:
            return board::MoveNumbers::Off;
    }
    return board::MoveNumbers::Off;
}

void flip_view(board::ViewOptions& view) {
    view.mirrored = !view.mirrored;
    view.turns = static_cast<std::uint8_t>((4 - view.turns) % 4);
}

void reset_view(board::ViewOptions& view) {
    view.mirrored = false;
    view.turns = 0;
}

// A row whose command acts on the batch's action context `ctx` alone, and a row whose
// command acts on the `app` after the batch; `c` is the availability rule's context.
#define BOARD(action, rule, menu, ...)                                      \
    Command {                                                               \
        Action::action, [](const Ctx& c) { return (void)c, (rule); }, menu, \
            [](ActionContext& ctx) {                                        \
                __VA_ARGS__;                                                \
                return actions::BoardResult::Done;                          \
            },                                                              \
            nullptr                                                         \
    }
#define APP(action, rule, menu, ...)                                                 \
    Command {                                                                        \
        Action::action, [](const Ctx& c) { return (void)c, (rule); }, menu, nullptr, \
            [](App& app) {                                                           \
                __VA_ARGS__;                                                         \
            }                                                                        \
    }

// A tool command selects its tool; an area command runs the docking library's command of
// its name.
#define TOOL(action) APP(action, true, Menu::None, requests::choose_tool(app, Action::action))
#define AREA(action, rule) \
    APP(action, rule, Menu::None, requests::area_operation(app, dk::AreaCommand::action))

// One row per command, in the order of Action.
constexpr Command COMMANDS[] = {
    BOARD(StepForward,
          record(c, c.has_next_move),
          Menu::Go,
          actions::move_to(ctx, actions::forward_step(ctx))),
    BOARD(StepBack,
          record(c, c.has_parent == 1),
          Menu::Go,
          actions::move_to(ctx, ctx.game.parent(ctx.cursor))),
    BOARD(StepForward10, record(c, c.has_next_move), Menu::Go, actions::step_moves(ctx, 10)),
    BOARD(StepBack10, record(c, c.has_parent == 1), Menu::Go, actions::step_moves(ctx, -10)),
    BOARD(GoStart, record(c, c.has_parent == 1), Menu::Go, ctx.cursor = ctx.game.root()),
    BOARD(GoEnd, record(c, c.has_next_move), Menu::Go, actions::go_to_line_end(ctx)),
    BOARD(NextSibling,
          record(c, c.has_next_variation),
          Menu::Go,
          actions::move_to(ctx, ctx.game.next_sibling(ctx.cursor))),
    BOARD(PrevSibling,
          record(c, c.has_previous_variation),
          Menu::Go,
          actions::move_to(ctx, ctx.game.previous_sibling(ctx.cursor))),
    APP(TreeUp, record(c, c.has_previous_branch), Menu::None, requests::tree_step(app, false)),
    APP(TreeDown, record(c, c.has_next_branch), Menu::None, requests::tree_step(app, true)),
    BOARD(PrevFork,
          record(c, c.has_previous_fork),
          Menu::None,
          actions::move_to(ctx, actions::previous_fork(ctx.game, ctx.cursor))),
    BOARD(NextFork,
          record(c, c.has_next_fork),
          Menu::None,
          actions::move_to(ctx, actions::next_fork(ctx))),
    BOARD(NextComment,
          record(c, c.has_next_comment),
          Menu::None,
          actions::move_to(ctx, actions::next_comment(ctx.game, ctx.cursor))),
    BOARD(PrevComment,
          record(c, c.has_previous_comment),
          Menu::None,
          actions::move_to(ctx, actions::previous_comment(ctx.game, ctx.cursor))),
    // Autoplay can always be stopped, even at the end of the line.
    APP(ToggleAutoplay,
        c.autoplay || record(c, c.has_next_move),
        Menu::None,
        requests::toggle_autoplay(app)),
    APP(ToggleGuessMode, true, Menu::None, requests::toggle_guess_mode(app)),
    APP(ModeAnalysis, c.guessing || c.play_side != 2, Menu::None, requests::back_to_analysis(app)),
    APP(PlayAsWhite, true, Menu::None, requests::play_as(app, game::Color::White)),
    APP(PlayAsBlack, true, Menu::None, requests::play_as(app, game::Color::Black)),
    BOARD(ReturnToMainLine,
          record(c, c.off_main_line),
          Menu::None,
          actions::move_to(ctx, actions::main_line_node(ctx.game, ctx.cursor))),
    APP(NextMistake,
        !c.opinion_hidden && record(c, c.has_next_finding),
        Menu::None,
        requests::step_finding(app, true)),
    APP(PrevMistake,
        !c.opinion_hidden && record(c, c.has_previous_finding),
        Menu::None,
        requests::step_finding(app, false)),
    APP(VerifyFindings,
        record(c, c.has_findings),
        Menu::None,
        analysis_modes::verify_findings(app)),
    BOARD(ToggleCandidates, true, Menu::None, toggle_flag(ctx.view.candidates)),
    BOARD(ToggleOwnership, true, Menu::None, toggle_analysis_view(ctx, ctx.view.ownership)),
    BOARD(TogglePolicy, true, Menu::None, toggle_analysis_view(ctx, ctx.view.policy)),
    BOARD(ToggleEvalDots, true, Menu::None, toggle_flag(ctx.view.eval_dots)),
    BOARD(ToggleDeathMarks, true, Menu::None, toggle_analysis_view(ctx, ctx.view.death_marks)),
    BOARD(ToggleMoveNumbers,
          true,
          Menu::None,
          ctx.view.numbers = next_move_numbers(ctx.view.numbers)),
    BOARD(ToggleCoordinates, true, Menu::None, toggle_flag(ctx.view.coordinates)),
    APP(Deeper, true, Menu::None, analysis_modes::select_mode(app, AnalysisMode::Deeper)),
    APP(Equalize, true, Menu::None, analysis_modes::select_mode(app, AnalysisMode::Equalize)),
    APP(Sweep, true, Menu::None, analysis_modes::select_mode(app, AnalysisMode::Sweep)),
    APP(Alternatives,
        true,
        Menu::None,
        analysis_modes::select_mode(app, AnalysisMode::Alternatives)),
    APP(Region, true, Menu::None, requests::start_region_tool(app, Action::Region)),
    APP(ExcludeRegion, true, Menu::None, requests::start_region_tool(app, Action::ExcludeRegion)),
    BOARD(ClearRegions, record(c, c.has_regions), Menu::None, board_edits::clear_regions(ctx)),
    APP(StopAll, true, Menu::None, requests::stop_all_work(app)),
    Command{Action::Undo, [](const Ctx& c) { return c.can_undo; }, Menu::None,
            actions::undo_or_layout, requests::layout_undo},
    Command{Action::Redo, [](const Ctx& c) { return c.can_redo; }, Menu::None,
            actions::redo_or_layout, requests::layout_redo},
    BOARD(ClearMarks, record(c, c.has_marks), Menu::None, board_edits::clear_marks(ctx)),
    BOARD(ClearDrawings, record(c, c.has_drawings), Menu::None, board_edits::clear_drawings(ctx)),
    APP(NewGame, true, Menu::None, windows::game_windows::open_new_game(app)),
    APP(Open, true, Menu::None, open_file(app, file_browser::BrowserKind::Record)),
    APP(OpenFromServer, true, Menu::None, windows::open_from_server_window::open(app)),
    APP(OpenFromUrl,
        true,
        Menu::None,
        windows::open_from_url::open(app.open_from_url, app.commands.windows.open_from_url)),
    APP(Save, true, Menu::File, save(app)),
    APP(SaveAs, true, Menu::None, save_as(app)),
    APP(SaveWithoutAnalysis, true, Menu::None, save_without_analysis(app)),
    APP(CopySgf, true, Menu::None, requests::copy_sgf(app)),
    // The pasted record replaces the game the batch's context borrows: it comes after.
    APP(PasteSgf, true, Menu::None, requests::paste_sgf(app)),
    APP(ShowEngineSetup, true, Menu::None, requests::toggle_engine_setup(app)),
    APP(ShowSettings, true, Menu::None, toggle_flag(app.commands.windows.settings)),
    APP(ShowGameInfo, true, Menu::None, windows::game_windows::open_game_info(app)),
    APP(ShowReanalyze, true, Menu::None, windows::game_windows::open_reanalyze(app)),
    APP(RecomputeAnalysis, true, Menu::None, requests::recompute_analysis(app)),
    APP(ShowHelp, true, Menu::None, help::toggle(app.help, app.commands.windows.help)),
    APP(ShowShortcuts, true, Menu::None, toggle_flag(app.commands.windows.shortcuts)),
    APP(ShowTranslate, true, Menu::None, translate::toggle_window(app)),
    APP(ShowLogs, true, Menu::None, toggle_flag(app.commands.windows.logs)),
    APP(ShowCredits, true, Menu::None, toggle_flag(app.commands.windows.credits)),
    APP(CheckForUpdates, true, Menu::None, requests::check_for_updates(app)),
    // About is the Credits window, which names the version.
    APP(ShowAbout, true, Menu::None, app.commands.windows.credits = true),
    APP(ReportBug, true, Menu::None, toggle_flag(app.commands.windows.report_bug)),
    APP(MakeSuggestion, true, Menu::None, toggle_flag(app.commands.windows.suggestion)),
    APP(Search, true, Menu::None, search::open_bar(app)),
    APP(SearchNext, record(c, c.can_search), Menu::None, search::find_next(app, 1)),
    APP(SearchPrev, record(c, c.can_search), Menu::None, search::find_next(app, -1)),
    APP(Quit, true, Menu::File, quit_guard::request_quit(app.quit)),
    APP(CloseWindow, true, Menu::None, requests::close_window(app)),
    BOARD(Pass,
          true,
          Menu::None,
          actions::play_move(ctx, game::Move{ctx.game.to_play(ctx.cursor), game::Vertex::pass()})),
    BOARD(ToggleVariationLetters, true, Menu::None, toggle_flag(ctx.view.variation_letters)),
    BOARD(DeleteNode,
          record(c, c.has_parent == 1),
          Menu::None,
          actions::tree_edit(ctx, game::command::DeleteNode{ctx.cursor})),
    BOARD(PruneSiblings,
          record(c, c.has_next_variation || c.has_previous_variation),
          Menu::None,
          actions::tree_edit(ctx, game::command::PruneSiblings{ctx.cursor})),
    BOARD(PromoteToMain,
          record(c, c.off_main_line),
          Menu::None,
          actions::tree_edit(ctx, game::command::PromoteToMain{ctx.cursor})),
    APP(CutSubtree, record(c, c.has_parent == 1), Menu::None, requests::copy_and_cut_branch(app)),
    APP(CopySubtree, true, Menu::None, requests::copy_branch(app)),
    APP(PasteSubtree, true, Menu::None, requests::paste_branch(app)),
    BOARD(ClearDead,
          record(c, c.has_territory),
          Menu::None,
          actions::set_dead_stones(ctx, std::nullopt)),
    APP(AutoMarkDead, record(c, c.can_guess_dead), Menu::None, requests::auto_mark_dead(app)),
    BOARD(SetResult, true, Menu::None, actions::set_result(ctx)),
    TOOL(ToolPlay),
    TOOL(ToolMove),
    TOOL(ToolSetupBlack),
    TOOL(ToolSetupWhite),
    TOOL(ToolErase),
    TOOL(ToolTriangle),
    TOOL(ToolSquare),
    TOOL(ToolCircle),
    TOOL(ToolCross),
    TOOL(ToolLabel),
    TOOL(ToolPen),
    TOOL(ToolLine),
    TOOL(ToolArrow),
    TOOL(ToolRect),
    TOOL(ToolShade),
    TOOL(ToolText),
    TOOL(ToolScore),
    AREA(MaximizeArea, area_focused(c)),
    AREA(FocusMode,
         c.has_board || (area_focused(c) &&
                         c.focused_editor == static_cast<std::uint8_t>(areas::Editor::Board))),
    AREA(MoveSplitArea, area_focused(c)),
    AREA(SplitAreaHorizontal, area_focused(c)),
    AREA(SplitAreaVertical, area_focused(c)),
    AREA(CloseArea, area_focused(c) && !c.maximized && (c.focus == 1 || c.area_count > 1)),
    AREA(DuplicateArea, area_focused(c)),
    AREA(ToggleFixedSize, area_focused(c) && c.fixed_half != 2 && !c.maximized),
    AREA(ResetLayout, true),
    APP(LayoutSimple,
        true,
        Menu::None,
        experience::request_switch(app, experience::Experience::Simple)),
    APP(LayoutAdvanced,
        true,
        Menu::None,
        experience::request_switch(app, experience::Experience::Advanced)),
    APP(LayoutDeveloper,
        true,
        Menu::None,
        experience::request_switch(app, experience::Experience::Developer)),
    APP(ToggleFullscreen, true, Menu::None, app.commands.fullscreen_request = true),
    APP(SaveLayout, true, Menu::None, windows::layouts::open(app)),
    APP(ImportLayout, true, Menu::None, windows::layouts::import_command(app)),
    APP(ExportLayout, true, Menu::None, windows::layouts::export_command(app)),
    AREA(AddLeftColumn, true),
    AREA(AddRightColumn, true),
    AREA(AddBottomRow, true),
    AREA(AddTopRow, true),
    BOARD(RotateView,
          true,
          Menu::None,
          ctx.view.turns = static_cast<std::uint8_t>((ctx.view.turns + 1) % 4)),
    BOARD(FlipView, true, Menu::None, flip_view(ctx.view)),
    BOARD(ResetView, true, Menu::None, reset_view(ctx.view)),
    APP(ZoomIn, record(c, c.can_zoom_in), Menu::None, requests::zoom(app, 1)),
    APP(ZoomOut, record(c, c.can_zoom_out), Menu::None, requests::zoom(app, -1)),
    APP(ActualSize, record(c, c.not_actual_size), Menu::None, requests::zoom(app, 0)),
};

#undef BOARD
#undef APP
#undef TOOL
#undef AREA

static_assert(std::size(COMMANDS) == actions::ACTION_COUNT, "one row per command");

constexpr bool rows_in_action_order() {
    for (std::size_t i = 0; i < std::size(COMMANDS); ++i) {
        if (static_cast<std::size_t>(COMMANDS[i].action) != i)
            return false;
    }
    return true;
}

static_assert(rows_in_action_order(), "row i is the row of command i");

// Every command does something: a row names a board handler, an App handler, or both (the
// board one then decides when the App one runs).
constexpr bool every_row_has_a_handler() {
    for (const Command& c : COMMANDS) {
        if (c.on_board == nullptr && c.on_app == nullptr)
            return false;
    }
    return true;
}

static_assert(every_row_has_a_handler(), "every command has a handler");

// A row that names a menu names the one whose tree holds its command (input/menus.h).
constexpr bool menus_match_rows() {
    for (const Command& c : COMMANDS) {
        if (c.menu != menus::Menu::None && menus::menu_of(c.action) != c.menu)
            return false;
    }
    return true;
}

static_assert(menus_match_rows(), "the menus list the commands their rows place in them");

}  // namespace

std::span<const Command> commands() {
    return COMMANDS;
}

namespace {

// The rows of the live AddedCommands, read on the UI thread as the runner is.
std::span<const Command> added_rows;

// What a value no row names answers: nothing runs, and a menu would grey it.
constexpr Command NO_COMMAND{Action::StepForward, [](const Ctx&) { return false; }, Menu::None};

}  // namespace

std::span<const Command> added_commands() {
    return added_rows;
}

AddedCommands::AddedCommands(std::span<const Command> rows) {
    if (!added_rows.empty())
        throw std::invalid_argument("added commands: one set at a time");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Command& row = rows[i];
        if (static_cast<std::size_t>(row.action) < actions::ACTION_COUNT)
            throw std::invalid_argument("added commands: a value of the catalogue");
        if (row.available == nullptr || (row.on_board == nullptr && row.on_app == nullptr))
            throw std::invalid_argument("added commands: a row without a rule or a handler");
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].action == row.action)
                throw std::invalid_argument("added commands: two rows of one value");
        }
    }
    added_rows = rows;
}

AddedCommands::~AddedCommands() {
    added_rows = {};
}

const Command& command(Action action) {
    const auto index = static_cast<std::size_t>(action);
    if (index < std::size(COMMANDS))
        return COMMANDS[index];
    for (const Command& row : added_rows) {
        if (row.action == action)
            return row;
    }
    return NO_COMMAND;
}

bool available(const App& app, Action action) {
    return availability::enabled(availability::full_context(app), action);
}

std::vector<Action> pressed_commands(const keymap::Keymap& km,
                                     const std::vector<KeyPress>& presses) {
    std::vector<Action> out;
    const ImGuiIO& io = ImGui::GetIO();
    if (io.WantTextInput || ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId))
        return out;
    for (const KeyPress& p : presses) {
        if (const auto a = bound_action(km, p))
            out.push_back(*a);
    }
    return out;
}

void run_commands(App& app, const std::vector<Action>& queue) {
    if (queue.empty())
        return;
    const availability::CommandContext gate = availability::command_context(app);
    requests::BoardContext board(app);
    std::vector<AppHandler> after;
    for (const Action a : queue) {
        if (!availability::passes_engine_rule(gate, a))
            continue;
        const Command& row = command(a);
        if (actions::perform(a, board.ctx) == actions::BoardResult::ToApp && row.on_app != nullptr)
            after.push_back(row.on_app);
    }
    board.finish();
    for (const AppHandler handler : after)
        handler(app);
}

void run(App& app, Action action) {
    run_commands(app, {action});
}

}  // namespace moriv::app::input
