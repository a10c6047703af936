// Files dropped on the window: the drop step run through whole frames of a headless App.
#include "app/drops.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/app.h"
#include "app/file_browser.h"
#include "app/frame.h"
#include "app/startup.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "windows/file_browser/window.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;

class DropFrames : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-drops-");
        fs::create_directories(dir_ / "folder");
        for (const char* name : {"a.sgf", "b.sgf"}) {
            fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", dir_ / name);
        }
        std::ofstream(dir_ / "notes.txt") << "not a game";
        app_ = testing::fresh_app(dir_);
        ASSERT_TRUE(app_);
    }

    void TearDown() override {
        app_.reset();
        fs::remove_all(dir_);
    }

    // One frame with these files dropped on the window.
    void drop(std::vector<fs::path> paths) {
        FrameIo io;
        io.dropped_files = std::move(paths);
        ui_.frame([&]() { frame::update(*app_, io); });
    }

    void one_frame() {
        FrameIo io;
        ui_.frame([&]() { frame::update(*app_, io); });
    }

    // At least one frame, then more until `done` holds.
    bool frames_until(const std::function<bool()>& done) {
        one_frame();
        return testing::poll_until(done, [&] { one_frame(); });
    }

    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const Notice& n : app_->shell.notices.items()) {
            if (n.level == NoticeLevel::Warning)
                out.push_back(n.text);
        }
        return out;
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(DropFrames, ThreeDroppedFilesOpenTheFirstAndWarnOfTheOtherTwo) {
    browser_session::open(*app_, file_browser::BrowserKind::Record, dir_);
    ASSERT_TRUE(app_->browser);
    drop({dir_ / "a.sgf", dir_ / "b.sgf", dir_ / "notes.txt"});
    // The browser would otherwise answer for a record that is no longer the one coming.
    EXPECT_FALSE(app_->browser);
    ASSERT_TRUE(frames_until([&]() { return app_->doc.document.path.has_value(); }));
    EXPECT_EQ(app_->doc.document.path, dir_ / "a.sgf");
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"Opened a.sgf; the 2 other files dropped were not opened"});
}

TEST_F(DropFrames, ALaterDropOvertakesALoadStillPending) {
    drop({dir_ / "a.sgf"});
    drop({dir_ / "b.sgf"});
    ASSERT_TRUE(frames_until([&]() { return !app_->loads.pending.has_value(); }));
    // Let any result of the first load arrive too: it must not win.
    for (int i = 0; i < 10; ++i)
        one_frame();
    EXPECT_EQ(app_->doc.document.path, dir_ / "b.sgf");
    EXPECT_TRUE(warnings().empty());
}

TEST_F(DropFrames, RefusedDropsChangeNothingAndEditsAreAskedAbout) {
    drop({dir_ / "folder"});
    drop({dir_ / "notes.txt"});
    EXPECT_FALSE(app_->loads.pending.has_value());
    EXPECT_FALSE(app_->doc.document.path.has_value());
    EXPECT_EQ(warnings(),
              (std::vector<std::string>{"folder is a folder; drop a game record file to open it",
                                        "notes.txt is not a game record"}));

    // Over unsaved edits the dropped record waits behind the replace question.
    app_->doc.document.unsaved_edits = true;
    drop({dir_ / "a.sgf"});
    ASSERT_TRUE(frames_until([&]() { return app_->window_requests.replacement.has_value(); }));
    EXPECT_FALSE(app_->doc.document.path.has_value());
}

TEST_F(DropFrames, APipeNamedLikeARecordFailsCleanlyByEveryRoadThatOpensIt) {
    // Nobody writes to the pipe: a read that waited for a writer would never end.
    const fs::path pipe = dir_ / "x.sgf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((dir_ / "folder" / "x.sgf").c_str(), 0600), 0);
    namespace typed = windows::file_browser::typed;
    // A typed path to it is a record the browser opens at once, as a double-click does.
    EXPECT_EQ(windows::file_browser::check_typed_path(file_browser::BrowserKind::Record,
                                                      pipe.string(), false),
              (windows::file_browser::TypedPath{typed::File{dir_, pipe}}));
    const std::vector<std::pair<const char*, std::function<void()>>> roads = {
        {"dropped",
         [&]() {
             drop({pipe});
         }},
        // Another pipe of the name, so that its notice is a new one.
        {"chosen in the browser",
         [&]() {
             browser_session::open(*app_, file_browser::BrowserKind::Record, dir_ / "folder");
             browser_session::carry_out(*app_,
                                        file_browser::action::Confirm{dir_ / "folder" / "x.sgf"});
         }},
    };
    // The load's failure is said as an error notice naming the file.
    const auto said = [&]() {
        std::vector<std::string> out;
        for (const Notice& n : app_->shell.notices.items())
            out.push_back(n.text);
        return out;
    };
    for (const auto& [road, open] : roads) {
        SCOPED_TRACE(road);
        const std::size_t before = said().size();
        open();
        ASSERT_TRUE(frames_until([&]() { return !app_->loads.pending.has_value(); }));
        EXPECT_FALSE(app_->doc.document.path.has_value());
        const std::vector<std::string> now = said();
        ASSERT_EQ(now.size(), before + 1);
        EXPECT_NE(now.back().find("x.sgf"), std::string::npos) << now.back();
        EXPECT_EQ(app_->shell.notices.items().back().level, NoticeLevel::Error);
    }
}

}  // namespace
}  // namespace moriv::app
