#pragma once
// Reading typed records from JSON by one set of rules: a record as an object of named
// fields or as an array of its fields by position, keys of no field skipped, repeated
// and missing fields refused, numbers checked against their range, and every error a
// text ending with the line and column where reading stopped ("missing field `url` at
// line 14 column 5"). Arrays and objects nest at most 127 levels, the outer value being
// the first.
//
// The text is read once by nlohmann's parser into a flat list of its events (no document
// tree); the readers below then walk that list. A syntax error is kept until the walk
// reaches it, so the first error in document order is the one reported.
//
// A RecordReader borrows its text, which must outlive it. One thread at a time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "moriv/base/result.h"

namespace moriv::json {

// Why a record could not be read: the text and where reading stopped. The column counts
// the bytes of that line read so far (0 before its first byte).
struct ReadError {
    std::string message;
    std::uint64_t line = 1;
    std::uint64_t column = 0;
    bool operator==(const ReadError&) const = default;
};

// "missing field `url` at line 14 column 5".
std::string display(const ReadError& e);

template <typename T>
using Read = Result<T, ReadError>;

// Stores what was read in `into`, or passes the error on:
//   return store(reader.text(), asset.id);
template <typename T, typename U>
Read<void> store(Read<T>&& read, U& into) {
    if (!read)
        return fail(std::move(read).error());
    into = std::move(*read);
    return {};
}

// One field of a record, in declared order.
struct FieldSpec {
    std::string_view key;
    bool required = true;
};

// A record's name for error texts ("EngineAsset" reads as "struct EngineAsset") and its
// fields in declared order.
struct RecordSpec {
    std::string_view name;
    std::span<const FieldSpec> fields;
};

class RecordReader {
public:
    // Nesting allowed: the outer value is level 1, level 128 is refused.
    static constexpr std::size_t MAX_LEVELS = 127;

    explicit RecordReader(std::string_view text);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // ---- values at the reader's position; each consumes the value it reads ----
    // `expected` names what a value of another kind is refused for.
    Read<std::string> text(std::string_view expected = "a string");
    // null reads as absent.
    Read<std::optional<std::string>> text_or_null();
    Read<std::uint32_t> u32();
    Read<std::uint64_t> u64();
    Read<std::int32_t> i32();
    // Any JSON number.
    Read<double> number();
    Read<std::optional<double>> number_or_null();
    Read<bool> boolean();
    // An object of strings; a repeated key keeps its later value.
    Read<std::map<std::string, std::string>> text_map();
    // A value of an enumeration by name: a string, or an object whose one key is the name
    // and whose value is null.
    Read<std::string> named();
    // An array: `element` reads each element in turn.
    Read<void> list(const std::function<Read<void>()>& element);
    // A record in object or array form: `field` reads the value of the field at that
    // index. Fields not seen keep what the caller gave them (their defaults).
    Read<void> record(const RecordSpec& spec, const std::function<Read<void>(std::size_t)>& field);
    // Any value, skipped.
    Read<void> skip();
    // Only whitespace may follow the outer value.
    Read<void> finish();

    // ---- for values read in two passes (a tagged value whose tag may come last) ----
    enum class Shape : std::uint8_t { Object, Array, Other };
    // What the value at the reader's position is, or the syntax error that stands there.
    Read<Shape> shape();
    // Position of the next event; `seek` goes back to one. Reading a held-back value
    // again through seek reports its errors where they stand; `at_close` moves an error
    // to just after the closing bracket of the value that held it.
    std::size_t mark() const;
    void seek(std::size_t mark);
    // Opens the object or array at the position (shape() said which).
    void open();
    // When the container opened last has no more members or elements: consumes its
    // closing bracket and returns true.
    bool close_if_end();
    // The next key of the open object.
    Read<std::string> key();
    // Position just after the closing bracket consumed last.
    std::uint64_t last_end() const;
    // Position just after the last event consumed (a key, say).
    std::uint64_t consumed() const;
    // An error at a byte offset (bytes read so far).
    ReadError error_at(std::string message, std::uint64_t offset) const;
    // An error of the value at the position: "invalid type: {found}, expected {what}".
    ReadError invalid_type(std::string_view expected);
    // "invalid length {n}, expected {what}" at the offset.
    ReadError invalid_length(std::size_t n, std::string_view expected, std::uint64_t offset) const;

private:
    struct Events;
    ReadError pending() const;
    // Where the event at `index` begins.
    std::uint64_t start_of(std::size_t index) const;

    std::unique_ptr<Events> events_;
    std::size_t next_ = 0;
    std::uint64_t last_end_ = 0;
};

// Writes JSON: compact ({"a":1,"b":[true]}) or indented by two spaces per level, each
// member and element on its own line, ": " after keys, "{}" and "[]" for empty ones, and
// no line break after the last bracket. Strings get the JSON escapes of
// moriv::text::append_json_string (control characters as \u00xx in lower case); everything
// else, UTF-8 and "/" included, is written unchanged.
// The caller keeps the calls balanced.
class Writer {
public:
    enum class Style : std::uint8_t { Compact, Indented };

    explicit Writer(Style style, std::size_t reserve = 128);

    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    void key(std::string_view k);
    void string(std::string_view s);
    void u64(std::uint64_t v);
    void i64(std::int64_t v);
    void boolean(bool v);
    void null();

    const std::string& text() const { return out_; }

    std::string take() { return std::move(out_); }

private:
    void before_value();
    void newline(std::size_t level);

    Style style_;
    std::string out_;
    // One entry per open container: whether anything was written inside yet.
    std::string open_;  // 'e' empty, 'f' filled
    bool after_key_ = false;
};

}  // namespace moriv::json
