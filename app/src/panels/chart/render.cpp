#include "panels/chart/render.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include <imgui_internal.h>

#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "panels/chart/texts.h"
#include "panels/chart_strip/strip.h"
#include "ui/access.h"
#include "ui/contrast.h"
#include "ui/kept_shapes.h"
#include "ui/ui_state.h"
#include "widgets/placement.h"
#include "widgets/text.h"

namespace moriv::app::panels::chart::render {

namespace {

// Points of smooth scroll per turn of the wheel: the toolkit counts turns, the zoom factor
// e^(0.0045 × dy) is written for points.
constexpr float WHEEL_POINTS = 50.0F;

float last_index(std::uint32_t count) {
    return count == 0 ? 0.0F : static_cast<float>(count - 1);
}

bool whole_line(ViewRange w, std::uint32_t count) {
    return w.start <= 0.0F && w.end >= last_index(count);
}

const std::vector<std::optional<float>>& measure_values(const ChartSeries& s, Measure m) {
    switch (m) {
        case Measure::Points:
            return s.score;
        case Measure::Winrate:
            return s.winrate;
        case Measure::Territory:
            return s.black_area;
    }
    return s.score;
}

// A plotted value past this is off the chart whatever the scale; held here, the curve's
// tangents stay finite even between two absurd imported leads of opposite signs. Non-finite
// values break the line like a gap.
constexpr float MAX_PLOTTED = 1e6F;

// ---- painting ----

class Painter {
public:
    // The labels are TEXT_SIZE points, at the interface scale's pixels a point.
    explicit Painter(ImDrawList* list)
        : list_(list),
          size_(TEXT_SIZE * widgets::points()),
          font_(fonts::for_size(ImGui::GetIO(), size_)) {}

    void rect(ImVec2 a, ImVec2 b, Rgba c, float rounding = 0) {
        list_->AddRectFilled(a, b, straight(c), rounding);
    }

    void line(ImVec2 a, ImVec2 b, Rgba c, float width) { list_->AddLine(a, b, straight(c), width); }

    // Without anti-aliased edges: the shading is laid out as thin pieces side by side, and a
    // feathered edge on each would leave a faint seam at every move.
    void quad(ImVec2 a, ImVec2 b, ImVec2 c, ImVec2 d, Rgba colour) {
        plain_quad(*list_, a, b, c, d, straight(colour));
    }

    // A strip from the edge a … b (in the colour) to the same edge moved down by dy (clear).
    void feather(ImVec2 a, ImVec2 b, float dy, Rgba colour) {
        const ImU32 solid = straight(colour);
        const ImU32 clear = solid & ~IM_COL32_A_MASK;
        quad_corners(*list_, {a, b, ImVec2(b.x, b.y + dy), ImVec2(a.x, a.y + dy)},
                     {solid, solid, clear, clear});
    }

    void triangle(ImVec2 a, ImVec2 b, ImVec2 c, Rgba colour) {
        list_->AddTriangleFilled(a, b, c, straight(colour));
    }

    void polyline(const std::vector<ImVec2>& points, Rgba c, float width, bool closed = false) {
        list_->AddPolyline(points.data(), static_cast<int>(points.size()), straight(c),
                           closed ? ImDrawFlags_Closed : ImDrawFlags_None, width);
    }

    void disc(ImVec2 centre, float radius, Rgba c) {
        list_->AddCircleFilled(centre, radius, straight(c), 24);
    }

    void ring(ImVec2 centre, float radius, Rgba c, float width) {
        list_->AddCircle(centre, radius, straight(c), 24, width);
    }

    void diamond(ImVec2 c, float r, Rgba fill, std::optional<Rgba> outline, float width) {
        const ImVec2 top(c.x, c.y - r);
        const ImVec2 right(c.x + r, c.y);
        const ImVec2 bottom(c.x, c.y + r);
        const ImVec2 left(c.x - r, c.y);
        if (fill.a > 0)
            list_->AddQuadFilled(top, right, bottom, left, straight(fill));
        if (outline)
            polyline({top, right, bottom, left}, *outline, width, true);
    }

    ImVec2 text_size(const std::string& s) const {
        return font_->CalcTextSizeA(size_, FLT_MAX, 0.0F, s.c_str());
    }

    // Text placed by an anchor: ax, ay are 0 (left/top), 0.5 (centre) or 1 (right/bottom).
    void text(ImVec2 at, float ax, float ay, const std::string& s, Rgba c) {
        const ImVec2 size = text_size(s);
        const ImVec2 pos(std::round(at.x - size.x * ax), std::round(at.y - size.y * ay));
        list_->AddText(font_, size_, pos, straight(c), s.c_str());
    }

    void mesh(const activity::WashMesh& m) {
        const ImVec2 uv = ImGui::GetDrawListSharedData()->TexUvWhitePixel;
        // Cell by cell, so that a large wash still fits the 16-bit indices of each command.
        for (std::size_t k = 0; k + 5 < m.indices.size(); k += 6) {
            const std::uint32_t v = m.indices[k];
            list_->PrimReserve(6, 4);
            const auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
            for (std::uint32_t q = 0; q < 4; ++q) {
                const activity::WashVertex& w = m.vertices[v + q];
                list_->PrimWriteVtx(ImVec2(w.pos.x, w.pos.y), uv, straight(w.colour));
            }
            for (std::size_t q = 0; q < 6; ++q)
                list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + (m.indices[k + q] - v)));
        }
    }

private:
    ImDrawList* list_;
    float size_;
    ImFont* font_;
};

// A filled mark's fill alone: what the outline is drawn over.
void paint_mark_fill(Painter& p, Vec2 at, float radius, bool highlight, Rgba colour) {
    const ImVec2 c(at.x, at.y);
    if (highlight)
        p.diamond(c, radius, colour, std::nullopt, 0.0F);
    else
        p.disc(c, radius, colour);
}

void paint_mark(Painter& p, Vec2 at, float radius, bool highlight, Rgba colour, bool hollow) {
    const ImVec2 c(at.x, at.y);
    if (!hollow) {
        paint_mark_fill(p, at, radius, highlight, colour);
        if (highlight)
            p.diamond(c, radius, Rgba{}, MARK_OUTLINE, 1.2F);
        else
            p.ring(c, radius, MARK_OUTLINE, 1.2F);
        return;
    }
    if (colour.a == 0)
        return;  // a fully transparent outline has no width
    if (highlight)
        p.diamond(c, radius, Rgba{}, colour, 1.4F);
    else
        p.ring(c, radius, colour, 1.4F);
}

void paint_glow(Painter& p, const PlotFrame& strip, const ChartSeries& s, std::size_t current) {
    if (const auto at = glow_position(strip, s, current))
        p.disc(ImVec2(at->x, at->y), GLOW_RADIUS, GLOW);
}

// ---- the card ----

void small_text(const std::string& s, std::optional<ImVec4> colour) {
    const float base = ImGui::GetFontSize();
    ImGui::SetWindowFontScale(11.0F * widgets::points() / base);
    if (colour)
        ImGui::PushStyleColor(ImGuiCol_Text, *colour);
    ImGui::TextUnformatted(s.c_str());
    if (colour)
        ImGui::PopStyleColor();
    ImGui::SetWindowFontScale(1.0F);
}

void weak_text(const std::string& s) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::TextUnformatted(s.c_str());
    ImGui::PopStyleColor();
}

void card_score_value(const std::string& text) {
    const std::size_t space = text.find(' ');
    const std::string_view rest =
        space == std::string::npos ? std::string_view() : std::string_view(text).substr(space + 1);
    if (space != std::string::npos && rest.starts_with("\xC2\xB1")) {
        ImGui::TextUnformatted(text.substr(0, space).c_str());
        ImGui::SameLine(0, 6);
        weak_text(std::string(rest));
        return;
    }
    ImGui::TextUnformatted(text.c_str());
}

