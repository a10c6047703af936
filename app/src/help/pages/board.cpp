// The board chapter: the engine's candidate moves; the other pages are still being written.
#include <array>

#include <imgui.h>

#include "help/examples/board_views.h"
#include "help/pages/being_written.h"
#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "settings/candidate_text.h"

namespace moriv::app::help::pages::board {
namespace {

using input::actions::Action;

HelpFigure board_figure(std::uint8_t index) {
    return chapter_figure(examples::Family::Board, index);
}

// A setting's place in the Settings window from its tab's and its row's messages.
std::string setting_place(std::string_view tab_id, std::string_view setting_id) {
    return setting_path(i18n::tr(tab_id), i18n::tr(setting_id));
}

// The engine's-choice blue the board and the figures' legend draw, as a swatch (red, green,
// blue, alpha from the high byte down).
std::uint32_t best_swatch() {
    constexpr ImU32 c = examples::board::BEST_COLOUR;
    const auto channel = [](int shift) {
        return (c >> shift) & 0xFFU;
    };
    return (channel(IM_COL32_R_SHIFT) << 24) | (channel(IM_COL32_G_SHIFT) << 16) |
           (channel(IM_COL32_B_SHIFT) << 8) | channel(IM_COL32_A_SHIFT);
}

}  // namespace

HelpDoc reading(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc candidates(const PageContext&) {
    using ::moriv::app::settings::TextField;
    static constexpr std::array<std::pair<TextField, std::string_view>, 10> FIELDS{{
        {TextField::ScoreDelta, "help-board-field-score-delta"},
        {TextField::WinrateDelta, "help-board-field-winrate-delta"},
        {TextField::Score, "help-board-field-score"},
        {TextField::Winrate, "help-board-field-winrate"},
        {TextField::Visits, "help-board-field-visits"},
        {TextField::VisitShare, "help-board-field-visit-share"},
        {TextField::BehindBest, "help-board-field-behind-best"},
        {TextField::Prior, "help-board-field-prior"},
        {TextField::Rank, "help-board-field-rank"},
        {TextField::Order, "help-board-field-order"},
    }};
    std::vector<HelpTerm> fields;
    fields.reserve(FIELDS.size());
    for (const auto& [field, text_id] : FIELDS)
        fields.push_back(text_term(i18n::board_field_name(field), text_id));

    HelpTerm best =
        text_term(i18n::tr("help-board-candidates-best"), "help-board-candidates-best-text");
    best.swatch = best_swatch();

    HelpDoc doc;
    doc.lead = i18n::tr("help-board-candidates-lead");
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Figure{board_figure(2)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-candidates-marker-heading")});
    doc.blocks.emplace_back(block::Terms{{
        std::move(best),
        text_term(i18n::tr("help-board-candidates-class"), "help-board-candidates-class-text"),
        text_term(i18n::tr("help-board-candidates-lines"), "help-board-candidates-lines-text"),
        text_term(
            i18n::tr("help-board-candidates-low"), "help-board-candidates-low-text",
            {{"setting", setting_place("settings-tab-analysis", "settings-analysis-low-visits")}}),
        text_term(i18n::tr("help-board-candidates-faint"), "help-board-candidates-faint-text",
                  {{"setting", setting_place("settings-tab-analysis",
                                             "settings-analysis-candidate-min-opacity")}}),
        text_term(i18n::tr("help-board-candidates-next"), "help-board-candidates-next-text",
                  {{"item", message_label("board-menu-next-move")}}),
        text_term(
            i18n::tr("help-board-candidates-halo"), "help-board-candidates-halo-text",
            {{"setting", setting_place("settings-tab-theme", "settings-theme-result-halos")}}),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-board-candidates-colors")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-candidates-text-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-board-candidates-text", {{"menu", message_label("board-menu-candidate-text")}})});
    doc.blocks.emplace_back(block::Figure{board_figure(3)});
    doc.blocks.emplace_back(block::Terms{std::move(fields)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-candidates-using-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-board-candidates-click"),
        i18n::tr("help-board-candidates-preview",
                 {{"item", message_label("board-menu-preview-playout")}}),
        i18n::tr("help-board-candidates-shown",
                 {{"setting",
                   setting_place("settings-tab-analysis", "settings-analysis-candidates-shown")}}),
        i18n::tr("help-board-candidates-marked"),
        i18n::tr("help-board-candidates-guess", {{"guess", menu_path(Action::ToggleGuessMode)}}),
    }});
    doc.blocks.emplace_back(block::CommandTable{{Action::ToggleCandidates}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::LinePreview, HelpPage::Numbers, HelpPage::MistakeClasses,
                        HelpPage::PanelCandidates, HelpPage::SettingsAnalysis}});
    return doc;
}

HelpDoc line(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc ownership(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc policy(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc dots(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc letters(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc menu(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc themes(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::board
