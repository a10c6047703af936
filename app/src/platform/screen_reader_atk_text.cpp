// The screen readers' bridge: text and reading order (AtkText, AtkEditableText, the names and
// texts an object reads, and the texts read in order one after another).
#include <algorithm>
#include <string>
#include <vector>

#include <atk/atk.h>
#include <imgui.h>

#include "moriv/base/log.h"

#include "platform/screen_reader_atk.h"

// GObject's cast macros are C.
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wpedantic"

namespace moriv::app::screen_reader::detail {

// A text read in order (a help page's) names the next one: a screen reader's say-all reads on
// there. The set is made anew at each question: the object's own set keeps every target ever
// added to a relation, and a reader reads on at the first one, which is where the text led
// when the reader first asked (a text of the page before, since gone, or one the order has
// since passed by), not where it leads now.
AtkRelationSet* ref_relation_set(AtkObject* object) {
    AtkRelationSet* own = ATK_OBJECT_CLASS(object_parent_class)->ref_relation_set(object);
    AtkRelationSet* set = atk_relation_set_new();
    for (gint i = 0; i < atk_relation_set_get_n_relations(own); ++i) {
        AtkRelation* relation = atk_relation_set_get_relation(own, i);
        if (atk_relation_get_relation_type(relation) != ATK_RELATION_FLOWS_TO)
            atk_relation_set_add(set, relation);
    }
    g_object_unref(own);
    const Entry* e = entry_of(object);
    if (e != nullptr && e->flows_to != nullptr)
        atk_relation_set_add_relation_by_type(set, ATK_RELATION_FLOWS_TO, ensure(e->flows_to));
    return set;
}

namespace {

// ---- AtkText --------------------------------------------------------------------------------

const std::string& text_of(gpointer object) {
    static const std::string NONE;
    const Entry* e = entry_of(object);
    return e == nullptr ? NONE : e->text;
}

gint text_length(const std::string& text) {
    return static_cast<gint>(g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size())));
}

gchar* text_get(AtkText* text, gint start, gint end) {
    const std::string& t = text_of(text);
    const gint length = text_length(t);
    if (end < 0 || end > length)
        end = length;
    start = std::clamp(start, 0, end);
    return g_utf8_substring(t.c_str(), start, end);
}

gint text_count(AtkText* text) {
    return text_length(text_of(text));
}

gint text_caret(AtkText*) {
    return 0;
}

gunichar text_char_at(AtkText* text, gint offset) {
    const std::string& t = text_of(text);
    if (offset < 0 || offset >= text_length(t))
        return 0;
    return g_utf8_get_char(g_utf8_offset_to_pointer(t.c_str(), offset));
}

// The texts are short (a name, a move and its verdict): every granularity answers the whole.
gchar* text_string_at(AtkText* text, gint, AtkTextGranularity, gint* start, gint* end) {
    const std::string& t = text_of(text);
    *start = 0;
    *end = text_length(t);
    return g_strdup(t.c_str());
}

// The older form of the same question, which AT-SPI's GetTextAtOffset asks (Orca's say-all
// reads a text through it).
gchar* text_at(AtkText* text, gint offset, AtkTextBoundary, gint* start, gint* end) {
    return text_string_at(text, offset, ATK_TEXT_GRANULARITY_CHAR, start, end);
}

}  // namespace

void text_init(gpointer iface, gpointer) {
    auto* t = static_cast<AtkTextIface*>(iface);
    t->get_text = text_get;
    t->get_character_count = text_count;
    t->get_caret_offset = text_caret;
    t->get_character_at_offset = text_char_at;
    t->get_string_at_offset = text_string_at;
    t->get_text_at_offset = text_at;
}

