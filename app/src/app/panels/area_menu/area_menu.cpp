/*
 * Draws the right-click menu of an area, anew on every frame it is open. context_menu decides
 * whether a click opens it, builds a MenuContext from the App through context_of, draws the rows
 * special to the area's editor and hands over to board_area_menu, which nests the submenus. Rows
 * read the area and the context, and write choices, hover previews and commands into the
 * AreaChanges passed down, where an empty optional means no change. For that reason the helpers
 * edit copies and store them only once something has really changed. The findings filter and the
 * graph's view reset are the exceptions: they go straight to the App.
 */
#include "app/panels/area_menu/area_menu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include <imgui_internal.h>

#include "moriv/base/text.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/availability.h"
#include "app/bodies/graph.h"
#include "app/input/commands.h"
#include "app/panels/summary/filter_change.h"
#include "areas.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "input/text_edit_menu.h"
#include "panels/area_menu/board_controls.h"
#include "panels/area_menu/editors.h"
#include "panels/candidates/panel.h"
#include "panels/chart_strip/strip.h"
#include "panels/graph/menu.h"
#include "panels/menu_bar/rows.h"
#include "panels/moves/panel.h"
#include "panels/tool_shelf/swatches.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "ui/literal_format.h"
#include "ui/ui_state.h"
#include "windows/settings/theme_preview.h"

