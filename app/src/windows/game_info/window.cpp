/*
 * Draws the record's header as an editable grid with Apply and Revert, either in its own window or
 * inside a given rectangle. Both ways lead to the same form function, which edits the GameInfoForm
 * in place and compares it with the record's information in every frame it is drawn. Revert
 * reloads the form here, while Apply only returns the changes, leaving the caller to write them to
 * the game.
 */
#include "windows/game_info/window.h"

#include <algorithm>
#include <cfloat>
#include <string>

#include <imgui.h>

#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/access_plugins.h"
#include "widgets/dialog_fields.h"
#include "widgets/frame.h"

namespace moriv::app::windows::game_info {
namespace {

namespace df = dialog_fields;

// The Game Info area's space around its form.
constexpr float AREA_MARGIN = 6.0F;

// The order here is the order of the rows in the drop-down list.
constexpr game::RulesKind PRESETS[] = {
    game::RulesKind::Japanese,     game::RulesKind::Chinese,     game::RulesKind::Korean,
    game::RulesKind::AGA,          game::RulesKind::TrompTaylor, game::RulesKind::NewZealand,
    game::RulesKind::StoneScoring, game::RulesKind::Ing,
};

void text_field(const char* id, const char* message, std::string& text) {
    const std::string label = i18n::tr(message);
    df::row(label);
    df::text_box(id, text, label);
}

// Rules that equal none of the presets still show their name in the closed box and leave the rows
// unselected, so opening the list loses nothing until a row is clicked.
void rules_combo(GameInfoForm& f, const std::string& label) {
    const std::string shown = i18n::rules_name(f.rules);
    ImGui::SetNextItemWidth(-FLT_MIN);
    // Taken before BeginCombo, while the window holding the box is still current; an open combo
    // makes its popup the current window.
    const std::uint32_t popup = accessibility::drop_down_popup("##game_info_rules");
    const bool open =
        ImGui::BeginCombo("##game_info_rules", shown.c_str(), ImGuiComboFlags_HeightLargest);
    access::mark_drop_down(df::record_item(access::Role::Button, label, shown), popup);
    // EndCombo may be called only when BeginCombo returned true, hence the return here rather than
    // a shared ending.
    if (!open)
        return;
    const access::NodeId list = access::listening() ? access::add(access::Role::List, label) : 0;
    access::Scope in_list(list);
    for (game::RulesKind kind : PRESETS) {
        const std::string name = i18n::rules_name(kind);
        // Worked out before the click is handled, so a newly chosen row is recorded as selected
        // from the next frame on.
        const bool selected = f.rules == game::Rules(kind);
        if (ImGui::Selectable(name.c_str(), selected))
            f.rules = kind;
        if (const access::NodeId n = df::record_item(access::Role::ListItem, name))
            access::node(n)->selected = selected;
    }
    ImGui::EndCombo();
}

void field_rows(GameInfoForm& f) {
    text_field("##black", "files-game-info-black", f.black);
    text_field("##black_rank", "files-game-info-black-rank", f.black_rank);
    text_field("##white", "files-game-info-white", f.white);
    text_field("##white_rank", "files-game-info-white-rank", f.white_rank);
    text_field("##result", "files-game-info-result", f.result);
    text_field("##date", "files-game-info-date", f.date);
    text_field("##event", "files-game-info-event", f.event);
    text_field("##place", "files-game-info-place", f.place);
    text_field("##game_name", "files-game-info-game-name", f.game_name);
    const std::string komi = i18n::tr("files-game-info-komi");
    df::row(komi);
    // Receives the rules as they stand before the drop-down below is drawn, so a new choice of
    // rules reaches this field one frame later.
    df::komi_field("komi", f.komi, f.rules, komi);
    const std::string rules = i18n::tr("files-game-info-rules");
    df::row(rules);
    rules_combo(f, rules);
}

// The tooltip also shows on a disabled button, which ImGui reports as hovered only with the
// AllowWhenDisabled flag. The text goes through "%s" so that a percent sign in a translation is
// not read as a format.
bool tipped_button(const std::string& label, const std::string& tip, bool enabled) {
    ImGui::BeginDisabled(!enabled);
    const bool clicked = ImGui::Button(label.c_str());
    ImGui::EndDisabled();
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", tip.c_str());
    if (const access::NodeId n = df::record_item(access::Role::Button, label))
        access::node(n)->disabled = !enabled;
    return clicked && enabled;
}

}  // namespace

void open(GameInfoState& state) {
    state.open = true;
}

std::optional<GameInfoChanges> form(GameInfoForm& f,
                                    const game::GameInfo& info,
                                    std::string_view area) {
    std::optional<GameInfoChanges> applied;
    ImGui::PushID(std::string(area).c_str());
    // A new widgets number gives the fields below new ImGui ids, so a text box still being typed
    // into cannot write its old text into a form started for another record.
    ImGui::PushID(static_cast<int>(f.widgets));
    if (df::begin_grid("game_info_fields")) {
        field_rows(f);
        df::end_grid();
    }
    ImGui::Dummy(ImVec2(0, 6));
    const std::string note = i18n::tr("files-game-info-note");
    ImGui::TextWrapped("%s", note.c_str());
    df::record_item(access::Role::Text, note);
    // Taken after the fields are drawn, so it includes this frame's typing, and before the
    // buttons, so that Apply, Revert and the unchanged note agree with one another.
    const bool changed = f.changes(info).has_value();
    if (tipped_button(i18n::tr("files-game-info-apply"), i18n::tr("files-game-info-apply.tooltip"),
                      changed))
        applied = f.changes(info);
    ImGui::SameLine();
    const bool revert = tipped_button(i18n::tr("files-game-info-revert"),
                                      i18n::tr("files-game-info-revert.tooltip"), changed);
    if (!changed) {
        ImGui::SameLine();
        const std::string unchanged = i18n::tr("files-game-info-unchanged");
        ImGui::TextUnformatted(unchanged.c_str());
        df::record_item(access::Role::Text, unchanged);
    }
    // Goes back to the record's current information, not to the older snapshot, and waits until
    // the drawing that depends on the fields is done.
    if (revert)
        f.load(info);
    ImGui::PopID();
    ImGui::PopID();
    return applied;
}

std::optional<GameInfoChanges> area_form(
    GameInfoForm& f, const game::GameInfo& info, ImVec2 min, ImVec2 max, ImGuiID id) {
    ImGui::SetCursorScreenPos(ImVec2(min.x + AREA_MARGIN, min.y + AREA_MARGIN));
    // ImGui reads a child size of zero or less as a request to fill the remaining space, so each
    // side is kept at 1 or more. An area 300 by 200 gives a child of 288 by 188; one 10 wide would
    // come to -2 and gets 1.
    const ImVec2 size(std::max(1.0F, max.x - min.x - 2 * AREA_MARGIN),
                      std::max(1.0F, max.y - min.y - 2 * AREA_MARGIN));
    std::optional<GameInfoChanges> applied;
    ImGui::PushID(static_cast<int>(id));
    if (ImGui::BeginChild("game_info_area", size, false, ImGuiWindowFlags_None))
        applied = form(f, info, "area");
    // EndChild is due even when BeginChild returns false for a clipped or collapsed child; in that
    // case the form is not drawn and nothing is applied.
    ImGui::EndChild();
    ImGui::PopID();
    return applied;
}

std::optional<GameInfoChanges> window(GameInfoState& state, const game::GameInfo& info) {
    if (!state.open)
        return std::nullopt;
    std::optional<GameInfoChanges> applied;
    const std::string title = i18n::tr("files-game-info-title");
    frame::show_window("game_info", title, state.open, 460, 420, frame::WindowPlacement::centred(),
                       [&]() {
                           const access::NodeId node =
                               access::listening() ? access::add(access::Role::Window, title) : 0;
                           access::Scope in_window(node);
                           // Passed out through the captured variable, which stays empty in a
                           // frame where the content is not drawn.
                           applied = form(state.form, info, "game_info_window");
                       });
    return applied;
}

}  // namespace moriv::app::windows::game_info
