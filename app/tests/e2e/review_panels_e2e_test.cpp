// The real program with the stand-in engine on a virtual display, as a reviewer meets it: guess
// mode in German asks for a guess, thinks about a click, then gives the outcome and the tally
// with their figures written the German way; and with mistake colours of the user's own, the
// tree, the Moves, Candidates and Summary areas paint in them while the chart's value labels
// stand whole beside its plot, and the tables' losses show their minus signs; playing the
// engine hides its view of the game from the board, the Summary, the Moves table and the chart
// (its curve and its evaluation) until play ends, and the player's move is announced without the
// engine's verdict.
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

const std::string MINUS = "\xE2\x88\x92";

// The first node of the latest dump whose name matches.
std::optional<nlohmann::json> node_matching(const fs::path& dump, const std::regex& name) {
    for (const auto& n : dump_nodes(dump)) {
        if (std::regex_match(n.value("name", ""), name))
            return n;
    }
    return std::nullopt;
}

std::optional<nlohmann::json> wait_matching(const fs::path& dump,
                                            const std::regex& name,
                                            std::chrono::milliseconds limit = 60s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (auto n = node_matching(dump, name))
            return n;
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

std::string names_in(const fs::path& dump) {
    std::string out;
    for (const auto& n : dump_nodes(dump))
        out += n.value("name", "") + " | ";
    return out;
}

// The rows of a table of the latest dump, by the table's name, heading row left out.
std::vector<nlohmann::json> table_rows(const fs::path& dump, const std::string& table) {
    std::vector<nlohmann::json> out;
    const nlohmann::json nodes = dump_nodes(dump);
    std::int64_t id = -1;
    for (const auto& n : nodes) {
        if (n.value("role", "") == "table" && n.value("name", "") == table)
            id = n.value("id", std::int64_t{-1});
    }
    for (const auto& n : nodes) {
        if (id >= 0 && n.value("role", "") == "row" && n.value("parent", std::int64_t{-2}) == id &&
            n.value("row", 0) > 0 && n.contains("bounds"))
            out.push_back(n);
    }
    return out;
}

// Where the window's top left corner is on the screen.
std::pair<int, int> window_origin(const std::string& window) {
    std::pair<int, int> at{0, 0};
    std::istringstream geometry(sh("xdotool getwindowgeometry --shell " + window));
    for (std::string line; std::getline(geometry, line);) {
        if (line.rfind("X=", 0) == 0)
            at.first = std::atoi(line.c_str() + 2);
        if (line.rfind("Y=", 0) == 0)
            at.second = std::atoi(line.c_str() + 2);
    }
    return at;
}

// A light grey pixel: the tables' and the chart's text on the dark theme's panels.
bool light(const std::array<int, 3>& c) {
    return c[0] > 100 && std::abs(c[0] - c[1]) < 16 && std::abs(c[1] - c[2]) < 16;
}

// The cells of the dump whose value begins with the minus sign, each checked on the picture of
// the window at `origin`: the first glyph of the cell's text is a level stroke of at least four
// pixels at the height of the sign, just above the cell's middle. Answers how many were checked.
int check_minus_strokes(const fs::path& dump,
                        const Screen& screen,
                        std::pair<int, int> origin,
                        const std::string& minus) {
    const auto lit = [&](int x, int y) {
        const int sx = origin.first + x;
        const int sy = origin.second + y;
        if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height)
            return false;
        return light(screen.at(sx, sy));
    };
    int losses = 0;
    for (const auto& n : dump_nodes(dump)) {
        const std::string value = n.value("value", "");
        if (n.value("role", "") != "cell" || value.rfind(minus, 0) != 0 || !n.contains("bounds"))
            continue;
        ++losses;
        SCOPED_TRACE(n.value("name", "") + " " + value);
        const auto& b = n["bounds"];
        const int x0 = static_cast<int>(b[0].get<float>());
        const int x1 = static_cast<int>(b[0].get<float>() + b[2].get<float>());
        const int mid = static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2);
        int first = -1;
        for (int x = x0; x < x1 && first < 0; ++x) {
            for (int y = mid - 4; y <= mid + 4 && first < 0; ++y)
                first = lit(x, y) ? x : -1;
        }
        EXPECT_GE(first, 0) << "the cell draws no text";
        if (first < 0)
            continue;
        int longest = 0;
        for (int y = mid - 3; y <= mid + 1; ++y) {
            int run = 0;
            for (int x = first; x < first + 8; ++x) {
                run = lit(x, y) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        EXPECT_GE(longest, 4) << "no minus stroke at the start of the text";
    }
    return losses;
}

// Settings of a quick engine that analyses the whole record on load, with every mistake class
// in magenta.
nlohmann::json quick_magenta_review() {
    nlohmann::json j;
    j["engine"]["max_visits"] = 40;
    j["engine"]["launch_options"] = {{"standinTimeScale", "0.05"},
                                     {"standinVisitsPerSecond", "4000"}};
    j["analysis"]["analyze_on_load"] = true;
    j["analysis"]["class_colors"] = std::vector<std::string>(6, "#fa00fa");
    return j;
}

class ReviewPanelsE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        record_ = dir_ / "records" / "short.sgf";
        ASSERT_TRUE(moriv::files::write_atomic(
            record_, "(;GM[1]FF[4]SZ[9]KM[7];B[ee];W[cg];B[gc];W[aa];B[gg];W[ba];B[cc])"));
        std::ofstream(dir_ / "net.bin.gz") << "not a real model";
        fs::create_directories(dir_ / "data");
        dump_ = dir_ / "access.json";
    }

    void write_settings(nlohmann::json j) {
        j["engine"]["executable"] = MORIV_STANDIN_PATH;
        j["engine"]["model"] = (dir_ / "net.bin.gz").string();
        std::ofstream(dir_ / "data" / "settings.json") << j.dump();
    }

    std::unique_ptr<Program> start(std::vector<std::string> extra = {}) {
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        std::vector<std::string> args{"--data-dir", (dir_ / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back(record_.string());
        auto prog = std::make_unique<Program>(args, dir_ / "out.log");
        unsetenv("MORIV_ACCESS_DUMP");
        return prog;
    }

    // The professional game, with the review's quick settings, in Japanese at 150 %.
    std::unique_ptr<Program> start_pro_game_in_japanese_at_150() {
        record_ = dir_ / "records" / "pro_game.sgf";
        fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "sgf-pro_game.sgf", record_);
        nlohmann::json j = quick_magenta_review();
        j["display"]["language"] = "ja";
        j["display"]["interface_scale"] = 1.5;
        write_settings(j);
        return start();
    }

    fs::path record_;
    fs::path dump_;
};

