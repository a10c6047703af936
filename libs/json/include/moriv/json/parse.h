#pragma once
// Reading JSON from outside with a nesting limit: nlohmann's parser without exceptions, the
// limit checked at each array and object as it opens, so a text nested too deeply is
// refused before anything of it is built (nlohmann's parser keeps its own work list, so no
// depth of input reaches the stack).
//
// Pure functions; safe on any thread.
#include <cstddef>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "moriv/base/result.h"
#include "moriv/json/errors.h"

namespace moriv::json {

// Sees the structure of the text while it is read, before the document holds it, for
// checks the document cannot show afterwards (a repeated key keeps only its last value).
// Every member returning false stops the reading, which then fails with error::Stopped.
// `level` counts the arrays and objects open around the event, the one opening included:
// 1 for the outermost container and its keys, 0 for a text that is one scalar.
class Watcher {
public:
    virtual ~Watcher() = default;

    // An object (or an array) opens; called after the depth check passed.
    virtual bool open(bool /*object*/, std::size_t /*level*/) { return true; }

    virtual bool close(bool /*object*/, std::size_t /*level*/) { return true; }

    virtual bool key(std::string_view /*name*/, std::size_t /*level*/) { return true; }

    // A string, number, boolean or null.
    virtual bool scalar(std::size_t /*level*/) { return true; }
};

// Reads one JSON value (white space around it allowed, nothing else) whose arrays and
// objects nest at most `max_depth` levels: "[[1]]" has two. Fails with Syntax, TooDeep,
// InvalidUtf8, or Stopped when `watcher` stopped the reading.
// Objects keep their keys sorted; a repeated key keeps its last value.
Result<nlohmann::json, JsonError> parse_bounded(std::string_view text,
                                                std::size_t max_depth,
                                                Watcher* watcher = nullptr);

// The same reading into an ordered_json: objects keep their keys in the order of the text
// (a repeated key stays where it first came, with its last value).
Result<nlohmann::ordered_json, JsonError> parse_bounded_ordered(std::string_view text,
                                                                std::size_t max_depth,
                                                                Watcher* watcher = nullptr);

}  // namespace moriv::json
