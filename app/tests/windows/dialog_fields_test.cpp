/*
 * Checks the rules for komi and dates directly, then drives the komi box through headless ImGui
 * frames. There the accessibility tree serves as the eyes of the test: each frame publishes nodes,
 * and the box is found among them by its name. Listening is a state outside the test, so it is
 * switched on before the first frame and off again at the end.
 */
#include "widgets/dialog_fields.h"

#include <gtest/gtest.h>

#include "i18n/scoped_languages.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::windows::dialog_fields {
namespace {

TEST(KomiCorrection, DragsSnapStepsMoveToTheNextGridValueTypedValuesStay) {
    struct Case {
        const char* name;
        game::RulesKind rules;
        double before, after;
        NumberEdit how;
        double want;
    };

    // The second flag marks a drag and the third a step; with neither set, the edit counts as
    // typed.
    const NumberEdit drag{true, true, false};
    const NumberEdit step{true, false, true};
    const NumberEdit typed{true, false, false};
    // Under Japanese rules the grid is the half points, so a drag to 7.1 is nearer to 7.5 than to
    // 6.5. A step takes just its direction from the new value: from 6 towards 7 it stops at 6.5,
    // the next grid value. The limit of 150 holds for typed values too, even where -150 is off the
    // grid.
    const Case cases[] = {
        {"a Japanese drag past 7 lands on 7.5", game::RulesKind::Japanese, 6.5, 7.1, drag, 7.5},
        {"a Japanese drag near 6.9", game::RulesKind::Japanese, 6.5, 6.9, drag, 6.5},
        {"an Ing drag gives whole points", game::RulesKind::Ing, 7, 7.6, drag, 8},
        {"New Zealand drags to whole points", game::RulesKind::NewZealand, 7, 6.4, drag, 6},
        {"up from 6.5", game::RulesKind::Japanese, 6.5, 7.5, step, 7.5},
        {"down from 6.5", game::RulesKind::Japanese, 6.5, 5.5, step, 5.5},
        {"up from an off-grid 6", game::RulesKind::Japanese, 6, 7, step, 6.5},
        {"down from an off-grid 6", game::RulesKind::Japanese, 6, 5, step, 5.5},
        {"typed values are not snapped", game::RulesKind::Japanese, 6.5, 7.25, typed, 7.25},
        {"everything is kept within 150", game::RulesKind::Ing, 150, 151, step, 150},
        {"and above -150", game::RulesKind::Japanese, -140, -400, typed, -150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exact comparison is sound here, since halves and quarters have exact binary forms.
        EXPECT_EQ(corrected_komi(c.before, c.after, c.rules, c.how), c.want);
    }
}

// Text after a complete date is ignored, but the date must be a real one: 30 February is refused,
// as are a two-digit year and slashes. Writing pads the year to four digits, so 987 becomes 0987.
TEST(DateField, TheLeadingDateOfTheText) {
    EXPECT_EQ(parse_iso_date("2026-10-12"), (CivilDate{2026, 10, 12}));
    EXPECT_EQ(parse_iso_date("2026-10-12,13 round 2"), (CivilDate{2026, 10, 12}));
    EXPECT_EQ(parse_iso_date("-0500-03-01"), (CivilDate{-500, 3, 1}));
    for (const char* no : {"", "last spring", "2026-13-01", "2026-02-30", "26-10-12", "2026/10/12"})
        EXPECT_FALSE(parse_iso_date(no)) << no;
    EXPECT_EQ(iso_date({987, 1, 2}), "0987-01-02");
}

// The toolkit reads only a point; a language that writes a comma gets its own numbers read.
TEST(NumberBox, ATypedNumberIsReadInTheLanguageAndNonsenseChangesNothing) {
    i18n::testing::ScopedLanguages de({{"de", "files-new-komi = Komi\n"}}, {"de"});
    testing::HeadlessImgui ui;
    access::set_listening(true);
    double komi = 6.5;
    const auto frame = [&] {
        access::begin_frame();
        ui.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(300, 100));
            ImGui::Begin("fields");
            komi_field("komi", komi, game::RulesKind::Japanese, "Komi");
            ImGui::End();
        });
        access::end_frame();
    };
    // Returns a copy, which stays valid while later frames replace the tree. If the box is
    // missing, the empty node has no bounds and the ASSERT below stops the test.
    const auto box = [] {
        for (const auto& n : access::last_frame())
            if (n.name == "Komi")
                return n;
        return access::Node{};
    };
    frame();
    frame();
    ASSERT_TRUE(box().bounds);
    EXPECT_EQ(box().value, "6,5");
    const auto b = *box().bounds;
    const ImVec2 at(b.x + b.width / 2, b.y + b.height / 2);
    // Press and release at one point open the box for typing, and some idle frames pass before the
    // text arrives. The text replaces the old content: "7,5" typed over "6,5" gives 7.5.
    const auto type = [&](const char* text) {
        ui.pointer(at, true);
        frame();
        ui.pointer(at, false);
        for (int i = 0; i < 4; ++i)
            frame();
        ui.type(text);
        frame();
        // Leaving the box: a click outside it.
        ui.pointer(ImVec2(290, 90), true);
        frame();
        ui.pointer(ImVec2(290, 90), false);
        frame();
    };
    type("7,5");
    EXPECT_EQ(komi, 7.5);
    EXPECT_EQ(box().value, "7,5");
    // Still 7.5 from the entry before, so unreadable text neither clears the komi nor sets it to
    // zero.
    type("abc");
    EXPECT_EQ(komi, 7.5);
    // The number reader takes "nan" and "inf"; a value that is not finite is no komi.
    for (const char* text : {"nan", "inf", "-inf"}) {
        SCOPED_TRACE(text);
        type(text);
        // An infinity that was merely held to the range would show here as 150 or -150.
        EXPECT_EQ(komi, 7.5);
    }
    access::set_listening(false);
}

