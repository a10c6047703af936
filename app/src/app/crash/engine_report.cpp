/*
 * Builds a short description of the engine in use and hands it to the crash report context. One
 * function works from its arguments alone; the other gathers them from the running App, leaving
 * the context as it was when no engine runs.
 */
#include "app/crash/engine_report.h"

#include "moriv/base/text.h"

#include "app/app.h"
#include "app/background.h"
#include "app/engine.h"
#include "crash/client.h"

namespace moriv::app::crash {

system_report::EngineDescription describe_engine(
    const settings::EngineSection& section,
    const std::optional<std::string>& version,
    const std::optional<std::filesystem::path>& model) {
    system_report::EngineDescription d;
    d.version = version;
    // Only the file name is kept, so the model's directories, which can hold a user name, stay
    // out.
    if (model && !model->empty())
        d.model = moriv::text::path_to_utf8(model->filename());
    d.channel = section.channel == settings::Channel::Beta ? "beta" : "stable";
    d.origin = section.executable && !section.executable->empty() ? "custom" : "on-path";
    return d;
}

void note_engine(const App& app) {
    if (!app.work || !app.work->engine || !app.work->engine->engine)
        return;
    const auto& running = *app.work->engine;
    std::optional<std::string> version;
    if (auto info = running.engine->version_info())
        version = info->version;
    system_report::set_engine_context(
        describe_engine(app.shell.settings.engine, version, running.model_path));
}

}  // namespace moriv::app::crash
