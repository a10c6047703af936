// Every setting that governs what the boards, the panels and the analysis modes do reaches
// them in the running program, from the file at start and when it changes while the program
// runs. One row per field of the engine, analysis and display sections (a field added there
// without a row fails the test): the row sets the field on an App built as the program builds
// it, with an analysed record in the standard layout, runs its frames and checks what the field
// names; a field whose effect a headless App cannot show says why in its row.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "moriv/docking/tree.h"
#include "moriv/game/command.h"
#include "moriv/game/history.h"
#include "moriv/review/review.h"

#include "app/analysis_modes.h"
#include "app/app.h"
#include "app/board/input.h"
#include "app/frame.h"
#include "app/navigation.h"
#include "app/startup.h"
#include "areas.h"
#include "board/analysed_game.h"
#include "editor.h"
#include "i18n/i18n.h"
#include "settings/settings_fields.h"
#include "support/draw_probe.h"
#include "support/drawn_text.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
namespace dk = moriv::docking;
using namespace std::chrono_literals;
using board::testing::candidate;
using board::testing::play;
using board::testing::rooted;
using settings::Settings;
using settings::TextField;

// Where the analysed position's layers land.
constexpr game::Point FIRST{2, 5};         // the engine's first choice
constexpr game::Point CLOSE{13, 7};        // 0.4 points behind it
constexpr game::Point FEW{16, 9};          // few visits: a small dot by default
constexpr game::Point COSTLY{8, 14};       // 2 points behind: past the default loss limit
constexpr game::Point NEXT{10, 12};        // the game's next move, 4 points behind
constexpr game::Point OWNED{0, 0};         // Black's, at 0.9
constexpr game::Point STONE{3, 3};         // Black's first stone
constexpr game::Point EMPTY{6, 10};        // nothing of the engine's
constexpr game::Point LABELLED_A{17, 17};  // where the Label tool is used
constexpr game::Point LABELLED_B{17, 16};

const std::map<std::string, game::Point>& watched_points() {
    static const std::map<std::string, game::Point> points{
        {"first", FIRST}, {"close", CLOSE}, {"few", FEW},     {"costly", COSTLY},
        {"next", NEXT},   {"owned", OWNED}, {"stone", STONE}, {"empty", EMPTY}};
    return points;
}

// Four moves and a fifth to come, with the engine's view of the position after the fourth.
void analysed_record(App& app) {
    game::Game& g = app.doc.game();
    std::vector<game::NodeKey> line{g.root()};
    for (const auto& [colour, at] : {std::pair{"B", "dd"}, {"W", "pp"}, {"B", "dp"}, {"W", "pd"}})
        line.push_back(play(g, line.back(), colour, at));
    play(g, line.back(), "B", "km");
    // A variation beside the main line, so that the tree draws a branch.
    play(g, line[2], "B", "qd");
    app.doc.current = line.back();
    review::Review& rv = app.doc.review();
    const double leads[] = {0.0, 0.5, 3.5, 1.0, 1.0};
    for (std::size_t i = 0; i < line.size(); ++i)
        rv.analyses[line[i]] = rooted(leads[i], 200);
    // White's fourth move was the engine's first choice, a point ahead of its second and the
    // policy's favourite: a highlight only with a smaller margin or a lower rank than the
    // defaults ask.
    review::NodeAnalysis& before = rv.analyses[line[3]];
    for (const review::Candidate& c :
         {candidate({15, 3}, 0, 0.0, 150), candidate({9, 9}, 1, 1.0, 50)})
        before.candidates[c.mv] = c;
    std::vector<float> policy(19 * 19 + 1, 0.0F);
    policy[3 * 19 + 15] = 0.5F;
    before.policy = policy;
    review::NodeAnalysis& a = rv.analyses[line.back()];
    for (const review::Candidate& c :
         {candidate(FIRST, 0, 1.0, 100), candidate(CLOSE, 1, 0.6, 60), candidate(FEW, 2, 0.2, 6),
          candidate(COSTLY, 3, -1.0, 30), candidate(NEXT, 4, -3.0, 2)})
        a.candidates[c.mv] = c;
    std::vector<float> ownership(19 * 19, 0.0F);
    ownership[OWNED.y * 19 + OWNED.x] = 0.9F;
    a.ownership = ownership;
    ++app.doc.change_counter;
}

