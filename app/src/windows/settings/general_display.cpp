// The General and Display tabs and the names of the Display tab's choices.
#include <imgui.h>

#include "i18n/i18n.h"
#include "i18n/shipped.h"
#include "windows/settings/rows.h"
#include "windows/settings/scale.h"
#include "windows/settings/tabs.h"

namespace moriv::app::windows::settings_window {
namespace {

using settings::Experience;
using settings::LabelSequence;
using settings::Renderer;

// Indexed by the number of the Experience value, so the order here has to follow the enum's:
// picking the third entry stores the level numbered 2.
constexpr const char* EXPERIENCE_LABELS[] = {"welcome-simple", "welcome-advanced",
                                             "welcome-developer"};

// Works on the optional as a whole: the list is drawn for the level shown, and the result is
// written back even when nobody clicks, which is how an unset level gets its value on the first
// draw.
void experience_row(settings::UiSection& ui) {
    const std::string label = row_label("settings-general-experience");
    // An unset level shows, and is written, as Advanced.
    const Experience shown = ui.experience.value_or(Experience::Advanced);
    // Serves as both the marked entry and the index of the box's face, so each level needs a label
    // in EXPERIENCE_LABELS.
    const auto index = static_cast<std::size_t>(shown);
    std::vector<std::string> entries;
    for (const char* id : EXPERIENCE_LABELS)
        entries.push_back(i18n::tr(id));
    const std::optional<std::size_t> chosen =
        choice_field("settings_general_experience", label, entries[index], entries, index,
                     "settings-general-experience.tooltip");
    const Experience next = chosen ? static_cast<Experience>(*chosen) : shown;
    // An empty optional differs from every level, so an unset one is assigned here; after that the
    // assignment runs only when another level is chosen.
    if (ui.experience != next)
        ui.experience = next;
}

// A consent box: ticked only for an explicit yes; drawing it writes the answer it shows, so an
// undecided consent becomes an explicit no.
void consent_box(const char* message_id, std::optional<bool>& consent) {
    bool on = consent.value_or(false);
    const std::string tooltip = std::string(message_id) + ".tooltip";
    check_box(message_id, on, tooltip.c_str());
    // Compares the optional itself, not its value: an empty one is unequal to false, so undecided
    // is stored as false at the first draw, while a stored answer changes only by a click.
    if (consent != on)
        consent = on;
}

// One grid row holds both boxes: row_label opens it and moves to the second column, where the
// boxes stack. Each consent is stored on its own.
void reports_row(settings::PrivacySection& privacy) {
    row_label("settings-general-reports");
    consent_box("settings-general-crash-reports", privacy.crash_reports);
    consent_box("settings-general-statistics", privacy.statistics);
}

// The stored texts in the order of the list's entries: 0 is the language's own style, kept as an
// empty text, and the others sit one above their CoordinateStyle number.
constexpr const char* COORDINATE_TEXTS[] = {"", "gtp", "from-top", "kanji"};

// The stored text's style, matched exactly; none leaves the style to the language.
std::optional<i18n::coordinates::CoordinateStyle> stored_style(std::string_view text) {
    // Starts at 1 because the empty text names no style. For example "from-top" matches at 2 and
    // gives the style numbered 1, FromTop.
    for (std::size_t i = 1; i < std::size(COORDINATE_TEXTS); ++i) {
        if (text == COORDINATE_TEXTS[i])
            return static_cast<i18n::coordinates::CoordinateStyle>(i - 1);
    }
    return std::nullopt;
}

// Entry 0 is the system language, stored as an empty string; entry i + 1 stands for choices[i].
// Both directions of that shift have to stay in step.
void language_row(std::string& language) {
    const std::string label = row_label("settings-display-language");
    const std::string system = i18n::tr("settings-display-language-system");
    const auto choices = language_choices(i18n::overlay_languages());
    std::vector<std::string> entries{system};
    // Stays empty when the stored tag is not among the choices; no entry is then marked, and
    // language_face shows the bare tag.
    std::optional<std::size_t> current;
    if (language.empty())
        current = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        entries.push_back(choices[i].second);
        if (!current && choices[i].first == language)
            current = i + 1;
    }
    const auto chosen = choice_field("settings_display_language", label,
                                     language_face(choices, language, system), entries, current);
    // The stored tag is replaced only on a choice, so a tag that is not listed survives being
    // drawn. Picking entry 3 stores the tag of choices[2].
    if (chosen)
        language = *chosen == 0 ? std::string() : choices[*chosen - 1].first;
}

// Tells three cases apart: a known style, an empty text, and a text that matches neither. The last
// shows the default's face with no entry marked, and stays stored until the user picks something.
void coordinates_row(std::string& coordinates) {
    const std::string label =
        row_label("settings-display-coordinates", "settings-display-coordinates.tooltip");
    const std::optional<i18n::coordinates::CoordinateStyle> style = stored_style(coordinates);
    std::vector<std::string> entries{i18n::tr("settings-display-coordinates-default")};
    for (const auto s :
         {i18n::coordinates::CoordinateStyle::Gtp, i18n::coordinates::CoordinateStyle::FromTop,
          i18n::coordinates::CoordinateStyle::Kanji})
        entries.push_back(coordinates_label(s));
    std::optional<std::size_t> current;
    // The shift by one makes room for the default at entry 0, matching COORDINATE_TEXTS: Kanji,
    // found at 3 there, is marked at entry 3.
    if (style)
        current = static_cast<std::size_t>(*style) + 1;
    else if (coordinates.empty())
        current = 0;
    const std::string face = style ? coordinates_label(*style) : entries[0];
    if (const auto chosen =
            choice_field("settings_display_coordinates", label, face, entries, current))
        coordinates = COORDINATE_TEXTS[*chosen];
}

void labels_row(LabelSequence& sequence) {
    const std::string label =
        row_label("settings-display-labels", "settings-display-labels.tooltip");
    std::vector<std::string> entries;
    // Entries are made by counting from 0 up to Numbers, so Numbers has to remain the last value
    // and the values have to run without gaps.
    for (std::uint8_t i = 0; i <= static_cast<std::uint8_t>(LabelSequence::Numbers); ++i)
        entries.push_back(label_sequence_label(static_cast<LabelSequence>(i)));
    // The entry's index is the value's number; a number beyond the list marks nothing instead of
    // pointing past the entries.
    const auto current = static_cast<std::size_t>(sequence);
    if (const auto chosen =
            choice_field("settings_display_labels", label, label_sequence_label(sequence), entries,
                         current < entries.size() ? std::optional(current) : std::nullopt))
        sequence = static_cast<LabelSequence>(*chosen);
}

void renderer_row(Renderer& renderer) {
    const std::string label = row_label("settings-display-renderer");
    std::vector<std::string> entries;
    // Gpu closes the list the same way, so a renderer added after it would not be offered until
    // this bound moves.
    for (std::uint8_t i = 0; i <= static_cast<std::uint8_t>(Renderer::Gpu); ++i)
        entries.push_back(renderer_label(static_cast<Renderer>(i)));
    const auto current = static_cast<std::size_t>(renderer);
    if (const auto chosen =
            choice_field("settings_renderer", label, renderer_label(renderer), entries,
                         current < entries.size() ? std::optional(current) : std::nullopt,
                         "settings-display-renderer.tooltip"))
        renderer = static_cast<Renderer>(*chosen);
}

}  // namespace

