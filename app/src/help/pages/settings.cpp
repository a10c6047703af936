// The Settings chapter: one page per tab of the Settings window. The defaults the pages state
// come from a default settings record made for each build, the ranges from the limits the
// window's own fields keep to.
#include "settings/settings.h"

#include <cmath>

#include "board_style.h"
#include "help/examples/figures.h"
#include "help/pages/options.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/choices.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "i18n/units.h"
#include "input/keymap.h"
#include "panels/chart/activity.h"
#include "windows/settings/analysis_limits.h"
#include "windows/settings/scale.h"
#include "windows/settings/tabs.h"
#include "windows/settings/theme_preview.h"
#include "windows/settings/theme_tab.h"

namespace moriv::app::help::pages::settings {
namespace {

using input::actions::Action;
using windows::settings_window::NumberRow;
namespace limits = windows::settings_window::analysis_limits;

// The family is cast to a byte because HelpFigure is built from two plain numbers. Indexes run
// through the whole chapter: analysis uses 0 and 1, theme 2 and 3, display 4, keys 5.
HelpFigure settings_figure(std::uint8_t index) {
    return HelpFigure{static_cast<std::uint8_t>(examples::Family::Settings), index};
}

// A number option's row: its default with the page's decimals, its field's limits, each with
// the field's unit.
HelpTerm number_term(const char* label_id,
                     const char* text_id,
                     double default_value,
                     std::uint8_t decimals,
                     const NumberRow& field,
                     const i18n::FluentArgs& args = {}) {
    // The three strings go in by position, default, minimum, maximum, and a swap would still
    // compile. The caller sets the decimals of the default only; each limit gets its own from
    // limit_decimals. All three carry the field's unit and nothing is converted, so the default
    // must be stored in the unit the field uses.
    return option_term(
        i18n::tr(label_id), i18n::tr(text_id, args),
        range_line(with_unit(number_text(default_value, decimals), field.unit),
                   with_unit(number_text(field.min, limit_decimals(field.min)), field.unit),
                   with_unit(number_text(field.max, limit_decimals(field.max)), field.unit)));
}

// The description takes no arguments. A checkbox whose text names other controls has to be built
// with option_term and on_off_line, as the shapes and windows rows of display are.
HelpTerm checkbox_term(const char* label_id, const char* text_id, bool on_by_default) {
    return option_term(i18n::tr(label_id), i18n::tr(text_id), on_off_line(on_by_default));
}

// A mistake class's name as the window shows it: the record's own name when set, else the
// built-in one.
// The reader's first key of each command, as a list; none when one of them has no key.
std::optional<std::string> chord_list(const PageContext& ctx,
                                      std::initializer_list<input::actions::Action> commands) {
    // All or nothing: the first command without a chord ends the function and drops what was
    // gathered. With keys for zooming in and out but none for actual size, the result is empty,
    // not a list of two, so a text that counts on three keys never gets fewer.
    std::vector<std::string> chords;
    for (input::actions::Action a : commands) {
        const std::optional<std::string> chord = first_chord(ctx, a);
        if (!chord)
            return std::nullopt;
        chords.push_back(chord_span(*chord));
    }
    return i18n::render::list(chords);
}

// The policy rank row: the default, and the instinct's choice a surprising move is at best.
HelpTerm prior_rank_term(std::uint64_t rank) {
    // The text gets the rank twice, as it is and one higher: a rank of 10 is passed as rank 10 and
    // place 11. Adding the one here keeps the arithmetic out of the translations, and both numbers
    // follow the default when it changes.
    return number_term(
        "settings-findings-prior-rank", "help-settings-findings-prior-text",
        static_cast<double>(rank), 0, limits::FINDINGS_PRIOR_RANK,
        {{"rank", static_cast<double>(rank)}, {"place", static_cast<double>(rank + 1)}});
}

// The defaults never change; making them reads the standard layout's text, most of what
// building the page would cost.
const ::moriv::app::settings::Settings& default_settings() {
    // Made at the first call, once even if several threads ask together, and kept until the
    // program ends, so callers may hold the reference. The analysis page uses it because its
    // defaults are spread over several sections; theme and display need one section and make just
    // that.
    static const ::moriv::app::settings::Settings defaults{};
    return defaults;
}

std::string class_name(const ::moriv::app::settings::AnalysisSection& a, std::size_t i) {
    // The order of the tests matters: the index is checked before the list is read, and the entry
    // is checked for a value before it is dereferenced. An index past the list, an entry without a
    // name and an empty name all end at the built-in name, so the result doesn't depend on the
    // list's length.
    if (i < a.class_names.size() && a.class_names[i] && !a.class_names[i]->empty())
        return *a.class_names[i];
    return i18n::review_class_name(i);
}

}  // namespace

// Gathers the lists of names and thresholds first, then adds the blocks in reading order. Defaults
// come from the settings record and ranges from analysis_limits, two separate sources: nothing
// here checks that a default lies within its range, so both need a look when either changes.
HelpDoc analysis(const PageContext& ctx) {
    const ::moriv::app::settings::Settings& defaults = default_settings();
    const auto& engine = defaults.engine;
    const auto& a = defaults.analysis;

    std::vector<std::string> thresholds;
    thresholds.reserve(a.thresholds.size());
    // Walks the thresholds backwards. They are stored like the classes, from the worst one, so the
    // text lists them from the best: stored values of 12, 6 and 3 would be read out as 3, 6, 12.
    for (auto it = a.thresholds.rbegin(); it != a.thresholds.rend(); ++it)
        thresholds.push_back(i18n::numbers::points_text(*it));
    std::vector<std::string> classes;
    classes.reserve(a.thresholds.size());
    // Unlike the thresholds above, the names keep the stored order, worst class first. The count
    // comes from the thresholds, not from class_names, so there is one name for each threshold
    // even when the record names fewer classes.
    for (std::size_t i = 0; i < a.thresholds.size(); ++i)
        classes.push_back(class_name(a, i));

    // Written out by hand in the order the text lists them, so a tab added, removed or moved in
    // the Settings window has to be changed here too.
    const std::vector<std::string> tabs{
        i18n::tr("settings-tab-general"), i18n::tr("settings-tab-analysis"),
        i18n::tr("settings-tab-theme"), i18n::tr("settings-tab-display"),
        i18n::tr("settings-tab-keys")};
    const NumberRow& scale = limits::THRESHOLD;

    HelpDoc doc;
    doc.lead = i18n::tr("help-settings-analysis-lead");
    doc.blocks.reserve(25);
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-settings-window-heading")});
    // The window's introduction sits on this page and isn't repeated on the others: theme, display
    // and keys only offer the button that opens it. The context makes the key shown the reader's
    // own, where there is one.
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-settings-window", {{"key", shortcut_or_menu_path(ctx, Action::ShowSettings)},
                                          {"tabs", i18n::render::list(tabs)}})});
    // The General tab is described here in one paragraph, as the builders below this one deal with
    // the theme, display and keys tabs. Its controls are named through their own messages, and the
    // feedback page through page_title, so link text and page heading agree.
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-settings-general",
                 {{"general", label_span(i18n::tr("settings-tab-general"))},
                  {"experience", label_span(i18n::tr("settings-general-experience"))},
                  {"reports", label_span(i18n::tr("settings-general-crash-reports"))},
                  {"statistics", label_span(i18n::tr("settings-general-statistics"))},
                  {"page", label_span(page_title(HelpPage::Feedback))}})});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowSettings}});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-settings-window-restore",
                 {{"button", label_span(i18n::tr("settings-restore-defaults"))}})});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-settings-window-withheld")});

    doc.blocks.emplace_back(block::Subheading{i18n::tr("settings-analysis-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-settings-scale")});
    doc.blocks.emplace_back(block::Figure{settings_figure(0)});
    // Built as plain terms because a scale column has no single default: the threshold's range and
    // its list of defaults go into the description instead of a range line. The limits are written
    // with no decimals, so a fractional limit would need another count here. The empty third
    // member is the place where the review chapter's class table puts a colour swatch.
    doc.blocks.emplace_back(block::Terms{{
        HelpTerm{i18n::tr("settings-analysis-column-name"),
                 i18n::tr("help-settings-scale-name-text"), std::nullopt, 255},
        HelpTerm{i18n::tr("settings-analysis-column-threshold"),
                 i18n::tr("help-settings-scale-threshold-text",
                          {{"min", with_unit(number_text(scale.min, 0), scale.unit)},
                           {"max", with_unit(number_text(scale.max, 0), scale.unit)},
                           {"defaults", i18n::render::list(thresholds)}}),
                 std::nullopt, 255},
        HelpTerm{i18n::tr("settings-analysis-column-color"),
                 i18n::tr("help-settings-scale-color-text"), std::nullopt, 255},
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-settings-scale-tip")});

    doc.blocks.emplace_back(block::Subheading{i18n::tr("settings-budget-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-settings-budget")});
    // The decimals are chosen for each default: none for visits, one for the time, two for the
    // noise. Too few would hide a value, as 0.04 written with one decimal reads 0.0, so a default
    // made finer needs its count raised too.
    doc.blocks.emplace_back(block::Terms{{
        number_term("settings-budget-fast-visits", "help-settings-fast-visits-text",
                    engine.fast_visits, 0, limits::FAST_VISITS),
        number_term("settings-budget-max-visits", "help-settings-max-visits-text",
                    engine.max_visits, 0, limits::MAX_VISITS),
        number_term("settings-budget-max-time", "help-settings-max-time-text", engine.max_time, 1,
                    limits::MAX_TIME),
        number_term("settings-budget-wide-root-noise", "help-settings-wide-root-noise-text",
                    engine.wide_root_noise, 2, limits::WIDE_ROOT_NOISE),
    }});

    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-settings-board-heading")});
    // The rows share one table but not one section of the settings: their defaults come from
    // analysis, ui, display and engine. The autoplay interval is passed on in milliseconds as
    // stored, so its limits and unit have to be in milliseconds as well; the minimum opacity
    // likewise is already a percentage and isn't multiplied.
    doc.blocks.emplace_back(block::Terms{{
        checkbox_term("settings-analysis-auto-load", "help-settings-auto-text", a.analyze_on_load),
        checkbox_term("settings-analysis-guess-advance", "help-settings-guess-text",
                      defaults.ui.guess_auto_advance),
        number_term("settings-analysis-candidates-shown", "help-settings-candidates-text",
                    defaults.display.candidate_count, 0, limits::CANDIDATES_SHOWN),
        number_term("settings-analysis-low-visits", "help-settings-low-visits-text", a.low_visits,
                    0, limits::LOW_VISITS),
        number_term("settings-analysis-play-visits", "help-settings-play-visits-text",
                    a.play_visits, 0, limits::PLAY_VISITS),
        number_term("settings-analysis-candidate-min-opacity",
                    "help-settings-candidate-min-opacity-text", a.candidate_min_opacity_percent, 0,
                    limits::CANDIDATE_MIN_OPACITY),
        number_term("settings-analysis-territory-shown", "help-settings-territory-shown-text",
                    a.ownership_threshold, 2, limits::TERRITORY_SHOWN),
        number_term("settings-analysis-territory-strength", "help-settings-territory-strength-text",
                    a.ownership_max_alpha, 0, limits::TERRITORY_STRENGTH),
        number_term("settings-analysis-report-interval", "help-settings-report-text",
                    engine.report_every, 1, limits::REPORT_INTERVAL),
        number_term("settings-analysis-autoplay-interval", "help-settings-autoplay-text",
                    static_cast<double>(defaults.ui.autoplay_interval_ms), 0,
                    limits::AUTOPLAY_INTERVAL),
    }});
    doc.blocks.emplace_back(block::Figure{settings_figure(1)});

    // The heading is put together from the current names of the two commands, so renaming either
    // changes it without touching the message. The names go in as plain text, without the label
    // styling that names get inside paragraphs.
    doc.blocks.emplace_back(
        block::Subheading{i18n::tr("help-settings-settle-heading",
                                   {{"deeper", input::actions::texts(Action::Deeper).first},
                                    {"equalize", input::actions::texts(Action::Equalize).first}})});
    // The checkbox comes first because the six numbers below it are the settings of what it
    // switches on. The win rate is stored as a percentage and shown as it is, unlike the panel
    // opacity on the theme page, which is a fraction and is multiplied by 100 there.
    doc.blocks.emplace_back(block::Terms{{
        checkbox_term("settings-analysis-stop-settled", "help-settings-settle-text",
                      a.stop_when_settled),
        number_term("settings-analysis-settle-winrate", "help-settings-settle-winrate-text",
                    a.settle_winrate_percent, 1, limits::SETTLE_WINRATE),
        number_term("settings-analysis-settle-score", "help-settings-settle-score-text",
                    a.settle_score, 1, limits::SETTLE_SCORE),
        number_term("settings-analysis-settle-seconds", "help-settings-settle-seconds-text",
                    a.settle_seconds, 0, limits::SETTLE_SECONDS),
        number_term("settings-analysis-settle-visits", "help-settings-settle-visits-text",
                    a.settle_visits, 0, limits::SETTLE_VISITS),
        number_term("settings-analysis-settle-max-seconds", "help-settings-settle-max-seconds-text",
                    a.settle_max_seconds, 0, limits::SETTLE_MAX_SECONDS),
        number_term("settings-analysis-settle-max-visits", "help-settings-settle-max-visits-text",
                    a.settle_max_visits, 0, limits::SETTLE_MAX_VISITS),
    }});

    doc.blocks.emplace_back(block::Subheading{i18n::tr("settings-findings-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-settings-findings")});
    // A class index counted from the worst class, so a lower number means a more serious mistake.
    // It is turned into a name by the same function that filled the list of choices, which keeps
    // the default's wording equal to its entry in the list; a floor of 2 gives the third name.
    const std::size_t floor = a.findings_floor_class;
    // The floor is a choice between classes, not a number, so it gets a line of choices where the
    // other three rows show a range. The prior rank has its own helper for the second number its
    // text needs.
    doc.blocks.emplace_back(block::Terms{{
        number_term("settings-findings-wanted", "help-settings-findings-wanted-text",
                    static_cast<double>(a.findings_target), 0, limits::FINDINGS_WANTED),
        option_term(i18n::tr("settings-findings-floor"),
                    i18n::tr("help-settings-findings-floor-text"),
                    choices_line(classes, class_name(a, floor))),
        number_term("settings-findings-margin", "help-settings-findings-margin-text",
                    a.highlight_margin, 1, limits::FINDINGS_MARGIN),
        prior_rank_term(a.highlight_prior_rank),
    }});

    doc.blocks.emplace_back(block::Subheading{i18n::tr("settings-analysis-saving-heading")});
    // The only row of the page that reads the save section of the defaults.
    doc.blocks.emplace_back(block::Terms{{
        checkbox_term("settings-analysis-save-maps", "help-settings-save-maps-text",
                      defaults.save.include_maps),
    }});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::MistakeClasses, HelpPage::Findings, HelpPage::HowAnalysisWorks,
                        HelpPage::AnalysisModes, HelpPage::Ownership}});
    return doc;
}

