/*
 * Checks how a game gets its file name and folder, and how saving runs from the dialog to the file
 * on disk. The first part calls the naming and folder functions directly with tables of cases. The
 * rest drives a whole App frame by frame: a command or question opens the built-in dialog, keys
 * fill it in, and the write finishes in the background while further frames run. Tests therefore
 * wait on the document's path, a file or a callback before they read the result. Saving before a
 * replacement or a quit adds a waiting step that a cancel must undo.
 */
#include "app/input/save_dialogs.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

#include "app/app.h"
#include "app/background.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/startup.h"
#include "app/windows/requests.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "ui/access.h"

namespace moriv::app::input {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The name comes from the first source that applies: the document's own file, the file it was
// imported from, the server it was played on, and otherwise the players and date in the record.
TEST(SuggestedFileName, PlayersDateFileAndServerGiveTheProposedName) {
    struct Case {
        const char* name;
        const char* record;
        document::Document doc;
        std::string expected;
    };

    // Each document differs from plain in one field, so a case shows the effect of that field
    // alone.
    document::Document plain = document::new_document();
    document::Document read_gib = plain;
    read_gib.origin = document::origin::Imported{"/records/game.GIB"};
    document::Document saved = plain;
    saved.path = "/records/notes.txt";
    document::Document served = plain;
    served.origin = document::origin::Server{"KGS", "", ""};
    document::Document named_server = plain;
    named_server.origin = document::origin::Server{"Fox", "Aki", "Ben"};
    // Slash and colon become dashes, while the closing question mark and a name of only dots and
    // spaces leave nothing: a/b:c? gives a-b-c. The bytes c2 85 are one control character, U+0085,
    // and give one dash. An imported file lends its name without the extension, but a saved path
    // keeps its own. For a server game the names come from the origin, so the record's PB[Aki]
    // does not show.
    const Case cases[] = {
        {"both players and a date", "(;PB[Aki]PW[Ben]DT[2024-05-01])", plain,
         "Aki vs Ben 2024-05-01"},
        {"no players: the date is left out", "(;DT[2024-05-01])", plain, "game"},
        {"one player", "(;PW[Ben]DT[2024])", plain, "Ben 2024"},
        {"reserved characters and trimming", "(;PB[a/b:c?]PW[..  ])", plain, "a-b-c"},
        {"control characters", "(;PB[x\xc2\x85y]PW[z\tw])", plain, "x-y vs z-w"},
        {"read from a GIB file", "(;PB[Aki])", read_gib, "game"},
        {"a file with another extension", "(;PB[Aki])", saved, "notes.txt"},
        {"a server game without names", "(;PB[Aki])", served, "vs (KGS)"},
        {"a server game", "(;)", named_server, "Aki vs Ben (Fox)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = sgf::parser::parse(c.record);
        ASSERT_TRUE(parsed);
        auto g = game::from_sgf_first(parsed->collection.front());
        ASSERT_TRUE(g);
        EXPECT_EQ(suggested_file_name(c.doc, *g), c.expected);
    }
    // The server is added in brackets only when there is one, and an empty game name falls back to
    // the word game.
    EXPECT_EQ(server_game_name("", ""), "game");
    EXPECT_EQ(server_game_name("KGS", ""), "game (KGS)");
    EXPECT_EQ(server_game_name("", "Aki vs Ben"), "Aki vs Ben");
}

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty text, so the
// searches made on the result fail instead of passing.
std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A whole App with its background runtime; the save dialog is the built-in one (the App is
// never attached to a window), driven through the toolkit's keys and text input.
class SaveDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-save-");
        fs::create_directories(dir_ / "out");
        app_ = testing::fresh_app(dir_);
        ASSERT_TRUE(app_);
        // name_box reads the access nodes of the last frame, so listening has to be on before the
        // first frame is drawn. The switch is a free function outside the App, which is why
        // TearDown turns it off again.
        access::set_listening(true);
    }

    void TearDown() override {
        access::set_listening(false);
        // The App and its background runtime end before the folder is removed, so no save is still
        // writing into it.
        app_.reset();
        fs::remove_all(dir_);
    }

    // Runs the App's update inside one toolkit frame. The FrameIo is returned because a request to
    // close the window shows only there, which the quit test needs.
    FrameIo frame() {
        FrameIo io;
        ui_.frame([&]() { frame::update(*app_, io); });
        return io;
    }

    // Frames go on between the checks, so the App keeps updating while a background save finishes;
    // false means that the condition was not met in time.
    bool frames_until(const std::function<bool()>& done) {
        return testing::poll_until(done, [&] { frame(); });
    }

    // The name box of the open dialog, as the last frame drew it.
    std::optional<std::string> name_box() {
        // The box is found by its role and label. No match gives nullopt, which tests also use as
        // a sign that the dialog is closed.
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::TextInput && n.name == "Name")
                return n.value;
        }
        return std::nullopt;
    }

    // An edited untitled game: a new game with its players.
    void edited_new_game() {
        auto parsed = sgf::parser::parse("(;GM[1]FF[4]SZ[9]PB[Aki]PW[Ben]DT[2024-05-01];B[ee])");
        auto g = game::from_sgf_first(parsed->collection.front());
        windows::game_windows::open_new_game_record(*app_, std::move(*g));
        // The flag is set by hand, with no edit made. It makes the game count as unsaved, and a
        // test can see from it whether a save went through.
        app_->doc.document.unsaved_edits = true;
    }

    // Text and Enter go into separate frames, so the box holds the text before Enter confirms it.
    // Typed text replaces the proposed name; an empty text accepts the proposal.
    void type_and_enter(const std::string& text) {
        ui_.type(text.c_str());
        frame();
        ui_.press(GLFW_KEY_ENTER);
        frame();
    }

    // Declared first and so destroyed last: the toolkit outlives the App that draws with it.
    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(SaveDialogs, SaveAsProposesThePlayersNameAndSavesWhereTheUserChose) {
    edited_new_game();
    app_->shell.settings.ui.last_directory = dir_ / "out";
    input::run(*app_, actions::Action::Save);  // an untitled game: Save is Save As
    // The command only asks for the dialog; the frames after it open and draw it, and name_box
    // sees nothing before that.
    frame();
    frame();
    EXPECT_EQ(name_box(), "Aki vs Ben 2024-05-01.sgf");
    // The dialog starts in the remembered folder: a bare name lands there.
    type_and_enter("mine.sgf");
    const fs::path written = dir_ / "out" / "mine.sgf";
    // The path is set once the save has ended, so the file can be read and the flag checked
    // without further waiting.
    ASSERT_TRUE(frames_until([&]() { return app_->doc.document.path == written; }));
    EXPECT_NE(read_text(written).find("PB[Aki]"), std::string::npos);
    EXPECT_FALSE(app_->doc.document.unsaved_edits);
    EXPECT_EQ(app_->shell.settings.ui.last_directory, dir_ / "out");
}

