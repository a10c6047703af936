// The translation window's foot rows on texts of their own, as the support chapter's figure
// shows them: the name and contact fields edit the texts given, and Submit waits for an
// edited message.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "help/examples/support_rows.h"
#include "i18n/i18n.h"
#include "support/headless_imgui.h"
#include "windows/translate/rows.h"

namespace moriv::app::windows::translate {
namespace {

class TranslateRows : public ::testing::Test {
protected:
    void SetUp() override { i18n::set_locales({"en"}); }

    void frame(const std::function<void()>& body) {
        ui_.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({760, 200});
            ImGui::Begin("figure", nullptr, ImGuiWindowFlags_NoDecoration);
            body();
            ImGui::End();
        });
    }

    void click(ImVec2 at, const std::function<void()>& body) {
        for (const bool down : {false, true, false}) {
            ui_.pointer(at, down);
            frame(body);
        }
    }

    static ImVec2 middle(ImVec2 lo, ImVec2 hi) { return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}; }

    testing::HeadlessImgui ui_{{800, 300}};
};

TEST_F(TranslateRows, TheFigureEditsItsOwnNameAndContactOnOneRow) {
    std::string name = "Ada";
    std::string contact;
    ImVec2 field_lo, field_hi;
    float row_top = 0;
    float second_row_top = 0;
    const auto rows = [&] {
        row_top = ImGui::GetCursorScreenPos().y;
        app::windows::translate::identity_row(name, contact);
        field_lo = ImGui::GetItemRectMin();
        field_hi = ImGui::GetItemRectMax();
        second_row_top = ImGui::GetCursorScreenPos().y;
        button_row(0);
    };
    frame(rows);
    frame(rows);
    EXPECT_FLOAT_EQ(field_hi.x - field_lo.x, 140);
    EXPECT_FLOAT_EQ(field_lo.y, row_top);  // the contact field ends the first row
    EXPECT_GE(second_row_top, field_hi.y);

    const auto figure = [&] {
        help::examples::support::translate_rows(name, contact, 0);
    };
    click(middle(field_lo, field_hi), figure);
    ui_.type("me@example.org");
    frame(figure);
    frame(figure);
    EXPECT_EQ(contact, "me@example.org");
    EXPECT_EQ(name, "Ada");
}

TEST_F(TranslateRows, SubmitAnswersOnlyWhileAMessageIsEdited) {
    ImVec2 lo, hi;
    std::optional<FootButton> answer;
    std::size_t edited = 0;
    const auto row = [&] {
        if (const auto b = button_row(edited))
            answer = b;
        lo = ImGui::GetItemRectMin();
        hi = ImGui::GetItemRectMax();
    };
    frame(row);
    click(middle(lo, hi), row);
    EXPECT_FALSE(answer.has_value());
    edited = 2;
    click(middle(lo, hi), row);
    EXPECT_EQ(answer, FootButton::Submit);
    answer.reset();
    click({ImGui::GetStyle().WindowPadding.x + 4, middle(lo, hi).y}, row);
    EXPECT_EQ(answer, FootButton::OpenFolder);
}

}  // namespace
}  // namespace moriv::app::windows::translate
