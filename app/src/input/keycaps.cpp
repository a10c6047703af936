/*
 * Splits a chord's shown text into words and paints one rounded box per word, from left to right.
 * The split relies on format_shortcut putting the key's name last, behind modifiers that each end
 * in "+".
 */
#include "input/keycaps.h"

#include "ui/premul_colour.h"

namespace moriv::app::input::keymap {
namespace {

constexpr float CAP_TEXT_SIZE = 12;
constexpr float CAP_GAP = 3;
constexpr ui::Rgba CAP_TEXT = ui::rgb(225, 225, 225);
constexpr ui::Rgba CAP_FILL = ui::rgb(62, 62, 62);
constexpr ui::Rgba CAP_OUTLINE = ui::rgb(96, 96, 96);

}  // namespace

std::vector<std::string> keycap_words(const KeyChord& chord, bool apple) {
    // Cut off by length, so a "+" inside the key's own shown name is not split: "Ctrl+Shift+Z"
    // less "Z" leaves "Ctrl+Shift+".
    const std::string key = format_shortcut(KeyChord{.key = chord.key}, apple);
    const std::string all = format_shortcut(chord, apple);
    // The shown text is the modifier words, each followed by "+", then the key's shown name.
    const std::string mods = all.substr(0, all.size() - key.size());
    std::vector<std::string> out;
    std::string word;
    for (char c : mods) {
        if (c == '+') {
            if (!word.empty())
                out.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is emptied before the next word.
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    out.push_back(key);
    return out;
}

float chord_keycaps(ImDrawList& painter, float x, float y, const KeyChord& chord, bool apple) {
    ImFont* font = ImGui::GetFont();
    float at = x;
    for (const std::string& word : keycap_words(chord, apple)) {
        const ImVec2 text = font->CalcTextSizeA(CAP_TEXT_SIZE, FLT_MAX, 0, word.c_str());
        // The box is 4 higher than the text: text 12 high gives 16, from y - 8 to y + 8.
        const ImVec2 min(at, y - (text.y + 4) / 2);
        const ImVec2 max(at + text.x + 10, min.y + text.y + 4);
        painter.AddRectFilled(min, max, ui::to_draw(CAP_FILL), 3);
        painter.AddRect(min, max, ui::to_draw(CAP_OUTLINE), 3, 0, 1);
        painter.AddText(font, CAP_TEXT_SIZE, ImVec2(min.x + 5, min.y + 2), ui::to_draw(CAP_TEXT),
                        word.c_str());
        at += text.x + 10 + CAP_GAP;
    }
    return at - x;
}

}  // namespace moriv::app::input::keymap
