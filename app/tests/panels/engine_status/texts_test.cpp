#include "panels/engine_status/texts.h"

#include <gtest/gtest.h>

#include "i18n/scoped_languages.h"
#include "panels/engine_status/panel.h"
#include "panels/engine_status/setup_texts.h"

namespace moriv::app::panels::engine_status {
namespace {

namespace ind = engine::indicator;
using Kind = BannerAction::Kind;

std::deque<std::string> numbered_lines(int n) {
    std::deque<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back("line " + std::to_string(i));
    return out;
}

TEST(EngineBanners, EachStateGetsItsSentenceLinesAndButtons) {
    const std::deque<std::string> many = numbered_lines(25);

    struct Case {
        const char* name;
        engine::IndicatorState state;
        bool setup_running;
        std::optional<std::string> text;  // none: no banner
        std::vector<Kind> actions;
        std::size_t detail;
        FailedRemedy remedy = FailedRemedy::UseCpu;
    };

    const Case cases[] = {
        {"absent",
         ind::Absent{"no KataGo binary found"},
         false,
         "No analysis engine (no KataGo program was found). Editing works without one; analysis "
         "needs KataGo and a model.",
         {Kind::OpenSetup},
         0},
        {"absent while a setup job runs", ind::Absent{"x"}, true, std::nullopt, {}, 0},
        {"restarting offers no retry",
         ind::Restarting{"engine died (exit code: 3)"},
         false,
         "The engine stopped (the engine stopped with exit code 3) and is being restarted.",
         {},
         20},
        {"failed",
         ind::Failed{"engine died (signal: 9 (SIGKILL)): out of memory"},
         false,
         "The engine failed: the engine was stopped by signal 9 (SIGKILL); its last message: out "
         "of memory",
         {Kind::Retry, Kind::UseCpu},
         20},
        {"an engine that stopped answering, restarting: Restart and Choose…",
         ind::Restarting{"engine died (signal: 9 (SIGKILL)): it stopped answering"},
         false,
         "The engine has stopped answering, so it was stopped and is being started again.",
         {Kind::Restart, Kind::ChooseEngine},
         20},
        {"an engine that stopped answering past its restarts",
         ind::Failed{"engine died (signal: 9 (SIGKILL)): it stopped answering"},
         false,
         "The engine has stopped answering, so it was stopped.",
         {Kind::Restart, Kind::ChooseEngine},
         20},
        {"failed, and no CPU build to switch to",
         ind::Failed{"engine died (exit code: 3)"},
         false,
         "The engine failed: the engine stopped with exit code 3",
         {Kind::Retry},
         20,
         FailedRemedy::None},
        {"failed in a build that downloads nothing: Try again and Choose…",
         ind::Failed{"engine died (exit code: 3)"},
         false,
         "The engine failed: the engine stopped with exit code 3",
         {Kind::Retry, Kind::ChooseEngine},
         20,
         FailedRemedy::ChooseEngine},
        {"a network KataGo cannot load wants another model in any build",
         ind::Failed{"engine died (signal: 6 (SIGABRT)):   what():  Error loading or parsing "
                     "model file /m/net.bin.gz: bad model file"},
         false,
         "The engine failed: the engine was stopped by signal 6 (SIGABRT); its last message: "
         "Error loading or parsing model file /m/net.bin.gz: bad model file",
         {Kind::Retry, Kind::ChooseModel},
         20,
         FailedRemedy::ChooseEngine},
        {"a cancelled tuning is the player's choice, with Start again",
         ind::Failed{std::string(engine::TUNING_CANCELLED)},
         false,
         "Tuning cancelled. Start again starts the engine, which tunes itself from the beginning; "
         "analysis begins when it is done.",
         {Kind::StartAgain},
         0},
        {"failed loading its network offers another model",
         ind::Failed{"engine died (signal: 6 (SIGABRT)):   what():  Error loading or parsing "
                     "model file /m/net.bin.gz: bad model file"},
         false,
         "The engine failed: the engine was stopped by signal 6 (SIGABRT); its last message: "
         "Error loading or parsing model file /m/net.bin.gz: bad model file",
         {Kind::Retry, Kind::ChooseModel},
         20},
        {"no network where the settings say",
         ind::Absent{"no model found at /m/gone.bin.gz"},
         false,
         "No analysis engine (no KataGo network file was found at /m/gone.bin.gz). Editing works "
         "without one; analysis needs KataGo and a model.",
         {Kind::PickModel},
         0},
        {"starting", ind::Starting{}, false, std::nullopt, {}, 0},
        {"tuning can only be cancelled",
         ind::Starting{moriv::engine::status::Phase::Tuning, 95},
         false,
         "KataGo is tuning itself for this graphics card (1:35 so far). It does this once, on its "
         "first start, and it can take several minutes; analysis begins when it is done. Cancel "
         "stops the engine, and a later start tunes from the beginning.",
         {Kind::Cancel},
         0},
        {"ready", ind::Ready{}, false, std::nullopt, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto b = banners(c.state, many, c.setup_running, c.remedy);
        ASSERT_EQ(b.has_value(), c.text.has_value());
        if (!b)
            continue;
        EXPECT_EQ(b->text, *c.text);
        std::vector<Kind> kinds;
        for (const BannerAction& a : b->actions)
            kinds.push_back(a.kind);
        EXPECT_EQ(kinds, c.actions);
        ASSERT_EQ(b->detail.size(), c.detail);
        if (c.detail > 0) {
            EXPECT_EQ(b->detail.front(), "line 5");  // the newest 20, oldest first
            EXPECT_EQ(b->detail.back(), "line 24");
        }
    }
    const auto few = banners(ind::Failed{"x"}, numbered_lines(3), false, FailedRemedy::UseCpu);
    ASSERT_TRUE(few);
    EXPECT_EQ(few->detail.size(), 3u);
    EXPECT_EQ(banner_action_label(few->actions[0]), "Try again");
    EXPECT_EQ(banner_action_label(few->actions[1]), "Use the CPU backend");
}

TEST(EngineEmptyText, TheAreaSaysWhatTheEngineDoes) {
    struct Case {
        const char* name;
        engine::IndicatorState state;
        bool busy;
        bool whole_game;
        std::optional<std::string> key;
        std::optional<std::string> text;
        std::optional<Kind> action;
    };

    const Case cases[] = {
        {"absent", ind::Absent{"x"}, false, false, std::nullopt, "No engine is set up.",
         Kind::OpenSetup},
        {"ready and busy says nothing", ind::Ready{}, true, false, "A", std::nullopt, std::nullopt},
        {"stopped without a key", ind::Ready{}, false, false, std::nullopt, "Analysis is stopped.",
         std::nullopt},
        {"stopped, position key", ind::Ready{}, false, false, "A",
         "Analysis is stopped. Press A to analyze this position.", std::nullopt},
        {"stopped, game key", ind::Ready{}, false, true, "Ctrl+W",
         "Analysis is stopped. Press Ctrl+W to analyze the whole game.", std::nullopt},
        {"failed", ind::Failed{"x"}, false, false, std::nullopt, "The engine stopped.",
         Kind::Retry},
        {"tuning cancelled", ind::Failed{std::string(engine::TUNING_CANCELLED)}, false, false,
         std::nullopt, "Tuning cancelled.", Kind::StartAgain},
        {"network file missing", ind::Absent{"no model found at /m/gone.bin.gz"}, false, false,
         std::nullopt, "The network file /m/gone.bin.gz is missing.", Kind::PickModel},
        {"no network file anywhere", ind::Absent{"no model found"}, false, false, std::nullopt,
         "The engine has no network file.", Kind::PickModel},
        {"loading", ind::Starting{moriv::engine::status::Phase::LoadingModel}, true, false,
         std::nullopt, "Loading model", std::nullopt},
        {"restarting", ind::Restarting{"x"}, false, false, std::nullopt, "Restarting engine",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EmptyBoardText e = empty_board_text(c.state, c.busy, c.whole_game, c.key);
        EXPECT_EQ(e.text, c.text);
        ASSERT_EQ(e.action.has_value(), c.action.has_value());
        if (e.action) {
            EXPECT_EQ(e.action->kind, *c.action);
        }
    }
}

// A running setup job's step wins over any engine state, in the indicator and in the empty
// areas; the phases after a job show nothing of it.
TEST(EngineIndicator, ASetupJobShowsItsProgressWhateverTheEngineDoes) {
    namespace ph = engine_setup::phase;
    using engine_setup::AssetKind;

    struct Case {
        const char* name;
        engine_setup::InstallPhase phase;
        std::optional<std::string> text;  // none: the engine's own state shows
        Progress progress;
        float fraction;
    };

    const Case cases[] = {
        {"model, 3 of 4 bytes", ph::Downloading{true, 4, 3, 10, AssetKind::Model},
         "Downloading model 75%", Progress::Fraction, 0.75F},
        {"engine past its total", ph::Downloading{true, 100, 250, 10, AssetKind::Engine},
         "Downloading engine 100%", Progress::Fraction, 1.0F},
        {"size unknown", ph::Downloading{false, 4, 3, 10, AssetKind::Engine}, "Downloading engine",
         Progress::Spinner, 0},
        {"a total of 0", ph::Downloading{true, 0, 3, 10, AssetKind::Model}, "Downloading model",
         Progress::Spinner, 0},
        {"installing the model", ph::Installing{AssetKind::Model}, "Installing model",
         Progress::Spinner, 0},
        {"installing the engine", ph::Installing{AssetKind::Engine}, "Installing engine",
         Progress::Spinner, 0},
        {"testing", ph::SmokeTesting{}, "Testing engine", Progress::Spinner, 0},
        {"idle", ph::Idle{}, std::nullopt, Progress::None, 0},
        {"ended", ph::Failed{"disk full", "install", true, false}, std::nullopt, Progress::None, 0},
        {"canceled", ph::Canceled{}, std::nullopt, Progress::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine_setup::job_running(c.phase), c.text.has_value());
        const auto progress = progress_text(c.phase);
        ASSERT_EQ(progress.has_value(), c.text.has_value());
        for (const engine::IndicatorState& state :
             {engine::IndicatorState(ind::Absent{"x"}), engine::IndicatorState(ind::Ready{}),
              engine::IndicatorState(ind::Failed{"x"})}) {
            const IndicatorText shown = indicator_text(state, c.phase);
            const EmptyBoardText empty = empty_board_text(state, c.phase, false, false, "A");
            if (!c.text) {
                EXPECT_EQ(shown.text, indicator_text(state).text);
                continue;
            }
            EXPECT_EQ(shown.text, c.text);
            EXPECT_EQ(shown.progress, c.progress);
            EXPECT_FLOAT_EQ(shown.fraction, c.fraction);
            EXPECT_EQ(shown.tone, Tone::Working);
            EXPECT_EQ(empty.text, c.text);
            EXPECT_FALSE(empty.action);
        }
    }
    // The share follows the words as the language writes a percentage, in every language.
    i18n::testing::ScopedLanguages german({}, {"de"});
    const auto share = progress_text(ph::Downloading{true, 4, 3, 10, AssetKind::Model});
    ASSERT_TRUE(share);
    EXPECT_EQ(share->text, "Modell wird heruntergeladen 75 %");
}

TEST(EngineIndicator, ATuningEngineSaysForHowLongItHasTuned) {
    using moriv::engine::status::Phase;
    EXPECT_EQ(caption(ind::Starting{Phase::Tuning, 0}), "Tuning GPU (first run)");
    EXPECT_EQ(caption(ind::Starting{Phase::Tuning, 150}), "Tuning GPU (first run), 2:30 so far");
    EXPECT_EQ(caption(ind::Starting{Phase::LoadingModel, 150}), "Loading model");
    EXPECT_EQ(banner_action_label(BannerAction{Kind::Cancel}), "Cancel");
    EXPECT_EQ(banner_action_label(BannerAction{Kind::ChooseModel}), "Choose another model…");
    EXPECT_EQ(banner_action_label(BannerAction{Kind::PickModel}), "Choose a model…");
    EXPECT_EQ(banner_action_label(BannerAction{Kind::StartAgain}), "Start again");
    EXPECT_EQ(banner_action_label(BannerAction{Kind::Restart}), "Restart");
}

TEST(EngineIndicator, ReadyHasNoTextAndTheProgressLineCountsTasks) {
    const IndicatorText ready = indicator_text(ind::Ready{});
    EXPECT_FALSE(ready.text);
    EXPECT_EQ(ready.tone, Tone::Ready);
    EXPECT_EQ(ready.progress, Progress::None);
    EXPECT_EQ(caption(ind::Ready{}), "Engine ready");
    EXPECT_EQ(indicator_text(ind::Restarting{"x"}).progress, Progress::Spinner);
    EXPECT_EQ(progress_line(false, true, 1, 2), "Analysis idle");
    EXPECT_EQ(progress_line(true, true, 1, 2), "Continuous analysis");
    EXPECT_EQ(progress_line(true, false, 0, 1), "Analysis: 0 of 1 task complete");
    EXPECT_EQ(progress_line(true, false, 3, 5), "Analysis: 3 of 5 tasks complete");
}

TEST(EngineRing, TheOutlineStartsAtTheTopCentreAndStretchesClockwise) {
    const auto ring = ring_path(ImVec2(0, 0), ImVec2(20, 20), 4);
    ASSERT_EQ(ring.size(), 38u);
    EXPECT_FLOAT_EQ(ring.front().x, 10);
    EXPECT_FLOAT_EQ(ring.front().y, 0);
    EXPECT_FLOAT_EQ(ring.back().x, 10);
    // The first corner is the top right one: the outline runs clockwise on screen.
    EXPECT_NEAR(ring[1].x, 16, 1e-4);
    EXPECT_NEAR(ring[9].x, 20, 1e-4);
    EXPECT_EQ(arc_points(ring).size(), 75u);

    // The outline is symmetric, so a quarter of it from the top centre ends at the right
    // edge's centre.
    const auto quarter = outline_stretch(ring, 0, 0.25F);
    ASSERT_GE(quarter.size(), 2u);
    EXPECT_FLOAT_EQ(quarter.front().x, 10);
    EXPECT_NEAR(quarter.back().x, 20, 1e-3);
    EXPECT_NEAR(quarter.back().y, 10, 1e-3);
    // A stretch that starts near the end runs on past the start.
    const auto wrapped = outline_stretch(ring, 0.9F, 1.1F);
    ASSERT_GE(wrapped.size(), 2u);
    EXPECT_LT(wrapped.front().x, 10);
    EXPECT_GT(wrapped.back().x, 10);
    // A fraction above 1 is the whole outline; start values wrap.
    const auto whole = outline_stretch(ring, 0, 3);
    EXPECT_NEAR(whole.back().x, 10, 1e-3);
    const auto negative = outline_stretch(ring, -0.75F, -0.5F);
    ASSERT_GE(negative.size(), 2u);
    EXPECT_NEAR(negative.front().x, quarter.back().x, 1e-3);
    EXPECT_NEAR(negative.front().y, quarter.back().y, 1e-3);
    EXPECT_TRUE(outline_stretch({ImVec2(0, 0)}, 0, 1).empty());
}

}  // namespace
}  // namespace moriv::app::panels::engine_status
