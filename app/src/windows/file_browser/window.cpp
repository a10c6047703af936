/*
 * Draws the file browser's window anew each frame and answers at most one action, such as going to
 * a folder, listing again, confirming or cancelling. `window` opens the frame and `body` runs its
 * parts in order: tool strip, places, list or grid, details, action bar, then the keyboard. The
 * parts share the `FileBrowser`, which they change directly for selection, sort, filter and
 * search, and one optional action, where a later part may replace an earlier one's. The order
 * counts: the list writes the row and page steps that the keyboard uses afterwards, and the focus
 * it stored is compared with the selection in the next frame.
 */
#include "windows/file_browser/window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <sys/stat.h>

#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"
#include "moriv/servers/time.h"

#include "i18n/dates.h"
#include "i18n/glyph_demand.h"
#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "i18n/units.h"
#include "ui/access.h"
#include "ui/icons.h"
#include "ui/keyboard_nav.h"
#include "ui/premul_colour.h"
#include "ui/ui_state.h"
#include "widgets/frame.h"
#include "widgets/icon_widgets.h"
#include "widgets/spinner.h"
#include "windows/file_browser/thumbs.h"

namespace moriv::app::windows::file_browser {
namespace {

namespace fb = moriv::app::file_browser;
namespace fs = std::filesystem;
using settings::SortKey;

ui::Icon file_icon(fb::BrowserKind kind) {
    switch (kind) {
        case fb::BrowserKind::Executable:
            return ui::Icon::ExecutableFile;
        case fb::BrowserKind::Model:
            return ui::Icon::ModelFile;
        case fb::BrowserKind::Record:
            return ui::Icon::RecordFile;
    }
    // Reached just for a value that is none of the enumerators. The other switches over a kind or
    // a sort key end in a fallback of their own for the same case.
    return ui::Icon::RecordFile;
}

// Added to the text's line height to make a row. The icon's side is the row's height less 4, so a
// line of 13 gives rows of 19 and icons of 15.
constexpr float ROW_EXTRA = 6.0F;
// Stands before each column after the name, so n columns take n gaps out of the strip.
constexpr float COLUMN_GAP = 8.0F;
// When the other columns would leave the name less than this, `column_widths` shrinks all the
// columns, the name's too, by one factor.
constexpr float NAME_MIN = 120.0F;
// Used twice in the toolbar: as the search field's width and in the sum that sizes the path field
// before it. The two have to agree, or the buttons after the search field miss their place.
constexpr float SEARCH_WIDTH = 180.0F;
// The square view, filter and settings toggles of the tool strip.
constexpr float TOGGLE_SIDE = 22.0F;
// The thumbnails' side in points, as the settings popup's slider lets it be set.
constexpr float THUMB_SIZE_MIN = 64.0F;
// Both bounds limit the slider and are also given to the screen reader as its range.
constexpr float THUMB_SIZE_MAX = 256.0F;
constexpr ImU32 ERROR_COLOUR = IM_COL32(230, 90, 80, 255);

// A column beside the name, which has no entry here because it takes the room left over.
// `min_width` is the width a column starts from unless its heading is wider; it can still end up
// narrower, by lending room to the name or by the common shrinking.
struct Column {
    SortKey key;
    float min_width;
};

// The arrays are static, so the span stays valid after the return. Their order is the order on
// screen, and the vectors of widths run parallel to them by index.
std::span<const Column> columns_of(fb::BrowserKind kind) {
    static constexpr Column EXECUTABLE[] = {{SortKey::Size, 80}, {SortKey::Modified, 90}};
    static constexpr Column MODEL[] = {
        {SortKey::Network, 90}, {SortKey::Size, 80}, {SortKey::Modified, 90}};
    static constexpr Column RECORD[] = {
        {SortKey::Black, 150}, {SortKey::White, 150}, {SortKey::Result, 80}, {SortKey::Date, 90}};
    switch (kind) {
        case fb::BrowserKind::Executable:
            return EXECUTABLE;
        case fb::BrowserKind::Model:
            return MODEL;
        case fb::BrowserKind::Record:
            return RECORD;
    }
    return RECORD;
}

// Answers a message's key, not its text; callers put it through `i18n::tr` before they measure or
// draw it.
std::string_view header_message(SortKey key) {
    switch (key) {
        case SortKey::Name:
            return "files-column-name";
        case SortKey::Size:
            return "files-column-size";
        case SortKey::Black:
            return "files-column-black";
        case SortKey::White:
            return "files-column-white";
        case SortKey::Result:
            return "files-column-result";
        case SortKey::Date:
            return "files-column-date";
        case SortKey::Network:
            return "files-column-network";
        case SortKey::Modified:
            return "files-column-modified";
    }
    return "files-column-name";
}

// A reference into the preferences, so that `sort_header` can assign through it. Each kind keeps
// its own order: sorting the models by size leaves the records' sort as it was.
settings::Sort& kind_sort(settings::BrowserPrefs& prefs, fb::BrowserKind kind) {
    switch (kind) {
        case fb::BrowserKind::Executable:
            return prefs.sorts.executable;
        case fb::BrowserKind::Model:
            return prefs.sorts.model;
        case fb::BrowserKind::Record:
            return prefs.sorts.record;
    }
    return prefs.sorts.record;
}

// The text of one cell. `name_room` measures it and `paint_row` draws it, so the widths are worked
// out from the very words shown. A null `d` stands for a file whose probe has not answered yet. A
// folder gets blank cells whatever the column.
std::string cell_text(fb::BrowserKind kind,
                      const fb::BrowserEntry& e,
                      const fb::Details* d,
                      SortKey column) {
    if (e.is_folder)
        return {};
    switch (column) {
        case SortKey::Size:
            return i18n::format_size(e.size);
        case SortKey::Modified:
            return modified_cell(e);
        case SortKey::Network: {
            // No answer yet, so a mark holds the place. Once there is one, whatever is not a
            // model's details, a file too large or unreadable included, gets the same "not a
            // model" text.
            if (d == nullptr)
                return "…";
            if (const auto* m = std::get_if<fb::ModelDetails>(d))
                return i18n::tr("files-browser-network",
                                {{"blocks", std::to_string(m->blocks)},
                                 {"channels", std::to_string(m->channels)}});
            return i18n::tr("files-browser-cell-not-a-model");
        }
        case SortKey::Black:
        case SortKey::White:
        case SortKey::Result:
        case SortKey::Date: {
            if (kind != fb::BrowserKind::Record)
                return {};
            // One mark a row while the answer is awaited: the Black column carries it and the
            // other three stay blank.
            if (d == nullptr)
                return column == SortKey::Black ? "…" : "";
            if (const auto* r = std::get_if<fb::RecordDetails>(d)) {
                const auto& s = r->summary;
                if (column == SortKey::Black)
                    return player_cell(s.black, s.black_rank);
                if (column == SortKey::White)
                    return player_cell(s.white, s.white_rank);
                if (column == SortKey::Result)
                    return s.result.value_or("");
                return s.date ? i18n::render::format_record_date(*s.date) : std::string();
            }
            // A probe without a summary has one thing to say, and the Black column says it.
            // Without this test the reason would stand four times in the row.
            if (column != SortKey::Black)
                return {};
            if (std::holds_alternative<fb::TooLarge>(*d))
                return i18n::tr("files-browser-cell-too-large");
            // The probe words why: a file that is no record says so.
            if (const auto* u = std::get_if<fb::Unreadable>(d))
                return u->text;
            return i18n::tr("files-browser-cell-unreadable");
        }
        case SortKey::Name:
            return e.name;
    }
    return {};
}

// A one-line label cut with "…" to the width, left-aligned and centred in the height; true
// when it had to be cut.
bool clipped_text(ImDrawList* dl, ImVec2 min, ImVec2 max, const std::string& text, ImU32 colour) {
    if (text.empty())
        return false;
    // Names and players come from the disk in any script.
    ui::glyph_demand().want(text);
    const float width = max.x - min.x;
    std::string shown = text;
    const bool cut = ImGui::CalcTextSize(shown.c_str()).x > width;
    if (cut) {
        // The mark is measured together with the text, so the result fits with the mark included.
        // Where even the mark alone is too wide, the text runs empty, the loop ends and the clip
        // rectangle trims the mark.
        while (!shown.empty() && ImGui::CalcTextSize((shown + "…").c_str()).x > width) {
            shown.pop_back();
            while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
                shown.pop_back();  // never cut inside a character
            if (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0xC0)
                shown.pop_back();
        }
        shown += "…";
    }
    const float h = ImGui::GetTextLineHeight();
    // The `true` intersects this rectangle with the one already in force, so the text of a row
    // half scrolled out is still trimmed by the list's own window.
    dl->PushClipRect(min, max, true);
    dl->AddText(ImVec2(min.x, min.y + (max.y - min.y - h) / 2), colour, shown.c_str());
    dl->PopClipRect();
    return cut;
}

// Turns two corners into an origin and a size: (10, 20) and (110, 39) become 10, 20, 100, 19.
access::Bounds bounds_of(ImVec2 min, ImVec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The `true` lets a held key repeat, so that holding an arrow keeps stepping through the entries.
bool key_pressed(int key) {
    return ImGui::IsKeyPressed(key, true);
}

// The name column's width: what the other columns leave of the `strip`. A column whose texts
// are all narrower than it (a date, a short result) gives the names the room it does not use,
// down to its widest text or its header, until the longest name is whole.
float name_room(const fb::FileBrowser& b,
                const fb::DetailsCache& cache,
                const std::vector<fb::BrowserEntry>& visible,
                std::span<const Column> columns,
                std::vector<float>& widths,
                float strip) {
    // With a strip of 700 and a record's widths of 150, 150, 80 and 90, the name starts with 700 -
    // 470 - 4 * 8 = 198. In a narrow strip this goes below zero, which `column_widths` deals with
    // after the call.
    float name_width = strip;
    for (float w : widths)
        name_width -= w + COLUMN_GAP;
    // Has to match what `paint_row` draws: the icon's side is the row's height less 4 and the name
    // begins 4 after it. If one changes without the other, names are cut that were counted as
    // whole.
    const float row_icon = ImGui::GetTextLineHeight() + ROW_EXTRA - 4;
    float name_needs = 0;
    // Each column's need starts from its heading with 16 to spare, so lending room to the name
    // leaves the heading readable even over blank cells.
    std::vector<float> cells_need(columns.size(), 0.0F);
    for (std::size_t c = 0; c < columns.size(); ++c)
        cells_need[c] =
            ImGui::CalcTextSize(i18n::tr(header_message(columns[c].key)).c_str()).x + 16;
    // Goes through all the visible entries, not just the rows in view, so the widths stay put
    // while the list scrolls. They can still move when a probe answers and a cell gets its text.
    for (const fb::BrowserEntry& e : visible) {
        name_needs = std::max(name_needs, row_icon + 4 + ImGui::CalcTextSize(e.name.c_str()).x + 1);
        const fb::Details* d = e.is_folder ? nullptr : cache.get(e);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string cell = cell_text(b.kind(), e, d, columns[c].key);
            cells_need[c] = std::max(cells_need[c], ImGui::CalcTextSize(cell.c_str()).x + 1);
        }
    }
    // The columns give from left to right until the name has what it needs. Say it has 198 and
    // needs 250: Black, 150 wide with cells needing 110, gives 40; White with the same need gives
    // the missing 12; Result and Date keep their widths. A column whose text is wider than itself
    // has nothing to spare and gives 0.
    for (std::size_t c = 0; c < columns.size() && name_width < name_needs; ++c) {
        const float spare = std::max(widths[c] - cells_need[c], 0.0F);
        const float given = std::min(spare, name_needs - name_width);
        widths[c] -= given;
        name_width += given;
    }
    return name_width;
}

// The columns' widths in a strip `strip` wide, and the name column's (`name_width`).
std::vector<float> column_widths(const fb::FileBrowser& b,
                                 const fb::DetailsCache& cache,
                                 const std::vector<fb::BrowserEntry>& visible,
                                 std::span<const Column> columns,
                                 float strip,
                                 float& name_width) {
    std::vector<float> widths;
    for (const Column& c : columns)
        widths.push_back(std::max(
            c.min_width, ImGui::CalcTextSize(i18n::tr(header_message(c.key)).c_str()).x + 16));
    name_width = name_room(b, cache, visible, columns, widths, strip);
    if (name_width < NAME_MIN) {
        // Too narrow for every column at its least: each gives up the same share, so the
        // last columns stay in view rather than past the edge.
        float least = NAME_MIN;
        for (float w : widths)
            least += w;
        // The gaps are not shrunk, so they come off first. A strip of 400 with widths of 150, 150,
        // 80 and 90 has room for 400 - 32 = 368 where 590 is asked, so k is about 0.62: the name
        // gets about 75, Black about 94, and with the gaps the row fills 400 again. A strip
        // narrower than its gaps gives widths of 0 rather than negative ones.
        const float room = std::max(strip - COLUMN_GAP * static_cast<float>(widths.size()), 0.0F);
        const float k = room / least;
        for (float& w : widths)
            w *= k;
        name_width = NAME_MIN * k;
    }
    return widths;
}

// The columns' headings: a click sorts by the column, a second click turns the direction.
void sort_header(fb::FileBrowser& b,
                 std::span<const Column> columns,
                 const std::vector<float>& widths,
                 float name_width) {
    // Kept until all the headings are drawn, so that a click does not change the sort halfway
    // through the row and put the arrow on two headings or on none.
    std::optional<SortKey> clicked_header;
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    float x = origin.x;
    // Draws at the running `x` and moves it on by the width and a gap, so the calls have to come
    // in the order of the columns, the name first.
    auto header = [&](SortKey key, float width) {
        std::string label = i18n::tr(header_message(key));
        if (key == b.sort_key)
            label += b.ascending ? " \u25B4" : " \u25BE";
        ImGui::SetCursorScreenPos(ImVec2(x, origin.y));
        // The sort key as id keeps two headings apart even if a translation gives them the same
        // text.
        ImGui::PushID(static_cast<int>(key));
        // Not a Tab stop: Tab goes from the toolbar to the rows, as a desktop list's does.
        ImGui::PushItemFlag(ImGuiItemFlags_NoTabStop, true);
        if (ImGui::Selectable(label.c_str(), false, 0, ImVec2(width, 0)))
            clicked_header = key;
        ImGui::PopItemFlag();
        ImGui::PopID();
        access::add(access::Role::Button, label);
        x += width + COLUMN_GAP;
    };
    header(SortKey::Name, name_width);
    for (std::size_t i = 0; i < columns.size(); ++i)
        header(columns[i].key, widths[i]);
    if (clicked_header) {
        if (*clicked_header == b.sort_key) {
            b.ascending = !b.ascending;
        } else {
            b.sort_key = *clicked_header;
            b.ascending = true;
        }
        // The browser's current sort and the stored preference of this kind are written together,
        // so the two agree after a click.
        kind_sort(b.prefs, b.kind()) = {b.sort_key, b.ascending};
    }
    // Each heading moved the cursor to its own place. It goes back to the left edge, one line
    // down, so that the rule and the rows begin there.
    ImGui::SetCursorScreenPos(ImVec2(origin.x, origin.y + ImGui::GetTextLineHeightWithSpacing()));
    ImGui::Separator();
}

// The columns of the list's rows: the file browser's own, their widths and the name's.
struct RowColumns {
    std::span<const Column> columns;
    // A reference, so the vector has to outlive this struct. `list_view` builds one for each row
    // from a vector it keeps for the whole loop.
    const std::vector<float>& widths;
    float name_width = 0;
};

// Paints an entry's row in `box` (its icon, its name, its columns' cells); answers what the row
// says to a screen reader: its name, a folder's kind and the day it changed, a file's cells.
std::string paint_row(ImDrawList& dl,
                      fb::BrowserKind kind,
                      const fb::BrowserEntry& e,
                      const fb::DetailsCache& cache,
                      std::pair<ImVec2, ImVec2> box,
                      bool hovered,
                      const RowColumns& in) {
    const auto [min, max] = box;
    // Folders are not looked up in the cache; with a null here `cell_text` still answers blank for
    // them and not the waiting mark, as it tests for a folder first.
    const fb::Details* d = e.is_folder ? nullptr : cache.get(e);
    const float icon = max.y - min.y - 4;
    const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
    // The entry's icon: the folder, or the page of what the browser looks for.
    const ImVec2 ic(min.x, min.y + 2);
    ui::paint(dl, ic, ImVec2(ic.x + icon, ic.y + icon),
              e.is_folder ? ui::Icon::Folder : file_icon(kind), ui::from_straight(text));
    const bool name_cut =
        clipped_text(&dl, ImVec2(min.x + icon + 4, min.y), ImVec2(min.x + in.name_width, max.y),
                     e.name, e.is_folder ? ImGui::GetColorU32(ImGuiCol_Text) : text);
    // A name too long for its column shows whole while the pointer rests on the row.
    if (name_cut && hovered)
        ImGui::SetTooltip("%s", e.name.c_str());
    std::string values = e.name;
    // These words are only spoken, never painted, so they are put together just while a screen
    // reader listens.
    if (e.is_folder && access::listening()) {
        values += " · " + i18n::tr("access-file-folder");
        if (const std::string changed = modified_cell(e); !changed.empty())
            values += " · " + changed;
    }
    // The same steps as in `sort_header`, the name's width and then a gap before each column, so
    // the cells stand under their headings.
    float cx = min.x + in.name_width + COLUMN_GAP;
    for (std::size_t c = 0; c < in.columns.size(); ++c) {
        const std::string cell = cell_text(kind, e, d, in.columns[c].key);
        clipped_text(&dl, ImVec2(cx, min.y), ImVec2(cx + in.widths[c], max.y), cell, text);
        if (!cell.empty())
            values += " · " + cell;
        cx += in.widths[c] + COLUMN_GAP;
    }
    return values;
}

// Where the keyboard was in the file list at the end of the last frame: the row that had the
// focus (0: none), the entry selected then and the folder listed.
struct RowsFocus {
    ImGuiID row = 0;
    std::optional<fs::path> selected;
    fs::path folder;
};

// The file list's focus and its selection go together while a row has the focus: a step of the
// browser's own keys (the arrows, a page, typing a name) takes the focus to the row it selected,
// and a row the focus came to otherwise (Tab, the toolkit's arrows) is selected. The row that
// had the focus gone with its folder (another one entered or left), the focus goes on to the row
// selected, else the first, wherever the toolkit put it meanwhile. Answers the row that has the
// focus now.
ImGuiID follow_selection(fb::FileBrowser& b,
                         const RowsFocus& before,
                         bool before_drawn,
                         const fb::BrowserEntry* focused,
                         ImGuiID focused_row,
                         ImGuiID selected_row,
                         const fb::BrowserEntry* first,
                         ImGuiID first_row) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    // `SetFocusID` takes the window current at the call, so this has to run inside the rows' child
    // window. The toolkit may hide the focus mark as part of that call, which is why the flag is
    // cleared after it and not before.
    const auto focus = [](ImGuiID row) {
        ImGui::SetFocusID(row, ImGui::GetCurrentWindow());
        GImGui->NavDisableHighlight = false;
        return row;
    };
    if (focused != nullptr) {
        if (b.selected == focused->path)
            return focused_row;
        // Arrow Down traced: the keys are handled after the list, so the step from entry 4 to 5
        // comes when `before.selected` is already stored as 4. In the next frame the focus is
        // still on 4 while the selection is 5, which differs from the stored one, so the focus
        // goes to 5. Had Tab moved the focus to 5 instead, the selection would still equal the
        // stored 4, and entry 5 would be selected below.
        if (b.selected != before.selected && selected_row != 0)
            return focus(selected_row);
        b.selected = focused->path;
        return focused_row;
    }
    // (A row still drawn that lost the focus lost it to another control: Tab, or a click; one
    // scrolled out of view keeps it. The row gone may still be the toolkit's active item, the
    // Return that opened its folder being held; another one is a field being typed in.)
    if (before.row == 0 || before_drawn || before.folder == b.folder() ||
        (g.ActiveId != 0 && g.ActiveId != before.row))
        return 0;
    if (selected_row != 0)
        return focus(selected_row);
    if (first == nullptr)
        return 0;
    // The selection is set along with the focus, so the next frame finds the two in agreement and
    // leaves both alone. `first` and `first_row` belong to the same drawn row, so with an entry
    // here the id is set too.
    b.selected = first->path;
    return focus(first_row);
}

// The list of entries (one row per entry under a header of columns); answers an activation.
}  // namespace

