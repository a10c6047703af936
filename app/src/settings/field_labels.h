#pragma once
// Where the Settings window shows each setting a user may meet there: a field's keys in the
// file ("display.coordinates") with the message ids of its tab and of its row, so that a
// notice about the file names the setting as the window does ("Display › Coordinates"); and
// the names of the parts of the file that are read as a whole.
//
// Thread contract: a compile-time table; safe everywhere.
#include <array>
#include <optional>
#include <string_view>

namespace moriv::app::settings::field_labels {

struct Place {
    std::string_view key_path;  // the field's keys joined by "."
    std::string_view tab;       // message id of the Settings window's tab
    std::string_view row;       // message id of the row's label; empty: the tab as a whole
};

inline constexpr std::array PLACES{
    Place{"engine.fast_visits", "settings-tab-analysis", "settings-budget-fast-visits"},
    Place{"engine.max_visits", "settings-tab-analysis", "settings-budget-max-visits"},
    Place{"engine.max_time", "settings-tab-analysis", "settings-budget-max-time"},
    Place{"engine.wide_root_noise", "settings-tab-analysis", "settings-budget-wide-root-noise"},
    Place{"engine.report_every", "settings-tab-analysis", "settings-analysis-report-interval"},
    Place{"analysis.thresholds", "settings-tab-analysis", "settings-analysis-heading"},
    Place{"analysis.class_colors", "settings-tab-analysis", "settings-analysis-heading"},
    Place{"analysis.class_names", "settings-tab-analysis", "settings-analysis-heading"},
    Place{"analysis.low_visits", "settings-tab-analysis", "settings-analysis-low-visits"},
    Place{"analysis.play_visits", "settings-tab-analysis", "settings-analysis-play-visits"},
    Place{"analysis.candidate_min_opacity_percent", "settings-tab-analysis",
          "settings-analysis-candidate-min-opacity"},
    Place{"analysis.ownership_threshold", "settings-tab-analysis",
          "settings-analysis-territory-shown"},
    Place{"analysis.ownership_max_alpha", "settings-tab-analysis",
          "settings-analysis-territory-strength"},
    Place{"analysis.findings_target", "settings-tab-analysis", "settings-findings-wanted"},
    Place{"analysis.findings_floor_class", "settings-tab-analysis", "settings-findings-floor"},
    Place{"analysis.highlight_margin", "settings-tab-analysis", "settings-findings-margin"},
    Place{"analysis.highlight_prior_rank", "settings-tab-analysis", "settings-findings-prior-rank"},
    Place{"analysis.analyze_on_load", "settings-tab-analysis", "settings-analysis-auto-load"},
    Place{"analysis.stop_when_settled", "settings-tab-analysis", "settings-analysis-stop-settled"},
    Place{"analysis.settle_winrate_percent", "settings-tab-analysis",
          "settings-analysis-settle-winrate"},
    Place{"analysis.settle_score", "settings-tab-analysis", "settings-analysis-settle-score"},
    Place{"analysis.settle_seconds", "settings-tab-analysis", "settings-analysis-settle-seconds"},
    Place{"analysis.settle_visits", "settings-tab-analysis", "settings-analysis-settle-visits"},
    Place{"analysis.settle_max_seconds", "settings-tab-analysis",
          "settings-analysis-settle-max-seconds"},
    Place{"analysis.settle_max_visits", "settings-tab-analysis",
          "settings-analysis-settle-max-visits"},
    Place{"display.candidate_count", "settings-tab-analysis", "settings-analysis-candidates-shown"},
    Place{"display.shape_names", "settings-tab-display", "settings-display-shape-names"},
    Place{"display.shape_outlines", "settings-tab-display", "settings-display-shape-outlines"},
    Place{"display.tree_line_style", "settings-tab-theme", "settings-theme-tree-lines"},
    Place{"display.animations", "settings-tab-theme", "settings-theme-animations"},
    Place{"display.result_halos", "settings-tab-theme", "settings-theme-result-halos"},
    Place{"display.animation_style", "settings-tab-theme", "settings-theme-progress-bar"},
    Place{"display.board_theme", "settings-tab-theme", "settings-theme-board"},
    Place{"display.stone_theme", "settings-tab-theme", "settings-theme-stones"},
    Place{"display.last_move_mark", "settings-tab-theme", "settings-theme-last-move"},
    Place{"display.interface_theme", "settings-tab-theme", "settings-interface-label"},
    Place{"display.language", "settings-tab-display", "settings-display-language"},
    Place{"display.coordinates", "settings-tab-display", "settings-display-coordinates"},
    Place{"display.label_sequence", "settings-tab-display", "settings-display-labels"},
    Place{"display.accent_color", "settings-tab-theme", "settings-interface-accent"},
    Place{"display.interface_scale", "settings-tab-display", "settings-display-scale"},
    Place{"display.separate_windows", "settings-tab-display", "settings-display-separate-windows"},
    Place{"display.renderer", "settings-tab-display", "settings-display-renderer"},
    Place{"display.window_background", "settings-tab-theme", "settings-interface-background"},
    Place{"display.panel_background", "settings-tab-theme", "settings-interface-panels"},
    Place{"display.panel_background.opacity", "settings-tab-theme",
          "settings-interface-panel-opacity"},
    Place{"ui.experience", "settings-tab-general", "settings-general-experience"},
    Place{"ui.autoplay_interval_ms", "settings-tab-analysis",
          "settings-analysis-autoplay-interval"},
    Place{"ui.guess_auto_advance", "settings-tab-analysis", "settings-analysis-guess-advance"},
    Place{"save.include_maps", "settings-tab-analysis", "settings-analysis-save-maps"},
    Place{"keys.preset", "settings-tab-keys", "settings-keys-preset-label"},
    Place{"keys.custom", "settings-tab-keys", ""},
    Place{"privacy.crash_reports", "settings-tab-general", "settings-general-crash-reports"},
    Place{"privacy.statistics", "settings-tab-general", "settings-general-statistics"},
};

// A part of the file that a value of the wrong type can leave at its defaults as a whole (a
// section given as a number, the list of saved layouts as an object), and the message id that
// names it as the single fields are named ("Display", "Saved layouts").
struct Part {
    std::string_view key_path;
    std::string_view name;
};

inline constexpr std::array PARTS{
    Part{"engine", "settings-part-engine"},
    Part{"analysis", "settings-part-analysis"},
    Part{"display", "settings-part-display"},
    Part{"ui", "settings-part-ui"},
    Part{"ui.saved_layouts", "settings-part-saved-layouts"},
    Part{"update", "settings-part-update"},
    Part{"save", "settings-part-save"},
    Part{"keys", "settings-part-keys"},
    Part{"translate", "settings-part-translate"},
    Part{"coach", "settings-part-coach"},
    Part{"contribute", "settings-part-contribute"},
    Part{"privacy", "settings-part-privacy"},
};

// The message id naming the part of the file at exactly these keys; none for any other keys.
constexpr std::optional<std::string_view> part_name(std::string_view key_path) {
    for (const Part& p : PARTS) {
        if (p.key_path == key_path)
            return p.name;
    }
    return std::nullopt;
}

// The place of a field: its own row, else the row of the nearest record around it that has
// one ("display.window_background.color" is shown by the window background's row); none for
// a field the window does not show.
constexpr std::optional<Place> place_of(std::string_view key_path) {
    std::string_view path = key_path;
    while (true) {
        for (const Place& p : PLACES) {
            if (p.key_path == path)
                return p;
        }
        const auto dot = path.rfind('.');
        if (dot == std::string_view::npos)
            return std::nullopt;
        path = path.substr(0, dot);
    }
}

}  // namespace moriv::app::settings::field_labels
