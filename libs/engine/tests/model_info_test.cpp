/*
 * Checks what can be learned about a network from its name and from the first lines of its
 * gzip-compressed file. The name yields the run, the size and two counters, and from the size
 * follows a cost. The file reader takes name and version from the top, looks for the trunk line
 * and falls back on the file's own name for the run's details. Failures tell apart unreadable
 * content and an error from the system.
 */
#include "moriv/engine/model_info.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

namespace moriv::engine::model_info {
namespace {

namespace fs = std::filesystem;

TEST(ModelName, RunSizeStepsAndRowsReadFromTheName) {
    struct Case {
        const char* name;
        ModelInfo info;
        std::optional<double> cost;
    };

    // The cost is blocks times channels squared: b18c384nbt gives 18 * 384 * 384 = 2654208. The
    // run is whatever stands before the size, dashes included, so b20c, which lacks its channel
    // number, leaves the run empty as well. Parts such as s+ and sx hold no number and are passed
    // over until s7. A size too large to count with keeps its text but has no cost.
    const Case cases[] = {
        {"kata1-b18c384nbt-s9996604416-d4316597426",
         {"kata1", "b18c384nbt", 9996604416ULL, 4316597426ULL},
         2654208.0},
        {"b6c96-s1000", {std::nullopt, "b6c96", 1000, std::nullopt}, 6.0 * 96 * 96},
        {"kata1-b20c-s5", {std::nullopt, std::nullopt, 5, std::nullopt}, std::nullopt},
        {"run-x-b10c128-s+-sx-s7", {"run-x", "b10c128", 7, std::nullopt}, 10.0 * 128 * 128},
        {"b99999999999c1",
         {std::nullopt, "b99999999999c1", std::nullopt, std::nullopt},
         std::nullopt},
        {"", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const ModelInfo got = read(c.name);
        EXPECT_EQ(got, c.info) << c.name;
        EXPECT_EQ(cost(got), c.cost) << c.name;
    }
}

class ModelFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's directory.
        dir_ = fs::temp_directory_path() / ("moriv-model-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }

    void TearDown() override { fs::remove_all(dir_); }

    fs::path gzip(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        gzFile f = gzopen(p.c_str(), "wb");
        gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
        // Closing writes out what zlib still holds, so the file is complete before its path is
        // returned.
        gzclose(f);
        return p;
    }

    fs::path dir_;
};

TEST_F(ModelFile, HeaderLinesGiveNameVersionAndSize) {
    // Blanks around the version are trimmed, and lines before trunk, such as conv1, are skipped;
    // the two lines after it are blocks and channels.
    const std::string header =
        "kata1-b18c384nbt-s9996604416-d4316597426\n 11 \nconv1\ntrunk\n18\n384\n";
    auto got = read_model_file(gzip("m.bin.gz", header + std::string(100000, 'x')));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->name, "kata1-b18c384nbt-s9996604416-d4316597426");
    EXPECT_EQ(got->version, 11u);
    EXPECT_EQ(got->blocks, 18u);
    EXPECT_EQ(got->channels, 384u);
    EXPECT_EQ(got->info.family, "kata1");

    auto crlf = read_model_file(gzip(
        "c.bin.gz", "kata1-b18c384nbt-s9996604416-d4316597426\r\n11\r\ntrunk\r\n18\r\n384\r\n"));
    ASSERT_TRUE(crlf);
    EXPECT_EQ(*crlf, *got);

    // The header lacks the run's details; the file's name has them.
    auto named = read_model_file(gzip("kata1-b10c128-s1-d2.bin.gz", "model\n8\ntrunk\n10\n128\n"));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->info, (ModelInfo{"kata1", "b10c128", 1, 2}));
}

TEST_F(ModelFile, WhatIsNotAReadableModelFailsWithoutText) {
    // Only about 160 bytes, but 72 lines come before trunk, so the number of lines searched has to
    // be bounded.
    std::string far_lines = "model\n8\n";
    for (int i = 0; i < 70; ++i)
        far_lines += "x\n";
    far_lines += "trunk\n10\n128\n";
    // Here trunk is just the fourth line but starts after 5009 bytes, so the bytes are bounded
    // too.
    const std::string far_bytes = "model\n8\n" + std::string(5000, 'y') + "\ntrunk\n10\n128\n";
    // The header is complete, so the refusal comes from the lack of compression; zlib's gzread
    // would pass such text through unchanged.
    const fs::path plain = dir_ / "plain.bin.gz";
    std::ofstream(plain) << "model\n8\ntrunk\n10\n128\n";
    const fs::path truncated = dir_ / "cut.bin.gz";
    {
        const fs::path whole =
            gzip("whole.bin.gz", "model\n8\ntrunk\n10\n" + std::string(9000, 'z'));
        std::ifstream in(whole, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    }
    const fs::path cases[] = {
        gzip("empty-name.bin.gz", "\n8\ntrunk\n10\n128\n"),
        gzip("lines.bin.gz", far_lines),
        gzip("bytes.bin.gz", far_bytes),
        gzip("short.bin.gz", "model\n8\ntrunk\n10\n"),
        gzip("version.bin.gz", "model\nv8\ntrunk\n10\n128\n"),
        plain,
        truncated,
    };
    for (const fs::path& p : cases) {
        auto got = read_model_file(p);
        ASSERT_FALSE(got) << p;
        EXPECT_FALSE(got.error().system_text) << p;
    }
    auto missing = read_model_file(dir_ / "none.bin.gz");
    ASSERT_FALSE(missing);
    // The system's own message is set when the file can't be opened, and not for the bad contents
    // above.
    EXPECT_TRUE(missing.error().system_text);
}

}  // namespace
}  // namespace moriv::engine::model_info
