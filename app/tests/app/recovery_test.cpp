// Recovery copies: the JSON note, the per-frame check, the scan of what earlier runs left, and
// a run killed with its game unsaved whose game comes back at the next start.
#include "app/recovery.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "moriv/game/command.h"
#include "moriv/game/history.h"
#include "moriv/game/point.h"
#include "moriv/game/record.h"
#include "moriv/review/review.h"
#include "moriv/review/sgf/record.h"
#include "moriv/testing/self_spawn.h"

#include "app/background.h"
#include "app/events.h"
#include "app/files.h"
#include "app/frame.h"
#include "app/startup.h"
#include "events/app_event.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/small_disk.h"
#include "titles.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string read_recovery_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_text(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

constexpr const char* COMMENT = "kept across the crash";

// Set in a run of this program started afresh by a kill test to play the killed program: the
// folder of the test that started it, whose files the run works in.
constexpr const char* CHILD_FOLDER = "MORIV_RECOVERY_CHILD_FOLDER";

// Starts this test again in a fresh copy of the program, working in `dir`, with `descriptors`
// as its 3, 4, …: a fork of this process (threads left by earlier tests, the sanitizer's
// locks) could hang in the child.
pid_t start_child(const fs::path& dir, const std::vector<int>& descriptors) {
    return moriv::fixtures::spawn_current_test(CHILD_FOLDER, dir.string(), descriptors);
}

// A child run started as start_child does, with a pipe as its descriptor 3, once it has sent
// its first byte there: `pid` is -1 when it could not start, and `signalled` is false when the
// pipe closed without a byte (the run ended first).
struct SignalledChild {
    pid_t pid = -1;
    bool signalled = false;
};

SignalledChild start_child_and_wait(const fs::path& dir) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return {};
    const pid_t child = start_child(dir, {ready[1]});
    ::close(ready[1]);
    char byte = 0;
    const bool signalled = child > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return {child, signalled};
}

