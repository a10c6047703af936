#pragma once
// The user's words for a failed download, a refused catalogue and a failed install step; the
// errors' own plain texts stay for the log and crash reports.
//
// Thread contract: any thread (reads the message catalogue).
#include <string>

#include "moriv/engine/download_error.h"
#include "moriv/engine/install_error.h"
#include "moriv/engine/manifest/records.h"

#include "io_error.h"

namespace moriv::app::i18n::describe {

// The engine library's system error as the program's own.
IoError io_error_of(const moriv::engine::IoError& e);

std::string download_error(const moriv::engine::DownloadError& e);
std::string manifest_error(const moriv::engine::manifest::ManifestError& e);
std::string install_error(const moriv::engine::InstallError& e);

}  // namespace moriv::app::i18n::describe
