#include "help/pages/being_written.h"
#include "help/pages/pages.h"

namespace moriv::app::help::pages::panels {

HelpDoc board(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc moves(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc candidates(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc comment(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc tree(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc chart(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc graph(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc tools(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc summary(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc properties(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc game_info(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc engine_stats(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc move_controls(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc players(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::panels
