#include "settings.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "platform/known_folders.h"

namespace moriv::app::settings {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr std::size_t MAX_NESTING = 128;
constexpr std::string_view LOG_TARGET = "moriv_app::settings";

// ---- reading -------------------------------------------------------------------------

std::string found_text(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
        case json::value_t::string:
            return "string " + v.dump();
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "integer `" + v.dump() + "`";
        case json::value_t::number_float:
            return "floating point `" + v.dump() + "`";
        case json::value_t::array:
            return "sequence";
        case json::value_t::object:
            return "map";
        case json::value_t::binary:
        case json::value_t::discarded:
            return "value";
    }
    return "value";
}

std::string invalid_type(const json& v, std::string_view expected) {
    return "invalid type: " + found_text(v) + ", expected " + std::string(expected);
}

using Error = std::optional<std::string>;
using FieldReader = std::function<Error(const json&)>;

struct Field {
    std::string_view key;
    FieldReader read;
};

// A record from an object (keys in byte order, unknown ones skipped) or from an array of its
// field values in file order.
Error read_record(const json& v, std::string_view type_name, const std::vector<Field>& fields) {
    const std::string expected = "struct " + std::string(type_name);
    if (v.is_object()) {
        for (const auto& [key, value] : v.items()) {
            for (const auto& f : fields) {
                if (f.key == key) {
                    if (Error e = f.read(value))
                        return e;
                    break;
                }
            }
        }
        return std::nullopt;
    }
    if (v.is_array()) {
        if (v.size() > fields.size()) {
            return "invalid length " + std::to_string(v.size()) + ", expected " + expected +
                   " with " + std::to_string(fields.size()) +
                   " elements or fewer elements in array";
        }
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (Error e = fields[i].read(v[i]))
                return e;
        }
        return std::nullopt;
    }
    return invalid_type(v, expected);
}

FieldReader read_bool(bool& out) {
    return [&out](const json& v) -> Error {
        if (!v.is_boolean())
            return invalid_type(v, "a boolean");
        out = v.get<bool>();
        return std::nullopt;
    };
}

FieldReader read_opt_bool(std::optional<bool>& out) {
    return [&out](const json& v) -> Error {
        if (v.is_null()) {
            out.reset();
            return std::nullopt;
        }
        if (!v.is_boolean())
            return invalid_type(v, "a boolean");
        out = v.get<bool>();
        return std::nullopt;
    };
}

FieldReader read_f32(float& out) {
    return [&out](const json& v) -> Error {
        if (!v.is_number())
            return invalid_type(v, "f32");
        out = static_cast<float>(v.get<double>());
        return std::nullopt;
    };
}

FieldReader read_string(std::string& out) {
    return [&out](const json& v) -> Error {
        if (!v.is_string())
            return invalid_type(v, "a string");
        out = v.get<std::string>();
        return std::nullopt;
    };
}

Error read_string_list(const json& v, std::vector<std::string>& out) {
    if (!v.is_array())
        return invalid_type(v, "a sequence");
    std::vector<std::string> list;
    for (const auto& e : v) {
        if (!e.is_string())
            return invalid_type(e, "a string");
        list.push_back(e.get<std::string>());
    }
    out = std::move(list);
    return std::nullopt;
}

FieldReader read_list_map(std::map<std::string, std::vector<std::string>>& out) {
    return [&out](const json& v) -> Error {
        if (!v.is_object())
            return invalid_type(v, "a map");
        std::map<std::string, std::vector<std::string>> m;
        for (const auto& [key, value] : v.items()) {
            std::vector<std::string> list;
            if (Error e = read_string_list(value, list))
                return e;
            m.emplace(key, std::move(list));
        }
        out = std::move(m);
        return std::nullopt;
    };
}

// A choice that carries nothing: its name, or an object with the name as its only key and
// null as the value.
template <typename E, std::size_t N>
FieldReader read_enum(E& out, const std::array<std::string_view, N>& names) {
    return [&out, &names](const json& v) -> Error {
        std::string name;
        if (v.is_string()) {
            name = v.get<std::string>();
        } else if (v.is_object()) {
            if (v.size() != 1)
                return invalid_type(v, "map with a single key");
            auto it = v.begin();
            if (!it.value().is_null())
                return invalid_type(it.value(), "unit variant");
            name = it.key();
        } else {
            return invalid_type(v, "string or map");
        }
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] == name) {
                out = static_cast<E>(i);
                return std::nullopt;
            }
        }
        std::string list;
        for (std::size_t i = 0; i < N; ++i) {
            list += (i == 0 ? "`" : ", `") + std::string(names[i]) + "`";
        }
        return "unknown variant `" + name + "`, expected one of " + list;
    };
}

