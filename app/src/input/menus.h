#pragma once
// The menu bar's menus: each menu's title and its rows in order, as constant data beside the
// command table (input/commands.cpp checks that every command placed in a menu is listed in it
// and nowhere else).
//
// Thread contract: constants; any thread.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "input/actions.h"

namespace moriv::app::input::menus {

// The menus of the bar, in their order; None for a command no menu shows.
enum class Menu : std::uint8_t { None, File, Go };

// One row of a menu: a command, or a separator (no command).
struct MenuRow {
    std::optional<actions::Action> action;
};

inline constexpr MenuRow SEPARATOR{std::nullopt};

struct MenuSpec {
    Menu menu;
    std::string_view title_message;  // the title's message id
    std::string_view toolkit_id;     // the toolkit's id, stable across languages
    std::span<const MenuRow> rows;
};

namespace detail {
using actions::Action;

inline constexpr MenuRow FILE_ROWS[] = {{Action::Save}, SEPARATOR, {Action::Quit}};

inline constexpr MenuRow GO_ROWS[] = {
    {Action::StepForward}, {Action::StepBack}, {Action::StepForward10}, {Action::StepBack10},
    {Action::GoStart},     {Action::GoEnd},    {Action::NextSibling},   {Action::PrevSibling},
};
}  // namespace detail

inline constexpr std::array<MenuSpec, 2> MENUS{{
    {Menu::File, "menu-title-file", "file", detail::FILE_ROWS},
    {Menu::Go, "menu-title-go", "go", detail::GO_ROWS},
}};

}  // namespace moriv::app::input::menus
