#include "document.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "i18n/i18n.h"

namespace moriv::app::document {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(DocumentLoad, AGoodRecordLoadsItsTree) {
    auto r = load(read_text(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf"), "branches.sgf");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->game.main_line().size(), 8u);
    EXPECT_TRUE(r->warnings.empty());
    EXPECT_FALSE(r->format);
}

TEST(DocumentLoad, FailuresAndTheirMessages) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };

    const fs::path path = "/games/x.sgf";
    for (const Case& c : {
             Case{"unterminated", "(;GM[1]\n;B[aa]\n;C[never",
                  "Could not load /games/x.sgf: a bracket opened on line 3 is never closed"},
             Case{"text", "hello", "Could not load /games/x.sgf: the file contains no games"},
             Case{"empty", "", "Could not load /games/x.sgf: the file contains no games"},
             Case{"not_go", "(;GM[2])",
                  "Could not load /games/x.sgf: it is a record of another game, not Go"},
             Case{"too_large", "(;SZ[30])",
                  "Could not load /games/x.sgf: the board is larger than 25×25"},
         }) {
        SCOPED_TRACE(c.name);
        auto r = load(c.bytes, "x.sgf");
        ASSERT_FALSE(r);
        EXPECT_EQ(describe_load_error(load_failure_of(r.error()), path), c.message);
    }
    EXPECT_EQ(
        describe_load_error(load_failure::Unreadable{"there is no such file or folder"}, path),
        "Could not load /games/x.sgf: there is no such file or folder");
}

TEST(DocumentLoad, MoreGamesAreCounted) {
    auto r = load("(;SZ[9];B[aa])(;SZ[9])(;SZ[9])", "three.sgf");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->more_games, 2u);
    ASSERT_EQ(r->warnings.size(), 1u);
    EXPECT_EQ(r->warnings[0], "the file contains 2 more games; only the first was loaded");
}

TEST(DocumentWarnings, FirstThreeAndACountOfTheRest) {
    EXPECT_EQ(warnings_text({}), std::nullopt);
    EXPECT_EQ(warnings_text({"a", "b", "c"}), "a; b; c");
    EXPECT_EQ(warnings_text({"a", "b", "c", "d"}), "a; b; c; and 1 more warning");
    EXPECT_EQ(warnings_text({"a", "b", "c", "d", "e"}), "a; b; c; and 2 more warnings");
}

TEST(DocumentSave, AFailedWriteLeavesNothingHalfWritten) {
    const fs::path dir = fs::temp_directory_path() / "moriv-document-save";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "folder") << "a file";
    auto r = save_record(dir / "folder" / "g.sgf", "(;SZ[19])");
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("Not a directory"), std::string::npos) << r.error();
    EXPECT_EQ(read_text(dir / "folder"), "a file");
    ASSERT_TRUE(save_record(dir / "g.sgf", "(;SZ[19])"));
    EXPECT_EQ(read_text(dir / "g.sgf"), "(;SZ[19])");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace moriv::app::document
