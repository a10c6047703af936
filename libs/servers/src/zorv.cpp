#include "moriv/servers/zorv.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "moriv/servers/client.h"
#include "moriv/servers/time.h"

namespace moriv::servers::zorv {
namespace {

using Json = nlohmann::json;

struct Refused {
    std::string text;
};

std::string found(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
        case Json::value_t::number_integer:
            return "integer `" + std::to_string(v.get<std::int64_t>()) + "`";
        case Json::value_t::number_unsigned:
            return "integer `" + std::to_string(v.get<std::uint64_t>()) + "`";
        case Json::value_t::number_float:
            return "floating point `" + v.dump() + "`";
        case Json::value_t::string:
            return "string " + v.dump();
        case Json::value_t::array:
            return "sequence";
        case Json::value_t::object:
            return "map";
        case Json::value_t::binary:
        case Json::value_t::discarded:
            return "unknown";
    }
    return "unknown";
}

[[noreturn]] void invalid_type(const Json& v, const char* expected) {
    throw Refused{"invalid type: " + found(v) + ", expected " + expected};
}

// The members of a record: by name in an object, by position in an array. `defaults` is how
// many trailing fields an array may leave off.
class Record {
public:
    Record(const Json& v, const char* description, std::size_t fields, std::size_t defaults)
        : v_(v) {
        if (v.is_object())
            return;
        if (!v.is_array())
            invalid_type(v, description);
        if (v.size() > fields)
            throw Refused{"invalid length " + std::to_string(v.size()) + ", expected " +
                          description};
        if (v.size() + defaults < fields)
            throw Refused{"invalid length " + std::to_string(v.size()) + ", expected " +
                          description};
    }

    const Json* get(std::size_t index, const char* name) const {
        if (v_.is_array())
            return index < v_.size() ? &v_[index] : nullptr;
        const auto it = v_.find(name);
        return it == v_.end() ? nullptr : &*it;
    }

    const Json& need(std::size_t index, const char* name) const {
        const Json* m = get(index, name);
        if (m == nullptr)
            throw Refused{std::string("missing field `") + name + "`"};
        return *m;
    }

private:
    const Json& v_;
};

template <typename I>
I whole(const Json& v, const char* expected) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
            throw Refused{"invalid value: integer `" + std::to_string(u) + "`, expected " +
                          expected};
        return static_cast<I>(u);
    }
    if (v.is_number_integer()) {
        const auto s = v.get<std::int64_t>();
        const bool fits = std::is_signed_v<I>
                              ? s >= static_cast<std::int64_t>(std::numeric_limits<I>::min())
                              : s >= 0;
        if (!fits)
            throw Refused{"invalid value: integer `" + std::to_string(s) + "`, expected " +
                          expected};
        return static_cast<I>(s);
    }
    invalid_type(v, expected);
}

std::string text(const Json& v) {
    if (!v.is_string())
        invalid_type(v, "a string");
    return v.get<std::string>();
}

bool flag(const Json& v) {
    if (!v.is_boolean())
        invalid_type(v, "a boolean");
    return v.get<bool>();
}

double number(const Json& v) {
    if (!v.is_number())
        invalid_type(v, "f64");
    return v.get<double>();
}

RowPlayer row_player(const Json& v) {
    const Record r(v, "struct RowPlayer with 4 elements", 4, 2);
    RowPlayer p;
    if (const Json* id = r.get(0, "id"))
        p.id = whole<std::int64_t>(*id, "i64");
    p.username = text(r.need(1, "username"));
    p.ranking = number(r.need(2, "ranking"));
    if (const Json* pro = r.get(3, "professional"))
        p.professional = flag(*pro);
    return p;
}

RowPlayers row_players(const Json& v) {
    const Record r(v, "struct RowPlayers with 2 elements", 2, 0);
    return RowPlayers{row_player(r.need(0, "black")), row_player(r.need(1, "white"))};
}

GameRow game_row(const Json& v) {
    const Record r(v, "struct GameRow with 11 elements", 11, 1);
    GameRow g;
    g.id = whole<std::int64_t>(r.need(0, "id"), "i64");
    g.players = row_players(r.need(1, "players"));
    g.width = whole<std::uint32_t>(r.need(2, "width"), "u32");
    g.height = whole<std::uint32_t>(r.need(3, "height"), "u32");
    g.handicap = whole<std::uint8_t>(r.need(4, "handicap"), "u8");
    g.komi = text(r.need(5, "komi"));
    g.outcome = text(r.need(6, "outcome"));
    g.black_lost = flag(r.need(7, "black_lost"));
    g.white_lost = flag(r.need(8, "white_lost"));
    g.annulled = flag(r.need(9, "annulled"));
    if (const Json* e = r.get(10, "ended"); e != nullptr && !e->is_null())
        g.ended = text(*e);
    return g;
}

template <typename T, typename F>
std::vector<T> list(const Json& v, F&& element) {
    if (!v.is_array())
        invalid_type(v, "a sequence");
    std::vector<T> out;
    out.reserve(v.size());
    for (const Json& e : v)
        out.push_back(element(e));
    return out;
}