void card_loss(Rgba colour) {
    weak_text(i18n::tr("board-chart-card-loss"));
    ImGui::SameLine(0, 0);
    ImGui::Dummy(ImVec2(10, 10));
    if (ImGui::IsItemVisible()) {
        const ImVec2 a = ImGui::GetItemRectMin();
        const ImVec2 b = ImGui::GetItemRectMax();
        ImGui::GetWindowDrawList()->AddCircleFilled(ImVec2((a.x + b.x) / 2, (a.y + b.y) / 2), 4.0F,
                                                    straight(colour), 16);
    }
}

std::vector<std::pair<int, std::string>> card_rows(const HoverTexts& t, Measure m) {
    switch (m) {
        case Measure::Points:
            return {{0, t.score}, {1, t.winrate}, {2, t.area}};
        case Measure::Winrate:
            return {{1, t.winrate}, {0, t.score}, {2, t.area}};
        case Measure::Territory:
            return {{2, t.area}, {0, t.score}, {1, t.winrate}};
    }
    return {};
}

void hover_rows(const HoverTexts& t,
                const std::optional<std::pair<std::string, std::size_t>>& note,
                const std::vector<std::pair<int, std::string>>& rows,
                std::span<const Rgba> colours) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 2));
    ImGui::TextUnformatted(t.title.c_str());
    if (t.decided) {
        const ImU32 violet = straight(DECIDED_TEXT);
        small_text(*t.decided, ImGui::ColorConvertU32ToFloat4(violet));
    }
    if (note)
        small_text(note->first, std::nullopt);
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(5, 1));
    if (ImGui::BeginTable("chart_hover_rows", 2, ImGuiTableFlags_SizingFixedFit)) {
        for (const auto& [kind, text] : rows) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            weak_text(i18n::tr(kind == 0   ? "board-chart-card-score"
                               : kind == 1 ? "board-chart-card-winrate"
                                           : "board-chart-card-territory"));
            ImGui::TableNextColumn();
            if (kind == 0)
                card_score_value(text);
            else
                ImGui::TextUnformatted(text.c_str());
        }
        if (t.change) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            card_loss(class_colour(colours, t.change->second));
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(t.change->first.c_str());
        }
        ImGui::EndTable();
    }
    ImGui::PopStyleVar();
    if (note) {
        const std::string click =
            i18n::tr("board-chart-card-click-finding", {{"move", std::to_string(note->second)}});
        small_text(click, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    }
    ImGui::PopStyleVar();
}

void show_card(ImVec2 mouse,
               const HoverTexts& t,
               const std::optional<std::pair<std::string, std::size_t>>& note,
               Measure measure,
               std::span<const Rgba> colours) {
    // Above the pointer and to its right where the card fits, else below it or to its left:
    // its size is at least last frame's, and a guess from its rows when it first opens.
    const auto rows = card_rows(t, measure);
    ImVec2 card(200.0F,
                ImGui::GetTextLineHeightWithSpacing() * static_cast<float>(rows.size() + 3));
    if (const ImGuiWindow* shown = ImGui::FindWindowByName("##chart_hover_card"))
        card = ImVec2(std::max(card.x, shown->Size.x), std::max(card.y, shown->Size.y));
    const widgets::PopupPlace place =
        widgets::popup_place(mouse, card, ImGui::GetIO().DisplaySize, ImVec2(14.0F, 10.0F));
    ImGui::SetNextWindowPos(place.at, ImGuiCond_Always, place.pivot);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_Tooltip | ImGuiWindowFlags_NoInputs |
                                   ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("##chart_hover_card", nullptr, flags)) {
        hover_rows(t, note, rows, colours);
        if (access::listening()) {
            const ImVec2 pos = ImGui::GetWindowPos();
            const ImVec2 size = ImGui::GetWindowSize();
            std::string value;
            for (const auto& [kind, text] : rows)
                value += (value.empty() ? "" : ", ") + text;
            if (t.change)
                value += ", " + t.change->first;
            if (note)
                value += ", " + note->first;
            access::add(access::Role::Group, t.title, value,
                        access::Bounds{pos.x, pos.y, size.x, size.y});
        }
    }
    ImGui::End();
}

std::string access_value(const ChartSeries& s, std::size_t current, Measure measure) {
    const HoverTexts t = hover_texts(s, current);
    const char* word = measure == Measure::Points    ? "points"
                       : measure == Measure::Winrate ? "winrate"
                                                     : "territory";
    return i18n::tr(
        "board-chart-access-value",
        {{"measure", i18n::tr("board-chart-access-measure", {{"measure", std::string(word)}})},
         {"title", t.title},
         {"score", t.score},
         {"winrate", t.winrate},
         {"area", t.area}});
}

// The chart's zoom, kept per chart under an identifier of its id scope.
ui_state::Id zoom_key() {
    return ImGui::GetID("chart_zoom");
}

std::optional<ChartZoom> read_zoom(ui_state::Id key) {
    return ui_state::render_read<ChartZoom>(ImGui::GetCurrentContext(), key);
}

void write_zoom(ui_state::Id key, const ChartZoom& z) {
    ui_state::store(ImGui::GetCurrentContext(), key, z);
}

// The first and last of a line's `n` (at least one) entries the window's score scale reads:
// floor(start) … ceil(end), within the line.
std::pair<std::size_t, std::size_t> score_entries(std::size_t n, ViewRange window) {
    const auto clamp_index = [&](float v) {
        if (!std::isfinite(v) || v <= 0.0F)
            return std::size_t{0};
        return static_cast<std::size_t>(std::min(v, static_cast<float>(n - 1)));
    };
    const std::size_t first = clamp_index(std::floor(window.start));
    return {first, std::max(first, clamp_index(std::ceil(window.end)))};
}

// The score range of the window from the values its curve reads, which hold those it needs.
ScoreRange stretch_score_range(const ChartSeries& series,
                               const PlainStretch& values,
                               ViewRange window) {
    const std::size_t n = series.score.size();
    if (n == 0)
        return score_range({});
    const auto [first, last] = score_entries(n, window);
    const std::span<const float> read = values.values();
    if (first < values.first() || last >= values.first() + read.size())
        return visible_score_range(series, window);
    return plain_score_range(read.subspan(first - values.first(), last - first + 1));
}

// What a chart keeps between frames: whether the series has any finding (for the layout),
// and for one measure, plot and window the curves at the plot's resolution, the score scale,
// the leads past it and the marks in view.
struct PlotGeometry {
    std::uint64_t revision = 0;  // the series' revision they were found for
    bool any_mark = false;
    bool ready = false;  // the fields below were found for this measure and plot
    Measure measure = Measure::Points;
    PlotFrame plot;
    float pixel = 1;
    float scale = 11;
    std::vector<Polyline> runs;
    std::vector<AreaStretch> areas;
    std::vector<std::pair<std::size_t, int>> off_scale;
    // The curve's shading and its line as drawn, copied into the frames after (the toolkit's
    // state is their key): a long line's reduced curve still has a few points a pixel column.
    mutable ui::KeptShapes shading_drawn;
    mutable ui::KeptShapes spread_drawn;
    mutable ui::KeptShapes line_drawn;
    std::vector<std::size_t> marks;
    // The marks as drawn, copied into the frames after (the class colours and the toolkit's
    // state are their key).
    ui::KeptShapes marks_drawn;
    // The series' marks revision, plot and pixel the marks above were found for: a series
    // whose values moved but whose marks did not (most answers) keeps them.
    std::uint64_t marks_revision = 0;
    bool marks_found = false;
    PlotFrame marks_plot;
    float marks_pixel = 0;
};

