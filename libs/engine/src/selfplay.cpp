/*
 * Reads one line of self-play output, a JSON object, into a record, and turns such a record into
 * the Response form used for analysis answers. read_selfplay_move() finds each key's position in
 * SELFPLAY_KEYS and picks the reader by that position, so the key list, the optional flags and the
 * switch have to keep the same order. The small readers check type and range, and the first error
 * ends the reading. Required keys are checked once the whole object has been gone through.
 */
#include "moriv/engine/selfplay.h"

namespace moriv::engine::protocol {
namespace {

// Which keys of SELFPLAY_KEYS a record may leave out: the setup stones, the start's turn
// number, the candidates, the ownership and the policy.
constexpr std::array<bool, SELFPLAY_KEYS.size()> OPTIONAL_KEY = {
    false, false, false, false, false, false, true, false,
    true,  false, false, false, false, true,  true, true};

Failure<ReadError> selfplay_error(std::string m) {
    return fail(ReadError{std::move(m)});
}

Result<std::string, ReadError> text_of(const json::Value& v, std::string_view key) {
    if (auto* s = v.as_string())
        return *s;
    return selfplay_error("invalid type for `" + std::string(key) + "`, expected a string");
}

Result<std::uint32_t, ReadError> u32_of(const json::Value& v, std::string_view key) {
    // The range is checked before the cast, which would otherwise wrap silently: 4294967295 is
    // accepted and 4294967296 is refused.
    if (auto* u = v.as_uint(); u && *u <= 0xFFFFFFFFu)
        return static_cast<std::uint32_t>(*u);
    return selfplay_error("invalid value for `" + std::string(key) + "`, expected u32");
}

Result<std::uint8_t, ReadError> u8_of(const json::Value& v, std::string_view key) {
    // 255 is the largest value accepted; without the check 256 would be cast to 0 and pass as a
    // board size.
    if (auto* u = v.as_uint(); u && *u <= 0xFFu)
        return static_cast<std::uint8_t>(*u);
    return selfplay_error("invalid value for `" + std::string(key) + "`, expected u8");
}

Result<std::vector<Stone>, ReadError> stones_of(const json::Value& v, std::string_view key) {
    const json::Array* a = v.as_array();
    if (!a)
        return selfplay_error("invalid type for `" + std::string(key) + "`, expected a sequence");
    std::vector<Stone> out;
    for (const auto& item : *a) {
        auto s = read_stone(item);
        // One bad stone refuses the whole list, with the stone reader's own error passed on, so a
        // position is not built from part of its moves.
        if (!s)
            return fail(s.error());
        out.push_back(*s);
    }
    return out;
}

Result<std::optional<std::vector<float>>, ReadError> floats_of(const json::Value& v,
                                                               std::string_view key) {
    // An explicit null counts as having no data and gives an empty optional. An empty array is
    // different: it gives a vector that is present but has no elements.
    if (v.is_null())
        return std::optional<std::vector<float>>();
    const json::Array* a = v.as_array();
    if (!a)
        return selfplay_error("invalid type for `" + std::string(key) + "`, expected a sequence");
    std::vector<float> out;
    for (const auto& item : *a) {
        if (!item.is_number())
            return selfplay_error("invalid type in `" + std::string(key) + "`, expected f32");
        // The numbers are narrowed to float, so digits beyond its precision are lost.
        out.push_back(static_cast<float>(item.number()));
    }
    return std::optional<std::vector<float>>(std::move(out));
}

// Stores the value of a successful read in the target, or returns the error from the function that
// uses it. It has to be a macro because a helper function could not return on its caller's behalf.
// The do/while wrapper makes it a single statement, and the expression is evaluated once.
#define MORIV_READ(target, expr)              \
    do {                                      \
        auto moriv_read_ = (expr);            \
        if (!moriv_read_)                     \
            return fail(moriv_read_.error()); \
        target = std::move(*moriv_read_);     \
    } while (false)

}  // namespace

// Errors in values are reported in the order the keys stand in the line, before any missing key. A
// line with a bad board size and no moves is thus refused for the board size. Optional keys that
// are left out keep the value a new SelfplayMove starts with.
Result<SelfplayMove, ReadError> read_selfplay_move(std::string_view line) {
    auto parsed = json::parse(line);
    if (!parsed)
        return selfplay_error(parsed.error().message);
    const json::Object* obj = parsed->as_object();
    if (!obj)
        return selfplay_error("invalid type, expected struct SelfplayMove");
    SelfplayMove rec;
    std::array<bool, SELFPLAY_KEYS.size()> seen{};
    for (const auto& m : *obj) {
        std::size_t idx = SELFPLAY_KEYS.size();
        for (std::size_t i = 0; i < SELFPLAY_KEYS.size(); ++i) {
            if (m.key == SELFPLAY_KEYS[i])
                idx = i;
        }
        // The size of the list marks a key that was not found. Unknown keys are skipped before the
        // duplicate test, so extra fields do no harm, even when repeated.
        if (idx == SELFPLAY_KEYS.size())
            continue;
        // A repeated known key is refused instead of letting the last one win. For moveInfos this
        // also matters because its case appends to the list, and a second pass would mix two sets
        // of candidates.
        if (seen[idx])
            return selfplay_error("duplicate field `" + m.key + "`");
        seen[idx] = true;
        const json::Value& v = m.value;
        switch (idx) {
            case 0:
                MORIV_READ(rec.game_id, text_of(v, m.key));
                break;
            case 1:
                MORIV_READ(rec.black_player, text_of(v, m.key));
                break;
            case 2:
                MORIV_READ(rec.white_player, text_of(v, m.key));
                break;
            case 3:
                MORIV_READ(rec.board_x_size, u8_of(v, m.key));
                break;
            case 4:
                MORIV_READ(rec.board_y_size, u8_of(v, m.key));
                break;
            case 5: {
                const json::Object* r = v.as_object();
                if (!r)
                    return selfplay_error("invalid type for `rules`, expected a map");
                // "komi" is the record's own field and is judged first: missing, repeated
                // or not a number refuses the record before any rule key is looked at.
                const json::Value* komi = nullptr;
                json::Object entries;
                // Komi is kept out of the entries passed on, so read_kata_rules() sees rule keys
                // only. The loop runs to the end before komi is judged, so its place in the map
                // makes no difference.
                for (const auto& member : *r) {
                    if (member.key != "komi") {
                        entries.push_back(member);
                        continue;
                    }
                    if (komi != nullptr)
                        return selfplay_error("duplicate field `komi`");
                    komi = &member.value;
                }
                if (komi == nullptr)
                    return selfplay_error("missing field `komi`");
                if (!komi->is_number())
                    return selfplay_error("invalid type for `komi`, expected a number");
                rec.rules.komi = komi->number();
                auto rules = read_kata_rules(entries);
                if (!rules)
                    return selfplay_error(rules.error().message);
                rec.rules.rules = *rules;
                break;
            }
            case 6:
                MORIV_READ(rec.initial_stones, stones_of(v, m.key));
                break;
            case 7:
                MORIV_READ(rec.initial_player, text_of(v, m.key));
                break;
            case 8:
                MORIV_READ(rec.initial_turn_number, u32_of(v, m.key));
                break;
            case 9:
                MORIV_READ(rec.moves, stones_of(v, m.key));
                break;
            case 10:
                MORIV_READ(rec.turn_number, u32_of(v, m.key));
                break;
            case 11:
                MORIV_READ(rec.move, read_stone(v));
                break;
            case 12:
                MORIV_READ(rec.root_info, read_root_info(v));
                break;
            case 13: {
                const json::Array* a = v.as_array();
                if (!a)
                    return selfplay_error("invalid type for `moveInfos`, expected a sequence");
                for (const auto& item : *a) {
                    auto mi = read_move_info(item);
                    if (!mi)
                        return fail(mi.error());
                    rec.move_infos.push_back(std::move(*mi));
                }
                break;
            }
            case 14:
                MORIV_READ(rec.ownership, floats_of(v, m.key));
                break;
            // Takes the last position, the policy. The others have their own case, so a key
            // appended to the list would land here until it gets one.
            default:
                MORIV_READ(rec.policy, floats_of(v, m.key));
                break;
        }
    }
    for (std::size_t i = 0; i < SELFPLAY_KEYS.size(); ++i) {
        // The fields that are absent are looked for in list order, so with several missing the
        // error names the first of them in SELFPLAY_KEYS.
        if (!seen[i] && !OPTIONAL_KEY[i])
            return selfplay_error("missing field `" + std::string(SELFPLAY_KEYS[i]) + "`");
    }
    return rec;
}

#undef MORIV_READ

// Copies the fields both forms share, so a self-play record can be handled like an analysis
// answer. Id, error and warning are not set here, as the record is no reply to a query.
Response response_from_selfplay(const SelfplayMove& record) {
    Response r;
    r.root_info = record.root_info;
    r.move_infos = record.move_infos;
    r.ownership = record.ownership;
    r.policy = record.policy;
    r.turn_number = record.turn_number;
    return r;
}

}  // namespace moriv::engine::protocol
