// The Files chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h), the opening figure's script, menu and titles (which take no document
// number), the name typed into the Open from Server figure, the table of other programs'
// analysis, and what the figure index gives for figures not built and bytes past the last.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document.h"
#include "help/chapter_figures.h"
#include "help/examples/files.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "input/keymap.h"
#include "ui/access.h"

namespace moriv::app::help::examples::files_chapter_tests {
namespace {

using chapter_figures::Case;
using files::FilesFigure;

HelpFigure files_figure(std::uint8_t index) {
    return {static_cast<std::uint8_t>(Family::Files), index};
}

HelpFigure files_figure(FilesFigure figure) {
    return files_figure(static_cast<std::uint8_t>(figure));
}

const Case CASES[] = {
    {files_figure(FilesFigure::Opening), files::OPENING_HEIGHT, 6},
    {files_figure(FilesFigure::Browser), files::BROWSER_HEIGHT},
    {files_figure(FilesFigure::Servers), files::SERVERS_HEIGHT, 6},
    // The page gives the clipboard figure 200 points, and the figure keeps to them.
    {files_figure(FilesFigure::Clipboard), 200},
    {files_figure(FilesFigure::Formats), files::FORMATS_HEIGHT},
};

class FilesChapter : public chapter_figures::ChapterFigures {
protected:
    // The built figures; the saved text's frame is as tall as its text at the page's width.
    std::vector<Case> cases() {
        std::vector<Case> out(std::begin(CASES), std::end(CASES));
        const auto tokens = files::sgf_tokens(files::saved_sgf(store_.demo_only(), true), 20);
        const float width = chapter_figures::PAGE.x - 2 * ImGui::GetStyle().WindowPadding.x - 16;
        out.push_back({files_figure(FilesFigure::Saving),
                       files::SAVING_EXTRA_HEIGHT + files::sgf_text_height(tokens, width), 0, 1});
        return out;
    }
};

TEST_F(FilesChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndTheScriptedOnesKeepTheirClock) {
    each_figure_draws_in_its_height_and_keeps_its_clock(
        cases(), [&](HelpFigure f) { return files::shown_captions(f.index, env_); });
}

TEST_F(FilesChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    clicks_all_over_leave_the_program_as_it_was(cases());
}

// The figure shows a game file opened without making a document: a real untitled game made
// after it takes the very next number, however often the figure's titles were made again.
TEST_F(FilesChapter, TheOpeningFigureTakesNoDocumentNumberThroughALanguageChange) {
    const std::uint64_t first = document::new_document().id;
    const HelpFigure opening = files_figure(FilesFigure::Opening);
    ui_.pointer(chapter_figures::AWAY, false);
    for (int i = 0; i < 200; ++i) {
        if (i % 50 == 25)
            i18n::set_locales({i % 100 == 25 ? "de" : "en"});
        frame(opening);
    }
    EXPECT_EQ(document::new_document().id, first + 1);
    i18n::set_locales({"en"});
}

TEST_F(FilesChapter, TheOpeningFigureNamesTheReadersKeysAndTheMenuOfAnUnboundCommand) {
    using input::actions::Action;
    input::keymap::Keymap keys = app_->shell.keymap;
    std::erase_if(keys.bindings, [](const auto& b) { return b.action == Action::Open; });
    env_.keymap = &keys;
    const std::vector<std::string> shown = files::shown_captions(0, env_);
    ASSERT_EQ(shown.size(), 6u);
    // Without a key, the caption names the command where the menu bar holds it.
    EXPECT_NE(shown[1].find("File \u203a Open"), std::string::npos) << shown[1];
    EXPECT_NE(shown[3].find("File \u203a Open from Server"), std::string::npos) << shown[3];
    const auto paste_key = std::find_if(keys.bindings.begin(), keys.bindings.end(),
                                        [](const auto& b) { return b.action == Action::PasteSgf; });
    ASSERT_NE(paste_key, keys.bindings.end());
    const std::string paste = input::keymap::format_shortcut(paste_key->chord, false);
    ASSERT_FALSE(paste.empty());
    EXPECT_NE(shown[2].find(paste), std::string::npos) << shown[2];
    // The search takes the three steps that name no key.
    EXPECT_EQ(files::captions(0), (std::vector<std::string>{shown[0], shown[4], shown[5]}));

    // The File menu as the bar has it, the reader's own chords beside the commands, Open
    // Recent left out.
    const std::vector<files::FileMenuRow> rows = files::file_menu_rows(env_);
    std::vector<std::optional<Action>> commands;
    commands.reserve(rows.size());
    for (const files::FileMenuRow& r : rows)
        commands.push_back(r.action);
    EXPECT_EQ(commands, (std::vector<std::optional<Action>>{
                            Action::NewGame, Action::Open, Action::OpenFromServer,
                            Action::OpenFromUrl, Action::Save, Action::SaveAs,
                            Action::SaveWithoutAnalysis, std::nullopt, Action::CopySgf,
                            Action::PasteSgf, std::nullopt, Action::CloseWindow, Action::Quit}));
    EXPECT_EQ(rows[1].shortcut, "");
    EXPECT_EQ(rows[9].shortcut, paste);
    EXPECT_EQ(files::menu_bar_titles(),
              (std::vector<std::string>{"File", "Edit", "View", "Layout", "Game"}));
    const files::BarTitles titles = files::sample_bar_titles();
    EXPECT_EQ(titles.clean, "aoi-ren.sgf");
    EXPECT_EQ(titles.modified, "aoi-ren.sgf \u2022");
}

TEST(FilesFigures, TheOpeningWindowShowsTheNewGameOnceEachStepHasLandedIt) {
    using files::OpeningShows;
    using files::ShownTitle;

    struct Row {
        std::size_t step;
        float phase;
        std::size_t last;
        OpeningShows shows;
    };

    const OpeningShows empty{false, 0, ShownTitle::None};
    const OpeningShows landed{true, 24, ShownTitle::Clean};
    for (const Row& r : {
             Row{0, 0.0F, 24, empty},
             Row{0, 0.62F, 24, empty},
             Row{0, 0.63F, 24, landed},
             Row{1, 0.8F, 24, empty},
             Row{1, 0.83F, 24, landed},
             Row{2, 0.55F, 24, empty},
             Row{2, 0.57F, 24, landed},
             Row{3, 0.81F, 24, empty},
             Row{3, 0.9F, 24, landed},
             // The game with unsaved edits stands until the reader replaces it.
             Row{4, 0.1F, 24, {false, 9, ShownTitle::Modified}},
             Row{4, 0.72F, 24, {false, 9, ShownTitle::Modified}},
             Row{4, 0.73F, 24, landed},
             // A line shorter than ten moves shows its last move there.
             Row{4, 0.5F, 6, {false, 6, ShownTitle::Modified}},
             Row{5, 0.0F, 24, landed},
             Row{9, 0.0F, 24, landed},
         }) {
        SCOPED_TRACE(::testing::Message() << r.step << " at " << r.phase);
        EXPECT_EQ(files::opening_shows(r.step, r.phase, r.last), r.shows);
    }
}

// The sample game is made again in each language, with node keys of its own: the clipboard
// figure finds the reader's move again by the way down to it and takes nothing from the old game.
TEST_F(FilesChapter, AChangeOfLanguageKeepsTheClipboardFiguresMoveAndRemakesItsTexts) {
    const HelpFigure clip = files_figure(FilesFigure::Clipboard);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(clip, 2);
    files::ClipboardState& state = figure_state<files::ClipboardState>(clip, "clip");
    EXPECT_EQ(state.selected, store_.demo_only().node_at(14));

    // A click on the side line's second move in the real Tree panel selects it.
    frames(clip, 1);
    ASSERT_TRUE(state.layout.tree.layout);
    const auto& cells = state.layout.tree.layout->grid.cells;
    std::vector<access::Node> items;
    for (const access::Node& n : access::last_frame())
        if (n.role == access::Role::ListItem)
            items.push_back(n);
    ASSERT_EQ(items.size(), cells.size());
    const game::NodeKey second = store_.demo_only().variation[1];
    const auto cell =
        std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.node == second; });
    ASSERT_NE(cell, cells.end());
    const access::Node& item = items[static_cast<std::size_t>(cell - cells.begin())];
    ASSERT_TRUE(item.bounds);
    click(clip,
          {item.bounds->x + item.bounds->width / 2, item.bounds->y + item.bounds->height / 2});
    ASSERT_EQ(state.selected, second);
    const std::vector<files::SgfToken> english_branch = state.branch_tokens;

