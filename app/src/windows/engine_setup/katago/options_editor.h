#pragma once
// The Advanced tab's editor of KataGo's own options: the catalogue's options, each with its
// name and what it does, under their section headings (a search over names, keys, summaries,
// sections and values narrows them), an editor suited to each option's kind, the "must be"
// line of a value the catalogue refuses, Reset, and the keys the catalogue does not list. Values
// are stored as text in the engine section's launch or query map; an option left at its default has
// no entry.
//
// Thread contract: UI thread only, inside the toolkit's frame; the value functions are pure,
// apart from matches_search, which keeps the options' translated texts for each thread until
// the catalogue changes.
#include <map>
#include <string>
#include <string_view>

#include "moriv/engine/option_notes.h"
#include "moriv/engine/options.h"

#include "settings/settings.h"

namespace moriv::app::windows::engine_setup::katago {

// A number's stored text: three decimals at most, trailing zeros dropped ("0.25", "1",
// "10.83"); when that text would read back outside the option's range, or turn a value that is
// not zero into zero, the shortest decimal text that reads back exactly.
std::string float_text(double value, const moriv::engine::options::kind::Float& range);

// The text an editor starts from while the option is unset.
std::string starting_value(const moriv::engine::options::KataOption& option);

// Whether `text` stands for the option's default (an edit to it unsets the option).
bool equals_default(const moriv::engine::options::KataOption& option, std::string_view text);

// Whether the option is shown for the search text: every word of it in the option's name, key,
// summary, section heading or value shown (its default words while unset), in any order and
// letter case, in the active language.
bool matches_search(const moriv::engine::options::KataOption& option,
                    std::string_view search,
                    const settings::EngineSection& engine);

// The editor of one value by its option's kind, `label` naming its control for assistive
// technology and `hint` shown in an empty text field; true when the user changed it this frame.
bool value_editor(const moriv::engine::options::KataOption& option,
                  const std::string& label,
                  const std::string& hint,
                  std::string& value);

// One option as a row of the caller's three-column grid: its name and when it takes effect, its
// key and what it does; its editor on `table` and the refusal of a stored value; Reset while it
// is set. `applies`: the option can be set for the engine in use (else the editor is disabled).
// `elsewhere`: the table of the other route (launch or query), where a user may have written
// the key under Other keys; a key that needs a human model shows the value written there, and
// is marked as not passed on wherever it is set.
void option_row(const moriv::engine::options::KataOption& option,
                std::map<std::string, std::string>& table,
                bool applies,
                const moriv::engine::OptionNotes& notes = {},
                const std::map<std::string, std::string>* elsewhere = nullptr);

// The keys of `table` that are no catalogue option of this route, each with its value and
// Remove, and a row to add one; a key the engine in use does not use or refused says so, and
// so does one that needs a human model, which is never passed on.
void other_keys(bool per_query,
                std::map<std::string, std::string>& table,
                const moriv::engine::OptionNotes& notes = {});

// The whole editor below the tab's Apply row; `notes`: what the engine in use said of its
// options.
void show(settings::EngineSection& engine, const moriv::engine::OptionNotes& notes = {});

}  // namespace moriv::app::windows::engine_setup::katago
