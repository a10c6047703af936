#include "help/pages/being_written.h"
#include "help/pages/pages.h"

namespace moriv::app::help::pages::board {

HelpDoc reading(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc candidates(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc line(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc ownership(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc policy(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc dots(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc letters(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc menu(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc themes(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::board
