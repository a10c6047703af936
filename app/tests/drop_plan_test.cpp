// What a drop of files opens and what it says, and what the window says while they hover.
#include "drop_plan.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::app::drops {
namespace {

namespace fs = std::filesystem;

// The first item alone decides the outcome. If it is a record it opens, and the rest are only
// counted in one warning. If it is refused nothing opens, even when records follow: x.txt, a.sgf,
// b.sgf gives the reason for x.txt, then a second warning counting the 2 others.
TEST(DropPlan, OpensTheFirstRecordAndSaysWhatWasLeft) {
    struct Case {
        const char* what;
        // The second member of a Dropped marks a folder and is left out for files. It outweighs
        // the extension, so old.sgf with the flag set is refused as a folder.
        std::vector<Dropped> dropped;
        std::optional<fs::path> open;
        std::vector<std::string> warnings;
    };

    // Two names are edge cases of fs::path: ".sgf" has an empty extension(), its dot being the
    // first character, and "/" has an empty filename(), so its message shows the whole path.
    const std::vector<Case> cases = {
        {"nothing dropped", {}, std::nullopt, {}},
        {"one record", {{"/g/a.sgf"}}, fs::path("/g/a.sgf"), {}},
        {"extension in capitals", {{"/g/A.SGF"}}, fs::path("/g/A.SGF"), {}},
        {"every record format", {{"/g/a.ugi"}}, fs::path("/g/a.ugi"), {}},
        {"one other",
         {{"/g/a.gib"}, {"/g/b.sgf"}},
         fs::path("/g/a.gib"),
         {"Opened a.gib; the other file dropped was not opened"}},
        {"three files",
         {{"/g/a.ngf"}, {"/g/b.txt"}, {"/g/c", true}},
         fs::path("/g/a.ngf"),
         {"Opened a.ngf; the 2 other files dropped were not opened"}},
        {"not a record", {{"/g/notes.txt"}}, std::nullopt, {"notes.txt is not a game record"}},
        {"no extension", {{"/g/game"}}, std::nullopt, {"game is not a game record"}},
        {"longer extension", {{"/g/a.sgfz"}}, std::nullopt, {"a.sgfz is not a game record"}},
        {"hidden file named like an extension",
         {{"/g/.sgf"}},
         std::nullopt,
         {".sgf is not a game record"}},
        {"a folder",
         {{"/g/games", true}},
         std::nullopt,
         {"games is a folder; drop a game record file to open it"}},
        {"a folder named like a record",
         {{"/g/old.sgf", true}},
         std::nullopt,
         {"old.sgf is a folder; drop a game record file to open it"}},
        {"the root",
         {{"/", true}},
         std::nullopt,
         {"/ is a folder; drop a game record file to open it"}},
        {"a refused first and more",
         {{"/g/x.txt"}, {"/g/a.sgf"}, {"/g/b.sgf"}},
         std::nullopt,
         {"x.txt is not a game record", "The 2 other files dropped were not opened either"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DropPlan got = plan(c.dropped);
        EXPECT_EQ(got.open, c.open);
        EXPECT_EQ(got.warnings, c.warnings);
    }
}

// Only the first path is judged: GAME.SGF followed by notes.txt still promises to open and does
// not mention the second. The input is bare paths, with no folder flag as plan() gets.
TEST(DropPlan, TheHoverTextSaysWhetherTheFirstFileWouldOpen) {
    struct Case {
        std::vector<fs::path> hovering;
        std::optional<std::string> text;
        // Compared only when a text is expected, so its value in the two nullopt rows has no
        // effect.
        bool opens;
    };

    const Case cases[] = {
        {{}, std::nullopt, false},
        {{fs::path()}, std::nullopt, false},
        {{"/g/GAME.SGF", "/g/notes.txt"}, "Drop to open GAME.SGF", true},
        {{"/g/a.ugi"}, "Drop to open a.ugi", true},
        {{"/g/notes.txt"}, "notes.txt is not a game record", false},
        {{"/g/README"}, "README is not a game record", false},
    };
    for (const Case& c : cases) {
        const auto got = drop_hover_text(c.hovering);
        // Must be an ASSERT: it ends the test on a mismatch, before *c.text could dereference an
        // empty optional.
        ASSERT_EQ(got.has_value(), c.text.has_value());
        if (got) {
            EXPECT_EQ(got->text, *c.text);
            EXPECT_EQ(got->opens, c.opens);
        }
    }
}

}  // namespace
}  // namespace moriv::app::drops
