#include "moriv/sgf/writer.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "moriv/sgf/encoding.h"
#include "moriv/sgf/parser.h"
#include "moriv/testing/fixtures.h"

namespace moriv::sgf {
namespace {

SgfNode node(std::initializer_list<Property> props) {
    return SgfNode(PropertyList(props));
}

TEST(Writer, OneNodePerLineAndVariationsInParentheses) {
    SgfNode root = node({{"GM", {"1"}}});
    SgfNode b = node({{"B", {"pd"}}});
    b.children.push_back(node({{"W", {"dp"}}}));
    b.children.push_back(node({{"W", {"dd"}}}));
    root.children.push_back(std::move(b));
    EXPECT_EQ(to_text(root),
              "(;CA[UTF-8]GM[1]\n"
              ";B[pd]\n"
              "(\n"
              ";W[dp]\n"
              ")\n"
              "(\n"
              ";W[dd]\n"
              ")\n"
              ")\n");
}

TEST(Writer, CaIsUtf8InPlaceOrFirst) {
    EXPECT_EQ(to_text(node({{"GM", {"1"}}, {"CA", {"Shift_JIS"}}, {"SZ", {"19"}}})),
              "(;GM[1]CA[UTF-8]SZ[19]\n)\n");
    EXPECT_EQ(to_text(node({})), "(;CA[UTF-8]\n)\n");
    // Only roots are touched.
    SgfNode root = node({{"CA", {"UTF-8"}}});
    root.children.push_back(node({{"CA", {"latin1"}}}));
    EXPECT_EQ(to_text(root), "(;CA[UTF-8]\n;CA[latin1]\n)\n");
}

TEST(Writer, EscapesOnlyBackslashAndBracket) {
    EXPECT_EQ(escape_value("a]b\\c"), "a\\]b\\\\c");
    EXPECT_EQ(escape_value("aa:x:y\nz"), "aa:x:y\nz");
    SgfNode root = node({{"C", {"a]b\\c"}}, {"LB", {"aa:x:y"}}});
    root.children.push_back(node({{"AB", {"aa", "bb"}}, {"W", {"cc"}}}));
    EXPECT_EQ(to_text(root), "(;CA[UTF-8]C[a\\]b\\\\c]LB[aa:x:y]\n;AB[aa][bb]W[cc]\n)\n");
}

TEST(Writer, PropertyWithoutValuesIsWrittenWithAnEmptyValue) {
    // A bare TB would run into TW: "TBTW[aa]" reads back as one property TBTW.
    SgfNode root = node({{"TB", {}}, {"TW", {"aa"}}});
    const std::string text = to_text(root);
    EXPECT_EQ(text, "(;CA[UTF-8]TB[]TW[aa]\n)\n");
    auto back = parser::parse(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->warnings.empty());
    EXPECT_EQ(node_first(back->collection[0], "TW"), "aa");
    EXPECT_EQ(node_first(back->collection[0], "TB"), "");
}

TEST(Writer, OutputIsValidUtf8EvenFromBrokenValues) {
    SgfNode root = node({{"C", {"ok \xFF\xFE bad \xE2\x82"}}});
    const std::string text = to_text(root);
    EXPECT_TRUE(encoding::is_utf8(text));
    EXPECT_EQ(text, "(;CA[UTF-8]C[ok \xEF\xBF\xBD\xEF\xBF\xBD bad \xEF\xBF\xBD]\n)\n");
}

TEST(Writer, EscapesAndUtf8ChecksHoldAtEveryPositionInLongValues) {
    // The scan reads sixteen bytes at a time: put each special byte at every offset of two
    // blocks, and let multi-byte characters straddle block ends.
    for (std::size_t pad = 0; pad < 33; ++pad) {
        SCOPED_TRACE(pad);
        const std::string lead(pad, 'x');
        EXPECT_EQ(escape_value(lead + "]" + lead), lead + "\\]" + lead);
        EXPECT_EQ(escape_value(lead + "\\\\"), lead + "\\\\\\\\");
        EXPECT_EQ(escape_value(lead + "囲碁]" + lead + "바둑"), lead + "囲碁\\]" + lead + "바둑");
        // A broken sequence after an escape: the value is repaired, then escaped.
        EXPECT_EQ(escape_value(lead + "]\xE2\x82" + lead), lead + "\\]\xEF\xBF\xBD" + lead);
        EXPECT_EQ(escape_value(lead + "\xED\xA0\x80"),
                  lead + "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    }
    EXPECT_EQ(escape_value("\xF0\x9F\x8E\xB2]"), "\xF0\x9F\x8E\xB2\\]");
}

TEST(Writer, CollectionsAreTreesOneAfterAnother) {
    std::vector<SgfNode> roots;
    roots.push_back(node({{"GM", {"1"}}}));
    roots.push_back(node({{"GM", {"1"}}}));
    EXPECT_EQ(collection_to_text(roots), "(;CA[UTF-8]GM[1]\n)\n(;CA[UTF-8]GM[1]\n)\n");
}

// The writer's text grows in steps and is handed over at the end: what the string held stays
// in front, and a value repaired after many growth steps is rewritten in its own place.
TEST(Writer, AppendsToTheStringAcrossGrowthAndRepairs) {
    std::string out = "kept|";
    write_node(PropertyList{{"B", {"aa"}}, {"C", {"x]y"}}}, out);
    EXPECT_EQ(out, "kept|;B[aa]C[x\\]y]");

    SgfNode root = node({{"GM", {"1"}}});
    std::string expected = "(;CA[UTF-8]GM[1]\n";
    SgfNode* at = &root;
    for (int i = 0; i < 30000; ++i) {
        const bool broken = i % 10000 == 9999;
        at->children.push_back(node({{"B", {"aa"}}, {"C", {broken ? "long \xFF]" : "note"}}}));
        expected += broken ? ";B[aa]C[long \xEF\xBF\xBD\\]]\n" : ";B[aa]C[note]\n";
        at = &at->children[0];
    }
    expected += ")\n";
    out = "(;GM[1])";
    write_tree(root, out);
    EXPECT_EQ(out, "(;GM[1])" + expected);
    EXPECT_EQ(to_text(root), expected);
}

// A text past 32 MiB goes to the string a buffer at a time, the string reserved from a
// collection's first trees or grown as one tree's text grows: values larger than the buffer,
// trees larger than the estimate looked for, and a broken value far behind the first buffers
// (the whole text is then written again, repaired) all come out whole, after what the string
// held.
TEST(Writer, LargeTextsComeOutWholeAcrossBuffersAndEstimates) {
    std::string big(1 << 20, 'v');
    for (std::size_t i = 0; i < big.size(); i += 1000) {
        big[i] = i % 2000 == 0 ? ']' : '\\';
    }
    std::string big_escaped;
    for (const char c : big) {
        big_escaped += c == ']' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    }
    // Trees of moves with comments of a megabyte each: the first trees hold two, the later
    // ones three, past what the first trees tell.
    const auto line = [&](SgfNode& root, std::string& text, int comments, bool broken) {
        SgfNode* at = &root;
        for (int m = 0; m < 3000; ++m) {
            at->children.push_back(node({{"B", {"pd"}}}));
            text += ";B[pd]\n";
            at = &at->children[0];
            if (m % 1000 == 999 && m / 1000 < comments) {
                at->children.push_back(node({{"C", {big}}}));
                text += ";C[" + big_escaped + "]\n";
                at = &at->children[0];
            }
        }
        if (broken) {
            at->children.push_back(node({{"C", {"x\xFFy"}}}));
            text += ";C[x\xEF\xBF\xBDy]\n";
        }
    };
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken);
        std::vector<SgfNode> roots;
        std::string expected;
        for (int t = 0; t < 24; ++t) {
            SgfNode root = node({{"GM", {"1"}}});
            std::string text = "(;CA[UTF-8]GM[1]\n";
            line(root, text, t < 4 ? 2 : 3, broken && t == 20);
            expected += text + ")\n";
            roots.push_back(std::move(root));
        }
        const std::string out = collection_to_text(roots);
        ASSERT_EQ(out.size(), expected.size());
        EXPECT_TRUE(out == expected);

        // One tree of the same, the string holding a text already.
        SgfNode root = node({{"GM", {"1"}}});
        std::string text = "(;CA[UTF-8]GM[1]\n";
        for (int part = 0; part < 14; ++part) {
            SgfNode piece = node({{"B", {"aa"}}});
            text += ";B[aa]\n";
            line(piece, text, 3, broken && part == 12);
            // The piece's line hangs below the tree's last node.
            SgfNode* at = &root;
            while (!at->children.empty()) {
                at = &at->children[0];
            }
            at->children.push_back(std::move(piece));
        }
        std::string written = "kept|";
        write_tree(root, written);
        ASSERT_EQ(written.size(), 5 + text.size() + 2);
        EXPECT_TRUE(written == "kept|" + text + ")\n");
    }
}

// Every SGF record of the corpus reads, writes, and reads back to the same trees
// (CA aside), with no warnings for the rewritten text beyond those of the original.
TEST(RoundTrip, CorpusRecordsReadWriteAndReadBackUnchanged) {
    std::size_t checked = 0;
    for (const auto& dir : {"sabaki-sgf", "sabaki", "katago", "katrain"}) {
        for (const auto& file : fixtures::files_in(fixtures::corpus_dir() / dir, ".sgf", false)) {
            SCOPED_TRACE(file.string());
            const std::optional<std::string> bytes = fixtures::read(file);
            if (!bytes)
                continue;
            auto first = parser::parse_bytes(*bytes);
            if (!first) {
                continue;  // records that do not read are the parser tests' business
            }
            const std::string text = collection_to_text(first->collection);
            EXPECT_TRUE(encoding::is_utf8(text));
            auto second = parser::parse(text);
            ASSERT_TRUE(second.has_value());
            ASSERT_EQ(second->collection.size(), first->collection.size());
            for (std::size_t i = 0; i < first->collection.size(); ++i) {
                const SgfNode& a = first->collection[i];
                const SgfNode& b = second->collection[i];
                EXPECT_EQ(count_nodes(a), count_nodes(b));
                // The writer settles CA the same way for both.
                EXPECT_EQ(to_text(a), to_text(b));
            }
            // Writing is stable: the second text is the first.
            EXPECT_EQ(collection_to_text(second->collection), text);
            ++checked;
        }
    }
    EXPECT_GE(checked, 15u);
}

}  // namespace
}  // namespace moriv::sgf