namespace moriv::app::area_menu {
namespace {

namespace mb = panels::menu_bar;
using areas::Editor;
using input::actions::Action;

// Used both to open and to begin the popup. The same name serves all areas, because context_menu
// pushes the area's identifier before using it.
constexpr const char* MENU_ID = "area_menu";
constexpr float MENU_MIN_WIDTH = 200;
constexpr float PANEL_MIN_WIDTH = 150;
constexpr float AREA_MIN_WIDTH = 230;
constexpr float THEME_MIN_WIDTH = 220;
// Where the Custom… picker starts when the background has no colour of its own.
constexpr game::Rgb PANEL_SHADE{52, 52, 52};

namespace tp = windows::theme_preview;

// Supplies the labels in stones_menu, while the selected row is found in tp::LAST_MOVE_MARKS and
// the bare index is sent out as the choice. The two lists must therefore keep the same order, or a
// label would stand beside another mark's state.
constexpr std::array<board::LastMoveMark, 4> LAST_MOVE_MARKS = {
    board::LastMoveMark::Ring, board::LastMoveMark::CornerFlag, board::LastMoveMark::Number,
    board::LastMoveMark::None};

// The pictures beside the theme rows: twice as wide as a row is high.
constexpr float PICTURE_ASPECT = 2.0F;

// One row of the Background submenu: a key for the translated name and the colour in the text form
// the settings store.
struct Preset {
    const char* key;
    const char* colour;  // none: the surface's own theme shade
};

// background_menu compares these colours with the stored one as text, not as numbers. They stay
// lower-case with six digits because custom_color_picker writes that form: picking 46, 52, 64
// there gives "#2e3440" and so marks the slate row.
constexpr std::array<Preset, 6> PRESETS = {{{"theme_shade", nullptr},
                                            {"black", "#000000"},
                                            {"charcoal", "#1e1e1e"},
                                            {"slate", "#2e3440"},
                                            {"light_gray", "#d8d8d8"},
                                            {"white", "#ffffff"}}};

// A slider's format: the number and the unit sign as it stands.
std::string number_format(const char* number, const std::string& unit) {
    // ImGui reads the result as a printf format. The number part must stay a live conversion,
    // while a percent sign in the unit would start a second one, so only the unit goes through
    // literal_format.
    return number + ui::literal_format(unit);
}

// A context without an availability check counts every command as enabled.
bool enabled(const MenuContext& ctx, Action a) {
    return !ctx.availability.enabled || ctx.availability.enabled(a);
}

// A command row of the menu look; a click appends the command.
void command_row(const MenuContext& ctx, Action a, bool can, std::vector<Action>& pending) {
    // Stands in for a missing keymap, so menu_check gets a keymap to refer to in either case.
    const input::keymap::Keymap none{};
    if (mb::menu_check(a, can, ctx.availability, ctx.keymap != nullptr ? *ctx.keymap : none,
                       ctx.mac_style))
        pending.push_back(a);
}

// The view the rows show and edit: a change already asked for this frame, else the area's.
board::ViewOptions& pending_view(const areas::Area& area, area_bodies::AreaChanges& out) {
    // The first call fills out.view, which alone already reports a changed view. Call this only
    // when there is an edit to write; code that just reads looks at out.view or area.view itself.
    if (!out.view)
        out.view = area.view;
    return *out.view;
}

// The layer switches of a board area: a change leaves the whole view with it.
void layer_rows(const areas::Area& area, area_bodies::AreaChanges& out) {
    // Worked on as a copy, so a frame in which no switch is clicked leaves out.view as it was.
    board::ViewOptions view = out.view ? *out.view : area.view;
    if (layer_items(view))
        out.view = view;
}

void orientation_menu(const areas::Area& area,
                      const MenuContext& ctx,
                      area_bodies::AreaChanges& out) {
    const std::string title = i18n::tr("board-menu-orientation");
    // ImGui takes the identifier from the part after "###" alone, so the submenu keeps its
    // identity when the translated title changes. The other submenus here do the same.
    const mb::Submenu sub = mb::begin_submenu(title + "###orientation", title, true);
    if (!sub.open)
        return;
    const access::Scope scope(sub.node);
    mb::min_width(AREA_MIN_WIDTH);
    // Read without pending_view, which would report a change on every frame the submenu is open. A
    // view already changed this frame still wins over the area's.
    const board::ViewOptions& view = out.view ? *out.view : area.view;
    command_row(ctx, Action::RotateView, true, out.commands);
    command_row(ctx, Action::FlipView, true, out.commands);
    ImGui::Separator();
    // Nothing to reset at zero turns and unmirrored, so the row is then passed as unable to act;
    // one turn or a mirror alone is enough to enable it.
    command_row(ctx, Action::ResetView, view.turns != 0 || view.mirrored, out.commands);
    ImGui::EndMenu();
}

void panel_menu(const areas::Area& area, area_bodies::AreaChanges& out) {
    const std::string title = i18n::tr("board-menu-panel");
    const mb::Submenu sub = mb::begin_submenu(title + "###panel", title, true);
    if (!sub.open)
        return;
    const access::Scope scope(sub.node);
    mb::min_width(PANEL_MIN_WIDTH);
    // The rows write straight into the changes; ImGui wants EndMenu only for a submenu that did
    // open, hence the early return above.
    panel_items(area, out);
    ImGui::EndMenu();
}

void area_menu(const areas::Area& area, const MenuContext& ctx, area_bodies::AreaChanges& out) {
    const std::string title = i18n::tr("board-menu-area");
    const mb::Submenu sub = mb::begin_submenu(title + "###area", title, true);
    if (!sub.open)
        return;
    const access::Scope scope(sub.node);
    mb::min_width(AREA_MIN_WIDTH);
    // Only the command list is handed on: these rows queue actions and touch no other field of the
    // changes.
    area_items(area, ctx, out.commands);
    ImGui::EndMenu();
}

// The Tile switch and the Opacity slider of a background; true when either changed it.
bool tile_opacity_items(settings::Background& background, bool over_window) {
    // Collects both controls into one result, since the caller sends the background out whole
    // whichever of them moved.
    bool changed = false;
    if (mb::menu_check_row(i18n::tr("board-menu-tile"), background.tile)) {
        background.tile = !background.tile;
        changed = true;
    }
    const std::string label = i18n::tr("board-menu-opacity");
    // Stored as a fraction, shown as a percentage: 0.85 becomes 85. A stored value outside 0 to 1
    // is shown at the nearer end, but is not rewritten until the slider moves.
    float percent = std::clamp(background.opacity, 0.0F, 1.0F) * 100.0F;
    const std::string format = number_format("%.0f", i18n::tr("settings-unit-percent"));
    ImGui::SetNextItemWidth(AREA_MIN_WIDTH * 0.6F);
    // The flag becomes part of the identifier, "###opacity0" for the board's background and
    // "###opacity1" for the area's. With nothing before "###" the slider draws no label of its
    // own; the text is added after it.
    if (ui_state::senses_drags(
            ImGui::SliderFloat(("###opacity" + std::to_string(over_window)).c_str(), &percent, 0.0F,
                               100.0F, format.c_str(), ImGuiSliderFlags_AlwaysClamp))) {
        // Back to a fraction: 40 on the slider is stored as 0.4.
        background.opacity = std::clamp(percent, 0.0F, 100.0F) / 100.0F;
        changed = true;
    }
    if (ImGui::IsItemHovered()) {
        // The text goes in through "%s" because SetTooltip takes a printf format, and a percent
        // sign in a translation would otherwise be read as a conversion.
        ImGui::SetTooltip("%s", i18n::tr("board-menu-opacity-tooltip",
                                         {{"over", std::string(over_window ? "window" : "panel")}})
                                    .c_str());
    }
    // Taken before the label is drawn: ImGui reports the rectangle of the last item, which would
    // then be the text instead of the slider.
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    // The accessible value is the rounded one, as on screen: 84.6 is reported as 85 within 0 to
    // 100.
    access::set_range(access::add(access::Role::Slider, label, std::to_string(std::lround(percent)),
                                  access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}),
                      std::round(percent), 0, 100);
    ImGui::SameLine();
    ImGui::TextUnformatted(label.c_str());
    return changed;
}

// Choose File…: raises the flag; the caller opens the dialog.
void choose_file_item(bool& flag) {
    if (mb::menu_icon(255, i18n::tr("board-menu-choose-file"), {}))
        flag = true;
}

// A theme row: the radio row with the picture of its choice at its right end. Hovered, it
// asks for the choice's preview on every board.
bool theme_row(std::string_view label,
               bool selected,
               const MenuContext& ctx,
               tp::ThemePreview preview,
               area_bodies::AreaChanges& out) {
    // The hover test and the rectangle below refer to the last item, so nothing else may be
    // submitted between this row and them. The picture is only painted on the draw list and adds
    // no item.
    const bool chosen = mb::menu_radio(label, selected);
    if (ImGui::IsItemHovered())
        out.theme_preview = preview;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    const float h = max.y - min.y;
    // Without a style in the context the pictures start from the default one. The row's own choice
    // is then laid over that base, so each picture shows its choice together with the rest of the
    // style.
    const board::BoardStyle base = ctx.style != nullptr ? *ctx.style : board::BoardStyle{};
    const board::BoardStyle style = tp::previewed_style(base, preview);
    // Keeps 2 pixels free at the right and 1 above and below. For a row 22 high ending at x = 300
    // the picture runs from 254 to 298, 44 wide and 20 high.
    const ImVec2 at(max.x - h * PICTURE_ASPECT - 2, min.y + 1);
    const ImVec2 to(max.x - 2, max.y - 1);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    // The rows of this menu ask for the first three kinds only; an interface theme gets no
    // picture.
    switch (preview.kind) {
        case tp::ThemeKind::Board:
            tp::board_picture(painter, at, to, style);
            break;
        case tp::ThemeKind::Stones:
            tp::stones_picture(painter, at, to, style);
            break;
        case tp::ThemeKind::LastMove:
            tp::last_move_picture(painter, at, to, style);
            break;
        case tp::ThemeKind::Interface:
            break;
    }
    return chosen;
}

// Wide enough for the longest label, the radio slot, a gap and the picture.
void theme_menu_width(std::span<const std::string> labels) {
    float widest = 0;
    for (const std::string& label : labels)
        widest = std::max(widest, ImGui::CalcTextSize(label.c_str()).x);
    const float row = ImGui::GetFrameHeight();
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // The fixed width is a lower bound that long translations push up. With a slot of 20, spacing
    // 8, a widest label of 120, rows of 20 and padding 8 the sum is 20 + 32 + 120 + 40 + 16 = 228,
    // which beats 220; a widest label of 100 gives 208, and 220 holds.
    mb::min_width(std::max(THEME_MIN_WIDTH, mb::slot_size() + spacing * 4 + widest +
                                                row * PICTURE_ASPECT +
                                                ImGui::GetStyle().WindowPadding.x * 2));
}

void board_theme_menu(const MenuContext& ctx, area_bodies::AreaChanges& out) {
    const std::string title = i18n::tr("board-menu-board");
    const mb::Submenu sub = mb::begin_submenu(title + "###board_theme", title, true);
    if (!sub.open)
        return;
    const access::Scope scope(sub.node);
    // Built in the order of BOARD_THEMES, so one index serves the label, the selected test and the
    // choice sent out. All labels are gathered before the first row because the width depends on
    // the longest.
    std::vector<std::string> labels;
    for (const char* theme : tp::BOARD_THEMES)
        labels.push_back(i18n::board_theme_name(theme));
    theme_menu_width(labels);
    // The board background is edited on a copy; a change goes out whole.
    settings::Background board_background =
        ctx.display != nullptr ? ctx.display->board_background : settings::Background{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A board picture hides the wood, so no theme is the chosen one while it is set.
        const bool selected = ctx.display != nullptr && !board_background.image &&
                              ctx.display->board_theme == tp::BOARD_THEMES[i];
        if (theme_row(labels[i], selected, ctx,
                      tp::ThemePreview{tp::ThemeKind::Board, static_cast<std::uint8_t>(i)}, out)) {
            // The index in BOARD_THEMES goes out, not the name, so the receiver must read it
            // against the same list.
            out.board_theme = static_cast<std::uint8_t>(i);
            // Choosing a wood puts the board picture away (colour, tile and opacity stay).
            if (board_background.image) {
                // A second copy, so the controls further down keep working on the background as it
                // stood when the frame began.
                settings::Background without = board_background;
                without.image.reset();
                out.board_background = without;
            }
        }
    }
    ImGui::Separator();
    choose_file_item(out.pick_board_image);
    ImGui::Separator();
    // These two controls belong to the board's background and act whether or not a picture is set;
    // the false picks the tooltip wording and the slider identifier for a panel.
    if (tile_opacity_items(board_background, false))
        out.board_background = board_background;
    ImGui::EndMenu();
}

void stones_menu(const MenuContext& ctx, area_bodies::AreaChanges& out) {
    const std::string title = i18n::tr("board-menu-stones");
    const mb::Submenu sub = mb::begin_submenu(title + "###stones", title, true);
    if (!sub.open)
        return;
    const access::Scope scope(sub.node);
    // Holds the names of both lists, stones first and then last-move marks, so that one width fits
    // all the rows.
    std::vector<std::string> labels;
    for (const char* theme : tp::STONE_THEMES)
        labels.push_back(i18n::stone_theme_name(theme));
    for (const board::LastMoveMark mark : LAST_MOVE_MARKS)
        labels.push_back(i18n::last_move_mark_name(mark));
    theme_menu_width(labels);
    for (std::size_t i = 0; i < std::size(tp::STONE_THEMES); ++i) {
        const bool selected =
            ctx.display != nullptr && ctx.display->stone_theme == tp::STONE_THEMES[i];
        if (theme_row(labels[i], selected, ctx,
                      tp::ThemePreview{tp::ThemeKind::Stones, static_cast<std::uint8_t>(i)}, out))
            out.stone_theme = static_cast<std::uint8_t>(i);
    }
    ImGui::Separator();
    mb::menu_heading(i18n::tr("board-menu-last-move"));
    // The marks' labels begin after the stone themes: if there were three themes, mark 0 would use
    // label 3. The index sent out is counted from the start of the marks, without that offset.
    for (std::size_t i = 0; i < LAST_MOVE_MARKS.size(); ++i) {
        const bool selected =
            ctx.display != nullptr && ctx.display->last_move_mark == tp::LAST_MOVE_MARKS[i];
        if (theme_row(labels[std::size(tp::STONE_THEMES) + i], selected, ctx,
                      tp::ThemePreview{tp::ThemeKind::LastMove, static_cast<std::uint8_t>(i)}, out))
            out.last_move_mark = static_cast<std::uint8_t>(i);
    }
    ImGui::EndMenu();
}

void margin_item(const areas::Area& area, area_bodies::AreaChanges& out) {
    const std::string label = i18n::tr("board-menu-margin");
    constexpr int most = board::MAX_MARGIN;
    // Shows a margin already asked for this frame before the area's own, limited to what the
    // slider can display.
    int margin = std::clamp(static_cast<int>((out.view ? *out.view : area.view).margin), 0, most);
    const std::string format = number_format("%d", i18n::tr("settings-unit-percent"));
    ImGui::SetNextItemWidth(AREA_MIN_WIDTH * 0.6F);
    if (ui_state::senses_drags(ImGui::SliderInt("###margin", &margin, 0, most, format.c_str(),
                                                ImGuiSliderFlags_AlwaysClamp))) {
        // Only here is the view copied into the changes. A layer switched earlier in the same
        // frame is kept, since pending_view returns that same copy. The clamp also keeps the value
        // in range for the narrowing to 8 bits.
        pending_view(area, out).margin = static_cast<std::uint8_t>(std::clamp(margin, 0, most));
    }
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr("board-menu-margin.tooltip").c_str());
    access::set_range(access::add(access::Role::Slider, label, std::to_string(margin)), margin, 0,
                      most);
    ImGui::SameLine();
    ImGui::TextUnformatted(label.c_str());
}

