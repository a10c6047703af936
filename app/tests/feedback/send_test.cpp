// Problem reports and suggestions: the envelope written byte for byte, the home folder
// redacted, and the delivery through the crash client's transport to a loopback endpoint.
#include "windows/feedback/send.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "crash/client.h"
#include "support/report_endpoint.h"
#include "support/scoped_variable.h"

namespace moriv::app::feedback {
namespace {

using feedback_flow::FeedbackKind;
using nlohmann::json;

// getline drops the line feed and gives no extra empty string after a final one, so "a\nb\n" gives
// two parts and "a\nb" gives the same two. The count of parts therefore can't prove the last line
// feed, which is why the test also checks ends_with.
std::vector<std::string> parts(const std::string& envelope) {
    std::vector<std::string> out;
    std::istringstream in(envelope);
    std::string line;
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

TEST(FeedbackEnvelope, HeadersItemsAndTheGameEachEndWithALineFeed) {
    const json event = feedback_event({"a darker theme", std::nullopt, FeedbackKind::Suggestion},
                                      "0123456789ab4def8123456789abcdef", "moriv-app@0.6.2");
    const std::string plain = envelope(event, std::nullopt);
    ASSERT_TRUE(plain.ends_with('\n'));
    const auto three = parts(plain);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], R"({"event_id":"0123456789ab4def8123456789abcdef"})");
    // The expected length is counted from the body line itself, in bytes and without its line
    // feed, so it holds whatever order or spacing the event is written in.
    EXPECT_EQ(three[1],
              R"({"length":)" + std::to_string(three[2].size()) + R"(,"type":"feedback"})");
    const json body = json::parse(three[2]);
    EXPECT_EQ(body["tags"]["feedback"], "suggestion");
    EXPECT_EQ(body["level"], "info");
    EXPECT_EQ(body["contexts"]["feedback"], (json{{"message", "a darker theme"}}));

    const std::string game = "(;GM[1]SZ[19];B[pd])";
    // The same event with a game gives two more lines, the attachment's header and the game. The
    // game must hold no line feed here, or parts would cut it up and the count of five would fail.
    const auto five = parts(envelope(event, game));
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(
        five[3],
        R"({"attachment_type":"event.attachment","content_type":"application/x-go-sgf","filename":"game.sgf","length":)" +
            std::to_string(game.size()) + R"(,"type":"attachment"})");
    EXPECT_EQ(five[4], game);

    const std::string id = new_event_id();
    // The id is a version 4 UUID without dashes: 32 digits, with the version at index 12 and the
    // variant, one of 8, 9, a or b, at index 16.
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id[12], '4');
    EXPECT_NE(std::string("89ab").find(id[16]), std::string::npos);
}

using moriv_test::Delivery;
using moriv_test::ReportEndpoint;

TEST(FeedbackSend, AReportWithTheGameArrivesWithTheHomeFolderWrittenAsTilde) {
    // HOME has to be in place before send runs, since the paths below are shortened against it.
    const testing::ScopedVariable home("HOME", "/home/ann");
    ReportEndpoint endpoint(200);
    ASSERT_TRUE(crash::install({endpoint.address()}));
    Delivery delivery;
    const auto sent = send({"it froze opening /home/ann/games/x.sgf",
                            "(;GM[1]C[saved from /home/ann/games/x.sgf];B[pd])", FeedbackKind::Bug},
                           delivery.callback());
    ASSERT_TRUE(sent);
    // An empty answer means the report was accepted; a refusal gives text instead, as the 503 test
    // shows.
    EXPECT_EQ(delivery.wait(), std::nullopt);
    crash::close();

    const auto bodies = endpoint.bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(endpoint.types().at(0), "application/x-sentry-envelope");
    const auto got = parts(bodies[0]);
    ASSERT_EQ(got.size(), 5u);
    const json event = json::parse(got[2]);
    EXPECT_EQ(event["type"], "feedback");
    EXPECT_EQ(event["contexts"]["feedback"]["message"], "it froze opening ~/games/x.sgf");
    // The path is replaced inside the record's own comment too, and the rest of the SGF text stays
    // as it was.
    EXPECT_EQ(got[4], "(;GM[1]C[saved from ~/games/x.sgf];B[pd])");
    // The id stands both in the envelope's header and in the event, and the two must agree.
    EXPECT_EQ(event["event_id"], json::parse(got[0])["event_id"]);
}

TEST(FeedbackSend, ARefusedReportIsToldAndWithoutAClientNothingGoes) {
    ReportEndpoint endpoint(503);
    ASSERT_TRUE(crash::install({endpoint.address()}));
    Delivery refused;
    // A refusal by the server is not an error of send itself: send succeeds once the report is
    // handed over, and the status reaches the callback later.
    ASSERT_TRUE(
        send({"a darker theme", std::nullopt, FeedbackKind::Suggestion}, refused.callback()));
    EXPECT_EQ(refused.wait(), "status 503");
    crash::close();

    // With the client closed above, send fails at once through its return value. The callback must
    // stay silent, or the caller would hear of one failure twice.
    bool called = false;
    const auto none = send({"a darker theme", std::nullopt, FeedbackKind::Suggestion},
                           [&](const std::optional<std::string>&) { called = true; });
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error(), FeedbackError::NoClient);
    EXPECT_EQ(display(none.error()), "this build does not report to Sentry");
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace moriv::app::feedback
