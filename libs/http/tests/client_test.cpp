// The one HTTP client against servers on this machine: what a kept session carries from one
// exchange to the next (and what it must not), the head shown before the body, the ends a
// transfer can come to, and the proxies read from the environment.
#include "moriv/http/client.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace moriv::http {
namespace {

// cpp-httplib on 127.0.0.1 at a free port: every request, whatever its method and target,
// goes to the handler and is kept.
class Server {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Copies of one request's fields, as the request itself lives only while its handler runs. A
    // field the client did not send reads as an empty string.
    struct Seen {
        std::string method;
        std::string target;
        std::string user_agent;
        std::string cookie;
        std::string range;
        std::string extra;  // the X-Extra field
        std::string body;
    };

    // The thread starts in the body, once every member it uses has been built.
    explicit Server(Handler handler) : handler_(std::move(handler)) {
        const auto serve = [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The lock ends before the handler runs: a handler may block until shutdown, and
                // seen() has to stay callable meanwhile.
                const std::lock_guard lock(mutex_);
                seen_.push_back({req.method, req.target, req.get_header_value("User-Agent"),
                                 req.get_header_value("Cookie"), req.get_header_value("Range"),
                                 req.get_header_value("X-Extra"), req.body});
            }
            handler_(req, res);
        };
        server_.Get(".*", serve);
        server_.Post(".*", serve);
        // Binding comes before the thread starts, so the port is fixed by the time a test can call
        // url().
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the accept loop, so that stop() in the destructor meets a running server even
        // when a test ends at once.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // The order matters: raising the flag first lets handlers waiting on released() return.
    // Joining before that would wait for ever on an endless body.
    ~Server() {
        released_ = true;
        server_.stop();
        thread_.join();
    }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int port() const { return port_; }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Returns a copy taken under the lock, so a test can index it while the server goes on
    // recording.
    std::vector<Seen> seen() const {
        const std::lock_guard lock(mutex_);
        return seen_;
    }

    // For handlers that hold their answer back: true once the server is going down.
    const std::atomic<bool>& released() const { return released_; }

private:
    Handler handler_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
    // Written by the test's thread and polled by the server's threads, hence atomic.
    std::atomic<bool> released_{false};
};

// An answer whose body never ends until the server goes down.
void endless(const Server& server, httplib::Response& res) {
    // The provider holds a reference to the server, which stays valid because the destructor joins
    // the thread before any member goes away.
    res.set_chunked_content_provider("text/plain", [&server](std::size_t, httplib::DataSink& sink) {
        // One byte goes out first, so the client has the head and a piece of body before the
        // silence begins.
        sink.write("x", 1);
        while (!server.released())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // False tells httplib to give up the body, which frees its thread for the join.
        return false;
    });
}

// The first request sets a header, an agent, a range and cookies. The next two share its session
// and set none of these, so whatever they send beyond the cookie has leaked from the handle.
TEST(HttpSession, KeepsCookiesAndNothingElseOfTheExchangeBefore) {
    Server server([](const httplib::Request& req, httplib::Response& res) {
        if (req.path == "/in")
            res.set_header("Set-Cookie", "session=abc; Path=/");
        res.set_content("ok", "text/plain");
    });
    Session session;
    ASSERT_TRUE(session.valid());
    Request first;
    first.url = server.url("/in");
    first.headers = {"X-Extra: one"};
    first.user_agent = "First/1";
    first.range = Range{.first = 0, .last = 1};
    first.session = &session;
    first.cookies = true;
    const Response signed_in = perform(first);
    ASSERT_EQ(signed_in.end, End::Answered) << signed_in.error;

    // The POST goes before the GET on purpose: a method or body left on the kept handle would show
    // up in the GET.
    Request post;
    post.method = Method::Post;
    post.url = server.url("/post");
    post.body = "user=ann";
    post.session = &session;
    ASSERT_EQ(perform(post).end, End::Answered);
    Request get;
    get.url = server.url("/list");
    get.session = &session;
    ASSERT_EQ(perform(get).end, End::Answered);
    // The same address on a handle of its own knows no cookie.
    Request alone;
    alone.url = server.url("/list");
    ASSERT_EQ(perform(alone).end, End::Answered);

    // A request is recorded before it is answered, so after four finished exchanges the entries
    // stand in the order of the calls.
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].user_agent, "First/1");
    EXPECT_EQ(seen[0].range, "bytes=0-1");
    EXPECT_EQ(seen[0].extra, "one");
    // Entries 1 and 2 are the POST and the GET on the shared session; entry 3 is the request
    // without one.
    for (std::size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(seen[i].target);
        EXPECT_EQ(seen[i].cookie, "session=abc");
        EXPECT_EQ(seen[i].user_agent, "");
        EXPECT_EQ(seen[i].range, "");
        EXPECT_EQ(seen[i].extra, "");
    }
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].body, "user=ann");
    EXPECT_EQ(seen[2].method, "GET");
    EXPECT_EQ(seen[2].body, "");
    EXPECT_EQ(seen[3].cookie, "");
}

