#pragma once
// The small pieces the chapter builders of the first chapters assemble their pages from: a
// message named inside a sentence, a Terms row of a term and a message, and a chapter's figure.
//
// Thread contract: UI thread only, while a page or the search index is built.
#include <cstdint>
#include <string>
#include <string_view>

#include "help/book.h"
#include "help/examples/figures.h"
#include "i18n/ftl.h"
#include "input/actions.h"

namespace moriv::app::help::pages {

// A control, setting, tab or column of another window named inside a sentence: its own
// message, as a label span.
std::string message_label(std::string_view id);

// A Terms row: the term as given, the text the message with its arguments, no swatch, no icon.
HelpTerm text_term(std::string term, std::string_view text_id, const i18n::FluentArgs& args = {});

// The `$has_key` ("yes" or "no") and `$key` arguments of a sentence that names the reader's key
// for the command, or its menu path where they have none.
i18n::FluentArgs key_args(const PageContext& ctx, input::actions::Action a);

// What a build that comes without KataGo and downloads none says at the first launch: the
// board's notice, the button that opens the Engine tab, and the tab's way to bring KataGo and
// a network by hand. Two paragraphs, added to the page.
void engine_by_hand(HelpDoc& doc);

// The figure of a chapter's family by its index.
HelpFigure chapter_figure(examples::Family family, std::uint8_t index);

}  // namespace moriv::app::help::pages
