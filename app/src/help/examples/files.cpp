/*
 * Draws the figures of the help book's chapter on game files and answers their caption texts. draw
 * picks a figure by index; the figure takes the palette, fetches any state it keeps from the
 * DemoStore, and paints inside a frame from kit. Text and objects that depend on the interface
 * language are kept with the language they were made in and made again when it changes. The two
 * animated figures hand a scene function a step and a fraction of that step, and the picture is
 * worked out from those two numbers, the caption list setting how many steps there are. Helpers
 * that draw something the pointer visits answer its position, so the pointer follows the layout.
 * The saved-text figures turn SGF into coloured tokens, flow them into lines, then paint them.
 */
#include "help/examples/files.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <tuple>

#include "moriv/game/record.h"
#include "moriv/sgf/summary.h"
#include "moriv/sgf/writer.h"

#include "board/figure.h"
#include "document.h"
#include "file_browser/browser.h"
#include "file_browser/details.h"
#include "fonts/fonts.h"
#include "help/examples/analysis.h"
#include "help/examples/anim.h"
#include "help/examples/board_views.h"
#include "help/examples/controls.h"
#include "help/examples/demo.h"
#include "help/examples/kit.h"
#include "help/examples/mock_window.h"
#include "help/pages/text.h"
#include "help/search.h"
#include "i18n/dates.h"
#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "i18n/units.h"
#include "input/menus.h"
#include "panels/menu_bar/menu_bar.h"
#include "ui/icons.h"
#include "ui/premul_colour.h"
#include "widgets/text.h"
#include "windows/file_browser/window.h"

