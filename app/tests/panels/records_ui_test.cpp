// The Moves and Candidates tables drawn headlessly: what a click, a double-click or a resting
// pointer reports, found through the accessibility record rather than by pixel positions.
#include <map>
#include <set>
#include <span>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/review/findings.h"

#include "i18n/board_values.h"
#include "i18n/scoped_languages.h"
#include "i18n/units.h"
#include "panels/candidates/panel.h"
#include "panels/moves/panel.h"
#include "panels/moves/rows.h"
#include "record_fixture.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/contrast.h"
#include "ui/interface_style.h"

namespace moriv::app::panels {
namespace {

using testing::centre_of;
using testing::nodes_of;

std::optional<access::Node> records_row_node(std::int32_t row) {
    for (const access::Node& n : nodes_of(access::Role::Row)) {
        if (n.row == row)
            return n;
    }
    return std::nullopt;
}

std::vector<access::Node> cells_of(const access::Node& row) {
    std::vector<access::Node> out;
    for (const access::Node& n : access::last_frame()) {
        if (n.parent == row.id && n.role == access::Role::Cell)
            out.push_back(n);
    }
    return out;
}

bool has_text(std::string_view text) {
    for (const access::Node& n : nodes_of(access::Role::Text)) {
        if (n.name == text)
            return true;
    }
    return false;
}

class PanelFrames : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    template <class Body>
    void frame(Body&& body, ImVec2 size = ImVec2(420, 300)) {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(size);
            ImGui::Begin("panel", nullptr,
                         ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                             ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
            body();
            ImGui::End();
            access::end_frame();
        });
    }

    void pointer(ImVec2 p) { ImGui::GetIO().MousePos = p; }

    void button(bool down) { ImGui::GetIO().MouseDown[0] = down; }

    moriv::app::testing::HeadlessImgui ui_{ImVec2(1000, 700)};
};

// ---- Moves ----

std::vector<moves::MoveRow> hand_rows(std::size_t n) {
    std::vector<moves::MoveRow> rows;
    for (std::size_t i = 0; i < n; ++i) {
        moves::MoveRow r;
        r.number = static_cast<std::uint32_t>(i + 1);
        r.white = i % 2 == 1;
        r.move = "D" + std::to_string(i % 19 + 1);
        r.node = game::NodeKey{static_cast<std::uint32_t>(i + 1), 1};
        rows.push_back(std::move(r));
    }
    return rows;
}

class MovesFrames : public PanelFrames {
protected:
    moves::MovesResponse draw(const moves::MovesView& view, ImVec2 size = ImVec2(420, 300)) {
        moves::MovesResponse out;
        frame([&] { out = moves::show(view); }, size);
        return out;
    }
};

TEST_F(MovesFrames, AClickOnARowGoesToItsNodeAndThePointerOnItIsReported) {
    const auto rows = hand_rows(12);
    moves::MovesView view;
    view.rows = rows;
    view.id = 1;
    draw(view);
    draw(view);
    const auto target = records_row_node(5);  // the fifth move
    ASSERT_TRUE(target);
    pointer(centre_of(*target));
    auto r = draw(view);
    ASSERT_TRUE(r.hover);
    EXPECT_EQ(r.hover->index, 4u);
    EXPECT_EQ(r.hover->kind, moves::HoverKind::Row);
    EXPECT_FALSE(r.go_to);
    button(true);
    draw(view);
    button(false);
    r = draw(view);
    EXPECT_EQ(r.go_to, rows[4].node);
    EXPECT_FALSE(r.best_click);
}

TEST_F(MovesFrames, TheRecordShowsWhatTheReviewSaysOfEachMove) {
    testing::Line line(6);
    const double leads[] = {0.0, 0.5, 9.0, -4.0, 3.0, 2.5, 30.0};
    for (std::size_t i = 0; i < line.nodes.size(); ++i)
        line.analyses[line.nodes[i]] = testing::analysis(leads[i]);
    const auto classes = review::classes::defaults();
    moves::DescriptionCache descriptions;
    const auto rows =
        moves::build_rows(line.game, line.analyses, classes, line.nodes.back(), descriptions, 1);
    moves::MovesView view;
    view.rows = rows;
    view.id = 2;
    for (std::size_t i = 0; i < classes.names.size(); ++i)
        view.class_names.push_back(review::classes::class_name(classes, i));
    draw(view);
    draw(view);

    const auto tables = nodes_of(access::Role::Table);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].name, "Moves");
    EXPECT_EQ(tables[0].rows, 7);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const game::NodeKey node = line.nodes[i + 1];
        const auto r = records_row_node(static_cast<std::int32_t>(i + 1));
        ASSERT_TRUE(r);
        const auto loss = review::move_loss(line.game, line.analyses, node);
        ASSERT_TRUE(loss);
        EXPECT_EQ(r->value, review::classes::class_name(
                                classes, review::classes::classify(classes.thresholds, *loss)));
        const auto cells = cells_of(*r);
        ASSERT_GE(cells.size(), 5u);
        EXPECT_EQ(cells[0].value, std::to_string(i + 1));
        EXPECT_EQ(cells[1].value, i % 2 == 0 ? "Black" : "White");
        EXPECT_EQ(cells[2].value, rows[i].move);
        EXPECT_EQ(cells[3].value, i18n::format_signed_score(-*loss));
        EXPECT_EQ(cells[4].value, "—");  // no candidates, no visit share
        // Read as a step names the move, with what it changed, its class after it.
        EXPECT_EQ(r->name, "Move " + std::to_string(i + 1) +
                               (i % 2 == 0 ? ", Black " : ", White ") + rows[i].move.str() + ", " +
                               i18n::format_signed_score(-*loss));
    }
    const auto header = records_row_node(0);
    ASSERT_TRUE(header);
    EXPECT_EQ(cells_of(*header).front().name, "Move number");
}

