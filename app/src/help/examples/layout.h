#pragma once
// The Layout chapter's figures: the main window in miniature, laid out by the docking library
// on a tree of the figure's own, where a pointer right-clicks an area and changes its panel,
// splits the board from the Area menu, drags the chart's corner to dock it across the window,
// joins two areas with Shift, swaps two panels or pops one out with the keys held, drags a
// border, shrinks the window around the fixed areas, adds and closes a column, maximizes the
// board, duplicates the chart into a window of its own, saves and brings back a layout and
// gives one area a background of its own; two still pictures show the interface themes and
// window backgrounds. Every split, dock, join, swap and size is made by the docking library on
// a copy of the tree, every frame, so the figure shows exactly what the command does; nothing
// reaches the program's own areas, layouts or settings.
//
// Thread contract: UI thread only (the figures draw; the captions read the catalogue).
#include <cstdint>
#include <string>
#include <vector>

#include "help/examples/figures.h"
#include "help/examples/layout_kit.h"
#include "help/examples/store.h"

namespace moriv::app::help::examples::layout {

// The chapter's figures, by the index a figure block carries.
enum class LayoutFigure : std::uint8_t {
    AreasMenu = 0,
    SplitCommand = 1,
    CornerDrag = 2,
    Join = 3,
    DragModifiers = 4,
    BorderDrag = 5,
    FixedSize = 6,
    AddClose = 7,
    Maximize = 8,
    Duplicate = 9,
    SavedLayouts = 10,
    Themes = 11,
    Backgrounds = 12,
    AreaBackground = 13,
};

inline constexpr std::uint8_t FIGURE_COUNT = 14;
inline constexpr float FIGURE_HEIGHT = 280;
inline constexpr float THEMES_HEIGHT = 290;
inline constexpr float BACKGROUNDS_HEIGHT = 170;

// One window of the backgrounds figure: its caption, the window's background and the panels'.
struct BackgroundCell {
    std::string caption;
    app::settings::Background window;
    app::settings::Background panels;
};

// The backgrounds figure's three windows, left to right: the theme's shade, slate and light
// gray behind panels at 75, 75 and 40 %.
std::vector<BackgroundCell> theme_cells();

// Whether the figure of that index is drawn; the others show that they come later.
bool built(std::uint8_t index);

// Draws the figure of that index at the full available width; an index past the last figure
// draws nothing and takes no room.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's captions in step order, for the search index; none for a figure still to come
// or an index past the last.
std::vector<std::string> captions(std::uint8_t index);

// One frame of an animated figure's scene in the rectangle (the miniature window's), at the
// step and its phase, with the palette of the theme in force; a still or unknown figure
// paints nothing.
void paint_scene(LayoutFigure figure, const MockContext& context, MockRect rect, anim::StepAt at);

// The captions the figure's strip shows, in step order: the search index's, and for the
// figure of the keys held also those that name the reader's keys.
std::vector<std::string> shown_captions(std::uint8_t index, const FigureEnv& env);

std::vector<std::string> modifiers_captions(bool apple);
std::vector<std::string> areas_menu_captions(const AreaMenuTexts& texts);
std::vector<std::string> split_command_captions(const AreaMenuTexts& texts);
std::vector<std::string> corner_drag_captions();
std::vector<std::string> join_captions();
std::vector<std::string> border_drag_captions();
std::vector<std::string> fixed_size_captions();
std::vector<std::string> add_close_captions(const AreaMenuTexts& texts);
std::vector<std::string> maximize_captions(const FigureEnv& env);
std::vector<std::string> duplicate_captions(const AreaMenuTexts& texts);
std::vector<std::string> saved_layouts_captions(const AreaMenuTexts& texts);
std::vector<std::string> area_background_captions(const AreaMenuTexts& texts);

// The rows of the area menu's Panel submenu: every panel but the coach, as radio rows, the
// one the area shows checked.
std::vector<MockMenuRow> panel_rows(areas::Editor shown);

// Where the Split Left/Right command puts its line for a pointer over the area, both at full
// size: the docking library's own split direction.
moriv::docking::gesture::SplitDirection split_at(const moriv::docking::Rect& area,
                                                 moriv::docking::Vec2 pointer);

// The first n characters of the text (whole UTF-8 characters), n = round(share × its count).
std::string typed_prefix(const std::string& text, float share);

}  // namespace moriv::app::help::examples::layout