TEST_F(ReviewPanelsE2e, GuessModeAsksThinksAndScoresInTheLanguagesForm) {
    nlohmann::json j;
    // A slow engine, so that the judging of a guess takes a while.
    j["engine"]["max_visits"] = 60;
    j["engine"]["launch_options"] = {{"standinVisitsPerSecond", "40"}};
    j["analysis"]["analyze_on_load"] = false;
    j["keys"]["custom"] = {{"toggle_guess_mode", {"F7"}}};
    j["ui"]["layout"] = {{"split", "horizontal"},
                         {"fraction", 0.55},
                         {"first", {{"editor", "board"}}},
                         {"second", {{"editor", "candidates"}}}};
    write_settings(j);
    auto prog = start({"--locale", "de"});
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame")) << read_text(dir_ / "out.log");
    std::optional<nlohmann::json> board;
    for (const auto end = std::chrono::steady_clock::now() + 30s;
         !board && std::chrono::steady_clock::now() < end;) {
        for (const auto& n : dump_nodes(dump_)) {
            if (n.value("role", "") == "board" && n.contains("bounds"))
                board = n;
        }
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(board) << names_in(dump_);
    // Guess mode needs the engine: until it is ready the command is greyed and F7 does nothing
    // (on a loaded machine the board is up long before the engine).
    ASSERT_TRUE(log_has(dir_ / "out.log", "the engine is ready", 120s))
        << read_text(dir_ / "out.log");

    keys(win, "F7");
    ASSERT_TRUE(wait_matching(dump_, std::regex("Ratemodus \xE2\x80\x93 klicke dort, wo du "
                                                "spielen w\xC3\xBCrdest")))
        << names_in(dump_);
    ASSERT_TRUE(wait_matching(dump_, std::regex("Ratemodus: noch keine Tipps"))) << names_in(dump_);
    EXPECT_TRUE(node_matching(dump_, std::regex("Verborgen, w\xC3\xA4hrend du r\xC3\xA4tst")))
        << names_in(dump_);
    screenshot("review_guess_prompt");

    // A click on the empty 1-1 point of the upper right (J9), a move the engine has not ranked.
    const auto& b = (*board)["bounds"];
    const float cell = b[2].get<float>() / 8.0F;
    const int x = static_cast<int>(std::lround(b[0].get<float>() + 8.0F * cell));
    const int y = static_cast<int>(std::lround(b[1].get<float>()));
    sh("xdotool mousemove --window " + win + " " + std::to_string(x) + " " + std::to_string(y));
    settle(win, POINTER_FRAMES, 200ms);
    sh("xdotool click --window " + win + " 1");
    ASSERT_TRUE(wait_matching(dump_, std::regex("Denke nach\xE2\x80\xA6"), 30s)) << names_in(dump_);

    // The outcome names the guess, its loss with a decimal comma and its class in German; the
    // tally counts it.
    const std::string german_classes =
        "grober Fehler|Fehler|Ungenauigkeit|leichte Ungenauigkeit|gut|bester Zug";
    const std::string figure = "(\\+\\d+,\\d|" + MINUS + "\\d+,\\d|0,0)";
    const auto outcome = wait_matching(
        dump_, std::regex("Dein Tipp J9: " + figure + " \\((" + german_classes + ")\\).*"));
    ASSERT_TRUE(outcome) << names_in(dump_);
    const auto tally =
        wait_matching(dump_, std::regex("Ein Tipp, [01] beste, im Mittel " + figure), 10s);
    EXPECT_TRUE(tally) << names_in(dump_);
    // A few more frames, so that the screen holds what the record says.
    sh("xdotool mousemove --window " + win + " " + std::to_string(x - 30) + " " +
       std::to_string(y + 30));
    settle(win, INPUT_FRAMES, 500ms);
    screenshot("review_guess_scored");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

TEST_F(ReviewPanelsE2e, TheUsersMistakeColoursShowInEveryPanelAndTheChartLabelsStandWhole) {
    nlohmann::json j = quick_magenta_review();
    const nlohmann::json tree = {{"editor", "tree"},
                                 {"tree", {{"good_colors", true}, {"mistake_colors", true}}}};
    const nlohmann::json lists = {{"split", "vertical"},
                                  {"fraction", 0.5},
                                  {"first", {{"editor", "moves"}}},
                                  {"second", {{"editor", "candidates"}}}};
    const nlohmann::json lower = {{"split", "vertical"},
                                  {"fraction", 0.5},
                                  {"first", {{"editor", "summary"}}},
                                  {"second", {{"editor", "chart"}}}};
    j["ui"]["layout"] = {
        {"split", "horizontal"},
        {"fraction", 0.4},
        {"first", {{"editor", "board"}}},
        {"second",
         {{"split", "vertical"},
          {"fraction", 0.3},
          {"first", tree},
          {"second",
           {{"split", "vertical"}, {"fraction", 0.5}, {"first", lists}, {"second", lower}}}}}};
    write_settings(j);
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    // The whole game analysed: the Summary counts the moves of both players.
    ASSERT_TRUE(wait_matching(dump_, std::regex("White: .* moves, [1-9]"))) << names_in(dump_);
    Screen screen;
    const auto origin = window_origin(win);
    const int wx = origin.first;
    const int wy = origin.second;

    const auto area = [&](const std::string& name) -> std::optional<nlohmann::json> {
        for (const auto& n : dump_nodes(dump_)) {
            if (n.value("role", "") == "area" && n.value("name", "") == name &&
                n.contains("bounds"))
                return n["bounds"];
        }
        return std::nullopt;
    };
    // Pixels near a colour inside a rectangle of the window.
    const auto count = [&](float x0, float y0, float x1, float y1, auto&& wanted) {
        int n = 0;
        for (int y = wy + static_cast<int>(y0); y < wy + static_cast<int>(y1); ++y) {
            for (int x = wx + static_cast<int>(x0); x < wx + static_cast<int>(x1); ++x) {
                if (x < 0 || y < 0 || x >= screen.width || y >= screen.height)
                    continue;
                const std::size_t i = (static_cast<std::size_t>(y) * screen.width + x) * 3;
                if (wanted(std::array<int, 3>{screen.rgb[i], screen.rgb[i + 1], screen.rgb[i + 2]}))
                    ++n;
            }
        }
        return n;
    };
    const auto magenta = [](const std::array<int, 3>& c) {
        return near(c, {250, 0, 250}, 40);
    };
    const char* const areas[] = {"Tree area", "Moves area", "Candidates area", "Summary area"};
    // What the checks below want of the picture.
    const auto all_shown = [&] {
        for (const char* name : areas) {
            const auto r = area(name);
            if (!r)
                return false;
            const float x = (*r)[0].get<float>();
            const float y = (*r)[1].get<float>();
            if (count(x, y, x + (*r)[2].get<float>(), y + (*r)[3].get<float>(), magenta) <= 8)
                return false;
        }
        const auto c = area("Chart area");
        return c &&
               count((*c)[0].get<float>(), (*c)[1].get<float>() + 20, (*c)[0].get<float>() + 30,
                     (*c)[1].get<float>() + (*c)[3].get<float>() - 30, light) > 12;
    };
    // The panels draw the analysis the Summary counts in their own frames: the picture is
    // taken again until it shows them (the checks below then fail on the last one).
    const auto shown_by = std::chrono::steady_clock::now() + 20s;
    do {
        drawn(win, 1s);
        screenshot("review_panels_colours");
        screen = load_screen(screenshot_path("review_panels_colours"));
        if (all_shown())
            break;
        std::this_thread::sleep_for(200ms);
    } while (std::chrono::steady_clock::now() < shown_by);
    for (const char* name : areas) {
        SCOPED_TRACE(name);
        const auto r = area(name);
        ASSERT_TRUE(r) << names_in(dump_);
        const float x = (*r)[0].get<float>();
        const float y = (*r)[1].get<float>();
        EXPECT_GT(count(x, y, x + (*r)[2].get<float>(), y + (*r)[3].get<float>(), magenta), 8);
    }

    // The value labels, right-aligned 5 px left of the plot (44 px in from the area's left),
    // reach well into the margin: more than the last few pixels before the plot.
    const auto chart = area("Chart area");
    ASSERT_TRUE(chart) << names_in(dump_);
    const float cx = (*chart)[0].get<float>();
    const float cy = (*chart)[1].get<float>();
    const float ch = (*chart)[3].get<float>();
    EXPECT_GT(count(cx, cy + 20, cx + 30, cy + ch - 30, light), 12);

    // The tables' losses begin with their minus sign, found through the record and drawn.
    EXPECT_GT(check_minus_strokes(dump_, screen, origin, MINUS), 0) << names_in(dump_);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// In German the tables write a loss with the minus sign the German catalogue chooses, and its
// stroke is on the screen, found through the record.
TEST_F(ReviewPanelsE2e, TheTablesLossesInGermanShowTheCataloguesMinusSign) {
    write_settings(quick_magenta_review());
    auto prog = start({"--locale", "de"});
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    // The German catalogue's sign: the true minus.
    const std::string minus = MINUS;
    const auto loss = [&](const nlohmann::json& n) {
        return n.value("role", "") == "cell" && n.value("value", "").rfind(minus, 0) == 0;
    };
    ASSERT_TRUE(wait_node_where(dump_, loss, 60s)) << names_in(dump_);
    drawn(win, 1s);
    screenshot("review_panels_german_minus");
    const Screen screen = load_screen(screenshot_path("review_panels_german_minus"));
    EXPECT_GT(check_minus_strokes(dump_, screen, window_origin(win), minus), 0) << names_in(dump_);
    // No loss is written with the hyphen-minus the German catalogue does not choose.
    for (const auto& n : dump_nodes(dump_)) {
        if (n.value("role", "") == "cell") {
            EXPECT_NE(n.value("value", "").rfind("-", 0), 0U) << n.dump();
        }
    }
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// Whether the text drawn in a rectangle of the screen ends a line with an ellipsis: in the last
// 8 pixels of each of its lines (runs of rows with ink, the ink told from the rectangle's own
// background, its commonest colour), all ink lies within 4 rows, as three dots do, where every
// letter's end is taller. Answers how many lines it found, and sets `cut`.
int text_lines(const Screen& screen, int x0, int y0, int x1, int y1, bool& cut) {
    cut = false;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, screen.width);
    y1 = std::min(y1, screen.height);
    if (x1 <= x0 || y1 <= y0)
        return 0;
    std::map<std::array<int, 3>, int> seen;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            ++seen[screen.at(x, y)];
    }
    const std::array<int, 3> ground =
        std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    const auto ink = [&](int x, int y) {
        return !near(screen.at(x, y), ground, 40);
    };
    int lines = 0;
    for (int y = y0; y < y1;) {
        bool any = false;
        for (int x = x0; x < x1 && !any; ++x)
            any = ink(x, y);
        if (!any) {
            ++y;
            continue;
        }
        int end = y;  // the line's rows: until a row without ink
        for (bool more = true; end < y1 && more; ++end) {
            more = false;
            for (int x = x0; x < x1 && !more; ++x)
                more = ink(x, end);
            if (!more)
                break;
        }
        int right = x0;
        for (int yy = y; yy < end; ++yy) {
            for (int x = x0; x < x1; ++x)
                right = ink(x, yy) ? std::max(right, x) : right;
        }
        int top = end;
        int bottom = y - 1;
        for (int yy = y; yy < end; ++yy) {
            for (int x = std::max(right - 7, x0); x <= right; ++x) {
                if (ink(x, yy)) {
                    top = std::min(top, yy);
                    bottom = std::max(bottom, yy);
                }
            }
        }
        ++lines;
        cut = cut || bottom - top + 1 <= 4;
        y = end;
    }
    return lines;
}

// In German, at the program's own window size and layout, the tables give their texts the room
// German needs: the Moves' shape names and the Summary's players' names end in their last
// letter, never in "…", whatever the narrow areas leave the columns after them; the Candidates
// table keeps all its shown columns inside its area, its shape names taking what is left.
TEST_F(ReviewPanelsE2e, InGermanTheShapeNamesAndThePlayersNamesStandWhole) {
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "sgf-pro_game.sgf", record_,
                  fs::copy_options::overwrite_existing);
    nlohmann::json j;
    j["engine"]["max_visits"] = 40;
    j["engine"]["launch_options"] = {{"standinTimeScale", "0.05"},
                                     {"standinVisitsPerSecond", "4000"}};
    j["analysis"]["analyze_on_load"] = true;
    write_settings(j);
    auto prog = start({"--locale", "de"});
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    const auto origin = window_origin(win);
    // The players' names head the Summary once a move is judged; the Candidates list the
    // engine's moves.
    ASSERT_TRUE(wait_node_where(
        dump_, [](const nlohmann::json& n) { return n.value("name", "") == "Ito Yoji (1p)"; },
        120s))
        << names_in(dump_);
    ASSERT_TRUE(wait_node_where(
        dump_,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "cell" && n.value("name", "") == "Zug" &&
                   n.value("row", 0) > 0 && !n.value("value", "").empty();
        },
        60s))
        << names_in(dump_);

    struct Look {
        int cells = 0;  // text cells looked at
        int named = 0;  // of them, cells whose text runs well past their move
        std::vector<std::string> cut;
        int candidates = 0;                // cells of the Candidates table, headings included
        std::vector<std::string> outside;  // of them, cells past the Candidates area's right edge
    };

    // The cells of the tables that end in a name, on the latest picture, each inside its area.
    const auto look = [&](const std::string& picture) {
        Look out;
        drawn(win, 1s);
        screenshot(picture);
        const Screen screen = load_screen(screenshot_path(picture));
        const nlohmann::json nodes = dump_nodes(dump_);
        std::map<std::int64_t, const nlohmann::json*> by_id;
        for (const auto& n : nodes)
            by_id[n.value("id", std::int64_t{-1})] = &n;
        std::vector<std::pair<std::string, std::array<float, 4>>> areas;
        for (const auto& n : nodes) {
            if (n.value("role", "") == "area" && n.contains("bounds")) {
                const auto& b = n["bounds"];
                areas.push_back(
                    {n.value("name", ""),
                     {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()}});
            }
        }
        std::optional<std::array<float, 4>> candidates_area;
        for (const auto& [area, r] : areas) {
            if (area == "Bereich Kandidaten")
                candidates_area = r;
        }
        // Whether a node lies inside the Candidates table.
        const auto in_candidates = [&](const nlohmann::json& n) {
            const nlohmann::json* at = &n;
            for (int depth = 0; depth < 16 && at != nullptr; ++depth) {
                if (at->value("role", "") == "table" && at->value("name", "") == "Kandidatenzüge")
                    return true;
                const auto parent = by_id.find(at->value("parent", std::int64_t{-1}));
                at = parent == by_id.end() ? nullptr : parent->second;
            }
            return false;
        };
        for (const auto& n : nodes) {
            if (n.value("role", "") != "cell" || !n.contains("bounds") || n.value("row", 0) < 0)
                continue;
            const std::string name = n.value("name", "");
            const bool candidate = in_candidates(n);
            if (candidate && candidates_area) {
                ++out.candidates;
                const auto& b = n["bounds"];
                const float right = b[0].get<float>() + b[2].get<float>();
                if (right > (*candidates_area)[0] + (*candidates_area)[2] + 0.5F)
                    out.outside.push_back(name + " " + n.value("value", "") + " ends at " +
                                          std::to_string(right));
            }
            const int column = n.value("column", -1);
            const bool summary_head = n.value("row", -1) == 0 && (column == 1 || column == 2) &&
                                      !n.value("value", "").empty();
            const bool move_cell = n.value("row", 0) > 0 && (name == "Zug" || name == "Bester");
            if (!summary_head && !move_cell)
                continue;
            const auto& b = n["bounds"];
            const float x = b[0].get<float>();
            const float y = b[1].get<float>();
            const float w = b[2].get<float>();
            const float h = b[3].get<float>();
            // Only a cell wholly inside its area's visible part, clear of a scroll bar.
            bool inside = false;
            for (const auto& [area, r] : areas) {
                inside = inside || (area.rfind("Bereich ", 0) == 0 && x >= r[0] && y >= r[1] &&
                                    x + w <= r[0] + r[2] && y + h <= r[1] + r[3] - 14.0F);
            }
            if (!inside)
                continue;
            // Clear of a current row's outline, which runs along the row's edges.
            const int left = origin.first + static_cast<int>(x);
            const int top = origin.second + static_cast<int>(y) + 3;
            const int right = left + static_cast<int>(w) - 2;
            const int bottom = origin.second + static_cast<int>(y + h) - 3;
            bool cut = false;
            if (text_lines(screen, left, top, right, bottom, cut) == 0)
                continue;
            ++out.cells;
            // A Candidates shape name longer than the room its table leaves it ends in "…".
            if (cut && !candidate)
                out.cut.push_back(name + " " + n.value("value", ""));
            // A move's text is some 20 pixels wide: ink 45 pixels in is its shape's name.
            bool ends_cut = false;
            if (move_cell && text_lines(screen, left + 45, top, right, bottom, ends_cut) > 0)
                ++out.named;
        }
        return out;
    };
    Look seen;
    for (const auto end = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < end;) {
        seen = look("review_panels_german_names");
        if (seen.cut.empty() && seen.named >= 4 && seen.candidates >= 12 && seen.outside.empty())
            break;
        std::this_thread::sleep_for(200ms);
    }
    // The Candidates table keeps inside its area: nothing to scroll sideways to, the columns
    // after the Move column ("W Vorspr.", "Anteil") in view with their headings.
    EXPECT_GE(seen.candidates, 12) << names_in(dump_);
    std::string outside;
    for (const std::string& c : seen.outside)
        outside += c + " | ";
    EXPECT_TRUE(seen.outside.empty()) << "past the Candidates area: " << outside;
    EXPECT_GE(seen.cells, 8);
    EXPECT_GE(seen.named, 4) << "too few shape names on the screen";
    std::string cut;
    for (const std::string& c : seen.cut)
        cut += c + " | ";
    EXPECT_TRUE(seen.cut.empty()) << "cut with an ellipsis: " << cut;
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// At 150 % in the default 1280×820 window of the Advanced layout, the move bar and every row
// of the Moves and Candidates tables stand inside the window, the rows grown with the scale.
TEST_F(ReviewPanelsE2e, AtOneHundredAndFiftyPercentTheMoveBarAndTheTablesRowsStayInside) {
    nlohmann::json j = quick_magenta_review();
    j["display"]["interface_scale"] = 1.5;
    write_settings(j);
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    const auto rows_of = [&](const std::string& table) {
        return table_rows(dump_, table);
    };
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < until &&
           (rows_of("Moves").empty() || rows_of("Candidate moves").empty()))
        std::this_thread::sleep_for(100ms);
    drawn(win, 1s);
    screenshot("review_panels_at_150");
    const auto bar = dump_node(dump_, "area", "Move Controls area");
    ASSERT_TRUE(bar && bar->contains("bounds")) << names_in(dump_);
    const auto& a = (*bar)["bounds"];
    EXPECT_GE(a[1].get<float>(), 0.0F) << a.dump();
    EXPECT_LE(a[1].get<float>() + a[3].get<float>(), 820.0F) << a.dump();
    for (const std::string table : {"Moves", "Candidate moves"}) {
        SCOPED_TRACE(table);
        const std::vector<nlohmann::json> rows = rows_of(table);
        ASSERT_FALSE(rows.empty()) << names_in(dump_);
        for (const auto& r : rows) {
            const auto& b = r["bounds"];
            SCOPED_TRACE(r.value("name", "") + " " + b.dump());
            // 20 points a row at 100 %.
            EXPECT_GE(b[3].get<float>(), 29.5F);
            EXPECT_GE(b[0].get<float>(), 0.0F);
            EXPECT_LE(b[0].get<float>() + b[2].get<float>(), 1280.0F);
        }
    }
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// The extent, in screen pixels, of what is drawn in a rectangle of the window (at `origin`)
// in colours other than the one at its top left corner: {width, height, middle row}; zeros when
// nothing is.
std::array<float, 3> drawn_extent(const Screen& screen,
                                  std::pair<int, int> origin,
                                  const nlohmann::json& bounds) {
    const int x0 = origin.first + static_cast<int>(bounds[0].get<float>());
    const int y0 = origin.second + static_cast<int>(bounds[1].get<float>());
    const int x1 = x0 + static_cast<int>(bounds[2].get<float>());
    const int y1 = y0 + static_cast<int>(bounds[3].get<float>());
    if (x0 < 0 || y0 < 0 || x1 > screen.width || y1 > screen.height || x1 <= x0 || y1 <= y0)
        return {0, 0, 0};
    const std::array<int, 3> ground = screen.at(x0, y0);
    int left = x1;
    int right = x0 - 1;
    int top = y1;
    int bottom = y0 - 1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (near(screen.at(x, y), ground, 40))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left)
        return {0, 0, 0};
    return {static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1),
            (static_cast<float>(top) + static_cast<float>(bottom)) / 2};
}

