// Readers of outside bytes on the shapes that used to take quadratic time; each runs at two
// input sizes (and reports its fitted complexity), so linear growth shows as about twice the
// time for twice the input.
//
//   deep_parens   N bytes of "(((…": the parser's warnings turned into line numbers, as
//                 opening such a record does (decode, parse, a line for every warning, game);
//   ugf_comments  a UGF record with one review comment per move, N moves;
//   json_bad_utf8 an engine line of N bytes whose last byte is not UTF-8.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "moriv/engine/json.h"
#include "moriv/game/record.h"
#include "moriv/sgf/encoding.h"
#include "moriv/sgf/lines.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/ugf.h"

namespace {

void BM_OpenDeepParens(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string bytes = "(;GM[1]" + std::string(size, '(');
    for (auto _ : state) {
        const std::string text = moriv::sgf::encoding::decode(bytes);
        auto parsed = moriv::sgf::parser::parse(text);
        if (!parsed) {
            state.SkipWithError("the record did not parse");
            return;
        }
        const moriv::sgf::LineIndex lines(text);
        std::uint64_t sum = 0;
        for (const auto& w : parsed->warnings)
            sum += lines.line_of(w.offset);
        benchmark::DoNotOptimize(sum);
        if (!parsed->collection.empty()) {
            auto game = moriv::game::from_sgf_first(parsed->collection.front());
            benchmark::DoNotOptimize(game);
        }
        state.counters["warnings"] = static_cast<double>(parsed->warnings.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.SetComplexityN(static_cast<std::int64_t>(size));
}

BENCHMARK(BM_OpenDeepParens)
    ->Arg(1 << 20)
    ->Arg(2 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

std::string ugf_with_comments(int moves) {
    std::string text = "[Header]\nPlayerB=Black,3d\nPlayerW=White,2d\nSize=19\n[Data]\n";
    for (int i = 0; i < moves; ++i) {
        text += static_cast<char>('A' + i % 19);
        text += static_cast<char>('A' + (i / 19) % 19);
        text += i % 2 == 0 ? ",B1," : ",W2,";
        text += std::to_string(i + 1) + ",0\n";
    }
    text += "[ReviewComment]\n";
    for (int i = 0; i < moves; ++i)
        text += ".Comment," + std::to_string(i + 1) + "\na short remark on this move\n";
    return text;
}

void BM_UgfComments(benchmark::State& state) {
    const std::string text = ugf_with_comments(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto r = moriv::sgf::import::ugf::import(text);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(text.size());
}

BENCHMARK(BM_UgfComments)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_JsonBadUtf8(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::string line = "{\"id\":\"";
    while (line.size() < size)
        line += "\xC3\xA9 ascii and accents ";
    line += "\xFF\"}";
    for (auto _ : state) {
        auto r = moriv::engine::json::parse(line);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
    state.SetComplexityN(static_cast<std::int64_t>(size));
}

BENCHMARK(BM_JsonBadUtf8)->Arg(1 << 19)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
