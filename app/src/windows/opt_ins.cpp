/*
 * Draws labelled controls and records each one for accessibility right after drawing it; the
 * checkboxes write straight into the caller's flags.
 */
#include "windows/opt_ins.h"

#include <imgui.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/dialog_fields.h"

namespace moriv::app::windows {
namespace {

// `text` is already translated, while `tip` is a message id looked up only during a hover.
void check(const std::string& text, const char* tip, bool& flag) {
    ImGui::Checkbox(text.c_str(), &flag);
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr(tip).c_str());
    // A zero node means there is nothing to mark, so the ticked state is skipped.
    if (const access::NodeId n = dialog_fields::record_item(access::Role::CheckBox, text))
        access::node(n)->toggled = flag;
}

}  // namespace

namespace welcome {

void opt_ins(const std::string& crash_reports_text,
             const std::string& statistics_text,
             bool& crash_reports,
             bool& statistics) {
    // Only the horizontal gap changes; the pop below restores it for later widgets.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(32, ImGui::GetStyle().ItemSpacing.y));
    check(crash_reports_text, "welcome-crash-reports.tooltip", crash_reports);
    ImGui::SameLine();
    check(statistics_text, "welcome-statistics.tooltip", statistics);
    ImGui::PopStyleVar();
}

}  // namespace welcome

void notice_buttons_figure() {
    for (const char* message : {"board-toast-dismiss", "files-recompute"}) {
        const std::string label = i18n::tr(message);
        ImGui::SmallButton(label.c_str());
        dialog_fields::record_item(access::Role::Button, label);
        ImGui::SameLine();
    }
    // Ends the line that the last SameLine left open, or the next widget would land beside the
    // buttons.
    ImGui::NewLine();
}

}  // namespace moriv::app::windows
