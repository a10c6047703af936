#pragma once
// Layout files and saved layouts: reading a layout file into a name and an area tree, writing
// one, naming a layout so that no saved layout has the name, and keeping or using the
// arrangement of the main window among the saved layouts of the settings.
//
// Thread contract: values and the settings' ui section; UI thread for the ui section.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/docking/tree.h"

#include "settings/settings.h"

namespace moriv::app::layouts {

// A tree from the settings-file form of its top node (the normalised node): the docking
// library's checks, depth first, first child before second; the first refusal ends it.
Result<moriv::docking::DockTree, moriv::docking::LayoutError> layout_from_node(
    const settings::LayoutNode& node);

// A tree from any JSON text: text that is not JSON is refused with `Json` and the reader's
// message; otherwise its node is built as above.
Result<moriv::docking::DockTree, moriv::docking::LayoutError> layout_from_value(
    std::string_view json_text);

// The settings-file form of a tree (keys in file order, 32-bit numbers in their shortest form).
settings::LayoutNode node_of(const moriv::docking::DockTree& tree);

// The words a user reads for a refusal ("Invalid layout: there is no split called …").
std::string layout_error_text(const moriv::docking::LayoutError& error);

// The most splits a layout file's tree may nest one inside another. A layout read is kept in
// the settings file, whose reader refuses more than 128 levels of arrays and objects (the
// tree sits under four, and an area takes up to three): a deeper layout would make the next
// start set all the settings aside.
inline constexpr std::size_t MAX_LAYOUT_SPLIT_DEPTH = 100;

// How many splits the deepest area of the tree lies in.
std::size_t split_depth(const moriv::docking::DockTree& tree);

// What is wrong with a stored layout that still builds, in the log's words, none for a sound
// one: more than MAX_LAYOUT_SPLIT_DEPTH nested splits ("it nests 120 splits, more than 100"),
// and each area naming a panel this program does not have ("unknown area \"x\" (shown
// blank)", the first three named). A layout that does not build gives none: its refusal
// says why.
std::vector<std::string> layout_damage(const settings::LayoutNode& node);

// A layout file read: its name exactly as the file gives it, and its tree.
struct ParsedLayout {
    std::string name;
    moriv::docking::DockTree tree;
};

// The file's text to its name and tree, or the message to show: files-layouts-too-large for
// more than 1,048,576 bytes, files-layouts-invalid with the reader's message for text that is
// not a layout file (an object of `version`, `name` and `layout`, or an array of the three),
// files-layouts-unsupported-version for a version other than 1, and the refusal's words for a
// tree that does not build. A tree nesting more than MAX_LAYOUT_SPLIT_DEPTH splits is not taken
// either (files-layouts-invalid). An object without one of the three is refused in the user's
// words, naming `file_name` (files-layouts-this-file when empty) and the member it lacks.
Result<ParsedLayout, std::string> parse_layout_file(std::string_view text,
                                                    std::string_view file_name = {});

// The layout file's text: `version` 1, `name` and the tree, two-space indentation, the tree's
// keys in alphabetical order and its numbers widened to 64 bits, nothing after the last brace.
std::string layout_file_text(std::string_view name, const moriv::docking::DockTree& tree);

// Writes the layout file atomically; the message to show when it could not be written.
Result<void, std::string> write_layout_file(const std::filesystem::path& path,
                                            std::string_view name,
                                            const moriv::docking::DockTree& tree);

// A name no saved layout has: the wanted name without white space at its ends (or
// files-layouts-imported-name when that leaves nothing), else that name numbered
// "name (2)", "name (3)", … with the first number no saved layout has.
std::string imported_name(const std::vector<settings::SavedLayout>& saved, std::string_view wanted);

// Keeps a copy of the tree under the name (used unchanged): replaces the tree of a saved layout
// of exactly that name in place, else appends one.
void save_current(settings::UiSection& ui,
                  const moriv::docking::DockTree& current,
                  const std::string& name);

// A fresh copy of the saved layout at the index; none past the end of the list. A stored tree
// that does not build gives the Advanced standard layout.
std::optional<moriv::docking::DockTree> saved_tree(const settings::UiSection& ui,
                                                   std::size_t index);

// The names of the saved layouts in list order (the Restore Layout menu lists them).
std::vector<std::string> saved_layout_names(const settings::UiSection& ui);

}  // namespace moriv::app::layouts
