#include "app/input/commands.h"

#include <cstdlib>
#include <iterator>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "app/app.h"
#include "app/board_views.h"
#include "app/engine.h"
#include "app/input/perform.h"
#include "app/requests.h"
#include "areas.h"
#include "input/menus.h"

namespace moriv::app::input {
namespace {

using actions::Action;
using Ctx = availability::CommandContext;
using menus::Menu;

constexpr bool always(const Ctx&) {
    return true;
}

// A record rule: without a record context every navigation and edit command is enabled.
constexpr bool record(const Ctx& c, bool rule) {
    return c.has_parent == 2 || rule;
}

constexpr bool area_focused(const Ctx& c) {
    return c.focus != 2;
}

#define ROW(action, rule, menu)                                            \
    Command {                                                              \
        Action::action, [](const Ctx& c) { return (void)c, (rule); }, menu \
    }
#define ANY(action)                        \
    Command {                              \
        Action::action, always, Menu::None \
    }

// One row per command, in the order of Action.
constexpr Command COMMANDS[] = {
    ROW(StepForward, record(c, c.has_next_move), Menu::Go),
    ROW(StepBack, record(c, c.has_parent == 1), Menu::Go),
    ROW(StepForward10, record(c, c.has_next_move), Menu::Go),
    ROW(StepBack10, record(c, c.has_parent == 1), Menu::Go),
    ROW(GoStart, record(c, c.has_parent == 1), Menu::Go),
    ROW(GoEnd, record(c, c.has_next_move), Menu::Go),
    ROW(NextSibling, record(c, c.has_next_variation), Menu::Go),
    ROW(PrevSibling, record(c, c.has_previous_variation), Menu::Go),
    ROW(TreeUp, record(c, c.has_previous_branch), Menu::None),
    ROW(TreeDown, record(c, c.has_next_branch), Menu::None),
    ROW(PrevFork, record(c, c.has_previous_fork), Menu::None),
    ROW(NextFork, record(c, c.has_next_fork), Menu::None),
    ROW(NextComment, record(c, c.has_next_comment), Menu::None),
    ROW(PrevComment, record(c, c.has_previous_comment), Menu::None),
    // Autoplay can always be stopped, even at the end of the line.
    ROW(ToggleAutoplay, c.autoplay || record(c, c.has_next_move), Menu::None),
    ANY(ToggleGuessMode),
    ROW(ModeAnalysis, c.guessing || c.play_side != 2, Menu::None),
    ANY(PlayAsWhite),
    ANY(PlayAsBlack),
    ROW(ReturnToMainLine, record(c, c.off_main_line), Menu::None),
    ROW(NextMistake, record(c, c.has_next_finding), Menu::None),
    ROW(PrevMistake, record(c, c.has_previous_finding), Menu::None),
    ROW(VerifyFindings, record(c, c.has_findings), Menu::None),
    ANY(ToggleCandidates),
    ANY(ToggleOwnership),
    ANY(TogglePolicy),
    ANY(ToggleEvalDots),
    ANY(ToggleDeathMarks),
    ANY(ToggleMoveNumbers),
    ANY(ToggleCoordinates),
    ANY(Deeper),
    ANY(Equalize),
    ANY(Sweep),
    ANY(Alternatives),
    ANY(Region),
    ANY(ExcludeRegion),
    ROW(ClearRegions, record(c, c.has_regions), Menu::None),
    ANY(StopAll),
    ROW(Undo, c.can_undo, Menu::None),
    ROW(Redo, c.can_redo, Menu::None),
    ROW(ClearMarks, record(c, c.has_marks), Menu::None),
    ROW(ClearDrawings, record(c, c.has_drawings), Menu::None),
    ANY(NewGame),
    ANY(Open),
    ANY(OpenFromServer),
    ANY(OpenFromUrl),
    Command{Action::Save, always, Menu::File},
    ANY(SaveAs),
    ANY(SaveWithoutAnalysis),
    ANY(CopySgf),
    ANY(PasteSgf),
    ANY(ShowEngineSetup),
    ANY(ShowSettings),
    ANY(ShowGameInfo),
    ANY(ShowReanalyze),
    ANY(RecomputeAnalysis),
    ANY(ShowHelp),
    ANY(ShowShortcuts),
    ANY(ShowTranslate),
    ANY(ShowLogs),
    ANY(ShowCredits),
    ANY(CheckForUpdates),
    ANY(ShowAbout),
    ANY(ReportBug),
    ANY(MakeSuggestion),
    ANY(Search),
    ROW(SearchNext, record(c, c.can_search), Menu::None),
    ROW(SearchPrev, record(c, c.can_search), Menu::None),
    Command{Action::Quit, always, Menu::File},
    ANY(CloseWindow),
    ANY(Pass),
    ANY(ToggleVariationLetters),
    ROW(DeleteNode, record(c, c.has_parent == 1), Menu::None),
    ROW(PruneSiblings, record(c, c.has_next_variation || c.has_previous_variation), Menu::None),
    ROW(PromoteToMain, record(c, c.off_main_line), Menu::None),
    ROW(CutSubtree, record(c, c.has_parent == 1), Menu::None),
    ANY(CopySubtree),
    ANY(PasteSubtree),
    ROW(ClearDead, record(c, c.has_territory), Menu::None),
    ROW(AutoMarkDead, record(c, c.can_guess_dead), Menu::None),
    ANY(SetResult),
    ANY(ToolPlay),
    ANY(ToolMove),
    ANY(ToolSetupBlack),
    ANY(ToolSetupWhite),
    ANY(ToolErase),
    ANY(ToolTriangle),
    ANY(ToolSquare),
    ANY(ToolCircle),
    ANY(ToolCross),
    ANY(ToolLabel),
    ANY(ToolPen),
    ANY(ToolLine),
    ANY(ToolArrow),
    ANY(ToolRect),
    ANY(ToolShade),
    ANY(ToolText),
    ANY(ToolScore),
    ROW(MaximizeArea, area_focused(c), Menu::None),
    ROW(FocusMode,
        c.has_board || (area_focused(c) &&
                        c.focused_editor == static_cast<std::uint8_t>(areas::Editor::Board)),
        Menu::None),
    ROW(MoveSplitArea, area_focused(c), Menu::None),
    ROW(SplitAreaHorizontal, area_focused(c), Menu::None),
    ROW(SplitAreaVertical, area_focused(c), Menu::None),
    ROW(CloseArea,
        area_focused(c) && !c.maximized && (c.focus == 1 || c.area_count > 1),
        Menu::None),
    ROW(DuplicateArea, area_focused(c), Menu::None),
    ROW(ToggleFixedSize, area_focused(c) && c.fixed_half != 2 && !c.maximized, Menu::None),
    ANY(ResetLayout),
    ANY(LayoutSimple),
    ANY(LayoutAdvanced),
    ANY(LayoutDeveloper),
    ANY(ToggleFullscreen),
    ANY(SaveLayout),
    ANY(ImportLayout),
    ANY(ExportLayout),
    ANY(AddLeftColumn),
    ANY(AddRightColumn),
    ANY(AddBottomRow),
    ANY(AddTopRow),
    ANY(RotateView),
    ANY(FlipView),
    ANY(ResetView),
    ROW(ZoomIn, record(c, c.can_zoom_in), Menu::None),
    ROW(ZoomOut, record(c, c.can_zoom_out), Menu::None),
    ROW(ActualSize, record(c, c.not_actual_size), Menu::None),
};

#undef ROW
#undef ANY

static_assert(std::size(COMMANDS) == actions::ACTION_COUNT, "one row per command");

constexpr bool rows_in_action_order() {
    for (std::size_t i = 0; i < std::size(COMMANDS); ++i) {
        if (static_cast<std::size_t>(COMMANDS[i].action) != i)
            return false;
    }
    return true;
}

static_assert(rows_in_action_order(), "row i is the row of command i");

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

const Command& command(Action action) {
    return COMMANDS[static_cast<std::size_t>(action)];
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

void run_commands(App& app, const std::vector<Action>& queue) {
    if (queue.empty())
        return;
    const availability::CommandContext gate = availability::command_context(app);
    requests::BoardContext board(app);
    std::vector<AppRequest> pending;
    bool paste = false;
    for (const Action a : queue) {
        if (!availability::passes_engine_rule(gate, a))
            continue;
        // The pasted record replaces the game the context borrows: it comes after the batch.
        if (a == Action::PasteSgf) {
            paste = true;
            continue;
        }
        if (auto r = actions::perform(a, board.ctx))
            pending.push_back(*r);
    }
    board.finish();
    for (const AppRequest& r : pending)
        requests::run_request(app, r);
    if (paste)
        requests::paste_sgf(app);
}

void run(App& app, Action action) {
    run_commands(app, {action});
}

}  // namespace moriv::app::input
