#include "help/pages/being_written.h"
#include "help/pages/pages.h"

namespace moriv::app::help::pages::start {

HelpDoc welcome(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc tour(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc engine(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc help(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::start
