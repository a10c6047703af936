#pragma once
// The languages the program ships, with their own names, in the order the pickers offer them.
#include <string_view>

namespace moriv::app::i18n {

struct LanguageName {
    std::string_view tag;
    std::string_view name;
};

inline constexpr LanguageName SHIPPED_LANGUAGES[] = {
    {"en", "English"}, {"de", "Deutsch"},       {"es", "Español"},       {"ja", "日本語"},
    {"ko", "한국어"},  {"zh-Hans", "简体中文"}, {"zh-Hant", "繁體中文"},
};

}  // namespace moriv::app::i18n
