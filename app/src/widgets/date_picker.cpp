/*
 * Draws a month calendar in immediate mode and does the civil date arithmetic behind it. Each
 * frame, `calendar` reads the selected date from the box's text, lets the header move the
 * displayed month, and then lays out that month's days and the Today button. The displayed month
 * is the only state kept between frames, and the caller owns it; a pick is only returned, so the
 * caller has to store it. Weekdays come from a day count since 1970, while the week's first day
 * and the names come from ICU.
 */
#include "widgets/date_picker.h"

#include <cstdio>
#include <ctime>
#include <memory>

#include <imgui.h>
#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>

#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "ui/access.h"
#include "widgets/icon_widgets.h"

namespace moriv::app::panels::widgets::date_picker {
namespace {

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm, valid for every year here).
long days_from_civil(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month formula regular. 1970-01-01 thus becomes year 1969 with day of year 306, and
    // the result is 0.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted by 399 to round down; this
    // keeps `yoe` within 0 to 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The digits at `at`, exactly `n` of them.
std::optional<int> digits(std::string_view s, std::size_t at, std::size_t n) {
    // Text that is too short gives none, so callers may ask for any position before checking the
    // length. Signs and spaces fail the digit test below.
    if (at + n > s.size())
        return std::nullopt;
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

std::string utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// Measures the item submitted last, so it must be called before another item is added. Text put
// straight into the draw list is no item and does not disturb it.
access::Bounds item_bounds() {
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    return access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y};
}

void month_header(CivilDate& shown) {
    const ImGuiStyle& style = ImGui::GetStyle();
    // At the first or last month of the calendar's range `shifted_month` gives none, and the
    // button leaves the month as it is.
    if (icon_button(ui::Icon::StepBack, i18n::tr("files-date-previous"))) {
        if (auto m = shifted_month(shown, -1))
            shown = *m;
    }
    ImGui::SameLine();
    char title[16];
    std::snprintf(title, sizeof title, "%04d-%02d", shown.year, shown.month);
    // The title gets what the two buttons, with their padding and spacing, leave of the grid's
    // width. The dummy item reserves that space, since drawn text takes none in the layout.
    const float box_w =
        GRID_WIDTH - 2 * (2 * style.FramePadding.x + icon_slot() + style.ItemSpacing.x);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(box_w, CELL));
    const ImVec2 text = ImGui::CalcTextSize(title);
    ImGui::GetWindowDrawList()->AddText(
        ImVec2(at.x + (box_w - text.x) / 2, at.y + (CELL - text.y) / 2),
        ImGui::GetColorU32(ImGuiCol_Text), title);
    access::add(access::Role::Text, "month", title, item_bounds());
    ImGui::SameLine();
    if (icon_button(ui::Icon::StepForward, i18n::tr("files-date-next"))) {
        if (auto m = shifted_month(shown, 1))
            shown = *m;
    }
}

std::optional<CivilDate> day_grid(const CivilDate& shown,
                                  const std::optional<CivilDate>& selected,
                                  const CivilDate& today) {
    std::optional<CivilDate> picked;
    const std::string lang = i18n::current_langid();
    const int start = week_start(lang);
    const std::array<std::string, 7> names = weekday_names(lang);
    // Without padding and spacing, seven cells fill the grid's width exactly. The three style
    // variables are popped after the table's block, so the stack stays balanced even when the
    // table is not drawn.
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_SelectableTextAlign, ImVec2(0.5F, 0.5F));
    if (ImGui::BeginTable("days", 7, ImGuiTableFlags_NoPadInnerX | ImGuiTableFlags_NoPadOuterX,
                          ImVec2(GRID_WIDTH, 0))) {
        for (int c = 0; c < 7; ++c)
            ImGui::TableSetupColumn("", ImGuiTableColumnFlags_WidthFixed, CELL);
        ImGui::TableNextRow(0, CELL);
        for (int i = 0; i < 7; ++i) {
            ImGui::TableSetColumnIndex(i);
            // The names start on Monday and are rotated to the week's first day: with a start of 6
            // (Sunday), column 0 takes name 6 and column 1 name 0.
            const std::string& name = names[static_cast<std::size_t>((i + start) % 7)];
            const ImVec2 size = ImGui::CalcTextSize(name.c_str());
            const ImVec2 at = ImGui::GetCursorScreenPos();
            ImGui::Dummy(ImVec2(CELL, CELL));
            ImGui::GetWindowDrawList()->AddText(
                ImVec2(at.x + (CELL - size.x) / 2, at.y + (CELL - size.y) / 2),
                ImGui::GetColorU32(ImGuiCol_TextDisabled), name.c_str());
        }
        int column = leading_blanks(weekday(CivilDate{shown.year, shown.month, 1}), start);
        ImGui::TableNextRow(0, CELL);
        const int days = month_length(shown.year, shown.month);
        for (int d = 1; d <= days; ++d) {
            ImGui::TableSetColumnIndex(column);
            const CivilDate date{shown.year, shown.month, d};
            const std::string number = i18n::numbers::format_number(lang, d, 0);
            const bool is_selected = selected && *selected == date;
            ImGui::PushID(d);
            if (ImGui::Selectable(number.c_str(), is_selected, 0, ImVec2(CELL, CELL)))
                picked = date;
            const std::string iso = iso_date(date);
            if (ImGui::IsItemHovered())
                ImGui::SetTooltip("%s", iso.c_str());
            if (date == today) {
                const ImVec2 a = ImGui::GetItemRectMin();
                const ImVec2 size = ImGui::CalcTextSize(number.c_str());
                // The number is centred in its cell, so this is its lower edge: a text 14 high in
                // a cell of 28 ends 21 below the cell's top.
                const float y = a.y + (CELL + size.y) / 2;
                const float x = a.x + (CELL - size.x) / 2;
                ImGui::GetWindowDrawList()->AddLine(ImVec2(x, y), ImVec2(x + size.x, y),
                                                    ImGui::GetColorU32(ImGuiCol_Text), 1.0F);
            }
            const access::NodeId node =
                access::add(access::Role::Button, iso, number, item_bounds());
            if (access::Node* n = access::node(node)) {
                n->selected = is_selected;
                if (date == today)
                    n->toggled = true;
            }
            ImGui::PopID();
            // A new row starts only while days remain, so a month ending in the last column leaves
            // no empty row.
            if (++column == 7 && d < days) {
                column = 0;
                ImGui::TableNextRow(0, CELL);
            }
        }
        ImGui::EndTable();
    }
    ImGui::PopStyleVar(3);
    return picked;
}

