#include "layouts/experience.h"

#include <utility>

#include "moriv/base/assert.h"
#include "moriv/base/text.h"

#include "i18n/i18n.h"
#include "layouts/layout_files.h"
#include "settings/standard_texts.h"

namespace moriv::app::experience {
namespace {

namespace dk = moriv::docking;

std::string_view name_message(Experience level) {
    switch (level) {
        case Experience::Simple:
            return "welcome-simple";
        case Experience::Advanced:
            return "welcome-advanced";
        case Experience::Developer:
            return "welcome-developer";
    }
    return "welcome-advanced";
}

}  // namespace

std::string label(Experience level) {
    return i18n::tr(name_message(level));
}

std::string description(Experience level) {
    return i18n::tr(std::string(name_message(level)) + ".description");
}

StandardLayout standard_layout(Experience level) {
    auto parsed =
        layouts::parse_layout_file(layouts::standard_layout_text(static_cast<std::size_t>(level)));
    MORIV_ASSERT(parsed.has_value() && "a standard layout file is a layout");
    return StandardLayout{std::move(parsed->name), std::move(parsed->tree)};
}

}  // namespace moriv::app::experience
