#include "help/examples/engine_models.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <imgui.h>

#include "moriv/engine/model_info.h"

#include "i18n/i18n.h"
#include "i18n/units.h"
#include "ui/access.h"
#include "widgets/dialog_fields.h"
#include "widgets/text.h"

namespace moriv::app::help::examples::engine {
namespace {

namespace mi = moriv::engine::model_info;
namespace dialog_fields = app::windows::dialog_fields;

constexpr std::size_t MODEL_IN_USE = 0;
constexpr std::size_t MODEL_SHOWN_WITH_ALL = 2;

// A button of the copy, reported as the tab reports its own; whether it was clicked.
bool models_button(const std::string& label, bool enabled, bool small) {
    if (!enabled)
        ImGui::BeginDisabled();
    const bool clicked = small ? ImGui::SmallButton(label.c_str()) : ImGui::Button(label.c_str());
    if (!enabled)
        ImGui::EndDisabled();
    if (const access::NodeId n = dialog_fields::record_item(access::Role::Button, label)) {
        if (access::Node* p = access::node(n); p != nullptr && !enabled)
            p->disabled = true;
    }
    return clicked && enabled;
}

void models_search_row(ModelsState& state) {
    const std::string search_label = i18n::tr("files-browser-search");
    dialog_fields::text_box("##model_search", state.search, search_label, search_label, 180);
    ImGui::SameLine();
    bool suggested_only = !state.show_all;
    const std::string funnel = i18n::tr("wizard-filter-suggested-only");
    if (ImGui::Checkbox(funnel.c_str(), &suggested_only))
        state.show_all = !suggested_only;
    if (const access::NodeId n = dialog_fields::record_item(access::Role::CheckBox, funnel))
        if (access::Node* p = access::node(n))
            p->toggled = suggested_only;
}

void model_name_cell(const SampleModel& m) {
    if (m.needs_katago) {
        ImGui::TextUnformatted("⚠");
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip(
                "%s",
                i18n::tr("wizard-needs-katago", {{"min", std::string(*m.needs_katago)}}).c_str());
        ImGui::SameLine();
    }
    const std::string recommended = m.recommended ? i18n::tr("wizard-recommended") : std::string();
    const float room = ImGui::GetContentRegionAvail().x -
                       (m.recommended ? ImGui::CalcTextSize(recommended.c_str()).x +
                                            ImGui::GetStyle().ItemSpacing.x
                                      : 0);
    const std::string shown =
        app::panels::widgets::fitting(m.name, ImGui::GetFontSize(), std::max(room, 1.0F));
    ImGui::TextUnformatted(shown.c_str());
    dialog_fields::record_item(access::Role::Cell, std::string(m.name));
    if (shown != m.name && ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", std::string(m.name).c_str());
    if (m.recommended) {
        ImGui::SameLine();
        ImGui::TextDisabled("%s", recommended.c_str());
        dialog_fields::record_item(access::Role::Text, recommended);
    }
}

void models_cell(const std::string& text) {
    ImGui::TextUnformatted(text.c_str());
    dialog_fields::record_item(access::Role::Cell, text);
}

void models_row(ModelsState& state, std::size_t i) {
    const SampleModel& m = sample_models()[i];
    ImGui::PushID(static_cast<int>(i));
    ImGui::TableNextRow();
    // Each model's cells and buttons under its row, so that its Download is told from the next
    // model's.
    const access::NodeId row =
        access::listening() ? access::add(access::Role::Row, std::string(m.name)) : 0;
    const access::Scope in_row(row);
    ImGui::TableNextColumn();
    const bool on = model_picked(state, i);
    if (!m.downloaded)
        ImGui::BeginDisabled();
    const bool clicked = ImGui::RadioButton("##pick", on);
    if (!m.downloaded)
        ImGui::EndDisabled();
    if (const access::NodeId n =
            dialog_fields::record_item(access::Role::CheckBox, std::string(m.name))) {
        if (access::Node* p = access::node(n)) {
            p->toggled = on;
            if (!m.downloaded)
                p->disabled = true;
        }
    }
    if (clicked && m.downloaded && !on)
        state.selection = m.in_use ? std::nullopt : std::optional<std::size_t>(i);
    ImGui::TableNextColumn();
    model_name_cell(m);
    ImGui::TableNextColumn();
    models_cell(mi::read(m.name).size.value_or(i18n::tr("wizard-no-value")));
    ImGui::TableNextColumn();
    models_cell(i18n::tr("wizard-elo-with-margin",
                         {{"elo", std::to_string(m.elo)}, {"margin", std::to_string(m.margin)}}));
    ImGui::TableNextColumn();
    models_cell(model_speed(m));
    ImGui::TableNextColumn();
    models_cell(i18n::format_size(m.bytes));
    ImGui::TableNextColumn();
    // Neither removes nor downloads anything from a figure.
    if (m.in_use) {
        // nothing: the model in use is neither removed nor downloaded
    } else if (m.downloaded) {
        (void)models_button(i18n::tr("wizard-remove"), true, true);
    } else {
        (void)models_button(i18n::tr("wizard-download"), true, true);
    }
    ImGui::PopID();
}

void models_table(ModelsState& state) {
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {4, 2});
    if (ImGui::BeginTable("models", 7, ImGuiTableFlags_RowBg)) {
        const char* headers[] = {"",
                                 "wizard-column-name",
                                 "wizard-column-architecture",
                                 "wizard-column-elo",
                                 "wizard-column-speed",
                                 "wizard-column-size",
                                 ""};
        // Each column as wide as its header or its widest sample text, the names taking the rest.
        std::array<float, 7> widths{ImGui::GetFrameHeight(),
                                    1,
                                    0,
                                    0,
                                    0,
                                    0,
                                    ImGui::CalcTextSize(i18n::tr("wizard-download").c_str()).x};
        for (int c = 2; c < 6; ++c)
            widths[c] = ImGui::CalcTextSize(i18n::tr(headers[c]).c_str()).x;
        for (const SampleModel& m : sample_models()) {
            const std::string cells[] = {
                mi::read(m.name).size.value_or(std::string()),
                i18n::tr("wizard-elo-with-margin",
                         {{"elo", std::to_string(m.elo)}, {"margin", std::to_string(m.margin)}}),
                model_speed(m), i18n::format_size(m.bytes)};
            for (int c = 2; c < 6; ++c)
                widths[c] = std::max(widths[c], ImGui::CalcTextSize(cells[c - 2].c_str()).x);
        }
        for (int c = 0; c < 7; ++c) {
            const std::string header = headers[c][0] != 0 ? i18n::tr(headers[c]) : "";
            ImGui::TableSetupColumn(
                header.c_str(),
                c == 1 ? ImGuiTableColumnFlags_WidthStretch : ImGuiTableColumnFlags_WidthFixed,
                c == 6 ? widths[c] + 2 * ImGui::GetStyle().FramePadding.x : widths[c]);
        }
        ImGui::TableNextRow();
        for (const char* header : headers) {
            ImGui::TableNextColumn();
            if (header[0] != 0) {
                const std::string text = i18n::tr(header);
                ImGui::TextDisabled("%s", text.c_str());
                dialog_fields::record_item(access::Role::Text, text);
            }
        }
        for (const std::size_t i : shown_models(state))
            models_row(state, i);
        ImGui::EndTable();
    }
    ImGui::PopStyleVar();
}

void models_action_row(ModelsState& state) {
    (void)models_button(i18n::tr("wizard-add-model"), true, false);
    const std::string use = i18n::tr("wizard-use-selected-model");
    const float width = ImGui::CalcTextSize(use.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
    ImGui::SameLine(std::max(ImGui::GetContentRegionMax().x - width, 0.0F));
    if (models_button(use, state.selection.has_value(), false))
        state.selection.reset();
}

}  // namespace

const std::array<SampleModel, 5>& sample_models() {
    static const std::array<SampleModel, 5> models{{
        {"kata1-b18c384nbt-s9996604416-d4316597426", 13600, 20, 97'000'000, std::nullopt, true,
         true, true},
        {"kata1-b28c512nbt-s11101799168-d5061599206", 14050, 22, 265'000'000, "1.19.0", false,
         false, false},
        {"kata1-b18c384nbt-s9131461376-d4087399203", 13420, 20, 97'000'000, std::nullopt, false,
         false, false},
        {"kata1-b15c192-s1672170752-d466197061", 12050, 25, 41'000'000, std::nullopt, false, false,
         false},
        {"kata1-b10c128-s1141046784-d204142634", 11200, 30, 11'000'000, std::nullopt, true, false,
         false},
    }};
    return models;
}

std::vector<std::size_t> shown_models(const ModelsState& state) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < sample_models().size(); ++i) {
        if (i == MODEL_SHOWN_WITH_ALL && !state.show_all)
            continue;
        if (search_keeps(sample_models()[i].name, state.search))
            out.push_back(i);
    }
    return out;
}

std::string model_speed(const SampleModel& model) {
    const auto reference = mi::cost(mi::read(sample_models()[MODEL_IN_USE].name));
    const auto cost = mi::cost(mi::read(model.name));
    if (!reference || !cost || !(*cost > 0))
        return i18n::tr("wizard-no-value");
    return i18n::tr("wizard-speed", {{"speed", i18n::format_decimal(*reference / *cost, 1, 1)}});
}

bool model_picked(const ModelsState& state, std::size_t row) {
    return state.selection ? *state.selection == row : sample_models()[row].in_use;
}

void models_figure(ModelsState& state) {
    framed_figure(
        MODELS_HEIGHT, "models",
        [&](const kit::Frame&) {
            models_search_row(state);
            ImGui::Dummy({0, 4});
            models_table(state);
            // The action row stands at the foot of the frame, as on the tab.
            const float gap = ImGui::GetContentRegionAvail().y -
                              (ImGui::GetFrameHeight() + ImGui::GetStyle().ItemSpacing.y);
            ImGui::Dummy({0, std::max(std::floor(gap * 32) / 32, 4.0F)});
            models_action_row(state);
        },
        i18n::tr("help-engine-fig-models"));
}

}  // namespace moriv::app::help::examples::engine
