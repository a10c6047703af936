#include "panels/area_menu/editors.h"

#include <cstddef>

namespace moriv::app::area_menu {

std::vector<areas::Editor> panel_editors() {
    std::vector<areas::Editor> out;
    for (std::size_t i = 0; i < areas::EDITOR_COUNT; ++i) {
        const auto editor = static_cast<areas::Editor>(i);
        if (editor != areas::Editor::Coach)
            out.push_back(editor);
    }
    return out;
}

}  // namespace moriv::app::area_menu
