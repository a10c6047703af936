// The smoke test over the stand-in: a working engine passes with its version, and each way an
// engine can fail gives its own error.
#include "moriv/engine/smoke.h"

#include <gtest/gtest.h>

#include "standin_fixture.h"

namespace moriv::engine::testing {
namespace {

class SmokeTest : public StandinTest {
protected:
    Result<smoke::SmokeReport, smoke::SmokeError> smoke_with(
        std::vector<std::pair<std::string, std::string>> switches,
        std::chrono::seconds limit = std::chrono::seconds(60)) {
        return smoke::run(rt_->handle(), spec(std::move(switches)), limit);
    }
};

TEST_F(SmokeTest, AWorkingEnginePassesWithItsVersionAndTuning) {
    auto r = smoke_with({});
    ASSERT_TRUE(r) << smoke::fmt_smoke_error(r.error());
    EXPECT_EQ(r->version, "1.17.2");
    EXPECT_FALSE(r->tuned);
    r = smoke_with({{"standinTuning", "1"}, {"standinOmitVersion", "1"}});
    ASSERT_TRUE(r) << smoke::fmt_smoke_error(r.error());
    EXPECT_EQ(r->version, "unknown");
    EXPECT_TRUE(r->tuned);
}

// A first start that tunes for longer than the limit passes, as the program's own start lets
// it; an engine that hangs before it is ready still runs out of time.
TEST_F(SmokeTest, TuningPastTheLimitIsNotATimeOut) {
    const auto r = smoke_with({{"standinTuning", "1"}, {"standinTuningSeconds", "40"}},
                              std::chrono::seconds(1));
    ASSERT_TRUE(r) << smoke::fmt_smoke_error(r.error());
    EXPECT_TRUE(r->tuned);
    EXPECT_GE(r->startup_ms, 1000u);
}

TEST_F(SmokeTest, EachFailureOfTheEngineGivesItsText) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> switches;
        std::chrono::seconds limit;
        std::string text;  // the start of the failure text
    };

    const Case cases[] = {
        {{{"standinHangBeforeReady", "1"}},
         std::chrono::seconds(1),
         "engine did not answer within 1s"},
        {{{"standinCloseStdinAfter", "1"}, {"standinQuitOnEof", "1"}},
         std::chrono::seconds(60),
         "engine error: engine died: "},
        {{{"standinVersionError", "1"}},
         std::chrono::seconds(60),
         "engine error: simulated version error"},
        {{{"standinErrorFor", "smoke-q"}},
         std::chrono::seconds(60),
         "engine error: simulated error for this query"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = smoke_with(c.switches, c.limit);
        ASSERT_FALSE(r);
        EXPECT_TRUE(smoke::fmt_smoke_error(r.error()).starts_with(c.text))
            << smoke::fmt_smoke_error(r.error());
    }
    auto missing = spec();
    missing.program = (dir_ / "no-such-katago").string();
    const auto r = smoke::run(rt_->handle(), missing, std::chrono::seconds(60));
    ASSERT_FALSE(r);
    EXPECT_TRUE(std::holds_alternative<smoke::smoke_error::Start>(r.error()))
        << smoke::fmt_smoke_error(r.error());
}

}  // namespace
}  // namespace moriv::engine::testing
