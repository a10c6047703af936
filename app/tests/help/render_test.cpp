// The help text's markup runs and the marking of search words.
#include "help/render.h"

#include <gtest/gtest.h>

namespace moriv::app::help::render {
namespace {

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

TEST(HelpRichText, SearchWordsAreMarkedWithoutCaseAndOverlapsMerge) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> terms;
        std::vector<Stretch> stretches;
    };

    const Case cases[] = {
        {"no terms", "Dead stones", {}, {{"Dead stones", false}}},
        {"case-insensitive, own case kept",
         "Dead stones",
         {"DEAD"},
         {{"Dead", true}, {" stones", false}}},
        {"a term twice in the text", "koXko", {"ko"}, {{"ko", true}, {"X", false}, {"ko", true}}},
        {"overlapping occurrences", "aaa", {"aa"}, {{"aaa", true}}},
        {"a term longer than the text", "ko", {"kos"}, {{"ko", false}}},
        {"an empty term", "ko", {""}, {{"ko", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mark_terms(c.text, c.terms), c.stretches);
    }
}

}  // namespace
}  // namespace moriv::app::help::render
