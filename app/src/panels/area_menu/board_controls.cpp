#include "panels/area_menu/board_controls.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "i18n/board_values.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "panels/menu_bar/rows.h"
#include "ui/access.h"
#include "ui/literal_format.h"
#include "ui/ui_state.h"

namespace moriv::app::area_menu {
namespace {

constexpr float SLIDER_WIDTH = 140;
constexpr float SLOTS_MIN_WIDTH = 150;
constexpr float FIELDS_MIN_WIDTH = 210;

std::string infinity() {
    return i18n::tr("board-menu-candidate-count-all");
}

// One slider with its label beside it and its tooltip; the new stop when the user moved it
// (the toolkit answers only a change of stop).
std::optional<int> slider(
    const char* message, int stop, int first, int last, const std::string& text) {
    const std::string label = i18n::tr(message);
    int value = std::clamp(stop, first, last);
    ImGui::PushID(message);
    ImGui::SetNextItemWidth(SLIDER_WIDTH);
    const bool moved = ui_state::senses_drags(ImGui::SliderInt("##slider", &value, first, last,
                                                               ui::literal_format(text).c_str(),
                                                               ImGuiSliderFlags_AlwaysClamp));
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr(std::string(message) + ".tooltip").c_str());
    if (access::listening()) {
        const ImVec2 lo = ImGui::GetItemRectMin();
        const ImVec2 hi = ImGui::GetItemRectMax();
        access::set_range(access::add(access::Role::Slider, label, text,
                                      access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}),
                          value, first, last);
    }
    ImGui::SameLine();
    ImGui::TextUnformatted(label.c_str());
    ImGui::PopID();
    if (!moved)
        return std::nullopt;
    return std::clamp(value, first, last);
}

}  // namespace

int candidate_count_stop(std::uint32_t stored) {
    return stored >= 1 && stored <= 20 ? static_cast<int>(stored) : COUNT_ALL_STOP;
}

std::string candidate_count_text(int stop, std::uint32_t stored) {
    if (stop < COUNT_ALL_STOP)
        return std::to_string(stop);
    return stored != 0 ? std::to_string(stored) : infinity();
}

std::uint32_t candidate_count_of(int stop) {
    return stop >= COUNT_ALL_STOP ? 0 : static_cast<std::uint32_t>(std::max(stop, 1));
}

int candidate_threshold_stop(const std::optional<float>& stored) {
    if (!stored || !std::isfinite(*stored))
        return THRESHOLD_NONE_STOP;
    return static_cast<int>(std::clamp(std::round(*stored * 10.0F), 0.0F, 101.0F));
}

std::string candidate_threshold_text(int stop, const std::optional<float>& stored) {
    if (stop < THRESHOLD_NONE_STOP)
        return i18n::format_fixed(stop / 10.0, 1);
    return stored && std::isfinite(*stored) ? i18n::format_fixed(*stored, 1) : infinity();
}

std::optional<float> candidate_threshold_of(int stop) {
    if (stop >= THRESHOLD_NONE_STOP)
        return std::nullopt;
    return static_cast<float>(std::max(stop, 0)) / 10.0F;
}

int candidate_min_visits_stop(std::uint32_t stored) {
    return static_cast<int>(std::min<std::uint32_t>(stored, MIN_VISITS_LAST_STOP));
}

std::string candidate_min_visits_text(int stop, std::uint32_t stored) {
    const double shown =
        stop < MIN_VISITS_LAST_STOP ? stop : std::max<std::uint32_t>(stored, MIN_VISITS_LAST_STOP);
    return i18n::format_percent(shown, 0);
}

int numbers_stop(const board::ViewOptions& view) {
    switch (view.numbers) {
        case board::MoveNumbers::Off:
            return 0;
        case board::MoveNumbers::Last:
            return std::clamp(static_cast<int>(view.numbers_last), 1, 30);
        case board::MoveNumbers::All:
            return NUMBERS_ALL_STOP;
    }
    return 0;
}

std::string numbers_text(int stop, const board::ViewOptions& view) {
    if (stop >= NUMBERS_ALL_STOP)
        return infinity();
    if (stop >= 30 && view.numbers == board::MoveNumbers::Last)
        return std::to_string(view.numbers_last);
    return std::to_string(stop);
}

board::ViewOptions numbers_of(int stop, board::ViewOptions view) {
    if (stop >= NUMBERS_ALL_STOP) {
        view.numbers = board::MoveNumbers::All;
    } else if (stop <= 0) {
        view.numbers = board::MoveNumbers::Off;
    } else {
        view.numbers = board::MoveNumbers::Last;
        view.numbers_last = static_cast<std::uint16_t>(stop);
    }
    return view;
}

