// The settings pages' option rows, and every number the Settings and Files pages state, read
// against the defaults and limits the program itself uses: a change of either side fails here.
#include "help/pages/options.h"

#include <span>

#include <gtest/gtest.h>

#include "moriv/game/final_position.h"

#include "events/recovery_state.h"
#include "help/book.h"
#include "i18n/scoped_languages.h"
#include "input/keymap.h"
#include "panels/chart/scale.h"
#include "panels/chart/series.h"
#include "settings/settings.h"
#include "windows/open_from_server/refresh_age.h"

namespace moriv::app::help::pages::settings {
namespace {

TEST(HelpSettingsOptions, NumbersAreWrittenForTheLanguageWithTheWindowsUnits) {
    EXPECT_EQ(unit_ms("250"), "250 ms");
    EXPECT_EQ(unit_percent("75"), "75%");
    EXPECT_EQ(unit_pts("3.0"), "3.0 pts");
    EXPECT_EQ(unit_seconds("5"), "5 s");
    EXPECT_EQ(unit_visits("3,000"), "3,000 visits");
    EXPECT_EQ(with_unit("7", nullptr), "7");
    EXPECT_EQ(number_text(100000, 0), "100,000");
    EXPECT_EQ(number_text(8, 1), "8.0");
    for (const auto& [value, decimals] :
         std::vector<std::pair<double, int>>{{3600, 0}, {0.1, 1}, {0.05, 2}, {0.125, 2}}) {
        EXPECT_EQ(limit_decimals(value), decimals) << value;
    }
    {
        const i18n::testing::ScopedLanguages german({}, {"de"});
        EXPECT_EQ(unit_seconds(number_text(0.2, 1)), "0,2 s");
        EXPECT_EQ(number_text(100000, 0), "100.000");
    }

    EXPECT_EQ(range_line("75%", "0%", "100%"), "Default 75%; from 0% to 100%.");
    EXPECT_EQ(choices_line({"Curved", "Manhattan", "Straight", "Angled"}, "Curved"),
              "Choices: Curved, Manhattan, Straight, Angled. Default: Curved.");
    EXPECT_EQ(option_term("Label", "What it does.", on_off_line(true)),
              (HelpTerm{"Label", "What it does. On by default.", std::nullopt, 255}));
    EXPECT_EQ(on_off_line(false), "Off by default.");
}

// The page's row whose term is the label, or none.
std::optional<HelpTerm> row(const HelpDoc& doc, const std::string& term) {
    for (const HelpBlock& b : doc.blocks) {
        if (const auto* t = std::get_if<block::Terms>(&b)) {
            for (const HelpTerm& e : t->entries) {
                if (e.term == term)
                    return e;
            }
        }
    }
    return std::nullopt;
}

// Every text of a Paragraph or a Terms row's description, joined.
std::string all_text(const HelpDoc& doc) {
    std::string out = doc.lead;
    for (const HelpBlock& b : doc.blocks) {
        if (const auto* p = std::get_if<block::Paragraph>(&b))
            out += "\n" + p->text;
        if (const auto* t = std::get_if<block::Terms>(&b)) {
            for (const HelpTerm& e : t->entries)
                out += "\n" + e.description;
        }
    }
    return out;
}

// An option row: its term, and the closing sentence its text ends with.
struct Row {
    const char* term;
    const char* ending;
};

void expect_endings(const HelpDoc& doc, std::span<const Row> rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.term);
        const auto found = row(doc, r.term);
        ASSERT_TRUE(found);
        EXPECT_TRUE(found->description.ends_with(std::string(" ") + r.ending))
            << found->description;
    }
}

