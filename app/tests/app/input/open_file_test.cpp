// File › Open: where the game browser opens, what it lists as Recent, and that the folder the
// program was started in serves only until a record is opened.
#include "app/input/open_file.h"

#include <filesystem>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/file_browser.h"
#include "app/files.h"
#include "app/startup.h"
#include "support/fresh_app.h"

namespace moriv::app::input {
namespace {

namespace fs = std::filesystem;
using file_browser::BrowserKind;

// Each test gets its own folder tree with one small record in games, and an App built on that
// folder. No test creates a folder named gone, which stands for one removed since it was
// remembered.
class OpenFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-open-file-");
        for (const char* folder : {"home", "launched", "recent", "last", "games"})
            fs::create_directories(dir_ / folder);
        // The temporary stream closes at the end of the statement, so the record is complete on
        // disk before a test reads it.
        std::ofstream(dir_ / "games" / "a.sgf") << "(;GM[1]FF[4]SZ[9];B[ee])";
        app_ = testing::fresh_app(dir_);
        ASSERT_TRUE(app_);
    }

    void TearDown() override {
        // The App goes first, so that nothing of it still uses the folder while it is removed.
        app_.reset();
        fs::remove_all(dir_);
    }

    fs::path dir_;
    std::unique_ptr<App> app_;
};

