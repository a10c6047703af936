// The clipboard on a whole App built headlessly: the frame's paste, copy and cut events and
// key presses through the keyboard handler; branches, records and links pasted; the Move
// tool's region commands one undo step each; Escape backing out one step per press; and Undo
// committing the properties being typed, one step per field.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <latch>
#include <memory>
#include <thread>
#include <variant>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <unistd.h>

#include "moriv/docking/tree.h"
#include "moriv/game/geometry.h"
#include "moriv/sgf/node.h"

#include "app/board/input.h"
#include "app/board_views.h"
#include "app/bodies/board.h"
#include "app/clipboard/paste.h"
#include "app/dock_host.h"
#include "app/engine.h"
#include "app/file_browser.h"
#include "app/files.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/requests.h"
#include "app/startup.h"
#include "areas.h"
#include "clipboard/paste.h"
#include "clipboard/reader.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/headless_viewports.h"
#include "support/poll.h"
#include "widgets/frame.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using clipboard::ClipboardEvent;
using clipboard::EventKind;
using input::actions::Action;

constexpr std::string_view CLIPBOARD_RECORD =
    "(;GM[1]FF[4]SZ[19]KM[6.5]PB[Black]PW[White];B[pd];W[dp];B[pp]AB[aa][ba]AW[ab];W[dd])";

constexpr clipboard::Modifiers CTRL{true, false, false, false};

