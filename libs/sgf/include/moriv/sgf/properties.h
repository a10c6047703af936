#pragma once
// The SGF property table (identifier, value type, count, SGF property type) and the checks
// of value texts against value types. Record formats of other servers build tables of the
// same entry type.
//
// Thread contract: the table is built once, on first use, and only read afterwards; every
// function here is safe to call from any thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/sgf/node.h"

namespace moriv::sgf {

// The simple kinds of value, then the two composite ones, in their fixed order.
enum class ValueTypeKind : std::uint8_t {
    Flag = 0,
    Number = 1,
    Real = 2,
    Emphasis = 3,
    Color = 4,
    Text = 5,
    TextBlock = 6,
    Date = 7,
    Result = 8,
    Point = 9,
    Move = 10,
    Stone = 11,
    Compose = 12,  // first:second
    Either = 13,   // first, or failing that second
};

// The type of a property value. Compose and Either hold two sub-types (immutable, shared),
// so types nest.
class ValueType {
public:
    // Text.
    ValueType() noexcept : kind_(ValueTypeKind::Text) {}

    // A simple type; kind must not be Compose or Either (that stops the program).
    ValueType(ValueTypeKind simple);  // NOLINT: implicit on purpose
    static ValueType compose(ValueType first, ValueType second);
    static ValueType either(ValueType first, ValueType second);

    ValueTypeKind kind() const noexcept { return kind_; }

    // The sub-types of a Compose or Either (asking a simple type stops the program).
    const ValueType& first() const;
    const ValueType& second() const;

    friend bool operator==(const ValueType& a, const ValueType& b) noexcept;

private:
    ValueType(ValueTypeKind kind,
              std::shared_ptr<const ValueType> first,
              std::shared_ptr<const ValueType> second);

    ValueTypeKind kind_;
    std::shared_ptr<const ValueType> first_;
    std::shared_ptr<const ValueType> second_;
};

// "flag", "number", ..., "point:text", "number or number:number".
std::string value_type_name(const ValueType& type);

// How many values a property takes.
enum class ValueCount : std::uint8_t {
    One = 0,    // exactly one value
    List = 1,   // one or more
    EList = 2,  // a list that may be empty, written as one empty value
};

// The SGF property type of an entry.
enum class SgfPropertyType : std::uint8_t {
    Root = 0,
    GameInfo = 1,
    Setup = 2,
    Move = 3,
    None = 4,
    Inherit = 5,
};

// One entry of a property table.
struct PropertyInfo {
    ValueType value_type;
    std::string_view identifier;  // a constant text
    // For tables of other record formats: the SGF identifier the field corresponds to.
    std::optional<std::string_view> sgf_identifier;
    ValueCount count = ValueCount::One;
    SgfPropertyType sgf_type = SgfPropertyType::None;
};

using PropertyTable = std::vector<PropertyInfo>;

// The SGF property table (77 entries), built on first use and shared for the process's life.
const PropertyTable& property_table();

// The first entry with exactly this identifier, or nullptr.
const PropertyInfo* property_info(const PropertyTable& table, std::string_view identifier) noexcept;

// Whether the text reads as the type (no board bounds: letters only for points).
bool value_matches(const ValueType& type, std::string_view text);

// Passes, or fails with (a copy of) the type given.
moriv::Result<void, ValueType> check_value(const ValueType& type, std::string_view text);

// A finding of check_property.
enum class FindingWhat : std::uint8_t { TooManyValues, NotOfType };

struct Finding {
    FindingWhat what = FindingWhat::TooManyValues;
    std::optional<ValueType> type;  // the entry's whole type, for NotOfType
    std::string key;                // the entry's identifier
    std::size_t index = 0;          // the failing value's position; 0 for TooManyValues

    bool operator==(const Finding&) const = default;
};

// Findings for a property's values: too many values first, then one per failing value in
// value order.
std::vector<Finding> check_property(const PropertyInfo& entry, const ValueList& values);
std::vector<Finding> check_property(const PropertyInfo& entry,
                                    const std::vector<std::string_view>& values);

}  // namespace moriv::sgf
