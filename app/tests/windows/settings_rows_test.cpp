// The Settings window's rows, tabs and Restore defaults, drawn headlessly and driven with the
// pointer and typed text as a user meets them; controls are found in the accessibility record
// under their row labels.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <utility>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "i18n/i18n.h"
#include "i18n/scoped_languages.h"
#include "notices.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "widgets/dialog_fields.h"
#include "windows/settings/image_chooser.h"
#include "windows/settings/rows.h"
#include "windows/settings/scale.h"
#include "windows/settings/tabs.h"
#include "windows/settings/theme_preview.h"
#include "windows/settings/theme_tab.h"

namespace moriv::app::windows::settings_window {
namespace {

// Listening is on for the length of each test, so the frames drawn leave an accessibility record
// behind. The tests then work in a cycle: draw a body, find a control in the last record, act on
// it with the pointer or keys, and draw again. A node found belongs to the record it came from, so
// it is looked up afresh once more frames have been drawn.
class SettingsRows : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // One frame of a window holding `body`, with the record around it.
    void frame(const std::function<void()>& body) {
        // The window has a fixed place and size, which leaves the point (890, 770) inside its
        // lower right corner; the tests use that point to move the pointer away from the rows or
        // to click on nothing.
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(900, 780));
            ImGui::Begin("rows", nullptr, ImGuiWindowFlags_NoSavedSettings);
            body();
            ImGui::End();
            access::end_frame();
        });
    }

    // Returns the first node whose role and whole name match, or null. The pointer leads into the
    // last record, so what is needed from the node has to be read before the next frame.
    static const access::Node* find(access::Role role, const std::string& name) {
        for (const auto& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    // The node must have bounds, as they are read here without a check.
    static ImVec2 centre(const access::Node& n) {
        return ImVec2(n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2);
    }

    // The centre is worked out before the first frame, because `n` belongs to the record that this
    // frame replaces. Press and release each get a frame of their own: ImGui compares the button's
    // state between frames, and both changes within one frame would not make a click on the
    // control pressed.
    void click(const access::Node& n, const std::function<void()>& body) {
        const ImVec2 at = centre(n);
        ui_.pointer(at, true);
        frame(body);
        ui_.pointer(at, false);
        frame(body);
    }

    // Clicks the number field named `name` (turning it into a text box), types `text` over its
    // contents, and leaves it with Enter.
    void type_into(const std::string& name, const char* text, const std::function<void()>& body) {
        // A number field is recorded as a slider until it is clicked, so that is the role to look
        // for.
        const access::Node* field = find(access::Role::Slider, name);
        ASSERT_NE(field, nullptr) << name;
        click(*field, body);
        // The field turns into a text box, which takes the keyboard a frame later.
        frame(body);
        frame(body);
        ui_.type(text);
        frame(body);
        // Enter is taken from ImGui's own key map, which gives the index under which the backend
        // reports that key.
        ui_.press(ImGui::GetIO().KeyMap[ImGuiKey_Enter]);
        frame(body);
        // The pointer leaves the field for the empty corner, so that the last two frames draw it
        // at rest, with neither the text box nor the pointer on it.
        ui_.pointer(ImVec2(890, 770), false);
        frame(body);
        frame(body);
    }

    testing::HeadlessImgui ui_;
};

TEST_F(SettingsRows, NumbersAreShownAndTypedInTheLanguageAndNothingButAFiniteNumberIsStored) {
    struct Case {
        const char* lang;
        const char* tenth;    // 0.1 in a field of step 0.1
        const char* typed;    // typed into the percent field (step 0.01)
        double stored;        // what the percent field then holds
        const char* grouped;  // 1234567 in an integer field
    };

    const Case cases[] = {
        {"en", "0.1", "0.25", 0.25, "1234567"},
        {"de", "0,1", "0,25", 0.25, "1234567"},
        // A point is read in German too.
        {"de", "0,1", "0.5", 0.5, "1234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.typed);
        // The language holds until the end of this case and has to be set before the first frame,
        // as the fields both write and read their numbers by it.
        i18n::testing::ScopedLanguages language({}, {c.lang});
        double tenth = 0.1;
        // Starts far from every typed value, so that 0.25 or 0.5 in it afterwards can only have
        // come from the text.
        double percent = 75;
        double points = 3.5;
        std::uint32_t visits = 1234567;
        std::uint8_t opacity = 250;  // out of its 0..100 range
        const auto body = [&] {
            number_field("tenth", tenth, NumberRow{0, 10, 0.1});
            number_field("percent", percent, NumberRow{0, 100, 0.01, "settings-unit-percent"});
            number_field("points", points, NumberRow{0, 100, 0.01, "settings-unit-pts"});
            number_field("visits", visits, NumberRow{0, 10000000, 0.25});
            number_field("opacity", opacity, NumberRow{0, 100, 0.25});
        };
        frame(body);
        frame(body);
        EXPECT_EQ(find(access::Role::Slider, "tenth")->value, c.tenth);
        // An integer field shows no decimals, though its step here is 0.25, and puts no separator
        // between the thousands in either language: 1234567 stays "1234567".
        EXPECT_EQ(find(access::Role::Slider, "visits")->value, c.grouped);
        // Drawn once, a value outside the range is its nearest bound.
        EXPECT_EQ(opacity, 100);
        EXPECT_EQ(find(access::Role::Slider, "opacity")->value, "100");
        type_into("percent", c.typed, body);
        // The German "0,25" has to arrive as 0.25, and "0.5" as 0.5 rather than as 5, which is
        // what dropping the point as a thousands separator would give.
        EXPECT_DOUBLE_EQ(percent, c.stored);
    }
}

TEST_F(SettingsRows, TextThatIsNoFiniteNumberLeavesTheSettingAsItWas) {
    // The first three are texts that the C library's number parsing accepts, so a field that only
    // asked whether the text parses would let them through. Clamping would not do either: "inf"
    // would become the maximum 100 and "-inf" the minimum 0, while the setting has to stay at 0.1.
    // "1,2,3" has one separator too many for a decimal number.
    for (const char* text : {"nan", "inf", "-inf", "abc", "1,2,3"}) {
        SCOPED_TRACE(text);
        double settle = 0.1;
        float threshold = 0.12F;
        const auto body = [&] {
            number_field("settle", settle, NumberRow{0, 100, 0.01});
            number_field("threshold", threshold, NumberRow{0, 1, 0.01});
        };
        frame(body);
        frame(body);
        type_into("settle", text, body);
        type_into("threshold", text, body);
        EXPECT_DOUBLE_EQ(settle, 0.1);
        EXPECT_FLOAT_EQ(threshold, 0.12F);
    }
}

TEST_F(SettingsRows, TheFieldsRulesHoldForStepsStoredValuesAndUnits) {
    // The decimals are those needed to write the step itself: 0.05 needs two, 0.1 needs one, and
    // whole steps such as 1 or 1000 need none.
    EXPECT_EQ(step_decimals(0.01), 2);
    EXPECT_EQ(step_decimals(0.1), 1);
    EXPECT_EQ(step_decimals(0.05), 2);
    EXPECT_EQ(step_decimals(1), 0);
    EXPECT_EQ(step_decimals(1000), 0);
    // NaN needs a rule of its own, because every ordering comparison with it is false and a plain
    // clamp would hand it back unchanged. It becomes the lower bound, here 1.
    EXPECT_EQ(clamped_value(std::numeric_limits<double>::quiet_NaN(), 1, 5), 1);
    EXPECT_EQ(clamped_value(0, 1, 5), 1);
    EXPECT_EQ(clamped_value(9, 1, 5), 5);
    // A stored NaN never reaches the engine: the field writes its minimum.
    double noise = std::numeric_limits<double>::quiet_NaN();
    const auto body = [&] {
        number_field("noise", noise, NumberRow{0, 1, 0.01});
    };
    // A single frame without any input is enough to correct the stored value.
    frame(body);
    EXPECT_EQ(noise, 0);
}

TEST_F(SettingsRows, ColourTextsInEveryFormShowTheirColourAndABadOneGrey) {
    struct Case {
        const char* text;
        ColourBytes shown;
    };

    // One or two leading hashes, either letter case and blanks around the text are all read. Eight
    // digits carry an alpha that darkens the colour: "#ff000080" has red 255 and alpha 128, and
    // 255 * 128 / 255 gives 128, which is 0x80. Too few digits, no text and letters beyond f all
    // give the same grey of 160.
    const Case cases[] = {
        {"#d82d2d", {0xd8, 0x2d, 0x2d}},
        {"#D82D2D", {0xd8, 0x2d, 0x2d}},
        {"##46aa50", {0x46, 0xaa, 0x50}},
        {"  #46aa50 ", {0x46, 0xaa, 0x50}},
        {"#ff000080", {0x80, 0, 0}},
        {"#12", {160, 160, 160}},
        {"", {160, 160, 160}},
        {"#gggggg", {160, 160, 160}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colour_bytes(c.text), c.shown) << c.text;
    // Written back, a colour has lower case letters and two digits for each channel, so 0x0a
    // becomes "0a" and not "a".
    EXPECT_EQ(colour_text({0x0a, 0xb0, 0xff}), "#0ab0ff");
    // A text that does not read stays as typed, and its box is named after the row.
    std::string text = "#12";
    const auto body = [&] {
        color_field("c", text, "Colour");
    };
    frame(body);
    frame(body);
    EXPECT_EQ(text, "#12");
    const access::Node* box = find(access::Role::TextInput, "Colour");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->value, "#12");
}

TEST_F(SettingsRows, AStoredScaleOutOfRangeOrNotANumberShowsClampedAndWithinTheZoomRange) {
    struct Case {
        float stored;
        float shown;
        const char* text;
    };

    // A number out of range goes to the nearer bound, 5.0 to 3.0 and 0.1 to 0.5, but NaN goes to
    // 1.0, the normal size. That differs from the number fields, where NaN becomes the minimum.
    const Case cases[] = {{1.0F, 1.0F, "100%"},
                          {5.0F, 3.0F, "300%"},
                          {0.1F, 0.5F, "50%"},
                          {std::numeric_limits<float>::quiet_NaN(), 1.0F, "100%"},
                          {1.25F, 1.25F, "125%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(shown_scale(c.stored), c.shown);
        EXPECT_EQ(scale_text(c.stored), c.text);
        // The control gets the raw stored value by reference, so the checks below see what drawing
        // alone has made of it.
        float scale = c.stored;
        const auto body = [&] {
            scale_control(scale, "Scale");
        };
        frame(body);
        frame(body);
        const access::Node* slider = find(access::Role::Slider, "Scale");
        EXPECT_EQ(slider->value, c.text);
        // A screen reader reads the number in its real range.
        EXPECT_EQ(slider->number, std::optional<double>(c.shown));
        EXPECT_EQ(slider->minimum, std::optional<double>(SCALE_MIN));
        EXPECT_EQ(slider->maximum, std::optional<double>(SCALE_MAX));
        // These two also rule out a NaN left in the setting, since NaN compares false with both
        // bounds.
        EXPECT_GE(scale, SCALE_MIN);
        EXPECT_LE(scale, SCALE_MAX);
    }
}

// Ctrl+click opens the slider's box, which takes a percentage as the slider shows it; the
// scale stays as it is at every key and changes when the entry is done.
TEST_F(SettingsRows, AScaleTypedIntoTheBoxIsAPercentageAppliedWhenTheEntryIsDone) {
    // The three ways an entry can end: Enter and a click elsewhere apply what was typed, Escape
    // drops it.
    enum class End { Enter, Leave, Escape };

    struct Case {
        const char* name;
        const char* typed;
        End end;
        float scale;
    };

    // Typed numbers are percentages, so "150" is 1.5 and "75" is 0.75. "2" means 2%, lies below
    // the range and is raised to 0.5. "152" falls between two of the slider's steps and ends at
    // 1.5. After Escape the scale is still the 1.0 it started from.
    const Case cases[] = {
        {"enter", "150", End::Enter, 1.5F},         {"leaving the box", "75", End::Leave, 0.75F},
        {"below the range", "2", End::Enter, 0.5F}, {"between steps", "152", End::Enter, 1.5F},
        {"escape", "150", End::Escape, 1.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float scale = 1.0F;
        const auto body = [&] {
            scale_control(scale, "Scale");
        };
        frame(body);
        frame(body);
        const access::Node* slider = find(access::Role::Slider, "Scale");
        ASSERT_NE(slider, nullptr);
        const ImVec2 at = centre(*slider);
        // Ctrl has to be down in the frame that sees the press, as this is what makes ImGui open
        // the box instead of starting a drag. It is let go before the typing, because ImGui's text
        // box ignores characters while Ctrl is held.
        ImGui::GetIO().KeyCtrl = true;
        ui_.pointer(at, true);
        frame(body);
        ui_.pointer(at, false);
        ImGui::GetIO().KeyCtrl = false;
        frame(body);
        frame(body);
        ASSERT_TRUE(ImGui::GetIO().WantTextInput) << "the box has the keyboard";
        // One character goes into each frame, so that a value applied while typing would show.
        // After the first key of "150" the box holds "1", which as a percentage would already have
        // pulled the scale down to 0.5.
        for (const char* key = c.typed; *key != '\0'; ++key) {
            const char one[2] = {*key, '\0'};
            ui_.type(one);
            frame(body);
            EXPECT_EQ(scale, 1.0F) << "after " << one;
        }
        switch (c.end) {
            case End::Enter:
                ui_.press(GLFW_KEY_ENTER);
                break;
            case End::Escape:
                ui_.press(GLFW_KEY_ESCAPE);
                break;
            case End::Leave:
                // A press 300 pixels below the slider takes the keyboard from the box, which
                // counts as finishing the entry.
                ui_.pointer(ImVec2(at.x, at.y + 300), true);
                break;
        }
        frame(body);
        // Releases the button for the case that pressed it, and in the other cases just moves the
        // pointer off the slider, so that each case ends with the pointer in the same state.
        ui_.pointer(ImVec2(at.x, at.y + 300), false);
        frame(body);
        EXPECT_FLOAT_EQ(scale, c.scale);
        EXPECT_EQ(find(access::Role::Slider, "Scale")->value, scale_text(c.scale));
    }
}

// A scale slider changes the size of the interface it is drawn in: a new value moves the slider
// under the pointer, the moved slider reads another value, and so on. While the slider is dragged,
// the compensation therefore pins the window's rectangle and scales its drawing back, so a still
// pointer keeps meaning the same value.
TEST_F(SettingsRows, EmbeddedAScaleDragPinsTheWindowAndAStillPointerLetsNothingCreep) {
    float scale = 1.0F;
    ScaleCompensation comp;
    std::vector<ImVec2> places;
    const auto body = [&] {
        ui_.frame([&] {
            access::begin_frame();
            // Asked before Begin, because a pinned rectangle has to be set for the window ahead of
            // it. The pin holds the position in x and y and the size in z and w.
            comp = scale_compensation(true);
            if (comp.pinned) {
                ImGui::SetNextWindowPos(ImVec2(comp.pinned->x, comp.pinned->y));
                ImGui::SetNextWindowSize(ImVec2(comp.pinned->z, comp.pinned->w));
            } else {
                ImGui::SetNextWindowPos(ImVec2(100, 80));
                ImGui::SetNextWindowSize(ImVec2(500, 400));
            }
            ImGui::Begin("scaled", nullptr, ImGuiWindowFlags_NoSavedSettings);
            places.push_back(ImGui::GetWindowPos());
            scale_control(scale, "Scale");
            ImGui::End();
            // Comes after End, when the window's content for this frame has been drawn and can be
            // scaled as a whole.
            scale_window_drawing("scaled", comp.draw_scale);
            access::end_frame();
        });
        // The settings synchronisation hands the value to the zoom in the next frame.
        ImGui::GetIO().FontGlobalScale = shown_scale(scale);
    };
    body();
    body();
    const access::Node* slider = find(access::Role::Slider, "Scale");
    ASSERT_NE(slider, nullptr);
    // Three quarters along the slider lies above 1.0, so the press changes the value and sets off
    // the rescaling that the test is about.
    const ImVec2 at(slider->bounds->x + slider->bounds->width * 0.75F, centre(*slider).y);
    ui_.pointer(at, true);
    body();
    body();
    // Two frames have been drawn since the press: the first stores the value and changes the zoom
    // at its end, the second is drawn at that new zoom.
    const float pressed = scale;
    EXPECT_GT(pressed, 1.0F);
    ASSERT_TRUE(comp.pinned);
    // A copy, since `comp` is written anew by each frame and the loop compares the later pins with
    // this first one.
    const ImVec4 pin = *comp.pinned;
    // Held still while the interface rescales under it: the value stays, the window stays.
    for (int i = 0; i < 10; ++i) {
        body();
        EXPECT_EQ(scale, pressed) << i;
        ASSERT_TRUE(comp.pinned);
        EXPECT_EQ(comp.pinned->x, pin.x);
        EXPECT_EQ(comp.pinned->y, pin.y);
        EXPECT_FLOAT_EQ(comp.draw_scale, 1.0F / ImGui::GetIO().FontGlobalScale);
    }
    // The window's real position, noted while it was drawn, and not just the pin that was asked
    // for.
    EXPECT_EQ(places.back().x, 100);
    EXPECT_EQ(places.back().y, 80);
    // The release ends the pinning and draws at the zoom in force again.
    ui_.pointer(at, false);
    body();
    body();
    EXPECT_FALSE(comp.pinned);
    EXPECT_EQ(comp.draw_scale, 1.0F);
    EXPECT_EQ(scale, pressed);
    ImGui::GetIO().FontGlobalScale = 1;
}

// Settings changed on every tab and in the keys no tab restores.
settings::Settings changed_everywhere() {
    // Every value here has to differ from its default, otherwise a restore that did nothing would
    // pass unnoticed. The visits and the autoplay interval belong to the Analysis tab, the board
    // and interface themes to Theme, the language and the interface scale to Display. The
    // threshold, the drawing colours and the channel belong to none of them, so they have to come
    // through each restore unchanged.
    settings::Settings s;
    s.analysis.low_visits = 99;
    s.engine.max_visits = 7;
    s.ui.autoplay_interval_ms = 4000;
    s.display.board_theme = "slate";
    s.display.interface_theme = "light";
    s.display.language = "de";
    s.display.interface_scale = 2;
    s.display.candidate_threshold = 4.0F;
    s.display.drawing_colors = {"#000000"};
    s.engine.channel = settings::Channel::Beta;
    return s;
}

TEST_F(SettingsRows, RestoreDefaultsResetsOnlyItsTabAndItsUndoPutsBackOnlyThatTab) {
    // For each tab, `restored` says whether its own keys are back at their defaults and
    // `others_kept` whether keys of the other tabs still hold the values from
    // changed_everywhere().
    struct Case {
        RestoreTab tab;
        std::function<bool(const settings::Settings&)> restored;
        std::function<bool(const settings::Settings&)> others_kept;
        const char* notice;
    };

    // A default constructed Settings serves as the measure for the defaults. The predicates below
    // hold it by reference, so it has to outlive the table.
    const settings::Settings d;
    const Case cases[] = {
        {RestoreTab::Analysis,
         [&](const settings::Settings& s) {
             return s.analysis == d.analysis && s.engine.max_visits == d.engine.max_visits &&
                    s.ui.autoplay_interval_ms == d.ui.autoplay_interval_ms;
         },
         [](const settings::Settings& s) {
             return s.display.board_theme == "slate" && s.display.language == "de";
         },
         "Analysis settings restored to their defaults"},
        {RestoreTab::Theme,
         [&](const settings::Settings& s) {
             return s.display.board_theme == d.display.board_theme &&
                    s.display.interface_theme == d.display.interface_theme;
         },
         [](const settings::Settings& s) {
             return s.display.language == "de" && s.display.interface_scale == 2 &&
                    s.analysis.low_visits == 99;
         },
         "Theme settings restored to their defaults"},
        {RestoreTab::Display,
         [&](const settings::Settings& s) {
             return s.display.language.empty() && s.display.interface_scale == 1;
         },
         [](const settings::Settings& s) {
             return s.display.board_theme == "slate" && s.analysis.low_visits == 99;
         },
         "Display settings restored to their defaults"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(restored_notice_text(c.tab));
        settings::Settings s = changed_everywhere();
        std::optional<SettingsRestore> restore;
        const auto body = [&] {
            // The button gives a result only in the frame of the click, while the body runs in
            // several. An empty result is therefore skipped and does not overwrite the one kept.
            if (auto r = restore_defaults(s, c.tab))
                restore = std::move(r);
        };
        frame(body);
        frame(body);
        const access::Node* button = find(access::Role::Button, "Restore defaults");
        ASSERT_NE(button, nullptr);
        click(*button, body);
        ASSERT_TRUE(restore);
        EXPECT_TRUE(c.restored(s));
        EXPECT_TRUE(c.others_kept(s));
        // The keys no tab shows are never touched.
        EXPECT_EQ(s.display.candidate_threshold, 4.0F);
        EXPECT_EQ(s.display.drawing_colors, std::vector<std::string>{"#000000"});
        EXPECT_EQ(s.engine.channel, settings::Channel::Beta);
        EXPECT_EQ(restored_notice_text(c.tab), c.notice);
        // After the restore, a change on the same tab is overwritten by its Undo and a change
        // elsewhere survives it.
        switch (c.tab) {
            // In the Theme case, for instance, the board goes from "slate" to the default by the
            // restore, then to "paper" here, and the undo has to bring back "slate", the value
            // from before the restore.
            case RestoreTab::Analysis:
                s.analysis.low_visits = 5;
                break;
            case RestoreTab::Theme:
                s.display.board_theme = "paper";
                break;
            case RestoreTab::Display:
                s.display.language = "ja";
                break;
        }
        // A key outside all three tabs, changed after the restore, which no undo may take back.
        s.privacy.statistics = true;
        apply_undo(s, UndoState{*restore});
        // Comparing the whole settings also catches a key that the undo changes without being
        // asked to. What is expected is the state before the restore plus the one later change
        // elsewhere.
        settings::Settings expected = changed_everywhere();
        expected.privacy.statistics = true;
        EXPECT_EQ(s, expected);
    }
}

TEST_F(SettingsRows, TwoRestoresGiveTwoNoticesThatUndoInOrder) {
    settings::Settings s = changed_everywhere();
    Notices notices;
    // Draws the tab's button, clicks it and files the restore as a notice with an undo. Each call
    // starts with an empty `restore`, so the assertion cannot be met by the result of the call
    // before.
    const auto restore_once = [&] {
        std::optional<SettingsRestore> restore;
        const auto body = [&] {
            if (auto r = restore_defaults(s, RestoreTab::Display))
                restore = std::move(r);
        };
        frame(body);
        frame(body);
        click(*find(access::Role::Button, "Restore defaults"), body);
        ASSERT_TRUE(restore);
        notices.warn_with_undo(restored_notice_text(RestoreTab::Display), "Undo", *restore);
    };
    restore_once();
    s.display.coordinates = "kanji";  // changed between the two restores
    restore_once();
    ASSERT_EQ(notices.items().size(), 2u);
    // Notices stand in the order they were made, so index 0 is the first restore and index 1 the
    // second. The state is returned as a copy.
    const auto undo_of = [&](std::size_t i) {
        return std::get<NoticeUndo>(notices.items()[i].action).state;
    };
    // The newer one gives back the state between the restores; the older the one before both.
    apply_undo(s, undo_of(1));
    EXPECT_EQ(s.display.coordinates, "kanji");
    EXPECT_TRUE(s.display.language.empty());
    // The order matters, as each undo puts back the whole tab as it was before its own restore.
    // The second one saved "kanji" with an empty language, the first one "de" with a scale of 2.
    // Taken the other way round, the undos would end in the state between the two restores.
    apply_undo(s, undo_of(0));
    EXPECT_EQ(s.display.coordinates, "");
    EXPECT_EQ(s.display.language, "de");
    EXPECT_EQ(s.display.interface_scale, 2);
}

// Drawing the General tab is enough to settle the values that were still unset: the body runs
// without any input before the first checks.
TEST_F(SettingsRows, TheGeneralTabWritesAnUnsetLevelAsAdvancedAndUndecidedConsentAsOff) {
    settings::Settings s;
    ASSERT_FALSE(s.ui.experience);
    ASSERT_FALSE(s.privacy.crash_reports);
    const auto body = [&] {
        general_grid(s);
    };
    frame(body);
    frame(body);
    EXPECT_EQ(s.ui.experience, settings::Experience::Advanced);
    // An unset optional is not equal to false, so this holds only if a decision has really been
    // stored.
    EXPECT_EQ(s.privacy.crash_reports, false);
    EXPECT_EQ(s.privacy.statistics, false);
    // A drop-down is recorded as a button named after its row, with the entry in force as its
    // value.
    const access::Node* level = find(access::Role::Button, "Experience");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->value, "Advanced");
    const access::Node* crash = find(access::Role::CheckBox, "Send crash and error reports");
    ASSERT_NE(crash, nullptr);
    click(*crash, body);
    EXPECT_EQ(s.privacy.crash_reports, true);
    // The opened drop-down lists its entries under it and says it is expanded (its list is
    // placed a frame after it opens).
    click(*find(access::Role::Button, "Experience"), body);
    frame(body);
    const access::Node* open = find(access::Role::Button, "Experience");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->expanded, true);
    std::vector<std::string> entries;
    for (const auto& n : access::last_frame()) {
        // The entries are told apart by their parent, so list items that belong to another control
        // would not count.
        if (n.parent == open->id && n.role == access::Role::ListItem)
            entries.push_back(n.name);
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"Simple", "Advanced", "Developer"}));
    click(*find(access::Role::ListItem, "Developer"), body);
    EXPECT_EQ(s.ui.experience, settings::Experience::Developer);
}

TEST_F(SettingsRows, TheDisplayTabsLanguageRowListsOverlaysAndWritesTheChosenTag) {
    // The list has eight entries and ends with the overlay "fr", which has no name of its own and
    // shows its tag instead.
    const auto choices = language_choices({"fr", "de"});
    ASSERT_EQ(choices.size(), 8u);
    EXPECT_EQ(choices[7], (std::pair<std::string, std::string>{"fr", "fr"}));
    // What the closed box shows: the name belonging to the tag, the word for the system's language
    // when the tag is empty, and the bare tag when the list does not have it.
    EXPECT_EQ(language_face(choices, "de", "System"), "Deutsch");
    EXPECT_EQ(language_face(choices, "", "System"), "System");
    EXPECT_EQ(language_face(choices, "xx", "System"), "xx");
    settings::Settings s;
    s.display.coordinates = "GTP";  // not a choice: the language's own style
    const auto body = [&] {
        display_grid(s);
    };
    frame(body);
    frame(body);
    // Unlike the number fields, which store their corrected value, this row shows the fallback but
    // leaves the unknown text in the settings.
    EXPECT_EQ(find(access::Role::Button, "Coordinates")->value, "Language default");
    EXPECT_EQ(s.display.coordinates, "GTP");
    click(*find(access::Role::Button, "Language"), body);
    frame(body);
    const access::Node* deutsch = find(access::Role::ListItem, "Deutsch");
    ASSERT_NE(deutsch, nullptr);
    click(*deutsch, body);
    EXPECT_EQ(s.display.language, "de");
}

TEST_F(SettingsRows, WithSettlingOffTheSettleRowsAreGreyedAndKeepTheirValues) {
    settings::Settings s;
    s.analysis.stop_when_settled = false;
    s.analysis.settle_seconds = 7.5;
    s.analysis.play_visits = 0;  // below its minimum of 1
    const auto body = [&] {
        analysis_body(s);
    };
    frame(body);
    frame(body);
    // The minimum is written by drawing alone, here 0 raised to 1, whether or not settling is on.
    EXPECT_EQ(s.analysis.play_visits, 1u);
    const access::Node* settle = find(access::Role::Slider, "For at least");
    ASSERT_NE(settle, nullptr);
    const ImVec2 at = centre(*settle);
    // A full drag: press on the field, move 80 pixels with the button still down, release. On a
    // field that takes input this would change the number, so an exact 7.5 afterwards shows that
    // the greyed row ignored it.
    ui_.pointer(at, true);
    frame(body);
    ui_.pointer(ImVec2(at.x + 80, at.y), true);
    frame(body);
    ui_.pointer(ImVec2(at.x + 80, at.y), false);
    frame(body);
    EXPECT_EQ(s.analysis.settle_seconds, 7.5);
    // The class table lists the mildest class first, each threshold named by its class.
    const std::vector<std::string> names{"Best",       "Good",    "Minor",
                                         "Inaccuracy", "Mistake", "Blunder"};
    // The record keeps its nodes in the order they were added, so collecting the sliders in
    // passing also checks the order of the rows. The list of names leaves out the other sliders on
    // the tab.
    std::vector<std::string> classes;
    for (const auto& n : access::last_frame()) {
        if (n.role == access::Role::Slider &&
            std::find(names.begin(), names.end(), n.name) != names.end())
            classes.push_back(n.name + " " + n.value);
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"Best 0.0", "Good 0.5", "Minor 1.5",
                                                 "Inaccuracy 3.0", "Mistake 6.0", "Blunder 12.0"}));
}

