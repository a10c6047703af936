#pragma once
// The help window: one page of the book at a time, with Back, Forward and a search field
// across its top, the contents (or the search results) down its left side and the page in the
// rest. It keeps the reader's history, opens at a page another part of the program asks for,
// and hands the commands a page's buttons ask for back to the caller.
//
// The open flag is the caller's (the program's window flags, which Escape and Close Window
// also clear); everything else lives here for the whole run.
//
// Thread contract: UI thread only.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "help/book.h"
#include "help/search.h"
#include "input/actions.h"
#include "input/keymap.h"

namespace moriv::app::help::examples {
struct FigureEnv;
class DemoStore;
// A new, empty figure store (its type stays out of this header, which the whole program reads).
std::shared_ptr<DemoStore> new_store();
}  // namespace moriv::app::help::examples

namespace moriv::app::help {

struct HelpWindow {
    HelpPage page = HelpPage::Welcome;
    std::vector<HelpPage> back;     // most recent last; no limit
    std::vector<HelpPage> forward;  // most recent last; no limit
    std::string query;
    std::vector<std::string> highlights;  // the query's words when opened from the search
    std::optional<std::pair<std::string, std::vector<search::SearchHit>>> cached_search;
    std::optional<search::HelpIndex> index;
    bool scroll_to_top = false;
    bool focus_search = false;
    bool search_had_focus = false;
    // A page was opened from the search (Enter, a hit): the keyboard has left the field, and
    // the next Escape empties it rather than closing the window.
    bool escape_clears = false;
    // Enter opened a page from the search: its title takes the keyboard when it is drawn.
    bool focus_page = false;
    // The count of topics found last announced to a screen reader (empty: none since the
    // search was last emptied).
    std::string count_told;
    float contents_width = 250;  // the side panel's width in points; the splitter changes it
    // What this build brings to the engine's setup, which the engine pages describe.
    EngineFacts engine;
    // The figures' memory and the sample game: kept across pages, closing and languages.
    std::shared_ptr<examples::DemoStore> store = examples::new_store();
};

// The help command: flips `open`; a window just opened puts the keyboard in the search field
// and drops the cached search, so the next search runs again. The index stays while the
// language, the key bindings, the coordinate style, the catalogues' texts and the engine
// facts it was built with stand (the search builds it again when one of them changed).
void toggle(HelpWindow& w, bool& open);

// Opens the window at a page (Help on This Panel, the screenshot scene): the page shown goes
// onto Back when it differs, Forward empties; the highlights always clear and the page scrolls
// to the top. The search field does not take the keyboard.
void open_at(HelpWindow& w, bool& open, HelpPage page);

// A page chosen from the search: as a navigation, and the query's words become the highlights;
// the next Escape empties the search field first.
void open_page(HelpWindow& w, HelpPage page);

// One navigation (contents, links, previous and next): Back gets the page shown when it
// differs, Forward empties; highlights clear; scroll to the top.
void navigate(HelpWindow& w, HelpPage page);

// The body, each frame: the top bar, the search, the contents or hits, the page. Answers the
// commands the page's buttons asked for. Figures are drawn with `figures` (without it, their
// frames only); a running one asks for a repaint through `w.store->take_repaint()`.
std::vector<input::actions::Action> show(HelpWindow& w,
                                         const input::keymap::Keymap& keymap,
                                         bool apple_keys,
                                         const examples::FigureEnv* figures = nullptr);

// The window while `open` is set, 980 × 680 the first time; none when its body did not run.
std::optional<std::vector<input::actions::Action>> window(
    HelpWindow& w,
    bool& open,
    const input::keymap::Keymap& keymap,
    bool apple_keys,
    const examples::FigureEnv* figures = nullptr);

}  // namespace moriv::app::help