namespace moriv::app::help::examples::files {
namespace {

using layout::scaled_colour;

// Ties a figure of this chapter to the Files family and asks figure_area_id for its id. That id
// also depends on the current window, so take it while the figure is being drawn; the state keys
// built from it are then separate for separate page areas.
std::uint32_t area_id(FilesFigure figure) {
    return figure_area_id(
        {static_cast<std::uint8_t>(Family::Files), static_cast<std::uint8_t>(figure)});
}

// The chapter's colours: the miniature window's palette of the theme in force, and the
// strong text the added player and the program names stand out in.
struct FilesPalette {
    layout::MockPalette mock;
    ImU32 strong = 0;
};

// Called at the start of a figure's draw and not stored, so a change of theme shows in the next
// frame.
FilesPalette files_palette() {
    return {layout::mock_palette(), ImGui::GetColorU32(ImGuiCol_Text)};
}

// The new-games blue of the Open from Server window's list.
constexpr ImU32 NEW_BLUE = IM_COL32(0x50, 0x96, 0xF0, 0xFF);
// The ticks of the formats table; a fixed colour that does not follow the theme.
constexpr ImU32 CHECK_GREEN = IM_COL32(0x46, 0xAA, 0x50, 0xFF);

ImVec2 centre(ImVec2 a, ImVec2 b) {
    return {(a.x + b.x) * 0.5F, (a.y + b.y) * 0.5F};
}

// Also used with half-pixel offsets, +0.5 on the minimum and -0.5 on the maximum, to pull an
// outline inside the box it borders.
ImVec2 plus(ImVec2 a, ImVec2 b) {
    return {a.x + b.x, a.y + b.y};
}

// The pointer's way from `a` to `b`: eased over the phases p0 to p0 + d.
ImVec2 glide(ImVec2 a, ImVec2 b, float p, float p0, float d) {
    // e is the share of the way in time, clamped so the pointer waits at a before p0 and rests at
    // b after p0 + d; d must not be zero.
    const float e = std::clamp((p - p0) / d, 0.0F, 1.0F);
    // Smoothstep: slow at both ends. With p0 = 0.1 and d = 0.4, phase 0.2 gives e = 0.25 and s =
    // 0.0625 * 2.5, about 0.16, so a quarter of the time covers a sixth of the way.
    const float s = e * e * (3 - 2 * e);
    return {a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
}

// Half open: from is inside and to is not, so two spans that share a bound do not both hold at
// that phase.
bool within(float p, float from, float to) {
    return p >= from && p < to;
}

// ---- Open from Server ----

// The small window of a figure: shadow, body, title bar and title; answers its body.
std::pair<ImVec2, ImVec2> mock_window(ImDrawList& painter,
                                      ImVec2 min,
                                      ImVec2 max,
                                      const std::string& title,
                                      const FilesPalette& pal) {
    // The shadow goes in first and three pixels lower, so the body painted next covers all but its
    // lower edge.
    painter.AddRectFilled({min.x, min.y + 3}, {max.x, max.y + 3}, IM_COL32(0, 0, 0, 0x3C), 6);
    painter.AddRectFilled(min, max, pal.mock.window_fill, 6);
    painter.AddRect({min.x + 0.5F, min.y + 0.5F}, {max.x - 0.5F, max.y - 0.5F}, pal.mock.outline,
                    6);
    painter.AddRectFilled({min.x + 1, min.y + 1}, {max.x - 1, min.y + 20}, pal.mock.menu_bar(), 5);
    kit::text_at(painter, 11.5F, {min.x + 9, min.y + 10}, pal.strong, title, 0, 0.5F);
    // The body starts 26 pixels down, below the title bar that ends at 20, and keeps 6 pixels to
    // the other three sides. A window 300 by 118 thus has a body of 288 by 86; callers place their
    // content from these corners.
    return {{min.x + 6, min.y + 26}, {max.x - 6, max.y - 6}};
}

void mock_button(ImDrawList& painter,
                 ImVec2 min,
                 ImVec2 max,
                 const std::string& label,
                 bool primary,
                 bool pressed,
                 const FilesPalette& pal) {
    // A primary button keeps the full accent while pressed; the half-strength accent is for the
    // others. The one-pixel shift below is what shows the press on a primary one.
    const ImU32 fill = primary   ? pal.mock.accent()
                       : pressed ? scaled_colour(pal.mock.accent(), 0.5F)
                                 : pal.mock.faint_fill;
    // min and max are the function's own copies, so the caller's corners, which also aim the
    // pointer, do not move with the press.
    if (pressed) {
        min.y += 1;
        max.y += 1;
    }
    painter.AddRectFilled(min, max, fill, 4);
    painter.AddRect({min.x + 0.5F, min.y + 0.5F}, {max.x - 0.5F, max.y - 0.5F}, pal.mock.outline,
                    4);
    kit::text_at(painter, 11, centre(min, max), primary ? IM_COL32_WHITE : pal.mock.text, label,
                 0.5F, 0.5F);
}

// A text field of the add form with what it holds (weak when empty).
void field(ImDrawList& painter, ImVec2 min, const std::string& text, const FilesPalette& pal) {
    // The width and height are fixed here and add_form relies on them: the box centre and the Look
    // up button it answers are worked out from 150 by 22.
    const ImVec2 max{min.x + 150, min.y + 22};
    painter.AddRectFilled(min, max, pal.mock.faint_fill, 3);
    painter.AddRect({min.x + 0.5F, min.y + 0.5F}, {max.x - 0.5F, max.y - 0.5F}, pal.mock.outline,
                    3);
    kit::text_at(painter, 11, {min.x + 5, min.y + 11}, pal.mock.text, text, 0, 0.5F);
}

// Where add_form drew the parts the pointer goes to, in screen coordinates, so that servers_scene
// aims at what is on screen without repeating the layout.
struct AddForm {
    ImVec2 server_box_centre;
    ImVec2 look_up_min;
    ImVec2 look_up_max;
};

// The server and name rows of the add form, with the Look up button.
AddForm add_form(ImDrawList& painter,
                 float x,
                 float y,
                 float fx,
                 const std::string& server,
                 const std::string& query,
                 const FilesPalette& pal) {
    // x is the left edge of the labels and fx that of the fields. A label is centred on its field:
    // the first field runs from y + 4 to y + 26 and its label sits at y + 15, the second from y +
    // 32 to y + 54 with its label at y + 43.
    kit::text_at(painter, 11, {x, y + 15}, pal.mock.text, i18n::tr("servers-server"), 0, 0.5F);
    field(painter, {fx, y + 4}, server, pal);
    // The drop-down's arrow.
    const ImVec2 a{fx + 140, y + 15};
    painter.AddTriangleFilled({a.x - 4, a.y - 2}, {a.x + 4, a.y - 2}, {a.x, a.y + 3},
                              pal.mock.text);
    kit::text_at(painter, 11, {x, y + 43}, pal.mock.text, i18n::tr("servers-query-search"), 0,
                 0.5F);
    field(painter, {fx, y + 32}, query, pal);
    // The box centre is half of the field's 150 pixels and the middle of its 22. The button begins
    // 8 pixels after the field's right edge, at fx + 158, and shares the top and bottom of the
    // name row.
    AddForm form{{fx + 75, y + 15}, {fx + 158, y + 32}, {fx + 230, y + 54}};
    painter.AddRectFilled(form.look_up_min, form.look_up_max, pal.mock.faint_fill, 4);
    painter.AddRect(plus(form.look_up_min, {0.5F, 0.5F}), plus(form.look_up_max, {-0.5F, -0.5F}),
                    pal.mock.outline, 4);
    kit::text_at(painter, 11, centre(form.look_up_min, form.look_up_max), pal.mock.text,
                 i18n::tr("servers-look-up"), 0.5F, 0.5F);
    return form;
}

// One row of the list in the servers figure and, in make_browser, the source of a file's details,
// so a change here shows in both figures. An empty handicap means none; the date is kept as
// year-month-day text and formatted for the reader when drawn.
struct SampleGame {
    const char* black;
    const char* black_rank;
    const char* white;
    const char* white_rank;
    const char* result;
    const char* date;
    int size;
    const char* handicap;
    double komi;
};

// The sample player's games; the first three are new since the list was last opened.
constexpr std::array<SampleGame, 4> GAMES{{
    {demo::BLACK_NAME, "3k", demo::WHITE_NAME, "2k", "B+10.5", "2026-09-24", 9, "", 7},
    {"Haru", "2k", demo::BLACK_NAME, "3k", "W+R", "2026-09-22", 19, "", 6.5},
    {demo::BLACK_NAME, "3k", "Mei", "4k", "B+R", "2026-09-21", 19, "", 6.5},
    {"Sora", "1d", demo::BLACK_NAME, "3k", "W+2.5", "2026-09-18", 19, "2", 0.5},
}};

std::string player_text(std::string_view name, std::string_view rank) {
    return i18n::tr("files-browser-player",
                    {{"name", std::string(name)}, {"rank", std::string(rank)}});
}

// The sample player's games with the new ones dotted; answers where the pointer goes to open
// the highlighted second row (the table's centre without one).
ImVec2 games_table(ImDrawList& painter,
                   ImVec2 min,
                   ImVec2 max,
                   const FilesPalette& pal,
                   float fade,
                   bool highlight) {
    // The shares add up to 1, so the last column ends at the table's right edge. A share changed
    // here has to be taken from or given to another column.
    constexpr std::array<std::pair<const char*, float>, 7> COLUMNS{{
        {"servers-column-date", 0.2F},
        {"servers-column-black", 0.2F},
        {"servers-column-white", 0.2F},
        {"servers-column-result", 0.14F},
        {"servers-column-size", 0.1F},
        {"servers-column-handicap", 0.06F},
        {"servers-column-komi", 0.1F},
    }};
    // Left edges from running sums, after 12 pixels kept for the dots. A table 512 wide has 500 to
    // share out, which puts the columns at 12, 112, 212, 312, 382, 432 and 462.
    std::array<float, 7> edge{};
    float x = min.x + 12;
    for (std::size_t k = 0; k < COLUMNS.size(); ++k) {
        edge[k] = x;
        x += COLUMNS[k].second * (max.x - min.x - 12);
    }
    // fade scales the text colours and the dots, so the same table can be shown as a pale preview
    // under a player that was found and at full strength once the player is added.
    const ImU32 weak = scaled_colour(pal.mock.weak_text, fade);
    const ImU32 text = scaled_colour(pal.mock.text, fade);
    const ImU32 strong = scaled_colour(pal.strong, fade);
    for (std::size_t k = 0; k < COLUMNS.size(); ++k)
        kit::text_at(painter, 10.5F, {edge[k], min.y + 8}, weak, i18n::tr(COLUMNS[k].first), 0,
                     0.5F);
    painter.AddLine({min.x, min.y + 17}, {max.x, min.y + 17}, pal.mock.outline, 1);
    // Stands unless the highlighted row is reached below, so the caller has a point inside the
    // table even when that row has no room.
    ImVec2 target = centre(min, max);
    for (std::size_t r = 0; r < GAMES.size(); ++r) {
        const float y = min.y + 30 + 19 * static_cast<float>(r);
        // Rows stop once their middle line falls below the table's bottom. The test is on the
        // middle, so the last row may reach up to half its height past max.y.
        if (y > max.y)
            break;
        const SampleGame& g = GAMES[r];
        if (highlight && r == 1) {
            painter.AddRectFilled({min.x, y - 9}, {max.x, y + 9},
                                  scaled_colour(pal.mock.accent(), 0.45F), 3);
            // In the white player's column, ten pixels in, on the row's middle line.
            target = {edge[2] + 10, y};
        }
        // Must agree with the count of new games shown beside the player in servers_scene, which
        // is written there as 3.
        if (r < 3)
            painter.AddCircleFilled({min.x + 4, y}, 3, scaled_colour(NEW_BLUE, fade));
        // Draws one player's cell in column k. The sample player's name stands out by size and
        // colour on whichever side it is, which shows whose list this is.
        const auto side = [&](std::size_t k, const char* name, const char* rank) {
            const bool sample = std::string_view(name) == demo::BLACK_NAME;
            kit::text_at(painter, sample ? 11 : 10.5F, {edge[k], y}, sample ? strong : text,
                         player_text(name, rank), 0, 0.5F);
        };
        kit::text_at(painter, 10.5F, {edge[0], y}, text, i18n::render::format_record_date(g.date),
                     0, 0.5F);
        side(1, g.black, g.black_rank);
        side(2, g.white, g.white_rank);
        kit::text_at(painter, 10.5F, {edge[3], y}, text, g.result, 0, 0.5F);
        kit::text_at(painter, 10.5F, {edge[4], y}, text,
                     i18n::tr("files-details-size", {{"width", static_cast<double>(g.size)},
                                                     {"height", static_cast<double>(g.size)}}),
                     0, 0.5F);
        kit::text_at(painter, 10.5F, {edge[5], y}, text, g.handicap, 0, 0.5F);
        kit::text_at(painter, 10.5F, {edge[6], y}, text, i18n::numbers::points_text(g.komi), 0,
                     0.5F);
    }
    return target;
}

// The servers of the drop-down, the program's own first.
constexpr std::array<const char*, 5> SERVERS{"Kelvara", "FoxWQ", "Tencent", "KGS", "Yike"};

// Paints one moment of the story of adding a player: add a source, pick the server, type the name,
// pick the hit, see the list, open a game. The step numbers follow the order of server_captions,
// and what one step ends with is drawn anew by the next, since nothing is remembered between
// calls.
void servers_scene(const anim::StepAt& at, const kit::Frame& f, const FilesPalette& pal) {
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float p = at.fraction;
    const std::string player = i18n::tr("help-files-servers-sample-player");
    const auto [body_min, body_max] =
        mock_window(painter, f.inner_min, f.inner_max, i18n::tr("servers-title"), pal);
    // The body's four edges. The left 154 pixels are the list of players with the add button at
    // its foot; from W on is the part that changes with the step, and the form's fields start 120
    // further at F.
    const float L = body_min.x;
    const float T = body_min.y;
    const float R = body_max.x;
    const float B = body_max.y;
    painter.AddLine({L + 154, T}, {L + 154, B}, pal.mock.outline, 1);
    const float W = L + 160;
    const float F = W + 120;
    const ImVec2 add_min{L, B - 22};
    const ImVec2 add_max{L + 70, B};
    // The press is timed to the pointer's own press in step 0 below; the two spans must stay the
    // same or the button goes down without a click.
    mock_button(painter, add_min, add_max, i18n::tr("servers-add-source"), false,
                at.step == 0 && within(p, 0.55F, 0.65F), pal);
    // The player is in the list from step 4 on, as step 3 ends with the click that adds it.
    if (at.step >= 4) {
        painter.AddRectFilled({L, T}, {L + 150, T + 34}, scaled_colour(pal.mock.accent(), 0.45F),
                              3);
        kit::text_at(painter, 10.5F, {L + 6, T + 4}, pal.mock.weak_text, SERVERS[0], 0, 0);
        kit::text_at(painter, 11.5F, {L + 6, T + 18}, pal.strong, player, 0, 0);
        // The count of new games is left out in the last step, where the list has been seen; in
        // step 4 it matches the three dotted rows of the table.
        if (at.step == 4)
            kit::text_at(painter, 10.5F, {L + 144, T + 17}, NEW_BLUE,
                         i18n::tr("servers-source-new", {{"count", 3.0}}), 1, 0.5F);
    }
    const ImVec2 right_centre = centre({W, T}, {R, B});
    // Steps that set no other place would leave the pointer in the middle of the right part; each
    // case below overrides it.
    ImVec2 pointer = right_centre;
    bool pressed = false;
    switch (at.step) {
        case 0:
            // The empty message gives way to the form at 0.68, shortly after the press that ends
            // at 0.65, so the form reads as the result of the click.
            if (p < 0.68F)
                kit::text_at(painter, 11.5F, right_centre, pal.mock.weak_text,
                             i18n::tr("servers-empty"), 0.5F, 0.5F);
            else
                add_form(painter, W, T, F, "", "", pal);
            pointer = glide(plus(right_centre, {40, 30}), centre(add_min, add_max), p, 0.1F, 0.4F);
            pressed = within(p, 0.55F, 0.65F);
            break;
        case 1: {
            // The server's name appears in the box at 0.72, the phase at which the list closes and
            // after the second press has ended at 0.70.
            const AddForm form = add_form(painter, W, T, F, p > 0.72F ? SERVERS[0] : "", "", pal);
            const bool open = within(p, 0.2F, 0.72F);
            const bool hover = open && p > 0.45F;
            // The middle of the list's first row. The rows are 18 apart from T + 39, so the five
            // of them stand at 39, 57, 75, 93 and 111, inside a list that runs from 28 to 122; a
            // sixth server needs a taller list.
            const ImVec2 first{F + 75, T + 39};
            if (open) {
                painter.AddRectFilled({F, T + 28}, {F + 150, T + 122}, pal.mock.window_fill, 3);
                painter.AddRect({F + 0.5F, T + 28.5F}, {F + 149.5F, T + 121.5F}, pal.mock.outline,
                                3);
                if (hover)
                    painter.AddRectFilled({F + 2, T + 30}, {F + 148, T + 48},
                                          scaled_colour(pal.mock.accent(), 0.8F), 3);
                for (std::size_t i = 0; i < SERVERS.size(); ++i)
                    kit::text_at(painter, 11, {F + 8, T + 39 + 18 * static_cast<float>(i)},
                                 pal.mock.text, SERVERS[i], 0, 0.5F);
            }
            const ImVec2 box = form.server_box_centre;
            pointer = p < 0.2F ? glide(plus(box, {60, 60}), box, p, 0, 0.18F)
                               : glide(box, hover ? first : box, p, 0.25F, 0.25F);
            // Two clicks: one on the box, ending as the list opens at 0.2, and one on the first
            // row while the list is still open.
            pressed = within(p, 0.14F, 0.2F) || within(p, 0.62F, 0.70F);
            break;
        }
        case 2: {
            // The name grows with the phase and is whole at the middle of the step, before the
            // pointer reaches the Look up button at 0.7 and presses it at 0.72.
            const AddForm form =
                add_form(painter, W, T, F, SERVERS[0], typed_prefix(player, p), pal);
            const ImVec2 look = centre(form.look_up_min, form.look_up_max);
            pointer = glide(plus(look, {40, 40}), look, p, 0.4F, 0.3F);
            pressed = within(p, 0.72F, 0.80F);
            break;
        }
        case 3: {
            add_form(painter, W, T, F, SERVERS[0], player, pal);
            // The middle of the row the found player is shown in; its corners are repeated in the
            // fill below and must move with it.
            const ImVec2 hit = centre({W, T + 88}, {R, T + 110});
            // The click on the hit ends at 0.3, and that is when the row lights, the games preview
            // appears and the Add button turns primary. Before it the row is left empty apart from
            // the pointer's approach.
            if (p > 0.3F) {
                painter.AddRectFilled({W, T + 88}, {R, T + 110},
                                      scaled_colour(pal.mock.accent(), 0.45F), 3);
                kit::text_at(painter, 11, {W + 8, T + 99}, pal.mock.text,
                             i18n::tr("servers-hit-ranked", {{"name", player}, {"rank", "3k"}}), 0,
                             0.5F);
                games_table(painter, {W, T + 116}, {R, B - 28}, pal, 0.5F, false);
            }
            const ImVec2 cancel_min{R - 146, B - 22};
            const ImVec2 cancel_max{R - 76, B};
            painter.AddRectFilled(cancel_min, cancel_max, pal.mock.faint_fill, 4);
            painter.AddRect(plus(cancel_min, {0.5F, 0.5F}), plus(cancel_max, {-0.5F, -0.5F}),
                            pal.mock.outline, 4);
            kit::text_at(painter, 11, centre(cancel_min, cancel_max), pal.mock.text,
                         i18n::tr("servers-cancel"), 0.5F, 0.5F);
            const ImVec2 ok_min{R - 70, B - 22};
            const ImVec2 ok_max{R, B};
            const bool adding = within(p, 0.8F, 0.88F);
            mock_button(painter, ok_min, ok_max, i18n::tr("servers-add"), p > 0.3F, adding, pal);
            // The second way starts from the hit the first one ended on, so the pointer does not
            // jump when the phase passes 0.3. It then rests there until 0.45.
            pointer = p < 0.3F ? glide(plus(hit, {40, 30}), hit, p, 0.05F, 0.2F)
                               : glide(hit, centre(ok_min, ok_max), p, 0.45F, 0.3F);
            pressed = within(p, 0.25F, 0.3F) || adding;
            break;
        }
        case 4:
            games_table(painter, {W, T}, {R, B - 20}, pal, 1, false);
            // The last step begins its way from this same corner, so the pointer is carried over
            // from step to step.
            pointer = {R - 30, B - 30};
            break;
        // The last step. games_table answers the lit row's place, and the pointer goes there.
        default: {
            const ImVec2 row = games_table(painter, {W, T}, {R, B - 20}, pal, 1, true);
            // The message that the game is opening follows the second press of the double-click,
            // which ends at 0.44.
            if (p > 0.45F)
                kit::text_at(painter, 11, {W, B - 8}, pal.mock.weak_text,
                             i18n::tr("servers-opening",
                                      {{"black", std::string(GAMES[1].black)}, {"white", player}}),
                             0, 0.5F);
            pointer = glide({R - 30, B - 30}, row, p, 0.05F, 0.25F);
            pressed = within(p, 0.33F, 0.37F) || within(p, 0.40F, 0.44F);
            break;
        }
    }
    // Painted last, so the pointer lies over everything else in the scene.
    anim::draw_pointer(painter, pointer.x, pointer.y, pressed);
}

// The captions give the number of steps as well as the text under them: six captions, and
// servers_scene has a case for each of 0 to 4 with the default taking the last. Adding a caption
// means adding a case at the same place.
void servers_figure(DemoStore& store) {
    const FilesPalette pal = files_palette();
    const std::vector<std::string> texts = server_captions();
    kit::animated_figure(
        store, figure_key(area_id(FilesFigure::Servers), "servers"), SERVERS_HEIGHT, texts.size(),
        texts, [&](const anim::StepAt& at, const kit::Frame& f) { servers_scene(at, f, pal); });
}

// ---- Opening a game ----

// The miniature window's titles for the sample file, made once per language.
struct OpeningState {
    // The language the titles were made in; opening_figure compares it with the current one to
    // decide whether to make them again.
    std::string language;
    BarTitles titles;
};

// The phase after which each step's game is on screen; the landing step has landed already.
constexpr std::array<float, 5> LANDING{0.62F, 0.82F, 0.56F, 0.82F, 0.72F};

// A mock list row: the name, what stands at its right, and for the browser its icon.
struct MockRow {
    // The default icon is that of a record file, so browser_rows names an icon for the folder
    // alone, and server_rows, whose icons are not drawn, names none.
    std::string text;
    std::string right;
    ui::Icon icon = ui::Icon::RecordFile;
};

std::string players(std::string_view black, std::string_view white) {
    return std::string(black) + " \xC2\xB7 " + std::string(white);
}

// The browser's folder and three games, the sample second; the server's four games, the
// sample second. The second row is the one the pointer opens.
std::array<MockRow, 4> browser_rows(const std::string& sample_file) {
    // The sample's place as the second row is a rule shared with list_window, which lights index 1
    // and sends the pointer there.
    return {{{"2025", "", ui::Icon::Folder},
             {sample_file, players(demo::BLACK_NAME, demo::WHITE_NAME)},
             {"haru-aoi.sgf", players("Haru", demo::BLACK_NAME)},
             {"aoi-mei.sgf", players(demo::BLACK_NAME, "Mei")}}};
}

// The same second place as in browser_rows, for the same reason. The second column holds results
// here, where the browser has the players.
std::array<MockRow, 4> server_rows() {
    return {{{players("Sora", demo::BLACK_NAME), "W+2.5"},
             {players(demo::BLACK_NAME, demo::WHITE_NAME), "B+10.5"},
             {players("Haru", demo::BLACK_NAME), "W+R"},
             {players(demo::BLACK_NAME, "Mei"), "B+R"}}};
}

// A straight line with s taken as it is: no easing and no clamp, unlike glide. opening_scene
// passes values that went through analysis::ease first.
ImVec2 towards(ImVec2 a, ImVec2 b, float s) {
    return {a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
}

// The width of one unwrapped line at that size, in the font picked for it. Text drawn at another
// size needs its own call.
float width_at(float size, const std::string& text) {
    return fonts::for_size(ImGui::GetIO(), size)->CalcTextSizeA(size, FLT_MAX, 0, text.c_str()).x;
}

// A game file as it is dragged: a white card with the record icon, its name under it.
void file_card(ImDrawList& painter, ImVec2 c, const std::string& name, const FilesPalette& pal) {
    // c is the middle of the card, 30 by 38. The name is not part of that box: it starts 4 pixels
    // below it and is centred on its own measured width, so a long name reaches out on both sides.
    painter.AddRectFilled({c.x - 15, c.y - 19}, {c.x + 15, c.y + 19},
                          IM_COL32(0xF5, 0xF5, 0xF5, 0xFF), 3);
    painter.AddRect({c.x - 14.5F, c.y - 18.5F}, {c.x + 14.5F, c.y + 18.5F},
                    IM_COL32(0x5A, 0x5A, 0x5A, 0xFF), 3);
    ui::paint(painter, {c.x - 10, c.y - 10}, {c.x + 10, c.y + 10}, ui::Icon::RecordFile,
              ui::rgb(0x3C, 0x3C, 0x3C));
    const float w = width_at(10.5F, name);
    ImFont* font = fonts::for_size(ImGui::GetIO(), 10.5F);
    const float h = font->CalcTextSizeA(10.5F, FLT_MAX, 0, name.c_str()).y;
    const ImVec2 at{c.x - w / 2, c.y + 19 + 4};
    // A nearly opaque plate keeps the name readable while the card passes over the board.
    painter.AddRectFilled({at.x - 2, at.y - 2}, {at.x + w + 2, at.y + h + 2},
                          scaled_colour(pal.mock.window_fill, 0.85F), 3);
    painter.AddText(font, 10.5F, at, pal.mock.text, name.c_str());
}

// Everything the opening scene draws from, made before the frame.
struct OpeningScene {
    // Several members are references to locals of opening_figure and to state held by the store,
    // so a scene is good for the call that made it and must not be kept.
    const FilesPalette& pal;
    const FigureEnv& env;
    DemoStore& store;
    FigureKey key;
    const demo::Demo& demo;
    const BarTitles& titles;
    std::vector<FileMenuRow> menu;
    std::vector<std::string> menu_titles;
    std::string sample_file;
    std::string replace_prompt;
};

// The File menu dropped from its title, the row of `chosen` lit; answers where the pointer
// chooses it.
ImVec2 file_menu(ImDrawList& painter,
                 ImVec2 title_min,
                 ImVec2 title_max,
                 const std::vector<FileMenuRow>& rows,
                 input::actions::Action chosen,
                 const FilesPalette& pal) {
    // The panel's height has to be known before its background is painted, so the rows are counted
    // first: 17 for an action, 7 for a separator, 8 for the margins. Ten actions and two
    // separators make 8 + 170 + 14 = 192. The loop below steps by the same 17 and 7.
    float height = 8;
    for (const FileMenuRow& r : rows)
        height += r.action ? 17.0F : 7.0F;
    const ImVec2 min{title_min.x, title_max.y + 2};
    const ImVec2 max{min.x + 210, min.y + height};
    painter.AddRectFilled(min, max, pal.mock.window_fill, 4);
    painter.AddRect(plus(min, {0.5F, 0.5F}), plus(max, {-0.5F, -0.5F}), pal.mock.outline, 4);
    // Answered as it is when no row holds the chosen action; the pointer then stays on the menu's
    // title.
    ImVec2 target = centre(title_min, title_max);
    float y = min.y + 4;
    for (const FileMenuRow& r : rows) {
        // A row without an action is a separator, as file_menu_rows makes them. The check has to
        // come before the action is read below.
        if (!r.action) {
            painter.AddLine({min.x + 6, y + 3.5F}, {max.x - 6, y + 3.5F}, pal.mock.outline, 1);
            y += 7;
            continue;
        }
        const bool lit = *r.action == chosen;
        if (lit) {
            painter.AddRectFilled({min.x + 3, y}, {max.x - 3, y + 17},
                                  scaled_colour(pal.mock.accent(), 0.8F), 3);
            target = {min.x + 43, y + 8.5F + 2};
        }
        kit::text_at(painter, 11, {min.x + 11, y + 8.5F}, lit ? IM_COL32_WHITE : pal.mock.text,
                     r.label, 0, 0.5F);
        kit::text_at(painter, 10, {max.x - 11, y + 8.5F}, lit ? IM_COL32_WHITE : pal.mock.weak_text,
                     r.shortcut, 1, 0.5F);
        y += 17;
    }
    return target;
}

// The browser or server window over the content with its four rows, the second lit; answers
// where the pointer double-clicks.
ImVec2 list_window(ImDrawList& painter,
                   ImVec2 c0,
                   ImVec2 c1,
                   const std::string& title,
                   const std::array<MockRow, 4>& rows,
                   bool browser,
                   const FilesPalette& pal) {
    const ImVec2 mid = centre(c0, c1);
    // Four tenths to either side of the middle: the window covers 80% of the content in both
    // directions and leaves the board showing around it.
    const ImVec2 half{0.4F * (c1.x - c0.x), 0.4F * (c1.y - c0.y)};
    const auto [min, max] = mock_window(painter, {mid.x - half.x, mid.y - half.y},
                                        {mid.x + half.x, mid.y + half.y}, title, pal);
    ImVec2 target = centre(min, max);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const float top = min.y + 4 + 20 * static_cast<float>(r);
        const float middle = top + 9;
        // The second row is the one opened in both lists, and browser_rows and server_rows place
        // the sample game there.
        if (r == 1) {
            painter.AddRectFilled({min.x + 2, top}, {max.x - 2, top + 18},
                                  scaled_colour(pal.mock.accent(), 0.45F), 3);
            target = {min.x + 90, middle};
        }
        if (browser)
            ui::paint(painter, {min.x + 4.5F, middle - 6.5F}, {min.x + 17.5F, middle + 6.5F},
                      rows[r].icon, ui::from_straight(pal.mock.text));
        kit::text_at(painter, 11, {min.x + 24, middle}, pal.mock.text, rows[r].text, 0, 0.5F);
        kit::text_at(painter, 10.5F, {max.x - 10, middle}, pal.mock.weak_text, rows[r].right, 1,
                     0.5F);
    }
    // The Open button belongs to the file browser; the server list is opened by double-click in
    // this figure and shows no button.
    if (browser)
        mock_button(painter, {max.x - 70, max.y - 20}, max, i18n::tr("files-browser-open"), true,
                    false, pal);
    return target;
}

// The replace question over the content; answers the Replace button's centre.
ImVec2 replace_window(ImDrawList& painter,
                      ImVec2 c0,
                      ImVec2 c1,
                      const std::string& prompt,
                      bool pressing,
                      const FilesPalette& pal) {
    const ImVec2 mid = centre(c0, c1);
    // 300 by 118 around the middle, whatever the content's size, since the three buttons are
    // placed by fixed widths.
    const auto [min, max] =
        mock_window(painter, {mid.x - 150, mid.y - 59}, {mid.x + 150, mid.y + 59},
                    i18n::tr("files-replace-title"), pal);
    ImFont* font = fonts::for_size(ImGui::GetIO(), 11);
    // Used both to measure and to paint, so the height found for the first text is the one it
    // takes on screen. It is kept at 1 or more.
    const float wrap = std::max(max.x - min.x - 4, 1.0F);
    const std::string unsaved = i18n::tr("files-unsaved-edits");
    painter.AddText(font, 11, {min.x + 2, min.y + 4}, pal.mock.text, unsaved.c_str(), nullptr,
                    wrap);
    // The question goes below the unsaved-edits line however many lines that takes in the reader's
    // language: its wrapped height is measured, not assumed.
    const float below = min.y + 4 + font->CalcTextSizeA(11, FLT_MAX, wrap, unsaved.c_str()).y + 3;
    painter.AddText(font, 11, {min.x + 2, below}, pal.mock.text, prompt.c_str(), nullptr, wrap);
    const float R = max.x;
    // The three buttons are 72 wide with 6 between them, set from the right edge: save from R -
    // 72, cancel from R - 150, replace from R - 228.
    const ImVec2 replace_min{R - 228, max.y - 22};
    const ImVec2 replace_max{R - 156, max.y};
    mock_button(painter, replace_min, replace_max, i18n::tr("files-replace-replace"), false,
                pressing, pal);
    mock_button(painter, {R - 150, max.y - 22}, {R - 78, max.y}, i18n::tr("files-replace-cancel"),
                false, false, pal);
    mock_button(painter, {R - 72, max.y - 22}, max, i18n::tr("files-replace-save"), true, false,
                pal);
    return centre(replace_min, replace_max);
}

// Paints one moment of the ways to open a game: drop, menu, paste, server, the replace question,
// and the game once it is open. opening_shows says which position and title the miniature window
// has; the switch paints what is on its way into it. The phases at which the switch stops painting
// a window or card are the LANDING values, so the two must be changed together.
void opening_scene(const anim::StepAt& at, const kit::Frame& f, const OpeningScene& sc) {
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const FilesPalette& pal = sc.pal;
    const float p = at.fraction;
    const float x0 = f.inner_min.x;
    const float y0 = f.inner_min.y;
    const float x1 = f.inner_max.x;
    const float y1 = f.inner_max.y;
    // The index of the last entry of the main line, 0 for an empty one, where a plain size minus
    // one would wrap around.
    const std::size_t last = sc.demo.main_line.empty() ? 0 : sc.demo.main_line.size() - 1;
    const OpeningShows shows = opening_shows(at.step, p, last);

    // The window, its bar and the title of what is open.
    const float X72 = x0 + 0.72F * (x1 - x0);
    painter.AddRectFilled({x0, y0}, {X72, y1}, pal.mock.window_fill, 6);
    painter.AddRect({x0 + 0.5F, y0 + 0.5F}, {X72 - 0.5F, y1 - 0.5F}, pal.mock.outline, 6);
    painter.AddRectFilled({x0 + 1, y0 + 1}, {X72 - 1, y0 + 19}, pal.mock.menu_bar(), 5);
    float tx = x0 + 10;
    ImVec2 file_min{tx - 5, y0 + 2};
    ImVec2 file_max{tx + 5, y0 + 18};
    for (std::size_t i = 0; i < sc.menu_titles.size(); ++i) {
        const float w = width_at(11, sc.menu_titles[i]);
        // The first title is taken to be File: its box, widened by a few pixels, is where the menu
        // drops from and where the pointer clicks.
        if (i == 0) {
            file_min = {tx - 5, y0 + 10 - 6.5F - 3};
            file_max = {tx + w + 5, y0 + 10 + 6.5F + 3};
        }
        kit::text_at(painter, 11, {tx, y0 + 10}, pal.mock.text, sc.menu_titles[i], 0, 0.5F);
        tx += w + 14;
    }
    // One branch is a string made on the spot, so the whole expression yields a temporary; binding
    // it to a const reference keeps it alive to the end of the function.
    const std::string& title = shows.title == ShownTitle::Clean      ? sc.titles.clean
                               : shows.title == ShownTitle::Modified ? sc.titles.modified
                                                                     : std::string();
    kit::text_at(painter, 11, {X72 - 10, y0 + 10}, pal.mock.weak_text, title, 1, 0.5F);

    // The board and three panels beside it.
    const ImVec2 c0{x0 + 6, y0 + 26};
    const ImVec2 c1{X72 - 6, y1 - 6};
    // The board is a square as tall as the content, so the panels get what is left of the width.
    const float h = c1.y - c0.y;
    const float panels_left = c0.x + h + 6;
    // Three panels with two gaps of 6 fill the board's height: a height of 192 gives panels of 60.
    const float panel_h = (h - 12) / 3;
    for (int k = 0; k < 3; ++k) {
        const float top = c0.y + static_cast<float>(k) * (panel_h + 6);
        // On a narrow page the square board may use up the width; the panels are then left out, as
        // their rectangle would be turned inside out.
        if (panels_left < c1.x)
            painter.AddRectFilled({panels_left, top}, {c1.x, top + panel_h}, pal.mock.panel_shade(),
                                  4);
    }
    // The position comes from opening_shows in all steps, so the board changes at the same phase
    // as the title does.
    const game::NodeKey node = sc.demo.node_at(shows.move);
    (void)board::figure_board(c0, {c0.x + h, c0.y + h}, sc.demo.game, sc.demo.analyses, node,
                              sc.env, false, at.step >= 5);

    if (at.step >= 5) {
        // The engine at work on the game just opened.
        const bool running = anim::runs(sc.store.clock(sc.key), f.visible, f.hovered);
        analysis::progress_strip({x0 + 1, y0 + 20}, {X72 - 1, y0 + 23}, true,
                                 analysis::ease(p / 0.9F), *sc.env.settings,
                                 running ? &sc.store : nullptr);
        // Nothing is on its way any more, so the last step skips the strip on the right and the
        // pointer.
        return;
    }

    // Where things come from: the strip on the right.
    const float SX = (X72 + 10 + x1) / 2;
    const float MY = (y0 + y1) / 2;
    // The two ends of a journey: S in the strip on the right, B in the middle of the board.
    const ImVec2 S{SX, MY - 30};
    const ImVec2 B{c0.x + h / 2, c0.y + h / 2};
    const ImVec2 file_centre = centre(file_min, file_max);
    // Left empty by the steps and phases that show no pointer, such as pasting, where the keyboard
    // does the work.
    std::optional<ImVec2> pointer;
    bool pressed = false;
    using input::actions::Action;
    switch (at.step) {
        case 0:
            if (p < 0.62F) {
                // The card waits in the strip until 0.1 and is over the board at 0.55, a little
                // before it lands at 0.62.
                const ImVec2 P = towards(S, B, analysis::ease((p - 0.1F) / 0.45F));
                // The window's outline lights when the card has nearly arrived, as the sign that
                // it can be dropped there.
                if (analysis::ease((p - 0.1F) / 0.45F) > 0.85F)
                    painter.AddRect({x0 + 1, y0 + 1}, {X72 - 1, y1 - 1}, pal.mock.accent(), 6, 0,
                                    2.5F);
                file_card(painter, P, sc.sample_file, pal);
                // The pointer holds the card by a fixed offset and presses from 0.1, when the card
                // starts to move. After the landing it keeps the same offset from the board's
                // middle but is no longer pressed.
                if (p >= 0.04F)
                    pointer = plus(P, {6, 4});
                pressed = p >= 0.1F;
            } else {
                pointer = plus(B, {6, 4});
            }
            break;
        // Opening from the browser and from the server run alike and differ in the menu row, the
        // window and the key cap. The phases are 0 to 0.15 for the way to the File title, to 0.45
        // for the menu, to 0.82 for the list window, and then the opened game.
        case 1:
        case 3: {
            const bool browser = at.step == 1;
            if (browser)
                anim::draw_key_cap(painter, SX, MY - 20,
                                   navigate::key_text(sc.env, Action::Open).c_str(),
                                   p > 0.05F && p < 0.15F);
            if (p < 0.15F) {
                pointer =
                    towards(plus(file_centre, {40, 60}), file_centre, analysis::ease(p / 0.12F));
            } else if (p < 0.45F) {
                // The menu answers the lit row's place, so the pointer is on the right action even
                // when the menu's rows change.
                pointer = file_menu(painter, file_min, file_max, sc.menu,
                                    browser ? Action::Open : Action::OpenFromServer, pal);
            } else if (p < 0.82F) {
                pointer = browser
                              ? list_window(painter, c0, c1, i18n::tr("files-browser-title-record"),
                                            browser_rows(sc.sample_file), true, pal)
                              : list_window(painter, c0, c1, i18n::tr("servers-title"),
                                            server_rows(), false, pal);
            } else {
                pointer = file_centre;
            }
            // One press chooses the menu row while the menu is open; the two short ones after it
            // are the double-click in the list. All three end before the window they act on
            // closes.
            pressed = within(p, 0.38F, 0.44F) || within(p, 0.7F, 0.73F) || within(p, 0.76F, 0.79F);
            break;
        }
        case 2:
            if (p < 0.56F) {
                // The text sets off at 0.35, as the key cap is released, and arrives at 0.55, just
                // before the game lands at 0.56.
                const ImVec2 n = towards(S, B, analysis::ease((p - 0.35F) / 0.2F));
                // Half the card's width: the strip's width, but 150 at most for the whole card. A
                // strip of 110 gives 55, one of 200 gives 75.
                const float hw = std::min(x1 - (X72 + 10), 150.0F) / 2;
                painter.AddRectFilled({n.x - hw, n.y - 22}, {n.x + hw, n.y + 22},
                                      pal.mock.faint_fill, 4);
                painter.AddRect({n.x - hw + 0.5F, n.y - 21.5F}, {n.x + hw - 0.5F, n.y + 21.5F},
                                pal.mock.outline, 4);
                ImFont* mono = fonts::mono(ImGui::GetIO());
                // The monospace face may be absent; the current font stands in, so the snippet is
                // drawn either way.
                ImFont* face = mono != nullptr ? mono : ImGui::GetFont();
                const std::string snippet = std::string("(;GM[1]FF[4]SZ[9]\nKM[7]PB[") +
                                            demo::BLACK_NAME + "]PW[" + demo::WHITE_NAME +
                                            "]\n;B[ee];W[gc]\xE2\x80\xA6";
                // The snippet is wider or taller than the card on a narrow strip and with long
                // names; clipping keeps it inside, and the pop has to follow before the key cap is
                // painted.
                painter.PushClipRect({n.x - hw, n.y - 22}, {n.x + hw, n.y + 22}, true);
                painter.AddText(face, 9, {n.x - hw + 6, n.y - 22 + 6}, pal.mock.text,
                                snippet.c_str());
                painter.PopClipRect();
            }
            anim::draw_key_cap(painter, SX, MY + 40,
                               navigate::key_text(sc.env, Action::PasteSgf).c_str(),
                               p > 0.2F && p < 0.35F);
            break;
        default:
            // The replace step: the card is dropped by 0.22, the question is asked until 0.72, and
            // then the new game is on screen with no pointer.
            if (p < 0.22F) {
                const ImVec2 card = towards(S, B, analysis::ease((p - 0.02F) / 0.18F));
                file_card(painter, card, sc.sample_file, pal);
                pointer = plus(card, {6, 4});
                pressed = true;
            } else if (p < 0.72F) {
                const bool pressing = p > 0.62F && p < 0.7F;
                const ImVec2 replace =
                    replace_window(painter, c0, c1, sc.replace_prompt, pressing, pal);
                // Starts at the offset the dropped card was held by, leaves at 0.3 and is at the
                // Replace button by 0.55, as the difference is multiplied by 4. The press follows
                // from 0.62.
                pointer = towards(plus(B, {6, 4}), replace, analysis::ease((p - 0.3F) * 4));
                pressed = pressing;
            }
            break;
    }
    if (pointer)
        anim::draw_pointer(painter, pointer->x, pointer->y, pressed);
}

void opening_figure(const FigureEnv& env, DemoStore& store) {
    const FilesPalette pal = files_palette();
    const std::vector<std::string> texts = opening_captions(env);
    // Two keys for one figure: this one belongs to the animation and its clock, the one below to
    // the titles kept between frames.
    const FigureKey key = figure_key(area_id(FilesFigure::Opening), "ways-story");
    auto found =
        store.get_or_build<OpeningState>(figure_key(area_id(FilesFigure::Opening), "ways"));
    OpeningState& state = found.state;
    const std::string language = i18n::current_langid();
    // The titles are text in the interface language, so they are remade when it changes and
    // otherwise kept. The menu rows, the prompt and the captions are made anew in every call,
    // which lets a changed shortcut show at once.
    if (state.language != language) {
        state.titles = sample_bar_titles();
        state.language = language;
    }
    const demo::Demo& demo = found.demo;
    // One less than the main line's length, and 0 for an empty line, where the subtraction would
    // wrap around.
    const std::size_t moves = demo.main_line.empty() ? 0 : demo.main_line.size() - 1;
    const std::string sample_file = i18n::tr("help-files-sample-file");
    const OpeningScene scene{
        pal,
        env,
        store,
        key,
        demo,
        state.titles,
        file_menu_rows(env),
        menu_bar_titles(),
        sample_file,
        i18n::tr("files-replace-prompt", {{"verb", std::string("open")},
                                          {"source", std::string("path")},
                                          {"name", sample_file},
                                          {"server", std::string()},
                                          {"black", std::string()},
                                          {"white", std::string()},
                                          {"nodes", static_cast<double>(demo.game.node_count())},
                                          {"moves", static_cast<double>(moves)}}),
    };
    kit::animated_figure(
        store, key, OPENING_HEIGHT, texts.size(), texts,
        [&](const anim::StepAt& at, const kit::Frame& f) { opening_scene(at, f, scene); });
}

// ---- The file browser ----

namespace fb = app::file_browser;

// The figure's own browser on a listing made up here: nothing is read from the disk, and the
// rows are the real browser's, sorted, selected and clicked as in the program.
struct BrowserFigureState {
    // The language the listing was made for. File and folder names in it are translated, so
    // another language needs another listing.
    std::string language;
    // Null until make_browser has run; browser_figure checks this before it takes a reference.
    // Sorting and selection live in the browser, so they last from frame to frame.
    std::unique_ptr<fb::FileBrowser> browser;
    // Holds the details of the made-up games by path and belongs with the browser's listing;
    // make_browser replaces both together.
    fb::DetailsCache cache;
};

// The sample games' other files, by the rows of the games table after the sample's.
constexpr std::array<const char*, 3> OTHER_FILES{"haru-aoi.sgf", "aoi-mei.sgf", "sora-aoi.sgf"};
// Move counts for the files above, by the same index. Both arrays hold one entry less than GAMES,
// whose first game is the sample with its own file name and count; a game added there needs an
// entry in each.
constexpr std::array<std::uint64_t, 3> OTHER_MOVES{211, 187, 243};

// Builds the listing from GAMES: one folder, then a file for each game, with the details put
// straight into the cache that browser_figure later passes to the list and the details pane.
// Running it again drops the earlier browser with its sorting and selection.
void make_browser(BrowserFigureState& state, const demo::Demo& demo) {
    const std::filesystem::path folder =
        std::filesystem::path("/") / "sample" / i18n::tr("help-files-browser-sample-folder");
    // The old details are keyed by paths in the former language's folder, so the cache is emptied
    // before new ones go in.
    state.cache = {};
    std::vector<fb::BrowserEntry> entries;
    entries.push_back({folder / "2025", "2025", 0, std::nullopt, true});
    const std::string sample = i18n::tr("help-files-sample-file");
    for (std::size_t r = 0; r < GAMES.size(); ++r) {
        const std::string name = r == 0 ? sample : OTHER_FILES[r - 1];
        const SampleGame& g = GAMES[r];
        fb::BrowserEntry e{folder / name, name, 2048 + 512 * r, std::int64_t{1789000000}, false};
        sgf::RecordSummary s;
        s.komi = g.komi;
        s.black = g.black;
        s.black_rank = g.black_rank;
        s.white = g.white;
        s.white_rank = g.white_rank;
        s.date = g.date;
        s.result = g.result;
        // std::stoul throws on an empty text, so a game without a handicap is given 0 without
        // calling it.
        s.handicap = std::string_view(g.handicap).empty() ? 0 : std::stoul(g.handicap);
        s.move_count = r == 0 ? demo.main_line.size() - 1 : OTHER_MOVES[r - 1];
        s.width = static_cast<std::uint8_t>(g.size);
        s.height = static_cast<std::uint8_t>(g.size);
        // The details carry the size and time of their own entry. The entry is read here and moved
        // away on the next line, so the order of the two cannot be swapped.
        state.cache.put(e.path, {e.size, e.modified, fb::RecordDetails{s, std::nullopt}});
        entries.push_back(std::move(e));
    }
    auto browser = std::make_unique<fb::FileBrowser>(fb::BrowserKind::Record, folder, 1,
                                                     app::settings::BrowserPrefs{});
    // The newest game first, the sample.
    browser->sort_key = app::settings::SortKey::Date;
    browser->ascending = false;
    (void)browser->apply_listing(1, std::move(entries), state.cache);
    // Built from the same folder and name as the sample's entry, which lets browser_figure find
    // the selected file by comparing paths.
    browser->selected = folder / sample;
    // Handed over when the listing, order and selection are in place, so the state does not hold a
    // half-made browser.
    state.browser = std::move(browser);
}

// A name of a part of the browser on a chip whose bottom-right corner is at the point.
void part_tag(ImDrawList& painter, ImVec2 bottom_right, const std::string& text, ImU32 colour) {
    // The chip grows to the left and upwards from the given corner: the text's own size plus 10 in
    // width and 4 in height, whatever the label's length in the reader's language.
    ImFont* font = fonts::for_size(ImGui::GetIO(), 10.5F);
    const ImVec2 size = font->CalcTextSizeA(10.5F, FLT_MAX, 0, text.c_str());
    const ImVec2 min{bottom_right.x - size.x - 10, bottom_right.y - size.y - 4};
    painter.AddRectFilled(min, bottom_right, colour, 4);
    painter.AddText(font, 10.5F, {min.x + 5, min.y + 2}, IM_COL32_WHITE, text.c_str());
}

// A search or path box of the top bar.
void bar_box(ImDrawList& painter, ImVec2 min, ImVec2 max, const FilesPalette& pal) {
    painter.AddRectFilled(min, max, pal.mock.faint_fill, 3);
    painter.AddRect(plus(min, {0.5F, 0.5F}), plus(max, {-0.5F, -0.5F}), pal.mock.outline, 3);
}

void browser_figure(const FigureEnv& env, DemoStore& store) {
    const FilesPalette pal = files_palette();
    auto found = store.get_or_build<BrowserFigureState>(
        figure_key(area_id(FilesFigure::Browser), "browser"));
    BrowserFigureState& state = found.state;
    const demo::Demo& demo = found.demo;
    const std::string language = i18n::current_langid();
    // The null check is for the first frame. On a change of language the reader's sorting and
    // selection go with the old browser, as its paths no longer exist in the new listing.
    if (!state.browser || state.language != language) {
        make_browser(state, demo);
        state.language = language;
    }
    fb::FileBrowser& b = *state.browser;
    const std::string folder_name = i18n::tr("help-files-browser-sample-folder");
    const std::string sample = i18n::tr("help-files-sample-file");

    const kit::Frame f = kit::begin_frame(BROWSER_HEIGHT);
    // Lets the list placed over the frame later take the mouse; the frame is the item submitted
    // just before and would otherwise claim the hover and clicks itself.
    ImGui::SetItemAllowOverlap();
    // Where the page goes on after the figure. The list below moves the cursor into the frame, so
    // this place is put back at the end.
    const ImVec2 after = ImGui::GetCursorScreenPos();
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const auto [body_min, body_max] =
        mock_window(painter, f.inner_min, f.inner_max, i18n::tr("files-browser-title-record"), pal);
    const float bx0 = body_min.x;
    const float by0 = body_min.y;
    const float bx1 = body_max.x;
    const float by1 = body_max.y;
    const ui::Rgba ink = ui::from_straight(pal.mock.text);

    // The top bar.
    const float mid = by0 + 11;
    const std::array<ui::Icon, 4> history{ui::Icon::Back, ui::Icon::Forward, ui::Icon::Up,
                                          ui::Icon::Refresh};
    for (std::size_t k = 0; k < history.size(); ++k) {
        const float cx = bx0 + 10 + 22 * static_cast<float>(k);
        ui::paint(painter, {cx - 7, mid - 7}, {cx + 7, mid + 7}, history[k], ink);
    }
    // The path and search boxes are set from both ends: the path box takes the width left between
    // the history icons and the search box, and so absorbs a change in the page's width.
    bar_box(painter, {bx0 + 98, by0 + 1}, {bx1 - 238, by0 + 21}, pal);
    kit::text_at(painter, 11, {bx0 + 103, mid}, pal.mock.text, "~/" + folder_name, 0, 0.5F);
    bar_box(painter, {bx1 - 230, by0 + 1}, {bx1 - 110, by0 + 21}, pal);
    kit::text_at(painter, 11, {bx1 - 225, mid}, pal.mock.weak_text,
                 i18n::tr("files-browser-search"), 0, 0.5F);
    const std::array<ui::Icon, 5> views{ui::Icon::ListView, ui::Icon::TileView, ui::Icon::Filter,
                                        static_cast<ui::Icon>(36), ui::Icon::BrowserSettings};
    for (std::size_t k = 0; k < views.size(); ++k) {
        const float cx = bx1 - 94 + 20 * static_cast<float>(k);
        // The list view's icon is lit because the rows below are shown as a list.
        if (k == 0)
            painter.AddRectFilled({cx - 9, mid - 9}, {cx + 9, mid + 9},
                                  scaled_colour(pal.mock.accent(), 0.6F), 3);
        ui::paint(painter, {cx - 6.5F, mid - 6.5F}, {cx + 6.5F, mid + 6.5F}, views[k], ink);
    }

    // The buttons.
    mock_button(painter, {bx1 - 80, by1 - 22}, {bx1, by1}, i18n::tr("files-browser-open"), true,
                false, pal);
    mock_button(painter, {bx1 - 166, by1 - 22}, {bx1 - 86, by1}, i18n::tr("files-browser-cancel"),
                false, false, pal);

    // The places.
    const ImVec2 places_min{bx0, by0 + 28};
    const ImVec2 places_max{bx0 + 118, by1 - 90};
    float y = by0 + 32;
    // Paints a heading and its rows and moves y on by 16 for the heading, 17 for a row and 4 after
    // the section. The Recent section with one row takes 37, so the next starts at by0 + 69. The
    // sections have to be called from top to bottom.
    const auto section = [&](const char* heading,
                             std::initializer_list<std::pair<ui::Icon, std::string>> rows) {
        kit::text_at(painter, 10.5F, {bx0 + 6, y}, pal.mock.weak_text, i18n::tr(heading), 0, 0);
        y += 16;
        for (const auto& [icon, name] : rows) {
            ui::paint(painter, {bx0 + 8, y + 1}, {bx0 + 20, y + 13}, icon, ink);
            kit::text_at(painter, 11, {bx0 + 26, y + 7}, pal.mock.text,
                         app::panels::widgets::fitting(name, 11, 118 - 30), 0, 0.5F);
            y += 17;
        }
        y += 4;
    };
    section("files-places-recent", {{ui::Icon::Folder, folder_name}});
    section("files-places-system", {{ui::Icon::Home, i18n::tr("files-place-home")},
                                    {ui::Icon::Folder, i18n::tr("files-place-desktop")},
                                    {ui::Icon::Folder, i18n::tr("files-place-documents")},
                                    {ui::Icon::Folder, i18n::tr("files-place-downloads")}});
    painter.AddLine({bx0 + 121, by0 + 28}, {bx0 + 121, by1 - 90}, pal.mock.outline, 1);

    // The details of the file selected in the real rows.
    const fb::VisibleList visible = b.visible_entries(state.cache);
    painter.AddLine({bx0, by1 - 87}, {bx1, by1 - 87}, pal.mock.outline, 1);
    // The selection is optional and is tested before it is read. A selected path that is not among
    // the visible entries gives no details.
    const auto chosen = std::find_if(visible->begin(), visible->end(), [&](const auto& e) {
        return b.selected && e.path == *b.selected;
    });
    if (chosen != visible->end()) {
        // The board is for the sample file alone: it is the one file of the listing with a real
        // game behind it. The others are known by their details only.
        if (!chosen->is_folder && chosen->name == sample)
            (void)board::figure_board({bx0 + 4, by1 - 82}, {bx0 + 62, by1 - 24}, demo.game,
                                      demo.analyses, demo.main_line.back(), env, false, false);
        // A folder has no record details, so it is not looked up in the cache.
        kit::text_at(painter, 11, {bx0 + 72, by1 - 78}, pal.mock.text,
                     windows::file_browser::details_text(
                         *chosen, chosen->is_folder ? nullptr : state.cache.get(*chosen)),
                     0, 0);
    }

    // The parts, framed and named.
    const ImVec2 list_min{bx0 + 126, by0 + 28};
    const ImVec2 list_max{bx1, by1 - 90};
    // For each part its corners, its label and the bottom-right corner of the label's chip. The
    // four label ids are also listed in captions for the search index, so a part added here needs
    // its id there.
    const std::array<std::tuple<ImVec2, ImVec2, const char*, ImVec2>, 4> parts{{
        {{bx0, by0}, {bx1, by0 + 22}, "help-files-browser-part-bar", {bx1 - 240, by0 + 20}},
        {places_min,
         places_max,
         "help-files-browser-part-places",
         {places_max.x - 2, places_max.y - 2}},
        {list_min, list_max, "help-files-browser-part-list", {list_max.x - 2, list_max.y - 2}},
        {{bx0, by1 - 84}, {bx1, by1 - 22}, "help-files-browser-part-details", {bx1 - 2, by1 - 24}},
    }};
    const ImU32 frame_colour = scaled_colour(pal.mock.accent(), 0.8F);
    for (const auto& [min, max, label, tag] : parts) {
        // The frame lies 2.75 pixels outside its part, so the 1.5 pixel line does not cover the
        // part's content.
        painter.AddRect({min.x - 2.75F, min.y - 2.75F}, {max.x + 2.75F, max.y + 2.75F},
                        frame_colour, 4, 0, 1.5F);
        part_tag(painter, tag, i18n::tr(label), pal.mock.accent());
    }

    // The list: the browser's own rows.
    ImGui::SetCursorScreenPos(list_min);
    ImGui::BeginChild(
        "browser-list",
        {std::max(list_max.x - list_min.x, 1.0F), std::max(list_max.y - list_min.y, 1.0F)}, false,
        ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar);
    (void)windows::file_browser::list_view(b, state.cache, *visible);
    // ImGui wants this call whatever BeginChild answered, and the frame may be ended only when the
    // child is closed.
    ImGui::EndChild();
    kit::end_frame();
    ImGui::SetCursorScreenPos(after);
}

// ---- What a save writes ----

// The saved text of the sample game, made once per language (saving it is the costly part).
struct SavingState {
    // What the texts below were made in; with empty tokens it is one of the two reasons to save
    // the game again.
    std::string language;
    std::vector<SgfToken> tokens;
    // The lengths of the whole saved texts in bytes, with and without the maps. The tokens cannot
    // give them, as they are shortened.
    std::size_t size_with = 0;
    std::size_t size_without = 0;
};

// The model the sample analysis is said to come from.
constexpr std::string_view SAMPLE_MODEL = "kata1-b18c384nbt";
// Values longer than this show shortened, with their size.
constexpr std::size_t SHOWN_VALUE_CHARACTERS = 20;
// Used for measuring, for the line height and for painting. The places found by flow hold for this
// size alone.
constexpr float SGF_TEXT_SIZE = 11.5F;

// The colour of the analysis in the saved text: the best mistake class's.
ImU32 highlight_colour(const FigureEnv& env) {
    const auto& colours = env.board_style.class_colours;
    // The fallback matters: back() on an empty list is undefined, and a board style may come
    // without class colours.
    return colours.empty() ? IM_COL32(0x28, 0xA0, 0x96, 0xFF) : colours.back();
}

ImU32 token_colour(SgfTokenKind kind, const FilesPalette& pal, ImU32 highlight) {
    switch (kind) {
        case SgfTokenKind::GameProperty:
            return pal.strong;
        case SgfTokenKind::GameValue:
            return pal.mock.text;
        case SgfTokenKind::AnalysisProperty:
            return highlight;
        case SgfTokenKind::AnalysisValue:
            return scaled_colour(highlight, 0.85F);
        // Punctuation and the sizes of shortened values fall through to the weak colour.
        default:
            return pal.mock.weak_text;
    }
}

// at is relative to the text's origin, and token is an index into the vector flow was given. The
// places are meaningless with another token list, so the two are passed on together.
struct PlacedToken {
    ImVec2 at;
    std::size_t token;
};

// The tokens flowed into lines of `width` at the monospace size: a line break token starts a
// new line, a token that does not fit goes to the next one. Answers the places and the
// height.
std::pair<std::vector<PlacedToken>, float> flow(const std::vector<SgfToken>& tokens,
                                                ImFont& font,
                                                float width) {
    std::vector<PlacedToken> placed;
    const float line = SGF_TEXT_SIZE * 1.25F;
    float x = 0;
    float y = 0;
    // With a width of 100, pieces 60, 30 and 20 wide give two lines: 60 + 30 fits, and the third
    // would end at 110, so it starts the next line.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // The test is on the whole text of the token. A line break inside a longer token would not
        // be seen here, which is why sgf_tokens turns those in values into spaces.
        if (tokens[i].text == "\n") {
            x = 0;
            y += line;
            continue;
        }
        const float w = font.CalcTextSizeA(SGF_TEXT_SIZE, FLT_MAX, 0, tokens[i].text.c_str()).x;
        // A piece wider than the line is placed at its start and runs over the right edge; pieces
        // are not split. Without the x > 0 test such a piece would leave an empty line before it.
        if (x > 0 && x + w > width) {
            x = 0;
            y += line;
        }
        placed.push_back({{x, y}, i});
        x += w;
    }
    // y is the top of the last line, so one line is added for its own height. No tokens means no
    // height, not one empty line.
    return {placed, tokens.empty() ? 0 : y + line};
}

// The saved text's face: the monospace one, or the atlas's first where it has none.
ImFont& sgf_font() {
    // Measuring and painting both go through here, so the widths found by flow fit the glyphs that
    // are drawn. The fallback needs at least one font in the atlas.
    ImFont* mono = fonts::mono(ImGui::GetIO());
    return mono != nullptr ? *mono : *ImGui::GetIO().Fonts->Fonts[0];
}

// The placed pieces from `origin` in the saved text's face and colours.
void paint_tokens(ImDrawList& painter,
                  ImVec2 origin,
                  const std::vector<SgfToken>& tokens,
                  const std::vector<PlacedToken>& placed,
                  const FilesPalette& pal,
                  ImU32 highlight) {
    ImFont& font = sgf_font();
    for (const PlacedToken& t : placed) {
        const SgfToken& token = tokens[t.token];
        painter.AddText(&font, SGF_TEXT_SIZE, {origin.x + t.at.x, origin.y + t.at.y},
                        token_colour(token.kind, pal, highlight), token.text.c_str());
    }
}

// The children taken from the root down to the node.
std::vector<std::size_t> node_path(const game::Game& game, game::NodeKey node) {
    // Collected upwards from the node and turned round at the end. The third child of the root's
    // first child gives {0, 2}; the root itself gives an empty path. Such a path still means
    // something after the sample game is rebuilt, when its node keys do not.
    std::vector<std::size_t> path;
    for (game::NodeKey at = node; at != game.root();) {
        const std::optional<game::NodeKey> up = game.parent(at);
        // Stops at a node with no parent, so the walk ends even when the root is not met on the
        // way.
        if (!up)
            break;
        const auto children = game.entry(*up).children();
        const auto it = std::find(children.begin(), children.end(), at);
        path.push_back(static_cast<std::size_t>(it - children.begin()));
        at = *up;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// The node reached by taking those children from the root; where a child is missing, the
// last node reached.
game::NodeKey node_at_path(const game::Game& game, const std::vector<std::size_t>& path) {
    game::NodeKey at = game.root();
    for (const std::size_t i : path) {
        const auto children = game.entry(at).children();
        // A path made in one game can be followed in another with fewer variations: {0, 2} in a
        // game whose first node has two children ends at that first node.
        if (i >= children.size())
            break;
        at = children[i];
    }
    return at;
}

// Shows the saved sample game as coloured text with its size with and without the maps below it.
// Saving and splitting are done once and kept; the flow into lines is done in every frame, since
// it depends on the page's width.
void saving_figure(const FigureEnv& env, DemoStore& store) {
    const FilesPalette pal = files_palette();
    auto found = store.get_or_build<SavingState>(figure_key(area_id(FilesFigure::Saving), "save"));
    SavingState& state = found.state;
    const std::string language = i18n::current_langid();
    // Both sizes and the tokens are renewed together, so the caption's numbers belong to the text
    // that is shown.
    if (state.tokens.empty() || state.language != language) {
        const std::string with = saved_sgf(found.demo, true);
        state.tokens = sgf_tokens(with, SHOWN_VALUE_CHARACTERS);
        state.size_with = with.size();
        state.size_without = saved_sgf(found.demo, false).size();
        state.language = language;
    }
    const ImU32 highlight = highlight_colour(env);
    ImFont& font = sgf_font();
    // The frame's height depends on the number of lines, so the text is flowed before the frame is
    // opened. The width is kept at 1 or more for a very narrow page.
    const auto [placed, h] =
        flow(state.tokens, font, std::max(ImGui::GetContentRegionAvail().x - 16, 1.0F));
    const kit::Frame f = kit::begin_frame(h + SAVING_EXTRA_HEIGHT);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float x0 = f.inner_min.x;
    const float y0 = f.inner_min.y;
    // Draws a colour swatch with its meaning and answers where the text ends, so that the second
    // entry follows the first at a fixed gap whatever the length of the translated words.
    const auto legend = [&](float x, ImU32 colour, const std::string& text) {
        painter.AddRectFilled({x, y0 + 4}, {x + 10, y0 + 14}, colour, 2);
        kit::text_at(painter, 11, {x + 15, y0 + 9}, pal.mock.text, text, 0, 0.5F);
        return x + 15 +
               fonts::for_size(ImGui::GetIO(), 11)->CalcTextSizeA(11, FLT_MAX, 0, text.c_str()).x;
    };
    const float end = legend(x0, pal.strong, i18n::tr("help-files-save-legend-game"));
    legend(end + 18, highlight, i18n::tr("help-files-save-legend-analysis"));
    // The 26 pixels leave room for the legend above the text.
    paint_tokens(painter, {x0, y0 + 26}, state.tokens, placed, pal, highlight);
    kit::end_frame();
    const std::size_t moves = found.demo.main_line.empty() ? 0 : found.demo.main_line.size() - 1;
    // Placed after the frame is ended, so the caption stands below it on the page.
    app::board::figure_caption(
        i18n::tr("help-files-save-sizes", {{"moves", static_cast<double>(moves)},
                                           {"with", i18n::format_size(state.size_with)},
                                           {"without", i18n::format_size(state.size_without)}}));
}

// ---- What the copy commands take ----

// Values longer than these show shortened in the clipboard figure: the whole game's, whose
// root holds the long analysis, and a branch's.
constexpr std::size_t GAME_VALUE_CHARACTERS = 12;
// Larger than the limit for the whole game, so more of a branch's values are shown in full. As the
// limits are applied when the tokens are made, changing one takes effect when the tokens are next
// rebuilt.
constexpr std::size_t BRANCH_VALUE_CHARACTERS = 30;

// Shows what the two copy commands would take: the reader picks a command and a node, the taken
// nodes are marked in the tree, and the text is shown below. A node clicked in the tree changes
// the state here, and the texts follow at the next frame's refresh_clipboard.
void clipboard_figure(const FigureEnv& env, DemoStore& store) {
    const FilesPalette pal = files_palette();
    const std::uint32_t area = area_id(FilesFigure::Clipboard);
    auto found = store.get_or_build<ClipboardState>(figure_key(area, "clip"));
    ClipboardState& state = found.state;
    const demo::Demo& demo = found.demo;
    // Has to come before anything reads the selection: after the sample game is rebuilt the stored
    // node belongs to the old one, and this call replaces it.
    refresh_clipboard(state, demo);
    const std::vector<game::NodeKey> taken = taken_nodes(state, demo);
    const ImU32 highlight = highlight_colour(env);

    const kit::Frame f = kit::begin_frame(CLIPBOARD_HEIGHT);
    // The choices and the tree lie over the frame item, which must let them have the mouse.
    ImGui::SetItemAllowOverlap();
    {
        // Lives to the end of these braces, so the content is closed before end_frame is called.
        const kit::FrameContent content(f);
        using input::actions::Action;
        // Each command as wide as its name, so the pair reads as two choices on one row.
        const auto choice = [&](Action a, bool whole) {
            const std::string label = navigate::menu_label(a);
            if (ImGui::Selectable(label.c_str(), state.whole_game == whole, 0,
                                  ImGui::CalcTextSize(label.c_str())))
                state.whole_game = whole;
        };
        choice(Action::CopySubtree, false);
        ImGui::SameLine();
        choice(Action::CopySgf, true);
        ImGui::SameLine(0, 8);
        ImGui::TextDisabled("%s", i18n::tr("help-files-clip-hint").c_str());
        ImGui::Dummy({0, 4});

        // The layout may be missing, and one row is assumed then. The height is 16 for a row plus
        // 16, but at least 44: one row gives 32 and so 44, five rows give 96.
        const std::size_t rows = state.layout.tree.layout ? state.layout.tree.layout->grid.rows : 1;
        const float tree_height = std::max(16.0F * static_cast<float>(rows) + 16, 44.0F);
        const ImVec2 tree_min = ImGui::GetCursorScreenPos();
        const ImVec2 tree_max{tree_min.x + ImGui::GetContentRegionAvail().x,
                              tree_min.y + tree_height};
        // Keeps the tree's room in the layout, since the strip is drawn by its corners and what
        // follows must start below it.
        ImGui::Dummy({tree_max.x - tree_min.x, tree_height});
        if (const auto went =
                navigate::tree_strip(tree_min, tree_max, ImGui::GetID("clip-tree"), demo, env,
                                     state.layout, {state.selected, taken, std::nullopt})) {
            state.selected = *went;
            // Kept beside the node itself, as the path is what finds the same place again when the
            // game is rebuilt in another language.
            state.selected_path = node_path(demo.game, *went);
        }
        ImGui::Dummy({0, 4});
        ImGui::TextUnformatted(
            i18n::tr(state.whole_game ? "help-files-clip-game" : "help-files-clip-branch",
                     {{"count", static_cast<double>(taken.size())}})
                .c_str());
        const std::vector<SgfToken>& tokens =
            state.whole_game ? state.game_tokens : state.branch_tokens;
        ImFont& font = sgf_font();
        const ImVec2 at = ImGui::GetCursorScreenPos();
        // The places alone are needed: this frame has a fixed height, so the text's height is not
        // used.
        const auto placed =
            flow(tokens, font, std::max(ImGui::GetContentRegionAvail().x, 1.0F)).first;
        paint_tokens(*ImGui::GetWindowDrawList(), at, tokens, placed, pal, highlight);
    }
    kit::end_frame();
}

// CA, the text encoding every save writes, belongs to the file, as GM and FF do.
bool is_analysis_property(std::string_view id) {
    // Compared as whole ids, so a longer or shorter id that merely begins alike counts as the
    // game's. sgf_tokens asks once for each property and uses the answer for its values.
    for (const std::string_view a : {"AP", "MVA", "MVN", "SBKV", "SBKS"})
        if (id == a)
            return true;
    return false;
}

// A character starts at the first byte and at every byte that does not carry on the one
// before, so a stray continuation byte goes with its neighbour and a cut never splits one.
bool starts_character(std::string_view s, std::size_t i) {
    return i == 0 || (static_cast<unsigned char>(s[i]) & 0xC0U) != 0x80U;
}

// Counts characters, not bytes: one written in three UTF-8 bytes counts once. The limits for shown
// values and the typed name both go by this count.
std::size_t character_count(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        n += starts_character(s, i) ? 1 : 0;
    return n;
}

// The first n characters of s (all of it when it has fewer).
std::string first_characters(std::string_view s, std::size_t n) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (starts_character(s, i) && seen++ == n)
            return std::string(s.substr(0, i));
    return std::string(s);
}

// ---- Other programs' analysis ----

const std::array<const char*, 5> FORMAT_HEADS{
    "help-files-formats-col-props",      "help-files-formats-col-score",
    "help-files-formats-col-candidates", "help-files-formats-col-territory",
    "help-files-formats-col-policy",
};

// Also what captions gives the search index for this figure, so the index finds the headings the
// table shows.
std::vector<std::string> format_heads() {
    std::vector<std::string> out;
    out.reserve(std::size(FORMAT_HEADS));
    for (const char* id : FORMAT_HEADS)
        out.push_back(i18n::tr(id));
    return out;
}

void formats_figure() {
    const FilesPalette pal = files_palette();
    const std::vector<std::string> heads = format_heads();
    const kit::Frame f = kit::begin_frame(FORMATS_HEIGHT);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float x0 = f.inner_min.x;
    const float y0 = f.inner_min.y;
    const float x1 = f.inner_max.x;
    // The width of one of the four yes-or-no columns, after 190 pixels for the name and
    // properties. A frame 590 wide gives 100 each, with centres at 240, 340, 440 and 540. On a
    // narrower frame it stops at 0 instead of going negative.
    const float v = std::max(x1 - x0 - 190, 0.0F) / 4;
    const auto column_centre = [&](std::size_t k) {
        return x0 + 190 + (static_cast<float>(k) + 0.5F) * v;
    };
    // Only the headings give way on a narrow page: the names and properties are the facts.
    kit::text_at(painter, 11, {x0 + 90, y0 + 9}, pal.mock.weak_text,
                 app::panels::widgets::fitting(heads[0], 11, 94), 0, 0.5F);
    // heads[0] belongs to the properties column, so the heading of tick column k is the one at k +
    // 1. The order has to match the keeps values in format_rows.
    for (std::size_t k = 0; k < 4; ++k)
        kit::text_at(painter, 11, {column_centre(k), y0 + 9}, pal.mock.weak_text,
                     app::panels::widgets::fitting(heads[k + 1], 11, std::max(v - 6, 0.0F)), 0.5F,
                     0.5F);
    painter.AddLine({x0, y0 + 19}, {x1, y0 + 19}, pal.mock.outline, 1);
    ImFont* mono = fonts::mono(ImGui::GetIO());
    const std::array<ProgramRow, 4> rows = format_rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const float y = y0 + 34 + 22 * static_cast<float>(r);
        // Every second row gets a pale band, painted before the row's text and marks so that it
        // lies under them.
        if (r % 2 == 1)
            painter.AddRectFilled({x0, y - 11}, {x1, y + 11},
                                  scaled_colour(pal.mock.faint_fill, 0.6F), 3);
        kit::text_at(painter, 11.5F, {x0 + 4, y}, pal.strong, std::string(rows[r].program), 0,
                     0.5F);
        const std::string props(rows[r].properties);
        // AddText places text by its top, so half the measured height is taken off to centre it on
        // the row; kit::text_at does the centring itself when there is no monospace face.
        if (mono != nullptr) {
            const ImVec2 size = mono->CalcTextSizeA(11, FLT_MAX, 0, props.c_str());
            painter.AddText(mono, 11, {x0 + 90, y - size.y * 0.5F}, pal.mock.text, props.c_str());
        } else {
            kit::text_at(painter, 11, {x0 + 90, y}, pal.mock.text, props, 0, 0.5F);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            const float c = column_centre(k);
            // A tick where the program's files keep this kind of analysis and a short dash where
            // they do not, so that a no is not mistaken for a cell left blank.
            if (rows[r].keeps[k]) {
                const std::array<ImVec2, 3> tick{
                    {{c - 5, y}, {c - 1.5F, y + 4}, {c + 5.5F, y - 4.5F}}};
                painter.AddPolyline(tick.data(), 3, CHECK_GREEN, ImDrawFlags_None, 2.2F);
            } else {
                painter.AddLine({c - 4, y}, {c + 4, y}, pal.mock.weak_text, 1.5F);
            }
        }
    }
    kit::end_frame();
}

}  // namespace

// One caption for each step of opening_scene, in its order; their number is the number of steps.
// The last has no entry in LANDING, which is how opening_shows knows it as the step after the
// landings.
std::vector<std::string> opening_captions(const FigureEnv& env) {
    using input::actions::Action;
    const auto key = [&](Action a) {
        // Answers the shortcut or, as the helper's name says, the menu path. The markup meant for
        // help pages is taken out because captions are plain text.
        return search::strip_markup(pages::shortcut_or_menu_path({env.keymap, env.apple_keys}, a));
    };
    return {
        i18n::tr("help-files-open-anim-drop"),
        i18n::tr("help-files-open-anim-menu", {{"key", key(Action::Open)}}),
        i18n::tr("help-files-open-anim-paste", {{"key", key(Action::PasteSgf)}}),
        i18n::tr("help-files-open-anim-server",
                 {{"server", search::strip_markup(pages::menu_path(Action::OpenFromServer))}}),
        i18n::tr("help-files-open-anim-replace"),
        i18n::tr("help-files-open-anim-lands"),
    };
}

// Reads the program's own menu table, so the figure follows a change of the File menu or of the
// reader's keys. Items that are neither separators nor plain actions are left out.
std::vector<FileMenuRow> file_menu_rows(const FigureEnv& env) {
    std::vector<FileMenuRow> out;
    for (const input::menus::MenuItem& item :
         input::menus::menu(input::menus::MenuTitle::File).rows) {
        if (item.kind == input::menus::ItemKind::Separator) {
            // An empty row stands for a separator: file_menu tells it by the missing action.
            out.push_back({});
        } else if (item.kind == input::menus::ItemKind::Action) {
            out.push_back({item.action, navigate::menu_label(item.action),
                           pages::first_chord({env.keymap, env.apple_keys}, item.action)
                               .value_or(std::string())});
        }
    }
    return out;
}

// The first five titles in the menu bar's order. opening_scene takes the first one for File and
// drops the menu from it, so File must stay first in the table.
std::vector<std::string> menu_bar_titles() {
    std::vector<std::string> out;
    for (const input::menus::MenuSpec& m : input::menus::MENUS) {
        if (out.size() == 5)
            break;
        out.push_back(app::panels::menu_bar::menu_title_text(m.title));
    }
    return out;
}

BarTitles sample_bar_titles() {
    const std::string document =
        i18n::tr("files-title", {{"kind", std::string("file")},
                                 {"name", i18n::tr("help-files-sample-file")},
                                 {"server", std::string()},
                                 {"black", std::string()},
                                 {"white", std::string()}});
    const auto bar = [&](const char* modified) {
        return i18n::tr("files-bar-title",
                        {{"document", document}, {"modified", std::string(modified)}});
    };
    // In the order clean, modified; opening_scene chooses between them by the title kind
    // opening_shows answers.
    return {bar("no"), bar("yes")};
}

// Says what the miniature window shows at a moment of the story, without drawing. In step 0 the
// default state stands at phase 0.5 and the opened game at 0.7, as the landing is at 0.62.
OpeningShows opening_shows(std::size_t step, float phase, std::size_t last_move) {
    // The step is tested first, and that keeps the index inside LANDING: the last step is past its
    // end and counts as landed at any phase.
    if (step >= LANDING.size() || phase > LANDING[step])
        return {true, last_move, ShownTitle::Clean};
    // The replace step starts from a game that is already open and edited: an early position, the
    // tenth entry of the main line or the last one of a shorter line, under the modified title.
    // After its landing the clean title returns.
    if (step == 4)
        return {false, std::min<std::size_t>(9, last_move), ShownTitle::Modified};
    return {};
}

// Brings the state into step with the sample game and the selection. It is cheap when nothing
// changed: the whole game's text is made when it is missing, the branch's when the selected node
// is another than the one it was made for.
void refresh_clipboard(ClipboardState& state, const demo::Demo& demo) {
    const std::string language = i18n::current_langid();
    if (state.language != language) {
        // The sample game was made again: nothing keyed by its old nodes is kept.
        state.layout = {};
        state.game_tokens.clear();
        // Cleared along with the tokens, because a key of the new game could equal the old one and
        // make the stale text pass for current.
        state.branch_for.reset();
        state.branch_tokens.clear();
        // A starting selection for a reader who has not chosen a node yet; afterwards the stored
        // path is followed in the new game.
        if (state.selected_path.empty() && demo.main_line.size() > 1)
            state.selected_path = node_path(demo.game, demo.node_at(14));
        state.selected = node_at_path(demo.game, state.selected_path);
        state.language = language;
    }
    (void)navigate::tree_layout(state.layout, demo, state.selected);
    // Tokens of a saved game are not empty, so emptiness serves as the mark that they have to be
    // made.
    if (state.game_tokens.empty())
        state.game_tokens = sgf_tokens(saved_sgf(demo, false), GAME_VALUE_CHARACTERS);
    // The check compares against the node the text was made for, so choosing the same node again
    // costs nothing.
    if (state.branch_for != state.selected) {
        state.branch_tokens = sgf_tokens(
            sgf::to_text(game::subtree_to_sgf(demo.game, state.selected)), BRANCH_VALUE_CHARACTERS);
        state.branch_for = state.selected;
    }
}

// The nodes the chosen command would copy: all of them, or the selected node with everything below
// it. state.selected must belong to this demo, so refresh_clipboard has to run first.
std::vector<game::NodeKey> taken_nodes(const ClipboardState& state, const demo::Demo& demo) {
    if (state.whole_game)
        return demo.game.all_nodes();
    std::vector<game::NodeKey> out;
    std::vector<game::NodeKey> todo{state.selected};
    // A stack in place of recursion, so a long line of play does not deepen the call stack.
    // Children go on in reverse, which brings the first child off first: a node A with children B
    // and D, and C below B, comes out as A, B, C, D.
    while (!todo.empty()) {
        const game::NodeKey at = todo.back();
        todo.pop_back();
        out.push_back(at);
        const auto children = demo.game.entry(at).children();
        todo.insert(todo.end(), children.rbegin(), children.rend());
    }
    return out;
}

std::string typed_prefix(std::string_view name, float p) {
    // A NaN would pass through the clamp and then be converted to an integer, which is undefined,
    // so it is read as the start.
    const float q = std::isnan(p) ? 0.0F : std::clamp(p, 0.0F, 1.0F);
    const std::size_t c = character_count(name);
    // The factor 2 has the name complete at half the step. Four characters give 2 at phase 0.25, 3
    // at 0.3, where 2.4 is rounded up, and 4 from 0.5 on, where the minimum holds the count at the
    // name's length.
    return first_characters(
        name, std::min<std::size_t>(static_cast<std::size_t>(std::ceil(
                                        2.0 * static_cast<double>(q) * static_cast<double>(c))),
                                    c));
}

// Splits saved text into pieces with a kind for colouring, in one pass and for display only: line
// breaks of the text are dropped, long values are cut and reading ends at the fifth node. The
// start of a game such as (;GM[1] becomes the pieces (, ;, GM, [, 1 and ].
std::vector<SgfToken> sgf_tokens(std::string_view text, std::size_t limit) {
    std::vector<SgfToken> out;
    const auto add = [&](std::string piece, SgfTokenKind kind) {
        out.push_back({std::move(piece), kind});
    };
    std::string pending;
    // Set at a property's name and kept until the next one, so all the values of a property with
    // several are coloured alike.
    bool analysis = false;
    std::size_t nodes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The file's own line breaks are dropped; the ones shown are put in before nodes below,
        // and flow adds more where the width runs out.
        if (c == '\n' || c == '\r')
            continue;
        if (c == ';') {
            // Four nodes are shown, and the fifth is replaced by a closing mark. A semicolon
            // inside a value does not count, as values are read to their end further down.
            if (++nodes > 4) {
                add("\xE2\x80\xA6", SgfTokenKind::Punctuation);
                return out;
            }
            // A node from the second on starts a new line; the first stays beside the bracket that
            // opens the game.
            if (nodes > 1)
                add("\n", SgfTokenKind::Punctuation);
            add(";", SgfTokenKind::Punctuation);
        } else if (c >= 'A' && c <= 'Z') {
            pending += c;
            // Capitals are gathered until the next character opens a value, which makes a
            // two-letter name one piece and settles its kind before its values are read.
            if (i + 1 < text.size() && text[i + 1] == '[') {
                analysis = is_analysis_property(pending);
                add(pending,
                    analysis ? SgfTokenKind::AnalysisProperty : SgfTokenKind::GameProperty);
                pending.clear();
            }
        } else if (c == '[') {
            std::string value;
            std::size_t j = i + 1;
            for (; j < text.size() && text[j] != ']'; ++j) {
                // A backslash takes the next character with it, so an escaped closing bracket does
                // not end the value. Both characters are kept, as the figure shows the text as it
                // is written.
                if (text[j] == '\\' && j + 1 < text.size()) {
                    value += text[j];
                    ++j;
                }
                // A line break in a value would break the drawn line without flow knowing, so a
                // space takes its place.
                value += text[j] == '\n' ? ' ' : text[j];
            }
            add("[", SgfTokenKind::Punctuation);
            const SgfTokenKind kind =
                analysis ? SgfTokenKind::AnalysisValue : SgfTokenKind::GameValue;
            // The limit is in characters and the size shown is the whole value's in bytes. With a
            // limit of 12, a value of 40 characters shows its first 12 and then the size of all
            // 40; one of exactly 12 is shown in full.
            if (character_count(value) > limit) {
                add(first_characters(value, limit) + "\xE2\x80\xA6", kind);
                add(" (" + i18n::format_size(value.size()) + ")", SgfTokenKind::Size);
            } else {
                add(value, kind);
            }
            add("]", SgfTokenKind::Punctuation);
            // i now stands on the closing bracket and the loop's own step goes past it. When no
            // bracket was found it stands at the text's end and the loop finishes.
            i = j;
        } else {
            add(std::string(1, c), SgfTokenKind::Punctuation);
        }
    }
    return out;
}

