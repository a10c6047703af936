#include "panels/tree/panel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <imgui_internal.h>

#include "moriv/game/node_properties.h"
#include "moriv/review/findings.h"
#include "moriv/sgf/node.h"

#include "board_style.h"
#include "fonts/fonts.h"
#include "i18n/generation.h"
#include "i18n/i18n.h"
#include "panels/tree/items.h"
#include "panels/tree/layout.h"
#include "panels/tree/menu.h"
#include "ui/access.h"
#include "ui/keyboard_nav.h"
#include "ui/ui_state.h"
#include "widgets/text.h"

namespace moriv::app::panels::tree {

namespace {

// Whether the node's move is named without its point: the next move, while it is hidden.
bool move_hidden(const TreeInput& in, game::NodeKey node) {
    const auto parent = in.game.entry(node).parent();
    return in.hidden_move && parent && *parent == *in.hidden_move;
}

// A node's name as a screen reader reads its cell (its tooltip), written again only when what
// it says changes: every cell in view is listed in every frame, and writing each name afresh
// cost more than drawing the tree.
const std::string& cell_name(const TreeInput& in, game::NodeKey node) {
    static std::unordered_map<NameFacts, std::string> names;
    static std::uint64_t generation = 0;
    const NameFacts facts = name_facts(in.game, node, move_hidden(in, node));
    if (generation != i18n::catalogue_generation() || names.size() > 4096) {
        names.clear();
        generation = i18n::catalogue_generation();
    }
    const auto [at, added] = names.try_emplace(facts);
    if (added)
        at->second = name_from(facts);
    return at->second;
}

constexpr ui::Rgba EDGE{110, 110, 120, 255};
constexpr ui::Rgba NO_MOVE_DISC{140, 140, 150, 255};
constexpr ui::Rgba NO_CLASS_COLOUR{160, 160, 160, 255};

constexpr float DISC_RADIUS = 5.0F;
constexpr float CULL_MARGIN = 16.0F;

// A length of the tree in points, in pixels: its cells, discs and marks grow with the interface
// scale, as its "+" and the panels' text do.
float pt(float points) {
    return points * widgets::points();
}

bool meets(ImVec2 lo, ImVec2 hi, ImVec2 clip_lo, ImVec2 clip_hi) {
    return lo.x <= clip_hi.x + CULL_MARGIN && hi.x >= clip_lo.x - CULL_MARGIN &&
           lo.y <= clip_hi.y + CULL_MARGIN && hi.y >= clip_lo.y - CULL_MARGIN;
}

// The columns and rows of the grid whose cells can meet the clip, with a cell of slack on
// every side: a test in whole numbers that spares the cells far out of view the one in points
// (a line of a hundred thousand moves has a few dozen in view).
GridWindow grid_window(ImVec2 origin, ImVec2 clip_lo, ImVec2 clip_hi, bool vertical) {
    const float reach = CULL_MARGIN + pt(CELL);
    const double along_lo = (vertical ? clip_lo.y - origin.y : clip_lo.x - origin.x) - reach;
    const double along_hi = (vertical ? clip_hi.y - origin.y : clip_hi.x - origin.x) + reach;
    const double across_lo = (vertical ? clip_lo.x - origin.x : clip_lo.y - origin.y) - reach;
    const double across_hi = (vertical ? clip_hi.x - origin.x : clip_hi.y - origin.y) + reach;
    return GridWindow{std::floor(along_lo / pt(CELL)) - 1.0, std::ceil(along_hi / pt(CELL)) + 1.0,
                      std::floor(across_lo / pt(CELL)) - 1.0,
                      std::ceil(across_hi / pt(CELL)) + 1.0};
}

bool has_text(const std::optional<std::string>& s) {
    return s && !s->empty();
}

// Whether the node has a non-empty value of the property, read where it is stored: a comment
// of many megabytes is not copied to be asked.
bool has_text(const game::Node& node, std::string_view id) {
    const auto value = sgf::node_first(node.properties(), id);
    return value && !value->empty();
}

// The content's size: columns by rows of cells and the margin, turned when vertical.
ImVec2 content_size(const Layout& grid, bool vertical) {
    const float w = static_cast<float>(grid.columns) * pt(CELL) + 2 * pt(MARGIN);
    const float h = static_cast<float>(grid.rows) * pt(CELL) + 2 * pt(MARGIN);
    return vertical ? ImVec2{h, w} : ImVec2{w, h};
}

struct Painter {
    ImDrawList& dl;

