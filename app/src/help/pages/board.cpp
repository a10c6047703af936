// The board chapter: reading the board, the engine's candidates and lines, the ownership,
// policy and loss-dot layers, the variation letters, the board's buttons and menu, and the
// board and stone themes.
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <imgui.h>

#include "areas.h"
#include "board/overlay_buttons.h"
#include "help/examples/board_views.h"
#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/choices.h"
#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "settings/candidate_text.h"

namespace moriv::app::help::pages::board {
namespace {

using input::actions::Action;

// The index picks an example within the Board family, and this chapter uses 0 to 13 once each, in
// page order: 0 and 1 in reading(), 2 and 3 in candidates(), on to 11 to 13 in themes(). It is a
// plain number, so reordering the examples changes which picture a page shows without any compile
// error here.
HelpFigure board_figure(std::uint8_t index) {
    return chapter_figure(examples::Family::Board, index);
}

// A setting's place in the Settings window from its tab's and its row's messages.
std::string setting_place(std::string_view tab_id, std::string_view setting_id) {
    // Both parameters are message ids, looked up here, and they share one type. Swapping them at a
    // call would still compile and would hand setting_path the row where it takes the tab.
    return setting_path(i18n::tr(tab_id), i18n::tr(setting_id));
}

// The engine's-choice blue the board and the figures' legend draw, as a swatch (red, green,
// blue, alpha from the high byte down).
std::uint32_t best_swatch() {
    // ImU32 keeps its channels where Dear ImGui's IM_COL32_*_SHIFT macros put them, and that
    // layout is a build option. Reading each channel through its macro keeps the result right
    // under either layout. With ImGui's default order, red 0x11, green 0x22, blue 0x33 and alpha
    // 0xFF are stored as 0xFF332211 and come out as 0x112233FF.
    constexpr ImU32 c = examples::board::BEST_COLOUR;
    const auto channel = [](int shift) {
        // The mask drops the channels above the wanted one, which the shift alone would leave in
        // the high bits.
        return (c >> shift) & 0xFFU;
    };
    // The target positions are fixed numbers, since the swatch format does not follow ImGui's
    // build option. The channels are unsigned, so moving one with its top bit set up by 24 does
    // not overflow a signed int.
    return (channel(IM_COL32_R_SHIFT) << 24) | (channel(IM_COL32_G_SHIFT) << 16) |
           (channel(IM_COL32_B_SHIFT) << 8) | channel(IM_COL32_A_SHIFT);
}

// A Terms row on a layer button: the command's plain label, the button's own icon.
HelpTerm layer_button_term(Action toggle, std::string_view text_id) {
    // command_term takes an action and finished text, so the id is translated here first; the
    // callers in menu() pass ids only.
    HelpTerm t = command_term(toggle, i18n::tr(text_id));
    // The lookup may come back empty, and then the icon stays as command_term left it, so a toggle
    // without a button still gets a usable row. The icon's value is narrowed to eight bits, which
    // holds only as long as it is 255 or less.
    if (const auto icon = ::moriv::app::board::layer_button_icon(toggle))
        t.icon = static_cast<std::uint8_t>(*icon);
    return t;
}

// Terms rows of a choice's messages and the help's line on each, in order.
std::vector<HelpTerm> choice_terms(
    std::span<const std::pair<std::string_view, std::string_view>> rows) {
    // The span lets tables of different lengths share this loop, from the 2 rows of PICTURE to the
    // 17 of ROWS. Those tables hold message ids, not text, so they can be static while the words
    // are still looked up on each call. An empty span gives an empty vector.
    std::vector<HelpTerm> out;
    out.reserve(rows.size());
    for (const auto& [term_id, text_id] : rows)
        out.push_back(message_term(term_id, text_id));
    return out;
}

}  // namespace

// The pages of this chapter share one shape: set the lead, append blocks in the order the reader
// meets them, close with the related pages, and return the document by value. Nothing translated
// is kept between calls, so a page built again reads the catalogue again. The context is left
// unnamed where a page has no use for it; the pages that name it pass it to key_args.
HelpDoc reading(const PageContext&) {
    // The array length is written out, so it must change together with the rows. A row too many
    // fails to compile, but a row too few compiles and leaves a pair of empty ids at the end,
    // which choice_terms would still turn into a term.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> STYLES{{
        {"settings-display-coordinates-default", "help-board-reading-style-default"},
        {"settings-display-coordinates-gtp", "help-board-reading-style-gtp"},
        {"settings-display-coordinates-from-top", "help-board-reading-style-from-top"},
        {"settings-display-coordinates-kanji", "help-board-reading-style-kanji"},
    }};
    HelpDoc doc;
    doc.lead = i18n::tr("help-board-reading-lead");
    // The figure is the number of blocks appended below, 13 here, so the vector allocates once. It
    // is not a limit: a block added without raising it costs a reallocation and nothing else. The
    // other pages follow the same habit.
    doc.blocks.reserve(13);
    doc.blocks.emplace_back(block::Figure{board_figure(0)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-reading-parts-heading")});
    // The helpers differ in what they expect. message_term takes two message ids, command_term
    // takes an action and already translated text, and text_term, used on later pages, takes a
    // translated term and the id of its explanation. The strings look alike to the compiler, so an
    // id passed where text is expected is not caught.
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-board-reading-stones", "help-board-reading-stones-text"),
        message_term("help-board-reading-last", "help-board-reading-last-text"),
        message_term("help-board-reading-stars", "help-board-reading-stars-text"),
        command_term(Action::ToggleCoordinates, i18n::tr("help-board-reading-coordinates-text")),
        command_term(Action::ToggleMoveNumbers, i18n::tr("help-board-reading-numbers-text")),
        message_term("board-menu-margin", "help-board-reading-margin-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-reading-styles-heading")});
    // The name "setting" has to match the placeholder in the message in every language; the path
    // is built from the tab's and row's own messages, so renaming either in the catalogue carries
    // through to this sentence.
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-board-reading-styles",
        {{"setting", setting_place("settings-tab-display", "settings-display-coordinates")}})});
    doc.blocks.emplace_back(block::Terms{choice_terms(STYLES)});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-board-reading-styles-files")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-reading-moving-heading")});
    doc.blocks.emplace_back(block::Figure{board_figure(1)});
    // with_label takes the sentence's id, the name of its argument and the id of the label to put
    // there. The label used here is the same message that heads the "go to" row in menu(), so the
    // two pages name the item alike.
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-board-reading-wheel"),
        i18n::tr("help-board-reading-shift", {{"key", chord_span("Shift")}}),
        with_label("help-board-reading-go-to", "item", "help-board-menu-go-to"),
    }});
    doc.blocks.emplace_back(
        block::CommandTable{{Action::ToggleCoordinates, Action::ToggleMoveNumbers,
                             Action::StepForward, Action::StepBack}});
    // F6 is spelled out as a chord rather than derived from an action, as is Shift above. If that
    // key changes, this line and the two F6 mentions in menu() have to be edited by hand.
    doc.blocks.emplace_back(
        block::Tip{i18n::tr("help-board-reading-per-board", {{"f6", chord_span("F6")}})});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Candidates, HelpPage::BoardMenu, HelpPage::BoardThemes,
                        HelpPage::Stepping, HelpPage::SettingsDisplay}});
    return doc;
}

