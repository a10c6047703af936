// The update check: its waits on a clock that moves only when the test says, and one pass
// against a loopback server serving signed documents.
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/background.h"
#include "app/events.h"
#include "app/requests.h"
#include "engine/tests/loopback_server.h"
#include "engine/tests/test_key.h"
#include "support/fresh_app.h"
#include "support/poll.h"
#include "updates/check.h"

namespace moriv::app::updates {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(UpdateCheckDelay, TheFirstWaitCountsFromTheLastCheck) {
    struct Case {
        bool katago;
        std::optional<std::uint64_t> last;
        std::uint64_t now;
        std::chrono::seconds want;
    };

    // With the first flag set, the wait is what remains of 86400 seconds since the last check:
    // 3600 seconds ago leaves 82800, and 86399 ago leaves 1. At 86401 the result stops at 0
    // instead of wrapping below zero. With the flag off, the wait is a full DAY whatever the last
    // check was.
    const Case cases[] = {
        {true, std::nullopt, 1'000'000, 0s},         {true, 1'000'000 - 86400, 1'000'000, 0s},
        {true, 1'000'000 - 86399, 1'000'000, 1s},    {true, 1'000'000 - 86401, 1'000'000, 0s},
        {true, 1'000'000 + 5, 1'000'000, 0s},  // the clock was set back
        {true, 1'000'000 - 3600, 1'000'000, 82800s}, {false, 1'000'000 - 3600, 1'000'000, DAY},
        {false, std::nullopt, 1'000'000, DAY},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(first_delay(c.katago, c.last, c.now), c.want)
            << c.katago << " " << c.last.value_or(0) << " " << c.now;
    }
}

// Moves only when told; a wait on it ends at the next notification.
class TestClock final : public CheckClock {
public:
    // Locked because the loop's thread reads the time while the test's thread moves it.
    TimePoint now() const override {
        std::lock_guard lock(mutex_);
        return now_;
    }

    // The deadline is ignored, so returning from here does not mean it has passed; the loop has to
    // compare now() with it again after every wake.
    void wait_until(std::condition_variable& cv,
                    std::unique_lock<std::mutex>& lock,
                    TimePoint /*deadline*/) override {
        cv.wait(lock);
    }

    // Moves the time without waking anybody. Tests go through move_clock(), which adds the nudge.
    void advance(std::chrono::seconds d) {
        std::lock_guard lock(mutex_);
        now_ += d;
    }

private:
    mutable std::mutex mutex_;
    TimePoint now_{};
};

// Runs the loop on its own thread; each pass is recorded and may be held until released.
class CheckLoop : public ::testing::Test {
protected:
    void start(std::chrono::seconds first, bool auto_check) {
        control_ = std::make_unique<CheckControl>(clock_, false, auto_check);
        // The control is made before the thread because the loop uses it from its first step. The
        // callback runs on that thread, records the pass, and then stays inside for as long as
        // hold_ is set. Waiting gives up mutex_, so the test can still count passes during a held
        // one.
        thread_ = std::thread([this, first] {
            check_loop(*control_, first, [this](bool beta) {
                std::unique_lock lock(mutex_);
                passes_.push_back({beta, clock_->now()});
                changed_.notify_all();
                changed_.wait(lock, [&] { return !hold_; });
            });
        });
    }

    // The order matters: stop first, so that a held pass finds the loop ended once it is released,
    // then release, then join. Joining with a pass still held would never return. The two checks
    // cover a test that never called start().
    void TearDown() override {
        if (control_)
            control_->stop();
        release();
        if (thread_.joinable())
            thread_.join();
    }

    // The time moves before the nudge. The other way round, the loop could wake, read the old time
    // and go back to waiting with nothing left to wake it.
    void move_clock(std::chrono::seconds d) {
        clock_->advance(d);
        control_->nudge();
    }

    std::size_t passes() {
        std::lock_guard lock(mutex_);
        return passes_.size();
    }

    void hold() {
        std::lock_guard lock(mutex_);
        hold_ = true;
    }

    // The flag changes under the lock and the notification follows, so the held callback cannot
    // miss it between testing hold_ and going to sleep.
    void release() {
        {
            std::lock_guard lock(mutex_);
            hold_ = false;
        }
        changed_.notify_all();
    }

    // Returns once at least n passes have begun, not finished, since a pass is recorded before it
    // is held. The condition variable is shared with the held callback, hence notify_all on both
    // sides.
    void await_passes(std::size_t n) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return passes_.size() >= n; });
    }

    struct Pass {
        bool beta;
        CheckClock::TimePoint at;
    };

    std::shared_ptr<TestClock> clock_ = std::make_shared<TestClock>();
    std::unique_ptr<CheckControl> control_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Pass> passes_;
    bool hold_ = false;
};