// At 150 % in a window of 1280×800 (the whole of a screen that size), with the professional
// game's long names reviewed: the move bar keeps its fixed height of 28 points, whole at the
// window's foot, and the panels above it give way; every column of the Summary and the
// Candidates tables stands whole inside its area, their last columns (White's, the visit
// share) drawn on the screen to their cells' edges, not cut behind a sideways scroll bar.
TEST_F(ReviewPanelsE2e, AtOneHundredAndFiftyPercentInAWindowOf800TheMoveBarAndTheColumnsStayWhole) {
    record_ = dir_ / "records" / "pro_game.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "sgf-pro_game.sgf", record_);
    nlohmann::json j = quick_magenta_review();
    j["display"]["interface_scale"] = 1.5;
    j["ui"]["window_width"] = 1280;
    j["ui"]["window_height"] = 800;
    write_settings(j);
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    std::optional<nlohmann::json> bar;
    for (const auto until = std::chrono::steady_clock::now() + 60s;
         !bar && std::chrono::steady_clock::now() < until;) {
        bar = dump_node(dump_, "area", "Move Controls area");
        if (bar && !bar->contains("bounds"))
            bar.reset();
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(bar) << names_in(dump_);
    for (const auto until = std::chrono::steady_clock::now() + 60s;
         std::chrono::steady_clock::now() < until &&
         (table_rows(dump_, "Candidate moves").size() < 3 ||
          table_rows(dump_, "Review summary").size() < 8);)
        std::this_thread::sleep_for(100ms);
    drawn(win, 1s);
    screenshot("move_bar_at_150_in_800");
    bar = dump_node(dump_, "area", "Move Controls area");
    ASSERT_TRUE(bar && bar->contains("bounds")) << names_in(dump_);
    const auto& a = (*bar)["bounds"];
    EXPECT_GE(a[3].get<float>(), 28 * 1.5F - 0.5F) << a.dump();
    EXPECT_LE(a[1].get<float>() + a[3].get<float>(), 800.0F) << a.dump();
    const Screen screen = load_screen(screenshot_path("move_bar_at_150_in_800"));
    const auto origin = window_origin(win);
    const auto cells_of = [&](const std::string& table) {
        std::vector<nlohmann::json> out;
        const nlohmann::json nodes = dump_nodes(dump_);
        std::int64_t id = -1;
        for (const auto& n : nodes) {
            if (n.value("role", "") == "table" && n.value("name", "") == table)
                id = n.value("id", std::int64_t{-1});
        }
        std::set<std::int64_t> rows;  // the headings' row with the others
        for (const auto& n : nodes) {
            if (n.value("role", "") == "row" && n.value("parent", std::int64_t{-2}) == id)
                rows.insert(n.value("id", std::int64_t{-1}));
        }
        for (const auto& n : nodes) {
            const std::string role = n.value("role", "");
            if ((role == "cell" || role == "button") &&
                rows.count(n.value("parent", std::int64_t{-2})) != 0 && n.contains("bounds") &&
                n["bounds"][2].get<float>() > 0)
                out.push_back(n);
        }
        return out;
    };

    struct Table {
        const char* name;
        const char* area;
        int last_column;  // White's, the visit share
    };

    for (const Table t : {Table{"Review summary", "Summary area", 2},
                          Table{"Candidate moves", "Candidates area", 4}}) {
        SCOPED_TRACE(t.name);
        const auto area = dump_node(dump_, "area", t.area);
        ASSERT_TRUE(area && area->contains("bounds")) << names_in(dump_);
        const auto& ab = (*area)["bounds"];
        // Both tables are taller than their areas: the room ends at the vertical scroll bar
        // (14 points) along the area's right edge.
        const float area_right = ab[0].get<float>() + ab[2].get<float>() - 14 * 1.5F;
        int last = 0;
        float filled = 0;  // the most of its cell's width a cell of the last column draws over
        for (const auto& c : cells_of(t.name)) {
            const auto& b = c["bounds"];
            SCOPED_TRACE(c.value("name", "") + " " + b.dump());
            const float right = b[0].get<float>() + b[2].get<float>();
            EXPECT_GE(b[0].get<float>(), ab[0].get<float>() - 0.5F);
            EXPECT_LE(right, area_right + 0.5F) << ab.dump();
            if (c.value("column", -1) != t.last_column || c.value("role", "") != "cell")
                continue;
            ++last;
            // What the cell draws on the screen stands inside it, to its edge for the widest.
            const std::array<float, 3> ink = drawn_extent(screen, origin, b);
            EXPECT_LE(ink[0], b[2].get<float>() + 0.5F);
            filled = std::max(filled, ink[0] / b[2].get<float>());
        }
        EXPECT_GE(last, 2) << names_in(dump_);
        // The widest text of the last column (or the Accuracy figure's box) fills its cell on
        // the screen: nothing of it is hidden past the area's edge.
        EXPECT_GE(filled, 0.9F);
    }
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// At 150 % in the default 1280×820 window of the Advanced layout, with a professional game whose
// names are long, every panel keeps the room to be read: the chart's plot stands above its bar,
// the Candidates table shows three whole rows, each Players strip keeps the name clear of the
// captures, and the file's name stays whole inside the menu bar.
TEST_F(ReviewPanelsE2e, AtOneHundredAndFiftyPercentEveryPanelOfTheDefaultWindowKeepsItsRoom) {
    record_ = dir_ / "records" / "pro_game.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "sgf-pro_game.sgf", record_);
    nlohmann::json j = quick_magenta_review();
    j["display"]["interface_scale"] = 1.5;
    write_settings(j);
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < until &&
           table_rows(dump_, "Candidate moves").size() < 3)
        std::this_thread::sleep_for(100ms);
    drawn(win, 1s);
    screenshot("every_panel_at_150");
    const auto bounds = [&](const std::string& role, const std::string& name) {
        const auto n = dump_node(dump_, role, name);
        EXPECT_TRUE(n && n->contains("bounds")) << role << " " << name << ": " << names_in(dump_);
        return n && n->contains("bounds") ? (*n)["bounds"] : nlohmann::json::array({0, 0, 0, 0});
    };
    const auto bottom = [](const nlohmann::json& b) {
        return b[1].get<float>() + b[3].get<float>();
    };
    const auto right = [](const nlohmann::json& b) {
        return b[0].get<float>() + b[2].get<float>();
    };

    // The plot with its axes keeps 56 points and more (it was a strip of 20 pixels under two
    // rows of the bar).
    const nlohmann::json chart = bounds("chart", "Chart");
    EXPECT_GE(chart[3].get<float>(), 56 * 1.5F) << chart.dump();
    EXPECT_LE(bottom(chart), bottom(bounds("area", "Chart area")) + 0.5F);

    // Three rows of candidates wholly inside their area, clear of a scroll bar along its
    // bottom (14 points, and the area's padding).
    const nlohmann::json candidates = bounds("area", "Candidates area");
    int whole = 0;
    for (const auto& r : table_rows(dump_, "Candidate moves")) {
        const auto& b = r["bounds"];
        whole += b[1].get<float>() >= candidates[1].get<float>() - 0.5F &&
                 bottom(b) <= bottom(candidates) - (14 + 4) * 1.5F + 0.5F;
    }
    EXPECT_GE(whole, 3) << candidates.dump() << " " << names_in(dump_);

    // Each strip: the name's text ends the strip's gap (6 points) before the captures.
    const std::regex captures("[0-9]+ captures?");
    for (const std::string name : {"Maruyama Toyoji (1p)", "Ito Yoji (1p)"}) {
        SCOPED_TRACE(name);
        const nlohmann::json n = bounds("text", name);
        std::optional<nlohmann::json> c;
        for (const auto& node : dump_nodes(dump_)) {
            if (node.value("role", "") == "text" &&
                std::regex_match(node.value("name", ""), captures) && node.contains("bounds") &&
                std::fabs(node["bounds"][1].get<float>() - n[1].get<float>()) < 1.0F &&
                node["bounds"][0].get<float>() > n[0].get<float>() &&
                (!c || node["bounds"][0].get<float>() < (*c)["bounds"][0].get<float>()))
                c = node;
        }
        ASSERT_TRUE(c) << names_in(dump_);
        EXPECT_LE(right(n) + 6 * 1.5F, (*c)["bounds"][0].get<float>() + 0.5F)
            << n.dump() << " " << c->dump();
    }
    // Both names stand whole, the captures giving up their word where the bar is too short
    // for both sides with it: the long name's text is half as wide again as the short one's,
    // as its 20 letters to 13 make it ("Maruyama…" cut was about as wide).
    const nlohmann::json long_name = bounds("text", "Maruyama Toyoji (1p)");
    const nlohmann::json short_name = bounds("text", "Ito Yoji (1p)");
    EXPECT_GT(long_name[2].get<float>(), 1.3F * short_name[2].get<float>())
        << long_name.dump() << " " << short_name.dump();

    // The file's name whole, inside the window's right edge.
    const nlohmann::json title = bounds("text", "pro_game.sgf");
    EXPECT_GT(title[2].get<float>(), 0.0F);
    EXPECT_LE(right(title), 1280.0F - 4.0F) << title.dump();
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// At 200 % the icons grow with the text: the menu bar's analysis icons, the engine's icon,
// the board's layer buttons and the tool shelf's buttons are twice their 100 % size, their
// pictograms painted across their buttons on the screen; the game's name stands inside the
// menu bar.
TEST_F(ReviewPanelsE2e, AtTwoHundredPercentTheIconsGrowWithTheTextAndTheNameFitsTheBar) {
    record_ = dir_ / "records" / "pro_game.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "sgf-pro_game.sgf", record_);
    nlohmann::json j = quick_magenta_review();
    j["display"]["interface_scale"] = 2.0;
    write_settings(j);
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(dump_node(dump_, "button", "Engine status", 60s)) << names_in(dump_);

    struct Icon {
        const char* name;
        float side;  // points at 100 %
    };

    const Icon icons[] = {Icon{"Analyze Deeper", 22},
                          Icon{"Find Alternatives", 22},
                          Icon{"Equalize Visits", 22},
                          Icon{"Engine status", 22},
                          Icon{"Candidates", 22},
                          Icon{"Ownership", 22},
                          Icon{"Play", 30},
                          Icon{"Move", 30}};
    // Every button measured, and the name, stand still on the screen in the record before the
    // picture is taken: the areas' buttons come frames after the menu bar's, and a picture of
    // a frame before theirs measures pictograms not drawn yet.
    for (const Icon icon : icons)
        ASSERT_TRUE(wait_steady(dump_, "button", icon.name, {"", true}).found) << icon.name;
    ASSERT_TRUE(wait_steady(dump_, "text", "pro_game.sgf", {"", true}).found) << names_in(dump_);
    drawn(win, 1s);
    screenshot("icons_at_200");
    const Screen screen = load_screen(screenshot_path("icons_at_200"));
    const auto origin = window_origin(win);
    const auto bounds = [&](const std::string& role, const std::string& name) {
        const auto n = dump_node(dump_, role, name);
        EXPECT_TRUE(n && n->contains("bounds")) << role << " " << name << ": " << names_in(dump_);
        return n && n->contains("bounds") ? (*n)["bounds"] : nlohmann::json::array({0, 0, 0, 0});
    };

    for (const Icon icon : icons) {
        SCOPED_TRACE(icon.name);
        const nlohmann::json b = bounds("button", icon.name);
        EXPECT_NEAR(b[2].get<float>(), icon.side * 2, 0.5F) << b.dump();
        EXPECT_NEAR(b[3].get<float>(), icon.side * 2, 0.5F) << b.dump();
        // The pictogram fills about half its button or more (at 100 %'s size it filled a
        // quarter of the doubled button).
        const std::array<float, 3> e = drawn_extent(screen, origin, b);
        EXPECT_GE(std::max(e[0], e[1]), icon.side * 2 * 0.45F) << b.dump();
    }
    // The name inside the bar, on the line of the menus' titles.
    const nlohmann::json file = bounds("menu", "File");
    const nlohmann::json name = bounds("text", "pro_game.sgf");
    EXPECT_GE(name[1].get<float>(), file[1].get<float>() - 0.5F) << name.dump();
    EXPECT_LE(name[1].get<float>() + name[3].get<float>(),
              file[1].get<float>() + file[3].get<float>() + 0.5F)
        << name.dump() << " " << file.dump();
    const std::array<float, 3> title_ink = drawn_extent(screen, origin, file);
    const std::array<float, 3> name_ink = drawn_extent(screen, origin, name);
    EXPECT_GT(name_ink[1], 0.0F);
    EXPECT_NEAR(name_ink[2], title_ink[2], 3.0F);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// In Japanese at 150 %, the Moves table's shape names stand on their rows' line: the ink of a
// row's name and of its move's point share their middle on the screen, rows other than the
// current one compared; and the Comment area holds both its fields whole.
TEST_F(ReviewPanelsE2e, InJapaneseAtOneHundredAndFiftyPercentTheMovesShapeNamesStandOnTheirRows) {
    auto prog = start_pro_game_in_japanese_at_150();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    const std::string moves = "着手";
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < until && table_rows(dump_, moves).size() < 2)
        std::this_thread::sleep_for(100ms);
    // Away from the table: no row is lit by the pointer, once a frame has seen it go.
    move_pointer(win, 5, 400);
    settle(win, POINTER_FRAMES, 300ms);
    // The rows measured stand where two records a frame apart put them before the picture.
    const auto rows_at = [&] {
        std::vector<nlohmann::json> at;
        for (const auto& row : table_rows(dump_, moves))
            at.push_back(row["bounds"]);
        return at;
    };
    for (auto last = rows_at(); std::chrono::steady_clock::now() < until;) {
        later_record(dump_, dump_frames(dump_), 150ms);
        const auto now = rows_at();
        if (now == last && now.size() >= 2)
            break;
        last = now;
    }
    drawn(win, 1s);
    screenshot("moves_in_japanese_at_150");
    const Screen screen = load_screen(screenshot_path("moves_in_japanese_at_150"));
    const auto origin = window_origin(win);
    int compared = 0;
    for (const auto& row : table_rows(dump_, moves)) {
        // The current row's outline and fill would read as ink.
        if (row.value("selected", false))
            continue;
        const std::int64_t id = row.value("id", std::int64_t{-1});
        for (const auto& n : dump_nodes(dump_)) {
            if (n.value("role", "") != "cell" || n.value("parent", std::int64_t{-2}) != id ||
                n.value("column", -1) != 2 || !n.contains("bounds"))
                continue;
            const auto& b = n["bounds"];
            // The point's name at the cell's left, the shape's name in its right part.
            const float w = b[2].get<float>();
            nlohmann::json point = b;
            point[2] = w * 0.25F;
            nlohmann::json name = b;
            name[0] = b[0].get<float>() + w * 0.45F;
            name[2] = w * 0.55F;
            const std::array<float, 3> p = drawn_extent(screen, origin, point);
            const std::array<float, 3> s = drawn_extent(screen, origin, name);
            if (p[1] == 0 || s[1] == 0)
                continue;
            ++compared;
            SCOPED_TRACE(n.value("value", "") + " " + b.dump());
            // Drawn from one font at one size: the two middles meet within a pixel (the name
            // stood two pixels and more above the point).
            EXPECT_NEAR(s[2], p[2], 1.0F);
            // Whole: neither is cut at the row's top.
            EXPECT_GT(s[2] - s[1] / 2,
                      static_cast<float>(origin.second) + row["bounds"][1].get<float>());
        }
    }
    EXPECT_GE(compared, 1) << names_in(dump_);

    // The Comment area holds both its fields whole, the move's note under the heading.
    const auto comment = dump_node(dump_, "area", "コメントエリア");
    ASSERT_TRUE(comment && comment->contains("bounds")) << names_in(dump_);
    const auto& c = (*comment)["bounds"];
    int fields = 0;
    for (const auto& n : dump_nodes(dump_)) {
        if (n.value("role", "") != "text_input" || !n.contains("bounds"))
            continue;
        const auto& b = n["bounds"];
        if (b[0].get<float>() < c[0].get<float>() ||
            b[0].get<float>() >= c[0].get<float>() + c[2].get<float>() ||
            b[1].get<float>() < c[1].get<float>() ||
            b[1].get<float>() >= c[1].get<float>() + c[3].get<float>())
            continue;
        ++fields;
        EXPECT_LE(b[1].get<float>() + b[3].get<float>(), c[1].get<float>() + c[3].get<float>())
            << n.value("name", "") << " " << b.dump() << " in " << c.dump();
    }
    EXPECT_EQ(fields, 2) << names_in(dump_);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// In Japanese at 150 %, the help's figures are magnified with the page: the first page's figure
// stands one and a half times its 100 % frame's height and more, its miniature's area names
// growing with it.
TEST_F(ReviewPanelsE2e, InJapaneseAtOneHundredAndFiftyPercentTheHelpsFiguresGrowWithThePage) {
    auto prog = start_pro_game_in_japanese_at_150();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(dump_node(dump_, "area", "コメントエリア", 60s)) << names_in(dump_);
    keys(win, "F1");
    const auto help = dump_node(dump_, "window", "Moriv.AI Help", 30s);
    ASSERT_TRUE(help && help->contains("bounds")) << names_in(dump_);
    const float help_left = (*help)["bounds"][0].get<float>();
    const float help_right = help_left + (*help)["bounds"][2].get<float>();
    std::optional<nlohmann::json> figure;
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < until && !figure) {
        for (const auto& n : dump_nodes(dump_)) {
            if (!figure && (n.value("role", "") == "image" || n.value("role", "") == "group") &&
                n.contains("bounds") && n["bounds"][0].get<float>() > help_left &&
                n["bounds"][0].get<float>() + n["bounds"][2].get<float>() < help_right &&
                n["bounds"][3].get<float>() > 60)
                figure = n;
        }
        if (!figure)
            std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(figure) << names_in(dump_);
    drawn(win, 1s);
    screenshot("help_in_japanese_at_150");
    // The first page's tour: a frame of 250 points and its strip under it (it stood 250 pixels
    // high with its strip's 36 under it).
    EXPECT_GE((*figure)["bounds"][3].get<float>(), 250 * 1.5F) << figure->dump();
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// Playing the engine (Play as Black from the start of an analysed game): the board shows no
// candidate disc, the Summary says it is hidden and the Moves table's change column holds only
// dashes; when play ends, all of it comes back.
TEST_F(ReviewPanelsE2e, PlayingTheEngineHidesItsViewOfTheGameUntilPlayEnds) {
    // Every class in magenta: with the first choice's blue, the colours of the candidates' discs,
    // which nothing else on the board has.
    nlohmann::json j = quick_magenta_review();
    j["keys"]["custom"] = {{"play_as_black", {"F8"}}};
    j["ui"]["layout"] = {{"split", "horizontal"},
                         {"fraction", 0.5},
                         {"first", {{"editor", "board"}}},
                         {"second",
                          {{"split", "vertical"},
                           {"fraction", 0.6},
                           {"first", {{"editor", "moves"}}},
                           {"second", {{"editor", "summary"}}}}}};
    write_settings(j);
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(wait_matching(dump_, std::regex("White: .* moves, [1-9]"))) << names_in(dump_);
    // To the empty board: Black is to play, the player's side, so the engine plays nothing.
    keys(win, "Home");
    const auto origin = window_origin(win);

    // The candidates' pixels on the board, and the change column's values in the Moves table.
    const auto board_discs = [&](const std::string& picture) {
        drawn(win, 1s);
        screenshot(picture);
        const Screen screen = load_screen(screenshot_path(picture));
        std::optional<nlohmann::json> board;
        for (const auto& n : dump_nodes(dump_)) {
            if (n.value("role", "") == "board" && n.contains("bounds"))
                board = n["bounds"];
        }
        EXPECT_TRUE(board) << names_in(dump_);
        if (!board)
            return 0;
        const int x0 = origin.first + static_cast<int>((*board)[0].get<float>());
        const int y0 = origin.second + static_cast<int>((*board)[1].get<float>());
        const int x1 = x0 + static_cast<int>((*board)[2].get<float>());
        const int y1 = y0 + static_cast<int>((*board)[3].get<float>());
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, screen.height); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, screen.width); ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * screen.width + x) * 3;
                const int r = screen.rgb[i];
                const int g = screen.rgb[i + 1];
                const int b = screen.rgb[i + 2];
                // The classes' magenta, or the first choice's blue, over the wooden board.
                n += (r > 150 && b > 120 && g < 110) || (b > 150 && b > r + 60) ? 1 : 0;
            }
        }
        return n;
    };
    const auto changes = [&] {
        std::vector<std::string> out;
        for (const auto& n : dump_nodes(dump_)) {
            // The heading's cell has no value.
            if (n.value("role", "") == "cell" && n.value("name", "") == "Change" &&
                !n.value("value", "").empty())
                out.push_back(n.value("value", ""));
        }
        return out;
    };
    const auto only_dashes = [](const std::vector<std::string>& values) {
        return !values.empty() && std::all_of(values.begin(), values.end(),
                                              [](const auto& v) { return v == "\u2014"; });
    };
    // The engine's view of the empty board, in its own frames: looked at again until it shows.
    int before = 0;
    for (const auto end = std::chrono::steady_clock::now() + 20s;
         before <= 20 && std::chrono::steady_clock::now() < end;)
        before = board_discs("play_hidden_before");
    EXPECT_GT(before, 20) << "no candidate disc before play";
    EXPECT_FALSE(only_dashes(changes())) << names_in(dump_);

    keys(win, "F8");
    ASSERT_TRUE(wait_matching(dump_, std::regex("Hidden while you play"))) << names_in(dump_);
    EXPECT_TRUE(only_dashes(changes())) << names_in(dump_);
    EXPECT_EQ(board_discs("play_hidden_during"), 0);

    keys(win, "F8");
    ASSERT_TRUE(wait_matching(dump_, std::regex("Black: .* moves, [1-9].*"))) << names_in(dump_);
    EXPECT_FALSE(node_matching(dump_, std::regex("Hidden while you play"))) << names_in(dump_);
    EXPECT_FALSE(only_dashes(changes())) << names_in(dump_);
    EXPECT_GT(board_discs("play_hidden_after"), 20);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// The chart's curve blue, which nothing else in the chart area has.
