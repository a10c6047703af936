// The Help and feedback chapter: keyboard shortcuts, screen readers, feedback, translation and
// the application's log.
#include "help/pages/support.h"

#include <string>

#include "areas.h"
#include "help/examples/figures.h"
#include "help/pages/being_written.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "logs.h"

namespace moriv::app::help::pages {

std::string menu_breadcrumb(std::string tab) {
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
    doc.blocks.reserve(21 + group_blocks.size());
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
    doc.blocks.reserve(10);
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
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-access-tables-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-access-tables")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-support-access-notices-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-support-access-notices")});
    return doc;
}

HelpDoc feedback(const PageContext& ctx) {
    return being_written(ctx);
}

HelpDoc translate(const PageContext& ctx) {
    return being_written(ctx);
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
