/*
 * Draws one centred row of move controls: step buttons around a move number box, an autoplay
 * toggle, a divider, then the findings half with its own box and filter menu. Commands, jumps and
 * a wish for another layout pass are collected in the caller's requests, while the filter is
 * edited in place. What must outlast a frame, such as a number being dragged or the row's measured
 * width, is kept in ui_state under keys derived from the row's id. Hints, tooltips and
 * accessibility records read the toolkit's last item, so they have to follow their widget before
 * another item is drawn.
 */
#include "panels/move_controls/panel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include <imgui_internal.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/icons.h"
#include "ui/interface_style.h"
#include "ui/literal_format.h"
#include "ui/premul_colour.h"
#include "ui/ui_state.h"
#include "widgets/icon_widgets.h"

namespace moriv::app::panels::move_controls {

namespace {

using input::actions::Action;

constexpr float BOX_MIN_WIDTH = 46.0F;

// Records the item drawn last, taking its rectangle from the toolkit, so call it directly after
// that item. Answers node 0 when nothing listens.
access::NodeId add_access(access::Role role, const std::string& name, const std::string& value) {
    if (!access::listening())
        return 0;
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 sz = ImGui::GetItemRectSize();
    return access::add(role, name, value, access::Bounds{lo.x, lo.y, sz.x, sz.y});
}

// The hover hint of a command: its label, with its first shortcut when it has one.
std::string command_hint(const MoveControlsState& state, Action a) {
    std::string label = input::actions::label(a);
    // Without a keymap, or with no chord bound to the command, the hint is the bare label; past
    // these two checks the chord list has a front to read.
    if (state.keymap == nullptr)
        return label;
    const auto chords = input::keymap::action_chords(state.keymap->bindings, a);
    if (chords.empty())
        return label;
    return i18n::tr(
        "board-controls-shortcut",
        {{"command", label}, {"key", input::keymap::format_shortcut(chords.front(), false)}});
}

// The hint of the last segment drawn, while the pointer rests on it (also when greyed). The
// hint's texts are looked up only then: the row asks for one every frame for each of its
// buttons.
void segment_hint(const MoveControlsState& state, Action a) {
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        return;
    // An empty hint opens no tooltip. The text goes through "%s" so that a percent sign in a label
    // is not read as a format.
    const std::string hint = command_hint(state, a);
    if (!hint.empty())
        ImGui::SetTooltip("%s", hint.c_str());
}

// Buttons whose segments touch: the group's horizontal spacing is 1 point.
void step_group(const MoveControlsState& state,
                std::initializer_list<std::pair<ui::Icon, Action>> buttons,
                MoveControlsRequests& requests) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {1.0F, 4.0F});
    ImGui::BeginGroup();
    std::size_t i = 0;
    for (const auto& [icon, action] : buttons) {
        if (i > 0)
            ImGui::SameLine();
        const std::string label = input::actions::label(action);
        // The segments of a group share the name "step"; the action's number on the id stack is
        // what tells them apart.
        ImGui::PushID(static_cast<int>(action));
        const bool clicked =
            widgets::icon_segment("step", widgets::position_in(i, buttons.size()), icon, label);
        // Must stay between the segment and whatever is drawn next, since it asks about the last
        // item.
        segment_hint(state, action);
        if (clicked)
            requests.commands.push_back(action);
        ImGui::PopID();
        ++i;
    }
    // Group first, then the style: the 1 point spacing is popped here so that the caller's next
    // SameLine uses the row's own spacing again.
    ImGui::EndGroup();
    ImGui::PopStyleVar();
}

