/*
 * Converts an NGF record, a fixed run of header lines followed by move lines, into one SGF tree.
 * The header lines are first checked against the property table and kept as source fields, then
 * read again into root properties; a value that cannot be read falls back to a default or is left
 * out, and only too few lines make the conversion fail. The accepted moves are gathered over all
 * lines and hung below the root at the end. Line indexes count from 0.
 */
#include "moriv/sgf/ngf.h"

#include <array>
#include <cmath>
#include <limits>

#include "moriv/sgf/values.h"

namespace moriv::sgf::import::ngf {

namespace {

// The highest fixed index read is 10, for the result, so eleven lines make each of those accesses
// valid.
constexpr std::size_t HEADER_LINES = 11;

struct HeaderField {
    std::string_view name;
    std::size_t line;
};

// The header lines that are read, in the order of the property table.
constexpr std::array<HeaderField, 7> HEADER = {{{"size", 1},
                                                {"white", 2},
                                                {"black", 3},
                                                {"handicap", 5},
                                                {"komi", 7},
                                                {"date", 8},
                                                {"result", 10}}};

bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// `from` must not be empty, or start would never advance.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(from, start);
        if (at == std::string_view::npos)
            break;
        out += text.substr(start, at - start);
        out += to;
        start = at + from.size();
    }
    out += text.substr(start);
    return out;
}

// Rounds down, so "6.5" gives 6; text with no number at its start gives the fallback.
std::int64_t leading_floor(std::string_view text, std::int64_t fallback) {
    const auto n = leading_number(trim_space(text));
    return n ? floor_saturated(*n) : fallback;
}

// An empty return means that no winner was found, and the caller then writes no RE. "White wins by
// 3.5" gives "W+3.5" from the first word that starts with a number; with neither reason nor number
// the result is "W+".
std::string result_of(std::string_view line) {
    std::string reason;
    if (contains(line, "resign"))
        reason = "R";
    if (contains(line, "time"))
        reason = "T";
    std::string winner;
    // The first letter is left out so that "White win" and "white win" both match. The tests run
    // in turn, so a line that fits both ends as "B".
    if (contains(line, "hite win") || contains(line, "lack lose"))
        winner = "W";
    if (contains(line, "lack win") || contains(line, "hite lose"))
        winner = "B";
    if (winner.empty())
        return {};
    if (reason.empty()) {
        for (std::string_view word : split_at(line, ' ')) {
            const auto n = leading_number(word);
            // A margin of hundreds of digits is no margin: "B+inf" is not a result.
            if (n && std::isfinite(*n)) {
                reason = number_text(*n);
                break;
            }
        }
    }
    return winner + "+" + reason;
}

}  // namespace

// DP must go first: "5DP" becomes "5p", whereas replacing D before it would leave "5dP".
std::string convert_rank(std::string_view text) {
    return replace_all(replace_all(replace_all(text, "DP", "p"), "K", "k"), "D", "d");
}

PropertyTable property_table() {
    using K = ValueTypeKind;
    using T = SgfPropertyType;
    const auto entry = [](std::string_view id, ValueTypeKind type, SgfPropertyType sgf_type,
                          std::optional<std::string_view> sgf_id) {
        return PropertyInfo{ValueType(type), id, sgf_id, ValueCount::One, sgf_type};
    };
    return {
        entry("size", K::Number, T::GameInfo, "SZ"),
        entry("white", K::Text, T::GameInfo, "PW"),
        entry("black", K::Text, T::GameInfo, "PB"),
        entry("handicap", K::Number, T::GameInfo, "HA"),
        entry("komi", K::Real, T::GameInfo, "KM"),
        entry("date", K::Text, T::GameInfo, "DT"),
        entry("result", K::Text, T::GameInfo, "RE"),
        entry("PM", K::Text, T::Move, std::nullopt),
    };
}

