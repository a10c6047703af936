// The file browser on a big folder: sorting 2,000 listed records by Black's name (what happens
// whenever a probe result arrives while the list is sorted by a player), sorting 10,000 records
// by each key, one headless frame of
// the thumbnail grid showing 120 tiles with their pictures ready, the frame a listing of 2,000
// unprobed records arrives in (each view), and a frame taking a few probe results while the
// list is sorted by Black.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "moriv/game/final_position.h"

#include "file_browser/browser.h"
#include "file_browser/details.h"
#include "file_browser/entries.h"
#include "file_browser/places.h"
#include "file_browser/thumbnails.h"
#include "support/headless_imgui.h"
#include "windows/file_browser/window.h"

namespace {

namespace fb = moriv::app::file_browser;
using moriv::app::settings::SortKey;

// The entries of a folder of `count` records, and probe results for them: Black's names in
// a scrambled order, some repeated, and with `gaps` some missing.
struct Listing {
    std::vector<fb::BrowserEntry> entries;
    std::vector<fb::Probed> results;

    explicit Listing(std::size_t count, bool gaps = false) {
        auto preview = moriv::game::final_position::of_bytes(
            "sgf", "(;GM[1]SZ[19];B[pd];W[dp];B[pp];W[dd];B[fc];W[cf];B[jj])");
        for (std::size_t i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "game-%04zu.sgf", i);
            fb::BrowserEntry e{std::string("/games/") + name, name, 1000 + i,
                               1700000000 + static_cast<std::int64_t>(i), false};
            fb::RecordDetails d{preview->summary, preview->position};
            if (!gaps)
                d.summary.black = "Player " + std::to_string((i * 7919) % count);
            else if (i % 17 != 0)
                d.summary.black = "Player " + std::to_string((i * 7919) % 613);
            results.push_back({e.size, e.modified, d});
            entries.push_back(std::move(e));
        }
    }
};

// Such a folder with every result in the cache.
struct Folder {
    std::vector<fb::BrowserEntry> entries;
    fb::DetailsCache cache;

    explicit Folder(std::size_t count) {
        Listing listing(count, true);
        entries = std::move(listing.entries);
        for (std::size_t i = 0; i < entries.size(); ++i)
            cache.put(entries[i].path, std::move(listing.results[i]));
    }
};

void BM_SortTwoThousandByBlack(benchmark::State& state) {
    const Folder folder(2000);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            fb::sorted_entries(folder.entries, SortKey::Black, true, &folder.cache));
}

BENCHMARK(BM_SortTwoThousandByBlack)->Unit(benchmark::kMillisecond);

// A folder of 10,000 records and 200 sub-folders with every summary field a sort reads (some
// missing, some dates that do not parse), sorted by each key in turn.
struct BigFolder {
    std::vector<fb::BrowserEntry> entries;
    fb::DetailsCache cache;

    BigFolder() {
        auto preview = moriv::game::final_position::of_bytes("sgf", "(;GM[1]SZ[19];B[pd])");
        for (std::size_t i = 0; i < 200; ++i) {
            const std::string name = "Folder " + std::to_string((i * 37) % 200);
            entries.push_back({"/games/" + name, name, 0, 1700000000, true});
        }
        for (std::size_t i = 0; i < 10000; ++i) {
            const std::size_t k = (i * 7919) % 10000;
            const std::string name = (i % 3 == 0 ? "Game-" : "game-") + std::to_string(k) + ".sgf";
            fb::BrowserEntry e{"/games/" + name, name, 500 + (k * 13) % 9000,
                               1700000000 + static_cast<std::int64_t>(k), false};
            fb::RecordDetails d{preview->summary, preview->position};
            if (i % 11 != 0) {
                d.summary.black = "Player " + std::to_string(k % 997);
                d.summary.white = "Player " + std::to_string((k * 3) % 991);
                d.summary.result = k % 2 == 0 ? "B+R" : "W+" + std::to_string(k % 50) + ".5";
                d.summary.date = k % 17 == 0 ? "spring " + std::to_string(1900 + k % 120)
                                             : std::to_string(1900 + k % 120) + "-0" +
                                                   std::to_string(1 + k % 9) + "-1" +
                                                   std::to_string(k % 10);
            }
            cache.put(e.path, {e.size, e.modified, d});
            entries.push_back(std::move(e));
        }
    }
};

void BM_SortTenThousand(benchmark::State& state) {
    static const BigFolder folder;
    const auto key = static_cast<SortKey>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(fb::sorted_entries(folder.entries, key, true, &folder.cache));
}