// A number box showing either the board's value or, while the user drags or types, the
// user's: the latter lives under `key` until the edit ends. A click without a drag turns it
// into a text box for a typed number, as the program's other number boxes do. Answers the new
// value when it changed this frame.
std::optional<int> number_box(const char* label,
                              ImGuiID key,
                              int board_value,
                              int max,
                              const std::string& format,
                              float width) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    // Two flags beside the number itself. text_asked is set on the frame a plain click ends and
    // used up on the next one, which moves the focus; typing remembers whether the text box was
    // active on the previous frame.
    const ImGuiID text_asked = ui_state::child(key, "text_asked");
    const ImGuiID was_typing = ui_state::child(key, "typing");
    // An edit in progress wins over the board, so a board that lags behind the drag does not pull
    // the number back under the pointer.
    int v = ui_state::read<std::int32_t>(ctx, key).value_or(board_value);
    ImGui::SetNextItemWidth(width);
    // Focus asked for the box makes the toolkit's drag box a text box.
    if (ui_state::read<std::int32_t>(ctx, text_asked).value_or(0) != 0) {
        // Cleared before the focus is asked for, so one click asks once; left set, it would take
        // the keyboard focus again on every frame.
        ui_state::clear<std::int32_t>(ctx, text_asked);
        ImGui::SetKeyboardFocusHere();
    }
    // AlwaysClamp holds typed numbers to the range as well as dragged ones: with a max of 250, a
    // typed 300 comes out as 250.
    const bool changed = ui_state::senses_drags(
        ImGui::DragInt(label, &v, 1.0F, 0, max, format.c_str(), ImGuiSliderFlags_AlwaysClamp));
    std::optional<int> out;
    if (changed) {
        ui_state::store<std::int32_t>(ctx, key, v);
        out = v;
    }
    const bool typing = ImGui::TempInputIsActive(ImGui::GetItemID());
    if (ImGui::IsItemDeactivated()) {
        // The edit is over, so the user's number is dropped and the next frame shows the board's
        // value again.
        ui_state::clear<std::int32_t>(ctx, key);
        // A press let go where it was taken (no drag moved the number) asks for the text box;
        // a text box left, or Escape, does not ask again.
        const bool typed_before = ui_state::read<std::int32_t>(ctx, was_typing).value_or(0) != 0;
        if (!typed_before && !ImGui::IsItemDeactivatedAfterEdit() &&
            ImGui::IsMouseReleased(ImGuiMouseButton_Left) &&
            !ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape)))
            ui_state::store<std::int32_t>(ctx, text_asked, 1);
    }
    // Updated only after the deactivation check. On the frame a text box is left, typing is
    // already false, and the check above still needs the previous frame's answer to avoid
    // reopening the box.
    if (typing)
        ui_state::store<std::int32_t>(ctx, was_typing, 1);
    else
        ui_state::clear<std::int32_t>(ctx, was_typing);
    return out;
}

// Draws the left half: three steps back, the move box, three steps forward, autoplay. Button
// clicks are queued as commands, while the box sets go_to_move.
void navigation(const MoveControlsState& state, MoveControlsRequests& requests, ImGuiID row) {
    step_group(state,
               {{ui::Icon::GoStart, Action::GoStart},
                {ui::Icon::StepBack10, Action::StepBack10},
                {ui::Icon::StepBack, Action::StepBack}},
               requests);
    ImGui::SameLine();
    // A negative last move number counts as 0, so the box's upper end never falls below its lower
    // one.
    const int last = std::max(0, state.last_move_number);
    // Sized for the highest move number, not the current one, so the buttons to the right stay put
    // while stepping from move 9 to 10 or 99 to 100. Short games get the minimum of 46.
    const float width =
        std::max(BOX_MIN_WIDTH, ImGui::CalcTextSize(std::to_string(last).c_str()).x +
                                    2 * ImGui::GetStyle().FramePadding.x);
    const ImGuiID key = ui_state::child(row, "goto_move");
    const std::optional<int> typed =
        number_box("##goto_move", key, state.move_number, last, "%d", width);
    // A change that lands on the move already shown asks for nothing.
    if (typed && *typed != state.move_number)
        requests.go_to_move = *typed;
    // The accessible record reads the item's rectangle before the tooltip's window replaces it.
    const int shown =
        ui_state::finding_read_2(ImGui::GetCurrentContext(), key).value_or(state.move_number);
    access::set_range(add_access(access::Role::Slider, i18n::tr("board-controls-goto-move"),
                                 std::to_string(shown)),
                      shown, 0, last);
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr("board-controls-goto-move").c_str());
    ImGui::SameLine();
    step_group(state,
               {{ui::Icon::StepForward, Action::StepForward},
                {ui::Icon::StepForward10, Action::StepForward10},
                {ui::Icon::GoEnd, Action::GoEnd}},
               requests);
    ImGui::SameLine();
    const std::string autoplay = input::actions::label(Action::ToggleAutoplay);
    const bool clicked = widgets::seg_icon("autoplay", SegmentPosition::Alone,
                                           state.autoplay_running, ui::Icon::Autoplay, autoplay);
    segment_hint(state, Action::ToggleAutoplay);
    if (clicked)
        requests.commands.push_back(Action::ToggleAutoplay);
}

