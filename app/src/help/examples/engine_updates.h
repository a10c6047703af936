#pragma once
// The Engine chapter's Updates figure: the update strip under a mock menu bar, with a row for a
// newer KataGo build and model and a row for a newer Moriv.AI. Its buttons work on the figure
// alone: Update and restart plays a three-second pretend download that ends staged, Restart now
// offers the update again, Ignore and Dismiss hide a row, and once both rows are gone a button
// brings the strip back. Install… and Download do nothing. The figure is as tall as what it
// holds.
//
// Thread contract: `offered_version` and `app_row_percent` are pure; the rest draws, UI thread
// only.
#include <cstdint>
#include <string>
#include <string_view>

#include "help/examples/engine_chapter.h"
#include "help/examples/store.h"

namespace moriv::app::help::examples::engine {

inline constexpr float UPDATES_FIRST_HEIGHT = 120;
inline constexpr double APP_DOWNLOAD_SECONDS = 3;

// The application row's stages.
enum class AppRowStage : std::uint8_t { Available = 0, Downloading = 1, Staged = 2, Hidden = 3 };

// The figure's state under the key "banner".
struct UpdatesState {
    AppRowStage app = AppRowStage::Available;
    double download_start = 0;  // interface seconds, while downloading
    MeasuredHeight content;
    bool engine_dismissed = false;
};

// The version the figure offers: the running one with its minor number raised and its patch 0
// ("0.6.2" offers "0.7.0"); the text itself when it is no version.
std::string offered_version(std::string_view running);

// How far the pretend download is at `now`: whole percent, 0 to 100.
double app_row_percent(const UpdatesState& state, double now);

// The figure's height for its state.
float updates_height(const UpdatesState& state);

// Both rows at the full available width, on the state at interface time `now`.
void update_strip(UpdatesState& state, const std::string& offered, double now);

void updates_figure(UpdatesState& state, DemoStore& store);

}  // namespace moriv::app::help::examples::engine
