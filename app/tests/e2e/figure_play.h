#pragma once
// What the end-to-end runs of the help pages and figures share: the share of a picture's pixels
// that changed, and the check that an animated figure plays from one step to the next and
// stands still while the pointer rests on it (a node of the page is scrolled into view by the
// support's `node_in_view`).
#include "e2e/support.h"

namespace moriv_e2e {

// The share of sampled pixels of the rectangle that differ between two pictures.
inline double changed_share(const Screen& a, const Screen& b, int x0, int y0, int x1, int y1) {
    int changed = 0;
    int total = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, a.height); y += 3) {
        for (int x = std::max(x0, 0); x < std::min(x1, a.width); x += 3) {
            ++total;
            changed += !near(a.at(x, y), b.at(x, y), 8);
        }
    }
    return total == 0 ? 0.0 : static_cast<double>(changed) / total;
}

// The figure over the page's first play strip, `height` high: a step later its picture is
// another; with the pointer on it, it stands however long the reader looks.
inline void plays_and_holds(const std::string& win,
                            const fs::path& dump,
                            int height,
                            const std::string& name) {
    const auto pause = dump_steady(dump, "button", "Pause");
    ASSERT_TRUE(pause);
    // The figure's frame lies over its strip, 4 above the strip's row.
    const auto& b = (*pause)["bounds"];
    const int left = static_cast<int>(b[0].get<float>());
    const int bottom = static_cast<int>(b[1].get<float>()) - 4;
    const int top = bottom - height;
    const int right = left + 400;

    // The pointer off the figure, where the page does not reach.
    move_pointer(win, 4, 1000);
    settle(win, 6, 500ms);
    const auto step_shown = [&](const nlohmann::json& n) {
        return n.value("role", "") == "list_item" && n.value("selected", false) &&
               n.value("name", "").rfind("Step ", 0) == 0;
    };
    const auto first = wait_node_where(dump, step_shown, 5s);
    ASSERT_TRUE(first);
    screenshot(name + "_playing_1");
    // The next step, 3.2 s of the figure's clock on: its dot is the one selected.
    const std::string was = first->value("name", "");
    ASSERT_TRUE(wait_node_where(
        dump, [&](const nlohmann::json& n) { return step_shown(n) && n.value("name", "") != was; },
        20s));
    drawn(win, 300ms);
    screenshot(name + "_playing_2");
    EXPECT_GT(
        changed_share(load_screen(screenshot_path(name + "_playing_1")),
                      load_screen(screenshot_path(name + "_playing_2")), left, top, right, bottom),
        0.002);

    // The frame that sees the pointer stands the clock and shows the pause badge, and the one
    // after it has the hover as the toolkit keeps it a frame on: from then on the figure asks
    // for no frame, and whatever the program draws next is the same picture.
    move_pointer(win, left + 120, top + 100);
    settle(win, 2, 500ms);
    screenshot(name + "_held_1");
    std::this_thread::sleep_for(1600ms);
    drawn(win, 300ms);
    screenshot(name + "_held_2");
    EXPECT_EQ(
        changed_share(load_screen(screenshot_path(name + "_held_1")),
                      load_screen(screenshot_path(name + "_held_2")), left, top, right, bottom),
        0.0);
}

}  // namespace moriv_e2e
