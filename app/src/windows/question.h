#pragma once
// The questions that stand between the user and the loss of edits or analysis: their texts,
// their contents (title, body, the dialog-buttons row) and the "Saving…" form. The dialog
// itself is `panels::widgets::question`; the callers keep the state and act on the answers.
//
// Answer codes, written by a content into a place its caller owns:
//   Unsaved changes:   0 save and quit, 1 discard and quit, 2 cancel; none 255
//   Replace this game: 0 save first, 1 replace, 2 cancel; none 255
//   Discard analysis:  1 discard, 0 cancel; none 2
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "widgets/question.h"
#include "windows/replace_source.h"

namespace moriv::app::windows {

inline constexpr std::uint8_t NO_ANSWER = 255;
inline constexpr std::uint8_t DISCARD_NO_ANSWER = 2;

inline constexpr std::uint8_t QUIT_SAVE = 0;
inline constexpr std::uint8_t QUIT_DISCARD = 1;
inline constexpr std::uint8_t QUIT_CANCEL = 2;

inline constexpr std::uint8_t REPLACE_SAVE_FIRST = 0;
inline constexpr std::uint8_t REPLACE_REPLACE = 1;
inline constexpr std::uint8_t REPLACE_CANCEL = 2;

inline constexpr std::uint8_t DISCARD_CANCEL = 0;
inline constexpr std::uint8_t DISCARD_DISCARD = 1;

// The first line of the Unsaved changes and Replace questions.
std::string unsaved_text(bool unsaved_edits, bool analysis_unsaved);

// The Replace question's body lines: the unsaved text (passed only when the open game has
// unsaved edits), the salvaged paste's warnings, then what replaces the game.
std::vector<std::string> replace_warnings_dialog(const std::optional<std::string>& unsaved,
                                                 const ReplaceSource& source);

// The contents of the three questions: title as a heading, the body, the buttons. The first
// button clicked (affirmative, others, cancel) writes its code; none leaves `answer` alone.
void quit_question_body(const std::string& title, const std::string& text, std::uint8_t& answer);
// With `unsaved_work` the row offers Save first; without it only Replace and Cancel.
void replace_question_body(const std::string& title,
                           const std::vector<std::string>& lines,
                           bool unsaved_work,
                           std::uint8_t& answer);
void discard_question_body(const std::string& title, std::uint8_t& answer);

// The "Saving…" form of the Quit and Replace questions while the save their answer asked for
// runs: the title, the question's lines, then a spinner and `text`.
void saving_form(const std::string& title,
                 const std::vector<std::string>& question,
                 const std::string& text);

// How a path is named in titles and file-name suggestions: its last component, or the whole
// path when it has none (a root).
std::string path_name(const std::filesystem::path& path);

}  // namespace moriv::app::windows
