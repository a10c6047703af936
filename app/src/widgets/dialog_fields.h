#pragma once
// The field cells the game dialogs share (New Game, Game Info, Re-analyze): the two-column
// fields grid and its labelled rows, text boxes, number boxes that show and read numbers in the
// active language, the komi editor, the name and rank boxes, the date field with its calendar
// and the main time box. Each cell edits a value the caller owns; what outlives a frame (a box
// being typed into, the calendar's month) sits in the toolkit's per-identifier store.
//
// Every cell records its widgets in the accessibility record under the row's label, with the
// value it shows and its rectangle, so that tests and screen readers find them.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "moriv/game/rules.h"

#include "ui/access.h"

namespace moriv::app::windows::dialog_fields {

// ---- the fields grid ----

// Opens a two-column grid (labels, then fields) with 12 points across and 6 down between
// cells. Returns false when the toolkit skips it; then end_grid must not be called.
bool begin_grid(const char* id);
void end_grid();
// Starts a row: the label in the first column, then the cursor in the second.
void row(const std::string& label);
// Starts a row with an empty first column.
void row_without_label();

// Adds the last drawn widget to the accessibility record.
access::NodeId record_item(access::Role role, std::string_view name, std::string_view value = {});

// A window's row of tabs: one selectable per label message, the chosen one marked; recorded as
// a list named `list_name` whose items carry their labels and which one is selected. Answers
// the tab chosen (the given one when no tab was clicked).
std::size_t tab_strip(std::string_view list_name,
                      std::span<const char* const> label_ids,
                      std::size_t current);

// ---- plain boxes ----

// Whether the box drawn last lost the keyboard focus in this frame while Enter was pressed.
bool left_with_enter();

// A one-line text box bound to `text`; `width` < 0 takes the column's width. Answers whether it
// was left with Enter.
bool text_box(const char* id,
              std::string& text,
              std::string_view name,
              const std::string& hint = {},
              float width = -1);

// What a number box did this frame.
struct NumberEdit {
    bool changed = false;   // the value is another than before the frame
    bool dragging = false;  // the pointer is dragging the box
    bool stepped = false;   // an arrow key or an assistive request stepped it
};

// A draggable number box showing `value` in the active language's format (from `min_decimals`
// up to `decimals` decimals, the fewest that write it); a click without a drag turns it into a text
// box whose typed number is read in the active language (a text that is no number leaves the value
// as it was). Up and Down step by `step` while the box has the keyboard focus. Dragging keeps
// within min..max.
NumberEdit number_box(const char* id,
                      double& value,
                      double min,
                      double max,
                      float speed,
                      double step,
                      int decimals,
                      std::string_view name,
                      float width = -1,
                      int min_decimals = 0);

// The number text a box shows: the active language's format with `min_decimals` to `decimals`
// decimals, the fewest that write it.
std::string number_text(double value, int decimals, int min_decimals = 0);

// ---- the shared cells ----

// The grid step of komi under a rule set: 0 for New Zealand and Ing, 0.5 otherwise.
double komi_grid_step(const game::Rules& rules);

// The komi the editor keeps to.
inline constexpr double KOMI_LOWEST = -150.0;
inline constexpr double KOMI_HIGHEST = 150.0;

// The komi after one frame of editing: a drag snaps to the rule set's grid, a step moves from
// `before` to the next grid value in the direction of the change, a typed value stays; all
// three are then kept within KOMI_LOWEST..KOMI_HIGHEST.
double corrected_komi(double before, double after, const game::Rules& rules, const NumberEdit& how);

// The komi editor. Answers whether the komi changed this frame.
bool komi_field(const char* id, double& komi, const game::Rules& rules, std::string_view name);

// The name box and the 70-point rank box of one player. Sets `submitted` when either was left
// with Enter (never clears it).
void rank_field(const char* id,
                std::string_view name_label,
                std::string_view rank_label,
                std::string& name,
                std::string& rank,
                bool& submitted);

// The date box and its calendar button. Answers whether the text changed and whether the box
// was left with Enter.
struct DateEdit {
    bool changed = false;
    bool entered = false;
};

DateEdit date_field(const char* id, float max_width, std::string& date, std::string_view label);

// The main time box: 0 to 525,600 minutes, then the unit. Answers whether it changed.
bool main_time_field(const char* id, double& minutes, std::string_view label);

// The leading YYYY-MM-DD of a text, when it is a date with a year from −9999 to 9999 and a month
// from 1 to 12: year, month and day.
struct CivilDate {
    int year = 0;
    int month = 1;
    int day = 1;
    bool operator==(const CivilDate&) const = default;
};

std::optional<CivilDate> parse_iso_date(std::string_view text);
std::string iso_date(const CivilDate& d);
// Today in the system's time zone (1970-01-01 when the clock cannot be placed).
CivilDate today_date();

}  // namespace moriv::app::windows::dialog_fields