// The rows with the board on their last move, in the area `id`.
moves::MovesView on_last_move(std::span<const moves::MoveRow> rows, ImGuiID id) {
    moves::MovesView view;
    view.rows = rows;
    view.current = rows.size() - 1;
    view.current_node = rows.back().node;
    view.id = id;
    return view;
}

// However wide or narrow the area and however long the line, the table never scrolls sideways:
// its lines fit the width its scroll bar leaves, and the move numbers stay in view on the left.
TEST_F(MovesFrames, TheTableNeverScrollsSidewaysNorCutsTheMoveNumbers) {
    const auto rows = hand_rows(300);
    const moves::MovesView view = on_last_move(rows, 4);
    for (const float width : {200.0F, 260.0F, 420.0F, 700.0F}) {
        SCOPED_TRACE(width);
        for (int i = 0; i < 3; ++i)
            draw(view, ImVec2(width, 300));
        const ImGuiWindow* scroll = nullptr;
        for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
            if (w->ParentWindow != nullptr &&
                std::string(w->Name).find("moves_scroll") != std::string::npos && w->WasActive)
                scroll = w;
        }
        ASSERT_NE(scroll, nullptr);
        EXPECT_TRUE(scroll->ScrollbarY) << "the line is taller than the area";
        EXPECT_FALSE(scroll->ScrollbarX);
        EXPECT_EQ(scroll->Scroll.x, 0.0F);
        // Where the columns fit at all, the lines fit beside the scroll bar (a narrower area
        // cuts off the last columns on the right).
        if (width > 200.0F) {
            EXPECT_LE(scroll->ContentSize.x, scroll->InnerRect.GetWidth() + 0.5F);
        }
        const auto last = records_row_node(300);
        ASSERT_TRUE(last);
        const auto number = cells_of(*last).front();
        ASSERT_TRUE(number.bounds);
        EXPECT_GE(number.bounds->x, scroll->InnerRect.Min.x - 0.5F);
    }
}

TEST_F(MovesFrames, ALongLineOpensOnItsLastMoveInTheMiddleAndDrawsOnlyVisibleRows) {
    const auto rows = hand_rows(5000);
    moves::MovesView view = on_last_move(rows, 3);
    for (int i = 0; i < 3; ++i)
        draw(view);
    const auto drawn = nodes_of(access::Role::Row);
    EXPECT_LT(drawn.size(), 60u);
    EXPECT_EQ(nodes_of(access::Role::Table).front().rows, 5001);
    const auto last = records_row_node(5000);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->selected, true);
    const float y = centre_of(*last).y;
    EXPECT_GT(y, 300.0F * 0.35F);
    EXPECT_LT(y, 300.0F * 0.75F);

    // Going to the first move scrolls back to the top.
    view.current = 0;
    view.current_node = rows.front().node;
    for (int i = 0; i < 3; ++i)
        draw(view);
    EXPECT_TRUE(records_row_node(1));
    EXPECT_FALSE(records_row_node(5000));
}

// A resize that pairs the moves two to a line, or parts them again, keeps the move on the board
// in view: the list's offset measured in the lines of before points elsewhere in the lines of now.
TEST_F(MovesFrames, AResizeThatPairsOrPartsTheLinesKeepsTheCurrentMoveInView) {
    const auto rows = hand_rows(300);
    const moves::MovesView view = on_last_move(rows, 4);
    for (const float width : {200.0F, 900.0F, 200.0F, 900.0F}) {
        for (int i = 0; i < 3; ++i)
            draw(view, ImVec2(width, 300));
        const auto last = records_row_node(300);
        const auto before = records_row_node(299);
        ASSERT_TRUE(last && before) << width;
        EXPECT_TRUE(last->selected);
        // Black's move 299 and White's 300 share a line exactly when the panel is wide.
        EXPECT_EQ(centre_of(*before).y == centre_of(*last).y, width > 500.0F) << width;
        EXPECT_GT(centre_of(*last).y, 300.0F * 0.2F) << width;
        EXPECT_LT(centre_of(*last).y, 300.0F * 0.8F) << width;
    }
}

