// The engine chapter's build-list figure: its sample cards, where its numbered badges go and
// what choosing a build by its name changes.
#include "help/examples/engine_cards.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/i18n.h"
#include "i18n/units.h"
#include "support/headless_imgui.h"

namespace moriv::app::help::examples::engine {
namespace {

class BuildsFigure : public ::testing::Test {
protected:
    void SetUp() override { i18n::set_locales({"en"}); }

    BuildsDrawn frame() {
        BuildsDrawn drawn;
        ui_.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({720, 400});
            ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
            drawn = builds_figure(state_);
            ImGui::End();
        });
        return drawn;
    }

    void click_name(std::size_t card) {
        const BuildsDrawn now = frame();
        ASSERT_EQ(now.names.size(), 3u);
        const ImVec2 at{now.names[card].min.x + 6,
                        (now.names[card].min.y + now.names[card].max.y) * 0.5F};
        for (const bool down : {false, true, false}) {
            ui_.pointer(at, down);
            frame();
        }
        ui_.pointer({-100, -100}, false);
    }

    static const FigureMarker& marker(const BuildsDrawn& d, std::uint64_t number) {
        const auto it = std::find_if(d.markers.begin(), d.markers.end(),
                                     [&](const FigureMarker& m) { return m.number == number; });
        EXPECT_NE(it, d.markers.end()) << "no badge " << number;
        static const FigureMarker none;
        return it == d.markers.end() ? none : *it;
    }

    // The card whose row holds the badge's height.
    static int row_of(const BuildsDrawn& d, const FigureMarker& m) {
        for (std::size_t j = 0; j < d.names.size(); ++j) {
            if (m.y >= d.names[j].min.y && m.y <= d.names[j].max.y)
                return static_cast<int>(j);
        }
        return -1;
    }

    BuildsState state_;
    testing::HeadlessImgui ui_{{800, 500}};
};

TEST(BuildsFigureCards, TheThreeSampleBuildsInListOrder) {
    i18n::set_locales({"en"});
    const std::vector<FigureBuildCard> cards = backend_cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].name, i18n::tr("wizard-backend-cuda"));
    EXPECT_EQ(cards[0].version, "KataGo 1.18.2 build 3");
    ASSERT_TRUE(cards[0].note.has_value());
    EXPECT_NE(cards[0].note->find("NVIDIA GeForce RTX 3060"), std::string::npos);
    EXPECT_TRUE(cards[0].downloaded);
    EXPECT_EQ(cards[1].version, "KataGo 1.18.2 build 2");
    EXPECT_FALSE(cards[1].note.has_value());
    EXPECT_FALSE(cards[1].downloaded);
    EXPECT_NE(cards[1].status.find(i18n::format_size(46'000'000)), std::string::npos)
        << cards[1].status;
    EXPECT_EQ(cards[2].description, i18n::tr("wizard-backend-desc-cpu"));
    EXPECT_EQ(cards[2].status, i18n::tr("wizard-downloaded"));
    EXPECT_TRUE(cards[2].downloaded);
}

TEST_F(BuildsFigure, AtFirstTheBadgesNumberTheFirstCardAndTheRemoveAndStatusOfTheOthers) {
    frame();
    const BuildsDrawn d = frame();
    std::vector<std::uint64_t> numbers;
    for (const FigureMarker& m : d.markers)
        numbers.push_back(m.number);
    // The first card's name and In use label, its details, the second card's status, the
    // third card's Remove (the first card in use shows none).
    EXPECT_EQ(numbers, (std::vector<std::uint64_t>{1, 6, 2, 3, 4, 5, 7}));
    EXPECT_FLOAT_EQ(marker(d, 1).x, d.names[0].max.x + 14);
    EXPECT_EQ(row_of(d, marker(d, 1)), 0);
    EXPECT_EQ(row_of(d, marker(d, 6)), 0);
    EXPECT_EQ(row_of(d, marker(d, 5)), 1);
    EXPECT_EQ(row_of(d, marker(d, 7)), 2);
    // The details lie under the first card's row, one below the other, before the second card.
    EXPECT_GT(marker(d, 2).y, d.names[0].max.y);
    EXPECT_LT(marker(d, 2).y, marker(d, 3).y);
    EXPECT_LT(marker(d, 3).y, marker(d, 4).y);
    EXPECT_LT(marker(d, 4).y, d.names[1].min.y);
    // Right to left: the actions lie right of the names, Remove's badge right of the status'.
    EXPECT_GT(marker(d, 6).x, marker(d, 1).x);
    EXPECT_GT(marker(d, 7).x, marker(d, 5).x);
}

TEST_F(BuildsFigure, ChoosingABuildToDownloadKeepsTheOneInUseAndOffersDownload) {
    frame();
    const float status_before = marker(frame(), 5).x;
    click_name(1);
    EXPECT_EQ(state_.chosen, 1u);
    EXPECT_EQ(state_.in_use, 0u);
    const BuildsDrawn d = frame();
    EXPECT_EQ(row_of(d, marker(d, 6)), 0);
    // The Download button takes the right end, so the status moves left.
    EXPECT_LT(marker(d, 5).x, status_before);
}

TEST_F(BuildsFigure, ChoosingADownloadedBuildPutsItInUseAndTheBadgesFollow) {
    frame();
    click_name(2);
    EXPECT_EQ(state_.chosen, 2u);
    EXPECT_EQ(state_.in_use, 2u);
    const BuildsDrawn d = frame();
    EXPECT_EQ(row_of(d, marker(d, 6)), 2);
    EXPECT_EQ(row_of(d, marker(d, 7)), 0);  // the first card now offers Remove
    EXPECT_EQ(std::count_if(d.markers.begin(), d.markers.end(),
                            [](const FigureMarker& m) { return m.number == 7; }),
              1);
}

}  // namespace
}  // namespace moriv::app::help::examples::engine
