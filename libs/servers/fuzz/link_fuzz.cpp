// Web addresses from outside (the clipboard, the command line, a server's redirect). An
// accepted address is downloaded as it is given back, so that form must be safe on its own:
// https, or plain http to this machine only; no white space, control or non-ASCII byte; no
// user name; no fragment; and read again it is accepted as the same download.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "moriv/servers/link.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The shown form of any text keeps no "@" before its path, never grows, and shows an
    // accepted address (which names no user) as it is.
    const std::string shown = moriv::servers::link::without_user_info(text);
    check(shown.size() <= text.size());
    const std::size_t start = shown.find("//") == std::string::npos ? 0 : shown.find("//") + 2;
    const std::size_t end = shown.find_first_of("/?#", start);
    check(
        shown.substr(start, end == std::string::npos ? std::string::npos : end - start).find('@') ==
        std::string::npos);
    const auto got = moriv::servers::link::parse(text);
    if (got)
        check(shown == text);
    if (!got) {
        (void)moriv::servers::link::kind_word(got.error());
        return 0;
    }
    const std::string& address = got->record_address;
    for (char c : address) {
        const auto b = static_cast<unsigned char>(c);
        check(b > 0x20 && b < 0x7F);
    }
    check(address.find('#') == std::string::npos);
    check(!got->site_name.empty());
    const bool https = address.starts_with("https://");
    check(https || address.starts_with("http://"));
    if (!https) {
        const std::string& s = got->site_name;
        check(s == "localhost" || s == "127.0.0.1" || s == "[::1]");
    }
    const std::string_view rest = std::string_view(address).substr(address.find("://") + 3);
    check(rest.substr(0, rest.find_first_of("/?")).find('@') == std::string_view::npos);
    const auto again = moriv::servers::link::parse(address);
    check(again.has_value());
    check(again->record_address == address && again->site_name == got->site_name);
    return 0;
}
