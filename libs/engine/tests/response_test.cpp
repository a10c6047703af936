/*
 * Feeds JSON text to read_response and checks either the fields of the Response it yields or a
 * fragment of the error message. Whole answers are checked field by field, while a table of odd
 * lines drives one parameterized test that branches on whether an error is expected. Stones take a
 * different path: the text is parsed to a JSON value first, then handed to read_stone. The last
 * test passes a read response to is_partial. No state is shared between tests beyond the constant
 * texts.
 */
#include "moriv/engine/response.h"

#include <gtest/gtest.h>

namespace moriv::engine {
namespace {

using protocol::read_response;

// Neighbouring numbers differ on purpose of telling fields apart: visits 60 against edgeVisits 61,
// scoreLead 1.5 against scoreSelfplay 1.7. A reader that swapped such a pair would fail. The
// arrays mix integers with fractions, so 1 and -1 must also read as floats.
const char* FULL =
    R"({"id":"q1","isDuringSearch":false,"turnNumber":3,)"
    R"("rootInfo":{"currentPlayer":"B","visits":120,"winrate":0.56,"scoreLead":1.5,)"
    R"("scoreSelfplay":1.7,"scoreStdev":12.1,"utility":0.1,"thisHash":"AB","symHash":"CD",)"
    R"("rawWinrate":0.55,"rawLead":1.2,"weight":118.0},)"
    R"("moveInfos":[{"move":"Q16","visits":60,"edgeVisits":61,"winrate":0.57,)"
    R"("scoreLead":1.6,"scoreSelfplay":1.8,"scoreStdev":11.0,"utility":0.12,)"
    R"("utilityLcb":0.1,"lcb":0.55,"prior":0.2,"order":0,"pv":["Q16","D4"],)"
    R"("pvVisits":[60,30],"ownership":[0.5,-0.5,1],"weight":60.0,"isSymmetryOf":"D16"}],)"
    R"("ownership":[0.25,-1,0],"policy":[0.1,-1,0.9]})";

TEST(ResponseReading, EveryFieldOfAFullAnswer) {
    auto r = read_response(FULL);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(r->id, "q1");
    EXPECT_EQ(r->turn_number, 3u);
    EXPECT_FALSE(r->is_during_search);
    // Fatal, because the next line dereferences the optional; `root` then refers into `r`.
    ASSERT_TRUE(r->root_info);
    const auto& root = *r->root_info;
    EXPECT_EQ(root.current_player, "B");
    EXPECT_EQ(root.visits, 120u);
    EXPECT_DOUBLE_EQ(root.winrate, 0.56);
    EXPECT_DOUBLE_EQ(root.score_lead, 1.5);
    EXPECT_EQ(root.score_selfplay, 1.7);
    EXPECT_EQ(root.score_stdev, 12.1);
    EXPECT_EQ(root.utility, 0.1);
    EXPECT_EQ(root.this_hash, "AB");
    EXPECT_EQ(root.sym_hash, "CD");
    EXPECT_EQ(root.raw_winrate, 0.55);
    EXPECT_EQ(root.raw_lead, 1.2);
    EXPECT_EQ(root.weight, 118.0);
    // Must stop the test on a wrong size, since element 0 is taken right after.
    ASSERT_EQ(r->move_infos.size(), 1u);
    const auto& m = r->move_infos[0];
    EXPECT_EQ(m.move, "Q16");
    EXPECT_EQ(m.visits, 60u);
    EXPECT_EQ(m.edge_visits, 61u);
    EXPECT_EQ(m.score_selfplay, 1.8);
    EXPECT_EQ(m.utility_lcb, 0.1);
    EXPECT_EQ(m.lcb, 0.55);
    EXPECT_DOUBLE_EQ(m.prior, 0.2);
    EXPECT_EQ(m.order, 0u);
    EXPECT_EQ(m.pv, (std::vector<std::string>{"Q16", "D4"}));
    EXPECT_EQ(m.pv_visits, (std::vector<std::uint32_t>{60, 30}));
    EXPECT_EQ(m.ownership, (std::vector<float>{0.5f, -0.5f, 1.0f}));
    EXPECT_EQ(m.weight, 60.0);
    EXPECT_EQ(m.is_symmetry_of, "D16");
    EXPECT_EQ(r->ownership, (std::vector<float>{0.25f, -1.0f, 0.0f}));
    // Elements are compared exactly as floats, so 0.1 has to arrive as the float nearest to it,
    // the same value as 0.1f. The -1 entry is kept as it stands, neither dropped nor clamped to 0.
    EXPECT_EQ(r->policy, (std::vector<float>{0.1f, -1.0f, 0.9f}));
}

TEST(ResponseReading, OnlyIdGivesDefaults) {
    auto r = read_response(R"({"id":"x"})");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->is_during_search);
    EXPECT_FALSE(r->no_results);
    EXPECT_FALSE(r->root_info);
    EXPECT_TRUE(r->move_infos.empty());
    // These are tested for presence, not value: a turn_number filled in as 0 would count as set
    // and fail here.
    EXPECT_FALSE(r->ownership || r->policy || r->error || r->warning || r->field || r->action ||
                 r->version || r->git_hash || r->terminate_id || r->turn_number);
}

TEST(ResponseReading, ActionAndErrorFields) {
    auto r = read_response(
        R"({"id":"t","action":"terminate","terminateId":"q2","error":"e","warning":"w","field":"f","version":"1.16.0","git_hash":"abc","noResults":true})");
    ASSERT_TRUE(r);
    // An empty optional compares unequal to any text, so these lines check presence and content
    // together.
    EXPECT_EQ(r->action, "terminate");
    EXPECT_EQ(r->terminate_id, "q2");
    EXPECT_EQ(r->error, "e");
    EXPECT_EQ(r->warning, "w");
    EXPECT_EQ(r->field, "f");
    EXPECT_EQ(r->version, "1.16.0");
    EXPECT_EQ(r->git_hash, "abc");
    EXPECT_TRUE(r->no_results);
}

struct LineCase {
    const char* name;
    // Owns its text because some cases are joined at run time from several pieces.
    std::string line;
    const char* error_part;  // empty: the line reads
};

// Test names print the case's name, not its bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class BadAndOddLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(BadAndOddLines, ReadOrFailAsExpected) {
    const auto& c = GetParam();
    auto r = read_response(c.line);
    // The view compares characters; comparing the pointer with "" would not be reliable.
    if (std::string_view(c.error_part).empty()) {
        EXPECT_TRUE(r) << r.error().message;
    } else {
        ASSERT_FALSE(r);
        // Looks for a fragment, so a message may carry more, such as a position, without breaking
        // the case.
        EXPECT_NE(r.error().message.find(c.error_part), std::string::npos) << r.error().message;
    }
}

