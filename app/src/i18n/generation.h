#pragma once
// A count of the changes of how texts read: it moves on whenever the languages in use, the
// translators' overlays or the coordinates' style change, so that a cache of translated or
// formatted texts knows when to look again.
//
// Thread contract: any thread; the value is read without the catalogue's lock.
#include <cstdint>

namespace moriv::app::i18n {

std::uint64_t catalogue_generation();

// Moves the count on: a setting that changes how texts read (the coordinates' style) changed.
void texts_changed();

}  // namespace moriv::app::i18n