class Recovery : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* parent = std::getenv(CHILD_FOLDER)) {
            dir_ = parent;
            game_ = dir_ / "game.sgf";
            return;
        }
        dir_ = testing::test_folder("moriv-recovery-" + std::to_string(::getpid()) + "-");
        fs::create_directories(dir_ / "data");
        game_ = dir_ / "game.sgf";
        fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "kt_import.sgf", game_);
    }

    void TearDown() override {
        if (std::getenv(CHILD_FOLDER) == nullptr)
            fs::remove_all(dir_);
    }

    static bool in_child() { return std::getenv(CHILD_FOLDER) != nullptr; }

    fs::path folder() const { return dir_ / "data" / "recovery"; }

    std::unique_ptr<App> make_app(std::optional<fs::path> file) {
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.file = std::move(file);
        return testing::build_app(std::move(opts));
    }

    // A move and a comment on it, as the board and the comment field would make them.
    static void edit(App& app) {
        OpenDocument& doc = app.doc;
        auto played = game::history::apply(
            doc.history, doc.game(), doc.current,
            game::command::Play{doc.current, game::Color::Black, game::Vertex::at({6, 6})});
        ASSERT_TRUE(played);
        doc.current = *played;
        auto commented = game::history::apply(doc.history, doc.game(), doc.current,
                                              game::command::SetComment{doc.current, COMMENT});
        ASSERT_TRUE(commented);
        doc.document.unsaved_edits = true;
        ++doc.change_counter;
    }

    static bool wait_writes(App& app) {
        if (!app.work->pending_save)
            return true;
        return app.work->pending_save->wait_for(30s);
    }

    // Applies posted results until the predicate holds.
    static bool events_until(App& app, const std::function<bool()>& done) {
        for (int i = 0; i < 3000; ++i) {
            events::drain(app);
            if (done())
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    fs::path dir_;
    fs::path game_;
};

TEST(RecoveryMeta, TheNoteIsWrittenInItsPrettyFormAndReadBack) {
    using recovery::Meta;
    namespace src = recovery::source;
    EXPECT_EQ(*recovery::meta_json(Meta{src::Untitled{}, 12}),
              "{\n  \"source\": {\n    \"kind\": \"untitled\"\n  },\n  \"written\": 12\n}");
    EXPECT_EQ(*recovery::meta_json(Meta{src::Server{"OGS", "a", "b"}, 1}),
              "{\n  \"source\": {\n    \"kind\": \"server\",\n    \"server\": \"OGS\",\n"
              "    \"black\": \"a\",\n    \"white\": \"b\"\n  },\n  \"written\": 1\n}");
    for (const Meta& m : {Meta{src::Untitled{}, 0}, Meta{src::File{"/g/é.sgf"}, 99},
                          Meta{src::Imported{"/g/x.gib"}, 5}, Meta{src::Pasted{}, 7},
                          Meta{src::Server{"Fox", "黒", "白"}, 1234567890123}}) {
        auto text = recovery::meta_json(m);
        ASSERT_TRUE(text);
        auto back = recovery::parse_meta(*text);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(*back, m);
    }
}

TEST(RecoveryMeta, ReadingRefusesWhatIsNotANoteAndSkipsUnknownKeys) {
    struct Case {
        const char* text;
        bool readable;
    };

    for (const Case& c : {
             Case{R"({"written": 3, "source": {"path": "/a.sgf", "kind": "file"}, "x": [1]})",
                  true},
             Case{R"({"source": {"kind": "pasted", "path": 4}, "written": 0})", true},
             Case{R"({"source": {"kind": "untitled"}, "written": 1} )", true},
             Case{R"({"source": {"kind": "untitled"}, "written": 1, "written": 2})", false},
             Case{R"({"source": {"kind": "file", "path": "/a", "path": "/b"}, "written": 1})",
                  false},
             Case{R"({"source": {"kind": "cloud"}, "written": 1})", false},
             Case{R"({"source": {"path": "/a"}, "written": 1})", false},
             Case{R"({"source": {"kind": "file"}, "written": 1})", false},
             Case{R"({"source": {"kind": "untitled"}, "written": -1})", false},
             Case{R"({"source": {"kind": "untitled"}, "written": 1.5})", false},
             Case{R"({"source": {"kind": "untitled"}})", false},
             Case{R"({"source": {"kind": "untitled"}, "written": 1} x)", false},
             Case{R"([1, 2])", false},
             Case{"", false},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(recovery::parse_meta(c.text).has_value(), c.readable);
    }
}

TEST(RecoveryMeta, APathThatIsNotUtf8IsRememberedAsUntitled) {
    document::Document doc = document::new_document();
    doc.path = fs::path(std::string("/tmp/g\xff.sgf"));
    EXPECT_EQ(recovery::source_of(doc), recovery::Source{recovery::source::Untitled{}});
    EXPECT_FALSE(recovery::meta_json({recovery::source::File{*doc.path}, 1}));
    doc.path = fs::path("/tmp/g.sgf");
    EXPECT_EQ(recovery::source_of(doc), recovery::Source{recovery::source::File{"/tmp/g.sgf"}});
}

// A restored copy is unsaved work under its old name, whatever its source, and takes the next
// document id as every other kind does.
TEST(RecoveryMeta, ARestoredCopyIsUnsavedWorkUnderItsOldNameAndTakesTheNextId) {
    using document::Document;
    using document::Origin;
    namespace origin = document::origin;
    const recovery::Source sources[] = {recovery::source::Untitled{}, recovery::source::File{""},
                                        recovery::source::Imported{"/g/a.gib"},
                                        recovery::source::Pasted{},
                                        recovery::source::Server{"KGS", "c", "d"}};
    std::uint64_t last = document::new_document().id;
    for (const recovery::Source& source : sources) {
        const Document restored = document::from_recovery_source(source, {});
        EXPECT_EQ(restored.id, ++last);
        EXPECT_TRUE(restored.unsaved_edits);
        const bool file = std::holds_alternative<recovery::source::File>(source);
        EXPECT_EQ(restored.path, file ? std::optional<fs::path>(fs::path()) : std::nullopt);
    }
    EXPECT_EQ(document::from_recovery_source(recovery::source::Server{"KGS", "c", "d"}, {}).origin,
              Origin(origin::Server{"KGS", "c", "d"}));
}

// A slot's id is this process's number and the milliseconds of the clock, so two copies
// started in the same millisecond still get their own files; its lock holder starts empty.
// The App's recovery state is such a slot in the data folder's "recovery".
TEST_F(Recovery, ASlotIsNamedByTheProcessAndTheMillisecondAndHoldsNoLockYet) {
    const auto ms = []() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const auto before = ms();
    const recovery::RecoverySlot slot = recovery::new_slot(folder());
    const auto after = ms();
    EXPECT_EQ(slot.folder, folder());
    const std::string pid = std::to_string(::getpid()) + "-";
    ASSERT_EQ(slot.id.rfind(pid, 0), 0u) << slot.id;
    const long long at = std::stoll(slot.id.substr(pid.size()));
    EXPECT_GE(at, before);
    EXPECT_LE(at, after);
    ASSERT_TRUE(slot.lock);
    EXPECT_EQ(slot.lock->fd, -1);
    EXPECT_NE(recovery::new_slot(folder()).lock, slot.lock) << "each slot holds its own lock";

    auto app = make_app(std::nullopt);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->recovery.folder, folder());
    EXPECT_EQ(app->recovery.id.rfind(pid, 0), 0u) << app->recovery.id;
    EXPECT_EQ(app->recovery.lock->fd, -1);
}

TEST_F(Recovery, TheCheckWritesOnceTheDelayPassesAndRemovesTheCopyOnceSaved) {
    auto app = make_app(game_);
    ASSERT_TRUE(app);
    const auto t0 = std::chrono::steady_clock::now();
    const auto delay = app->recovery.delay;
    ASSERT_EQ(delay, recovery::DEFAULT_DELAY);
    // An opened record, nothing changed: no copy is wanted and nothing is created.
    EXPECT_FALSE(recovery::tick(*app, t0));
    edit(*app);
    EXPECT_EQ(recovery::tick(*app, t0), t0 + delay);
    // Later changes do not move the due time.
    EXPECT_EQ(recovery::tick(*app, t0 + delay / 2), t0 + delay);
    EXPECT_FALSE(fs::exists(folder()));
    EXPECT_FALSE(recovery::tick(*app, t0 + delay));
    ASSERT_TRUE(wait_writes(*app));
    const auto p = recovery::paths(folder(), app->recovery.id);
    EXPECT_NE(read_recovery_text(p.record).find(COMMENT), std::string::npos);
    EXPECT_NE(read_recovery_text(p.meta).find("game.sgf"), std::string::npos);
    EXPECT_TRUE(fs::exists(p.lock));
    // The copy is up to date: nothing more is due.
    EXPECT_FALSE(recovery::tick(*app, t0 + 2 * delay));

    // Saved: record and note go, the lock stays held.
    app->doc.document.unsaved_edits = false;
    app->doc.document.saved_state = {1, app->doc.change_counter};
    EXPECT_FALSE(recovery::tick(*app, t0 + 3 * delay));
    ASSERT_TRUE(wait_writes(*app));
    EXPECT_EQ(names_in(folder()), std::vector<std::string>{app->recovery.id + ".lock"});

    // Analysis arriving after the save wants a copy again; a live training game never.
    ++app->doc.change_counter;
    EXPECT_TRUE(recovery::tick(*app, t0 + 4 * delay));
    app->doc.document.live_game = "game-1";
    EXPECT_FALSE(recovery::tick(*app, t0 + 6 * delay));
    EXPECT_FALSE(app->recovery.due);

    testing::exit_app(*app);
    EXPECT_TRUE(names_in(folder()).empty());
}

TEST_F(Recovery, TheScanOffersWhatNoRunOwnsAndClearsDebris) {
    fs::create_directories(folder());
    const std::string record = read_recovery_text(game_);
    auto meta = [](const char* kind_and_fields, int written) {
        return std::string("{\"source\": {") + kind_and_fields +
               "}, \"written\": " + std::to_string(written) + "}";
    };
    // Two good copies, older and newer.
    write_text(folder() / "10-1.sgf", record);
    write_text(folder() / "10-1.json", meta(R"("kind": "pasted")", 100));
    write_text(folder() / "11-1.sgf", record);
    write_text(folder() / "11-1.json", meta(R"("kind": "file", "path": "/g/new.sgf")", 200));
    // A damaged note beside a readable record: offered untitled, dated by the record.
    write_text(folder() / "12-1.sgf", record);
    write_text(folder() / "12-1.json", "{\"source\": ");
    // A note of a kind this version does not know, beside its record: likewise.
    write_text(folder() / "13-1.sgf", record);
    write_text(folder() / "13-1.json", meta(R"("kind": "cloud")", 300));
    // A note without its record: all three files go.
    write_text(folder() / "14-1.json", meta(R"("kind": "pasted")", 50));
    write_text(folder() / "14-1.lock", "");
    // A stale lock alone goes; a record alone (its writer killed before its note) is offered
    // untitled; an unrelated file stays.
    write_text(folder() / "15-1.lock", "");
    write_text(folder() / "16-1.sgf", record);
    write_text(folder() / "notes.txt", "mine");
    // Temporary files of writes killed before their rename go, in today's form and the older
    // one; this run's own stays.
    write_text(folder() / "18-1.sgf.999999999.0.tmp", record);
    write_text(folder() / "18-1.json.tmp-999999999-1", "{");
    const std::string own_temp = "19-1.sgf." + std::to_string(::getpid()) + ".0.tmp";
    write_text(folder() / own_temp, record);
    // A copy whose lock a live process holds: neither offered nor touched.
    write_text(folder() / "17-1.sgf", record);
    write_text(folder() / "17-1.json", meta(R"("kind": "pasted")", 400));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The holder calls nothing but system calls (the path is made before the fork), so the
    // fork is safe whatever threads this process has.
    const std::string lock_path = (folder() / "17-1.lock").string();
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const int fd = ::open(lock_path.c_str(), O_WRONLY | O_CREAT, 0644);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        const char c = locked ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        for (;;)
            ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    auto record_time = [&](const std::string& id) -> std::uint64_t {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::file_clock::to_sys(fs::last_write_time(folder() / (id + ".sgf")))
                       .time_since_epoch())
            .count();
    };

    EXPECT_TRUE(recovery::is_in_use(folder(), "17-1"));
    EXPECT_FALSE(recovery::is_in_use(folder(), "10-1"));
    const auto entries = recovery::scan(folder());
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);

    std::vector<std::string> ids;
    ids.reserve(entries.size());
    for (const auto& e : entries)
        ids.push_back(e.id);
    // The damaged or missing notes are dated now-ish (the record's time), so they come first.
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(ids.end() - 2, ids.end()),
              (std::vector<std::string>{"11-1", "10-1"}));
    std::vector<std::string> untitled(ids.begin(), ids.begin() + 3);
    std::sort(untitled.begin(), untitled.end());
    EXPECT_EQ(untitled, (std::vector<std::string>{"12-1", "13-1", "16-1"}));
    for (const auto& e : entries) {
        if (e.id == "12-1" || e.id == "13-1" || e.id == "16-1") {
            EXPECT_EQ(e.meta.source, recovery::Source{recovery::source::Untitled{}});
            EXPECT_EQ(e.meta.written, record_time(e.id));
            EXPECT_EQ(e.record, folder() / (e.id + ".sgf"));
        }
    }
    EXPECT_EQ(entries[3].meta.source, recovery::Source{recovery::source::File{"/g/new.sgf"}});
    EXPECT_EQ(entries[3].record, folder() / "11-1.sgf");
    EXPECT_EQ(names_in(folder()), (std::vector<std::string>{
                                      "10-1.json", "10-1.sgf", "11-1.json", "11-1.sgf", "12-1.json",
                                      "12-1.sgf", "13-1.json", "13-1.sgf", "16-1.sgf", "17-1.json",
                                      "17-1.lock", "17-1.sgf", own_temp, "notes.txt"}));
    // Once its holder has gone, the live copy is offered too, newest first.
    const auto after = recovery::scan(folder());
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(after[3].id, "17-1");
    // A folder that is not there gives nothing.
    EXPECT_TRUE(recovery::scan(dir_ / "nowhere").empty());
}

