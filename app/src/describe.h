#pragma once
// The on-screen words for the errors of the application: failed background tasks, input and
// output errors, settings problems, records that would not load and what loading repaired,
// and saves that failed. One description per error type; each handles every alternative of
// its type, so a new alternative does not compile until it has words.
//
// Thread contract: like i18n::tr, callable from any thread; the application calls these on
// the UI thread, where the values arrive in events.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "moriv/base/atomic_file.h"
#include "moriv/engine/model_info.h"
#include "moriv/game/record.h"
#include "moriv/sgf/errors.h"
#include "moriv/sgf/import.h"

#include "document.h"
#include "events/app_event.h"
#include "i18n/describe_engine.h"
#include "i18n/describe_io.h"
#include "i18n/overlay.h"
#include "io_error.h"
#include "settings/settings.h"

namespace moriv::app::i18n::describe {

// Logs "the <task> task failed: <report>" at ERROR and returns "errors-task-failed".
std::string task_failed(std::string_view task_name, std::string_view report);
std::string task_failed(const TaskFailure& f);

// io_error of the failed write's number and its display text.
std::string write_error(const moriv::files::WriteError& e);

std::string settings_error(const settings::SettingsWarning& w);

// A settings field as the Settings window names it, its tab and its row ("Display ›
// Coordinates"); a part of the file read as a whole by its name ("Display", "Saved layouts");
// the field's keys in the file ("ui.window_width") for one the window does not show.
std::string settings_field_name(std::string_view key_path);

// "errors-sgf-warning" for a reader's warning on a line; the decoder's warnings and the dropped
// moves have messages of their own.
std::string sgf_warning(const sgf::Warning& w, std::uint64_t line);

// One clause for something loading repaired or left out.
std::string load_warning(const document::LoadWarning& w);

// The warning of a save whose root fields (SGF identifiers, as root_keys_not_utf8 gives them)
// hold bytes that are not UTF-8: each field by its name where the catalogue has one, and what
// the file holds in their place.
std::string replaced_on_save(const std::vector<std::string>& keys);

// "errors-game": not Go, or a board too large.
std::string game_error(const game::GameError& e);

// "files-load-failed" for the failure and the path as displayed.
std::string load_failure(const document::LoadFailure& f, const std::filesystem::path& path);

// Why a record could not be read, as a clause for a line that already names the record (a
// recovery copy that would not restore).
std::string load_reason(const document::LoadFailure& f);

// The clause after "Could not save …:".
std::string save_failure(const event::SaveFailure& f);

// The clause after "Could not save the settings:".
std::string settings_save_failure(const event::SettingsSaveFailure& f);

// Why a model file shows no preview: "not a model", or the system's reason it could not be
// read.
std::string preview_error(const moriv::engine::model_info::ReadFailure& e);

// A number of a refused layout in the active language: its shortest decimal form that reads
// back as the same 32-bit value, never in exponent form, cut to at most six decimals ("0.25",
// German "0,25"; 0.33333334 reads "0.333333").
std::string layout_number(float value);

// "translate-error-write": a translation that could not be saved, reverted or stamped, with
// why.
std::string overlay_error(const overlay::OverlayError& e);

}  // namespace moriv::app::i18n::describe
