#pragma once
// What a running KataGo says of the options it was given: the launch keys it names unused on
// its standard error ("WARNING: Unused key 'k' in …"), the per-query keys it warns it does not
// know ("Unknown config params: k"), and the per-query keys it refused a query for ("Could not
// set settings: …"). A KataGo older or newer than the catalogue takes some options silently as
// nothing; these notes are how the program can say so.
//
// Pure values and functions; safe on any thread.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/engine/response.h"

namespace moriv::engine {

struct OptionNotes {
    std::set<std::string> unused_launch;  // named unused at start-up
    std::set<std::string> unknown_query;  // warned as unknown in a query's settings
    std::set<std::string> refused_query;  // a query was refused for them
    bool operator==(const OptionNotes&) const = default;

    bool empty() const {
        return unused_launch.empty() && unknown_query.empty() && refused_query.empty();
    }
};

namespace option_notes {

// The key of a standard error line "… WARNING: Unused key 'k' in …" (with or without its
// time stamp); none for any other line.
std::optional<std::string> unused_launch_key(std::string_view line);

// The keys of a warning about the query's settings ("Unknown config params: a, b"; field
// "overrideSettings"), in their order; empty for any other answer.
std::vector<std::string> unknown_query_keys(const Response& answer);

// Whether the answer is KataGo refusing a query for its settings ("Could not set settings: …").
bool refuses_settings(const Response& answer);

// The keys of `sent` that the refusal names, in their order: each key the text holds whole,
// or that starts with a prefix it names with a star ("humanSL* parameters …").
std::vector<std::string> refused_keys(std::string_view error, const std::vector<std::string>& sent);

// "a, b, c": keys as the notes and the messages that name them list them.
std::string key_list(const std::vector<std::string>& keys);

// Takes what one line or answer says into the notes; true when they changed.
bool note_line(OptionNotes& notes, std::string_view line);
bool note_answer(OptionNotes& notes, const Response& answer);

}  // namespace option_notes
}  // namespace moriv::engine
