/*
 * Checks the table of known properties, the names printed for value types, and the verdicts on
 * values that do or do not fit. The tests look identifiers up through entry(), and findings() runs
 * check_property on the entry it gets and flattens the result into strings. That lets a row of the
 * large case table state its whole expected outcome as text. The last test calls check_value
 * directly, to pin the error it hands back.
 */
#include "moriv/sgf/properties.h"

#include <set>

#include <gtest/gtest.h>

namespace moriv::sgf {
namespace {

const PropertyInfo& entry(std::string_view id) {
    const PropertyInfo* info = property_info(property_table(), id);
    EXPECT_NE(info, nullptr) << id;
    return *info;
}

// Findings as short texts: "many" or "bad@<index>:<type name>".
std::vector<std::string> findings(std::string_view id, const ValueList& values) {
    // The order of the findings is kept, and the vectors are compared whole, so a row fixes the
    // order as well as the content.
    std::vector<std::string> out;
    for (const Finding& f : check_property(entry(id), values)) {
        EXPECT_EQ(f.key, id);
        if (f.what == FindingWhat::TooManyValues) {
            // This finding concerns the list as a whole, so neither its index nor its type is read
            // here.
            out.push_back("many");
        } else {
            out.push_back("bad@" + std::to_string(f.index) + ":" + value_type_name(*f.type));
        }
    }
    return out;
}

using Out = std::vector<std::string>;

TEST(PropertyTable, HoldsTheSeventySevenIdentifiersOnce) {
    const PropertyTable& table = property_table();
    EXPECT_EQ(table.size(), 77u);
    std::set<std::string_view> ids;
    for (const PropertyInfo& info : table) {
        // insert() reports false in second for an identifier already in the set, so a duplicate
        // fails with its name, even if the count above still came to 77.
        EXPECT_TRUE(ids.insert(info.identifier).second) << info.identifier;
        EXPECT_FALSE(info.sgf_identifier.has_value());
    }
    EXPECT_EQ(table.front().identifier, "B");
    EXPECT_EQ(table.back().identifier, "WT");
    // A second call must give the same object, not an equal copy.
    EXPECT_EQ(&property_table(), &table);
    EXPECT_EQ(property_info(table, "XX"), nullptr);
    EXPECT_EQ(entry("TB").count, ValueCount::EList);
    EXPECT_EQ(entry("KM").sgf_type, SgfPropertyType::GameInfo);
    EXPECT_EQ(entry("AB").count, ValueCount::List);
}

TEST(ValueTypeNames, CompositesJoinTheirParts) {
    // Alternatives are joined with " or " and the parts of a composite with ":". The findings
    // below print these same names, so a change of wording breaks both tests.
    EXPECT_EQ(value_type_name(entry("SZ").value_type), "number or number:number");
    EXPECT_EQ(value_type_name(entry("FG").value_type), "flag or number:text");
    EXPECT_EQ(value_type_name(entry("LB").value_type), "point:text");
    EXPECT_EQ(value_type_name(entry("C").value_type), "text block");
    EXPECT_EQ(value_type_name(ValueTypeKind::Stone), "stone");
}

TEST(PropertyChecks, FindingsForEachKindOfValue) {
    struct Case {
        const char* id;
        ValueList values;
        Out want;
    };

    // An excess value is reported once and the values are still checked: B with "aa" and "b" gives
    // "many", then "bad@1:move", the index counting from 0. An empty VW value passes alone, but
    // beside "aa" it is judged as a point and fails at index 0. Dates are checked for form and
    // month but not for the length of the month: 2024-02-31 passes and 1996-13-01 does not.
    const Case cases[] = {
        {"SZ", {"19"}, {}},
        {"SZ", {"19:13"}, {}},
        {"SZ", {"19x19"}, {"bad@0:number or number:number"}},
        {"LB", {"aa:hello"}, {}},
        {"LB", {"aa"}, {"bad@0:point:text"}},
        {"LB", {"aaa:x"}, {"bad@0:point:text"}},
        {"AB", {"aa:cc"}, {}},
        {"AB", {"aa:c"}, {"bad@0:stone"}},
        {"B", {"aa:cc"}, {"bad@0:move"}},
        {"B", {"aa", "bb"}, {"many"}},
        {"B", {"aa", "b"}, {"many", "bad@1:move"}},
        {"B", {""}, {}},
        {"B", {"zz"}, {}},
        {"VW", {""}, {}},
        {"VW", {"", "aa"}, {"bad@0:point"}},
        {"KO", {""}, {}},
        {"KO", {"1"}, {"bad@0:flag"}},
        {"DM", {"1"}, {}},
        {"DM", {"2"}, {}},
        {"DM", {" 1"}, {"bad@0:emphasis"}},
        {"DM", {"3"}, {"bad@0:emphasis"}},
        {"PL", {" b "}, {}},
        {"PL", {"x"}, {"bad@0:color"}},
        {"FG", {""}, {}},
        {"FG", {"257:Figure 1"}, {}},
        {"FG", {"x"}, {"bad@0:flag or number:text"}},
        {"RE", {"B+0.5"}, {}},
        {"RE", {"B+"}, {}},
        {"RE", {"B+ 3"}, {}},
        {"RE", {"W+Resign"}, {}},
        {"RE", {"Void"}, {}},
        {"RE", {"0"}, {}},
        {"RE", {"Black+R"}, {"bad@0:result"}},
        {"RE", {"b+R"}, {"bad@0:result"}},
        {"RE", {"B+r"}, {"bad@0:result"}},
        {"RE", {"B+inf"}, {"bad@0:result"}},
        {"RE", {"Jigo"}, {"bad@0:result"}},
        {"DT", {"2024-02-31"}, {}},
        {"DT", {"1996-05-06,07,08"}, {}},
        {"DT", {"1996-05-06,06-07"}, {}},
        {"DT", {"1996-12-31,1997-01-01"}, {}},
        {"DT", {"1996-05"}, {}},
        {"DT", {""}, {}},
        {"DT", {"1996"}, {"bad@0:date"}},
        {"DT", {"96-05-06"}, {"bad@0:date"}},
        {"DT", {"1996-13-01"}, {"bad@0:date"}},
        {"DT", {"1996-05-6"}, {"bad@0:date"}},
        {"DT", {"1996-05-06,"}, {"bad@0:date"}},
        {"DT", {"1996-05-06-07"}, {"bad@0:date"}},
        {"KM", {"6.5"}, {}},
        {"KM", {"inf"}, {"bad@0:real"}},
        {"HA", {"x"}, {"bad@0:number"}},
        {"AP", {"Moriv.AI:0.1"}, {}},
        {"AP", {"Moriv.AI"}, {"bad@0:text:text"}},
        {"C", {"anything ] at all"}, {}},
    };
    for (const Case& c : cases) {
        // Just the first value goes into the label, so the two B rows that start with "aa" both
        // show as B[aa]. The test for an empty list keeps values[0] from being read when there is
        // none.
        SCOPED_TRACE(std::string(c.id) + "[" + (c.values.empty() ? "" : std::string(c.values[0])) +
                     "]");
        EXPECT_EQ(findings(c.id, c.values), c.want);
    }
}

TEST(ValueChecks, FailureCarriesTheWholeType) {
    const ValueType sz = entry("SZ").value_type;
    const auto r = check_value(sz, "19x19");
    ASSERT_FALSE(r.has_value());
    // The error is the full "number or number:number", not the one alternative that was tried
    // last.
    EXPECT_EQ(r.error(), sz);
    EXPECT_TRUE(check_value(sz, "19").has_value());
}

}  // namespace
}  // namespace moriv::sgf
