#include "help/render.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <imgui_internal.h>

#include "moriv/base/text.h"

#include "fonts/fonts.h"
#include "help/examples/figures.h"
#include "help/search.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/icons.h"
#include "ui/interface_style.h"
#include "ui/keyboard_nav.h"
#include "ui/premul_colour.h"

namespace moriv::app::help::render {
namespace {

namespace actions = input::actions;
namespace keymap = input::keymap;

constexpr float COLUMN_MAX = 640;
constexpr float TITLE_SIZE = 24;
constexpr float SUBHEADING_SIZE = 17;
constexpr float CHIP_SIZE = 12;
// The marked search words: warm yellow, stronger on a light theme.
constexpr ImU32 MARK_DARK = IM_COL32(255, 200, 40, 70);
constexpr ImU32 MARK_LIGHT = IM_COL32(255, 200, 40, 140);

ImU32 style_colour(ImGuiCol c) {
    return ImGui::GetColorU32(c);
}

ImU32 strong_colour() {
    return style_colour(ImGuiCol_Text);
}

ImU32 weak_colour() {
    return style_colour(ImGuiCol_TextDisabled);
}

ImU32 accent_colour() {
    return ui::to_draw(settings_sync::chrome_in_force().accent);
}

bool light_theme() {
    const ImVec4 bg = ImGui::GetStyleColorVec4(ImGuiCol_WindowBg);
    return (bg.x + bg.y + bg.z) / 3.0F > 0.5F;
}

// A text size given in points at 100 %, at the interface's scale: the body text grows with
// the scale, and so do the sizes set beside it.
float at_scale(float points) {
    return points * ImGui::GetIO().FontGlobalScale;
}

ImFont* body_font() {
    return ImGui::GetFont();
}

ImFont* bold_or_body() {
    ImFont* f = fonts::bold_font(ImGui::GetIO());
    return f != nullptr ? f : body_font();
}

ImFont* mono_or_body() {
    ImFont* f = fonts::mono(ImGui::GetIO());
    return f != nullptr ? f : body_font();
}

// One piece of laid-out text: a stretch of one format.
struct Piece {
    std::string text;
    ImFont* font = nullptr;
    float size = 13;
    ImU32 colour = 0;
    ImU32 background = 0;
    float pad = 0;             // space on each side inside the background (chords)
    bool unbreakable = false;  // a chord never wraps inside
};

std::vector<Piece> pieces_of(std::string_view text,
                             float size,
                             ImU32 colour,
                             const std::vector<std::string>& highlight) {
    std::vector<Piece> out;
    const ImU32 mark = light_theme() ? MARK_LIGHT : MARK_DARK;
    for (const Run& run : split_runs(text)) {
        if (run.kind == RunKind::Chord) {
            Piece p;
            p.text = run.text;
            p.font = mono_or_body();
            p.size = size - 1.5F;
            p.colour = strong_colour();
            p.background = style_colour(ImGuiCol_FrameBg);
            p.pad = std::round(size * 0.2F);
            p.unbreakable = true;
            out.push_back(std::move(p));
            continue;
        }
        const bool label = run.kind == RunKind::Label;
        for (Stretch& s : mark_terms(run.text, highlight)) {
            Piece p;
            p.text = std::move(s.text);
            p.font = label ? bold_or_body() : body_font();
            p.size = size;
            p.colour = label ? strong_colour() : colour;
            p.background = s.marked ? mark : 0;
            out.push_back(std::move(p));
        }
    }
    return out;
}

float text_width(const Piece& p, std::string_view s) {
    return p.font->CalcTextSizeA(p.size, FLT_MAX, 0, s.data(), s.data() + s.size()).x;
}

// Lays the pieces out from `origin`, wrapping at spaces within `wrap`, and draws them when a
// painter is given. Answers the height taken.
float lay_out(const std::vector<Piece>& pieces,
              ImVec2 origin,
              float wrap,
              float line_height,
              ImDrawList* painter) {
    float x = 0;
    float y = 0;
    auto new_line = [&] {
        x = 0;
        y += line_height;
    };
    auto place = [&](const Piece& p, std::string_view s, float w) {
        if (painter == nullptr)
            return;
        const ImVec2 at{origin.x + x, origin.y + y};
        const float text_top = at.y + (line_height - p.size) * 0.5F;
        if (p.background != 0) {
            painter->AddRectFilled({at.x, at.y + 1}, {at.x + w, at.y + line_height - 1},
                                   p.background, p.pad > 0 ? 3.0F : 0.0F);
        }
        painter->AddText(p.font, p.size, {at.x + p.pad, text_top}, p.colour, s.data(),
                         s.data() + s.size());
    };
    for (const Piece& p : pieces) {
        if (p.unbreakable) {
            const float w = text_width(p, p.text) + 2 * p.pad;
            if (x > 0 && x + w > wrap)
                new_line();
            place(p, p.text, w);
            x += w;
            continue;
        }
        std::string_view rest = p.text;
        while (!rest.empty()) {
            if (rest.front() == '\n') {
                new_line();
                rest.remove_prefix(1);
                continue;
            }
            // A word with the spaces after it.
            std::size_t end = 0;
            while (end < rest.size() && rest[end] != ' ' && rest[end] != '\n')
                ++end;
            const std::size_t word_end = end;
            while (end < rest.size() && rest[end] == ' ')
                ++end;
            const std::string_view word = rest.substr(0, word_end);
            const std::string_view token = rest.substr(0, end);
            const float word_w = text_width(p, word);
            if (x > 0 && x + word_w > wrap) {
                new_line();
                if (word.empty()) {
                    rest.remove_prefix(end);
                    continue;
                }
            }
            const float w = text_width(p, token);
            place(p, token, w);
            x += w;
            rest.remove_prefix(end);
        }
    }
    return y + line_height;
}

void space(float h) {
    ImGui::Dummy({0, h});
}

// The texts of the page being drawn, in reading order: one stop of the window's Tab order (the
// page's title, or the text that has the keyboard), from which the arrows go from text to
// text; each text names the next, where a screen reader reading on goes.
struct Reading {
    explicit Reading(ImGuiID list) : rows(list) {}

