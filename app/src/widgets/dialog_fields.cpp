/*
 * Draws dialog cells in immediate mode: each call draws its widget, lets the caller's value be
 * edited in place and reports what happened in this frame. Text cells go through `text_box` and
 * numeric cells through `number_box`, whose drag, step and change flags `komi_field` uses to
 * correct the result. The toolkit answers questions about the last item only, so each cell asks
 * about focus, edits and bounds before it draws another widget. State that must outlive a frame is
 * stored under identifiers made inside the cell's own ID scope, so cells with different ids keep
 * separate state.
 */
#include "widgets/dialog_fields.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <imgui.h>
#include <imgui_internal.h>

#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "ui/icons.h"
#include "ui/ui_state.h"
#include "widgets/date_picker.h"

namespace moriv::app::windows::dialog_fields {
namespace {

constexpr float RANK_WIDTH = 70;
constexpr float CALENDAR_ICON = 12;
constexpr double MAX_MAIN_TIME = 525'600;  // a year of minutes

// The states of a number box kept in the toolkit's store.
constexpr int SHOWING = 0;
constexpr int TEXT_ASKED = 1;  // turned into a text box; the text box takes focus next
// Set once the text box is active, so that losing the focus from here on ends the editing at once
// instead of counting as waiting.
constexpr int TYPING = 2;
// Frames a text box may wait for the focus before the box gives up and shows the number again.
constexpr int FOCUS_WAIT = 4;

access::Bounds last_bounds() {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The toolkit edits the string's own storage. Resizing may move that storage, so `Buf` has to be
// pointed at the new address before returning; otherwise the toolkit would write to freed memory.
int resize_string(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        auto* s = static_cast<std::string*>(data->UserData);
        s->resize(static_cast<std::size_t>(data->BufTextLen));
        data->Buf = s->data();
    }
    return 0;
}

// The size passed is the capacity plus one, because `capacity()` leaves out the terminator that
// the string always has room for.
bool input_string(const char* id, std::string& text, const std::string& hint) {
    return ImGui::InputTextWithHint(id, hint.c_str(), text.data(), text.capacity() + 1,
                                    ImGuiInputTextFlags_CallbackResize, resize_string, &text);
}

// Key repeat is off, so an Enter held down from an earlier frame does not count as a new press.
bool enter_down_now() {
    return ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
           ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false);
}

void set_width(float width) {
    // A width of -FLT_MIN is the toolkit's way to say "up to the right edge"; zero and above are
    // passed on as points.
    ImGui::SetNextItemWidth(width < 0 ? -FLT_MIN : width);
}

// Gregorian leap years: 2000 and 2024 have 29 days in February, 1900 has 28. The month must be at
// least 1, since it indexes the table; `parse_iso_date` checks it first.
int days_in_month(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[(month - 1) % 12];
}

}  // namespace

// ---- the fields grid ----

bool begin_grid(const char* id) {
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(6, 3));
    const bool open = ImGui::BeginTable(id, 2, ImGuiTableFlags_SizingFixedFit);
    if (!open) {
        // A skipped table gets no `end_grid`, so the style pushed above is popped here to keep the
        // style stack balanced.
        ImGui::PopStyleVar();
        return false;
    }
    ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableSetupColumn("field", ImGuiTableColumnFlags_WidthStretch);
    return true;
}

void end_grid() {
    ImGui::EndTable();
    ImGui::PopStyleVar();
}

void row(const std::string& label) {
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    // Lowers the label by the frame padding, so that its text lines up with the text inside the
    // framed field beside it.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.c_str());
    ImGui::TableSetColumnIndex(1);
}

void row_without_label() {
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(1);
}

