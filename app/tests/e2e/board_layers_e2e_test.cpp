// The layers a board adds over its position in the real program: with the stand-in engine
// analysing a record and the board set to play lines out on hover, the pointer resting on the
// engine's first choice shows that candidate's line as stones on the board, in place of the
// candidate's disc. The disc is found from the saved analysis and the board's rectangle on the
// screenshot; the accessibility dump tells the line shown. Beside it, the maps of the engine's
// lines in two layouts: the pointer on a disc rings that line on the board, and a click plays it.
// And the settings' limit on the candidates shown: with one, the board marks one disc.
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
    const auto node = wait_node_where(
        dump, [&](const nlohmann::json& n) { return n.value("name", "") == name; }, limit);
    if (!node)
        return std::nullopt;
    return node->value("value", "");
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

TEST_F(WindowE2e, RestingOnTheFirstChoicesDiscShowsItsLineOnTheBoard) {
    namespace board = moriv::app::board;
    namespace geometry = moriv::game::geometry;
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    const fs::path settings = dir_ / "data" / "settings.json";
    ASSERT_TRUE(settings_written_at_size(dir_, record, 1000, 760));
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
    const Screen before = load_screen(screenshot_path("line_preview_before"));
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
        window_at = geometry::point_center(dumped_board_geometry(n, game->width(), game->height()),
                                           *first->mv.point());
    }
    ASSERT_TRUE(window_at) << read_text(dump);
    sh("xdotool mousemove --window " + win + " " +
       std::to_string(static_cast<int>(std::lround(window_at->x))) + " " +
       std::to_string(static_cast<int>(std::lround(window_at->y))));
    const auto line = dump_value(dump, "Previewed line", 10s);
    ASSERT_TRUE(line) << read_text(dump);
    drawn(win, 300ms);
    screenshot("line_preview");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);

    // The crop of the screen around the first two moves of the line: the mover's shaded stone
    // where the disc was, the reply's at the line's second point, each its lit picture (and
    // not the other colour's).
    const Screen after = load_screen(screenshot_path("line_preview"));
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

