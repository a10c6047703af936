// The Editing a game chapter: playing moves, setup stones, marks and labels, drawings, the Move
// tool, counting, tree edits, comments, game information, and undo and redo.
#include <array>

#include "areas.h"
#include "board/tool.h"
#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "panels/tool_shelf/shelf.h"
#include "ui/icons.h"

namespace moriv::app::help::pages::editing {
namespace {

using input::actions::Action;
using DrawingKind = ::moriv::app::board::DrawingKind;

// Page functions pick their figure by its position in the Editing family: playing takes 0, setup
// 1, marks 2, drawings 3, move 4, scoring 5, tree 6, comments 7, info 8 and undo 9. The index is a
// bare number with no name behind it, so a change in the order of that family's figures has to be
// repeated in the page functions, and the compiler will not point out a mismatch.
HelpFigure editing_figure(std::uint8_t index) {
    return chapter_figure(examples::Family::Editing, index);
}

// A panel named inside a sentence, as the Panels submenu names it.
std::string panel_label(areas::Editor editor) {
    // The name is asked for by panel identifier and not written as a message id, so a sentence in
    // this chapter follows when areas::name gives a panel another name.
    return label_span(areas::name(editor));
}

// A Terms row about a tool of the Tools panel: its name there, plain, the page's text, and the
// icon of its button.
HelpTerm tool_term(std::string name, ui::Icon icon, std::string text) {
    // The swatch stays empty because these rows are told apart by their icon. The icon is stored
    // in one byte, so the cast keeps only the low eight bits of the enumerator; the engine chapter
    // puts 255 in the same place for a row with no icon. Name and text arrive by value and are
    // moved on, which spares a copy when the caller passes a temporary.
    return HelpTerm{std::move(name), std::move(text), std::nullopt,
                    static_cast<std::uint8_t>(icon)};
}

// A term made of several messages joined by a separator ("Black / White"), each message with
// its own fallback.
std::string joined_term(std::initializer_list<std::string_view> ids, std::string_view separator) {
    // Two ids with " / " give the first message, the separator and the second message; four ids
    // give three separators. An empty list returns an empty string.
    std::string out;
    for (const std::string_view id : ids) {
        // The test looks at the text built so far and not at the position in the list, so a first
        // message that came out empty would not leave a separator at the front.
        if (!out.empty())
            out += separator;
        out += i18n::tr(id);
    }
    return out;
}

}  // namespace

// Returns a finished page by value: the lead, then the blocks in reading order, with the related
// pages last. The other functions of the chapter are built in the same way, so a new section goes
// in at the place where it should be read, before the see-also block.
HelpDoc playing(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-editing-playing-lead");
    // One slot for each of the sixteen blocks appended below, so the list is not reallocated while
    // it grows. The number is only a capacity: a block added without raising it still lands in the
    // list. The other pages of this chapter also reserve their exact count.
    doc.blocks.reserve(16);
    doc.blocks.emplace_back(block::Figure{editing_figure(0)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-playing-how-heading")});
    // The outer braces build the block and the inner ones its list of items, which is why the list
    // blocks here are written with double braces.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-editing-playing-step-tool", {{"tool", message_label("board-shelf-play")},
                                                    {"tools", panel_label(areas::Editor::Tools)}}),
        i18n::tr("help-editing-playing-step-go"),
        i18n::tr("help-editing-playing-step-click"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-playing-variations-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-editing-playing-variations-new"),
        i18n::tr("help-editing-playing-variations-end"),
        i18n::tr("help-editing-playing-variations-existing"),
        i18n::tr("help-editing-playing-variations-promote",
                 {{"promote", command_label(Action::PromoteToMain)}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-playing-pass-heading")});
    // The sentence gets two routes to the same command: key is worked out with ctx, while pass is
    // the plain menu path and needs no context. The two values may read alike when there is no
    // shortcut to name.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-editing-playing-pass",
        {{"key", shortcut_or_menu_path(ctx, Action::Pass)}, {"pass", menu_path(Action::Pass)}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-playing-illegal-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-editing-playing-illegal")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-playing-other-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-editing-playing-other-table",
                 {{"candidates", panel_label(areas::Editor::Candidates)}}),
        i18n::tr("help-editing-playing-other-line"),
        i18n::tr("help-editing-playing-other-paste",
                 {{"paste", command_label(Action::PasteSubtree)}}),
        i18n::tr("help-editing-playing-other-handicap"),
    }});
    // A command table is given actions and no text, so no command name or key is written down here
    // that could fall out of step with the command itself.
    doc.blocks.emplace_back(block::CommandTable{{Action::Pass, Action::ToolPlay, Action::Undo}});
    // Shift is a held key and not a command, so no Action stands for it and its name goes to
    // chord_span as text.
    doc.blocks.emplace_back(
        block::Tip{i18n::tr("help-editing-playing-tip-shift", {{"shift", chord_span("Shift")}})});
    doc.blocks.emplace_back(block::Warning{
        i18n::tr("help-editing-playing-guess", {{"guess", menu_path(Action::ToggleGuessMode)}})});
    doc.blocks.emplace_back(block::Warning{
        i18n::tr("help-editing-playing-play-as", {{"white", command_label(Action::PlayAsWhite)},
                                                  {"black", command_label(Action::PlayAsBlack)}})});
    // Links are HelpPage values and not strings, so a page that is renamed or removed stops the
    // build here and does not leave a dead link at run time.
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Variations, HelpPage::TreeEdits, HelpPage::LinePreview,
                        HelpPage::UndoRedo, HelpPage::GuessMode}});
    return doc;
}

