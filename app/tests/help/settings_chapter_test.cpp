// The settings chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h), and what they compute: the mistake scale's cells against the review's
// own classes, the sliders' shading against the board painter's ownership rule on a copy that
// never reaches the live settings, the key table against the presets' key maps, the reader's
// choice outlined in the style figures, and the washes moving as the progress bar's do.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/review/classes.h"

#include "board/layers.h"
#include "help/chapter_figures.h"
#include "help/examples/board_views.h"
#include "help/examples/boards.h"
#include "help/examples/demo.h"
#include "help/examples/review.h"
#include "help/examples/settings.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "panels/chart/activity.h"
#include "settings/settings.h"
#include "ui/interface_style.h"
#include "windows/settings/tabs.h"
#include "windows/settings/theme_tab.h"

namespace moriv::app::help::examples::settings_chapter_tests {
namespace {

namespace rv = moriv::review;
namespace figs = settings_figures;
namespace keymap = input::keymap;
using chapter_figures::Case;
using figs::SettingsFigure;
using input::actions::Action;

HelpFigure settings_figure(SettingsFigure figure) {
    return {static_cast<std::uint8_t>(Family::Settings), static_cast<std::uint8_t>(figure)};
}

std::vector<Case> cases() {
    return {
        {settings_figure(SettingsFigure::LossScale), figs::LOSS_SCALE_HEIGHT},
        {settings_figure(SettingsFigure::Territory), figs::TERRITORY_HEIGHT},
        {settings_figure(SettingsFigure::TreeLines),
         figs::tree_lines_height(kit::variation_game().layout.rows)},
        {settings_figure(SettingsFigure::Activity), figs::ACTIVITY_HEIGHT, 0, 0,
         app::panels::chart::activity::FRAME_INTERVAL},
        {settings_figure(SettingsFigure::Coordinates), figs::COORDINATES_HEIGHT},
        {settings_figure(SettingsFigure::KeyPresets), figs::KEY_TABLE_HEIGHT, 0, 2},
    };
}

// A vertex the frame drew: where and in what colour.
struct Drawn {
    ImVec2 pos;
    ImU32 colour;
};

std::vector<Drawn> drawn_vertices() {
    std::vector<Drawn> out;
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int l = 0; l < data.CmdListsCount; ++l)
        for (const ImDrawVert& v : data.CmdLists[l]->VtxBuffer)
            out.push_back({v.pos, v.col});
    return out;
}

class SettingsChapter : public chapter_figures::ChapterFigures {
protected:
    // The figure's access nodes of a role, in the order drawn.
    std::vector<access::Node> nodes(access::Role role) const {
        std::vector<access::Node> out;
        for (const access::Node& n : access::last_frame())
            if (n.role == role)
                out.push_back(n);
        return out;
    }

