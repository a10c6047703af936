// The Analysis tab: the mistake scale, search limits, what the board shows of the engine's
// results, the stopping rules, findings and saving.
#include <algorithm>

#include <fmt/format.h>
#include <imgui.h>

#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/dialog_fields.h"
#include "windows/settings/analysis_limits.h"
#include "windows/settings/rows.h"
#include "windows/settings/tabs.h"

namespace moriv::app::windows::settings_window {
namespace {

namespace L = analysis_limits;

// Width of a class's name field in the table below.
constexpr float NAME_WIDTH = 120;
// Stands in a table cell for a value that the class does not have.
constexpr const char* DASH = "\u2014";

// A null `description_id` draws the title alone. Wrap position 0 breaks the description at the
// window's edge.
void heading(const char* heading_id, const char* description_id) {
    ImGui::TextUnformatted(i18n::tr(heading_id).c_str());
    if (description_id != nullptr) {
        ImGui::PushTextWrapPos(0);
        ImGui::TextDisabled("%s", i18n::tr(description_id).c_str());
        ImGui::PopTextWrapPos();
    }
}

// Returns a new string, so a caller that needs a pointer into it must keep the string alive.
std::string tooltip_of(const char* label_id) {
    return std::string(label_id) + ".tooltip";
}

// A number row whose tooltip is the label's ".tooltip" message.
template <typename T>
void number_row(const char* label_id, T& value, NumberRow row, bool tooltip = true) {
    // `row` is a copy, so setting its tooltip leaves the shared limit constant alone. `tip` is a
    // local because the row holds only a pointer to its text, which must stay valid until
    // number_field returns.
    const std::string name = row_label(label_id);
    const std::string tip = tooltip_of(label_id);
    // With `tooltip` false the row keeps whatever the limit itself carries.
    if (tooltip)
        row.tooltip = tip.c_str();
    number_field(name, value, row);
}

// Gives the user's name for a class, or the translated default when the index is past the list,
// the name is unset or it is empty. Any index is accepted, which the table and the findings list
// rely on.
std::string class_name(const settings::AnalysisSection& a, std::size_t i) {
    if (i < a.class_names.size() && a.class_names[i] && !a.class_names[i]->empty())
        return *a.class_names[i];
    return i18n::review_class_name(i);
}

void dash() {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(DASH);
}

void class_table(settings::AnalysisSection& a) {
    // Grown so that each class with a threshold has a name slot to edit; new slots are unset and
    // show the default name. The list is never shortened here.
    if (a.thresholds.size() > a.class_names.size())
        a.class_names.resize(a.thresholds.size());
    // The three lists may differ in length, so the table has a row for the longest. With 5
    // thresholds, 5 names and 6 colours there are 6 rows, and the row for index 5 shows dashes for
    // name and threshold beside its colour field.
    const std::size_t n =
        std::max({a.thresholds.size(), a.class_colors.size(), a.class_names.size()});
    // The matching end_grid is called only when the grid was begun, here and in the grids below.
    if (!begin_grid("settings_classes", 3, true))
        return;
    const std::string colour_heading = i18n::tr("settings-analysis-column-color");
    ImGui::TableNextRow();
    for (const char* id : {"settings-analysis-column-name", "settings-analysis-column-threshold",
                           "settings-analysis-column-color"}) {
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(i18n::tr(id).c_str());
    }
    // The mildest class first, as a player reads a scale from good to bad.
    for (std::size_t k = n; k-- > 0;) {
        // The fields reuse the same "##name" and "##colour" labels in each row, so the class index
        // is pushed to keep their ids apart. The loop tests before it decrements: with n of 3 it
        // visits 2, 1, 0, and with n of 0 it visits nothing, without an unsigned index going below
        // zero.
        ImGui::PushID(static_cast<int>(k));
        ImGui::TableNextRow();
        const std::string name = class_name(a, k);
        ImGui::TableNextColumn();
        if (k < a.class_names.size()) {
            // The field starts from the name on display, default or not, so only a real change
            // reaches the setting. Otherwise merely drawing the row would store the default as the
            // user's own name and fix it in the present language.
            std::string edited = name;
            windows::dialog_fields::text_box("##name", edited, name, {}, NAME_WIDTH);
            if (edited != name) {
                // Empty, or the catalogue's own name: the class follows the language again.
                if (edited.empty() || edited == i18n::review_class_name(k))
                    a.class_names[k].reset();
                else
                    a.class_names[k] = edited;
            }
        } else {
            dash();
        }
        ImGui::TableNextColumn();
        if (k < a.thresholds.size())
            number_field(name, a.thresholds[k], L::THRESHOLD);
        else
            dash();
        ImGui::TableNextColumn();
        // The colour field's visible label is hidden, so it is given the class name and the column
        // heading as its spoken or hovered text.
        if (k < a.class_colors.size())
            color_field("##colour", a.class_colors[k],
                        fmt::format("{} · {}", name, colour_heading));
        else
            dash();
        ImGui::PopID();
    }
    end_grid();
}

// Maximum visits and time are drawn without the label's tooltip message; the other two rows use
// it.
void budgets_grid(settings::EngineSection& e) {
    if (!begin_grid("settings_budgets"))
        return;
    number_row("settings-budget-fast-visits", e.fast_visits, L::FAST_VISITS);
    number_row("settings-budget-max-visits", e.max_visits, L::MAX_VISITS, false);
    number_row("settings-budget-max-time", e.max_time, L::MAX_TIME, false);
    number_row("settings-budget-wide-root-noise", e.wide_root_noise, L::WIDE_ROOT_NOISE);
    end_grid();
}

// Takes the whole settings because its rows write to several sections: display, analysis, engine
// and interface.
void analysis_grid(settings::Settings& s) {
    if (!begin_grid("settings_analysis"))
        return;
    settings::AnalysisSection& a = s.analysis;
    number_row("settings-analysis-candidates-shown", s.display.candidate_count,
               L::CANDIDATES_SHOWN);
    number_row("settings-analysis-low-visits", a.low_visits, L::LOW_VISITS);
    number_row("settings-analysis-play-visits", a.play_visits, L::PLAY_VISITS);
    number_row("settings-analysis-candidate-min-opacity", a.candidate_min_opacity_percent,
               L::CANDIDATE_MIN_OPACITY);
    number_row("settings-analysis-territory-shown", a.ownership_threshold, L::TERRITORY_SHOWN);
    number_row("settings-analysis-territory-strength", a.ownership_max_alpha,
               L::TERRITORY_STRENGTH);
    number_row("settings-analysis-report-interval", s.engine.report_every, L::REPORT_INTERVAL);
    number_row("settings-analysis-autoplay-interval", s.ui.autoplay_interval_ms,
               L::AUTOPLAY_INTERVAL);
    end_grid();
}

// These rows know nothing of the switch that governs them; the caller greys them out.
void settle_grid(settings::AnalysisSection& a) {
    if (!begin_grid("settings_settle"))
        return;
    number_row("settings-analysis-settle-winrate", a.settle_winrate_percent, L::SETTLE_WINRATE);
    number_row("settings-analysis-settle-score", a.settle_score, L::SETTLE_SCORE);
    number_row("settings-analysis-settle-seconds", a.settle_seconds, L::SETTLE_SECONDS);
    number_row("settings-analysis-settle-visits", a.settle_visits, L::SETTLE_VISITS);
    number_row("settings-analysis-settle-max-seconds", a.settle_max_seconds, L::SETTLE_MAX_SECONDS);
    number_row("settings-analysis-settle-max-visits", a.settle_max_visits, L::SETTLE_MAX_VISITS);
    end_grid();
}

void findings_grid(settings::AnalysisSection& a) {
    if (!begin_grid("settings_findings"))
        return;
    number_row("settings-findings-wanted", a.findings_target, L::FINDINGS_WANTED);
    const std::string label = row_label("settings-findings-floor");
    // The guard keeps the subtraction from wrapping when there are no thresholds. The loop
    // includes `last`, so 5 thresholds give entries 0 to 4, and none still gives one entry.
    const std::size_t last = a.thresholds.empty() ? 0 : a.thresholds.size() - 1;
    std::vector<std::string> entries;
    for (std::size_t i = 0; i <= last; ++i)
        entries.push_back(class_name(a, i));
    const std::size_t floor = a.findings_floor_class;
    // A stored floor past the list, say 6 with 5 entries, is shown by its default name with no
    // entry selected. It is kept as it is until the user picks another.
    const std::string face =
        floor < entries.size() ? entries[floor] : i18n::review_class_name(floor);
    // Entries were added in class order from 0, so the chosen position is the class index and can
    // be stored directly.
    if (const auto chosen =
            choice_field("settings_findings_floor", label, face, entries,
                         floor < entries.size() ? std::optional(floor) : std::nullopt,
                         "settings-findings-floor.tooltip"))
        a.findings_floor_class = *chosen;
    number_row("settings-findings-margin", a.highlight_margin, L::FINDINGS_MARGIN);
    number_row("settings-findings-prior-rank", a.highlight_prior_rank, L::FINDINGS_PRIOR_RANK);
    end_grid();
}

}  // namespace

// Draws the tab from top to bottom, with each control given the setting itself to edit, so a
// change is seen by whatever is drawn later in the same frame.
void analysis_body(settings::Settings& s) {
    settings::AnalysisSection& a = s.analysis;
    heading("settings-analysis-heading", "settings-analysis-description");
    // Comes before the findings grid, so a class renamed here already has its new name in the
    // floor list below.
    class_table(a);
    ImGui::Separator();
    heading("settings-budget-heading", "settings-budget-description");
    budgets_grid(s.engine);
    ImGui::Separator();
    check_box("settings-analysis-auto-load", a.analyze_on_load,
              "settings-analysis-auto-load.tooltip");
    check_box("settings-analysis-guess-advance", s.ui.guess_auto_advance,
              "settings-analysis-guess-advance.tooltip");
    analysis_grid(s);
    ImGui::Separator();
    // Drawn before the stopping rules, so ticking it enables them in the same frame.
    check_box("settings-analysis-stop-settled", a.stop_when_settled,
              "settings-analysis-stop-settled.tooltip");
    // Greyed and kept as they are while analysis does not stop by itself.
    ImGui::BeginDisabled(!a.stop_when_settled);
    // Still drawn while disabled, so the stored limits stay readable; the disabled block must be
    // closed right after it or the rest of the tab would be greyed too.
    settle_grid(a);
    ImGui::EndDisabled();
    ImGui::Separator();
    heading("settings-findings-heading", "settings-findings-description");
    findings_grid(a);
    ImGui::Separator();
    heading("settings-analysis-saving-heading", nullptr);
    check_box("settings-analysis-save-maps", s.save.include_maps,
              "settings-analysis-save-maps.tooltip");
}

}  // namespace moriv::app::windows::settings_window
