// The Layout chapter: areas and their panels, splitting and moving them, sizes, maximizing and
// Focus Mode, areas in windows of their own, saved layouts and the themes around the board.
#include <array>

#include "moriv/docking/tree.h"

#include "areas.h"
#include "help/examples/figures.h"
#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/panel_names.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"

namespace moriv::app::help::pages::layout {
namespace {

using areas::Editor;
using input::actions::Action;

// Returns a finished HelpBlock, which is why the pages add figures with push_back and build their
// other blocks through emplace_back. The index picks a figure inside the Layout family, and the
// chapter uses 0 to 13 in page order: 0 in areas(), 1 to 4 in split(), 5 to 7 in resize(), 8 in
// maximize(), 9 in popouts(), 10 in saved() and 11 to 13 in themes(). Putting a new figure in the
// middle of the family shifts the numbers that later pages must pass.
HelpBlock layout_figure(std::uint8_t index) {
    return block::Figure{chapter_figure(examples::Family::Layout, index)};
}

// The command modifier as the reader's keyboard names it.
std::string command_key(const PageContext& ctx) {
    // The choice rests on ctx.apple_keys alone. With it set, the swap row in split() is given Cmd;
    // otherwise the same row is given Ctrl. Pages pass the result to their messages as the key
    // argument, so the message needs no separate wording for the two keyboards.
    return chord_span(ctx.apple_keys ? "Cmd" : "Ctrl");
}

// The panel kinds of the Areas page, in the order of the Panel submenu.
constexpr std::array<Editor, areas::EDITOR_COUNT> EVERY_EDITOR{
    Editor::Board,        Editor::Moves,      Editor::Candidates, Editor::Comment,
    Editor::Tree,         Editor::Chart,      Editor::GraphForce, Editor::GraphLayered,
    Editor::GraphRadial,  Editor::GraphBoard, Editor::Coach,      Editor::Tools,
    Editor::Summary,      Editor::Properties, Editor::GameInfo,   Editor::EngineStats,
    Editor::MoveControls, Editor::Players,    Editor::Blank};

}  // namespace

// The pages of this chapter share one pattern: build the labels used more than once, set the lead,
// reserve room, then append the blocks in reading order. This function has the same name as the
// areas namespace. Later uses such as areas::name still reach the namespace, because C++ ignores
// functions when it looks up a name that stands before a double colon.
HelpDoc areas(const PageContext& ctx) {
    const std::string panel = message_label("board-menu-panel");
    HelpDoc doc;
    doc.lead = i18n::tr("help-layout-areas-lead");
    // Matches the nineteen blocks appended below. It is a capacity hint and no limit: a wrong
    // count costs a reallocation or some spare room, but drops no block and adds none. The reserve
    // calls in the other pages follow their own block counts in the same way, so adjust the number
    // when you add or remove a block.
    doc.blocks.reserve(19);
    doc.blocks.push_back(layout_figure(0));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-areas-choose-heading")});
    // The panel label comes from board-menu-panel, the id that also heads the first row of the
    // menu terms further down. The step and the terms therefore name the menu entry alike in
    // whatever language is active.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-layout-areas-choose-click"),
        i18n::tr("help-layout-areas-choose-panel", {{"panel", panel}}),
    }});
    // Joins the two menu titles first and wraps the result once, so the reader sees the path as a
    // single label and not as two labels with a loose separator. Converting PATH_SEPARATOR to
    // std::string gives the concatenation a string operand to work with.
    const std::string panels_path = label_span(
        i18n::tr("menu-title-view") + std::string(PATH_SEPARATOR) + i18n::tr("menu-panels-title"));
    // The left half of a pair, here panels, is the name by which the message text refers to the
    // value. Renaming it here means renaming it in the message for each language as well.
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-layout-areas-view-panels", {{"panels", panels_path}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-layout-areas-keeps")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-areas-menu-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-layout-areas-menu")});
    // Each row pairs two message ids, the first for the term and the second for its explanation.
    // The terms reuse the ids of the interface itself, such as board-menu-theme, so a reworded
    // menu entry changes here too.
    doc.blocks.emplace_back(block::Terms{{
        message_term("board-menu-panel", "help-layout-areas-menu-panel-text"),
        message_term("board-menu-theme", "help-layout-areas-menu-theme-text"),
        message_term("menu-group-area", "help-layout-areas-menu-area-text"),
        message_term("areas-menu-help", "help-layout-areas-menu-help-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-areas-panels-heading")});
    // EVERY_EDITOR is sized by areas::EDITOR_COUNT, not by its own list. Too many entries fail to
    // compile, but if the count grows and the list does not, the spare slots are filled with the
    // zero value of Editor without an error. A new panel kind therefore has to be added to the
    // list by hand.
    doc.blocks.emplace_back(block::Terms{area_panel_names(EVERY_EDITOR)});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-layout-areas-twice")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-areas-target-heading")});
    // Two kinds of key meet here. The one for MaximizeArea is looked up through ctx from the
    // action, while F6 is written out as a fixed chord, here and in the next paragraph. If F6 is
    // ever replaced, both places have to change.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-layout-areas-target",
        {{"key", shortcut_or_menu_path(ctx, Action::MaximizeArea)}, {"f6", chord_span("F6")}})});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-layout-areas-target-menu", {{"f6", chord_span("F6")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-areas-commands-heading")});
    // The table is given Action values and no wording, so a command is added or removed by its
    // Action alone. The order in the list is the order handed to the block.
    doc.blocks.emplace_back(
        block::CommandTable{{Action::MoveSplitArea, Action::SplitAreaHorizontal,
                             Action::SplitAreaVertical, Action::MaximizeArea, Action::FocusMode,
                             Action::DuplicateArea, Action::ToggleFixedSize, Action::CloseArea}});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-layout-areas-default", {{"reset", command_label(Action::ResetLayout)},
                                               {"layout", message_label("menu-title-layout")}})});
    // Undo is passed twice in different forms: its command label, and its shortcut or menu path
    // for this context. The message needs both, so keep the two arguments together.
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-layout-areas-undo", {{"undo", command_label(Action::Undo)},
                                            {"key", shortcut_or_menu_path(ctx, Action::Undo)}})});
    // These lists work in one direction. popouts() lists HelpPage::Areas, for example, while this
    // list has no HelpPage::Popouts. Adding a page here does not create the link back.
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::SplitMove, HelpPage::Resize, HelpPage::SavedLayouts,
                        HelpPage::Themes, HelpPage::Welcome}});
    return doc;
}

