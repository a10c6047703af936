/*
 * Draws the shortcut table from a keymap built anew each frame and turns the user's choices into
 * edits of the stored section. Drawing the rows changes no keys: a double-click or a menu item
 * only fills one operation value, which is applied once the table is finished. Choosing to change
 * or add a key starts a recording in the tab's state, and from then on the frame's key presses
 * feed it until it is accepted or cancelled. The modal dialog follows that state, so it opens when
 * a recording appears and closes when it is gone. Controls and rows are also reported to the
 * accessibility tree while something is listening.
 */
#include "app/windows/keys_tab.h"

#include <algorithm>
#include <cfloat>
#include <variant>

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include "app/app.h"
#include "app/input/commands.h"
#include "app/panels/menu_bar/keyboard.h"
#include "i18n/i18n.h"
#include "input/key_rows.h"
#include "input/keycaps.h"
#include "ui/access.h"
#include "ui/premul_colour.h"
#include "widgets/question.h"
#include "windows/settings/rows.h"

namespace moriv::app::windows::settings_window {
namespace {

namespace km = input::keymap;
using input::actions::Action;
using km::KeyChord;
using km::KeysTableRow;

// The two popup names are ImGui ids as well as the names given to the accessibility nodes.
// Opening, testing and beginning a popup must happen at the same level of the id stack, or ImGui
// takes them for different popups.
constexpr const char* RECORD_POPUP = "keys_record";
constexpr const char* ROW_MENU = "keys_row_menu";
// Rows are placed by multiplying this height by the row index, so every row must have exactly this
// height; a row that wrapped its text would run into the next one.
constexpr float ROW_HEIGHT = 24;
constexpr float HEADING_HEIGHT = 20;
constexpr float CELL_TEXT_SIZE = 13;
constexpr float HEADING_TEXT_SIZE = 12;
constexpr ui::Rgba HEADING_RULE = ui::rgb(70, 70, 70);
constexpr ui::Rgba WARNING = ui::rgb(232, 178, 64);
constexpr ui::Rgba CHORD_BOX_FILL = ui::rgb(18, 18, 18);

// What a row, its menu or its double-click chose this frame (the last choice wins).
struct Record {
    // Empty when a key is to be added; otherwise the chord that the newly recorded one replaces.
    std::optional<KeyChord> old;
    Action action;
};

// Takes away one chord of a command. The chord is not optional here, because the menu offers
// removal only on rows that have one.
struct Remove {
    KeyChord chord;
    Action action;
};

// Carries no chord because it works on the whole command: all rows of that command go back to the
// preset together.
struct Reset {
    Action action;
};

struct CopyId {
    Action action;
};

struct ShowSame {
    std::string query;
};

using KeysTableOp = std::variant<std::monostate, Record, Remove, Reset, CopyId, ShowSame>;

// Turns a GLFW key code into the keymap's own key by searching the key table for the entry whose
// native code matches. The keypad's Enter is handled first, so both Enter keys are recorded as the
// same key. A code that no entry has gives nullopt, and the capture then passes over that press.
std::optional<km::Key> logical_key(int code) {
    if (code == GLFW_KEY_KP_ENTER)
        return km::key_from_name("Enter");
    for (std::size_t k = 0; k < km::key_count(); ++k) {
        if (input::native_key(static_cast<km::Key>(k)) == code)
            return static_cast<km::Key>(k);
    }
    return std::nullopt;
}

// Tells a bare press from a chord: Escape ends a recording, whereas Ctrl+Escape is not plain and
// can be recorded.
bool plain(const KeyPress& p) {
    return !p.ctrl && !p.alt && !p.shift && !p.super;
}

// Paints straight into the draw list, which neither moves the cursor nor reserves space. Callers
// have to submit an item of the right size themselves, as the heading and the chord box do with
// Dummy.
void text_at(ImDrawList& dl, ImVec2 at, float size, ui::Rgba colour, const std::string& text) {
    dl.AddText(ImGui::GetFont(), size, at, ui::to_draw(colour), text.c_str());
}

float text_width(float size, const std::string& text) {
    return ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, text.c_str()).x;
}

ui::Rgba style_colour(ImGuiCol c) {
    return ui::from_style(ImGui::GetStyleColorVec4(c));
}

// Joins the commands' display names with commas: two commands A and B give "A, B", and an empty
// list gives an empty string.
std::string names_list(const std::vector<Action>& actions) {
    std::string out;
    for (Action a : actions)
        out += (out.empty() ? "" : ", ") + input::actions::texts(a).first;
    return out;
}

// The position in the names list doubles as the preset's enum value, so the presets have to be
// numbered from 0 without gaps up to PRESET_COUNT. The list shows display names, but the settings
// store the preset's id.
void preset_row(app::settings::KeysSection& keys, KeysTabState& state, km::KeyPreset current) {
    ImGui::AlignTextToFramePadding();
    const std::string label = i18n::tr("settings-keys-preset-label");
    ImGui::TextUnformatted(label.c_str());
    ImGui::SameLine();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < km::PRESET_COUNT; ++i)
        names.emplace_back(km::preset_name(static_cast<km::KeyPreset>(i)));
    const auto index = static_cast<std::size_t>(current);
    // The user's own shortcuts stay in force over the new preset.
    if (const auto chosen = choice_field("settings_keys_preset", label, names[index], names, index))
        keys.preset = std::string(km::preset_id(static_cast<km::KeyPreset>(*chosen)));
    ImGui::SameLine();
    const std::string reset = i18n::tr("settings-keys-reset-all");
    // Clears only the user's own entries and leaves the chosen preset as it is. A recording is
    // dropped with them, since the chord it was to replace may be one of those just cleared.
    if (ImGui::Button(reset.c_str())) {
        keys.custom.clear();
        state.recording.reset();
    }
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr("settings-keys-reset-all.tooltip").c_str());
    // The item rectangle belongs to the last submitted item, so this has to run before another
    // widget is drawn.
    if (access::listening()) {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 size = ImGui::GetItemRectSize();
        access::add(access::Role::Button, reset, {}, access::Bounds{min.x, min.y, size.x, size.y});
    }
}

