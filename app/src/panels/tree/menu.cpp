/*
 * Draws the tree's context menu with ImGui and turns a click into a value handed back to the
 * caller. `context_menu` runs the sections in order: the node's rows, the two colour boxes, the
 * orientation submenu, then the caller's own items. The drawing code only reads the game;
 * `apply_edit` is the one function here that changes it, by sending a command through the history.
 * Each widget is followed at once by `record_item`, because the accessibility record takes its
 * bounds from ImGui's last item. When nothing listens for accessibility, the menu draws the same
 * and records nothing.
 */
#include "panels/tree/menu.h"

#include <algorithm>
#include <array>
#include <string>

#include <imgui.h>

#include "i18n/i18n.h"
#include "panels/tree/layout.h"
#include "ui/access.h"

namespace moriv::app::panels::tree {

namespace {

constexpr float ORIENTATION_MIN_WIDTH = 150.0F;
constexpr ui::Rgba SELECTION_STROKE{255, 255, 255, 255};

// The last item's rectangle, as the accessibility record takes it.
access::Bounds item_bounds() {
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    return access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Call this straight after the widget it describes: another item drawn in between would lend its
// rectangle to this name. The answer is null when nothing is listening, so callers test it before
// setting a state on it.
access::Node* record_item(access::Role role, const std::string& name) {
    if (!access::listening())
        return nullptr;
    return access::node(access::add(role, name, {}, item_bounds()));
}

// A menu row that is drawn greyed and ignores clicks while it cannot act.
bool menu_row(const char* message, bool enabled) {
    const std::string text = i18n::tr(message);
    const bool chosen = ImGui::MenuItem(text.c_str(), nullptr, false, enabled);
    if (access::Node* n = record_item(access::Role::MenuItem, text); n != nullptr && !enabled)
        n->disabled = true;
    return chosen && enabled;
}

bool checkbox(const char* message, bool& value) {
    const std::string text = i18n::tr(message);
    const bool changed = ImGui::Checkbox(text.c_str(), &value);
    // ImGui has already written a click into `value` by now, so the recorded state is the one
    // after the click.
    if (access::Node* n = record_item(access::Role::CheckBox, text))
        n->toggled = value;
    return changed;
}

// A linear scan over the placed cells. Null means the node has no cell, as when it sits inside a
// folded branch. The pointer refers into the layout's own array, so it must not outlive a change
// to that array.
const TreeCell* cell_of(const TreeInput& input, game::NodeKey node) {
    const auto& cells = input.layout.grid.cells;
    const auto it =
        std::find_if(cells.begin(), cells.end(), [&](const TreeCell& c) { return c.node == node; });
    return it == cells.end() ? nullptr : &*it;
}

// The submenu's entries; the one equal to `current` is shown selected.
std::optional<areas::TreeOrientation> orientation_menu(areas::TreeOrientation current) {
    struct Entry {
        areas::TreeOrientation value;
        const char* message;
    };

    static constexpr std::array<Entry, 3> ENTRIES{{
        {areas::TreeOrientation::Horizontal, "board-tree-horizontal"},
        {areas::TreeOrientation::Vertical, "board-tree-vertical"},
        {areas::TreeOrientation::Auto, "board-tree-auto"},
    }};
    // The loop runs on after a click, so the remaining entries are still drawn and recorded on
    // that frame.
    std::optional<areas::TreeOrientation> chosen;
    for (const Entry& e : ENTRIES) {
        const std::string text = i18n::tr(e.message);
        const bool selected = e.value == current;
        if (ImGui::MenuItem(text.c_str(), nullptr, selected))
            chosen = e.value;
        if (selected) {
            // The outline uses the last item's rectangle, so it has to come before any further
            // item is drawn.
            ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                                ui::to_draw(SELECTION_STROKE), 0.0F,
                                                ImDrawFlags_None, 1.0F);
        }
        if (access::Node* n = record_item(access::Role::MenuItem, text))
            n->selected = selected;
    }
    return chosen;
}

}  // namespace

// The key is checked on every call, before anything is read through it, since the node can leave
// the game while the popup stays open.
std::optional<TreeAction> node_menu(const TreeInput& input, std::optional<game::NodeKey> node) {
    const game::Game& game = input.game;
    if (!node || !game.is_attached(*node)) {
        const std::string text = i18n::tr("board-tree-no-node");
        ImGui::TextUnformatted(text.c_str());
        record_item(access::Role::Text, text);
        return std::nullopt;
    }
    const game::NodeKey n = *node;
    const std::string heading = node_tooltip(input, n);
    // The style's strong text is its ordinary text colour (panels/widgets/text.h).
    ImGui::TextUnformatted(heading.c_str());
    record_item(access::Role::Text, heading);
    ImGui::Separator();

    const auto parent = game.parent(n);
    const bool root = !parent;
    std::optional<TreeAction> out;
    const TreeCell* cell = cell_of(input, n);
    // Both rows give the same toggle; only the label differs. A cell counts as collapsed only when
    // it also has a hideable child. A main-line node in the collapsed set with a single child
    // therefore gets the Collapse row, greyed, because its hideable list is empty.
    if (cell != nullptr && cell->collapsed) {
        if (menu_row("board-tree-expand", true))
            out = ToggleCollapse{n};
    } else if (menu_row("board-tree-collapse", !hideable_children(game, n).empty())) {
        out = ToggleCollapse{n};
    }
    if (menu_row("board-tree-promote", !game.is_main_line(n)))
        out = Edit{EditKind::Promote, n};
    // The test on `parent` comes first because the root has none to look up. The count includes
    // the node itself: 1 child means nothing to prune and a greyed row, 3 children mean two
    // siblings would go.
    if (menu_row("board-tree-prune-siblings", parent && game.entry(*parent).children().size() > 1))
        out = Edit{EditKind::DeleteOtherVariations, n};
    ImGui::Separator();
    if (menu_row("board-tree-cut-branch", !root))
        out = Clipboard{ClipboardKind::Cut, n};
    if (menu_row("board-tree-copy-branch", true))
        out = Clipboard{ClipboardKind::Copy, n};
    if (menu_row("board-tree-paste-branch", true))
        out = Clipboard{ClipboardKind::Paste, n};
    ImGui::Separator();
    if (menu_row("board-tree-delete-branch", !root))
        out = Edit{EditKind::DeleteBranch, n};
    if (out)
        ImGui::CloseCurrentPopup();
    return out;
}

std::optional<areas::TreeOptions> color_menu(areas::TreeOptions current) {
    // Copies: the change takes effect through the answer, on the same frame.
    areas::TreeOptions next = current;
    // Both boxes are drawn before either result is tested. Joining the calls with `||` would skip
    // the second box on the frame the first is clicked.
    const bool good = checkbox("board-tree-color-good", next.good_colors);
    const bool mistakes = checkbox("board-tree-color-mistakes", next.mistake_colors);
    if (!good && !mistakes)
        return std::nullopt;
    return next;
}

std::optional<areas::TreeOrientation> orientation_submenu(areas::TreeOrientation current,
                                                          ui::Rgba accent) {
    const std::string text = i18n::tr("board-tree-orientation");
    // Applies to the next window begun, which is the submenu, so it must precede BeginMenu. The
    // width is at least 150, and 1e9 leaves the upper size in effect unbounded.
    ImGui::SetNextWindowSizeConstraints({ORIENTATION_MIN_WIDTH, 0.0F}, {1e9F, 1e9F});
    const bool open = ImGui::BeginMenu(text.c_str());
    if (access::Node* n = record_item(access::Role::Menu, text))
        n->toggled = open;
    // Leaves before any colour is pushed: EndMenu may be called only when BeginMenu returned true,
    // and the pushes below must meet their pop.
    if (!open)
        return std::nullopt;
    const ImVec4 selection = ImGui::ColorConvertU32ToFloat4(ui::to_draw(accent));
    // The same accent for all three states keeps the selected entry's fill unchanged while it is
    // hovered or pressed. The count given to PopStyleColor must match these pushes.
    ImGui::PushStyleColor(ImGuiCol_Header, selection);
    ImGui::PushStyleColor(ImGuiCol_HeaderHovered, selection);
    ImGui::PushStyleColor(ImGuiCol_HeaderActive, selection);
    const access::Scope inside(access::listening()
                                   ? access::add(access::Role::Group, text, {}, std::nullopt)
                                   : access::NodeId{0});
    const auto chosen = orientation_menu(current);
    ImGui::PopStyleColor(3);
    ImGui::EndMenu();
    return chosen;
}

// The sections share one `action`, so if two of them answered on the same frame, the later one
// would stand.
void context_menu(const TreeInput& input,
                  std::optional<game::NodeKey> node,
                  TreeAction& action,
                  const std::function<void()>& area_menu) {
    if (auto chosen = node_menu(input, node))
        action = std::move(*chosen);
    ImGui::Separator();
    if (const auto options = color_menu(input.options))
        action = SetColors{*options};
    if (const auto orientation = orientation_submenu(input.orientation, input.accent))
        action = SetOrientation{*orientation};
    // Calling an empty std::function throws, so the callback is tested first; this also drops the
    // separator when there is nothing to follow it.
    if (area_menu) {
        ImGui::Separator();
        area_menu();
    }
    // Escape lets go of the menu without a choice.
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
        ImGui::CloseCurrentPopup();
}

Result<game::NodeKey, game::CommandError> apply_edit(game::Game& game,
                                                     game::History& history,
                                                     game::NodeKey current,
                                                     game::NodeKey node,
                                                     EditKind kind) {
    game::Command command;
    // A new EditKind needs its own case here, or the default-made command would go to the history.
    switch (kind) {
        case EditKind::DeleteBranch:
            command = game::command::DeleteNode{node};
            break;
        case EditKind::DeleteOtherVariations:
            command = game::command::PruneSiblings{node};
            break;
        case EditKind::Promote:
            command = game::command::PromoteToMain{node};
            break;
    }
    auto applied = game::history::apply(history, game, current, std::move(command));
    if (!applied)
        return fail(applied.error());
    // Asked only after the edit has run, since the edit decides the answer. Deleting a branch
    // elsewhere leaves `current` in place; deleting one that holds it moves the view to the node
    // the history returned.
    if (game.is_attached(current))
        return current;
    return *applied;
}

}  // namespace moriv::app::panels::tree
