#include "settings/settings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <stdio.h>
#include <unistd.h>

#include "moriv/base/assert.h"
#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"
#include "moriv/json/parse.h"

#include "settings/known_folders.h"
#include "settings/settings_fields.h"
#include "settings/standard_texts.h"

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

// The unsigned integer fields (bool is a field kind of its own).
template <class T>
concept Unsigned = std::unsigned_integral<T> && !std::same_as<T, bool>;

template <Unsigned T>
constexpr std::string_view unsigned_name() {
    if constexpr (sizeof(T) == 1) {
        return "u8";
    } else if constexpr (sizeof(T) == 2) {
        return "u16";
    } else if constexpr (sizeof(T) == 4) {
        return "u32";
    } else {
        return "u64";
    }
}

// ---- the reader: one overload per kind of value ----------------------------------------

Error read_value(const json& v, bool& out);
Error read_value(const json& v, float& out);
Error read_value(const json& v, double& out);
Error read_value(const json& v, std::string& out);
Error read_value(const json& v, std::filesystem::path& out);
Error read_value(const json& v, ImageSource& out);
Error read_value(const json& v, LayoutNode& out);
Error read_value(const json& v, Popouts& out);
template <Unsigned T>
Error read_value(const json& v, T& out);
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

// A NUL character ends a text or a path for every system call and widget that meets it: a
// value holding one is refused rather than read as its first part.
constexpr std::string_view HOLDS_NUL = "invalid value: a string holding a NUL character (\\u0000)";

Error read_value(const json& v, std::string& out) {
    if (!v.is_string())
        return invalid_type(v, "a string");
    const auto& text = v.get_ref<const std::string&>();
    if (text.find('\0') != std::string::npos)
        return std::string(HOLDS_NUL) + ", expected a string";
    out = text;
    return std::nullopt;
}

Error read_value(const json& v, double& out) {
    if (!v.is_number())
        return invalid_type(v, "f64");
    const double d = v.get<double>();
    if (!std::isfinite(d))
        return "invalid value: " + found_text(v) + ", expected f64";
    out = d;
    return std::nullopt;
}

// Whole numbers only, within the width of the field.
template <Unsigned T>
Error read_value(const json& v, T& out) {
    const std::string expected(unsigned_name<T>());
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n > std::numeric_limits<T>::max())
            return "invalid value: " + found_text(v) + ", expected " + expected;
        out = static_cast<T>(n);
        return std::nullopt;
    }
    if (v.is_number_integer())  // a negative number
        return "invalid value: " + found_text(v) + ", expected " + expected;
    return invalid_type(v, expected);
}

Error read_value(const json& v, std::filesystem::path& out) {
    if (!v.is_string())
        return invalid_type(v, "path string");
    const auto& text = v.get_ref<const std::string&>();
    if (text.find('\0') != std::string::npos)
        return std::string(HOLDS_NUL) + ", expected path string";
    out = moriv::text::utf8_to_path(text);
    return std::nullopt;
}

// A choice that carries a value: an object whose one key, "file", holds the path.
Error read_value(const json& v, ImageSource& out) {
    if (!v.is_object())
        return invalid_type(v, "newtype variant");
    if (v.size() != 1)
        return invalid_type(v, "map with a single key");
    auto it = v.begin();
    if (it.key() != "file")
        return "unknown variant `" + it.key() + "`, expected `file`";
    std::filesystem::path file;
    if (Error e = read_value(it.value(), file))
        return e;
    out = ImageSource{std::move(file)};
    return std::nullopt;
}

template <class T>
Error read_value(const json& v, std::optional<T>& out) {
    if (v.is_null()) {
        out.reset();
        return std::nullopt;
    }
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
        m.emplace(key, std::move(item));
    }
    out = std::move(m);
    return std::nullopt;
}