    keyboard_nav::ListRows rows;
    access::NodeId last = 0;
    int count = 0;
    bool focus_title = false;
    // The text that Up or Down takes the keyboard to in this frame (0: none), and the texts'
    // identifiers in order.
    ImGuiID target = 0;
    std::vector<ImGuiID> ids;
};

// The page being drawn's, while `page_column` runs.
Reading* reading = nullptr;

// The texts' identifiers of the page drawn last, in reading order.
std::vector<ImGuiID>& order_before() {
    static std::vector<ImGuiID> ids;
    return ids;
}

// Where Up or Down pressed this frame takes the keyboard from the text that has it: the text
// before or after it in reading order, whatever stands between them on the page (a figure, a
// button); 0 when the keyboard is elsewhere or no text lies that way.
ImGuiID arrow_target() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const std::vector<ImGuiID>& before = order_before();
    const auto at = std::find(before.begin(), before.end(), g.NavId);
    if (g.NavId == 0 || at == before.end() || g.ActiveId != 0 || g.NavDisableHighlight)
        return 0;
    const int down = ImGui::GetKeyIndex(ImGuiKey_DownArrow);
    const int up = ImGui::GetKeyIndex(ImGuiKey_UpArrow);
    ImGuiID target = 0;
    if (down >= 0 && ImGui::IsKeyPressed(down) && at + 1 != before.end())
        target = *(at + 1);
    else if (up >= 0 && ImGui::IsKeyPressed(up) && at != before.begin())
        target = *(at - 1);
    // The toolkit's own move, to whatever lies nearest that way, is not made.
    if (target != 0)
        ImGui::NavMoveRequestCancel();
    return target;
}

// Records the text drawn at `origin`, `size` large: on a page, a stop of its reading order,
// which takes the keyboard as its title when `focus_title` asks it to.
access::NodeId page_text(std::string_view name,
                         std::string_view value,
                         ImVec2 origin,
                         ImVec2 size,
                         std::uint8_t level = 0) {
    const access::Bounds bounds{origin.x, origin.y, size.x, size.y};
    if (reading == nullptr)
        return access::add(access::Role::Text, name, value, bounds);
    const ImGuiID id = ImGui::GetCurrentWindow()->GetID(reading->count++);
    const bool title = level == 1;
    reading->rows.begin_row(id, title);
    const ImRect rect(origin, {origin.x + size.x, origin.y + size.y});
    ImGui::ItemAdd(rect, id);
    reading->rows.end_row();
    reading->ids.push_back(id);
    if ((title && std::exchange(reading->focus_title, false)) || id == reading->target) {
        keyboard_nav::focus_last_item();
        ImGui::ScrollToBringRectIntoView(ImGui::GetCurrentWindow(), rect);
    }
    const access::NodeId node = access::add(access::Role::Text, name, value, bounds);
    if (access::Node* n = access::node(node)) {
        n->focusable = true;
        n->heading_level = level;
        if (access::Node* before = access::node(reading->last))
            before->flows_to = node;
        reading->last = node;
    }
    return node;
}

// Text in one font and colour, wrapped at the available width: a page's title (a screen reader's
// heading of `level` 1) or a heading within the page (level 2).
void plain_wrapped(
    const std::string& text, ImFont* font, float size, ImU32 colour, std::uint8_t level) {
    Piece p;
    p.text = text;
    p.font = font;
    p.size = size;
    p.colour = colour;
    const float wrap = std::max(ImGui::GetContentRegionAvail().x, 1.0F);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float h = lay_out({p}, origin, wrap, size * 1.3F, ImGui::GetWindowDrawList());
    ImGui::Dummy({wrap, h});
    page_text(text, {}, origin, {wrap, h}, level);
}

void paragraph(const std::string& text, const RenderContext& ctx) {
    rich_text(text, ImGui::GetFontSize() + 1, style_colour(ImGuiCol_Text), ctx.highlight,
              ImGui::GetContentRegionAvail().x);
}

// A row with a marker cell at the left (a numbered circle or a dot) and the item beside it.
void marked_row(const std::string& item,
                const RenderContext& ctx,
                float cell_width,
                const std::function<void(ImDrawList&, ImVec2)>& marker) {
    const float line = (ImGui::GetFontSize() + 1) * 1.5F;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    marker(*ImGui::GetWindowDrawList(), {at.x, at.y + line * 0.5F});
    ImGui::SetCursorScreenPos({at.x + cell_width, at.y});
    ImGui::BeginGroup();
    rich_text(item, ImGui::GetFontSize() + 1, style_colour(ImGuiCol_Text), ctx.highlight,
              ImGui::GetContentRegionAvail().x);
    ImGui::EndGroup();
}

void callout(const std::string& text, const RenderContext& ctx, bool warning) {
    const ImU32 colour = warning ? IM_COL32(230, 160, 40, 255) : accent_colour();
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    painter.ChannelsSplit(2);
    painter.ChannelsSetCurrent(1);
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    ImGui::SetCursorScreenPos({top.x + 12 + 24, top.y + 8});
    ImGui::BeginGroup();
    ImGui::PushTextWrapPos(0);
    rich_text(text, ImGui::GetFontSize() + 1, style_colour(ImGuiCol_Text), ctx.highlight,
              width - 12 - 24 - 10);
    ImGui::PopTextWrapPos();
    ImGui::EndGroup();
    const float bottom = ImGui::GetItemRectMax().y + 8;
    painter.ChannelsSetCurrent(0);
    const ui::Rgba c = ui::from_straight(colour);
    painter.AddRectFilled(top, {top.x + width, bottom}, ui::to_draw(ui::scaled(c, 0.12F)), 6);
    painter.AddRectFilled(top, {top.x + 3, bottom}, colour, 2);
    const float icon_top = top.y + 8 + ((ImGui::GetFontSize() + 1) * 1.5F - 16) * 0.5F;
    const ui::Icon icon = static_cast<ui::Icon>(
        actions::icon(warning ? actions::Action::ShowGameInfo : actions::Action::MakeSuggestion));
    ui::paint(painter, {top.x + 12, icon_top}, {top.x + 28, icon_top + 16}, icon, c);
    painter.ChannelsMerge();
    ImGui::SetCursorScreenPos({top.x, bottom});
    ImGui::Dummy({width, 0});
}

// A framed box (Terms and command tables): faint fill, rounded, drawn behind its content.
template <class Body>
void framed(Body&& body) {
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    painter.ChannelsSplit(2);
    painter.ChannelsSetCurrent(1);
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    ImGui::SetCursorScreenPos({top.x + 10, top.y + 8});
    ImGui::BeginGroup();
    ImGui::PushItemWidth(width - 20);
    body(width - 20);
    ImGui::PopItemWidth();
    ImGui::EndGroup();
    const float bottom = ImGui::GetItemRectMax().y + 8;
    painter.ChannelsSetCurrent(0);
    painter.AddRectFilled(top, {top.x + width, bottom},
                          style_colour(ImGuiCol_ChildBg) | 0x10000000U, 6);
    painter.ChannelsMerge();
    ImGui::SetCursorScreenPos({top.x, bottom});
    ImGui::Dummy({width, 0});
}

std::vector<std::string> chord_texts(actions::Action a, const RenderContext& ctx) {
    std::vector<std::string> out;
    if (ctx.keymap == nullptr)
        return out;
    for (const keymap::KeyBinding& b : ctx.keymap->bindings) {
        if (b.action != a)
            continue;
        std::string text = keymap::format_shortcut(b.chord, ctx.apple_keys);
        if (text.empty())
            break;
        out.push_back(std::move(text));
    }
    return out;
}

void chip(const std::string& text) {
    ImFont* font = mono_or_body();
    const ImVec2 size = font->CalcTextSizeA(at_scale(CHIP_SIZE), FLT_MAX, 0, text.c_str());
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImVec2 box{size.x + 10, size.y + 2};
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    painter.AddRectFilled(at, {at.x + box.x, at.y + box.y}, style_colour(ImGuiCol_FrameBg), 4);
    painter.AddRect(at, {at.x + box.x, at.y + box.y}, style_colour(ImGuiCol_Border), 4);
    painter.AddText(font, at_scale(CHIP_SIZE), {at.x + 5, at.y + 1}, strong_colour(), text.c_str());
    ImGui::Dummy(box);
    // A screen reader reads the key beside the command's name.
    page_text(text, {}, at, box);
}

void command_table(const std::vector<actions::Action>& commands, const RenderContext& ctx) {
    framed([&](float width) {
        const float label_w = std::clamp(0.3F * width, 110.0F, 190.0F);
        for (actions::Action a : commands) {
            const auto [label, description] = actions::texts(a);
            const ImVec2 row = ImGui::GetCursorScreenPos();
            const ui::Icon icon = static_cast<ui::Icon>(actions::icon(a));
            if (actions::icon(a) != 255) {
                ui::paint(*ImGui::GetWindowDrawList(), {row.x + 1, row.y + 1},
                          {row.x + 17, row.y + 17}, icon, ui::from_straight(strong_colour()));
            }
            ImGui::SetCursorScreenPos({row.x + 22, row.y});
            ImGui::TextUnformatted(label.c_str());
            // The name alone: the description is a text of its own under it, read in its turn.
            page_text(label, {}, ImGui::GetItemRectMin(), ImGui::GetItemRectSize());
            ImGui::SameLine(label_w);
            const auto chords = chord_texts(a, ctx);
            if (chords.empty()) {
                ImGui::TextDisabled("%s", "\u2014");
            }
            for (std::size_t i = 0; i < chords.size(); ++i) {
                if (i > 0)
                    ImGui::SameLine();
                chip(chords[i]);
            }
            ImGui::SetCursorScreenPos({row.x + 22, ImGui::GetCursorScreenPos().y});
            rich_text(description, ImGui::GetFontSize(), weak_colour(), ctx.highlight, width - 22);
            space(4);
        }
    });
}

void terms(const std::vector<HelpTerm>& entries, const RenderContext& ctx) {
    framed([&](float width) {
        const float term_w = std::clamp(0.3F * width, 110.0F, 190.0F);
        const float size = ImGui::GetFontSize() + 1;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const HelpTerm& e = entries[i];
            if (i > 0) {
                space(4);
                const ImVec2 at = ImGui::GetCursorScreenPos();
                ImGui::GetWindowDrawList()->AddLine(at, {at.x + width, at.y},
                                                    style_colour(ImGuiCol_Separator));
                space(5);
            }
            const ImVec2 row = ImGui::GetCursorScreenPos();
            float x = row.x;
            const float cell_h = size * 1.5F;
            if (e.icon != 255) {
                ui::paint(*ImGui::GetWindowDrawList(), {x + 1, row.y + (cell_h - 16) * 0.5F},
                          {x + 17, row.y + (cell_h + 16) * 0.5F}, static_cast<ui::Icon>(e.icon),
                          ui::from_straight(style_colour(ImGuiCol_Text)));
                x += 18;
            }
            if (e.swatch) {
                const std::uint32_t v = *e.swatch;
                const ui::Rgba c{static_cast<std::uint8_t>(v >> 24),
                                 static_cast<std::uint8_t>(v >> 16),
                                 static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
                const ImVec2 centre{x + 9, row.y + cell_h * 0.5F};
                ImGui::GetWindowDrawList()->AddCircleFilled(centre, 6, ui::to_draw(c));
                ImGui::GetWindowDrawList()->AddCircle(centre, 6, IM_COL32(0, 0, 0, 120));
                x += 18;
            }
            ImGui::SetCursorScreenPos({x, row.y});
            ImGui::BeginGroup();
            rich_text(e.term, size, strong_colour(), ctx.highlight, term_w - (x - row.x));
            ImGui::EndGroup();
            const float term_bottom = ImGui::GetItemRectMax().y;
            ImGui::SetCursorScreenPos({row.x + term_w, row.y});
            ImGui::BeginGroup();
            rich_text(e.description, size, style_colour(ImGuiCol_Text), ctx.highlight,
                      width - term_w);
            ImGui::EndGroup();
            const float bottom = std::max(term_bottom, ImGui::GetItemRectMax().y);
            ImGui::SetCursorScreenPos({row.x, bottom});
            ImGui::Dummy({0, 0});
        }
    });
}

bool link(const std::string& text, ImU32 colour, const char* id) {
    ImGui::PushID(id);
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    const bool clicked =
        ImGui::Selectable(text.c_str(), false, 0, ImGui::CalcTextSize(text.c_str()));
    ImGui::PopStyleColor();
    if (ImGui::IsItemHovered()) {
        const ImVec2 a = ImGui::GetItemRectMin();
        const ImVec2 b = ImGui::GetItemRectMax();
        ImGui::GetWindowDrawList()->AddLine({a.x, b.y}, b, colour);
    }
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    access::add(access::Role::Button, text, {}, access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y});
    ImGui::PopID();
    return clicked;
}

