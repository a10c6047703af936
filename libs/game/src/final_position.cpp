/*
 * Builds the preview of a game record: a summary and the board after the last node of the main
 * line. of_bytes checks and imports the bytes, then hands the first game tree to of_tree, which
 * replays that line. Failures are nested variants, and both levels have a display for a readable
 * message and a kind_word for a fixed short word.
 */
#include "moriv/game/final_position.h"

#include "moriv/game/game.h"
#include "moriv/game/rules.h"
#include "moriv/sgf/encoding.h"

#include "node_step.h"

namespace moriv::game {

std::string display(const PreviewError& e) {
    struct Visitor {
        std::string operator()(const preview_error::NotAFile&) const {
            return "not a regular file";
        }

        std::string operator()(const preview_error::Io& io) const {
            return "cannot read the file: " + io.message;
        }

        std::string operator()(const preview_error::Sgf& s) const { return sgf::display(s.error); }

        std::string operator()(const preview_error::Import& i) const {
            return sgf::display(i.malformed);
        }

        std::string operator()(const preview_error::NotText&) const {
            return "not a game record: the bytes are not text";
        }

        std::string operator()(const preview_error::NoGameTree&) const {
            return "no game tree in the file";
        }
    };

    return std::visit(Visitor{}, e);
}

std::string display(const FilePreviewError& e) {
    struct Visitor {
        std::string operator()(const PreviewError& p) const { return display(p); }

        std::string operator()(const TooLarge&) const { return "file larger than 16 MiB"; }
    };

    return std::visit(Visitor{}, e);
}

// The views point at string literals, so they stay valid after e is gone. std::visit needs a call
// for each alternative, so a new error kind won't compile until it is handled here and in display.
std::string_view kind_word(const PreviewError& e) {
    struct Visitor {
        std::string_view operator()(const preview_error::NotAFile&) const { return "not-a-file"; }

        std::string_view operator()(const preview_error::Io&) const { return "io"; }

        std::string_view operator()(const preview_error::Sgf&) const { return "sgf"; }

        std::string_view operator()(const preview_error::Import&) const { return "import"; }

        std::string_view operator()(const preview_error::NotText&) const { return "not-text"; }

        std::string_view operator()(const preview_error::NoGameTree&) const {
            return "no-game-tree";
        }
    };

    return std::visit(Visitor{}, e);
}

std::string_view kind_word(const FilePreviewError& e) {
    struct Visitor {
        std::string_view operator()(const PreviewError& p) const { return kind_word(p); }

        std::string_view operator()(const TooLarge&) const { return "too-large"; }
    };

    return std::visit(Visitor{}, e);
}

namespace final_position {

namespace {

// The root and its first children only, without their variations: the final position never
// looks at variations, so they are not copied into the Game at all.
sgf::SgfNode main_line_copy(const sgf::SgfNode& root) {
    sgf::SgfNode line(root.properties);
    sgf::SgfNode* to = &line;
    for (const sgf::SgfNode* from = &root; !from->children.empty();) {
        from = &from->children.front();
        // Each copied node gets just one child, so no later emplace_back moves a node that the
        // pointer refers to.
        to = &to->children.emplace_back();
        to->properties = from->properties;
    }
    return line;
}

}  // namespace

Result<FinalPosition, GameError> of_tree(const sgf::SgfNode& root) {
    auto built = from_sgf(main_line_copy(root), true);
    if (!built)
        return fail(built.error());
    const Game& game = *built;
    const std::vector<NodeKey> line = game.main_line();

    // The same step as the game's own positions (detail::apply_node), but with one board
    // carried down the line instead of a cached board per node, so that a record of a
    // million moves costs one board, not a million.
    const bool use_superko = rules::uses_superko(game.rules());
    PositionHashes seen;
    // Passed instead of seen when the rules have no superko; it stays empty.
    const PositionHashes none;
    Board board(game.width(), game.height());
    for (const NodeKey key : line) {
        (void)detail::apply_node(board, game.entry(key), game.rules(), use_superko ? seen : none);
        // The hash goes in after the node is applied, so apply_node is given only the positions
        // before its own: at the third node, those left by the first two.
        if (use_superko)
            seen.insert(board.hash());
    }

    FinalPosition out{board, std::nullopt};
    // Only the last node counts: if it holds no move, last_move stays empty even when earlier
    // nodes had moves. The line must have at least one key here.
    if (const auto move = game.entry(line.back()).move())
        out.last_move = move->point();
    return out;
}

Result<Preview, PreviewError> of_bytes(std::optional<std::string_view> extension,
                                       std::string_view bytes) {
    if (!sgf::encoding::is_text(bytes))
        return fail(PreviewError{preview_error::NotText{}});
    const sgf::RecordFormat format = sgf::import::detect_format(bytes, extension);
    auto imported = sgf::import::import(bytes, format);
    if (!imported) {
        // Wraps either importer failure with the original error kept inside, which display later
        // passes to sgf::display.
        struct Visitor {
            PreviewError operator()(const sgf::SgfError& e) const { return preview_error::Sgf{e}; }

            PreviewError operator()(const sgf::Malformed& m) const {
                return preview_error::Import{m};
            }
        };

        return fail(std::visit(Visitor{}, imported.error().error));
    }
    // An import can succeed with no game in it, and front() below needs at least one.
    if (imported->collection.empty())
        return fail(PreviewError{preview_error::NoGameTree{}});
    const sgf::SgfNode& first = imported->collection.front();
    Preview out;
    out.summary = sgf::import::summarize(first);
    // A tree that of_tree refuses still gives a preview: the error is dropped, the summary is kept
    // and position is left as it was.
    if (auto position = of_tree(first))
        out.position = std::move(*position);
    return out;
}

}  // namespace final_position

}  // namespace moriv::game
