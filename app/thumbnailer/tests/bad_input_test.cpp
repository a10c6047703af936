// What a file manager may hand the thumbnailer that is no record, or that it cannot write: each
// through the real program, which must end (the deadline only catches a hang) with a non-zero
// exit, one line on stderr and nothing at OUTPUT.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "child.h"
#include "file_uri.h"

namespace moriv::thumbnailer {
namespace {

using testing::ChildResult;
using testing::data_file;
using testing::run_child;
using testing::slurp;
using testing::TempDir;
using testing::write_file;

int count_entries(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

// The cases share one folder and their inputs stay in it, so each run is compared with the count
// taken just before it, not with a fixed number.
TEST(BadInput, EachEndsNonZeroWithOneLineAndNoPng) {
    TempDir dir;
    const std::string d = dir.path();

    // The input is a function so that its file, pipe or folder is made only when the loop reaches
    // the case. The lambdas hold `d` by reference, which outlives them here.
    const struct {
        const char* what;
        // Makes the input and gives the INPUT argument.
        std::function<std::string()> input;
        std::string output;  // empty: d + "/out.png"
    } cases[] = {
        // A record cut inside a value is read up to the cut; one whose first value opens
        // before any game and never closes holds no game at all.
        {"a damaged record",
         [&] {
             write_file(d + "/damaged.sgf", "C[(;GM[1]FF[4]SZ[19]\x01\x02;B[pd");
             return d + "/damaged.sgf";
         },
         ""},
        {"an empty file",
         [&] {
             write_file(d + "/empty.sgf", "");
             return d + "/empty.sgf";
         },
         ""},
        {"a file over 16 MiB",
         [&] {
             const std::string p = d + "/huge.sgf";
             // The file starts as a real record and is then extended with zero bytes to 16777217,
             // one byte past the limit.
             write_file(p, slurp(data_file("small-13.sgf")));
             std::filesystem::resize_file(p, 16U * 1024U * 1024U + 1U);
             return p;
         },
         ""},
        {"a pipe with no writer",
         [&] {
             ::mkfifo((d + "/fifo.sgf").c_str(), 0644);
             // A blocking open of a pipe for reading waits for a writer, so a program that opened
             // it that way would sit here until the deadline.
             return file_uri(d + "/fifo.sgf");
         },
         ""},
        {"a folder",
         [&] {
             std::filesystem::create_directory(d + "/folder.sgf");
             return d + "/folder.sgf";
         },
         ""},
        {"a character device", [] { return std::string("/dev/zero"); }, ""},
        {"a PNG renamed .sgf",
         [&] {
             // The length is given because the bytes hold NULs, where a plain C string would end.
             // The 24 bytes reach to the end of the picture's height.
             write_file(
                 d + "/picture.sgf",
                 std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06", 24));
             return d + "/picture.sgf";
         },
         ""},
        // Bytes that are not text are no record, even where a game's brackets turn up in them.
        {"a program renamed .sgf, with a game's brackets in it",
         [&] {
             // The literal is split after the first byte because a hex escape swallows every hex
             // digit that follows it, and the E of ELF is one. The length counts the NULs: 10
             // bytes before the game, 20 of game and 3 after make 33.
             write_file(d + "/program.sgf",
                        std::string("\x7f"
                                    "ELF\x02\x01\x01\0\0\0(;GM[1]SZ[19];B[pd])\0\x13\x37",
                                    33));
             return d + "/program.sgf";
         },
         ""},
        {"control bytes without a NUL around a game",
         [&] {
             std::string bytes;
             // Eight rounds of the values 1 to 8 put 64 control bytes before the game, none of
             // them NUL, so looking for a NUL alone would not catch this file.
             for (int i = 0; i < 8; ++i) {
                 for (char c = 1; c < 9; ++c)
                     bytes += c;
             }
             write_file(d + "/controls.sgf", bytes + "(;GM[1]SZ[9];B[ee])");
             return d + "/controls.sgf";
         },
         ""},
        {"a chess record", [] { return data_file("chess.sgf"); }, ""},
        {"an sftp:// URI", [] { return std::string("sftp://example.org/game.sgf"); }, ""},
        {"a file URI of another machine", [] { return std::string("file://example.org/game.sgf"); },
         ""},
        {"a missing file", [&] { return file_uri(d + "/missing.sgf"); }, ""},
        {"a folder no one may write in", [] { return data_file("small-13.sgf"); },
         "/proc/moriv-thumbnail.png"},
        {"an output folder that is a file",
         [&] {
             write_file(d + "/plain-file", "x");
             return data_file("small-13.sgf");
         },
         d + "/plain-file/out.png"},
        {"an output folder that does not exist", [] { return data_file("small-13.sgf"); },
         d + "/no-such-folder/out.png"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string input = c.input();
        const std::string output = c.output.empty() ? d + "/out.png" : c.output;
        // Counted after the input is made, otherwise the input itself would look like a leftover.
        const int before = count_entries(d);
        const ChildResult r = run_child({MORIV_THUMBNAILER, "-s", "128", input, output});
        ASSERT_FALSE(r.hung);
        EXPECT_EQ(r.exit_code, 1) << r.err;
        // Needed before the newline check: on an empty string `find` gives npos and `size() - 1`
        // wraps round to the same value, so the two would compare equal.
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.rfind("moriv-thumbnailer: ", 0), 0U) << r.err;
        // The first newline must also be the last character, which rules out both a second line
        // and an unfinished one.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_FALSE(std::filesystem::exists(output));
        EXPECT_EQ(count_entries(d), before) << "no temporary file is left";
    }
}

// The refused runs come first because they share `out` and require that it does not exist; only
// then is it filled with old bytes for the run that must replace it.
TEST(BadInput, AWrongCommandLineIsAUsageError) {
    TempDir dir;
    const std::string record = data_file("small-13.sgf");
    const std::string out = dir.path() + "/out.png";
    // With `-s` directly before the record, the path is taken for the size. 99999999999 does not
    // fit the 32-bit size, whose largest value is 4294967295.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {record},
        {"-s", record, out},
        {"-s", "big", record, out},
        {"-s", "-1", record, out},
        {"-s", "99999999999", record, out},
        {record, out, "extra"},
        {record, ""},
    };
    for (const auto& args : cases) {
        std::vector<std::string> argv{MORIV_THUMBNAILER};
        argv.insert(argv.end(), args.begin(), args.end());
        const ChildResult r = run_child(argv);
        ASSERT_FALSE(r.hung);
        EXPECT_EQ(r.exit_code, 2) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // Without -s the size is 128; an existing OUTPUT is replaced whole.
    write_file(out, "old");
    const ChildResult r = run_child({MORIV_THUMBNAILER, record, out}, {}, 60000);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string png = slurp(out);
    ASSERT_GT(png.size(), 24U);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // A PNG has an 8-byte signature, then the header chunk's 4-byte length and 4-byte type, so the
    // big-endian width fills bytes 16 to 19 and 128 shows in the last. The cast matters where char
    // is signed: 128 would read as -128.
    EXPECT_EQ(static_cast<unsigned char>(png[19]), 128) << "width 128";
    EXPECT_EQ(static_cast<unsigned char>(png[25]), 6) << "colour type 6: RGBA";
}

TEST(BadInput, ANameWithANewlineStillGivesOneLine) {
    TempDir dir;
    const std::string input = dir.path() + "/two\nlines.sgf";
    write_file(input, "not a record");
    const ChildResult r = run_child({MORIV_THUMBNAILER, input, dir.path() + "/out.png"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

}  // namespace
}  // namespace moriv::thumbnailer
