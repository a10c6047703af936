/*
 * Draws the form for KataGo's options and edits two string maps in the engine settings, one for
 * launch options and one for query options. show filters the options by the search text, groups
 * them by section and hands each to option_row with the map it belongs to; other_keys then edits
 * the entries that have no row there. option_row passes a value as text through value_editor and
 * stores it only where it differs from the default, so an absent key means the default. The form
 * is rebuilt each frame, so the search text, a held launch value and a half-typed new key are kept
 * in ui_state.
 */
#include "windows/engine_setup/katago/options_editor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"
#include "moriv/engine/config.h"
#include "moriv/engine/option_helpers.h"

#include "file_browser/entries.h"
#include "i18n/generation.h"
#include "i18n/i18n.h"
#include "i18n/katago_option.h"
#include "i18n/units.h"
#include "ui/access.h"
#include "ui/ui_state.h"
#include "widgets/dialog_fields.h"
#include "windows/engine_setup/engine_tab.h"
#include "windows/engine_setup/katago/texts.h"
#include "windows/engine_setup/setup_rows.h"

namespace moriv::app::windows::engine_setup::katago {
namespace {

namespace opt = moriv::engine::options;
namespace kind = opt::kind;

const ImVec4 REFUSED_COLOUR(0.92F, 0.36F, 0.30F, 1.0F);

void refused_line(const std::string& text) {
    ImGui::PushStyleColor(ImGuiCol_Text, REFUSED_COLOUR);
    // The text goes through "%s" so that a percent sign in a translation or a message is not read
    // as a format.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
    dialog_fields::record_item(access::Role::Text, text);
}

// What the engine in use said of the key, in the warning colour: that it refused queries for
// it, or that it does not use it (named unused at start-up, or unknown in a query).
void engine_says(const std::string& key, const moriv::engine::OptionNotes& notes) {
    // Only one line is drawn: a key that is both refused in queries and unused shows the refusal
    // alone.
    if (notes.refused_query.contains(key))
        refused_line(i18n::tr("settings-katago-refused"));
    else if (notes.unused_launch.contains(key) || notes.unknown_query.contains(key))
        refused_line(i18n::tr("settings-katago-not-used"));
}

// `label` is the button's face; `name` is recorded with it, which tells apart the many buttons
// that share a face, such as one Reset per row. A disabled button is still drawn and recorded,
// with its node marked disabled, and never reports a click.
bool editor_button(const std::string& label, const std::string& name, bool enabled = true) {
    if (!enabled)
        ImGui::BeginDisabled();
    const bool clicked = ImGui::Button(label.c_str());
    if (!enabled)
        ImGui::EndDisabled();
    if (const access::NodeId n = dialog_fields::record_item(access::Role::Button, label, name)) {
        if (access::Node* p = access::node(n); p != nullptr && !enabled)
            p->disabled = true;
    }
    return clicked && enabled;
}

// A whole number: an optional sign and decimal digits, nothing else.
std::optional<std::int64_t> read_whole(std::string_view text) {
    text = moriv::text::trim(text);
    // std::from_chars takes a minus sign but no plus sign, so the plus is removed first. A lone
    // "+" becomes empty and is refused just below.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text == "-")
        return std::nullopt;
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Both tests are needed: from_chars stops without an error at the first character it cannot
    // use, so "12x" gives 12 with the end short of the text, while a number too large for 64 bits
    // sets the error.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

// A finite decimal number; "inf" and "nan" are not numbers, "1e400" is out of range.
std::optional<double> read_number(std::string_view text) {
    text = moriv::text::trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double v = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // from_chars itself accepts "inf" and "nan", which is why the finite test stands beside the
    // error and the unread rest. An exponent is allowed: "1e3" reads as 1000.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool ascii_iequal(std::string_view a, std::string_view b) {
    return moriv::text::to_ascii_lower(a) == moriv::text::to_ascii_lower(b);
}

// An option's translated texts with the lower-cased part of its search text that does not
// depend on its value (name, key, summary, section heading). Every frame searches all the
// options, so these are looked up once for each state of the catalogue, not once a frame.
struct OptionTexts {
    i18n::render::KataGoOptionText texts;
    std::string fixed_lowered;
};

OptionTexts texts_for(const opt::KataOption& o) {
    OptionTexts out{i18n::render::katago_option(o.key), {}};
    out.fixed_lowered =
        file_browser::lower_case(out.texts.name + " " + std::string(o.key) + " " +
                                 out.texts.summary + " " + section_label(o.section));
    return out;
}

// One cache per thread: no lock, and a test thread switching languages sees its own.
const OptionTexts& texts_of(const opt::KataOption& o) {
    thread_local std::uint64_t generation = 0;
    thread_local std::vector<OptionTexts> cache;
    thread_local OptionTexts outside;
    const auto options = opt::all();
    const std::uint64_t now = i18n::catalogue_generation();
    // The empty test forces the first fill even if the catalogue's generation is still 0, the
    // starting value here. After that only a new generation rebuilds the texts.
    if (cache.empty() || generation != now) {
        cache.clear();
        for (const opt::KataOption& each : options)
            cache.push_back(texts_for(each));
        generation = now;
    }
    // An option that is not an element of the list has its texts looked up again on each call, as
    // the cache has no place for it.
    if (&o >= options.data() && &o < options.data() + options.size())
        return cache[static_cast<std::size_t>(&o - options.data())];
    outside = texts_for(o);
    return outside;
}

// The default an option shows: its default words where it has them, else the catalogue's text.
std::string default_shown(const opt::KataOption& o, const i18n::render::KataGoOptionText& texts) {
    return texts.default_words ? *texts.default_words : std::string(o.default_text);
}

// The text of the value an option shows: the stored one, else its default.
std::string shown_value(const opt::KataOption& o,
                        const i18n::render::KataGoOptionText& texts,
                        const settings::EngineSection& engine) {
    const auto& table = o.per_query ? engine.query_options : engine.launch_options;
    const auto it = table.find(std::string(o.key));
    return it != table.end() ? it->second : default_shown(o, texts);
}

// Must follow the button directly: IsItemHovered asks about the last item submitted, so another
// widget in between would take over the tooltip.
void reset_tooltip(const opt::KataOption& o, const i18n::render::KataGoOptionText& texts) {
    if (!ImGui::IsItemHovered())
        return;
    const std::string text =
        texts.default_words
            ? i18n::tr("settings-katago-reset-tooltip-words") + "\n" + *texts.default_words
            : i18n::tr("settings-katago-reset-tooltip", {{"default", std::string(o.default_text)}});
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(text.c_str());
    ImGui::EndTooltip();
    dialog_fields::record_item(access::Role::Text, text);
}

}  // namespace

// Draws one table row: name and summary, the editor, then Reset. `table` is the map the option is
// stored in and is changed in place; `elsewhere` is the other route's map, only read here, and may
// be null. With `applies` false the editor is greyed out and its changes are dropped.
void option_row(const opt::KataOption& o,
                std::map<std::string, std::string>& table,
                bool applies,
                const moriv::engine::OptionNotes& notes,
                const std::map<std::string, std::string>* elsewhere) {
    const std::string key(o.key);
    const i18n::render::KataGoOptionText& texts = texts_of(o).texts;
    const std::string& name = texts.name;
    // The editors all use the label "##value", so the key on the ID stack is what keeps the rows'
    // widgets apart.
    ImGui::PushID(key.c_str());
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    const std::string when =
        i18n::tr(o.per_query ? "settings-katago-when-query" : "settings-katago-when-launch");
    ImGui::TextUnformatted(name.c_str());
    dialog_fields::record_item(access::Role::Text, name, when);
    ImGui::SameLine(0, 6);
    ImGui::TextDisabled("%s", when.c_str());
    // One wrapped line: a long key must not leave its summary a word per line.
    const std::string detail = key + " \xe2\x80\x94 " + texts.summary;
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::TextWrapped("%s", detail.c_str());
    ImGui::PopStyleColor();
    dialog_fields::record_item(access::Role::Text, key);
    dialog_fields::record_item(access::Role::Text, texts.summary);

    ImGui::TableNextColumn();
    const auto it = table.find(key);
    // The state before this frame's edit. The editor below may insert or erase the key, so the
    // later steps look it up again instead of using `it` or `set`.
    const bool set = it != table.end();
    // A key that needs a human model, written under Other keys for the other route: the row
    // shows that value rather than the default, and says it goes nowhere.
    const bool human = opt::needs_human_model(key);
    std::optional<std::string> written_elsewhere;
    if (human && !set && elsewhere != nullptr) {
        if (const auto there = elsewhere->find(key); there != elsewhere->end())
            written_elsewhere = there->second;
    }
    // A managed key gets no editor, only its default as text. A value stored for it anyway is
    // reported as not passed, and can still be removed with Reset in the third column.
    if (opt::is_managed_key(key)) {
        text_line(default_shown(o, texts), true);
        if (set)
            refused_line(i18n::tr("settings-katago-not-passed"));
        // The program sets it in the rendered file: what the engine said of it at its start.
        engine_says(key, notes);
    } else {
        if (!applies)
            ImGui::BeginDisabled();
        // True when the default text is not itself a valid value, as when an option holding a
        // whole number has a word for its default. Text options are left out, as they can show
        // their default as the empty box's hint.
        const bool words_default =
            !std::holds_alternative<kind::Text>(o.kind) && !opt::validate(o, o.default_text);
        // With no number or choice to put in an editor, the row shows the default's words and a
        // Set button. Set stores starting_value, so from the next frame on the key is set and the
        // editor appears.
        if (!set && words_default) {
            if (editor_button(i18n::tr("settings-katago-set"), name) && applies)
                table[key] = starting_value(o);
            ImGui::SameLine();
            text_line(default_shown(o, texts), true);
        } else {
            // A launch option starts the engine again when it changes: a value being dragged or
            // typed is held until the control is let go.
            ImGuiContext* ctx = ImGui::GetCurrentContext();
            const ui_state::Id held_id = ui_state::id("katago_held_edit:" + key);
            const auto held = ui_state::temp_string(ctx, held_id);
            // A held edit comes first, or the control would jump back to the stored value in the
            // middle of a drag. A value taken from the other route is only displayed: an edit goes
            // into `table` and leaves the other map as it was.
            std::string value = held                ? *held
                                : set               ? it->second
                                : written_elsewhere ? *written_elsewhere
                                                    : starting_value(o);
            const bool changed = value_editor(o, name, default_shown(o, texts), value) && applies;
            // IsItemActive refers to the last item value_editor submitted, so nothing may be drawn
            // between the two calls. Query options are never held, so each change to them is
            // stored at once.
            const bool holding = !o.per_query && ImGui::IsItemActive();
            // Dragging a launch option from 4 to 9 stores each step under held_id and leaves
            // `table` at 4. In the frame of release `changed` may be false, but `held` is still
            // there, so the branch below writes 9 and clears it. A control that is active but
            // unchanged stores nothing.
            if (holding && (changed || held)) {
                ui_state::store(ctx, held_id, value);
            } else if (changed || held) {
                ui_state::clear<std::string>(ctx, held_id);
                // Going back to the default removes the key rather than storing a copy of it, so
                // the section's count and the Reset button show only values that differ.
                if (equals_default(o, value))
                    table.erase(key);
                else
                    table[key] = value;
            }
        }
        if (!applies)
            ImGui::EndDisabled();
        // Looked up after the edit, so the message fits the value as it now stands. The
        // command-line test is for launch options only and is reached only by a value that is
        // valid for its kind.
        if (const auto stored = table.find(key); stored != table.end()) {
            // A refused value stays as typed but is not passed on.
            if (auto checked = opt::validate(o, stored->second); !checked)
                refused_line(value_kind_text(checked.error()));
            else if (!o.per_query && !opt::override_entry(key, stored->second))
                refused_line(i18n::tr("settings-katago-not-in-command-line"));
        }
        if (human && (set || written_elsewhere))
            refused_line(i18n::tr("settings-katago-needs-human-model"));
        engine_says(key, notes);
    }

    ImGui::TableNextColumn();
    // This stands outside the disabled block above, so a value can be reset even in a section that
    // does not apply to the present backend.
    if (table.contains(key)) {
        const bool reset = editor_button(i18n::tr("wizard-option-reset"), name);
        reset_tooltip(o, texts);
        if (reset)
            table.erase(key);
    }
    ImGui::PopID();
}

// Writes a number with at most three decimals and no trailing zeros: 0.5 becomes "0.500", then
// "0.5"; 2 becomes "2.000", then "2." and "2". Where that rounding would break the value, the full
// digits are written instead.
std::string float_text(double value, const kind::Float& range) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text(buffer);
    // Zeros are stripped only after a decimal point, so that those of a whole number such as "100"
    // would stay.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    // A small negative value such as -0.0004 prints as "-0.000" and is stripped to "-0". It
    // becomes "0" here, and the test below then sees that a value other than zero was lost.
    if (text == "-0")
        text = "0";
    const double back = read_number(text).value_or(0.0);
    // Three decimals may lose a small value altogether, or step outside a narrow range.
    if (back < range.min || back > range.max || (value != 0.0 && back == 0.0)) {
        // The shortest digits that read back as the same number: 0.0004 gives "0.0004" instead of
        // "0", and 0.9996 under a maximum of 0.9996 stays as it is instead of becoming "1". If
        // they do not fit the buffer, the three-decimal text is kept.
        const auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        if (ec == std::errc())
            text.assign(buffer, end);
    }
    return text;
}

// The value an editor begins with when nothing is stored. A valid default is used as it stands; a
// default in words gives way to a plain value of the option's kind. Text begins empty, leaving the
// default to the hint.
std::string starting_value(const opt::KataOption& o) {
    if (std::holds_alternative<kind::Text>(o.kind))
        return {};
    if (opt::validate(o, o.default_text))
        return std::string(o.default_text);
    return std::visit(
        moriv::overloaded{
            [](const kind::Int& k) {
                // Zero, or the end of the range nearest to it: a range of 1 to 64 starts at "1".
                return std::to_string(std::clamp<std::int64_t>(0, k.min, k.max));
            },
            [](const kind::Float& k) { return float_text(std::clamp(0.0, k.min, k.max), k); },
            [](const kind::Bool&) { return std::string("false"); },
            [](const kind::Choice& k) {
                return k.choices.empty() ? std::string() : std::string(k.choices.front());
            },
            [](const kind::Text&) { return std::string(); },
        },
        o.kind);
}

// Compares by meaning, not by spelling: "+5" equals "5", and "0.50" equals "0.5". If either side
// cannot be read as a number the answer is no, so a number set against a default in words is
// always kept. Upper and lower case count as the same for switches and choices.
bool equals_default(const opt::KataOption& o, std::string_view text) {
    const std::string_view a = moriv::text::trim(text);
    const std::string_view b = moriv::text::trim(o.default_text);
    return std::visit(moriv::overloaded{
                          [&](const kind::Int&) {
                              const auto x = read_whole(a), y = read_whole(b);
                              return x && y && *x == *y;
                          },
                          [&](const kind::Float&) {
                              const auto x = read_number(a), y = read_number(b);
                              return x && y && std::abs(*x - *y) < 1e-12;
                          },
                          [&](const kind::Bool&) { return ascii_iequal(a, b); },
                          [&](const kind::Choice&) { return ascii_iequal(a, b); },
                          [&](const kind::Text&) { return a.empty() || a == b; },
                      },
                      o.kind);
}

// Every word of the search must occur, in any order, in either the cached texts or the value shown
// now. The value is lower-cased anew on each call because an edit can change it without a new
// catalogue generation.
bool matches_search(const opt::KataOption& o,
                    std::string_view search,
                    const settings::EngineSection& engine) {
    const std::string wanted = file_browser::lower_case(moriv::text::trim(search));
    if (wanted.empty())
        return true;
    const OptionTexts& cached = texts_of(o);
    const std::string value = file_browser::lower_case(shown_value(o, cached.texts, engine));
    std::size_t at = 0;
    while (at < wanted.size()) {
        // When no blank is left, find_first_of gives npos and min turns it into the end of the
        // text. For "time 10" the words are 0 to 4 and 5 to 7, after which `at` is 8 and the loop
        // ends. Two blanks in a row give an empty word, which the test below skips.
        const std::size_t end = std::min(wanted.find_first_of(" \t\n", at), wanted.size());
        // A word holds no space, so it lies within one of the parts joined by spaces.
        const std::string_view word = std::string_view(wanted).substr(at, end - at);
        if (end > at && cached.fixed_lowered.find(word) == std::string::npos &&
            value.find(word) == std::string::npos)
            return false;
        at = end + 1;
    }
    return true;
}

// Draws the control for the option's kind and returns whether the user changed it in this frame.
// `value` is rewritten only then, so a stored text the control cannot show exactly survives being
// displayed. `hint` is used by text options alone.
bool value_editor(const opt::KataOption& o,
                  const std::string& label,
                  const std::string& hint,
                  std::string& value) {
    const std::string key(o.key);
    return std::visit(
        moriv::overloaded{
            [&](const kind::Int& k) {
                // Clamped for the control only. With a range of 1 to 100, a stored "500" shows as
                // 100 but stays "500", and option_row goes on reporting it as refused until the
                // user moves the control. Text that is no number shows as the minimum.
                std::int64_t v = std::clamp(read_whole(value).value_or(k.min), k.min, k.max);
                ImGui::SetNextItemWidth(160);
                const bool changed =
                    ImGui::DragScalar("##value", ImGuiDataType_S64, &v, 1.0F, &k.min, &k.max,
                                      nullptr, ImGuiSliderFlags_AlwaysClamp);
                dialog_fields::record_item(access::Role::TextInput, label, std::to_string(v));
                if (changed)
                    value = std::to_string(v);
                return changed;
            },
            [&](const kind::Float& k) {
                double v = std::clamp(read_number(value).value_or(k.min), k.min, k.max);
                ImGui::SetNextItemWidth(160);
                // Not rounded to the three decimals shown: a smaller in-range value survives.
                const bool changed = ImGui::DragScalar(
                    "##value", ImGuiDataType_Double, &v, 0.01F, &k.min, &k.max, "%.3f",
                    ImGuiSliderFlags_AlwaysClamp | ImGuiSliderFlags_NoRoundToFormat);
                dialog_fields::record_item(access::Role::TextInput, label, float_text(v, k));
                if (changed)
                    value = float_text(v, k);
                return changed;
            },
            [&](const kind::Bool&) {
                // Anything but "true", in upper or lower case, shows as off. A click writes the
                // lower-case word.
                bool on = ascii_iequal(moriv::text::trim(value), "true");
                const std::string face =
                    i18n::tr(on ? "settings-katago-on" : "settings-katago-off") + "##value";
                const bool changed = ImGui::Checkbox(face.c_str(), &on);
                if (const access::NodeId n =
                        dialog_fields::record_item(access::Role::CheckBox, label))
                    if (access::Node* p = access::node(n))
                        p->toggled = on;
                if (changed)
                    value = on ? "true" : "false";
                return changed;
            },
            [&](const kind::Choice& k) {
                bool changed = false;
                ImGui::SetNextItemWidth(160);
                // The closed list shows `value` as it is stored, even if it is not among the
                // choices.
                if (ImGui::BeginCombo(("##katago_choice_" + key).c_str(), value.c_str())) {
                    for (const std::string_view word : k.choices) {
                        // The choices are string views, which need not end in a null character;
                        // ImGui needs one, hence the copy.
                        const std::string w(word);
                        if (ImGui::Selectable(w.c_str(), w == value)) {
                            value = w;
                            changed = true;
                        }
                        dialog_fields::record_item(access::Role::ListItem, w);
                    }
                    ImGui::EndCombo();
                }
                dialog_fields::record_item(access::Role::Button, label, value);
                return changed;
            },
            [&](const kind::Text&) {
                // The box edits `value` in place, so a change is found by comparing it with the
                // text from before.
                const std::string before = value;
                dialog_fields::text_box("##value", value, label, hint, 160);
                return value != before;
            },
        },
        o.kind);
}

// Lists the entries of one route's map that have no row in the sections above: keys no option is
// known for, and keys whose option belongs to the other route. Below them it draws the fields for
// adding an entry.
void other_keys(bool per_query,
                std::map<std::string, std::string>& table,
                const moriv::engine::OptionNotes& notes) {
    std::vector<std::string> listed;
    for (const auto& [key, value] : table) {
        const opt::KataOption* o = opt::find(key);
        if (o == nullptr || o->per_query != per_query)
            listed.push_back(key);
    }
    // Removal waits until the loop is over: the rest of the row still reads table[key], and
    // operator[] would put an erased key back with an empty value.
    std::optional<std::string> removed;
    for (const std::string& key : listed) {
        ImGui::PushID(key.c_str());
        ImGui::TextUnformatted(key.c_str());
        dialog_fields::record_item(access::Role::Text, key);
        ImGui::SameLine(220);
        dialog_fields::text_box("##other_value", table[key], key, {}, 140);
        ImGui::SameLine();
        if (editor_button(i18n::tr("settings-katago-remove-key"), key))
            removed = key;
        // One reason at most is shown, the first that holds. The command-line test comes last and
        // is made only for launch keys that may be overridden.
        if (opt::needs_human_model(key))
            refused_line(i18n::tr("settings-katago-needs-human-model"));
        else if (!opt::is_overridable(per_query, key))
            refused_line(i18n::tr("settings-katago-not-passed"));
        else if (!per_query && !opt::override_entry(key, table[key]))
            refused_line(i18n::tr("settings-katago-not-in-command-line"));
        engine_says(key, notes);
        ImGui::PopID();
    }
    if (removed)
        table.erase(*removed);

    ImGuiContext* ctx = ImGui::GetCurrentContext();
    // Each route keeps its own unfinished entry, so typing under one does not show up under the
    // other.
    const ui_state::Id typed_id =
        ui_state::id(per_query ? "katago_new_option:query" : "katago_new_option:launch");
    auto typed =
        ui_state::katago_read(ctx, typed_id).value_or(std::pair<std::string, std::string>{});
    ImGui::PushID(per_query ? "new_query" : "new_launch");
    dialog_fields::text_box("##new_key", typed.first, i18n::tr("settings-katago-new-key-hint"),
                            i18n::tr("settings-katago-new-key-hint"), 200);
    ImGui::SameLine();
    dialog_fields::text_box("##new_value", typed.second, i18n::tr("settings-katago-new-value-hint"),
                            i18n::tr("settings-katago-new-value-hint"), 100);
    ImGui::SameLine();
    const std::string key(moriv::text::trim(typed.first));
    const std::string value(moriv::text::trim(typed.second));
    // The trimmed texts are tested and stored, so blanks alone do not count as a key or a value. A
    // key that may not be overridden on this route cannot be added here.
    const bool can_add = !key.empty() && !value.empty() && opt::is_overridable(per_query, key);
    if (editor_button(i18n::tr("settings-katago-add"), key, can_add)) {
        // Replaces the value if the key is already in the map. A key whose option belongs to this
        // route then appears in that option's own row, not in the list above.
        table[key] = value;
        typed = {};
    }
    ImGui::PopID();
    // Written back each frame, after a possible Add, so the emptied pair is what the next frame
    // shows.
    ui_state::katago_write(ctx, typed_id, typed);
}

// Draws the whole form and edits `engine` in place. The search text is read from ui_state before
// its box is drawn and stored right after, so the sections below already follow what was typed in
// this frame.
void show(settings::EngineSection& engine, const moriv::engine::OptionNotes& notes) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id search_id = ui_state::id("katago_options_search");
    std::string search = ui_state::temp_string(ctx, search_id).value_or(std::string());
    text_line(i18n::tr("settings-katago-intro"));
    ImGui::Dummy(ImVec2(0, 6));
    const std::string search_label = i18n::tr("settings-katago-search-label");
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(search_label.c_str());
    ImGui::SameLine();
    dialog_fields::text_box("##katago_options_search", search, search_label,
                            i18n::tr("settings-katago-search-hint"));
    ui_state::store(ctx, search_id, search);
    const bool searching = !moriv::text::trim(search).empty();
    ImGui::Dummy(ImVec2(0, 4));