TEST(HttpClient, ShowsTheHeadOnceBeforeTheBodyAndCanRefuseIt) {
    Server server([](const httplib::Request&, httplib::Response& res) {
        res.status = 206;
        res.set_header("Content-Range", "bytes 2-5/10");
        res.set_content("2345", "application/octet-stream");
    });
    for (const bool take : {true, false}) {
        SCOPED_TRACE(take ? "taken" : "refused");
        std::vector<std::string> calls;
        std::optional<Head> shown;
        Request request;
        request.url = server.url("/file");
        // With both limits lifted the exchange must still run to its normal end, so the constant
        // can't act as a limit of zero.
        request.limits.connect = NO_TIME_LIMIT;
        request.limits.total = NO_TIME_LIMIT;
        // The return value decides what follows: false ends the transfer as Stopped, and on_body
        // is never called.
        request.on_head = [&](const Head& head) {
            calls.push_back("head");
            shown = head;
            return take;
        };
        request.on_body = [&](std::string_view piece) {
            calls.push_back(std::string(piece));
            return true;
        };
        const Response answer = perform(request);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->status, 206);
        // The length is that of the part sent, the four bytes of "2345", not the 10 of the whole
        // in Content-Range.
        EXPECT_EQ(shown->declared_length, 4u);
        bool ranged = false;
        // The server sends "Content-Range", but the head is expected to list names in lower case.
        for (const auto& [name, value] : shown->headers)
            ranged = ranged || (name == "content-range" && value == "bytes 2-5/10");
        EXPECT_TRUE(ranged);
        if (take) {
            EXPECT_EQ(answer.end, End::Answered) << answer.error;
            // This also needs the four bytes to arrive as one piece, which a longer body would not
            // promise.
            EXPECT_EQ(calls, (std::vector<std::string>{"head", "2345"}));
        } else {
            EXPECT_EQ(answer.end, End::Stopped);
            EXPECT_EQ(calls, std::vector<std::string>{"head"});
        }
    }
}

TEST(HttpClient, EndsEachWayAsItSays) {
    Server server([&](const httplib::Request& req, httplib::Response& res) {
        if (req.path == "/big")
            res.set_content(std::string(2000, 'b'), "text/plain");
        else if (req.path == "/hop")
            res.set_redirect("/hop", 302);
        else if (req.path == "/away")
            res.set_redirect("http://elsewhere.invalid/x", 302);
    });
    // A port nothing listens on: bound without listening, then closed.
    int closed_port = 0;
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), size), 0);
        // The address was bound with port 0, which has the kernel pick a free one; this reads back
        // its choice.
        ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size), 0);
        closed_port = ntohs(address.sin_port);
        ::close(fd);
    }
    // A check answers with the address to go to, or with nothing to refuse the redirect.
    const auto refuse_all = [](std::string_view, std::string_view) -> std::optional<std::string> {
        return std::nullopt;
    };
    const auto follow_all = [](std::string_view, std::string_view to) {
        return std::optional<std::string>(to);
    };

    struct Case {
        const char* name;
        std::string url;
        std::size_t cap;
        RedirectCheck check;
        End end;
    };

    // The cap is inclusive: the 2000 bytes of /big pass a cap of 2000 and end as TooLarge at 1999.
    // The redirects carry no body, so the cap does not decide their rows.
    const Case cases[] = {
        {"over_the_cap", server.url("/big"), 1999, {}, End::TooLarge},
        {"at_the_cap", server.url("/big"), 2000, {}, End::Answered},
        {"redirect_not_followed_without_a_check", server.url("/away"), 0, {}, End::Answered},
        {"redirect_refused", server.url("/away"), 0, refuse_all, End::RedirectRefused},
        {"redirects_without_end", server.url("/hop"), 0, follow_all, End::TooManyRedirects},
        {"nobody_there",
         "http://127.0.0.1:" + std::to_string(closed_port) + "/",
         0,
         {},
         End::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Request request;
        request.url = c.url;
        request.limits.body_cap = c.cap;
        request.check_redirect = c.check;
        // A backstop, so that a row which fails to end is cut off instead of hanging the run.
        request.limits.total = std::chrono::seconds(60);
        const Response answer = perform(request);
        EXPECT_EQ(answer.end, c.end) << answer.error;
        // The target is reported both when there is no check and when the check refuses it.
        if (c.url.ends_with("/away")) {
            EXPECT_EQ(answer.location, "http://elsewhere.invalid/x");
        }
        if (c.end == End::Failed) {
            EXPECT_EQ(answer.kind, FailureKind::Refused);
            EXPECT_FALSE(answer.detail.empty());
            EXPECT_TRUE(answer.error.starts_with("Couldn't connect")) << answer.error;
        }
    }
    // Six hops: the first and the five redirects the default limit follows.
    std::size_t hops = 0;
    // All rows share one server, but only redirects_without_end asks for /hop, so the count is
    // that row's alone.
    for (const auto& seen : server.seen())
        hops += seen.target == "/hop" ? 1 : 0;
    EXPECT_EQ(hops, 6u);
}