// The height without drawing, from the same flow and font as the painted text; it agrees with the
// figure when given the same width.
float sgf_text_height(const std::vector<SgfToken>& tokens, float width) {
    return flow(tokens, sgf_font(), width).second;
}

std::string saved_sgf(const demo::Demo& demo, bool maps) {
    // The made-up state of a document with the sample's game and analyses, so that the text comes
    // from the program's own saving code and shows what a real save would write.
    const document::SaveState state{demo.game, demo.analyses, {}, {std::string(SAMPLE_MODEL)}, {}};
    return document::attach_analysis(state.game, &state, maps);
}

std::array<ProgramRow, 4> format_rows() {
    // The four yes-or-no values follow the order of FORMAT_HEADS after its first entry: score,
    // candidates, territory and policy.
    return {{
        {"Moriv.AI", "MVA", {true, true, true, true}},
        {"KaTrain", "KT", {true, true, true, true}},
        {"Lizzie", "LZ, LZOP", {true, true, false, false}},
        {"Sabaki", "SBKV, SBKS", {true, false, false, false}},
    }};
}

// One caption for each step of servers_scene, in its order. The button names are put in from the
// same texts the mock buttons use, so caption and button cannot differ in a translation.
std::vector<std::string> server_captions() {
    return {
        i18n::tr("help-files-servers-anim-add", {{"add", i18n::tr("servers-add-source")}}),
        i18n::tr("help-files-servers-anim-server"),
        i18n::tr("help-files-servers-anim-name", {{"look_up", i18n::tr("servers-look-up")}}),
        i18n::tr("help-files-servers-anim-pick", {{"add", i18n::tr("servers-add")}}),
        i18n::tr("help-files-servers-anim-list"),
        i18n::tr("help-files-servers-anim-open"),
    };
}

