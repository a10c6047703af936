/*
 * Offers a list of SGF property identifiers under a text box and puts the chosen one in place of
 * the word that ends at the cursor. Each frame key_editor loads the box's state, takes the list's
 * keys if the list was open in the last frame, and runs the text box, whose callback finds the
 * word and steps the list. When the callback did not run, the same step is made on the last word
 * of the text. The list is then drawn, a click on a row is applied, and the state is stored for
 * the next frame, so keys must be taken before the box and the state stored after the list.
 */
#include "panels/node_props/completion.h"

#include <algorithm>

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "moriv/sgf/properties.h"

#include "i18n/i18n.h"
#include "input/text_edit_menu.h"
#include "ui/access.h"
#include "ui/ui_state.h"

namespace moriv::app::panels::node_props {
namespace {

// The code point that starts at `at` and the byte after it; a broken sequence reads as one
// byte of its own.
std::pair<char32_t, std::size_t> decode(std::string_view s, std::size_t at) {
    const auto b = static_cast<unsigned char>(s[at]);
    std::size_t len = 1;
    char32_t c = b;
    // The lead byte gives the length and its own low bits of the code point. The bytes E3 80 80
    // start with 3, then 3 << 6 gives 0xC0, and 0xC0 << 6 gives 0x3000, the ideographic space.
    if (b >= 0xF0) {
        len = 4;
        c = b & 0x07U;
    } else if (b >= 0xE0) {
        len = 3;
        c = b & 0x0FU;
    } else if (b >= 0xC0) {
        len = 2;
        c = b & 0x1FU;
    }
    // The length check comes before the loop so that a sequence cut off by the end of the text is
    // not read past it.
    if (len == 1 || at + len > s.size())
        return {b, at + 1};
    for (std::size_t i = 1; i < len; ++i) {
        const auto cont = static_cast<unsigned char>(s[at + i]);
        if ((cont & 0xC0U) != 0x80U)
            return {b, at + 1};
        c = (c << 6) | (cont & 0x3FU);
    }
    return {c, at + len};
}

// Cuts separators from both ends and keeps those inside: " b " gives begin 1 and last 2, so "b". A
// word of separators alone leaves last equal to begin and gives an empty string.
std::string trimmed_word(std::string_view word) {
    std::size_t begin = 0;
    std::size_t end = word.size();
    while (begin < end) {
        const auto [c, next] = decode(word, begin);
        if (!is_word_separator(c))
            break;
        begin = next;
    }
    // Trailing: walk forward and remember where the last non-blank ended.
    std::size_t last = begin;
    for (std::size_t at = begin; at < end;) {
        const auto [c, next] = decode(word, at);
        if (!is_word_separator(c))
            last = next;
        at = next;
    }
    return std::string(word.substr(begin, last - begin));
}

// Which navigation keys were pressed this frame, taking them out of the frame's input so
// that the text box does not see them.
int take_key(ImGuiKey key) {
    ImGuiIO& io = ImGui::GetIO();
    const int index = io.KeyMap[key];
    // An unmapped key has a negative index. Repeats count as presses here, so holding an arrow key
    // keeps the selection moving.
    if (index < 0 || index >= static_cast<int>(IM_ARRAYSIZE(io.KeysDown)) ||
        !ImGui::IsKeyPressed(index, true))
        return 0;
    io.KeysDown[index] = false;
    // A duration of 0 is how the toolkit knows a key pressed in this frame, and a negative one
    // means it is up, so clearing KeysDown alone would leave the press visible to IsKeyPressed.
    io.KeysDownDuration[index] = -1.0F;
    io.KeysDownDurationPrev[index] = -1.0F;
    // With keyboard navigation on, the toolkit has also read Escape and Enter as its own
    // cancel and text-input presses (a text box reverts its text on that cancel): the list's
    // key is taken from there too.
    const int nav = key == ImGuiKey_Escape                                 ? ImGuiNavInput_Cancel
                    : key == ImGuiKey_Enter || key == ImGuiKey_KeyPadEnter ? ImGuiNavInput_Input
                                                                           : -1;
    if (nav >= 0) {
        io.NavInputs[nav] = 0.0F;
        io.NavInputsDownDuration[nav] = -1.0F;
        io.NavInputsDownDurationPrev[nav] = -1.0F;
    }
    return 1;
}

// Tab, Up and Down belong to the list while it is shown (the keyboard navigation would
// otherwise move the focus out of the box before the list reads them); else they move the
// focus as usual. Called while the box is active: the claim lasts as long as that.
void claim_list_keys(bool shown) {
    const ImU64 tab_bit = ImU64{1} << ImGuiKey_Tab;
    const ImU32 arrow_bits = (1U << ImGuiDir_Up) | (1U << ImGuiDir_Down);
    if (shown) {
        GImGui->ActiveIdUsingKeyInputMask |= tab_bit;
        GImGui->ActiveIdUsingNavDirMask |= arrow_bits;
    } else {
        // Only these bits are cleared, so that claims the text box makes on other keys stay.
        GImGui->ActiveIdUsingKeyInputMask &= ~tab_bit;
        GImGui->ActiveIdUsingNavDirMask &= ~arrow_bits;
    }
}

// Unlike take_key, leaves the key in the input and ignores repeats, so a held Enter counts once.
bool pressed(ImGuiKey key) {
    const int index = ImGui::GetIO().KeyMap[key];
    return index >= 0 && ImGui::IsKeyPressed(index, false);
}

// What the box's callback works with.
struct CallbackContext {
    CompletionState* state = nullptr;
    ListKeys keys;
    // Stays false when the box did not call back in this frame; key_editor then steps the list
    // itself. Both must not happen in one frame, or the keys would be applied twice.
    bool ran = false;
    std::string word;
    ListStep step;
    std::optional<std::string> accepted;
};

// Both ends of the selection go to the cursor too, so that nothing stays selected and the next
// typed character does not replace text.
void put_cursor(ImGuiInputTextCallbackData* data, std::size_t at) {
    const int pos = std::min(static_cast<int>(at), data->BufTextLen);
    data->CursorPos = pos;
    data->SelectionStart = pos;
    data->SelectionEnd = pos;
}

int on_box(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag != ImGuiInputTextFlags_CallbackAlways)
        return 0;
    auto& ctx = *static_cast<CallbackContext*>(data->UserData);
    CompletionState& state = *ctx.state;
    // A cursor left by a click is placed before the word is looked up, since the word depends on
    // where the cursor is. It is cleared once used, or the cursor would be pinned there in every
    // frame.
    if (state.place_cursor) {
        put_cursor(data, *state.place_cursor);
        state.place_cursor.reset();
    }
    const std::string_view text(data->Buf, static_cast<std::size_t>(data->BufTextLen));
    const WordSpan span = word_at(text, static_cast<std::size_t>(data->CursorPos));
    ctx.word = std::string(text.substr(span.begin, span.end - span.begin));
    ctx.step = step_list(state, ctx.word, ctx.keys);
    ctx.ran = true;
    state.span = span;
    if (ctx.step.accepted) {
        const std::string& id = ctx.step.candidates[*ctx.step.accepted].identifier;
        // The edit goes through the callback's own functions because the active box works on its
        // own buffer. With "b" and the cursor at 1, accepting "BL" deletes one byte at 0, inserts
        // two, and leaves the cursor at 2 and the span at 0 to 2.
        data->DeleteChars(static_cast<int>(span.begin), static_cast<int>(span.end - span.begin));
        data->InsertChars(static_cast<int>(span.begin), id.c_str());
        put_cursor(data, span.begin + id.size());
        ctx.accepted = id;
        state.span = WordSpan{span.begin, span.begin + id.size()};
    }
    return 0;
}

// Words are told apart by a hash; the empty word has its own.
ImGuiID word_hash(std::string_view word) {
    // ImHashStr takes a size of 0 to mean a text ended by a null byte, so an empty word must still
    // point at one; the callers here pass on a std::string, which does.
    return ImHashStr(word.data(), word.size(), 0x9E3779B9U);
}

// The box's id is the seed, so the same field name gives different keys for different boxes. The
// size of 0 makes the hash read up to the null byte.
ImGuiID key_of(ImGuiID id, const char* field) {
    return ImHashStr(field, 0, id);
}

}  // namespace

