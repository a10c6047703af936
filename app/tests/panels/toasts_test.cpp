// The corner notices on an injected clock: when plain notices go, what stays, the column's
// place and its buttons, and the actions a frame returns.
#include "panels/toasts/toasts.h"

#include <gtest/gtest.h>

#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"

namespace moriv::app::panels::toasts {
namespace {

using input::actions::Action;

std::vector<std::string> texts(const Notices& n) {
    std::vector<std::string> out;
    for (const Notice& x : n.items())
        out.push_back(x.text);
    return out;
}

TEST(ToastExpiry, PlainNoticesGoEightSecondsAfterTheyWereFirstSeenAndTheRestStay) {
    Notices n;
    for (int i = 0; i < 5; ++i)
        n.note("plain " + std::to_string(i));
    n.error("error");
    n.warn_with_action("undoable", "Undo", Action::Undo);
    expire(n, 100.0);
    // Every notice is stamped, not only the three a frame would draw.
    for (const Notice& x : n.items())
        EXPECT_EQ(x.shown, 100.0);
    n.warn("late");
    expire(n, 107.9);
    EXPECT_EQ(n.items().size(), 8u);
    expire(n, 108.0);
    EXPECT_EQ(texts(n), (std::vector<std::string>{"error", "undoable", "late"}));
    expire(n, 1000.0);
    EXPECT_EQ(texts(n), (std::vector<std::string>{"error", "undoable"}));
}

class Toasts : public ::testing::Test {
protected:
    const ImVec2 DISPLAY{1000, 700};

    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    Shown frame(double now,
                std::optional<ImVec2> corner = std::nullopt,
                float width = COLUMN_WIDTH) {
        Shown out;
        ui_.frame([&] {
            access::begin_frame();
            out = show(notices_, now, corner, width);
            access::end_frame();
        });
        return out;
    }

    std::optional<access::Node> node(access::Role role, std::string_view name) {
        for (const access::Node& x : access::last_frame()) {
            if (x.role == role && x.name == name)
                return x;
        }
        return std::nullopt;
    }

    static ImVec2 centre(const access::Node& x) {
        return {x.bounds->x + x.bounds->width / 2, x.bounds->y + x.bounds->height / 2};
    }

    // Presses and releases the button over the node; the actions of the release frame.
    std::vector<NoticeAction> click(const access::Node& x, double now) {
        ui_.pointer(centre(x), false);
        frame(now);
        ui_.pointer(centre(x), true);
        frame(now);
        ui_.pointer(centre(x), false);
        return frame(now).actions;
    }

