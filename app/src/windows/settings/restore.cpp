// Restore defaults at the foot of the Analysis, Theme and Display tabs.
#include <imgui.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "windows/settings/tabs.h"

namespace moriv::app::windows::settings_window {

// Copies one tab's fields from source to target; restore_defaults passes freshly built settings as
// the source.
void restore_tab_defaults(const settings::Settings& source,
                          settings::Settings& target,
                          RestoreTab tab) {
    copy_tab_fields(source, target, tab);
}

std::optional<SettingsRestore> restore_defaults(settings::Settings& s, RestoreTab tab) {
    ImGui::Separator();
    const std::string label = i18n::tr("settings-restore-defaults");
    const bool pressed = ImGui::Button(label.c_str());
    // Asks about the item drawn last, so it has to follow the button. The text goes through "%s"
    // so that a percent sign in a translation is not read as a format.
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr("settings-restore-defaults.tooltip").c_str());
    if (access::listening()) {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        access::add(access::Role::Button, label, {},
                    access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y});
    }
    if (!pressed)
        return std::nullopt;
    // Built before the reset, while s still holds the user's values; swapping the two steps would
    // capture the defaults instead.
    SettingsRestore restore{s, tab};
    restore_tab_defaults(settings::Settings{}, s, tab);
    return restore;
}

std::string restored_notice_text(RestoreTab tab) {
    // Display keeps this starting value; the word goes to the message as its "tab" argument.
    const char* name = "display";
    switch (tab) {
        case RestoreTab::Analysis:
            name = "analysis";
            break;
        case RestoreTab::Theme:
            name = "theme";
            break;
        case RestoreTab::Display:
            break;
    }
    return i18n::tr("settings-restored-defaults", {{"tab", name}});
}

}  // namespace moriv::app::windows::settings_window