// What one App showed: the colours drawn on each watched point of the board, a print of all
// the frame drew, its text, its accessibility record, the labels the Label tool placed, and
// after which result of a scripted search Analyze Deeper ended (-1: it ran on).
struct Seen {
    std::map<std::string, std::vector<ImU32>> points;
    std::size_t print = 0;
    std::string text;
    std::set<std::string> access;
    std::vector<std::string> labels;
    int settled_at = -1;
    int candidate_rows = -1;  // in the Candidates panel's table

    bool operator==(const Seen&) const = default;
};

// Whether the board draws anything on the point beyond what it draws on an empty one.
bool marked(const Seen& s, const std::string& point) {
    const std::vector<ImU32>& at = s.points.at(point);
    const std::vector<ImU32>& plain = s.points.at("empty");
    return std::any_of(at.begin(), at.end(), [&](ImU32 c) {
        return std::find(plain.begin(), plain.end(), c) == plain.end();
    });
}

std::size_t print_of(const ImDrawData& data) {
    std::size_t h = 0;
    for (const auto& [x, y, u, v, c] : moriv::app::testing::drawn_triangles(data)) {
        for (const std::size_t part :
             {std::hash<float>{}(x), std::hash<float>{}(y), std::hash<float>{}(u),
              std::hash<float>{}(v), static_cast<std::size_t>(c)})
            h = h * 1000003U ^ part;
    }
    return h;
}

const access::Node* board_node() {
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Board && n.bounds)
            return &n;
    }
    return nullptr;
}

// The screen centre of a point of the 19×19 board the last frame drew.
std::optional<ImVec2> centre_of(game::Point p) {
    const access::Node* node = board_node();
    if (node == nullptr)
        return std::nullopt;
    const float cell = node->bounds->width / 18;
    return ImVec2(node->bounds->x + p.x * cell, node->bounds->y + p.y * cell);
}

// Results of the focus for the scripted search: one a second, 500 visits apart, the root
// still, the first choice still, and the second choice's win rate and score swinging by
// amounts that shrink result by result (0.01 / (k + 1) and 0.5 / (k + 1)).
int settle_script(App& app) {
    app.commands.mode.mode = AnalysisMode::Deeper;
    const auto start = review::SettleClock::time_point{} + 1h;
    for (std::uint32_t k = 0; k < 30; ++k) {
        review::SettleSample sample;
        sample.node = app.doc.current;
        sample.winrate = 0.5;
        sample.score_lead = 1.0;
        sample.visits = 500 * (k + 1);
        const double swing = k % 2 == 0 ? 0.0 : 1.0 / (k + 1);
        sample.candidates = {
            {review::CandidateMove::at(FIRST), 0.5, 1.0},
            {review::CandidateMove::at(CLOSE), 0.45 + 0.01 * swing, 0.4 + 0.5 * swing}};
        review::ReviewUpdate update;
        update.settle_samples.push_back(sample);
        analysis_modes::after_analysis_update(app, update, start + k * 1s);
        if (app.commands.mode.mode == AnalysisMode::None)
            return static_cast<int>(k);
    }
    return -1;
}

using Change = std::function<void(Settings&)>;

constexpr int FRAMES = 4;

