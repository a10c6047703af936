#pragma once
// The on-screen words of a Go server's refusal: each kind its catalogue message, with the
// status as it came and the texts of the network, the answer's fault and the password store
// passed in untranslated.
//
// Thread contract: like i18n::tr, callable from any thread.
#include <string>

#include "moriv/servers/error.h"

namespace moriv::app::i18n::describe {

// "no such player", "the server answered 503", "the server could not be reached: …", …
std::string server_error(const servers::Error& error);

}  // namespace moriv::app::i18n::describe
