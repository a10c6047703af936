// The one HTTP client against a loopback server: the check every redirect hop passes, the
// credentials that stay with their own place, and the pieces a download reads as they come.
#include "platform/http_client.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/coach_server.h"

namespace moriv::app::platform::http {
namespace {

using moriv_test::CoachServer;

TEST(HttpRedirects, EveryHopPassesTheOpenFromUrlCheck) {
    struct Case {
        const char* from;
        const char* to;
        // The address to follow, or nullopt where the hop must be refused.
        std::optional<std::string> next;
    };

    const Case cases[] = {
        {"https://a.example/x", "https://b.example/y#part", "https://b.example/y"},
        {"http://127.0.0.1:80/x", "https://b.example/y", "https://b.example/y"},
        {"http://127.0.0.1:80/x", "http://localhost:81/y", "http://localhost:81/y"},
        // Down from https to plain http, even on this machine.
        {"https://a.example/x", "http://127.0.0.1:80/y", std::nullopt},
        {"HTTPS://a.example/x", "http://localhost/y", std::nullopt},
        {"http://127.0.0.1/x", "http://b.example/y", std::nullopt},
        {"https://a.example/x", "ftp://a.example/y", std::nullopt},
        {"https://a.example/x", "file:///etc/passwd", std::nullopt},
        {"https://a.example/x", "https://joe:pw@b.example/y", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_EQ(secure_redirect(c.from, c.to), c.next);
    }
}

TEST(HttpClient, CredentialsGoOnlyToThePlaceThatNamedThem) {
    // Started before the other server, whose handler needs this one's address and port.
    CoachServer elsewhere([](const httplib::Request&, httplib::Response& res) {
        res.set_content("there", "text/plain");
    });
    const std::string there = elsewhere.url("/moved");
    CoachServer first([&](const httplib::Request& req, httplib::Response& res) {
        // A 307 keeps the method and the body, so the POST's "{}" must still arrive at the last
        // hop. The path is /coach to /moved on this same port, then, as any path but /coach is
        // sent there, on to the other server.
        res.status = 307;
        res.set_header("Location", req.path == "/coach" ? "/moved" : there);
    });
    Request request;
    request.method = Method::Post;
    request.body = "{}";
    request.url = "http://ann:pw@127.0.0.1:" + std::to_string(first.port()) + "/coach";
    request.check_redirect = secure_redirect;
    const Response answer = perform(request);
    ASSERT_EQ(answer.end, End::Answered) << answer.error;
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "there");
    EXPECT_EQ(answer.url, there);
    EXPECT_EQ(answer.url.find("pw"), std::string::npos);
    // The same place keeps them after a redirect; another port never sees them.
    const auto seen_first = first.seen();
    ASSERT_EQ(seen_first.size(), 2u);
    // rfind with position 0 can match only at the start, so a result of 0 means the header begins
    // with "Basic ".
    EXPECT_EQ(seen_first[0].authorization.rfind("Basic ", 0), 0u);
    EXPECT_EQ(seen_first[1].authorization.rfind("Basic ", 0), 0u);
    const auto seen_there = elsewhere.seen();
    ASSERT_EQ(seen_there.size(), 1u);
    EXPECT_EQ(seen_there[0].authorization, "");
    EXPECT_EQ(seen_there[0].body, "{}");
}

// One Request serves three calls in turn, each changing only what it needs, so settings made for
// one call carry over to the next.
TEST(HttpClient, ABodyStreamsInPiecesUnderItsCapAndARedirectWithoutACheckIsTheAnswer) {
    const std::string big(100'000, 'x');
    CoachServer server([&](const httplib::Request& req, httplib::Response& res) {
        if (req.path == "/coach") {
            res.status = 302;
            res.set_header("Location", "/moved");
            return;
        }
        res.set_content(big, "text/plain");
    });
    Request request;
    request.method = Method::Post;
    request.url = server.url("/moved");
    std::string streamed;
    request.on_body = [&](std::string_view piece) {
        // Appending copies the bytes, so nothing here depends on the piece's view after the
        // callback returns.
        streamed += piece;
        return true;
    };
    Response answer = perform(request);
    ASSERT_EQ(answer.end, End::Answered) << answer.error;
    EXPECT_EQ(streamed, big);
    // With on_body set, the pieces go to the callback alone and the answer holds no second copy.
    EXPECT_TRUE(answer.body.empty());
    EXPECT_EQ(answer.header("content-type"), "text/plain");

    request.on_body = nullptr;
    // The body is 100,000 bytes, so a cap of 1000 must end the call as TooLarge.
    request.limits.body_cap = 1000;
    answer = perform(request);
    EXPECT_EQ(answer.end, End::TooLarge);

    // check_redirect was never set on this request, so the 302 itself comes back.
    request.url = server.url("/coach");
    answer = perform(request);
    ASSERT_EQ(answer.end, End::Answered);
    EXPECT_EQ(answer.status, 302);
    // The server sent the relative "/moved"; the answer gives it resolved against the request's
    // address.
    EXPECT_EQ(answer.location, server.url("/moved"));
    // Two calls to /moved and one to /coach; a followed redirect would make a fourth.
    EXPECT_EQ(server.seen().size(), 3u);
}

}  // namespace
}  // namespace moriv::app::platform::http
