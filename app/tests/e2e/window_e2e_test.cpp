// The real program on a virtual display: open a record, step with the keyboard, save with
// the save shortcut, close the window. Driven with xdotool; screenshots land in the build
// folder for a person to look at, and one is read back to check the candidate markers.
#include "e2e/support.h"
#include "e2e/x_close.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, OpensStepsSavesAndCloses) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    const std::string original = read_text(record);
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    // The window takes the record's name once the record has loaded.
    EXPECT_EQ(wait_window_name(win, "branches.sgf — Moriv.AI"), "branches.sgf — Moriv.AI");

    keys(win, "Home Right Right Right");
    next_frame(win, 500ms);
    screenshot("three_moves");
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string()));
    // A changed window size is a changed setting, written at exit.
    sh("xdotool windowsize " + win + " 900 700");
    settle(win, POINTER_FRAMES, 800ms);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);

    EXPECT_EQ(tree_shape(read_text(record)), tree_shape(original));
    EXPECT_NE(tree_shape(original).find("W7,16/0"), std::string::npos) << tree_shape(original);
    const std::string settings = read_text(dir_ / "data" / "settings.json");
    EXPECT_EQ(settings.substr(0, 15), "{\n  \"engine\": {");
    EXPECT_EQ(settings.back(), '\n');
    EXPECT_NE(settings.find("\"window_width\": 900.0"), std::string::npos) << settings;
}

// The engine's children of a program killed outright: the stand-in, held before it is ready,
// must not live on under init once the program is gone.
TEST_F(WindowE2e, AProgramKilledWhileItsEngineStartsLeavesNoEngineRunning) {
    fs::create_directories(dir_ / "data");
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    {
        std::ofstream(dir_ / "data" / "settings.json")
            << "{\"engine\": {\"executable\": \"" << MORIV_STANDIN_PATH << "\", \"model\": \""
            << (dir_ / "net.bin.gz").string() << "\", \"launch_options\": "
            << "{\"standinHangBeforeReady\": \"true\"}}}\n";
    }
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    // The engine is a child of the program's; wait until it has started.
    std::string engine;
    const auto started = std::chrono::steady_clock::now() + 30s;
    while (engine.empty() && std::chrono::steady_clock::now() < started) {
        engine = sh("pgrep -P " + std::to_string(prog.pid()) + " -f katago-standin | head -1");
        while (!engine.empty() && (engine.back() == '\n' || engine.back() == ' '))
            engine.pop_back();
        if (engine.empty())
            std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(engine.empty()) << read_text(log);
    ::kill(prog.pid(), SIGKILL);
    EXPECT_NE(prog.wait(20s), 0);
    // Gone, or a zombie its new parent has yet to collect: it runs no more either way.
    const auto end = std::chrono::steady_clock::now() + 20s;
    std::string state = "running";
    while (std::chrono::steady_clock::now() < end) {
        state = sh("ps -o stat= -p " + engine);
        if (state.empty() || state[0] == 'Z')
            break;
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(state.empty() || state[0] == 'Z') << "engine " << engine << ": " << state;
}

// A launcher script that starts a helper in the background and then runs KataGo: the helper
// ends with the program whether the program quits (a stop signal, as Quit) or is killed in a
// way it cannot see.
TEST_F(WindowE2e, WhatAnEnginesLauncherStartedEndsWithTheProgramHoweverItEnds) {
    for (const int sig : {SIGTERM, SIGKILL, SIGABRT}) {
        SCOPED_TRACE(sigabbrev_np(sig));
        const fs::path dir = dir_ / sigabbrev_np(sig);
        fs::create_directories(dir / "data");
        { std::ofstream(dir / "net.bin.gz") << "not a real model"; }
        const fs::path helper = dir / "helper.pid";
        const fs::path launcher = dir / "katago-launcher.sh";
        {
            std::ofstream(launcher)
                << "#!/bin/sh\nsleep 300 &\necho $! > \"" << helper.string() << ".tmp\"\nmv \""
                << helper.string() << ".tmp\" \"" << helper.string() << "\"\nexec \""
                << MORIV_STANDIN_PATH << "\" \"$@\"\n";
        }
        fs::permissions(launcher, fs::perms::owner_all);
        {
            std::ofstream(dir / "data" / "settings.json")
                << "{\"engine\": {\"executable\": \"" << launcher.string() << "\", \"model\": \""
                << (dir / "net.bin.gz").string() << "\", \"launch_options\": "
                << "{\"standinTimeScale\": \"0.05\"}}}\n";
        }
        const fs::path log = dir / "out.log";
        Program prog({"--data-dir", (dir / "data").string()}, log);
        ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
        const auto started = std::chrono::steady_clock::now() + 30s;
        while (!fs::exists(helper) && std::chrono::steady_clock::now() < started)
            std::this_thread::sleep_for(50ms);
        ASSERT_TRUE(fs::exists(helper)) << read_text(log);
        std::string pid = read_text(helper);
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
            pid.pop_back();
        ASSERT_FALSE(pid.empty());
        ::kill(prog.pid(), sig);
        const int code = prog.wait(30s);
        if (sig == SIGTERM) {
            EXPECT_EQ(code, 0) << read_text(log);
        }
        const auto end = std::chrono::steady_clock::now() + 20s;
        std::string state = "running";
        while (std::chrono::steady_clock::now() < end) {
            state = sh("ps -o stat= -p " + pid);
            if (state.empty() || state[0] == 'Z')
                break;
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_TRUE(state.empty() || state[0] == 'Z') << "helper " << pid << ": " << state;
        ::kill(std::stoi(pid), SIGKILL);
    }
}

TEST_F(WindowE2e, TheConfiguredEngineAnalysesEachStepAndEndsWithTheWindow) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    fs::create_directories(dir_ / "data");
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    const fs::path transcript = dir_ / "transcript.txt";
    {
        std::ofstream(dir_ / "data" / "settings.json")
            << "{\"engine\": {\"executable\": \"" << MORIV_STANDIN_PATH << "\", \"model\": \""
            << (dir_ / "net.bin.gz").string() << "\", \"max_visits\": 30, \"launch_options\": "
            << "{\"standinTimeScale\": \"0.05\", \"standinTranscript\": \"" << transcript.string()
            << "\"}}, \"analysis\": {\"analyze_on_load\": false}}\n";
    }
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log,
                 "info,moriv_app::app::engine=debug");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "current node analysis updated", 60s)) << read_text(log);
    screenshot("engine_analysis");
    const std::size_t before = log_count(log, "current node analysis updated");
    keys(win, "Left");
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (log_count(log, "current node analysis updated") == before &&
           std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_GT(log_count(log, "current node analysis updated"), before) << read_text(log);
    // The query that followed the step asks for the position one move earlier: the main line
    // has seven moves, so six.
    std::size_t six = 0;
    for (const nlohmann::json& q : transcript_queries(transcript))
        six += q["moves"].size() == 6 ? 1 : 0;
    EXPECT_GE(six, 1u) << read_text(transcript);
    // Ctrl+S writes the analysis into the record.
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    EXPECT_NE(read_text(record).find("MVA["), std::string::npos) << read_text(record);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    // No engine outlives the window.
    // (The bracket keeps the pattern from matching the shell that runs pgrep.)
    EXPECT_EQ(sh("pgrep -f '" + (dir_ / "data" / "katago-hom").string() + "[e]'"), "");
}