// The App of `at_start` (written to its file and read back, as a launch reads it) with the
// analysed record, the board's ownership layer on, FRAMES frames, then `live` applied to its
// running settings and FRAMES frames more; then the Label tool placed twice and the scripted
// search run.
Seen observe(const fs::path& dir, const Settings& at_start, const Change& live) {
    Seen seen;
    testing::HeadlessImgui ui(ImVec2(2560, 1600));
    fs::remove_all(dir);
    startup::StartupOptions opts = testing::data_folder_options(dir);
    fs::create_directories(dir / "data");
    EXPECT_TRUE(settings::save(at_start, *opts.settings_path));
    opts.settings = settings::load(*opts.settings_path).settings;
    testing::answer_welcome(opts.settings);
    startup::setup_locale_and_style(opts);
    auto app = testing::build_app(std::move(opts));
    if (!app)
        return seen;
    analysed_record(*app);
    for (const auto leaf : dk::tree::leaves(app->docking.layout)) {
        auto* area = app->docking.layout.area(leaf)->as<areas::Area>();
        if (area != nullptr && area->editor == areas::Editor::Board)
            area->view.ownership = true;
    }
    const auto frame = [&]() {
        FrameIo io;
        ui.frame([&]() { frame::update(*app, io); });
    };
    for (int i = 0; i < FRAMES; ++i)
        frame();
    if (live)
        live(app->shell.settings);
    for (int i = 0; i < FRAMES; ++i)
        frame();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const auto& [name, p] : watched_points()) {
        if (const auto at = centre_of(p))
            seen.points[name] = testing::colours_at(data, *at);
    }
    EXPECT_EQ(seen.points.size(), watched_points().size()) << "no board drawn";
    seen.print = print_of(data);
    seen.text = testing::drawn_text(data);
    for (const access::Node& n : access::last_frame()) {
        seen.access.insert(n.name + " = " + n.value);
        if (n.role == access::Role::Table && n.name == i18n::tr("board-candidates-table"))
            seen.candidate_rows = n.rows - 1;
    }

    app->board_input.tool = board::tool::Label{};
    for (const game::Point p : {LABELLED_A, LABELLED_B}) {
        const auto at = centre_of(p);
        if (!at)
            break;
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = *at;
        frame();
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
    }
    seen.labels = board_input::node_labels(app->doc.game(), app->doc.current);
    seen.settled_at = settle_script(*app);
    testing::exit_app(*app);
    return seen;
}

using Effect = std::function<::testing::AssertionResult(const Seen& before, const Seen& after)>;

::testing::AssertionResult check(bool ok, const std::string& what) {
    return ok ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << what;
}

// The frame drew something else.
Effect draws_otherwise() {
    return [](const Seen& before, const Seen& after) {
        return check(before.print != after.print, "the frame drew the same");
    };
}

// The point's colours changed (with `alone`, while the first choice's stayed).
Effect point_changes(const std::string& point, bool alone = true) {
    return [point, alone](const Seen& before, const Seen& after) {
        return check(before.points.at(point) != after.points.at(point) &&
                         (!alone || before.points.at("first") == after.points.at("first")),
                     "the " + point + " point drew the same, or the first choice changed");
    };
}

// The point is marked after and not before (or, with `gone`, before and not after).
Effect point_marked(const std::string& point, bool gone = false) {
    return [point, gone](const Seen& before, const Seen& after) {
        return check(marked(before, point) == gone && marked(after, point) != gone &&
                         marked(after, "first") && marked(after, "next"),
                     "the " + point + " point is " + (marked(after, point) ? "" : "not ") +
                         "marked (before: " + (marked(before, point) ? "" : "not ") + "marked)");
    };
}

Effect text_changes() {
    return [](const Seen& before, const Seen& after) {
        return check(before.text != after.text, "the frame drew the same words");
    };
}

Effect record_changes() {
    return [](const Seen& before, const Seen& after) {
        return check(before.access != after.access, "the accessibility record told the same");
    };
}

Effect ends_search() {
    return [](const Seen& before, const Seen& after) {
        return check(
            before.settled_at != after.settled_at,
            "Analyze Deeper ended after result " + std::to_string(after.settled_at) + " as before");
    };
}

struct Row {
    std::string key;
    Change set;
    Effect effect;
    // Why the effect cannot be seen by a headless App (then `set` and `effect` are empty).
    std::string unseen;
};

Row seen_row(std::string key, Change set, Effect effect) {
    return Row{std::move(key), std::move(set), std::move(effect), {}};
}

