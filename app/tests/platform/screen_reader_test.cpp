#include "platform/screen_reader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <atk/atk.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/game/history.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"

#include "areas.h"
#include "platform/atk_objects.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/access_typing.h"

namespace moriv::app::screen_reader {
namespace {

// GObject's cast macros are C.
#pragma GCC diagnostic ignored "-Wold-style-cast"

using atk_tree::child;

// One frame of a small window: the menu bar's File and Help, a dialog while `dialog` is set,
// a 3×3 board whose stone on the centre point follows `stone`, and, on a step's frame, the
// board's announcement.
void frame(bool dialog, const std::string& stone, const std::string& announcement = {}) {
    access::begin_frame();
    access::add(access::Role::Menu, "File");
    access::add(access::Role::Menu, "Help");
    if (dialog) {
        const access::NodeId w = access::add(access::Role::Window, "Settings");
        const access::Scope inside(w);
        access::add(access::Role::Button, "OK", {}, access::Bounds{10, 10, 40, 20});
        access::add(access::Role::Button, "Cancel");
        access::add(access::Role::CheckBox, "Sounds");
    }
    const access::NodeId area = access::add(access::Role::Area, "Board area");
    const access::Scope in_area(area);
    const access::NodeId board = access::add(access::Role::Board, "Board", "3×3 board");
    access::set_table(board, 3, 3);
    const access::Scope in_board(board);
    access::add(access::Role::Text, "3×3 board, Black to play");
    if (!announcement.empty()) {
        if (access::Node* n = access::node(access::add(access::Role::Text, announcement)))
            n->live = true;
    }
    for (int y = 0; y < 3; ++y) {
        const access::NodeId row = access::add(access::Role::Row, {});
        const access::Scope cells(row);
        for (int x = 0; x < 3; ++x) {
            const std::string point =
                std::string(1, static_cast<char>('A' + x)) + std::to_string(3 - y);
            const std::string text = point + (x == 1 && y == 1 ? ", " + stone : ", empty");
            const access::NodeId cell =
                access::add(access::Role::Cell, text, {},
                            access::Bounds{static_cast<float>(x) * 20.0F,
                                           static_cast<float>(y) * 20.0F, 20, 20});
            access::set_cell(cell, y, x);
            access::offer(cell, static_cast<std::uint32_t>(100 + y * 3 + x),
                          static_cast<std::uint8_t>(access::Action::Click));
        }
    }
    access::end_frame();
}

AtkObject* child_named(AtkObject* parent, const std::string& name) {
    for (gint i = 0; i < atk_object_get_n_accessible_children(parent); ++i) {
        AtkObject* c = child(parent, i);
        if (c != nullptr && atk_object_get_name(c) != nullptr && name == atk_object_get_name(c))
            return c;
    }
    return nullptr;
}

class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            start(Hooks{"Moriv.AI", nullptr, []() { return std::pair(100, 50); }, nullptr}, false));
    }

    void TearDown() override {
        stop();
        access::set_listening(false);
    }

    static void publish_last() { publish(access::last_frame(), "game.sgf — Moriv.AI"); }
};

TEST_F(ScreenReader, TheTreeReadsAsTheWindowDoesAndACellsClickBecomesTheRecordsRequest) {
    frame(true, "black stone");
    publish_last();
    AtkObject* root = static_cast<AtkObject*>(root_object());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(atk_object_get_role(root), ATK_ROLE_APPLICATION);
    EXPECT_STREQ(atk_object_get_name(root), "Moriv.AI");
    AtkObject* window = child(root, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(atk_object_get_role(window), ATK_ROLE_FRAME);
    EXPECT_STREQ(atk_object_get_name(window), "game.sgf — Moriv.AI");
    AtkObject* bar = child(window, 0);
    ASSERT_EQ(atk_object_get_role(bar), ATK_ROLE_MENU_BAR);
    ASSERT_EQ(atk_object_get_n_accessible_children(bar), 2);
    EXPECT_STREQ(atk_object_get_name(child(bar, 0)), "File");
    EXPECT_STREQ(atk_object_get_name(child(bar, 1)), "Help");
    EXPECT_EQ(atk_object_get_index_in_parent(child(bar, 1)), 1);

    AtkObject* dialog = child_named(window, "Settings");
    ASSERT_NE(dialog, nullptr);
    AtkObject* ok = child_named(dialog, "OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(atk_object_get_role(ok), ATK_ROLE_PUSH_BUTTON);
    EXPECT_EQ(atk_object_get_parent(ok), dialog);
    gint x = 0;
    gint y = 0;
    gint w = 0;
    gint h = 0;
    atk_component_get_extents(ATK_COMPONENT(ok), &x, &y, &w, &h, ATK_XY_SCREEN);
    EXPECT_EQ(std::vector<gint>({x, y, w, h}), std::vector<gint>({110, 60, 40, 20}));
    EXPECT_FALSE(ATK_IS_TABLE(ok)) << "a button is not offered as a table";

    AtkObject* board = child_named(child_named(window, "Board area"), "Board");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(ATK_IS_TABLE(board));
    EXPECT_EQ(atk_object_get_role(board), ATK_ROLE_TABLE);
    EXPECT_EQ(atk_table_get_n_rows(ATK_TABLE(board)), 3);
    EXPECT_EQ(atk_table_get_n_columns(ATK_TABLE(board)), 3);
    AtkObject* centre = atk_table_ref_at(ATK_TABLE(board), 1, 1);
    ASSERT_NE(centre, nullptr);
    EXPECT_STREQ(atk_object_get_name(centre), "B2, black stone");
    gint row = -1;
    gint column = -1;
    ASSERT_TRUE(atk_table_cell_get_position(ATK_TABLE_CELL(centre), &row, &column));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
    AtkObject* its_table = atk_table_cell_get_table(ATK_TABLE_CELL(centre));
    EXPECT_EQ(its_table, board);
    g_object_unref(its_table);

    ASSERT_EQ(atk_action_get_n_actions(ATK_ACTION(centre)), 1);
    EXPECT_STREQ(atk_action_get_name(ATK_ACTION(centre), 0), "click");
    EXPECT_TRUE(atk_action_do_action(ATK_ACTION(centre), 0));
    g_object_unref(centre);
    access::begin_frame();
    EXPECT_TRUE(access::requested(104, access::Action::Click).has_value());
    access::end_frame();
}

// A choice drawn as a round button ("My own KataGo" among the engines) is read as one, checked
// while it is the one taken; a check box stays a check box.
TEST_F(ScreenReader, ARadioButtonIsReadAsOneAndACheckBoxAsACheckBox) {
    access::set_listening(true);
    access::begin_frame();
    if (access::Node* n = access::node(access::add(access::Role::RadioButton, "My own KataGo")))
        n->toggled = true;
    if (access::Node* n = access::node(access::add(access::Role::CheckBox, "Sounds")))
        n->toggled = false;
    access::end_frame();
    publish_last();
    AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
    AtkObject* own = child_named(window, "My own KataGo");
    AtkObject* sounds = child_named(window, "Sounds");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(atk_object_get_role(own), ATK_ROLE_RADIO_BUTTON);
    EXPECT_EQ(atk_object_get_role(sounds), ATK_ROLE_CHECK_BOX);
    AtkStateSet* states = atk_object_ref_state_set(own);
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_CHECKED));
    g_object_unref(states);
}

TEST_F(ScreenReader, StepsKeepOneObjectANodeAndAClosedWindowsObjectsGoDefunct) {
    frame(true, "black stone");
    publish_last();
    frame(true, "white stone", "Move 1: Black at B2.");
    publish_last();
    const std::size_t steady = object_count();
    AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
    AtkObject* board = child_named(child_named(window, "Board area"), "Board");
    AtkObject* centre = atk_table_ref_at(ATK_TABLE(board), 1, 1);

    // 200 frames of stepping, with and without an announcement: the same objects throughout,
    // the centre cell renamed in place, and each renaming told as the bridge hears it.
    int renamed = 0;
    const auto on_property = +[](AtkObject*, AtkPropertyValues* values, gpointer count) {
        if (std::string(values->property_name) == "accessible-name")
            ++*static_cast<int*>(count);
    };
    g_signal_connect(centre, "property-change", G_CALLBACK(on_property), &renamed);
    for (int i = 0; i < 200; ++i) {
        frame(true, i % 2 == 0 ? "black stone" : "empty",
              i % 3 == 0 ? "Move " + std::to_string(i) + ": Black at B2." : "");
        publish_last();
        ASSERT_EQ(object_count(), steady) << "frame " << i;
    }
    EXPECT_EQ(renamed, 200);
    AtkObject* still = atk_table_ref_at(ATK_TABLE(board), 1, 1);
    EXPECT_EQ(still, centre);
    EXPECT_STREQ(atk_object_get_name(still), "B2, empty");
    g_object_unref(still);
    g_object_unref(centre);

    // The dialog closes: it and its three controls go, each told it is defunct.
    AtkObject* dialog = child_named(window, "Settings");
    ASSERT_NE(dialog, nullptr);
    AtkObject* ok = child_named(dialog, "OK");
    g_object_ref(dialog);
    g_object_ref(ok);
    int defunct = 0;
    const auto on_state = +[](AtkObject*, gchar* name, gboolean on, gpointer count) {
        if (on == TRUE && std::string(name) == "defunct")
            ++*static_cast<int*>(count);
    };
    g_signal_connect(dialog, "state-change", G_CALLBACK(on_state), &defunct);
    g_signal_connect(ok, "state-change", G_CALLBACK(on_state), &defunct);
    frame(false, "empty");
    publish_last();
    EXPECT_EQ(defunct, 2);
    EXPECT_EQ(object_count(), steady - 4);
    EXPECT_EQ(child_named(window, "Settings"), nullptr);
    AtkStateSet* states = atk_object_ref_state_set(ok);
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_DEFUNCT));
    g_object_unref(states);
    EXPECT_EQ(atk_object_get_n_accessible_children(dialog), 0);
    g_object_unref(ok);
    g_object_unref(dialog);
}

// Twelve rows of a Moves table, in the table being filled, numbered from `first` on, each with
// its move and its number; the row numbered `focus` has the focus.
void add_numbered_rows(int first, int focus = -1) {
    for (int r = first; r < first + 12; ++r) {
        const access::NodeId row = access::add(access::Role::Row, "Q" + std::to_string(r));
        access::set_cell(row, r, -1);
        if (r == focus)
            access::node(row)->focused = true;
        const access::Scope cells(row);
        access::set_cell(access::add(access::Role::Cell, "Move", "Q" + std::to_string(r)), r, 0);
        access::set_cell(access::add(access::Role::Cell, "Number", std::to_string(r)), r, 1);
    }
}

// A Moves table of numbered rows, twelve in view from `first` on, each with its move and
// its number, and a candidates table of `candidates` rows ranked from 1.
void tables_frame(int first, int candidates) {
    access::begin_frame();
    const access::NodeId moves = access::add(access::Role::Table, "Moves");
    access::set_table(moves, 301, 2);
    {
        const access::Scope rows(moves);
        add_numbered_rows(first);
    }
    const access::NodeId ranked = access::add(access::Role::Table, "Candidate moves");
    access::set_table(ranked, candidates + 1, 2);
    {
        const access::Scope rows(ranked);
        for (int i = 0; i < candidates; ++i) {
            const std::string move = "D" + std::to_string(first + i);
            const access::NodeId row = access::add(access::Role::Row, move);
            access::set_cell(row, i + 1, -1);
            const access::Scope cells(row);
            access::set_cell(access::add(access::Role::Cell, "Move", move), i + 1, 0);
            access::set_cell(access::add(access::Role::Cell, "Visits", std::to_string(i)), i + 1,
                             1);
        }
    }
    access::end_frame();
}

