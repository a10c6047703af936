#pragma once
// A count of the catalogue's changes: it moves on whenever the languages in use or the
// translators' overlays change, so that a cache of translated texts knows when to look again.
//
// Thread contract: any thread; the value is read without the catalogue's lock.
#include <cstdint>

namespace moriv::app::i18n {

std::uint64_t catalogue_generation();

}  // namespace moriv::app::i18n
