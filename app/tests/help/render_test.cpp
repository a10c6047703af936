// The help text's markup runs and the marking of search words.
#include "help/render.h"

#include <map>

#include <gtest/gtest.h>

#include "help/book.h"
#include "i18n/scoped_languages.h"
#include "input/keymap.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::help::render {
namespace {

// Each row runs through split_runs and is compared as a whole vector, so the order, kind and text
// of the runs all count. A mark ends the run before it, and when no text lies between two marks no
// run comes out, which is why the empty text gives an empty list.
TEST(HelpRichText, MarksSplitTextIntoRunsAndNeverMakeAnEmptyOne) {
    using K = RunKind;

    struct Case {
        const char* name;
        std::string text;
        std::vector<render::Run> runs;
    };

    const Case cases[] = {
        {"plain", "Just words", {{K::Plain, "Just words"}}},
        {"chord between plain",
         "Press \uE000Ctrl+S\uE001 now",
         {{K::Plain, "Press "}, {K::Chord, "Ctrl+S"}, {K::Plain, " now"}}},
        {"menu path label", "\uE002File \u203a Save\uE003", {{K::Label, "File \u203a Save"}}},
        {"chord closed by the label's mark",
         "\uE000F1\uE003 help",
         {{K::Chord, "F1"}, {K::Plain, " help"}}},
        {"an opening mark inside a span changes the kind",
         "\uE000\uE002Open",
         {{K::Label, "Open"}}},
        {"doubled and trailing marks", "\uE000\uE001\uE001a\uE002", {{K::Plain, "a"}}},
        {"empty", "", {}},
        // An overlay is a user-edited file: its texts may open a span and never close it, or
        // close spans crosswise. An open span runs to the end of its text.
        {"a lone chord mark runs to the end",
         "Press \uE000Ctrl+S",
         {{K::Plain, "Press "}, {K::Chord, "Ctrl+S"}}},
        {"a lone label mark runs to the end",
         "See \uE002File \u203a Save",
         {{K::Plain, "See "}, {K::Label, "File \u203a Save"}}},
        {"crossed spans",
         "\uE000Ctrl\uE002Save\uE001 now\uE003",
         {{K::Chord, "Ctrl"}, {K::Label, "Save"}, {K::Plain, " now"}}},
        {"a mark cut short at the end is no mark", "ab\xEE\x80", {{K::Plain, "ab\uFFFD"}}},
        {"an opening mark as the last character", "ab\uE002", {{K::Plain, "ab"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<render::Run> runs = split_runs(c.text);
        EXPECT_EQ(runs, c.runs);
        // No run ever carries a mark, so none is ever drawn.
        for (const render::Run& r : runs) {
            for (const char* mark : {"\uE000", "\uE001", "\uE002", "\uE003"})
                EXPECT_EQ(r.text.find(mark), std::string::npos) << r.text;
        }
    }
}

// A translator's overlay is a file the user edits: its help messages may hold the markup
// characters themselves, alone, crossed or cut short at a text's end. The page still builds,
// every text splits into runs that carry no mark, and a frame of the page draws it (the
// sanitizers see any read past a text's end).
TEST(HelpRichText, AnOverlaysLoneAndCrossedMarksNeverShowAndTheReaderStaysInsideTheText) {
    // The four messages cover an unclosed span, closing marks with nothing open, crossed spans and
    // an opening mark at the very end. The overlay has to be in place before build_page runs,
    // since the page takes its texts from it.
    const i18n::testing::ScopedLanguages fr(
        {{"fr",
          "help-editing-playing-lead = Ouvert \uE000sans fin\n"
          "help-editing-playing-how-heading = \uE001ferm\u00e9 seul\uE003\n"
          "help-editing-playing-step-go = \uE000crois\u00e9\uE002 \uE001 encore\uE003\n"
          "help-editing-playing-variations-end = fin \uE002\n"}},
        {"fr"});
    const input::keymap::Keymap keys =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const HelpDoc doc = build_page(HelpPage::Playing, {&keys, false});
    // Shows that the overlay's text reached the page with its mark still in it. Without this the
    // checks below could pass on built-in texts that hold no stray mark, so a failure here ends
    // the test.
    ASSERT_NE(doc.lead.find("\uE000sans fin"), std::string::npos) << doc.lead;
    const auto no_mark = [](const std::string& text) {
        for (const render::Run& r : split_runs(text)) {
            for (const char* mark : {"\uE000", "\uE001", "\uE002", "\uE003"})
                EXPECT_EQ(r.text.find(mark), std::string::npos) << text;
        }
    };
    no_mark(doc.lead);
    // The steps are expected in the page's third block. std::get throws if that block is of
    // another type, so a change in the page's block order shows up here.
    const auto& steps = std::get<block::Steps>(doc.blocks[2]).items;
    for (const std::string& t : steps)
        no_mark(t);
    EXPECT_EQ(split_runs(steps[1]), (std::vector<render::Run>{{RunKind::Chord, "crois\u00e9"},
                                                              {RunKind::Label, " "},
                                                              {RunKind::Plain, " encore"}}));
    moriv::app::testing::HeadlessImgui toolkit(ImVec2(900, 700));
    RenderContext ctx;
    ctx.keymap = &keys;
    // The second frame draws with the window state and layout that Dear ImGui kept from the first.
    for (int i = 0; i < 2; ++i) {
        toolkit.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({900, 700});
            ImGui::Begin("Moriv.AI Help");
            PageOutput out;
            page_column(HelpPage::Playing, doc, ctx, out);
            ImGui::End();
        });
    }
}

// The expected stretches, joined in order, give back the whole text in its own case; the flag
// tells whether a stretch is marked. An empty term marks nothing and leaves the text as one
// stretch.
TEST(HelpRichText, SearchWordsAreMarkedWithoutCaseAndOverlapsMerge) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> terms;
        std::vector<Stretch> stretches;
    };

