#pragma once
// Where the new program lies inside an unpacked application update: a folder that holds the
// executable "moriv", or an application bundle (an entry named *.app holding
// Contents/MacOS/moriv).
//
// Thread contract: any thread (reads the file system only).
#include <filesystem>
#include <optional>

namespace moriv::app::self_update {

// The first entry E of the listing, in the order the system gives, that is a real folder (not
// a link) in which E/moriv is an existing regular file; none when none qualifies. Entries
// that cannot be read are skipped.
std::optional<std::filesystem::path> find_program_folder(
    std::filesystem::directory_iterator listing);

// The first entry E whose extension is exactly ".app" (case counts) and for which
// E/Contents/MacOS/moriv is an existing regular file; none when none qualifies.
std::optional<std::filesystem::path> find_app_bundle(std::filesystem::directory_iterator listing);

}  // namespace moriv::app::self_update
