#include "layouts/experience.h"

#include <array>
#include <cstddef>
#include <iterator>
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
    // The texts never change, so each is read once; the help book's figures ask for a layout
    // in every frame they draw, and reading one is most of such a frame.
    static const std::array<StandardLayout, std::size(LEVELS)> read = [] {
        std::array<StandardLayout, std::size(LEVELS)> out;
        for (const Experience each : LEVELS) {
            const auto index = static_cast<std::size_t>(each);
            auto parsed = layouts::parse_layout_file(layouts::standard_layout_text(index));
            MORIV_ASSERT(parsed.has_value() && "a standard layout file is a layout");
            out.at(index) = StandardLayout{std::move(parsed->name), std::move(parsed->tree)};
        }
        return out;
    }();
    // A copy is a tree of its own, as a fresh reading was: its own identity, so that keys of
    // one taken earlier do not pass for keys of this one.
    StandardLayout copy = read.at(static_cast<std::size_t>(level));
    copy.tree.identity = dk::tree::next_identity();
    return copy;
}

}  // namespace moriv::app::experience
