#include "panels/summary/panel.h"

#include <algorithm>
#include <array>

#include <imgui_internal.h>

#include "i18n/class_label.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/icons.h"
#include "widgets/text.h"

namespace moriv::app::panels::summary {

namespace {

constexpr ui::Rgba NO_CLASS_COLOUR{160, 160, 160, 255};
constexpr float BIG_POINTS = 15.0F;  // the figures' and counts' text size
constexpr float GAP = 12.0F;         // between columns
constexpr float SWATCH = 10.0F;
constexpr float DIMMED = 0.35F;

bool judged(const std::optional<review::PlayerSummary>& p) {
    return p && p->moves > 0;
}

ui::Rgba style_colour(ImGuiCol c) {
    return ui::from_straight(ImGui::GetColorU32(c));
}

// The figures' size in pixels: it grows with the interface scale, as the labels beside it do.
float big() {
    return BIG_POINTS * widgets::points();
}

ImVec2 text_size(const std::string& s, float size) {
    return ImGui::GetFont()->CalcTextSizeA(size, 1e9F, 0.0F, s.c_str());
}

float label_size() {
    return ImGui::GetFontSize();
}

// A player's name as its heading shows it in a column `width` wide: on one line when it fits,
// else in two broken between words, the first holding as many whole words as fit; what the
// second line has no room for ends in an ellipsis, and a first word too long alone is cut with
// one (the whole name is the cell's tooltip and its accessible name). Two lines at most, so
// that the figures stay near their players.
struct NameLines {
    std::vector<std::string> lines;
    bool cut = false;
};

NameLines name_lines(const std::string& s, float width) {
    const float points_size = label_size() / widgets::points();
    if (text_size(s, label_size()).x <= width)
        return {{s}, false};
    std::size_t first_end = 0;  // the end of the first line's whole words
    for (std::size_t at = s.find(' '); at != std::string::npos; at = s.find(' ', at + 1)) {
        if (at == 0 || text_size(s.substr(0, at), label_size()).x > width)
            break;
        first_end = at;
    }
    NameLines out;
    std::size_t rest = 0;
    if (first_end == 0) {
        // The first word alone is too long: it is cut, and the rest goes on in the second line.
        const std::size_t space = std::min(s.find(' '), s.size());
        out.lines.push_back(widgets::fitting(s.substr(0, space), points_size, width));
        out.cut = true;
        rest = space;
    } else {
        out.lines.push_back(s.substr(0, first_end));
        rest = first_end;
    }
    while (rest < s.size() && s[rest] == ' ')
        ++rest;
    if (rest < s.size()) {
        const std::string second = s.substr(rest);
        out.lines.push_back(widgets::fitting(second, points_size, width));
        out.cut = out.cut || out.lines.back() != second;
    }
    return out;
}

// The least width that holds the name whole in at most two lines, broken between words.
float whole_name_width(const std::string& s) {
    float least = text_size(s, label_size()).x;
    for (std::size_t at = s.find(' '); at != std::string::npos; at = s.find(' ', at + 1)) {
        const std::size_t next = s.find_first_not_of(' ', at);
        if (at == 0 || next == std::string::npos)
            continue;
        least = std::min(least, std::max(text_size(s.substr(0, at), label_size()).x,
                                         text_size(s.substr(next), label_size()).x));
    }
    return least;
}

// The width of the text's widest word: the least a label's column takes for it to wrap whole.
float widest_word(const std::string& s) {
    float widest = 0;
    std::size_t from = 0;
    while (from < s.size()) {
        const std::size_t space = std::min(s.find(' ', from), s.size());
        widest = std::max(widest, text_size(s.substr(from, space - from), label_size()).x);
        from = space + 1;
    }
    return widest;
}

// The room a label's swatch takes before its text.
float swatch_room() {
    return SWATCH + ImGui::GetStyle().ItemSpacing.x;
}

// Where a label's text in its column `width` wide wraps: nowhere (0) when its line fits, else
// at the column's edge, between words.
float label_wrap(const std::string& s, float width) {
    if (text_size(s, label_size()).x + swatch_room() <= width + 0.5F)
        return 0.0F;
    return std::max(width - swatch_room(), 1.0F);
}

ImVec2 label_text_size(const std::string& s, float width) {
    return ImGui::GetFont()->CalcTextSizeA(label_size(), 1e9F, label_wrap(s, width), s.c_str());
}

ImVec2 lines_size(const NameLines& n) {
    ImVec2 out{0, 0};
    for (const std::string& line : n.lines) {
        const ImVec2 s = text_size(line, label_size());
        out.x = std::max(out.x, s.x);
        out.y += s.y;
    }
    return out;
}

std::string figure(const std::optional<review::PlayerSummary>& p,
                   double review::PlayerSummary::*f) {
    if (!judged(p))
        return i18n::tr("review-summary-no-figure");
    return i18n::tr("review-summary-figure", {{"value", (*p).*f}});
}

ImVec2 measure(const SummaryCell& c, float width) {
    const ImGuiStyle& st = ImGui::GetStyle();

    struct Measure {
        const ImGuiStyle& st;
        float width;

        ImVec2 operator()(const cell::Empty&) const { return {0, 0}; }

        ImVec2 operator()(const cell::Text& t) const { return text_size(t.text, label_size()); }

        ImVec2 operator()(const cell::PlayerName& t) const {
            return width >= 1e9F ? text_size(t.text, label_size())
                                 : lines_size(name_lines(t.text, width));
        }

        // A label wraps between its words in a column narrower than its line.
        ImVec2 operator()(const cell::ClassLabel& t) const { return swatched(t.text); }

        ImVec2 operator()(const cell::RowLabel& t) const { return swatched(t.text); }

        ImVec2 operator()(const cell::Figure& t) const {
            const ImVec2 s = text_size(t.text, big());
            return {s.x + 16, s.y + 6};
        }

        ImVec2 operator()(const cell::Count& t) const {
            const ImVec2 s = text_size(std::to_string(t.count), big());
            return {s.x + 2 * st.FramePadding.x, s.y};
        }

        ImVec2 operator()(const cell::ActiveCount& t) const {
            const ImVec2 s = text_size(t.walk, big());
            return {s.x + 2 * st.FramePadding.x + 2 * arrow_width(), s.y};
        }

        float arrow_width() const { return st.ItemSpacing.x + GAP + 2 * st.FramePadding.x; }

        ImVec2 swatched(const std::string& text) const {
            const ImVec2 s = label_text_size(text, width);
            return {s.x + swatch_room(), std::max(s.y, SWATCH)};
        }
    };

    return std::visit(Measure{st, width}, c);
}

void add_access(access::Role role,
                const std::string& name,
                const std::string& value,
                ImVec2 lo,
                ImVec2 size,
                int row,
                int column) {
    const access::NodeId n =
        access::add(role, name, value, access::Bounds{lo.x, lo.y, size.x, size.y});
    access::set_cell(n, row, column);
}

// Draws and handles one cell at `lo` in its measured `size` (and its column's width).
struct Drawer {
    const SummaryInputs& in;
    review::FindingsFilter& filter;
    const SummaryRow& row;
    int row_index;
    int column;
    ImVec2 lo;
    ImVec2 size;
    float column_width;
    float dim;
    SummaryResult& result;
    ImDrawList& dl;

