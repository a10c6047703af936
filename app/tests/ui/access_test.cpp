#include "ui/access.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace moriv::app::access {
namespace {

class AccessRecord : public ::testing::Test {
protected:
    void TearDown() override { set_listening(false); }
};

TEST_F(AccessRecord, NothingIsRecordedWhileNobodyListens) {
    set_listening(false);
    begin_frame();
    EXPECT_EQ(add(Role::Button, "Pass"), 0u);
    EXPECT_EQ(node(0), nullptr);
    { Scope s(0); }
    end_frame();
    EXPECT_TRUE(last_frame().empty());
}

TEST_F(AccessRecord, ScopesNestTablesAndFramesReplaceEachOther) {
    set_listening(true);
    begin_frame();
    const NodeId area = add(Role::Area, "Moves area", {}, Bounds{1, 2, 300, 400});
    {
        Scope in_area(area);
        const NodeId table = add(Role::Table, "Moves");
        set_table(table, 1, 2);
        Scope in_table(table);
        const NodeId cell = add(Role::Cell, "Move", "B Q16");
        set_cell(cell, 0, 1);
    }
    const NodeId after = add(Role::Button, "Pass");
    end_frame();

    const auto& nodes = last_frame();
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0].parent, 0u);
    EXPECT_EQ(nodes[1].parent, area);
    EXPECT_EQ(nodes[2].parent, nodes[1].id);
    EXPECT_EQ(nodes[2].row, 0);
    EXPECT_EQ(nodes[2].column, 1);
    EXPECT_EQ(nodes[after - 1].parent, 0u) << "the scope ended with its block";

    const auto json = nlohmann::json::parse(to_json(nodes));
    EXPECT_EQ(json["nodes"][0]["role"], "area");
    EXPECT_EQ(json["nodes"][0]["bounds"][2], 300.0);
    EXPECT_EQ(json["nodes"][1]["rows"], 1);
    EXPECT_FALSE(json["nodes"][3].contains("row"));

    begin_frame();
    add(Role::Text, "only");
    end_frame();
    ASSERT_EQ(last_frame().size(), 1u);
}

TEST_F(AccessRecord, BrokenUtf8InARecordsTextStillDumps) {
    set_listening(true);
    begin_frame();
    add(Role::Text, "comment", "caf\xc3");
    end_frame();
    const auto json = nlohmann::json::parse(to_json(last_frame()), nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    EXPECT_EQ(json["nodes"][0]["value"], "caf\xef\xbf\xbd");
}

}  // namespace
}  // namespace moriv::app::access
