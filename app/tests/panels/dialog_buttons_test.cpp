// The dialog-buttons row: the platform orders, the destructive swap, and clicks reported at
// the caller's list index whatever the screen order.
#include "widgets/dialog_buttons.h"

#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/contrast.h"
#include "ui/interface_style.h"

namespace moriv::app::panels::widgets::dialog_buttons {
namespace {

std::string shape(const std::vector<Slot>& slots) {
    std::string out;
    for (const Slot& s : slots) {
        switch (s.kind) {
            case SlotKind::Primary:
                out += "P ";
                break;
            case SlotKind::Other:
                out += "O" + std::to_string(s.index) + " ";
                break;
            case SlotKind::Cancel:
                out += "C ";
                break;
            case SlotKind::Gap:
                out += "_ ";
                break;
        }
    }
    return out;
}

TEST(DialogButtons, EachPlatformHasItsOrder) {
    struct Case {
        Platform platform;
        std::size_t others;
        bool destructive;
        const char* order;
    };

    for (const Case& c : {
             Case{Platform::Windows, 2, false, "P O0 O1 C "},
             Case{Platform::Windows, 1, true, "C O0 P "},
             Case{Platform::MacOs, 0, false, "C P "},
             Case{Platform::MacOs, 1, false, "O0 _ C P "},
             Case{Platform::OtherUnix, 1, false, "O0 C P "},
             Case{Platform::OtherUnix, 0, true, "P C "},
         }) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(shape(order(c.platform, c.others, c.destructive)), c.order);
    }
}

TEST(DialogButtons, AClickIsReportedAtItsListIndexAndShortTextsGetTheMinimumWidth) {
    access::set_listening(true);
    testing::HeadlessImgui ui;
    DialogRowResponse seen;
    const auto frame = [&]() {
        ui.frame([&]() {
            access::begin_frame();
            ImGui::Begin("row");
            const DialogRowResponse r = row({"Go"}, {{"First"}, {"Second"}}, {"Cancel"});
            if (r.primary || r.cancel || r.others[0] || r.others[1])
                seen = r;
            ImGui::End();
            access::end_frame();
        });
    };
    frame();
    frame();
    std::optional<access::Node> second;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Button && n.bounds) {
            EXPECT_GE(n.bounds->width, 80.0F) << n.name;
            if (n.name == "Second")
                second = n;
        }
    }
    ASSERT_TRUE(second);
    const ImVec2 at(second->bounds->x + 5, second->bounds->y + 5);
    ui.pointer(at, false);
    frame();
    ui.pointer(at, true);
    frame();
    ui.pointer(at, false);
    frame();
    EXPECT_FALSE(seen.primary);
    EXPECT_FALSE(seen.cancel);
    EXPECT_EQ(seen.others, (std::vector<bool>{false, true}));
    access::set_listening(false);
}

// The default button reads as the strongest of its row in each of the four themes: its fill
// stands out from the window more than the other buttons' fill does, and its text reads on it.
TEST(DialogButtons, TheDefaultButtonIsTheStrongestOfTheRowInEveryTheme) {
    access::set_listening(true);
    for (std::size_t theme = 0; theme < settings_sync::THEME_COUNT; ++theme) {
        SCOPED_TRACE("theme " + std::to_string(theme));
        testing::HeadlessImgui ui;
        (void)settings_sync::set_visuals(theme, std::nullopt, 1.0F);
        const auto frame = [&] {
            ui.frame([] {
                access::begin_frame();
                ImGui::Begin("question");
                (void)row({"Save and quit"}, {{"Quit without saving"}}, {"Cancel"});
                ImGui::End();
                access::end_frame();
            });
        };
        frame();
        frame();
        // The fill in the middle of a button's left padding, and the commonest other solid colour
        // of the triangles within its text band (the glyphs).
        const auto look = [](const access::Node& n) {
            const access::Bounds& b = *n.bounds;
            const std::vector<ImU32> under =
                testing::colours_at(*ImGui::GetDrawData(), ImVec2(b.x + 3, b.y + b.height / 2));
            const ImU32 fill = under.empty() ? 0 : under.back();
            std::map<ImU32, int> counts;
            const auto corners = testing::drawn_triangles(*ImGui::GetDrawData());
            for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                const auto& [x, y, u, v, col] = corners[i];
                if (col == fill || col != std::get<4>(corners[i + 1]) ||
                    col != std::get<4>(corners[i + 2]))
                    continue;
                if (x > b.x + 4 && x < b.x + b.width - 4 && y > b.y + 2 && y < b.y + b.height - 2)
                    ++counts[col];
            }
            ImU32 text = 0;
            int most = 0;
            for (const auto& [col, seen] : counts) {
                if (seen > most) {
                    most = seen;
                    text = col;
                }
            }
            const auto rgba = [](ImU32 c) {
                return ui::rgb(static_cast<std::uint8_t>(c >> IM_COL32_R_SHIFT),
                               static_cast<std::uint8_t>(c >> IM_COL32_G_SHIFT),
                               static_cast<std::uint8_t>(c >> IM_COL32_B_SHIFT));
            };
            return std::pair{rgba(fill), rgba(text)};
        };
        std::map<std::string, std::pair<ui::Rgba, ui::Rgba>> looks;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Button && n.bounds)
                looks[n.name] = look(n);
        }
        ASSERT_EQ(looks.size(), 3u);
        const ui::Rgba window = settings_sync::theme_colours(theme).window_fill;
        const auto& [fill, text] = looks["Save and quit"];
        EXPECT_GE(ui::contrast_ratio(text, fill), ui::READABLE_CONTRAST);
        for (const char* other : {"Quit without saving", "Cancel"}) {
            SCOPED_TRACE(other);
            EXPECT_GT(ui::contrast_ratio(fill, window),
                      ui::contrast_ratio(looks[other].first, window));
        }
    }
    access::set_listening(false);
}

}  // namespace
}  // namespace moriv::app::panels::widgets::dialog_buttons
