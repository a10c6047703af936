/*
 * Holds the constexpr table that ties each command to a handler, an availability test and a menu,
 * and turns key presses into commands. Static assertions check the table's size, order and menu
 * placement while compiling, so lookup is a plain array index. A press travels through
 * pressed_commands, which translates each bound logical key with native_key and compares
 * modifiers, and yields actions. Handing such an action to run looks up its row, asks the
 * availability test, then calls the handler or posts a notice. The table is constant; state
 * changes happen in App, through the handlers.
 */
#include "input/commands.h"

#include <cstdlib>
#include <iterator>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "app/app.h"
#include "app/board_views.h"
#include "app/files.h"
#include "app/navigation.h"
#include "app/quit_guard.h"
#include "board/view.h"
#include "i18n/i18n.h"
#include "input/menus.h"
#include "layouts/experience.h"

namespace moriv::app::input {
namespace {

using actions::Action;

// The availability test shared by the rows below. It ignores its argument, so a row that uses it
// is never refused by run.
bool always(const App&) {
    return true;
}

// A command this build does not carry yet: running it says so.
constexpr Command not_yet(Action action) {
    // The null handler is the mark that run looks for. The row still counts as available, because
    // run returns silently for an unavailable command and the user would then get no notice. With
    // Menu::None the row makes no claim about a menu, so menus_match_rows passes over it.
    return Command{action, nullptr, always, menus::Menu::None};
}

// One row per command, in the order of Action. Each handler takes from App only the part its
// feature works on.
constexpr Command COMMANDS[] = {
    {Action::StepForward, [](App& app) { navigation::step(app, 1); }, always, menus::Menu::Go},
    {Action::StepBack, [](App& app) { navigation::step(app, -1); }, always, menus::Menu::Go},
    {Action::StepForward10, [](App& app) { navigation::step(app, 10); }, always, menus::Menu::Go},
    {Action::StepBack10, [](App& app) { navigation::step(app, -10); }, always, menus::Menu::Go},
    {Action::GoStart, [](App& app) { navigation::go_start(app); }, always, menus::Menu::Go},
    {Action::GoEnd, [](App& app) { navigation::go_end(app); }, always, menus::Menu::Go},
    {Action::NextSibling, [](App& app) { navigation::next_sibling(app); }, always, menus::Menu::Go},
    {Action::PrevSibling, [](App& app) { navigation::previous_sibling(app); }, always,
     menus::Menu::Go},
    not_yet(Action::TreeUp),
    not_yet(Action::TreeDown),
    not_yet(Action::PrevFork),
    not_yet(Action::NextFork),
    not_yet(Action::NextComment),
    not_yet(Action::PrevComment),
    not_yet(Action::ToggleAutoplay),
    not_yet(Action::ToggleGuessMode),
    not_yet(Action::ModeAnalysis),
    not_yet(Action::PlayAsWhite),
    not_yet(Action::PlayAsBlack),
    not_yet(Action::ReturnToMainLine),
    not_yet(Action::NextMistake),
    not_yet(Action::PrevMistake),
    not_yet(Action::VerifyFindings),
    not_yet(Action::ToggleCandidates),
    not_yet(Action::ToggleOwnership),
    not_yet(Action::TogglePolicy),
    not_yet(Action::ToggleEvalDots),
    not_yet(Action::ToggleDeathMarks),
    not_yet(Action::ToggleMoveNumbers),
    {Action::ToggleCoordinates,
     [](App& app) { board::toggle_coordinates(board_views::current(app)); }, always,
     menus::Menu::None},
    not_yet(Action::Deeper),
    not_yet(Action::Equalize),
    not_yet(Action::Sweep),
    not_yet(Action::Alternatives),
    not_yet(Action::Region),
    not_yet(Action::ExcludeRegion),
    not_yet(Action::ClearRegions),
    not_yet(Action::StopAll),
    not_yet(Action::Undo),
    not_yet(Action::Redo),
    not_yet(Action::ClearMarks),
    not_yet(Action::ClearDrawings),
    not_yet(Action::NewGame),
    not_yet(Action::Open),
    not_yet(Action::OpenFromServer),
    not_yet(Action::OpenFromUrl),
    {Action::Save, files::save, always, menus::Menu::File},
    not_yet(Action::SaveAs),
    not_yet(Action::SaveWithoutAnalysis),
    not_yet(Action::CopySgf),
    not_yet(Action::PasteSgf),
    not_yet(Action::ShowEngineSetup),
    not_yet(Action::ShowSettings),
    not_yet(Action::ShowGameInfo),
    not_yet(Action::ShowReanalyze),
    not_yet(Action::RecomputeAnalysis),
    not_yet(Action::ShowHelp),
    not_yet(Action::ShowShortcuts),
    not_yet(Action::ShowTranslate),
    not_yet(Action::ShowLogs),
    not_yet(Action::ShowCredits),
    not_yet(Action::CheckForUpdates),
    not_yet(Action::ShowAbout),
    not_yet(Action::ReportBug),
    not_yet(Action::MakeSuggestion),
    not_yet(Action::Search),
    not_yet(Action::SearchNext),
    not_yet(Action::SearchPrev),
    {Action::Quit, [](App& app) { quit_guard::request_quit(app.quit); }, always, menus::Menu::File},
    not_yet(Action::CloseWindow),
    not_yet(Action::Pass),
    not_yet(Action::ToggleVariationLetters),
    not_yet(Action::DeleteNode),
    not_yet(Action::PruneSiblings),
    not_yet(Action::PromoteToMain),
    not_yet(Action::CutSubtree),
    not_yet(Action::CopySubtree),
    not_yet(Action::PasteSubtree),
    not_yet(Action::ClearDead),
    not_yet(Action::AutoMarkDead),
    not_yet(Action::SetResult),
    not_yet(Action::ToolPlay),
    not_yet(Action::ToolMove),
    not_yet(Action::ToolSetupBlack),
    not_yet(Action::ToolSetupWhite),
    not_yet(Action::ToolErase),
    not_yet(Action::ToolTriangle),
    not_yet(Action::ToolSquare),
    not_yet(Action::ToolCircle),
    not_yet(Action::ToolCross),
    not_yet(Action::ToolLabel),
    not_yet(Action::ToolPen),
    not_yet(Action::ToolLine),
    not_yet(Action::ToolArrow),
    not_yet(Action::ToolRect),
    not_yet(Action::ToolShade),
    not_yet(Action::ToolText),
    not_yet(Action::ToolScore),
    not_yet(Action::MaximizeArea),
    not_yet(Action::FocusMode),
    not_yet(Action::MoveSplitArea),
    not_yet(Action::SplitAreaHorizontal),
    not_yet(Action::SplitAreaVertical),
    not_yet(Action::CloseArea),
    not_yet(Action::DuplicateArea),
    not_yet(Action::ToggleFixedSize),
    {Action::ResetLayout, [](App& app) { experience::reset_layout(app); }, always,
     menus::Menu::None},
    {Action::LayoutSimple,
     [](App& app) { experience::request_switch(app, experience::Experience::Simple); }, always,
     menus::Menu::None},
    {Action::LayoutAdvanced,
     [](App& app) { experience::request_switch(app, experience::Experience::Advanced); }, always,
     menus::Menu::None},
    {Action::LayoutDeveloper,
     [](App& app) { experience::request_switch(app, experience::Experience::Developer); }, always,
     menus::Menu::None},
    not_yet(Action::ToggleFullscreen),
    not_yet(Action::SaveLayout),
    not_yet(Action::ImportLayout),
    not_yet(Action::ExportLayout),
    not_yet(Action::AddLeftColumn),
    not_yet(Action::AddRightColumn),
    not_yet(Action::AddBottomRow),
    not_yet(Action::AddTopRow),
    not_yet(Action::RotateView),
    not_yet(Action::FlipView),
    not_yet(Action::ResetView),
    not_yet(Action::ZoomIn),
    not_yet(Action::ZoomOut),
    not_yet(Action::ActualSize),
};

// The array takes its length from its initialisers, so a forgotten or doubled row changes the size
// and stops the build here. Two swapped rows would keep the size, which is why the order is
// checked separately below.
static_assert(std::size(COMMANDS) == actions::ACTION_COUNT, "one row per command");

constexpr bool rows_in_action_order() {
    for (std::size_t i = 0; i < std::size(COMMANDS); ++i) {
        // Compares the value stored in the row with its position: row 0 must hold StepForward, row
        // 1 StepBack, and so on. A single row out of place makes the whole check false.
        if (static_cast<std::size_t>(COMMANDS[i].action) != i)
            return false;
    }
    return true;
}

// The function command() indexes the table by the enum value and relies on this. Without it, a row
// inserted in the wrong place would make keys and menus run a neighbouring command.
static_assert(rows_in_action_order(), "row i is the row of command i");

// A row that names a menu names the one whose tree holds its command (input/menus.h).
constexpr bool menus_match_rows() {
    for (const Command& c : COMMANDS) {
        // The check runs one way only. A row with Menu::None is accepted wherever its command may
        // be listed, while a row that names a menu must agree with menu_of. Giving a command a
        // handler and a menu therefore also requires its place in that menu's tree.
        if (c.menu != menus::Menu::None && menus::menu_of(c.action) != c.menu)
            return false;
    }
    return true;
}

static_assert(menus_match_rows(), "the menus list the commands their rows place in them");

}  // namespace

std::span<const Command> commands() {
    // The span points at the static table, so it stays valid for the life of the program and
    // callers need not copy the rows.
    return COMMANDS;
}

const Command& command(Action action) {
    // A direct index without a range check or search: the action must be one of the catalogue's
    // 124 values, 0 to 123. The reference is to the static table and may be kept.
    return COMMANDS[static_cast<std::size_t>(action)];
}

bool available(const App& app, Action action) {
    // Asks the row's own test afresh on each call. The function run applies the same test, so a
    // menu's state and the effect of a key agree.
    return command(action).available(app);
}

// Works from the key's name instead of its enum value, so the order of keymap::Key does not matter
// here. Letters, digits and function keys are computed; the remaining names are looked up in a
// table.
int native_key(keymap::Key key) {
    const std::string_view name = keymap::key_name(key);
    // GLFW numbers the letter keys consecutively, so the distance from 'A' is enough: "C" gives
    // GLFW_KEY_A + 2. The length test keeps longer names such as "Comma" out of this branch.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return GLFW_KEY_A + (name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return GLFW_KEY_0 + (name[0] - '0');
    // The digit after the F separates function keys from other names, and the length of two or
    // more leaves the plain letter "F" to the branch above.
    if (name.size() >= 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
        // The view is copied into a string because atoi needs a terminating null, which a
        // string_view does not promise. "F12" gives 12, hence GLFW_KEY_F1 + 11.
        const int n = std::atoi(std::string(name.substr(1)).c_str());
        // GLFW defines F1 to F25 as consecutive codes. A larger number falls through to the table,
        // matches no name there and ends as -1.
        if (n >= 1 && n <= 25)
            return GLFW_KEY_F1 + n - 1;
    }

    struct Named {
        std::string_view name;
        int code;
    };

    // The names must match the text of key_name exactly, including case. "Plus" is the keypad's
    // add key; the main-row key shared with the equals sign is "Equals". "Enter" is likewise the
    // main key, since GLFW gives the keypad's Enter a code of its own.
    static constexpr Named NAMED[] = {{"Down", GLFW_KEY_DOWN},
                                      {"Left", GLFW_KEY_LEFT},
                                      {"Right", GLFW_KEY_RIGHT},
                                      {"Up", GLFW_KEY_UP},
                                      {"Escape", GLFW_KEY_ESCAPE},
                                      {"Tab", GLFW_KEY_TAB},
                                      {"Backspace", GLFW_KEY_BACKSPACE},
                                      {"Enter", GLFW_KEY_ENTER},
                                      {"Space", GLFW_KEY_SPACE},
                                      {"Insert", GLFW_KEY_INSERT},
                                      {"Delete", GLFW_KEY_DELETE},
                                      {"Home", GLFW_KEY_HOME},
                                      {"End", GLFW_KEY_END},
                                      {"PageUp", GLFW_KEY_PAGE_UP},
                                      {"PageDown", GLFW_KEY_PAGE_DOWN},
                                      {"Comma", GLFW_KEY_COMMA},
                                      {"Backslash", GLFW_KEY_BACKSLASH},
                                      {"Slash", GLFW_KEY_SLASH},
                                      {"OpenBracket", GLFW_KEY_LEFT_BRACKET},
                                      {"CloseBracket", GLFW_KEY_RIGHT_BRACKET},
                                      {"Backtick", GLFW_KEY_GRAVE_ACCENT},
                                      {"Minus", GLFW_KEY_MINUS},
                                      {"Period", GLFW_KEY_PERIOD},
                                      {"Plus", GLFW_KEY_KP_ADD},
                                      {"Equals", GLFW_KEY_EQUAL},
                                      {"Semicolon", GLFW_KEY_SEMICOLON},
                                      {"Quote", GLFW_KEY_APOSTROPHE}};
    for (const auto& n : NAMED) {
        if (n.name == name)
            return n.code;
    }
    return -1;
}

std::vector<Action> pressed_commands(const keymap::Keymap& km,
                                     const std::vector<KeyPress>& presses) {
    std::vector<Action> out;
    const ImGuiIO& io = ImGui::GetIO();
    // While a text field wants input or any popup is open, all presses of the frame are dropped,
    // not kept for later. Without this, typing a letter into a field would also run the command
    // bound to that letter.
    if (io.WantTextInput || ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId))
        return out;
    for (const KeyPress& p : presses) {
        // Control and the super key count as one modifier, and the binding's ctrl and command
        // flags are merged the same way below. A chord saved with either flag thus answers to
        // either key.
        const bool ctrl = p.ctrl || p.super;
        for (const auto& b : km.bindings) {
            if (native_key(b.chord.key) != p.key)
                continue;
            // Modifiers must match exactly, not merely be included: a binding for Ctrl+S does not
            // fire on Ctrl+Shift+S, which leaves that chord free for another command.
            if ((b.chord.ctrl || b.chord.command) != ctrl || b.chord.alt != p.alt ||
                b.chord.shift != p.shift) {
                continue;
            }
            out.push_back(b.action);
            // The first matching binding in keymap order wins, so one press yields at most one
            // command. Two presses in a frame can still yield the same command twice, as
            // auto-repeat needs.
            break;
        }
    }
    return out;
}

void run(App& app, Action action) {
    const Command& c = command(action);
    // Tested here as well as in the menus, because a key press reaches a command without passing
    // through a menu.
    if (!c.available(app))
        return;
    // Must come before the call below, since rows made by not_yet hold a null pointer. The notice
    // carries the command's translated label.
    if (c.run == nullptr) {
        app.shell.notices.note(
            i18n::tr("menu-not-yet", {{"command", actions::texts(action).first}}));
        return;
    }
    c.run(app);
}

}  // namespace moriv::app::input
