#include "moriv/servers/client.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "loopback.h"

namespace moriv::servers {
namespace {

using namespace std::chrono_literals;
using testing::World;

Result<std::string, Error> fetch(World& w,
                                 const std::string& path,
                                 bool priority = false,
                                 bool mobile = false) {
    return w.run(client::get(w.client, w.server.origin() + path, priority, mobile));
}

TEST(ClientUserAgent, OwnTextOrTheFixedPhoneText) {
    World w;
    w.server.get("/ua", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("x", "text/plain");
    });
    ASSERT_TRUE(fetch(w, "/ua"));
    ASSERT_TRUE(fetch(w, "/ua", false, true));
    const auto log = w.server.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].user_agent.starts_with("moriv/0.6.2 (+https://")) << log[0].user_agent;
    EXPECT_TRUE(log[0].user_agent.ends_with(")"));
    EXPECT_EQ(log[1].user_agent,
              "Mozilla/5.0 (iPhone; CPU iPhone OS 16_0 like Mac OS X) AppleWebKit/605.1.15 "
              "(KHTML, like Gecko) Version/16.0 Mobile/15E148 Safari/604.1");
    EXPECT_EQ(log[1].user_agent.size(), 135u);
    EXPECT_EQ(log[1].user_agent.find("moriv"), std::string::npos);
}

// The statuses a server answers in turn, what the call ends with, and when each attempt
// started on the test clock.
struct RetryCase {
    const char* name;
    std::vector<int> statuses;
    std::optional<Error> error;  // none: the body "ok"
    std::vector<std::chrono::milliseconds> starts;
};

class ClientRetries : public ::testing::TestWithParam<RetryCase> {};

TEST_P(ClientRetries, BusyAndFailingServersAreAskedAgainAfterOneTwoAndFourSeconds) {
    const RetryCase& c = GetParam();
    World w;
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    w.server.get("/page", [c, next](const httplib::Request&, httplib::Response& res) {
        const std::size_t i = next->fetch_add(1);
        res.status = c.statuses[std::min(i, c.statuses.size() - 1)];
        res.set_content(res.status == 200 ? "ok" : "busy", "text/plain");
    });
    const auto got = fetch(w, "/page");
    if (c.error) {
        ASSERT_FALSE(got);
        EXPECT_EQ(got.error(), *c.error) << display(got.error());
    } else {
        ASSERT_TRUE(got) << display(got.error());
        EXPECT_EQ(*got, "ok");
    }
    std::vector<std::chrono::milliseconds> starts;
    for (const auto& l : w.server.log())
        starts.push_back(l.at);
    EXPECT_EQ(starts, c.starts);
}

const RetryCase RETRY_CASES[] = {
    {"busy_three_times_then_ok", {503, 503, 503, 200}, std::nullopt, {0ms, 1000ms, 3000ms, 7000ms}},
    {"too_many_requests_four_times", {429}, Error(error::Http{429}), {0ms, 1000ms, 3000ms, 7000ms}},
    {"server_error_four_times", {500}, Error(error::Http{500}), {0ms, 1000ms, 3000ms, 7000ms}},
    {"missing_page_costs_one_request", {404}, Error(error::NotFound{}), {0ms}},
    {"bad_request_is_not_retried", {400}, Error(error::Http{400}), {0ms}},
    {"unauthorised_is_not_retried", {401}, Error(error::Http{401}), {0ms}},
    {"forbidden_is_not_retried", {403}, Error(error::Http{403}), {0ms}},
    {"not_modified_is_kept_as_sent", {304}, Error(error::Http{304}), {0ms}},
};

INSTANTIATE_TEST_SUITE_P(Client,
                         ClientRetries,
                         ::testing::ValuesIn(RETRY_CASES),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ClientLimits, BodiesOverEightMebibytesAreRefusedDeclaredOrCounted) {
    World w;
    w.server.get("/exact", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(MAX_BODY_BYTES, 'x'), "text/plain");
    });
    w.server.get("/declared", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(MAX_BODY_BYTES + 1, 'x'), "text/plain");
    });
    w.server.get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain",
                                         [](std::size_t offset, httplib::DataSink& sink) {
                                             if (offset > MAX_BODY_BYTES + 4096) {
                                                 sink.done();
                                                 return true;
                                             }
                                             const std::string piece(65536, 'y');
                                             return sink.write(piece.data(), piece.size());
                                         });
    });
    const auto exact = fetch(w, "/exact");
    ASSERT_TRUE(exact) << display(exact.error());
    EXPECT_EQ(exact->size(), MAX_BODY_BYTES);
    const Error too_large = malformed("response too large");
    const auto declared = fetch(w, "/declared");
    ASSERT_FALSE(declared);
    EXPECT_EQ(declared.error(), too_large);
    const auto chunked = fetch(w, "/chunked");
    ASSERT_FALSE(chunked);
    EXPECT_EQ(chunked.error(), too_large);
}