TEST(HttpClient, StopsFromAnotherThreadMidBody) {
    // The handler captures the server it is being passed to; that works because it runs only for
    // requests, after construction.
    Server server([&](const httplib::Request&, httplib::Response& res) { endless(server, res); });
    std::atomic<bool> stop{false};
    Request request;
    request.url = server.url("/endless");
    request.stop = &stop;
    request.on_body = [&](std::string_view) {
        // The first piece is in: the transfer can only end by the flag now.
        stop = true;
        // Asks for more, since false would end the transfer as Stopped too and hide whether the
        // flag is read. No further byte comes, so the flag has to be noticed while the connection
        // is idle.
        return true;
    };
    EXPECT_EQ(perform(request).end, End::Stopped);
}

TEST(HttpClient, AnAnswerThatStallsEndsAtItsIdleLimit) {
    // One byte, then silence: the shortest idle limit ends it, where no limit waits for ever.
    Server server([&](const httplib::Request&, httplib::Response& res) { endless(server, res); });
    Request request;
    request.url = server.url("/stalled");
    // Lifted so that the one-second idle limit is the only limit set here.
    request.limits.total = NO_TIME_LIMIT;
    request.limits.idle = std::chrono::seconds(1);
    const Response answer = perform(request);
    EXPECT_EQ(answer.end, End::Failed);
    EXPECT_EQ(answer.kind, FailureKind::TimedOut);
    // The byte came after a complete head, which tells this timeout from a server that never
    // answered.
    EXPECT_TRUE(answer.head_done);
}

TEST(HttpClient, ResolvesReferencesAsABrowserDoes) {
    struct Case {
        const char* base;
        const char* reference;
        const char* resolved;
    };

    // A relative path replaces the last segment: "z?q=1" against /x/y drops the y and gives
    // /x/z?q=1. A leading slash replaces the whole path, and a leading "//" keeps only the scheme.
    const Case cases[] = {
        {"http://a.example/x/y", "/z", "http://a.example/z"},
        {"http://a.example/x/y", "z?q=1", "http://a.example/x/z?q=1"},
        {"http://a.example/x", "https://b.example/", "https://b.example/"},
        {"http://a.example/x", "//c.example/p", "http://c.example/p"},
        // No address at all comes back as it stands, for the caller's check to refuse.
        {"not an address", "/z", "/z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(resolve_reference(c.base, c.reference), c.resolved);
    }
}

// Sets an environment variable for the scope, putting back what was there.
class EnvVar {
public:
    // A null value removes the variable for the scope. The old text is copied first, as setenv may
    // invalidate what getenv returned.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    // An unset variable is unset again, not left behind as an empty one.
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

    // A copy would restore the variable a second time, at the end of its own scope.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(HttpProxy, UpperCaseProxyCountsAndThisMachineIsNeverProxied) {
    Server proxy([](const httplib::Request&, httplib::Response& res) {
        res.set_content("from the proxy", "text/plain");
    });
    Server direct([](const httplib::Request&, httplib::Response& res) {
        res.set_content("direct", "text/plain");
    });
    // The proxy variables are pinned so the machine's own settings can't sway the result. The
    // lower-case one has to be absent, as HTTP_PROXY is applied only without it.
    const EnvVar lower("http_proxy", nullptr);
    const EnvVar upper("HTTP_PROXY", proxy.url("").c_str());
    const EnvVar no_lower("no_proxy", nullptr);
    const EnvVar no_upper("NO_PROXY", nullptr);
    const EnvVar all_lower("all_proxy", nullptr);
    const EnvVar all_upper("ALL_PROXY", nullptr);

    Request far;
    // Names under .invalid never resolve, so an answer can only have come through the proxy.
    far.url = "http://far.invalid/page";
    const Response through = perform(far);
    ASSERT_EQ(through.end, End::Answered) << through.error;
    EXPECT_EQ(through.body, "from the proxy");
    ASSERT_EQ(proxy.seen().size(), 1u);
    // A proxy is sent the whole address as the target, where a direct server sees just the path.
    EXPECT_EQ(proxy.seen()[0].target, "http://far.invalid/page");

    Request here;
    here.url = direct.url("/page");
    EXPECT_EQ(perform(here).body, "direct");
    EXPECT_EQ(proxy.seen().size(), 1u);

    // A caller that reads the proxies its own way is left to it.
    Request own = far;
    own.environment_proxies = false;
    std::string prepared;
    // The callback notes the address and sets no proxy, so the transfer has to look the name up
    // itself and fails.
    own.prepare = [&](void*, std::string_view url) {
        prepared = std::string(url);
    };
    const Response unproxied = perform(own);
    EXPECT_EQ(prepared, "http://far.invalid/page");
    EXPECT_EQ(unproxied.end, End::Failed);
    // Still the one request from the start: neither later request reached the proxy.
    EXPECT_EQ(proxy.seen().size(), 1u);
}

}  // namespace
}  // namespace moriv::http