// The markers on the screen are the analysis the save writes: the first choice's disc in its
// blue, another candidate's in its mistake class colour, each faded by its visits against the
// mean of the full markers over the board's colour. The candidates come from the saved file.
TEST_F(WindowE2e, CandidateMarkersOnTheScreenMatchTheSavedAnalysis) {
    namespace board = moriv::app::board;
    namespace geometry = moriv::game::geometry;
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    fs::create_directories(dir_ / "data");
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    // The stand-in halves the visits from one candidate to the next: with 80, three candidates
    // reach the ten visits of a full marker.
    {
        std::ofstream(dir_ / "data" / "settings.json")
            << "{\"engine\": {\"executable\": \"" << MORIV_STANDIN_PATH << "\", \"model\": \""
            << (dir_ / "net.bin.gz").string() << "\", \"max_visits\": 80, \"launch_options\": "
            << "{\"standinTimeScale\": \"0.05\"}}, \"analysis\": {\"analyze_on_load\": false}}\n";
    }
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log,
                 "info,moriv_app::app::engine=debug");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "current node analysis updated", 60s)) << read_text(log);
    // The search ends at its visit limit; wait until no update came for a while, so that the
    // screen and the save show the same result.
    wait_for_quiet_analysis(log);
    drawn(win, 300ms);
    screenshot("candidate_markers");
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log, "Saved " + record.string())) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);

    // The saved file, read back with its analysis.
    const std::string saved = read_text(record);
    ASSERT_NE(saved.find("MVA["), std::string::npos) << saved;
    auto parsed = moriv::sgf::parser::parse(saved);
    ASSERT_TRUE(parsed && !parsed->collection.empty());
    auto game = moriv::game::from_sgf_first(parsed->collection.front());
    ASSERT_TRUE(game);
    const moriv::review::sgf::LoadedAnalyses loaded = moriv::review::sgf::load_analyses(*game);
    EXPECT_TRUE(loaded.warnings.empty());
    // The record opens at the end of its main line.
    const moriv::game::NodeKey node = game->main_line().back();
    const moriv::review::MistakeClasses classes = moriv::review::classes::defaults();
    const board::AnalysisInput input{loaded.analyses, classes, 1, true};
    const board::ViewOptions options;
    const board::AnalysisDisplay display;
    const board::BoardStyle style;
    const board::BoardView view =
        board::build_view(*game, node, options, &input, display, style, std::nullopt);
    ASSERT_TRUE(view.candidates);
    const board::CandidateOverlay& ov = *view.candidates;

    // The fading: each full marker's visits against their mean, from the faintest opacity up.
    auto full = [&](const moriv::review::ClassifiedCandidate& c) {
        return c.mv.point() && (c.order == 0 || c.visits >= ov.low_visits);
    };
    double total = 0.0;
    int counted = 0;
    for (const auto& c : ov.candidates) {
        if (full(c)) {
            total += c.visits;
            ++counted;
        }
    }
    ASSERT_GE(counted, 2) << "the saved analysis has too few full markers";
    const double mean = total / counted;
    const double faintest = display.candidate_min_opacity_percent / 100.0;

    const Screen screen = load_screen(screenshot_path("candidate_markers"));
    ASSERT_GT(screen.width, 0);
    const auto rect = board_on_screen(screen, style.board);
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->max_x - rect->min_x, rect->max_y - rect->min_y, 3.0F);
    auto g = geometry::fit(*rect, game->width(), game->height(), options.coordinates);
    ASSERT_TRUE(g);

    const auto board_rgb = rgb_of(style.board);
    bool first_seen = false;
    bool other_seen = false;
    for (const auto& c : ov.candidates) {
        if (!full(c) || (first_seen && other_seen))
            continue;
        if (c.order == 0 ? first_seen : other_seen)
            continue;
        SCOPED_TRACE("candidate of order " + std::to_string(c.order));
        const double a = std::min(c.visits / mean, 1.0) * (1.0 - faintest) + faintest;
        const auto fill = c.order == 0 ? std::array<int, 3>{50, 135, 245}
                                       : rgb_of(style.class_colours.at(std::min<std::size_t>(
                                             c.class_index, style.class_colours.size() - 1)));
        std::array<int, 3> expected{};
        for (int i = 0; i < 3; ++i)
            expected[i] = static_cast<int>(std::lround(fill[i] * a + board_rgb[i] * (1.0 - a)));
        const auto centre = geometry::point_center(*g, *c.mv.point());
        const auto shown = ring_colour(screen, centre, 0.22F * g->cell, 0.36F * g->cell);
        EXPECT_TRUE(near(shown, expected, 6))
            << "shown " << text_of(shown) << ", expected " << text_of(expected) << " at "
            << centre.x << "," << centre.y;
        (c.order == 0 ? first_seen : other_seen) = true;
    }
    EXPECT_TRUE(first_seen);
    EXPECT_TRUE(other_seen);
}

