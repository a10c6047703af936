// The Editing a game chapter: undo and redo; the other pages are still being written.
#include "help/pages/being_written.h"
#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"

namespace moriv::app::help::pages::editing {

HelpDoc playing(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc setup(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc marks(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc drawings(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc move(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc scoring(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc tree(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc comments(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc info(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc undo(const PageContext& ctx) {
    using input::actions::Action;
    HelpDoc doc;
    doc.lead = i18n::tr("help-editing-undo-lead");
    doc.blocks.reserve(9);
    doc.blocks.emplace_back(block::Figure{chapter_figure(examples::Family::Editing, 9)});
    doc.blocks.emplace_back(block::CommandTable{{Action::Undo, Action::Redo}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-undo-steps-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-editing-undo-steps-view"),
        i18n::tr("help-editing-undo-steps-drag"),
        i18n::tr("help-editing-undo-steps-typing"),
        i18n::tr("help-editing-undo-steps-layout"),
        i18n::tr("help-editing-undo-steps-new"),
        i18n::tr("help-editing-undo-steps-limit"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-undo-not-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-editing-undo-not-navigation"),
        i18n::tr("help-editing-undo-not-collapse"),
        i18n::tr("help-editing-undo-not-regions"),
    }});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-editing-undo-caution-open")});
    doc.blocks.emplace_back(block::Tip{i18n::tr(
        "help-editing-undo-tip-unsaved", {{"key", shortcut_or_menu_path(ctx, Action::Save)}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Saving, HelpPage::TreeEdits, HelpPage::Comments, HelpPage::Playing}});
    return doc;
}

}  // namespace moriv::app::help::pages::editing