// Only the rows in and near the view become widgets; the others are just empty height. The focus
// is matched to the selection once all rows are drawn, since their ids are known only then. Clicks
// are gathered in the loop and applied at the end, so a click does not change the selection while
// rows are still being painted from it.
std::optional<BrowserAction> list_view(fb::FileBrowser& b,
                                       const fb::DetailsCache& cache,
                                       const std::vector<fb::BrowserEntry>& visible) {
    // The grid leaves its own number of tiles here. Without the reset, Up and Down would jump by
    // that many entries in the list.
    b.tiles_per_row = 1;
    const auto columns = columns_of(b.kind());
    // The scroll bar's width is taken off whether or not the bar is showing, so the columns do not
    // jump when the list grows past the view.
    const float strip = ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ScrollbarSize;
    float name_width = strip;
    const std::vector<float> widths = column_widths(b, cache, visible, columns, strip, name_width);
    sort_header(b, columns, widths, name_width);

    const float row_height = ImGui::GetTextLineHeight() + ROW_EXTRA;
    const float pitch = row_height + ImGui::GetStyle().ItemSpacing.y;
    // Counted after the header is drawn, when the height left is the rows' own. With 230 left and
    // a pitch of 23 that is 10 rows; a height under one pitch still gives 1, so the page keys go
    // on moving.
    b.rows_per_page = std::max<std::uint64_t>(
        1, static_cast<std::uint64_t>(std::floor(ImGui::GetContentRegionAvail().y / pitch)));
    const fb::ScrollTarget target = b.scroll_target(visible);

    fb::RowClicks clicks;
    const access::NodeId list_node = access::add(access::Role::List, i18n::tr("access-file-list"));
    // Flattened: Tab reaches the rows from the window's other controls, as one stop.
    ImGui::BeginChild("file_browser_rows", ImVec2(0, 0), false, ImGuiWindowFlags_NavFlattened);
    // The last row has no spacing after it: 10 rows at a pitch of 23 with 4 of spacing take 226,
    // not 230.
    const float content = visible.empty() ? 0
                                          : static_cast<float>(visible.size()) * pitch -
                                                ImGui::GetStyle().ItemSpacing.y;
    // This position already includes the scrolling, so a row's place is just this plus its index
    // times the pitch.
    const ImVec2 top = ImGui::GetCursorScreenPos();
    // Reserves the height of all the rows, which gives the scroll bar its true range although few
    // of them are drawn.
    ImGui::Dummy(ImVec2(strip, content));
    if (const auto* index = std::get_if<std::size_t>(&target)) {
        // Brings the middle of the row to the middle of the view. With rows of 19 at a pitch of
        // 23, entry 20 has its middle at 460 + 9.5 = 469.5, so a view of 230 scrolls to 354.5;
        // entries near the top are held at 0. The toolkit applies this at the next frame, so the
        // scroll read below is still the old one.
        const float row_mid = static_cast<float>(*index) * pitch + row_height / 2;
        ImGui::SetScrollY(std::max(0.0F, row_mid - ImGui::GetWindowHeight() / 2));
    }
    const float scroll = ImGui::GetScrollY();
    const float view = ImGui::GetWindowHeight();
    // The range of rows to draw, `last` not included. Scrolled to 100 in a view of 230 with a
    // pitch of 23, it runs from floor(4.35) = 4 to ceil(14.35) + 1 = 16, which takes in the rows
    // cut by either edge and one beyond.
    const std::size_t first = static_cast<std::size_t>(std::max(0.0F, std::floor(scroll / pitch)));
    const std::size_t last =
        std::min(visible.size(), static_cast<std::size_t>(std::ceil((scroll + view) / pitch)) + 1);
    std::vector<fb::BrowserEntry> shown(
        visible.begin() + static_cast<std::ptrdiff_t>(std::min(first, visible.size())),
        visible.begin() + static_cast<std::ptrdiff_t>(std::max(first, last)));
    // Asks for the rows of this frame's range, so scrolling on changes what is asked for.
    b.request_probes(cache, shown);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    access::Scope in_list(list_node);
    const ImGuiID focus_key = ImGui::GetID("rows-focus");
    const RowsFocus before =
        ui_state::read<RowsFocus>(ImGui::GetCurrentContext(), focus_key).value_or(RowsFocus{});
    // Has to be known before the loop: the first row becomes the Tab stop only if no later row is
    // the selected one.
    const bool selection_drawn =
        std::any_of(shown.begin(), shown.end(),
                    [&](const fb::BrowserEntry& e) { return b.selected && *b.selected == e.path; });
    // One Tab stop for the rows: the row selected, else the first in view.
    keyboard_nav::ListRows tab_stop(ImGui::GetID("rows"));
    const fb::BrowserEntry* focused_entry = nullptr;
    ImGuiID focused_row = 0;
    ImGuiID selected_row = 0;
    ImGuiID first_row = 0;
    bool before_drawn = false;
    for (std::size_t i = first; i < last; ++i) {
        const fb::BrowserEntry& e = visible[i];
        const ImVec2 min(top.x, top.y + static_cast<float>(i) * pitch);
        const ImVec2 max(min.x + strip, min.y + row_height);
        const bool selected = b.selected && *b.selected == e.path;
        ImGui::SetCursorScreenPos(min);
        // A row is known by its entry, not by its place: the focus on a folder's row does not
        // pass to the row at that place in the folder it opens.
        ImGui::PushID(e.name.c_str());
        // The same name on the same id stack as the button below, so this is the button's own id,
        // known before it is drawn. The Tab stop needs it by then.
        const ImGuiID row_id = ImGui::GetID("row");
        if (i == first)
            first_row = row_id;
        if (selected)
            selected_row = row_id;
        // Remembers whether the row that had the focus was drawn at all; `follow_selection` reads
        // a missing one as a possible change of folder.
        before_drawn = before_drawn || row_id == before.row;
        tab_stop.begin_row(row_id, selected || (!selection_drawn && i == first));
        ImGui::InvisibleButton("row", ImVec2(strip, row_height));
        tab_stop.end_row();
        // The toolkit's own focus decides here. The mark may be hidden, after a click for
        // instance, and the row still counts as focused for `follow_selection`.
        if (GImGui->NavId == row_id) {
            focused_entry = &e;
            focused_row = row_id;
        }
        // Stricter than the test above: the screen reader is told of a focus only while its mark
        // is shown.
        const bool keyboard_focus =
            keyboard_nav::last_item_focused() && !GImGui->NavDisableHighlight;
        const bool hovered = ImGui::IsItemHovered();
        const bool clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);
        const bool double_clicked = hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
        ImGui::PopID();
        // Painted before the row's text, which would otherwise lie under the fill. The selected
        // colour goes before the hover colour when both apply.
        if (selected || hovered)
            dl->AddRectFilled(
                min, max, ImGui::GetColorU32(selected ? ImGuiCol_Header : ImGuiCol_HeaderHovered),
                2.0F);
        const std::string values = paint_row(*dl, b.kind(), e, cache, {min, max}, hovered,
                                             RowColumns{columns, widths, name_width});
        if (access::listening()) {
            const access::NodeId row =
                access::add(access::Role::ListItem, e.name, values, bounds_of(min, max));
            if (access::Node* n = access::node(row)) {
                n->selected = selected;
                // The index in the whole list, not among the rows drawn, so it does not change
                // with scrolling.
                n->row = static_cast<std::int32_t>(i);
                n->key = row_id;
                if (keyboard_focus)
                    n->focused = true;
            }
        }
        fb::FileBrowser::entry_clicks(clicks, e, clicked, double_clicked);
    }
    // Must come before `EndChild`, while the rows' window is still the current one, and after the
    // loop, which finds the ids. An empty range passes a null entry, so nothing gets selected in
    // an empty folder.
    const ImGuiID now_focused =
        follow_selection(b, before, before_drawn, focused_entry, focused_row, selected_row,
                         first < last ? &visible[first] : nullptr, first_row);
    // Stores the selection as it stands after the two were matched. A key handled later in this
    // frame makes it differ, and that difference is what the next frame goes by.
    ui_state::store(ImGui::GetCurrentContext(), focus_key,
                    RowsFocus{now_focused, b.selected, b.folder()});
    ImGui::EndChild();
    // The request to scroll holds for one frame. Left standing, it would pull the list back to the
    // selection whenever the user scrolled away.
    b.scroll_to_selection = false;
    return b.apply_clicks(std::move(clicks), cache);
}

