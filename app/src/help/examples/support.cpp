/*
 * Draws the help chapter's support figures: a looped scene of keys pressed while a comment is
 * typed, a table comparing key presets, and working copies of the translation editor, the feedback
 * window and the Logs window. draw picks a figure by index, and captions answers the search index
 * for the same numbers. What the reader does in a copy stays in a state held by DemoStore under
 * support_key, fetched again on each draw. The framed figures share one order: begin_frame, a
 * FrameContent scope, end_frame once that scope has closed. The functions outside the unnamed
 * namespace work out steps, presets and sample data without drawing, and the figures call them
 * afresh each frame.
 */
#include "help/examples/support.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>

#include <imgui.h>

#include "areas.h"
#include "board/figure.h"
#include "fonts/fonts.h"
#include "help/examples/analysis.h"
#include "help/examples/anim.h"
#include "help/examples/kit.h"
#include "help/examples/lists.h"
#include "help/examples/support_rows.h"
#include "i18n/glyph_demand.h"
#include "i18n/i18n.h"
#include "input/key_rows.h"
#include "ui/access.h"
#include "ui/icons.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "widgets/dialog_fields.h"
#include "windows/feedback/window.h"
#include "windows/logs/rows.h"

namespace moriv::app::help::examples::support {

using input::actions::Action;
namespace km = input::keymap;
namespace df = windows::dialog_fields;
using feedback_flow::FeedbackKind;

namespace {

// The figure's number is part of the key, so the figures' states stay apart. Two state types under
// one key would replace each other in the store on each draw, and what the reader did would be
// lost.
FigureKey support_key(SupportFigure figure, std::string_view text) {
    return figure_key(figure_area_id({static_cast<std::uint8_t>(Family::Support),
                                      static_cast<std::uint8_t>(figure)}),
                      text);
}

ImU32 support_accent() {
    return ui::to_draw(settings_sync::chrome_in_force().accent);
}

// A chip's width: its text with room on either side.
float support_chip_width(const std::string& label) {
    // support_chip_place measures with this same function, so the width tested for wrapping is the
    // width drawn.
    return ImGui::CalcTextSize(label.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
}

// A chip: a selectable label as wide as its text, recorded as a list item that says whether
// it is the one chosen. True when clicked.
bool support_chip(const std::string& label, bool chosen) {
    // Centred text leaves the padding of support_chip_width equal on both sides. The style is
    // popped straight after the one Selectable, so nothing drawn later is centred by it.
    ImGui::PushStyleVar(ImGuiStyleVar_SelectableTextAlign, {0.5F, 0.5F});
    const bool clicked =
        ImGui::Selectable(label.c_str(), chosen, 0, {support_chip_width(label), 0});
    ImGui::PopStyleVar();
    // The record is for the item just drawn, so it has to follow the Selectable with no other item
    // between. The chosen mark is the one from before this click; a chip clicked now lights on the
    // next frame.
    if (access::Node* n = access::node(df::record_item(access::Role::ListItem, label)))
        n->selected = chosen;
    return clicked;
}

// Before the next chip of a row that wraps: on the same line 4 points on when it fits, else
// at the start of the next line.
void support_chip_place(bool first, const std::string& label, float right) {
    // The first chip starts at the cursor. There is no earlier chip to measure from, and SameLine
    // would pull it up beside whatever was drawn before the row.
    if (first)
        return;
    const float width = support_chip_width(label);
    // Reads the rectangle of the item drawn last, so this must run before anything else is drawn
    // after the previous chip. With that chip ending at x = 300 and a next one 60 wide, the row
    // needs 364: it stays on the line when right is 370 and wraps when right is 360.
    const float after = ImGui::GetItemRectMax().x + 4;
    if (after + width <= right)
        ImGui::SameLine(0, 4);
}

// ---- Keys while typing.

std::string support_command_name(Action a) {
    return input::actions::texts(a).first;
}

// The typed text's first k characters (code points).
std::string typed_prefix(const std::string& text, std::size_t k) {
    std::size_t at = 0;
    // Each turn takes one lead byte and then the UTF-8 continuation bytes (10xxxxxx) behind it, so
    // a character is never cut in half. For the three bytes 61 C3 A9, k = 1 gives one byte and k =
    // 2 gives all three. A k past the end gives the whole text.
    for (std::size_t n = 0; n < k && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U)
            ++at;
    }
    return text.substr(0, at);
}

// Counts the bytes that start a character, the same unit typed_prefix cuts by. A full share
// therefore gives the whole sentence, also where characters take several bytes.
std::size_t typed_length(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// Whether the Comment box holds the keyboard at this point of the loop.
bool comment_box_focused(const std::vector<TypingStep>& steps, std::size_t step, float f) {
    // The pointer is still on its way to the box; it presses from 0.12 to 0.18 of the step, and
    // the box takes the keyboard in the middle of that press.
    if (step == 0 && f < 0.15F)
        return false;
    // The Esc cap comes up at 0.25, and from then on the box has lost the keyboard, so the key
    // pressed next can run its command.
    if (steps[step].kind == TypingStepKind::Esc && f >= 0.25F)
        return false;
    return true;
}

// A command that has run by this point of the loop, with the opacity its row has reached while
// fading in.
struct ListedCommand {
    Action command;
    float opacity;
};

// The list is worked out from the step and fraction alone, with nothing kept between frames, so it
// empties by itself when the loop starts again.
std::vector<ListedCommand> commands_run(const std::vector<TypingStep>& steps,
                                        std::size_t step,
                                        float f) {
    std::vector<ListedCommand> out;
    for (std::size_t i = 0; i <= step && i < steps.size(); ++i) {
        const TypingStep& s = steps[i];
        // A letter pressed in the box is typed, not run, so it never enters the list.
        if (s.kind == TypingStepKind::Letter)
            continue;
        // The command shows up while its key cap is down: a chord or function key is pressed from
        // 0.3 to 0.45, but after Esc the command's key is pressed only from 0.55 to 0.7.
        const float threshold = s.kind == TypingStepKind::Esc ? 0.65F : 0.4F;
        if (i < step)
            out.push_back({s.command, 1});
        else if (f > threshold)
            out.push_back({s.command, analysis::ease((f - threshold) / 0.1F)});
    }
    return out;
}

// The width of the last line of a text laid out in `font` at `size`, wrapped at `wrap`.
ImVec2 typed_line_end(ImFont* font, float size, float wrap, const std::string& text) {
    // The result is the end of the text relative to its start: x is the width of the last line, y
    // the foot of that line. Text that wraps once at size 14 gives y = 28.
    const char* s = text.c_str();
    const char* end = s + text.size();
    float y = 0;
    float width = 0;
    while (s < end) {
        // The wrap call takes a scale and not a size, hence the division by the font's own size.
        const char* cut = font->CalcWordWrapPositionA(size / font->FontSize, s, end, wrap);
        // When not even one character fits, the cut can fall at the start of the line; moving on
        // by a byte keeps the loop from running for ever.
        if (cut == s)
            cut = s + 1;
        width = font->CalcTextSizeA(size, FLT_MAX, 0, s, cut).x;
        s = cut;
        // Blanks at a cut belong to neither line, so the next line is measured from its first
        // word.
        while (s < end && (*s == ' ' || *s == '\n'))
            ++s;
        y += size;
    }
    return {width, std::max(y, size)};
}

// Paints one moment of the loop from the step and fraction alone. The steps must not be empty,
// since the last index and the first step are taken without a check; typing_figure returns before
// this when there are none.
void typing_scene(const std::vector<TypingStep>& steps,
                  const anim::StepAt& at,
                  const kit::Frame& frame) {
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float left = frame.min.x;
    const float top = frame.min.y;
    const float right = frame.max.x;
    const float bottom = frame.max.y;
    const float w = right - left;
    const std::size_t step = std::min(at.step, steps.size() - 1);
    const float f = at.fraction;
    const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
    const ImU32 weak = ImGui::GetColorU32(ImGuiCol_TextDisabled);
    const ImU32 accent = support_accent();

    kit::text_at(painter, 12, {left + 12, top + 10}, weak, areas::name(areas::Editor::Comment), 0,
                 0);
    const std::string heading = i18n::tr("help-support-fig-typing-ran");
    kit::text_at(painter, 12, {left + 0.56F * w, top + 10}, weak, heading, 0, 0);

    const ImVec2 box_min{left + 12, top + 30};
    const ImVec2 box_max{left + 0.56F * w - 12, top + 100};
    const bool focused = comment_box_focused(steps, step, f);
    painter.AddRectFilled(box_min, box_max, ImGui::GetColorU32(ImGuiCol_FrameBg), 4);
    painter.AddRect(box_min, box_max, focused ? accent : ImGui::GetColorU32(ImGuiCol_Border), 4, 0,
                    focused ? 1.5F : 1.0F);

    // What the box holds: the sentence typed from 20 % to 55 % of the first step, then the
    // letter whose command did not run.
    const std::string sentence = i18n::tr("help-support-fig-typing-text");
    std::string typed = sentence;
    if (step == 0) {
        // At f = 0.375 ease is given 0.5, halfway through the typing. The share is turned into a
        // count of characters and rounded, so a sentence of 20 characters at a share of 0.5 shows
        // 10.
        const float share = analysis::ease((f - 0.2F) / 0.35F);
        typed = typed_prefix(sentence, static_cast<std::size_t>(std::lround(
                                           static_cast<float>(typed_length(sentence)) * share)));
    }
    // The first step is a Letter only when typing_steps found an example for one; otherwise it is
    // a chord or a function key, and nothing is added to the sentence.
    const TypingStep& first = steps.front();
    const std::string_view letter = km::key_name(first.key);
    // The fallback example may be a key whose name is not a single letter A to Z. Such a name is
    // not typed into the box.
    const bool one_letter = letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z';
    // The letter lands while its cap is down (0.65 to 0.8) and stays through all later steps. Key
    // names are capitals, so G is typed as g.
    if (first.kind == TypingStepKind::Letter && one_letter && (step > 0 || f > 0.72F))
        typed += static_cast<char>(letter[0] - 'A' + 'a');
    // The font, size and wrap width used here are also given to typed_line_end. If they differed,
    // the caret would drift away from the end of the text.
    ImFont* font = fonts::for_size(ImGui::GetIO(), 14);
    const ImVec2 text_at{box_min.x + 8, box_min.y + 7};
    const float wrap = box_max.x - box_min.x - 16;
    if (!typed.empty())
        painter.AddText(font, 14, text_at, text, typed.c_str(), nullptr, wrap);
    // Four blinks a step, lit for the first 60 % of each: f = 0.1 gives 0.4 and the caret shows, f
    // = 0.2 gives 0.8 and it is hidden.
    if (focused && std::fmod(4 * f, 1.0F) < 0.6F) {
        const ImVec2 end = typed.empty() ? ImVec2{0, 14} : typed_line_end(font, 14, wrap, typed);
        const float x = text_at.x + end.x + 1;
        const float y = text_at.y + end.y;
        painter.AddLine({x, y - 16}, {x, y}, text, 1.5F);
    }

    // A screen reader reads what the box holds as the scene plays, each key as its cap shows,
    // and the commands that ran (below).
    if (access::listening())
        access::add(
            access::Role::Text, areas::name(areas::Editor::Comment), typed,
            access::Bounds{box_min.x, box_min.y, box_max.x - box_min.x, box_max.y - box_min.y});
    const float cx = (box_min.x + box_max.x) * 0.5F;
    const float cap_y = box_max.y + 36;
    const TypingStep& s = steps[step];
    // The cap is painted straight onto the draw list, which leaves no item behind, so its label is
    // given to the screen reader beside it.
    const auto cap = [&](float x, const std::string& label, bool pressed) {
        anim::draw_key_cap(painter, x, cap_y, label.c_str(), pressed);
        access::add(access::Role::Text, label);
    };
    switch (s.kind) {
        case TypingStepKind::Letter:
            // The cap waits until the sentence has been typed out at 0.55.
            if (f > 0.55F)
                cap(cx, s.key_text, f > 0.65F && f < 0.8F);
            break;
        case TypingStepKind::Chord:
        case TypingStepKind::FunctionKey:
            cap(cx, s.key_text, f > 0.3F && f < 0.45F);
            break;
        case TypingStepKind::Esc:
            // Two caps 80 points apart, in turn: Esc goes down at 0.1 and up at 0.25, when the box
            // loses the keyboard. The command's key appears at 0.4, goes down at 0.55, and its
            // command is listed from 0.65.
            cap(cx - 40, "Esc", f > 0.1F && f < 0.25F);
            if (f > 0.4F)
                cap(cx + 40, s.key_text, f > 0.55F && f < 0.7F);
            break;
    }

    // The pointer crosses from the frame's lower right corner to the box in the first 12 % of the
    // loop's first step, clicks, and is gone at 30 %, when the typing is under way.
    if (step == 0 && f < 0.3F) {
        const ImVec2 from{right - 60, bottom - 20};
        const ImVec2 to{cx + 40, (box_min.y + box_max.y) * 0.5F};
        const float e = analysis::ease(f / 0.12F);
        anim::draw_pointer(painter, from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e,
                           f > 0.12F && f < 0.18F);
    }

    // The text colour is converted once, so each row below can fade its icon and its name by
    // scaling the same colour.
    const ui::Rgba ink = ui::from_straight(text);
    float row_top = top + 32;
    // The list node is made even when no command has run yet. The scope lasts to the end of the
    // function, so the rows added in the loop become the list's items.
    const access::NodeId ran = access::listening() ? access::add(access::Role::List, heading) : 0;
    const access::Scope in_list(ran);
    for (const ListedCommand& c : commands_run(steps, step, f)) {
        access::add(access::Role::ListItem, support_command_name(c.command));
        const ImVec2 row_min{left + 0.56F * w, row_top};
        const ImVec2 row_max{right - 12, row_top + 26};
        painter.AddRectFilled(
            row_min, row_max,
            ui::to_draw(ui::scaled(settings_sync::chrome_in_force().accent, 0.16F * c.opacity)), 4);
        const float mid = (row_min.y + row_max.y) * 0.5F;
        // 255 is the code of a command without an icon of its own; the stones stand in for it, and
        // the cast never sees 255.
        const std::uint8_t code = input::actions::icon(c.command);
        const auto icon = code == 255 ? ui::Icon::Stones : static_cast<ui::Icon>(code);
        ui::paint(painter, {row_min.x + 6, mid - 8}, {row_min.x + 22, mid + 8}, icon,
                  ui::scaled(ink, c.opacity));
        kit::text_at(painter, 13, {row_min.x + 30, mid}, ui::to_draw(ui::scaled(ink, c.opacity)),
                     support_command_name(c.command), 0, 0.5F);
        row_top += 32;
    }
}

void typing_figure(const FigureEnv& env, DemoStore& store) {
    // The steps are found again each frame from the keymap in force, so a key the reader changes
    // shows in the scene at once.
    const std::vector<TypingStep> steps = typing_steps(*env.keymap, env.apple_keys);
    // A keymap that gives no example leaves nothing to play, and typing_scene needs at least one
    // step.
    if (steps.empty())
        return;
    // One caption a step, in the same order, so the number of captions is also the number of steps
    // the figure plays.
    const std::vector<std::string> texts = typing_keys(steps);
    // A screen reader reads the sentence and the commands run where the scene paints them.
    kit::animated_figure(
        store, support_key(SupportFigure::Typing, "typing"), TYPING_HEIGHT, texts.size(), texts,
        [&](const anim::StepAt& at, const kit::Frame& f) { typing_scene(steps, at, f); });
}

// ---- Key presets side by side.

void presets_figure(const FigureEnv& env, DemoStore& store) {
    PresetsState& state =
        store.get_or_build<PresetsState>(support_key(SupportFigure::Presets, "presets")).state;
    const auto menus = menu_texts();
    // With no menus the clamp below would count down from zero and wrap round to a huge index.
    if (menus.empty())
        return;
    // The kept choice may lie past the end if there are fewer menus than when it was made.
    state.menu = std::min(state.menu, menus.size() - 1);
    const std::vector<km::KeyPreset> shown = shown_presets(env.keymap->preset, state.clicked);
    // One keymap for each preset shown, in the same order, so an index names the same column in
    // both lists.
    std::vector<km::Keymap> keymaps;
    keymaps.reserve(shown.size());
    for (const km::KeyPreset p : shown)
        keymaps.push_back(km::keymap_for(p, {}));

    const kit::Frame f = kit::begin_frame(PRESETS_HEIGHT);
    {
        const kit::FrameContent content(f);
        const float right = f.inner_max.x;
        for (std::size_t i = 0; i < menus.size(); ++i) {
            // Menus take ids from 0 and presets from 100, so a menu and a preset with the same
            // label do not collide.
            ImGui::PushID(static_cast<int>(i));
            support_chip_place(i == 0, menus[i].first, right);
            if (support_chip(menus[i].first, i == state.menu))
                state.menu = i;
            ImGui::PopID();
        }
        ImGui::Dummy({0, 4});
        for (std::size_t p = 0; p < km::PRESET_COUNT; ++p) {
            const auto preset = static_cast<km::KeyPreset>(p);
            const std::string name(km::preset_name(preset));
            ImGui::PushID(static_cast<int>(100 + p));
            support_chip_place(p == 0, name, right);
            // A click changes only the list of clicks. The columns of this frame keep the presets
            // and keymaps worked out above, and the new preset comes in on the next frame.
            if (support_chip(name, std::find(shown.begin(), shown.end(), preset) != shown.end()))
                bring_in(state.clicked, preset);
            ImGui::PopID();
        }
        ImGui::Dummy({0, 6});

        // The column heads: each preset's name, the one in use lit down to the frame's foot.
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        const float inner_left = f.inner_min.x;
        const float width = f.inner_max.x - f.inner_min.x;
        // The names take 34 % of the width but at least 150 points, and the presets share the
        // rest. A width of 600 gives 204 for the names and 132 for each of three columns; a width
        // of 400 would give 136, so 150 is used.
        const float label_w = std::max(0.34F * width, 150.0F);
        const float column_w =
            (width - label_w) / static_cast<float>(std::max<std::size_t>(shown.size(), 1));
        const float t = ImGui::GetCursorScreenPos().y;
        // The lit column is the first one because shown_presets puts the preset in use first. It
        // is painted before the texts so that it lies under them.
        painter.AddRectFilled(
            {inner_left + label_w, t - 2}, {inner_left + label_w + column_w - 4, f.inner_max.y},
            ui::to_draw(ui::scaled(settings_sync::chrome_in_force().accent, 0.14F)), 4);
        const ImU32 strong = ImGui::GetColorU32(ImGuiCol_Text);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const float x = inner_left + label_w + static_cast<float>(i) * column_w + 6;
            kit::text_at(painter, 14, {x, t + 2}, strong, std::string(km::preset_name(shown[i])), 0,
                         0);
            if (i == 0)
                kit::text_at(painter, 11, {x, t + 19}, support_accent(),
                             i18n::tr("help-support-fig-in-use"), 0, 0);
        }
        // The heads are only painted and take up no room in the layout; this reserves their height
        // so that the line and the rows start below them.
        ImGui::Dummy({width, 32});
        const float line_y = ImGui::GetCursorScreenPos().y;
        painter.AddLine({inner_left, line_y}, {inner_left + width, line_y},
                        ImGui::GetColorU32(ImGuiCol_Border), 1);

        // The menu is part of the child's id, so each menu keeps a scroll position of its own.
        ImGui::PushID(static_cast<int>(state.menu));
        if (ImGui::BeginChild("presets", {0, 0}, false, ImGuiWindowFlags_NoBackground)) {
            // The child has its own draw list, clipped to its area. Rows painted on the outer list
            // would run over the heads when scrolled.
            ImDrawList& rows = *ImGui::GetWindowDrawList();
            const ImU32 weak = ImGui::GetColorU32(ImGuiCol_TextDisabled);
            ImFont* mono = fonts::mono(ImGui::GetIO());
            if (mono == nullptr)
                mono = ImGui::GetFont();
            for (const Action a : menus[state.menu].second) {
                std::vector<std::string> keys;
                keys.reserve(keymaps.size());
                for (const km::Keymap& k : keymaps)
                    keys.push_back(command_keys_text(k, a, env.apple_keys));
                // A command with the same keys in all the columns shown is painted weak, so the
                // rows where the presets differ stand out. There is at least one column, the
                // preset in use, so keys[0] exists.
                const bool uniform = std::all_of(keys.begin(), keys.end(),
                                                 [&](const auto& k) { return k == keys[0]; });
                // The position is read before the Dummy moves the cursor on. The Dummy gives the
                // painted row its height in the scroll area and an item to hover.
                const ImVec2 at = ImGui::GetCursorScreenPos();
                ImGui::Dummy({width, 21});
                if (ImGui::IsItemHovered())
                    rows.AddRectFilled(at, {at.x + width, at.y + 21},
                                       ImGui::GetColorU32(ImGuiCol_HeaderHovered, 0.35F), 2);
                const float mid = at.y + 10.5F;
                const std::string name = support_command_name(a);
                ImFont* face = fonts::for_size(ImGui::GetIO(), 13);
                // A long name is cut 8 points short of the first column and does not run into the
                // keys.
                const ImVec4 name_clip{at.x, at.y, at.x + label_w - 8, at.y + 21};
                rows.AddText(face, 13, {at.x + 2, mid - 6.5F}, uniform ? weak : strong,
                             name.c_str(), nullptr, 0, &name_clip);
                std::string spoken = name;
                for (std::size_t i = 0; i < keys.size(); ++i) {
                    // A command without keys in a preset gets a placeholder, painted weak even
                    // when the other columns differ.
                    const std::string shown_text = keys[i].empty() ? "\xE2\x80\x94" : keys[i];
                    const float x = at.x + label_w + static_cast<float>(i) * column_w + 6;
                    const ImVec4 clip{x, at.y, x + column_w - 8, at.y + 21};
                    rows.AddText(mono, 12, {x, mid - 6},
                                 !uniform && !keys[i].empty() ? strong : weak, shown_text.c_str(),
                                 nullptr, 0, &clip);
                    spoken += " | " + shown_text;
                }
                access::add(access::Role::Row, name, spoken, access::Bounds{at.x, at.y, width, 21});
            }
        }
        // EndChild is called whether or not BeginChild returned true, as ImGui asks; the same
        // holds for the other child areas here.
        ImGui::EndChild();
        ImGui::PopID();
    }
    kit::end_frame();
}

// ---- The translation editor's copy.

// The copy's language picker: the one language it translates into, chosen, to no effect.
void translate_language(const app::translate::TranslateEditor& editor) {
    const std::string label = i18n::tr("translate-language");
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label.c_str());
    df::record_item(access::Role::Text, label);
    ImGui::SameLine();
    const std::string face = app::translate::own_name(editor.language);
    ImGui::SetNextItemWidth(150);
    const bool opened = ImGui::BeginCombo("##translate language", face.c_str());
    // Recorded before the open list draws its entry, while the picker itself is still the last
    // item.
    df::record_item(access::Role::Button, label, face);
    if (opened) {
        ImGui::Selectable(face.c_str(), true);
        ImGui::EndCombo();
    }
}

// The middle of the item drawn last.
float support_item_middle() {
    // Call it straight after the item meant, before anything else is drawn.
    return (ImGui::GetItemRectMin().y + ImGui::GetItemRectMax().y) * 0.5F;
}

void translate_figure(DemoStore& store) {
    namespace tr = app::translate;
    namespace tw = windows::translate;
    TranslateState& state =
        store.get_or_build<TranslateState>(support_key(SupportFigure::Translate, "translate"))
            .state;
    const std::string target = translate_target(i18n::current_langid());
    // The copy is made on the first draw and again when the target language changes; edits made in
    // the old copy go with it.
    if (!state.editor || state.editor->language != target) {
        auto made = tr::TranslateEditor::in_memory(SAMPLE_MESSAGE_IDS, target);
        // Returning here, before begin_frame, leaves no frame open without its end.
        if (!made)
            return;  // the targets are all tags
        state.editor = std::move(*made);
        // A message is selected from the start, so the editor pane has something to show before
        // the reader clicks a row.
        state.editor->select(0);
    }
    tr::TranslateEditor& editor = *state.editor;
    // The translations are in another language than the interface's: the atlas takes their
    // characters at its next build.
    for (const tr::TranslationRow& r : editor.rows)
        ui::glyph_demand().want(r.translation.value_or(""));
    for (const auto& [name, text] : editor.buffer.attributes)
        ui::glyph_demand().want(text);
    constexpr float BADGES = 22;
    const kit::Frame f = kit::begin_frame(TRANSLATE_HEIGHT);
    // The heights are gathered while the content is laid out, and the badges are painted once it
    // has closed, in the strip of BADGES points kept free at the right.
    std::array<float, 5> badge_y{};
    {
        const kit::FrameContent content(f, BADGES);
        translate_language(editor);
        ImGui::SameLine();
        tw::filter_combo(editor);
        ImGui::SameLine();
        tw::search_field(editor);
        badge_y[0] = support_item_middle();
        tw::counts_line(editor);
        badge_y[1] = support_item_middle();
        const float row = ImGui::GetFrameHeight() + 2;
        const float list_top = ImGui::GetCursorScreenPos().y;
        // Six rows high with 8 points to spare; a longer list must not push the editor and the
        // foot out of the frame.
        tw::rows(editor, state.window, 6 * row + 8);
        badge_y[2] = list_top + ImGui::GetFrameHeight();
        ImGui::Separator();
        const float editor_top = ImGui::GetCursorScreenPos().y;
        badge_y[3] = editor_top + 10;
        // The foot's two rows and the separator over them stay below the editor.
        const ImGuiStyle& style = ImGui::GetStyle();
        const float foot = 2 * ImGui::GetFrameHeightWithSpacing() + style.ItemSpacing.y + 1;
        // The editor takes what the foot leaves, but at least three frame heights. With 300 points
        // left, a frame height of 24 and a spacing of 4, the foot needs 61 and the editor gets 300
        // - 61 - 4 = 235; the floor would be 72.
        const float panel = std::max(f.inner_max.y - editor_top - foot - style.ItemSpacing.y,
                                     ImGui::GetFrameHeight() * 3);
        if (ImGui::BeginChild("editor", {0, panel}, false, ImGuiWindowFlags_NoBackground))
            // The copy's editor keeps what Save and Revert do in memory: nothing reaches the
            // translations folder or the catalogue.
            (void)tw::editor_pane(editor);
        ImGui::EndChild();
        ImGui::Separator();
        const float foot_top = ImGui::GetCursorScreenPos().y;
        // Counted after the editor pane has run, so a row it changed in this frame is already in
        // the number shown.
        const auto edited = static_cast<std::size_t>(
            std::count_if(editor.rows.begin(), editor.rows.end(),
                          [](const tr::TranslationRow& r) { return tr::has_overlay(r.status); }));
        translate_rows(editor.translator_name, editor.translator_contact, edited);
        // Uses the last item translate_rows drew, so the badge sits midway down the whole foot.
        badge_y[4] = (foot_top + ImGui::GetItemRectMax().y) * 0.5F;
    }
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    for (std::size_t i = 0; i < badge_y.size(); ++i)
        engine::number_badge(painter, f.inner_max.x - 6, badge_y[i], i + 1, support_accent());
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-support-fig-translate"));
}

// ---- The feedback window's copy.

void feedback_figure(DemoStore& store) {
    FeedbackState& state =
        store.get_or_build<FeedbackState>(support_key(SupportFigure::Feedback, "feedback")).state;
    const kit::Frame f = kit::begin_frame(FEEDBACK_HEIGHT);
    {
        const kit::FrameContent content(f);
        // Both chips come before the window's texts are fetched, so a click changes the copy in
        // the same frame.
        if (support_chip(support_command_name(Action::ReportBug), state.kind == FeedbackKind::Bug))
            state.kind = FeedbackKind::Bug;
        ImGui::SameLine(0, 4);
        if (support_chip(support_command_name(Action::MakeSuggestion),
                         state.kind == FeedbackKind::Suggestion))
            state.kind = FeedbackKind::Suggestion;
        ImGui::Dummy({0, 6});
        const ImGuiStyle& style = ImGui::GetStyle();
        // The child is dressed as a window, with a window's background, rounding and padding. The
        // colour and the two variables are pushed before BeginChild and popped after EndChild,
        // outside the if, so the stacks balance even when the child is not drawn.
        ImGui::PushStyleColor(ImGuiCol_ChildBg, ImGui::GetColorU32(ImGuiCol_WindowBg));
        ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, style.WindowRounding);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, style.WindowPadding);
        if (ImGui::BeginChild("feedback-window", {0, 0}, true,
                              ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse)) {
            const app::feedback::KindTexts texts = app::feedback::kind_texts(state.kind);
            ImFont* bold = fonts::bold_font(ImGui::GetIO());
            // Without a bold font nothing is pushed, so the pop below has to test the same
            // condition.
            if (bold != nullptr)
                ImGui::PushFont(bold);
            ImGui::TextUnformatted(texts.title.c_str());
            if (bold != nullptr)
                ImGui::PopFont();
            df::record_item(access::Role::Text, texts.title);
            ImGui::Separator();
            // Each kind has its own message, so switching to the other and back loses nothing
            // typed. The body gets a reference and edits the kept text in place.
            std::string& message = state.kind == FeedbackKind::Bug ? state.bug : state.suggestion;
            // Send answers what would go; the copy sends nothing.
            (void)app::feedback::window_body(state.kind, texts, message, state.include_game, false);
        }
        ImGui::EndChild();
        ImGui::PopStyleVar(2);
        ImGui::PopStyleColor();
    }
    kit::end_frame();
}