    for (const char* language : {"ja", "de", "en"}) {
        SCOPED_TRACE(language);
        i18n::set_locales({language});
        frames(clip, 3);
        const demo::Demo& demo = store_.demo_only();
        EXPECT_EQ(state.language, i18n::current_langid());
        EXPECT_EQ(state.selected, demo.variation[1]);
        EXPECT_EQ(state.branch_for, demo.variation[1]);
        EXPECT_EQ(files::taken_nodes(state, demo).size(), 2u);
        EXPECT_TRUE(clip_kept_);
    }
    EXPECT_EQ(state.branch_tokens, english_branch);
}

TEST(FilesFigures, CopyBranchTakesTheMoveAndAllAfterItAndCopySgfTheWholeGame) {
    i18n::set_locales({"en"});
    const demo::Demo demo = demo::Demo::create();
    files::ClipboardState state;
    files::refresh_clipboard(state, demo);
    // At first the move after move 14, where the side line of three moves starts.
    EXPECT_EQ(state.selected, demo.node_at(14));
    EXPECT_EQ(files::taken_nodes(state, demo).size(), 10u + 1 + 3);
    const std::size_t all = demo.game.all_nodes().size();

    struct Row {
        game::NodeKey node;
        std::size_t taken;
    };

    for (const Row& r : {Row{demo.main_line.back(), 1}, Row{demo.variation.back(), 1},
                         Row{demo.variation.front(), 3}, Row{demo.game.root(), all}}) {
        state.selected = r.node;
        files::refresh_clipboard(state, demo);
        EXPECT_EQ(files::taken_nodes(state, demo).size(), r.taken);
        EXPECT_EQ(state.branch_for, r.node);
    }
    // A move at the end of a line copies that move alone.
    state.selected = demo.main_line.back();
    files::refresh_clipboard(state, demo);
    EXPECT_EQ(std::count(state.branch_tokens.begin(), state.branch_tokens.end(),
                         files::SgfToken{";", files::SgfTokenKind::Punctuation}),
              1);
    state.whole_game = true;
    EXPECT_EQ(files::taken_nodes(state, demo).size(), all);
}