    void polyline(const std::vector<ImVec2>& pts, ui::Rgba c, float w) const {
        dl.AddPolyline(pts.data(), static_cast<int>(pts.size()), ui::to_draw(c), ImDrawFlags_None,
                       w);
    }

    void disc(ImVec2 at, float r, ui::Rgba c) const {
        dl.AddCircleFilled(at, r, ui::to_draw(c), 0);
    }

    void ring(ImVec2 at, float r, ui::Rgba c, float w) const {
        dl.AddCircle(at, r, ui::to_draw(c), 0, w);
    }
};

// The edges that cross the view: the current line's after all others (segments_in_view gives
// them last), heavier and in the accent colour.
void paint_edges(const TreeInput& in,
                 const GridWindow& in_view,
                 ImVec2 origin,
                 std::pair<ImVec2, ImVec2> clip,
                 bool vertical,
                 const Painter& pen) {
    const Layout& grid = in.layout.grid;
    std::vector<Segment> segments;
    std::size_t line_from = 0;
    segments_in_view(in.layout, in_view, pt(CELL), segments, line_from);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& seg = segments[i];
        const TreeCell& to = grid.cells[seg.child_cell];
        const GridPos from = seg.parent;
        const GridPos at{to.column, to.row};
        const ImVec2 a = cell_centre(origin, from.column, from.row, false);
        const ImVec2 b = cell_centre(origin, at.column, at.row, false);
        const ImVec2 sa = vertical ? cell_centre(origin, from.column, from.row, true) : a;
        const ImVec2 sb = vertical ? cell_centre(origin, at.column, at.row, true) : b;
        if (!meets({std::min(sa.x, sb.x), std::min(sa.y, sb.y)},
                   {std::max(sa.x, sb.x), std::max(sa.y, sb.y)}, clip.first, clip.second))
            continue;
        std::vector<ImVec2> pts = edge_path(a, b, in.line_style);
        if (vertical) {
            for (ImVec2& p : pts)
                p = {origin.x + (p.y - origin.y), origin.y + (p.x - origin.x)};
        }
        if (i >= line_from)
            pen.polyline(pts, in.accent, 2.0F);
        else
            pen.polyline(pts, EDGE, 1.0F);
    }
}

// The shown children of a node (those with a cell), in the record's order.
std::vector<game::NodeKey> shown_children(const TreeInput& in, game::NodeKey node) {
    std::vector<game::NodeKey> out;
    for (const game::NodeKey child : in.game.entry(node).children()) {
        if (cell_index(in.layout, child))
            out.push_back(child);
    }
    return out;
}

// Where an arrow takes the keyboard's node in the tree: Left to the node before it on its line,
// Right to the next (the first variation), Up and Down to the variation before or after it at
// its fork. None where the tree shows no such node.
std::optional<game::NodeKey> walk(const TreeInput& in, game::NodeKey from, ImGuiKey key) {
    const std::optional<game::NodeKey> parent = in.game.parent(from);
    if (key == ImGuiKey_LeftArrow)
        return parent && cell_index(in.layout, *parent) ? parent : std::nullopt;
    if (key == ImGuiKey_RightArrow) {
        const std::vector<game::NodeKey> children = shown_children(in, from);
        return children.empty() ? std::nullopt : std::optional(children.front());
    }
    if (!parent)
        return std::nullopt;
    const std::vector<game::NodeKey> siblings = shown_children(in, *parent);
    const auto at = std::find(siblings.begin(), siblings.end(), from);
    if (at == siblings.end())
        return std::nullopt;
    if (key == ImGuiKey_UpArrow)
        return at == siblings.begin() ? std::nullopt : std::optional(*std::prev(at));
    return std::next(at) == siblings.end() ? std::nullopt : std::optional(*std::next(at));
}

// The node as the keyboard reaches it, for a screen reader: the move as a step names it ("Move
// 18, White Q3"), or the node's name, then its place among the variations at its fork.
std::string spoken_node(const TreeInput& in, game::NodeKey node) {
    const game::Node& n = in.game.entry(node);
    const auto mv = n.move();
    const auto parent = n.parent();
    const bool hidden = move_hidden(in, node);
    std::string text;
    if (mv && !hidden) {
        const auto point = mv->point();
        text =
            i18n::tr("board-tree-node-spoken",
                     {{"move", std::to_string(n.move_number())},
                      {"player", std::string(mv->color == game::Color::Black ? "black" : "white")},
                      {"is_pass", std::string(point ? "no" : "yes")},
                      {"vertex", point ? game::point::vertex_text(*point, in.game.height())
                                       : std::string()}});
    } else {
        text = node_tooltip(in, node);
    }
    if (!parent)
        return text;
    const std::vector<game::NodeKey> siblings = shown_children(in, *parent);
    const auto at = std::find(siblings.begin(), siblings.end(), node);
    if (siblings.size() < 2 || at == siblings.end())
        return text;
    return i18n::tr("board-tree-node-variation",
                    {{"node", text},
                     {"at", static_cast<double>(at - siblings.begin() + 1)},
                     {"count", static_cast<double>(siblings.size())}});
}

// The node the keyboard stands on while the tree has the focus mark, moved by the arrows; none
// while the tree has not. Answers it, and whether an arrow moved it this frame.
std::pair<std::optional<game::NodeKey>, bool> keyboard_node(const TreeInput& in,
                                                            ImGuiID id,
                                                            bool focused) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id kept = ui_state::child(id, "keyboard node");
    if (!focused) {
        ui_state::clear<game::NodeKey>(ctx, kept);
        return {std::nullopt, false};
    }
    std::optional<game::NodeKey> node = ui_state::read<game::NodeKey>(ctx, kept);
    if (!node || !in.game.is_attached(*node) || !cell_index(in.layout, *node))
        node = in.current;
    bool moved = false;
    for (const ImGuiKey key :
         {ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_UpArrow, ImGuiKey_DownArrow}) {
        if (!ImGui::IsKeyPressed(ImGui::GetKeyIndex(key)))
            continue;
        // The arrows walk the tree, not the toolkit's focus out of it.
        ImGui::NavMoveRequestCancel();
        if (const auto next = walk(in, *node, key)) {
            node = next;
            moved = true;
        }
    }
    ui_state::store(ctx, kept, *node);
    return {node, moved};
}

