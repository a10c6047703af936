// What the KataGo in use says of the user's options, met as the user meets it: a launch option
// it names unused is marked in the Advanced tab and its line is in the engine's log; the
// human-imitation options, which need a model the program does not load, are shown disabled
// and never sent; and a query KataGo refuses for an option goes again once without the user's
// options while a notice names the option. The stand-in engine runs behind the whole App.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/review/review.h"

#include "app/background.h"
#include "app/engine.h"
#include "app/frame.h"
#include "app/windows/engine_window.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/log_lines.h"
#include "ui/access.h"
#include "ui/ui_state.h"
#include "windows/engine_setup/logs.h"
#include "windows/engine_setup/window.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class EngineOptionsRoad : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        dir_ = testing::test_folder("moriv-engine-options-" + std::to_string(::getpid()) + "-");
        std::ofstream(dir_ / "net.bin.gz") << "not a real model";
        record_ = dir_ / "g.sgf";
        std::ofstream(record_) << "(;GM[1]FF[4]SZ[9]KM[7];B[ee];W[cc];B[gc])";
        settings_.engine.executable = fs::path(MORIV_STANDIN_PATH);
        settings_.engine.model = dir_ / "net.bin.gz";
        settings_.engine.max_visits = 40;
        settings_.engine.launch_options = {{"standinTimeScale", "0.05"},
                                           {"standinVisitsPerSecond", "4000"},
                                           {"standinTranscript", transcript().string()}};
        settings_.analysis.analyze_on_load = false;
    }

    void TearDown() override {
        app_.reset();
        access::set_listening(false);
        fs::remove_all(dir_);
    }

    fs::path transcript() const { return dir_ / "transcript.txt"; }

    void start() {
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.settings = settings_;
        opts.settings.ui.layout = settings::single_board_node();
        opts.file = record_;
        app_ = testing::build_app(std::move(opts));
        ASSERT_TRUE(app_);
        ASSERT_TRUE(frames_until([&] {
            return std::holds_alternative<engine::indicator::Ready>(app_->shell.engine.indicator);
        }));
    }

    bool frames_until(const std::function<bool()>& done,
                      std::chrono::steady_clock::duration limit = 30s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            ui_.frame([&] {
                FrameIo io;
                frame::update(*app_, io);
            });
            if (done())
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    bool current_analysed() const {
        const auto& analyses = app_->doc.review().analyses;
        const auto it = analyses.find(app_->doc.current);
        return it != analyses.end() && it->second.root.has_value();
    }

    // A tab of the Engine & Model window, drawn twice (the first frame lays it out).
    void draw_tab(windows::engine_setup::SetupTab tab) {
        for (int i = 0; i < 2; ++i) {
            ui_.frame([&] {
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(1000, 800));
                ImGui::Begin("engine and model");
                (void)windows::engine_setup::body(tab, windows::engine_window::view_of(*app_));
                ImGui::End();
                access::end_frame();
            });
        }
    }

    // The Advanced tab searched for `search`.
    void draw_advanced(const std::string& search) {
        ui_state::store(ImGui::GetCurrentContext(), ui_state::id("katago_options_search"), search);
        draw_tab(windows::engine_setup::SetupTab::Advanced);
    }

    // The Logs tab searched for `search`: whether it lists a line that holds `part`.
    bool logs_tab_lists(const std::string& search, std::string_view part) {
        windows::engine_setup::logs::LogFilters filters;
        filters.search = search;
        ui_state::engine_write_4(ImGui::GetCurrentContext(), ui_state::id("engine_log_filters"),
                                 filters);
        draw_tab(windows::engine_setup::SetupTab::Logs);
        for (const auto& n : access::last_frame())
            if (n.role == access::Role::ListItem && n.name.find(part) != std::string::npos)
                return true;
        return false;
    }

    // A click on the control named `name` in the tab searched for `search`.
    void click(const std::string& name, const std::string& search) {
        std::optional<ImVec2> at;
        for (const auto& n : access::last_frame())
            if (n.name == name && n.role != access::Role::Text && n.bounds)
                at = ImVec2(n.bounds->x + 6, n.bounds->y + n.bounds->height / 2);
        ASSERT_TRUE(at) << name;
        ui_.pointer(*at, true);
        draw_advanced(search);
        ui_.pointer(*at, false);
        draw_advanced(search);
    }

    static bool shows(const std::string& name) {
        for (const auto& n : access::last_frame())
            if (n.name == name)
                return true;
        return false;
    }

    std::size_t engine_log_count(std::string_view part) const {
        std::size_t n = 0;
        for (const auto& line : app_->work->engine_log->lines())
            n += line.text.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    // The analysis queries the stand-in received, in order.
    std::vector<nlohmann::json> queries() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(transcript());
        for (std::string line; std::getline(in, line);) {
            const auto pos = line.find(" stdin ");
            if (pos == std::string::npos)
                continue;
            auto j = nlohmann::json::parse(line.substr(pos + 7), nullptr, false);
            if (j.is_object() && j.contains("moves"))
                out.push_back(std::move(j));
        }
        return out;
    }

    static bool sets(const nlohmann::json& query, const char* key) {
        return query.contains("overrideSettings") && query["overrideSettings"].contains(key);
    }

    testing::LogLines logged_;
    testing::HeadlessImgui ui_{ImVec2(1000, 800)};
    settings::Settings settings_;
    fs::path dir_;
    fs::path record_;
    std::unique_ptr<App> app_;
};

