// The small bodies other parts of the window draw (the engine caption, a toast's frame, the
// contribution run's log), the Candidate Text slot grid, the
// accessibility record's drop-down and window-part steps and the rescan of a channel switch,
// each drawn headlessly and read back from the accessibility record and the draw lists.
#include "windows/small_bodies.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "i18n/scoped_languages.h"
#include "input/keymap.h"
#include "panels/engine_status/panel.h"
#include "panels/toasts/toasts.h"
#include "panels/training/log_view.h"
#include "support/drawn_text.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/access_plugins.h"
#include "ui/interface_style.h"
#include "widgets/dialog_fields.h"
#include "windows/engine_setup/rescan_request.h"
#include "windows/settings/rows.h"
#include "windows/settings/theme_preview.h"

namespace moriv::app {
namespace {

using testing::SmallBodies;

// Draws small interface bodies in a headless window and checks what they recorded and which
// colours reached the draw list. Apart from the last test, the tests share one fixture: a lambda
// holds the body and often stores its answer in a captured variable, frame() runs it, and find(),
// all() and drawn_in() read the frame drawn last. Nodes are pointers into that record, so a
// position is copied out before drawing again and nodes are looked up anew afterwards. The last
// test needs no window and calls rescan_request on a plain struct.
TEST_F(SmallBodies, TheCaptionTakesItsTonesColourAndStaysOnOneLine) {
    namespace es = panels::engine_status;

    struct Case {
        es::Tone tone;
        ImU32 expected;
    };

    frame([] {});
    const Case cases[] = {
        // The tones' colours as made readable on the fills; the dark default's text is its own.
        {es::Tone::Working, ui::to_draw(es::caption_colour(es::Tone::Working))},
        {es::Tone::Ready, ImGui::GetColorU32(ImGuiCol_Text)},
        {es::Tone::Problem, ui::to_draw(es::caption_colour(es::Tone::Problem))},
    };
    // Far wider than the window of 120 pixels used below, so the width check can tell an unwrapped
    // line from one held to the window.
    const std::string long_text(300, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tone));
        es::CaptionResponse r;
        const auto body = [&] {
            // A wrap position a caller might have left: the caption ignores it.
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 40);
            r = es::caption_body(es::IndicatorText{long_text, es::Progress::None, 0, c.tone});
            ImGui::PopTextWrapPos();
        };
        frame(body, ImVec2(120, 200));
        frame(body, ImVec2(120, 200));
        EXPECT_TRUE(drawn_in(c.expected));
        // Had the wrap position 40 pixels along taken effect, the text would fill several lines
        // and the height would be a multiple of the line height.
        EXPECT_NEAR(r.max.y - r.min.y, ImGui::GetTextLineHeight(), 0.5F) << "one line";
        EXPECT_GT(r.max.x - r.min.x, 120) << "wider than its place, not wrapped";
        const access::Node* node = find(access::Role::Text, "Engine status");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->value, long_text);
    }
}

