#include "value_kind.h"

#include <string_view>

namespace moriv::app::document {

namespace {

// The word of a type that is neither composed nor an alternative; empty for those two.
std::string_view simple_kind_name(sgf::ValueTypeKind kind) {
    using sgf::ValueTypeKind;
    switch (kind) {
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
            return "text-block";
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
        case ValueTypeKind::Either:
            break;
    }
    return {};
}

// "a-b" for a composed type of two simple ones; empty when either side is composite.
std::string pair_name(const sgf::ValueType& type) {
    const std::string_view a = simple_kind_name(type.first().kind());
    const std::string_view b = simple_kind_name(type.second().kind());
    if (a.empty() || b.empty())
        return {};
    return std::string(a) + "-" + std::string(b);
}

}  // namespace

std::string value_kind_name(const sgf::ValueType& type) {
    using sgf::ValueTypeKind;
    if (const std::string_view simple = simple_kind_name(type.kind()); !simple.empty())
        return std::string(simple);
    if (type.kind() == ValueTypeKind::Compose) {
        const std::string both = pair_name(type);
        for (std::string_view named :
             {"number-number", "number-text", "text-text", "point-text", "point-point"}) {
            if (both == named)
                return both;
        }
        return "other";
    }
    // An alternative: a simple first choice, then a composed second one of two simple types.
    const std::string_view first = simple_kind_name(type.first().kind());
    const std::string second =
        type.second().kind() == ValueTypeKind::Compose ? pair_name(type.second()) : std::string();
    if (first == "number" && second == "number-number")
        return "number-or-size";
    if (first == "flag" && second == "number-text")
        return "flag-or-number-text";
    return "other";
}

}  // namespace moriv::app::document
