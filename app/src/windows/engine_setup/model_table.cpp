/*
 * Draws the Model tab for one frame: the search and filter, the catalogue's state, the table of
 * models, the confirmation for a metered connection and the button that puts a picked model to
 * use. What the user typed, ticked and picked lives in the UI state between frames, together with
 * the rows built last. Clicks that download, retry, use or uninstall are raised as requests in out
 * for the caller, while the list of added models is changed here directly.
 */
#include "windows/engine_setup/model_table.h"

#include <cmath>
#include <memory>
#include <utility>

#include <imgui.h>

#include "moriv/base/text.h"

#include "i18n/dates.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "ui/access.h"
#include "ui/ui_state.h"
#include "widgets/dialog_fields.h"
#include "widgets/spinner.h"
#include "windows/engine_setup/model_rows.h"
#include "windows/engine_setup/setup_rows.h"

namespace moriv::app::windows::engine_setup {
namespace {

namespace es = app::engine_setup;
namespace fs = std::filesystem;
using model_rows::ModelRow;

const ImVec4 MODEL_WARNING_COLOUR(0.92F, 0.36F, 0.30F, 1.0F);

// The rows built last and the key they were built from. rows is null until the first build, which
// is tested apart from the key, since 0 could be a real key. Copies share one list.
struct CachedRows {
    std::uint64_t key = 0;
    std::shared_ptr<const std::vector<ModelRow>> rows;
};

// Draws a small button and records it for the access tree. about shows as a tooltip only while the
// button is disabled, which is how a caller gives the reason; when enabled it goes just to the
// record. The result is true only for a click on an enabled button, so callers may act on it
// without testing the condition again.
bool cell_button(const std::string& label, const std::string& about, bool enabled) {
    if (!enabled)
        ImGui::BeginDisabled();
    const bool clicked = ImGui::SmallButton(label.c_str());
    if (!enabled)
        ImGui::EndDisabled();
    if (!enabled && !about.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", about.c_str());
    if (const access::NodeId n = dialog_fields::record_item(access::Role::Button, label, about)) {
        if (access::Node* p = access::node(n); p != nullptr && !enabled)
            p->disabled = true;
    }
    return clicked && enabled;
}

void cell_text(const std::string& text) {
    ImGui::TextUnformatted(text.c_str());
    dialog_fields::record_item(access::Role::Cell, text);
}

std::string no_value() {
    return i18n::tr("wizard-no-value");
}

std::string elo_text(const moriv::engine::manifest::ModelAsset& m) {
    if (!m.elo)
        return no_value();
    // Rounds to the nearest whole number, halves away from zero: 13512.6 with a margin of 14.2
    // gives 13513 and 14.
    const auto whole = [](double v) {
        return std::to_string(std::llround(v));
    };
    if (m.elo_margin)
        return i18n::tr("wizard-elo-with-margin",
                        {{"elo", whole(*m.elo)}, {"margin", whole(*m.elo_margin)}});
    return i18n::tr("wizard-elo", {{"elo", whole(*m.elo)}});
}

// The Recommended label after the model's name: beside it when the column has the room,
// else whole on the line under it. It is never wrapped: a wrap inside the one word would
// read "Recommend / ed".
void recommended_label() {
    const std::string label = i18n::tr("wizard-recommended");
    // SameLine comes first, so that the width measured next is what is left beside the name;
    // NewLine then undoes it when the label does not fit.
    ImGui::SameLine();
    if (ImGui::GetContentRegionAvail().x < ImGui::CalcTextSize(label.c_str()).x)
        ImGui::NewLine();
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::TextUnformatted(label.c_str());
    ImGui::PopStyleColor();
    dialog_fields::record_item(access::Role::Text, label);
}

// The catalogue's state above the rows: a failed fetch with its retry, or the fetch still
// running. A build that downloads nothing has no catalogue to tell of.
void catalogue_state(const es::SetupState& s,
                     const std::vector<moriv::engine::manifest::ModelAsset>& catalogue,
                     std::optional<SetupRequest>& out) {
    if (s.no_download_server)
        return;
    // With a catalogue already at hand the failure is worded as a failed refresh, and its rows are
    // still drawn below. A catalogue that loaded empty shows nothing here.
    if (s.model_catalog.status == es::CatalogStatus::Failed) {
        const std::string text = i18n::tr(
            catalogue.empty() ? "wizard-catalog-fetch-failed" : "wizard-catalog-refresh-failed",
            {{"message", s.model_catalog.failure}});
        text_line(text, !catalogue.empty());
        ImGui::PushID("model_catalog_retry");
        if (cell_button(i18n::tr("wizard-try-again"), {}, true))
            raise(out, request::RetryCatalogs{});
        ImGui::PopID();
    } else if (catalogue.empty() && s.model_catalog.status != es::CatalogStatus::Loaded) {
        panels::widgets::spinner_line(i18n::tr("wizard-fetching-model-catalog"));
        dialog_fields::record_item(access::Role::Text, i18n::tr("wizard-fetching-model-catalog"));
    }
}

// The search and the filter over the rows. They narrow a catalogue: without one the rows are
// the few models on this computer, all shown.
void narrowing_row(const es::SetupState& s, std::string& search, bool& show_all) {
    if (s.no_download_server) {
        // Both values are stored at the end of the frame, so a search typed earlier cannot go on
        // hiding rows behind a box that is no longer drawn.
        search.clear();
        show_all = true;
        return;
    }
    const std::string search_label = i18n::tr("files-browser-search");
    dialog_fields::text_box("##model_search", search, search_label, search_label, 180);
    ImGui::SameLine();
    // The box shows the opposite of show_all, so the value is turned round on the way in and again
    // on a click. After a click the local already holds the new value, which the record then
    // reports.
    bool suggested_only = !show_all;
    const std::string funnel = i18n::tr("wizard-filter-suggested-only");
    if (ImGui::Checkbox(funnel.c_str(), &suggested_only))
        show_all = !suggested_only;
    if (const access::NodeId n = dialog_fields::record_item(access::Role::CheckBox, funnel))
        if (access::Node* p = access::node(n))
            p->toggled = suggested_only;
}

}  // namespace

// view.setup and view.engine may be null; then nothing is drawn and the stored state is left as it
// was. The steps depend on their order: the search and filter are drawn before the key is taken,
// so a change shows in the same frame; the confirmation comes after the table, so a click on
// Download opens it at once; storing comes last, to keep what the steps before it changed.
void model_table(const SetupWindowView& view, std::optional<SetupRequest>& out) {
    if (view.setup == nullptr || view.engine == nullptr)
        return;
    const es::SetupState& s = *view.setup;
    settings::EngineSection& engine = *view.engine;
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id search_id = ui_state::id("model_tab_search");
    const ui_state::Id all_id = ui_state::id("model_tab_show_all");
    const ui_state::Id rows_id = ui_state::id("model_tab_rows");
    const ui_state::Id pick_id = ui_state::id("model_tab_pick");
    const ui_state::Id expanded_id = ui_state::id("model_tab_expanded");
    std::string search = ui_state::temp_string(ctx, search_id).value_or(std::string());
    bool show_all = ui_state::temp_bool(ctx, all_id).value_or(false);
    // The pick is held as a file and not as a row number, so it stays on the same model when the
    // rows are sorted or filtered anew. Nothing stored and a stored empty pick both end as no
    // pick.
    auto pick =
        ui_state::model_tab_pick<std::optional<fs::path>>(ctx, pick_id).value_or(std::nullopt);
    // The id of the model whose download waits for confirmation; none while no confirmation is
    // open.
    auto expanded = ui_state::model_tab_expanded(ctx, expanded_id).value_or(std::nullopt);

    narrowing_row(s, search, show_all);

    // The catalogue's state.
    const auto& catalogue = es::models_on_offer(s);
    catalogue_state(s, catalogue, out);

    // The rows, built again only when what they are built from changed.
    model_rows::Inputs in;
    in.catalogue = &catalogue;
    in.installed = &view.installed_models;
    in.added = &engine.added_models;
    in.in_use = view.model;
    in.katago_version = view.version;
    in.show_all = show_all;
    in.search = search;
    const std::uint64_t key = model_rows::key(in, s.catalog_generation);
    CachedRows cached = ui_state::model_tab_rows<CachedRows>(ctx, rows_id).value_or(CachedRows{});
    if (!cached.rows || cached.key != key) {
        cached.key = key;
        cached.rows = std::make_shared<const std::vector<ModelRow>>(model_rows::build(in));
    }
    const std::vector<ModelRow>& rows = *cached.rows;

    // With no pick the radio buttons mark the model in use. A pick moves the mark, but what is in
    // use changes only through the request raised by the button at the bottom.
    const std::optional<fs::path>& selection = pick ? pick : view.model;
    const bool busy = es::job_running(s.phase);
    const bool engine_set_up = view.executable.has_value();
    const bool metered = s.metered == es::MeteredAnswer::Metered;

    if (rows.empty()) {
        text_line(i18n::tr("wizard-no-models"));
    } else {
        const char* headers[] = {"",
                                 "wizard-column-name",
                                 "wizard-column-architecture",
                                 "wizard-column-elo",
                                 "wizard-column-speed",
                                 "wizard-column-size",
                                 "wizard-column-date",
                                 "wizard-column-min-katago",
                                 ""};
        const float widths[] = {24, 200, 88, 80, 52, 64, 88, 88, 104};
        // One height for all rows: the clipper works out from it which rows are in view, and each
        // row is given it as its minimum.
        const float row_height = ImGui::GetFrameHeight() + 6;
        const ImGuiTableFlags flags = ImGuiTableFlags_ScrollX | ImGuiTableFlags_ScrollY |
                                      ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerV;
        // Room for 15 rows, the header among them, and scrolling beyond that: a frame height of 19
        // gives rows of 25 and a table of 375 plus the spacing.
        if (ImGui::BeginTable("model_table", 9, flags,
                              ImVec2(0, row_height * 15 + ImGui::GetStyle().ItemSpacing.y))) {
            ImGui::TableSetupScrollFreeze(0, 1);
            for (int c = 0; c < 9; ++c) {
                const std::string header = headers[c][0] != 0 ? i18n::tr(headers[c]) : "";
                // A header longer than the planned width widens its column: a text of 100 in a
                // column of 88 gives 116.
                const float w = std::max(widths[c], ImGui::CalcTextSize(header.c_str()).x + 16);
                // What follows ## is not shown but counts in the id, which keeps the two columns
                // without a header apart.
                ImGui::TableSetupColumn(
                    (header + "##col" + std::to_string(c)).c_str(),
                    c == 1 ? ImGuiTableColumnFlags_WidthStretch : ImGuiTableColumnFlags_WidthFixed,
                    w);
            }
            ImGui::TableHeadersRow();
            ImGuiListClipper clipper;
            clipper.Begin(static_cast<int>(rows.size()), row_height);
            while (clipper.Step()) {
                for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
                    const ModelRow& r = rows[static_cast<std::size_t>(i)];
                    // Rows hold positions, so each position is checked against its list before
                    // use. The added files need this even within a frame, since Remove below
                    // shortens their list while the loop is running.
                    const auto* asset = r.catalogue && *r.catalogue < catalogue.size()
                                            ? &catalogue[*r.catalogue]
                                            : nullptr;
                    const auto* installed =
                        r.installed && *r.installed < view.installed_models.size()
                            ? &view.installed_models[*r.installed]
                            : nullptr;
                    const fs::path* added = r.added && *r.added < engine.added_models.size()
                                                ? &engine.added_models[*r.added]
                                                : nullptr;
                    if (r.name.empty())
                        continue;
                    std::optional<fs::path> file;
                    if (installed != nullptr)
                        file = installed->file;
                    else if (added != nullptr)
                        file = *added;
                    // The row number tells apart widgets that carry the same label in every row,
                    // such as ##pick and the Remove buttons. The skip of nameless rows stands
                    // before it, so every PushID meets its PopID.
                    ImGui::PushID(i);
                    ImGui::TableNextRow(ImGuiTableRowFlags_None, row_height);
                    ImGui::TableNextColumn();
                    const bool on = file && selection &&
                                    file->lexically_normal() == selection->lexically_normal();
                    // A model not on disk has no file to use, so its radio button is shown but
                    // cannot be clicked.
                    if (!r.on_disk)
                        ImGui::BeginDisabled();
                    const bool clicked = ImGui::RadioButton("##pick", on);
                    if (!r.on_disk)
                        ImGui::EndDisabled();
                    if (const access::NodeId n =
                            dialog_fields::record_item(access::Role::RadioButton, r.name)) {
                        if (access::Node* p = access::node(n)) {
                            p->toggled = on;
                            if (!r.on_disk)
                                p->disabled = true;
                        }
                    }
                    if (clicked && r.on_disk && !on)
                        pick = file;

                    ImGui::TableNextColumn();
                    if (r.needs_newer_katago && asset != nullptr && asset->min_engine_version) {
                        ImGui::TextUnformatted("⚠");
                        if (ImGui::IsItemHovered())
                            ImGui::SetTooltip("%s", i18n::tr("wizard-needs-katago",
                                                             {{"min", *asset->min_engine_version}})
                                                        .c_str());
                        ImGui::SameLine();
                    }
                    cell_text(r.name);
                    if (ImGui::IsItemHovered()) {
                        // The catalogue's notes come first, then the full path of an added file,
                        // which tells apart files of one name in different folders, then the bare
                        // name.
                        const std::string about = asset != nullptr && !asset->notes.empty()
                                                      ? r.name + "\n\n" + asset->notes
                                                  : added != nullptr
                                                      ? moriv::text::path_to_utf8(*added)
                                                      : r.name;
                        ImGui::SetTooltip("%s", about.c_str());
                    }
                    if (asset != nullptr && asset->recommended)
                        recommended_label();
                    ImGui::TableNextColumn();
                    cell_text(r.architecture.value_or(no_value()));
                    ImGui::TableNextColumn();
                    cell_text(asset != nullptr ? elo_text(*asset) : no_value());
                    ImGui::TableNextColumn();
                    cell_text(r.speed ? i18n::tr("wizard-speed",
                                                 {{"speed", i18n::format_decimal(*r.speed, 1, 1)}})
                                      : no_value());
                    ImGui::TableNextColumn();
                    cell_text(asset != nullptr ? i18n::format_size(asset->size) : no_value());
                    ImGui::TableNextColumn();
                    cell_text(asset != nullptr
                                  ? i18n::render::format_record_date(asset->upload_time)
                                  : no_value());
                    ImGui::TableNextColumn();
                    cell_text(asset != nullptr && asset->min_engine_version
                                  ? *asset->min_engine_version
                                  : no_value());
                    ImGui::TableNextColumn();
                    if (r.in_use) {
                        // nothing: the model in use is neither removed nor downloaded here
                    } else if (installed != nullptr) {
                        if (cell_button(i18n::tr("wizard-remove"), r.name, true))
                            raise(out, request::Remove{true, installed->id});
                    } else if (added != nullptr) {
                        // Takes the file off the list in the settings and leaves the file itself
                        // on the disk, whereas an installed model is removed by a request.
                        if (cell_button(i18n::tr("wizard-remove"), r.name, true)) {
                            // A copy, since added points into the list that erase rearranges. A
                            // pick of the removed file is dropped too, or the button at the bottom
                            // would still offer it.
                            const fs::path gone = *added;
                            std::erase(engine.added_models, gone);
                            if (pick == gone)
                                pick.reset();
                        }
                    } else if (asset != nullptr) {
                        // The first reason that applies disables the button and becomes its
                        // tooltip; an empty reason means enabled. While the connection is being
                        // probed the download waits, since the answer decides whether it needs
                        // confirming.
                        std::string reason;
                        if (busy)
                            reason = i18n::tr("wizard-model-busy");
                        else if (!engine_set_up)
                            reason = i18n::tr("wizard-model-needs-engine");
                        else if (s.probe_running)
                            reason = i18n::tr("wizard-checking-metered");
                        if (cell_button(i18n::tr("wizard-download"),
                                        reason.empty() ? r.name : reason, reason.empty())) {
                            es::InstallPlan plan;
                            plan.model = *asset;
                            // On a metered connection the click only opens the confirmation under
                            // the table; otherwise the request goes out at once.
                            if (metered)
                                expanded = asset->id;
                            else
                                raise(out, request::Install{plan, false, false, true});
                        }
                    }
                    ImGui::PopID();
                }
            }
            ImGui::EndTable();
        }
    }

