#include "moriv/game/zobrist.h"

namespace moriv::game {

namespace {

// Built by the compiler: there is no first-use initialisation to race on.
constinit const ZobristTable TABLE{};

}  // namespace

const ZobristTable& ZobristTable::get() {
    return TABLE;
}

}  // namespace moriv::game