    // In "dead", "dea" and "de" both match at the start and merge into one marked "dea". "ad"
    // starts inside the word, so it does not count and the last "d" stays unmarked. The word-start
    // rule does not hold for the Japanese row, where no space comes before the term. In "a-b" the
    // terms are given in reverse, yet the stretches follow the text.
    const Case cases[] = {
        {"no terms", "Dead stones", {}, {{"Dead stones", false}}},
        {"case-insensitive, own case kept",
         "Dead stones",
         {"DEAD"},
         {{"Dead", true}, {" stones", false}}},
        {"a term twice in the text",
         "ko Xko ko",
         {"ko"},
         {{"ko", true}, {" Xko ", false}, {"ko", true}}},
        {"overlapping terms", "dead", {"dea", "ad", "de"}, {{"dea", true}, {"d", false}}},
        {"a term where words begin, never inside one",
         "The others, there and then",
         {"the"},
         {{"The", true},
          {" others, ", false},
          {"the", true},
          {"re and ", false},
          {"the", true},
          {"n", false}}},
        {"a term of an unspaced script inside a run",
         "この手へのメモ",
         {"メモ"},
         {{"この手への", false}, {"メモ", true}}},
        {"a term longer than the text", "ko", {"kos"}, {{"ko", false}}},
        {"an empty term", "ko", {""}, {{"ko", false}}},
        {"a single letter only where it is a word",
         "Reading a board",
         {"A"},
         {{"Reading ", false}, {"a", true}, {" board", false}}},
        {"a single letter at the text's ends",
         "a-b",
         {"b", "a"},
         {{"a", true}, {"-", false}, {"b", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mark_terms(c.text, c.terms), c.stretches);
    }
}

TEST(HelpPageLook, APagesTitleAndHeadingsAreHeadingsForAScreenReader) {
    const input::keymap::Keymap keys =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const HelpDoc doc = build_page(HelpPage::Welcome, {&keys, false});
    const std::string title = page_title(HelpPage::Welcome);
    // Fetched before listening is switched on: at and std::get throw if the page's third block is
    // missing or is no subheading, and the switch would then be left on.
    const std::string heading = std::get<block::Subheading>(doc.blocks.at(2)).text;
    access::set_listening(true);
    moriv::app::testing::HeadlessImgui toolkit(ImVec2(1400, 900));
    RenderContext ctx;
    ctx.keymap = &keys;
    toolkit.frame([&] {
        access::begin_frame();
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({1400, 900});
        ImGui::Begin("Moriv.AI Help");
        PageOutput out;
        page_column(HelpPage::Welcome, doc, ctx, out);
        ImGui::End();
        access::end_frame();
    });
    // Holds headings only, as nodes of level 0 are skipped. A title that was never reported reads
    // as 0 through operator[] and so fails against 1.
    std::map<std::string, int> levels;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Text && n.heading_level != 0)
            levels[n.name] = n.heading_level;
    }
    access::set_listening(false);
    EXPECT_EQ(levels[title], 1);
    EXPECT_EQ(levels[heading], 2);
    // Uses count because operator[] would add the missing name.
    EXPECT_EQ(levels.count(doc.lead), 0U) << "the lead is no heading";
}

}  // namespace
}  // namespace moriv::app::help::render

