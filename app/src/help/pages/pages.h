#pragma once
// The body builders of the help book's pages, one per page, grouped by chapter.
//
// Thread contract: UI thread only (they read the message catalogue and the key bindings).
#include <optional>
#include <string>
#include <string_view>

#include "help/book.h"

namespace moriv::app::help::pages {

namespace start {
HelpDoc welcome(const PageContext& ctx);
HelpDoc tour(const PageContext& ctx);
HelpDoc engine(const PageContext& ctx);
HelpDoc help(const PageContext& ctx);
}  // namespace start

namespace layout {
HelpDoc areas(const PageContext& ctx);
HelpDoc split(const PageContext& ctx);
HelpDoc resize(const PageContext& ctx);
HelpDoc maximize(const PageContext& ctx);
HelpDoc popouts(const PageContext& ctx);
HelpDoc saved(const PageContext& ctx);
HelpDoc themes(const PageContext& ctx);
}  // namespace layout

namespace board {
HelpDoc reading(const PageContext& ctx);
HelpDoc candidates(const PageContext& ctx);
HelpDoc line(const PageContext& ctx);
HelpDoc ownership(const PageContext& ctx);
HelpDoc policy(const PageContext& ctx);
HelpDoc dots(const PageContext& ctx);
HelpDoc letters(const PageContext& ctx);
HelpDoc menu(const PageContext& ctx);
HelpDoc themes(const PageContext& ctx);
}  // namespace board

namespace navigate {
HelpDoc stepping(const PageContext& ctx);
HelpDoc variations(const PageContext& ctx);
HelpDoc walk(const PageContext& ctx);
HelpDoc autoplay(const PageContext& ctx);
HelpDoc find(const PageContext& ctx);
}  // namespace navigate

namespace analysis {
HelpDoc how(const PageContext& ctx);
HelpDoc modes(const PageContext& ctx);
HelpDoc game(const PageContext& ctx);
HelpDoc verify(const PageContext& ctx);
HelpDoc reanalyze(const PageContext& ctx);
HelpDoc regions(const PageContext& ctx);
HelpDoc guess(const PageContext& ctx);
HelpDoc status(const PageContext& ctx);
}  // namespace analysis

namespace review {
HelpDoc numbers(const PageContext& ctx);
HelpDoc classes(const PageContext& ctx);
HelpDoc findings(const PageContext& ctx);
HelpDoc accuracy(const PageContext& ctx);
}  // namespace review

namespace panels {
HelpDoc board(const PageContext& ctx);
HelpDoc moves(const PageContext& ctx);
HelpDoc candidates(const PageContext& ctx);
HelpDoc comment(const PageContext& ctx);
HelpDoc tree(const PageContext& ctx);
HelpDoc chart(const PageContext& ctx);
HelpDoc graph(const PageContext& ctx);
// The Darodavuz page's row on the colour of the n-th move of a line, counted from the position
// on the board (1, the candidate itself, to 5), with the map's own colour as its swatch; none
// for any other n.
std::optional<HelpTerm> graph_ply_text(unsigned n);
HelpDoc tools(const PageContext& ctx);
HelpDoc summary(const PageContext& ctx);
HelpDoc properties(const PageContext& ctx);
// The Game Info editor's label of one record field by its key ("black", "black-rank",
// "white", "white-rank", "result", "date", "event", "place", "game-name", "komi", "rules");
// any other key gives the rules' label.
std::string game_info_field_label(std::string_view key);
HelpDoc game_info(const PageContext& ctx);
HelpDoc engine_stats(const PageContext& ctx);
HelpDoc move_controls(const PageContext& ctx);
HelpDoc players(const PageContext& ctx);
}  // namespace panels

namespace editing {
HelpDoc playing(const PageContext& ctx);
HelpDoc setup(const PageContext& ctx);
HelpDoc marks(const PageContext& ctx);
HelpDoc drawings(const PageContext& ctx);
HelpDoc move(const PageContext& ctx);
HelpDoc scoring(const PageContext& ctx);
HelpDoc tree(const PageContext& ctx);
HelpDoc comments(const PageContext& ctx);
HelpDoc info(const PageContext& ctx);
HelpDoc undo(const PageContext& ctx);
}  // namespace editing

namespace files {
HelpDoc opening(const PageContext& ctx);
HelpDoc browser(const PageContext& ctx);
HelpDoc servers(const PageContext& ctx);
HelpDoc saving(const PageContext& ctx);
HelpDoc clipboard(const PageContext& ctx);
HelpDoc formats(const PageContext& ctx);
}  // namespace files

namespace settings {
HelpDoc analysis(const PageContext& ctx);
HelpDoc theme(const PageContext& ctx);
HelpDoc display(const PageContext& ctx);
HelpDoc keys(const PageContext& ctx);
}  // namespace settings

namespace engine {
HelpDoc window(const PageContext& ctx);
HelpDoc models(const PageContext& ctx);
HelpDoc options(const PageContext& ctx);
HelpDoc logs(const PageContext& ctx);
HelpDoc trouble(const PageContext& ctx);
HelpDoc updates(const PageContext& ctx);
}  // namespace engine

namespace support {
HelpDoc keys(const PageContext& ctx);
HelpDoc access(const PageContext& ctx);
HelpDoc feedback(const PageContext& ctx);
HelpDoc translate(const PageContext& ctx);
HelpDoc logs(const PageContext& ctx);
}  // namespace support

}  // namespace moriv::app::help::pages