// "Candidates shown" 1 in the settings file: with the stand-in analysing move 60 of a record,
// the board marks the engine's first choice and the game's next move with discs, and every
// other candidate of the saved analysis, which the default display would mark, shows the wood.
TEST_F(WindowE2e, OneCandidateShownMarksOneDiscBesideTheNextMove) {
    namespace board = moriv::app::board;
    namespace geometry = moriv::game::geometry;
    const fs::path record = dir_ / "records" / "pro.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "sgf-pro_game.sgf", record);
    fs::create_directories(dir_ / "data");
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    nlohmann::json settings;
    settings["ui"]["window_width"] = 1000;
    settings["ui"]["window_height"] = 760;
    // No other limit and no small dots: the count alone decides which candidates are marked.
    settings["display"]["candidate_count"] = 1;
    settings["display"]["candidate_threshold"] = nullptr;
    settings["display"]["candidate_min_visits"] = 0;
    settings["analysis"]["low_visits"] = 0;
    settings["engine"]["executable"] = MORIV_STANDIN_PATH;
    settings["engine"]["model"] = (dir_ / "net.bin.gz").string();
    settings["engine"]["max_visits"] = 80;
    settings["engine"]["launch_options"] = {{"standinTimeScale", "0.05"}};
    settings["analysis"]["analyze_on_load"] = false;
    ASSERT_TRUE(
        moriv::files::write_atomic(dir_ / "data" / "settings.json", settings.dump(2) + "\n"));

    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), "--move", "60", record.string()}, log,
                 "info,moriv_app::app::engine=debug");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "current node analysis updated", 60s)) << read_text(log);
    wait_for_quiet_analysis(log);
    drawn(win, 300ms);
    screenshot("one_candidate");
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);

    // What the saved analysis of move 60 holds, and which of its candidates each display marks.
    auto parsed = moriv::sgf::parser::parse(read_text(record));
    ASSERT_TRUE(parsed && !parsed->collection.empty());
    auto game = moriv::game::from_sgf_first(parsed->collection.front());
    ASSERT_TRUE(game);
    const auto node = game->node_at_move(game->line_end(game->root()), 60);
    ASSERT_TRUE(node);
    const moriv::review::sgf::LoadedAnalyses loaded = moriv::review::sgf::load_analyses(*game);
    const moriv::review::MistakeClasses classes = moriv::review::classes::defaults();
    const board::AnalysisInput input{loaded.analyses, classes, 1, true};
    const board::ViewOptions options;
    board::AnalysisDisplay all;
    all.candidate_threshold.reset();
    all.candidate_min_visits = 0;
    all.low_visits = 0;
    board::AnalysisDisplay one = all;
    one.candidate_count = 1;
    const auto marked = [&](const board::AnalysisDisplay& display) {
        const board::BoardView view = board::build_view(*game, *node, options, &input, display,
                                                        board::BoardStyle{}, std::nullopt);
        std::vector<moriv::game::Point> out;
        if (!view.candidates)
            return out;
        for (const auto& c : view.candidates->candidates) {
            if (c.mv.point() && (c.order == 0 || c.visits >= display.low_visits))
                out.push_back(*c.mv.point());
        }
        return out;
    };
    const std::vector<moriv::game::Point> shown = marked(one);
    const std::vector<moriv::game::Point> every = marked(all);
    const auto next = game->entry(*game->first_child(*node)).move();
    ASSERT_TRUE(next && next->point());
    ASSERT_LE(shown.size(), 2u);
    ASSERT_GE(every.size(), shown.size() + 3) << "with no count every candidate is marked";

    const board::BoardStyle style;
    const Screen screen = load_screen(screenshot_path("one_candidate"));
    const auto rect = board_on_screen(screen, style.board);
    ASSERT_TRUE(rect);
    auto g = geometry::fit(*rect, game->width(), game->height(), options.coordinates);
    ASSERT_TRUE(g);
    const auto wood = rgb_of(style.board);
    int discs = 0;
    for (const moriv::game::Point p : every) {
        const bool kept = std::find(shown.begin(), shown.end(), p) != shown.end();
        const auto ring =
            ring_colour(screen, geometry::point_center(*g, p), 0.22F * g->cell, 0.36F * g->cell);
        const bool disc = !near(ring, wood, 12);
        discs += disc ? 1 : 0;
        EXPECT_EQ(disc, kept) << "(" << int(p.x) << ", " << int(p.y) << ") " << text_of(ring);
    }
    EXPECT_EQ(discs, static_cast<int>(shown.size()));
    // The next move stays marked, whatever the count, when the engine has it among its own.
    const auto& candidates = loaded.analyses.at(*node).candidates;
    if (candidates.count(moriv::review::CandidateMove::at(*next->point())) > 0) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), *next->point()), shown.end());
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

// One map as the dump shows it: its node (with its bounds and whether it still moves) and its
// discs, each with its level in "row".
struct MapSeen {
    nlohmann::json map;
    std::vector<nlohmann::json> discs;

    bool busy() const { return map.value("busy", true); }

    std::optional<nlohmann::json> root() const {
        for (const auto& d : discs) {
            if (d.value("row", -1) == 0)
                return d;
        }
        return std::nullopt;
    }

    bool has_level(int level) const {
        return std::any_of(discs.begin(), discs.end(),
                           [&](const auto& d) { return d.value("row", -1) == level; });
    }
};

// The map inside the area of that name ("Darodavuz Ring area"), when the dump holds it.
std::optional<MapSeen> map_in(const nlohmann::json& nodes, const std::string& area) {
    std::optional<long> area_id;
    for (const auto& n : nodes) {
        if (n.value("role", "") == "area" && n.value("name", "") == area)
            area_id = n.value("id", -1L);
    }
    if (!area_id)
        return std::nullopt;
    std::optional<MapSeen> out;
    for (const auto& n : nodes) {
        if (n.value("role", "") == "list" && n.value("parent", -2L) == *area_id &&
            n.contains("bounds"))
            out = MapSeen{n, {}};
    }
    if (!out)
        return std::nullopt;
    const long map_id = out->map.value("id", -1L);
    for (const auto& n : map_discs(nodes)) {
        if (n.value("parent", -2L) == map_id)
            out->discs.push_back(n);
    }
    return out;
}

