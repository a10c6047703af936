/*
 * Draws the training tab anew each frame from a view whose references point at the caller's
 * settings and form fields, so an edit lands there at once. The account state picks one of three
 * screens: a spinner, the sign-in form, or the signed-in controls with live games and the log.
 * Clicks start no work here; they travel back in the response for the caller to act on. Small
 * helpers pair toolkit items with an accessibility record, which is why bounds and ids are read
 * straight after the item they belong to.
 */
#include "panels/training/panel.h"

#include <algorithm>
#include <cstring>

#include <imgui_internal.h>

#include "moriv/base/white_space.h"

#include "i18n/i18n.h"
#include "panels/training/log_view.h"
#include "ui/access.h"
#include "ui/premul_colour.h"
#include "widgets/dialog_fields.h"
#include "widgets/spinner.h"

namespace moriv::app::training {
namespace {

namespace fields = windows::dialog_fields;

constexpr float SPACE = 8;
constexpr float FIELD_WIDTH = 180;
constexpr ui::Rgba TRAINING_WARNING = ui::rgb(232, 178, 64);

void space() {
    ImGui::Dummy(ImVec2(0, SPACE));
}

// Reads the toolkit's last item, so it must run before another item is drawn. Corners (10, 20) and
// (110, 50) give position 10, 20 and size 100 by 30.
access::Bounds last_item_bounds() {
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    return access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Both branches print the text literally, so a percent sign in a translation or an account name is
// not taken as a format.
void label(const std::string& text, bool wrapped = false) {
    if (wrapped)
        ImGui::TextWrapped("%s", text.c_str());
    else
        ImGui::TextUnformatted(text.c_str());
    if (access::listening())
        access::add(access::Role::Text, text, {}, last_item_bounds());
}

void warning_line(const std::string& text) {
    ImGui::PushStyleColor(ImGuiCol_Text, ui::to_draw(TRAINING_WARNING));
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
    if (access::listening())
        access::add(access::Role::Text, text, "warning", last_item_bounds());
}

bool button(const std::string& text, bool enabled = true) {
    ImGui::BeginDisabled(!enabled);
    const bool clicked = ImGui::Button(text.c_str());
    ImGui::EndDisabled();
    if (access::listening()) {
        const access::NodeId id = access::add(access::Role::Button, text, {}, last_item_bounds());
        // A greyed button is still recorded, marked as disabled, so a listener learns that it
        // exists but cannot be used.
        if (access::Node* n = access::node(id); n != nullptr && !enabled)
            n->disabled = true;
    }
    return clicked && enabled;
}

// Applies to the item drawn just before the call, so its place in the sequence decides what shows
// the hint.
void tooltip(const char* id) {
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr(id).c_str());
}

// A whole-number drag field within 1..max; the value can also be typed.
void whole_number(const char* id,
                  std::uint32_t& value,
                  std::uint32_t max,
                  const std::string& name) {
    // The clamp works on a copy: a stored 100 with a maximum of 64 shows as 64 but stays 100 until
    // the user edits the field.
    double shown = std::clamp<double>(value, 1, max);
    const auto edit = fields::number_box(id, shown, 1, max, 0.25F, 1, 0, name, 80);
    // Clamped again before the cast, which drops any fraction and must not receive a negative
    // number.
    if (edit.changed)
        value = static_cast<std::uint32_t>(std::clamp<double>(shown, 1, max));
}

}  // namespace

// The four pieces, drawn only by the panel.
namespace {

bool signed_in_row(const TrainingPanelView& view) {
    label(i18n::tr("training-signed-in", {{"name", view.account_name}}));
    ImGui::SameLine();
    return button(i18n::tr("training-sign-out"));
}

void games_control(TrainingPanelView& view) {
    const std::string name = i18n::tr("training-games");
    label(name);
    tooltip("training-games.tooltip");
    ImGui::SameLine();
    whole_number("##training_games", view.games, GAMES_MAX, name);
}

void when_controls(TrainingPanelView& view) {
    label(i18n::tr("training-when"));
    ImGui::SameLine();
    const std::string always = i18n::tr("training-when-always");
    if (ImGui::RadioButton(always.c_str(), view.when == settings::ContributeWhen::Always))
        view.when = settings::ContributeWhen::Always;
    fields::record_item(access::Role::RadioButton, always,
                        view.when == settings::ContributeWhen::Always ? "on" : "off");
    ImGui::SameLine();
    const std::string idle = i18n::tr("training-when-idle");
    if (ImGui::RadioButton(idle.c_str(), view.when == settings::ContributeWhen::Idle))
        view.when = settings::ContributeWhen::Idle;
    tooltip("training-when-idle.tooltip");
    fields::record_item(access::Role::RadioButton, idle,
                        view.when == settings::ContributeWhen::Idle ? "on" : "off");
    // Tested after the radio buttons have written their choice, so picking idle brings up the
    // minutes field in the same frame.
    if (view.when != settings::ContributeWhen::Idle)
        return;
    ImGui::SameLine();
    const std::string after = i18n::tr("training-idle-after");
    label(after);
    ImGui::SameLine();
    whole_number("##training_idle_minutes", view.idle_minutes, IDLE_MINUTES_MAX, after);
    ImGui::SameLine();
    // The same limits as the field, so the words beside it agree with the number shown: a stored 0
    // reads as 1 and a stored 90 as 60.
    const auto minutes = std::clamp<std::uint32_t>(view.idle_minutes, 1, IDLE_MINUTES_MAX);
    label(i18n::tr("training-idle-minutes", {{"minutes", static_cast<double>(minutes)}}));
}

// Answers whether Enter left either field.
bool sign_in_form(TrainingPanelView& view, ImGuiID& password_id) {
    bool submit = false;
    if (!fields::begin_grid("training_sign_in"))
        return false;
    const std::string name = i18n::tr("training-name");
    fields::row(name);
    // The compound assignment always evaluates its right side, so the field is drawn whatever
    // submit already holds.
    submit |= fields::text_box("##training_name", view.sign_in_name, name, {}, FIELD_WIDTH);
    const std::string password = i18n::tr("training-password");
    fields::row(password);
    ImGui::SetNextItemWidth(FIELD_WIDTH);
    std::string& buffer = view.sign_in_password;
    // The toolkit writes straight into the string's storage, and the extra one counts its
    // terminator. When the text changes length the callback resizes the string and hands back its
    // data pointer, since growing may have moved the storage.
    ImGui::InputText(
        "##training_password", buffer.data(), buffer.capacity() + 1,
        ImGuiInputTextFlags_Password | ImGuiInputTextFlags_CallbackResize,
        [](ImGuiInputTextCallbackData* data) {
            if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
                auto* text = static_cast<std::string*>(data->UserData);
                text->resize(static_cast<std::size_t>(data->BufTextLen));
                data->Buf = text->data();
            }
            return 0;
        },
        &buffer);
    // Must directly follow the input, as the next item would replace the id. If the grid does not
    // open, the caller's id keeps its initial 0.
    password_id = ImGui::GetItemID();
    submit |= fields::left_with_enter();
    // Recorded as one bullet a character, as the box shows it, never the password itself.
    access::mark_password(fields::record_item(access::Role::TextInput, password, buffer));
    fields::end_grid();
    return submit;
}

}  // namespace

