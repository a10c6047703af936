#pragma once
// The Files chapter's figures: how a player is added in the Open from Server window and one of
// their games opened, drawn from shapes and texts on sample names, and the table of the SGF
// properties in which this program and three others keep their analysis. A figure only paints:
// no click in it reaches the servers, the network, a file or the open game.
//
// Thread contract: `typed_prefix` and `format_rows` are pure (any thread); `server_captions`
// reads the catalogue; `draw` draws, UI thread only.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "help/examples/figures.h"
#include "help/examples/store.h"

namespace moriv::app::help::examples::files {

// The chapter's figures, by the index a figure block carries (one on each of its pages).
enum class FilesFigure : std::uint8_t {
    Opening = 0,
    Browser = 1,
    Servers = 2,
    Saving = 3,
    Clipboard = 4,
    Formats = 5,
};

inline constexpr std::uint8_t FIGURE_COUNT = 6;

// The heights of the built figures' frames, before the strip under them.
inline constexpr float SERVERS_HEIGHT = 224;
inline constexpr float FORMATS_HEIGHT = 128;

// Draws the figure of that index at the full available width; an index past the last figure
// draws nothing and takes no room. A figure not built yet draws the frame saying it comes
// later.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's caption texts in the interface language, for the search index; none for an
// index past the last figure or a figure not built yet.
std::vector<std::string> captions(std::uint8_t index);

// ---- Open from Server.

// The six step captions: Add, the server, the name and Look up, the pick and Add, the list,
// the double click.
std::vector<std::string> server_captions();

// The part of `name` typed at phase p of the typing step: the first ⌈2pc⌉ of its c characters,
// never more than c, cut between two UTF-8 characters (a byte that is no character's start
// counts with the one before it). p outside 0…1 (or NaN) is taken as its nearest end.
std::string typed_prefix(std::string_view name, float p);

// ---- What other programs store.

// One program of the table: its name, the properties holding its analysis, and whether they
// keep the score and win rate, the candidates, the ownership and the policy.
struct ProgramRow {
    std::string_view program;
    std::string_view properties;
    std::array<bool, 4> keeps{};
};

// The four rows: this program, KaTrain, Lizzie and Sabaki.
std::array<ProgramRow, 4> format_rows();

}  // namespace moriv::app::help::examples::files