namespace moriv::app::help::render {
namespace {

// The page's title and headings grow with the interface, as its body text does: at 150 % the
// title stands as tall, against the body, as at 100 %.
TEST(HelpPageLook, HeadingsScaleWithTheInterface) {
    const input::keymap::Keymap keys =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const HelpDoc doc = build_page(HelpPage::Welcome, {&keys, false});
    const std::string title = page_title(HelpPage::Welcome);
    const std::string heading = std::get<block::Subheading>(doc.blocks.at(2)).text;
    // Draws the page at one font scale and returns the heights of the title and the heading. Each
    // call has a toolkit of its own, so no layout carries over from one scale to the other.
    auto heights = [&](float scale) {
        access::set_listening(true);
        moriv::app::testing::HeadlessImgui toolkit(ImVec2(1400, 900));
        // Set after the toolkit is made, because GetIO needs a current ImGui context, and before
        // the first frame, so both frames use the scale.
        ImGui::GetIO().FontGlobalScale = scale;
        RenderContext ctx;
        ctx.keymap = &keys;
        for (int i = 0; i < 2; ++i) {
            toolkit.frame([&] {
                access::begin_frame();
                ImGui::SetNextWindowPos({0, 0});
                ImGui::SetNextWindowSize({1400, 900});
                ImGui::Begin("Moriv.AI Help");
                PageOutput out;
                page_column(HelpPage::Welcome, doc, ctx, out);
                ImGui::End();
                access::end_frame();
            });
        }
        // A height stays 0 when its text is not found or has no bounds.
        std::pair<float, float> out{0, 0};
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Text && n.bounds && n.name == title)
                out.first = n.bounds->height;
            if (n.role == access::Role::Text && n.bounds && n.name == heading)
                out.second = n.bounds->height;
        }
        access::set_listening(false);
        return out;
    };
    const auto [title_1, heading_1] = heights(1.0F);
    const auto [title_15, heading_15] = heights(1.5F);
    // Two missing texts would give 0 against 0 and pass the comparison below, so the heights at
    // 100 % must be real first.
    ASSERT_GT(title_1, 0);
    ASSERT_GT(heading_1, 0);
    // Half a pixel of slack allows for rounding: a title 30 high at 100 % may stand from 44.5 to
    // 45.5 at 150 %.
    EXPECT_NEAR(title_15, 1.5F * title_1, 0.5F);
    EXPECT_NEAR(heading_15, 1.5F * heading_1, 0.5F);
}

}  // namespace
}  // namespace moriv::app::help::render
