// The written pages of the Settings, Files, Layout and Panels chapters: each page's blocks in their
// kinds, order and sizes, none empty, and every message they ask for in the English catalogue.
#include "help/pages/pages.h"

#include <regex>

#include <gtest/gtest.h>

#include "moriv/docking/tree.h"
#include "moriv/engine/engine_log.h"
#include "moriv/engine/process.h"

#include "areas.h"
#include "engine_stats.h"
#include "help/book.h"
#include "help/page_checks.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "logs.h"
#include "panels/candidates/rows.h"
#include "panels/graph/view.h"
#include "panels/tool_shelf/shelf.h"
#include "widgets/dialog_fields.h"
#include "windows/engine_setup/engine_tab.h"

namespace moriv::app::help {
namespace {

using input::actions::Action;
using page_checks::kinds_of;
using page_checks::list_sizes;
using page_checks::texts_of;

// The message ids a text shows in their missing form, "[" + id + "]".
std::vector<std::string> missing_ids(const std::vector<std::string>& texts) {
    static const std::regex bracketed(R"(\[([a-z][a-z0-9-]*(\.[a-z0-9-]+)?)\])");
    std::vector<std::string> out;
    for (const std::string& t : texts) {
        for (auto it = std::sregex_iterator(t.begin(), t.end(), bracketed);
             it != std::sregex_iterator(); ++it)
            out.push_back((*it)[1]);
    }
    return out;
}

bool any_empty(const HelpDoc& doc) {
    for (const std::string& t : texts_of(doc)) {
        if (t.empty())
            return true;
    }
    for (const std::size_t n : list_sizes(doc)) {
        if (n == 0)
            return true;
    }
    return false;
}

TEST(HelpPages, EachWrittenPageHasItsBlocksInOrderNoneEmptyAndNoMissingMessage) {
    struct Case {
        HelpPage page;
        std::string kinds;
        std::vector<std::size_t> lists;
    };

    const Case cases[] = {
        {HelpPage::Opening, "FHTHBHPTIHCS", {9, 5, 3, 5, 5}},
        {HelpPage::PanelMoves, "PPPHBHPTIHPFS", {5, 3, 3}},
        {HelpPage::PanelSummary, "FHTPPPHPS", {4, 4}},
        {HelpPage::PanelBoard, "FHPTHFTIHPCHPTCIHPFCS", {5, 7, 5, 14, 3, 2, 5}},
        {HelpPage::PanelChart, "FHTHTHFTHPTPHPFS", {10, 3, 5, 12, 5}},
        {HelpPage::PanelGraph, "FHPTHTPTHTHPTWHNIS", {4, 5, 5, 5, 9, 2, 4}},
        {HelpPage::FileBrowser, "FPHPTTHTHPIS", {8, 4, 10, 3}},
        {HelpPage::Servers, "FHNHTHPTHPTHPWS", {5, 4, 4, 2, 3}},
        {HelpPage::Saving, "PFHTHTPHPPHPPTHPIHCS", {3, 6, 3, 3, 4}},
        {HelpPage::Clipboard, "PFHTHTHBIHCS", {2, 3, 2, 5, 4}},
        {HelpPage::OtherFormats, "HTPHPFBPHPIS", {3, 3, 4}},
        {HelpPage::SettingsAnalysis, "HPPUPWHPFTIHPTHTFHTHPTHTS", {1, 3, 4, 10, 7, 4, 1, 5}},
        {HelpPage::Areas, "FHNPPHPTHTIHPPHCPPS", {2, 4, 18, 8, 5}},
        {HelpPage::SplitMove, "HFNPHPFTPHFPHFPHPCIWS", {3, 6, 3, 4}},
        {HelpPage::Resize, "FNHPFBHFPPCS", {2, 5, 6, 4}},
        {HelpPage::MaximizeFocus, "FHNPHPWCIHPS", {2, 2, 4}},
        {HelpPage::Popouts, "FNPHBHPWCS", {2, 4, 1, 3}},
        {HelpPage::SavedLayouts, "FHNPHTUHPPHTHPPWCS", {2, 6, 1, 2, 7, 3}},
        {HelpPage::Themes, "FPHTHFTPHFNPWS", {5, 3, 3, 4}},
        {HelpPage::PanelCandidates, "FHPTPHTPHPTHPS", {7, 3, 2, 4}},
        {HelpPage::PanelComment, "FHTHBHPPHPFIS", {4, 4, 5}},
        {HelpPage::PanelTree, "FHTHBFPCHPTWHPFS", {8, 4, 7, 7, 5}},
        {HelpPage::PanelTools, "FPHTHTHTHTHTHPTHPHPFS", {5, 1, 4, 8, 3, 5, 5}},
        {HelpPage::PanelProperties, "PFHTHTHPHNHPWHPS", {4, 6, 3, 4}},
        {HelpPage::PanelGameInfo, "PUFHPTHNPPIS", {1, 5, 3, 4}},
        {HelpPage::PanelEngineStats, "FPPHTHTHTHTHTIS", {4, 2, 2, 3, 3, 5}},
        {HelpPage::PanelMoveControls, "FHTPCHPCTPHPFS", {1, 7, 2, 2, 5}},
        {HelpPage::PanelPlayers, "THPFS", {4, 2}},
    };
    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const std::string being_written = i18n::tr("help-page-being-written");
    for (const bool mac : {false, true}) {
        const PageContext ctx{&km, mac};
        for (const Case& c : cases) {
            SCOPED_TRACE(page_title(c.page));
            const HelpDoc doc = build_page(c.page, ctx);
            EXPECT_NE(doc.lead, being_written);
            EXPECT_EQ(kinds_of(doc), c.kinds);
            EXPECT_EQ(list_sizes(doc), c.lists);
            EXPECT_FALSE(any_empty(doc));
            EXPECT_EQ(missing_ids(texts_of(doc)), std::vector<std::string>{});
        }
    }
    // The rule the last check rests on: a message no catalogue holds reads as its id in
    // brackets, also inside a label span, and the check finds it there.
    const HelpDoc lacking{i18n::tr("help-files-no-such-lead"),
                          {block::Paragraph{pages::label_span(i18n::tr("files-no-such-label"))}}};
    EXPECT_EQ(missing_ids(texts_of(lacking)),
              (std::vector<std::string>{"help-files-no-such-lead", "files-no-such-label"}));
}

// The Darodavuz page's move-colour rows: five of them, named by their distance from the
// position on the board and swatched with the map's own level colours; no row past the fifth.
TEST(HelpPages, DarodavuzMoveColourRowsFollowTheMapsLevels) {
    EXPECT_FALSE(pages::panels::graph_ply_text(0));
    EXPECT_FALSE(pages::panels::graph_ply_text(6));
    const char* const names[] = {"First move", "Second move", "Third move", "Fourth move",
                                 "Fifth move"};
    for (unsigned n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const auto row = pages::panels::graph_ply_text(n);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->term, names[n - 1]);
        EXPECT_EQ(row->description,
                  i18n::tr(n == 1 ? "help-panels-graph-ply-first" : "help-panels-graph-ply-later"));
        const ui::Rgba c = *::moriv::app::panels::graph::level_colour(n);
        EXPECT_EQ(row->swatch, (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) |
                                   (std::uint32_t{c.b} << 8) | c.a);
        EXPECT_EQ(row->icon, 255);
    }
    EXPECT_EQ(pages::panels::graph_ply_text(1)->swatch, 0xE030A9FFu);

    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const HelpDoc doc = build_page(HelpPage::PanelGraph, PageContext{&km, false});
    // The arrangements in the order of the Panel submenu, each row named as its panel is.
    const auto& arrangements = std::get<block::Terms>(doc.blocks.at(3)).entries;
    ASSERT_EQ(arrangements.size(), 4u);
    const areas::Editor graphs[] = {areas::Editor::GraphForce, areas::Editor::GraphLayered,
                                    areas::Editor::GraphRadial, areas::Editor::GraphBoard};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(arrangements[i].term, areas::name(graphs[i]));
    // Adding a panel names the Force arrangement, as a label.
    const auto& steps = std::get<block::Steps>(doc.blocks.at(15)).items;
    EXPECT_NE(steps.at(1).find(pages::label_span("Darodavuz Nodes")), std::string::npos);
}

// Every limit the pages state, against the constant the program keeps to: the page's text holds
// the figure, and the constant is that figure.
TEST(HelpPages, TheLimitsThePagesStateAreTheProgramsOwn) {
    constexpr std::uint64_t GIB = std::uint64_t{1} << 30;
    namespace stats = ::moriv::app::engine_stats;
    const double period_ms = static_cast<double>(stats::SAMPLE_PERIOD.count());

    struct Case {
        const char* limit;
        HelpPage page;
        std::string stated;  // as the page writes it
        double constant;     // the program's own
        double figure;       // the figure the text states
    };

    const Case cases[] = {
        {"engine log lines", HelpPage::EngineLogs, "last 5,000 lines",
         static_cast<double>(moriv::engine::EngineLog::MAX_LINES), 5000},
        {"application log lines", HelpPage::Logs, "last 2,000 lines",
         static_cast<double>(logs::RING_CAPACITY), 2000},
        {"engine restarts", HelpPage::Troubleshooting, "up to 3 times",
         static_cast<double>(moriv::engine::RESTART_BUDGET), 3},
        {"restart window", HelpPage::Troubleshooting, "in 5 minutes",
         static_cast<double>(moriv::engine::RESTART_WINDOW.count()) / 60, 5},
        {"cache memory's largest default", HelpPage::EngineWindow, "at most 16 GB",
         static_cast<double>(windows::engine_setup::memory_bounds(GIB << 10).fallback) / GIB, 16},
        {"cache memory's least", HelpPage::EngineWindow, "from 1 GB",
         static_cast<double>(windows::engine_setup::memory_bounds(GIB << 10).minimum) / GIB, 1},
        {"engine stats samples", HelpPage::PanelEngineStats, "4 times a second", 1000.0 / period_ms,
         4},
        {"engine stats trend", HelpPage::PanelEngineStats, "last 30 seconds",
         static_cast<double>(stats::HISTORY_SIZE) * period_ms / 1000.0, 30},
        {"abbreviated visits", HelpPage::PanelCandidates, "from 10,000 visits on",
         static_cast<double>(::moriv::app::panels::move_info::VISITS_SHORT_FROM), 10000},
        {"tool shelf row", HelpPage::PanelTools, "7 at most",
         static_cast<double>(tool_shelf::MAX_COLUMNS), 7},
        {"added area", HelpPage::Resize, "area, 25 % of the window",
         static_cast<double>(::moriv::docking::tree::EDGE_AREA_SHARE) * 100.0, 25},
        {"layout file", HelpPage::SavedLayouts, "no larger than 1 MB",
         static_cast<double>(::moriv::docking::MAX_LAYOUT_FILE_BYTES) / (1 << 20), 1},
        {"komi lowest", HelpPage::PanelGameInfo, "from -150 to",
         windows::dialog_fields::KOMI_LOWEST, -150},
        {"komi highest", HelpPage::PanelGameInfo, "to 150 (KM)",
         windows::dialog_fields::KOMI_HIGHEST, 150},
    };
    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(c.constant, c.figure);
        std::string text;
        for (const std::string& t : texts_of(build_page(c.page, PageContext{&km, false})))
            text += t + '\n';
        EXPECT_NE(text.find(c.stated), std::string::npos) << text;
    }
}