void theme_submenu(const areas::Area& area, const MenuContext& ctx, area_bodies::AreaChanges& out) {
    const std::string title = i18n::tr("board-menu-theme");
    const mb::Submenu sub = mb::begin_submenu(title + "###theme", title, true);
    if (!sub.open)
        return;
    const access::Scope scope(sub.node);
    mb::min_width(THEME_MIN_WIDTH);
    {
        const std::string bg = i18n::tr("board-menu-background");
        const mb::Submenu inner = mb::begin_submenu(bg + "###background", bg, true);
        if (inner.open) {
            const access::Scope in_background(inner.node);
            mb::min_width(THEME_MIN_WIDTH);
            // Passes the area's own background, which may be empty; background_menu then falls
            // back to the shared panel background.
            background_menu(area.background, ctx, out);
            ImGui::EndMenu();
        }
    }
    // The board and stone themes are compared with the display settings of the whole application,
    // while the margin is part of this area's view.
    if (area.shows_board()) {
        board_theme_menu(ctx, out);
        stones_menu(ctx, out);
        ImGui::Separator();
        margin_item(area, out);
    }
    ImGui::EndMenu();
}

}  // namespace

MenuContext context_of(const App& app) {
    MenuContext ctx;
    // Captures the App by reference and asks it afresh for each row, so the context must not
    // outlive the App.
    ctx.availability.enabled = [&app](Action a) {
        return input::available(app, a);
    };
    // Fixed Size, Maximize and Focus Mode show whether they are on.
    const auto context =
        std::make_shared<const availability::CommandContext>(availability::full_context(app));
    // The snapshot is taken once per context, not once per row, and is held by a shared pointer so
    // that copies of this function share it.
    ctx.availability.checked = [context](Action a) {
        return availability::checked(*context, a);
    };
    // This and the next two are pointers into the App, not copies; they show the settings as they
    // are at the time of drawing.
    ctx.keymap = &app.shell.keymap;
    ctx.display = &app.shell.settings.display;
    ctx.style = &app.sync.board_style;
#ifdef __APPLE__
    ctx.mac_style = true;
#endif
    return ctx;
}