namespace {

// ---- AtkEditableText ------------------------------------------------------------------------

// Whether the object is a field that takes typing now (a read-only one does not).
bool takes_typing(gpointer object) {
    const Entry* e = entry_of(object);
    return e != nullptr && e->node.key != 0 &&
           (e->node.actions & static_cast<std::uint8_t>(access::Action::SetText)) != 0;
}

// Asks the field for an edit: the characters from `from` up to `to` (-1: the end) become
// `text`, cut after its last whole character within `bytes` (-1: all of it).
void ask_edit(gpointer object, const gchar* text, gint bytes, gint from, gint to) {
    if (!takes_typing(object))
        return;
    access::Request q(entry_of(object)->node.key, access::Action::SetText);
    if (text != nullptr) {
        const gchar* end = nullptr;
        g_utf8_validate(text, bytes, &end);
        q.text.assign(text, end);
    }
    q.from = std::max(from, 0);
    q.to = to;
    access::ask(q);
    if (bridge != nullptr && bridge->hooks.wake)
        bridge->hooks.wake();
}

void editable_set_contents(AtkEditableText* text, const gchar* string) {
    ask_edit(text, string, -1, 0, -1);
}

void editable_insert(AtkEditableText* text, const gchar* string, gint bytes, gint* position) {
    const gint length = text_length(text_of(text));
    const gint at = position == nullptr ? length : std::clamp(*position, 0, length);
    ask_edit(text, string, bytes, at, at);
    if (position != nullptr && string != nullptr) {
        const gchar* end = nullptr;
        g_utf8_validate(string, bytes, &end);
        *position = at + static_cast<gint>(g_utf8_strlen(string, end - string));
    }
}

void editable_delete(AtkEditableText* text, gint start, gint end) {
    // An end past the text, or none (-1), is the text's end.
    if (end >= 0 && end <= start)
        return;
    ask_edit(text, "", -1, start, end);
}

// The clipboard is the program's own, the one its Copy and Paste use; a question can arrive
// before the first window is made, when there is none yet.
bool has_clipboard() {
    if (ImGui::GetCurrentContext() != nullptr)
        return true;
    moriv::log::warn(LOG_TARGET, "a screen reader's copy or paste was refused: no window is open");
    return false;
}

// A password's characters never leave its field, as the field itself copies none.
bool is_password(gpointer object) {
    const Entry* e = entry_of(object);
    return e != nullptr && e->node.password;
}

void editable_copy(AtkEditableText* text, gint start, gint end) {
    if (is_password(text) || !has_clipboard())
        return;
    gchar* part = text_get(ATK_TEXT(text), start, end);
    // A range of no characters copies nothing, as copying no selection leaves the clipboard.
    if (*part != '\0')
        ImGui::SetClipboardText(part);
    g_free(part);
}

void editable_cut(AtkEditableText* text, gint start, gint end) {
    // A field that takes no typing keeps its text, and a text that could not be copied is not
    // deleted: nothing is lost.
    if (!takes_typing(text) || is_password(text) || !has_clipboard())
        return;
    editable_copy(text, start, end);
    editable_delete(text, start, end);
}

void editable_paste(AtkEditableText* text, gint position) {
    if (!takes_typing(text) || !has_clipboard())
        return;
    const char* clip = ImGui::GetClipboardText();
    if (clip == nullptr || *clip == '\0')
        return;
    editable_insert(text, clip, -1, &position);
}

}  // namespace

void editable_init(gpointer iface, gpointer) {
    auto* t = static_cast<AtkEditableTextIface*>(iface);
    t->set_text_contents = editable_set_contents;
    t->insert_text = editable_insert;
    t->delete_text = editable_delete;
    t->copy_text = editable_copy;
    t->cut_text = editable_cut;
    t->paste_text = editable_paste;
}

// What the object's AtkText reads: the value, which is what a text shows, else the name; a
// text field's text is its value alone (an empty field reads empty, not as its name), and a
// password's one bullet a character, whatever its node holds.
std::string text_for(const access::Node& n) {
    if (n.password)
        return access::bullets_for(n.value);
    return n.value.empty() && n.role != access::Role::TextInput ? n.name : n.value;
}