    // The choice the figure marks as the reader's: its name, none when it marks none.
    std::vector<std::string> marked() const {
        std::vector<std::string> out;
        for (const access::Node& n : nodes(access::Role::Image))
            if (n.value == "yours")
                out.push_back(n.name);
        return out;
    }
};

TEST_F(SettingsChapter, EachFigureDrawsInItsHeightWithItsCaptions) {
    const std::vector<Case> all = cases();
    each_figure_draws_in_its_height_and_keeps_its_clock(
        all, [](HelpFigure f) { return figs::captions(f.index); });
}

TEST_F(SettingsChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    const std::string saved = app::settings::to_file_text(app_->shell.settings);
    const std::vector<Case> all = cases();
    clicks_all_over_leave_the_program_as_it_was(all);
    // The settings as they would be saved, byte for byte.
    EXPECT_EQ(app::settings::to_file_text(app_->shell.settings), saved);
}

TEST_F(SettingsChapter, AnUnknownFigureAndAScaleOfNoClassDrawNothingAndTakeNoRoom) {
    const HelpFigure unknown{static_cast<std::uint8_t>(Family::Settings), figs::FIGURE_COUNT};
    frames(unknown, 2);
    EXPECT_EQ(max_.y - min_.y, 0.0F);
    EXPECT_TRUE(figs::captions(figs::FIGURE_COUNT).empty());
    EXPECT_TRUE(figs::captions(255).empty());
    env_.mistake_classes = rv::classes::from_thresholds({});
    frames(settings_figure(SettingsFigure::LossScale), 2);
    EXPECT_EQ(max_.y - min_.y, 0.0F);
}

TEST(SettingsFigures, TheScaleLaysTheClassesMildestFirstEachAtTheLeastLossTheReviewGivesIt) {
    i18n::set_locales({"en"});
    const std::vector<ImU32> colours{IM_COL32(216, 45, 45, 255), IM_COL32(250, 240, 150, 255),
                                     IM_COL32(28, 150, 140, 255)};

    const struct {
        const char* name;
        std::vector<double> thresholds;
        std::vector<ImU32> colours;
    } tables[] = {
        {"the defaults", rv::classes::defaults().thresholds, colours},
        {"one class", {0}, colours},
        {"no colours", {6, 2, 0}, {}},
    };

    for (const auto& c : tables) {
        SCOPED_TRACE(c.name);
        const auto classes = rv::classes::from_thresholds(c.thresholds);
        const auto cells = figs::scale_cells(classes, c.colours);
        ASSERT_EQ(cells.size(), c.thresholds.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // A loss at the cell's threshold is of the cell's class, and a little less of the
            // next milder one: the cells read left to right as the review counts.
            EXPECT_EQ(rv::classes::classify(c.thresholds, cells[i].threshold),
                      cells[i].class_index);
            if (i > 0) {
                EXPECT_LT(cells[i - 1].threshold, cells[i].threshold);
                EXPECT_EQ(rv::classes::classify(c.thresholds, cells[i].threshold - 1e-6),
                          cells[i - 1].class_index);
            }
            EXPECT_EQ(cells[i].fill, review::class_colour(c.colours, cells[i].class_index));
        }
    }
    // With fewer colours than classes the milder ones take the last; the pale yellow gets the
    // dark name, the red and the teal white.
    const auto cells = figs::scale_cells(rv::classes::defaults(), colours);
    EXPECT_EQ(cells.front().fill, colours.back());
    EXPECT_EQ(cells.back().fill, colours.front());
    EXPECT_EQ(cells.back().name_colour, IM_COL32_WHITE);
    EXPECT_EQ(cells[4].fill, colours[1]);
    EXPECT_EQ(cells[4].name_colour, IM_COL32(20, 20, 20, 255));
    EXPECT_EQ(cells[3].fill, colours.back());
    EXPECT_EQ(figs::scale_cells(rv::classes::from_thresholds({0}), {})[0].fill,
              IM_COL32(160, 160, 160, 255));
}

TEST_F(SettingsChapter, TheScaleNamesTheReadersClassesWithTheirThresholdsAndCutsANameToItsCell) {
    const HelpFigure scale = settings_figure(SettingsFigure::LossScale);
    frames(scale, 2);
    std::vector<std::string> shown;
    for (const access::Node& n : nodes(access::Role::Image))
        shown.push_back(n.name + " " + n.value);
    EXPECT_EQ(shown.front(), rv::classes::class_name(env_.mistake_classes, 5) + " 0 pts");
    EXPECT_EQ(shown.back(), rv::classes::class_name(env_.mistake_classes, 0) + " 12 pts");
    // Names cut to their cells: "…" alone in a cell too narrow, nothing at all in less.
    EXPECT_EQ(figs::elide_to_width("Inaccuracy", 11.5F, 1000), "Inaccuracy");
    const std::string cut = figs::elide_to_width("Inaccuracy", 11.5F, 40);
    EXPECT_LT(cut.size(), std::string("Inaccuracy").size() + 3);
    EXPECT_EQ(cut.substr(cut.size() - 3), "\u2026");
    EXPECT_EQ(figs::elide_to_width("Inaccuracy", 11.5F, 0.5F), "");
    EXPECT_EQ(figs::elide_to_width("", 11.5F, 40), "");
}

// How many points the frame shaded in one of these colours: the painter fills one square a
// shaded point, four vertices of its colour.
std::size_t shaded_points(const std::set<ImU32>& colours) {
    std::size_t n = 0;
    for (const Drawn& d : drawn_vertices())
        n += colours.count(d.colour);
    return n / 4;
}

TEST_F(SettingsChapter, TheSlidersShadeTheirCopyByThePaintersRuleAndNeverTheLiveSettings) {
    const HelpFigure fig = settings_figure(SettingsFigure::Territory);
    const std::string saved = app::settings::to_file_text(app_->shell.settings);
    frames(fig, 3);
    const demo::Demo& demo = store_.demo_only();
    const auto& values = *demo.analyses.at(demo.main_line.back()).ownership;
    const auto shading = [&](const app::settings::Settings& s) {
        return app::board::ownership_shading(values, demo.game.width(), demo.game.height(),
                                             app::settings_sync::analysis_display(s),
                                             env_.board_style);
    };
    const auto colours_of = [](const auto& cells) {
        std::set<ImU32> out;
        for (const auto& c : cells)
            if (c.colour != 0)
                out.insert(c.colour);
        return out;
    };
    const auto visible = [](const auto& cells) {
        return static_cast<std::size_t>(
            std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c.colour != 0; }));
    };
    const auto live = shading(app_->shell.settings);
    ASSERT_GT(visible(live), 10u);
    // At first both boards shade alike.
    EXPECT_EQ(shaded_points(colours_of(live)), 2 * visible(live));
    const auto sliders = nodes(access::Role::Slider);
    ASSERT_EQ(sliders.size(), 2u);

    // Territory shown at its end: only points owned for certain stay shaded on the right.
    const auto& shown = *sliders[0].bounds;
    click(fig, {shown.x + shown.width - 1, shown.y + shown.height / 2});
    app::settings::Settings copy = app_->shell.settings;
    copy.analysis.ownership_threshold = 1.0F;
    const auto certain = shading(copy);
    EXPECT_LT(visible(certain), visible(live));
    std::set<ImU32> both = colours_of(live);
    both.merge(colours_of(certain));
    EXPECT_EQ(shaded_points(both), visible(live) + visible(certain));
    EXPECT_EQ(nodes(access::Role::Slider)[0].value, "1");

    // Strength at 0: the right board shows no shading at all, the left the reader's.
    const auto& strength = *sliders[1].bounds;
    click(fig, {strength.x + 1, strength.y + strength.height / 2});
    EXPECT_EQ(nodes(access::Role::Slider)[1].value, "0");
    EXPECT_EQ(shaded_points(both), visible(live));

    // The live settings are as saved, and a change there reaches the left board only.
    EXPECT_EQ(app::settings::to_file_text(app_->shell.settings), saved);
    app::settings::Settings changed = app_->shell.settings;
    changed.analysis.ownership_max_alpha = 200;
    env_.settings = &changed;
    frames(fig, 2);
    EXPECT_EQ(shaded_points(colours_of(shading(changed))), visible(shading(changed)));
    EXPECT_EQ(nodes(access::Role::Slider)[1].value, "0");
}

