// Texts from outside (the clipboard, the command line, a server's redirect) read as web
// addresses and game links. The oracle: an accepted link's record address is printable ASCII
// with no white space, http or https, names no user, reads again as the same address and the
// same link; its file name is one path segment; and any address the reader accepts is written
// out in a form that reads back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "moriv/servers/game_link.h"
#include "moriv/servers/url.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace url = moriv::servers::url;
    namespace link = moriv::servers::link;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto u = url::parse(text)) {
        const std::string once = url::href(*u);
        const auto again = url::parse(once);
        check(again.has_value());
        check(url::href(*again) == once);
        if (url::is_web(*u)) {
            check(!u->host.empty());
            for (char c : once) {
                const auto b = static_cast<unsigned char>(c);
                check(b > 0x20 && b < 0x7F);
            }
        }
    }

    const auto got = link::parse(text);
    if (!got) {
        check(std::holds_alternative<moriv::servers::error::Malformed>(got.error()));
        return 0;
    }
    const std::string& address = got->url;
    for (char c : address) {
        const auto b = static_cast<unsigned char>(c);
        check(b > 0x20 && b < 0x7F);
    }
    check(address.starts_with("https://") || address.starts_with("http://"));
    check(!got->site.empty());
    check(got->file_name.find('/') == std::string::npos);
    check(link::without_user_info(address) == address);
    const auto parsed = url::parse(address);
    check(parsed.has_value() && url::href(*parsed) == address);
    check(parsed->username.empty() && parsed->password.empty());
    const auto relinked = link::parse(address);
    check(relinked.has_value() && relinked->url == address);
    return 0;
}
