/*
 * Drives a run that pictures the application's scenes one after another and writes a PNG of each.
 * step() runs once a frame and is a small state machine: it waits for the record to load, installs
 * demonstration state, then repeats waiting, asking for a picture and finishing the scene until
 * Help is done. The picture comes back through a slot guarded by a mutex, capture() encodes it,
 * and finish_scene() undoes the scene before applying the next, so apply_scene() and undo_scene()
 * must stay matched. The scene table gives names and file names by the scene's number. The rest
 * builds the demonstration record with its analysis and prepares the folders, which has to happen
 * before that record can be loaded.
 */
#include "app/screenshots.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/review/sgf/payload.h"

#include "app/app.h"
#include "app/engine.h"
#include "app/engine_status_ui.h"
#include "app/file_browser.h"
#include "app/frame.h"
#include "app/input/open_file.h"
#include "app/requests.h"
#include "app/translate_flow.h"
#include "app/windows/game_windows.h"
#include "app/windows/layouts_window.h"
#include "app/windows/open_from_server.h"
#include "servers_demo.h"
#include "ui/access.h"
#include "windows/welcome/window.h"

namespace moriv::app::screenshots {
namespace {

namespace fs = std::filesystem;
using input::actions::Action;

constexpr std::string_view LOG_TARGET = "moriv_app::app::frame";

// The name becomes the picture's file name and part of the accessibility record's name. A false
// has_window does not skip the scene; it is still pictured and is listed in one warning at the
// start of the run.
struct SceneRow {
    Scene scene;
    std::string_view name;
    bool has_window;
};

// Every scene with its picture's name and whether this build draws what it shows. The names
// of the Settings scenes are raw literals: as plain ones they would read as message ids of the
// catalogue, which they are not.
constexpr std::array<SceneRow, SCENE_COUNT> SCENES{{
    {Scene::Main, "main", true},
    {Scene::MenusFile, "menus-file", true},
    {Scene::MenusEdit, "menus-edit", true},
    {Scene::MenusView, "menus-view", true},
    {Scene::MenusLayout, "menus-layout", true},
    {Scene::MenusGame, "menus-game", true},
    {Scene::MenusGo, "menus-go", true},
    {Scene::MenusAnalysis, "menus-analysis", true},
    {Scene::MenusMode, "menus-mode", true},
    {Scene::MenusHelp, "menus-help", true},
    {Scene::SettingsGeneral, R"(settings-general)", true},
    {Scene::SettingsAnalysis, R"(settings-analysis)", true},
    {Scene::SettingsTheme, R"(settings-theme)", true},
    {Scene::SettingsDisplay, R"(settings-display)", true},
    {Scene::SettingsKeys, R"(settings-keys)", true},
    {Scene::Katago, "katago", true},
    {Scene::EngineSetupEngine, "engine-setup-engine", true},
    {Scene::EngineSetupModel, "engine-setup-model", true},
    {Scene::FirstRun, "first-run", true},
    {Scene::Welcome, "welcome", true},
    {Scene::InstallProgress, "install-progress", true},
    {Scene::InstallFailed, "install-failed", true},
    {Scene::GameInfo, "game-info", true},
    {Scene::OpenFromServer, "open-from-server", true},
    {Scene::FileBrowser, "file-browser", true},
    {Scene::Layouts, "layouts", true},
    {Scene::Shortcuts, "shortcuts", true},
    {Scene::Reanalyze, "reanalyze", true},
    {Scene::Score, "score", true},
    {Scene::EngineStatus, "engine-status", true},
    {Scene::Logs, "logs", true},
    {Scene::Credits, "credits", true},
    {Scene::Feedback, "feedback", true},
    {Scene::Translate, "translate", true},
    {Scene::HelpSaving, "help-saving", true},
    {Scene::HelpSettingsAnalysis, "help-settings-analysis", true},
    {Scene::HelpPanelMoves, "help-panel-moves", true},
    {Scene::Help, "help", true},
}};

// Checks that the row at index i holds the scene whose number is i. row() indexes the table
// without searching, so a row out of place would give a scene another scene's name and overwrite
// that scene's picture.
constexpr bool rows_in_order() {
    for (std::size_t i = 0; i < SCENES.size(); ++i) {
        if (static_cast<std::size_t>(SCENES[i].scene) != i)
            return false;
    }
    return true;
}

// Runs at compile time, so a scene inserted in the enumeration but not at the same place in the
// table stops the build.
static_assert(rows_in_order(), "the scene table follows the enumeration");

// Constant-time lookup that relies on the order asserted above; the scene must be one of the
// enumerators, as the index is not checked.
const SceneRow& row(Scene scene) {
    return SCENES[static_cast<std::size_t>(scene)];
}

// The main line of the demonstration record, from Black.
constexpr std::array<std::string_view, DEMO_MOVES> DEMO_LINE{
    "pd", "dp", "pp", "dd", "pj", "nc", "pf", "pb", "qc", "kc", "fq", "dn", "jp", "qn",
    "pm", "pn", "om", "on", "nm", "np", "oq", "nq", "nr", "mr", "qq", "rp", "qm", "rm",
    "rl", "rn", "rq", "or", "pr", "ns", "qp", "sp", "op", "no", "rr", "hp", "hq", "iq",
    "ip", "gq", "hr", "gr", "gp", "ho", "fr", "jq", "kq", "ir", "gs", "kr", "is", "jr",
    "in", "gn", "fn", "fm", "go", "hn", "en", "em", "gm", "hm", "gl", "hl", "gk", "eo",
    "fo", "dl", "dr", "cq", "hk", "jn", "il", "io", "jo", "im", "jm", "in", "kn"};

// Turns two lower-case SGF letters into zero-based column and row: "pd" gives 15 and 3. Length and
// range are not checked, so it is meant for entries of DEMO_LINE.
game::Vertex vertex_of(std::string_view sgf) {
    return game::Vertex::at(game::Point{static_cast<std::uint8_t>(sgf[0] - 'a'),
                                        static_cast<std::uint8_t>(sgf[1] - 'a')});
}

// The win rate (percent, Black's side) and score lead of the position after `moves` moves: the
// first three as the documentation shows them, then a game Black slowly takes over.
std::pair<double, double> demo_values(std::size_t moves) {
    constexpr std::array<std::pair<double, double>, 3> FIRST{
        {{56.22, 2.00}, {55.29, 1.70}, {58.36, 2.70}}};
    if (moves < FIRST.size())
        return FIRST[moves];
    // t runs up to 1 at DEMO_MOVES, so the squared term lifts the base from 56 slowly at first to
    // 90 at the end. The sine adds at most 7 either way, which keeps the result between 49 and 97.
    const double t = static_cast<double>(moves) / static_cast<double>(DEMO_MOVES);
    const double swing = 7.0 * std::sin(static_cast<double>(moves) * 0.41);
    const double winrate = std::clamp(56.0 + 34.0 * t * t + swing, 3.0, 97.0);
    // The lead follows from the win rate, so both favour the same side: 50 % gives 0 points and 90
    // % gives 12.5.
    const double lead = (winrate - 50.0) / 3.2;
    // Rounding to hundredths here gives the encoded analysis and the plain text properties the
    // same number to start from.
    return {std::round(winrate * 100.0) / 100.0, std::round(lead * 100.0) / 100.0};
}

// Keeps trailing zeros, so 2.0 becomes "2.00". The buffer is ample for the percentages and leads
// of the demonstration, and snprintf would cut a longer text rather than overrun it.
std::string two_decimals(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

// One node's stored analysis: the move the game went on with as the engine's first choice and
// the move after it as the second.
std::string demo_analysis(std::size_t moves) {
    // `moves` counts the moves already played, so DEMO_LINE[moves] is the next one. The win rate
    // is a percentage here and is divided by 100 wherever it is stored.
    const auto [winrate, lead] = demo_values(moves);
    moriv::review::NodeAnalysis a;
    moriv::review::RootInfo root;
    root.visits = 400;
    root.winrate = winrate / 100.0;
    root.score_lead = lead;
    a.root = root;
    a.visits_requested = 400;
    a.complete = true;
    a.source = moriv::review::source::STORED;
    std::uint32_t order = 0;
    // Takes the next two moves of the line as candidates. With no moves played these are "pd" and
    // "dp"; one move before the end a single candidate is left, and at the end there is none.
    for (std::size_t k = moves; k < DEMO_LINE.size() && k < moves + 2; ++k) {
        moriv::review::Candidate c;
        c.mv = vertex_of(DEMO_LINE[k]);
        // The variation starts with the candidate itself and follows the line for up to four
        // moves, fewer near the end. For the first position that is pd, dp, pp, dd.
        for (std::size_t p = k; p < DEMO_LINE.size() && p < k + 4; ++p)
            c.pv.push_back(vertex_of(DEMO_LINE[p]));
        // The second choice is made 1.5 percentage points and 0.6 points of score worse than the
        // first. At the start the two stand at 0.5622 and 0.5472, with leads of 2.00 and 1.40.
        c.winrate = (winrate - 1.5 * order) / 100.0;
        c.score_lead = lead - 0.6 * order;
        c.visits = order == 0 ? 300 : 90;
        c.prior = order == 0 ? 0.42 : 0.18;
        // The increment must stay after the lines above, which still read `order` as this
        // candidate's own rank.
        c.order = order++;
        a.candidates.emplace(c.mv, std::move(c));
    }
    return moriv::review::sgf::payload::encode_container(a, {}, 19, 19, false);
}

// Writes the same values twice, once inside the encoded container and once as plain numbers. For
// the empty board the plain part reads SBKV[56.22]SBKS[2.00].
std::string analysis_properties(std::size_t moves) {
    const auto [winrate, lead] = demo_values(moves);
    return "MVA[" + demo_analysis(moves) + "]SBKV[" + two_decimals(winrate) + "]SBKS[" +
           two_decimals(lead) + "]";
}

// Closes every pop-up of the toolkit: the menus and the engine status popover.
void close_popups(App& app) {
    // The toolkit asserts when asked to close down to a level its pop-up stack does not exceed, so
    // an absent context or an empty stack is skipped.
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    if (ctx != nullptr && ctx->OpenPopupStack.Size > 0)
        ImGui::ClosePopupToLevel(0, true);
    // Cleared as well, so that the request made for the engine status scene does not outlast it.
    app.status_panels.engine.popover_request = false;
}

// An index past the end is brought back to the last node, so a record shorter than expected still
// gives a position. An empty line leaves the current node alone.
void go_to_main_line_index(App& app, std::size_t index) {
    const std::vector<game::NodeKey> line = app.doc.game().main_line();
    if (line.empty())
        return;
    engine::go_to_node(app, line[std::min(index, line.size() - 1)]);
}

// Index on the main line of the position the scenes are pictured at. It is set before the first
// scene and again after Score, which moves to the end of the game.
constexpr std::size_t DEMO_POSITION = 37;

void open_menu(App& app, Scene scene) {
    // The menu scenes must stay consecutive in the enumeration and in the order of the menu
    // indexes: MenusFile gives 0, MenusEdit 1, MenusHelp 8.
    const auto index = static_cast<std::uint8_t>(static_cast<std::uint8_t>(scene) -
                                                 static_cast<std::uint8_t>(Scene::MenusFile));
    frame::open_menu_by_index(app, index);
}

// The tab is the distance from the first Settings scene, so SettingsTheme opens tab 2. Reordering
// either the scenes or the tabs would picture a tab under another's name.
void open_settings(App& app, Scene scene) {
    WindowFlags& w = app.commands.windows;
    w.settings = true;
    w.settings_tab = static_cast<std::uint8_t>(static_cast<std::uint8_t>(scene) -
                                               static_cast<std::uint8_t>(Scene::SettingsGeneral));
}

// With the accessibility record dumped, the record of the pictured frame is kept beside the
// dump under the scene's name ("<dump>.<scene>.json"): where each window of the picture is.
void keep_scene_record(Scene scene) {
    // Needs both a dump file and a listening record; otherwise there is nothing to keep and the
    // picture stands alone.
    const auto dump = access::dump_file();
    if (!dump || !access::listening())
        return;
    fs::path file = *dump;
    // += extends the file name itself where / would start a new path component, so a dump "a.json"
    // gives "a.json.main.json" next to it.
    file += "." + std::string(row(scene).name) + ".json";
    // A failure is only a warning: the picture has already been written and the run goes on.
    if (auto written = moriv::files::write_atomic(file, access::to_json(access::last_frame()));
        !written)
        moriv::log::warn(LOG_TARGET, "could not keep the accessibility record of a scene: " +
                                         moriv::files::display(written.error()));
}

// What the run does when a scene is done: write its picture, take it down, go on or close.
void finish_scene(App& app, ScreenshotRun& run, FrameIo& io, std::optional<Picture> picture) {
    // The path is worked out first because run.scene moves on further down.
    const fs::path path = scene_path(run.folder, run.scene);
    const std::string shown = moriv::text::path_to_utf8(path);
    if (!picture) {
        // A missing picture or a failed write is logged and the run continues, so one bad scene
        // does not cost the others.
        moriv::log::error(LOG_TARGET, "could not write " + shown +
                                          ": no picture of the window arrived in " +
                                          std::to_string(PICTURE_WAIT_FRAMES) + " frames");
    } else if (auto written = capture(*picture, path); !written) {
        moriv::log::error(LOG_TARGET, "could not write " + shown + ": " + written.error());
    } else {
        moriv::log::info(LOG_TARGET, "wrote " + shown);
        keep_scene_record(run.scene);
    }
    // Must come before the next scene is applied. Several scenes share a window or a flag, and
    // undoing afterwards would close what the next one had just opened.
    undo_scene(app, run.scene);
    // Help is the last row of the table, so adding one to it would leave the enumeration. A scene
    // added after Help would not be reached unless this test moves with it.
    if (run.scene == Scene::Help) {
        io.close_window = true;
        run.phase = ScreenshotRun::Phase::Finished;
    } else {
        // Relies on the enumeration's order being the order of the run: Main is followed by
        // MenusFile.
        run.scene = static_cast<Scene>(static_cast<std::uint8_t>(run.scene) + 1);
        apply_scene(app, run.scene);
        run.phase = ScreenshotRun::Phase::Waiting;
    }
    // Gives the newly applied scene time to be drawn and to settle. Five calls of step() count
    // this down to 0 and the sixth asks for the picture.
    run.wait = 5;
}

void log_scenes_left() {
    std::string left;
    for (const SceneRow& r : SCENES) {
        if (r.has_window)
            continue;
        if (!left.empty())
            left += ", ";
        left += r.name;
    }
    if (!left.empty()) {
        moriv::log::warn(
            LOG_TARGET,
            "these scenes have no window in this build and show the main window: " + left);
    }
}

}  // namespace

std::string_view scene_name(Scene scene) {
    return row(scene).name;
}

bool scene_has_window(Scene scene) {
    return row(scene).has_window;
}

fs::path scene_path(const fs::path& folder, Scene scene) {
    return folder / (std::string(scene_name(scene)) + ".png");
}

// Called by whoever has read the window's pixels. The slot holds one picture, so a new one
// replaces any that step() has not taken yet.
void deliver_screenshot(PictureSlot& slot, Picture picture) {
    std::lock_guard<std::mutex> guard(slot.lock);
    slot.picture = std::move(picture);
}

// Expects tightly packed rows of four bytes per pixel. The size is checked before the encoder
// reads any pixel, and the file is written only after the encoding succeeded in memory.
Result<void, std::string> capture(const Picture& picture, const fs::path& path) {
    const std::uint64_t width = picture.width;
    const std::uint64_t height = picture.height;
    // Both are below 2^32, so the product of width × 4 × height cannot wrap in 64 bits; the
    // image library takes its sizes as int.
    const std::uint64_t bytes = width * 4 * height;
    // A picture of 1920 by 1080 must bring exactly 8,294,400 bytes. The limit applies to width
    // times four, not width alone, because the row stride is also passed as an int.
    if (width == 0 || height == 0 || bytes != picture.rgba.size() ||
        width * 4 > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ||
        height > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return fail(std::string("the screenshot's size does not match its pixels"));
    }
    const std::string shown = moriv::text::path_to_utf8(path);

    // Collects the encoder's output. The callback may be called more than once, so the pieces are
    // appended in the order they arrive.
    struct Sink {
        std::string bytes;
    } sink;

    // Every row unfiltered: on the window's flat colours the writer's trial of all five filters
    // per row gave files no smaller (within 1 %) at 2.6 times the encoding time, which was most
    // of what a scene cost a run on a slow machine. Set once, before the first use, so that no
    // two calls ever write it at the same time; nothing else in the program writes PNG files.
    [[maybe_unused]] static const bool no_filter = (stbi_write_force_png_filter = 0, true);
    const int ok = stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<Sink*>(context)->bytes.append(static_cast<const char*>(data),
                                                      static_cast<std::size_t>(size));
        },
        &sink, static_cast<int>(width), static_cast<int>(height), 4, picture.rgba.data(),
        static_cast<int>(width * 4));
    // The encoder reports failure as 0 and gives no reason, hence the fixed message.
    if (ok == 0)
        return fail(shown + ": the image could not be encoded as PNG");
    // Whole or not at all: an interrupted run leaves no half picture behind.
    if (auto r = moriv::files::write_atomic(path, sink.bytes); !r)
        return fail(shown + ": " + moriv::files::display(r.error()));
    return {};
}

