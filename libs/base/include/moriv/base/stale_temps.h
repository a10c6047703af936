#pragma once
// Clearing the temporary files that saves killed before their rename leave behind, in a
// folder whose files are never written twice under one name (the recovery copies), where no
// later save of the same file would clear them. Saves through files::write_atomic clear their
// own target's.
#include <filesystem>

namespace moriv::files {

// Removes every temporary file in `folder` named as files::temp_path names them (or as
// earlier versions of the program did) whose writing process no longer runs. Files of
// running processes, and anything else, stay; failures are ignored. Any thread.
void remove_stale_temps_in(const std::filesystem::path& folder);

}  // namespace moriv::files