bool today_button() {
    const std::string label = i18n::tr("files-date-today");
    const float w = ImGui::CalcTextSize(label.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
    // A label wider than the grid starts at the left edge instead of being moved out past it.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0F, (GRID_WIDTH - w) / 2));
    const bool clicked = ImGui::Button(label.c_str());
    access::add(access::Role::Button, label, {}, item_bounds());
    return clicked;
}

}  // namespace

bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int month_length(int year, int month) {
    switch (month) {
        case 2:
            return is_leap_year(year) ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        default:
            return 0;
    }
}

int weekday(const CivilDate& date) {
    // 1970-01-01 was a Thursday (4).
    const long days = days_from_civil(date.year, date.month, date.day);
    // The remainder is negative before 1970, hence the added 7; the 3 is Thursday counted from
    // Monday. Day 0 gives 3 and so weekday 4, day −1 gives 2 and so weekday 3.
    const long w = ((days % 7) + 7 + 3) % 7;  // 0 Monday
    return static_cast<int>(w) + 1;
}

int leading_blanks(int first_weekday, int week_start) {
    // `first_weekday` counts from 1 and `week_start` from 0, and the 6 makes up for that. A month
    // starting on Wednesday (3) has (3 − 0 + 6) % 7 = 2 blanks in a Monday week and 3 in a Sunday
    // week (6).
    return ((first_weekday - week_start + 6) % 7 + 7) % 7;
}