Row unseen_row(std::string key, std::string why) {
    return Row{std::move(key), {}, {}, std::move(why)};
}

// What the stand-in was sent: its launch (arguments and the settings it read) and the
// distinct forms of the analysis queries (their visits, report interval and overrides).
struct Sent {
    std::set<std::string> launch;
    std::set<std::string> queries;
};

// The stand-in's transcript read so far, from its line `from` on.
Sent sent_in(const fs::path& transcript, std::size_t from = 0) {
    Sent out;
    std::ifstream in(transcript);
    std::string line;
    for (std::size_t n = 0; std::getline(in, line); ++n) {
        if (n < from)
            continue;
        if (const auto at = line.find(" argv "); at != std::string::npos)
            out.launch.insert(line.substr(at + 1));
        if (const auto at = line.find(" setting "); at != std::string::npos)
            out.launch.insert(line.substr(at + 1));
        const auto at = line.find(" stdin ");
        if (at == std::string::npos)
            continue;
        const auto j = nlohmann::json::parse(line.substr(at + 7), nullptr, false);
        if (!j.is_object() || !j.contains("moves"))
            continue;
        nlohmann::json form;
        for (const char* key : {"maxVisits", "reportDuringSearchEvery", "overrideSettings"}) {
            if (j.contains(key))
                form[key] = j[key];
        }
        out.queries.insert(form.dump());
    }
    return out;
}

using EngineEffect =
    std::function<::testing::AssertionResult(const Sent& before, const Sent& after)>;

struct EngineRow {
    std::string key;  // in the engine section
    Change set;
    EngineEffect effect;
    // Whether a change while the engine runs holds for the next queries; the launch's fields
    // wait, by design, for the engine's next start.
    bool live = true;
};

// Some query was sent with `text` in its form, and none was before.
EngineEffect query_holds(std::string text) {
    return [text](const Sent& before, const Sent& after) {
        const auto holds = [&](const Sent& s) {
            return std::any_of(s.queries.begin(), s.queries.end(), [&](const std::string& q) {
                return q.find(text) != std::string::npos;
            });
        };
        return check(!holds(before) && holds(after),
                     "no query holds " + text + ": " + ::testing::PrintToString(after.queries));
    };
}

EngineEffect launch_differs() {
    return [](const Sent& before, const Sent& after) {
        return check(!after.launch.empty() && before.launch != after.launch,
                     "the stand-in was launched as before");
    };
}

std::vector<EngineRow> engine_rows() {
    return {
        {"fast_visits", [](Settings& s) { s.engine.fast_visits = 12; },
         query_holds("\"maxVisits\":12")},
        {"max_visits", [](Settings& s) { s.engine.max_visits = 44; },
         query_holds("\"maxVisits\":44")},
        {"max_time", [](Settings& s) { s.engine.max_time = 3.5; }, query_holds("\"maxTime\":3.5")},
        {"wide_root_noise", [](Settings& s) { s.engine.wide_root_noise = 0.25; },
         query_holds("\"wideRootNoise\":0.25")},
        {"report_every", [](Settings& s) { s.engine.report_every = 0.75; },
         query_holds("\"reportDuringSearchEvery\":0.75")},
        {"query_options",
         [](Settings& s) {
             s.engine.query_options = {{"cpuctExploration", "1.25"}};
         },
         query_holds("\"cpuctExploration\":1.25")},
        {"launch_options", [](Settings& s) { s.engine.launch_options["nnMaxBatchSize"] = "3"; },
         launch_differs(), false},
        {"cache_memory_mb", [](Settings& s) { s.engine.cache_memory_mb = 64; }, launch_differs(),
         false},
    };
}

