/*
 * Measures, cuts and draws single lines of text for tables, along with the tooltips, check boxes
 * and row colours around them. Sizes arrive in points and are multiplied by points() to reach
 * pixels, while positions and widths to fit are in pixels already. cell_name joins the pieces:
 * fitting cuts the name, anchored_text draws the result, and font_measure gives the length of the
 * underline. Both cutting functions measure real candidates in the font and cut only where a UTF-8
 * character begins.
 */
#include "widgets/text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "fonts/fonts.h"
#include "ui/access.h"
#include "ui/contrast.h"

namespace moriv::app::panels::widgets {

float points() {
    if (ImGui::GetCurrentContext() == nullptr)
        return 1.0F;
    // A zoom of zero, below zero, infinite or not a number counts as 1, so callers can divide by
    // the result, as font_measure does.
    const float zoom = ImGui::GetIO().FontGlobalScale;
    return std::isfinite(zoom) && zoom > 0.0F ? zoom : 1.0F;
}

Measure font_measure() {
    const float scale = points();
    // The scale is captured when the measure is made, so a measure kept across a change of zoom
    // goes on using the old one. At zoom 1.5 a size of 10 is measured at 15 pixels, and a width of
    // 60 pixels comes back as 40 points.
    return [scale](std::string_view text, float size) {
        const float pixels = size * scale;
        ImFont* font = fonts::for_size(ImGui::GetIO(), pixels);
        return font->CalcTextSizeA(pixels, 1e9F, 0.0F, text.data(), text.data() + text.size()).x /
               scale;
    };
}

void anchored_text(ImDrawList& list,
                   float points_size,
                   ImVec2 at,
                   Anchor anchor,
                   Colour colour,
                   std::string_view text) {
    const float size = points_size * points();
    ImFont* font = fonts::for_size(ImGui::GetIO(), size);
    const ImVec2 extent =
        font->CalcTextSizeA(size, 1e9F, 0.0F, text.data(), text.data() + text.size());
    float x = at.x;
    // The measured width matters only to the right anchor: a text 40 wide anchored at x = 200
    // starts at 160.
    switch (anchor) {
        case Anchor::LeftCentre:
            break;
        case Anchor::RightCentre:
            x -= extent.x;
            break;
    }
    list.AddText(font, size, ImVec2(x, at.y - extent.y * 0.5F), to_draw(colour), text.data(),
                 text.data() + text.size());
}

TableColours table_colours() {
    const ImGuiStyle& style = ImGui::GetStyle();
    return TableColours{from_style(style.Colors[ImGuiCol_Text]),
                        from_style(style.Colors[ImGuiCol_Text]),
                        from_style(style.Colors[ImGuiCol_TextDisabled]),
                        from_style(style.Colors[ImGuiCol_TableRowBgAlt])};
}

Colour pointed_row_fill() {
    // Without a toolkit context there is no style to read, so the grey is the answer then too.
    const Colour grey = rgb(68, 68, 68);
    if (ImGui::GetCurrentContext() == nullptr)
        return grey;
    const ImGuiStyle& style = ImGui::GetStyle();
    const Colour text = from_style(style.Colors[ImGuiCol_Text]);
    const Colour window =
        ui::over_background(from_style(style.Colors[ImGuiCol_WindowBg]), rgb(0, 0, 0));
    // The text is laid over the grey before the comparison, so the ratio is taken for the colour
    // as it would show on that row.
    if (ui::contrast_ratio(ui::over_background(text, grey), grey) >= ui::READABLE_CONTRAST)
        return grey;
    return ui::over_background(from_style(style.Colors[ImGuiCol_HeaderHovered]), window);
}

void item_tooltip(std::string_view text) {
    if (!ImGui::IsItemHovered())
        return;
    ImGui::BeginTooltip();
    // The wrap width follows the font: at a font size of 17 pixels, lines break at 408.
    ImGui::PushTextWrapPos(ImGui::GetFontSize() * 24.0F);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

bool option_checkbox(const std::string& label, const std::string& tooltip, bool& value) {
    const bool changed = ImGui::Checkbox(label.c_str(), &value);
    // The toolkit's item queries refer to the last item submitted, so the rectangle here and the
    // hover test in item_tooltip both rely on no other item coming after the check box.
    if (access::listening()) {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        const access::NodeId node =
            access::add(access::Role::CheckBox, label, {},
                        access::Bounds{min.x, min.y, max.x - min.x, max.y - min.y});
        // The check box has already written `value`, so the record gets the state after a click,
        // not before it.
        if (access::Node* n = access::node(node))
            n->toggled = value;
    }
    item_tooltip(tooltip);
    return changed;
}

std::string fitting(std::string_view text, float points_size, float width) {
    const float size = points_size * points();
    ImFont* font = fonts::for_size(ImGui::GetIO(), size);
    const auto measure = [&](std::string_view t) {
        return font->CalcTextSizeA(size, 1e9F, 0.0F, t.data(), t.data() + t.size()).x;
    };
    if (measure(text) <= width)
        return std::string(text);
    constexpr std::string_view ELLIPSIS = "\u2026";
    // Can be negative when the width is less than the ellipsis; then no prefix fits and the result
    // is empty.
    const float room = width - measure(ELLIPSIS);
    // The last space before which the words fit beside the ellipsis.
    std::size_t words = 0;
    for (std::size_t at = text.find(' '); at != std::string_view::npos;
         at = text.find(' ', at + 1)) {
        // Trailing spaces are dropped, so the ellipsis follows a letter even after a double space;
        // leading spaces give an empty prefix, which is passed over. For "Hello big world" the
        // candidates are "Hello" and "Hello big".
        const std::string_view before = text.substr(0, text.find_last_not_of(' ', at) + 1);
        if (before.empty() || at == 0)
            continue;
        // Each candidate extends the one before, so the first that is too wide ends the search.
        if (measure(before) > room)
            break;
        words = before.size();
    }
    if (words > 0)
        return std::string(text.substr(0, words)) + std::string(ELLIPSIS);
    // One word too long alone: whole characters (never a UTF-8 sequence cut) before the ellipsis.
    std::size_t end = 0;
    for (std::size_t next = 1; next <= text.size(); ++next) {
        // A byte of the form 10xxxxxx continues a character, so a cut in front of it is skipped:
        // in a text starting with the two-byte "é", the first cut tried is at 2.
        if (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0U) == 0x80U)
            continue;
        if (measure(text.substr(0, next)) > room)
            break;
        end = next;
    }
    if (end == 0)
        return measure(ELLIPSIS) <= width ? std::string(ELLIPSIS) : std::string();
    return std::string(text.substr(0, end)) + std::string(ELLIPSIS);
}

std::string fitting_middle(std::string_view text, float width) {
    const auto measure = [](std::string_view t) {
        return ImGui::CalcTextSize(t.data(), t.data() + t.size()).x;
    };
    if (measure(text) <= width)
        return std::string(text);
    constexpr std::string_view ELLIPSIS = "\u2026";
    // Where each character begins, so that no UTF-8 sequence is cut.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U)
            starts.push_back(i);
    }
    // The end of the text is added as a last start, so that a tail of no characters reads from
    // there and is empty.
    starts.push_back(text.size());
    const std::size_t count = starts.size() - 1;
    // Tries the most characters first, from one fewer than all down to none, which leaves the
    // ellipsis alone. The head takes the odd character: "abcdef" with 5 kept gives "abc…ef", with
    // 4 "ab…ef".
    for (std::size_t kept = count; kept-- > 0;) {
        const std::size_t head = (kept + 1) / 2;
        const std::size_t tail = kept - head;
        std::string shown(text.substr(0, starts[head]));
        shown += ELLIPSIS;
        shown += text.substr(starts[count - tail]);
        if (measure(shown) <= width)
            return shown;
    }
    return {};
}

