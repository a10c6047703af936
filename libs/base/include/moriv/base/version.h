#pragma once
// The program's name and version, as records, logs and the window title show them.
#include <string_view>

namespace moriv {

// The name people read: window titles, --version.
inline constexpr std::string_view APP_NAME = "Moriv.AI";
// The product word of machine-read texts: the AP property of saved records, user agents.
inline constexpr std::string_view APP_WORD = "moriv";
inline constexpr std::string_view APP_VERSION = "0.6.2";

}  // namespace moriv
