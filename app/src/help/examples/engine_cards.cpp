/*
 * Draws a miniature list of engine builds and puts numbered badges on its parts. builds_figure
 * runs one frame: it takes fresh sample cards from backend_cards, draws the heading row, then each
 * card as a header with its actions and the details below. On the way the card functions append
 * markers measured from the item just submitted, so a mark call has to follow its item directly.
 * The badges are painted from that list once the content's child window has closed. Clicks write
 * to the caller's BuildsState, which carries the choice into the next frame.
 */
#include "help/examples/engine_cards.h"

#include <algorithm>

#include <imgui.h>

#include "fonts/fonts.h"
#include "help/examples/engine_chapter.h"
#include "help/examples/kit.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "ui/access.h"
#include "ui/premul_colour.h"
#include "ui/ui_state.h"
#include "widgets/dialog_fields.h"
#include "widgets/row_layout.h"
#include "windows/engine_setup/engine_tab.h"

namespace moriv::app::help::examples::engine {
namespace {

namespace widgets = app::panels::widgets;

// Badges sit this far right of the item they name, or this far left of it.
constexpr float BADGE_RIGHT = 14;
constexpr float BADGE_LEFT = 13;
constexpr float GROUP_GAP = 20;
constexpr std::uint64_t SAMPLE_ENGINE_BYTES = 46'000'000;

// Reads the rectangle of the last submitted item, in screen coordinates, so a marker recorded
// inside a child window still fits when painted outside it. An item spanning x 100 to 180 and y 40
// to 60 puts the badge's point at (194, 50).
void mark_right(std::vector<FigureMarker>& markers, std::uint64_t number) {
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    markers.push_back({number, hi.x + BADGE_RIGHT, (lo.y + hi.y) * 0.5F});
}

void mark_left(std::vector<FigureMarker>& markers, std::uint64_t number) {
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    markers.push_back({number, lo.x - BADGE_LEFT, (lo.y + hi.y) * 0.5F});
}

// Falls back to a fixed accent when the context has no theme chrome.
ImU32 badge_fill() {
    const auto chrome = ui_state::theme_chrome(ImGui::GetCurrentContext());
    return ui::to_draw(chrome ? chrome->accent : ui::ACCENT_FALLBACK);
}

}  // namespace

// The texts are looked up on every call, so the cards follow the catalogue. The order matters:
// badges 1 to 4 go to index 0, which needs a note for badge 2, and badge 5 goes to index 1.
std::vector<FigureBuildCard> backend_cards() {
    namespace es = app::windows::engine_setup;
    const std::string downloaded = i18n::tr("wizard-downloaded");
    std::vector<FigureBuildCard> cards;
    cards.push_back({i18n::tr("wizard-backend-cuda"), i18n::tr("wizard-backend-desc-cuda"),
                     es::build_label("1.18.2", 3), downloaded,
                     i18n::tr("wizard-recommended-for", {{"device", "NVIDIA GeForce RTX 3060"}}),
                     true});
    // The one sample still to download. It is what makes the Download button reachable, and its
    // status is a size instead of the downloaded text.
    cards.push_back(
        {i18n::tr("wizard-backend-opencl"), i18n::tr("wizard-backend-desc-opencl"),
         es::build_label("1.18.2", 2),
         i18n::tr("wizard-plan-size", {{"has_model", "no"},
                                       {"engine", i18n::format_size(SAMPLE_ENGINE_BYTES)},
                                       {"model", ""}}),
         std::nullopt, false});
    cards.push_back({i18n::tr("wizard-backend-eigen-avx2"), i18n::tr("wizard-backend-desc-cpu"),
                     es::build_label("1.18.2", 1), downloaded, std::nullopt, true});
    return cards;
}

void build_card_actions(const FigureBuildCard& card,
                        bool in_use,
                        bool& remove_marked,
                        std::vector<FigureMarker>& markers,
                        bool chosen,
                        std::uint64_t index) {
    // Each place call reserves room leftwards from the row's right end, so the code order is the
    // reverse of the reading order. With build 0 chosen and in use, card 0 shows the status and In
    // use, card 1 its status alone, card 2 the status and Remove. Choosing card 1 adds Download
    // there and leaves card 0 in use.
    widgets::RightToLeft row;
    if (card.downloaded && !in_use) {
        const std::string label = i18n::tr("wizard-remove");
        row.place(widgets::button_size(label.c_str()));
        ImGui::Button(label.c_str());
        // The flag is shared by the frame's cards, so only the first Remove is numbered: card 2's
        // while card 0 is in use, card 0's once card 2 is.
        if (!remove_marked) {
            mark_left(markers, 7);
            remove_marked = true;
        }
        row.space(GROUP_GAP);
    }
    if (!card.downloaded && chosen) {
        const std::string label = i18n::tr("wizard-download");
        row.place(widgets::button_size(label.c_str()));
        ImGui::Button(label.c_str());
    }
    if (in_use) {
        const std::string label = i18n::tr("wizard-in-use");
        row.place(widgets::label_size(label.c_str()));
        ImGui::TextUnformatted(label.c_str());
        mark_left(markers, 6);
        row.space(GROUP_GAP);
    }
    row.place(widgets::label_size(card.status.c_str()));
    ImGui::TextUnformatted(card.status.c_str());
    if (index == 1)
        mark_left(markers, 5);
}

// The chosen and in_use flags in the context are copies, while the two indices are references, so
// a click changes the state but this card is still drawn with its old flags until the next frame.
// For example, with card 2 in use, a click on card 0 draws card 0 with Remove once more, and card
// 2 already without In use.
void build_card_header(const CardContext& c) {
    const float height = ImGui::GetFrameHeight();
    const float top = ImGui::GetCursorPosY();
    if (ImGui::RadioButton(c.card.name.c_str(), c.chosen)) {
        c.chosen_index = c.index;
        // A build still to download is only chosen: the build in use stays in use.
        if (c.card.downloaded)
            c.in_use_index = c.index;
    }
    // Has to come before the actions are drawn, while the radio button is still the last item.
    if (c.index == 0)
        mark_right(c.markers, 1);
    ImGui::SameLine();
    ImGui::SetCursorPosY(top);
    const float width = ImGui::GetContentRegionAvail().x;
    // ImGui reads a child width of zero or less as a size relative to the space left, so a row
    // with no room skips the actions. NewLine ends the line that SameLine kept open, and badges 5
    // to 7 are not recorded for this card.
    if (width < 1) {
        ImGui::NewLine();
        return;
    }
    // The child's right edge is the row's right edge, which gives the actions their starting
    // point. Its id repeats on each card and stays unique through the card index pushed by
    // builds_figure.
    ImGui::BeginChild("actions", {width, height}, false,
                      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                          ImGuiWindowFlags_NoScrollWithMouse);
    build_card_actions(c.card, c.in_use, c.remove_marked, c.markers, c.chosen, c.index);
    ImGui::EndChild();
}

void build_card_details(const FigureBuildCard& card,
                        std::uint64_t index,
                        std::vector<FigureMarker>& markers) {
    if (card.note) {
        ImFont* strong = fonts::bold_font(ImGui::GetIO());
        // Push and pop test the same pointer, so the font stack stays balanced. Without a bold
        // font the note is drawn in the current one.
        if (strong != nullptr)
            ImGui::PushFont(strong);
        ImGui::TextUnformatted(card.note->c_str());
        if (strong != nullptr)
            ImGui::PopFont();
        if (index == 0)
            mark_right(markers, 2);
    }
    ImGui::TextUnformatted(card.description.c_str());
    if (index == 0)
        mark_right(markers, 3);
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::TextUnformatted(card.version.c_str());
    ImGui::PopStyleColor();
    if (index == 0)
        mark_right(markers, 4);
}

void build_card(const CardContext& c) {
    build_card_header(c);
    // Undone below, or each following card would start further to the right.
    ImGui::Indent();
    ImGui::PushID("details");
    build_card_details(c.card, c.index, c.markers);
    ImGui::PopID();
    ImGui::Unindent();
    ImGui::Dummy({0, 4});
}

void heading_row(bool& beta) {
    const std::string heading = i18n::tr("wizard-heading-which-engine");
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(heading.c_str());
    // The channel field at the row's right end, as the Engine tab has it: placed from the right
    // leftwards, drawn label first.
    ImGui::SameLine();
    const std::string label = i18n::tr("wizard-field-channel");
    constexpr float CHANNEL_WIDTH = 120;
    widgets::RightToLeft row;
    row.place({CHANNEL_WIDTH, ImGui::GetFrameHeight()});
    // Remembered because placing the label moves the cursor. The drop-down's room is reserved
    // first, being the rightmost, but it is drawn second.
    const ImVec2 combo_at = ImGui::GetCursorScreenPos();
    row.place(widgets::label_size(label.c_str()));
    ImGui::TextUnformatted(label.c_str());
    ImGui::SetCursorScreenPos(combo_at);
    ImGui::SetNextItemWidth(CHANNEL_WIDTH);
    const auto channel_name = [](bool b) {
        return i18n::tr(b ? "wizard-channel-beta" : "wizard-channel-stable");
    };
    // Read before the list is drawn, so a choice made in this frame appears in the closed field in
    // the next.
    const std::string shown = channel_name(beta);
    const bool open = ImGui::BeginCombo("##channel", shown.c_str());
    // Named as the Engine tab names its field: the label, and the channel shown as its value.
    const std::string hover = i18n::tr("wizard-channel-hover-app");
    // IsItemHovered asks about the last item, so this stays right behind the drop-down. The "%s"
    // keeps a percent sign in the translated text literal.
    if (!open && ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", hover.c_str());
    windows::dialog_fields::record_item(access::Role::Button, label, shown);
    if (open) {
        // EndCombo may be called only when BeginCombo returned true, hence both sit in this
        // branch.
        for (const bool choice : {false, true}) {
            const std::string name = channel_name(choice);
            if (ImGui::Selectable(name.c_str(), choice == beta))
                beta = choice;
            windows::dialog_fields::record_item(access::Role::ListItem, name);
        }
        ImGui::EndCombo();
    }
}

BuildsDrawn builds_figure(BuildsState& state) {
    BuildsDrawn out;
    const std::vector<FigureBuildCard> cards = backend_cards();
    const kit::Frame f = kit::begin_frame(BUILDS_HEIGHT);
    {
        // The braces end this object's child window before the badges are painted, so they go to
        // the surrounding window's draw list and are not clipped to the content or to a card's
        // actions.
        const FrameContent area(f, "builds");
        heading_row(state.channel);
        ImGui::Dummy({0, 4});
        bool remove_marked = false;
        for (std::uint64_t j = 0; j < cards.size(); ++j) {
            // Separates the cards' equal labels, such as Remove, which would otherwise share one
            // ImGui id.
            ImGui::PushID(static_cast<int>(j));
            // The radio button's box: its circle, the inner spacing and the name.
            const ImVec2 at = ImGui::GetCursorScreenPos();
            const float frame = ImGui::GetFrameHeight();
            // Measured before the card moves the cursor. With a frame height of 20, an inner
            // spacing of 4 and a name 60 wide, the box is 84 by 20.
            out.names.push_back({at,
                                 {at.x + frame + ImGui::GetStyle().ItemInnerSpacing.x +
                                      ImGui::CalcTextSize(cards[j].name.c_str()).x,
                                  at.y + frame}});
            // The flags are taken just before each card: a click shows on the cards after the
            // clicked one in the same frame.
            const CardContext c{state.chosen == j, cards[j],          state.chosen, state.in_use, j,
                                out.markers,       state.in_use == j, remove_marked};
            build_card(c);
            ImGui::PopID();
        }
    }
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const ImU32 fill = badge_fill();
    for (const FigureMarker& m : out.markers)
        number_badge(painter, m.x, m.y, m.number, fill);
    kit::end_frame();
    return out;
}

}  // namespace moriv::app::help::examples::engine
