// The Files and servers chapter: opening a game, the file browser, games from a server, saving,
// copy and paste, and other formats.

#include "moriv/game/final_position.h"

#include "areas.h"
#include "help/examples/figures.h"
#include "help/pages/pages.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "input/keymap.h"
#include "settings/settings.h"
#include "ui/icons.h"
#include "windows/open_from_server/refresh_age.h"

namespace moriv::app::help::pages::files {
namespace {

using input::actions::Action;

HelpFigure files_figure(std::uint8_t index) {
    return HelpFigure{static_cast<std::uint8_t>(examples::Family::Files), index};
}

// A Terms row whose term is a fixed text, the same in every language.
HelpTerm fixed_term(const char* term, const char* text_id) {
    return HelpTerm{term, i18n::tr(text_id), std::nullopt, 255};
}

}  // namespace

HelpDoc opening(const PageContext&) {
    const std::string replace_title = i18n::tr("files-replace-title");
    HelpDoc doc;
    doc.lead = i18n::tr("help-files-opening-lead");
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Figure{files_figure(0)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-opening-ways-heading")});
    doc.blocks.emplace_back(block::Terms{{
        command_term(Action::NewGame, i18n::tr("help-files-opening-new-text")),
        command_term(Action::Open, i18n::tr("help-files-opening-open-text")),
        HelpTerm{i18n::tr("menu-open-recent-title"),
                 i18n::tr("help-files-opening-recent-text",
                          {{"count", static_cast<double>(::moriv::app::settings::MAX_RECENT_FILES)},
                           {"clear", label_span(i18n::tr("menu-open-recent-clear"))}}),
                 std::nullopt, 255},
        message_term("help-files-opening-drop", "help-files-opening-drop-text"),
        command_term(Action::PasteSgf, i18n::tr("help-files-opening-paste-text")),
        command_term(Action::OpenFromServer, i18n::tr("help-files-opening-server-text")),
        command_term(Action::OpenFromUrl, i18n::tr("help-files-opening-url-text")),
        message_term("help-files-opening-system", "help-files-opening-system-text"),
        message_term("help-files-opening-thumbnails", "help-files-opening-thumbnails-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-opening-what-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-files-opening-what-last"),
        i18n::tr("help-files-opening-what-analysis"),
        i18n::tr("help-files-opening-what-several"),
        i18n::tr("help-files-opening-what-reset"),
        i18n::tr("help-files-opening-what-problems"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-opening-replace-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-files-opening-replace", {{"title", label_span(replace_title)}})});
    doc.blocks.emplace_back(block::Terms{{
        message_term("files-replace-save", "help-files-opening-replace-save-text"),
        message_term("files-replace-replace", "help-files-opening-replace-yes-text"),
        message_term("files-replace-cancel", "help-files-opening-replace-no-text"),
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-files-opening-tip")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-opening-commands-heading")});
    doc.blocks.emplace_back(
        block::CommandTable{{Action::NewGame, Action::Open, Action::OpenFromServer,
                             Action::OpenFromUrl, Action::PasteSgf}});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::FileBrowser, HelpPage::Servers, HelpPage::OtherFormats,
                        HelpPage::Saving, HelpPage::Clipboard}});
    return doc;
}

HelpDoc browser(const PageContext& ctx) {
    const auto icon_row = [](std::string term, const char* text_id, ui::Icon icon) {
        return HelpTerm{std::move(term), i18n::tr(text_id), std::nullopt,
                        static_cast<std::uint8_t>(icon)};
    };
    const auto pair = [](const char* first, const char* second) {
        return i18n::tr(first) + " / " + i18n::tr(second);
    };
    const auto keys = [](std::initializer_list<std::string_view> chords) {
        std::string out;
        for (const std::string_view c : chords) {
            if (!out.empty())
                out += ' ';
            out += chord_span(c);
        }
        return out;
    };
    const auto key_row = [](std::string term, const char* text_id) {
        return HelpTerm{std::move(term), i18n::tr(text_id), std::nullopt, 255};
    };
    input::keymap::KeyChord path_key;
    path_key.key = *input::keymap::key_from_name("L");
    path_key.command = true;

    HelpDoc doc;
    doc.lead = i18n::tr("help-files-browser-lead", {{"open", command_label(Action::Open)}});
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Figure{files_figure(1)});
    doc.blocks.emplace_back(
        block::Paragraph{with_label("help-files-browser-what", "all", "files-browser-format-any")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-browser-parts-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        with_label("help-files-browser-bar", "bar", "help-files-browser-part-bar")});
    doc.blocks.emplace_back(block::Terms{{
        icon_row(pair("files-browser-back", "files-browser-forward"),
                 "help-files-browser-back-text", ui::Icon::Back),
        icon_row(i18n::tr("files-browser-up"), "help-files-browser-up-text", ui::Icon::Up),
        icon_row(i18n::tr("files-browser-refresh"), "help-files-browser-refresh-text",
                 ui::Icon::Refresh),
        message_term("help-files-browser-path", "help-files-browser-path-text"),
        icon_row(i18n::tr("files-browser-search"), "help-files-browser-search-text",
                 ui::Icon::Search),
        HelpTerm{pair("files-browser-view-list", "files-browser-view-thumbnails"),
                 i18n::tr("help-files-browser-view-text",
                          {{"list", label_span(i18n::tr("files-browser-view-list"))},
                           {"thumbnails", label_span(i18n::tr("files-browser-view-thumbnails"))}}),
                 std::nullopt, static_cast<std::uint8_t>(ui::Icon::TileView)},
        icon_row(i18n::tr("files-browser-filter-format"), "help-files-browser-filter-text",
                 ui::Icon::Filter),
        icon_row(i18n::tr("files-browser-settings"), "help-files-browser-settings-text",
                 ui::Icon::BrowserSettings),
    }});
    doc.blocks.emplace_back(block::Terms{{
        HelpTerm{
            i18n::tr("help-files-browser-part-places"),
            i18n::tr("help-files-browser-places-text",
                     {{"count", static_cast<double>(::moriv::app::settings::MAX_RECENT_FOLDERS)},
                      {"recent", label_span(i18n::tr("files-places-recent"))},
                      {"system", label_span(i18n::tr("files-places-system"))},
                      {"drives", label_span(i18n::tr("files-places-drives"))}}),
            std::nullopt, 255},
        HelpTerm{
            i18n::tr("help-files-browser-part-list"),
            i18n::render::sentences(
                {i18n::tr("help-files-browser-list-text"),
                 i18n::tr("help-files-browser-list-problem-text",
                          {{"unreadable", label_span(i18n::tr("files-browser-cell-unreadable"))},
                           {"too_large", label_span(i18n::tr("files-browser-cell-too-large"))},
                           {"size", i18n::format_size(game::PREVIEW_LIMIT)}})}),
            std::nullopt, 255},
        message_term("help-files-browser-part-details", "help-files-browser-details-text"),
        HelpTerm{pair("files-browser-open", "files-browser-cancel"),
                 i18n::tr("help-files-browser-buttons-text"), std::nullopt, 255},
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-browser-keys-heading")});
    doc.blocks.emplace_back(block::Terms{{
        key_row(keys({"Up", "Down"}), "help-files-browser-key-updown-text"),
        HelpTerm{keys({"Left", "Right"}),
                 i18n::tr("help-files-browser-key-leftright-text",
                          {{"thumbnails", label_span(i18n::tr("files-browser-view-thumbnails"))}}),
                 std::nullopt, 255},
        key_row(keys({"Home", "End"}), "help-files-browser-key-home-text"),
        key_row(keys({"PgUp", "PgDn"}), "help-files-browser-key-page-text"),
        key_row(i18n::tr("help-files-browser-key-type"), "help-files-browser-key-type-text"),
        key_row(keys({input::keymap::format_shortcut(path_key, ctx.apple_keys)}),
                "help-files-browser-key-path-text"),
        key_row(keys({"Enter"}), "help-files-browser-key-enter-text"),
        key_row(keys({"Backspace"}), "help-files-browser-key-backspace-text"),
        key_row(keys({"Alt+Left", "Alt+Right"}), "help-files-browser-key-alt-text"),
        key_row(keys({"Esc"}), "help-files-browser-key-esc-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-browser-where-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-files-browser-where")});
    doc.blocks.emplace_back(
        block::Tip{with_label("help-files-browser-tip", "recent", "menu-open-recent-title")});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Opening, HelpPage::OtherFormats, HelpPage::Servers}});
    return doc;
}

HelpDoc servers(const PageContext&) {
    const std::string add_source = label_span(i18n::tr("servers-add-source"));
    const std::string add = label_span(i18n::tr("servers-add"));
    const std::string look_up = label_span(i18n::tr("servers-look-up"));
    const std::string retry = label_span(i18n::tr("servers-retry"));
    const std::string command = command_label(Action::OpenFromServer);
    const auto joined = [](std::initializer_list<const char*> ids) {
        std::string out;
        for (const char* id : ids) {
            if (!out.empty())
                out += " / ";
            out += i18n::tr(id);
        }
        return out;
    };
    // A sample of the count a player with new games shows.
    constexpr double SAMPLE_NEW = 3;

    HelpDoc doc;
    doc.lead = i18n::tr("help-files-servers-lead", {{"server", command}});
    doc.blocks.reserve(15);
    doc.blocks.emplace_back(block::Figure{files_figure(2)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-servers-add-heading")});
    doc.blocks.emplace_back(block::Steps{{
        i18n::tr("help-files-servers-step-open", {{"server", command}}),
        i18n::tr("help-files-servers-step-add", {{"add", add_source}}),
        with_label("help-files-servers-step-name", "server_label", "servers-server"),
        i18n::tr("help-files-servers-step-look", {{"look_up", look_up}}),
        i18n::tr("help-files-servers-step-pick", {{"add", add}}),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-servers-lookup-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("servers-query-search", "help-files-servers-lookup-search-text"),
        message_term("servers-query-exact", "help-files-servers-lookup-exact-text"),
        message_term("servers-query-id", "help-files-servers-lookup-id-text"),
        HelpTerm{i18n::tr("servers-account", {{"server", std::string("KGS")}}),
                 with_label("help-files-servers-kgs-text", "sign_in", "servers-sign-in"),
                 std::nullopt, 255},
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-servers-games-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-files-servers-games")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("servers-column-date", "help-files-servers-col-date-text"),
        HelpTerm{joined({"servers-column-black", "servers-column-white"}),
                 i18n::tr("help-files-servers-col-players-text"), std::nullopt, 255},
        message_term("servers-column-result", "help-files-servers-col-result-text"),
        HelpTerm{joined({"servers-column-size", "servers-column-handicap", "servers-column-komi"}),
                 i18n::tr("help-files-servers-col-rules-text"), std::nullopt, 255},
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-servers-refresh-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-files-servers-refresh",
                 {{"minutes", static_cast<double>(windows::open_from_server::STALE_SECONDS) / 60},
                  {"label", label_span(i18n::tr("servers-source-new", {{"count", SAMPLE_NEW}}))},
                  {"retry", retry}})});
    doc.blocks.emplace_back(block::Terms{{
        message_term("servers-refresh", "help-files-servers-refresh-item-text"),
        message_term("servers-remove", "help-files-servers-remove-item-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-servers-opening-heading")});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-files-servers-opening", {{"open", label_span(i18n::tr("servers-open"))},
                                                {"close", label_span(i18n::tr("servers-close"))},
                                                {"retry", retry}})});
    doc.blocks.emplace_back(block::Warning{i18n::tr("help-files-servers-caution")});
    doc.blocks.emplace_back(
        block::SeeAlso{{HelpPage::Opening, HelpPage::Saving, HelpPage::OtherFormats}});
    return doc;
}

HelpDoc saving(const PageContext&) {
    const std::string maps = label_span(i18n::tr("settings-analysis-save-maps"));
    HelpDoc doc;
    doc.lead = i18n::tr("help-files-saving-lead");
    doc.blocks.reserve(20);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-files-saving-what")});
    doc.blocks.emplace_back(block::Figure{files_figure(3)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-saving-commands-heading")});
    doc.blocks.emplace_back(block::Terms{{
        command_term(Action::Save, i18n::tr("help-files-saving-save-text")),
        command_term(Action::SaveAs, i18n::tr("help-files-saving-save-as-text")),
        command_term(Action::SaveWithoutAnalysis, i18n::tr("help-files-saving-without-text")),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-saving-writes-heading")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("help-files-saving-tree", "help-files-saving-tree-text"),
        fixed_term("MVA", "help-files-saving-mva-text"),
        fixed_term("SBKV, SBKS", "help-files-saving-sbkv-text"),
        fixed_term("MVN", "help-files-saving-mvn-text"),
        fixed_term("AP, CA", "help-files-saving-root-text"),
        message_term("help-files-saving-foreign", "help-files-saving-foreign-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-files-saving-no-comments")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-saving-safe-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-files-saving-safe")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr(
        "help-files-saving-notices", {{"again", label_span(i18n::tr("files-save-again"))},
                                      {"save_as", label_span(i18n::tr("files-save-as"))}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-saving-quit-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-files-saving-dot")});
    doc.blocks.emplace_back(
        block::Paragraph{with_label("help-files-saving-quit", "title", "files-quit-title")});
    doc.blocks.emplace_back(block::Terms{{
        message_term("files-quit-save", "help-files-saving-quit-save-text"),
        message_term("files-quit-discard", "help-files-saving-quit-discard-text"),
        message_term("files-quit-cancel", "help-files-saving-quit-cancel-text"),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-saving-recovery-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-files-saving-recovery",
                                  {{"title", label_span(i18n::tr("files-recovery-title"))},
                                   {"restore", label_span(i18n::tr("files-recovery-restore"))},
                                   {"discard", label_span(i18n::tr("files-recovery-discard"))}})});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-files-saving-tip", {{"setting", maps}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-opening-commands-heading")});
    doc.blocks.emplace_back(
        block::CommandTable{{Action::Save, Action::SaveAs, Action::SaveWithoutAnalysis}});
    doc.blocks.emplace_back(block::SeeAlso{{HelpPage::Opening, HelpPage::Clipboard,
                                            HelpPage::OtherFormats, HelpPage::SettingsAnalysis}});
    return doc;
}

HelpDoc clipboard(const PageContext&) {
    HelpDoc doc;
    doc.lead = i18n::tr("help-files-clipboard-lead");
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-files-clipboard-two")});
    doc.blocks.emplace_back(block::Figure{files_figure(4)});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-clipboard-game-heading")});
    doc.blocks.emplace_back(block::Terms{{
        command_term(Action::CopySgf, i18n::tr("help-files-clipboard-copy-sgf-text")),
        command_term(Action::PasteSgf, i18n::tr("help-files-clipboard-paste-sgf-text")),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-clipboard-branch-heading")});
    doc.blocks.emplace_back(block::Terms{{
        command_term(Action::CopySubtree, i18n::tr("help-files-clipboard-copy-branch-text")),
        command_term(Action::CutSubtree, i18n::tr("help-files-clipboard-cut-branch-text")),
        command_term(Action::PasteSubtree, i18n::tr("help-files-clipboard-paste-branch-text")),
    }});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-clipboard-paste-heading")});
    doc.blocks.emplace_back(block::Bullets{{
        with_label("help-files-clipboard-paste-ask", "title", "files-replace-title"),
        i18n::tr("help-files-clipboard-paste-import"),
    }});
    doc.blocks.emplace_back(block::Tip{i18n::tr("help-files-clipboard-tip")});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-opening-commands-heading")});
    doc.blocks.emplace_back(
        block::CommandTable{{Action::CopySgf, Action::PasteSgf, Action::CopySubtree,
                             Action::CutSubtree, Action::PasteSubtree}});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::TreeEdits, HelpPage::Opening, HelpPage::Saving, HelpPage::OtherFormats}});
    return doc;
}

HelpDoc formats(const PageContext&) {
    const std::string maps = label_span(i18n::tr("settings-analysis-save-maps"));
    HelpDoc doc;
    doc.lead = i18n::tr("help-files-formats-lead");
    doc.blocks.reserve(12);
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-formats-import-heading")});
    doc.blocks.emplace_back(block::Terms{{
        fixed_term("GIB", "help-files-formats-gib-text"),
        fixed_term("NGF", "help-files-formats-ngf-text"),
        fixed_term("UGF, UGI", "help-files-formats-ugf-text"),
    }});
    doc.blocks.emplace_back(block::Paragraph{
        i18n::tr("help-files-formats-import",
                 {{"properties", label_span(areas::name(areas::Editor::Properties))}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-formats-analysis-heading")});
    doc.blocks.emplace_back(block::Paragraph{i18n::tr("help-files-formats-analysis")});
    doc.blocks.emplace_back(block::Figure{files_figure(5)});
    doc.blocks.emplace_back(block::Bullets{{
        i18n::tr("help-files-formats-analysis-deeper"),
        i18n::tr("help-files-formats-analysis-save"),
        i18n::tr("help-files-formats-analysis-sabaki"),
    }});
    doc.blocks.emplace_back(
        block::Paragraph{i18n::tr("help-files-formats-maps-note", {{"setting", maps}})});
    doc.blocks.emplace_back(block::Subheading{i18n::tr("help-files-formats-network-heading")});
    doc.blocks.emplace_back(
        block::Paragraph{with_label("help-files-formats-network", "recompute", "files-recompute")});
    doc.blocks.emplace_back(block::Tip{i18n::tr(
        "help-files-formats-tip", {{"without", command_label(Action::SaveWithoutAnalysis)}})});
    doc.blocks.emplace_back(block::SeeAlso{
        {HelpPage::Opening, HelpPage::Saving, HelpPage::Reanalyze, HelpPage::PanelProperties}});
    return doc;
}

}  // namespace moriv::app::help::pages::files
