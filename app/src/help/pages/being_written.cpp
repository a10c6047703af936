/*
 * Ignores the page context and looks the sentence up afresh on each call.
 */
#include "help/pages/being_written.h"

#include "i18n/i18n.h"

namespace moriv::app::help::pages {

HelpDoc being_written(const PageContext&) {
    return HelpDoc{i18n::tr("help-page-being-written"), {}};
}

}  // namespace moriv::app::help::pages