std::size_t tab_strip(std::string_view list_name,
                      std::span<const char* const> label_ids,
                      std::size_t current) {
    const access::NodeId strip =
        access::listening() ? access::add(access::Role::List, list_name) : 0;
    const access::Scope scope(strip);
    ImGuiContext& g = *ImGui::GetCurrentContext();
    // The arrows move the keyboard along the tabs, and the page shown follows the tab they
    // reach, as a desktop's tabs do; Tab only passes over them. An arrow pressed on a tab is
    // kept a frame, as the toolkit moves the keyboard the frame after the press.
    const ImGuiID arrowed_key = ImGui::GetID("##arrowed");
    // A key without a mapping gives a negative index, which must not reach the key test. Repeat is
    // left on, so a held arrow keeps moving along the tabs.
    const auto pressed = [](ImGuiKey key) {
        const int index = ImGui::GetKeyIndex(key);
        return index >= 0 && ImGui::IsKeyPressed(index);
    };
    const bool arrow = pressed(ImGuiKey_LeftArrow) || pressed(ImGuiKey_RightArrow);
    const bool arrowed = ui_state::read<bool>(&g, arrowed_key).value_or(false);
    bool on_a_tab = false;
    std::size_t chosen = current;
    for (std::size_t i = 0; i < label_ids.size(); ++i) {
        const std::string label = i18n::tr(label_ids[i]);
        if (i > 0)
            ImGui::SameLine();
        // As tall as a frame, and never shorter than the 24 points of the plain look: the
        // label stands whole at every scale.
        const ImVec2 size(ImGui::CalcTextSize(label.c_str()).x + 0.75F * ImGui::GetFontSize(),
                          std::max(24.0F, ImGui::GetFrameHeight()));
        // The index keeps the identifiers of two tabs apart even when their translated labels are
        // the same.
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Selectable(label.c_str(), current == i, 0, size))
            chosen = i;
        const ImGuiID tab = ImGui::GetItemID();
        on_a_tab |= g.NavId == tab;
        // With Right pressed on tab 0 in one frame, navigation may reach tab 1 only in the next;
        // the stored `arrowed` is still true then, so tab 1 is chosen. Navigation that arrives
        // without an arrow leaves the page alone.
        if (tab == g.NavJustMovedToId && (arrow || arrowed) && !g.NavDisableHighlight)
            chosen = i;
        ImGui::PopID();
        if (access::listening()) {
            const access::NodeId id = access::add(access::Role::ListItem, label, {}, last_bounds());
            if (auto* n = access::node(id))
                n->selected = current == i;
        }
    }
    // Overwritten on each call, so a press counts for this frame and the next one at most, and
    // only if a tab had the navigation focus.
    ui_state::store(&g, arrowed_key, arrow && on_a_tab);
    return chosen;
}

// Must follow its widget directly, since bounds and focus are read from the last item. Returns 0
// when nobody listens.
access::NodeId record_item(access::Role role, std::string_view name, std::string_view value) {
    if (!access::listening())
        return 0;
    const access::NodeId id = access::add(role, name, value, last_bounds());
    // A text field takes typed keys while it is being edited; any other item acts on the
    // keyboard while navigation rests on it.
    const bool focused =
        role == access::Role::TextInput ? ImGui::IsItemActive() : ImGui::IsItemFocused();
    if (access::Node* n = access::node(id); n != nullptr && focused)
        n->focused = true;
    return id;
}

// ---- plain boxes ----

bool left_with_enter() {
    // Losing the focus alone is not enough, since a click elsewhere or Escape also ends the
    // editing.
    return ImGui::IsItemDeactivated() && enter_down_now();
}

bool text_box(const char* id,
              std::string& text,
              std::string_view name,
              const std::string& hint,
              float width) {
    set_width(width);
    input_string(id, text, hint);
    const bool entered = left_with_enter();
    record_item(access::Role::TextInput, name, text);
    return entered;
}

std::string number_text(double value, int decimals, int min_decimals) {
    // Negative `decimals` count as 0, and the minimum is held within 0..most, because `std::clamp`
    // needs ordered bounds. With `decimals` 2 and `min_decimals` 3, both become 2.
    const int most = std::max(decimals, 0);
    return i18n::format_decimal(value,
                                static_cast<std::uint32_t>(std::clamp(min_decimals, 0, most)),
                                static_cast<std::uint32_t>(most));
}