// The tree's one control as the keyboard meets it: the node it stands on, whether an arrow
// moved it this frame, and whether Enter or Space pressed the tree (go to that node).
struct KeyboardWalk {
    std::optional<game::NodeKey> node;
    bool moved = false;
    bool pressed = false;
};

// The cell of the node the keyboard stands on (the current node's before the keyboard comes),
// for the button at `min`: where the keyboard is on the tree.
ImRect keyboard_cell(const TreeInput& in, ImGuiID id, ImVec2 min, bool vertical) {
    std::optional<game::NodeKey> node = ui_state::read<game::NodeKey>(
        ImGui::GetCurrentContext(), ui_state::child(id, "keyboard node"));
    std::optional<std::uint32_t> at = node ? cell_index(in.layout, *node) : std::nullopt;
    if (!at)
        at = cell_index(in.layout, in.current);
    if (!at)
        return ImRect(min, min);
    const TreeCell& cell = in.layout.grid.cells[*at];
    const ImVec2 c =
        cell_centre({min.x + pt(MARGIN), min.y + pt(MARGIN)}, cell.column, cell.row, vertical);
    const float half = pt(CELL) * 0.5F;
    return ImRect(c.x - half, c.y - half, c.x + half, c.y + half);
}

// The button over the whole tree, at the cursor, and the keyboard's walk on it. The keyboard
// reaches the button at the node it stands on: the toolkit brings that node's cell into view as
// Tab comes to the tree, not the tree's start (a long line's current node far from it, out of
// view, would not be read).
KeyboardWalk tree_button(const TreeInput& in, ImGuiID id, ImVec2 size, bool vertical) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImGuiID button = window->GetID("tree");
    const bool by_keys = ImGui::GetCurrentContext()->NavActivateId == button;
    const ImVec2 min = window->DC.CursorPos;
    const ImRect bb(min, ImVec2(min.x + size.x, min.y + size.y));
    const ImRect at_keyboard = keyboard_cell(in, id, bb.Min, vertical);
    ImGui::ItemSize(size);
    if (ImGui::ItemAdd(bb, button, &at_keyboard)) {
        bool hovered = false;
        bool held = false;
        ImGui::ButtonBehavior(bb, button, &hovered, &held,
                              ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
    }
    const auto [node, moved] = keyboard_node(
        in, id,
        keyboard_nav::last_item_focused() && !ImGui::GetCurrentContext()->NavDisableHighlight);
    return KeyboardWalk{node, moved, by_keys};
}

