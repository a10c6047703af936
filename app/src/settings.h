#pragma once
// The settings record and its file, settings.json: where it lies, reading it at start with
// its warnings (a damaged file is set aside), writing it atomically, deleting it.
//
// Thread contract: values; every function may run on any thread. The live Settings belongs
// to the UI thread; background saves get copies.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "moriv/base/result.h"

#include "io_error.h"

namespace moriv::app::settings {

// The fields the engine start reads; the file keeps every value as written, and the engine
// control brings the search limits into range where it uses them.
struct EngineSection {
    std::optional<std::filesystem::path> executable;  // none or empty: found at start
    std::optional<std::filesystem::path> model;       // none or empty: found at start
    std::optional<std::uint64_t> cache_memory_mb;     // none: the default memory budget
    std::uint32_t fast_visits = 25;
    std::uint32_t max_visits = 500;
    double max_time = 8.0;
    double wide_root_noise = 0.04;
    double report_every = 0.2;
    std::map<std::string, std::string> launch_options;  // read by KataGo when it starts
    std::map<std::string, std::string> query_options;   // sent with every query
    bool operator==(const EngineSection&) const = default;
};

struct AnalysisSection {
    bool analyze_on_load = true;
    bool operator==(const AnalysisSection&) const = default;
};

enum class Renderer : std::uint8_t { Auto, Opengl, Gpu };

struct DisplaySection {
    std::string language;
    std::string coordinates;
    Renderer renderer = Renderer::Auto;
    bool operator==(const DisplaySection&) const = default;
};

struct UiSection {
    float window_width = 1280.0F;
    float window_height = 820.0F;
    bool operator==(const UiSection&) const = default;
};

struct UpdateSection {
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
    bool operator==(const TranslateSection&) const = default;
};

struct CoachSection {
    bool operator==(const CoachSection&) const = default;
};

struct ContributeSection {
    bool operator==(const ContributeSection&) const = default;
};

struct PrivacySection {
    std::optional<bool> crash_reports;
    std::optional<bool> statistics;
    bool operator==(const PrivacySection&) const = default;
};

// The whole persisted configuration, sections in file order.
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
    bool operator==(const Settings&) const = default;
};

bool settings_eq(const Settings& a, const Settings& b);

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
}  // namespace warning

using SettingsWarning =
    std::variant<warning::Unreadable, warning::Damaged, warning::NotCleared, warning::NoDirectory>;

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

// Reads the file; never fails. Moves a damaged file aside.
LoadedSettings load(const std::filesystem::path& path);

// Reads settings from JSON text, without touching any file.
Result<Settings, Problem> parse(std::string_view text);

// The settings as the file holds them: two-space indentation, a final line feed.
std::string to_file_text(const Settings& s);

Result<void, IoError> save(const Settings& s, const std::filesystem::path& path);
Result<void, IoError> delete_file(const std::filesystem::path& path);

std::optional<std::filesystem::path> backup_path(const std::filesystem::path& path);
SettingsWarning move_aside(const std::filesystem::path& path, Problem problem);

// The stored text of a renderer choice ("auto", "opengl", "gpu").
std::string_view renderer_name(Renderer r);

}  // namespace moriv::app::settings