// A run edits its game, its copy lands, and it is killed. The next start offers the game and
// brings back its moves, comment and analysis exactly; the old run's files go once the
// restored game has a copy of its own, and a clean exit leaves nothing.
TEST_F(Recovery, AKilledRunsGameComesBackWithItsMovesCommentAndAnalysis) {
    const fs::path expected = dir_ / "expected.sgf";
    if (in_child()) {
        // The run to kill: a byte on its descriptor 3 once its copy and the Save have landed.
        auto app = make_app(game_);
        if (!app || app->doc.review().analyses.empty())
            ::_exit(2);
        edit(*app);
        app->recovery.delay = 0ms;
        (void)recovery::tick(*app, std::chrono::steady_clock::now());
        // What a Save of the same game writes, for the comparison.
        files::start_save(*app, expected);
        if (!wait_writes(*app))
            ::_exit(3);
        const char byte = 1;
        (void)!::write(3, &byte, 1);
        for (;;)
            ::pause();
    }
    // The pipe closes without a byte when the run ends by itself.
    const auto [child, landed] = start_child_and_wait(dir_);
    ASSERT_GT(child, 0);
    int status = 0;
    if (landed)
        ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(landed) << "the run ended by itself: " << status;
    const std::string old_id = std::to_string(child) + "-";
    const auto left = names_in(folder());
    ASSERT_EQ(left.size(), 3u) << ::testing::PrintToString(left);
    EXPECT_EQ(left[0].rfind(old_id, 0), 0u);
    EXPECT_EQ(read_recovery_text(folder() / left[2]), read_recovery_text(expected));

    auto app = make_app(game_);
    ASSERT_TRUE(app);
    ASSERT_EQ(app->recovery.pending.size(), 1u);
    const recovery::RecoveryEntry entry = app->recovery.pending.front();
    EXPECT_EQ(entry.meta.source, recovery::Source{recovery::source::File{game_}});
    const std::uint64_t opened_id = app->doc.document.id;
    const std::uint64_t decoded = review::sgf::load_analyses_runs();
    recovery::answer(*app, recovery::Answer::Restore);
    EXPECT_TRUE(app->recovery.pending.empty());
    ASSERT_TRUE(events_until(*app, [&]() { return app->doc.document.id != opened_id; }));
    // The copy's analysis is decoded once, with the record on the blocking pool; the UI
    // thread takes that result as it is.
    EXPECT_EQ(review::sgf::load_analyses_runs() - decoded, 1u);
    EXPECT_EQ(titles::window_title(app->doc.document, app->doc.document.unsaved_edits),
              "*game.sgf — Moriv.AI");
    EXPECT_EQ(app->doc.document.path, game_);
    EXPECT_FALSE(app->doc.review().analyses.empty());
    const fs::path restored = dir_ / "restored.sgf";
    files::start_save(*app, restored);
    ASSERT_TRUE(wait_writes(*app));
    EXPECT_EQ(read_recovery_text(restored), read_recovery_text(expected));
    // And what was compared holds the analysis and the comment.
    const std::string saved = read_recovery_text(expected);
    EXPECT_NE(saved.find(COMMENT), std::string::npos);
    EXPECT_TRUE(std::any_of(
        std::begin(review::sgf::ANALYSIS_PROPERTIES), std::end(review::sgf::ANALYSIS_PROPERTIES),
        [&](std::string_view id) {
            return saved.find(";" + std::string(id) + "[") != std::string::npos ||
                   saved.find("]" + std::string(id) + "[") != std::string::npos;
        }))
        << saved;
    // The restored game's own copy replaced the old run's files.
    const auto now_left = names_in(folder());
    ASSERT_EQ(now_left.size(), 3u) << ::testing::PrintToString(now_left);
    EXPECT_EQ(now_left[0], app->recovery.id + ".json");

    testing::exit_app(*app);
    EXPECT_TRUE(names_in(folder()).empty());
}

