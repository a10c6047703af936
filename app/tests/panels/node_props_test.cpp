#include "app/bodies/node_props.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "moriv/game/history.h"
#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

#include "app/app.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/startup.h"
#include "support/draw_probe.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::panels::node_props {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

game::Game game_of(std::string_view record) {
    auto parsed = sgf::parser::parse(record);
    EXPECT_TRUE(parsed && !parsed->collection.empty());
    auto g = game::from_sgf_first(parsed->collection.front());
    EXPECT_TRUE(g);
    return std::move(*g);
}

const PropRow& row_of(const std::vector<PropRow>& rows, const std::string& key) {
    for (const PropRow& r : rows) {
        if (r.key == key)
            return r;
    }
    ADD_FAILURE() << "no row " << key;
    return rows.front();
}

TEST(PropertyRows, RowsCarryTheTableChecksAndTheManagedKeys) {
    // Built by hand: the record reader would repair the bad values.
    const sgf::PropertyList props{sgf::Property{"GM", {"1"}},
                                  sgf::Property{"SZ", {"9"}},
                                  sgf::Property{"AB", {"aa", "bb", "cc"}},
                                  sgf::Property{"HA", {"many"}},
                                  sgf::Property{"KM", {"6.5", "7"}},
                                  sgf::Property{"ZZ", {"q"}},
                                  sgf::Property{"C", {"hello"}},
                                  sgf::Property{"GN", {""}},
                                  sgf::Property{"FF", {"4"}}};
    const std::vector<PropRow> rows = build_rows(props);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[2].key, "AB");  // stored order

    const PropRow& ab = row_of(rows, "AB");
    EXPECT_TRUE(ab.managed);
    EXPECT_EQ(ab.values.size(), 3u);
    EXPECT_EQ(ab.name, "Add black");

    const PropRow& ha = row_of(rows, "HA");
    ASSERT_TRUE(ha.values[0].problem);
    EXPECT_EQ(problem_text(Problem{NotA{*ha.values[0].problem}}), "Not a valid number value");

    const PropRow& km = row_of(rows, "KM");
    EXPECT_TRUE(km.too_many);
    EXPECT_FALSE(km.values[0].problem);

    const PropRow& zz = row_of(rows, "ZZ");
    EXPECT_EQ(zz.name, "unknown");
    EXPECT_FALSE(zz.value_type);
    EXPECT_FALSE(zz.managed);

    const PropRow& c = row_of(rows, "C");
    ASSERT_TRUE(c.value_type);
    EXPECT_EQ(value_kind_name(*c.value_type), "text-block");
    EXPECT_FALSE(c.managed);
    EXPECT_TRUE(build_rows(sgf::PropertyList{}).empty());

    struct Case {
        const char* key;
        const char* first;
    };

    for (const Case& k : {Case{"HA", "0"}, Case{"PL", "B"}, Case{"GN", ""}, Case{"QQ", ""}}) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(pending_row(k.key).values.at(0).text, k.first);
    }
}

TEST(PropertyRows, TypedValuesAreCollectedInKeyOrderAndStaleOnesIgnored) {
    const game::Game g = game_of("(;GM[1]FF[4]SZ[9]C[old]AB[aa][bb];B[cc])");
    NodePropsState st;
    st.node = g.root();
    st.cells[{"C", 0}] = CellEdit{"new", "old"};
    st.cells[{"AB", 1}] = CellEdit{"dd", "bb"};
    st.cells[{"SZ", 0}] = CellEdit{"13", "19"};  // started from a value since changed: ignored
    st.areas[1].pending_key = "GN";
    st.cells[{"GN", 0}] = CellEdit{"Final", ""};
    st.areas[2].pending_key = "EV";  // added, nothing typed: not added
    const std::vector<PropertyEdit> edits = collect_edits(st, g);
    const std::vector<PropertyEdit> want = {
        edit::Set{"AB", {"aa", "dd"}},
        edit::Set{"C", {"new"}},
        edit::Set{"GN", {"Final"}},
    };
    EXPECT_EQ(edits, want);

    std::vector<PropertyEdit> list = want;
    drop_edits_of(list, "C");
    EXPECT_EQ(list.size(), 2u);

    // A node that left the tree takes no edits.
    game::Game h = g;
    const game::NodeKey child = h.entry(h.root()).children().front();
    auto history = game::history::make();
    ASSERT_TRUE(game::history::apply(history, h, child, game::command::DeleteNode{child}));
    st.node = child;
    st.cells = {{{"B", 0}, CellEdit{"dd", "cc"}}};
    EXPECT_TRUE(collect_edits(st, h).empty());
}

TEST(PropertyRows, SgfLettersNameBoardPoints) {
    EXPECT_EQ(sgf_point("dd", 19, 19), (game::Point{3, 3}));
    EXPECT_EQ(sgf_point("Aa", 52, 52), (game::Point{26, 0}));
    EXPECT_FALSE(sgf_point("zz", 19, 19));
    EXPECT_FALSE(sgf_point("d", 19, 19));
    EXPECT_FALSE(sgf_point("d1", 19, 19));
}

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class PropertiesArea : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-props-");
        record_ = dir_ / "g.sgf";
        std::ofstream(record_) << "(;GM[1]FF[4]SZ[9]AB[aa][bb];B[cc];W[dd])";
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.file = record_;
        app_ = testing::build_app(std::move(opts));
        ASSERT_TRUE(app_);
        ASSERT_TRUE(frames_until([&]() { return app_->doc.document.path.has_value(); }));
        app_->doc.current = app_->doc.game().root();
        // A value that does not read as its type (the reader would have repaired it).
        ASSERT_TRUE(apply_edits(*app_, app_->doc.game().root(), {edit::Set{"HA", {"x"}}}));
    }

    void TearDown() override {
        app_.reset();
        access::set_listening(false);
        fs::remove_all(dir_);
    }

    bool frames_until(const std::function<bool()>& done) {
        for (int i = 0; i < 400; ++i) {
            FrameIo io;
            ui_.frame([&]() { frame::update(*app_, io); });
            if (done())
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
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

    const sgf::ValueList* root_values(const std::string& key) const {
        const game::Game& g = app_->doc.game();
        return sgf::node_values(g.entry(g.root()).properties(), key);
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    fs::path record_;
    std::unique_ptr<App> app_;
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
    const std::string saved = read_text(record_);
    EXPECT_NE(saved.find("C[Opening thoughts]"), std::string::npos) << saved;
    EXPECT_NE(saved.find("GN[Final]"), std::string::npos) << saved;

    // The three changes were one step: one undo takes them all back.
    input::run(*app_, input::actions::Action::Undo);
    EXPECT_FALSE(root_values("C"));
    EXPECT_FALSE(root_values("GN"));
    EXPECT_EQ(root_values("HA")->front(), "x");
}

}  // namespace
}  // namespace moriv::app::panels::node_props