// Follows a picture from the dialog's request to the remembered folder, without a real dialog: the
// request is read from FileDialogs, and the answers are handed to take_picked_image() directly.
TEST(ImageChooser, TheDialogCarriesItsTitleFilterAndFolderAndABadNameIsRefused) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "moriv-image-chooser";
    fs::create_directories(folder);
    file_dialogs::FileDialogs dialogs;
    // The dialog starts in the folder of the current picture. Only that folder is created here;
    // "old.png" itself does not exist and does not need to.
    const auto ticket =
        pick_image_file(dialogs, "Choose a background image", folder / "old.png", std::nullopt);
    ASSERT_TRUE(ticket);
    const file_dialogs::DialogRequest* request = dialogs.open_request();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->kind, file_dialogs::DialogKind::Open);
    EXPECT_EQ(request->title, "Choose a background image");
    ASSERT_EQ(request->filters.size(), 1u);
    EXPECT_EQ(request->filters[0].extensions, (std::vector<std::string>{"png", "jpg", "jpeg"}));
    EXPECT_EQ(request->start_folder, folder);
    // One dialog at a time.
    EXPECT_FALSE(pick_image_file(dialogs, "again", std::nullopt, std::nullopt));

    settings::UiSection ui;
    ui.last_directory = folder;
    // A cancel changes nothing; a name the settings file could not hold is refused whole.
    EXPECT_FALSE(take_picked_image(std::nullopt, ui));
    // The bytes 0xff and 0xfe cannot occur in UTF-8, so this name has no valid text form to store.
    const fs::path bad = folder / std::string("bild-\xff\xfe.png");
    EXPECT_FALSE(picture_path_storable(bad));
    EXPECT_FALSE(take_picked_image(bad, ui));
    // Neither the cancel nor the refused name may move the remembered folder, even though the
    // refused picture lay in a folder that exists.
    EXPECT_EQ(ui.last_directory, folder);
    // A name beyond ASCII is accepted as long as it is valid UTF-8. The file is not created, so
    // the name alone decides, and its parent becomes the remembered folder.
    const fs::path good = fs::temp_directory_path() / "Bäume.png";
    EXPECT_EQ(take_picked_image(good, ui), good);
    EXPECT_EQ(ui.last_directory, fs::temp_directory_path());
    fs::remove_all(folder);
}

