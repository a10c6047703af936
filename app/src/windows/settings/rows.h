#pragma once
// The rows every Settings tab is built of: a grid of label and control, number fields that show
// and read numbers in the active language (with a unit straight after the value), sliders,
// drop-down choices, check boxes and colour fields. Each control edits one field of the live
// settings in the frame of the change and keeps nothing between frames; the settings
// synchronisation applies and saves what changed.
//
// Every control is recorded in the accessibility record under its row's label, so that a
// screen reader (and a test) names it as the row does; an opened drop-down lists its entries.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

namespace moriv::app::windows::settings_window {

// ---- the grid ----

// Opens a grid of `columns` columns with 12 points across and 6 down between cells; false when
// the toolkit skips it (then end_grid must not be called).
bool begin_grid(const char* id, int columns = 2, bool striped = false);
void end_grid();

// Starts a row at least 24 points high and draws its label (the message's text) in the first
// cell, with the tooltip
// message on the label when one is given; the cursor is then in the second cell. Returns the
// label's text, the name the row's control is recorded under.
std::string row_label(const char* message_id, const char* tooltip_id = nullptr);

// ---- number fields ----

struct NumberRow {
    double min = 0;
    double max = 0;
    // Change per point of drag; none: the value type's own (0.25 for whole numbers, 1 for
    // decimals). A decimal field shows at least as many decimals as its step has.
    std::optional<double> step;
    const char* unit = nullptr;     // message id of the unit, shown straight after the value
    const char* tooltip = nullptr;  // message id of the tooltip on the field
};

// How many decimals a decimal field with this step shows at least (0.01 → 2, 0.1 → 1, 1 → 0).
int step_decimals(double step);

// A stored value as a field shows it: the nearest bound when it lies outside the range, and the
// minimum when it is not a number at all (a value no file should hold, kept out of the engine).
double clamped_value(double value, double min, double max);

// A number field on a setting of that type. A stored value out of range is written back as
// its nearest bound when drawn; typed text that is no finite number in the active language
// leaves the setting as it was. `name` is the row's label.
void number_field(std::string_view name, std::uint8_t& value, const NumberRow& row);
void number_field(std::string_view name, std::uint32_t& value, const NumberRow& row);
void number_field(std::string_view name, std::uint64_t& value, const NumberRow& row);
void number_field(std::string_view name, float& value, const NumberRow& row);
void number_field(std::string_view name, double& value, const NumberRow& row);

// ---- sliders ----

// A horizontal slider over min..max with the value beside it (in the active language), followed
// by the unit message's text when one is given ("75%"): a float slider is continuous, an
// integer one moves in whole steps.
void slider_field(
    std::string_view name, float& value, float min, float max, const char* unit_id = nullptr);
void slider_field(std::string_view name, std::uint8_t& value, std::uint8_t min, std::uint8_t max);

// ---- drop-down choices ----

// A combo box under `id` whose closed face is `face` and whose list holds `entries`, the one at
// `current` shown selected; the tooltip message shows on the closed box. Returns the entry the
// user chose in this frame; `hovered`, when given, is set to the entry under the pointer while
// the list is open (and left alone otherwise).
// A list entry's small picture: painted into the square (min, max) at the entry's left.
using EntryPicture = std::function<void(ImDrawList& painter, ImVec2 min, ImVec2 max, std::size_t)>;

// The side of an entry's picture, which is also the height of an entry that has one.
inline constexpr float ENTRY_PICTURE = 24.0F;

std::optional<std::size_t> choice_field(const char* id,
                                        std::string_view name,
                                        const std::string& face,
                                        const std::vector<std::string>& entries,
                                        std::optional<std::size_t> current,
                                        const char* tooltip_id = nullptr,
                                        std::optional<std::size_t>* hovered = nullptr,
                                        const EntryPicture& picture = {});

// ---- check boxes ----

// A check box with the message's text inside it and its tooltip message on hover; true when
// the user changed it in this frame. A text longer than the row's room wraps beside the box. `row`:
// the row's name, which a screen reader says after the box's own where several rows have a box of
// one name.
bool check_box(const char* message_id,
               bool& value,
               const char* tooltip_id = nullptr,
               std::string_view row = {});

// ---- colour fields ----

// The bytes a colour text shows: its red, green and blue (premultiplied when it has an alpha),
// or grey 160, 160, 160 when it does not read as a colour.
struct ColourBytes {
    std::uint8_t r = 160;
    std::uint8_t g = 160;
    std::uint8_t b = 160;
    bool operator==(const ColourBytes&) const = default;
};

ColourBytes colour_bytes(std::string_view text);

// The stored text of picked bytes: "#" and six lower-case hexadecimal digits.
std::string colour_text(const ColourBytes& bytes);

// A swatch that opens the colour picker (a pick replaces the text by its six-digit form) and a
// 90-point text box bound to the text, which keeps whatever is typed. `name` names both.
void color_field(const char* id, std::string& text, std::string_view name);

}  // namespace moriv::app::windows::settings_window
