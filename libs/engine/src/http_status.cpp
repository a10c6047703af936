// The standard reason phrases of HTTP status codes (RFC 9110 and the codes in common use),
// so that a failure reads the same whatever the server wrote on its status line.
#include <string>
#include <utility>

#include "moriv/engine/http.h"

namespace moriv::engine::http {

// Walks the table from the top and returns the phrase of the first equal code. The phrases are
// string literals, so the returned view stays valid for the whole run.
std::string_view reason_phrase(int status) {
    static constexpr std::pair<int, std::string_view> PHRASES[] = {
        {100, "Continue"},
        {101, "Switching Protocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "Non-Authoritative Information"},
        {204, "No Content"},
        {205, "Reset Content"},
        {206, "Partial Content"},
        {300, "Multiple Choices"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {304, "Not Modified"},
        {305, "Use Proxy"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {402, "Payment Required"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {406, "Not Acceptable"},
        {407, "Proxy Authentication Required"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "Length Required"},
        {412, "Precondition Failed"},
        {413, "Payload Too Large"},
        {414, "URI Too Long"},
        {415, "Unsupported Media Type"},
        {416, "Range Not Satisfiable"},
        {417, "Expectation Failed"},
        {418, "I'm a teapot"},
        {421, "Misdirected Request"},
        {422, "Unprocessable Entity"},
        {425, "Too Early"},
        {426, "Upgrade Required"},
        {428, "Precondition Required"},
        {429, "Too Many Requests"},
        {431, "Request Header Fields Too Large"},
        {451, "Unavailable For Legal Reasons"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"},
        {507, "Insufficient Storage"},
        {508, "Loop Detected"},
        {511, "Network Authentication Required"},
    };
    for (const auto& [code, phrase] : PHRASES)
        if (code == status)
            return phrase;
    // A code outside the table, such as 299, gives an empty view, which status_text takes to mean
    // that there is no phrase.
    return {};
}

std::string address_shown(std::string_view address) {
    address = address.substr(0, address.find_first_of("?#"));
    const std::size_t scheme = address.find("://");
    // Without "://" the host is taken to start at 0, so "u@host/a" also loses its user part.
    const std::size_t host = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t path = address.find('/', host);
    // Only the text before the path is searched, so an '@' inside the path is kept. The last '@'
    // counts, since a user part may hold one itself.
    const std::size_t at = address.substr(0, path).rfind('@');
    if (at == std::string_view::npos || at < host)
        return std::string(address);
    return std::string(address.substr(0, host)) + std::string(address.substr(at + 1));
}

// Gives "404 Not Found" for 404, and the bare number without a trailing space for a code that has
// no phrase.
std::string status_text(int status) {
    std::string out = std::to_string(status);
    if (const auto phrase = reason_phrase(status); !phrase.empty()) {
        out += ' ';
        out += phrase;
    }
    return out;
}

}  // namespace moriv::engine::http
