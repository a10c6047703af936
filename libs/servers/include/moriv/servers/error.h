#pragma once
// The one refusal of every Go server operation: what went wrong, with the words the user reads
// coming from the message catalogue (message_id) and the texts of Network, Malformed and
// Keychain passed into the sentence untranslated.
//
// Thread contract: plain values, safe on any thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace moriv::servers {

namespace error {
// The server has no such player or game (an answer 404).
struct NotFound {
    bool operator==(const NotFound&) const = default;
};

// The server needs a login before it lists games, and none is stored.
struct NeedsPassword {
    bool operator==(const NeedsPassword&) const = default;
};

// The server refused the stored login.
struct BadPassword {
    bool operator==(const BadPassword&) const = default;
};

// The player keeps their game records private.
struct Hidden {
    bool operator==(const Hidden&) const = default;
};

// The server answered with an HTTP status that is no success, kept as sent.
struct Http {
    std::uint16_t status = 0;
    bool operator==(const Http&) const = default;
};

// The server was unreachable or the exchange broke off: the HTTP client's own text.
struct Network {
    std::string message;
    bool operator==(const Network&) const = default;
};

// The address or the answer could not be read: a short lower-case English text.
struct Malformed {
    std::string message;
    bool operator==(const Malformed&) const = default;
};

// The credential store failed: the store's own text.
struct Keychain {
    std::string message;
    bool operator==(const Keychain&) const = default;
};
}  // namespace error

// The numeric tag of a refusal is its index here.
using Error = std::variant<error::NotFound,
                           error::NeedsPassword,
                           error::BadPassword,
                           error::Hidden,
                           error::Http,
                           error::Network,
                           error::Malformed,
                           error::Keychain>;

// "errors-server-not-found", …: the catalogue message that words the refusal.
std::string_view message_id(const Error& e);

// The text handed to the message as its `message` argument (Network, Malformed, Keychain),
// or empty for the refusals without one.
std::string_view message_text(const Error& e);

// For the log: "Http 503", "Malformed: response too large".
std::string display(const Error& e);

// The Malformed texts that the player's words are chosen by (the rest are shown as they
// stand): a body over the size limit, a redirect not followed (the address follows), and an
// answer that is not JSON (the JSON reader's words follow, for the log).
inline constexpr std::string_view TOO_LARGE = "response too large";
inline constexpr std::string_view REFUSED_REDIRECT = "redirect to a refused address: ";
inline constexpr std::string_view NOT_JSON = "the answer is not JSON: ";

// Shorthands for the refusals that carry a text.
Error malformed(std::string message);
Error network(std::string message);

}  // namespace moriv::servers