// Gives ten entries for a board, eight commands and two separators, and nine for other editors,
// which lack Focus Mode.
std::vector<std::optional<Action>> area_rows(Editor editor) {
    std::vector<std::optional<Action>> rows = {Action::MoveSplitArea, Action::SplitAreaHorizontal,
                                               Action::SplitAreaVertical, std::nullopt,
                                               Action::MaximizeArea};
    // Focus Mode hides everything but a board.
    if (editor == Editor::Board)
        rows.push_back(Action::FocusMode);
    rows.insert(rows.end(),
                {Action::DuplicateArea, Action::ToggleFixedSize, std::nullopt, Action::CloseArea});
    return rows;
}

bool radio_value(Editor editor,
                 std::string_view label,
                 const areas::Area& area,
                 area_bodies::AreaChanges& out) {
    // Hover and click are reported apart: hovering only asks for a preview. A click on the editor
    // already shown is still sent out as a choice, so telling whether anything changes is left to
    // the receiver.
    const bool chosen = mb::menu_radio(label, area.editor == editor);
    if (ImGui::IsItemHovered())
        out.editor_preview = editor;
    if (chosen)
        out.editor = editor;
    return chosen;
}

void panel_items(const areas::Area& area, area_bodies::AreaChanges& out) {
    // The returned click is not needed here, as radio_value has already noted the choice in the
    // changes.
    for (const Editor editor : panel_editors())
        radio_value(editor, areas::name(editor), area, out);
}

