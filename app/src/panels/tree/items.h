#pragma once
// The game tree as a screen reader's list: every shown node an item, in the layout's order, the
// record's own, depth first (a node, then its first variation's line to its end, then its
// other variations), so that Right and Down step forward through the list and Left and Up
// back; each item named from a few facts of its node. The items out of view are written only
// when a reader asks for one, from a copy of those facts the tree keeps while the record and
// its folds stay as they were.
//
// Thread contract: UI thread only (the frame, and the screen reader's bridge between frames).
#include <cstdint>
#include <memory>
#include <string>

#include <imgui.h>

#include "moriv/game/game.h"

#include "panels/tree/panel.h"
#include "ui/access.h"

namespace moriv::app::panels::tree {

// What a node's name says, packed in one number: its move's number, which sentence names it (the
// start, stones placed, a move hidden, a move), the move's colour and point, and the board's
// height. Two nodes of equal facts have one name.
using NameFacts = std::uint64_t;

// The node's facts; `hidden`: a move is named without its point (the next move hidden).
NameFacts name_facts(const game::Game& game, game::NodeKey node, bool hidden);

// The name the facts give, in the interface's language.
std::string name_from(NameFacts facts);

// The tree's items that the frame of `input` does not draw, for the list of the tree `id`: the
// same source from frame to frame while what its items say stays the same (the record, its
// folds, the current node, the language), so that a reader's items stay good.
std::shared_ptr<const access::RowSource> items_out_of_view(const TreeInput& input, ImGuiID id);

}  // namespace moriv::app::panels::tree
