/*
 * Drawing and input come together here: each frame window() draws the sources pane and, beside it,
 * the add form, a notice or the picked source's games, and turns clicks into a list of requests.
 * Answers return later through apply_search(), apply_preview() and apply_login(), which compare
 * the number stamped on the request with the current one and drop what is out of date. The add
 * form has its own number for searches and previews, while logins of both password rows share the
 * counter in the window's state. Typed passwords are wiped on every way out of a row, so window()
 * has to be called while the window is closed too.
 */
#include "windows/open_from_server/window.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include <imgui.h>
#include <imgui_internal.h>

#include "moriv/servers/rank.h"
#include "moriv/servers/time.h"

#include "describe_server.h"
#include "i18n/dates.h"
#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "ui/access.h"
#include "widgets/dialog_buttons.h"
#include "widgets/dialog_fields.h"
#include "widgets/frame.h"
#include "widgets/spinner.h"

namespace moriv::app::windows::open_from_server {
namespace {

namespace db = panels::widgets::dialog_buttons;
namespace df = dialog_fields;

// Given to ImGui behind "##", which makes it an id without a visible label.
constexpr const char* PASSWORD_ID = "ofs_add_password";
// A password is edited in place in the string's own storage, never moved by a resize.
constexpr std::size_t PASSWORD_ROOM = 128;
constexpr float BAR_MIN_HEIGHT = 20;
constexpr float ROW_EXTRA = 6;
// The columns start this far in, which leaves a gutter for the dot of a new game: its centre lies
// 7 in with a radius of 3, so it covers 4 to 10.
constexpr float FIRST_COLUMN = 14;
constexpr float COLUMN_GAP = 8;
constexpr float DOT_RADIUS = 3;

// The toolkit's id of the password field where it was last drawn (both rows share it).
ImGuiID password_item = 0;

std::string display_name(sv::Server server) {
    return std::string(sv::server_display_name(server));
}

// ---- text fields ----

int resize_string(ImGuiInputTextCallbackData* data) {
    // InputText calls this when the text changes length. Resizing may move the string's storage,
    // so Buf has to be pointed at the new place or ImGui would write into the old one.
    if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        auto* text = static_cast<std::string*>(data->UserData);
        text->resize(static_cast<std::size_t>(data->BufTextLen));
        data->Buf = text->data();
    }
    return 0;
}

// A one-line field; answers whether it changed.
bool line_field(const char* id, std::string& text, float width) {
    ImGui::SetNextItemWidth(width);
    // ImGui's buffer size counts the closing zero, which std::string keeps room for beyond its
    // capacity. Longer text goes through resize_string(), which also sets the string's size to
    // what was typed.
    return ImGui::InputText(id, text.data(), text.capacity() + 1,
                            ImGuiInputTextFlags_CallbackResize, resize_string, &text);
}

// A password field: characters hidden, no undo history, a fixed buffer so that no copy of the
// text is left behind by a reallocation.
bool password_field(std::string& text, float width) {
    // Reserved before the resize below, which then stays within the capacity and doesn't move the
    // text.
    if (text.capacity() < PASSWORD_ROOM)
        text.reserve(PASSWORD_ROOM);
    const std::size_t length = text.size();
    // The string is stretched over its whole capacity while ImGui edits it and cut back
    // afterwards. "abc" becomes three characters and a tail of zeros; after a typed "d" strlen
    // finds 4 and the size is 4 again. There is no resize callback, so typing stops when the room
    // is full.
    text.resize(text.capacity());
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(length), text.end(), '\0');
    ImGui::SetNextItemWidth(width);
    const std::string id = std::string("##") + PASSWORD_ID;
    const bool changed =
        ImGui::InputText(id.c_str(), text.data(), text.size() + 1,
                         ImGuiInputTextFlags_Password | ImGuiInputTextFlags_NoUndoRedo);
    // Remembered so that forget_password_history() can tell whether ImGui's one editing state
    // belongs to a password.
    password_item = ImGui::GetItemID();
    text.resize(std::strlen(text.c_str()));
    return changed;
}

// Draws and records a button; a disabled one is still recorded, marked as such. Callers put the
// call on the left of an `||` or `&&`, because a skipped call would leave the button out of that
// frame.
bool button(const std::string& text, bool enabled = true) {
    if (!enabled)
        ImGui::BeginDisabled();
    const bool clicked = ImGui::Button(text.c_str());
    const access::NodeId node = df::record_item(access::Role::Button, text);
    if (access::Node* n = access::node(node); n != nullptr)
        n->disabled = !enabled;
    if (!enabled)
        ImGui::EndDisabled();
    return clicked && enabled;
}

void label(const std::string& text) {
    ImGui::TextUnformatted(text.c_str());
    df::record_item(access::Role::Text, text);
}

// An arc of 4.2 radians, about two thirds of a circle, that turns at 6 radians a second, so
// roughly one turn a second. The radius of 5 and the stroke of 2 stay inside the 12 by 12 room. It
// moves only if frames keep coming, which is why its callers set state.animating.
void spinner() {
    const float size = 12;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(size, size));
    const float t = static_cast<float>(ImGui::GetTime());
    const ImVec2 centre(at.x + size / 2, at.y + size / 2);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->PathArcTo(centre, size / 2 - 1, t * 6.0F, t * 6.0F + 4.2F, 12);
    dl->PathStroke(ImGui::GetColorU32(ImGuiCol_Text), 0, 2);
    df::record_item(access::Role::Image, "busy");
}

// A bar at the bottom of the area, drawn where the caller put the cursor.
template <typename F>
void bar(const char* id, float height, F&& contents) {
    // The separator and the spacing around it take height beyond `height`; games_view() and
    // add_form() add that when they work out the room above. EndChild is due whatever BeginChild
    // answers.
    ImGui::Separator();
    ImGui::BeginChild(id, ImVec2(0, height), false, ImGuiWindowFlags_NoScrollbar);
    contents();
    ImGui::EndChild();
}

float bar_height() {
    return std::max(BAR_MIN_HEIGHT, ImGui::GetFrameHeightWithSpacing());
}

// ---- cells ----

// A player column gives way down to this; "Opponent (3d)" still reads whole.
constexpr float PLAYER_FLOOR = 96;

// `heading` is a translation key, and `minimum` is the narrowest the column may get.
struct Column {
    const char* heading;
    float minimum;
};

