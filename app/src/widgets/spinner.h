#pragma once
// A line of text after a turning arc: work in progress that has no measure.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <string>

namespace moriv::app::panels::widgets {

void spinner_line(const std::string& text);

}  // namespace moriv::app::panels::widgets
