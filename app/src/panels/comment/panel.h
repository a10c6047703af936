#pragma once
// The Comment area's drawing: a title box (the node's N), a note box (the user's part of the
// node's C) that fills the area, and under it the shortcut line while the note has the
// keyboard and, read only, the words a review program wrote into the same comment.
//
// The boxes edit the texts of a `CommentEditorState`; what the user did in this frame comes
// back as at most one `CommentEdit`, which the caller applies to the state's node.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <imgui.h>

#include "moriv/game/game.h"

namespace moriv::app::panels::comment {

// The most the note box takes, in bytes: more would make every frame of the box (which lays
// out its whole text) slow, and other programs' record readers cut comments far shorter. A
// paste or a key that would make the note longer is cut to fit. A note already longer (read
// from a record) is shown in part, read only: its first NOTE_LIMIT bytes, with a line saying
// how much more the record holds, which stays in it as it is.
inline constexpr std::size_t NOTE_LIMIT = 64 * 1024;

// The characters (not bytes) of UTF-8 text.
std::size_t characters(std::string_view text);

// The longest start of `text` of at most `bytes` bytes that ends between two characters.
std::size_t fitting(std::string_view text, std::size_t bytes);

// The texts of the Comment boxes and the node they belong to. One for all Comment areas.
struct CommentEditorState {
    std::string note;   // the user's part of the node's C
    std::string title;  // the node's N as stored (not trimmed)
    game::NodeKey node;
    // The edit revision of the document when the texts were loaded.
    std::uint64_t revision = 0;
    // The document the texts were loaded from (none before the first load).
    std::optional<std::uint64_t> document;
    // Raised by every load: part of the boxes' identifiers, so that a box being typed into
    // takes the loaded text instead of keeping its own.
    std::uint32_t loads = 0;
    bool title_focused = false;  // the title box had the keyboard in the last frame
    bool note_focused = false;   // the note box had the keyboard in the last frame
    // The characters the note box left out this frame to keep within NOTE_LIMIT, for the
    // caller to say so; the caller clears it.
    std::size_t cut = 0;
    // The characters of the node's note beyond the part `note` holds (0: it holds all of it).
    // While any are, the box shows that part read only and makes no edit.
    std::size_t hidden = 0;
    // The review's words of the node's comment, and the node and document revision they were
    // read at.
    std::string words;
    std::optional<std::pair<game::NodeKey, std::uint64_t>> words_for;
};

// One pending change: a box's full text.
struct CommentEdit {
    enum class Kind : std::uint8_t { Note, Title };
    Kind kind = Kind::Note;
    std::string text;
    bool operator==(const CommentEdit&) const = default;
};

// What the body shows beside the boxes: the node's stored name (none: no N, or a node not in
// the tree) and the review's words (empty: no block).
struct CommentView {
    std::string_view stored_name;
    std::string_view review_words;
};

// Draws the body in [min, max) and answers the edit made this frame: a Title edit when the
// title box lost the keyboard holding a trimmed text other than the stored name; a Note edit
// whenever the note's text changed (it wins over a title edit of the same frame). Writes the
// two focus flags into the state.
std::optional<CommentEdit> show(
    ImVec2 min, ImVec2 max, ImGuiID id, CommentEditorState& state, const CommentView& view);

}  // namespace moriv::app::panels::comment
