#pragma once
// Experience levels and their standard layouts: each level's name, description and layout;
// the application's side (switching levels, Reset Layout, saved layouts) is
// app/layouts/experience.h.
//
// Thread contract: UI thread only.
#include <cstddef>
#include <cstdint>
#include <string>

#include "moriv/docking/tree.h"

#include "settings/settings.h"

namespace moriv::app::experience {

using settings::Experience;

inline constexpr Experience LEVELS[] = {Experience::Simple, Experience::Advanced,
                                        Experience::Developer};

// The level's name and description in the active language ("Simple", …).
std::string label(Experience level);
std::string description(Experience level);

// The level's standard layout, read once from the text the program carries; each call gives
// a tree of its own with a fresh identity. A text that does not read stops the program ("a
// standard layout file is a layout").
struct StandardLayout {
    std::string name;
    moriv::docking::DockTree tree;
};

StandardLayout standard_layout(Experience level);

}  // namespace moriv::app::experience