namespace {

// Spinner while loading, the reason after a failure; true once the entries may be drawn.
bool listing_status(const fb::Listing& listing) {
    if (std::holds_alternative<fb::Loading>(listing)) {
        panels::widgets::spinner_line(i18n::tr("files-browser-loading"));
        access::add(access::Role::Text, "file_browser_loading");
        return false;
    }
    if (const auto* failed = std::get_if<fb::Failed>(&listing)) {
        const std::string text = i18n::tr("files-listing-failed", {{"error", failed->message}});
        ImGui::PushStyleColor(ImGuiCol_Text, ERROR_COLOUR);
        ImGui::TextWrapped("%s", text.c_str());
        ImGui::PopStyleColor();
        access::add(access::Role::Text, "file_browser_problem", text);
        return false;
    }
    return true;
}

// Whether a place is the folder shown, component by component: a trailing or doubled
// separator in either does not make them differ.
bool same_folder(const fs::path& a, const fs::path& b) {
    // `lexically_normal` works on the text alone, so links are not followed and the disk is not
    // asked. It turns /games// into /games/, which has no file name, and `parent_path` then makes
    // it /games. The root has no relative part and stays as it is, rather than being cut further.
    auto normal = [](const fs::path& p) {
        fs::path out = p.lexically_normal();
        if (!out.has_filename() && out.has_relative_path())
            out = out.parent_path();
        return out;
    };
    return normal(a) == normal(b);
}

// Draws one foldable group of places. `folded` is the caller's stored preference, read when the
// group first appears and kept up to date afterwards. A click on a place overwrites `action`. An
// empty group shows no heading either.
void place_list(const char* title,
                bool& folded,
                const std::vector<fb::Place>& items,
                const fs::path& current,
                std::optional<BrowserAction>& action) {
    if (items.empty())
        return;
    const std::string heading = i18n::tr(title);
    // Applies the stored fold once; from then on the toolkit keeps the state. Set in every frame,
    // it would undo the user's click on the heading.
    ImGui::SetNextItemOpen(!folded, ImGuiCond_Once);
    // What follows "###" alone makes the id, so the heading keeps its fold when its translated
    // text changes.
    const bool open = ImGui::CollapsingHeader((heading + "###" + title).c_str());
    // `folded` is the opposite of `open`, so equal values mean that the user has just turned the
    // heading.
    if (open == folded)
        folded = !open;
    access::add(access::Role::Group, heading);
    if (!open)
        return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const fb::Place& p = items[i];
        // The index as id keeps apart two places that carry the same label.
        ImGui::PushID(static_cast<int>(i));
        const bool here = same_folder(p.path, current);
        const std::string where = text::path_to_utf8(p.path);
        if (panels::widgets::icon_menu_row(p.label, p.icon, here, where))
            action = fb::action::Navigate{p.path};
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", where.c_str());
        ImGui::PopID();
    }
}

