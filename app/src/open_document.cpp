#include "open_document.h"

#include "moriv/review/review.h"

namespace moriv::app {

OpenDocument::OpenDocument()
    : review_(std::make_unique<review::Review>(
          review::make(game::new_game(19, 19, game::Rules(), 6.5), nullptr, {}))),
      current(review_->game.root()) {}

OpenDocument::~OpenDocument() = default;

const game::Game& OpenDocument::game() const {
    return review_->game;
}

game::Game& OpenDocument::game() {
    return review_->game;
}

void OpenDocument::replace_review(std::unique_ptr<review::Review> review) {
    review_ = std::move(review);
    review_generation += 1;
    history = game::History{};
    current = review_->game.root();
    line_node.reset();
    unreadable_analysis.clear();
    // Node keys name nodes of one game only: the boards' overlays go with it.
    board_overlays.clear();
}

}  // namespace moriv::app
