// The SGF Properties area on the first node of a record read from GIB: the fields as the file
// spelled them, each with its line counted from 1 and the SGF property it became.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/bodies/node_props.h"
#include "app/frame.h"
#include "app/startup.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "ui/access.h"

namespace moriv::app::panels::node_props {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(SourceFields, AGibRecordShowsItsFieldsWithTheirLines) {
    const fs::path dir = fs::temp_directory_path() / "moriv-source-fields";
    // A run that stopped early leaves its folder behind, so it is cleared before as well as after;
    // removing a path that does not exist is no error.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path record = dir / "g.gib";
    std::ofstream(record) << "\\[GAMEBLACKNAME=Alpha\\]\n\\[GAMEWHITENAME=Beta\\]\n";
    startup::StartupOptions opts = testing::data_folder_options(dir);
    opts.file = record;
    std::unique_ptr<App> app = testing::build_app(std::move(opts));
    ASSERT_TRUE(app);
    testing::HeadlessImgui ui;
    // The record is not there as soon as the app is built: frames are run until the document has a
    // format, and the assertion after the poll catches one that never gets it.
    testing::poll_until([&] { return static_cast<bool>(app->doc.document.format); },
                        [&] {
                            FrameIo io;
                            ui.frame([&]() { frame::update(*app, io); });
                        });
    ASSERT_TRUE(app->doc.document.format);
    app->doc.current = app->doc.game().root();
    access::set_listening(true);
    for (int i = 0; i < 2; ++i) {
        ui.frame([&]() {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(600, 500));
            ImGui::Begin("props");
            body(*app, ImVec2(0, 0), ImVec2(600, 500), 7);
            ImGui::End();
            access::end_frame();
        });
    }
    std::vector<std::pair<std::string, std::string>> rows;
    bool heading = false;
    for (const access::Node& n : access::last_frame()) {
        heading = heading || (n.role == access::Role::Table && n.name == "Fields of the GIB file");
        // rfind from position 0 can match only at the start, so this keeps the rows whose name
        // begins with GAME and passes over the area's other rows.
        if (n.role == access::Role::Row && n.name.rfind("GAME", 0) == 0)
            rows.emplace_back(n.name, n.value);
    }
    // Switched off ahead of the checks, since a failing ASSERT_EQ leaves the test at once and
    // would keep the record on for later tests.
    access::set_listening(false);
    EXPECT_TRUE(heading);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, "GAMEBLACKNAME");
    EXPECT_EQ(rows[0].second, "Alpha · line 1  \u2192 PB");
    EXPECT_EQ(rows[1].second, "Beta · line 2  \u2192 PW");
    // The app has its data folder in dir, so it is destroyed before the folder is deleted.
    app.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace moriv::app::panels::node_props