// Builds the whole record in memory from the constants above, so repeated calls give the same
// text.
std::string demo_record_text() {
    std::string out =
        "(;GM[1]FF[4]CA[UTF-8]AP[moriv:0.1.0]KM[6.5]SZ[19]DT[2000-01-01]PB[Zero]BR[1k]PW[Shodan]"
        "WR[1d]GN[A Challenge]EV[Tournament]RE[B+R]";
    // The root carries the analysis of the empty board, before any move.
    out += analysis_properties(0);
    out += '\n';
    // Black plays the even indexes. The node of move i holds the analysis of the position after
    // it, hence i + 1: the first is ;B[pd] with SBKV[55.29]SBKS[1.70].
    for (std::size_t i = 0; i < DEMO_LINE.size(); ++i) {
        out += ';';
        out += i % 2 == 0 ? 'B' : 'W';
        out += '[';
        out += DEMO_LINE[i];
        out += ']';
        out += analysis_properties(i + 1);
        out += '\n';
    }
    out += ")\n";
    return out;
}

// The name is fixed, so later runs find and reuse the same folder; claim_private_folder()
// therefore has to cope with one that already exists.
fs::path default_data_dir(const fs::path& temp_folder) {
    return temp_folder / "moriv-screenshots";
}

Result<void, IoError> prepare_output_folder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // is_directory() writes to ec as well. A check that itself fails keeps its own error, and only
    // a plain "no" is turned into not_a_directory.
    if (!ec && !fs::is_directory(folder, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec)
        return fail(IoError{ec.value(), moriv::text::path_to_utf8(folder) + ": " + ec.message()});
    return {};
}