// Zoom steps that make every line taller, from 100 % to 200 % and back, keep the move on the
// board in view: the list's offset measured in the lines of before points to earlier moves in
// the taller lines of now. (A scroll the list sets shows from the toolkit's next frame.)
TEST_F(MovesFrames, ZoomStepsThatChangeTheLinesHeightKeepTheCurrentMoveInView) {
    const auto rows = hand_rows(300);
    const moves::MovesView view = on_last_move(rows, 4);
    for (int i = 0; i < 3; ++i)
        draw(view);
    std::vector<float> zooms;
    for (int step = 1; step <= 20; ++step)
        zooms.push_back(1.0F + 0.05F * static_cast<float>(step));
    for (int step = 19; step >= 0; --step)
        zooms.push_back(1.0F + 0.05F * static_cast<float>(step));
    for (const float zoom : zooms) {
        ImGui::GetIO().FontGlobalScale = zoom;
        draw(view);
        draw(view);
        const auto last = records_row_node(300);
        ASSERT_TRUE(last) << zoom;
        EXPECT_TRUE(last->selected);
        EXPECT_GT(centre_of(*last).y, 300.0F * 0.2F) << zoom;
        EXPECT_LT(centre_of(*last).y, 300.0F * 0.8F) << zoom;
    }
    ImGui::GetIO().FontGlobalScale = 1.0F;
}

// What a screen reader reads of a row: its name and value, and each cell's heading and text.
std::vector<std::string> read_row(const access::Node& row) {
    std::vector<std::string> out{row.name, row.value};
    for (const access::Node& c : cells_of(row))
        out.push_back(std::to_string(c.column) + " " + c.name + ": " + c.value);
    return out;
}

std::vector<std::string> read_row(const access::UnseenRow& row) {
    std::vector<std::string> out{row.name, row.value};
    for (std::size_t i = 0; i < row.cells.size(); ++i)
        out.push_back(std::to_string(i) + " " + row.cells[i].first + ": " + row.cells[i].second);
    return out;
}

// A long line read row by row, wherever the list is scrolled: a row out of view is read from
// the table's source of such rows with the texts it has in view, the engine's columns blank
// while the engine is hidden, and the source is the frame before's while nothing changed.
TEST_F(MovesFrames, EveryRowOfALongLineIsReadAsInViewWhereverTheListIsScrolled) {
    auto rows = hand_rows(236);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].change = "-" + std::to_string(i % 7) + ".5";
        rows[i].visits = std::to_string(i % 90) + "%";
        if (i % 3 == 0) {
            rows[i].best = "Q" + std::to_string(i % 19 + 1);
            rows[i].best_point = game::Point{3, static_cast<std::uint8_t>(i % 19)};
        }
        rows[i].class_index = static_cast<std::uint8_t>(i % 4);
        rows[i].in_variation = i % 11 == 0;
    }
    const std::set<game::NodeKey> matches{rows[5].node, rows[120].node, rows[230].node};

    struct Case {
        const char* name;
        ImVec2 size;
        bool engine_hidden;
    };

    const Case cases[] = {
        {"one move a line", ImVec2(420, 300), false},
        {"two moves a line", ImVec2(900, 300), false},
        {"the engine hidden", ImVec2(420, 300), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moves::MovesView view;
        view.rows = rows;
        view.rows_stamp = 1;
        view.class_names = {"Best", "Good", "Mistake", "Blunder"};
        view.matches = c.engine_hidden ? nullptr : &matches;
        view.engine_hidden = c.engine_hidden;
        view.id = 9;
        std::map<std::int32_t, std::vector<std::string>> in_view;
        std::map<std::int32_t, std::vector<std::string>> out_of_view;
        for (std::size_t at : {std::size_t{0}, std::size_t{118}, rows.size() - 1}) {
            view.current = at;
            view.current_node = rows[at].node;
            for (int i = 0; i < 3; ++i)
                draw(view, c.size);
            const access::Node table = nodes_of(access::Role::Table).front();
            EXPECT_EQ(table.rows, 237);
            ASSERT_TRUE(table.unseen_rows);
            draw(view, c.size);
            EXPECT_EQ(nodes_of(access::Role::Table).front().unseen_rows, table.unseen_rows)
                << "a frame that changed nothing keeps the source";
            std::size_t unseen = 0;
            for (std::int32_t r = 1; r <= 236; ++r) {
                SCOPED_TRACE(r);
                std::vector<std::string> reading;
                std::vector<std::string> texts;
                if (const auto node = records_row_node(r)) {
                    reading = read_row(*node);
                    for (const access::Node& cell : cells_of(*node))
                        texts.push_back(cell.value);
                    in_view[r] = reading;
                } else {
                    const auto row = table.unseen_rows->row(r);
                    ASSERT_TRUE(row);
                    EXPECT_EQ(row->selected, static_cast<std::size_t>(r - 1) == at);
                    reading = read_row(*row);
                    for (const auto& [heading, text] : row->cells)
                        texts.push_back(text);
                    out_of_view[r] = reading;
                    ++unseen;
                }
                ASSERT_GE(texts.size(), 5u);
                EXPECT_EQ(texts[2], rows[static_cast<std::size_t>(r - 1)].move.str());
                if (c.engine_hidden) {
                    EXPECT_EQ(reading[1], "");
                    for (std::size_t k = 3; k < texts.size(); ++k)
                        EXPECT_EQ(texts[k], "—") << k;
                }
            }
            EXPECT_GT(unseen, 150u);
            EXPECT_FALSE(table.unseen_rows->row(237));
            EXPECT_FALSE(table.unseen_rows->row(0));
        }
        std::size_t compared = 0;
        for (const auto& [r, reading] : in_view) {
            const auto other = out_of_view.find(r);
            if (other == out_of_view.end())
                continue;
            EXPECT_EQ(other->second, reading) << "row " << r;
            ++compared;
        }
        EXPECT_GT(compared, 20u);
    }
}