// What the drawn marks depend on besides the geometry.
std::uint64_t marks_key(const ImDrawList& list, std::span<const Rgba> colours) {
    std::uint64_t h = ui::KeptShapes::toolkit_key(list);
    for (const Rgba& c : colours) {
        const std::uint64_t v = (std::uint64_t{c.r} << 24) | (std::uint64_t{c.g} << 16) |
                                (std::uint64_t{c.b} << 8) | std::uint64_t{c.a};
        h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
}

bool any_mark_of(const ChartSeries& series) {
    return std::any_of(series.marks.begin(), series.marks.end(),
                       [](const ChartMark& m) { return m.player != NO_PLAYER; });
}

// The marks that can show in the plot: their centre within a mark's reach of its sides. Of
// marks that look the same (side, kind, class, hollow) in one pixel column only the first is
// drawn: the others would paint the same pixels again. A line of a few hundred moves has
// none such, and a long one still shows every kind of finding in every column it has one.
std::vector<std::size_t> marks_in_view(const PlotFrame& f, const ChartSeries& s, float pixel) {
    std::vector<std::size_t> out;
    constexpr float REACH = 8.0F;
    const float span = f.end - f.start;
    std::size_t first = 0;
    std::size_t end = s.marks.size();
    if (f.count >= 2 && span > 0.0F && f.right > f.left) {
        const float per_point = span / (f.right - f.left);
        const float lo = std::floor(f.start - REACH * per_point) - 1.0F;
        const float hi = std::ceil(f.end + REACH * per_point) + 1.0F;
        first = lo <= 0.0F ? 0 : static_cast<std::size_t>(std::min(lo, static_cast<float>(end)));
        end = hi <= 0.0F ? 0 : std::min(end, static_cast<std::size_t>(std::min(hi, 4e9F)) + 1);
    }
    // The column each look was last drawn in.
    std::unordered_map<std::uint32_t, long long> drawn;
    for (std::size_t i = first; i < end; ++i) {
        const ChartMark& m = s.marks[i];
        if (m.player == NO_PLAYER)
            continue;
        const std::uint32_t look = (std::uint32_t{m.player} << 24) | (std::uint32_t{m.kind} << 16) |
                                   (std::uint32_t{m.class_index} << 8) | (m.hollow ? 1U : 0U);
        const long long column = pixel_column(f, static_cast<float>(i), pixel);
        const auto [at, fresh] = drawn.try_emplace(look, column);
        if (!fresh && at->second == column)
            continue;
        at->second = column;
        out.push_back(i);
    }
    return out;
}

void find_geometry(
    PlotGeometry& g, const ChartSeries& series, Measure measure, const PlotFrame& pf, float pixel) {
    g.ready = true;
    g.measure = measure;
    g.plot = pf;
    g.pixel = pixel;
    const ViewRange win{pf.start, pf.end};
    ScoreRange range;
    g.runs.clear();
    g.areas.clear();
    if (measure == Measure::Territory) {
        g.areas = reduce_areas(series.areas, pf, pixel);
    } else {
        // The values in view are read once, for the curve and for the scale.
        const PlainStretch values(measure_values(series, measure), win);
        if (measure == Measure::Points)
            range = stretch_score_range(series, values, win);
        g.runs =
            reduced_curve(values, MAX_PLOTTED,
                          samples_per_move(pf.right - pf.left, win.end - win.start), pf, pixel);
    }
    g.scale = range.scale;
    g.shading_drawn.start();
    g.spread_drawn.start();
    g.line_drawn.start();
    // No lead in view leaves a scale it does not pass.
    g.off_scale.clear();
    if (measure == Measure::Points && range.largest > g.scale)
        g.off_scale = off_scale_marks(series, g.scale, win);
    if (!g.marks_found || !(g.marks_plot == pf) || g.marks_pixel != pixel) {
        g.marks = marks_in_view(pf, series, pixel);
        g.marks_drawn.start();  // drawn again for the new places
        g.marks_found = true;
        g.marks_plot = pf;
        g.marks_pixel = pixel;
    }
}

bool inside_grown(const PlotFrame& f, ImVec2 p, float by) {
    return p.x >= f.left - by && p.x <= f.right + by && p.y >= f.top - by && p.y <= f.bottom + by;
}

}  // namespace

// ---- the findings marks ----

void paint_marks(ImDrawList& list,
                 const PlotFrame& strip,
                 const ChartSeries& series,
                 std::span<const std::size_t> indices,
                 std::span<const Rgba> colours) {
    Painter p(&list);
    for (const std::size_t i : indices) {
        const ChartMark& m = series.marks[i];
        if (m.player == NO_PLAYER)
            continue;
        paint_mark(p, mark_position(strip, i, m.player), mark_radius(m), m.kind == MARK_HIGHLIGHT,
                   mark_colour(m, colours), m.hollow);
    }
}

namespace {

// A look of the findings marks: its kind, size and colour, the shape drawn of it about the
// origin, how far that shape reaches from its centre and the radius it paints opaque.
struct MarkLook {
    float radius = 0;
    bool highlight = false;
    bool hollow = false;
    Rgba colour;
    ui::KeptShapes::Shape shape;
    float reach = 0;
    float opaque = 0;
};

MarkLook mark_look(const ImDrawList& list, float radius, bool highlight, bool hollow, Rgba colour) {
    MarkLook look{radius, highlight, hollow, colour, {}, 0.0F, 0.0F};
    look.shape = ui::KeptShapes::shape_of(list, [&](ImDrawList& scratch) {
        Painter p(&scratch);
        paint_mark(p, Vec2{0.0F, 0.0F}, radius, highlight, colour, hollow);
    });
    for (const ImDrawVert& v : look.shape.vertices)
        look.reach = std::max(look.reach, std::hypot(v.pos.x, v.pos.y));
    if (!hollow) {
        look.opaque =
            ui::KeptShapes::opaque_radius(ui::KeptShapes::shape_of(list, [&](ImDrawList& scratch) {
                Painter p(&scratch);
                paint_mark_fill(p, Vec2{0.0F, 0.0F}, radius, highlight, colour);
            }));
    }
    return look;
}

// What the marks after mark `a` paint opaque over it: the opaque discs of the nearest run of
// later marks on its row, each within `GAP` of the last, taken together as the level band
// their discs all cover (a disc's radius less half the widest gap, about the run's centres).
// None when no later mark stands within its reach.
std::optional<ui::KeptShapes::Cover> cover_after(std::span<const Vec2> at,
                                                 std::span<const std::uint32_t> look_of,
                                                 std::span<const MarkLook> looks,
                                                 float widest_opaque,
                                                 std::size_t a) {
    constexpr float GAP = 2.0F;
    const Vec2 c = at[a];
    const float reach = looks[look_of[a]].reach + widest_opaque;
    std::optional<ui::KeptShapes::Cover> cover;
    float opaque = 0;
    float gap = 0;
    for (std::size_t b = a + 1; b < at.size() && at[b].x - c.x <= reach; ++b) {
        const float r = looks[look_of[b]].opaque;
        if (at[b].y != c.y || r <= 0.0F)
            continue;
        if (!cover) {
            cover = ui::KeptShapes::Cover{at[b].x, at[b].x, c.y, 0.0F};
            opaque = r;
        } else if (at[b].x - cover->x1 <= GAP) {
            gap = std::max(gap, at[b].x - cover->x1);
            cover->x1 = at[b].x;
            opaque = std::min(opaque, r);
        } else {
            break;
        }
    }
    if (!cover || opaque * opaque <= gap * gap / 4)
        return std::nullopt;
    cover->radius = std::sqrt(opaque * opaque - gap * gap / 4);
    return cover;
}

}  // namespace