HelpDoc candidates(const PageContext&) {
    using ::moriv::app::settings::TextField;
    // Rows are keyed by the settings enumerator, so the name shown comes from
    // i18n::board_field_name and only the explanation belongs to this chapter. Nothing checks that
    // the table covers the enum: a new TextField value stays out of the page until a row is added
    // and the length of 10 is raised.
    static constexpr std::array<std::pair<TextField, std::string_view>, 10> FIELDS{{
        {TextField::ScoreDelta, "help-board-field-score-delta"},
        {TextField::WinrateDelta, "help-board-field-winrate-delta"},
        {TextField::Score, "help-board-field-score"},
        {TextField::Winrate, "help-board-field-winrate"},
        {TextField::Visits, "help-board-field-visits"},
        {TextField::VisitShare, "help-board-field-visit-share"},
        {TextField::BehindBest, "help-board-field-behind-best"},
        {TextField::Prior, "help-board-field-prior"},
        {TextField::Rank, "help-board-field-rank"},
        {TextField::Order, "help-board-field-order"},
    }};
    // choice_terms cannot build these rows, because the left side is an enumerator and not a
    // message id.
    std::vector<HelpTerm> fields;
    fields.reserve(FIELDS.size());
    for (const auto& [field, text_id] : FIELDS)
        fields.push_back(text_term(i18n::board_field_name(field), text_id));

    // This row is built ahead of the others because it also needs a swatch, which text_term is not
    // given. The remaining marker rows are complete as soon as they are made, so they are written
    // inline.
    HelpTerm best =
        text_term(i18n::tr("help-board-candidates-best"), "help-board-candidates-best-text");
    // This has to come before the row is moved into the Terms block below; set afterwards, the
    // colour would land on the moved-from local and never reach the page.
    best.swatch = best_swatch();

    HelpDoc doc;
    doc.lead = i18n::tr("help-board-candidates-lead");
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Figure{board_figure(2)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-candidates-marker-heading")});
    // Rows whose explanation names a setting or a menu item pass it as a third argument, keyed by
    // the placeholder's name. best is moved from here and must not be read again.
    doc.blocks.emplace_back(block::Terms{{
        std::move(best),
        text_term(i18n::tr("help-board-candidates-class"), "help-board-candidates-class-text"),
        text_term(i18n::tr("help-board-candidates-lines"), "help-board-candidates-lines-text"),
        text_term(
            i18n::tr("help-board-candidates-low"), "help-board-candidates-low-text",
            {{"setting", setting_place("settings-tab-analysis", "settings-analysis-low-visits")}}),
        text_term(i18n::tr("help-board-candidates-faint"), "help-board-candidates-faint-text",
                  {{"setting", setting_place("settings-tab-analysis",
                                             "settings-analysis-candidate-min-opacity")}}),
        text_term(i18n::tr("help-board-candidates-next"), "help-board-candidates-next-text",
                  {{"item", message_label("board-menu-next-move")}}),
        text_term(
            i18n::tr("help-board-candidates-halo"), "help-board-candidates-halo-text",
            {{"setting", setting_place("settings-tab-theme", "settings-theme-result-halos")}}),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-board-candidates-colors")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-candidates-text-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-board-candidates-text", {{"menu", message_label("board-menu-candidate-text")}})});
    doc.blocks.emplace_back(block::Figure{board_figure(3)});
    // The vector is handed over instead of copied, so fields is spent after this line. It was
    // filled before the document was started, but its place on the page is decided here, right
    // after the figure it explains.
    doc.blocks.emplace_back(block::Terms{std::move(fields)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-candidates-using-heading")});
    // The last bullet uses menu_path, which takes the action itself, while the setting path is put
    // together from two message ids. policy() passes the same "guess" argument for the same
    // action.
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-board-candidates-click"),
        i18n::tr("help-board-candidates-preview",
                 {{"item", message_label("board-menu-preview-playout")}}),
        i18n::tr("help-board-candidates-shown",
                 {{"setting",
                   setting_place("settings-tab-analysis", "settings-analysis-candidates-shown")}}),
        i18n::tr("help-board-candidates-marked"),
        i18n::tr("help-board-candidates-guess", {{"guess", menu_path(Action::ToggleGuessMode)}}),
    }});
    doc.blocks.emplace_back(block::CommandTable{{Action::ToggleCandidates}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::LinePreview, HelpPage::Numbers, HelpPage::MistakeClasses,
                        HelpPage::PanelCandidates, HelpPage::SettingsAnalysis}});
    return doc;
}

