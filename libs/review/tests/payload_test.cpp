#include "moriv/review/sgf/payload.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

namespace moriv::review::sgf::payload {
namespace {

using Bytes = std::vector<std::uint8_t>;

CandidateMove payload_at(std::uint8_t x, std::uint8_t y) {
    return CandidateMove::at({x, y});
}

std::string text_of(const Bytes& container) {
    return wire::base85_encode(container);
}

Bytes container_of(const std::string& text) {
    auto r = wire::base85_decode(text);
    EXPECT_TRUE(r);
    return r ? *r : Bytes{};
}

std::string message_of(const Result<Container, AnalysisReadError>& r) {
    EXPECT_FALSE(r);
    return r ? std::string() : display(r.error());
}

// A 9x9 analysis with root values, one ranked candidate with a stored prior and a line, and
// an unranked pass.
NodeAnalysis sample() {
    NodeAnalysis a;
    a.complete = true;
    RootInfo root;
    root.visits = 100;
    root.winrate = 0.5;
    root.score_lead = 1.5;
    a.root = root;
    a.visits_requested = 100;
    Candidate c;
    c.mv = payload_at(2, 3);
    c.order = 0;
    c.visits = 60;
    c.winrate = 0.5;
    c.score_lead = 2.0;
    c.prior = 0.25;
    c.pv = {payload_at(2, 3), payload_at(6, 5)};
    a.candidates[c.mv] = c;
    Candidate p;
    p.mv = CandidateMove::pass();
    p.order = UNRANKED;
    p.visits = 5;
    p.winrate = 0.25;
    p.score_lead = 1.5;
    a.candidates[p.mv] = p;
    return a;
}

const Bytes SAMPLE_BODY = {
    0x03,                                      // complete, root values
    0x64, 0x00, 0x80, 0xB8, 0x17,              // root: 100 visits, winrate 32768, lead 1500
    0x64, 0x02, 0x01,                          // visits requested 100, 2 candidates, 1 ranked
    0x0E, 0x1D, 0x3C, 0x00, 0x80, 0xE8, 0x07,  // C6: stored prior, line from itself, 1 move
    0x00, 0x34, 0x2C,                          // prior 0.25, then G4 as +22
    0x00, 0x51, 0x05, 0x00, 0x40, 0x00,        // pass: 5 visits, winrate 16384, lead +0
};

TEST(NodePayload, GoldenBytesOfASample) {
    Bytes out;
    encode(out, sample(), 9, 9, true);
    EXPECT_EQ(out, SAMPLE_BODY);

    Bytes container = {2, 0};
    container.insert(container.end(), SAMPLE_BODY.begin(), SAMPLE_BODY.end());
    container.push_back(0);  // no explored lines
    const std::string text = encode_container(sample(), {}, 9, 9, true);
    EXPECT_EQ(text, text_of(container));

    auto back = decode_container(text, 9, 9);
    ASSERT_TRUE(back) << display(back.error());
    const NodeAnalysis& a = back->analysis;
    EXPECT_EQ(a.source, source::STORED);
    EXPECT_TRUE(a.complete);
    ASSERT_TRUE(a.root);
    EXPECT_EQ(a.root->visits, 100u);
    EXPECT_DOUBLE_EQ(a.root->winrate, 32768.0 / 65535.0);
    EXPECT_DOUBLE_EQ(a.root->score_lead, 1.5);
    EXPECT_FALSE(a.root->score_stdev);
    const Candidate& c = a.candidates.at(payload_at(2, 3));
    EXPECT_EQ(c.order, 0u);
    EXPECT_EQ(c.visits, 60u);
    EXPECT_DOUBLE_EQ(c.score_lead, 2.0);
    EXPECT_EQ(c.prior, 0.25);
    EXPECT_EQ(c.pv, (std::vector<CandidateMove>{payload_at(2, 3), payload_at(6, 5)}));
    const Candidate& p = a.candidates.at(CandidateMove::pass());
    EXPECT_EQ(p.order, UNRANKED);
    EXPECT_FALSE(p.prior);
    EXPECT_TRUE(p.pv.empty());
    // Writing what was read gives the same text again.
    EXPECT_EQ(encode_container(a, {}, 9, 9, true), text);
}

TEST(NodePayload, EmptyAnalysis) {
    for (bool complete : {false, true}) {
        NodeAnalysis a;
        a.complete = complete;
        a.visits_requested = 300;
        Bytes out;
        encode(out, a, 19, 19, true);
        EXPECT_EQ(out,
                  (Bytes{static_cast<std::uint8_t>(complete ? 1 : 0), 0xAC, 0x02, 0x00, 0x00}));
        wire::WireReader r(out);
        auto back = decode(r, 19, 19);
        ASSERT_TRUE(back);
        NodeAnalysis want = a;
        want.source = source::STORED;
        EXPECT_EQ(*back, want);
    }
}

TEST(NodePayload, OrdersPrefixOrExplicit) {
    NodeAnalysis a;
    for (std::uint32_t i = 0; i < 5; ++i) {
        Candidate c;
        c.mv = payload_at(static_cast<std::uint8_t>(i), 0);
        c.order = i < 3 ? i : UNRANKED;
        c.visits = 10 - i;
        a.candidates[c.mv] = c;
    }
    Bytes out;
    encode(out, a, 9, 9, false);
    EXPECT_EQ(out[0] & 0x10, 0);
    EXPECT_EQ(out[3], 3);  // ranked count after flags, requested, count

    NodeAnalysis gap;
    for (std::uint32_t order : {0u, 2u}) {
        Candidate c;
        c.mv = payload_at(static_cast<std::uint8_t>(order), 1);
        c.order = order;
        gap.candidates[c.mv] = c;
    }
    out.clear();
    encode(out, gap, 9, 9, false);
    EXPECT_NE(out[0] & 0x10, 0);
    wire::WireReader r(out);
    auto back = decode(r, 9, 9);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->candidates.at(payload_at(2, 1)).order, 2u);
    EXPECT_EQ(back->candidates.at(payload_at(0, 1)).order, 0u);
}

TEST(NodePayload, LongLinesUseTheExtension) {
    NodeAnalysis a;
    Candidate c;
    c.mv = payload_at(0, 0);
    c.order = 0;
    for (int i = 0; i < 31; ++i)
        c.pv.push_back(payload_at(static_cast<std::uint8_t>(i % 19), 5));
    a.candidates[c.mv] = c;
    Bytes out;
    encode(out, a, 19, 19, false);
    // flags, requested, count, ranked, then the header: n = 31 and an extension of 0.
    EXPECT_EQ(out[4] >> 3, 31);
    EXPECT_EQ(out[5], 0);
    wire::WireReader r(out);
    auto back = decode(r, 19, 19);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->candidates.at(payload_at(0, 0)).pv, c.pv);
}