TEST_F(MovesFrames, ARowThatScrollsUnderAStillPointerIsNotPointedAtUntilThePointerMoves) {
    const auto rows = hand_rows(8);
    moves::MovesView view;
    view.rows = rows;
    view.current = 0;
    view.current_node = rows[0].node;
    view.id = 4;
    draw(view);
    draw(view);
    const auto third = records_row_node(3);
    ASSERT_TRUE(third);
    pointer(centre_of(*third));
    EXPECT_TRUE(draw(view).hover);
    // The board moves (a key): the list centres again and the still pointer counts for nothing.
    view.current = 1;
    view.current_node = rows[1].node;
    EXPECT_FALSE(draw(view).hover);
    EXPECT_FALSE(draw(view).hover);
    pointer(ImVec2(centre_of(*third).x + 1.0F, centre_of(*third).y));
    EXPECT_TRUE(draw(view).hover);
}

TEST_F(MovesFrames, TheBestMoveZoneStartsFivePointsBeforeItsColumn) {
    auto rows = hand_rows(4);
    rows[1].best = "K10";
    rows[1].best_point = game::Point{9, 9};
    moves::MovesView view;
    view.rows = rows;
    view.id = 5;
    const ImVec2 size(300, 300);  // one move per line
    draw(view, size);
    draw(view, size);
    const auto r = records_row_node(2);
    ASSERT_TRUE(r);
    const auto cells = cells_of(*r);
    ASSERT_EQ(cells.size(), 6u);
    const float best_x = cells[5].bounds->x;
    const float y = centre_of(*r).y;

    struct Case {
        const char* name;
        float dx;
        bool best;
    };

    for (const Case& c : {Case{"inside the zone", -4.0F, true}, Case{"outside", -6.0F, false}}) {
        SCOPED_TRACE(c.name);
        pointer(ImVec2(best_x + c.dx, y));
        const auto hovered = draw(view, size);
        ASSERT_TRUE(hovered.hover);
        EXPECT_EQ(hovered.hover->kind, c.best ? moves::HoverKind::Best : moves::HoverKind::Row);
        button(true);
        draw(view, size);
        button(false);
        const auto clicked = draw(view, size);
        if (c.best) {
            ASSERT_TRUE(clicked.best_click);
            EXPECT_EQ(clicked.best_click->first, rows[1].node);
            EXPECT_EQ(clicked.best_click->second, (game::Point{9, 9}));
            EXPECT_FALSE(clicked.go_to);
        } else {
            EXPECT_EQ(clicked.go_to, rows[1].node);
            EXPECT_FALSE(clicked.best_click);
        }
    }
}

