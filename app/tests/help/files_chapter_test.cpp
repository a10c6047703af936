// The Files chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h), the name typed into the Open from Server figure, the table of other
// programs' analysis, and what the figure index gives for figures not built and bytes past the
// last.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "help/chapter_figures.h"
#include "help/examples/files.h"
#include "i18n/i18n.h"
#include "i18n/units.h"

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
    {files_figure(FilesFigure::Servers), files::SERVERS_HEIGHT, 6},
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

TEST_F(FilesChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndTheServersFigureKeepsItsClock) {
    each_figure_draws_in_its_height_and_keeps_its_clock(
        cases(), [](HelpFigure f) { return files::captions(f.index); });
}

TEST_F(FilesChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    clicks_all_over_leave_the_program_as_it_was(cases());
}

TEST_F(FilesChapter, AFigureNotBuiltSaysSoAndABytePastTheLastDrawsNothing) {
    ui_.pointer(chapter_figures::AWAY, false);
    frames(files_figure(FilesFigure::Browser), 2);
    EXPECT_GT(max_.y - min_.y, 10);
    EXPECT_TRUE(files::captions(static_cast<std::uint8_t>(FilesFigure::Browser)).empty());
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
    const auto tokens = files::sgf_tokens("(;GM[1]AP[Moriv:1]\n;B[aa]MVA[" + long_value +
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