TEST_F(SaveDialogs, ACancelledDialogChangesNothing) {
    edited_new_game();
    app_->shell.settings.ui.last_directory = dir_ / "out";
    // Both commands go through the same dialog but treat the document differently after a save, so
    // the cancel is tried on each.
    for (const actions::Action a :
         {actions::Action::SaveAs, actions::Action::SaveWithoutAnalysis}) {
        SCOPED_TRACE(static_cast<int>(a));
        input::run(*app_, a);
        frame();
        ASSERT_TRUE(app_->dialogs.files.busy());
        ui_.press(GLFW_KEY_ESCAPE);
        frame();
        frame();
        EXPECT_FALSE(app_->dialogs.files.busy());
        EXPECT_FALSE(app_->doc.document.path);
        EXPECT_TRUE(app_->doc.document.unsaved_edits);
        EXPECT_EQ(app_->shell.settings.ui.last_directory, dir_ / "out");
        // No save was even asked for, which the unchanged path alone would not show.
        EXPECT_EQ(app_->doc.save_requests, 0u);
    }
    EXPECT_TRUE(fs::is_empty(dir_ / "out"));
}

TEST_F(SaveDialogs, SaveWithoutAnalysisWritesACopyAndTheDocumentKeepsItsFile) {
    const fs::path own = dir_ / "own.sgf";
    std::ofstream(own) << "(;GM[1]FF[4]SZ[9]PB[Aki];B[ee])";
    auto parsed = sgf::parser::parse(read_text(own));
    windows::game_windows::open_new_game_record(
        *app_, std::move(*game::from_sgf_first(parsed->collection.front())));
    // A game opened this way has no file, so the path is set afterwards to make the document look
    // like one saved as own.sgf.
    app_->doc.document.path = own;
    input::run(*app_, actions::Action::SaveWithoutAnalysis);
    frame();
    frame();
    EXPECT_EQ(name_box(), "own-no-analysis.sgf");
    // The dialog starts in the document's folder.
    type_and_enter("");
    const fs::path copy = dir_ / "own-no-analysis.sgf";
    ASSERT_TRUE(frames_until([&]() { return fs::exists(copy); }));
    EXPECT_NE(read_text(copy).find("B[ee]"), std::string::npos);
    // Unlike Save As, the copy does not become the document's file; the folder chosen for it is
    // still remembered.
    EXPECT_EQ(app_->doc.document.path, own);
    EXPECT_EQ(app_->shell.settings.ui.last_directory, dir_);
}

