#pragma once
// Pastes carried out on the application: branches into the open game, records in its place,
// links to Open from URL (UI thread).
#include <string>
#include <string_view>
#include <vector>

#include "moriv/sgf/node.h"

#include "clipboard/paste.h"
#include "document.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::clipboard {

// Whether the key map's first binding of V with these modifiers is paste_subtree.
bool v_pastes_branch(const input::keymap::Keymap& keymap, const Modifiers& held);

// Routes one pasted text (see choose_route) and carries it out.
void route_paste(App& app, const std::string& text, PasteIntent kind, const Modifiers& held);

// Adds each branch as the last variation of the current node, each one undo step; a refused
// branch is a warning and the others still go in. The application then goes to the top of
// the first branch added (the current node when it was refused).
void paste_branches(App& app, std::vector<sgf::SgfNode> branches);

// Opens Open from URL with the address in its field (and not the last one's failure) and
// starts its download.
void open_link(App& app, const std::string& link);

// Reads the text as a record and offers it in place of the open game; a text that does not
// read is a warning and changes nothing. With a background runtime the text is read there
// (`spawn_read`) and the answer comes back as a PasteLoaded event; without one (an interface
// test) it is read at once.
void open_record_text(App& app, std::string_view text);

// Reads the text as a record on the runtime's blocking pool and posts PasteLoaded; a job that
// failed itself posts an unreadable paste.
void spawn_read(App& app, std::string text);

// Offers a record read from pasted text in place of the open game, as a pasted record.
void offer_pasted(App& app, document::LoadedRecord record);

// Reads the system clipboard for a paste and routes its text with the intent once it is in:
// the read runs off the frame (see clipboard/reader.h), so a clipboard owner that is slow to
// answer, or never does, holds up no frame; `take_read_paste` routes the answer in a later
// frame, whole, or says why there is none. A paste asked for while one still waits is refused
// with a notice. Without a reader (no window) the toolkit's clipboard is read and routed now.
void read_and_route(App& app, PasteIntent kind, const Modifiers& held);

// Routes the paste whose clipboard text has come since the last frame; a read that failed (its
// owner did not answer, or the clipboard could not be reached) is a warning and changes
// nothing. Called once a frame, after the frame's commands; nothing while no answer has come.
void take_read_paste(App& app);

// A paste asked for by a command (Paste Branch or Paste SGF): the clipboard is read as
// `read_and_route` says, with the intent (Menu, or Key while the frame's key presses run;
// None for a whole-record paste).
void request_paste(App& app, bool branch);

}  // namespace moriv::app::clipboard