// A choice that carries nothing: its name, or an object with the name as its only key and
// null as the value.
template <fields::IsChoice E>
Error read_value(const json& v, E& out) {
    constexpr const auto& names = fields::Choice<E>::NAMES;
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
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            out = static_cast<E>(i);
            return std::nullopt;
        }
    }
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
    R record{};
    Error error;
    if (v.is_object()) {
        for (const auto& [key, value] : v.items()) {
            fields::for_each_field<R>([&, &key = key, &value = value](const auto& field) {
                if (!error && field.key == key)
                    error = read_value(value, record.*(field.member));
            });
            if (error)
                return error;
        }
        // A required key that the object leaves out refuses the record, the first in file
        // order being named.
        fields::for_each_field<R>([&](const auto& field) {
            if (!error && field.required() && !v.contains(std::string(field.key)))
                error = "missing field `" + std::string(field.key) + "`";
        });
        if (error)
            return error;
    } else if (v.is_array()) {
        if (v.size() > count) {
            return "invalid length " + std::to_string(v.size()) + ", expected " + expected +
                   " with " + std::to_string(count) + " elements or fewer elements in array";
        }
        std::size_t needed = 0;
        std::size_t position = 0;
        fields::for_each_field<R>([&](const auto& field) {
            ++position;
            if (field.required())
                needed = position;
        });
        if (v.size() < needed) {
            return "invalid length " + std::to_string(v.size()) + ", expected " + expected +
                   " with " + std::to_string(needed) + " elements";
        }
        std::size_t i = 0;
        fields::for_each_field<R>([&](const auto& field) {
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

// ---- the settings file's reader: field by field -----------------------------------------

// A copy in the writer's kind of JSON.
ordered_json ordered_copy(const json& v) {
    return ordered_json::parse(v.dump());
}

std::string key_path(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

template <fields::IsRecord R>
void read_fields(const json& v,
                 R& out,
                 const std::string& path,
                 std::vector<UnreadField>& unread,
                 ordered_json& other);

// One field of a record the file gives as an object: a record is read field by field in turn,
// any other value whole. A value that does not read leaves the field as it was and is listed.
template <class T>
void read_field(const json& v,
                T& member,
                const std::string& path,
                std::vector<UnreadField>& unread,
                ordered_json& other) {
    if constexpr (fields::IsRecord<T>) {
        read_fields(v, member, path, unread, other);
    } else {
        T value{};
        if (Error e = read_value(v, value)) {
            unread.push_back({path, std::move(*e)});
            return;
        }
        member = std::move(value);
    }
}

// A record from its object, one field at a time: keys no field has go into `other` (the object
// of kept keys at this place in the file). Anything but an object (the array form included) is
// read whole, as is a record that leaves out a key it requires; when it does not read, `out`
// stays as it was and the record is listed as one value.
template <fields::IsRecord R>
void read_fields(const json& v,
                 R& out,
                 const std::string& path,
                 std::vector<UnreadField>& unread,
                 ordered_json& other) {
    if (!v.is_object()) {
        R record{};
        if (Error e = read_value(v, record)) {
            unread.push_back({path, std::move(*e)});
            return;
        }
        out = std::move(record);
        return;
    }
    std::optional<std::string> missing;
    fields::for_each_field<R>([&](const auto& field) {
        if (!missing && field.required() && !v.contains(std::string(field.key)))
            missing = "missing field `" + std::string(field.key) + "`";
    });
    if (missing) {
        unread.push_back({path, std::move(*missing)});
        return;
    }
    R record{};
    ordered_json kept = ordered_json::object();
    for (const auto& [key, value] : v.items()) {
        bool known = false;
        fields::for_each_field<R>([&, &key = key, &value = value](const auto& field) {
            if (known || field.key != key)
                return;
            known = true;
            ordered_json inner = ordered_json::object();
            read_field(value, record.*(field.member), key_path(path, key), unread, inner);
            if (!inner.empty())
                kept[key] = std::move(inner);
        });
        if (!known)
            kept[key] = ordered_copy(value);
    }
    for (auto& [key, value] : kept.items())
        other[key] = std::move(value);
    out = std::move(record);
}

// Puts the kept keys back where the file had them. A key the settings write themselves wins;
// where both hold an object, the kept keys go inside it.
void merge_other_keys(ordered_json& out, const OtherKeys& other) {
    ordered_json kept = ordered_json::parse(other.json, nullptr, false);
    if (kept.is_discarded() || !kept.is_object())
        return;

    struct Item {
        ordered_json* target;
        ordered_json* source;
    };

    std::vector<Item> work{{&out, &kept}};
    while (!work.empty()) {
        const Item item = work.back();
        work.pop_back();
        // Every key goes in before any place inside the object is taken: adding a key may
        // move the object's members.
        std::vector<std::string> inside;
        for (auto& [key, value] : item.source->items()) {
            auto it = item.target->find(key);
            if (it == item.target->end())
                (*item.target)[key] = std::move(value);
            else if (it->is_object() && value.is_object())
                inside.push_back(key);
        }
        for (const std::string& key : inside)
            work.push_back({&(*item.target)[key], &(*item.source)[key]});
    }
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

template <Unsigned T>
ordered_json write_value(T n) {
    return ordered_json(static_cast<std::uint64_t>(n));
}

ordered_json write_value(const std::filesystem::path& p) {
    std::string text = moriv::text::path_to_utf8(p);
    if (!moriv::text::is_valid_utf8(text))
        throw std::runtime_error("path contains invalid UTF-8 characters");
    return ordered_json(std::move(text));
}

ordered_json write_value(const ImageSource& image) {
    ordered_json out = ordered_json::object();
    out["file"] = write_value(image.file);
    return out;
}

ordered_json write_value(const LayoutNode& node) {
    ordered_json out = ordered_json::parse(node.json, nullptr, false);
    if (out.is_discarded())
        return ordered_json(nullptr);
    return out;
}

ordered_json write_value(const Popouts& popouts);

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
    for (const auto& [key, item] : m)
        out[key] = write_value(item);
    return out;
}

template <fields::IsChoice E>
ordered_json write_value(E choice) {
    return ordered_json(std::string(fields::Choice<E>::NAMES[static_cast<std::size_t>(choice)]));
}

// Every field, in file order.
template <fields::IsRecord R>
ordered_json write_value(const R& record) {
    ordered_json out = ordered_json::object();
    fields::for_each_field<R>([&](const auto& field) {
        const auto& value = record.*(field.member);
        if constexpr (requires { value.has_value(); }) {
            if (field.omit_if_none() && !value.has_value())
                return;
        }
        out[std::string(field.key)] = write_value(value);
    });
    return out;
}

ordered_json write_value(const Popouts& popouts) {
    return write_value(popouts.list);
}

// ---- layout nodes ----------------------------------------------------------------------

// The number narrowed to the 32-bit float the tree keeps; none for anything that is no
// number or does not narrow to a finite value (it could not be written back).
std::optional<float> narrowed(const json* v) {
    if (v == nullptr)
        return std::nullopt;
    float f = 0;
    if (read_value(*v, f))
        return std::nullopt;
    return f;
}

const json* member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A split's own number as the node keeps it: the narrowed value in its shortest form. For
// building a tree, a number past the 32-bit range is kept as it is, so that the tree refuses
// the split for that number (a fraction or a fixed size) rather than as no split at all.
std::optional<ordered_json> split_number(const json* v, bool for_building) {
    if (const auto f = narrowed(v))
        return f32_json(*f);
    if (for_building && v != nullptr && v->is_number())
        return ordered_json(v->get<double>());
    return std::nullopt;
}

// The fixed half of a split: none when the split has none, false when it is no fixed half.
bool read_fixed(const json* v, std::optional<ordered_json>& out, bool for_building) {
    out.reset();
    if (v == nullptr || v->is_null())
        return true;
    const json* half = nullptr;
    const json* size = nullptr;
    if (v->is_object()) {
        half = member(*v, "half");
        size = member(*v, "size");
    } else if (v->is_array() && v->size() == 2) {
        half = &(*v)[0];
        size = &(*v)[1];
    }
    auto kept_size = split_number(size, for_building);
    if (half == nullptr || !half->is_string() || !kept_size)
        return false;
    ordered_json fixed = ordered_json::object();
    fixed["half"] = half->get<std::string>();
    fixed["size"] = std::move(*kept_size);
    out = std::move(fixed);
    return true;
}

constexpr std::string_view NOT_A_NODE_KEY = "not_a_node";

// Turns any JSON value into the settings-file form of a layout node: a split with its keys
// in file order, an area with its editor and the option records it gives, or the value
// itself. Walks the tree with a work list: stored layouts come from outside.
ordered_json normalise_node(const json& top, bool mark_other = false) {
    ordered_json root;

    struct Item {
        const json* source;
        ordered_json* target;
    };

    std::vector<Item> work{{&top, &root}};
    while (!work.empty()) {
        const Item item = work.back();
        work.pop_back();
        const json& node = *item.source;
        if (node.is_object()) {
            const json* split = member(node, "split");
            auto fraction = split_number(member(node, "fraction"), mark_other);
            const json* first = member(node, "first");
            const json* second = member(node, "second");
            std::optional<ordered_json> fixed;
            if (split != nullptr && split->is_string() && fraction && first != nullptr &&
                second != nullptr && read_fixed(member(node, "fixed"), fixed, mark_other)) {
                ordered_json& out = *item.target;
                out = ordered_json::object();
                out["split"] = split->get<std::string>();
                out["fraction"] = std::move(*fraction);
                if (fixed)
                    out["fixed"] = std::move(*fixed);
                out["first"] = nullptr;
                out["second"] = nullptr;
                // No key is added to `out` after this, so the two places stay put.
                work.push_back({second, &out["second"]});
                work.push_back({first, &out["first"]});
                continue;
            }
        }
        if (node.is_object() || node.is_array()) {
            AreaJson area;
            if (!read_value(node, area)) {
                *item.target = write_value(area);
                continue;
            }
        }
        // Neither a split nor an area: kept as it is, and refused when the tree is built.
        // For building, it is put under a key that no split or area has, so that the tree
        // refuses it as what it is (not an area or a split) whatever keys it holds.
        if (mark_other) {
            ordered_json kept = ordered_json::object();
            kept[std::string(NOT_A_NODE_KEY)] = ordered_json::parse(node.dump());
            *item.target = std::move(kept);
        } else {
            *item.target = ordered_json::parse(node.dump());
        }
    }
    return root;
}

std::string node_text(const json& value) {
    return normalise_node(value).dump();
}

// Any JSON value reads as a node; whether it builds a tree is the docking part's test.
Error read_value(const json& v, LayoutNode& out) {
    out.json = node_text(v);
    return std::nullopt;
}

Error read_value(const json& v, Popouts& out) {
    out.list.clear();
    if (!v.is_array()) {
        moriv::log::warn(LOG_TARGET, "stored popouts are not a list; none restored");
        return std::nullopt;
    }
    for (const auto& element : v) {
        PopoutJson popout;
        if (Error e = read_value(element, popout)) {
            moriv::log::warn(LOG_TARGET, "stored popout ignored: " + *e);
            continue;
        }
        out.list.push_back(std::move(popout));
    }
    return std::nullopt;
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

bool engine_section_eq(const EngineSection& a, const EngineSection& b) {
    return a == b;
}

bool analysis_section_eq(const AnalysisSection& a, const AnalysisSection& b) {
    return a == b;
}

bool display_section_eq(const DisplaySection& a, const DisplaySection& b) {
    return a == b;
}

bool ui_section_eq(const UiSection& a, const UiSection& b) {
    return a == b;
}

bool update_section_eq(const UpdateSection& a, const UpdateSection& b) {
    return a == b;
}

bool keys_section_eq(const KeysSection& a, const KeysSection& b) {
    return a == b;
}

bool candidate_text_eq(const CandidateText& a, const CandidateText& b) {
    return a == b;
}

namespace {

// Layout texts are read with the settings file's nesting limit: a stored or imported tree
// nested deeper is refused before anything walks it.
json parse_layout_text(std::string_view text) {
    auto parsed = moriv::json::parse_bounded(text, MAX_NESTING);
    if (!parsed)
        return json(json::value_t::discarded);
    return std::move(*parsed);
}

}  // namespace

LayoutNode layout_node(std::string_view json_text) {
    const json value = parse_layout_text(json_text);
    if (value.is_discarded())
        return LayoutNode{};
    return LayoutNode{node_text(value)};
}

LayoutNode single_board_node() {
    return LayoutNode{R"({"editor":"board"})"};
}

std::string layout_build_text(const LayoutNode& node) {
    const json value = parse_layout_text(node.json);
    return normalise_node(value.is_discarded() ? json(nullptr) : value, true).dump();
}

LayoutNode advanced_layout_node() {
    // Read once from the constant text: every default settings record starts from this node,
    // and a parse for each of them cost more than all else a fresh record does.
    static const LayoutNode NODE = [] {
        const json file = json::parse(layouts::standard_layout_text(1), nullptr, false);
        const bool reads = !file.is_discarded() && file.is_object() && file.contains("layout");
        MORIV_ASSERT(reads && "a standard layout file is a layout");
        return LayoutNode{node_text(file["layout"])};
    }();
    return NODE;
}

Result<AreaJson, std::string> read_area_json(std::string_view json_text) {
    const json value = parse_layout_text(json_text);
    if (value.is_discarded())
        return fail(std::string("not JSON"));
    AreaJson area;
    if (Error e = read_value(value, area))
        return fail(std::move(*e));
    return area;
}

namespace {

// A layout file keeps its numbers as 64-bit values: every floating number of a record (all
// of them 32-bit fields) is widened from its 32-bit value.
void widen_floats(ordered_json& top) {
    std::vector<ordered_json*> work{&top};
    while (!work.empty()) {
        ordered_json* v = work.back();
        work.pop_back();
        if (v->is_number_float()) {
            *v = static_cast<double>(static_cast<float>(v->get<double>()));
        } else if (v->is_structured()) {
            for (auto& child : *v)
                work.push_back(&child);
        }
    }
}

}  // namespace

std::string area_json_value(const AreaJson& area) {
    ordered_json out = write_value(area);
    widen_floats(out);
    return out.dump();
}

EngineSection engine_section_default() {
    return {};
}

AnalysisSection analysis_section_default() {
    return {};
}

DisplaySection display_section_default() {
    return {};
}

UiSection ui_section_default() {
    return {};
}

std::optional<Rgba8> parse_hex_color(std::string_view text) {
    std::string_view digits = moriv::text::trim(text);
    while (!digits.empty() && digits.front() == '#')
        digits.remove_prefix(1);
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size() / 2; ++i) {
        unsigned value = 0;
        for (char c : digits.substr(i * 2, 2)) {
            unsigned nibble = 0;
            if (c >= '0' && c <= '9') {
                nibble = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                nibble = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                nibble = static_cast<unsigned>(c - 'A' + 10);
            } else {
                return std::nullopt;
            }
            value = value * 16 + nibble;
        }
        channels[i] = static_cast<std::uint8_t>(value);
    }
    const unsigned alpha = channels[3];
    if (alpha == 0)
        return Rgba8{0, 0, 0, 0};
    auto premultiplied = [alpha](std::uint8_t c) {
        if (alpha == 255)
            return c;
        const unsigned x = c * alpha;
        return static_cast<std::uint8_t>((x + ((x + 128) >> 8) + 128) >> 8);
    };
    return Rgba8{premultiplied(channels[0]), premultiplied(channels[1]), premultiplied(channels[2]),
                 channels[3]};
}

namespace {

// Newest first, each path once, at most `limit` entries; false for a path the file could
// not hold.
bool push_front(std::vector<std::filesystem::path>& list,
                const std::filesystem::path& path,
                std::size_t limit) {
    if (!moriv::text::is_valid_utf8(moriv::text::path_to_utf8(path)))
        return false;
    std::erase_if(list, [&](const std::filesystem::path& p) { return p == path; });
    list.insert(list.begin(), path);
    if (list.size() > limit)
        list.resize(limit);
    return true;
}

}  // namespace

void push_recent_folder(RecentFolders& folders,
                        BrowserRole role,
                        const std::filesystem::path& folder) {
    switch (role) {
        case BrowserRole::Executable:
            push_front(folders.executable, folder, MAX_RECENT_FOLDERS);
            return;
        case BrowserRole::Model:
            push_front(folders.model, folder, MAX_RECENT_FOLDERS);
            return;
        case BrowserRole::Record:
            push_front(folders.record, folder, MAX_RECENT_FOLDERS);
            return;
    }
}

void push_recent_file(UiSection& ui, const std::filesystem::path& file) {
    if (!push_front(ui.recent_files, file, MAX_RECENT_FILES))
        return;
    if (file.has_parent_path())
        push_recent_folder(ui.recent_folders, BrowserRole::Record, file.parent_path());
}

void set_last_directory(UiSection& ui, const std::filesystem::path& folder) {
    if (folder.empty()) {
        ui.last_directory.reset();
        return;
    }
    if (!moriv::text::is_valid_utf8(folder.native())) {
        moriv::log::warn(LOG_TARGET, "not remembering the folder " +
                                         moriv::text::sanitize_utf8(folder.native()) +
                                         ": its name is not valid UTF-8");
        return;
    }
    ui.last_directory = folder;
}

std::optional<std::size_t> interface_theme_from_name(std::string_view name) {
    constexpr std::array<std::string_view, 4> NAMES = {"blender_dark", "midnight", "light",
                                                       "high_contrast"};
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name)
            return i;
    }
    return std::nullopt;
}

std::string_view renderer_name(Renderer r) {
    return fields::Choice<Renderer>::NAMES[static_cast<std::size_t>(r)];
}

std::optional<std::filesystem::path> settings_path(
    const std::optional<std::filesystem::path>& data_dir) {
    if (data_dir)
        return *data_dir / "settings.json";
    if (auto folder = platform::known_folders::config_folder())
        return *folder / "settings.json";
    return std::nullopt;
}

namespace {

// The strings of a settings text that are not UTF-8, made readable so that the rest of the
// file still reads: a value becomes null, a name has its ill-formed bytes replaced by U+FFFD.
// Each is listed by its place in the file, as the reader lists a value that does not read (a
// string inside a list is the list's).
struct MendedText {
    std::string text;
    std::vector<UnreadField> fields;
};

std::optional<MendedText> mend_strings_not_utf8(std::string_view text) {
    // One open object or array; an object's key is the last name read in it.
    struct Level {
        bool object = false;
        bool expect_key = true;
        std::string key;
    };

    std::vector<Level> open;
    const auto place = [&](bool naming) {
        std::string path;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (!open[i].object || (naming && i + 1 == open.size()))
                break;
            path = key_path(path, open[i].key);
        }
        return path;
    };
    MendedText out;
    out.text.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"') {
            if (c == '{' || c == '[') {
                open.push_back({c == '{', true, {}});
            } else if ((c == '}' || c == ']') && !open.empty()) {
                open.pop_back();
            } else if ((c == ':' || c == ',') && !open.empty() && open.back().object) {
                open.back().expect_key = c == ',';
            }
            out.text += c;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        if (end >= text.size())
            return std::nullopt;  // a string that never closes: no JSON to mend
        const std::string_view inner = text.substr(i + 1, end - i - 1);
        const bool naming = !open.empty() && open.back().object && open.back().expect_key;
        if (moriv::text::is_valid_utf8(inner)) {
            if (naming)
                open.back().key = std::string(inner);
            out.text.append(text.substr(i, end - i + 1));
        } else if (naming) {
            open.back().key = moriv::text::sanitize_utf8(inner);
            out.fields.push_back(
                {key_path(place(true), open.back().key), "a name that is not UTF-8"});
            out.text += '"' + open.back().key + '"';
        } else {
            out.fields.push_back({place(false), "invalid value: a string that is not UTF-8"});
            out.text += "null";
        }
        i = end;
    }
    if (out.fields.empty())
        return std::nullopt;
    return out;
}

// The settings text as one JSON object, with the places of strings that were not UTF-8 (read
// as null) when there were any.
struct ParsedObject {
    json value;
    std::vector<UnreadField> mended;
};

Result<ParsedObject, Problem> parse_object(std::string_view text) {
    // A byte-order mark some editors put first says nothing a settings file needs.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    auto parsed = moriv::json::parse_bounded(text, MAX_NESTING);
    std::vector<UnreadField> mended;
    if (!parsed && std::holds_alternative<moriv::json::error::InvalidUtf8>(parsed.error())) {
        // A byte that is not UTF-8 costs the value that holds it, not the whole file.
        if (auto mend = mend_strings_not_utf8(text)) {
            if (auto again = moriv::json::parse_bounded(mend->text, MAX_NESTING)) {
                parsed = std::move(again);
                mended = std::move(mend->fields);
            }
        }
    }
    if (!parsed) {
        return fail(Problem(problem::Parse{std::visit(
            overloaded{
                [](const moriv::json::error::Syntax& e) { return e.message; },
                [](const moriv::json::error::InvalidUtf8& e) { return e.message; },
                [](const moriv::json::error::TooDeep&) {
                    return std::string("recursion limit exceeded");
                },
                // Nothing watches the settings text, so nothing can stop its reading.
                [](const moriv::json::error::Stopped&) { return std::string("stopped"); },
            },
            parsed.error())}));
    }
    json value = std::move(*parsed);
    if (!value.is_object())
        return fail(Problem(problem::Object{}));
    return ParsedObject{std::move(value), std::move(mended)};
}

ReadSettings read_object(const ParsedObject& parsed) {
    ReadSettings out;
    ordered_json other = ordered_json::object();
    read_fields(parsed.value, out.settings, "", out.unread, other);
    out.settings.other_keys.json = other.dump();
    // A string that was not UTF-8 is named for what it was, at the value the reader lists for
    // it (the string's own, or the list or record that holds it); where null read (a field
    // that may be empty, a key this version does not know), it is listed in its own right.
    for (const UnreadField& m : parsed.mended) {
        const auto holder = std::find_if(out.unread.begin(), out.unread.end(), [&](const auto& u) {
            return u.key_path == m.key_path || m.key_path.starts_with(u.key_path + ".");
        });
        if (holder != out.unread.end())
            holder->detail = m.detail;
        else
            out.unread.push_back(m);
    }
    return out;
}

}  // namespace