void see_also(const std::vector<HelpPage>& pages, PageOutput& out) {
    space(12);
    ImGui::Separator();
    const std::string heading = i18n::tr("help-see-also");
    ImGui::TextUnformatted(heading.c_str());
    space(2);
    const float right = ImGui::GetContentRegionAvail().x + ImGui::GetCursorPosX();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string title = page_title(pages[i]);
        if (i > 0) {
            ImGui::SameLine(0, 10);
            if (ImGui::GetCursorPosX() + ImGui::CalcTextSize(title.c_str()).x > right)
                ImGui::NewLine();
        }
        ImGui::PushID(static_cast<int>(i));
        if (link(title, style_colour(ImGuiCol_ButtonActive), "see-also"))
            out.navigate = pages[i];
        ImGui::PopID();
    }
}

void command_buttons(const std::vector<actions::Action>& commands, PageOutput& out) {
    const float right = ImGui::GetContentRegionAvail().x + ImGui::GetCursorPosX();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const actions::Action a = commands[i];
        const auto [label, description] = actions::texts(a);
        const bool has_icon = actions::icon(a) != 255;
        const std::string face = (has_icon ? std::string(6, ' ') : std::string()) + label;
        const float w = ImGui::CalcTextSize(face.c_str()).x + ImGui::GetStyle().FramePadding.x * 2;
        if (i > 0) {
            ImGui::SameLine();
            if (ImGui::GetCursorPosX() + w > right)
                ImGui::NewLine();
        }
        ImGui::PushID(static_cast<int>(i));
        const bool clicked = ImGui::Button(face.c_str(), {0, 26});
        ImGui::PopID();
        const ImVec2 a0 = ImGui::GetItemRectMin();
        const ImVec2 b0 = ImGui::GetItemRectMax();
        if (has_icon) {
            const float cy = (a0.y + b0.y) * 0.5F;
            ui::paint(*ImGui::GetWindowDrawList(), {a0.x + 14 - 7.5F, cy - 7.5F},
                      {a0.x + 14 + 7.5F, cy + 7.5F}, static_cast<ui::Icon>(actions::icon(a)),
                      ui::from_straight(style_colour(ImGuiCol_Text)));
        }
        if (ImGui::IsItemHovered() && !description.empty())
            ImGui::SetTooltip("%s", description.c_str());
        access::add(access::Role::Button, label, description,
                    access::Bounds{a0.x, a0.y, b0.x - a0.x, b0.y - a0.y});
        if (clicked)
            out.commands.push_back(a);
    }
}