TEST_F(WindowE2e, BrokenOrMissingRecordGivesItsNoticeAndAnEmptyBoard) {
    struct Case {
        const char* name;
        const char* file;  // under the test data, or none for a missing file
        const char* words;
    };

    for (const Case& c : {Case{"unterminated", "unterminated.sgf", "is never closed"},
                          Case{"not_a_record", "not_a_record.sgf", "contains no games"},
                          Case{"missing", nullptr, "there is no such file or folder"}}) {
        SCOPED_TRACE(c.name);
        const fs::path record = dir_ / "records" / (std::string(c.name) + ".sgf");
        if (c.file != nullptr)
            fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / c.file, record);
        const fs::path log = dir_ / (std::string(c.name) + ".log");
        Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        EXPECT_TRUE(log_has(log, "Could not load " + record.string())) << read_text(log);
        EXPECT_TRUE(log_has(log, c.words)) << read_text(log);
        next_frame(win, 500ms);
        screenshot(std::string("load_failed_") + c.name);
        EXPECT_EQ(window_name(win), "Untitled — Moriv.AI");
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    }
}

TEST_F(WindowE2e, FailedSaveGivesItsNoticeAndLeavesTheOldFileWhole) {
    const fs::path folder = dir_ / "records";
    const fs::path record = folder / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    const std::string original = read_text(record);
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    ASSERT_EQ(wait_window_name(win, "branches.sgf — Moriv.AI"), "branches.sgf — Moriv.AI")
        << "the record has loaded";
    // A plain file where the record's folder was: the save cannot even start its temporary file.
    fs::rename(folder, dir_ / "records.kept");
    { std::ofstream(folder) << "not a folder"; }
    keys(win, "ctrl+s");
    EXPECT_TRUE(log_has(log, "Could not save " + record.string())) << read_text(log);
    next_frame(win, 500ms);
    screenshot("save_failed");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(read_text(dir_ / "records.kept" / "branches.sgf"), original);
    EXPECT_EQ(read_text(folder), "not a folder");
}