HelpDoc line(const PageContext&) {
    // The menu row as a right click on a candidate at D4 of a 9×9 board names it, in the
    // coordinate style the reader's board edges show.
    namespace coords = i18n::coordinates;
    // Column and row count from 0 at the top left: column 3 after A, B and C is D, and row 5 of 9
    // is 9 - 5 = 4, hence D4. Passing 4 as the row would name D5. The style is asked for on each
    // call, so the sample follows the current setting.
    const std::string sample = coords::vertex_name(coords::style(), 3, 5, 9);
    // The message takes the pass flag as the word "no" beside the vertex, because the sample is a
    // point on the board. label_span is applied to the finished text, after the vertex is filled
    // in, so the whole row is marked as one label.
    const std::string add_item = label_span(
        i18n::tr("board-menu-add-variation-of", {{"is_pass", "no"}, {"vertex", sample}}));

    HelpDoc doc;
    doc.lead = i18n::tr("help-board-line-lead");
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Figure{board_figure(4)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-line-step-heading")});
    // Steps is used instead of Bullets because the order counts: the menu item named in the first
    // step has to be ticked before the following steps apply.
    doc.blocks.emplace_back(block::Steps{{
        with_label("help-board-line-step-tick", "item", "board-menu-preview-playout"),
        i18n::tr("help-board-line-step-rest"),
        i18n::tr("help-board-line-step-leave"),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-board-line-while")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-line-add-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-board-line-add")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-board-line-add-middle"),
        i18n::tr("help-board-line-add-menu", {{"item", add_item}}),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-board-line-add-after")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-line-elsewhere-heading")});
    // The first two terms take their names from the area editors through areas::name, so they
    // change along with the editors. The third has no single editor behind it and uses a message
    // of this chapter. The column and option names are likewise the messages of the board's own
    // interface.
    doc.blocks.emplace_back(block::Terms{{
        text_term(areas::name(areas::Editor::Candidates), "help-board-line-from-candidates",
                  {{"option", message_label("board-candidates-hover-moves")}}),
        text_term(areas::name(areas::Editor::Moves), "help-board-line-from-moves",
                  {{"best", message_label("board-position-column-best")}}),
        message_term("help-board-line-graphs", "help-board-line-from-graph"),
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-board-line-tip")});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Candidates, HelpPage::Variations, HelpPage::PanelMoves,
                        HelpPage::PanelGraph, HelpPage::UndoRedo}});
    return doc;
}

