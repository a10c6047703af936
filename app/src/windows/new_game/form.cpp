/*
 * Carries a new game's settings from the remembered choices to an editable form, and from there to
 * a record and back to choices worth remembering. `initial_form` fills the form and ends with
 * `follow_rules`, which supplies the komi and placement the user has not picked. The size,
 * handicap and rules helpers are shared by both outputs, so the record and the remembered choices
 * agree on them. The two "chosen" flags and `date_kept` decide what is carried over to the next
 * game as the user's own.
 */
#include "windows/new_game/form.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "moriv/base/text.h"
#include "moriv/game/board.h"
#include "moriv/game/record.h"
#include "moriv/sgf/node.h"

#include "settings/settings.h"

namespace moriv::app::windows::new_game {
namespace {

std::string trimmed(const std::string& s) {
    return std::string(moriv::text::trim(s));
}

// Keeps a side within 2 to 25, so a board built from two clamped sides has at least 4 points.
std::uint8_t clamp_side(std::uint8_t side) {
    return std::clamp(side, MIN_SIDE, MAX_SIDE);
}

// The presets in the order the stored rules text is matched against.
constexpr game::RulesKind PRESETS[] = {
    game::RulesKind::Japanese,     game::RulesKind::Chinese,     game::RulesKind::Korean,
    game::RulesKind::AGA,          game::RulesKind::TrompTaylor, game::RulesKind::NewZealand,
    game::RulesKind::StoneScoring, game::RulesKind::Ing,
};

// The settings and the game model each have their own placement enum; a value outside the
// enumerators falls back to Fixed.
game::Placement to_game(settings::Placement p) {
    switch (p) {
        case settings::Placement::Fixed:
            return game::Placement::Fixed;
        case settings::Placement::Free:
            return game::Placement::Free;
    }
    return game::Placement::Fixed;
}

settings::Placement to_settings(game::Placement p) {
    switch (p) {
        case game::Placement::Fixed:
            return settings::Placement::Fixed;
        case game::Placement::Free:
            return settings::Placement::Free;
    }
    return settings::Placement::Fixed;
}

}  // namespace

// The custom sides count only under Other; under Preset they may hold a different size, which is
// ignored.
std::uint8_t board_width(const NewGameForm& form) {
    switch (form.size.kind) {
        case SizeChoice::Kind::Preset:
            return form.size.edge;
        case SizeChoice::Kind::Other:
            return form.custom_width;
    }
    return form.size.edge;
}

std::uint8_t board_height(const NewGameForm& form) {
    switch (form.size.kind) {
        case SizeChoice::Kind::Preset:
            return form.size.edge;
        case SizeChoice::Kind::Other:
            return form.custom_height;
    }
    return form.size.edge;
}

// Leaves at least one point empty: on 19 × 19 a handicap of 500 becomes 360. The test for zero
// points keeps the unsigned subtraction from wrapping round. The form's own number is left as it
// was, so a larger board can bring it back.
std::uint32_t handicap_count(const NewGameForm& form) {
    const std::uint32_t points =
        std::uint32_t{board_width(form)} * std::uint32_t{board_height(form)};
    return std::min(form.handicap, points == 0 ? 0 : points - 1);
}

// A typed name is interpreted here to choose defaults; the record gets the name itself through
// `rules_text`.
game::Rules effective_rules(const NewGameForm& form) {
    switch (form.rules.kind) {
        case RulesChoice::Kind::Named:
            return form.rules.preset;
        case RulesChoice::Kind::Other:
            return game::rules::parse_ru(form.rules_name);
    }
    return form.rules.preset;
}

// A count of 1 already takes the handicap value: Japanese gives 6.5 at 0 and 0.5 at 1.
double default_komi(const game::Rules& rules, std::uint32_t count) {
    const bool handicap = count >= 1;
    switch (rules.kind()) {
        case game::RulesKind::Japanese:
        case game::RulesKind::Korean:
            return handicap ? 0.5 : 6.5;
        case game::RulesKind::Chinese:
        case game::RulesKind::AGA:
        case game::RulesKind::TrompTaylor:
        case game::RulesKind::StoneScoring:
            return handicap ? 0.5 : 7.5;
        case game::RulesKind::NewZealand:
            return handicap ? 0 : 7;
        case game::RulesKind::Ing:
            return handicap ? 0 : 8;
        case game::RulesKind::Custom:
            // A custom set has no figure of its own, so it takes the Japanese values under
            // territory scoring and the Chinese ones otherwise.
            if (game::rules::scoring_method(rules) == game::ScoringMethod::Territory)
                return handicap ? 0.5 : 6.5;
            return handicap ? 0.5 : 7.5;
    }
    return 6.5;
}

// The groups differ from those in `default_komi`: AGA shares the 7.5 of Chinese there but is Fixed
// here, so the two switches cannot be merged into one grouping.
game::Placement default_placement(const game::Rules& rules) {
    switch (rules.kind()) {
        case game::RulesKind::Japanese:
        case game::RulesKind::Korean:
        case game::RulesKind::AGA:
            return game::Placement::Fixed;
        case game::RulesKind::Chinese:
        case game::RulesKind::TrompTaylor:
        case game::RulesKind::NewZealand:
        case game::RulesKind::StoneScoring:
        case game::RulesKind::Ing:
            return game::Placement::Free;
        case game::RulesKind::Custom:
            return game::rules::scoring_method(rules) == game::ScoringMethod::Territory
                       ? game::Placement::Fixed
                       : game::Placement::Free;
    }
    return game::Placement::Fixed;
}

// The order matters: the size is settled first because it caps the handicap, and `follow_rules`
// comes last because it reads the rules, the size and the handicap.
NewGameForm initial_form(const settings::NewGamePrefs& prefs, const std::string& today) {
    NewGameForm form;
    const std::uint8_t width = clamp_side(prefs.width);
    const std::uint8_t height = clamp_side(prefs.height);
    // Only the three listed squares become presets; 15 × 15 and 19 × 13 both open as Other.
    if (width == height && (width == 9 || width == 13 || width == 19)) {
        form.size = SizeChoice::preset(width);
    } else {
        form.size = SizeChoice::other();
    }
    // Filled for a preset too, so switching to Other starts from the same size.
    form.custom_width = width;
    form.custom_height = height;

    bool matched = false;
    for (game::RulesKind kind : PRESETS) {
        // The match is on the exact text. Anything else is kept as a typed name, and a blank text
        // means Japanese.
        if (prefs.rules == game::rules::ru_text(kind)) {
            form.rules = RulesChoice::named(kind);
            matched = true;
            break;
        }
    }
    if (!matched) {
        const std::string name = trimmed(prefs.rules);
        if (name.empty()) {
            form.rules = RulesChoice::named(game::RulesKind::Japanese);
        } else {
            form.rules = RulesChoice::other();
            form.rules_name = name;
        }
    }

    form.event = prefs.event;
    form.overtime = prefs.overtime;
    const std::string date = trimmed(prefs.date);
    // A remembered date marks itself as kept; without one the form shows today, and the flag stays
    // false so that today's date is not stored for later.
    form.date_kept = !date.empty();
    form.date = form.date_kept ? date : today;
    // The finite test comes first because NaN would not be caught reliably by `max`; NaN and
    // infinities become 0, as does a negative time.
    form.main_time = std::isfinite(prefs.main_time) ? std::max(prefs.main_time, 0.0) : 0.0;

    const std::uint32_t points = std::uint32_t{width} * std::uint32_t{height};
    // The subtraction cannot wrap, since both sides were clamped to at least 2.
    form.handicap = std::min(prefs.handicap, points - 1);
    // Judged on the remembered number, not the capped one: 12 on a 3 × 3 board is cut to 8 but
    // still opens in the number box.
    form.handicap_other = prefs.handicap >= 10;

    // A stored komi means the user chose it, so it is protected from `follow_rules`; 200 is cut to
    // 150. A value that is not finite counts as not chosen.
    if (prefs.komi && std::isfinite(*prefs.komi)) {
        form.komi = std::clamp(*prefs.komi, -KOMI_LIMIT, KOMI_LIMIT);
        form.komi_chosen = true;
    }
    if (prefs.placement) {
        form.placement = to_game(*prefs.placement);
        form.placement_chosen = true;
    }
    follow_rules(form);
    return form;
}

// To be called again after a change of rules, size or handicap, as the defaults depend on them.
// Chosen values are left alone, so repeated calls are harmless.
void follow_rules(NewGameForm& form) {
    const game::Rules rules = effective_rules(form);
    if (!form.komi_chosen)
        form.komi = default_komi(rules, handicap_count(form));
    if (!form.placement_chosen)
        form.placement = default_placement(rules);
}

std::optional<std::string> rules_text(const NewGameForm& form) {
    switch (form.rules.kind) {
        case RulesChoice::Kind::Named:
            return game::rules::ru_text(form.rules.preset);
        case RulesChoice::Kind::Other: {
            std::string name = trimmed(form.rules_name);
            if (name.empty())
                return std::nullopt;
            return name;
        }
    }
    return std::nullopt;
}

bool rules_given(const NewGameForm& form) {
    return rules_text(form).has_value();
}

// Scaling to hundredths before rounding gives two decimals: 0.3333 minutes is 1999.8 hundredths,
// rounded to 2000, so 20 seconds.
double main_time_seconds(double minutes) {
    return std::round(minutes * 60 * 100) / 100;
}

std::vector<std::string> point_texts(const std::vector<game::Point>& points) {
    std::vector<std::string> out;
    out.reserve(points.size());
    for (const game::Point& p : points)
        out.push_back(game::point::sgf_text(p));
    return out;
}

std::optional<game::Game> root_properties(const NewGameForm& form) {
    const std::uint8_t width = board_width(form);
    const std::uint8_t height = board_height(form);
    const std::uint32_t count = handicap_count(form);
    sgf::SgfNode root;
    sgf::node_set(root, "GM", {"1"});
    sgf::node_set(root, "FF", {"4"});
    sgf::node_set(root, "CA", {"UTF-8"});
    sgf::node_set(root, "SZ", {game::size_text(width, height)});
    sgf::node_set(root, "KM", {game::komi_text(form.komi)});
    // RU is written in any case; a blank typed name falls back to the Japanese text.
    sgf::node_set(root, "RU",
                  {rules_text(form).value_or(game::rules::ru_text(game::RulesKind::Japanese))});
    // The count is recorded under either placement, including a handicap of 1.
    if (count >= 1)
        sgf::node_set(root, "HA", {std::to_string(count)});
    if (form.main_time > 0)
        sgf::node_set(root, "TM", {game::komi_text(main_time_seconds(form.main_time))});
    const std::pair<const char*, const std::string*> texts[] = {
        {"PB", &form.black},      {"BR", &form.black_rank}, {"PW", &form.white},
        {"WR", &form.white_rank}, {"GN", &form.game_name},  {"EV", &form.event},
        {"DT", &form.date},       {"OT", &form.overtime},
    };
    // Texts are written in the order of the array, trimmed, and a blank one leaves its property
    // out.
    for (const auto& [id, text] : texts) {
        const std::string value = trimmed(*text);
        if (!value.empty())
            sgf::node_set(root, id, {value});
    }
    // Only Fixed puts stones in the root. Under Free the record has HA without AB, and an empty
    // point list adds no AB either.
    if (form.placement == game::Placement::Fixed) {
        const auto points = game::board::handicap_points(width, height, count);
        if (!points.empty())
            sgf::node_set(root, "AB", sgf::ValueList(point_texts(points)));
    }
    // The finished node is read by the game model, so the result is a Game that the model
    // accepted.
    auto made = game::from_sgf_tree(root);
    if (!made)
        return std::nullopt;
    return std::move(*made);
}

// The counterpart of `initial_form`. Komi and placement are stored only when chosen, so that the
// next game's defaults can still follow its rules. Player names, ranks and the game name are not
// carried over.
settings::NewGamePrefs remembered_prefs(const NewGameForm& form) {
    settings::NewGamePrefs prefs;
    prefs.event = trimmed(form.event);
    prefs.date = form.date_kept ? trimmed(form.date) : std::string();
    prefs.width = board_width(form);
    prefs.height = board_height(form);
    // Stores the capped count, so the number remembered is the one the record used.
    prefs.handicap = handicap_count(form);
    if (form.placement_chosen)
        prefs.placement = to_settings(form.placement);
    prefs.rules = rules_text(form).value_or(game::rules::ru_text(game::RulesKind::Japanese));
    if (form.komi_chosen)
        prefs.komi = form.komi;
    prefs.main_time = form.main_time;
    prefs.overtime = trimmed(form.overtime);
    return prefs;
}

std::string today_text() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Both the clock and the conversion to local time can fail; the empty result then leaves the
    // form's date blank unless one was remembered.
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr)
        return {};
    char buf[32];
    if (std::strftime(buf, sizeof buf, "%Y-%m-%d", &local) == 0)
        return {};
    return buf;
}

}  // namespace moriv::app::windows::new_game
