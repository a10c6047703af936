#pragma once
// The record search behind Edit › Find: which nodes match a query, keeping the list of
// matches up to date as the record changes, and walking from one match to the next.
//
// A node matches when it plays the move the query names ("Q16", "pass"), when the query is
// its move number, or when any value of any of its properties contains the query, both lower-
// cased (comments, names, titles and every other value). Nodes are searched in the order of
// the tree's layout (the game's line first, then the variations as the tree draws them), so
// the walk follows what the tree shows.
//
// Thread contract: pure functions over a Game and a plain state; UI thread in practice.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/game/game.h"

namespace moriv::app::search {

struct SearchState {
    std::string query;                   // the bar's box; kept when the bar closes
    std::vector<game::NodeKey> matches;  // in the order of the tree layout
    std::optional<std::string> computed_for;
    std::uint64_t stamp = 0;  // the change stamp the matches were computed at
    std::size_t index = 0;    // the current match's position in `matches`
    std::optional<game::NodeKey> current;
    bool open = false;
    bool focus_requested = false;
    bool stepped = false;  // a step was taken since the matches were computed for this query
};

// The query as it is compared: trimmed of white space (Unicode) at both ends, lower case.
std::string prepare_query(std::string_view query);

// Whether the node matches the prepared query (an empty one matches nothing).
bool node_matches(const game::Game& game, game::NodeKey node, std::string_view prepared);

// The nodes that match, in the order given (a layout names each node once); nodes no longer
// in the tree are skipped.
std::vector<game::NodeKey> find_matches(const game::Game& game,
                                        std::span<const game::NodeKey> nodes,
                                        std::string_view query);

// Whether the matches were computed for the current query at this stamp (then a refresh does
// nothing, and the caller need not gather the layout's nodes).
bool up_to_date(const SearchState& state, std::uint64_t stamp);

// Brings the matches up to date with the query and the change stamp: nothing happens when
// they were computed for this query at this stamp. A new query starts the walk again at the
// first match; a new stamp alone keeps the current match where it still matches.
void refresh_matches(SearchState& state,
                     const game::Game& game,
                     std::span<const game::NodeKey> nodes,
                     std::uint64_t stamp);

// One step (+1 next, -1 previous) through the matches: the node to go to, none when there
// are no matches. The first step forward after a new query goes to the first match.
std::optional<game::NodeKey> step(SearchState& state, int direction);

// Closing the bar: the matches go, the query stays.
void close(SearchState& state);

}  // namespace moriv::app::search
