#pragma once
// The engine chapter's build-list figure: the Engine tab's build cards in miniature, on three
// sample builds, with numbered badges on the parts of a card that the page explains one by
// one. Choosing a build by its name works on the figure's own state; Remove and Download do
// nothing. The cards repeat the Engine tab's card: a header row (the name as a radio button,
// at the right end the buttons, the In use label and the status), the indented details and
// 4 points of space.
//
// Thread contract: `backend_cards` reads the catalogue (any thread that may); the rest draws,
// UI thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "help/examples/figures.h"
#include "help/examples/store.h"

namespace moriv::app::help::examples::engine {

struct FigureBuildCard {
    std::string name;
    std::string description;
    std::string version;
    std::string status;
    std::optional<std::string> note;
    bool downloaded = false;
};

// The three sample builds, in list order: CUDA (recommended for a sample graphics card,
// downloaded), OpenCL (to download) and the processor build (downloaded).
std::vector<FigureBuildCard> backend_cards();

struct FigureMarker {
    std::uint64_t number = 0;
    float x = 0;
    float y = 0;
    bool operator==(const FigureMarker&) const = default;
};

// The figure's state under the key "builds": the chosen card, the card in use and the
// channel choice of the heading row.
struct BuildsState {
    std::uint64_t chosen = 0;
    std::uint64_t in_use = 0;
    bool channel = false;
};

// What a card is drawn with; the references reach the figure state and the frame's markers.
struct CardContext {
    bool chosen;
    const FigureBuildCard& card;
    std::uint64_t& chosen_index;
    std::uint64_t& in_use_index;
    std::uint64_t index;
    std::vector<FigureMarker>& markers;
    bool in_use;
    bool& remove_marked;  // the frame's Remove badge is placed
};

// From the right end leftwards: Remove (a downloaded build not in use; the first one in the
// frame gets badge 7), then 20 points; Download (a build to download, when chosen); the In use
// label with badge 6, then 20 points; the status text, with badge 5 on the second card.
void build_card_actions(const FigureBuildCard& card,
                        bool in_use,
                        bool& remove_marked,
                        std::vector<FigureMarker>& markers,
                        bool chosen,
                        std::uint64_t index);

// The radio button of the card's name (a click chooses the card and, when its build is
// downloaded, puts it in use; badge 1 on the first card), then the actions over the rest of
// the row.
void build_card_header(const CardContext& c);

// The note in the strong text style, the description, the version line in the weak style;
// badges 2 to 4 on the first card.
void build_card_details(const FigureBuildCard& card,
                        std::uint64_t index,
                        std::vector<FigureMarker>& markers);

void build_card(const CardContext& c);

// The figure's height.
inline constexpr float BUILDS_HEIGHT = 300;

struct NameBox {
    ImVec2 min;
    ImVec2 max;
};

// What a frame of the figure placed: its badges in the order recorded, and each card's name.
struct BuildsDrawn {
    std::vector<FigureMarker> markers;
    std::vector<NameBox> names;
};

// The Engine tab's heading with its channel field on the figure's flag: "Which engine to use",
// then the Channel label and its drop-down of Stable and Beta, a choice taking effect at once.
void heading_row(bool& beta);

// The framed figure at the cursor on this state: the heading row, 4 points, the cards, and
// their badges painted over them.
BuildsDrawn builds_figure(BuildsState& state);

}  // namespace moriv::app::help::examples::engine
