#pragma once
// Drawing one built help page: the page column, the header (chapter, title, lead), every block
// in order and the footer with the previous and next links; and the help text's inline markup
// (key chords and command or menu labels inside a sentence) with the search terms marked.
//
// The page talks back through two per-frame records the window owns: a clicked link writes its
// page into the navigation slot (a later write in the frame replaces an earlier one), a clicked
// command button appends its command to the command list. The page itself runs nothing.
//
// Thread contract: UI thread only, inside the toolkit's frame (the run splitting and the
// highlight marks are pure and run anywhere).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "help/book.h"
#include "input/actions.h"
#include "input/keymap.h"

namespace moriv::app::help::examples {
struct FigureEnv;
class DemoStore;
}  // namespace moriv::app::help::examples

namespace moriv::app::help::render {

enum class RunKind : std::uint8_t { Plain, Chord, Label };

struct Run {
    RunKind kind = RunKind::Plain;
    std::string text;
    bool operator==(const Run&) const = default;
};

// The text cut at its marks: U+E000 switches to a chord, U+E002 to a label, U+E001 and U+E003
// back to plain; the marks never belong to a run and runs without characters are dropped, so
// unbalanced, doubled or trailing marks never make an empty run.
std::vector<Run> split_runs(std::string_view text);

// One stretch of a run, marked when it lies inside an occurrence of a highlight term.
struct Stretch {
    std::string text;
    bool marked = false;
    bool operator==(const Stretch&) const = default;
};

// The run cut into maximal stretches of equally marked characters. Each term, lower-cased as
// the search does, is marked where a word of the text begins with it, as the search ranks it
// ("the" marks the start of "there", never the middle of "others"); a term of a script written
// without spaces (Chinese, Japanese…) wherever it occurs, overlapping occurrences included; a
// term of one character only where it is a word of its own. Texts keep their own case. An
// empty term, or one longer than the text, marks nothing.
std::vector<Stretch> mark_terms(std::string_view text, const std::vector<std::string>& terms);

// What the page is drawn with.
struct RenderContext {
    const input::keymap::Keymap* keymap = nullptr;
    std::vector<std::string> highlight;  // the current search words; empty when none
    bool apple_keys = false;
    // What figure blocks are drawn with; without them a figure block shows its frame only.
    const examples::FigureEnv* figures = nullptr;
    examples::DemoStore* store = nullptr;
    // The page's title takes the keyboard (a page opened from the search by Enter), so that a
    // screen reader reads the page from there.
    bool focus_title = false;
};

// The per-frame records the page writes into.
struct PageOutput {
    std::optional<HelpPage> navigate;
    std::vector<input::actions::Action> commands;
};

// Rich text wrapped at `wrap_width` at the cursor, at `size` points in `colour` (straight
// alpha); the cursor moves below it.
void rich_text(std::string_view text,
               float size,
               ImU32 colour,
               const std::vector<std::string>& highlight,
               float wrap_width);

// The whole page in the current window: header, blocks and footer inside the page column.
void page_column(HelpPage page, const HelpDoc& doc, const RenderContext& ctx, PageOutput& out);

void page_header(HelpPage page, const HelpDoc& doc, const RenderContext& ctx);
void blocks(const HelpDoc& doc, const RenderContext& ctx, PageOutput& out);
void page_footer(HelpPage page, PageOutput& out);

}  // namespace moriv::app::help::render
