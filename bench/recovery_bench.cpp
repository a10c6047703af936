// The recovery copy's per-frame check when nothing changed since the last copy (every frame of
// an idle window with an unsaved game: it must cost a handful of comparisons), the write
// of one copy of a 300-move record on the blocking pool, and the UI thread's share of opening
// a 300-move analysed record (or restoring its copy: the same step), which takes the analysis
// decoded with the record on the blocking pool instead of decoding it again.
#include <chrono>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "moriv/game/point.h"
#include "moriv/game/record.h"
#include "moriv/review/sgf/record.h"
#include "moriv/sgf/writer.h"

#include "analysed_game.h"
#include "app/app.h"
#include "app/files.h"
#include "app/recovery.h"
#include "app/startup.h"
#include "document.h"

namespace {

using namespace moriv;
namespace fs = std::filesystem;

fs::path bench_folder() {
    return fs::temp_directory_path() / ("moriv-recovery-bench-" + std::to_string(::getpid()));
}

std::unique_ptr<app::App> unsaved_app() {
    app::startup::StartupOptions opts;
    opts.data_dir = bench_folder();
    opts.settings.ui.experience = app::settings::Experience::Advanced;
    auto built = app::startup::build_app(std::move(opts), []() {});
    if (!built)
        return nullptr;
    std::unique_ptr<app::App> a = std::move(*built);
    a->doc.document.unsaved_edits = true;
    return a;
}

void BM_RecoveryTickUnchanged(benchmark::State& state) {
    auto a = unsaved_app();
    if (!a) {
        state.SkipWithError("no App");
        return;
    }
    app::recovery::spawn_record_snapshot(*a);
    const auto now = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(app::recovery::tick(*a, now));
    app::startup::on_exit(*a);
    fs::remove_all(bench_folder());
}

BENCHMARK(BM_RecoveryTickUnchanged);

void BM_RecoveryWrite300Moves(benchmark::State& state) {
    game::Game g = game::new_game(19, 19, game::Rules{}, 6.5);
    game::NodeKey at = g.root();
    for (int i = 0; i < 300; ++i) {
        const auto x = static_cast<std::uint8_t>((i * 7) % 19);
        const auto y = static_cast<std::uint8_t>((i * 11 + i / 19) % 19);
        const std::string p = game::point::sgf_text(game::Point{x, y});
        at = g.insert_child(
            at, 0, sgf::PropertyList{sgf::Property{i % 2 == 0 ? "B" : "W", sgf::ValueList{p}}});
    }
    const sgf::SgfNode tree = game::to_sgf(g);
    const auto lock = std::make_shared<app::recovery::LockSlot>();
    const review::Analyses analyses;
    const review::LineStore lines;
    const app::document::ReviewSnapshot snapshot =
        app::document::review_snapshot(g, analyses, lines, {});
    for (auto _ : state) {
        app::recovery::RecoveryJob job{bench_folder() / "recovery",
                                       "bench-1",
                                       lock,
                                       app::document::RecordCopy{tree, {}, false},
                                       {app::recovery::source::Untitled{}, 1}};
        benchmark::DoNotOptimize(app::recovery::write(std::move(job)));
    }
    fs::remove_all(bench_folder());
}

BENCHMARK(BM_RecoveryWrite300Moves)->Unit(benchmark::kMillisecond);

// decodes_on_ui_thread counts the stored analyses decoded in the timed step, per open: 0.
void BM_OpenAnalysed300Moves(benchmark::State& state) {
    auto a = unsaved_app();
    if (!a) {
        state.SkipWithError("no App");
        return;
    }
    a->doc.document.unsaved_edits = false;
    const bench::AnalysedGame analysed(301);
    const std::string text = sgf::collection_to_text(review::sgf::mva::write_tree(
        analysed.game, analysed.analyses, review::LineStore{}, {"model"}, true));
    const fs::path path = bench_folder() / "analysed.sgf";
    std::uint64_t decoded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto record = app::document::load(text, "analysed.sgf");
        if (!record || record->stored.analyses.size() != analysed.analyses.size()) {
            state.SkipWithError("the record did not load with its analysis");
            break;
        }
        const std::uint64_t before = review::sgf::load_analyses_runs();
        state.ResumeTiming();
        app::files::open_loaded(*a, std::move(*record), path);
        decoded += review::sgf::load_analyses_runs() - before;
    }
    state.counters["decodes_on_ui_thread"] =
        benchmark::Counter(static_cast<double>(decoded), benchmark::Counter::kAvgIterations);
    app::startup::on_exit(*a);
    fs::remove_all(bench_folder());
}

BENCHMARK(BM_OpenAnalysed300Moves)->Unit(benchmark::kMillisecond);

}  // namespace
