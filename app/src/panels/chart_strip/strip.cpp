/*
 * Draws the bar along the bottom of a chart area, with measure toggles, a legend and the
 * evaluation, and reports the room left above it for the plot. show() first measures the wanted
 * parts in pixels, has layout_rows() spread them over rows, and then draws each at its place. The
 * legend is built as a list of measured pieces and the evaluation as split texts, so that
 * measuring and drawing work from the same data. User choices are written to a ChartView: the
 * toggles change the copy in the outcome, while menu() edits the caller's directly. Everything
 * here needs a current ImGui context, and drawing needs an open window.
 */
#include "panels/chart_strip/strip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "panels/menu_bar/rows.h"
#include "ui/access.h"
#include "ui/contrast.h"
#include "ui/interface_style.h"
#include "ui/ui_state.h"
#include "widgets/icon_widgets.h"
#include "widgets/text.h"

namespace moriv::app::panels::chart_strip {
namespace {

using areas::ChartMeasure;

// These lengths and text sizes are in points and go through pt() before they meet pixel
// coordinates.
constexpr float SIDE_MARGIN = 8.0F;
constexpr float PART_HEIGHT = 22.0F;
constexpr float ITEM_GAP = 6.0F;
constexpr float LEGEND_SIZE = 11.0F;
constexpr float EVAL_SIZE = 13.0F;
// Sets the order of both the toggles and the menu entries. buttons_width() counts on three of
// them.
constexpr ChartMeasure MEASURES[] = {ChartMeasure::Points, ChartMeasure::Winrate,
                                     ChartMeasure::Territory};

const ui::Rgba OUTLINE = ui::rgb(84, 84, 90);

// A minimum or maximum where an operand that is not a number gives way to the other.
float min_of(float a, float b) {
    // std::min on its own would return a when a is not a number, because no comparison with it
    // holds.
    if (std::isnan(a))
        return b;
    if (std::isnan(b))
        return a;
    return std::min(a, b);
}

float max_of(float a, float b) {
    if (std::isnan(a))
        return b;
    if (std::isnan(b))
        return a;
    return std::max(a, b);
}

// A length of the strip in points, in pixels: the strip grows with the interface scale.
float pt(float points) {
    return points * widgets::points();
}

// The interface font baked nearest the size in pixels, which draws and measures text at it.
ImFont* font_at(float size) {
    return fonts::for_size(ImGui::GetIO(), size);
}

// The width in pixels of a text at `size` points.
float text_width(float size, const std::string& text) {
    // The huge maximum width and the zero wrap width keep the text on one unbroken line. Font and
    // size must be those strip_text() uses, or the layout won't match what is drawn.
    return font_at(pt(size))->CalcTextSizeA(pt(size), 1e9F, 0, text.c_str()).x;
}

// A text at `size` points with its left edge at x and its middle at `mid`.
void strip_text(
    ImDrawList& dl, float size, float x, float mid, ui::Rgba colour, const std::string& text) {
    dl.AddText(font_at(pt(size)), pt(size), ImVec2(x, mid - pt(size) / 2), ui::to_draw(colour),
               text.c_str());
}

access::Bounds bounds_of(ImVec2 a, ImVec2 b) {
    // Turns two opposite corners into an origin and a size.
    return access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y};
}

// ---- the legend: a run of measured pieces ----

struct Piece {
    // Label pieces draw their text. Swatch, Mark and Diamond show it on hover, and Space takes up
    // width and draws nothing.
    enum class Kind : std::uint8_t { Swatch, Mark, Diamond, Label, Space };
    Kind kind = Kind::Label;
    float width = 0;
    std::string text;  // the label, or the hover text
    ui::Rgba colour;
    // Used by Mark alone, in pixels.
    float radius = 0;
};

float mark_radius(std::uint64_t k) {
    // Lower classes get larger dots: class 0 has a radius of 5 points, class 3 has 3.2, and from
    // class 5 on it stays at 2. The test also keeps the unsigned 5 - k from wrapping.
    return k <= 5 ? 2.0F + 0.6F * static_cast<float>(5 - k) : 2.0F;
}

ui::Rgba class_colour(const ChartStripInput& in, std::uint64_t k) {
    if (in.class_colors.empty())
        return ui::rgb(160, 160, 160);
    // Classes beyond the colour list share its last colour. The empty list is handled above, so
    // size() - 1 can't wrap.
    return in.class_colors[std::min<std::size_t>(k, in.class_colors.size() - 1)];
}

// The default colour is worked out again at each call, so it follows the current style. The width
// is measured at LEGEND_SIZE, the size draw_legend() draws labels with.
Piece label(std::string text, ui::Rgba colour = strip_colours().weak) {
    Piece p;
    p.kind = Piece::Kind::Label;
    p.width = text_width(LEGEND_SIZE, text);
    p.text = std::move(text);
    p.colour = colour;
    return p;
}

Piece space(float width) {
    Piece p;
    p.kind = Piece::Kind::Space;
    p.width = width;
    return p;
}

Piece mark(const ChartStripInput& in, std::uint64_t k, std::string hover) {
    Piece p;
    p.kind = Piece::Kind::Mark;
    p.radius = pt(mark_radius(k));
    // The diameter plus 3 points of air: 13 points for class 0. draw_legend() centres the dot in
    // this width.
    p.width = 2 * p.radius + pt(3);
    p.colour = class_colour(in, k);
    p.text = std::move(hover);
    return p;
}

void add_highlights(std::vector<Piece>& out) {
    Piece d;
    d.kind = Piece::Kind::Diamond;
    d.width = pt(10);
    d.text = i18n::tr("review-legend-highlights.tooltip");
    out.push_back(d);
    out.push_back(label(i18n::tr("review-legend-highlights")));
}

// Lists the pieces from left to right: the decided swatch, the player if the filter names one,
// then the marks for the filter's kind.
std::vector<Piece> legend_pieces(const ChartStripInput& in) {
    std::vector<Piece> out;
    Piece swatch;
    swatch.kind = Piece::Kind::Swatch;
    swatch.width = pt(12);
    swatch.text = i18n::tr("review-legend-decided-tooltip", {{"percent", 95.0}, {"moves", 5.0}});
    out.push_back(swatch);
    out.push_back(label(i18n::tr("review-legend-decided")));
    // A space has the usual gap on both sides, so this one sets the next piece 6 + 2 + 6 = 14
    // points away from the label.
    out.push_back(space(pt(8 - ITEM_GAP)));
    if (in.filter.player == 0 || in.filter.player == 1) {
        out.push_back(label(i18n::tr("review-legend-player",
                                     {{"player", in.filter.player == 0 ? "black" : "white"}})));
    }
    const std::uint64_t count = in.classes.thresholds.size();
    switch (in.filter.kind) {
        case review::FindingsKind::Mistakes:
        case review::FindingsKind::All: {
            // Marks run from class 0 to the floor class inclusive, cut at the last class there is:
            // with five thresholds, a floor of 2 gives three marks and a floor of 9 gives five.
            // The test for zero keeps count - 1 from wrapping, and the loop's own test then adds
            // no mark.
            const std::uint64_t last = count == 0 ? 0 : std::min(count - 1, in.floor_class);
            for (std::uint64_t k = 0; k <= last && count > 0; ++k)
                out.push_back(mark(in, k, review::classes::class_name(in.classes, k)));
            out.push_back(label(i18n::tr("review-legend-mistakes")));
            if (in.filter.kind == review::FindingsKind::All)
                add_highlights(out);
            break;
        }
        case review::FindingsKind::Highlights:
            add_highlights(out);
            break;
        case review::FindingsKind::Class:
            // No hover text, since the class name stands right beside the mark.
            out.push_back(mark(in, in.filter.class_index, {}));
            out.push_back(label(review::classes::class_name(in.classes, in.filter.class_index)));
            break;
    }
    return out;
}

float run_width(const std::vector<Piece>& pieces) {
    float w = 0;
    // Gaps lie between pieces, so three pieces have two. The gap must be the one draw_legend()
    // steps by.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        w += pieces[i].width + (i > 0 ? pt(ITEM_GAP) : 0);
    return w;
}

void hover_text(ImVec2 a, ImVec2 b, const std::string& text) {
    // The rectangle test is geometry alone, so the window test is needed to keep quiet when
    // another window lies on top. The "%s" keeps a percent sign in the text from being read as a
    // format.
    if (!text.empty() && ImGui::IsMouseHoveringRect(a, b) && ImGui::IsWindowHovered())
        ImGui::SetTooltip("%s", text.c_str());
}

// Walks the pieces with a running x and gathers the label texts into one string for the
// accessibility tree.
void draw_legend(ImDrawList& dl, ImVec2 at, const std::vector<Piece>& pieces) {
    float x = at.x;
    const float mid = at.y + pt(PART_HEIGHT) / 2;
    std::string all;
    for (const Piece& p : pieces) {
        // The swatch and the hover areas are 12 points high, centred on the middle of the row.
        const ImVec2 a(x, mid - pt(6));
        const ImVec2 b(x + p.width, mid + pt(6));
        switch (p.kind) {
            case Piece::Kind::Swatch:
                dl.AddRectFilled(a, b, ui::to_draw(ui::Rgba{88, 60, 112, 128}), pt(2));
                dl.AddRect(a, b, ui::to_draw(ui::rgb(120, 120, 120)), pt(2), 0, pt(1));
                break;
            case Piece::Kind::Mark: {
                const ImVec2 c(x + p.width / 2, mid);
                dl.AddCircleFilled(c, p.radius, ui::to_draw(p.colour));
                dl.AddCircle(c, p.radius, ui::to_draw(OUTLINE), 0, pt(1.2F));
                break;
            }
            case Piece::Kind::Diamond: {
                const ImVec2 c(x + p.width / 2, mid);
                const float r = pt(3.5F);
                const ImVec2 pts[4] = {ImVec2(c.x, c.y - r), ImVec2(c.x + r, c.y),
                                       ImVec2(c.x, c.y + r), ImVec2(c.x - r, c.y)};
                dl.AddConvexPolyFilled(pts, 4, ui::to_draw(ui::rgb(230, 190, 60)));
                dl.AddPolyline(pts, 4, ui::to_draw(OUTLINE), ImDrawFlags_Closed, pt(1.2F));
                break;
            }
            case Piece::Kind::Label:
                strip_text(dl, LEGEND_SIZE, x, mid, p.colour, p.text);
                all += (all.empty() ? "" : " ") + p.text;
                break;
            case Piece::Kind::Space:
                break;
        }
        // A label's text is already on screen, so it gets no tooltip.
        if (p.kind != Piece::Kind::Label)
            hover_text(a, b, p.text);
        x += p.width + pt(ITEM_GAP);
    }
    if (access::listening())
        access::add(access::Role::Group, i18n::tr("access-chart-legend"), all,
                    bounds_of(ImVec2(at.x, at.y), ImVec2(x, at.y + pt(PART_HEIGHT))));
}

// ---- the evaluation ----

struct EvalRuns {
    std::string lead;
    std::string spread;  // from the "±" on; empty when the score has none
    std::string winrate;
    std::string hidden;  // the note while the figures are hidden
};

// Splits the score text so that its spread can be drawn smaller and weaker: "B+3.5 ±2.1" becomes
// "B+3.5" and "±2.1".
EvalRuns eval_runs(const ChartStripInput& in) {
    EvalRuns r;
    if (!in.eval) {
        // The caller's note wins, and the general one stands in when it is empty. A filled hidden
        // text is what makes eval_width() and draw_eval() leave out the figures.
        r.hidden = in.eval_hidden.empty() ? i18n::tr("review-eval-hidden") : in.eval_hidden;
        return r;
    }
    const std::string& score = in.eval->first;
    const auto space_at = score.find(' ');
    // The sign is two bytes in UTF-8, hence the length of 2. A score with a space but no such sign
    // after it stays whole as the lead.
    if (space_at != std::string::npos && score.compare(space_at + 1, 2, "\xc2\xb1") == 0) {
        r.lead = score.substr(0, space_at);
        r.spread = score.substr(space_at + 1);
    } else {
        r.lead = score;
    }
    r.winrate = in.eval->second;
    return r;
}

// Mirrors the steps of draw_eval(): the sizes and the gaps of 4 and 10 points must be changed in
// both, or the text will not fit its slot.
float eval_width(const EvalRuns& r) {
    if (!r.hidden.empty())
        return text_width(LEGEND_SIZE, r.hidden);
    float w = text_width(EVAL_SIZE, r.lead);
    if (!r.spread.empty())
        w += pt(4) + text_width(LEGEND_SIZE, r.spread);
    return w + pt(10) + text_width(EVAL_SIZE, r.winrate);
}

// width is the reserved slot, which can be wider than the present text. The text starts at the
// slot's left edge, and the hover area and the accessible bounds cover the whole slot.
void draw_eval(ImDrawList& dl, ImVec2 at, const EvalRuns& r, float width) {
    const float mid = at.y + pt(PART_HEIGHT) / 2;
    const StripColours colours = strip_colours();
    std::string shown;
    if (!r.hidden.empty()) {
        strip_text(dl, LEGEND_SIZE, at.x, mid, colours.weak, r.hidden);
        shown = r.hidden;
    } else {
        float x = at.x;
        strip_text(dl, EVAL_SIZE, x, mid, colours.text, r.lead);
        x += text_width(EVAL_SIZE, r.lead);
        shown = r.lead;
        if (!r.spread.empty()) {
            x += pt(4);
            strip_text(dl, LEGEND_SIZE, x, mid, colours.weak, r.spread);
            x += text_width(LEGEND_SIZE, r.spread);
            shown += " " + r.spread;
        }
        x += pt(10);
        strip_text(dl, EVAL_SIZE, x, mid, colours.text, r.winrate);
        shown += " " + r.winrate;
    }
    const ImVec2 b(at.x + width, at.y + pt(PART_HEIGHT));
    hover_text(at, b, i18n::tr("review-eval-hidden.tooltip"));
    if (access::listening())
        access::add(access::Role::Text, i18n::tr("access-chart-eval", {{"eval", shown}}), shown,
                    bounds_of(at, b));
}

// ---- the buttons ----

constexpr float TOGGLE_SIDE = 22.0F;

ui::Icon measure_icon(ChartMeasure m) {
    switch (m) {
        case ChartMeasure::Points:
            return ui::Icon::PlusMinus;
        case ChartMeasure::Winrate:
            return ui::Icon::Percent;
        case ChartMeasure::Territory:
            return ui::Icon::Picture;
    }
    return ui::Icon::PlusMinus;
}

float buttons_width() {
    // Three sides of 22 and two gaps come to 68 points. The gap is the item spacing pushed in
    // draw_buttons().
    return pt(3 * TOGGLE_SIDE + 2);  // 1 point between toggles
}

void draw_buttons(ImVec2 at, areas::ChartView& view) {
    // The toggles are ImGui items placed by the cursor, unlike the other parts, which go straight
    // to the draw list.
    ImGui::SetCursorScreenPos(ImVec2(at.x, at.y + pt(PART_HEIGHT - TOGGLE_SIDE) / 2));
    // Only the horizontal spacing is replaced. The push must be matched by the PopStyleVar() after
    // the loop, or the spacing leaks into later widgets.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(pt(1), ImGui::GetStyle().ItemSpacing.y));
    bool first = true;
    for (ChartMeasure m : MEASURES) {
        if (!first)
            ImGui::SameLine();
        first = false;
        // The toggles act as a radio group: a press picks that measure, and pressing the active
        // one changes nothing.
        if (widgets::icon_toggle(measure_icon(m), measure_label(m), view.measure == m,
                                 pt(TOGGLE_SIDE)))
            view.measure = m;
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", measure_tooltip(m).c_str());
    }
    ImGui::PopStyleVar();
}

}  // namespace