class ClipboardApp : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-clipboard-" + std::to_string(getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        std::ofstream(dir_ / "g.sgf") << CLIPBOARD_RECORD;
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.settings.engine.executable = dir_ / "no-such-katago";
        opts.settings.analysis.analyze_on_load = false;
        opts.settings.ui.layout = settings::single_board_node();
        opts.file = dir_ / "g.sgf";
        app_ = testing::build_app(std::move(opts));
        ASSERT_TRUE(app_);
        frame();
        frame();
    }

    void TearDown() override {
        app_.reset();
        fs::remove_all(dir_);
    }

    void frame(std::vector<KeyPress> presses = {}, std::vector<ClipboardEvent> events = {}) {
        FrameIo io;
        io.key_presses = std::move(presses);
        io.clipboard.events = std::move(events);
        ui_.frame([&]() { frame::update(*app_, io); });
    }

    void paste(const std::string& text, clipboard::Modifiers m = CTRL) {
        frame({}, {ClipboardEvent{EventKind::Paste, m, text}});
    }

    // A whole record is read off the UI thread: frames until its answer was taken in.
    template <typename Done>
    void frames_until(Done done) {
        testing::poll_until(done, [&] { frame(); });
    }

    std::string last_notice() const {
        const auto& items = app_->shell.notices.items();
        return items.empty() ? "" : items.back().text;
    }

    game::NodeKey at_move(int n) const {
        game::NodeKey k = app_->doc.game().root();
        for (int i = 0; i < n; ++i)
            k = app_->doc.game().entry(k).children().front();
        return k;
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(ClipboardApp, MenuPasteAddsEachGameAsAVariationAndGoesToTheFirst) {
    App& app = *app_;
    engine::go_to_node(app, at_move(2));
    const std::size_t nodes = app.doc.game().node_count();
    const std::size_t steps = app.doc.history.undo.size();
    ImGui::SetClipboardText("(;GM[1]SZ[19]PB[x]PW[y];B[jj];W[kk])(;GM[1]SZ[19];B[cc])");
    requests::paste_branch(app);
    const game::Game& g = app.doc.game();
    EXPECT_EQ(g.node_count(), nodes + 3);
    EXPECT_EQ(app.doc.history.undo.size(), steps + 2);  // one undo step per branch
    const auto& children = g.entry(at_move(2)).children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(app.doc.current, children[1]);
    // The root-only properties stayed behind: the branch's top is the move.
    EXPECT_EQ(g.node_move(children[1])->point(), (game::Point{9, 9}));
    EXPECT_EQ(sgf::node_values(g.entry(children[1]).properties(), "PB"), nullptr);
    EXPECT_EQ(g.node_move(children[2])->point(), (game::Point{2, 2}));
}

TEST_F(ClipboardApp, BranchPasteFailuresNameTheLineOrTheEmptyClipboard) {
    App& app = *app_;
    const std::size_t nodes = app.doc.game().node_count();
    ImGui::SetClipboardText("(;B[aa]\n;W[bb]\n;B[cc]C[open\n");
    requests::paste_branch(app);
    EXPECT_EQ(last_notice(),
              "Could not paste a branch: a bracket opened on line 3 is never closed");
    ImGui::SetClipboardText("hello");
    requests::paste_branch(app);
    EXPECT_EQ(last_notice(), "Could not paste a branch: the clipboard holds no moves");
    EXPECT_EQ(app.doc.game().node_count(), nodes);
}

TEST_F(ClipboardApp, PasteKeysOpenRecordsAndLinksAndBoundToBranchesAddMoves) {
    App& app = *app_;
    // Ctrl+V is bound to paste_subtree: bare moves become a branch of the current node.
    ASSERT_TRUE(clipboard::v_pastes_branch(app.shell.keymap, CTRL));
    engine::go_to_node(app, at_move(4));
    const std::size_t nodes = app.doc.game().node_count();
    paste("(;B[qq];W[rr])");
    EXPECT_EQ(app.doc.game().node_count(), nodes + 2);
    EXPECT_EQ(app.doc.game().node_move(app.doc.current)->point(), (game::Point{16, 16}));

    // A link fills Open from URL and is downloaded (this one from a closed port: the
    // window's line says so, and the game stays as it was).
    paste("  https://127.0.0.1:1/game/42 ");
    EXPECT_TRUE(app.commands.windows.open_from_url);
    EXPECT_EQ(app.open_from_url.address, "https://127.0.0.1:1/game/42");
    frames_until([&]() { return !app.open_from_url.downloading; });
    ASSERT_TRUE(app.open_from_url.error_line);
    EXPECT_EQ(app.open_from_url.error_line->rfind("the server could not be reached: ", 0), 0u);
    EXPECT_EQ(app.doc.game().node_count(), nodes + 2);
    // While the window's field has the keyboard a paste is the field's; closed, the main
    // window's again.
    app.commands.windows.open_from_url = false;
    frame();
    frame();
    paste("ftp://example.org/g.sgf");
    EXPECT_EQ(last_notice(),
              "Could not paste: ftp://example.org/g.sgf is not a link Moriv.AI can open; Open "
              "from URL… in the File menu opens links to games on the web");

    // A whole record over the edits just made waits behind "Replace this game?".
    paste("(;GM[1]FF[4]SZ[9];B[ee])");
    frames_until([&]() { return app.window_requests.replacement.has_value(); });
    ASSERT_TRUE(app.window_requests.replacement);
    EXPECT_EQ(app.window_requests.replacement->source.origin, windows::ReplaceOrigin::Pasted);
    EXPECT_EQ(app.doc.game().node_count(), nodes + 2);
}

TEST_F(ClipboardApp, AWholeRecordWithoutEditsOpensAtOnce) {
    App& app = *app_;
    paste("(;GM[1]FF[4]SZ[9];B[ee];W[cc])");
    frames_until([&]() { return app.doc.game().node_count() == 3u; });
    EXPECT_FALSE(app.window_requests.replacement);
    EXPECT_EQ(app.doc.game().node_count(), 3u);
    EXPECT_EQ(app.doc.game().position(app.doc.game().root())->width(), 9);
    // A GIB record is a whole record too: it opens in place of the unedited game.
    paste(
        "\\HS\n\\[GAMEBLACKNAME=Alpha (9D)\\]\n\\[GAMEWHITENAME=Beta (8D)\\]\n\\HE\n"
        "\\GS\nSTO 0 1 1 15 3\nSTO 0 2 2 3 15\n\\GE\n");
    frames_until([&]() { return app.doc.game().position(app.doc.game().root())->width() == 19; });
    EXPECT_FALSE(app.window_requests.replacement);
    EXPECT_EQ(app.doc.game().node_count(), 3u);
    const auto* black =
        sgf::node_values(app.doc.game().entry(app.doc.game().root()).properties(), "PB");
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(*black->begin(), "Alpha");
}

// A record of another format, pasted or opened from a file, is not written back as it came:
// the user is told that Save will ask for an .sgf path. Before the mend nothing was said.
TEST_F(ClipboardApp, ARecordOfAnotherFormatSaysSaveWillAskForAnSgfPath) {
    App& app = *app_;
    const std::size_t before = app.shell.notices.items().size();
    // A pasted SGF record is only logged: nothing stands between the user and the game.
    paste("(;GM[1]FF[4]SZ[9];B[ee];W[cc])");
    frames_until([&]() { return app.doc.game().node_count() == 3u; });
    EXPECT_EQ(app.shell.notices.items().size(), before) << last_notice();
    paste(
        "\\HS\n\\[GAMEBLACKNAME=Alpha (9D)\\]\n\\[GAMEWHITENAME=Beta (8D)\\]\n\\HE\n"
        "\\GS\nSTO 0 1 1 15 3\nSTO 0 2 2 3 15\n\\GE\n");
    frames_until([&]() { return app.doc.game().position(app.doc.game().root())->width() == 19; });
    EXPECT_EQ(last_notice(),
              "Imported a GIB record from the clipboard; Save will ask for an .sgf path");
    // The same record as a file.
    auto loaded = document::load("(;GM[1]FF[4]SZ[13];B[gg])", std::nullopt);
    ASSERT_TRUE(loaded);
    loaded->format = sgf::RecordFormat::Gib;
    files::open_loaded(app, std::move(*loaded), dir_ / "kisen.gib");
    EXPECT_EQ(last_notice(), "Imported kisen.gib; Save will ask for an .sgf path");
    EXPECT_FALSE(app.doc.document.path);
}

// What a paste says, by the record's format and the reader's warnings.
TEST(PasteMessage, NamesTheFormatAndTheWarnings) {
    struct Case {
        std::optional<sgf::RecordFormat> format;
        std::optional<std::string> warnings;
        const char* text;
    };

    const Case cases[] = {
        {std::nullopt, std::nullopt, "Pasted SGF from the clipboard"},
        {sgf::RecordFormat::Sgf, std::string("a field has no value"),
         "Pasted SGF from the clipboard with warnings: a field has no value"},
        {sgf::RecordFormat::Ngf, std::nullopt,
         "Imported a NGF record from the clipboard; Save will ask for an .sgf path"},
        {sgf::RecordFormat::Ugf, std::string("no result"),
         "Imported a UGF record from the clipboard with warnings: no result; Save will ask for "
         "an .sgf path"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clipboard::paste_message(c.format, c.warnings), c.text);
}

TEST_F(ClipboardApp, AWholeRecordIsReadOffTheUiThreadAndTextThatIsNoRecordSaysSo) {
    App& app = *app_;
    const std::size_t nodes = app.doc.game().node_count();
    paste("these are not the moves of a game", clipboard::Modifiers{true, false, true, false});
    frames_until([&]() { return !last_notice().empty(); });
    EXPECT_EQ(last_notice().rfind("Could not paste: ", 0), 0u) << last_notice();
    EXPECT_EQ(app.doc.game().node_count(), nodes);
    EXPECT_FALSE(app.window_requests.replacement);
    // The task body alone: a record, or the failure the event carries.
    EXPECT_TRUE(std::holds_alternative<document::LoadedRecord>(
        clipboard::read_pasted("(;GM[1]SZ[9];B[ee])").result));
    EXPECT_TRUE(std::holds_alternative<document::LoadFailure>(
        clipboard::read_pasted("not a record").result));
}

// A clipboard whose owner answers only when the test lets it: the reader waits on a latch.
struct HeldClipboard {
    std::latch entered{1};   // the reader has started and waits
    std::latch release{1};   // the owner answers
    std::latch answered{1};  // the frame loop was woken with the answer
    std::atomic<int> reads{0};
    clipboard::ReadAnswer answer = std::string();
};

void hold_clipboard(App& app, const std::shared_ptr<HeldClipboard>& held) {
    app.clipboard.reader = [held]() {
        held->reads.fetch_add(1);
        held->entered.count_down();
        held->release.wait();
        return held->answer;
    };
    app.clipboard.wake = [held]() {
        held->answered.count_down();
    };
}

TEST_F(ClipboardApp, AClipboardOwnerThatDoesNotAnswerHoldsUpNoFrameAndItsAnswerGoesInWhole) {
    App& app = *app_;
    engine::go_to_node(app, at_move(2));
    const std::size_t nodes = app.doc.game().node_count();
    const std::size_t steps = app.doc.history.undo.size();
    const game::NodeKey at = app.doc.current;

    // Paste Branch from the menu: the owner holds on, the frames go on being drawn.
    auto held = std::make_shared<HeldClipboard>();
    held->answer = std::string("(;GM[1]SZ[19];B[jj];W[kk])(;GM[1]SZ[19];B[cc])");
    hold_clipboard(app, held);
    requests::paste_branch(app);
    // The read has started (checked first, so that a paste that never reads fails here
    // rather than waiting on the latch for ever).
    ASSERT_TRUE(app.clipboard.waiting);
    held->entered.wait();
    const int drawn = ImGui::GetFrameCount();
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(ImGui::GetFrameCount(), drawn + 5);
    EXPECT_EQ(app.doc.game().node_count(), nodes);
    EXPECT_EQ(app.doc.current, at);
    // A second paste while the first waits reads nothing and says why.
    frame({}, {ClipboardEvent{EventKind::Paste, CTRL, "", 0, true}});
    EXPECT_EQ(last_notice(),
              "Still waiting for the clipboard: the paste asked for before this one comes first");
    EXPECT_EQ(held->reads.load(), 1);
    EXPECT_EQ(app.doc.game().node_count(), nodes);

    // The owner answers: the next frame adds both branches, as the menu asked, not the record.
    held->release.count_down();
    held->answered.wait();
    frame();
    EXPECT_EQ(app.doc.game().node_count(), nodes + 3);
    EXPECT_EQ(app.doc.history.undo.size(), steps + 2);
    EXPECT_EQ(app.doc.current, app.doc.game().entry(at).children()[1]);
    EXPECT_FALSE(app.clipboard.waiting);
    EXPECT_FALSE(app.window_requests.replacement);

    // The paste keys with an owner that never answered in time: a warning, nothing else.
    struct Case {
        clipboard::ReadFailure failure;
        std::string_view notice;
    };

    for (const Case& c : {Case{clipboard::ReadFailure::NoAnswer,
                               "Could not paste: the program that holds the clipboard did not "
                               "answer"},
                          Case{clipboard::ReadFailure::Unavailable,
                               "Could not paste: the clipboard could not be read"}}) {
        auto silent = std::make_shared<HeldClipboard>();
        silent->answer = fail(c.failure);
        hold_clipboard(app, silent);
        frame({}, {ClipboardEvent{EventKind::Paste, CTRL, "", 0, true}});
        ASSERT_TRUE(app.clipboard.waiting);
        silent->entered.wait();
        frame();
        EXPECT_TRUE(app.clipboard.waiting);
        silent->release.count_down();
        silent->answered.wait();
        frame();
        EXPECT_EQ(last_notice(), c.notice);
        EXPECT_EQ(app.doc.game().node_count(), nodes + 3);
        EXPECT_FALSE(app.window_requests.replacement);
        EXPECT_FALSE(app.clipboard.waiting);
    }
}

TEST_F(ClipboardApp, RegionCommandsAreOneUndoStepEach) {
    App& app = *app_;
    engine::go_to_node(app, at_move(3));  // AB[aa][ba] AW[ab] there
    input::run(app, Action::ToolMove);
    ASSERT_EQ(app.commands.tool, Action::ToolMove);
    app.doc.game().set_analysis_regions({{0, 0, 2, 2}}, {});

    struct Case {
        const char* name;
        std::vector<KeyPress> presses;
        std::vector<ClipboardEvent> events;
        int steps;
    };

    const Case cases[] = {
        {"rotate", {{GLFW_KEY_R}}, {}, 1},
        {"flip_h", {{GLFW_KEY_H}}, {}, 1},
        {"flip_v", {{GLFW_KEY_V}}, {}, 1},
        {"diagonal", {{GLFW_KEY_D}}, {}, 1},
        {"invert", {{GLFW_KEY_I}}, {}, 1},
        {"copy", {}, {{EventKind::Copy, CTRL, ""}}, 0},
        {"paste", {}, {{EventKind::Paste, CTRL, "ignored"}}, 1},
        {"cut", {}, {{EventKind::Cut, CTRL, ""}}, 1},
        {"delete_nothing_left", {{GLFW_KEY_DELETE}}, {}, 0},
        {"paste_again", {}, {{EventKind::Paste, CTRL, ""}}, 1},
        {"delete", {{GLFW_KEY_BACKSPACE}}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = app.doc.history.undo.size();
        frame(c.presses, c.events);
        EXPECT_EQ(app.doc.history.undo.size(), before + static_cast<std::size_t>(c.steps));
    }
    // The cut took the three stones into the buffer; the last paste put them back.
    ASSERT_TRUE(app.clipboard.stones);
    EXPECT_EQ(app.clipboard.stones->stones.size(), 3u);
    EXPECT_EQ(app.doc.game().position(app.doc.current)->at({0, 0}), 0);
    // Ctrl+R is no region key: it goes through the key map.
    const std::size_t before = app.doc.history.undo.size();
    frame({{GLFW_KEY_R, true}});
    EXPECT_EQ(app.doc.history.undo.size(), before);
}

// Ctrl+C, R and Ctrl+V within one frame act in the order they were pressed: the copy takes
// the stones before the turn, so the paste puts the unturned block back over the turned one.
TEST_F(ClipboardApp, PressesAndClipboardChordsOfOneFrameActInTheOrderTheyWereMade) {
    App& app = *app_;
    engine::go_to_node(app, at_move(3));  // AB[aa][ba] AW[ab] there
    input::run(app, Action::ToolMove);
    app.doc.game().set_analysis_regions({{0, 0, 2, 2}}, {});
    const auto box = [&]() {
        std::vector<int> out;
        const auto board = app.doc.game().position(app.doc.current);
        for (std::uint8_t y = 0; y < 3; ++y) {
            for (std::uint8_t x = 0; x < 3; ++x)
                out.push_back(board->at({x, y}));
        }
        return out;
    };
    const auto before = box();
    // A copy made earlier, so that Ctrl+V pastes stones.
    frame({}, {{EventKind::Copy, CTRL, ""}});
    ASSERT_TRUE(app.clipboard.stones);
    const std::size_t steps = app.doc.history.undo.size();
    ClipboardEvent copy{EventKind::Copy, CTRL, ""};
    ClipboardEvent paste_chord{EventKind::Paste, CTRL, ""};
    paste_chord.presses_before = 1;
    frame({{GLFW_KEY_R}}, {copy, paste_chord});
    EXPECT_EQ(app.doc.history.undo.size(), steps + 2);  // the turn and the paste
    EXPECT_EQ(box(), before);
    // The turn alone does change the block.
    frame({{GLFW_KEY_R}});
    EXPECT_NE(box(), before);
}

TEST_F(ClipboardApp, EscapeBacksOutOneStepPerPressThenRunsItsCommand) {
    App& app = *app_;
    input::run(app, Action::ToolMove);
    app.board_input.region_drag =
        regions::RegionDrag{{10, 10}, false, false, app.doc.current, app.doc.document.id};
    app.shell.notices.error("broken");
    const auto escape = [&] {
        frame({{GLFW_KEY_ESCAPE}});
    };
    escape();  // the drag ends, nothing else
    EXPECT_FALSE(app.board_input.region_drag);
    EXPECT_EQ(app.commands.tool, Action::ToolMove);
    EXPECT_EQ(last_notice(), "broken");
    escape();  // the newest error notice goes
    EXPECT_NE(last_notice(), "broken");
    EXPECT_EQ(app.commands.tool, Action::ToolMove);
    escape();  // the tool is put down
    EXPECT_EQ(app.commands.tool, Action::ToolPlay);
    // Focus mode, then a maximised area, each ends with one press (a second area is there to
    // hide).
    input::run(app, Action::AddLeftColumn);
    frame();
    ASSERT_GT(moriv::docking::tree::leaves(app.docking.layout).size(), 1u);
    const auto area = [&]() {
        app.docking.ui.current_area = moriv::docking::AreaRef{
            std::nullopt, moriv::docking::tree::leaves(app.docking.layout).back()};
    };
    area();
    input::run(app, Action::FocusMode);
    frame();
    ASSERT_TRUE(app.docking.layout.maximised);
    ASSERT_TRUE(app.docking.layout.focus);
    escape();
    EXPECT_FALSE(app.docking.layout.maximised);
    EXPECT_FALSE(app.docking.layout.focus);
    area();
    input::run(app, Action::MaximizeArea);
    frame();
    ASSERT_TRUE(app.docking.layout.maximised);
    escape();
    EXPECT_FALSE(app.docking.layout.maximised);
    // Then Escape is the key map's: stop_all ends the analysis mode.
    app.commands.mode.mode = AnalysisMode::Deeper;
    escape();
    EXPECT_EQ(app.commands.mode.mode, AnalysisMode::None);
}

TEST_F(ClipboardApp, UndoCommitsTheFieldsBeingTypedOneStepEach) {
    App& app = *app_;
    auto& st = app.status_panels.props;
    st.node = app.doc.game().root();
    st.cells[{"PB", 0}] = {"Honinbo", "Black"};
    st.cells[{"PW", 0}] = {"Meijin", "White"};
    st.cells[{"KM", 0}] = {"7.5", "6.5"};
    const std::size_t before = app.doc.history.undo.size();
    // Ctrl+Z: the three fields go in as three steps (in key order), then Undo takes the last
    // one back.
    frame({{GLFW_KEY_Z, true}});
    EXPECT_EQ(app.doc.history.undo.size(), before + 2);
    EXPECT_EQ(app.doc.history.redo.size(), 1u);
    const auto& props = app.doc.game().entry(app.doc.game().root()).properties();
    EXPECT_EQ(*sgf::node_values(props, "PB")->begin(), "Honinbo");
    EXPECT_EQ(*sgf::node_values(props, "KM")->begin(), "7.5");
    EXPECT_EQ(*sgf::node_values(props, "PW")->begin(), "White");
    EXPECT_TRUE(st.cells.empty());
    // A field set to the value it already has adds no step.
    st.cells[{"PB", 0}] = {"Honinbo", "Honinbo"};
    const std::size_t steps = app.doc.history.undo.size();
    frame({{GLFW_KEY_Z, true}});
    EXPECT_EQ(app.doc.history.undo.size(), steps - 1);
}

// With a text field holding the keyboard, a letter of the key map (R turns the selection
// under the Move tool) is the field's, while Ctrl+Z still takes the three fields being typed
// in as three steps before it undoes the last.
TEST_F(ClipboardApp, AFocusedFieldKeepsLettersYetCtrlZCommitsTheFieldsBeingTyped) {
    App& app = *app_;
    engine::go_to_node(app, at_move(3));
    input::run(app, Action::ToolMove);
    app.doc.game().set_analysis_regions({{0, 0, 2, 2}}, {});
    auto& st = app.status_panels.props;
    st.node = app.doc.game().root();
    st.cells[{"PB", 0}] = {"Honinbo", "Black"};
    st.cells[{"PW", 0}] = {"Meijin", "White"};
    st.cells[{"KM", 0}] = {"7.5", "6.5"};
    std::string typed = "x";
    const auto focused_frame = [&](std::vector<KeyPress> presses) {
        FrameIo io;
        io.key_presses = std::move(presses);
        ui_.frame([&]() {
            ImGui::SetNextWindowPos(ImVec2(600, 400));
            ImGui::Begin("field holder", nullptr, ImGuiWindowFlags_NoSavedSettings);
            if (!ImGui::IsAnyItemActive())
                ImGui::SetKeyboardFocusHere();
            ImGui::InputText("##typed", &typed);
            ImGui::End();
            frame::update(*app_, io);
        });
    };
    for (int i = 0; i < 3; ++i)
        focused_frame({});
    ASSERT_TRUE(ImGui::GetIO().WantTextInput);
    const std::size_t before = app.doc.history.undo.size();
    const auto corner = app.doc.game().position(app.doc.current)->at({0, 0});
    focused_frame({{GLFW_KEY_R}});
    EXPECT_EQ(app.doc.history.undo.size(), before);
    EXPECT_EQ(app.doc.game().position(app.doc.current)->at({0, 0}), corner);
    focused_frame({{GLFW_KEY_Z, true}});
    EXPECT_EQ(app.doc.history.undo.size(), before + 2);
    EXPECT_EQ(app.doc.history.redo.size(), 1u);
    EXPECT_TRUE(st.cells.empty());
}

TEST_F(ClipboardApp, PlainKeysAreTheAuxiliaryWindowsWhileItHoldsTheKeyboard) {
    App& app = *app_;
    engine::go_to_node(app, at_move(1));
    frame({{GLFW_KEY_RIGHT}});
    ASSERT_EQ(app.doc.current, at_move(2));  // the key map's step
    input::run(app, Action::ShowLogs);
    frame();
    frame();
    ASSERT_TRUE(windows::frame::keyboard_window_drawn().has_value());
    // The window that came up holds the keyboard: the arrow is its own, not the board's.
    frame({{GLFW_KEY_RIGHT}});
    EXPECT_EQ(app.doc.current, at_move(2));
    // Given back to the main window (as a click on it does), the arrow steps again.
    windows::frame::set_keyboard_window(0);
    frame({{GLFW_KEY_RIGHT}});
    EXPECT_EQ(app.doc.current, at_move(3));
}

// A pop-out window of its own has its own keyboard: its arrow steps the record while an
// embedded window holds the main window's keyboard, and a board command pressed there acts on
// its own board, not on the main window's current one.
TEST_F(ClipboardApp, APopOutWindowsKeysAreItsOwnAndActOnItsOwnBoard) {
    namespace dk = moriv::docking;
    App& app = *app_;
    testing::HeadlessViewports os;
    windows::frame::set_viewports(&os);
    const auto os_frame = [&]() {
        frame();
        os.end_frame();
    };
    const dk::DockNodeKey main_leaf = app.docking.layout.root;
    {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, main_leaf}, std::nullopt);
    }
    ASSERT_EQ(app.docking.popouts.size(), 1u);
    const std::uint64_t number = app.docking.popouts.front().number;
    const dk::DockNodeKey popout_leaf = app.docking.popouts.front().tree.root;
    const auto id = dock_host::popout_viewport_id(number);
    engine::go_to_node(app, at_move(1));
    input::run(app, Action::ShowLogs);
    os_frame();
    os_frame();
    ASSERT_TRUE(os.is_open(id));
    ASSERT_TRUE(windows::frame::keyboard_window_drawn().has_value());

    os.press(id, {{GLFW_KEY_RIGHT}});
    os_frame();
    EXPECT_EQ(app.doc.current, at_move(2)) << "the pop-out's arrow was dropped";

    const auto view_of = [&](dk::DockTree& tree, dk::DockNodeKey key) {
        return tree.area(key)->as<areas::Area>()->view.coordinates;
    };
    std::optional<KeyPress> toggle;
    for (const auto& b : app.shell.keymap.bindings) {
        if (b.action == Action::ToggleCoordinates) {
            toggle = KeyPress{input::native_key(b.chord.key), b.chord.ctrl || b.chord.command,
                              b.chord.alt, b.chord.shift, false};
            break;
        }
    }
    ASSERT_TRUE(toggle);
    // The main window's board is the current area, as the pointer left it.
    app.docking.ui.current_area = dk::AreaRef{std::nullopt, main_leaf};
    const bool main_before = view_of(app.docking.layout, main_leaf);
    const bool popout_before = view_of(app.docking.popouts.front().tree, popout_leaf);
    os.press(id, {*toggle});
    os_frame();
    EXPECT_EQ(view_of(app.docking.layout, main_leaf), main_before);
    EXPECT_NE(view_of(app.docking.popouts.front().tree, popout_leaf), popout_before);
    EXPECT_EQ(app.docking.ui.current_area, (dk::AreaRef{dk::Window{number}, popout_leaf}));
    // The main window's own press (the keyboard given back to it) acts on its own board.
    windows::frame::set_keyboard_window(0);
    frame({*toggle});
    os.end_frame();
    EXPECT_NE(view_of(app.docking.layout, main_leaf), main_before);
    EXPECT_NE(view_of(app.docking.popouts.front().tree, popout_leaf), popout_before);
    windows::frame::set_viewports(nullptr);
}

// A pasted region lands under the pointer of the window the chord came from, found with the
// geometry of that window's own board, not with that of the board the main window drew.
TEST_F(ClipboardApp, StonesPastedInAPopOutWindowLandUnderItsPointerOnItsOwnBoard) {
    namespace dk = moriv::docking;
    App& app = *app_;
    engine::go_to_node(app, at_move(3));  // AB[aa][ba] AW[ab] there
    input::run(app, Action::ToolMove);
    app.doc.game().set_analysis_regions({{0, 0, 2, 2}}, {});
    frame({}, {{EventKind::Copy, CTRL, ""}});
    ASSERT_TRUE(app.clipboard.stones);

    testing::HeadlessViewports os;
    windows::frame::set_viewports(&os);
    const auto os_frame = [&]() {
        frame();
        os.end_frame();
    };
    {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, app.docking.layout.root}, std::nullopt);
    }
    const auto id = dock_host::popout_viewport_id(app.docking.popouts.front().number);
    os_frame();
    os_frame();
    ASSERT_TRUE(os.is_open(id));
    const auto own = board_area::window_board_geometry(os.context(id));
    const auto main = board_area::window_board_geometry(ImGui::GetCurrentContext());
    ASSERT_TRUE(own);
    ASSERT_TRUE(main);
    const game::Point aim{12, 9};
    const game::Vec2 at = game::geometry::point_center(*own, aim);
    // The main window's board has another point (or none) at that place of the screen.
    ASSERT_NE(game::geometry::point_at(*main, at), std::optional<game::Point>(aim));

    const std::size_t before = app.doc.history.undo.size();
    os.give(id, [&](ImGuiIO& io) { io.MousePos = ImVec2(at.x, at.y); });
    os.clip(id, {{EventKind::Paste, CTRL, ""}});
    os_frame();
    EXPECT_EQ(app.doc.history.undo.size(), before + 1);
    const auto board = app.doc.game().position(app.doc.current);
    EXPECT_EQ(board->at({12, 9}), 1);
    EXPECT_EQ(board->at({13, 9}), 1);
    EXPECT_EQ(board->at({12, 10}), 2);
    windows::frame::set_viewports(nullptr);
}

