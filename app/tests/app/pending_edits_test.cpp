// Edits an editor still holds (an SGF Properties field, the Comment title, the Game Info form)
// go into the game before it is saved, before another game would replace it and before the
// program quits, where they count as the edits the questions are asked over.
#include "app/windows/pending_edits.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "moriv/docking/ops.h"
#include "moriv/game/node_properties.h"
#include "moriv/sgf/node.h"

#include "app/background.h"
#include "app/bodies/comment.h"
#include "app/dock_host.h"
#include "app/files.h"
#include "app/input/commands.h"
#include "app/quit_guard.h"
#include "app/windows/game_windows.h"
#include "app/windows/requests.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class PendingEdits : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-pending-edits-");
        open_record();
        // PB being typed at the root: the field shows it, the game does not hold it yet.
        auto& props = app_->status_panels.props;
        props.node = app_->doc.game().root();
        props.cells[{"PB", 0}] = {"Honinbo", "Black"};
    }

    // g.sgf as written afresh, opened in a new App with nothing typed anywhere.
    void open_record() {
        app_.reset();
        std::ofstream(dir_ / "g.sgf") << "(;GM[1]FF[4]SZ[19]PB[Black];B[pd];W[dp])";
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.settings.engine.executable = dir_ / "no-such-katago";
        opts.settings.analysis.analyze_on_load = false;
        opts.file = dir_ / "g.sgf";
        app_ = testing::build_app(std::move(opts));
        ASSERT_TRUE(app_);
        ASSERT_FALSE(app_->doc.document.unsaved_edits);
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

std::string read_all(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(PendingEdits, ASaveWritesTheFieldStillBeingTyped) {
    const fs::path out = dir_ / "saved.sgf";
    files::start_save(*app_, out);
    EXPECT_EQ(black(), "Honinbo");
    EXPECT_TRUE(app_->status_panels.props.cells.empty());
    ASSERT_TRUE(app_->work->pending_save);
    ASSERT_TRUE(app_->work->pending_save->wait_for(10s));
    const std::string text = read_all(out);
    EXPECT_NE(text.find("PB[Honinbo]"), std::string::npos) << text;
    // Committing again finds nothing left: no second step.
    const std::size_t steps = app_->doc.history.undo.size();
    windows::commit_pending_edits(*app_);
    EXPECT_EQ(app_->doc.history.undo.size(), steps);
}

// A name holding bytes that are not UTF-8 (as a server's record may) is saved with U+FFFD in
// their place, and the save says so first, naming the field.
TEST_F(PendingEdits, ANameWhoseBytesAreReplacedOnSaveSaysSo) {
    app_->status_panels.props.cells.clear();
    game::Game& g = app_->doc.game();
    sgf::PropertyList root = g.entry(g.root()).properties();
    sgf::node_set(root, "PW", sgf::ValueList{std::string_view("Wh\xffite")});
    g.set_properties(g.root(), std::move(root));
    const std::size_t notices = app_->shell.notices.items().size();
    const fs::path out = dir_ / "saved.sgf";
    files::start_save(*app_, out);
    ASSERT_EQ(app_->shell.notices.items().size(), notices + 1);
    EXPECT_EQ(app_->shell.notices.items().back().text,
              "White player (PW) holds bytes that are not UTF-8; the saved file has \uFFFD in "
              "their place");
    ASSERT_TRUE(app_->work->pending_save);
    ASSERT_TRUE(app_->work->pending_save->wait_for(10s));
    EXPECT_NE(read_all(out).find("PW[Wh\uFFFDite]"), std::string::npos) << read_all(out);
    // A record whose names are UTF-8 saves without a word.
    sgf::PropertyList plain = g.entry(g.root()).properties();
    sgf::node_set(plain, "PW", sgf::ValueList{std::string_view("White")});
    g.set_properties(g.root(), std::move(plain));
    files::start_save(*app_, out);
    EXPECT_EQ(app_->shell.notices.items().size(), notices + 1);
    ASSERT_TRUE(app_->work->pending_save->wait_for(10s));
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

// Before the mend a quit, or the window's close button, with an edit typed and not yet
// applied closed the program without a question, and the edit was gone.
TEST_F(PendingEdits, AQuitAsksOverAnEditStillBeingTypedAndSaveAndQuitWritesIt) {
    enum class EditorKind { GameInfo, CommentTitle, Properties };

    struct Case {
        EditorKind editor;
        bool window_closed;  // the OS close button, or else the Quit command
        std::string written;
    };

    testing::HeadlessImgui ui;
    for (const Case& c : {Case{EditorKind::GameInfo, false, "EV[Meijin]"},
                          Case{EditorKind::GameInfo, true, "EV[Meijin]"},
                          Case{EditorKind::CommentTitle, false, "N[Joseki]"},
                          Case{EditorKind::CommentTitle, true, "N[Joseki]"},
                          Case{EditorKind::Properties, false, "PB[Honinbo]"},
                          Case{EditorKind::Properties, true, "PB[Honinbo]"}}) {
        SCOPED_TRACE(c.written + (c.window_closed ? " window closed" : " quit"));
        open_record();
        ASSERT_TRUE(app_);
        App& app = *app_;
        switch (c.editor) {
            case EditorKind::GameInfo: {
                // Loaded as the window loads it: for the open game.
                windows::game_windows::sync_game_info(app);
                app.game_windows.game_info.form.event = "Meijin";
                break;
            }
            case EditorKind::CommentTitle: {
                auto& comment = app.editors.comment;
                editor_bodies::load_comment(comment, app.doc.game(), app.doc.current,
                                            editor_bodies::comment_document_revision(app),
                                            app.doc.document.id);
                comment.title = "Joseki";
                break;
            }
            case EditorKind::Properties: {
                auto& props = app.status_panels.props;
                props.node = app.doc.game().root();
                props.cells[{"PB", 0}] = {"Honinbo", "Black"};
                break;
            }
        }
        const auto close_frame = [&](bool window_closed) {
            FrameIo io;
            io.os_close_requested = window_closed;
            ui.frame([&]() { quit_guard::handle_close_request(app, io); });
            return io;
        };
        app.quit.requested = !c.window_closed;
        const FrameIo asked = close_frame(c.window_closed);
        EXPECT_FALSE(asked.close_window);
        EXPECT_EQ(asked.cancel_close, c.window_closed);
        EXPECT_EQ(app.quit.state, QuitState::Asking);
        EXPECT_TRUE(app.doc.document.unsaved_edits);
        close_frame(false);
        // Enter is Save and quit: the record goes to its own file with the edit in it.
        ui.press(GLFW_KEY_ENTER);
        close_frame(false);
        EXPECT_EQ(app.quit.state, QuitState::Saving);
        ASSERT_TRUE(app.work->pending_save);
        ASSERT_TRUE(app.work->pending_save->wait_for(10s));
        const std::string text = read_all(dir_ / "g.sgf");
        EXPECT_NE(text.find(c.written), std::string::npos) << text;
    }
}

// A layout change made before another record opened is older than the first edit of that
// record, whichever editor makes it: Undo takes the edit back first and the layout stays.
// Before the mend the new record's history counted from 1 again, and Undo put the old layout
// back instead of taking back the Event just applied.
TEST_F(PendingEdits, UndoAfterAnotherRecordOpensTakesItsEditBackBeforeAnOlderLayoutChange) {
    app_->status_panels.props.cells.clear();
    {
        dock_host::AppDockHost host(*app_);
        docking::Dock dock = dock_host::dock_of(*app_, host);
        docking::ops::apply_command(dock, docking::AreaCommand::AddTopRow);
    }
    ASSERT_TRUE(app_->docking.ui.history.newest_undo());
    const std::size_t layout_steps = app_->docking.ui.history.undo.size();
    auto loaded = document::load("(;GM[1]FF[4]SZ[19];B[pd])", std::nullopt);
    ASSERT_TRUE(loaded);
    files::open_loaded(*app_, std::move(*loaded), dir_ / "other.sgf");
    windows::game_windows::sync_game_info(*app_);
    app_->game_windows.game_info.form.event = "Meijin";
    windows::commit_pending_edits(*app_);
    ASSERT_EQ(game::game_info(app_->doc.game()).event, std::optional<std::string>("Meijin"));
    input::run(*app_, input::actions::Action::Undo);
    EXPECT_EQ(game::game_info(app_->doc.game()).event, std::nullopt);
    EXPECT_EQ(app_->docking.ui.history.undo.size(), layout_steps);
}

}  // namespace
}  // namespace moriv::app
