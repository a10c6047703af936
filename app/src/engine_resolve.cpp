/*
 * Works out which engine program and model to use, and where each came from, away from the UI
 * thread. resolve_task spawns a coroutine that owns its inputs, runs resolve_engine on the
 * blocking pool and posts the result under the request number it was given. The program's sources
 * are tried in a fixed order until one yields a program; the model is looked up independently, so
 * either can be found without the other.
 */
#include "engine_resolve.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/engine/resolve.h"

namespace moriv::app::engine {
namespace {

namespace fs = std::filesystem;
namespace eng = moriv::engine;

constexpr std::string_view RESOLVE_LOG_TARGET = "moriv_app::app::engine";

// Compares element by element without touching the disk: a doubled separator makes no difference,
// but a symbolic link or a ".." element makes two paths to one file count as different.
bool same_path(const fs::path& a, const fs::path& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// The error_code form does not throw for a missing or unreadable path but answers false, so the
// search goes on to the next source.
bool is_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

asio::awaitable<void> resolve_body(moriv::runtime::WeakHandle rt,
                                   runtime::EventSender events,
                                   std::uint64_t request,
                                   EngineChoice choice,
                                   fs::path data_dir,
                                   std::optional<std::string> path_text) {
    std::optional<EngineResolution> record;
    std::string failure;
    try {
        // The closure owns its inputs, so the pool's thread reads nothing out of this coroutine's
        // frame.
        moriv::runtime::UniqueFunction<EngineResolution()> work =
            [choice = std::move(choice), data_dir = std::move(data_dir),
             path_text = std::move(path_text)]() {
                return resolve_engine(choice, data_dir, path_text);
            };
        EngineResolution made = co_await moriv::runtime::run_blocking(rt, std::move(work));
        record.emplace(std::move(made));
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "an unknown fault";
    }
    if (!record) {
        moriv::log::warn(RESOLVE_LOG_TARGET, "the engine in use could not be resolved: " + failure);
        co_return;
    }
    runtime::send_event(events, event::EngineResolved{std::move(*record), request});
}

}  // namespace

EngineResolution resolve_engine(const EngineChoice& choice,
                                const fs::path& data_dir,
                                const std::optional<std::string>& path_text) {
    EngineResolution out;
    out.installed_engines = eng::resolve::installed_engines(data_dir);
    out.installed_models = eng::resolve::installed_models(data_dir);
    // A configured path that no longer names a regular file is passed over without a message, and
    // the later sources still get their turn.
    if (choice.executable && is_file(*choice.executable)) {
        out.executable = choice.executable;
        const bool installed =
            std::any_of(out.installed_engines.begin(), out.installed_engines.end(),
                        [&](const eng::install::InstalledEngine& e) {
                            return same_path(e.executable, *choice.executable);
                        });
        out.engine_source = installed ? EngineSource::Installed : EngineSource::Custom;
    } else if (auto installed = eng::resolve::find_installed_katago(data_dir)) {
        out.executable = std::move(installed);
        out.engine_source = EngineSource::Installed;
    } else if (path_text) {
        if (auto found = eng::resolve::search_path(path_text)) {
            out.executable = std::move(found);
            out.engine_source = EngineSource::SearchPath;
        }
    }
    out.model = eng::resolve::find_model(choice.model, data_dir);
    if (out.model) {
        // Only the direct parent counts: a model in models/ gives ModelsFolder, one in models/old/
        // gives Elsewhere.
        out.model_source = same_path(out.model->parent_path(), data_dir / "models")
                               ? ModelSource::ModelsFolder
                               : ModelSource::Elsewhere;
    }
    // Set even when no program or model was found: it says the search has run, not that it
    // succeeded.
    out.resolved = true;
    return out;
}

void resolve_task(const runtime::Handle& rt,
                  runtime::EventSender events,
                  std::uint64_t request,
                  EngineChoice choice,
                  fs::path data_dir,
                  std::optional<std::string> path_text) {
    moriv::runtime::spawn(
        rt, "engine resolution",
        resolve_body(moriv::runtime::WeakHandle(rt), std::move(events), request, std::move(choice),
                     std::move(data_dir), std::move(path_text)));
}

}  // namespace moriv::app::engine