// Escape's last step in a pop-out window of its own leaves the area maximised there.
TEST_F(ClipboardApp, EscapeInAPopOutWindowLeavesItsOwnMaximisedArea) {
    namespace dk = moriv::docking;
    App& app = *app_;
    testing::HeadlessViewports os;
    windows::frame::set_viewports(&os);
    const dk::DockNodeKey main_leaf = app.docking.layout.root;
    {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        dk::ops::pop_out(dock, dk::AreaRef{std::nullopt, main_leaf}, std::nullopt);
    }
    const std::uint64_t number = app.docking.popouts.front().number;
    const auto id = dock_host::popout_viewport_id(number);
    dk::DockTree& own = app.docking.popouts.front().tree;
    const dk::DockNodeKey board = own.root;
    ASSERT_TRUE(
        dk::tree::add_edge_area(own, dk::DockSide::Right, areas::make_area(areas::Editor::Moves)));
    dk::tree::toggle_maximise(own, board);
    frame();
    os.end_frame();
    ASSERT_TRUE(os.is_open(id));
    os.press(id, {{GLFW_KEY_ESCAPE}});
    frame();
    os.end_frame();
    EXPECT_FALSE(app.docking.popouts.front().tree.maximised.has_value());
    EXPECT_EQ(app.docking.ui.current_area, (dk::AreaRef{dk::Window{number}, board}));
    windows::frame::set_viewports(nullptr);
}

