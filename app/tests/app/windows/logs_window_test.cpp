// The Logs window in headless frames: its first size and place, what it shows of the ring,
// Clear and Copy through the buttons the accessibility record finds, and Help › Logs opening it.
#include <memory>

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "app/app.h"
#include "app/input/commands.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "widgets/frame.h"
#include "windows/logs/window.h"

namespace moriv::app::windows::logs {
namespace {

using moriv::log::Level;

app::logs::LogEntry entry(Level level, std::string target, std::string message, int seconds) {
    return {level, std::move(target), std::move(message),
            std::chrono::system_clock::time_point(std::chrono::seconds(seconds))};
}

class LogsWindow : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    void frame() {
        ui_.frame([&]() {
            access::begin_frame();
            open(open_, ring_);
            access::end_frame();
        });
    }

    static std::vector<access::Node> nodes(access::Role role) {
        std::vector<access::Node> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role)
                out.push_back(n);
        }
        return out;
    }

    static std::optional<access::Node> node(access::Role role, std::string_view name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return n;
        }
        return std::nullopt;
    }

    void click(std::string_view button) {
        const auto b = node(access::Role::Button, button);
        ASSERT_TRUE(b && b->bounds) << button;
        const ImVec2 at(b->bounds->x + b->bounds->width / 2, b->bounds->y + b->bounds->height / 2);
        ui_.pointer(at, false);
        frame();
        ui_.pointer(at, true);
        frame();
        ui_.pointer(at, false);
        frame();
    }

    testing::HeadlessImgui ui_;
    app::logs::SharedLogRing ring_ = std::make_shared<app::logs::LogRing>();
    bool open_ = true;
};

TEST_F(LogsWindow, ShowsEveryEntryOldestFirstAndClearEmptiesItAtOnce) {
    frame();
    frame();
    ASSERT_TRUE(node(access::Role::Window, "Logs"));
    EXPECT_TRUE(node(access::Role::Text, "Nothing yet."));

    ring_->push(
        entry(Level::Error, "moriv_app::idle", "idle probe failed", 13 * 3600 + 5 * 60 + 9));
    ring_->push(entry(Level::Info, "moriv_app::app::frame", "first frame", 13 * 3600 + 6 * 60));
    frame();
    const auto rows = nodes(access::Role::Row);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value, "13:05:09 ERROR moriv_app::idle: idle probe failed\n");
    EXPECT_EQ(rows[1].value, "13:06:00  INFO moriv_app::app::frame: first frame\n");
    EXPECT_FALSE(node(access::Role::Text, "Nothing yet."));

    // The ring is copied after the buttons: the frame of the click already shows it empty.
    click("Clear");
    EXPECT_TRUE(ring_->lines().empty());
    EXPECT_TRUE(nodes(access::Role::Row).empty());
    EXPECT_TRUE(node(access::Role::Text, "Nothing yet."));
}

// Embedded, it comes up in the middle of the main window at its own size.
TEST_F(LogsWindow, ComesUpEmbeddedAndCentredAt720By420) {
    frame();
    frame();
    const ImGuiWindow* w = ImGui::FindWindowByID(::moriv::app::windows::frame::window_id("logs"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Size.x, 720);
    EXPECT_EQ(w->Size.y, 420);
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    EXPECT_FLOAT_EQ(w->Pos.x + w->Size.x / 2, display.x / 2);
    EXPECT_FLOAT_EQ(w->Pos.y + w->Size.y / 2, display.y / 2);
}

TEST_F(LogsWindow, CopyPutsTheLineFormOnTheClipboard) {
    ring_->push(entry(Level::Warn, "moriv_app::files", "slow disk", 61));
    frame();
    frame();
    click("Copy");
    ASSERT_NE(ImGui::GetClipboardText(), nullptr);
    EXPECT_STREQ(ImGui::GetClipboardText(), "00:01:01  WARN moriv_app::files: slow disk\n");
    // Cleared, then copied: an empty text.
    click("Clear");
    click("Copy");
    EXPECT_STREQ(ImGui::GetClipboardText(), "");
    // Escape closes it: the only auxiliary window is the frontmost.
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_FALSE(open_);
}

// The list's scroll area, found by its name inside the window.
ImGuiWindow* scroll_area() {
    for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
        if (std::string_view(w->Name).find("log_lines_scroll") != std::string_view::npos)
            return w;
    }
    return nullptr;
}

TEST_F(LogsWindow, TheListFollowsNewLinesAtTheEndAndStaysWhereTheUserScrolled) {
    int second = 0;
    const auto push = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ++second;
            ring_->push(
                entry(Level::Info, "moriv_app::t", "line " + std::to_string(second), second));
        }
    };

    push(200);
    for (int i = 0; i < 3; ++i)
        frame();
    ImGuiWindow* area = scroll_area();
    ASSERT_NE(area, nullptr);
    ASSERT_GT(area->ScrollMax.y, 0);
    EXPECT_FLOAT_EQ(area->Scroll.y, area->ScrollMax.y);

    // At the end, new lines keep it at the end.
    const float before = area->ScrollMax.y;
    push(50);
    frame();
    frame();
    EXPECT_GT(area->ScrollMax.y, before);
    EXPECT_FLOAT_EQ(area->Scroll.y, area->ScrollMax.y);

    // Scrolled up, it stays there as lines arrive, until scrolled back to the end.
    ImGui::SetScrollY(area, 40);
    frame();
    push(50);
    frame();
    frame();
    EXPECT_FLOAT_EQ(area->Scroll.y, 40);
    ImGui::SetScrollY(area, area->ScrollMax.y);
    frame();
    push(10);
    frame();
    frame();
    EXPECT_FLOAT_EQ(area->Scroll.y, area->ScrollMax.y);
}

TEST(LogsRequest, HelpLogsOpensAndClosesTheWindowWithoutANotice) {
    App app;
    const input::AppHandler show_logs = input::command(input::actions::Action::ShowLogs).on_app;
    show_logs(app);
    EXPECT_TRUE(app.commands.windows.logs);
    show_logs(app);
    EXPECT_FALSE(app.commands.windows.logs);
    EXPECT_TRUE(app.shell.notices.items().empty());
}

}  // namespace
}  // namespace moriv::app::windows::logs
