// The engine setup's hot paths: ranking 50 catalogue builds for this machine and finding the
// recommended one of 1,000 models; and a 256 MiB download from a "file:" address with its
// SHA-256, beside the system's sha256sum over the same file for comparison.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "moriv/engine/download.h"
#include "moriv/engine/machine.h"

namespace {

namespace fs = std::filesystem;
using namespace moriv::engine;

// Steps the backend, system and priority at cycles of 5, 3 and 7, so no two of the 50 builds share
// all three values, while priorities alone repeat often. Build 20, for instance, is a Cuda build
// for linux with priority 6.
std::vector<manifest::EngineAsset> fifty_builds() {
    std::vector<manifest::EngineAsset> out;
    const manifest::BuildBackend backends[] = {
        manifest::BuildBackend::Cuda, manifest::BuildBackend::Tensorrt,
        manifest::BuildBackend::Opencl, manifest::BuildBackend::Eigen,
        manifest::BuildBackend::Eigenavx2};
    for (int i = 0; i < 50; ++i) {
        manifest::EngineAsset a;
        a.id = "build-" + std::to_string(i);
        a.backend = backends[i % 5];
        a.os = i % 3 == 0 ? "windows" : "linux";
        a.arch = "x64";
        a.priority = i % 7;
        if (a.backend == manifest::BuildBackend::Cuda)
            a.requires_.push_back(manifest::requirement::Nvidia{"7.5", "520.0"});
        if (a.backend == manifest::BuildBackend::Eigenavx2)
            a.requires_.push_back(manifest::requirement::Avx2{});
        out.push_back(std::move(a));
    }
    return out;
}

// Two devices that differ only in name and in the second being marked integrated.
install::Machine two_gpu_machine() {
    install::Machine m;
    m.nvidia_driver = "550.1";
    m.compute_capabilities = {{8, 6}};
    m.avx2 = true;
    for (int i = 0; i < 2; ++i) {
        gpu::Device d;
        d.name = "GPU " + std::to_string(i);
        d.integrated = i == 1;
        // The shift needs the 64-bit type: 8 GiB is 8,589,934,592, more than 32 bits hold.
        d.memory = std::uint64_t{8} << 30;
        d.nvidia = std::pair{8, 6};
        m.devices.push_back(d);
    }
    return m;
}

// The catalogue, machine and models are made before the loop, so the time covers just the three
// choices.
void BM_BuildAndModelChoice(benchmark::State& state) {
    const auto builds = fifty_builds();
    const auto machine = two_gpu_machine();
    manifest::ModelManifest models;
    for (int i = 0; i < 1000; ++i) {
        manifest::ModelAsset m;
        m.id = "kata1-b18-" + std::to_string(i);
        // The last of the thousand carries the mark, so a search from the front passes 999 others
        // first.
        m.recommended = i == 999;
        models.models.push_back(std::move(m));
    }
    for (auto _ : state) {
        auto best = resolve::preferred_build(builds, machine);
        auto runnable = resolve::runnable_builds(builds, machine);
        auto model = manifest::recommended_model(models);
        benchmark::DoNotOptimize(best);
        benchmark::DoNotOptimize(runnable);
        benchmark::DoNotOptimize(model);
    }
}

BENCHMARK(BM_BuildAndModelChoice)->Unit(benchmark::kMicrosecond);

constexpr std::size_t FILE_BYTES = 256u << 20;

// The 256 MiB source, made once per run.
const fs::path& source_file() {
    // Made by the first call, which both benchmarks make ahead of their timed loops, so writing
    // the file is not measured and both read the same bytes.
    static const fs::path path = [] {
        const fs::path p =
            fs::temp_directory_path() / ("moriv-bench-download-" + std::to_string(::getpid()));
        std::ofstream out(p, std::ios::binary);
        std::string block(1 << 20, '\0');
        // The bytes run through a cycle of 251 values (0, 131, 11, ...), which starts again with
        // each 1 MiB block; 256 blocks fill the file.
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(i * 131 % 251);
        for (std::size_t i = 0; i < FILE_BYTES / block.size(); ++i)
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        // `atexit` takes a plain function, so the lambda captures nothing and builds the path
        // again: both expressions must stay alike. It can't use `path`, which is destroyed before
        // this handler runs.
        std::atexit([] {
            // With an error code `remove` reports failure without throwing; an exception leaving
            // an exit handler would end the program through `std::terminate`.
            std::error_code ec;
            fs::remove(
                fs::temp_directory_path() / ("moriv-bench-download-" + std::to_string(::getpid())),
                ec);
        });
        // Returning closes `out`, which flushes the last bytes before a caller opens the file.
        return p;
    }();
    return path;
}

void BM_DownloadFileWithSha256(benchmark::State& state) {
    const fs::path& source = source_file();
    const fs::path target = source.string() + ".copy";
    auto client = http::make_client();
    const std::string address = http::path_to_file_url(source);
    for (auto _ : state) {
        // Each pass writes to the same target, so later passes meet the copy left by the one
        // before.
        auto r = download::download_to_file(*client, address, target, std::nullopt, std::nullopt,
                                            std::nullopt, nullptr);
        if (!r)
            state.SkipWithError(display(r.error()).c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FILE_BYTES));
    std::error_code ec;
    fs::remove(target, ec);
}

BENCHMARK(BM_DownloadFileWithSha256)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: the system's own SHA-256 over the same file.
void BM_Sha256sumOfTheSameFile(benchmark::State& state) {
    const std::string command = "sha256sum '" + source_file().string() + "' > /dev/null";
    for (auto _ : state) {
        // The time includes starting the shell and the process, a small share beside hashing 256
        // MiB.
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("sha256sum failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FILE_BYTES));
}

// Wall time is needed here: the hashing runs in a child process, whose CPU time isn't counted as
// this one's.
BENCHMARK(BM_Sha256sumOfTheSameFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
