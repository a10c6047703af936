#pragma once
// The user's texts of what can go wrong with an application update: a staging error and a
// download error, in the language in force when they are made.
//
// Thread contract: any thread (the catalogue lookup is safe to share).
#include <string>

#include "moriv/engine/download_error.h"

#include "self_update/stage.h"

namespace moriv::app::self_update {

std::string describe(const StageError& e);
std::string describe(const moriv::engine::DownloadError& e);

}  // namespace moriv::app::self_update