// The tree's accessible list, over the clip from `lo` to `hi`: every shown node is one of its
// items, at its cell's place (items.h), the items out of view read from a source when a screen
// reader asks for one. Answers the list (0 while nobody listens).
access::NodeId add_list(const TreeInput& in, ImGuiID tree, ImVec2 lo, ImVec2 hi) {
    if (!access::listening())
        return 0;
    const access::NodeId list =
        access::add(access::Role::List, i18n::tr("panels-tree-name"), cell_name(in, in.current),
                    access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    if (access::Node* n = access::node(list)) {
        n->rows = static_cast<std::int32_t>(in.layout.grid.cells.size());
        n->unseen_rows = items_out_of_view(in, tree);
    }
    return list;
}

// The accessible item of a cell's node in the tree `tree`, the `at`th cell, at `bounds`;
// `keyed`: the node the keyboard stands on, the focus, read as a screen reader speaks it.
void add_item(
    const TreeInput& in, ImGuiID tree, std::uint32_t at, bool keyed, const access::Bounds& bounds) {
    const TreeCell& cell = in.layout.grid.cells[at];
    const access::NodeId item =
        access::add(access::Role::ListItem, cell_name(in, cell.node),
                    game::name_of(in.game.entry(cell.node)).value_or(""), bounds);
    access::Node* n = access::node(item);
    if (n == nullptr)
        return;
    n->row = static_cast<std::int32_t>(at);
    // Known by its node, not by its place among the items in view: as the tree scrolls each
    // node keeps its object, and a step focuses the object of the node reached, which a screen
    // reader then speaks (an object it holds already, renamed, it would take for the focus it
    // had). (Never 0, which names no item.)
    const ImGuiID key = ImHashData(&cell.node, sizeof cell.node, tree);
    n->key = key != 0 ? key : 1;
    n->selected = cell.node == in.current;
    if (cell.collapsed)
        n->toggled = false;  // folded: its branches are not shown
    if (keyed) {
        n->name = spoken_node(in, cell.node);
        n->focused = true;
    }
}

// The focus mark around the keyboard's node, centred at `centre`.
void focus_mark(ImVec2 centre) {
    const float half = pt(CELL) * 0.5F + pt(2.0F);
    ImGui::RenderNavHighlight(
        ImRect(ImVec2(centre.x - half, centre.y - half), ImVec2(centre.x + half, centre.y + half)),
        ImGui::GetID("tree"));
}

// The cells in view, in placement order (the root's line first), as a screen reader lists them
// and as they were always drawn.
std::vector<std::uint32_t> cells_in_view(const Layout& grid,
                                         const ColumnIndex& by_column,
                                         const GridWindow& in_view) {
    std::vector<std::uint32_t> shown;
    for (double c = std::ceil(std::max(in_view.first_column, 0.0));
         c <= in_view.last_column && c < grid.columns; ++c) {
        const auto column = cells_in_columns(by_column, c, c);
        for (const std::uint32_t at :
             rows_of_column(grid, column, in_view.first_row, in_view.last_row))
            shown.push_back(at);
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

TreeResponse paint(const TreeInput& in,
                   bool vertical,
                   bool recentre,
                   ImGuiID id,
                   std::optional<game::NodeKey>& context_node,
                   const std::function<void()>& area_menu) {
    const Layout& grid = in.layout.grid;
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    const Painter pen{dl};
    const ImVec2 clip_lo = dl.GetClipRectMin();
    const ImVec2 clip_hi = dl.GetClipRectMax();
    const ImVec2 content = content_size(grid, vertical);
    const ImVec2 visible = ImGui::GetContentRegionAvail();
    const ImVec2 size{std::max({content.x, visible.x, 1.0F}),
                      std::max({content.y, visible.y, 1.0F})};
    const KeyboardWalk keys = tree_button(in, id, size, vertical);
    const std::optional<game::NodeKey>& key_node = keys.node;
    ui_state::keep_own_cursor(ImGui::GetCurrentContext());
    const ImVec2 rect_min = ImGui::GetItemRectMin();
    const ImVec2 origin{rect_min.x + pt(MARGIN), rect_min.y + pt(MARGIN)};
    // Everything asked of the item is asked now: the tooltip below is a window of its own and
    // the toolkit's "last item" does not survive it.
    const bool hovered = ImGui::IsItemHovered();
    const bool active = ImGui::IsItemActive();
    const bool activated = ImGui::IsItemActivated();
    const bool clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);
    // On the release, as the toolkit's own context menus do: the press of a right click made
    // while the menu is open closes it, and the release opens it again where it landed.
    const bool secondary = hovered && ImGui::IsMouseReleased(ImGuiMouseButton_Right);
    const ImGuiIO& io = ImGui::GetIO();
    // A layout made by hand (tests) has no column index: one is made for the frame.
    std::optional<ColumnIndex> own_index;
    if (in.layout.columns.cells.size() != grid.cells.size() ||
        in.layout.columns.starts.size() != static_cast<std::size_t>(grid.columns) + 1)
        own_index = index_columns(grid);
    const ColumnIndex& by_column = own_index ? *own_index : in.layout.columns;
    const TreeCell* under = cell_at(grid, by_column, origin, io.MousePos, vertical);
    const bool held = active && io.MouseDown[0];

    // A press that starts on empty space pans for as long as the button is held.
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id pan_id = ui_state::child(id, "pan");
    if (activated && io.MouseClicked[0])
        ui_state::store(ctx, pan_id, under == nullptr);
    const bool panning = held && ui_state::temp_bool(ctx, pan_id).value_or(false);
    if (panning && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
        ImGui::SetScrollX(ImGui::GetScrollX() - io.MouseDelta.x);
        ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
        ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeAll);
    }
    const TreeCell* hover = hovered && !panning ? under : nullptr;
    if (hover != nullptr) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        std::string tip = node_tooltip(in, hover->node);
        if (const auto name = game::name_of(in.game.entry(hover->node)); has_text(name))
            tip += "\n" + *name;
        ImGui::SetTooltip("%s", tip.c_str());
    }

    const GridWindow in_view = grid_window(origin, clip_lo, clip_hi, vertical);
    paint_edges(in, in_view, origin, {clip_lo, clip_hi}, vertical, pen);

    // Nodes, in cell order.
    const auto is_match = [&](game::NodeKey n) {
        return std::find(in.matches.begin(), in.matches.end(), n) != in.matches.end();
    };
    const bool listening = access::listening();
    const access::Scope in_list(add_list(in, id, clip_lo, clip_hi));
    // The current and revealed nodes' places are wanted wherever they are: the view scrolls
    // to them.
    const auto centre_of = [&](game::NodeKey node) -> std::optional<ImVec2> {
        const auto at = cell_index(in.layout, node);
        if (!at)
            return std::nullopt;
        const TreeCell& cell = grid.cells[*at];
        return cell_centre(origin, cell.column, cell.row, vertical);
    };
    const std::optional<ImVec2> current_centre = centre_of(in.current);
    const std::optional<ImVec2> reveal_centre = in.reveal ? centre_of(*in.reveal) : std::nullopt;
    const ImVec2 box{pt(CELL) * 0.5F, pt(CELL) * 0.5F};
    for (const std::uint32_t at : cells_in_view(grid, by_column, in_view)) {
        const TreeCell& cell = grid.cells[at];
        const ImVec2 c = cell_centre(origin, cell.column, cell.row, vertical);
        if (!meets({c.x - box.x, c.y - box.y}, {c.x + box.x, c.y + box.y}, clip_lo, clip_hi))
            continue;
        const bool match = is_match(cell.node);
        const float dim = in.matches.empty() || match ? 1.0F : 0.5F;
        if (match) {
            if (in.active_match && *in.active_match == cell.node)
                pen.disc(c, pt(8.0F), ui::scaled(in.accent, 0.55F));
            else
                pen.ring(c, pt(8.0F), in.accent, pt(1.5F));
        }
        if (hover == &cell)
            pen.disc(c, pt(9.0F), ui::scaled(in.accent, 0.6F));
        const game::Node& node = in.game.entry(cell.node);
        const auto mv = node.move();
        const ui::Rgba disc =
            !mv ? NO_MOVE_DISC
                : ui::from_straight(mv->color == game::Color::Black ? in.style.black_stone
                                                                    : in.style.white_stone);
        pen.disc(c, pt(DISC_RADIUS), ui::scaled(disc, dim));
        if (const auto ring = ring_color(in, cell.node))
            pen.ring(c, pt(DISC_RADIUS), ui::scaled(*ring, dim), pt(2.0F));
        else
            pen.ring(c, pt(DISC_RADIUS), ui::scaled(ui::from_straight(in.style.rim), dim),
                     pt(1.0F));
        if (has_text(node, "N") || has_text(node, "C")) {
            const ImVec2 dot{c.x + pt(4.0F), c.y - pt(4.0F)};
            pen.disc(dot, pt(2.6F), ui::scaled(NOTE_FILL, dim));
            pen.ring(dot, pt(2.6F), ui::scaled(ui::from_straight(in.style.rim), dim), pt(1.0F));
        }
        if (cell.collapsed) {
            const bool on_black = mv && mv->color == game::Color::Black;
            const ui::Rgba ink =
                ui::from_straight(on_black ? in.style.white_stone : in.style.black_stone);
            ImFont* font = fonts::for_size(ImGui::GetIO(), pt(11.0F));
            const ImVec2 ext = font->CalcTextSizeA(pt(11.0F), 1e9F, 0.0F, "+");
            dl.AddText(font, pt(11.0F), {c.x - ext.x * 0.5F, c.y - ext.y * 0.5F},
                       ui::to_draw(ui::scaled(ink, dim)), "+");
        }
        if (listening)
            add_item(in, id, at, key_node == cell.node,
                     access::Bounds{c.x - box.x, c.y - box.y, pt(CELL), pt(CELL)});
    }
    const std::optional<ImVec2> key_centre = key_node ? centre_of(*key_node) : std::nullopt;
    if (key_centre)
        focus_mark(*key_centre);

    if (current_centre) {
        dl.AddRect({current_centre->x - box.x, current_centre->y - box.y},
                   {current_centre->x + box.x, current_centre->y + box.y},
                   ui::to_draw(CURRENT_FRAME), 2.0F, ImDrawFlags_None, 1.5F);
    }
    const ImVec2 window = ImGui::GetWindowPos();
    if (!held) {
        const std::optional<ImVec2> target = keys.moved      ? key_centre
                                             : reveal_centre ? reveal_centre
                                             : recentre      ? current_centre
                                                             : std::nullopt;
        if (target) {
            ImGui::SetScrollFromPosX(target->x - window.x, 0.5F);
            ImGui::SetScrollFromPosY(target->y - window.y, 0.5F);
        }
    }

    TreeResponse out;
    out.origin = origin;
    out.vertical = vertical;
    if (((held && !panning) || clicked) && under != nullptr && under->node != in.current)
        out.action = GoTo{under->node};
    if (keys.pressed && key_node && *key_node != in.current)
        out.action = GoTo{*key_node};
    if (hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left) && under != nullptr &&
        (under->collapsed || !hideable_children(in.game, under->node).empty()))
        out.action = ToggleCollapse{under->node};
    if (secondary) {
        context_node.reset();
        if (under != nullptr)
            context_node = under->node;
        ImGui::OpenPopup("tree_menu");
    }
    if (ImGui::BeginPopup("tree_menu")) {
        if (context_node) {
            if (const auto c = centre_of(*context_node))
                pen.ring(*c, pt(8.5F), in.accent, pt(2.0F));
        }
        // A choice in the menu replaces whatever the pointer did on the panel this frame.
        context_menu(in, context_node, out.action, area_menu);
        ImGui::EndPopup();
    }
    return out;
}

}  // namespace

