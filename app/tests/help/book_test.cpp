// The help book's table of contents, titles and page building.
#include "help/book.h"

#include <gtest/gtest.h>

#include "help/pages/being_written.h"
#include "i18n/i18n.h"
#include "input/keymap.h"

namespace moriv::app::help {
namespace {

TEST(HelpBook, TheContentsListTwelveChaptersWhosePagesRunInValueOrder) {
    const auto chapters = contents();
    // The loop indexes order and sizes by chapter position, so a wrong count has to end the test
    // here, before it reads past either array.
    ASSERT_EQ(chapters.size(), 12u);
    const HelpChapter order[] = {
        HelpChapter::Start,    HelpChapter::Layout,   HelpChapter::Board,  HelpChapter::Navigate,
        HelpChapter::Analysis, HelpChapter::Review,   HelpChapter::Panels, HelpChapter::Editing,
        HelpChapter::Files,    HelpChapter::Settings, HelpChapter::Engine, HelpChapter::Support};
    const std::size_t sizes[] = {4, 7, 9, 5, 8, 4, 14, 10, 6, 4, 6, 5};
    // Carried across chapters and never reset, so a page that is missing, repeated or out of order
    // anywhere shifts the comparison for the pages after it. Start's four pages must be 0 to 3, so
    // Layout's seven run from 4 to 10.
    std::size_t next = 0;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chapters[i].chapter, order[i]);
        EXPECT_EQ(chapters[i].pages.size(), sizes[i]);
        for (HelpPage p : chapters[i].pages) {
            // The flattened contents are 0, 1, …, 81, and each page's chapter agrees.
            EXPECT_EQ(static_cast<std::size_t>(p), next++);
            EXPECT_EQ(chapter(p), chapters[i].chapter);
        }
    }
    // The sizes add up to 82, so the count ends one past the last page value, 81. A page value
    // that no chapter lists would leave it short of PAGE_COUNT.
    EXPECT_EQ(next, PAGE_COUNT);
    EXPECT_EQ(all_pages().size(), PAGE_COUNT);
    // Layout is the book's second chapter although its value is 7.
    EXPECT_EQ(static_cast<int>(chapters[1].chapter), 7);
}

// Both functions give an empty result at an end of the book instead of wrapping round, and a page
// found compares directly with the expected value.
TEST(HelpBook, PreviousAndNextFollowTheBookOrderAndStopAtItsEnds) {
    EXPECT_FALSE(previous_page(HelpPage::Welcome));
    EXPECT_EQ(next_page(HelpPage::Welcome), HelpPage::QuickTour);
    EXPECT_EQ(previous_page(HelpPage::Areas), HelpPage::UsingHelp);
    EXPECT_EQ(previous_page(HelpPage::Logs), HelpPage::Translate);
    EXPECT_FALSE(next_page(HelpPage::Logs));
}

TEST(HelpBook, TitlesComeFromTheCatalogueAndAMissingOneShowsItsId) {
    EXPECT_EQ(page_title(HelpPage::Ownership), "Ownership and dead stones");
    EXPECT_EQ(page_title(HelpPage::Find), "Finding a move or comment");
    EXPECT_EQ(chapter_title(HelpChapter::Layout), "Customizing your layout");
    EXPECT_EQ(page_title_id(HelpPage::Find), "help-title-find");
    // Every page and chapter has its English title, each distinct.
    std::set<std::string> titles;
    for (HelpPage p : all_pages()) {
        const std::string t = page_title(p);
        // A message the catalogue lacks comes back as its id in brackets, so a leading bracket
        // means the title is missing.
        EXPECT_NE(t.front(), '[') << page_title_id(p);
        // insert reports false for a title already in the set, which is how two pages sharing one
        // title fail.
        EXPECT_TRUE(titles.insert(t).second) << t;
    }
    for (const ContentsEntry& e : contents())
        EXPECT_NE(chapter_title(e.chapter).front(), '[');
    EXPECT_EQ(i18n::tr("help-title-no-such-page"), "[help-title-no-such-page]");
}

TEST(HelpBook, EveryPageIsWrittenAndBuildsTheSameDocumentTwice) {
    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    // The context holds the keymap's address, so km must outlive each build_page call that uses
    // ctx.
    const PageContext ctx{&km, false};
    // The stand-in a page has until its text is written: the sentence alone, no blocks.
    const HelpDoc unwritten = pages::being_written(ctx);
    EXPECT_EQ(unwritten.lead, "This page is being written.");
    EXPECT_TRUE(unwritten.blocks.empty());
    for (HelpPage p : all_pages()) {
        SCOPED_TRACE(page_title(p));
        const HelpDoc doc = build_page(p, ctx);
        // Building again from the same context must compare equal, so nothing a first build leaves
        // behind may change the second.
        EXPECT_EQ(doc, build_page(p, ctx));
        EXPECT_FALSE(doc.lead.empty());
        EXPECT_NE(doc.lead, unwritten.lead);
        EXPECT_FALSE(doc.blocks.empty());
    }
}

TEST(HelpBook, EveryAreaKindHasAPageForHelpOnThisPanel) {
    EXPECT_EQ(panel_page(areas::Editor::Board), HelpPage::PanelBoard);
    EXPECT_EQ(panel_page(areas::Editor::GraphRadial), HelpPage::PanelGraph);
    EXPECT_EQ(panel_page(areas::Editor::Players), HelpPage::PanelPlayers);
    // Walks the kinds by number, so a kind added within EDITOR_COUNT is checked without a new line
    // here.
    for (std::size_t e = 0; e < areas::EDITOR_COUNT; ++e) {
        const HelpPage p = panel_page(static_cast<areas::Editor>(e));
        // A panel's page is in the Panels chapter, else the page on areas.
        EXPECT_TRUE(chapter(p) == HelpChapter::Panels || p == HelpPage::Areas) << e;
    }
}

}  // namespace
}  // namespace moriv::app::help
