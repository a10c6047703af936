#pragma once
// Assertions that stay on in every build: a failed one is a programming error.
#include <string_view>

#include "moriv/base/source_location.h"

namespace moriv::detail {

// Logs the failed condition through the log sink, then aborts.
[[noreturn]] void assert_failed(std::string_view condition,
                                ::moriv::SourceLocation where = ::moriv::SourceLocation::current());

}  // namespace moriv::detail

#define MORIV_ASSERT(cond)                         \
    do {                                           \
        if (!(cond)) [[unlikely]]                  \
            ::moriv::detail::assert_failed(#cond); \
    } while (false)

#define MORIV_UNREACHABLE() ::moriv::detail::assert_failed("unreachable")