// The order is shared with cells(), with BLACK_COLUMN and WHITE_COLUMN and with the indexes 1 and
// 2 in draw_row(); a moved or added column has to change in all of them.
constexpr Column COLUMNS[] = {
    {"servers-column-date", 96},
    {"servers-column-black", PLAYER_FLOOR},
    {"servers-column-white", PLAYER_FLOOR},
    {"servers-column-result", 72},
    {"servers-column-size", 48},
    {"servers-column-handicap", 32},
    {"servers-column-komi", 48},
};
constexpr std::size_t COLUMN_COUNT = std::size(COLUMNS);
constexpr std::size_t BLACK_COLUMN = 1;
constexpr std::size_t WHITE_COLUMN = 2;

// The layout shared by the header and the rows. `lefts` count from the row's left edge, and
// `pitch` is the distance from the top of one row to the top of the next.
struct Metrics {
    std::array<std::string, COLUMN_COUNT> headings;
    std::array<float, COLUMN_COUNT> widths{};
    std::array<float, COLUMN_COUNT> lefts{};
    float row_height = 0;
    float pitch = 0;
};

// The columns across `table_width` (the room of the table, its scroll bar's share included):
// the fixed columns at their own width, the two player columns sharing what is left, never
// narrower than PLAYER_FLOOR. Every column is then in view at the window's first size; the
// names are what gives way, cut with "…".
Metrics metrics(float table_width) {
    Metrics m;
    float fixed = FIRST_COLUMN + ImGui::GetStyle().ScrollbarSize;
    for (std::size_t i = 0; i < COLUMN_COUNT; ++i) {
        m.headings[i] = i18n::tr(COLUMNS[i].heading);
        // A heading longer than expected in some language widens its column beyond the minimum.
        m.widths[i] =
            std::max(COLUMNS[i].minimum, ImGui::CalcTextSize(m.headings[i].c_str()).x + 16);
        fixed += COLUMN_GAP;
        if (i != BLACK_COLUMN && i != WHITE_COLUMN)
            fixed += m.widths[i];
    }
    // With a table 700 wide, headings that fit the minimums and a scroll bar of 14, the fixed part
    // is 14 + 14 + 7 * 8 + 296 = 380, so each player column gets 160. At 500 wide the share would
    // be 60, and the floor of 96 takes over.
    const float player = std::max(PLAYER_FLOOR, (table_width - fixed) / 2);
    m.widths[BLACK_COLUMN] = player;
    m.widths[WHITE_COLUMN] = player;
    // Continuing that example, the date column starts at 14, black at 14 + 96 + 8 = 118 and white
    // at 118 + 160 + 8 = 286.
    float x = FIRST_COLUMN;
    for (std::size_t i = 0; i < COLUMN_COUNT; ++i) {
        m.lefts[i] = x;
        x += m.widths[i] + COLUMN_GAP;
    }
    m.row_height = ImGui::GetTextLineHeight() + ROW_EXTRA;
    m.pitch = m.row_height + ImGui::GetStyle().ItemSpacing.y;
    return m;
}

// The texts of one row, in the order of COLUMNS. What is not known stays empty, and so does a
// handicap of 0; a known komi of 0 is still written.
std::array<std::string, COLUMN_COUNT> cells(const sv::GameSummary& g) {
    return {date_text(g.ended),
            side_text(g.black),
            side_text(g.white),
            g.result.value_or(""),
            std::to_string(unsigned{g.size}),
            g.handicap == 0 ? std::string() : std::to_string(unsigned{g.handicap}),
            g.komi ? i18n::numbers::points_text(static_cast<double>(*g.komi)) : std::string()};
}

// One line of text in a cell, cut with "…" to its width, centred down the cell.
void cell_text(
    ImDrawList* dl, ImVec2 at, float width, float height, const std::string& text, ImU32 colour) {
    if (text.empty())
        return;
    const std::string shown = fitted(text, width);
    // A row is ROW_EXTRA higher than its text, so half of that ends up above it.
    const float y = at.y + (height - ImGui::GetTextLineHeight()) / 2;
    // Clips within the current clip area as well, so a half-scrolled row doesn't paint over the
    // header. It also holds back an ellipsis that is wider than the cell.
    dl->PushClipRect(at, ImVec2(at.x + width, at.y + height), true);
    dl->AddText(ImVec2(at.x, y), colour, shown.c_str());
    dl->PopClipRect();
}

void header(const Metrics& m) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float height = ImGui::GetTextLineHeight();
    // Text drawn through the draw list doesn't move the cursor, so this takes up the header's
    // line. Callers draw the header before they begin the scrolling child, which keeps it in place
    // while the rows move.
    ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, height));
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImU32 strong = ImGui::GetColorU32(ImGuiCol_Text);
    for (std::size_t i = 0; i < COLUMN_COUNT; ++i) {
        cell_text(dl, ImVec2(at.x + m.lefts[i], at.y), m.widths[i], height, m.headings[i], strong);
        const access::NodeId cell =
            access::add(access::Role::Cell, m.headings[i], {},
                        access::Bounds{at.x + m.lefts[i], at.y, m.widths[i], height});
        // Rows count from 0, so -1 marks the cell as a heading.
        access::set_cell(cell, -1, static_cast<std::int32_t>(i));
    }
    ImGui::Separator();
}

// Draws one row's background, dot and cells.
void draw_row(const Metrics& m,
              ImVec2 at,
              float width,
              const sv::GameSummary& g,
              const std::string& followed,
              bool picked,
              bool hovered,
              bool fresh) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 end(at.x + width, at.y + m.row_height);
    // The draw list paints in the order of the calls: background first, then the dot, then the
    // texts.
    if (picked || hovered) {
        const ImGuiCol c =
            picked ? (hovered ? ImGuiCol_HeaderHovered : ImGuiCol_Header) : ImGuiCol_HeaderHovered;
        dl->AddRectFilled(at, end, ImGui::GetColorU32(c), 2);
    }
    if (fresh) {
        dl->AddCircleFilled(ImVec2(at.x + 7, at.y + m.row_height / 2), DOT_RADIUS,
                            ImGui::GetColorU32(ImGuiCol_CheckMark));
    }
    const auto texts = cells(g);
    const ImU32 normal = ImGui::GetColorU32(ImGuiCol_Text);
    const ImU32 strong = ImGui::GetColorU32(ImGuiCol_PlotHistogram);
    for (std::size_t i = 0; i < COLUMN_COUNT; ++i) {
        ImU32 colour = normal;
        // The followed player's name stands out on whichever side it appears; the match is on the
        // exact name.
        if ((i == 1 && g.black.name == followed) || (i == 2 && g.white.name == followed))
            colour = strong;
        cell_text(dl, ImVec2(at.x + m.lefts[i], at.y), m.widths[i], m.row_height, texts[i], colour);
    }
}

