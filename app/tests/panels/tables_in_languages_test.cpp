// The Candidates, Moves and Summary tables drawn headlessly in English, German and Japanese
// with the program's own fonts, at the sizes of their areas in the default window: each
// column takes the room its language's texts need, so the shape names and the players' names
// stand whole (the names may take a second line, never an ellipsis), and the Candidates'
// columns after the Move column still hold their headings; the last column gives way, and a
// Candidates shape name longer than the room its table leaves it ends in an ellipsis.
#include <map>

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/review/findings.h"

#include "board_style.h"
#include "fonts/fonts.h"
#include "i18n/scoped_languages.h"
#include "panels/candidates/panel.h"
#include "panels/candidates/rows.h"
#include "panels/moves/panel.h"
#include "panels/shape_help/shape_help.h"
#include "panels/summary/panel.h"
#include "panels/summary/player_text.h"
#include "support/drawn_text.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "widgets/text.h"

namespace moriv::app::panels {
namespace {

const std::string ELLIPSIS = "\u2026";

// Shapes the candidates and the moves are named by, with names long and short.
const char* const SHAPES[] = {"Empty Triangle", "Nirensei Opening", "4-4 Point", "Hane"};

std::string title_of(const char* shape) {
    return shape_help::texts(shape).title;
}

// The review of a professional game of 117 moves a side, for the Summary's table.
review::ReviewReport two_players_report() {
    review::ReviewReport report;
    for (std::optional<review::PlayerSummary>* p : {&report.black, &report.white}) {
        p->emplace();
        (*p)->moves = 117;
        (*p)->accuracy = 19.3;
        (*p)->mean_loss = 2.3;
    }
    report.class_counts = {{67, 64}, {8, 9}, {7, 7}, {5, 6}, {3, 4}, {2, 1}};
    return report;
}

// A text without its spaces and line breaks: the read-back text tells a space only by a gap
// wider than the panels' small fonts leave, and a name may go on in a second line.
std::string joined(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

class TablesInLanguages : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (fonts::discover().find(fonts::FAMILY_SANS) == nullptr)
            GTEST_SKIP() << "Noto Sans is not installed";
        const std::string language = GetParam();
        const bool cjk = language == "ja" || language == "ko" || language.rfind("zh", 0) == 0;
        if (cjk && fonts::discover().find(fonts::FAMILY_CJK) == nullptr)
            GTEST_SKIP() << "Noto Sans CJK is not installed";
        languages_.emplace(std::vector<std::pair<std::string, std::string>>{},
                           std::vector<std::string>{GetParam()});
        (void)fonts::install_from(ImGui::GetIO(), fonts::discover(), GetParam(),
                                  fonts::INTERFACE_TEXT_SIZE);
        access::set_listening(true);
    }

    void TearDown() override { access::set_listening(false); }

