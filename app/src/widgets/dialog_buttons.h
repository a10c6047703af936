#pragma once
// The row of buttons every question ends in: one affirmative button, any number of further
// buttons and one cancel button, in the order the platform's own dialogs use, gathered at the
// right edge of the content above. The row decides order, widths and the accent; what a click
// means is the calling dialog's business. It reads no keys.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace moriv::app::panels::widgets::dialog_buttons {

struct DialogButton {
    std::string text;
    bool enabled = true;
    // On the affirmative button: it swaps places (and the accent) with the cancel button, so
    // that the safe choice sits where a reflex would land. Carried and ignored elsewhere.
    bool destructive = false;
};

enum class SlotKind : std::uint8_t { Primary, Other, Cancel, Gap };

struct Slot {
    SlotKind kind = SlotKind::Primary;
    std::size_t index = 0;  // for Other: the index in the caller's list
    bool operator==(const Slot&) const = default;
};

enum class Platform : std::uint8_t { Windows, MacOs, OtherUnix };

// The platform this build runs on.
Platform current_platform();

// Left to right: Windows puts the affirmative first, macOS and the others last (macOS with a
// gap before Cancel when there are further buttons); a destructive affirmative trades places
// with Cancel.
std::vector<Slot> order(Platform platform, std::size_t others, bool destructive_primary);

// What was clicked this frame; `others` in the caller's list order, not in screen order.
struct DialogRowResponse {
    bool primary = false;
    bool cancel = false;
    std::vector<bool> others;
};

// The minimum width of a button and the gap of the macOS order, in points.
inline constexpr float MIN_BUTTON_WIDTH = 80;
inline constexpr float GAP_WIDTH = 24;

// Called right after a question's default button: gives it the keyboard (the focus mark, what
// Enter and Space press) while nothing of the question has the keyboard and no field takes
// the typing, so a question comes up with its default button focused as a desktop dialog
// does. Outside the topmost question it does nothing.
void take_default_focus();

// One horizontal strip of buttons; each button also enters the accessibility record, the one
// with the keyboard read as the focus. The default button takes the keyboard as the question
// comes up (`take_default_focus`).
DialogRowResponse row(const DialogButton& primary,
                      const std::vector<DialogButton>& others,
                      const DialogButton& cancel);

}  // namespace moriv::app::panels::widgets::dialog_buttons
