// The real program's Players area on a virtual display, on a handicap game record: each side's
// strip names the root's player with rank, counts the captures the game library counts at the
// node on the board (none are taken in this game), and "To play" marks the side to play, at the
// root, at the last move and one move before it; on a record with a capture and the sides'
// time left, the clocks, the captures and the tint of the side to play's strip on the screen.
// The strips are read through the program's accessibility record.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// One side's strip as the dump shows it: its texts, and which of them carries "To play".
struct Strip {
    bool found = false;
    bool selected = false;
    std::vector<std::string> texts;
    std::string to_play_text;
};

Strip strip_of(const nlohmann::json& nodes, const std::string& colour_word) {
    Strip s;
    std::int64_t id = -1;
    for (const auto& n : nodes) {
        if (n.value("role", "") == "group" && n.value("name", "") == colour_word) {
            id = n.value("id", std::int64_t{-1});
            s.found = true;
            s.selected = n.value("selected", false);
            break;
        }
    }
    for (const auto& n : nodes) {
        if (id < 0 || n.value("parent", std::int64_t{-2}) != id)
            continue;
        s.texts.push_back(n.value("name", ""));
        if (n.value("value", "") == "To play")
            s.to_play_text = n.value("name", "");
    }
    return s;
}

bool has_text(const Strip& s, const std::string& text) {
    return std::find(s.texts.begin(), s.texts.end(), text) != s.texts.end();
}

// The record gives the ranks as they stand, trailing space and all.
bool has_text_starting(const Strip& s, const std::string& start) {
    return std::any_of(s.texts.begin(), s.texts.end(),
                       [&](const std::string& t) { return t.rfind(start, 0) == 0; });
}

std::string captures_text(int count) {
    return count == 1 ? "1 capture" : std::to_string(count) + " captures";
}

class PlayersE2e : public WindowE2e {};

TEST_F(PlayersE2e, NamesRanksCapturesAndTheSideToPlayFollowTheNode) {
    const fs::path record = dir_ / "records" / "panda1.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "panda1.sgf", record);
    fs::create_directories(dir_ / "data");
    nlohmann::json settings;
    settings["ui"]["layout"] = {{"split", "vertical"},
                                {"fraction", 0.15},
                                {"first", {{"editor", "players"}}},
                                {"second", {{"editor", "board"}}}};
    std::ofstream(dir_ / "data" / "settings.json") << settings.dump();

    auto parsed = moriv::sgf::parser::parse(read_text(record));
    ASSERT_TRUE(parsed && !parsed->collection.empty());
    auto game = moriv::game::from_sgf_first(parsed->collection.front());
    ASSERT_TRUE(game);
    const std::vector<moriv::game::NodeKey> line = game->main_line();
    ASSERT_GT(line.size(), 3u);

    const fs::path dump = dir_ / "access.json";
    const fs::path log = dir_ / "out.log";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());

    // Each stop: the keys that reach it and the node they reach.
    struct Stop {
        const char* keys;
        moriv::game::NodeKey node;
    };

    const std::vector<Stop> stops{
        {"Home", line.front()}, {"End", line.back()}, {"Left", line[line.size() - 2]}};
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.keys);
        keys(win, stop.keys);
        const auto position = game->position(stop.node);
        ASSERT_TRUE(position);
        const int black_captures =
            static_cast<int>(position->captures_of(moriv::game::Color::Black));
        const int white_captures =
            static_cast<int>(position->captures_of(moriv::game::Color::White));
        const bool black_to_play = game->to_play(stop.node) == moriv::game::Color::Black;
        // The dump may still show the frame before the keys: wait for this node's counts.
        Strip black;
        Strip white;
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            const auto nodes = dump_nodes(dump);
            black = strip_of(nodes, "black");
            white = strip_of(nodes, "white");
            if (has_text(black, captures_text(black_captures)) &&
                has_text(white, captures_text(white_captures)) && black.selected == black_to_play)
                break;
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(black.found && white.found) << read_text(log);
        EXPECT_TRUE(has_text_starting(black, "player2 (12k"))
            << testing::PrintToString(black.texts);
        EXPECT_TRUE(has_text(white, "player1 (11k+)")) << testing::PrintToString(white.texts);
        EXPECT_TRUE(has_text(black, captures_text(black_captures)))
            << testing::PrintToString(black.texts);
        EXPECT_TRUE(has_text(white, captures_text(white_captures)))
            << testing::PrintToString(white.texts);
        EXPECT_EQ(black.selected, black_to_play);
        EXPECT_EQ(white.selected, !black_to_play);
        EXPECT_EQ(black.to_play_text.empty(), !black_to_play);
        EXPECT_EQ(white.to_play_text.empty(), black_to_play);
    }
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(15s), 0) << read_text(log);
}

