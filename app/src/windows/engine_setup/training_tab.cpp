#include "windows/engine_setup/training_tab.h"

#include "i18n/i18n.h"
#include "windows/engine_setup/tabs.h"

namespace moriv::app::windows::engine_setup {

void training_tab_body(const SetupWindowView& view) {
    if (view.training_tab) {
        view.training_tab();
        return;
    }
    not_yet(i18n::tr("wizard-tab-training"));
}

}  // namespace moriv::app::windows::engine_setup
