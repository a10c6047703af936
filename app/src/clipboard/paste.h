#pragma once
// Pasted text: what it is (a whole record, a branch, a link to a game on the web) and where it
// goes. Whole records open in place of the game through the one road of a replacing record
// (behind "Replace this game?" over unsaved edits or repairs); branches are added as
// variations of the current node, each one undo step; links go to Open from URL.
//
// Example: "(;GM[1]SZ[19];B[pd])" pasted with the paste keys opens as a record; the same from
// the Paste Branch menu row adds B[pd] as a variation; "https://…/game/1" is a link.
//
// Thread contract: UI thread only (the classifiers are pure and run anywhere).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/sgf/errors.h"
#include "moriv/sgf/node.h"
#include "moriv/sgf/record_format.h"

#include "clipboard/state.h"
#include "document.h"
#include "events/app_event.h"
#include "input/keymap.h"

namespace moriv::app::clipboard {

enum class LinkKind : std::uint8_t { Link, UnopenableLink, NotALink };

// What a pasted text is as a link; `text` is the trimmed text for the two link kinds.
struct PasteLink {
    LinkKind kind = LinkKind::NotALink;
    std::string text;
    bool operator==(const PasteLink&) const = default;
};

// The text without the Unicode White_Space at either end.
std::string_view trim_white_space(std::string_view text);

// A single word "scheme://rest" with a scheme of ASCII letters, digits, "+", "-" and "."
// (a letter first) is a link; one this program downloads (an http or https address with a
// host and no user name) is a link it can open, any other is an unopenable link.
PasteLink classify_paste(std::string_view text);

// Whether the text holds a whole game record: a GIB, NGF or UGF record, or SGF whose first
// game's root carries GM, SZ or FF.
bool looks_like_sgf(std::string_view text);

// The root-only properties a pasted game loses before its moves become a branch, in order.
const std::vector<std::string_view>& root_only_properties();

// The branches pasting the text adds: each game tree of it, with the root-only properties
// taken off a game's root, and a root left empty replaced by its children. A text that does
// not parse gives the reader's error; one that gives no branch, NoGames.
Result<std::vector<sgf::SgfNode>, sgf::SgfError> extract_sgf(std::string_view text);

// The 1-based line of the error's offset in the text (clamped to its length).
std::uint64_t error_line(std::string_view text, const sgf::SgfError& error);

// Where a pasted text goes.
enum class Route : std::uint8_t { Branch, Record, Link, UnopenableLink };

// The routing of one paste: `kind` is where a branch paste was asked for, `v_pastes_branch`
// whether the key map's first binding of V with the held modifiers is paste_subtree.
Route choose_route(PasteIntent kind, bool v_pastes_branch, std::string_view text);

// The record a pasted text holds, or why it holds none: the body of the paste's read task. The
// format is told from the content alone.
event::PasteLoaded read_pasted(std::string_view text);

// What a paste says once its record is in: an SGF record "Pasted SGF from the clipboard",
// another format "Imported a GIB record from the clipboard; Save will ask for an .sgf path",
// each with its warnings line when the reader warned.
std::string paste_message(std::optional<sgf::RecordFormat> format,
                          const std::optional<std::string>& warnings);

}  // namespace moriv::app::clipboard