// A copy whose record is damaged gives the notice and stays for the next start; the other
// copy and the open game lose nothing.
TEST_F(Recovery, ADamagedCopyWarnsAndLosesNothingElse) {
    fs::create_directories(folder());
    // Its value opens before any game and never closes: nothing can be read.
    write_text(folder() / "20-1.sgf", "C[(;GM[1]SZ[9]\n;B[ee]C[broken");
    write_text(folder() / "20-1.json",
               R"({"source": {"kind": "file", "path": "/g/broken.sgf"}, "written": 500})");
    write_text(folder() / "21-1.sgf", "(;GM[1]SZ[9];B[cc]C[fine])");
    write_text(folder() / "21-1.json", R"({"source": {"kind": "pasted"}, "written": 400})");

    auto app = make_app(game_);
    ASSERT_TRUE(app);
    ASSERT_EQ(app->recovery.pending.size(), 2u);
    const std::string before = files::game_text(app->doc);
    const std::uint64_t opened_id = app->doc.document.id;
    recovery::answer(*app, recovery::Answer::Restore);
    const std::size_t notices = app->shell.notices.items().size();
    ASSERT_TRUE(events_until(*app, [&]() { return app->shell.notices.items().size() > notices; }));
    const std::string& text = app->shell.notices.items().back().text;
    EXPECT_EQ(text.rfind("Could not restore the unsaved game: ", 0), 0u) << text;
    EXPECT_NE(text.find("line 2"), std::string::npos) << text;
    // Worded as a file that does not open is, not in the reader's own terms.
    EXPECT_EQ(text,
              "Could not restore the unsaved game: a bracket opened on line 2 is never closed");
    EXPECT_EQ(files::game_text(app->doc), before);
    EXPECT_EQ(app->doc.document.id, opened_id);
    ASSERT_EQ(app->recovery.pending.size(), 1u);
    EXPECT_EQ(app->recovery.pending.front().id, "21-1");

    recovery::answer(*app, recovery::Answer::Restore);
    ASSERT_TRUE(events_until(*app, [&]() { return app->doc.document.id != opened_id; }));
    EXPECT_NE(files::game_text(app->doc).find("C[fine]"), std::string::npos);
    ASSERT_TRUE(wait_writes(*app));
    // The damaged copy is still there for the next start; the restored one went.
    EXPECT_TRUE(fs::exists(folder() / "20-1.sgf"));
    EXPECT_TRUE(fs::exists(folder() / "20-1.json"));
    EXPECT_FALSE(fs::exists(folder() / "21-1.sgf"));
    testing::exit_app(*app);
    EXPECT_EQ(names_in(folder()), (std::vector<std::string>{"20-1.json", "20-1.sgf"}));
}

TEST_F(Recovery, DiscardDeletesTheCopyAndTheScreenshotModeLooksAtNothing) {
    fs::create_directories(folder());
    write_text(folder() / "30-1.sgf", read_recovery_text(game_));
    write_text(folder() / "30-1.json", R"({"source": {"kind": "untitled"}, "written": 1})");
    write_text(folder() / "30-1.lock", "");
    {
        startup::StartupOptions opts;
        opts.data_dir = dir_ / "data";
        opts.screenshots = dir_ / "shots";
        auto shots = startup::build_app(std::move(opts), []() {});
        ASSERT_TRUE(shots);
        EXPECT_TRUE((*shots)->recovery.pending.empty());
        testing::exit_app(**shots);
    }
    EXPECT_EQ(names_in(folder()).size(), 3u);
    auto app = make_app(std::nullopt);
    ASSERT_TRUE(app);
    ASSERT_EQ(app->recovery.pending.size(), 1u);
    recovery::answer(*app, recovery::Answer::Discard);
    ASSERT_TRUE(wait_writes(*app));
    EXPECT_TRUE(names_in(folder()).empty());
    testing::exit_app(*app);
}

// The question in a frame: it names the game and how old the copy is, shows both buttons in
// the accessibility record, and the D key discards as the button would.
TEST_F(Recovery, TheQuestionNamesTheGameAndALetterAnswersIt) {
    fs::create_directories(folder());
    write_text(folder() / "40-1.sgf", read_recovery_text(game_));
    write_text(folder() / "40-1.json",
               R"({"source": {"kind": "file", "path": "/g/old.sgf"}, "written": )" +
                   std::to_string(recovery::now_seconds()) + "}");
    auto app = make_app(std::nullopt);
    ASSERT_TRUE(app);
    ASSERT_EQ(app->recovery.pending.size(), 1u);
    access::set_listening(true);
    testing::HeadlessImgui ui;
    auto frame = [&]() {
        FrameIo io;
        ui.frame([&]() { frame::update(*app, io); });
    };
    auto has = [&](access::Role role, const std::string& text) {
        const auto& nodes = access::last_frame();
        return std::any_of(nodes.begin(), nodes.end(), [&](const access::Node& n) {
            return n.role == role && n.name.find(text) != std::string::npos;
        });
    };
    frame();
    frame();
    // The copy's time is kept in whole seconds, so its age reads 0 ms or a second or so.
    EXPECT_TRUE(has(access::Role::Text, "Moriv.AI closed without saving old.sgf. A copy made "));
    EXPECT_TRUE(has(access::Role::Text, " ago holds its unsaved edits and analysis."));
    EXPECT_TRUE(has(access::Role::Button, "Restore"));
    EXPECT_TRUE(has(access::Role::Button, "Discard"));
    // Other letters leave the question up.
    ui.type("x");
    frame();
    ASSERT_EQ(app->recovery.pending.size(), 1u);
    ui.type("d");
    frame();
    EXPECT_TRUE(app->recovery.pending.empty());
    frame();
    EXPECT_FALSE(has(access::Role::Button, "Restore"));
    ASSERT_TRUE(wait_writes(*app));
    EXPECT_TRUE(names_in(folder()).empty());
    access::set_listening(false);
    testing::exit_app(*app);
}

// By keys alone: the question comes up with the keyboard on Restore, Tab goes between its two
// buttons, Escape puts it off to the next start (the copy stays), and the spoken text keeps the
// age the copy had when the question came up while the shown one counts on.
TEST_F(Recovery, TheQuestionByKeysAloneAndItsSpokenTextHoldsStill) {
    fs::create_directories(folder());
    write_text(folder() / "41-1.sgf", read_recovery_text(game_));
    write_text(folder() / "41-1.json",
               R"({"source": {"kind": "file", "path": "/g/old.sgf"}, "written": )" +
                   std::to_string(recovery::now_seconds() - 70) + "}");
    auto app = make_app(std::nullopt);
    ASSERT_TRUE(app);
    ASSERT_EQ(app->recovery.pending.size(), 1u);
    access::set_listening(true);
    testing::HeadlessImgui ui;
    ui.keyboard_navigation();
    auto frame = [&]() {
        FrameIo io;
        ui.frame([&]() { frame::update(*app, io); });
    };
    auto focused = [&]() {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Button && n.focused == true)
                return n.name;
        }
        return std::string();
    };
    auto prompt = [&]() {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Text && n.name.starts_with("Moriv.AI closed without"))
                return n.name;
        }
        return std::string();
    };
    auto key = [&](int glfw_key) {
        ui.press(glfw_key);
        frame();
        frame();
    };
    frame();
    frame();
    EXPECT_EQ(focused(), "Restore");
    const std::string spoken = prompt();
    EXPECT_NE(spoken.find("1m 1"), std::string::npos) << spoken;
    // Ten seconds on: the shown age counts up, the spoken text does not.
    app->recovery.pending.front().meta.written -= 10;
    frame();
    EXPECT_EQ(prompt(), spoken);
    key(GLFW_KEY_TAB);
    EXPECT_EQ(focused(), "Discard");
    key(GLFW_KEY_TAB);
    EXPECT_EQ(focused(), "Restore");
    ASSERT_EQ(app->recovery.pending.size(), 1u);
    key(GLFW_KEY_ESCAPE);
    EXPECT_TRUE(app->recovery.pending.empty());
    EXPECT_EQ(focused(), "");
    // Nothing was deleted or read: the copy waits for the next start.
    ASSERT_TRUE(wait_writes(*app));
    EXPECT_EQ(names_in(folder()).size(), 2u);
    EXPECT_FALSE(app->loads.pending);
    access::set_listening(false);
    testing::exit_app(*app);
}

