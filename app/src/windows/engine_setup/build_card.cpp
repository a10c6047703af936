/*
 * Draws one engine build as a card and reports the reader's click as a single byte.
 * details_section starts from CARD_NOTHING and passes that byte by reference to
 * details_section_header, which may write a choice and then lets build_card_actions overwrite it
 * with a removal or a download. The buttons sit in a child window over the rest of the radio
 * button's row, so the header is finished before the indented details begin.
 */
#include "windows/engine_setup/build_card.h"

#include <imgui.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/dialog_fields.h"
#include "widgets/row_layout.h"
#include "windows/engine_setup/setup_rows.h"

namespace moriv::app::windows::engine_setup {

void build_card_actions(const BuildCard& card,
                        std::uint8_t& action,
                        const app::engine_setup::SetupState* setup) {
    // The helper places leftwards, so what is placed first stands furthest right: Remove, then
    // Download, then the label. A part that is left out gives its room to the next.
    panels::widgets::RightToLeft row;
    if (card.removable) {
        const std::string label = i18n::tr("wizard-remove");
        row.place(panels::widgets::button_size(label.c_str()));
        if (row_button(label))
            action = CARD_REMOVE;
    }
    if (card.needs_download && card.chosen && !card.installing) {
        // Without a setup state the connection counts as not metered.
        const bool metered =
            setup != nullptr && setup->metered == app::engine_setup::MeteredAnswer::Metered;
        const std::string label = download_button(metered, card.download_size);
        row.place(panels::widgets::button_size(label.c_str()));
        if (row_button(label, card.enabled))
            action = CARD_DOWNLOAD;
    }
    if (card.in_use) {
        const std::string label = i18n::tr("wizard-in-use");
        row.place(panels::widgets::label_size(label.c_str()));
        // In the strong text colour, as every "In use" of the window.
        ImGui::TextUnformatted(label.c_str());
        dialog_fields::record_item(access::Role::Text, label);
    }
}

}  // namespace moriv::app::windows::engine_setup

namespace moriv::app::panels::widgets {

void details_section_header(const windows::engine_setup::BuildCard& card,
                            std::uint8_t& action,
                            const app::engine_setup::SetupState* setup) {
    const float height = ImGui::GetFrameHeight();
    const float top = ImGui::GetCursorPosY();
    ImGui::BeginDisabled(!card.enabled);
    const bool clicked = ImGui::RadioButton(card.name.c_str(), card.chosen);
    ImGui::EndDisabled();
    if (const access::NodeId n =
            windows::dialog_fields::record_item(access::Role::RadioButton, card.name)) {
        if (access::Node* p = access::node(n)) {
            p->toggled = card.chosen;
            if (!card.enabled)
                p->disabled = true;
        }
    }
    // A build that is chosen but not in use still answers CARD_CHOOSE; one that is both has
    // nothing to change.
    if (clicked && card.enabled && !(card.chosen && card.in_use))
        action = windows::engine_setup::CARD_CHOOSE;
    ImGui::SameLine();
    ImGui::SetCursorPosY(top);
    const float width = ImGui::GetContentRegionAvail().x;
    // The toolkit reads a child size of zero or less as "fill the space", so a row with no room
    // left gets no child; the line break then ends what SameLine began.
    if (width >= 1) {
        ImGui::BeginChild("actions", {width, height}, false,
                          ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                              ImGuiWindowFlags_NoScrollWithMouse);
        windows::engine_setup::build_card_actions(card, action, setup);
        ImGui::EndChild();
    } else {
        ImGui::NewLine();
    }
}

std::uint8_t details_section(const windows::engine_setup::BuildCard& card,
                             const app::engine_setup::SetupState* setup) {
    std::uint8_t action = windows::engine_setup::CARD_NOTHING;
    details_section_header(card, action, setup);
    ImGui::Indent();
    ImGui::PushID("details");
    for (const std::string& line : card.details)
        windows::engine_setup::text_line(line, true);
    ImGui::PopID();
    ImGui::Unindent();
    ImGui::Dummy({0, 4});
    return action;
}

}  // namespace moriv::app::panels::widgets