    // Two frames of `body` in a window of `size` (the first lays out); the text the second drew.
    template <class Body>
    std::string drawn(ImVec2 size, Body&& body) {
        for (int i = 0; i < 2; ++i) {
            ui_.frame([&] {
                access::begin_frame();
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(size);
                ImGui::Begin("area", nullptr,
                             ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
                body();
                ImGui::End();
                access::end_frame();
            });
        }
        return joined(testing::drawn_text(*ImGui::GetDrawData()));
    }

    testing::HeadlessImgui ui_{ImVec2(1280, 820)};
    std::optional<i18n::testing::ScopedLanguages> languages_;
};

// Candidates named by the shapes above, their texts as the engine's report gives them.
std::vector<move_info::CandidateRow> named_candidates() {
    std::vector<review::ClassifiedCandidate> list;
    for (std::size_t i = 0; i < std::size(SHAPES); ++i) {
        review::ClassifiedCandidate c;
        c.mv = game::Vertex::at({static_cast<std::uint8_t>(15 - i), 3});
        c.loss = 0.4 * static_cast<double>(i);
        c.winrate = 0.408;
        c.score = -2.7;
        c.visits = static_cast<std::uint32_t>(1200 / (i + 1));
        c.prior = 0.2;
        list.push_back(c);
    }
    std::vector<move_info::CandidateRow> rows = move_info::candidate_rows(list, 0, 19, 2500);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].shape_key = std::string(SHAPES[i]);
    return rows;
}

// The Candidates area of the default window.
const ImVec2 CANDIDATES_AREA(300, 156);

// A shape name stands whole: on its row's line when the room the Move column leaves it after
// the move's text holds it, else on a second line of the row, under the move (German's longer
// headings leave the names less room: they were cut to "5-…" and "Di…"). The numbers' columns
// keep the width of their headings, and a name's room on the row's line is at most ten font
// sizes (130 points) however wide the area.
TEST_P(TablesInLanguages, TheCandidatesShapeNamesStandWholeInTheirRoomAndTheHeadingsKeepTheirs) {
    const std::vector<move_info::CandidateRow> rows = named_candidates();
    move_info::CandidatesView view;
    view.turn.white_to_play = true;
    float available = 0;
    // The area's width, tall enough for every row, the rows of two lines included.
    const std::string text = drawn(ImVec2(CANDIDATES_AREA.x, 400), [&] {
        available = ImGui::GetContentRegionAvail().x;
        (void)move_info::show(view, rows);
    });
    const widgets::Measure measure = widgets::font_measure();
    const move_info::TableLayout layout = move_info::layout_table(
        rows, move_info::shape_names(rows, view.show_shape_names), true,
        move_info::widest_coordinate(view.turn.board_width, view.turn.board_height, measure),
        available, measure);
    const float room = layout.columns.front().width - layout.name_x;
    EXPECT_LE(room, 130.0F + 0.01F);
    std::vector<float> heights;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Row && n.row > 0 && n.bounds)
            heights.push_back(n.bounds->height);
    }
    ASSERT_EQ(heights.size(), std::size(SHAPES));
    // A row of one line: the table's rows are 20 points high.
    const float line = 20.0F * widgets::points();
    int on_the_line = 0;
    for (std::size_t i = 0; i < std::size(SHAPES); ++i) {
        const std::string title = title_of(SHAPES[i]);
        EXPECT_NE(text.find(joined(title)), std::string::npos) << title << " in " << text;
        const bool fits = measure(title, move_info::CELL_FONT_SIZE) <= room;
        on_the_line += fits ? 1 : 0;
        // A name under its move makes its row two lines high.
        EXPECT_NEAR(heights[i], fits ? line : 2 * line, 0.5F) << title;
    }
    EXPECT_EQ(text.find(ELLIPSIS), std::string::npos) << text;
    // In English the room holds the short names ("Hane", "4-4 Point") on their rows' lines.
    if (std::string(GetParam()) == "en") {
        EXPECT_GE(on_the_line, 2) << text;
    }

    // Each heading's cell is as wide as its heading's text: the numbers' columns give the shape
    // names no room they need for their own headings.
    int headings = 0;
    for (const access::Node& n : access::last_frame()) {
        if (n.role != access::Role::Cell || n.row != 0 || !n.bounds)
            continue;
        ++headings;
        EXPECT_GE(n.bounds->width + 0.5F, measure(n.name, move_info::HEADER_FONT_SIZE)) << n.name;
    }
    EXPECT_GE(headings, 5);
}

TEST_P(TablesInLanguages, TheMovesShapeNamesStandWholeInBothNameColumns) {
    std::vector<moves::MoveRow> rows;
    for (std::uint32_t i = 0; i < 8; ++i) {
        moves::MoveRow r;
        r.number = i + 1;
        r.white = i % 2 == 1;
        r.move = "Q" + std::to_string(i + 10);
        r.node = game::NodeKey{i + 1, 1};
        const char* shape = SHAPES[i % std::size(SHAPES)];
        r.shape = moves::ShapeLabel(shape, title_of(shape));
        r.best = std::string("D4");
        r.best_point = game::Point{3, 15};
        const char* best = SHAPES[(i + 1) % std::size(SHAPES)];
        r.best_shape = moves::ShapeLabel(best, title_of(best));
        r.change = std::string("+4,7");
        r.visits = std::string("52,0 %");
        r.class_index = 1;
        rows.push_back(std::move(r));
    }
    moves::MovesView view;
    view.rows = rows;
    view.id = 3;
    const std::string text = drawn(ImVec2(602, 189), [&] { (void)moves::show(view); });
    for (const char* shape : SHAPES)
        EXPECT_NE(text.find(joined(title_of(shape))), std::string::npos)
            << title_of(shape) << " in " << text;
    EXPECT_EQ(text.find(ELLIPSIS), std::string::npos) << text;
}