TEST(HelpSettingsOptions, EveryNumberAPageStatesIsTheProgramsOwn) {
    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const PageContext ctx{&km, false};
    const HelpDoc analysis = build_page(HelpPage::SettingsAnalysis, ctx);

    // Each option row ends with its default and its field's range, read from the default
    // settings and the Analysis tab's field limits.
    const Row rows[] = {
        {"Quick pass visits", "Default 25; from 1 to 100,000."},
        {"Full search visits", "Default 500; from 1 to 10,000,000."},
        {"Longest search (s)", "Default 8.0; from 0.1 to 3,600."},
        {"Wide root noise", "Default 0.04; from 0 to 1."},
        {"Analyze a game when it opens", "On by default."},
        {"Guess mode moves on by itself", "Off by default."},
        {"Candidates shown", "Default 0; from 0 to 361."},
        {"Few visits below", "Default 10; from 0 to 100,000."},
        {"Visits per engine move", "Default 500; from 1 to 1,000,000."},
        {"Opacity of unvisited candidates", "Default 30%; from 0% to 100%."},
        {"Territory shown from", "Default 0.12; from 0 to 1."},
        {"Territory strength", "Default 130; from 0 to 255."},
        {"Report interval", "Default 0.2 s; from 0.05 s to 5 s."},
        {"Autoplay pause", "Default 1,000 ms; from 200 ms to 5,000 ms."},
        {"Stop analyzing when the result is stable", "On by default."},
        {"Win rate moves less than", "Default 0.1%; from 0% to 100%."},
        {"Score moves less than", "Default 0.1 pts; from 0 pts to 100 pts."},
        {"For at least", "Default 5 s; from 0 s to 600 s."},
        {"Over at least", "Default 3,000 visits; from 0 visits to 10,000,000 visits."},
        {"Stop anyway after", "Default 600 s; from 0 s to 86,400 s."},
        {"Stop anyway at", "Default 500,000 visits; from 0 visits to 100,000,000 visits."},
        {"Findings wanted", "Default 10; from 1 to 50."},
        {"Lowest class considered",
         "Choices: Blunder, Mistake, Inaccuracy, Minor, Good, Best. Default: Minor."},
        {"Only-move margin", "Default 3.0 pts; from 0 pts to 20 pts."},
        {"Surprise from policy rank", "Default 5; from 0 to 50."},
        {"Save ownership and policy maps in the game file", "On by default."},
    };
    expect_endings(analysis, rows);
    const HelpDoc theme = build_page(HelpPage::SettingsTheme, ctx);
    const Row theme_rows[] = {
        {"Interface",
         "Choices: Blender dark, Midnight, Light, High contrast. Default: Blender dark."},
        {"Accent", "Off by default."},
        {"Panels", "Default: Theme shade."},
        {"Panel opacity", "Default 75%; from 0% to 100%."},
        {"Animations", "On by default."},
    };
    expect_endings(theme, theme_rows);
    const HelpDoc display = build_page(HelpPage::SettingsDisplay, ctx);
    const Row display_rows[] = {
        {"Language", "Default: System."},
        {"Scale", "Default 100%; from 50% to 300%."},
        {"Shapes", "On by default."},
        {"Windows", "Off by default."},
    };
    expect_endings(display, display_rows);
    EXPECT_NE(all_text(display).find("in steps of 5%"), std::string::npos);
    const auto bar = row(theme, "Progress bar");
    ASSERT_TRUE(bar);
    EXPECT_NE(bar->description.find("Gray pulse, Solid green, Green wave"), std::string::npos)
        << bar->description;
    const auto thresholds = row(analysis, "Points lost");
    ASSERT_TRUE(thresholds);
    EXPECT_NE(thresholds->description.find(
                  "between 0 pts and 1,000 pts; they start at 0, 0.5, 1.5, 3, 6, 12."),
              std::string::npos)
        << thresholds->description;

    // Numbers written in words are tied to their constants here.
    const HelpDoc opening = build_page(HelpPage::Opening, ctx);
    EXPECT_EQ(::moriv::app::settings::MAX_RECENT_FILES, 10u);
    EXPECT_NE(all_text(opening).find("the last 10 games"), std::string::npos);
    const HelpDoc browser = build_page(HelpPage::FileBrowser, ctx);
    EXPECT_EQ(::moriv::app::settings::MAX_RECENT_FOLDERS, 8u);
    EXPECT_NE(all_text(browser).find("the last 8 folders"), std::string::npos);
    EXPECT_EQ(game::PREVIEW_LIMIT, 16u * 1024 * 1024);
    EXPECT_NE(all_text(browser).find("larger than 16.8 MB is not read"), std::string::npos);
    // The path box's key is the command modifier with L, in the reader's platform's form.
    EXPECT_TRUE(row(browser, "\uE000Ctrl+L\uE001"));
    const PageContext mac{&km, true};
    EXPECT_TRUE(row(build_page(HelpPage::FileBrowser, mac), "\uE000Cmd+L\uE001"));
    const HelpDoc servers = build_page(HelpPage::Servers, ctx);
    EXPECT_EQ(windows::open_from_server::STALE_SECONDS, 300);
    EXPECT_NE(all_text(servers).find("in the last 5 minutes"), std::string::npos);
    const HelpDoc saving = build_page(HelpPage::Saving, ctx);
    EXPECT_EQ(::moriv::app::recovery::DEFAULT_DELAY, std::chrono::minutes(1));
    EXPECT_NE(all_text(saving).find("a minute after each change"), std::string::npos);

    // The Darodavuz map's menu rows, with the limits the menu keeps to and a new map's values.
    const HelpDoc graph = build_page(HelpPage::PanelGraph, ctx);
    const Row graph_rows[] = {
        {"First level", "Default 5; from 1 to 10."},
        {"Second level", "Default 3; from 0 to 5."},
        {"Third level", "Default 2; from 0 to 5."},
        {"Threshold", "Default -1.2 pts; from -10.0 pts to 0.0 pts."},
        {"Line length", "Default 3; from 3 to 5."},
        {"Pull Toward Board Position", "Off by default."},
        {"Show the Position's Stones", "On by default."},
        {"Zoom to Fit", "On by default."},
    };
    expect_endings(graph, graph_rows);

    // The board's menu rows: the sliders' stops and the defaults every board and a new board
    // start with; the region keys in the reader's platform's form.
    const HelpDoc board = build_page(HelpPage::PanelBoard, ctx);
    const Row board_rows[] = {
        {"Candidates shown", "from 1 to 20, or \u221e for all. \u221e by default."},
        {"Candidate threshold", "from 0 to 10, or \u221e for no limit. 1.2 by default."},
        {"Move numbers", "or \u221e for every move. 0 by default."},
        {"Margin", "Default 0%; from 0% to 25%."},
        {"Show Playout on Hover", "Off by default."},
        {"Highlight Next Move", "On by default."},
        {"Show Board Buttons", "On by default."},
    };
    expect_endings(board, board_rows);
    const auto visits = row(board, "Minimum visits");
    ASSERT_TRUE(visits);
    EXPECT_NE(visits->description.find("from 0% (all) to 20%. 2% by default."), std::string::npos)
        << visits->description;
    EXPECT_TRUE(row(board, "\uE000Alt\uE001 or \uE000Ctrl\uE001 and drag"));
    EXPECT_TRUE(row(build_page(HelpPage::PanelBoard, mac),
                    "\uE000Option\uE001 or \uE000Cmd\uE001 and drag"));

    // The chart's numbers: when a stretch counts as decided, the least reach of the score
    // scale and the fewest moves a zoomed chart shows.
    const HelpDoc chart = build_page(HelpPage::PanelChart, ctx);
    EXPECT_EQ(::moriv::app::panels::chart::DECIDED_LEVEL, 0.95);
    EXPECT_EQ(::moriv::app::panels::chart::DECIDED_MIN_MOVES, 5u);
    EXPECT_EQ(::moriv::app::panels::chart::render::MIN_SCORE_REACH, 10.0F);
    EXPECT_EQ(::moriv::app::panels::chart::render::MIN_VIEW_MOVES, 10.0F);
    for (const char* words : {"at least a 95% chance of winning for 5 or more moves",
                              "at least 10 points each way", "down to 10 moves across"}) {
        EXPECT_NE(all_text(chart).find(words), std::string::npos) << words;
    }
}

}  // namespace
}  // namespace moriv::app::help::pages::settings
