#pragma once
// What the analysis chapter's figure files share beside the chapter's own interface: a
// figure's state key, the two colours its marks take from the theme, the dashed level line of
// a visits panel and a command's button as the menu bar and the Tools panel draw it.
//
// Thread contract: UI thread only (each reads or draws into the toolkit's current frame).
#include <string_view>

#include <imgui.h>

#include "help/examples/analysis.h"
#include "input/actions.h"

namespace moriv::app::help::examples::analysis {

// The bars of the moves off the board in a visits panel.
inline constexpr ImU32 BAR_COLOUR = IM_COL32(110, 140, 185, 255);

// The figure's state key: its area's id with the key text.
FigureKey analysis_key(AnalysisFigure figure, std::string_view text);

// The theme's accent, and the weak text colour of the style in force.
ImU32 accent_colour();
ImU32 faint_text();

ImVec2 lerp(ImVec2 a, ImVec2 b, float e);

// A horizontal line of 5-point dashes and 4-point gaps from x0 to x1.
void dashed_line(ImDrawList& painter, float x0, float x1, float y, ImU32 colour);

// A command's button as the Tools panel and the menu bar draw it: its icon, its menu name as
// hover text, lit while `lit`; nothing for a command without an icon. The figure ignores its
// click.
// True when it was drawn.
bool command_toggle(input::actions::Action action, bool lit, float side);

// The figures of the search (where it goes, the modes, verifying), drawn by `draw`.
void draw_search_figure(AnalysisFigure figure, const FigureEnv& env, DemoStore& store);

// The Re-analyze Game window and the region transforms, drawn by `draw`.
void reanalyze_figure(const FigureEnv& env, DemoStore& store);
void transforms_figure(const FigureEnv& env, DemoStore& store);

}  // namespace moriv::app::help::examples::analysis