TEST_F(ClipboardApp, TextTypedWithTheLabelToolInHandIsTheNextLabelInTheSeriesCase) {
    App& app = *app_;
    const auto typed = [&](const char* text, std::vector<KeyPress> presses = {}) {
        ui_.type(text);
        frame(std::move(presses));
        return app.board_input.label_text;
    };
    // With another tool in hand typing is no label.
    EXPECT_EQ(typed("q"), "A");
    input::run(app, Action::ToolLabel);
    frame();

    struct Case {
        const char* text;
        settings::LabelSequence series;
        std::string label;
    };

    const Case cases[] = {
        {"b", settings::LabelSequence::Upper, "B"},
        {" q\u3000", settings::LabelSequence::Lower, "q"},
        {"Q", settings::LabelSequence::Lower, "q"},
        {"straße", settings::LabelSequence::Numbers, "STRASSE"},
        {"é", settings::LabelSequence::Upper, "É"},
        {"   ", settings::LabelSequence::Numbers, "1"},  // nothing left: the label stays
    };
    for (const Case& c : cases) {
        // A new series puts its first label in hand (in a frame of its own).
        app.shell.settings.display.label_sequence = c.series;
        frame();
        EXPECT_EQ(typed(c.text), c.label) << c.text;
    }
    // A letter bound as a shortcut types its letter too: that text is the shortcut's.
    std::optional<int> bound;
    for (const auto& b : app.shell.keymap.bindings) {
        const int key = input::native_key(b.chord.key);
        if (!b.chord.ctrl && !b.chord.alt && !b.chord.shift && !b.chord.command &&
            key >= GLFW_KEY_A && key <= GLFW_KEY_Z && b.action != Action::ToolLabel) {
            bound = key;
            break;
        }
    }
    ASSERT_TRUE(bound);
    app.shell.settings.display.label_sequence = settings::LabelSequence::Upper;
    input::run(app, Action::ToolLabel);
    frame();
    const std::string letter(1, static_cast<char>('a' + (*bound - GLFW_KEY_A)));
    const std::string before = app.board_input.label_text;
    EXPECT_EQ(typed(letter.c_str(), {{*bound}}), before);
}

