#pragma once
// The painted pictograms: every icon of the program is a handful of vector shapes (or one text
// glyph) added to the toolkit's painter each frame, never an image file. An icon is fitted into
// the square of half-side h centred in its rectangle (a wider or taller rectangle only adds
// margin); stroke widths, dash patterns and corner radii are absolute points, so a small icon
// keeps its 1.5-point outline.
//
// The value space of `Icon` is shared with the command icons (67 to 119, painted by
// command_icons.cpp) and the file-browser icons (120 to 134), which have a painter of their
// own; codes 13 and 136 to 255 paint nothing.
//
// Thread contract: UI thread only, inside the frame.
#include <cstdint>

#include <imgui.h>

#include "ui/premul_colour.h"

namespace moriv::app::ui {

enum class Icon : std::uint8_t {
    LabelUpper = 0,
    LabelLower = 1,
    LabelKatakana = 2,
    LabelHangul = 3,
    LabelNumber = 4,
    Stones = 5,
    BlackStone = 6,
    WhiteStone = 7,
    NoEntry = 8,
    Triangle = 9,
    Square = 10,
    Circle = 11,
    Cross = 12,
    MoveArrows = 14,
    Wave = 15,
    Line = 16,
    Arrow = 17,
    Rectangle = 18,
    Shade = 19,
    Text = 20,
    ClearDrawings = 21,
    ClearMarks = 22,
    Region = 23,
    ExcludeRegion = 24,
    ClearRegions = 25,
    Autoplay = 26,
    Stop = 27,
    Deeper = 28,
    Equalize = 29,
    Alternatives = 30,
    Sweep = 31,
    StepBack = 32,
    StepForward = 33,
    NextMistake = 34,
    PrevMistake = 35,
    DropDown = 36,
    Palette = 37,
    CircledBars = 38,
    GridCells = 39,
    BlockSteps = 40,
    Target = 41,
    AutoMarkDead = 42,
    LinkedRings = 43,
    SplitHorizontal = 44,
    SplitVertical = 45,
    MoveSplit = 46,
    Maximize = 47,
    Focus = 48,
    Duplicate = 49,
    CloseArea = 50,
    CloseWindow = 51,
    Fullscreen = 52,
    Layout = 53,
    FlipHorizontal = 54,
    FlipVertical = 55,
    FlipDiagonal = 56,
    Rotate = 57,
    HalfDisc = 58,
    GoStart = 59,
    GoEnd = 60,
    StepBack10 = 61,
    StepForward10 = 62,
    PlusMinus = 63,
    Percent = 64,
    Picture = 65,
    ClearDead = 66,
    // Command icons (command_icons.cpp).
    NewGame = 67,
    Open = 68,
    Clock = 69,
    Globe = 70,
    Link = 71,
    Save = 72,
    SaveAs = 73,
    SaveWithoutAnalysis = 74,
    Copy = 75,
    Paste = 76,
    Cut = 77,
    Delete = 78,
    ZoomIn = 79,
    ZoomOut = 80,
    PruneSiblings = 81,
    PromoteToMain = 82,
    ReturnToMainLine = 83,
    Undo = 84,
    Redo = 85,
    Pass = 86,
    Flag = 87,
    Search = 88,
    SearchNext = 89,
    SearchPrev = 90,
    Settings = 91,
    Info = 92,
    Power = 93,
    AddLeftColumn = 94,
    AddRightColumn = 95,
    AddTopRow = 96,
    AddBottomRow = 97,
    Import = 98,
    Export = 99,
    TreeUp = 100,
    TreeDown = 101,
    NextSibling = 102,
    PrevSibling = 103,
    NextFork = 104,
    PrevFork = 105,
    NextComment = 106,
    PrevComment = 107,
    Check = 108,
    VerifyFindings = 109,
    Reanalyze = 110,
    RecomputeAnalysis = 111,
    Help = 112,
    Shortcuts = 113,
    Logs = 114,
    Beetle = 115,
    Suggestion = 116,
    Credits = 117,
    CheckForUpdates = 118,
    Engine = 119,
    Calendar = 135,
};

// Adds the icon's shapes to the painter, fitted into the rectangle, in the colour (stones use
// their own fixed colours). Never allocates UI space; a code without a drawing paints nothing.
void paint(ImDrawList& painter, ImVec2 min, ImVec2 max, Icon icon, Rgba colour);

}  // namespace moriv::app::ui