TEST(SettingsFigures, TheKeyTableShowsFourPresetsAndTheReadersAmongThem) {
    using P = keymap::KeyPreset;

    const struct {
        P user;
        std::vector<P> shown;
    } tables[] = {
        {P::Katrain, {P::Katrain, P::Sabaki, P::Cgoban, P::Lizzie}},
        {P::Cgoban, {P::Katrain, P::Sabaki, P::Cgoban, P::Lizzie}},
        {P::Lizzie, {P::Katrain, P::Sabaki, P::Cgoban, P::Lizzie}},
        {P::Lizgoban, {P::Katrain, P::Sabaki, P::Cgoban, P::Lizgoban}},
        {P::AiSensei, {P::Katrain, P::Sabaki, P::Cgoban, P::AiSensei}},
    };

    for (const auto& c : tables) {
        SCOPED_TRACE(static_cast<int>(c.user));
        EXPECT_EQ(figs::table_presets(c.user), c.shown);
    }
    // A cell holds the first two chords of the preset as it ships, written for the platform,
    // and nothing for a command the preset has no key for.
    for (std::size_t p = 0; p < keymap::PRESET_COUNT; ++p) {
        const auto preset = static_cast<P>(p);
        const keymap::Keymap keys = keymap::keymap_for(preset, {});
        for (const Action a : figs::TABLE_COMMANDS) {
            for (const bool apple : {false, true}) {
                const auto chords = keymap::action_chords(keymap::preset_table(preset), a);
                std::string expected;
                for (std::size_t i = 0; i < std::min<std::size_t>(chords.size(), 2); ++i)
                    expected += (i > 0 ? "  " : "") + keymap::format_shortcut(chords[i], apple);
                EXPECT_EQ(figs::key_cell_text(keys, a, apple), expected)
                    << keymap::preset_id(preset) << " " << input::actions::id(a);
            }
        }
    }
    // Three keys show as two.
    const auto chord = [](const char* text) {
        return *keymap::parse_shortcut(text);
    };
    keymap::KeyChord command = chord("B");
    command.command = true;
    keymap::Keymap three;
    three.bindings = {{chord("A"), Action::Pass},
                      {chord("Ctrl+B"), Action::StepBack},
                      {command, Action::Pass},
                      {chord("C"), Action::Pass}};
    EXPECT_EQ(figs::key_cell_text(three, Action::Pass, false), "A  Ctrl+B");
    EXPECT_EQ(figs::key_cell_text(three, Action::Pass, true), "A  Cmd+B");
    EXPECT_EQ(figs::key_cell_text(three, Action::GoStart, false), "");
}