void keep_marks(ui::KeptShapes& out,
                const ImDrawList& list,
                const PlotFrame& strip,
                const ChartSeries& series,
                std::span<const std::size_t> indices,
                std::span<const Rgba> colours,
                std::uint64_t key,
                CoveredParts covered) {
    // A long line has thousands of marks of a dozen looks or so.
    std::vector<MarkLook> looks;
    // Each mark's look and place, then room for them all, then the marks placed.
    std::vector<std::uint32_t> look_of;
    std::vector<Vec2> at;
    look_of.reserve(indices.size());
    at.reserve(indices.size());
    std::size_t vertices = 0;
    std::size_t corners = 0;
    float widest_opaque = 0;
    for (const std::size_t i : indices) {
        const ChartMark& m = series.marks[i];
        if (m.player == NO_PLAYER)
            continue;
        const float radius = mark_radius(m);
        const bool highlight = m.kind == MARK_HIGHLIGHT;
        const Rgba colour = mark_colour(m, colours);
        auto look = std::find_if(looks.begin(), looks.end(), [&](const MarkLook& k) {
            return k.radius == radius && k.highlight == highlight && k.hollow == m.hollow &&
                   k.colour == colour;
        });
        if (look == looks.end()) {
            looks.push_back(mark_look(list, radius, highlight, m.hollow, colour));
            look = looks.end() - 1;
            widest_opaque = std::max(widest_opaque, look->opaque);
        }
        vertices += look->shape.vertices.size();
        corners += look->shape.indices.size();
        look_of.push_back(static_cast<std::uint32_t>(look - looks.begin()));
        at.push_back(mark_position(strip, i, m.player));
    }
    out.start();
    out.reserve(vertices, corners);
    ui::KeptShapes::Shape rest;
    for (std::size_t a = 0; a < at.size(); ++a) {
        const ui::KeptShapes::Shape& shape = looks[look_of[a]].shape;
        const ImVec2 offset(at[a].x, at[a].y);
        const auto cover = covered == CoveredParts::Hidden && widest_opaque > 0.0F
                               ? cover_after(at, look_of, looks, widest_opaque, a)
                               : std::nullopt;
        if (!cover) {
            out.place(list, shape, offset);
            continue;
        }
        ui::KeptShapes::uncovered(shape, offset, *cover, rest);
        out.place(list, rest, offset);
    }
    out.finish(key);
}

// ---- the pure half ----

ViewRange window_for(const std::optional<ChartZoom>& stored,
                     std::uint32_t count,
                     std::uint32_t current) {
    const ViewRange whole{0.0F, last_index(count)};
    if (!stored ||
        (stored->start <= 0.0F && stored->end >= static_cast<float>(stored->count) - 1.0F))
        return whole;
    ViewRange w = clamp_view(stored->start, stored->end, count);
    const auto i = static_cast<float>(current);
    if (current != stored->index && (i < w.start || i > w.end)) {
        w = follow_view(w.start, w.end, count, current);
        w = clamp_view(w.start, w.end, count);
    }
    return w;
}

namespace {

std::optional<ChartLayout> layout_of(const Rect& area,
                                     std::uint32_t count,
                                     bool any_mark,
                                     const areas::ChartView& view,
                                     ViewRange window) {
    if (count == 0)
        return std::nullopt;
    ChartLayout l;
    // The labels' room grows with the interface scale, as their text does.
    const float s = widgets::points();
    l.move_labels = view.x_labels && area.bottom - area.top + 22.0F >= 84.0F;
    l.b0 = area.bottom - (l.move_labels ? 16.0F * s : 4.0F);
    const float strip_h =
        view.findings && any_mark && l.b0 - area.top - 18.0F >= 34.0F ? 18.0F : 0.0F;
    l.plot = PlotFrame{area.left + (view.y_labels ? 44.0F * s : 8.0F),
                       area.top + 2.0F,
                       area.right - 8.0F,
                       l.b0 - strip_h,
                       count,
                       window.start,
                       window.end};
    if (l.plot.bottom - l.plot.top < 10.0F || l.plot.right - l.plot.left < 20.0F)
        return std::nullopt;
    if (strip_h > 0)
        l.strip = PlotFrame{l.plot.left, l.plot.bottom, l.plot.right, l.b0,
                            count,       window.start,  window.end};
    l.clip_margin = whole_line(window, count) ? 8.0F : 0.0F;
    return l;
}

}  // namespace

Rgba axis_label_colour() {
    return ui::readable_on(TEXT, chart_strip::strip_colours().background);
}

std::optional<ChartLayout> layout(const Rect& area,
                                  const ChartSeries& series,
                                  const areas::ChartView& view,
                                  ViewRange window) {
    return layout_of(area, static_cast<std::uint32_t>(series.size()), any_mark_of(series), view,
                     window);
}

std::vector<std::size_t> pending_indices(const ChartSeries& series,
                                         const std::unordered_set<game::NodeKey>& pending) {
    std::vector<std::size_t> out;
    if (pending.empty())
        return out;
    // A few positions are in flight against a long line, every frame while the engine works:
    // most of the line's nodes are passed over on one bit of their indices.
    constexpr std::size_t BITS = std::size_t{1} << 12;
    std::bitset<BITS> maybe;
    for (const game::NodeKey& key : pending)
        maybe.set(key.index % BITS);
    for (std::size_t i = 0; i < series.nodes.size(); ++i) {
        const game::NodeKey key = series.nodes[i];
        if (maybe.test(key.index % BITS) && pending.contains(key))
            out.push_back(i);
    }
    return out;
}

std::vector<std::pair<std::size_t, std::size_t>> index_runs(std::span<const std::size_t> indices) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (const std::size_t i : indices) {
        if (!out.empty() && out.back().second + 1 == i)
            out.back().second = i;
        else
            out.emplace_back(i, i);
    }
    return out;
}

std::vector<ImVec2> curve_points(
    const PlotFrame& frame, Measure measure, const Polyline& line, float scale, float points) {
    std::vector<ImVec2> out;
    out.reserve(line.size());
    for (const Vec2& p : line)
        out.emplace_back(x_at(frame, p.x), y_at(frame, measure, p.y, scale, points));
    return out;
}

void quad_corners(ImDrawList& list,
                  const std::array<ImVec2, 4>& corners,
                  const std::array<ImU32, 4>& colours) {
    const ImVec2 uv = ImGui::GetDrawListSharedData()->TexUvWhitePixel;
    list.PrimReserve(6, 4);
    const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    for (std::size_t k = 0; k < corners.size(); ++k)
        list.PrimWriteVtx(corners[k], uv, colours[k]);
    for (const int k : {0, 1, 2, 0, 2, 3})
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
}

void plain_quad(ImDrawList& list, ImVec2 a, ImVec2 b, ImVec2 c, ImVec2 d, ImU32 colour) {
    if ((colour & IM_COL32_A_MASK) == 0)
        return;
    quad_corners(list, {a, b, c, d}, {colour, colour, colour, colour});
}

float visible_score_scale(const ChartSeries& series, ViewRange window) {
    return visible_score_range(series, window).scale;
}

ScoreRange visible_score_range(const ChartSeries& series, ViewRange window) {
    const std::size_t n = series.score.size();
    if (n == 0)
        return score_range({});
    const auto [first, last] = score_entries(n, window);
    return score_range(std::span(series.score).subspan(first, last - first + 1));
}

