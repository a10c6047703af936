// Analysis stored in records: read when a record opens (ours, KataGo-tool and Leela forms),
// shown without an engine, written back with a save, and dropped by Save Without Analysis.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <imgui.h>
#include <unistd.h>

#include "moriv/review/review.h"
#include "moriv/review/sgf/record.h"

#include "app/background.h"
#include "app/files.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/startup.h"
#include "describe.h"
#include "document.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Opens in binary mode so that text searches later on see the bytes as they lie on disk. The
// stream is not checked: a file that cannot be opened comes back as an empty string, which a later
// search reports as missing text.
std::string read_record_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string data_text(const char* name) {
    return read_record_text(fs::path(MORIV_TEST_DATA_DIR) / name);
}

// Which of the eight analysis properties the record text holds.
std::vector<std::string> analysis_properties(const std::string& text) {
    // A property counts only where its name stands directly after ';' (first in its node) or ']'
    // (after another property's value) and directly before '['. So ";MVA[" and "]MVA[" match,
    // while a longer name that merely ends in MVA does not.
    std::vector<std::string> found;
    for (std::string_view id : review::sgf::ANALYSIS_PROPERTIES) {
        for (const char before : {';', ']'}) {
            if (text.find(std::string(1, before) + std::string(id) + "[") != std::string::npos) {
                found.emplace_back(id);
                // One hit is enough: leaving the inner loop keeps a property found after both ';'
                // and ']' from being listed twice. The result follows the order of
                // ANALYSIS_PROPERTIES, not the order in the text.
                break;
            }
        }
    }
    return found;
}

TEST(StoredAnalysis, EachFamilyOpensAndUnreadableOnesGiveOneWarning) {
    struct Case {
        const char* file;
        std::size_t analysed;
        const char* warning;  // the start of the one analysis warning, or none
    };

    // The rows cover a record read in full, one where two analyses survive beside an unreadable
    // move, and one where nothing can be read. In the last, two bad moves still share one message
    // that names the count and the first move.
    for (const Case& c : {Case{"kt_import.sgf", 1, nullptr},
                          Case{"lz_import.sgf", 2, "could not read the analysis on move 4: "},
                          Case{"mva_damaged.sgf", 0,
                               "could not read the analysis on 2 moves "
                               "(first, move 1: "}}) {
        SCOPED_TRACE(c.file);
        auto rec = document::load(data_text(c.file), c.file);
        ASSERT_TRUE(rec);
        EXPECT_EQ(rec->stored.analyses.size(), c.analysed);
        std::vector<std::string> texts;
        for (const auto& w : rec->warnings)
            texts.push_back(i18n::describe::load_warning(w));
        // The analysis warning comes last, once, after the reader's own repairs.
        const auto about_analysis = std::count_if(texts.begin(), texts.end(), [](const auto& t) {
            return t.find("the analysis") != std::string::npos;
        });
        if (c.warning) {
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(about_analysis, 1);
            // rfind with position 0 can match only at the very start, so this is a starts-with
            // test. The reason that follows the prefix is left open and printed if the check
            // fails.
            EXPECT_EQ(texts.back().rfind(c.warning, 0), 0u) << texts.back();
        } else {
            EXPECT_EQ(about_analysis, 0) << ::testing::PrintToString(texts);
        }
    }
}

// Gives each test its own folder and builds whole apps on copies of the sample records. The app is
// a local of the test body, so it is destroyed before TearDown deletes the folder it works in.
class StoredAnalysisApp : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the prefix keeps test processes that run side by side out of each
        // other's folders.
        dir_ = testing::test_folder("moriv-stored-" + std::to_string(::getpid()) + "-");
        fs::create_directories(dir_ / "data");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // any app is given its path as the model.
        std::ofstream(dir_ / "net.bin.gz") << "not a real model";
    }

    void TearDown() override { fs::remove_all(dir_); }

    // Tests save over the record they open, so they work on a copy and leave the sample data
    // alone. copy_file throws when the target exists, so a name can be copied only once per test.
    fs::path copy(const char* name) {
        fs::path p = dir_ / name;
        fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / name, p);
        return p;
    }

    std::unique_ptr<App> make_app(const fs::path& file, bool engine) {
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        if (engine) {
            opts.settings.engine.executable = fs::path(MORIV_STANDIN_PATH);
            opts.settings.engine.model = dir_ / "net.bin.gz";
            opts.settings.engine.max_visits = 40;
            opts.settings.engine.launch_options = {{"standinTimeScale", "0.05"},
                                                   {"standinVisitsPerSecond", "4000"}};
        } else {
            // Neither file is ever created in the folder, so the launch has no engine to run and
            // any analysis the app shows must come from the record.
            opts.settings.engine.executable = dir_ / "no-such-katago";
            opts.settings.engine.model = dir_ / "no-such-model.bin.gz";
        }
        opts.settings.analysis.analyze_on_load = false;
        opts.file = file;
        return testing::build_app(std::move(opts));
    }

    // Drives the app by running frames on the calling thread and asks `done` after each one, so at
    // least one update comes before the first check. When 30 seconds pass it returns false, and
    // the caller's ASSERT fails instead of the test hanging.
    bool frames_until(App& app, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            FrameIo io;
            ui_.frame([&]() { frame::update(app, io); });
            if (done())
                return true;
            // The pause leaves processor time to the background threads whose results the next
            // frame is to pick up.
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
};