// The context is unnamed because nothing on this page depends on it: Shift is a fixed chord, and
// the three commands are left to the command table. The parameter stays so that the function has
// the same signature as the other pages.
HelpDoc setup(const PageContext&) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-editing-setup-lead");
    doc.blocks.reserve(10);
    doc.blocks.emplace_back(block::Figure{editing_figure(1)});
    // The icons are picked by hand here, unlike on the drawings page, which takes names and icons
    // from the shelf's own buttons. A new icon for one of these three tools therefore has to be
    // entered in its row as well.
    doc.blocks.emplace_back(block::Terms{{
        tool_term(i18n::tr("board-shelf-add-black"), ui::Icon::BlackStone,
                  i18n::tr("help-editing-setup-black")),
        tool_term(i18n::tr("board-shelf-add-white"), ui::Icon::WhiteStone,
                  i18n::tr("help-editing-setup-white")),
        tool_term(i18n::tr("board-shelf-erase"), ui::Icon::NoEntry,
                  i18n::tr("help-editing-setup-erase")),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-setup-use-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-editing-setup-use-click"),
        i18n::tr("help-editing-setup-use-drag"),
        i18n::tr("help-editing-setup-use-clear"),
        i18n::tr("help-editing-setup-use-shift", {{"shift", chord_span("Shift")}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-setup-where-heading")});
    // This paragraph and the warning after it share one heading and one subject, so they should
    // stay together when blocks are moved.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-editing-setup-where")});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-editing-setup-where-caution")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-editing-setup-transforms", {{"tools", panel_label(areas::Editor::Tools)}})});
    // The order follows the rows of the Terms block above: black, white, erase.
    doc.blocks.emplace_back(
        block::CommandTable{{Action::ToolSetupBlack, Action::ToolSetupWhite, Action::ToolErase}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::MoveTool, HelpPage::Regions, HelpPage::PanelTools,
                        HelpPage::PanelProperties, HelpPage::UndoRedo}});
    return doc;
}

// Three sections follow the figure: placing marks, labels and clearing. The context is needed for
// a single value, the key of ClearMarks; the rest of the page reads the same whatever it holds.
HelpDoc marks(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-editing-marks-lead");
    doc.blocks.reserve(13);
    doc.blocks.emplace_back(block::Figure{editing_figure(2)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-marks-place-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-editing-marks-place-click"),
        i18n::tr("help-editing-marks-place-drag"),
        i18n::tr("help-editing-marks-place-node"),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-editing-marks-colors")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-marks-labels-heading")});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-editing-marks-labels-type", {{"label", message_label("board-shelf-label")}}),
        i18n::tr("help-editing-marks-labels-click"),
        i18n::tr("help-editing-marks-labels-remove"),
    }});
    // The value for setting is put together from two settings messages, the tab and the entry on
    // it, and setting_path makes one location of them. Since no help message repeats those names,
    // a renamed tab or entry shows up here without an edit.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-editing-marks-labels-sequence",
        {{"setting",
          setting_path(i18n::tr("settings-tab-display"), i18n::tr("settings-display-labels"))}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-editing-marks-labels-keys")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-editing-marks-labels-drag")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-marks-clear-heading")});
    // One sentence carries both the command's name, as clear, and the way to reach it, as key. The
    // same pairing comes back on the drawings, move, scoring and tree pages.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-editing-marks-clear", {{"clear", command_label(Action::ClearMarks)},
                                     {"key", shortcut_or_menu_path(ctx, Action::ClearMarks)}})});
    // The five tools come first and the command that clears their marks last; the drawings page
    // orders its table in the same way.
    doc.blocks.emplace_back(
        block::CommandTable{{Action::ToolTriangle, Action::ToolSquare, Action::ToolCircle,
                             Action::ToolCross, Action::ToolLabel, Action::ClearMarks}});
    doc.blocks.emplace_back(block::SeeAlso{{HelpPage::Drawings, HelpPage::VariationLetters,
                                            HelpPage::PanelTools, HelpPage::PanelProperties}});
    return doc;
}