void area_items(const areas::Area& area, const MenuContext& ctx, std::vector<Action>& pending) {
    for (const std::optional<Action>& row : area_rows(area.editor)) {
        if (!row) {
            ImGui::Separator();
            continue;
        }
        // Fixing an area's size is often undone at once or combined with another row, so
        // its row leaves the menu open; every other row closes it.
        const bool stays_open = *row == Action::ToggleFixedSize;
        // The flag is pushed for this one row and popped right after it, under the same condition;
        // left on the stack it would keep the menu open for the rows that follow.
        if (stays_open)
            ImGui::PushItemFlag(ImGuiItemFlags_SelectableDontClosePopup, true);
        command_row(ctx, *row, enabled(ctx, *row), pending);
        if (stays_open)
            ImGui::PopItemFlag();
    }
}

void background_menu(const std::optional<settings::Background>& own,
                     const MenuContext& ctx,
                     area_bodies::AreaChanges& out) {
    const settings::Background panel =
        ctx.display != nullptr ? ctx.display->panel_background : settings::Background{};
    // An area without its own background starts from the panel default, so its first edit takes
    // over the default's tile and opacity and changes just the part that was touched.
    settings::Background working = own.value_or(panel);
    bool changed = false;
    // The outer optional says that something was chosen, the inner one what. An empty inner value
    // removes the area's own background, whereas leaving out.background unset would mean no
    // change.
    if (mb::menu_radio(i18n::tr("board-menu-panel-default"), !own.has_value()))
        out.background = std::optional<settings::Background>();
    if (ImGui::IsItemHovered())
        out.background_preview = panel;
    ImGui::Separator();
    for (const Preset& preset : PRESETS) {
        const std::optional<std::string> colour =
            preset.colour != nullptr ? std::optional<std::string>(preset.colour) : std::nullopt;
        // No preset counts as selected while a picture is set. The theme shade has no colour text,
        // so it matches a background whose colour is empty.
        const bool selected = !working.image && working.color == colour;
        // Each preset replaces the colour and drops the picture but keeps tile and opacity: slate
        // chosen over a picture at opacity 0.5 gives "#2e3440" at 0.5. The same value serves as
        // the hover preview, which therefore shows exactly what a click would set.
        settings::Background with = working;
        with.color = colour;
        with.image.reset();
        if (mb::menu_radio(i18n::background_preset_name(preset.key), selected)) {
            // Carried forward so that the controls below build on this choice within the same
            // frame.
            working = with;
            changed = true;
        }
        if (ImGui::IsItemHovered())
            out.background_preview = with;
    }
    {
        const std::string title = i18n::tr("board-menu-custom-color");
        const mb::Submenu sub = mb::begin_submenu(title + "###custom_color", title, true);
        if (sub.open) {
            const access::Scope scope(sub.node);
            custom_color_picker(working, PANEL_SHADE, changed);
            ImGui::EndMenu();
        }
    }
    ImGui::Separator();
    choose_file_item(out.pick_background_image);
    ImGui::Separator();
    // The call must stand on the left of the "or": with changed first, a preset click would
    // short-circuit it and the Tile and Opacity rows would not be drawn that frame.
    changed = tile_opacity_items(working, true) || changed;
    // One write for the presets, the picker and the two controls. Without an edit the field stays
    // as it is, including a choice of the panel default made above.
    if (changed)
        out.background = working;
}

