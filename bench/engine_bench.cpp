// The engine protocol's hot paths: reading a full 19x19 final answer, classifying a
// contributing engine's move record of the same size, and encoding the query of a long game.
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "moriv/engine/contribute_line.h"
#include "moriv/engine/json.h"
#include "moriv/engine/protocol.h"
#include "moriv/engine/response.h"
#include "moriv/json/parse.h"

namespace {

// A final answer with ownership, policy and 30 candidates, each with a pv of 10 moves.
std::string final_answer_19() {
    std::string s =
        R"({"id":"q42","isDuringSearch":false,"turnNumber":120,"rootInfo":{"currentPlayer":"B",)"
        R"("visits":5000,"winrate":0.5412,"scoreLead":1.73,"scoreSelfplay":1.9,"scoreStdev":14.2,)"
        R"("utility":0.07,"thisHash":"8F2C1E0A9B7D6C5F","symHash":"1A2B3C4D5E6F7081",)"
        R"("rawWinrate":0.53,"rawLead":1.5},"moveInfos":[)";
    // Board columns skip the letter I, so index 8 is J.
    const char* cols = "ABCDEFGHJKLMNOPQRST";
    for (int i = 0; i < 30; ++i) {
        // JSON allows no trailing comma, so the separator goes before each entry but the first.
        if (i)
            s += ',';
        // Column and row advance together: i = 0 gives A1 and i = 8 gives J9.
        std::string mv = std::string(1, cols[i % 19]) + std::to_string(1 + i % 19);
        // Visits fall by 30 a candidate, from 1000 to 130 at the last; beyond 34 candidates they
        // would turn negative.
        s +=
            R"({"move":")" + mv + R"(","visits":)" + std::to_string(1000 - i * 30) +
            R"(,"edgeVisits":)" + std::to_string(1000 - i * 30) +
            R"(,"winrate":0.5312,"scoreLead":1.21,"scoreMean":1.21,"scoreSelfplay":1.4,"scoreStdev":13.9,)"
            R"("prior":0.0345,"order":)" +
            std::to_string(i) +
            R"(,"lcb":0.52,"utility":0.05,"utilityLcb":0.04,"weight":980.5,"pv":[)";
        // The pv runs along the columns from the candidate's own, with the row stepping by i: for
        // i = 1, j = 2 the move is D3.
        for (int j = 0; j < 10; ++j)
            s += (j ? ",\"" : "\"") + std::string(1, cols[(i + j) % 19]) +
                 std::to_string(1 + (i * j) % 19) + "\"";
        s += "]}";
    }
    s += R"(],"ownership":[)";
    // Rises evenly from -0.987654 to 0.956346, within the range of ownership. std::to_string
    // writes six decimals and no exponent, so the numbers have a steady length.
    for (int i = 0; i < 361; ++i)
        s += (i ? "," : "") + std::to_string(-0.987654 + 0.0054 * i);
    s += R"(],"policy":[)";
    // 361 points and the pass. Every seventh entry is -1, KataGo's mark for an illegal move, so
    // the reader meets negative entries as well as ordinary ones; i = 1 gives 0.001230.
    for (int i = 0; i < 362; ++i)
        s += (i ? "," : "") + std::to_string(i % 7 == 0 ? -1.0 : 0.00123 * (i % 13));
    s += "]}";
    return s;
}

void BM_ReadFinalAnswer19(benchmark::State& state) {
    // Built before the loop, so that only reading is timed.
    auto line = final_answer_19();
    for (auto _ : state) {
        auto r = moriv::engine::protocol::read_response(line);
        benchmark::DoNotOptimize(r);
    }
    // Total bytes read over the run, from which the library reports throughput; this makes lines
    // of different lengths comparable.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

BENCHMARK(BM_ReadFinalAnswer19);

// A training game's move record at move 120: the game so far, then the same search values as
// the final answer (30 candidates, ownership and policy).
std::string move_record_19() {
    std::string s =
        R"({"gameId":"A1B2C3D4E5F60718","blackPlayer":"kata1-b18c384","whitePlayer":"kata1-b18c384",)"
        R"("boardXSize":19,"boardYSize":19,"rules":{"komi":7.5,"ko":"POSITIONAL","scoring":"AREA",)"
        R"("tax":"NONE","suicide":true,"hasButton":false,"whiteHandicapBonus":"N",)"
        R"("friendlyPassOk":true},"initialStones":[],"initialPlayer":"B","initialTurnNumber":0,)"
        R"("moves":[)";
    const char* cols = "ABCDEFGHJKLMNOPQRST";
    // Colours alternate from Black, while steps of 7 columns and 11 rows scatter the points: i = 1
    // is White at H12.
    for (int i = 0; i < 120; ++i) {
        s += i ? "," : "";
        s += std::string(R"([")") + (i % 2 ? "W" : "B") + R"(",")" + cols[(i * 7) % 19] +
             std::to_string(1 + (i * 11) % 19) + R"("])";
    }
    // Ends in a comma because the text joined on next begins with a key.
    s += R"(],"turnNumber":119,"move":["W","Q16"],)";
    const std::string answer = final_answer_19();
    // Cutting at rootInfo drops the answer's id, isDuringSearch and turnNumber, so the record
    // keeps its own single turnNumber, and the answer's last brace closes the record. The key must
    // stay in the answer's text: without it find returns npos and substr throws.
    return s + answer.substr(answer.find(R"("rootInfo")"));
}

