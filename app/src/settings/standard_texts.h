#pragma once
// The texts of the three standard layouts, one per experience level, as the program carries
// them: layout files (version 1, a name and the tree) that the layout-file reader turns into
// area trees each time one is needed.
//
// Thread contract: constant texts; any thread.
#include <cstddef>
#include <string_view>

namespace moriv::app::layouts {

inline constexpr std::size_t STANDARD_LAYOUT_COUNT = 3;

// The layout file of a level by its index: 0 simple, 1 advanced, 2 developer.
std::string_view standard_layout_text(std::size_t level_index);

}  // namespace moriv::app::layouts
