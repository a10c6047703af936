#include "layouts/restore_menu.h"

#include <optional>
#include <string>

#include <imgui.h>

#include "app/app.h"
#include "layouts/experience.h"
#include "layouts/layout_files.h"
#include "ui/access.h"

namespace moriv::app::layouts {

bool restore_layout_rows(App& app) {
    const std::vector<std::string> names = saved_layout_names(app.shell.settings.ui);
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::MenuItem(names[i].c_str()))
            chosen = i;
        if (access::listening()) {
            const ImVec2 min = ImGui::GetItemRectMin();
            const ImVec2 max = ImGui::GetItemRectMax();
            access::add(access::Role::MenuItem, names[i], {},
                        access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y});
        }
        ImGui::PopID();
    }
    // Chosen after the rows are drawn: nothing changes while the menu draws.
    return chosen && experience::use_layout(app, *chosen);
}

}  // namespace moriv::app::layouts