TEST_F(ScreenReader, AScrollingTablesRowsKeepTheirObjectsAndNoNodeEverHasTwo) {
    const auto publish_frame = [](int first, int candidates) {
        tables_frame(first, candidates);
        publish(access::last_frame(), "game.sgf — Moriv.AI");
    };
    publish_frame(250, 4);
    AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
    AtkObject* moves = child_named(window, "Moves");
    AtkObject* ranked = child_named(window, "Candidate moves");
    ASSERT_NE(moves, nullptr);
    ASSERT_NE(ranked, nullptr);
    // A client reads every cell of both tables.
    const auto read_all = [&](AtkObject* table) {
        for (gint r = 0; r < atk_table_get_n_rows(ATK_TABLE(table)); ++r) {
            for (gint c = 0; c < 2; ++c) {
                if (AtkObject* cell = atk_table_ref_at(ATK_TABLE(table), r, c))
                    g_object_unref(cell);
            }
        }
    };
    read_all(moves);
    read_all(ranked);
    // The application, its frame, the menu bar, the two tables and twelve rows of two cells.
    const std::size_t moves_part = 5 + 12 * 3;
    ASSERT_EQ(object_count(), moves_part + 4 * 3);

    int renamed = 0;
    const auto on_property = +[](AtkObject*, AtkPropertyValues* values, gpointer count) {
        if (std::string(values->property_name) == "accessible-name")
            ++*static_cast<int*>(count);
    };
    int rows_changed = 0;
    const auto on_children = +[](AtkObject*, guint, gpointer, gpointer count) {
        ++*static_cast<int*>(count);
    };
    g_signal_connect(moves, "children-changed", G_CALLBACK(on_children), &rows_changed);
    // 200 steps up the game: the table scrolls a row a step and the candidates come and go.
    for (int step = 1; step <= 200; ++step) {
        const int first = 250 - step;
        // The row that comes into view now, and one that stays in view throughout the step.
        AtkObject* staying = atk_table_ref_at(ATK_TABLE(moves), first + 5, 0);
        ASSERT_NE(staying, nullptr) << "step " << step;
        const gulong watch =
            g_signal_connect(staying, "property-change", G_CALLBACK(on_property), &renamed);
        const int candidates = step % 2 == 0 ? 4 : 9;
        publish_frame(first, candidates);
        // (The candidates' rows all change each step: the table is told as replaced, so the
        // client finds it again.)
        ranked = child_named(window, "Candidate moves");
        ASSERT_NE(ranked, nullptr) << "step " << step;
        read_all(ranked);
        ASSERT_EQ(object_count(), moves_part + static_cast<std::size_t>(candidates) * 3)
            << "step " << step;
        AtkObject* again = atk_table_ref_at(ATK_TABLE(moves), first + 5, 0);
        EXPECT_EQ(again, staying) << "step " << step << ": the row of move " << first + 5;
        gchar* name = nullptr;
        g_object_get(again, "accessible-name", &name, nullptr);
        EXPECT_STREQ(name, ("Q" + std::to_string(first + 5)).c_str());
        g_free(name);
        g_signal_handler_disconnect(staying, watch);
        g_object_unref(again);
        g_object_unref(staying);
    }
    EXPECT_EQ(renamed, 0) << "a row that stays in view is not renamed";
    // Each step one row went out of view and one came in: the table told of two changes.
    EXPECT_EQ(rows_changed, 400);
}

// The rows a table does not draw: "Q<n>" with its number, each row counted as it is read; the
// table has `count` of them.
class NumberedRows final : public access::RowSource {
public:
    NumberedRows(std::string mark, int& read, int count = 300)
        : mark_(std::move(mark)), read_(read), count_(count) {}

    std::optional<access::UnseenRow> row(std::int32_t row) const override {
        if (row < 1 || row > count_)
            return std::nullopt;
        ++read_;
        const std::string move = "Q" + std::to_string(row);
        return access::UnseenRow{
            move, {}, false, {{"Move", mark_ + move}, {"Number", std::to_string(row)}}, {}};
    }

private:
    std::string mark_;
    int& read_;
    int count_;
};

// A row out of view is read from its table's source only when a client asks for one of its
// cells; the cell stays the same object while the table keeps that source, and goes defunct
// when a new source says the rows changed.
TEST_F(ScreenReader, ATablesRowsOutOfViewAreReadWhenAskedAndKeptWhileTheirSourceStays) {
    int read = 0;
    const auto publish_frame = [](int first, const std::shared_ptr<const access::RowSource>& rows) {
        access::begin_frame();
        const access::NodeId moves = access::add(access::Role::Table, "Moves");
        access::set_table(moves, 301, 2);
        access::set_unseen_rows(moves, rows);
        const access::Scope in_table(moves);
        add_numbered_rows(first);
        access::end_frame();
        publish(access::last_frame(), "game.sgf — Moriv.AI");
    };
    const auto name_of = [](AtkObject* o) {
        return std::string(atk_object_get_name(o) != nullptr ? atk_object_get_name(o) : "");
    };
    auto rows = std::make_shared<NumberedRows>("", read);
    publish_frame(250, rows);
    AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
    AtkObject* moves = child_named(window, "Moves");
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(read, 0) << "no row is read before a client asks";
    AtkObject* far = atk_table_ref_at(ATK_TABLE(moves), 3, 0);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(name_of(far), "Q3");
    EXPECT_STREQ(atk_object_get_description(far), "Move");
    AtkObject* number = atk_table_ref_at(ATK_TABLE(moves), 3, 1);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(name_of(number), "3");
    gint row = -1;
    gint column = -1;
    ASSERT_TRUE(atk_table_cell_get_position(ATK_TABLE_CELL(number), &row, &column));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(read, 1) << "a row's cells are read together";
    // A drawn row is its own; a row the table lacks is none.
    AtkObject* drawn = atk_table_ref_at(ATK_TABLE(moves), 255, 0);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(name_of(drawn), "Q255");
    EXPECT_EQ(atk_table_ref_at(ATK_TABLE(moves), 0, 0), nullptr);
    EXPECT_EQ(read, 1);
    for (int step = 1; step <= 3; ++step) {
        publish_frame(250 - step, rows);
        AtkObject* again = atk_table_ref_at(ATK_TABLE(moves), 3, 0);
        EXPECT_EQ(again, far) << "step " << step;
        g_object_unref(again);
    }
    EXPECT_EQ(read, 1) << "frames read no row";
    publish_frame(247, std::make_shared<NumberedRows>("then ", read));
    AtkStateSet* states = atk_object_ref_state_set(far);
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_DEFUNCT));
    g_object_unref(states);
    AtkObject* now = atk_table_ref_at(ATK_TABLE(moves), 3, 0);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(name_of(now), "then Q3");
    for (AtkObject* o : {far, number, drawn, now})
        g_object_unref(o);
}

bool has_state(AtkObject* object, AtkStateType state) {
    AtkStateSet* states = atk_object_ref_state_set(object);
    const bool on = atk_state_set_contains_state(states, state) == TRUE;
    g_object_unref(states);
    return on;
}

