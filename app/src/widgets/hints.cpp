/*
 * Draws a tooltip for the toolkit item submitted last: title, description and, when the action has
 * a bound chord, a dimmed shortcut line. command_hint goes through shortcut_hint to hover_hint and
 * also queues the action on a click. All three must directly follow their widget, since an item
 * submitted in between would become the one tested for hover.
 */
#include "widgets/hints.h"

#include <imgui.h>

#include "i18n/i18n.h"

namespace moriv::app::panels::widgets {

void hover_hint(const std::string& title,
                const std::string& body,
                const std::optional<std::string>& shortcut) {
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        return;
    ImGui::BeginTooltip();
    // The wrap position counts from the window's left edge, so the cursor's x is added to give the
    // text the full HINT_WIDTH.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + HINT_WIDTH);
    ImGui::TextUnformatted(title.c_str());
    ImGui::TextUnformatted(body.c_str());
    if (shortcut) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
        const std::string line =
            i18n::tr("board-tooltip-shortcut", {{"keys", i18n::FluentValue(*shortcut)}});
        ImGui::TextUnformatted(line.c_str());
        ImGui::PopStyleColor();
    }
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

std::optional<std::string> shortcut_text(std::span<const input::keymap::KeyBinding> bindings,
                                         input::actions::Action action,
                                         bool apple) {
    // The first match in list order wins when an action has several chords; with none, the hint
    // omits its shortcut line.
    for (const input::keymap::KeyBinding& b : bindings) {
        if (b.action == action)
            return input::keymap::format_shortcut(b.chord, apple);
    }
    return std::nullopt;
}

void shortcut_hint(std::span<const input::keymap::KeyBinding> bindings,
                   input::actions::Action action) {
#ifdef __APPLE__
    constexpr bool apple = true;
#else
    constexpr bool apple = false;
#endif
    // Every command button asks for its hint every frame, and the texts and the shortcut's
    // key names are catalogue look-ups: they are made only for the one button under the
    // pointer.
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        return;
    const auto [label, description] = input::actions::texts(action);
    hover_hint(label, description, shortcut_text(bindings, action, apple));
}

void command_hint(std::span<const input::keymap::KeyBinding> bindings,
                  input::actions::Action action,
                  bool clicked,
                  std::vector<input::actions::Action>& queued) {
    shortcut_hint(bindings, action);
    // Does not depend on hover, so a button activated from the keyboard still queues its action.
    if (clicked)
        queued.push_back(action);
}

}  // namespace moriv::app::panels::widgets