// Makes the folder, or takes over an existing one, and leaves it with mode 0700 and owned by uid.
// Everything after the open works on the descriptor, so the folder checked is the folder changed
// even if the name is moved meanwhile.
Result<void, IoError> claim_private_folder(const fs::path& folder, unsigned uid) {
    // An existing name is no failure yet; what it stands for is settled by the checks below.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return fail(
            IoError{errno, moriv::text::path_to_utf8(folder) + ": " + std::strerror(errno)});
    // Checked on the folder itself, never through a link: another user who made the name
    // first, or pointed it elsewhere, would otherwise be handed the record and the settings.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A link is refused with ELOOP or ENOTDIR depending on the system, so both are reported as
        // ENOTDIR. Other errors, such as a lack of permission, keep their code. errno is copied
        // first because building the message may change it.
        const int e = errno == ELOOP || errno == ENOTDIR ? ENOTDIR : errno;
        return fail(IoError{e, moriv::text::path_to_utf8(folder) + ": not a folder of its own (" +
                                   std::strerror(e) + ")"});
    }

    struct stat st {};

    const bool stated = ::fstat(fd, &st) == 0;
    // Saved at once, since the close() below may overwrite errno.
    const int stat_errno = errno;
    if (!stated) {
        ::close(fd);
        return fail(IoError{stat_errno,
                            moriv::text::path_to_utf8(folder) + ": " + std::strerror(stat_errno)});
    }
    // The owner is compared before the mode is touched, so a folder of another user is reported as
    // such and not as a failed change of mode.
    if (st.st_uid != uid) {
        ::close(fd);
        return fail(IoError{
            EPERM, moriv::text::path_to_utf8(folder) + ": the folder belongs to another user"});
    }
    // The mask leaves the permission bits alone for the comparison. An older folder with 0755 is
    // narrowed to 0700, and one that already fits is not written to.
    if ((st.st_mode & 0777) != 0700 && ::fchmod(fd, 0700) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(IoError{e, moriv::text::path_to_utf8(folder) + ": " + std::strerror(e)});
    }
    ::close(fd);
    return {};
}