// One button of a joined pair in the tool strip: greyed while it cannot act, its tooltip
// shown also then.
bool pair_button(const char* id,
                 panels::widgets::SegmentPosition position,
                 ui::Icon icon,
                 const char* name,
                 const std::string& tooltip,
                 bool enabled) {
    if (!enabled)
        ImGui::BeginDisabled();
    const bool pressed = panels::widgets::icon_segment(id, position, icon, i18n::tr(name));
    if (!enabled)
        ImGui::EndDisabled();
    if (!tooltip.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", tooltip.c_str());
    // Asks `enabled` again, so the answer does not hang on how the widget treats a click while
    // greyed.
    return pressed && enabled;
}

// What `toolbar` tells `body` about its two text fields: whether the keys of this frame belong to
// one of them, and what Escape should do in the search.
struct ToolbarFocus {
    bool path = false;
    bool search = false;
    // The search held text when the frame began: the field's own Escape has put back the
    // text it had when it was clicked, often none, by the time the browser looks.
    bool search_had_text = false;
};

// The settings popup of the tool strip: hidden files and the thumbnails' size.
void settings_popup(fb::FileBrowser& b, std::optional<BrowserAction>& action) {
    if (ImGui::BeginPopup("file_browser_settings")) {
        // The checkbox has already written the preference when the action is set, so the new
        // listing is asked for with the new value in place. The thumbnail size below needs no
        // listing.
        if (ImGui::Checkbox(i18n::tr("files-browser-show-hidden").c_str(), &b.prefs.show_hidden))
            action = fb::action::Relist{};
        const std::string size_label = i18n::tr("files-browser-thumbnail-size");
        ui_state::senses_drags(ImGui::SliderFloat(size_label.c_str(), &b.prefs.thumb_size,
                                                  THUMB_SIZE_MIN, THUMB_SIZE_MAX, "%.0f"));
        if (access::listening()) {
            const ImVec2 lo = ImGui::GetItemRectMin();
            const ImVec2 hi = ImGui::GetItemRectMax();
            // Rounded to a whole number because the slider's own format shows no decimals; the
            // preference itself keeps its fraction.
            const double shown = std::round(b.prefs.thumb_size);
            access::set_range(access::add(access::Role::Slider, size_label,
                                          std::to_string(static_cast<int>(shown)),
                                          access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}),
                              shown, THUMB_SIZE_MIN, THUMB_SIZE_MAX);
        }
        ImGui::EndPopup();
    }
}

