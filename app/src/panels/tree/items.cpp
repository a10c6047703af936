#include "panels/tree/items.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "moriv/game/node_properties.h"
#include "moriv/game/point.h"

#include "i18n/generation.h"
#include "i18n/i18n.h"
#include "panels/tree/cache.h"

namespace moriv::app::panels::tree {

namespace {

// Which sentence names a node, as the facts keep it.
enum class Sentence : std::uint8_t { Start = 0, Setup = 1, Hidden = 2, Move = 3 };

constexpr unsigned SENTENCE_AT = 32U;
constexpr NameFacts SENTENCE_BITS = NameFacts{3} << SENTENCE_AT;

Sentence sentence_of(NameFacts facts) {
    return static_cast<Sentence>((facts & SENTENCE_BITS) >> SENTENCE_AT);
}

// What the tree keeps of each shown node, in cell order, to name its items out of view: the
// facts (never hidden: which moves are hidden changes with the current node), the cell of the
// node's parent, whether the cell is folded, and the names the record gives nodes (the few
// that have one, by cell). What it was made from, to tell when it is out of date.
struct Kept {
    struct Item {
        NameFacts facts = 0;
        std::uint32_t parent = NO_CELL;
        bool folded = false;

        bool operator==(const Item&) const = default;
    };

    std::vector<Item> items;
    std::vector<std::pair<std::uint32_t, std::string>> names;
    // (The game's address is compared, never read through.)
    std::uintptr_t game = 0;
    std::uint64_t shape = 0;
    std::uint64_t stamp = 0;

    bool says_the_same(const Kept& other) const {
        return items == other.items && names == other.names;
    }
};

std::shared_ptr<const Kept> keep(const TreeInput& in) {
    auto out = std::make_shared<Kept>();
    const WrittenArray<TreeCell>& cells = in.layout.grid.cells;
    out->items.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TreeCell& cell = cells[i];
        const game::Node& node = in.game.entry(cell.node);
        Kept::Item item;
        item.facts = name_facts(in.game, cell.node, false);
        if (const auto parent = node.parent()) {
            if (const auto at = cell_index(in.layout, *parent))
                item.parent = *at;
        }
        item.folded = cell.collapsed;
        out->items.push_back(item);
        if (auto name = game::name_of(node); name && !name->empty())
            out->names.emplace_back(static_cast<std::uint32_t>(i), std::move(*name));
    }
    out->game = reinterpret_cast<std::uintptr_t>(&in.game);
    out->shape = in.game.shape_stamp();
    out->stamp = in.record_stamp;
    return out;
}

// The items out of view, each written when a reader asks for it, as a drawn item writes itself:
// its node's name, the name the record gives it, whether it is the current node and whether it
// is folded.
class ItemsOutOfView final : public access::RowSource {
public:
    ItemsOutOfView(std::shared_ptr<const Kept> kept,
                   std::optional<std::uint32_t> current,
                   std::optional<std::uint32_t> hidden_below,
                   std::uint64_t texts)
        : kept_(std::move(kept)), current_(current), hidden_below_(hidden_below), texts_(texts) {}

    std::optional<access::UnseenRow> row(std::int32_t number) const override {
        if (number < 0 || static_cast<std::size_t>(number) >= kept_->items.size())
            return std::nullopt;
        const auto at = static_cast<std::uint32_t>(number);
        const Kept::Item& item = kept_->items[at];
        NameFacts facts = item.facts;
        if (hidden_below_ && item.parent == *hidden_below_ && sentence_of(facts) == Sentence::Move)
            facts = (facts & ~SENTENCE_BITS) |
                    (static_cast<NameFacts>(Sentence::Hidden) << SENTENCE_AT);
        access::UnseenRow out;
        out.name = name_from(facts);
        const auto& names = kept_->names;
        const auto named = std::lower_bound(names.begin(), names.end(), at,
                                            [](const std::pair<std::uint32_t, std::string>& n,
                                               std::uint32_t c) { return n.first < c; });
        if (named != names.end() && named->first == at)
            out.value = named->second;
        out.selected = current_ == at;
        if (item.folded)
            out.toggled = false;
        return out;
    }

