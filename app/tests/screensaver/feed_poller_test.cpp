// The screensaver's fetch of the feed against a raw loopback server of the test's own: good
// answers read, hostile ones (bad status lines, no body, oversized sides, repeated keys,
// bytes that are not UTF-8, an endless body, a trickle) fail without harm; and the slot keeps
// the last picture through two failures and empties at the third.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "screensaver_view/poller.h"

namespace moriv::app::screensaver {
namespace {

using namespace std::chrono_literals;

// Answers every connection with `answer`, then closes it. An endless server writes the
// answer and then filler until the client goes; a trickling one writes a byte at a time.
class RawServer {
public:
    enum class Style { Once, Endless, Trickle };

    RawServer(std::string answer, Style style) : answer_(std::move(answer)), style_(style) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(::listen(fd_, 4), 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }

    ~RawServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        ::close(fd_);
    }

    std::uint16_t port() const { return port_; }

    std::string request() const { return request_; }

private:
    void serve() {
        for (;;) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0 || stop_) {
                if (c >= 0)
                    ::close(c);
                return;
            }
            char buf[2048];
            std::string head;
            while (head.find("\r\n\r\n") == std::string::npos) {
                const auto n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                head.append(buf, static_cast<std::size_t>(n));
            }
            request_ = head;
            if (style_ == Style::Trickle) {
                for (char ch : answer_) {
                    if (stop_ || ::send(c, &ch, 1, MSG_NOSIGNAL) != 1)
                        break;
                    std::this_thread::sleep_for(20ms);
                }
            } else {
                ::send(c, answer_.data(), answer_.size(), MSG_NOSIGNAL);
                const std::string filler(64 * 1024, ' ');
                while (style_ == Style::Endless && !stop_ &&
                       ::send(c, filler.data(), filler.size(), MSG_NOSIGNAL) > 0) {
                }
            }
            ::close(c);
        }
    }

    std::string answer_;
    Style style_;
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::string request_;
    std::thread thread_;
};

const std::string GOOD_BODY =
    R"({"status":"Contributing","message":null,"games":[{"id":"0123456789abcdef","width":2,)"
    R"("height":2,"stones":"X..O","last":[1,1],"label":"Move 2","winrate":0.5,"ended":false,)"
    R"("result":null}]})";

TEST(ScreensaverFetch, AnswersAreReadOnlyWithA200StatusAndASnapshotBody) {
    struct Case {
        std::string answer;
        bool reads;
        std::string error;  // when it does not, the start of its reason
    };

    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n" + GOOD_BODY, true, ""},
        {"HTTP/1.0 200 OK\r\n\r\n" + GOOD_BODY + "\r\n", true, ""},
        {"HTTP/1.1 200\r\n\r\n" + GOOD_BODY, false, "HTTP/1.1 200"},
        {"HTTP/1.1 404 Not Found\r\n\r\n" + GOOD_BODY, false, "HTTP/1.1 404 Not Found"},
        {"HTTP/1.1 200 OK\r\n" + GOOD_BODY, false, "no body"},
        {"HTTP/1.1 200 OK\r\n\r\n", false, ""},
        {"", false, "no body"},
        {"HTTP/1.1 200 OK\r\n\r\n{\"status\":\"\xc3\x28\",\"games\":[]}", false,
         "stream did not contain valid UTF-8"},
        {"HTTP/1.1 200 OK\r\n\r\n{\"status\":\"s\",\"games\":[{\"id\":\"a\",\"width\":300,"
         "\"height\":300,\"stones\":\"\",\"label\":\"\",\"ended\":false}]}",
         false, ""},
        {"HTTP/1.1 200 OK\r\n\r\n{\"status\":\"s\",\"games\":[],\"games\":[]}", false, ""},
    };
    for (const auto& c : cases) {
        RawServer server(c.answer, RawServer::Style::Once);
        auto fetched = fetch_games(server.port());
        EXPECT_EQ(static_cast<bool>(fetched), c.reads) << c.answer;
        if (!fetched && !c.error.empty()) {
            EXPECT_TRUE(fetched.error().starts_with(c.error)) << fetched.error();
        }
        if (fetched) {
            ASSERT_EQ(fetched->games.size(), 1U);
            EXPECT_EQ(fetched->games[0].stones, "X..O");
        }
        EXPECT_EQ(server.request(), "GET /v1/games HTTP/1.0\r\nHost: 127.0.0.1:" +
                                        std::to_string(server.port()) + "\r\n\r\n");
    }
}

TEST(ScreensaverFetch, AnEndlessBodyAndATrickleEndAtTheirLimits) {
    // Small limits keep the test short; the shipped ones are 4 MiB and 8 s.
    feed::ReadLimits limits;
    limits.max_bytes = 256 * 1024;
    limits.total = 300ms;
    {
        RawServer endless("HTTP/1.1 200 OK\r\n\r\n" + GOOD_BODY, RawServer::Style::Endless);
        auto fetched = fetch_games(endless.port(), limits);
        ASSERT_FALSE(fetched);
        // Whichever limit it meets first, the fetch fails rather than reading on.
        EXPECT_TRUE(fetched.error().starts_with("the answer is larger than") ||
                    fetched.error().starts_with("the answer took too long"))
            << fetched.error();
    }
    {
        // Ten seconds of bytes at 20 ms each: the whole exchange's limit ends it first.
        RawServer trickle(std::string(500, 'x'), RawServer::Style::Trickle);
        auto fetched = fetch_games(trickle.port(), limits);
        ASSERT_FALSE(fetched);
        EXPECT_EQ(fetched.error(), "the answer took too long");
    }
    EXPECT_FALSE(fetch_games(1, limits));  // nothing listens on port 1
}

TEST(ScreensaverSlot, TheLastPictureStaysThroughTwoFailuresAndClearsAtTheThird) {
    SnapshotSlot slot;
    int failures = 0;
    const feed::Snapshot first{"one", std::nullopt, {}};
    const Result<feed::Snapshot, std::string> failed = fail(std::string("no body"));
    after_fetch(slot, failures, first);
    after_fetch(slot, failures, failed);
    after_fetch(slot, failures, failed);
    ASSERT_TRUE(slot.latest());
    EXPECT_EQ(slot.latest()->status, "one");
    after_fetch(slot, failures, failed);
    EXPECT_FALSE(slot.latest());
    after_fetch(slot, failures, failed);
    EXPECT_FALSE(slot.latest());
    // A good fetch fills it again and the count starts over.
    after_fetch(slot, failures, feed::Snapshot{"two", std::nullopt, {}});
    after_fetch(slot, failures, failed);
    after_fetch(slot, failures, failed);
    ASSERT_TRUE(slot.latest());
    EXPECT_EQ(slot.latest()->status, "two");
}

TEST(ScreensaverFetch, TheRealFeedIsReadBackWhole) {
    auto served = feed::start(0);
    ASSERT_TRUE(served) << served.error();
    EXPECT_FALSE(fetch_games((*served)->port()));  // nothing published yet: 503
    feed::FeedGame g;
    g.id = "fedcba9876543210";
    g.width = 3;
    g.height = 3;
    g.stones = "X.O.X.O.X";
    g.label = "Move 5";
    g.ended = true;
    g.result = "B+R";
    const feed::Snapshot snapshot{"Contributing", std::nullopt, {g, g}};
    feed::publish_snapshot(**served, snapshot);
    auto fetched = fetch_games((*served)->port());
    ASSERT_TRUE(fetched) << fetched.error();
    EXPECT_EQ(*fetched, snapshot);
}

}  // namespace
}  // namespace moriv::app::screensaver