void custom_color_picker(settings::Background& background, game::Rgb fallback, bool& changed) {
    // Remains in use unless the stored text reads as a colour in full; a three-digit form such as
    // "#fff" also ends up here.
    game::Rgb colour = fallback;
    if (background.color) {
        // The colour as written: the reader premultiplies by an alpha part, which would start
        // the picker darker than the stored colour and darken it on every edit.
        std::string_view digits = moriv::text::trim(*background.color);
        if (digits.starts_with('#'))
            digits.remove_prefix(1);
        // Eight digits carry the alpha in the last two: "#2e344080" is cut to "2e3440", which
        // reads as 46, 52, 64.
        if (digits.size() == 8)
            digits = digits.substr(0, 6);
        if (digits.size() == 6) {
            if (const auto parsed = settings::parse_hex_color(digits))
                colour = game::Rgb{parsed->r, parsed->g, parsed->b};
        }
    }
    // The picker edits the local colour and reports whether it changed. Returning here leaves the
    // stored text untouched, so merely opening the submenu never rewrites a colour or drops its
    // alpha.
    if (!tool_shelf::color_picker(ImGui::GetID("background color"), colour))
        return;
    // Exactly enough for "#", six digits and the closing zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    background.color = std::string(text);
    // A colour picked here replaces the picture, as the presets do.
    background.image.reset();
    changed = true;
}

