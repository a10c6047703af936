/*
 * Returns the key text that the MORIV_RELEASE_KEY macro fixes at compile time.
 */
#include "release_key.h"

#ifndef MORIV_RELEASE_KEY
#define MORIV_RELEASE_KEY ""
#endif

namespace moriv::engine::manifest::detail {

std::string_view release_key_hex() {
    return MORIV_RELEASE_KEY;
}

}  // namespace moriv::engine::manifest::detail
