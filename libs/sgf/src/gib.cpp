/*
 * Converts a GIB game record into an SGF root node with a main line of moves, reading the text one
 * line at a time. Header lines fill properties of the root, INI lines give the handicap, and STO
 * lines are gathered as moves that build_main_line receives once the loop is done. Result, komi
 * and date can come from more than one line, and the first line that yields one wins. Lines that
 * match no known form are passed over, and doubtful ones add to the warnings.
 */
#include "moriv/sgf/gib.h"

#include <limits>

#include "moriv/sgf/values.h"

namespace moriv::sgf::import::gib {

namespace {

// substr clamps the length, so a line shorter than the prefix simply compares unequal.
bool starts_with(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The size test must come first: with a longer suffix the subtraction would wrap and substr would
// throw.
bool ends_with(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool has_value(const SgfNode& node, std::string_view id) {
    return node_first(node, id).has_value();
}

// An empty view counts as all digits; tag_date only passes slices of fixed length, so that case
// does not arise there.
bool all_digits(std::string_view s) {
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// The date item "C" yyyy ":" mm ":" dd of a GAMETAG line, as yyyy-mm-dd.
std::optional<std::string> tag_date(std::string_view line) {
    // The letter may also stand elsewhere in the line, so each 'C' is tried until a date follows
    // it: "C2010:05:17" gives "2010-05-17".
    for (std::size_t i = line.find('C'); i != std::string_view::npos; i = line.find('C', i + 1)) {
        // Ten characters must follow the 'C' for the fixed positions below to exist. Any later 'C'
        // has even fewer after it, so the search ends here.
        if (i + 11 > line.size())
            break;
        const std::string_view d = line.substr(i + 1, 10);
        if (all_digits(d.substr(0, 4)) && d[4] == ':' && all_digits(d.substr(5, 2)) &&
            d[7] == ':' && all_digits(d.substr(8, 2))) {
            std::string out(d.substr(0, 4));
            out += '-';
            out += d.substr(5, 2);
            out += '-';
            out += d.substr(8, 2);
            return out;
        }
    }
    return std::nullopt;
}

// Komi and winning margins are both stored in tenths here, so 65 is written as the number 6.5.
std::string komi_text(std::int64_t tenths) {
    return number_text(static_cast<double>(tenths) / 10.0);
}

// \[GAMEBLACKNAME=...\] and \[GAMEWHITENAME=...\]: the name and the rank in parentheses.
bool read_player(SgfNode& root,
                 std::vector<Warning>& warnings,
                 std::string_view line,
                 std::size_t index,
                 std::string_view key,
                 std::string_view name_id,
                 std::string_view rank_id) {
    const std::string prefix = "\\[" + std::string(key) + "=";
    // The 2 stands for the closing "\]", so a line with nothing between the equals sign and that
    // mark has an empty value. On false nothing has been set, and import goes on to test the line
    // for other forms.
    if (!starts_with(line, prefix) || line.size() < prefix.size() + 2 || !ends_with(line, "\\]")) {
        return false;
    }
    const std::string_view value = line.substr(prefix.size(), line.size() - prefix.size() - 2);
    check_field(warnings, property_table_for(RecordFormat::Gib), key, value, index);
    auto [name, rank] = split_player(value);
    node_set(root, name_id, {std::string_view(name)});
    if (rank)
        node_set(root, rank_id, {std::string_view(*rank)});
    return true;
}

}  // namespace

// "Black (3D)" splits into "Black" and "3D". The whole value stays the name, untrimmed, when there
// is no '(', when the last character is not ')', or when only spaces stand before the '(', as in
// "(3D)".
std::pair<std::string, std::optional<std::string>> split_player(std::string_view value) {
    const std::size_t open = value.find('(');
    if (open != std::string_view::npos) {
        const std::string_view before = trim_space(value.substr(0, open));
        const std::string_view after = value.substr(open + 1);
        if (!after.empty() && after.back() == ')' && !before.empty()) {
            return {std::string(before), std::string(after.substr(0, after.size() - 1))};
        }
    }
    return {std::string(value), std::nullopt};
}

// Looks at the first occurrence of the key only. In "GRLT:3,ZIPSU:0" the key "GRLT:" leaves "3".
std::optional<std::int64_t> number_after(std::string_view text, std::string_view key) {
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(at + key.size());
    // Cutting at the comma keeps an empty item from taking its number from the item after it.
    const std::size_t comma = rest.find(',');
    if (comma != std::string_view::npos)
        rest = rest.substr(0, comma);
    const auto n = leading_number(rest);
    if (!n)
        return std::nullopt;
    return floor_saturated(*n);
}

// The caller names the keys because GAMEINFOMAIN and GAMETAG spell the same two items differently.
// Code 0 with margin 75 is a Black win by 7.5. Both numbers must be present, even for the codes
// whose result does not use the margin; an unlisted code gives nothing, which leaves RE open for a
// later line.
std::optional<std::string> result_text(std::string_view text,
                                       std::string_view code_key,
                                       std::string_view margin_key) {
    const auto code = number_after(text, code_key);
    const auto margin = number_after(text, margin_key);
    if (!code || !margin)
        return std::nullopt;
    switch (*code) {
        case 0:
            return "B+" + komi_text(*margin);
        case 1:
            return "W+" + komi_text(*margin);
        // R is a win by resignation and T one on time, so the margin is left out from here on.
        case 3:
            return std::string("B+R");
        case 4:
            return std::string("W+R");
        case 7:
            return std::string("B+T");
        case 8:
            return std::string("W+T");
        default:
            return std::nullopt;
    }
}

// Describes each source key and, where one SGF property matches it directly, that property.
// GAMEINFOMAIN and GAMETAG have none because import draws several properties from each of them.
PropertyTable property_table() {
    using K = ValueTypeKind;
    using T = SgfPropertyType;
    const auto entry = [](std::string_view id, ValueTypeKind type, SgfPropertyType sgf_type,
                          std::optional<std::string_view> sgf_id) {
        return PropertyInfo{ValueType(type), id, sgf_id, ValueCount::One, sgf_type};
    };
    return {
        entry("GIBOKIND", K::Text, T::Root, std::nullopt),
        entry("GAMEBLACKNAME", K::Text, T::GameInfo, "PB"),
        entry("GAMEWHITENAME", K::Text, T::GameInfo, "PW"),
        entry("GAMEPLACE", K::Text, T::GameInfo, std::nullopt),
        entry("GAMEDATE", K::Text, T::GameInfo, std::nullopt),
        entry("GAMEINFOMAIN", K::Text, T::GameInfo, std::nullopt),
        entry("GAMETAG", K::Text, T::GameInfo, std::nullopt),
        entry("GAMECOMMENT", K::TextBlock, T::GameInfo, std::nullopt),
        entry("GAMERESULT", K::Text, T::GameInfo, std::nullopt),
        entry("INI", K::Text, T::GameInfo, "HA"),
        entry("STO", K::Text, T::Move, std::nullopt),
        entry("GRLT", K::Number, T::GameInfo, std::nullopt),
        entry("ZIPSU", K::Number, T::GameInfo, std::nullopt),
        entry("GONGJE", K::Number, T::GameInfo, "KM"),
    };
}

Result<Converted, Malformed> import(std::string_view text) {
    const PropertyTable& table = property_table_for(RecordFormat::Gib);
    Converted out;
    out.format = RecordFormat::Gib;
    // The board size is fixed at 19, and both the handicap points and the 0 to 18 range for moves
    // below depend on it.
    out.root = new_root(19);
    SgfNode& root = out.root;
    std::vector<ImportedMove> moves;
    // Moves on no point of the board: left out, and said once with their number.
    std::optional<Warning> off_board;

    const auto lines = split_lines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = trim_space(lines[index]);
        if (line.size() < 2)
            continue;

        // Four characters are the least that hold both marks without overlap, and they keep the
        // length below from wrapping. There is no continue here: the line is recorded in the
        // header and then still tested for the forms that set properties.
        if (starts_with(line, "\\[") && line.size() >= 4 && ends_with(line, "\\]")) {
            const std::string_view inner = line.substr(2, line.size() - 4);
            const std::size_t eq = inner.find('=');
            // The split is at the first '=', so a value may contain more of them.
            if (eq != std::string_view::npos) {
                out.header.push_back(
                    source_field(inner.substr(0, eq), inner.substr(eq + 1), index));
            }
        }

        if (read_player(root, out.warnings, line, index, "GAMEBLACKNAME", "PB", "BR"))
            continue;
        if (read_player(root, out.warnings, line, index, "GAMEWHITENAME", "PW", "WR"))
            continue;

        if (starts_with(line, "\\[GAMEINFOMAIN=")) {
            check_field(out.warnings, table, "GAMEINFOMAIN", line, index);
            // Set only while absent, so an earlier GAMETAG or GAMEINFOMAIN line keeps its result;
            // KM and DT follow the same rule.
            if (!has_value(root, "RE")) {
                if (auto re = result_text(line, "GRLT:", "ZIPSU:"))
                    node_set(root, "RE", {std::string_view(*re)});
            }
            if (!has_value(root, "KM")) {
                if (auto n = number_after(line, "GONGJE:"))
                    node_set(root, "KM", {komi_text(*n)});
            }
            continue;
        }
        if (starts_with(line, "\\[GAMETAG=")) {
            check_field(out.warnings, table, "GAMETAG", line, index);
            if (!has_value(root, "DT")) {
                if (auto dt = tag_date(line))
                    node_set(root, "DT", {std::string_view(*dt)});
            }
            if (!has_value(root, "RE")) {
                // The comma in these keys ties the letter to the start of an item, so a W or Z
                // inside other text is not taken for one.
                if (auto re = result_text(line, ",W", ",Z"))
                    node_set(root, "RE", {std::string_view(*re)});
            }
            if (!has_value(root, "KM")) {
                if (auto n = number_after(line, ",G"))
                    node_set(root, "KM", {komi_text(*n)});
            }
            continue;
        }
        if (starts_with(line, "INI")) {
            check_field(out.warnings, table, "INI", line, index);
            out.header.push_back(source_field("INI", line, index));
            const auto fields = split_at(line, ' ');
            // The fourth field is the handicap: "INI 0 1 3" sets HA to 3 and adds the AB stones
            // for three. Numbers outside 2 to 9 set neither.
            if (fields.size() >= 4) {
                if (auto n = leading_number(fields[3])) {
                    const std::int64_t h = floor_saturated(*n);
                    if (h >= 2 && h <= 9) {
                        node_set(root, "HA", {std::to_string(h)});
                        for (const auto& [x, y] :
                             handicap_points(19, static_cast<std::uint32_t>(h))) {
                            node_add_value(root, "AB", point_value(x, y));
                        }
                    }
                }
            }
            continue;
        }
        if (starts_with(line, "STO")) {
            check_field(out.warnings, table, "STO", line, index);
            const auto fields = split_at(line, ' ');
            // Fields 3, 4 and 5 hold colour, column and row, the latter two counted from zero:
            // "STO 0 2 1 3 15" is Black at x 3, y 15. Any colour other than "1" is read as White.
            if (fields.size() < 6)
                continue;
            const auto fx = leading_number(fields[4]);
            const auto fy = leading_number(fields[5]);
            if (!fx || !fy)
                continue;
            const std::int64_t x = floor_saturated(*fx);
            const std::int64_t y = floor_saturated(*fy);
            // This test also keeps negative numbers from reaching the casts to unsigned below.
            if (x < 0 || x > 18 || y < 0 || y > 18) {
                // The warning takes the index of the first such line; later ones only raise its
                // count.
                if (!off_board)
                    off_board = Warning{warning::MovesOffBoard{}, index};
                ++std::get<warning::MovesOffBoard>(off_board->kind).count;
                continue;
            }
            moves.emplace_back(fields[3] == "1" ? "B" : "W",
                               point_value(static_cast<unsigned>(x), static_cast<unsigned>(y)));
            // Added together with the entry in moves, so both lists keep the same length and
            // order, and a skipped move is in neither.
            out.moves.push_back({source_field("STO", line, index)});
            continue;
        }
    }

    // A record with no moves is still accepted if it names the Black player; a White name alone is
    // not enough.
    if (moves.empty() && !has_value(root, "PB")) {
        return fail(Malformed{malformed::Empty{RecordFormat::Gib}});
    }
    // Held back until the loop is over because only then is the count final, so it comes after the
    // warnings tied to single lines.
    if (off_board)
        out.warnings.push_back(std::move(*off_board));
    build_main_line(root, moves);
    return out;
}

}  // namespace moriv::sgf::import::gib
