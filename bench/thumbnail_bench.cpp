// A file manager's thumbnail of a record: the file read, its final position found, drawn and
// written as a PNG, at the 256 pixels of a "large" thumbnail (target: 20 ms or less) and the
// 1024 of an "xx-large" one; and a file over 16 MiB, which must be refused without being read.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "moriv/game/final_position.h"
#include "moriv/thumbnail/render.h"

#include "png_encode.h"
#include "thumbnailer.h"

namespace {

// A 300-move 19 x 19 game whose moves wander over the board in a fixed pseudo-random order.
std::string record_of_300_moves() {
    std::string g = "(;GM[1]FF[4]SZ[19]KM[6.5]PB[Black player]PW[White player]RE[B+R]";
    for (std::uint32_t i = 0; i < 300; ++i) {
        const std::uint32_t h = (i * 2654435761U) >> 7;
        g += i % 2 == 0 ? ";B[" : ";W[";
        g += static_cast<char>('a' + h % 19);
        g += static_cast<char>('a' + (h / 19) % 19);
        g += ']';
    }
    return g + ")";
}

std::string temp_path(const char* name) {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir != nullptr ? dir : "/tmp") + "/moriv-thumbnail-bench-" +
           std::to_string(::getpid()) + "-" + name;
}

const std::string& record_file() {
    static const std::string path = [] {
        const std::string p = temp_path("game.sgf");
        std::ofstream(p, std::ios::binary) << record_of_300_moves();
        return p;
    }();
    return path;
}

void thumbnail_of_record(benchmark::State& state) {
    const auto size = static_cast<std::uint32_t>(state.range(0));
    const std::string output = temp_path("out.png");
    for (auto _ : state) {
        auto picture = moriv::thumbnailer::thumbnail_of_file(record_file(), size);
        if (!picture) {
            state.SkipWithError(picture.error().c_str());
            break;
        }
        auto written = moriv::thumbnailer::write_png(picture.value(), output);
        if (!written) {
            state.SkipWithError(written.error().c_str());
            break;
        }
    }
    state.SetLabel(size == 256 ? "target <= 20 ms" : "no target; for comparison");
    ::unlink(output.c_str());
}

BENCHMARK(thumbnail_of_record)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// The same without the file written: what is left once the disk's flush is taken out.
void thumbnail_without_writing(benchmark::State& state) {
    const auto size = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        auto picture = moriv::thumbnailer::thumbnail_of_file(record_file(), size);
        if (!picture) {
            state.SkipWithError(picture.error().c_str());
            break;
        }
        auto png = moriv::thumbnailer::encode_png(picture.value());
        benchmark::DoNotOptimize(png);
    }
}

BENCHMARK(thumbnail_without_writing)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// The parts of it, to see where the time goes: the final position alone, then the drawing.
void final_position_of_record(benchmark::State& state) {
    const std::string bytes = record_of_300_moves();
    for (auto _ : state) {
        auto preview = moriv::game::final_position::of_bytes(std::nullopt, bytes);
        benchmark::DoNotOptimize(preview);
    }
}

BENCHMARK(final_position_of_record)->Unit(benchmark::kMillisecond);

void render_record(benchmark::State& state) {
    const std::string bytes = record_of_300_moves();
    for (auto _ : state) {
        auto picture = moriv::thumbnail_shell::provider::render(
            bytes, static_cast<std::uint32_t>(state.range(0)));
        benchmark::DoNotOptimize(picture);
    }
}

BENCHMARK(render_record)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// A file one byte over 16 MiB: refused from its size alone, before a byte is read.
void huge_file_refused(benchmark::State& state) {
    const std::string path = temp_path("huge.sgf");
    std::ofstream(path, std::ios::binary) << record_of_300_moves();
    if (::truncate(path.c_str(), 16L * 1024 * 1024 + 1) != 0) {
        state.SkipWithError("cannot make the file");
        return;
    }
    for (auto _ : state) {
        auto picture = moriv::thumbnailer::thumbnail_of_file(path, 256);
        if (picture) {
            state.SkipWithError("a file over 16 MiB was drawn");
            break;
        }
    }
    state.SetLabel("refused without reading");
    ::unlink(path.c_str());
}

BENCHMARK(huge_file_refused)->Unit(benchmark::kMicrosecond);

// The same record handed over as bytes (the provider's buffer): refused without being parsed.
void huge_bytes_refused(benchmark::State& state) {
    std::string bytes = record_of_300_moves();
    bytes.resize(moriv::thumbnail_shell::provider::RECORD_LIMIT + 1, ' ');
    for (auto _ : state) {
        auto picture = moriv::thumbnail_shell::provider::render(bytes, 256);
        benchmark::DoNotOptimize(picture);
    }
}

BENCHMARK(huge_bytes_refused)->Unit(benchmark::kMicrosecond);

}  // namespace
