#include "windows/translate/window.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "logs.h"
#include "translate/overlays.h"
#include "translate/submission.h"
#include "ui/access.h"
#include "widgets/dialog_buttons.h"
#include "widgets/dialog_fields.h"
#include "widgets/frame.h"

namespace moriv::app::windows::translate {
namespace {

namespace tr = app::translate;
namespace db = panels::widgets::dialog_buttons;
namespace df = dialog_fields;

constexpr std::string_view LOG_TARGET = "moriv_app::windows::translate";

ImVec4 error_colour() {
    return {0.92F, 0.36F, 0.33F, 1.0F};
}

ImVec4 warning_colour() {
    return {0.91F, 0.70F, 0.25F, 1.0F};
}

bool button(const std::string& label, bool enabled = true) {
    ImGui::BeginDisabled(!enabled);
    const bool clicked = ImGui::Button(label.c_str());
    ImGui::EndDisabled();
    if (const access::NodeId n = df::record_item(access::Role::Button, label); n != 0 && !enabled)
        access::node(n)->disabled = true;
    return clicked;
}

void label(const std::string& text) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
    df::record_item(access::Role::Text, text);
}

void coloured_line(const std::string& text, ImVec4 colour) {
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
    df::record_item(access::Role::Text, text);
}

bool single_line(const char* id, std::string& text, std::string_view name, float width) {
    ImGui::SetNextItemWidth(width);
    const bool changed = ImGui::InputText(id, &text);
    df::record_item(access::Role::TextInput, name, text);
    return changed;
}

const char* filter_key(tr::TranslationFilter f) {
    switch (f) {
        case tr::TranslationFilter::All:
            return "translate-filter-all";
        case tr::TranslationFilter::Missing:
            return "translate-filter-missing";
        case tr::TranslationFilter::Edited:
            return "translate-filter-edited";
        case tr::TranslationFilter::Unsubmitted:
            return "translate-filter-unsubmitted";
        case tr::TranslationFilter::Stale:
            return "translate-filter-stale";
    }
    return "translate-filter-all";
}

// After a successful switch from the picker or the form: the form and both questions close
// and the last status goes.
void switched(TranslateWindowState& state) {
    state.new_language.reset();
    state.confirm_reset = false;
    state.confirm_submit = false;
    state.status.reset();
}

// An edit box: a code editor in the fixed-width font while the text holds a line feed or a
// "{", a one-line field otherwise.
void edit_box(const char* id, std::string& text, std::string_view name) {
    const bool code = text.find('\n') != std::string::npos || text.find('{') != std::string::npos;
    if (code) {
        ImFont* mono = fonts::mono(ImGui::GetIO());
        if (mono != nullptr)
            ImGui::PushFont(mono);
        const float height = ImGui::GetTextLineHeight() * 4 + ImGui::GetStyle().FramePadding.y * 2;
        const float lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
        ImGui::InputTextMultiline(
            id, &text,
            ImVec2(-1, std::max(height, ImGui::GetTextLineHeight() * (lines + 1) +
                                            ImGui::GetStyle().FramePadding.y * 2)),
            ImGuiInputTextFlags_AllowTabInput);
        if (mono != nullptr)
            ImGui::PopFont();
    } else {
        ImGui::SetNextItemWidth(-1);
        ImGui::InputText(id, &text);
    }
    df::record_item(access::Role::TextInput, name, text);
}

void language_combo(tr::TranslateEditor& editor, TranslateWindowState& state) {
    label(i18n::tr("translate-language"));
    ImGui::SameLine();
    const std::string face = tr::own_name(editor.language);
    ImGui::SetNextItemWidth(150);
    const bool opened =
        ImGui::BeginCombo("##translate language", face.c_str(), ImGuiComboFlags_HeightLargest);
    if (const access::NodeId n =
            df::record_item(access::Role::Button, i18n::tr("translate-language"), face);
        n != 0)
        access::node(n)->expanded = opened;
    if (!opened)
        return;
    std::optional<std::string> chosen;
    bool start_new = false;
    for (const std::string& tag : tr::language_choices(editor)) {
        const std::string name = tr::own_name(tag);
        ImGui::PushID(tag.c_str());
        if (ImGui::Selectable(name.c_str(), tag == editor.language))
            chosen = tag;
        df::record_item(access::Role::MenuItem, name);
        ImGui::PopID();
    }
    const std::string new_label = i18n::tr("translate-new-language");
    if (ImGui::Selectable(new_label.c_str(), false))
        start_new = true;
    df::record_item(access::Role::MenuItem, new_label);
    ImGui::EndCombo();
    if (chosen && editor.set_language(*chosen))
        switched(state);
    if (start_new) {
        state.new_language = std::string();
        state.tag_error = false;
    }
}

void open_folder(const tr::TranslateEditor& editor, platform::Opener& opener) {
    const std::string folder = tr::language_file_text(editor.dir, editor.language);
    std::error_code ec;
    std::filesystem::create_directories(moriv::text::utf8_to_path(folder), ec);
    if (ec)
        moriv::log::warn(LOG_TARGET, "could not create " + folder + ": " + ec.message());
    const std::string url = app::logs::file_url(folder);
    if (auto opened = opener.open(url); !opened)
        moriv::log::warn(LOG_TARGET, "could not open " + url + ": " + opened.error());
}

// The Reset question; whether the file went and the editor reloaded.
bool reset_question(tr::TranslateEditor& editor, TranslateWindowState& state) {
    const std::string question =
        i18n::tr("translate-reset-question", {{"language", tr::own_name(editor.language)}});
    ImGui::TextWrapped("%s", question.c_str());
    df::record_item(access::Role::Text, question);
    const auto r = db::row({i18n::tr("translate-reset-confirm"), true, true}, {},
                           {i18n::tr("translate-reset-cancel"), true, false});
    if (r.cancel)
        state.confirm_reset = false;
    if (!r.primary)
        return false;
    state.confirm_reset = false;
    auto removed = tr::remove_language_file(editor.dir, editor.language);
    if (!removed) {
        moriv::log::warn(LOG_TARGET,
                         "could not reset " + editor.language + ": " + removed.error().reason);
        return false;
    }
    editor.loaded = editor.buffer;  // what now applies replaces the fields
    tr::reload(editor);
    if (editor.selected)
        editor.select(*editor.selected);
    return true;
}

void submit_question(tr::TranslateEditor& editor,
                     TranslateWindowState& state,
                     const std::string& submit_url) {
    const auto record = tr::submission_record(editor);
    if (!record) {
        state.confirm_submit = false;
        return;
    }
    const std::string question = i18n::tr("translate-submit-question",
                                          {{"count", static_cast<double>(record->messages.size())},
                                           {"language", tr::own_name(editor.language)},
                                           {"url", submit_url}});
    ImGui::TextWrapped("%s", question.c_str());
    df::record_item(access::Role::Text, question);
    const auto r = db::row({i18n::tr("translate-submit-confirm"), !state.sending, false}, {},
                           {i18n::tr("translate-submit-cancel"), true, false});
    if (r.primary && !state.sending) {
        state.confirm_submit = false;
        state.status.reset();
        state.submit_requested = true;
    }
    if (r.cancel)
        state.confirm_submit = false;
}

ImGuiID storage_id(const char* name) {
    return ImGui::GetID(name);
}

}  // namespace

