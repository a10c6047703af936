// The Panels chapter: one page per kind of panel.
#include <array>

#include "areas.h"
#include "board/view.h"
#include "engine_stats.h"
#include "help/examples/figures.h"
#include "help/examples/lists.h"
#include "help/examples/panels_place.h"
#include "help/pages/options.h"
#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "layouts/experience.h"
#include "panels/area_menu/board_controls.h"
#include "panels/candidates/rows.h"
#include "panels/chart/scale.h"
#include "panels/chart/series.h"
#include "panels/graph/menu.h"
#include "panels/graph/view.h"
#include "panels/tool_shelf/shelf.h"
#include "panels/tree/panel.h"
#include "settings/settings.h"
#include "widgets/dialog_fields.h"

namespace moriv::app::help::pages::panels {
namespace {

using areas::Editor;
// The Darodavuz map's and the chart's own code (this namespace's `graph` and `chart` are
// pages).
namespace map = ::moriv::app::panels::graph;
namespace plot = ::moriv::app::panels::chart;
namespace area_menu = ::moriv::app::area_menu;
namespace board_view = ::moriv::app::board;

// The index is a figure byte within the AnalysisPanels family and is not checked here. The same
// byte means something else in another family: 20 is the live board through this helper but the
// tree through record_figure, so a constant must go to the helper it was written for.
HelpBlock panel_figure(std::uint8_t index) {
    return block::Figure{
        HelpFigure{static_cast<std::uint8_t>(examples::Family::AnalysisPanels), index}};
}

// Suits counts and limits that are whole numbers. A fraction is not shown, so values that need
// one, such as the map's loss threshold, go through number_text with one decimal instead.
std::string whole(double value) {
    return settings::number_text(value, 0);
}

// These two words are not looked up in the catalogue. They go into a message as arguments, so a
// translated message that branches on them has to use exactly these spellings.
std::string yes_no(bool value) {
    return value ? "yes" : "no";
}

// The options the Moves panel of the default layout starts with. The layout is a text the
// program carries, so it is read once: reading it is most of what building this page costs.
const areas::MovesOptions& standard_moves() {
    // The lambda runs on the first call alone and its result is kept for the life of the program.
    // It returns the options by value because the layout tree is a local that is gone once the
    // lambda ends; a reference into it would dangle.
    static const areas::MovesOptions options = [] {
        const moriv::docking::DockTree tree =
            experience::standard_layout(::moriv::app::settings::Experience::Advanced).tree;
        // A throwaway Moves area that serves as the pattern for the search. Its own options are
        // not read; they would not be the ones the layout sets.
        const moriv::docking::Area like(std::make_unique<areas::Area>(Editor::Moves));
        // Two lookups can come back empty: the layout may hold no Moves leaf, or the leaf's
        // content may not be an areas::Area. Either way the default options are returned, and the
        // Moves page then gives the same answer for the standard layout as for a fresh panel.
        if (const auto leaf = moriv::docking::tree::find_leaf_of_kind(tree, like)) {
            if (const auto* area = tree.area(*leaf)->as<areas::Area>())
                return area->moves;
        }
        return areas::MovesOptions{};
    }();
    return options;
}

// A count row of the map's menu: its label, the page's sentence, and the new map's value with
// the limits the menu keeps to.
HelpTerm graph_count_row(const char* label_id,
                         const char* text_id,
                         map::CountLimits limits,
                         std::uint8_t fresh) {
    // range_line takes its three strings in the order default, lowest, highest. They share a type,
    // so swapped arguments would compile and put the wrong number in the sentence. The limits are
    // handed in by the caller from the map's own constants, which keeps the text in step when
    // those change.
    return settings::option_term(
        i18n::tr(label_id), i18n::tr(text_id),
        settings::range_line(whole(fresh), whole(limits.lowest), whole(limits.highest)));
}

// A switch of the map's menu: its label, the page's sentence and how a new map starts.
HelpTerm graph_switch_row(const char* label_id, const char* text_id, bool on) {
    return settings::option_term(i18n::tr(label_id), i18n::tr(text_id), settings::on_off_line(on));
}

// The record panels' figures: a panel's place in the standard layout by the byte of its kind,
// then the live figures.
HelpBlock record_figure(std::uint8_t index) {
    return block::Figure{chapter_figure(examples::Family::RecordPanels, index)};
}

namespace record_fig {
// These bytes are written by hand and must match the numbering of the RecordPanels figures. They
// cannot be worked out from Editor order with one offset: counted from 0 in that order, Comment is
// 3 and its place is 7, but Tools is 11 and its place is 12. Places end at 18 and live figures
// begin at 20, so the two groups do not overlap.
constexpr std::uint8_t COMMENT_PLACE = 7;
constexpr std::uint8_t TREE_PLACE = 8;
constexpr std::uint8_t TOOLS_PLACE = 12;
constexpr std::uint8_t MOVE_CONTROLS_PLACE = 17;
constexpr std::uint8_t PLAYERS_PLACE = 18;
constexpr std::uint8_t TREE = 20;
constexpr std::uint8_t TREE_STORY = 21;
constexpr std::uint8_t COMMENT = 22;
constexpr std::uint8_t TOOLS = 23;
constexpr std::uint8_t PROPERTIES = 24;
constexpr std::uint8_t GAME_INFO = 25;
constexpr std::uint8_t ENGINE_STATS = 26;
constexpr std::uint8_t MOVE_CONTROLS = 27;
}  // namespace record_fig

// The messages' texts joined by the separator, each looked up on its own.
std::string joined(std::initializer_list<const char*> ids, std::string_view separator) {
    std::string out;
    for (const char* id : ids) {
        // The separator goes in only once there is text before it, so the result does not start
        // with one. Two ids with " / " give "A / B", one id gives its text alone, and an empty
        // list gives an empty string.
        if (!out.empty())
            out += separator;
        out += i18n::tr(id);
    }
    return out;
}

// A Terms row of several rows of another window, their labels joined by ", ".
HelpTerm listed_term(std::initializer_list<const char*> label_ids,
                     const char* text_id,
                     const i18n::FluentArgs& args = {}) {
    // The row comes back without an icon, as text_term makes it, so a caller that wants one sets
    // it afterwards; tools() does this for the symbols row. The order of the ids is the order of
    // the labels.
    return text_term(joined(label_ids, ", "), text_id, args);
}

// A Terms row of a shelf tool: its shelf name, its tooltip and the icon of its button.
HelpTerm tool_term(const char* id, std::uint8_t icon) {
    // One id supplies both texts: for "board-shelf-play" the row's text is looked up as
    // "board-shelf-play.tooltip". In Fluent that form names an attribute of the message, so a new
    // tool needs its name and its tooltip under the same id.
    return HelpTerm{i18n::tr(id), i18n::tr(std::string(id) + ".tooltip"), std::nullopt, icon};
}

// A Terms row of a command as the shelf shows it: label, description and icon.
HelpTerm described_command(input::actions::Action a) {
    return command_term(a, input::actions::texts(a).second);
}

// A colour as a Terms row's swatch: red in the top byte, alpha in the lowest.
std::uint32_t swatch_of(ui::Rgba c) {
    // Red, green and blue are widened before their shifts. A byte would otherwise be promoted to a
    // signed int, and shifting red by 24 could reach the sign bit. Red 255, green 128, blue 0 and
    // alpha 255 pack to 0xFF8000FF.
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) |
           c.a;
}

// The "Panel › <name>" labels of the sentences that say where a panel is found.
i18n::FluentArgs panel_place_args(const char* name_arg, Editor editor) {
    // The second argument's name is the caller's choice because the messages differ: "candidates",
    // "properties", "info" and "stats" are in use. It must equal the variable the message expects.
    // game_info appends two further arguments to the returned list.
    return {{"panel", message_label("board-menu-panel")},
            {name_arg, label_span(areas::name(editor))}};
}

// The keys of the board's layers, and which board they act on.
void add_layer_keys(HelpDoc& doc) {
    using input::actions::Action;
    doc.blocks.emplace_back(block::CommandTable{
        {Action::ToggleCoordinates, Action::ToggleMoveNumbers, Action::ToggleVariationLetters}});
    doc.blocks.emplace_back(
        block::Tip{i18n::tr("help-panels-board-per-board", {{"f6", chord_span("F6")}})});
}

}  // namespace