// First makes the list of names for each choice, then the blocks. A default is passed to its row
// as a name, not as an index, so it has to come from the same naming function as the list or the
// two wordings could differ.
HelpDoc theme(const PageContext&) {
    namespace window = windows::settings_window;
    namespace preview = windows::theme_preview;
    // The display section alone holds each default this page states, so the full settings record,
    // with the layout text it reads, isn't needed.
    const ::moriv::app::settings::DisplaySection defaults{};
    // A background that matches no shade is called a custom colour. The window's and the panels'
    // backgrounds both go through here, so the two rows word the same background alike.
    const auto background_name = [](const ::moriv::app::settings::Background& b) {
        if (const auto shade = window::shade_name(b))
            return i18n::background_preset_name(*shade);
        return i18n::tr("settings-background-custom-color");
    };
    // Calls name_of with 0 up to count - 1 and keeps that order, so position i in the result is
    // entry i of the table behind it. The last-move default depends on this when it is picked from
    // the list by index. The naming argument may be a function or a lambda, as long as it takes an
    // index.
    const auto names = [](std::size_t count, const auto& name_of) {
        std::vector<std::string> out;
        out.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(name_of(i));
        return out;
    };
    const std::vector<std::string> interfaces =
        names(std::size(window::INTERFACE_THEMES), window::interface_theme_label);
    std::vector<std::string> backgrounds = names(
        std::size(window::BACKGROUND_SHADES),
        [](std::size_t i) { return i18n::background_preset_name(window::BACKGROUND_SHADES[i]); });
    // Added last because it isn't one of the shades in the table. It uses the same message as
    // background_name's fallback, so a default that is no preset still has its entry in the list.
    backgrounds.push_back(i18n::tr("settings-background-custom-color"));
    const std::vector<std::string> boards =
        names(std::size(preview::BOARD_THEMES),
              [](std::size_t i) { return i18n::board_theme_name(preview::BOARD_THEMES[i]); });
    const std::vector<std::string> stones =
        names(std::size(preview::STONE_THEMES),
              [](std::size_t i) { return i18n::stone_theme_name(preview::STONE_THEMES[i]); });
    const std::vector<std::string> marks =
        names(std::size(preview::LAST_MOVE_MARKS), [](std::size_t i) {
            // Names entry i by casting i, while the count comes from the table, so LAST_MOVE_MARKS
            // has to list the marks in the order of the enum, starting at 0. Reordering the table
            // alone would put the names out of step with mark_index, which searches it by value.
            return i18n::last_move_mark_name(static_cast<::moriv::app::board::LastMoveMark>(i));
        });
    // The 4 is fixed here and the styles are reached by casting 0 to 3, so a further tree line
    // style stays off the page until this count is raised.
    const std::vector<std::string> lines = names(4, [](std::size_t i) {
        return window::tree_line_style_label(static_cast<::moriv::app::settings::TreeLineStyle>(i));
    });
    // These follow the window's own order table and read the style from it, so the enum's
    // numbering doesn't matter here as it does for the marks and tree lines.
    const std::vector<std::string> bars =
        names(std::size(window::PROGRESS_STYLE_ORDER), [](std::size_t i) {
            return ::moriv::app::panels::chart::activity::style_label(
                window::PROGRESS_STYLE_ORDER[i]);
        });
    // Run on the spot to give the default mark's position in the table. A mark that isn't listed
    // falls back to the first entry, so the index stays usable for marks. The fallback is spelled
    // as a size_t because both returns must have the same type for the lambda to compile.
    const auto mark_index = [&] {
        for (std::size_t i = 0; i < std::size(preview::LAST_MOVE_MARKS); ++i) {
            if (defaults.last_move_mark == preview::LAST_MOVE_MARKS[i])
                return i;
        }
        return std::size_t{0};
    }();
    const float opacity = defaults.panel_background.opacity;
    // The opacity is a float from 0 to 1, so a value such as 0.85 becomes about 85.000002 when
    // multiplied; rounding brings it back to 85. A value that isn't finite is shown as 0 instead
    // of reaching the number formatting.
    const double percent = std::isfinite(opacity) ? std::round(opacity * 100.0) : 0.0;
    // The default is taken by value and moved into the line, so callers can pass a fresh string or
    // a copy from a list. The description takes no arguments, which is why the panels and opacity
    // rows call option_term themselves.
    const auto choice_term = [](const char* label_id, const char* text_id,
                                const std::vector<std::string>& choices, std::string def) {
        return option_term(i18n::tr(label_id), i18n::tr(text_id),
                           choices_line(choices, std::move(def)));
    };

    HelpDoc doc;
    doc.lead = i18n::tr("help-settings-theme-lead");
    doc.blocks.reserve(11);
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-settings-theme-preview",
                                  {{"tree", label_span(i18n::tr("settings-theme-tree-lines"))},
                                   {"bar", label_span(i18n::tr("settings-theme-progress-bar"))}})});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowSettings}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-settings-theme-interface-heading")});
    // The interface theme is stored by name, so it is looked up first, and a name that isn't known
    // shows the first theme. The accent has no flag of its own: it counts as on when a colour is
    // set. The panels row gives only a default, without repeating the backgrounds listed one row
    // above. The opacity's limits of 0 and 100 are written here, not taken from a field record.
    doc.blocks.emplace_back(block::Terms{{
        choice_term("settings-interface-label", "help-settings-theme-interface-text", interfaces,
                    window::interface_theme_label(
                        ::moriv::app::settings::interface_theme_from_name(defaults.interface_theme)
                            .value_or(0))),
        checkbox_term("settings-interface-accent", "help-settings-theme-accent-text",
                      defaults.accent_color.has_value()),
        choice_term("settings-interface-background", "help-settings-theme-background-text",
                    backgrounds, background_name(defaults.window_background)),
        option_term(i18n::tr("settings-interface-panels"),
                    i18n::tr("help-settings-theme-panels-text"),
                    i18n::tr("help-settings-default",
                             {{"default", background_name(defaults.panel_background)}})),
        option_term(i18n::tr("settings-interface-panel-opacity"),
                    i18n::tr("help-settings-theme-opacity-text"),
                    range_line(unit_percent(number_text(percent, 0)),
                               unit_percent(number_text(0, 0)), unit_percent(number_text(100, 0)))),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-settings-theme-board-heading")});
    // Three defaults are named straight from their value; the last-move mark is read out of its
    // list by position, so that list must still be whole at this point.
    doc.blocks.emplace_back(block::Terms{{
        choice_term("settings-theme-board", "help-settings-theme-board-text", boards,
                    i18n::board_theme_name(defaults.board_theme)),
        choice_term("settings-theme-stones", "help-settings-theme-stones-text", stones,
                    i18n::stone_theme_name(defaults.stone_theme)),
        choice_term("settings-theme-last-move", "help-settings-theme-last-move-text", marks,
                    marks[mark_index]),
        choice_term("settings-theme-tree-lines", "help-settings-theme-tree-text", lines,
                    window::tree_line_style_label(defaults.tree_line_style)),
    }});
    doc.blocks.emplace_back(block::Figure{settings_figure(2)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-settings-theme-progress-heading")});
    doc.blocks.emplace_back(block::Terms{{
        choice_term("settings-theme-progress-bar", "help-settings-theme-progress-text", bars,
                    ::moriv::app::panels::chart::activity::style_label(defaults.animation_style)),
        checkbox_term("settings-theme-animations", "help-settings-theme-animations-text",
                      defaults.animations),
        checkbox_term("settings-theme-result-halos", "help-settings-theme-halos-text",
                      defaults.result_halos),
    }});
    doc.blocks.emplace_back(block::Figure{settings_figure(3)});
    doc.blocks.emplace_back(block::SeeAlso{{HelpPage::Themes, HelpPage::BoardThemes,
                                            HelpPage::PanelTree, HelpPage::HowAnalysisWorks}});
    return doc;
}

// The reader's context is used for the zoom keys alone. Several defaults on this page are written
// as fixed messages and don't come from the settings record: the system language, the default
// coordinates and the automatic renderer. A changed default there has to be changed here by hand.
HelpDoc display(const PageContext& ctx) {
    // Asked for as one list, so it is empty as soon as one of the three commands has no key; the
    // scale row below deals with that case.
    const std::optional<std::string> zoom_keys =
        chord_list(ctx, {Action::ZoomIn, Action::ZoomOut, Action::ActualSize});
    namespace window = windows::settings_window;
    using i18n::coordinates::CoordinateStyle;
    using ::moriv::app::settings::LabelSequence;
    const ::moriv::app::settings::DisplaySection defaults{};
    // Turns a factor into a whole percentage: 1.25 becomes 125 and 1.0 becomes 100. The step, the
    // default and both limits of the scale go through it, so they are rounded alike, and a value
    // that isn't finite shows as 0.
    const auto percent_of = [](double factor) {
        return unit_percent(
            number_text(std::isfinite(factor) ? std::round(factor * 100.0) : 0.0, 0));
    };

    // The first entry is no coordinate style but the choice of following the default, so it has a
    // message of its own and isn't reached by the loop. The row below names the same message as
    // its default.
    std::vector<std::string> coordinates{i18n::tr("settings-display-coordinates-default")};
    for (const CoordinateStyle c :
         {CoordinateStyle::Gtp, CoordinateStyle::FromTop, CoordinateStyle::Kanji})
        coordinates.push_back(window::coordinates_label(c));
    std::vector<std::string> labels;
    // The sequences are spelled out, so a new one appears on the page only when it is added here,
    // and their order here is the order the reader sees.
    for (const LabelSequence l : {LabelSequence::Upper, LabelSequence::Lower, LabelSequence::Iroha,
                                  LabelSequence::Hangul, LabelSequence::Numbers})
        labels.push_back(window::label_sequence_label(l));
    const std::vector<std::string> renderers{i18n::tr("settings-display-renderer-auto"),
                                             i18n::tr("settings-display-renderer-opengl"),
                                             i18n::tr("settings-display-renderer-gpu")};

    HelpDoc doc;
    doc.lead = i18n::tr("help-settings-display-lead");
    doc.blocks.reserve(6);
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowSettings}});
    // The language row states only its default and doesn't list the languages. The coordinates row
    // does list its choices, and the paragraph and figure that follow belong to it, which is why
    // the table is split in two.
    doc.blocks.emplace_back(block::Terms{{
        option_term(i18n::tr("settings-display-language"),
                    i18n::tr("help-settings-display-language-text"),
                    i18n::tr("help-settings-default",
                             {{"default", i18n::tr("settings-display-language-system")}})),
        option_term(i18n::tr("settings-display-coordinates"),
                    i18n::tr("help-settings-display-coordinates-text"),
                    choices_line(coordinates, i18n::tr("settings-display-coordinates-default"))),
    }});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-settings-display-coordinates-example")});
    doc.blocks.emplace_back(block::Figure{settings_figure(4)});
    // The scale's text is told through has_keys whether there is a list of keys, as yes or no, so
    // it can change its wording instead of showing a gap; keys is then an empty string. The names
    // of the zoom commands are passed in either case. The label sequence, the scale and the two
    // checkboxes read their defaults from the display section.
    doc.blocks.emplace_back(block::Terms{{
        option_term(i18n::tr("settings-display-labels"),
                    i18n::tr("help-settings-display-labels-text"),
                    choices_line(labels, window::label_sequence_label(defaults.label_sequence))),
        option_term(i18n::tr("settings-display-scale"),
                    i18n::tr("help-settings-display-scale-text",
                             {{"step", percent_of(window::SCALE_STEP)},
                              {"zoom_in", menu_path(Action::ZoomIn)},
                              {"zoom_out", command_label(Action::ZoomOut)},
                              {"actual_size", command_label(Action::ActualSize)},
                              {"actual", percent_of(1.0)},
                              {"has_keys", std::string(zoom_keys ? "yes" : "no")},
                              {"keys", zoom_keys.value_or("")}}),
                    range_line(percent_of(defaults.interface_scale), percent_of(window::SCALE_MIN),
                               percent_of(window::SCALE_MAX))),
        option_term(
            i18n::tr("settings-display-shapes"),
            i18n::tr("help-settings-display-shapes-text",
                     {{"names", label_span(i18n::tr("settings-display-shape-names"))},
                      {"outlines", label_span(i18n::tr("settings-display-shape-outlines"))}}),
            on_off_line(defaults.shape_names)),
        option_term(
            i18n::tr("settings-display-windows"),
            i18n::tr("help-settings-display-windows-text",
                     {{"checkbox", label_span(i18n::tr("settings-display-separate-windows"))}}),
            on_off_line(defaults.separate_windows)),
        option_term(i18n::tr("settings-display-renderer"),
                    i18n::tr("help-settings-display-renderer-text"),
                    choices_line(renderers, i18n::tr("settings-display-renderer-auto"))),
    }});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::BoardReading, HelpPage::Popouts, HelpPage::Translate, HelpPage::Opening}});
    return doc;
}