// The Esc, Shift and command-modifier spans are built once at the top because several blocks name
// them. The drop terms, the join text and the keyboard text then agree on how a key is written,
// and the modifier follows the reader's keyboard through command_key().
HelpDoc split(const PageContext& ctx) {
    const std::string esc = chord_span("Esc");
    const std::string shift = chord_span("Shift");
    const std::string cmd = command_key(ctx);
    HelpDoc doc;
    doc.lead = i18n::tr("help-layout-split-lead");
    doc.blocks.reserve(21);
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-split-menu-heading")});
    doc.blocks.push_back(layout_figure(1));
    // The two split directions are named by the labels of their actions, the same actions that
    // appear in the command table near the end of the page. The Esc span ends up in the last step
    // here and again in the cancel paragraph.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-layout-split-menu-choose",
                 {{"area", message_label("menu-group-area")},
                  {"horizontal", command_label(Action::SplitAreaHorizontal)},
                  {"vertical", command_label(Action::SplitAreaVertical)}}),
        i18n::tr("help-layout-split-menu-aim"),
        i18n::tr("help-layout-split-menu-click", {{"esc", esc}}),
    }});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-layout-split-copy", {{"panel", message_label("board-menu-panel")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-split-corner-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-layout-split-corner")});
    doc.blocks.push_back(layout_figure(2));
    // The first three rows need no arguments, so message_term can build them from two ids. The
    // last three have a key inside the term itself, so they are written out field by field: the
    // formatted term, the text, an empty optional and 255. On an Apple keyboard the last row is
    // given Cmd and Shift, elsewhere Ctrl and Shift. The interface_rows entry in themes() has the
    // same four-field form.
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-layout-split-drop-other", "help-layout-split-drop-other-text"),
        message_term("help-layout-split-drop-edge", "help-layout-split-drop-edge-text"),
        message_term("help-layout-split-drop-own", "help-layout-split-drop-own-text"),
        {i18n::tr("help-layout-split-drop-shift", {{"key", shift}}),
         i18n::tr("help-layout-split-drop-shift-text"), std::nullopt, 255},
        {i18n::tr("help-layout-split-drop-swap", {{"key", cmd}}),
         i18n::tr("help-layout-split-drop-swap-text"), std::nullopt, 255},
        {i18n::tr("help-layout-split-drop-pop", {{"key", cmd}, {"shift", shift}}),
         i18n::tr("help-layout-split-drop-pop-text"), std::nullopt, 255},
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-layout-split-cancel", {{"esc", esc}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-split-join-heading")});
    doc.blocks.push_back(layout_figure(3));
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-layout-split-join", {{"shift", shift}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-split-keys-heading")});
    doc.blocks.push_back(layout_figure(4));
    // Takes the same two modifiers as the last drop row above, although it describes the keyboard
    // and not a drag. A change to command_key() reaches both.
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-layout-split-keys", {{"key", cmd}, {"shift", shift}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-split-command-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-layout-split-command",
                 {{"move_split", command_label(Action::MoveSplitArea)}, {"shift", shift}})});
    // A shorter table than the one in areas(): just the three actions whose labels this page puts
    // into its text as ways to split or move.
    doc.blocks.emplace_back(block::CommandTable{
        {Action::MoveSplitArea, Action::SplitAreaHorizontal, Action::SplitAreaVertical}});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-layout-split-windows", {{"key", cmd}})});
    // The warning takes the name of MaximizeArea from its action and gives no shortcut, so it
    // needs nothing from ctx.
    doc.blocks.emplace_back(block::Warning{i18n::tr(
        "help-layout-split-maximized", {{"maximize", command_label(Action::MaximizeArea)}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Areas, HelpPage::Resize, HelpPage::Popouts, HelpPage::SavedLayouts}});
    return doc;
}

