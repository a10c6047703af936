#include "app/handover.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/background.h"
#include "app/events.h"
#include "app/startup.h"
#include "support/fresh_app.h"
#include "support/poll.h"

namespace moriv::app::handover {
namespace {

namespace fs = std::filesystem;
namespace ls = platform::local_socket;
using namespace std::chrono_literals;

class Handover : public ::testing::Test {
protected:
    void SetUp() override {
        // Short: a socket address holds little more than a hundred bytes.
        dir_ = fs::temp_directory_path() /
               ("mh-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "run");
        fs::permissions(dir_ / "run", fs::perms::owner_all);
        places_.runtime_dir = dir_ / "run";
        places_.temp_dir = dir_;
        places_.uid = ::getuid();
    }

    void TearDown() override { fs::remove_all(dir_); }

    fs::path settings() const { return dir_ / "data" / "settings.json"; }

    fs::path socket_file() const { return dir_ / "run" / channel_name(settings()); }

    fs::path record_to_hand_over() const {
        fs::path record = dir_ / "g.sgf";
        fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
        return record;
    }

    // The first launch of the settings file: an App listening for the launches after it.
    std::unique_ptr<App> running_copy() const {
        auto running = hand_over(settings(), request::Show{}, false, places_);
        startup::StartupOptions opts;
        opts.data_dir = dir_ / "data";
        opts.settings_path = settings();
        opts.listener = std::move(std::get<GoOn>(running).listener);
        testing::answer_welcome(opts.settings);
        auto built = startup::build_app(std::move(opts), []() {});
        if (!built)
            return nullptr;
        return std::move(*built);
    }

    inline static int counter_ = 0;
    fs::path dir_;
    ls::Places places_;
};

// A listener served on a thread of the test: each connection goes through `serve`.
struct ServedListener {
    std::shared_ptr<ls::Listener> listener;
    std::vector<LaunchRequest> received;
    std::jthread thread;

    explicit ServedListener(std::shared_ptr<ls::Listener> l, int connections)
        : listener(std::move(l)) {
        thread = std::jthread([this, connections]() {
            for (int i = 0; i < connections; ++i) {
                ls::Fd conn(::accept4(listener->fd(), nullptr, nullptr, SOCK_CLOEXEC));
                if (!conn.valid())
                    return;
                serve(conn.get(), ::getuid(),
                      [this](LaunchRequest r) { received.push_back(std::move(r)); });
            }
        });
    }
};

TEST(HandoverWire, RequestsRoundTripAndOnlyWellFormedLinesDecode) {
    for (const LaunchRequest& req :
         {LaunchRequest{request::Show{}}, LaunchRequest{request::Path{"/home/ö/a b\"c.sgf"}},
          LaunchRequest{request::Path{"/r/a.sgf", 0}},
          LaunchRequest{request::Path{"/r/a.sgf", UINT32_MAX}},
          LaunchRequest{request::Link{"https://example.org/g?id=1&x=\\"}}}) {
        auto line = encode_request(req);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->back(), '\n');
        EXPECT_EQ(decode_request(*line), req) << *line;
    }
    EXPECT_EQ(*encode_request(request::Show{}), "moriv-instance 1 \"Show\"\n");
    EXPECT_EQ(*encode_request(request::Path{"/r/a.sgf"}),
              "moriv-instance 1 {\"Path\":\"/r/a.sgf\"}\n");
    // The launch's --move goes beside the path; a line of an earlier version, without it,
    // opens at the main line's end.
    EXPECT_EQ(*encode_request(request::Path{"/r/a.sgf", 30}),
              "moriv-instance 1 {\"Move\":30,\"Path\":\"/r/a.sgf\"}\n");
    const LaunchRequest at_the_end{request::Path{"/r/a.sgf", std::nullopt}};
    EXPECT_EQ(decode_request("moriv-instance 1 {\"Path\":\"/r/a.sgf\"}"), at_the_end);
    EXPECT_FALSE(encode_request(request::Path{std::string("/r/\xff.sgf")}));

    struct Case {
        const char* name;
        std::string line;
        bool decodes;
    };