const std::string NOT_USED = "not used by the KataGo in use";

TEST_F(EngineOptionsRoad, ALaunchOptionTheEngineDoesNotUseIsMarkedAndItsLineLogged) {
    // An option of the catalogue that this KataGo does not know, and one it takes.
    settings_.engine.launch_options["preventCleanupPhase"] = "false";
    settings_.engine.launch_options["nnRandSeed"] = "seed7";
    start();
    // Standard error is read apart from the answers: its line may come after the readiness.
    ASSERT_TRUE(frames_until([&] {
        return app_->work->scheduler->option_notes().unused_launch.contains("preventCleanupPhase");
    }));
    EXPECT_EQ(engine_log_count("WARNING: Unused key 'preventCleanupPhase'"), 1u);
    EXPECT_TRUE(logs_tab_lists("unused key", "WARNING: Unused key 'preventCleanupPhase'"));
    draw_advanced("preventCleanupPhase");
    ASSERT_TRUE(shows("preventCleanupPhase"));
    EXPECT_TRUE(shows(NOT_USED));
    draw_advanced("nnRandSeed");
    ASSERT_TRUE(shows("nnRandSeed"));
    EXPECT_FALSE(shows(NOT_USED));
    // Keys of the user's own under Other keys are marked the same way: one read at launch,
    // and one sent with every query that KataGo warns it does not know.
    app_->shell.settings.engine.launch_options["madeUpKey"] = "1";
    app_->shell.settings.engine.query_options["madeUpQueryKey"] = "2";
    engine::relaunch_engine(*app_);
    ASSERT_TRUE(frames_until([&] {
        return std::holds_alternative<engine::indicator::Ready>(app_->shell.engine.indicator);
    }));
    // A position not analysed yet, so that a query goes.
    engine::go_to_node(*app_, app_->doc.game().root());
    ASSERT_TRUE(frames_until([&] {
        return app_->work->scheduler->option_notes().unknown_query.contains("madeUpQueryKey");
    }));
    draw_advanced("no option has this name");
    ASSERT_FALSE(shows(NOT_USED));
    click("Other keys", "no option has this name");
    ASSERT_TRUE(shows("madeUpKey"));
    ASSERT_TRUE(shows("madeUpQueryKey"));
    std::size_t marks = 0;
    for (const auto& n : access::last_frame())
        marks += n.name == NOT_USED ? 1 : 0;
    EXPECT_EQ(marks, 2u);
}

// The Engine tab's status line reads as the status caption does while the engine starts,
// tunes or has had its tuning cancelled: one text, not "Starting…" beside a tuning time.
TEST_F(EngineOptionsRoad, TheEngineTabSaysWhatTheCaptionSays) {
    start();
    namespace ind = engine::indicator;
    using moriv::engine::status::Phase;
    const std::pair<engine::IndicatorState, const char*> cases[] = {
        {ind::Starting{Phase::Tuning, 150}, "Tuning GPU (first run), 2:30 so far"},
        {ind::Starting{Phase::LoadingModel, 0}, "Loading model"},
        {ind::Failed{std::string(engine::TUNING_CANCELLED)}, "Tuning cancelled"},
    };
    for (const auto& [state, shown] : cases) {
        SCOPED_TRACE(shown);
        app_->shell.engine.indicator = state;
        draw_tab(windows::engine_setup::SetupTab::Engine);
        EXPECT_TRUE(shows(shown));
        EXPECT_FALSE(shows("Starting…"));
        EXPECT_FALSE(shows("See the log"));
    }
}

