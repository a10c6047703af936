#include "i18n/katago_option.h"

#include "i18n/i18n.h"

namespace moriv::app::i18n::render {

KataGoOptionText katago_option(std::string_view key) {
    const std::string id = "katago-" + std::string(key);
    return {
        .name = tr(id + ".name"),
        .summary = tr(id + ".summary"),
        .default_words = lookup(id + ".default"),
    };
}

}  // namespace moriv::app::i18n::render