TEST_F(MovesFrames, AClickOnAShapeNameGoesToTheMoveAndAsksForHelpOnlyWhenSwitchedOn) {
    auto rows = hand_rows(2);
    rows[0].shape = moves::ShapeLabel{"Hoshi", "Hoshi"};
    moves::MovesView view;
    view.rows = rows;
    view.id = 6;
    for (bool help : {false, true}) {
        SCOPED_TRACE(help);
        view.options.shape_help = help;
        draw(view);
        draw(view);
        const auto r = records_row_node(1);
        ASSERT_TRUE(r);
        const auto cells = cells_of(*r);
        // The name starts after the widest move text and 6 points.
        const float x = cells[2].bounds->x + cells[2].bounds->width - 4.0F;
        pointer(ImVec2(x, centre_of(*r).y));
        const auto hovered = draw(view);
        ASSERT_TRUE(hovered.hover);
        EXPECT_EQ(hovered.hover->kind, moves::HoverKind::MoveShape);
        button(true);
        draw(view);
        button(false);
        const auto clicked = draw(view);
        EXPECT_EQ(clicked.go_to, rows[0].node);
        EXPECT_EQ(clicked.shape_help.has_value(), help);
        if (!clicked.shape_help)
            continue;
        // The popup's anchor is the name's own cell: it holds the click, on the row's line.
        EXPECT_EQ(clicked.shape_help->name, "Hoshi");
        EXPECT_LT(clicked.shape_help->min.x, x);
        EXPECT_GT(clicked.shape_help->max.x, x);
        EXPECT_LE(clicked.shape_help->min.y, centre_of(*r).y);
        EXPECT_GE(clicked.shape_help->max.y, centre_of(*r).y);
        EXPECT_GT(clicked.shape_help->min.x, cells[2].bounds->x) << "the move's text is left out";
    }
}

TEST_F(MovesFrames, TheCurrentRowInAVariationIsTintedAmberNotInTheAccent) {
    auto rows = hand_rows(4);
    rows[2].in_variation = true;
    rows[3].in_variation = true;
    moves::MovesView view;
    view.rows = rows;
    view.current = 2;
    view.current_node = rows[2].node;
    view.id = 8;
    draw(view);
    draw(view);
    const auto current = records_row_node(3);
    ASSERT_TRUE(current);
    // A point of the row clear of its texts and stone: the right end of the change cell.
    const auto cells = cells_of(*current);
    const ImVec2 probe(cells[3].bounds->x + cells[3].bounds->width - 2.0F,
                       current->bounds->y + 2.0F);
    const ImDrawData& data = *ImGui::GetDrawData();
    const widgets::Colour amber = widgets::scaled(widgets::rgb(214, 150, 40), 0.35F);
    const widgets::Colour accent = widgets::scaled(widgets::rgb(71, 114, 179), 0.35F);
    EXPECT_TRUE(moriv::app::testing::drawn_at(data, probe, widgets::to_draw(amber)));
    EXPECT_FALSE(moriv::app::testing::drawn_at(data, probe, widgets::to_draw(accent)));
}

// The program's rows are written as they are drawn. A long line shown at its middle and at its
// end publishes, row for row, the texts of the rows written all at once, having written little
// more than what was drawn; after an analysis or a move is edited, and after the language
// changes, the next frame shows the rows written afresh.
TEST_F(MovesFrames, TheRowsAreWrittenAsDrawnAndFollowAnEditAndTheLanguage) {
    testing::Line line(3000);
    for (std::size_t i = 0; i < line.nodes.size(); ++i) {
        std::vector<review::Candidate> candidates;
        if (i % 3 != 0 && i + 1 < line.nodes.size())
            candidates = {testing::candidate(game::Vertex::at({9, 9}), 0, 1.0, 300),
                          testing::candidate(line.game.node_move(line.nodes[i + 1])->vertex, 1, 0.0,
                                             static_cast<std::uint32_t>(i % 50 + 1))};
        line.analyses[line.nodes[i]] =
            testing::analysis(static_cast<double>(i % 23) * 0.35 - 4.0, candidates);
    }
    const auto classes = review::classes::defaults();
    moves::DescriptionCache descriptions;
    moves::RowsCache cache;
    std::uint64_t revision = 1;
    std::shared_ptr<const moves::LineRows> rows;
    const ImVec2 size(900, 300);  // one move per line, the engine's choice shown
    const auto show_at = [&](std::size_t current) {
        for (int i = 0; i < 3; ++i) {
            rows = cache.rows(line.game, line.analyses, classes, line.nodes.back(), revision);
            moves::MovesView view;
            view.line_rows = rows.get();
            view.rows_stamp = cache.stamp();
            view.current = current;
            view.current_node = rows->figures(current).node;
            view.id = 9;
            draw(view, size);
        }
    };
    // The rows drawn, each as the rows written all at once give it.
    const auto expect_drawn_as_written = [&](std::size_t current) {
        const auto full = moves::build_rows(line.game, line.analyses, classes, line.nodes.back(),
                                            descriptions, revision, moves::Shapes::Later);
        const auto or_dash = [](const moves::SharedText& t) {
            return t ? *t : std::string("—");
        };
        std::size_t drawn = 0;
        for (const access::Node& r : nodes_of(access::Role::Row)) {
            if (r.row == 0)
                continue;
            const auto index = static_cast<std::size_t>(r.row - 1);
            SCOPED_TRACE(index);
            ASSERT_LT(index, full.size());
            const auto cells = cells_of(r);
            ASSERT_EQ(cells.size(), 6u);
            EXPECT_EQ(cells[0].value, std::to_string(*full[index].number));
            EXPECT_EQ(cells[2].value, full[index].move.str());
            EXPECT_EQ(cells[3].value, or_dash(full[index].change));
            EXPECT_EQ(cells[4].value, or_dash(full[index].visits));
            EXPECT_EQ(cells[5].value, or_dash(full[index].best));
            ++drawn;
        }
        EXPECT_GT(drawn, 5u);
        EXPECT_TRUE(records_row_node(static_cast<std::int32_t>(current + 1)));
        EXPECT_LT(rows->written(), 100u) << "rows off the screen are not written";
    };
    show_at(1500);
    expect_drawn_as_written(1500);
    show_at(2999);
    expect_drawn_as_written(2999);

    // Edits of what the shown rows read: the loss of one move, the point of the next. The loss
    // has a digit more than any before it, and its column widens for it.
    const auto change_width = [&] {
        const auto cell = cells_of(*records_row_node(2999))[3];
        return cell.bounds ? cell.bounds->width : 0.0F;
    };
    const float narrow = change_width();
    const std::string before = cells_of(*records_row_node(2999))[3].value;
    line.analyses[line.nodes[2999]] = testing::analysis(-30.0);
    line.game.set_properties(line.nodes[2998],
                             sgf::PropertyList{sgf::Property{"W", sgf::ValueList{"ss"}}});
    ++revision;
    show_at(2999);
    expect_drawn_as_written(2999);
    EXPECT_NE(cells_of(*records_row_node(2999))[3].value, before);
    EXPECT_EQ(cells_of(*records_row_node(2998))[2].value, "T1");
    EXPECT_GT(change_width(), narrow);

    const i18n::testing::ScopedLanguages german({}, {"de"});
    show_at(2999);
    expect_drawn_as_written(2999);
    EXPECT_NE(cells_of(*records_row_node(2999))[3].value.find(','), std::string::npos);
}

