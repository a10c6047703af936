/*
 * Checks how the outcome of sending a bug report or a suggestion changes the two draft windows,
 * the notices and the log. Each test fills a draft as it stands during a send, then passes an
 * outcome to apply_outcome. Sent and the failures settle the draft at once, while Queued leaves it
 * in flight until apply_delivery brings the final answer. Nothing is sent here: the outcomes are
 * handed in directly.
 */
#include "events/feedback_flow.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/base/log.h"

#include "i18n/scoped_languages.h"
#include "notices.h"

namespace moriv::app::feedback_flow {
namespace {

TEST(FeedbackSendResult, ASentReportEmptiesOnlyItsOwnWindow) {
    FeedbackWindows windows;
    // The flags are set by position and are all bools, so reordering the struct's fields would
    // still compile but change what these drafts mean. Both windows are filled so that clearing
    // the wrong one shows.
    windows.bug = {"the board froze", true, false, false, true};
    windows.suggestion = {"a darker theme", true, true, false, true};
    Notices notices;
    apply_outcome(windows, notices, FeedbackKind::Suggestion, SendOutcome::Sent);
    EXPECT_EQ(windows.suggestion.text, "");
    EXPECT_TRUE(windows.suggestion.open);
    EXPECT_TRUE(windows.suggestion.sent);
    EXPECT_FALSE(windows.suggestion.sending);
    EXPECT_FALSE(windows.suggestion.include_game);
    EXPECT_EQ(windows.bug.text, "the board froze");
    EXPECT_TRUE(windows.bug.include_game);
    // Success goes to the log only.
    EXPECT_TRUE(notices.items().empty());
}

// The first two cases differ only in language: the notice turns German while the log line stays
// the same. The third changes both kind and outcome.
TEST(FeedbackSendResult, AReportThatDidNotGoKeepsItsTextAndSaysWhy) {
    struct Case {
        FeedbackKind kind;
        SendOutcome outcome;
        const char* language;
        const char* notice;
        const char* log;  // the same in every language
    };

    for (const Case c : {Case{FeedbackKind::Bug, SendOutcome::NoClient, "en",
                              "The bug report was not sent: no-client",
                              "bug feedback not sent: this build does not report to Sentry"},
                         Case{FeedbackKind::Bug, SendOutcome::NoClient, "de",
                              "Der Fehlerbericht wurde nicht gesendet: no-client",
                              "bug feedback not sent: this build does not report to Sentry"},
                         Case{FeedbackKind::Suggestion, SendOutcome::Dropped, "en",
                              "The suggestion was not sent: dropped",
                              "suggestion feedback not sent: Sentry declined it"}}) {
        SCOPED_TRACE(c.notice);
        i18n::testing::ScopedLanguages language({}, {c.language});
        std::vector<std::string> logged;
        // What the flow itself logs; the notice logs its own text beside it.
        auto old_sink = moriv::log::set_sink([&](const moriv::log::Record& r) {
            // Without this filter the notice's own record would be a second entry and the exact
            // comparison with one line would fail.
            if (r.target != "moriv_app::notices")
                logged.emplace_back(r.message);
        });
        FeedbackWindows windows;
        windows.of(c.kind) = {"typed", false, true, false, true};
        Notices notices;
        apply_outcome(windows, notices, c.kind, c.outcome);
        // The sink holds a reference to this pass's list, so the old one goes back before the list
        // dies, and before the ASSERT below, which can leave the test early.
        moriv::log::set_sink(std::move(old_sink));
        EXPECT_EQ(logged, std::vector<std::string>{c.log});
        EXPECT_EQ(windows.of(c.kind).text, "typed");
        EXPECT_TRUE(windows.of(c.kind).open);
        EXPECT_FALSE(windows.of(c.kind).sending);
        EXPECT_FALSE(windows.of(c.kind).sent);
        ASSERT_EQ(notices.items().size(), 1u);
        EXPECT_EQ(notices.items().front().level, NoticeLevel::Error);
        EXPECT_EQ(notices.items().front().text, c.notice);
    }
}

TEST(FeedbackSendResult, AQueuedReportKeepsItsDraftUntilItIsDelivered) {
    FeedbackWindows windows;
    windows.bug = {"crash on open", true, true, false, true};
    Notices notices;
    apply_outcome(windows, notices, FeedbackKind::Bug, SendOutcome::Queued);
    EXPECT_EQ(windows.bug.text, "crash on open");
    EXPECT_TRUE(windows.bug.sending);
    EXPECT_FALSE(windows.bug.sent);
    EXPECT_TRUE(notices.items().empty());

    // Not delivered: the draft and the choice stay, and the notice says why.
    apply_delivery(windows, notices, FeedbackKind::Bug, "status 503");
    EXPECT_EQ(windows.bug.text, "crash on open");
    EXPECT_TRUE(windows.bug.include_game);
    // The flag drops although the send failed, so the kept draft can be queued again below.
    EXPECT_FALSE(windows.bug.sending);
    EXPECT_FALSE(windows.bug.sent);
    ASSERT_EQ(notices.items().size(), 1u);
    EXPECT_EQ(notices.items().front().text,
              "The bug report did not arrive, and your text is kept: status 503");

    // Delivered: only now the draft goes and the thanks show.
    apply_outcome(windows, notices, FeedbackKind::Bug, SendOutcome::Queued);
    // No reason given means delivered; a text, as above, means it failed.
    apply_delivery(windows, notices, FeedbackKind::Bug, std::nullopt);
    EXPECT_EQ(windows.bug.text, "");
    EXPECT_FALSE(windows.bug.include_game);
    EXPECT_TRUE(windows.bug.sent);
    // Still the one notice from the failed delivery: success adds none and does not take the old
    // one away.
    EXPECT_EQ(notices.items().size(), 1u);
}

}  // namespace
}  // namespace moriv::app::feedback_flow