// Edits the query in place. Because the box is drawn before the rows are filtered, a typed letter
// already narrows the table in the same frame.
void search_box(KeysTabState& state) {
    ImGui::SetNextItemWidth(-FLT_MIN);
    const std::string hint = i18n::tr("settings-keys-search-hint");
    ImGui::InputTextWithHint("##keys_search", hint.c_str(), &state.query);
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr("settings-keys-search-tooltip").c_str());
    if (access::listening()) {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 size = ImGui::GetItemRectSize();
        access::add(access::Role::TextInput, hint, state.query,
                    access::Bounds{min.x, min.y, size.x, size.y});
    }
}

void row_menu(const KeysTableRow& row, const km::Keymap& keymap, bool apple, KeysTableOp& op) {
    ImGui::SetNextWindowSizeConstraints(ImVec2(190, 0), ImVec2(FLT_MAX, FLT_MAX));
    // EndPopup may be called only when BeginPopup returned true, hence the early return while the
    // menu is closed.
    if (!ImGui::BeginPopup(ROW_MENU))
        return;
    const access::NodeId menu = access::listening() ? access::add(access::Role::Menu, ROW_MENU) : 0;
    access::Scope scope(menu);
    // Draws one menu entry, reports it with its disabled state, and returns whether it was clicked
    // this frame.
    const auto item = [](const std::string& label, bool enabled = true) {
        const bool chosen = ImGui::MenuItem(label.c_str(), nullptr, false, enabled);
        if (access::listening()) {
            const ImVec2 min = ImGui::GetItemRectMin();
            const ImVec2 size = ImGui::GetItemRectSize();
            const access::NodeId id = access::add(access::Role::MenuItem, label, {},
                                                  access::Bounds{min.x, min.y, size.x, size.y});
            if (auto* n = access::node(id); n != nullptr && !enabled)
                n->disabled = true;
        }
        return chosen;
    };
    // A command without a key still has a row, and for it there is nothing to change, remove or
    // compare. Its menu is left with adding, resetting and copying the id.
    if (row.chord) {
        if (item(i18n::tr("settings-keys-change")))
            op = Record{row.chord, row.action};
    }
    if (item(i18n::tr("settings-keys-add")))
        op = Record{std::nullopt, row.action};
    if (row.chord) {
        if (item(i18n::tr("settings-keys-remove")))
            op = Remove{*row.chord, row.action};
    }
    // Disabled while the command's keys already equal those of the preset, since a reset would
    // then change nothing.
    if (item(i18n::tr("settings-keys-reset"), !km::keys_match_preset(keymap, row.action)))
        op = Reset{row.action};
    ImGui::Separator();
    if (item(i18n::tr("settings-keys-copy-id")))
        op = CopyId{row.action};
    if (row.chord) {
        // The double quotes are part of the query, so a chord shown as Ctrl+N is searched for as
        // "Ctrl+N" with its quotes.
        if (item(i18n::tr("settings-keys-show-same")))
            op = ShowSame{"\"" + km::format_shortcut(*row.chord, apple) + "\""};
    }
    ImGui::EndPopup();
}