TEST_F(SettingsChapter, TheKeyTableFollowsThePresetInForceButNotASingleRebinding) {
    const HelpFigure fig = settings_figure(SettingsFigure::KeyPresets);
    const auto cells = [&] {
        std::vector<std::string> out;
        for (const access::Node& n : nodes(access::Role::Cell))
            out.push_back(n.name + ": " + n.value);
        return out;
    };
    keymap::Keymap mine = keymap::keymap_for(keymap::KeyPreset::Katrain, {});
    env_.keymap = &mine;
    frames(fig, 2);
    const auto shipped = cells();
    ASSERT_EQ(shipped.size(), 20u * 4u);
    EXPECT_EQ(shipped[0].rfind("KaTrain: ", 0), 0u);
    EXPECT_EQ(shipped[3].rfind("Lizzie: ", 0), 0u);
    // A key the reader rebound is theirs, not the preset's: the table stays as shipped.
    keymap::CustomKeys custom{{"step_forward", {"F9"}}};
    mine = keymap::keymap_for(keymap::KeyPreset::Katrain, custom);
    frames(fig, 2);
    EXPECT_EQ(cells(), shipped);
    // On a Mac the chords are written its way.
    env_.apple_keys = true;
    frames(fig, 2);
    EXPECT_NE(cells(), shipped);
    EXPECT_EQ(cells()[4 * 15], "KaTrain: Shift+Cmd+C");
    env_.apple_keys = false;
    // Another preset in force: its column comes in fourth.
    mine = keymap::keymap_for(keymap::KeyPreset::Lizgoban, {});
    frames(fig, 2);
    EXPECT_EQ(cells()[3].rfind("LizGoban: ", 0), 0u);
    EXPECT_EQ(cells()[2].rfind("CGoban 3: ", 0), 0u);
}