// Both arguments are also results: an absent data_dir is filled with the default folder, and file
// receives the record's path. Each is set only once its step has succeeded, so a failure in
// seeding the cache leaves both set although an error is returned.
Result<void, IoError> write_demo_record(std::optional<fs::path>& data_dir,
                                        std::optional<fs::path>& file) {
    // Only the default folder goes through the claim, because its name lies in a temporary
    // directory shared by the system's users. A folder the caller named is created if needed and
    // keeps its own permissions.
    if (!data_dir) {
        std::error_code ec;
        const fs::path temp = fs::temp_directory_path(ec);
        if (ec)
            return fail(IoError{ec.value(), "the temporary folder: " + ec.message()});
        const fs::path folder = default_data_dir(temp);
        if (auto r = claim_private_folder(folder, ::getuid()); !r)
            return fail(r.error());
        data_dir = folder;
    } else {
        std::error_code ec;
        fs::create_directories(*data_dir, ec);
        if (ec)
            return fail(
                IoError{ec.value(), moriv::text::path_to_utf8(*data_dir) + ": " + ec.message()});
    }
    const fs::path record = *data_dir / "reviewed.sgf";
    // Replaces the record of an earlier run whole, so its contents do not depend on what was there
    // before.
    if (auto r = moriv::files::write_atomic(record, demo_record_text()); !r)
        return fail(io_error_from(r.error()));
    file = record;
    // The followed player the Open from Server scene shows.
    if (auto seeded = server_tasks::seed_demo_cache(*data_dir); !seeded)
        return fail(IoError{EIO, seeded.error()});
    return {};
}