float editor_panel_height(std::optional<float> stored, float free) {
    const float high = std::max(free - 100, EDITOR_MIN);
    return std::clamp(stored.value_or(free / 2), EDITOR_MIN, high);
}

std::string first_line(const std::string& text) {
    const auto end = text.find('\n');
    if (end == std::string::npos)
        return text;
    std::size_t cut = end;
    if (cut > 0 && text[cut - 1] == '\r')
        --cut;
    return text.substr(0, cut);
}

void filter_combo(tr::TranslateEditor& editor) {
    const std::string show = i18n::tr("translate-show");
    label(show);
    ImGui::SameLine();
    const std::string face = i18n::tr(filter_key(editor.filter));
    ImGui::SetNextItemWidth(200);
    const bool opened = ImGui::BeginCombo("##translate filter", face.c_str());
    if (const access::NodeId n = df::record_item(access::Role::Button, show, face); n != 0)
        access::node(n)->expanded = opened;
    if (!opened)
        return;
    for (std::size_t i = 0; i < tr::FILTER_COUNT; ++i) {
        const auto f = static_cast<tr::TranslationFilter>(i);
        const std::string name = i18n::tr(filter_key(f));
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Selectable(name.c_str(), f == editor.filter))
            editor.filter = f;
        df::record_item(access::Role::MenuItem, name);
        ImGui::PopID();
    }
    ImGui::EndCombo();
}

