#include "moriv/sgf/node.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::sgf {
namespace {

std::vector<std::string> strings(const ValueList& v) {
    return v.to_strings();
}

TEST(Identifier, ShortAndLongIdentifiersCompareByBytes) {
    const Identifier b("B");
    const Identifier ab("AB");
    const Identifier seven("ABCDEFG");
    const Identifier long_id("ABCDEFGHIJKLMNOP");
    EXPECT_EQ(b, "B");
    EXPECT_NE(b, Identifier("b"));
    EXPECT_EQ(ab.view(), "AB");
    EXPECT_EQ(seven.view(), "ABCDEFG");
    EXPECT_EQ(long_id.view(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(Identifier(), "");
    EXPECT_TRUE(Identifier().empty());

    // Copies of a long identifier share its text; releasing one leaves the other intact.
    Identifier copy = long_id;
    EXPECT_EQ(copy.view().data(), long_id.view().data());
    {
        Identifier other = copy;
        other = Identifier("W");
        EXPECT_EQ(other, "W");
    }
    EXPECT_EQ(copy, long_id);
    Identifier moved = std::move(copy);
    EXPECT_EQ(moved, "ABCDEFGHIJKLMNOP");
    EXPECT_TRUE(Identifier("AB") < Identifier("B"));
}

TEST(ValueList, InlineAndHeapValuesReadBackInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> values;
    };

    const std::string long_text(100, 'x');
    const Case cases[] = {
        {"empty", {}},
        {"one empty value", {""}},
        {"one short", {"aa"}},
        {"fourteen bytes", {"abcdefghijklmn"}},
        {"fifteen bytes", {"abcdefghijklmno"}},
        {"long", {long_text}},
        {"many", {"aa", "bb", "", "cc", long_text, "dd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValueList built(c.values);
        EXPECT_EQ(strings(built), c.values);
        ValueList pushed;
        for (const std::string& v : c.values) {
            pushed.push_back(v);
        }
        EXPECT_EQ(pushed, built);
        EXPECT_EQ(pushed.size(), c.values.size());
        const ValueList copy = pushed;
        EXPECT_EQ(strings(copy), c.values);
        ValueList moved = std::move(pushed);
        EXPECT_EQ(strings(moved), c.values);
        EXPECT_TRUE(pushed.empty());  // NOLINT: moved-from lists are empty by contract
    }
}

TEST(ValueList, EditsKeepTheOtherValues) {
    ValueList v{"aa", "bb", "cc"};
    v.set(1, "a much longer value than fourteen bytes");
    EXPECT_EQ(strings(v),
              (std::vector<std::string>{"aa", "a much longer value than fourteen bytes", "cc"}));
    v.erase(0);
    EXPECT_EQ(strings(v),
              (std::vector<std::string>{"a much longer value than fourteen bytes", "cc"}));
    // Appending a view of the list's own value copies it before the storage grows.
    for (int i = 0; i < 20; ++i) {
        v.push_back(v[0]);
    }
    EXPECT_EQ(v.size(), 22u);
    EXPECT_EQ(v.back(), "a much longer value than fourteen bytes");
    ValueList one{"short"};
    one.push_back(one[0]);
    EXPECT_EQ(strings(one), (std::vector<std::string>{"short", "short"}));
    v.clear();
    EXPECT_TRUE(v.empty());
}

TEST(NodeAccessors, FindSetAddAndTakeWorkOnTheFirstMatch) {
    SgfNode node;
    node.properties.push_back(Property{"B", {"aa"}});
    node.properties.push_back(Property{"C", {"hello"}});
    node.properties.push_back(Property{"AB", {"cc", "dd"}});

    EXPECT_TRUE(node_has(node, "C"));
    EXPECT_FALSE(node_has(node, "c"));
    ASSERT_NE(node_values(node, "AB"), nullptr);
    EXPECT_EQ(strings(*node_values(node, "AB")), (std::vector<std::string>{"cc", "dd"}));
    EXPECT_EQ(node_values(node, "W"), nullptr);
    EXPECT_EQ(node_first(node, "B"), "aa");
    EXPECT_EQ(node_first(node, "W"), std::nullopt);

    // Present: values replaced in place; absent: appended at the end.
    node_set(node, "B", {"bb"});
    node_set(node, "TB", ValueList());
    EXPECT_EQ(node.properties[0].identifier, "B");
    EXPECT_EQ(node.properties[0].values.front(), "bb");
    EXPECT_EQ(node.properties.back().identifier, "TB");
    EXPECT_EQ(node_first(node, "TB"), std::nullopt);  // a property without values

    node_add_value(node, "AB", "ee");
    node_add_value(node, "LB", "aa:x");
    EXPECT_EQ(strings(*node_values(node, "AB")), (std::vector<std::string>{"cc", "dd", "ee"}));
    EXPECT_EQ(node.properties.back().identifier, "LB");

    // Taking the second of the properties leaves the others in their order.
    const auto taken = node_take(node, "C");
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->values.front(), "hello");
    std::vector<std::string> order;
    for (const Property& p : node.properties) {
        order.push_back(p.identifier.str());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"B", "AB", "TB", "LB"}));
    EXPECT_EQ(node_take(node, "C"), std::nullopt);

    // The same accessors on a plain vector of properties.
    std::vector<Property> props{Property{"KM", {"6.5"}}};
    node_set(props, "KM", {"7.5"});
    node_add_value(props, "AW", "aa");
    EXPECT_EQ(node_first(props, "KM"), "7.5");
    EXPECT_TRUE(node_take(props, "AW").has_value());
    EXPECT_EQ(props.size(), 1u);
}

TEST(PropertyList, GrowsInsertsAndErasesInOrder) {
    PropertyList list;
    EXPECT_EQ(list.size(), 0u);
    for (int i = 0; i < 10; ++i) {
        list.push_back(Property{Identifier(std::string(1, static_cast<char>('A' + i))), {"v"}});
    }
    list.insert(list.begin() + 2, Property{"ZZ", {}});
    list.erase(list.begin());
    std::string ids;
    for (const Property& p : list) {
        ids += p.identifier.str() + ",";
    }
    EXPECT_EQ(ids, "B,ZZ,C,D,E,F,G,H,I,J,");
    PropertyList copy = list;
    EXPECT_EQ(copy, list);
    // Appending a copy of an element of the same list, while it grows.
    PropertyList one{Property{"C", {"a long comment text that lives on the heap"}}};
    one.push_back(one[0]);
    EXPECT_EQ(one[1], one[0]);
}

// A chain of `n` move nodes under a root.
SgfNode make_chain(std::size_t n) {
    SgfNode root;
    root.properties.push_back(Property{"GM", {"1"}});
    SgfNode* at = &root;
    for (std::size_t i = 0; i < n; ++i) {
        SgfNode& child = at->children.emplace_back();
        child.properties.push_back(Property{i % 2 == 0 ? "B" : "W", {"dd"}});
        at = &child;
    }
    return root;
}

// A main line where every node also has a one-move variation beside its continuation.
SgfNode make_nested_variations(std::size_t n) {
    SgfNode root;
    SgfNode* at = &root;
    for (std::size_t i = 0; i < n; ++i) {
        at->children.reserve(2);
        SgfNode& next = at->children.emplace_back();
        next.properties.push_back(Property{"B", {"aa"}});
        at->children.emplace_back().properties.push_back(Property{"W", {"bb"}});
        at = &next;
    }
    return root;
}

TEST(DeepTrees, ChainsOfAHundredThousandNodesCopyCompareAndReleaseWithoutRecursion) {
    SgfNode chain = make_chain(100000);
    EXPECT_EQ(count_nodes(chain), 100001u);
    SgfNode copy = copy_tree(chain);
    EXPECT_EQ(copy, chain);
    SgfNode assigned;
    assigned = chain;  // copy assignment goes through the same work list
    EXPECT_EQ(count_nodes(assigned), 100001u);
    copy.children[0].children[0].properties[0].values.set(0, "ee");
    EXPECT_FALSE(copy == chain);
    drop_node(copy);
    EXPECT_TRUE(copy.children.empty());
    EXPECT_EQ(copy.properties.size(), 1u);

    SgfNode nested = make_nested_variations(100000);
    EXPECT_EQ(count_nodes(nested), 200001u);
    SgfNode nested_copy(nested);
    EXPECT_EQ(nested_copy, nested);
    // Releasing happens in the destructors at the end of the scope.
}

TEST(DeepTrees, MovingASubtreeIntoItsOwnAncestorIsSafe) {
    SgfNode root = make_chain(3);
    SgfNode& grandchild = root.children[0].children[0];
    root = std::move(grandchild);
    EXPECT_EQ(count_nodes(root), 2u);
    EXPECT_EQ(root.properties[0].identifier, "W");
}

TEST(ChildList, InsertEraseAndPushKeepOrder) {
    SgfNode root;
    for (const char* v : {"aa", "bb", "cc"}) {
        SgfNode n;
        n.properties.push_back(Property{"B", {v}});
        root.children.push_back(std::move(n));
    }
    SgfNode first;
    first.properties.push_back(Property{"W", {"zz"}});
    root.children.insert(root.children.begin(), std::move(first));
    root.children.erase(root.children.begin() + 2);
    std::string order;
    for (const SgfNode& c : root.children) {
        order += std::string(c.properties[0].values[0]) + ",";
    }
    EXPECT_EQ(order, "zz,aa,cc,");
    // Pushing an element of the same list while it has to grow.
    root.children.push_back(root.children[0]);
    EXPECT_EQ(root.children.back().properties[0].values[0], "zz");
}

// A lone child (a line of moves) is held without an array header; the list turns into an
// array and back as children come and go, keeping every child and its order.
TEST(ChildList, ALoneChildAndArraysTurnIntoEachOtherKeepingEveryChild) {
    const auto node = [](const char* v) {
        SgfNode n;
        n.properties.push_back(Property{"B", {v}});
        return n;
    };
    const auto order = [](const ChildList& list) {
        std::string out;
        for (const SgfNode& c : list) {
            out += std::string(c.properties[0].values[0]) + ",";
        }
        return out;
    };
    ChildList list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.capacity(), 0u);
    EXPECT_EQ(list.data(), nullptr);
    list.push_back(node("aa"));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.capacity(), 1u);
    EXPECT_EQ(order(list), "aa,");
    list.push_back(node("bb"));
    EXPECT_EQ(order(list), "aa,bb,");
    EXPECT_GE(list.capacity(), 2u);
    list.erase(list.begin());
    EXPECT_EQ(order(list), "bb,");
    list.pop_back();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
    list.push_back(node("cc"));
    EXPECT_EQ(order(list), "cc,");
    const SgfNode* after = list.erase(list.begin());
    EXPECT_EQ(after, list.end());
    EXPECT_TRUE(list.empty());
    list.emplace_back().properties.push_back(Property{"B", {"dd"}});
    list.insert(list.begin(), node("ee"));
    EXPECT_EQ(order(list), "ee,dd,");
    // A reservation of one on an empty list holds no child yet.
    ChildList reserved;
    reserved.reserve(1);
    EXPECT_TRUE(reserved.empty());
    EXPECT_EQ(reserved.capacity(), 1u);
    reserved.push_back(node("ff"));
    reserved.push_back(node("gg"));
    EXPECT_EQ(order(reserved), "ff,gg,");
    // Copies and moves of a lone child and of an array.
    ChildList one;
    one.push_back(node("hh"));
    const ChildList copy(one);
    EXPECT_EQ(order(copy), "hh,");
    ChildList moved(std::move(one));
    EXPECT_EQ(order(moved), "hh,");
    moved = list;
    EXPECT_EQ(order(moved), "ee,dd,");
    moved = copy;
    EXPECT_EQ(order(moved), "hh,");
    list.clear();
    EXPECT_TRUE(list.empty());
    // A parsed main line and its copy: lone children all the way down.
    SgfNode root = node("ii");
    SgfNode* at = &root;
    for (int i = 0; i < 3; ++i) {
        at = &at->children.emplace_back();
        at->properties.push_back(Property{"W", {"jj"}});
    }
    const SgfNode copied = copy_tree(root);
    EXPECT_TRUE(copied == root);
    EXPECT_EQ(copied.children.capacity(), 1u);
    EXPECT_EQ(count_nodes(copied), 4u);
}

}  // namespace
}  // namespace moriv::sgf