// The row's text for the access record, with whole names where the drawn cells may be cut. The
// "new" value says in words what the dot shows.
std::string row_label(const sv::GameSummary& g, bool fresh) {
    return i18n::tr("servers-row-label", {{"date", date_text(g.ended)},
                                          {"black", g.black.name},
                                          {"white", g.white.name},
                                          {"result", g.result.value_or("")},
                                          {"new", std::string(fresh ? "yes" : "no")}});
}

// `open` is a copy of the game, so it doesn't depend on the view's rows. `near_end` tells
// games_view() that older games may be needed.
struct TableAnswer {
    std::optional<sv::GameSummary> open;
    bool near_end = false;
};

// The games of the picked source; only the rows in view are laid out.
TableAnswer games_table(OpenFromServerState& state,
                        const ServerGamesView& view,
                        const sv::PlayerRef& source,
                        float height) {
    TableAnswer answer;
    const Metrics m = metrics(ImGui::GetContentRegionAvail().x);
    header(m);
    const std::vector<sv::GameSummary>& rows = *view.rows;
    std::size_t fresh_count = 0;
    // The rows in front of the last seen game are new: if that game is at index 3, rows 0 to 2 get
    // a dot. If it isn't among the rows, or nothing was seen yet, no row is marked.
    if (view.seen) {
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const sv::GameSummary& g) { return g.id == *view.seen; });
        if (it != rows.end())
            fresh_count = static_cast<std::size_t>(it - rows.begin());
    }
    // The header's text line and the spacing around its separator come off the height that the
    // caller gave for the whole table.
    const float table_height =
        std::max(0.0F, height - ImGui::GetTextLineHeight() - ImGui::GetStyle().ItemSpacing.y * 2);
    ImGui::BeginChild("ofs_games", ImVec2(0, table_height));
    const access::NodeId table =
        access::add(access::Role::Table, i18n::tr("servers-title"), {},
                    access::Bounds{ImGui::GetWindowPos().x, ImGui::GetWindowPos().y,
                                   ImGui::GetWindowWidth(), ImGui::GetWindowHeight()});
    access::set_table(table, static_cast<std::int32_t>(rows.size()),
                      static_cast<std::int32_t>(COLUMN_COUNT));
    access::Scope in_table(table);
    const float width = ImGui::GetContentRegionAvail().x;
    // The height of all rows, without the spacing after the last one: 100 rows at a pitch of 23
    // with a spacing of 4 make 2296.
    const float content =
        std::max(0.0F, static_cast<float>(rows.size()) * m.pitch - ImGui::GetStyle().ItemSpacing.y);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float scroll = ImGui::GetScrollY();
    const float visible = ImGui::GetWindowHeight();
    // With a pitch of 23, scrolled by 230 in a child 200 high, first is 230 / 23 = 10 and last is
    // 18 + 1 = 19, so rows 10 to 18 are drawn. The one added covers the row that is cut by the
    // lower edge.
    const auto first = static_cast<std::size_t>(std::max(0.0F, scroll / m.pitch));
    const auto last =
        std::min(rows.size(), static_cast<std::size_t>((scroll + visible) / m.pitch) + 1);
    bool row_focused = false;
    for (std::size_t i = first; i < last; ++i) {
        const sv::GameSummary& g = rows[i];
        // Placed by index, not by the flow of items, because the rows above `first` are never
        // submitted.
        const ImVec2 at(origin.x, origin.y + static_cast<float>(i) * m.pitch);
        ImGui::SetCursorScreenPos(at);
        // The game's id, not its index, so ImGui's focus stays with the game when new rows arrive
        // in front of it.
        ImGui::PushID(g.id.c_str());
        // Read before the click is handled, so a newly picked row is drawn as picked from the next
        // frame on.
        const bool picked = state.selected_game == g.id;
        ImGui::InvisibleButton("row", ImVec2(width, m.row_height));
        const bool hovered = ImGui::IsItemHovered();
        // IsItemActivated also covers activation from the keyboard.
        if (ImGui::IsItemClicked(ImGuiMouseButton_Left) || ImGui::IsItemActivated())
            state.selected_game = g.id;
        if (hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
            state.selected_game = g.id;
            answer.open = g;
        }
        row_focused = row_focused || ImGui::IsItemFocused();
        draw_row(m, at, width, g, source.name, picked, hovered, i < fresh_count);
        const access::NodeId node =
            df::record_item(access::Role::Row, row_label(g, i < fresh_count));
        if (access::Node* n = access::node(node); n != nullptr) {
            n->selected = picked;
            n->row = static_cast<std::int32_t>(i);
        }
        ImGui::PopID();
    }
    // This holds for an empty list too, since `last` is then 0; games_view() therefore checks for
    // rows before it asks for more.
    if (last + NEAR_END_ROWS >= rows.size())
        answer.near_end = true;
    // Only the rows in view were submitted, so one empty item of the full height is laid over them
    // to give the child its real scroll range.
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(ImVec2(width, content));
    // Has to be asked before EndChild, while the table is still the current window.
    const bool over_table = ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows);
    ImGui::EndChild();
    // Enter opens the picked game when a row has the focus, or when the mouse is over the table
    // and no widget is in use. Without that limit, Enter in a password field would open a game as
    // well.
    const bool nothing_focused = ImGui::GetActiveID() == 0 && !ImGui::GetIO().WantTextInput;
    if (!answer.open && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) &&
        !ImGui::GetIO().KeyCtrl && !ImGui::GetIO().KeyShift && !ImGui::GetIO().KeyAlt &&
        (row_focused || (nothing_focused && over_table)) && state.selected_game) {
        // The picked id may be left from rows that are gone since, so the game is looked up again;
        // if it isn't found, Enter does nothing.
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const sv::GameSummary& g) {
            return g.id == *state.selected_game;
        });
        if (it != rows.end())
            answer.open = *it;
    }
    return answer;
}

