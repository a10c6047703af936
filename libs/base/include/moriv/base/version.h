#pragma once
// The program's name and version, as records, logs and the window title show them.
#include <string_view>

namespace moriv {

inline constexpr std::string_view APP_NAME = "Moriv.AI";
inline constexpr std::string_view APP_VERSION = "0.1.0";

}  // namespace moriv