TEST_F(MovesFrames, NoMovesYet) {
    moves::MovesView view;
    view.id = 7;
    draw(view);
    const auto r = draw(view);
    EXPECT_EQ(r, moves::MovesResponse{});
    EXPECT_TRUE(has_text("No moves yet"));
    EXPECT_TRUE(nodes_of(access::Role::Table).empty());
}

TEST_F(MovesFrames, TheMenuSwitchesEachOptionOfTheArea) {
    areas::MovesOptions options;
    bool changed = false;
    auto menu = [&] {
        frame([&] { changed = moves::menu(options); });
    };
    menu();
    menu();
    const auto boxes = nodes_of(access::Role::CheckBox);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].name, "Show the Hovered Move's Position");
    EXPECT_EQ(boxes[2].toggled, false);
    pointer(centre_of(boxes[2]));
    menu();
    button(true);
    menu();
    button(false);
    menu();
    EXPECT_TRUE(changed);
    EXPECT_EQ(options, (areas::MovesOptions{true, true, true}));
    menu();
    EXPECT_FALSE(changed);
    EXPECT_EQ(nodes_of(access::Role::CheckBox)[2].toggled, true);
}

// ---- Candidates ----

std::vector<move_info::CandidateRow> candidate_rows() {
    std::vector<move_info::CandidateRow> rows;
    for (std::uint8_t i = 0; i < 4; ++i) {
        move_info::CandidateRow r;
        r.cells = {"Q" + std::to_string(16 - i),
                   "-0." + std::to_string(i),
                   "55.0",
                   "+1.0",
                   "25.0%",
                   "100",
                   "—"};
        r.move = game::Vertex::at({15, static_cast<std::uint8_t>(3 + i)});
        r.best = i == 0;
        rows.push_back(std::move(r));
    }
    return rows;
}

class CandidatesFrames : public PanelFrames {
protected:
    move_info::CandidatesResponse draw(
        const move_info::CandidatesView& view,
        const std::optional<std::vector<move_info::CandidateRow>>& rows) {
        move_info::CandidatesResponse out;
        frame([&] { out = move_info::show(view, rows); });
        return out;
    }
};

TEST_F(CandidatesFrames, AClickPinsADoubleClickPlaysAndThePointerIsReported) {
    const auto rows = candidate_rows();
    move_info::CandidatesView view;
    draw(view, rows);
    draw(view, rows);
    const auto third = records_row_node(3);
    ASSERT_TRUE(third);
    EXPECT_EQ(cells_of(*third)[0].value, "Q14");
    pointer(centre_of(*third));
    auto r = draw(view, rows);
    EXPECT_EQ(r.hovered, rows[2].move);
    EXPECT_FALSE(r.clicked);
    button(true);
    draw(view, rows);
    button(false);
    r = draw(view, rows);
    EXPECT_EQ(r.clicked, rows[2].move);
    EXPECT_FALSE(r.double_clicked);
    button(true);
    r = draw(view, rows);
    EXPECT_EQ(r.double_clicked, rows[2].move);
    button(false);
    r = draw(view, rows);
    EXPECT_EQ(r.clicked, rows[2].move);  // the second press's click
}