// A thin line between the two halves; the caller leaves 10 points on either side.
void divider() {
    // The invisible button reserves 1 by 18 points in the row and supplies the rectangle that both
    // the line and the accessibility record use; its click result is ignored.
    ImGui::InvisibleButton("divider", {1.0F, 18.0F}, ImGuiButtonFlags_None);
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    ImGui::GetWindowDrawList()->AddLine({lo.x + 0.5F, lo.y}, {lo.x + 0.5F, hi.y},
                                        ImGui::GetColorU32(ImGuiCol_Separator), 1.0F);
    add_access(access::Role::Group, i18n::tr("board-controls-divider"), {});
}

// The box used while no finding can be chosen: a fixed label.
void finding_box_label(const std::string& text, const std::string& tooltip) {
    const ImGuiStyle& st = ImGui::GetStyle();
    const ImVec2 ts = ImGui::CalcTextSize(text.c_str());
    // Uses the same minimum width and padding rule as the number boxes, and the height of a framed
    // widget, to line up with its neighbours.
    const ImVec2 size{std::max(BOX_MIN_WIDTH, ts.x + 2 * st.FramePadding.x),
                      ImGui::GetFrameHeight()};
    ImGui::InvisibleButton("finding_box", size, ImGuiButtonFlags_None);
    const ImVec2 lo = ImGui::GetItemRectMin();
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    dl.AddRectFilled(lo, {lo.x + size.x, lo.y + size.y}, ImGui::GetColorU32(ImGuiCol_FrameBg),
                     4.0F);
    // Centred by halving the space left over: a 60 point box with a 40 point text leaves 10 on
    // either side.
    dl.AddText({lo.x + (size.x - ts.x) / 2, lo.y + (size.y - ts.y) / 2},
               ImGui::GetColorU32(ImGuiCol_TextDisabled), text.c_str());
    add_access(access::Role::Text, tooltip, text);
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", tooltip.c_str());
}

// Draws the chip that names the filter in force and, when it is clicked, opens the popup with the
// findings rows. OpenPopup and BeginPopup must run at the same id stack level, or the popup's name
// would give two different ids and it would not open.
void filter_button(const MoveControlsState& state, review::FindingsFilter& filter) {
    static const review::MistakeClasses NO_CLASSES;
    const review::MistakeClasses& classes = state.classes ? *state.classes : NO_CLASSES;
    const std::string kind = findings_kind_label(filter, classes);
    // Players 0 and 1 map to their own sides; any larger value is cut to 2.
    const auto side = static_cast<widgets::ChipSide>(std::min<int>(filter.player, 2));
    const bool clicked = widgets::filter_chip("filter", SegmentPosition::Last, side, kind,
                                              i18n::tr("board-controls-filter"));
    // Asked before the popup is drawn, because the popup's rows would replace the chip as the last
    // item.
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s\n%s", i18n::tr("board-controls-filter").c_str(),
                          i18n::tr("board-controls-filter.tooltip").c_str());
    if (clicked)
        ImGui::OpenPopup("findings_filter");
    // At least 170 wide; 1e9 stands for no upper limit.
    ImGui::SetNextWindowSizeConstraints({170.0F, 0.0F}, {1e9F, 1e9F});
    const ImU32 accent = ui::to_draw(settings_sync::chrome_in_force().accent);
    ImGui::PushStyleColor(ImGuiCol_Header, accent);
    ImGui::PushStyleColor(ImGuiCol_HeaderHovered, accent);
    if (ImGui::BeginPopup("findings_filter")) {
        if (findings_menu(filter, classes))
            ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
    }
    // Popped outside the if, since the two colours are pushed whether or not the popup is open.
    ImGui::PopStyleColor(2);
}

