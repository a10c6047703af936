#pragma once
// The user's words for a missing, stopped or failed engine, from the engine library's plain
// English reports (the ones the log keeps).
//
// Thread contract: any thread (reads the message catalogue).
#include <string>
#include <string_view>

namespace moriv::app::i18n::describe {

// Why there is no engine or why it stopped, from the engine's plain English report (the one
// the log keeps): "errors-engine" by what happened, with the system's reason, a path or the
// engine's own last line of output passed on as they are. A report of no known form gets
// the general words (the log has the report); an empty one gives an empty text.
std::string engine_failure(std::string_view report);

// Why the engine did not answer a question: the engine's own error text (KataGo refusing a
// komi, say) as it stands, or, when the question failed because the engine is gone, that
// reason in words as engine_failure gives it.
std::string engine_query_error(std::string_view text);

}  // namespace moriv::app::i18n::describe