void cell_name(ImDrawList& list,
               ImVec2 min,
               ImVec2 max,
               float size,
               Colour colour,
               std::string_view text,
               bool link,
               bool hovered) {
    const float mid = (min.y + max.y) * 0.5F;
    // The clip is intersected with the one in force, so a cell partly scrolled out of its table
    // does not draw beyond it.
    list.PushClipRect(min, max, true);
    const std::string shown = fitting(text, size, max.x - min.x);
    anchored_text(list, size, ImVec2(min.x, mid), Anchor::LeftCentre, colour, shown);
    if (link && hovered) {
        const float s = points();
        // The measure answers in points, so it is multiplied back to pixels to match the cell's
        // coordinates.
        const float w = font_measure()(shown, size) * s;
        list.AddLine(ImVec2(min.x, mid + 7.0F * s), ImVec2(min.x + w, mid + 7.0F * s),
                     to_draw(colour), s);
    }
    list.PopClipRect();
    // Any difference from the full text means that fitting cut it.
    if (hovered && shown != text) {
        ImGui::BeginTooltip();
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        ImGui::EndTooltip();
    }
}

float text_column_width(std::string_view text, ImFont* font, float size, float minimum) {
    // The size is used as given, without points(). A text 84 wide needs 100; with a minimum of 120
    // the column gets 120.
    const float width =
        font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size()).x + 16;
    return std::isnan(minimum) ? width : std::max(width, minimum);
}

}  // namespace moriv::app::panels::widgets
