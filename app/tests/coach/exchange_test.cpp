// The coach's exchange against a loopback service serving recorded answers: a reply, and a
// table of hostile services, each of which ends as one error text naming the step where the
// exchange stopped. The address's user name and password go with the request only.
#include "coach/exchange.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "support/coach_server.h"
#include "support/scoped_variable.h"

namespace moriv::app::coach {
namespace {

using moriv_test::CoachServer;
using namespace std::chrono_literals;

constexpr const char* PROXY_VARIABLES[] = {"HTTP_PROXY", "http_proxy", "HTTPS_PROXY", "https_proxy",
                                           "ALL_PROXY",  "all_proxy",  "NO_PROXY",    "no_proxy"};

CoachRequest small_request() {
    CoachRequest r;
    r.language = "en";
    r.width = 9;
    r.height = 9;
    r.komi = 7.0;
    r.rules = "Japanese";
    r.to_play = "B";
    return r;
}

class CoachExchange : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : PROXY_VARIABLES)
            no_proxies_.push_back(std::make_unique<testing::ScopedVariable>(name, nullptr));
    }

    // Handlers that hold their answer back wait for this, so that the server can go down.
    static inline std::atomic<bool> release{false};

    // The proxies the run began with, put back when the test ends.
    std::vector<std::unique_ptr<testing::ScopedVariable>> no_proxies_;
};

const std::string* error_of(const CoachResult& r) {
    return std::get_if<std::string>(&r);
}

TEST_F(CoachExchange, AReplyComesBackAndTheServiceGetsOnePostOfTheRequest) {
    CoachServer server([](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"advice":"Tenuki.","model":"coach-7b","sheet":"facts","x":1})",
                        "application/json");
    });
    const CoachRequest request = small_request();
    const CoachResult r = exchange(request, server.url(), ExchangeLimits{});
    ASSERT_TRUE(std::holds_alternative<Reply>(r)) << *error_of(r);
    EXPECT_EQ(std::get<Reply>(r), (Reply{"Tenuki.", "coach-7b", "facts"}));
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].content_type, "application/json");
    EXPECT_EQ(seen[0].body, *write_request(request));
}

TEST_F(CoachExchange, ARedirectIsFollowedAndStaysAPost) {
    CoachServer server([](const httplib::Request& req, httplib::Response& res) {
        if (req.path == "/coach") {
            res.status = 302;
            res.set_header("Location", "/moved");
            return;
        }
        res.set_content(R"({"advice":"a","model":"m"})", "application/json");
    });
    const CoachResult r = exchange(small_request(), server.url(), ExchangeLimits{});
    ASSERT_TRUE(std::holds_alternative<Reply>(r)) << *error_of(r);
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].path, "/moved");
}

struct Hostile {
    const char* name;
    CoachServer::Handler handler;
    std::vector<std::string> words;  // in the error text, in this order
    std::string ending;              // the text's end, when fixed
    ExchangeLimits limits;
};

std::string long_page() {
    std::string page = "<html><body>";
    while (page.size() < 5000)
        page += "Pas trouvé — ";
    return page;
}

// The first 1000 characters (not bytes) of a UTF-8 text.
std::string first_chars(const std::string& text, std::size_t n) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == n)
            return text.substr(0, i);
    }
    return text;
}

