/*
 * Reads the settings file into a Settings record and writes it back, with one read_value and one
 * write_value overload per kind of value. Records, lists, maps and optionals recurse through those
 * overloads, and the field tables of settings_fields.h drive both directions, so keys and choice
 * names agree. Loading goes from the file's bytes through parse; a file that does not parse is
 * renamed to a free backup name and the defaults are used. Saving builds the whole text first and
 * only then hands it to the atomic write. Problems come back as values: a JSON exception is caught
 * in parse or save.
 */
#include "settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "platform/known_folders.h"
#include "settings_fields.h"

namespace moriv::app::settings {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The deepest nesting let through: 128 open brackets pass, the 129th is refused.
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

// Builds the message for a value of the wrong kind: true where a float belongs gives "invalid
// type: boolean `true`, expected f32".
std::string invalid_type(const json& v, std::string_view expected) {
    return "invalid type: " + found_text(v) + ", expected " + std::string(expected);
}

using Error = std::optional<std::string>;

// ---- the reader: one overload per kind of value ----------------------------------------

Error read_value(const json& v, bool& out);
Error read_value(const json& v, float& out);
Error read_value(const json& v, std::string& out);
Error read_value(const json& v, double& out);
Error read_value(const json& v, std::uint32_t& out);
Error read_value(const json& v, std::uint64_t& out);
Error read_value(const json& v, std::filesystem::path& out);
// The templates are declared ahead of their bodies because they call each other: an optional list
// of records needs all three overloads visible by ordinary lookup, since the argument types live
// in other namespaces.
template <class T>
Error read_value(const json& v, std::optional<T>& out);
template <class T>
Error read_value(const json& v, std::vector<T>& out);
template <class T>
Error read_value(const json& v, std::map<std::string, T>& out);
template <fields::IsChoice E>
Error read_value(const json& v, E& out);
template <fields::IsRecord R>
Error read_value(const json& v, R& out);

Error read_value(const json& v, bool& out) {
    if (!v.is_boolean())
        return invalid_type(v, "a boolean");
    out = v.get<bool>();
    return std::nullopt;
}

// The largest magnitude that still rounds to a finite 32-bit float (half an ulp past its
// largest value); anything from there on would become an infinity, which the file cannot
// hold, so it is refused rather than written back as something unreadable.
constexpr double F32_ROUNDING_LIMIT = 0x1.ffffffp127;

// Whole numbers are accepted as well, so 7 reads as 7.0f. 1e39 is refused, while 3.4028235e38 lies
// just past the largest float but below the limit and is clamped to it.
Error read_value(const json& v, float& out) {
    if (!v.is_number())
        return invalid_type(v, "f32");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) >= F32_ROUNDING_LIMIT)
        return "invalid value: " + found_text(v) + ", expected f32";
    // Between the largest float and the limit the value rounds to the largest float; the
    // clamp says so without converting an out-of-range double.
    constexpr double largest = std::numeric_limits<float>::max();
    out = static_cast<float>(std::clamp(d, -largest, largest));
    return std::nullopt;
}

Error read_value(const json& v, std::string& out) {
    if (!v.is_string())
        return invalid_type(v, "a string");
    out = v.get<std::string>();
    return std::nullopt;
}

Error read_value(const json& v, double& out) {
    if (!v.is_number())
        return invalid_type(v, "f64");
    out = v.get<double>();
    return std::nullopt;
}

// Unsigned integers: a negative or fractional number, or one past the type's range, fails.
template <class U>
Error read_unsigned(const json& v, U& out, std::string_view name) {
    // The parser stores a whole number without a minus sign as unsigned, so this branch takes
    // every usable value. For u32, 4294967295 passes and 4294967296 is refused.
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n > std::numeric_limits<U>::max())
            return "invalid value: " + found_text(v) + ", expected " + std::string(name);
        out = static_cast<U>(n);
        return std::nullopt;
    }
    // This must come after the unsigned test, because is_number_integer is true for unsigned
    // numbers too. What arrives here is negative, such as -1; a fraction, or a number too large
    // for 64 bits, is held as floating point and falls to the type error below.
    if (v.is_number_integer())
        return "invalid value: " + found_text(v) + ", expected " + std::string(name);
    return invalid_type(v, name);
}