// The display section's rows.
std::vector<Row> display_rows() {
    std::vector<Row> out;
    // One candidate shown: the board and the Candidates panel keep the first choice and the
    // game's next move, and nothing else.
    out.push_back(seen_row(
        "display.candidate_count", [](Settings& s) { s.display.candidate_count = 1; },
        [](const Seen& before, const Seen& after) {
            return check(marked(before, "close") && !marked(after, "close") &&
                             marked(after, "first") && marked(after, "next") &&
                             before.candidate_rows > 2 && after.candidate_rows == 2,
                         "the second choice still marked, or the Candidates panel lists " +
                             std::to_string(after.candidate_rows) + " rows");
        }));
    out.push_back(seen_row(
        "display.candidate_threshold", [](Settings& s) { s.display.candidate_threshold.reset(); },
        point_marked("costly")));
    out.push_back(seen_row(
        "display.candidate_min_visits", [](Settings& s) { s.display.candidate_min_visits = 20; },
        point_marked("few", true)));
    out.push_back(seen_row(
        "display.shape_names", [](Settings& s) { s.display.shape_names = false; }, text_changes()));
    out.push_back(unseen_row("display.shape_outlines",
                             "outlines a shape on the board only while the pointer rests on "
                             "its name in a panel; the panels' own tests point at one"));
    out.push_back(seen_row(
        "display.tree_line_style",
        [](Settings& s) { s.display.tree_line_style = settings::TreeLineStyle::Straight; },
        draws_otherwise()));
    out.push_back(unseen_row("display.animations",
                             "animates the progress strip and the result halos only while the "
                             "engine searches, which a headless App without an engine never does"));
    out.push_back(unseen_row("display.result_halos",
                             "rings candidates whose visits grew during a search; no search runs"));
    out.push_back(
        unseen_row("display.animation_style",
                   "the progress strip's animation shows only while the engine searches"));
    out.push_back(seen_row(
        "display.drawing_colors", [](Settings& s) { s.display.drawing_colors = {"#ff00ff"}; },
        draws_otherwise()));
    out.push_back(seen_row(
        "display.recent_drawing_colors",
        [](Settings& s) { s.display.recent_drawing_colors = {"#00ffff"}; }, draws_otherwise()));
    out.push_back(seen_row(
        "display.board_theme", [](Settings& s) { s.display.board_theme = "slate"; },
        point_changes("empty", false)));
    out.push_back(seen_row(
        "display.stone_theme", [](Settings& s) { s.display.stone_theme = "flat"; },
        point_changes("stone", false)));
    out.push_back(seen_row(
        "display.last_move_mark", [](Settings& s) { s.display.last_move_mark = "none"; },
        draws_otherwise()));
    out.push_back(seen_row(
        "display.interface_theme", [](Settings& s) { s.display.interface_theme = "light"; },
        draws_otherwise()));
    out.push_back(seen_row(
        "display.language", [](Settings& s) { s.display.language = "de"; }, text_changes()));
    out.push_back(seen_row(
        "display.coordinates", [](Settings& s) { s.display.coordinates = "kanji"; },
        text_changes()));
    out.push_back(seen_row(
        "display.label_sequence",
        [](Settings& s) { s.display.label_sequence = settings::LabelSequence::Iroha; },
        [](const Seen& before, const Seen& after) {
            return check(
                before.labels == std::vector<std::string>{"A", "B"} &&
                    after.labels == std::vector<std::string>{"\xe3\x82\xa4", "\xe3\x83\xad"},
                "the Label tool placed " + ::testing::PrintToString(after.labels));
        }));
    out.push_back(seen_row(
        "display.accent_color", [](Settings& s) { s.display.accent_color = "#ff0000"; },
        draws_otherwise()));
    out.push_back(seen_row(
        "display.interface_scale", [](Settings& s) { s.display.interface_scale = 1.5F; },
        draws_otherwise()));
    out.push_back(unseen_row("display.separate_windows",
                             "decides whether dialogs open in windows of their own; a headless "
                             "App has no windows of the system's"));
    out.push_back(unseen_row("display.renderer",
                             "chooses the graphics back end when the native window opens"));
    out.push_back(seen_row(
        "display.window_background",
        [](Settings& s) { s.display.window_background.color = "#203040"; }, draws_otherwise()));
    out.push_back(seen_row(
        "display.panel_background",
        [](Settings& s) { s.display.panel_background.color = "#402030"; }, draws_otherwise()));
    out.push_back(seen_row(
        "display.board_background", [](Settings& s) { s.display.board_background.opacity = 0.3F; },
        point_changes("empty", false)));

    return out;
}

