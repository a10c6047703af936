#include "help/pages/being_written.h"
#include "help/pages/pages.h"

namespace moriv::app::help::pages::support {

HelpDoc keys(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc access(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc feedback(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc translate(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc logs(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::support
