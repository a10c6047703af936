// What a player of each language reads: numbers, scores, separators, point names, record
// dates and weekday headings in English, German, Japanese and Korean, side by side.
#include <gtest/gtest.h>

#include "i18n/choices.h"
#include "i18n/coordinates.h"
#include "i18n/dates.h"
#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "i18n/units.h"
#include "scoped_languages.h"

namespace moriv::app::i18n {
namespace {

struct Local {
    const char* tag;
    const char* decimal;  // 1.5 with one decimal
    const char* grouped;  // 1234.5
    const char* lead;     // Black ahead by 3.5 points
    const char* list;     // two items
    const char* point;    // the upper right star point of 19×19, the language's own style
    const char* date;     // 2024-03-17
    const char* month;    // 2024-03
    const char* year;     // 2024
    const char* monday;   // the first weekday heading
    const char* sunday;   // the last
    const char* pass;
    const char* walnut;   // a board theme
    const char* blunder;  // the worst mistake class
};

const Local LOCALS[] = {
    {"en", "1.5", "1,234.5", "B+3.5", "a, b", "Q16", "Mar 17, 2024", "March 2024", "2024", "Mon",
     "Sun", "pass", "Walnut", "Blunder"},
    {"de", "1,5", "1.234,5", "S+3,5", "a, b", "Q16", "17. März 2024", "März 2024", "2024", "Mo",
     "So", "Passen", "Nussbaum", "Grober Fehler"},
    {"ja", "1.5", "1,234.5", "黒+3.5", "a、b", "16の四", "2024年3月17日", "2024年3月", "2024年",
     "月", "日", "パス", "ウォルナット", "大悪手"},
    {"ko", "1.5", "1,234.5", "흑+3.5", "a, b", "P4", "2024년 3월 17일", "2024년 3월", "2024년",
     "월", "일", "패스", "호두나무", "대악수"},
};

TEST(LocalFormats, EachLanguageWritesAsItsPlayersRead) {
    coordinates::set_style_setting("");
    for (const Local& l : LOCALS) {
        SCOPED_TRACE(l.tag);
        testing::ScopedLanguages language({}, {l.tag});
        ASSERT_EQ(current_langid(), l.tag);
        EXPECT_EQ(numbers::format_number(l.tag, 1.5, 1), l.decimal);
        EXPECT_EQ(numbers::format_number(l.tag, 1234.5, 1), l.grouped);
        EXPECT_EQ(format_lead(3.5), l.lead);
        EXPECT_EQ(render::list(std::vector<std::string>{"a", "b"}), l.list);
        EXPECT_EQ(coordinates::vertex_name(coordinates::style(), 15, 3, 19), l.point);
        EXPECT_EQ(render::format_record_date("2024-03-17"), l.date);
        EXPECT_EQ(render::format_record_date(" 2024-03-17T10:00 "), l.date);
        EXPECT_EQ(render::format_record_date("2024-03"), l.month);
        EXPECT_EQ(render::format_record_date("2024"), l.year);
        const auto days = render::weekday_names();
        EXPECT_EQ(days.front(), l.monday);
        EXPECT_EQ(days.back(), l.sunday);
        EXPECT_EQ(pass_text(), l.pass);
        // Kanji rows are numerals up to 19 and digits from 20, whatever the language.
        EXPECT_EQ(coordinates::row_label(coordinates::CoordinateStyle::Kanji, 25, 10), "十一");
        EXPECT_EQ(coordinates::row_label(coordinates::CoordinateStyle::Kanji, 25, 19), "20");
        EXPECT_EQ(board_theme_name("walnut"), l.walnut);
        EXPECT_EQ(review_class_name(0), l.blunder);
    }
}

TEST(RecordDates, OnlyTheIsoFormsReadAsDates) {
    using render::parse_iso_date;
    using render::RecordDate;
    EXPECT_EQ(parse_iso_date("2024"), (RecordDate{2024, {}, {}}));
    EXPECT_EQ(parse_iso_date("2024-03"), (RecordDate{2024, 3, {}}));
    EXPECT_EQ(parse_iso_date(" 2024-03-17 "), (RecordDate{2024, 3, 17}));
    EXPECT_EQ(parse_iso_date("2024-03-17,18"), (RecordDate{2024, 3, 17}));
    EXPECT_EQ(parse_iso_date("2024-02-29"), (RecordDate{2024, 2, 29}));
    for (const char* text : {"2024-3-17", "24-03-17", "2024-03-17-01", "2024-", "2024/03/17",
                             "2023-02-29", "2024-13", "2024-04-31", "", "abcd"}) {
        EXPECT_EQ(parse_iso_date(text), std::nullopt) << text;
        EXPECT_EQ(render::format_record_date_in("de", text), text);
    }
    // The day written is the day shown, in any time zone.
    EXPECT_EQ(render::format_record_date_in("en", "2024-01-01"), "Jan 1, 2024");
    EXPECT_EQ(render::format_record_date_in("en", "1999-12-31"), "Dec 31, 1999");
}

}  // namespace
}  // namespace moriv::app::i18n