// In every interface theme the row the pointer rests on (or pins) is lit in a colour its text
// reads on: the dark grey of the dark themes would leave a light theme's dark text unread.
TEST_F(CandidatesFrames, ThePointedRowsFillLetsItsTextReadInEveryTheme) {
    const auto rows = candidate_rows();
    move_info::CandidatesView view;
    view.pinned = rows[2].move;
    for (std::size_t theme = 0; theme < settings_sync::THEME_COUNT; ++theme) {
        SCOPED_TRACE(theme);
        (void)settings_sync::set_visuals(theme, std::nullopt, 1.0F);
        draw(view, rows);
        draw(view, rows);
        const auto n = records_row_node(3);
        ASSERT_TRUE(n && n->bounds);
        const ui::Rgba text = ui::from_style(ImGui::GetStyleColorVec4(ImGuiCol_Text));
        const std::vector<ImU32> under = moriv::app::testing::colours_at(
            *ImGui::GetDrawData(),
            ImVec2(n->bounds->x + n->bounds->width - 3.0F, n->bounds->y + 3.0F));
        ASSERT_FALSE(under.empty());
        const ui::Rgba fill = ui::from_straight(under.back());
        EXPECT_EQ(fill.a, 255);
        EXPECT_GE(ui::contrast_ratio(text, fill), ui::READABLE_CONTRAST)
            << int{fill.r} << "," << int{fill.g} << "," << int{fill.b};
    }
}

TEST_F(CandidatesFrames, TheMovePointedAtOnTheBoardLightsItsRowWithoutBeingReported) {
    const auto rows = candidate_rows();
    move_info::CandidatesView view;
    view.pinned = rows[2].move;
    draw(view, rows);
    const auto r = draw(view, rows);
    EXPECT_FALSE(r.hovered);
    const ImDrawData& data = *ImGui::GetDrawData();
    auto lit = [&](std::int32_t row, widgets::Colour fill) {
        const auto n = records_row_node(row);
        return n && moriv::app::testing::drawn_at(
                        data, ImVec2(n->bounds->x + n->bounds->width - 3.0F, n->bounds->y + 3.0F),
                        widgets::to_draw(fill));
    };
    EXPECT_TRUE(lit(3, widgets::rgb(68, 68, 68)));
    // The best row without a theme accent, and no grey on the others.
    EXPECT_TRUE(lit(1, widgets::rgba(20, 32, 50, 71)));
    EXPECT_FALSE(lit(2, widgets::rgb(68, 68, 68)));
    EXPECT_FALSE(lit(4, widgets::rgb(68, 68, 68)));
}