// A long table's rows out of view are on the bus only while a client asks for them: the table
// says it manages its descendants, so that a screen reader's first contact lists none of them;
// a row made for a client is transient, and the table keeps a few such rows at a time (the
// first of many asked for is let go); a step that changes what the rows say tells of those few.
TEST_F(ScreenReader, ALongTablesRowsOutOfViewAreOnTheBusOnlyWhileAskedForAndAStepTellsOfAFew) {
    constexpr int ROWS = 5000;
    int read = 0;
    const auto publish_frame = [](int first, const std::shared_ptr<const access::RowSource>& rows) {
        access::begin_frame();
        const access::NodeId moves = access::add(access::Role::Table, "Moves");
        access::set_table(moves, ROWS + 1, 2);
        access::set_unseen_rows(moves, rows);
        const access::Scope in_table(moves);
        const access::NodeId heading = access::add(access::Role::Row, {});
        access::set_cell(heading, 0, -1);
        {
            const access::Scope cells(heading);
            access::set_cell(access::add(access::Role::Cell, "Move", "Move"), 0, 0);
            access::set_cell(access::add(access::Role::Cell, "Number", "Number"), 0, 1);
        }
        access::mark_heading_row(heading);
        add_numbered_rows(first, first + 3);
        access::end_frame();
        publish(access::last_frame(), "game.sgf — Moriv.AI");
    };
    publish_frame(2000, std::make_shared<NumberedRows>("", read, ROWS));
    EXPECT_LT(first_contact(), 100U) << "the first contact lists no row out of view";
    EXPECT_EQ(read, 0);
    AtkObject* moves = child_named(child(static_cast<AtkObject*>(root_object()), 0), "Moves");
    ASSERT_NE(moves, nullptr);
    EXPECT_TRUE(has_state(moves, ATK_STATE_MANAGES_DESCENDANTS));
    EXPECT_EQ(atk_object_get_n_accessible_children(moves), ROWS) << "the rows of data alone";

    // A client that asks for every row all the same.
    AtkObject* first = atk_object_ref_accessible_child(moves, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(atk_object_get_name(first), "Q1");
    EXPECT_TRUE(has_state(first, ATK_STATE_TRANSIENT));
    for (gint i = 1; i < ROWS; ++i) {
        if (AtkObject* row = atk_object_ref_accessible_child(moves, i))
            g_object_unref(row);
    }
    EXPECT_TRUE(has_state(first, ATK_STATE_DEFUNCT)) << "let go of, many rows later";
    g_object_unref(first);
    AtkObject* last = atk_object_ref_accessible_child(moves, ROWS - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(has_state(last, ATK_STATE_DEFUNCT)) << "the last rows asked for are kept";
    EXPECT_STREQ(atk_object_get_name(last), "Q5000");
    g_object_unref(last);

    const std::uint64_t before = events_sent();
    publish_frame(2001, std::make_shared<NumberedRows>("then ", read, ROWS));
    EXPECT_LT(events_sent() - before, 150U) << "a step tells of a few rows";
}

// A long table whose rows out of view come from a source lists all its rows of data as children,
// each at its place among them, and not its heading row: a screen reader tells a focused row's
// place, and the table's count, by these, in the whole table and not among the rows drawn, and
// that count is the table's count of rows (a where-am-I on the last move says "300 of 300", as
// the table says "300 rows"); a row out of view is made only when asked for, and shows nowhere.
TEST_F(ScreenReader, ALongTablesRowsAreItsChildrenAtTheirPlacesInTheWholeTable) {
    int read = 0;
    const auto rows = std::make_shared<NumberedRows>("", read);
    access::begin_frame();
    const access::NodeId table = access::add(access::Role::Table, "Moves");
    access::set_table(table, 301, 2);
    access::set_unseen_rows(table, rows);
    {
        const access::Scope in_table(table);
        const access::NodeId heading = access::add(access::Role::Row, {});
        access::set_cell(heading, 0, -1);
        {
            const access::Scope cells(heading);
            access::set_cell(access::add(access::Role::Cell, "Move", "Move"), 0, 0);
            access::set_cell(access::add(access::Role::Cell, "Number", "Number"), 0, 1);
        }
        access::mark_heading_row(heading);
        add_numbered_rows(250, 255);
    }
    access::end_frame();
    publish(access::last_frame(), "game.sgf — Moriv.AI");
    AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
    AtkObject* moves = child_named(window, "Moves");
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(atk_table_get_n_rows(ATK_TABLE(moves)), 300);
    EXPECT_EQ(atk_object_get_n_accessible_children(moves), 300);

    struct Place {
        gint index;
        const char* name;
        bool on_screen;
    };

    for (const Place& p : {Place{254, "Q255", true}, Place{249, "Q250", true},
                           Place{2, "Q3", false}, Place{299, "Q300", false}}) {
        AtkObject* row = atk_object_ref_accessible_child(moves, p.index);
        ASSERT_NE(row, nullptr) << p.name;
        EXPECT_STREQ(atk_object_get_name(row), p.name);
        EXPECT_EQ(atk_object_get_role(row), ATK_ROLE_TABLE_ROW) << p.name;
        EXPECT_EQ(atk_object_get_index_in_parent(row), p.index) << p.name;
        EXPECT_EQ(atk_object_get_parent(row), moves) << p.name;
        AtkStateSet* states = atk_object_ref_state_set(row);
        EXPECT_EQ(atk_state_set_contains_state(states, ATK_STATE_SHOWING) != FALSE, p.on_screen)
            << p.name;
        EXPECT_EQ(atk_state_set_contains_state(states, ATK_STATE_FOCUSED) != FALSE,
                  std::string(p.name) == "Q255");
        g_object_unref(states);
        AtkObject* again = atk_object_ref_accessible_child(moves, p.index);
        EXPECT_EQ(again, row) << p.name << " is one object";
        g_object_unref(again);
        g_object_unref(row);
    }
    EXPECT_EQ(read, 2) << "only the rows out of view asked for are read";
    // The heading row is not among them: its cells are the columns' headers; nothing is past
    // the last row of data.
    AtkObject* header = atk_table_get_column_header(ATK_TABLE(moves), 1);
    ASSERT_NE(header, nullptr);
    EXPECT_STREQ(atk_object_get_name(header), "Number");
    AtkObject* heading = atk_object_get_parent(header);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(atk_object_get_index_in_parent(heading), -1);
    EXPECT_EQ(atk_object_get_n_accessible_children(heading), 2);
    AtkObject* last = atk_object_ref_accessible_child(moves, 299);
    ASSERT_NE(last, nullptr);
    EXPECT_STREQ(atk_object_get_name(last), "Q300");
    g_object_unref(last);
    EXPECT_EQ(atk_object_ref_accessible_child(moves, 300), nullptr);
}

// A list whose items out of view come from a source (the game tree's nodes) lists every item
// as a child at its place, the few drawn among them, as a long table lists its rows: a screen
// reader's where-am-I tells an item's place and the list's count in the whole list. A list of a
// hundred items, which a screen reader counts by asking for each in turn and then asking each
// whether it is still there, keeps every item it was asked for.
TEST_F(ScreenReader, AListWithASourceListsEveryItemAtItsPlaceAndKeepsAFewHundredAskedFor) {
    constexpr int ITEMS = 100;

    // The items out of view: "Move <n>", the 8th one folded.
    class Items final : public access::RowSource {
    public:
        explicit Items(int& read) : read_(read) {}

        std::optional<access::UnseenRow> row(std::int32_t row) const override {
            if (row < 0 || row >= ITEMS)
                return std::nullopt;
            ++read_;
            access::UnseenRow out;
            out.name = "Move " + std::to_string(row);
            if (row == 8)
                out.toggled = false;
            return out;
        }

    private:
        int& read_;
    };

    int read = 0;
    access::begin_frame();
    const access::NodeId tree = access::add(access::Role::List, "Tree");
    access::node(tree)->rows = ITEMS;
    access::set_unseen_rows(tree, std::make_shared<Items>(read));
    {
        const access::Scope in_list(tree);
        for (int i = 50; i < 53; ++i) {
            access::Node* item =
                access::node(access::add(access::Role::ListItem, "Move " + std::to_string(i), {},
                                         access::Bounds{static_cast<float>(i), 0, 10, 10}));
            item->row = i;
            if (i == 51)
                item->focused = true;
        }
    }
    access::end_frame();
    publish(access::last_frame(), "game.sgf — Moriv.AI");
    AtkObject* list = child_named(child(static_cast<AtkObject*>(root_object()), 0), "Tree");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(has_state(list, ATK_STATE_MANAGES_DESCENDANTS));
    EXPECT_EQ(atk_object_get_n_accessible_children(list), ITEMS);
    EXPECT_LT(first_contact(), 20U) << "the first contact lists no item";
    EXPECT_EQ(read, 0);

    std::vector<AtkObject*> asked;
    for (gint i = 0; i < ITEMS; ++i) {
        AtkObject* item = atk_object_ref_accessible_child(list, i);
        ASSERT_NE(item, nullptr) << i;
        asked.push_back(item);
    }
    EXPECT_EQ(read, ITEMS - 3) << "the items drawn are their own";
    for (gint i = 0; i < ITEMS; ++i) {
        AtkObject* item = asked[static_cast<std::size_t>(i)];
        const bool drawn = i >= 50 && i < 53;
        EXPECT_STREQ(atk_object_get_name(item), ("Move " + std::to_string(i)).c_str());
        EXPECT_EQ(atk_object_get_role(item), ATK_ROLE_LIST_ITEM) << i;
        EXPECT_EQ(atk_object_get_index_in_parent(item), i);
        EXPECT_EQ(atk_object_get_parent(item), list) << i;
        EXPECT_FALSE(has_state(item, ATK_STATE_DEFUNCT)) << i << " is still there";
        EXPECT_EQ(has_state(item, ATK_STATE_SHOWING), drawn) << i;
        EXPECT_EQ(has_state(item, ATK_STATE_TRANSIENT), !drawn) << i;
        EXPECT_EQ(has_state(item, ATK_STATE_FOCUSED), i == 51) << i;
        EXPECT_EQ(has_state(item, ATK_STATE_CHECKABLE), i == 8) << i << ": folded";
        g_object_unref(item);
    }
    EXPECT_EQ(atk_object_ref_accessible_child(list, ITEMS), nullptr);
}

TEST_F(ScreenReader, WhatNobodyAskedAboutStillTellsOfTheFocusAndTheAnnouncements) {
    // A dialog whose OK button takes the focus, and a step's announcement, before any client
    // has asked about either.
    const auto step = [](bool focus, const std::string& news) {
        access::begin_frame();
        const access::NodeId w = access::add(access::Role::Window, "Settings");
        const access::Scope inside(w);
        if (access::Node* ok = access::node(access::add(access::Role::Button, "OK")); focus)
            ok->focused = true;
        access::add(access::Role::Button, "Cancel");
        if (!news.empty())
            access::node(access::add(access::Role::Text, news))->live = true;
        access::end_frame();
        publish_last();
    };
    step(false, {});

    // Heard as the bridge hears it: by hooks on the signals of every object.
    struct Heard {
        std::vector<std::string> focused;
        std::vector<std::string> said;
    } heard;

    const auto on_state =
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer out) -> gboolean {
        if (std::string(g_value_get_string(&values[1])) == "focused" &&
            g_value_get_boolean(&values[2]) == TRUE)
            static_cast<Heard*>(out)->focused.emplace_back(
                atk_object_get_name(ATK_OBJECT(g_value_get_object(&values[0]))));
        return TRUE;
    };
    const auto on_insert =
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer out) -> gboolean {
        static_cast<Heard*>(out)->said.emplace_back(g_value_get_string(&values[3]));
        return TRUE;
    };
    const guint state_change = g_signal_lookup("state-change", ATK_TYPE_OBJECT);
    // (The text interface's signals exist once the interface is set up.)
    g_type_default_interface_unref(g_type_default_interface_ref(ATK_TYPE_TEXT));
    const guint text_insert = g_signal_lookup("text-insert", ATK_TYPE_TEXT);
    const gulong state_hook =
        g_signal_add_emission_hook(state_change, 0, on_state, &heard, nullptr);
    const gulong insert_hook =
        g_signal_add_emission_hook(text_insert, 0, on_insert, &heard, nullptr);
    step(true, "Move 1: Black at B2.");
    step(true, {});
    step(false, "Move 2: White at C3.");
    g_signal_remove_emission_hook(state_change, state_hook);
    g_signal_remove_emission_hook(text_insert, insert_hook);
    EXPECT_EQ(heard.focused, std::vector<std::string>({"OK"}));
    EXPECT_EQ(heard.said,
              std::vector<std::string>({"Move 1: Black at B2.", "Move 2: White at C3."}));
}

TEST_F(ScreenReader, TheBoardsLiveRegionSaysEachAnnouncementOnceAndKeepsTheLast) {
    frame(false, "empty");
    publish_last();
    AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
    AtkObject* board = child_named(child_named(window, "Board area"), "Board");
    ASSERT_NE(board, nullptr);
    const gint before = atk_object_get_n_accessible_children(board);

    frame(false, "black stone", "Move 1: Black at B2.");
    publish_last();
    ASSERT_EQ(atk_object_get_n_accessible_children(board), before + 1);
    AtkObject* live = child(board, before);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(atk_object_get_role(live), ATK_ROLE_NOTIFICATION);
    AtkAttributeSet* attributes = atk_object_get_attributes(live);
    std::string polite;
    for (GSList* a = attributes; a != nullptr; a = a->next) {
        const auto* attribute = static_cast<AtkAttribute*>(a->data);
        if (std::string(attribute->name) == "live")
            polite = attribute->value;
    }
    atk_attribute_set_free(attributes);
    EXPECT_EQ(polite, "polite");

    std::vector<std::string> said;
    const auto on_insert = +[](AtkText* text, gint, gint, gchar* inserted, gpointer out) {
        static_cast<std::vector<std::string>*>(out)->push_back(inserted);
        (void)text;
    };
    g_signal_connect(live, "text-insert", G_CALLBACK(on_insert), &said);
    // A screen reader speaks a notification as it shows, by its name: each announcement shows
    // it anew.
    std::vector<std::string> shown;
    const auto on_state = +[](AtkObject* object, gchar* state, gboolean on, gpointer out) {
        if (std::string(state) == "showing" && on == TRUE)
            static_cast<std::vector<std::string>*>(out)->emplace_back(atk_object_get_name(object));
    };
    g_signal_connect(live, "state-change", G_CALLBACK(on_state), &shown);
    // A frame without a step says nothing and keeps the region with its last text.
    frame(false, "black stone");
    publish_last();
    EXPECT_EQ(child(board, before), live);
    gchar* text = atk_text_get_text(ATK_TEXT(live), 0, -1);
    EXPECT_STREQ(text, "Move 1: Black at B2.");
    g_free(text);
    EXPECT_TRUE(said.empty());
    // Each step's announcement is said once, even one that says what the last one did.
    frame(false, "white stone", "Move 2: White at B2.");
    publish_last();
    frame(false, "white stone");
    publish_last();
    frame(false, "white stone", "Move 2: White at B2.");
    publish_last();
    EXPECT_EQ(said, std::vector<std::string>({"Move 2: White at B2.", "Move 2: White at B2."}));
    EXPECT_EQ(shown, said);
}