void figure(HelpFigure f, const RenderContext& ctx) {
    if (ctx.figures != nullptr && ctx.store != nullptr) {
        examples::figure_scope(f, *ctx.figures, *ctx.store);
        return;
    }
    examples::DemoStore none;
    examples::figure_to_come(f.index, examples::FigureEnv{}, none);
}

}  // namespace

std::vector<Run> split_runs(std::string_view text) {
    std::vector<Run> out;
    RunKind kind = RunKind::Plain;
    Run current;
    auto flush = [&] {
        if (!current.text.empty())
            out.push_back(std::move(current));
        current = Run{};
    };
    for (char32_t c : search::to_chars(text)) {
        RunKind next = kind;
        switch (c) {
            case U'\uE000':
                next = RunKind::Chord;
                break;
            case U'\uE002':
                next = RunKind::Label;
                break;
            case U'\uE001':
            case U'\uE003':
                next = RunKind::Plain;
                break;
            default:
                if (current.text.empty())
                    current.kind = kind;
                text::append_utf8(current.text, c);
                continue;
        }
        flush();
        kind = next;
    }
    flush();
    return out;
}

std::vector<Stretch> mark_terms(std::string_view text, const std::vector<std::string>& terms) {
    if (terms.empty())
        return {Stretch{std::string(text), false}};
    const std::u32string chars = search::to_chars(text);
    std::u32string lowered = chars;
    for (char32_t& c : lowered)
        c = search::lowercase_char(c);
    std::vector<bool> marked(chars.size(), false);
    for (const std::string& t : terms) {
        const std::u32string term = search::lowercase_chars(t);
        const bool anywhere = search::unspaced(term);
        for (std::size_t p : search::find_all(term, lowered)) {
            // A single letter inside a longer word ("a" in "Reporting") is not what was
            // looked for: it is marked only where it stands alone. A longer term is marked
            // where a word begins with it, as the search ranks it: "the" lights the start of
            // "there", never the middle of "others".
            if (term.size() == 1 && !search::whole_word(lowered, p, 1))
                continue;
            if (!anywhere && !search::starts_word(lowered, p))
                continue;
            for (std::size_t i = p; i < p + term.size(); ++i)
                marked[i] = true;
        }
    }
    std::vector<Stretch> out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (out.empty() || out.back().marked != marked[i])
            out.push_back(Stretch{{}, marked[i]});
        text::append_utf8(out.back().text, chars[i]);
    }
    return out;
}

