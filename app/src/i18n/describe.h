#pragma once
// The on-screen words for the errors of the application: failed background tasks, input and
// output errors and settings problems.
#include <string>
#include <string_view>

#include "io_error.h"
#include "settings.h"

namespace moriv::app::i18n::describe {

// Logs "the <task> task failed: <report>" at ERROR and returns "errors-task-failed".
std::string task_failed(std::string_view task_name, std::string_view report);

// "errors-io" for the five known kinds; otherwise the error's own text without a trailing
// " (os error N)".
std::string io_error(const IoError& e);

std::string settings_error(const settings::SettingsWarning& w);

}  // namespace moriv::app::i18n::describe