// Joins two sources by position: the tool shelf supplies the name and icon of each button, and
// this page supplies the explanation. Position 2, for example, is Arrow in KINDS, the arrow
// message in texts and the arrow button in buttons. A new kind has to go in at the same position
// in both arrays, with both sizes raised, or the texts after it end up beside the wrong tools.
HelpDoc drawings(const PageContext& ctx) {
    // With the size written out, one kind too many fails to compile, but a missing one does not:
    // the last entry would be value-initialised without any error. The same holds for texts, where
    // the last row would get an empty explanation.
    constexpr std::array<DrawingKind, 6> KINDS{DrawingKind::Pen,   DrawingKind::Line,
                                               DrawingKind::Arrow, DrawingKind::Rect,
                                               DrawingKind::Shade, DrawingKind::Text};
    // Built once because five of the six texts take it.
    const std::string shift = chord_span("Shift");
    // The texts in the tools' order; every row but the pen's names Shift.
    const std::array<std::string, 6> texts{
        i18n::tr("help-editing-drawings-pen"),
        i18n::tr("help-editing-drawings-line", {{"shift", shift}}),
        i18n::tr("help-editing-drawings-arrow", {{"shift", shift}}),
        i18n::tr("help-editing-drawings-rect", {{"shift", shift}}),
        i18n::tr("help-editing-drawings-shade", {{"shift", shift}}),
        i18n::tr("help-editing-drawings-text",
                 {{"shift", shift}, {"enter", chord_span("Enter")}, {"esc", chord_span("Esc")}}),
    };
    std::vector<HelpTerm> tools;
    tools.reserve(KINDS.size());
    // The shelf is asked for exactly the kinds explained here, in this order, so the rows carry
    // the names and icons that the shelf gives its buttons.
    const std::vector<tool_shelf::ShelfItem> buttons = tool_shelf::drawing_tools(KINDS);
    // The bound is the number of buttons while the index also goes into texts, so this relies on
    // drawing_tools returning no more than one item for each kind, in the order asked for.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // std::get throws std::bad_variant_access if the shelf item is something other than a tool
        // button, so drawing_tools must return buttons and nothing in between. The reference
        // points into buttons, which stays alive and unchanged through the loop.
        const auto& b = std::get<tool_shelf::item::ToolButton>(buttons[i]);
        tools.push_back(tool_term(b.name, b.icon, texts[i]));
    }
    HelpDoc doc;
    doc.lead = i18n::tr("help-editing-drawings-lead");
    doc.blocks.reserve(11);
    doc.blocks.emplace_back(block::Figure{editing_figure(3)});
    // The rows are handed over here, so tools has to be complete by now and must not be read
    // afterwards.
    doc.blocks.emplace_back(block::Terms{std::move(tools)});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-editing-drawings-anywhere")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-drawings-colors-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-editing-drawings-colors")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-editing-drawings-colors-more",
                                  {{"pick", message_label("board-shelf-pick-color")},
                                   {"reset", message_label("board-shelf-reset-colors-menu")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-drawings-remove-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-editing-drawings-remove-click"),
        i18n::tr("help-editing-drawings-remove-all",
                 {{"clear", command_label(Action::ClearDrawings)},
                  {"key", shortcut_or_menu_path(ctx, Action::ClearDrawings)}}),
        i18n::tr("help-editing-drawings-remove-text"),
    }});
    // Repeats the six tools in the order of KINDS and adds the command that clears them. The table
    // is not derived from KINDS, so a new kind needs its action added here too.
    doc.blocks.emplace_back(
        block::CommandTable{{Action::ToolPen, Action::ToolLine, Action::ToolArrow, Action::ToolRect,
                             Action::ToolShade, Action::ToolText, Action::ClearDrawings}});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-editing-drawings-tip-node")});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Marks, HelpPage::MoveTool, HelpPage::PanelTools, HelpPage::Saving}});
    return doc;
}