bool resolve_vertical(areas::TreeOrientation orientation, ImVec2 available) {
    switch (orientation) {
        case areas::TreeOrientation::Horizontal:
            return false;
        case areas::TreeOrientation::Vertical:
            return true;
        case areas::TreeOrientation::Auto:
            return available.y > available.x;
    }
    return false;
}

const TreeCell* cell_at(const Layout& grid, ImVec2 origin, ImVec2 pointer, bool vertical) {
    return cell_at(grid, index_columns(grid), origin, pointer, vertical);
}

const TreeCell* cell_at(
    const Layout& grid, const ColumnIndex& index, ImVec2 origin, ImVec2 pointer, bool vertical) {
    float dx = pointer.x - origin.x;
    float dy = pointer.y - origin.y;
    if (vertical)
        std::swap(dx, dy);
    // Floored, not truncated: a pointer just left of or above the grid is off it.
    const float column = std::floor(dx / pt(CELL));
    const float row = std::floor(dy / pt(CELL));
    if (!(column >= 0.0F) || !(row >= 0.0F) || column > 4e9F || row > 4e9F)
        return nullptr;
    const auto c = static_cast<std::uint32_t>(column);
    const auto r = static_cast<std::uint32_t>(row);
    const auto found = rows_of_column(grid, cells_in_columns(index, c, c), r, r);
    return found.empty() ? nullptr : &grid.cells[found.front()];
}