// Runs a small state machine: SHOWING draws the drag box, a click moves to TEXT_ASKED, gaining the
// focus moves to TYPING, and losing it returns to SHOWING. A change of state takes effect in the
// next frame, because the state is read once at the top.
NumberEdit number_box(const char* id,
                      double& value,
                      double min,
                      double max,
                      float speed,
                      double step,
                      int decimals,
                      std::string_view name,
                      float width,
                      int min_decimals) {
    NumberEdit out;
    const double before = value;
    ImGui::PushID(id);
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ImGuiID state_key = ImGui::GetID("##state");
    const ImGuiID wait_key = ImGui::GetID("##wait");
    const ImGuiID step_key = ImGui::GetID("##drag");
    const int state = ui_state::read<int>(ctx, state_key).value_or(SHOWING);
    const std::string shown = number_text(value, decimals, min_decimals);
    set_width(width);
    if (state != SHOWING) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s", shown.c_str());
        // Asked again in each waiting frame, until the box becomes active or the wait runs out.
        if (state == TEXT_ASKED)
            ImGui::SetKeyboardFocusHere();
        // While the box is active the toolkit keeps its own copy of the text, so refilling `buf`
        // from the value does not disturb the typing. The value follows each edit, already
        // clamped, while the text stays as typed.
        if (ImGui::InputText("##text", buf, sizeof buf, ImGuiInputTextFlags_AutoSelectAll)) {
            // The typed number is read the way the language writes it; the toolkit would read
            // only a point.
            if (auto typed = i18n::numbers::parse_number(i18n::current_langid(), buf);
                typed && std::isfinite(*typed))
                value = std::clamp(*typed, min, max);
        }
        if (ImGui::IsItemActive()) {
            ui_state::store<int>(ctx, state_key, TYPING);
        } else if (state == TYPING) {
            ui_state::store<int>(ctx, state_key, SHOWING);
        } else {
            const int waited = ui_state::read<int>(ctx, wait_key).value_or(0) + 1;
            ui_state::store<int>(ctx, wait_key, waited);
            // The fifth frame without focus gives up, so a box that never receives it cannot
            // remain a text box.
            if (waited > FOCUS_WAIT)
                ui_state::store<int>(ctx, state_key, SHOWING);
        }
    } else {
        // The box shows the language's text: a format without a conversion is printed as it
        // is, so its percent signs are doubled.
        std::string format;
        for (char c : shown) {
            format += c;
            if (c == '%')
                format += '%';
        }
        // The toolkit edits a copy, and the steps below build on it, so the caller's value is
        // written once, at the end of this branch.
        double v = value;
        ImGui::DragScalar("##drag", ImGuiDataType_Double, &v, speed, &min, &max, format.c_str(),
                          ImGuiSliderFlags_NoInput | ImGuiSliderFlags_AlwaysClamp);
        out.dragging = ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left);
        // A press released without an edit counts as a click and asks for the text box. Escape
        // also deactivates the item, so it is ruled out.
        if (ImGui::IsItemDeactivated() && !ImGui::IsItemDeactivatedAfterEdit() &&
            !ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))) {
            ui_state::store<int>(ctx, state_key, TEXT_ASKED);
            ui_state::store<int>(ctx, wait_key, 0);
        }
        // Up and Down from the keyboard while the box has it, or an assistive technology's
        // step, whose request names the box (the up step when both come in one frame).
        const auto [up, down] = ui_state::number_box_steps(
            ctx, ImGui::IsItemFocused() && !ImGui::IsItemActive(), step_key);
        // `stepped` is set even when the limit holds the value in place; `changed` then stays
        // false.
        if (up) {
            v = std::min(v + step, max);
            out.stepped = true;
        } else if (down) {
            v = std::max(v - step, min);
            out.stepped = true;
        }
        value = v;
    }
    out.changed = value != before;
    // The text is formatted again because `shown` was made before this frame's edit.
    const access::NodeId box =
        record_item(access::Role::Slider, name, number_text(value, decimals, min_decimals));
    if (access::Node* n = access::node(box)) {
        n->number = value;
        n->minimum = min;
        n->maximum = max;
        n->step = step;
        // The same key that `number_box_steps` was given above, so that a step requested through
        // the record reaches this box.
        n->key = step_key;
        n->actions = static_cast<std::uint8_t>(access::Action::Increment) |
                     static_cast<std::uint8_t>(access::Action::Decrement);
    }
    ImGui::PopID();
    return out;
}

// ---- the shared cells ----