std::vector<std::pair<std::size_t, int>> off_scale_marks(const ChartSeries& series,
                                                         float scale,
                                                         ViewRange window) {
    std::vector<std::pair<std::size_t, int>> out;
    const std::size_t n = series.score.size();
    // The entries in the window: from `first` to before `end`.
    const auto first_at_or_past = [&](float v) {
        std::size_t i = 0;
        if (v > 1.0F)
            i = static_cast<std::size_t>(std::min(v, static_cast<float>(n))) - 1;
        while (i < n && !(static_cast<float>(i) >= v))
            ++i;
        return i;
    };
    const std::size_t first = first_at_or_past(window.start);
    std::size_t end = first;
    if (window.end >= 0.0F) {
        end = std::max(first, first_at_or_past(window.end));
        while (end < n && static_cast<float>(end) <= window.end)
            ++end;
    }
    // From the entry before the window: a mark needs only the direction just before it.
    int previous = 0;
    constexpr float NONE = std::numeric_limits<float>::quiet_NaN();
    for (std::size_t i = first > 0 ? first - 1 : 0; i < end; ++i) {
        const float v = series.score[i].value_or(NONE);
        const int dir = v > scale ? 1 : (v < -scale ? -1 : 0);
        if (dir != 0 && dir != previous && i >= first)
            out.emplace_back(i, dir);
        previous = dir;
    }
    return out;
}

// ---- drawing and the pointer ----

namespace {

// The pointer over the chart's area, as its button senses it.
struct ChartPointer {
    bool hovered = false;
    bool dragging = false;
    ImVec2 mouse;
    bool mouse_known = false;

    bool over(const ChartLayout& l) const {
        return hovered && mouse_known && mouse.x >= l.plot.left - 4.0F &&
               mouse.x <= l.plot.right + 4.0F;
    }
};

// The whole area senses the pointer.
ChartPointer sense_pointer(const Rect& area) {
    ImGui::SetCursorScreenPos(ImVec2(area.left, area.top));
    ImGui::InvisibleButton("chart", ImVec2(std::max(area.right - area.left, 1.0F),
                                           std::max(area.bottom - area.top, 1.0F)));
    ui_state::keep_own_cursor(ImGui::GetCurrentContext());
    ChartPointer ptr;
    ptr.hovered = ImGui::IsItemHovered();
    ptr.dragging = ImGui::IsItemActive() || ImGui::IsItemDeactivated();
    if (ptr.hovered)
        ImGui::SetItemUsingMouseWheel();  // no surrounding scroll area moves as well
    ptr.mouse = ImGui::GetIO().MousePos;
    ptr.mouse_known = ImGui::IsMousePosValid(&ptr.mouse);
    return ptr;
}

void record_chart(const Rect& area,
                  const ChartSeries& series,
                  std::uint32_t count,
                  std::size_t current,
                  Measure measure) {
    if (!access::listening())
        return;
    access::add(
        access::Role::Chart, i18n::tr("board-chart-access-name"),
        count == 0 ? std::string()
                   : access_value(series, std::min<std::size_t>(current, count - 1), measure),
        access::Bounds{area.left, area.top, area.right - area.left, area.bottom - area.top});
}

// Kept from the last frame when the series is the same.
PlotGeometry kept_geometry(ImGuiContext* ctx,
                           ui_state::Id key,
                           const ChartSeries& series,
                           const RenderOptions& options) {
    PlotGeometry geo = ui_state::take<PlotGeometry>(ctx, key).value_or(PlotGeometry{});
    if (options.series_revision == 0 || geo.revision != options.series_revision) {
        PlotGeometry fresh;
        fresh.revision = options.series_revision;
        fresh.any_mark = any_mark_of(series);
        fresh.marks_revision = options.marks_revision;
        // The same marks in another series: those found and drawn stay for the same plot.
        if (options.marks_revision != 0 && geo.marks_revision == options.marks_revision &&
            geo.marks_found) {
            fresh.marks_found = true;
            fresh.marks_plot = geo.marks_plot;
            fresh.marks_pixel = geo.marks_pixel;
            fresh.marks = std::move(geo.marks);
            fresh.marks_drawn = std::move(geo.marks_drawn);
        }
        geo = std::move(fresh);
    }
    return geo;
}

// A double-click shows the whole line; the wheel zooms about the pointer, and scrolls sideways
// turned sideways or with Shift held.
ViewRange zoom_and_scroll(const PlotFrame& pf, ViewRange win, std::uint32_t count, ImVec2 mouse) {
    if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left))
        return ViewRange{0.0F, last_index(count)};
    const ImGuiIO& io = ImGui::GetIO();
    float dy = io.MouseWheel * WHEEL_POINTS;
    float dx = io.MouseWheelH * WHEEL_POINTS;
    if (io.KeyShift && dx == 0.0F) {
        dx = dy;  // the wheel turned with Shift held scrolls sideways
        dy = 0.0F;
    }
    const float f = std::exp(0.0045F * dy);
    const float width = pf.right - pf.left;
    if (f != 1.0F) {
        const float a = std::clamp((mouse.x - pf.left) / width, 0.0F, 1.0F);
        win = zoom_view(win.start, win.end, count, f, win.start + a * (win.end - win.start));
    }
    if (dx != 0.0F) {
        const float shift = (win.end - win.start) * (-dx / width);
        win = clamp_view(win.start + shift, win.end + shift, count);
    }
    return win;
}

// The geometry found again when the measure, the plot or the pixel changed: one column per
// physical pixel.
void refresh_geometry(PlotGeometry& geo,
                      const ChartSeries& series,
                      Measure measure,
                      const PlotFrame& pf) {
    const float pixel = 1.0F / std::max(ImGui::GetIO().DisplayFramebufferScale.x, 1.0F);
    if (!geo.ready || geo.measure != measure || !(geo.plot == pf) || geo.pixel != pixel)
        find_geometry(geo, series, measure, pf, pixel);
}

// The layout for the window shown; the pointer over the plot zooms or scrolls the window first.
std::optional<ChartLayout> layout_after_zoom(const Rect& area,
                                             std::uint32_t count,
                                             bool any_mark,
                                             const areas::ChartView& view,
                                             const ChartPointer& ptr,
                                             ViewRange& win) {
    std::optional<ChartLayout> lay = layout_of(area, count, any_mark, view, win);
    if (lay && ptr.over(*lay)) {
        win = zoom_and_scroll(lay->plot, win, count, ptr.mouse);
        lay = layout_of(area, count, any_mark, view, win);
    }
    return lay;
}

struct LabelMargin {
    ImVec2 min;
    ImVec2 max;
};

// Clips the drawing to the plot. The value labels stand in the margin left of the plot, where
// the plot's own clip does not reach: they get a clip of their own, the margin within what the
// window shows, which this returns.
LabelMargin clip_to_plot(ImDrawList& list, const Rect& area, const ChartLayout& l) {
    const PlotFrame& pf = l.plot;
    const ImVec2 shown_min = list.GetClipRectMin();
    const ImVec2 shown_max = list.GetClipRectMax();
    const LabelMargin margin{
        ImVec2(std::max(area.left, shown_min.x), std::max(area.top, shown_min.y)),
        ImVec2(std::min(pf.left, shown_max.x), std::min(area.bottom, shown_max.y))};
    list.PushClipRect(ImVec2(pf.left - l.clip_margin, area.top),
                      ImVec2(pf.right + l.clip_margin, area.bottom), true);
    return margin;
}