    ui::Rgba faded(ui::Rgba c) const { return ui::scaled(c, dim); }

    void text(ImVec2 at, const std::string& s, float font_size, ui::Rgba c) const {
        dl.AddText(ImGui::GetFont(), font_size, at, ui::to_draw(faded(c)), s.c_str());
    }

    // A label's text after its swatch, broken between words as its column's width asks.
    void label_text(const std::string& s) const {
        const ImVec2 ts = label_text_size(s, column_width);
        dl.AddText(ImGui::GetFont(), label_size(),
                   {lo.x + swatch_room(), lo.y + (size.y - ts.y) * 0.5F},
                   ui::to_draw(faded(style_colour(ImGuiCol_Text))), s.c_str(), nullptr,
                   label_wrap(s, column_width));
    }

    // Drawn as nothing; the heading row's corner is named, for a screen reader, by what its
    // column holds.
    void operator()(const cell::Empty&) const {
        if (access::listening() && row_index == 0)
            add_access(access::Role::Cell, i18n::tr("review-summary-column-measure"), {}, lo, size,
                       row_index, column);
    }

    void operator()(const cell::Text& t) const {
        text(lo, t.text, label_size(), style_colour(ImGuiCol_Text));
        if (access::listening())
            add_access(access::Role::Cell, t.text, t.text, lo, size, row_index, column);
    }