struct Columns {
    float command = 0;
    float shortcut = 0;
    float menu = 0;
    float source = 0;
    float shortcut_width = 0;
};

// Gives the three right-hand columns their least width, or the translated heading plus 16 if that
// is wider, and leaves the rest to the command column. With a width of 600 and short headings the
// command column gets 600 - 8 - (340 + 24) = 228, so the columns start at 8, 244, 412 and 510 and
// the last ends at 600. Below 140 the command column stops shrinking: at a width of 400 the
// columns end at 512, past the right edge.
Columns columns_for(float left, float width) {
    const auto at_least = [](const char* id, float least) {
        return std::max(text_width(HEADING_TEXT_SIZE, i18n::tr(id)) + 16, least);
    };
    const float shortcut = at_least("settings-keys-column-keybinding", 160);
    const float menu = at_least("settings-keys-column-menu", 90);
    const float source = at_least("settings-keys-column-source", 90);
    const float command = std::max(width - 8 - (shortcut + menu + source + 24), 140.0F);
    Columns c;
    c.command = left + 8;
    c.shortcut = c.command + command + 8;
    c.menu = c.shortcut + shortcut + 8;
    c.source = c.menu + menu + 8;
    c.shortcut_width = shortcut;
    return c;
}

void heading_row(const Columns& cols, float left, float width) {
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ui::Rgba text = style_colour(ImGuiCol_Text);
    const float y = at.y + (HEADING_HEIGHT - HEADING_TEXT_SIZE) / 2;
    text_at(dl, ImVec2(cols.command, y), HEADING_TEXT_SIZE, text,
            i18n::tr("settings-keys-column-command"));
    text_at(dl, ImVec2(cols.shortcut, y), HEADING_TEXT_SIZE, text,
            i18n::tr("settings-keys-column-keybinding"));
    text_at(dl, ImVec2(cols.menu, y), HEADING_TEXT_SIZE, text,
            i18n::tr("settings-keys-column-menu"));
    text_at(dl, ImVec2(cols.source, y), HEADING_TEXT_SIZE, text,
            i18n::tr("settings-keys-column-source"));
    dl.AddLine(ImVec2(left, at.y + HEADING_HEIGHT), ImVec2(left + width, at.y + HEADING_HEIGHT),
               ui::to_draw(HEADING_RULE), 1);
    ImGui::Dummy(ImVec2(width, HEADING_HEIGHT + 1));
}