void counts_line(const tr::TranslateEditor& editor) {
    double missing = 0;
    double edited = 0;
    for (const auto& r : editor.rows) {
        missing += r.status == tr::RowStatus::Missing ? 1 : 0;
        edited += tr::has_overlay(r.status) ? 1 : 0;
    }
    const std::string text = i18n::tr(
        "translate-counts", {{"total", static_cast<double>(editor.rows.size())},
                             {"missing", missing},
                             {"edited", edited},
                             {"unsubmitted", static_cast<double>(editor.unsubmitted.size())}});
    ImGui::TextUnformatted(text.c_str());
    df::record_item(access::Role::Text, text);
}

// The messages of the language's file that the program has none of: not used, and said so.
void unmatched_line(const tr::TranslateEditor& editor) {
    const auto& unmatched = editor.unmatched;
    if (unmatched.count == 0)
        return;
    std::string names;
    for (const auto& id : unmatched.first)
        names += (names.empty() ? "" : ", ") + id;
    if (unmatched.count > unmatched.first.size())
        names += ", …";
    coloured_line(i18n::tr("translate-unmatched", {{"count", static_cast<double>(unmatched.count)},
                                                   {"file", editor.language + ".ftl"},
                                                   {"names", names}}),
                  error_colour());
}

void search_field(tr::TranslateEditor& editor) {
    const std::string search = i18n::tr("translate-search");
    label(search);
    ImGui::SameLine();
    std::string copy = editor.search;
    if (single_line("##translate search", copy, search, -1))
        editor.search = std::move(copy);
}

void top_bar(tr::TranslateEditor& editor, TranslateWindowState& state) {
    language_combo(editor, state);
    ImGui::SameLine();
    filter_combo(editor);
    ImGui::SameLine();
    search_field(editor);
}

bool new_language_form(TranslateWindowState& state, tr::TranslateEditor& editor) {
    if (!state.new_language)
        return false;
    label(i18n::tr("translate-new-language-tag"));
    ImGui::SameLine();
    single_line("##translate new tag", *state.new_language, i18n::tr("translate-new-language-tag"),
                120);
    ImGui::SameLine();
    bool started = false;
    if (button(i18n::tr("translate-new-language-start"))) {
        if (editor.set_language(*state.new_language)) {
            state.tag_error = false;
            switched(state);
            started = true;
        } else {
            state.tag_error = true;
        }
    }
    if (state.new_language && state.tag_error)
        coloured_line(i18n::tr("translate-error-tag"), error_colour());
    return started;
}

