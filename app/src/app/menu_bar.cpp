#include "app/menu_bar.h"

#include <algorithm>
#include <string>

#include <imgui.h>

#include "app/app.h"
#include "app/titles.h"
#include "i18n/i18n.h"
#include "input/commands.h"
#include "input/menus.h"
#include "panels/engine_status.h"

namespace moriv::app::menu_bar {
namespace {

using input::actions::Action;

// One menu row per command: its label, its first key as the shortcut text, its description
// as the tooltip.
void command_row(const App& app, Action a, std::vector<Action>& chosen) {
    const auto [label, description] = input::actions::texts(a);
    const auto chords = input::keymap::action_chords(app.shell.keymap.bindings, a);
    const std::string shortcut =
        chords.empty() ? std::string() : input::keymap::format_shortcut(chords.front(), false);
    if (ImGui::MenuItem(label.c_str(), shortcut.empty() ? nullptr : shortcut.c_str(), false,
                        input::available(app, a))) {
        chosen.push_back(a);
    }
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled) && !description.empty())
        ImGui::SetTooltip("%s", description.c_str());
}

}  // namespace

std::vector<Action> show(const App& app) {
    std::vector<Action> chosen;
    if (!ImGui::BeginMainMenuBar())
        return chosen;
    for (const input::menus::MenuSpec& menu : input::menus::MENUS) {
        const std::string title =
            i18n::tr(menu.title_message) + "###" + std::string(menu.toolkit_id);
        if (!ImGui::BeginMenu(title.c_str()))
            continue;
        for (const input::menus::MenuRow& row : menu.rows) {
            if (row.action)
                command_row(app, *row.action, chosen);
            else
                ImGui::Separator();
        }
        ImGui::EndMenu();
    }
    // The engine's state after the menus; its reason or failure under the pointer.
    ImGui::SameLine(0, 24);
    const std::string caption = panels::engine_status::caption(app.shell.engine.indicator);
    ImGui::TextUnformatted(caption.c_str());
    if (ImGui::IsItemHovered()) {
        const auto reason = panels::engine_status::reason(app.shell.engine.indicator);
        const std::string tip = i18n::tr("wizard-indicator-name") + ": " + caption +
                                (reason && !reason->empty() ? "\n" + *reason : std::string());
        ImGui::SetTooltip("%s", tip.c_str());
    }
    // The document's name at the right end of the bar.
    const std::string title = titles::bar_title(app.doc.document, app.doc.document.unsaved_edits);
    const float width = ImGui::CalcTextSize(title.c_str()).x;
    ImGui::SameLine(std::max(ImGui::GetCursorPosX(), ImGui::GetWindowWidth() - width - 16));
    ImGui::TextUnformatted(title.c_str());
    ImGui::EndMainMenuBar();
    return chosen;
}

}  // namespace moriv::app::menu_bar
