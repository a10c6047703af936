#pragma once
// The body every page has until its own text is written: one sentence saying so, no blocks.
//
// Thread contract: UI thread only (reads the catalogue).
#include "help/book.h"

namespace moriv::app::help::pages {

HelpDoc being_written(const PageContext& ctx);

}  // namespace moriv::app::help::pages