// The context parameter is left unnamed because nothing on this page depends on the reader's
// keyboard. The signature stays like that of the other pages; to show a shortcut here, name the
// parameter and pass it on to the helper that needs it.
HelpDoc resize(const PageContext&) {
    const std::string area = message_label("menu-group-area");
    HelpDoc doc;
    doc.lead = i18n::tr("help-layout-resize-lead");
    doc.blocks.reserve(12);
    doc.blocks.push_back(layout_figure(5));
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-layout-resize-point"),
        i18n::tr("help-layout-resize-drag"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-resize-fixed-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-layout-resize-fixed",
                 {{"area", area}, {"fixed", command_label(Action::ToggleFixedSize)}})});
    doc.blocks.push_back(layout_figure(6));
    // The fourth bullet mixes two sources of names. Panels come from areas::name and are wrapped
    // by label_span, while the layouts are commands and come from command_label. The text names
    // particular panels and layouts, so it has to be checked when the default fixed sizes of those
    // layouts change.
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-layout-resize-fixed-axis"),
        i18n::tr("help-layout-resize-fixed-drag"),
        i18n::tr("help-layout-resize-fixed-sibling"),
        i18n::tr("help-layout-resize-fixed-default",
                 {{"players", label_span(areas::name(Editor::Players))},
                  {"controls", label_span(areas::name(Editor::MoveControls))},
                  {"advanced", command_label(Action::LayoutAdvanced)},
                  {"developer", command_label(Action::LayoutDeveloper)},
                  {"tools", label_span(areas::name(Editor::Tools))}}),
        i18n::tr("help-layout-resize-fixed-grayed"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-resize-add-heading")});
    doc.blocks.push_back(layout_figure(7));
    // Turns the docking constant into a percentage, so the page follows the real share when it
    // changes. The multiplication comes before the widening to double on purpose of a round
    // result: a float share of 0.2F gives exactly 20.0, while widening first would give about
    // 20.0000003. The leading double colon starts the lookup at the global namespace, so a nested
    // namespace called moriv or docking cannot be picked up instead.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-layout-resize-add",
        {{"layout", message_label("menu-title-layout")},
         {"area", area},
         {"blank", label_span(areas::name(Editor::Blank))},
         {"share", static_cast<double>(::moriv::docking::tree::EDGE_AREA_SHARE * 100.0F)}})});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-layout-resize-close", {{"close", command_label(Action::CloseArea)}})});
    // Besides fixing and closing, the table lists the four commands that add an area at an edge,
    // one per side. The paragraph above gives the share such an area receives.
    doc.blocks.emplace_back(
        block::CommandTable{{Action::ToggleFixedSize, Action::AddLeftColumn, Action::AddRightColumn,
                             Action::AddTopRow, Action::AddBottomRow, Action::CloseArea}});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::SplitMove, HelpPage::Areas, HelpPage::MaximizeFocus, HelpPage::SavedLayouts}});
    return doc;
}