TEST_F(StoredAnalysisApp, WithoutAnEngineTheStoredAnalysisIsThereAtOnce) {
    // The counter keeps growing over the whole process and other tests may have raised it, so only
    // the difference across building the app is meaningful. It has to be read before make_app,
    // which already opens the record.
    const std::uint64_t decoded = review::sgf::load_analyses_runs();
    auto app = make_app(copy("kt_import.sgf"), false);
    // Decoded once, with the record; the UI thread takes that result as it is.
    EXPECT_EQ(review::sgf::load_analyses_runs() - decoded, 1u);
    EXPECT_EQ(app->doc.document.path, dir_ / "kt_import.sgf");  // opened before the first frame
    const game::Game& g = app->doc.game();
    // Dereferencing the first child relies on the record having at least one move. The analysis of
    // kt_import.sgf sits on that node, not on the root.
    const auto first = *g.first_child(g.root());
    const auto& analyses = app->doc.review().analyses;
    ASSERT_EQ(analyses.count(first), 1u);
    EXPECT_FALSE(analyses.at(first).candidates.empty());
    // With them came the facts a walk along the line reads, made on the loader's thread, and
    // the frames of a record no engine analyses leave them standing.
    EXPECT_NE(analyses.facts(g), nullptr);
    for (int i = 0; i < 3; ++i) {
        FrameIo io;
        ui_.frame([&]() { frame::update(*app, io); });
    }
    EXPECT_NE(app->doc.review().analyses.facts(app->doc.game()), nullptr);
}

// Whether any triangle of the frame is painted in the colour's red, green and blue (the
// candidate discs fade by visits through their alpha only).
bool painted_in(ImU32 rgb) {
    // Reads the geometry of the last finished frame, so a frame must have been run first. The data
    // belongs to ImGui and is replaced by the next frame, which is why nothing of it is kept.
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int l = 0; l < data.CmdListsCount; ++l) {
        for (const ImDrawVert& v : data.CmdLists[l]->VtxBuffer) {
            // The mask drops the top byte, which is alpha in ImGui's default colour layout. The
            // colour (50, 135, 245, 255) is 0xFFF58732 and compares as 0xF58732, so a vertex of
            // the same colour at half alpha, 0x80F58732, still matches.
            if ((v.col & 0x00FFFFFFu) == (rgb & 0x00FFFFFFu))
                return true;
        }
    }
    return false;
}

TEST_F(StoredAnalysisApp, WithoutAnEngineTheBoardShowsTheStoredCandidates) {
    auto app = make_app(copy("kt_import.sgf"), false);
    const game::Game& g = app->doc.game();
    const auto first = *g.first_child(g.root());
    ASSERT_EQ(app->doc.review().analyses.count(first), 1u);
    const ImU32 first_choice = IM_COL32(50, 135, 245, 255);
    // The root holds no analysis: no candidate disc of the first choice's colour.
    app->doc.current = g.root();
    // Confirms the premise of the negative check below. With that check in place, the colour found
    // later can be put down to the analysed node and not to some other part of the window.
    ASSERT_EQ(app->doc.review().analyses.count(g.root()), 0u);
    for (int i = 0; i < 3; ++i) {
        FrameIo io;
        ui_.frame([&]() { frame::update(*app, io); });
    }
    EXPECT_FALSE(painted_in(first_choice));
    // On the analysed node the board paints its candidates, the first choice among them.
    app->doc.current = first;
    for (int i = 0; i < 3; ++i) {
        FrameIo io;
        ui_.frame([&]() { frame::update(*app, io); });
    }
    EXPECT_TRUE(painted_in(first_choice));
}