void board_area_menu(const areas::Area& area,
                     const MenuContext& ctx,
                     area_bodies::AreaChanges& out) {
    mb::min_width(MENU_MIN_WIDTH);
    // Layers and orientation concern a board's view, so an area without a board starts with the
    // Panel submenu.
    if (area.shows_board()) {
        layer_rows(area, out);
        orientation_menu(area, ctx, out);
        ImGui::Separator();
    }
    panel_menu(area, out);
    theme_submenu(area, ctx, out);
    area_menu(area, ctx, out);
    ImGui::Separator();
    if (mb::menu_icon(input::actions::icon(Action::ShowHelp), i18n::tr("areas-menu-help"),
                      i18n::tr("areas-menu-help.tooltip"))) {
        // Only asks for the help topic; the popup is closed explicitly beside it.
        out.help_topic = true;
        ImGui::CloseCurrentPopup();
    }
    // Escape lets go of the menu without a choice.
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
        ImGui::CloseCurrentPopup();
}

// The rows edit the view in place, which is the caller's copy. A reset is not part of that view,
// so it is asked for by the area's identifier instead.
void foresight_rows(App& app, ImGuiID id, areas::ForceView& view, areas::GraphLayout layout) {
    if (panels::graph::settings_menu(view, layout))
        panels::graph::request_reset(app, id);
}

