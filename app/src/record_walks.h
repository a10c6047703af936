#pragma once
// What the record's commands ask of the line through the board's node (whether a branch, a
// fork, a comment or a finding lies before or after it, whether it is off the main line),
// kept while the game, its analyses, the board's node, the line followed and the findings
// filter stay as they were. The menus and shortcuts ask on every frame, a menu once per item:
// walking a long record's line for each answer kept a core busy on a record of 100,000 moves
// while nothing moved.
//
// Thread contract: UI thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/classes.h"

namespace moriv::app {
class OpenDocument;
}

namespace moriv::app::record_walks {

struct Walks {
    bool has_next_move = false;
    bool has_previous_branch = false;
    bool has_next_branch = false;
    bool has_next_fork = false;
    bool has_previous_fork = false;
    bool has_next_comment = false;
    bool has_previous_comment = false;
    bool off_main_line = false;
    bool has_next_finding = false;
    bool has_previous_finding = false;
    bool has_findings = false;

    bool operator==(const Walks&) const = default;
};

// Every answer made afresh from the document: what the memo must always equal.
Walks walk(const OpenDocument& doc, const review::FindingsFilter& filter);

class Memo {
public:
    // The answers for the document as it is now; walked again only when something they depend
    // on changed, and the findings of the line only when the line or its analyses changed.
    const Walks& walks(const OpenDocument& doc, const review::FindingsFilter& filter);

    // How many times the line's nodes and its findings were walked.
    std::size_t walk_count() const { return walk_count_; }

    std::size_t findings_count() const { return findings_count_; }

private:
    struct Key {
        std::uint64_t revision = 0;
        std::uint64_t generation = 0;
        game::NodeKey at;
        std::optional<game::NodeKey> line_node;
        game::NodeKey focus;
        review::FindingsFilter filter;
        review::MistakeClasses classes;
        review::FindingSettings settings;

        bool operator==(const Key&) const = default;
    };

    // The findings of the focus line: the line, each node's place on it by the node's slot,
    // and the first and last places of the findings' nodes.
    struct Found {
        std::uint64_t revision = 0;
        std::uint64_t generation = 0;
        game::NodeKey line_end;
        review::FindingsFilter filter;
        review::MistakeClasses classes;
        review::FindingSettings settings;
        std::shared_ptr<const std::vector<game::NodeKey>> line;
        std::vector<std::uint32_t> places;
        std::optional<std::size_t> first_marked;
        std::optional<std::size_t> last_marked;
        bool any = false;

        // The node's place on the line, if it lies on it.
        std::optional<std::size_t> place_of(game::NodeKey node) const;
    };

    // What each node's way down from the top of its tree and its first children below it hold,
    // by slot, for one state of the tree: each node's answers are found from its parent's (up)
    // or its first child's (down) once, so a step along a long line reads a node or two where
    // it walked the whole line.
    struct TreeFacts {
        bool valid = false;
        std::uint64_t revision = 0;
        std::size_t slots = 0;
        std::vector<std::uint8_t> up;
        std::vector<std::uint8_t> down;
    };

    // The answers of the tree alone, from the facts (found for the nodes they lack).
    void tree_answers(const OpenDocument& doc);
    // The way up's facts of `node`.
    std::uint8_t up_of(const game::Game& game, game::NodeKey node);
    // Whether `node` or a node below it by first children has the fact `bit` (`known` marks it
    // found), which `holds` tells of one node.
    template <typename Holds>
    bool below(const game::Game& game,
               game::NodeKey node,
               std::uint8_t known,
               std::uint8_t bit,
               Holds holds);

    std::optional<Key> key_;
    std::optional<Found> found_;
    TreeFacts facts_;
    std::vector<game::NodeKey> chain_;      // the nodes a look up or down is finding facts for
    std::vector<const game::Node*> above_;  // the chain's nodes, on a look up
    Walks walks_;
    std::size_t walk_count_ = 0;
    std::size_t findings_count_ = 0;
};

}  // namespace moriv::app::record_walks
