/*
 * Checks how a game record is reduced to its summary and the board at the end of its main line,
 * starting from a parsed tree, from bytes or from a file. Tree tests look at the walk itself, byte
 * tests at format choice and error values, and file tests at what may be opened and how large it
 * may be. One test compares the result with the position that the full game model computes for the
 * same records. The file tests share a fixture that gives each of them a scratch directory.
 */
#include "moriv/game/final_position.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/game/game.h"
#include "moriv/sgf/parser.h"
#include "moriv/testing/fixtures.h"

namespace moriv::game {
namespace {

namespace fs = std::filesystem;

// Reports a parse failure without stopping the test, since a fatal gtest assertion cannot be used
// in a function that returns a value. The empty node returned then keeps front() from being called
// on an empty collection.
sgf::SgfNode parse_one(std::string_view text) {
    auto parsed = sgf::parser::parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    if (!parsed || parsed->collection.empty())
        return sgf::SgfNode{};
    return parsed->collection.front();
}

// An unreadable data file becomes empty text, so the trouble shows up in the caller's own checks.
std::string data(const std::string& name) {
    return fixtures::read(fs::path(MORIV_TEST_DATA_DIR) / "final_position" / name).value_or("");
}

// Column first, then row, both from zero: "pd" is x 15, y 3. The result is 0 for an empty point, 1
// for Black and 2 for White.
std::uint8_t at(const Board& b, int x, int y) {
    return b.at(Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
}

TEST(FinalPosition, IsTheEndOfTheMainLineEvenWhenAVariationIsLonger) {
    auto pos = final_position::of_tree(parse_one(data("variation.sgf")));
    ASSERT_TRUE(pos.has_value());
    EXPECT_EQ(pos->last_move, (Point{6, 2}));
    EXPECT_EQ(at(pos->board, 2, 2), 1);
    EXPECT_EQ(at(pos->board, 6, 6), 2);
    EXPECT_EQ(at(pos->board, 2, 6), 1);
    EXPECT_EQ(at(pos->board, 6, 2), 2);
    EXPECT_EQ(at(pos->board, 4, 4), 0);  // the longer variation is not looked at
}

TEST(FinalPosition, APassAtTheEndHasNoLastMoveAndNoKo) {
    // White takes a ko at bb; Black passes, which clears the ko.
    const char* ko = "(;SZ[5];B[ba];W[ca];B[ab];W[db];B[bc];W[cc];B[cb];W[bb]";
    auto with_ko = final_position::of_tree(parse_one(std::string(ko) + ")"));
    ASSERT_TRUE(with_ko.has_value());
    EXPECT_EQ(with_ko->last_move, (Point{1, 1}));
    EXPECT_TRUE(with_ko->board.ko().has_value());
    auto passed = final_position::of_tree(parse_one(std::string(ko) + ";B[])"));
    ASSERT_TRUE(passed.has_value());
    // The last move is the pass, which has no point; the result must not fall back to the earlier
    // stone at bb.
    EXPECT_EQ(passed->last_move, std::nullopt);
    EXPECT_FALSE(passed->board.ko().has_value());
    EXPECT_EQ(at(passed->board, 2, 1), 0);  // the captured stone stays off
}

TEST(FinalPosition, HandicapWithoutStonesIsPlaced) {
    // The record gives a handicap count but no AB stones, so the walk has to supply them itself.
    auto pos = final_position::of_tree(parse_one("(;HA[2]SZ[19])"));
    ASSERT_TRUE(pos.has_value());
    EXPECT_EQ(pos->last_move, std::nullopt);
    EXPECT_EQ(at(pos->board, 15, 3), 1);  // pd
    EXPECT_EQ(at(pos->board, 3, 15), 1);  // dp
    // Counting the whole board catches extra stones that the two lookups above would miss.
    int stones = 0;
    for (std::uint8_t v : pos->board.points())
        stones += v != 0 ? 1 : 0;
    EXPECT_EQ(stones, 2);
}

TEST(FinalPosition, AGameThatCannotBeHeldStillHasItsSummary) {
    // The first record is not a Go game and the second has a board too large to hold. The preview
    // as a whole succeeds and only its position is an error, so callers must check the position
    // separately.
    for (const char* text : {"(;GM[2]PB[Alpha];B[aa])", "(;SZ[30]PB[Alpha];B[aa])"}) {
        SCOPED_TRACE(text);
        auto preview = final_position::of_bytes("sgf", text);
        ASSERT_TRUE(preview.has_value());
        EXPECT_EQ(preview->summary.black, "Alpha");
        EXPECT_FALSE(preview->position.has_value());
    }
}

TEST(FinalPosition, FromBytesFailuresAndOtherFormats) {
    // Empty input is an error of its own, not an empty board.
    auto empty = final_position::of_bytes("sgf", "");
    ASSERT_FALSE(empty.has_value());
    EXPECT_EQ(empty.error(),
              (PreviewError{preview_error::Sgf{sgf::SgfError{sgf::SgfErrorKind::NoGames, 0}}}));
    EXPECT_EQ(kind_word(empty.error()), "sgf");

    // The given extension decides the format, so valid SGF text passed as "gib" fails in the
    // import step.
    auto not_gib = final_position::of_bytes("gib", "(;B[aa])");
    ASSERT_FALSE(not_gib.has_value());
    EXPECT_EQ(not_gib.error(), (PreviewError{preview_error::Import{sgf::Malformed{
                                   sgf::malformed::Empty{sgf::RecordFormat::Gib}}}}));
    EXPECT_EQ(display(not_gib.error()), "GIB: no header and no moves");

    // A GIB record previews like an SGF one, detected by content without an extension.
    auto gib = final_position::of_bytes(std::nullopt, data("small.gib"));
    ASSERT_TRUE(gib.has_value());
    EXPECT_EQ(gib->summary.black, "kim");
    EXPECT_EQ(gib->summary.white_rank, "3D");
    EXPECT_EQ(gib->summary.result, "W+3.5");
    EXPECT_EQ(gib->summary.komi, 6.5);
    EXPECT_EQ(gib->summary.move_count, 3U);
    ASSERT_TRUE(gib->position.has_value());
    EXPECT_EQ(gib->position->last_move, (Point{16, 16}));
    EXPECT_EQ(at(gib->position->board, 3, 15), 2);
}

// The single walk down the line gives the same board as the game's own cached positions, for
// real records of every format (setup in the root and in later nodes, captures, handicaps).
TEST(FinalPosition, AgreesWithTheGamesOwnPositionOnRealRecords) {
    const char* files[] = {"sabaki/sgf-pro_game.sgf",   "sabaki/sgf-beginner_game.sgf",
                           "katago/humanslbigdiff.sgf", "katago/foxlike.sgf",
                           "sabaki-sgf/complex.sgf",    "sabaki/gib-gb2312.gib",
                           "sabaki/ngf-handicap2.ngf",  "sabaki/ugf-review.ugi",
                           "katrain/panda1.sgf",        "sabaki/transcript-endgame-9.sgf"};
    for (const char* name : files) {
        SCOPED_TRACE(name);
        auto bytes = fixtures::read(fixtures::corpus_dir() / name);
        ASSERT_TRUE(bytes.has_value());
        // extension() includes the dot, which substr(1) removes. A listed name without an
        // extension would make substr throw.
        const std::string ext = fs::path(name).extension().string().substr(1);
        auto imported = sgf::import::import(*bytes, sgf::import::detect_format(*bytes, ext));
        ASSERT_TRUE(imported.has_value());
        const sgf::SgfNode& root = imported->collection.front();
        auto pos = final_position::of_tree(root);
        ASSERT_TRUE(pos.has_value());
        auto game = from_sgf(root, true);
        ASSERT_TRUE(game.has_value());
        const NodeKey last = game->main_line().back();
        EXPECT_EQ(pos->board, *game->position(last));
        const auto move = game->node_move(last);
        // A last node with no move and one with a pass both compare as nullopt.
        EXPECT_EQ(pos->last_move, move ? move->point() : std::nullopt);
    }
}

// Gives each test a directory named after the process and the test, so that test processes running
// side by side do not touch each other's files.
class FinalPositionFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               ("final_position_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that ended early may have left files under the same
        // name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    void TearDown() override {
        // With an error code, a failed clean-up does not throw out of the tear-down.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Binary mode keeps the byte count exact, which the size limit test needs. The temporary
    // stream closes at the end of its statement, so the file is complete before the path is
    // returned.
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    fs::path dir_;
};

TEST_F(FinalPositionFile, ReadsARecordFileByItsExtension) {
    // The upper-case extension must not keep the file from being read.
    const fs::path p = write("game.GIB", data("small.gib"));
    auto preview = final_position::of_file(p);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->summary.black, "kim");
    ASSERT_TRUE(preview->position.has_value());

    // SGF text in a file named .gib is read as GIB, and fails as one.
    auto wrong = final_position::of_file(write("sgf.gib", "(;B[aa])"));
    ASSERT_FALSE(wrong.has_value());
    EXPECT_EQ(kind_word(wrong.error()), "import");
}

TEST_F(FinalPositionFile, RefusesWhatIsNotARegularFile) {
    const fs::path target = write("real.sgf", "(;B[aa])");
    const fs::path link = dir_ / "link.sgf";
    // The link leads to a readable record, so a refusal can only come from its being a link.
    fs::create_symlink(target, link);
    // Nothing ever writes to this pipe. A plain blocking open for reading would wait for a writer
    // and hang the test, so the refusal has to come without such a wait.
    const fs::path fifo = dir_ / "pipe.sgf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& p : {dir_, link, fifo, fs::path("/dev/null")}) {
        SCOPED_TRACE(p.string());
        auto r = final_position::of_file(p);
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(r.error(), (FilePreviewError{PreviewError{preview_error::NotAFile{}}}));
    }
    // A path that does not exist is an Io error carrying the system's message, distinct from
    // NotAFile.
    auto missing = final_position::of_file(dir_ / "missing.sgf");
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error(),
              (FilePreviewError{PreviewError{preview_error::Io{"No such file or directory"}}}));
    EXPECT_EQ(display(missing.error()), "cannot read the file: No such file or directory");
}