bool curve_blue(const std::array<int, 3>& c) {
    return c[2] > 180 && c[2] > c[0] + 100 && c[1] > 90 && c[1] < 190;
}

// A figure of the engine's view of a position as the chart's foot writes it ("B+1.0 … 53.4%").
const std::regex EVALUATION(".*[BW]\\+[0-9]+(\\.[0-9])?.*%.*");

// The names and values of the latest dump.
std::string texts_in(const fs::path& dump) {
    std::string out;
    for (const auto& n : dump_nodes(dump))
        out += n.value("name", "") + " = " + n.value("value", "") + " | ";
    return out;
}

// The file beside the accessibility record that the program adds each announcement to, one a
// line, as it appears (the record itself holds a step's announcement for one frame only).
fs::path heard_file(const fs::path& dump) {
    fs::path file = dump;
    file += ".heard";
    return file;
}

// How much of the heard file there is now: what `first_heard` passes over.
std::size_t heard_so_far(const fs::path& dump) {
    std::error_code ec;
    const auto size = fs::file_size(heard_file(dump), ec);
    return ec ? 0 : static_cast<std::size_t>(size);
}

// The first announcement after the first `from` bytes of the heard file that `heard` matches
// (none at the limit).
std::optional<std::string> first_heard(const fs::path& dump,
                                       std::size_t from,
                                       const std::regex& heard) {
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < end) {
        const std::string text = read_text(heard_file(dump));
        std::istringstream lines(text.size() > from ? text.substr(from) : std::string());
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_match(line, heard))
                return line;
        }
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

