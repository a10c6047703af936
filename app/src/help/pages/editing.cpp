#include "help/pages/being_written.h"
#include "help/pages/pages.h"

namespace moriv::app::help::pages::editing {

HelpDoc playing(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc setup(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc marks(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc drawings(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc move(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc scoring(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc tree(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc comments(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc info(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc undo(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::editing