// The first page of a player the add form chose: the same columns, nothing to pick.
void preview_table(const sv::PlayerRef& player, const std::vector<sv::GameSummary>& games) {
    // Lays out only the rows in view, as games_table() does, but no click is read, no row counts
    // as picked and no dot is drawn.
    const Metrics m = metrics(ImGui::GetContentRegionAvail().x);
    header(m);
    ImGui::BeginChild("ofs_preview", ImVec2(0, 0));
    const float width = ImGui::GetContentRegionAvail().x;
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float scroll = ImGui::GetScrollY();
    const auto first = static_cast<std::size_t>(std::max(0.0F, scroll / m.pitch));
    const auto last = std::min(
        games.size(), static_cast<std::size_t>((scroll + ImGui::GetWindowHeight()) / m.pitch) + 1);
    for (std::size_t i = first; i < last; ++i) {
        const ImVec2 at(origin.x, origin.y + static_cast<float>(i) * m.pitch);
        ImGui::SetCursorScreenPos(at);
        ImGui::PushID(static_cast<int>(i));
        ImGui::InvisibleButton("preview_row", ImVec2(width, m.row_height));
        const bool hovered = ImGui::IsItemHovered();
        draw_row(m, at, width, games[i], player.name, false, hovered, false);
        df::record_item(access::Role::Row, row_label(games[i], false));
        ImGui::PopID();
    }
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(ImVec2(width, std::max(0.0F, static_cast<float>(games.size()) * m.pitch -
                                                  ImGui::GetStyle().ItemSpacing.y)));
    ImGui::EndChild();
}

// ---- the sources pane ----

void sources_pane(OpenFromServerState& state, const ServerGamesView& view, Requests& out) {
    // The 30 left over is the room for the Add button under the list.
    const float list_height = std::max(0.0F, ImGui::GetContentRegionAvail().y - 30);
    ImGui::BeginChild("ofs_source_list", ImVec2(0, list_height));
    for (const SourceEntry& e : view.sources) {
        const sv::PlayerRef& player = e.source.player;
        // Two ids are pushed because a player id says nothing about its server: the same id on two
        // servers would otherwise clash. Both are popped at the end of the loop.
        ImGui::PushID(static_cast<int>(player.server));
        ImGui::PushID(player.id.c_str());
        const std::string text = display_name(player.server) + "  " + player.name;
        const bool picked = same_source(state.selected, player);
        // The item is only as wide as its text, so that the spinner, the warning and the count of
        // new games fit after it on the same line.
        if (ImGui::Selectable(text.c_str(), picked, 0,
                              ImVec2(ImGui::CalcTextSize(text.c_str()).x, 0)))
            select_server_source(state, player);
        const access::NodeId node = df::record_item(access::Role::ListItem, text);
        if (access::Node* n = access::node(node); n != nullptr)
            n->selected = picked;
        // The popup belongs to the item drawn just before it, so it has to follow the Selectable.
        // Both menu items are drawn and recorded before either answer is acted on.
        if (ImGui::BeginPopupContextItem("source_menu")) {
            const std::string refresh = i18n::tr("servers-refresh");
            const std::string remove = i18n::tr("servers-remove");
            const bool refreshed = ImGui::MenuItem(refresh.c_str());
            df::record_item(access::Role::MenuItem, refresh);
            const bool removed = ImGui::MenuItem(remove.c_str());
            df::record_item(access::Role::MenuItem, remove);
            if (refreshed)
                out.emplace_back(request::RefreshSource{player});
            if (removed)
                out.emplace_back(request::RemoveSource{player});
            if (refreshed || removed)
                ImGui::CloseCurrentPopup();
            ImGui::EndPopup();
        }
        if (e.busy) {
            ImGui::SameLine();
            spinner();
            state.animating = true;
        }
        if (e.problem) {
            ImGui::SameLine();
            label("\xe2\x9a\xa0");
            if (ImGui::IsItemHovered())
                ImGui::SetTooltip("%s", e.problem->c_str());
        }
        if (e.fresh > 0) {
            ImGui::SameLine();
            label(i18n::tr("servers-source-new", {{"count", static_cast<double>(e.fresh)}}));
        }
        ImGui::PopID();
        ImGui::PopID();
    }
    ImGui::EndChild();
    // The button is drawn even while the form is open; a click then changes nothing, so what was
    // typed there is kept.
    if (button(i18n::tr("servers-add-source")) && !state.add_form) {
        state.add_form = fresh_form(ImGui::GetTime());
        state.add_form->login_lasts = state.logins_last;
        // The form takes the place of the games and their sign-in row, so what was typed there
        // goes. With pending_sign_in cleared, a late answer to that sign-in no longer starts a
        // refresh.
        wipe(state.account);
        wipe(state.password);
        state.pending_sign_in.reset();
    }
}

// ---- the add form ----

// One row of account and password; answers whether it was submitted.
bool password_row(sv::Server server,
                  std::string& account,
                  std::string& password,
                  const std::string* button_text) {
    // Shared by the add form, which passes no button text, and the sign-in row under the games.
    // Enter in either field or a click on the button submits.
    label(i18n::tr("servers-account", {{"server", display_name(server)}}));
    ImGui::SameLine();
    line_field("##ofs_account", account, 150);
    df::record_item(access::Role::TextInput,
                    i18n::tr("servers-account", {{"server", display_name(server)}}), account);
    bool submitted = df::left_with_enter();
    ImGui::SameLine();
    label(i18n::tr("servers-password"));
    ImGui::SameLine();
    password_field(password, 150);
    // Recorded as one bullet a character, as the box shows it: the characters never reach the
    // record, nor its dump.
    access::mark_password(
        df::record_item(access::Role::TextInput, i18n::tr("servers-password"), password));
    submitted = df::left_with_enter() || submitted;
    if (button_text != nullptr) {
        ImGui::SameLine();
        // The button stands on the left of the `||`, so it is drawn even when Enter has already
        // submitted; the other order would make it vanish for that frame. The Enter check above is
        // ordered likewise.
        submitted = button(*button_text) || submitted;
    }
    return submitted;
}

// Compares server and id only, unlike same_source(), so a player whose name has changed still
// counts as followed.
bool already_a_source(const AddForm& form, const ServerGamesView& view) {
    if (!form.chosen)
        return false;
    return std::any_of(view.sources.begin(), view.sources.end(), [&](const SourceEntry& e) {
        return e.source.player.server == form.chosen->server &&
               e.source.player.id == form.chosen->id;
    });
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. A three-byte
// Chinese character followed by "a" is four bytes but counts as 2.
std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// An empty text counts as blank too, since all_of holds for no characters.
bool blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    });
}

