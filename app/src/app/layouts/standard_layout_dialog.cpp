#include "app/layouts/standard_layout_dialog.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "moriv/base/text.h"

#include "app/app.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/dialog_buttons.h"
#include "widgets/dialog_fields.h"
#include "widgets/question.h"

namespace moriv::app::layouts {
namespace {

bool name_given(const std::string& name) {
    return !text::trim(name).empty();
}

bool pressed(ImGuiKey key) {
    return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false);
}

}  // namespace

void standard_layout_dialog(QuestionRecord& record) {
    const access::NodeId window =
        access::listening() ? access::add(access::Role::Window, record.title) : 0;
    const access::Scope inside(window);
    ImGui::TextUnformatted(record.title.c_str());
    ImGui::Dummy(ImVec2(0, 4));
    const std::string restore =
        i18n::tr("menu-title-layout") + " \u203A " + i18n::tr("menu-restore-layout-title");
    const std::string text =
        i18n::tr("files-standard-layout-text",
                 {{"name", experience::label(record.level)}, {"restore", restore}});
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 420);
    ImGui::TextUnformatted(text.c_str());
    windows::dialog_fields::record_item(access::Role::Text, text);
    ImGui::PopTextWrapPos();
    ImGui::Dummy(ImVec2(0, 6));

    // The name row.
    ImGui::AlignTextToFramePadding();
    const std::string label = i18n::tr("files-standard-layout-name");
    ImGui::TextUnformatted(label.c_str());
    ImGui::SameLine();
    ImGui::SetNextItemWidth(260);
    if (ImGui::IsWindowAppearing())
        ImGui::SetKeyboardFocusHere();
    const bool entered =
        ImGui::InputText("##layout_name", &record.name, ImGuiInputTextFlags_EnterReturnsTrue);
    windows::dialog_fields::record_item(access::Role::TextInput, label, record.name);
    if (entered && name_given(record.name))
        record.answer = experience::Answer::SaveAndSwitch;
    ImGui::Dummy(ImVec2(0, 6));

    // The buttons in the platform's order, Save and switch the accented default; looked at in
    // this order, the first clicked decides.
    namespace db = panels::widgets::dialog_buttons;
    const db::DialogRowResponse r =
        db::row(db::DialogButton{i18n::tr("files-standard-layout-save"), name_given(record.name)},
                {db::DialogButton{i18n::tr("files-standard-layout-switch")}},
                db::DialogButton{i18n::tr("files-standard-layout-cancel")});
    if (r.primary)
        record.answer = experience::Answer::SaveAndSwitch;
    else if (!r.others.empty() && r.others.front())
        record.answer = experience::Answer::Switch;
    else if (r.cancel)
        record.answer = experience::Answer::Cancel;
}

void show_question(App& app) {
    if (!app.areas.pending_switch)
        return;
    layouts::PendingSwitch& pending = *app.areas.pending_switch;
    QuestionRecord record{i18n::tr("files-standard-layout-title"), pending.level, pending.name,
                          std::nullopt};
    panels::widgets::question("standard_layout", record.title, [&]() {
        standard_layout_dialog(record);
        // The keys answer while no button did and the question is the focused, frontmost
        // window: Escape cancels; Enter in the name box has answered above.
        if (!record.answer && ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) &&
            pressed(ImGuiKey_Escape)) {
            record.answer = experience::Answer::Cancel;
        }
        // Asked no more once answered, so it closes itself now.
        if (record.answer)
            ImGui::CloseCurrentPopup();
    });
    pending.name = record.name;
    if (record.answer)
        experience::answer_pending(app, *record.answer);
}

}  // namespace moriv::app::layouts