    bool any = false;
    const auto sections = opt::section_ids();
    std::vector<const opt::KataOption*> shown;
    for (std::size_t section = 0; section < sections.size(); ++section) {
        shown.clear();
        std::size_t set = 0;
        for (const opt::KataOption& o : opt::all()) {
            if (o.section != section || !matches_search(o, search, engine))
                continue;
            shown.push_back(&o);
            const auto& table = o.per_query ? engine.query_options : engine.launch_options;
            // Counted after the filter: during a search the heading gives the number of set values
            // among the matching options, not in the whole section.
            if (table.contains(std::string(o.key)))
                ++set;
        }
        if (shown.empty())
            continue;
        any = true;
        const std::string label = section_label(section);
        std::string heading = label;
        if (set > 0)
            heading = i18n::render::details({label, i18n::tr("settings-katago-section-set",
                                                             {{"set", static_cast<double>(set)}})});
        // Every section header ends in the same "###katago_section", so the section's index on the
        // ID stack is what gives each its own open state.
        ImGui::PushID(static_cast<int>(section));
        bool open = true;
        if (searching) {
            // A search shows every section it matched open, leaving their own state alone.
            ImGui::TextUnformatted(heading.c_str());
        } else {
            // A section holding values of the user's opens at first.
            ImGui::SetNextItemOpen(set > 0, ImGuiCond_Once);
            // ImGui takes a header's ID from the part after "###" alone, so a new count or another
            // language in the heading does not make it forget that it was open.
            open = ImGui::CollapsingHeader((heading + "###katago_section").c_str());
        }
        dialog_fields::record_item(access::Role::Button, label, heading);
        if (open) {
            // A section the chosen backend cannot use is still listed, with the reason above it;
            // its rows then get `applies` as false.
            const std::string reason = unavailable_reason(section_reason(section, engine.backend));
            if (!reason.empty())
                refused_line(reason);
            // EndTable may be called only if BeginTable returned true, so it stays inside this
            // block.
            if (ImGui::BeginTable("katago_rows", 3, ImGuiTableFlags_RowBg)) {
                ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthFixed, 320);
                ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
                ImGui::TableSetupColumn("reset", ImGuiTableColumnFlags_WidthFixed, 80);
                // `shown` points at the options themselves, not at entries of the maps, so a row
                // may insert or erase its key while the loop runs.
                for (const opt::KataOption* o : shown)
                    option_row(*o, o->per_query ? engine.query_options : engine.launch_options,
                               reason.empty(), notes,
                               o->per_query ? &engine.launch_options : &engine.query_options);
                ImGui::EndTable();
            }
        }
        ImGui::PopID();
    }
    if (!any)
        text_line(i18n::tr("settings-katago-no-match"));

    ImGui::Dummy(ImVec2(0, 8));
    const std::string other = i18n::tr("settings-katago-other-heading");
    const bool other_open = ImGui::CollapsingHeader((other + "###katago_other").c_str());
    dialog_fields::record_item(access::Role::Button, other);
    if (other_open) {
        text_line(i18n::tr("settings-katago-other-hint"), true);
        ImGui::Dummy(ImVec2(0, 4));
        text_line(i18n::tr("settings-katago-read-launch"));
        // A key that no option is known for can stand in both maps. The differing IDs around the
        // two calls keep the widgets of such twin rows apart.
        ImGui::PushID("launch");
        other_keys(false, engine.launch_options, notes);
        ImGui::PopID();
        ImGui::Dummy(ImVec2(0, 6));
        text_line(i18n::tr("settings-katago-sent-query"));
        ImGui::PushID("query");
        other_keys(true, engine.query_options, notes);
        ImGui::PopID();
    }
}

}  // namespace moriv::app::windows::engine_setup::katago
