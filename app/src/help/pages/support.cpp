// The Help and feedback chapter: keyboard shortcuts, screen readers, feedback, translation and
// the application's log.
#include "help/pages/support.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "areas.h"
#include "help/examples/figures.h"
#include "help/pages/page_parts.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "logs.h"

namespace moriv::app::help::pages {

std::string menu_breadcrumb(const std::string& tab) {
    using input::actions::Action;
    std::string path;
    if (const std::optional<MenuPlace> place = menu_of_command(Action::ShowSettings))
        path = place->title + std::string(PATH_SEPARATOR) + place->label;
    else
        path = input::actions::texts(Action::ShowSettings).first;
    path += PATH_SEPARATOR;
    path += tab;
    return label_span(path);
}

namespace support {
namespace {

using input::actions::Action;
namespace km = input::keymap;

HelpFigure support_figure(std::uint8_t index) {
    return HelpFigure{static_cast<std::uint8_t>(examples::Family::Support), index};
}

// The command of the first binding of Esc with no modifier at all; none when nothing binds it.
std::optional<Action> plain_escape_command(const km::Keymap& keys) {
    const std::optional<km::Key> esc = km::key_from_name("Escape");
    for (const km::KeyBinding& b : keys.bindings) {
        const km::KeyChord& c = b.chord;
        if (esc && c.key == *esc && !c.alt && !c.ctrl && !c.shift && !c.mac_cmd && !c.command)
            return b.action;
    }
    return std::nullopt;
}

// F6 and Shift+F6, those of them the keymap gives a command (which then keeps the key from
// moving between areas), as key caps joined by a comma; "" for none.
std::string area_keys_taken(const km::Keymap* keymap) {
    std::string out;
    if (keymap == nullptr)
        return out;
    for (const std::string_view chord : {"F6", "Shift+F6"}) {
        const std::optional<km::KeyChord> wanted = km::parse_shortcut(chord);
        const bool bound =
            wanted && std::any_of(keymap->bindings.begin(), keymap->bindings.end(),
                                  [&](const km::KeyBinding& b) { return b.chord == *wanted; });
        if (bound)
            out += (out.empty() ? "" : ", ") + chord_span(chord);
    }
    return out;
}

}  // namespace

std::vector<HelpBlock> command_group_blocks(std::span<const input::actions::CommandGroup> groups) {
    std::vector<HelpBlock> out;
    for (const input::actions::CommandGroup& g : groups) {
        std::vector<Action> commands = input::actions::group_actions(g);
        if (commands.empty())
            continue;
        out.emplace_back(block::Subheading{g.title});
        out.emplace_back(block::CommandTable{std::move(commands)});
    }
    return out;
}

HelpDoc keys(const PageContext& ctx) {
    const std::string mac = ctx.apple_keys ? "yes" : "no";
    const std::string settings_path = menu_breadcrumb(i18n::tr("settings-tab-keys"));
    std::vector<HelpTerm> presets;
    std::vector<km::KeyPreset> all;
    for (std::size_t p = 0; p < km::PRESET_COUNT; ++p)
        all.push_back(static_cast<km::KeyPreset>(p));
    for (km::PresetEntry& e : km::preset_entries(all))
        presets.push_back(HelpTerm{std::move(e.name), std::move(e.description), std::nullopt, 255});

    std::vector<std::string> esc_items = {
        i18n::tr("help-support-keys-esc-menu"), i18n::tr("help-support-keys-esc-box"),
        i18n::tr("help-support-keys-esc-drag"), i18n::tr("help-support-keys-esc-window"),
        i18n::tr("help-support-keys-esc-mode"),
    };
    if (ctx.keymap != nullptr) {
        if (const std::optional<Action> a = plain_escape_command(*ctx.keymap)) {
            esc_items.push_back(
                i18n::tr("help-support-keys-esc-command", {{"command", command_label(*a)}}));
        }
    }
    const std::vector<input::actions::CommandGroup> groups = input::actions::command_groups();
    std::vector<HelpBlock> group_blocks = command_group_blocks(groups);

    HelpDoc doc;
    doc.blocks.reserve(25 + group_blocks.size());
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-keys-presets-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-support-keys-presets",
                                  {{"first", label_span(km::preset_name(km::KeyPreset::Katrain))},
                                   {"path", settings_path}})});
    doc.blocks.emplace_back(block::Terms{std::move(presets)});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-keys-compare")});
    doc.blocks.emplace_back(block::Figure{support_figure(0)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-keys-window-heading")});
    const std::string key = ctx.keymap != nullptr
                                ? shortcut_or_menu_path(ctx, Action::ShowShortcuts)
                                : menu_path(Action::ShowShortcuts);
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-support-keys-window",
                 {{"key", key}, {"customize", label_span(i18n::tr("menu-shortcuts-customize"))}})});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowShortcuts, Action::ShowSettings}});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-keys-typing-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-keys-typing")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-support-keys-typing-chords", {{"mac", mac}}),
        i18n::tr("help-support-keys-typing-fkeys"),
        i18n::tr("help-support-keys-typing-rest"),
        i18n::tr("help-support-keys-typing-menus"),
        i18n::tr("help-support-keys-typing-window"),
    }});
    doc.blocks.emplace_back(block::Figure{support_figure(1)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-keys-menus-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-keys-menus", {{"mac", mac}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-keys-esc-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-support-keys-esc", {{"esc", chord_span("Esc")}})});
    doc.blocks.emplace_back(block::Bullets{std::move(esc_items)});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-keys-esc-enter")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-keys-controls-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-support-keys-controls",
                 {{"tab", chord_span("Tab")}, {"shift_tab", chord_span("Shift+Tab")}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-support-keys-controls-use", {{"tab", chord_span("Tab")}, {"f6", chord_span("F6")}})});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-support-keys-controls-areas", {{"f6", chord_span("F6")},
                                                      {"shift_f6", chord_span("Shift+F6")},
                                                      {"tab", chord_span("Tab")}})});
    if (const std::string taken = area_keys_taken(ctx.keymap); !taken.empty())
        doc.blocks.emplace_back(block::Paragraph{
            i18n::tr("help-support-keys-controls-areas-taken", {{"keys", taken}})});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-support-keys-controls-lists", {{"tab", chord_span("Tab")}})});
    const auto step = [&ctx](Action a) {
        return ctx.keymap != nullptr ? shortcut_or_menu_path(ctx, a) : menu_path(a);
    };
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-support-keys-controls-commands",
                 {{"back", step(Action::StepBack)}, {"forward", step(Action::StepForward)}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-keys-all-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-support-keys-all", {{"path", settings_path}})});
    for (HelpBlock& b : group_blocks)
        doc.blocks.push_back(std::move(b));
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::SettingsKeys, HelpPage::UsingHelp, HelpPage::Stepping}});
    doc.lead = i18n::tr("help-support-keys-lead");
    return doc;
}

