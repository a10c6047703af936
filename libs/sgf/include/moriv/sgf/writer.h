#pragma once
// SGF writer: game trees to UTF-8 SGF text, one node per line, variations' parentheses on
// lines of their own. Never recurses.
#include <string>
#include <string_view>
#include <vector>

#include "moriv/sgf/node.h"

namespace moriv::sgf {

// The SGF text of one game tree. The root's CA is written as UTF-8 (in place, or first
// when the root has none); everything else is printed as given. A property without values
// is written with one empty value ("TB[]"), never as its bare identifier.
std::string to_text(const SgfNode& root);

// The texts of the trees one after another.
std::string collection_to_text(const std::vector<SgfNode>& roots);

// Appends one game tree to `out`.
void write_tree(const SgfNode& root, std::string& out);

// Appends one node: ";" then each property with its values.
void write_node(const PropertyList& properties, std::string& out);

// "\" becomes "\\" and "]" becomes "\]"; malformed UTF-8 becomes U+FFFD so the output is
// always valid UTF-8.
std::string escape_value(std::string_view value);

}  // namespace moriv::sgf