// Where a writer server started afresh by the random kill test finds the recovery folder its
// writers are to write into.
constexpr const char* WRITER_SERVER_FOLDER = "MORIV_RECOVERY_WRITER_FOLDER";

// The server's part: for each byte on descriptor 3, forks a writer that runs `write_forever`,
// sends its process id on 4, and once the writer is gone (killed by the test) sends a byte
// more. Returns when descriptor 3 closes.
void serve_writers(const std::function<void()>& write_forever) {
    char byte = 0;
    while (::read(3, &byte, 1) == 1) {
        const pid_t writer = ::fork();
        if (writer < 0)
            std::_Exit(4);
        if (writer == 0)
            write_forever();
        if (::write(4, &writer, sizeof writer) != static_cast<ssize_t>(sizeof writer))
            std::_Exit(5);
        ::waitpid(writer, nullptr, 0);
        if (::write(4, &byte, 1) != 1)
            std::_Exit(6);
    }
}

// A process writing copies of a large record over and over is killed at random moments: after
// each kill the scan offers one copy, and its record and note read back whole (the last
// complete copy or the one being written, never a torn one).
TEST_F(Recovery, KillsAtRandomPointsOfAWriteLeaveAReadableCopy) {
    game::Game g = game::new_game(19, 19, game::Rules{}, 6.5);
    game::NodeKey at = g.root();
    for (int i = 0; i < 400; ++i) {
        const auto x = static_cast<std::uint8_t>((i * 7) % 19);
        const auto y = static_cast<std::uint8_t>((i * 11 + i / 19) % 19);
        at = g.insert_child(
            at, 0,
            sgf::PropertyList{
                sgf::Property{i % 2 == 0 ? "B" : "W",
                              sgf::ValueList{game::point::sgf_text(game::Point{x, y})}},
                sgf::Property{"C",
                              sgf::ValueList{std::string(200, 'a' + static_cast<char>(i % 26))}}});
    }
    const review::Analyses analyses;
    const review::LineStore lines;
    const char* server_folder = std::getenv(WRITER_SERVER_FOLDER);
    const fs::path target = server_folder != nullptr ? fs::path(server_folder) : folder();
    auto job = [&](std::uint64_t written, std::shared_ptr<recovery::LockSlot> slot) {
        return recovery::RecoveryJob{
            target,
            "50-1",
            std::move(slot),
            document::RecordCopy{game::to_sgf(g), document::review_snapshot(g, analyses, lines, {}),
                                 false},
            {recovery::source::File{"/g/long.sgf"}, written}};
    };
    if (server_folder != nullptr) {
        serve_writers([&] {
            const auto slot = std::make_shared<recovery::LockSlot>();
            for (std::uint64_t n = 2;; ++n)
                (void)recovery::write(job(n, slot));
        });
        return;
    }
    ASSERT_TRUE(recovery::write(job(1, std::make_shared<recovery::LockSlot>())));
    int go[2] = {-1, -1};
    int reply[2] = {-1, -1};
    ASSERT_EQ(::pipe2(go, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(reply, O_CLOEXEC), 0);
    // A writer server: this test program started afresh, reading a byte on its descriptor 3
    // for each writer to fork and answering on 4.
    const pid_t server = moriv::fixtures::spawn_current_test(WRITER_SERVER_FOLDER,
                                                             folder().string(), {go[0], reply[1]});
    ::close(go[0]);
    ::close(reply[1]);
    ASSERT_GT(server, 0);

    // The server ends once its descriptor 3 closes, also when a check below stops the test.
    struct Stop {
        int go, reply;
        pid_t server;

        ~Stop() {
            ::close(go);
            ::close(reply);
            ::waitpid(server, nullptr, 0);
        }
    } stop{go[1], reply[0], server};

    std::uint64_t seed = 12345;
    for (int round = 0; round < 200; ++round) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        const auto pause = std::chrono::microseconds((seed >> 33) % 30000);
        const char byte = 1;
        ASSERT_EQ(::write(go[1], &byte, 1), 1);
        pid_t writer = -1;
        ASSERT_EQ(::read(reply[0], &writer, sizeof writer), static_cast<ssize_t>(sizeof writer))
            << "round " << round;
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(pause);
        ::kill(writer, SIGKILL);
        char gone = 0;
        ASSERT_EQ(::read(reply[0], &gone, 1), 1) << "round " << round;
        const auto entries = recovery::scan(folder());
        ASSERT_EQ(entries.size(), 1u) << "round " << round;
        EXPECT_EQ(entries[0].meta.source, recovery::Source{recovery::source::File{"/g/long.sgf"}});
        auto loaded = document::load(read_recovery_text(entries[0].record), "recovery.sgf");
        ASSERT_TRUE(loaded) << "round " << round;
        EXPECT_EQ(loaded->game.main_line().size(), 401u);
    }
}

// Where a forked writer stops: at a step of the write (killed there), or, with a byte limit
// on the files it writes, partway through the record's or the note's temporary file.
enum class WriterStop : std::uint8_t { InRecord, AfterLock, AfterRecord, InNote, AfterNote };
constexpr WriterStop WRITER_STOPS[] = {WriterStop::InRecord, WriterStop::AfterLock,
                                       WriterStop::AfterRecord, WriterStop::InNote,
                                       WriterStop::AfterNote};
WriterStop writer_stop = WriterStop::AfterNote;
rlim_t writer_bytes = 1;

void limit_file_bytes(rlim_t bytes) {
    const rlimit limit{bytes, bytes};
    (void)::setrlimit(RLIMIT_FSIZE, &limit);
}

void stop_writer(recovery::WriteStep step) {
    using S = recovery::WriteStep;
    const bool kill_here = (writer_stop == WriterStop::AfterLock && step == S::Locked) ||
                           (writer_stop == WriterStop::AfterRecord && step == S::RecordWritten) ||
                           (writer_stop == WriterStop::AfterNote && step == S::NoteWritten);
    if (kill_here)
        ::raise(SIGKILL);
    if (writer_stop == WriterStop::InNote && step == S::RecordWritten)
        limit_file_bytes(writer_bytes);
}