void context_menu(App& app,
                  ImGuiID id,
                  ImVec2 min,
                  ImVec2 max,
                  const areas::Area& area,
                  area_bodies::AreaChanges& out) {
    // Makes the popup name and both keys below belong to this area. Each way out of the function
    // must pop it again.
    ImGui::PushID(static_cast<int>(id));
    ImGuiContext* const toolkit = ImGui::GetCurrentContext();
    // The next two keys hold facts about the click for as long as the menu is open; by later
    // frames the pointer has moved onto the menu and they could not be worked out again.
    const ImGuiID on_strip_key = ImGui::GetID("menu_on_findings_strip");
    const ImGuiID text_box_key = ImGui::GetID("menu_text_box");
    // Child windows count as the body, and so does a body whose widget still holds the mouse;
    // without the second flag a release over an active text box would be missed. The rectangle
    // then narrows this to the area's region.
    const bool over = ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows |
                                             ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
                      ImGui::IsMouseHoveringRect(min, max);
    // The box the press was on is the one the menu edits, as the press kept its selection.
    if (over && ImGui::IsMouseClicked(ImGuiMouseButton_Right))
        ui_state::area_draw_write(toolkit, text_box_key,
                                  text_edit_menu::hovered_text_box().value_or(0));
    if (over && ImGui::IsMouseReleased(ImGuiMouseButton_Right) &&
        // A widget of the body that opened its own menu for this click keeps it.
        !ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel)) {
        // Only a chart has the findings strip, and only once its bounds are known.
        const bool on_strip =
            area.editor == Editor::Chart && app.chart.strip &&
            ImGui::IsMouseHoveringRect(ImVec2(app.chart.strip->left, app.chart.strip->top),
                                       ImVec2(app.chart.strip->right, app.chart.strip->bottom));
        // Written on every opening, false included, so the answer from an earlier click does not
        // linger.
        ui_state::store<bool>(toolkit, on_strip_key, on_strip);
        ImGui::OpenPopup(MENU_ID);
    }
    // From here on runs only while the menu is open. BeginPopup returning false must not be
    // followed by EndPopup, so just the identifier is popped.
    if (!ImGui::BeginPopup(MENU_ID)) {
        ImGui::PopID();
        return;
    }
    // Paired with pop_menu_look before EndPopup; everything drawn between them has the menu's
    // look.
    mb::push_menu_look(ui::to_draw(settings_sync::chrome_in_force().accent));
    const access::Scope scope(access::listening()
                                  ? access::add(access::Role::Menu, areas::area_label(area.editor))
                                  : access::NodeId{0});
    const MenuContext ctx = context_of(app);
    // Zero stands for a press that was on no text box, in which case the editing rows are left
    // out.
    if (const auto box = ui_state::area_draw_read(toolkit, text_box_key); box != 0)
        text_rows(box, ctx, out.commands);
    // The four option sets are edited as copies, since the area is read-only here, and compared
    // with the originals at the end.
    areas::ChartView chart = area.chart;
    areas::ForceView force = area.force;
    areas::MovesOptions moves = area.moves;
    areas::CandidatesOptions candidates = area.candidates;
    // Unlike the options above, the filter is edited in place in the App, so its old value must be
    // kept before the menu runs for filter_changed to compare.
    const review::FindingsFilter filter_before = app.record_panels.findings_filter;
    if (area.editor == Editor::Chart) {
        // On a chart the place of the click decides: the findings strip gets its filter menu, the
        // rest of the chart its display options.
        if (ui_state::temp_bool(toolkit, on_strip_key).value_or(false))
            mb::findings_menu(app.record_panels.findings_filter, app.doc.review().config.classes);
        else
            panels::chart_strip::menu(chart);
        ImGui::Separator();
    }
    if (area.editor == Editor::Moves) {
        panels::moves::menu(moves);
        ImGui::Separator();
    }
    if (area.editor == Editor::Candidates) {
        panels::move_info::menu(candidates);
        ImGui::Separator();
    }
    // Empty for editors that are no graph, which skips these rows.
    if (const auto layout = areas::graph_layout(area.editor)) {
        foresight_rows(app, id, force, *layout);
        ImGui::Separator();
    }
    board_area_menu(area, ctx, out);
    mb::pop_menu_look();
    ImGui::EndPopup();
    ImGui::PopID();
    // For this and the next three, a change already asked for in the same frame is not
    // overwritten, and an untouched copy is not sent out, so an open menu causes no changes by
    // itself.
    if (!out.chart && !(chart == area.chart))
        out.chart = chart;
    if (!out.force && !(force == area.force))
        out.force = force;
    if (!out.moves && !(moves == area.moves))
        out.moves = moves;
    if (!out.candidates && !(candidates == area.candidates))
        out.candidates = candidates;
    // A new filter moves the board before its first finding, as the other filter rows do.
    panels::summary::filter_changed(app, filter_before);
}

void text_rows(ImGuiID box, const MenuContext& ctx, std::vector<Action>& commands) {
    // Stands in for the bindings when the context has no keymap; being static, it is made once and
    // not on each frame.
    static const std::vector<input::keymap::KeyBinding> no_keys;
    // Undo needs a positive answer here: without an availability check it counts as not possible,
    // the reverse of what enabled() does for the command rows.
    const text_edit_menu::Chosen chosen =
        text_edit_menu::show(box, ctx.keymap != nullptr ? ctx.keymap->bindings : no_keys,
                             ctx.availability.enabled && ctx.availability.enabled(Action::Undo));
    // Undo is an application command and is queued with the others, to be run after the menu is
    // drawn.
    if (chosen.undo)
        commands.push_back(Action::Undo);
    if (chosen.any())
        ImGui::CloseCurrentPopup();
    ImGui::Separator();
}

}  // namespace moriv::app::area_menu