TEST_F(SmallBodies, APopoverWithoutABannerOffersNoActionAndAnswersNone) {
    namespace es = panels::engine_status;
    // Starts with a value, so finding it empty later proves that the body answered nothing, not
    // that the variable was left untouched.
    std::optional<es::BannerAction> chosen{es::BannerAction{}};
    const auto body = [&] {
        chosen = es::popover_body(
            es::IndicatorText{"Engine failed", es::Progress::None, 0, es::Tone::Problem},
            std::nullopt, {});
    };
    frame(body);
    frame(body);
    EXPECT_FALSE(chosen);
    // The count without a banner is the baseline: the later check asks for one button more and
    // does not depend on how many the popover has of its own.
    const std::size_t without = all(access::Role::Button).size();
    // A banner's action is a button more, and choosing it is what the body answers.
    const es::Banner banner{"The engine stopped", {}, {es::BannerAction{}}};
    const auto with_banner = [&] {
        chosen = es::popover_body(
            es::IndicatorText{"Engine failed", es::Progress::None, 0, es::Tone::Problem}, banner,
            {});
    };
    frame(with_banner);
    frame(with_banner);
    EXPECT_FALSE(chosen) << "nothing clicked";
    const std::vector<const access::Node*> buttons = all(access::Role::Button);
    ASSERT_EQ(buttons.size(), without + 1);
    // The test takes the first button in the record as the banner's action. Its centre is copied
    // here because the two frames below replace the record that the pointers lead into.
    const ImVec2 retry = centre(*buttons.front());
    ui_.pointer(retry, true);
    frame(with_banner);
    ui_.pointer(retry, false);
    frame(with_banner);
    // The body overwrites the answer in each frame, so it is read straight after the frame of the
    // release. One more frame without a click would empty it again.
    EXPECT_EQ(chosen, std::optional<es::BannerAction>(es::BannerAction{}));
    ASSERT_NE(find(access::Role::Text, "Engine status"), nullptr);
    EXPECT_EQ(find(access::Role::Text, "Engine status")->value, "Engine failed");
}

TEST_F(SmallBodies, AToastIsALiveRegionWithFixedMarginsWhateverTheStyle) {
    namespace toasts = panels::toasts;

    struct Case {
        NoticeLevel level;
        const char* live;
        ImVec2 window_padding;
    };

    // The paddings differ from the toast's margins, and two are lopsided, so a frame that took
    // over the caller's style would be caught: the first case would put the content 30 pixels from
    // the left and not 10.
    const Case cases[] = {
        {NoticeLevel::Error, "assertive", ImVec2(30, 2)},
        {NoticeLevel::Warning, "polite", ImVec2(2, 30)},
        {NoticeLevel::Info, "polite", ImVec2(8, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.live);
        ImVec2 content_at;
        toasts::FrameResponse r;
        const auto body = [&] {
            ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, c.window_padding);
            r = toasts::toast_frame(toasts::politeness_of(c.level), toasts::stroke_of(c.level),
                                    "notice", [&] {
                                        // Taken before the text is drawn, this is the top left
                                        // corner of the content, from which the margins below are
                                        // measured.
                                        content_at = ImGui::GetCursorScreenPos();
                                        ImGui::TextUnformatted("Saved");
                                    });
            ImGui::PopStyleVar();
        };
        frame(body);
        frame(body);
        const access::Node* region = find(access::Role::Group, "notice");
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(region->value, c.live);
        EXPECT_FLOAT_EQ(content_at.x - r.min.x, 10);
        EXPECT_FLOAT_EQ(content_at.y - r.min.y, 8);
        // The content is one line of text, so its lower edge is its start plus one line height,
        // and what remains down to the frame's edge is the bottom margin.
        EXPECT_FLOAT_EQ(r.max.y - (content_at.y + ImGui::GetTextLineHeight()), 8);
        EXPECT_FLOAT_EQ(r.max.x - r.min.x, toasts::COLUMN_WIDTH);
        EXPECT_TRUE(drawn_in(ui::to_draw(toasts::stroke_of(c.level))));
    }
    // The loop compares the drawn colour with stroke_of itself and would accept any value there.
    // These two lines pin the actual colours.
    EXPECT_EQ(toasts::stroke_of(NoticeLevel::Warning), ui::rgb(220, 150, 40));
    EXPECT_EQ(toasts::stroke_of(NoticeLevel::Error), ui::rgb(210, 70, 60));
}