// The name is the same as that of std::move, so a move of a value inside this namespace is best
// spelled with std:: in full, as is done for turn below.
HelpDoc move(const PageContext& ctx) {
    std::string turn;
    for (const char* letter : {"R", "H", "V", "D", "I"}) {
        // Only the first pass finds the string empty, so the comma falls between letters and not
        // in front of R.
        if (!turn.empty())
            turn += ", ";
        turn += chord_span(letter);
    }
    HelpDoc doc;
    doc.lead = i18n::tr("help-editing-move-lead");
    doc.blocks.reserve(11);
    doc.blocks.emplace_back(block::Figure{editing_figure(4)});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-editing-move-step-tool", {{"tool", message_label("board-shelf-move")},
                                                 {"tools", panel_label(areas::Editor::Tools)}}),
        i18n::tr("help-editing-move-step-drag"),
        i18n::tr("help-editing-move-step-drop"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-move-group-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-editing-move-group", {{"region", command_label(Action::Region)},
                                    {"key", shortcut_or_menu_path(ctx, Action::Region)}})});
    // turn is moved into the arguments and must not be used after this statement. Delete and
    // Backspace have argument names of their own, so a translation can put each of them where its
    // sentence needs it, while the turning letters travel as one group.
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-editing-move-group-keys", {{"turn", std::move(turn)},
                                                  {"delete", chord_span("Delete")},
                                                  {"backspace", chord_span("Backspace")}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-editing-move-group-paste")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-move-text-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-editing-move-text", {{"shift", chord_span("Shift")}})});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-editing-move-setup")});
    // The turning letters have no entry in this table; the paragraph on the group's keys is the
    // place where this page explains them.
    doc.blocks.emplace_back(block::CommandTable{{Action::ToolMove, Action::Region}});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::SetupStones, HelpPage::Regions, HelpPage::Drawings, HelpPage::UndoRedo}});
    return doc;
}

// Runs through a count from start to finish: the steps, the rows of the counting box, the board,
// and then the tip and the caution. The context supplies the keys of SetResult and ClearDead,
// while AutoMarkDead is given by name alone.
HelpDoc scoring(const PageContext& ctx) {
    const std::string tool = message_label("board-shelf-score");
    HelpDoc doc;
    doc.lead = i18n::tr("help-editing-scoring-lead");
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Figure{editing_figure(5)});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-editing-scoring-step-end"),
        i18n::tr("help-editing-scoring-step-tool", {{"tool", tool},
                                                    {"tools", panel_label(areas::Editor::Tools)},
                                                    {"esc", chord_span("Esc")}}),
        i18n::tr("help-editing-scoring-step-dead"),
        i18n::tr("help-editing-scoring-step-result",
                 {{"set", message_label("board-count-set-result")}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-scoring-box-heading")});
    // message_term serves rows where both sides are plain messages; text_term serves those whose
    // term is already a finished string or whose text takes arguments. The second row shows the
    // former case: its term is the message board-count-as, a space, and the territory and area
    // messages joined by " / ".
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-editing-scoring-box-title", "help-editing-scoring-box-count"),
        text_term(i18n::tr("board-count-as") + " " +
                      joined_term({"board-count-territory", "board-count-area"}, " / "),
                  "help-editing-scoring-box-rules"),
        message_term("help-editing-scoring-box-lines", "help-editing-scoring-box-lines-text"),
        text_term(i18n::tr("board-count-set-result"), "help-editing-scoring-box-set",
                  {{"command", command_label(Action::SetResult)},
                   {"key", shortcut_or_menu_path(ctx, Action::SetResult)}}),
        text_term(i18n::tr("board-count-autoscore"), "help-editing-scoring-box-auto",
                  {{"command", command_label(Action::AutoMarkDead)}}),
        text_term(i18n::tr("board-count-clear"), "help-editing-scoring-box-clear",
                  {{"command", command_label(Action::ClearDead)},
                   {"key", shortcut_or_menu_path(ctx, Action::ClearDead)}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-scoring-board-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-editing-scoring-board")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-editing-scoring-hover")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-editing-scoring-saved")});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-editing-scoring-tip-rules",
                                                {{"info", command_label(Action::ShowGameInfo)}})});
    doc.blocks.emplace_back(block::Warning{i18n::tr(
        "help-editing-scoring-auto-caution", {{"dead", command_label(Action::ToggleDeathMarks)}})});
    doc.blocks.emplace_back(block::CommandTable{
        {Action::ToolScore, Action::SetResult, Action::AutoMarkDead, Action::ClearDead}});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::GameInfo, HelpPage::Ownership, HelpPage::PanelTools, HelpPage::UndoRedo}});
    return doc;
}