void candidate_count_item(std::uint32_t& count) {
    const int stop = candidate_count_stop(count);
    if (const auto moved = slider("board-menu-candidate-count", stop, 1, COUNT_ALL_STOP,
                                  candidate_count_text(stop, count));
        moved)
        count = candidate_count_of(*moved);
}

void candidate_threshold_item(std::optional<float>& threshold) {
    const int stop = candidate_threshold_stop(threshold);
    if (const auto moved = slider("board-menu-candidate-threshold", stop, 0, THRESHOLD_NONE_STOP,
                                  candidate_threshold_text(stop, threshold));
        moved)
        threshold = candidate_threshold_of(*moved);
}

void candidate_min_visits_item(std::uint32_t& percent) {
    const int stop = candidate_min_visits_stop(percent);
    if (const auto moved = slider("board-menu-candidate-min-visits", stop, 0, MIN_VISITS_LAST_STOP,
                                  candidate_min_visits_text(stop, percent));
        moved)
        percent = static_cast<std::uint32_t>(*moved);
}

bool numbers_menu(board::ViewOptions& view) {
    const int stop = numbers_stop(view);
    const auto moved =
        slider("board-menu-numbers", stop, 0, NUMBERS_ALL_STOP, numbers_text(stop, view));
    if (!moved)
        return false;
    const board::ViewOptions changed = numbers_of(*moved, view);
    if (changed == view)
        return false;
    view = changed;
    return true;
}

bool layer_items(board::ViewOptions& view) {
    struct Layer {
        const char* message;
        bool board::ViewOptions::*field;
    };

    static constexpr Layer LAYERS[] = {
        {"menu-toggle-candidates", &board::ViewOptions::candidates},
        {"menu-toggle-ownership", &board::ViewOptions::ownership},
        {"menu-toggle-policy", &board::ViewOptions::policy},
        {"menu-toggle-eval-dots", &board::ViewOptions::eval_dots},
        {"menu-toggle-death-marks", &board::ViewOptions::death_marks},
        {"menu-toggle-coordinates", &board::ViewOptions::coordinates},
        {"menu-toggle-variation-letters", &board::ViewOptions::variation_letters},
        {"board-menu-preview-playout", &board::ViewOptions::hover_pv},
        {"board-menu-next-move", &board::ViewOptions::next_move},
        {"board-menu-board-buttons", &board::ViewOptions::buttons},
    };
    bool changed = false;
    for (const Layer& layer : LAYERS) {
        if (panels::menu_bar::menu_check_row(i18n::tr(layer.message), view.*layer.field)) {
            view.*layer.field = !(view.*layer.field);
            changed = true;
        }
    }
    return changed;
}

std::array<settings::TextField, 11> candidate_field_order() {
    using F = settings::TextField;
    return {F::ScoreDelta, F::WinrateDelta, F::Score, F::Winrate, F::Visits, F::VisitShare,
            F::BehindBest, F::Prior,        F::Rank,  F::Order,   F::None};
}

settings::TextField& candidate_slot(settings::CandidateText& text, i18n::CandidateSlot slot) {
    switch (slot) {
        case i18n::CandidateSlot::Line1:
            return text.line1;
        case i18n::CandidateSlot::Line2:
            return text.line2;
        case i18n::CandidateSlot::Line3:
            return text.line3;
        case i18n::CandidateSlot::TopLeft:
            return text.top_left;
        case i18n::CandidateSlot::TopRight:
            return text.top_right;
        case i18n::CandidateSlot::BottomLeft:
            return text.bottom_left;
        case i18n::CandidateSlot::BottomRight:
            return text.bottom_right;
    }
    return text.line1;
}

void candidate_field_menu(settings::TextField& field) {
    namespace mb = panels::menu_bar;
    mb::min_width(FIELDS_MIN_WIDTH);
    // A choice closes the whole menu (the radio row closes its popups).
    for (const settings::TextField option : candidate_field_order()) {
        if (mb::menu_radio(i18n::board_field_name(option), field == option))
            field = option;
    }
}

void candidate_text_menu(settings::CandidateText& text) {
    namespace mb = panels::menu_bar;
    const std::string title = i18n::tr("board-menu-candidate-text");
    const mb::Submenu sub = mb::begin_submenu(title + "###candidate_text", title, true);
    if (!sub.open)
        return;
    const access::Scope scope(sub.node);
    mb::min_width(SLOTS_MIN_WIDTH);
    for (std::uint8_t i = 0; i < 7; ++i) {
        const auto slot = static_cast<i18n::CandidateSlot>(i);
        const std::string name = i18n::board_slot_name(slot);
        const mb::Submenu inner =
            mb::begin_submenu(name + "###slot" + std::to_string(i), name, true);
        if (!inner.open)
            continue;
        const access::Scope in_slot(inner.node);
        candidate_field_menu(candidate_slot(text, slot));
        ImGui::EndMenu();
    }
    ImGui::EndMenu();
}

}  // namespace moriv::app::area_menu
