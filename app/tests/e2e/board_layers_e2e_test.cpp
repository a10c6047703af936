// The layers a board adds over its position in the real program: with the stand-in engine
// analysing a record and the board set to play lines out on hover, the pointer resting on the
// engine's first choice shows that candidate's line as stones on the board, in place of the
// candidate's disc. The disc is found from the saved analysis and the board's rectangle on the
// screenshot; the accessibility dump tells the line shown. Beside it, a map of the engine's
// lines: the pointer on one of its discs rings that line on the board, and a click plays it.
#include "board/lit_stones.h"
#include "e2e/support.h"
#include "panels/graph/view.h"
#include "ui/premul_colour.h"

namespace {
using namespace moriv_e2e;

// Sets every board area of the stored layouts to play lines out on hover; answers how many.
int set_hover_pv(nlohmann::ordered_json& j) {
    int found = 0;
    std::vector<nlohmann::ordered_json*> work{&j};
    while (!work.empty()) {
        nlohmann::ordered_json* at = work.back();
        work.pop_back();
        if (at->is_object() && at->value("editor", "") == "board") {
            (*at)["view"]["hover_pv"] = true;
            ++found;
            continue;
        }
        if (at->is_structured()) {
            for (auto& child : *at)
                work.push_back(&child);
        }
    }
    return found;
}

// The value of the dump's node of that name, once the dump holds one.
std::optional<std::string> dump_value(const fs::path& dump,
                                      const std::string& name,
                                      std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
        if (!j.is_discarded() && j.contains("nodes")) {
            for (const auto& n : j["nodes"]) {
                if (n.value("name", "") == name)
                    return n.value("value", "");
            }
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

// The share of the screen's pixels in the ring around a stone (between inner and outer, in
// points) that show, within `tolerance`, the texel of the stone's lit picture landing on them:
// the stone is drawn as that picture over its square of side 2 × radius.
double lit_share(const Screen& screen,
                 moriv::game::Vec2 centre,
                 float radius,
                 const moriv::app::stones::StonePicture& picture,
                 float inner,
                 float outer,
                 int tolerance) {
    constexpr int SIDE = moriv::app::stones::PICTURE_SIDE;
    int inside = 0;
    int matching = 0;
    for (int y = static_cast<int>(centre.y - outer); y <= static_cast<int>(centre.y + outer); ++y) {
        for (int x = static_cast<int>(centre.x - outer); x <= static_cast<int>(centre.x + outer);
             ++x) {
            const float px = static_cast<float>(x) + 0.5F;
            const float py = static_cast<float>(y) + 0.5F;
            const float d = std::hypot(px - centre.x, py - centre.y);
            if (d < inner || d > outer || x < 0 || y < 0 || x >= screen.width || y >= screen.height)
                continue;
            const int column = std::clamp(
                static_cast<int>((px - (centre.x - radius)) / (2 * radius) * SIDE), 0, SIDE - 1);
            const int row = std::clamp(
                static_cast<int>((py - (centre.y - radius)) / (2 * radius) * SIDE), 0, SIDE - 1);
            const std::uint8_t* t =
                &picture.rgba[(static_cast<std::size_t>(row) * SIDE + column) * 4];
            ++inside;
            matching += near(screen.at(x, y), {t[0], t[1], t[2]}, tolerance) ? 1 : 0;
        }
    }
    return inside == 0 ? 0.0 : static_cast<double>(matching) / inside;
}

// Waits until the log has shown no new analysis for a while (the search is at its limit).
void wait_for_quiet_analysis(const fs::path& log) {
    std::size_t seen = log_count(log, "current node analysis updated");
    auto quiet_since = std::chrono::steady_clock::now();
    const auto end = quiet_since + 30s;
    while (std::chrono::steady_clock::now() < end &&
           std::chrono::steady_clock::now() - quiet_since < 1500ms) {
        std::this_thread::sleep_for(100ms);
        const std::size_t now = log_count(log, "current node analysis updated");
        if (now != seen) {
            seen = now;
            quiet_since = std::chrono::steady_clock::now();
        }
    }
}

TEST_F(WindowE2e, RestingOnTheFirstChoicesDiscShowsItsLineOnTheBoard) {
    namespace board = moriv::app::board;
    namespace geometry = moriv::game::geometry;
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    const fs::path settings = dir_ / "data" / "settings.json";
    {
        Program first({"--data-dir", (dir_ / "data").string(), record.string()},
                      dir_ / "first.log");
        const std::string win = window_of(first.pid());
        ASSERT_FALSE(win.empty());
        ASSERT_TRUE(log_has(dir_ / "first.log", "first frame"));
        // A changed window size is a changed setting: the settings file is written.
        sh("xdotool windowsize " + win + " 1000 760");
        std::this_thread::sleep_for(800ms);
        keys(win, "ctrl+q");
        ASSERT_EQ(first.wait(20s), 0);
    }
    auto stored = nlohmann::ordered_json::parse(read_text(settings), nullptr, false);
    ASSERT_FALSE(stored.is_discarded());
    ASSERT_GT(set_hover_pv(stored), 0) << read_text(settings);
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    stored["engine"]["executable"] = MORIV_STANDIN_PATH;
    stored["engine"]["model"] = (dir_ / "net.bin.gz").string();
    stored["engine"]["max_visits"] = 80;
    stored["engine"]["launch_options"] = {{"standinTimeScale", "0.05"}};
    stored["analysis"]["analyze_on_load"] = false;
    ASSERT_TRUE(moriv::files::write_atomic(settings, stored.dump(2) + "\n"));

    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log,
                 "info,moriv_app::app::engine=debug");
    unsetenv("MORIV_ACCESS_DUMP");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "current node analysis updated", 60s)) << read_text(log);
    wait_for_quiet_analysis(log);
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);

    // The first choice and its line, from the saved analysis.
    auto parsed = moriv::sgf::parser::parse(read_text(record));
    ASSERT_TRUE(parsed && !parsed->collection.empty());
    auto game = moriv::game::from_sgf_first(parsed->collection.front());
    ASSERT_TRUE(game);
    const moriv::review::sgf::LoadedAnalyses loaded = moriv::review::sgf::load_analyses(*game);
    const moriv::game::NodeKey node = game->main_line().back();
    const moriv::review::MistakeClasses classes = moriv::review::classes::defaults();
    const board::AnalysisInput input{loaded.analyses, classes, 1, true};
    board::ViewOptions options;
    options.hover_pv = true;
    const board::BoardView view =
        board::build_view(*game, node, options, &input, {}, board::BoardStyle{}, std::nullopt);
    ASSERT_TRUE(view.candidates);
    const moriv::review::ClassifiedCandidate* first = nullptr;
    for (const auto& c : view.candidates->candidates) {
        if (c.order == 0)
            first = &c;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->mv.point());
    ASSERT_GE(first->pv.size(), 2u) << "the stand-in gives lines of several moves";

    // Before the rest: the disc in the first choice's blue.
    const board::BoardStyle style;
    screenshot("line_preview_before");
    const Screen before = load_screen(fs::path(MORIV_E2E_OUTPUT_DIR) / "line_preview_before.png");
    const auto rect = board_on_screen(before, style.board);
    ASSERT_TRUE(rect);
    auto g = geometry::fit(*rect, game->width(), game->height(), options.coordinates);
    ASSERT_TRUE(g);
    const auto first_at = geometry::point_center(*g, *first->mv.point());
    const auto disc = ring_colour(before, first_at, 0.22F * g->cell, 0.36F * g->cell);
    EXPECT_GT(disc[2], disc[0] + 60) << "no blue disc: " << text_of(disc);

    // The pointer rests on the disc (window coordinates from the board's bounds in the dump).
    const auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    std::optional<moriv::game::Vec2> window_at;
    for (const auto& n : j["nodes"]) {
        if (n.value("role", "") != "board" || !n.contains("bounds"))
            continue;
        moriv::game::BoardGeometry wg;
        wg.columns = game->width();
        wg.rows = game->height();
        wg.origin = {n["bounds"][0].get<float>(), n["bounds"][1].get<float>()};
        wg.cell = n["bounds"][2].get<float>() / static_cast<float>(wg.columns - 1);
        window_at = geometry::point_center(wg, *first->mv.point());
    }
    ASSERT_TRUE(window_at) << read_text(dump);
    sh("xdotool mousemove --window " + win + " " +
       std::to_string(static_cast<int>(std::lround(window_at->x))) + " " +
       std::to_string(static_cast<int>(std::lround(window_at->y))));
    const auto line = dump_value(dump, "Previewed line", 10s);
    ASSERT_TRUE(line) << read_text(dump);
    std::this_thread::sleep_for(300ms);
    screenshot("line_preview");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);

    // The crop of the screen around the first two moves of the line: the mover's shaded stone
    // where the disc was, the reply's at the line's second point, each its lit picture (and
    // not the other colour's).
    const Screen after = load_screen(fs::path(MORIV_E2E_OUTPUT_DIR) / "line_preview.png");
    ASSERT_GT(after.width, 0);
    const moriv::game::Color mover = game->to_play(node);
    const auto picture = [&](moriv::game::Color c) {
        const bool white = c == moriv::game::Color::White;
        return moriv::app::stones::lit_stone_picture(style.stone_look, white,
                                                     white ? style.white_stone : style.black_stone);
    };
    const moriv::game::Color reply =
        mover == moriv::game::Color::Black ? moriv::game::Color::White : moriv::game::Color::Black;
    const float radius = 0.5F * g->cell;
    ASSERT_TRUE(first->pv[1].point());
    const auto second_at = geometry::point_center(*g, *first->pv[1].point());

    const struct {
        const char* name;
        moriv::game::Vec2 at;
        moriv::game::Color colour;
    } stones[] = {{"the first choice", first_at, mover}, {"the reply", second_at, reply}};

    for (const auto& stone : stones) {
        const double own = lit_share(after, stone.at, radius, picture(stone.colour),
                                     0.26F * g->cell, 0.4F * g->cell, 12);
        const double other = lit_share(
            after, stone.at, radius,
            picture(stone.colour == moriv::game::Color::Black ? moriv::game::Color::White
                                                              : moriv::game::Color::Black),
            0.26F * g->cell, 0.4F * g->cell, 12);
        EXPECT_GT(own, 0.8) << "at " << stone.name << ", line " << *line;
        EXPECT_LT(other, 0.05) << "at " << stone.name << ", line " << *line;
    }
}

