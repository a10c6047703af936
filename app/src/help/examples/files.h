#pragma once
// The Files chapter's figures: the ways a game comes in, played in a miniature window over the
// sample game; the file browser with its parts named, its list the browser's own rows over a
// made-up folder; how a player is added in the Open from Server window and one of their games
// opened, drawn from shapes and texts on sample names; the beginning of what a save writes;
// what the two copy commands take from the sample game's tree; and the table of the SGF
// properties in which this program and three others keep their analysis. No click in a figure
// reaches the servers, the network, a file, the clipboard, the document numbers or the open
// game: each works on its own copy.
//
// Thread contract: `typed_prefix`, `format_rows`, `opening_shows` and `taken_nodes` are pure
// (any thread); the texts read the catalogue; `draw` and `refresh_clipboard` run on the UI
// thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "help/examples/demo.h"
#include "help/examples/figures.h"
#include "help/examples/navigate.h"
#include "help/examples/store.h"
#include "input/actions.h"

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
inline constexpr float OPENING_HEIGHT = 250;
inline constexpr float BROWSER_HEIGHT = 330;
inline constexpr float SERVERS_HEIGHT = 224;
inline constexpr float FORMATS_HEIGHT = 128;
inline constexpr float CLIPBOARD_HEIGHT = 200;
// The saved text's frame: its legend row and insets, the text's own height coming on top.
inline constexpr float SAVING_EXTRA_HEIGHT = 42;

// Draws the figure of that index at the full available width; an index past the last figure
// draws nothing and takes no room. A figure not built yet draws the frame saying it comes
// later.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's caption texts in the interface language, for the search index; none for an
// index past the last figure or a figure not built yet.
std::vector<std::string> captions(std::uint8_t index);

// The texts a figure's strip shows, in step order, with the reader's own keys; the search
// takes `captions`, which leave out the opening figure's steps that name a key or a menu.
std::vector<std::string> shown_captions(std::uint8_t index, const FigureEnv& env);

// ---- Opening a game.

// The six step captions: the drop, File › Open with its key, the paste with its key, Open from
// Server by its menu path, the replace question and the landing.
std::vector<std::string> opening_captions(const FigureEnv& env);

// A row of the figure's File menu: a command with its label and the chord of its first
// binding (empty without one), or a separator (no command).
struct FileMenuRow {
    std::optional<input::actions::Action> action;
    std::string label;
    std::string shortcut;
    bool operator==(const FileMenuRow&) const = default;
};

// The menu bar's File menu as the figure draws it: its command rows and separators, the Open
// Recent submenu left out (it lists the reader's own files).
std::vector<FileMenuRow> file_menu_rows(const FigureEnv& env);

// The titles of the first five menus of the bar, File to Game.
std::vector<std::string> menu_bar_titles();

// The menu bar's title for the sample file once opened, without and with the unsaved mark.
// Made from the catalogue alone: the figure opens no document, so it takes no document
// number and the next real untitled game is numbered as if the figure had never run.
struct BarTitles {
    std::string clean;
    std::string modified;
};

BarTitles sample_bar_titles();

// What the miniature window shows at a step and phase of the opening figure: before the new
// game lands an empty bar title and the empty board (in the replace step the sample's position
// after move 9, its title marked unsaved), after it the sample game at its last move.
enum class ShownTitle : std::uint8_t { None, Clean, Modified };

struct OpeningShows {
    bool landed = false;
    std::size_t move = 0;  // the main line's index shown
    ShownTitle title = ShownTitle::None;
    bool operator==(const OpeningShows&) const = default;
};

OpeningShows opening_shows(std::size_t step, float phase, std::size_t last_move);

// ---- Open from Server.

// The six step captions: Add, the server, the name and Look up, the pick and Add, the list,
// the double click.
std::vector<std::string> server_captions();

// The part of `name` typed at phase p of the typing step: the first ⌈2pc⌉ of its c characters,
// never more than c, cut between two UTF-8 characters (a byte that is no character's start
// counts with the one before it). p outside 0…1 (or NaN) is taken as its nearest end.
std::string typed_prefix(std::string_view name, float p);

// ---- What a save writes.

// A piece of the saved text as the figure colours it.
enum class SgfTokenKind : std::uint8_t {
    Punctuation = 0,  // brackets, semicolons, parentheses, line breaks, the closing "…"
    GameProperty = 1,
    GameValue = 2,
    AnalysisProperty = 3,  // AP, MVA, MVN, SBKV, SBKS
    AnalysisValue = 4,
    Size = 5,  // the size of a value shown shortened
};

struct SgfToken {
    std::string text;
    SgfTokenKind kind = SgfTokenKind::Punctuation;
    bool operator==(const SgfToken&) const = default;
};

// The first four nodes of an SGF text as pieces, each node on its own line, the text ending in
// "…" after the fourth. A value of more than `limit` characters shows its first `limit`, "…"
// and its size in bytes; an escaped "]" does not end a value.
std::vector<SgfToken> sgf_tokens(std::string_view text, std::size_t limit);

// The height the pieces take flowed into lines of `width` (a line break piece starts a new
// line, a piece that does not fit goes to the next one). UI thread: it measures with the atlas.
float sgf_text_height(const std::vector<SgfToken>& tokens, float width);

// The SGF text a save of the sample game writes, with the ownership and policy maps or
// without them.
std::string saved_sgf(const demo::Demo& demo, bool maps);

// ---- What the copy commands take.

// The clipboard figure's own choice and selection on the sample game. The game is built anew
// in each language with node keys of its own, so the layout, the selection and the texts
// remember the language they were made in: on a change the selection is found again by its
// way down from the root and everything else is made afresh (a key of the old game is never
// used on the new one).
struct ClipboardState {
    std::string language;
    navigate::TreeLayoutCache layout;
    game::NodeKey selected{};
    std::vector<std::size_t> selected_path;  // the child taken at each node from the root
    bool whole_game = false;                 // Copy SGF chosen, else Copy Branch
    std::vector<SgfToken> game_tokens;
    std::optional<game::NodeKey> branch_for;
    std::vector<SgfToken> branch_tokens;
};

// Brings the state up to the sample game of the language in force: the layout, the selection
// (the main line's node after move 14 at first) and the texts of the game and of the branch.
void refresh_clipboard(ClipboardState& state, const demo::Demo& demo);

// The nodes the chosen command takes: every node of the game, or the selection and all below
// it.
std::vector<game::NodeKey> taken_nodes(const ClipboardState& state, const demo::Demo& demo);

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