Result<Converted, Malformed> import(std::string_view text) {
    const auto lines = split_lines(text);
    if (lines.size() < HEADER_LINES) {
        return fail(Malformed{malformed::TooFewLines{lines.size(), HEADER_LINES}});
    }
    const PropertyTable& table = property_table_for(RecordFormat::Ngf);
    Converted out;
    out.format = RecordFormat::Ngf;
    for (const auto& field : HEADER) {
        check_field(out.warnings, table, field.name, lines[field.line], field.line);
        out.header.push_back(source_field(field.name, trim_space(lines[field.line]), field.line));
    }

    // A size no board has, or one larger than a game can hold, is written as given, so that
    // opening the record warns of it or refuses it; the moves are read on 19×19 meanwhile.
    const std::int64_t given = leading_floor(lines[1], 19);
    std::int64_t size = given;
    if (size < 2 || size > 25)
        size = 19;
    std::int64_t handicap = leading_floor(lines[5], 0);
    if (handicap < 1)
        handicap = 0;
    const std::int64_t whole_komi = leading_floor(lines[7], 0);

    out.root = new_root(static_cast<std::uint8_t>(size));
    SgfNode& root = out.root;
    // new_root has written 19 in this case; a given size of 30, for example, replaces it here.
    if (given != size)
        node_set(root, "SZ", {std::to_string(given)});

    // Trimming comes first, as a trailing space would make the last piece empty and lose the rank.
    // "name 5D" gives PW "name" and WR "5d"; a single word gives no rank.
    const auto white = split_at(trim_space(lines[2]), ' ');
    const auto black = split_at(trim_space(lines[3]), ' ');
    node_set(root, "PW", {white.front()});
    node_set(root, "PB", {black.front()});
    if (white.size() > 1)
        node_set(root, "WR", {convert_rank(white.back())});
    if (black.size() > 1)
        node_set(root, "BR", {convert_rank(black.back())});

    // The half point is added to the floor, so "6" and "6.5" both give 6.5 without a handicap.
    // With a handicap of 1 or more the whole number stands, and a komi of 0 is not written.
    double komi = static_cast<double>(whole_komi);
    if (handicap == 0)
        komi += 0.5;

    const std::string result = result_of(lines[10]);
    if (!result.empty())
        node_set(root, "RE", {std::string_view(result)});

    if (handicap >= 2 && handicap <= 9) {
        const auto points =
            handicap_points(static_cast<std::uint8_t>(size), static_cast<std::uint32_t>(handicap));
        if (!points.empty()) {
            // HA is the number of stones placed, not the number asked for: a handicap of 9 on 18
            // lines has four points, so HA is 4.
            node_set(root, "HA", {std::to_string(points.size())});
            for (const auto& [x, y] : points)
                node_add_value(root, "AB", point_value(x, y));
        }
    }
    if (komi != 0.0)
        node_set(root, "KM", {number_text(komi)});

    // The line is not trimmed here: eight digits must open it, and they are cut as four, two and
    // two. Otherwise DT is left out.
    const std::string_view date = lines[8].substr(0, 8);
    if (date.size() == 8 && date.find_first_not_of("0123456789") == std::string_view::npos) {
        std::string dt(date.substr(0, 4));
        dt += '-';
        dt += date.substr(4, 2);
        dt += '-';
        dt += date.substr(6, 2);
        node_set(root, "DT", {std::string_view(dt)});
    }

    // Move lines: "PM", two bytes not read, the colour, then column and row letters counted
    // from "B" (so "B" is the first line).
    std::vector<ImportedMove> moves;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = trim_space(lines[index]);
        if (line.size() < 7 || line.substr(0, 2) != "PM")
            continue;
        const char colour = line[4];
        if (colour != 'B' && colour != 'W')
            continue;
        // In "PMABBQQ" the colour is B and both letters give 'Q' - 'B' = 15. On 19 lines the
        // letters B to T are accepted; others skip the line without a warning.
        const int column = static_cast<unsigned char>(line[5]) - 'B';
        const int row = static_cast<unsigned char>(line[6]) - 'B';
        if (column < 0 || column >= size || row < 0 || row >= size)
            continue;
        // Both lists grow together, so entry i of out.moves is the source of move i.
        moves.emplace_back(colour == 'B' ? "B" : "W",
                           point_value(static_cast<unsigned>(column), static_cast<unsigned>(row)));
        out.moves.push_back({source_field("PM", line, index)});
    }
    build_main_line(root, moves);
    return out;
}

}  // namespace moriv::sgf::import::ngf
