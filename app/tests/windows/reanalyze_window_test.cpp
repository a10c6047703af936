/*
 * Draws the re-analysis fields in a headless ImGui window and drives them with a simulated
 * pointer. Each test opens a state and draws frames so that the accessibility record has the
 * controls with their bounds, then looks one up there by role and name and clicks it. What it
 * checks is either the state, which the fields correct as they draw, or the request they return.
 */
#include <gtest/gtest.h>

#include "support/headless_imgui.h"
#include "ui/access.h"
#include "windows/reanalyze/window.h"

namespace moriv::app::windows::reanalyze {
namespace {

class ReanalyzeFields : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    std::optional<ReanalyzeRequest> frame(ReanalyzeState& state, std::uint32_t last) {
        std::optional<ReanalyzeRequest> out;
        access::begin_frame();
        ui_.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(380, 260));
            ImGui::Begin("reanalyze");
            out = fields(state, last);
            ImGui::End();
        });
        access::end_frame();
        return out;
    }

    bool click(ReanalyzeState& state, std::uint32_t last, access::Role role, const char* name) {
        for (const auto& n : access::last_frame()) {
            if (n.role != role || n.name != name || !n.bounds)
                continue;
            const ImVec2 at(n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2);
            ui_.pointer(at, true);
            frame(state, last);
            ui_.pointer(at, false);
            clicked_ = frame(state, last);
            // The loop has to end here, since the two frames just drawn have made a newer record
            // than the one being walked.
            return true;
        }
        return false;
    }

    testing::HeadlessImgui ui_;
    std::optional<ReanalyzeRequest> clicked_;
};

TEST_F(ReanalyzeFields, TheRangeFitsTheGameAndNeverRunsBackwards) {
    ReanalyzeState state;
    open(state, 0);
    EXPECT_EQ(state.visits, 1u);  // an engine limit of 0 still searches
    frame(state, 120);
    frame(state, 120);
    ASSERT_TRUE(click(state, 120, access::Role::CheckBox, "Move range"));
    EXPECT_EQ(state.range, (MoveRange{0, 120}));

    // A start past the end pulls the end up to itself, so 80 to 40 becomes 80 to 80.
    state.range = MoveRange{80, 40};
    frame(state, 120);
    EXPECT_EQ(state.range, (MoveRange{80, 80}));

    state.range = MoveRange{100, 200};  // kept from a longer game
    frame(state, 60);
    EXPECT_EQ(state.range, (MoveRange{60, 60}));
}

TEST_F(ReanalyzeFields, TheButtonHandsTheChoicesOverOnce) {
    ReanalyzeState state;
    open(state, 500);
    state.only_losses = true;
    frame(state, 30);
    frame(state, 30);
    ASSERT_TRUE(click(state, 30, access::Role::Button, "Re-analyze"));
    EXPECT_EQ(clicked_, (ReanalyzeRequest{std::nullopt, 500, true}));
    // The request lasts for the frame of the release; another frame without a click returns none.
    EXPECT_FALSE(frame(state, 30));
}

}  // namespace
}  // namespace moriv::app::windows::reanalyze
