#include "windows/engine_setup/window.h"

#include <array>

#include <imgui.h>
#include <imgui_internal.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/dialog_fields.h"
#include "widgets/frame.h"
#include "windows/engine_setup/tabs.h"
#include "windows/engine_setup/training_tab.h"

namespace moriv::app::windows::engine_setup {
namespace {

constexpr std::array<const char*, TAB_COUNT> TAB_MESSAGES{"wizard-tab-engine", "wizard-tab-model",
                                                          "wizard-tab-logs", "wizard-tab-advanced",
                                                          "wizard-tab-training"};

constexpr float HEIGHT = 640;

void tab_row(SetupTab& tab) {
    tab = static_cast<SetupTab>(dialog_fields::tab_strip(
        i18n::tr("access-engine-pages"), TAB_MESSAGES, static_cast<std::size_t>(tab)));
}

}  // namespace

std::optional<SetupRequest> body(SetupTab& tab, const SetupWindowView& view) {
    if (static_cast<std::size_t>(tab) >= TAB_COUNT)
        tab = SetupTab::Engine;
    tab_row(tab);
    ImGui::Separator();
    std::optional<SetupRequest> out;
    switch (tab) {
        case SetupTab::Engine:
            engine_tab(view, out);
            break;
        case SetupTab::Model:
            model_tab(view, out);
            break;
        case SetupTab::Logs:
            logs_tab(view, out);
            break;
        case SetupTab::Advanced:
            advanced_tab(view, out);
            break;
        case SetupTab::Training:
            training_tab_body(view);
            break;
    }
    if (out && std::holds_alternative<request::ShowLog>(*out)) {
        tab = SetupTab::Logs;
        return std::nullopt;
    }
    if (out && std::holds_alternative<request::ShowModels>(*out)) {
        tab = SetupTab::Model;
        return std::nullopt;
    }
    return out;
}

std::optional<SetupRequest> window(bool& open, SetupTab& tab, const SetupWindowView& view) {
    if (!open)
        return std::nullopt;
    const std::string title = i18n::tr("wizard-window-title");
    const ImGuiStyle& style = ImGui::GetStyle();
    const float width = 788 + 10 * style.ItemSpacing.x + style.WindowPadding.x;
    const access::NodeId win =
        access::listening() ? access::add(access::Role::Window, title) : access::NodeId{0};
    const access::Scope scope(win);
    auto answered = frame::show(
        "engine_setup", title, open, width, HEIGHT, frame::WindowPlacement::centred(), [&] {
            // The window's node covers the whole frame, not its
            // scroll area.
            if (access::Node* n = access::node(win)) {
                const ImGuiWindow* outer = ImGui::GetCurrentWindow()->RootWindow;
                n->bounds =
                    access::Bounds{outer->Pos.x, outer->Pos.y, outer->Size.x, outer->Size.y};
            }
            return body(tab, view);
        });
    return answered ? *answered : std::nullopt;
}

}  // namespace moriv::app::windows::engine_setup
