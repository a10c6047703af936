#pragma once
// What the coaching service answers: the advice with the model that wrote it and, from a
// development service, the fact sheet; or one line of English text that says where the
// exchange stopped.
//
// Thread contract: plain values; no shared state.
#include <optional>
#include <string>
#include <variant>

namespace moriv::app::coach {

struct Reply {
    std::string advice;
    std::string model;
    std::optional<std::string> sheet;  // absent or null in the answer: none

    bool operator==(const Reply&) const = default;
};

// The body of an answer with a status outside 200-299: {"error": {"message": "…"}}.
struct ErrorBody {
    std::string message;

    bool operator==(const ErrorBody&) const = default;
};

// A reply, or the English text of the failure ("POST … : no answer: …").
using CoachResult = std::variant<Reply, std::string>;

}  // namespace moriv::app::coach
