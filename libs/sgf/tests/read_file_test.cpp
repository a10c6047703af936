// A record's file read for the reader gives what files::read_file gives, large or small, and
// refuses what it refuses.
#include "moriv/sgf/read_file.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "moriv/sgf/node.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

namespace moriv::sgf {
namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own, named after the process and the test, so that tests run
// in parallel by several processes do not write over one another's files.
class RecordFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-record-file-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers of an earlier run under the same name
        // are cleared first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    void TearDown() override {
        fs::remove_all(dir_);
        // The test body's trees are gone by now, so the slabs the pool kept from them can be
        // released and do not carry over into the next test.
        detail::pool_release_kept();
    }

    fs::path write(const char* name, const std::string& text) const {
        fs::path path = dir_ / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is returned. Writing under a name already used replaces the old
        // content.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path dir_;
};

// A collection of bare games some megabytes long: a file the reader is read ahead for.
std::string large_collection() {
    // A move takes 6 bytes, so a game is 13 + 50,000 * 6 + 2 = 300,015 bytes and the twenty
    // together 6,000,300.
    std::string game = "(;GM[1]SZ[19]";
    for (int m = 0; m < 50000; ++m) {
        game += m % 2 == 0 ? ";B[" : ";W[";
        // The letters stay within a to s and repeat after 361 moves; m = 20 gives ";B[bb]".
        game += static_cast<char>('a' + m % 19);
        game += static_cast<char>('a' + (m / 19) % 19);
        game += ']';
    }
    game += ")\n";
    std::string text;
    for (int g = 0; g < 20; ++g) {
        text += game;
    }
    return text;
}

TEST_F(RecordFiles, ReadWholeLargeOrSmall) {
    for (const std::string& text : {std::string("(;GM[1];B[aa])"), large_collection()}) {
        SCOPED_TRACE(text.size());
        const fs::path path = write("game.sgf", text);
        auto bytes = read_file(path);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, text);
        // Both buffers are parsed, so a reader that depended on which of them holds the text would
        // show up here.
        auto parsed = parser::parse_bytes(*bytes);
        ASSERT_TRUE(parsed);
        auto plain = parser::parse_bytes(text);
        ASSERT_TRUE(plain);
        EXPECT_EQ(collection_to_text(parsed->collection), collection_to_text(plain->collection));
    }
}

TEST_F(RecordFiles, RefuseWhatTheFileReaderRefuses) {
    const fs::path large = write("large.sgf", large_collection());

    struct Case {
        fs::path path;
        std::uint64_t limit;
        files::ReadError::Reason reason;
    };

    // The first two cases set the highest limit so that size cannot be the reason for refusal; the
    // third allows 1000 bytes for a file of some six million.
    for (const Case& c : {Case{dir_ / "missing.sgf", UINT64_MAX, files::ReadError::Reason::System},
                          Case{dir_, UINT64_MAX, files::ReadError::Reason::NotAFile},
                          Case{large, 1000, files::ReadError::Reason::TooLarge}}) {
        SCOPED_TRACE(c.path.string());
        auto bytes = read_file(c.path, c.limit);
        ASSERT_FALSE(bytes);
        EXPECT_EQ(bytes.error().reason, c.reason);
        auto plain = files::read_file(c.path, c.limit);
        ASSERT_FALSE(plain);
        // The whole error must match that of files::read_file, not the reason alone.
        EXPECT_TRUE(bytes.error() == plain.error());
    }
}

}  // namespace
}  // namespace moriv::sgf