// Waits until the program has written the dump `count` more times (a frame each), or 5 s.
void wait_for_frames(const fs::path& dump, int count) {
    std::string last = read_text(dump);
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (count > 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(50ms);
        std::string now = read_text(dump);
        if (now != last) {
            last = std::move(now);
            --count;
        }
    }
}

// The point a name such as "Q4" gives on a board of that height (no I column).
std::optional<moriv::game::Point> point_named(const std::string& name, std::uint8_t height) {
    static const std::string COLUMNS = "ABCDEFGHJKLMNOPQRST";
    if (name.size() < 2)
        return std::nullopt;
    const auto column = COLUMNS.find(name[0]);
    const int row = std::atoi(name.c_str() + 1);
    if (column == std::string::npos || row < 1 || row > height)
        return std::nullopt;
    return moriv::game::Point{static_cast<std::uint8_t>(column),
                              static_cast<std::uint8_t>(height - row)};
}

std::string first_word(const std::string& text) {
    return text.substr(0, text.find(' '));
}

// The discs of the map in the dump, each with its level in "row".
std::vector<nlohmann::json> map_discs(const nlohmann::json& nodes) {
    std::vector<nlohmann::json> out;
    for (const auto& n : nodes) {
        if (n.value("role", "") == "list_item" && n.value("name", "") == "Map move" &&
            n.contains("bounds"))
            out.push_back(n);
    }
    return out;
}

