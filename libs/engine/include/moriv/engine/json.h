#pragma once
// A small JSON value for the engine's protocol: objects keep their members in the order
// read (duplicates included, so the readers can refuse them), numbers remember whether they
// were written as integers, and the writer prints the compact form KataGo is sent: keys in
// ascending byte order, no white space, shortest round-trip floats.
//
// Pure values and functions; safe on any thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/base/result.h"

namespace moriv::engine::json {

struct Member;
class Value;
using Array = std::vector<Value>;
using Object = std::vector<Member>;

class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int, UInt, Float, String, List, Map };

    // The constructors and accessors are defined below Member, so that the variant is only
    // instantiated once every alternative is complete (clang insists).
    Value();
    Value(std::nullptr_t);      // NOLINT: implicit on purpose
    Value(bool b);              // NOLINT
    Value(int i);               // NOLINT
    Value(std::int64_t i);      // NOLINT
    Value(std::uint32_t u);     // NOLINT
    Value(std::uint64_t u);     // NOLINT
    Value(double d);            // NOLINT
    Value(const char* s);       // NOLINT
    Value(std::string s);       // NOLINT
    Value(std::string_view s);  // NOLINT
    Value(Array a);             // NOLINT
    Value(Object o);            // NOLINT

    Kind kind() const;

    bool is_null() const { return kind() == Kind::Null; }

    bool is_number() const {
        return kind() == Kind::Int || kind() == Kind::UInt || kind() == Kind::Float;
    }

    const bool* as_bool() const;
    // A negative integer (non-negative integers are always UInt).
    const std::int64_t* as_int() const;
    const std::uint64_t* as_uint() const;
    const double* as_float() const;
    // Any number as a double.
    double number() const;
    const std::string* as_string() const;
    const Array* as_array() const;
    Array* as_array();
    const Object* as_object() const;
    Object* as_object();

    // Equal by value: numbers of the same kind and value, objects as maps (member order
    // does not matter; the last of duplicated keys counts).
    bool operator==(const Value& o) const;

private:
    using Storage = std::variant<std::nullptr_t,
                                 bool,
                                 std::int64_t,
                                 std::uint64_t,
                                 double,
                                 std::string,
                                 Array,
                                 Object>;
    void normalise();
    Storage data_;
};

struct Member {
    std::string key;
    Value value;
    bool operator==(const Member&) const = default;
};

inline Value::Value() : data_(nullptr) {}

inline Value::Value(std::nullptr_t) : data_(nullptr) {}

inline Value::Value(bool b) : data_(b) {}

inline Value::Value(int i) : data_(static_cast<std::int64_t>(i)) {
    normalise();
}

inline Value::Value(std::int64_t i) : data_(i) {
    normalise();
}

inline Value::Value(std::uint32_t u) : data_(static_cast<std::uint64_t>(u)) {}

inline Value::Value(std::uint64_t u) : data_(u) {}

inline Value::Value(double d) : data_(d) {}

inline Value::Value(const char* s) : data_(std::string(s)) {}

inline Value::Value(std::string s) : data_(std::move(s)) {}

inline Value::Value(std::string_view s) : data_(std::string(s)) {}

inline Value::Value(Array a) : data_(std::move(a)) {}

inline Value::Value(Object o) : data_(std::move(o)) {}

inline Value::Kind Value::kind() const {
    return static_cast<Kind>(data_.index());
}

inline const bool* Value::as_bool() const {
    return std::get_if<bool>(&data_);
}

inline const std::int64_t* Value::as_int() const {
    return std::get_if<std::int64_t>(&data_);
}

inline const std::uint64_t* Value::as_uint() const {
    return std::get_if<std::uint64_t>(&data_);
}

inline const double* Value::as_float() const {
    return std::get_if<double>(&data_);
}

inline const std::string* Value::as_string() const {
    return std::get_if<std::string>(&data_);
}

inline const Array* Value::as_array() const {
    return std::get_if<Array>(&data_);
}

inline Array* Value::as_array() {
    return std::get_if<Array>(&data_);
}

inline const Object* Value::as_object() const {
    return std::get_if<Object>(&data_);
}

inline Object* Value::as_object() {
    return std::get_if<Object>(&data_);
}

inline void Value::normalise() {
    if (auto* i = std::get_if<std::int64_t>(&data_); i && *i >= 0) {
        data_ = static_cast<std::uint64_t>(*i);
    }
}

// What went wrong reading JSON text; `offset` is the byte where the reader stopped.
struct ParseError {
    std::string message;
    std::size_t offset = 0;
    bool operator==(const ParseError&) const = default;
};

// The nesting depth accepted from outside input (engine lines are at most a few levels).
inline constexpr std::size_t MAX_DEPTH = 128;

// Reads one JSON value. White space (space, tab, CR, LF) may surround it; anything else
// after it is "trailing characters". Text that is not valid UTF-8 is refused.
Result<Value, ParseError> parse(std::string_view text);

// Appends the compact form of the value: object keys sorted by their bytes (a duplicated key
// is written once, with its last value), floats in their shortest round-trip form ("7.0",
// "1e16", "1.5e-7"), non-finite floats as null.
void write(const Value& v, std::string& out);
std::string to_string(const Value& v);

// The shortest decimal text that reads back to `d`, as the protocol writes floats.
void write_float(double d, std::string& out);

// String literals are written by moriv::text::append_json_string (libs/base).

// The value of `key` in an object (the last one when repeated), or null.
const Value* find(const Object& o, std::string_view key);

}  // namespace moriv::engine::json
