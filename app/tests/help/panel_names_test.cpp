// The rows naming each kind of panel, as the Areas page lists them.
#include "help/pages/panel_names.h"

#include <gtest/gtest.h>

#include "areas.h"

namespace moriv::app::help::pages::layout {
namespace {

using areas::Editor;

TEST(HelpPanelNames, EveryKindButTheCoachHasANamedRowInTheGivenOrder) {
    EXPECT_TRUE(area_panel_names({}).empty());
    const Editor coach[] = {Editor::Coach};
    EXPECT_TRUE(area_panel_names(coach).empty());

    const Editor some[] = {Editor::Tools, Editor::Coach, Editor::GraphRadial, Editor::Tools};
    const std::vector<HelpTerm> rows = area_panel_names(some);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].term, "Tools");
    EXPECT_EQ(rows[1].term, "Darodavuz Ring");
    EXPECT_EQ(rows[2], rows[0]);

    // The Areas page's list: all nineteen kinds give eighteen rows, Blank last, each with its
    // own line from the catalogue and neither swatch nor icon.
    std::vector<Editor> all;
    for (std::size_t e = 0; e < areas::EDITOR_COUNT; ++e)
        all.push_back(static_cast<Editor>(e));
    const std::vector<HelpTerm> listed = area_panel_names(all);
    ASSERT_EQ(listed.size(), 18u);
    EXPECT_EQ(listed.back().term, areas::name(Editor::Blank));
    for (const HelpTerm& t : listed) {
        SCOPED_TRACE(t.term);
        EXPECT_FALSE(t.term.starts_with("["));
        EXPECT_FALSE(t.description.starts_with("["));
        EXPECT_FALSE(t.swatch);
        EXPECT_EQ(t.icon, 255);
    }
}

}  // namespace
}  // namespace moriv::app::help::pages::layout