TEST_F(SettingsRows, TheBackgroundListsChooseShadesACustomColourOrAskForAPicture) {
    struct Case {
        std::optional<std::string> colour;
        std::optional<std::string> shade;
    };

    // A shade is recognised by its exact text: "#ffffff" is white, while "#FFFFFF" is the same
    // colour but counts as a custom one. No colour at all stands for the theme's own shade.
    const Case cases[] = {{std::nullopt, "theme_shade"}, {"#000000", "black"},
                          {"#2e3440", "slate"},          {"#ffffff", "white"},
                          {"#FFFFFF", std::nullopt},     {"#123456", std::nullopt}};
    for (const Case& c : cases) {
        settings::Background b;
        b.color = c.colour;
        EXPECT_EQ(shade_name(b), c.shade) << c.colour.value_or("unset");
    }
    settings::Settings s;
    s.display.window_background.image = settings::ImageSource{"/pictures/wood.png"};
    // Overwritten by each frame, so it tells what the last frame asked for and has to be checked
    // before another one is drawn.
    ThemeOutcome out;
    const auto body = [&] {
        out = theme_body(s);
    };
    frame(body);
    frame(body);
    // A picture shows by its file name; choosing a shade drops it.
    const access::Node* window = find(access::Role::Button, "Background");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->value, "wood.png");
    click(*window, body);
    // The list gets its place a frame after it opens, so its entries can be clicked only after
    // this extra frame.
    frame(body);
    click(*find(access::Role::ListItem, "Slate"), body);
    EXPECT_EQ(s.display.window_background.color, "#2e3440");
    EXPECT_FALSE(s.display.window_background.image);
    // Custom color turns the theme's shade into a colour of its own, with its colour field.
    click(*find(access::Role::Button, "Panels"), body);
    frame(body);
    click(*find(access::Role::ListItem, "Custom color"), body);
    // It starts from the panels' colour in force.
    const ui::Rgba panel = settings_sync::chrome_in_force().panel;
    EXPECT_EQ(s.display.panel_background.color,
              colour_text(ColourBytes{panel.r, panel.g, panel.b}));
    // The colour field belongs to the choice just stored, so one more frame is drawn before
    // looking for it.
    frame(body);
    EXPECT_NE(find(access::Role::TextInput, "Panels"), nullptr);
    // Choose file… asks for the picture and changes nothing yet.
    const settings::Background before = s.display.panel_background;
    click(*find(access::Role::Button, "Panels"), body);
    frame(body);
    const access::Node* choose = find(access::Role::ListItem, "Choose file…");
    ASSERT_NE(choose, nullptr);
    const ImVec2 at = centre(*choose);
    ui_.pointer(at, true);
    frame(body);
    ui_.pointer(at, false);
    frame(body);
    // `out` is from the frame of the release, the one in which the entry reports the request.
    EXPECT_EQ(out.choose_picture, PictureFor::Panel);
    EXPECT_EQ(s.display.panel_background, before);
}

