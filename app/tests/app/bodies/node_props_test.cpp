// The SGF Properties area's body over a whole App: the record's properties drawn from the
// App's open game, edits written into it one undo step at a time and saved, and the fields of a
// record read from GIB as the file spelled them.
#include "app/bodies/node_props.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "moriv/testing/fixtures.h"

#include "app/app.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/startup.h"
#include "support/draw_probe.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "ui/access.h"

namespace moriv::app::panels::node_props {
namespace {

namespace fs = std::filesystem;

// An App that opened one record file of the test's own at start-up, with the area drawn alone.
class PropertiesBody : public ::testing::Test {
protected:
    void TearDown() override {
        app_.reset();
        access::set_listening(false);
        fs::remove_all(dir_);
    }

    // Starts the App on `name` holding `text`; true once `loaded` holds, the current node then
    // the record's root.
    bool open(const std::string& name,
              const std::string& text,
              const std::function<bool()>& loaded) {
        dir_ = testing::test_folder("moriv-props-");
        record_ = dir_ / name;
        std::ofstream(record_) << text;
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.file = record_;
        app_ = testing::build_app(std::move(opts));
        if (!app_ || !frames_until(loaded))
            return false;
        app_->doc.current = app_->doc.game().root();
        return true;
    }

    // At least one frame, then more until `done` holds.
    bool frames_until(const std::function<bool()>& done) {
        const auto one_frame = [&] {
            FrameIo io;
            ui_.frame([&]() { frame::update(*app_, io); });
        };
        one_frame();
        return testing::poll_until(done, one_frame);
    }

    // One frame of the area alone, in a window of its own; answers the frame's record.
    std::vector<access::Node> draw_area() {
        access::set_listening(true);
        for (int i = 0; i < 2; ++i) {
            ui_.frame([&]() {
                access::begin_frame();
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(600, 500));
                ImGui::Begin("props");
                body(*app_, ImVec2(0, 0), ImVec2(600, 500), 7);
                ImGui::End();
                access::end_frame();
            });
        }
        return access::last_frame();
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    fs::path record_;
    std::unique_ptr<App> app_;
};

class PropertiesArea : public PropertiesBody {
protected:
    void SetUp() override {
        ASSERT_TRUE(open("g.sgf", "(;GM[1]FF[4]SZ[9]AB[aa][bb];B[cc];W[dd])",
                         [&]() { return app_->doc.document.path.has_value(); }));
        // A value that does not read as its type (the reader would have repaired it).
        ASSERT_TRUE(apply_edits(*app_, app_->doc.game().root(), {edit::Set{"HA", {"x"}}}));
    }

    const sgf::ValueList* root_values(const std::string& key) const {
        const game::Game& g = app_->doc.game();
        return sgf::node_values(g.entry(g.root()).properties(), key);
    }
};

// Every second property is tinted over all of its lines: down the grid's right edge the root's
// GM, FF, SZ, AB (two lines) and HA give one tint on FF and one over both lines of AB.
TEST_F(PropertiesArea, EverySecondPropertyIsStripedOverAllItsLines) {
    ImU32 tint = 0;
    for (int i = 0; i < 2; ++i) {
        ui_.frame([&]() {
            tint = ImGui::GetColorU32(ImGuiCol_TableRowBgAlt);
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(600, 500));
            ImGui::Begin("props");
            body(*app_, ImVec2(0, 0), ImVec2(600, 500), 7);
            ImGui::End();
        });
    }
    const ImDrawData& drawn = *ImGui::GetDrawData();
    std::vector<std::pair<float, float>> runs;  // top and height of each tinted stretch
    for (float y = 0.5F; y < 500; y += 1) {
        if (!testing::drawn_at(drawn, ImVec2(580, y), tint))
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second >= y - 1)
            runs.back().second += 1;
        else
            runs.emplace_back(y, 1);
    }
    // Line by line, FF, AB's first line and HA would be tinted: three stretches.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_GT(runs[1].second, 1.5F * ImGui::GetTextLineHeight());
}

