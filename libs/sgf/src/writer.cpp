#include "moriv/sgf/writer.h"

#include <algorithm>
#include <cstring>

#include "moriv/base/text.h"
#include "moriv/sgf/encoding.h"

namespace moriv::sgf {

namespace {

// Appends the value with "\" and "]" escaped. Values normally hold valid UTF-8 (the
// decoder guarantees it); one built elsewhere with broken bytes is repaired so that the
// file stays valid UTF-8.
void append_escaped(std::string& out, std::string_view value) {
    std::string repaired;
    if (!encoding::is_utf8(value)) {
        repaired = moriv::text::sanitize_utf8(value);
        value = repaired;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' || c == ']') {
            out.append(value.data() + start, i - start);
            out += '\\';
            start = i;
        }
    }
    out.append(value.data() + start, value.size() - start);
}

void append_property(std::string& out, const Property& p) {
    out.append(p.identifier.view());
    if (p.values.empty()) {
        // A bare identifier would run into the next one (TB then TW[aa] would read as
        // TBTW[aa]); an empty value keeps the property and reads back as one empty value.
        out += "[]";
        return;
    }
    for (std::string_view v : p.values) {
        out += '[';
        append_escaped(out, v);
        out += ']';
    }
}

// One work item of the tree walk: a node to write, or a ")" to close a variation.
struct Item {
    const SgfNode* node;  // nullptr: write ")"
    bool variation;       // write "(" before the node
};

// About the length of the tree's text, escapes aside, so that the output is allocated once:
// growing a text of many megabytes step by step copies it over and over and touches fresh
// pages each time.
std::size_t estimate_size(const SgfNode& root) {
    std::size_t total = 32;  // the root's CA[UTF-8] and the closing parenthesis
    std::vector<const SgfNode*> work{&root};
    while (!work.empty()) {
        const SgfNode* n = work.back();
        work.pop_back();
        total += 2;  // ";" and the line feed
        for (const Property& p : n->properties) {
            total += p.identifier.size() + 2 * std::max<std::size_t>(p.values.size(), 1) +
                     p.values.text_bytes();
        }
        if (n->children.size() > 1) {
            total += 4 * n->children.size();  // "(\n" and ")\n" around each variation
        }
        for (const SgfNode& child : n->children) {
            work.push_back(&child);
        }
    }
    return total;
}

void reserve_for(std::string& out, std::size_t estimate) {
    // A little room for escapes, so that one escaped bracket does not double the text.
    out.reserve(out.size() + estimate + estimate / 64 + 64);
}

}  // namespace

std::string escape_value(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    append_escaped(out, value);
    return out;
}

void write_node(const PropertyList& properties, std::string& out) {
    out += ';';
    for (const Property& p : properties) {
        append_property(out, p);
    }
}

void write_tree(const SgfNode& root, std::string& out) {
    // The root's CA always says UTF-8, the set this text is in.
    out += "(;";
    bool has_ca = false;
    for (const Property& p : root.properties) {
        if (p.identifier == "CA") {
            has_ca = true;
            break;
        }
    }
    if (!has_ca) {
        out += "CA[UTF-8]";
    }
    bool ca_done = false;
    for (const Property& p : root.properties) {
        if (!ca_done && p.identifier == "CA") {
            out += "CA[UTF-8]";
            ca_done = true;
            continue;
        }
        append_property(out, p);
    }
    out += '\n';

    std::vector<Item> work;
    const auto push_children = [&work](const SgfNode& node) {
        const std::size_t n = node.children.size();
        if (n == 1) {
            work.push_back(Item{&node.children[0], false});
            return;
        }
        // Pushed in reverse so that they come off the stack in order, each followed by ")".
        for (std::size_t i = n; i-- > 0;) {
            work.push_back(Item{nullptr, false});
            work.push_back(Item{&node.children[i], true});
        }
    };
    push_children(root);
    while (!work.empty()) {
        const Item item = work.back();
        work.pop_back();
        if (item.node == nullptr) {
            out += ")\n";
            continue;
        }
        if (item.variation) {
            out += "(\n";
        }
        write_node(item.node->properties, out);
        out += '\n';
        push_children(*item.node);
    }
    out += ")\n";
}

std::string to_text(const SgfNode& root) {
    std::string out;
    reserve_for(out, estimate_size(root));
    write_tree(root, out);
    return out;
}

std::string collection_to_text(const std::vector<SgfNode>& roots) {
    std::size_t estimate = 0;
    for (const SgfNode& root : roots) {
        estimate += estimate_size(root);
    }
    std::string out;
    reserve_for(out, estimate);
    for (const SgfNode& root : roots) {
        write_tree(root, out);
    }
    return out;
}

}  // namespace moriv::sgf