// Draws the tool strip and puts what was asked for in `action`; view, filters, search and path
// text are written to the browser at once. `focus_path` moves the keyboard to the path field in
// this frame. The answer has to reach the key handling of the same frame, or a key meant for a
// field would act on the list as well.
ToolbarFocus toolbar(fb::FileBrowser& b, std::optional<BrowserAction>& action, bool focus_path) {
    ToolbarFocus focus;
    // A spacing of 1 joins the buttons into pairs. It is popped before the path field, so the sums
    // below read the usual spacing.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(1, ImGui::GetStyle().ItemSpacing.y));
    using panels::widgets::SegmentPosition;
    if (pair_button("back", SegmentPosition::First, ui::Icon::Back, "files-browser-back",
                    i18n::tr("files-browser-back.tooltip"), !b.back_history().empty()))
        action = fb::action::Back{};
    ImGui::SameLine();
    if (pair_button("forward", SegmentPosition::Last, ui::Icon::Forward, "files-browser-forward",
                    i18n::tr("files-browser-forward.tooltip"), !b.forward_history().empty()))
        action = fb::action::Forward{};
    ImGui::SameLine(0, 6);
    // The root's parent is the root itself, and a single relative name has an empty one. Up is
    // greyed in both cases.
    const fs::path parent = b.folder().parent_path();
    const bool has_parent = !parent.empty() && parent != b.folder();
    if (pair_button("up", SegmentPosition::First, ui::Icon::Up, "files-browser-up",
                    i18n::tr("files-browser-up.tooltip"), has_parent))
        action = fb::action::Navigate{parent};
    ImGui::SameLine();
    if (pair_button("refresh", SegmentPosition::Last, ui::Icon::Refresh, "files-browser-refresh",
                    i18n::tr("files-browser-refresh"), true))
        action = fb::action::Relist{};
    ImGui::PopStyleVar();
    ImGui::SameLine();

    const float s = ImGui::GetStyle().ItemSpacing.x;
    // These widths must add up to what is drawn after the search field. For records with a spacing
    // of 8, the two view toggles take 8 + 2 * 22 + 1 = 53. A button added to the strip needs its
    // share here, or the last ones slide past the edge.
    const float view_width = b.kind() == fb::BrowserKind::Record ? s + 2 * TOGGLE_SIDE + 1 : 0;
    const float filter_width = b.kind() == fb::BrowserKind::Executable ? s + ImGui::GetFrameHeight()
                               : b.kind() == fb::BrowserKind::Record
                                   ? s + TOGGLE_SIDE + 1 + panels::widgets::icon_slot() +
                                         2 * ImGui::GetStyle().FramePadding.x
                                   : 0;
    // The path field takes what the rest leaves, but not less than 120, so in a very narrow window
    // the strip grows wider than the room.
    const float path_width =
        std::max(120.0F, ImGui::GetContentRegionAvail().x -
                             (s + SEARCH_WIDTH + view_width + filter_width + s + TOGGLE_SIDE));
    ImGui::SetNextItemWidth(path_width);
    // Acts on the next widget, so it has to stand directly before the path field. The field then
    // selects its whole text, and typing replaces the old path.
    if (focus_path) {
        ImGui::SetKeyboardFocusHere();
    }
    char path_buf[4096];
    std::snprintf(path_buf, sizeof path_buf, "%s", b.path_text.c_str());
    const bool entered = ImGui::InputText("##path", path_buf, sizeof path_buf,
                                          ImGuiInputTextFlags_EnterReturnsTrue |
                                              (focus_path ? ImGuiInputTextFlags_AutoSelectAll : 0));
    b.path_text = path_buf;
    // Counts the frame in which the field lets go as well. A Return on a path that was not found
    // sets no action, so without this the same Return would go on to activate the selected entry.
    focus.path = ImGui::IsItemActive() || ImGui::IsItemDeactivated();
    access::add(access::Role::TextInput, i18n::tr("files-browser-path"), b.path_text,
                bounds_of(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()));
    if (entered) {
        // Only records have the choice of all files, so the other kinds pass false whatever the
        // filter holds.
        const TypedPath typed_path = check_typed_path(
            b.kind(), b.path_text,
            b.kind() == fb::BrowserKind::Record && b.format_filter == fb::FormatFilter::AllFiles);
        std::visit(moriv::overloaded{
                       [&](const typed::Folder& f) { action = fb::action::Navigate{f.path}; },
                       [&](const typed::Problem& p) { b.path_problem = p.text; },
                       [&](const typed::File& f) {
                           b.path_problem.reset();
                           // A typed record is confirmed at once. An executable or a model is only
                           // selected: directly if its folder is the one shown, otherwise after
                           // the listing of its folder, and the file to select has to be noted
                           // before going there.
                           if (b.kind() == fb::BrowserKind::Record) {
                               action = fb::action::Confirm{f.file};
                           } else if (f.folder == b.folder()) {
                               if (b.reveal(f.file))
                                   action = fb::action::Probe{};
                           } else {
                               b.select_after_listing = f.file;
                               action = fb::action::Navigate{f.folder};
                           }
                       },
                   },
                   typed_path);
    }

    ImGui::SameLine();
    ImGui::SetNextItemWidth(SEARCH_WIDTH);
    char search_buf[512];
    std::snprintf(search_buf, sizeof search_buf, "%s", b.search.c_str());
    const std::string hint = i18n::tr("files-browser-search");
    focus.search_had_text = !b.search.empty();
    ImGui::InputTextWithHint("##search", hint.c_str(), search_buf, sizeof search_buf);
    b.search = search_buf;
    focus.search = ImGui::IsItemActive() || ImGui::IsItemDeactivated();
    access::add(access::Role::TextInput, hint, b.search,
                bounds_of(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()));

    if (b.kind() == fb::BrowserKind::Record) {
        ImGui::SameLine();
        const bool thumbs = b.prefs.view == settings::ViewMode::Thumbnails;
        if (panels::widgets::icon_toggle(ui::Icon::ListView, i18n::tr("files-browser-view-list"),
                                         !thumbs, TOGGLE_SIDE))
            b.prefs.view = settings::ViewMode::List;
        ImGui::SameLine(0, 1);
        if (panels::widgets::icon_toggle(
                ui::Icon::TileView, i18n::tr("files-browser-view-thumbnails"), thumbs, TOGGLE_SIDE))
            b.prefs.view = settings::ViewMode::Thumbnails;
        ImGui::SameLine();
        const bool filtering = b.format_filter != fb::FormatFilter::AllRecords;
        const std::string filter = i18n::tr("files-browser-filter-format");
        // Turning the filter off leaves `format_choice` alone, so turning it on brings the same
        // format back. Picking GIB in the menu sets both to Gib; a click here goes to AllRecords,
        // the next one to Gib again.
        if (panels::widgets::icon_toggle(ui::Icon::Filter, filter, filtering, TOGGLE_SIDE))
            b.format_filter = filtering ? fb::FormatFilter::AllRecords : b.format_choice;
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", filter.c_str());
        ImGui::SameLine(0, 1);
        const std::string format = i18n::tr("files-browser-format");
        if (panels::widgets::icon_segment("format", SegmentPosition::Alone, ui::Icon::DropDown,
                                          format))
            ImGui::OpenPopup("file_browser_formats");
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", format.c_str());
        if (ImGui::BeginPopup("file_browser_formats")) {
            const std::pair<const char*, fb::FormatFilter> rows[] = {
                {"SGF", fb::FormatFilter::Sgf},
                {"GIB", fb::FormatFilter::Gib},
                {"NGF", fb::FormatFilter::Ngf},
                {"UGF", fb::FormatFilter::Ugf},
            };
            for (const auto& [label, f] : rows) {
                if (ImGui::MenuItem(label, nullptr, b.format_filter == f))
                    b.format_filter = b.format_choice = f;
            }
            ImGui::Separator();
            if (ImGui::MenuItem(i18n::tr("files-browser-format-any").c_str(), nullptr,
                                b.format_filter == fb::FormatFilter::AllFiles))
                b.format_filter = b.format_choice = fb::FormatFilter::AllFiles;
            ImGui::EndPopup();
        }
    } else if (b.kind() == fb::BrowserKind::Executable) {
        ImGui::SameLine();
        ImGui::Checkbox("##katago_only", &b.katago_only);
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", i18n::tr("files-browser-katago-only").c_str());
        access::add(access::Role::CheckBox, i18n::tr("files-browser-katago-only"));
    }
    ImGui::SameLine();
    const std::string settings_label = i18n::tr("files-browser-settings");
    if (panels::widgets::icon_toggle(ui::Icon::BrowserSettings, settings_label,
                                     ImGui::IsPopupOpen("file_browser_settings"), TOGGLE_SIDE))
        ImGui::OpenPopup("file_browser_settings");
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", settings_label.c_str());
    // Called in the same window and at the same id level as the `OpenPopup` above. A popup's id
    // depends on both, so from inside a child window or a pushed id it would not open.
    settings_popup(b, action);
    return focus;
}

