/*
 * Checks how columns, rows and points are written in three coordinate styles and how the style in
 * use is chosen, then the names shown for themes, marks, move classes and rules. A stored setting
 * decides the style when it holds a known value; otherwise the current language does. Both outlast
 * a single call, so the tests undo them through objects whose destructors run at the end of a
 * scope.
 */
#include "i18n/coordinates.h"

#include <gtest/gtest.h>

#include "board_style.h"
#include "i18n/choices.h"
#include "scoped_languages.h"

namespace moriv::app::i18n::coordinates {
namespace {

constexpr auto GTP = CoordinateStyle::Gtp;
constexpr auto TOP = CoordinateStyle::FromTop;
constexpr auto KANJI = CoordinateStyle::Kanji;

// Leaves the style to the language again after a test that chose one.
struct AutomaticAfterwards {
    ~AutomaticAfterwards() { set_style_setting(""); }
};

TEST(Coordinates, ColumnsAndRowsInEachStyle) {
    struct Case {
        std::string label;
        const char* expected;
    };

    const Case cases[] = {
        {column_label(GTP, 0), "A"},        {column_label(GTP, 8), "J"},
        {column_label(TOP, 8), "I"},        {column_label(GTP, 24), "Z"},
        {column_label(TOP, 24), "Y"},       {column_label(GTP, 25), "AA"},
        {column_label(GTP, 26), "AB"},      {column_label(GTP, 49), "AZ"},
        {column_label(GTP, 50), "BA"},      {column_label(TOP, 26), "AA"},
        {column_label(KANJI, 0), "1"},      {column_label(KANJI, 15), "16"},
        {row_label(GTP, 19, 0), "19"},      {row_label(GTP, 19, 18), "1"},
        {row_label(TOP, 19, 0), "1"},       {row_label(KANJI, 19, 0), "一"},
        {row_label(KANJI, 19, 9), "十"},    {row_label(KANJI, 19, 10), "十一"},
        {row_label(KANJI, 19, 18), "十九"}, {row_label(KANJI, 25, 19), "20"},
        {row_label(KANJI, 25, 24), "25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.label, c.expected);
}

TEST(Coordinates, PointNamesFollowTheStyleAndTheLanguage) {
    EXPECT_EQ(vertex_name(GTP, 15, 3, 19), "Q16");
    EXPECT_EQ(vertex_name(TOP, 15, 3, 19), "P4");
    EXPECT_EQ(vertex_name(KANJI, 15, 3, 19), "16-四");
    EXPECT_EQ(vertex_name(GTP, 3, 15, 19), "D4");
    EXPECT_EQ(vertex_name_opt(std::nullopt, 19), "");
    testing::ScopedLanguages ja({{"ja", "board-vertex-kanji = { $column }の{ $row }\n"}}, {"ja"});
    EXPECT_EQ(vertex_name(KANJI, 15, 3, 19), "16の四");
    // vertex_name_opt() takes no style. With nothing stored, Japanese selects Kanji, so it agrees
    // with the line above.
    EXPECT_EQ(vertex_name_opt(game::Point{15, 3}, 19), "16の四");
}

TEST(Coordinates, TheStoredChoiceOrElseTheLanguage) {
    AutomaticAfterwards reset;

    struct Case {
        const char* lang;
        CoordinateStyle automatic;
    };

    // "kok" is a language of its own that merely begins with "ko", so the language part of a tag
    // has to be compared whole.
    const Case cases[] = {{"en", GTP}, {"de", GTP},   {"es", GTP},    {"zh-Hans", GTP},
                          {"ko", TOP}, {"ja", KANJI}, {"en-XA", GTP}, {"kok", GTP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        EXPECT_EQ(style_for_language(c.lang), c.automatic);
    }
    set_style_setting("");
    {
        testing::ScopedLanguages ko({{"ko", "x = y\n"}}, {"ko-KR"});
        EXPECT_EQ(style(), TOP);
        set_style_setting("Kanji");  // not a choice: still the language's
        EXPECT_EQ(style(), TOP);
        set_style_setting("kanji");
        EXPECT_EQ(style(), KANJI);
        set_style_setting("gtp");
        EXPECT_EQ(style(), GTP);
        EXPECT_EQ(vertex_name_opt(game::Point{15, 3}, 19), "Q16");
    }
    // The Korean scope has ended and English is current again: the stored choice wins over it, and
    // clearing the choice gives English's GTP.
    set_style_setting("from-top");
    EXPECT_EQ(style(), TOP);
    set_style_setting("");
    EXPECT_EQ(style(), GTP);
}

}  // namespace
}  // namespace moriv::app::i18n::coordinates

namespace moriv::app::i18n {
namespace {

TEST(ChoiceNames, EachValueHasItsName) {
    struct Case {
        std::string name;
        const char* expected;
    };

    // A theme or preset without a name comes back as its stored value, and the comparison minds
    // case, as "Light_gray" shows. Review classes are indexed from 0, and beyond the named ones
    // they are numbered from 1, so 6 becomes "Class 7".
    const Case cases[] = {
        {board_theme_name("light_wood"), "Light wood"},
        {board_theme_name("unknown_wood"), "unknown_wood"},
        {stone_theme_name("glossy"), "Glossy"},
        {last_move_mark_name(board::LastMoveMark::CornerFlag), "Corner flag"},
        {last_move_mark_name(board::LastMoveMark::Number), "Move number"},
        {board_field_name(settings::TextField::VisitShare), "Visit %"},
        {board_field_name(settings::TextField::Rank), "Engine rank (R1, R2, …)"},
        {board_slot_name(CandidateSlot::BottomRight), "Bottom Right"},
        {background_preset_name("light_gray"), "Light gray"},
        {background_preset_name("Light_gray"), "Light_gray"},
        {review_class_name(0), "Blunder"},
        {review_class_name(3), "Minor"},
        {review_class_name(5), "Best"},
        {review_class_name(6), "Class 7"},
        {review_class_name(10), "Class 11"},
        {rules_name(game::RulesKind::TrompTaylor), "Tromp-Taylor"},
        {rules_name(game::RulesKind::Japanese), "Japanese"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.name, c.expected);
    // Custom rules have no name in the catalogue and are shown as their rules text, which stays
    // the same when the language changes below.
    const auto custom = game::Rules::custom(game::KataRules{});
    EXPECT_EQ(rules_name(custom), game::rules::ru_text(custom));
    testing::ScopedLanguages de({{"de", "review-class-best = Bester\n"}}, {"de"});
    EXPECT_EQ(review_class_name(5), "Bester");
    EXPECT_EQ(rules_name(custom), game::rules::ru_text(custom));
}

}  // namespace
}  // namespace moriv::app::i18n