HelpDoc access(const PageContext& ctx) {
    const std::string board = label_span(areas::area_label(areas::Editor::Board));
    const std::string comment = label_span(areas::area_label(areas::Editor::Comment));
    const std::string grid = label_span(i18n::tr("board-access-name"));
    const auto step = [&ctx](Action a) {
        return ctx.keymap != nullptr ? shortcut_or_menu_path(ctx, a) : menu_path(a);
    };
    HelpDoc doc;
    doc.lead = i18n::tr("help-support-access-lead");
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-support-access-names", {{"board", board}, {"comment", comment}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-access-board-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-support-access-board", {{"grid", grid}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-access-board-play")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-access-steps-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-support-access-steps",
                 {{"back", step(Action::StepBack)}, {"forward", step(Action::StepForward)}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-access-typing-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-access-typing")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-access-tables-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-access-tables")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-access-notices-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-access-notices")});
    return doc;
}

HelpDoc feedback(const PageContext&) {
    const std::string bug = command_label(Action::ReportBug);
    const std::string idea = command_label(Action::MakeSuggestion);
    HelpDoc doc;
    doc.lead = i18n::tr("help-support-feedback-lead", {{"bug", bug}, {"idea", idea}});
    doc.blocks.reserve(15);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-feedback-figure")});
    doc.blocks.emplace_back(block::Figure{support_figure(2)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-feedback-bug-heading")});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-support-feedback-bug-open", {{"bug", bug}}),
        i18n::tr("help-support-feedback-bug-describe"),
        i18n::tr("help-support-feedback-bug-game",
                 {{"include", message_label("files-feedback-include-game")}}),
        i18n::tr("help-support-feedback-bug-send",
                 {{"send", message_label("files-feedback-send")}}),
    }});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-support-feedback-idea", {{"idea", idea}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-feedback-sent-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-support-feedback-sent-words", "help-support-feedback-sent-words-text"),
        message_term("help-support-feedback-sent-game", "help-support-feedback-sent-game-text"),
        message_term("help-support-feedback-sent-computer",
                     "help-support-feedback-sent-computer-text"),
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-support-feedback-tip")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-feedback-auto-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-support-feedback-auto",
                                  {{"path", menu_breadcrumb(i18n::tr("settings-tab-general"))}})});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-support-feedback-auto-error", "help-support-feedback-auto-error-text"),
        message_term("help-support-feedback-auto-computer",
                     "help-support-feedback-auto-computer-text"),
        message_term("help-support-feedback-auto-never", "help-support-feedback-auto-never-text"),
    }});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-support-feedback-statistics",
                                  {{"statistics", message_label("settings-general-statistics")}})});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-support-feedback-caution")});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ReportBug, Action::MakeSuggestion}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::EngineLogs, HelpPage::Logs, HelpPage::Troubleshooting}});
    return doc;
}

