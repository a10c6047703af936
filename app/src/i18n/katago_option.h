#pragma once
// The texts of one of KataGo's options in the active language: a few words naming it, a line
// on what it does, and, for an option whose default no value stands for, the words that say
// what decides it.
//
// Thread contract: any thread (the catalogue locks itself).
#include <optional>
#include <string>
#include <string_view>

namespace moriv::app::i18n::render {

struct KataGoOptionText {
    std::string name;
    std::string summary;
    // Present only where the catalogue gives the option default words.
    std::optional<std::string> default_words;
};

// The texts of the option with this KataGo key; a missing name or summary reads as its
// message id in brackets, "[katago-<key>.name]".
KataGoOptionText katago_option(std::string_view key);

}  // namespace moriv::app::i18n::render