// The browser figure runs the program's own rows on a listing of its own: the folder first, then
// the games newest first with the sample selected; a click selects another, as in the program.
TEST_F(FilesChapter, TheBrowserFigureListsItsSampleGamesInTheProgramsOwnRows) {
    const HelpFigure browser = files_figure(FilesFigure::Browser);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(browser, 2);
    const auto rows = [] {
        std::vector<access::Node> out;
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::ListItem)
                out.push_back(n);
        return out;
    };
    std::vector<std::string> names;
    std::vector<std::string> selected;
    for (const access::Node& n : rows()) {
        names.push_back(n.name);
        if (n.selected == true)
            selected.push_back(n.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"2025", "aoi-ren.sgf", "haru-aoi.sgf", "aoi-mei.sgf",
                                               "sora-aoi.sgf"}));
    EXPECT_EQ(selected, (std::vector<std::string>{"aoi-ren.sgf"}));
    const auto sample = rows()[1];
    EXPECT_NE(sample.value.find("Aoi 3k"), std::string::npos) << sample.value;
    EXPECT_NE(sample.value.find("B+10.5"), std::string::npos) << sample.value;
    click_node(browser, access::Role::ListItem, "haru-aoi.sgf");
    for (const access::Node& n : rows())
        EXPECT_EQ(n.selected == true, n.name == "haru-aoi.sgf") << n.name;
}

TEST_F(FilesChapter, NoFigureSaysItComesLaterAndABytePastTheLastDrawsNothing) {
    ui_.pointer(chapter_figures::AWAY, false);
    const std::string later = i18n::tr("help-figure-later");
    for (std::uint8_t index = 0; index < files::FIGURE_COUNT; ++index) {
        SCOPED_TRACE(static_cast<int>(index));
        frames(files_figure(index), 2);
        for (const access::Node& n : access::last_frame())
            EXPECT_NE(n.name, later);
    }
    for (const std::uint8_t byte : {std::uint8_t{6}, std::uint8_t{7}, std::uint8_t{255}}) {
        SCOPED_TRACE(static_cast<int>(byte));
        frames(files_figure(byte), 2);
        EXPECT_LE(max_.y - min_.y, 0.5F);
        EXPECT_FALSE(repaint_);
        EXPECT_TRUE(files::captions(byte).empty());
    }
}

TEST(FilesFigures, TheTypedNameGrowsByWholeCharactersAndStopsAtItsEnd) {
    struct Row {
        std::string name;
        float p;
        std::string typed;
    };

    const std::string kana = "\xE3\x81\x82\xE3\x81\x8A\xE3\x81\x84";  // three characters of 3 bytes
    const std::string mixed = "A\xC3\xA9\xF0\x9F\x99\x82z";           // A, é, an emoji, z
    for (const Row& r : {
             Row{"Aoi", 0.0F, ""},
             Row{"Aoi", 0.1F, "A"},
             Row{"Aoi", 0.25F, "Ao"},
             Row{"Aoi", 0.5F, "Aoi"},
             Row{"Aoi", 0.75F, "Aoi"},
             Row{"Aoi", 1.0F, "Aoi"},
             Row{"Aoi", 7.0F, "Aoi"},
             Row{"Aoi", -1.0F, ""},
             Row{"", 0.6F, ""},
             Row{kana, 0.1F, kana.substr(0, 3)},
             Row{kana, 0.3F, kana.substr(0, 6)},
             Row{kana, 0.9F, kana},
             Row{mixed, 0.2F, "A\xC3\xA9"},
             Row{mixed, 0.3F, "A\xC3\xA9\xF0\x9F\x99\x82"},
             Row{mixed, 1.0F, mixed},
             // A stray continuation byte goes with the character before it.
             Row{"a\x80"
                 "b",
                 0.2F, "a\x80"},
             Row{"\x80\x80", 1.0F, "\x80\x80"},
         }) {
        SCOPED_TRACE(::testing::PrintToString(r.name) + " at " + ::testing::PrintToString(r.p));
        EXPECT_EQ(files::typed_prefix(r.name, r.p), r.typed);
    }
    EXPECT_EQ(files::typed_prefix("Aoi", std::numeric_limits<float>::quiet_NaN()), "");
}

