/*
 * Checks the three readers that turn analysis stored in SGF node properties into a NodeAnalysis:
 * lz::read, sbkv::read and katrain::read. The tests build nodes in memory, so no SGF text is
 * parsed, and hand them to a reader. A reader has three outcomes: an error with a message, success
 * holding nothing because the property is absent, or success holding an analysis, which is why
 * results are dereferenced twice. For KT the data goes through halves or a JSON text, then
 * gzip_base64, then kt, the reverse of the path the reader takes. The tests share helpers and
 * constant text but no changing state, so their order does not matter.
 */
#include "moriv/review/sgf/import.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "moriv/review/sgf/wire.h"

namespace moriv::review::sgf {
namespace {

using ::moriv::sgf::Property;
using ::moriv::sgf::PropertyList;
using ::moriv::sgf::SgfNode;
using ::moriv::sgf::ValueList;

// Both coordinates count from zero at the top left, and the column letters skip I. On a 19×19
// board D4 is therefore {3, 15}, the row being 19 - 4, and Q16 is {15, 3}.
CandidateMove import_at(std::uint8_t x, std::uint8_t y) {
    return CandidateMove::at({x, y});
}

// Keeps the properties in the order given and does not merge repeated identifiers.
SgfNode node(std::vector<std::pair<std::string, std::vector<std::string>>> props) {
    SgfNode n;
    for (auto& [id, values] : props) {
        n.properties.push_back(Property{id, ValueList(values)});
    }
    return n;
}

// EXPECT_FALSE records an unexpected success but lets the test go on, so the empty string stands
// in for an error that is not there. The messages compared against are never empty, so that
// comparison fails too.
std::string error_of(const ImportResult& r) {
    EXPECT_FALSE(r);
    return r ? std::string() : display(r.error());
}

// ---- LZ ----

TEST(LzImport, FirstLineSetsTheRootForEitherSide) {
    // The first line gives the winrate as a percentage for the side that has just moved, while the
    // result is in Black's view. After a Black move 45.5 becomes 0.455; after a White move it
    // becomes 1 - 0.455 = 0.545.
    auto white_to_play = lz::read(node({{"B", {"dd"}}, {"LZ", {"0.16 45.5 1200"}}}), 19, 19);
    ASSERT_TRUE(white_to_play);
    ASSERT_TRUE(*white_to_play);
    const NodeAnalysis& a = **white_to_play;
    EXPECT_DOUBLE_EQ(a.root->winrate, 0.455);
    // The fourth field, the score, may be left out and then reads as zero.
    EXPECT_EQ(a.root->score_lead, 0.0);
    EXPECT_EQ(a.root->visits, 1200u);
    EXPECT_EQ(a.visits_requested, 1200u);
    EXPECT_TRUE(a.candidates.empty());
    // Root values without candidates do not count as a complete analysis; the next test has
    // candidates and expects true.
    EXPECT_FALSE(a.complete);
    EXPECT_EQ(a.source, source::LZ);

    auto black_to_play = lz::read(node({{"W", {"dd"}}, {"LZ", {"0.16 45.5 1200 -3.5"}}}), 19, 19);
    ASSERT_TRUE(black_to_play && *black_to_play);
    EXPECT_DOUBLE_EQ((*black_to_play)->root->winrate, 0.545);
    EXPECT_EQ((*black_to_play)->root->score_lead, -3.5);
}

TEST(LzImport, CandidatePiecesInEitherPerspective) {
    // The root line comes first and the candidates share the second line. Z9 has no column on a
    // 19×19 board, so its piece is dropped without failing the read, which leaves two candidates
    // out of three.
    const std::string value =
        "0.16 47.7 1200 2.5\n"
        "info move D4 visits 500 winrate 5230 prior 1234 scoreMean 2.5 pv D4 Q16 pvVisits 500 300"
        " info move Z9 visits 1 winrate 1 prior 1 pv Z9"
        " info move Q16 visits 80 winrate 4000 prior 800 order 7 pv Q16 XX D4 ownership 0.1 0.2";

    struct Case {
        const char* mover;
        double winrate;
        double lead;
    };

    // Candidate figures belong to the side to play, unlike the root winrate, and are in hundredths
    // of a percent. After a White move Black is to play and 5230 stays 0.523; after a Black move
    // it turns into 1 - 0.523 = 0.477 and the lead changes sign.
    for (const Case c : {Case{"W", 0.523, 2.5}, Case{"B", 0.477, -2.5}}) {
        SCOPED_TRACE(c.mover);
        auto r = lz::read(node({{c.mover, {"aa"}}, {"LZ", {value}}}), 19, 19);
        ASSERT_TRUE(r) << display(r.error());
        const NodeAnalysis& a = **r;
        ASSERT_EQ(a.candidates.size(), 2u);
        const Candidate& d4 = a.candidates.at(import_at(3, 15));
        EXPECT_DOUBLE_EQ(d4.winrate, c.winrate);
        EXPECT_DOUBLE_EQ(*d4.prior, 0.1234);
        EXPECT_EQ(d4.score_lead, c.lead);
        EXPECT_EQ(d4.visits, 500u);
        EXPECT_EQ(d4.order, 0u);  // read although the piece starts with "info"
        // The variation ends at the pvVisits key, so 500 and 300 are not taken for moves.
        EXPECT_EQ(d4.pv, (std::vector<CandidateMove>{import_at(3, 15), import_at(15, 3)}));
        const Candidate& q16 = a.candidates.at(import_at(15, 3));
        // The number comes from the place of the piece in the text, counted from zero; the written
        // "order 7" has no effect.
        EXPECT_EQ(q16.order, 2u);  // the skipped Z9 piece keeps its number
        // XX is not a move and is left out, yet the D4 after it is still read, up to the ownership
        // key.
        EXPECT_EQ(q16.pv, (std::vector<CandidateMove>{import_at(15, 3), import_at(3, 15)}));
        EXPECT_EQ(q16.score_lead, 0.0);
        EXPECT_TRUE(a.complete);
    }
}

TEST(LzImport, WhichPropertyIsRead) {
    // LZOP is read on setup nodes only; on a node with a move it is not present.
    auto moved = lz::read(node({{"W", {"dd"}}, {"LZOP", {"x 40 10"}}}), 19, 19);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(*moved);
    // With no move on the node, PL tells who is to play. The first field, here "x", need not be a
    // number.
    auto setup = lz::read(node({{"AB", {"dd"}}, {"PL", {"W"}}, {"LZOP", {"x 40 10"}}}), 19, 19);
    ASSERT_TRUE(setup && *setup);
    EXPECT_DOUBLE_EQ((*setup)->root->winrate, 0.4);  // White to play
    auto none = lz::read(node({{"C", {"hi"}}}), 19, 19);
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
}

TEST(LzImport, DamagedValuesNameTheirFault) {
    struct Case {
        const char* name;
        std::string value;
        std::string message;
    };

    // The messages quote the offending token as written. An infinite score parses as a float and
    // is refused afterwards, hence its different wording. 5000000000 is above 4294967295, the
    // largest 32-bit unsigned value, and is reported apart from text that is no whole number. A
    // prior that is absent and a prior key with nothing after it are separate faults.
    const Case cases[] = {
        {"two_fields", "0.16 45.5",
         "LZ line 1 has 2 field(s), expected at least 3 (engine, winrate, playouts)"},
        {"winrate", "x abc 10", "LZ line 1 winrate \"abc\": invalid float literal"},
        {"playouts", "x 40 -5", "LZ line 1 playouts \"-5\": invalid digit found in string"},
        {"playouts_big", "x 40 5000000000",
         "LZ line 1 playouts \"5000000000\": number too large to fit in target type"},
        {"score", "x 40 10 inf", "LZ line 1 scoreMean is not finite: \"inf\""},
        {"no_prior", "x 40 10\ninfo move D4 visits 5 winrate 10 pv D4",
         "LZ candidate is missing move, visits, winrate or prior"},
        {"no_value", "x 40 10\ninfo move D4 visits 5 winrate 10 prior",
         "LZ candidate 'prior' has no value"},
        {"visits", "x 40 10\ninfo move D4 visits 5.5 winrate 10 prior 1",
         "LZ candidate visits \"5.5\": invalid digit found in string"},
        {"cand_winrate", "x 40 10\ninfo move D4 visits 5 winrate w prior 1",
         "LZ candidate winrate \"w\": invalid float literal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(error_of(lz::read(node({{"B", {"aa"}}, {"LZ", {c.value}}}), 19, 19)), c.message);
    }
}

// ---- SBKV ----

TEST(SbkvImport, RootValuesAndErrors) {
    // The value is a percentage, so 52.5 gives 0.525. The property carries no visit count, and
    // visits stay zero.
    auto r = sbkv::read(node({{"SBKV", {"52.5"}}}));
    ASSERT_TRUE(r && *r);
    EXPECT_DOUBLE_EQ((*r)->root->winrate, 0.525);
    EXPECT_EQ((*r)->root->score_lead, 0.0);
    EXPECT_EQ((*r)->root->visits, 0u);
    EXPECT_FALSE((*r)->complete);
    EXPECT_EQ((*r)->source, source::SBKV);
    // Spaces around the number are accepted.
    auto both = sbkv::read(node({{"SBKV", {" 40 "}}, {"SBKS", {"-3.25"}}}));
    EXPECT_EQ((*both)->root->score_lead, -3.25);
    // A score without SBKV counts as no analysis, not as an error.
    auto alone = sbkv::read(node({{"SBKS", {"5"}}}));
    ASSERT_TRUE(alone);
    EXPECT_FALSE(*alone);
    EXPECT_EQ(error_of(sbkv::read(node({{"SBKV", {"half"}}}))),
              "SBKV \"half\": invalid float literal");
    EXPECT_EQ(error_of(sbkv::read(node({{"SBKV", {""}}}))),
              "SBKV \"\": cannot parse float from empty string");
    EXPECT_EQ(error_of(sbkv::read(node({{"SBKV", {"1e999"}}}))), "SBKV is not finite: \"1e999\"");
    EXPECT_EQ(error_of(sbkv::read(node({{"SBKV", {"50"}}, {"SBKS", {"NaN"}}}))),
              "SBKS is not finite: \"NaN\"");
}

// ---- KT ----

std::string gzip_base64(const std::vector<std::uint8_t>& data) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // format.
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // Room for the whole output lets a single deflate call with Z_FINISH reach the end of the
    // stream.
    std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    // Cuts the buffer to the bytes written; the unused tail would otherwise be encoded as well.
    out.resize(out.size() - zs.avail_out);
    deflateEnd(&zs);
    static const char* A = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    // Packs three bytes into 24 bits and writes them as four digits of six bits. A last group of
    // one byte gives two digits and "==", one of two bytes gives three digits and "=".
    for (std::size_t i = 0; i < out.size(); i += 3) {
        const std::uint32_t v = (static_cast<std::uint32_t>(out[i]) << 16) |
                                (i + 1 < out.size() ? out[i + 1] << 8 : 0) |
                                (i + 2 < out.size() ? out[i + 2] : 0);
        s += A[(v >> 18) & 63];
        s += A[(v >> 12) & 63];
        s += i + 1 < out.size() ? A[(v >> 6) & 63] : '=';
        s += i + 2 < out.size() ? A[v & 63] : '=';
    }
    return s;
}

std::string gzip_base64(std::string_view text) {
    return gzip_base64(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Each value takes two bytes, so 361 values, one for each point of a 19×19 board, make 722 bytes.
// A policy has one value more, for the pass.
std::vector<std::uint8_t> halves(std::size_t n, float v) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < n; ++i)
        wire::push_f16(out, v);
    return out;
}

// Mixes whole and partial candidates: Q16 lacks visits, prior, order and pv, the pass has a null
// prior, Z25 and the Z1 inside a pv lie off a 19×19 board, and "extra" is a key the reader passes
// over.
const char* MAIN =
    R"({"root": {"visits": 400, "winrate": 0.61, "scoreLead": 2.5, "scoreStdev": 9},
        "moves": {"D4": {"visits": 300, "winrate": 0.62, "scoreLead": 2.7, "prior": 0.4,
                         "order": 0, "pv": ["D4", "Z1", "Q16"]},
                  "Q16": {"winrate": 0.5, "scoreLead": 1.0},
                  "Z25": {"winrate": 0.1, "scoreLead": -1, "order": 1},
                  "pass": {"winrate": 0.2, "scoreLead": -5, "order": 3, "prior": null}},
        "completed": true, "extra": [1, 2]})";

