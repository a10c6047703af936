// The value cell's row of the properties grid: the value editor alone, its text field running
// to the end of the row.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "moriv/sgf/properties.h"

#include "panels/node_props/panel.h"
#include "support/headless_imgui.h"

namespace moriv::app::panels::node_props {
namespace {

// The row in a window of known width: the first and last items' edges, and the row's end.
struct Laid {
    float first_left = 0;
    float last_left = 0;
    float last_right = 0;
    float row_right = 0;
    int items = 0;
};

Laid lay_out(const std::optional<sgf::ValueType>& type,
             const std::optional<sgf::ValueType>& problem) {
    testing::HeadlessImgui ui{{400, 200}};
    std::string text = "ab";
    Laid laid;
    for (int frame = 0; frame < 2; ++frame) {
        ui.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({400, 200});
            ImGui::Begin("cell", nullptr, ImGuiWindowFlags_NoDecoration);
            laid.first_left = ImGui::GetCursorScreenPos().x;
            laid.row_right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
            value_row(type, problem, text, 19, 19);
            laid.last_left = ImGui::GetItemRectMin().x;
            laid.last_right = ImGui::GetItemRectMax().x;
            ImGui::End();
        });
    }
    return laid;
}

TEST(PropertyValueRow, TheTextFieldReachesTheRowsEndWithOrWithoutAWarningFirst) {
    struct Row {
        const char* what;
        std::optional<sgf::ValueType> type;
        std::optional<sgf::ValueType> problem;
        bool sign_first;
    };

    const Row rows[] = {
        {"no type, no problem", std::nullopt, std::nullopt, false},
        {"a number that is none", sgf::ValueType(sgf::ValueTypeKind::Number),
         sgf::ValueType(sgf::ValueTypeKind::Number), true},
        {"plain text", sgf::ValueType(sgf::ValueTypeKind::Text), std::nullopt, false},
        {"a composed value",
         sgf::ValueType::compose(sgf::ValueTypeKind::Point, sgf::ValueTypeKind::Text), std::nullopt,
         true},
    };
    for (const Row& r : rows) {
        const Laid laid = lay_out(r.type, r.problem);
        EXPECT_NEAR(laid.last_right, laid.row_right, 1.0F) << r.what;
        // The warning sign (or the composed value's first half) comes before the text field.
        EXPECT_EQ(laid.last_left > laid.first_left + 1, r.sign_first) << r.what;
    }
}

}  // namespace
}  // namespace moriv::app::panels::node_props
