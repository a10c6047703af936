// The layers a board adds over its position in the real program: with the stand-in engine
// analysing a record and the board set to play lines out on hover, the pointer resting on the
// engine's first choice shows that candidate's line as stones on the board, in place of the
// candidate's disc. The disc is found from the saved analysis and the board's rectangle on the
// screenshot; the accessibility dump tells the line shown.
#include "board/lit_stones.h"
#include "e2e/support.h"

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

}  // namespace
