/*
 * Checks the scripted screenshot run from its parts up to a whole run without a window. Scene
 * names, PNG writing, the demonstration record and the folder rules are tested directly against a
 * temporary folder that each test gets afresh. The last tests then drive a real App frame by
 * frame, with the test standing in for the window: it watches for a requested picture and puts a
 * plain one into the run's slot, or holds it back. What the run did is judged from the files it
 * leaves and from the log lines caught while it ran.
 */
#include "app/screenshots.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/game/record.h"
#include "moriv/review/sgf/record.h"
#include "moriv/sgf/parser.h"

#include "app/frame.h"
#include "app/startup.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"

namespace moriv::app::screenshots {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ScreenshotFolder : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testing::test_folder("moriv-shots-"); }

    // Owner rights are added back first, because remove_all cannot empty a folder its owner may
    // not write or search. Both calls report into ec, so a failed clean-up does not throw out of
    // the fixture.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
};

// The grey value fills all four channels, alpha included. The width is widened before the
// multiplication, so the byte count is not computed in 32 bits.
Picture solid(std::uint32_t w, std::uint32_t h, std::uint8_t grey) {
    Picture p;
    p.width = w;
    p.height = h;
    p.rgba.assign(static_cast<std::size_t>(w) * h * 4, grey);
    return p;
}

TEST(ScreenshotScenes, NamesArePicturedInTheirOrderFromMainToHelp) {
    EXPECT_EQ(scene_name(Scene::Main), "main");
    EXPECT_EQ(scene_name(Scene::MenusFile), "menus-file");
    EXPECT_EQ(scene_name(Scene::SettingsKeys), "settings-keys");
    EXPECT_EQ(scene_name(Scene::EngineStatus), "engine-status");
    EXPECT_EQ(scene_name(Scene::Help), "help");
    // A set drops duplicates, so two scenes sharing a name would leave it smaller than
    // SCENE_COUNT, and one picture would overwrite the other.
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < SCENE_COUNT; ++i)
        names.insert(scene_name(static_cast<Scene>(i)));
    EXPECT_EQ(names.size(), SCENE_COUNT) << "every picture has a name of its own";
    EXPECT_EQ(scene_path("/out", Scene::Score), fs::path("/out/score.png"));
}

TEST_F(ScreenshotFolder, CaptureWritesThePixelsAndRefusesASizeThatDoesNotMatch) {
    Picture p = solid(3, 2, 0);
    // The 24 bytes run 0, 10, 20 up to 230, all different and within a byte, so a swapped row or
    // channel shows in the comparison.
    for (std::size_t i = 0; i < p.rgba.size(); ++i)
        p.rgba[i] = static_cast<std::uint8_t>(i * 10);
    const fs::path path = dir_ / "p.png";
    ASSERT_TRUE(capture(p, path));
    int w = 0;
    int h = 0;
    int channels = 0;
    // Asking for 4 channels makes stb_image return RGBA whatever the file holds, so exactly 3 * 2
    // * 4 = 24 bytes may be read from the result.
    unsigned char* back = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(back, back + 24), p.rgba) << "row order is kept";
    stbi_image_free(back);

    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        std::size_t bytes;
    };

    // A 3x2 picture needs 24 bytes, so 23 and 25 miss by one on either side. 0x2 agrees with its
    // empty pixels and must be refused for the zero width alone. In the last case the product
    // wrapped to 32 bits is 4, just the bytes given, so only a size check that does not overflow
    // refuses it.
    for (const Case& c :
         {Case{3, 2, 23}, Case{3, 2, 25}, Case{0, 2, 0}, Case{0xFFFFFFFFu, 0xFFFFFFFFu, 4}}) {
        Picture bad;
        bad.width = c.width;
        bad.height = c.height;
        bad.rgba.assign(c.bytes, 1);
        const fs::path target = dir_ / "bad.png";
        auto r = capture(bad, target);
        ASSERT_FALSE(r) << c.width << "x" << c.height;
        EXPECT_EQ(r.error(), "the screenshot's size does not match its pixels");
        EXPECT_FALSE(fs::exists(target));
    }
    // Capture does not make missing parents, and its error has to name the path.
    auto missing = capture(p, dir_ / "no-such-folder" / "p.png");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("no-such-folder"), std::string::npos) << missing.error();
}

