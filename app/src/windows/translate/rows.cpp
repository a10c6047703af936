#include "windows/translate/rows.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/dialog_fields.h"

namespace moriv::app::windows::translate {
namespace {

constexpr float IDENTITY_FIELD_WIDTH = 140;

void row_label(const std::string& text) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
    dialog_fields::record_item(access::Role::Text, text);
}

void identity_field(const char* id, std::string& text, const std::string& name) {
    ImGui::SetNextItemWidth(IDENTITY_FIELD_WIDTH);
    ImGui::InputText(id, &text);
    dialog_fields::record_item(access::Role::TextInput, name, text);
}

bool foot_button(const std::string& label, bool enabled) {
    ImGui::BeginDisabled(!enabled);
    const bool clicked = ImGui::Button(label.c_str());
    ImGui::EndDisabled();
    if (const access::NodeId n = dialog_fields::record_item(access::Role::Button, label);
        n != 0 && !enabled)
        access::node(n)->disabled = true;
    return clicked && enabled;
}

}  // namespace

void identity_row(std::string& name, std::string& contact) {
    const std::string name_label = i18n::tr("translate-name");
    row_label(name_label);
    ImGui::SameLine();
    identity_field("##identity name", name, name_label);
    ImGui::SameLine();
    const std::string contact_label = i18n::tr("translate-contact");
    row_label(contact_label);
    ImGui::SameLine();
    identity_field("##identity contact", contact, contact_label);
}

std::optional<FootButton> button_row(const std::size_t& edited) {
    std::optional<FootButton> clicked;
    if (foot_button(i18n::tr("translate-open-folder"), true))
        clicked = FootButton::OpenFolder;
    ImGui::SameLine();
    if (foot_button(i18n::tr("translate-reload"), true))
        clicked = FootButton::Reload;
    ImGui::SameLine();
    if (foot_button(i18n::tr("translate-reset"), true))
        clicked = FootButton::Reset;
    ImGui::SameLine();
    if (foot_button(i18n::tr("translate-submit"), edited != 0))
        clicked = FootButton::Submit;
    return clicked;
}

}  // namespace moriv::app::windows::translate