// Both command labels are needed before anything else because the lead itself takes them as
// arguments, unlike the leads of the other pages here. They are reused further down, so the lead,
// the steps and the notes call the two commands by the same names.
HelpDoc maximize(const PageContext& ctx) {
    const std::string maximize_label = command_label(Action::MaximizeArea);
    const std::string focus_label = command_label(Action::FocusMode);
    const std::string area = message_label("menu-group-area");
    HelpDoc doc;
    doc.lead = i18n::tr("help-layout-maximize-lead",
                        {{"maximize", maximize_label}, {"focus", focus_label}});
    doc.blocks.reserve(12);
    doc.blocks.push_back(layout_figure(8));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-maximize-heading")});
    // The way back is described by the text of areas-restore and not by the label of MaximizeArea,
    // so the second step names something different from the first. Keep the two apart when
    // editing.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-layout-maximize-step-press",
                 {{"key", shortcut_or_menu_path(ctx, Action::MaximizeArea)},
                  {"area", area},
                  {"maximize", maximize_label}}),
        i18n::tr("help-layout-maximize-step-back", {{"restore", i18n::tr("areas-restore")}}),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-layout-maximize-hidden")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-focus-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-layout-focus", {{"key", shortcut_or_menu_path(ctx, Action::FocusMode)},
                                       {"board", label_span(areas::name(Editor::Board))}})});
    // Leaving is described with the same FocusMode shortcut as entering, in the paragraph above,
    // and adds the Area menu, the command's label and Esc as further names. A changed key binding
    // alters both blocks together, as each looks the key up from the action.
    doc.blocks.emplace_back(block::Warning{
        i18n::tr("help-layout-focus-leave", {{"key", shortcut_or_menu_path(ctx, Action::FocusMode)},
                                             {"area", area},
                                             {"focus", focus_label},
                                             {"esc", chord_span("Esc")}})});
    doc.blocks.emplace_back(block::CommandTable{{Action::MaximizeArea, Action::FocusMode}});
    doc.blocks.emplace_back(
        block::Tip{i18n::tr("help-layout-maximize-fixed", {{"maximize", maximize_label}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-fullscreen-heading")});
    // Full screen is a third command, ToggleFullscreen, with its own label and key. It is not in
    // the command table above, which holds MaximizeArea and FocusMode.
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-layout-fullscreen",
                 {{"fullscreen", command_label(Action::ToggleFullscreen)},
                  {"key", shortcut_or_menu_path(ctx, Action::ToggleFullscreen)}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Areas, HelpPage::PanelBoard, HelpPage::Resize, HelpPage::Shortcuts}});
    return doc;
}

HelpDoc popouts(const PageContext& ctx) {
    // This is the key of CloseWindow, not of CloseArea. The closing paragraph below sets it beside
    // the label of CloseArea, so that one message covers two different actions; deriving both
    // values from one action would make the text wrong.
    const std::string close_key = shortcut_or_menu_path(ctx, Action::CloseWindow);
    HelpDoc doc;
    doc.lead = i18n::tr("help-layout-popouts-lead");
    doc.blocks.reserve(10);
    doc.blocks.push_back(layout_figure(9));
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-layout-popouts-step-choose",
                 {{"area", message_label("menu-group-area")},
                  {"duplicate", command_label(Action::DuplicateArea)}}),
        i18n::tr("help-layout-popouts-step-place"),
    }});
    // Uses the same modifier and Shift pair as the last drop row in split(), which describes the
    // matching gesture. Edit the two texts together.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-layout-popouts-shift", {{"key", command_key(ctx)}, {"shift", chord_span("Shift")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-popouts-inside-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-layout-popouts-inside-areas"),
        i18n::tr("help-layout-popouts-inside-drag", {{"key", command_key(ctx)}}),
        i18n::tr("help-layout-popouts-inside-title"),
        i18n::tr("help-layout-popouts-inside-kept"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-popouts-close-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-layout-popouts-close",
                 {{"close", command_label(Action::CloseArea)}, {"key", close_key}})});
    // Names ResetLayout by its label alone. The command itself is listed in the tables of saved(),
    // not in the table that follows here, which holds DuplicateArea.
    doc.blocks.emplace_back(block::Warning{
        i18n::tr("help-layout-popouts-main", {{"reset", command_label(Action::ResetLayout)}})});
    doc.blocks.emplace_back(block::CommandTable{{Action::DuplicateArea}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::SplitMove, HelpPage::SavedLayouts, HelpPage::Areas}});
    return doc;
}

