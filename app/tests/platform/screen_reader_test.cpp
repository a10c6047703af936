#include "platform/screen_reader.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <atk/atk.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/game/history.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/bodies/comment.h"
#include "areas.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/access_typing.h"

namespace moriv::app::screen_reader {
namespace {

// GObject's cast macros are C.
#pragma GCC diagnostic ignored "-Wold-style-cast"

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
            const access::NodeId cell = access::add(access::Role::Cell, text, {},
                                                    access::Bounds{x * 20.0F, y * 20.0F, 20, 20});
            access::set_cell(cell, y, x);
            access::offer(cell, static_cast<std::uint32_t>(100 + y * 3 + x),
                          static_cast<std::uint8_t>(access::Action::Click));
        }
    }
    access::end_frame();
}

AtkObject* child(AtkObject* parent, gint i) {
    AtkObject* c = atk_object_ref_accessible_child(parent, i);
    if (c != nullptr)
        g_object_unref(c);  // the tree keeps its own reference
    return c;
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
        ASSERT_TRUE(start(Hooks{"Moriv.AI", nullptr,
                                []() {
                                    return std::pair(100, 50);
                                }},
                          false));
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

// A Moves table of numbered rows, twelve in view from `first` on, each with its move and
// its number, and a candidates table of `candidates` rows ranked from 1.
void tables_frame(int first, int candidates) {
    access::begin_frame();
    const access::NodeId moves = access::add(access::Role::Table, "Moves");
    access::set_table(moves, 301, 2);
    {
        const access::Scope rows(moves);
        for (int r = first; r < first + 12; ++r) {
            const access::NodeId row = access::add(access::Role::Row, "Q" + std::to_string(r));
            access::set_cell(row, r, -1);
            const access::Scope cells(row);
            access::set_cell(access::add(access::Role::Cell, "Move", "Q" + std::to_string(r)), r,
                             0);
            access::set_cell(access::add(access::Role::Cell, "Number", std::to_string(r)), r, 1);
        }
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
    EXPECT_EQ(atk_object_get_role(live), ATK_ROLE_STATUSBAR);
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

// The first object under `root`, depth first, for which `wanted` holds.
AtkObject* find_object(AtkObject* root, const std::function<bool(AtkObject*)>& wanted) {
    for (gint i = 0; i < atk_object_get_n_accessible_children(root); ++i) {
        AtkObject* c = child(root, i);
        if (c == nullptr)
            continue;
        if (wanted(c))
            return c;
        if (AtkObject* below = find_object(c, wanted))
            return below;
    }
    return nullptr;
}

// A screen reader types into the Comment area of a whole App (its title and its note, the
// record's N and C) and into a read-only field beside it.
class ScreenReaderTyping : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(start(Hooks{"Moriv.AI", nullptr, nullptr}, false));
        game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
        node = g.insert_child(g.root(), 0,
                              sgf::PropertyList{sgf::Property{"B", sgf::ValueList{"pd"}}});
        app.doc.replace_review(std::make_unique<review::Review>(review::make(g, nullptr, {})));
        app.doc.current = node;
    }

    void TearDown() override {
        stop();
        access::set_listening(false);
    }

    void frame() {
        ui.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(400, 300));
            const ImGuiWindowFlags still = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                           ImGuiWindowFlags_NoMove |
                                           ImGuiWindowFlags_NoSavedSettings;
            ImGui::Begin("area", nullptr, still);
            const areas::Area area(areas::Editor::Comment);
            area_bodies::AreaChanges changes;
            editor_bodies::comment(app, {{0, 0}, {400, 300}}, ImGui::GetID("comment"), area,
                                   changes);
            ImGui::End();
            ImGui::SetNextWindowPos(ImVec2(420, 0));
            ImGui::SetNextWindowSize(ImVec2(300, 100));
            ImGui::Begin("command", nullptr, still);
            ImGui::InputText("##command", command.data(), command.size() + 1,
                             ImGuiInputTextFlags_ReadOnly);
            access::mark_read_only(access::add(access::Role::TextInput, "Command", command));
            ImGui::End();
            ImGui::SetNextWindowPos(ImVec2(420, 120));
            ImGui::SetNextWindowSize(ImVec2(300, 100));
            ImGui::Begin("sign in", nullptr, still);
            ImGui::InputText("##password", secret, sizeof secret, ImGuiInputTextFlags_Password);
            // Handed the characters themselves, as a careless caller might: they never get out.
            access::mark_password(access::add(access::Role::TextInput, "Password", secret));
            ImGui::End();
            access::end_frame();
        });
        publish(access::last_frame(), "game.sgf — Moriv.AI");
    }

    // Frames until the typing asked for is in, and one more that shows it.
    void settle() {
        frame();
        for (int i = 0; i < 10 && access_typing::busy(); ++i)
            frame();
        frame();
    }

    const access::Node* field(const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::TextInput && n.name == name)
                return &n;
        }
        return nullptr;
    }

    AtkObject* object_of(const std::string& name) {
        return find_object(static_cast<AtkObject*>(root_object()), [&](AtkObject* o) {
            const gchar* named = atk_object_get_name(o);
            return named != nullptr && name == named && ATK_IS_TEXT(o);
        });
    }

    std::string comment() { return game::comment_of(app.doc.game().entry(node)).value_or(""); }

    testing::HeadlessImgui ui{ImVec2(800, 600)};
    App app;
    game::NodeKey node;
    std::string command = "sudo apt install katago";
    char secret[64] = "hunter2";
};