TEST_F(CoachExchange, EveryHostileServiceEndsAsTheTextOfItsStep) {
    ExchangeLimits short_limit;
    short_limit.total = 400ms;
    const std::vector<Hostile> cases = {
        {"error body",
         [](const httplib::Request&, httplib::Response& res) {
             res.status = 500;
             res.set_content(R"({"error":{"message":"model overloaded"}})", "application/json");
         },
         {": 500 Internal Server Error from http://127.0.0.1:", " (peer 127.0.0.1:",
          "; content-type application/json, server (none), x-powered-by (none)"},
         "; body: model overloaded",
         {}},
        {"long 404 page",
         [](const httplib::Request&, httplib::Response& res) {
             res.status = 404;
             res.set_header("Server", "nginx/1.22");
             res.set_header("X-Powered-By", "caf\xc3\xa9");  // not ASCII: shown as none
             res.set_content(long_page(), "text/html");
         },
         {": 404 Not Found from ",
          "content-type text/html, server nginx/1.22, x-powered-by (none)"},
         "; body: " + first_chars(long_page(), 1000),
         {}},
        {"200 without model",
         [](const httplib::Request&, httplib::Response& res) {
             res.set_content(R"({"advice":"a"})", "application/json");
         },
         {": 200 OK from ", "; the body is not an answer (missing field `model`"},
         "): {\"advice\":\"a\"}",
         {}},
        {"200 levels deep",
         [](const httplib::Request&, httplib::Response& res) {
             res.set_content(std::string(200, '[') + std::string(200, ']'), "application/json");
         },
         {": 200 OK from ", "; the body is not an answer ("},
         "",
         {}},
        {"not UTF-8",
         [](const httplib::Request&, httplib::Response& res) {
             res.set_content("\xff\xfe{\"advice\":", "application/json");
         },
         {": 200 OK from ", "; the body is not an answer (", "): \xEF\xBF\xBD\xEF\xBF\xBD{"},
         "",
         {}},
        {"100 MB body",
         [](const httplib::Request&, httplib::Response& res) {
             constexpr std::size_t SIZE = std::size_t{100} << 20;
             res.set_content_provider(
                 SIZE, "application/json",
                 [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                     const std::string chunk(std::min<std::size_t>(length, 65536), ' ');
                     (void)offset;
                     return sink.write(chunk.data(), chunk.size());
                 });
         },
         {": 200 OK from "},
         "; the body did not arrive: the body is longer than 8 MiB",
         {}},
        {"never answers",
         [](const httplib::Request&, httplib::Response& res) {
             while (!release)
                 std::this_thread::sleep_for(10ms);
             res.set_content("{}", "application/json");
         },
         {"POST http://127.0.0.1:", " bytes of JSON; proxy variables set: none): no answer: ",
          "Timeout"},
         "",
         short_limit},
        {"stops in the body",
         [](const httplib::Request&, httplib::Response& res) {
             res.set_content_provider(1000, "application/json",
                                      [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset == 0)
                                              return sink.write("{\"advice\"", 9);
                                          while (!release)
                                              std::this_thread::sleep_for(10ms);
                                          return false;
                                      });
         },
         {": 200 OK from ", "; the body did not arrive: ", "Timeout"},
         "",
         short_limit},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        release = false;
        std::string text;
        {
            CoachServer server(c.handler);
            const CoachResult r = exchange(small_request(), server.url(), c.limits);
            release = true;
            ASSERT_NE(error_of(r), nullptr);
            text = *error_of(r);
        }
        EXPECT_EQ(text.rfind("POST http://127.0.0.1:", 0), 0u) << text;
        std::size_t from = 0;
        for (const std::string& w : c.words) {
            const auto found = text.find(w, from);
            EXPECT_NE(found, std::string::npos) << "«" << w << "» in " << text;
            if (found != std::string::npos)
                from = found + w.size();
        }
        if (!c.ending.empty()) {
            ASSERT_GE(text.size(), c.ending.size()) << text;
            EXPECT_EQ(text.substr(text.size() - c.ending.size()), c.ending);
        }
    }
}

TEST_F(CoachExchange, ARefusedConnectionIsNoAnswer) {
    int port = 0;
    {
        CoachServer gone([](const httplib::Request&, httplib::Response&) {});
        port = gone.port();
    }
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/coach";
    const CoachResult r = exchange(small_request(), url, ExchangeLimits{});
    ASSERT_NE(error_of(r), nullptr);
    const std::string& text = *error_of(r);
    EXPECT_EQ(text.rfind("POST " + url + " (", 0), 0u) << text;
    EXPECT_NE(text.find("; proxy variables set: none): no answer: "), std::string::npos) << text;
}

