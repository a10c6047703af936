/*
 * Pins down the exact error texts and positions of RecordReader and the exact output of Writer.
 * Reading goes through one sample record: read_probe hands the field table and a callback to the
 * reader, the callback stores the field whose index it gets, and finish then deals with what
 * follows the record. error_of flattens the outcome to a string, so that a whole table of refusals
 * can be compared as plain text. The writer test sends one sequence of calls to both layouts, so
 * the two expected texts differ in white space alone.
 */
#include "moriv/json/records.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::json {
namespace {

// A record with one field of each kind the readers know.
struct Probe {
    std::string id;
    // This default and the others below are what remains when the text leaves the field out.
    std::uint32_t n = 0;
    bool flag = false;
    std::vector<std::string> tags;
    std::map<std::string, std::string> map;
    std::string kind;
    std::optional<double> elo;
    std::int32_t priority = 0;
};

// A field's position here is the index the callback in read_probe receives, and also its place in
// the array form, so ["a", 7, true] fills id, n and flag. Reordering the table means renumbering
// the switch. The bool marks a field that must be present: without id the reading fails, without n
// it does not.
constexpr FieldSpec PROBE_FIELDS[] = {
    {"id", true},   {"n", false},    {"flag", false}, {"tags", false},
    {"map", false}, {"kind", false}, {"elo", false},  {"priority", false},
};

Read<Probe> read_probe(std::string_view text) {
    RecordReader r(text);
    Probe p;
    // The name given here appears in messages such as "expected struct Probe".
    MORIV_TRY(r.record({"Probe", PROBE_FIELDS}, [&](std::size_t f) -> Read<void> {
        switch (f) {
            case 0:
                return store(r.text(), p.id);
            case 1:
                return store(r.u32(), p.n);
            case 2:
                return store(r.boolean(), p.flag);
            case 3:
                // The lambda runs once per element and appends the string it then fills. If the
                // text cannot be read an empty element may stay behind, but p is dropped along
                // with the error.
                return r.list(
                    [&]() -> Read<void> { return store(r.text(), p.tags.emplace_back()); });
            case 4:
                return store(r.text_map(), p.map);
            case 5:
                // Takes a bare string such as "k" or an object with one key whose value is null,
                // so {"eigen":null} stores "eigen".
                return store(r.named(), p.kind);
            case 6:
                return store(r.number_or_null(), p.elo);
            case 7:
                return store(r.i32(), p.priority);
        }
        // Every index of the table returns from the switch, so this is reached by none of the
        // eight fields.
        return {};
    }));
    // Must come after the record. White space may follow the value, but a second value is refused
    // as trailing characters.
    MORIV_TRY(r.finish());
    return p;
}

// Gives "read" on success, so callers can compare either outcome with one string.
std::string error_of(std::string_view text) {
    auto r = read_probe(text);
    return r ? std::string("read") : display(r.error());
}

TEST(RecordRules, RefusalsNameTheirCauseAndWhereReadingStopped) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };

    // Columns count from 1 and mostly name the last byte read: in {"id":1} the 1 is at column 7. A
    // container of the wrong kind is refused before its bracket is taken, so object_as_list gives
    // 17 although the brace stands at 18. Bad UTF-8 is reported at the closing quote, column 9,
    // not at the bad byte in column 8. A duplicate is refused at the end of the second key, before
    // its value is read, and a missing field at the closing brace.
    const Case cases[] = {
        {"empty", "", "EOF while parsing a value at line 1 column 0"},
        {"byte_order_mark", "\xEF\xBB\xBF{\"id\":\"a\"}", "expected value at line 1 column 1"},
        {"form_feed", "\f{\"id\":\"a\"}", "expected value at line 1 column 1"},
        {"second_value", R"({"id":"a"} {})", "trailing characters at line 1 column 12"},
        {"comma_before_brace", R"({"id":"a",})", "trailing comma at line 1 column 11"},
        {"comma_before_bracket", R"({"id":"a","tags":["x",]})",
         "trailing comma at line 1 column 23"},
        {"comma_in_map", R"({"id":"a","map":{"k":"v",}})", "trailing comma at line 1 column 26"},
        {"missing", R"({"n":1})", "missing field `id` at line 1 column 7"},
        {"missing_on_a_later_line", "{\n  \"n\": 1\n}", "missing field `id` at line 3 column 1"},
        {"duplicate", R"({"id":"a","id":"a"})", "duplicate field `id` at line 1 column 14"},
        {"wrong_kind", R"({"id":1})",
         "invalid type: integer `1`, expected a string at line 1 column 7"},
        {"negative_u32", R"({"id":"a","n":-1})",
         "invalid value: integer `-1`, expected u32 at line 1 column 16"},
        {"big_u32", R"({"id":"a","n":4294967296})",
         "invalid value: integer `4294967296`, expected u32 at line 1 column 24"},
        {"fraction", R"({"id":"a","n":1.0})",
         "invalid type: floating point `1.0`, expected u32 at line 1 column 17"},
        {"exponent", R"({"id":"a","n":1e3})",
         "invalid type: floating point `1000.0`, expected u32 at line 1 column 17"},
        {"minus_zero", R"({"id":"a","n":-0})",
         "invalid type: floating point `-0.0`, expected u32 at line 1 column 16"},
        {"big_i32", R"({"id":"a","priority":2147483648})",
         "invalid value: integer `2147483648`, expected i32 at line 1 column 31"},
        {"number_as_bool", R"({"id":"a","flag":1})",
         "invalid type: integer `1`, expected a boolean at line 1 column 18"},
        {"string_as_bool", R"({"id":"a","flag":"true"})",
         "invalid type: string \"true\", expected a boolean at line 1 column 23"},
        {"null_list", R"({"id":"a","tags":null})",
         "invalid type: null, expected a sequence at line 1 column 21"},
        {"object_as_list", R"({"id":"a","tags":{}})",
         "invalid type: map, expected a sequence at line 1 column 17"},
        {"map_of_numbers", R"({"id":"a","map":{"a":1}})",
         "invalid type: integer `1`, expected a string at line 1 column 22"},
        {"array_as_map", R"({"id":"a","map":[]})",
         "invalid type: sequence, expected a map at line 1 column 16"},
        {"string_as_record", R"("x\"y")",
         "invalid type: string \"x\\\"y\", expected struct Probe at line 1 column 6"},
        {"empty_array_record", "[]",
         "invalid length 0, expected struct Probe with 8 elements at line 1 column 2"},
        {"long_array_record", R"(["a",1,true,[],{},"k",null,0,9])",
         "trailing characters at line 1 column 30"},
        {"misspelt_null", R"({"id":nul})", "expected ident at line 1 column 10"},
        {"cut_literal", R"({"id":tr)", "EOF while parsing a value at line 1 column 8"},
        {"cut_number", R"({"id":1.)", "EOF while parsing a value at line 1 column 8"},
        {"no_comma", R"({"id":"a" "n":1})", "expected `,` or `}` at line 1 column 11"},
        {"no_list_comma", R"({"id":"a","tags":["a" "b"]})",
         "expected `,` or `]` at line 1 column 23"},
        {"no_colon", R"({"id" "a"})", "expected `:` at line 1 column 7"},
        {"bare_key", R"({id:1})", "key must be a string at line 1 column 2"},
        {"bad_escape", R"({"id":"\q"})", "invalid escape at line 1 column 9"},
        {"bad_utf8", "{\"id\":\"\xFF\"}", "invalid unicode code point at line 1 column 9"},
        {"control_character", "{\"id\":\"a\x01\"}",
         "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 9"},
        {"eof_in_list", R"({"id":"a","tags":[)", "EOF while parsing a list at line 1 column 18"},
        {"eof_after_comma", R"({"id":"a",)", "EOF while parsing a value at line 1 column 10"},
        {"eof_in_object", R"({"id":"a")", "EOF while parsing an object at line 1 column 9"},
        {"eof_in_string", R"({"id":"ab)", "EOF while parsing a string at line 1 column 9"},
        {"leading_zero", R"({"id":"a","n":01})", "invalid number at line 1 column 16"},
        {"huge_number", R"({"id":"a","elo":1e400})", "number out of range at line 1 column 21"},
        // The first error in document order wins over a later syntax error.
        {"type_before_syntax", R"({"id":1, "x": ]})",
         "invalid type: integer `1`, expected a string at line 1 column 7"},
        {"named_with_value", R"({"id":"a","kind":{"cuda":1}})",
         "invalid type: integer `1`, expected unit at line 1 column 26"},
        {"named_twice", R"({"id":"a","kind":{"cuda":null,"rocm":null}})",
         "expected value at line 1 column 29"},
        {"named_empty", R"({"id":"a","kind":{}})", "expected value at line 1 column 19"},
        {"named_number", R"({"id":"a","kind":5})", "expected value at line 1 column 18"},
        {"named_null", R"({"id":"a","kind": null})", "expected value at line 1 column 19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(error_of(c.text), c.error);
    }
}

