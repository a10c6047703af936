#include "panels/comment/panel.h"

#include <algorithm>
#include <string>

#include <imgui_stdlib.h>

#include "moriv/base/text.h"

#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "input/text_edit_menu.h"
#include "ui/access.h"
#include "widgets/dialog_fields.h"
#include "widgets/text.h"

namespace moriv::app::panels::comment {
namespace {

namespace df = windows::dialog_fields;

constexpr float MARGIN = 6.0F;
constexpr float GAP = 4.0F;
// The shortcut line is set smaller than the boxes' text.
constexpr float SMALL = 0.85F;

// The shortcut line's face: the atlas's face made at the small size, not the boxes' face
// scaled down, whose one-pixel strokes fall between two rows of pixels (the line's dash drew
// nothing and left a wide gap between its two halves).
class SmallFace {
public:
    SmallFace() {
        ImGui::PushFont(fonts::for_size(ImGui::GetIO(), ImGui::GetFont()->FontSize * SMALL));
    }

    ~SmallFace() { ImGui::PopFont(); }

    SmallFace(const SmallFace&) = delete;
    SmallFace& operator=(const SmallFace&) = delete;
};

// The block under the note: what it holds this frame.
struct Block {
    std::string partial;  // a note shown in part: how much more it holds
    bool shortcuts = false;
    std::string shortcut_text;
    std::string_view words;
    std::string label;
};

float block_height(const Block& b, float width) {
    const ImGuiStyle& style = ImGui::GetStyle();
    float h = 0;
    int items = 0;
    if (!b.partial.empty()) {
        h += ImGui::CalcTextSize(b.partial.c_str(), nullptr, false, width).y;
        ++items;
    }
    if (b.shortcuts) {
        const SmallFace small;
        h += ImGui::CalcTextSize(b.shortcut_text.c_str(), nullptr, false, width).y;
        ++items;
    }
    if (!b.words.empty()) {
        h += GAP + ImGui::CalcTextSize(b.label.c_str()).y +
             ImGui::CalcTextSize(b.words.data(), b.words.data() + b.words.size(), false, width).y;
        items += 2;
    }
    return items == 0 ? 0 : h + style.ItemSpacing.y * static_cast<float>(items - 1);
}

void wrapped(std::string_view text, float width, ImU32 colour) {
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

void draw_block(const Block& b, float width) {
    const ImU32 faint = ImGui::GetColorU32(ImGuiCol_TextDisabled);
    if (!b.partial.empty()) {
        wrapped(b.partial, width, faint);
        df::record_item(access::Role::Text, b.partial);
    }
    if (b.shortcuts) {
        const SmallFace small;
        wrapped(b.shortcut_text, width, faint);
        df::record_item(access::Role::Text, b.shortcut_text);
    }
    if (!b.words.empty()) {
        ImGui::Dummy(ImVec2(0, GAP - ImGui::GetStyle().ItemSpacing.y));
        ImGui::TextUnformatted(b.label.c_str());
        df::record_item(access::Role::Text, b.label);
        wrapped(b.words, width, faint);
        df::record_item(access::Role::Text, b.label, b.words);
    }
}

// A faint hint over an empty multi-line box (the toolkit's own hints are one-line only),
// wrapped between words inside the box: a box narrower than the hint (a large interface scale)
// shows it whole on more lines. A box too short for those lines shows one line that ends after
// its last whole word, with an ellipsis, as the title's does: no line is cut through.
void empty_hint(const std::string& hint) {
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    const float wrap = std::max(1.0F, size.x - 2 * padding.x);
    const bool whole =
        ImGui::CalcTextSize(hint.c_str(), nullptr, false, wrap).y <= size.y - 2 * padding.y + 0.5F;
    const std::string shown =
        whole ? hint : widgets::fitting(hint, ImGui::GetFontSize() / widgets::points(), wrap);
    ImGui::GetWindowDrawList()->AddText(
        ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(min.x + padding.x, min.y + padding.y),
        ImGui::GetColorU32(ImGuiCol_TextDisabled), shown.c_str(), nullptr, wrap);
}

// Escape leaves a box with its text: the toolkit itself would put back the text the box had
// when it took the keyboard, which would take a typed note back out of the record. Letters
// that reached the same frame as the Escape are still the box's: the toolkit does not see
// that Escape, the boxes take the letters, and the keyboard is let go after them. Answers
// whether the letting go waits for the boxes.
bool leave_on_escape(bool had_keyboard) {
    ImGuiIO& io = ImGui::GetIO();
    const int escape = ImGui::GetKeyIndex(ImGuiKey_Escape);
    if (!had_keyboard || !ImGui::IsKeyPressed(escape, false))
        return false;
    if (io.InputQueueCharacters.Size == 0) {
        ImGui::SetWindowFocus(nullptr);
        return false;
    }
    // Held rather than pressed for the rest of this frame.
    io.KeysDownDuration[escape] = std::max(io.DeltaTime, 1e-6F);
    return true;
}

// While the note box runs, the toolkit reads the clipboard through this: a paste brings at
// most NOTE_LIMIT bytes into the box (a longer one would be copied whole into the toolkit's
// own buffers first), and what stays out is counted.
struct BoundedClipboard {
    const char* (*get)(void*) = nullptr;
    void* data = nullptr;
    std::string kept;
    std::size_t cut = 0;

    static const char* read(void* self) {
        auto& b = *static_cast<BoundedClipboard*>(self);
        const char* full = b.get != nullptr ? b.get(b.data) : nullptr;
        if (full == nullptr)
            return nullptr;
        const std::string_view all(full);
        if (all.size() <= NOTE_LIMIT)
            return full;
        const std::size_t keep = fitting(all, NOTE_LIMIT);
        b.kept.assign(all.substr(0, keep));
        b.cut += characters(all.substr(keep));
        return b.kept.c_str();
    }
};

// Keeps an edit of the note within its room: what a paste or a key brought beyond it is taken
// off again, from just before the cursor where it went in.
struct NoteRoom {
    std::size_t bytes = NOTE_LIMIT;
    std::size_t cut = 0;

    static int edited(ImGuiInputTextCallbackData* data) {
        auto& room = *static_cast<NoteRoom*>(data->UserData);
        const auto length = static_cast<std::size_t>(data->BufTextLen);
        if (length <= room.bytes)
            return 0;
        const std::string_view text(data->Buf, length);
        const auto cursor = static_cast<std::size_t>(std::max(data->CursorPos, 0));
        std::size_t excess = length - room.bytes;
        std::size_t from = cursor >= excess ? cursor - excess : 0;
        while (from > 0 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80)
            --from;
        std::size_t to = std::max(from + excess, cursor);
        if (to > length)
            to = length;
        room.cut += characters(text.substr(from, to - from));
        data->DeleteChars(static_cast<int>(from), static_cast<int>(to - from));
        return 0;
    }
};

}  // namespace

std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::size_t fitting(std::string_view text, std::size_t bytes) {
    if (bytes >= text.size())
        return text.size();
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return bytes;
}

std::optional<CommentEdit> show(
    ImVec2 min, ImVec2 max, ImGuiID id, CommentEditorState& state, const CommentView& view) {
    std::optional<CommentEdit> edit;
    const ImGuiStyle& style = ImGui::GetStyle();
    const bool note_was_focused = state.note_focused;
    const float width = std::max(1.0F, max.x - min.x - 2 * MARGIN);
    const float bottom = max.y - MARGIN;
    const bool leave_after = leave_on_escape(state.title_focused || state.note_focused);

    ImGui::PushID(static_cast<int>(id));
    ImGui::PushID(static_cast<int>(state.loads));
    ImGui::SetCursorScreenPos(ImVec2(min.x + MARGIN, min.y + MARGIN));
    // One group, so that every line of the body starts at the margin, not at the area's edge.
    ImGui::BeginGroup();

    // The title is written when its box lets go of the keyboard.
    // A one-line box: a hint longer than the box ends after its last whole word that fits,
    // with an ellipsis, never cut inside a word.
    const std::string title_hint = widgets::fitting(i18n::tr("board-comment-title-hint"),
                                                    ImGui::GetFontSize() / widgets::points(),
                                                    width - 2 * style.FramePadding.x);
    ImGui::SetNextItemWidth(width);
    ImGui::InputTextWithHint("##title", title_hint.c_str(), &state.title);
    text_edit_menu::note_box();
    df::record_item(access::Role::TextInput, i18n::tr("board-comment-title-name"), state.title);
    if (ImGui::IsItemDeactivated() && text::trim(state.title) != view.stored_name)
        edit = CommentEdit{CommentEdit::Kind::Title, state.title};
    state.title_focused = ImGui::IsItemActive();

    ImGui::Dummy(ImVec2(0, GAP - style.ItemSpacing.y));

    Block block;
    if (state.hidden > 0) {
        block.partial =
            i18n::tr("board-comment-partial", {{"limit", static_cast<double>(NOTE_LIMIT)},
                                               {"hidden", static_cast<double>(state.hidden)}});
    }
    block.shortcuts = note_was_focused;
    if (block.shortcuts) {
        block.shortcut_text =
            i18n::tr("board-comment-shortcuts",
                     {{"mac", std::string(ImGui::GetIO().ConfigMacOSXBehaviors ? "yes" : "no")}});
    }
    block.words = view.review_words;
    if (!block.words.empty())
        block.label = i18n::tr("board-comment-from-review");
    const float under = block_height(block, width);

    // The note fills the area down to the block under it.
    const float top = ImGui::GetCursorScreenPos().y;
    const float spacing = under > 0 ? style.ItemSpacing.y : 0;
    const float height = std::max(ImGui::GetFrameHeight(), bottom - top - under - spacing);
    ImGui::PushID("note");
    ImGuiIO& io = ImGui::GetIO();
    BoundedClipboard clipboard{io.GetClipboardTextFn, io.ClipboardUserData, {}, 0};
    io.GetClipboardTextFn = &BoundedClipboard::read;
    io.ClipboardUserData = &clipboard;
    NoteRoom room{std::max(NOTE_LIMIT, state.note.size()), 0};
    // A note shown in part is not the note: an edit of it would write the part back as the
    // whole.
    const ImGuiInputTextFlags flags =
        state.hidden > 0 ? ImGuiInputTextFlags_ReadOnly : ImGuiInputTextFlags_CallbackEdit;
    const bool note_changed = ImGui::InputTextMultiline("##box", &state.note, ImVec2(width, height),
                                                        flags, &NoteRoom::edited, &room) &&
                              state.hidden == 0;
    io.GetClipboardTextFn = clipboard.get;
    io.ClipboardUserData = clipboard.data;
    state.cut = clipboard.cut + room.cut;
    if (note_changed)
        edit = CommentEdit{CommentEdit::Kind::Note, state.note};
    text_edit_menu::note_box();
    ImGui::PopID();
    df::record_item(access::Role::TextInput, i18n::tr("board-comment-note-name"), state.note);
    if (state.note.empty() && !ImGui::IsItemActive())
        empty_hint(i18n::tr("board-comment-note-hint"));
    state.note_focused = ImGui::IsItemActive();

    if (under > 0)
        draw_block(block, width);
    ImGui::EndGroup();

    ImGui::PopID();
    ImGui::PopID();
    if (leave_after)
        ImGui::SetWindowFocus(nullptr);
    return edit;
}

}  // namespace moriv::app::panels::comment
