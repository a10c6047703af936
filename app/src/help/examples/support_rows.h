#pragma once
// The support chapter's copy of the Help Translate window's foot: the translator's name and
// contact, which the reader can edit in the figure, and the row of its buttons, whose clicks
// change nothing. Submit is offered only while the figure's copy holds an edited message.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstddef>
#include <string>

namespace moriv::app::help::examples::support {

void translate_rows(std::string& name, std::string& contact, std::size_t edited);

}  // namespace moriv::app::help::examples::support
