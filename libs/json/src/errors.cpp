/*
 * Turns a refusal into words, once as English text for logs and once as a short fixed word for
 * matching. Both functions hand the variant to a local visitor with one overload per alternative,
 * so an alternative added to JsonError without an overload in each visitor stops the build here.
 */
#include "moriv/json/errors.h"

#include <string>
#include <variant>

namespace moriv::json {

std::string display(const JsonError& e) {
    struct Visitor {
        std::string operator()(const error::Syntax& s) const {
            return "not JSON at byte " + std::to_string(s.offset) + ": " + s.message;
        }

        std::string operator()(const error::TooDeep& t) const {
            return "nested deeper than " + std::to_string(t.limit) + " levels";
        }

        std::string operator()(const error::InvalidUtf8& u) const {
            return "invalid UTF-8 at byte " + std::to_string(u.offset) + ": " + u.message;
        }

        std::string operator()(const error::Stopped&) const {
            return "refused by the reader's own check";
        }
    };

    return std::visit(Visitor{}, e);
}

// The views point at string literals, so they stay valid after the error itself is gone.
std::string_view kind_word(const JsonError& e) {
    struct Visitor {
        std::string_view operator()(const error::Syntax&) const { return "syntax"; }

        std::string_view operator()(const error::TooDeep&) const { return "too-deep"; }

        std::string_view operator()(const error::InvalidUtf8&) const { return "invalid-utf8"; }

        std::string_view operator()(const error::Stopped&) const { return "stopped"; }
    };

    return std::visit(Visitor{}, e);
}

}  // namespace moriv::json
