// The Count tool in the real program on two finished records: at the record's end the Count
// window's title and Total row are the game model's count of that position (the record's own
// dead marks, rules, komi and handicap, counted here by the test), and Set result writes that
// count's result into the record and shows its check.
#include "moriv/game/node_properties.h"
#include "moriv/game/score.h"

#include "app/panels/count/window.h"
#include "e2e/support.h"
#include "i18n/numbers.h"

namespace {
using namespace moriv_e2e;

// The last node of the record's main line.
moriv::game::NodeKey main_line_end(const moriv::game::Game& game) {
    moriv::game::NodeKey at = game.root();
    while (!game.entry(at).children().empty())
        at = game.entry(at).children().front();
    return at;
}

// The names of a dump node's children, by their column.
std::map<int, std::string> cells_of(const nlohmann::json& nodes, int parent) {
    std::map<int, std::string> out;
    for (const auto& n : nodes) {
        if (n.value("parent", -1) == parent && n.value("role", "") == "cell")
            out[n.value("column", -1)] = n.value("name", "");
    }
    return out;
}

// A node of the dump by role and name, once it also has the value given.
std::optional<nlohmann::json> node_with_value(const fs::path& dump,
                                              const std::string& role,
                                              const std::string& name,
                                              const std::string& value,
                                              std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& n : dump_nodes(dump)) {
            if (n.value("role", "") == role && n.value("name", "") == name &&
                n.value("value", "") == value)
                return n;
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

TEST_F(WindowE2e, TheCountToolCountsAFinishedRecordAsTheGameModelDoesAndSetsItsResult) {
    for (const char* name : {"panda1.sgf", "sgf-pro_game.sgf"}) {
        SCOPED_TRACE(name);
        const fs::path record = dir_ / "records" / name;
        fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / name, record);
        // The count as the game model makes it at the main line's end.
        const std::string text = read_text(record);
        auto parsed = moriv::sgf::parser::parse(text);
        ASSERT_TRUE(parsed && !parsed->collection.empty());
        auto game = moriv::game::from_sgf_first(parsed->collection.front());
        ASSERT_TRUE(game);
        const moriv::game::NodeKey end = main_line_end(*game);
        const moriv::game::Score expected = moriv::game::board::score(
            *game->position(end), moriv::game::territory_marks(*game, end), game->rules(),
            game->komi(), game->handicap());
        const std::string title = moriv::app::count::window_title(expected);
        const std::string result = moriv::game::board::result_text(expected);

        // F9 takes the Count tool.
        const fs::path data = dir_ / (std::string("data-") + name);
        fs::create_directories(data);
        std::ofstream(data / "settings.json") << R"({"keys": {"custom": {"tool_score": ["F9"]}}})";
        const fs::path dump = dir_ / (std::string(name) + ".access.json");
        const fs::path log = dir_ / (std::string(name) + ".log");
        DumpingProgram prog(dump, {"--data-dir", data.string(), record.string()}, log);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        ASSERT_TRUE(log_has(log, "first frame"));
        keys(win, "End");
        keys(win, "F9");

        const auto window = dump_node(dump, "window", title);
        ASSERT_TRUE(window) << "no window titled " << title << ": " << read_text(dump);
        // The Total row: Black's total, and White's with komi and handicap points.
        const nlohmann::json nodes = dump_nodes(dump);
        std::map<int, std::string> total;
        for (const auto& n : nodes) {
            if (n.value("role", "") == "row" && n.value("name", "") == "Total")
                total = cells_of(nodes, n.value("id", -1));
        }
        EXPECT_EQ(total[1], moriv::app::i18n::numbers::points_text(expected.black_total));
        EXPECT_EQ(total[2], moriv::app::i18n::numbers::points_text(
                                expected.white_bonus + (expected.komi + expected.white_total)));

        // Set result, unless the record holds this very result already; then its check shows.
        // The window comes up beside the board once the board is laid out, so the button is
        // clicked where it stands in the dumps of two frames alike, and again should a click
        // land before.
        bool set = node_with_value(dump, "button", "Set result", "set", 1s).has_value();
        for (int attempt = 0; attempt < 3 && !set; ++attempt) {
            const auto button = dump_steady(dump, "button", "Set result", 12s);
            ASSERT_TRUE(button) << read_text(dump);
            click_node(win, *button);
            set = node_with_value(dump, "button", "Set result", "set", 4s).has_value();
        }
        EXPECT_TRUE(set) << read_text(dump);
        keys(win, "ctrl+s");
        const std::string written = "RE[" + result + "]";
        const auto saved_by = std::chrono::steady_clock::now() + 10s;
        while (read_text(record).find(written) == std::string::npos &&
               std::chrono::steady_clock::now() < saved_by)
            std::this_thread::sleep_for(100ms);
        EXPECT_NE(read_text(record).find(written), std::string::npos) << read_text(record);
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    }
}

}  // namespace