    void operator()(const cell::PlayerName& t) const {
        const NameLines shown = name_lines(t.text, column_width);
        ImVec2 at = lo;
        for (const std::string& line : shown.lines) {
            text(at, line, label_size(), style_colour(ImGuiCol_Text));
            at.y += text_size(line, label_size()).y;
        }
        if (shown.cut && ImGui::IsWindowHovered() &&
            ImGui::IsMouseHoveringRect(lo, {lo.x + size.x, lo.y + size.y}))
            ImGui::SetTooltip("%s", t.text.c_str());
        if (access::listening())
            add_access(access::Role::Cell, t.text, t.text, lo, size, row_index, column);
    }

    void operator()(const cell::ClassLabel& t) const {
        const float cy = lo.y + size.y * 0.5F;
        dl.AddCircleFilled({lo.x + SWATCH * 0.5F, cy}, SWATCH * 0.5F, ui::to_draw(faded(t.colour)));
        label_text(t.text);
        if (access::listening())
            add_access(access::Role::Cell, t.text, t.text, lo, size, row_index, column);
    }

    void operator()(const cell::RowLabel& t) const {
        label_text(t.text);
        ImGui::SetCursorScreenPos(lo);
        ImGui::PushID(row_index * 3 + column);
        ImGui::InvisibleButton("label", {std::max(size.x, 1.0F), std::max(size.y, 1.0F)});
        ImGui::PopID();
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", t.tooltip.c_str());
        // Read by the measure it names, then its figures; what the measure is (its hover text)
        // comes after them, as what the cell is.
        if (access::listening())
            add_access(access::Role::Cell, t.tooltip, t.text, lo, size, row_index, column);
    }

    void operator()(const cell::Figure& t) const {
        dl.AddRectFilled(lo, {lo.x + size.x, lo.y + size.y},
                         ui::to_draw(faded(style_colour(ImGuiCol_FrameBg))), 4.0F);
        text({lo.x + 8, lo.y + 3}, t.text, big(), style_colour(ImGuiCol_Text));
        ImGui::SetCursorScreenPos(lo);
        ImGui::PushID(row_index * 3 + column);
        ImGui::InvisibleButton("figure", {std::max(size.x, 1.0F), std::max(size.y, 1.0F)});
        ImGui::PopID();
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", i18n::tr("review-summary-accuracy.tooltip").c_str());
        if (access::listening())
            add_access(access::Role::Cell, t.text, t.text, lo, size, row_index, column);
    }

