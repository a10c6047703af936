#pragma once
// What the layout chapter's figures paint over their miniature windows (mock_window.h): the
// area's right-click menu and the application's menus in miniature, the previews a drag over
// the areas shows, the grips in an area's corner, what a corner drag would drop onto (asked of
// the docking library on the miniature's own tree, at full size), small labels, key caps,
// pop-out windows and the sample tree of four areas.
//
// Every painter also tells an optional recording what it drew, so that a test reads the
// miniature as a reader sees it (areas, menus and their lit rows, previews, outlines, the
// pointer) instead of guessing from the painter's triangles.
//
// Thread contract: UI thread only (painting; the recording is the UI thread's).
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <imgui.h>

#include "moriv/docking/dock.h"
#include "moriv/docking/gesture.h"
#include "moriv/docking/tree.h"

#include "editor.h"
#include "help/examples/mock_window.h"
#include "input/keymap.h"
#include "input/menus.h"

namespace moriv::app::help::examples::layout {

// ---- menus ----

// The five names the figures take from the area menu and the menu bar.
struct AreaMenuTexts {
    std::string panel;       // the Panel submenu
    std::string theme;       // the Theme submenu
    std::string background;  // the Background submenu
    std::string area;        // the Area submenu
    std::string layout;      // the Layout menu's title
};

AreaMenuTexts area_menu_texts();

enum class RowKind : std::uint8_t { Item, Slider, Separator };
enum class MarkKind : std::uint8_t { None, Icon, Radio, Check };

// One row of a miniature popup menu.
struct MockMenuRow {
    RowKind kind = RowKind::Item;
    std::string label;
    std::optional<std::string> shortcut;
    MarkKind mark = MarkKind::None;
    std::uint8_t glyph = 0;  // the icon, for MarkKind::Icon
    bool checked = false;    // radio and check rows
    bool submenu = false;
    bool dimmed = false;
    float value = 0;  // slider rows, 0 to 1
};

inline constexpr float ITEM_HEIGHT = 16;
inline constexpr float SLIDER_HEIGHT = 18;
inline constexpr float SEPARATOR_HEIGHT = 7;

float row_height(const MockMenuRow& row);

// The area menu's own rows: Panel, Theme and Area with their arrows, a separator, and help on
// the panel with the help command's icon.
std::vector<MockMenuRow> area_menu_rows();

// One row per row of a menu tree: command rows with their label, the first shortcut the key
// map binds (the macOS way when asked) and their icon; the Restore Layout row dimmed unless
// `restore`.
std::vector<MockMenuRow> menu_rows(const input::keymap::Keymap* keymap,
                                   bool apple,
                                   std::span<const input::menus::MenuItem> items,
                                   bool restore);

// The Area submenu of an area showing the editor (Focus Mode only on a board).
std::vector<MockMenuRow> area_submenu_rows(const input::keymap::Keymap* keymap,
                                           bool apple,
                                           areas::Editor editor);

// The menu's width and height for these rows (texts measured at 11.5 points).
ImVec2 menu_size(const std::vector<MockMenuRow>& rows);

// The rows' rectangles of a menu whose top-left corner is `at`: 4 inside, stacked, each as
// wide as the menu minus 8.
std::vector<MockRect> row_rects(ImVec2 at, const std::vector<MockMenuRow>& rows);

// The centre of a rectangle.
ImVec2 centre(MockRect r);

// The first rectangle that holds the point, edges included.
std::optional<std::size_t> row_at(const std::vector<MockRect>& rects, ImVec2 p);

// The menu's shadow and box around the rows, then each row that has a rectangle: separators,
// sliders and items (the hovered one lit in the accent unless dimmed).
void paint_menu(ImDrawList& painter,
                const MockPalette& palette,
                const std::vector<MockRect>& rects,
                const std::vector<MockMenuRow>& rows,
                std::optional<std::size_t> hovered);

// ---- gestures ----

// A drag's split of an area, in figure coordinates.
struct SplitPreview {
    MockRect rect;
    moriv::docking::Orientation orientation = moriv::docking::Orientation::Vertical;
    float fraction = 0.5F;
    bool new_first = false;
};

struct JoinPreview {
    MockRect band;
    moriv::docking::DockSide side = moriv::docking::DockSide::Top;  // into the removed area
};

struct SwapPreview {
    MockRect a;
    MockRect b;
};

struct PopOutPreview {
    MockRect source;
    ImVec2 pointer;
    MockRect bounds;
};

// What letting go would do: dock beside an area and move into one are both split previews.
using GesturePreview = std::variant<SplitPreview, JoinPreview, SwapPreview, PopOutPreview>;

void paint_split_highlight(ImDrawList& painter, ImU32 accent, const SplitPreview& split);
void paint_gesture_preview(ImDrawList& painter, ImU32 accent, const GesturePreview& preview);

// The two short strokes in a corner of an area (0 top-left, clockwise, as the docking library
// numbers its corner zones), in the text colour at the fade.
void paint_corner_grip(
    ImDrawList& painter, const MockPalette& palette, MockRect area, int corner, float fade);

// The centroid of an area's corner zone.
ImVec2 corner_grip_point(MockRect area, int corner);

// What a corner drag of `dragged` would drop onto at the point.
struct DropNothing {};

struct DropDock {
    moriv::docking::DockTarget target;  // full size
    MockRect zone;                      // the span in figure coordinates
};

struct DropInto {
    moriv::docking::DockNodeKey target;
    moriv::docking::Rect rect;  // full size
    moriv::docking::gesture::SplitDirection split;
};

struct DropJoin {
    moriv::docking::DockNodeKey sibling;
    moriv::docking::Rect band;  // full size
    moriv::docking::DockSide side = moriv::docking::DockSide::Top;
};

using DropResult = std::variant<DropNothing, DropDock, DropInto, DropJoin>;

DropResult drop_target_at(const moriv::docking::DockTree& tree,
                          const MockAreaRects& areas,
                          const MockWindow& window,
                          moriv::docking::DockNodeKey dragged,
                          ImVec2 point,
                          bool join);

// The preview of a drop, in figure coordinates; none for nothing.
std::optional<GesturePreview> drop_preview(const DropResult& drop, const MockWindow& window);

// A figure rectangle at full size, and back.
moriv::docking::Rect full_size(MockRect r, const MockWindow& window);
MockRect in_figure(const moriv::docking::Rect& r, const MockWindow& window);

// The crosshair pointer: two strokes ±9 points, dark under white.
void paint_crosshair(ImDrawList& painter, ImVec2 at);

// The arrow pointer (anim::draw_pointer), recorded.
void paint_pointer(ImDrawList& painter, ImVec2 at, bool pressed);

// The double-arrow pointer of a border drag centred on the point: pointing left and right
// when `across`, else up and down.
void resize_pointer(ImDrawList& painter, ImVec2 at, bool across);

// An outline 2.5 wide inside the rectangle, rounded 6, in the accent scaled by `strength`.
void paint_flash(ImDrawList& painter, ImU32 accent, MockRect r, float strength);

// A steady outline of that width inside the rectangle, rounded 6.
void paint_outline(ImDrawList& painter, ImU32 colour, MockRect r, float width);

// ---- small pieces ----

ImVec2 chip_size(const std::string& text);
MockRect paint_chip(ImDrawList& painter, ImU32 text, ImU32 fill, ImVec2 at, const std::string& s);

// A key cap centred 30 below the window's top, its right edge 34 inside the window's.
void corner_key_cap(const MockWindow& window,
                    ImDrawList& painter,
                    const std::string& label,
                    bool pressed);

// A window of its own in miniature: its shadow, its body and a title bar with the title at
// 10 points; the areas go 18 below its top, 2 inside its other edges, at scale 0.58.
MockWindow mock_popout_window(ImDrawList& painter,
                              const MockPalette& palette,
                              MockRect outer,
                              const std::string& title);

// The title of a window of its own holding the tree: the program's name and the panels'.
std::string popout_title(const moriv::docking::DockTree& tree);

// The tree's areas laid out in the window's content at its scale, painted in the standard
// style (no window background, panels at three quarters' opacity, names at 11 points).
MockAreaRects paint_areas(const MockContext& figure,
                          const MockPalette& palette,
                          background::TextureCache* textures,
                          const MockWindow& window,
                          const moriv::docking::DockTree& tree);

// The tree of four areas the gestures work on: the board over the chart (0.72 of the height),
// Moves over Candidates (0.45) beside the board (0.6 of the width).
moriv::docking::DockTree sample_tree();

// The first leaf showing the editor, else the root.
moriv::docking::DockNodeKey leaf_of(const moriv::docking::DockTree& tree, areas::Editor editor);

// The rectangle painted for the key; an empty one at the origin when it was not painted.
MockRect rect_of(const MockAreaRects& areas, moriv::docking::DockNodeKey key);

// s(u) = u²(3 − 2u) of u clamped to 0–1.
float smoothstep(float u);

// A pointer path of key frames (time within the step, point), eased between them.
struct KeyFrame {
    float time;
    ImVec2 at;
};

ImVec2 along(const std::vector<KeyFrame>& frames, float t);

// ---- the recording ----

// What the miniature painters drew this frame.
struct Recording {
    struct Area {
        moriv::docking::DockNodeKey key;
        areas::Editor editor = areas::Editor::Blank;
        MockRect rect;
        app::settings::Background background;  // what its background was painted with
    };

