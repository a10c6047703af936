// Any bytes as a record file: decode, parse, build each game, walk it, save it and read the
// saved text back. Nothing may crash, and what was saved must read back to the same tree;
// a copy of the parsed collection must equal it value by value and make the same games.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "moriv/base/assert.h"
#include "moriv/base/text.h"
#include "moriv/game/game.h"
#include "moriv/game/node_properties.h"
#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

#include "../../sgf/fuzz/tree_oracle.h"

namespace {

using namespace moriv;

// Bounds that keep one input cheap: positions are built for at most this many nodes.
constexpr std::size_t MAX_POSITIONS = 2000;
constexpr std::size_t MAX_GAMES = 8;

void exercise(const game::Game& g) {
    std::vector<game::NodeKey> nodes = g.all_nodes();
    MORIV_ASSERT(nodes.size() == g.node_count());
    std::size_t step = nodes.size() / MAX_POSITIONS + 1;
    for (std::size_t i = 0; i < nodes.size(); i += step) {
        game::NodeKey k = nodes[i];
        auto board = g.position(k);
        MORIV_ASSERT(board->width() == g.width() && board->height() == g.height());
        (void)g.to_play(k);
        (void)game::node_markup(g.entry(k));
        (void)game::drawing_of(g.entry(k));
        (void)game::territory_marks(g, k);
        (void)game::time_left(g, k, game::Color::Black);
        (void)g.node_at_move(k, g.entry(k).move_number() / 2);
    }
    (void)g.position(g.line_end(g.root()));
    (void)game::game_info(g);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto parsed = sgf::parser::parse_bytes(bytes);
    if (!parsed)
        return 0;
    sgf::fuzzing::check_copies_and_games(parsed->collection, MAX_GAMES);
    std::size_t games = 0;
    for (const sgf::SgfNode& tree : parsed->collection) {
        if (++games > MAX_GAMES)
            break;
        auto g = game::from_sgf_first(tree);
        if (!g)
            continue;
        exercise(*g);
        sgf::SgfNode saved = game::to_sgf(*g);
        std::string text = sgf::to_text(saved);
        MORIV_ASSERT(text::is_valid_utf8(text));
        auto again = sgf::parser::parse(text);
        MORIV_ASSERT(again.has_value());
        MORIV_ASSERT(!again->collection.empty());
        MORIV_ASSERT(again->collection.front() == saved);
        auto g2 = game::from_sgf_first(again->collection.front());
        MORIV_ASSERT(g2.has_value());
        MORIV_ASSERT(g2->node_count() == g->node_count());
        MORIV_ASSERT(g2->settings() == g->settings());
        MORIV_ASSERT(g2->position(g2->line_end(g2->root()))->hash() ==
                     g->position(g->line_end(g->root()))->hash());
    }
    return 0;
}
