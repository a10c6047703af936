#include "help/pages/being_written.h"
#include "help/pages/pages.h"

namespace moriv::app::help::pages::analysis {

HelpDoc how(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc modes(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc game(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc verify(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc reanalyze(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc regions(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc guess(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc status(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::analysis
