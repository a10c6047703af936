// One headless frame of the whole program in the Advanced layout (board, tools, players,
// chart with its strip, summary, candidates, moves, tree, comment and both maps) on a 19×19
// game of 300 moves analysed throughout: the App as the window builds it, without an engine,
// drawn by the frame's own update. Once standing on the last move, once stepping back a move
// every frame (each panel's caches see a new node). And the frame a player counting the end
// of a game sees: the tool shelf, the Count window and the find bar with a query, all open.
// And the same game in the Simple layout, and in the Developer layout (players, properties,
// tree, engine figures) with three notices standing in the corner. And a game of 100,000 moves
// analysed throughout, standing on its last move and stepping back along it: a frame where
// nothing changed must not walk the whole line (the menus' checks, the clocks, the summary and
// the tables keep what they found until the game, its analyses or the node move), and a step
// costs what its node changes; and the first frame after it arrives
// (the tables name the shapes of the rows in view only). And the standing and stepping frames
// with a screen reader listening: the accessibility record built and its objects brought up to
// date for the desktop's bus (not connected here), against the same frames without one, and
// what the reader adds to a stepping frame, its frames taken by turns with frames without. And
// the long line stepped with an engine at work: a stand-in that takes every query and answers
// none, so that each step meets queries in flight to cancel or keep, and sends its own. And,
// each set against the 300-move frame (counter vs_300_moves), a record of 100,000 variations
// at its root, and letters typed into the Comment box after 20 MB were pasted into it.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include "moriv/engine/scheduler.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"
#include "moriv/runtime/broadcast.h"
#include "moriv/runtime/runtime.h"

#include "analysed_game.h"
#include "app/app.h"
#include "app/engine.h"
#include "app/files.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/layouts/experience.h"
#include "app/navigation.h"
#include "app/startup.h"
#include "i18n/i18n.h"
#include "instructions.h"
#include "layouts/experience.h"
#include "platform/screen_reader.h"
#include "smoke.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/drawn_frame.h"

namespace {

namespace fs = std::filesystem;
using namespace moriv;
namespace app = moriv::app;

// Places: the figure is only what the window does after the frame is laid out to find the
// places it changed and the lists that draw them (not the frame itself, nor GL).
enum class Extra { None, CountAndFind, ThreeNotices, ScreenReader, EngineAtWork, Places };

// An engine that is always ready, takes every query and never answers: what the scheduler
// sent stays in flight, as while KataGo searches, with no timing in the figures.
class HoldingEngine : public engine::EngineBackend {
public:
    Result<void, engine::EngineError> send(engine::EngineCommand command) override {
        if (std::holds_alternative<engine::Query>(command)) {
            std::lock_guard lock(mutex_);
            ++queries_;
        }
        return {};
    }

    runtime::BroadcastReceiver<engine::EngineOutput> subscribe() override {
        return output_.subscribe();
    }

    engine::EngineStatus status() const override { return engine::status::Ready{}; }

    void shutdown() override {}

    engine::EngineStats stats() const override { return {}; }

    std::optional<engine::VersionInfo> version_info() const override { return std::nullopt; }

    std::optional<std::uint32_t> process_id() const override { return std::nullopt; }

    std::uint32_t generation() const override { return 0; }

    std::size_t queries() const {
        std::lock_guard lock(mutex_);
        return queries_;
    }

    // The scheduler's task ends at the engine's next output once its handles are gone: lines
    // nobody asked for until it has let go (at most 30 s).
    void wait_unsubscribed() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (output_.receiver_count() > 0 && std::chrono::steady_clock::now() < deadline) {
            output_.send(engine::output::Line{"nudge"});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    mutable std::mutex mutex_;
    std::size_t queries_ = 0;  // guarded by mutex_
    runtime::BroadcastSender<engine::EngineOutput> output_{64};
};

// A scheduler over the holding engine, on a runtime of its own, behind the App's review (which
// is what a step asks): the App's own engine stays the stand-by one.
struct HeldQueries {
    std::unique_ptr<runtime::Runtime> rt;
    std::shared_ptr<HoldingEngine> engine = std::make_shared<HoldingEngine>();
    std::shared_ptr<engine::Scheduler> scheduler;
    std::shared_ptr<engine::Scheduler> standby;  // the review's before
    std::optional<runtime::Receiver<engine::SchedulerEvent>> results;

    explicit HeldQueries(app::App& a) : rt(std::move(*runtime::Runtime::build(1, 1))) {
        auto [sched, rx] = engine::scheduler::start(rt->handle(), engine);
        scheduler = sched;
        results.emplace(std::move(rx));
        standby = a.doc.review().scheduler;
        review::rebind_scheduler(a.doc.review(), scheduler);
    }