TEST_F(StoredAnalysisApp, ASaveWritesTheEnginesAnalysisAndItOpensAgain) {
    const fs::path record = copy("branches.sgf");
    auto app = make_app(record, true);
    // Remembers the node the document opened on, because the engine's result is looked up by this
    // key in every frame of the wait.
    const auto at = app->doc.current;
    // Waits for a complete result that also has root figures. An unfinished analysis could gain
    // visits between reading the number and saving, and the comparison at the end would then fail.
    ASSERT_TRUE(frames_until(*app, [&]() {
        auto it = app->doc.review().analyses.find(at);
        return it != app->doc.review().analyses.end() && it->second.root && it->second.complete;
    }));
    const auto visits = app->doc.review().analyses.at(at).root->visits;
    input::run(*app, input::actions::Action::Save);
    // The save ends some frames after the command, so the file is read only once saved_state holds
    // request 1, the first save of this app.
    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.document.saved_state.request == 1; }));
    const std::string text = read_record_text(record);
    EXPECT_NE(text.find("MVA["), std::string::npos) << text;
    auto again = document::load(text, "branches.sgf");
    ASSERT_TRUE(again);
    // The text was loaded into a new game, so the old key is not used on it. The node is found
    // again as the end of the line from the root, which relies on the app having opened the record
    // at that same position.
    const auto end = again->game.line_end(again->game.root());
    ASSERT_EQ(again->stored.analyses.count(end), 1u);
    EXPECT_EQ(again->stored.analyses.at(end).root->visits, visits);
}

TEST_F(StoredAnalysisApp, SaveWithoutAnalysisDropsAllEightProperties) {
    for (const char* name : {"kt_import.sgf", "lz_import.sgf", "mva_damaged.sgf"}) {
        SCOPED_TRACE(name);
        const fs::path record = copy(name);
        // Makes sure the sample holds analysis to begin with; otherwise finding none in the saved
        // copy would prove nothing.
        EXPECT_FALSE(analysis_properties(read_record_text(record)).empty());
        auto app = make_app(record, false);
        const fs::path plain = dir_ / (std::string("plain-") + name);
        // Saves to a second path instead of over the record, so the source can be compared after
        // the save as well.
        files::start_save_without_analysis(*app, plain);
        // Until the task has posted its event: a runtime dropped under a running task keeps it.
        ASSERT_TRUE(frames_until(
            *app, [&]() { return fs::exists(plain) && app->work->pending_save->is_finished(); }));
        // Ends this app before its output is read and before the next round builds another one on
        // the same folder.
        app.reset();
        const std::string text = read_record_text(plain);
        // Comparing with an empty list instead of asking for emptiness makes a failure print the
        // names of the properties that were left behind.
        EXPECT_EQ(analysis_properties(text), std::vector<std::string>{}) << text;
        EXPECT_NE(text.find(";B["), std::string::npos) << text;  // the moves stay
        // The document's own file is untouched.
        EXPECT_FALSE(analysis_properties(read_record_text(record)).empty());
    }
}

TEST_F(StoredAnalysisApp, UnreadableStoredAnalysisIsKeptAsTheFileHadIt) {
    const fs::path record = copy("mva_damaged.sgf");
    auto app = make_app(record, false);
    input::run(*app, input::actions::Action::Save);
    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.document.saved_state.request == 1; }));
    const std::string text = read_record_text(record);
    // Neither value could be decoded on load, so the save cannot rebuild them from analyses. Both
    // have to come back character for character as the record had them.
    EXPECT_NE(text.find("MVA[(((]"), std::string::npos) << text;
    EXPECT_NE(text.find("MVA[!{{B%]"), std::string::npos) << text;
}

TEST_F(StoredAnalysisApp, OpeningAnotherRecordDropsTheOfferToRecomputeTheLastOne) {
    auto app = make_app(copy("kt_import.sgf"), false);
    // Two notices are set up: one offers an action on the record now open, the other is a plain
    // warning. Only the first loses its meaning when another record opens, so the second shows
    // that the list is not simply emptied.
    app->shell.notices.warn_with_action("models differ", "Recompute",
                                        input::actions::Action::RecomputeAnalysis);
    app->shell.notices.warn("something else");
    // Runs the load directly on the test's thread and gets the result as a variant. The check
    // after it guards the std::get, which would throw if the load had ended in another
    // alternative.
    auto next = files::load_job(copy("lz_import.sgf"));
    ASSERT_TRUE(std::holds_alternative<document::LoadedRecord>(next));
    files::open_loaded(*app, std::move(std::get<document::LoadedRecord>(next)),
                       dir_ / "lz_import.sgf");
    std::vector<std::string> left;
    for (const auto& n : app->shell.notices.items())
        left.push_back(n.text);
    EXPECT_EQ(std::count(left.begin(), left.end(), "models differ"), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), "something else"), 1);
    // Undo steps refer to the game they were made in, so none may be carried over to the record
    // that has just been opened.
    EXPECT_TRUE(app->doc.history.undo.empty());
}

}  // namespace
}  // namespace moriv::app
