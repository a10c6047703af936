/*
 * Turns one line of engine output into a typed Response, or into a ReadError whose message says
 * what did not fit. read_response parses the JSON and hands the tree to read_response_value, which
 * passes it to the read_record template. That template walks an object or array and is steered by
 * a schema struct holding key names, presence rules and a per-field reader. Nested records come
 * back through read_root_info and read_move_info, so the same rules hold at each level. Nothing
 * here keeps state between calls, and the first error met ends the read.
 */
#include "moriv/engine/response.h"

#include <algorithm>
#include <array>
#include <limits>

namespace moriv::engine::protocol {
namespace {

using json::Value;

// Decides what read_record does when a field is absent or null. In an object, Required must be
// there, while Optional and Defaulted may be left out. Null counts as absent for Optional alone;
// for the other two it goes to the field's reader, which reports a type error. In an array, only
// Defaulted fields may be cut off the end.
enum class Presence : std::uint8_t { Required, Optional, Defaulted };

using Err = Failure<ReadError>;

// The returned failure carries no value type, so the same call can end a function returning any
// Result whose error is ReadError.
Err err(std::string m) {
    return fail(ReadError{std::move(m)});
}

// Builds the "what was found" half of an error message. Scalars are shown with their value, lists
// and maps by shape only, so a large array does not end up in the message. The switch on kind()
// comes first because each accessor's result is dereferenced without a check.
std::string kind_text(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Bool:
            return std::string("boolean `") + (*v.as_bool() ? "true" : "false") + "`";
        case Value::Kind::Int:
            return "integer `" + std::to_string(*v.as_int()) + "`";
        case Value::Kind::UInt:
            return "integer `" + std::to_string(*v.as_uint()) + "`";
        case Value::Kind::Float: {
            std::string f;
            json::write_float(*v.as_float(), f);
            return "floating point `" + f + "`";
        }
        case Value::Kind::String:
            return "string \"" + *v.as_string() + "\"";
        case Value::Kind::List:
            return "sequence";
        case Value::Kind::Map:
            return "map";
    }
    return "value";
}

Err type_error(const Value& v, std::string_view expected) {
    return err("invalid type: " + kind_text(v) + ", expected " + std::string(expected));
}

// ---- scalar readers ----

Result<std::uint32_t, ReadError> read_u32(const Value& v) {
    if (auto* u = v.as_uint()) {
        // The range check has to precede the cast, which would otherwise wrap: 4294967295 is
        // accepted, while 4294967296 would become 0.
        if (*u > std::numeric_limits<std::uint32_t>::max()) {
            return err("invalid value: " + kind_text(v) + ", expected u32");
        }
        return static_cast<std::uint32_t>(*u);
    }
    // An integer that as_uint() did not yield has the right type but a value that does not fit, so
    // it gets "invalid value" instead of "invalid type".
    if (v.as_int())
        return err("invalid value: " + kind_text(v) + ", expected u32");
    return type_error(v, "u32");
}

Result<double, ReadError> read_f64(const Value& v) {
    if (v.is_number())
        return v.number();
    return type_error(v, "f64");
}

Result<bool, ReadError> read_bool(const Value& v) {
    if (auto* b = v.as_bool())
        return *b;
    return type_error(v, "a boolean");
}

Result<std::string, ReadError> read_text(const Value& v) {
    if (auto* s = v.as_string())
        return *s;
    return type_error(v, "a string");
}

// Applies one element reader to each item in order. The first failing item discards the whole
// list, and its error is passed up as it stands, without the item's index. An empty array gives an
// empty vector.
template <typename T, typename F>
Result<std::vector<T>, ReadError> read_list(const Value& v, F&& each) {
    const json::Array* a = v.as_array();
    if (!a)
        return type_error(v, "a sequence");
    std::vector<T> out;
    out.reserve(a->size());
    for (const auto& item : *a) {
        auto r = each(item);
        if (!r)
            return fail(std::move(r).error());
        out.push_back(std::move(*r));
    }
    return out;
}

Result<std::vector<float>, ReadError> read_f32_list(const Value& v) {
    return read_list<float>(v, [](const Value& item) -> Result<float, ReadError> {
        if (!item.is_number())
            return type_error(item, "f32");
        // Narrowing rounds to the nearest float, so 0.1 no longer equals the double 0.1
        // afterwards.
        return static_cast<float>(item.number());
    });
}

// Assigns a read value, or passes its error on.
template <typename T, typename U>
Result<void, ReadError> put(T& field, Result<U, ReadError> r) {
    // On failure the field is left untouched. T and U are separate parameters so that the field's
    // type may differ from the reader's, as long as the value can be assigned to it.
    if (!r)
        return fail(std::move(r).error());
    field = std::move(*r);
    return {};
}

// ---- the records' schemas ----

struct RootSchema {
    static constexpr std::string_view NAME = "struct RootInfo";
    static constexpr std::array<std::string_view, 12> KEYS = {
        "currentPlayer", "visits",   "winrate", "scoreLead",  "scoreSelfplay", "scoreStdev",
        "utility",       "thisHash", "symHash", "rawWinrate", "rawLead",       "weight"};
    static constexpr std::array<Presence, 12> PRESENCE = {
        Presence::Optional, Presence::Required, Presence::Required, Presence::Required,
        Presence::Optional, Presence::Optional, Presence::Optional, Presence::Optional,
        Presence::Optional, Presence::Optional, Presence::Optional, Presence::Optional};