// The rows; a double-click or the row menu chooses the frame's operation.
void table_rows(const std::vector<KeysTableRow>& rows,
                const km::Keymap& keymap,
                KeysTabState& state,
                bool apple,
                KeysTableOp& op) {
    // Taken before the heading is drawn; the x position serves the heading and the rows alike, so
    // that the columns line up.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    const Columns cols = columns_for(origin.x, width);
    heading_row(cols, origin.x, width);

    const access::NodeId table =
        access::listening() ? access::add(access::Role::Table, i18n::tr("settings-tab-keys")) : 0;
    access::set_table(table, static_cast<std::int32_t>(rows.size()), 4);
    access::Scope scope(table);

    ImDrawList& dl = *ImGui::GetWindowDrawList();
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const ImVec2 clip_min = dl.GetClipRectMin();
    const ImVec2 clip_max = dl.GetClipRectMax();
    const ui::Rgba accent = ui::ACCENT_FALLBACK;
    const ui::Rgba text = style_colour(ImGuiCol_Text);
    const ui::Rgba faint = style_colour(ImGuiCol_TableRowBgAlt);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const KeysTableRow& row = rows[i];
        const float y = top.y + static_cast<float>(i) * ROW_HEIGHT;
        // Only rows that touch the clip rectangle are drawn. The others still get an accessibility
        // node, but without bounds, so a listener knows the whole list and not just the part
        // scrolled into view.
        const bool visible = y + ROW_HEIGHT >= clip_min.y && y <= clip_max.y;
        const std::string label = input::actions::texts(row.action).first;
        const std::string shown = row.chord ? km::format_shortcut(*row.chord, apple) : "";
        if (access::listening()) {
            const access::NodeId id =
                access::add(access::Role::Row, label, shown,
                            visible ? std::optional(access::Bounds{origin.x, y, width, ROW_HEIGHT})
                                    : std::nullopt);
            access::set_cell(id, static_cast<std::int32_t>(i), -1);
        }
        if (!visible)
            continue;
        ImGui::SetCursorScreenPos(ImVec2(origin.x, y));
        ImGui::PushID(static_cast<int>(i));
        // One button over the whole row takes both mouse buttons, the left for the double-click
        // and the right for the menu. Its width is kept at 1 or more because ImGui does not accept
        // an invisible button of zero size.
        ImGui::InvisibleButton(
            "##row", ImVec2(std::max(width, 1.0F), ROW_HEIGHT),
            ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
        const bool hovered = ImGui::IsItemHovered();
        // On a row without a key the old chord is empty, so the double-click adds a key there and
        // replaces one elsewhere.
        if (hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left))
            op = Record{row.chord, row.action};
        const bool open_menu = hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Right);
        ImGui::PopID();
        // The menu is opened outside the row's id, where `row_menu` looks it up.
        if (open_menu) {
            // A copy, not a pointer: the row list is rebuilt and filtered every frame, while the
            // menu stays open over many frames.
            state.menu_row = row;
            ImGui::OpenPopup(ROW_MENU);
        }
        // Keeps the row lit while the pointer is in its menu. The action alone would not do,
        // because a command with two chords has two rows and both would light up.
        const bool menu_on_row = ImGui::IsPopupOpen(ROW_MENU) && state.menu_row &&
                                 state.menu_row->action == row.action &&
                                 state.menu_row->chord == row.chord;
        const ImVec2 min(origin.x, y);
        const ImVec2 max(origin.x + width, y + ROW_HEIGHT);
        if (hovered || menu_on_row) {
            dl.AddRectFilled(min, max, ui::to_draw(ui::scaled(accent, 0.45F)), 3);
        } else if (i % 2 == 1) {
            dl.AddRectFilled(min, max, ui::to_draw(faint));
        }
        const float text_y = y + (ROW_HEIGHT - CELL_TEXT_SIZE) / 2;
        // Cuts a long command name off 8 pixels before the shortcut column. The clip is
        // intersected with the window's own, so rows half scrolled out stay cut off at the window
        // edge too.
        dl.PushClipRect(ImVec2(cols.command, y), ImVec2(cols.shortcut - 8, y + ROW_HEIGHT), true);
        text_at(dl, ImVec2(cols.command, text_y), CELL_TEXT_SIZE, text, label);
        dl.PopClipRect();
        if (row.chord) {
            km::chord_keycaps(dl, cols.shortcut, y + ROW_HEIGHT / 2, *row.chord, apple);
            // Decided for each chord, so one command can show a preset key in the text colour and
            // a key of the user's in the accent colour.
            const bool preset = km::from_preset(keymap, row.action, *row.chord);
            text_at(dl, ImVec2(cols.source, text_y), CELL_TEXT_SIZE, preset ? text : accent,
                    i18n::tr(preset ? "settings-keys-source-preset" : "settings-keys-source-user"));
        } else {
            text_at(dl, ImVec2(cols.shortcut, text_y), CELL_TEXT_SIZE, text, "\u2014");
        }
        text_at(dl, ImVec2(cols.menu, text_y), CELL_TEXT_SIZE, text, row.menu);
        if (hovered)
            ImGui::SetTooltip("%s", input::actions::texts(row.action).second.c_str());
    }
    // Placing the rows by hand has moved the cursor, and hidden rows submitted nothing. Going back
    // to the top and reserving the full height gives the right scroll range: 100 rows take 2400
    // pixels however few were drawn.
    ImGui::SetCursorScreenPos(top);
    ImGui::Dummy(ImVec2(width, static_cast<float>(rows.size()) * ROW_HEIGHT));
    // The menu is drawn before the closed popup is looked for, so the row is still there in the
    // frame in which an item is clicked. The operation holds its own copies and outlives the reset
    // below.
    if (state.menu_row)
        row_menu(*state.menu_row, keymap, apple, op);
    if (!ImGui::IsPopupOpen(ROW_MENU))
        state.menu_row.reset();
}