    // A count (or the walker's text) as a button: a click sets the filter to this class and
    // player, or clears it when it already is.
    bool count_button(const char* id,
                      ImVec2 at,
                      ImVec2 extent,
                      const std::string& shown,
                      ui::Rgba colour,
                      const std::string& name) const {
        ImGui::SetCursorScreenPos(at);
        ImGui::PushID(row_index * 3 + column);
        const bool clicked =
            ImGui::InvisibleButton(id, {std::max(extent.x, 1.0F), std::max(extent.y, 1.0F)});
        ImGui::PopID();
        const ImVec2 ts = text_size(shown, big());
        text({at.x + (extent.x - ts.x) * 0.5F, at.y + (extent.y - ts.y) * 0.5F}, shown, big(),
             colour);
        if (access::listening())
            add_access(access::Role::Button, name, shown, at, extent, row_index, column);
        if (clicked && row.class_index) {
            const std::uint8_t player = column == 1 ? 0 : 1;
            const bool already = filter.kind == review::FindingsKind::Class &&
                                 filter.class_index == *row.class_index && filter.player == player;
            if (already)
                filter = {review::FindingsKind::All, 0, review::PLAYER_EITHER};
            else
                filter = {review::FindingsKind::Class, *row.class_index, player};
        }
        return clicked;
    }

    void operator()(const cell::Count& t) const {
        const ui::Rgba colour = t.count > 0 ? t.colour : style_colour(ImGuiCol_TextDisabled);
        count_button("count", lo, size, std::to_string(t.count), colour, t.name);
    }

    bool arrow(const char* id,
               ImVec2 at,
               ImVec2 extent,
               bool enabled,
               ui::Icon icon,
               const std::string& tip) const {
        ImGui::SetCursorScreenPos(at);
        ImGui::PushID(row_index * 3 + column);
        ImGui::BeginDisabled(!enabled);
        const bool clicked = ImGui::InvisibleButton(id, extent);
        ImGui::EndDisabled();
        ImGui::PopID();
        if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
            ImGui::SetTooltip("%s", tip.c_str());
        const ui::Rgba ink = style_colour(enabled ? ImGuiCol_Text : ImGuiCol_TextDisabled);
        const float side = std::min(extent.x, extent.y);
        const ImVec2 c{at.x + extent.x * 0.5F, at.y + extent.y * 0.5F};
        ui::paint(dl, {c.x - side * 0.4F, c.y - side * 0.4F},
                  {c.x + side * 0.4F, c.y + side * 0.4F}, icon, faded(ink));
        if (access::listening()) {
            const access::NodeId n = access::add(access::Role::Button, tip, {},
                                                 access::Bounds{at.x, at.y, extent.x, extent.y});
            access::set_cell(n, row_index, column);
            if (access::Node* node = access::node(n))
                node->disabled = !enabled;
        }
        return clicked && enabled;
    }