// Candidates are tried in order: the current path, the further ones, the home folder, and last the
// root, which needs no check. An existing file counts only as the current path, where its parent
// folder is taken; among the further candidates it is skipped.
TEST_F(OpenFile, TheStartFolderIsTheFirstCandidateThatIsAnExistingFolder) {
    struct Case {
        const char* what;
        std::optional<fs::path> current;
        std::vector<std::optional<fs::path>> further;
        std::optional<fs::path> home;
        fs::path expected;
    };

    const fs::path d = dir_;
    // In the third case games/a.sgf is replaced by gone/a.sgf: its parent does not exist, so the
    // search moves on to recent and never reaches home.
    const std::vector<Case> cases = {
        {"the current file's folder",
         d / "games" / "a.sgf",
         {d / "recent"},
         d / "home",
         d / "games"},
        {"a current path that is a folder is taken itself",
         d / "games",
         {},
         d / "home",
         d / "games"},
        {"a current file whose folder is gone",
         d / "gone" / "a.sgf",
         {d / "recent"},
         d / "home",
         d / "recent"},
        {"gone and unset candidates are passed over",
         std::nullopt,
         {std::nullopt, d / "gone", d / "last"},
         d / "home",
         d / "last"},
        {"a file is no candidate folder",
         std::nullopt,
         {d / "games" / "a.sgf"},
         d / "home",
         d / "home"},
        {"nothing exists: the root", d / "gone" / "x", {d / "gone"}, d / "gone", "/"},
        {"no home", std::nullopt, {}, std::nullopt, "/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(start_folder(c.current, c.further, c.home), c.expected) << c.what;
}

TEST_F(OpenFile, TheGameBrowserStartsAtTheLaunchFolderUntilARecordIsOpened) {
    settings::UiSection& ui = app_->shell.settings.ui;
    app_->launch.start_folder = dir_ / "launched";
    // A recent folder that exists is set as well, so the first open shows that the launch folder
    // comes before it.
    ui.recent_folders.record = {dir_ / "recent"};
    open_file(*app_, BrowserKind::Record);
    ASSERT_TRUE(app_->browser);
    EXPECT_EQ(app_->browser->browser.folder(), dir_ / "launched");
    EXPECT_EQ(app_->browser->browser.kind(), BrowserKind::Record);

    // The launch folder gone: the newest record folder.
    app_->launch.start_folder = dir_ / "gone";
    open_file(*app_, BrowserKind::Record);
    EXPECT_EQ(app_->browser->browser.folder(), dir_ / "recent");

    // A record opened: its folder, and the launch folder is forgotten.
    app_->launch.start_folder = dir_ / "launched";
    const fs::path record = dir_ / "games" / "a.sgf";
    // The load runs directly on the test's thread and returns a variant; the assertion below
    // guards the std::get that takes the record out.
    auto loaded = files::load_job(record);
    ASSERT_TRUE(std::holds_alternative<document::LoadedRecord>(loaded));
    // The record is moved out of the variant, so loaded must not be read after this call.
    files::open_loaded(*app_, std::move(std::get<document::LoadedRecord>(loaded)), record);
    EXPECT_FALSE(app_->launch.start_folder);
    open_file(*app_, BrowserKind::Record);
    EXPECT_EQ(app_->browser->browser.folder(), dir_ / "games");
    // The opened record's folder now stands ahead of recent, which was the only entry before.
    EXPECT_EQ(ui.recent_folders.record.front(), dir_ / "games");
}

TEST_F(OpenFile, WithNoRecordFolderKeptTheLastSaveFolderIsTheRecentPlace) {
    settings::UiSection& ui = app_->shell.settings.ui;
    ui.recent_folders.record.clear();
    ui.last_directory = dir_ / "last";
    // A browser of another kind lists its own recent folders only.
    ui.recent_folders.model = {dir_ / "recent", dir_ / "gone"};
    // With the record list empty, last_directory serves both as the folder shown and as the single
    // Recent entry, labelled with the last part of its path.
    open_file(*app_, BrowserKind::Record);
    ASSERT_TRUE(app_->browser);
    EXPECT_EQ(app_->browser->browser.folder(), dir_ / "last");
    ASSERT_EQ(app_->browser->places.recent.size(), 1U);
    EXPECT_EQ(app_->browser->places.recent[0].path, dir_ / "last");
    EXPECT_EQ(app_->browser->places.recent[0].label, "last");

    open_file(*app_, BrowserKind::Model);
    // Two model folders are stored but gone does not exist, so one is listed. The last save folder
    // is not added, because this kind has a recent folder of its own.
    ASSERT_EQ(app_->browser->places.recent.size(), 1U);
    EXPECT_EQ(app_->browser->places.recent[0].path, dir_ / "recent");
    // A fresh browser each time, with a newer listing number.
    EXPECT_EQ(app_->browser->browser.kind(), BrowserKind::Model);
}

TEST_F(OpenFile, AStoredThumbnailSizeOutOfRangeIsBroughtBackAndSortsAreTheKinds) {
    settings::BrowserPrefs& prefs = app_->shell.settings.ui.file_browser;
    prefs.sorts.record = {settings::SortKey::Black, false};
    // Stored sizes are held between 64 and 256: 500 becomes 256 and 10 becomes 64, while 200
    // stays. NaN needs a case of its own, since it compares false with both bounds and would pass
    // through a plain clamp; it becomes 128.
    const std::vector<std::pair<float, float>> sizes = {
        {500.0F, 256.0F},
        {10.0F, 64.0F},
        {std::numeric_limits<float>::quiet_NaN(), 128.0F},
        {200.0F, 200.0F}};
    for (const auto& [stored, shown] : sizes) {
        prefs.thumb_size = stored;
        // The counter is read before each open, so the new browser's token must be exactly one
        // higher.
        const std::uint64_t before = app_->listing_counter->load();
        open_file(*app_, BrowserKind::Record);
        ASSERT_TRUE(app_->browser);
        EXPECT_EQ(app_->browser->browser.prefs.thumb_size, shown) << stored;
        // prefs refers to the App's own settings, so this shows that the corrected size is written
        // back and not just used by the browser.
        EXPECT_EQ(prefs.thumb_size, shown) << stored;
        EXPECT_EQ(app_->browser->browser.sort_key, settings::SortKey::Black);
        EXPECT_FALSE(app_->browser->browser.ascending);
        EXPECT_EQ(app_->browser->browser.listing_token(), before + 1);
    }
}

// The loader builds the board the record opens on, and it reaches the open game with it: the
// last move here is played on a stone, which only building its position marks as forced.
TEST_F(OpenFile, TheLoaderBuildsTheBoardTheRecordOpensOn) {
    const fs::path record = dir_ / "games" / "forced.sgf";
    std::ofstream(record) << "(;GM[1]FF[4]SZ[9];B[ee];W[cc];B[cc])";
    auto loaded = files::load_job(record);
    ASSERT_TRUE(std::holds_alternative<document::LoadedRecord>(loaded));
    // read refers to the game inside loaded and is valid only until open_loaded moves it out
    // further down; the key end is kept for the checks after that.
    const game::Game& read = std::get<document::LoadedRecord>(loaded).game;
    const game::NodeKey end = read.line_end(read.root());
    EXPECT_TRUE(read.is_forced(end));
    EXPECT_FALSE(game::Game(read).is_forced(end)) << "a game's copy starts without its boards";
    // A copy keeps the moves but not the forced mark, so prepare_opening has to build the position
    // before is_forced answers true.
    game::Game prepared(read);
    files::prepare_opening(prepared);
    EXPECT_TRUE(prepared.is_forced(end)) << "the loader's own step, as the benches call it";
    files::open_loaded(*app_, std::move(std::get<document::LoadedRecord>(loaded)), record);
    // The game opens at the end of its line, on the node whose board the loader built, and the
    // same key still finds it there.
    EXPECT_EQ(app_->doc.current, end);
    EXPECT_TRUE(app_->doc.game().is_forced(end));
}

}  // namespace
}  // namespace moriv::app::input