Error read_value(const json& v, std::uint32_t& out) {
    return read_unsigned(v, out, "u32");
}

Error read_value(const json& v, std::uint64_t& out) {
    return read_unsigned(v, out, "u64");
}

Error read_value(const json& v, std::filesystem::path& out) {
    if (!v.is_string())
        return invalid_type(v, "path string");
    out = std::filesystem::path(v.get<std::string>());
    return std::nullopt;
}

template <class T>
Error read_value(const json& v, std::optional<T>& out) {
    // Null is a proper value here and empties the optional, which is also how write_value stores
    // an empty one.
    if (v.is_null()) {
        out.reset();
        return std::nullopt;
    }
    // Read into a local first, so a failure leaves the caller's optional as it was.
    T value{};
    if (Error e = read_value(v, value))
        return e;
    out = std::move(value);
    return std::nullopt;
}

template <class T>
Error read_value(const json& v, std::vector<T>& out) {
    if (!v.is_array())
        return invalid_type(v, "a sequence");
    // The list is built aside and moved in at the end: one bad element fails the whole list and
    // leaves the old content of out alone.
    std::vector<T> list;
    for (const auto& e : v) {
        T value{};
        if (Error err = read_value(e, value))
            return err;
        list.push_back(std::move(value));
    }
    out = std::move(list);
    return std::nullopt;
}

template <class T>
Error read_value(const json& v, std::map<std::string, T>& out) {
    if (!v.is_object())
        return invalid_type(v, "a map");
    std::map<std::string, T> m;
    for (const auto& [key, value] : v.items()) {
        T item{};
        if (Error e = read_value(value, item))
            return e;
        // The parsed object already holds each key once, so emplace never meets an existing entry.
        m.emplace(key, std::move(item));
    }
    out = std::move(m);
    return std::nullopt;
}

// A choice that carries nothing: its name, or an object with the name as its only key and
// null as the value.
template <fields::IsChoice E>
Error read_value(const json& v, E& out) {
    // The position of a name in NAMES is the enumerator's value, here and in write_value and
    // renderer_name. The enumerators must therefore count up from 0 in the same order as the
    // names; reordering just one side changes what existing files mean.
    constexpr const auto& names = fields::Choice<E>::NAMES;
    std::string name;
    if (v.is_string()) {
        name = v.get<std::string>();
    } else if (v.is_object()) {
        // An empty object and one with several keys both fail here, so begin() below points at the
        // one entry.
        if (v.size() != 1)
            return invalid_type(v, "map with a single key");
        auto it = v.begin();
        if (!it.value().is_null())
            return invalid_type(it.value(), "unit variant");
        name = it.key();
    } else {
        return invalid_type(v, "string or map");
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            out = static_cast<E>(i);
            return std::nullopt;
        }
    }
    // No name matched; the comparison is exact, case included. The message lists the accepted
    // names as "`a`, `b`".
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        list += (i == 0 ? "`" : ", `") + std::string(names[i]) + "`";
    }
    return "unknown variant `" + name + "`, expected one of " + list;
}

