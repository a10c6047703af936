#pragma once
// The property key box with identifier completion: while the box has the keyboard focus, the
// word under the cursor is matched against the SGF property table and a list of the matching
// identifiers opens under the box. The arrow keys move through the list, Enter or Tab put the
// highlighted identifier in place of the word, a click on a row does the same, and Escape
// closes the list until the word changes.
//
// The toolkit's text box reverts its text and lets go of the focus on Escape, and moves the
// focus on Tab, so while the list is open those keys and the arrows are taken out of the
// frame's input before the box sees them; the word is replaced inside the box's own callback,
// where its cursor is known.
//
// Thread contract: UI thread only (the candidates read the message catalogue; the field runs
// inside the toolkit's frame).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

namespace moriv::app::panels::node_props {

// One identifier the list offers and the row that shows it ("AB  Add black").
struct KeyCandidate {
    std::string identifier;
    std::string row;
    bool operator==(const KeyCandidate&) const = default;
};

// The identifiers of the SGF property table, in table order, that begin with the word
// (trimmed, a–z read as A–Z); none for a blank word.
std::vector<KeyCandidate> prop_key_upper(std::string_view word);

// Whether a character (a whole UTF-8 sequence) ends a word: the Unicode White_Space set.
bool is_word_separator(char32_t c);

// The word that ends at the cursor (a byte offset into the UTF-8 text): [begin, cursor).
struct WordSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const WordSpan&) const = default;
};

WordSpan word_at(std::string_view text, std::size_t cursor);

// What the list keeps between frames, in the toolkit's per-id memory of the box's window
// (words are kept as hashes: they are only compared).
struct CompletionState {
    ImGuiID last_word = 0;
    std::optional<ImGuiID> dismissed_word;
    std::size_t selected = 0;
    bool open = false;
    // The word's place in the text when the box last had the focus: a click on a row comes
    // after the box has let go of the focus, and replaces this span.
    WordSpan span;
    // After a click on a row the box takes the focus back with its cursor here.
    std::optional<std::size_t> place_cursor;
};

// The state kept for the box `id` between frames (all empty the first time).
CompletionState load_state(ImGuiID id);
void store_state(ImGuiID id, const CompletionState& state);

// The navigation keys taken out of one frame's input while the list was open.
struct ListKeys {
    int downs = 0;
    int ups = 0;
    bool accept = false;
    bool escape = false;
};

// One frame of the list's choice, without the toolkit: the candidates of the word, the state
// moved by the keys, and the index accepted by an accept key (none when nothing was).
struct ListStep {
    std::vector<KeyCandidate> candidates;
    std::optional<std::size_t> accepted;
};

ListStep step_list(CompletionState& state, std::string_view word, const ListKeys& keys);

// The text with the span replaced by the identifier, and the cursor right after it.
struct Replaced {
    std::string text;
    std::size_t cursor = 0;
    bool operator==(const Replaced&) const = default;
};

Replaced replace_word(std::string_view text, WordSpan span, std::string_view identifier);

// The settings of one completion box; `id` names its state and its list.
struct KeyCompletion {
    ImGuiID id = 0;
    float max_list_height = 200.0F;
};

// What the box did this frame.
struct CompletionResult {
    bool changed = false;                 // the text changed (typed or completed)
    bool entered = false;                 // Enter pressed while no list was open
    bool active = false;                  // the box has the keyboard focus
    bool open = false;                    // the list is shown
    std::optional<std::string> accepted;  // the identifier put in this frame
};

// The key box: `label` is the toolkit's label ("##…"), `hint` the grey text of an empty box,
// `width` its width in points.
CompletionResult key_editor(const char* label,
                            const std::string& hint,
                            float width,
                            std::string& text,
                            const KeyCompletion& settings);

}  // namespace moriv::app::panels::node_props