// A key of the rendered file that the KataGo in use does not know (an older build, say) is
// named unused at its first start: the Advanced tab marks it, though the program sets it and
// the user never did.
TEST_F(EngineOptionsRoad, ARenderedKeyTheEngineDoesNotKnowIsMarkedFromItsFirstStart) {
    settings_.engine.launch_options["standinUnknownKeys"] = "maxVisits";
    start();
    ASSERT_TRUE(frames_until(
        [&] { return app_->work->scheduler->option_notes().unused_launch.contains("maxVisits"); }));
    draw_advanced("maxVisits");
    ASSERT_TRUE(shows("maxVisits"));
    EXPECT_TRUE(shows(NOT_USED));
}

TEST_F(EngineOptionsRoad, AHumanImitationOptionIsShownDisabledAndNeverSent) {
    settings_.engine.query_options = {{"humanSLProfile", "rank_5k"}, {"cpuctExploration", "1.1"}};
    start();
    ASSERT_TRUE(frames_until([&] { return current_analysed(); }));
    const auto sent = queries();
    ASSERT_FALSE(sent.empty());
    for (const auto& q : sent) {
        EXPECT_FALSE(sets(q, "humanSLProfile")) << q.dump();
        EXPECT_TRUE(sets(q, "cpuctExploration")) << q.dump();
    }
    EXPECT_EQ(logged_.count("KataGo refused"), 0u);
    // Its row says why it does not apply, and its field takes nothing typed.
    draw_advanced("humanSLProfile");
    EXPECT_TRUE(shows("Needs a human-imitation model, which Moriv.AI does not load."));
    click("Human profile", "humanSLProfile");
    ui_.type("x");
    draw_advanced("humanSLProfile");
    EXPECT_EQ(app_->shell.settings.engine.query_options.at("humanSLProfile"), "rank_5k");
}

TEST_F(EngineOptionsRoad, AQueryRefusedForAnOptionGoesAgainOnceAndTheNoticeNamesIt) {
    start();
    // An option this KataGo refuses every query for. The program never sends the human-
    // imitation ones itself: the table is put in place here as another KataGo's own refusal
    // of an option would meet it.
    app_->work->scheduler->replace_table({{"humanSLProfile", moriv::engine::json::Value("rank_5k")},
                                          {"cpuctExploration", moriv::engine::json::Value(1.1)}});
    engine::go_to_node(*app_, app_->doc.game().root());
    const std::string notice =
        "KataGo refused the query option humanSLProfile, so the analysis goes on without it.";
    ASSERT_TRUE(frames_until([&] { return logged_.count(notice) >= 1 && current_analysed(); }));
    // Each refused query went once more, without the user's options, and no more.
    std::map<std::string, std::vector<nlohmann::json>> by_id;
    for (auto& q : queries())
        by_id[q["id"].get<std::string>()].push_back(std::move(q));
    std::size_t refused = 0;
    for (const auto& [id, sent] : by_id) {
        SCOPED_TRACE(id);
        if (!sets(sent.front(), "humanSLProfile")) {
            EXPECT_EQ(sent.size(), 1u);
            continue;
        }
        ++refused;
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_FALSE(sets(sent[1], "humanSLProfile"));
        EXPECT_FALSE(sets(sent[1], "cpuctExploration"));
    }
    EXPECT_GE(refused, 1u);
    // Told once, in a notice and in the engine's log, and marked in the Advanced tab.
    frames_until([] { return false; }, 1s);
    EXPECT_EQ(logged_.count(notice), 1u);
    EXPECT_EQ(engine_log_count("KataGo refused the query option(s) humanSLProfile"), 1u);
    draw_advanced("humanSLProfile");
    EXPECT_TRUE(shows("refused by the KataGo in use, so queries go without it"));
}

}  // namespace
}  // namespace moriv::app
