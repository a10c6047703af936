// The crash client end to end: a child process with the client installed faults, and a server
// on the loopback counts what arrives.
#include "crash/client.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "moriv/base/assert.h"
#include "moriv/testing/self_spawn.h"

#include "crash/engine_failure.h"
#include "support/scoped_variable.h"

namespace moriv::app::crash {
namespace {

using nlohmann::json;

// The tests put this path into messages and then search the sent bodies for it; no test here
// creates the folder.
constexpr const char* HOME = "/tmp/moriv-home";
constexpr std::string_view KEY = "0123456789abcdef0123456789abcdef";

class LoopbackServer {
public:
    LoopbackServer() {
        server_.Post("/api/7/store/",
                     [this](const httplib::Request& request, httplib::Response& response) {
                         std::lock_guard lock(mutex_);
                         bodies_.push_back(request.body);
                         auth_.push_back(request.get_header_value("X-Sentry-Auth"));
                         response.status = 200;
                     });
        // The system picks a free port, so test runs side by side don't collide. It has to be
        // known before listening starts, since address() writes it into the URL.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The constructor returns only once the server runs, so a test can send at once and the
        // destructor finds a running server to stop.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        // stop() makes listen_after_bind return, which lets the join finish; joining first would
        // wait for good.
        server_.stop();
        thread_.join();
    }

    // A project address: the key goes in a header, the body to the project's store.
    std::string address() const {
        return "http://" + std::string(KEY) + "@127.0.0.1:" + std::to_string(port_) + "/7";
    }

    std::vector<std::string> bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