GamesResponse games_response(const Json& v) {
    const Record r(v, "struct GamesResponse with 2 elements", 2, 1);
    GamesResponse g;
    if (const Json* n = r.get(0, "next"); n != nullptr && !n->is_null())
        g.next = text(*n);
    g.results = list<GameRow>(r.need(1, "results"), game_row);
    return g;
}

OmniPlayer omni_player(const Json& v) {
    const Record r(v, "struct OmniPlayer with 4 elements", 4, 1);
    OmniPlayer p;
    p.id = whole<std::int64_t>(r.need(0, "id"), "i64");
    p.username = text(r.need(1, "username"));
    p.ranking = number(r.need(2, "ranking"));
    if (const Json* pro = r.get(3, "professional"))
        p.professional = flag(*pro);
    return p;
}

OmniSearchResponse omni_response(const Json& v) {
    const Record r(v, "struct OmniSearchResponse with 1 element", 1, 0);
    return OmniSearchResponse{list<OmniPlayer>(r.need(0, "players"), omni_player)};
}

template <typename F>
auto guarded(const Json& v, F&& read) -> Result<decltype(read(v)), std::string> {
    try {
        return read(v);
    } catch (const Refused& r) {
        return fail(r.text);
    }
}

// A decimal floating-point number and nothing else.
std::optional<double> decimal(std::string_view s) {
    if (s.empty())
        return std::nullopt;
    double d = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return d;
}

}  // namespace

Result<GamesResponse, std::string> read_games_response(const Json& v) {
    return guarded(v, games_response);
}

Result<GameRow, std::string> read_game_row(const Json& v) {
    return guarded(v, game_row);
}

Result<RowPlayers, std::string> read_row_players(const Json& v) {
    return guarded(v, row_players);
}

Result<RowPlayer, std::string> read_row_player(const Json& v) {
    return guarded(v, row_player);
}

Result<OmniSearchResponse, std::string> read_omni_response(const Json& v) {
    return guarded(v, omni_response);
}

Result<OmniPlayer, std::string> read_omni_player(const Json& v) {
    return guarded(v, omni_player);
}

std::string rank_text(double ranking, bool professional) {
    std::int64_t r = 0;
    if (std::isnan(ranking)) {
        r = 0;
    } else if (ranking >= 9223372036854775807.0) {
        r = std::numeric_limits<std::int64_t>::max();
    } else if (ranking <= -9223372036854775808.0) {
        r = std::numeric_limits<std::int64_t>::min();
    } else {
        r = static_cast<std::int64_t>(std::floor(ranking));
    }
    if (professional) {
        const std::int64_t n = r < 37 ? 1 : r > 45 ? 9 : r - 36;
        return std::to_string(n) + "p";
    }
    // 30 - r passes the signed range for the lowest rankings; the unsigned difference is
    // exact there.
    if (r < 30)
        return std::to_string(std::uint64_t{30} - static_cast<std::uint64_t>(r)) + "k";
    return std::to_string(r - 29) + "d";
}

std::optional<GameSummary> summary_of_row(const GameRow& row) {
    if (row.width > 25 || row.width != row.height)
        return std::nullopt;
    GameSummary g;
    g.id = std::to_string(row.id);
    g.locator = g.id;
    if (row.annulled) {
        g.result = "Void";
    } else if (row.white_lost != row.black_lost) {
        std::string margin;
        const std::string& o = row.outcome;
        if (o == "Resignation")
            margin = "R";
        else if (o == "Timeout")
            margin = "T";
        else if (o == "Disconnection" || o == "Abandonment")
            margin = "F";
        else if (o.size() > 7 && o.ends_with(" points") && decimal(o.substr(0, o.size() - 7)))
            margin = o.substr(0, o.size() - 7);
        g.result = std::string(row.white_lost ? "B" : "W") + "+" + margin;
    }
    if (row.ended)
        g.ended = time::parse(*row.ended);
    g.black = Side{row.players.black.username,
                   rank_text(row.players.black.ranking, row.players.black.professional)};
    g.white = Side{row.players.white.username,
                   rank_text(row.players.white.ranking, row.players.white.professional)};
    g.size = static_cast<std::uint8_t>(row.width);
    g.handicap = row.handicap;
    if (const auto k = decimal(row.komi))
        g.komi = static_cast<float>(*k);
    return g;
}

std::optional<std::string> player_name_in_row(const GameRow& row, std::string_view player_id) {
    const RowPlayer* p = nullptr;
    if (std::to_string(row.players.black.id) == player_id)
        p = &row.players.black;
    else if (std::to_string(row.players.white.id) == player_id)
        p = &row.players.white;
    if (p == nullptr || p->username.empty())
        return std::nullopt;
    return p->username;
}

std::optional<std::string> next_page(std::string_view address) {
    const std::size_t q = address.find('?');
    if (q == std::string_view::npos)
        return std::nullopt;
    std::string_view query = address.substr(q + 1);
    query = query.substr(0, query.find('?'));
    while (true) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        const std::size_t eq = piece.find('=');
        if (eq != std::string_view::npos && piece.substr(0, eq) == "page") {
            const std::string_view value = piece.substr(eq + 1);
            if (!client::is_digits(value))
                return std::nullopt;
            return std::string(value);
        }
        if (amp == std::string_view::npos)
            return std::nullopt;
        query.remove_prefix(amp + 1);
    }
}

}  // namespace moriv::servers::zorv
