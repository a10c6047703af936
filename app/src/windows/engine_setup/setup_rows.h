#pragma once
// The pieces the setup windows share: a build's name, what it was chosen for, its components
// with their licences and the acceptance box, the metered warning and the Download button's
// text, the row of Download, Choose… and Not now, and a text line that enters the
// accessibility record.
//
// Thread contract: UI thread only, inside the toolkit's frame (engine_name, hardware_line,
// download_button and the licence list are pure).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "moriv/engine/machine.h"
#include "moriv/engine/manifest/records.h"

#include "engine_setup/state.h"
#include "ui/access.h"

namespace moriv::app::windows::engine_setup {

// "KataGo 1.15.3 (cuda)".
std::string engine_name(const moriv::engine::manifest::EngineAsset& build);

// What the build was chosen for on this machine: the processor's name for a processor build,
// else the parts its requirements name (NVIDIA compute, AMD targets, Direct3D 12, AVX2, no
// supported GPU), else the system and processor kind.
std::string hardware_line(const moriv::engine::manifest::EngineAsset& build,
                          const moriv::engine::install::Machine& machine);

// The licences of the build's components, the first of each address.
std::vector<moriv::engine::manifest::License> build_licences(
    const std::vector<moriv::engine::manifest::Component>& components);

// "Download", or "Download 1.2 GB" on a metered connection.
std::string download_button(bool metered, std::uint64_t size);

// A wrapped line of text, also in the accessibility record (its node answered); `small` in the
// weaker colour.
access::NodeId text_line(const std::string& text, bool small = false);

// A button recorded for assistive technology; when not enabled it is dimmed, recorded as
// disabled and never reports a click.
bool row_button(const std::string& label, bool enabled = true);

// The hover text of the last item, also while it is dimmed; shown, it enters the
// accessibility record as a text.
void hover_text(const std::string& text);

// "Apply" with its hover text: brings the changed launch settings into use; dimmed and inert
// when not enabled.
bool apply_button(bool enabled);

// The licence links; a click opens the address in the desktop's browser.
void licences(const char* state_id, const std::vector<moriv::engine::manifest::Component>& parts);

// The component box: the intro, one row per component (its size, or already downloaded), the
// licence intro and links, and the acceptance box. Answers the acceptance.
bool component_rows(const moriv::engine::manifest::EngineAsset& build,
                    bool accepted,
                    const app::engine_setup::SetupState& state);

// The interface's warning colour: the amber of the engine icon while it works, darkened or
// lightened just enough to read on the window's background in the theme in force.
ImVec4 warning_colour();

// "This connection is metered. … will be downloaded." on its own wrapped line in the warning
// colour.
void metered_warning(std::uint64_t size);

// "In use" beside the row of the build or model in use, in the strong (ordinary) text colour.
void in_use_label();

struct CheckLine {
    bool primary = false;
    bool other = false;
    bool cancel = false;
};

// The dialog row of the affirmative (disabled while the probe runs, the checking note shown),
// one other button and the cancel button.
CheckLine metered_check_line(bool enabled,
                             bool probe_running,
                             const std::string& primary,
                             const std::string& other,
                             const std::string& cancel);

}  // namespace moriv::app::windows::engine_setup