// Builds the Board panel's page from top to bottom: what the board shows, mouse gestures, buttons,
// the menu with its defaults and limits, layer keys and where the panel sits. Blocks are kept in
// the order they are added, so a subheading has to be pushed directly before the blocks it
// introduces. The context is used only for modifier names, which differ with Apple keys.
HelpDoc board(const PageContext& ctx) {
    using input::actions::Action;
    // The board's figures in the panels' figure set: the live board, its gestures and the
    // layout with the Board's area marked.
    constexpr std::uint8_t BOARD_FIGURE = 20;
    constexpr std::uint8_t BOARD_GESTURES_FIGURE = 21;
    constexpr std::uint8_t BOARD_PLACE_FIGURE = 4;
    // Both records are default-built, so the page states how the program starts and not what the
    // reader has set. Candidate count, candidate threshold and minimum visits are read from
    // `shared`; move numbers, the playout preview, next move, buttons and margin are read from
    // `fresh`.
    const ::moriv::app::settings::DisplaySection shared;
    const board_view::ViewOptions fresh;
    const std::string all = i18n::tr("board-menu-candidate-count-all");
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-board-lead");
    // The number of blocks added below: 19 here and 2 in add_layer_keys. Like the reservations in
    // the other page builders it only avoids reallocation, so a stale count does not change the
    // page, but it is worth updating along with the blocks.
    doc.blocks.reserve(21);
    doc.blocks.push_back(panel_figure(BOARD_FIGURE));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-board-shows-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-board-shows")});
    // Rows made only of a term and a text go through message_term. A row whose text takes
    // arguments is written out as term, text, swatch, icon, where nullopt means no swatch and 255
    // no icon. The stones row names three menu items by their own messages, so a renamed item is
    // followed here without touching the sentence.
    doc.blocks.emplace_back(block::Terms{{
        {i18n::tr("help-panels-board-stones"),
         with_labels("help-panels-board-stones-text", {{"theme", i18n::tr("board-menu-theme")},
                                                       {"stones", i18n::tr("board-menu-stones")},
                                                       {"last", i18n::tr("board-menu-last-move")}}),
         std::nullopt, 255},
        message_term("help-panels-board-markers", "help-panels-board-markers-text"),
        message_term("help-panels-board-next", "help-panels-board-next-text"),
        message_term("help-panels-board-letters", "help-panels-board-letters-text"),
        message_term("help-panels-board-maps", "help-panels-board-maps-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-board-mouse-heading")});
    doc.blocks.push_back(panel_figure(BOARD_GESTURES_FIGURE));
    // The modifier names depend on the platform flag in the context: Option and Cmd with Apple
    // keys, Alt and Ctrl otherwise. Shift has one name on both. In the drag row they are arguments
    // of the term, so the gesture's name changes while its explanation stays the same.
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-board-click", "help-panels-board-click-text"),
        {i18n::tr("help-panels-board-shift-click", {{"shift", chord_span("Shift")}}),
         i18n::tr("help-panels-board-shift-click-text"), std::nullopt, 255},
        message_term("help-panels-board-wheel", "help-panels-board-wheel-text"),
        {i18n::tr("help-panels-board-hover"),
         with_labels("help-panels-board-hover-text",
                     {{"preview", i18n::tr("board-menu-preview-playout")}}),
         std::nullopt, 255},
        message_term("help-panels-board-middle", "help-panels-board-middle-text"),
        message_term("help-panels-board-right", "help-panels-board-right-text"),
        {i18n::tr("help-panels-board-alt-drag",
                  {{"alt", chord_span(ctx.apple_keys ? "Option" : "Alt")},
                   {"ctrl", chord_span(ctx.apple_keys ? "Cmd" : "Ctrl")}}),
         i18n::tr("help-panels-board-alt-drag-text"), std::nullopt, 255},
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr(
        "help-panels-board-tools-tip", {{"tools", label_span(areas::name(Editor::Tools))}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-board-buttons-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-board-buttons")});
    doc.blocks.emplace_back(block::CommandTable{{Action::ToggleCandidates, Action::ToggleOwnership,
                                                 Action::TogglePolicy, Action::ToggleEvalDots,
                                                 Action::ToggleDeathMarks}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-board-menu-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-board-menu")});
    // Expects a value already in percent and does no scaling: 75 gives "75%", while the fraction
    // 0.75 would not.
    const auto percent = [](double value) {
        return settings::unit_percent(whole(value));
    };
    // The menu's stops count tenths, and the stop at THRESHOLD_NONE_STOP means no threshold, so
    // the largest real value is one stop lower. If that stop were 101, the result would be 100 /
    // 10.0 = 10. The cast keeps the division in floating point. The threshold row prints this
    // value without decimals, which is exact only while it is a whole number.
    const float threshold_most = static_cast<float>(area_menu::THRESHOLD_NONE_STOP - 1) / 10.0F;
    // Special values have to be turned into words. A default candidate count of 0 prints as `all`,
    // and so does an empty threshold; move numbers print 0 when off, `all` when every number
    // shows, and otherwise the count in numbers_last. The highest count is one below the stop that
    // means all, so a stop of 21 would print 20. Margin values are taken as percentages, and the
    // margin's range line is added after a plain space rather than through option_term.
    doc.blocks.emplace_back(block::Terms{{
        message_term("board-menu-add-variation", "help-panels-board-menu-add-text"),
        message_term("help-panels-board-menu-go", "help-panels-board-menu-go-text"),
        message_term("board-menu-candidate-text", "help-panels-board-menu-text-text"),
        {i18n::tr("board-menu-candidate-count"),
         i18n::tr("help-panels-board-menu-count-text",
                  {{"highest", whole(area_menu::COUNT_ALL_STOP - 1)},
                   {"all", all},
                   {"default", shared.candidate_count == 0 ? all : whole(shared.candidate_count)}}),
         std::nullopt, 255},
        {i18n::tr("board-menu-candidate-threshold"),
         i18n::tr("help-panels-board-menu-threshold-text",
                  {{"highest", whole(threshold_most)},
                   {"all", all},
                   {"default", shared.candidate_threshold
                                   ? settings::number_text(*shared.candidate_threshold, 1)
                                   : all}}),
         std::nullopt, 255},
        {i18n::tr("board-menu-candidate-min-visits"),
         i18n::tr("help-panels-board-menu-min-visits-text",
                  {{"lowest", percent(0)},
                   {"highest", percent(area_menu::MIN_VISITS_LAST_STOP)},
                   {"default", percent(shared.candidate_min_visits)}}),
         std::nullopt, 255},
        {i18n::tr("board-menu-numbers"),
         i18n::tr("help-panels-board-menu-numbers-text",
                  {{"highest", whole(area_menu::NUMBERS_ALL_STOP - 1)},
                   {"all", all},
                   {"default", fresh.numbers == board_view::MoveNumbers::Off ? whole(0)
                               : fresh.numbers == board_view::MoveNumbers::All
                                   ? all
                                   : whole(fresh.numbers_last)}}),
         std::nullopt, 255},
        message_term("help-panels-board-menu-layers", "help-panels-board-menu-layers-text"),
        settings::option_term(i18n::tr("board-menu-preview-playout"),
                              i18n::tr("help-panels-board-menu-preview-text"),
                              settings::on_off_line(fresh.hover_pv)),
        settings::option_term(i18n::tr("board-menu-next-move"),
                              i18n::tr("help-panels-board-menu-next-text"),
                              settings::on_off_line(fresh.next_move)),
        settings::option_term(i18n::tr("board-menu-board-buttons"),
                              i18n::tr("help-panels-board-menu-buttons-text"),
                              settings::on_off_line(fresh.buttons)),
        message_term("board-menu-orientation", "help-panels-board-menu-orientation-text"),
        {i18n::tr("board-menu-margin"),
         with_labels("help-panels-board-menu-margin-text",
                     {{"theme", i18n::tr("board-menu-theme")}}) +
             " " +
             settings::range_line(percent(fresh.margin), percent(0),
                                  percent(board_view::MAX_MARGIN)),
         std::nullopt, 255},
        {i18n::tr("help-panels-menu-common"),
         i18n::tr("help-panels-board-menu-common-text",
                  {{"maximize", command_label(Action::MaximizeArea)},
                   {"focus", command_label(Action::FocusMode)},
                   {"help", label_span(i18n::tr("areas-menu-help"))}}),
         std::nullopt, 255},
    }});
    add_layer_keys(doc);
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-where-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-board-where")});
    doc.blocks.push_back(panel_figure(BOARD_PLACE_FIGURE));
    doc.blocks.emplace_back(block::CommandTable{{Action::FocusMode, Action::MaximizeArea}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::BoardReading, HelpPage::Candidates, HelpPage::LinePreview,
                        HelpPage::BoardMenu, HelpPage::Playing}});
    return doc;
}

// Builds the Moves panel's page. Nothing is taken from the context: the page names columns, menu
// items and panels but looks up no shortcut. The one value read from program state is the hover
// position option, looked up for the standard layout and for a fresh panel.
HelpDoc moves(const PageContext&) {
    const std::string best = i18n::tr("board-position-column-best");
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-moves-lead");
    doc.blocks.reserve(13);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-moves-table")});
    doc.blocks.emplace_back(
        block::Paragraph{with_labels("help-panels-moves-sides", {{"best", best}})});
    doc.blocks.emplace_back(block::Paragraph{with_labels(
        "help-panels-moves-filter", {{"either", i18n::tr("menu-findings-player-either")},
                                     {"all", i18n::tr("menu-findings-kind-all")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-mouse-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-panels-moves-scroll"),
        i18n::tr("help-panels-moves-click"),
        with_labels("help-panels-moves-hover",
                    {{"option", i18n::tr("board-move-details-hover-moves")},
                     {"position", i18n::tr("board-move-details-hover-position")}}),
        with_labels("help-panels-moves-name",
                    {{"option", i18n::tr("board-move-details-shape-help")}}),
        with_labels("help-panels-moves-best", {{"best", best}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-menu-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-moves-menu")});
    // The hover position row answers twice, because the starting value depends on where the panel
    // comes from: `standard` is the Moves panel of the Advanced default layout, read by
    // standard_moves, and `fresh` is a newly made options record. The two may differ, and the
    // message receives a yes or no for each.
    doc.blocks.emplace_back(block::Terms{{
        message_term("board-move-details-shape-help", "help-panels-moves-menu-shape-text"),
        message_term("board-move-details-hover-moves", "help-panels-moves-menu-hover-moves-text"),
        text_term(i18n::tr("board-move-details-hover-position"),
                  "help-panels-moves-menu-hover-position-text",
                  {{"advanced", message_label("welcome-advanced")},
                   {"standard", yes_no(standard_moves().hover_position)},
                   {"fresh", yes_no(areas::MovesOptions{}.hover_position)}}),
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-panels-moves-guess")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-where-heading")});
    doc.blocks.emplace_back(block::Paragraph{with_labels(
        "help-panels-moves-open",
        {{"panel", i18n::tr("board-menu-panel")}, {"moves", areas::name(Editor::Moves)}})});
    // place_byte gives the figure for the Moves panel's place, where other pages use a constant
    // written by hand. The block is the same as panel_figure would build from that byte.
    doc.blocks.emplace_back(
        block::Figure{HelpFigure{static_cast<std::uint8_t>(examples::Family::AnalysisPanels),
                                 examples::panels::place_byte(Editor::Moves)}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::PanelCandidates, HelpPage::Numbers, HelpPage::LinePreview}});
    return doc;
}

HelpDoc candidates(const PageContext&) {
    // The live Candidates figure in the analysis panels' figure set.
    constexpr std::uint8_t CANDIDATES_FIGURE = 23;
    // The winrate and score headers need a player argument, and the help shows the form for Black.
    // The word is a fixed value passed to the message and is not itself translated.
    const i18n::FluentArgs black{{"player", std::string("black")}};
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-candidates-lead");
    doc.blocks.reserve(14);
    doc.blocks.push_back(panel_figure(CANDIDATES_FIGURE));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-candidates-columns-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-candidates-columns")});
    // The visit count row takes its turning point from the constant in the panel's code, passed as
    // a number and not as finished text, so the message decides how to write it. The terms are the
    // panel's own column headers, so a header renamed there changes here too.
    doc.blocks.emplace_back(block::Terms{{
        text_term(i18n::tr("board-column-move"), "help-panels-candidates-move-text",
                  {{"option", message_label("board-candidates-shape-help")}}),
        message_term("board-column-loss", "help-panels-candidates-loss-text"),
        text_term(i18n::tr("board-column-winrate", black), "help-panels-candidates-winrate-text"),
        text_term(i18n::tr("board-column-score", black), "help-panels-candidates-score-text"),
        message_term("board-column-visits", "help-panels-candidates-visits-text"),
        text_term(
            i18n::tr("board-column-visit-count"), "help-panels-candidates-count-text",
            {{"from", static_cast<double>(::moriv::app::panels::move_info::VISITS_SHORT_FROM)}}),
        message_term("board-column-prior", "help-panels-candidates-prior-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-candidates-rows")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-mouse-heading")});
    doc.blocks.emplace_back(block::Terms{{
        text_term(i18n::tr("help-panels-candidates-hover"), "help-panels-candidates-hover-text",
                  {{"option", message_label("board-candidates-hover-moves")}}),
        message_term("help-panels-candidates-click", "help-panels-candidates-click-text"),
        message_term("help-panels-candidates-header", "help-panels-candidates-header-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-candidates-empty")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-menu-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-candidates-menu")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("board-candidates-shape-help", "help-panels-candidates-menu-shape-text"),
        message_term("board-candidates-hover-moves", "help-panels-candidates-menu-hover-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-where-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-panels-candidates-where", panel_place_args("candidates", Editor::Candidates))});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Candidates, HelpPage::Numbers, HelpPage::PanelMoves, HelpPage::LinePreview}});
    return doc;
}

// Builds the Comment panel's page. Shortcuts for undo and for stepping between comments are looked
// up through the context, while Cmd or Ctrl and Esc are fixed keys spelled by chord_span. Keep the
// two apart: a command whose key the reader can change must not be named with a literal chord.
HelpDoc comment(const PageContext& ctx) {
    using input::actions::Action;
    const std::string undo = shortcut_or_menu_path(ctx, Action::Undo);
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-comment-lead");
    doc.blocks.reserve(13);
    doc.blocks.push_back(record_figure(record_fig::COMMENT));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-comment-parts-heading")});
    // The last row's term is itself a message with an argument: it quotes the panel's own label
    // for text that comes from a review, so the reader can recognise it. The row's text needs no
    // arguments and uses text_term's empty default.
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-comment-title", "help-panels-comment-title-text"),
        message_term("help-panels-comment-note", "help-panels-comment-note-text"),
        message_term("help-panels-comment-hint", "help-panels-comment-hint-text"),
        text_term(i18n::tr("help-panels-comment-review",
                           {{"label", i18n::tr("board-comment-from-review")}}),
                  "help-panels-comment-review-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-comment-saving-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-panels-comment-saving-note", {{"undo", undo}}),
        i18n::tr("help-panels-comment-saving-title"),
        i18n::tr("help-panels-comment-saving-move"),
        i18n::tr("help-panels-comment-saving-save"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-comment-keys-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-panels-comment-keys",
        {{"cmd", chord_span(ctx.apple_keys ? "Cmd" : "Ctrl")}, {"esc", chord_span("Esc")}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-comment-menu")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-comment-place-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-panels-comment-place", {{"tree", label_span(areas::name(Editor::Tree))},
                                      {"moves", label_span(areas::name(Editor::Moves))}})});
    doc.blocks.push_back(record_figure(record_fig::COMMENT_PLACE));
    doc.blocks.emplace_back(block::Tip{i18n::tr(
        "help-panels-comment-tip", {{"next", shortcut_or_menu_path(ctx, Action::NextComment)},
                                    {"prev", shortcut_or_menu_path(ctx, Action::PrevComment)}})});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Comments, HelpPage::PanelTree, HelpPage::PanelProperties,
                        HelpPage::Find, HelpPage::Saving}});
    return doc;
}

// Builds the Tree panel's page: how to read the drawing, how to move about in it, its menu and its
// place in the layout. Two live figures are used, a general one at the top and a second after the
// gestures. The context supplies only the undo shortcut for the warning.
HelpDoc tree(const PageContext& ctx) {
    using input::actions::Action;
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-tree-lead");
    doc.blocks.reserve(16);
    doc.blocks.push_back(record_figure(record_fig::TREE));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-tree-reading-heading")});
    // Built ahead of the list because the swatch has to be set on a finished row. The colours are
    // the constants of the tree panel itself, so the help's swatches follow any change to the
    // drawing. Both rows are moved into the list below and must not be read after that.
    HelpTerm note = message_term("help-panels-tree-note", "help-panels-tree-note-text");
    note.swatch = swatch_of(::moriv::app::panels::tree::NOTE_FILL);
    HelpTerm frame = message_term("help-panels-tree-current", "help-panels-tree-current-text");
    frame.swatch = swatch_of(::moriv::app::panels::tree::CURRENT_FRAME);
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-tree-disc", "help-panels-tree-disc-text"),
        message_term("help-panels-tree-rows", "help-panels-tree-rows-text"),
        message_term("help-panels-tree-ring", "help-panels-tree-ring-text"),
        std::move(note),
        std::move(frame),
        message_term("help-panels-tree-plus", "help-panels-tree-plus-text"),
        text_term(i18n::tr("help-panels-tree-match"), "help-panels-tree-match-text",
                  {{"find", command_label(Action::Search)}}),
        text_term(i18n::tr("help-panels-tree-lines"), "help-panels-tree-lines-text",
                  {{"setting", message_label("settings-theme-tree-lines")}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-tree-using-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-panels-tree-using-click"),
        i18n::tr("help-panels-tree-using-drag"),
        i18n::tr("help-panels-tree-using-double"),
        i18n::tr("help-panels-tree-using-scroll"),
    }});
    doc.blocks.push_back(record_figure(record_fig::TREE_STORY));
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-tree-using-keys")});
    doc.blocks.emplace_back(block::CommandTable{
        {Action::TreeUp, Action::TreeDown, Action::NextSibling, Action::PrevSibling,
         Action::NextFork, Action::PrevFork, Action::ReturnToMainLine}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-tree-menu-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-tree-menu")});
    // Commands that share one explanation form one row, with their labels joined by " / ":
    // collapse with expand, the three clipboard commands, and the two colour commands. The labels
    // are the menu's own messages. The orientation row names its three choices inside the sentence
    // instead.
    doc.blocks.emplace_back(block::Terms{{
        text_term(joined({"board-tree-collapse", "board-tree-expand"}, " / "),
                  "help-panels-tree-menu-collapse"),
        message_term("board-tree-promote", "help-panels-tree-menu-promote"),
        message_term("board-tree-prune-siblings", "help-panels-tree-menu-prune"),
        text_term(
            joined({"board-tree-cut-branch", "board-tree-copy-branch", "board-tree-paste-branch"},
                   " / "),
            "help-panels-tree-menu-clipboard"),
        message_term("board-tree-delete-branch", "help-panels-tree-menu-delete"),
        text_term(joined({"board-tree-color-good", "board-tree-color-mistakes"}, " / "),
                  "help-panels-tree-menu-colors"),
        text_term(i18n::tr("board-tree-orientation"), "help-panels-tree-menu-orientation",
                  {{"horizontal", message_label("board-tree-horizontal")},
                   {"vertical", message_label("board-tree-vertical")},
                   {"auto", message_label("board-tree-auto")}}),
    }});
    doc.blocks.emplace_back(block::Warning{i18n::tr(
        "help-panels-tree-caution", {{"undo", shortcut_or_menu_path(ctx, Action::Undo)}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-tree-place-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-panels-tree-place", {{"moves", label_span(areas::name(Editor::Moves))}})});
    doc.blocks.push_back(record_figure(record_fig::TREE_PLACE));
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Variations, HelpPage::TreeEdits, HelpPage::Find,
                        HelpPage::MistakeClasses, HelpPage::SettingsTheme}});
    return doc;
}

// Builds the Chart panel's page. Numbers that could go stale, such as the decided level, the score
// reach and the fewest moves in view, are read from the chart's own constants rather than written
// into the messages.
HelpDoc chart(const PageContext&) {
    // The chart's figures in the panels' figure set: the live chart, its gestures and the
    // layout with the Chart's area marked.
    constexpr std::uint8_t CHART_FIGURE = 24;
    constexpr std::uint8_t CHART_GESTURES_FIGURE = 25;
    constexpr std::uint8_t CHART_PLACE_FIGURE = 9;
    // The command's label, not its shortcut, so the page needs nothing from the context. It is
    // used twice, for clicking the strip and for the filter paragraph.
    const std::string next = command_label(input::actions::Action::NextMistake);
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-chart-lead");
    doc.blocks.reserve(16);
    doc.blocks.push_back(panel_figure(CHART_FIGURE));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-parts-heading")});
    // DECIDED_LEVEL is a fraction and is scaled here, so 0.95 would be passed as "95"; the helper
    // adds no percent sign, which leaves that to the message. The number of moves is passed as a
    // number instead, which lets Fluent pick a plural form; finished text cannot do that.
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-chart-line", "help-panels-chart-line-text"),
        message_term("help-panels-chart-shading", "help-panels-chart-shading-text"),
        message_term("help-panels-chart-band", "help-panels-chart-band-text"),
        message_term("help-panels-chart-phases", "help-panels-chart-phases-text"),
        {i18n::tr("review-legend-decided"),
         i18n::tr("help-panels-chart-decided-text",
                  {{"percent", whole(plot::DECIDED_LEVEL * 100.0)},
                   {"moves", static_cast<double>(plot::DECIDED_MIN_MOVES)}}),
         std::nullopt, 255},
        message_term("help-panels-chart-cursor", "help-panels-chart-cursor-text"),
        message_term("help-panels-chart-washing", "help-panels-chart-washing-text"),
        message_term("help-panels-chart-strip", "help-panels-chart-strip-text"),
        {i18n::tr("help-panels-chart-card"),
         with_labels("help-panels-chart-card-text",
                     {{"position", i18n::tr("review-chart-menu-hover-position")}}),
         std::nullopt, 255},
        message_term("help-panels-chart-bar", "help-panels-chart-bar-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-chart-measures-heading")});
    doc.blocks.emplace_back(block::Terms{{
        {i18n::tr("review-measure-points"),
         i18n::tr("help-panels-chart-points-text",
                  {{"points", whole(plot::render::MIN_SCORE_REACH)}}),
         std::nullopt, 255},
        message_term("review-measure-winrate", "help-panels-chart-winrate-text"),
        message_term("review-measure-territory", "help-panels-chart-territory-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-mouse-heading")});
    doc.blocks.push_back(panel_figure(CHART_GESTURES_FIGURE));
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-chart-click", "help-panels-chart-click-text"),
        {i18n::tr("help-panels-chart-strip-click"),
         i18n::tr("help-panels-chart-strip-click-text", {{"next", next}}), std::nullopt, 255},
        {i18n::tr("help-panels-chart-wheel"),
         i18n::tr("help-panels-chart-wheel-text", {{"moves", whole(plot::render::MIN_VIEW_MOVES)}}),
         std::nullopt, 255},
        {i18n::tr("help-panels-chart-pan"),
         i18n::tr("help-panels-chart-pan-text", {{"shift", chord_span("Shift")}}), std::nullopt,
         255},
        message_term("help-panels-chart-double", "help-panels-chart-double-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-menu-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-chart-menu")});
    // These rows describe the options without stating how they start; unlike the map's menu, no
    // closing line is added by option_term. A new menu entry needs its label message and a help
    // text paired here.
    doc.blocks.emplace_back(block::Terms{{
        message_term("review-chart-menu-measure", "help-panels-chart-menu-measure-text"),
        message_term("review-chart-menu-score-band", "help-panels-chart-menu-band-text"),
        message_term("review-chart-menu-phase-lines", "help-panels-chart-menu-phases-text"),
        message_term("review-chart-menu-plot", "help-panels-chart-menu-plot-text"),
        message_term("review-chart-menu-findings", "help-panels-chart-menu-findings-text"),
        message_term("review-chart-menu-x-axis", "help-panels-chart-menu-x-text"),
        message_term("review-chart-menu-y-axis", "help-panels-chart-menu-y-text"),
        message_term("review-chart-menu-measure-buttons", "help-panels-chart-menu-buttons-text"),
        message_term("review-chart-menu-legend", "help-panels-chart-menu-legend-text"),
        message_term("review-chart-menu-eval", "help-panels-chart-menu-eval-text"),
        message_term("review-chart-menu-hover-moves", "help-panels-chart-menu-hover-moves-text"),
        message_term("review-chart-menu-hover-position",
                     "help-panels-chart-menu-hover-position-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-panels-chart-filter",
                 {{"next", next}, {"controls", label_span(areas::name(Editor::MoveControls))}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-where-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-chart-where")});
    doc.blocks.push_back(panel_figure(CHART_PLACE_FIGURE));
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Findings, HelpPage::FindingsWalk, HelpPage::Numbers,
                        HelpPage::VerifyFindings, HelpPage::PanelMoves}});
    return doc;
}

std::optional<HelpTerm> graph_ply_text(unsigned n) {
    const std::optional<ui::Rgba> colour = map::level_colour(n);
    // All three tests are needed: 0 comes before the first move, a level beyond 5 gets no row even
    // if the map has a colour for it, and a missing colour must stop here because it is
    // dereferenced on the next line.
    if (n == 0 || n > 5 || !colour)
        return std::nullopt;
    const std::uint32_t swatch = swatch_of(*colour);
    // Move 1 has a sentence of its own; 2 to 5 share the later one and differ by the number in the
    // term and by the swatch. For n = 3 the term gets 3 and the text is the later message.
    return HelpTerm{
        i18n::tr("help-panels-graph-ply", {{"n", static_cast<double>(n)}}),
        i18n::tr(n == 1 ? "help-panels-graph-ply-first" : "help-panels-graph-ply-later"), swatch,
        255};
}

// Builds the page shared by the four arrangements of the Darodavuz panel. Defaults in the menu
// section come from a new ForceView and limits from the map's constants, so nothing depends on
// open panels or on the context.
HelpDoc graph(const PageContext&) {
    // The Darodavuz panels' own figure in the panels' figure set.
    constexpr std::uint8_t GRAPH_FIGURE = 26;
    static constexpr std::array<std::uint8_t, 4> ARRANGEMENTS{0, 1, 2, 3};
    const areas::ForceView fresh;
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-graph-lead");
    doc.blocks.reserve(18);
    doc.blocks.push_back(panel_figure(GRAPH_FIGURE));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-graph-panels-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-graph-panels")});
    block::Terms arrangements;
    // Writes the arrangement rows straight into the block's entries, so the block is a named local
    // that is filled first and moved into the page after. The array gives the four arrangements by
    // number, 0 to 3.
    examples::layout::graph_layout_names(ARRANGEMENTS, arrangements.entries);
    doc.blocks.emplace_back(std::move(arrangements));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-parts-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-graph-center", "help-panels-graph-center-text"),
        message_term("help-panels-graph-discs", "help-panels-graph-discs-text"),
        message_term("help-panels-graph-line-stones", "help-panels-graph-line-stones-text"),
        message_term("help-panels-graph-merged", "help-panels-graph-merged-text"),
        message_term("board-graph-note-waiting", "help-panels-graph-waiting-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-graph-colors")});
    block::Terms colours;
    // The upper bound repeats the limit inside graph_ply_text; to explain a sixth move both would
    // have to change. A level without a colour is left out quietly, so the table can be shorter
    // than five rows.
    for (unsigned n = 1; n <= 5; ++n) {
        if (auto row = graph_ply_text(n))
            colours.entries.push_back(std::move(*row));
    }
    doc.blocks.emplace_back(std::move(colours));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-mouse-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-graph-hover", "help-panels-graph-hover-text"),
        message_term("help-panels-graph-click", "help-panels-graph-click-text"),
        message_term("help-panels-graph-drag", "help-panels-graph-drag-text"),
        message_term("help-panels-graph-wheel", "help-panels-graph-wheel-text"),
        message_term("help-panels-graph-double", "help-panels-graph-double-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-menu-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-graph-menu")});
    // One decimal is always written, so a value of 2 reads 2.0 before its unit. It also hides the
    // error of the float, which widens to a double such as 0.10000000149 for 0.1.
    const auto points = [](float value) {
        return settings::unit_pts(settings::number_text(value, 1));
    };
    // Count rows and switch rows go through the two graph row helpers. The threshold is a number
    // of points, not a count, so it builds its range line here with one decimal and a unit.
    // Resetting the view is an action with no starting value, so its row has no closing line.
    doc.blocks.emplace_back(block::Terms{{
        graph_count_row("board-graph-first-level", "help-panels-graph-first-text",
                        map::FIRST_LEVEL_LIMITS, fresh.first),
        graph_count_row("board-graph-second-level", "help-panels-graph-second-text",
                        map::SECOND_LEVEL_LIMITS, fresh.second),
        graph_count_row("board-graph-third-level", "help-panels-graph-third-text",
                        map::THIRD_LEVEL_LIMITS, fresh.third),
        settings::option_term(
            i18n::tr("board-graph-threshold"), i18n::tr("help-panels-graph-threshold-text"),
            settings::range_line(points(fresh.loss), points(map::THRESHOLD_LOWEST),
                                 points(map::THRESHOLD_HIGHEST))),
        graph_count_row("board-graph-line-length", "help-panels-graph-length-text",
                        map::LINE_LENGTH_LIMITS, fresh.line),
        graph_switch_row("board-graph-board-pull", "help-panels-graph-pull-text", fresh.board_pull),
        graph_switch_row("board-graph-board-stones", "help-panels-graph-stones-text",
                         fresh.board_stones),
        graph_switch_row("board-graph-zoom-to-fit", "help-panels-graph-zoom-text",
                         fresh.zoom_to_fit),
        message_term("board-graph-reset-view", "help-panels-graph-reset-text"),
    }});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-panels-graph-engine")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-where-heading")});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-panels-add-right-click"),
        with_labels("help-panels-add-choose", {{"panel", i18n::tr("board-menu-panel")},
                                               {"editor", areas::name(Editor::GraphForce)}}),
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-panels-graph-tip")});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::PanelCandidates, HelpPage::LinePreview, HelpPage::Variations, HelpPage::Areas}});
    return doc;
}

// Builds the Tools panel's page, one section for each group of the shelf. Tool rows pair a tool's
// name and tooltip with the icon of its button, region and clearing commands take their text from
// the action table, and the flips come from the shelf's own list.
HelpDoc tools(const PageContext&) {
    using input::actions::Action;
    // Asked for once and used twice, for the chords in the paragraph and for the rows after it.
    // Both therefore cover the same items, and a flip added to the shelf's list reaches this page
    // with no change here.
    const std::vector<tool_shelf::ShelfItem> flips = tool_shelf::flip_items();
    std::string flip_keys;
    for (const std::string& key : shelf_key_chords(flips)) {
        if (!flip_keys.empty())
            flip_keys += ' ';
        flip_keys += key;
    }
    // The icons of the shelf's buttons.
    constexpr std::uint8_t PLAY = 5, MOVE = 14, ADD_BLACK = 6, ADD_WHITE = 7, ERASE = 8, SCORE = 43,
                           TRIANGLE = 9, LABEL = 0, PEN = 15, LINE = 16, ARROW = 17, RECTANGLE = 18,
                           SHADE = 19, TEXT = 20, COLOURS = 37;
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-tools-lead");
    doc.blocks.reserve(21);
    doc.blocks.push_back(record_figure(record_fig::TOOLS));
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-panels-tools-layout",
                 {{"columns", static_cast<double>(::moriv::app::tool_shelf::MAX_COLUMNS)}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-tools-stones-heading")});
    doc.blocks.emplace_back(block::Terms{{
        tool_term("board-shelf-play", PLAY),
        tool_term("board-shelf-move", MOVE),
        tool_term("board-shelf-add-black", ADD_BLACK),
        tool_term("board-shelf-add-white", ADD_WHITE),
        tool_term("board-shelf-erase", ERASE),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-tools-count-heading")});
    doc.blocks.emplace_back(block::Terms{{tool_term("board-shelf-score", SCORE)}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-tools-marks-heading")});
    // Four symbol tools share this row. listed_term leaves the icon unset, and the triangle is
    // then set to stand for all of them.
    HelpTerm symbols = listed_term(
        {"board-shelf-triangle", "board-shelf-square", "board-shelf-circle", "board-shelf-cross"},
        "help-panels-tools-symbols-text");
    symbols.icon = TRIANGLE;
    // The label tool's icon is 0, which is a real icon. A row without one carries 255 instead, so
    // code that handles these rows must not take zero to mean that the icon is missing.
    doc.blocks.emplace_back(block::Terms{{
        std::move(symbols),
        tool_term("board-shelf-label", LABEL),
        message_term("help-panels-tools-label-box", "help-panels-tools-label-box-text"),
        described_command(Action::ClearMarks),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-tools-draw-heading")});
    HelpTerm colours = message_term("help-panels-tools-colors", "help-panels-tools-colors-text");
    colours.icon = COLOURS;
    doc.blocks.emplace_back(block::Terms{{
        tool_term("board-shelf-pen", PEN),
        tool_term("board-shelf-line", LINE),
        tool_term("board-shelf-arrow", ARROW),
        tool_term("board-shelf-rectangle", RECTANGLE),
        tool_term("board-shelf-shade", SHADE),
        tool_term("board-shelf-text", TEXT),
        described_command(Action::ClearDrawings),
        std::move(colours),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-tools-region-heading")});
    doc.blocks.emplace_back(block::Terms{{
        described_command(Action::Region),
        described_command(Action::ExcludeRegion),
        described_command(Action::ClearRegions),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-tools-transform-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-panels-tools-transform", {{"keys", flip_keys}})});
    doc.blocks.emplace_back(block::Terms{shelf_terms(flips)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-tools-keys-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-tools-keys")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-tools-place-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-panels-tools-place", {{"board", label_span(areas::name(Editor::Board))}})});
    doc.blocks.push_back(record_figure(record_fig::TOOLS_PLACE));
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Playing, HelpPage::SetupStones, HelpPage::Marks,
                        HelpPage::Drawings, HelpPage::Scoring}});
    return doc;
}

HelpDoc summary(const PageContext&) {
    // The Summary panel's own figure in the panels' figure set.
    constexpr std::uint8_t SUMMARY_FIGURE = 27;
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-summary-lead");
    doc.blocks.reserve(9);
    // The same block as panel_figure(SUMMARY_FIGURE) would give. The byte belongs to the
    // AnalysisPanels family; 27 in the RecordPanels family is the Move Controls figure.
    doc.blocks.emplace_back(block::Figure{
        HelpFigure{static_cast<std::uint8_t>(examples::Family::AnalysisPanels), SUMMARY_FIGURE}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-summary-view-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-summary-names", "help-panels-summary-names-text"),
        message_term("review-summary-accuracy", "help-panels-summary-accuracy-text"),
        message_term("review-summary-mean-loss", "help-panels-summary-mean-loss-text"),
        message_term("help-panels-summary-classes", "help-panels-summary-classes-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{
        with_labels("help-panels-summary-filter", {{"moves", areas::name(Editor::Moves)}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-summary-counted")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-summary-empty")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-where-heading")});
    doc.blocks.emplace_back(block::Paragraph{with_labels(
        "help-panels-summary-where",
        {{"panel", i18n::tr("board-menu-panel")}, {"summary", areas::name(Editor::Summary)}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Accuracy, HelpPage::MistakeClasses, HelpPage::AnalyzeGame, HelpPage::Areas}});
    return doc;
}

// Builds the Properties panel's page in the order a reader needs it: open the panel, read a row,
// use each kind of value editor, add a property, and learn when a change takes effect. The context
// is used once, for the undo shortcut.
HelpDoc properties(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-properties-lead");
    doc.blocks.reserve(16);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-panels-properties-open", panel_place_args("properties", Editor::Properties))});
    doc.blocks.push_back(record_figure(record_fig::PROPERTIES));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-properties-row-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-properties-key", "help-panels-properties-key-text"),
        message_term("help-panels-properties-name", "help-panels-properties-name-text"),
        message_term("help-panels-properties-value", "help-panels-properties-value-text"),
        message_term("help-panels-properties-buttons", "help-panels-properties-buttons-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-properties-editors-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-properties-number", "help-panels-properties-number-text"),
        message_term("help-panels-properties-choice", "help-panels-properties-choice-text"),
        message_term("help-panels-properties-text", "help-panels-properties-text-text"),
        message_term("help-panels-properties-point", "help-panels-properties-point-text"),
        message_term("help-panels-properties-flag", "help-panels-properties-flag-text"),
        message_term("help-panels-properties-bad", "help-panels-properties-bad-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-properties-locked-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-properties-locked")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-properties-add-heading")});
    // Two different labels are both passed as `add`: the opening step gets board-props-add and the
    // typing step board-props-add-button. The argument name is the same, so swapping the ids would
    // go unnoticed by the compiler.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-panels-properties-add-open", {{"add", message_label("board-props-add")}}),
        i18n::tr("help-panels-properties-add-type",
                 {{"add", message_label("board-props-add-button")}}),
        i18n::tr("help-panels-properties-add-fill"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-properties-when-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-panels-properties-when",
                 {{"undo", shortcut_or_menu_path(ctx, input::actions::Action::Undo)}})});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-panels-properties-refused")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-properties-source-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-properties-source")});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Comments, HelpPage::PanelGameInfo, HelpPage::OtherFormats, HelpPage::UndoRedo}});
    return doc;
}

std::string game_info_field_label(std::string_view key) {
    // The record's fields the editor shows, each with its label; any other key reads as the
    // rules'.
    struct Field {
        // Matched whole and with case, so "black" does not pick up "black-rank" and "Komi" finds
        // nothing.
        std::string_view key;
        const char* label;
    };

    // The size has to be kept equal to the number of rows. A row too many fails to compile, but
    // one too few leaves an entry with an empty key and a null label, and an empty key passed to
    // the function would match it.
    static constexpr std::array<Field, 10> FIELDS{{
        {"black", "files-game-info-black"},
        {"black-rank", "files-game-info-black-rank"},
        {"white", "files-game-info-white"},
        {"white-rank", "files-game-info-white-rank"},
        {"result", "files-game-info-result"},
        {"date", "files-game-info-date"},
        {"event", "files-game-info-event"},
        {"place", "files-game-info-place"},
        {"game-name", "files-game-info-game-name"},
        {"komi", "files-game-info-komi"},
    }};
    for (const Field& f : FIELDS) {
        if (f.key == key)
            return i18n::tr(f.label);
    }
    // "rules" is not in the table and gets its label by falling through. A misspelt key takes the
    // same path, showing the rules' label and raising no error, so check a new key against the
    // table.
    return i18n::tr("files-game-info-rules");
}

// Builds the Game Info page, which covers both the panel and the window that a command opens. The
// context supplies two shortcuts, the one for that command and the one for undo. The rows name
// their fields through game_info_field_label, so the labels are defined in one place.
HelpDoc game_info(const PageContext& ctx) {
    using input::actions::Action;
    // Works on field keys and not on message ids, which is why `joined` cannot be used here.
    // {"date", "event"} gives the two labels with ", " between them, and a single key gives its
    // label alone.
    const auto fields = [](std::initializer_list<std::string_view> keys) {
        std::string out;
        for (const std::string_view k : keys) {
            if (!out.empty())
                out += ", ";
            out += game_info_field_label(k);
        }
        return out;
    };
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-game-info-lead");
    doc.blocks.reserve(12);
    // Starts from the arguments for the panel's place and adds the window's command and its key,
    // so one sentence can offer both ways in. New argument names must differ from `panel` and
    // `info`, which are already taken.
    i18n::FluentArgs open = panel_place_args("info", Editor::GameInfo);
    open.emplace_back("window", command_label(Action::ShowGameInfo));
    open.emplace_back("key", shortcut_or_menu_path(ctx, Action::ShowGameInfo));
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-game-info-open", open)});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowGameInfo}});
    doc.blocks.push_back(record_figure(record_fig::GAME_INFO));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-game-info-fields-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-game-info-fields")});
    // The eleven field keys are spread over five rows, each key once: four for the players, one
    // for the result, four for the game, then komi and rules. The komi limits are the dialog
    // field's own constants, passed as numbers so that the message decides how to write them.
    doc.blocks.emplace_back(block::Terms{{
        text_term(fields({"black", "black-rank", "white", "white-rank"}),
                  "help-panels-game-info-players-text"),
        text_term(fields({"result"}), "help-panels-game-info-result-text"),
        text_term(fields({"date", "event", "place", "game-name"}),
                  "help-panels-game-info-about-text"),
        text_term(fields({"komi"}), "help-panels-game-info-komi-text",
                  {{"lowest", ::moriv::app::windows::dialog_fields::KOMI_LOWEST},
                   {"highest", ::moriv::app::windows::dialog_fields::KOMI_HIGHEST}}),
        text_term(fields({"rules"}), "help-panels-game-info-rules-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-game-info-apply-heading")});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-panels-game-info-apply-edit"),
        i18n::tr("help-panels-game-info-apply-apply",
                 {{"apply", message_label("files-game-info-apply")},
                  {"undo", shortcut_or_menu_path(ctx, Action::Undo)}}),
        i18n::tr("help-panels-game-info-apply-revert",
                 {{"revert", message_label("files-game-info-revert")}}),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-game-info-analysis")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-game-info-missing")});
    doc.blocks.emplace_back(block::Tip{
        i18n::tr("help-panels-game-info-tip", {{"set", command_label(Action::SetResult)}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::GameInfo, HelpPage::PanelProperties, HelpPage::Scoring, HelpPage::Reanalyze}});
    return doc;
}

// Builds the Engine Stats page. The sampling figures are computed from the constants of the
// statistics code, so the rate, trend length and window in the text stay right when the period or
// a size changes.
HelpDoc engine_stats(const PageContext&) {
    namespace st = ::moriv::app::engine_stats;
    // The period is counted in milliseconds, so 1000 divided by it gives samples a second: 250
    // would give 4. It must not be zero.
    const double per_second = 1000.0 / static_cast<double>(st::SAMPLE_PERIOD.count());
    // Covers the whole history, one period for each stored sample: 240 samples at 250 ms would be
    // 60 seconds. Both factors become doubles first, so a result that is not a whole number of
    // seconds keeps its fraction.
    const double trend_seconds = static_cast<double>(st::HISTORY_SIZE) *
                                 static_cast<double>(st::SAMPLE_PERIOD.count()) / 1000.0;
    // Samples have one gap fewer than their number, so a window of 5 samples at 250 ms spans 4
    // gaps, or 1 second. WINDOW has to be at least 1: the subtraction happens before the cast, and
    // an unsigned 0 would wrap to a huge number.
    const double window_seconds = static_cast<double>(st::WINDOW - 1) *
                                  static_cast<double>(st::SAMPLE_PERIOD.count()) / 1000.0;
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-engine-stats-lead");
    doc.blocks.reserve(15);
    doc.blocks.push_back(record_figure(record_fig::ENGINE_STATS));
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-panels-engine-stats-sampling",
                 {{"samples", per_second}, {"trend", trend_seconds}, {"window", window_seconds}})});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-panels-engine-stats-open", panel_place_args("stats", Editor::EngineStats))});
    doc.blocks.emplace_back(
        block::Subheading{i18n::tr("help-panels-engine-stats-reports-heading")});
    // The interval asked for is a setting, so its row names that setting by the setting's own
    // message. The total and partial counts share a row because one sentence explains both.
    doc.blocks.emplace_back(block::Terms{{
        message_term("board-stats-interval", "help-panels-engine-stats-interval-text"),
        text_term(i18n::tr("board-stats-asked-for"), "help-panels-engine-stats-asked-text",
                  {{"setting", message_label("settings-analysis-report-interval")}}),
        message_term("board-stats-reports-per-second", "help-panels-engine-stats-rate-text"),
        listed_term({"board-stats-total", "board-stats-partial"},
                    "help-panels-engine-stats-total-text"),
    }});
    doc.blocks.emplace_back(
        block::Subheading{i18n::tr("help-panels-engine-stats-throughput-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("board-stats-visits-per-second", "help-panels-engine-stats-visits-rate-text"),
        message_term("board-stats-visits", "help-panels-engine-stats-visits-text"),
    }});
    doc.blocks.emplace_back(
        block::Subheading{i18n::tr("help-panels-engine-stats-traffic-heading")});
    // The two rates share one row and the five running totals another, their labels in the order
    // of the ids. A traffic counter added to the panel needs its id in one of these lists.
    doc.blocks.emplace_back(block::Terms{{
        listed_term({"board-stats-in-per-second", "board-stats-out-per-second"},
                    "help-panels-engine-stats-io-text"),
        listed_term({"board-stats-read", "board-stats-lines-read", "board-stats-written",
                     "board-stats-lines-written", "board-stats-unparsed"},
                    "help-panels-engine-stats-totals-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-engine-stats-queue-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("board-stats-in-flight", "help-panels-engine-stats-in-flight-text"),
        message_term("board-stats-queued", "help-panels-engine-stats-queued-text"),
        message_term("board-stats-positions", "help-panels-engine-stats-positions-text"),
    }});
    doc.blocks.emplace_back(
        block::Subheading{i18n::tr("help-panels-engine-stats-process-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("board-stats-state", "help-panels-engine-stats-state-text"),
        listed_term({"board-stats-uptime", "board-stats-memory", "board-stats-restarts"},
                    "help-panels-engine-stats-life-text"),
        listed_term({"board-stats-version", "board-stats-model"},
                    "help-panels-engine-stats-build-text"),
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-panels-engine-stats-tip")});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::EngineStatus, HelpPage::HowAnalysisWorks, HelpPage::EngineLogs,
                        HelpPage::Troubleshooting, HelpPage::SettingsAnalysis}});
    return doc;
}

HelpDoc move_controls(const PageContext&) {
    using input::actions::Action;
    // Two sentences name the same pair of buttons, so the arguments are built once. The labels are
    // those of the panel's buttons, while the command table between the sentences lists the
    // actions PrevMistake and NextMistake.
    const i18n::FluentArgs finding_buttons{{"prev", message_label("board-controls-prev-finding")},
                                           {"next", message_label("board-controls-next-finding")}};
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-move-controls-lead");
    doc.blocks.reserve(14);
    doc.blocks.push_back(record_figure(record_fig::MOVE_CONTROLS));
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-move-controls-moves-heading")});
    doc.blocks.emplace_back(block::Terms{
        {message_term("help-panels-move-controls-box", "help-panels-move-controls-box-text")}});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-move-controls-moves")});
    // Listed from the start of the game to its end, back steps before forward ones with the long
    // steps on the outside, and autoplay last.
    doc.blocks.emplace_back(block::CommandTable{
        {Action::GoStart, Action::StepBack10, Action::StepBack, Action::StepForward,
         Action::StepForward10, Action::GoEnd, Action::ToggleAutoplay}});
    doc.blocks.emplace_back(
        block::Subheading{i18n::tr("help-panels-move-controls-findings-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-panels-move-controls-findings", finding_buttons)});
    doc.blocks.emplace_back(block::CommandTable{{Action::PrevMistake, Action::NextMistake}});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-move-controls-count", "help-panels-move-controls-count-text"),
        message_term("board-controls-filter", "help-panels-move-controls-filter-text"),
    }});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-panels-move-controls-before", finding_buttons)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-move-controls-place-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-move-controls-place")});
    doc.blocks.push_back(record_figure(record_fig::MOVE_CONTROLS_PLACE));
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Stepping, HelpPage::FindingsWalk, HelpPage::Autoplay,
                        HelpPage::Findings, HelpPage::PanelChart}});
    return doc;
}

// Builds the Players page: four rows on what the panel shows, then where it sits. The record
// figures include no live one for this panel, so the page has only the figure that marks its
// place.
HelpDoc players(const PageContext&) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-panels-players-lead");
    doc.blocks.reserve(5);
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-panels-players-name", "help-panels-players-name-text"),
        message_term("help-panels-players-clock", "help-panels-players-clock-text"),
        message_term("help-panels-players-captures", "help-panels-players-captures-text"),
        message_term("board-players-to-play", "help-panels-players-to-play-text"),
    }});
    // This heading is borrowed from the Move Controls page, so editing that message changes both
    // pages.
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-panels-move-controls-place-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-panels-players-place")});
    doc.blocks.push_back(record_figure(record_fig::PLAYERS_PLACE));
    doc.blocks.emplace_back(block::SeeAlso{{HelpPage::PanelGameInfo, HelpPage::PanelBoard}});
    return doc;
}

}  // namespace moriv::app::help::pages::panels
