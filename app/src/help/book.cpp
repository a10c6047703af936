#include "help/book.h"

#include "help/pages/pages.h"
#include "i18n/i18n.h"

namespace moriv::app::help {
namespace {

constexpr std::array<HelpChapter, PAGE_COUNT> CHAPTER_OF{
    HelpChapter::Start,    HelpChapter::Start,    HelpChapter::Start,    HelpChapter::Start,
    HelpChapter::Layout,   HelpChapter::Layout,   HelpChapter::Layout,   HelpChapter::Layout,
    HelpChapter::Layout,   HelpChapter::Layout,   HelpChapter::Layout,   HelpChapter::Board,
    HelpChapter::Board,    HelpChapter::Board,    HelpChapter::Board,    HelpChapter::Board,
    HelpChapter::Board,    HelpChapter::Board,    HelpChapter::Board,    HelpChapter::Board,
    HelpChapter::Navigate, HelpChapter::Navigate, HelpChapter::Navigate, HelpChapter::Navigate,
    HelpChapter::Navigate, HelpChapter::Analysis, HelpChapter::Analysis, HelpChapter::Analysis,
    HelpChapter::Analysis, HelpChapter::Analysis, HelpChapter::Analysis, HelpChapter::Analysis,
    HelpChapter::Analysis, HelpChapter::Review,   HelpChapter::Review,   HelpChapter::Review,
    HelpChapter::Review,   HelpChapter::Panels,   HelpChapter::Panels,   HelpChapter::Panels,
    HelpChapter::Panels,   HelpChapter::Panels,   HelpChapter::Panels,   HelpChapter::Panels,
    HelpChapter::Panels,   HelpChapter::Panels,   HelpChapter::Panels,   HelpChapter::Panels,
    HelpChapter::Panels,   HelpChapter::Panels,   HelpChapter::Panels,   HelpChapter::Editing,
    HelpChapter::Editing,  HelpChapter::Editing,  HelpChapter::Editing,  HelpChapter::Editing,
    HelpChapter::Editing,  HelpChapter::Editing,  HelpChapter::Editing,  HelpChapter::Editing,
    HelpChapter::Editing,  HelpChapter::Files,    HelpChapter::Files,    HelpChapter::Files,
    HelpChapter::Files,    HelpChapter::Files,    HelpChapter::Files,    HelpChapter::Settings,
    HelpChapter::Settings, HelpChapter::Settings, HelpChapter::Settings, HelpChapter::Engine,
    HelpChapter::Engine,   HelpChapter::Engine,   HelpChapter::Engine,   HelpChapter::Engine,
    HelpChapter::Engine,   HelpChapter::Support,  HelpChapter::Support,  HelpChapter::Support,
    HelpChapter::Support,  HelpChapter::Support};

constexpr std::array<std::string_view, PAGE_COUNT> TITLE_IDS{"help-title-welcome",
                                                             "help-title-quick-tour",
                                                             "help-title-engine-setup",
                                                             "help-title-using-help",
                                                             "help-title-areas",
                                                             "help-title-split-move",
                                                             "help-title-resize",
                                                             "help-title-maximize-focus",
                                                             "help-title-popouts",
                                                             "help-title-saved-layouts",
                                                             "help-title-themes",
                                                             "help-title-board-reading",
                                                             "help-title-candidates",
                                                             "help-title-line-preview",
                                                             "help-title-ownership",
                                                             "help-title-policy",
                                                             "help-title-eval-dots",
                                                             "help-title-variation-letters",
                                                             "help-title-board-menu",
                                                             "help-title-board-themes",
                                                             "help-title-stepping",
                                                             "help-title-variations",
                                                             "help-title-findings-walk",
                                                             "help-title-autoplay",
                                                             "help-title-find",
                                                             "help-title-how-analysis-works",
                                                             "help-title-analysis-modes",
                                                             "help-title-analyze-game",
                                                             "help-title-verify-findings",
                                                             "help-title-reanalyze",
                                                             "help-title-regions",
                                                             "help-title-guess-mode",
                                                             "help-title-engine-status",
                                                             "help-title-numbers",
                                                             "help-title-mistake-classes",
                                                             "help-title-findings",
                                                             "help-title-accuracy",
                                                             "help-title-panel-board",
                                                             "help-title-panel-moves",
                                                             "help-title-panel-candidates",
                                                             "help-title-panel-comment",
                                                             "help-title-panel-tree",
                                                             "help-title-panel-chart",
                                                             "help-title-panel-graph",
                                                             "help-title-panel-tools",
                                                             "help-title-panel-summary",
                                                             "help-title-panel-properties",
                                                             "help-title-panel-game-info",
                                                             "help-title-panel-engine-stats",
                                                             "help-title-panel-move-controls",
                                                             "help-title-panel-players",
                                                             "help-title-playing",
                                                             "help-title-setup-stones",
                                                             "help-title-marks",
                                                             "help-title-drawings",
                                                             "help-title-move-tool",
                                                             "help-title-scoring",
                                                             "help-title-tree-edits",
                                                             "help-title-comments",
                                                             "help-title-game-info",
                                                             "help-title-undo-redo",
                                                             "help-title-opening",
                                                             "help-title-file-browser",
                                                             "help-title-servers",
                                                             "help-title-saving",
                                                             "help-title-clipboard",
                                                             "help-title-other-formats",
                                                             "help-title-settings-analysis",
                                                             "help-title-settings-theme",
                                                             "help-title-settings-display",
                                                             "help-title-settings-keys",
                                                             "help-title-engine-window",
                                                             "help-title-models",
                                                             "help-title-katago-options",
                                                             "help-title-engine-logs",
                                                             "help-title-troubleshooting",
                                                             "help-title-updates",
                                                             "help-title-shortcuts",
                                                             "help-title-screen-readers",
                                                             "help-title-feedback",
                                                             "help-title-translate",
                                                             "help-title-logs"};

constexpr std::array<std::string_view, CHAPTER_COUNT> CHAPTER_IDS{
    "help-chapter-start",    "help-chapter-board",  "help-chapter-navigate",
    "help-chapter-analysis", "help-chapter-review", "help-chapter-panels",
    "help-chapter-editing",  "help-chapter-layout", "help-chapter-files",
    "help-chapter-settings", "help-chapter-engine", "help-chapter-support"};

constexpr std::array<HelpPage, PAGE_COUNT> make_all() {
    std::array<HelpPage, PAGE_COUNT> out{};
    for (std::size_t i = 0; i < PAGE_COUNT; ++i)
        out[i] = static_cast<HelpPage>(i);
    return out;
}

constexpr std::array<HelpPage, PAGE_COUNT> ALL = make_all();

// The chapters in book order with the first page and the count of each run of pages.
struct Run {
    HelpChapter chapter;
    std::size_t first;
    std::size_t count;
};

constexpr std::array<Run, CHAPTER_COUNT> RUNS{{
    {HelpChapter::Start, 0, 4},
    {HelpChapter::Layout, 4, 7},
    {HelpChapter::Board, 11, 9},
    {HelpChapter::Navigate, 20, 5},
    {HelpChapter::Analysis, 25, 8},
    {HelpChapter::Review, 33, 4},
    {HelpChapter::Panels, 37, 14},
    {HelpChapter::Editing, 51, 10},
    {HelpChapter::Files, 61, 6},
    {HelpChapter::Settings, 67, 4},
    {HelpChapter::Engine, 71, 6},
    {HelpChapter::Support, 77, 5},
}};

const std::array<ContentsEntry, CHAPTER_COUNT>& contents_table() {
    static const std::array<ContentsEntry, CHAPTER_COUNT> table = [] {
        std::array<ContentsEntry, CHAPTER_COUNT> out{};
        for (std::size_t i = 0; i < CHAPTER_COUNT; ++i) {
            out[i] = ContentsEntry{RUNS[i].chapter, std::span<const HelpPage>(ALL).subspan(
                                                        RUNS[i].first, RUNS[i].count)};
        }
        return out;
    }();
    return table;
}

}  // namespace

HelpChapter chapter(HelpPage page) {
    return CHAPTER_OF[static_cast<std::size_t>(page)];
}

std::span<const ContentsEntry> contents() {
    return contents_table();
}

std::span<const HelpPage> all_pages() {
    return ALL;
}

std::optional<HelpPage> previous_page(HelpPage page) {
    const auto i = static_cast<std::size_t>(page);
    if (i == 0)
        return std::nullopt;
    return static_cast<HelpPage>(i - 1);
}

std::optional<HelpPage> next_page(HelpPage page) {
    const auto i = static_cast<std::size_t>(page);
    if (i + 1 >= PAGE_COUNT)
        return std::nullopt;
    return static_cast<HelpPage>(i + 1);
}

std::string_view page_title_id(HelpPage page) {
    return TITLE_IDS[static_cast<std::size_t>(page)];
}

std::string_view chapter_title_id(HelpChapter c) {
    return CHAPTER_IDS[static_cast<std::size_t>(c)];
}

std::string page_title(HelpPage page) {
    return i18n::tr(page_title_id(page));
}

std::string chapter_title(HelpChapter c) {
    return i18n::tr(chapter_title_id(c));
}

HelpPage panel_page(areas::Editor editor) {
    using areas::Editor;
    switch (editor) {
        case Editor::Board:
            return HelpPage::PanelBoard;
        case Editor::Moves:
            return HelpPage::PanelMoves;
        case Editor::Candidates:
            return HelpPage::PanelCandidates;
        case Editor::Comment:
            return HelpPage::PanelComment;
        case Editor::Tree:
            return HelpPage::PanelTree;
        case Editor::Chart:
            return HelpPage::PanelChart;
        case Editor::GraphForce:
        case Editor::GraphLayered:
        case Editor::GraphRadial:
        case Editor::GraphBoard:
            return HelpPage::PanelGraph;
        case Editor::Tools:
            return HelpPage::PanelTools;
        case Editor::Summary:
            return HelpPage::PanelSummary;
        case Editor::Properties:
            return HelpPage::PanelProperties;
        case Editor::GameInfo:
            return HelpPage::PanelGameInfo;
        case Editor::EngineStats:
            return HelpPage::PanelEngineStats;
        case Editor::MoveControls:
            return HelpPage::PanelMoveControls;
        case Editor::Players:
            return HelpPage::PanelPlayers;
        case Editor::Coach:
        case Editor::Blank:
            return HelpPage::Areas;
    }
    return HelpPage::Areas;
}

HelpDoc build_page(HelpPage page, const PageContext& ctx) {
    switch (page) {
        case HelpPage::Welcome:
            return pages::start::welcome(ctx);
        case HelpPage::QuickTour:
            return pages::start::tour(ctx);
        case HelpPage::EngineSetup:
            return pages::start::engine(ctx);
        case HelpPage::UsingHelp:
            return pages::start::help(ctx);
        case HelpPage::Areas:
            return pages::layout::areas(ctx);
        case HelpPage::SplitMove:
            return pages::layout::split(ctx);
        case HelpPage::Resize:
            return pages::layout::resize(ctx);
        case HelpPage::MaximizeFocus:
            return pages::layout::maximize(ctx);
        case HelpPage::Popouts:
            return pages::layout::popouts(ctx);
        case HelpPage::SavedLayouts:
            return pages::layout::saved(ctx);
        case HelpPage::Themes:
            return pages::layout::themes(ctx);
        case HelpPage::BoardReading:
            return pages::board::reading(ctx);
        case HelpPage::Candidates:
            return pages::board::candidates(ctx);
        case HelpPage::LinePreview:
            return pages::board::line(ctx);
        case HelpPage::Ownership:
            return pages::board::ownership(ctx);
        case HelpPage::Policy:
            return pages::board::policy(ctx);
        case HelpPage::EvalDots:
            return pages::board::dots(ctx);
        case HelpPage::VariationLetters:
            return pages::board::letters(ctx);
        case HelpPage::BoardMenu:
            return pages::board::menu(ctx);
        case HelpPage::BoardThemes:
            return pages::board::themes(ctx);
        case HelpPage::Stepping:
            return pages::navigate::stepping(ctx);
        case HelpPage::Variations:
            return pages::navigate::variations(ctx);
        case HelpPage::FindingsWalk:
            return pages::navigate::walk(ctx);
        case HelpPage::Autoplay:
            return pages::navigate::autoplay(ctx);
        case HelpPage::Find:
            return pages::navigate::find(ctx);
        case HelpPage::HowAnalysisWorks:
            return pages::analysis::how(ctx);
        case HelpPage::AnalysisModes:
            return pages::analysis::modes(ctx);
        case HelpPage::AnalyzeGame:
            return pages::analysis::game(ctx);
        case HelpPage::VerifyFindings:
            return pages::analysis::verify(ctx);
        case HelpPage::Reanalyze:
            return pages::analysis::reanalyze(ctx);
        case HelpPage::Regions:
            return pages::analysis::regions(ctx);
        case HelpPage::GuessMode:
            return pages::analysis::guess(ctx);
        case HelpPage::EngineStatus:
            return pages::analysis::status(ctx);
        case HelpPage::Numbers:
            return pages::review::numbers(ctx);
        case HelpPage::MistakeClasses:
            return pages::review::classes(ctx);
        case HelpPage::Findings:
            return pages::review::findings(ctx);
        case HelpPage::Accuracy:
            return pages::review::accuracy(ctx);
        case HelpPage::PanelBoard:
            return pages::panels::board(ctx);
        case HelpPage::PanelMoves:
            return pages::panels::moves(ctx);
        case HelpPage::PanelCandidates:
            return pages::panels::candidates(ctx);
        case HelpPage::PanelComment:
            return pages::panels::comment(ctx);
        case HelpPage::PanelTree:
            return pages::panels::tree(ctx);
        case HelpPage::PanelChart:
            return pages::panels::chart(ctx);
        case HelpPage::PanelGraph:
            return pages::panels::graph(ctx);
        case HelpPage::PanelTools:
            return pages::panels::tools(ctx);
        case HelpPage::PanelSummary:
            return pages::panels::summary(ctx);
        case HelpPage::PanelProperties:
            return pages::panels::properties(ctx);
        case HelpPage::PanelGameInfo:
            return pages::panels::game_info(ctx);
        case HelpPage::PanelEngineStats:
            return pages::panels::engine_stats(ctx);
        case HelpPage::PanelMoveControls:
            return pages::panels::move_controls(ctx);
        case HelpPage::PanelPlayers:
            return pages::panels::players(ctx);
        case HelpPage::Playing:
            return pages::editing::playing(ctx);
        case HelpPage::SetupStones:
            return pages::editing::setup(ctx);
        case HelpPage::Marks:
            return pages::editing::marks(ctx);
        case HelpPage::Drawings:
            return pages::editing::drawings(ctx);
        case HelpPage::MoveTool:
            return pages::editing::move(ctx);
        case HelpPage::Scoring:
            return pages::editing::scoring(ctx);
        case HelpPage::TreeEdits:
            return pages::editing::tree(ctx);
        case HelpPage::Comments:
            return pages::editing::comments(ctx);
        case HelpPage::GameInfo:
            return pages::editing::info(ctx);
        case HelpPage::UndoRedo:
            return pages::editing::undo(ctx);
        case HelpPage::Opening:
            return pages::files::opening(ctx);
        case HelpPage::FileBrowser:
            return pages::files::browser(ctx);
        case HelpPage::Servers:
            return pages::files::servers(ctx);
        case HelpPage::Saving:
            return pages::files::saving(ctx);
        case HelpPage::Clipboard:
            return pages::files::clipboard(ctx);
        case HelpPage::OtherFormats:
            return pages::files::formats(ctx);
        case HelpPage::SettingsAnalysis:
            return pages::settings::analysis(ctx);
        case HelpPage::SettingsTheme:
            return pages::settings::theme(ctx);
        case HelpPage::SettingsDisplay:
            return pages::settings::display(ctx);
        case HelpPage::SettingsKeys:
            return pages::settings::keys(ctx);
        case HelpPage::EngineWindow:
            return pages::engine::window(ctx);
        case HelpPage::Models:
            return pages::engine::models(ctx);
        case HelpPage::KatagoOptions:
            return pages::engine::options(ctx);
        case HelpPage::EngineLogs:
            return pages::engine::logs(ctx);
        case HelpPage::Troubleshooting:
            return pages::engine::trouble(ctx);
        case HelpPage::Updates:
            return pages::engine::updates(ctx);
        case HelpPage::Shortcuts:
            return pages::support::keys(ctx);
        case HelpPage::ScreenReaders:
            return pages::support::access(ctx);
        case HelpPage::Feedback:
            return pages::support::feedback(ctx);
        case HelpPage::Translate:
            return pages::support::translate(ctx);
        case HelpPage::Logs:
            return pages::support::logs(ctx);
    }
    return {};
}

}  // namespace moriv::app::help