void findings(const MoveControlsState& state,
              review::FindingsFilter& filter,
              MoveControlsRequests& requests,
              ImGuiID row) {
    const std::string prev = i18n::tr("board-controls-prev-finding");
    const bool hidden = state.hidden.has_value();
    ImGui::BeginDisabled(hidden);
    const bool back =
        widgets::icon_segment("prev_finding", SegmentPosition::Alone, ui::Icon::PrevMistake, prev);
    segment_hint(state, Action::PrevMistake);
    ImGui::EndDisabled();
    if (back && !hidden)
        requests.commands.push_back(Action::PrevMistake);
    ImGui::SameLine();
    // The order decides what the box shows: the hidden text first, then a number box if there are
    // findings, then "none" if the findings are known, and otherwise the pending text.
    if (hidden) {
        finding_box_label(*state.hidden, *state.hidden);
    } else if (state.total > 0) {
        const ImGuiID key = ui_state::child(row, "goto_finding");
        // The number under the user's drag if there is one, else the position, else 0 when the
        // board is not on a finding.
        const int shown_value =
            ui_state::read<std::int32_t>(ImGui::GetCurrentContext(), key)
                .value_or(static_cast<int>(state.on_finding ? state.position : 0));
        const std::string text =
            finding_box_text(static_cast<std::uint32_t>(std::max(0, shown_value)), state.total);
        const float width = std::max(BOX_MIN_WIDTH, ImGui::CalcTextSize(text.c_str()).x +
                                                        2 * ImGui::GetStyle().FramePadding.x);
        const int current = static_cast<int>(state.on_finding ? state.position : 0);
        if (const auto typed =
                number_box("##goto_finding", key, current, static_cast<int>(state.total),
                           ui::literal_format(text), width)) {
            // Positions count from 1 and 0 means no finding, so dragging down to 0 sends no
            // request.
            if (*typed != current && *typed != 0)
                requests.go_to_finding = static_cast<std::uint32_t>(*typed);
        }
        add_access(access::Role::Slider, i18n::tr("board-controls-finding-box"), text);
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", i18n::tr("board-controls-finding-box").c_str());
    } else if (state.findings_known) {
        finding_box_label(i18n::tr("board-controls-finding-none", {{"total", 0.0}}),
                          i18n::tr("board-controls-no-findings"));
    } else {
        finding_box_label(i18n::tr("board-controls-finding-pending"),
                          i18n::tr("board-controls-finding-pending.tooltip"));
    }
    ImGui::SameLine();
    // Joins the next button and the filter chip with a 1 point gap, as step_group does for its
    // buttons.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {1.0F, 4.0F});
    ImGui::BeginGroup();
    const std::string next = i18n::tr("board-controls-next-finding");
    ImGui::BeginDisabled(hidden);
    const bool forward =
        widgets::icon_segment("next_finding", SegmentPosition::First, ui::Icon::NextMistake, next);
    segment_hint(state, Action::NextMistake);
    ImGui::EndDisabled();
    if (forward && !hidden)
        requests.commands.push_back(Action::NextMistake);
    ImGui::SameLine();
    filter_button(state, filter);
    ImGui::EndGroup();
    ImGui::PopStyleVar();
}

}  // namespace

std::string finding_box_text(std::uint32_t value, std::uint32_t total) {
    const double t = static_cast<double>(total);
    // Value 0 gives the text for standing on no finding, which still names the total; from 1 up
    // the text carries both numbers.
    if (value < 1)
        return i18n::tr("board-controls-finding-none", {{"total", t}});
    return i18n::tr("board-controls-finding-at",
                    {{"at", static_cast<double>(value)}, {"total", t}});
}

std::string findings_kind_label(const review::FindingsFilter& filter,
                                const review::MistakeClasses& classes) {
    switch (filter.kind) {
        case review::FindingsKind::Mistakes:
            return i18n::tr("menu-findings-kind-mistakes");
        case review::FindingsKind::Highlights:
            return i18n::tr("menu-findings-kind-highlights");
        case review::FindingsKind::All:
            return i18n::tr("menu-findings-kind-all");
        case review::FindingsKind::Class:
            return review::classes::class_name(classes, filter.class_index);
    }
    // Reached only by a kind outside the four cases.
    return {};
}

namespace {

// Draws one selectable row and, when something listens, records it with its selected state as it
// was before this click.
bool menu_row(const std::string& label, bool selected) {
    const bool chosen = ImGui::MenuItem(label.c_str(), nullptr, selected);
    if (access::listening()) {
        const ImVec2 lo = ImGui::GetItemRectMin();
        const ImVec2 sz = ImGui::GetItemRectSize();
        const access::NodeId n =
            access::add(access::Role::MenuItem, label, {}, access::Bounds{lo.x, lo.y, sz.x, sz.y});
        if (access::Node* node = access::node(n))
            node->selected = selected;
    }
    return chosen;
}

}  // namespace

