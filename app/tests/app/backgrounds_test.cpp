#include "ui/backgrounds.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/log.h"

#include "support/hostile_files.h"

namespace moriv::app::background {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void write_png(const fs::path& p, int w, int h, const std::vector<unsigned char>& rgba) {
    ASSERT_NE(stbi_write_png(p.c_str(), w, h, 4, rgba.data(), w * 4), 0);
}

// The picture fuzz target's seeds, which hold the inputs it found.
fs::path fixture(const char* name) {
    return fs::path(MORIV_APP_SOURCE_DIR) / ".." / "fuzz" / "corpus" / "picture" / name;
}

std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A cache whose reads run on real threads of the test and whose uploads are counted.
class Backgrounds : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-bg-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        old_sink_ = moriv::log::set_sink([this](const moriv::log::Record& r) {
            if (r.level == moriv::log::Level::Warn && r.target == "moriv_app::background") {
                std::lock_guard lock(mutex_);
                warnings_.emplace_back(r.message);
            }
        });
    }

    void TearDown() override {
        for (auto& t : threads_)
            t.join();
        moriv::log::set_sink(old_sink_);
        fs::remove_all(dir_);
    }

    TextureCache cache(int max_side = 4096) {
        TextureHost host;
        host.max_side = max_side;
        host.run_blocking = [this](std::function<void()> job) {
            threads_.emplace_back(std::move(job));
        };
        host.upload = [this](const Picture& p, bool tile) -> std::optional<Texture> {
            uploads_.push_back({p.rgba, tile});
            return Texture{uploads_.size(), p.width, p.height};
        };
        return TextureCache(std::move(host));
    }

    // Asks for the texture frame after frame, as the painter does, until it comes or time is up.
    std::optional<Texture> frames(TextureCache& c,
                                  const fs::path& p,
                                  bool tile,
                                  std::chrono::milliseconds limit = 30s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::optional<Texture> t;
        while (!t && std::chrono::steady_clock::now() < deadline) {
            t = c.load_texture(p, tile);
            std::this_thread::sleep_for(5ms);
        }
        return t;
    }

    std::vector<std::string> warnings() {
        std::lock_guard lock(mutex_);
        return warnings_;
    }

    fs::path dir_;
    std::vector<std::thread> threads_;
    std::vector<std::pair<std::vector<unsigned char>, bool>> uploads_;
    std::mutex mutex_;
    std::vector<std::string> warnings_;
    moriv::log::Sink old_sink_;
};

TEST_F(Backgrounds, APictureIsUploadedOncePerTileFlagWithStraightAlpha) {
    const fs::path png = dir_ / "p.png";
    // A half-transparent red pixel beside an opaque blue one.
    write_png(png, 2, 1, {255, 0, 0, 128, 0, 0, 255, 255});
    auto c = cache();
    auto plain = frames(c, png, false);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->width, 2);
    EXPECT_EQ(plain->height, 1);
    auto tiled = frames(c, png, true);
    ASSERT_TRUE(tiled);
    EXPECT_NE(plain->id, tiled->id);
    EXPECT_EQ(c.load_texture(png, false), plain) << "later frames are a lookup";
    ASSERT_EQ(uploads_.size(), 2U);
    EXPECT_FALSE(uploads_[0].second);
    EXPECT_TRUE(uploads_[1].second);
    // The toolkit's renderer blends straight alpha: the colour stays 255, not 128.
    EXPECT_EQ(uploads_[0].first, (std::vector<unsigned char>{255, 0, 0, 128, 0, 0, 255, 255}));
    EXPECT_TRUE(warnings().empty());
}

