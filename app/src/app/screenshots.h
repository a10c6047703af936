#pragma once
// The screenshot run: started with "--screenshots DIR", the program opens a fixed
// demonstration record in a window of fixed size, walks through its documented scenes, and
// writes a picture of each into DIR under the scene's name, then closes its window.
//
// Thread contract: UI thread only, except `deliver_screenshot` and the picture slot, which
// the window layer may fill from wherever it reads the drawn frame back.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"

#include "io_error.h"

namespace moriv::app {
struct App;
struct FrameIo;
}  // namespace moriv::app

namespace moriv::app::screenshots {

// The scenes in the order they are pictured; the name is the picture's base name.
enum class Scene : std::uint8_t {
    Main,
    MenusFile,
    MenusEdit,
    MenusView,
    MenusLayout,
    MenusGame,
    MenusGo,
    MenusAnalysis,
    MenusMode,
    MenusHelp,
    SettingsGeneral,
    SettingsAnalysis,
    SettingsTheme,
    SettingsDisplay,
    SettingsKeys,
    Katago,
    EngineSetupEngine,
    EngineSetupModel,
    FirstRun,
    Welcome,
    InstallProgress,
    InstallFailed,
    GameInfo,
    OpenFromServer,
    FileBrowser,
    Layouts,
    Shortcuts,
    Reanalyze,
    Score,
    EngineStatus,
    Logs,
    Credits,
    Feedback,
    Translate,
    HelpSaving,
    HelpSettingsAnalysis,
    HelpPanelMoves,
    Help,
};

inline constexpr std::size_t SCENE_COUNT = 38;
static_assert(static_cast<std::size_t>(Scene::Help) + 1 == SCENE_COUNT,
              "SCENE_COUNT counts every scene");

std::string_view scene_name(Scene scene);

// Whether this build has the window the scene shows. A scene without it is pictured all the
// same (the main window as the scene before left it), so that the set of pictures stays whole.
bool scene_has_window(Scene scene);

// The folder joined with the scene's name and ".png".
std::filesystem::path scene_path(const std::filesystem::path& folder, Scene scene);

// A picture of the window: 8-bit red, green, blue and alpha, rows from the top.
struct Picture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;
};

// Where the window layer puts the picture it was asked for; at most one, a newer replacing an
// older. Shared between the run and whoever delivers the picture.
struct PictureSlot {
    std::mutex lock;
    std::optional<Picture> picture;
};

// Puts the delivered picture into the slot in place of any earlier one.
void deliver_screenshot(PictureSlot& slot, Picture picture);

// Writes the picture as a PNG file (created or truncated). Errors: "the screenshot's size does
// not match its pixels", or the path and the image library's or the system's words.
Result<void, std::string> capture(const Picture& picture, const std::filesystem::path& path);

// The demonstration record: 83 moves of one main line, every node with its stored analysis
// and the win rate and score lead another program's properties carry.
std::string demo_record_text();

// The number of moves of the demonstration record's main line.
inline constexpr std::size_t DEMO_MOVES = 83;

// The data folder of a run that names none: "moriv-screenshots" in the temporary folder.
std::filesystem::path default_data_dir(const std::filesystem::path& temp_folder);

// Makes the shared temporary data folder ours alone: created 0700 when missing; an existing
// one must be a real folder (not a link) owned by `uid`, and is narrowed to 0700.
Result<void, IoError> claim_private_folder(const std::filesystem::path& folder, unsigned uid);

// The folder the pictures go into, created with its parents when missing; an error when it
// cannot be made or something other than a folder holds its name.
Result<void, IoError> prepare_output_folder(const std::filesystem::path& folder);

// The start of a run, before anything else reads the options: a data folder when none was
// given (the temporary folder's "moriv-screenshots", which must be this user's alone), the
// record "reviewed.sgf" written into it, and that record put in place of any file named on
// the command line.
Result<void, IoError> write_demo_record(std::optional<std::filesystem::path>& data_dir,
                                        std::optional<std::filesystem::path>& file);

// How many frames a picture may take to arrive before its scene is given up.
inline constexpr std::uint32_t PICTURE_WAIT_FRAMES = 120;

// The run's state, in App while the mode is on.
struct ScreenshotRun {
    enum class Phase : std::uint8_t { Settling, Waiting, Capturing, Finished };

    std::filesystem::path folder;
    Phase phase = Phase::Settling;
    std::uint32_t wait = 30;  // frames still to wait while settling or waiting
    Scene scene = Scene::Main;
    std::uint32_t frames_capturing = 0;  // frames since the picture was asked for
    std::shared_ptr<PictureSlot> slot = std::make_shared<PictureSlot>();
    // Set by the run: the window reads the frame it draws next back into the slot, then
    // clears the mark.
    bool picture_requested = false;
};

// Once a frame while the run exists (before the menu bar is drawn, so that a scene's menu
// opens in the same frame): asks for the next frame, settles, asks for pictures, writes them,
// steps the scenes and, after the last, closes the window.
void step(App& app, FrameIo& io);

// Sets a scene up, and takes it down again.
void apply_scene(App& app, Scene scene);
void undo_scene(App& app, Scene scene);

// The demonstration state, once before the first scene: the engine indicator's change is
// taken as seen, its popover closed, every notice removed, and the board at the position after
// move 37 of the main line (its last when shorter).
void install_demo_engine_state(App& app);

}  // namespace moriv::app::screenshots
