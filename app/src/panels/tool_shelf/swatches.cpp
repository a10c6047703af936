/*
 * Draws the colour controls as immediate-mode items: one call both paints a control and answers
 * its input for the current frame. The swatch rows and the pick button pass a working colour to a
 * popup, which runs the picker and reports a change, while the lists and the colour in force are
 * edited in place through references. What outlasts a frame sits in the toolkit's store: the
 * picker's hue, saturation and value, and the pending reset request. Several helpers read the
 * rectangle or hover state of the last item, so they must run straight after the item they
 * describe.
 */
#include "panels/tool_shelf/swatches.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <imgui_stdlib.h>

#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/icons.h"
#include "ui/premul_colour.h"
#include "ui/ui_state.h"
#include "widgets/question.h"
#include "widgets/text.h"

namespace moriv::app::tool_shelf {
namespace {

// Serves both as the key of the pending request and, through data(), as the popup's C string name.
// The latter works because the view covers a whole literal, which ends in a null character.
constexpr std::string_view RESET_ID = "reset_drawing_colors";
constexpr float SQUARE = 180.0F;
constexpr float HUE_HEIGHT = 16.0F;

// Hashes the text on top of the current ID stack plus the salt, so the same text under two salts
// gives two identifiers. The push and pop are balanced, leaving the caller's stack as it was.
ImGuiID salted(ImGuiID salt, std::string_view text) {
    ImGui::PushID(static_cast<int>(salt));
    const ImGuiID id = ImGui::GetID(text.data(), text.data() + text.size());
    ImGui::PopID();
    return id;
}

ui::Rgba style_colour(ImGuiCol col) {
    return ui::from_style(ImGui::GetStyleColorVec4(col));
}

ui::Rgba premul(const settings::Rgba8& c) {
    return ui::Rgba{c.r, c.g, c.b, c.a};
}

settings::Rgba8 opaque_entry(game::Rgb c) {
    return settings::Rgba8{c.r, c.g, c.b, 255};
}

// Describes the last item drawn, so it must come before another item is submitted. An empty
// `selected` means the control has no selected state at all, which differs from false. Answers 0
// while nobody listens.
access::NodeId add_access(access::Role role,
                          const std::string& name,
                          std::optional<bool> selected,
                          const std::string& value = {}) {
    if (!access::listening())
        return 0;
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    // Bounds take a position and a size, not two corners: an item from (10, 20) to (40, 38)
    // becomes 10, 20, 30, 18.
    const access::NodeId n =
        access::add(role, name, value, access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    if (access::Node* node = access::node(n))
        node->selected = selected;
    return n;
}

// A node for the last item drawn, with its rectangle, to be filled in by an accessibility
// helper; 0 while nobody listens.
access::NodeId item_node() {
    if (!access::listening())
        return 0;
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    return access::add(access::Role::Group, {}, {},
                       access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

// The "Reset Colors…" entry: answers whether it was chosen.
bool reset_colors_item() {
    return ImGui::MenuItem(i18n::tr("board-shelf-reset-colors-menu").c_str());
}

// The 22 × 12 rectangle of a colour centred in the item, with the hovered or selected outline.
void paint_swatch(ImVec2 lo, ImVec2 size, ui::Rgba colour, bool selected, bool hovered) {
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    const ImVec2 c{lo.x + size.x / 2, lo.y + size.y / 2};
    // For a 30 × 18 item at (0, 0) the centre is (15, 9), so the fill runs from (4, 3) to (26,
    // 15). The outline, 2 points further out, runs from (2, 1) to (28, 17) and stays inside the
    // item.
    const ImVec2 a{c.x - 11.0F, c.y - 6.0F};
    const ImVec2 b{c.x + 11.0F, c.y + 6.0F};
    // Not painted past the window's edge (a short window's tool shelf).
    if (!ImGui::IsRectVisible({a.x - 3, a.y - 3}, {b.x + 3, b.y + 3}))
        return;
    dl.AddRectFilled(a, b, ui::to_draw(colour), 2.0F);
    if (selected || hovered) {
        const ui::Rgba line =
            selected ? style_colour(ImGuiCol_CheckMark) : style_colour(ImGuiCol_Border);
        dl.AddRect({a.x - 2, a.y - 2}, {b.x + 2, b.y + 2}, ui::to_draw(line), 3.0F, 0,
                   selected ? 1.5F : 1.0F);
    }
}

// What a swatch's menu asked.
struct MenuChoice {
    bool reset = false;
    bool edit = false;
    bool remove = false;
};

// Attaches to the last item, which must be the swatch, and relies on the caller's pushed index to
// keep the menus of different swatches apart. Copying is done here at once; the other choices are
// only reported, because they change the list or open a popup at the caller's level.
MenuChoice color_menu(const std::string& hex) {
    MenuChoice out;
    if (!ImGui::BeginPopupContextItem("color-menu"))
        return out;
    out.reset = reset_colors_item();
    ImGui::Separator();
    if (ImGui::MenuItem(i18n::tr("board-shelf-edit-color").c_str()))
        out.edit = true;
    if (ImGui::MenuItem(i18n::tr("board-shelf-copy-color").c_str()))
        ImGui::SetClipboardText(hex.c_str());
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr("board-shelf-copy-hex", {{"hex", hex}}).c_str());
    if (ImGui::MenuItem(i18n::tr("board-shelf-delete-color").c_str()))
        out.remove = true;
    ImGui::EndPopup();
    return out;
}

// The picker's working colour, kept between frames: the colour it was stored with, and its
// hue, saturation and value (the hue of a grey or black is the picker's own).
struct PickerHsv {
    // No packed colour is negative, so a fresh record never matches a real colour.
    int colour = -1;
    float h = 0, s = 0, v = 0;
};

// One byte per channel, red highest: (255, 128, 0) gives 0xFF8000. Distinct colours give distinct
// numbers, so comparing the packed values is an exact colour comparison.
int packed(game::Rgb c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}

// The saturation-value square: a grid of 24 × 24 cells, each two triangles.
void paint_square(ImDrawList& dl, ImVec2 lo, ImVec2 hi, double hue) {
    constexpr int N = 24;
    const float w = hi.x - lo.x;
    const float h = hi.y - lo.y;
    const auto point = [&](int i, int j) {
        return ImVec2{lo.x + w * static_cast<float>(i) / N, hi.y - h * static_cast<float>(j) / N};
    };
    const auto colour = [&](int i, int j) {
        const game::Rgb c =
            from_hsv(Hsv{hue, static_cast<double>(i) / N, static_cast<double>(j) / N});
        return ui::to_draw(ui::rgb(c.r, c.g, c.b));
    };
    for (int j = 0; j < N; ++j) {
        for (int i = 0; i < N; ++i) {
            const ImVec2 p0 = point(i, j);
            const ImVec2 p1 = point(i + 1, j);
            const ImVec2 p2 = point(i, j + 1);
            const ImVec2 p3 = point(i + 1, j + 1);
            const ImU32 c0 = colour(i, j);
            const ImU32 c1 = colour(i + 1, j);
            const ImU32 c2 = colour(i, j + 1);
            const ImU32 c3 = colour(i + 1, j + 1);
            const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
            // The reservation must match what is written next: six vertices and six indices, since
            // PrimVtx adds one of each. The triangles p0-p1-p2 and p1-p3-p2 share the diagonal
            // from p1 to p2.
            dl.PrimReserve(6, 6);
            dl.PrimVtx(p0, uv, c0);
            dl.PrimVtx(p1, uv, c1);
            dl.PrimVtx(p2, uv, c2);
            dl.PrimVtx(p1, uv, c1);
            dl.PrimVtx(p3, uv, c3);
            dl.PrimVtx(p2, uv, c2);
        }
    }
}

void paint_hue_bar(ImDrawList& dl, ImVec2 lo, ImVec2 hi) {
    // Hue runs from 0 to 1, and its pure colours lie a sixth apart. As 24 is a multiple of 6, they
    // fall on segment edges (segment 4 starts at 4/24, yellow), so the blend inside a segment cuts
    // no corner.
    constexpr int N = 24;
    const float w = hi.x - lo.x;
    for (int i = 0; i < N; ++i) {
        const float x0 = lo.x + w * static_cast<float>(i) / N;
        const float x1 = lo.x + w * static_cast<float>(i + 1) / N;
        const game::Rgb a = from_hsv(Hsv{static_cast<double>(i) / N, 1, 1});
        const game::Rgb b = from_hsv(Hsv{static_cast<double>(i + 1) / N, 1, 1});
        const ImU32 ca = ui::to_draw(ui::rgb(a.r, a.g, a.b));
        const ImU32 cb = ui::to_draw(ui::rgb(b.r, b.g, b.b));
        dl.AddRectFilledMultiColor({x0, lo.y}, {x1, hi.y}, ca, cb, cb, ca);
    }
}

int percent(double x) {
    return static_cast<int>(std::lround(x * 100));
}

}  // namespace

bool apply_hex(std::string_view text, game::Rgb& colour) {
    const std::optional<game::Rgb> read = read_hex(text);
    if (!read)
        return false;
    colour = *read;
    return true;
}

// Runs in a fixed order: load the kept HSV, let the square and bar edit it, convert it to RGB, let
// the number and hex boxes edit the RGB, then store the HSV again. Later controls therefore show
// and build on what earlier ones changed in the same frame.
bool color_picker(ImGuiID salt, game::Rgb& colour) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id hsv_key = ui_state::child(salt, "hsv");
    const game::Rgb start = colour;
    Hsv hsv = to_hsv(colour);
    // RGB cannot carry the hue of a grey, nor the hue and saturation of black, so the kept values
    // win while they still belong to this colour. If the colour was changed elsewhere, the packed
    // numbers differ and the fresh conversion stands.
    if (const auto kept = ui_state::tool_shelf_read<PickerHsv>(ctx, hsv_key);
        kept && kept->colour == packed(colour))
        hsv = Hsv{kept->h, kept->s, kept->v};
    bool hsv_changed = false;
    ImDrawList& dl = *ImGui::GetWindowDrawList();

    // The square.
    const ImVec2 sq_lo = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton("square", {SQUARE, SQUARE});
    ui_state::keep_own_cursor(ImGui::GetCurrentContext());
    const ImVec2 sq_hi{sq_lo.x + SQUARE, sq_lo.y + SQUARE};
    // The item stays active while the button is held, even with the pointer outside, so the clamp
    // is needed. A pointer 45 points right of the left edge gives s = 45/180 = 0.25; one 200
    // points right gives 1.
    if (ImGui::IsItemActive()) {
        const ImVec2 m = ImGui::GetIO().MousePos;
        hsv.s = std::clamp(static_cast<double>((m.x - sq_lo.x) / SQUARE), 0.0, 1.0);
        hsv.v = std::clamp(static_cast<double>((sq_hi.y - m.y) / SQUARE), 0.0, 1.0);
        hsv_changed = true;
    }
    paint_square(dl, sq_lo, sq_hi, hsv.h);
    const ImVec2 marker{sq_lo.x + SQUARE * static_cast<float>(hsv.s),
                        sq_hi.y - SQUARE * static_cast<float>(hsv.v)};
    dl.AddCircle(marker, 6.0F, IM_COL32(0, 0, 0, 255), 0, 1.0F);
    dl.AddCircle(marker, 5.0F, IM_COL32(255, 255, 255, 255), 0, 1.5F);
    // Painting through the draw list submits no item, so the square is still the last item and
    // item_node() picks up its rectangle.
    if (access::listening())
        ui_state::access_picker_square(
            item_node(), i18n::tr("board-picker-square-value",
                                  {{"saturation", static_cast<double>(percent(hsv.s))},
                                   {"brightness", static_cast<double>(percent(hsv.v))}}));

    // The hue bar.
    const ImVec2 hue_lo = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton("hue", {SQUARE, HUE_HEIGHT});
    ui_state::keep_own_cursor(ImGui::GetCurrentContext());
    const ImVec2 hue_hi{hue_lo.x + SQUARE, hue_lo.y + HUE_HEIGHT};
    // The keyboard can also activate the button, and the pointer may then be anywhere, so its
    // position counts only while the left button is down.
    if (ImGui::IsItemActive() && ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
        const ImVec2 m = ImGui::GetIO().MousePos;
        hsv.h = std::clamp(static_cast<double>((m.x - hue_lo.x) / SQUARE), 0.0, 1.0);
        hsv_changed = true;
    }
    // The keyboard's arrows and an assistive technology's requests: a number asked for sets
    // the hue in degrees; otherwise a step up and a step down in one frame cancel.
    const ImGuiID hue_key = ImGui::GetID("hue");
    // Created while the bar is still the last item, but filled in further down, once the hue is
    // final for this frame.
    const access::NodeId hue_node = item_node();
    if (const auto degrees = ui_state::requested_value(hue_key)) {
        // 90 degrees becomes 0.25; a request for 400 is held at 1.
        hsv.h = std::clamp(*degrees / 360.0, 0.0, 1.0);
        hsv_changed = true;
    } else {
        const auto [up, down] =
            ui_state::slider_steps(ImGui::GetCurrentContext(), ImGui::IsItemFocused(), hue_key);
        const int step = (up ? 1 : 0) - (down ? 1 : 0);
        if (step != 0) {
            // One step is 10 degrees, a 36th of the circle. The ends do not wrap: a step up from
            // 0.99 stops at 1.
            hsv.h = std::clamp(hsv.h + step / 36.0, 0.0, 1.0);
            hsv_changed = true;
        }
    }
    paint_hue_bar(dl, hue_lo, hue_hi);
    const float hx = hue_lo.x + SQUARE * static_cast<float>(hsv.h);
    dl.AddRect({hx - 3, hue_lo.y - 1}, {hx + 3, hue_hi.y + 1}, IM_COL32(0, 0, 0, 255), 1.0F);
    dl.AddRect({hx - 2, hue_lo.y}, {hx + 2, hue_hi.y}, IM_COL32(255, 255, 255, 255), 1.0F);
    // Written only after an edit in HSV, so that an untouched colour does not pass through the
    // conversion and its rounding. It has to precede the number boxes, which read and write the
    // channels of `colour` directly.
    ui_state::access_picker_hue(hue_node, hue_key, hsv.h);
    if (hsv_changed)
        colour = from_hsv(hsv);

    // The number boxes.
    bool typed = false;
    // Three boxes and two gaps fill the width of the square: with a spacing of 8, each is (180 -
    // 16) / 3, about 54.7 points.
    const float box = (SQUARE - 2 * ImGui::GetStyle().ItemSpacing.x) / 3;
    std::uint8_t* channels[3] = {&colour.r, &colour.g, &colour.b};
    constexpr std::string_view PREFIX[3] = {"board-picker-red", "board-picker-green",
                                            "board-picker-blue"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            ImGui::SameLine();
        ImGui::PushID(i);
        int value = *channels[i];
        const std::string format = i18n::tr(PREFIX[i]) + "%d";
        ImGui::SetNextItemWidth(box);
        // DragInt works on an int, hence the copy in `value`. AlwaysClamp holds typed numbers to
        // the range as well as dragged ones, and the clamp below keeps the narrowing to a byte
        // from wrapping.
        if (ui_state::senses_drags(ImGui::DragInt("##channel", &value, 0.5F, 0, 255, format.c_str(),
                                                  ImGuiSliderFlags_AlwaysClamp))) {
            *channels[i] = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
            typed = true;
        }
        add_access(access::Role::Slider, i18n::tr(std::string(PREFIX[i]) + "-name"), std::nullopt,
                   std::to_string(*channels[i]));
        ImGui::PopID();
    }

    // The hex row. While the box is being edited the toolkit keeps the typed text itself; it
    // is shown the colour's own text otherwise, so a text that did not read goes when the box
    // lets go.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(i18n::tr("board-picker-hex").c_str());
    ImGui::SameLine();
    // Rebuilt from the colour after the edits above, so a drag in the square or a number box shows
    // here in the same frame.
    std::string hex = colour_text(colour);
    ImGui::SetNextItemWidth(80.0F);
    ImGui::PushID(static_cast<int>(salted(salt, "hex-box")));
    // A code reads best with its digits in columns: the fixed-width face, when there is one.
    ImFont* code_face = fonts::mono(ImGui::GetIO());
    if (code_face != nullptr)
        ImGui::PushFont(code_face);
    // Answers true at each change of the text, not just on Enter. A half-typed code that does not
    // read leaves the colour alone, and `|=` keeps an earlier edit by number from being forgotten.
    if (ImGui::InputText("##hex", &hex, ImGuiInputTextFlags_AutoSelectAll))
        typed |= apply_hex(hex, colour);
    if (code_face != nullptr)
        ImGui::PopFont();
    ImGui::PopID();
    const access::NodeId hex_node =
        add_access(access::Role::TextInput, i18n::tr("board-picker-hex"), std::nullopt, hex);
    if (access::Node* shown = access::node(hex_node))
        shown->monospace = code_face != nullptr;
    ImGui::SameLine();
    // Copies the colour itself, not the box's text, so an unfinished code never reaches the
    // clipboard through this button.
    if (ImGui::Button(i18n::tr("board-picker-copy").c_str()))
        ImGui::SetClipboardText(colour_text(colour).c_str());
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr("board-picker-copy.tooltip").c_str());