// A record from an object (keys in byte order, unknown ones skipped) or from an array of its
// field values in file order. Absent fields keep the record's default; the record is only
// replaced when all of it reads.
template <fields::IsRecord R>
Error read_value(const json& v, R& out) {
    constexpr std::size_t count = fields::FIELD_COUNT<R>;
    const std::string expected = "struct " + std::string(fields::Record<R>::NAME);
    // Starts from the type's defaults, not from what out holds, so an absent key resets to its
    // default instead of keeping the caller's value.
    R record{};
    Error error;
    if (v.is_object()) {
        for (const auto& [key, value] : v.items()) {
            // Each key is compared with every field. The visit cannot be left early, so the !error
            // test keeps a later field from overwriting the first error; the check after it then
            // ends the loop over the keys.
            fields::for_each_field<R>([&, &key = key, &value = value](const auto& field) {
                if (!error && field.key == key)
                    error = read_value(value, record.*(field.member));
            });
            if (error)
                return error;
        }
    } else if (v.is_array()) {
        // A longer array is refused, since its extra values belong to no field; a shorter one is
        // fine.
        if (v.size() > count) {
            return "invalid length " + std::to_string(v.size()) + ", expected " + expected +
                   " with " + std::to_string(count) + " elements or fewer elements in array";
        }
        std::size_t i = 0;
        fields::for_each_field<R>([&](const auto& field) {
            // With two values for a record of three fields, the first two are set and the third
            // keeps its default. The counter moves on for every field, read or not, so position
            // and field stay matched.
            if (!error && i < v.size())
                error = read_value(v[i], record.*(field.member));
            ++i;
        });
        if (error)
            return error;
    } else {
        return invalid_type(v, expected);
    }
    out = std::move(record);
    return std::nullopt;
}

// The JSON reader has no depth limit of its own; records from outside must not nest deeper
// than this, so it is checked before parsing.
bool nests_too_deep(std::string_view text) {
    // Counts open brackets in one pass without checking the grammar; mismatched or missing ones
    // are left for the parser to report.
    std::size_t depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (char c : text) {
        if (in_string) {
            // Brackets inside strings do not count, so the string's true end must be found: in
            // "a\"[" the backslash shields the second quote and the bracket stays text.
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
            // The depth test keeps a stray closing bracket from wrapping the unsigned counter
            // round to a huge value.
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
    // Going through text keeps the file short: 0.1f widened directly would be written as
    // 0.10000000149011612, but its shortest text "0.1" read as a double is written as 0.1.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    if (ec != std::errc())
        return ordered_json(static_cast<double>(f));
    // to_chars writes no terminating zero, so the characters are copied into a string before
    // strtod reads them.
    double d = std::strtod(std::string(buf, end).c_str(), nullptr);
    return ordered_json(d);
}

ordered_json write_value(bool b) {
    return ordered_json(b);
}

ordered_json write_value(float f) {
    return f32_json(f);
}

ordered_json write_value(const std::string& s) {
    return ordered_json(s);
}

ordered_json write_value(double d) {
    return ordered_json(d);
}

ordered_json write_value(std::uint32_t n) {
    return ordered_json(n);
}

ordered_json write_value(std::uint64_t n) {
    return ordered_json(n);
}

// A stored path is written as its text (the save refuses text that is not UTF-8 elsewhere).
ordered_json write_value(const std::filesystem::path& p) {
    return ordered_json(p.string());
}

// Declared ahead for the same reason as the templates of the reader: nested kinds have to find one
// another.
template <class T>
ordered_json write_value(const std::optional<T>& o);
template <class T>
ordered_json write_value(const std::vector<T>& list);
template <class T>
ordered_json write_value(const std::map<std::string, T>& m);
template <fields::IsChoice E>
ordered_json write_value(E choice);
template <fields::IsRecord R>
ordered_json write_value(const R& record);

template <class T>
ordered_json write_value(const std::optional<T>& o) {
    return o ? write_value(*o) : ordered_json(nullptr);
}

template <class T>
ordered_json write_value(const std::vector<T>& list) {
    ordered_json out = ordered_json::array();
    for (const auto& item : list)
        out.push_back(write_value(item));
    return out;
}

template <class T>
ordered_json write_value(const std::map<std::string, T>& m) {
    ordered_json out = ordered_json::object();
    // Entries come out in the map's key order, so equal maps give equal text.
    for (const auto& [key, item] : m)
        out[key] = write_value(item);
    return out;
}

// The choice must be one of the named enumerators, because its value indexes NAMES without a range
// check.
template <fields::IsChoice E>
ordered_json write_value(E choice) {
    return ordered_json(std::string(fields::Choice<E>::NAMES[static_cast<std::size_t>(choice)]));
}

// Every field, in file order.
template <fields::IsRecord R>
ordered_json write_value(const R& record) {
    // ordered_json keeps the order of insertion; plain json would sort the keys.
    ordered_json out = ordered_json::object();
    fields::for_each_field<R>([&](const auto& field) {
        out[std::string(field.key)] = write_value(record.*(field.member));
    });
    return out;
}

// Looks at the entry itself without following links, so a dangling symbolic link still counts as a
// taken name and is not replaced by a backup.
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
    return fields::Choice<Renderer>::NAMES[static_cast<std::size_t>(r)];
}

// A given data folder wins over the platform's configuration folder. Without either there is no
// path, and the caller gets nullopt.
std::optional<std::filesystem::path> settings_path(
    const std::optional<std::filesystem::path>& data_dir) {
    if (data_dir)
        return *data_dir / "settings.json";
    if (auto folder = platform::known_folders::config_folder())
        return *folder / "settings.json";
    return std::nullopt;
}

Result<Settings, Problem> parse(std::string_view text) {
    // Refused here because the JSON parser would silently skip a byte-order mark and accept the
    // file.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        return fail(
            Problem(problem::Parse{"expected value at line 1 column 1 (a byte-order mark)"}));
    }
    if (nests_too_deep(text)) {
        return fail(Problem(problem::Parse{"recursion limit exceeded"}));
    }
    json value;
    try {
        // Besides syntax errors this throws for a number too large for a double, such as 1e999;
        // the base class json::exception covers both.
        value = json::parse(text);
    } catch (const json::exception& e) {
        return fail(Problem(problem::Parse{e.what()}));
    }
    // Needed before read_value, which would also take an array as a record: the text [] would
    // otherwise read as a full set of defaults.
    if (!value.is_object())
        return fail(Problem(problem::Object{}));
    Settings s;
    if (Error e = read_value(value, s))
        return fail(Problem(problem::Settings{*e}));
    return s;
}

