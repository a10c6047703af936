#pragma once
// The catalogue of commands: every command a user can give from a menu, a key, a button or
// a board menu, with its stored identifier and the message ids of its label and description.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace moriv::app::input::actions {

// The 124 commands, in their fixed value order (a key binding stores the value).
enum class Action : std::uint8_t {
    StepForward,
    StepBack,
    StepForward10,
    StepBack10,
    GoStart,
    GoEnd,
    NextSibling,
    PrevSibling,
    TreeUp,
    TreeDown,
    PrevFork,
    NextFork,
    NextComment,
    PrevComment,
    ToggleAutoplay,
    ToggleGuessMode,
    ModeAnalysis,
    PlayAsWhite,
    PlayAsBlack,
    ReturnToMainLine,
    NextMistake,
    PrevMistake,
    VerifyFindings,
    ToggleCandidates,
    ToggleOwnership,
    TogglePolicy,
    ToggleEvalDots,
    ToggleDeathMarks,
    ToggleMoveNumbers,
    ToggleCoordinates,
    Deeper,
    Equalize,
    Sweep,
    Alternatives,
    Region,
    ExcludeRegion,
    ClearRegions,
    StopAll,
    Undo,
    Redo,
    ClearMarks,
    ClearDrawings,
    NewGame,
    Open,
    OpenFromServer,
    OpenFromUrl,
    Save,
    SaveAs,
    SaveWithoutAnalysis,
    CopySgf,
    PasteSgf,
    ShowEngineSetup,
    ShowSettings,
    ShowGameInfo,
    ShowReanalyze,
    RecomputeAnalysis,
    ShowHelp,
    ShowShortcuts,
    ShowTranslate,
    ShowLogs,
    ShowCredits,
    CheckForUpdates,
    ShowAbout,
    ReportBug,
    MakeSuggestion,
    Search,
    SearchNext,
    SearchPrev,
    Quit,
    CloseWindow,
    Pass,
    ToggleVariationLetters,
    DeleteNode,
    PruneSiblings,
    PromoteToMain,
    CutSubtree,
    CopySubtree,
    PasteSubtree,
    ClearDead,
    AutoMarkDead,
    SetResult,
    ToolPlay,
    ToolMove,
    ToolSetupBlack,
    ToolSetupWhite,
    ToolErase,
    ToolTriangle,
    ToolSquare,
    ToolCircle,
    ToolCross,
    ToolLabel,
    ToolPen,
    ToolLine,
    ToolArrow,
    ToolRect,
    ToolShade,
    ToolText,
    ToolScore,
    MaximizeArea,
    FocusMode,
    MoveSplitArea,
    SplitAreaHorizontal,
    SplitAreaVertical,
    CloseArea,
    DuplicateArea,
    ToggleFixedSize,
    ResetLayout,
    LayoutSimple,
    LayoutAdvanced,
    LayoutDeveloper,
    ToggleFullscreen,
    SaveLayout,
    ImportLayout,
    ExportLayout,
    AddLeftColumn,
    AddRightColumn,
    AddBottomRow,
    AddTopRow,
    RotateView,
    FlipView,
    ResetView,
    ZoomIn,
    ZoomOut,
    ActualSize
};

inline constexpr std::size_t ACTION_COUNT = 124;
static_assert(static_cast<std::size_t>(Action::ActualSize) + 1 == ACTION_COUNT,
              "ACTION_COUNT counts every command; a new command goes before ActualSize or moves "
              "this check");

// Every command in value order.
const std::array<Action, ACTION_COUNT>& all();

// A value past ACTION_COUNT is no command of the catalogue: a test's own (app/input/commands.h
// adds its row). It has no stored identifier, so no key map file keeps it, no icon, and the
// label message "menu-added-N" for its value N.

// The stored identifier ("step_forward"); empty past the catalogue.
std::string_view id(Action a);

// The command whose identifier equals the text exactly; none otherwise.
std::optional<Action> from_id(std::string_view text);

// The label's message id ("menu-step-forward"; "menu-full-screen" for toggle_fullscreen).
std::string label_id(Action a);

// The label and the description, looked up now.
std::pair<std::string, std::string> texts(Action a);

// The label alone (the first of `texts`): a button drawn every frame asks for no description
// it does not show.
std::string label(Action a);

// The icon number, 255 for none.
std::uint8_t icon(Action a);

// A group of commands as the keyboard shortcuts window and the Keys tab list them: its title
// (looked up now) and its items, a separator being none.
struct CommandGroup {
    std::string title;
    std::vector<std::optional<Action>> items;
};

// The thirteen groups in order: the nine menus of the menu bar, then Board, Orientation, Area
// and Tools. Every command is in exactly one of them.
std::vector<CommandGroup> command_groups();

// The commands of the items, in order, separators left out.
std::vector<Action> group_actions(const CommandGroup& group);

}  // namespace moriv::app::input::actions
