#pragma once
// The "Replace your layout?" question: asked before a level's standard layout replaces an
// arrangement that could not be got back, with a name box to keep the arrangement among the
// saved layouts first.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <optional>
#include <string>

#include "app/layouts/experience.h"
#include "layouts/experience.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::layouts {

// What the question's body works on while it is open.
struct QuestionRecord {
    std::string title;  // already in the active language
    experience::Experience level = experience::Experience::Advanced;
    std::string name;  // the name box
    std::optional<experience::Answer> answer;
};

// The body for one frame: the title, the text naming the level and the Restore Layout menu,
// the name row and the three buttons. Sets the answer when a button is clicked, or, while the
// trimmed name is not empty, when Enter is pressed in the name box.
void standard_layout_dialog(QuestionRecord& record);

// While a switch is pending: shows the question under the fixed identifier "standard_layout"
// and carries out its answer (Escape cancels; Enter saves and switches unless the trimmed name
// is empty, when it does nothing).
void show_question(App& app);

}  // namespace moriv::app::layouts