constexpr std::array<std::string_view, 3> RENDERER_NAMES = {"auto", "opengl", "gpu"};

FieldReader read_empty_section(std::string_view type_name) {
    return [type_name](const json& v) -> Error {
        return read_record(v, type_name, {});
    };
}

Error read_settings(const json& v, Settings& s) {
    auto display = [&s](const json& d) {
        DisplaySection sec;
        Error e = read_record(d, "DisplaySection",
                              {{"coordinates", read_string(sec.coordinates)},
                               {"language", read_string(sec.language)},
                               {"renderer", read_enum(sec.renderer, RENDERER_NAMES)}});
        if (!e)
            s.display = std::move(sec);
        return e;
    };
    auto ui = [&s](const json& d) {
        UiSection sec;
        Error e = read_record(d, "UiSection",
                              {{"window_width", read_f32(sec.window_width)},
                               {"window_height", read_f32(sec.window_height)}});
        if (!e)
            s.ui = sec;
        return e;
    };
    auto save = [&s](const json& d) {
        SaveSection sec;
        Error e = read_record(d, "SaveSection", {{"include_maps", read_bool(sec.include_maps)}});
        if (!e)
            s.save = sec;
        return e;
    };
    auto keys = [&s](const json& d) {
        KeysSection sec;
        Error e = read_record(
            d, "KeysSection",
            {{"preset", read_string(sec.preset)}, {"custom", read_list_map(sec.custom)}});
        if (!e)
            s.keys = std::move(sec);
        return e;
    };
    auto privacy = [&s](const json& d) {
        PrivacySection sec;
        Error e = read_record(d, "PrivacySection",
                              {{"crash_reports", read_opt_bool(sec.crash_reports)},
                               {"statistics", read_opt_bool(sec.statistics)}});
        if (!e)
            s.privacy = sec;
        return e;
    };
    return read_record(v, "Settings",
                       {{"engine", read_empty_section("EngineSection")},
                        {"analysis", read_empty_section("AnalysisSection")},
                        {"display", display},
                        {"ui", ui},
                        {"update", read_empty_section("UpdateSection")},
                        {"save", save},
                        {"keys", keys},
                        {"translate", read_empty_section("TranslateSection")},
                        {"coach", read_empty_section("CoachSection")},
                        {"contribute", read_empty_section("ContributeSection")},
                        {"privacy", privacy}});
}

// The JSON reader has no depth limit of its own; records from outside must not nest deeper
// than this, so it is checked before parsing.
bool nests_too_deep(std::string_view text) {
    std::size_t depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (char c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_NESTING)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// ---- writing -------------------------------------------------------------------------

// The shortest text that reads back as the same 32-bit value, as a JSON number that keeps
// its ".0" when it has no fraction.
ordered_json f32_json(float f) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    if (ec != std::errc())
        return ordered_json(static_cast<double>(f));
    double d = std::strtod(std::string(buf, end).c_str(), nullptr);
    return ordered_json(d);
}

ordered_json opt_bool_json(const std::optional<bool>& b) {
    return b ? ordered_json(*b) : ordered_json(nullptr);
}

ordered_json to_json(const Settings& s) {
    ordered_json j = ordered_json::object();
    j["engine"] = ordered_json::object();
    j["analysis"] = ordered_json::object();
    ordered_json display = ordered_json::object();
    display["language"] = s.display.language;
    display["coordinates"] = s.display.coordinates;
    display["renderer"] = std::string(renderer_name(s.display.renderer));
    j["display"] = display;
    ordered_json ui = ordered_json::object();
    ui["window_width"] = f32_json(s.ui.window_width);
    ui["window_height"] = f32_json(s.ui.window_height);
    j["ui"] = ui;
    j["update"] = ordered_json::object();
    ordered_json save = ordered_json::object();
    save["include_maps"] = s.save.include_maps;
    j["save"] = save;
    ordered_json keys = ordered_json::object();
    keys["preset"] = s.keys.preset;
    ordered_json custom = ordered_json::object();
    for (const auto& [id, chords] : s.keys.custom)
        custom[id] = chords;
    keys["custom"] = custom;
    j["keys"] = keys;
    j["translate"] = ordered_json::object();
    j["coach"] = ordered_json::object();
    j["contribute"] = ordered_json::object();
    ordered_json privacy = ordered_json::object();
    privacy["crash_reports"] = opt_bool_json(s.privacy.crash_reports);
    privacy["statistics"] = opt_bool_json(s.privacy.statistics);
    j["privacy"] = privacy;
    return j;
}