TEST_F(SaveDialogs, SaveFirstOnAnUntitledGameAsksForANameAndOpensTheWaitingRecordOnceSaved) {
    edited_new_game();
    app_->shell.settings.ui.last_directory = dir_ / "out";
    frame();
    frame();
    // Counting the calls, where a flag would do for one, shows that the waiting record is opened
    // once and not again after the cancelled attempt.
    int opened = 0;
    windows::ReplaceSource source;
    source.origin = windows::ReplaceOrigin::OpenedFile;
    source.path = dir_ / "other.sgf";
    // The callback stands for opening the other record. The unsaved game makes offer hold it back
    // as window_requests.replacement until the question is answered.
    windows::offer(*app_, windows::PendingReplacement{source, [&](App&) {
                                                          ++opened;
                                                      }});
    frame();
    frame();
    ASSERT_TRUE(app_->window_requests.replacement);
    // Enter is Save first: the untitled game asks for a name.
    ui_.press(GLFW_KEY_ENTER);
    frame();
    frame();
    ASSERT_TRUE(app_->dialogs.files.busy());
    // Cancel: nothing saved, nothing opened, the question stands again.
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    frame();
    EXPECT_FALSE(app_->dialogs.files.busy());
    // If this stayed set after a cancel, a later save of the same game could open the record
    // without a new answer.
    EXPECT_FALSE(app_->window_requests.saving_before_replace);
    EXPECT_TRUE(app_->window_requests.replacement);
    EXPECT_EQ(opened, 0);
    // Save first again, with a name this time: the game is saved, then the record opens.
    ui_.press(GLFW_KEY_ENTER);
    frame();
    frame();
    ASSERT_TRUE(app_->dialogs.files.busy());
    type_and_enter("first.sgf");
    // The record opens only after the save has ended, so first.sgf is complete when it is read
    // below.
    ASSERT_TRUE(frames_until([&]() { return opened == 1; }));
    EXPECT_NE(read_text(dir_ / "out" / "first.sgf").find("PB[Aki]"), std::string::npos);
}

TEST_F(SaveDialogs, SaveAndQuitOnAnUntitledGameWaitsForThePathThenQuits) {
    edited_new_game();
    app_->shell.settings.ui.last_directory = dir_ / "out";
    // The window's own windows exist before any question comes up, as in the program.
    frame();
    frame();
    app_->quit.requested = true;
    frame();
    frame();
    ASSERT_EQ(app_->quit.state, QuitState::Asking);
    // Enter on the question is Save and quit: the save dialog opens instead of the question.
    ui_.press(GLFW_KEY_ENTER);
    frame();
    frame();
    ASSERT_TRUE(app_->dialogs.files.busy());
    // The guard stays in Asking while the dialog is open; awaiting_path is what tells this wait
    // from the plain question, and a cancel must clear it.
    EXPECT_EQ(app_->quit.state, QuitState::Asking);
    EXPECT_FALSE(name_box() == std::nullopt);
    // Cancel brings the question back.
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    frame();
    EXPECT_FALSE(app_->dialogs.files.busy());
    EXPECT_FALSE(app_->quit.awaiting_path);
    EXPECT_EQ(app_->quit.state, QuitState::Asking);
    EXPECT_FALSE(name_box());

    // Save and quit again; this time a path: the save runs, then the window closes.
    ui_.press(GLFW_KEY_ENTER);
    frame();
    frame();
    ASSERT_TRUE(app_->dialogs.files.busy());
    type_and_enter("quit.sgf");
    // frames_until runs a frame of its own before each check: the frame that closes the
    // window may be either one, and the guard stays Closed after it.
    bool closed = false;
    // close_window belongs to a single frame's FrameIo, so a sighting is kept in closed; the
    // guard's state catches the case where the extra frame of frames_until received it.
    ASSERT_TRUE(frames_until([&]() {
        FrameIo io = frame();
        closed = closed || io.close_window || app_->quit.state == QuitState::Closed;
        return closed;
    }));
    // Read without waiting: the window closes only after the save has written the file.
    EXPECT_NE(read_text(dir_ / "out" / "quit.sgf").find("PW[Ben]"), std::string::npos);
}