// How many pixels of the map's rectangle on the screen are in that level's colour.
int level_pixels(const Screen& screen, const nlohmann::json& map, std::uint32_t level) {
    const auto& b = map["bounds"];
    const auto want = level_rgb(level);
    int count = 0;
    const int x0 = std::max(static_cast<int>(b[0].get<float>()), 0);
    const int y0 = std::max(static_cast<int>(b[1].get<float>()), 0);
    const int x1 = std::min(static_cast<int>(b[0].get<float>() + b[2].get<float>()), screen.width);
    const int y1 = std::min(static_cast<int>(b[1].get<float>() + b[3].get<float>()), screen.height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            count += near(screen.at(x, y), want, 6) ? 1 : 0;
    }
    return count;
}

float radius_of(const nlohmann::json& disc) {
    return disc["bounds"][2].get<float>() / 2;
}

// Whether two records of a disc stand within a fifth of its radius of each other.
bool same_place(const nlohmann::json& a, const nlohmann::json& b) {
    const auto pa = middle_of(a);
    const auto pb = middle_of(b);
    return std::hypot(pa.x - pb.x, pa.y - pb.y) <= 0.2F * radius_of(a);
}

// The disc of that level and move (each picked disc is the only one of its level and move).
std::optional<nlohmann::json> disc_like(const MapSeen& map, const nlohmann::json& like) {
    for (const auto& d : map.discs) {
        if (d.value("row", -1) == like.value("row", -1) &&
            first_word(d.value("value", "")) == first_word(like.value("value", "")))
            return d;
    }
    return std::nullopt;
}

