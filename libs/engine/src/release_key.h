#pragma once
// The release key's hexadecimal text as the build set it (MORIV_RELEASE_KEY). It is a unit of
// its own so that a test copy of the program can link a test key's unit in its place, while
// every other build trusts only the key it was made with.
//
// Pure; any thread.
#include <string_view>

namespace moriv::engine::manifest::detail {

std::string_view release_key_hex();

}  // namespace moriv::engine::manifest::detail
