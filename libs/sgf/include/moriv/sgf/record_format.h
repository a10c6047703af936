#pragma once
// The four record formats a file can hold.
#include <cstdint>
#include <string_view>

namespace moriv::sgf {

// Files with the extension "ugi" are read as Ugf; there is no variant of their own.
enum class RecordFormat : std::uint8_t { Sgf = 0, Gib = 1, Ngf = 2, Ugf = 3 };

// "SGF", "GIB", "NGF" or "UGF": the name used in texts.
constexpr std::string_view short_name(RecordFormat f) {
    switch (f) {
        case RecordFormat::Sgf:
            return "SGF";
        case RecordFormat::Gib:
            return "GIB";
        case RecordFormat::Ngf:
            return "NGF";
        case RecordFormat::Ugf:
            return "UGF";
    }
    return "SGF";
}

}  // namespace moriv::sgf