moriv::game::Vec2 middle_of(const nlohmann::json& node) {
    const auto& b = node["bounds"];
    return {b[0].get<float>() + b[2].get<float>() / 2, b[1].get<float>() + b[3].get<float>() / 2};
}

// The board's cell of a point, by the point's name.
std::optional<nlohmann::json> cell_named(const nlohmann::json& nodes, const std::string& point) {
    for (const auto& n : nodes) {
        if (n.value("role", "") == "cell" && n.value("name", "").rfind(point + ",", 0) == 0)
            return n;
    }
    return std::nullopt;
}

std::array<int, 3> level_rgb(std::uint32_t level) {
    return rgb_of(moriv::app::ui::to_draw(*moriv::app::panels::graph::level_colour(level)));
}

// The Ring map beside the board: once the engine has answered line queries the map holds discs
// of the first two levels; the pointer resting on a level-2 disc rings that line on the board
// in the level colours, and a click plays the line to it, as the board's record and the saved
// file show.
// Off for now: on a loaded machine the sanitized program draws a frame or two a second, the
// map's fit eases in over many seconds and a disc chosen from the dump can leave the map, so
// the run passes only about three times in four; the press fix itself is covered headless.
TEST_F(WindowE2e, DISABLED_RestingOnAMapsDiscRingsItsLineOnTheBoardAndAClickPlaysIt) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    fs::create_directories(dir_ / "data");
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    nlohmann::json settings;
    settings["ui"]["layout"] = {
        {"split", "vertical"},
        {"fraction", 0.5},
        {"first", {{"editor", "board"}}},
        {"second",
         {{"editor", "graph_radial"},
          {"force", {{"first", 3}, {"second", 2}, {"third", 0}, {"line", 3}}}}}};
    settings["engine"]["executable"] = MORIV_STANDIN_PATH;
    settings["engine"]["model"] = (dir_ / "net.bin.gz").string();
    settings["engine"]["max_visits"] = 40;
    settings["engine"]["launch_options"] = {{"standinTimeScale", "0.05"},
                                            {"standinVisitsPerSecond", "4000"}};
    settings["analysis"]["analyze_on_load"] = false;
    std::ofstream(dir_ / "data" / "settings.json") << settings.dump();

    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log,
                 "info,moriv_app::app::engine=debug");
    unsetenv("MORIV_ACCESS_DUMP");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    sh("xdotool mousemove --window " + win + " 4 300");

    // A level-2 disc of a move, once the map holds discs of both levels; each the only disc of
    // its level with its move (two replies can play the same point), so that it can be found
    // again by both.
    std::optional<nlohmann::json> target;
    std::optional<nlohmann::json> first_level;
    const auto end = std::chrono::steady_clock::now() + 40s;
    while (std::chrono::steady_clock::now() < end && !(target && first_level)) {
        std::this_thread::sleep_for(200ms);
        target.reset();
        first_level.reset();
        const auto discs = map_discs(dump_nodes(dump));
        for (const auto& d : discs) {
            const std::string move = first_word(d.value("value", ""));
            const int level = d.value("row", 0);
            const auto alike = std::count_if(discs.begin(), discs.end(), [&](const auto& e) {
                return e.value("row", 0) == level && first_word(e.value("value", "")) == move;
            });
            if (alike != 1 || !point_named(move, 19))
                continue;
            if (level == 2 && !target)
                target = d;
            if (level == 1 && !first_level)
                first_level = d;
        }
    }
    ASSERT_TRUE(target && first_level) << read_text(log);
    // The map moves less once the engine has settled on the position.
    wait_for_quiet_analysis(log);
    const std::string target_move = first_word(target->value("value", ""));
    const auto board_node = dump_node(dump, "board", "Board");
    ASSERT_TRUE(board_node);
    const std::string value_before = board_node->value("value", "");
    const int move_before = std::atoi(value_before.substr(value_before.rfind(' ') + 1).c_str());

    // Within a fifth of the disc's radius, well inside its fill: the fit eases in for a while,
    // and a frame of the sanitized program under load can take a good part of a second.
    const auto same_place = [](const nlohmann::json& a, const nlohmann::json& b) {
        const auto pa = middle_of(a);
        const auto pb = middle_of(b);
        const float r = a["bounds"][2].get<float>() / 2;
        return std::hypot(pa.x - pb.x, pa.y - pb.y) <= 0.2F * r;
    };
    const auto same_disc = [](const nlohmann::json& d, const nlohmann::json& like) {
        return d.value("row", 0) == like.value("row", 0) &&
               first_word(d.value("value", "")) == first_word(like.value("value", ""));
    };
    // The pointer rests on the disc (found again each time: the map may still move), and the
    // screenshot counts once the dump after it still shows the disc lit where it was.
    const auto pointed_disc = [&](const nlohmann::json& nodes) -> std::optional<nlohmann::json> {
        for (const auto& d : map_discs(nodes)) {
            if (same_disc(d, *target))
                return d;
        }
        return std::nullopt;
    };
    nlohmann::json nodes;
    bool pointed = false;
    const auto point_end = std::chrono::steady_clock::now() + 25s;
    while (!pointed && std::chrono::steady_clock::now() < point_end) {
        const auto disc = pointed_disc(dump_nodes(dump));
        if (!disc) {
            std::this_thread::sleep_for(200ms);
            continue;
        }
        if (!disc->value("selected", false)) {
            const auto at = middle_of(*disc);
            sh("xdotool mousemove --window " + win + " " +
               std::to_string(static_cast<int>(std::lround(at.x))) + " " +
               std::to_string(static_cast<int>(std::lround(at.y))));
            std::this_thread::sleep_for(250ms);
            continue;
        }
        // The board, drawn before the map in a frame, shows the line from the next frame on.
        wait_for_frames(dump, 2);
        screenshot("ring_map_line");
        nodes = dump_nodes(dump);
        const auto after = pointed_disc(nodes);
        pointed = after && after->value("selected", false) && same_place(*after, *disc);
    }
    ASSERT_TRUE(pointed) << "the disc of " << target_move << " never stayed lit under the pointer";
    const Screen line = load_screen(fs::path(MORIV_E2E_OUTPUT_DIR) / "ring_map_line.png");
    const auto ring_at = [&](const std::string& point) {
        const auto cell = cell_named(nodes, point);
        EXPECT_TRUE(cell) << point;
        if (!cell)
            return std::array<int, 3>{-1, -1, -1};
        const float s = (*cell)["bounds"][2].get<float>();
        return ring_colour(line, middle_of(*cell), 0.37F * s, 0.46F * s);
    };
    const auto second_ring = ring_at(target_move);
    EXPECT_TRUE(near(second_ring, level_rgb(2), 30)) << text_of(second_ring);
    // The move before it on the line is one of the first level's.
    bool first_ringed = false;
    for (const auto& d : map_discs(nodes)) {
        const std::string move = first_word(d.value("value", ""));
        if (d.value("row", 0) == 1 && point_named(move, 19) &&
            near(ring_at(move), level_rgb(1), 30))
            first_ringed = true;
    }
    EXPECT_TRUE(first_ringed) << "no first-level point of the line is ringed";

    // The click plays the line to the disc: two moves on, the disc's move the last. The map
    // may have moved on since the screenshot, and again between the dump and the press: the
    // pointer goes back onto the disc first, and the click is tried again while nothing was
    // played, as a user would.
    const std::string value_after =
        value_before.substr(0, value_before.rfind(' ') + 1) + std::to_string(move_before + 2);
    bool played = false;
    for (int attempt = 0; attempt < 3 && !played; ++attempt) {
        const auto click_end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < click_end) {
            const auto disc = pointed_disc(dump_nodes(dump));
            if (disc && disc->value("selected", false)) {
                sh("xdotool click --window " + win + " 1");
                break;
            }
            if (disc) {
                const auto at = middle_of(*disc);
                sh("xdotool mousemove --window " + win + " " +
                   std::to_string(static_cast<int>(std::lround(at.x))) + " " +
                   std::to_string(static_cast<int>(std::lround(at.y))));
            }
            std::this_thread::sleep_for(250ms);
        }
        const auto board_now = dump_node(dump, "board", "Board");
        played = dump_shows(dump, "board", "Board", value_after, 4s) ||
                 (board_now && board_now->value("value", "") != value_before);
    }
    ASSERT_TRUE(dump_shows(dump, "board", "Board", value_after)) << read_text(log);
    const auto last = cell_named(dump_nodes(dump), target_move);
    ASSERT_TRUE(last);
    EXPECT_NE(last->value("name", "").find("the last move"), std::string::npos)
        << last->value("name", "");
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);

    // The saved record holds the line: a node of the disc's move, two moves past the start.
    auto parsed = moriv::sgf::parser::parse(read_text(record));
    ASSERT_TRUE(parsed && !parsed->collection.empty());
    auto game = moriv::game::from_sgf_first(parsed->collection.front());
    ASSERT_TRUE(game);
    const auto want = point_named(target_move, game->height());
    ASSERT_TRUE(want);
    bool saved = false;
    std::vector<moriv::game::NodeKey> work{game->root()};
    while (!work.empty() && !saved) {
        const moriv::game::NodeKey node = work.back();
        work.pop_back();
        const auto mv = game->node_move(node);
        saved = mv && mv->vertex == moriv::game::Vertex::at(*want) &&
                game->entry(node).move_number() == static_cast<std::uint32_t>(move_before + 2);
        for (const moriv::game::NodeKey child : game->entry(node).children())
            work.push_back(child);
    }
    EXPECT_TRUE(saved) << read_text(record);
}

}  // namespace