// At 150 % a Moves row's shape name stands on the row's line, centred as the row's other texts
// are (it stood on the top of the row, the row's spacing all below it), and a click on it
// opens the shape's help with the name's place.
TEST_P(TablesInLanguages, AtOneHundredAndFiftyPercentTheMovesShapeNamesStandOnTheRowsLine) {
    std::vector<moves::MoveRow> rows;
    for (std::uint32_t i = 0; i < 4; ++i) {
        moves::MoveRow r;
        r.number = i + 1;
        r.white = i % 2 == 1;
        r.move = "Q" + std::to_string(i + 10);
        r.node = game::NodeKey{i + 1, 1};
        r.shape = moves::ShapeLabel(SHAPES[3], title_of(SHAPES[3]));
        rows.push_back(std::move(r));
    }
    moves::MovesView view;
    view.rows = rows;
    view.id = 3;
    view.options.shape_help = true;
    std::optional<shape_help::ClickedName> clicked;
    const auto frame = [&] {
        (void)settings_sync::set_visuals(0, std::nullopt, 1.5F);
        (void)drawn(ImVec2(602 * 1.5F, 189 * 1.5F), [&] {
            const moves::MovesResponse response = moves::show(view);
            if (response.shape_help)
                clicked = response.shape_help;
        });
    };
    frame();
    std::optional<access::Node> row;
    std::optional<access::Node> move_cell;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Row && n.row == 2 && n.bounds)
            row = n;
        if (n.role == access::Role::Cell && n.row == 2 && n.column == 2 && n.bounds)
            move_cell = n;
    }
    ASSERT_TRUE(row && move_cell);
    const float middle = row->bounds->y + row->bounds->height / 2;
    const ImVec2 on_name(move_cell->bounds->x + move_cell->bounds->width - 4, middle);
    ui_.pointer(on_name, true);
    frame();
    ui_.pointer(on_name, false);
    frame();
    ASSERT_TRUE(clicked);
    EXPECT_EQ(clicked->name, SHAPES[3]);
    EXPECT_NEAR((clicked->min.y + clicked->max.y) / 2, middle, 0.5F);
    EXPECT_GE(clicked->min.y, row->bounds->y - 0.5F);
    EXPECT_LE(clicked->max.y, row->bounds->y + row->bounds->height + 0.5F);
}

TEST_P(TablesInLanguages, TheSummarysPlayerNamesStandWhole) {
    const review::ReviewReport report = two_players_report();
    const review::MistakeClasses classes = review::classes::defaults();
    const std::vector<ImU32> colours = board::BoardStyle{}.class_colours;
    review::FindingsFilter filter{review::FindingsKind::All, 0, review::PLAYER_EITHER};
    const summary::SummaryInputs in{.walk = {},
                                    .black = {"Maruyama Toyoji", "1p", "black"},
                                    .white = {"Ito Yoji", "1p", "white"},
                                    .report = report,
                                    .classes = classes,
                                    .class_colours = colours,
                                    .engine_note = {},
                                    .hidden = std::nullopt};
    const std::string text = drawn(ImVec2(299, 156), [&] {
        (void)summary::show(in, filter, ImVec2(283, 140), ImGui::GetID("summary"));
    });
    for (const report::PlayerLabel& player : {in.black, in.white})
        EXPECT_NE(text.find(joined(report::player_text(player))), std::string::npos) << text;
    EXPECT_EQ(text.find(ELLIPSIS), std::string::npos) << text;
}

