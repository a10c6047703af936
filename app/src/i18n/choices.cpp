/*
 * Turns stored choices into display text, mostly by picking a message id and passing it to tr.
 * Choices stored as text share one table search that falls back to the text itself, while enum
 * choices go through switches that give an empty string for a value without a name. Nothing is
 * cached here, so each call looks the name up again, and a string that a caller keeps does not
 * follow a later change of language.
 */
#include "i18n/choices.h"

#include <array>
#include <utility>

#include "board_style.h"
#include "i18n/i18n.h"
#include "settings/candidate_text.h"

namespace moriv::app::i18n {
namespace {

using KeyedName = std::pair<std::string_view, std::string_view>;

// Searches from the front with an exact, case-sensitive comparison; N is deduced, so tables of
// different lengths share this code. An unknown key comes back as a copy, and an empty key matches
// no entry and gives an empty string.
template <std::size_t N>
std::string keyed(const std::array<KeyedName, N>& table, std::string_view key) {
    for (const auto& [k, id] : table) {
        if (k == key)
            return tr(id);
    }
    return std::string(key);
}

constexpr std::array<KeyedName, 6> BOARD_THEMES = {{
    {"kaya", "settings-theme-board-kaya"},
    {"light_wood", "settings-theme-board-light-wood"},
    {"walnut", "settings-theme-board-walnut"},
    {"slate", "settings-theme-board-slate"},
    {"paper", "settings-theme-board-paper"},
    {"night", "settings-theme-board-night"},
}};

// The tables stay separate because keys repeat between them: "night" is both a board theme and a
// stone theme, each with its own message.
constexpr std::array<KeyedName, 4> STONE_THEMES = {{
    {"flat", "settings-theme-stone-flat"},
    {"worn", "settings-theme-stone-worn"},
    {"glossy", "settings-theme-stone-glossy"},
    {"night", "settings-theme-stone-night"},
}};

constexpr std::array<KeyedName, 6> BACKGROUND_PRESETS = {{
    {"white", "settings-background-preset-white"},
    {"light_gray", "settings-background-preset-light-gray"},
    {"slate", "settings-background-preset-slate"},
    {"charcoal", "settings-background-preset-charcoal"},
    {"black", "settings-background-preset-black"},
    {"theme_shade", "settings-background-preset-theme-shade"},
}};

// The position is the class index, worst first. BUILT_IN_KEYS in class_label.cpp has to keep the
// same order, because class_label pairs the two by index.
constexpr std::array<std::string_view, 6> CLASSES = {
    "review-class-blunder", "review-class-mistake", "review-class-inaccuracy",
    "review-class-slight",  "review-class-good",    "review-class-best"};

}  // namespace

std::string board_theme_name(std::string_view key) {
    return keyed(BOARD_THEMES, key);
}

std::string stone_theme_name(std::string_view key) {
    return keyed(STONE_THEMES, key);
}

// The enumerators come from board_style.h, since choices.h only declares the enum's type. None has
// its own message, which keeps it apart from the empty result for a value outside the enum.
std::string last_move_mark_name(board::LastMoveMark mark) {
    using board::LastMoveMark;
    switch (mark) {
        case LastMoveMark::Ring:
            return tr("settings-theme-last-move-ring");
        case LastMoveMark::CornerFlag:
            return tr("settings-theme-last-move-corner-flag");
        case LastMoveMark::Number:
            return tr("settings-theme-last-move-number");
        case LastMoveMark::None:
            return tr("settings-theme-last-move-none");
    }
    // Reached only by a number cast to the enum that matches no enumerator. With no default label
    // above, the compiler can warn when a new enumerator has no case.
    return {};
}

std::string board_field_name(settings::TextField field) {
    using settings::TextField;
    switch (field) {
        case TextField::None:
            return tr("settings-board-field-none");
        case TextField::ScoreDelta:
            return tr("settings-board-field-score-delta");
        case TextField::WinrateDelta:
            return tr("settings-board-field-winrate-delta");
        case TextField::Score:
            return tr("settings-board-field-score");
        case TextField::Winrate:
            return tr("settings-board-field-winrate");
        case TextField::Visits:
            return tr("settings-board-field-visits");
        case TextField::VisitShare:
            return tr("settings-board-field-visit-share");
        case TextField::BehindBest:
            return tr("settings-board-field-behind-best");
        case TextField::Prior:
            return tr("settings-board-field-prior");
        case TextField::Rank:
            return tr("settings-board-field-rank");
        case TextField::Order:
            return tr("settings-board-field-order");
    }
    return {};
}

std::string board_slot_name(CandidateSlot slot) {
    switch (slot) {
        case CandidateSlot::Line1:
            return tr("settings-board-slot-line-1");
        case CandidateSlot::Line2:
            return tr("settings-board-slot-line-2");
        case CandidateSlot::Line3:
            return tr("settings-board-slot-line-3");
        case CandidateSlot::TopLeft:
            return tr("settings-board-slot-top-left");
        case CandidateSlot::TopRight:
            return tr("settings-board-slot-top-right");
        case CandidateSlot::BottomLeft:
            return tr("settings-board-slot-bottom-left");
        case CandidateSlot::BottomRight:
            return tr("settings-board-slot-bottom-right");
    }
    return {};
}

std::string background_preset_name(std::string_view key) {
    return keyed(BACKGROUND_PRESETS, key);
}

std::string review_class_name(std::size_t index) {
    // Indexes 0 to 5 take a built-in name; index 6 goes to the shared message with n = "7", so the
    // number shown counts from 1.
    if (index < CLASSES.size())
        return tr(CLASSES[index]);
    return tr("review-class-extra", {{"n", FluentValue(std::to_string(index + 1))}});
}

std::string rules_name(const game::Rules& rules) {
    using game::RulesKind;
    switch (rules.kind()) {
        case RulesKind::Japanese:
            return tr("files-rules-japanese");
        case RulesKind::Chinese:
            return tr("files-rules-chinese");
        case RulesKind::Korean:
            return tr("files-rules-korean");
        case RulesKind::AGA:
            return tr("files-rules-aga");
        case RulesKind::TrompTaylor:
            return tr("files-rules-tromp-taylor");
        case RulesKind::NewZealand:
            return tr("files-rules-new-zealand");
        case RulesKind::StoneScoring:
            return tr("files-rules-stone-scoring");
        case RulesKind::Ing:
            return tr("files-rules-ing");
        // The only kind without a fixed message: ru_text builds the name from the rules object
        // itself, and tr is not called.
        case RulesKind::Custom:
            return game::rules::ru_text(rules);
    }
    return {};
}

}  // namespace moriv::app::i18n