std::string query_label(sv::Server server) {
    switch (server) {
        case sv::Server::Zorv:
            return i18n::tr("servers-query-search");
        case sv::Server::Yike:
            return i18n::tr("servers-query-id");
        default:
            return i18n::tr("servers-query-exact");
    }
}

std::string rank_words(const std::string& text) {
    const sv::Rank rank = sv::parse_rank(text);
    return i18n::tr("units-rank", {{"grade", std::string(sv::grade_word(rank.kind))},
                                   {"n", static_cast<double>(rank.n)},
                                   {"text", rank.text}});
}

void pick_server(OpenFromServerState& state, AddForm& form, sv::Server server) {
    form.server = server;
    // Replies to searches and previews sent for the former server carry the old number and are
    // dropped. The new login_request below does the same for login replies. The query's text is
    // kept for the new server.
    ++form.generation;
    wipe(form.password);
    form.login_request = ++state.generation;
    form.hits.clear();
    form.chosen.reset();
    form.first_page.reset();
    form.error.reset();
    form.last_query.reset();
    form.busy = false;
    form.search_due = false;
    form.chosen_changed = false;
    // Only KGS needs a login here; add_form() sends the check later in the same frame.
    form.login_check_due = server == sv::Server::Kgs;
    form.focus_query = true;
    form.login = LoginState::Checking;
}

// Draws the form and answers false when it should close. body() destroys it only after the return,
// because `form` refers into state.add_form up to the end.
bool add_form(OpenFromServerState& state, const ServerGamesView& view, Requests& out) {
    AddForm& form = *state.add_form;
    bool keep_open = true;
    // Worked out once at the top, so the notice and the Add button at the bottom agree on the
    // choice as it stood when the frame began.
    const bool known = already_a_source(form, view);
    const float bottom = bar_height() + ImGui::GetStyle().ItemSpacing.y * 2;
    ImGui::BeginChild("ofs_add_body",
                      ImVec2(0, std::max(0.0F, ImGui::GetContentRegionAvail().y - bottom)));
    // The server picker.
    label(i18n::tr("servers-server"));
    for (const sv::Server server : sv::SERVERS) {
        ImGui::SameLine();
        const std::string name = display_name(server);
        if (ImGui::Selectable(name.c_str(), form.server == server, 0,
                              ImVec2(ImGui::CalcTextSize(name.c_str()).x, 0)) &&
            form.server != server)
            pick_server(state, form, server);
        const access::NodeId node = df::record_item(access::Role::ListItem, name);
        if (access::Node* n = access::node(node); n != nullptr)
            n->selected = form.server == server;
    }
    // The query.
    const std::string asked = query_label(form.server);
    label(asked);
    ImGui::SameLine();
    // Asked once, when the form is new or the server was changed; repeating it would pull the
    // focus back from every other field.
    if (form.focus_query) {
        form.focus_query = false;
        ImGui::SetKeyboardFocusHere();
        // The focus moves in the next frame, which must come before the first key.
        state.animating = true;
    }
    if (line_field("##ofs_query", form.query, 240)) {
        // An edit restarts the quiet time and makes replies still on their way stale. The chosen
        // player and preview go, but the old hits stay listed until the next search answers.
        form.last_edit = ImGui::GetTime();
        ++form.generation;
        form.last_query.reset();
        form.chosen.reset();
        form.first_page.reset();
        form.error.reset();
        form.busy = false;
    }
    df::record_item(access::Role::TextInput, asked, form.query);
    const bool entered = df::left_with_enter();
    ImGui::SameLine();
    // The button comes first in the `||`, so Enter can't keep it from being drawn.
    if (button(i18n::tr("servers-look-up")) || entered)
        submit(form, state.generation, out);
    if (form.busy) {
        ImGui::SameLine();
        spinner();
        state.animating = true;
    }
    // The KGS login.
    const bool login_refused =
        form.error && (std::holds_alternative<sv::error::NeedsPassword>(*form.error) ||
                       std::holds_alternative<sv::error::BadPassword>(*form.error));
    // The login row appears when no login is stored, and also when the server refused a stored
    // one.
    if (form.server == sv::Server::Kgs && (form.login == LoginState::NotStored || login_refused)) {
        if (password_row(form.server, form.account, form.password, nullptr))
            submit(form, state.generation, out);
        // Comparing the optional with false leaves out the unknown case, so the note appears only
        // once it is known that the login won't last.
        if (form.login_lasts == false)
            label(i18n::tr("servers-login-until-exit"));
    }
    if (form.error) {
        const std::string text = i18n::describe::server_error(*form.error);
        ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(0xE0, 0x40, 0x40, 0xFF));
        label(text);
        ImGui::PopStyleColor();
    }
    if (!form.hits.empty()) {
        const float line = ImGui::GetTextLineHeightWithSpacing();
        ImGui::BeginChild(
            "ofs_add_hits",
            ImVec2(0, std::min(120.0F, line * static_cast<float>(form.hits.size()) + 8)), true);
        // The click is kept and applied after the loop, so the hits are all drawn against the same
        // choice.
        std::optional<sv::PlayerRef> clicked;
        for (std::size_t i = 0; i < form.hits.size(); ++i) {
            const sv::PlayerHit& hit = form.hits[i];
            const std::string text =
                hit.rank ? i18n::tr("servers-hit-ranked",
                                    {{"name", hit.player.name}, {"rank", rank_words(*hit.rank)}})
                         : hit.player.name;
            ImGui::PushID(static_cast<int>(i));
            const bool picked = form.chosen && *form.chosen == hit.player;
            if (ImGui::Selectable(text.c_str(), picked))
                clicked = hit.player;
            const access::NodeId node = df::record_item(access::Role::ListItem, text);
            if (access::Node* n = access::node(node); n != nullptr)
                n->selected = picked;
            ImGui::PopID();
        }
        ImGui::EndChild();
        if (clicked)
            choose_hit(form, *clicked);
    }
    // Requests that wait for their moment.
    if (form.login_check_due) {
        form.login_check_due = false;
        form.login_request = ++state.generation;
        out.emplace_back(request::CheckLogin{form.login_request});
    }
    // Only this server is searched while typing, from two characters on and once no edit came for
    // QUIET_SECONDS. last_query keeps the same text from being searched over and over. While time
    // is left, repaint_at asks for a frame at its end, since without input none might come.
    if (form.server == sv::Server::Zorv && characters(form.query) >= 2 &&
        form.last_query != form.query && !form.search_due) {
        const double now = ImGui::GetTime();
        if (now >= form.last_edit + QUIET_SECONDS)
            form.search_due = true;
        else
            state.repaint_at = form.last_edit + QUIET_SECONDS;
    }
    // A due search has three ways to go. A blank query drops it. On KGS it waits, still due, while
    // the login is being checked, and ends in an error if none is stored. Otherwise it is sent.
    if (form.search_due) {
        if (blank(form.query)) {
            form.search_due = false;
        } else if (form.server == sv::Server::Kgs && form.login != LoginState::Stored) {
            if (form.login == LoginState::NotStored) {
                form.search_due = false;
                // An error that is already there, such as a refused password, says more than the
                // general request for one, so it stays.
                if (!form.error)
                    form.error = sv::Error{sv::error::NeedsPassword{}};
            }
        } else {
            // The number is raised before it is stamped, so only the reply to this newest search
            // is accepted.
            ++form.generation;
            form.busy = true;
            form.search_due = false;
            form.last_query = form.query;
            out.emplace_back(request::Search{form.server, form.query, form.generation});
        }
    }
    // Stands after the search step, which may have raised the number, so the preview carries the
    // one that is current when the frame ends. The flag alone isn't enough, as an edit of the
    // query may have taken the choice away.
    if (form.chosen_changed && form.chosen) {
        form.chosen_changed = false;
        form.busy = true;
        out.emplace_back(request::Preview{*form.chosen, form.generation});
    }
    if (form.chosen && form.first_page)
        preview_table(*form.chosen, form.first_page->games);
    ImGui::EndChild();
    bar("ofs_add_actions", bar_height(), [&] {
        if (known) {
            label(i18n::tr("servers-already-added"));
            ImGui::SameLine();
        }
        // The first page is needed because AddSource hands it on with the player, so Add waits for
        // the preview.
        const bool can_add = form.chosen && form.first_page && !known;
        const db::DialogRowResponse r =
            db::row(db::DialogButton{i18n::tr("servers-add"), static_cast<bool>(can_add)}, {},
                    db::DialogButton{i18n::tr("servers-cancel")});
        if (r.primary && can_add) {
            out.emplace_back(request::AddSource{*form.chosen, std::move(*form.first_page)});
            // Moving out of an optional's value leaves the optional itself filled, so it is
            // emptied explicitly.
            form.first_page.reset();
            keep_open = false;
        }
        if (r.cancel)
            keep_open = false;
    });
    return keep_open;
}