Result<ReadSettings, Problem> read_settings(std::string_view text) {
    auto parsed = parse_object(text);
    if (!parsed)
        return fail(parsed.error());
    return read_object(*parsed);
}

Result<Settings, Problem> parse(std::string_view text) {
    auto parsed = parse_object(text);
    if (!parsed)
        return fail(parsed.error());
    ReadSettings read = read_object(*parsed);
    if (read.unread.empty())
        return std::move(read.settings);
    // The words of the reading that stops at the first value that does not read.
    Settings strict;
    Error e = parsed->mended.empty() ? read_value(parsed->value, strict) : std::nullopt;
    return fail(Problem(problem::Settings{e.value_or(read.unread.front().detail)}));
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

namespace {

// Moves `from` to `to` only while `to` does not exist: 0, or the errno of the failure (EEXIST
// when the name is taken). Where the file system has no such rename, a hard link and the
// removal of the old name do the same.
int rename_noreplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    const int err = errno;
    if (err != EINVAL && err != ENOSYS)
        return err;
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    if (::unlink(from.c_str()) != 0) {
        const int unlink_err = errno;
        ::unlink(to.c_str());
        return unlink_err;
    }
    return 0;
}

// Every name is tried in turn, and a taken one is never replaced, even when looking it up
// first said it was free.
Aside set_aside(const std::filesystem::path& path) {
    std::filesystem::path bad = path;
    bad += ".bad";
    for (int n = 0; n <= 999; ++n) {
        std::filesystem::path target = bad;
        if (n > 0)
            target += "." + std::to_string(n);
        const int err = rename_noreplace(path, target);
        if (err == 0)
            return aside::Kept{target};
        if (err != EEXIST)
            return aside::Failed{std::generic_category().message(err)};
    }
    return aside::Full{};
}

}  // namespace