void apply(app::settings::KeysSection& keys,
           KeysTabState& state,
           const km::Keymap& keymap,
           const KeysTableOp& op) {
    // std::visit needs an overload for each alternative, so a new kind of operation does not
    // compile until it is handled here.
    struct Visitor {
        app::settings::KeysSection& keys;
        KeysTabState& state;
        const km::Keymap& keymap;

        void operator()(std::monostate) const {}

        // Only opens a recording; the stored keys stay untouched until a chord is accepted.
        void operator()(const Record& r) const {
            state.recording = KeyRecording{r.action, r.old, std::nullopt};
        }

        void operator()(const Remove& r) const {
            km::remove_key(keys.custom, keymap, r.action, r.chord);
        }

        // The user's keys are stored under the command's id. Without an entry the preset's keys
        // hold again.
        void operator()(const Reset& r) const {
            keys.custom.erase(std::string(input::actions::id(r.action)));
        }

        void operator()(const CopyId& c) const {
            ImGui::SetClipboardText(std::string(input::actions::id(c.action)).c_str());
        }

        void operator()(const ShowSame& s) const { state.query = s.query; }
    };

    std::visit(Visitor{keys, state, keymap}, op);
}

// The chord box of the recording dialog: the waiting text, or the captured chord as key caps.
void chord_box(const std::optional<KeyChord>& captured, bool apple) {
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0F);
    const ImVec2 max(min.x + width, min.y + 34);
    dl.AddRectFilled(min, max, ui::to_draw(CHORD_BOX_FILL), 4);
    dl.AddRect(min, max, ui::to_draw(ui::ACCENT_FALLBACK), 4, 0, 1);
    std::string value;
    if (captured) {
        km::chord_keycaps(dl, min.x + 12, min.y + 17, *captured, apple);
        value = km::format_shortcut(*captured, apple);
    } else {
        value = i18n::tr("settings-keys-waiting");
        const float w = text_width(CELL_TEXT_SIZE, value);
        // Centres the waiting text in the box by hand: a text 100 wide in a box 400 wide starts
        // 150 from the left, and (34 - 13) / 2 = 10.5 from the top.
        text_at(dl, ImVec2(min.x + (width - w) / 2, min.y + (34 - CELL_TEXT_SIZE) / 2),
                CELL_TEXT_SIZE, style_colour(ImGuiCol_TextDisabled), value);
    }
    ImGui::Dummy(ImVec2(width, 34));
    if (access::listening())
        access::add(access::Role::Text, "chord", value, access::Bounds{min.x, min.y, width, 34});
}