    std::vector<std::string> auth() {
        std::lock_guard lock(mutex_);
        return auth_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::vector<std::string> auth_;
};

enum class Fault { Assert, Terminate, PlainAssert };

}  // namespace
}  // namespace moriv::app::crash

// What a failed assert() calls; <assert.h> declares it only where asserts are checked.
extern "C" __attribute__((__noreturn__)) void __assert_fail(const char* assertion,
                                                            const char* file,
                                                            unsigned int line,
                                                            const char* function) noexcept;

namespace moriv::app::crash {
namespace {

// Runs in the child and never returns. HOME, consent and the device context are in place before
// install, so the report made at the fault can use them. The exit codes tell two failures apart: 3
// when the client did not install, 4 when the fault did not end the process. Either one fails the
// parent's WIFSIGNALED check, which prints the code.
[[noreturn]] void fault_in_child(const std::string& address,
                                 std::optional<bool> answer,
                                 Fault fault) {
    ::setenv("HOME", HOME, 1);
    // As program entry does: an unanswered question counts as no.
    system_report::set_enabled(answer == true);
    moriv::engine::gpu::Gpus gpus;
    moriv::engine::gpu::Device device;
    device.name = "Test GPU";
    device.vendor = moriv::engine::gpu::GpuVendor::from_pci(0x10de);
    gpus.devices.push_back(device);
    gpus.cpu = "Test CPU";
    system_report::init_context(gpus, true);
    if (!install(Options{address, release_name(), std::chrono::milliseconds(2000)}))
        std::_Exit(3);
    switch (fault) {
        case Fault::Assert:
            // The text is not empty, so the assertion fails, and its expression carries the home
            // path that the report has to show as ~.
            MORIV_ASSERT(std::string_view("/tmp/moriv-home/games").empty());
            break;
        case Fault::Terminate:
            // An exception that leaves a thread's function ends in std::terminate.
            std::thread([] {
                // The join below keeps the calling thread from reaching _Exit(4) before this one
                // has thrown.
                throw std::runtime_error("cannot read /tmp/moriv-home/games/a.sgf");
            }).join();
            break;
        case Fault::PlainAssert:
            // What a failed assert() calls, whether or not this build checks asserts.
            __assert_fail("std::string_view(\"/tmp/moriv-home/games\").empty()", __FILE__, __LINE__,
                          __func__);
    }
    std::_Exit(4);
}

// Set in a fresh copy of this program that is to fault: the number of its case. It reads the
// address to report to on its descriptor 3.
constexpr const char* FAULT_CASE = "MORIV_CRASH_FAULT_CASE";

// The test plays two parts. With FAULT_CASE set it is the child, which reads the address and
// faults as its case says. Otherwise it is the parent, which for each case spawns the child,
// starts a server, passes the address on, waits and checks what arrived. Refusal and no answer
// both expect no event, yet the child must still die by SIGABRT.
TEST(CrashClient, AFaultingChildSendsOneEventOnlyWithConsent) {
    struct Case {
        const char* name;
        std::optional<bool> answer;
        Fault fault;
        std::size_t events;
        const char* message;
    };

    const Case cases[] = {
        {"assert, yes", true, Fault::Assert, 1,
         "assertion failed: std::string_view(\"~/games\").empty()"},
        {"terminate, yes", true, Fault::Terminate, 1,
         "terminate called after an uncaught exception: cannot read ~/games/a.sgf"},
        {"assert, no", false, Fault::Assert, 0, ""},
        {"terminate, no", false, Fault::Terminate, 0, ""},
        {"assert, unanswered", std::nullopt, Fault::Assert, 0, ""},
        {"plain assert, yes", true, Fault::PlainAssert, 1, "the program aborted"},
        {"plain assert, no", false, Fault::PlainAssert, 0, ""},
    };
    if (const char* index = std::getenv(FAULT_CASE)) {
        std::string address;
        char buffer[256];
        // The address comes without a length or an end mark, so the child reads until the parent
        // has closed its write end.
        for (ssize_t n; (n = ::read(3, buffer, sizeof buffer)) > 0;)
            address.append(buffer, static_cast<std::size_t>(n));
        // The modulo keeps the index inside the table, and text that is not a number reads as case
        // 0.
        const Case& c = cases[std::strtoul(index, nullptr, 10) % std::size(cases)];
        fault_in_child(address, c.answer, c.fault);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // The child is this program started afresh, not a fork of this process, whose threads
        // (the server's, those earlier tests left) may hold locks the child would need; it reads
        // the address from a pipe.
        int pipe_ends[2];
        // With O_CLOEXEC the child does not inherit the write end. If it did, its own read loop
        // would never see the end of the pipe and both processes would wait forever.
        ASSERT_EQ(::pipe2(pipe_ends, O_CLOEXEC), 0);
        const pid_t child =
            moriv::fixtures::spawn_current_test(FAULT_CASE, std::to_string(i), {pipe_ends[0]});
        ::close(pipe_ends[0]);
        // The ASSERT below leaves the test, so after a failed spawn the write end has to be closed
        // first.
        if (child <= 0)
            ::close(pipe_ends[1]);
        ASSERT_GT(child, 0);
        // Started after the spawn, while the child blocks on the pipe waiting for the address.
        // Each case has its own server, so its count starts at zero.
        LoopbackServer server;
        const std::string address = server.address();
        EXPECT_EQ(::write(pipe_ends[1], address.data(), address.size()),
                  static_cast<ssize_t>(address.size()));
        ::close(pipe_ends[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), SIGABRT);

        // The child flushed before it aborted: what it sent has arrived by now.
        const auto bodies = server.bodies();
        ASSERT_EQ(bodies.size(), c.events);
        if (bodies.empty())
            continue;
        EXPECT_NE(server.auth()[0].find("sentry_key=" + std::string(KEY)), std::string::npos);
        const auto event = json::parse(bodies[0]);
        EXPECT_EQ(event["level"], "fatal");
        EXPECT_EQ(event["release"], "moriv-app@0.6.2");
        EXPECT_EQ(event["tags"]["app.channel"], "stable");
        EXPECT_EQ(event["tags"]["gpu.vendor"], "nvidia");
        EXPECT_EQ(event["contexts"]["gpu"]["name"], "Test GPU");
        EXPECT_EQ(event["contexts"]["cpu"], (json{{"name", "Test CPU"}, {"avx2", true}}));
        const std::string value = event["exception"]["values"][0]["value"];
        // Only the start is compared, so anything that follows the expected message does not
        // matter.
        EXPECT_TRUE(value.starts_with(c.message)) << value;
        // Searches the whole body, so the home folder must be gone from every field and not just
        // from the message.
        EXPECT_EQ(bodies[0].find(HOME), std::string::npos);

        const auto& images = event["debug_meta"]["images"];
        ASSERT_TRUE(images.is_array());
        ASSERT_FALSE(images.empty());
        bool found_program = false;
        // Each module must be listed by its bare file name, and this program must be among them;
        // renaming the test binary breaks the check.
        for (const auto& image : images) {
            const std::string file = image["code_file"];
            EXPECT_EQ(file.find('/'), std::string::npos) << file;
            found_program = found_program || file == "moriv_app_tests";
        }
        EXPECT_TRUE(found_program);
    }
}

// Runs the client in this process. The same failure is reported first without consent and then
// with it, so the count on the one server goes from 0 to 1, and the body checked below is the one
// sent with consent. The flush before each count keeps an event still on its way from being
// missed.
TEST(CrashClient, AnEngineFailureGoesOutWithItsTagsAndLogTailOnlyWithConsent) {
    // Held in an optional so that the test can end its scope right after close(); leaving early
    // through an ASSERT ends it too.
    std::optional<testing::ScopedVariable> home(std::in_place, "HOME", HOME);
    LoopbackServer server;
    ASSERT_TRUE(
        install(Options{server.address(), release_name(), std::chrono::milliseconds(2000)}));
    const auto failure = []() {
        events::EngineFailure f;
        f.message = "cannot start /tmp/moriv-home/engines/katago";
        f.log_tail = {"reading /tmp/moriv-home/models/b18.bin.gz", "Segmentation fault"};
        f.backend = "opencl";
        f.stage = "smoke-test";
        f.engine_channel = "stable";
        f.from_offer = true;
        return f;
    };
    for (const bool consent : {false, true}) {
        system_report::set_enabled(consent);
        events::report_engine_failure(failure());
        EXPECT_TRUE(flush(std::chrono::milliseconds(2000)));
        EXPECT_EQ(server.bodies().size(), consent ? 1u : 0u) << consent;
    }
    // Consent and the installed client are state of the whole process and would outlast this test,
    // so both are switched off for the tests that follow.
    system_report::set_enabled(false);
    close();
    home.reset();

    const auto bodies = server.bodies();
    ASSERT_EQ(bodies.size(), 1u);
    const auto event = json::parse(bodies[0]);
    EXPECT_EQ(event["level"], "error");
    // An engine failure has whole paths masked, so even the file name katago is gone. The uncaught
    // exception above keeps its ~/games/a.sgf.
    EXPECT_EQ(event["message"], "engine smoke-test failed: cannot start <path>");
    EXPECT_EQ(event["fingerprint"], (json{"engine-failure", "smoke-test", "opencl"}));
    EXPECT_EQ(event["tags"]["engine.source"], "offer");
    EXPECT_EQ(event["tags"]["engine.backend"], "opencl");
    EXPECT_EQ(event["tags"]["app.channel"], "stable");
    EXPECT_EQ(event["extra"]["log_tail"], "reading <path>\nSegmentation fault");
    EXPECT_EQ(bodies[0].find(HOME), std::string::npos);
}

// An empty address leaves reporting off: install reports false, and capture without a client
// returns false too.
TEST(CrashClient, StaysOffWithoutAnAddress) {
    EXPECT_FALSE(install(Options{"", release_name(), std::chrono::milliseconds(100)}));
    EXPECT_FALSE(active());
    EXPECT_FALSE(capture(json::object()));
}

}  // namespace
}  // namespace moriv::app::crash