    const Case cases[] = {
        {"show with carriage return", "moriv-instance 1 \"Show\"\r\n", true},
        {"show as object", "moriv-instance 1 {\"Show\":null}", true},
        {"spaces around the value", "moriv-instance 1   {\"Link\":\"x\"}  ", true},
        {"header and space only", "moriv-instance 1 ", false},
        {"no space after header", "moriv-instance 1\"Show\"", false},
        {"other version", "moriv-instance 2 \"Show\"", false},
        {"second value after the first", "moriv-instance 1 \"Show\" \"Show\"", false},
        {"two keys", "moriv-instance 1 {\"Path\":\"a\",\"Link\":\"b\"}", false},
        {"path not a string", "moriv-instance 1 {\"Path\":3}", false},
        {"unknown key", "moriv-instance 1 {\"Open\":\"a\"}", false},
        {"lower-case show", "moriv-instance 1 \"show\"", false},
        // Show carries nothing: a value with it is not the request.
        {"show with a value", "moriv-instance 1 {\"Show\":\"a.sgf\"}", false},
        {"show with true", "moriv-instance 1 {\"Show\":true}", false},
        {"show with an object", "moriv-instance 1 {\"Show\":{}}", false},
        {"another bare word", "moriv-instance 1 \"Path\"", false},
        {"invalid UTF-8", "moriv-instance 1 {\"Path\":\"\xff\"}", false},
        {"path and move", "moriv-instance 1 {\"Path\":\"a\",\"Move\":30}", true},
        {"move alone", "moriv-instance 1 {\"Move\":30}", false},
        {"move with a link", "moriv-instance 1 {\"Link\":\"a\",\"Move\":30}", false},
        {"move with another key", "moriv-instance 1 {\"Path\":\"a\",\"move\":30}", false},
        {"move not a whole number", "moriv-instance 1 {\"Path\":\"a\",\"Move\":3.5}", false},
        {"move below zero", "moriv-instance 1 {\"Path\":\"a\",\"Move\":-1}", false},
        {"move as text", "moriv-instance 1 {\"Path\":\"a\",\"Move\":\"30\"}", false},
        {"move past 32 bits", "moriv-instance 1 {\"Path\":\"a\",\"Move\":4294967296}", false},
        {"path, move and more", "moriv-instance 1 {\"Path\":\"a\",\"Move\":1,\"Link\":\"b\"}",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode_request(c.line).has_value(), c.decodes);
    }
}

TEST(HandoverWire, TheChannelIsNamedAfterTheSettingsFile) {
    // The first 8 bytes of SHA-256("/data/settings.json").
    EXPECT_EQ(channel_name("/data/settings.json"), "moriv-e792f87a19b6ae69");
    EXPECT_NE(channel_name("/data/settings.json"), channel_name("/other/settings.json"));
}

TEST(HandoverWire, RelaunchStartsBesideThisCopyWithoutClearingTheSettingsAgain) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> expected;
    };