// Rows may be drawn only while the table is open, so a grid that did not open is left at once,
// without end_grid.
void general_grid(settings::Settings& s) {
    if (!begin_grid("settings_general"))
        return;
    experience_row(s.ui);
    reports_row(s.privacy);
    end_grid();
}

std::vector<std::pair<std::string, std::string>> language_choices(
    const std::vector<std::string>& overlays) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [tag, name] : i18n::SHIPPED_LANGUAGES)
        out.emplace_back(std::string(tag), std::string(name));
    // Checks against the growing list, not just the shipped languages, so a tag repeated among the
    // overlays is also listed once. An overlay has no display name here and shows its tag as the
    // name.
    for (const std::string& tag : overlays) {
        bool known = false;
        for (const auto& c : out)
            known = known || c.first == tag;
        if (!known)
            out.emplace_back(tag, tag);
    }
    return out;
}

// Looks the name up by exact tag and falls back to the tag itself, so the box is never blank for a
// language that is no longer offered.
std::string language_face(const std::vector<std::pair<std::string, std::string>>& choices,
                          std::string_view language,
                          const std::string& system_text) {
    if (language.empty())
        return system_text;
    for (const auto& [tag, name] : choices) {
        if (tag == language)
            return name;
    }
    return std::string(language);
}

// Kanji leaves the switch for the last return, which also gives a number outside the enum a text.
std::string coordinates_label(i18n::coordinates::CoordinateStyle style) {
    switch (style) {
        case i18n::coordinates::CoordinateStyle::Gtp:
            return i18n::tr("settings-display-coordinates-gtp");
        case i18n::coordinates::CoordinateStyle::FromTop:
            return i18n::tr("settings-display-coordinates-from-top");
        case i18n::coordinates::CoordinateStyle::Kanji:
            break;
    }
    return i18n::tr("settings-display-coordinates-kanji");
}

// Upper takes the final return, so it doubles as the text for an unknown number; labels_row asks
// for that text before it checks the range.
std::string label_sequence_label(LabelSequence sequence) {
    switch (sequence) {
        case LabelSequence::Lower:
            return i18n::tr("settings-display-labels-lower");
        case LabelSequence::Iroha:
            return i18n::tr("settings-display-labels-iroha");
        case LabelSequence::Hangul:
            return i18n::tr("settings-display-labels-hangul");
        case LabelSequence::Numbers:
            return i18n::tr("settings-display-labels-numbers");
        case LabelSequence::Upper:
            break;
    }
    return i18n::tr("settings-display-labels-upper");
}

// The same pattern with Gpu as the fallback text.
std::string renderer_label(Renderer renderer) {
    switch (renderer) {
        case Renderer::Auto:
            return i18n::tr("settings-display-renderer-auto");
        case Renderer::Opengl:
            return i18n::tr("settings-display-renderer-opengl");
        case Renderer::Gpu:
            break;
    }
    return i18n::tr("settings-display-renderer-gpu");
}

// The rows edit the settings in place through references, so a change holds as soon as its row is
// drawn.
void display_grid(settings::Settings& s) {
    settings::DisplaySection& d = s.display;
    if (!begin_grid("settings_display"))
        return;
    language_row(d.language);
    coordinates_row(d.coordinates);
    labels_row(d.label_sequence);
    // row_label runs as an argument, thus before scale_control, so the row is already open when
    // the control draws.
    scale_control(d.interface_scale, row_label("settings-display-scale"));
    // Opens a row whose label covers both boxes below; they carry their own texts and need no row
    // each.
    row_label("settings-display-shapes");
    check_box("settings-display-shape-names", d.shape_names,
              "settings-display-shape-names.tooltip");
    check_box("settings-display-shape-outlines", d.shape_outlines,
              "settings-display-shape-outlines.tooltip");
    row_label("settings-display-windows");
    check_box("settings-display-separate-windows", d.separate_windows,
              "settings-display-separate-windows.tooltip");
    renderer_row(d.renderer);
    end_grid();
}

}  // namespace moriv::app::windows::settings_window