// The setup scenes: the catalogues of a demonstration build and model on offer, First Run open
// over them, or an install under way or failed in the corner.
void demo_catalogues(engine_setup::SetupState& s) {
    namespace es = engine_setup;
    namespace manifest = moriv::engine::manifest;
    manifest::EngineAsset build;
    build.id = "katago-v1.15.3-eigenavx2-linux-x64";
    build.version = "1.15.3";
    build.backend = manifest::BuildBackend::Eigenavx2;
    build.url = "https://example.invalid/katago.zip";
    build.executable = "katago";
    build.size = 31'000'000;
    // The build asks for AVX2 and the machine described below has it, so the two agree.
    build.requires_ = {manifest::requirement::Avx2{}};
    manifest::ModelAsset model;
    model.id = "kata1-b18c384nbt";
    model.url = "https://example.invalid/kata1-b18c384nbt.bin.gz";
    model.size = 98'000'000;
    model.recommended = true;
    // Starting from a fresh state drops the phase, the job number and the First Run flag of an
    // earlier scene. undo_scene() depends on this to take the setup scenes down.
    s = es::SetupState{};
    s.machine.cpu = "AMD Ryzen 7 5800X";
    s.machine.avx2 = true;
    s.engine_catalog = {es::CatalogStatus::Loaded, {build}, {}};
    s.model_catalog = {es::CatalogStatus::Loaded, {model}, {}};
    s.plan = es::InstallPlan{model, build};
    s.metered = es::MeteredAnswer::NotMetered;
}

