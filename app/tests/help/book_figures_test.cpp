// Every figure the book's pages name, drawn as the help window draws it: none is left as the
// frame that says it comes in a later version, and each takes room on its page.
#include <variant>

#include <gtest/gtest.h>

#include "help/book.h"
#include "help/chapter_figures.h"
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