// `again`: said even when it is what the text held (a live region's news of a new step).
// Answers whether a change was told.
bool set_text(Entry* e, std::string text, bool again) {
    if (text == e->text && !again)
        return false;
    const std::string before = std::move(e->text);
    e->text = std::move(text);
    if (e->object == nullptr)
        return false;
    // A label is read by its name, whose change is told: its text is not told again.
    if (e->node.role == access::Role::Text && !e->live)
        return true;
    // A live region right under a window (the frame, a question, a window of its own) is read
    // when it shows (`show_announcements`). A screen reader rests on the window while no
    // control has the focus, and takes a text changed in a child of what it rests on as the
    // new focus, whose every new name it then reads again: told as text there, each
    // announcement would be said twice.
    if (e->live && e->parent != nullptr && e->parent->kind == Kind::Window)
        return true;
    AtkObject* object = e->object;
    tell(e, {object}, [object, before, after = e->text]() {
        if (!before.empty()) {
            const Signal& removed = signal_sent(Sent::TextRemoved, object);
            g_signal_emit(object, removed.id, removed.detail, 0, text_length(before),
                          before.c_str());
        }
        if (!after.empty()) {
            const Signal& inserted = signal_sent(Sent::TextInserted, object);
            g_signal_emit(object, inserted.id, inserted.detail, 0, text_length(after),
                          after.c_str());
        }
    });
    return true;
}

namespace {

// Whether a text says anything read aloud: a letter or a digit of any script. Only dashes or
// dots ("— —", the figures of a position not analysed yet) say nothing, and are not read.
bool says_something(const std::string& text) {
    for (const gchar* p = text.c_str(); *p != '\0'; p = g_utf8_next_char(p)) {
        if (g_unichar_isalnum(g_utf8_get_char(p)) == TRUE)
            return true;
    }
    return false;
}

// Whether a cell is one of a table of data (under its row, or straight under the table), not
// a point of a board.
bool in_data_table(const Entry* e) {
    for (const Entry* up = e->parent; up != nullptr; up = up->parent) {
        if (up->node.role == access::Role::Table)
            return true;
        if (up->node.role != access::Role::Row)
            return false;
    }
    return false;
}

}  // namespace

// The object's name and description as its node says.
void write_names(Entry* e) {
    const access::Node& n = e->node;
    const std::string value = says_something(n.value) ? n.value : std::string();
    const std::string name = says_something(n.name) ? n.name : std::string();
    if ((e->kind == Kind::Cell || n.role == access::Role::ListItem) && !value.empty()) {
        // A table's cell, or a list's item (a disc of the map), is read by what it holds or
        // shows; what it is (its column's heading) is the description.
        set_name(e, value);
        set_description(e, name == value ? std::string() : name);
    } else if (e->kind == Kind::Cell && !n.heading && in_data_table(e)) {
        // An empty cell of a table of data says nothing (its heading is not its text): a reader
        // going over the table hears it as blank, with its column after it. (A board's point
        // is named by what it is.)
        set_name(e, value);
        set_description(e, name);
    } else if (n.role == access::Role::Text && !e->live && !value.empty()) {
        // A label is read by what it says; what it is comes after, as its description.
        set_name(e, value);
        set_description(e, name == value ? std::string() : name);
    } else {
        set_name(e, name);
        if (e->kind != Kind::Text && e->kind != Kind::Entry)
            set_description(e, value);
    }
}

// Points each text of this frame read in order at the next one's entry, as its node names it by
// its id in the frame (`by_id`).
void follow_reading_order(const std::vector<Entry*>& listed, const std::vector<Entry*>& by_id) {
    for (Entry* e : listed) {
        const access::NodeId next = e->node.flows_to;
        e->flows_to = next != 0 && next < by_id.size() ? by_id[next] : nullptr;
    }
}

}  // namespace moriv::app::screen_reader::detail