TEST_F(WindowE2e, DamagedSettingsAreSetAsideWithAWarning) {
    fs::create_directories(dir_ / "data");
    { std::ofstream(dir_ / "data" / "settings.json") << "{ not json"; }
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    EXPECT_TRUE(log_has(log, "could not be parsed")) << read_text(log);
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    next_frame(win, 500ms);
    screenshot("settings_damaged");
    // On defaults no experience level is chosen, so the welcome screen is up: the desktop's
    // close ends the program there.
    ask_to_close(win);
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(read_text(dir_ / "data" / "settings.json.bad"), "{ not json");
}

// A settings file with one field of the wrong type opens with the user's other settings, so
// with no welcome screen (Ctrl+Q quits at once), and says which setting is back to its default;
// a record of size 1 beside it opens as 19×19 and says so. The file as it was is kept aside and
// the settings read, with a key this version does not know, stand in its place.
TEST_F(WindowE2e, ASettingsFileWithOneWrongFieldKeepsTheRestAndARecordOfSizeOneSaysSo) {
    fs::create_directories(dir_ / "data");
    const std::string original =
        R"({"ui": {"experience": "simple"}, "display": {"coordinates": true,)"
        R"( "board_theme": "slate"}, "future_key": {"kept": 1}})";
    { std::ofstream(dir_ / "data" / "settings.json") << original; }
    const fs::path record = dir_ / "records" / "size_one.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, "(;GM[1]FF[4]SZ[1];B[pd];W[dp];B[pp])"));
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    EXPECT_TRUE(log_has(log, "could not be read and is back to its default: Display › Coordinates"))
        << read_text(log);
    EXPECT_TRUE(log_has(log, "the board size SZ[1] names no board")) << read_text(log);
    next_frame(win, 500ms);
    screenshot("settings_one_field_reset");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    EXPECT_EQ(read_text(dir_ / "data" / "settings.json.bad"), original);
    const std::string kept = read_text(dir_ / "data" / "settings.json");
    EXPECT_NE(kept.find("\"board_theme\": \"slate\""), std::string::npos) << kept;
    EXPECT_NE(kept.find("\"future_key\""), std::string::npos) << kept;
}

// Sections of the wrong type, and a list of saved layouts that is not a list, are named in the
// notice as the Settings window's fields are, not by their keys in the file.
TEST_F(WindowE2e, SettingsSectionsOfTheWrongTypeAreNamedInTheNotice) {
    fs::create_directories(dir_ / "data");
    {
        std::ofstream(dir_ / "data" / "settings.json") << R"({"ui": {"experience": "simple",)"
                                                          R"( "saved_layouts": 7}, "display": 5,)"
                                                          R"( "engine": "x"})";
    }
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    EXPECT_TRUE(log_has(log,
                        "could not be read and are back to their defaults: Display, Engine, "
                        "Saved layouts;"))
        << read_text(log);
    next_frame(win, 500ms);
    screenshot("settings_sections_named");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

// A settings.json that cannot be a settings file (a pipe nobody writes, a link to an endless
// device, a hundred megabytes of brackets): the window opens as usual, on defaults (the
// welcome screen, as no level is known), with the unreadable-settings notice, and the program
// quits normally.
TEST_F(WindowE2e, HostileSettingsFileStillStartsOnDefaults) {
    for (const auto& c : moriv::app::testing::HOSTILE_SETTINGS_FILES) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir_ / (std::string("data_") + c.name);
        fs::create_directories(data);
        c.make(data / "settings.json");
        const fs::path log = dir_ / (std::string(c.name) + ".log");
        Program prog({"--data-dir", data.string()}, log);
        // Bounded waits: before the mend the pipe kept the window from ever opening.
        ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
        EXPECT_TRUE(
            log_has(log, "could not read " + (data / "settings.json").string() + ": " + c.reason))
            << read_text(log);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        next_frame(win, 500ms);
        screenshot(std::string("settings_hostile_") + c.name);
        ask_to_close(win);
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
        EXPECT_TRUE(fs::exists(fs::symlink_status(data / "settings.json")));
    }
}

}  // namespace