HelpDoc keys(const PageContext& ctx) {
    namespace km = input::keymap;
    std::vector<km::KeyPreset> presets;
    presets.reserve(km::PRESET_COUNT);
    // Reaches the presets by casting 0 to PRESET_COUNT - 1, so their enum has to start at 0
    // without gaps and the count has to grow with it.
    for (std::size_t p = 0; p < km::PRESET_COUNT; ++p)
        presets.push_back(static_cast<km::KeyPreset>(p));
    std::vector<HelpTerm> preset_rows;
    preset_rows.reserve(presets.size());
    // Takes the strings out of the entries instead of copying them, which leaves the entries
    // without usable text. This needs a list that belongs to the loop alone: if preset_entries
    // ever handed out a shared one, a second visit to the page would find its names gone.
    for (km::PresetEntry& e : km::preset_entries(presets))
        preset_rows.push_back({std::move(e.name), std::move(e.description), std::nullopt, 255});
    // Takes the term as a message id but the description as finished text, because the source
    // column's description needs arguments and the others don't.
    const auto row = [](const char* term_id, std::string text) {
        return HelpTerm{i18n::tr(term_id), std::move(text), std::nullopt, 255};
    };

    HelpDoc doc;
    doc.lead = i18n::tr("help-settings-keys-lead");
    // Like the counts on the other pages, this equals the number of blocks added below, and a
    // block more or less does no harm beyond a reallocation or some unused room.
    doc.blocks.reserve(20);
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowSettings, Action::ShowShortcuts}});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-settings-keys-presets")});
    doc.blocks.emplace_back(block::Figure{settings_figure(5)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-settings-keys-preset-heading")});
    // The preset rows are moved into the document here and are not to be used after it.
    doc.blocks.emplace_back(block::Terms{std::move(preset_rows)});
    // The middle argument is the placeholder in the message, and the last is the id of the label
    // put there, so the button named in the text follows the window's own wording.
    doc.blocks.emplace_back(block::Paragraph{
        with_label("help-settings-keys-preset-keep", "reset", "settings-keys-reset-all")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-settings-keys-table-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-settings-keys-table")});
    // The source row names the two sources by the messages the window uses for them, with the
    // label styling, so the reader can match the words to the table.
    doc.blocks.emplace_back(block::Terms{{
        row("settings-keys-column-command", i18n::tr("help-settings-keys-col-command-text")),
        row("settings-keys-column-keybinding", i18n::tr("help-settings-keys-col-key-text")),
        row("settings-keys-column-menu", i18n::tr("help-settings-keys-col-menu-text")),
        row("settings-keys-column-source",
            i18n::tr("help-settings-keys-col-source-text",
                     {{"preset", label_span(i18n::tr("settings-keys-source-preset"))},
                      {"user", label_span(i18n::tr("settings-keys-source-user"))}})),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-settings-keys-search-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-settings-keys-search-words"),
        i18n::tr("help-settings-keys-search-quoted"),
        i18n::tr("help-settings-keys-search-source"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-settings-keys-change-heading")});
    // The order is the procedure itself: start recording, press the keys, accept. The first and
    // last step name the window's own labels, while pressing keys has none to name.
    doc.blocks.emplace_back(block::Steps{{
        with_label("help-settings-keys-step-record", "change", "settings-keys-change"),
        i18n::tr("help-settings-keys-step-press"),
        with_label("help-settings-keys-step-accept", "accept", "settings-keys-accept"),
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-settings-keys-enter-esc")});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-settings-keys-conflict")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-settings-keys-menu-heading")});
    // Each term is the message of the menu entry it explains, so the wording can't differ from the
    // menu. The change entry is the same message that the first recording step names.
    doc.blocks.emplace_back(block::Terms{{
        row("settings-keys-change", i18n::tr("help-settings-keys-menu-change-text")),
        row("settings-keys-add", i18n::tr("help-settings-keys-menu-add-text")),
        row("settings-keys-remove", i18n::tr("help-settings-keys-menu-remove-text")),
        row("settings-keys-reset", i18n::tr("help-settings-keys-menu-reset-text")),
        row("settings-keys-copy-id", i18n::tr("help-settings-keys-menu-copy-text")),
        row("settings-keys-show-same", i18n::tr("help-settings-keys-menu-same-text")),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-settings-keys-typing")});
    // The shortcuts window is given by its name and by this reader's key or menu path; the key is
    // the only part of the page that depends on the context.
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-settings-keys-shortcuts",
                 {{"window", command_label(Action::ShowShortcuts)},
                  {"key", shortcut_or_menu_path(ctx, Action::ShowShortcuts)},
                  {"customize", label_span(i18n::tr("menu-shortcuts-customize"))}})});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Shortcuts, HelpPage::UsingHelp, HelpPage::SettingsAnalysis}});
    return doc;
}

}  // namespace moriv::app::help::pages::settings
