/*
 * Decides whether the raw text of SGF property values fits the type each property is declared
 * with, and reports what does not fit. A type is a small tree: leaves are simple kinds tested by
 * the helpers here, and inner nodes are a colon-joined pair or a choice of two, which
 * value_matches walks recursively. The built-in table gives each identifier its type, how many
 * values it takes and its property class. Control normally runs from property_table through
 * property_info to check_property, which applies value_matches to the values one by one. The
 * checks return findings or a result and alter no input; the table, built on first use and const
 * afterwards, is the only shared state.
 */
#include "moriv/sgf/properties.h"

#include <utility>

#include "moriv/base/assert.h"
#include "moriv/base/text.h"
#include "moriv/sgf/values.h"

namespace moriv::sgf {

// ---- value types ----

ValueType::ValueType(ValueTypeKind simple) : kind_(simple) {
    // The two kinds with children have to come from compose() or either(). Built here they would
    // hold null children, and first(), second() and the recursive walks below depend on those
    // being set.
    MORIV_ASSERT(simple != ValueTypeKind::Compose && simple != ValueTypeKind::Either);
}

// Takes the children as shared pointers to const, so copies of a type can share one subtree
// without being able to change it through each other.
ValueType::ValueType(ValueTypeKind kind,
                     std::shared_ptr<const ValueType> first,
                     std::shared_ptr<const ValueType> second)
    : kind_(kind), first_(std::move(first)), second_(std::move(second)) {}

// Moves both parts to the heap, since a type cannot contain itself by value. Order matters:
// `first` is matched against the text before the colon, `second` against the text after it.
ValueType ValueType::compose(ValueType first, ValueType second) {
    return ValueType(ValueTypeKind::Compose, std::make_shared<const ValueType>(std::move(first)),
                     std::make_shared<const ValueType>(std::move(second)));
}

// The alternatives are tried in this order, which affects the printed name and equality but not
// which texts match.
ValueType ValueType::either(ValueType first, ValueType second) {
    return ValueType(ValueTypeKind::Either, std::make_shared<const ValueType>(std::move(first)),
                     std::make_shared<const ValueType>(std::move(second)));
}

// Valid only on a composed or either type; a simple kind has no child and trips the assert.
const ValueType& ValueType::first() const {
    MORIV_ASSERT(first_ != nullptr);
    return *first_;
}

const ValueType& ValueType::second() const {
    MORIV_ASSERT(second_ != nullptr);
    return *second_;
}

// Structural comparison that follows the children instead of comparing pointers, so two separately
// built types are equal. The order of alternatives counts: "flag or number" differs from "number
// or flag".
bool operator==(const ValueType& a, const ValueType& b) noexcept {
    if (a.kind_ != b.kind_) {
        return false;
    }
    // The kinds are already equal here, so a null child means both sides are simple and nothing is
    // left to compare. This test also keeps the dereferences below off null pointers.
    if (a.first_ == nullptr) {
        return true;
    }
    // Types nest two or three levels deep at most; plain recursion is fine here.
    return *a.first_ == *b.first_ && *a.second_ == *b.second_;
}

// Builds the readable name recursively. No brackets are added, so a choice between a number and a
// pair of numbers reads "number or number:number".
std::string value_type_name(const ValueType& type) {
    switch (type.kind()) {
        case ValueTypeKind::Flag:
            return "flag";
        case ValueTypeKind::Number:
            return "number";
        case ValueTypeKind::Real:
            return "real";
        case ValueTypeKind::Emphasis:
            return "emphasis";
        case ValueTypeKind::Color:
            return "color";
        case ValueTypeKind::Text:
            return "text";
        case ValueTypeKind::TextBlock:
            return "text block";
        case ValueTypeKind::Date:
            return "date";
        case ValueTypeKind::Result:
            return "result";
        case ValueTypeKind::Point:
            return "point";
        case ValueTypeKind::Move:
            return "move";
        case ValueTypeKind::Stone:
            return "stone";
        case ValueTypeKind::Compose:
            return value_type_name(type.first()) + ":" + value_type_name(type.second());
        case ValueTypeKind::Either:
            return value_type_name(type.first()) + " or " + value_type_name(type.second());
    }
    return {};
}

// ---- value tests ----

namespace {

using moriv::text::trim;

bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_two_letters(std::string_view s) {
    return s.size() == 2 && is_ascii_letter(s[0]) && is_ascii_letter(s[1]);
}

bool all_digits(std::string_view s) {
    // Without this an empty text would pass, as the loop would find no bad character.
    // two_byte_number and piece_reads rely on at least one digit being present.
    if (s.empty()) {
        return false;
    }
    for (char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Exactly two bytes read as an unsigned number (optional "+", digits) within [lo, hi].
bool two_byte_number(std::string_view s, unsigned lo, unsigned hi) {
    if (s.size() != 2) {
        return false;
    }
    std::string_view digits = s;
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    // "+5" leaves "5" and gives 5, while "++" leaves "+" and is refused here. With two bytes at
    // most the sum below cannot exceed 99, so it needs no overflow check.
    if (!all_digits(digits)) {
        return false;
    }
    unsigned v = 0;
    for (char c : digits) {
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    return v >= lo && v <= hi;
}

// Position 0 is a four-digit year, 1 a month and 2 a day. The day is held to 1 to 31 whatever the
// month, so "1996-02-31" reads.
bool piece_reads(std::size_t position, std::string_view piece) {
    switch (position) {
        case 0:
            return piece.size() == 4 && all_digits(piece);
        case 1:
            return two_byte_number(piece, 1, 12);
        default:
            return two_byte_number(piece, 1, 31);
    }
}

// Reads a comma-separated list of dates whose later parts may be shortened, taking their missing
// leading pieces from the part before. Only the shape and ranges are tested; no date value is
// produced.
bool date_reads(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    std::size_t precision = 0;  // of the previous part; 0 before the first part
    bool first_part = true;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view part = text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        std::string_view pieces[3];
        std::size_t count = 0;
        std::size_t p = 0;
        while (true) {
            const std::size_t dash = part.find('-', p);
            const std::string_view piece =
                part.substr(p, dash == std::string_view::npos ? std::string_view::npos : dash - p);
            // An empty piece comes from a doubled or trailing dash, or from an empty part such as
            // the one after a final comma. The count test has to precede the store below, as a
            // fourth piece would be written past the end of the array.
            if (piece.empty() || count == 3) {
                return false;
            }
            pieces[count++] = piece;
            if (dash == std::string_view::npos) {
                break;
            }
            p = dash + 1;
        }
        std::size_t position = 0;
        if (count >= 2 && pieces[0].size() == 4) {
            position = 0;
        } else {
            if (first_part) {
                return false;
            }
            // A shortened part lines up with the last pieces of the one before. After "1996-05-06"
            // the precision is 3, so "07" starts at 3 - 1 = 2 and is a day, while "07-08" starts
            // at 3 - 2 = 1 and is a month and a day.
            position = precision > count ? precision - count : 0;
        }
        for (std::size_t k = 0; k < count; ++k) {
            if (position + k > 2 || !piece_reads(position + k, pieces[k])) {
                return false;
            }
        }
        // Carries forward how deep this part reached, so shortenings can chain: in
        // "1996-05-06,07,08" the precision stays 3 and both short parts are read as days.
        precision = position + count;
        first_part = false;
        if (comma == std::string_view::npos) {
            return true;
        }
        start = comma + 1;
    }
}

bool result_reads(std::string_view text) {
    if (text.empty() || text == "0" || text == "?" || text == "Draw" || text == "Void") {
        return true;
    }
    const std::size_t plus = text.find('+');
    // Requires exactly one character before the first plus sign. A text without a plus gives npos
    // and fails here too, so text[0] and substr(2) are only used on texts of at least two
    // characters.
    if (plus != 1 || (text[0] != 'B' && text[0] != 'W')) {
        return false;
    }
    const std::string_view rest = text.substr(2);
    // Nothing after the plus is accepted, so "B+" reads as a win with no stated margin. Words are
    // compared with exact case; other endings must parse as a real number, as in "W+3.5".
    if (rest.empty() || rest == "R" || rest == "T" || rest == "F" || rest == "Time" ||
        rest == "Resign" || rest == "Forfeit") {
        return true;
    }
    return parse_real(rest).has_value();
}

bool simple_matches(ValueTypeKind kind, std::string_view text) {
    switch (kind) {
        case ValueTypeKind::Flag:
            return text.empty();
        case ValueTypeKind::Number:
            return parse_number(text).has_value();
        case ValueTypeKind::Real:
            return parse_real(text).has_value();
        case ValueTypeKind::Emphasis:
            return text == "1" || text == "2";
        case ValueTypeKind::Color: {
            // Color alone is trimmed and accepts lower case, so " b " matches here, whereas the
            // other kinds get the text exactly as it stands.
            const std::string_view t = trim(text);
            return t == "B" || t == "W" || t == "b" || t == "w";
        }
        case ValueTypeKind::Text:
        case ValueTypeKind::TextBlock:
            return true;
        case ValueTypeKind::Date:
            return date_reads(text);
        case ValueTypeKind::Result:
            return result_reads(text);
        case ValueTypeKind::Point:
        case ValueTypeKind::Stone:
            return is_two_letters(text);
        case ValueTypeKind::Move:
            // An empty move is accepted because SGF writes a pass that way; points and stones
            // always need their two letters.
            return text.empty() || is_two_letters(text);
        // value_matches takes these kinds apart before calling, so they do not arrive from there;
        // the cases keep the switch complete and answer false.
        case ValueTypeKind::Compose:
        case ValueTypeKind::Either:
            break;
    }
    return false;
}

}  // namespace

bool value_matches(const ValueType& type, std::string_view text) {
    switch (type.kind()) {
        case ValueTypeKind::Compose: {
            // Splits at the first colon only, and later colons stay in the second part. For a
            // point and text pair, "aa:b:c" is tested as "aa" and "b:c".
            const std::size_t colon = text.find(':');
            if (colon == std::string_view::npos) {
                return false;
            }
            return value_matches(type.first(), text.substr(0, colon)) &&
                   value_matches(type.second(), text.substr(colon + 1));
        }
        case ValueTypeKind::Either:
            return value_matches(type.first(), text) || value_matches(type.second(), text);
        default:
            return simple_matches(type.kind(), text);
    }
}

moriv::Result<void, ValueType> check_value(const ValueType& type, std::string_view text) {
    if (value_matches(type, text)) {
        return {};
    }
    // The failure carries the whole expected type, not the nested part that did not match, so a
    // caller can name everything that would have been accepted.
    return moriv::fail(type);
}

namespace {

// Shared body of both check_property overloads. Any container works that has size() and indexing
// to something usable as a string_view. An empty container yields no findings.
template <typename Values>
std::vector<Finding> findings_of(const PropertyInfo& entry, const Values& values) {
    std::vector<Finding> out;
    const std::size_t n = values.size();
    // Reported once for the property, with no type and index 0, however many values are extra.
    // Checking then goes on, so the individual values can add their own findings.
    if (entry.count == ValueCount::One && n >= 2) {
        out.push_back(
            Finding{FindingWhat::TooManyValues, std::nullopt, std::string(entry.identifier), 0});
    }
    // A lone empty value is how such a list is written when it has no elements. Without this exit
    // it would be reported, since an empty text is not a point. An empty value among several is
    // still checked below.
    if (entry.count == ValueCount::EList && n == 1 && values[0].empty()) {
        return out;
    }
    const ValueTypeKind kind = entry.value_type.kind();
    // Lists of points or stones may abbreviate a rectangle by two corners, such as "aa:cc". This
    // is handled here, not in the type, so value_matches on a plain point still refuses that text.
    const bool rectangles = entry.count != ValueCount::One &&
                            (kind == ValueTypeKind::Point || kind == ValueTypeKind::Stone);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view v = values[i];
        if (rectangles) {
            const std::size_t colon = v.find(':');
            // Both corners must match the element type, but their relative order is not checked.
            // If either fails, control falls through to the plain test, which refuses the colon
            // form and records one finding for the value.
            if (colon != std::string_view::npos &&
                value_matches(entry.value_type, v.substr(0, colon)) &&
                value_matches(entry.value_type, v.substr(colon + 1))) {
                continue;
            }
        }
        if (!value_matches(entry.value_type, v)) {
            out.push_back(Finding{FindingWhat::NotOfType, entry.value_type,
                                  std::string(entry.identifier), i});
        }
    }
    return out;
}

PropertyTable build_sgf_table() {
    using K = ValueTypeKind;
    using C = ValueCount;
    using S = SgfPropertyType;
    // Lets each row below name a bare kind, which converts implicitly to a ValueType. The
    // identifier is kept as a view, which is sound because the rows pass string literals that live
    // as long as the program.
    const auto e = [](ValueType t, std::string_view id, C count, S type) {
        return PropertyInfo{std::move(t), id, std::nullopt, count, type};
    };
    PropertyTable t;
    t.reserve(77);
    t.push_back(e(K::Move, "B", C::One, S::Move));
    t.push_back(e(K::Move, "W", C::One, S::Move));
    t.push_back(e(K::Flag, "KO", C::One, S::Move));
    t.push_back(e(K::Number, "MN", C::One, S::Move));
    t.push_back(e(K::Stone, "AB", C::List, S::Setup));
    t.push_back(e(K::Stone, "AW", C::List, S::Setup));
    t.push_back(e(K::Point, "AE", C::List, S::Setup));
    t.push_back(e(K::Color, "PL", C::One, S::Setup));
    t.push_back(e(K::TextBlock, "C", C::One, S::None));
    t.push_back(e(K::Text, "N", C::One, S::None));
    t.push_back(e(K::Real, "V", C::One, S::None));
    t.push_back(e(ValueType::compose(K::Point, K::Text), "LB", C::List, S::None));
    t.push_back(e(K::Point, "L", C::List, S::None));
    t.push_back(e(ValueType::compose(K::Point, K::Point), "AR", C::List, S::None));
    t.push_back(e(ValueType::compose(K::Point, K::Point), "LN", C::List, S::None));
    // Accepts a single number as in "19", or a pair as in "19:13".
    t.push_back(e(ValueType::either(K::Number, ValueType::compose(K::Number, K::Number)), "SZ",
                  C::One, S::Root));
    t.push_back(e(ValueType::either(K::Flag, ValueType::compose(K::Number, K::Text)), "FG", C::One,
                  S::None));
    t.push_back(e(ValueType::compose(K::Text, K::Text), "AP", C::One, S::Root));
    t.push_back(e(K::Date, "DT", C::One, S::GameInfo));
    t.push_back(e(K::Result, "RE", C::One, S::GameInfo));
    t.push_back(e(K::TextBlock, "GC", C::One, S::GameInfo));
    t.push_back(e(K::Point, "DD", C::EList, S::Inherit));
    t.push_back(e(K::Point, "VW", C::EList, S::Inherit));
    t.push_back(e(K::Text, "MVD", C::List, S::None));
    t.push_back(e(K::Text, "MVA", C::One, S::None));
    t.push_back(e(K::Text, "MVN", C::List, S::Root));
    t.push_back(e(K::Real, "SBKV", C::One, S::None));
    t.push_back(e(K::Real, "SBKS", C::One, S::None));
    t.push_back(e(K::Text, "KT", C::List, S::None));
    t.push_back(e(K::Text, "KTV", C::One, S::Root));
    t.push_back(e(K::TextBlock, "LZ", C::One, S::None));
    t.push_back(e(K::TextBlock, "LZOP", C::One, S::None));
    for (std::string_view id : {"CR", "MA", "SL", "SQ", "TR"}) {
        t.push_back(e(K::Point, id, C::List, S::None));
    }
    for (std::string_view id : {"DM", "GB", "GW", "HO", "UC", "BM", "TE"}) {
        t.push_back(e(K::Emphasis, id, C::One, S::None));
    }
    t.push_back(e(K::Flag, "DO", C::One, S::None));
    t.push_back(e(K::Flag, "IT", C::One, S::None));
    t.push_back(e(K::Number, "FF", C::One, S::Root));
    t.push_back(e(K::Number, "GM", C::One, S::Root));
    t.push_back(e(K::Number, "ST", C::One, S::Root));
    t.push_back(e(K::Text, "CA", C::One, S::Root));
    t.push_back(e(K::Number, "PM", C::One, S::Inherit));
    t.push_back(e(K::Number, "OB", C::One, S::Move));
    t.push_back(e(K::Number, "OW", C::One, S::Move));
    t.push_back(e(K::Real, "BL", C::One, S::Move));
    t.push_back(e(K::Real, "WL", C::One, S::Move));
    t.push_back(e(K::Real, "TM", C::One, S::GameInfo));
    t.push_back(e(K::Real, "KM", C::One, S::GameInfo));
    t.push_back(e(K::Number, "HA", C::One, S::GameInfo));
    t.push_back(e(K::Point, "TB", C::EList, S::None));
    t.push_back(e(K::Point, "TW", C::EList, S::None));
    for (std::string_view id : {"AN", "BR", "BT", "CP", "EV", "GN", "ON", "OT", "PB", "PC", "PW",
                                "RO", "RU", "SO", "US", "WR", "WT"}) {
        t.push_back(e(K::Text, id, C::One, S::GameInfo));
    }
    // Catches a row added or dropped by accident. When the table is changed on purpose, this count
    // and the reserve above need to change with it.
    MORIV_ASSERT(t.size() == 77);
    return t;
}

}  // namespace

std::vector<Finding> check_property(const PropertyInfo& entry, const ValueList& values) {
    return findings_of(entry, values);
}

std::vector<Finding> check_property(const PropertyInfo& entry,
                                    const std::vector<std::string_view>& values) {
    return findings_of(entry, values);
}

// The static is initialised on the first call, and the language makes that safe when threads race
// to it. Callers share the one table by const reference.
const PropertyTable& property_table() {
    static const PropertyTable TABLE = build_sgf_table();
    return TABLE;
}

const PropertyInfo* property_info(const PropertyTable& table,
                                  std::string_view identifier) noexcept {
    // Linear search with an exact, case-sensitive comparison; the first match wins if a caller's
    // table repeats an identifier. The result points into `table`, so it is valid only while that
    // table lives and is not modified.
    for (const PropertyInfo& info : table) {
        if (info.identifier == identifier) {
            return &info;
        }
    }
    return nullptr;
}

}  // namespace moriv::sgf