double komi_grid_step(const game::Rules& rules) {
    // The result is an offset, not a distance: grid values lie 1 apart, on whole numbers for 0 (6,
    // 7) and on halves for 0.5 (6.5, 7.5).
    switch (rules.kind()) {
        case game::RulesKind::NewZealand:
        case game::RulesKind::Ing:
            return 0;
        case game::RulesKind::Japanese:
        case game::RulesKind::Chinese:
        case game::RulesKind::Korean:
        case game::RulesKind::AGA:
        case game::RulesKind::TrompTaylor:
        case game::RulesKind::StoneScoring:
        case game::RulesKind::Custom:
            return 0.5;
    }
    return 0.5;
}

double corrected_komi(double before,
                      double after,
                      const game::Rules& rules,
                      const NumberEdit& how) {
    const double offset = komi_grid_step(rules);
    double v = after;
    if (how.dragging) {
        // With offset 0.5, a drag to 6.3 gives round(5.8) + 0.5 = 6.5.
        v = std::round(after - offset) + offset;  // halves away from zero
    } else if (how.stepped) {
        // Counts from `before`, so an off-grid value lands on its neighbour: 7 goes up to
        // floor(6.5) + 1 + 0.5 = 7.5 and down to ceil(6.5) - 1 + 0.5 = 6.5.
        v = after > before ? std::floor(before - offset) + 1 + offset
                           : std::ceil(before - offset) - 1 + offset;
    }
    // Clamped last, because snapping can pass the limit: 150 dragged on the half grid becomes
    // 150.5 and is brought back to 150.
    return std::clamp(v, KOMI_LOWEST, KOMI_HIGHEST);
}

bool komi_field(const char* id, double& komi, const game::Rules& rules, std::string_view name) {
    const double before = komi;
    const NumberEdit how = number_box(id, komi, KOMI_LOWEST, KOMI_HIGHEST, 0.1F, 1, 2, name);
    // Without an edit the komi is left alone, so an off-grid value handed in by the caller
    // survives being shown.
    if (how.changed)
        komi = corrected_komi(before, komi, rules, how);
    // Compared after the correction, so an edit that snaps back to the starting value is no
    // change.
    return komi != before;
}

void rank_field(const char* id,
                std::string_view name_label,
                std::string_view rank_label,
                std::string& name,
                std::string& rank,
                bool& submitted) {
    ImGui::PushID(id);
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float name_width =
        std::max(ImGui::GetContentRegionAvail().x - RANK_WIDTH - spacing, 40.0F);
    // Two separate tests instead of one joined by "or": both boxes must be drawn in each frame,
    // even when the first was left with Enter.
    if (text_box("##name", name, name_label, {}, name_width))
        submitted = true;
    ImGui::SameLine();
    if (text_box("##rank", rank, rank_label, i18n::tr("files-new-rank-hint"), RANK_WIDTH))
        submitted = true;
    ImGui::PopID();
}