TEST_F(ScreenReader, AnAnnouncementRightUnderTheWindowShowsWithItsNameAndNoTextChange) {
    // The area reached by F6 is announced at the window's top level, where a screen reader
    // rests while no control has the focus: it would take a text changed there for the focus
    // and read its new name a second time.
    const auto announce = [](const std::string& news) {
        frame(false, "empty");
        publish_last();
        access::begin_frame();
        access::node(access::add(access::Role::Text, news))->live = true;
        access::end_frame();
        publish_last();
    };
    announce("Chart area");
    AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
    AtkObject* live = child_named(window, "Chart area");
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(atk_object_get_role(live), ATK_ROLE_NOTIFICATION);

    struct Heard {
        std::vector<std::string> inserted;
        std::vector<std::string> shown;
    } heard;

    const auto on_insert = +[](AtkText*, gint, gint, gchar* inserted, gpointer out) {
        static_cast<Heard*>(out)->inserted.emplace_back(inserted);
    };
    const auto on_state = +[](AtkObject* object, gchar* state, gboolean on, gpointer out) {
        if (std::string(state) == "showing" && on == TRUE)
            static_cast<Heard*>(out)->shown.emplace_back(atk_object_get_name(object));
    };
    g_signal_connect(live, "text-insert", G_CALLBACK(on_insert), &heard);
    g_signal_connect(live, "state-change", G_CALLBACK(on_state), &heard);
    announce("Moves area");
    announce("Board area");
    EXPECT_TRUE(heard.inserted.empty());
    EXPECT_EQ(heard.shown, (std::vector<std::string>{"Moves area", "Board area"}));
    gchar* text = atk_text_get_text(ATK_TEXT(live), 0, -1);
    EXPECT_STREQ(text, "Board area");
    g_free(text);
}

TEST_F(ScreenReader,
       AMenuLeftForAnotherKeepsItsRowAskableAndClosingTheMenusGivesTheWindowTheFocus) {
    // The menu bar's File and Edit; `open` names the menu whose first row has the focus ("":
    // the menus closed, nothing focused).
    const auto bar = [](const std::string& open) {
        access::begin_frame();
        for (const char* title : {"File", "Edit"}) {
            const access::NodeId menu = access::add(access::Role::Menu, title);
            if (open != title)
                continue;
            const access::Scope rows(menu);
            const access::NodeId row = access::add(
                access::Role::MenuItem, open == "File" ? "New…" : "Cut Branch", "Ctrl+X");
            access::node(row)->focused = true;
            access::offer(row, open == "File" ? 1U : 2U,
                          static_cast<std::uint8_t>(access::Action::Click));
        }
        access::add(access::Role::Area, "Board area");
        access::end_frame();
        publish_last();
    };

    struct Told {
        std::string name;
        std::string state;
        bool on;
    };

    std::vector<Told> told;
    const auto on_state =
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer out) -> gboolean {
        const char* name = atk_object_get_name(ATK_OBJECT(g_value_get_object(&values[0])));
        static_cast<std::vector<Told>*>(out)->push_back({name != nullptr ? name : "",
                                                         g_value_get_string(&values[1]),
                                                         g_value_get_boolean(&values[2]) == TRUE});
        return TRUE;
    };
    const auto said = [&told](const std::string& state) {
        std::vector<std::string> out;
        for (const Told& t : told) {
            if (t.state == state && t.on)
                out.push_back(t.name);
        }
        return out;
    };
    set_focused(true);
    bar("");
    bar("File");
    AtkObject* file_row = nullptr;
    AtkObject* frame_object = child(static_cast<AtkObject*>(root_object()), 0);
    AtkObject* menus = child(frame_object, 0);
    AtkObject* file = child_named(menus, "File");
    ASSERT_NE(file, nullptr);
    file_row = child_named(file, "New…");
    ASSERT_NE(file_row, nullptr);
    g_object_ref(file_row);
    const guint state_change = g_signal_lookup("state-change", ATK_TYPE_OBJECT);
    const gulong hook = g_signal_add_emission_hook(state_change, 0, on_state, &told, nullptr);

    // Right: the File menu's row is gone, and the focus is Edit's first row. The row it left is
    // still what it was to a reader that asks, its menu above it, so that the reader can tell
    // the focus came into another menu.
    bar("Edit");
    EXPECT_EQ(said("focused"), std::vector<std::string>{"Cut Branch"});
    EXPECT_TRUE(said("defunct").empty());
    EXPECT_STREQ(atk_object_get_name(file_row), "New…");
    EXPECT_EQ(atk_object_get_parent(file_row), file);

    // Escape: no control is left with the focus; a frame later the window has it, and is told.
    told.clear();
    bar("");
    EXPECT_TRUE(said("focused").empty());
    bar("");
    EXPECT_EQ(said("focused"), std::vector<std::string>{"game.sgf — Moriv.AI"});
    AtkStateSet* states = atk_object_ref_state_set(frame_object);
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_FOCUSED));
    g_object_unref(states);
    // A control that takes the focus takes it from the window.
    told.clear();
    bar("File");
    EXPECT_EQ(said("focused"), std::vector<std::string>{"New…"});
    states = atk_object_ref_state_set(frame_object);
    EXPECT_FALSE(atk_state_set_contains_state(states, ATK_STATE_FOCUSED));
    g_object_unref(states);
    // The rows left behind go, told defunct, once a few more have taken their place.
    for (int i = 0; i < 4; ++i) {
        bar("Edit");
        bar("File");
    }
    g_signal_remove_emission_hook(state_change, hook);
    EXPECT_FALSE(said("defunct").empty());
    g_object_unref(file_row);
}

// A screen reader flooded with a step's changes drops the news it has queued, the announcement
// among them, when a change it puts first (a selection, the focus) comes: the announcement is
// the last thing its frame tells, after the points renamed by the step.
TEST_F(ScreenReader, AStepsAnnouncementIsTheLastThingItsFrameTells) {
    frame(false, "empty");
    publish_last();
    // A client has read the board: its cells have objects, so their renaming is told.
    AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
    AtkObject* board = child_named(child_named(window, "Board area"), "Board");
    ASSERT_NE(board, nullptr);
    for (gint i = 0; i < atk_object_get_n_accessible_children(board); ++i)
        atk_object_get_n_accessible_children(child(board, i));
    std::vector<std::string> told;
    const auto on_state =
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer out) -> gboolean {
        static_cast<std::vector<std::string>*>(out)->push_back(
            std::string(g_value_get_string(&values[1])) + " " +
            atk_object_get_name(ATK_OBJECT(g_value_get_object(&values[0]))));
        return TRUE;
    };
    const auto on_property =
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer out) -> gboolean {
        static_cast<std::vector<std::string>*>(out)->push_back(
            std::string("renamed ") +
            atk_object_get_name(ATK_OBJECT(g_value_get_object(&values[0]))));
        return TRUE;
    };
    const guint state_change = g_signal_lookup("state-change", ATK_TYPE_OBJECT);
    const guint property_change = g_signal_lookup("property-change", ATK_TYPE_OBJECT);
    const gulong state_hook = g_signal_add_emission_hook(state_change, 0, on_state, &told, nullptr);
    const gulong property_hook =
        g_signal_add_emission_hook(property_change, 0, on_property, &told, nullptr);
    frame(false, "black stone", "Move 1: Black at B2.");
    publish_last();
    g_signal_remove_emission_hook(state_change, state_hook);
    g_signal_remove_emission_hook(property_change, property_hook);
    EXPECT_NE(std::find(told.begin(), told.end(), "renamed B2, black stone"), told.end());
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "showing Move 1: Black at B2.");
}

TEST_F(ScreenReader, ASliderAnswersItsRangeAndOneThatGivesNoneItsOwnNumber) {
    access::begin_frame();
    const access::NodeId scale = access::add(access::Role::Slider, "Scale", "125%");
    access::set_range(scale, 1.25, 0.5, 3);
    access::node(access::add(access::Role::Slider, "Margin", "4"))->number = 4;
    access::end_frame();
    publish_last();
    AtkObject* frame_object = child(static_cast<AtkObject*>(root_object()), 0);

    struct Case {
        const char* name;
        double number;
        double lowest;
        double highest;
    };

    for (const Case& c : {Case{"Scale", 1.25, 0.5, 3}, Case{"Margin", 4, 4, 4}}) {
        SCOPED_TRACE(c.name);
        AtkObject* slider = child_named(frame_object, c.name);
        ASSERT_NE(slider, nullptr);
        ASSERT_TRUE(ATK_IS_VALUE(slider));
        gdouble number = 0;
        atk_value_get_value_and_text(ATK_VALUE(slider), &number, nullptr);
        EXPECT_DOUBLE_EQ(number, c.number);
        AtkRange* range = atk_value_get_range(ATK_VALUE(slider));
        ASSERT_NE(range, nullptr) << "the bridge frees the range it is given";
        EXPECT_DOUBLE_EQ(atk_range_get_lower_limit(range), c.lowest);
        EXPECT_DOUBLE_EQ(atk_range_get_upper_limit(range), c.highest);
        atk_range_free(range);
    }
}

TEST_F(ScreenReader, TheWindowWithTheDesktopsFocusIsActiveAndAQuestionTakesItWhileItIsUp) {
    // The main window, with a question over it in some frames: measured (hidden) in its first,
    // shown with its accented button focused in the next.
    const auto step = [](std::optional<bool> question_hidden) {
        access::begin_frame();
        access::add(access::Role::Menu, "File");
        if (question_hidden) {
            const access::NodeId w = access::add(access::Role::Window, "Unsaved changes");
            access::node(w)->modal = true;
            const access::Scope inside(w);
            access::add(access::Role::Text, "This game has changes that are not saved.");
            const access::NodeId save = access::add(access::Role::Button, "Save and quit");
            const access::NodeId cancel = access::add(access::Role::Button, "Cancel");
            access::node(save)->focused = true;
            for (access::NodeId id = w; id <= cancel && *question_hidden; ++id)
                access::node(id)->hidden = true;
        }
        access::end_frame();
        publish_last();
    };
    // What a screen reader hears, in order: the windows activated and left, and the focus.
    std::vector<std::string> heard;
    const auto on_window =
        +[](GSignalInvocationHint* hint, guint, const GValue* values, gpointer out) -> gboolean {
        static_cast<std::vector<std::string>*>(out)->push_back(
            std::string(g_signal_name(hint->signal_id)) + " " +
            atk_object_get_name(ATK_OBJECT(g_value_get_object(&values[0]))));
        return TRUE;
    };
    const auto on_state =
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer out) -> gboolean {
        const std::string state = g_value_get_string(&values[1]);
        if (state == "focused" || state == "active")
            static_cast<std::vector<std::string>*>(out)->push_back(
                state + (g_value_get_boolean(&values[2]) == TRUE ? " " : " not ") +
                atk_object_get_name(ATK_OBJECT(g_value_get_object(&values[0]))));
        return TRUE;
    };
    g_type_default_interface_unref(g_type_default_interface_ref(ATK_TYPE_WINDOW));
    std::vector<std::pair<guint, gulong>> hooks;
    for (const char* signal : {"activate", "deactivate"}) {
        const guint id = g_signal_lookup(signal, ATK_TYPE_WINDOW);
        hooks.emplace_back(id, g_signal_add_emission_hook(id, 0, on_window, &heard, nullptr));
    }
    const guint state_change = g_signal_lookup("state-change", ATK_TYPE_OBJECT);
    hooks.emplace_back(state_change,
                       g_signal_add_emission_hook(state_change, 0, on_state, &heard, nullptr));
    AtkObject* root = static_cast<AtkObject*>(root_object());
    AtkObject* frame_object = child(root, 0);
    const auto active = [](AtkObject* object) {
        AtkStateSet* states = atk_object_ref_state_set(object);
        const bool on = atk_state_set_contains_state(states, ATK_STATE_ACTIVE) == TRUE;
        g_object_unref(states);
        return on;
    };

    step(std::nullopt);
    EXPECT_FALSE(active(frame_object)) << "no focus yet";
    set_focused(true);
    EXPECT_TRUE(active(frame_object));
    step(true);
    step(false);
    AtkObject* question = child_named(root, "Unsaved changes");
    ASSERT_NE(question, nullptr) << "a question is a top-level of its own";
    EXPECT_EQ(atk_object_get_role(question), ATK_ROLE_DIALOG);
    EXPECT_TRUE(active(question));
    EXPECT_FALSE(active(frame_object));
    step(std::nullopt);
    EXPECT_TRUE(active(frame_object));
    set_focused(false);
    EXPECT_FALSE(active(frame_object));
    for (const auto& [id, hook] : hooks)
        g_signal_remove_emission_hook(id, hook);
    EXPECT_EQ(heard, std::vector<std::string>({
                         "active game.sgf — Moriv.AI",
                         "activate game.sgf — Moriv.AI",
                         "active not game.sgf — Moriv.AI",
                         "deactivate game.sgf — Moriv.AI",
                         "active Unsaved changes",
                         "activate Unsaved changes",
                         "focused Save and quit",
                         "active not Unsaved changes",
                         "deactivate Unsaved changes",
                         "active game.sgf — Moriv.AI",
                         "activate game.sgf — Moriv.AI",
                         "active not game.sgf — Moriv.AI",
                         "deactivate game.sgf — Moriv.AI",
                     }));
}