TEST_F(SmallBodies, TheLogViewShowsTheLast200LinesWithTheErrorOutputWeak) {
    // The counts lie on both sides of the limit of 200, with the empty log as a case of its own.
    for (const std::size_t count : {0U, 199U, 200U, 201U}) {
        SCOPED_TRACE(count);
        const auto log = moriv::engine::EngineLog::create();
        for (std::size_t i = 0; i < count; ++i) {
            // The sources take turns by index: 0 is standard output, 1 is error output, 2 is the
            // program, 3 is standard output again. The check on the values below relies on the
            // same pattern.
            const auto source = i % 3 == 0   ? moriv::engine::LogSource::Stdout
                                : i % 3 == 1 ? moriv::engine::LogSource::Stderr
                                             : moriv::engine::LogSource::App;
            log->push(source, "line " + std::to_string(i));
        }
        const auto body = [&] {
            training::log_view(*log);
        };
        frame(body);
        const std::vector<const access::Node*> lines = all(access::Role::Text);
        ASSERT_EQ(lines.size(), std::min<std::size_t>(count, 200));
        // An empty log has no front or back line to look at.
        if (count == 0)
            continue;
        const std::size_t first = count > 200 ? count - 200 : 0;
        EXPECT_EQ(lines.front()->name, "line " + std::to_string(first)) << "oldest first";
        EXPECT_EQ(lines.back()->name, "line " + std::to_string(count - 1));
        for (const access::Node* n : lines) {
            const std::size_t i = std::stoul(n->name.substr(5));
            EXPECT_EQ(n->value, i % 3 == 1 ? "stderr" : "") << n->name;
        }
    }
    // The weak colour is the error output's alone.
    const auto log = moriv::engine::EngineLog::create();
    log->push(moriv::engine::LogSource::App, "ours");
    frame([&] { training::log_view(*log); });
    frame([&] { training::log_view(*log); });
    // drawn_in looks through the whole draw list of the window, so the colour has to be shown
    // absent first. Otherwise finding it after the next push would prove nothing about the error
    // output.
    EXPECT_FALSE(drawn_in(ImGui::GetColorU32(ImGuiCol_TextDisabled)));
    log->push(moriv::engine::LogSource::Stderr, "theirs");
    frame([&] { training::log_view(*log); });
    EXPECT_TRUE(drawn_in(ImGui::GetColorU32(ImGuiCol_TextDisabled)));
}

TEST_F(SmallBodies, EachSlotsDropDownOpensOnItsOwnAndListsNoneLast) {
    // The checks below count on the defaults: None in both top slots and the score delta in the
    // first line.
    settings::CandidateText text;
    const auto body = [&] {
        (void)windows::theme_preview::candidate_slot_grid(text);
    };
    frame(body);
    frame(body);
    const access::Node* top_right = find(access::Role::Button, "Top Right");
    ASSERT_NE(top_right, nullptr);
    EXPECT_FLOAT_EQ(top_right->bounds->width, 140);
    EXPECT_EQ(top_right->value, "None");
    click(centre(*top_right), body);
    frame(body);
    // The two fallbacks are the opposite of what is expected, so a node that reports no open state
    // at all fails the check.
    EXPECT_TRUE(find(access::Role::Button, "Top Right")->expanded.value_or(false));
    EXPECT_FALSE(find(access::Role::Button, "Top Left")->expanded.value_or(true));
    const std::vector<const access::Node*> items = all(access::Role::ListItem);
    // Ten fields and None, which stands last and is the selected entry because the slot is still
    // empty.
    ASSERT_EQ(items.size(), 11U);
    EXPECT_EQ(items.back()->name, "None");
    EXPECT_TRUE(items.back()->selected.value_or(false));
    EXPECT_EQ(items.front()->name, "Score delta");
    // Choosing Visits stores it in Top Right alone.
    const ImVec2 visits = centre(*items[4]);
    click(visits, body);
    EXPECT_EQ(text.top_right, settings::TextField::Visits);
    EXPECT_EQ(text.top_left, settings::TextField::None);
    EXPECT_EQ(text.line1, settings::TextField::ScoreDelta);
}

