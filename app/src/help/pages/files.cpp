#include "help/pages/being_written.h"
#include "help/pages/pages.h"

namespace moriv::app::help::pages::files {

HelpDoc opening(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc browser(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc servers(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc saving(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc clipboard(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc formats(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::files
