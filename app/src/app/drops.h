#pragma once
// Files dropped on the main window. The window layer only queues the dropped paths; the next
// frame decides here what to open: the first file when it is a game record, with a warning
// when it is a folder or some other file, and a warning naming how many more files were
// dropped and left unopened. The record opens like any other (it asks before it replaces
// unsaved edits); a drop while a load is pending overtakes that load.
//
// Thread contract: UI thread only. `plan` is pure.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace moriv::app {
struct App;
}  // namespace moriv::app

namespace moriv::app::drops {

// One dropped path, as the drop step found it on disk.
struct Dropped {
    std::filesystem::path path;
    bool is_folder = false;
};

// What a drop does: the record to open (none when the first file is refused) and the
// warnings to show, in order.
struct DropPlan {
    std::optional<std::filesystem::path> open;
    std::vector<std::string> warnings;
};

// Whether the file's extension names a game record format we read (sgf, gib, ngf, ugf, ugi,
// in any case).
bool looks_like_record(const std::filesystem::path& path);

DropPlan plan(const std::vector<Dropped>& dropped);

// What the window says while files hover over it: "files-drop-open" for a record (true: a drop
// opens it) or "files-drop-not-a-record", for the first file; none when nothing hovers.
struct HoverText {
    std::string text;
    bool opens = false;
};

std::optional<HoverText> drop_hover_text(const std::vector<std::filesystem::path>& hovering);

// The frame's dropped-files step: looks at each path on disk, then carries out the plan
// (closing the in-app file browser when a record opens).
void step(App& app, const std::vector<std::filesystem::path>& paths);

}  // namespace moriv::app::drops
