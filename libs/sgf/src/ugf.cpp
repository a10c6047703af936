/*
 * Converts UGF text into an SGF tree, keeping the source fields beside it. import makes one pass
 * over the lines, with the current bracketed section deciding how a line is read: header entries
 * become root properties, data lines become setup stones or moves, and review comments are set
 * aside. After the pass the moves are built into the main line, and then the comments are
 * attached, since their nodes do not exist before that. The board side is shared state: data lines
 * are converted with the side known when they are reached, so Size has to come before them.
 */
#include "moriv/sgf/ugf.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "moriv/base/text.h"
#include "moriv/sgf/values.h"

namespace moriv::sgf::import::ugf {

namespace {

constexpr std::string_view COMMENT_MARK = ".Comment";

// substr shortens the count to what is there, so a text shorter than the prefix compares unequal
// instead of failing.
bool starts_with(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Relies on trim_space returning a view into the same bytes: the pointer difference is the length
// of the leading space. For two spaces, "ab" and a line break, the trimmed part starts at 2 and is
// 2 long, so the first 4 bytes are returned.
std::string_view trim_end_space(std::string_view s) {
    const std::string_view trimmed = trim_space(s);
    // trim_space also removes leading space; keep the start as it was.
    if (trimmed.empty())
        return {};
    return s.substr(0, static_cast<std::size_t>(trimmed.data() - s.data()) + trimmed.size());
}

// Pairs the comma-separated pieces with names by position. A line without a time yields three
// fields, and pieces after the fourth are left out.
std::vector<SourceField> data_fields(const std::vector<std::string_view>& fields,
                                     std::uint64_t line) {
    static constexpr std::string_view NAMES[] = {"vertex", "color", "node", "time"};
    std::vector<SourceField> out;
    for (std::size_t i = 0; i < fields.size() && i < 4; ++i) {
        out.push_back(source_field(NAMES[i], fields[i], line));
    }
    return out;
}

// The side the Data lines are read on for a Size: the size itself, but 19 for one that no
// board has (0 or 1), which SZ keeps as written so that opening the record says so, while the
// moves are read on 19×19 rather than dropped.
std::uint64_t side_read_on(std::uint64_t size) {
    return size >= 2 ? size : 19;
}

// A review comment held back until the main line is built. The offset is the depth of its node, 0
// being the root, and line is the zero-based index of the line with the mark.
struct Comment {
    std::uint64_t offset = 0;
    std::uint64_t line = 0;
    std::string text;
};

}  // namespace

// Matches the three codes exactly, after trimming; other text, "jpn" included, passes through
// trimmed but otherwise unchanged.
std::string rule_name(std::string_view text) {
    const std::string_view t = trim_space(text);
    if (t == "JPN")
        return "Japanese";
    if (t == "CHN")
        return "Chinese";
    if (t == "KOR")
        return "Korean";
    return std::string(t);
}

// Holds header keys, the positional names of a data line and the review comment together. The
// names must stay the same as those import passes to check_field and data_fields gives its fields.
// An entry without an SGF identifier has nullopt there.
PropertyTable property_table() {
    using K = ValueTypeKind;
    using T = SgfPropertyType;
    const auto entry = [](std::string_view id, ValueTypeKind type, SgfPropertyType sgf_type,
                          std::optional<std::string_view> sgf_id) {
        return PropertyInfo{ValueType(type), id, sgf_id, ValueCount::One, sgf_type};
    };
    return {
        entry("Size", K::Number, T::Root, "SZ"),
        entry("Hdcp", K::Text, T::GameInfo, "HA"),
        entry("Winner", K::Text, T::GameInfo, "RE"),
        entry("Komi", K::Real, T::GameInfo, "KM"),
        entry("PlayerB", K::Text, T::GameInfo, "PB"),
        entry("PlayerW", K::Text, T::GameInfo, "PW"),
        entry("Date", K::Text, T::GameInfo, "DT"),
        entry("Place", K::Text, T::GameInfo, std::nullopt),
        entry("Title", K::Text, T::GameInfo, std::nullopt),
        entry("Rule", K::Text, T::GameInfo, std::nullopt),
        entry("Copyright", K::Text, T::GameInfo, "CP"),
        entry("vertex", K::Text, T::Move, std::nullopt),
        entry("color", K::Text, T::Move, std::nullopt),
        entry("node", K::Number, T::Move, std::nullopt),
        entry("time", K::Text, T::Move, std::nullopt),
        entry("comment", K::TextBlock, T::None, "C"),
    };
}

Result<Converted, Malformed> import(std::string_view text) {
    const PropertyTable& table = property_table_for(RecordFormat::Ugf);
    Converted out;
    out.format = RecordFormat::Ugf;
    out.root = new_root(19);
    SgfNode& root = out.root;
    // Stays 19 unless a readable Size arrives; it turns rows upside down and bounds both
    // coordinates below.
    std::uint64_t size = 19;
    std::optional<std::string> section;
    std::vector<ImportedMove> moves;
    std::vector<Comment> comments;

    const auto lines = split_lines(text);
    std::size_t i = 0;
    while (i < lines.size()) {
        // Warnings and source fields carry this zero-based index, saved before i moves on, because
        // the comment branch advances i further.
        const std::size_t index = i;
        const std::string_view line = trim_space(lines[i]);
        ++i;
        if (line.empty())
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        // Lines before the first section heading are ignored.
        if (!section)
            continue;

        if (*section == "Header") {
            const std::size_t eq = line.find('=');
            if (eq == std::string_view::npos)
                continue;
            const std::string_view key = line.substr(0, eq);
            const std::string_view value = line.substr(eq + 1);
            // The check and the header copy come before the key is looked at, so an entry with no
            // SGF counterpart is still kept as a source field.
            check_field(out.warnings, table, key, value, index);
            out.header.push_back(source_field(key, value, index));
            // The uses of f[0] below rely on split_at giving at least one piece, even for an empty
            // value.
            const auto f = split_at(value, ',');
            if (key == "Hdcp" && f.size() >= 2)
                check_field(out.warnings, table, "Komi", f[1], index);
            if (key == "Size") {
                const std::string_view trimmed = trim_space(value);
                // A Size that is no number or is above 255 sets no SZ and leaves the side as it
                // was.
                if (auto n = text::parse_unsigned(trimmed, 255)) {
                    node_set(root, "SZ", {trimmed});
                    size = side_read_on(*n);
                }
            } else if (key == "Hdcp") {
                // Hdcp carries handicap and komi together: "2,6.5" gives HA 2 and KM 6.5, while
                // "0,6.5" gives KM alone.
                if (f[0] != "0")
                    node_set(root, "HA", {f[0]});
                if (f.size() >= 2)
                    node_set(root, "KM", {f[1]});
            } else if (key == "Rule") {
                node_set(root, "RU", {rule_name(value)});
            } else if (key == "Date") {
                std::string date(f[0]);
                // Slashes become hyphens, the separator SGF dates use; what follows the first
                // comma is not part of f[0].
                for (char& c : date) {
                    if (c == '/')
                        c = '-';
                }
                node_set(root, "DT", {std::string_view(date)});
            } else if (key == "Winner") {
                // "B,3.5" becomes "B+3.5". Without a second piece there is no RE, though the
                // source field is already in the header.
                if (f.size() >= 2) {
                    node_set(root, "RE", {std::string(f[0]) + "+" + std::string(f[1])});
                }
            } else if (key == "PlayerB") {
                node_set(root, "PB", {f[0]});
                if (f.size() >= 2)
                    node_set(root, "BR", {f[1]});
            } else if (key == "PlayerW") {
                node_set(root, "PW", {f[0]});
                if (f.size() >= 2)
                    node_set(root, "WR", {f[1]});
            } else if (key == "Copyright") {
                // The whole value is used rather than f[0], so commas in the notice survive.
                node_set(root, "CP", {value});
            }
            continue;
        }

        if (*section == "Data") {
            const auto f = split_at(line, ',');
            if (f.size() < 3)
                continue;
            check_field(out.warnings, table, "vertex", f[0], index);
            check_field(out.warnings, table, "color", f[1], index);
            check_field(out.warnings, table, "node", f[2], index);
            if (f.size() >= 4)
                check_field(out.warnings, table, "time", f[3], index);
            // The vertex: a column letter (either case) and a row capital counted upwards
            // from the bottom, both below the board size.
            if (f[0].size() < 2)
                continue;
            char column = f[0][0];
            if (column >= 'A' && column <= 'Z')
                column = static_cast<char>(column - 'A' + 'a');
            const char row_letter = f[0][1];
            // Both must be letters before the subtractions below, which would otherwise go
            // negative and wrap to huge unsigned values.
            if (column < 'a' || column > 'z' || row_letter < 'A' || row_letter > 'Z')
                continue;
            const auto x = static_cast<std::uint64_t>(column - 'a');
            const auto row = static_cast<std::uint64_t>(row_letter - 'A');
            if (x >= size || row >= size)
                continue;
            // The row counts from the bottom and SGF counts from the top. On 19 lines "DP" has x 3
            // and row 15, so y is 18 - 15 = 3 and the point is "dd". The check above keeps the
            // subtraction from wrapping.
            const std::uint64_t y = size - 1 - row;
            // SGF letters name 52 lines; on a larger board the row has no SGF name, and the
            // line is dropped rather than written as something that is not a letter.
            if (y > 51) {
                out.warnings.push_back(
                    Warning{warning::FieldNotOfType{"vertex", std::string(f[0]),
                                                    ValueType(ValueTypeKind::Point)},
                            index});
                continue;
            }
            const std::string point =
                point_value(static_cast<unsigned>(x), static_cast<unsigned>(y));
            const auto node_number = parse_number(f[2]);
            // A number below 1, or one that does not read, marks a stone placed before play. Its
            // fields go to the header because out.moves has entries for played moves alone.
            if (!node_number || *node_number < 1) {
                node_add_value(root, "AB", point);
                auto fields = data_fields(f, index);
                out.header.insert(out.header.end(), fields.begin(), fields.end());
                continue;
            }
            // The first letter decides, so "B1" is Black.
            if (f[1].empty() || (f[1][0] != 'B' && f[1][0] != 'W'))
                continue;
            // moves and out.moves must grow together, since a comment later finds its move's
            // fields by position. Moves stay in file order; the node number does not sort them.
            moves.emplace_back(f[1][0] == 'B' ? "B" : "W", point);
            out.moves.push_back(data_fields(f, index));
            continue;
        }

        if (*section == "ReviewComment") {
            if (line.size() < COMMENT_MARK.size() || !starts_with(line, COMMENT_MARK))
                continue;
            std::string_view rest = line.substr(COMMENT_MARK.size());
            // Both ".Comment,12" and ".Comment12" leave "12" here; anything after a further comma
            // is cut off below.
            while (!rest.empty() && rest.front() == ',')
                rest.remove_prefix(1);
            const std::size_t comma = rest.find(',');
            if (comma != std::string_view::npos)
                rest = rest.substr(0, comma);
            const auto n =
                text::parse_unsigned(trim_space(rest), std::numeric_limits<std::uint64_t>::max());
            Comment c;
            // Numbers count from 1 with the root first: 1 is the root and 2 the first move. A
            // missing, unreadable or zero number also falls to the root.
            c.offset = n && *n >= 1 ? *n - 1 : 0;
            c.line = index;
            // The text runs to the next line that starts with the mark at its very first byte.
            while (i < lines.size() && !starts_with(lines[i], COMMENT_MARK)) {
                c.text += trim_space(lines[i]);
                c.text += '\n';
                ++i;
            }
            check_field(out.warnings, table, "comment", c.text, index);
            comments.push_back(std::move(c));
            continue;
        }
    }

    const std::size_t move_count = moves.size();
    build_main_line(root, moves);

    // The main line's nodes by depth, found once: each comment names its node by number.
    std::vector<SgfNode*> line{&root};
    // The pointers stay usable because no child is added after this point; the steps below set
    // properties.
    while (!line.back()->children.empty())
        line.push_back(&line.back()->children.front());
    // Comments of one node are joined in file order and stored once, so many comments on
    // one move cost their length, not their length times their number.
    std::vector<std::optional<std::string>> added(line.size());
    for (const auto& c : comments) {
        // The source field loses its trailing space, but the text joined into C keeps its line
        // breaks, so the next comment on that node starts on a new line.
        SourceField field = source_field("comment", trim_end_space(c.text), c.line);
        if (c.offset >= 1 && c.offset <= move_count) {
            out.moves[c.offset - 1].push_back(std::move(field));
        } else {
            out.header.push_back(std::move(field));
        }
        // A comment numbered past the last node survives as a header field but sets no C.
        if (c.offset >= line.size())
            continue;
        auto& joined = added[c.offset];
        if (!joined)
            joined = std::string(node_first(*line[c.offset], "C").value_or(std::string_view()));
        *joined += c.text;
    }
    for (std::size_t depth = 0; depth < line.size(); ++depth) {
        if (added[depth])
            node_set(*line[depth], "C", {std::string_view(*added[depth])});
    }

    // With neither a move nor a PB the text does not count as a game; setup stones alone are not
    // enough.
    if (move_count == 0 && !node_first(root, "PB")) {
        return fail(Malformed{malformed::Empty{RecordFormat::Ugf}});
    }
    return out;
}

}  // namespace moriv::sgf::import::ugf