// ---- the games and their bars ----

const SourceEntry* entry_of(const ServerGamesView& view, const sv::PlayerRef& player) {
    // The pointer leads into the view's own list, so it is good only as long as the view stands;
    // null means the player isn't among the sources.
    for (const SourceEntry& e : view.sources) {
        if (e.source.player == player)
            return &e;
    }
    return nullptr;
}

void status_line(OpenFromServerState& state,
                 const ServerGamesView& view,
                 const SourceEntry* entry,
                 const std::optional<ServerOpening>& opening,
                 const sv::PlayerRef& source,
                 Requests& out) {
    (void)state;
    // One message at a time, the most pressing first: a failed opening, an opening under way, the
    // source's problem, a fetch, and last the note that the list is complete. Retry repeats the
    // opening or the refresh, depending on which failed.
    if (opening && opening->failure) {
        label(*opening->failure);
        ImGui::SameLine();
        if (button(i18n::tr("servers-retry")))
            out.emplace_back(request::OpenGame{opening->game, opening->source});
    } else if (opening) {
        label(i18n::tr("servers-opening",
                       {{"black", opening->game.black.name}, {"white", opening->game.white.name}}));
    } else if (entry != nullptr && entry->problem) {
        label(*entry->problem);
        ImGui::SameLine();
        if (button(i18n::tr("servers-retry")))
            out.emplace_back(request::RefreshSource{source});
    } else if (entry != nullptr && entry->busy) {
        label(i18n::tr(entry->loading_older ? "servers-loading-older" : "servers-loading"));
    } else if (entry != nullptr && entry->source.complete && !view.rows->empty()) {
        label(i18n::tr("servers-complete"));
    }
}

void games_view(OpenFromServerState& state,
                const ServerGamesView& view,
                const sv::PlayerRef& source,
                Requests& out) {
    const SourceEntry* entry = entry_of(view, source);
    std::optional<ServerOpening> opening;
    // An opening that was started from another source isn't shown here.
    if (view.opening && view.opening->source == source)
        opening = view.opening;
    const bool sign_in = !opening && entry != nullptr && entry->problem && entry->needs_login;
    // Where no password store answers, the row says the login lasts only this run.
    const bool passing = sign_in && state.logins_last == false;
    // One bar with its separator and spacing. With a bar height of 23 and a spacing of 4 that is
    // 23 + 8 + 1 = 32, so the bars take 64, or 96 with the sign-in row, and 23 more for the note
    // under it. The table gets what is left.
    const float one = bar_height() + ImGui::GetStyle().ItemSpacing.y * 2 + 1;
    const float bars = one * (sign_in ? 3.0F : 2.0F) + (passing ? bar_height() : 0.0F);
    const float table = std::max(0.0F, ImGui::GetContentRegionAvail().y - bars);
    const TableAnswer answer = games_table(state, view, source, table);
    bar("ofs_status", bar_height(), [&] { status_line(state, view, entry, opening, source, out); });
    if (sign_in) {
        bar("ofs_sign_in", bar_height() * (passing ? 2.0F : 1.0F), [&] {
            const std::string text = i18n::tr("servers-sign-in");
            if (password_row(source.server, state.account, state.password, &text) &&
                !state.password.empty()) {
                // The field is emptied before the request is queued. ImGui's own copy has to go as
                // well, or the field, while still active, would write the old text back.
                std::string password = state.password;
                wipe(state.password);
                forget_password_history(true);
                // The pending entry and the request carry the same number, by which apply_login()
                // finds the source to refresh.
                state.pending_sign_in = PendingSignIn{source, ++state.generation};
                out.emplace_back(
                    request::SignIn{state.account, std::move(password), state.generation});
            }
            if (passing)
                label(i18n::tr("servers-login-until-exit"));
        });
    }
    bar("ofs_open_actions", bar_height(), [&] {
        const std::vector<sv::GameSummary>& rows = *view.rows;
        const auto picked = std::find_if(rows.begin(), rows.end(), [&](const sv::GameSummary& g) {
            return state.selected_game && g.id == *state.selected_game;
        });
        // Without a match `picked` is the end of the rows, so can_open also guards the dereference
        // below.
        const bool can_open = picked != rows.end() && !state.opening_held;
        const db::DialogRowResponse r =
            db::row(db::DialogButton{i18n::tr("servers-open"), can_open}, {},
                    db::DialogButton{i18n::tr("servers-close")});
        if (r.primary && can_open)
            out.emplace_back(request::OpenGame{*picked, source});
        if (r.cancel)
            state.open = false;
    });
    // Set only after games were drawn; body() reads it in the next frame and then asks to have the
    // source marked as seen.
    if (!view.rows->empty())
        state.shown = source;
    if (answer.open && !state.opening_held)
        out.emplace_back(request::OpenGame{*answer.open, source});
    // This would be asked again in each frame that has the end of the list in view; entry->busy
    // holds it back once the view reports the fetch.
    if (!view.rows->empty() && answer.near_end && entry != nullptr && !entry->busy &&
        !entry->source.complete && entry->source.older)
        out.emplace_back(request::LoadOlder{source});
}

}  // namespace