BENCHMARK(BM_SortTenThousand)
    ->ArgName("key")
    ->DenseRange(static_cast<int>(SortKey::Name), static_cast<int>(SortKey::Modified))
    ->Unit(benchmark::kMillisecond);

void BM_GridFrameOf120Tiles(benchmark::State& state) {
    Folder folder(120);
    moriv::app::testing::HeadlessImgui ui(ImVec2(1600, 1400));
    moriv::app::settings::BrowserPrefs prefs;
    prefs.view = moriv::app::settings::ViewMode::Thumbnails;
    prefs.thumb_size = 64;
    fb::FileBrowser browser(fb::BrowserKind::Record, "/games", 1, prefs);
    (void)browser.apply_listing(1, folder.entries, folder.cache);
    const fb::Places places;
    auto frame = [&] {
        return ui.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(1600, 1400));
            benchmark::DoNotOptimize(
                moriv::app::windows::file_browser::window(browser, folder.cache, places));
        });
    };
    frame();
    frame();
    if (browser.thumbnails)
        browser.thumbnails->wait_idle();
    frame();
    for (auto _ : state)
        benchmark::DoNotOptimize(frame());
}

BENCHMARK(BM_GridFrameOf120Tiles)->Unit(benchmark::kMicrosecond);

moriv::app::settings::BrowserPrefs prefs_of(moriv::app::settings::ViewMode view, SortKey key) {
    moriv::app::settings::BrowserPrefs prefs;
    prefs.view = view;
    prefs.sorts.record = {key, true};
    return prefs;
}

// A browser window frame at the size the program opens it.
int browser_frame(moriv::app::testing::HeadlessImgui& ui,
                  fb::FileBrowser& browser,
                  const fb::DetailsCache& cache,
                  const fb::Places& places) {
    return ui.frame([&] {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(820, 560));
        benchmark::DoNotOptimize(moriv::app::windows::file_browser::window(browser, cache, places));
    });
}

// The frame a listing of 2,000 records arrives in, none probed yet: the listing applied and
// the window drawn once.
void listing_frame(benchmark::State& state, moriv::app::settings::ViewMode view, SortKey key) {
    const Listing listing(2000);
    moriv::app::testing::HeadlessImgui ui(ImVec2(1500, 1000));
    const fb::Places places;
    const fb::DetailsCache cache;
    std::optional<fb::FileBrowser> browser;
    for (auto _ : state) {
        state.PauseTiming();
        browser.reset();  // its painter thread stops here, untimed
        browser.emplace(fb::BrowserKind::Record, "/games", 1, prefs_of(view, key));
        browser_frame(ui, *browser, cache, places);
        std::vector<fb::BrowserEntry> entries = listing.entries;
        state.ResumeTiming();
        benchmark::DoNotOptimize(browser->apply_listing(1, std::move(entries), cache));
        benchmark::DoNotOptimize(browser_frame(ui, *browser, cache, places));
    }
}

void BM_ListingFrameOf2000_Thumbnails(benchmark::State& state) {
    listing_frame(state, moriv::app::settings::ViewMode::Thumbnails, SortKey::Name);
}

BENCHMARK(BM_ListingFrameOf2000_Thumbnails)->Unit(benchmark::kMicrosecond);

void BM_ListingFrameOf2000_ListByBlack(benchmark::State& state) {
    listing_frame(state, moriv::app::settings::ViewMode::List, SortKey::Black);
}

BENCHMARK(BM_ListingFrameOf2000_ListByBlack)->Unit(benchmark::kMicrosecond);

// A frame of the list sorted by Black that takes ten more probe results, half the folder
// probed.
void BM_ProbeResultsFrame_ListByBlack(benchmark::State& state) {
    const Listing listing(2000);
    moriv::app::testing::HeadlessImgui ui(ImVec2(1500, 1000));
    const fb::Places places;
    fb::DetailsCache cache;
    fb::FileBrowser browser(fb::BrowserKind::Record, "/games", 1,
                            prefs_of(moriv::app::settings::ViewMode::List, SortKey::Black));
    (void)browser.apply_listing(1, listing.entries, cache);
    std::size_t next = 0;
    for (; next < 1000; ++next)
        cache.put(listing.entries[next].path, listing.results[next]);
    browser_frame(ui, browser, cache, places);
    browser_frame(ui, browser, cache, places);
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i, next = (next + 1) % listing.entries.size())
            cache.put(listing.entries[next].path, listing.results[next]);
        benchmark::DoNotOptimize(browser_frame(ui, browser, cache, places));
    }
}

BENCHMARK(BM_ProbeResultsFrame_ListByBlack)->Unit(benchmark::kMicrosecond);

}  // namespace
