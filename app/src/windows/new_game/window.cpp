/*
 * Each frame the code draws the new-game form from an ImGui grid and writes the edits straight
 * back into the NewGameForm. window() makes the form when there is none and calls body(), which
 * draws the rows through fields() and then the two buttons. Rows run in a fixed order because
 * later ones read what earlier ones set: the board size bounds the handicap, and the rules feed
 * the komi. The komi_chosen and placement_chosen flags carry the user's own picks to
 * follow_rules(), which runs after the last row. Enter in a text box travels up as `submitted` and
 * counts as a click on Create.
 */
#include "windows/new_game/window.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "moriv/game/board.h"

#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "settings/settings.h"
#include "ui/access.h"
#include "ui/access_plugins.h"
#include "widgets/dialog_fields.h"
#include "widgets/frame.h"

namespace moriv::app::windows::new_game {
namespace {

namespace df = dialog_fields;

// The order here is the order of the drop-down list, and rules_rows() maps the picked index
// straight back into this array. The index one past the end stands for Other, so an added preset
// needs no change there.
constexpr game::RulesKind RULE_PRESETS[] = {
    game::RulesKind::Japanese,     game::RulesKind::Chinese,     game::RulesKind::Korean,
    game::RulesKind::AGA,          game::RulesKind::TrompTaylor, game::RulesKind::NewZealand,
    game::RulesKind::StoneScoring, game::RulesKind::Ing,
};
// Edge lengths of square boards; size_row() uses the index in the same way, with Other after the
// last one.
constexpr std::uint8_t SIZE_PRESETS[] = {9, 13, 19};

// One line of a drop-down list. placement_row() fills it by position in braces, so the order of
// the members matters.
struct Entry {
    std::string text;
    bool selected = false;
    bool disabled = false;
    std::string disabled_tip;
};

// Builds an enabled entry without a tip, the usual case; placement_row() builds its disabled one
// by hand.
Entry entry(std::string text, bool selected) {
    Entry e;
    e.text = std::move(text);
    e.selected = selected;
    return e;
}

// A drop-down list recorded under the row's name; answers the entry picked.
std::optional<std::size_t> combo(const char* id,
                                 std::string_view name,
                                 const std::string& shown,
                                 const std::vector<Entry>& entries,
                                 bool across) {
    // Stays empty unless an entry is clicked in this very frame, so callers change the form only
    // on a real pick.
    std::optional<std::size_t> picked;
    if (across) {
        ImGui::SetNextItemWidth(-FLT_MIN);
    } else {
        // Without `across` the box is as wide as its widest possible text, so it keeps its width
        // when another entry is picked. The frame height is the room of the square arrow button: a
        // widest text of 60, a frame height of 19 and a padding of 4 give 60 + 19 + 8 = 87.
        float widest = ImGui::CalcTextSize(shown.c_str()).x;
        for (const Entry& e : entries)
            widest = std::max(widest, ImGui::CalcTextSize(e.text.c_str()).x);
        ImGui::SetNextItemWidth(widest + ImGui::GetFrameHeight() +
                                2 * ImGui::GetStyle().FramePadding.x);
    }
    const std::uint32_t popup = accessibility::drop_down_popup(id);
    const bool open = ImGui::BeginCombo(id, shown.c_str(), ImGuiComboFlags_HeightLargest);
    // Recorded before the early return, so that a closed list still shows up in the access record
    // with its current value. EndCombo may only be called when BeginCombo answered true.
    access::mark_drop_down(df::record_item(access::Role::Button, name, shown), popup);
    if (!open)
        return picked;
    // Node 0 stands for no node; the list is added to the access record only while something
    // listens.
    const access::NodeId list = access::listening() ? access::add(access::Role::List, name) : 0;
    access::Scope in_list(list);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // The index is the ImGui id, so two entries with the same text stay separate items.
        ImGui::PushID(static_cast<int>(i));
        const ImGuiSelectableFlags flags = e.disabled ? ImGuiSelectableFlags_Disabled : 0;
        if (ImGui::Selectable(e.text.c_str(), e.selected, flags))
            picked = i;
        // ImGui reports a disabled item as not hovered unless asked with this flag, and the tip is
        // there to say why the entry can't be picked. The "%s" keeps a percent sign in a
        // translated text from being read as a format.
        if (e.disabled && !e.disabled_tip.empty() &&
            ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
            ImGui::SetTooltip("%s", e.disabled_tip.c_str());
        if (const access::NodeId n = df::record_item(access::Role::ListItem, e.text)) {
            access::node(n)->selected = e.selected;
            access::node(n)->disabled = e.disabled;
        }
        ImGui::PopID();
    }
    ImGui::EndCombo();
    return picked;
}

std::string size_value(std::uint8_t width, std::uint8_t height) {
    return i18n::tr("files-new-size-value",
                    {{"width", i18n::FluentValue(static_cast<double>(width))},
                     {"height", i18n::FluentValue(static_cast<double>(height))}});
}

std::string handicap_value(std::uint32_t stones) {
    if (stones == 0)
        return i18n::tr("files-new-handicap-none");
    return i18n::tr("files-new-handicap-stones",
                    {{"stones", i18n::FluentValue(static_cast<double>(stones))}});
}

// The text in the closed rules box: the preset's name, or the word for Other even when a rule name
// has been typed below it.
std::string rules_shown(const NewGameForm& form) {
    switch (form.rules.kind) {
        case RulesChoice::Kind::Named:
            return i18n::rules_name(form.rules.preset);
        case RulesChoice::Kind::Other:
            return i18n::tr("files-new-other");
    }
    return i18n::tr("files-new-other");
}

void rules_rows(NewGameForm& form, bool& submitted) {
    // Taken before anything is drawn, so that the comparison at the end sees a change from the
    // list as well as one from the typed rule name.
    const game::Rules before = effective_rules(form);
    const std::string label = i18n::tr("files-new-rules");
    df::row(label);
    std::vector<Entry> entries;
    for (game::RulesKind kind : RULE_PRESETS) {
        entries.push_back(entry(
            i18n::rules_name(kind),
            form.rules.kind == RulesChoice::Kind::Named && form.rules.preset == game::Rules(kind)));
    }
    entries.push_back(
        entry(i18n::tr("files-new-other"), form.rules.kind == RulesChoice::Kind::Other));
    if (auto picked = combo("##new_game_rules", label, rules_shown(form), entries, true)) {
        // Indexes below the preset count are presets, and the one entry after them is Other.
        if (*picked < std::size(RULE_PRESETS)) {
            form.rules = RulesChoice::named(RULE_PRESETS[*picked]);
        } else {
            form.rules = RulesChoice::other();
        }
    }
    if (form.rules.kind == RulesChoice::Kind::Other) {
        df::row_without_label();
        if (df::text_box("##rules_name", form.rules_name, i18n::tr("files-new-rules-other-name"),
                         i18n::tr("files-new-rules-other-hint")))
            submitted = true;
        // A typed name gets a note with the rules the game will be analysed by, shown once
        // rules_given() accepts the form.
        if (rules_given(form)) {
            df::row_without_label();
            const std::string note =
                i18n::tr("files-new-rules-other-analyzed",
                         {{"rules", i18n::FluentValue(i18n::rules_name(effective_rules(form)))}});
            ImGui::TextWrapped("%s", note.c_str());
            df::record_item(access::Role::Text, note);
        }
    }
    // Another rule set brings its own komi and placement.
    if (!(effective_rules(form) == before)) {
        // What is compared is the effective rules, not the pick: going from a preset to Other
        // leaves a chosen komi alone as long as both come to the same rules. The cleared flags are
        // in place when follow_rules() runs at the end of fields().
        form.komi_chosen = false;
        form.placement_chosen = false;
    }
}

void size_row(NewGameForm& form) {
    const std::string label = i18n::tr("files-new-size");
    df::row(label);
    std::vector<Entry> entries;
    for (std::uint8_t edge : SIZE_PRESETS) {
        entries.push_back(entry(size_value(edge, edge), form.size == SizeChoice::preset(edge)));
    }
    const bool other = form.size.kind == SizeChoice::Kind::Other;
    entries.push_back(entry(i18n::tr("files-new-other"), other));
    // form.size.edge is read only for a preset; with Other the two custom sides hold the size.
    const std::string shown =
        other ? i18n::tr("files-new-other") : size_value(form.size.edge, form.size.edge);
    if (auto picked = combo("##new_game_size", label, shown, entries, false)) {
        // Picking the entry that is already selected does nothing. Without this check, picking
        // Other again would set a custom 13 by 17 board back to 19 by 19.
        if (!entries[*picked].selected) {
            if (*picked < std::size(SIZE_PRESETS)) {
                form.size = SizeChoice::preset(SIZE_PRESETS[*picked]);
            } else {
                form.size = SizeChoice::other();
                form.custom_width = 19;
                form.custom_height = 19;
            }
        }
    }
    if (form.size.kind == SizeChoice::Kind::Other) {
        // The number box edits a double, so the side is copied out, rounded and clamped before it
        // goes back into eight bits. A value of 12.6 becomes 13, and one beyond the limits becomes
        // MIN_SIDE or MAX_SIDE instead of wrapping round.
        const auto side_box = [](const char* id, std::uint8_t& side, std::string_view name) {
            double v = side;
            df::number_box(id, v, MIN_SIDE, MAX_SIDE, 0.1F, 1, 0, name, 60);
            side = static_cast<std::uint8_t>(
                std::clamp(std::lround(v), long{MIN_SIDE}, long{MAX_SIDE}));
        };
        ImGui::SameLine();
        side_box("##width", form.custom_width, i18n::tr("files-new-size-width"));
        ImGui::SameLine();
        ImGui::TextUnformatted("\xC3\x97");  // ×
        ImGui::SameLine();
        side_box("##height", form.custom_height, i18n::tr("files-new-size-height"));
    }
}

void handicap_row(NewGameForm& form) {
    // One point of the board has to stay empty: 19 by 19 allows 361 - 1 = 360 stones and 9 by 9
    // allows 80. Both sides are widened before they are multiplied.
    const std::uint32_t most =
        std::uint32_t{board_width(form)} * std::uint32_t{board_height(form)} - 1;
    // size_row() may have shrunk the board earlier in this frame, so the count is cut at once: 100
    // stones set on 19 by 19 become 80 on 9 by 9.
    form.handicap = std::min(form.handicap, most);
    const std::string label = i18n::tr("files-new-handicap");
    df::row(label);
    std::vector<Entry> entries;
    // The list runs from 0 to 9, or less far on a board with fewer than ten points. An entry's
    // index equals its number of stones, which the pick below relies on.
    const std::uint32_t listed = std::min<std::uint32_t>(9, most);
    for (std::uint32_t n = 0; n <= listed; ++n)
        entries.push_back(entry(handicap_value(n), !form.handicap_other && form.handicap == n));
    entries.push_back(entry(i18n::tr("files-new-other"), form.handicap_other));
    const std::string shown =
        form.handicap_other ? i18n::tr("files-new-other") : handicap_value(form.handicap);
    const float box = 80;
    // The list takes the whole row until Other is picked; then it shrinks to its text so that the
    // number box fits beside it.
    if (auto picked = combo("##new_game_handicap", label, shown, entries, !form.handicap_other)) {
        if (*picked <= listed) {
            form.handicap = static_cast<std::uint32_t>(*picked);
            form.handicap_other = false;
        } else {
            // The count is left as it was, so the number box starts from the last listed value.
            form.handicap_other = true;
        }
    }
    if (form.handicap_other) {
        ImGui::SameLine();
        double v = form.handicap;
        df::number_box("##handicap_count", v, 0, most, 0.1F, 1, 0, label, box);
        form.handicap = static_cast<std::uint32_t>(
            std::clamp(std::llround(v), 0LL, static_cast<long long>(most)));
    }
}

void placement_row(NewGameForm& form) {
    const std::uint32_t count = handicap_count(form);
    // With fewer than two handicap stones the row is left out and the stored placement stays
    // untouched.
    if (count < 2)
        return;
    // An empty answer means there are no fixed points for this board and count. The row then shows
    // Free and disables Fixed but leaves form.placement alone, so a Fixed choice comes back when
    // the size or count allows it again.
    const bool fixed_exists =
        !game::board::handicap_points(board_width(form), board_height(form), count).empty();
    const game::Placement shown_value = fixed_exists ? form.placement : game::Placement::Free;
    const std::string label = i18n::tr("files-new-placement");
    df::row(label);
    const std::string fixed = i18n::tr("files-new-placement-fixed");
    const std::string free = i18n::tr("files-new-placement-free");
    std::vector<Entry> entries{
        {fixed, shown_value == game::Placement::Fixed, !fixed_exists,
         i18n::tr("files-new-handicap-unavailable")},
        entry(free, shown_value == game::Placement::Free),
    };
    const std::string shown = shown_value == game::Placement::Fixed ? fixed : free;
    if (auto picked = combo("##new_game_placement", label, shown, entries, false)) {
        const game::Placement value = *picked == 0 ? game::Placement::Fixed : game::Placement::Free;
        // Only a real change counts as the user's choice; picking the shown value again leaves the
        // placement to follow the rules.
        if (value != shown_value) {
            form.placement = value;
            form.placement_chosen = true;
        }
    }
}

void field_rows(NewGameForm& form, bool& submitted) {
    const std::string black = i18n::tr("files-new-black");
    df::row(black);
    df::rank_field("black", black, i18n::tr("files-new-black-rank"), form.black, form.black_rank,
                   submitted);
    const std::string white = i18n::tr("files-new-white");
    df::row(white);
    df::rank_field("white", white, i18n::tr("files-new-white-rank"), form.white, form.white_rank,
                   submitted);
    const std::string game_name = i18n::tr("files-new-game-name");
    df::row(game_name);
    if (df::text_box("##game_name", form.game_name, game_name))
        submitted = true;
    const std::string event = i18n::tr("files-new-event");
    df::row(event);
    if (df::text_box("##event", form.event, event))
        submitted = true;
    const std::string date = i18n::tr("files-new-date");
    df::row(date);
    const df::DateEdit d = df::date_field("date", FLT_MAX, form.date, date);
    // Marks the date as the user's own once it was edited.
    if (d.changed)
        form.date_kept = true;
    if (d.entered)
        submitted = true;
    // The rules come first and the size before the handicap and placement, because each of these
    // rows reads the form as the rows above left it in this frame. The komi field below likewise
    // gets the new effective rules at once.
    rules_rows(form, submitted);
    size_row(form);
    handicap_row(form);
    placement_row(form);
    const std::string komi = i18n::tr("files-new-komi");
    df::row(komi);
    if (df::komi_field("komi", form.komi, effective_rules(form), komi))
        form.komi_chosen = true;
    const std::string main_time = i18n::tr("files-new-main-time");
    df::row(main_time);
    df::main_time_field("main_time", form.main_time, main_time);
    const std::string overtime = i18n::tr("files-new-overtime");
    df::row(overtime);
    if (df::text_box("##overtime", form.overtime, overtime, i18n::tr("files-new-overtime-hint")))
        submitted = true;
}

}  // namespace

void open(NewGameState& state) {
    state.open = true;
}

bool fields(NewGameForm& form) {
    bool submitted = false;
    // end_grid() belongs only to a grid that was begun. follow_rules() stands outside the branch,
    // so the form is brought in line even in a frame where the grid isn't drawn.
    if (df::begin_grid("new_game_fields")) {
        field_rows(form, submitted);
        df::end_grid();
    }
    follow_rules(form);
    return submitted;
}

BodyResponse body(NewGameForm& form) {
    BodyResponse out;
    const bool submitted = fields(form);
    ImGui::Dummy(ImVec2(0, 6));
    // Asked after fields(), so the button reflects what was typed in this frame.
    const bool can_create = rules_given(form);
    const std::string create = i18n::tr("files-new-create");
    ImGui::BeginDisabled(!can_create);
    const bool clicked = ImGui::Button(create.c_str());
    ImGui::EndDisabled();
    if (const access::NodeId n = df::record_item(access::Role::Button, create))
        access::node(n)->disabled = !can_create;
    ImGui::SameLine();
    const std::string cancel = i18n::tr("files-new-cancel");
    out.cancel = ImGui::Button(cancel.c_str());
    df::record_item(access::Role::Button, cancel);
    // The disabled button can't be clicked, but Enter in a text box still sets `submitted`, so
    // can_create has to be tested here too.
    out.create = can_create && (clicked || submitted);
    return out;
}

std::optional<game::Game> window(NewGameState& state,
                                 settings::NewGamePrefs& prefs,
                                 const std::string& today) {
    if (!state.open)
        return std::nullopt;
    // A form left from an earlier opening is used again, with its old date; `prefs` and `today`
    // count only when a new one is made.
    if (!state.form)
        state.form = initial_form(prefs, today);
    std::optional<game::Game> made;
    const std::string title = i18n::tr("files-new-title");
    bool cancel = false;
    frame::show_window(
        "new_game", title, state.open, 460, 480, frame::WindowPlacement::centred(), [&]() {
            const access::NodeId node =
                access::listening() ? access::add(access::Role::Window, title, {}, std::nullopt)
                                    : 0;
            access::Scope in_window(node);
            const BodyResponse r = body(*state.form);
            cancel = r.cancel;
            if (r.create) {
                made = root_properties(*state.form);
                // The choices are remembered even when root_properties() answered no game. In that
                // case `made` stays empty and the window stays open with the form as it was.
                prefs = remembered_prefs(*state.form);
            }
        });
    // state.open was also handed to show_window() and may come back false, so it is combined with
    // the other reasons to close and not overwritten.
    state.open = state.open && !cancel && !made;
    return made;
}

}  // namespace moriv::app::windows::new_game