std::optional<CivilDate> shifted_month(const CivilDate& month, int months) {
    // Months are counted from January of year 0, so a step across a year's end needs no special
    // case: 2024-01 less one is 24287, which is year 2023 and month 12. Negative counts are
    // rounded down for the same reason.
    const long index = static_cast<long>(month.year) * 12 + (month.month - 1) + months;
    const long year = index >= 0 ? index / 12 : (index - 11) / 12;
    if (year < MIN_YEAR || year > MAX_YEAR)
        return std::nullopt;
    return CivilDate{static_cast<int>(year), static_cast<int>(index - year * 12) + 1, 1};
}

std::optional<CivilDate> leading_month(std::string_view text) {
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    if (!year || !month || text.size() < 7 || text[4] != '-' || *month < 1 || *month > 12)
        return std::nullopt;
    return CivilDate{*year, *month, 1};
}

std::optional<CivilDate> leading_date(std::string_view text) {
    auto month = leading_month(text);
    const auto day = digits(text, 8, 2);
    // A day was read from positions 8 and 9, so position 7 exists. The month's length rejects
    // dates such as 2023-02-29.
    if (!month || !day || text[7] != '-' || *day < 1 ||
        *day > month_length(month->year, month->month))
        return std::nullopt;
    // A longer run of digits is no day of this form ("2024-05-170").
    if (text.size() > 10 && text[10] >= '0' && text[10] <= '9')
        return std::nullopt;
    month->day = *day;
    return month;
}

std::string iso_date(const CivilDate& date) {
    char out[24];
    // The width of four would count the minus sign, so it is written apart: year −5 becomes
    // "-0005".
    if (date.year < 0)
        std::snprintf(out, sizeof out, "-%04d-%02d-%02d", -date.year, date.month, date.day);
    else
        std::snprintf(out, sizeof out, "%04d-%02d-%02d", date.year, date.month, date.day);
    return out;
}

CivilDate today_date() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If neither conversion works, the answer is the default date, 1970-01-01.
    if (localtime_r(&now, &local) == nullptr && gmtime_r(&now, &local) == nullptr)
        return CivilDate{};
    return CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int week_start(std::string_view lang) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(
        icu::Calendar::createInstance(i18n::numbers::number_locale(lang), status));
    if (U_FAILURE(status) || !cal)
        return 0;
    // When ICU has no answer the week starts on Monday. Otherwise its Sunday (1) becomes 6 and its
    // Monday (2) becomes 0.
    const UCalendarDaysOfWeek first = cal->getFirstDayOfWeek(status);
    if (U_FAILURE(status))
        return 0;
    // ICU counts Sunday 1 … Saturday 7.
    return (static_cast<int>(first) + 5) % 7;
}

std::array<std::string, 7> weekday_names(std::string_view lang) {
    std::array<std::string, 7> out{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(i18n::numbers::number_locale(lang), status);
    if (U_FAILURE(status))
        return out;
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE,
                                                          icu::DateFormatSymbols::SHORT);
    if (names == nullptr || count < 8)
        return out;
    // ICU leaves entry 0 unused and starts with Sunday at 1, so Monday is read from 2 and Sunday,
    // last here, from 1. The array belongs to `symbols`, so the names are copied before it goes.
    for (int i = 0; i < 7; ++i)
        out[static_cast<std::size_t>(i)] = utf8(names[(i + 1) % 7 + 1]);
    return out;
}

std::optional<CivilDate> calendar(CivilDate& shown, std::string_view box_text) {
    const std::optional<CivilDate> selected = leading_date(box_text);
    const CivilDate today = today_date();
    shown.day = 1;
    month_header(shown);
    // The grid comes after the header so that it shows a month changed in this same frame.
    std::optional<CivilDate> picked = day_grid(shown, selected, today);
    if (today_button())
        picked = today;
    return picked;
}

}  // namespace moriv::app::panels::widgets::date_picker
