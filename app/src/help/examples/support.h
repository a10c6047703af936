#pragma once
// The support chapter's figures: three key presets side by side over one menu's commands, a
// Comment box typed into with the reader's own keys, working copies of the feedback window,
// the translation editor over six of the program's messages and the Logs window over sample
// lines. The copies draw the real windows' own pieces on the figure's state; what a reader
// types, picks, saves or clears stays in that state, and the buttons whose real effect lies
// outside the figure (Send, Submit, Open folder, Copy) do nothing.
//
// Thread contract: the pure helpers may run on any thread, but those that name things read the
// catalogue; `draw` draws, UI thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/feedback_flow.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "input/actions.h"
#include "input/keymap.h"
#include "logs.h"
#include "translate/editor.h"
#include "windows/translate/window.h"

namespace moriv::app::help::examples::support {

// The chapter's figures, by the index a figure block carries.
enum class SupportFigure : std::uint8_t {
    Presets = 0,
    Typing = 1,
    Feedback = 2,
    Translate = 3,
    Logs = 4,
};

inline constexpr std::uint8_t FIGURE_COUNT = 5;

// The heights of the figures' frames, before the strip or the caption under them.
inline constexpr float PRESETS_HEIGHT = 360;
inline constexpr float TYPING_HEIGHT = 190;
inline constexpr float FEEDBACK_HEIGHT = 356;
inline constexpr float TRANSLATE_HEIGHT = 452;
inline constexpr float LOGS_HEIGHT = 196;

// Draws the figure of that index at the full available width; an index past the last figure
// draws nothing and takes no room.
void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The figure's caption texts in the interface language, for the search index; none for an
// index past the last figure.
std::vector<std::string> captions(std::uint8_t index);

// ---- Keys while typing.

enum class TypingStepKind : std::uint8_t { Letter, Chord, FunctionKey, Esc };

// One step of the typing figure: the binding the reader's keys give it.
struct TypingStep {
    TypingStepKind kind = TypingStepKind::Letter;
    std::string key_text;  // the chord as the figure writes it ("N", "Ctrl+S", "F1")
    input::actions::Action command = input::actions::Action::StepForward;
    input::keymap::Key key = 0;
    bool operator==(const TypingStep&) const = default;
};

// The steps the key map gives, in the order Letter, Chord, FunctionKey, Esc, each only when a
// binding of its kind is found (Esc only with the Letter step, on the same binding). The
// commands are searched in the order the keyboard shortcuts list them (the menus, then the
// groups outside the bar), a preferred command first: a plain letter; failing that a plain key
// other than F1–F12, Step Forward's first; a chord with Alt, Ctrl or Cmd on a key a text box
// does not keep for itself, Save's first; a function key, Help's first.
std::vector<TypingStep> typing_steps(const input::keymap::Keymap& keys, bool apple);

// One caption a step, naming its key and command.
std::vector<std::string> typing_keys(const std::vector<TypingStep>& steps);

// ---- Key presets side by side.

// The figure's state: the presets the reader brought in (oldest first) and the menu shown.
struct PresetsState {
    std::vector<input::keymap::KeyPreset> clicked;
    std::size_t menu = 5;  // the Navigate menu of the bar
};

// The three presets shown: the one in use, then the ones brought in, newest first, then the
// rest in their order.
std::vector<input::keymap::KeyPreset> shown_presets(
    input::keymap::KeyPreset in_use, const std::vector<input::keymap::KeyPreset>& clicked);

// A click on a preset's name: it becomes the newest brought in, never listed twice.
void bring_in(std::vector<input::keymap::KeyPreset>& clicked, input::keymap::KeyPreset preset);

// Every chord of the command in the key map, in binding order, joined by two spaces; empty
// for a command without a key.
std::string command_keys_text(const input::keymap::Keymap& keys,
                              input::actions::Action command,
                              bool apple);

// ---- The translation editor's copy.

// The messages of the copy, in the order of its rows.
inline constexpr std::array<std::string_view, 6> SAMPLE_MESSAGE_IDS{
    "areas-menu-help",        "board-menu-go-to-move", "board-position-column-visits",
    "board-tooltip-shortcut", "menu-shortcuts-title",  "files-feedback-send"};

// The language the copy translates into: the interface's when it is one of the shipped
// translations, else Korean, so that the copy always shows one other than English.
std::string translate_target(std::string_view interface_tag);

// The figure's state: its editor over the sample messages (built on the first frame and again
// when the target language changes) and the window's state the list and the foot read.
struct TranslateState {
    std::optional<app::translate::TranslateEditor> editor;
    windows::translate::TranslateWindowState window;
};

// ---- The feedback window's copy.

struct FeedbackState {
    std::string bug;
    std::string suggestion;
    feedback_flow::FeedbackKind kind = feedback_flow::FeedbackKind::Bug;
    bool include_game = false;
};

// ---- The Logs window's copy.

struct LogsState {
    bool cleared = false;
};

// The sample folder the sample lines name.
inline constexpr const char* SAMPLE_FOLDER = "/home/you/Go";

// The six lines of a start of the program at the info level, their messages in the interface
// language.
std::vector<app::logs::LogEntry> sample_log_lines();

}  // namespace moriv::app::help::examples::support
