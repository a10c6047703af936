/*
 * Turns a shape's name into a small popup with a title, an optional help text and a diagram of its
 * stones. A click stores a request in the current window's context under a number shared by all
 * windows, and each frame show_window reads it back, looks up texts and pattern by name, draws
 * them and decides whether a mouse press ends the request. The text and diagram builders keep no
 * state between calls; only the stored request and the shared number outlive a frame. Everything
 * that touches the request needs a current ImGui context.
 */
#include "panels/shape_help/shape_help.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <unicode/utf8.h>

#include "board_style.h"
#include "file_browser/entries.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/ui_state.h"

namespace moriv::app::panels::shape_help {
namespace {

constexpr float POPUP_WIDTH = 240.0F;
// Measured in screen units from the edge of the name or the popup. A press exactly 60 away still
// keeps the popup, since the test is a strict "greater than".
constexpr float KEEP_DISTANCE = 60.0F;
constexpr std::string_view POINT_ID = "shape-point";

// The open request lives in the interface store of the window it was clicked in, so that it
// goes with that window's context when the window closes (a context made later, perhaps at
// the same address, never inherits it). Its number says whether a later click, in any window,
// has replaced it.
struct Request {
    // Numbers start at 1, because open() increments the shared counter before using it.
    std::uint64_t number = 0;
    std::string name;
    // The rectangle handed to open(), in screen coordinates: the popup hangs from its lower left
    // corner, and presses near it don't close the popup.
    ImVec2 min;
    ImVec2 max;
};

const ui_state::Id OPEN = ui_state::id("shape-help-open");

// The number of the latest request, whichever window holds it (UI thread only).
std::uint64_t& latest_request() {
    static std::uint64_t latest = 0;
    return latest;
}

// The current window's request while no later click replaced it; a replaced one is dropped.
std::optional<Request> current_request() {
    // The store is per context but the counter is shared, so a window finds out that its request
    // is stale only when it next asks here. is_open() therefore may also clear a request.
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    std::optional<Request> open = ui_state::shape_help_read<Request>(ctx, OPEN);
    if (open && open->number != latest_request()) {
        ui_state::clear_shape_help<Request>(ctx, OPEN);
        open.reset();
    }
    return open;
}

// An unsigned whole number of 32 bits, perhaps after a "+".
std::optional<std::uint32_t> read_count(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // The empty test matters because all_of is true for empty text: "+" alone is left empty by the
    // step above and must be refused.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone don't guarantee a value: "4294967296" passes the test above but overflows 32
    // bits, and from_chars reports it as an error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Distance from a point to a rectangle, 0 inside it or on its edge. For the box (0,0) to (50,20)
// and the point (110,50), dx is 60 and dy 30, giving about 67.1.
float distance_to(ImVec2 p, ImVec2 min, ImVec2 max) {
    const float dx = std::max({min.x - p.x, 0.0F, p.x - max.x});
    const float dy = std::max({min.y - p.y, 0.0F, p.y - max.y});
    return std::sqrt(dx * dx + dy * dy);
}

ImU32 faded(ImU32 colour, bool full) {
    if (full)
        return colour;
    // All four bytes are scaled alike, alpha included, as premultiplied colours need, so the
    // packing order of the channels doesn't matter. A byte of 200 becomes 70.
    ImU32 out = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        const auto channel = static_cast<float>((colour >> shift) & 0xFFU);
        out |= static_cast<ImU32>(std::lround(channel * 0.35F)) << shift;
    }
    return out;
}

}  // namespace

// Builds the message key for a shape name: letters and digits stay, o and u with a macron lose it,
// apostrophes vanish, and any other run becomes one hyphen. "Tiger's Mouth" gives
// "shape-tigers-mouth".
std::string message_id(std::string_view name) {
    const std::string lower = file_browser::lower_case(name);
    std::string id = "shape-";
    const auto length = static_cast<std::int32_t>(lower.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 cp = 0;
        // U8_NEXT advances i itself, by one to four bytes, which is why the loop has no increment.
        // Ill-formed bytes give a negative cp and end up as a hyphen.
        U8_NEXT(reinterpret_cast<const std::uint8_t*>(lower.data()), i, length, cp);
        if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9'))
            id.push_back(static_cast<char>(cp));
        else if (cp == 0x14D)
            id.push_back('o');
        else if (cp == 0x16B)
            id.push_back('u');
        else if (cp == 0x27 || cp == 0x2019)
            continue;
        else if (id.back() != '-')
            id.push_back('-');
    }
    // Stops at the latest at the "e" of the prefix, so id is never emptied; a name with nothing
    // usable gives "shape".
    while (id.back() == '-')
        id.pop_back();
    return id;
}

// Tries the name's own message first, then the numbered point pattern, and falls back to the name
// as it stands without help.
ShapeTexts texts(std::string_view name) {
    const std::string id = message_id(name);
    // "shape-point" is the pattern of the point names below; a name that only spells it
    // ("Point") would show its placeholders.
    if (id != POINT_ID) {
        if (auto title = i18n::lookup(id))
            return ShapeTexts{*title, i18n::lookup(id + ".help")};
    }
    constexpr std::string_view POINT = " Point";
    if (name.size() > POINT.size() && name.ends_with(POINT)) {
        // For "3-4 Point" this leaves "3-4", split at the first hyphen into near 3 and far 4.
        // "4-4-4 Point" fails, as its second part "4-4" isn't a number, and the plain name is
        // shown.
        const std::string_view lines = name.substr(0, name.size() - POINT.size());
        const std::size_t dash = lines.find('-');
        if (dash != std::string_view::npos) {
            const auto near = read_count(lines.substr(0, dash));
            const auto far = read_count(lines.substr(dash + 1));
            if (near && far) {
                const i18n::FluentArgs args{{"near", static_cast<double>(*near)},
                                            {"far", static_cast<double>(*far)}};
                return ShapeTexts{i18n::tr(POINT_ID, args),
                                  i18n::lookup(std::string(POINT_ID) + ".help", args)};
            }
        }
    }
    return ShapeTexts{std::string(name), std::nullopt};
}

// Crops the pattern to its bounding box and stores it row by row: 0 for positive content, 1 for
// negative, 2 for empty. An empty pattern has no box, so it must leave before the bounds are
// subtracted.
std::optional<ShapeDiagram> diagram_of(const game::ShapeEntry& entry) {
    if (entry.pattern.empty())
        return std::nullopt;
    std::int32_t x0 = std::numeric_limits<std::int32_t>::max();
    std::int32_t y0 = x0;
    std::int32_t x1 = std::numeric_limits<std::int32_t>::min();
    std::int32_t y1 = x1;
    // Points with content 0 count too, so required empty points widen the box.
    for (const game::PatternPoint& p : entry.pattern) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const std::int32_t columns = x1 - x0 + 1;
    const std::int32_t rows = y1 - y0 + 1;
    // Also keeps both sizes within the uint8_t fields they are cast to below.
    if (columns > 19 || rows > 19)
        return std::nullopt;
    ShapeDiagram d;
    d.columns = static_cast<std::uint8_t>(columns);
    d.rows = static_cast<std::uint8_t>(rows);
    d.cells.assign(static_cast<std::size_t>(columns * rows), 2);
    const auto cell = [&](std::int32_t x, std::int32_t y) {
        return static_cast<std::size_t>((y - y0) * columns + (x - x0));
    };
    for (const game::PatternPoint& p : entry.pattern) {
        if (p.content != 0)
            d.cells[cell(p.x, p.y)] = p.content > 0 ? 0 : 1;
    }
    // The first listed stone is the one to be ringed; outside the box it has no cell, and
    // move_cell stays as it was.
    if (!entry.stones.empty()) {
        const game::ShapeStone& move = entry.stones.front();
        if (move.x >= x0 && move.x <= x1 && move.y >= y0 && move.y <= y1)
            d.move_cell = cell(move.x, move.y);
    }
    // Only an anchored pattern has coordinates that mean places on a 19 by 19 board, where 0 and
    // 18 are the outer lines.
    if (entry.anchored) {
        d.left_edge = x0 == 0;
        d.top_edge = y0 == 0;
        d.right_edge = x1 == 18;
        d.bottom_edge = y1 == 18;
    }
    return d;
}

// Draws from the top left corner `at` and returns the size used, so that the caller can reserve
// it. Cells shrink to fit the width but never exceed 20: three columns in 224 give 60 wide, not
// 224.
ImVec2 paint_diagram(
    ImDrawList& dl, ImVec2 at, float width, const ShapeDiagram& d, const board::BoardStyle& style) {
    const float cell =
        std::min(width / static_cast<float>(std::max<std::uint8_t>(d.columns, 1)), 20.0F);
    const ImVec2 size{cell * static_cast<float>(d.columns), cell * static_cast<float>(d.rows)};
    const ImVec2 end{at.x + size.x, at.y + size.y};
    dl.AddRectFilled(at, end, style.board, 3.0F);
    for (std::uint8_t i = 0; i < d.columns; ++i) {
        const float x = at.x + (static_cast<float>(i) + 0.5F) * cell;
        // At a board edge the line stops at the outer row's centre; elsewhere it runs to the
        // border of the box, showing that the board goes on.
        const float top = d.top_edge ? at.y + 0.5F * cell : at.y;
        const float bottom =
            d.bottom_edge ? at.y + (static_cast<float>(d.rows) - 1 + 0.5F) * cell : end.y;
        dl.AddLine({x, top}, {x, bottom}, style.grid, 1.0F);
    }
    for (std::uint8_t j = 0; j < d.rows; ++j) {
        const float y = at.y + (static_cast<float>(j) + 0.5F) * cell;
        const float left = d.left_edge ? at.x + 0.5F * cell : at.x;
        const float right =
            d.right_edge ? at.x + (static_cast<float>(d.columns) - 1 + 0.5F) * cell : end.x;
        dl.AddLine({left, y}, {right, y}, style.grid, 1.0F);
    }
    const bool masked =
        std::any_of(d.mask.begin(), d.mask.end(), [](std::uint8_t m) { return m != 0; });
    for (std::size_t i = 0; i < d.cells.size(); ++i) {
        if (d.cells[i] > 1)
            continue;
        const ImVec2 c{at.x + (static_cast<float>(i % d.columns) + 0.5F) * cell,
                       at.y + (static_cast<float>(i / d.columns) + 0.5F) * cell};
        // With no mask set, every stone is drawn full. Otherwise the move and the masked-in stones
        // are full, and cells beyond a shorter mask are faded.
        const bool full = !masked || i == d.move_cell || (i < d.mask.size() && d.mask[i] != 0);
        const ImU32 fill = d.cells[i] == 0 ? style.black_stone : style.white_stone;
        dl.AddCircleFilled(c, 0.46F * cell, faded(fill, full));
        dl.AddCircle(c, 0.46F * cell, faded(style.rim, full), 0, 1.0F);
        if (i == d.move_cell) {
            const ImU32 ring = d.cells[i] == 0 ? style.white_stone : style.black_stone;
            dl.AddCircle(c, 0.22F * cell, ring, 0, 1.5F);
        }
    }
    return size;
}

// Taking a new number makes a request held by any other window stale at once.
void open(std::string name, ImVec2 min, ImVec2 max) {
    ui_state::store(ImGui::GetCurrentContext(), OPEN,
                    Request{++latest_request(), std::move(name), min, max});
}

bool is_open() {
    return current_request().has_value();
}

void show_window(const board::BoardStyle& style) {
    const std::optional<Request> open = current_request();
    if (!open)
        return;
    const ShapeTexts shown = texts(open->name);
    std::optional<ShapeDiagram> diagram;
    for (const game::ShapeEntry& entry : game::shapes::catalogue()) {
        if (entry.name == open->name) {
            diagram = diagram_of(entry);
            break;
        }
    }
    ImGui::SetNextWindowPos({open->min.x, open->max.y + 4});
    // Equal minimum and maximum fix the width, leaving auto-resize to fit only the height.
    ImGui::SetNextWindowSizeConstraints({POPUP_WIDTH, 0}, {POPUP_WIDTH, 10000});
    bool still_open = true;
    ImVec2 pos;
    ImVec2 size;
    if (ImGui::Begin("##shape-help-open", &still_open,
                     ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav)) {
        pos = ImGui::GetWindowPos();
        size = ImGui::GetWindowSize();
        ImGui::TextUnformatted(shown.title.c_str());
        if (diagram) {
            const ImVec2 at = ImGui::GetCursorScreenPos();
            const ImVec2 drawn = paint_diagram(*ImGui::GetWindowDrawList(), at,
                                               ImGui::GetContentRegionAvail().x, *diagram, style);
            // Drawing through the draw list doesn't move the layout cursor; without this item the
            // help text would overlap the diagram.
            ImGui::Dummy(drawn);
        }
        if (shown.help) {
            ImGui::PushTextWrapPos(0.0F);
            ImGui::TextUnformatted(shown.help->c_str());
            ImGui::PopTextWrapPos();
        }
        if (access::listening())
            access::add(access::Role::Window, shown.title, shown.help.value_or(""),
                        access::Bounds{pos.x, pos.y, size.x, size.y});
    }
    // ImGui requires End even when Begin returned false, so it stays outside the block.
    ImGui::End();
    // A press well away from the name and the popup closes it; one near either keeps it.
    bool far_press = false;
    const ImGuiIO& io = ImGui::GetIO();
    for (int b = 0; b < IM_ARRAYSIZE(io.MouseDown); ++b) {
        if (!io.MouseDown[b])
            continue;
        // Where the button went down, not where the pointer is now, so a drag that starts near the
        // popup and leaves it doesn't close it.
        const ImVec2 from = io.MouseClickedPos[b];
        far_press =
            far_press || (distance_to(from, open->min, open->max) > KEEP_DISTANCE &&
                          distance_to(from, pos, {pos.x + size.x, pos.y + size.y}) > KEEP_DISTANCE);
    }
    if (!still_open || far_press)
        ui_state::clear_shape_help<Request>(ImGui::GetCurrentContext(), OPEN);
}

}  // namespace moriv::app::panels::shape_help
