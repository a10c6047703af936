#pragma once
// Edit commands: every change to a Game after it was built is a Command applied by execute(),
// which answers the command's exact inverse and the node the interface should show next.
//
// Rules every command keeps:
// - A refused command changes nothing and answers a CommandError (a Batch undoes its own
//   earlier steps before it answers).
// - No command frees a node: deleting detaches the node with its subtree, which stays stored
//   under its key, so keys held by the interface and by the undo history keep their meaning.
// - A command that finds nothing to change answers the inverse NoChange.
//
// Example:
//   auto r = game::execute(game, command::Play{node, Color::Black, Vertex::at({3, 3})});
//   if (r) { undo_list.push_back(std::move(r->inverse)); select(r->select); }
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/game/board.h"
#include "moriv/game/drawing.h"
#include "moriv/game/game.h"
#include "moriv/game/node_properties.h"
#include "moriv/game/point.h"
#include "moriv/game/rules.h"
#include "moriv/sgf/node.h"

namespace moriv::game {

class Command;

namespace command {

// A mark to put on a point: a shape, or a label with its text.
struct MarkValue {
    MarkKind kind = MarkKind::Triangle;
    std::string text;  // the label's text; empty for the shapes

    bool operator==(const MarkValue&) const = default;
};

// Plays a move after the node: reuses a child with the same move, else appends one.
struct Play {
    NodeKey node;
    Color color = Color::Black;
    Vertex vertex;
};

// Appends a child holding exactly these properties.
struct AddNode {
    NodeKey parent;
    sgf::PropertyList properties;
};

// Detaches the node with its subtree from its parent.
struct DeleteNode {
    NodeKey node;
};

// Detaches every other child of the node's parent.
struct PruneSiblings {
    NodeKey node;
};

// Moves the node and each of its ancestors to the front of their siblings.
struct PromoteToMain {
    NodeKey node;
};

// Moves the node `offset` places among its siblings.
struct ShiftVariation {
    NodeKey node;
    std::int32_t offset = 0;
};

// Sets one property to raw SGF value texts (the first such property keeps its place).
struct SetProperty {
    NodeKey node;
    std::string identifier;
    std::vector<std::string> values;
};

struct RemoveProperty {
    NodeKey node;
    std::string identifier;
};

// Sets up one point: 0 no stone, 1 black, 2 white (any other value erases like 0). A point
// off the board is refused (IllegalMove with OffBoard).
struct SetSetupPoint {
    NodeKey node;
    Point point;
    std::uint8_t value = 0;
};

struct SetSetupPoints {
    NodeKey node;
    std::vector<std::pair<Point, std::uint8_t>> entries;
};

// Puts a mark on the point (replacing any mark there), or removes it when none is given.
// A point off the board is refused (IllegalMove with OffBoard).
struct SetMark {
    NodeKey node;
    Point point;
    std::optional<MarkValue> mark;
};

// An absent or empty text removes the comment.
struct SetComment {
    NodeKey node;
    std::optional<std::string> text;
};

// Replaces `removed` bytes of the node's comment from byte `at` with `inserted` (both clamped
// to the comment; a node without one has an empty comment); a comment left empty is removed.
// Its inverse puts the removed bytes back the same way, so a step of typing holds the keys
// typed, not the comment they were typed into.
struct EditComment {
    NodeKey node;
    std::size_t at = 0;
    std::size_t removed = 0;
    std::string inserted;
};

struct SetDrawings {
    NodeKey node;
    std::vector<Drawing> drawings;
};

// Marks the dead stones and writes the territory they leave as TB and TW; none clears both.
struct SetDeadStones {
    NodeKey node;
    std::optional<std::vector<Point>> dead;
};

// Appends a copy of the tree as a new subtree of the parent.
struct PasteBranch {
    NodeKey parent;
    sgf::SgfNode tree;
};

// Edits the root's game information; fields left none keep the game's current values.
struct SetGameInfo {
    std::optional<double> komi;
    TextChange black_player;  // PB
    TextChange white_player;  // PW
    TextChange black_rank;    // BR
    TextChange white_rank;    // WR
    TextChange game_name;     // GN
    TextChange event;         // EV
    TextChange date;          // DT
    TextChange place;         // PC
    TextChange result;        // RE
    TextChange game_comment;  // GC
    std::optional<std::uint32_t> handicap;
    std::optional<std::pair<std::uint8_t, std::uint8_t>> size;  // width, height
    std::optional<Rules> rules;
};

// Replaces the game's analysis regions and exclusions; `node` is only what to select.
struct SetRegions {
    std::vector<Region> regions;
    std::vector<Region> exclusions;
    NodeKey node;
};

// Makes a new root holding the position at the node, with the node's children under it.
struct StartFromPosition {
    NodeKey node;
};

// Applies the commands in order, all or none.
struct Batch {
    std::vector<Command> commands;
};

// Attaches the top of a detached subtree under the parent (past the end appends).
struct Reattach {
    NodeKey parent;
    NodeKey node;
    std::uint64_t position = 0;
};

struct ReattachMany {
    NodeKey parent;
    std::vector<std::pair<std::uint64_t, NodeKey>> entries;  // (position, node)
};

// Replaces the node's whole property list.
struct SetProperties {
    NodeKey node;
    sgf::PropertyList properties;
};

// Makes the top of a detached subtree the game's root.
struct SetRoot {
    NodeKey node;
};

struct NoChange {};

}  // namespace command

// One edit: a plain value that owns everything it carries. Copies are deep and share nothing;
// nested batches are copied and released with work lists, so any depth is safe.
class Command {
public:
    using Kind = std::variant<command::Play,
                              command::AddNode,
                              command::DeleteNode,
                              command::PruneSiblings,
                              command::PromoteToMain,
                              command::ShiftVariation,
                              command::SetProperty,
                              command::RemoveProperty,
                              command::SetSetupPoint,
                              command::SetSetupPoints,
                              command::SetMark,
                              command::SetComment,
                              command::EditComment,
                              command::SetDrawings,
                              command::SetDeadStones,
                              command::PasteBranch,
                              command::SetGameInfo,
                              command::SetRegions,
                              command::StartFromPosition,
                              command::Batch,
                              command::Reattach,
                              command::ReattachMany,
                              command::SetProperties,
                              command::SetRoot,
                              command::NoChange>;