// At 150 % and 200 %, in Summary areas from narrow to wide, a player's name too long for its
// column goes on in a further line between its words, never inside one; where the table is
// wider than the area it scrolls sideways, and where a name has no room to stand whole it ends
// in an ellipsis: those widths are left out.
TEST_P(TablesInLanguages, AtLargeScalesTheSummarysNamesBreakOnlyBetweenWords) {
    const review::ReviewReport report = two_players_report();
    const review::MistakeClasses classes = review::classes::defaults();
    const std::vector<ImU32> colours = board::BoardStyle{}.class_colours;
    review::FindingsFilter filter{review::FindingsKind::All, 0, review::PLAYER_EITHER};
    const summary::SummaryInputs in{.walk = {},
                                    .black = {"Maruyama Toyoji", "1p", "black"},
                                    .white = {"Ito Yoji", "1p", "white"},
                                    .report = report,
                                    .classes = classes,
                                    .class_colours = colours,
                                    .engine_note = {},
                                    .hidden = std::nullopt};
    int shown_whole = 0;
    for (const float zoom : {1.5F, 2.0F}) {
        ImGui::GetIO().FontGlobalScale = zoom;
        (void)fonts::install_from(ImGui::GetIO(), fonts::discover(), GetParam(),
                                  fonts::INTERFACE_TEXT_SIZE);
        for (float width = 200; width <= 640; width += 8) {
            SCOPED_TRACE(std::to_string(zoom) + " in " + std::to_string(width));
            bool whole_table = false;
            std::string text;
            for (int i = 0; i < 2; ++i) {
                ui_.frame([&] {
                    access::begin_frame();
                    ImGui::SetNextWindowPos(ImVec2(0, 0));
                    ImGui::SetNextWindowSize(ImVec2(width + 16, 300));
                    ImGui::Begin("area", nullptr,
                                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
                    (void)summary::show(in, filter, ImVec2(width, 280), ImGui::GetID("summary"));
                    ImGui::End();
                    access::end_frame();
                });
            }
            text = testing::drawn_text(*ImGui::GetDrawData());
            for (const access::Node& n : access::last_frame()) {
                if (n.role == access::Role::Cell && n.row == 0 && n.column == 2 && n.bounds)
                    whole_table = n.bounds->x + n.bounds->width <= width;
            }
            if (!whole_table || text.find(ELLIPSIS) != std::string::npos)
                continue;
            ++shown_whole;
            for (const char* word : {"Maruyama", "Toyoji", "Ito", "Yoji"})
                EXPECT_NE(text.find(word), std::string::npos) << word << " in\n" << text;
        }
    }
    EXPECT_GT(shown_whole, 20);
    ImGui::GetIO().FontGlobalScale = 1.0F;
    (void)fonts::install_from(ImGui::GetIO(), fonts::discover(), GetParam(),
                              fonts::INTERFACE_TEXT_SIZE);
}

INSTANTIATE_TEST_SUITE_P(EnglishGermanJapanese,
                         TablesInLanguages,
                         ::testing::Values("en", "de", "ja"));

// In the areas the standard layout gives the Summary and the Candidates in a window of
// 1280×800, at 100 % and at 150 % (where both ran past their areas' edges, White's column and
// the visit share cut behind a sideways scroll bar): every cell of the tables stands inside
// the area, clear of its vertical scroll bar, and nothing scrolls sideways in any frame. The
// Summary's long name gives way, ending in an ellipsis, whole in its tooltip and for a screen
// reader.
class TablesIn1280By800 : public TablesInLanguages {
protected:
    void TearDown() override {
        at_scale(1.0F);
        TablesInLanguages::TearDown();
    }

    void at_scale(float scale) {
        (void)settings_sync::set_visuals(0, std::nullopt, scale);
        (void)fonts::install_from(ImGui::GetIO(), fonts::discover(), GetParam(),
                                  fonts::INTERFACE_TEXT_SIZE);
    }

    // Three frames of `body` in a window wide enough for it, answering the text the last drew;
    // `sideways` says whether a region of the window scrolled sideways in any of them, and
    // `inner_right` is where the last frame's region left room for its content.
    template <class Body>
    std::string frames(Body&& body) {
        sideways_ = false;
        for (int i = 0; i < 3; ++i) {
            ui_.frame([&] {
                access::begin_frame();
                ImGui::SetNextWindowPos(ImVec2(0, 0));
                ImGui::SetNextWindowSize(ImVec2(640, 480));
                ImGui::Begin("host", nullptr,
                             ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
                body();
                ImGui::End();
                access::end_frame();
            });
            for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
                if ((w->Flags & ImGuiWindowFlags_ChildWindow) == 0 || !w->Active)
                    continue;
                sideways_ = sideways_ || w->ScrollbarX || w->ScrollMax.x > 0;
                inner_right_ = w->InnerRect.Max.x;
            }
        }
        return testing::drawn_text(*ImGui::GetDrawData());
    }

    // Every cell of the table inside the region's room; answers how many there are in each
    // column.
    std::map<int, int> cells_inside(float left) {
        std::map<int, int> columns;
        for (const access::Node& n : access::last_frame()) {
            if ((n.role != access::Role::Cell && n.role != access::Role::Button) || !n.bounds ||
                n.bounds->width <= 0)
                continue;
            SCOPED_TRACE(n.name + " at " + std::to_string(n.row) + "," + std::to_string(n.column));
            EXPECT_GE(n.bounds->x, left - 0.5F);
            EXPECT_LE(n.bounds->x + n.bounds->width, inner_right_ + 0.5F);
            ++columns[n.column];
        }
        return columns;
    }

    bool sideways_ = false;
    float inner_right_ = 0;
};

// The Summary's table and the Candidates' body region in each area, in pixels.
struct AreasAt {
    float scale;
    ImVec2 summary;
    ImVec2 candidates;
};

const AreasAt AREAS_1280_BY_800[] = {
    {1.0F, {279, 132}, {292, 144}},
    {1.5F, {279, 177}, {292, 189}},
};

TEST_P(TablesIn1280By800, TheSummarysColumnsStandWholeInTheArea) {
    const review::ReviewReport report = two_players_report();
    const review::MistakeClasses classes = review::classes::defaults();
    const std::vector<ImU32> colours = board::BoardStyle{}.class_colours;
    review::FindingsFilter filter{review::FindingsKind::All, 0, review::PLAYER_EITHER};
    const summary::SummaryInputs in{.walk = {},
                                    .black = {"Maruyama Toyoji", "1p", "black"},
                                    .white = {"Ito Yoji", "1p", "white"},
                                    .report = report,
                                    .classes = classes,
                                    .class_colours = colours,
                                    .engine_note = {},
                                    .hidden = std::nullopt};
    for (const AreasAt& area : AREAS_1280_BY_800) {
        SCOPED_TRACE(area.scale);
        at_scale(area.scale);
        float left = 0;
        const auto body = [&] {
            left = ImGui::GetCursorScreenPos().x;
            // A region of its own at each scale, as a program started at that scale has.
            (void)summary::show(in, filter, area.summary,
                                ImGui::GetID(std::to_string(area.scale).c_str()));
        };
        const std::string text = frames(body);
        EXPECT_FALSE(sideways_);
        const std::map<int, int> columns = cells_inside(left);
        // The heading, the two measures and the six classes in each player's column.
        EXPECT_EQ(columns.count(1) != 0 ? columns.at(1) : 0, 9);
        EXPECT_EQ(columns.count(2) != 0 ? columns.at(2) : 0, 9);
        // Every figure and count in view drawn whole.
        for (const access::Node& n : access::last_frame()) {
            if (n.row > 0 && n.column > 0 && !n.value.empty() && n.bounds &&
                n.bounds->y + n.bounds->height <= area.summary.y)
                EXPECT_NE(joined(text).find(joined(n.value)), std::string::npos)
                    << n.value << " in\n"
                    << text;
        }
        // Whichever name gave way (at 150 % Maruyama's does) is whole for a screen reader and
        // in its tooltip.
        std::vector<access::Node> headings;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Cell && n.row == 0 && n.column >= 1 && n.bounds)
                headings.push_back(n);
        }
        ASSERT_EQ(headings.size(), 2u);
        int cut = 0;
        for (const access::Node& n : headings) {
            const std::string name = report::player_text(n.column == 1 ? in.black : in.white);
            EXPECT_EQ(n.name, name);
            EXPECT_EQ(n.value, name);
            if (joined(text).find(joined(name)) != std::string::npos)
                continue;
            ++cut;
            ui_.pointer(ImVec2(n.bounds->x + 4, n.bounds->y + 4), false);
            EXPECT_NE(joined(frames(body)).find(joined(name)), std::string::npos) << name;
            ui_.pointer(ImVec2(-100, -100), false);
            (void)frames(body);
        }
        if (area.scale > 1.0F) {
            EXPECT_GE(cut, 1);
        }
    }
}

