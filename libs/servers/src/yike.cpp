#include "moriv/servers/yike.h"

#include <limits>

#include "moriv/servers/client.h"
#include "moriv/servers/fox.h"
#include "moriv/servers/sgf.h"
#include "moriv/servers/time.h"

namespace moriv::servers::yike {
namespace {

using Json = nlohmann::json;

const Json* member(const Json& v, const char* key) {
    if (!v.is_object())
        return nullptr;
    const auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

template <typename I>
std::optional<I> whole(const Json* v) {
    if (v == nullptr)
        return std::nullopt;
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u <= std::numeric_limits<I>::max())
            return static_cast<I>(u);
    } else if (v->is_number_integer()) {
        const auto s = v->get<std::int64_t>();
        if (s >= 0 && static_cast<std::uint64_t>(s) <= std::numeric_limits<I>::max())
            return static_cast<I>(s);
    }
    return std::nullopt;
}

std::string string_or_empty(const Json* v) {
    return v != nullptr && v->is_string() ? v->get<std::string>() : std::string();
}

}  // namespace

Result<void, Error> check_status(const Json& answer) {
    std::int64_t status = -1;
    if (const Json* s = member(answer, "Status")) {
        if (s->is_number_integer())
            status = s->get<std::int64_t>();
        else if (s->is_number_unsigned() &&
                 s->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX))
            status = static_cast<std::int64_t>(s->get<std::uint64_t>());
    }
    if (status == 1200)
        return {};
    return fail(malformed("yike status " + std::to_string(status) + " is not 1200"));
}

std::optional<GameSummary> summary_of_row(const Json& row) {
    const Json* id_value = member(row, "GameId");
    if (id_value == nullptr)
        return std::nullopt;
    const auto id = fox::number_text(*id_value);
    if (!id || !client::is_digits(*id))
        return std::nullopt;
    GameSummary g;
    g.id = *id;
    g.locator = *id;
    if (const Json* d = member(row, "GameDate"); d != nullptr && d->is_string())
        g.ended = time::parse_date(d->get<std::string>());
    g.black.name = string_or_empty(member(row, "BlackName"));
    g.white.name = string_or_empty(member(row, "WhiteName"));
    if (const Json* r = member(row, "Result"); r != nullptr && r->is_string())
        g.result = r->get<std::string>();
    g.size = whole<std::uint8_t>(member(row, "BoardSize")).value_or(19);
    g.handicap = 0;
    g.moves = whole<std::uint32_t>(member(row, "HandsCount"));
    return g;
}

std::vector<GameSummary> collect_rows(const Json& list) {
    std::vector<GameSummary> out;
    if (!list.is_array())
        return out;
    for (const Json& row : list) {
        if (auto g = summary_of_row(row))
            out.push_back(std::move(*g));
    }
    return out;
}

std::optional<std::string> user_name(const Json& answer) {
    const Json* result = member(answer, "Result");
    const Json* user = result != nullptr ? member(*result, "user") : nullptr;
    const Json* name = user != nullptr ? member(*user, "name") : nullptr;
    if (name == nullptr || !name->is_string() || name->get_ref<const std::string&>().empty())
        return std::nullopt;
    return name->get<std::string>();
}

Result<std::string, Error> record_sgf(std::string_view record,
                                      std::string_view black,
                                      std::string_view white,
                                      const std::optional<std::string>& result,
                                      const std::optional<std::string>& date) {
    // The root is found outside values: a "(;" inside one (a comment, a damaged CA) is text,
    // and players written there would be lost in it.
    const std::optional<std::size_t> root = sgf::first_root(record);
    if (!root)
        return fail(malformed("record has no game tree"));
    std::string header;
    const auto add = [&](std::string_view ident, std::string_view value) {
        if (record.find(std::string(ident) + "[") != std::string_view::npos)
            return;
        header += ident;
        header += '[';
        header += sgf::escape_value(value);
        header += ']';
    };
    add("PB", black);
    add("PW", white);
    if (result)
        add("RE", *result);
    if (date)
        add("DT", *date);
    std::string out(record.substr(0, *root));
    out += header;
    out += record.substr(*root);
    return sgf::mark_utf8(out);
}

}  // namespace moriv::servers::yike
