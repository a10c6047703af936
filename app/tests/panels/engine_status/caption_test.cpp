#include <gtest/gtest.h>

#include "panels/engine_status/panel.h"
#include "support/headless_imgui.h"
#include "ui/contrast.h"
#include "ui/interface_style.h"

namespace moriv::app::panels::engine_status {
namespace {

// The caption's text in every tone reads at 4.5:1 or more in every theme, on each fill it is
// painted over: its own window, the popover, the menu bar and the help's figures (the light
// theme's busy orange was pale on light grey).
TEST(EngineStatusCaption, EveryTonesCaptionReadsOnItsFillsInEveryTheme) {
    testing::HeadlessImgui ui;
    for (std::size_t theme = 0; theme < settings_sync::THEME_COUNT; ++theme) {
        for (const Tone tone : {Tone::Working, Tone::Problem, Tone::Ready}) {
            SCOPED_TRACE("theme " + std::to_string(theme) + " tone " +
                         std::to_string(static_cast<int>(tone)));
            ui::Rgba colour;
            ui.frame([&] {
                settings_sync::set_visuals(theme, std::nullopt, 1.0F);
                colour = caption_colour(tone);
            });
            const settings_sync::ThemeColours& t = settings_sync::theme_colours(theme);
            for (const ui::Rgba fill : {t.window_fill, t.panel_fill, t.chrome.panel})
                EXPECT_GE(ui::contrast_ratio(colour, fill), ui::READABLE_CONTRAST);
        }
    }
}

}  // namespace
}  // namespace moriv::app::panels::engine_status