TEST_F(SettingsRows, TheBoardListShowsPicturesAndChoosesAThemeOrAskForAFile) {
    settings::Settings s;
    s.display.board_background.image = settings::ImageSource{"/pictures/kaya.png"};
    ThemeOutcome out;
    const auto body = [&] {
        out = theme_body(s);
    };
    frame(body);
    frame(body);
    const access::Node* board = find(access::Role::Button, "Board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->value, "kaya.png") << "a board picture shows by its file name";
    click(*board, body);
    frame(body);
    // The items are copied out of the record, because they are used again below, after frames that
    // replace it.
    std::vector<access::Node> items;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::ListItem)
            items.push_back(n);
    }
    // One entry for each board theme and a last one for choosing a file.
    ASSERT_EQ(items.size(), std::size(theme_preview::BOARD_THEMES) + 1);
    EXPECT_EQ(items.back().name, "Choose file…");
    for (const access::Node& n : items)
        EXPECT_GE(n.bounds->height, ENTRY_PICTURE) << n.name << ": a row with its picture";
    // Choose file… asks for the board's picture and changes nothing yet, nor previews.
    const ImVec2 choose = centre(items.back());
    // The pointer rests on the entry without a press, which on a theme's entry would ask for a
    // preview.
    ui_.pointer(choose, false);
    frame(body);
    EXPECT_FALSE(out.preview);
    click(items.back(), body);
    EXPECT_EQ(out.choose_picture, PictureFor::Board);
    // The request alone leaves the old picture in place; it goes only when something else is
    // chosen.
    EXPECT_TRUE(s.display.board_background.image);
    // A theme chosen afterwards removes the picture and shows the theme's name.
    click(*find(access::Role::Button, "Board"), body);
    frame(body);
    click(*find(access::Role::ListItem, "Walnut"), body);
    EXPECT_EQ(s.display.board_theme, "walnut");
    EXPECT_FALSE(s.display.board_background.image);
    // The box showed its value before the list's choice was stored, so the new name is looked up
    // in a frame drawn afterwards.
    frame(body);
    EXPECT_EQ(find(access::Role::Button, "Board")->value, "Walnut");
}

