// Analyze Whole Game in the real program with the stand-in engine, on a real 204-move record
// in the Advanced layout: before it the chart shows its empty note, after it the curve; the
// candidate rows, each Moves row's class and its dot, and the summary's figures agree, as
// formatted, with the review library's own reading of the record saved and read back.
#include <cstdio>

#include "moriv/game/node_properties.h"
#include "moriv/review/classes.h"
#include "moriv/review/report.h"
#include "moriv/review/sgf/record.h"
#include "moriv/sgf/parser.h"

#include "board/layers.h"
#include "board_style.h"
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

const nlohmann::json* named(const nlohmann::json& nodes,
                            const std::string& role,
                            const std::string& name) {
    for (const auto& n : nodes) {
        if (n.value("role", "") == role && n.value("name", "") == name)
            return &n;
    }
    return nullptr;
}

std::vector<const nlohmann::json*> children(const nlohmann::json& nodes,
                                            const nlohmann::json& parent,
                                            const std::string& role) {
    std::vector<const nlohmann::json*> out;
    for (const auto& n : nodes) {
        if (n.value("parent", -1) == parent.value("id", -2) && n.value("role", "") == role)
            out.push_back(&n);
    }
    return out;
}

std::string one_decimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// The point's name as the panels write it by default: column letters without I, rows from
// the bottom.
std::string point_name(const moriv::game::Vertex& v, std::uint8_t height) {
    static constexpr std::string_view COLUMNS = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
    const auto p = v.point();
    if (!p)
        return "pass";
    return std::string(1, COLUMNS[p->x]) + std::to_string(height - p->y);
}

// How many pixels of the rectangle are close to the colour.
int pixels_near(const Screen& screen,
                const nlohmann::json& bounds,
                const std::array<int, 3>& colour,
                int tolerance) {
    const int x0 = static_cast<int>(bounds[0].get<float>());
    const int y0 = static_cast<int>(bounds[1].get<float>());
    const int x1 = x0 + static_cast<int>(bounds[2].get<float>());
    const int y1 = y0 + static_cast<int>(bounds[3].get<float>());
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(screen.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(screen.width, x1); ++x) {
            if (near(screen.at(x, y), colour, tolerance))
                ++n;
        }
    }
    return n;
}

// The curve's pixels: clearly blue, as the score line and its band are drawn.
int curve_pixels(const Screen& screen, const nlohmann::json& bounds) {
    const int x0 = static_cast<int>(bounds[0].get<float>());
    const int y0 = static_cast<int>(bounds[1].get<float>());
    const int x1 = x0 + static_cast<int>(bounds[2].get<float>());
    const int y1 = y0 + static_cast<int>(bounds[3].get<float>());
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(screen.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(screen.width, x1); ++x) {
            const auto c = screen.at(x, y);
            if (c[2] > 150 && c[2] > c[0] + 60)
                ++n;
        }
    }
    return n;
}

