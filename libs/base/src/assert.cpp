#include "moriv/base/assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "moriv/base/log.h"

namespace moriv::detail {

void assert_failed(std::string_view condition, ::moriv::SourceLocation where) {
    std::string message = "assertion failed: ";
    message += condition;
    log::write(log::Level::Error, "moriv::assert", message, where);
    std::fflush(stderr);
    std::abort();
}

}  // namespace moriv::detail