// The analysis section's rows, the candidate text's slots among them.
std::vector<Row> analysis_rows() {
    std::vector<Row> out;
    out.push_back(seen_row(
        "analysis.thresholds",
        [](Settings& s) { s.analysis.thresholds = {12.0, 6.0, 3.0, 1.5, 0.3, 0.0}; },
        point_changes("close")));
    out.push_back(seen_row(
        "analysis.class_colors",
        [](Settings& s) {
            s.analysis.class_colors = {"#d82d2d", "#e88c28", "#e2c828",
                                       "#a0d56c", "#46aa50", "#ff00ff"};
        },
        point_changes("close")));
    out.push_back(seen_row(
        "analysis.low_visits", [](Settings& s) { s.analysis.low_visits = 3; },
        point_changes("few")));
    out.push_back(unseen_row("analysis.play_visits",
                             "the visits of the engine's own move in a game against it; the "
                             "game tests against the stand-in read them from its queries"));
    out.push_back(seen_row(
        "analysis.candidate_min_opacity_percent",
        [](Settings& s) { s.analysis.candidate_min_opacity_percent = 100; },
        point_changes("next")));
    out.push_back(seen_row(
        "analysis.ownership_threshold", [](Settings& s) { s.analysis.ownership_threshold = 0.95F; },
        point_marked("owned", true)));
    out.push_back(seen_row(
        "analysis.ownership_max_alpha", [](Settings& s) { s.analysis.ownership_max_alpha = 255; },
        point_changes("owned")));
    out.push_back(seen_row(
        "analysis.class_names",
        [](Settings& s) {
            s.analysis.class_names = {"Disaster", "Blunder", "Mistake",
                                      "Slack",    "Decent",  "Superb"};
        },
        record_changes()));
    const std::pair<const char*, TextField settings::CandidateText::*> slots[] = {
        {"line1", &settings::CandidateText::line1},
        {"line2", &settings::CandidateText::line2},
        {"line3", &settings::CandidateText::line3},
        {"top_left", &settings::CandidateText::top_left},
        {"top_right", &settings::CandidateText::top_right},
        {"bottom_left", &settings::CandidateText::bottom_left},
        {"bottom_right", &settings::CandidateText::bottom_right},
    };
    for (const auto& [name, slot] : slots) {
        out.push_back(seen_row(
            std::string("analysis.candidate_text.") + name,
            [slot = slot](Settings& s) {
                s.analysis.candidate_text.*slot =
                    s.analysis.candidate_text.*slot == TextField::Winrate ? TextField::Prior
                                                                          : TextField::Winrate;
            },
            text_changes()));
    }
    out.push_back(seen_row(
        "analysis.findings_target", [](Settings& s) { s.analysis.findings_target = 1; },
        record_changes()));
    out.push_back(seen_row(
        "analysis.findings_floor_class", [](Settings& s) { s.analysis.findings_floor_class = 0; },
        record_changes()));
    out.push_back(seen_row(
        "analysis.highlight_margin", [](Settings& s) { s.analysis.highlight_margin = 0.1; },
        draws_otherwise()));
    out.push_back(seen_row(
        "analysis.highlight_prior_rank", [](Settings& s) { s.analysis.highlight_prior_rank = 0; },
        draws_otherwise()));
    out.push_back(unseen_row("analysis.analyze_on_load",
                             "asks the engine for the whole game when a record opens; the "
                             "engine tests against the stand-in count those queries"));
    out.push_back(seen_row(
        "analysis.stop_when_settled", [](Settings& s) { s.analysis.stop_when_settled = false; },
        ends_search()));
    out.push_back(seen_row(
        "analysis.settle_winrate_percent",
        [](Settings& s) { s.analysis.settle_winrate_percent = 1.0; }, ends_search()));
    out.push_back(seen_row(
        "analysis.settle_score", [](Settings& s) { s.analysis.settle_score = 0.01; },
        ends_search()));
    out.push_back(seen_row(
        "analysis.settle_seconds", [](Settings& s) { s.analysis.settle_seconds = 8.0; },
        ends_search()));
    out.push_back(seen_row(
        "analysis.settle_visits", [](Settings& s) { s.analysis.settle_visits = 1000; },
        ends_search()));
    out.push_back(seen_row(
        "analysis.settle_max_seconds", [](Settings& s) { s.analysis.settle_max_seconds = 3.0; },
        ends_search()));
    out.push_back(seen_row(
        "analysis.settle_max_visits", [](Settings& s) { s.analysis.settle_max_visits = 2000; },
        ends_search()));

    return out;
}

