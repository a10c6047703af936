#pragma once
// The contrast of a text colour against what lies behind it, as the web's accessibility
// guidelines measure it (relative luminance of sRGB, ratios from 1:1 to 21:1), and a text
// colour moved just far enough toward black or white to be read.
//
// Thread contract: pure functions; any thread.
#include "ui/premul_colour.h"

namespace moriv::app::ui {

// The ratio a text needs against its background to be read at table and legend sizes.
inline constexpr double READABLE_CONTRAST = 4.5;

// The relative luminance of an opaque colour (0 black to 1 white).
double relative_luminance(Rgba c);

// (lighter + 0.05) / (darker + 0.05) of the two opaque colours.
double contrast_ratio(Rgba a, Rgba b);

// The colour `over` painted over the opaque `background`: an opaque colour.
Rgba over_background(Rgba over, Rgba background);

// `text` when it reaches `ratio` against the opaque `background`; otherwise `text` mixed with
// black or white (whichever the background stands further from) in the smallest of 32 steps
// that reaches it, black or white itself at the last. The result is opaque.
Rgba readable_on(Rgba text, Rgba background, double ratio = READABLE_CONTRAST);

}  // namespace moriv::app::ui
