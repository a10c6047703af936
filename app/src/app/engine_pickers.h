#pragma once
// The pickers of the KataGo executable and the KataGo model: the in-app file browser of that
// kind, opened where `input::open_file` opens it (at the folder of the path in force). A file
// chosen in a picker opened here is put in force at once: it becomes the engine section's
// executable (or model), is kept among the user's own executables (or added models), and the engine
// starts again with it; the settings synchronisation then writes the settings.
//
// Thread contract: UI thread only.
#include <filesystem>
#include <optional>

#include "file_browser/entries.h"

namespace moriv::app {
struct App;
}  // namespace moriv::app

namespace moriv::app::engine_pickers {

void open_executable_picker(App& app);
void open_model_picker(App& app);

// A file chosen in a browser of the Executable or Model kind (the Record kind is not ours and
// changes nothing). `put_in_force`: the browser was opened by one of the pickers above;
// otherwise the file is only kept for later (own executables, added models).
void choose(App& app,
            file_browser::BrowserKind kind,
            const std::filesystem::path& path,
            bool put_in_force);

}  // namespace moriv::app::engine_pickers