// Reached for three scenes only, so the last branch is InstallFailed. The phases are written
// directly into the state and no install is started here.
void demo_setup(App& app, Scene scene) {
    namespace es = engine_setup;
    es::SetupState& s = app.shell.engine.setup;
    // Has to come first, as it replaces the whole state and would wipe the job number and phase
    // set below.
    demo_catalogues(s);
    s.job_id = 1;
    if (scene == Scene::FirstRun)
        s.first_run_open = true;
    else if (scene == Scene::InstallProgress)
        s.phase =
            es::phase::Downloading{true, 31'000'000, 12'400'000, 5'200'000, es::AssetKind::Engine};
    else
        s.phase = es::phase::Failed{"the connection failed: Connection reset by peer", "download",
                                    true, true};
}

// Puts up one scene, assuming the previous one has been undone. What is changed here must have its
// counterpart in undo_scene(), or it shows in the pictures that follow.
void apply_scene(App& app, Scene scene) {
    WindowFlags& w = app.commands.windows;
    switch (scene) {
        case Scene::Main:
            return;
        case Scene::MenusFile:
        case Scene::MenusEdit:
        case Scene::MenusView:
        case Scene::MenusLayout:
        case Scene::MenusGame:
        case Scene::MenusGo:
        case Scene::MenusAnalysis:
        case Scene::MenusMode:
        case Scene::MenusHelp:
            open_menu(app, scene);
            return;
        case Scene::SettingsGeneral:
        case Scene::SettingsAnalysis:
        case Scene::SettingsTheme:
        case Scene::SettingsDisplay:
        case Scene::SettingsKeys:
            open_settings(app, scene);
            return;
        case Scene::GameInfo:
            windows::game_windows::open_game_info(app);
            return;
        case Scene::FileBrowser:
            input::open_file(app, file_browser::BrowserKind::Record);
            return;
        case Scene::Layouts:
            windows::layouts::open(app);
            return;
        case Scene::Shortcuts:
            w.shortcuts = true;
            return;
        case Scene::Reanalyze:
            windows::game_windows::open_reanalyze(app);
            return;
        // The score is shown on the final position, so the move to the last node comes before the
        // tool is chosen.
        case Scene::Score: {
            const std::vector<game::NodeKey> line = app.doc.game().main_line();
            if (!line.empty())
                engine::go_to_node(app, line.back());
            requests::select_tool(app, Action::ToolScore);
            return;
        }
        case Scene::EngineStatus:
            // Sets a request and opens nothing itself; the popover can appear only once a later
            // part of the drawing reads it.
            app.status_panels.engine.popover_request = true;
            return;
        case Scene::Logs:
            w.logs = true;
            return;
        case Scene::Credits:
            w.credits = true;
            return;
        case Scene::Welcome:
            // An unanswered consent shows ticked, as a first launch offers it.
            app.welcome = windows::welcome::offered(app.shell.settings.privacy);
            return;
        case Scene::HelpSaving:
            help::open_at(app.help, w.help, help::HelpPage::Saving);
            return;
        case Scene::HelpSettingsAnalysis:
            help::open_at(app.help, w.help, help::HelpPage::SettingsAnalysis);
            return;
        case Scene::HelpPanelMoves:
            help::open_at(app.help, w.help, help::HelpPage::PanelMoves);
            return;
        case Scene::Help:
            help::open_at(app.help, w.help, help::HelpPage::Welcome);
            return;
        case Scene::FirstRun:
        case Scene::InstallProgress:
        case Scene::InstallFailed:
            demo_setup(app, scene);
            return;
        case Scene::Katago:
            engine_status_ui::open_engine_window(app, engine_status_ui::EngineTab::Advanced);
            return;
        case Scene::EngineSetupEngine:
            engine_status_ui::open_engine_window(app, engine_status_ui::EngineTab::Engine);
            return;
        case Scene::EngineSetupModel:
            engine_status_ui::open_engine_window(app, engine_status_ui::EngineTab::Model);
            return;
        case Scene::Feedback:
            w.report_bug = true;
            return;
        case Scene::Translate:
            // This is a toggle, used both to show and to hide the window, so it works only while
            // the window is closed when the scene begins.
            translate::toggle_window(app);
            return;
        case Scene::OpenFromServer:
            // As a later run finds it: the player seeded in the data folder picked last.
            windows::open_from_server_window::remember_first_source(app);
            windows::open_from_server_window::open(app);
            return;
    }
}