TEST_F(ScreenReaderTyping, EditsReachTheFieldAndTheRecordAsTypingWould) {
    enum class Op { Set, Insert, Delete };

    struct Case {
        const char* what;
        const char* before;
        Op op;
        const char* text;
        gint bytes;  // Insert: how much of `text`
        gint from;   // Insert: where; Delete: the first character
        gint to;     // Delete: after the last
        const char* after;
        gint position;  // Insert: where the caret is said to be after
    };

    const Case cases[] = {
        {"an empty note filled in", "", Op::Set, "Good shape", -1, 0, 0, "Good shape", 0},
        {"a word put in the middle", "Good shape", Op::Insert, "very ", -1, 5, 0, "Good very shape",
         10},
        {"an insert past the end lands at the end", "Good", Op::Insert, "!", -1, 99, 0, "Good!", 5},
        {"a delete past the end stops at the end", "Good shape", Op::Delete, "", 0, 4, 99, "Good",
         0},
        {"a delete with no end takes the rest", "Good shape", Op::Delete, "", 0, 6, -1, "Good s",
         0},
        {"offsets count characters, not bytes", "\u00e9t\u00e9 x", Op::Delete, "", 0, 1, 3,
         "\u00e9 x", 0},
        {"bytes that end inside a character stop before it", "x", Op::Insert, "\u00e9t\u00e9", 4, 0,
         0, "\u00e9tx", 2},
        {"a set replaces the whole text", "old words", Op::Set, "\u7881", -1, 0, 0, "\u7881", 0},
        {"a set of nothing empties the note", "old words", Op::Set, "", -1, 0, 0, "", 0},
    };
    const std::string note = "Comment";
    AtkObject* first_box = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(game::history::apply(app.doc.history, app.doc.game(), node,
                                         game::command::SetComment{node, c.before}));
        frame();
        frame();
        ASSERT_NE(field(note), nullptr);
        ASSERT_EQ(field(note)->value, c.before);
        AtkObject* box = object_of(note);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(ATK_IS_EDITABLE_TEXT(box));
        // The note loads each case's text under another toolkit identifier: it stays one object.
        if (first_box == nullptr)
            first_box = box;
        EXPECT_EQ(box, first_box);
        gint position = c.from;
        switch (c.op) {
            case Op::Set:
                atk_editable_text_set_text_contents(ATK_EDITABLE_TEXT(box), c.text);
                break;
            case Op::Insert:
                atk_editable_text_insert_text(ATK_EDITABLE_TEXT(box), c.text, c.bytes, &position);
                EXPECT_EQ(position, c.position);
                break;
            case Op::Delete:
                atk_editable_text_delete_text(ATK_EDITABLE_TEXT(box), c.from, c.to);
                break;
        }
        settle();
        EXPECT_EQ(field(note)->value, c.after);
        EXPECT_EQ(comment(), c.after) << "the record's comment";
        gchar* read = atk_text_get_text(ATK_TEXT(object_of(note)), 0, -1);
        EXPECT_STREQ(read, c.after) << "what the screen reader reads back";
        g_free(read);
        EXPECT_NE(GImGui->ActiveId, field(note)->key) << "the note let go of the keyboard";
    }

    // The title is written when its box lets go: the typing asked for fills it and leaves it.
    AtkObject* title = object_of("Comment title");
    ASSERT_NE(title, nullptr);
    atk_editable_text_set_text_contents(ATK_EDITABLE_TEXT(title), "Joseki");
    settle();
    EXPECT_EQ(game::name_of(app.doc.game().entry(node)), "Joseki");
}