TEST_F(CandidatesFrames, WhatStandsInPlaceOfTheTable) {
    move_info::CandidatesView view;
    const std::vector<move_info::CandidateRow> none;

    struct Case {
        const char* name;
        std::optional<std::string> message;
        std::optional<std::vector<move_info::CandidateRow>> rows;
        const char* shown;
    };

    const Case cases[] = {
        {"a message, even with rows", std::string("Hidden while you play"), candidate_rows(),
         "Hidden while you play"},
        {"candidates hidden", std::nullopt, std::nullopt, "Candidates are hidden on the board"},
        {"nothing yet", std::nullopt, none, "No candidates yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.message = c.message;
        draw(view, c.rows);
        EXPECT_EQ(draw(view, c.rows), move_info::CandidatesResponse{});
        EXPECT_TRUE(has_text(c.shown));
        EXPECT_TRUE(has_text("Black to play"));
        EXPECT_TRUE(nodes_of(access::Role::Table).empty());
    }
}

TEST_F(CandidatesFrames, TheEngineNotesButtonAnswersItsAction) {
    move_info::CandidatesView view;
    view.engine_note = move_info::EngineNote{"The engine stopped", std::uint8_t{3}, "Retry"};
    const std::vector<move_info::CandidateRow> none;
    draw(view, none);
    draw(view, none);
    EXPECT_TRUE(has_text("The engine stopped"));
    const auto buttons = nodes_of(access::Role::Button);
    ASSERT_EQ(buttons.size(), 1u);
    pointer(centre_of(buttons[0]));
    draw(view, none);
    button(true);
    draw(view, none);
    button(false);
    EXPECT_EQ(draw(view, none).action, std::uint8_t{3});
}

// A note longer than the panel is wide wraps inside it, and its button stands whole under it:
// before, the words ran past the panel's edge and were cut there.
TEST_F(CandidatesFrames, ALongEngineNoteWrapsInsideThePanelWithItsButton) {
    move_info::CandidatesView view;
    view.engine_note = move_info::EngineNote{
        "The network file /home/someone/.local/share/moriv/models/kata1-b18c384nbt.bin.gz is "
        "missing.",
        std::uint8_t{9}, "Choose a model\u2026"};
    const std::vector<move_info::CandidateRow> none;
    draw(view, none);
    draw(view, none);
    const float right = 420 - ImGui::GetStyle().WindowPadding.x + 1;
    bool seen = false;
    for (const access::Node& n : access::last_frame()) {
        if (n.role != access::Role::Text || n.name != view.engine_note->text)
            continue;
        seen = true;
        ASSERT_TRUE(n.bounds);
        EXPECT_LE(n.bounds->x + n.bounds->width, right) << "the note runs past the panel";
    }
    EXPECT_TRUE(seen);
    const auto buttons = nodes_of(access::Role::Button);
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(buttons[0].bounds);
    EXPECT_LE(buttons[0].bounds->x + buttons[0].bounds->width, right);
}

TEST_F(CandidatesFrames, TheHandicapLineReplacesTheTurnLine) {
    move_info::CandidatesView view;
    view.turn.handicap = 4;
    view.turn.handicap_left = 2;
    draw(view, std::nullopt);
    draw(view, std::nullopt);
    EXPECT_TRUE(has_text("Black places handicap stones: 2 of 4"));
    EXPECT_FALSE(has_text("Black to play"));
}

TEST_F(CandidatesFrames, PointingAtAShapeNameReportsTheRowAndTheName) {
    auto rows = candidate_rows();
    rows[1].shape_key = std::string("Hoshi");
    move_info::CandidatesView view;
    view.shape_help = true;
    draw(view, rows);
    draw(view, rows);
    const auto r = records_row_node(2);
    ASSERT_TRUE(r);
    const auto move_cell = cells_of(*r)[0];
    // Inside the Move column, past the move's text.
    pointer(ImVec2(move_cell.bounds->x + move_cell.bounds->width - 2.0F, centre_of(*r).y));
    auto out = draw(view, rows);
    EXPECT_EQ(out.hovered, rows[1].move);
    EXPECT_EQ(out.shape_hovered, rows[1].move);
    button(true);
    draw(view, rows);
    button(false);
    out = draw(view, rows);
    EXPECT_EQ(out.clicked, rows[1].move);
    ASSERT_TRUE(out.shape_help);
    EXPECT_EQ(out.shape_help->name, "Hoshi");
    const float x = move_cell.bounds->x + move_cell.bounds->width - 2.0F;
    EXPECT_LT(out.shape_help->min.x, x);
    EXPECT_GE(out.shape_help->max.x, x);
    EXPECT_GT(out.shape_help->min.x, move_cell.bounds->x) << "the move's text is left out";
    EXPECT_LE(out.shape_help->min.y, centre_of(*r).y);
    EXPECT_GE(out.shape_help->max.y, centre_of(*r).y);
}

// The table as a list of the keyboard's, inside its area's surface: Tab reaches it once, on the
// engine's first choice, the arrows go from candidate to candidate, each the focus a screen
// reader reads, and Enter answers the row as a click does.
TEST_F(CandidatesFrames, TabReachesTheFirstChoiceTheArrowsWalkTheRowsAndEnterClicks) {
    ui_.keyboard_navigation();
    const auto rows = candidate_rows();
    move_info::CandidatesView view;
    move_info::CandidatesResponse out;
    const auto area = [&] {
        frame([&] {
            ImGui::BeginChild("candidates-body", ImVec2(0, 0), false,
                              ImGuiWindowFlags_NavFlattened);
            out = move_info::show(view, rows);
            ImGui::EndChild();
        });
    };
    const auto focused = testing::focused_name;
    const auto key = [&](int glfw_key) {
        ui_.press(glfw_key);
        area();
        area();
        return focused();
    };
    area();
    area();
    ImGui::FocusWindow(ImGui::FindWindowByName("panel"));
    area();
    EXPECT_EQ(focused(), "");
    EXPECT_EQ(key(GLFW_KEY_TAB), "Q16");
    EXPECT_EQ(key(GLFW_KEY_DOWN), "Q15");
    EXPECT_EQ(key(GLFW_KEY_DOWN), "Q14");
    EXPECT_EQ(key(GLFW_KEY_UP), "Q15");
    EXPECT_FALSE(out.clicked);
    EXPECT_FALSE(out.double_clicked);
    // Enter plays the row's move, as a double click does.
    ui_.press(GLFW_KEY_ENTER);
    area();
    EXPECT_EQ(out.double_clicked, rows[1].move);
}

}  // namespace
}  // namespace moriv::app::panels
