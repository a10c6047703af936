// The Game Info area on a whole App: the komi box keeps to -150 … 150 and nonsense ("nan")
// never reaches the record; Apply writes the form as one undo step.
#include "app/bodies/record_bodies.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "moriv/game/history.h"
#include "moriv/game/node_properties.h"

#include "app/app.h"
#include "areas.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::editor_bodies {
namespace {

class GameInfoArea : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        frame();
        frame();
    }

    void TearDown() override { access::set_listening(false); }

    void frame() {
        ui.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(500, 600));
            ImGui::Begin("area", nullptr,
                         ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                             ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
            const areas::Area area(areas::Editor::GameInfo);
            area_bodies::AreaChanges changes;
            game_info(app, {{0, 0}, {500, 600}}, ImGui::GetID("game_info"), area, changes);
            ImGui::End();
            access::end_frame();
        });
    }

    const access::Node* find(const std::string& name,
                             std::optional<access::Role> role = std::nullopt) {
        for (const access::Node& n : access::last_frame()) {
            if (n.name == name && n.bounds && (!role || n.role == *role))
                return &n;
        }
        return nullptr;
    }

    void click_at(ImVec2 at) {
        ui.pointer(at, true);
        frame();
        ui.pointer(at, false);
        frame();
    }

    void click(const std::string& name) {
        const access::Node* n = find(name, access::Role::Button);
        ASSERT_NE(n, nullptr) << name;
        click_at({n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2});
    }

    // Types into the komi box, then leaves it with a click on empty space.
    void type_komi(const char* text) {
        const access::Node* box = find("Komi", access::Role::Slider);
        ASSERT_NE(box, nullptr);
        click_at(
            {box->bounds->x + box->bounds->width / 2, box->bounds->y + box->bounds->height / 2});
        for (int i = 0; i < 4; ++i)
            frame();
        ui.type(text);
        frame();
        click_at({490, 590});
    }

    double komi() const { return game::game_info(app.doc.game()).komi; }

    testing::HeadlessImgui ui{ImVec2(800, 700)};
    App app;
};

TEST_F(GameInfoArea, KomiStaysInItsRangeAndNonsenseNeverReachesTheRecord) {
    const double before = komi();
    const std::size_t steps = app.doc.history.undo.size();
    type_komi("nan");
    click("Apply");
    EXPECT_EQ(komi(), before);
    EXPECT_EQ(app.doc.history.undo.size(), steps);

    type_komi("200");
    click("Apply");
    EXPECT_EQ(komi(), 150.0);
    EXPECT_EQ(app.doc.history.undo.size(), steps + 1) << "one undo step";
    ASSERT_TRUE(game::history::undo(app.doc.history, app.doc.game()));
    EXPECT_EQ(komi(), before);
}

}  // namespace
}  // namespace moriv::app::editor_bodies