// Shared by the Enter key and the dialog's button. Without a captured chord it writes nothing.
void accept(app::settings::KeysSection& keys, const km::Keymap& keymap, const KeyRecording& r) {
    if (r.captured)
        km::accept_chord(keys.custom, keymap, r.action, r.old, *r.captured);
}

// The modal dialog of a recording; it closes itself once the recording has ended.
void record_dialog(app::settings::KeysSection& keys,
                   KeysTabState& state,
                   const km::Keymap& keymap,
                   bool apple) {
    // The popup follows the recording. It is opened only when not open yet, as this runs in every
    // frame of the recording.
    if (state.recording && !ImGui::IsPopupOpen(RECORD_POPUP))
        ImGui::OpenPopup(RECORD_POPUP);
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(
        ImVec2(vp->WorkPos.x + vp->WorkSize.x / 2, vp->WorkPos.y + vp->WorkSize.y / 2),
        ImGuiCond_Appearing, ImVec2(0.5F, 0.5F));
    ImGui::SetNextWindowSizeConstraints(ImVec2(400, 0), ImVec2(FLT_MAX, FLT_MAX));
    // Keyboard navigation is switched off inside the dialog, so that keys such as the arrows or
    // Space can be recorded without moving the focus or pressing a button.
    if (!ImGui::BeginPopupModal(RECORD_POPUP, nullptr,
                                ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize |
                                    ImGuiWindowFlags_NoNavInputs |
                                    ImGuiWindowFlags_NoSavedSettings)) {
        return;
    }
    panels::widgets::modal_up_from_first_frame();
    // Reached when the recording ended by a key press, which happens outside this function. A
    // popup can only be closed from between its Begin and End, so it is closed here.
    if (!state.recording) {
        ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
        return;
    }
    const KeyRecording& r = *state.recording;
    const std::string label = input::actions::texts(r.action).first;
    const access::NodeId win =
        access::listening() ? access::add(access::Role::Window, RECORD_POPUP, label) : 0;
    access::Scope scope(win);
    // The scale applies to all later text of the window, so it is set back to 1 right after the
    // title.
    ImGui::SetWindowFontScale(14.0F / 13.0F);
    ImGui::TextUnformatted(label.c_str());
    ImGui::SetWindowFontScale(1);
    ImGui::TextUnformatted(i18n::tr("settings-keys-record-instructions").c_str());
    ImGui::Dummy(ImVec2(0, 8));
    chord_box(r.captured, apple);
    ImGui::Dummy(ImVec2(0, 6));
    if (r.captured) {
        // Looked up again each frame for the chord now captured. The warning only informs: the
        // accept button depends on a captured chord and stays usable despite a conflict.
        const auto others = km::conflicting_commands(keymap.bindings, r.action, *r.captured);
        if (!others.empty()) {
            const std::string line =
                i18n::tr("settings-keys-conflict", {{"names", names_list(others)}});
            ImGui::PushStyleColor(ImGuiCol_Text, ui::to_draw(WARNING));
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 400);
            ImGui::TextUnformatted(line.c_str());
            ImGui::PopTextWrapPos();
            ImGui::PopStyleColor();
            if (access::listening())
                access::add(access::Role::Text, "conflict", line);
            ImGui::Dummy(ImVec2(0, 6));
        }
    }
    ImGui::TextDisabled("%s", i18n::tr("settings-keys-record-hint").c_str());
    const std::string accept_label = i18n::tr("settings-keys-accept");
    ImGui::BeginDisabled(!r.captured);
    const bool accepted = ImGui::Button(accept_label.c_str());
    ImGui::EndDisabled();
    if (access::listening()) {
        const access::NodeId b = access::add(access::Role::Button, accept_label);
        if (auto* n = access::node(b); n != nullptr && !r.captured)
            n->disabled = true;
    }
    ImGui::SameLine();
    const bool cancelled = ImGui::Button(i18n::tr("settings-keys-cancel").c_str());
    // The chord is stored before the reset, because r refers into state.recording and is no longer
    // valid after it.
    if (accepted)
        accept(keys, keymap, r);
    if (accepted || cancelled) {
        state.recording.reset();
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

}  // namespace

