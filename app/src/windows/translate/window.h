#pragma once
// The Help Translate window: a language and filter picker with a search field and the form
// that starts a new language on top, the counts line, the list of messages (only the rows in
// view are laid out), the editor pane of the selected message in a panel whose upper edge is
// dragged, and the foot with the translator's name and contact, the folder, Reload, Reset and
// Submit with their questions and the status of the last submission.
//
// The window reads and writes the editor and its state during the frame; it never reads a file
// itself and never sends anything: Send only sets `submit_requested`, which the application
// takes up after the window.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <optional>
#include <string>

#include "platform/opener.h"
#include "translate/editor.h"

namespace moriv::app::windows::translate {

struct TranslateWindowState {
    bool open = false;
    std::optional<std::string> new_language;  // the new-language form and its text
    std::optional<std::string> status;        // the submission status line, translated
    bool tag_error = false;
    bool confirm_reset = false;
    bool confirm_submit = false;
    bool submit_requested = false;
    bool sending = false;
    // The foot took another height than the frame was laid out for: one more frame puts the
    // panels right.
    bool relayout = false;
};

inline constexpr float WIDTH = 780;
inline constexpr float HEIGHT = 640;
inline constexpr float EDITOR_MIN = 120;
inline constexpr float SPLITTER = 6;

// The editor panel's height with `free` points left below the top panel and the foot: the
// stored one (half of `free` at first) kept between 120 and max(free - 100, 120).
float editor_panel_height(std::optional<float> stored, float free);

// The first line of a text: up to the first line feed, one carriage return before it left out.
std::string first_line(const std::string& text);

// The window while `state.open` is set; whether a translation changed in this frame (saved,
// reverted, reloaded or a language reset), after which the interface's derived texts are
// refreshed.
bool open(app::translate::TranslateEditor& editor,
          TranslateWindowState& state,
          const std::string& submit_url,
          platform::Opener& opener);

// The window's content.
bool body(app::translate::TranslateEditor& editor,
          TranslateWindowState& state,
          const std::string& submit_url,
          platform::Opener& opener);

void top_bar(app::translate::TranslateEditor& editor, TranslateWindowState& state);
// The top bar's Show picker and search field, and the counts line under it.
void filter_combo(app::translate::TranslateEditor& editor);
void search_field(app::translate::TranslateEditor& editor);
void counts_line(const app::translate::TranslateEditor& editor);
bool new_language_form(TranslateWindowState& state, app::translate::TranslateEditor& editor);
void rows(app::translate::TranslateEditor& editor, TranslateWindowState& state, float height);

bool editor_pane(app::translate::TranslateEditor& editor);
void translator_fields(app::translate::TranslateEditor& editor);
bool foot_actions(app::translate::TranslateEditor& editor,
                  TranslateWindowState& state,
                  platform::Opener& opener);
// The foot: the two rows, the questions and the status line.
bool foot(app::translate::TranslateEditor& editor,
          TranslateWindowState& state,
          const std::string& submit_url,
          platform::Opener& opener);

}  // namespace moriv::app::windows::translate