void BM_ClassifyMoveRecord19(benchmark::State& state) {
    const auto line = move_record_19();
    for (auto _ : state) {
        auto r = moriv::engine::contribute::line::parse(line);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

BENCHMARK(BM_ClassifyMoveRecord19);

// The two JSON readers on the same line, document only: the engine's own (which keeps
// repeated keys for the protocol readers) and the bounded nlohmann reader the file readers use.
void BM_ParseFinalAnswer19EngineJson(benchmark::State& state) {
    auto line = final_answer_19();
    for (auto _ : state) {
        auto r = moriv::engine::json::parse(line);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

BENCHMARK(BM_ParseFinalAnswer19EngineJson);

void BM_ParseFinalAnswer19Bounded(benchmark::State& state) {
    auto line = final_answer_19();
    for (auto _ : state) {
        // Takes the engine reader's depth constant as its limit, so the nesting allowed here
        // follows that constant if it changes.
        auto r = moriv::json::parse_bounded(line, moriv::engine::json::MAX_DEPTH);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

BENCHMARK(BM_ParseFinalAnswer19Bounded);

// Times encoding only: the query is filled and wrapped in a command once, before the loop. No byte
// count is set, so the result is time per command and not throughput.
void BM_EncodeQuery300Moves(benchmark::State& state) {
    moriv::engine::Query q;
    q.id = "q1234";
    const char* cols = "ABCDEFGHJKLMNOPQRST";
    for (int i = 0; i < 300; ++i) {
        // The same scatter as the move record's, so i = 2 is Black at P4.
        q.moves.push_back({i % 2 ? "W" : "B",
                           std::string(1, cols[(i * 7) % 19]) + std::to_string(1 + (i * 11) % 19)});
    }
    // Asks only for the position after the last move; keep it in step with the move count above.
    q.analyze_turns = {300};
    q.komi = 6.5;
    q.max_visits = 500;
    q.priority = 100;
    q.include_ownership = true;
    q.include_policy = true;
    // The settings must exist before the fields below are set through the arrow.
    q.override_settings = moriv::engine::OverrideSettings{};
    q.override_settings->max_time = 8.0;
    q.override_settings->wide_root_noise = 0.04;
    q.override_settings->report_analysis_winrates_as = "BLACK";
    moriv::engine::EngineCommand cmd(q);
    for (auto _ : state) {
        auto line = moriv::engine::protocol::encode_command(cmd);
        benchmark::DoNotOptimize(line);
    }
}

BENCHMARK(BM_EncodeQuery300Moves);

}  // namespace