// Members without their braces; users wrap them in an object. These three are enough for a
// rootInfo to read, and the integer 0 is accepted for scoreLead.
const char* ROOT = R"("visits":1,"winrate":0.5,"scoreLead":0)";

INSTANTIATE_TEST_SUITE_P(
    Lines,
    BadAndOddLines,
    ::testing::Values(
        LineCase{"plain_text", "Started, ready to begin handling requests", "expected value"},
        LineCase{"no_id", R"({"foo":1})", "missing field `id`"},
        // KataGo's refusal of a line it cannot tie to a request: an answer without id.
        LineCase{"no_id_with_error", R"({"error":"bad"})", ""},
        LineCase{"trailing_garbage", R"({"id":"a"}x)", "trailing characters"},
        LineCase{"trailing_space", "{\"id\":\"a\"} \t\r\n", ""},
        LineCase{"invalid_utf8", "{\"id\":\"\xFF\"}", "invalid unicode"},
        LineCase{"empty", "", "EOF"},
        LineCase{"blank", "   ", "EOF"},
        LineCase{"root_null", R"({"id":"a","rootInfo":null})", ""},
        LineCase{"move_infos_null", R"({"id":"a","moveInfos":null})", "invalid type: null"},
        LineCase{"during_search_null", R"({"id":"a","isDuringSearch":null})", "invalid type: null"},
        LineCase{
            "move_without_order",
            R"({"id":"a","moveInfos":[{"move":"A1","visits":1,"winrate":0.5,"scoreLead":0,"prior":0.1}]})",
            "missing field `order`"},
        LineCase{
            "move_without_prior",
            R"({"id":"a","moveInfos":[{"move":"A1","visits":1,"winrate":0.5,"scoreLead":0,"order":0}]})",
            "missing field `prior`"},
        LineCase{"root_without_values", R"({"id":"a","rootInfo":{"visits":1}})",
                 "missing field `winrate`"},
        LineCase{"visits_max", std::string(R"({"id":"a","turnNumber":4294967295})"), ""},
        LineCase{"visits_too_big", R"({"id":"a","turnNumber":4294967296})", "invalid value"},
        LineCase{"visits_negative", R"({"id":"a","turnNumber":-1})", "invalid value"},
        LineCase{"visits_float", R"({"id":"a","turnNumber":12.0})", "invalid type"},
        LineCase{"winrate_integer", std::string(R"({"id":"a","rootInfo":{)") + ROOT + "}}", ""},
        LineCase{"unknown_nested_skipped", R"({"id":"a","x":{"y":[1,{"z":null}]},"x":2,"ID":3})",
                 ""},
        LineCase{"repeated_id", R"({"id":"a","id":"a"})", "duplicate field `id`"},
        LineCase{"escaped_key_is_id", R"({"\u0069d":"a","id":"b"})", "duplicate field `id`"},
        LineCase{"number_line", "42", "invalid type: integer `42`, expected struct Response"},
        LineCase{"ownership_of_strings", R"({"id":"a","ownership":["x"]})", "expected f32"},
        LineCase{
            "pv_of_numbers",
            R"({"id":"a","moveInfos":[{"move":"A1","visits":1,"winrate":0.5,"scoreLead":0,"prior":0.1,"order":0,"pv":[1]}]})",
            "invalid type"},
        LineCase{
            "deep_nesting",
            std::string(R"({"id":"a","x":)") + std::string(200, '[') + std::string(200, ']') + "}",
            "recursion limit"},
        LineCase{"positional_root_short", R"({"id":"a","rootInfo":[null,1,0.5]})",
                 "invalid length 3, expected struct RootInfo with 12 elements"},
        LineCase{"positional_response",
                 R"(["a",1,false,false,null,[],null,null,null,null,null,null,null,null,null])", ""},
        LineCase{"positional_response_long",
                 R"(["a",1,false,false,null,[],null,null,null,null,null,null,null,null,null,1])",
                 "trailing characters"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(StoneReading, ExactlyTwoTexts) {
    struct Case {
        const char* text;
        const char* error_part;
    };

    // All six texts are valid JSON, so a refusal comes from read_stone and not from the parser.
    // That includes "trailing characters", which here means a third element in the array.
    const Case cases[] = {
        {R"(["B","D4"])", ""},
        {R"([])", "invalid length 0"},
        {R"(["B"])", "invalid length 1"},
        {R"(["B","D4","x"])", "trailing characters"},
        {R"(["B",4])", "invalid type"},
        {R"({"player":"B"})", "expected tuple struct Stone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto v = json::parse(c.text);
        // A fatal check leaves the whole test, so cases after a failing one do not run; the trace
        // names the text that stopped it.
        ASSERT_TRUE(v);
        auto s = protocol::read_stone(*v);
        if (std::string_view(c.error_part).empty()) {
            ASSERT_TRUE(s);
            EXPECT_EQ(*s, (Stone{"B", "D4"}));
        } else {
            ASSERT_FALSE(s);
            EXPECT_NE(s.error().message.find(c.error_part), std::string::npos) << s.error().message;
        }
    }
}

TEST(ResponseReading, PartialReportTest) {
    auto r =
        read_response(std::string(R"({"id":"a","isDuringSearch":true,"rootInfo":{)") + ROOT + "}}");
    ASSERT_TRUE(r);
    EXPECT_TRUE(protocol::is_partial(*r));
    // Changing the same response leaves the warning as the sole difference between the two checks:
    // with it set, an answer marked as during search no longer counts as partial.
    r->warning = "w";
    EXPECT_FALSE(protocol::is_partial(*r));
}

}  // namespace
}  // namespace moriv::engine