void rich_text(std::string_view text,
               float size,
               ImU32 colour,
               const std::vector<std::string>& highlight,
               float wrap_width) {
    const std::vector<Piece> pieces = pieces_of(text, size, colour, highlight);
    const float wrap = std::max(wrap_width, 1.0F);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float h = lay_out(pieces, origin, wrap, size * 1.5F, ImGui::GetWindowDrawList());
    ImGui::Dummy({wrap, h});
    if (access::listening())
        page_text(search::strip_markup(text), {}, origin, {wrap, h});
}

void page_header(HelpPage page, const HelpDoc& doc, const RenderContext& ctx) {
    const std::string chapter_line = chapter_title(chapter(page));
    ImGui::PushStyleColor(ImGuiCol_Text, weak_colour());
    ImGui::TextUnformatted(chapter_line.c_str());
    ImGui::PopStyleColor();
    page_text(chapter_line, {}, ImGui::GetItemRectMin(), ImGui::GetItemRectSize());
    space(2);
    plain_wrapped(page_title(page), bold_or_body(), at_scale(TITLE_SIZE), strong_colour(), 1);
    space(4);
    rich_text(doc.lead, ImGui::GetFontSize() + 3, style_colour(ImGuiCol_Text), ctx.highlight,
              ImGui::GetContentRegionAvail().x);
    space(6);
}

