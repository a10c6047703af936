#pragma once
// One KataGo build of the Engine tab as a card: a header row with the build's name as a radio
// button and, at the row's right end, its Remove and Download buttons and the In use label;
// under it the indented detail lines. The card answers what the reader asked of it; the tab
// acts on the answer.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine_setup/state.h"

namespace moriv::app::windows::engine_setup {

struct BuildCard {
    std::string name;
    bool chosen = false;  // the build the tab has selected
    bool in_use = false;  // the build the running engine uses
    bool enabled = true;  // the build can be selected
    bool removable = false;
    // The download state: the build is not on this computer yet, or is being installed now.
    bool needs_download = false;
    bool installing = false;
    std::uint64_t download_size = 0;  // what the Download button names on a metered connection
    std::vector<std::string> details;
};

// The card's answer.
inline constexpr std::uint8_t CARD_NOTHING = 255;
inline constexpr std::uint8_t CARD_CHOOSE = 6;
inline constexpr std::uint8_t CARD_DOWNLOAD = 7;
inline constexpr std::uint8_t CARD_REMOVE = 8;

// From the right end of the current area leftwards: Remove when the build is removable (sets
// CARD_REMOVE), Download when it is chosen and still to download (sets CARD_DOWNLOAD; on a
// metered connection the button names the size), and the In use label.
void build_card_actions(const BuildCard& card,
                        std::uint8_t& action,
                        const app::engine_setup::SetupState* setup);

}  // namespace moriv::app::windows::engine_setup

namespace moriv::app::panels::widgets {

// The card's header row: the radio button (greyed and inert unless the card is enabled; a
// click chooses the build, except on the build already chosen and in use), then the actions in
// an area over the rest of the row.
void details_section_header(const windows::engine_setup::BuildCard& card,
                            std::uint8_t& action,
                            const app::engine_setup::SetupState* setup);

// The whole card: the header row, the detail lines indented under it, 4 points of space.
// Answers CARD_NOTHING or what the reader clicked.
std::uint8_t details_section(const windows::engine_setup::BuildCard& card,
                             const app::engine_setup::SetupState* setup);

}  // namespace moriv::app::panels::widgets