// What the painting steps of one frame share.
struct ChartPass {
    const ChartSeries& series;
    const areas::ChartView& view;
    const ChartLayout& l;
    const PlotFrame& pf;
    Measure measure;
    const PlotGeometry& geo;
    Painter& p;
    ImDrawList* list;
    ViewRange win;
    float scale;
    float points;
    float n1;
    // The value labels' clip: the margin left of the plot within what the window shows.
    ImVec2 margin_min;
    ImVec2 margin_max;
    Rgba axis_text;

    float x_of(std::size_t i) const { return x_at(pf, static_cast<float>(i)); }
};

// The backgrounds of the plot and the strip.
void paint_backgrounds(const ChartPass& c) {
    const PlotFrame& pf = c.pf;
    c.p.rect(ImVec2(pf.left, pf.top), ImVec2(pf.right, pf.bottom), PLOT_BACKGROUND, 2.0F);
    if (c.l.strip) {
        const PlotFrame& sf = *c.l.strip;
        c.p.rect(ImVec2(sf.left, sf.top), ImVec2(sf.right, sf.bottom), STRIP_BACKGROUND, 2.0F);
        const float mid = (sf.top + sf.bottom) / 2.0F;
        c.p.line(ImVec2(sf.left, mid), ImVec2(sf.right, mid), STRIP_DIVIDER, 1.0F);
    }
}

// Who is ahead by territory: Black's area from below, White's from above.
void paint_areas_ahead(const ChartPass& c) {
    const PlotFrame& pf = c.pf;
    Painter& p = c.p;
    const float h = pf.bottom - pf.top;
    const float big = std::max(c.points, 1.0F);
    for (const AreaStretch& stretch : c.geo.areas) {
        for (std::size_t k = 0; k + 1 < stretch.indices.size(); ++k) {
            const std::size_t i = stretch.indices[k];
            const std::size_t j = stretch.indices[k + 1];
            const AreaCount& a = stretch.counts[k];
            const AreaCount& b = stretch.counts[k + 1];
            const float xi = c.x_of(i);
            const float xj = c.x_of(j);
            const auto black_y = [&](const AreaCount& n) {
                return pf.bottom - h * std::clamp(n.black / big, 0.0F, 1.0F);
            };
            const auto white_y = [&](const AreaCount& n) {
                return pf.bottom - h * std::clamp((big - n.white) / big, 0.0F, 1.0F);
            };
            p.quad(ImVec2(xi, black_y(a)), ImVec2(xj, black_y(b)), ImVec2(xj, pf.bottom),
                   ImVec2(xi, pf.bottom), BLACK_AHEAD);
            p.quad(ImVec2(xi, pf.top), ImVec2(xj, pf.top), ImVec2(xj, white_y(b)),
                   ImVec2(xi, white_y(a)), WHITE_AHEAD);
            // Each fill fades out over one physical pixel past its edge.
            const float px = 1.0F / std::max(ImGui::GetIO().DisplayFramebufferScale.y, 1.0F);
            p.feather(ImVec2(xi, black_y(a)), ImVec2(xj, black_y(b)), -px, BLACK_AHEAD);
            p.feather(ImVec2(xi, white_y(a)), ImVec2(xj, white_y(b)), px, WHITE_AHEAD);
        }
    }
}

// `paint`'s drawing, kept in `kept` as it draws it and copied after while the toolkit's state
// stays (a geometry without a series revision is found again each frame: drawn afresh).
void paint_kept(const ChartPass& c, ui::KeptShapes& kept, const std::function<void()>& paint) {
    if (c.geo.revision == 0) {
        paint();
        return;
    }
    const std::uint64_t key = ui::KeptShapes::toolkit_key(*c.list);
    if (kept.holds(key)) {
        kept.replay(*c.list);
        return;
    }
    kept.start();
    kept.begin_piece(*c.list);
    paint();
    kept.end_piece(*c.list);
    kept.finish(key);
}

// Who is ahead by the score or the winrate: the fill between the line and the even level.
void paint_lead(const ChartPass& c) {
    const PlotFrame& pf = c.pf;
    const float level = c.measure == Measure::Points ? 0.0F : 0.5F;
    const float base = y_at(pf, c.measure, level, c.scale, c.points);
    for (const LevelSegment& s : split_at_level(c.geo.runs, level)) {
        const ImVec2 a(x_at(pf, s.from.x), y_at(pf, c.measure, s.from.y, c.scale, c.points));
        const ImVec2 b(x_at(pf, s.to.x), y_at(pf, c.measure, s.to.y, c.scale, c.points));
        c.p.quad(a, b, ImVec2(b.x, base), ImVec2(a.x, base), s.above ? BLACK_AHEAD : WHITE_AHEAD);
    }
}

// Decided stretches, inside the strip only.
void paint_decided(const ChartPass& c) {
    for (const DecidedRun& r : c.series.decided) {
        c.p.rect(ImVec2(c.x_of(r.first), c.pf.bottom), ImVec2(c.x_of(r.last), c.l.b0),
                 DECIDED_WASH);
    }
}

// The score's spread about the line.
void paint_score_spread(const ChartPass& c) {
    const PlotFrame& pf = c.pf;
    const auto spread_at = [&](float x) -> std::optional<float> {
        const float r = std::round(std::clamp(x, 0.0F, c.n1));
        const auto& d = c.series.score_stdev[static_cast<std::size_t>(r)];
        if (!d || !std::isfinite(*d) || !(*d > 0.0F))
            return std::nullopt;
        return d;
    };
    for (const Polyline& run : c.geo.runs) {
        for (std::size_t k = 0; k + 1 < run.size(); ++k) {
            const auto d0 = spread_at(run[k].x);
            const auto d1 = spread_at(run[k + 1].x);
            if (!d0 || !d1)
                continue;
            const float xa = x_at(pf, run[k].x);
            const float xb = x_at(pf, run[k + 1].x);
            const auto y = [&](float v) {
                return y_at(pf, c.measure, v, c.scale, c.points);
            };
            c.p.quad(ImVec2(xa, y(run[k].y + *d0)), ImVec2(xb, y(run[k + 1].y + *d1)),
                     ImVec2(xb, y(run[k + 1].y - *d1)), ImVec2(xa, y(run[k].y - *d0)), SCORE_BAND);
        }
    }
}

// The value axis: its grid lines and its labels in the margin.
void paint_value_axis(const ChartPass& c) {
    const PlotFrame& pf = c.pf;
    const Measure measure = c.measure;
    const float middle = measure == Measure::Points    ? 0.0F
                         : measure == Measure::Winrate ? 0.5F
                                                       : c.points / 2.0F;
    // A label that would run into one already written is left out: a low plot keeps its ends.
    std::vector<float> written;
    for (const auto& [value, label] : axis_labels(measure, c.scale, c.points)) {
        const float y = y_at(pf, measure, value, c.scale, c.points);
        if (c.view.y_axis) {
            c.p.line(ImVec2(pf.left, y), ImVec2(pf.right, y), value == middle ? GRID_MIDDLE : GRID,
                     1.0F);
        }
        if (c.view.y_labels) {
            const float half = TEXT_SIZE * widgets::points() / 2;
            const float ly = pf.bottom - pf.top < 2 * half
                                 ? (pf.top + pf.bottom) / 2.0F
                                 : std::clamp(y, pf.top + half, pf.bottom - half);
            if (std::any_of(written.begin(), written.end(),
                            [&](float other) { return std::fabs(other - ly) < 2 * half; }))
                continue;
            written.push_back(ly);
            c.list->PushClipRect(c.margin_min, ImVec2(std::max(c.margin_min.x, c.margin_max.x),
                                                      std::max(c.margin_min.y, c.margin_max.y)));
            c.p.text(ImVec2(pf.left - 5.0F, ly), 1.0F, 0.5F, label, c.axis_text);
            c.list->PopClipRect();
        }
    }
}