// Twenty writes of fresh copies, each killed at a random point: before, inside or after the
// record and the note. The next start sweeps the temporary files, offers every record that
// was renamed into place (a note or none), and once the copies are answered a clean exit
// leaves the folder empty.
TEST_F(Recovery, TwentyWritesKilledAtRandomPointsThenAStartAndACleanExitLeaveNothing) {
    game::Game g = game::new_game(19, 19, game::Rules{}, 6.5);
    game::NodeKey at = g.root();
    for (int i = 0; i < 200; ++i) {
        at = g.insert_child(at, 0,
                            sgf::PropertyList{sgf::Property{
                                "C", sgf::ValueList{std::string(300, 'a' + char(i % 26))}}});
    }
    const review::Analyses analyses;
    const review::LineStore lines;

    // What the test tells each writer on its descriptor 3 before it starts.
    struct Order {
        int round;
        WriterStop stop;
        rlim_t bytes;
    };

    if (in_child()) {
        // A writer: its slot's id goes out on descriptor 4, then it writes until stopped.
        Order order{};
        if (::read(3, &order, sizeof order) != static_cast<ssize_t>(sizeof order))
            ::_exit(2);
        const rlimit no_core{0, 0};
        (void)::setrlimit(RLIMIT_CORE, &no_core);
        ::signal(SIGXFSZ, SIG_DFL);
        writer_stop = order.stop;
        writer_bytes = order.bytes;
        recovery::set_write_checkpoint(&stop_writer);
        const recovery::RecoverySlot slot = recovery::new_slot(folder());
        (void)!::write(4, slot.id.data(), slot.id.size());
        ::close(4);
        if (order.stop == WriterStop::InRecord)
            limit_file_bytes(order.bytes);
        (void)recovery::write(recovery::RecoveryJob{
            folder(), slot.id, slot.lock,
            document::RecordCopy{game::to_sgf(g), document::review_snapshot(g, analyses, lines, {}),
                                 false},
            recovery::Meta{recovery::source::File{"/g/long.sgf"},
                           1000u + static_cast<std::uint64_t>(order.round)}});
        ::_exit(0);
    }
    std::mt19937_64 random(20261218);
    std::set<std::string> offered;
    std::map<WriterStop, int> seen;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Every stop once in the first rounds, then at random.
        const WriterStop stop = round < 5 ? WRITER_STOPS[round] : WRITER_STOPS[random() % 5];
        const auto bytes =
            static_cast<rlim_t>(1 + random() % (stop == WriterStop::InRecord ? 50000 : 40));
        ++seen[stop];
        int order_fds[2];
        int pipe_fds[2];
        ASSERT_EQ(::pipe2(order_fds, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
        const Order order{round, stop, bytes};
        ASSERT_EQ(::write(order_fds[1], &order, sizeof order), static_cast<ssize_t>(sizeof order));
        ::close(order_fds[1]);
        const pid_t writer = start_child(dir_, {order_fds[0], pipe_fds[1]});
        ::close(order_fds[0]);
        ::close(pipe_fds[1]);
        ASSERT_GT(writer, 0);
        std::string id(64, '\0');
        const ssize_t n = ::read(pipe_fds[0], id.data(), id.size());
        ::close(pipe_fds[0]);
        ASSERT_GT(n, 0);
        id.resize(static_cast<std::size_t>(n));
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was not stopped: " << status;
        if (stop == WriterStop::AfterRecord || stop == WriterStop::InNote ||
            stop == WriterStop::AfterNote)
            offered.insert(id);
    }
    EXPECT_EQ(seen.size(), 5u);
    const auto left = names_in(folder());
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [](const std::string& n) {
        return n.ends_with(".tmp");
    })) << "no write was killed inside a temporary file";

    auto app = make_app(std::nullopt);
    ASSERT_TRUE(app);
    std::set<std::string> pending;
    for (const auto& e : app->recovery.pending) {
        pending.insert(e.id);
        EXPECT_TRUE(document::load(read_recovery_text(e.record), "recovery.sgf")) << e.id;
    }
    EXPECT_EQ(pending, offered);
    for (const std::string& name : names_in(folder())) {
        EXPECT_FALSE(name.ends_with(".tmp")) << name;
        const std::string id = fs::path(name).stem().string();
        EXPECT_TRUE(offered.contains(id)) << name << " stays, but its copy is not offered";
    }
    while (!app->recovery.pending.empty())
        recovery::answer(*app, recovery::Answer::Discard);
    ASSERT_TRUE(wait_writes(*app));
    testing::exit_app(*app);
    EXPECT_TRUE(names_in(folder()).empty()) << ::testing::PrintToString(names_in(folder()));
}

// An exit on a stop signal cannot ask "Save changes?": the unsaved game's copy is written
// at once (without waiting for the delay) and kept, so that the next start offers it; a game
// without unsaved work leaves nothing, as any exit.
TEST_F(Recovery, AnExitOnASignalKeepsTheUnsavedGamesCopyForTheNextStart) {
    {
        auto app = make_app(game_);
        ASSERT_TRUE(app);
        recovery::keep_for_next_start(*app);
        testing::exit_app(*app);
        EXPECT_TRUE(names_in(folder()).empty());
    }
    std::string id;
    {
        auto app = make_app(game_);
        ASSERT_TRUE(app);
        edit(*app);
        // The usual delay has not passed: no copy yet.
        (void)recovery::tick(*app, std::chrono::steady_clock::now());
        ASSERT_TRUE(wait_writes(*app));
        EXPECT_TRUE(names_in(folder()).empty());
        recovery::keep_for_next_start(*app);
        testing::exit_app(*app);
        id = app->recovery.id;
    }
    EXPECT_EQ(names_in(folder()), (std::vector<std::string>{id + ".json", id + ".sgf"}));
    auto next = make_app(std::nullopt);
    ASSERT_TRUE(next);
    ASSERT_EQ(next->recovery.pending.size(), 1u);
    EXPECT_EQ(next->recovery.pending[0].id, id);
    EXPECT_EQ(next->recovery.pending[0].meta.source,
              recovery::Source{recovery::source::File{game_}});
    EXPECT_NE(read_recovery_text(next->recovery.pending[0].record).find(COMMENT),
              std::string::npos);
    testing::exit_app(*next);
}