// For settings.json the names tried are settings.json.bad, then settings.json.bad.1 up to
// settings.json.bad.999. When all are taken the result is nullopt, so no earlier backup is chosen
// for overwriting.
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

// The backup name lies in the same folder, so the rename moves no data. With Full or Failed the
// damaged file is still at its old path; only Kept means that it has moved.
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

// Always returns usable settings: the defaults stand unless the whole file parsed. One bad field
// is enough to drop every value of the file, as parse gives no partial record.
LoadedSettings load(const std::filesystem::path& path) {
    LoadedSettings out;
    auto bytes = moriv::files::read_file(path);
    if (!bytes) {
        // A missing file is no problem and gives plain defaults without a warning. Other read
        // errors mean that a file may be there with unknown content.
        if (bytes.error().errno_value == ENOENT)
            return out;  // a first run
        out.warnings.push_back(warning::Unreadable{path, std::strerror(bytes.error().errno_value)});
        // Set only for an unreadable file, which stays where it is; a damaged one goes through
        // move_aside instead.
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

// Indents by two spaces and ends with a newline. dump throws when a string is not valid UTF-8, so
// callers need to be ready for an exception, as save is.
std::string to_file_text(const Settings& s) {
    std::string text = write_value(s).dump(2);
    text += '\n';
    return text;
}

Result<void, IoError> save(const Settings& s, const std::filesystem::path& path) {
    // A bare file name has no parent folder to create. Folders that already exist are no error.
    if (path.has_parent_path() && !path.parent_path().empty()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec)
            return fail(IoError{ec.value(), ec.message()});
    }
    std::string text;
    // The text is complete before the file is touched, so a value that cannot be written leaves
    // the old file as it was. The error number 0 marks a failure that did not come from the
    // system.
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

// Deleting a file that is already gone counts as success, so a repeated call does no harm.
Result<void, IoError> delete_file(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec && ec.value() != ENOENT)
        return fail(IoError{ec.value(), ec.message()});
    return {};
}

}  // namespace moriv::app::settings
