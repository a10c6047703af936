#pragma once
// The Engine chapter's install figure: five steps of 3.2 s over a small mock main window, what
// a download of a new engine and model looks like outside the Engine tab: the engine icon in
// the menu bar showing each stage, and the program's own install box at the window's top right
// with its progress, its Cancel button (which does nothing here) and its notes, until the box
// fades away once the engine is ready.
//
// Thread contract: `install_steps`, `install_ease` and `install_phase` are pure (the first reads
// the catalogue); the figure draws, UI thread only.
#include <string>
#include <vector>

#include "engine_setup/install_phase.h"
#include "engine_setup/state.h"
#include "help/examples/engine_chapter.h"
#include "help/examples/store.h"

namespace moriv::app::help::examples::engine {

inline constexpr float INSTALL_HEIGHT = 176;
inline constexpr float INSTALL_BOX_WIDTH = 336;
inline constexpr std::uint64_t SAMPLE_ENGINE_DOWNLOAD = 46'000'000;
inline constexpr std::uint64_t SAMPLE_MODEL_DOWNLOAD = 97'000'000;
inline constexpr double SAMPLE_DOWNLOAD_RATE = 11'800'000;

// The five step captions: the engine's download, the model's, unpacking, the test, ready.
std::vector<std::string> install_steps();

// How far a download step has come at fraction f of the step: nothing before 5 %, everything
// from 90 % on, eased between.
double install_ease(float fraction);

// The job's phase at a step and its fraction (4: ready).
app::engine_setup::InstallPhase install_phase(std::size_t step, float fraction);

// The job the install box shows: a new CUDA build and the recommended model, in that phase.
app::engine_setup::SetupState install_job(std::size_t step, float fraction);

// The install box's opacity: 1 until 70 % of the last step, 0 from 95 % on.
float install_opacity(std::size_t step, float fraction);

void install_figure(DemoStore& store);

}  // namespace moriv::app::help::examples::engine
