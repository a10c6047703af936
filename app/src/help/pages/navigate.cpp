// The Moving through a game chapter: autoplay; the other pages are still being written.
#include "areas.h"
#include "help/pages/being_written.h"
#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"

namespace moriv::app::help::pages::navigate {

HelpDoc stepping(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc variations(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc walk(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc autoplay(const PageContext& ctx) {
    using input::actions::Action;
    const std::string key = shortcut_or_menu_path(ctx, Action::ToggleAutoplay);
    HelpDoc doc;
    doc.lead = i18n::tr("help-navigate-autoplay-lead");
    doc.blocks.reserve(8);
    doc.blocks.emplace_back(block::Figure{chapter_figure(examples::Family::Navigate, 5)});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-navigate-autoplay-step-start",
                 {{"key", key},
                  {"button", command_label(Action::ToggleAutoplay)},
                  {"controls", label_span(areas::name(areas::Editor::MoveControls))}}),
        i18n::tr("help-navigate-autoplay-step-steps",
                 {{"next", command_label(Action::StepForward)}}),
        i18n::tr("help-navigate-autoplay-step-stop", {{"key", key}}),
        i18n::tr("help-navigate-autoplay-step-end"),
    }});
    doc.blocks.emplace_back(block::CommandTable{{Action::ToggleAutoplay}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-navigate-autoplay-speed-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-navigate-autoplay-speed",
                 {{"setting", message_label("settings-analysis-autoplay-interval")},
                  {"settings", menu_path(Action::ShowSettings)}})});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowSettings}});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-navigate-autoplay-tip")});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Stepping, HelpPage::PanelMoveControls, HelpPage::SettingsAnalysis}});
    return doc;
}

HelpDoc find(const PageContext& ctx) {
    return being_written(ctx);
}

}  // namespace moriv::app::help::pages::navigate