void point_at(const std::string& win, moriv::game::Vec2 at) {
    move_pointer(win, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
}

// The Darodavuz maps in the real program with the stand-in, one run per layout: Nodes and
// Ring beside the board in a layout of the settings, and the Advanced layout's Board and Graph
// maps. Once the engine has answered the maps' line queries, each map's part of the screen
// shows discs in the level colours 1 and 2; the pointer resting on a level-2 disc, its fill
// on the screen level 2's colour, rings its line on the board in the level colours; a click
// plays the line to it, every map of the layout moves on to the new node, and the saved file
// holds the line.
class MapsE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        record_ = dir_ / "records" / "branches.sgf";
        fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record_);
        dump_ = dir_ / "access.json";
        log_ = dir_ / "out.log";
        transcript_ = dir_ / "transcript.txt";
    }

    // Waits for the map to show discs of both levels below the node (its root disc that
    // node's move) and to stand still: at rest by its own word, or no disc moved by a pixel
    // for a second (the last frames of its easing move nothing that shows). The screenshot
    // taken then counts only when the dump after it shows every disc where it was. A map
    // still settling counts too when `settled` is off (the force layout takes 300 frames to
    // rest, many seconds of a loaded machine): then only its rectangle and levels count.
    std::optional<MapSeen> resting(const std::string& area,
                                   const std::string& root_move,
                                   bool settled = true) {
        const auto places = [](const MapSeen& m) {
            std::vector<std::pair<std::string, std::array<long, 3>>> out;
            for (const auto& d : m.discs) {
                const auto at = middle_of(d);
                out.emplace_back(d.value("value", "") + "/" + std::to_string(d.value("row", -1)),
                                 std::array<long, 3>{std::lround(at.x), std::lround(at.y),
                                                     std::lround(radius_of(d))});
            }
            return out;
        };
        std::optional<decltype(places(MapSeen{}))> last;
        auto still_since = std::chrono::steady_clock::now();
        const auto end = still_since + 40s;
        while (std::chrono::steady_clock::now() < end) {
            auto seen = map_in(dump_nodes(dump_), area);
            const auto root = seen ? seen->root() : std::nullopt;
            if (!seen || !seen->has_level(1) || !seen->has_level(2) || !root ||
                (!root_move.empty() && first_word(root->value("value", "")) != root_move)) {
                last.reset();
                std::this_thread::sleep_for(150ms);
                continue;
            }
            const auto now = places(*seen);
            if (now != last) {
                last = now;
                still_since = std::chrono::steady_clock::now();
            }
            const bool still = !seen->busy() || std::chrono::steady_clock::now() - still_since > 1s;
            if (settled && !still) {
                std::this_thread::sleep_for(150ms);
                continue;
            }
            screenshot("maps_resting");
            if (!settled)
                return seen;
            const auto after = map_in(dump_nodes(dump_), area);
            if (after && places(*after) == now)
                return seen;
        }
        return std::nullopt;
    }

    // The map's part of the screen shows discs of the first two levels' colours.
    void expect_level_colours(const std::string& area, const MapSeen& map) {
        const Screen screen = load_screen(screenshot_path("maps_resting"));
        ASSERT_GT(screen.width, 0);
        for (std::uint32_t level : {1U, 2U}) {
            EXPECT_GT(level_pixels(screen, map.map, level), 20)
                << area << ": no disc in the colour of level " << level;
        }
    }

    // The largest level-2 disc that is the only one of its level and move.
    static std::optional<nlohmann::json> level_two_disc(const MapSeen& map) {
        std::optional<nlohmann::json> best;
        for (const auto& d : map.discs) {
            const std::string move = first_word(d.value("value", ""));
            const auto alike =
                std::count_if(map.discs.begin(), map.discs.end(), [&](const auto& e) {
                    return e.value("row", -1) == d.value("row", -1) &&
                           first_word(e.value("value", "")) == move;
                });
            if (d.value("row", -1) == 2 && alike == 1 && point_named(move, 19) &&
                (!best || radius_of(d) > radius_of(*best)))
                best = d;
        }
        return best;
    }

    // Whether the disc's fill on the last screen of the resting map is level 2's colour.
    static bool in_level_two_colour(const nlohmann::json& disc) {
        const Screen screen = load_screen(screenshot_path("maps_resting"));
        const float r = radius_of(disc);
        return near(ring_colour(screen, middle_of(disc), 0.45F * r, 0.7F * r), level_rgb(2), 24);
    }

    // The pointer rests on the disc (placed again while the map moves it) until the map lights
    // it and the board shows its line; then the screen is taken, and it counts once the dump
    // after it still shows the same. Answers the line's moves ("WQ4 BD16 …").
    std::optional<std::string> rest_on(const std::string& win,
                                       const std::string& area,
                                       const nlohmann::json& disc) {
        const auto end = std::chrono::steady_clock::now() + 25s;
        while (std::chrono::steady_clock::now() < end) {
            const auto nodes = dump_nodes(dump_);
            const auto map = map_in(nodes, area);
            const auto now = map ? disc_like(*map, disc) : std::nullopt;
            if (!now) {
                std::this_thread::sleep_for(150ms);
                continue;
            }
            std::optional<std::string> line;
            for (const auto& n : nodes) {
                if (n.value("role", "") == "text" && n.value("name", "") == "Previewed line")
                    line = n.value("value", "");
            }
            if (!now->value("selected", false) || !line) {
                point_at(win, middle_of(*now));
                settle(win, POINTER_FRAMES, 200ms);
                continue;
            }
            screenshot("maps_pointed");
            const auto after_nodes = dump_nodes(dump_);
            const auto after_map = map_in(after_nodes, area);
            const auto after = after_map ? disc_like(*after_map, disc) : std::nullopt;
            if (after && after->value("selected", false) && same_place(*after, *now)) {
                pointed_ = after_nodes;
                return line;
            }
        }
        return std::nullopt;
    }

    // The value the board's node shows now.
    std::string board_value() {
        const auto board = dump_node(dump_, "board", "Board");
        return board ? board->value("value", "") : std::string();
    }

    // Points at a level-2 disc of the map, checks the board's rings, clicks and checks that the
    // line was played to it; answers the disc's move.
    std::string point_and_play(const std::string& win,
                               const std::string& area,
                               const std::string& root_move) {
        const auto map = resting(area, root_move);
        EXPECT_TRUE(map) << area << " never showed both levels at rest: " << read_text(log_);
        if (!map)
            return {};
        expect_level_colours(area, *map);
        auto disc = level_two_disc(*map);
        EXPECT_TRUE(disc) << area << ": no level-2 disc of its own move";
        if (!disc)
            return {};
        // A disc too small to rest on is brought closer by the wheel, as a user would: the
        // map zooms about the pointer.
        if (const float r = radius_of(*disc); r < 9.0F) {
            point_at(win, middle_of(*disc));
            const int notches = static_cast<int>(std::ceil(std::log(11.0F / r) / 0.1F));
            sh("xdotool click --repeat " + std::to_string(notches) + " --delay 40 --window " + win +
               " 4");
            const auto zoomed = resting(area, root_move);
            disc = zoomed ? disc_like(*zoomed, *disc) : std::nullopt;
            EXPECT_TRUE(disc) << area << ": the disc left the zoomed map";
            if (!disc)
                return {};
            EXPECT_GE(radius_of(*disc), 9.0F) << area;
        }
        EXPECT_TRUE(in_level_two_colour(*disc)) << area << ": " << disc->dump();
        std::string move = first_word(disc->value("value", ""));
        const std::string before = board_value();
        const int move_before = std::atoi(before.substr(before.rfind(' ') + 1).c_str());

        const auto line = rest_on(win, area, *disc);
        EXPECT_TRUE(line) << area << ": the disc of " << move << " never stayed lit";
        if (!line)
            return {};
        // The line's first two moves, ringed on the board in the colours of levels 1 and 2.
        std::istringstream words(*line);
        std::string first, second;
        words >> first >> second;
        first = first.empty() ? first : first.substr(1);
        second = second.empty() ? second : second.substr(1);
        EXPECT_EQ(second, move) << *line;
        const Screen screen = load_screen(screenshot_path("maps_pointed"));
        for (const auto& [point, level] : {std::pair{first, 1U}, std::pair{second, 2U}}) {
            const auto cell = cell_named(pointed_, point);
            EXPECT_TRUE(cell) << point;
            if (!cell)
                continue;
            const float s = (*cell)["bounds"][2].get<float>();
            const auto ring = ring_colour(screen, middle_of(*cell), 0.37F * s, 0.46F * s);
            EXPECT_TRUE(near(ring, level_rgb(level), 30))
                << area << ": " << point << " ringed " << text_of(ring) << ", line " << *line;
        }

        // The click plays the line to the disc: two moves on, the disc's move the last. The
        // pointer goes back onto the disc first should it have moved, and the click is tried
        // again while nothing was played, as a user would.
        const std::string after =
            before.substr(0, before.rfind(' ') + 1) + std::to_string(move_before + 2);
        bool played = false;
        for (int attempt = 0; attempt < 3 && !played; ++attempt) {
            const auto click_end = std::chrono::steady_clock::now() + 10s;
            while (std::chrono::steady_clock::now() < click_end) {
                const auto seen = map_in(dump_nodes(dump_), area);
                const auto now = seen ? disc_like(*seen, *disc) : std::nullopt;
                if (now && now->value("selected", false)) {
                    sh("xdotool click --window " + win + " 1");
                    break;
                }
                if (now)
                    point_at(win, middle_of(*now));
                settle(win, POINTER_FRAMES, 200ms);
            }
            played = dump_shows(dump_, "board", "Board", after, 5s) || board_value() != before;
        }
        EXPECT_EQ(board_value(), after) << area << ": " << read_text(log_);
        const auto last = cell_named(dump_nodes(dump_), move);
        EXPECT_TRUE(last && last->value("name", "").find("the last move") != std::string::npos)
            << move;
        // The pointer leaves the maps, which move on to the new node.
        point_at(win, {4, 300});
        return move;
    }

    // Every map of the list shows discs of both levels below the node of that move.
    void expect_moved_on(const std::vector<std::string>& areas, const std::string& move) {
        for (const std::string& area : areas) {
            const auto map = resting(area, move, false);
            EXPECT_TRUE(map) << area << " did not move on to " << move;
            if (map)
                expect_level_colours(area, *map);
        }
    }

    // One run of the program with the stand-in, in the layout given (none: the Advanced
    // layout of a fresh data folder): a level-2 disc of the first map pointed at and clicked,
    // every map moved on to its node, the line saved.
    void play_a_line_on(const std::optional<nlohmann::json>& layout,
                        const std::string& clicked_map,
                        const std::vector<std::string>& maps) {
        fs::create_directories(dir_ / "data");
        { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
        nlohmann::json settings;
        if (layout)
            settings["ui"]["layout"] = *layout;
        // A smaller window draws its frames sooner, and the maps need some 60 of them to
        // come to rest.
        settings["ui"]["window_width"] = 900;
        settings["ui"]["window_height"] = 640;
        settings["engine"]["executable"] = MORIV_STANDIN_PATH;
        settings["engine"]["model"] = (dir_ / "net.bin.gz").string();
        settings["engine"]["max_visits"] = 40;
        settings["engine"]["launch_options"] = {{"standinTimeScale", "0.05"},
                                                {"standinVisitsPerSecond", "4000"},
                                                {"standinTranscript", transcript_.string()}};
        settings["analysis"]["analyze_on_load"] = false;
        std::ofstream(dir_ / "data" / "settings.json") << settings.dump();

        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        Program prog({"--data-dir", (dir_ / "data").string(), record_.string()}, log_,
                     "info,moriv_app::app::engine=debug");
        unsetenv("MORIV_ACCESS_DUMP");
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        point_at(win, {4, 300});
        const auto board = dump_node(dump_, "board", "Board", 30s);
        ASSERT_TRUE(board) << read_text(log_);
        const std::string start = board->value("value", "");
        const int start_move = std::atoi(start.substr(start.rfind(' ') + 1).c_str());
        ASSERT_GT(start_move, 0) << start;

        const std::string move = point_and_play(win, clicked_map, "");
        ASSERT_FALSE(move.empty());
        expect_moved_on(maps, move);
        // The maps' second level came from line queries: the transcript holds queries of the
        // record's moves and one more.
        std::size_t line_queries = 0;
        {
            std::istringstream lines(read_text(transcript_));
            std::string line;
            while (std::getline(lines, line)) {
                const auto at = line.find(" stdin ");
                if (at == std::string::npos)
                    continue;
                const auto j = nlohmann::json::parse(line.substr(at + 7), nullptr, false);
                if (j.is_object() && j.contains("moves") &&
                    j["moves"].size() == static_cast<std::size_t>(start_move) + 1)
                    ++line_queries;
            }
        }
        EXPECT_GT(line_queries, 0u) << read_text(transcript_);

        keys(win, "ctrl+s");
        ASSERT_TRUE(log_has(log_, "Saved " + record_.string())) << read_text(log_);
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log_);

        // The saved record holds the line: a node of the disc's move, two moves past the start.
        auto parsed = moriv::sgf::parser::parse(read_text(record_));
        ASSERT_TRUE(parsed && !parsed->collection.empty());
        auto game = moriv::game::from_sgf_first(parsed->collection.front());
        ASSERT_TRUE(game);
        const auto want = point_named(move, game->height());
        ASSERT_TRUE(want);
        bool saved = false;
        std::vector<moriv::game::NodeKey> work{game->root()};
        while (!work.empty() && !saved) {
            const moriv::game::NodeKey node = work.back();
            work.pop_back();
            const auto mv = game->node_move(node);
            saved = mv && mv->vertex == moriv::game::Vertex::at(*want) &&
                    game->entry(node).move_number() == static_cast<std::uint32_t>(start_move + 2);
            for (const moriv::game::NodeKey child : game->entry(node).children())
                work.push_back(child);
        }
        EXPECT_TRUE(saved) << move << ": " << read_text(record_);
    }

    fs::path record_;
    fs::path dump_;
    fs::path log_;
    fs::path transcript_;
    nlohmann::json pointed_;
};

TEST_F(MapsE2e, InALayoutWithNodesAndRingALevelTwoDiscRingsItsLineAndAClickPlaysIt) {
    const nlohmann::json force = {{"first", 3}, {"second", 2}, {"third", 0}, {"line", 3}};
    play_a_line_on(nlohmann::json{{"split", "vertical"},
                                  {"fraction", 0.45},
                                  {"first", {{"editor", "board"}}},
                                  {"second",
                                   {{"split", "horizontal"},
                                    {"fraction", 0.5},
                                    {"first", {{"editor", "graph_force"}, {"force", force}}},
                                    {"second", {{"editor", "graph_radial"}, {"force", force}}}}}},
                   "Darodavuz Ring area", {"Darodavuz Nodes area", "Darodavuz Ring area"});
}

TEST_F(MapsE2e, InTheAdvancedLayoutALevelTwoDiscRingsItsLineAndAClickPlaysIt) {
    play_a_line_on(std::nullopt, "Darodavuz Graph area",
                   {"Darodavuz Board area", "Darodavuz Graph area"});
}

}  // namespace