TEST(DemoRecord, OneNodePerLineEightyThreeMovesEachWithItsAnalysis) {
    const std::string text = demo_record_text();
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("(;GM[1]FF[4]CA[UTF-8]AP[moriv:0.1.0]KM[6.5]SZ[19]DT[2000-01-01]PB[Zero]"
                         "BR[1k]PW[Shodan]WR[1d]GN[A Challenge]EV[Tournament]RE[B+R]MVA[",
                         0),
              0U);
    EXPECT_NE(text.find("SBKV[56.22]SBKS[2.00]\n;B[pd]MVA["), std::string::npos);
    EXPECT_NE(text.find("SBKV[55.29]SBKS[1.70]\n;W[dp]MVA["), std::string::npos);
    EXPECT_NE(text.find("SBKV[58.36]SBKS[2.70]\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 3), "\n)\n");

    auto parsed = moriv::sgf::parser::parse(text);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->collection.size(), 1U);
    auto game = moriv::game::from_sgf_first(parsed->collection.front());
    ASSERT_TRUE(game);
    const auto line = game->main_line();
    // The main line counts the root as well as the moves, hence the extra one.
    ASSERT_EQ(line.size(), DEMO_MOVES + 1);
    EXPECT_EQ(game->all_nodes().size(), DEMO_MOVES + 1) << "one line, no branches";
    const auto loaded = moriv::review::sgf::load_analyses(*game);
    EXPECT_EQ(loaded.analyses.size(), DEMO_MOVES + 1) << "every node, root included, is analysed";
    EXPECT_TRUE(loaded.warnings.empty());
}

// The pictures' folder is made with its parents; a file in its place is an error before the
// run starts, not one per picture at its end.
TEST_F(ScreenshotFolder, ThePicturesFolderIsMadeAndAFileInItsPlaceIsRefused) {
    const fs::path out = dir_ / "new" / "pictures";
    ASSERT_TRUE(prepare_output_folder(out));
    EXPECT_TRUE(fs::is_directory(out));
    EXPECT_TRUE(prepare_output_folder(out)) << "an existing folder is fine";
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // next call looks at it.
    std::ofstream(dir_ / "taken") << "x";
    const auto refused = prepare_output_folder(dir_ / "taken");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().text.find("taken"), std::string::npos) << refused.error().text;
    EXPECT_FALSE(prepare_output_folder(dir_ / "taken" / "below"));
}

TEST_F(ScreenshotFolder, TheRecordGoesIntoTheGivenDataFolderInPlaceOfTheNamedFile) {
    std::optional<fs::path> data = dir_ / "a" / "b";
    std::optional<fs::path> file = fs::path("/elsewhere/named.sgf");
    // Both arguments are read and written: the data folder given is kept and its missing parents
    // are made, while the file is replaced by the record's own path.
    ASSERT_TRUE(write_demo_record(data, file));
    EXPECT_EQ(data, dir_ / "a" / "b");
    EXPECT_EQ(file, dir_ / "a" / "b" / "reviewed.sgf");
    std::ifstream in(*file);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), demo_record_text());

    // Without a data folder the record goes into the temporary folder's private one.
    const char* old_tmp = std::getenv("TMPDIR");
    // The value is copied because setenv may invalidate the pointer getenv returned. The pointer
    // itself is afterwards only compared with null, which tells an unset variable from an empty
    // one.
    const std::string kept = old_tmp != nullptr ? old_tmp : "";
    setenv("TMPDIR", dir_.c_str(), 1);
    std::optional<fs::path> unnamed;
    std::optional<fs::path> opened;
    // The result is held back until TMPDIR is restored, since a failing ASSERT here would leave
    // the test with the variable still changed for those that follow.
    const bool written = static_cast<bool>(write_demo_record(unnamed, opened));
    if (old_tmp != nullptr)
        setenv("TMPDIR", kept.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_TRUE(written);
    EXPECT_EQ(unnamed, dir_ / "moriv-screenshots");
    EXPECT_EQ(opened, dir_ / "moriv-screenshots" / "reviewed.sgf");
    EXPECT_TRUE(fs::exists(*opened));

    // A data folder that cannot be made is the run's failure, with the system's words.
    std::ofstream(dir_ / "plain") << "x";
    std::optional<fs::path> blocked = dir_ / "plain" / "data";
    std::optional<fs::path> none;
    auto r = write_demo_record(blocked, none);
    ASSERT_FALSE(r);
    // On failure the file stays unset, so the caller is not sent to a record that was not written.
    EXPECT_FALSE(none.has_value());
}

