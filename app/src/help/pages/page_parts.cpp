/*
 * Assembles small pieces of help pages from catalogue messages: label spans, a Terms row, key
 * arguments and a figure reference. engine_by_hand is the one piece that writes into a page,
 * appending two paragraphs to it.
 */
#include "help/pages/page_parts.h"

#include "help/pages/text.h"
#include "i18n/i18n.h"

namespace moriv::app::help::pages {

std::string message_label(std::string_view id) {
    return label_span(i18n::tr(id));
}

HelpTerm text_term(std::string term, std::string_view text_id, const i18n::FluentArgs& args) {
    return HelpTerm{std::move(term), i18n::tr(text_id, args), std::nullopt, 255};
}

void engine_by_hand(HelpDoc& doc) {
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-start-engine-first-none",
                 {{"absent", message_label("board-empty-no-engine")},
                  {"setup", message_label("wizard-banner-open-setup")},
                  {"window", command_label(input::actions::Action::ShowEngineSetup)}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("wizard-no-server-how")});
}

i18n::FluentArgs key_args(const PageContext& ctx, input::actions::Action a) {
    // Both values come from the same context and action, so a message that branches on has_key
    // matches the text in key.
    return {{"has_key", std::string(has_key(ctx, a) ? "yes" : "no")},
            {"key", shortcut_or_menu_path(ctx, a)}};
}

HelpFigure chapter_figure(examples::Family family, std::uint8_t index) {
    return HelpFigure{static_cast<std::uint8_t>(family), index};
}

}  // namespace moriv::app::help::pages
