#pragma once
// The user's texts of what can go wrong with an application update: a staging error, a
// download error and an update the exit could not put in place, in the language in force
// when they are made.
//
// Thread contract: any thread (the catalogue lookup is safe to share).
#include <string>

#include "moriv/engine/download_error.h"

#include "self_update/installer.h"
#include "self_update/stage.h"

namespace moriv::app::self_update {

std::string describe(const StageError& e);
std::string describe(const moriv::engine::DownloadError& e);
// The notice at the start after an exit that could not put a staged update in place.
std::string describe(const NotInstalled& n);

}  // namespace moriv::app::self_update