TEST(ClientAddresses, AnUnreadableAddressSendsNothing) {
    World w;
    for (const std::string& address : {std::string("not an address"), std::string("https://"),
                                       std::string("ftp://x/y"), w.server.origin() + ":99999/"}) {
        SCOPED_TRACE(address);
        const auto got = w.run(client::get(w.client, address, false, false));
        ASSERT_FALSE(got);
        EXPECT_TRUE(std::holds_alternative<error::Malformed>(got.error()));
    }
    EXPECT_TRUE(w.server.log().empty());
    EXPECT_EQ(client::host_key("https://Example.org:8443/x").value(), "example.org:8443");
    EXPECT_EQ(client::host_key("https://example.org:443/x").value(), "example.org");
    EXPECT_EQ(client::host_key("ftp://x/y").error(), malformed("url has no host"));
}

TEST(ClientRedirects, FollowedUpToFiveTimesEachCheckedAgain) {
    World w;
    const std::string o = w.server.origin();
    for (int i = 0; i < 7; ++i) {
        w.server.get("/hop" + std::to_string(i),
                     [o, i](const httplib::Request&, httplib::Response& res) {
                         res.set_redirect(o + "/hop" + std::to_string(i + 1));
                     });
    }
    w.server.get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("ftp://joe:secret@example.org/x");
    });
    w.server.get("/relative", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/final");
    });
    w.server.get("/final", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("(;GM[1])", "application/x-go-sgf");
    });
    const auto followed = fetch(w, "/relative");
    ASSERT_TRUE(followed) << display(followed.error());
    EXPECT_EQ(*followed, "(;GM[1])");
    const auto five = fetch(w, "/hop2");  // hop2 … hop6 redirect, five times; hop7 is missing
    ASSERT_FALSE(five);
    EXPECT_EQ(five.error(), Error(error::NotFound{}));
    const auto six = fetch(w, "/hop0");
    ASSERT_FALSE(six);
    EXPECT_EQ(six.error(), malformed("too many redirects"));
    const auto ftp = fetch(w, "/to-ftp");
    ASSERT_FALSE(ftp);
    EXPECT_EQ(ftp.error(), malformed("redirect to a refused address: ftp://example.org/x"));
}

TEST(ClientJson, AnswersAreReadWithTheirByteOrderMarkAndBadBytesReplaced) {
    struct Case {
        const char* name;
        std::string body;
        std::optional<std::string> string;  // the value of "a"; none: Malformed
    };

    const Case cases[] = {
        {"plain", R"({"a":"x"})", "x"},
        {"byte_order_mark", "\xEF\xBB\xBF{\"a\":\"x\"} \r\n\t", "x"},
        {"invalid_utf8_in_string", "{\"a\":\"\xff\"}", "\xEF\xBF\xBD"},
        {"repeated_key_takes_the_last", R"({"a":"x","a":"y"})", "y"},
        {"trailing_text", R"({"a":"x"} x)", std::nullopt},
        {"truncated", R"({"a":)", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = client::parse_answer(c.body);
        if (!c.string) {
            ASSERT_FALSE(got);
            EXPECT_TRUE(std::holds_alternative<error::Malformed>(got.error()));
            continue;
        }
        ASSERT_TRUE(got) << display(got.error());
        EXPECT_EQ(got->at("a").get<std::string>(), *c.string);
    }
}

TEST(ClientPacing, TwoCallsToOneHostAreSpacedAndAnotherHostIsNot) {
    World w;
    w.server.get("/a", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("a", "text/plain");
    });
    const std::string same = w.server.origin() + "/a";
    const std::string other =
        "http://localhost:" + w.server.origin().substr(w.server.origin().rfind(':') + 1) + "/a";
    auto both = [](std::shared_ptr<ServerClient> c, std::string x, std::string y,
                   std::string z) -> asio::awaitable<int> {
        auto first = co_await client::get(c, x, false, false);
        auto second = co_await client::get(c, y, false, false);
        auto third = co_await client::get(c, z, false, false);
        co_return (first ? 1 : 0) + (second ? 1 : 0) + (third ? 1 : 0);
    };
    EXPECT_EQ(w.run(both(w.client, same, same, other)), 3);
    const auto log = w.server.log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].at, 0ms);
    EXPECT_EQ(log[1].at, 700ms);
    EXPECT_EQ(log[2].at, 700ms) << "another host waits for no one";
}

