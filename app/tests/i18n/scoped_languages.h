#pragma once
// Sets the catalogue's overlays and requested languages for one test and puts English alone
// back afterwards, so that tests sharing a process do not see each other's languages.
#include <string>
#include <utility>
#include <vector>

#include "i18n/i18n.h"

namespace moriv::app::i18n::testing {

class ScopedLanguages {
public:
    ScopedLanguages(const std::vector<std::pair<std::string, std::string>>& overlays,
                    const std::vector<std::string>& requested) {
        set_overlays(overlays);
        set_locales(requested);
    }

    ScopedLanguages(const ScopedLanguages&) = delete;
    ScopedLanguages& operator=(const ScopedLanguages&) = delete;

    ~ScopedLanguages() {
        set_overlays({});
        set_locales({"en"});
    }
};

}  // namespace moriv::app::i18n::testing
