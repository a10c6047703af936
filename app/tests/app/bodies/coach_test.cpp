// The Coach area on a whole App with its runtime, asking a loopback service: the button asks
// and the answer shows with its credit and a closed fact sheet whose Copy copies it; the
// switch asks once after reading, and a failure stops it; the root and a game against the
// engine ask nothing; an answer about a replaced record is dropped.
#include "app/bodies/coach.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "moriv/base/atomic_file.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/background.h"
#include "app/engine.h"
#include "app/events.h"
#include "app/startup.h"
#include "areas.h"
#include "coach/state.h"
#include "events/app_event.h"
#include "support/coach_server.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "ui/access.h"

namespace moriv::app::coach {
namespace {

namespace fs = std::filesystem;
using moriv_test::CoachServer;
using namespace std::chrono_literals;

// Drives the Coach area through a real App and headless frames. Tests act on it with the pointer
// and read it back from the accessibility record, so the record has to be listening before the
// first frame is drawn.
class CoachArea : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        dir_ = testing::test_folder("moriv-coach-");
        fs::create_directories(dir_ / "data");
        app = testing::fresh_app(dir_);
        ASSERT_TRUE(app);
        play_two_moves();
    }

    // The App goes first and its folder last, so nothing still owned by the App outlives the files
    // under it.
    void TearDown() override {
        app.reset();
        access::set_listening(false);
        fs::remove_all(dir_);
    }

    // B D4, W Q16 on the open game; the board on White's move, analysed to the end.
    void play_two_moves() {
        // Record coordinates are letter pairs, column then row from the top: "dp" is the 4th
        // column and 16th row, which on 19 lines is D4; "pd" is Q16, as the board's letters skip
        // I.
        game::Game& g = app->doc.game();
        const game::NodeKey b =
            g.insert_child(g.root(), 0, sgf::PropertyList{sgf::Property{"B", {"dp"}}});
        white = g.insert_child(b, 0, sgf::PropertyList{sgf::Property{"W", {"pd"}}});
        app->doc.current = white;
        analyse(white, true);
    }

    // Calling this again on a node overwrites its result. The visits are 50 either way, so
    // `complete` is what a test varies to say whether the position is still being read.
    void analyse(game::NodeKey node, bool complete) {
        review::NodeAnalysis& a = review::analysis_entry(app->doc.review().analyses, node);
        a.root = review::RootInfo{};
        a.root->visits = 50;
        a.complete = complete;
    }

    // Events are drained before the area is drawn, so an answer that has come in from the service
    // shows in this same frame. Without calls to this, a waiting answer never reaches the App.
    void frame() {
        ui.frame([&] {
            events::drain(*app);
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(600, 500));
            ImGui::Begin("area", nullptr,
                         ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                             ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
            const areas::Area area(areas::Editor::Coach);
            area_bodies::AreaChanges changes;
            body(*app, {{0, 0}, {600, 500}}, ImGui::GetID("coach"), area, changes);
            ImGui::End();
            access::end_frame();
        });
    }

    // Matches by prefix and returns the first hit that has bounds, so "Ask the coach" also fits
    // the longer hint beginning with those words. The pointer is into the last frame's record:
    // look it up again after drawing.
    const access::Node* find(const std::string& start) {
        for (const access::Node& n : access::last_frame()) {
            if (n.name.rfind(start, 0) == 0 && n.bounds)
                return &n;
        }
        return nullptr;
    }

    // Keeps drawing while it waits, because the answer is taken in by frame() itself.
    bool frames_until(const std::string& start) {
        return testing::poll_until([&] { return find(start) != nullptr; }, [&] { frame(); });
    }

    // Hover, press and release each need a frame of their own to register as a click. The centre
    // is worked out before the first of them, since `n` belongs to the record that frame replaces.
    // A failed ASSERT here leaves click(), not the calling test.
    void click(const std::string& name) {
        const access::Node* n = find(name);
        ASSERT_NE(n, nullptr) << name;
        const ImVec2 at(n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2);
        ui.pointer(at, false);
        frame();
        ui.pointer(at, true);
        frame();
        ui.pointer(at, false);
        frame();
    }

    testing::HeadlessImgui ui;
    fs::path dir_;
    std::unique_ptr<App> app;
    game::NodeKey white;
};

TEST_F(CoachArea, AskingShowsTheAdviceItsModelAndAClosedFactSheetThatCopies) {
    CoachServer server([](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"advice":"Approach the corner.","model":"coach-7b",)"
                        R"("sheet":"Black: 1 stone\nWhite: 1 stone"})",
                        "application/json");
    });
    app->shell.settings.coach.url = server.url();
    frame();
    frame();
    ASSERT_NE(find("Ask the coach for a word on the last move."), nullptr);
    const access::Node* button = find("Ask the coach");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->disabled, std::optional<bool>(false));
    click("Ask the coach");
    ASSERT_TRUE(frames_until("Approach the corner."));
    EXPECT_NE(find("Written by coach-7b"), nullptr);
    // The search takes a prefix, so the whole name is compared to show that nothing about earlier
    // analysis follows it yet.
    EXPECT_EQ(find("Written by coach-7b")->name, "Written by coach-7b");
    const access::Node* header = find("Fact sheet");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->toggled, std::optional<bool>(false));
    EXPECT_EQ(find("Copy"), nullptr);
    EXPECT_EQ(server.seen().size(), 1u);
    click("Fact sheet");
    ASSERT_NE(find("Copy"), nullptr);
    click("Copy");
    // The \n in the raw string is a JSON escape, so the copied sheet holds a real line break.
    EXPECT_STREQ(ImGui::GetClipboardText(), "Black: 1 stone\nWhite: 1 stone");
    // More of the position read since: the answer was asked with earlier analysis.
    analyse(white, false);
    frame();
    EXPECT_NE(find("Written by coach-7b \u00B7 asked with earlier analysis"), nullptr);
    EXPECT_NE(find("Reading the position: 0 of 1 positions analyzed"), nullptr);
    // The switch is off here, so changed analysis marks the answer as older but sends no second
    // question.
    EXPECT_EQ(server.seen().size(), 1u);
}