// A redirect to another host, or to plain http off this machine, is refused, and nothing is
// sent there: not the player's id in the address, not a byte.
TEST(ClientRedirects, AnotherSiteOrPlainHttpElsewhereIsRefusedAndSentNothing) {
    World w;
    testing::Loopback elsewhere(w.clock);
    elsewhere.get("/player", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    const std::string port = elsewhere.origin().substr(elsewhere.origin().rfind(':') + 1);

    struct Case {
        const char* path;
        std::string location;
    };

    const Case cases[] = {
        {"/to-localhost", "http://localhost:" + port + "/player?id=1234&name=ann"},
        {"/to-plain-http", "http://example.org/player?id=1234"},
        {"/to-user", "https://joe@example.org/player"},
    };
    for (const Case& c : cases) {
        w.server.get(c.path, [c](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(c.location);
        });
    }
    // The same site on another port is followed.
    w.server.get("/to-same-site",
                 [o = elsewhere.origin()](const httplib::Request&, httplib::Response& res) {
                     res.set_redirect(o + "/player");
                 });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto got = fetch(w, c.path);
        ASSERT_FALSE(got);
        const auto* refused = std::get_if<error::Malformed>(&got.error());
        ASSERT_NE(refused, nullptr) << display(got.error());
        EXPECT_TRUE(refused->message.starts_with("redirect to a refused address: "));
    }
    EXPECT_TRUE(elsewhere.log().empty());
    const auto followed = fetch(w, "/to-same-site");
    ASSERT_TRUE(followed) << display(followed.error());
    EXPECT_EQ(elsewhere.targets(), std::vector<std::string>{"/player"});
}

// A server that accepts and says nothing until the test lets it go (or 20 s pass).
struct Silence {
    std::mutex mutex;
    std::condition_variable cv;
    bool over = false;

    void wait() {
        std::unique_lock lock(mutex);
        cv.wait_for(lock, std::chrono::seconds(20), [this] { return over; });
    }

    void end() {
        {
            const std::lock_guard lock(mutex);
            over = true;
        }
        cv.notify_all();
    }
};

// Three requests to one silent host: the first holds its turn, two wait in its lines. Closed
// at quit, they all end at once; or the runtime goes with them still there. Either way no turn
// is handed to a waiter whose frame is being destroyed (a crash under ASan and UBSan before).
TEST(ClientClose, RequestsOnASilentHostEndAtQuitAndNoTurnIsHandedOnAsTheRuntimeGoes) {
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed at quit" : "the runtime dropped alone");
        World w;
        w.client->time_limit = std::chrono::milliseconds(closed ? 30'000 : 200);
        auto silence = std::make_shared<Silence>();
        w.server.get("/silent", [silence](const httplib::Request&, httplib::Response& res) {
            silence->wait();
            res.set_content("late", "text/plain");
        });
        using Outcome = std::optional<Result<std::string, Error>>;
        auto outcomes = std::make_shared<std::vector<Outcome>>(3);
        auto ask = [](std::shared_ptr<ServerClient> c, std::string address,
                      std::shared_ptr<std::vector<Outcome>> out,
                      std::size_t i) -> asio::awaitable<void> {
            (*out)[i] = co_await client::get(std::move(c), std::move(address), false, false);
        };
        const std::string address = w.server.origin() + "/silent";
        std::vector<runtime::TaskHandle> tasks;
        for (std::size_t i = 0; i < 3; ++i) {
            tasks.push_back(
                runtime::spawn(w.rt->handle(), "ask", ask(w.client, address, outcomes, i)));
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (w.server.log().empty() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(w.server.log().size(), 1u);
        if (closed) {
            w.client->close();
            for (const auto& task : tasks)
                EXPECT_TRUE(task.wait_for(std::chrono::seconds(10))) << "a request outlived it";
            ASSERT_TRUE((*outcomes)[0].has_value());
            ASSERT_FALSE(*(*outcomes)[0]);
            EXPECT_EQ((*outcomes)[0]->error(), network("the exchange was stopped"));
        }
        w.rt.reset();
        for (const auto& task : tasks)
            EXPECT_TRUE(task.is_finished());
        // The waiters were sent away: they never reached the server.
        EXPECT_FALSE((*outcomes)[1].has_value());
        EXPECT_FALSE((*outcomes)[2].has_value());
        EXPECT_EQ(w.server.log().size(), 1u);
        silence->end();
    }
}

}  // namespace
}  // namespace moriv::servers