TEST_F(CheckLoop, ChecksAfterTheFirstDelayThenDaily) {
    start(10s, true);
    // Makes sure the loop has read its starting time and is waiting before the clock moves. The 9
    // seconds then fall short of the 10, and the next second reaches them.
    control_->await_waits(1);
    move_clock(9s);
    move_clock(1s);
    control_->await_waits(2);  // checked once, waiting again
    ASSERT_EQ(passes(), 1u);
    EXPECT_EQ(passes_[0].at, CheckClock::TimePoint{} + 10s);
    move_clock(DAY - 1s);
    move_clock(1s);
    control_->await_waits(3);
    ASSERT_EQ(passes(), 2u);
    // The second pass is due one DAY after the first, not after the start, so the clock shows 10
    // seconds plus DAY.
    EXPECT_EQ(passes_[1].at, CheckClock::TimePoint{} + 10s + DAY);
}

TEST_F(CheckLoop, ManyPressesDuringACheckGiveOneMoreCheck) {
    // The clock never moves in this test and the first delay is a whole DAY, so every pass comes
    // from wake().
    start(DAY, true);
    control_->await_waits(1);
    // Set before the wake so that the first pass cannot finish early, and await_passes(1) then
    // shows that its permit has been used up. Presses made sooner could have merged with the first
    // one.
    hold();
    control_->wake();
    await_passes(1);
    // The check is under way: three presses leave one permit.
    control_->wake();
    control_->wake();
    control_->wake();
    release();
    await_passes(2);
    // The third wait begins only after the second pass has ended with no permit left, so the count
    // below is final.
    control_->await_waits(3);
    EXPECT_EQ(passes(), 2u);
}

TEST_F(CheckLoop, WithCheckingOffOnlyAPressChecksAndReadsTheChannel) {
    start(0s, false);
    control_->await_waits(2);  // the first timer ended and did nothing
    move_clock(DAY);
    control_->await_waits(3);
    // Both the zero delay and a full DAY have run out by now, and neither led to a pass.
    EXPECT_EQ(passes(), 0u);
    // Set before the wake, because the pass receives the channel as it stands when it runs.
    control_->set_beta(true);
    control_->wake();
    await_passes(1);
    EXPECT_TRUE(passes_[0].beta);
}

// ---- one pass against a loopback server ----

constexpr std::string_view RELEASE =
    R"({"manifest_version":1,"version":"0.7.0","artifacts":[["linux","x64","appimage","Moriv-0.7.0.AppImage","ab"]]})";

// Tests register their documents with serve(), start the server, and call check_once() on their
// own thread, so the result is there when the call returns.
class CheckPass : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-check-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run of the same test may have left, since the folder
        // name depends only on the test's name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    void TearDown() override { fs::remove_all(dir_); }

    void serve(const std::string& path, const std::string& body) {
        // Path and body are captured by value because the handler outlives this call. The count is
        // locked, as the server answers on threads of its own.
        server_.get(path, [this, path, body](const httplib::Request&, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                ++hits_[path];
            }
            res.set_content(body, "application/json");
        });
    }

    CheckSources sources() {
        moriv::engine::install::CatalogSource c{dir_,
                                                "",
                                                server_.url("/katago/models.json"),
                                                {key_.public_key()},
                                                moriv::engine::http::make_client()};
        // The release is looked up below the server's root, as /moriv/stable.json. The public key
        // listed above belongs to key_, so what key_ signs verifies.
        return {c, server_.url(""), std::nullopt};
    }

    fs::path dir_;
    moriv_test::TestKey key_;
    moriv_test::LoopbackServer server_;
    std::mutex mutex_;
    std::map<std::string, int> hits_;
};

TEST_F(CheckPass, WithoutAnEngineOnlyTheSignedReleaseIsFetchedAndMadeAbsolute) {
    serve("/moriv/stable.json", std::string(RELEASE));
    serve("/moriv/stable.json.sig", moriv_test::signature_text(key_, RELEASE));
    // Served although it should not be asked for: a request would then show up in hits_ and fail
    // the comparison at the end.
    serve("/katago/stable.json", "{}");
    server_.start();
    const auto done = check_once(sources(), false);
    EXPECT_FALSE(done.engines);
    EXPECT_FALSE(done.models);
    // The outer optional says a release was looked for, the inner result whether it could be used;
    // both are checked before the artifact is read.
    ASSERT_TRUE(done.release);
    ASSERT_TRUE(*done.release) << done.release->error();
    // The manifest gives only a file name, which is resolved against the manifest's own folder,
    // /moriv/.
    EXPECT_EQ((*done.release)->artifacts.at(0).url, server_.url("/moriv/Moriv-0.7.0.AppImage"));
    EXPECT_EQ(hits_, (std::map<std::string, int>{{"/moriv/stable.json", 1},
                                                 {"/moriv/stable.json.sig", 1}}));
}

