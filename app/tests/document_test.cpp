#include "document.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "describe.h"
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
        EXPECT_EQ(i18n::describe::load_failure(load_failure_of(r.error()), path), c.message);
    }
    EXPECT_EQ(i18n::describe::load_failure(load_failure::Unreadable{IoError{ENOENT, "gone"}}, path),
              "Could not load /games/x.sgf: there is no such file or folder");
    EXPECT_EQ(
        i18n::describe::load_failure(load_failure::Unreadable{TaskFailure{"load", "boom"}}, path),
        "Could not load /games/x.sgf: something went wrong inside Moriv.AI; Help › Logs has the "
        "details");
}

TEST(DocumentLoad, MoreGamesAreCounted) {
    auto r = load("(;SZ[9];B[aa])(;SZ[9])(;SZ[9])", "three.sgf");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->more_games, 2u);
    ASSERT_EQ(r->warnings.size(), 1u);
    EXPECT_EQ(r->warnings[0], LoadWarning(load_warning::MoreGames{2}));
    EXPECT_EQ(i18n::describe::load_warning(r->warnings[0]),
              "the file contains 2 more games; only the first was loaded");
}

TEST(DocumentWarnings, CarryTheLineTheyWereMetOn) {
    auto r = load("(;SZ[9]\n;B[aa])\n\n;", "stray.sgf");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->warnings.size(), 1u);
    const auto& rec = std::get<load_warning::Record>(r->warnings[0]);
    EXPECT_EQ(rec.line, 4u);
    EXPECT_EQ(i18n::describe::load_warning(r->warnings[0]),
              "skipped some text outside any game (line 4)");

    // The other formats' readers give a 0-based line index, not a byte offset.
    const sgf::Warning field{sgf::warning::FieldNotOfType{"size", "x", sgf::ValueTypeKind::Number},
                             5};
    EXPECT_EQ(record_warning(field, "one line only").line, 6u);
}

TEST(DocumentWarnings, FirstThreeAndACountOfTheRest) {
    EXPECT_EQ(warnings_text({}), std::nullopt);
    EXPECT_EQ(warnings_text({"a", "b", "c"}), "a; b; c");
    EXPECT_EQ(warnings_text({"a", "b", "c", "d"}), "a; b; c; and 1 more warning");
    EXPECT_EQ(warnings_text({"a", "b", "c", "d", "e"}), "a; b; c; and 2 more warnings");
    // Worded from the first clauses and the count alone.
    EXPECT_EQ(warnings_text({"a", "b", "c"}, 1000000), "a; b; c; and 999,997 more warnings");
    EXPECT_EQ(warnings_text({"a", "b"}, 2), "a; b");
    EXPECT_EQ(warnings_text({}, 0), std::nullopt);
}

TEST(DocumentSave, AFailedWriteLeavesNothingHalfWritten) {
    const fs::path dir = fs::temp_directory_path() / "moriv-document-save";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "folder") << "a file";
    auto r = save_record(dir / "folder" / "g.sgf", "(;SZ[19])");
    ASSERT_FALSE(r);
    const std::string text = i18n::describe::write_error(r.error());
    EXPECT_NE(text.find("Not a directory"), std::string::npos) << text;
    EXPECT_EQ(read_text(dir / "folder"), "a file");
    ASSERT_TRUE(save_record(dir / "g.sgf", "(;SZ[19])"));
    EXPECT_EQ(read_text(dir / "g.sgf"), "(;SZ[19])");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace moriv::app::document