TEST_F(SettingsRows, TheProgressBarListsItsStylesInOrderAndItsSampleMovesOnlyWhenItShould) {
    using S = settings::AnimationStyle;

    struct Case {
        bool animations;
        S style;
        double expected;  // at a clock of 5 s
    };

    // A moving style gets the clock, 5 seconds here, as the time to draw the strip at. A solid
    // style gets 0, and so does any style once animations are off, which holds the strip at the
    // same picture in each frame.
    for (const Case& c :
         {Case{true, S::Rainbow, 5}, Case{true, S::GreenPulse, 5}, Case{true, S::Solid, 0},
          Case{true, S::SolidGray, 0}, Case{true, S::SolidGreen, 0}, Case{false, S::Rainbow, 0},
          Case{false, S::BlueWave, 0}}) {
        EXPECT_EQ(progress_strip_time(c.animations, c.style, 5.0), c.expected)
            << c.animations << " " << static_cast<int>(c.style);
    }
    settings::Settings s;
    ThemeOutcome out;
    const auto body = [&] {
        out = theme_body(s);
    };
    frame(body);
    frame(body);
    EXPECT_TRUE(out.animating) << "the rainbow moves with animations on";
    const access::Node* strip = find(access::Role::Image, "Progress animation preview");
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->bounds->width, 140);
    EXPECT_FLOAT_EQ(strip->bounds->height, 3);
    click(*find(access::Role::Button, "Progress bar"), body);
    frame(body);
    // Collected in the order of the record, so the comparison below covers the order of the list
    // as well as its names.
    std::vector<std::string> names;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::ListItem)
            names.push_back(n.name);
    }
    const std::vector<std::string> expected{"Rainbow",    "Blue wave",  "Solid blue", "Blue pulse",
                                            "Solid gray", "Gray wave",  "Gray pulse", "Solid green",
                                            "Green wave", "Green pulse"};
    EXPECT_EQ(names, expected);
    click(*find(access::Role::ListItem, "Solid green"), body);
    EXPECT_EQ(s.display.animation_style, S::SolidGreen);
    // Drawn once more so that `out` comes from a frame that started with the new style.
    frame(body);
    EXPECT_FALSE(out.animating) << "a solid style stands still";
}

