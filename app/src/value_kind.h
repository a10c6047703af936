#pragma once
// The catalogue's words for the kinds of value an SGF field takes, shared by the load warnings
// and the properties panel.
//
// Thread contract: pure; any thread.
#include <string>

#include "moriv/sgf/properties.h"

namespace moriv::app::document {

// "number", "point-text", "number-or-size"; "other" for a composed or alternative type that
// has no word of its own.
std::string value_kind_name(const sgf::ValueType& type);

}  // namespace moriv::app::document