    static Result<void, ReadError> field(RootInfo& r, std::size_t i, const Value& v) {
        switch (i) {
            case 0:
                return put(r.current_player, read_text(v));
            case 1:
                return put(r.visits, read_u32(v));
            case 2:
                return put(r.winrate, read_f64(v));
            case 3:
                return put(r.score_lead, read_f64(v));
            case 4:
                return put(r.score_selfplay, read_f64(v));
            case 5:
                return put(r.score_stdev, read_f64(v));
            case 6:
                return put(r.utility, read_f64(v));
            case 7:
                return put(r.this_hash, read_text(v));
            case 8:
                return put(r.sym_hash, read_text(v));
            case 9:
                return put(r.raw_winrate, read_f64(v));
            case 10:
                return put(r.raw_lead, read_f64(v));
            default:
                return put(r.weight, read_f64(v));
        }
    }
};

// Follows the same index rule as RootSchema, with is_symmetry_of under default. pv is the one
// Defaulted entry: it may be missing from an object, but an explicit null for it is an error.
struct MoveSchema {
    static constexpr std::string_view NAME = "struct MoveInfo";
    static constexpr std::array<std::string_view, 17> KEYS = {
        "move",       "visits",   "edgeVisits", "winrate", "scoreLead",   "scoreSelfplay",
        "scoreStdev", "utility",  "utilityLcb", "lcb",     "prior",       "order",
        "pv",         "pvVisits", "ownership",  "weight",  "isSymmetryOf"};
    static constexpr std::array<Presence, 17> PRESENCE = {
        Presence::Required,  Presence::Required, Presence::Optional, Presence::Required,
        Presence::Required,  Presence::Optional, Presence::Optional, Presence::Optional,
        Presence::Optional,  Presence::Optional, Presence::Required, Presence::Required,
        Presence::Defaulted, Presence::Optional, Presence::Optional, Presence::Optional,
        Presence::Optional};