bool exists_or_unknown(const std::filesystem::path& p) {
    std::error_code ec;
    auto st = std::filesystem::symlink_status(p, ec);
    if (ec)
        return false;  // a failed look-up counts as free
    return std::filesystem::exists(st);
}

}  // namespace

bool settings_eq(const Settings& a, const Settings& b) {
    return a == b;
}

std::string_view renderer_name(Renderer r) {
    return RENDERER_NAMES[static_cast<std::size_t>(r)];
}

std::optional<std::filesystem::path> settings_path(
    const std::optional<std::filesystem::path>& data_dir) {
    if (data_dir)
        return *data_dir / "settings.json";
    if (auto folder = platform::known_folders::config_folder())
        return *folder / "settings.json";
    return std::nullopt;
}

Result<Settings, Problem> parse(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        return fail(
            Problem(problem::Parse{"expected value at line 1 column 1 (a byte-order mark)"}));
    }
    if (nests_too_deep(text)) {
        return fail(Problem(problem::Parse{"recursion limit exceeded"}));
    }
    json value;
    try {
        value = json::parse(text);
    } catch (const json::exception& e) {
        return fail(Problem(problem::Parse{e.what()}));
    }
    if (!value.is_object())
        return fail(Problem(problem::Object{}));
    Settings s;
    if (Error e = read_settings(value, s))
        return fail(Problem(problem::Settings{*e}));
    return s;
}

std::optional<std::filesystem::path> backup_path(const std::filesystem::path& path) {
    std::filesystem::path bad = path;
    bad += ".bad";
    if (!exists_or_unknown(bad))
        return bad;
    for (int n = 1; n <= 999; ++n) {
        std::filesystem::path numbered = bad;
        numbered += "." + std::to_string(n);
        if (!exists_or_unknown(numbered))
            return numbered;
    }
    return std::nullopt;
}

SettingsWarning move_aside(const std::filesystem::path& path, Problem problem) {
    auto target = backup_path(path);
    if (!target)
        return warning::Damaged{path, std::move(problem), aside::Full{}};
    std::error_code ec;
    std::filesystem::rename(path, *target, ec);
    if (ec)
        return warning::Damaged{path, std::move(problem), aside::Failed{ec.message()}};
    return warning::Damaged{path, std::move(problem), aside::Kept{*target}};
}

LoadedSettings load(const std::filesystem::path& path) {
    LoadedSettings out;
    auto bytes = moriv::files::read_file(path);
    if (!bytes) {
        if (bytes.error().errno_value == ENOENT)
            return out;  // a first run
        out.warnings.push_back(warning::Unreadable{path, std::strerror(bytes.error().errno_value)});
        out.persist_withheld = true;
        moriv::log::warn(LOG_TARGET, "could not read " + moriv::text::path_to_utf8(path) + ": " +
                                         std::strerror(bytes.error().errno_value));
        return out;
    }
    auto parsed = parse(*bytes);
    if (!parsed) {
        out.warnings.push_back(move_aside(path, parsed.error()));
        moriv::log::warn(LOG_TARGET,
                         "the settings file " + moriv::text::path_to_utf8(path) + " is damaged");
        return out;
    }
    out.settings = std::move(*parsed);
    return out;
}

std::string to_file_text(const Settings& s) {
    std::string text = to_json(s).dump(2);
    text += '\n';
    return text;
}

Result<void, IoError> save(const Settings& s, const std::filesystem::path& path) {
    if (path.has_parent_path() && !path.parent_path().empty()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec)
            return fail(IoError{ec.value(), ec.message()});
    }
    std::string text;
    try {
        text = to_file_text(s);
    } catch (const std::exception& e) {
        return fail(IoError{0, e.what()});
    }
    auto written = moriv::files::write_atomic(path, text);
    if (!written) {
        return fail(IoError{written.error().errno_value, moriv::files::display(written.error())});
    }
    return {};
}

Result<void, IoError> delete_file(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec && ec.value() != ENOENT)
        return fail(IoError{ec.value(), ec.message()});
    return {};
}

}  // namespace moriv::app::settings
