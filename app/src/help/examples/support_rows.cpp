#include "help/examples/support_rows.h"

#include "windows/translate/rows.h"

namespace moriv::app::help::examples::support {

void translate_rows(std::string& name, std::string& contact, std::size_t edited) {
    app::windows::translate::identity_row(name, contact);
    // The buttons only show what the window offers: the figure has no folder to open and
    // nothing to send.
    (void)app::windows::translate::button_row(edited);
}

}  // namespace moriv::app::help::examples::support
