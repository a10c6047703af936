// Edits an editor still holds (here an SGF Properties field being typed) go into the game
// before it is saved, and before another game would replace it, where they count as the
// edits the "Replace this game?" question is asked over.
#include "app/windows/pending_edits.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "moriv/sgf/node.h"

#include "app/background.h"
#include "app/files.h"
#include "app/windows/requests.h"
#include "support/fresh_app.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class PendingEdits : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-pending-edits-");
        std::ofstream(dir_ / "g.sgf") << "(;GM[1]FF[4]SZ[19]PB[Black];B[pd];W[dp])";
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.settings.engine.executable = dir_ / "no-such-katago";
        opts.settings.analysis.analyze_on_load = false;
        opts.file = dir_ / "g.sgf";
        app_ = testing::build_app(std::move(opts));
        ASSERT_TRUE(app_);
        ASSERT_FALSE(app_->doc.document.unsaved_edits);
        // PB being typed at the root: the field shows it, the game does not hold it yet.
        auto& props = app_->status_panels.props;
        props.node = app_->doc.game().root();
        props.cells[{"PB", 0}] = {"Honinbo", "Black"};
    }

    void TearDown() override {
        app_.reset();
        fs::remove_all(dir_);
    }

    std::string black() const {
        const auto& root = app_->doc.game().entry(app_->doc.game().root()).properties();
        const auto value = sgf::node_first(root, "PB");
        return value ? std::string(*value) : std::string();
    }

    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(PendingEdits, ASaveWritesTheFieldStillBeingTyped) {
    const fs::path out = dir_ / "saved.sgf";
    files::start_save(*app_, out);
    EXPECT_EQ(black(), "Honinbo");
    EXPECT_TRUE(app_->status_panels.props.cells.empty());
    ASSERT_TRUE(app_->work->pending_save);
    ASSERT_TRUE(app_->work->pending_save->wait_for(10s));
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("PB[Honinbo]"), std::string::npos) << text;
    // Committing again finds nothing left: no second step.
    const std::size_t steps = app_->doc.history.undo.size();
    windows::commit_pending_edits(*app_);
    EXPECT_EQ(app_->doc.history.undo.size(), steps);
}

// Before the mend the typing did not count: the other game replaced this one at once and the
// typed name was lost with it.
TEST_F(PendingEdits, AnotherGameWaitsBehindTheQuestionWhileAFieldIsBeingTyped) {
    bool opened = false;
    windows::offer(*app_, windows::PendingReplacement{windows::ReplaceSource{}, [&](App&) {
                                                          opened = true;
                                                      }});
    EXPECT_FALSE(opened);
    EXPECT_TRUE(app_->window_requests.replacement.has_value());
    EXPECT_TRUE(app_->doc.document.unsaved_edits);
    EXPECT_EQ(black(), "Honinbo");
}

}  // namespace
}  // namespace moriv::app
