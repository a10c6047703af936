// The games cache on the UI thread: reading and rewriting a 20,000-game games.json, which
// happens at every change of a followed player's list (target: at most 8 ms each in the
// optimised build); and scraping an 8 MiB KGS archive page, reported.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "moriv/servers/cache_json.h"
#include "moriv/servers/kgs.h"

namespace {

std::vector<moriv::servers::GameSummary> games(std::size_t n) {
    std::vector<moriv::servers::GameSummary> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        moriv::servers::GameSummary g;
        // Ids stay distinct and seven digits long for the 20,000 games used here.
        g.id = std::to_string(1'000'000 + i);
        g.ended = 1'700'000'000 + static_cast<std::int64_t>(i) * 60;
        // Names repeat after 97 games: game 97 is "player0" again, like game 0.
        g.black = {"player" + std::to_string(i % 97), std::string("3d")};
        // Multi-byte UTF-8 and an empty optional, so the JSON code also meets non-ASCII text and a
        // missing value in every game.
        g.white = {"\xe6\x9d\x8e\xe6\x98\x8c\xe9\x8e\xac", std::nullopt};
        g.result = "W+6.5";
        g.komi = 6.5f;
        g.moves = 211;
        g.locator = g.id;
        // `g` is moved from here, so the locator has to be copied from its id before this.
        out.push_back(std::move(g));
    }
    return out;
}

void BM_GamesJsonRead(benchmark::State& state) {
    // The input is the writer's own output, made outside the timing, so a change to the written
    // format changes what this benchmark reads.
    const std::string text = moriv::servers::json::write_games(games(20'000));
    for (auto _ : state) {
        auto read = moriv::servers::json::read_games(text);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_GamesJsonRead)->Unit(benchmark::kMillisecond);

void BM_GamesJsonWrite(benchmark::State& state) {
    const auto list = games(20'000);
    for (auto _ : state) {
        // The string is also destroyed inside the loop, so its release is part of the measured
        // time.
        auto text = moriv::servers::json::write_games(list);
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(BM_GamesJsonWrite)->Unit(benchmark::kMillisecond);

void BM_KgsArchiveScrape(benchmark::State& state) {
    // The literal is split after \x97 because a hex escape takes every hex digit that follows;
    // joined up, it would swallow the "19".
    const std::string row =
        "<tr><td><a href=\"https://files.example/games/2024/3/15/alice-bob.sgf\">Yes</a></td>"
        "<td><a href=\"gameArchives.jsp?user=alice\">alice [3k]</a></td>"
        "<td><a href=\"gameArchives.jsp?user=bob\">bob [2k]</a></td><td>19\xc3\x97"
        "19</td><td>3/15/24 10:30 AM</td><td>Free</td><td>W+Res.</td></tr>\n";
    std::string page = "<title>KGS Game Archives</title><h2>Mar 2024 UTC 2024</h2><table>";
    // Stops before a row would pass 8 MiB, so the page ends less than one row short of it and no
    // row is cut.
    while (page.size() + row.size() < 8'388'608)
        page += row;
    for (auto _ : state) {
        auto read = moriv::servers::kgs::parse_archive(page, "alice", std::nullopt);
        benchmark::DoNotOptimize(read);
    }
    // Bytes per pass times passes, which makes the library report throughput beside the time.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}

BENCHMARK(BM_KgsArchiveScrape)->Unit(benchmark::kMillisecond);

}  // namespace