// A text's box as Painter::text places it.
struct TextBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool meets(const TextBox& o, float gap) const {
        return left < o.right + gap && o.left < right + gap && top < o.bottom && o.top < bottom;
    }
};

TextBox box_of(const ChartPass& c, ImVec2 at, float ax, float ay, const std::string& s) {
    const ImVec2 size = c.p.text_size(s);
    const float left = std::round(at.x - size.x * ax);
    const float top = std::round(at.y - size.y * ay);
    return {left, top, left + size.x, top + size.y};
}

// The names of who is ahead in the plot's corners: above, then below; none where the plot is
// too low for both, each on its own line (one written over the other reads as neither).
struct CornerName {
    ImVec2 at;
    float ay;
    std::string text;
    Rgba colour;
};

std::vector<CornerName> corner_names(const ChartPass& c) {
    if (!c.view.y_labels)
        return {};
    const PlotFrame& pf = c.pf;
    if (pf.bottom - pf.top < 2 * TEXT_SIZE * widgets::points() + 8.0F)
        return {};
    const bool area_measure = c.measure == Measure::Territory;
    return {{ImVec2(pf.left + 5.0F, pf.top + 2.0F), 0.0F,
             i18n::tr(area_measure ? "board-chart-white-area" : "board-chart-black-ahead"),
             area_measure ? CORNER_DARK : CORNER_LIGHT},
            {ImVec2(pf.left + 5.0F, pf.bottom - 2.0F), 1.0F,
             i18n::tr(area_measure ? "board-chart-black-area" : "board-chart-white-ahead"),
             area_measure ? CORNER_LIGHT : CORNER_DARK}};
}

// The corners name who is ahead above and below.
void paint_corners(const ChartPass& c) {
    for (const CornerName& name : corner_names(c))
        c.p.text(name.at, 0.0F, name.ay, name.text, name.colour);
}

void paint_move_axis(const ChartPass& c) {
    const PlotFrame& pf = c.pf;
    if (c.view.x_axis)
        c.p.line(ImVec2(pf.left, c.l.b0), ImVec2(pf.right, c.l.b0), GRID, 1.0F);
    if (c.l.move_labels) {
        for (const std::uint32_t t :
             move_ticks(c.win.start, c.win.end, pf.right - pf.left, 44.0F * widgets::points()))
            c.p.text(ImVec2(c.x_of(t), c.l.b0 + 3.0F), 0.5F, 0.0F, std::to_string(t), c.axis_text);
    }
}

// The line, and the leads past the scale as arrowheads at the plot's edge.
void paint_line(const ChartPass& c) {
    const PlotFrame& pf = c.pf;
    if (c.measure != Measure::Territory) {
        for (const Polyline& run : c.geo.runs) {
            if (run.size() >= 2)
                c.p.polyline(curve_points(pf, c.measure, run, c.scale, c.points), CURVE, 2.0F);
        }
    }
    if (c.measure == Measure::Points) {
        for (const auto& [i, dir] : c.geo.off_scale) {
            const float x = c.x_of(i);
            if (dir > 0)
                c.p.triangle(ImVec2(x, pf.top), ImVec2(x + 4, pf.top + 6),
                             ImVec2(x - 4, pf.top + 6), CURVE);
            else
                c.p.triangle(ImVec2(x, pf.bottom), ImVec2(x - 4, pf.bottom - 6),
                             ImVec2(x + 4, pf.bottom - 6), CURVE);
        }
    }
}

// The phases: the opening's end and the endgame's start, each a line with its names along the
// plot's bottom. A name that would run into the corner's name of who is ahead there (an early
// opening's end in a long game) or into a phase's name drawn before it stands a line higher,
// or, where the plot has no room for that line, is left out: two names run together read as
// neither. A name that would run past the plot's side (the midgame's in a short game, whose
// opening ends near the right edge) is left out too.
void paint_phases(const ChartPass& c) {
    if (!c.view.phase_lines)
        return;
    const PlotFrame& pf = c.pf;
    const Rgba half = scaled(TEXT, 0.5F);
    const auto phase = [&](std::uint32_t at) {
        return at != 0 && static_cast<float>(at) <= c.n1;
    };
    std::vector<TextBox> corners;
    for (const CornerName& name : corner_names(c))
        corners.push_back(box_of(c, name.at, 0.0F, name.ay, name.text));
    const float gap = 4.0F;
    const auto name = [&](float x, float ax, const std::string& text) {
        ImVec2 at(x, pf.bottom - 1);
        const auto clear = [&](ImVec2 where) {
            const TextBox box = box_of(c, where, ax, 1.0F, text);
            return box.top >= pf.top &&
                   std::none_of(corners.begin(), corners.end(),
                                [&](const TextBox& k) { return k.meets(box, gap); });
        };
        const TextBox level = box_of(c, at, ax, 1.0F, text);
        if (level.left < pf.left || level.right > pf.right)
            return;
        if (!clear(at))
            at.y -= c.p.text_size(text).y + 2.0F;
        if (clear(at)) {
            c.p.text(at, ax, 1.0F, text, TEXT);
            corners.push_back(box_of(c, at, ax, 1.0F, text));
        }
    };
    if (phase(c.series.opening_end)) {
        const float x = c.x_of(c.series.opening_end);
        c.p.line(ImVec2(x, pf.top), ImVec2(x, c.l.b0), half, 1.0F);
        name(x - 3, 1.0F, i18n::tr("board-chart-phase-opening"));
        name(x + 3, 0.0F, i18n::tr("board-chart-phase-midgame"));
    }
    if (phase(c.series.endgame_start)) {
        const float x = c.x_of(c.series.endgame_start);
        c.p.line(ImVec2(x, pf.top), ImVec2(x, c.l.b0), half, 1.0F);
        name(x + 3, 0.0F, i18n::tr("board-chart-phase-endgame"));
    }
}

// The plot, back to front.
void paint_plot(const ChartPass& c) {
    paint_backgrounds(c);
    if (c.measure == Measure::Territory)
        paint_areas_ahead(c);
    else
        paint_kept(c, c.geo.shading_drawn, [&]() { paint_lead(c); });
    paint_decided(c);
    if (c.measure == Measure::Points && c.view.score_band)
        paint_kept(c, c.geo.spread_drawn, [&]() { paint_score_spread(c); });
    paint_value_axis(c);
    paint_corners(c);
    paint_move_axis(c);
    paint_kept(c, c.geo.line_drawn, [&]() { paint_line(c); });
    paint_phases(c);
}

std::size_t recorded_marks = 0;  // UI thread only, as every chart

// The findings strip, also without the plot.
void paint_strip(const ChartPass& c,
                 PlotGeometry& geo,
                 std::uint32_t cur,
                 std::span<const Rgba> class_colours,
                 const RenderOptions& options) {
    const PlotFrame& strip = *c.l.strip;
    paint_glow(c.p, strip, c.series, cur);
    // Kept with the geometry: a long line's marks are built once, a copy of one shape per
    // look each, then drawn by the renderer from what it keeps of them in every frame (built
    // afresh and copied into the frame without a revision). A recording that could not be kept
    // draws each mark on its own.
    const std::uint64_t key = marks_key(*c.list, class_colours);
    ui::KeptShapes fresh;
    const bool lasting = options.series_revision != 0;
    ui::KeptShapes& kept = lasting ? geo.marks_drawn : fresh;
    if (!kept.holds(key)) {
        keep_marks(kept, *c.list, strip, c.series, geo.marks, class_colours, key,
                   CoveredParts::Hidden);
        ++recorded_marks;
    }
    if (kept.holds(key) && lasting)
        kept.submit(*c.list);
    else if (kept.holds(key))
        kept.replay(*c.list);
    else
        paint_marks(*c.list, strip, c.series, geo.marks, class_colours);
}