// Every row. Most of the engine section is checked by the engine rows below, which read the
// launch and the queries the stand-in was sent; the rest of it says why it cannot be seen.
std::vector<Row> rows() {
    std::vector<Row> out = display_rows();
    for (Row& row : analysis_rows())
        out.push_back(std::move(row));
    for (const EngineRow& row : engine_rows())
        out.push_back(unseen_row("engine." + row.key, "sent to the stand-in: see the engine rows"));
    out.push_back(unseen_row("engine.executable",
                             "the stand-in every engine row runs is this field's program"));
    out.push_back(unseen_row("engine.model", "every engine row hands the stand-in this model"));
    out.push_back(unseen_row("engine.own_executable",
                             "the Engine window's picker lists it; no query or board reads it"));
    out.push_back(unseen_row("engine.added_models",
                             "the Engine window's picker lists them; no query or board reads "
                             "them"));
    out.push_back(unseen_row("engine.backend", "chooses which KataGo build an install downloads"));
    out.push_back(unseen_row("engine.channel",
                             "chooses the update channel of the update check, which needs the "
                             "network"));
    return out;
}

// The keys of a record's fields, each after `prefix`.
template <class R>
void add_keys(std::vector<std::string>& out, const std::string& prefix) {
    std::apply([&](const auto&... f) { (out.push_back(prefix + std::string(f.key)), ...); },
               settings::fields::Record<R>::FIELDS);
}

TEST(SettingsReach, EveryFieldOfTheBoardsPanelsAndEngineHasARow) {
    std::vector<std::string> keys;
    add_keys<settings::EngineSection>(keys, "engine.");
    add_keys<settings::AnalysisSection>(keys, "analysis.");
    add_keys<settings::CandidateText>(keys, "analysis.candidate_text.");
    add_keys<settings::DisplaySection>(keys, "display.");
    std::erase(keys, "analysis.candidate_text");
    std::set<std::string> listed;
    for (const Row& row : rows()) {
        EXPECT_TRUE(listed.insert(row.key).second) << row.key << " has two rows";
        EXPECT_NE(std::find(keys.begin(), keys.end(), row.key), keys.end())
            << row.key << " is no field";
        EXPECT_NE(static_cast<bool>(row.set), !row.unseen.empty()) << row.key;
    }
    for (const std::string& key : keys)
        EXPECT_EQ(listed.count(key), 1u) << key << " has no row";
}

TEST(SettingsReach, EachFieldChangesWhatItNamesFromTheFileAndLive) {
    access::set_listening(true);
    const fs::path dir = testing::test_folder("moriv-settings-reach-");
    const Settings defaults;
    const Seen before = observe(dir / "app", defaults, {});
    // The same App twice shows the same: any difference below is the field's.
    ASSERT_EQ(before, observe(dir / "app", defaults, {}));
    ASSERT_TRUE(marked(before, "first") && marked(before, "close") && marked(before, "few") &&
                marked(before, "next") && marked(before, "owned") && !marked(before, "costly"));
    for (const Row& row : rows()) {
        if (!row.set)
            continue;
        SCOPED_TRACE(row.key);
        Settings changed = defaults;
        row.set(changed);
        ASSERT_FALSE(settings::settings_eq(changed, defaults));
        EXPECT_TRUE(row.effect(before, observe(dir / "app", changed, {}))) << "from the file";
        EXPECT_TRUE(row.effect(before, observe(dir / "app", defaults, row.set))) << "live";
    }
    access::set_listening(false);
}