TEST_F(CheckPass, AReleaseThatDoesNotVerifyOrReadNeverArrives) {
    std::string flipped = moriv_test::signature_text(key_, RELEASE);
    // Picks whichever of the two letters is not there already, so the signature always changes
    // while its length stays the same.
    flipped[3] = flipped[3] == 'A' ? 'B' : 'A';
    const std::string v2 = R"({"manifest_version":2,"version":"0.7.0","artifacts":[]})";
    serve("/moriv/stable.json", std::string(RELEASE));
    serve("/moriv/stable.json.sig", flipped);
    serve("/moriv/beta.json", v2);
    // Correctly signed, so the refusal below can only come from the manifest version.
    serve("/moriv/beta.json.sig", moriv_test::signature_text(key_, v2));
    server_.start();
    const auto stable = check_once(sources(), false);
    ASSERT_TRUE(stable.release);
    // A failed release still arrives as an error and not as an empty optional, so the caller can
    // tell a failure from a release that was not looked for.
    ASSERT_FALSE(*stable.release);
    EXPECT_NE(stable.release->error().find("signature"), std::string::npos)
        << stable.release->error();
    const auto beta = check_once(sources(), true);
    ASSERT_TRUE(beta.release);
    ASSERT_FALSE(*beta.release);
    EXPECT_EQ(beta.release->error(),
              server_.url("/moriv/beta.json") + ": unsupported manifest version 2");
}

// Help › Check for Updates… in a whole program: without a download server it says so; with
// one it wakes the check thread, whose answer (a release no built-in key verifies) ends in the
// failure notice a check the user asked for shows.
TEST(CheckForUpdatesCommand, WakesTheCheckOrSaysThereIsNoServer) {
    const auto has = [](const App& app, std::string_view text) {
        for (const auto& n : app.shell.notices.items()) {
            if (n.text == text)
                return true;
        }
        return false;
    };
    ::unsetenv("MORIV_DOWNLOAD_SERVER");
    {
        const fs::path dir = testing::test_folder("moriv-check-command-none-");
        auto app = testing::fresh_app(dir);
        ASSERT_TRUE(app);
        // Whether there is a check thread is settled while the App starts, so the variable has to
        // be cleared or set before fresh_app().
        EXPECT_EQ(app->work->update_check, nullptr);
        requests::check_for_updates(*app);
        EXPECT_TRUE(
            has(*app, "This build has no download server, so it cannot check for updates."));
        fs::remove_all(dir);
    }

    moriv_test::LoopbackServer server;
    constexpr std::string_view BODY = R"({"manifest_version":1,"version":"9.0.0","artifacts":[]})";
    // The signature served below is genuine but made with a key the program does not hold. The
    // version is well above the running one, so without that failure there would be an offer.
    moriv_test::TestKey stranger;
    server.get("/moriv/stable.json", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(BODY), "application/json");
    });
    server.get("/moriv/stable.json.sig", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(moriv_test::signature_text(stranger, BODY), "text/plain");
    });
    server.start();
    ::setenv("MORIV_DOWNLOAD_SERVER", server.url("").c_str(), 1);
    const fs::path dir = testing::test_folder("moriv-check-command-");
    auto app = testing::fresh_app(dir);
    ASSERT_TRUE(app);
    ASSERT_NE(app->work->update_check, nullptr);
    requests::check_for_updates(*app);
    EXPECT_TRUE(app->updates.asked_from_menu);
    // The answer waits in the event queue until drain() handles it on this thread, which is why
    // the flag could still be seen set just above.
    EXPECT_TRUE(testing::poll_until([&] { return !app->updates.asked_from_menu; },
                                    [&] { events::drain(*app); }));
    EXPECT_TRUE(has(*app, "Could not check for updates; Help › Logs says why"));
    EXPECT_FALSE(app->updates.app_offer);
    ::unsetenv("MORIV_DOWNLOAD_SERVER");
    // Ends the App and its check thread while the server is still up and before the folder is
    // removed.
    app.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace moriv::app::updates