ImVec2 cell_centre(ImVec2 origin, std::uint32_t column, std::uint32_t row, bool vertical) {
    const float along = (static_cast<float>(column) + 0.5F) * pt(CELL);
    const float across = (static_cast<float>(row) + 0.5F) * pt(CELL);
    return vertical ? ImVec2{origin.x + across, origin.y + along}
                    : ImVec2{origin.x + along, origin.y + across};
}

void curve_points(
    ImVec2 p0, ImVec2 p1, ImVec2 p2, ImVec2 p3, int first, int last, std::vector<ImVec2>& out) {
    for (int i = first; i <= last; ++i) {
        const float t = static_cast<float>(i) / 16.0F;
        const float u = 1.0F - t;
        const float a = u * u * u;
        const float b = 3.0F * u * u * t;
        const float c = 3.0F * u * t * t;
        const float d = t * t * t;
        out.push_back(
            {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
}

std::vector<ImVec2> edge_path(ImVec2 parent, ImVec2 child, settings::TreeLineStyle style) {
    const float a = parent.x;
    const float b = parent.y;
    const float c = child.x;
    const float d = child.y;
    if (d == b)
        return {parent, child};
    switch (style) {
        case settings::TreeLineStyle::Curved: {
            std::vector<ImVec2> out;
            out.reserve(17);
            curve_points({a, b + pt(DISC_RADIUS)}, {a, (b + pt(DISC_RADIUS) + d) * 0.5F},
                         {(a + c - pt(DISC_RADIUS)) * 0.5F, d}, {c - pt(DISC_RADIUS), d}, 0, 16,
                         out);
            return out;
        }
        case settings::TreeLineStyle::Manhattan:
            return {parent, {a, d}, child};
        case settings::TreeLineStyle::Straight:
            return {{a, b + pt(DISC_RADIUS)}, {c - pt(DISC_RADIUS), d}};
        case settings::TreeLineStyle::Angled:
            if (std::fabs(d - b) <= pt(CELL))
                return {parent, child};
            return {parent, {a, d < b ? d + pt(CELL) : d - pt(CELL)}, child};
    }
    return {parent, child};
}

std::optional<ui::Rgba> ring_color(const TreeInput& input, game::NodeKey node) {
    const auto parent = input.game.parent(node);
    if (input.hidden_move && parent && *parent == *input.hidden_move)
        return std::nullopt;
    const auto loss = review::move_loss(input.game, input.analyses, node);
    if (!loss)
        return std::nullopt;
    const std::span<const double> t = input.thresholds;
    const bool mistake = t.size() >= 4 && *loss >= t[t.size() - 4];
    if (!(mistake ? input.options.mistake_colors : input.options.good_colors))
        return std::nullopt;
    std::size_t index = t.empty() ? 0 : t.size() - 1;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (*loss >= t[i]) {
            index = i;
            break;
        }
    }
    const auto& colours = input.style.class_colours;
    if (colours.empty())
        return NO_CLASS_COLOUR;
    return ui::from_straight(colours[std::min(index, colours.size() - 1)]);
}

std::string node_tooltip(const TreeInput& input, game::NodeKey node) {
    return name_from(name_facts(input.game, node, move_hidden(input, node)));
}

TreeResponse show(const TreeInput& input,
                  ImVec2 size,
                  ImGuiID id,
                  std::optional<game::NodeKey>& context_node,
                  const std::function<void()>& area_menu) {
    const bool vertical = resolve_vertical(input.orientation, size);
    // The orientation of the previous frame, to notice a change.
    const std::uint8_t now = vertical ? 1 : 0;
    const std::optional<std::uint8_t> previous = ui_state::tree_write(
        ImGui::GetCurrentContext(), ui_state::child(id, "tree_orientation"), now);
    const bool recentre = input.recentre || previous != now;

    const ImVec2 content = content_size(input.layout.grid, vertical);
    const bool scroll_y = content.y > size.y;
    const bool scroll_x = content.x > size.x || !scroll_y;
    // Part of its area for the keyboard: Tab reaches the tree with the area's controls.
    ImGuiWindowFlags flags = ImGuiWindowFlags_NavFlattened;
    if (scroll_x)
        flags |= ImGuiWindowFlags_HorizontalScrollbar;
    if (!scroll_y)
        flags |= ImGuiWindowFlags_NoScrollWithMouse;
    TreeResponse out;
    if (ImGui::BeginChild(id, size, false, flags)) {
        // With only sideways scrolling, the wheel scrolls sideways (never the move).
        if (!scroll_y && ImGui::IsWindowHovered()) {
            const ImGuiIO& io = ImGui::GetIO();
            const float wheel = io.MouseWheel != 0.0F ? io.MouseWheel : io.MouseWheelH;
            if (wheel != 0.0F)
                ImGui::SetScrollX(ImGui::GetScrollX() - wheel * 3.0F * pt(CELL));
        }
        out = paint(input, vertical, recentre, id, context_node, area_menu);
    }
    ImGui::EndChild();
    return out;
}

}  // namespace moriv::app::panels::tree