StripColours strip_colours() {
    const ImGuiStyle& style = ImGui::GetStyle();
    // The panel colour may be translucent, so it is laid over the window colour and that over
    // black. Both text colours are then adjusted against the resulting background.
    const ui::Rgba background = ui::over_background(
        settings_sync::chrome_in_force().panel,
        ui::over_background(ui::from_style(style.Colors[ImGuiCol_WindowBg]), ui::rgb(0, 0, 0)));
    return StripColours{
        ui::readable_on(ui::from_style(style.Colors[ImGuiCol_Text]), background),
        ui::readable_on(ui::from_style(style.Colors[ImGuiCol_TextDisabled]), background),
        background};
}

// Tries one row for all, then the legend on a second row below the others, and last a row per part
// in the given order. The x values returned are offsets from the row's left edge. No parts give no
// rows.
StripRows layout_rows(const std::vector<std::pair<StripPart, float>>& parts, float width) {
    StripRows rows;
    if (parts.empty())
        return rows;
    const auto fits = [width](const std::vector<std::pair<StripPart, float>>& some) {
        // n parts need n - 1 gaps. The list must not be empty, or the unsigned subtraction wraps;
        // the early return and the test of others below see to that.
        float need = PART_GAP * static_cast<float>(some.size() - 1);
        for (const auto& [p, w] : some)
            need += w;
        // A need that is not a number makes this false, so such parts count as not fitting.
        return width >= need;
    };
    std::vector<std::vector<std::pair<StripPart, float>>> grouped;
    if (fits(parts)) {
        grouped.push_back(parts);
    } else {
        std::vector<std::pair<StripPart, float>> others;
        std::optional<std::pair<StripPart, float>> legend;
        for (const auto& p : parts) {
            if (p.first == StripPart::Legend)
                legend = p;
            else
                others.push_back(p);
        }
        if (legend && !others.empty() && fits(others)) {
            grouped.push_back(others);
            grouped.push_back({*legend});
        } else {
            for (const auto& p : parts)
                grouped.push_back({p});
        }
    }
    for (const auto& group : grouped) {
        // Room taken at the left by the buttons and at the right by the evaluation, gap included.
        // Both are found before any part is placed, because the legend depends on both whatever
        // the order of the parts.
        float b = 0;
        float e = 0;
        for (const auto& [p, w] : group) {
            if (p == StripPart::Buttons)
                b = w + PART_GAP;
            if (p == StripPart::Evaluation)
                e = w + PART_GAP;
        }
        std::vector<PlacedPart> row;
        for (const auto& [p, w] : group) {
            float x = 0;
            switch (p) {
                case StripPart::Buttons:
                    x = 0;
                    break;
                case StripPart::Legend:
                    // Centred in the row, moved left if it would reach the evaluation, but not
                    // over the buttons. In a width of 600 with a legend of 300, e = 200 and b =
                    // 90, the centre gives 150, the evaluation allows 100, and 100 it is. Alone in
                    // its row and too wide, it starts at 0.
                    x = max_of(min_of((width - w) / 2, width - e - w), b);
                    break;
                case StripPart::Evaluation:
                    // Flush with the right edge, unless that would run into the buttons.
                    x = max_of(width - w, b);
                    break;
            }
            row.push_back(PlacedPart{p, x});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

float strip_height(std::size_t rows) {
    // In points, so show() scales it. The extra 4 are the strip's padding, 3 of them above the
    // first row. No rows take no height at all.
    return rows == 0 ? 0.0F : ROW_HEIGHT * static_cast<float>(rows) + 4;
}

// Names a measure for both the toggles and the menu. The empty result after the switch is for a
// value outside the enumeration.
std::string measure_label(ChartMeasure m) {
    switch (m) {
        case ChartMeasure::Points:
            return i18n::tr("review-measure-points");
        case ChartMeasure::Winrate:
            return i18n::tr("review-measure-winrate");
        case ChartMeasure::Territory:
            return i18n::tr("review-measure-territory");
    }
    return {};
}

std::string measure_tooltip(ChartMeasure m) {
    switch (m) {
        case ChartMeasure::Points:
            return i18n::tr("review-measure-points.tooltip");
        case ChartMeasure::Winrate:
            return i18n::tr("review-measure-winrate.tooltip");
        case ChartMeasure::Territory:
            return i18n::tr("review-measure-territory.tooltip");
    }
    return {};
}

// Draws into the rectangle from min to max and returns what is left of it, with the view as the
// toggles changed it. The input itself is not altered, so a press takes effect once the caller
// keeps the returned view.
StripOutcome show(ImGuiID id, ImVec2 min, ImVec2 max, const ChartStripInput& input) {
    StripOutcome out{min, max, input.view};
    const areas::ChartView& view = input.view;
    const std::vector<Piece> legend = view.legend ? legend_pieces(input) : std::vector<Piece>{};
    const EvalRuns eval = eval_runs(input);

    // The evaluation's slot only grows, so that the right end does not jitter as the figures
    // change; it is kept per area in the toolkit's store.
    ImGui::PushID(static_cast<int>(id));
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    // Made after PushID(), so each area id has a slot width of its own.
    const ui_state::Id eval_key = ImGui::GetID("chart_bar_2");
    float eval_w = ui_state::temp_f32(ctx, eval_key).value_or(0.0F);
    if (view.eval) {
        const float measured = eval_width(eval);
        // Half a pixel of tolerance keeps tiny differences from being stored: with 120 kept, 118
        // and 120.3 change nothing and 125 becomes the new width.
        if (measured > eval_w + 0.5F) {
            eval_w = measured;
            ui_state::store(ctx, eval_key, eval_w);
        }
    }
    std::vector<std::pair<StripPart, float>> parts;
    if (view.measure_buttons)
        parts.emplace_back(StripPart::Buttons, buttons_width());
    if (view.legend)
        parts.emplace_back(StripPart::Legend, run_width(legend));
    if (view.eval)
        parts.emplace_back(StripPart::Evaluation, eval_w);
    // Takes the margin off both sides, and an area narrower than that gives 0 and not a negative
    // width.
    const float row_width = std::max(0.0F, max.x - min.x - 2 * pt(SIDE_MARGIN));
    StripRows rows = layout_rows(parts, row_width);
    // A legend on a row of its own would leave the plot too low to read: it goes, the plot is
    // what the area is for.
    if (view.legend && rows.size() > 1 &&
        max.y - min.y - pt(strip_height(rows.size())) < pt(PLOT_ROOM)) {
        // The rows are laid out again, since the remaining parts may need fewer of them. A legend
        // that is the only part has a single row and so isn't dropped here.
        std::erase_if(parts, [](const auto& p) { return p.first == StripPart::Legend; });
        rows = layout_rows(parts, row_width);
    }
    const float height = pt(strip_height(rows.size()));
    // With nothing to draw the whole rectangle stays with the plot. This exit needs its own
    // PopID() to balance the push above.
    if (rows.empty()) {
        ImGui::PopID();
        return out;
    }
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    const access::NodeId strip =
        !access::listening() ? 0
                             : access::add(access::Role::Group, i18n::tr("access-chart-bars"), {},
                                           bounds_of(ImVec2(min.x, max.y - height), max));
    access::Scope scope(strip);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The strip hangs from the bottom edge, and its rows are counted downwards from its top, 3
        // points in.
        const float top = max.y - height + pt(3 + ROW_HEIGHT * static_cast<float>(r));
        for (const PlacedPart& placed : rows[r]) {
            const ImVec2 at(min.x + pt(SIDE_MARGIN) + placed.x, top);
            switch (placed.part) {
                case StripPart::Buttons:
                    // Gets the outcome's view and not the input's, which is how a press reaches
                    // the caller.
                    draw_buttons(at, out.view);
                    break;
                case StripPart::Legend:
                    draw_legend(dl, at, legend);
                    break;
                case StripPart::Evaluation:
                    draw_eval(dl, at, eval, eval_w);
                    break;
            }
        }
    }
    ImGui::PopID();
    // The plot ends where the strip begins; its other edges stay as given.
    out.plot_max.y = max.y - height;
    return out;
}

// Edits the view in place. For the plain switches ImGui flips the flag through the pointer it is
// handed.
void menu(areas::ChartView& view) {
    menu_bar::menu_heading(i18n::tr("review-chart-menu-measure"));
    for (ChartMeasure m : MEASURES) {
        if (ImGui::MenuItem(measure_label(m).c_str(), nullptr, view.measure == m))
            view.measure = m;
    }
    // Greyed out unless the measure is Points. The flag keeps its value meanwhile, so it applies
    // again on returning to that measure.
    ImGui::MenuItem(i18n::tr("review-chart-menu-score-band").c_str(), nullptr, &view.score_band,
                    view.measure == ChartMeasure::Points);
    ImGui::MenuItem(i18n::tr("review-chart-menu-phase-lines").c_str(), nullptr, &view.phase_lines);
    ImGui::Separator();
    ImGui::TextDisabled("%s", i18n::tr("review-chart-menu-show").c_str());
    ImGui::MenuItem(i18n::tr("review-chart-menu-plot").c_str(), nullptr, &view.plot);
    ImGui::MenuItem(i18n::tr("review-chart-menu-findings").c_str(), nullptr, &view.findings);
    // Switching an axis also sets its labels to the same state, on or off, overriding what they
    // were before. The y axis below does likewise.
    if (ImGui::MenuItem(i18n::tr("review-chart-menu-x-axis").c_str(), nullptr, &view.x_axis))
        view.x_labels = view.x_axis;
    if (ImGui::MenuItem(i18n::tr("review-chart-menu-y-axis").c_str(), nullptr, &view.y_axis))
        view.y_labels = view.y_axis;
    ImGui::MenuItem(i18n::tr("review-chart-menu-measure-buttons").c_str(), nullptr,
                    &view.measure_buttons);
    ImGui::MenuItem(i18n::tr("review-chart-menu-legend").c_str(), nullptr, &view.legend);
    ImGui::MenuItem(i18n::tr("review-chart-menu-eval").c_str(), nullptr, &view.eval);
    ImGui::Separator();
    ImGui::MenuItem(i18n::tr("review-chart-menu-hover-moves").c_str(), nullptr, &view.hover_moves);
    ImGui::MenuItem(i18n::tr("review-chart-menu-hover-position").c_str(), nullptr,
                    &view.hover_position);
}

}  // namespace moriv::app::panels::chart_strip