TEST(NodePayload, PriorFromPolicyAndPlanes) {
    NodeAnalysis a;
    std::vector<float> own(81, 0.0f), policy(82, 0.01f);
    own[0] = 1.0f;
    own[1] = -0.5f;
    policy[5] = -1.0f;
    policy[10] = 0.3f;
    a.ownership = own;
    a.policy = policy;
    Candidate c;
    c.mv = payload_at(1, 1);  // index 10
    c.order = 0;
    c.prior = 0.30001;  // the same half float as the policy entry
    a.candidates[c.mv] = c;

    Bytes out;
    encode(out, a, 9, 9, true);
    wire::WireReader r(out);
    auto back = decode(r, 9, 9);
    ASSERT_TRUE(back) << display(back.error());
    EXPECT_EQ(back->candidates.at(c.mv).prior, static_cast<double>(back->policy->at(10)));
    EXPECT_EQ(back->policy->at(5), -1.0f);
    EXPECT_FLOAT_EQ(back->ownership->at(1), -1024.0f / 2047.0f);
    EXPECT_EQ(back->ownership->at(0), 1.0f);

    // Without the full switch, and with planes of the wrong length, nothing of them is written.
    Bytes lean;
    encode(lean, a, 9, 9, false);
    NodeAnalysis wrong = a;
    wrong.ownership->pop_back();
    wrong.policy->pop_back();
    Bytes dropped;
    encode(dropped, wrong, 9, 9, true);
    for (const Bytes* b : {&lean, &dropped}) {
        wire::WireReader lr(*b);
        auto l = decode(lr, 9, 9);
        ASSERT_TRUE(l);
        EXPECT_FALSE(l->ownership);
        EXPECT_FALSE(l->policy);
        ASSERT_TRUE(l->candidates.at(c.mv).prior);
        EXPECT_NEAR(*l->candidates.at(c.mv).prior, 0.3, 1e-3);
    }
}