TEST_F(ScreenshotFolder, TheSharedTemporaryFolderIsOnlyEverOurOwnPrivateFolder) {
    const unsigned me = ::getuid();
    const fs::path fresh = default_data_dir(dir_);
    EXPECT_EQ(fresh, dir_ / "moriv-screenshots");
    ASSERT_TRUE(claim_private_folder(fresh, me));

    struct stat st {};

    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0700U);

    // Ours but left open to others: narrowed again.
    fs::permissions(fresh, fs::perms::all);
    ASSERT_TRUE(claim_private_folder(fresh, me));
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700U);

    // A link planted in its place, even to a folder of ours, is refused, and so is a file.
    fs::create_directories(dir_ / "target");
    fs::create_directory_symlink(dir_ / "target", dir_ / "linked");
    // The link and its target both belong to this user, so the refusal must come from looking at
    // the link itself rather than following it.
    EXPECT_FALSE(claim_private_folder(dir_ / "linked", me));
    std::ofstream(dir_ / "file") << "x";
    EXPECT_FALSE(claim_private_folder(dir_ / "file", me));

    // A folder of another owner (seen as such by asking for another uid).
    auto other = claim_private_folder(fresh, me + 1);
    ASSERT_FALSE(other);
    EXPECT_NE(other.error().text.find("another user"), std::string::npos);
}

// The whole run in a headless App: the picture the window would read back is delivered by
// the test, or held back to show that a scene whose picture never comes is given up.
class ScreenshotRunFrames : public ScreenshotFolder {
protected:
    // The record is written first because that call fills in the file the options then name.
    // EXPECT is used since ASSERT cannot stand in a function that returns a value.
    std::unique_ptr<App> make_app() {
        std::optional<fs::path> data = dir_ / "data";
        std::optional<fs::path> file;
        EXPECT_TRUE(write_demo_record(data, file));
        fs::create_directories(dir_ / "out");
        startup::StartupOptions opts;
        opts.file = file;
        opts.data_dir = data;
        opts.screenshots = dir_ / "out";
        return testing::build_app(std::move(opts));
    }