// Play as Black from the start of an analysed record: while the game against the engine goes
// on the chart draws no curve and its foot no evaluation, and the move the player makes is
// announced without the engine's verdict; when play ends the curve and the evaluation are back.
TEST_F(ReviewPanelsE2e, PlayingTheEngineHidesTheChartAndTheVerdictOfTheMovePlayed) {
    nlohmann::json j = quick_magenta_review();
    j["keys"]["custom"] = {{"play_as_black", {"F8"}}};
    j["ui"]["layout"] = {{"split", "horizontal"},
                         {"fraction", 0.5},
                         {"first", {{"editor", "board"}}},
                         {"second", {{"editor", "chart"}}}};
    write_settings(j);
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    const auto origin = window_origin(win);
    const auto chart_bounds = [&]() -> std::optional<nlohmann::json> {
        for (const auto& n : dump_nodes(dump_)) {
            if (n.value("role", "") == "chart" && n.contains("bounds"))
                return n["bounds"];
        }
        return std::nullopt;
    };
    // The curve's pixels in the chart area.
    const auto curve = [&](const std::string& picture) {
        drawn(win, 1s);
        screenshot(picture);
        const Screen screen = load_screen(screenshot_path(picture));
        const auto b = chart_bounds();
        EXPECT_TRUE(b) << texts_in(dump_);
        if (!b)
            return 0;
        const int x0 = origin.first + static_cast<int>((*b)[0].get<float>());
        const int y0 = origin.second + static_cast<int>((*b)[1].get<float>());
        const int x1 = x0 + static_cast<int>((*b)[2].get<float>());
        const int y1 = y0 + static_cast<int>((*b)[3].get<float>());
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, screen.height); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, screen.width); ++x)
                n += curve_blue(screen.at(x, y)) ? 1 : 0;
        }
        return n;
    };
    const auto evaluation = [&]() -> std::optional<std::string> {
        for (const auto& n : dump_nodes(dump_)) {
            for (const char* field : {"name", "value"}) {
                const std::string text = n.value(field, "");
                if (std::regex_match(text, EVALUATION))
                    return text;
            }
        }
        return std::nullopt;
    };
    const auto evaluation_shown = [&] {
        for (const auto end = std::chrono::steady_clock::now() + 60s;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms)) {
            if (evaluation())
                return true;
        }
        return false;
    };
    // The board at the start of the record (Black to play, the player's side), analysed.
    keys(win, "Home");
    ASSERT_TRUE(evaluation_shown()) << texts_in(dump_);
    int before = 0;
    for (const auto end = std::chrono::steady_clock::now() + 20s;
         before <= 20 && std::chrono::steady_clock::now() < end;)
        before = curve("play_chart_before");
    EXPECT_GT(before, 20) << "no curve before play";

    keys(win, "F8");
    ASSERT_TRUE(wait_matching(dump_, std::regex("Hidden while you play"))) << texts_in(dump_);
    EXPECT_EQ(curve("play_chart_during"), 0);
    EXPECT_EQ(evaluation(), std::nullopt) << texts_in(dump_);

    // The player's move, on the point of the record's first move, which the engine judged.
    std::optional<nlohmann::json> cell;
    for (const auto& n : dump_nodes(dump_)) {
        if (n.value("role", "") == "cell" && n.value("name", "").rfind("E5", 0) == 0)
            cell = n;
    }
    ASSERT_TRUE(cell) << texts_in(dump_);
    const std::size_t heard_before = heard_so_far(dump_);
    click_node(win, *cell);
    const std::optional<std::string> said =
        first_heard(dump_, heard_before, std::regex("Move 1: Black at E5.*"));
    ASSERT_TRUE(said) << texts_in(dump_);
    EXPECT_EQ(*said, "Move 1: Black at E5.");
    drawn(win, 1s);
    EXPECT_EQ(curve("play_chart_played"), 0);
    EXPECT_EQ(evaluation(), std::nullopt) << texts_in(dump_);

    keys(win, "F8");
    ASSERT_TRUE(evaluation_shown()) << texts_in(dump_);
    EXPECT_FALSE(node_matching(dump_, std::regex("Hidden while you play"))) << texts_in(dump_);
    int after = 0;
    for (const auto end = std::chrono::steady_clock::now() + 20s;
         after <= 20 && std::chrono::steady_clock::now() < end;)
        after = curve("play_chart_after");
    EXPECT_GT(after, 20) << "no curve after play";
}

}  // namespace
