// The date box's calendar: month lengths, weekdays and week starts, month steps at the ends of
// the calendar's years, the dates a box text selects, and the month drawn with its blanks.
#include "widgets/date_picker.h"

#include <gtest/gtest.h>

#include "i18n/i18n.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::panels::widgets::date_picker {
namespace {

TEST(DatePicker, MonthLengthsKeepTheLeapYearRules) {
    struct Case {
        int year;
        int month;
        int days;
    };

    // 2000 is a leap year because 400 divides it; 1900 is not. The same rules run on below zero,
    // so −4 has 29 days in February and −100 has 28. A month outside 1 to 12 gives 0 rather than
    // wrapping into another year.
    const Case cases[] = {
        {2024, 2, 29}, {2023, 2, 28},  {2000, 2, 29}, {1900, 2, 28}, {-4, 2, 29},
        {-100, 2, 28}, {2024, 4, 30},  {2024, 6, 30}, {2024, 9, 30}, {2024, 11, 30},
        {2024, 1, 31}, {2024, 12, 31}, {2024, 13, 0}, {2024, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(month_length(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(DatePicker, WeekdaysAndTheBlanksBeforeTheFirst) {
    struct Case {
        CivilDate date;
        int weekday;
    };

    // Weekdays run from 1 for Monday to 7 for Sunday. Year 0 and negative years are here because a
    // remainder in C++ keeps the sign of a negative dividend, which can throw a weekday formula
    // off.
    const Case cases[] = {
        {{2024, 5, 1}, 3},  {{1970, 1, 1}, 4},   {{2000, 1, 1}, 6}, {{1900, 1, 1}, 1},
        {{2024, 9, 1}, 7},  {{2024, 2, 29}, 4},  {{1, 1, 1}, 1},    {{0, 3, 1}, 3},
        {{-9999, 1, 1}, 1}, {{9999, 12, 31}, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weekday(c.date), c.weekday) << iso_date(c.date);
    // 1 May 2024 is a Wednesday: two blanks from Monday, three from Sunday.
    EXPECT_EQ(leading_blanks(3, 0), 2);
    // Weekdays count from 1 but week starts from 0 for Monday, so the blanks are weekday − 1 −
    // start, wrapped into 0 to 6: 3 − 1 − 6 = −4, which becomes 3.
    EXPECT_EQ(leading_blanks(3, 6), 3);
    // September 2024 starts on a Sunday: the week's first day with Sunday, its last with Monday.
    EXPECT_EQ(leading_blanks(7, 6), 0);
    EXPECT_EQ(leading_blanks(7, 0), 6);
    EXPECT_EQ(leading_blanks(6, 5), 0);  // a week from Saturday

    // The locale data's first day of the week.
    EXPECT_EQ(week_start("en"), 6);
    // The region matters, not just the language: plain English starts on Sunday, British English
    // on Monday.
    EXPECT_EQ(week_start("en-GB"), 0);
    EXPECT_EQ(week_start("de"), 0);
    EXPECT_EQ(week_start("fa"), 5);
    const auto names = weekday_names("en");
    // The names stay in Monday-first order even for "en", whose week starts on Sunday, so a caller
    // has to rotate them by the week start.
    EXPECT_EQ(names[0], "Mo");
    EXPECT_EQ(names[6], "Su");
}

TEST(DatePicker, MonthStepsStopAtTheCalendarsEnds) {
    EXPECT_EQ(shifted_month({2024, 1, 1}, -1), (CivilDate{2023, 12, 1}));
    EXPECT_EQ(shifted_month({2023, 12, 1}, 1), (CivilDate{2024, 1, 1}));
    // Years are numbered with a year 0, so January of 0 steps back to December of −1 and not to a
    // year further.
    EXPECT_EQ(shifted_month({0, 1, 1}, -1), (CivilDate{-1, 12, 1}));
    EXPECT_EQ(shifted_month({-1, 12, 1}, 1), (CivilDate{0, 1, 1}));
    // Past either end there is no month at all, which is different from staying on the last one;
    // the caller decides what to keep.
    EXPECT_EQ(shifted_month({9999, 12, 1}, 1), std::nullopt);
    EXPECT_EQ(shifted_month({-9999, 1, 1}, -1), std::nullopt);
    EXPECT_EQ(shifted_month({9999, 11, 1}, 1), (CivilDate{9999, 12, 1}));
}

TEST(DatePicker, OnlyAFullValidDateSelectsADay) {
    EXPECT_EQ(leading_date("2024-05-17"), (CivilDate{2024, 5, 17}));
    // Text after the date is accepted when it starts with a separator such as T or a comma. A
    // further digit is not, so "2024-05-170" selects nothing instead of the 17th.
    EXPECT_EQ(leading_date("2024-05-17T10:00"), (CivilDate{2024, 5, 17}));
    EXPECT_EQ(leading_date("2024-05-17,18"), (CivilDate{2024, 5, 17}));
    EXPECT_EQ(leading_date("2024-02-29"), (CivilDate{2024, 2, 29}));
    for (const char* text : {"2024-05", "2024", "2023-02-29", "2024-13-01", "2024-05-00",
                             "2024-05-170", "24-05-17", "", "May 2024"})
        EXPECT_EQ(leading_date(text), std::nullopt) << text;
    // A month alone is enough here and the result is its first day, but the month still needs two
    // digits.
    EXPECT_EQ(leading_month("2024-05"), (CivilDate{2024, 5, 1}));
    EXPECT_EQ(leading_month("2024-05-17"), (CivilDate{2024, 5, 1}));
    EXPECT_EQ(leading_month("2024-5"), std::nullopt);
    EXPECT_EQ(iso_date({987, 3, 4}), "0987-03-04");
    const CivilDate today = today_date();
    // Today comes from the clock, so only its bounds can be checked: a plausible year and a day
    // that exists in its month.
    EXPECT_GE(today.year, 2024);
    EXPECT_GE(month_length(today.year, today.month), today.day);
}

// The calendar drawn headlessly: the days by their ISO dates in the accessibility record.
class Calendar : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // `shown` is passed by reference because the calendar's month buttons change it; the returned
    // date is set only when a day is picked.
    std::optional<CivilDate> frame(CivilDate& shown, const std::string& text) {
        std::optional<CivilDate> picked;
        ui_.frame([&]() {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(400, 400));
            ImGui::Begin("calendar");
            picked = calendar(shown, text);
            ImGui::End();
            access::end_frame();
        });
        return picked;
    }

    // Returns a copy, so a node found here stays usable after later frames replace the record.
    std::optional<access::Node> node(const std::string& name) const {
        for (const access::Node& n : access::last_frame()) {
            if (n.name == name)
                return n;
        }
        return std::nullopt;
    }

    int days_drawn(int year, int month) const {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%04d-%02d-", year, month);
        int n = 0;
        // Day buttons are named by their ISO date, so the year and month prefix counts one month's
        // days and leaves out the other buttons.
        for (const access::Node& node : access::last_frame())
            n += node.role == access::Role::Button && node.name.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    std::optional<CivilDate> click(CivilDate& shown,
                                   const std::string& text,
                                   const std::string& name) {
        const auto n = node(name);
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the next check returns early.
        EXPECT_TRUE(n && n->bounds) << name;
        if (!n || !n->bounds)
            return std::nullopt;
        const ImVec2 at(n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2);
        std::optional<CivilDate> picked;
        // Hover, press, release, then one frame more. The pick is reported in a single frame, so
        // it is kept when later frames return nothing.
        for (const bool down : {false, true, false, false}) {
            ui_.pointer(at, down);
            if (auto p = frame(shown, text))
                picked = p;
        }
        return picked;
    }

    testing::HeadlessImgui ui_;
};

TEST_F(Calendar, TheMonthStartsInItsWeekdaysColumnAndTheBoxDateIsSelected) {
    CivilDate shown{2024, 5, 1};
    (void)frame(shown, "2024-05-17T10:00");
    (void)frame(shown, "2024-05-17T10:00");
    EXPECT_EQ(days_drawn(2024, 5), 31);
    const int blanks = leading_blanks(3, week_start(i18n::current_langid()));
    const auto first = node("2024-05-01");
    // Finds the day in the first column of the second row. With two blanks that is 8 − 2 = 6 May,
    // a Monday; with three it is 5 May, a Sunday. The test therefore holds for either week start.
    const auto column0 = node(iso_date({2024, 5, 8 - blanks}));
    ASSERT_TRUE(first && column0);
    // The cells stand side by side without gaps, so the first day is shifted by whole cell widths.
    EXPECT_FLOAT_EQ(first->bounds->x - column0->bounds->x, static_cast<float>(blanks) * CELL);
    EXPECT_FLOAT_EQ(first->bounds->width, CELL);
    EXPECT_EQ(node("2024-05-17")->selected, true);
    EXPECT_EQ(node("2024-05-16")->selected, false);

    // February of a leap year and of a century year.
    shown = {2024, 2, 1};
    (void)frame(shown, "2024-05");
    // The month drawn follows `shown`, not the box text, which still names May.
    EXPECT_EQ(days_drawn(2024, 2), 29);
    shown = {1900, 2, 1};
    (void)frame(shown, "");
    EXPECT_EQ(days_drawn(1900, 2), 28);
}

TEST_F(Calendar, PreviousFromJanuaryGoesToDecemberAndADayOrTodayIsPicked) {
    CivilDate shown{2024, 1, 1};
    (void)frame(shown, "");
    (void)frame(shown, "");
    // A month button moves `shown` but picks no date, so stepping through months cannot change the
    // box.
    EXPECT_EQ(click(shown, "", "Previous month"), std::nullopt);
    EXPECT_EQ(shown, (CivilDate{2023, 12, 1}));
    (void)click(shown, "", "Next month");
    EXPECT_EQ(shown, (CivilDate{2024, 1, 1}));
    EXPECT_EQ(click(shown, "", "2024-01-31"), (CivilDate{2024, 1, 31}));
    EXPECT_EQ(click(shown, "", "Today"), today_date());
    shown = {9999, 12, 1};
    (void)frame(shown, "");
    (void)click(shown, "", "Next month");
    // The button is still drawn at the last month, since `click` needs its bounds, but pressing it
    // leaves `shown` as it was.
    EXPECT_EQ(shown, (CivilDate{9999, 12, 1})) << "no month after 9999";
}

}  // namespace
}  // namespace moriv::app::panels::widgets::date_picker