// Draws the three sections and writes a choice straight into the filter. The answer comes from
// comparing it with the copy taken on entry, so picking the row already in force answers false.
bool findings_menu(review::FindingsFilter& filter, const review::MistakeClasses& classes) {
    const review::FindingsFilter before = filter;
    ImGui::TextDisabled("%s", i18n::tr("menu-findings-player-heading").c_str());
    const std::pair<const char*, std::uint8_t> players[] = {
        {"menu-findings-player-either", review::PLAYER_EITHER},
        {"menu-findings-player-black", 0},
        {"menu-findings-player-white", 1}};
    for (const auto& [id, player] : players) {
        if (menu_row(i18n::tr(id), filter.player == player))
            filter.player = player;
    }
    ImGui::Separator();
    ImGui::TextDisabled("%s", i18n::tr("menu-findings-kind-heading").c_str());
    const std::pair<const char*, review::FindingsKind> kinds[] = {
        {"menu-findings-kind-mistakes", review::FindingsKind::Mistakes},
        {"menu-findings-kind-highlights", review::FindingsKind::Highlights},
        {"menu-findings-kind-all", review::FindingsKind::All}};
    for (const auto& [id, kind] : kinds) {
        if (menu_row(i18n::tr(id), filter.kind == kind))
            filter.kind = kind;
    }
    ImGui::Separator();
    ImGui::TextDisabled("%s", i18n::tr("menu-findings-class-heading").c_str());
    // Counts k down to 1 and uses k - 1 as the index, because an unsigned counter tested for being
    // at least 0 would never stop. Three classes are drawn as 2, 1, 0.
    for (std::size_t k = classes.thresholds.size(); k > 0; --k) {
        const std::uint64_t c = k - 1;
        // Keeps rows apart even if two classes have the same name.
        ImGui::PushID(static_cast<int>(c));
        // Both parts are needed: class_index keeps its old value after another kind is chosen and
        // must not leave its row marked.
        const bool on = filter.kind == review::FindingsKind::Class && filter.class_index == c;
        if (menu_row(review::classes::class_name(classes, c), on)) {
            filter.kind = review::FindingsKind::Class;
            filter.class_index = c;
        }
        ImGui::PopID();
    }
    return filter != before;
}

// Centres the row using the width measured on an earlier frame, as the width is known only once
// the row is drawn. With 800 available and nothing remembered, the row starts at 400; if it
// measures 500, that is stored, and the next pass starts it at (800 - 500) / 2 = 150.
void centered_row(const MoveControlsState& state,
                  review::FindingsFilter& filter,
                  MoveControlsRequests& requests,
                  ImGuiID id) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id width_key = ui_state::child(id, "move_controls_width");
    const float remembered = ui_state::temp_f32(ctx, width_key).value_or(0.0F);
    const float available = ImGui::GetContentRegionAvail().x;
    ImGui::PushID(static_cast<int>(id));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {6.0F, 4.0F});
    // Rounded to steps of 1/32: a lead of 100.35 becomes 3211 / 32 = 100.34375. A row wider than
    // the space gives a negative lead and stays at the left edge.
    const float lead = std::round((available - remembered) / 2 * 32.0F) / 32.0F;
    if (lead > 0)
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + lead);
    const float start = ImGui::GetCursorPosX();
    navigation(state, requests, id);
    ImGui::SameLine(0.0F, 10.0F);
    divider();
    ImGui::SameLine(0.0F, 10.0F);
    findings(state, filter, requests, id);
    ImGui::SameLine();
    // SameLine has put the cursor one spacing past the last item, so that spacing is taken off:
    // start 150 and cursor 656 with spacing 6 give 500. This has to be read before the style is
    // popped.
    const float width = ImGui::GetCursorPosX() - ImGui::GetStyle().ItemSpacing.x - start;
    // Ends the line that SameLine left open, so whatever follows starts below the row.
    ImGui::NewLine();
    ImGui::PopStyleVar();
    ImGui::PopID();
    // Differences up to half a point are ignored, so tiny changes in measurement do not ask for a
    // new layout on every frame.
    if (std::fabs(width - remembered) > 0.5F) {
        ui_state::store(ctx, width_key, width);
        requests.relayout = true;
    }
}

}  // namespace moriv::app::panels::move_controls
