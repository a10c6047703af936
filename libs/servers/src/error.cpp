/*
 * Turns a server error into a message key, the free text that some kinds carry, or one line with
 * the kind and its detail. The two visits name the alternatives one by one, so a new kind of error
 * does not compile until both handle it, while message_text would return empty text for it without
 * a warning.
 */
#include "moriv/servers/error.h"

#include <utility>

#include "moriv/base/overloaded.h"

namespace moriv::servers {

// The view refers to a string literal, so it stays valid after the error is gone.
std::string_view message_id(const Error& e) {
    return std::visit(
        overloaded{
            [](const error::NotFound&) { return "errors-server-not-found"; },
            [](const error::NeedsPassword&) { return "errors-server-needs-password"; },
            [](const error::BadPassword&) { return "errors-server-bad-password"; },
            [](const error::Hidden&) { return "errors-server-hidden"; },
            [](const error::Http&) { return "errors-server-http"; },
            [](const error::Network&) { return "errors-server-network"; },
            [](const error::Malformed&) { return "errors-server-malformed"; },
            [](const error::Keychain&) { return "errors-server-keychain"; },
        },
        e);
}

// The view borrows from `e` and must not outlive it. An Http error gives empty text here; its
// status appears in display.
std::string_view message_text(const Error& e) {
    if (const auto* n = std::get_if<error::Network>(&e))
        return n->message;
    if (const auto* m = std::get_if<error::Malformed>(&e))
        return m->message;
    if (const auto* k = std::get_if<error::Keychain>(&e))
        return k->message;
    return {};
}

// std::visit needs one return type from all the lambdas, hence the literals wrapped in
// std::string. A status of 503 reads "Http 503".
std::string display(const Error& e) {
    return std::visit(overloaded{
                          [](const error::NotFound&) { return std::string("NotFound"); },
                          [](const error::NeedsPassword&) { return std::string("NeedsPassword"); },
                          [](const error::BadPassword&) { return std::string("BadPassword"); },
                          [](const error::Hidden&) { return std::string("Hidden"); },
                          [](const error::Http& h) { return "Http " + std::to_string(h.status); },
                          [](const error::Network& n) { return "Network: " + n.message; },
                          [](const error::Malformed& m) { return "Malformed: " + m.message; },
                          [](const error::Keychain& k) { return "Keychain: " + k.message; },
                      },
                      e);
}

Error malformed(std::string message) {
    return error::Malformed{std::move(message)};
}

Error network(std::string message) {
    return error::Network{std::move(message)};
}

}  // namespace moriv::servers