TEST_F(ScreenReader, ATablesColumnsAreNamedByTheHeadingsItsCellsCarry) {
    // A Moves table: each cell holds a value and names its column's heading; the third column
    // draws only a mark, with no value.
    access::begin_frame();
    const access::NodeId table = access::add(access::Role::Table, "Moves");
    {
        const access::Scope rows(table);
        const char* moves[] = {"D4", "Q16"};
        const char* changes[] = {
            "\xe2\x88\x92"
            "1.2",
            "+0.3"};
        for (int r = 0; r < 2; ++r) {
            const access::NodeId row = access::add(access::Role::Row, {});
            const access::Scope cells(row);
            access::add(access::Role::Cell, "Move", moves[r]);
            access::add(access::Role::Cell, "Change", changes[r]);
            access::add(access::Role::Cell, "Class");
        }
    }
    access::end_frame();
    publish_last();
    AtkObject* moves = child_named(child(static_cast<AtkObject*>(root_object()), 0), "Moves");
    ASSERT_NE(moves, nullptr);
    ASSERT_TRUE(ATK_IS_TABLE(moves));
    EXPECT_EQ(atk_table_get_n_columns(ATK_TABLE(moves)), 3);
    EXPECT_STREQ(atk_table_get_column_description(ATK_TABLE(moves), 0), "Move");
    EXPECT_STREQ(atk_table_get_column_description(ATK_TABLE(moves), 1), "Change");
    EXPECT_EQ(atk_table_get_column_description(ATK_TABLE(moves), 2), nullptr);
    EXPECT_EQ(atk_table_get_column_description(ATK_TABLE(moves), 3), nullptr);
    EXPECT_EQ(atk_table_get_column_description(ATK_TABLE(moves), -1), nullptr);
    AtkObject* cell = atk_table_ref_at(ATK_TABLE(moves), 1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_STREQ(atk_object_get_name(cell), "+0.3");
    g_object_unref(cell);
}

}  // namespace
}  // namespace moriv::app::screen_reader

namespace moriv::app::screen_reader {
namespace {

// What a key listener was told: the event's kind, state, symbol, text and code.
struct HeardKey {
    gint type = 0;
    guint state = 0;
    guint keyval = 0;
    std::string text;
    guint16 keycode = 0;

    friend bool operator==(const HeardKey&, const HeardKey&) = default;
};

TEST_F(ScreenReader, EveryKeyReachesTheKeyListenersAndOneThatConsumesItKeepsIt) {
    struct Listening {
        std::vector<HeardKey> heard;
        bool consume = false;
    } listening;

    const auto listener = +[](AtkKeyEventStruct* e, gpointer data) -> gint {
        auto* l = static_cast<Listening*>(data);
        l->heard.push_back(HeardKey{e->type, e->state, e->keyval,
                                    std::string(e->string, static_cast<std::size_t>(e->length)),
                                    e->keycode});
        return l->consume ? TRUE : FALSE;
    };
    EXPECT_FALSE(key_event(KeyEvent{true, 'a', "a", 38})) << "nobody listens yet";
    const guint id = atk_add_key_event_listener(listener, &listening);
    ASSERT_NE(id, 0U);

    // A key's text is the character it types, else its name (a space is named, as it shows
    // nothing); the modifiers are the X server's state bits.
    struct Case {
        KeyEvent key;
        HeardKey heard;
    };

    const Case cases[] = {
        {KeyEvent{true, 'a', "a", 38}, HeardKey{ATK_KEY_EVENT_PRESS, 0, 'a', "a", 38}},
        {KeyEvent{false, 'A', "A", 38, true}, HeardKey{ATK_KEY_EVENT_RELEASE, 1, 'A', "A", 38}},
        {KeyEvent{true, 0xe9, "eacute", 26}, HeardKey{ATK_KEY_EVENT_PRESS, 0, 0xe9, "é", 26}},
        {KeyEvent{true, 0x20, "space", 65}, HeardKey{ATK_KEY_EVENT_PRESS, 0, 0x20, "space", 65}},
        {KeyEvent{true, 0xff53, "Right", 114, false, true},
         HeardKey{ATK_KEY_EVENT_PRESS, 4, 0xff53, "Right", 114}},
        {KeyEvent{true, 0xff8d, "KP_Enter", 104, true, true, true, true},
         HeardKey{ATK_KEY_EVENT_PRESS, 1 | 4 | 8 | 64, 0xff8d, "KP_Enter", 104}},
        {KeyEvent{true, 0xff63, "Insert", 118},
         HeardKey{ATK_KEY_EVENT_PRESS, 0, 0xff63, "Insert", 118}},
        {KeyEvent{true, 0x1000439, "Cyrillic_shorti", 24},
         HeardKey{ATK_KEY_EVENT_PRESS, 0, 0x1000439, "й", 24}},
    };
    for (const Case& c : cases) {
        listening.heard.clear();
        EXPECT_FALSE(key_event(c.key)) << c.key.name << ": the program keeps what is not consumed";
        EXPECT_EQ(listening.heard, std::vector<HeardKey>({c.heard})) << c.key.name;
    }

    // The screen reader's own command key is consumed: the program is told to leave it.
    listening.consume = true;
    EXPECT_TRUE(key_event(KeyEvent{true, 0xff8d, "KP_Enter", 104}));
    EXPECT_TRUE(key_event(KeyEvent{false, 0xff8d, "KP_Enter", 104}));

    atk_remove_key_event_listener(id);
    listening.heard.clear();
    EXPECT_FALSE(key_event(KeyEvent{true, 0xff8d, "KP_Enter", 104}));
    EXPECT_TRUE(listening.heard.empty()) << "a listener removed hears nothing more";
}

}  // namespace
}  // namespace moriv::app::screen_reader

namespace moriv::app::screen_reader {
namespace {

// A map's list of 30 items, each named by its move counted from `first`; the item at `focused`
// has the focus.
void map_frame(int first, std::optional<int> focused = std::nullopt) {
    access::begin_frame();
    const access::NodeId area = access::add(access::Role::Area, "Map area");
    const access::Scope in_area(area);
    const access::NodeId list = access::add(access::Role::List, "Map of the engine's lines");
    const access::Scope items(list);
    for (int i = 0; i < 30; ++i) {
        const access::NodeId item =
            access::add(access::Role::ListItem, "Q" + std::to_string(first + i));
        if (focused && *focused == i) {
            access::offer(item, 500, static_cast<std::uint8_t>(access::Action::Click));
            access::node(item)->focused = true;
        }
    }
    access::end_frame();
}

TEST_F(ScreenReader, AListThatChangesWholesaleIsToldAsOneChangeAndAFewChangesOneByOne) {
    const auto list_now = []() {
        AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
        return child_named(child_named(window, "Map area"), "Map of the engine's lines");
    };
    // The events a frame sends to a client that has read everything.
    const auto told = [](int first, std::optional<int> focused = std::nullopt) {
        map_frame(first, focused);
        const std::uint64_t before = events_sent();
        publish(access::last_frame(), "game.sgf — Moriv.AI");
        const std::uint64_t sent = events_sent() - before;
        read_everything();
        return sent;
    };
    told(1);
    AtkObject* list = list_now();
    ASSERT_NE(list, nullptr);
    g_object_ref(list);
    EXPECT_EQ(told(1), 0U) << "nothing changed";

    // Every item renamed: the list is told as replaced, once, and read afresh.
    EXPECT_EQ(told(100), 3U) << "the list's removal, its new object's coming, the old one defunct";
    AtkObject* fresh = list_now();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, list);
    AtkStateSet* states = atk_object_ref_state_set(list);
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_DEFUNCT));
    g_object_unref(states);
    g_object_unref(list);
    ASSERT_EQ(atk_object_get_n_accessible_children(fresh), 30);
    EXPECT_STREQ(atk_object_get_name(child(fresh, 0)), "Q100");
    EXPECT_STREQ(atk_object_get_name(child(fresh, 29)), "Q129");

    // A list that changed wholesale is reloaded at its next change too; then, changed by one
    // item, it is told item by item again.
    const auto one_renamed = [&](int first) {
        map_frame(first);
        std::vector<access::Node> nodes = access::last_frame();
        nodes.back().name = "Pass";
        const std::uint64_t before = events_sent();
        publish(nodes, "game.sgf — Moriv.AI");
        const std::uint64_t sent = events_sent() - before;
        read_everything();
        return sent;
    };
    EXPECT_EQ(one_renamed(100), 3U);
    EXPECT_EQ(told(100), 1U) << "one item's name told back";
    EXPECT_EQ(list_now(), list_now());

    // A list that holds the focus keeps its objects, whatever changes: the focus stays put.
    told(100, 3);
    AtkObject* holding = list_now();
    EXPECT_GT(told(200, 3), 3U);
    EXPECT_EQ(list_now(), holding);
    EXPECT_STREQ(atk_object_get_name(child(holding, 29)), "Q229");
}

}  // namespace
}  // namespace moriv::app::screen_reader

