/*
 * Draws the search row and its floating window, and turns input into a response that the caller
 * carries out. show() places and styles the window and runs row() inside it. row() collects at
 * most one step from the keyboard or the buttons, and search::step then moves the index held in
 * the shared SearchState. Closing is only reported through the response; the state stays open
 * here.
 */
#include "panels/find_bar/find_bar.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "i18n/i18n.h"
#include "ui/access.h"

namespace moriv::app::find_bar {
namespace {

constexpr float QUERY_WIDTH = 180;

// Key repeat is off, so holding the key down counts once.
bool pressed(ImGuiKey key) {
    return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false);
}

// Reads the rectangle of the last submitted item, so call it right after the widget it describes.
// Returns 0 when nothing listens.
access::NodeId item_node(access::Role role, const std::string& name, std::string_view value = {}) {
    if (!access::listening())
        return 0;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return access::add(role, name, value,
                       access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y});
}

// One small button with its tooltip; true when it was clicked or activated.
bool small_button(const char* label, const std::string& tip, bool enabled) {
    ImGui::BeginDisabled(!enabled);
    const bool clicked = ImGui::SmallButton(label);
    ImGui::EndDisabled();
    // Disabled items don't normally count as hovered; the flag keeps the tooltip on a greyed
    // button.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", tip.c_str());
    if (access::Node* n = access::node(item_node(access::Role::Button, tip)))
        n->disabled = !enabled;
    return clicked && enabled;
}

}  // namespace

FindBarResponse row(search::SearchState& state) {
    FindBarResponse out;
    std::optional<int> step;
    const std::string hint = i18n::tr("files-find-hint");
    ImGui::SetNextItemWidth(QUERY_WIDTH);
    // The request is cleared as it is served, so one made by Enter below takes effect on the next
    // frame. Selecting all the text lets new typing replace the old query.
    const bool focus = state.focus_requested;
    if (focus) {
        state.focus_requested = false;
        ImGui::SetKeyboardFocusHere();
    }
    const bool entered = ImGui::InputTextWithHint(
        "##find bar query", hint.c_str(), &state.query,
        ImGuiInputTextFlags_EnterReturnsTrue | (focus ? ImGuiInputTextFlags_AutoSelectAll : 0));
    // Escape makes the input box inactive within the same frame, so the active test alone would
    // miss the key press.
    const bool box_focused = ImGui::IsItemActive() || ImGui::IsItemDeactivated();
    item_node(access::Role::TextInput, hint, state.query);
    if (entered) {
        step = ImGui::GetIO().KeyShift ? -1 : 1;
        // The box gave up the focus with Enter: it takes it again for the next Enter.
        state.focus_requested = true;
    }
    if (box_focused && pressed(ImGuiKey_Escape))
        out.close = true;

    ImGui::SameLine();
    // Built before the step is taken, so a new position shows on the next frame.
    const std::string position = position_text(state);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(position.c_str());
    item_node(access::Role::Text, i18n::tr("files-find-bar"), position);

    // With a single match the buttons would lead nowhere new, but Enter still steps and can go to
    // it.
    const bool several = state.matches.size() >= 2;
    ImGui::SameLine();
    if (small_button("\u2039", i18n::tr("files-find-previous"), several))
        step = -1;
    ImGui::SameLine();
    if (small_button("\u203A", i18n::tr("files-find-next"), several))
        step = 1;
    ImGui::SameLine();
    if (small_button("\u00D7", i18n::tr("files-find-close"), true))
        out.close = true;

    // Closing wins over a step in the same frame, and the index then stays put.
    if (step && !out.close)
        out.go_to = search::step(state, *step);
    return out;
}

// Tests the prepared query, so a box holding only spaces gives an empty label. The index counts
// from zero: index 1 of 5 matches gives at 2, total 5.
std::string position_text(const search::SearchState& state) {
    if (search::prepare_query(state.query).empty())
        return {};
    if (state.matches.empty())
        return i18n::tr("files-find-none");
    return i18n::tr("files-find-position", {{"at", std::to_string(state.index + 1)},
                                            {"total", std::to_string(state.matches.size())}});
}

FindBarResponse show(ImVec2 reference, search::SearchState& state, const FindBarStyle& style) {
    // The pivot (1, 0) pins the top-right corner, so the auto-sized window grows leftwards. A
    // reference of (800, 40) puts that corner at (788, 52).
    ImGui::SetNextWindowPos(ImVec2(reference.x - 12, reference.y + 12), ImGuiCond_Always,
                            ImVec2(1, 0));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::to_draw(style.fill));
    ImGui::PushStyleColor(ImGuiCol_Border, ui::to_draw(ui::scaled(style.accent, 0.5F)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.0F);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 6.0F);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(6, 6));
    FindBarResponse out;
    const std::string name = i18n::tr("files-find-bar");
    if (ImGui::Begin("find bar", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove)) {
        const ImVec2 at = ImGui::GetWindowPos();
        const ImVec2 size = ImGui::GetWindowSize();
        const access::NodeId bar = access::listening()
                                       ? access::add(access::Role::Group, name, {},
                                                     access::Bounds{at.x, at.y, size.x, size.y})
                                       : 0;
        const access::Scope inside(bar);
        out = row(state);
    }
    // End must run even when Begin returns false, and the pop counts must equal the three
    // variables and two colours pushed above.
    ImGui::End();
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(2);
    return out;
}

}  // namespace moriv::app::find_bar