    // The confirmation of a download on a metered connection.
    if (expanded) {
        const auto it = std::find_if(catalogue.begin(), catalogue.end(),
                                     [&](const auto& m) { return m.id == *expanded; });
        // Closes the confirmation when its ground is gone: the connection is no longer metered, or
        // the model has left the catalogue.
        if (!metered || it == catalogue.end()) {
            expanded.reset();
        } else {
            ImGui::PushID("model_confirm");
            text_line(i18n::tr("wizard-confirm-model-download", {{"id", it->id}}));
            metered_warning(it->size);
            if (s.probe_running)
                text_line(i18n::tr("wizard-checking-metered"), true);
            // While a job or the probe is running the confirmation stays open but cannot be given;
            // Cancel works throughout.
            const bool confirmed =
                cell_button(download_button(true, it->size), it->id, !busy && !s.probe_running);
            ImGui::SameLine();
            const bool canceled = cell_button(i18n::tr("wizard-cancel"), it->id, true);
            if (confirmed) {
                es::InstallPlan plan;
                plan.model = *it;
                // The third field is true here and false in the direct download, which is how the
                // request tells that the user confirmed it on a metered connection.
                raise(out, request::Install{plan, false, true, true});
                expanded.reset();
            } else if (canceled) {
                expanded.reset();
            }
            ImGui::PopID();
        }
    }

    // Needs a pick that differs from the model in use. cell_button returns false when this is
    // false, so *pick below is read only when there is one.
    const bool can_use =
        pick && !(view.model && pick->lexically_normal() == view.model->lexically_normal());
    ImGui::PushID("use_selected");
    if (cell_button(i18n::tr("wizard-use-selected-model"), {}, can_use)) {
        raise(out, request::Use{std::nullopt, *pick, std::nullopt});
        // With the pick dropped, the mark goes back to whatever model the view reports as in use.
        pick.reset();
    }
    ImGui::PopID();
    // Picking the model in use again amounts to no pick. Dropping it lets the mark follow the
    // model in use if that changes later.
    if (pick && view.model && pick->lexically_normal() == view.model->lexically_normal())
        pick.reset();

    ui_state::store(ctx, search_id, search);
    ui_state::store(ctx, all_id, show_all);
    ui_state::set_model_tab_rows(ctx, rows_id, cached);
    ui_state::set_model_tab_pick(ctx, pick_id, pick);
    ui_state::set_model_tab_expanded(ctx, expanded_id, expanded);
}

}  // namespace moriv::app::windows::engine_setup
