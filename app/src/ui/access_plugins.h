#pragma once
// Two steps that complete the accessibility record where the toolkit leaves it short, run at
// the end of every frame's record:
// - the drop-down step: every node marked as a drop-down says it opens a list box and whether
//   the toolkit holds that list open at the end of the frame;
// - the names step: the parts the toolkit draws of its own accord on a floating window (its
//   close button and its eight resize handles) get nodes with translated names and their
//   rectangles, under the window's title; the docking's gaps between panels are named where
//   they are drawn (`add_panel_resize`).
//
// Thread contract: UI thread only, inside the toolkit's frame of the current context.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ui/access.h"

namespace moriv::app::accessibility {

// The toolkit's own parts of a window that have no name of their own.
enum class WindowPart : std::uint8_t {
    Close,
    ResizeLeft,
    ResizeRight,
    ResizeTop,
    ResizeBottom,
    ResizeTopLeft,
    ResizeTopRight,
    ResizeBottomLeft,
    ResizeBottomRight,
    PanelResize,
};

// The message that names the part ("Close window", "Resize window bottom-right corner", …).
const char* accessible_name(WindowPart part);

// The id of the list popup the drop-down `label` opens, for a drop-down begun with that label
// under the current id stack.
std::uint32_t drop_down_popup(const char* label);

// Marks the node as a drop-down begun with `label` under the current id stack.
void mark_drop_down(access::NodeId node, const char* label);

// The drop-down step over a frame's nodes.
void combo_states_pass(std::span<access::Node> nodes);

// The names step: adds the nodes of the current context's floating windows' own parts.
void widget_names_pass(std::span<access::Node> nodes);

// The gap between two panels that the user drags to resize them, recorded where the docking
// draws it: a node over the gap, named `name` (the areas it divides) or else "Resize panel" in
// the language. Nothing while the record does not listen.
void add_panel_resize(access::Bounds bounds, const std::optional<std::string>& name = {});

// Whether `node` is a control that should take its row's name: an interactive control (a
// button, a check box, a text input, a slider, a menu row, a list item) that no other node
// names and whose own name is missing or blank, or, for a control that shows a value of its own
// (check boxes, text inputs, sliders), whose name merely repeats that value.
bool needs_row_name(const access::Node& node);

// A row with a label: every node recorded this frame from `first` on for which
// `needs_row_name` holds is marked as named by the node `label`. Nothing for node 0.
void label_row(access::NodeId label, access::NodeId first);

// Whether a control of the record has a name: its own, not blank, or that of the node that
// names it. Nodes that are not controls count as named.
bool named(const access::Node& node);

// Adds both steps to the record's end of frame; once is enough, again changes nothing.
void register_plugins();
void unregister_plugins();

}  // namespace moriv::app::accessibility