    static Result<void, ReadError> field(MoveInfo& m, std::size_t i, const Value& v) {
        switch (i) {
            case 0:
                return put(m.move, read_text(v));
            case 1:
                return put(m.visits, read_u32(v));
            case 2:
                return put(m.edge_visits, read_u32(v));
            case 3:
                return put(m.winrate, read_f64(v));
            case 4:
                return put(m.score_lead, read_f64(v));
            case 5:
                return put(m.score_selfplay, read_f64(v));
            case 6:
                return put(m.score_stdev, read_f64(v));
            case 7:
                return put(m.utility, read_f64(v));
            case 8:
                return put(m.utility_lcb, read_f64(v));
            case 9:
                return put(m.lcb, read_f64(v));
            case 10:
                return put(m.prior, read_f64(v));
            case 11:
                return put(m.order, read_u32(v));
            case 12:
                return put(m.pv, read_list<std::string>(v, read_text));
            case 13:
                return put(m.pv_visits, read_list<std::uint32_t>(v, read_u32));
            case 14:
                return put(m.ownership, read_f32_list(v));
            case 15:
                return put(m.weight, read_f64(v));
            default:
                return put(m.is_symmetry_of, read_text(v));
        }
    }
};

// Two entries lead to nested records: index 4 reads one RootInfo and index 5 a list of MoveInfo.
// An error inside either fails the whole response.
struct ResponseSchema {
    static constexpr std::string_view NAME = "struct Response";
    static constexpr std::array<std::string_view, 15> KEYS = {
        "id",        "turnNumber", "isDuringSearch", "noResults", "rootInfo",
        "moveInfos", "ownership",  "policy",         "error",     "warning",
        "field",     "action",     "version",        "git_hash",  "terminateId"};
    static constexpr std::array<Presence, 15> PRESENCE = {
        Presence::Required, Presence::Optional,  Presence::Defaulted, Presence::Defaulted,
        Presence::Optional, Presence::Defaulted, Presence::Optional,  Presence::Optional,
        Presence::Optional, Presence::Optional,  Presence::Optional,  Presence::Optional,
        Presence::Optional, Presence::Optional,  Presence::Optional};

    static Result<void, ReadError> field(Response& r, std::size_t i, const Value& v) {
        switch (i) {
            case 0:
                return put(r.id, read_text(v));
            case 1:
                return put(r.turn_number, read_u32(v));
            case 2:
                return put(r.is_during_search, read_bool(v));
            case 3:
                return put(r.no_results, read_bool(v));
            case 4:
                return put(r.root_info, read_root_info(v));
            case 5:
                return put(r.move_infos, read_list<MoveInfo>(v, read_move_info));
            case 6:
                return put(r.ownership, read_f32_list(v));
            case 7:
                return put(r.policy, read_f32_list(v));
            case 8:
                return put(r.error, read_text(v));
            case 9:
                return put(r.warning, read_text(v));
            case 10:
                return put(r.field, read_text(v));
            case 11:
                return put(r.action, read_text(v));
            case 12:
                return put(r.version, read_text(v));
            case 13:
                return put(r.git_hash, read_text(v));
            default:
                return put(r.terminate_id, read_text(v));
        }
    }
};

// Reads a record from its object form or its positional (array) form.
template <typename Schema, typename Rec>
Result<Rec, ReadError> read_record(const Value& v) {
    constexpr std::size_t N = Schema::KEYS.size();
    Rec rec{};
    if (const json::Object* obj = v.as_object()) {
        // Serves two checks: a repeated key is caught while reading, and a Required key that never
        // came is caught after the loop.
        std::array<bool, N> seen{};
        for (const auto& m : *obj) {
            std::size_t idx = N;
            for (std::size_t i = 0; i < N; ++i) {
                if (m.key == Schema::KEYS[i]) {
                    idx = i;
                    break;
                }
            }
            if (idx == N)
                continue;  // not one of ours: skipped whole
            // Only known keys get this far, so repeated unknown keys pass. The mark is set before
            // the null test, so a null followed by a real value for the same key is still a
            // duplicate.
            if (seen[idx])
                return err("duplicate field `" + m.key + "`");
            seen[idx] = true;
            if (m.value.is_null() && Schema::PRESENCE[idx] == Presence::Optional)
                continue;
            MORIV_TRY(Schema::field(rec, idx, m.value));
        }
        // Runs after all members have been read, so a bad value is reported ahead of a missing
        // field. With several missing, the first in schema order is named.
        for (std::size_t i = 0; i < N; ++i) {
            if (!seen[i] && Schema::PRESENCE[i] == Presence::Required) {
                return err("missing field `" + std::string(Schema::KEYS[i]) + "`");
            }
        }
        return rec;
    }
    if (const json::Array* arr = v.as_array()) {
        // Also keeps the index below N in the loop that follows, where it is used on PRESENCE.
        if (arr->size() > N)
            return err("trailing characters");
        for (std::size_t i = 0; i < arr->size(); ++i) {
            const Value& item = (*arr)[i];
            if (item.is_null() && Schema::PRESENCE[i] == Presence::Optional)
                continue;
            MORIV_TRY(Schema::field(rec, i, item));
        }
        // The reported number is the index of the first absent field that is not Defaulted. A
        // MoveInfo array of 12 elements passes index 12 (pv) and fails at 13 with "invalid length
        // 13". Since each schema here ends in an Optional field, an array must in practice have
        // all N elements, using null for the Optional ones it lacks.
        for (std::size_t i = arr->size(); i < N; ++i) {
            if (Schema::PRESENCE[i] != Presence::Defaulted) {
                return err("invalid length " + std::to_string(i) + ", expected " +
                           std::string(Schema::NAME) + " with " + std::to_string(N) + " elements");
            }
        }
        return rec;
    }
    return type_error(v, Schema::NAME);
}

}  // namespace