    Command() : kind_(command::NoChange{}) {}

    // The kinds convert to a Command implicitly; the constraint keeps a Command itself to the
    // copy and move constructors.
    template <typename T>

    requires std::is_constructible_v<Kind, T&&> &&(!std::is_same_v<std::remove_cvref_t<T>, Command>)
        Command(  // NOLINT(bugprone-forwarding-reference-overload)
            T&& kind)
        : kind_(std::forward<T>(kind)) {}  // NOLINT: implicit on purpose

    Command(const Command& other);
    Command(Command&& other) noexcept = default;
    Command& operator=(const Command& other);
    Command& operator=(Command&& other) noexcept;
    ~Command();

    const Kind& kind() const { return kind_; }

    Kind& kind() { return kind_; }

    template <typename T>
    bool is() const {
        return std::holds_alternative<T>(kind_);
    }

    template <typename T>
    const T* get_if() const {
        return std::get_if<T>(&kind_);
    }

    template <typename T>
    T* get_if() {
        return std::get_if<T>(&kind_);
    }

    // "Play", "Batch", ...: for logs and test failures.
    std::string_view name() const;

private:
    void release_nested() noexcept;

    Kind kind_;
};

// Why a command was refused.
struct CommandError {
    enum class Kind : std::uint8_t {
        NoSuchNode,  // a named node is not attached, or not the top of a detached subtree
        CannotDeleteRoot,
        IllegalMove,  // with `reason`
        InvalidShift,
        HasMoves,           // a board size change in a tree with moves
        TooLarge,           // a board side above 25
        InvalidIdentifier,  // a property identifier that is not one or more capital letters
    };
    Kind kind = Kind::NoSuchNode;
    IllegalMove reason = IllegalMove::Occupied;  // meaningful for IllegalMove only

    static CommandError of(Kind k) { return CommandError{k, IllegalMove::Occupied}; }

    static CommandError illegal(IllegalMove why) { return CommandError{Kind::IllegalMove, why}; }

    bool operator==(const CommandError&) const = default;
};

// "no-such-node", "cannot-delete-root", "illegal-move", "invalid-shift", "has-moves",
// "too-large", "invalid-identifier": what the localisation matches on. For IllegalMove the
// reason's own word comes from kind_word(IllegalMove).
std::string_view kind_word(const CommandError& e);

// What an applied command answers.
struct Executed {
    Command inverse;  // applying it undoes the command exactly
    NodeKey select;   // the node the interface should show
};

// Applies the command to the game (needs the game exclusively).
Result<Executed, CommandError> execute(Game& game, Command command);

// Whether the text is a property identifier this program writes: one or more ASCII capital
// letters. Anything else could break the record's structure or change on reload.
bool is_valid_identifier(std::string_view identifier);

// Attached nodes, the root included: the key is live and its parents reach the root.
bool is_attached_node(const Game& game, NodeKey key);

// A stored node outside the tree without a parent (not the root).
bool is_detached_top(const Game& game, NodeKey key);

}  // namespace moriv::game
