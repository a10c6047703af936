// A question in headless frames: a window that comes up in the question's first frame, after
// it (a tooltip under the pointer), is kept behind it.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "support/headless_imgui.h"
#include "widgets/question.h"

namespace moriv::app::panels::widgets {
namespace {

// The toolkit counted a modal as one that keeps later windows behind it only from its second
// frame: a tooltip that came up in the question's first frame stopped the program on its
// assert.
TEST(QuestionModal, ATooltipThatComesUpInTheQuestionsFirstFrameStaysBehindIt) {
    testing::HeadlessImgui ui;
    bool ask = false;
    ImGuiWindow* tooltip = nullptr;
    ImGuiWindow* modal = nullptr;
    const auto frame = [&] {
        ui.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(20, 20));
            ImGui::SetNextWindowSize(ImVec2(300, 200));
            ImGui::Begin("Window");
            if (ask) {
                question("ask", "A question", [&] {
                    modal = ImGui::GetCurrentWindow();
                    ImGui::TextUnformatted("Sure?");
                });
                ImGui::SetTooltip("A hint");
                tooltip = ImGui::FindWindowByName("##Tooltip_00");
            }
            ImGui::End();
        });
    };
    frame();
    frame();
    ask = true;
    frame();
    ASSERT_NE(modal, nullptr);
    ASSERT_NE(tooltip, nullptr);
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    EXPECT_LT(g.Windows.index_from_ptr(g.Windows.find(tooltip)),
              g.Windows.index_from_ptr(g.Windows.find(modal)))
        << "the tooltip is drawn behind the question";
    frame();
    EXPECT_EQ(ImGui::GetTopMostPopupModal(), modal);
}

}  // namespace
}  // namespace moriv::app::panels::widgets
