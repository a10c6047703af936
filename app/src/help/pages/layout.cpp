#include "help/pages/being_written.h"
#include "help/pages/pages.h"

namespace moriv::app::help::pages::layout {

HelpDoc areas(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc split(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc resize(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc maximize(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc popouts(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc saved(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc themes(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::layout
