// Any argument through the INPUT reader. Oracle: a path it reads back, written as a file URI
// and read again, is the same path.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "file_uri.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view argument(reinterpret_cast<const char*>(data), size);
    const auto path = moriv::thumbnailer::path_of_input(argument);
    if (!path || path.value().empty() || path.value()[0] != '/')
        return 0;
    const auto again =
        moriv::thumbnailer::path_of_input(moriv::thumbnailer::file_uri(path.value()));
    if (path.value().find('\0') != std::string_view::npos) {
        if (again)
            std::abort();  // an escaped NUL must never come through
        return 0;
    }
    if (!again || again.value() != path.value())
        std::abort();
    return 0;
}
