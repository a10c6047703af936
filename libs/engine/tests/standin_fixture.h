#pragma once
// Shared test helpers: a runtime, a scratch folder with a config and a model file for the
// stand-in, and waiting on the engine's output broadcast with generous timeouts.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "moriv/engine/process.h"
#include "moriv/runtime/runtime.h"

namespace moriv::engine::testing {

using namespace std::chrono_literals;
inline constexpr auto LONG = 30s;  // loaded 2-core CI machines: never the expected path

class StandinTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto built = runtime::Runtime::build(2, 2);
        ASSERT_TRUE(built);
        rt_ = std::move(*built);
        // Named by a hash of the test's name: the model's path is in the stand-in's start-up
        // lines, where a name such as "...Tuning..." would read as a start-up marker.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = std::filesystem::temp_directory_path() /
               ("moriv-engine-test-" + std::to_string(::getpid()) + "-" +
                std::to_string(std::hash<std::string>{}(name)));
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "model.bin.gz") << "not a real model";
        std::ofstream(dir_ / "analysis.cfg")
            << "maxVisits = 50\nreportAnalysisWinratesAs = BLACK\n";
    }

    void TearDown() override {
        rt_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The stand-in's analysis command line with switches in its environment; the time scale
    // keeps start-up and searches short.
    LaunchSpec spec(std::vector<std::pair<std::string, std::string>> switches = {}) const {
        LaunchSpec s;
        s.program = MORIV_STANDIN_PATH;
        s.args = {
            "analysis",
            "-model",
            (dir_ / "model.bin.gz").string(),
            "-config",
            (dir_ / "analysis.cfg").string(),
            "-override-config",
            "homeDataDir=" + (dir_ / "home").string() + ",logDir=" + (dir_ / "logs").string()};
        s.envs = {{"standinTimeScale", "0.05"}, {"standinVisitsPerSecond", "2000"}};
        for (auto& kv : switches)
            s.envs.push_back(std::move(kv));
        return s;
    }

    std::shared_ptr<KataGoProcess> start(
        std::vector<std::pair<std::string, std::string>> switches = {},
        process::Options options = {},
        std::shared_ptr<EngineLog> log = nullptr) {
        if (options.restart_delay == std::chrono::milliseconds(200)) {
            options.restart_delay = 20ms;  // the real delay is exercised by its own test
        }
        auto p = process::start_logged(rt_->handle(), spec(std::move(switches)), std::move(log),
                                       std::move(options));
        EXPECT_TRUE(p) << (p ? "" : display(p.error()));
        return p ? *p : nullptr;
    }

    runtime::Handle handle() const { return rt_->handle(); }

    std::unique_ptr<runtime::Runtime> rt_;
    std::filesystem::path dir_;
};

// A child that dies at once can be gone before a test subscribes to its output, and the
// death's status is then never seen; such a test holds the child at a start gate, subscribes,
// and lets it (and every restarted child) go on with this.
inline void open_gate(const std::filesystem::path& gate) {
    std::ofstream(gate) << "open\n";
}

// Waits for the first output item that satisfies `pred`; none on time-out or close.
inline std::optional<EngineOutput> wait_for_output(
    runtime::BroadcastReceiver<EngineOutput>& rx,
    const std::function<bool(const EngineOutput&)>& pred,
    std::chrono::steady_clock::duration timeout = LONG) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return std::nullopt;
        auto item = rx.recv_for(left);
        if (!item)
            return std::nullopt;
        if (std::holds_alternative<runtime::Closed>(*item))
            return std::nullopt;
        if (auto* out = std::get_if<EngineOutput>(&*item); out && pred(*out))
            return *out;
    }
}

inline bool is_status(const EngineOutput& o, const EngineStatus& s) {
    auto* st = std::get_if<output::Status>(&o);
    return st && st->status == s;
}

// A status that reports the child's death. A dying child also closes its input, which the
// writer may notice first and report as a failure of its own; that one is no death.
inline bool is_death(const EngineOutput& o) {
    auto* st = std::get_if<output::Status>(&o);
    if (!st)
        return false;
    auto* f = std::get_if<status::Failed>(&st->status);
    return f && f->message.rfind("engine died", 0) == 0;
}

inline bool is_final_for(const EngineOutput& o, const std::string& id) {
    auto* r = std::get_if<Response>(&o);
    return r && r->id == id && !r->is_during_search && r->root_info;
}

// A small query the stand-in answers quickly.
inline Query small_query(std::string id, std::uint32_t visits = 30) {
    Query q;
    q.id = std::move(id);
    q.board_x_size = 9;
    q.board_y_size = 9;
    q.komi = 7.0;
    q.moves = {{"B", "E5"}, {"W", "C3"}};
    q.analyze_turns = {2};
    q.max_visits = visits;
    return q;
}

}  // namespace moriv::engine::testing