// Worked through with an empty recording: a first Enter finds nothing captured and becomes the
// chord itself, and a second Enter then accepts it. If Ctrl+K and Enter arrive in one frame, the
// chord is captured and accepted at once, and later presses in the list are not read.
CaptureResult capture_keys(KeyRecording& rec, const std::vector<KeyPress>& presses) {
    const int enter = input::native_key(*km::key_from_name("Enter"));
    for (const KeyPress& p : presses) {
        // Skipped so that pressing Ctrl on the way to Ctrl+K does not count as a press of its own.
        if (panels::menu_bar::is_modifier_key(p.key))
            continue;
        if (p.key == GLFW_KEY_ESCAPE && plain(p))
            return CaptureResult::Cancelled;
        if ((p.key == enter || p.key == GLFW_KEY_KP_ENTER) && plain(p) && rec.captured)
            return CaptureResult::Accepted;
        const auto key = logical_key(p.key);
        if (!key)
            continue;
        // Ctrl is captured as Ctrl and the system key as the command key, so that on this
        // platform a recorded key is stored and shown as Ctrl+….
        rec.captured = KeyChord{
            .key = *key, .alt = p.alt, .ctrl = p.ctrl, .shift = p.shift, .command = p.super};
    }
    return CaptureResult::Pending;
}

void keys_table(app::settings::KeysSection& keys,
                KeysTabState& state,
                const std::vector<KeyPress>& presses,
                bool apple) {
    // A snapshot for the whole frame: the rows, the conflicts and the edits below all work from
    // it. Changes made to the stored keys further down appear in the table when the next frame
    // builds it again.
    const km::Keymap keymap = km::keymap_for_stored(keys.preset, keys.custom);
    preset_row(keys, state, keymap.preset);
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(km::preset_description(keymap.preset).c_str());
    ImGui::PopTextWrapPos();
    ImGui::Dummy(ImVec2(0, 6));
    search_box(state);
    ImGui::TextDisabled("%s", i18n::tr("settings-keys-hint").c_str());
    ImGui::Dummy(ImVec2(0, 4));

    std::vector<KeysTableRow> rows = km::keys_table_rows(keymap);
    // Filtering comes before drawing, so row numbers, stripes and the reported row count refer to
    // the rows left over.
    std::erase_if(rows, [&](const KeysTableRow& r) {
        return !km::key_filter(r, state.query, keymap, apple);
    });
    KeysTableOp op;
    table_rows(rows, keymap, state, apple, op);
    if (rows.empty()) {
        ImGui::Dummy(ImVec2(0, 6));
        const std::string none = i18n::tr("settings-keys-no-match");
        ImGui::TextUnformatted(none.c_str());
        if (access::listening())
            access::add(access::Role::Text, none);
    }
    if (auto esc = km::escape_command(keymap)) {
        ImGui::Dummy(ImVec2(0, 6));
        ImGui::PushTextWrapPos(0);
        ImGui::TextDisabled(
            "%s", i18n::tr("settings-keys-escape", {{"command", input::actions::texts(*esc).first}})
                      .c_str());
        ImGui::PopTextWrapPos();
    }
    // Runs after the table, so nothing the rows were drawn from changes under them, and before the
    // capture, so a recording begun now already reads this frame's presses.
    apply(keys, state, keymap, op);

    if (state.recording) {
        switch (capture_keys(*state.recording, presses)) {
            case CaptureResult::Pending:
                break;
            case CaptureResult::Accepted:
                accept(keys, keymap, *state.recording);
                state.recording.reset();
                break;
            case CaptureResult::Cancelled:
                state.recording.reset();
                break;
        }
    }
    // Called even without a recording, and last, so that a chord captured above shows at once and
    // a recording ended above closes its popup in the same frame.
    record_dialog(keys, state, keymap, apple);
}

}  // namespace moriv::app::windows::settings_window
