#include "app/bodies/coach.h"

#include <algorithm>
#include <variant>

#include "moriv/base/log.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/background.h"
#include "coach/exchange.h"
#include "coach/request.h"
#include "coach/state.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/spinner.h"
#include "widgets/text.h"

namespace moriv::app::coach {

namespace {

constexpr float GAP = 6.0F;
constexpr float SHEET_GAP = 8.0F;
constexpr float MARGIN = 6.0F;
constexpr float ADVICE_SIZE = 15.0F;
constexpr float SHEET_SIZE = 11.0F;
// The failure's colour: the notices' error red, readable on the light and dark themes.
const ImVec4 ERROR_COLOUR{0.86F, 0.26F, 0.22F, 1.0F};

access::NodeId item_node(access::Role role, std::string_view name, std::string_view value = {}) {
    if (!access::listening())
        return 0;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return access::add(role, name, value,
                       access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y});
}

void tooltip_any(const std::string& text) {
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        return;
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(ImGui::GetFontSize() * 24.0F);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

void weak_text(const std::string& text) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
    ImGui::PushTextWrapPos(0.0F);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    item_node(access::Role::Text, text);
}

// Wrapped text at a font size in points (the window's scale goes back afterwards).
void sized_text(const std::string& text, float size) {
    const float base = ImGui::GetFontSize();
    ImGui::SetWindowFontScale(base > 0.0F ? size * panels::widgets::points() / base : 1.0F);
    ImGui::PushTextWrapPos(0.0F);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::SetWindowFontScale(1.0F);
}

void gap(float points) {
    ImGui::Dummy(ImVec2(0.0F, points));
}

// Starts the question about `node`: the request, the node in flight, the task.
void ask(App& app, game::NodeKey node, std::size_t analyzed) {
    CoachState& state = app.coach;
    CoachRequest request = build_request(node, app.doc.review(), i18n::current_langid());
    state.asking = node;
    if (!app.work || !app.work->runtime) {
        // An App without its runtime (interface tests) files the failure at once.
        state.asking.reset();
        state.replies.insert_or_assign(
            node, CoachRecord{analyzed, CoachResult(std::in_place_type<std::string>,
                                                    "the background runtime is not running")});
        return;
    }
    CoachTask task;
    task.request = std::move(request);
    task.url = app.shell.settings.coach.url;
    task.events = app.work->events;
    task.generation = state.generation;
    task.node = node;
    task.stamp = analyzed;
    task.limits = limits_from_environment();
    task.stop = state.stop;
    spawn_ask(app.work->runtime->handle(), std::move(task));
}

}  // namespace

Controls ask_controls(const CoachView& view) {
    Controls out;
    const bool enabled = view.has_move && view.hidden == Hidden::Visible && !view.busy;
    const std::string ask_label = i18n::tr("coach-ask");
    ImGui::BeginDisabled(!enabled);
    const bool clicked = ImGui::Button((ask_label + "###coach-ask").c_str());
    ImGui::EndDisabled();
    if (access::Node* n = access::node(item_node(access::Role::Button, ask_label)))
        n->disabled = !enabled;
    tooltip_any(i18n::tr("coach-ask.tooltip"));
    out.ask = clicked && enabled;
    ImGui::SameLine();
    bool value = view.auto_ask;
    const std::string auto_label = i18n::tr("coach-auto");
    if (ImGui::Checkbox((auto_label + "###coach-auto").c_str(), &value))
        out.auto_value = value;
    if (access::Node* n = access::node(item_node(access::Role::CheckBox, auto_label)))
        n->toggled = value;
    tooltip_any(i18n::tr("coach-auto.tooltip"));
    if (view.asking) {
        ImGui::SameLine();
        const std::string asking = i18n::tr("coach-asking");
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
        panels::widgets::spinner_line(asking);
        ImGui::PopStyleColor();
        item_node(access::Role::Text, asking);
    }
    return out;
}

void copy_button(const std::string& sheet_text) {
    const std::string label = i18n::tr("coach-copy");
    if (ImGui::SmallButton((label + "###coach-copy").c_str()))
        ImGui::SetClipboardText(sheet_text.c_str());
    item_node(access::Role::Button, label);
}

