#pragma once
// The Engine tab's sections: the choice of a KataGo build from the channel's catalogue (one
// row per build this computer runs, the builds installed earlier that the catalogue no longer
// lists, "My own KataGo" and the folded list of builds that won't run here), the download
// panel under a build not yet downloaded, the memory the engine may use, and this computer's
// devices with the notice of a faster build the account cannot use.
//
// Thread contract: UI thread only, inside the toolkit's frame; the text functions, the
// bounds and install_build_offered are pure.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "moriv/engine/manifest/records.h"
#include "moriv/engine/resolve.h"

#include "engine_setup/blocked.h"
#include "windows/engine_setup/window.h"

namespace moriv::app::windows::engine_setup {

// ---- names and texts of builds -------------------------------------------------------------

std::string backend_choice_name(settings::BackendChoice c);
// The row title: the choice's name, "TensorRT", or "Unknown build".
std::string backend_title(moriv::engine::manifest::BuildBackend b);
std::optional<std::string> backend_description(moriv::engine::manifest::BuildBackend b);
// "KataGo 1.18.2 build 3".
std::string build_label(const std::string& version, std::uint32_t build);
std::string requirement_text(const moriv::engine::manifest::Requirement& r);
// The setting a chosen build's backend is stored as (TensorRT and unknown: automatic).
settings::BackendChoice choice_of(moriv::engine::manifest::BuildBackend b);
// The catalogue backend a setting asks for; none for automatic.
std::optional<moriv::engine::manifest::BuildBackend> backend_of(settings::BackendChoice c);

// "4 positions at a time, 3 threads each: fitted to this computer's 13 cores", or the
// threads a user's settings or the rendered file give.
std::string threads_text(const moriv::engine::LaunchThreads& threads);

// The name of the graphics device the build would run on here; none for the processor or when
// no device fits.
std::optional<std::string> device_name_for(const moriv::engine::manifest::EngineAsset& build,
                                           const moriv::engine::install::Machine& machine);

// ---- the choice of build -------------------------------------------------------------------

// The current job was started from this window and installs a build the catalogue in use
// offers this machine.
bool install_build_offered(const app::engine_setup::SetupState& s);

// What one option row shows.
struct OptionHeader {
    std::string title;
    std::optional<std::string> description;
    std::optional<std::string> device_line;
    std::string build_label;
    std::optional<std::string> note;
    bool selected = false;
    bool in_use = false;
    bool enabled = true;
    bool removable = false;
    bool installing = false;
    bool needs_download = false;
    // The size the Download button names on a metered connection.
    std::uint64_t download_size = 0;
};

// A row's outcome: an install action (0 to 4, the overlay's actions), or one of these.
inline constexpr std::uint8_t ROW_NOTHING = 255;
inline constexpr std::uint8_t ROW_CHOSEN = 6;
inline constexpr std::uint8_t ROW_DOWNLOAD = 7;
inline constexpr std::uint8_t ROW_REMOVE = 8;

std::uint8_t option_entry(const OptionHeader& header, const app::engine_setup::SetupState* setup);

// The download panel's answer: stay open (monostate), close, or install.
struct PanelCancel {
    bool operator==(const PanelCancel&) const = default;
};

using PanelResult = std::variant<std::monostate, PanelCancel, request::Install>;

PanelResult download_panel(const app::engine_setup::InstallPlan& plan,
                           const app::engine_setup::SetupState& s);

// "My own KataGo" with its path row; `own_chosen`: no build is chosen; `install_selects`: the
// build being installed holds the selection. The typed path becomes the executable.
void own_katago_option(const SetupWindowView& view,
                       bool own_chosen,
                       bool install_selects,
                       std::optional<SetupRequest>& out);

// The channel, the catalogue's state, the build rows, the own KataGo, the builds that won't
// run here.
void choice(const SetupWindowView& view, std::optional<SetupRequest>& out);

// ---- memory and this computer --------------------------------------------------------------

struct MemoryBounds {
    std::uint64_t minimum = 0;
    std::uint64_t maximum = 0;
    std::uint64_t fallback = 0;  // the budget when nothing is set
    bool operator==(const MemoryBounds&) const = default;
};

// From the installed memory (none: it could not be read).
MemoryBounds memory_bounds(std::optional<std::uint64_t> installed);
// The setting a slider position in GiB stores: whole quarters of a GiB, in MiB.
std::uint64_t slider_mebibytes(double gib);

void memory_section(const SetupWindowView& view, std::optional<SetupRequest>& out);

// The sentences of the blocked-build notice.
struct BlockedTexts {
    std::string headline;
    std::string cause;
    std::optional<std::string> fix_intro;
    std::optional<std::string> fix_command;
    std::string closing;
    bool operator==(const BlockedTexts&) const = default;
};

BlockedTexts blocked_texts(const app::engine_setup::BlockedPlan& plan,
                           const moriv::engine::manifest::EngineAsset& offered);

// Draws the notice; true in the frame Check again was clicked.
bool blocked_notice(const app::engine_setup::BlockedPlan& plan,
                    const moriv::engine::manifest::EngineAsset& offered);

void this_computer(const SetupWindowView& view, std::optional<SetupRequest>& out);

}  // namespace moriv::app::windows::engine_setup
