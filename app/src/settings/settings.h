#pragma once
// The settings record and its file, settings.json: where it lies, reading it at start with
// its warnings (a damaged file is set aside), writing it atomically, deleting it.
//
// Thread contract: values; every function may run on any thread. The live Settings belongs
// to the UI thread; background saves get copies.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "moriv/base/result.h"

#include "area_options.h"
#include "io_error.h"
#include "settings/candidate_text.h"
#include "settings/values.h"

namespace moriv::app::settings {

// ---- engine --------------------------------------------------------------------------

enum class BackendChoice : std::uint8_t {
    Auto,
    Metal,
    OpenCl,
    Cuda,
    Rocm,
    DirectMl,
    Eigen,
    EigenAvx2
};
enum class Channel : std::uint8_t { Stable, Beta };

// Which KataGo runs with which model, and the search limits of every query. The file keeps
// the values as written; the scheduler's settings bring them into range when they are built.
struct EngineSection {
    std::optional<std::filesystem::path> executable;  // none or empty: found by the engine control
    std::optional<std::filesystem::path> model;
    std::optional<std::filesystem::path> own_executable;
    std::vector<std::filesystem::path> added_models;
    BackendChoice backend = BackendChoice::Auto;
    std::optional<std::uint64_t> cache_memory_mb;  // mebibytes; none: the default budget
    Channel channel = Channel::Stable;
    std::uint32_t fast_visits = 25;
    std::uint32_t max_visits = 500;
    double max_time = 8.0;  // seconds
    double wide_root_noise = 0.04;
    double report_every = 0.2;  // seconds
    std::map<std::string, std::string> launch_options;
    std::map<std::string, std::string> query_options;
    bool operator==(const EngineSection&) const = default;
};

// ---- analysis ------------------------------------------------------------------------

// The mistake scale, what the board draws of the engine's view, findings and settle limits.
// Class lists run worst class first and are parallel by position.
struct AnalysisSection {
    std::vector<double> thresholds{12.0, 6.0, 3.0, 1.5, 0.5, 0.0};
    std::vector<std::string> class_colors{"#d82d2d", "#e88c28", "#e2c828",
                                          "#a0d56c", "#46aa50", "#1c968c"};
    std::uint32_t low_visits = 10;
    std::uint32_t play_visits = 500;
    std::uint8_t candidate_min_opacity_percent = 30;
    float ownership_threshold = 0.12F;
    std::uint8_t ownership_max_alpha = 130;
    std::vector<std::optional<std::string>> class_names{6};
    CandidateText candidate_text;
    std::uint64_t findings_target = 10;
    std::uint64_t findings_floor_class = 3;
    double highlight_margin = 3.0;
    std::uint64_t highlight_prior_rank = 5;
    bool analyze_on_load = true;
    bool stop_when_settled = true;
    double settle_winrate_percent = 0.1;
    double settle_score = 0.1;
    double settle_seconds = 5.0;
    std::uint32_t settle_visits = 3000;
    double settle_max_seconds = 600.0;         // 0: no limit
    std::uint32_t settle_max_visits = 500000;  // 0: no limit
    bool operator==(const AnalysisSection&) const = default;
};

// ---- display (its small values in settings/values.h) ------------------------------------

struct DisplaySection {
    std::uint32_t candidate_count = 0;                // 0: every candidate that passes the limits
    std::optional<float> candidate_threshold = 1.2F;  // none: no limit
    std::uint32_t candidate_min_visits = 2;           // percent of the position's visits
    bool shape_names = true;
    bool shape_outlines = true;
    TreeLineStyle tree_line_style = TreeLineStyle::Curved;
    bool animations = true;
    bool result_halos = true;
    AnimationStyle animation_style = AnimationStyle::Rainbow;
    std::vector<std::string> drawing_colors{"#3070e0", "#30b050", "#9050d0",
                                            "#e03030", "#202020", "#f4f4f4"};
    std::vector<std::string> recent_drawing_colors;
    std::string board_theme = "kaya";
    std::string stone_theme = "worn";
    std::string last_move_mark = "ring";
    std::string interface_theme = "blender_dark";
    std::string language;
    std::string coordinates;
    LabelSequence label_sequence = LabelSequence::Upper;
    std::optional<std::string> accent_color;
    float interface_scale = 1.0F;
    bool separate_windows = false;
    Renderer renderer = Renderer::Auto;
    Background window_background;
    Background panel_background{std::nullopt, std::nullopt, false, 0.75F};
    Background board_background;
    bool operator==(const DisplaySection&) const = default;
};

// ---- layouts: the stored form of an area tree ------------------------------------------

// One node of a stored area tree (a split, an area with its option records, or any other
// JSON value, which the docking part refuses when it builds the tree). Kept as the compact
// JSON text of its settings-file form, so that two nodes are the same layout exactly when
// their texts are equal. Build one from JSON with `layout_node`.
struct LayoutNode {
    std::string json = "null";
    bool operator==(const LayoutNode&) const = default;
};

// Reads any JSON text as a layout node; text that is not JSON becomes the null node.
LayoutNode layout_node(std::string_view json_text);

// The node's text as the tree is built from it: every part that is neither a split nor an
// area is put under the key "not_a_node", which no split or area has, so that the tree refuses
// it as such whatever keys it holds.
std::string layout_build_text(const LayoutNode& node);

// The node of a single board area.
LayoutNode single_board_node();

// The node of the Advanced standard layout's tree: the main window's layout until the user
// arranges it or chooses a level. Its text is part of the program; one that does not read
// stops the program ("a standard layout file is a layout").
LayoutNode advanced_layout_node();

enum class MoveNumbers : std::uint8_t { Off, Last, All };
// The other areas' option records are the areas' own plain values (area_options.h); the
// settings read and write them with the rest of the file.
using areas::ChartMeasure;
using areas::TreeOrientation;

struct ViewOrientation {
    std::uint8_t turns = 0;  // quarter turns clockwise
    bool mirrored = false;
    bool operator==(const ViewOrientation&) const = default;
};

// The options of one board area.
struct BoardView {
    bool buttons = true;
    bool next_move = true;
    bool hover_pv = false;
    bool candidates = true;
    bool eval_dots = false;
    bool ownership = false;
    bool policy = false;
    bool death_marks = false;
    bool coordinates = true;
    MoveNumbers numbers = MoveNumbers::Off;
    std::uint16_t numbers_last = 10;
    bool variation_letters = true;
    std::uint8_t margin = 0;  // percent of the area on each side
    ViewOrientation orientation;
    bool operator==(const BoardView&) const = default;
};

using areas::CandidatesOptions;
using areas::ChartView;
using areas::ForceView;
using areas::MovesOptions;
using areas::TreeOptions;

// One area of a stored tree: its editor id and the option records the node gives.
struct AreaJson {
    std::string editor;
    std::optional<BoardView> view;
    std::optional<ChartView> chart;
    std::optional<ForceView> force;
    std::optional<TreeOrientation> tree_orientation;
    std::optional<TreeOptions> tree;
    std::optional<MovesOptions> moves;
    std::optional<CandidatesOptions> candidates;
    std::optional<Background> background;
    bool operator==(const AreaJson&) const = default;
};

// One area record from JSON text (an object, or an array of the fields in order), read by
// the settings file's rules; the reader's message when it does not read.
Result<AreaJson, std::string> read_area_json(std::string_view json_text);
// The area record as compact JSON text for a layout file: `editor`, then each record it
// holds in full, fields in order, 32-bit numbers widened to 64 bits.
std::string area_json_value(const AreaJson& area);

// A pop-out window as stored; its tree is built when the window is restored.
struct PopoutJson {
    std::uint64_t key = 0;
    LayoutNode layout;
    float width = 720.0F;
    float height = 520.0F;
    std::optional<float> x;  // left out of the file when none
    std::optional<float> y;
    bool operator==(const PopoutJson&) const = default;
};

// The stored pop-out windows. Read leniently: a value that is no list restores none and an
// element that does not read is dropped, each with a logged warning; never a refusal.
struct Popouts {
    std::vector<PopoutJson> list;
    bool operator==(const Popouts&) const = default;
};

// ---- the interface section -------------------------------------------------------------

// Both keys are required.
struct Sort {
    SortKey key = SortKey::Name;
    bool ascending = true;
    bool operator==(const Sort&) const = default;
};

struct Sorts {
    Sort executable;
    Sort model;
    Sort record;
    bool operator==(const Sorts&) const = default;
};

struct BrowserPrefs {
    ViewMode view = ViewMode::List;
    bool show_hidden = false;
    float thumb_size = 128.0F;
    Sorts sorts;
    bool recent_collapsed = false;
    bool system_collapsed = false;
    bool drives_collapsed = false;
    bool operator==(const BrowserPrefs&) const = default;
};

// Newest first, one list per role of the file browser.
struct RecentFolders {
    std::vector<std::filesystem::path> executable;
    std::vector<std::filesystem::path> model;
    std::vector<std::filesystem::path> record;
    bool operator==(const RecentFolders&) const = default;
};

enum class Placement : std::uint8_t { Fixed, Free };

struct NewGamePrefs {
    std::string event;
    std::string date;
    std::uint8_t width = 19;
    std::uint8_t height = 19;
    std::uint32_t handicap = 0;
    std::optional<Placement> placement;
    std::string rules = "Japanese";
    std::optional<double> komi;  // none: worked out from the rules and the handicap
    double main_time = 0.0;      // minutes
    std::string overtime;
    bool operator==(const NewGamePrefs&) const = default;
};

// Both keys are required.
struct SavedLayout {
    std::string name;
    LayoutNode layout;
    bool operator==(const SavedLayout&) const = default;
};

enum class Server : std::uint8_t { Zorv, Fox, Tencent, Kgs, Yike };

// A player on a Go server; every key is required.
struct PlayerRef {
    Server server = Server::Zorv;
    std::string id;
    std::string name;
    bool operator==(const PlayerRef&) const = default;
};

struct UiSection {
    float window_width = 1280.0F;
    float window_height = 820.0F;
    std::optional<float> window_x;  // physical pixels of the outer left edge
    std::optional<float> window_y;
    bool window_maximized = false;
    LayoutNode layout = advanced_layout_node();
    std::vector<SavedLayout> saved_layouts;
    std::optional<Experience> experience;
    Popouts windows;
    std::uint64_t autoplay_interval_ms = 1000;
    bool guess_auto_advance = false;
    std::optional<std::filesystem::path> last_directory;
    RecentFolders recent_folders;
    std::vector<std::filesystem::path> recent_files;
    BrowserPrefs file_browser;
    NewGamePrefs new_game;
    std::optional<PlayerRef> server_source;
    bool operator==(const UiSection&) const = default;
};

// ---- the small sections ----------------------------------------------------------------

struct UpdateSection {
    bool check = true;
    std::optional<std::uint64_t> last_check;  // seconds since 1970
    std::vector<std::string> ignored_engines;
    std::vector<std::string> ignored_app_versions;
    std::optional<std::string> last_offered_model;
    std::optional<std::string> bundle_tried;
    bool operator==(const UpdateSection&) const = default;
};

struct SaveSection {
    bool include_maps = true;
    bool operator==(const SaveSection&) const = default;
};

struct KeysSection {
    std::string preset = "katrain";
    std::map<std::string, std::vector<std::string>> custom;
    bool operator==(const KeysSection&) const = default;
};

struct TranslateSection {
    std::string submit_url = "http://127.0.0.1:3180/api/v1/translations";
    bool operator==(const TranslateSection&) const = default;
};

struct CoachSection {
    std::string url = "http://127.0.0.1:3180/api/v1/coach";
    bool operator==(const CoachSection&) const = default;
};

enum class ContributeWhen : std::uint8_t { Always, Idle };

struct ContributeSection {
    std::uint32_t games = 16;
    bool running = false;
    ContributeWhen when = ContributeWhen::Always;
    std::uint32_t idle_minutes = 5;
    bool operator==(const ContributeSection&) const = default;
};

struct PrivacySection {
    std::optional<bool> crash_reports;
    std::optional<bool> statistics;
    bool operator==(const PrivacySection&) const = default;
};

// The keys of a settings file that this version does not know (a newer version's, or the
// user's own), kept so that a save writes them back: the compact JSON text of an object shaped
// like the file that holds only them, each where the file had it ("{}" when there are none).
struct OtherKeys {
    std::string json = "{}";
    bool operator==(const OtherKeys&) const = default;
};

// The whole persisted configuration, sections in file order, and the keys the file gave that
// no section knows.
struct Settings {
    EngineSection engine;
    AnalysisSection analysis;
    DisplaySection display;
    UiSection ui;
    UpdateSection update;
    SaveSection save;
    KeysSection keys;
    TranslateSection translate;
    CoachSection coach;
    ContributeSection contribute;
    PrivacySection privacy;
    OtherKeys other_keys;
    bool operator==(const Settings&) const = default;
};

bool settings_eq(const Settings& a, const Settings& b);
bool engine_section_eq(const EngineSection& a, const EngineSection& b);
bool analysis_section_eq(const AnalysisSection& a, const AnalysisSection& b);
bool display_section_eq(const DisplaySection& a, const DisplaySection& b);
bool ui_section_eq(const UiSection& a, const UiSection& b);
bool update_section_eq(const UpdateSection& a, const UpdateSection& b);
bool keys_section_eq(const KeysSection& a, const KeysSection& b);
bool candidate_text_eq(const CandidateText& a, const CandidateText& b);

// What went wrong with a damaged file.
namespace problem {
struct Object {
    bool operator==(const Object&) const = default;
};

struct Parse {
    std::string detail;
    bool operator==(const Parse&) const = default;
};

struct Settings {
    std::string detail;
    bool operator==(const Settings&) const = default;
};
}  // namespace problem

using Problem = std::variant<problem::Object, problem::Parse, problem::Settings>;

// What became of a damaged file.
namespace aside {
struct Kept {
    std::filesystem::path path;
    bool operator==(const Kept&) const = default;
};

struct Full {
    bool operator==(const Full&) const = default;
};

struct Failed {
    std::string error;
    bool operator==(const Failed&) const = default;
};
}  // namespace aside

using Aside = std::variant<aside::Kept, aside::Full, aside::Failed>;

// A value of the file that did not read and was left at its default: its keys from the top of
// the file joined by "." ("display.coordinates", "ui.file_browser.sorts"), and the reader's
// words for what was wrong.
struct UnreadField {
    std::string key_path;
    std::string detail;
    bool operator==(const UnreadField&) const = default;
};

namespace warning {
struct Unreadable {
    std::filesystem::path path;
    std::string error;
    bool operator==(const Unreadable&) const = default;
};

struct Damaged {
    std::filesystem::path path;
    Problem problem;
    Aside aside;
    bool operator==(const Damaged&) const = default;
};

struct NotCleared {
    std::filesystem::path path;
    std::string error;
    bool operator==(const NotCleared&) const = default;
};

struct NoDirectory {
    bool operator==(const NoDirectory&) const = default;
};

// The file read but for some fields, which took their defaults; the rest is in use. The file as
// it was has been moved aside (and the settings read written in its place), or not.
struct FieldsReset {
    std::filesystem::path path;
    std::vector<UnreadField> fields;
    Aside aside;
    bool operator==(const FieldsReset&) const = default;
};
}  // namespace warning

using SettingsWarning = std::variant<warning::Unreadable,
                                     warning::Damaged,
                                     warning::NotCleared,
                                     warning::NoDirectory,
                                     warning::FieldsReset>;

struct LoadedSettings {
    Settings settings;
    std::vector<SettingsWarning> warnings;
    bool persist_withheld = false;  // the file exists but could not be read: never save over it
};

// "settings.json" in the data folder when one is given; otherwise in the per-user
// configuration folder ($XDG_CONFIG_HOME or ~/.config, then kelvara/moriv); none when neither
// is known.
std::optional<std::filesystem::path> settings_path(
    const std::optional<std::filesystem::path>& data_dir);

// The largest settings file read: real ones are a few KiB. A larger file, a pipe or a device
// in its place is unreadable (defaults for the session, the file left alone).
inline constexpr std::uint64_t SETTINGS_FILE_LIMIT = 4 << 20;

// Reads the file; never fails. Moves a damaged file aside. A file that reads but for some
// fields gives the rest with those at their defaults (FieldsReset): the file is moved aside and
// what was read is written in its place; when it could not be moved aside nothing is saved
// over it (persist_withheld).
LoadedSettings load(const std::filesystem::path& path);

// Settings read from JSON text field by field, and the values that did not read.
struct ReadSettings {
    Settings settings;
    std::vector<UnreadField> unread;  // in the order the reader met them (keys in byte order)
};

// Reads settings from JSON text, without touching any file: text that is no JSON object is a
// Problem; within the object, a value that does not read is left at its default and listed,
// down to the field of a record inside a section (a list, a map or a record inside a list is
// one value). Keys no section knows are kept in `other_keys`. A leading byte-order mark is
// skipped; a string that is not UTF-8, or a text or path holding a NUL character, is a value
// that does not read, not a damaged file (a name that is not UTF-8 is listed too, its bad
// bytes replaced by U+FFFD).
Result<ReadSettings, Problem> read_settings(std::string_view text);

// Reads settings from JSON text, without touching any file; strict: the first value that does
// not read refuses the whole text (Problem `Settings` with its words).
Result<Settings, Problem> parse(std::string_view text);

// The settings as the file holds them: two-space indentation (on one line when indented they
// would pass SETTINGS_FILE_LIMIT), a final line feed. Throws
// std::runtime_error for a stored text or path that is not valid UTF-8; `save` turns that
// into its error.
std::string to_file_text(const Settings& s);

// Writes the file atomically. Settings that even on one line pass SETTINGS_FILE_LIMIT are not
// written (the file keeps what it held): IoError with EFBIG.
Result<void, IoError> save(const Settings& s, const std::filesystem::path& path);
Result<void, IoError> delete_file(const std::filesystem::path& path);

std::optional<std::filesystem::path> backup_path(const std::filesystem::path& path);
SettingsWarning move_aside(const std::filesystem::path& path, Problem problem);

// The default of each section, as reading fills absent keys.
EngineSection engine_section_default();
AnalysisSection analysis_section_default();
DisplaySection display_section_default();
UiSection ui_section_default();

// A colour text of the settings: white space around it and any number of leading "#" are
// dropped; six hexadecimal digits give an opaque colour, eight a colour with alpha last
// (premultiplied); anything else gives none.
std::optional<Rgba8> parse_hex_color(std::string_view text);

// The roles of the file browser, each with its list of recent folders.
enum class BrowserRole : std::uint8_t { Executable, Model, Record };

inline constexpr std::size_t MAX_RECENT_FILES = 10;
inline constexpr std::size_t MAX_RECENT_FOLDERS = 8;

// Puts the folder first in the role's list (removing it wherever it stood; paths compared
// as paths) and cuts the list after eight. A path that is not valid UTF-8 is kept out:
// the settings file could not hold it, and every later save would fail.
void push_recent_folder(RecentFolders& folders,
                        BrowserRole role,
                        const std::filesystem::path& folder);

// A record opened or saved: its path first in recent_files (cut after ten) and its folder
// first in the records' recent folders. Nothing for a path that is not valid UTF-8.
void push_recent_file(UiSection& ui, const std::filesystem::path& file);

// The folder the file dialogs start in next time. A path that is not valid UTF-8 is not
// stored (the settings file could not hold it, and every later save would fail): the old
// folder stays and a warning is logged. An empty path clears it.
void set_last_directory(UiSection& ui, const std::filesystem::path& folder);

// The index of an interface theme's stored name: "blender_dark" 0, "midnight" 1, "light" 2,
// "high_contrast" 3, matched exactly; none for any other text.
std::optional<std::size_t> interface_theme_from_name(std::string_view name);

// The stored text of a renderer choice ("auto", "opengl", "gpu").
std::string_view renderer_name(Renderer r);

}  // namespace moriv::app::settings
