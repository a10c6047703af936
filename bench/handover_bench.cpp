// One hand-over as a second launch sees it: connect to the running copy's socket, write the
// request line, read "ok". The running copy's side is the real `serve` on a thread of its own.
// This sits on the path of every launch made while a copy runs, before anything else starts.
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/handover.h"

namespace {

using namespace moriv::app;
namespace fs = std::filesystem;
namespace ls = platform::local_socket;

void BM_HandOverRoundTrip(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("mhb-" + std::to_string(::getpid()));
    fs::create_directories(dir / "run");
    fs::permissions(dir / "run", fs::perms::owner_all);
    ls::Places places;
    places.runtime_dir = dir / "run";
    places.temp_dir = dir;
    places.uid = ::getuid();
    const fs::path settings = dir / "settings.json";
    auto first = handover::hand_over(settings, handover::request::Show{}, false, places);
    auto listener = std::move(std::get<handover::GoOn>(first).listener);
    if (!listener) {
        state.SkipWithError("no listener");
        return;
    }
    std::atomic<std::uint64_t> served{0};
    std::jthread running([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            ls::Fd conn(::accept4(listener->fd(), nullptr, nullptr, SOCK_CLOEXEC));
            if (!conn.valid())
                return;
            handover::serve(conn.get(), ::getuid(), [&](handover::LaunchRequest) { ++served; });
        }
    });
    const handover::LaunchRequest req = handover::request::Path{"/home/user/games/a.sgf"};
    for (auto _ : state) {
        auto outcome = handover::hand_over(settings, req, false, places);
        if (!std::holds_alternative<handover::HandedOver>(outcome)) {
            state.SkipWithError("not handed over");
            break;
        }
    }
    running.request_stop();
    ::shutdown(listener->fd(), SHUT_RDWR);
    running.join();
    listener.reset();
    fs::remove_all(dir);
    state.counters["served"] = static_cast<double>(served.load());
}

BENCHMARK(BM_HandOverRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
