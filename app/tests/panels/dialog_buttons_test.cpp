// The dialog-buttons row: the platform orders, the destructive swap, and clicks reported at
// the caller's list index whatever the screen order.
#include "widgets/dialog_buttons.h"

#include <gtest/gtest.h>

#include "support/headless_imgui.h"
#include "ui/access.h"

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

}  // namespace
}  // namespace moriv::app::panels::widgets::dialog_buttons