    // Only the square and the bar keep their own hue; an edit by number or text starts afresh.
    if (typed && colour != start)
        hsv = to_hsv(colour);
    // Stored under the final colour, so that the next frame finds a match. Dragging the value to 0
    // stores black with its hue and saturation, and dragging back up restores the tint. Moving the
    // hue of a grey changes this record though the RGB, and so the answer, stays the same.
    ui_state::set_picker_hsv(ctx, hsv_key,
                             PickerHsv{packed(colour), static_cast<float>(hsv.h),
                                       static_cast<float>(hsv.s), static_cast<float>(hsv.v)});
    return colour != start;
}

// The popup's name is hashed with the current ID stack, so callers in a loop need a pushed index.
// Opening comes before BeginPopup so that the popup can appear in the same frame.
bool picker_popup(const char* popup_id, PickerOpen open, game::Rgb& colour) {
    switch (open) {
        case PickerOpen::None:
            break;
        case PickerOpen::Open:
            ImGui::OpenPopup(popup_id);
            break;
        case PickerOpen::Toggle:
            if (ImGui::IsPopupOpen(popup_id))
                ImGui::CloseCurrentPopup();
            else
                ImGui::OpenPopup(popup_id);
            break;
    }
    const ImVec2 below{ImGui::GetItemRectMin().x, ImGui::GetItemRectMax().y};
    // Placed only when it appears; afterwards it stays put even if the item above it scrolls or
    // moves.
    ImGui::SetNextWindowPos(below, ImGuiCond_Appearing);
    if (!ImGui::BeginPopup(popup_id))
        return false;
    if (access::listening())
        access::add(access::Role::Window, i18n::tr("board-picker-name"));
    const bool changed = color_picker(ImGui::GetID(popup_id), colour);
    ImGui::EndPopup();
    return changed;
}

bool swatch_rows(SwatchFrame& frame, std::string_view salt, int columns) {
    bool chosen = false;
    std::optional<std::size_t> remove;
    ImGui::PushID(salt.data(), salt.data() + salt.size());
    for (std::size_t i = 0; i < frame.list.size(); ++i) {
        // The lower bound of 1 avoids a division by zero. With 3 columns, items 0, 3 and 6 start a
        // row and the others continue one.
        if (i % static_cast<std::size_t>(std::max(columns, 1)) != 0)
            ImGui::SameLine();
        ImGui::PushID(static_cast<int>(i));
        Swatch& entry = frame.list[i];
        const game::Rgb rgb = opaque(entry.colour);
        const std::string hex = colour_text(rgb);
        const ImVec2 lo = ImGui::GetCursorScreenPos();
        const float k = panels::widgets::points();
        const bool clicked = ImGui::InvisibleButton("swatch", {30.0F * k, 18.0F * k});
        // Compared by colour, not by position, so equal entries can show as selected together. It
        // is judged before this swatch's click is handled, so its outline follows in the next
        // frame.
        const bool selected = frame.drawing_at_start && frame.colour == rgb;
        paint_swatch(lo, {30.0F * k, 18.0F * k}, premul(entry.colour), selected,
                     ImGui::IsItemHovered());
        // Named by the colour in words alone: a code read out ("#f4f4f4") tells a listener
        // nothing a word does not.
        add_access(access::Role::Button, i18n::tr(colour_word(rgb)), selected);
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", i18n::tr("board-shelf-swatch-tooltip").c_str());
        if (clicked) {
            frame.colour = rgb;
            chosen = true;
        }
        // The first click of the pair has already put this colour in force, so an edit in the
        // picker that opens here changes the drawing colour along with the swatch.
        const bool double_clicked =
            ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
        const MenuChoice menu = color_menu(hex);
        frame.reset_asked |= menu.reset;
        // Only noted here: erasing inside the loop would invalidate `entry` and shift the indices
        // that the identifiers are built from.
        if (menu.remove)
            remove = i;
        game::Rgb edited = rgb;
        const PickerOpen open = double_clicked || menu.edit ? PickerOpen::Open : PickerOpen::None;
        if (picker_popup("picker", open, edited) && edited != rgb) {
            // `rgb` is a copy of the colour before the edit, so this asks whether the swatch was
            // the one in force. Editing another swatch changes the list without choosing a colour.
            if (frame.colour == rgb) {
                frame.colour = edited;
                chosen = true;
            }
            // The edited entry becomes fully opaque, and its second field is emptied rather than
            // carried over from the old colour.
            entry = Swatch{opaque_entry(edited), std::nullopt};
        }
        ImGui::PopID();
    }
    ImGui::PopID();
    if (remove && *remove < frame.list.size())
        frame.list.erase(frame.list.begin() + static_cast<std::ptrdiff_t>(*remove));
    return chosen;
}

bool pick_color_button(game::Rgb& colour, bool& reset_asked) {
    // Two 30-point cells and a 2-point gap make the 62. The swatch fills the left cell; the icon
    // is centred in the right one at 32 + 15 = 47, spanning 39 to 55 before scaling.
    const ImVec2 lo = ImGui::GetCursorScreenPos();
    const float k = panels::widgets::points();
    const bool clicked = ImGui::InvisibleButton("pick-color", {62.0F * k, 18.0F * k});
    const bool hovered = ImGui::IsItemHovered();
    paint_swatch(lo, {30.0F * k, 18.0F * k}, ui::rgb(colour.r, colour.g, colour.b), false, hovered);
    const ImVec2 icon_c{lo.x + (32.0F + 15.0F) * k, lo.y + 9.0F * k};
    if (ImGui::IsItemVisible())
        ui::paint(*ImGui::GetWindowDrawList(), {icon_c.x - 8 * k, icon_c.y - 8 * k},
                  {icon_c.x + 8 * k, icon_c.y + 8 * k}, ui::Icon::Palette,
                  style_colour(ImGuiCol_Text));
    add_access(access::Role::Button, i18n::tr("board-shelf-pick-color"), std::nullopt,
               i18n::tr(colour_word(colour)));
    if (hovered)
        ImGui::SetTooltip("%s", i18n::tr("board-shelf-pick-color.tooltip").c_str());
    if (ImGui::BeginPopupContextItem("pick-color-menu")) {
        reset_asked |= reset_colors_item();
        ImGui::EndPopup();
    }
    return picker_popup("any-color", clicked ? PickerOpen::Toggle : PickerOpen::None, colour);
}

bool reset_colors_dialog(bool asked,
                         std::vector<Swatch>& palette,
                         std::vector<Swatch>& recent,
                         game::Rgb& colour) {
    // The question stands from the request until it is answered.
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id key = ImGui::GetID(RESET_ID.data(), RESET_ID.data() + RESET_ID.size());
    // `asked` need be true for one frame only; the stored flag keeps the question up in the frames
    // that follow.
    if (asked)
        ui_state::store(ctx, key, true);
    if (!ui_state::temp_bool(ctx, key).value_or(false))
        return false;
    const char* id = RESET_ID.data();
    if (!ImGui::IsPopupOpen(id))
        ImGui::OpenPopup(id);
    bool open = true;
    bool reset = false;
    if (ImGui::BeginPopupModal(id, &open, ImGuiWindowFlags_AlwaysAutoResize)) {
        panels::widgets::modal_up_from_first_frame();
        ImGui::TextUnformatted(i18n::tr("board-shelf-reset-colors-heading").c_str());
        ImGui::TextUnformatted(i18n::tr("board-shelf-reset-colors-body").c_str());
        if (ImGui::Button(i18n::tr("board-shelf-cancel").c_str()))
            open = false;
        ImGui::SameLine();
        if (ImGui::Button(i18n::tr("board-shelf-reset-colors").c_str())) {
            reset = true;
            open = false;
        }
        if (!open)
            ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
    } else {
        open = false;
    }
    if (!open)
        ui_state::clear<bool>(ctx, key);
    if (!reset)
        return false;
    // front() needs at least one entry, so this relies on the palette read from empty input not
    // being empty.
    palette = read_palette({});
    recent.clear();
    colour = opaque(palette.front().colour);
    return true;
}

}  // namespace moriv::app::tool_shelf
