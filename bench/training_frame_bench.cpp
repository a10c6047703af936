// One frame of the contribution while KataGo plays: 100 move records of 19×19 games taken in
// (each with 30 candidates, ownership and policy, as the reader tasks hand them over), then the
// Training tab drawn with its log open on 5,000 lines. The target is at most 2 ms of CPU time.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "moriv/engine/selfplay.h"

#include "i18n/i18n.h"
#include "support/headless_imgui.h"
#include "training/controller.h"
#include "training/state.h"
#include "training/tab.h"

namespace {

namespace training = moriv::app::training;
using moriv::engine::SelfplayMove;
using moriv::engine::Stone;

// Satisfies the controller's host interface with no-ops and a plain settings section, so no
// process, timer, sign-in or file work started through the host adds to the measured time.
class QuietHost final : public training::TrainingHost {
public:
    moriv::app::settings::ContributeSection section;

    moriv::app::settings::ContributeSection& contribute() override { return section; }

    void start_run(std::uint64_t, std::uint32_t) override {}

    void start_retry_timer(std::uint64_t, std::chrono::milliseconds) override {}

    void start_sign_in(std::string, std::string, std::uint64_t) override {}

    void start_sign_out(std::uint64_t) override {}

    void start_game_result(std::string, std::filesystem::path) override {}

    moriv::app::platform::idle::Watcher start_idle_watcher(
        std::shared_ptr<std::atomic<std::uint32_t>>) override {
        return {};
    }
};

constexpr int GAMES = 4;
constexpr int RECORDS = 100;

// Spreads points over the board without randomness: vertex(1) takes cols[7] and row 1 + 11, giving
// "H12". The letters skip I, as Go coordinates do. Since 7 and 11 share no factor with 19, any 19
// consecutive values of i give distinct points, and the sequence repeats after that. i must not be
// negative, as it indexes cols.
std::string vertex(int i) {
    static const char* cols = "ABCDEFGHJKLMNOPQRST";
    return std::string(1, cols[(i * 7) % 19]) + std::to_string(1 + (i * 11) % 19);
}

// Record `turn` of game `g`, with the search values of a full answer.
SelfplayMove record(int g, int turn) {
    SelfplayMove r;
    r.game_id = "A1B2C3D4E5F6071" + std::to_string(g);
    r.black_player = r.white_player = "kata1-b18c384";
    // The moves before this one, Black on even turns; the record's own move follows separately, so
    // turn 0 has an empty list.
    for (int i = 0; i < turn; ++i)
        r.moves.push_back(Stone{i % 2 ? "W" : "B", vertex(i)});
    r.turn_number = static_cast<std::uint32_t>(turn);
    r.move = Stone{turn % 2 ? "W" : "B", vertex(turn)};
    r.root_info.visits = 5000;
    r.root_info.winrate = 0.54;
    for (int i = 0; i < 30; ++i) {
        moriv::engine::MoveInfo m;
        m.move = vertex(i + 40);
        // Falls from 1000 to 130 over the 30 candidates. From a 35th on the difference would be
        // negative and wrap in the unsigned cast.
        m.visits = static_cast<std::uint32_t>(1000 - i * 30);
        for (int j = 0; j < 10; ++j)
            m.pv.push_back(vertex(i + j));
        r.move_infos.push_back(std::move(m));
    }
    // One value for each of the 19×19 points; the policy has one more, for the pass.
    r.ownership = std::vector<float>(361, 0.25F);
    r.policy = std::vector<float>(362, 0.002F);
    return r;
}

void BM_TrainingFrame100Records(benchmark::State& state) {
    moriv::app::i18n::set_locales({"en"});
    moriv::app::testing::HeadlessImgui ui(ImVec2(1280, 820));
    QuietHost host;
    host.section.games = GAMES;
    std::vector<SelfplayMove> records;
    records.reserve(RECORDS);
    // Interleaves the games while keeping each one's turns in order: records 0 to 3 are turn 0 of
    // the four games, and record 99 is turn 24 of game 3.
    for (int i = 0; i < RECORDS; ++i)
        records.push_back(record(i % GAMES, i / GAMES));
    auto log = moriv::engine::EngineLog::create();
    for (int i = 0; i < 5000; ++i)
        log->push(moriv::engine::LogSource::Stderr,
                  "2026-12-19 15:43:18+0000: Game " + std::to_string(i) + " finished, uploading");

    // Every iteration starts from such a state, so records taken in earlier don't pile up; the
    // filled log is built once and reused.
    const auto fresh_state = [&] {
        auto s = training::new_state(nullptr, false);
        s.account = training::account::SignedIn{"kata"};
        s.games_at_once = GAMES;
        s.log = log;
        return s;
    };
    training::TrainingState live = fresh_state();
    const auto draw = [&] {
        ui.frame([&] {
            ImGui::SetNextWindowSize(ImVec2(700, 700));
            ImGui::Begin("Engine & Model###engine_model", nullptr,
                         ImGuiWindowFlags_NoSavedSettings);
            // Sets the log's stored open flag without a click. Both the storage and the id belong
            // to the current window, so this must come after Begin and before the tab is drawn.
            ImGui::GetStateStorage()->SetInt(ImGui::GetID("###training_log"), 1);
            training::training_tab(live, host);
            ImGui::End();
        });
    };
    // An untimed first frame keeps one-time window set-up out of the measurement.
    draw();
    for (auto _ : state) {
        // Handling an event moves its line away, so each iteration needs new copies of the
        // records; they are made with the clock stopped.
        state.PauseTiming();
        live = fresh_state();
        std::vector<moriv::engine::contribute::ContributeLine> lines;
        lines.reserve(records.size());
        for (const auto& r : records)
            lines.emplace_back(
                moriv::engine::contribute::line::MoveRecord{std::make_unique<SelfplayMove>(r)});
        state.ResumeTiming();
        for (auto& l : lines)
            training::handle_event(
                live, host,
                training::training_event::RunEvent{
                    live.run_generation, moriv::engine::contribute::event::Line{std::move(l)}});
        draw();
    }
}

BENCHMARK(BM_TrainingFrame100Records)->Unit(benchmark::kMicrosecond);

}  // namespace