TrainingPanelResponse panel(TrainingPanelView& view) {
    TrainingPanelResponse out;
    if (view.account == PanelAccount::Loading) {
        panels::widgets::spinner_line("");
        return out;
    }
    if (view.account == PanelAccount::SignedOut) {
        label(i18n::tr("training-intro"), true);
        const std::string create = i18n::tr("training-create-account");
        if (ImGui::SmallButton(create.c_str()))
            out.action = TrainingPanelAction::OpenSite;
        fields::record_item(access::Role::Button, create);
        space();
        const bool submitted = sign_in_form(view, out.password_id);
        // Worked out after the form so that this frame's typing counts. The name is trimmed for
        // the test only, so blanks alone do not pass; a password of blanks does.
        const bool can_sign_in =
            !text::trim_unicode(view.sign_in_name).empty() && !view.sign_in_password.empty();
        // The button stands first because a short-circuit on Enter would leave it undrawn for that
        // frame. Enter obeys the same condition as the button.
        if (button(i18n::tr("training-sign-in"), can_sign_in) || (can_sign_in && submitted))
            out.action = TrainingPanelAction::SignIn;
        if (view.failure_text)
            warning_line(*view.failure_text);
        return out;
    }
    if (signed_in_row(view))
        out.action = TrainingPanelAction::SignOut;
    if (view.failure_text)
        warning_line(*view.failure_text);
    space();
    games_control(view);
    if (view.show_schedule)
        when_controls(view);
    if (view.screensaver_failure)
        warning_line(*view.screensaver_failure);
    if (!view.live_games.empty()) {
        space();
        label(i18n::tr("training-live-games"));
        const std::string watch = i18n::tr("training-watch");
        for (const PanelGame& game : view.live_games) {
            // Every row's button has the same label, so the game's id keeps their toolkit ids
            // apart; two rows with equal ids would clash.
            ImGui::PushID(game.id.c_str());
            if (ImGui::SmallButton(watch.c_str()))
                out.watch = game.id;
            fields::record_item(access::Role::Button, watch, game.id);
            tooltip("training-watch.tooltip");
            ImGui::SameLine();
            label(game.text);
            ImGui::PopID();
        }
    }
    space();
    const std::string log_title = i18n::tr("training-log");
    // The toolkit derives the id from the part after the three hashes alone, so the section stays
    // open or closed when the translated title changes.
    const bool open = ImGui::CollapsingHeader((log_title + "###training_log").c_str());
    fields::record_item(access::Role::Button, log_title, open ? "open" : "closed");
    if (open)
        log_view(view.log);
    return out;
}

void forget_field_history(ImGuiID id) {
    // The toolkit keeps one edit state, for the field last active, so this finds nothing once
    // another text field has taken it over.
    ImGuiInputTextState* state = ImGui::GetInputTextState(id);
    if (state == nullptr)
        return;
    auto& undo = state->Stb.undostate;
    std::memset(undo.undo_rec, 0, sizeof undo.undo_rec);
    std::memset(undo.undo_char, 0, sizeof undo.undo_char);
    undo.undo_point = 0;
    undo.undo_char_point = 0;
    // Undo records fill from the front and redo records from the back, so an empty history has
    // undo at 0 and redo at the full count.
    undo.redo_point = STB_TEXTEDIT_UNDOSTATECOUNT;
    undo.redo_char_point = STB_TEXTEDIT_UNDOCHARCOUNT;
    for (ImWchar& c : state->TextW)
        c = 0;
    for (char& c : state->TextA)
        c = 0;
    // This copy is the text from when editing began, which Escape would bring back.
    for (char& c : state->InitialTextA)
        c = 0;
}

}  // namespace moriv::app::training
