#pragma once
// Typing asked by an assistive technology: the record's SetText requests carried into the
// toolkit's text fields, so that a screen reader can fill in a field as a user typing would.
//
// Every text field's node is noted right after the field's toolkit call (`note_field`, from
// `access::add`): the field's toolkit identifier becomes the node's key and the node offers
// SetText. At the end of a frame's record the frame's SetText requests that name a field drawn
// in it, and not read-only, wait for that field's window (`take`); the others are refused with a
// warning. At the start of that window's next frames the field takes the keyboard if it did not
// hold it, the characters asked are cut out of its text and the new ones typed in (through the
// toolkit's own typing, so the field's filters, its single line and a fixed buffer's size apply
// as they do to keys), and a field that did not hold the keyboard lets go of it again, as a user
// who filled it in and went on would: a field that keeps its text when it lets go keeps it then.
//
// Thread contract: UI thread only, inside the toolkit's frames.
#include <span>

#include "ui/access.h"

namespace moriv::app::access_typing {

// For a text field's node being added, right after the field's toolkit call: its key becomes
// the field's identifier and it offers SetText. Nothing outside a toolkit frame, or when the
// last item is not a text field.
void note_field(access::Node& node);

// At the end of a frame's record: the frame's SetText requests wait for the fields they name.
void take(std::span<const access::Node> nodes, std::span<const access::Request> requests);

// Whether typing asked for is still on its way into a field: the frame loop draws the next
// frame at once while it is.
bool busy();

// Drops the typing asked for (the listener is off).
void reset();

}  // namespace moriv::app::access_typing
