#pragma once
// An operating-system input/output error as the application carries it: the system's error
// number (0 when there is none) and the text that names what went wrong.
#include <string>

namespace moriv::app {

struct IoError {
    int errno_value = 0;
    std::string text;  // the system's own words, possibly with a path
    bool operator==(const IoError&) const = default;
};

// From an errno value: the text is strerror's.
IoError io_error_from_errno(int errno_value);

}  // namespace moriv::app