TEST(NodePayload, WriterNeverStoresWhatTheReaderRefuses) {
    NodeAnalysis a;
    std::vector<float> policy(82, 0.01f);
    policy[3] = 1e6f;  // no finite half float
    a.policy = policy;
    Candidate c;
    c.mv = payload_at(0, 0);
    c.order = 0;
    c.prior = std::numeric_limits<double>::infinity();
    a.candidates[c.mv] = c;
    Candidate neg;
    neg.mv = payload_at(5, 0);
    neg.order = 1;
    neg.prior = -0.5;
    a.candidates[neg.mv] = neg;
    NodeAnalysis with_negative = a;
    (*with_negative.policy)[3] = 0.01f;
    (*with_negative.policy)[5] = -0.5f;
    for (const NodeAnalysis* x : {&a, &with_negative}) {
        const std::string text = encode_container(*x, {}, 9, 9, true);
        auto back = decode_container(text, 9, 9);
        ASSERT_TRUE(back) << display(back.error());
        EXPECT_FALSE(back->analysis.candidates.at(payload_at(0, 0)).prior);
        // A negative prior is stored itself, not taken from the policy (which reads back -1).
        EXPECT_EQ(back->analysis.candidates.at(payload_at(5, 0)).prior, -0.5);
    }
}

TEST(NodePayload, ScoreClampAndRange) {
    NodeAnalysis a;
    RootInfo root;
    root.score_lead = 1e12;
    root.score_stdev = 12.3456;
    a.root = root;
    Bytes out;
    encode(out, a, 9, 9, false);
    wire::WireReader r(out);
    auto back = decode(r, 9, 9);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->root->score_lead, 1e9);
    EXPECT_DOUBLE_EQ(*back->root->score_stdev, 12.346);

    // A candidate difference that pushes past the range.
    Bytes bad = {0x02, 0x00, 0x00, 0x00};
    wire::write_zigzag(bad, 1'000'000'000'000);
    bad.push_back(0);  // requested
    bad.push_back(1);  // one candidate
    bad.push_back(0);  // ranked
    bad.insert(bad.end(), {0x00, 0x00, 0x00, 0x00, 0x00});
    wire::write_zigzag(bad, 1);
    wire::WireReader br(bad);
    auto e = decode(br, 9, 9);
    ASSERT_FALSE(e);
    EXPECT_EQ(display(e.error()), "MVA: a score past the range");
}

