/*
 * Small controls shared by help figures: shortcut texts, a tooltip-like card, a move stepper and
 * the buttons of the record figures. They are drawn anew each frame and keep nothing themselves;
 * clicks are written into the caller's state or returned. Node buttons and the reset work on one
 * RecordFigureState, which demo_tree fills.
 */
#include "help/examples/controls.h"

#include <algorithm>

#include <imgui_stdlib.h>

#include "fonts/fonts.h"
#include "help/examples/demo.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/dialog_fields.h"

namespace moriv::app::help::examples {

namespace navigate {

// Only the action's first binding is tried. If there is none, or it formats to an empty text, the
// command's name stands in, so the caller still has something to show.
std::string key_text(const FigureEnv& env, input::actions::Action action) {
    if (env.keymap != nullptr) {
        const auto& bindings = env.keymap->bindings;
        const auto first = std::find_if(bindings.begin(), bindings.end(),
                                        [&](const auto& b) { return b.action == action; });
        if (first != bindings.end()) {
            std::string text = input::keymap::format_shortcut(first->chord, env.apple_keys);
            if (!text.empty())
                return text;
        }
    }
    return menu_label(action);
}

std::string menu_label(input::actions::Action action) {
    return input::actions::texts(action).first;
}

}  // namespace navigate

namespace analysis {

void shortcut_card(float width,
                   const std::string& title,
                   const std::string& description,
                   const FigureEnv& env,
                   input::actions::Action action) {
    // At least 1 is added because a wrap position of 0 means the window's edge to ImGui and a
    // negative one turns wrapping off. A width of 10 would otherwise give -6.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + std::max(width - 16, 1.0F));
    ImFont* strong = fonts::bold_font(ImGui::GetIO());
    if (strong != nullptr)
        ImGui::PushFont(strong);
    // Passed through "%s" so that a percent sign in a translated text is printed and not read as a
    // format.
    ImGui::TextWrapped("%s", title.c_str());
    if (strong != nullptr)
        ImGui::PopFont();
    ImGui::TextWrapped("%s", description.c_str());
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    const std::string keys = navigate::key_text(env, action);
    ImGui::TextWrapped("%s", i18n::tr("board-tooltip-shortcut", {{"keys", keys}}).c_str());
    ImGui::PopStyleColor();
    ImGui::PopTextWrapPos();
}

}  // namespace analysis

namespace review {

bool move_stepper(std::size_t& move, std::size_t last) {
    const std::size_t before = move;
    // The index is unsigned, so stepping back from 0 would wrap to a huge number; the disabled
    // button prevents that.
    ImGui::BeginDisabled(move == 0);
    if (ImGui::SmallButton("\u2039"))
        --move;
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::TextUnformatted(
        i18n::tr("help-review-numbers-move", {{"n", static_cast<double>(move)}}).c_str());
    ImGui::SameLine();
    // Tested after the back button has acted, so it sees the new value. With `last` at 0 both
    // buttons are disabled.
    ImGui::BeginDisabled(move >= last);
    if (ImGui::SmallButton("\u203A"))
        ++move;
    ImGui::EndDisabled();
    return move != before;
}

}  // namespace review

namespace record {

RecordFigureState demo_tree(const demo::Demo& demo) {
    RecordFigureState s;
    s.game = demo.game;
    s.move_15 = demo.node_at(15);
    s.shown = s.move_15;
    return s;
}

namespace {

// One of the node buttons: a selectable as wide as its text, read as a button pressed while
// its node is shown.
bool node_button(const char* label_id, bool shown) {
    const std::string label = i18n::tr(label_id);
    // Given the text's own width, as a selectable would otherwise fill the line and leave no room
    // for the next button.
    const bool clicked =
        ImGui::Selectable(label.c_str(), shown, 0, ImVec2(ImGui::CalcTextSize(label.c_str()).x, 0));
    // The pressed state is reported to assistive technology only when a node exists for the item.
    if (access::Node* n =
            access::node(app::windows::dialog_fields::record_item(access::Role::Button, label)))
        n->toggled = shown;
    return clicked;
}

}  // namespace

std::optional<game::NodeKey> node_buttons(const game::Game& game,
                                          game::NodeKey shown,
                                          game::NodeKey move_15) {
    std::optional<game::NodeKey> clicked;
    if (node_button("help-panels-properties-root", shown == game.root()))
        clicked = game.root();
    // The node can have left the tree since the state was made. Its button is then omitted, but a
    // click on the root button is still returned.
    if (!game.is_attached(move_15))
        return clicked;
    ImGui::SameLine();
    if (node_button("help-panels-properties-move", shown == move_15))
        clicked = move_15;
    return clicked;
}

void node_buttons(RecordFigureState& state) {
    if (!state.game)
        return;
    if (const auto clicked = node_buttons(*state.game, state.shown, state.move_15)) {
        state.shown = *clicked;
        // Set on any click, even on the node already shown; this function never clears it.
        state.node_changed = true;
    }
}

bool tree_controls(RecordFigureState& state, const demo::Demo& demo, std::string& find_text) {
    bool reset = false;
    if (ImGui::Button(i18n::tr("help-panels-tree-reset").c_str())) {
        // Replaces the whole state, the shown node included, while the search text is kept.
        state = demo_tree(demo);
        reset = true;
    }
    ImGui::SameLine();
    const std::string hint = i18n::tr("files-find-hint");
    ImGui::InputTextWithHint("##find", hint.c_str(), &find_text);
    return reset;
}

}  // namespace record

}  // namespace moriv::app::help::examples