TEST(FilesFigures, TheSavedTextShowsFourNodesWithLongValuesShortenedAndTheAnalysisApart) {
    i18n::set_locales({"en"});
    using K = files::SgfTokenKind;
    using T = files::SgfToken;
    const std::string twenty(20, 'x');
    const std::string long_value(25, 'y');
    const auto tokens = files::sgf_tokens("(;GM[1]AP[Moriv:1]CA[UTF-8]\n;B[aa]MVA[" + long_value +
                                              "];W[bb]C[a \\] b]\n;B[" + twenty + "];W[dd])",
                                          20);
    const std::vector<T> expected{
        {"(", K::Punctuation},
        {";", K::Punctuation},
        {"GM", K::GameProperty},
        {"[", K::Punctuation},
        {"1", K::GameValue},
        {"]", K::Punctuation},
        {"AP", K::AnalysisProperty},
        {"[", K::Punctuation},
        {"Moriv:1", K::AnalysisValue},
        {"]", K::Punctuation},
        // The text encoding is the file's, coloured as the game's root properties.
        {"CA", K::GameProperty},
        {"[", K::Punctuation},
        {"UTF-8", K::GameValue},
        {"]", K::Punctuation},
        {"\n", K::Punctuation},
        {";", K::Punctuation},
        {"B", K::GameProperty},
        {"[", K::Punctuation},
        {"aa", K::GameValue},
        {"]", K::Punctuation},
        {"MVA", K::AnalysisProperty},
        {"[", K::Punctuation},
        {std::string(20, 'y') + "\u2026", K::AnalysisValue},
        {" (" + i18n::format_size(25) + ")", K::Size},
        {"]", K::Punctuation},
        {"\n", K::Punctuation},
        {";", K::Punctuation},
        {"W", K::GameProperty},
        {"[", K::Punctuation},
        {"bb", K::GameValue},
        {"]", K::Punctuation},
        // An escaped bracket stays in the value with its backslash.
        {"C", K::GameProperty},
        {"[", K::Punctuation},
        {"a \\] b", K::GameValue},
        {"]", K::Punctuation},
        {"\n", K::Punctuation},
        {";", K::Punctuation},
        {"B", K::GameProperty},
        {"[", K::Punctuation},
        {twenty, K::GameValue},
        {"]", K::Punctuation},
        {"\u2026", K::Punctuation},
    };
    EXPECT_EQ(tokens, expected);

    // The sample game's save: its root and first three moves, the maps making it larger.
    const demo::Demo demo = demo::Demo::create();
    const std::string with = files::saved_sgf(demo, true);
    const std::string without = files::saved_sgf(demo, false);
    EXPECT_GT(with.size(), without.size());
    const auto saved = files::sgf_tokens(with, 20);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), T{";", K::Punctuation}), 4);
    EXPECT_EQ(saved.back(), (T{"\u2026", K::Punctuation}));
    EXPECT_NE(std::find(saved.begin(), saved.end(), T{"MVA", K::AnalysisProperty}), saved.end());
    EXPECT_NE(std::find(saved.begin(), saved.end(), T{"CA", K::GameProperty}), saved.end());
}

TEST(FilesFigures, TheIndexTakesEachFiguresTextsAndTheTableReadsAsTheProgramDoes) {
    i18n::set_locales({"en"});
    const std::vector<std::string> servers = files::captions(2);
    ASSERT_EQ(servers.size(), 6u);
    // The buttons are named as the window names them.
    EXPECT_NE(servers[0].find(i18n::tr("servers-add-source")), std::string::npos);
    EXPECT_NE(servers[2].find(i18n::tr("servers-look-up")), std::string::npos);
    EXPECT_EQ(files::captions(5), (std::vector<std::string>{"Properties", "Score, win rate",
                                                            "Candidates", "Territory", "Policy"}));
    const auto rows = files::format_rows();
    EXPECT_EQ(rows[0].properties, "MVA");
    EXPECT_EQ(rows[3].properties, "SBKV, SBKS");
    // Sabaki keeps the score alone; Lizzie no maps.
    EXPECT_EQ(rows[3].keeps, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(rows[2].keeps, (std::array<bool, 4>{true, true, false, false}));
}

}  // namespace
}  // namespace moriv::app::help::examples::files_chapter_tests