SettingsWarning move_aside(const std::filesystem::path& path, Problem problem) {
    return warning::Damaged{path, std::move(problem), set_aside(path)};
}

LoadedSettings load(const std::filesystem::path& path) {
    LoadedSettings out;
    auto bytes = moriv::files::read_file(path, SETTINGS_FILE_LIMIT);
    if (!bytes) {
        const auto& e = bytes.error();
        if (e.reason == moriv::files::ReadError::Reason::System && e.errno_value == ENOENT)
            return out;  // a first run
        out.warnings.push_back(warning::Unreadable{path, moriv::files::reason_text(e)});
        out.persist_withheld = true;
        moriv::log::warn(LOG_TARGET, "could not read " + moriv::text::path_to_utf8(path) + ": " +
                                         moriv::files::reason_text(e));
        return out;
    }
    auto parsed = read_settings(*bytes);
    if (!parsed) {
        out.warnings.push_back(move_aside(path, parsed.error()));
        // A damaged file still in its place would be lost to the first save.
        const auto& damaged = std::get<warning::Damaged>(out.warnings.back());
        if (!std::holds_alternative<aside::Kept>(damaged.aside))
            out.persist_withheld = true;
        moriv::log::warn(LOG_TARGET,
                         "the settings file " + moriv::text::path_to_utf8(path) + " is damaged");
        return out;
    }
    out.settings = std::move(parsed->settings);
    if (parsed->unread.empty())
        return out;
    // The rest of the file is in use: the file as it was is set aside, and what was read is
    // written in its place, so that the next start reads it without a word.
    const std::string shown = moriv::text::path_to_utf8(path);
    for (const UnreadField& field : parsed->unread) {
        moriv::log::warn(LOG_TARGET, "the setting " + field.key_path + " of " + shown +
                                         " did not read (" + field.detail +
                                         "); it is back to its default");
    }
    Aside aside = set_aside(path);
    if (std::holds_alternative<aside::Kept>(aside)) {
        if (auto saved = save(out.settings, path); !saved) {
            moriv::log::warn(LOG_TARGET, "could not write the settings read from " + shown + ": " +
                                             saved.error().text);
        }
    } else {
        // The user's file is still the only copy of what did not read.
        out.persist_withheld = true;
    }
    out.warnings.push_back(warning::FieldsReset{path, std::move(parsed->unread), std::move(aside)});
    return out;
}

std::string to_file_text(const Settings& s) {
    auto value = write_value(s);
    merge_other_keys(value, s.other_keys);
    std::string text = value.dump(2);
    // The limit is for what the file holds, not for its indentation: settings that would
    // pass it indented (thousands of saved layouts) are written on one line.
    if (text.size() + 1 > SETTINGS_FILE_LIMIT)
        text = value.dump();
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
    // What the next start would refuse to read is not written: the file keeps what it held.
    if (text.size() > SETTINGS_FILE_LIMIT) {
        return fail(IoError{EFBIG, "the settings take " + std::to_string(text.size()) +
                                       " bytes, more than the " +
                                       std::to_string(SETTINGS_FILE_LIMIT) + " that are read"});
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