    testing::HeadlessImgui ui_{DISPLAY};
    Notices notices_;
};

TEST_F(Toasts, APlainNoticeStaysWhileThePointerRestsOnItAndGoesEightSecondsAfterItLeaves) {
    notices_.note("saved");
    ui_.pointer({5, 5}, false);
    EXPECT_TRUE(frame(0.0).repaint);
    frame(0.1);  // a new column finds its size in its first frame
    const auto framed = node(access::Role::Group, "saved");
    ASSERT_TRUE(framed);
    ui_.pointer(centre(*framed), false);
    // The expiry runs before the pointer is seen, as each frame comes well within 8 s.
    for (const double t : {5.0, 10.0, 15.0, 20.0})
        frame(t);
    EXPECT_EQ(notices_.items().size(), 1u);
    ui_.pointer({5, 5}, false);
    frame(27.9);
    EXPECT_EQ(notices_.items().size(), 1u);
    const Shown last = frame(28.0);
    EXPECT_TRUE(notices_.items().empty());
    EXPECT_FALSE(last.repaint);
    EXPECT_FALSE(frame(29.0).repaint);
}

TEST_F(Toasts, FiveNoticesShowTheNewestThreeUnderAMoreButtonThatOpensTheLogs) {
    for (int i = 0; i < 5; ++i)
        notices_.warn("warning " + std::to_string(i));
    ui_.pointer({5, 5}, false);
    frame(0.0);
    frame(0.1);
    EXPECT_FALSE(node(access::Role::Group, "warning 1"));
    std::optional<access::Node> newest;
    for (const char* t : {"warning 2", "warning 3", "warning 4"}) {
        SCOPED_TRACE(t);
        const auto framed = node(access::Role::Group, t);
        ASSERT_TRUE(framed);
        EXPECT_FLOAT_EQ(framed->bounds->width, 360.0F);
        EXPECT_FLOAT_EQ(framed->bounds->x + framed->bounds->width, DISPLAY.x - CORNER_OFFSET);
        newest = framed;
    }
    EXPECT_NEAR(newest->bounds->y + newest->bounds->height, DISPLAY.y - CORNER_OFFSET, 1.0F);
    const auto more = node(access::Role::Button, "+2 more");
    ASSERT_TRUE(more);
    const auto actions = click(*more, 0.2);
    ASSERT_EQ(actions.size(), 1u);
    const auto* cmd = std::get_if<NoticeCommand>(&actions[0]);
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->action, Action::ShowLogs);
    // The older two are still counted.
    EXPECT_EQ(notices_.items().size(), 5u);
}

TEST_F(Toasts, AnActionRunsOnceAndClosesItsNoticeAndErrorsStayUntilDismissed) {
    notices_.error("engine failed");
    notices_.warn_with_action("settings restored", "Undo", Action::Undo);
    ui_.pointer({5, 5}, false);
    frame(0.0);
    frame(100.0);
    EXPECT_EQ(notices_.items().size(), 2u);
    const auto undo = node(access::Role::Button, "Undo");
    ASSERT_TRUE(undo);
    const auto actions = click(*undo, 100.1);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(std::get<NoticeCommand>(actions[0]).action, Action::Undo);
    EXPECT_EQ(texts(notices_), (std::vector<std::string>{"engine failed"}));
    EXPECT_TRUE(frame(100.2).actions.empty());
    // The column settles to its new height in the next frame.
    frame(100.3);

    const auto dismiss = node(access::Role::Button, "Dismiss");
    ASSERT_TRUE(dismiss);
    EXPECT_TRUE(click(*dismiss, 200.0).empty());
    EXPECT_TRUE(notices_.items().empty());
}

TEST_F(Toasts, EachLevelIsFramedInItsColourAndInformationInTheAccentInForce) {
    struct Case {
        const char* what;
        std::size_t theme;
        std::optional<ui::Rgba> accent;
        NoticeLevel level;
        ui::Rgba stroke;
    };

    const ui::Rgba light = settings_sync::theme_colours(settings_sync::LIGHT_THEME).accent;
    const ui::Rgba red = ui::rgb(255, 0, 0);
    for (const Case& c : {
             Case{"light theme", settings_sync::LIGHT_THEME, std::nullopt, NoticeLevel::Info,
                  light},
             Case{"user's accent", 1, red, NoticeLevel::Info, red},
             Case{"warning", settings_sync::LIGHT_THEME, red, NoticeLevel::Warning,
                  ui::rgb(220, 150, 40)},
             Case{"error", 0, std::nullopt, NoticeLevel::Error, ui::rgb(210, 70, 60)},
         }) {
        SCOPED_TRACE(c.what);
        notices_ = Notices{};
        notices_.push(c.level, "news", NoAction{});
        ui_.frame([&] { settings_sync::set_visuals(c.theme, c.accent, 1.0F); });
        frame(0.0);
        frame(0.1);
        const auto framed = node(access::Role::Group, "news");
        ASSERT_TRUE(framed);
        // The middle of the frame's top stroke: it lies inside the frame, and the toolkit
        // draws a rectangle's outline half a point in from the corners it is given.
        const ImVec2 on_stroke{framed->bounds->x + framed->bounds->width / 2,
                               framed->bounds->y + 1.25F};
        EXPECT_TRUE(testing::drawn_at(*ImGui::GetDrawData(), on_stroke, ui::to_draw(c.stroke)));
        EXPECT_FALSE(
            testing::drawn_at(*ImGui::GetDrawData(), on_stroke, ui::to_draw(ui::ACCENT_FALLBACK)));
    }
}

TEST_F(Toasts, TheButtonsStandAtTheCardsRightEdgeWithTheActionLeftOfDismiss) {
    struct Case {
        bool with_action;
        const char* text;
    };

    for (const Case c :
         {Case{false, "x"}, Case{true, "a much longer notice that wraps in its card"}}) {
        SCOPED_TRACE(c.text);
        notices_ = Notices{};
        if (c.with_action)
            notices_.warn_with_action(c.text, "Undo", Action::Undo);
        else
            notices_.note(c.text);
        ui_.pointer({5, 5}, false);
        frame(0.0);
        frame(0.1);
        const auto card = node(access::Role::Group, c.text);
        const auto dismiss = node(access::Role::Button, "Dismiss");
        ASSERT_TRUE(card && dismiss);
        // Never narrower than the column, however short the text.
        EXPECT_FLOAT_EQ(card->bounds->width, 360.0F);
        const float card_right = card->bounds->x + card->bounds->width;
        EXPECT_NEAR(dismiss->bounds->x + dismiss->bounds->width, card_right - 10.0F, 1.0F);
        const auto undo = node(access::Role::Button, "Undo");
        EXPECT_EQ(undo.has_value(), c.with_action);
        if (undo) {
            EXPECT_LT(undo->bounds->x + undo->bounds->width, dismiss->bounds->x);
            EXPECT_NEAR(undo->bounds->y, dismiss->bounds->y, 0.5F);
        }
    }
}

// Given a place beside the board, the column stands with its lower right corner there, at the
// width asked, and the one-line width puts a notice's buttons beside its words, in the height
// column_height foretold: so the room it was given holds it.
TEST_F(Toasts, AColumnGivenAPlaceStandsThereWithItsButtonsBesideItsWords) {
    const std::string text = "Imported a.gib; Save will ask for an .sgf path";
    notices_.warn(text);
    float width = 0;
    float height = 0;
    float wrapped = 0;
    ui_.frame([&] {
        width = one_line_width(notices_);
        height = column_height(notices_, width);
        wrapped = column_height(notices_);
    });
    EXPECT_GT(width, COLUMN_WIDTH);
    EXPECT_LT(height, wrapped);
    const ImVec2 corner(520, 110);
    frame(0.0, corner, width);
    frame(0.1, corner, width);
    const auto card = node(access::Role::Group, text);
    const auto dismiss = node(access::Role::Button, "Dismiss");
    ASSERT_TRUE(card && dismiss);
    EXPECT_NEAR(card->bounds->x + card->bounds->width, corner.x, 0.5F);
    EXPECT_NEAR(card->bounds->y + card->bounds->height, corner.y, 0.5F);
    EXPECT_NEAR(card->bounds->width, width, 0.5F);
    EXPECT_NEAR(card->bounds->height, height, 1.0F);
    // On the words' line: 8 points under the card's top, as the words are.
    EXPECT_NEAR(dismiss->bounds->y, card->bounds->y + 8.0F, 0.5F);
}

}  // namespace
}  // namespace moriv::app::panels::toasts