TEST_F(SettingsRows, AShadeUnderThePointerPreviewsTheBackgroundAndNothingIsStored) {
    struct Case {
        const char* row;
        const char* entry;
        std::optional<std::string> stored;  // the background's colour
        std::optional<std::string> shown;   // none: no preview
    };

    // The window fill in force, which a background without a colour of its own shows as its
    // custom colour.
    ImGui::GetStyle().Colors[ImGuiCol_WindowBg] = ImVec4(0.2F, 0.4F, 0.6F, 1.0F);
    // An entry previews the colour it would store. "Custom color" previews the stored colour if
    // there is one and otherwise the fill set above: 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153,
    // in hexadecimal 33, 66 and 99, hence "#336699". Choosing a file has no colour to show and so
    // gives no preview.
    for (const Case& c : {Case{"Background", "Slate", std::nullopt, "#2e3440"},
                          Case{"Panels", "White", "#123456", "#ffffff"},
                          Case{"Background", "Custom color", "#123456", "#123456"},
                          Case{"Background", "Custom color", std::nullopt, "#336699"},
                          Case{"Panels", "Choose file…", std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(std::string(c.row) + " " + c.entry);
        settings::Settings s;
        // The picture is there so that a preview built by copying the stored background would show
        // itself by still carrying it.
        s.display.window_background.image = settings::ImageSource{"/pictures/wood.png"};
        s.display.window_background.color = c.stored;
        s.display.panel_background.color = c.stored;
        const settings::Settings before = s;
        ThemeOutcome out;
        const auto body = [&] {
            out = theme_body(s);
        };
        frame(body);
        // A click on nothing closes the list the case before left open.
        ui_.pointer(ImVec2(890, 770), true);
        frame(body);
        ui_.pointer(ImVec2(890, 770), false);
        frame(body);
        frame(body);
        click(*find(access::Role::Button, c.row), body);
        frame(body);
        const access::Node* entry = find(access::Role::ListItem, c.entry);
        ASSERT_NE(entry, nullptr);
        // Moves the pointer onto the entry with the button up; a press would choose it and store
        // the colour.
        ui_.pointer(centre(*entry), false);
        frame(body);
        const bool window = std::string(c.row) == "Background";
        // A reference into `out`, so what is checked below is the outcome of the frame just drawn.
        const std::optional<settings::Background>& preview =
            window ? out.window_preview : out.panel_preview;
        // The row not under the pointer has to stay without a preview.
        EXPECT_FALSE(window ? out.panel_preview : out.window_preview);
        // An assertion that ends the test, since a preview that is missing or unexpected leaves
        // nothing to compare below.
        ASSERT_EQ(preview.has_value(), c.shown.has_value());
        if (preview) {
            EXPECT_EQ(preview->color, c.shown);
            EXPECT_FALSE(preview->image) << "a colour shows without the picture";
        }
        EXPECT_EQ(s, before) << "nothing is stored until a click";
    }
}

TEST_F(SettingsRows, AnInterfaceThemeUnderThePointerRestylesTheInterfaceUntilThePointerLeaves) {
    namespace ss = settings_sync;
    // Reads the fill from ImGui's live style, so it shows what the windows are really drawn with
    // and not what the settings say.
    const auto window_fill = [] {
        return ui::from_style(ImGui::GetStyleColorVec4(ImGuiCol_WindowBg));
    };

    struct Case {
        std::optional<std::string> accent;  // stored
        ui::Rgba shown;                     // the accent while Light shows
    };

    // A stored accent that can be read stays in force over the previewed theme. One that cannot be
    // read, or none, gives way to Light's own accent.
    for (const Case& c : {Case{"#ff0000", ui::Rgba{255, 0, 0, 255}},
                          Case{"not a colour", ss::theme_colours(ss::LIGHT_THEME).accent},
                          Case{std::nullopt, ss::theme_colours(ss::LIGHT_THEME).accent}}) {
        SCOPED_TRACE(c.accent.value_or("no accent"));
        settings::Settings s;
        s.display.accent_color = c.accent;
        s.display.interface_scale = 1.5F;
        // The stored look is put in force first, so that the fill and the chrome noted below are
        // what the interface has to return to.
        ss::apply_interface(s);
        const ui::Rgba stored_fill = window_fill();
        const ss::ThemeChrome stored_chrome = ss::chrome_in_force();
        const settings::Settings before = s;
        board::BoardStyle style = ss::board_style(s);
        // Carried from frame to frame beside `out`: `out.preview` is what the last frame asked
        // for, `applied` is where apply_pending() keeps what it has put in force.
        std::optional<theme_preview::ThemePreview> applied;
        ThemeOutcome out;
        // The frame loop's order: the preview asked for in the last frame is applied before
        // this frame's windows are drawn.
        bool board_changed = false;
        // The call stands to the left of the ||, so it runs in each frame. With the flag first,
        // one change of the boards would cut the call off from then on, and previews would no
        // longer be applied or taken back.
        const auto body = [&] {
            board_changed =
                theme_preview::apply_pending(out.preview, applied, s, style) || board_changed;
            out = theme_body(s);
        };
        frame(body);
        ui_.pointer(ImVec2(890, 770), true);
        frame(body);
        ui_.pointer(ImVec2(890, 770), false);
        frame(body);
        click(*find(access::Role::Button, "Interface"), body);
        frame(body);
        const access::Node* light = find(access::Role::ListItem, "Light");
        ASSERT_NE(light, nullptr);
        ui_.pointer(centre(*light), false);
        frame(body);
        // This frame has only asked for the preview; the style is still the stored one until the
        // next frame's start.
        ASSERT_EQ(out.preview, (theme_preview::ThemePreview{theme_preview::ThemeKind::Interface,
                                                            ss::LIGHT_THEME}));
        // Applies what the frame before asked for, so the Light colours can be read from the style
        // after it.
        frame(body);
        EXPECT_EQ(window_fill(), ss::theme_colours(ss::LIGHT_THEME).window_fill);
        EXPECT_EQ(ss::chrome_in_force().accent, c.shown);
        EXPECT_FLOAT_EQ(ImGui::GetIO().FontGlobalScale, 1.5F) << "the stored zoom stays";
        // Off the entries (the list still open): the stored look is back a frame later.
        ui_.pointer(ImVec2(890, 770), false);
        frame(body);
        EXPECT_FALSE(out.preview);
        frame(body);
        EXPECT_EQ(window_fill(), stored_fill);
        EXPECT_EQ(ss::chrome_in_force(), stored_chrome);
        EXPECT_FALSE(board_changed) << "an interface theme leaves the boards alone";
        EXPECT_EQ(s, before) << "nothing is stored until a click";
    }
}

TEST(BoardThemeSwatches, EachThemeGetsItsWoodAndNameAndOnlyTheCurrentOneWithoutAPictureIsChosen) {
    // The base carries an unusual black for its stones, so that a swatch which set its own stones
    // instead of taking them over would be noticed.
    board::BoardStyle base;
    base.black_stone = IM_COL32(1, 2, 3, 255);
    std::vector<std::string_view> all(std::begin(theme_preview::BOARD_THEMES),
                                      std::end(theme_preview::BOARD_THEMES));
    const auto swatches = board_theme_names(all, base, false, "walnut");
    ASSERT_EQ(swatches.size(), 6U);
    std::vector<std::string> names;
    names.reserve(swatches.size());
    for (const auto& w : swatches)
        names.push_back(w.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Kaya", "Light wood", "Walnut", "Slate", "Paper",
                                               "Night"}));
    // Walnut changes the board, the grid with its star points and the coordinates, and takes the
    // rest of its style from the base.
    const BoardThemeSwatch& walnut = swatches[2];
    EXPECT_EQ(walnut.style.board, IM_COL32(140, 96, 58, 255));
    EXPECT_EQ(walnut.style.grid, IM_COL32(38, 26, 16, 255));
    EXPECT_EQ(walnut.style.star, IM_COL32(38, 26, 16, 255));
    EXPECT_EQ(walnut.style.coordinates, IM_COL32(236, 216, 188, 255));
    EXPECT_EQ(walnut.style.black_stone, base.black_stone) << "the stones are the base style's";
    EXPECT_EQ(walnut.surface, settings::Background{}) << "a plain surface at full opacity";

    struct Case {
        std::vector<std::string_view> themes;
        bool image;
        std::string_view current;
        std::vector<bool> chosen;
    };

    // With a picture on the board no theme is marked, whatever the current name is. An unknown
    // name such as "mahogany" marks Kaya. The last case lists two themes in another order and
    // shows that the mark follows the name and not a fixed position.
    for (const Case& c : {Case{all, false, "walnut", {false, false, true, false, false, false}},
                          Case{all, true, "walnut", {false, false, false, false, false, false}},
                          Case{all, false, "mahogany", {true, false, false, false, false, false}},
                          Case{{"night", "kaya"}, false, "night", {true, false}}}) {
        SCOPED_TRACE(std::string(c.current) + (c.image ? " with a picture" : ""));
        std::vector<bool> chosen;
        for (const auto& w : board_theme_names(c.themes, base, c.image, c.current))
            chosen.push_back(w.chosen);
        EXPECT_EQ(chosen, c.chosen);
    }
    // The name has to match exactly: "Walnut" is a label and not a theme's name. The result is the
    // position in the list of themes, counted from 0, so "paper" is 4.
    EXPECT_EQ(theme_preview::board_theme_from_name("Walnut"), std::nullopt) << "case counts";
    EXPECT_EQ(theme_preview::board_theme_from_name("paper"), 4);
}