void rows(tr::TranslateEditor& editor, TranslateWindowState& state, float height) {
    const std::vector<std::size_t> visible = editor.visible_rows();
    const float row_height = ImGui::GetFrameHeight() + 2;
    std::optional<std::size_t> clicked;
    if (ImGui::BeginChild("translate rows", ImVec2(0, height), true)) {
        const access::NodeId list = access::add(access::Role::List, "translate rows");
        access::Scope scope(list);
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
        ImGuiListClipper clipper;
        clipper.Begin(static_cast<int>(visible.size()), row_height);
        const ImGuiStyle& style = ImGui::GetStyle();
        const float p = style.ItemInnerSpacing.x;
        while (clipper.Step()) {
            for (int k = clipper.DisplayStart; k < clipper.DisplayEnd; ++k) {
                const std::size_t index = visible[static_cast<std::size_t>(k)];
                const tr::TranslationRow& r = editor.rows[index];
                const bool is_selected = editor.selected == index;
                const ImVec2 at = ImGui::GetCursorScreenPos();
                const float width = ImGui::GetContentRegionAvail().x;
                ImGui::PushID(static_cast<int>(index));
                if (ImGui::Selectable("##row", is_selected, 0, ImVec2(width, row_height)))
                    clicked = index;
                const bool hovered = ImGui::IsItemHovered();
                ImGui::PopID();
                ImDrawList* draw = ImGui::GetWindowDrawList();
                const ImU32 colour = ImGui::GetColorU32(ImGuiCol_Text);
                const float column = std::max((width - 20) / 2, 0.0F);
                const float text_y = at.y + (row_height - ImGui::GetTextLineHeight()) / 2;
                const std::string english = first_line(r.english);
                const std::string translation = first_line(r.translation.value_or(""));
                for (int i = 0; i < 2; ++i) {
                    const std::string& text = i == 0 ? english : translation;
                    const ImVec4 clip(at.x + static_cast<float>(i) * column + p, at.y,
                                      at.x + static_cast<float>(i) * column + column - p,
                                      at.y + row_height);
                    draw->AddText(nullptr, 0, ImVec2(clip.x, text_y), colour, text.c_str(),
                                  text.c_str() + text.size(), 0, &clip);
                }
                if (tr::has_overlay(r.status)) {
                    const bool stale = r.status == tr::RowStatus::Stale;
                    const ImU32 mark = stale ? ImGui::GetColorU32(warning_colour()) : colour;
                    draw->AddText(ImVec2(at.x + width - 20 + p, text_y), mark, "\xE2\x97\x8F");
                    if (hovered && ImGui::GetIO().MousePos.x >= at.x + width - 20)
                        ImGui::SetTooltip(
                            "%s", i18n::tr(stale ? "translate-stale" : "translate-edited").c_str());
                }
                if (access::listening()) {
                    const access::NodeId n =
                        access::add(access::Role::ListItem, english, translation,
                                    access::Bounds{at.x, at.y, width, row_height});
                    if (access::Node* node = access::node(n))
                        node->selected = is_selected;
                }
            }
        }
        ImGui::PopStyleVar();
    }
    ImGui::EndChild();
    if (clicked) {
        editor.select(*clicked);
        state.confirm_reset = false;
    }
}

