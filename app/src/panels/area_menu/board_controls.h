#pragma once
// The board's own controls in its right-click menu: the Candidate Text submenu (which figures
// each candidate marker writes) and the sliders: how many candidates every board marks, how
// much they may lose, how many visits they need (settings shared by every board), and how
// many of the last moves this board numbers (its own view). Each slider's last stop means "no
// limit"; a stored value beyond the slider's range stays as it is until the slider is moved,
// and meanwhile the slider's text shows it. The mappings between stored values and stops are
// plain functions.
//
// Thread contract: UI thread only for the sliders (inside an open menu); the mappings are pure.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board/view.h"
#include "i18n/choices.h"
#include "settings/settings.h"

namespace moriv::app::area_menu {

// The last stop of each slider.
inline constexpr int COUNT_ALL_STOP = 21;
inline constexpr int THRESHOLD_NONE_STOP = 101;
inline constexpr int MIN_VISITS_LAST_STOP = 20;
inline constexpr int NUMBERS_ALL_STOP = 31;

// Candidates shown: 1 to 20 sit at themselves, 0 (all) and counts above 20 at the last stop.
int candidate_count_stop(std::uint32_t stored);
std::string candidate_count_text(int stop, std::uint32_t stored);
std::uint32_t candidate_count_of(int stop);

// Candidate threshold in tenths of a point; none (no threshold) at the last stop.
int candidate_threshold_stop(const std::optional<float>& stored);
std::string candidate_threshold_text(int stop, const std::optional<float>& stored);
std::optional<float> candidate_threshold_of(int stop);

// Minimum visits, a percent of the position's visits.
int candidate_min_visits_stop(std::uint32_t stored);
std::string candidate_min_visits_text(int stop, std::uint32_t stored);

// Move numbers: 0 off, 1 to 30 the last moves, the last stop every move.
int numbers_stop(const board::ViewOptions& view);
std::string numbers_text(int stop, const board::ViewOptions& view);
// The view with the stop chosen; the count of the last moves is kept for Off and All.
board::ViewOptions numbers_of(int stop, board::ViewOptions view);

// The three shared sliders, each editing its setting in place.
void candidate_count_item(std::uint32_t& count);
void candidate_threshold_item(std::optional<float>& threshold);
void candidate_min_visits_item(std::uint32_t& percent);

// The Move numbers slider on a board's view; true when it changed the view.
bool numbers_menu(board::ViewOptions& view);

// The check rows of a board's layers (candidates, ownership, policy, loss dots, dead stones,
// coordinates, variation letters, the line under the pointer, the next move, the corner
// buttons) on its view; true when one was flipped.
bool layer_items(board::ViewOptions& view);

// The figures a candidate marker's slot can show, in the menus' order: the ten figures, then
// none.
std::array<settings::TextField, 11> candidate_field_order();
settings::TextField& candidate_slot(settings::CandidateText& text, i18n::CandidateSlot slot);

// The body of one slot's submenu, at least 210 points wide: a radio row per figure in the
// menus' order, the slot's own marked; a choice is stored and closes the whole menu.
void candidate_field_menu(settings::TextField& field);

// The Candidate Text submenu: one submenu per slot (Line 1 … Bottom Right), each listing the
// figures it can show; a choice is stored in the slot and closes the whole menu.
void candidate_text_menu(settings::CandidateText& text);

}  // namespace moriv::app::area_menu