// The copy of a record is for its owner's eyes only, whatever the record's own mode and the
// umask: the folder is 0700 (an existing wider one is narrowed) and the copy's record, note
// and lock are 0600.
TEST_F(Recovery, ACopyIsPrivateInAPrivateFolderWhateverTheRecordsMode) {
    struct Case {
        ::mode_t record_mode;
        ::mode_t umask;
        std::optional<::mode_t> folder_mode;  // an existing folder's, or none
    };

    const Case cases[] = {
        {0600, 022, std::nullopt}, {0644, 0, std::nullopt}, {0600, 022, 0755}, {0664, 002, 0777}};
    auto mode_of = [](const fs::path& p) {
        struct stat st {};

        EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
        return st.st_mode & 07777;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.record_mode) + " " + std::to_string(c.umask));
        fs::remove_all(folder());
        if (c.folder_mode) {
            fs::create_directories(folder());
            ASSERT_EQ(::chmod(folder().c_str(), *c.folder_mode), 0);
        }
        ASSERT_EQ(::chmod(game_.c_str(), c.record_mode), 0);
        const ::mode_t before = ::umask(c.umask);
        auto app = make_app(game_);
        ASSERT_TRUE(app);
        edit(*app);
        app->recovery.delay = 0ms;
        (void)recovery::tick(*app, std::chrono::steady_clock::now());
        const bool written = wait_writes(*app);
        ::umask(before);
        ASSERT_TRUE(written);
        const recovery::Paths p = recovery::paths(folder(), app->recovery.id);
        EXPECT_EQ(mode_of(folder()), 0700u);
        EXPECT_EQ(mode_of(p.record), 0600u);
        EXPECT_EQ(mode_of(p.meta), 0600u);
        EXPECT_EQ(mode_of(p.lock), 0600u);
        EXPECT_NE(read_recovery_text(p.record).find(COMMENT), std::string::npos);
        testing::exit_app(*app);
    }
    // A folder left wide by an earlier version is narrowed by the scan at start, before any
    // copy of this run is written.
    ASSERT_EQ(::chmod(folder().c_str(), 0755), 0);
    EXPECT_TRUE(recovery::scan(folder()).empty());
    EXPECT_EQ(mode_of(folder()), 0700u);
}

// The restored game's own copy cannot be written (a folder stands where its record would
// go): the old run's files stay for the next start, since they are still the only copy.
TEST_F(Recovery, AFailedWriteOfTheRestoredCopyKeepsTheOldFiles) {
    fs::create_directories(folder());
    write_text(folder() / "70-1.sgf", "(;GM[1]SZ[9];B[cc]C[only copy])");
    write_text(folder() / "70-1.json", R"({"source": {"kind": "pasted"}, "written": 100})");
    auto app = make_app(std::nullopt);
    ASSERT_TRUE(app);
    ASSERT_EQ(app->recovery.pending.size(), 1u);
    const fs::path blocker = recovery::paths(folder(), app->recovery.id).record;
    fs::create_directories(blocker / "inside");
    const std::uint64_t opened_id = app->doc.document.id;
    recovery::answer(*app, recovery::Answer::Restore);
    ASSERT_TRUE(events_until(*app, [&]() { return app->doc.document.id != opened_id; }));
    EXPECT_NE(files::game_text(app->doc).find("C[only copy]"), std::string::npos);
    ASSERT_TRUE(wait_writes(*app));
    EXPECT_EQ(read_recovery_text(folder() / "70-1.sgf"), "(;GM[1]SZ[9];B[cc]C[only copy])");
    EXPECT_TRUE(fs::exists(folder() / "70-1.json"));
    fs::remove_all(blocker);
    testing::exit_app(*app);
    EXPECT_EQ(names_in(folder()), (std::vector<std::string>{"70-1.json", "70-1.sgf"}));
    const auto next = recovery::scan(folder());
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].id, "70-1");
}

// A copy that cannot be written leaves the edits unprotected: the first failed write says so
// in a notice, later ones say nothing more (even once the notice is dismissed) until a copy
// is written again, which takes the notice down; the next failure is said again.
TEST_F(Recovery, ACopyThatCannotBeWrittenIsSaidOnceUntilOneIsWrittenAgain) {
    auto app = make_app(game_);
    ASSERT_TRUE(app);
    const std::string said = "Moriv.AI could not write the recovery copy of this game (";
    const auto told = [&] {
        std::size_t n = 0;
        for (const Notice& notice : app->shell.notices.items())
            n += notice.level == NoticeLevel::Warning && notice.text.starts_with(said) ? 1 : 0;
        return n;
    };
    auto now = std::chrono::steady_clock::now();
    // An edit, and the copy it is due once the delay passes; answers once its write came back.
    int edits = 0;
    const auto edit_and_copy = [&](bool lands) {
        if (edits++ == 0) {
            edit(*app);
        } else {
            OpenDocument& doc = app->doc;
            const std::string comment = std::string(COMMENT) + " " + std::to_string(edits);
            ASSERT_TRUE(game::history::apply(doc.history, doc.game(), doc.current,
                                             game::command::SetComment{doc.current, comment}));
            ++doc.change_counter;
        }
        const auto due = recovery::tick(*app, now);
        ASSERT_TRUE(due);
        now = *due;
        EXPECT_FALSE(recovery::tick(*app, now));
        ASSERT_TRUE(wait_writes(*app));
        ASSERT_TRUE(events_until(*app, [&] {
            return lands ? !app->recovery.unwritten_notice.has_value()
                         : app->recovery.unwritten_notice.has_value();
        }));
        events::drain(*app);
    };
    // A folder where the copy's record would go: every write of it fails.
    const fs::path blocker = recovery::paths(folder(), app->recovery.id).record / "inside";
    fs::create_directories(blocker);

    edit_and_copy(false);
    ASSERT_EQ(told(), 1u);
    EXPECT_NE(app->shell.notices.items().back().text.find(app->recovery.id + ".sgf"),
              std::string::npos)
        << app->shell.notices.items().back().text;
    edit_and_copy(false);
    EXPECT_EQ(told(), 1u);
    app->shell.notices.items().clear();
    edit_and_copy(false);
    EXPECT_EQ(told(), 0u);

    // Written again: the edits are protected, and a notice still up is taken down.
    app->shell.notices.warn(*app->recovery.unwritten_notice);
    fs::remove_all(blocker.parent_path());
    edit_and_copy(true);
    EXPECT_EQ(told(), 0u);
    EXPECT_NE(read_recovery_text(recovery::paths(folder(), app->recovery.id).record).find(COMMENT),
              std::string::npos);

    fs::remove(recovery::paths(folder(), app->recovery.id).record);
    fs::create_directories(blocker);
    edit_and_copy(false);
    EXPECT_EQ(told(), 1u);
    fs::remove_all(blocker.parent_path());
    testing::exit_app(*app);
}

