#pragma once
// The games cache files read the slow way, as an independent judge of the cache reader: the
// whole text parsed into a document (repeated keys refused while it is read), then every
// record taken from the document.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "moriv/base/result.h"
#include "moriv/json/parse.h"
#include "moriv/servers/records.h"

namespace cache_tree {

using namespace moriv::servers;
using moriv::fail;
using moriv::Result;
using Json = nlohmann::json;

// Refuses an object that names one key twice, which the document would hide by keeping the
// last value.
class NoRepeatedKeys final : public moriv::json::Watcher {
public:
    std::string fault;

    bool open(bool, std::size_t) override {
        starts_.push_back(keys_.size());
        return true;
    }

    bool close(bool, std::size_t) override {
        keys_.resize(starts_.back());
        starts_.pop_back();
        return true;
    }

    bool key(std::string_view name, std::size_t) override {
        // One flat list for every open object, each object's keys from its start on: the
        // short keys of these records stay in the strings' own storage.
        for (std::size_t i = starts_.back(); i < keys_.size(); ++i) {
            if (keys_[i] == name) {
                fault = "repeated key \"" + std::string(name) + "\"";
                return false;
            }
        }
        keys_.emplace_back(name);
        return true;
    }

private:
    std::vector<std::string> keys_;
    std::vector<std::size_t> starts_;
};

// Deep enough for the records and for unknown values a later version may add.
constexpr std::size_t MAX_DEPTH = 64;

struct Fault {
    std::string text;
};

// The members of one record, by name in an object or by position in an array of exactly
// `count` values.
class Fields {
public:
    Fields(const Json& value, std::size_t count, const char* record) : value_(value) {
        if (value.is_object())
            return;
        if (!value.is_array())
            throw Fault{std::string(record) + " is not an object"};
        if (value.size() != count)
            throw Fault{std::string(record) + " has " + std::to_string(value.size()) +
                        " values, not " + std::to_string(count)};
    }

    // The member, or null when it is missing (or given as null).
    const Json* optional(std::size_t index, const char* name) const {
        const Json* v = nullptr;
        if (value_.is_array()) {
            v = &value_[index];
        } else {
            const auto it = value_.find(name);
            if (it != value_.end())
                v = &*it;
        }
        return v != nullptr && !v->is_null() ? v : nullptr;
    }

    const Json& required(std::size_t index, const char* name) const {
        const Json* v = optional(index, name);
        if (v == nullptr)
            throw Fault{std::string("missing field \"") + name + "\""};
        return *v;
    }

private:
    const Json& value_;
};

inline std::string text(const Json& v, const char* name) {
    if (!v.is_string())
        throw Fault{std::string("\"") + name + "\" is not a string"};
    return v.get<std::string>();
}

inline std::optional<std::string> optional_text(const Json* v, const char* name) {
    if (v == nullptr)
        return std::nullopt;
    return text(*v, name);
}

// A whole number within [lo, hi]; a fraction or an exponent (which the document keeps as a
// float) is refused.
template <typename I>
inline I integer(const Json& v, const char* name) {
    const std::string fault = std::string("\"") + name + "\" is not an integer in range";
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
            throw Fault{fault};
        return static_cast<I>(u);
    }
    if (v.is_number_integer()) {
        const auto s = v.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (s < 0 || static_cast<std::uint64_t>(s) > std::numeric_limits<I>::max())
                throw Fault{fault};
        } else {
            if (s < std::numeric_limits<I>::min() || s > std::numeric_limits<I>::max())
                throw Fault{fault};
        }
        return static_cast<I>(s);
    }
    throw Fault{fault};
}

template <typename I>
inline std::optional<I> optional_integer(const Json* v, const char* name) {
    if (v == nullptr)
        return std::nullopt;
    return integer<I>(*v, name);
}

// A number narrowed to the nearest float as a float reader would: up to half a step past the
// largest float it is that float, beyond it infinite (written back as null), never an
// undefined conversion.
inline float narrow(double d) {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    constexpr double ROUNDS_DOWN = LARGEST + 0x1p103;  // half the step between floats there
    const double size = std::fabs(d);
    float f = std::numeric_limits<float>::infinity();
    if (size <= LARGEST)
        f = static_cast<float>(size);
    else if (size < ROUNDS_DOWN)
        f = std::numeric_limits<float>::max();
    return std::signbit(d) ? -f : f;
}

inline Side read_side(const Json& v) {
    const Fields f(v, 2, "side");
    return Side{text(f.required(0, "name"), "name"), optional_text(f.optional(1, "rank"), "rank")};
}

inline GameSummary read_game(const Json& v) {
    const Fields f(v, 10, "game");
    GameSummary g;
    g.id = text(f.required(0, "id"), "id");
    g.ended = optional_integer<std::int64_t>(f.optional(1, "ended"), "ended");
    g.black = read_side(f.required(2, "black"));
    g.white = read_side(f.required(3, "white"));
    g.result = optional_text(f.optional(4, "result"), "result");
    g.size = integer<std::uint8_t>(f.required(5, "size"), "size");
    g.handicap = integer<std::uint8_t>(f.required(6, "handicap"), "handicap");
    if (const Json* k = f.optional(7, "komi")) {
        if (!k->is_number())
            throw Fault{"\"komi\" is not a number"};
        // Narrowed from the number as written, so that the shortest text of a float reads back
        // as that float.
        g.komi = narrow(k->get<double>());
    }
    g.moves = optional_integer<std::uint32_t>(f.optional(8, "moves"), "moves");
    g.locator = text(f.required(9, "locator"), "locator");
    return g;
}

inline Source read_source(const Json& v) {
    const Fields f(v, 5, "source");
    Source s;
    const Fields p(f.required(0, "player"), 3, "player");
    const std::string word = text(p.required(0, "server"), "server");
    const auto server = server_of_word(word);
    if (!server)
        throw Fault{"\"" + word + "\" names no server"};
    s.player =
        PlayerRef{*server, text(p.required(1, "id"), "id"), text(p.required(2, "name"), "name")};
    s.last_refreshed =
        optional_integer<std::int64_t>(f.optional(1, "last_refreshed"), "last_refreshed");
    s.seen = optional_text(f.optional(2, "seen"), "seen");
    s.older = optional_text(f.optional(3, "older"), "older");
    const Json& complete = f.required(4, "complete");
    if (!complete.is_boolean())
        throw Fault{"\"complete\" is not true or false"};
    s.complete = complete.get<bool>();
    return s;
}

template <typename T, typename F>
inline Result<std::vector<T>, std::string> read_list(std::string_view bytes, F&& element) {
    NoRepeatedKeys watcher;
    auto doc = moriv::json::parse_bounded(bytes, MAX_DEPTH, &watcher);
    if (!doc) {
        if (!watcher.fault.empty())
            return fail(std::move(watcher.fault));
        return fail(moriv::json::display(doc.error()));
    }
    if (!doc->is_array())
        return fail(std::string("not a list"));
    std::vector<T> out;
    out.reserve(doc->size());
    try {
        for (const Json& item : *doc)
            out.push_back(element(item));
    } catch (const Fault& f) {
        return fail(f.text);
    }
    return out;
}

inline Result<std::vector<GameSummary>, std::string> read_games(std::string_view bytes) {
    return read_list<GameSummary>(bytes, read_game);
}

inline Result<std::vector<Source>, std::string> read_sources(std::string_view bytes) {
    return read_list<Source>(bytes, read_source);
}

}  // namespace cache_tree