CompletionState load_state(ImGuiID id) {
    return ui_state::read<CompletionState>(ImGui::GetCurrentContext(), key_of(id, "completion"))
        .value_or(CompletionState{});
}

void store_state(ImGuiID id, const CompletionState& s) {
    ui_state::store(ImGui::GetCurrentContext(), key_of(id, "completion"), s);
}

// The code points Unicode counts as white space, independent of the locale. The zero-width space
// U+200B is not among them and so stays part of a word.
bool is_word_separator(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// The candidates are the identifiers that start with the word, in the table's order. An empty word
// gives none, rather than the whole table.
std::vector<KeyCandidate> prop_key_upper(std::string_view word) {
    std::string key = trimmed_word(word);
    std::vector<KeyCandidate> out;
    if (key.empty())
        return out;
    // Only ASCII letters are raised, byte by byte, which leaves the bytes of longer UTF-8
    // sequences as they are.
    for (char& ch : key) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    for (const sgf::PropertyInfo& info : sgf::property_table()) {
        if (info.identifier.size() >= key.size() && info.identifier.substr(0, key.size()) == key) {
            const std::string id(info.identifier);
            out.push_back({id, id + "  " + i18n::tr("fields-sgf-" + id)});
        }
    }
    return out;
}

// The word runs from the last separator before the cursor to the cursor, not to the word's end: in
// "ab cd" with the cursor at 4 the span is 3 to 4, the "c". Right after a separator the span is
// empty.
WordSpan word_at(std::string_view text, std::size_t cursor) {
    cursor = std::min(cursor, text.size());
    std::size_t begin = 0;
    for (std::size_t at = 0; at < cursor;) {
        const auto [c, next] = decode(text, at);
        // A cursor inside a multi-byte character stops the walk before that character.
        if (next > cursor)
            break;
        if (is_word_separator(c))
            begin = next;
        at = next;
    }
    return WordSpan{begin, cursor};
}

// Makes one frame's step of the list: dismissal, candidates, selection, acceptance, in that order.
// It touches no text; the caller replaces the word when a candidate is accepted.
ListStep step_list(CompletionState& state, std::string_view word, const ListKeys& keys) {
    ListStep out;
    const ImGuiID hash = word_hash(word);
    // Recorded before the candidates are gathered, so the list goes in the same frame. The
    // dismissal holds for this word alone: typing on brings the list back, and returning to the
    // word hides it again until a candidate is accepted.
    if (keys.escape)
        state.dismissed_word = hash;
    if (!(state.dismissed_word && *state.dismissed_word == hash))
        out.candidates = prop_key_upper(word);
    // A new word starts at its first candidate. This precedes the arrow keys, so that presses in
    // the same frame count from there.
    if (hash != state.last_word) {
        state.last_word = hash;
        state.selected = 0;
    }
    const std::size_t n = out.candidates.size();
    if (n > 0) {
        const auto downs = static_cast<std::size_t>(std::max(keys.downs, 0));
        const auto ups = static_cast<std::size_t>(std::max(keys.ups, 0));
        // Wraps at both ends. Adding n before subtracting ups % n keeps the unsigned sum from
        // going below zero: with 3 candidates, selection 0 and 4 ups, 0 + 0 + 3 - 1 gives 2, the
        // last row.
        state.selected = (state.selected % n + downs + n - (ups % n)) % n;
        if (keys.accept) {
            out.accepted = state.selected;
            state.dismissed_word.reset();
            state.selected = 0;
        }
    }
    return out;
}

Replaced replace_word(std::string_view text, WordSpan span, std::string_view identifier) {
    // The end is clamped first because the beginning is then clamped to it; a span kept from a
    // longer text thus cannot reach outside this one. Replacing 0 to 1 of "b x" with "BL" gives
    // "BL x" and a cursor of 2.
    span.end = std::min(span.end, text.size());
    span.begin = std::min(span.begin, span.end);
    Replaced out;
    out.text = std::string(text.substr(0, span.begin));
    out.text += identifier;
    out.cursor = out.text.size();
    out.text += text.substr(span.end);
    return out;
}

CompletionResult key_editor(const char* label,
                            const std::string& hint,
                            float width,
                            std::string& text,
                            const KeyCompletion& settings) {
    CompletionState state = load_state(settings.id);
    CompletionResult result;
    CallbackContext ctx;
    ctx.state = &state;
    // Here and until it is set near the end, state.open tells whether the list was shown in the
    // last frame. With the list closed the keys are left to the text box.
    if (state.open) {
        ctx.keys.downs = take_key(ImGuiKey_DownArrow);
        ctx.keys.ups = take_key(ImGuiKey_UpArrow);
        const int enter = take_key(ImGuiKey_Enter) + take_key(ImGuiKey_KeyPadEnter);
        const int tab = take_key(ImGuiKey_Tab);
        ctx.keys.accept = enter + tab > 0;
        ctx.keys.escape = take_key(ImGuiKey_Escape) > 0;
    }
    // The request is repeated each frame until the box becomes active and its callback uses up
    // place_cursor.
    if (state.place_cursor)
        ImGui::SetKeyboardFocusHere();
    const ImGuiID box_id = ImGui::GetID(label);
    // Read before the box runs, since Enter or a click elsewhere can make it inactive during the
    // call.
    const bool was_active = GImGui->ActiveId == box_id;
    // Enter counts as entering the text only when no list was open; otherwise it accepts a
    // candidate.
    const bool enter =
        was_active && !state.open && (pressed(ImGuiKey_Enter) || pressed(ImGuiKey_KeyPadEnter));
    ImGui::SetNextItemWidth(width);
    result.changed = ImGui::InputTextWithHint(label, hint.c_str(), &text,
                                              ImGuiInputTextFlags_CallbackAlways, on_box, &ctx);
    text_edit_menu::note_box();
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    result.active = ImGui::IsItemActive();
    result.entered = enter;
    const access::NodeId node = access::add(access::Role::TextInput, hint, text,
                                            access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    // The box takes typed keys while it is being edited.
    if (access::Node* n = access::node(node); n != nullptr && result.active)
        n->focused = true;
    if (!ctx.ran) {
        // Not focused: the word ends where the text ends.
        const WordSpan span = word_at(text, text.size());
        ctx.word = text.substr(span.begin);
        ctx.step = step_list(state, ctx.word, ctx.keys);
        state.span = span;
        if (ctx.step.accepted) {
            const std::string id = ctx.step.candidates[*ctx.step.accepted].identifier;
            // No callback ran, so the caller's text is changed directly instead of through the
            // box's buffer.
            const Replaced r = replace_word(text, span, id);
            text = r.text;
            ctx.accepted = id;
            result.changed = true;
        }
    }
    if (ctx.accepted)
        result.changed = true;
    result.accepted = ctx.accepted;

    // A click on a row takes the focus from the box before the row sees it: the list stays
    // drawn in that frame so that the click lands on it.
    const bool focused = result.active || (was_active && state.open);
    // After an acceptance by key the candidates still belong to the word just replaced, so they
    // are not drawn.
    const bool show = focused && !ctx.step.candidates.empty() && !ctx.keys.accept;
    if (result.active)
        claim_list_keys(show);
    if (show) {
        const ImGuiStyle& style = ImGui::GetStyle();
        float widest = 0;
        for (const KeyCandidate& c : ctx.step.candidates)
            widest = std::max(widest, ImGui::CalcTextSize(c.row.c_str()).x);
        const float row_h = ImGui::GetTextLineHeightWithSpacing();
        const float rows_h = row_h * static_cast<float>(ctx.step.candidates.size());
        const float list_h = std::min(rows_h, settings.max_list_height);
        const bool scrolls = rows_h > settings.max_list_height;
        // As wide as the box, and wider where a row's name needs it.
        const float list_w = std::max(hi.x - lo.x, widest + 2 * style.WindowPadding.x +
                                                       (scrolls ? style.ScrollbarSize : 0.0F) +
                                                       2 * style.ItemSpacing.x);
        ImGui::SetNextWindowPos(ImVec2(lo.x, hi.y));
        ImGui::SetNextWindowSize(ImVec2(list_w, list_h + 2 * style.WindowPadding.y));
        char name[48];
        std::snprintf(name, sizeof name, "##completion_popup%08X", settings.id);
        const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoFocusOnAppearing |
                                       ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollbar |
                                       ImGuiWindowFlags_NoScrollWithMouse;
        if (ImGui::Begin(name, nullptr, flags)) {
            // The window does not take the focus when it appears, so nothing else would raise it
            // above the windows it overlaps.
            ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
            const access::NodeId list = access::add(access::Role::List, "completion");
            access::Scope scope(list);
            ImGui::BeginChild("rows", ImVec2(0, list_h), false, ImGuiWindowFlags_NoNav);
            const bool moved = ctx.keys.downs > 0 || ctx.keys.ups > 0;
            const ImVec2 mouse_delta = ImGui::GetIO().MouseDelta;
            for (std::size_t i = 0; i < ctx.step.candidates.size(); ++i) {
                const KeyCandidate& c = ctx.step.candidates[i];
                ImGui::PushID(static_cast<int>(i));
                const bool chosen = i == state.selected;
                // Reacts to the press, not the release: the box loses its focus on the press, and
                // the list may be gone by the time the button is released.
                const bool clicked =
                    ImGui::Selectable(c.row.c_str(), chosen, ImGuiSelectableFlags_SelectOnClick);
                // Only a moving mouse selects; a pointer resting on the list would otherwise undo
                // the arrow keys in each frame.
                if (ImGui::IsItemHovered() && (mouse_delta.x != 0 || mouse_delta.y != 0))
                    state.selected = i;
                // Scrolling only after an arrow key leaves the mouse wheel free to move the
                // selected row out of view.
                if (chosen && moved)
                    ImGui::SetScrollHereY();
                const ImVec2 a = ImGui::GetItemRectMin();
                const ImVec2 b = ImGui::GetItemRectMax();
                const access::NodeId row =
                    access::add(access::Role::ListItem, c.identifier, c.row,
                                access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y});
                if (access::Node* n = access::node(row))
                    n->selected = chosen;
                ImGui::PopID();
                if (clicked && !result.accepted) {
                    // The box must not hold its own copy of the text across the change.
                    if (GImGui->ActiveId == box_id)
                        ImGui::ClearActiveID();
                    // The span is the one this frame's step recorded, so it fits the text as it is
                    // now.
                    const Replaced r = replace_word(text, state.span, c.identifier);
                    text = r.text;
                    result.accepted = c.identifier;
                    result.changed = true;
                    state.dismissed_word.reset();
                    state.selected = 0;
                    // The box is no longer active, so the cursor is left for the callback of a
                    // later frame.
                    state.place_cursor = r.cursor;
                    state.span = WordSpan{r.cursor - c.identifier.size(), r.cursor};
                }
            }
            ImGui::EndChild();
        }
        // End is called whatever Begin returned, as the toolkit requires.
        ImGui::End();
    }
    // Decides who gets the keys in the next frame. It is false after an acceptance by key as well,
    // since show is false then.
    state.open = show && !result.accepted;
    result.open = state.open;
    store_state(settings.id, state);
    return result;
}

}  // namespace moriv::app::panels::node_props