TEST_F(ScreenReaderTyping, CopyCutAndPasteGoThroughTheProgramsClipboard) {
    enum class Op { Copy, Cut, Paste };

    struct Case {
        const char* what;
        const char* before;
        Op op;
        gint from;  // Paste: where
        gint to;
        const char* clipboard_before;
        const char* after;
        const char* clipboard_after;
    };

    const Case cases[] = {
        {"a copy puts the range on the clipboard and leaves the note", "Good shape", Op::Copy, 5,
         10, "old", "Good shape", "shape"},
        {"a copy with no end takes the rest", "Good shape", Op::Copy, 0, -1, "old", "Good shape",
         "Good shape"},
        {"a copy of nothing leaves the clipboard", "Good shape", Op::Copy, 3, 3, "old",
         "Good shape", "old"},
        {"a copy from past the end leaves the clipboard", "Good", Op::Copy, 99, -1, "old", "Good",
         "old"},
        {"offsets count characters, not bytes", "\u00e9t\u00e9 x", Op::Copy, 1, 3, "old",
         "\u00e9t\u00e9 x", "t\u00e9"},
        {"a cut copies the range and takes it out", "Good very shape", Op::Cut, 4, 9, "old",
         "Good shape", " very"},
        {"a paste puts the clipboard in at the position", "Good shape", Op::Paste, 5, 0, "bad ",
         "Good bad shape", "bad "},
        {"a paste past the end lands at the end", "Good", Op::Paste, 99, 0, "!", "Good!", "!"},
        {"a paste of an empty clipboard changes nothing", "Good", Op::Paste, 0, 0, "", "Good", ""},
    };
    const std::string note = "Comment";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(game::history::apply(app.doc.history, app.doc.game(), node,
                                         game::command::SetComment{node, c.before}));
        frame();
        frame();
        ImGui::SetClipboardText(c.clipboard_before);
        AtkObject* box = object_of(note);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(ATK_IS_EDITABLE_TEXT(box));
        switch (c.op) {
            case Op::Copy:
                atk_editable_text_copy_text(ATK_EDITABLE_TEXT(box), c.from, c.to);
                break;
            case Op::Cut:
                atk_editable_text_cut_text(ATK_EDITABLE_TEXT(box), c.from, c.to);
                break;
            case Op::Paste:
                atk_editable_text_paste_text(ATK_EDITABLE_TEXT(box), c.from);
                break;
        }
        settle();
        EXPECT_STREQ(ImGui::GetClipboardText(), c.clipboard_after);
        EXPECT_EQ(field(note)->value, c.after);
        EXPECT_EQ(comment(), c.after) << "the record's comment";
    }

    // A read-only field offers no editing: its text reaches the screen reader to be copied, and
    // neither a cut nor a paste can reach it.
    AtkObject* command_box = object_of("Command");
    ASSERT_NE(command_box, nullptr);
    EXPECT_FALSE(ATK_IS_EDITABLE_TEXT(command_box));
    gchar* shown = atk_text_get_text(ATK_TEXT(command_box), 5, 8);
    EXPECT_STREQ(shown, "apt");
    g_free(shown);
}