// Unknown keys are skipped whatever their value and may repeat, unlike known fields, where a
// repeat is an error. Inside the text map a repeated key is allowed and the last value stays, so
// "b" ends as "3".
TEST(RecordRules, BothFormsReadWithDefaultsAndSkippedKeys) {
    auto object = read_probe(
        R"({"x":1,"tags":["p","q"],"x":[{"deep":[]}],"id":"a","map":{"b":"2","a":"1","b":"3"},)"
        R"("kind":{"eigen":null},"elo":3500,"priority":-5} )"
        "\r\n\t");
    ASSERT_TRUE(object) << display(object.error());
    EXPECT_EQ(object->id, "a");
    EXPECT_EQ(object->n, 0u);
    EXPECT_EQ(object->tags, (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(object->map, (std::map<std::string, std::string>{{"a", "1"}, {"b", "3"}}));
    EXPECT_EQ(object->kind, "eigen");
    // The text holds the integer 3500, which is accepted for a floating point field.
    EXPECT_EQ(object->elo, 3500.0);
    EXPECT_EQ(object->priority, -5);

    // An array may end early as long as the required fields are there; the fields after flag keep
    // their defaults.
    auto array = read_probe(R"(["a", 7, true])");
    ASSERT_TRUE(array) << display(array.error());
    EXPECT_EQ(array->id, "a");
    EXPECT_EQ(array->n, 7u);
    EXPECT_TRUE(array->flag);
    EXPECT_TRUE(array->tags.empty());
    EXPECT_FALSE(array->elo.has_value());
}

TEST(RecordRules, NestingStopsAtLevel128WhereverItStands) {
    // The outer object counts as one level, hence levels - 1 arrays. levels must be at least 1, or
    // the subtraction wraps round.
    auto skipped = [](std::size_t levels) {
        return R"({"id":"a","x":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') +
               "}";
    };
    EXPECT_EQ(error_of(skipped(127)), "read");
    // The 14 bytes before the first bracket plus 127 brackets make column 141, so the error falls
    // on the bracket that opens level 128. In the text below the prefix has 5 bytes, which gives
    // 132.
    EXPECT_EQ(error_of(skipped(128)), "recursion limit exceeded at line 1 column 141");
    // Far deeper than any stack would take.
    EXPECT_EQ(error_of(R"({"x":)" + std::string(100'000, '[')),
              "recursion limit exceeded at line 1 column 132");
}

TEST(JsonWriter, IndentedAndCompactLayouts) {
    // Inside an object a key comes before its value, and each begin has its matching end.
    auto write = [](Writer& w) {
        w.begin_object();
        w.key("name");
        w.string("a \"q\" \\ \n\t\b\f\r\x01\x1b/é");
        w.key("empty");
        // Closed at once to show that an empty container stays on one line as [] or {} even in the
        // indented layout.
        w.begin_array();
        w.end_array();
        w.key("none");
        w.begin_object();
        w.end_object();
        w.key("list");
        w.begin_array();
        w.u64(0);
        w.i64(-5);
        w.begin_object();
        w.key("t");
        w.boolean(true);
        w.end_object();
        // Follows a closed object, so it checks that the comma is written after a nested container
        // too.
        w.null();
        w.end_array();
        w.end_object();
    };
    Writer indented(Writer::Style::Indented);
    write(indented);
    // The raw string is compared byte for byte, so its line breaks and two-space steps are part of
    // the check. No newline follows the last brace.
    EXPECT_EQ(indented.text(), R"({
  "name": "a \"q\" \\ \n\t\b\f\r\u0001\u001b/é",
  "empty": [],
  "none": {},
  "list": [
    0,
    -5,
    {
      "t": true
    },
    null
  ]
})");
    // A new writer, because the first one already holds a finished text.
    Writer compact(Writer::Style::Compact);
    write(compact);
    EXPECT_EQ(compact.text(),
              R"({"name":"a \"q\" \\ \n\t\b\f\r\u0001\u001b/é","empty":[],"none":{},)"
              R"("list":[0,-5,{"t":true},null]})");
}

}  // namespace
}  // namespace moriv::json