TEST_F(CoachExchange, TheUserAndPasswordGoWithTheRequestOnly) {
    CoachServer server([](const httplib::Request&, httplib::Response& res) {
        res.status = 503;
        res.set_content("down", "text/plain");
    });
    const std::string url =
        "http://coachuser:s3cret@127.0.0.1:" + std::to_string(server.port()) + "/coach";
    const CoachResult r = exchange(small_request(), url, ExchangeLimits{});
    ASSERT_NE(error_of(r), nullptr);
    const std::string& text = *error_of(r);
    EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
    EXPECT_EQ(text.find("coachuser"), std::string::npos) << text;
    EXPECT_NE(text.find("503 Service Unavailable from http://127.0.0.1:"), std::string::npos)
        << text;
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].authorization.rfind("Basic ", 0), 0u);
}

// A redirect is followed only to a place Open from URL would download from, at most five
// times: the position is never sent to a place that did not pass.
TEST_F(CoachExchange, ARedirectGoesOnlyToACheckedPlaceAndABoundedNumberOfTimes) {
    struct Case {
        const char* name;
        std::string location;  // "<self>" is this server's own address
        std::size_t posts;
        std::string words;
    };

    const Case cases[] = {
        {"plain http elsewhere", "http://example.org/coach", 1,
         "; not sent on to http://example.org/coach: only https, or plain http on this machine"},
        {"another scheme", "ftp://127.0.0.1/coach", 1, "; not sent on to ftp://127.0.0.1/coach"},
        {"a user name", "http://joe:hunter2@127.0.0.1:1/moved", 1,
         "; not sent on to http://127.0.0.1:1/moved: the address holds a user name or password"},
        {"a user name over https", "https://joe@example.org/coach", 1,
         "; not sent on to https://example.org/coach: the address holds a user name or "
         "password"},
        {"a loop", "/coach", 6, "; not sent on: more than 5 redirects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoachServer server([&](const httplib::Request&, httplib::Response& res) {
            res.status = 302;
            res.set_header("Location", c.location);
        });
        const CoachResult r = exchange(small_request(), server.url(), ExchangeLimits{});
        ASSERT_NE(error_of(r), nullptr);
        const std::string& text = *error_of(r);
        EXPECT_NE(text.find(": 302 Found from http://127.0.0.1:"), std::string::npos) << text;
        EXPECT_NE(text.find(c.words), std::string::npos) << text;
        EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
        EXPECT_EQ(server.seen().size(), c.posts);
    }
}

TEST_F(CoachExchange, StoppingEndsAQuestionThatHasNoAnswer) {
    release = false;
    CoachServer server([](const httplib::Request&, httplib::Response& res) {
        while (!release)
            std::this_thread::sleep_for(10ms);
        res.set_content("{}", "application/json");
    });
    std::atomic<bool> stop{false};
    std::thread closer([&] {
        std::this_thread::sleep_for(200ms);
        stop = true;
    });
    const CoachResult r = exchange(small_request(), server.url(), ExchangeLimits{}, &stop);
    closer.join();
    release = true;
    ASSERT_NE(error_of(r), nullptr);
    EXPECT_NE(error_of(r)->find("no answer: the program is closing"), std::string::npos);
}

TEST(CoachTexts, ProxyListAndAddressesAsShown) {
    {
        std::vector<std::unique_ptr<testing::ScopedVariable>> none;
        for (const char* name : PROXY_VARIABLES)
            none.push_back(std::make_unique<testing::ScopedVariable>(name, nullptr));
        EXPECT_EQ(proxy_from_env(), "none");
        const testing::ScopedVariable no_proxy("no_proxy", "localhost");
        const testing::ScopedVariable https("HTTPS_PROXY", "");
        EXPECT_EQ(proxy_from_env(), "HTTPS_PROXY, no_proxy");
    }

    struct Case {
        const char* url;
        const char* shown;
    };

    const Case cases[] = {
        {"http://u:p@host:3180/api?x=@y", "http://host:3180/api?x=@y"},
        {"https://only-user@host/", "https://host/"},
        {"http://host/a@b", "http://host/a@b"},
        {"not an address", "not an address"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(without_user_info(c.url), c.shown) << c.url;
    EXPECT_EQ(reason_phrase(404), "Not Found");
    EXPECT_EQ(reason_phrase(299), "");
}

}  // namespace
}  // namespace moriv::app::coach
