#pragma once
// The user's text of a file-system error, for the code below the rest of describe.h.
//
// Thread contract: like i18n::tr, callable from any thread.
#include <string>

#include "io_error.h"

namespace moriv::app::i18n::describe {

// "errors-io" for the five known kinds; otherwise the error's own text without a trailing
// " (os error N)".
std::string io_error(const IoError& e);

}  // namespace moriv::app::i18n::describe
