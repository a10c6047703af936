#include "help/pages/text.h"

#include <type_traits>
#include <variant>

#include "help/examples/lists.h"
#include "i18n/i18n.h"
#include "input/keymap.h"
#include "layouts/experience.h"
#include "panels/menu_bar/menu_bar.h"

namespace moriv::app::help::pages {

using input::actions::Action;

std::string chord_span(std::string_view chord) {
    std::string out;
    out.reserve(chord.size() + CHORD_OPEN.size() + CHORD_CLOSE.size());
    out.append(CHORD_OPEN).append(chord).append(CHORD_CLOSE);
    return out;
}

std::string label_span(std::string_view text) {
    std::string out;
    out.reserve(text.size() + LABEL_OPEN.size() + LABEL_CLOSE.size());
    out.append(LABEL_OPEN).append(text).append(LABEL_CLOSE);
    return out;
}

std::optional<std::string> first_chord(const HelpKeys& keys, Action a) {
    if (keys.keymap == nullptr)
        return std::nullopt;
    for (const input::keymap::KeyBinding& b : keys.keymap->bindings) {
        if (b.action != a)
            continue;
        std::string chord = input::keymap::format_shortcut(b.chord, keys.apple_keys);
        if (chord.empty())
            return std::nullopt;
        return chord;
    }
    return std::nullopt;
}

bool has_key(const HelpKeys& keys, Action a) {
    return first_chord(keys, a).has_value();
}

std::string shortcut_or_menu_path(const HelpKeys& keys, Action a) {
    if (auto chord = first_chord(keys, a))
        return chord_span(*chord);
    return menu_path(a);
}

std::string menu_path(Action a) {
    if (auto place = menu_of_command(a)) {
        std::string path = std::move(place->title);
        path.append(PATH_SEPARATOR).append(place->label);
        return label_span(path);
    }
    return command_label(a);
}

std::string command_label(Action a) {
    return label_span(input::actions::texts(a).first);
}

bool menu_contains(const input::menus::MenuItem& item, Action a) {
    switch (item.kind) {
        case input::menus::ItemKind::Action:
            return item.action == a;
        case input::menus::ItemKind::Submenu: {
            bool found = false;
            input::menus::for_each_action(item.items, [&](Action b) { found = found || b == a; });
            return found;
        }
        case input::menus::ItemKind::Separator:
        case input::menus::ItemKind::Findings:
        case input::menus::ItemKind::RestoreLayout:
        case input::menus::ItemKind::OpenRecent:
        case input::menus::ItemKind::Panels:
            return false;
    }
    return false;
}

std::optional<MenuPlace> menu_of_command(Action a) {
    for (const input::menus::MenuSpec& m : input::menus::MENUS) {
        for (const input::menus::MenuItem& item : m.rows) {
            if (menu_contains(item, a))
                return MenuPlace{::moriv::app::panels::menu_bar::menu_title_text(m.title),
                                 input::actions::texts(a).first};
        }
    }
    return std::nullopt;
}

HelpTerm command_term(Action a, std::string text) {
    return HelpTerm{input::actions::texts(a).first, std::move(text), std::nullopt,
                    input::actions::icon(a)};
}

std::string setting_path(std::string tab, std::string setting) {
    std::string path = i18n::tr("settings-title");
    path.append(PATH_SEPARATOR).append(tab).append(PATH_SEPARATOR).append(setting);
    return label_span(path);
}

std::vector<std::string> shelf_key_chords(std::span<const tool_shelf::ShelfItem> items) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const tool_shelf::ShelfItem& item : items) {
        const auto* transform = std::get_if<tool_shelf::item::TransformButton>(&item);
        out.push_back(transform != nullptr ? chord_span(transform->key) : std::string());
    }
    return out;
}

std::vector<HelpTerm> shelf_terms(std::span<const tool_shelf::ShelfItem> items) {
    std::vector<HelpTerm> out;
    out.reserve(items.size());
    for (const tool_shelf::ShelfItem& item : items) {
        std::visit(
            [&out](const auto& entry) {
                using T = std::decay_t<decltype(entry)>;
                if constexpr (std::is_same_v<T, tool_shelf::item::CommandButton>) {
                    auto [label, description] = input::actions::texts(entry.action);
                    out.push_back({std::move(label), std::move(description), std::nullopt,
                                   static_cast<std::uint8_t>(entry.icon)});
                } else {
                    out.push_back({entry.name, entry.tooltip, std::nullopt,
                                   static_cast<std::uint8_t>(entry.icon)});
                }
            },
            item);
    }
    return out;
}

std::vector<HelpTerm> experience_terms(std::span<const ::moriv::app::settings::Experience> levels) {
    std::vector<HelpTerm> out;
    out.reserve(levels.size());
    for (const ::moriv::app::settings::Experience level : levels)
        out.push_back(
            {experience::label(level), experience::description(level), std::nullopt, 255});
    return out;
}

std::vector<HelpTerm> interface_theme_terms(std::span<const std::uint8_t> themes) {
    std::vector<HelpTerm> out;
    out.reserve(themes.size());
    examples::layout::theme_names(themes, out);
    return out;
}

}  // namespace moriv::app::help::pages