// The layout and panel pages' keys: a bound command shows its first chord in the reader's form,
// an unbound one its menu path; the command modifier follows the platform alone; the tree's
// two swatches are the tree's own colours; a field key the Game Info editor does not know
// reads as the rules'.
TEST(HelpPages, TheLayoutAndPanelPagesFollowTheKeysThePlatformAndThePanelsOwnColours) {
    namespace km = input::keymap;
    km::Keymap bound;
    bound.bindings = {{*km::parse_shortcut("Cmd+Z"), Action::Undo},
                      {*km::parse_shortcut("F11"), Action::ToggleFullscreen},
                      {*km::parse_shortcut("Cmd+Shift+M"), Action::MaximizeArea}};
    const km::Keymap none;
    const auto text = [](HelpPage page, const km::Keymap& keys, bool mac) {
        std::string out;
        for (const std::string& t : texts_of(build_page(page, PageContext{&keys, mac})))
            out += t + '\n';
        return out;
    };

    struct Case {
        HelpPage page;
        const km::Keymap* keys;
        bool mac;
        std::string shown;
    };

    const Case cases[] = {
        {HelpPage::PanelTree, &bound, false, pages::chord_span("Ctrl+Z")},
        {HelpPage::PanelTree, &bound, true, pages::chord_span("Cmd+Z")},
        {HelpPage::PanelTree, &none, false, pages::menu_path(Action::Undo)},
        {HelpPage::MaximizeFocus, &bound, false, pages::chord_span("F11")},
        {HelpPage::MaximizeFocus, &none, false, pages::menu_path(Action::ToggleFullscreen)},
        {HelpPage::Areas, &bound, false, pages::chord_span("Ctrl+Shift+M")},
        {HelpPage::Areas, &none, false, pages::menu_path(Action::MaximizeArea)},
        {HelpPage::SplitMove, &none, false, "With " + pages::chord_span("Ctrl") + " held"},
        {HelpPage::SplitMove, &none, true, "With " + pages::chord_span("Cmd") + " held"},
        {HelpPage::Popouts, &bound, true, pages::chord_span("Cmd")},
        {HelpPage::PanelComment, &none, true, pages::chord_span("Cmd")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(page_title(c.page) + (c.mac ? " on a Mac" : ""));
        EXPECT_NE(text(c.page, *c.keys, c.mac).find(c.shown), std::string::npos) << c.shown;
    }
    // The Split page's keys are the platform's alone: another keymap builds the same page.
    EXPECT_EQ(build_page(HelpPage::SplitMove, PageContext{&bound, false}),
              build_page(HelpPage::SplitMove, PageContext{&none, false}));

    std::vector<std::uint32_t> swatches;
    for (const HelpBlock& b : build_page(HelpPage::PanelTree, PageContext{&none, false}).blocks) {
        if (const auto* t = std::get_if<block::Terms>(&b)) {
            for (const HelpTerm& e : t->entries) {
                if (e.swatch)
                    swatches.push_back(*e.swatch);
            }
        }
    }
    EXPECT_EQ(swatches, (std::vector<std::uint32_t>{0x78C8FFFFu, 0xF0C83CFFu}));

    EXPECT_EQ(pages::panels::game_info_field_label("game-name"), "Game name");
    EXPECT_EQ(pages::panels::game_info_field_label("rules"), "Rules");
    EXPECT_EQ(pages::panels::game_info_field_label("no-such-field"), "Rules");
}

}  // namespace
}  // namespace moriv::app::help