// clear() only sets the length to 0 and leaves the characters in memory, so they are overwritten
// first, while size() still covers them.
void wipe(std::string& text) {
    std::fill(text.begin(), text.end(), '\0');
    // Through a volatile pointer, so that the zeroing of a string about to be cleared stays.
    volatile char* bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[i] = '\0';
    text.clear();
}

// Clears what ImGui itself keeps of a password. Without `release` only the undo records go and
// typing can continue; with it the field also loses the focus and the text copies are zeroed.
void forget_password_history(bool release) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    if (ctx == nullptr)
        return;
    // The toolkit keeps one editing state, for the field that has the focus now or had it
    // last; it is the password's when it was drawn as one.
    ImGuiInputTextState& st = ctx->InputTextState;
    // If the editing state belongs to another field, its undo history and text are left alone.
    if (st.ID == 0 || st.ID != password_item)
        return;
    std::memset(&st.Stb.undostate, 0, sizeof st.Stb.undostate);
    // The redo records are stacked from the end of their arrays, so an empty redo stack has its
    // points at the counts. Left at 0 they would read as a full stack of zeroed records.
    st.Stb.undostate.redo_point = STB_TEXTEDIT_UNDOSTATECOUNT;
    st.Stb.undostate.redo_char_point = STB_TEXTEDIT_UNDOCHARCOUNT;
    if (!release)
        return;
    // The field is deactivated before its buffers are zeroed, so it doesn't go on editing them.
    if (ctx->ActiveId == st.ID)
        ImGui::ClearActiveID();
    if (!st.TextW.empty())
        std::memset(st.TextW.Data, 0, static_cast<std::size_t>(st.TextW.Size) * sizeof(ImWchar));
    if (!st.TextA.empty())
        std::memset(st.TextA.Data, 0, static_cast<std::size_t>(st.TextA.Size));
    if (!st.InitialTextA.empty())
        std::memset(st.InitialTextA.Data, 0, static_cast<std::size_t>(st.InitialTextA.Size));
    // The lengths, the cursor and the selection have to match the emptied buffers, as old
    // positions would point past the text.
    st.CurLenA = 0;
    st.CurLenW = 0;
    st.Stb.cursor = st.Stb.select_start = st.Stb.select_end = 0;
}

std::string date_text(const std::optional<std::int64_t>& ended) {
    if (!ended)
        return {};
    return i18n::render::format_record_date(moriv::servers::time::date_text(*ended));
}

std::string side_text(const sv::Side& side) {
    if (!side.rank)
        return side.name;
    return i18n::tr("servers-side-ranked", {{"name", side.name}, {"rank", rank_words(*side.rank)}});
}

std::string fitted(const std::string& text, float width) {
    if (ImGui::CalcTextSize(text.c_str()).x <= width)
        return text;
    const char* const ellipsis = "\xe2\x80\xa6";
    // The room left for the text once the ellipsis has its share; it may be negative in a very
    // narrow cell.
    const float room = width - ImGui::CalcTextSize(ellipsis).x;
    // Cut at whole characters until what is left fits.
    std::size_t end = text.size();
    // Steps back over continuation bytes to the start of a character: in "abc" followed by one
    // three-byte character, end goes from 6 to 3 in one round. If nothing fits, end reaches 0 and
    // the ellipsis stands alone.
    while (end > 0) {
        do {
            --end;
        } while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
        if (ImGui::CalcTextSize(text.data(), text.data() + end).x <= room)
            break;
    }
    return text.substr(0, end) + ellipsis;
}

AddForm fresh_form(double now) {
    AddForm form;
    // The quiet time before an automatic search counts from the opening of the form.
    form.last_edit = now;
    return form;
}

void choose_hit(AddForm& form, const sv::PlayerRef& player) {
    // Clicking the chosen player again keeps the loaded preview and sends no second request.
    if (form.chosen == player)
        return;
    // Makes the reply to a preview of the player chosen before stale. The request itself is left
    // to add_form(), which sends it when it finds chosen_changed set.
    ++form.generation;
    form.chosen = player;
    form.first_page.reset();
    form.error.reset();
    form.chosen_changed = true;
}

void submit(AddForm& form, std::uint64_t& counter, Requests& out) {
    // A typed KGS password is sent before the search. Setting the login to Checking holds the
    // search back in add_form() until apply_login() has the answer.
    if (form.server == sv::Server::Kgs && !form.password.empty()) {
        std::string password = form.password;
        wipe(form.password);
        forget_password_history(true);
        form.login = LoginState::Checking;
        // `counter` is the window's shared counter, so this number can't equal that of a sign-in
        // from the row under the games.
        form.login_request = ++counter;
        out.emplace_back(request::SignIn{form.account, std::move(password), form.login_request});
    }
    form.search_due = true;
}