    struct Menu {
        std::vector<std::string> labels;  // one per painted row (separators empty)
        std::optional<std::size_t> hovered;
        std::vector<bool> checked;
        MockRect box;  // the menu's box around its rows
    };

    struct Pointer {
        ImVec2 at;
        bool pressed = false;
        bool crosshair = false;
        std::optional<bool> resize;  // the double arrow, and whether it points across
    };

    struct Flash {
        MockRect rect;
        float strength = 0;
    };

    std::vector<MockWindow> windows;  // each window frame painted, in order
    std::vector<Area> areas;          // each area painted, in order
    std::vector<Menu> menus;
    std::vector<GesturePreview> previews;
    std::vector<Flash> flashes;
    std::vector<MockRect> outlines;
    std::vector<float> grips;        // the fade of each corner grip
    std::vector<std::string> texts;  // key caps, chips and window texts
    std::optional<Pointer> pointer;
};

// The recording in force, or null when nobody listens.
Recording* recording();

// Listens while it lives: every frame a layout figure draws starts the recording afresh.
class RecordingScope {
public:
    RecordingScope();
    ~RecordingScope();
    RecordingScope(const RecordingScope&) = delete;
    RecordingScope& operator=(const RecordingScope&) = delete;

    const Recording& last() const { return recording_; }

private:
    Recording recording_;
    Recording* previous_;
};

}  // namespace moriv::app::help::examples::layout
