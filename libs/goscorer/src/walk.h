#pragma once
// Depth-first walks over the board with an explicit stack. Neighbours are pushed in reverse
// so that they are entered in the order up, down, left, right, exactly as a recursive walk
// would enter them; a walk's side effects therefore happen in the same order as there.
#include <utility>
#include <vector>

#include "model.h"

namespace moriv::goscorer {

// Calls enter(q) for every point the walk reaches, starting at `start`; when enter returns
// true the walk goes on to q's four neighbours (which may lie off the board: enter decides).
template <typename Enter>
void walk_from(Point start, Enter&& enter) {
    std::vector<Point> stack{start};
    while (!stack.empty()) {
        const Point q = stack.back();
        stack.pop_back();
        if (!enter(q))
            continue;
        const auto next = neighbours(q);
        for (auto it = next.rbegin(); it != next.rend(); ++it)
            stack.push_back(*it);
    }
}

// The same, with the point each step came from: enter(q, from, has_from).
template <typename Enter>
void walk_from_with_origin(Point start, Enter&& enter) {
    struct Step {
        Point q;
        Point from;
        bool has_from;
    };

    std::vector<Step> stack{Step{start, Point{}, false}};
    while (!stack.empty()) {
        const Step s = stack.back();
        stack.pop_back();
        if (!enter(s.q, s.from, s.has_from))
            continue;
        const auto next = neighbours(s.q);
        for (auto it = next.rbegin(); it != next.rend(); ++it)
            stack.push_back(Step{*it, s.q, true});
    }
}

}  // namespace moriv::goscorer