SgfNode kt(std::string own, std::string policy, std::string main) {
    return node({{"B", {"pd"}}, {"KT", {own, policy, main}}});
}

TEST(KtImport, ReadsPartsAndCandidates) {
    // 0.5 and 0.25 are exact as half floats, so the values read back can be compared for equality.
    const auto n = kt(gzip_base64(halves(361, 0.5f)), gzip_base64(halves(362, 0.25f)),
                      gzip_base64(std::string_view(MAIN)));
    auto r = katrain::read(n, 19, 19, std::string_view("1.0"));
    ASSERT_TRUE(r) << display(r.error());
    ASSERT_TRUE(*r);
    const NodeAnalysis& a = **r;
    EXPECT_EQ(a.source, source::KT);
    EXPECT_TRUE(a.complete);
    EXPECT_EQ(a.root->visits, 400u);
    // KT winrates are already fractions and are kept unchanged, even though Black made the move on
    // this node.
    EXPECT_EQ(a.root->winrate, 0.61);
    EXPECT_FALSE(a.root->score_stdev);
    EXPECT_EQ(a.visits_requested, 400u);
    EXPECT_EQ(a.ownership->size(), 361u);
    // Index 361 follows the 19 × 19 points, which are 0 to 360, and belongs to the pass.
    EXPECT_EQ(a.policy->at(361), 0.25f);
    ASSERT_EQ(a.candidates.size(), 3u);  // Z25 is off the board
    const Candidate& d4 = a.candidates.at(import_at(3, 15));
    EXPECT_EQ(d4.pv, (std::vector<CandidateMove>{import_at(3, 15), import_at(15, 3)}));
    EXPECT_EQ(d4.prior, 0.4);
    const Candidate& q16 = a.candidates.at(import_at(15, 3));
    EXPECT_EQ(q16.visits, 0u);
    EXPECT_FALSE(q16.prior);
    // A missing order must stay distinct from 0, which marks the first choice.
    EXPECT_EQ(q16.order, UNRANKED);
    EXPECT_TRUE(q16.pv.empty());
    EXPECT_EQ(a.candidates.at(CandidateMove::pass()).order, 3u);

    // Empty parts give no planes; a null root gives no root values.
    const auto bare = kt(gzip_base64(std::string_view("")), gzip_base64(std::string_view("")),
                         gzip_base64(std::string_view(R"({"root": null})")));
    auto b = katrain::read(bare, 19, 19, std::nullopt);
    ASSERT_TRUE(b && *b) << display(b.error());
    EXPECT_FALSE((*b)->ownership);
    EXPECT_FALSE((*b)->root);
    EXPECT_EQ((*b)->visits_requested, 0u);
    EXPECT_FALSE((*b)->complete);
}