// On a full data disk the notice says so in the user's words.
TEST_F(Recovery, ACopyOnAFullDiskSaysTheDiskIsFull) {
    test::SmallDisk disk(folder(), 1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    auto app = make_app(game_);
    ASSERT_TRUE(app);
    disk.fill_leaving(0);
    edit(*app);
    const auto due = recovery::tick(*app, std::chrono::steady_clock::now());
    ASSERT_TRUE(due);
    EXPECT_FALSE(recovery::tick(*app, *due));
    ASSERT_TRUE(wait_writes(*app));
    ASSERT_TRUE(events_until(*app, [&] { return app->recovery.unwritten_notice.has_value(); }));
    ASSERT_FALSE(app->shell.notices.items().empty());
    const std::string& text = app->shell.notices.items().back().text;
    EXPECT_TRUE(text.starts_with("Moriv.AI could not write the recovery copy of this game ("))
        << text;
    EXPECT_NE(text.find("of this game (the disk is full); if the program stopped now"),
              std::string::npos)
        << text;
    fs::remove(folder() / ".filler");
    testing::exit_app(*app);
}

// A game whose path is no UTF-8 still gets its copy, noted as untitled, and a later scan
// offers it with its moves.
TEST_F(Recovery, AGameAtAPathThatIsNotUtf8IsCopiedAndOfferedUntitled) {
    const fs::path odd = dir_ / std::string("g\xff.sgf");
    fs::copy_file(game_, odd);
    auto app = make_app(odd);
    ASSERT_TRUE(app);
    ASSERT_EQ(app->doc.document.path, odd);
    edit(*app);
    app->recovery.delay = 0ms;
    (void)recovery::tick(*app, std::chrono::steady_clock::now());
    ASSERT_TRUE(wait_writes(*app));
    // The run ends as a crash would: its lock goes with the process.
    {
        std::lock_guard guard(app->recovery.lock->mutex);
        ASSERT_GE(app->recovery.lock->fd, 0);
        ::close(app->recovery.lock->fd);
        app->recovery.lock->fd = -1;
    }
    const auto entries = recovery::scan(folder());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, app->recovery.id);
    EXPECT_EQ(entries[0].meta.source, recovery::Source{recovery::source::Untitled{}});
    EXPECT_NE(read_recovery_text(entries[0].record).find(COMMENT), std::string::npos);
}

// The exit comes while a copy is still being written: it waits for that write, so the copy
// cannot land after the removal and be offered at the next start.
TEST_F(Recovery, AnExitDuringAWriteWaitsForItAndLeavesNothing) {
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        auto app = make_app(game_);
        ASSERT_TRUE(app);
        edit(*app);
        app->recovery.delay = 0ms;
        (void)recovery::tick(*app, std::chrono::steady_clock::now());
        testing::exit_app(*app);
        EXPECT_TRUE(names_in(folder()).empty()) << ::testing::PrintToString(names_in(folder()));
    }
}

// The program itself, editing and copying its game over and over, killed at random moments:
// each time its copy is there to offer, and its record and note read back whole.
TEST_F(Recovery, TheProgramKilledWhileItCopiesLeavesAReadableCopy) {
    std::uint64_t seed = 987654321;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        if (in_child()) {
            // The program to kill: a byte on its descriptor 3 once its first copy has landed.
            auto app = make_app(game_);
            if (!app)
                ::_exit(2);
            app->recovery.delay = 0ms;
            for (int n = 0;; ++n) {
                OpenDocument& doc = app->doc;
                auto commented = game::history::apply(
                    doc.history, doc.game(), doc.current,
                    game::command::SetComment{doc.current,
                                              std::string(COMMENT) + " " + std::to_string(n)});
                if (!commented)
                    ::_exit(3);
                doc.document.unsaved_edits = true;
                ++doc.change_counter;
                (void)recovery::tick(*app, std::chrono::steady_clock::now());
                if (!wait_writes(*app))
                    ::_exit(4);
                const char byte = 1;
                if (n == 0)
                    (void)!::write(3, &byte, 1);
            }
        }
        // The pipe closes without a byte when the program ends before its first copy.
        const auto [child, started] = start_child_and_wait(dir_);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds((seed >> 33) % 40000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(started);
        const auto entries = recovery::scan(folder());
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].id.rfind(std::to_string(child) + "-", 0), 0u) << entries[0].id;
        EXPECT_EQ(entries[0].meta.source, recovery::Source{recovery::source::File{game_}});
        auto loaded = document::load(read_recovery_text(entries[0].record), "recovery.sgf");
        ASSERT_TRUE(loaded);
        EXPECT_NE(read_recovery_text(entries[0].record).find(COMMENT), std::string::npos);
        recovery::remove_all(folder(), entries[0].id);
    }
}

// Two copies from two crashed runs: the newer is offered first, the other on the next frame.
// Restoring the second over the first (which has unsaved edits) asks "Replace this game?";
// Escape keeps the open game and leaves the second copy for the next start.
TEST_F(Recovery, TwoCopiesComeNewestFirstAndASecondRestoreAsksBeforeReplacing) {
    fs::create_directories(folder());
    write_text(folder() / "60-1.sgf", "(;GM[1]SZ[9];B[cc]C[older])");
    write_text(folder() / "60-1.json", R"({"source": {"kind": "pasted"}, "written": 100})");
    write_text(folder() / "61-1.sgf", "(;GM[1]SZ[9];B[dd]C[newer])");
    write_text(folder() / "61-1.json",
               R"({"source": {"kind": "file", "path": "/g/newer.sgf"}, "written": 200})");
    auto app = make_app(std::nullopt);
    ASSERT_TRUE(app);
    access::set_listening(true);
    testing::HeadlessImgui ui;
    auto frame = [&]() {
        FrameIo io;
        ui.frame([&]() { frame::update(*app, io); });
    };
    auto has = [&](access::Role role, const std::string& text) {
        const auto& nodes = access::last_frame();
        return std::any_of(nodes.begin(), nodes.end(), [&](const access::Node& n) {
            return n.role == role && n.name.find(text) != std::string::npos;
        });
    };
    frame();
    frame();
    EXPECT_TRUE(has(access::Role::Text, "without saving newer.sgf."));
    ui.type("r");
    frame();
    ASSERT_TRUE(events_until(
        *app, [&]() { return files::game_text(app->doc).find("C[newer]") != std::string::npos; }));
    frame();
    EXPECT_TRUE(has(access::Role::Text, "without saving pasted record"));
    ui.type("r");
    frame();
    ASSERT_TRUE(events_until(*app, [&]() { return app->window_requests.replacement.has_value(); }));
    frame();
    frame();
    EXPECT_TRUE(has(access::Role::Text, "Restoring replaces it with the recovered game."));
    ui.press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_FALSE(app->window_requests.replacement);
    EXPECT_NE(files::game_text(app->doc).find("C[newer]"), std::string::npos);
    // The user chose it and sees the game unchanged: the log hears of it, the corner does not.
    for (const Notice& n : app->shell.notices.items())
        EXPECT_NE(n.text, "Restore canceled; the game is unchanged");
    ASSERT_TRUE(wait_writes(*app));
    EXPECT_TRUE(fs::exists(folder() / "60-1.sgf"));
    EXPECT_FALSE(fs::exists(folder() / "61-1.sgf"));
    access::set_listening(false);
    testing::exit_app(*app);
    EXPECT_EQ(names_in(folder()), (std::vector<std::string>{"60-1.json", "60-1.sgf"}));
}

TEST(RecoveryDelay, ACopyWaitsOneMinuteUnlessATestSetsItsOwnDelay) {
    using std::chrono::milliseconds;
    unsetenv("MORIV_RECOVERY_DELAY_MS");
    EXPECT_EQ(recovery::delay_from_environment(), std::chrono::seconds(60));
    setenv("MORIV_RECOVERY_DELAY_MS", "300", 1);
    EXPECT_EQ(recovery::delay_from_environment(), milliseconds(300));
    unsetenv("MORIV_RECOVERY_DELAY_MS");
}

}  // namespace
}  // namespace moriv::app