    void operator()(const cell::ActiveCount& t) const {
        const ImGuiStyle& st = ImGui::GetStyle();
        const float aw = GAP + 2 * st.FramePadding.x;
        const ImVec2 arrow_size{aw, size.y};
        const bool back = arrow("back", lo, arrow_size, t.back, ui::Icon::StepBack,
                                i18n::tr("review-summary-walk-previous"));
        const bool next = arrow("next", {lo.x + size.x - aw, lo.y}, arrow_size, t.forward,
                                ui::Icon::StepForward, i18n::tr("review-summary-walk-next"));
        const float inner = aw + st.ItemSpacing.x;
        // Only one action of the walker counts in a frame: the right arrow before the text
        // before the left arrow.
        const bool text_clicked =
            !next && count_button("walk", {lo.x + inner, lo.y}, {size.x - 2 * inner, size.y},
                                  t.walk, t.colour, t.name);
        if (next)
            result.walk = WalkRequest::Next;
        else if (!text_clicked && back)
            result.walk = WalkRequest::Previous;
    }
};

// A line that stands in place of the summary.
void instead(const std::string& text) {
    ImGui::TextUnformatted(text.c_str());
    if (access::listening()) {
        const ImVec2 lo = ImGui::GetItemRectMin();
        const ImVec2 sz = ImGui::GetItemRectSize();
        access::add(access::Role::Text, text, {}, access::Bounds{lo.x, lo.y, sz.x, sz.y});
    }
}

void no_analysis(const SummaryInputs& in, SummaryResult& result) {
    if (in.engine_note) {
        result.engine_action = in.engine_note();
        return;
    }
    instead(i18n::tr("report-no-analysis"));
}

SummaryCell count_cell(const SummaryInputs& in,
                       const review::FindingsFilter& filter,
                       std::uint8_t player,
                       std::uint64_t c,
                       std::uint64_t count,
                       ui::Rgba colour) {
    const report::PlayerLabel& who = player == 0 ? in.black : in.white;
    const engine::ClassLabel label = engine::class_label(in.classes, c);
    std::string accessible =
        i18n::tr("review-summary-count", {{"who", who.name ? std::string("named") : who.colour},
                                          {"player", who.name.value_or("")},
                                          {"class", label.key},
                                          {"name", label.name},
                                          {"n", label.n},
                                          {"count", static_cast<double>(count)}});
    const bool active = filter.kind == review::FindingsKind::Class && filter.class_index == c &&
                        filter.player == player;
    if (!active)
        return cell::Count{std::move(accessible), count, colour};
    const WalkState& w = in.walk;
    std::string walk =
        w.at ? i18n::tr("review-summary-walk-at", {{"at", static_cast<double>(*w.at)},
                                                   {"total", static_cast<double>(w.total)}})
             : i18n::tr("review-summary-walk-none", {{"total", static_cast<double>(w.total)}});
    bool back = true;
    bool forward = true;
    if (w.total == 0) {
        back = forward = false;
    } else if (w.at) {
        back = *w.at != 1;
        forward = *w.at != w.total;
    }
    return cell::ActiveCount{std::move(accessible), std::move(walk), colour, back, forward};
}

}  // namespace

bool nothing_judged(const review::ReviewReport& report) {
    return !judged(report.black) && !judged(report.white);
}

std::vector<SummaryRow> build_rows(const SummaryInputs& in, const review::FindingsFilter& filter) {
    std::vector<SummaryRow> rows;
    rows.push_back({std::nullopt,
                    {cell::Empty{}, cell::PlayerName{report::player_text(in.black)},
                     cell::PlayerName{report::player_text(in.white)}}});
    rows.push_back({std::nullopt,
                    {cell::RowLabel{i18n::tr("review-summary-accuracy"),
                                    i18n::tr("review-summary-accuracy.tooltip")},
                     cell::Figure{figure(in.report.black, &review::PlayerSummary::accuracy)},
                     cell::Figure{figure(in.report.white, &review::PlayerSummary::accuracy)}}});
    rows.push_back({std::nullopt,
                    {cell::RowLabel{i18n::tr("review-summary-mean-loss"),
                                    i18n::tr("review-summary-mean-loss.tooltip")},
                     cell::Text{figure(in.report.black, &review::PlayerSummary::mean_loss)},
                     cell::Text{figure(in.report.white, &review::PlayerSummary::mean_loss)}}});
    const auto& counts = in.report.class_counts;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::uint64_t c = counts.size() - 1 - i;
        const ui::Rgba colour =
            in.class_colours.empty()
                ? NO_CLASS_COLOUR
                : ui::from_straight(
                      in.class_colours[std::min<std::size_t>(c, in.class_colours.size() - 1)]);
        rows.push_back({c,
                        {cell::ClassLabel{review::classes::class_name(in.classes, c), colour},
                         count_cell(in, filter, 0, c, counts[i].first, colour),
                         count_cell(in, filter, 1, c, counts[i].second, colour)}});
    }
    return rows;
}