void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    // Checked before the cast, so a byte past the chapter's figures draws nothing.
    if (index >= FIGURE_COUNT)
        return;
    switch (static_cast<FilesFigure>(index)) {
        case FilesFigure::Opening:
            opening_figure(env, store);
            return;
        case FilesFigure::Browser:
            browser_figure(env, store);
            return;
        case FilesFigure::Servers:
            servers_figure(store);
            return;
        case FilesFigure::Saving:
            saving_figure(env, store);
            return;
        case FilesFigure::Clipboard:
            clipboard_figure(env, store);
            return;
        case FilesFigure::Formats:
            formats_figure();
            return;
        default:
            // An index within the count but without a case gets the placeholder frame, not an
            // empty area.
            figure_to_come(index, env, store);
            return;
    }
}

// The caption texts that are the same for every reader, without an environment; shown_captions
// gives the ones that depend on the reader's keys.
std::vector<std::string> captions(std::uint8_t index) {
    if (index >= FIGURE_COUNT)
        return {};
    switch (static_cast<FilesFigure>(index)) {
        case FilesFigure::Opening:
            // The steps that name a key or a menu differ from reader to reader.
            return {i18n::tr("help-files-open-anim-drop"), i18n::tr("help-files-open-anim-replace"),
                    i18n::tr("help-files-open-anim-lands")};
        case FilesFigure::Browser:
            return {i18n::tr("help-files-browser-part-bar"),
                    i18n::tr("help-files-browser-part-places"),
                    i18n::tr("help-files-browser-part-list"),
                    i18n::tr("help-files-browser-part-details")};
        case FilesFigure::Servers:
            return server_captions();
        case FilesFigure::Saving:
            return {i18n::tr("help-files-save-legend-game"),
                    i18n::tr("help-files-save-legend-analysis")};
        case FilesFigure::Clipboard:
            return {i18n::tr("help-files-clip-hint")};
        case FilesFigure::Formats:
            return format_heads();
        default:
            return {};
    }
}

// The opening figure's captions as this reader sees them, with keys and menu paths filled in; for
// the other figures it answers the same as captions.
std::vector<std::string> shown_captions(std::uint8_t index, const FigureEnv& env) {
    if (index == static_cast<std::uint8_t>(FilesFigure::Opening))
        return opening_captions(env);
    return captions(index);
}

}  // namespace moriv::app::help::examples::files
