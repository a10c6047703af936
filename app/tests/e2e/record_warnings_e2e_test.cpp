// What a record's file could not give as it said, as the real program tells it when the record
// opens: bytes of a UTF-8 record that are not UTF-8 or NUL, and moves of a GIB record off the
// board.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The player names of a UTF-8 record hold bytes that are not UTF-8, and a comment a NUL byte:
// the record opens and says each once; saved, the file holds � in their place and no NUL, and
// the save has nothing more to say.
TEST_F(WindowE2e, BytesThatAreNotUtf8AreSaidOnceWhenTheRecordOpens) {
    using namespace std::string_literals;
    const fs::path record = dir_ / "records" / "names.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(
        record,
        "(;GM[1]FF[4]CA[UTF-8]SZ[19]PB[Lee \xC0\xAF\xFF\xFE\xFD]PW[Cho \xFF];B[pd]C[fine\0])"s));
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string said =
        "the player names held bytes that are not UTF-8; they are shown and saved as �";
    ASSERT_TRUE(log_has(log, said)) << read_text(log);
    const std::string dropped = "Comment (C) held a NUL byte, which was dropped (line 1)";
    ASSERT_TRUE(log_has(log, dropped)) << read_text(log);
    next_frame(win, 500ms);
    screenshot("names_not_utf8");
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(log_count(log, said), 1u) << read_text(log);
    EXPECT_EQ(log_count(log, "the saved file has"), 0u) << read_text(log);
    const std::string saved = read_text(record);
    EXPECT_NE(saved.find("PB[Lee \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("PW[Cho \xEF\xBF\xBD]"), std::string::npos) << saved;
    EXPECT_NE(saved.find("C[fine]"), std::string::npos) << saved;
    EXPECT_EQ(saved.find('\0'), std::string::npos) << saved;
    EXPECT_EQ(log_count(log, dropped), 1u) << read_text(log);
}

// A GIB record whose moves all lie off the board opens with its players and says the moves
// were left out.
TEST_F(WindowE2e, AGibRecordWhoseMovesLieOffTheBoardSaysTheyWereLeftOut) {
    const fs::path record = dir_ / "records" / "off.gib";
    ASSERT_TRUE(moriv::files::write_atomic(record,
                                           "\\[GAMEBLACKNAME=Lee\\]\n"
                                           "STO 0 2 1 25 30\n"
                                           "STO 0 3 2 -1 -1\n"
                                           "STO 0 4 1 99999999999999 7\n"));
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    ASSERT_TRUE(
        log_has(log, "3 moves lie outside the board and were left out (the first on line 2)"))
        << read_text(log);
    next_frame(win, 500ms);
    screenshot("gib_moves_off_the_board");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

// A record whose CA names no character set, its text in Shift_JIS: it opens, read as the
// detector's choice, and says which character set it named and which it was read as.
TEST_F(WindowE2e, ACharacterSetNoEncodingHasIsSaidWithTheOneReadInstead) {
    const fs::path record = dir_ / "records" / "klingon.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(
        record,
        "(;GM[1]FF[4]CA[EBCDIC-Klingon]SZ[19]PB[\x96\x7B\x88\xF6\x96\x56\x8F\x47\x8D\xF4]"
        "C[\x96\x7B\x88\xF6\x96\x56\x8F\x47\x8D\xF4\x82\xC6\x88\xE4\x8F\xE3\x88\xF6\x90\xD7"
        "\x82\xCC\x91\xCE\x8B\xC7\x81\x41\x8E\xA8\x90\xD4\x82\xCC\x88\xEA\x8B\xC7\x82\xC5"
        "\x82\xB7\x81\x42];B[pd])"));
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    EXPECT_TRUE(log_has(log,
                        "the record names its character set EBCDIC-Klingon, which the program "
                        "does not know; it was read as "))
        << read_text(log);
    next_frame(win, 500ms);
    screenshot("unknown_charset");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