    const Case cases[] = {
        {"no arguments", {}, {"--new-instance"}},
        {"new instance once, first",
         {"a.sgf", "--new-instance", "--new-instance"},
         {"--new-instance", "a.sgf"}},
        {"clear settings dropped",
         {"--clear-settings", "--data-dir", "/d", "a b.sgf"},
         {"--new-instance", "--data-dir", "/d", "a b.sgf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(relaunch_arguments(c.args), c.expected);
    }
}

TEST_F(Handover, TheSocketLivesOnlyInAFolderOfThisUserAlone) {
    auto in_runtime = ls::socket_path(places_, "moriv-x");
    ASSERT_TRUE(in_runtime);
    EXPECT_EQ(*in_runtime, dir_ / "run" / "moriv-x");

    // A runtime folder open to others is not used; the temp folder's own folder is made 0700.
    fs::permissions(dir_ / "run", fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_exec);
    auto in_temp = ls::socket_path(places_, "moriv-x");
    ASSERT_TRUE(in_temp);
    const fs::path own = dir_ / ("moriv-" + std::to_string(::getuid()));
    EXPECT_EQ(*in_temp, own / "moriv-x");

    struct stat st {};

    ASSERT_EQ(::lstat(own.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700U);

    // A folder planted in its place: a link, or one that others may enter, is refused.
    fs::remove_all(own);
    fs::create_directories(dir_ / "elsewhere");
    fs::permissions(dir_ / "elsewhere", fs::perms::owner_all);
    fs::create_directory_symlink(dir_ / "elsewhere", own);
    EXPECT_FALSE(ls::socket_path(places_, "moriv-x"));
    fs::remove(own);
    fs::create_directory(own);
    fs::permissions(own, fs::perms::all);
    EXPECT_FALSE(ls::socket_path(places_, "moriv-x"));
    // Not this user's: the same folder under another uid.
    fs::permissions(own, fs::perms::owner_all);
    places_.uid = ::getuid() + 1;
    places_.runtime_dir.reset();
    EXPECT_FALSE(ls::socket_path(places_, "moriv-" + std::to_string(::getuid())));

    places_.uid = ::getuid();
    EXPECT_FALSE(ls::socket_path(places_, std::string(120, 'x'))) << "too long for an address";
}

TEST_F(Handover, AStaleSocketIsTakenOverAndALiveOneIsLeftAlone) {
    const fs::path path = socket_file();
    {
        // A copy that died: its socket file stays, nobody listens.
        ls::Fd dead(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
        ASSERT_EQ(::bind(dead.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    }
    ASSERT_TRUE(fs::exists(path));
    auto first = ls::Listener::bind(path);
    ASSERT_TRUE(first) << first.error().display();

    struct stat st {};

    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600U);

    auto second = ls::Listener::bind(path);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().code, EADDRINUSE);
    ASSERT_TRUE(ls::connect(path)) << "the live listener keeps its socket";

    (*first)->close();
    EXPECT_FALSE(fs::exists(path));
    auto third = ls::Listener::bind(path);
    ASSERT_TRUE(third);
    // The first listener going again must not take the newer copy's socket with it.
    first->reset();
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(Handover, ALaunchIsTakenByTheRunningCopyOfTheSameSettingsFileOnly) {
    auto running = hand_over(settings(), request::Show{}, false, places_);
    auto* go_on = std::get_if<GoOn>(&running);
    ASSERT_NE(go_on, nullptr);
    ASSERT_NE(go_on->listener, nullptr);
    EXPECT_TRUE(fs::exists(settings().parent_path())) << "the settings folder is made";
    {
        ServedListener served(go_on->listener, 2);
        EXPECT_TRUE(std::holds_alternative<HandedOver>(
            hand_over(settings(), request::Path{"/r/a.sgf"}, false, places_)));
        EXPECT_TRUE(std::holds_alternative<HandedOver>(
            hand_over(settings(), request::Show{}, false, places_)));
        served.thread.join();
        ASSERT_EQ(served.received.size(), 2U);
        EXPECT_EQ(served.received[0], LaunchRequest{request::Path{"/r/a.sgf"}});
        EXPECT_EQ(served.received[1], LaunchRequest{request::Show{}});
    }
    // "--new-instance" starts beside it, without a listener of its own.
    auto beside = hand_over(settings(), request::Show{}, true, places_);
    ASSERT_TRUE(std::holds_alternative<GoOn>(beside));
    EXPECT_EQ(std::get<GoOn>(beside).listener, nullptr);
    // Another settings file: another channel, its own listener.
    auto other = hand_over(dir_ / "d2" / "settings.json", request::Show{}, false, places_);
    ASSERT_TRUE(std::holds_alternative<GoOn>(other));
    EXPECT_NE(std::get<GoOn>(other).listener, nullptr);
}

TEST_F(Handover, ACopyThatDoesNotAnswerOrRefusesDoesNotTakeTheLaunch) {
    auto listener = ls::Listener::bind(socket_file());
    ASSERT_TRUE(listener);
    const std::string line = *encode_request(request::Show{});
    {
        // Accepted by the system's backlog, never read.
        auto fd = ls::connect(socket_file());
        ASSERT_TRUE(fd);
        const auto start = std::chrono::steady_clock::now();
        auto r = await_answer(fd->get(), line, 300ms);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().text, "the running copy did not answer");
        // Bounded far above the 300 ms asked for: only a wait that ignores its limit fails.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
    }
    for (const char* answer : {"OK\n", "no\n", ""}) {
        SCOPED_TRACE(answer);
        int pair[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        ls::Fd ours(pair[0]);
        ls::Fd theirs(pair[1]);
        ASSERT_EQ(::write(theirs.get(), answer, std::strlen(answer)),
                  static_cast<ssize_t>(std::strlen(answer)));
        ::shutdown(theirs.get(), SHUT_WR);
        auto r = await_answer(ours.get(), line, 1s);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().text, "the running copy refused");
    }
}

// The peer check: a connection from another uid is dropped without a word, its request never
// reaches the UI. A peer of another uid cannot be made here, so this copy's uid is the one
// refused.
TEST(HandoverServe, OnlyPeersOfThisUserAreAnsweredAndOnlyWellFormedRequests) {
    struct Case {
        const char* name;
        uid_t allowed;
        std::string line;
        bool answered;
    };

    const uid_t me = ::getuid();
    const Case cases[] = {
        {"this user", me, "moriv-instance 1 \"Show\"\n", true},
        {"another user", me + 1, "moriv-instance 1 \"Show\"\n", false},
        {"malformed", me, "moriv-instance 1 \n", false},
        {"over-long", me, "moriv-instance 1 {\"Path\":\"" + std::string(70000, 'a') + "\"}\n",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int pair[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        ls::Fd client(pair[0]);
        std::jthread writer(
            [&]() { (void)ls::send_all(client.get(), c.line, ls::Clock::now() + 5s); });
        std::vector<LaunchRequest> got;
        {
            ls::Fd server(pair[1]);
            serve(server.get(), c.allowed, [&](const LaunchRequest& r) { got.push_back(r); });
        }
        writer.join();
        // Unanswered: the end of the stream (or a reset), never a word.
        auto answer = ls::read_line(client.get(), 64, ls::Clock::now() + 5s);
        EXPECT_EQ(answer ? *answer : std::string(), c.answered ? "ok\n" : "");
        EXPECT_EQ(got.size(), c.answered ? 1U : 0U);
    }
}

// The whole road in the running copy: the listener's thread, the event, the load.
TEST_F(Handover, TheRunningCopyOpensAHandedOverRecord) {
    const fs::path record = record_to_hand_over();
    auto built = running_copy();
    ASSERT_TRUE(built);
    App& app = *built;

    const auto wait_for = [&](const std::function<bool()>& done) {
        return testing::poll_until(done, [&] { events::drain(app); });
    };
    ASSERT_TRUE(std::holds_alternative<HandedOver>(
        hand_over(settings(), request::Path{record}, false, places_)));
    ASSERT_TRUE(wait_for([&]() { return app.doc.document.path == record; }));
    EXPECT_TRUE(app.handover.raise_window);
    const game::Game& g = app.doc.game();
    EXPECT_EQ(app.doc.current, g.line_end(g.root()));

    // With --move, at that move of the main line, as a fresh start opens it.
    const fs::path at_move = dir_ / "m.sgf";
    fs::copy_file(record, at_move);
    ASSERT_TRUE(std::holds_alternative<HandedOver>(
        hand_over(settings(), request::Path{at_move, 2}, false, places_)));
    ASSERT_TRUE(wait_for([&]() { return app.doc.document.path == at_move; }));
    EXPECT_EQ(app.doc.game().entry(app.doc.current).move_number(), 2u);

    // Unsaved edits stand in the way: the record is not replaced; the loaded record waits
    // behind "Replace this game?".
    app.handover.raise_window = false;
    app.doc.document.unsaved_edits = true;
    const fs::path second = dir_ / "h.sgf";
    fs::copy_file(record, second);
    ASSERT_TRUE(std::holds_alternative<HandedOver>(
        hand_over(settings(), request::Path{second, 3}, false, places_)));
    ASSERT_TRUE(wait_for([&]() { return app.handover.raise_window; }));
    EXPECT_EQ(app.doc.document.path, at_move);
    ASSERT_TRUE(wait_for([&]() { return app.window_requests.replacement.has_value(); }));
    EXPECT_EQ(app.doc.document.path, at_move);
    // The move waits with its record: a record that loads meanwhile opens at its end, and the
    // waiting one at its move once the question lets it in.
    EXPECT_EQ(app.doc.open_at_move, std::nullopt);
    auto waiting = std::move(app.window_requests.replacement);
    app.window_requests.replacement.reset();
    app.doc.document.unsaved_edits = false;
    waiting->open(app);
    EXPECT_EQ(app.doc.document.path, second);
    EXPECT_EQ(app.doc.game().entry(app.doc.current).move_number(), 3u);

    // Stopped (as the exit hook does before a relaunch): the socket is gone, a new copy
    // listens at once.
    stop_listening(app);
    EXPECT_FALSE(fs::exists(socket_file()));
    auto next = hand_over(settings(), request::Show{}, false, places_);
    ASSERT_TRUE(std::holds_alternative<GoOn>(next));
    EXPECT_NE(std::get<GoOn>(next).listener, nullptr);
    testing::exit_app(app);
}

// Sixteen peers connect and say nothing, more than the running copy serves at once: a launch
// after them is still taken and its record opened, and each idle peer is let go after its
// short deadline instead of holding a connection for ever.
TEST_F(Handover, IdlePeersDoNotKeepALaunchFromTheRunningCopy) {
    const fs::path record = record_to_hand_over();
    auto built = running_copy();
    ASSERT_TRUE(built);
    App& app = *built;

    std::vector<ls::Fd> idle;
    for (int i = 0; i < 16; ++i) {
        auto fd = ls::connect(socket_file());
        ASSERT_TRUE(fd) << fd.error().display();
        idle.push_back(std::move(*fd));
    }
    ASSERT_TRUE(std::holds_alternative<HandedOver>(
        hand_over(settings(), request::Path{record}, false, places_)));
    ASSERT_TRUE(testing::poll_until([&]() { return app.doc.document.path == record; },
                                    [&] { events::drain(app); }));
    // Every idle peer is closed by the running copy: its read ends.
    for (ls::Fd& fd : idle) {
        ASSERT_TRUE(ls::set_timeouts(fd.get(), 30s));
        char c = 0;
        EXPECT_EQ(::recv(fd.get(), &c, 1, 0), 0);
    }
    testing::exit_app(app);
}

}  // namespace
}  // namespace moriv::app::handover
