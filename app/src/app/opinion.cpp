#include "app/opinion.h"

#include "app/app.h"
#include "board/guess.h"
#include "i18n/i18n.h"

namespace moriv::app::opinion {

Hidden hidden(const App& app) {
    if (app.commands.play.colour)
        return Hidden::Play;
    // Asked of the position on the board: a guess that has not yet followed the board to
    // another position counts as open there, so a step never shows the next answer for a
    // frame.
    if (board::asked_node(app.commands.guess, app.doc.current, app.doc.document.id))
        return Hidden::Guess;
    return Hidden::Visible;
}

std::optional<std::string> hidden_text(Hidden why) {
    switch (why) {
        case Hidden::Play:
            return i18n::tr("report-hidden-play");
        case Hidden::Guess:
            return i18n::tr("report-hidden");
        case Hidden::Visible:
            break;
    }
    return std::nullopt;
}

std::optional<std::string> hidden_text(const App& app) {
    return hidden_text(hidden(app));
}

}  // namespace moriv::app::opinion