// ---- The Logs window's copy.

void logs_figure(DemoStore& store) {
    LogsState& state =
        store.get_or_build<LogsState>(support_key(SupportFigure::Logs, "logs")).state;
    const kit::Frame f = kit::begin_frame(LOGS_HEIGHT);
    {
        const kit::FrameContent content(f);
        // Clear empties the copy; Copy would put the real log on the clipboard, so it does
        // nothing here.
        if (windows::logs::top_row() == windows::logs::TopButton::Clear)
            state.cleared = true;
        ImGui::Separator();
        // Clearing only sets a flag. The sample lines are made anew on each draw, so the button
        // below brings them all back by resetting it.
        if (state.cleared) {
            const std::string empty = i18n::tr("files-logs-empty");
            // The text is passed as an argument and not as the format, so a percent sign in a
            // translation is printed as it is.
            ImGui::TextDisabled("%s", empty.c_str());
            access::add(access::Role::Text, empty);
            ImGui::Dummy({0, 8});
            const std::string again = i18n::tr("help-support-fig-logs-again");
            if (ImGui::Button(again.c_str()))
                state.cleared = false;
            df::record_item(access::Role::Button, again);
        } else {
            windows::logs::lines(sample_log_lines());
        }
    }
    kit::end_frame();
    app::board::figure_caption(i18n::tr("help-support-fig-logs"));
}

}  // namespace

