#pragma once
// The force layout of "Darodavuz Nodes": every node a body on springs. Edges pull toward a
// rest length, nodes repel and keep a gap between their discs, each node is nudged to carry on
// its parent's direction, and either a pull along x by depth or a pull toward each stone's
// point of the board sets the shape. A cooling factor (alpha) scales every force and decays
// toward its target; velocities are damped each step. Fixed steps and fixed directions for
// coincident bodies make two runs bit-identical.
//
// Thread contract: pure functions over the state they are given; any thread.
#include <cstddef>
#include <optional>
#include <vector>

#include "panels/graph/arrange.h"
#include "panels/graph/tree.h"

namespace moriv::app::panels::graph {

struct Body {
    Vec2 pos;
    Vec2 vel;
    bool pinned = false;
    bool operator==(const Body&) const = default;
};

// The simulation's part of an area's graph state.
struct Bodies {
    std::vector<MovePath> paths;  // the path of each body's node
    std::vector<Body> bodies;     // in node order of the tree last synced
    float alpha = 1.0F;
    float alpha_target = 0.0F;
};

namespace physics {

// The rest length of the edge into a node.
float rest_length(const GraphNode& node);

// Makes the bodies match the nodes, keeping the body of every path already known and
// spawning the others next to their parents.
void sync(Bodies& state, const std::vector<GraphNode>& nodes);

std::vector<float> charges(const std::vector<GraphNode>& nodes,
                           const std::vector<std::uint32_t>& in_degrees);

// One step. `radii` one per node (missing ones count 0); `targets` empty, or one optional
// board point per node.
void step(Bodies& state,
          const GraphTree& tree,
          const std::vector<float>& radii,
          const std::vector<std::optional<Vec2>>& targets);

// The bodies whose path begins with `prefix`, with the prefix cut off their paths and `shift`
// subtracted from their positions.
Bodies rebase(const Bodies& old, const MovePath& prefix, Vec2 shift);

// Whether the simulation has come to rest.
bool at_rest(const Bodies& state);

}  // namespace physics
}  // namespace moriv::app::panels::graph