TEST_F(ClipboardApp, TheFileBrowserKeepsItsOwnKeysWhileItHoldsTheKeyboard) {
    App& app = *app_;
    engine::go_to_node(app, at_move(1));
    browser_session::open(app, file_browser::BrowserKind::Record, dir_);
    const auto press = [&](KeyPress p, bool keys, settings::ViewMode view) {
        app.browser->browser.keys_active = keys;
        app.browser->browser.prefs.view = view;
        frame({p});
    };
    // In the list the sideways arrows are no browser key: the key map steps the board.
    press({GLFW_KEY_RIGHT}, true, settings::ViewMode::List);
    EXPECT_EQ(app.doc.current, at_move(2));
    // In the thumbnail grid they move the selection, and the board stays.
    press({GLFW_KEY_RIGHT}, true, settings::ViewMode::Thumbnails);
    EXPECT_EQ(app.doc.current, at_move(2));
    // Alt with an arrow is the browser's history.
    press({GLFW_KEY_LEFT, false, true}, true, settings::ViewMode::List);
    EXPECT_EQ(app.doc.current, at_move(2));
    // Without the keyboard the browser keeps nothing: the main window has it back and the
    // pointer is elsewhere.
    windows::frame::set_keyboard_window(0);
    ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    press({GLFW_KEY_RIGHT}, false, settings::ViewMode::Thumbnails);
    EXPECT_EQ(app.doc.current, at_move(3));
}

TEST_F(ClipboardApp, OnAnotherNodeTheLabelInHandStartsItsSeriesAgainUnlessOneWasTyped) {
    App& app = *app_;
    input::run(app, Action::ToolLabel);
    engine::go_to_node(app, at_move(1));
    frame();
    // The Label tool placed "A" here and has "B" in hand, as a click leaves it.
    {
        game::NodeKey cursor = app.doc.current;
        ActionContext context = board_views::action_context(app, cursor);
        board_input::toggle_label(context, game::Point{3, 3}, "A");
    }
    app.board_input.label_text = "B";
    app.board_input.last_label = "B";
    // A node without labels starts the series again; back on the first, "A" is taken.
    engine::go_to_node(app, at_move(2));
    frame();
    EXPECT_EQ(app.board_input.label_text, "A");
    engine::go_to_node(app, at_move(1));
    frame();
    EXPECT_EQ(app.board_input.label_text, "B");
    // A label the user typed stays in hand from node to node.
    ui_.type("x");
    frame();
    ASSERT_EQ(app.board_input.label_text, "X");
    engine::go_to_node(app, at_move(3));
    frame();
    EXPECT_EQ(app.board_input.label_text, "X");
}

}  // namespace
}  // namespace moriv::app