    // Frames until the window is asked to close; false when it never is.
    bool run_to_close(App& app, const std::function<bool(std::size_t)>& deliver_for_scene) {
        for (int i = 0; i < 20000; ++i) {
            FrameIo io;
            ui_.frame([&]() { frame::update(app, io); });
            ScreenshotRun& run = *app.launch.screenshots;
            // The callback is asked only while a picture is wanted. When it answers false the
            // request is left standing, so later frames ask again until the run gives that scene
            // up.
            if (run.picture_requested && deliver_for_scene(static_cast<std::size_t>(run.scene))) {
                run.picture_requested = false;
                Picture p = solid(8, 4, static_cast<std::uint8_t>(run.scene));
                deliver_screenshot(*run.slot, std::move(p));
            }
            if (io.close_window)
                return true;
            // Frames here run far faster than on a screen, so a pending load gets real time to
            // finish before the frame limit is used up.
            if (app.loads.pending)
                std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    testing::HeadlessImgui ui_{ImVec2(1500, 950)};
};

// Declare it before the App in a test: locals are destroyed in reverse, so the sink still stands
// while the App shuts down. The sink holds this object's address, and the destructor puts the
// former one back before the members go.
struct LogCapture {
    LogCapture() {
        previous = moriv::log::set_sink([this](const moriv::log::Record& r) {
            // Messages may come from background threads as well as the test's own.
            std::lock_guard<std::mutex> g(lock);
            lines.push_back(std::string(moriv::log::level_name(r.level)) + " " +
                            std::string(r.message));
        });
    }

    ~LogCapture() { moriv::log::set_sink(previous); }

    std::vector<std::string> matching(std::string_view part) {
        std::lock_guard<std::mutex> g(lock);
        std::vector<std::string> out;
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos)
                out.push_back(l);
        }
        return out;
    }

    std::mutex lock;
    std::vector<std::string> lines;
    moriv::log::Sink previous;
};

TEST_F(ScreenshotRunFrames, EveryScenePicturedInOrderThenTheWindowCloses) {
    LogCapture log;
    auto app = make_app();
    ASSERT_TRUE(run_to_close(*app, [](std::size_t) { return true; }));
    const auto wrote = log.matching("wrote ");
    ASSERT_EQ(wrote.size(), SCENE_COUNT);
    EXPECT_NE(wrote.front().find("main.png"), std::string::npos);
    EXPECT_NE(wrote.back().find("help.png"), std::string::npos);
    for (std::size_t i = 0; i < SCENE_COUNT; ++i) {
        const fs::path p = scene_path(dir_ / "out", static_cast<Scene>(i));
        EXPECT_TRUE(fs::exists(p)) << p;
        // Matching line i with scene i shows that pictures were written in scene order, not merely
        // that all exist.
        EXPECT_NE(wrote[i].find(p.filename().string()), std::string::npos) << wrote[i];
    }
    EXPECT_EQ(app->launch.screenshots->phase, ScreenshotRun::Phase::Finished);
    // The demonstration position is back after the score scene, with the play tool.
    const auto line = app->doc.game().main_line();
    // Index 0 is the root, so this is the position after move 37.
    EXPECT_EQ(app->doc.current, line[37]);
    EXPECT_EQ(app->commands.tool, input::actions::Action::ToolPlay);
    EXPECT_TRUE(app->shell.notices.items().empty());
}

TEST_F(ScreenshotRunFrames, APictureThatNeverArrivesIsLoggedAndTheRunGoesOn) {
    LogCapture log;
    auto app = make_app();
    const auto withheld = static_cast<std::size_t>(Scene::MenusEdit);
    ASSERT_TRUE(run_to_close(*app, [&](std::size_t scene) { return scene != withheld; }));
    const auto errors = log.matching("could not write ");
    // The withheld scene costs its own picture and no other.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("menus-edit.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("120 frames"), std::string::npos) << errors[0];
    EXPECT_EQ(log.matching("wrote ").size(), SCENE_COUNT - 1);
    EXPECT_FALSE(fs::exists(dir_ / "out" / "menus-edit.png"));
    EXPECT_TRUE(fs::exists(dir_ / "out" / "menus-view.png"));
}

TEST_F(ScreenshotRunFrames, AFolderThatCannotBeWrittenLogsEverySceneAndStillCloses) {
    LogCapture log;
    auto app = make_app();
    // The folder is swapped after the App is built, so start-up succeeds and it is the writing of
    // each picture that fails.
    app->launch.screenshots->folder = dir_ / "missing";
    ASSERT_TRUE(run_to_close(*app, [](std::size_t) { return true; }));
    EXPECT_EQ(log.matching("could not write ").size(), SCENE_COUNT);
}

}  // namespace
}  // namespace moriv::app::screenshots