TEST_F(FinalPositionFile, ReadsUpToTheLimitAndRefusesOneByteMore) {
    // A comment pads the record to exactly the limit, written out here as the number (16 MiB)
    // so that a change of the constant shows up as a failure.
    constexpr std::size_t LIMIT = 16 * 1024 * 1024;
    const std::string head = "(;PB[Alpha]C[";
    const std::string tail = "];B[aa])";
    // The head has 13 bytes and the tail 8, so 16777216 - 21 = 16777195 letters fill the comment.
    std::string bytes = head + std::string(LIMIT - head.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(bytes.size(), LIMIT);
    auto at_limit = final_position::of_file(write("limit.sgf", bytes));
    ASSERT_TRUE(at_limit.has_value());
    EXPECT_EQ(at_limit->summary.black, "Alpha");
    // The move stands after the long comment, so finding it shows that the file was read to its
    // end.
    EXPECT_EQ(at_limit->position->last_move, (Point{0, 0}));

    // The extra letter goes inside the comment and the record stays well formed, leaving size as
    // the only reason to refuse it.
    bytes.insert(head.size(), "x");
    auto over = final_position::of_file(write("over.sgf", bytes));
    ASSERT_FALSE(over.has_value());
    EXPECT_EQ(over.error(), (FilePreviewError{TooLarge{}}));
    EXPECT_EQ(kind_word(over.error()), "too-large");
}

}  // namespace
}  // namespace moriv::game