DateEdit date_field(const char* id, float max_width, std::string& date, std::string_view label) {
    DateEdit out;
    ImGui::PushID(id);
    const ImGuiStyle& style = ImGui::GetStyle();
    const float button = CALENDAR_ICON + 2 * style.FramePadding.x;
    // Leaves room for the button and one gap. With a frame padding of 4, a spacing of 8 and 200
    // points to fill, the button takes 20 and the box 172.
    const float width =
        std::min(max_width, ImGui::GetContentRegionAvail().x) - button - style.ItemSpacing.x;
    const std::string before = date;
    out.entered = text_box("##date", date, label, {}, std::max(width, 40.0F));
    ImGui::SameLine();
    const std::string pick = i18n::tr("files-date-pick");
    const ImVec2 size(button, ImGui::GetFrameHeight());
    const bool clicked = ImGui::Button("##calendar", size);
    {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        // The button's label is an identifier only, so the icon is painted over it. Taking the
        // padding off both sides leaves the CALENDAR_ICON width.
        ui::paint(*ImGui::GetWindowDrawList(), ImVec2(min.x + style.FramePadding.x, min.y),
                  ImVec2(max.x - style.FramePadding.x, max.y), ui::Icon::Calendar,
                  ui::from_straight(ImGui::GetColorU32(ImGuiCol_Text)));
    }
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", pick.c_str());
    record_item(access::Role::Button, pick);
    namespace dp = panels::widgets::date_picker;
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    // Made before the popup opens, since the same name inside the popup's window would give
    // another identifier.
    const ImGuiID month_key = ImGui::GetID("month");
    // The displayed month as a count of months from year −9999, plus one (0: none stored).
    const auto month_index = [](const dp::CivilDate& m) {
        return (m.year - dp::MIN_YEAR) * 12 + (m.month - 1) + 1;
    };
    // Each opening starts from the month of the date in the box, or from the current month when
    // none can be read, not from the month last looked at.
    if (clicked) {
        const dp::CivilDate today = dp::today_date();
        const dp::CivilDate shown =
            dp::leading_month(date).value_or(dp::CivilDate{today.year, today.month, 1});
        ui_state::store<int>(ctx, month_key, month_index(shown));
        ImGui::OpenPopup("calendar");
    }
    if (ImGui::BeginPopup("calendar")) {
        const int stored = ui_state::read<int>(ctx, month_key).value_or(0);
        dp::CivilDate shown = dp::today_date();
        shown.day = 1;
        // Undoes `month_index`: December of MIN_YEAR is stored as 12, and 11 / 12 = 0 years with
        // 11 % 12 + 1 = 12 gives it back.
        if (stored > 0) {
            shown.year = (stored - 1) / 12 + dp::MIN_YEAR;
            shown.month = (stored - 1) % 12 + 1;
        }
        if (auto day = dp::calendar(shown, date)) {
            date = dp::iso_date(*day);
            ImGui::CloseCurrentPopup();
        }
        // Written after the calendar ran, so the month `shown` holds by then is the one the next
        // frame starts from.
        ui_state::store<int>(ctx, month_key, month_index(shown));
        ImGui::EndPopup();
    }
    out.changed = date != before;
    ImGui::PopID();
    return out;
}

bool main_time_field(const char* id, double& minutes, std::string_view label) {
    const float unit = ImGui::CalcTextSize(i18n::tr("files-new-main-time-unit").c_str()).x;
    // Keeps room for the unit text and one gap on the same line, but never makes the box narrower
    // than 40 points.
    const float width =
        std::max(ImGui::GetContentRegionAvail().x - unit - ImGui::GetStyle().ItemSpacing.x, 40.0F);
    const NumberEdit e = number_box(id, minutes, 0, MAX_MAIN_TIME, 1.0F, 1, 2, label, width);
    ImGui::SameLine();
    ImGui::TextUnformatted(i18n::tr("files-new-main-time-unit").c_str());
    return e.changed;
}

// Text after the day is ignored: "2024-03-05,06" gives 5 March 2024. "2024-3-05" fails for its
// one-digit month and "2023-02-29" for its day.
std::optional<CivilDate> parse_iso_date(std::string_view text) {
    // [-]YYYY-MM-DD at the start of the text.
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    // Reads exactly `n` digits and moves the shared position only on success.
    const auto digits = [&](std::size_t n) -> std::optional<int> {
        if (i + n > text.size())
            return std::nullopt;
        int v = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const char c = text[i + k];
            if (c < '0' || c > '9')
                return std::nullopt;
            v = v * 10 + (c - '0');
        }
        i += n;
        return v;
    };
    const auto dash = [&]() {
        if (i < text.size() && text[i] == '-') {
            ++i;
            return true;
        }
        return false;
    };
    auto year = digits(4);
    if (!year || !dash())
        return std::nullopt;
    auto month = digits(2);
    if (!month || !dash())
        return std::nullopt;
    auto day = digits(2);
    // The month is checked before `days_in_month` uses it as a table index.
    if (!day || *month < 1 || *month > 12)
        return std::nullopt;
    const int y = negative ? -*year : *year;
    if (*day < 1 || *day > days_in_month(y, *month))
        return std::nullopt;
    return CivilDate{y, *month, *day};
}

std::string iso_date(const CivilDate& d) {
    char buf[48];
    // Pads with zeros, so year 44 is written as 0044, the four digits `parse_iso_date` asks for.
    // The buffer holds three ints of any size.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

CivilDate today_date() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr)
        return CivilDate{1970, 1, 1};
    // The C library counts years from 1900 and months from 0.
    return CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace moriv::app::windows::dialog_fields