void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    // An index past the last figure draws nothing; the check comes before the cast, so the switch
    // sees only numbers below FIGURE_COUNT.
    if (index >= FIGURE_COUNT)
        return;
    switch (static_cast<SupportFigure>(index)) {
        case SupportFigure::Presets:
            presets_figure(env, store);
            return;
        case SupportFigure::Typing:
            typing_figure(env, store);
            return;
        case SupportFigure::Feedback:
            feedback_figure(store);
            return;
        case SupportFigure::Translate:
            translate_figure(store);
            return;
        case SupportFigure::Logs:
            logs_figure(store);
            return;
    }
}

std::vector<std::string> captions(std::uint8_t index) {
    if (index >= FIGURE_COUNT)
        return {};
    switch (static_cast<SupportFigure>(index)) {
        case SupportFigure::Presets: {
            std::vector<std::string> out;
            // Preset names come from the keymap and not from the catalogue. All are listed, though
            // the figure compares at most three at a time.
            for (std::size_t p = 0; p < km::PRESET_COUNT; ++p)
                out.emplace_back(km::preset_name(static_cast<km::KeyPreset>(p)));
            out.push_back(i18n::tr("help-support-fig-in-use"));
            return out;
        }
        case SupportFigure::Typing:
            // The step captions name the reader's keys; the index takes what every reader sees.
            return {i18n::tr("help-support-fig-typing-text"),
                    i18n::tr("help-support-fig-typing-ran")};
        case SupportFigure::Feedback:
            // The window shows one kind at a time, but the index takes the titles and questions of
            // both, so a search finds either.
            return {i18n::tr("files-feedback-bug-title"), i18n::tr("files-feedback-bug-question"),
                    i18n::tr("files-feedback-suggestion-title"),
                    i18n::tr("files-feedback-suggestion-question"),
                    i18n::tr("files-feedback-include-game")};
        case SupportFigure::Translate:
            return {i18n::tr("help-support-fig-translate")};
        case SupportFigure::Logs:
            return {i18n::tr("help-support-fig-logs")};
    }
    return {};
}

