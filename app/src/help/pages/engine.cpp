#include "help/pages/being_written.h"
#include "help/pages/pages.h"

namespace moriv::app::help::pages::engine {

HelpDoc window(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc models(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc options(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc logs(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc trouble(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc updates(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::engine