void blocks(const HelpDoc& doc, const RenderContext& ctx, PageOutput& out) {
    for (std::size_t i = 0; i < doc.blocks.size(); ++i) {
        ImGui::PushID(static_cast<int>(i));
        const HelpBlock& b = doc.blocks[i];
        if (const auto* s = std::get_if<block::Subheading>(&b)) {
            space(10);
            plain_wrapped(s->text, bold_or_body(), at_scale(SUBHEADING_SIZE), strong_colour(), 2);
            space(4);
        } else if (const auto* p = std::get_if<block::Paragraph>(&b)) {
            paragraph(p->text, ctx);
            space(6);
        } else if (const auto* st = std::get_if<block::Steps>(&b)) {
            for (std::size_t n = 0; n < st->items.size(); ++n) {
                marked_row(st->items[n], ctx, 26, [&](ImDrawList& d, ImVec2 mid) {
                    const ImVec2 c{mid.x + 10, mid.y};
                    d.AddCircleFilled(c, 9, accent_colour());
                    const std::string number = std::to_string(n + 1);
                    const float number_size = at_scale(11);
                    const ImVec2 sz =
                        body_font()->CalcTextSizeA(number_size, FLT_MAX, 0, number.c_str());
                    d.AddText(body_font(), number_size, {c.x - sz.x * 0.5F, c.y - sz.y * 0.5F},
                              IM_COL32_WHITE, number.c_str());
                });
                space(3);
            }
            space(6);
        } else if (const auto* bu = std::get_if<block::Bullets>(&b)) {
            for (const auto& item : bu->items) {
                marked_row(item, ctx, 18, [](ImDrawList& d, ImVec2 mid) {
                    d.AddCircleFilled({mid.x + 7, mid.y}, 2.5F, weak_colour());
                });
                space(2);
            }
            space(6);
        } else if (const auto* te = std::get_if<block::Terms>(&b)) {
            terms(te->entries, ctx);
            space(6);
        } else if (const auto* ct = std::get_if<block::CommandTable>(&b)) {
            command_table(ct->commands, ctx);
            space(6);
        } else if (const auto* tip = std::get_if<block::Tip>(&b)) {
            callout(tip->text, ctx, false);
            space(8);
        } else if (const auto* w = std::get_if<block::Warning>(&b)) {
            callout(w->text, ctx, true);
            space(8);
        } else if (const auto* fig = std::get_if<block::Figure>(&b)) {
            space(4);
            figure(fig->figure, ctx);
            space(10);
        } else if (const auto* cb = std::get_if<block::CommandButtons>(&b)) {
            command_buttons(cb->commands, out);
            space(8);
        } else if (const auto* sa = std::get_if<block::SeeAlso>(&b)) {
            see_also(sa->pages, out);
        }
        ImGui::PopID();
    }
}