TEST_F(WindowE2e, AnalyzeWholeGameFillsTheChartMovesAndSummaryAsTheReviewReadsTheSavedRecord) {
    const fs::path record = dir_ / "records" / "panda1.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "panda1.sgf", record);
    fs::create_directories(dir_ / "data");
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    {
        nlohmann::json j;
        j["engine"]["executable"] = MORIV_STANDIN_PATH;
        j["engine"]["model"] = (dir_ / "net.bin.gz").string();
        j["engine"]["max_visits"] = 30;
        j["engine"]["launch_options"] = {{"standinTimeScale", "0.05"}};
        j["analysis"]["analyze_on_load"] = false;
        j["keys"]["custom"]["sweep"] = {"F8"};
        std::ofstream(dir_ / "data" / "settings.json") << j.dump();
    }
    const fs::path dump = dir_ / "access.json";
    const fs::path log = dir_ / "out.log";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));

    // Before: the chart has no curve, only its note.
    const nlohmann::json* chart = nullptr;
    nlohmann::json nodes;
    for (int i = 0; i < 200 && chart == nullptr; ++i) {
        std::this_thread::sleep_for(100ms);
        nodes = dump_nodes(dump);
        chart = named(nodes, "area", "Chart area");
    }
    ASSERT_NE(chart, nullptr) << read_text(dump);
    const nlohmann::json chart_bounds = (*chart)["bounds"];
    screenshot("sweep_before");
    const Screen before = load_screen(screenshot_path("sweep_before"));
    ASSERT_GT(before.width, 0);
    const int curve_before = curve_pixels(before, chart_bounds);

    keys(win, "F8");
    ASSERT_TRUE(log_has(log, "Whole-game analysis stopped: nothing left to look for", 240s))
        << read_text(log);
    // The stop is noted in a frame that has the last results: the next one shows them all.
    next_frame(win, 1500ms);
    screenshot("sweep_after");
    nodes = dump_nodes(dump);
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);

    const Screen after = load_screen(screenshot_path("sweep_after"));
    ASSERT_GT(after.width, 0);
    EXPECT_GT(curve_pixels(after, chart_bounds), curve_before + 200)
        << "the chart shows no curve after the analysis";

    // The record as saved, read back with its analysis.
    auto parsed = moriv::sgf::parser::parse(read_text(record));
    ASSERT_TRUE(parsed && !parsed->collection.empty());
    auto game = moriv::game::from_sgf_first(parsed->collection.front());
    ASSERT_TRUE(game);
    const moriv::review::sgf::LoadedAnalyses loaded = moriv::review::sgf::load_analyses(*game);
    EXPECT_TRUE(loaded.warnings.empty());
    const moriv::review::MistakeClasses classes = moriv::review::classes::defaults();
    const moriv::review::ReviewReport report =
        moriv::review::report::build(*game, loaded.analyses, classes, 0.0, 1e9);
    ASSERT_TRUE(report.black && report.white);

    // The summary: accuracy, mean loss and the class counts of both players.
    const nlohmann::json* summary = named(nodes, "table", "Review summary");
    ASSERT_NE(summary, nullptr) << nodes.dump(1);
    auto cell_values = [&](const std::string& label) {
        std::vector<std::string> out;
        bool after_label = false;
        for (const auto* r : children(nodes, *summary, "row")) {
            for (const auto* c : children(nodes, *r, "cell")) {
                if (after_label && out.size() < 2)
                    out.push_back(c->value("value", ""));
                // A measure's own cell shows its name as its text; what it measures is
                // the cell's name, read after its figures.
                if (c->value("value", "") == label)
                    after_label = true;
            }
        }
        return out;
    };
    EXPECT_EQ(cell_values("Accuracy"),
              (std::vector<std::string>{one_decimal(report.black->accuracy),
                                        one_decimal(report.white->accuracy)}));
    EXPECT_EQ(cell_values("Mean loss"),
              (std::vector<std::string>{one_decimal(report.black->mean_loss),
                                        one_decimal(report.white->mean_loss)}));
    const moriv::game::GameInfo info = moriv::game::game_info(*game);
    const std::size_t n = report.class_counts.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint64_t c = n - 1 - k;
        const std::string name = moriv::review::classes::class_name(classes, c);
        SCOPED_TRACE(name);
        const auto [black, white] = report.class_counts[k];
        const auto* b = named(
            nodes, "button",
            info.black_player.value_or("Black") + ": " + name + " moves, " + std::to_string(black));
        const auto* w = named(
            nodes, "button",
            info.white_player.value_or("White") + ": " + name + " moves, " + std::to_string(white));
        EXPECT_NE(b, nullptr) << "Black's " << name << " count " << black;
        EXPECT_NE(w, nullptr) << "White's " << name << " count " << white;
    }

    // The Moves rows: each shown row's class as the review classifies its move, with the
    // class's dot in the class's colour.
    const nlohmann::json* moves = named(nodes, "table", "Moves");
    ASSERT_NE(moves, nullptr);
    const std::vector<moriv::game::NodeKey> line = game->main_line();
    const std::vector<moriv::review::MoveRow> rows =
        moriv::review::report::move_rows(*game, loaded.analyses, line, classes);
    const moriv::app::board::BoardStyle style;
    int checked = 0;
    for (const auto* row : children(nodes, *moves, "row")) {
        const auto cells = children(nodes, *row, "cell");
        if (cells.empty() || cells[0]->value("value", "").empty())
            continue;
        const auto number = static_cast<std::uint32_t>(std::stoul(cells[0]->value("value", "")));
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const auto& r) { return r.move_number == number; });
        ASSERT_NE(it, rows.end()) << number;
        SCOPED_TRACE("move " + std::to_string(number));
        // Read as a step names the move, with what it changed.
        const std::string change = cells[3]->value("value", "");
        EXPECT_EQ(row->value("name", ""),
                  "Move " + cells[0]->value("value", "") + ", " + cells[1]->value("value", "") +
                      " " + point_name(it->mv.vertex, game->height()) +
                      (change.empty() || change == "—" ? "" : ", " + change));
        ASSERT_TRUE(it->class_index);
        EXPECT_EQ(row->value("value", ""),
                  moriv::review::classes::class_name(classes, *it->class_index));
        const ImU32 colour = style.class_colours.at(*it->class_index);
        EXPECT_GT(pixels_near(after, (*row)["bounds"], rgb_of(colour), 24), 4)
            << "no dot in " << text_of(rgb_of(colour));
        ++checked;
    }
    EXPECT_GE(checked, 8);

    // The candidates at the last move: those the board shows, in its order, with the win
    // rate of the column's player.
    const nlohmann::json* table = named(nodes, "table", "Candidate moves");
    ASSERT_NE(table, nullptr);
    namespace board = moriv::app::board;
    const board::AnalysisInput input{loaded.analyses, classes, 1, true};
    const board::NodeCandidates expected_rows = board::node_candidates(
        *game, line.back(), input, board::ViewOptions{}, board::AnalysisDisplay{});
    ASSERT_FALSE(expected_rows.candidates.empty());
    std::vector<std::string> shown;
    std::string win_column;
    std::string first_win;
    for (const auto* row : children(nodes, *table, "row")) {
        if (row->value("name", "").empty())
            continue;
        // Each row is read by its move first, its figures after it.
        const std::string name = row->value("name", "");
        shown.push_back(name.substr(0, name.find(", ")));
        if (first_win.empty()) {
            for (const auto* c : children(nodes, *row, "cell")) {
                if (c->value("name", "").ends_with("win%")) {
                    win_column = c->value("name", "");
                    first_win = c->value("value", "");
                }
            }
        }
    }
    std::vector<std::string> expected;
    for (const auto& c : expected_rows.candidates)
        expected.push_back(point_name(c.mv, game->height()));
    EXPECT_EQ(shown, expected);
    const moriv::game::Color mover = game->to_play(line.back());
    const bool column_is_movers =
        win_column.starts_with(mover == moriv::game::Color::White ? "W" : "B");
    const double mover_win = expected_rows.candidates.front().winrate;
    EXPECT_EQ(first_win, one_decimal(100.0 * (column_is_movers ? mover_win : 1.0 - mover_win)))
        << win_column;
}

}  // namespace
