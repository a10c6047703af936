#include "areas.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "i18n/i18n.h"

namespace moriv::app::areas {
namespace {

constexpr AreaKind AREA_KINDS[] = {
    {Editor::Board, "board", "areas-board", area_bodies::board, {.shows_board = true}},
    {Editor::Blank, "blank", "areas-blank", area_bodies::blank, {}},
};

constexpr bool kinds_in_editor_order() {
    for (std::size_t i = 0; i < std::size(AREA_KINDS); ++i) {
        if (static_cast<std::size_t>(AREA_KINDS[i].editor) != i)
            return false;
    }
    return true;
}

static_assert(std::size(AREA_KINDS) == EDITOR_COUNT, "one registration per area kind");
static_assert(kinds_in_editor_order(), "registration i is the kind of editor i");

}  // namespace

const AreaKind& kind(Editor editor) {
    return AREA_KINDS[static_cast<std::size_t>(editor)];
}

std::string_view id(Editor editor) {
    return kind(editor).id;
}

std::optional<Editor> editor_from_id(std::string_view text) {
    for (const AreaKind& k : AREA_KINDS) {
        if (k.id == text)
            return k.editor;
    }
    return std::nullopt;
}

std::string name(Editor editor) {
    return i18n::tr(kind(editor).name_message);
}

std::unique_ptr<moriv::docking::AreaValue> Area::clone() const {
    return std::make_unique<Area>(*this);
}

bool Area::same_kind(const moriv::docking::AreaValue& other) const {
    const auto* mine = dynamic_cast<const Area*>(&other);
    return mine != nullptr && mine->editor == editor;
}

std::string Area::to_json() const {
    nlohmann::json j = nlohmann::json::object();
    j["editor"] = std::string(id(editor));
    return j.dump();
}

moriv::docking::Area make_area(Editor editor) {
    return moriv::docking::Area(std::make_unique<Area>(editor));
}

std::optional<moriv::docking::Area> read_area(std::string_view area_json) {
    // The layout reader hands over text it has already parsed once, but a stored layout may
    // still hold any value here, so nothing is trusted.
    const nlohmann::json j = nlohmann::json::parse(area_json, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    const auto it = j.find("editor");
    if (it == j.end() || !it->is_string())
        return std::nullopt;
    const auto editor = editor_from_id(it->get<std::string>());
    if (!editor)
        return std::nullopt;
    return make_area(*editor);
}

moriv::docking::DockTree single_board_layout() {
    return moriv::docking::tree::create(make_area(Editor::Board));
}

}  // namespace moriv::app::areas