// Returns the application to the plain main window. Scenes that share a flag share a case, and
// Main changed nothing, so it has nothing to undo.
void undo_scene(App& app, Scene scene) {
    WindowFlags& w = app.commands.windows;
    switch (scene) {
        case Scene::Main:
            return;
        case Scene::MenusFile:
        case Scene::MenusEdit:
        case Scene::MenusView:
        case Scene::MenusLayout:
        case Scene::MenusGame:
        case Scene::MenusGo:
        case Scene::MenusAnalysis:
        case Scene::MenusMode:
        case Scene::MenusHelp:
        case Scene::EngineStatus:
            close_popups(app);
            return;
        case Scene::SettingsGeneral:
        case Scene::SettingsAnalysis:
        case Scene::SettingsTheme:
        case Scene::SettingsDisplay:
        case Scene::SettingsKeys:
            w.settings = false;
            return;
        case Scene::GameInfo:
            app.game_windows.game_info.open = false;
            return;
        case Scene::FileBrowser:
            browser_session::close(app);
            return;
        case Scene::Layouts:
            app.editors.layouts.open = false;
            return;
        case Scene::Shortcuts:
            w.shortcuts = false;
            return;
        case Scene::Reanalyze:
            app.game_windows.reanalyze.open = false;
            return;
        case Scene::Score:
            // Both things the scene changed are put back: the tool, then the demonstration
            // position, which later scenes show behind their windows.
            requests::select_tool(app, Action::ToolPlay);
            go_to_main_line_index(app, DEMO_POSITION);
            return;
        case Scene::Logs:
            w.logs = false;
            return;
        case Scene::Credits:
            w.credits = false;
            return;
        case Scene::Welcome:
            app.welcome.reset();
            return;
        case Scene::HelpSaving:
        case Scene::HelpSettingsAnalysis:
        case Scene::HelpPanelMoves:
        case Scene::Help:
            w.help = false;
            return;
        case Scene::FirstRun:
        case Scene::InstallProgress:
        case Scene::InstallFailed:
            // These scenes are not closed by a flag of their own. Rebuilding the state removes the
            // open First Run window or the install phase and keeps the demonstration catalogues.
            demo_catalogues(app.shell.engine.setup);
            return;
        case Scene::Katago:
        case Scene::EngineSetupEngine:
        case Scene::EngineSetupModel:
            w.engine_setup = false;
            return;
        case Scene::Feedback:
            // The window's own state would open it again.
            w.report_bug = false;
            app.feedback.bug.open = false;
            return;
        case Scene::Translate:
            translate::toggle_window(app);
            return;
        case Scene::OpenFromServer:
            w.open_from_server = false;
            return;
    }
}

