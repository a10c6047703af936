#pragma once
// What the Help and feedback chapter's pages share with their tests and with one another: the
// Settings-tab breadcrumb, and the Shortcuts page's list of every command group.
//
// Thread contract: UI thread only, while a page or the search index is built.
#include <span>
#include <string>
#include <vector>

#include "help/book.h"
#include "input/actions.h"

namespace moriv::app::help::pages {

// One label span naming a tab of the Settings window by its place in the menu bar: the menu
// that holds Settings…, the command's label and the tab ("Edit › Settings… › Shortcuts"); the
// command's label and the tab when no menu holds it.
std::string menu_breadcrumb(const std::string& tab);

namespace support {

// A Subheading with the group's title and a CommandTable of its commands for each group in
// order; a group without commands gives no block.
std::vector<HelpBlock> command_group_blocks(std::span<const input::actions::CommandGroup> groups);

}  // namespace support
}  // namespace moriv::app::help::pages