TEST_F(ScreenReaderTyping, AReadOnlyFieldOffersNoTypingAndRefusesWhatIsAsked) {
    frame();
    frame();
    AtkObject* box = object_of("Command");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(ATK_IS_EDITABLE_TEXT(box));
    AtkStateSet* states = atk_object_ref_state_set(box);
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_READ_ONLY));
    EXPECT_FALSE(atk_state_set_contains_state(states, ATK_STATE_EDITABLE));
    g_object_unref(states);
    const access::Node* shown = field("Command");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->read_only, true);
    ASSERT_NE(shown->key, 0u);
    // Asked through the record all the same, it is refused: the field never takes the keyboard.
    access::Request asked(shown->key, access::Action::SetText);
    asked.text = "rm -rf /";
    access::ask(asked);
    frame();
    EXPECT_FALSE(access_typing::busy());
    frame();
    EXPECT_NE(GImGui->ActiveId, shown->key);
    EXPECT_EQ(field("Command")->value, "sudo apt install katago");
    // The note beside it takes typing.
    AtkObject* note = object_of("Comment");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(ATK_IS_EDITABLE_TEXT(note));
}

TEST_F(ScreenReaderTyping, TheCommentBoxReadsAsManyLines) {
    frame();
    frame();
    // The note's box holds many lines; the title's and the command's one.
    const std::pair<const char*, bool> fields[] = {
        {"Comment", true}, {"Comment title", false}, {"Command", false}};
    for (const auto& [name, many] : fields) {
        SCOPED_TRACE(name);
        AtkObject* box = object_of(name);
        ASSERT_NE(box, nullptr);
        AtkStateSet* states = atk_object_ref_state_set(box);
        EXPECT_EQ(atk_state_set_contains_state(states, ATK_STATE_MULTI_LINE), many);
        EXPECT_EQ(atk_state_set_contains_state(states, ATK_STATE_SINGLE_LINE), !many);
        g_object_unref(states);
        ASSERT_NE(field(name), nullptr);
        EXPECT_EQ(field(name)->multi_line, many) << "the record says so too";
    }
}

TEST_F(ScreenReaderTyping, APasswordsFieldSaysWhatItIsAndNeverReadsItsCharactersOut) {
    frame();
    frame();
    // The password's field says what it is and reads one bullet a character, through every
    // way of reading it, the record and its dump included.
    const std::string bullets = "\u2022\u2022\u2022\u2022\u2022\u2022\u2022";
    AtkObject* box = object_of("Password");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(atk_object_get_role(box), ATK_ROLE_PASSWORD_TEXT);
    gchar* read = atk_text_get_text(ATK_TEXT(box), 0, -1);
    EXPECT_EQ(read, bullets);
    g_free(read);
    EXPECT_EQ(atk_text_get_character_count(ATK_TEXT(box)), 7);
    EXPECT_EQ(atk_text_get_character_at_offset(ATK_TEXT(box), 0), gunichar{0x2022});
    gint start = 0;
    gint end = 0;
    read = atk_text_get_string_at_offset(ATK_TEXT(box), 2, ATK_TEXT_GRANULARITY_WORD, &start, &end);
    EXPECT_EQ(read, bullets);
    g_free(read);
    EXPECT_EQ(field("Password")->value, bullets);
    EXPECT_EQ(access::to_json(access::last_frame()).find("hunter2"), std::string::npos);
    // Nor does a copy or a cut take its characters to the clipboard; the field keeps them.
    ImGui::SetClipboardText("old");
    atk_editable_text_copy_text(ATK_EDITABLE_TEXT(box), 0, -1);
    atk_editable_text_cut_text(ATK_EDITABLE_TEXT(box), 0, -1);
    settle();
    EXPECT_STREQ(ImGui::GetClipboardText(), "old");
    EXPECT_STREQ(secret, "hunter2");
    // A new password can still be typed in, and reads as bullets again.
    atk_editable_text_set_text_contents(ATK_EDITABLE_TEXT(box), "swordfish");
    settle();
    EXPECT_STREQ(secret, "swordfish");
    read = atk_text_get_text(ATK_TEXT(object_of("Password")), 0, -1);
    EXPECT_EQ(read, bullets + "\u2022\u2022");
    g_free(read);
}

}  // namespace
}  // namespace moriv::app::screen_reader