// The height is fixed at three lines and padding, so the buttons below stay in place whatever is
// selected; longer text scrolls inside. `body` reserves this height in `bottom`, and the two have
// to change together.
void details_strip(const std::string& text) {
    const float t = ImGui::GetTextLineHeight();
    ImGui::BeginChild("file_browser_details", ImVec2(0, 3 * t + ImGui::GetStyle().WindowPadding.y),
                      false);
    ImGui::TextWrapped("%s", text.c_str());
    access::add(access::Role::Text, "file_browser_details", text);
    ImGui::EndChild();
}

// Confirm and Cancel. The status holds either the path that may be confirmed or the reason why
// there is none, and the reason becomes the tooltip of the greyed button. It is read after the
// list was drawn, so a selection made by a click in this frame already counts.
void action_bar(fb::FileBrowser& b,
                const fb::DetailsCache& cache,
                std::optional<BrowserAction>& action) {
    const auto status = b.selection_status(cache);
    const auto* path = std::get_if<fs::path>(&status);
    const std::string confirm = i18n::tr(b.confirm_label());
    if (path == nullptr)
        ImGui::BeginDisabled();
    const bool confirmed = ImGui::Button(confirm.c_str());
    if (path == nullptr)
        ImGui::EndDisabled();
    if (const auto* reason = std::get_if<std::string>(&status);
        reason && !reason->empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", reason->c_str());
    // The node is 0 while nothing listens, and then there is nothing to mark as disabled.
    if (const access::NodeId n =
            access::add(access::Role::Button, confirm, {},
                        bounds_of(ImGui::GetItemRectMin(), ImGui::GetItemRectMax())))
        access::node(n)->disabled = path == nullptr;
    ImGui::SameLine();
    const std::string cancel = i18n::tr("files-browser-cancel");
    const bool cancelled = ImGui::Button(cancel.c_str());
    access::add(access::Role::Button, cancel, {},
                bounds_of(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()));
    if (confirmed && path != nullptr)
        action = fb::action::Confirm{*path};
    // Tested last, so Cancel replaces whatever the frame asked for before it.
    if (cancelled)
        action = fb::action::Cancel{};
}

}  // namespace

