#pragma once
// What running a command asks of the application as a whole: the request kinds, each with
// its payload where it has one. A command that needs more than one board area's record and
// view answers one of these instead of acting; the application runs it afterwards.
//
// Thread contract: values; any thread. They live only between running a command and running
// its request, on the UI thread.
#include <cstdint>

namespace moriv::app::input {

enum class RequestKind : std::uint8_t {
    NewGame,
    Open,
    OpenFromServer,
    OpenFromUrl,
    Save,
    SaveAs,
    SaveWithoutAnalysis,
    CopySgf,
    Deeper,
    Equalize,
    Sweep,
    Alternatives,
    RegionTool,
    ExcludeRegionTool,
    StopAll,
    NextFinding,
    PrevFinding,
    VerifyFindings,
    ToggleAutoplay,
    ToggleGuessMode,
    AnalysisMode,
    PlayAs,  // arg: 0 black, 1 white
    ShowSettings,
    EngineSetup,
    GameInfo,
    Reanalyze,
    RecomputeAnalysis,
    Help,
    Shortcuts,
    Translate,
    Logs,
    Credits,
    CheckForUpdates,
    About,
    ReportBug,
    MakeSuggestion,
    SaveLayout,
    ImportLayout,
    ExportLayout,
    Zoom,  // arg: +1 a step up, -1 a step down, 0 back to 100%
    Search,
    SearchNext,
    SearchPrev,
    Quit,
    CloseWindow,
    FullScreen,
    StandardLayout,  // arg: 0 simple, 1 advanced, 2 developer
    SelectTool,      // arg: the tool command's value (tool_play ... tool_score)
    TreeUp,
    TreeDown,
    CutBranch,
    CopyBranch,
    PasteBranch,
    AutoMarkDead,
    AreaOperation,  // arg: the layout operation 0 to 12
    LayoutUndo,
    LayoutRedo,
};

inline constexpr std::size_t REQUEST_KIND_COUNT = 57;
static_assert(static_cast<std::size_t>(RequestKind::LayoutRedo) + 1 == REQUEST_KIND_COUNT,
              "REQUEST_KIND_COUNT counts every kind");

struct AppRequest {
    RequestKind kind = RequestKind::NewGame;
    std::int32_t arg = 0;  // the payload of the kinds that carry one; 0 otherwise
    bool operator==(const AppRequest&) const = default;
};

}  // namespace moriv::app::input