bool editor_pane(tr::TranslateEditor& editor) {
    ImGui::Dummy(ImVec2(0, 4));
    if (!editor.selected) {
        ImGui::TextDisabled("%s", i18n::tr("translate-none-selected").c_str());
        df::record_item(access::Role::Text, i18n::tr("translate-none-selected"));
        return false;
    }
    const std::size_t row = *editor.selected;
    const bool edited = tr::has_overlay(editor.rows[row].status);
    // The actions take the height they took in the last frame (an error line comes and goes).
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImGuiID actions_key = ImGui::GetID("translate editor actions");
    const float actions = storage->GetFloat(actions_key, ImGui::GetFrameHeightWithSpacing() * 2);
    const float avail = ImGui::GetContentRegionAvail().y;
    if (ImGui::BeginChild("translate editor", ImVec2(0, std::max(avail - actions, 40.0F)))) {
        const tr::TranslationRow& r = editor.rows[row];
        ImGui::TextUnformatted(r.id.c_str());
        df::record_item(access::Role::Text, r.id);
        if (const auto where = editor.location()) {
            const std::string text =
                where->second.empty()
                    ? i18n::tr("translate-location-file", {{"file", where->first}})
                    : i18n::tr("translate-location",
                               {{"file", where->first}, {"scenes", where->second}});
            const float w = ImGui::CalcTextSize(text.c_str()).x;
            ImGui::SameLine(std::max(ImGui::GetContentRegionAvail().x - w, 0.0F) +
                            ImGui::GetCursorPosX() - ImGui::GetStyle().ItemSpacing.x);
            ImGui::TextDisabled("%s", text.c_str());
        }
        const std::string& note = editor.english_entry(row).note;
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
        ImGui::TextWrapped("%s", note.c_str());
        ImGui::PopStyleColor();
        ImGui::Dummy(ImVec2(0, 4));
        const auto english = editor.english_texts();
        if (english &&
            ImGui::BeginTable("translate editor", 2, ImGuiTableFlags_SizingStretchProp)) {
            ImGui::TableSetupColumn("##label", ImGuiTableColumnFlags_WidthFixed);
            ImGui::TableSetupColumn("##text", ImGuiTableColumnFlags_WidthStretch);
            const std::string language = tr::own_name(editor.language);
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(i18n::tr("translate-english").c_str());
            ImGui::TableNextColumn();
            ImGui::TextWrapped("%s", english->first.c_str());
            df::record_item(access::Role::Text, i18n::tr("translate-english"), english->first);
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::AlignTextToFramePadding();
            ImGui::TextUnformatted(language.c_str());
            ImGui::TableNextColumn();
            edit_box("##value", editor.buffer.value, language);
            for (std::size_t i = 0; i < english->second.size(); ++i) {
                const auto& [name, text] = english->second[i];
                ImGui::TableNextRow();
                ImGui::TableNextColumn();
                ImGui::TextUnformatted(("." + name).c_str());
                ImGui::TableNextColumn();
                ImGui::TextWrapped("%s", text.c_str());
                ImGui::TableNextRow();
                ImGui::TableNextColumn();
                ImGui::TableNextColumn();
                if (i < editor.buffer.attributes.size()) {
                    ImGui::PushID(static_cast<int>(i));
                    edit_box("##attribute", editor.buffer.attributes[i].second,
                             language + " ." + name);
                    ImGui::PopID();
                }
            }
            ImGui::EndTable();
        }
    }
    ImGui::EndChild();
    // The actions.
    const float actions_top = ImGui::GetCursorPosY();
    ImGui::Dummy(ImVec2(0, 4));
    if (editor.error)
        coloured_line(*editor.error, error_colour());
    bool changed = false;
    if (button(i18n::tr("translate-save"), editor.is_dirty()))
        changed = static_cast<bool>(tr::save(editor));
    ImGui::SameLine();
    if (button(i18n::tr("translate-revert"), edited)) {
        auto reverted = tr::revert(editor);
        if (reverted)
            changed = true;
        else
            moriv::log::warn(LOG_TARGET, "could not revert " + editor.rows[row].id + ": " +
                                             reverted.error().reason);
    }
    ImGui::Dummy(ImVec2(0, 4));
    storage->SetFloat(actions_key, ImGui::GetCursorPosY() - actions_top);
    return changed;
}

void translator_fields(tr::TranslateEditor& editor) {
    const std::string name = i18n::tr("translate-name");
    label(name);
    ImGui::SameLine();
    single_line("##translate name", editor.translator_name, name, 160);
    ImGui::SameLine();
    const std::string contact = i18n::tr("translate-contact");
    label(contact);
    ImGui::SameLine();
    single_line("##translate contact", editor.translator_contact, contact, 160);
}