TEST_F(CoachArea, TheSwitchAsksOnceAfterReadingAndAFailureStopsItUntilTheButton) {
    CoachServer server([](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content(R"({"error":{"message":"no model loaded"}})", "application/json");
    });
    app->shell.settings.coach.url = server.url();
    analyse(white, false);
    frame();
    frame();
    click("Automatically");
    EXPECT_TRUE(app->coach.auto_ask);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_TRUE(server.seen().empty());  // still reading
    analyse(white, true);
    ASSERT_TRUE(frames_until("The coach could not answer: POST "));
    // The service's message follows "body: " directly, so it was taken out of the JSON around it.
    EXPECT_NE(find("The coach could not answer: ")->name.find("; body: no model loaded"),
              std::string::npos);
    // The switch is still on and the position still complete: without the stop after a failure,
    // these frames would ask again.
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_EQ(server.seen().size(), 1u);
    click("Ask the coach");
    // The poll's result is not checked, as the count below fails for too few requests and for too
    // many.
    testing::poll_until([&] { return server.seen().size() >= 2; }, [&] { frame(); });
    EXPECT_EQ(server.seen().size(), 2u);
}

TEST_F(CoachArea, TheRootAndAGameAgainstTheEngineAskNothing) {
    CoachServer server([](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"advice":"a","model":"m"})", "application/json");
    });
    app->shell.settings.coach.url = server.url();
    app->coach.auto_ask = true;
    app->doc.current = app->doc.game().root();
    // The root is fully analysed and the switch is on, so a lack of reading cannot be why nothing
    // is asked.
    analyse(app->doc.current, true);
    frame();
    frame();
    EXPECT_NE(find("No move to coach yet."), nullptr);
    EXPECT_EQ(find("Ask the coach")->disabled, std::optional<bool>(true));
    app->doc.current = white;
    app->commands.play.colour = game::Color::Black;
    frame();
    frame();
    EXPECT_NE(find("Hidden while you play."), nullptr);
    EXPECT_EQ(find("Ask the coach")->disabled, std::optional<bool>(true));
    // Leaves a request sent from another thread time to arrive before the server is checked for
    // none.
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(server.seen().empty());
    EXPECT_FALSE(app->coach.asking);
}

TEST_F(CoachArea, AnAnswerAboutAReplacedRecordIsDropped) {
    // Atomic because the handler reads it on the server's thread, and declared before the server
    // so that it outlives the handler.
    std::atomic<bool> release{false};
    CoachServer server([&release](const httplib::Request&, httplib::Response& res) {
        while (!release)
            std::this_thread::sleep_for(5ms);
        res.set_content(R"({"advice":"old game","model":"m"})", "application/json");
    });
    app->shell.settings.coach.url = server.url();
    frame();
    frame();
    click("Ask the coach");
    ASSERT_TRUE(frames_until("Asking"));
    EXPECT_EQ(app->coach.asking, std::optional<game::NodeKey>(white));
    EXPECT_EQ(find("Ask the coach")->disabled, std::optional<bool>(true))
        << "one question at a time";
    // A new record with the same shape: its nodes have the old game's keys.
    game::Game fresh = app->doc.game();
    // The copy keeps the old keys, so `white` is valid in both games and the key alone cannot tell
    // a late answer from a current one.
    engine::replace_game(*app, std::move(fresh), {}, document::Document{}, white);
    EXPECT_FALSE(app->coach.asking);
    release = true;
    // An absence cannot be polled for, so this waits a fixed 100 times 5 ms, at least half a
    // second, while frames drain what arrives.
    for (int i = 0; i < 100; ++i) {
        frame();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(app->coach.replies.empty());
    EXPECT_EQ(find("old game"), nullptr);
}

// The answer's first value is its generation. A new state accepts 0; after reset() the same 0 is
// out of date, so "late" is not filed and the newer question stays pending. The empty replies also
// show that reset() cleared the one filed with stamp 4.
TEST(CoachStateAnswers, OnlyTheCurrentGenerationIsFiled) {
    CoachState state;
    const game::NodeKey node{3, 1};
    state.asking = node;
    receive_answer(state, event::CoachAnswer{0, node, 4, Reply{"a", "m", std::nullopt}});
    EXPECT_FALSE(state.asking);
    ASSERT_EQ(state.replies.count(node), 1u);
    EXPECT_EQ(state.replies.at(node).stamp, 4u);
    reset(state);
    state.asking = node;
    receive_answer(state, event::CoachAnswer{0, node, 5, std::string("late")});
    EXPECT_TRUE(state.replies.empty());
    EXPECT_EQ(state.asking, std::optional<game::NodeKey>(node));
}

}  // namespace
}  // namespace moriv::app::coach