// ---- Keys while typing.

std::vector<TypingStep> typing_steps(const km::Keymap& keys, bool apple) {
    // The fields are filled by position: the chord becomes the text on the cap, then come the
    // command and the key itself, which typing_scene turns into the typed letter.
    const auto step = [](TypingStepKind kind, const TypingExample& e) {
        return TypingStep{kind, e.chord, e.action, e.key};
    };
    // A single-letter example is preferred because the scene can show it being typed; any other
    // plain key is the second choice.
    std::optional<TypingExample> letter = letter_key_example(keys, apple);
    if (!letter)
        letter = plain_key_example(keys, apple);
    // Up to four steps in a fixed order: letter, chord, function key, Esc. A step whose example is
    // not found is left out, so the result may be shorter or empty.
    std::vector<TypingStep> out;
    if (letter)
        out.push_back(step(TypingStepKind::Letter, *letter));
    if (const auto chord = chord_example(keys, apple))
        out.push_back(step(TypingStepKind::Chord, *chord));
    if (const auto fkey = function_key_example(keys, apple))
        out.push_back(step(TypingStepKind::FunctionKey, *fkey));
    // Esc reuses the example of the first step: the key that only typed a letter in the box now
    // runs its command.
    if (letter)
        out.push_back(step(TypingStepKind::Esc, *letter));
    return out;
}

