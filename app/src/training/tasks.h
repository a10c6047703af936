#pragma once
// The contribution's background work: a run (prepared on the blocking pool, then its child's
// events forwarded as they come), signing in and out, reading the stored account at start-up,
// the retry timer and reading a finished game's result. Each reports through `post`, tagged
// with the generation it was started under.
//
// Thread contract: start from the UI thread; the work runs on the runtime and calls `post`
// from its threads, so `post` must be safe from any thread (the App's event sender is).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "moriv/engine/contribute_process.h"
#include "moriv/engine/engine_log.h"
#include "moriv/engine/resolve.h"
#include "moriv/runtime/runtime.h"

#include "events/training_event.h"

namespace moriv::servers {
class SecretStore;
}

namespace moriv::app::training {

using Post = std::function<void(TrainingEvent)>;

// What one run task needs, copied into it.
struct RunRequest {
    std::filesystem::path data_dir;
    moriv::engine::EngineRunConfig config;
    std::shared_ptr<moriv::engine::EngineLog> log;
    std::shared_ptr<moriv::engine::contribute::ContributeLauncher> launcher;
    std::shared_ptr<servers::SecretStore> secrets;
    std::uint64_t generation = 0;
    std::uint32_t games = 1;
};

// Prepares the run and starts its child (RunStarted with the control or the failure), writes
// katago.pid, deletes contribute.cfg just before the first event is forwarded, forwards every
// event, and at the end deletes both files, only while they are still the ones this run
// wrote. A channel that ends without an exit still reports one, with neither refusal nor
// exit code.
moriv::runtime::TaskHandle run_process(const moriv::runtime::Handle& rt,
                                       RunRequest request,
                                       Post post);

moriv::runtime::TaskHandle account_task(const moriv::runtime::Handle& rt,
                                        std::filesystem::path contribute_dir,
                                        std::shared_ptr<servers::SecretStore> secrets,
                                        std::uint64_t request,
                                        Post post);
// Sign-in: the password is the task's only copy and is wiped once stored.
moriv::runtime::TaskHandle sign_in_task(const moriv::runtime::Handle& rt,
                                        std::filesystem::path contribute_dir,
                                        std::string name,
                                        std::string password,
                                        std::shared_ptr<servers::SecretStore> secrets,
                                        std::uint64_t request,
                                        Post post);
moriv::runtime::TaskHandle sign_out_task(const moriv::runtime::Handle& rt,
                                         std::filesystem::path contribute_dir,
                                         std::shared_ptr<servers::SecretStore> secrets,
                                         std::uint64_t request,
                                         Post post);

moriv::runtime::TaskHandle retry_timer(const moriv::runtime::Handle& rt,
                                       std::uint64_t generation,
                                       std::chrono::milliseconds delay,
                                       Post post);

// The RE value of a game record's root; none when the file or the property is missing.
std::optional<std::string> game_result_of(std::string_view sgf);
moriv::runtime::TaskHandle read_game_result(const moriv::runtime::Handle& rt,
                                            std::string game_id,
                                            std::filesystem::path sgf_path,
                                            Post post);

}  // namespace moriv::app::training