TEST(Container, ExploredLinesRoundTripAndUnreadableOnesAreNotWritten) {
    NodeAnalysis line_a;
    line_a.visits_requested = 7;
    std::vector<ExploredLine> lines = {
        {{CandidateMove::pass()}, line_a},
        {{payload_at(3, 3)}, line_a},
        {{payload_at(3, 3), payload_at(15, 15)}, sample()},
        {{}, line_a},                                                // empty: dropped
        {std::vector<CandidateMove>(33, payload_at(1, 1)), line_a},  // too long: dropped
        {std::vector<CandidateMove>(32, payload_at(1, 2)), line_a},  // longest kept
        {{payload_at(3, 3)}, sample()},                              // a second copy: dropped
        {{payload_at(19, 0)}, line_a},                               // off this board: dropped
    };
    const std::string text = encode_container(sample(), lines, 19, 19, true);
    auto back = decode_container(text, 19, 19);
    ASSERT_TRUE(back) << display(back.error());
    ASSERT_EQ(back->lines.size(), 4u);
    EXPECT_EQ(back->lines[0].first, (std::vector<CandidateMove>{CandidateMove::pass()}));
    EXPECT_EQ(back->lines[2].first,
              (std::vector<CandidateMove>{payload_at(3, 3), payload_at(15, 15)}));
    EXPECT_EQ(back->lines[3].first.size(), 32u);
    EXPECT_EQ(back->lines[1].second.visits_requested, 7u);

    // A candidate off the board is left out and a line leaving the board is cut there.
    NodeAnalysis odd = sample();
    Candidate off;
    off.mv = payload_at(9, 0);
    odd.candidates[off.mv] = off;
    odd.candidates.at(payload_at(2, 3)).pv.push_back(payload_at(0, 12));
    auto clean = decode_container(encode_container(odd, {}, 9, 9, true), 9, 9);
    ASSERT_TRUE(clean) << display(clean.error());
    EXPECT_EQ(clean->analysis.candidates.size(), 2u);
    EXPECT_EQ(clean->analysis.candidates.at(payload_at(2, 3)).pv.size(), 2u);

    std::vector<ExploredLine> many;
    for (int i = 0; i < 1100; ++i) {
        many.push_back(
            {{payload_at(static_cast<std::uint8_t>(i % 19), static_cast<std::uint8_t>(i / 19 % 19)),
              payload_at(static_cast<std::uint8_t>(i / 361), 0)},
             line_a});
    }
    auto capped = decode_container(encode_container(NodeAnalysis{}, many, 19, 19, true), 19, 19);
    ASSERT_TRUE(capped) << display(capped.error());
    EXPECT_EQ(capped->lines.size(), MAX_NODE_LINES);
}

TEST(Container, CompressesOnlyWhenShorter) {
    NodeAnalysis big;
    big.ownership = std::vector<float>(361, 0.25f);
    big.policy = std::vector<float>(362, 0.001f);
    const auto packed = container_of(encode_container(big, {}, 19, 19, true));
    EXPECT_EQ(packed[0], 2);
    EXPECT_EQ(packed[1], 1);
    auto back = decode_container(encode_container(big, {}, 19, 19, true), 19, 19);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->analysis.ownership->size(), 361u);

    const auto stored = container_of(encode_container(NodeAnalysis{}, {}, 19, 19, true));
    EXPECT_EQ(stored, (Bytes{2, 0, 0, 0, 0, 0, 0}));
}

Bytes with_body(std::uint8_t kind, Bytes body) {
    Bytes c = {2, kind};
    c.insert(c.end(), body.begin(), body.end());
    return c;
}