// The layout, save and reset labels are shared by several blocks below. The context stays unnamed
// because the page shows command labels and menu names but no shortcut in its text.
HelpDoc saved(const PageContext&) {
    const std::string layout = message_label("menu-title-layout");
    const std::string save = command_label(Action::SaveLayout);
    const std::string reset = command_label(Action::ResetLayout);
    // One shifted left by 20 is 1,048,576, the divisor for the import limit below. The message
    // argument is called megabytes, but the number it receives counts units of this size.
    constexpr std::size_t MEBIBYTE = std::size_t{1} << 20;
    HelpDoc doc;
    doc.lead = i18n::tr("help-layout-saved-lead");
    doc.blocks.reserve(18);
    doc.blocks.push_back(layout_figure(10));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-saved-save-heading")});
    // The two steps are built differently. The first passes finished labels to i18n::tr, while the
    // second hands with_labels the bare button texts. Passing finished labels there, or bare texts
    // to the first, would mix the two forms.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-layout-saved-step-open", {{"layout", layout}, {"save", save}}),
        with_labels("help-layout-saved-step-name",
                    {{"save", i18n::tr("files-layouts-save")},
                     {"replace", i18n::tr("files-layouts-replace")}}),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-layout-saved-restore-para", {{"layout", layout},
                                           {"restore", message_label("menu-restore-layout-title")},
                                           {"using", message_label("files-layouts-use")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-saved-window-heading")});
    // Two rows are easy to swap. The text ending in window-export belongs to
    // files-layouts-export-current, and the one ending in window-export-one belongs to
    // files-layouts-export. The ids of the terms also serve elsewhere on the page:
    // files-layouts-use is named in the paragraph above too.
    doc.blocks.emplace_back(block::Terms{{
        message_term("files-layouts-name", "help-layout-saved-window-name"),
        message_term("files-layouts-import", "help-layout-saved-window-import"),
        message_term("files-layouts-export-current", "help-layout-saved-window-export"),
        message_term("files-layouts-use", "help-layout-saved-window-use"),
        message_term("files-layouts-export", "help-layout-saved-window-export-one"),
        message_term("files-layouts-delete", "help-layout-saved-window-delete"),
    }});
    doc.blocks.emplace_back(block::CommandButtons{{Action::SaveLayout}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-saved-holds-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-layout-saved-holds")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-layout-saved-holds-not")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-saved-files-heading")});
    // Unlike message_term, command_term gets an Action and text that is already translated, so the
    // import row can format its size limit on the spot. Both operands become double before the
    // division, which keeps fractions: 1,572,864 bytes give 1.5, where integer division would give
    // 1. Reading MAX_LAYOUT_FILE_BYTES keeps the stated limit in step with the docking code.
    doc.blocks.emplace_back(block::Terms{{
        command_term(Action::ExportLayout, i18n::tr("help-layout-saved-export-text")),
        command_term(
            Action::ImportLayout,
            i18n::tr("help-layout-saved-import-text",
                     {{"megabytes", static_cast<double>(::moriv::docking::MAX_LAYOUT_FILE_BYTES) /
                                        static_cast<double>(MEBIBYTE)}})),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-saved-reset-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-layout-saved-reset-para", {{"reset", reset}})});
    // The three standard layouts are named through their actions, the same three that close the
    // command table below. A fourth would need a new argument here, a change to the message and an
    // entry in that table.
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-layout-saved-experiences-para",
                                  {{"layout", layout},
                                   {"standard", message_label("menu-standard-layout-title")},
                                   {"simple", command_label(Action::LayoutSimple)},
                                   {"advanced", command_label(Action::LayoutAdvanced)},
                                   {"developer", command_label(Action::LayoutDeveloper)},
                                   {"reset", reset}})});
    // Gives the reset label and the undo label together, so the caution can point to both
    // commands. Both are plain labels; no key is looked up.
    doc.blocks.emplace_back(
        block::Warning{i18n::tr("help-layout-saved-reset-caution",
                                {{"reset", reset}, {"undo", command_label(Action::Undo)}})});
    doc.blocks.emplace_back(block::CommandTable{
        {Action::SaveLayout, Action::ImportLayout, Action::ExportLayout, Action::ResetLayout,
         Action::LayoutSimple, Action::LayoutAdvanced, Action::LayoutDeveloper}});
    doc.blocks.emplace_back(block::SeeAlso{{HelpPage::Areas, HelpPage::Popouts, HelpPage::Themes}});
    return doc;
}

// The interface rows are completed before the document is started, because one more row has to be
// appended to those the helper returns. They are then moved into their block as a whole.
HelpDoc themes(const PageContext& ctx) {
    static constexpr std::array<std::uint8_t, 4> INTERFACE_THEMES{0, 1, 2, 3};
    const std::string tile = message_label("board-menu-tile");
    std::vector<HelpTerm> interface_rows = interface_theme_terms(INTERFACE_THEMES);
    // The accent row goes last, after the rows made from theme numbers 0 to 3. It is written out
    // field by field because its text takes an argument, the label for a custom accent.
    interface_rows.push_back(
        {i18n::tr("settings-interface-accent"),
         i18n::tr("help-layout-themes-accent",
                  {{"custom", message_label("settings-interface-accent-custom")}}),
         std::nullopt, 255});
    HelpDoc doc;
    doc.lead = i18n::tr("help-layout-themes-lead");
    doc.blocks.reserve(14);
    doc.blocks.push_back(layout_figure(11));
    // ShowSettings is passed in two forms, its menu path and its shortcut or menu path for this
    // context. The tab and window names are message labels, since they are titles and not
    // commands.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-layout-themes-where", {{"tab", message_label("settings-tab-theme")},
                                     {"window", message_label("settings-title")},
                                     {"settings", menu_path(Action::ShowSettings)},
                                     {"key", shortcut_or_menu_path(ctx, Action::ShowSettings)}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-themes-interface-heading")});
    // The move hands the rows over without copying them and leaves interface_rows in an
    // unspecified state. Additional rows must be pushed before this line, and nothing may read the
    // vector after it.
    doc.blocks.emplace_back(block::Terms{std::move(interface_rows)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-themes-backgrounds-heading")});
    doc.blocks.push_back(layout_figure(12));
    doc.blocks.emplace_back(block::Terms{{
        message_term("settings-interface-background", "help-layout-themes-window-text"),
        message_term("settings-interface-panels", "help-layout-themes-panels-text"),
        message_term("settings-interface-panel-opacity", "help-layout-themes-opacity-text"),
    }});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-layout-themes-choices", {{"tile", tile}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-layout-themes-area-heading")});
    doc.blocks.push_back(layout_figure(13));
    // The tile label is the one already used in the choices paragraph above, so choosing a
    // background for the window and for a single area is described with the same word.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-layout-themes-area-open",
                 {{"theme", message_label("board-menu-theme")},
                  {"background", message_label("board-menu-background")}}),
        i18n::tr("help-layout-themes-area-rest"),
        i18n::tr("help-layout-themes-area-click",
                 {{"tile", tile}, {"opacity", message_label("board-menu-opacity")}}),
    }});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-layout-themes-area-default",
                                  {{"default", message_label("board-menu-panel-default")}})});
    // The three names come from the board menu's own messages and mark what the warning is about.
    // They are separate from the panel and window backgrounds explained above.
    doc.blocks.emplace_back(block::Warning{
        i18n::tr("help-layout-themes-board", {{"board", message_label("board-menu-board")},
                                              {"stones", message_label("board-menu-stones")},
                                              {"margin", message_label("board-menu-margin")}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::SettingsTheme, HelpPage::BoardThemes, HelpPage::Areas, HelpPage::SavedLayouts}});
    return doc;
}

}  // namespace moriv::app::help::pages::layout
