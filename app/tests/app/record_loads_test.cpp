// Records read on threads of their own: the latest load wins, and a load still running when
// the App goes is abandoned without touching it.
#include "app/record_loads.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/events.h"
#include "app/files.h"
#include "app/startup.h"
#include "events/app_event.h"
#include "support/fresh_app.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::unique_ptr<App> make_app(const fs::path& data) {
    startup::StartupOptions opts;
    opts.data_dir = data;
    opts.settings_path = data / "settings.json";
    return testing::build_app(std::move(opts));
}

// A record of `moves` moves with a long comment on each.
void write_record(const fs::path& path,
                  const std::string& black,
                  int moves,
                  std::size_t comment_size = 2000) {
    std::ofstream out(path);
    out << "(;GM[1]FF[4]SZ[19]PB[" << black << "]";
    const std::string comment(comment_size, 'x');
    for (int i = 0; i < moves; ++i) {
        const char col = static_cast<char>('a' + (i % 19));
        const char row = static_cast<char>('a' + ((i / 19) % 19));
        out << ";" << (i % 2 == 0 ? 'B' : 'W') << "[" << col << row << "]C[" << comment << "]";
    }
    out << ")";
}

bool wait_all_loads() {
    for (int i = 0; i < 6000 && record_loads::running() > 0; ++i)
        std::this_thread::sleep_for(5ms);
    return record_loads::running() == 0;
}

class RecordLoads : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testing::test_folder("moriv-loads-"); }

    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(RecordLoads, OnlyTheLatestLoadOpensWhicheverArrivesFirst) {
    // The first record asked for is the slower one, so its result usually comes last; either
    // way it must not replace the one asked for after it.
    write_record(dir_ / "slow.sgf", "Slow", 360);
    write_record(dir_ / "quick.sgf", "Quick", 3);
    auto app = make_app(dir_ / "data");
    ASSERT_TRUE(app);
    files::spawn_record_load(*app, OpenRequest{dir_ / "slow.sgf"});
    files::spawn_record_load(*app, OpenRequest{dir_ / "quick.sgf"});
    ASSERT_TRUE(app->loads.pending);
    EXPECT_EQ(app->loads.pending->path, dir_ / "quick.sgf");
    ASSERT_TRUE(wait_all_loads());
    events::drain(*app);
    EXPECT_FALSE(app->loads.pending);
    ASSERT_TRUE(app->doc.document.path);
    EXPECT_EQ(*app->doc.document.path, dir_ / "quick.sgf");
    EXPECT_EQ(app->doc.game().node_count(), 4U);
}

TEST_F(RecordLoads, ALoadOutlivingTheAppIsAbandonedQuietly) {
    write_record(dir_ / "big.sgf", "Big", 360, 20000);
    {
        auto app = make_app(dir_ / "data");
        ASSERT_TRUE(app);
        files::spawn_record_load(*app, OpenRequest{dir_ / "big.sgf"});
        EXPECT_GE(record_loads::running(), 1U);
        // The App goes while the thread reads: nothing may wait for it, and its result must
        // find nothing of the App to touch (the sanitizers watch that).
    }
    EXPECT_TRUE(wait_all_loads());
    // The record itself is untouched by the abandoned load.
    EXPECT_TRUE(fs::exists(dir_ / "big.sgf"));
}

TEST_F(RecordLoads, AFailedLoadEndsTheLoadingState) {
    auto app = make_app(dir_ / "data");
    ASSERT_TRUE(app);
    files::spawn_record_load(*app, OpenRequest{dir_ / "missing.sgf"});
    ASSERT_TRUE(app->loads.pending);
    ASSERT_TRUE(wait_all_loads());
    events::drain(*app);
    EXPECT_FALSE(app->loads.pending);
    EXPECT_FALSE(app->doc.document.path);
}

}  // namespace
}  // namespace moriv::app