// The three columns' widths in a table `available` wide: the labels' and the players' own,
// the names giving way where the area is narrower, then the labels. A name goes on in a second
// line first, then ends in an ellipsis; a label goes on in further lines, broken between its
// words; a figure, a count and a word of a label are never cut, and only when they alone are
// wider than the area is the table.
std::array<float, 3> column_widths(const std::vector<SummaryRow>& rows, float available) {
    const float unlimited = 1e9F;
    float w0 = 0;
    float w0_least = 0;              // the labels' widest words
    std::array<float, 2> natural{};  // the names and the figures on one line
    std::array<float, 2> least{};    // the figures and counts alone
    std::array<float, 2> whole{};    // the least width holding the name whole in two lines
    for (const SummaryRow& r : rows) {
        w0 = std::max(w0, measure(r.cells[0], unlimited).x);
        if (const auto* label = std::get_if<cell::ClassLabel>(&r.cells[0]))
            w0_least = std::max(w0_least, widest_word(label->text) + swatch_room());
        if (const auto* label = std::get_if<cell::RowLabel>(&r.cells[0]))
            w0_least = std::max(w0_least, widest_word(label->text) + swatch_room());
        for (std::size_t k = 0; k < 2; ++k) {
            const SummaryCell& c = r.cells[k + 1];
            const float w = measure(c, unlimited).x;
            natural[k] = std::max(natural[k], w);
            if (const auto* name = std::get_if<cell::PlayerName>(&c))
                whole[k] = std::max(whole[k], whole_name_width(name->text));
            else
                least[k] = std::max(least[k], w);
        }
    }
    const float room = available - w0 - 2 * GAP;
    if (room >= natural[0] + natural[1])
        return {w0, natural[0], natural[1]};
    if (room <= least[0] + least[1]) {
        // The labels then break between their words, down to their widest words.
        const float labels = std::max(w0_least, available - 2 * GAP - least[0] - least[1]);
        return {std::min(w0, labels), least[0], least[1]};
    }
    // Each column's width when the name is whole, and the spare room shared by the two up to
    // their natural widths.
    const std::array<float, 2> fit{std::max(whole[0], least[0]), std::max(whole[1], least[1])};
    const auto spread = [&](std::array<float, 2> w) {
        float spare = room - w[0] - w[1];
        for (int pass = 0; pass < 2 && spare > 0; ++pass) {
            const float share = spare / static_cast<float>(2 - pass);
            for (std::size_t k = 0; k < 2; ++k) {
                const float give = std::min(share, natural[k] - w[k]);
                if (give > 0) {
                    w[k] += give;
                    spare -= give;
                }
            }
        }
        return std::array<float, 3>{w0, w[0], w[1]};
    };
    if (fit[0] + fit[1] <= room)
        return spread(fit);
    // Only one name can stand whole: the shorter, the other taking the rest and its ellipsis.
    const std::size_t shorter = fit[0] <= fit[1] ? 0 : 1;
    const std::size_t other = 1 - shorter;
    if (fit[shorter] + least[other] <= room) {
        std::array<float, 2> w{};
        w[shorter] = fit[shorter];
        w[other] = room - fit[shorter];
        return {w0, w[0], w[1]};
    }
    // Neither: the room shared evenly, each at least its figures' width.
    const float half = room / 2;
    if (least[0] > half)
        return {w0, least[0], room - least[0]};
    if (least[1] > half)
        return {w0, room - least[1], least[1]};
    return {w0, half, half};
}

