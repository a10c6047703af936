#pragma once
// The toolkit writes the text of a slider or a drag field through a printf format: a text of
// our own goes in with each percent sign doubled, so that it shows as it stands.
//
// Thread contract: pure; any thread.
#include <string>
#include <string_view>

namespace moriv::app::ui {

inline std::string literal_format(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        out += c;
        if (c == '%')
            out += '%';
    }
    return out;
}

}  // namespace moriv::app::ui