namespace moriv::app::screen_reader {
namespace {

// Starts the bridge with its clock reading `now`, which the test moves on.
bool start_on_clock(const std::int64_t& now) {
    return start(Hooks{"Moriv.AI", nullptr, nullptr,
                       [&now]() {
                           return now;
                       }},
                 false);
}

// Publishes the board at its start and then its first step, "Move 1: Black at B2.", and
// collects into `shown` the announcements the board's live region shows from then on.
void watch_announcements(std::vector<std::string>& shown) {
    frame(false, "empty");
    publish(access::last_frame(), "game.sgf — Moriv.AI");
    frame(false, "black stone", "Move 1: Black at B2.");
    publish(access::last_frame(), "game.sgf — Moriv.AI");
    AtkObject* live = atk_tree::find_object(
        static_cast<AtkObject*>(root_object()),
        [](AtkObject* o) { return atk_object_get_role(o) == ATK_ROLE_NOTIFICATION; });
    ASSERT_NE(live, nullptr);
    const auto on_state = +[](AtkObject* object, gchar* state, gboolean on, gpointer out) {
        if (std::string(state) == "showing" && on == TRUE)
            static_cast<std::vector<std::string>*>(out)->emplace_back(atk_object_get_name(object));
    };
    g_signal_connect(live, "state-change", G_CALLBACK(on_state), &shown);
}

TEST(ScreenReaderBurst, ABurstOfStepsShowsItsFirstAnnouncementAndOnceItIsOverItsLastAlone) {
    std::int64_t now = 1'000'000;
    ASSERT_TRUE(start_on_clock(now));
    set_focused(true);
    std::vector<std::string> shown;
    ASSERT_NO_FATAL_FAILURE(watch_announcements(shown));
    const auto step = [&](std::int64_t after_us, const std::string& said) {
        now += after_us;
        frame(false, "white stone", said);
        publish(access::last_frame(), "game.sgf — Moriv.AI");
    };
    // A step on its own is shown as it comes.
    step(1'000'000, "Move 2: White at C2.");
    EXPECT_EQ(shown, std::vector<std::string>({"Move 2: White at C2."}));
    // A key held: a step every 40 ms. Nothing more is shown while the steps go on, nor just after.
    for (int move = 3; move <= 12; ++move)
        step(40'000, "Move " + std::to_string(move) + ": Black at D4.");
    now += BURST_MICROSECONDS / 2;
    EXPECT_FALSE(pump());
    EXPECT_EQ(shown.size(), 1U);
    // Once the burst is over, the place the steps stopped at is shown, once.
    now += BURST_MICROSECONDS;
    EXPECT_TRUE(pump());
    EXPECT_FALSE(pump());
    EXPECT_EQ(shown, std::vector<std::string>({"Move 2: White at C2.", "Move 12: Black at D4."}));
    // And the next step on its own is shown at once again.
    step(1'000'000, "Move 13: White at E5.");
    EXPECT_EQ(shown.back(), "Move 13: White at E5.");
    // On a slow machine keys pressed quickly step a frame each, or every other frame (a key's
    // release takes the next), each frame longer than the burst's gap: such steps are one
    // burst all the same, its last alone shown once two frames without a step have come.
    const auto no_step = [&]() {
        now += BURST_MICROSECONDS + 100'000;
        frame(false, "white stone");
        publish(access::last_frame(), "game.sgf — Moriv.AI");
        pump();
    };
    for (int move = 14; move <= 20; ++move) {
        step(BURST_MICROSECONDS + 100'000, "Move " + std::to_string(move) + ": Black at D4.");
        pump();
        if (move % 2 == 1)
            no_step();
    }
    no_step();
    EXPECT_EQ(shown.back(), "Move 13: White at E5.");
    no_step();
    EXPECT_EQ(shown, std::vector<std::string>({"Move 2: White at C2.", "Move 12: Black at D4.",
                                               "Move 13: White at E5.", "Move 20: Black at D4."}));
    // A window left idle after such a burst shows its last step all the same, a little later.
    step(1'000'000, "Move 21: White at E5.");
    step(BURST_MICROSECONDS + 100'000, "Move 22: Black at D4.");
    now += BURST_MICROSECONDS;
    EXPECT_FALSE(pump());
    now += 3 * BURST_MICROSECONDS;
    EXPECT_TRUE(pump());
    EXPECT_EQ(shown.size(), 6U);
    EXPECT_EQ(shown.back(), "Move 22: Black at D4.");
    stop();
    access::set_listening(false);
}

// On a loaded machine each frame takes seconds, and keys pressed quickly step a frame each, or
// every other frame (a key's release takes the next): such steps are one burst however long
// the frames, while the loop goes on drawing. Its first step is shown as it comes, its last
// alone once two frames without a step came, or once the window rests (no frame came when the
// loop's pace had one due); a step after a rest is shown at once.
TEST(ScreenReaderBurst, StepsInFramesSecondsLongAreOneBurstWhileTheLoopDrawsOn) {
    std::int64_t now = 1'000'000;
    ASSERT_TRUE(start_on_clock(now));
    set_focused(true);
    std::vector<std::string> shown;
    ASSERT_NO_FATAL_FAILURE(watch_announcements(shown));
    constexpr std::int64_t FRAME = 3'000'000;
    // A frame of the loop: its start answers the bus (the loop's own pump), and its record is
    // published most of a frame later.
    const auto frame_at = [&](const std::string& said) {
        now += FRAME / 2;
        EXPECT_FALSE(pump());
        now += FRAME / 2;
        frame(false, "white stone", said);
        publish(access::last_frame(), "game.sgf — Moriv.AI");
    };
    const auto move = [](int n) {
        return "Move " + std::to_string(n) + ": Black at D4.";
    };
    // The window rests, then keys come faster than the frames.
    now += 5'000'000;
    pump();
    frame_at(move(2));
    for (int n = 3; n <= 12; ++n) {
        frame_at(move(n));
        if (n % 2 == 0)
            frame_at({});
    }
    EXPECT_EQ(shown, std::vector<std::string>({move(2)}));
    frame_at({});
    EXPECT_EQ(shown, std::vector<std::string>({move(2), move(12)}));
    // After a rest a step is shown at once; the next frame's step is held, and shown once the
    // window rests with no frame after it.
    now += 10'000'000;
    pump();
    frame_at(move(13));
    frame_at(move(14));
    EXPECT_EQ(shown.back(), move(13));
    now += FRAME / 2;
    EXPECT_FALSE(pump());
    now += 2 * FRAME;
    EXPECT_TRUE(pump());
    EXPECT_EQ(shown, std::vector<std::string>({move(2), move(12), move(13), move(14)}));
    stop();
    access::set_listening(false);
}

// Two descriptions without the focus that tick at every frame, the analysis's progress and the
// chart's: each is told at most once a pace, the two together at most one a frame (and one
// between frames), the one that waits told in its turn; each reads its latest at any time.
TEST(ScreenReaderPace, DescriptionsThatTickTogetherAreToldOneAFrame) {
    std::int64_t now = 1'000'000;
    ASSERT_TRUE(start_on_clock(now));
    const std::array<std::string, 2> names{"Analysis progress", "Chart"};
    const auto frame_at = [&](int tick) {
        access::begin_frame();
        for (const std::string& name : names)
            access::add(access::Role::Group, name, name + " " + std::to_string(tick));
        access::end_frame();
        publish(access::last_frame(), "game.sgf — Moriv.AI");
    };
    frame_at(0);
    read_everything();
    AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
    std::vector<std::string> told;
    const auto on_change = +[](AtkObject*, AtkPropertyValues* values, gpointer out) {
        if (std::string(values->property_name) == "accessible-description")
            static_cast<std::vector<std::string>*>(out)->emplace_back(
                g_value_get_string(&values->new_value));
    };
    for (const std::string& name : names) {
        AtkObject* o = child_named(window, name);
        ASSERT_NE(o, nullptr);
        g_signal_connect(o, "property-change", G_CALLBACK(on_change), &told);
    }
    // Frames of a loaded machine, seconds apart, both changed in each: one told a frame, in
    // turn, the latest of each.
    for (int tick = 1; tick <= 4; ++tick) {
        now += 3'000'000;
        frame_at(tick);
        EXPECT_EQ(told.size(), static_cast<std::size_t>(tick)) << "tick " << tick;
    }
    EXPECT_EQ(told, std::vector<std::string>(
                        {"Analysis progress 1", "Chart 2", "Analysis progress 3", "Chart 4"}));
    // Between frames the one that waits is told, one a pump.
    now += 1'000'000;
    EXPECT_TRUE(pump());
    EXPECT_EQ(told.back(), "Analysis progress 4");
    EXPECT_FALSE(pump());
    // Frames 100 ms apart: each told at most once a pace, and never both in one frame.
    told.clear();
    for (int tick = 5; tick <= 24; ++tick) {
        now += 100'000;
        const std::size_t before = told.size();
        frame_at(tick);
        EXPECT_LE(told.size() - before, 1U) << "tick " << tick;
    }
    EXPECT_GE(told.size(), 2U);
    EXPECT_LE(told.size(), 4U);
    for (const std::string& name : names) {
        EXPECT_STREQ(atk_object_get_description(child_named(window, name)), (name + " 24").c_str());
    }
    stop();
    access::set_listening(false);
}

// A step turns the side to play, and with it the heading of a table's every row ("B win%" to
// "W win%"), each cell's description: the table is told as reloaded, once, and no cell's
// change trickles out in the frames after.
TEST(ScreenReaderPace, ItemsOfABoxWhoseDescriptionsChangeAtOnceAreToldAsItsReload) {
    std::int64_t now = 1'000'000;
    ASSERT_TRUE(start_on_clock(now));
    const auto frame_at = [](const std::string& heading) {
        access::begin_frame();
        const access::NodeId area = access::add(access::Role::Area, "Candidates area");
        const access::Scope in_area(area);
        const access::NodeId list = access::add(access::Role::List, "Candidate moves");
        const access::Scope items(list);
        for (int i = 0; i < 20; ++i)
            access::add(access::Role::ListItem, heading, std::to_string(40 + i));
        access::end_frame();
        publish(access::last_frame(), "game.sgf — Moriv.AI");
    };
    frame_at("B win%");
    read_everything();
    const auto list_now = []() {
        AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
        return child_named(child_named(window, "Candidates area"), "Candidate moves");
    };
    AtkObject* list = static_cast<AtkObject*>(g_object_ref(list_now()));
    now += 2'000'000;
    frame_at("W win%");
    EXPECT_NE(list_now(), list) << "the list told as reloaded";
    EXPECT_STREQ(atk_object_get_description(child(list_now(), 19)), "W win%");
    g_object_unref(list);
    read_everything();
    const std::uint64_t after = events_sent();
    for (int f = 0; f < 5; ++f) {
        now += 1'000'000;
        pump();
        frame_at("W win%");
    }
    EXPECT_EQ(events_sent(), after) << "nothing more told";
    stop();
    access::set_listening(false);
}

// Two lists whose items all change at every frame, as the engine's map and its candidates do
// as a search goes: each is told as replaced at most once a pace, the two together at most one
// a frame, and the one that waits is reloaded once its turn comes, whether a frame or the
// loop's pump between frames brings it; each reads its latest items meanwhile.
TEST(ScreenReaderPace, ListsThatChangeWholesaleEveryFrameAreReloadedOnceAPaceAndOneAFrame) {
    std::int64_t now = 1'000'000;
    ASSERT_TRUE(start_on_clock(now));
    const std::array<std::string, 2> names{"Map of the engine's lines", "Candidate moves"};
    const auto frame_at = [&](int first) {
        access::begin_frame();
        const access::NodeId area = access::add(access::Role::Area, "Analysis area");
        const access::Scope in_area(area);
        for (const std::string& name : names) {
            const access::NodeId list = access::add(access::Role::List, name);
            const access::Scope items(list);
            for (int i = 0; i < 20; ++i)
                access::add(access::Role::ListItem, name.substr(0, 1) + std::to_string(first + i));
        }
        access::end_frame();
        publish(access::last_frame(), "game.sgf — Moriv.AI");
        read_everything();
    };
    const auto list_now = [&](std::size_t which) {
        AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
        return child_named(child_named(window, "Analysis area"), names[which]);
    };
    // Each list's object as last seen, held so that a new one is never at its address.
    std::array<AtkObject*, 2> seen{};
    const auto reloads = [&]() {
        int count = 0;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            AtkObject* o = list_now(i);
            if (o == seen[i])
                continue;
            ++count;
            if (seen[i] != nullptr)
                g_object_unref(seen[i]);
            seen[i] = static_cast<AtkObject*>(g_object_ref(o));
        }
        return count;
    };
    frame_at(0);
    ASSERT_EQ(reloads(), 2);

    // Frames 100 ms apart, every item changed in each: the two reloaded each once a pace, one
    // a frame, whether the frame or the pump before it (at the frame's start) reloads it.
    std::array<int, 2> count{};
    int since_frame = 0;
    for (int f = 1; f <= 30; ++f) {
        now += 100'000;
        const std::array<AtkObject*, 2> before = seen;
        frame_at(f);
        EXPECT_LE(since_frame + reloads(), 1) << "frame " << f;
        pump();
        since_frame = reloads();
        for (std::size_t i = 0; i < seen.size(); ++i)
            count[i] += seen[i] != before[i] ? 1 : 0;
    }
    for (const int c : count) {
        EXPECT_GE(c, 2);
        EXPECT_LE(c, 3);
    }
    // Whatever waits, each reads its latest.
    EXPECT_STREQ(atk_object_get_name(child(list_now(0), 0)), "M30");
    EXPECT_STREQ(atk_object_get_name(child(list_now(1), 19)), "C49");

    // Frames of a loaded machine, seconds apart: one box a frame, the other in the next.
    for (int f = 31; f <= 34; ++f) {
        now += 3'000'000;
        frame_at(f);
        EXPECT_EQ(reloads(), 1) << "frame " << f;
    }
    // Once the changes stop, the box that waited is reloaded at the loop's next pump.
    now += 3'000'000;
    EXPECT_TRUE(pump());
    EXPECT_EQ(reloads(), 1);
    EXPECT_FALSE(pump());
    EXPECT_EQ(reloads(), 0);
    for (AtkObject* o : seen)
        g_object_unref(o);
    stop();
    access::set_listening(false);
}

// A progress that ticks many times a second, beside a slider that holds the focus and whose
// figure changes as often: the progress's changes are told at most once a pace, its latest
// then; the focus's at once; and each reads its latest description at any time.
TEST(ScreenReaderPace, ADescriptionThatTicksIsToldOnceAPaceItsLatestThenAndTheFocusAtOnce) {
    std::int64_t now = 1'000'000;
    ASSERT_TRUE(start_on_clock(now));
    const auto frame_at = [](int tick) {
        access::begin_frame();
        access::add(access::Role::Group, "Analysis progress",
                    "Analysis: " + std::to_string(tick) + " of 237 tasks complete");
        if (access::Node* n = access::node(
                access::add(access::Role::Slider, "Finding", std::to_string(tick) + "/38")))
            n->focused = true;
        access::end_frame();
        publish(access::last_frame(), "game.sgf — Moriv.AI");
    };
    frame_at(0);
    read_everything();
    AtkObject* frame_object = child(static_cast<AtkObject*>(root_object()), 0);
    AtkObject* progress = child_named(frame_object, "Analysis progress");
    AtkObject* slider = child_named(frame_object, "Finding");
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(slider, nullptr);

    struct Told {
        std::vector<std::string> progress;
        std::vector<std::string> slider;
    } told;

    const auto on_change = +[](AtkObject* object, AtkPropertyValues* values, gpointer out) {
        if (std::string(values->property_name) != "accessible-description")
            return;
        auto* t = static_cast<Told*>(out);
        const std::string said = g_value_get_string(&values->new_value);
        (said.starts_with("Analysis") ? t->progress : t->slider).push_back(said);
        (void)object;
    };
    g_signal_connect(progress, "property-change", G_CALLBACK(on_change), &told);
    g_signal_connect(slider, "property-change", G_CALLBACK(on_change), &told);

    // Ten ticks, one every 50 ms: the first change is told, the rest wait, the focus's all told.
    for (int tick = 1; tick <= 10; ++tick) {
        now += 50'000;
        frame_at(tick);
        EXPECT_STREQ(atk_object_get_description(progress),
                     ("Analysis: " + std::to_string(tick) + " of 237 tasks complete").c_str());
    }
    EXPECT_EQ(told.progress, std::vector<std::string>{"Analysis: 1 of 237 tasks complete"});
    EXPECT_EQ(told.slider.size(), 10U);
    EXPECT_EQ(told.slider.back(), "10/38");
    // Before its turn nothing more is told; once it comes, the latest alone, once.
    EXPECT_FALSE(pump());
    now += DESCRIPTION_PACE_MICROSECONDS;
    EXPECT_TRUE(pump());
    EXPECT_FALSE(pump());
    EXPECT_EQ(told.progress, std::vector<std::string>({"Analysis: 1 of 237 tasks complete",
                                                       "Analysis: 10 of 237 tasks complete"}));
    // A change long after the last told is told at once again.
    now += DESCRIPTION_PACE_MICROSECONDS;
    frame_at(11);
    EXPECT_EQ(told.progress.back(), "Analysis: 11 of 237 tasks complete");
    EXPECT_EQ(told.progress.size(), 3U);
    stop();
    access::set_listening(false);
}

}  // namespace
}  // namespace moriv::app::screen_reader

namespace moriv::app::screen_reader {
namespace {

TEST_F(ScreenReader, ATablesHeadingRowGivesItsColumnHeadersAndItsDataRowsCountFromZero) {
    // The Candidates table as it draws itself: its heading row first, numbered 0 as the record
    // numbers its rows, then a row of data a candidate; and a help page's heading above it.
    access::begin_frame();
    if (access::Node* h = access::node(access::add(access::Role::Text, "Reviewing a game")))
        h->heading_level = 2;
    const access::NodeId table = access::add(access::Role::Table, "Candidate moves");
    access::set_table(table, 3, 2);
    {
        const access::Scope rows(table);
        const access::NodeId heading = access::add(access::Role::Row, {});
        access::set_cell(heading, 0, -1);
        {
            const access::Scope cells(heading);
            access::set_cell(access::add(access::Role::Cell, "Move"), 0, 0);
            access::set_cell(access::add(access::Role::Cell, "B win%"), 0, 1);
        }
        access::mark_heading_row(heading);
        const char* moves[] = {"Q16", "D4"};
        const char* winrates[] = {"54.2", "51.0"};
        for (int r = 0; r < 2; ++r) {
            const access::NodeId row = access::add(access::Role::Row, moves[r]);
            access::set_cell(row, r + 1, -1);
            const access::Scope cells(row);
            access::set_cell(access::add(access::Role::Cell, "Move", moves[r]), r + 1, 0);
            access::set_cell(access::add(access::Role::Cell, "B win%", winrates[r]), r + 1, 1);
        }
    }
    access::end_frame();
    publish_last();
    AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
    AtkObject* title = child_named(window, "Reviewing a game");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(atk_object_get_role(title), ATK_ROLE_HEADING);
    AtkAttributeSet* attributes = atk_object_get_attributes(title);
    std::string level;
    for (GSList* a = attributes; a != nullptr; a = a->next) {
        const auto* attribute = static_cast<AtkAttribute*>(a->data);
        if (std::string(attribute->name) == "level")
            level = attribute->value;
    }
    atk_attribute_set_free(attributes);
    EXPECT_EQ(level, "2");

    AtkObject* candidates = child_named(window, "Candidate moves");
    ASSERT_NE(candidates, nullptr);
    AtkTable* t = ATK_TABLE(candidates);
    EXPECT_EQ(atk_table_get_n_rows(t), 2) << "the heading row is no row of data";
    EXPECT_EQ(atk_table_get_n_columns(t), 2);

    struct Header {
        gint column;
        const char* name;
    };

    for (const Header& h : {Header{0, "Move"}, Header{1, "B win%"}}) {
        AtkObject* header = atk_table_get_column_header(t, h.column);
        ASSERT_NE(header, nullptr) << h.column;
        EXPECT_EQ(atk_object_get_role(header), ATK_ROLE_COLUMN_HEADER);
        EXPECT_STREQ(atk_object_get_name(header), h.name);
        EXPECT_STREQ(atk_table_get_column_description(t, h.column), h.name);
    }
    EXPECT_EQ(atk_table_get_column_header(t, 2), nullptr);

    struct Cell {
        gint row;
        gint column;
        const char* text;
    };

    for (const Cell& c :
         {Cell{0, 0, "Q16"}, Cell{0, 1, "54.2"}, Cell{1, 0, "D4"}, Cell{1, 1, "51.0"}}) {
        AtkObject* cell = atk_table_ref_at(t, c.row, c.column);
        ASSERT_NE(cell, nullptr) << c.row << "," << c.column;
        EXPECT_STREQ(atk_object_get_name(cell), c.text);
        gint row = -1;
        gint column = -1;
        ASSERT_TRUE(atk_table_cell_get_position(ATK_TABLE_CELL(cell), &row, &column));
        EXPECT_EQ(std::pair(row, column), std::pair(c.row, c.column));
        g_object_unref(cell);
    }
    EXPECT_EQ(atk_table_ref_at(t, 2, 0), nullptr);

    // The heading row is no child either: a row's place and the count a screen reader tells
    // ("2 of 2") agree with the table's count of rows.
    EXPECT_EQ(atk_object_get_n_accessible_children(candidates), 2);
    for (gint i = 0; i < 2; ++i) {
        AtkObject* row = atk_object_ref_accessible_child(candidates, i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_STREQ(atk_object_get_name(row), i == 0 ? "Q16" : "D4");
        EXPECT_EQ(atk_object_get_index_in_parent(row), i);
        g_object_unref(row);
    }
    EXPECT_EQ(atk_object_ref_accessible_child(candidates, 2), nullptr);
    AtkObject* heading = atk_object_get_parent(atk_table_get_column_header(t, 0));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(atk_object_get_index_in_parent(heading), -1);
}

}  // namespace
}  // namespace moriv::app::screen_reader

namespace moriv::app::screen_reader {
namespace {

TEST_F(ScreenReader, ANameSaysWhatTheNodeShowsAndDashesAloneAreNotRead) {
    struct Case {
        access::Role role;
        const char* name;
        const char* value;
        const char* read;         // the object's name
        const char* description;  // and its description
    };

    const Case cases[] = {
        // A disc of the map is read by what it shows, what it is after.
        {access::Role::ListItem, "Map move",
         "Q16 \xe2\x88\x92"
         "1.2 45%",
         "Q16 \xe2\x88\x92"
         "1.2 45%",
         "Map move"},
        // The figures of a position not analysed yet are dashes: the label is read by its name.
        {access::Role::Text, "Evaluation", "\xe2\x80\x94 \xe2\x80\x94", "Evaluation", ""},
        {access::Role::Button, "\xe2\x80\x93", "", "", ""},
        {access::Role::Slider, "Finding", "\xe2\x80\x93/4", "Finding", "\xe2\x80\x93/4"},
        // A table's cell is read by what it holds: an empty one says nothing, not its heading.
        {access::Role::Cell, "Best", "Q16", "Q16", "Best"},
        {access::Role::Cell, "Best", "", "", "Best"},
    };
    access::begin_frame();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const access::NodeId area = access::add(access::Role::Area, "Area " + std::to_string(i));
        const access::Scope inside(area);
        // (A cell in a table of data, a table of its own.)
        const bool cell = cases[i].role == access::Role::Cell;
        const access::Scope in_table(cell ? access::add(access::Role::Table, "Moves") : 0);
        access::add(cases[i].role, cases[i].name, cases[i].value);
    }
    access::end_frame();
    publish_last();
    AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        AtkObject* area = child_named(window, "Area " + std::to_string(i));
        ASSERT_NE(area, nullptr) << c.read;
        AtkObject* o = child(area, 0);
        if (c.role == access::Role::Cell)
            o = child(o, 0);
        ASSERT_NE(o, nullptr) << c.read;
        EXPECT_STREQ(atk_object_get_name(o), c.read) << c.name;
        const gchar* description = atk_object_get_description(o);
        EXPECT_STREQ(description != nullptr ? description : "", c.description) << c.name;
    }
}

}  // namespace
}  // namespace moriv::app::screen_reader

namespace moriv::app::screen_reader {
namespace {

TEST_F(ScreenReader, AWindowOfItsOwnInsideTheMainOneIsATopLevelActiveWhileItHasTheKeyboard) {
    // Settings drawn inside the main window, with the keyboard or without, its first tab
    // focused.
    const auto settings_frame = [](bool keyboard) {
        access::begin_frame();
        access::add(access::Role::Menu, "File");
        const access::NodeId w = access::add(access::Role::Window, "Settings");
        if (access::Node* n = access::node(w)) {
            n->own_window = true;
            n->window_focused = keyboard;
        }
        const access::Scope inside(w);
        const access::NodeId tab = access::add(access::Role::Button, "General");
        access::offer(tab, 7, static_cast<std::uint8_t>(access::Action::Click));
        access::node(tab)->focused = keyboard;
        access::end_frame();
        publish(access::last_frame(), "game.sgf — Moriv.AI");
    };
    set_focused(true);
    settings_frame(false);
    AtkObject* root = static_cast<AtkObject*>(root_object());
    AtkObject* main = child(root, 0);
    AtkObject* settings = child_named(root, "Settings");
    ASSERT_NE(settings, nullptr) << "a top-level of its own, beside the main window";
    EXPECT_EQ(atk_object_get_role(settings), ATK_ROLE_FRAME);
    EXPECT_EQ(child_named(main, "Settings"), nullptr);
    const auto active = [](AtkObject* o) {
        AtkStateSet* set = atk_object_ref_state_set(o);
        const bool on = atk_state_set_contains_state(set, ATK_STATE_ACTIVE) == TRUE;
        g_object_unref(set);
        return on;
    };
    EXPECT_TRUE(active(main));
    EXPECT_FALSE(active(settings));

    // It takes the keyboard: it is told active (the main window not), then its focused tab.
    std::vector<std::string> heard;
    const auto on_signal =
        +[](GSignalInvocationHint* hint, guint, const GValue* params, gpointer out) -> gboolean {
        AtkObject* o = ATK_OBJECT(g_value_get_object(params));
        std::string said = g_signal_name(hint->signal_id);
        if (said == "state-change") {
            const gchar* state = g_value_get_string(params + 1);
            if (std::string(state) != "active" && std::string(state) != "focused")
                return TRUE;
            said = std::string(state) + (g_value_get_boolean(params + 2) ? "" : " not");
        }
        static_cast<std::vector<std::string>*>(out)->push_back(said + " " + atk_object_get_name(o));
        return TRUE;
    };
    std::vector<std::pair<guint, gulong>> hooks;
    for (const auto& [name, type] :
         {std::pair{"activate", ATK_TYPE_WINDOW}, std::pair{"state-change", ATK_TYPE_OBJECT}}) {
        const guint id = g_signal_lookup(name, type);
        hooks.emplace_back(id, g_signal_add_emission_hook(id, 0, on_signal, &heard, nullptr));
    }
    settings_frame(true);
    for (const auto& [id, hook] : hooks)
        g_signal_remove_emission_hook(id, hook);
    EXPECT_TRUE(active(settings));
    EXPECT_FALSE(active(main));
    EXPECT_EQ(heard, std::vector<std::string>({"active not game.sgf — Moriv.AI", "active Settings",
                                               "activate Settings", "focused General"}));
    // Given back, the main window is active again.
    settings_frame(false);
    EXPECT_TRUE(active(main));
    EXPECT_FALSE(active(settings));
}

}  // namespace
}  // namespace moriv::app::screen_reader

namespace moriv::app::screen_reader {
namespace {

// Where am I, by role and level: the texts of the window's frame.
std::vector<std::pair<std::string, std::string>> texts_read(AtkObject* window) {
    std::vector<std::pair<std::string, std::string>> out;
    for (gint i = 0; i < atk_object_get_n_accessible_children(window); ++i) {
        AtkObject* c = child(window, i);
        const AtkRole role = atk_object_get_role(c);
        if (role != ATK_ROLE_HEADING && role != ATK_ROLE_LABEL && role != ATK_ROLE_PARAGRAPH)
            continue;
        std::string level;
        AtkAttributeSet* attributes = atk_object_get_attributes(c);
        for (GSList* a = attributes; a != nullptr; a = a->next) {
            const auto* attribute = static_cast<AtkAttribute*>(a->data);
            if (std::string(attribute->name) == "level")
                level = attribute->value;
        }
        atk_attribute_set_free(attributes);
        out.emplace_back(atk_object_get_name(c), role == ATK_ROLE_HEADING     ? "heading " + level
                                                 : role == ATK_ROLE_PARAGRAPH ? "paragraph"
                                                                              : "label");
    }
    return out;
}

// A page's text: what it says and its heading level (0: a paragraph).
using Text = std::pair<const char*, std::uint8_t>;

// A help page of `texts` published, read in the order `order` gives (places in `texts`; none:
// as they stand). Its texts are its paragraphs, but for "Open a record.", a label.
void show_page(const std::vector<Text>& texts, std::vector<std::size_t> order = {}) {
    if (order.empty()) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            order.push_back(i);
    }
    access::begin_frame();
    std::vector<access::NodeId> ids;
    for (const auto& [name, level] : texts) {
        ids.push_back(access::add(access::Role::Text, name));
        if (access::Node* n = access::node(ids.back())) {
            n->heading_level = level;
            n->focusable = std::string_view(name) != "Open a record.";
        }
    }
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        if (access::Node* n = access::node(ids[order[i]]))
            n->flows_to = ids[order[i + 1]];
    }
    access::end_frame();
    publish(access::last_frame(), "Moriv.AI Help");
}

TEST_F(ScreenReader, APagesHeadingsAreHeadingsWhateverStoodAtTheirPlacesOnThePageBefore) {
    using Read = std::vector<std::pair<std::string, std::string>>;
    const auto page = [](const std::vector<Text>& texts) {
        show_page(texts);
    };
    // Each page read as a client reads it, a page after another whose headings stood elsewhere.
    page({{"Reviewing a game", 1}, {"Open a record.", 0}, {"Steps", 2}, {"Press F1.", 0}});
    AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
    EXPECT_EQ(texts_read(window), (Read{{"Reviewing a game", "heading 1"},
                                        {"Open a record.", "label"},
                                        {"Steps", "heading 2"},
                                        {"Press F1.", "paragraph"}}));
    page({{"Getting started", 0}, {"Welcome", 1}, {"1. Choose a level.", 0}, {"Keys", 2}});
    EXPECT_EQ(texts_read(window), (Read{{"Getting started", "paragraph"},
                                        {"Welcome", "heading 1"},
                                        {"1. Choose a level.", "paragraph"},
                                        {"Keys", "heading 2"}}));

    // A reader reading on goes from each text to the next, to the last, which names none.
    std::vector<std::string> read_on;
    AtkObject* at = child_named(window, "Getting started");
    while (at != nullptr) {
        read_on.emplace_back(atk_object_get_name(at));
        // Read whole, as AT-SPI's older question for a sentence or a line asks.
        gint from = -1;
        gint to = -1;
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gchar* whole = atk_text_get_text_at_offset(ATK_TEXT(at), 0,
                                                   ATK_TEXT_BOUNDARY_SENTENCE_START, &from, &to);
        G_GNUC_END_IGNORE_DEPRECATIONS
        EXPECT_STREQ(whole, read_on.back().c_str());
        g_free(whole);
        // A heading is told focusable; a paragraph is not (a focusable paragraph is a text
        // field to a screen reader), though the keyboard reaches it too.
        AtkStateSet* states = atk_object_ref_state_set(at);
        EXPECT_EQ(atk_state_set_contains_state(states, ATK_STATE_FOCUSABLE) == TRUE,
                  atk_object_get_role(at) == ATK_ROLE_HEADING)
            << read_on.back();
        g_object_unref(states);
        AtkRelationSet* relations = atk_object_ref_relation_set(at);
        AtkRelation* flows =
            atk_relation_set_get_relation_by_type(relations, ATK_RELATION_FLOWS_TO);
        at = nullptr;
        if (flows != nullptr) {
            GPtrArray* targets = atk_relation_get_target(flows);
            if (targets->len == 1)
                at = ATK_OBJECT(g_ptr_array_index(targets, 0));
        }
        g_object_unref(relations);
        ASSERT_LE(read_on.size(), 4U);
    }
    EXPECT_EQ(read_on, (std::vector<std::string>{"Getting started", "Welcome", "1. Choose a level.",
                                                 "Keys"}));
}

// Where a text leads a reader reading on: the names of its FLOWS_TO relations' targets, an
// empty name for a relation that leads nowhere.
std::vector<std::string> leads_to(AtkObject* text) {
    std::vector<std::string> out;
    AtkRelationSet* relations = atk_object_ref_relation_set(text);
    for (gint i = 0; i < atk_relation_set_get_n_relations(relations); ++i) {
        AtkRelation* r = atk_relation_set_get_relation(relations, i);
        if (atk_relation_get_relation_type(r) != ATK_RELATION_FLOWS_TO)
            continue;
        GPtrArray* targets = atk_relation_get_target(r);
        if (targets->len == 0)
            out.emplace_back();
        for (guint t = 0; t < targets->len; ++t)
            out.emplace_back(atk_object_get_name(ATK_OBJECT(g_ptr_array_index(targets, t))));
    }
    g_object_unref(relations);
    return out;
}

// What a reader reading on from `first` hears, asking each text where it leads as it goes; each
// text leads to one text at most.
std::vector<std::string> read_on_from(AtkObject* window, const std::string& first) {
    std::vector<std::string> heard;
    for (std::string at = first; !at.empty() && heard.size() < 8;) {
        heard.push_back(at);
        AtkObject* text = child_named(window, at);
        if (text == nullptr) {
            heard.emplace_back("(no such text)");
            break;
        }
        const std::vector<std::string> next = leads_to(text);
        EXPECT_LE(next.size(), 1U) << at << " leads to " << ::testing::PrintToString(next);
        at = next.empty() ? std::string() : next.front();
        if (!next.empty() && at.empty())
            heard.emplace_back("(nowhere)");
    }
    return heard;
}

TEST_F(ScreenReader, ATextLeadsWhereThePageReadsNowHoweverOftenItWasAskedBefore) {
    struct Case {
        const char* what;
        std::vector<Text> after;
        std::vector<std::size_t> order;
    };

    // Each case: a page read on to its end (each text asked where it leads), then another in
    // the same places, read on again: each text keeps its object where the place's text stays
    // of its kind, and leads where the new page goes.
    const std::vector<Text> before{{"Reviewing a game", 1},
                                   {"Open a record with Ctrl+O.", 0},
                                   {"Steps", 2},
                                   {"Press F1.", 0},
                                   {"Press F2.", 0}};
    for (const Case& c : {
             Case{"a shorter page: its last text leads nowhere",
                  {{"Welcome", 1}, {"Choose a level.", 0}, {"Keys", 2}, {"Press F3.", 0}},
                  {}},
             Case{"a heading where a paragraph stood: the text before it leads to the heading",
                  {{"Policy", 1},
                   {"The engine's first guess.", 0},
                   {"Reading the map", 2},
                   {"Bright points are likely.", 0},
                   {"Scores", 2}},
                  {}},
             Case{"the same texts read in another order",
                  {{"Reviewing a game", 1},
                   {"Open a record with Ctrl+O.", 0},
                   {"Steps", 2},
                   {"Press F1.", 0},
                   {"Press F2.", 0}},
                  {0, 2, 4, 3, 1}},
         }) {
        SCOPED_TRACE(c.what);
        show_page(before);
        AtkObject* window = child(static_cast<AtkObject*>(root_object()), 0);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(read_on_from(window, before[0].first).size(), before.size());
        show_page(c.after, c.order);
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < c.after.size(); ++i)
            expected.emplace_back(c.after[c.order.empty() ? i : c.order[i]].first);
        EXPECT_EQ(read_on_from(window, expected.front()), expected);
    }
}

}  // namespace
}  // namespace moriv::app::screen_reader