TEST(KtImport, VersionsAndPresence) {
    // None of the parts can be decoded. An accepted version therefore fails later with a Message
    // error, while a refused one gives the version error, which shows that the version is checked
    // before the parts.
    const auto broken = node({{"KT", {"!", "!", "!"}}});
    for (const char* ok : {"1.0", "1", "0.9", "0.5", "+1.0"}) {
        SCOPED_TRACE(ok);
        auto r = katrain::read(broken, 19, 19, std::string_view(ok));
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().kind, AnalysisReadErrorKind::Message);
    }
    for (const char* refused : {"1.0.1", "1.0.0", "1.1", "2", "", "1..0", "x"}) {
        SCOPED_TRACE(refused);
        auto r = katrain::read(broken, 19, 19, std::string_view(refused));
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), AnalysisReadError::version(refused));
    }
    // Without a KT property the version is not judged, so even 9.9 gives an empty success.
    auto absent = katrain::read(node({{"B", {"dd"}}}), 19, 19, std::string_view("9.9"));
    ASSERT_TRUE(absent);
    EXPECT_FALSE(*absent);
}

// A main object whose key "x" holds arrays nested to `levels` in all, the object included.
std::string nested_under_x(std::size_t levels) {
    // The object is one level and the arrays are the rest: 3 gives {"x": [[]]}. At least 2 is
    // needed, since 1 leaves the key without a value and 0 would wrap the unsigned subtraction.
    return R"({"x": )" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

// Pairs with the "deep" case below: 64 levels pass and 65 fail. Nesting counts even under a key
// the reader has no use for.
TEST(KtImport, MainPartNestedToTheLimitReads) {
    const std::string own = gzip_base64(halves(361, 0.5f));
    const std::string pol = gzip_base64(halves(362, 0.5f));
    auto r = katrain::read(kt(own, pol, gzip_base64(nested_under_x(64))), 19, 19, std::nullopt);
    EXPECT_TRUE(r) << display(r.error());
}

TEST(KtImport, DamagedPartsNameTheirFault) {
    const std::string own = gzip_base64(halves(361, 0.5f));
    const std::string pol = gzip_base64(halves(362, 0.5f));
    const std::string main = gzip_base64(std::string_view(MAIN));
    std::vector<std::uint8_t> odd = halves(361, 0.5f);
    odd.push_back(0);
    // The low byte comes first, so these two bytes form 0x7C00, which is infinity as a half float.
    std::vector<std::uint8_t> inf = halves(361, 0.5f);
    inf[1] = 0x7C;
    inf[0] = 0x00;

    struct Case {
        const char* name;
        SgfNode n;
        std::string message;
    };

    // In most cases one part is spoiled and the others are good, so the message can be traced to
    // that part. A payload that is too long is refused by its size limit, one that is too short by
    // its byte count. "AAAA" is valid base64 but decodes to three zero bytes, which are no gzip
    // header. The unclosed run of brackets is reported for its depth, not as broken JSON, and a
    // duplicate field standing before the deep part is reported first.
    const Case cases[] = {
        {"two_values", node({{"KT", {own, pol}}}),
         "KT has 2 value(s), expected at least 3 (ownership, policy, main)"},
        {"short_ownership", kt(gzip_base64(halves(360, 0.5f)), pol, main),
         "expected 361 packed half-float(s) (722 bytes), got 720 byte(s)"},
        {"long_ownership", kt(gzip_base64(odd), pol, main),
         "KT ownership gzip payload exceeds 722 bytes"},
        {"short_policy", kt(own, gzip_base64(halves(361, 0.5f)), main),
         "expected 362 packed half-float(s) (724 bytes), got 722 byte(s)"},
        {"infinite", kt(gzip_base64(inf), pol, main),
         "KT ownership/policy carries a non-finite value"},
        {"base64", kt("ab$d", pol, main), "KT ownership base64: invalid symbol at offset 2"},
        {"gzip", kt("AAAA", pol, main), "KT ownership gzip: incorrect header check"},
        {"json", kt(own, pol, gzip_base64(std::string_view("{"))), "KT main JSON: not valid JSON"},
        {"duplicate",
         kt(own, pol, gzip_base64(std::string_view(R"({"completed": true, "completed": false})"))),
         "KT main JSON: duplicate field `completed`"},
        {"negative_visits",
         kt(own, pol, gzip_base64(std::string_view(R"({"moves": {"D4": {"visits": -1}}})"))),
         "KT main JSON: `visits` is out of range"},
        {"no_winrate", kt(own, pol, gzip_base64(std::string_view(R"({"root": {"scoreLead": 1}})"))),
         "KT main JSON: missing field `winrate`"},
        {"huge",
         kt(own, pol,
            gzip_base64(std::string_view(R"({"root": {"winrate": 1e999, "scoreLead": 1}})"))),
         "KT main JSON: not valid JSON"},
        // The main object is level 1 of at most 64.
        {"deep", kt(own, pol, gzip_base64(nested_under_x(65))), "KT main JSON: nested too deeply"},
        {"very_deep", kt(own, pol, gzip_base64(std::string(100'000, '['))),
         "KT main JSON: nested too deeply"},
        {"duplicate_before_deep",
         kt(own, pol,
            gzip_base64(R"({"completed": true, "completed": true, "x": )" + nested_under_x(70))),
         "KT main JSON: duplicate field `completed`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(error_of(katrain::read(c.n, 19, 19, std::nullopt)), c.message);
    }
    // A later spelling of a move replaces an earlier one.
    auto twice = katrain::read(
        kt(own, pol,
           gzip_base64(
               std::string_view(R"({"moves": {"PASS": {"visits": 1}, "pass": {"visits": 2}}})"))),
        19, 19, std::nullopt);
    ASSERT_TRUE(twice) << display(twice.error());
    // The two keys differ as JSON text, so they are not a duplicate field, but both name the pass
    // whatever their case.
    EXPECT_EQ((*twice)->candidates.at(CandidateMove::pass()).visits, 2u);
}

}  // namespace
}  // namespace moriv::review::sgf