    // Gives the review its scheduler back and lets this one go while its runtime still runs.
    void release(app::App& a) {
        review::rebind_scheduler(a.doc.review(), standby);
        scheduler.reset();
        results.reset();
        engine->wait_unsubscribed();
    }
};

// One line of that many moves (`line`: its nodes, root first).
game::Game long_line(std::size_t nodes, std::vector<game::NodeKey>& line) {
    game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
    line.assign(1, g.root());
    for (std::uint32_t i = 0; i + 1 < nodes; ++i) {
        const std::uint32_t p = (i * 7) % 361;
        line.push_back(bench::play(g, line.back(), i % 2 == 0, static_cast<std::uint8_t>(p % 19),
                                   static_cast<std::uint8_t>(p / 19)));
    }
    return g;
}

// The long line opened on its last move with each position's value known (no candidates: a
// long game's every position searched in full would not fit in memory here). The game and its
// analyses are first prepared as File › Open's loader prepares them on the blocking pool, so
// that a frame after it measures the UI thread's own work.
void open_analysed(app::App& a, game::Game g, const std::vector<game::NodeKey>& line) {
    review::sgf::LoadedAnalyses stored;
    for (std::size_t i = 0; i < line.size(); ++i) {
        review::NodeAnalysis& n = review::analysis_entry(stored.analyses, line[i]);
        n.root = review::RootInfo{};
        n.root->visits = 400;
        n.root->score_lead = i % 50 == 0 ? 9.0 : 0.5;
        n.root->winrate = 0.5;
        n.complete = true;
    }
    stored.analyses.index(g);
    app::files::prepare_opening(g);
    app::engine::replace_game(a, std::move(g), std::move(stored), {}, line.back());
}

// The App as the program builds it, its data in `dir`, on a launch after the first (the welcome
// screen answered with `level`). A toolkit context must be current.
auto built_app(const fs::path& dir,
               app::experience::Experience level = app::experience::Experience::Advanced) {
    app::startup::StartupOptions opts;
    opts.data_dir = dir / "data";
    opts.settings_path = dir / "data" / "settings.json";
    opts.settings.ui.experience = level;
    return app::startup::build_app(std::move(opts), []() {});
}

void layout_frame(benchmark::State& state,
                  bool stepping,
                  Extra extra = Extra::None,
                  app::experience::Experience level = app::experience::Experience::Advanced,
                  std::size_t nodes = 301) {
    const fs::path dir =
        fs::temp_directory_path() / ("moriv-bench-app-frame-" + std::to_string(getpid()));
    fs::remove_all(dir);
    app::testing::HeadlessImgui toolkit(ImVec2(1500, 950));
    auto built = built_app(dir, level);
    if (!built) {
        state.SkipWithError("the App could not be built");
        return;
    }
    app::App& a = **built;
    std::vector<game::NodeKey> line;
    if (nodes <= 301) {
        bench::AnalysedGame fixture(nodes);
        line = fixture.line;
        app::engine::replace_game(a, std::move(fixture.game), {}, {}, line.back());
        for (const auto& [node, analysis] : fixture.analyses)
            review::analysis_entry(a.doc.review().analyses, node) = analysis;
    } else {
        game::Game g = long_line(nodes, line);
        open_analysed(a, std::move(g), line);
    }
    app::experience::apply_standard_layout(a, level);
    app::FrameIo io;
    if (extra == Extra::CountAndFind) {
        app::input::run(a, app::input::actions::Action::ToolScore);
        app::input::run(a, app::input::actions::Action::Search);
        a.dialogs.search.query = "Q16";
    }
    std::optional<HeldQueries> held;
    if (extra == Extra::EngineAtWork)
        held.emplace(a);
    if (extra == Extra::ThreeNotices) {
        a.shell.notices.warn("The engine is not reading its input");
        a.shell.notices.warn("This record could not be read: line 3");
        a.shell.notices.info("Saved panda1.sgf");
    }
    const bool reader = extra == Extra::ScreenReader;
    if (reader) {
        app::screen_reader::start(app::screen_reader::Hooks{"Moriv.AI", nullptr, nullptr, nullptr},
                                  false);
        // The window has the desktop's focus, as it has while a player steps with a screen
        // reader: the frame is active and each step's notification shows.
        app::screen_reader::set_focused(true);
    }
    const auto frame = [&]() {
        const int drawn = toolkit.frame([&]() { app::frame::update(a, io); });
        if (reader)
            app::screen_reader::publish(app::access::last_frame(), "bench");
        return drawn;
    };
    // The first frames arrange the areas and fill the caches.
    for (int i = 0; i < 4; ++i)
        frame();
    if (extra == Extra::CountAndFind &&
        (!a.dialogs.search.open ||
         !std::holds_alternative<app::board::tool::Score>(a.board_input.tool))) {
        state.SkipWithError("the find bar or the Count tool did not open");
        return;
    }
    // The engine searches the position shown when the steps begin.
    if (held)
        (void)review::focus_node(a.doc.review(), a.doc.current);
    std::size_t step = line.size() - 1;
    int vertices = 0;
    bench::InstructionCounter instructions;
    instructions.start();
    app::drawn_frame::DrawnFrame drawn;
    app::drawn_frame::PlaceLists places;
    std::size_t in_places = 0;
    for (auto _ : state) {
        if (stepping) {
            step = step == 1 ? line.size() - 1 : step - 1;
            app::navigation::go_to(a, line[step]);
        }
        vertices = frame();
        benchmark::DoNotOptimize(vertices);
        if (extra == Extra::Places) {
            ImDrawData& data = *ImGui::GetDrawData();
            const auto began = std::chrono::steady_clock::now();
            const app::drawn_frame::Damage damage =
                drawn.changes(data, static_cast<int>(data.DisplaySize.x),
                              static_cast<int>(data.DisplaySize.y), {0, 0, 0, 1});
            if (!damage.whole && !damage.repeat()) {
                benchmark::DoNotOptimize(places.build(data, damage.rects).TotalIdxCount);
                places.give_back();
                ++in_places;
            }
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        }
    }
    if (extra == Extra::Places)
        state.counters["in_places"] =
            benchmark::Counter(static_cast<double>(in_places), benchmark::Counter::kAvgIterations);
    if (const auto counted = instructions.stop())
        state.counters["instructions"] =
            benchmark::Counter(static_cast<double>(*counted), benchmark::Counter::kAvgIterations);
    state.counters["vertices"] = vertices;
    if (held) {
        state.counters["queries"] = benchmark::Counter(static_cast<double>(held->engine->queries()),
                                                       benchmark::Counter::kAvgIterations);
        state.counters["in_flight"] = static_cast<double>(held->scheduler->pending_count());
        held->release(a);
    }
    if (reader) {
        state.counters["objects"] = static_cast<double>(app::screen_reader::object_count());
        app::screen_reader::stop();
        app::access::set_listening(false);
    }
    built->reset();
    fs::remove_all(dir);
}

void BM_AdvancedFrame_Analysed300(benchmark::State& state) {
    layout_frame(state, false);
}

void BM_AdvancedFrame_Analysed300_Stepping(benchmark::State& state) {
    layout_frame(state, true);
}

void BM_AdvancedFrame_Analysed300_ScreenReader(benchmark::State& state) {
    layout_frame(state, false, Extra::ScreenReader);
}

void BM_AdvancedFrame_Analysed300_Stepping_ScreenReader(benchmark::State& state) {
    layout_frame(state, true, Extra::ScreenReader);
}

void BM_AdvancedFrame_CountWindowAndFindBar(benchmark::State& state) {
    layout_frame(state, false, Extra::CountAndFind);
}

void BM_AdvancedFrame_Analysed100000(benchmark::State& state) {
    layout_frame(state, false, Extra::None, app::experience::Experience::Advanced,
                 bench::full_or_smoke<std::size_t>(100'001, 2'001));
}

// The same line stepped back a move every frame: each panel's caches meet a new node of it.
void BM_AdvancedFrame_Analysed100000_Stepping(benchmark::State& state) {
    layout_frame(state, true, Extra::None, app::experience::Experience::Advanced,
                 bench::full_or_smoke<std::size_t>(100'001, 2'001));
}

// The same steps with an engine at work: the queries in flight off the new line are cancelled,
// those on it kept, and the node's own passes sent (each with the moves down to it).
void BM_AdvancedFrame_Analysed100000_Stepping_EngineAtWork(benchmark::State& state) {
    layout_frame(state, true, Extra::EngineAtWork, app::experience::Experience::Advanced,
                 bench::full_or_smoke<std::size_t>(100'001, 2'001));
}

// The first frame after a record of 100,000 analysed moves arrives, in the Advanced layout
// already arranged: what the player waits for before the game shows (the tables, the chart and
// the tree meet the new line). Each iteration opens a fresh copy of the record, prepared by the
// loader's own step outside the timing, as the blocking pool does before the record arrives.
void BM_AdvancedFrame_Analysed100000_First(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("moriv-bench-first-frame-" + std::to_string(getpid()));
    fs::remove_all(dir);
    app::testing::HeadlessImgui toolkit(ImVec2(1500, 950));
    auto built = built_app(dir);
    if (!built) {
        state.SkipWithError("the App could not be built");
        return;
    }
    app::App& a = **built;
    std::vector<game::NodeKey> line;
    const game::Game record = long_line(bench::full_or_smoke<std::size_t>(100'001, 2'001), line);
    app::experience::apply_standard_layout(a, app::experience::Experience::Advanced);
    app::FrameIo io;
    const auto frame = [&]() {
        return toolkit.frame([&]() { app::frame::update(a, io); });
    };
    // The areas arranged on an empty game first, as at start.
    for (int i = 0; i < 4; ++i)
        frame();
    for (auto _ : state) {
        state.PauseTiming();
        open_analysed(a, record, line);
        state.ResumeTiming();
        benchmark::DoNotOptimize(frame());
    }
    built->reset();
    fs::remove_all(dir);
}

// ---- frames against the 300-move frame ----

// An App in the Advanced layout on a toolkit context of its own, holding `record` and standing
// on `at`; `body` gets the App and a function drawing one frame (its vertices).
template <class Body>
void with_advanced_app(const std::string& tag,
                       game::Game record,
                       game::NodeKey at,
                       const Body& body) {
    const fs::path dir =
        fs::temp_directory_path() / ("moriv-bench-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    {
        app::testing::HeadlessImgui toolkit(ImVec2(1500, 950));
        auto built = built_app(dir);
        if (built) {
            app::App& a = **built;
            app::files::prepare_opening(record);
            app::engine::replace_game(a, std::move(record), {}, {}, at);
            app::experience::apply_standard_layout(a, app::experience::Experience::Advanced);
            app::FrameIo io;
            const auto frame = [&]() {
                return toolkit.frame([&]() { app::frame::update(a, io); });
            };
            for (int i = 0; i < 4; ++i)
                frame();
            body(a, toolkit, frame);
            built->reset();
        }
    }
    fs::remove_all(dir);
}

// The process's resident memory now, in MB.
double resident_mb() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr)
        return 0;
    unsigned long size = 0;
    unsigned long resident = 0;
    const int read = std::fscanf(statm, "%lu %lu", &size, &resident);
    std::fclose(statm);
    if (read != 2)
        return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Finds the Comment box of the layout by its accessible name and clicks into it; fails the
// benchmark when the layout has none.
template <class Frame>
bool click_into_comment_box(benchmark::State& state,
                            app::testing::HeadlessImgui& toolkit,
                            const Frame& frame) {
    app::access::set_listening(true);
    frame();
    const std::string name = app::i18n::tr("board-comment-note-name");
    std::optional<ImVec2> at;
    for (const app::access::Node& n : app::access::last_frame()) {
        if (n.role == app::access::Role::TextInput && n.name == name && n.bounds)
            at = ImVec2(n.bounds->x + 10, n.bounds->y + 10);
    }
    app::access::set_listening(false);
    if (!at) {
        state.SkipWithError("no Comment box in the layout");
        return false;
    }
    toolkit.pointer(*at, true);
    frame();
    toolkit.pointer(*at, false);
    frame();
    return true;
}

// The mean time of a frame of the Advanced layout on the analysed game of 300 moves, standing
// on its last move: what the two benchmarks below are set against.
double frame_of_300_moves() {
    bench::AnalysedGame fixture(301);
    double mean = 0;
    with_advanced_app("frame-300", std::move(fixture.game), fixture.line.back(),
                      [&](app::App& a, app::testing::HeadlessImgui&, const auto& frame) {
                          for (const auto& [node, analysis] : fixture.analyses)
                              review::analysis_entry(a.doc.review().analyses, node) = analysis;
                          for (int i = 0; i < 4; ++i)
                              frame();
                          const int frames = bench::full_or_smoke(200, 5);
                          const auto start = std::chrono::steady_clock::now();
                          for (int i = 0; i < frames; ++i)
                              benchmark::DoNotOptimize(frame());
                          mean = seconds_since(start) / frames;
                      });
    return mean;
}

// A frame of a record whose root has 100,000 variations of one move each, standing on the root:
// the tree panel's column of siblings is a hundred thousand cells tall. Counter vs_300_moves:
// its time over the 300-move frame's; record_mb the resident memory the built record added,
// open_mb what the record, the App and its frames added.
void BM_AdvancedFrame_WideRoot100000(benchmark::State& state) {
    const double baseline = frame_of_300_moves();
    const double before_record = resident_mb();
    game::Game g = game::new_game(19, 19, game::Rules(), 6.5);
    const std::size_t siblings = bench::full_or_smoke<std::size_t>(100'000, 2'000);
    for (std::size_t i = 0; i < siblings; ++i) {
        const auto p = static_cast<std::uint32_t>(i % 361);
        g.insert_child(
            g.root(), i,
            sgf::PropertyList{sgf::Property{
                "B", sgf::ValueList{bench::sgf_point(static_cast<std::uint8_t>(p % 19),
                                                     static_cast<std::uint8_t>(p / 19))}}});
    }
    const game::NodeKey root = g.root();
    const double record_mb = resident_mb() - before_record;
    with_advanced_app("wide-root", std::move(g), root,
                      [&](app::App&, app::testing::HeadlessImgui&, const auto& frame) {
                          double spent = 0;
                          int vertices = 0;
                          for (auto _ : state) {
                              const auto start = std::chrono::steady_clock::now();
                              vertices = frame();
                              spent += seconds_since(start);
                              benchmark::DoNotOptimize(vertices);
                          }
                          state.counters["vertices"] = vertices;
                          state.counters["vs_300_moves"] =
                              spent / static_cast<double>(state.iterations()) / baseline;
                          // What the record takes built, and what the program takes in all
                          // with it open and drawn, the 300-move record's App gone.
                          state.counters["record_mb"] = record_mb;
                          state.counters["open_mb"] = resident_mb() - before_record;
                      });
}

// A key typed into the Comment box after 20 MB were pasted into it (what the box takes of
// them), on the analysed game of 300 moves: each iteration types a letter or takes one back.
// Counter vs_300_moves: its time over the 300-move frame's.
void BM_AdvancedFrame_Comment20MB_Typing(benchmark::State& state) {
    const double baseline = frame_of_300_moves();
    bench::AnalysedGame fixture(301);
    const game::NodeKey last = fixture.line.back();
    with_advanced_app(
        "comment-typing", std::move(fixture.game), last,
        [&](app::App& a, app::testing::HeadlessImgui& toolkit, const auto& frame) {
            if (!click_into_comment_box(state, toolkit, frame))
                return;
            const std::string pasted(bench::full_or_smoke<std::size_t>(20u << 20, 1u << 20), 'w');
            ImGui::SetClipboardText(pasted.c_str());
            ImGuiIO& imgui = ImGui::GetIO();
            imgui.KeyMap[ImGuiKey_V] = GLFW_KEY_V;
            imgui.KeyCtrl = true;
            toolkit.press(GLFW_KEY_V);
            frame();
            imgui.KeyCtrl = false;
            frame();
            // Room for a letter, then a letter and a backspace by turns: the box stays full
            // without each key being cut.
            imgui.KeyMap[ImGuiKey_Backspace] = GLFW_KEY_BACKSPACE;
            toolkit.press(GLFW_KEY_BACKSPACE);
            frame();
            double spent = 0;
            bool letter = true;
            for (auto _ : state) {
                if (letter)
                    toolkit.type("x");
                else
                    toolkit.press(GLFW_KEY_BACKSPACE);
                letter = !letter;
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(frame());
                spent += seconds_since(start);
            }
            const auto comment = game::comment_of(a.doc.game().entry(a.doc.current));
            state.counters["comment_bytes"] = static_cast<double>(comment ? comment->size() : 0);
            state.counters["undo_steps"] = static_cast<double>(a.doc.history.undo.size());
            state.counters["vs_300_moves"] =
                spent / static_cast<double>(state.iterations()) / baseline;
        });
}

// What a screen reader adds to a stepping frame, measured against the same App's frames without
// one, taken by turns in runs of frames (a loaded machine slows both alike): counters
// without_us and with_us, the mean frames, reader_us their difference, publish_us what bringing
// the objects up to date took of it, and ratio with over without. The first frame of each run
// is left out (turning the listener on builds the record's storage anew).
void BM_AdvancedFrame_Analysed300_Stepping_ScreenReaderCost(benchmark::State& state) {
    bench::AnalysedGame fixture(301);
    const std::vector<game::NodeKey> line = fixture.line;
    with_advanced_app(
        "reader-cost", std::move(fixture.game), line.back(),
        [&](app::App& a, app::testing::HeadlessImgui& toolkit, const auto&) {
            for (const auto& [node, analysis] : fixture.analyses)
                review::analysis_entry(a.doc.review().analyses, node) = analysis;
            app::screen_reader::start(
                app::screen_reader::Hooks{"Moriv.AI", nullptr, nullptr, nullptr}, false);
            app::screen_reader::set_focused(true);
            app::FrameIo io;
            constexpr int RUN = 32;
            double spent[2] = {0, 0};
            double publishing = 0;
            std::int64_t frames[2] = {0, 0};
            std::size_t step = line.size() - 1;
            std::int64_t i = 0;
            for (auto _ : state) {
                const bool reader = (i / RUN) % 2 == 1;
                const bool counted = i % RUN != 0;
                if (i % RUN == 0)
                    app::access::set_listening(reader);
                ++i;
                step = step == 1 ? line.size() - 1 : step - 1;
                app::navigation::go_to(a, line[step]);
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(toolkit.frame([&]() { app::frame::update(a, io); }));
                const auto drawn = std::chrono::steady_clock::now();
                if (reader)
                    app::screen_reader::publish(app::access::last_frame(), "bench");
                const double frame = seconds_since(start);
                if (!counted)
                    continue;
                spent[reader ? 1 : 0] += frame;
                ++frames[reader ? 1 : 0];
                if (reader)
                    publishing += seconds_since(drawn);
            }
            app::screen_reader::stop();
            app::access::set_listening(false);
            if (frames[0] == 0 || frames[1] == 0)
                return;
            const double without = spent[0] / static_cast<double>(frames[0]) * 1e6;
            const double with = spent[1] / static_cast<double>(frames[1]) * 1e6;
            state.counters["without_us"] = without;
            state.counters["with_us"] = with;
            state.counters["reader_us"] = with - without;
            state.counters["publish_us"] = publishing / static_cast<double>(frames[1]) * 1e6;
            state.counters["ratio"] = with / without;
        });
}

// What a step tells a screen reader that reads the whole window (every object's children listed
// after each frame, so that every change is told), stepping back along the analysed game of 300
// moves: counter events_per_step, the signals the step's frame sent. With the argument 1 the
// engine is at work as the steps go: each step's frame brings a report of the new position's
// search (its visits grown, its candidates reordered), and REPORTS more reports follow before
// the next step, as while a listener hears the step at the engine's full speed: counter
// events_per_report, the signals one such report's frame sent.
void BM_AdvancedFrame_Analysed300_Stepping_ScreenReaderEvents(benchmark::State& state) {
    const bool engine_at_work = state.range(0) != 0;
    bench::AnalysedGame fixture(301);
    const std::vector<game::NodeKey> line = fixture.line;
    with_advanced_app(
        "reader-events", std::move(fixture.game), line.back(),
        [&](app::App& a, app::testing::HeadlessImgui& toolkit, const auto&) {
            for (const auto& [node, analysis] : fixture.analyses)
                review::analysis_entry(a.doc.review().analyses, node) = analysis;
            app::screen_reader::start(
                app::screen_reader::Hooks{"Moriv.AI", nullptr, nullptr, nullptr}, false);
            app::screen_reader::set_focused(true);
            app::FrameIo io;
            std::uint32_t reports = 0;
            // A report of the search of the position shown: more visits, the candidates'
            // order turned by one.
            const auto report = [&]() {
                review::NodeAnalysis& now =
                    review::analysis_entry(a.doc.review().analyses, a.doc.current);
                now = bench::analysis_of(static_cast<std::uint32_t>(line.size()) + ++reports);
                if (now.root)
                    now.root->visits += reports * 50;
            };
            const auto frame = [&]() {
                toolkit.frame([&]() { app::frame::update(a, io); });
                const std::uint64_t before = app::screen_reader::events_sent();
                app::screen_reader::publish(app::access::last_frame(), "bench");
                const std::uint64_t told = app::screen_reader::events_sent() - before;
                app::screen_reader::read_everything();
                return told;
            };
            for (int i = 0; i < 4; ++i)
                frame();
            constexpr int REPORTS = 3;
            std::size_t step = line.size() - 1;
            std::uint64_t step_events = 0;
            std::uint64_t report_events = 0;
            std::int64_t steps = 0;
            for (auto _ : state) {
                step = step == 1 ? line.size() - 1 : step - 1;
                app::navigation::go_to(a, line[step]);
                if (engine_at_work)
                    report();
                step_events += frame();
                ++steps;
                for (int r = 0; engine_at_work && r < REPORTS; ++r) {
                    report();
                    report_events += frame();
                }
            }
            app::screen_reader::stop();
            app::access::set_listening(false);
            if (steps == 0)
                return;
            state.counters["events_per_step"] =
                static_cast<double>(step_events) / static_cast<double>(steps);
            if (engine_at_work)
                state.counters["events_per_report"] =
                    static_cast<double>(report_events) / static_cast<double>(steps * REPORTS);
        });
}

// An App in the Advanced layout on a game of `nodes` moves in one line, analysed throughout and
// standing on its last move, a screen reader's bridge started (not connected) with the window
// focused; `body` gets the App, the line and a function drawing one frame (its record not yet
// published).
template <class Body>
void reader_on_long_game(benchmark::State& state, std::size_t nodes, const Body& body) {
    const fs::path dir =
        fs::temp_directory_path() / ("moriv-bench-long-reader-" + std::to_string(getpid()));
    fs::remove_all(dir);
    {
        app::testing::HeadlessImgui toolkit(ImVec2(1500, 950));
        auto built = built_app(dir);
        if (!built) {
            state.SkipWithError("the App could not be built");
            return;
        }
        app::App& a = **built;
        std::vector<game::NodeKey> line;
        open_analysed(a, long_line(nodes, line), line);
        app::experience::apply_standard_layout(a, app::experience::Experience::Advanced);
        app::FrameIo io;
        const auto draw = [&]() {
            toolkit.frame([&]() { app::frame::update(a, io); });
        };
        body(a, line, draw);
        app::screen_reader::stop();
        app::access::set_listening(false);
        built->reset();
    }
    fs::remove_all(dir);
}

void start_reader() {
    app::screen_reader::start(app::screen_reader::Hooks{"Moriv.AI", nullptr, nullptr, nullptr},
                              false);
    app::screen_reader::set_focused(true);
}

// A screen reader's first contact with the window on a long game (the argument: its moves),
// as the bridge to the bus answers it: every object's states, and the children of each one
// that does not manage its descendants, on a bridge started afresh each iteration. Counters
// objects_met (the objects the contact met), objects (those the bridge keeps after it) and
// contact_mb (the resident memory the contact added). Flat in the game's length: the Moves
// table's rows out of view are made only when a client asks for one of them.
void BM_AdvancedFrame_LongGame_ScreenReaderFirstContact(benchmark::State& state) {
    const auto nodes = static_cast<std::size_t>(state.range(0));
    reader_on_long_game(state, bench::full_or_smoke<std::size_t>(nodes, 2'001),
                        [&](app::App&, const std::vector<game::NodeKey>&, const auto& draw) {
                            double met = 0;
                            double added = 0;
                            for (auto _ : state) {
                                state.PauseTiming();
                                app::screen_reader::stop();
                                start_reader();
                                for (int i = 0; i < 4; ++i) {
                                    draw();
                                    app::screen_reader::publish(app::access::last_frame(), "bench");
                                }
                                const double before = resident_mb();
                                state.ResumeTiming();
                                met = static_cast<double>(app::screen_reader::first_contact());
                                state.PauseTiming();
                                added = resident_mb() - before;
                                state.ResumeTiming();
                            }
                            state.counters["objects_met"] = met;
                            state.counters["objects"] =
                                static_cast<double>(app::screen_reader::object_count());
                            state.counters["contact_mb"] = added;
                        });
}

// Stepping back along a long game (the argument: its moves) a move a frame, with a screen reader
// listening that has made its first contact: counters reader_us (what bringing the objects up to
// date took of a step's frame), reader_ms_per_s (that over a second of steps at a held key's 30
// a second) and events_per_step (the signals a step sent).
void BM_AdvancedFrame_LongGame_Stepping_ScreenReader(benchmark::State& state) {
    const auto nodes = static_cast<std::size_t>(state.range(0));
    reader_on_long_game(state, bench::full_or_smoke<std::size_t>(nodes, 2'001),
                        [&](app::App& a, const std::vector<game::NodeKey>& line, const auto& draw) {
                            start_reader();
                            for (int i = 0; i < 4; ++i) {
                                draw();
                                app::screen_reader::publish(app::access::last_frame(), "bench");
                            }
                            app::screen_reader::first_contact();
                            std::size_t step = line.size() - 1;
                            double publishing = 0;
                            std::uint64_t events = 0;
                            std::int64_t steps = 0;
                            for (auto _ : state) {
                                step = step == 1 ? line.size() - 1 : step - 1;
                                app::navigation::go_to(a, line[step]);
                                draw();
                                const std::uint64_t before = app::screen_reader::events_sent();
                                const auto start = std::chrono::steady_clock::now();
                                app::screen_reader::publish(app::access::last_frame(), "bench");
                                publishing += seconds_since(start);
                                events += app::screen_reader::events_sent() - before;
                                ++steps;
                            }
                            if (steps == 0)
                                return;
                            const double per_step = publishing / static_cast<double>(steps);
                            state.counters["reader_us"] = per_step * 1e6;
                            state.counters["reader_ms_per_s"] = per_step * 30 * 1e3;
                            state.counters["events_per_step"] =
                                static_cast<double>(events) / static_cast<double>(steps);
                        });
}

// Stepping back along a long game (the argument: its moves) a move a frame, with a screen reader
// that has made its first contact asking the game tree where the move stands after each step,
// as its where-am-I does: the place of the current node's item and of the start's, far out of
// view, each with the tree's count of items. Counters reader_us (what bringing the objects up
// to date took of a step's frame), where_am_i_us (the two questions, the tree found among the
// objects first), events_per_step and items (the count told: every node of the line). Flat in
// the game's length: the tree's items out of view are made only when asked for.
void BM_AdvancedFrame_LongGame_Stepping_TreeWhereAmI(benchmark::State& state) {
    const auto nodes = static_cast<std::size_t>(state.range(0));
    reader_on_long_game(
        state, bench::full_or_smoke<std::size_t>(nodes, 2'001),
        [&](app::App& a, const std::vector<game::NodeKey>& line, const auto& draw) {
            start_reader();
            for (int i = 0; i < 4; ++i) {
                draw();
                app::screen_reader::publish(app::access::last_frame(), "bench");
            }
            app::screen_reader::first_contact();
            const std::string tree = app::i18n::tr("panels-tree-name");
            std::size_t step = line.size() - 1;
            double publishing = 0;
            double asking = 0;
            std::uint64_t events = 0;
            std::int64_t steps = 0;
            int items = 0;
            for (auto _ : state) {
                step = step == 1 ? line.size() - 1 : step - 1;
                app::navigation::go_to(a, line[step]);
                draw();
                const std::uint64_t before = app::screen_reader::events_sent();
                auto start = std::chrono::steady_clock::now();
                app::screen_reader::publish(app::access::last_frame(), "bench");
                publishing += seconds_since(start);
                start = std::chrono::steady_clock::now();
                const auto here = app::screen_reader::place_in(tree, static_cast<int>(step));
                const auto far = app::screen_reader::place_in(tree, 0);
                asking += seconds_since(start);
                events += app::screen_reader::events_sent() - before;
                ++steps;
                items = here.second;
                if (here.first != static_cast<int>(step) || far.first != 0 ||
                    here.second != static_cast<int>(line.size()) || far.second != here.second) {
                    state.SkipWithError("the tree told another place or count");
                    return;
                }
            }
            if (steps == 0)
                return;
            state.counters["reader_us"] = publishing / static_cast<double>(steps) * 1e6;
            state.counters["where_am_i_us"] = asking / static_cast<double>(steps) * 1e6;
            state.counters["events_per_step"] =
                static_cast<double>(events) / static_cast<double>(steps);
            state.counters["items"] = items;
        });
}

// Frames standing on a move whose stored comment, read with the record, is 20 MB long, on the
// analysed game of 300 moves, a key typed into the Comment box every frame: the box shows the
// comment's start, read only. Counters vs_300_moves (its time over the 300-move frame's) and
// comment_bytes (the stored comment's length after the keys: the whole of it).
void BM_AdvancedFrame_Comment20MB_Stored(benchmark::State& state) {
    const double baseline = frame_of_300_moves();
    bench::AnalysedGame fixture(301);
    const game::NodeKey last = fixture.line.back();
    const std::string stored(bench::full_or_smoke<std::size_t>(20u << 20, 1u << 20), 'w');
    {
        sgf::PropertyList props = fixture.game.entry(last).properties();
        props.push_back(sgf::Property{"C", sgf::ValueList{stored}});
        fixture.game.set_properties(last, std::move(props));
    }
    with_advanced_app("comment-stored", std::move(fixture.game), last,
                      [&](app::App& a, app::testing::HeadlessImgui& toolkit, const auto& frame) {
                          if (!click_into_comment_box(state, toolkit, frame))
                              return;
                          double spent = 0;
                          for (auto _ : state) {
                              toolkit.type("x");
                              const auto start = std::chrono::steady_clock::now();
                              benchmark::DoNotOptimize(frame());
                              spent += seconds_since(start);
                          }
                          const auto comment = game::comment_of(a.doc.game().entry(a.doc.current));
                          state.counters["comment_bytes"] =
                              static_cast<double>(comment ? comment->size() : 0);
                          state.counters["vs_300_moves"] =
                              spent / static_cast<double>(state.iterations()) / baseline;
                      });
}

// Finding what a step changed of the frame before and the lists that draw those places.
void BM_AdvancedFrame_Analysed300_Stepping_Places(benchmark::State& state) {
    layout_frame(state, true, Extra::Places);
}

void BM_SimpleFrame_Analysed300(benchmark::State& state) {
    layout_frame(state, false, Extra::None, app::experience::Experience::Simple);
}

void BM_DeveloperFrame_Analysed300_ThreeNotices(benchmark::State& state) {
    layout_frame(state, false, Extra::ThreeNotices, app::experience::Experience::Developer);
}

}  // namespace

BENCHMARK(BM_AdvancedFrame_CountWindowAndFindBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Analysed300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Analysed300_Stepping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Analysed300_Stepping_Places)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Analysed300_ScreenReader)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Analysed300_Stepping_ScreenReader)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Analysed300_Stepping_ScreenReaderCost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Analysed300_Stepping_ScreenReaderEvents)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Analysed100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Analysed100000_Stepping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Analysed100000_Stepping_EngineAtWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Analysed100000_First)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedFrame_LongGame_ScreenReaderFirstContact)
    ->Arg(10'001)
    ->Arg(100'001)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedFrame_LongGame_Stepping_ScreenReader)
    ->Arg(10'001)
    ->Arg(100'001)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedFrame_LongGame_Stepping_TreeWhereAmI)
    ->Arg(10'001)
    ->Arg(100'001)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedFrame_WideRoot100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Comment20MB_Typing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvancedFrame_Comment20MB_Stored)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimpleFrame_Analysed300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeveloperFrame_Analysed300_ThreeNotices)->Unit(benchmark::kMicrosecond);