void page_footer(HelpPage page, PageOutput& out) {
    ImGui::Separator();
    const auto prev = previous_page(page);
    const auto next = next_page(page);
    const float left = ImGui::GetCursorPosX();
    const float width = ImGui::GetContentRegionAvail().x;
    const float top = ImGui::GetCursorPosY();
    float bottom = top;
    if (prev) {
        ImGui::BeginGroup();
        ImGui::TextDisabled("%s", i18n::tr("help-previous").c_str());
        if (link("\u2039 " + page_title(*prev), strong_colour(), "previous"))
            out.navigate = *prev;
        ImGui::EndGroup();
        bottom = std::max(bottom, ImGui::GetCursorPosY());
    }
    if (next) {
        const std::string label = i18n::tr("help-next");
        const std::string text = page_title(*next) + " \u203a";
        const float w =
            std::max(ImGui::CalcTextSize(label.c_str()).x, ImGui::CalcTextSize(text.c_str()).x);
        ImGui::SetCursorPos({left + std::max(width - w, 0.0F), top});
        ImGui::BeginGroup();
        ImGui::SetCursorPosX(left + std::max(width - ImGui::CalcTextSize(label.c_str()).x, 0.0F));
        ImGui::TextDisabled("%s", label.c_str());
        ImGui::SetCursorPosX(left + std::max(width - ImGui::CalcTextSize(text.c_str()).x, 0.0F));
        if (link(text, strong_colour(), "next"))
            out.navigate = *next;
        ImGui::EndGroup();
        bottom = std::max(bottom, ImGui::GetCursorPosY());
    }
    ImGui::SetCursorPos({left, bottom});
    ImGui::Dummy({0, 0});
}

void page_column(HelpPage page, const HelpDoc& doc, const RenderContext& ctx, PageOutput& out) {
    const float avail = ImGui::GetContentRegionAvail().x;
    const float column = std::min(avail, COLUMN_MAX);
    const float margin = std::clamp((avail - column) / 2, 0.0F, 40.0F);
    const float indent = std::round(std::max(margin, 12.0F) * 32) / 32;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + indent);
    // A one-cell table holds the column: inside it the available width is the column's, so
    // every wrapped text and framed block keeps within it.
    if (!ImGui::BeginTable("page_column", 1, ImGuiTableFlags_NoPadOuterX, {column - 12, 0}))
        return;
    ImGui::TableSetupColumn("page", ImGuiTableColumnFlags_WidthFixed, column - 12);
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    space(8);
    Reading order(ImGui::GetID("reading"));
    order.focus_title = ctx.focus_title;
    order.target = arrow_target();
    reading = &order;
    page_header(page, doc, ctx);
    blocks(doc, ctx, out);
    reading = nullptr;
    order_before() = std::move(order.ids);
    space(16);
    page_footer(page, out);
    space(24);
    ImGui::EndTable();
}

}  // namespace moriv::app::help::render