// German's headings are the longest: its lead and visit-share headings are short forms
// ("W Vorspr.", "Anteil"), so that they too fit the area at 150 %.
class CandidatesIn1280By800 : public TablesIn1280By800 {};

TEST_P(CandidatesIn1280By800, TheCandidatesColumnsStandWholeInTheArea) {
    std::vector<move_info::CandidateRow> rows = named_candidates();
    const std::vector<move_info::CandidateRow> more = named_candidates();
    rows.insert(rows.end(), more.begin(), more.end());
    move_info::CandidatesView view;
    view.turn.white_to_play = true;
    for (const AreasAt& area : AREAS_1280_BY_800) {
        SCOPED_TRACE(area.scale);
        at_scale(area.scale);
        float left = 0;
        (void)frames([&] {
            left = ImGui::GetCursorScreenPos().x;
            ImGui::BeginChild(ImGui::GetID(std::to_string(area.scale).c_str()), area.candidates,
                              false, ImGuiWindowFlags_HorizontalScrollbar);
            (void)move_info::show(view, rows);
            ImGui::EndChild();
        });
        EXPECT_FALSE(sideways_);
        const std::map<int, int> columns = cells_inside(left);
        // Move, Change, win rate, lead and the visit share, for the heading and every row.
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(columns.count(column) != 0 ? columns.at(column) : 0, 9) << column;
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages,
                         TablesIn1280By800,
                         ::testing::Values("en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"));

INSTANTIATE_TEST_SUITE_P(AllLanguages,
                         CandidatesIn1280By800,
                         ::testing::Values("en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"));

// In every language of the program, the Candidates table at its area's default size keeps inside
// the area (the area has nothing to scroll sideways to) and each column it shows holds its
// heading whole, inside the area.
class CandidatesInEveryLanguage : public TablesInLanguages {};

TEST_P(CandidatesInEveryLanguage, TheTableKeepsInsideItsAreaWithItsHeadingsWhole) {
    // Twice the rows: more than the area shows, so that it scrolls down as the real one does.
    std::vector<move_info::CandidateRow> rows = named_candidates();
    const std::vector<move_info::CandidateRow> more = named_candidates();
    rows.insert(rows.end(), more.begin(), more.end());
    move_info::CandidatesView view;
    view.turn.white_to_play = true;
    float scroll_max = -1;
    bool sideways = false;  // in any frame: a frame the program rests on would show it
    float inner_right = 0;
    // The area's body as the program opens it: a child region of the area's size that scrolls
    // sideways when its content is wider.
    for (int frame = 0; frame < 3; ++frame) {
        (void)drawn(CANDIDATES_AREA, [&] {
            ImGui::BeginChild("candidates-body", ImGui::GetContentRegionAvail(), false,
                              ImGuiWindowFlags_HorizontalScrollbar);
            (void)move_info::show(view, rows);
            scroll_max = ImGui::GetScrollMaxX();
            sideways = sideways || ImGui::GetCurrentWindow()->ScrollbarX;
            inner_right = ImGui::GetCurrentWindow()->InnerRect.Max.x;
            ImGui::EndChild();
        });
    }
    EXPECT_EQ(scroll_max, 0.0F);
    EXPECT_FALSE(sideways);
    const widgets::Measure measure = widgets::font_measure();
    std::vector<std::string> headings;
    for (const access::Node& n : access::last_frame()) {
        if (n.role != access::Role::Cell || !n.bounds)
            continue;
        SCOPED_TRACE(n.name + " " + std::to_string(n.row) + "," + std::to_string(n.column));
        EXPECT_LE(n.bounds->x + n.bounds->width, inner_right + 0.5F);
        if (n.row != 0)
            continue;
        headings.push_back(n.name);
        EXPECT_GE(n.bounds->width + 0.5F, measure(n.name, move_info::HEADER_FONT_SIZE));
    }
    // Move, Change, win rate, lead and visit share at least.
    EXPECT_GE(headings.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(AllLanguages,
                         CandidatesInEveryLanguage,
                         ::testing::Values("en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"));

}  // namespace
}  // namespace moriv::app::panels
