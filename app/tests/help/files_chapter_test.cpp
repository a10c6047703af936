// The Files chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h), the name typed into the Open from Server figure, the table of other
// programs' analysis, and what the figure index gives for figures not built and bytes past the
// last.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "help/chapter_figures.h"
#include "help/examples/files.h"
#include "i18n/i18n.h"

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

class FilesChapter : public chapter_figures::ChapterFigures {};

TEST_F(FilesChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndTheServersFigureKeepsItsClock) {
    each_figure_draws_in_its_height_and_keeps_its_clock(
        CASES, [](HelpFigure f) { return files::captions(f.index); });
}

TEST_F(FilesChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    clicks_all_over_leave_the_program_as_it_was(CASES);
}

TEST_F(FilesChapter, AFigureNotBuiltSaysSoAndABytePastTheLastDrawsNothing) {
    ui_.pointer(chapter_figures::AWAY, false);
    frames(files_figure(FilesFigure::Saving), 2);
    EXPECT_GT(max_.y - min_.y, 10);
    EXPECT_TRUE(files::captions(static_cast<std::uint8_t>(FilesFigure::Saving)).empty());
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