TEST_F(PropertiesArea, ManagedValuesAreReadOnlyAndBadValuesWarn) {
    ASSERT_TRUE(
        apply_edits(*app_, app_->doc.game().root(), {edit::Set{"MVA", {std::string(2048, 'x')}}}));
    const std::vector<access::Node> nodes = draw_area();
    int inputs = 0;
    bool ab_text = false;
    bool mva_size = false;
    bool warned = false;
    for (const access::Node& n : nodes) {
        if (n.role == access::Role::TextInput) {
            ++inputs;
            EXPECT_EQ(n.name.rfind("AB", 0), std::string::npos);
        }
        ab_text = ab_text || (n.role == access::Role::Text && n.name == "AB" && n.value == "bb");
        mva_size =
            mva_size || (n.role == access::Role::Text && n.name == "MVA" && n.value == "2.0 kB");
        warned = warned || (n.name == "\xe2\x9a\xa0" && n.value == "Not a valid number value");
    }
    EXPECT_TRUE(ab_text);
    EXPECT_TRUE(mva_size);
    EXPECT_TRUE(warned);
    // GM, FF, SZ and HA are edited; the bad HA in a plain box.
    EXPECT_EQ(inputs, 4);
}

TEST_F(PropertiesArea, TypedValuesBecomeOneUndoStepWhenTheNodeChangesAndAreSaved) {
    NodePropsState& st = app_->status_panels.props;
    const game::NodeKey root = app_->doc.game().root();
    (void)draw_area();
    ASSERT_EQ(st.node, root);
    // A comment typed on the root and a new "GN", then the user steps to the next move.
    st.cells[{"C", 0}] = CellEdit{"Opening thoughts", ""};
    state_for(st, 7).pending_key = "C";
    st.cells[{"HA", 0}] = CellEdit{"2", "x"};
    state_for(st, 8).pending_key = "GN";
    st.cells[{"GN", 0}] = CellEdit{"Final", ""};
    app_->doc.current = app_->doc.game().entry(root).children().front();
    (void)draw_area();
    ASSERT_TRUE(root_values("C"));
    EXPECT_EQ(root_values("C")->front(), "Opening thoughts");
    ASSERT_TRUE(root_values("GN"));
    EXPECT_EQ(root_values("HA")->front(), "2");
    EXPECT_TRUE(app_->doc.document.unsaved_edits);
    EXPECT_TRUE(st.cells.empty());

    input::run(*app_, input::actions::Action::Save);
    ASSERT_TRUE(frames_until([&]() { return !app_->doc.document.unsaved_edits; }));
    const std::string saved = moriv::fixtures::read(record_).value_or("");
    EXPECT_NE(saved.find("C[Opening thoughts]"), std::string::npos) << saved;
    EXPECT_NE(saved.find("GN[Final]"), std::string::npos) << saved;

    // The three changes were one step: one undo takes them all back.
    input::run(*app_, input::actions::Action::Undo);
    EXPECT_FALSE(root_values("C"));
    EXPECT_FALSE(root_values("GN"));
    EXPECT_EQ(root_values("HA")->front(), "x");
}

using SourceFields = PropertiesBody;

// The first node of a record read from GIB: the fields as the file spelled them, each with its
// line counted from 1 and the SGF property it became.
TEST_F(SourceFields, AGibRecordShowsItsFieldsWithTheirLines) {
    ASSERT_TRUE(open("g.gib", "\\[GAMEBLACKNAME=Alpha\\]\n\\[GAMEWHITENAME=Beta\\]\n",
                     [&] { return static_cast<bool>(app_->doc.document.format); }));
    std::vector<std::pair<std::string, std::string>> rows;
    bool heading = false;
    for (const access::Node& n : draw_area()) {
        heading = heading || (n.role == access::Role::Table && n.name == "Fields of the GIB file");
        if (n.role == access::Role::Row && n.name.rfind("GAME", 0) == 0)
            rows.emplace_back(n.name, n.value);
    }
    EXPECT_TRUE(heading);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, "GAMEBLACKNAME");
    EXPECT_EQ(rows[0].second, "Alpha · line 1  \u2192 PB");
    EXPECT_EQ(rows[1].second, "Beta · line 2  \u2192 PW");
}

}  // namespace
}  // namespace moriv::app::panels::node_props