// A check box whose text is longer than its row (German, in a narrow window) wraps its text
// beside the box within the window, and a click on the text's last line flips it; a short
// one stays on its line.
TEST_F(SettingsRows, ACheckBoxTextLongerThanTheRowWrapsInsideTheWindowAndItsTextFlipsIt) {
    i18n::testing::ScopedLanguages language({}, {"de"});
    bool outlines = false;
    bool changed = false;
    // Narrow enough that the German label does not fit on one line beside the box.
    constexpr float WIDTH = 260;
    const auto body = [&] {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(WIDTH, 300));
            ImGui::Begin("narrow", nullptr, ImGuiWindowFlags_NoSavedSettings);
            // Gathers the result over all frames, as the box reports the change only in the frame
            // of the click. The operator does not cut its right side short, so the box is drawn
            // even once the flag is set.
            changed |= check_box("settings-display-shape-outlines", outlines);
            ImGui::End();
            access::end_frame();
        });
    };
    body();
    body();
    const std::string label = i18n::tr("settings-display-shape-outlines");
    const access::Node* box = find(access::Role::CheckBox, label);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->bounds);
    const float line = ImGui::GetTextLineHeight();
    // The right edge has to stay within the window's padding; half a pixel is left for rounding.
    EXPECT_LE(box->bounds->x + box->bounds->width, WIDTH - ImGui::GetStyle().WindowPadding.x + 0.5F)
        << box->bounds->width;
    EXPECT_GE(box->bounds->height, 2 * line);

    // The point lies half a line above the bottom edge, at half the width. That is on the last
    // line of the wrapped text and away from the square itself, so the click shows that the whole
    // label reacts.
    const ImVec2 last_line(box->bounds->x + box->bounds->width / 2,
                           box->bounds->y + box->bounds->height - line / 2);
    ui_.pointer(last_line, true);
    body();
    ui_.pointer(last_line, false);
    body();
    EXPECT_TRUE(outlines);
    EXPECT_TRUE(changed);
}

