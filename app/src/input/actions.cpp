#include "input/actions.h"

#include <algorithm>
#include <iterator>

#include "i18n/i18n.h"

namespace moriv::app::input::actions {
namespace {

constexpr std::string_view IDS[] = {
    "step_forward",
    "step_back",
    "step_forward_10",
    "step_back_10",
    "go_start",
    "go_end",
    "next_sibling",
    "prev_sibling",
    "tree_up",
    "tree_down",
    "prev_fork",
    "next_fork",
    "next_comment",
    "prev_comment",
    "toggle_autoplay",
    "toggle_guess_mode",
    "mode_analysis",
    "play_as_white",
    "play_as_black",
    "return_to_main_line",
    "next_mistake",
    "prev_mistake",
    "verify_findings",
    "toggle_candidates",
    "toggle_ownership",
    "toggle_policy",
    "toggle_eval_dots",
    "toggle_death_marks",
    "toggle_move_numbers",
    "toggle_coordinates",
    "deeper",
    "equalize",
    "sweep",
    "alternatives",
    "region",
    "exclude_region",
    "clear_regions",
    "stop_all",
    "undo",
    "redo",
    "clear_marks",
    "clear_drawings",
    "new_game",
    "open",
    "open_from_server",
    "open_from_url",
    "save",
    "save_as",
    "save_without_analysis",
    "copy_sgf",
    "paste_sgf",
    "show_engine_setup",
    "show_settings",
    "show_game_info",
    "show_reanalyze",
    "recompute_analysis",
    "show_help",
    "show_shortcuts",
    "show_translate",
    "show_logs",
    "show_credits",
    "check_for_updates",
    "show_about",
    "report_bug",
    "make_suggestion",
    "search",
    "search_next",
    "search_prev",
    "quit",
    "close_window",
    "pass",
    "toggle_variation_letters",
    "delete_node",
    "prune_siblings",
    "promote_to_main",
    "cut_subtree",
    "copy_subtree",
    "paste_subtree",
    "clear_dead",
    "auto_mark_dead",
    "set_result",
    "tool_play",
    "tool_move",
    "tool_setup_black",
    "tool_setup_white",
    "tool_erase",
    "tool_triangle",
    "tool_square",
    "tool_circle",
    "tool_cross",
    "tool_label",
    "tool_pen",
    "tool_line",
    "tool_arrow",
    "tool_rect",
    "tool_shade",
    "tool_text",
    "tool_score",
    "maximize_area",
    "focus_mode",
    "move_split_area",
    "split_area_horizontal",
    "split_area_vertical",
    "close_area",
    "duplicate_area",
    "toggle_fixed_size",
    "reset_layout",
    "layout_simple",
    "layout_advanced",
    "layout_developer",
    "toggle_fullscreen",
    "save_layout",
    "import_layout",
    "export_layout",
    "add_left_column",
    "add_right_column",
    "add_bottom_row",
    "add_top_row",
    "rotate_view",
    "flip_view",
    "reset_view",
    "zoom_in",
    "zoom_out",
    "actual_size",
};

constexpr std::uint8_t ICONS[] = {
    33,  32,  62,  61,  59,  60,  102, 103, 100, 101, 105, 104, 106, 107, 26,  255, 255, 255,
    255, 83,  34,  35,  109, 255, 255, 255, 255, 255, 255, 255, 28,  29,  31,  30,  23,  24,
    25,  27,  84,  85,  22,  21,  67,  68,  70,  71,  72,  73,  74,  75,  76,  119, 91,  92,
    110, 111, 112, 113, 0,   114, 117, 118, 92,  115, 116, 88,  89,  90,  93,  51,  86,  255,
    78,  81,  82,  77,  75,  76,  66,  42,  87,  255, 255, 255, 255, 255, 255, 255, 255, 255,
    255, 255, 255, 255, 255, 255, 255, 255, 47,  48,  46,  44,  45,  50,  49,  255, 53,  53,
    53,  53,  52,  72,  98,  99,  94,  95,  97,  96,  57,  54,  84,  79,  80,  127};

// The tables beside the enumeration hold one entry per command, so a command added without its
// identifier or icon does not compile.
static_assert(std::size(IDS) == ACTION_COUNT, "one identifier per command");
static_assert(std::size(ICONS) == ACTION_COUNT, "one icon per command");

constexpr std::array<Action, ACTION_COUNT> make_all() {
    std::array<Action, ACTION_COUNT> out{};
    for (std::size_t i = 0; i < ACTION_COUNT; ++i)
        out[i] = static_cast<Action>(i);
    return out;
}

constexpr std::array<Action, ACTION_COUNT> ALL = make_all();

}  // namespace

const std::array<Action, ACTION_COUNT>& all() {
    return ALL;
}

std::string_view id(Action a) {
    const auto index = static_cast<std::size_t>(a);
    return index < ACTION_COUNT ? IDS[index] : std::string_view();
}

std::optional<Action> from_id(std::string_view text) {
    for (Action a : ALL) {
        if (id(a) == text)
            return a;
    }
    return std::nullopt;
}

std::string label_id(Action a) {
    if (a == Action::ToggleFullscreen)
        return "menu-full-screen";
    // A value past the catalogue is named for its number, as an identifier would be.
    const bool added = static_cast<std::size_t>(a) >= ACTION_COUNT;
    std::string out =
        "menu-" + (added ? "added_" + std::to_string(static_cast<int>(a)) : std::string(id(a)));
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

std::pair<std::string, std::string> texts(Action a) {
    const std::string message = label_id(a);
    return {i18n::tr(message), i18n::tr(message + ".description")};
}

std::string label(Action a) {
    return i18n::tr(label_id(a));
}

std::uint8_t icon(Action a) {
    const auto index = static_cast<std::size_t>(a);
    return index < ACTION_COUNT ? ICONS[index] : 255;
}

std::vector<CommandGroup> command_groups() {
    using A = Action;
    constexpr std::optional<Action> SEP;

    struct Rows {
        std::string_view title;
        std::vector<std::optional<Action>> items;
    };

    const Rows groups[] = {
        {"menu-title-file",
         {A::NewGame, A::Open, A::OpenFromServer, A::OpenFromUrl, A::Save, A::SaveAs,
          A::SaveWithoutAnalysis, A::CopySgf, A::PasteSgf, A::CloseWindow, A::Quit}},
        {"menu-title-edit",
         {A::Undo, A::Redo, A::CutSubtree, A::CopySubtree, A::PasteSubtree, A::DeleteNode,
          A::PruneSiblings, A::PromoteToMain, A::ClearMarks, A::ClearDrawings, A::Search,
          A::SearchNext, A::SearchPrev, A::ShowSettings}},
        {"menu-title-view",
         {A::ZoomIn, A::ZoomOut, A::ActualSize, A::FocusMode, A::ToggleFullscreen}},
        {"menu-title-layout",
         {A::AddLeftColumn, A::AddRightColumn, A::AddBottomRow, A::AddTopRow, A::ResetLayout,
          A::SaveLayout, A::LayoutSimple, A::LayoutAdvanced, A::LayoutDeveloper, A::ImportLayout,
          A::ExportLayout}},
        {"menu-title-game",
         {A::Pass, A::AutoMarkDead, A::ClearDead, A::SetResult, A::ShowGameInfo}},
        {"menu-title-go",
         {A::StepForward, A::StepBack, A::StepForward10, A::StepBack10, A::GoStart, A::GoEnd,
          A::TreeUp, A::TreeDown, A::NextSibling, A::PrevSibling, A::NextFork, A::PrevFork,
          A::NextComment, A::PrevComment, A::ToggleAutoplay, A::ReturnToMainLine, A::NextMistake,
          A::PrevMistake}},
        {"menu-title-analysis",
         {A::Deeper, A::Alternatives, A::Equalize, A::StopAll, A::Sweep, A::VerifyFindings,
          A::Region, A::ExcludeRegion, A::ClearRegions, A::ShowReanalyze, A::RecomputeAnalysis,
          A::ShowEngineSetup}},
        {"menu-title-mode", {A::ModeAnalysis, A::ToggleGuessMode, A::PlayAsWhite, A::PlayAsBlack}},
        {"menu-title-help",
         {A::ShowHelp, A::ShowShortcuts, A::ShowTranslate, A::ShowLogs, A::ShowCredits,
          A::ReportBug, A::MakeSuggestion, A::CheckForUpdates, A::ShowAbout}},
        {"areas-board",
         {A::ToggleCandidates, A::ToggleOwnership, A::TogglePolicy, A::ToggleEvalDots,
          A::ToggleDeathMarks, A::ToggleCoordinates, A::ToggleMoveNumbers,
          A::ToggleVariationLetters}},
        {"board-menu-orientation", {A::RotateView, A::FlipView, SEP, A::ResetView}},
        {"menu-group-area",
         {A::MoveSplitArea, A::SplitAreaHorizontal, A::SplitAreaVertical, SEP, A::MaximizeArea,
          A::DuplicateArea, A::ToggleFixedSize, SEP, A::CloseArea}},
        {"menu-group-tools",
         {A::ToolPlay,
          A::ToolMove,
          SEP,
          A::ToolSetupBlack,
          A::ToolSetupWhite,
          A::ToolErase,
          SEP,
          A::ToolTriangle,
          A::ToolSquare,
          A::ToolCircle,
          A::ToolCross,
          A::ToolLabel,
          SEP,
          A::ToolPen,
          A::ToolLine,
          A::ToolArrow,
          A::ToolRect,
          A::ToolShade,
          A::ToolText,
          SEP,
          A::ToolScore}},
    };
    std::vector<CommandGroup> out;
    for (const Rows& g : groups)
        out.push_back(CommandGroup{i18n::tr(g.title), g.items});
    return out;
}

std::vector<Action> group_actions(const CommandGroup& group) {
    std::vector<Action> out;
    for (const auto& item : group.items) {
        if (item)
            out.push_back(*item);
    }
    return out;
}

}  // namespace moriv::app::input::actions