Controls sheet(const CoachView& view) {
    const Controls out = ask_controls(view);
    if (view.hidden != Hidden::Visible) {
        gap(GAP);
        weak_text(i18n::tr(view.hidden == Hidden::Play ? "coach-hidden-play" : "coach-hidden"));
        return out;
    }
    if (!view.has_move) {
        gap(GAP);
        weak_text(i18n::tr("coach-no-move"));
        return out;
    }
    if (view.analyzed < view.positions) {
        weak_text(i18n::tr("coach-reading", {{"analyzed", static_cast<double>(view.analyzed)},
                                             {"positions", static_cast<double>(view.positions)}}));
    }
    gap(GAP);
    switch (view.state) {
        case ShownState::Reply: {
            sized_text(view.advice, ADVICE_SIZE);
            item_node(access::Role::Text, view.advice);
            std::string credit = i18n::tr("coach-model", {{"model", view.model}});
            if (view.stale)
                credit += " \u00B7 " + i18n::tr("coach-stale");
            weak_text(credit);
            if (view.sheet) {
                gap(SHEET_GAP);
                const std::string heading = i18n::tr("coach-sheet");
                const bool open = ImGui::CollapsingHeader((heading + "###coach-sheet").c_str());
                if (access::Node* n = access::node(item_node(access::Role::Button, heading)))
                    n->toggled = open;
                if (open) {
                    copy_button(*view.sheet);
                    sized_text(*view.sheet, SHEET_SIZE);
                    item_node(access::Role::Text, *view.sheet);
                }
            }
            break;
        }
        case ShownState::Failed: {
            const std::string text = i18n::tr("coach-failed", {{"error", view.error}});
            ImGui::PushStyleColor(ImGuiCol_Text, ERROR_COLOUR);
            ImGui::PushTextWrapPos(0.0F);
            ImGui::TextUnformatted(text.c_str());
            ImGui::PopTextWrapPos();
            ImGui::PopStyleColor();
            item_node(access::Role::Text, text);
            break;
        }
        case ShownState::None:
            if (!view.asking)
                weak_text(i18n::tr("coach-empty"));
            break;
    }
    return out;
}

Controls scroll_body(ImVec2 min, ImVec2 max, ImGuiID id, const CoachView& view) {
    ImGui::SetCursorScreenPos(ImVec2(min.x + MARGIN, min.y + MARGIN));
    const ImVec2 size(std::max(1.0F, max.x - min.x - 2 * MARGIN),
                      std::max(1.0F, max.y - min.y - 2 * MARGIN));
    Controls out;
    ImGui::PushID(static_cast<int>(id));
    // Part of its area for the keyboard: Tab reaches its controls with the area's own.
    if (ImGui::BeginChild("coach_area", size, false, ImGuiWindowFlags_NavFlattened))
        out = sheet(view);
    ImGui::EndChild();
    ImGui::PopID();
    return out;
}

void area_step(App& app, const area_bodies::BodyRegion& region, ImGuiID id) {
    CoachState& state = app.coach;
    review::Review& rv = app.doc.review();
    const game::NodeKey node = app.doc.current;
    // 1-2.
    CoachView view;
    view.hidden = opinion::hidden(app);
    const ReadingProgress progress = reading_progress(rv.game, node, rv);
    view.positions = progress.positions;
    view.analyzed = progress.analyzed;
    view.has_move = progress.has_move;
    // 3. The engine reads what is missing (a line already read or asked for sends nothing).
    if (view.hidden == Hidden::Visible) {
        for (const auto& line : progress.lines) {
            auto sent = review::request_coach_line(rv, node, line);
            if (!sent) {
                moriv::log::debug(LOG_TARGET, "exploring a line for the coach failed: " +
                                                  moriv::engine::display(sent.error()));
                break;
            }
        }
    }
    // 4.
    const auto found = state.replies.find(node);
    if (found != state.replies.end()) {
        const CoachRecord& record = found->second;
        if (const auto* reply = std::get_if<Reply>(&record.result)) {
            view.state = ShownState::Reply;
            view.advice = reply->advice;
            view.model = reply->model;
            view.sheet = reply->sheet;
        } else {
            view.state = ShownState::Failed;
            view.error = std::get<std::string>(record.result);
        }
        view.stale = record.stamp != view.analyzed;
    }
    view.asking = state.asking == node;
    view.busy = state.asking.has_value();
    view.auto_ask = state.auto_ask;
    // 5.
    const Controls controls = scroll_body(region.min, region.max, id, view);
    if (controls.auto_value)
        state.auto_ask = *controls.auto_value;
    // 6-7. A click asks at once; the switch asks once the reading is done, and only about a
    // node without an answer (a failure counts: the button asks again).
    if (view.hidden != Hidden::Visible || !view.has_move)
        return;
    const bool by_hand = controls.ask;
    const bool by_itself = state.auto_ask && view.analyzed == view.positions &&
                           found == state.replies.end() && !state.asking;
    if (by_hand || by_itself)
        ask(app, node, view.analyzed);
}

void body(App& app,
          const area_bodies::BodyRegion& region,
          ImGuiID id,
          const areas::Area&,
          area_bodies::AreaChanges&) {
    area_step(app, region, id);
}

}  // namespace moriv::app::coach