void apply_search(OpenFromServerState& state,
                  Result<std::vector<sv::PlayerHit>, sv::Error> result,
                  std::uint64_t generation) {
    // The form may have been closed, or the query, server or choice changed, since the search was
    // sent; such a reply is dropped.
    if (!state.add_form || state.add_form->generation != generation)
        return;
    AddForm& form = *state.add_form;
    form.busy = false;
    if (!result) {
        form.hits.clear();
        form.error = result.error();
        return;
    }
    form.hits = std::move(*result);
    // The server answered but knows no such player, which the form shows as an error.
    if (form.hits.empty())
        form.error = sv::Error{sv::error::NotFound{}};
    else
        form.error.reset();
    // A single hit is chosen without a click; its preview is requested when the form is next
    // drawn.
    if (form.hits.size() == 1)
        choose_hit(form, form.hits.front().player);
}

void apply_preview(OpenFromServerState& state,
                   const sv::PlayerRef& player,
                   Result<sv::GamesPage, sv::Error> result,
                   std::uint64_t generation) {
    // Besides the number, the player has to be the one still chosen, so the table can't show
    // another player's games.
    if (!state.add_form || state.add_form->generation != generation || !state.add_form->chosen ||
        *state.add_form->chosen != player)
        return;
    AddForm& form = *state.add_form;
    form.busy = false;
    if (!result) {
        form.first_page.reset();
        form.error = result.error();
        return;
    }
    form.error.reset();
    form.first_page = std::move(*result);
}

void apply_login(OpenFromServerState& state,
                 Result<bool, sv::Error> result,
                 std::uint64_t generation) {
    // Both password rows take their numbers from the same counter, so a reply belongs to one of
    // them at most. The row under the games is tried first.
    if (state.pending_sign_in && state.pending_sign_in->generation == generation) {
        const sv::PlayerRef source = state.pending_sign_in->source;
        state.pending_sign_in.reset();
        // Only a login that succeeded leads to a refresh, which body() sends in its next frame.
        // After any other answer the source keeps its problem and the sign-in row stays.
        if (result && *result)
            state.pending_refresh = source;
        return;
    }
    if (!state.add_form || state.add_form->login_request != generation)
        return;
    AddForm& form = *state.add_form;
    if (!result) {
        // Checking has to end on a failure too, or a search that waits for the login would stay
        // due for good. The error set here is kept by add_form().
        form.login = LoginState::NotStored;
        form.error = result.error();
        return;
    }
    // With Stored, a search held back in add_form() goes out in the next frame; with NotStored it
    // is dropped and the form asks for a password.
    form.login = *result ? LoginState::Stored : LoginState::NotStored;
}

void select_server_source(OpenFromServerState& state, const sv::PlayerRef& player) {
    wipe(state.account);
    wipe(state.password);
    state.pending_sign_in.reset();
    // Comes before the check for the same source, so that clicking the source already selected
    // still closes the add form and returns to its games.
    if (state.add_form) {
        wipe(state.add_form->password);
        state.add_form.reset();
    }
    if (same_source(state.selected, player))
        return;
    state.selected = player;
    // With `shown` and `seen` cleared, body() marks the source as seen anew once its games have
    // been drawn.
    state.shown.reset();
    state.seen.reset();
    state.selected_game.reset();
}

Requests body(OpenFromServerState& state, const ServerGamesView& view) {
    Requests out;
    // Left by apply_login() after a successful sign-in; cleared at once so that it is sent a
    // single time.
    if (state.pending_refresh) {
        out.emplace_back(request::RefreshSource{*state.pending_refresh});
        state.pending_refresh.reset();
    }
    // Goes out one frame after the games were first drawn. `seen` is set along with it, so the
    // request isn't repeated while the source stays selected.
    if (state.selected && same_source(state.shown, *state.selected) &&
        !same_source(state.seen, *state.selected)) {
        state.seen = state.selected;
        out.emplace_back(request::MarkSeen{*state.selected});
    }
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const float height = std::max(0.0F, avail.y);
    ImGui::BeginChild("ofs_sources", ImVec2(SOURCES_WIDTH, height), true);
    sources_pane(state, view, out);
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("ofs_main", ImVec2(0, height));
    if (state.add_form) {
        if (!add_form(state, view, out)) {
            // The password is overwritten before the form is destroyed, since the string's own
            // destructor wouldn't zero it.
            wipe(state.add_form->password);
            state.add_form.reset();
        }
    } else if (!state.selected) {
        const std::string text = i18n::tr("servers-empty");
        const ImVec2 size = ImGui::CalcTextSize(text.c_str());
        const ImVec2 room = ImGui::GetContentRegionAvail();
        ImGui::SetCursorPos(
            ImVec2(std::max(0.0F, (room.x - size.x) / 2), std::max(0.0F, (room.y - size.y) / 2)));
        label(text);
    } else if (same_source(view.rows_source, *state.selected)) {
        games_view(state, view, *state.selected, out);
    }
    ImGui::EndChild();
    return out;
}

Requests window(OpenFromServerState& state, const ServerGamesView& view) {
    if (!state.open) {
        // Noted before the wiping, because afterwards the strings no longer tell whether a
        // password had been typed.
        const bool held =
            !state.password.empty() || (state.add_form && !state.add_form->password.empty());
        wipe(state.account);
        wipe(state.password);
        state.pending_sign_in.reset();
        if (state.add_form)
            wipe(state.add_form->password);
        state.add_form.reset();
        state.pending_refresh.reset();
        if (held)
            forget_password_history(true);
    }
    // With no password typed in either row, undo records left from an earlier one are dropped, so
    // that undo can't bring it back.
    if (state.password.empty() && (!state.add_form || state.add_form->password.empty()))
        forget_password_history();
    // Both are answers of a single frame; they are reset ahead of the early return, so a closed
    // window asks for no frames.
    state.repaint_at.reset();
    state.animating = false;
    if (!state.open)
        return {};
    Requests out;
    // A separate flag, since the Close button inside body() sets state.open itself. Only a false
    // value is carried over below, so neither way of closing undoes the other.
    bool still_open = true;
    const std::string title = i18n::tr("servers-title");
    frame::show_window("open_from_server", title, still_open, WIDTH, HEIGHT,
                       frame::WindowPlacement::centred(), [&]() {
                           const access::NodeId node =
                               access::listening() ? access::add(access::Role::Window, title) : 0;
                           access::Scope in_window(node);
                           out = body(state, view);
                       });
    if (!still_open)
        state.open = false;
    return out;
}

}  // namespace moriv::app::windows::open_from_server
