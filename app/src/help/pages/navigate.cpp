#include "help/pages/being_written.h"
#include "help/pages/pages.h"

namespace moriv::app::help::pages::navigate {

HelpDoc stepping(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc variations(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc walk(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc autoplay(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc find(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::navigate
