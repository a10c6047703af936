#pragma once
// The engine setup in the running program: what start-up does when no engine can start (the
// installer's bundle, else the First Run window with fresh catalogues), the start of install
// jobs with the reasons one is refused, the overlay's and the First Run window's answers, and
// the CPU build asked for after a GPU build failed.
//
// Thread contract: UI thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "crash/engine_failure.h"
#include "engine_setup/state.h"
#include "windows/install_overlay/overlay.h"

namespace moriv::app::setup_flow {

// After the engine's start at launch: when none runs and an installer's bundle lies beside
// `program`, it is checked on the blocking pool (on_bundle_checked goes on); otherwise, when
// a download server is set, the First Run window opens (shown once the welcome screen is
// answered).
void at_startup(App& app, const std::optional<std::filesystem::path>& program);

// The bundle's check: a bundle tried at an earlier launch, or one that cannot be used, leads
// to First Run as if there were none; otherwise its best build for this machine is set up.
// The release tag of a bundle tried is kept in the settings (`bundle_tried`), so that the next
// launch does not try it again; every failure is sent as an engine-failure report.
void on_bundle_checked(App& app, app::engine_setup::BundleCheck check);

// The engine-failure report of a bundled build's failed step: the stage as the reports name
// it ("smoke-test" for the test), the build (or the model, when its step failed), and for the
// test the last 100 lines of the engine's log.
events::EngineFailure bundled_failure_report(const app::engine_setup::SetupState& s,
                                             const app::engine_setup::phase::Failed& failed,
                                             std::vector<std::string> log);

// Whether the overlay leaves out its not-ready note: an engine is ready.
bool overlay_quiet(const App& app);

// Marks the First Run window open, asks for both catalogues and starts the metered probe.
void open_first_run(App& app);

// Asks the system once more whether the connection is metered (MeteredChecked answers).
void start_metered_probe(App& app);

// Numbers a fetch of the wanted catalogues and starts it.
void request_catalogs(App& app, bool engines, bool models);

// Starts the plan's install, or answers why not, in the order Busy, Empty, NoActivePair,
// License, Metered. `again`: a retry of the plan last started, whose finished steps are kept.
std::optional<app::engine_setup::RefusalReason> start_install(App& app,
                                                              app::engine_setup::InstallPlan plan,
                                                              bool metered_confirmed,
                                                              bool licences_accepted,
                                                              bool again = false);

// The overlay's answer: Cancel stops the job, Dismiss puts it out of sight, Retry and
// RetryMetered start it again (a refusal becomes a warning), Details opens the Engine & Model
// window.
void start_engine_job(App& app, windows::install_overlay::OverlayAction action);

// An ended job (Ready, Failed, Canceled) is stopped and the phase becomes Idle.
void dismiss_install(App& app);

// Stops any job and puts it out of sight, whatever its phase.
void dismiss_setup_job(App& app);

// Ends the setup of the installer's bundle: its record goes, the job is put out of sight and,
// when the record asks for it, the First Run window opens.
void finish_bundle_setup(App& app);

// After a GPU build failed: the plan prefers the processor build (with AVX2 when the machine
// has it) and the First Run window opens afresh.
void use_cpu(App& app);

// Once a frame after the menu bar: the overlay below `top`, its answer carried out, its
// timer's frame asked for.
void overlay_step(App& app, float top, FrameIo& io);

// The First Run window while it is open, its answer carried out.
void first_run_step(App& app);

// The failure of an install the program started by itself (the bundle's set-up, or Install…
// of the update strip: `from_offer`): logged with the build and the step, and sent as an
// engine-failure report.
void report_failed_install(App& app,
                           const app::engine_setup::phase::Failed& failed,
                           bool from_offer);

// A job's end that concerns the bundle's setup: the next bundled build is tried after a
// failure, and the setup ends after the last one.
void after_job_change(App& app);

}  // namespace moriv::app::setup_flow