// The cursor at the current move.
void paint_cursor(const ChartPass& c, std::uint32_t cur) {
    const float x = x_at(c.pf, static_cast<float>(cur));
    c.p.line(ImVec2(x, c.pf.top), ImVec2(x, c.l.b0), CURSOR_SHADOW, 3.0F);
    c.p.line(ImVec2(x, c.pf.top), ImVec2(x, c.l.b0), WHITE, 1.0F);
}

// The positions under analysis, washed; returns whether the wash moves.
bool paint_pending(const ChartPass& c,
                   const std::unordered_set<game::NodeKey>& pending,
                   const RenderOptions& options) {
    const auto indices = pending_indices(c.series, pending);
    if (indices.empty())
        return false;
    const bool moving = options.animations && !activity::is_still(options.style);
    const double time = moving ? activity::now() : 0.0;
    activity::WashMesh mesh;
    for (const auto& [first, last] : index_runs(indices)) {
        activity::color_at(mesh, Rect{c.x_of(first) - 3.0F, c.pf.top, c.x_of(last) + 3.0F, c.l.b0},
                           time, options.style, 0.4F);
    }
    c.p.mesh(mesh);
    return moving;
}

// The pointed move's line with its dots on the curve, or the area's two edges.
void paint_pointed_line(const ChartPass& c, std::size_t h) {
    const PlotFrame& pf = c.pf;
    const float x = c.x_of(h);
    c.p.line(ImVec2(x, pf.top), ImVec2(x, c.l.b0), HOVER_SHADOW, 2.0F);
    c.p.line(ImVec2(x, pf.top), ImVec2(x, c.l.b0), HOVER_LINE, 1.0F);
    const auto dot = [&](float y) {
        c.p.disc(ImVec2(x, y), 4.0F, CURVE);
        c.p.ring(ImVec2(x, y), 4.0F, WHITE, 1.5F);
    };
    if (c.measure == Measure::Territory) {
        if (const auto& a = c.series.areas[h]) {
            const float big = std::max(c.points, 1.0F);
            const float hgt = pf.bottom - pf.top;
            dot(pf.bottom - hgt * std::clamp(a->black / big, 0.0F, 1.0F));
            dot(pf.bottom - hgt * std::clamp((big - a->white) / big, 0.0F, 1.0F));
        }
    } else if (const auto& v = measure_values(c.series, c.measure)[h]; v && std::isfinite(*v)) {
        dot(y_at(pf, c.measure, *v, c.scale, c.points));
    }
}

// The pointer's move: in the strip it snaps to a mark and rings it; its card shows beside the
// pointer, outside the plot's clip. Returns the move.
std::size_t show_pointed_move(const ChartPass& c,
                              ImVec2 mouse,
                              std::span<const Rgba> class_colours,
                              const RenderOptions& options) {
    const ChartLayout& l = c.l;
    const bool in_strip = l.strip && inside_grown(*l.strip, mouse, 4.0F);
    std::size_t h = index_at(c.pf, mouse.x);
    std::optional<std::pair<std::string, std::size_t>> note;
    std::optional<Vec2> ring;
    if (in_strip) {
        if (const auto snapped = mark_at(*l.strip, c.series, Vec2{mouse.x, mouse.y}))
            h = *snapped;
        const ChartMark& m = c.series.marks[h];
        if (m.player != NO_PLAYER)
            note = std::make_pair(strip_note(m, options.classes), h);
        if (c.series.colors[h] != NO_PLAYER)
            ring = mark_position(*l.strip, h, c.series.colors[h]);
    }
    if (c.view.plot)
        paint_pointed_line(c, h);
    if (ring)
        c.p.ring(ImVec2(ring->x, ring->y), 7.0F, WHITE, 1.5F);
    c.list->PopClipRect();
    show_card(mouse, hover_texts(c.series, h), note, c.measure, class_colours);
    return h;
}

// A press, a drag and its end choose the move under the pointer.
std::size_t clicked_move(const ChartPass& c, ImVec2 mouse) {
    const bool in_strip = c.l.strip && inside_grown(*c.l.strip, mouse, 4.0F);
    std::optional<std::size_t> snapped;
    if (in_strip)
        snapped = mark_at(*c.l.strip, c.series, Vec2{mouse.x, mouse.y});
    // A mark leads to the position its move was played from.
    return snapped ? (*snapped > 0 ? *snapped - 1 : 0) : index_at(c.pf, mouse.x);
}

}  // namespace

std::size_t marks_recorded() {
    return recorded_marks;
}

ChartResponse show(const Rect& area,
                   ImGuiID id,
                   const ChartSeries& series,
                   std::span<const Rgba> class_colours,
                   std::size_t current,
                   Measure measure,
                   const std::unordered_set<game::NodeKey>& pending,
                   const RenderOptions& options) {
    ChartResponse resp;
    const areas::ChartView& view = options.view;
    const auto count = static_cast<std::uint32_t>(series.size());
    ImGui::PushID(static_cast<int>(id));
    const ui_state::Id keys = zoom_key();
    const ChartPointer ptr = sense_pointer(area);
    record_chart(area, series, count, current, measure);
    if (count == 0) {
        ImGui::PopID();
        return resp;
    }
    const auto cur = static_cast<std::uint32_t>(std::min<std::size_t>(current, count - 1));
    ViewRange win = window_for(read_zoom(keys), count, cur);

    // Handed back before returning.
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id geometry_key = ImGui::GetID("chart_geometry");
    PlotGeometry geo = kept_geometry(ctx, geometry_key, series, options);
    const std::optional<ChartLayout> lay =
        layout_after_zoom(area, count, geo.any_mark, view, ptr, win);
    write_zoom(keys, ChartZoom{win.start, win.end, count, cur});
    if (!lay) {
        ui_state::store(ctx, geometry_key, std::move(geo));
        ImGui::PopID();
        return resp;
    }

    const ChartLayout& l = *lay;
    const PlotFrame& pf = l.plot;
    ImDrawList* list = ImGui::GetWindowDrawList();
    Painter p(list);
    const LabelMargin margin = clip_to_plot(*list, area, l);

    refresh_geometry(geo, series, measure, pf);
    const ChartPass c{.series = series,
                      .view = view,
                      .l = l,
                      .pf = pf,
                      .measure = measure,
                      .geo = geo,
                      .p = p,
                      .list = list,
                      .win = win,
                      .scale = geo.scale,
                      .points = series.points,
                      .n1 = last_index(count),
                      .margin_min = margin.min,
                      .margin_max = margin.max,
                      .axis_text = axis_label_colour()};
    if (view.plot)
        paint_plot(c);
    if (l.strip)
        paint_strip(c, geo, cur, class_colours, options);
    paint_cursor(c, cur);
    if (view.plot && !pending.empty())
        resp.animating = paint_pending(c, pending, options);
    if (ptr.over(l))
        resp.hovered = show_pointed_move(c, ptr.mouse, class_colours, options);
    else
        list->PopClipRect();

    if (ptr.dragging && ptr.mouse_known)
        resp.clicked = clicked_move(c, ptr.mouse);
    if (l.strip)
        resp.strip = Rect{l.strip->left, l.strip->top, l.strip->right, l.strip->bottom};
    ui_state::store(ctx, geometry_key, std::move(geo));
    ImGui::PopID();
    return resp;
}

}  // namespace moriv::app::panels::chart::render
