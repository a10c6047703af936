#include "app/window_answers.h"

#include "app/app.h"
#include "app/input/commands.h"

namespace moriv::app::window_answers {

void experience_changed(App& app,
                        std::optional<settings::Experience> noted,
                        std::optional<settings::Experience> chosen) {
    if (!chosen || chosen == noted)
        return;
    app.shell.settings.ui.experience = noted;
    app.commands.windows.standard_layout_switch = static_cast<std::uint8_t>(*chosen);
}

void shortcuts_customize(App& app) {
    WindowFlags& w = app.commands.windows;
    w.shortcuts = false;
    w.settings = true;
    w.settings_tab = 4;
}

void help_commands(App& app, const std::vector<input::actions::Action>& commands) {
    input::run_commands(app, commands);
}

}  // namespace moriv::app::window_answers
