#pragma once
// The welcome screen of a first launch: three cards for the experience levels (each with a
// small picture of its standard layout), the two consent boxes (crash reports, anonymous
// statistics) and "Get started". While it is up it is the whole window; crash reports leave
// the machine only once its box was ticked and Get started pressed.
//
// Thread contract: UI thread only, inside the toolkit's frame (card_width is pure).
#include <optional>
#include <string>

#include "settings/settings.h"
#include "windows/welcome/state.h"

namespace moriv::app::windows::welcome {

// What the screen offers at first: each consent as the settings answer it, an unanswered one
// ticked; the advanced level.
inline WelcomeChoice offered(const settings::PrivacySection& privacy) {
    WelcomeChoice choice;
    choice.crash_reports = privacy.crash_reports.value_or(true);
    choice.statistics = privacy.statistics.value_or(true);
    return choice;
}

// The width of one card for a window this wide: three cards and two gaps of 16 points in at
// most 780 points, each card at least 120 points.
float card_width(float window_width);

// The width of the text in the screen's font.
float text_width(const std::string& text);

// Draws the screen's content into the current window, changes the choice as the user clicks,
// and answers the choice once Get started is pressed.
std::optional<WelcomeChoice> show(WelcomeChoice& choice, float card_width);

// The screen over the whole main window with the window's background, the content centred.
std::optional<WelcomeChoice> screen(WelcomeChoice& choice);

}  // namespace moriv::app::windows::welcome
