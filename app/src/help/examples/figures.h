#pragma once
// Where a figure block of a help page meets its chapter's figure code: each figure is drawn
// in a child area of its own (so its hover, drags and state keys are its own), handed to its
// family's draw function with the figure environment and the figure store.
//
// Thread contract: UI thread only, inside the frame that draws the page.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/review/classes.h"

#include "board_style.h"
#include "help/book.h"
#include "help/examples/store.h"
#include "input/keymap.h"
#include "settings/settings.h"

namespace moriv::app::help::examples {

// What a figure takes of the user's settings, so that it looks like the user's own board and
// keys. Assembled afresh every frame by whoever shows the help window.
struct FigureEnv {
    app::board::BoardStyle board_style;
    moriv::review::MistakeClasses mistake_classes = moriv::review::classes::defaults();
    const input::keymap::Keymap* keymap = nullptr;      // never null while a page is drawn
    const app::settings::Settings* settings = nullptr;  // never null while a page is drawn
    bool apple_keys = false;
    // What this build brings to the engine's setup: a figure of the engine shows only the
    // states and buttons this build can reach.
    EngineFacts engine{};
};

// The figure families: a chapter's place in the book plus 2, the Panels chapter having two
// (its analysis panels 0 and its record panels 1; the value 7 is never used).
enum class Family : std::uint8_t {
    AnalysisPanels = 0,
    RecordPanels = 1,
    Start = 2,
    Board = 3,
    Navigate = 4,
    Analysis = 5,
    Review = 6,
    Editing = 8,
    Layout = 9,
    Files = 10,
    Settings = 11,
    Engine = 12,
    Support = 13,
};

// The family a figure's first byte names: 0 and 1 are the two panel families, any other byte
// is a chapter's (a byte past the last chapter, or 7, reads as Support and Panels'
// analysis half respectively — they name no figure the book has).
Family family_of(std::uint8_t byte);

// The toolkit id of a figure's area under the current window: distinct for distinct figures
// and for the same figure under another page area.
std::uint32_t figure_area_id(HelpFigure figure);

// A figure's state key: its area's id combined with a short key text, never the null key.
FigureKey figure_key(std::uint32_t area_id, std::string_view key_text);

// Opens the figure's child area and draws the figure in it.
void figure_scope(HelpFigure figure, const FigureEnv& env, DemoStore& store);

// Calls the draw function of the figure's family with its index.
void draw_figure(HelpFigure figure, const FigureEnv& env, DemoStore& store);

// The figure's caption texts for the help search index, from its chapter's captions function
// in the interface language, as the figure reads in a build with `engine`; none for a chapter
// whose figures give the index nothing yet.
std::vector<std::string> figure_captions(HelpFigure figure, const EngineFacts& engine);

// A figure whose chapter has not got its figures yet: its frame with one line saying so.
void figure_to_come(std::uint8_t index, const FigureEnv& env, DemoStore& store);

}  // namespace moriv::app::help::examples