std::vector<std::string> typing_keys(const std::vector<TypingStep>& steps) {
    std::vector<std::string> out;
    out.reserve(steps.size());
    for (const TypingStep& s : steps) {
        // The letter's caption is the starting value, which is why its case below only breaks.
        const char* id = "help-support-fig-typing-letter";
        switch (s.kind) {
            case TypingStepKind::Letter:
                break;
            case TypingStepKind::Chord:
                id = "help-support-fig-typing-chord";
                break;
            case TypingStepKind::FunctionKey:
                id = "help-support-fig-typing-fkey";
                break;
            case TypingStepKind::Esc:
                id = "help-support-fig-typing-esc";
                break;
        }
        out.push_back(
            i18n::tr(id, {{"key", s.key_text}, {"command", support_command_name(s.command)}}));
    }
    return out;
}

// ---- Key presets side by side.

std::vector<km::KeyPreset> shown_presets(km::KeyPreset in_use,
                                         const std::vector<km::KeyPreset>& clicked) {
    // The preset in use comes first, and presets_figure relies on that to light its column and
    // label it.
    std::vector<km::KeyPreset> out{in_use};
    const auto add = [&out](km::KeyPreset p) {
        // Refuses a preset already in the list and anything past the third, so the loops below
        // need no checks of their own.
        if (out.size() < 3 && std::find(out.begin(), out.end(), p) == out.end())
            out.push_back(p);
    };
    // The clicks are read from the newest back. With A in use and B, C, D clicked in that order,
    // the result is A, D, C.
    for (auto it = clicked.rbegin(); it != clicked.rend(); ++it)
        add(*it);
    // Places still free are filled in the presets' own order, so the figure has columns to compare
    // before the first click.
    for (std::size_t p = 0; p < km::PRESET_COUNT; ++p)
        add(static_cast<km::KeyPreset>(p));
    return out;
}