TEST_F(SmallBodies, ADropDownSaysItOpensAListAndWhetherTheListIsOpen) {
    // TearDown takes the plugins out again, also when a failed assertion ends the test early.
    accessibility::register_plugins();
    std::optional<std::size_t> chosen;
    const std::vector<std::string> entries{"English", "Deutsch"};
    const auto body = [&] {
        chosen = windows::settings_window::choice_field("language", "Language", "English", entries,
                                                        0, nullptr, nullptr);
    };
    frame(body);
    frame(body);
    const access::Node* box = find(access::Role::Button, "Language");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->list_popup);
    // The state is optional, and an empty one does not equal false, so this also demands that the
    // box reports a state.
    EXPECT_EQ(box->expanded, false);
    EXPECT_NE(access::to_json(access::last_frame()).find("\"has_popup\":\"list_box\""),
              std::string::npos);
    click(centre(*box), body);
    frame(body);
    EXPECT_EQ(find(access::Role::Button, "Language")->expanded, true);
    // Choosing an entry closes the list in the frame that still drew it open: the record says
    // it is closed.
    ASSERT_NE(find(access::Role::ListItem, "Deutsch"), nullptr);
    const ImVec2 deutsch = centre(*find(access::Role::ListItem, "Deutsch"));
    // Press and release are separate frames, and the answer is overwritten in each. Drawing
    // another frame after the release would lose the choice and also the list that is checked
    // below.
    ui_.pointer(deutsch, true);
    frame(body);
    ui_.pointer(deutsch, false);
    frame(body);
    // The answer is the index into the entries, so Deutsch, the second one, is 1.
    EXPECT_EQ(chosen, std::optional<std::size_t>(1));
    EXPECT_NE(find(access::Role::ListItem, "Deutsch"), nullptr) << "the list was drawn";
    EXPECT_EQ(find(access::Role::Button, "Language")->expanded, false);
}

// A drop-down's face stands whole beside its arrow button at every scale: the button grows with
// the box's height ("Rows from the top (P4" at 200 %).
TEST_F(SmallBodies, ADropDownsFaceStandsWholeAtLargeScales) {
    const std::string face = "Rows from the top (P4)";
    const std::vector<std::string> entries{"Default", face};
    // The scale set in the loop outlasts the test's own window, so it is put back to 1 after the
    // loop. The loop uses only EXPECT checks, which do not leave the function, so that line is
    // reached after a failure too.
    for (const float zoom : {1.0F, 1.5F, 2.0F}) {
        SCOPED_TRACE(zoom);
        // The program's look at that scale: its spacing and padding grow with the text.
        (void)settings_sync::set_visuals(0, std::nullopt, zoom);
        const auto body = [&] {
            (void)windows::settings_window::choice_field("coordinates", "Coordinates", face,
                                                         entries, 1, nullptr, nullptr);
        };
        frame(body, ImVec2(900, 300));
        frame(body, ImVec2(900, 300));
        // The whole label has to be found in the drawn text, so one with its end cut off would not
        // match.
        EXPECT_NE(testing::drawn_text(*ImGui::GetDrawData()).find(face), std::string::npos)
            << testing::drawn_text(*ImGui::GetDrawData());
    }
    (void)settings_sync::set_visuals(0, std::nullopt, 1.0F);
}

// A window's tabs grow with the text: at 200 % each stands as tall as its label with the
// style's padding (they stayed 24 pixels and cut the labels).
TEST_F(SmallBodies, TheTabsOfAStripGrowWithTheText) {
    const char* const labels[] = {"settings-tab-general", "settings-tab-display"};
    for (const float zoom : {1.0F, 1.5F, 2.0F}) {
        SCOPED_TRACE(zoom);
        (void)settings_sync::set_visuals(0, std::nullopt, zoom);
        float least = 0;
        const auto body = [&] {
            (void)windows::dialog_fields::tab_strip("Pages", labels, 0);
            // Measured inside the body, while the window's own font and the style of this scale
            // are in force.
            least = ImGui::GetTextLineHeight() + 2 * ImGui::GetStyle().FramePadding.y;
        };
        frame(body, ImVec2(900, 300));
        frame(body, ImVec2(900, 300));
        std::size_t tabs = 0;
        for (const auto& n : access::last_frame()) {
            if (n.role != access::Role::ListItem || !n.bounds)
                continue;
            ++tabs;
            // Half a pixel of tolerance leaves room for heights rounded to whole pixels.
            EXPECT_GE(n.bounds->height + 0.5F, least) << n.name;
            EXPECT_GT(n.bounds->width, ImGui::CalcTextSize(n.name.c_str()).x) << n.name;
        }
        // Without this count the loop would pass when no tab was recorded.
        EXPECT_EQ(tabs, 2U);
    }
    (void)settings_sync::set_visuals(0, std::nullopt, 1.0F);
}