// Six commands appear twice, first in the table and then as explained rows. Collapse and expand
// have a row but no place in the table, so the two lists are not meant to match entry for entry.
HelpDoc tree(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-editing-tree-lead");
    doc.blocks.reserve(8);
    doc.blocks.emplace_back(block::Figure{editing_figure(6)});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-editing-tree-where", {{"tree", panel_label(areas::Editor::Tree)}})});
    doc.blocks.emplace_back(
        block::CommandTable{{Action::PromoteToMain, Action::PruneSiblings, Action::DeleteNode,
                             Action::CutSubtree, Action::CopySubtree, Action::PasteSubtree}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-tree-what-heading")});
    // Eight names share six rows, since cut goes with copy and collapse with expand. Each pair has
    // one explanation, so a text that fits only one half of a pair would need a row of its own.
    doc.blocks.emplace_back(block::Terms{{
        message_term("board-tree-promote", "help-editing-tree-promote"),
        message_term("board-tree-prune-siblings", "help-editing-tree-prune"),
        message_term("board-tree-delete-branch", "help-editing-tree-delete"),
        text_term(joined_term({"board-tree-cut-branch", "board-tree-copy-branch"}, " / "),
                  "help-editing-tree-copy"),
        message_term("board-tree-paste-branch", "help-editing-tree-paste"),
        text_term(joined_term({"board-tree-collapse", "board-tree-expand"}, " / "),
                  "help-editing-tree-collapse"),
    }});
    // The command named here is CopySgf and not CopySubtree from the table above, so the two must
    // not be exchanged when the table changes.
    doc.blocks.emplace_back(
        block::Warning{i18n::tr("help-editing-tree-caution-clipboard",
                                {{"copy", command_label(Action::CopySgf)},
                                 {"key", shortcut_or_menu_path(ctx, Action::CopySgf)}})});
    doc.blocks.emplace_back(block::Tip{i18n::tr(
        "help-editing-tree-tip-undo", {{"key", shortcut_or_menu_path(ctx, Action::Undo)}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Variations, HelpPage::PanelTree, HelpPage::Clipboard, HelpPage::UndoRedo}});
    return doc;
}

// As on the setup page the context goes unused: Esc is a fixed chord, and the search commands are
// shown by label and by the command table.
HelpDoc comments(const PageContext&) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-editing-comments-lead");
    doc.blocks.reserve(11);
    doc.blocks.emplace_back(block::Figure{editing_figure(7)});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-editing-comments-step-go"),
        i18n::tr("help-editing-comments-step-title",
                 {{"comment", panel_label(areas::Editor::Comment)}}),
        i18n::tr("help-editing-comments-step-note"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-comments-saved-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-editing-comments-saved-note"),
        i18n::tr("help-editing-comments-saved-title"),
        i18n::tr("help-editing-comments-saved-move"),
        i18n::tr("help-editing-comments-saved-dot"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-comments-keys-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-editing-comments-keys", {{"esc", chord_span("Esc")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-comments-find-heading")});
    // Here the table stands before its paragraph, and the paragraph names the same three commands
    // in the same order: next, previous, search. A change to one belongs in the other as well.
    doc.blocks.emplace_back(
        block::CommandTable{{Action::NextComment, Action::PrevComment, Action::Search}});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-editing-comments-find", {{"next", command_label(Action::NextComment)},
                                                {"prev", command_label(Action::PrevComment)},
                                                {"find", command_label(Action::Search)}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-editing-comments-review", {{"from", message_label("board-comment-from-review")}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::PanelComment, HelpPage::Find, HelpPage::PanelTree, HelpPage::PanelProperties}});
    return doc;
}

// The steps and a command button come before the figure, which makes this the one page of the
// chapter that does not open with its picture.
HelpDoc info(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-editing-info-lead");
    doc.blocks.reserve(10);
    // The first step gives the menu path and the key for the same action, and the block after the
    // steps offers that action as a button. All three start from ShowGameInfo, so a different way
    // in has to be changed in each place.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-editing-info-step-open",
                 {{"info", menu_path(Action::ShowGameInfo)},
                  {"key", shortcut_or_menu_path(ctx, Action::ShowGameInfo)}}),
        i18n::tr("help-editing-info-step-edit"),
        i18n::tr("help-editing-info-step-apply",
                 {{"apply", message_label("files-game-info-apply")},
                  {"revert", message_label("files-game-info-revert")}}),
    }});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowGameInfo}});
    doc.blocks.emplace_back(block::Figure{editing_figure(8)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-info-fields-heading")});
    // Six rows cover eleven fields by joining related ones. The longest term joins date, event,
    // place and game name, so it comes out as four names with three separators and shares one
    // text.
    doc.blocks.emplace_back(block::Terms{{
        text_term(joined_term({"files-game-info-black", "files-game-info-white"}, " / "),
                  "help-editing-info-players"),
        text_term(joined_term({"files-game-info-black-rank", "files-game-info-white-rank"}, " / "),
                  "help-editing-info-ranks"),
        message_term("files-game-info-result", "help-editing-info-result"),
        text_term(joined_term({"files-game-info-date", "files-game-info-event",
                               "files-game-info-place", "files-game-info-game-name"},
                              " / "),
                  "help-editing-info-event"),
        message_term("files-game-info-komi", "help-editing-info-komi"),
        message_term("files-game-info-rules", "help-editing-info-rules"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-info-apply-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-editing-info-apply-undo"),
        i18n::tr("help-editing-info-apply-analysis"),
        i18n::tr("help-editing-info-apply-draft"),
        i18n::tr("help-editing-info-apply-panel",
                 {{"panel", panel_label(areas::Editor::GameInfo)}}),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-editing-info-other", {{"properties", panel_label(areas::Editor::Properties)}})});
    doc.blocks.emplace_back(block::Tip{
        i18n::tr("help-editing-info-tip-result", {{"set", command_label(Action::SetResult)}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Scoring, HelpPage::PanelGameInfo, HelpPage::PanelProperties, HelpPage::Saving}});
    return doc;
}

// The page is split into what makes an undo step and what undo leaves alone. The context is used
// once, for the key of Save in the tip.
HelpDoc undo(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-editing-undo-lead");
    doc.blocks.reserve(9);
    doc.blocks.emplace_back(block::Figure{editing_figure(9)});
    doc.blocks.emplace_back(block::CommandTable{{Action::Undo, Action::Redo}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-undo-steps-heading")});
    // These six items and the three under the next subheading complement each other: when a kind
    // of change starts or stops being undoable, its item has to move from one list to the other.
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-editing-undo-steps-view"),
        i18n::tr("help-editing-undo-steps-drag"),
        i18n::tr("help-editing-undo-steps-typing"),
        i18n::tr("help-editing-undo-steps-layout"),
        i18n::tr("help-editing-undo-steps-new"),
        i18n::tr("help-editing-undo-steps-limit"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-editing-undo-not-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-editing-undo-not-navigation"),
        i18n::tr("help-editing-undo-not-collapse"),
        i18n::tr("help-editing-undo-not-regions"),
    }});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-editing-undo-caution-open")});
    // The key passed here is that of Save and not of Undo, although the page is about undo.
    doc.blocks.emplace_back(block::Tip{i18n::tr(
        "help-editing-undo-tip-unsaved", {{"key", shortcut_or_menu_path(ctx, Action::Save)}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Saving, HelpPage::TreeEdits, HelpPage::Comments, HelpPage::Playing}});
    return doc;
}

}  // namespace moriv::app::help::pages::editing