// The current folder is refused when it is a root, the executable's folder, the home folder
// itself, or the system folder with everything below it. Any of the four places may be unset, and
// its rule then drops out.
TEST(LaunchStartFolder, TheCurrentFolderUnlessItIsAPlaceNobodyKeepsRecordsIn) {
    struct Case {
        const char* what;
        LaunchPlaces places;
        std::optional<fs::path> expected;
    };

    const LaunchPlaces base{fs::path("/home/u1/go-records"), fs::path("/opt/moriv/bin/moriv"),
                            fs::path("/home/u1"), std::nullopt};
    // Changes a copy of base, so each case states only what differs from a normal start in a
    // records folder.
    const auto with = [&](auto change) {
        LaunchPlaces p = base;
        change(p);
        return p;
    };
    // Paths are compared by their parts, not as text: /opt/moriv//bin/ equals /opt/moriv/bin, but
    // letter case counts, so /home/U1 is not the home folder /home/u1.
    const std::vector<Case> cases{
        {"started from a prompt in a records folder", base, fs::path("/home/u1/go-records")},
        {"no current folder", with([](LaunchPlaces& p) { p.current.reset(); }), std::nullopt},
        {"a root", with([](LaunchPlaces& p) { p.current = "/"; }), std::nullopt},
        {"a root written twice", with([](LaunchPlaces& p) { p.current = "//"; }), std::nullopt},
        {"the executable's folder", with([](LaunchPlaces& p) { p.current = "/opt/moriv/bin"; }),
         std::nullopt},
        {"the executable's folder with a trailing separator",
         with([](LaunchPlaces& p) { p.current = "/opt/moriv//bin/"; }), std::nullopt},
        {"the home folder", with([](LaunchPlaces& p) { p.current = "/home/u1"; }), std::nullopt},
        {"below the home folder is fine", with([](LaunchPlaces& p) { p.current = "/home/u1/x"; }),
         fs::path("/home/u1/x")},
        {"letter case matters", with([](LaunchPlaces& p) { p.current = "/home/U1"; }),
         fs::path("/home/U1")},
        {"below the system folder", with([](LaunchPlaces& p) {
             p.current = "/win/System32";
             p.system_root = "/win";
         }),
         std::nullopt},
        {"the system folder itself", with([](LaunchPlaces& p) {
             p.current = "/win/";
             p.system_root = "/win";
         }),
         std::nullopt},
        {"a longer name beside the system folder is not below it", with([](LaunchPlaces& p) {
             // /winApps begins with the text /win, yet its first part is a different name, so a
             // comparison of plain prefixes would wrongly refuse it.
             p.current = "/winApps";
             p.system_root = "/win";
         }),
         fs::path("/winApps")},
        {"no executable and no home: only the root rule", with([](LaunchPlaces& p) {
             // The same folder is refused in an earlier case; without a known executable nothing
             // marks it as special.
             p.current = "/opt/moriv/bin";
             p.executable.reset();
             p.profile.reset();
         }),
         fs::path("/opt/moriv/bin")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(launch_start_folder(c.places), c.expected) << c.what;
}

TEST_F(SaveDialogs, TheLaunchFolderIsWhereTheSaveDialogStartsWithoutAFileOrARememberedFolder) {
    // A fresh App has no file, no launch folder and no remembered folder, so there is no folder to
    // suggest.
    EXPECT_EQ(save_dialog_dir(*app_), std::nullopt);
    app_->launch.start_folder = dir_ / "out";
    EXPECT_EQ(save_dialog_dir(*app_), dir_ / "out");
    // The launch folder comes before the last folder chosen; one removed since is passed
    // over.
    app_->shell.settings.ui.last_directory = dir_;
    EXPECT_EQ(save_dialog_dir(*app_), dir_ / "out");
    app_->launch.start_folder = dir_ / "gone";
    EXPECT_EQ(save_dialog_dir(*app_), dir_);
    // The launch folder still names gone at this point, so with the last folder cleared too no
    // candidate is left.
    app_->shell.settings.ui.last_directory.reset();
    EXPECT_EQ(save_dialog_dir(*app_), std::nullopt);
}

}  // namespace
}  // namespace moriv::app::input
