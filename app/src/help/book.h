#pragma once
// The help book: its 12 chapters and 82 pages in a fixed table of contents, their titles, and
// the document one page is built into (a lead and a list of blocks) by the page's own builder.
//
// Nothing of the book is stored: every text comes from the message catalogue when a page is
// built, and a page is built afresh whenever it is needed. The help messages exist in English
// only, so the book reads in English under every language through the catalogue's fallback.
//
// Inline markup inside texts: U+E000 and U+E001 enclose a key chord, U+E002 and U+E003 a
// command's or a menu's label. The renderer draws them in their own style and never shows the
// four characters; the search drops them and keeps what they enclose.
//
// Thread contract: the tables are constants, safe anywhere; building a page and the titles
// read the catalogue (any thread, as the catalogue allows), the builders run on the UI thread.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editor.h"
#include "input/actions.h"
#include "input/keymap.h"

namespace moriv::app::help {

// The chapters. The numbering is fixed and is not the book order: Layout, value 7, is the
// book's second chapter.
enum class HelpChapter : std::uint8_t {
    Start,
    Board,
    Navigate,
    Analysis,
    Review,
    Panels,
    Editing,
    Layout,
    Files,
    Settings,
    Engine,
    Support
};

inline constexpr std::size_t CHAPTER_COUNT = 12;

// The pages, numbered in book order: the book reads in increasing value.
enum class HelpPage : std::uint8_t {
    Welcome,
    QuickTour,
    EngineSetup,
    UsingHelp,
    Areas,
    SplitMove,
    Resize,
    MaximizeFocus,
    Popouts,
    SavedLayouts,
    Themes,
    BoardReading,
    Candidates,
    LinePreview,
    Ownership,
    Policy,
    EvalDots,
    VariationLetters,
    BoardMenu,
    BoardThemes,
    Stepping,
    Variations,
    FindingsWalk,
    Autoplay,
    Find,
    HowAnalysisWorks,
    AnalysisModes,
    AnalyzeGame,
    VerifyFindings,
    Reanalyze,
    Regions,
    GuessMode,
    EngineStatus,
    Numbers,
    MistakeClasses,
    Findings,
    Accuracy,
    PanelBoard,
    PanelMoves,
    PanelCandidates,
    PanelComment,
    PanelTree,
    PanelChart,
    PanelGraph,
    PanelTools,
    PanelSummary,
    PanelProperties,
    PanelGameInfo,
    PanelEngineStats,
    PanelMoveControls,
    PanelPlayers,
    Playing,
    SetupStones,
    Marks,
    Drawings,
    MoveTool,
    Scoring,
    TreeEdits,
    Comments,
    GameInfo,
    UndoRedo,
    Opening,
    FileBrowser,
    Servers,
    Saving,
    Clipboard,
    OtherFormats,
    SettingsAnalysis,
    SettingsTheme,
    SettingsDisplay,
    SettingsKeys,
    EngineWindow,
    Models,
    KatagoOptions,
    EngineLogs,
    Troubleshooting,
    Updates,
    Shortcuts,
    ScreenReaders,
    Feedback,
    Translate,
    Logs
};

inline constexpr std::size_t PAGE_COUNT = 82;
static_assert(static_cast<std::size_t>(HelpPage::Logs) + 1 == PAGE_COUNT,
              "PAGE_COUNT counts every page");

// The chapter a page belongs to.
HelpChapter chapter(HelpPage page);

// One entry of the table of contents: a chapter and its pages in order.
struct ContentsEntry {
    HelpChapter chapter;
    std::span<const HelpPage> pages;
};

// The table of contents: the 12 chapters in book order (Start, Layout, Board, …, Support).
std::span<const ContentsEntry> contents();

// All 82 pages in value order, which is also the book order the previous and next links follow.
std::span<const HelpPage> all_pages();

// The page before and after one in the book order; none before the first and after the last.
std::optional<HelpPage> previous_page(HelpPage page);
std::optional<HelpPage> next_page(HelpPage page);

// "help-title-<slug>" and "help-chapter-<name>".
std::string_view page_title_id(HelpPage page);
std::string_view chapter_title_id(HelpChapter c);

// The titles from the catalogue; "[" + id + "]" when no catalogue has the message.
std::string page_title(HelpPage page);
std::string chapter_title(HelpChapter c);

// What this build brings to the engine's setup, as the setup windows read it: builds and a
// model its installer placed beside the program, and a download server to fetch them from.
struct EngineFacts {
    bool bundled = false;
    bool downloads = false;
    bool operator==(const EngineFacts&) const = default;
};

// What a page builder (and the search's text extraction) may consult while building.
struct PageContext {
    const input::keymap::Keymap* keymap = nullptr;  // the key bindings in force; never null
                                                    // while a page is built by the window
    bool apple_keys = false;                        // write chords the Apple way
    EngineFacts engine{};                           // what the engine pages say of the setup
};

// One animated example figure: the figure set of a chapter and its index within it.
struct HelpFigure {
    std::uint8_t family = 0;
    std::uint8_t index = 0;
    bool operator==(const HelpFigure&) const = default;
};

// One entry of a Terms block.
struct HelpTerm {
    std::string term;                     // rich text
    std::string description;              // rich text
    std::optional<std::uint32_t> swatch;  // RGBA, drawn as a dot before the term
    std::uint8_t icon = 255;              // 255: none
    bool operator==(const HelpTerm&) const = default;
};

namespace block {
struct Subheading {
    std::string text;
    bool operator==(const Subheading&) const = default;
};

struct Paragraph {
    std::string text;
    bool operator==(const Paragraph&) const = default;
};

struct Steps {
    std::vector<std::string> items;
    bool operator==(const Steps&) const = default;
};

struct Bullets {
    std::vector<std::string> items;
    bool operator==(const Bullets&) const = default;
};

struct Terms {
    std::vector<HelpTerm> entries;
    bool operator==(const Terms&) const = default;
};

struct CommandTable {
    std::vector<input::actions::Action> commands;
    bool operator==(const CommandTable&) const = default;
};

struct Tip {
    std::string text;
    bool operator==(const Tip&) const = default;
};

struct Warning {
    std::string text;
    bool operator==(const Warning&) const = default;
};

struct Figure {
    HelpFigure figure;
    bool operator==(const Figure&) const = default;
};

struct CommandButtons {
    std::vector<input::actions::Action> commands;
    bool operator==(const CommandButtons&) const = default;
};

struct SeeAlso {
    std::vector<HelpPage> pages;
    bool operator==(const SeeAlso&) const = default;
};
}  // namespace block

// One element of a page, in the kinds' fixed order (the variant's index is the kind).
using HelpBlock = std::variant<block::Subheading,
                               block::Paragraph,
                               block::Steps,
                               block::Bullets,
                               block::Terms,
                               block::CommandTable,
                               block::Tip,
                               block::Warning,
                               block::Figure,
                               block::CommandButtons,
                               block::SeeAlso>;

// One built page. Its title is not part of it: that is `page_title`.
struct HelpDoc {
    std::string lead;  // rich text, the introduction under the title
    std::vector<HelpBlock> blocks;
    bool operator==(const HelpDoc&) const = default;
};

// The page about the panel an area shows ("Help on This Panel"); the page on areas for the
// kinds without a page of their own.
HelpPage panel_page(areas::Editor editor);

// The page's document, from its own builder. Never fails: a missing message shows as its id
// between square brackets.
HelpDoc build_page(HelpPage page, const PageContext& ctx);

}  // namespace moriv::app::help