// An assistive technology steps a number box as the arrow keys do: the komi box offers the
// steps with its range, and a step moves the komi to the next value the rules allow.
TEST(NumberBox, AssistiveStepsMoveTheKomiAsTheArrowsDo) {
    testing::HeadlessImgui ui;
    access::set_listening(true);
    double komi = 6.5;
    const auto frame = [&] {
        access::begin_frame();
        ui.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(300, 100));
            ImGui::Begin("fields");
            komi_field("komi", komi, game::RulesKind::Japanese, "Komi");
            ImGui::End();
        });
        access::end_frame();
    };
    const auto box = [] {
        for (const auto& n : access::last_frame())
            if (n.name == "Komi")
                return n;
        return access::Node{};
    };
    frame();
    frame();
    EXPECT_EQ(box().number, 6.5);
    EXPECT_EQ(box().minimum, -150.0);
    EXPECT_EQ(box().maximum, 150.0);
    // One point apart is also the distance between neighbouring Japanese grid values, so steps
    // from 6.5 stay on the half points.
    EXPECT_EQ(box().step, 1.0);
    EXPECT_EQ(box().actions, static_cast<std::uint8_t>(access::Action::Increment) |
                                 static_cast<std::uint8_t>(access::Action::Decrement));
    const std::uint32_t key = box().key;
    ASSERT_NE(key, 0u);
    // The request waits between frames. komi_field gets the komi only while a frame is drawn, so
    // nothing changes until then.
    const auto ask = [&](access::Action action) {
        access::ask({key, action, std::nullopt});
        frame();
        frame();
    };
    ask(access::Action::Increment);
    EXPECT_EQ(komi, 7.5);
    ask(access::Action::Decrement);
    ask(access::Action::Decrement);
    EXPECT_EQ(komi, 5.5);
    EXPECT_EQ(box().number, 5.5);
    // A key that is not the box's own must leave the komi alone.
    access::ask({key + 1, access::Action::Increment, std::nullopt});
    frame();
    EXPECT_EQ(komi, 5.5) << "a request for another node";
    access::set_listening(false);
}

}  // namespace
}  // namespace moriv::app::windows::dialog_fields