// Trims the text and replaces a leading ~ by the home folder: with HOME at /home/me, "~/games"
// becomes /home/me/games. A name directly after the ~, as in "~other/games", is left as typed.
fs::path expand_tilde(std::string_view text) {
    text = text::trim(text);
    const char* home = std::getenv("HOME");
    // HOME counts only as an absolute path. Unset, empty or relative, it leaves the ~ in the text,
    // which is then looked up as an ordinary name.
    if (home != nullptr && home[0] == '/') {
        if (text == "~")
            return fs::path(home);
        if (text.starts_with("~/") || text.starts_with("~\\"))
            return fs::path(home) / fs::path(std::string(text.substr(2)));
    }
    return fs::path(std::string(text));
}

// Sorts a typed path into a folder, a file the browser can take, or a problem worded for the user.
// The order matters: folders are answered first, so what follows deals only with files and with
// paths that lead nowhere.
TypedPath check_typed_path(fb::BrowserKind kind, std::string_view typed_text, bool all_files) {
    const fs::path path = expand_tilde(typed_text);
    std::error_code ec;
    // The form with an error code does not throw; a path that cannot be examined simply counts as
    // no folder and goes on to the tests below.
    if (!path.empty() && fs::is_directory(path, ec))
        return typed::Folder{path};
    const fs::path parent = path.parent_path();
    // A bare name has no parent and a trailing separator leaves no file name. Both answer as
    // missing, since a `File` needs a folder to go to and a name to select.
    if (path.empty() || parent.empty() || !path.has_filename())
        return typed::Problem{i18n::tr("files-path-missing")};
    if (fb::entry_info(path, kind, all_files) && !fs::is_directory(path, ec))
        return typed::File{parent, path};

    struct stat st {};

    // Only chooses the wording: something that is there but not of the wanted kind is unusable,
    // not missing. `stat` follows links, so a link to nothing counts as missing.
    if (::stat(path.c_str(), &st) != 0)
        return typed::Problem{i18n::tr("files-path-missing")};
    return typed::Problem{i18n::tr("files-path-unusable")};
}

std::string_view title_message(fb::BrowserKind kind) {
    switch (kind) {
        case fb::BrowserKind::Executable:
            return "files-browser-title-executable";
        case fb::BrowserKind::Model:
            return "files-browser-title-model";
        case fb::BrowserKind::Record:
            return "files-browser-title-record";
    }
    return "files-browser-title-record";
}

// A rank without a name shows nothing; a name without a rank, or with an empty one, stands alone,
// so no empty brackets or stray space can come from the message.
std::string player_cell(const std::optional<std::string>& name,
                        const std::optional<std::string>& rank) {
    if (!name)
        return {};
    if (!rank || rank->empty())
        return *name;
    return i18n::tr("files-browser-player", {{"name", *name}, {"rank", *rank}});
}

std::string modified_cell(const fb::BrowserEntry& entry) {
    // An unknown time and one before 1970 both give an empty cell, and callers take the empty text
    // as nothing to say.
    if (!entry.modified || *entry.modified < 0)
        return {};
    return i18n::render::format_record_date(servers::time::date_text(*entry.modified));
}

// Gathers facts in the order they are read and leaves the joining to `i18n::render::details`. The
// name always comes first. With no details, for a folder or a probe still running, it is the only
// one.
std::string details_text(const fb::BrowserEntry& entry, const fb::Details* details) {
    std::vector<std::string> facts{entry.name};
    if (details != nullptr) {
        std::visit(
            moriv::overloaded{
                [&](const fb::RecordDetails& r) {
                    const auto& s = r.summary;
                    if (s.komi) {
                        char komi[32];
                        // "%g" drops trailing zeros: 6.5 stays "6.5" and 7.0 becomes "7".
                        std::snprintf(komi, sizeof komi, "%g", *s.komi);
                        facts.push_back(
                            i18n::tr("files-details-komi", {{"komi", std::string(komi)}}));
                    }
                    // Unlike the komi, which is left out when the record gives none, a missing
                    // handicap is stated as 0.
                    facts.push_back(
                        i18n::tr("files-details-handicap",
                                 {{"stones", static_cast<double>(s.handicap.value_or(0))}}));
                    facts.push_back(
                        i18n::tr("files-details-size", {{"width", std::to_string(s.width)},
                                                        {"height", std::to_string(s.height)}}));
                    facts.push_back(
                        i18n::tr("units-moves", {{"count", static_cast<double>(s.move_count)}}));
                },
                [&](const fb::ModelDetails& m) {
                    facts.push_back(m.name);
                    facts.push_back(i18n::tr("files-details-model-format",
                                             {{"version", std::to_string(m.version)}}));
                    const auto& t = m.training;
                    // The training facts are each optional and simply left out when absent, so two
                    // models can show different numbers of facts.
                    if (t.family)
                        facts.push_back(i18n::tr("files-details-model-run", {{"run", *t.family}}));
                    if (t.size)
                        facts.push_back(*t.size);
                    if (t.steps)
                        facts.push_back(i18n::tr("files-details-model-steps",
                                                 {{"steps", std::to_string(*t.steps)},
                                                  {"count", i18n::format_count(*t.steps)}}));
                    if (t.rows)
                        facts.push_back(i18n::tr("files-details-model-rows",
                                                 {{"rows", std::to_string(*t.rows)},
                                                  {"count", i18n::format_count(*t.rows)}}));
                    facts.push_back(i18n::format_size(entry.size));
                },
                [&](const fb::Unreadable& u) { facts.push_back(u.text); },
                [&](const fb::TooLarge&) {
                    facts.push_back(i18n::tr("files-details-too-large",
                                             {{"size", i18n::format_size(entry.size)}}));
                },
            },
            *details);
    }
    return i18n::render::details(facts);
}

