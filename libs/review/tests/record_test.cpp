#include "moriv/review/sgf/record.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/review/comment.h"
#include "moriv/review/sgf/payload.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

#include "review_fixture.h"

namespace moriv::review::sgf {
namespace {

namespace msgf = ::moriv::sgf;

CandidateMove record_at(std::uint8_t x, std::uint8_t y) {
    return CandidateMove::at({x, y});
}

std::string fixture(const char* name) {
    std::ifstream in(std::string(MORIV_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

game::Game game_of(const std::string& text) {
    auto parsed = msgf::parser::parse(text);
    EXPECT_TRUE(parsed);
    auto g = game::from_sgf_first(parsed->collection.at(0));
    EXPECT_TRUE(g);
    return std::move(g).value();
}

std::optional<std::string> first(const msgf::SgfNode& n, const char* id) {
    const auto v = msgf::node_first(n, id);
    return v ? std::optional<std::string>(std::string(*v)) : std::nullopt;
}

TEST(RecordImport, LzAndSbkvFromAFixture) {
    const game::Game g = game_of(fixture("lz_import.sgf"));
    const auto loaded = load_analyses(g);
    const auto line = g.main_line();
    ASSERT_EQ(line.size(), 5u);
    const NodeAnalysis& lz = loaded.analyses.at(line[1]);
    EXPECT_EQ(lz.source, source::LZ);
    EXPECT_DOUBLE_EQ(lz.root->winrate, 0.455);  // White to play after B
    EXPECT_EQ(lz.candidates.size(), 2u);
    EXPECT_DOUBLE_EQ(lz.candidates.at(record_at(3, 15)).winrate, 1.0 - 0.523);
    EXPECT_EQ(lz.candidates.at(record_at(15, 3)).order, 1u);
    const NodeAnalysis& sb = loaded.analyses.at(line[2]);
    EXPECT_EQ(sb.source, source::SBKV);
    EXPECT_DOUBLE_EQ(sb.root->winrate, 0.525);
    EXPECT_EQ(sb.root->score_lead, -3.25);
    EXPECT_EQ(loaded.analyses.count(line[3]), 0u);
    ASSERT_EQ(loaded.warnings.size(), 1u);
    EXPECT_EQ(loaded.warnings[0].first, line[4]);
    EXPECT_EQ(loaded.warnings[0].second, "SBKV \"half\": invalid float literal");
}

TEST(RecordImport, KtFromAFixtureAndANewerLayoutRefused) {
    const game::Game g = game_of(fixture("kt_import.sgf"));
    const auto loaded = load_analyses(g);
    ASSERT_TRUE(loaded.warnings.empty()) << loaded.warnings[0].second;
    const NodeAnalysis& kt = loaded.analyses.at(g.main_line()[1]);
    EXPECT_EQ(kt.source, source::KT);
    EXPECT_TRUE(kt.complete);
    EXPECT_EQ(kt.root->visits, 240u);
    EXPECT_EQ(kt.ownership->at(1), -0.25f);
    EXPECT_EQ(kt.candidates.at(record_at(4, 4)).pv,
              (std::vector<CandidateMove>{record_at(4, 4), record_at(2, 6)}));

    const game::Game newer = game_of(fixture("kt_newer.sgf"));
    const auto refused = load_analyses(newer);
    ASSERT_EQ(refused.warnings.size(), 1u);
    EXPECT_EQ(refused.warnings[0].second,
              "analysis format version 1.1 is not one this build reads");
}

TEST(RecordImport, MvaWinsAndItsErrorStopsTheOtherFamilies) {
    const game::Game g = game_of(fixture("mva_damaged.sgf"));
    const auto loaded = load_analyses(g);
    ASSERT_EQ(loaded.warnings.size(), 2u);
    EXPECT_EQ(loaded.warnings[0].second, "MVA: not base85");
    EXPECT_EQ(loaded.warnings[1].second, "analysis format version 3 is not one this build reads");
    EXPECT_TRUE(loaded.analyses.empty());
    EXPECT_EQ(loaded.unreadable.size(), 2u);
}

TEST(RecordSave, UnreadableAnalysisSurvivesASave) {
    const game::Game g = game_of(fixture("mva_damaged.sgf"));
    const auto loaded = load_analyses(g);
    const auto line = g.main_line();
    Analyses analyses = loaded.analyses;
    NodeAnalysis fresh = testing::with_root(0.5, -3.25);
    analyses[line[2]] = fresh;  // a new analysis of its own replaces the unreadable one
    const auto tree = mva::write_tree(g, analyses, loaded.lines, {}, true, loaded.unreadable);
    const msgf::SgfNode& b = tree[0].children[0];
    EXPECT_EQ(first(b, "MVA"), "(((");
    EXPECT_EQ(first(b, "SBKV"), "50.00");
    EXPECT_EQ(first(b, "LZ"), "x 40 10");
    const msgf::SgfNode& w = b.children[0];
    EXPECT_NE(first(w, "MVA"), "!{{B%");
    EXPECT_EQ(first(w, "SBKV"), "50.00");
    EXPECT_EQ(first(w, "SBKS"), "-3.25");

    // Without the list the damaged analysis is treated as absent.
    const auto plain = mva::write_tree(g, Analyses{}, loaded.lines, {}, true);
    EXPECT_FALSE(first(plain[0].children[0], "MVA"));
    EXPECT_FALSE(first(plain[0].children[0], "SBKV"));
    EXPECT_EQ(first(plain[0].children[0], "LZ"), "x 40 10");
}

TEST(RecordSave, WritesOurPropertiesAndReadsThemBack) {
    game::Game g = testing::make_game(19);
    const auto nodes = testing::main_line(g, {"pd", "dp", "pp"});
    Analyses analyses;
    NodeAnalysis own = testing::with_root(0.525, -3.25, 500);
    testing::add(own, testing::candidate(3, 3, 0, -3.0));
    own.ownership = std::vector<float>(361, 0.5f);
    analyses[nodes[1]] = own;
    NodeAnalysis no_root;
    no_root.source = source::ENGINE;
    analyses[nodes[2]] = no_root;
    NodeAnalysis lz = testing::with_root(0.4, 1.0);
    lz.source = source::LZ;
    analyses[nodes[3]] = lz;
    LineStore lines;
    NodeAnalysis la;
    la.visits_requested = 3;
    ASSERT_TRUE(store_loaded(lines, nodes[1], {record_at(3, 15), record_at(15, 3)}, la));
    ASSERT_TRUE(store_loaded(lines, nodes[1], {CandidateMove::pass()}, la));
    ASSERT_TRUE(store_loaded(lines, nodes[1], {record_at(3, 15)}, la));
    EXPECT_FALSE(
        store_loaded(lines, nodes[1], std::vector<CandidateMove>(33, record_at(1, 1)), la));

    const auto tree = mva::write_tree(g, analyses, lines, {"b18", "a10"}, false);
    ASSERT_EQ(tree.size(), 1u);
    const msgf::SgfNode& root = tree[0];
    EXPECT_EQ(first(root, "AP"), mva::application_value());
    EXPECT_EQ(first(root, "CA"), "UTF-8");
    EXPECT_EQ(msgf::node_values(root, "MVN")->to_strings(),
              (std::vector<std::string>{"a10", "b18"}));
    const msgf::SgfNode& n1 = root.children[0];
    EXPECT_EQ(first(n1, "SBKV"), "52.50");
    EXPECT_EQ(first(n1, "SBKS"), "-3.25");
    const msgf::SgfNode& n2 = n1.children[0];
    EXPECT_TRUE(first(n2, "MVA"));
    EXPECT_FALSE(first(n2, "SBKV"));
    const msgf::SgfNode& n3 = n2.children[0];
    EXPECT_FALSE(first(n3, "MVA"));

    // Through SGF text and back: the own analysis and its lines in move order.
    const game::Game back = game_of(msgf::to_text(root));
    const auto loaded = load_analyses(back);
    ASSERT_TRUE(loaded.warnings.empty()) << loaded.warnings[0].second;
    EXPECT_EQ(loaded.models, (std::set<std::string>{"a10", "b18"}));
    const auto bl = back.main_line();
    const NodeAnalysis& a = loaded.analyses.at(bl[1]);
    EXPECT_EQ(a.source, source::STORED);
    EXPECT_EQ(a.root->visits, 500u);
    EXPECT_FALSE(a.ownership);  // written without the full switch
    EXPECT_EQ(a.candidates.size(), 1u);
    const auto got = node_lines(loaded.lines, bl[1]);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].first, (std::vector<CandidateMove>{CandidateMove::pass()}));
    EXPECT_EQ(got[1].first, (std::vector<CandidateMove>{record_at(3, 15)}));
    EXPECT_EQ(got[2].first, (std::vector<CandidateMove>{record_at(3, 15), record_at(15, 3)}));
    const auto container = payload::decode_container(*first(n1, "MVA"), 19, 19);
    ASSERT_TRUE(container);
    EXPECT_EQ(container->lines[0].first, got[0].first);  // stored in that order too
}

TEST(RecordSave, NoOwnAnalysisMeansNoModelsAndStripRemovesAll) {
    game::Game g = testing::make_game(9);
    testing::main_line(g, {"ee"});
    const auto tree = mva::write_tree(g, Analyses{}, LineStore{}, {"m1"}, true);
    EXPECT_FALSE(msgf::node_has(tree[0], "MVN"));
    EXPECT_TRUE(msgf::node_has(tree[0], "AP"));

    auto parsed = msgf::parser::parse(
        "(;SZ[9]MVN[x]KTV[1.0]AP[a];B[ee]MVA[!!]KT[a][b][c]LZ[x]LZOP[y]SBKV[1]SBKS[2]C[keep])");
    ASSERT_TRUE(parsed);
    msgf::SgfNode root = parsed->collection[0];
    strip_analysis(root);
    EXPECT_EQ(msgf::to_text(root),
              msgf::to_text(msgf::parser::parse("(;SZ[9]AP[a];B[ee]C[keep])")->collection[0]));
}

TEST(RecordModels, TrimmedSortedAndDeduplicated) {
    msgf::PropertyList root{msgf::Property{"MVN", msgf::ValueList{" b18 ", "", "a10", "b18"}}};
    EXPECT_EQ(mva::read_models(root), (std::set<std::string>{"a10", "b18"}));
    EXPECT_TRUE(mva::read_models(msgf::PropertyList{}).empty());
}

TEST(ReviewComment, UserTextAndReviewPartsStayApart) {
    const std::string marker(comment::MARKER);
    const std::string review_part = "\u3164\u200B black leads";
    const std::string c = "note" + marker + review_part;
    EXPECT_EQ(comment::split_marker(c), "note");
    EXPECT_EQ(comment::review_parts(c), (std::vector<std::string>{"black leads"}));
    EXPECT_EQ(comment::join_marker(c, "changed"), "changed" + marker + review_part);
    EXPECT_EQ(comment::join_marker(c, ""), review_part);
    EXPECT_EQ(comment::join_marker("", "  "), std::nullopt);
    EXPECT_EQ(comment::join_marker("plain", ""), std::nullopt);
    // A user text can never pass for the marker or a review part.
    EXPECT_EQ(comment::join_marker("", "a\u3164\u3164b\u200B"), "ab");
    EXPECT_EQ(comment::trimmed("\u3000 x\u200By \n"), "xy");
}

}  // namespace
}  // namespace moriv::review::sgf

namespace moriv::review::sgf {
namespace {

TEST(RecordSave, DeepLinesAreWalkedWithoutRecursion) {
    game::Game g = testing::make_game(19);
    game::NodeKey at = g.root();
    Analyses analyses;
    for (int i = 0; i < 20000; ++i) {
        at = testing::play(g, at, i % 2 == 0 ? "B" : "W", i % 3 == 0 ? "aa" : "bb");
        if (i % 1000 == 0)
            analyses[at] = testing::with_root(0.5, 1.0);
    }
    auto tree = mva::write_tree(g, analyses, LineStore{}, {"m"}, true);
    strip_analysis(tree[0]);
    EXPECT_EQ(::moriv::sgf::count_nodes(tree[0]), 20001u);
    EXPECT_FALSE(::moriv::sgf::node_has(tree[0], "MVN"));
}

}  // namespace
}  // namespace moriv::review::sgf