// The context is needed only for key_args, which supplies the key arguments of the two paragraphs
// that introduce a toggle.
HelpDoc ownership(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-board-ownership-lead");
    doc.blocks.reserve(10);
    doc.blocks.emplace_back(block::Figure{board_figure(5)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-ownership-shading-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-board-ownership-shading", key_args(ctx, Action::ToggleOwnership))});
    // The first row names its setting twice, once as the term and once at the end of the settings
    // path, both from one id. It goes through text_term because its explanation takes an argument;
    // the second row takes none, so message_term is enough.
    doc.blocks.emplace_back(block::Terms{{
        text_term(i18n::tr("settings-analysis-territory-shown"), "help-board-ownership-shown-text",
                  {{"setting",
                    setting_place("settings-tab-analysis", "settings-analysis-territory-shown")}}),
        message_term("settings-analysis-territory-strength", "help-board-ownership-strength-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-ownership-dead-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-board-ownership-dead", key_args(ctx, Action::ToggleDeathMarks))});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-board-ownership-dead-rule"),
        i18n::tr("help-board-ownership-dead-visits"),
        i18n::tr("help-board-ownership-dead-steady"),
    }});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-board-ownership-dead-guess")});
    // These are the two actions whose keys the paragraphs above mention. A layer added to this
    // page belongs in both places.
    doc.blocks.emplace_back(
        block::CommandTable{{Action::ToggleOwnership, Action::ToggleDeathMarks}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Scoring, HelpPage::PanelChart, HelpPage::SettingsAnalysis}});
    return doc;
}

HelpDoc policy(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-board-policy-lead");
    doc.blocks.reserve(8);
    doc.blocks.emplace_back(block::Figure{board_figure(6)});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-board-policy-what", key_args(ctx, Action::TogglePolicy))});
    // Only the last bullet takes an argument, and its menu path comes from the action, so the
    // sentence does not repeat where the command sits.
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-board-policy-size"),
        i18n::tr("help-board-policy-small"),
        i18n::tr("help-board-policy-guess", {{"guess", menu_path(Action::ToggleGuessMode)}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-policy-use-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-board-policy-use")});
    // The Move tool's own letter, which the keymap does not hold.
    doc.blocks.emplace_back(block::Warning{
        i18n::tr("help-board-policy-region",
                 {{"tool", message_label("board-shelf-move")}, {"key", chord_span("R")}})});
    // The table is made of actions, so the literal R from the warning above gets no row here.
    doc.blocks.emplace_back(block::CommandTable{{Action::TogglePolicy}});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Candidates, HelpPage::Numbers, HelpPage::Findings, HelpPage::GuessMode}});
    return doc;
}

HelpDoc dots(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-board-dots-lead");
    doc.blocks.reserve(6);
    doc.blocks.emplace_back(block::Figure{board_figure(7)});
    // The action given to key_args is the one listed in the table below; if they differed, the
    // sentence and the table would describe different commands.
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-board-dots-what", key_args(ctx, Action::ToggleEvalDots))});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-board-dots-color", "help-board-dots-color-text"),
        message_term("help-board-dots-size", "help-board-dots-size-text"),
        message_term("help-board-dots-none", "help-board-dots-none-text"),
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-board-dots-tip")});
    doc.blocks.emplace_back(block::CommandTable{{Action::ToggleEvalDots}});
    doc.blocks.emplace_back(block::SeeAlso{{HelpPage::MistakeClasses, HelpPage::Accuracy,
                                            HelpPage::FindingsWalk, HelpPage::PanelChart}});
    return doc;
}