TEST_F(SettingsChapter, TheStyleFiguresMarkTheReadersChoiceAndFollowItAtOnce) {
    app::settings::Settings mine = *env_.settings;
    env_.settings = &mine;
    const HelpFigure trees = settings_figure(SettingsFigure::TreeLines);
    const HelpFigure washes = settings_figure(SettingsFigure::Activity);
    const HelpFigure coordinates = settings_figure(SettingsFigure::Coordinates);
    using Tree = app::settings::TreeLineStyle;
    using Style = app::settings::AnimationStyle;
    namespace activity = app::panels::chart::activity;

    for (const Tree t : {Tree::Curved, Tree::Angled}) {
        mine.display.tree_line_style = t;
        frames(trees, 2);
        EXPECT_EQ(marked(),
                  std::vector<std::string>{windows::settings_window::tree_line_style_label(t)});
    }
    // The washes in their columns, grouped by colour, the reader's marked.
    mine.display.animation_style = Style::SolidGreen;
    frames(washes, 2);
    std::vector<std::string> names;
    for (const access::Node& n : nodes(access::Role::Image))
        names.push_back(n.name);
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[4], activity::style_label(Style::SolidGray));
    EXPECT_EQ(names[5], activity::style_label(Style::GrayWave));
    EXPECT_EQ(names[7], activity::style_label(Style::SolidGreen));
    EXPECT_EQ(marked(), std::vector<std::string>{activity::style_label(Style::SolidGreen)});

    // The coordinate style in effect: the setting's, or the language's when left to it.
    const struct {
        const char* setting;
        const char* language;
        i18n::coordinates::CoordinateStyle in_effect;
    } styles[] = {
        {"from-top", "en", i18n::coordinates::CoordinateStyle::FromTop},
        {"", "ja", i18n::coordinates::CoordinateStyle::Kanji},
        {"", "en", i18n::coordinates::CoordinateStyle::Gtp},
    };

    for (const auto& c : styles) {
        SCOPED_TRACE(c.language);
        i18n::set_locales({c.language});
        i18n::coordinates::set_style_setting(c.setting);
        frames(coordinates, 2);
        EXPECT_EQ(marked(), std::vector<std::string>{
                                windows::settings_window::coordinates_label(c.in_effect)});
    }
    i18n::set_locales({"en"});
}

TEST_F(SettingsChapter, TheWashesMoveAsTheProgressBarsDoAndStandWithAnimationsOff) {
    app::settings::Settings mine = *env_.settings;
    env_.settings = &mine;
    const HelpFigure washes = settings_figure(SettingsFigure::Activity);
    // The colours drawn in each row's strip, read from the frame.
    const auto strips = [&] {
        std::vector<std::vector<ImU32>> out(10);
        const float l = min_.x + 8;
        const float column = (max_.x - 8 - l) / 2;
        for (const Drawn& d : drawn_vertices()) {
            for (std::size_t i = 0; i < 10; ++i) {
                // Ten rows in two columns of five.
                const std::size_t in_column = i / 5;
                const float x0 = l + column * static_cast<float>(in_column);
                const float m = min_.y + 8 + 4 + 26 * static_cast<float>(i % 5) + 13;
                if (d.pos.x >= x0 + 110 && d.pos.x <= x0 + column - 60 && d.pos.y >= m - 2.5F &&
                    d.pos.y <= m + 2.5F)
                    out[i].push_back(d.colour);
            }
        }
        return out;
    };
    mine.display.animations = true;
    frames(washes, 2);
    const auto first = strips();
    frames(washes, 3);
    const auto later = strips();
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(first[i].empty());
        const bool still = app::panels::chart::activity::is_still(figs::ACTIVITY_ORDER[i]);
        EXPECT_EQ(first[i] == later[i], still);
    }
    EXPECT_EQ(repaint_, app::panels::chart::activity::FRAME_INTERVAL);
    mine.display.animations = false;
    frames(washes, 2);
    const auto stood = strips();
    frames(washes, 3);
    EXPECT_EQ(strips(), stood);
    EXPECT_FALSE(repaint_);
}

}  // namespace
}  // namespace moriv::app::help::examples::settings_chapter_tests