// Run once, after the record has loaded: going to the position needs the loaded main line, and a
// load finishing later could replace it.
void install_demo_engine_state(App& app) {
    // The catalogues of a demonstration build and model, so that the engine scenes show them
    // and ask no server; then the indicator, the notices and the position.
    demo_catalogues(app.shell.engine.setup);
    app.status_panels.engine.remembered_kind = app.shell.engine.indicator.index();
    app.status_panels.engine.popover_request = false;
    // Takes the front notice until none is left, so that messages from the start of the program do
    // not appear in the pictures.
    while (!app.shell.notices.items().empty())
        app.shell.notices.remove(0);
    go_to_main_line_index(app, DEMO_POSITION);
}

// To be called once per frame, since the waits count calls and not time. Without a screenshot run
// it returns at once and changes nothing.
void step(App& app, FrameIo& io) {
    if (!app.launch.screenshots)
        return;
    ScreenshotRun& run = *app.launch.screenshots;
    // The run advances only when frames are drawn, so the window is kept repainting even though
    // nobody touches it.
    io.repaint = true;
    switch (run.phase) {
        case ScreenshotRun::Phase::Settling:
            // The record is read on a thread of its own; the scenes wait for it.
            if (run.wait > 0 || app.loads.pending) {
                // The countdown stays at 0 while the load is still pending; the run leaves this
                // phase once both are over.
                run.wait = run.wait > 0 ? run.wait - 1 : 0;
                return;
            }
            log_scenes_left();
            install_demo_engine_state(app);
            run.scene = Scene::Main;
            run.phase = ScreenshotRun::Phase::Waiting;
            run.wait = 5;
            return;
        case ScreenshotRun::Phase::Waiting:
            if (run.wait > 0) {
                --run.wait;
                return;
            }
            {
                // Emptied before the new request, so that a picture arriving late from the
                // previous scene is not saved under this scene's name.
                std::lock_guard<std::mutex> guard(run.slot->lock);
                run.slot->picture.reset();
            }
            run.picture_requested = true;
            run.frames_capturing = 0;
            run.phase = ScreenshotRun::Phase::Capturing;
            return;
        case ScreenshotRun::Phase::Capturing: {
            std::optional<Picture> picture;
            {
                std::lock_guard<std::mutex> guard(run.slot->lock);
                // Takes the picture and leaves the slot empty under one lock. The encoding and
                // writing happen after the lock is released, so a delivery is not held up by them.
                picture = std::exchange(run.slot->picture, std::nullopt);
            }
            // The counter grows only on frames without a picture. At PICTURE_WAIT_FRAMES of them
            // the code goes on with none, which finish_scene() reports as an error for this scene.
            if (!picture && ++run.frames_capturing < PICTURE_WAIT_FRAMES)
                return;
            // Withdrawn before the scene changes, so that no picture is asked for while the next
            // scene is still settling.
            run.picture_requested = false;
            finish_scene(app, run, io, std::move(picture));
            return;
        }
        case ScreenshotRun::Phase::Finished:
            return;
    }
}

}  // namespace moriv::app::screenshots