bool foot_actions(tr::TranslateEditor& editor,
                  TranslateWindowState& state,
                  platform::Opener& opener) {
    bool reloaded = false;
    if (button(i18n::tr("translate-open-folder")))
        open_folder(editor, opener);
    ImGui::SameLine();
    if (button(i18n::tr("translate-reload"))) {
        tr::reload(editor);
        reloaded = true;
    }
    ImGui::SameLine();
    if (button(i18n::tr("translate-reset"))) {
        state.confirm_reset = true;
        state.confirm_submit = false;
    }
    ImGui::SameLine();
    const bool can_submit = !state.sending && tr::submission_record(editor).has_value();
    if (button(i18n::tr("translate-submit"), can_submit)) {
        state.confirm_submit = true;
        state.confirm_reset = false;
    }
    if (editor.language == "en" && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", i18n::tr("translate-submit-english").c_str());
    return reloaded;
}

bool foot(tr::TranslateEditor& editor,
          TranslateWindowState& state,
          const std::string& submit_url,
          platform::Opener& opener) {
    ImGui::Dummy(ImVec2(0, 4));
    translator_fields(editor);
    bool changed = foot_actions(editor, state, opener);
    if (state.confirm_reset)
        changed = reset_question(editor, state) || changed;
    if (state.confirm_submit)
        submit_question(editor, state, submit_url);
    if (state.status)
        coloured_line(*state.status, error_colour());
    return changed;
}

bool body(tr::TranslateEditor& editor,
          TranslateWindowState& state,
          const std::string& submit_url,
          platform::Opener& opener) {
    // The top panel.
    top_bar(editor, state);
    new_language_form(state, editor);
    counts_line(editor);
    unmatched_line(editor);
    ImGui::Dummy(ImVec2(0, 2));
    // The foot's height is the one it took in the last frame.
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImGuiID foot_key = storage_id("translate foot");
    const ImGuiID editor_key = storage_id("translate editor");
    const float foot_height = storage->GetFloat(foot_key, ImGui::GetFrameHeightWithSpacing() * 3);
    // Between the list, the splitter, the editor panel and the foot stands the item spacing.
    const float gaps = ImGui::GetStyle().ItemSpacing.y * 3;
    const float free =
        std::max(ImGui::GetContentRegionAvail().y - foot_height - SPLITTER - gaps, EDITOR_MIN + 40);
    const float stored = storage->GetFloat(editor_key, -1);
    const float editor_height =
        editor_panel_height(stored < 0 ? std::nullopt : std::optional<float>(stored), free);
    storage->SetFloat(editor_key, editor_height);

    rows(editor, state, std::max(free - editor_height, 20.0F));
    // The editor panel's upper edge, dragged to share the height with the list.
    ImGui::InvisibleButton("translate splitter", ImVec2(-1, SPLITTER));
    if (ImGui::IsItemHovered() || ImGui::IsItemActive())
        ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeNS);
    if (ImGui::IsItemActive()) {
        const float dragged = editor_height - ImGui::GetIO().MouseDelta.y;
        storage->SetFloat(editor_key, editor_panel_height(dragged, free));
    }
    bool changed = false;
    if (ImGui::BeginChild("translate editor panel", ImVec2(0, editor_height), true))
        changed = editor_pane(editor);
    ImGui::EndChild();
    const float foot_top = ImGui::GetCursorPosY();
    changed = foot(editor, state, submit_url, opener) || changed;
    const float measured = ImGui::GetCursorPosY() - foot_top;
    state.relayout = measured != foot_height;
    storage->SetFloat(foot_key, measured);
    return changed;
}

bool open(tr::TranslateEditor& editor,
          TranslateWindowState& state,
          const std::string& submit_url,
          platform::Opener& opener) {
    const std::string title = i18n::tr("translate-title");
    const access::NodeId win = state.open && access::listening()
                                   ? access::add(access::Role::Window, title)
                                   : access::NodeId{0};
    const access::Scope scope(win);
    const auto changed = frame::show("translate", title, state.open, WIDTH, HEIGHT,
                                     frame::WindowPlacement::centred(),
                                     [&]() { return body(editor, state, submit_url, opener); });
    return changed.value_or(false);
}

}  // namespace moriv::app::windows::translate
