#pragma once
// The phase of an engine setup job, as the rest of the program reads it: what it is
// downloading, installing or testing, or how it ended.
//
// Thread contract: UI thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "moriv/engine/smoke_report.h"

namespace moriv::app::engine_setup {

enum class AssetKind : std::uint8_t { Engine, Model };

namespace phase {
// Nothing to show.
struct Idle {
    bool operator==(const Idle&) const = default;
};

// A download step runs; `total` counts only when `total_known`.
struct Downloading {
    bool total_known = false;
    std::uint64_t total = 0;
    std::uint64_t received = 0;
    double rate = 0;  // bytes per second
    AssetKind kind = AssetKind::Engine;
    bool operator==(const Downloading&) const = default;
};

// Every byte of the step arrived; the asset is unpacked, hashed and recorded.
struct Installing {
    AssetKind kind = AssetKind::Engine;
    bool operator==(const Installing&) const = default;
};

// The new engine and model are tried with one short analysis.
struct SmokeTesting {
    bool operator==(const SmokeTesting&) const = default;
};

// The pair passed the test.
struct Ready {
    std::filesystem::path engine;
    std::filesystem::path model;
    moriv::engine::smoke::SmokeReport report;
    bool operator==(const Ready&) const = default;
};

// A step failed: its text, which step ("download", "install" or "smoke test"), and whether it
// may be tried again or resumed.
struct Failed {
    std::string message;
    std::string stage;
    bool retry = false;
    bool resumable = false;
    bool operator==(const Failed&) const = default;
};

struct Canceled {
    bool operator==(const Canceled&) const = default;
};
}  // namespace phase

using InstallPhase = std::variant<phase::Idle,
                                  phase::Downloading,
                                  phase::Installing,
                                  phase::SmokeTesting,
                                  phase::Ready,
                                  phase::Failed,
                                  phase::Canceled>;

// Downloading, installing or testing.
inline bool job_running(const InstallPhase& p) {
    return std::holds_alternative<phase::Downloading>(p) ||
           std::holds_alternative<phase::Installing>(p) ||
           std::holds_alternative<phase::SmokeTesting>(p);
}

}  // namespace moriv::app::engine_setup
