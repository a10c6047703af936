// The contribution's status line and failure sentence, in English.
#include "training/texts.h"

#include <string>

#include <gtest/gtest.h>

#include "i18n/i18n.h"

namespace moriv::app::training {
namespace {

namespace failure = moriv::engine::contribute::failure;

// Checks the sentences the tab shows for a contribution, and the numbers inside them, without
// drawing anything. Each test puts a status, games or a failure into one TrainingState and
// compares what status_text and failure_text make of it. The state is carried from one check to
// the next, so the order of the steps matters: several later checks depend on what earlier ones
// left set. English is chosen first because the expected texts are in English.
class TrainingTexts : public ::testing::Test {
protected:
    void SetUp() override { i18n::set_locales({"en"}); }

    // A game with an sgf_path counts as finished. One with neither the path nor the abandoned flag
    // is still being played.
    static LiveGame game(bool finished, bool abandoned) {
        LiveGame g;
        g.id = "g";
        if (finished)
            g.sgf_path = "/c/g.sgf";
        g.abandoned = abandoned;
        return g;
    }

    TrainingState state_ = new_state(nullptr, true);
};

TEST(TrainingNumbers, PercentsAndRates) {
    EXPECT_EQ(download_percent(512, 2048), 25u);
    // 2047 * 100 / 2048 is 99.95, rounded down, so 100 does not show before the last byte is
    // there.
    EXPECT_EQ(download_percent(2047, 2048), 99u);
    // A total of zero, a size not yet known, gives 0 instead of a division by zero.
    EXPECT_EQ(download_percent(5, 0), 0u);
    EXPECT_EQ(download_percent(~0ull, ~0ull), 1u);  // the product saturates before the division
    // Twice the total would be 200 percent. The product stops at ~0, and ~0 divided by ~0 / 100
    // gives 100.
    EXPECT_EQ(download_percent(~0ull / 50, ~0ull / 100), 100u);
    EXPECT_EQ(rounded_rate(1234.5), 1235u);
    EXPECT_EQ(rounded_rate(0.4), 0u);
    EXPECT_EQ(rounded_rate(-3), 0u);
    // Too large for 64 bits, so the highest value is returned; a bare cast of such a double is
    // undefined in C++.
    EXPECT_EQ(rounded_rate(1e30), ~0ull);
}

TEST_F(TrainingTexts, TheStatusLine) {
    struct Case {
        TrainingStatus status;
        bool paused, waiting;
        std::string text;
    };

    // The first row sets both flags and expects the pause to win over the waiting and over the
    // status. A failed run reads the same as a stopped one here, since failure_text gives the
    // reason.
    const Case cases[] = {
        {status::Playing{}, true, true, "Paused while the computer is in use"},
        {status::Stopped{}, false, true, "Waiting for the computer to be idle"},
        {status::Stopped{}, false, false, "Not contributing"},
        {status::Failed{1, std::nullopt}, false, false, "Not contributing"},
        {status::Starting{ContributePhase::Connecting}, false, false,
         "Connecting to katagotraining.org…"},
        {status::Starting{ContributePhase::CheckingGpu}, false, false, "Checking the GPU…"},
        {status::Starting{ContributePhase::TestingModel}, false, false, "Testing the model…"},
        {status::Downloading{512, 2048, "kata1-b18"}, false, false, "Downloading kata1-b18: 25%"},
        {status::Stopping{}, false, false, "Stopping…"},
    };
    for (const auto& c : cases) {
        state_.status = c.status;
        EXPECT_EQ(status_text(state_, c.paused, c.waiting), c.text);
    }

    state_.status = status::Playing{};
    state_.games = {game(false, false), game(true, false), game(false, true)};
    // Only the first of the three games is still being played. The finished one does not count as
    // uploaded, as that number comes from state_.uploaded, and without a rate its part is left
    // out.
    EXPECT_EQ(status_text(state_, false, false), "Playing 1 game · 0 uploaded");
    state_.games.push_back(game(false, false));
    // Shown as 13, since halves round up.
    state_.rate = 12.5;
    state_.uploaded = 3;
    EXPECT_EQ(status_text(state_, false, false),
              "Playing 2 games · 13 evaluations a second · 3 uploaded");
}

TEST_F(TrainingTexts, TheFailureSentence) {
    struct Case {
        std::optional<TrainingFailure> failure;
        std::optional<std::int32_t> code;
        std::string text;
    };

    // The exit status appears only when no reason is known; beside a named failure the code 1 is
    // not mentioned.
    const Case cases[] = {
        {std::nullopt, 3, "KataGo stopped unexpectedly (exit status 3)."},
        {std::nullopt, std::nullopt, "KataGo stopped unexpectedly."},
        {failure::Unsupported{}, 1,
         "This KataGo was built without contributing. Update it in Analysis › Engine & Model."},
        {failure::EmailNotVerified{}, 1,
         "katagotraining.org has not verified this account's email yet. Follow the link it sent "
         "when you registered, then Start again."},
        {failure::LoginRefused{}, 1,
         "katagotraining.org did not accept this name and password. Sign out and sign in again."},
        {failure::ServerError{500, "Trouble."}, 1, "katagotraining.org answered 500: Trouble."},
        {failure::Other{"boom"}, 1, "KataGo stopped: boom"},
    };
    for (const auto& c : cases) {
        state_.status = status::Failed{c.code, c.failure};
        state_.retry_pending = false;
        EXPECT_EQ(failure_text(state_), c.text);
        state_.retry_pending = true;
        EXPECT_EQ(failure_text(state_), c.text + " Starting again in a minute.");
    }

    // A start failure is said alone, without the retry notice.
    state_.start_failure = start_failure::NoLogin{};
    // The loop left a failed status and retry_pending set, so this also shows that the start
    // failure takes precedence over both.
    EXPECT_EQ(failure_text(state_), "Sign in first.");
    state_.start_failure = start_failure::NoEngine{};
    EXPECT_EQ(failure_text(state_),
              "There is no KataGo to run. Set one up in Analysis › Engine & Model.");
    state_.start_failure = start_failure::Io{"disk full"};
    EXPECT_EQ(failure_text(state_), "KataGo could not be started: disk full");
    state_.start_failure.reset();
    state_.status = status::Playing{};
    // retry_pending is still set, yet without a failure there is no sentence for the notice to
    // follow.
    EXPECT_EQ(failure_text(state_), std::nullopt);
}

}  // namespace
}  // namespace moriv::app::training