TEST(Container, DamagedContainersNameTheirFault) {
    const Bytes empty_node = {0, 0, 0, 0};

    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };

    auto line_body = [&](std::vector<std::uint64_t> line_lengths) {
        Bytes b = empty_node;
        wire::write_varint(b, line_lengths.size());
        for (auto m : line_lengths) {
            wire::write_varint(b, m);
            for (std::uint64_t k = 0; k < m; ++k)
                b.push_back(0);
            b.insert(b.end(), empty_node.begin(), empty_node.end());
        }
        return b;
    };
    Bytes lines_1025 = empty_node;
    wire::write_varint(lines_1025, 1025);
    lines_1025.resize(lines_1025.size() + 2100, 0);
    Bytes twice = empty_node;
    twice.push_back(2);
    for (int i = 0; i < 2; ++i) {
        twice.push_back(1);
        twice.push_back(5);
        twice.insert(twice.end(), empty_node.begin(), empty_node.end());
    }
    Bytes dup_candidate = {0, 0, 2, 0, 0, 3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0};
    Bytes trailing = empty_node;
    trailing.push_back(0);
    trailing.push_back(7);
    Bytes off_board = {0, 0, 1, 0, 0, 82, 0, 0, 0, 0, 0};
    Bytes bad_prior = {0, 0, 1, 0, 3, 0, 0, 0, 0, 0, 0};
    Bytes policy_prior = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    Bytes many_candidates = {0, 0, 100, 0};
    const Case cases[] = {
        {"not_base85", "ab\"c", "MVA: not base85"},
        {"empty", "", "MVA: ends early"},
        {"version", text_of({3, 0, 0}), "analysis format version 3 is not one this build reads"},
        {"only_version", text_of({2}), "MVA: ends early"},
        {"unknown_kind", text_of({2, 2, 0}), "MVA: an unknown container"},
        {"trailing", text_of(with_body(0, trailing)), "MVA: bytes after the end"},
        {"lines_1025", text_of(with_body(0, lines_1025)),
         "MVA: more explored lines than any graph asks for"},
        {"line_0", text_of(with_body(0, line_body({0}))),
         "MVA: an explored line that is empty or too long"},
        {"line_33", text_of(with_body(0, line_body({33}))),
         "MVA: an explored line that is empty or too long"},
        {"line_twice", text_of(with_body(0, twice)), "MVA: an explored line twice"},
        {"candidate_twice", text_of(with_body(0, dup_candidate)), "MVA: a candidate twice"},
        {"off_board", text_of(with_body(0, off_board)), "MVA: a point off the board"},
        {"prior_kind", text_of(with_body(0, bad_prior)), "MVA: an unknown prior kind"},
        {"policy_prior", text_of(with_body(0, policy_prior)), "MVA: a prior from a missing policy"},
        {"count_past_end", text_of(with_body(0, many_candidates)), "MVA: a count past the end"},
        {"cut_short", text_of(with_body(0, {0x03, 0x64})), "MVA: ends early"},
        {"bad_deflate", text_of(with_body(1, {0xFF, 0xFF, 0xFF})),
         "MVA: deflate: invalid block type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = decode_container(c.text, 9, 9);
        EXPECT_EQ(message_of(r), c.message);
    }
    const auto v = decode_container(text_of({3, 0, 0}), 9, 9);
    ASSERT_FALSE(v);
    EXPECT_EQ(v.error().kind, AnalysisReadErrorKind::Version);
    EXPECT_EQ(v.error().text, "3");
}

Bytes raw_deflate(const Bytes& in) {
    z_stream zs{};
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    Bytes out(deflateBound(&zs, static_cast<uLong>(in.size())));
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    out.resize(out.size() - zs.avail_out);
    deflateEnd(&zs);
    return out;
}

TEST(Inflate, CapAndTruncation) {
    const Bytes exact(INFLATE_CAP, 0);
    auto ok = inflate(raw_deflate(exact));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->size(), INFLATE_CAP);

    const Bytes over(INFLATE_CAP + 1, 0);
    auto big = inflate(raw_deflate(over));
    ASSERT_FALSE(big);
    EXPECT_EQ(display(big.error()), "MVA: inflates past the cap");

    Bytes cut = raw_deflate(Bytes(5000, 7));
    cut.resize(cut.size() / 2);
    auto truncated = inflate(cut);
    ASSERT_FALSE(truncated);
    EXPECT_EQ(display(truncated.error()).rfind("MVA: deflate: ", 0), 0u);
}

}  // namespace
}  // namespace moriv::review::sgf::payload
