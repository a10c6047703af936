// A record that takes long to read: the board says what is opening, and quitting meanwhile
// does not wait for it. Records whose values shrink once their escapes are resolved open,
// list with their thumbnails and save back.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/base/atomic_file.h"
#include "moriv/game/node_properties.h"
#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

#include "e2e/support.h"

namespace {

using namespace moriv_e2e;
using namespace std::chrono_literals;

bool dump_has(const fs::path& dump, const std::string& text, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (read_text(dump).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

TEST_F(WindowE2e, QuittingDuringALoadEndsAtOnceAndTheBoardSaysWhatIsOpening) {
    const fs::path record = dir_ / "records" / "slow.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[19]PB[Slow];B[pd];W[dp])"));
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    // The load waits a minute before it reads: long after the quit below.
    setenv("MORIV_LOAD_DELAY_MS", "60000", 1);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    unsetenv("MORIV_LOAD_DELAY_MS");
    unsetenv("MORIV_ACCESS_DUMP");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    EXPECT_TRUE(dump_has(dump, "Opening slow.sgf…", 20s)) << read_text(dump);
    screenshot("record_loading");
    const auto asked = std::chrono::steady_clock::now();
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 10s);
    // The abandoned load wrote nothing.
    EXPECT_EQ(read_text(record), "(;GM[1]FF[4]SZ[19]PB[Slow];B[pd];W[dp])");
}

// The reader sizes a value before resolving its escapes; a value that then fits the inline
// size once crashed every copy of the tree: opening, listing in File › Open (the prober reads
// each record) and Open from URL. Each such record opens with its comment shown, lists with
// its thumbnail, and saves back to the same comment.
TEST_F(WindowE2e, RecordsWhoseValuesShrinkUnderEscapesOpenListAndSaveBack) {
    const fs::path games = dir_ / "games";

    struct Record {
        std::string name;
        std::string bytes;
    };

    std::vector<Record> records = {
        {"escaped.sgf", "(;GM[1]SZ[19];B[pd]C[\\]abcdefghijklm])"},
        // Found by the record fuzzer: 13 bytes, a value of invalid bytes around an escape. The
        // escaped byte was a NUL, which makes bytes no text now (refused as no game record);
        // a control byte keeps the escape over invalid bytes.
        {"fuzzed.sgf", std::string("(;A[\xff\\\x01\xff\xff\xff"
                                   "L];",
                                   13)}};
    for (std::size_t length = 12; length <= 15; ++length) {
        std::string letters;
        for (std::size_t i = 0; i < length; ++i)
            letters += static_cast<char>('a' + i);
        records.push_back({"shrunk-" + std::to_string(length) + ".sgf",
                           "(;GM[1]SZ[9];B[ee]C[\\]" + letters + "])"});
    }
    fs::create_directories(games);
    for (const Record& r : records)
        ASSERT_TRUE(moriv::files::write_atomic(games / r.name, r.bytes));
    fs::create_directories(dir_ / "data");
    ASSERT_TRUE(moriv::files::write_atomic(
        dir_ / "data" / "settings.json",
        R"({"ui": {"file_browser": {"view": "Thumbnails", "thumb_size": 96}}})"));
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    const fs::path record = games / "escaped.sgf";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    keys(win, "End");
    EXPECT_TRUE(dump_shows(dump, "text_input", "Comment", "]abcdefghijklm")) << read_text(log);
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    // File › Open looks in the open record's folder and probes every record there.
    keys(win, "ctrl+o");
    for (const Record& r : records)
        EXPECT_TRUE(dump_node(dump, "image", "Thumbnail of " + r.name, 30s)) << r.name;
    screenshot("shrunk_values_thumbnails");
    keys(win, "Escape ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);

    auto saved = moriv::sgf::parser::parse(read_text(record));
    ASSERT_TRUE(saved && !saved->collection.empty());
    auto game = moriv::game::from_sgf_first(saved->collection.front());
    ASSERT_TRUE(game);
    EXPECT_EQ(moriv::game::comment_of(game->entry(*game->first_child(game->root()))),
              "]abcdefghijklm");

    // The record the fuzzer found opens as a game of its own and the program goes on.
    const fs::path second_log = dir_ / "second.log";
    Program second({"--data-dir", (dir_ / "data").string(), (games / "fuzzed.sgf").string()},
                   second_log);
    const std::string second_win = window_of(second.pid());
    ASSERT_FALSE(second_win.empty());
    ASSERT_TRUE(log_has(second_log, "first frame")) << read_text(second_log);
    const auto end = std::chrono::steady_clock::now() + 20s;
    std::string title;
    while (std::chrono::steady_clock::now() < end && title != "fuzzed.sgf — Moriv.AI") {
        title = window_name(second_win);
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(title, "fuzzed.sgf — Moriv.AI") << read_text(second_log);
    keys(second_win, "ctrl+q");
    EXPECT_EQ(second.wait(20s), 0) << read_text(second_log);
}

// A generated record of a hundred thousand nested variations, each move in parentheses of its
// own, far past the reader's depth: it opens as one line with one warning, the board at its
// last move and every panel of the Advanced layout drawn, and Ctrl+Q ends the program (which
// leaves the tree to the process's end instead of taking it apart node by node).
TEST_F(WindowE2e, AHugeNestedRecordOpensAtItsLastMoveAndQuits) {
    constexpr int MOVES = 100'000;
    std::string text = "(;GM[1]FF[4]SZ[19]";
    for (int i = 0; i < MOVES; ++i) {
        const int p = (i * 7) % 361;
        text += std::string("(;") + (i % 2 == 0 ? "B[" : "W[") + static_cast<char>('a' + p % 19) +
                static_cast<char>('a' + p / 19) + "]";
    }
    text.append(MOVES, ')');
    text += ")";
    const fs::path record = dir_ / "records" / "huge.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, text));
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    EXPECT_TRUE(dump_has(dump, "19×19 board, move 100,000", 240s)) << read_text(log);
    EXPECT_EQ(wait_window_name(win, "huge.sgf — Moriv.AI"), "huge.sgf — Moriv.AI");
    EXPECT_EQ(log_count(log, "variations nest more than 1,000 deep"), 1u) << read_text(log);
    screenshot("huge_nested_record");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(60s), 0) << read_text(log);
    EXPECT_EQ(read_text(record), text) << "the record is left as it was";
}

}  // namespace