// The lines of the transcript so far.
std::size_t line_count(const fs::path& transcript) {
    std::ifstream in(transcript);
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);)
        ++n;
    return n;
}

// The engine section reaches the stand-in: each row's App, built from its file with a small
// record, runs until the stand-in has been sent both the quick and the full query of the
// position; the row's field shows in the launch or the queries, where the defaults' do not.
// Changed while the engine runs, a query's field shows in the queries of the next position.
TEST(SettingsReach, EachEngineFieldShapesTheLaunchOrTheQueries) {
    const fs::path dir = testing::test_folder("moriv-settings-reach-engine-");
    const fs::path transcript = dir / "app" / "transcript.txt";
    // Runs an App of the settings `at_start` changes; with a row, changes its field while the
    // engine runs, plays a new move and answers what was sent after the change once the row's
    // effect shows (or a minute passed).
    const auto run = [&](const Change& at_start, const EngineRow* live, const Sent* before) {
        fs::remove_all(dir / "app");
        fs::create_directories(dir / "app" / "data");
        std::ofstream(dir / "app" / "net.bin.gz") << "not a real model";
        std::ofstream(dir / "app" / "g.sgf") << "(;GM[1]FF[4]SZ[9];B[ee];W[cc];B[gc])";
        Settings s;
        s.engine.executable = fs::path(MORIV_STANDIN_PATH);
        s.engine.model = dir / "app" / "net.bin.gz";
        s.engine.max_visits = 40;
        s.engine.fast_visits = 10;
        s.engine.launch_options = {{"standinTimeScale", "0.05"},
                                   {"standinVisitsPerSecond", "4000"},
                                   {"standinTranscript", transcript.string()}};
        if (at_start)
            at_start(s);
        startup::StartupOptions opts = testing::data_folder_options(dir / "app");
        EXPECT_TRUE(settings::save(s, *opts.settings_path));
        opts.settings = settings::load(*opts.settings_path).settings;
        testing::answer_welcome(opts.settings);
        opts.file = dir / "app" / "g.sgf";
        testing::HeadlessImgui ui;
        auto app = testing::build_app(std::move(opts));
        Sent sent;
        if (!app)
            return sent;
        const auto frames_until = [&](const std::function<bool()>& done) {
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (std::chrono::steady_clock::now() < deadline) {
                FrameIo io;
                ui.frame([&]() { frame::update(*app, io); });
                if (done())
                    return true;
                std::this_thread::sleep_for(5ms);
            }
            return false;
        };
        EXPECT_TRUE(frames_until([&]() {
            sent = sent_in(transcript);
            return sent.queries.size() >= 2;
        })) << "the quick and the full query";
        if (live != nullptr && app->doc.document.path) {
            const std::size_t mark = line_count(transcript);
            live->set(app->shell.settings);
            // The frame's last step takes the change in, as it does after the Settings window.
            frames_until([]() { return true; });
            OpenDocument& doc = app->doc;
            auto played = game::history::apply(
                doc.history, doc.game(), doc.current,
                game::command::Play{doc.current, doc.game().to_play(doc.current),
                                    game::Vertex::at({0, 0})});
            EXPECT_TRUE(played);
            if (played)
                navigation::go_to(*app, played.value());
            frames_until([&]() {
                sent = sent_in(transcript, mark);
                return static_cast<bool>(live->effect(*before, sent));
            });
        }
        testing::exit_app(*app);
        return sent;
    };
    const Sent before = run({}, nullptr, nullptr);
    for (const EngineRow& row : engine_rows()) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(row.effect(before, run(row.set, nullptr, nullptr))) << "from the file";
        if (row.live)
            EXPECT_TRUE(row.effect(before, run({}, &row, &before))) << "live";
    }
}

}  // namespace
}  // namespace moriv::app
