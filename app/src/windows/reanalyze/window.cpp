/*
 * Edits the re-analysis choices in place and returns a request in the frame its button is clicked.
 * The state outlives both the window and the game, so values are brought back into bounds each
 * time the fields are drawn, against the last move passed in for that frame. The request is a copy
 * of the choices, which stay in the state for the next opening.
 */
#include "windows/reanalyze/window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <imgui.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/dialog_fields.h"
#include "widgets/frame.h"

namespace moriv::app::windows::reanalyze {
namespace {

namespace df = dialog_fields;

// Rounds to the nearest whole number, halves away from zero, then clamps while still signed, so a
// negative value becomes `lo` instead of wrapping: 2.5 gives 3, and -1 with `lo` 0 gives 0.
std::uint32_t whole(double v, std::uint32_t lo, std::uint32_t hi) {
    return static_cast<std::uint32_t>(
        std::clamp(std::llround(v), static_cast<long long>(lo), static_cast<long long>(hi)));
}

void tooltip(const char* message) {
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr(message).c_str());
}

void range(ReanalyzeState& state, std::uint32_t last, const std::string& label) {
    bool on = state.range.has_value();
    // Ticking starts with the whole game, 0 to `last`; unticking drops the range, so its ends are
    // not remembered.
    if (ImGui::Checkbox("##range_on", &on))
        state.range = on ? std::optional<MoveRange>(MoveRange{0, last}) : std::nullopt;
    if (const access::NodeId n = df::record_item(access::Role::CheckBox, label))
        access::node(n)->toggled = on;
    ImGui::SameLine();
    if (!state.range) {
        const std::string whole_game = i18n::tr("files-reanalyze-range-whole");
        ImGui::TextUnformatted(whole_game.c_str());
        df::record_item(access::Role::Text, whole_game);
        return;
    }
    MoveRange& r = *state.range;
    // The range may come from a longer game: 50 to 200 becomes 50 to 120 when the main line ends
    // at move 120.
    r.from = std::min(r.from, last);
    r.to = std::min(r.to, last);
    const std::string to_text = i18n::tr("files-reanalyze-range-to");
    double from = r.from;
    df::number_box("##from", from, 0, last, 0.2F, 1, 0, label, 70);
    r.from = whole(from, 0, last);
    ImGui::SameLine();
    ImGui::TextUnformatted(to_text.c_str());
    ImGui::SameLine();
    double to = r.to;
    df::number_box("##to", to, 0, last, 0.2F, 1, 0, to_text, 70);
    r.to = whole(to, 0, last);
    // Keeps the ends in order by moving only the upper one: raising `from` to 80 while `to` is 60
    // gives 80 to 80.
    r.to = std::max(r.to, r.from);
}

}  // namespace

void open(ReanalyzeState& state, std::uint32_t engine_max_visits) {
    // Only an unset value takes the engine's limit, so a later opening keeps the user's number. A
    // limit of 0 becomes 1.
    if (!state.visits)
        state.visits = std::clamp<std::uint32_t>(engine_max_visits, 1, MAX_VISITS);
    state.open = true;
}

std::optional<ReanalyzeRequest> fields(ReanalyzeState& state, std::uint32_t last) {
    // The visits are dereferenced below, so they need a value even when the fields are drawn
    // without a call to `open`.
    if (!state.visits)
        state.visits = 1;
    // When the grid is not drawn, the note and the button still are, and a click then sends the
    // stored values.
    if (df::begin_grid("reanalyze_fields")) {
        const std::string visits = i18n::tr("files-reanalyze-visits");
        df::row(visits);
        double v = *state.visits;
        df::number_box("##visits", v, 1, MAX_VISITS, 1.0F, 1, 0, visits);
        tooltip("files-reanalyze-visits.tooltip");
        state.visits = whole(v, 1, MAX_VISITS);
        const std::string mistakes = i18n::tr("files-reanalyze-mistakes");
        df::row(mistakes);
        ImGui::Checkbox("##mistakes", &state.only_losses);
        tooltip("files-reanalyze-mistakes.tooltip");
        if (const access::NodeId n = df::record_item(access::Role::CheckBox, mistakes))
            access::node(n)->toggled = state.only_losses;
        const std::string range_label = i18n::tr("files-reanalyze-range");
        df::row(range_label);
        range(state, last, range_label);
        df::end_grid();
    }
    ImGui::Dummy(ImVec2(0, 6));
    const std::string note = i18n::tr("files-reanalyze-note");
    ImGui::TextWrapped("%s", note.c_str());
    df::record_item(access::Role::Text, note);
    const std::string start = i18n::tr("files-reanalyze-start");
    const bool clicked = ImGui::Button(start.c_str());
    df::record_item(access::Role::Button, start);
    if (!clicked)
        return std::nullopt;
    return ReanalyzeRequest{state.range, *state.visits, state.only_losses};
}

std::optional<ReanalyzeRequest> window(ReanalyzeState& state, std::uint32_t last) {
    if (!state.open)
        return std::nullopt;
    std::optional<ReanalyzeRequest> request;
    const std::string title = i18n::tr("files-reanalyze-title");
    frame::show_window("reanalyze", title, state.open, 380, 260, frame::WindowPlacement::centred(),
                       [&]() {
                           const access::NodeId node =
                               access::listening() ? access::add(access::Role::Window, title) : 0;
                           access::Scope in_window(node);
                           request = fields(state, last);
                       });
    // Closed only after the frame has been drawn, so the body is complete in the frame that
    // returns the request.
    if (request)
        state.open = false;
    return request;
}

}  // namespace moriv::app::windows::reanalyze