void bring_in(std::vector<km::KeyPreset>& clicked, km::KeyPreset preset) {
    // The old entry goes before the new one is added, so a preset is listed once, at its latest
    // click, and the list cannot outgrow the number of presets. Clicking B in a list of B, C gives
    // C, B.
    clicked.erase(std::remove(clicked.begin(), clicked.end(), preset), clicked.end());
    clicked.push_back(preset);
}

// Joins the command's chords with two spaces. A command without chords gives an empty text, which
// presets_figure takes as having no keys.
std::string command_keys_text(const km::Keymap& keys, Action command, bool apple) {
    std::string out;
    for (const std::string& chord : km::command_chords(keys, apple, command)) {
        if (!out.empty())
            out += "  ";
        out += chord;
    }
    return out;
}

// ---- The translation editor's copy.

std::string translate_target(std::string_view interface_tag) {
    // The interface's language is the target when it is among the shipped ones and not English.
    // English, or a tag that is not listed, falls through to ko.
    for (const app::i18n::LanguageName& l : app::i18n::SHIPPED_LANGUAGES) {
        if (l.tag == interface_tag && l.tag != "en")
            return std::string(l.tag);
    }
    return "ko";
}

// ---- The Logs window's copy.

std::vector<app::logs::LogEntry> sample_log_lines() {
    using moriv::log::Level;
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    // A morning in UTC (the Logs window writes the time of day in UTC).
    const auto at = [](int h, int m, int s) {
        // The day is a fixed count from the clock's epoch and not today, so the sample shows the
        // same times whenever it is made: at(9, 41, 2) is 09:41:02.
        return std::chrono::system_clock::time_point(std::chrono::days(20000) + hours(h) +
                                                     minutes(m) + seconds(s));
    };
    const std::string folder = SAMPLE_FOLDER;
    constexpr const char* NOTICES = "moriv_app::notices";
    // Entries run from oldest to newest and tell one story: a save that fails at 9:52:45 succeeds
    // in another folder at 9:53:02. The notices go through the catalogue on each call, so they
    // follow the interface language; the first entry is a fixed text.
    return {
        {Level::Info, "moriv_app::engine_setup::job",
         "removed superseded engines: [\"katago-1.18.1-cuda-2\"]", at(9, 41, 2)},
        {Level::Error, NOTICES,
         i18n::tr("files-load-failed", {{"kind", std::string("too-few-lines")},
                                        {"path", folder + "/club-night.ngf"},
                                        {"line", std::string()},
                                        {"max", std::string("25")},
                                        {"format", std::string("NGF")},
                                        {"found", 4.0},
                                        {"needed", 11.0},
                                        {"error", std::string()}}),
         at(9, 44, 17)},
        {Level::Warn, NOTICES, i18n::tr("files-reanalyze-nothing"), at(9, 49, 30)},
        {Level::Info, NOTICES, i18n::tr("files-result-set", {{"result", std::string("B+3.5")}}),
         at(9, 52, 40)},
        {Level::Error, NOTICES,
         i18n::tr("files-save-failed", {{"path", folder + "/usb/club-night.sgf"},
                                        {"error", std::string("Permission denied (os error 13)")}}),
         at(9, 52, 45)},
        {Level::Info, NOTICES, i18n::tr("files-saved", {{"path", folder + "/club-night.sgf"}}),
         at(9, 53, 2)},
    };
}

}  // namespace moriv::app::help::examples::support