// Whatever stands at the path, the interface never waits for it: one warning, no texture, and
// the file is not tried again.
TEST_F(Backgrounds, WhatIsNoUsablePictureCostsOneWarningAndNoTexture) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* words;
    };

    const Case cases[] = {
        {"missing", [](const fs::path&) {}, "could not read background"},
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"dev_zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"text named png", [](const fs::path& p) { std::ofstream(p) << "this is no picture\n"; },
         "could not decode background"},
        {"taller than any texture",
         [](const fs::path& p) { write_png(p, 1, 100000, std::vector<unsigned char>(400000)); },
         "the largest texture is 4096"},
        // The image library's BMP decoder reads a short palette's missing colours from memory
        // it never wrote: no BMP is taken, whatever the file is named.
        {"bmp named png", [](const fs::path& p) { fs::copy_file(fixture("short_palette.bmp"), p); },
         "not a PNG or JPEG picture"},
        {"png cut inside a chunk",
         [](const fs::path& p) {
             const std::string whole = bytes_of(fixture("rgba.png"));
             std::ofstream(p, std::ios::binary) << whole.substr(0, whole.size() - 20);
         },
         "a PNG chunk is cut short"},
        // Counts adding up to more than 256 symbols would write past the decoder's tables.
        {"jpeg with an overfull Huffman table",
         [](const fs::path& p) { fs::copy_file(fixture("huffman_counts_past_256.jpg"), p); },
         "a JPEG Huffman table is damaged"},
        {"too large a file",
         [](const fs::path& p) {
             std::ofstream out(p, std::ios::binary);
             out.seekp(static_cast<std::streamoff>(PICTURE_FILE_LIMIT));
             out.put('x');
         },
         "larger than"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const fs::path p = dir_ / (std::string(k.name) + ".png");
        k.make(p);
        auto c = cache();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(frames(c, p, false, 300ms));
        // Far above the frames' time: only a read that never ends (a fifo, /dev/zero) fails.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
        for (auto& t : threads_)
            t.join();
        threads_.clear();
        EXPECT_FALSE(c.load_texture(p, false));
        EXPECT_TRUE(threads_.empty()) << "a failure is remembered, never read again";
        auto w = warnings();
        ASSERT_EQ(w.size(), 1U);
        EXPECT_NE(w[0].find(k.words), std::string::npos) << w[0];
        std::lock_guard lock(mutex_);
        warnings_.clear();
    }
    EXPECT_TRUE(uploads_.empty());
}

// PNG and JPEG pictures are known by their first bytes, whatever their names, and read the
// same every time; a PNG with an IDAT chunk holding nothing (which the image library would
// copy into a buffer it has not made yet) reads as the same picture without it.
TEST_F(Backgrounds, PngAndJpegPicturesAreReadByTheirContents) {
    const fs::path jpeg = dir_ / "photo.png";
    fs::copy_file(fixture("small.jpg"), jpeg);
    auto photo = read_picture(jpeg, 4096);
    ASSERT_TRUE(photo) << display(photo.error(), jpeg);
    EXPECT_EQ(photo->width, 8);
    EXPECT_EQ(photo->height, 8);
    EXPECT_EQ(photo->rgba.size(), 8U * 8U * 4U);

    // A damaged JPEG whose decoding leaves parts of the decoder's buffers unwritten: every
    // read gives the same answer.
    const fs::path damaged = dir_ / "damaged.jpg";
    fs::copy_file(fixture("damaged_scan.jpg"), damaged);
    const auto once = read_picture(damaged, 4096);
    const auto twice = read_picture(damaged, 4096);
    ASSERT_EQ(once.has_value(), twice.has_value());
    if (once) {
        EXPECT_EQ(once->rgba, twice->rgba);
    }

    const fs::path empty_idat = dir_ / "empty_idat";
    fs::copy_file(fixture("empty_idat.png"), empty_idat);
    for (int read = 0; read < 2; ++read) {
        auto p = read_picture(empty_idat, 4096);
        ASSERT_TRUE(p) << display(p.error(), empty_idat);
        EXPECT_EQ(p->width, 2);
        EXPECT_EQ(p->height, 1);
        EXPECT_EQ(p->rgba, (std::vector<unsigned char>{255, 0, 0, 128, 0, 0, 255, 255}));
    }
}

}  // namespace
}  // namespace moriv::app::background
