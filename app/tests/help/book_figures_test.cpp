// Every figure the book's pages name, drawn as the help window draws it: none is left as the
// frame that says it comes in a later version, and each takes room on its page; and the pages
// and figures of a build that downloads nothing, read in every language, promise no download.
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "help/book.h"
#include "help/chapter_figures.h"
#include "help/page_checks.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "ui/access.h"

namespace moriv::app::help::examples {
namespace {

class BookFigures : public chapter_figures::ChapterFigures {};

TEST_F(BookFigures, EveryFigureOfEveryPageIsDrawnAndNoneSaysItComesLater) {
    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const PageContext ctx{&km, false};
    const std::string later = i18n::tr("help-figure-later");
    std::size_t figures = 0;
    for (const HelpPage p : all_pages()) {
        for (const HelpBlock& b : build_page(p, ctx).blocks) {
            const auto* f = std::get_if<block::Figure>(&b);
            if (f == nullptr)
                continue;
            SCOPED_TRACE(page_title(p) + ", figure " +
                         std::to_string(static_cast<int>(f->figure.family)) + "/" +
                         std::to_string(static_cast<int>(f->figure.index)));
            ++figures;
            ui_.pointer(chapter_figures::AWAY, false);
            frames(f->figure, 2);
            EXPECT_GT(max_.y - min_.y, 0.0F);
            for (const access::Node& n : access::last_frame())
                EXPECT_NE(n.name, later);
        }
    }
    // The book holds over a hundred figures (112 when this was written): the walk saw them.
    EXPECT_GT(figures, 100u);
}

}  // namespace
}  // namespace moriv::app::help::examples

namespace moriv::app::help::examples {
namespace {

namespace pc = page_checks;

// What a build that comes without KataGo and has no download server must not promise, in every
// language the interface speaks: every page's text (the help's own sentences read in English
// under each language, the controls they name in that language), each figure's captions, and
// what each figure draws as a screen reader reads it. The popover's remedy for a failed start is
// Choose…, in the pages and in their figures.
TEST_F(BookFigures, ABuildWithoutDownloadsPromisesNoneOfThemOnAnyPageInAnyLanguage) {
    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const EngineFacts facts{false, false};
    const PageContext ctx{&km, false, facts};
    env_.engine = facts;
    // The sentences of a build with downloads: they stand in no page and no figure.
    const std::vector<std::string> sentences = {
        "pick the recommended build",
        "sets up a build",
        "offers a build",
        "nce a day",
        "every model of the catalog",
        "catalog's notes",
        "How much it downloads",
        "Downloading and adding",
        "the KataGo builds for this computer",
        "update strip",
        "strip under the menu bar,",
        "when one is listed",
    };
    // The controls and states this build never shows, by their message: never named on a page
    // (as the page writes a control's name) nor drawn by a figure, nor part of any text.
    const std::vector<const char*> absent_ids = {
        "wizard-check-updates",      "wizard-field-channel",
        "wizard-banner-use-cpu",     "wizard-filter-suggested-only",
        "wizard-download",           "wizard-indicator-downloading-model",
        "wizard-update-and-restart",
    };
    for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(tag);
        i18n::set_locales({tag});
        std::vector<std::string> names;
        names.reserve(absent_ids.size());
        for (const char* id : absent_ids)
            names.push_back(i18n::tr(id));
        const std::string choose = i18n::tr("wizard-choose");
        bool popover_offers_choose = false;
        std::string trouble;
        for (const HelpPage p : all_pages()) {
            SCOPED_TRACE(page_title(p));
            const HelpDoc doc = build_page(p, ctx);
            std::vector<std::string> texts = pc::texts_of(doc);
            for (const HelpBlock& b : doc.blocks) {
                const auto* f = std::get_if<block::Figure>(&b);
                if (f == nullptr)
                    continue;
                for (std::string& c : figure_captions(f->figure, facts))
                    texts.push_back(std::move(c));
                ui_.pointer(chapter_figures::AWAY, false);
                store_ = DemoStore();
                frames(f->figure, 2);
                bool has_retry = false;
                for (const access::Node& n : access::last_frame()) {
                    texts.push_back(n.name);
                    for (const std::string& name : names)
                        EXPECT_NE(n.name, name) << "a figure draws " << name;
                    has_retry = has_retry || n.name == i18n::tr("wizard-banner-retry");
                    popover_offers_choose =
                        popover_offers_choose ||
                        (has_retry && n.role == access::Role::Button && n.name == choose);
                }
            }
            for (const std::string& t : texts) {
                for (const std::string& s : sentences)
                    EXPECT_EQ(t.find(s), std::string::npos) << s << " in: " << t;
                for (std::size_t i = 0; i < names.size(); ++i) {
                    EXPECT_EQ(t.find(pages::label_span(names[i])), std::string::npos)
                        << absent_ids[i] << " in: " << t;
                }
                EXPECT_EQ(t.find(i18n::tr("wizard-indicator-downloading-model")), std::string::npos)
                    << t;
            }
            if (p == HelpPage::Troubleshooting)
                trouble = pc::page_text(p, ctx);
        }
        EXPECT_TRUE(popover_offers_choose);
        EXPECT_NE(trouble.find(pages::label_span(choose)), std::string::npos) << trouble;
    }
    i18n::set_locales({"en"});
}

}  // namespace
}  // namespace moriv::app::help::examples