// A check box beside a drop-down in a grid's column that fits its content (the Theme tab's Tile
// boxes) reads on one line where the window has the room, frame after frame.
TEST_F(SettingsRows, ACheckBoxBesideADropDownInAGridKeepsItsLabelOnOneLine) {
    bool tile = false;
    const auto body = [&] {
        // When the grid does not open, its rows and end_grid() are left out together.
        if (!begin_grid("grid"))
            return;
        row_label("settings-theme-board");
        choice_field("choice", "Board", "Kaya", {"Kaya", "Walnut"}, 0, nullptr);
        ImGui::SameLine();
        check_box("settings-tile", tile);
        end_grid();
    };
    // A column that fits its content takes its width from what was drawn before, so a label that
    // wraps once could make the column narrower for the next frame. Four frames give such a change
    // time to show.
    for (int i = 0; i < 4; ++i)
        frame(body);
    const access::Node* box = find(access::Role::CheckBox, i18n::tr("settings-tile"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->bounds);
    // The height tells one line from two, and the width below makes sure the label is not cut off
    // instead.
    EXPECT_LT(box->bounds->height, 1.5F * ImGui::GetFrameHeight()) << box->bounds->height;
    EXPECT_GE(box->bounds->width, ImGui::CalcTextSize(i18n::tr("settings-tile").c_str()).x);
}

// A drop-down of a window of its own (Settings), opened and walked by keys: the window keeps
// the keyboard while its list is open, and the row the arrows reach is the focus, then the
// choice taken the box's value.
TEST_F(SettingsRows, ADropDownOpenedByKeysKeepsItsWindowFocusedAndItsRowsAreTheFocusInTurn) {
    ui_.keyboard_navigation();
    std::size_t current = 0;
    const std::vector<std::string> entries{"A1", "1-1", "None"};
    // Asks for the focus in the first frame only. Asked for in each frame, it would take the focus
    // back from whatever the keys had reached since.
    bool first = true;
    const auto body = [&] {
        ui_.frame([&] {
            // (The window comes up with the keyboard, as Settings opened by its command does.)
            if (std::exchange(first, false))
                ImGui::SetNextWindowFocus();
            access::begin_frame();
            const access::NodeId window = access::add(access::Role::Window, "Settings");
            const access::Scope inside(window);
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(600, 400));
            ImGui::Begin("Settings", nullptr, ImGuiWindowFlags_NoSavedSettings);
            {
                const access::OwnWindowScope own;
                // (As in Settings, the rows scroll in a part of the window of their own.)
                ImGui::BeginChild("page", ImVec2(0, 0), false, ImGuiWindowFlags_NavFlattened);
                if (begin_grid("grid")) {
                    row_label("settings-display-coordinates");
                    // Returns an index only in the frame in which an entry is chosen. `current`
                    // feeds both the shown text and the marked entry, so the next frame shows the
                    // choice.
                    if (auto chosen = choice_field("coordinates", "Coordinates", entries[current],
                                                   entries, current, nullptr))
                        current = *chosen;
                    end_grid();
                }
                ImGui::EndChild();
            }
            ImGui::End();
            access::end_frame();
        });
    };
    // Finds the node that has the keyboard focus in the last record, or null. The tests call it
    // anew after each key, since the record changes with each frame.
    const auto focused = [] {
        for (const auto& n : access::last_frame()) {
            if (n.focused.value_or(false))
                return &n;
        }
        // The cast gives both returns the same type; a bare nullptr has a type of its own, and the
        // lambda's return type could not be deduced.
        return static_cast<const access::Node*>(nullptr);
    };
    // True only if the record has the window, marks it as a window of its own and says that it
    // holds the focus.
    const auto settings_focused = [] {
        const access::Node* w = find(access::Role::Window, "Settings");
        return w != nullptr && w->own_window && w->window_focused;
    };
    for (int i = 0; i < 3; ++i)
        body();
    ui_.press(GLFW_KEY_TAB);
    body();
    body();
    // (A Tab that lands on the title bar goes on in the frames after.)
    body();
    body();
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->name, "Coordinates");
    // Space activates the focused box. The frames that follow open the list, place it and move the
    // focus to the entry in force, "A1".
    ui_.press(GLFW_KEY_SPACE);
    for (int i = 0; i < 3; ++i)
        body();
    const access::Node* box = find(access::Role::Button, "Coordinates");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->expanded.value_or(false));
    EXPECT_TRUE(settings_focused()) << "the open list keeps the keyboard in Settings";
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->role, access::Role::ListItem);
    EXPECT_EQ(focused()->name, "A1");
    ui_.press(GLFW_KEY_DOWN);
    body();
    body();
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->name, "1-1");
    EXPECT_TRUE(settings_focused());
    // Enter takes the row reached, which closes the list and gives the focus back to the box with
    // its new value.
    ui_.press(GLFW_KEY_ENTER);
    for (int i = 0; i < 3; ++i)
        body();
    EXPECT_EQ(current, 1U);
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->name, "Coordinates");
    EXPECT_EQ(focused()->value, "1-1");
    EXPECT_TRUE(settings_focused());
}

// The tabs by keys: Tab reaches the tab shown and passes over the rest; Right and Left move
// along them, and the page shown follows the tab reached.
TEST_F(SettingsRows, ArrowsAlongTheTabsShowTheTabReachedAndTabPassesOverThem) {
    ui_.keyboard_navigation();
    static constexpr const char* LABELS[] = {"settings-tab-general", "settings-tab-analysis",
                                             "settings-tab-theme"};
    // The page shown goes into the strip and comes back from it in each frame, so the strip can
    // change it without keeping it.
    std::size_t shown = 0;
    bool first = true;
    const auto body = [&] {
        ui_.frame([&] {
            access::begin_frame();
            if (std::exchange(first, false))
                ImGui::SetNextWindowFocus();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(600, 300));
            ImGui::Begin("tabs", nullptr, ImGuiWindowFlags_NoSavedSettings);
            shown = dialog_fields::tab_strip("Pages", LABELS, shown);
            // Gives Tab a place to go after the strip.
            ImGui::Button("Below");
            ImGui::End();
            access::end_frame();
        });
    };
    // Returns the name as a copy, or an empty text when nothing has the focus.
    const auto focused_name = [] {
        for (const auto& n : access::last_frame()) {
            if (n.focused.value_or(false))
                return n.name;
        }
        return std::string();
    };
    // One press followed by four frames, because ImGui carries out a move of the focus in frames
    // after the key, and the page follows only once the new tab has been reached.
    const auto keys = [&](int key) {
        ui_.press(key);
        for (int i = 0; i < 4; ++i)
            body();
    };
    for (int i = 0; i < 3; ++i)
        body();
    // Tab lands on the tab whose page is shown, here the first.
    keys(GLFW_KEY_TAB);
    EXPECT_EQ(focused_name(), i18n::tr("settings-tab-general"));
    keys(GLFW_KEY_RIGHT);
    EXPECT_EQ(focused_name(), i18n::tr("settings-tab-analysis"));
    // The arrow alone changes the page; neither Space nor Enter is pressed.
    EXPECT_EQ(shown, 1U);
    keys(GLFW_KEY_RIGHT);
    EXPECT_EQ(shown, 2U);
    keys(GLFW_KEY_LEFT);
    EXPECT_EQ(focused_name(), i18n::tr("settings-tab-analysis"));
    EXPECT_EQ(shown, 1U);
    // Tab goes on without changing the page shown.
    keys(GLFW_KEY_TAB);
    EXPECT_EQ(shown, 1U);
}

}  // namespace
}  // namespace moriv::app::windows::settings_window