// The commonest colour of a strip's rectangle on the screen: its fill.
std::array<int, 3> fill_of(const Screen& screen, const Widget& strip) {
    std::map<std::array<int, 3>, int> counts;
    const int x1 = std::min(screen.width, static_cast<int>(strip.x + strip.width));
    const int y1 = std::min(screen.height, static_cast<int>(strip.y + strip.height));
    for (int y = std::max(0, static_cast<int>(strip.y)); y < y1; ++y) {
        for (int x = std::max(0, static_cast<int>(strip.x)); x < x1; ++x)
            ++counts[screen.at(x, y)];
    }
    if (counts.empty())
        return {-1, -1, -1};
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

TEST_F(PlayersE2e, CapturesClocksAndTheTintOfTheSideToPlayOnTheScreen) {
    // Black's third move takes White's corner stone; each move leaves its side's time.
    const fs::path record = dir_ / "records" / "clock.sgf";
    std::ofstream(record) << "(;GM[1]FF[4]SZ[9]PB[Alpha]BR[3d]PW[Beta]WR[2d]TM[600]"
                             ";B[ba]BL[590];W[aa]WL[595];B[ab]BL[580];W[ee]WL[570])";
    fs::create_directories(dir_ / "data");
    nlohmann::json settings;
    settings["ui"]["layout"] = {{"split", "vertical"},
                                {"fraction", 0.15},
                                {"first", {{"editor", "players"}}},
                                {"second", {{"editor", "board"}}}};
    std::ofstream(dir_ / "data" / "settings.json") << settings.dump();
    const fs::path dump = dir_ / "access.json";
    const fs::path log = dir_ / "out.log";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());

    struct Stop {
        const char* keys;
        bool black_to_play;
        const char* black_clock;
        const char* white_clock;
        int black_captures;
    };

    const std::vector<Stop> stops{{"End", true, "9:40", "9:30", 1},
                                  {"Left", false, "9:40", "9:55", 1},
                                  {"Left", true, "9:50", "9:55", 0}};
    std::optional<std::array<int, 3>> tint;
    std::optional<std::array<int, 3>> plain;
    for (const Stop& stop : stops) {
        SCOPED_TRACE(std::string(stop.keys) + (stop.black_to_play ? ", Black" : ", White"));
        keys(win, stop.keys);
        Strip black;
        Strip white;
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            const auto nodes = dump_nodes(dump);
            black = strip_of(nodes, "black");
            white = strip_of(nodes, "white");
            if (has_text(black, stop.black_clock) && has_text(white, stop.white_clock) &&
                has_text(black, captures_text(stop.black_captures)) &&
                black.selected == stop.black_to_play)
                break;
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(black.found && white.found) << read_text(log);
        EXPECT_TRUE(has_text(black, stop.black_clock)) << testing::PrintToString(black.texts);
        EXPECT_TRUE(has_text(white, stop.white_clock)) << testing::PrintToString(white.texts);
        EXPECT_TRUE(has_text(black, captures_text(stop.black_captures)))
            << testing::PrintToString(black.texts);
        EXPECT_TRUE(has_text(white, captures_text(0))) << testing::PrintToString(white.texts);
        EXPECT_EQ(black.selected, stop.black_to_play);

        // The side to play's strip is tinted, the other shows the panel: the two fills
        // differ, and they change places with the turn.
        settle(win, POINTER_FRAMES | INPUT_FRAMES, 300ms);
        screenshot(std::string("players-") + stop.keys + (stop.black_to_play ? "-b" : "-w"));
        const Screen screen = load_screen(screenshot_path(std::string("players-") + stop.keys +
                                                          (stop.black_to_play ? "-b" : "-w")));
        ASSERT_GT(screen.width, 0);
        const Widget black_strip = widget_in(dump, "group", "black");
        const Widget white_strip = widget_in(dump, "group", "white");
        ASSERT_TRUE(black_strip.found && white_strip.found);
        const auto to_play = fill_of(screen, stop.black_to_play ? black_strip : white_strip);
        const auto other = fill_of(screen, stop.black_to_play ? white_strip : black_strip);
        EXPECT_FALSE(near(to_play, other, 6)) << text_of(to_play) << " and " << text_of(other);
        if (!tint) {
            tint = to_play;
            plain = other;
        } else {
            EXPECT_TRUE(near(to_play, *tint, 6)) << text_of(to_play) << " for " << text_of(*tint);
            EXPECT_TRUE(near(other, *plain, 6)) << text_of(other) << " for " << text_of(*plain);
        }
    }
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(15s), 0) << read_text(log);
}

}  // namespace
