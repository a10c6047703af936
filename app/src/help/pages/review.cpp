#include "help/pages/being_written.h"
#include "help/pages/pages.h"

namespace moriv::app::help::pages::review {

HelpDoc numbers(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc classes(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc findings(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc accuracy(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::review