TEST_F(SmallBodies, AFloatingWindowsOwnPartsAreNamedInTheLanguage) {
    accessibility::register_plugins();

    struct Case {
        const char* lang;
        const char* close;
        const char* corner;
    };

    const Case cases[] = {
        {"en", "Close window", "Resize window bottom-right corner"},
        {"de", "Fenster schließen", "Fensterecke unten rechts ziehen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Lives until the end of the round, so both frames and the lookups after them run in this
        // language.
        i18n::testing::ScopedLanguages language({}, {c.lang});
        // ImGui draws a close button only when it is given such a pointer. The last frame of this
        // test passes none and so has no button.
        bool open = true;
        frame([] {}, ImVec2(400, 300), ImGuiWindowFlags_NoSavedSettings, &open);
        frame([] {}, ImVec2(400, 300), ImGuiWindowFlags_NoSavedSettings, &open);
        const access::Node* close = find(access::Role::Button, c.close);
        const access::Node* corner = find(access::Role::Button, c.corner);
        ASSERT_NE(close, nullptr);
        ASSERT_NE(corner, nullptr);
        // The window is opened as "Bodies###bodies", and ImGui shows what stands before the marks.
        EXPECT_EQ(corner->value, "Bodies") << "the window's shown title";
        // The fixture puts the window at (20, 20), so with a size of 400 by 300 its right edge is
        // at 420 and its bottom edge at 320.
        EXPECT_FLOAT_EQ(corner->bounds->x + corner->bounds->width, 420);
        EXPECT_FLOAT_EQ(corner->bounds->y + corner->bounds->height, 320);
        EXPECT_GT(close->bounds->x, 300) << "at the title bar's right";
        EXPECT_LT(close->bounds->y, 20 + ImGui::GetFrameHeight());
        // Nine parts: the close button and eight handles.
        std::size_t parts = 0;
        // The parts carry the window's title as their value, which is how they are told from other
        // nodes here.
        for (const auto& n : access::last_frame())
            parts += n.value == "Bodies" ? 1 : 0;
        EXPECT_EQ(parts, 9U);
    }
    // A window that cannot be resized and has no close button has no such parts.
    frame([] {}, ImVec2(400, 300), ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoResize);
    EXPECT_EQ(find(access::Role::Button, "Close window"), nullptr);
    EXPECT_EQ(find(access::Role::Button, "Resize window bottom-right corner"), nullptr);
}

// Holds the fields that the rescan test looks at. The optionals start filled, so a field that was
// cleared can be told from one left alone.
struct FakeInventory {
    std::optional<std::string> last_scan = "scan";
    std::optional<std::vector<std::string>> engine_builds = std::vector<std::string>{"old"};
    std::optional<std::vector<std::string>> models = std::vector<std::string>{"kept"};
    std::uint64_t changes = 0;
};

TEST(RescanRequest, EachChannelSwitchForgetsTheEngineScanAndCountsOnce) {
    FakeInventory inv;
    windows::engine_setup::rescan_request(inv);
    EXPECT_FALSE(inv.last_scan);
    EXPECT_FALSE(inv.engine_builds) << "no build of the old channel is offered";
    EXPECT_TRUE(inv.models) << "models are not rescanned";
    EXPECT_EQ(inv.changes, 1U);
    // The scan and the builds are already empty now, yet the second request still counts, from 1
    // to 2.
    windows::engine_setup::rescan_request(inv);
    EXPECT_EQ(inv.changes, 2U);
}

}  // namespace
}  // namespace moriv::app