HelpDoc translate(const PageContext&) {
    // The term of a numbered part of the figure: its number, two spaces and its name.
    const auto part = [](int number, const char* name_id, const char* text_id) {
        return text_term(std::to_string(number) + "  " + i18n::tr(name_id), text_id);
    };
    HelpDoc doc;
    doc.lead = i18n::tr("help-support-translate-lead",
                        {{"translate", command_label(Action::ShowTranslate)}});
    doc.blocks.reserve(11);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-translate-figure")});
    doc.blocks.emplace_back(block::Figure{support_figure(3)});
    doc.blocks.emplace_back(block::Terms{{
        part(1, "help-support-translate-part-top", "help-support-translate-part-top-text"),
        part(2, "help-support-translate-part-counts", "help-support-translate-part-counts-text"),
        part(3, "help-support-translate-part-list", "help-support-translate-part-list-text"),
        part(4, "help-support-translate-part-editor", "help-support-translate-part-editor-text"),
        part(5, "help-support-translate-part-foot", "help-support-translate-part-foot-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-translate-steps-heading")});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-support-translate-step-open"),
        i18n::tr("help-support-translate-step-find",
                 {{"show", message_label("translate-show")},
                  {"missing", message_label("translate-filter-missing")}}),
        i18n::tr("help-support-translate-step-edit"),
        i18n::tr("help-support-translate-step-save", {{"save", message_label("translate-save")}}),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-translate-placeholders")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-translate-edits-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("translate-open-folder", "help-support-translate-folder-text"),
        message_term("translate-reload", "help-support-translate-reload-text"),
        message_term("translate-reset", "help-support-translate-reset-text"),
        message_term("translate-submit", "help-support-translate-submit-text"),
        message_term("translate-new-language", "help-support-translate-new-text"),
    }});
    doc.blocks.emplace_back(
        block::Tip{i18n::tr("help-support-translate-tip",
                            {{"path", menu_breadcrumb(i18n::tr("settings-tab-display"))}})});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowTranslate}});
    doc.blocks.emplace_back(block::SeeAlso{{HelpPage::SettingsDisplay, HelpPage::Feedback}});
    return doc;
}

HelpDoc logs(const PageContext&) {
    const auto row = [](std::string term, const char* text_id) {
        return HelpTerm{std::move(term), i18n::tr(text_id), std::nullopt, 255};
    };
    HelpDoc doc;
    doc.lead = i18n::tr("help-support-logs-lead", {{"path", menu_path(Action::ShowLogs)}});
    doc.blocks.reserve(8);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-logs-figure")});
    doc.blocks.emplace_back(block::Figure{support_figure(4)});
    doc.blocks.emplace_back(block::Terms{{
        row(i18n::tr("help-support-logs-level"), "help-support-logs-level-text"),
        row(i18n::tr("files-logs-copy"), "help-support-logs-copy-text"),
        row(i18n::tr("files-logs-clear"), "help-support-logs-clear-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-support-logs-keeps", {{"count", static_cast<double>(logs::RING_CAPACITY)}})});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-support-logs-level-detail", {{"variable", std::string(logs::LEVEL_VARIABLE)}})});
    doc.blocks.emplace_back(block::Warning{
        i18n::tr("help-support-logs-engine", {{"path", menu_path(Action::ShowEngineSetup)}})});
    doc.blocks.emplace_back(block::CommandButtons{{Action::ShowLogs, Action::ReportBug}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::EngineLogs, HelpPage::Feedback, HelpPage::Troubleshooting}});
    return doc;
}

}  // namespace support
}  // namespace moriv::app::help::pages
