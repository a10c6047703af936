// Reading the thumbnailer's INPUT argument.
#include "file_uri.h"

#include "moriv/base/text.h"

namespace moriv::thumbnailer {

namespace {

bool is_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

int hex_value(char c) {
    if (is_digit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The length of the scheme that starts the argument, 0 when it has none.
std::size_t scheme_length(std::string_view s) {
    if (s.empty() || !is_alpha(s[0]))
        return 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ':')
            return i;
        if (!is_alpha(c) && !is_digit(c) && c != '+' && c != '-' && c != '.')
            return 0;
    }
    return 0;
}

}  // namespace

Result<std::string, std::string> path_of_input(std::string_view argument) {
    if (argument.empty())
        return fail(std::string("the input is empty"));
    const std::size_t scheme = scheme_length(argument);
    if (scheme == 0)
        return std::string(argument);
    const std::string name = text::to_ascii_lower(argument.substr(0, scheme));
    if (name != "file")
        return fail("only local files are read, not " + name + ": locations");
    std::string_view rest = argument.substr(scheme + 1);
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && text::to_ascii_lower(host) != "localhost")
            return fail("the URI names another machine (" + std::string(host) + ")");
        if (slash == std::string_view::npos)
            return fail(std::string("the URI names no file"));
        rest.remove_prefix(slash);
    }
    if (rest.empty() || rest[0] != '/')
        return fail(std::string("the URI's path is not absolute"));
    if (rest.find_first_of("?#") != std::string_view::npos)
        return fail(std::string("the URI has a query or a fragment, which name no file"));
    std::string path;
    path.reserve(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path.push_back(rest[i]);
            continue;
        }
        const int high = i + 1 < rest.size() ? hex_value(rest[i + 1]) : -1;
        const int low = i + 2 < rest.size() ? hex_value(rest[i + 2]) : -1;
        if (high < 0 || low < 0)
            return fail(std::string("the URI has a broken % escape"));
        const int byte = high * 16 + low;
        if (byte == 0)
            return fail(std::string("the URI's path holds a NUL byte"));
        path.push_back(static_cast<char>(byte));
        i += 2;
    }
    return path;
}

std::string file_uri(std::string_view path) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (const char c : path) {
        if (is_alpha(c) || is_digit(c) || c == '-' || c == '.' || c == '_' || c == '~' ||
            c == '/') {
            out.push_back(c);
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out.push_back('%');
            out.push_back(digits[byte >> 4]);
            out.push_back(digits[byte & 15U]);
        }
    }
    return out;
}

}  // namespace moriv::thumbnailer
