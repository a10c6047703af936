#pragma once
// The three words a message needs to name a mistake class: the class's configured name, its
// number counted from 1 (the worst), and a key that lets the message choose between its own
// word for a built-in class and the name the user gave it. Every text that names a class
// takes them from here, so that all of them agree on when a name is the user's own.
//
// Thread contract: pure; the built-in names are looked up in the catalogue (any thread).
#include <cstdint>
#include <string>

#include "moriv/review/classes.h"

namespace moriv::app::engine {

struct ClassLabel {
    std::string name;
    std::string n;
    // "blunder", "mistake", "inaccuracy", "slight", "good", "best", "extra" or "custom".
    std::string key;
    bool operator==(const ClassLabel&) const = default;
};

// The label of the class at `index` (0: the worst). The key is "custom" when the configured
// name differs from the language's built-in name of that index; a scale shorter than six
// classes may call its last class by the built-in name of the best class and keeps "best".
// An index past the configured names takes the built-in name.
ClassLabel class_label(const review::MistakeClasses& classes, std::uint64_t index);

}  // namespace moriv::app::engine
