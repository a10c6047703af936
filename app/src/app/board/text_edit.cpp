#include "app/board/text_edit.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "moriv/game/node_properties.h"

#include "app/app.h"
#include "app/board/input.h"
#include "app/board_views.h"
#include "app/engine.h"
#include "board/edits.h"
#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "input/text_edit_menu.h"
#include "ui/access.h"

namespace moriv::app::board_text {

bool finish(App& app, const board::TextEdit& edit) {
    if (edit.document != app.doc.document.id || !app.doc.game().is_attached(edit.node))
        return false;
    game::NodeKey cursor = edit.node;
    const std::size_t steps = app.doc.history.undo.size();
    {
        ActionContext context = board_views::action_context(app, cursor);
        std::vector<game::Drawing> drawings = game::drawing_of(context.game.entry(context.cursor));
        const game::Drawing made{edit.colour, game::shape::Text{edit.position, edit.text}};
        if (edit.index) {
            if (*edit.index >= drawings.size())
                return false;
            if (edit.text.empty())
                board_edits::remove_drawing(context, *edit.index);
            else
                board_input::replace_drawing(context, *edit.index, made);
        } else if (!edit.text.empty()) {
            board_input::add_drawing(context, made);
        }
    }
    if (app.doc.history.undo.size() == steps)
        return false;
    engine::go_to_node(app, cursor);
    return true;
}

float text_box_font_size(float cell) {
    return std::max(0.55F * cell, 9.0F);
}

void text_box(App& app, const game::BoardGeometry& geometry) {
    board::BoardInput& state = app.board_input;
    if (!state.text_edit)
        return;
    board::TextEdit& edit = *state.text_edit;
    const game::Vec2 at = game::geometry::to_screen(geometry, {edit.position.x, edit.position.y});
    // The words are typed at the size and in the colour they will be drawn in.
    ImGui::SetWindowFontScale(text_box_font_size(geometry.cell) / ImGui::GetFontSize());
    ImGui::SetCursorScreenPos({at.x - 60.0F, at.y - ImGui::GetFrameHeight() / 2});
    ImGui::SetNextItemWidth(120.0F);
    ImGui::PushID(edit.widget_id.c_str());
    ImGui::PushStyleColor(ImGuiCol_Text,
                          IM_COL32(edit.colour.r, edit.colour.g, edit.colour.b, 255));
    // The board's right-click menu takes the keyboard from the box for its text rows; the
    // typing is not over while it is open, and the box takes the keyboard back after it.
    const bool menu_open =
        ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
    if (!menu_open && (ImGui::IsWindowAppearing() || !ImGui::IsAnyItemActive()))
        ImGui::SetKeyboardFocusHere();
    // Typed in bold, so the words stand out on the grid while they are being written.
    ImFont* bold = fonts::bold_font(ImGui::GetIO());
    if (bold != nullptr)
        ImGui::PushFont(bold);
    const bool entered =
        ImGui::InputText("##text", &edit.text, ImGuiInputTextFlags_EnterReturnsTrue);
    if (bold != nullptr)
        ImGui::PopFont();
    text_edit_menu::note_box();
    const bool left = ImGui::IsItemDeactivated() && !menu_open;
    ImGui::PopStyleColor();
    ImGui::SetWindowFontScale(1.0F);
    if (access::listening()) {
        const ImVec2 lo = ImGui::GetItemRectMin();
        const ImVec2 hi = ImGui::GetItemRectMax();
        const access::NodeId box =
            access::add(access::Role::TextInput, i18n::tr("board-text-box"), edit.text,
                        access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
        // The box is given the keyboard a frame after it shows: say when it takes typed keys.
        if (access::Node* n = access::node(box); n != nullptr && ImGui::IsItemActive())
            n->focused = true;
    }
    ImGui::PopID();
    if (entered || left) {
        const board::TextEdit done = std::move(edit);
        state.text_edit.reset();
        finish(app, done);
    }
}

}  // namespace moriv::app::board_text
