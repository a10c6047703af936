// The Engine tab's build card: what a click on its name or its buttons answers.
#include "windows/engine_setup/build_card.h"

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "i18n/i18n.h"
#include "support/headless_imgui.h"

namespace moriv::app::windows::engine_setup {
namespace {

// Shared by the drawn window and by right_end(), so that the click point moves with the window's
// edge.
constexpr float WIDTH = 520;

// Draws a card in a headless ImGui window and clicks it at points worked out from the current
// style. One ImGui context serves all the cards of a test, so each click has to leave the button
// released for the next.
class BuildCardClicks : public ::testing::Test {
protected:
    void SetUp() override { i18n::set_locales({"en"}); }

    // The first answer other than "nothing" over a press and release at `at`.
    std::uint8_t click(const BuildCard& card, ImVec2 at) {
        std::uint8_t answer = CARD_NOTHING;
        // The first frame moves the pointer there with the button up, because ImGui needs a drawn
        // window before it can tell what is hovered. Press and release follow.
        for (const bool down : {false, true, false}) {
            ui_.pointer(at, down);
            ui_.frame([&] {
                ImGui::SetNextWindowPos({0, 0});
                ImGui::SetNextWindowSize({WIDTH, 200});
                // Without a title bar the row begins right at the window padding, which middle()
                // relies on.
                ImGui::Begin("engine", nullptr, ImGuiWindowFlags_NoDecoration);
                const std::uint8_t a = panels::widgets::details_section(card, nullptr);
                // Keeps an early answer from being overwritten by the "nothing" of a later frame,
                // whether the item answers on press or on release.
                if (answer == CARD_NOTHING)
                    answer = a;
                ImGui::End();
            });
        }
        return answer;
    }

    // Reads the style of the live ImGui context, so it can be called only while ui_ exists.
    static float middle() {
        return ImGui::GetStyle().WindowPadding.y + ImGui::GetFrameHeight() * 0.5F;
    }

    static ImVec2 name() { return {ImGui::GetStyle().WindowPadding.x + 6, middle()}; }

    // The right end of the row, where the first action goes.
    static ImVec2 right_end() { return {WIDTH - ImGui::GetStyle().WindowPadding.x - 5, middle()}; }

    testing::HeadlessImgui ui_{{800, 400}};
};

TEST_F(BuildCardClicks, TheNameChoosesAndTheButtonsAtTheRightEndRemoveOrDownload) {
    struct Case {
        const char* what;
        bool chosen, in_use, enabled, removable, needs_download, installing;
        bool on_name;
        std::uint8_t answer;
    };

    // The name answers unless the card is greyed, or both chosen and in use. Download needs a card
    // that is chosen, enabled and not already installing. Where a build is both removable and to
    // download, Remove holds the right end.
    const Case cases[] = {
        {"another build", false, false, true, false, false, false, true, CARD_CHOOSE},
        {"chosen, not yet in use", true, false, true, false, false, false, true, CARD_CHOOSE},
        {"chosen and in use", true, true, true, false, false, false, true, CARD_NOTHING},
        {"greyed", false, false, false, false, false, false, true, CARD_NOTHING},
        {"removable", false, false, true, true, false, false, false, CARD_REMOVE},
        {"chosen, to download", true, false, true, false, true, false, false, CARD_DOWNLOAD},
        {"to download, not chosen", false, false, true, false, true, false, false, CARD_NOTHING},
        {"being installed", true, false, true, false, true, true, false, CARD_NOTHING},
        {"to download, greyed", true, false, false, false, true, false, false, CARD_NOTHING},
        {"removable and to download", true, false, true, true, true, false, false, CARD_REMOVE},
    };
    for (const Case& c : cases) {
        BuildCard card;
        card.name = "CUDA (NVIDIA GPU)";
        card.chosen = c.chosen;
        card.in_use = c.in_use;
        card.enabled = c.enabled;
        card.removable = c.removable;
        card.needs_download = c.needs_download;
        card.installing = c.installing;
        card.details = {"The fastest choice for NVIDIA graphics cards.", "KataGo 1.18.2 build 3"};
        EXPECT_EQ(click(card, c.on_name ? name() : right_end()), c.answer) << c.what;
    }
}

TEST_F(BuildCardClicks, AClickBesideTheItemsAnswersNothing) {
    BuildCard card;
    card.name = "OpenCL";
    card.in_use = true;  // the In use label only, at the right end: a label does not answer
    EXPECT_EQ(click(card, right_end()), CARD_NOTHING);
    // Relies on the short name: 260 pixels along, the point is past the end of "OpenCL" and well
    // before the label.
    EXPECT_EQ(click(card, {WIDTH * 0.5F, middle()}), CARD_NOTHING);
}

}  // namespace
}  // namespace moriv::app::windows::engine_setup
