#include "help/pages/being_written.h"
#include "help/pages/pages.h"

namespace moriv::app::help::pages::settings {

HelpDoc analysis(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc theme(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc display(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc keys(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::settings