namespace {

// The browser's own keys while it holds the keyboard and nothing is typed: history, typing a
// name, the moves of the selection and the folder steps; what they asked for goes in `action`.
void keyboard_step(fb::FileBrowser& b,
                   const fb::DetailsCache& cache,
                   const std::vector<fb::BrowserEntry>& visible,
                   std::optional<BrowserAction>& action) {
    const ImGuiIO& io = ImGui::GetIO();
    // The history steps come first and shut out the rest, so that Alt with Left does not also move
    // the selection in the grid.
    if (io.KeyAlt && key_pressed(GLFW_KEY_LEFT)) {
        action = fb::action::Back{};
    } else if (io.KeyAlt && key_pressed(GLFW_KEY_RIGHT)) {
        action = fb::action::Forward{};
    } else {
        std::string typed_chars;
        for (ImWchar c : io.InputQueueCharacters) {
            // Control characters below 0x20, such as Tab and Return, are not part of a name. What
            // is left goes on as UTF-8, several characters at once if they came in one frame.
            if (c >= 0x20) {
                std::string utf8;
                text::append_utf8(utf8, c);
                typed_chars += utf8;
            }
        }
        if (!typed_chars.empty())
            b.type_to_select(visible, typed_chars, ImGui::GetTime());
        // At least 1, so the keys still move before any view has set the steps. They are made
        // signed here because the steps back negate them: minus 1 in the unsigned type would be an
        // enormous step forward.
        const auto page = static_cast<std::int64_t>(std::max<std::uint64_t>(b.rows_per_page, 1));
        const auto row = static_cast<std::int64_t>(std::max<std::uint64_t>(b.tiles_per_row, 1));
        // The grid steps along its row with Left and Right; the list has no row to step.
        if (b.kind() == fb::BrowserKind::Record && b.prefs.view == settings::ViewMode::Thumbnails) {
            if (key_pressed(GLFW_KEY_RIGHT))
                b.move_selection(visible, 1);
            if (key_pressed(GLFW_KEY_LEFT))
                b.move_selection(visible, -1);
        }
        if (key_pressed(GLFW_KEY_DOWN))
            b.move_selection(visible, row);
        if (key_pressed(GLFW_KEY_UP))
            b.move_selection(visible, -row);
        if (key_pressed(GLFW_KEY_HOME))
            b.select_first(visible);
        if (key_pressed(GLFW_KEY_END))
            b.select_last(visible);
        if (key_pressed(GLFW_KEY_PAGE_DOWN))
            b.move_selection(visible, page);
        if (key_pressed(GLFW_KEY_PAGE_UP))
            b.move_selection(visible, -page);
        if (key_pressed(GLFW_KEY_BACKSPACE)) {
            // The same test as for the Up button, so Backspace does nothing at the root.
            const fs::path parent = b.folder().parent_path();
            if (!parent.empty() && parent != b.folder())
                action = fb::action::Navigate{parent};
        } else if (key_pressed(GLFW_KEY_ENTER) || key_pressed(GLFW_KEY_KP_ENTER)) {
            if (b.selected) {
                // The selected entry may be hidden by the search or a filter. Return acts only on
                // one that is in the list shown.
                auto it =
                    std::find_if(visible.begin(), visible.end(),
                                 [&](const fb::BrowserEntry& e) { return e.path == *b.selected; });
                if (it != visible.end())
                    action = b.activate(*it, cache);
            }
        }
    }
}

// The window's content; `action` is what the user asked for in this frame.
void body(fb::FileBrowser& b,
          const fb::DetailsCache& cache,
          const fb::Places& places,
          std::optional<BrowserAction>& action) {
    // The window node covers the whole window the content is drawn in, not its scroll area.
    const ImGuiWindow* outer = ImGui::GetCurrentWindow()->RootWindow;
    const access::NodeId window_node = access::add(
        access::Role::Window, i18n::tr(title_message(b.kind())), text::path_to_utf8(b.folder()),
        bounds_of(outer->Pos, ImVec2(outer->Pos.x + outer->Size.x, outer->Pos.y + outer->Size.y)));
    access::Scope in_window(window_node);

    // Worked out at the end of the last frame, so the frame in which the window gets the focus or
    // the pointer does not take keys yet.
    const bool active = b.keys_active;
    const bool popup_open =
        ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
    const ImGuiIO& io = ImGui::GetIO();
    const bool command = io.KeyCtrl || io.KeySuper;
    const bool focus_path = active && !popup_open && command && key_pressed(GLFW_KEY_L);
    // Compared with the value after the toolbar, which may change the filter. Only a step to or
    // from all files asks for a new listing here; the change between the single formats does not.
    const bool all_files_before =
        b.kind() == fb::BrowserKind::Record && b.format_filter == fb::FormatFilter::AllFiles;

    const ToolbarFocus focus = toolbar(b, action, focus_path);
    const bool all_files_after =
        b.kind() == fb::BrowserKind::Record && b.format_filter == fb::FormatFilter::AllFiles;
    // An action already chosen in the toolbar is kept, as there is room for one alone.
    if (all_files_before != all_files_after && !action)
        action = fb::action::Relist{};
    if (b.path_problem) {
        ImGui::PushStyleColor(ImGuiCol_Text, ERROR_COLOUR);
        ImGui::TextUnformatted(b.path_problem->c_str());
        ImGui::PopStyleColor();
        access::add(access::Role::Text, "file_browser_path_problem", *b.path_problem);
    }

    const fb::VisibleList visible = b.visible_entries(cache);
    // Made before the list is drawn, so a click on an entry reaches the details strip in the next
    // frame. A selection that the search or a filter hides leaves the strip blank.
    std::string details = " ";
    if (b.selected) {
        auto it = std::find_if(visible->begin(), visible->end(),
                               [&](const fb::BrowserEntry& e) { return e.path == *b.selected; });
        if (it != visible->end())
            details = details_text(*it, it->is_folder ? nullptr : cache.get(*it));
    }

    // The height kept free under the two panes for the details strip and the buttons. Passed as a
    // negative height, it makes the panes fill everything above.
    const float bottom = 3 * ImGui::GetTextLineHeight() + ImGui::GetFrameHeightWithSpacing() +
                         3 * ImGui::GetStyle().ItemSpacing.y + ImGui::GetStyle().WindowPadding.y;
    // The places are no Tab stop (the toolkit would stop at their pane as a whole, which says
    // nothing): Tab goes from the toolbar on to the files.
    ImGui::PushItemFlag(ImGuiItemFlags_NoTabStop, true);
    ImGui::BeginChild("file_browser_places", ImVec2(160, -bottom), true);
    {
        settings::BrowserPrefs& p = b.prefs;
        place_list("files-places-recent", p.recent_collapsed, places.recent, b.folder(), action);
        place_list("files-places-system", p.system_collapsed, places.system, b.folder(), action);
        place_list("files-places-drives", p.drives_collapsed, places.drives, b.folder(), action);
    }
    ImGui::EndChild();
    ImGui::PopItemFlag();
    ImGui::SameLine();
    ImGui::BeginChild("file_browser_centre", ImVec2(0, -bottom), false,
                      ImGuiWindowFlags_NavFlattened);
    if (listing_status(b.listing())) {
        if (b.kind() == fb::BrowserKind::Record && b.prefs.view == settings::ViewMode::Thumbnails) {
            // Made the first time the grid is shown and kept in the browser, so the pictures last
            // from frame to frame.
            if (!b.thumbnails)
                b.thumbnails = std::make_shared<fb::ThumbnailCache>();
            // `BoardData` holds references, so the style has to be a named local that lives until
            // `show` returns.
            const board::BoardStyle style;
            if (auto a = grid::show(b, cache, *visible, {style, *b.thumbnails}))
                action = std::move(a);
        } else if (auto a = list_view(b, cache, *visible)) {
            action = std::move(a);
        }
    }
    ImGui::EndChild();
    details_strip(details);
    action_bar(b, cache, action);

    const bool typing = focus.path || focus.search || io.WantTextInput;
    // An action chosen earlier in the frame keeps the keys back, so one Return cannot do two
    // things. Ctrl and Super combinations are not for the list either.
    if (!typing && active && !action && !command)
        keyboard_step(b, cache, *visible, action);
    // Escape in the search box empties it first; the next Escape closes the browser.
    if (active && !popup_open && key_pressed(GLFW_KEY_ESCAPE)) {
        // Traced: the box is clicked while empty, "abc" is typed, and Escape makes the field put
        // back its empty text. `search_had_text` is still true, so only the search is cleared. At
        // the next Escape the field no longer has the keyboard, and the browser is cancelled.
        // Escape in the path field cancels at once.
        if (focus.search && focus.search_had_text)
            b.search.clear();
        else
            action = fb::action::Cancel{};
    }
    // Keys belong to the browser while it is the window the user works in.
    b.keys_active = ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) ||
                    ImGui::IsWindowHovered(ImGuiHoveredFlags_RootAndChildWindows);
}

}  // namespace

// Draws one frame and answers what the user asked for, or nothing. The selection, sort and filter
// are already changed in `b` by then; only what needs a step outside the drawing, such as going to
// another folder, comes back as an action.
std::optional<BrowserAction> window(fb::FileBrowser& b,
                                    const fb::DetailsCache& cache,
                                    const fb::Places& places) {
    std::optional<BrowserAction> action;
    // The browser lives while its session does: a close of the window is a Cancel.
    bool open = true;
    frame::show_window("file_browser", i18n::tr(title_message(b.kind())), open, 820, 560,
                       frame::WindowPlacement::centred(),
                       [&]() { body(b, cache, places, action); });
    // Looked at after the content has run, so closing the window outranks an action chosen in the
    // same frame.
    if (!open)
        action = fb::action::Cancel{};
    return action;
}

}  // namespace moriv::app::windows::file_browser