HelpDoc letters(const PageContext& ctx) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-board-letters-lead");
    doc.blocks.reserve(6);
    doc.blocks.emplace_back(block::Figure{board_figure(8)});
    // Only the toggle's key goes into this sentence. The two sibling commands are left to the
    // table further down, after the paragraph on following a variation.
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-board-letters-what", key_args(ctx, Action::ToggleVariationLetters))});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-board-letters-order"),
        i18n::tr("help-board-letters-colors"),
        i18n::tr("help-board-letters-marker"),
        i18n::tr("help-board-letters-hidden"),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-board-letters-follow")});
    // The sibling commands stand beside the toggle because they move between the variations that
    // the letters mark.
    doc.blocks.emplace_back(block::CommandTable{
        {Action::ToggleVariationLetters, Action::NextSibling, Action::PrevSibling}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Variations, HelpPage::PanelTree, HelpPage::Playing}});
    return doc;
}

HelpDoc menu(const PageContext&) {
    // The right-click menu's rows, in the order the menu shows them.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> ROWS{{
        {"board-menu-add-variation", "help-board-menu-add-text"},
        {"help-board-menu-go-to", "help-board-menu-go-to-text"},
        {"board-menu-candidate-text", "help-board-menu-candidate-text-text"},
        {"board-menu-candidate-count", "help-board-menu-candidate-count-text"},
        {"board-menu-candidate-threshold", "help-board-menu-candidate-threshold-text"},
        {"board-menu-candidate-min-visits", "help-board-menu-candidate-min-visits-text"},
        {"board-menu-numbers", "help-board-menu-numbers-text"},
        {"help-board-menu-layers", "help-board-menu-layers-text"},
        {"board-menu-preview-playout", "help-board-menu-preview-text"},
        {"board-menu-next-move", "help-board-menu-next-text"},
        {"board-menu-board-buttons", "help-board-menu-show-buttons-text"},
        {"board-menu-orientation", "help-board-menu-orientation-text"},
        {"board-menu-panel", "help-board-menu-panel-text"},
        {"board-menu-theme", "help-board-menu-theme-text"},
        {"board-menu-margin", "help-board-menu-margin-text"},
        {"board-menu-area", "help-board-menu-area-text"},
        {"areas-menu-help", "help-board-menu-help-text"},
    }};
    // Four parts follow in turn: the buttons, the right-click menu, the keys, and turning the
    // view. Unlike the other pages, this one puts a subheading ahead of its first figure, since
    // each part needs its own heading.
    HelpDoc doc;
    doc.lead = i18n::tr("help-board-menu-lead");
    doc.blocks.reserve(17);
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-menu-buttons-heading")});
    doc.blocks.emplace_back(block::Figure{board_figure(9)});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-board-menu-buttons")});
    // Each row goes through layer_button_term so that the page shows the same icon as the button
    // on the board. The order is repeated by the first five entries of the command table below.
    doc.blocks.emplace_back(block::Terms{{
        layer_button_term(Action::ToggleCandidates, "help-board-menu-candidates"),
        layer_button_term(Action::ToggleOwnership, "help-board-menu-ownership"),
        layer_button_term(Action::TogglePolicy, "help-board-menu-policy"),
        layer_button_term(Action::ToggleEvalDots, "help-board-menu-eval-dots"),
        layer_button_term(Action::ToggleDeathMarks, "help-board-menu-death-marks"),
    }});
    // The row named here is also listed in ROWS, under the same message id, so the reader finds
    // identical wording a little further down.
    doc.blocks.emplace_back(block::Paragraph{
        with_label("help-board-menu-buttons-hide", "item", "board-menu-board-buttons")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-menu-menu-heading")});
    doc.blocks.emplace_back(block::Figure{board_figure(10)});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-board-menu-menu")});
    // Most terms are the menu's own messages. The "go to" and "layers" rows use messages of the
    // help instead, so a change to those menu texts has to be carried over to the help by hand.
    doc.blocks.emplace_back(block::Terms{choice_terms(ROWS)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-menu-keys-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-board-menu-keys", {{"f6", chord_span("F6")}})});
    // The last three actions change what the board shows but have no row among the buttons above,
    // so this table is longer than that list.
    doc.blocks.emplace_back(block::CommandTable{{
        Action::ToggleCandidates,
        Action::ToggleOwnership,
        Action::TogglePolicy,
        Action::ToggleEvalDots,
        Action::ToggleDeathMarks,
        Action::ToggleCoordinates,
        Action::ToggleMoveNumbers,
        Action::ToggleVariationLetters,
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-menu-orientation-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-board-menu-orientation", {{"f6", chord_span("F6")}})});
    // Turning the view has its own table under its own heading, apart from the layer toggles.
    doc.blocks.emplace_back(
        block::CommandTable{{Action::RotateView, Action::FlipView, Action::ResetView}});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-board-menu-tip")});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::PanelBoard, HelpPage::Candidates, HelpPage::LinePreview,
                        HelpPage::BoardThemes, HelpPage::Areas}});
    return doc;
}

HelpDoc themes(const PageContext&) {
    using Rows = std::pair<std::string_view, std::string_view>;
    // The term ids come from the settings and the explanations from the help, so a theme has the
    // same name in both places. A new board theme needs a row here and a length of 7.
    static constexpr std::array<Rows, 6> BOARDS{{
        {"settings-theme-board-kaya", "help-board-themes-kaya"},
        {"settings-theme-board-light-wood", "help-board-themes-light-wood"},
        {"settings-theme-board-walnut", "help-board-themes-walnut"},
        {"settings-theme-board-slate", "help-board-themes-slate"},
        {"settings-theme-board-paper", "help-board-themes-paper"},
        {"settings-theme-board-night", "help-board-themes-night"},
    }};
    static constexpr std::array<Rows, 2> PICTURE{{
        {"board-menu-tile", "help-board-themes-tile-text"},
        {"board-menu-opacity", "help-board-themes-opacity-text"},
    }};
    // Night is both a board and a stone theme, so the stone's explanation has an id ending in
    // "-stones". Using the shorter id would compile and print the board's description under the
    // stone.
    static constexpr std::array<Rows, 4> STONES{{
        {"settings-theme-stone-flat", "help-board-themes-flat"},
        {"settings-theme-stone-worn", "help-board-themes-worn"},
        {"settings-theme-stone-glossy", "help-board-themes-glossy"},
        {"settings-theme-stone-night", "help-board-themes-night-stones"},
    }};
    static constexpr std::array<Rows, 4> MARKS{{
        {"settings-theme-last-move-ring", "help-board-themes-last-move-ring"},
        {"settings-theme-last-move-corner-flag", "help-board-themes-last-move-corner-flag"},
        {"settings-theme-last-move-number", "help-board-themes-last-move-number"},
        {"settings-theme-last-move-none", "help-board-themes-last-move-none"},
    }};
    HelpDoc doc;
    doc.lead = i18n::tr("help-board-themes-lead");
    doc.blocks.reserve(18);
    doc.blocks.emplace_back(block::Figure{board_figure(11)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-themes-choose-heading")});
    // The first step names three menu labels at once, each with its own placeholder. Swapping two
    // of them still compiles and sends the reader to the wrong submenu.
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-board-themes-step-menu", {{"theme", message_label("board-menu-theme")},
                                                 {"board", message_label("board-menu-board")},
                                                 {"stones", message_label("board-menu-stones")}}),
        i18n::tr("help-board-themes-step-hover"),
        i18n::tr("help-board-themes-step-click"),
    }});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-board-themes-settings",
                 {{"setting", setting_place("settings-tab-theme", "settings-theme-board")}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-themes-boards-heading")});
    doc.blocks.emplace_back(block::Terms{choice_terms(BOARDS)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-themes-images-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        with_label("help-board-themes-images", "choose", "board-menu-choose-file")});
    // These rows describe how a picture is laid on the board, so they follow the paragraph on
    // choosing a file and stay out of the list of built-in boards.
    doc.blocks.emplace_back(block::Terms{choice_terms(PICTURE)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-themes-stones-heading")});
    doc.blocks.emplace_back(block::Figure{board_figure(12)});
    doc.blocks.emplace_back(block::Terms{choice_terms(STONES)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-board-themes-last-move-heading")});
    // Two ways to the same choice are given: the stones submenu and the full settings path. The
    // row names below come from the settings messages.
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-board-themes-last-move",
                 {{"stones", message_label("board-menu-stones")},
                  {"setting", setting_place("settings-tab-theme", "settings-theme-last-move")}})});
    doc.blocks.emplace_back(block::Figure{board_figure(13)});
    doc.blocks.emplace_back(block::Terms{choice_terms(MARKS)});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-board-themes-tip")});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Themes, HelpPage::SettingsTheme, HelpPage::MistakeClasses}});
    return doc;
}

}  // namespace moriv::app::help::pages::board
