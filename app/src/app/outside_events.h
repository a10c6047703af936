#pragma once
// The events of work beyond the open file: the engine setup job, removed assets, the update
// check and the application update's download, records pasted, fetched from a Go server or
// reached by a link, the game written for a problem report, the Go-server clients' answers and
// translation submissions. Each is applied to the App as its handler says; answers that no
// longer count (of a replaced job, request or source) change nothing.
//
// Thread contract: UI thread only, called by events::handle at the start of a frame.
#include "app/app.h"
#include "events/app_event.h"

namespace moriv::app::events {

// The six results of the setup share one road: applied to the setup state, and when its
// phase has just turned to testing the pair is noted as the engine's; once Ready the program
// switches to the new pair.
void on_setup_event(App& app, const engine_setup::SetupEvent& event);
void on_asset_removed(App& app, event::AssetRemoved ev);
void on_update_check(App& app, event::UpdateCheckDone ev);

// What the update strip offers of fresh catalogues: a newer build for this computer and the
// recommended model not offered before, with the build dropped when Ignore this build named
// it; none before the computer was read or when nothing is left.
std::optional<moriv::engine::install::PendingUpdate> engine_update_offer(
    const App& app,
    const std::optional<moriv::engine::manifest::EngineManifest>& engines,
    const std::optional<moriv::engine::manifest::ModelManifest>& models);
void on_self_update_progress(App& app, const event::SelfUpdateProgress& ev);
void on_self_update_done(App& app, event::SelfUpdateDone ev);
void on_paste_loaded(App& app, event::PasteLoaded ev);
void on_server_record(App& app, event::ServerRecordLoaded ev);
void on_link_loaded(App& app, event::LinkLoaded ev);
void on_feedback_game(App& app, event::FeedbackGameWritten ev);
void on_feedback_delivered(App& app, const event::FeedbackDelivered& ev);
void on_server_result(App& app, event::ServerResult ev);
void on_translation_submitted(App& app, const event::TranslationSubmitted& ev);

// Offers a record of a Go server in place of the open game, named by its server and players.
void offer_server_game(App& app, document::LoadedRecord record, const event::ServerLocator& where);

// A record that the Open-from-server window could not open: its failure line while it waits
// for one, else an error notice ("servers-open-failed" and why).
void report_open_failure(App& app, const std::string& why);

}  // namespace moriv::app::events
