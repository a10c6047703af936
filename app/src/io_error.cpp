#include "io_error.h"

#include <cstring>

namespace moriv::app {

IoError io_error_from_errno(int errno_value) {
    return IoError{errno_value, std::strerror(errno_value)};
}

}  // namespace moriv::app
