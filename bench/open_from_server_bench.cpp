// The Open from Server window over a followed player of 20,000 cached games: one headless
// frame of the window as it is drawn every frame it is open (only the rows in view laid out),
// target at most 2 ms of CPU; and the rows rebuilt from the games cache after a merge, which
// happens at each answer of a server, target at most 5 ms.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include "moriv/servers/games_cache.h"

#include "app/servers.h"
#include "support/headless_imgui.h"
#include "windows/open_from_server/window.h"

namespace {

namespace sv = moriv::servers;
namespace ofs = moriv::app::windows::open_from_server;

constexpr std::size_t GAMES = 20'000;
const sv::PlayerRef PLAYER{sv::Server::Zorv, "42", "alice"};

std::vector<sv::GameSummary> games(std::size_t n, std::size_t first) {
    std::vector<sv::GameSummary> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        sv::GameSummary g;
        g.id = std::to_string(first + n - i);
        g.ended = 1'700'000'000 - static_cast<std::int64_t>(i) * 600;
        g.black = {"alice", std::string("3d")};
        g.white = {"opponent" + std::to_string(i % 97), std::string("2d")};
        g.result = "B+R";
        g.komi = 6.5f;
        g.moves = 211;
        g.locator = g.id;
        out.push_back(std::move(g));
    }
    return out;
}

void BM_OpenFromServerFrame(benchmark::State& state) {
    moriv::app::testing::HeadlessImgui ui(ImVec2(1280, 820));
    ofs::ServerGamesView view;
    ofs::SourceEntry entry;
    entry.source.player = PLAYER;
    entry.games = GAMES;
    entry.source.complete = true;
    view.sources = {entry};
    view.rows = std::make_shared<const std::vector<sv::GameSummary>>(games(GAMES, 0));
    view.rows_source = PLAYER;
    view.seen = view.rows->at(12).id;
    ofs::OpenFromServerState st;
    st.selected = PLAYER;
    st.selected_game = view.rows->at(3).id;
    const auto frame = [&] {
        ui.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(ofs::WIDTH, ofs::HEIGHT));
            ImGui::Begin("ofs");
            benchmark::DoNotOptimize(ofs::body(st, view));
            ImGui::End();
        });
    };
    frame();
    frame();
    for (auto _ : state)
        frame();
}

BENCHMARK(BM_OpenFromServerFrame)->Unit(benchmark::kMicrosecond);

void BM_OpenFromServerRowsAfterMerge(benchmark::State& state) {
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path(ec) /
                     ("moriv-bench-servers-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir, ec);
    sv::GamesCache cache = sv::cache::load(dir);
    const sv::SourceKey key = sv::cache::key_of(PLAYER);
    (void)sv::cache::add_source(cache, PLAYER);
    (void)sv::cache::merge_newest(cache, key, games(GAMES, 0), 1'700'000'000);
    (void)sv::cache::merge_newest(cache, key, games(1, GAMES), 1'700'000'100);
    moriv::app::server_tasks::ServerWork work;
    work.selected = PLAYER;
    for (auto _ : state) {
        moriv::app::events::refresh_server_games(work.view, cache, work.selected, work);
        benchmark::DoNotOptimize(work.view.rows);
    }
    std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_OpenFromServerRowsAfterMerge)->Unit(benchmark::kMillisecond);

}  // namespace