Result<RootInfo, ReadError> read_root_info(const Value& v) {
    return read_record<RootSchema, RootInfo>(v);
}

Result<MoveInfo, ReadError> read_move_info(const Value& v) {
    return read_record<MoveSchema, MoveInfo>(v);
}

Result<Response, ReadError> read_response_value(const Value& v) {
    // KataGo refuses a line it cannot tie to a request (not JSON, no id, an unknown action)
    // with an error and no id: that is an answer with an empty id, not an unreadable line.
    if (const json::Object* obj = v.as_object()) {
        // Looks at the key alone, not its value. An object with "id": null therefore counts as
        // having an id, and fails later because id is Required.
        auto has = [&](std::string_view key) {
            return std::any_of(obj->begin(), obj->end(),
                               [&](const json::Member& m) { return m.key == key; });
        };
        if (!has("id") && has("error")) {
            // The input is const, so the id goes into a copy. Appending it at the end is fine
            // because read_record matches members by name.
            json::Object with_id = *obj;
            with_id.push_back(json::Member{"id", Value(std::string())});
            return read_record<ResponseSchema, Response>(Value(std::move(with_id)));
        }
    }
    return read_record<ResponseSchema, Response>(v);
}

// A stone has only the positional form, player then point, and both must be strings. The length is
// settled before either element is indexed.
Result<Stone, ReadError> read_stone(const Value& v) {
    const json::Array* a = v.as_array();
    if (!a)
        return type_error(v, "tuple struct Stone");
    if (a->size() < 2) {
        return err("invalid length " + std::to_string(a->size()) +
                   ", expected tuple struct Stone with 2 elements");
    }
    if (a->size() > 2)
        return err("trailing characters");
    Stone s;
    MORIV_TRY(put(s.player, read_text((*a)[0])));
    MORIV_TRY(put(s.point, read_text((*a)[1])));
    return s;
}

Result<Response, ReadError> read_response(std::string_view line) {
    auto parsed = json::parse(line);
    if (!parsed) {
        // Syntax errors carry the byte offset within the line; errors from the record readers
        // carry no position.
        return err(parsed.error().message + " at byte " + std::to_string(parsed.error().offset));
    }
    return read_response_value(*parsed);
}

// True only for a search report that has root info and is marked as sent during the search. An
// error, a warning or no_results rules it out even when that mark is set.
bool is_partial(const Response& r) {
    return !r.error && !r.warning && !r.no_results && r.root_info && r.is_during_search;
}

}  // namespace moriv::engine::protocol