    // Whether it says what a frame of these would.
    bool says(const std::shared_ptr<const Kept>& kept,
              std::optional<std::uint32_t> current,
              std::optional<std::uint32_t> hidden_below,
              std::uint64_t texts) const {
        return kept_ == kept && current_ == current && hidden_below_ == hidden_below &&
               texts_ == texts;
    }

    const std::shared_ptr<const Kept>& kept() const { return kept_; }

private:
    std::shared_ptr<const Kept> kept_;
    std::optional<std::uint32_t> current_;
    std::optional<std::uint32_t> hidden_below_;  // the cell whose children's moves are hidden
    std::uint64_t texts_;                        // the texts' generation
};

}  // namespace

NameFacts name_facts(const game::Game& game, game::NodeKey node, bool hidden) {
    const game::Node& n = game.entry(node);
    const auto mv = n.move();
    Sentence sentence = Sentence::Move;
    if (!mv)
        sentence = node == game.root() ? Sentence::Start : Sentence::Setup;
    else if (hidden)
        sentence = Sentence::Hidden;
    const auto point = mv ? mv->point() : std::nullopt;
    return static_cast<NameFacts>(n.move_number()) |
           static_cast<NameFacts>(sentence) << SENTENCE_AT |
           static_cast<NameFacts>(mv && mv->color == game::Color::Black) << 34U |
           static_cast<NameFacts>(point.has_value()) << 35U |
           static_cast<NameFacts>(point ? point->x : 0) << 36U |
           static_cast<NameFacts>(point ? point->y : 0) << 44U |
           static_cast<NameFacts>(game.height() & 0xffU) << 52U;
}

std::string name_from(NameFacts facts) {
    // Move numbers are written without separators.
    const std::string number = std::to_string(facts & 0xffffffffU);
    switch (sentence_of(facts)) {
        case Sentence::Start:
            return i18n::tr("board-tree-node-start");
        case Sentence::Setup:
            return i18n::tr("board-tree-node-setup", {{"move", number}});
        case Sentence::Hidden:
            return i18n::tr("board-tree-node-hidden", {{"move", number}});
        case Sentence::Move:
            break;
    }
    const bool black = ((facts >> 34U) & 1U) != 0;
    const bool has_point = ((facts >> 35U) & 1U) != 0;
    const game::Point point{static_cast<std::uint8_t>((facts >> 36U) & 0xffU),
                            static_cast<std::uint8_t>((facts >> 44U) & 0xffU)};
    const auto height = static_cast<std::uint8_t>((facts >> 52U) & 0xffU);
    return i18n::tr(
        "board-tree-node-move",
        {{"move", number},
         {"player", std::string(black ? "black" : "white")},
         {"is_pass", std::string(has_point ? "no" : "yes")},
         {"vertex", has_point ? game::point::vertex_text(point, height) : std::string()}});
}

std::shared_ptr<const access::RowSource> items_out_of_view(const TreeInput& input, ImGuiID id) {
    static std::unordered_map<ImGuiID, std::shared_ptr<const ItemsOutOfView>> kept_by_tree;
    std::shared_ptr<const ItemsOutOfView>& source = kept_by_tree[id];
    // What the tree kept: still good while the record and its folds are as they were, which
    // the caller's stamp promises (without one, what it would keep now is compared).
    std::shared_ptr<const Kept> kept = source ? source->kept() : nullptr;
    const bool promised = kept && input.record_stamp != 0 && kept->stamp == input.record_stamp &&
                          kept->game == reinterpret_cast<std::uintptr_t>(&input.game) &&
                          kept->shape == input.game.shape_stamp() &&
                          kept->items.size() == input.layout.grid.cells.size();
    if (!promised) {
        std::shared_ptr<const Kept> now = keep(input);
        if (!kept || input.record_stamp != 0 || !kept->says_the_same(*now))
            kept = std::move(now);
    }
    const std::optional<std::uint32_t> current = cell_index(input.layout, input.current);
    const std::optional<std::uint32_t> hidden_below =
        input.hidden_move ? cell_index(input.layout, *input.hidden_move) : std::nullopt;
    const std::uint64_t texts = i18n::catalogue_generation();
    if (!source || !source->says(kept, current, hidden_below, texts))
        source = std::make_shared<const ItemsOutOfView>(kept, current, hidden_below, texts);
    return source;
}

}  // namespace moriv::app::panels::tree
