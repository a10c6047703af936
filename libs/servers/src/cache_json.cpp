#include "moriv/servers/cache_json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "moriv/json/parse.h"

#include "utf8.h"

namespace moriv::servers::json {
namespace {

using Json = nlohmann::json;

// ---- writing ----

class Writer {
public:
    std::string out;

    void indent(int level) { out.append(static_cast<std::size_t>(level) * 2, ' '); }

    void key(int level, std::string_view name) {
        indent(level);
        out += '"';
        out += name;
        out += "\": ";
    }

    void string(std::string_view text) {
        static constexpr char HEX[] = "0123456789abcdef";
        // Nearly every text is valid already; only one that is not is copied first.
        std::string repaired;
        if (!detail::is_valid_utf8(text)) {
            repaired = detail::valid_utf8(text);
            text = repaired;
        }
        out += '"';
        for (char c : text) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        out += "\\u00";
                        out += HEX[(static_cast<unsigned char>(c) >> 4) & 0xF];
                        out += HEX[static_cast<unsigned char>(c) & 0xF];
                    } else {
                        out += c;
                    }
            }
        }
        out += '"';
    }

    void optional_string(const std::optional<std::string>& text) {
        if (text)
            string(*text);
        else
            out += "null";
    }

    template <typename I>
    void integer(I value) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, value);
        out.append(buf, r.ptr);
    }

    template <typename I>
    void optional_integer(const std::optional<I>& value) {
        if (value)
            integer(*value);
        else
            out += "null";
    }

    // Ends a member: a comma unless it was the object's last.
    void end(bool last) { out += last ? "\n" : ",\n"; }

    void side(int level, const Side& s) {
        out += "{\n";
        key(level + 1, "name");
        string(s.name);
        end(false);
        key(level + 1, "rank");
        optional_string(s.rank);
        end(true);
        indent(level);
        out += '}';
    }

    void game(int level, const GameSummary& g) {
        indent(level);
        out += "{\n";
        const int in = level + 1;
        key(in, "id");
        string(g.id);
        end(false);
        key(in, "ended");
        optional_integer(g.ended);
        end(false);
        key(in, "black");
        side(in, g.black);
        end(false);
        key(in, "white");
        side(in, g.white);
        end(false);
        key(in, "result");
        optional_string(g.result);
        end(false);
        key(in, "size");
        integer(unsigned{g.size});
        end(false);
        key(in, "handicap");
        integer(unsigned{g.handicap});
        end(false);
        key(in, "komi");
        if (g.komi && std::isfinite(*g.komi))
            out += komi_text(*g.komi);
        else
            out += "null";
        end(false);
        key(in, "moves");
        optional_integer(g.moves);
        end(false);
        key(in, "locator");
        string(g.locator);
        end(true);
        indent(level);
        out += '}';
    }

    void source(int level, const Source& s) {
        indent(level);
        out += "{\n";
        const int in = level + 1;
        key(in, "player");
        out += "{\n";
        key(in + 1, "server");
        string(server_word(s.player.server));
        end(false);
        key(in + 1, "id");
        string(s.player.id);
        end(false);
        key(in + 1, "name");
        string(s.player.name);
        end(true);
        indent(in);
        out += '}';
        end(false);
        key(in, "last_refreshed");
        optional_integer(s.last_refreshed);
        end(false);
        key(in, "seen");
        optional_string(s.seen);
        end(false);
        key(in, "older");
        optional_string(s.older);
        end(false);
        key(in, "complete");
        out += s.complete ? "true" : "false";
        end(true);
        indent(level);
        out += '}';
    }
};

template <typename T, typename F>
std::string write_list(const std::vector<T>& items, F&& element) {
    if (items.empty())
        return "[]";
    Writer w;
    w.out.reserve(items.size() * 400);
    w.out += "[\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        element(w, items[i]);
        w.end(i + 1 == items.size());
    }
    w.out += ']';
    return std::move(w.out);
}

// ---- reading ----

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

std::string text(const Json& v, const char* name) {
    if (!v.is_string())
        throw Fault{std::string("\"") + name + "\" is not a string"};
    return v.get<std::string>();
}

std::optional<std::string> optional_text(const Json* v, const char* name) {
    if (v == nullptr)
        return std::nullopt;
    return text(*v, name);
}

// A whole number within [lo, hi]; a fraction or an exponent (which the document keeps as a
// float) is refused.
template <typename I>
I integer(const Json& v, const char* name) {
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
std::optional<I> optional_integer(const Json* v, const char* name) {
    if (v == nullptr)
        return std::nullopt;
    return integer<I>(*v, name);
}

// A number narrowed to the nearest float as a float reader would: up to half a step past the
// largest float it is that float, beyond it infinite (written back as null), never an
// undefined conversion.
float narrow(double d) {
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

Side read_side(const Json& v) {
    const Fields f(v, 2, "side");
    return Side{text(f.required(0, "name"), "name"), optional_text(f.optional(1, "rank"), "rank")};
}

GameSummary read_game(const Json& v) {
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

Source read_source(const Json& v) {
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
Result<std::vector<T>, std::string> read_list(std::string_view bytes, F&& element) {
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

}  // namespace

std::string komi_text(float komi) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, komi);
    std::string out(buf, r.ptr);
    // A whole number gets ".0"; an exponent form is JSON as it stands, and ".0" after it
    // would not be.
    if (out.find_first_of(".eE") == std::string::npos)
        out += ".0";
    return out;
}

Result<std::vector<GameSummary>, std::string> read_games(std::string_view bytes) {
    return read_list<GameSummary>(bytes, read_game);
}

Result<std::vector<Source>, std::string> read_sources(std::string_view bytes) {
    return read_list<Source>(bytes, read_source);
}

std::string write_games(const std::vector<GameSummary>& games) {
    return write_list(games, [](Writer& w, const GameSummary& g) { w.game(1, g); });
}

std::string write_sources(const std::vector<Source>& sources) {
    return write_list(sources, [](Writer& w, const Source& s) { w.source(1, s); });
}

}  // namespace moriv::servers::json

namespace moriv::servers::cache {

void drop_sources_of(std::vector<Source>& sources, Server server, std::string_view id) {
    std::erase_if(sources,
                  [&](const Source& s) { return s.player.server == server && s.player.id == id; });
}

}  // namespace moriv::servers::cache
