#include "app/settings_sync.h"

#include <algorithm>

#include "moriv/base/log.h"

#include "app/app.h"
#include "app/background.h"
#include "app/engine.h"
#include "settings_apply.h"

namespace moriv::app::settings_sync {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::settings_sync";

}  // namespace

EngineChange engine_change(const settings::EngineSection& before,
                           const settings::EngineSection& after) {
    if (before.executable != after.executable || before.model != after.model ||
        before.launch_options != after.launch_options ||
        before.cache_memory_mb != after.cache_memory_mb) {
        return EngineChange::Relaunch;
    }
    if (!settings::engine_section_eq(before, after))
        return EngineChange::Limits;
    return EngineChange::None;
}

void apply_engine(App& app, const settings::EngineSection& before) {
    const settings::EngineSection& now = app.shell.settings.engine;
    switch (engine_change(before, now)) {
        case EngineChange::None:
            return;
        case EngineChange::Relaunch:
            log::info(LOG_TARGET, "engine launch settings changed; starting the engine again");
            engine::relaunch_engine(app);
            return;
        case EngineChange::Limits:
            if (!app.work || !app.work->scheduler)
                return;
            app.work->scheduler->set_settings(settings_apply::scheduler_settings(
                now, std::max<std::uint32_t>(1, app.shell.engine.visit_factor)));
            app.work->scheduler->replace_table(engine::query_table(now));
            return;
    }
}

}  // namespace moriv::app::settings_sync
