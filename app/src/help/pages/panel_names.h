#pragma once
// The rows that name each kind of panel an area can show, with one line on what it shows: the
// Areas page lists them, and the Darodavuz page's rows of its four arrangements are the same.
//
// Thread contract: UI thread only, while a page or the search index is built.
#include <span>
#include <vector>

#include "editor.h"
#include "help/book.h"

namespace moriv::app::help::pages::layout {

// One row per kind, in the given order (a kind given twice gives two rows): term = the panel's
// name as the Panels submenu shows it, text = the help's line on it, no swatch, no icon. The
// Coach gives no row.
std::vector<HelpTerm> area_panel_names(std::span<const areas::Editor> editors);

}  // namespace moriv::app::help::pages::layout