SummaryResult show(const SummaryInputs& in,
                   review::FindingsFilter& filter,
                   ImVec2 size,
                   ImGuiID id) {
    SummaryResult result;
    // A table whose figures, counts and labels alone are wider than the area (they are never
    // cut, where a name gives way) scrolls sideways.
    // Part of its area for the keyboard: Tab reaches its controls with the area's own.
    if (!ImGui::BeginChild(id, size, false,
                           ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NavFlattened)) {
        ImGui::EndChild();
        return result;
    }
    // The height of the whole area, taken before anything scrolls, so that the table is centred
    // in the area and not in its content.
    const float area_height = ImGui::GetContentRegionAvail().y;
    const access::NodeId table =
        access::listening() ? access::add(access::Role::Table, i18n::tr("panels-summary-name"), {},
                                          access::Bounds{ImGui::GetWindowPos().x,
                                                         ImGui::GetWindowPos().y, size.x, size.y})
                            : 0;
    const access::Scope in_table(table);
    if (in.hidden) {
        instead(*in.hidden);
        ImGui::EndChild();
        return result;
    }
    if (nothing_judged(in.report)) {
        no_analysis(in, result);
        ImGui::EndChild();
        return result;
    }

    const std::vector<SummaryRow> rows = build_rows(in, filter);
    access::set_table(table, static_cast<std::int32_t>(rows.size()), 3);
    const ImGuiStyle& st = ImGui::GetStyle();
    float available = ImGui::GetContentRegionAvail().x;
    std::array<float, 3> widths{};
    std::vector<std::array<ImVec2, 3>> sizes(rows.size());
    std::vector<float> heights(rows.size());
    float content_h = 0;
    const auto lay_out = [&] {
        widths = column_widths(rows, available);
        content_h = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            float h = ImGui::GetFrameHeight();
            for (int k = 0; k < 3; ++k) {
                sizes[i][k] = measure(rows[i].cells[k], widths[k]);
                h = std::max(h, sizes[i][k].y);
            }
            heights[i] = h;
            content_h += h + (i > 0 ? st.ItemSpacing.y : 0.0F);
        }
    };
    lay_out();
    // A table taller than the area brings a vertical scroll bar from the next frame on: laid
    // out now in the width that bar leaves, it is not wider than the area in that frame, which
    // would bring a sideways scroll bar the program may rest on.
    if (!ImGui::GetCurrentWindow()->ScrollbarY && content_h > area_height) {
        available = std::max(available - st.ScrollbarSize, 1.0F);
        lay_out();
    }
    const float content_w = widths[0] + widths[1] + widths[2] + 2 * GAP;
    const ImVec2 top = ImGui::GetCursorScreenPos();
    ImGui::Dummy({std::max(available, content_w), std::max(area_height, content_h)});
    const ImVec2 table_lo{top.x + std::max(0.0F, (available - content_w) / 2),
                          top.y + std::max(0.0F, (area_height - content_h) / 2)};
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    float y = table_lo.y;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SummaryRow& r = rows[i];
        float x = table_lo.x;
        // Each row's cells under its row, the players' names the columns' headings.
        const access::NodeId row_node =
            table != 0 ? access::add(access::Role::Row, {}, {},
                                     access::Bounds{table_lo.x, y, content_w, heights[i]})
                       : 0;
        access::set_cell(row_node, static_cast<std::int32_t>(i), -1);
        const access::Scope in_row(row_node);
        for (int k = 0; k < 3; ++k) {
            ImVec2 sz = sizes[i][k];
            if (std::holds_alternative<cell::PlayerName>(r.cells[k]))
                sz.x = widths[k];
            // Labels align left; the players' cells are centred in their columns.
            const float cx = k == 0 ? x : x + (widths[k] - sz.x) / 2;
            const ImVec2 lo{cx, y + (heights[i] - sz.y) / 2};
            float dim = 1.0F;
            if (r.class_index && filter.kind == review::FindingsKind::Class) {
                if (*r.class_index != filter.class_index)
                    dim = DIMMED;
                else if (k > 0 && filter.player != review::PLAYER_EITHER &&
                         filter.player != (k == 1 ? 0 : 1))
                    dim = DIMMED;
            }
            std::visit(
                Drawer{in, filter, r, static_cast<int>(i), k, lo, sz, widths[k], dim, result, dl},
                r.cells[k]);
            x += widths[k] + GAP;
        }
        if (i == 0)
            access::mark_heading_row(row_node);
        y += heights[i] + st.ItemSpacing.y;
    }
    ImGui::EndChild();
    return result;
}

}  // namespace moriv::app::panels::summary
