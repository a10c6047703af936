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

Editor editor_in_layout(std::string_view text) {
    return editor_from_id(text).value_or(Editor::Blank);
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
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["editor"] = std::string(id(editor));
    switch (editor) {
        case Editor::Board:
            j["view"] = nlohmann::ordered_json::parse(view_to_json(view));
            break;
        case Editor::Blank:
            break;
    }
    return j.dump();
}

namespace {

const char* numbers_name(board::MoveNumbers n) {
    switch (n) {
        case board::MoveNumbers::Off:
            return "Off";
        case board::MoveNumbers::Last:
            return "Last";
        case board::MoveNumbers::All:
            return "All";
    }
    return "Off";
}

std::optional<board::MoveNumbers> numbers_from(const nlohmann::json& v) {
    std::string text;
    if (v.is_string()) {
        text = v.get<std::string>();
    } else if (v.is_object() && v.size() == 1) {
        // The one-key object form of an enumeration: {"Last": null}.
        text = v.begin().key();
    } else {
        return std::nullopt;
    }
    for (const auto n :
         {board::MoveNumbers::Off, board::MoveNumbers::Last, board::MoveNumbers::All})
        if (text == numbers_name(n))
            return n;
    return std::nullopt;
}

template <typename T>
bool read_unsigned(const nlohmann::json& v, T max, T& out) {
    if (!v.is_number_integer())
        return false;
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n > max)
            return false;
        out = static_cast<T>(n);
        return true;
    }
    const auto n = v.get<std::int64_t>();
    if (n < 0 || static_cast<std::uint64_t>(n) > max)
        return false;
    out = static_cast<T>(n);
    return true;
}

bool read_bool(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean())
        return false;
    out = v.get<bool>();
    return true;
}

// Reads a record given as an object (by key) or an array (by position, missing ones left).
template <std::size_t N, typename Field>
bool read_record(const nlohmann::json& j, const std::array<const char*, N>& keys, Field field) {
    if (j.is_object()) {
        for (std::size_t i = 0; i < N; ++i) {
            const auto it = j.find(keys[i]);
            if (it != j.end() && !field(i, *it))
                return false;
        }
        return true;
    }
    if (j.is_array()) {
        if (j.size() > N)
            return false;
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!field(i, j[i]))
                return false;
        }
        return true;
    }
    return false;
}

constexpr std::array<const char*, 14> VIEW_KEYS = {
    "buttons", "next_move",   "hover_pv",    "candidates", "eval_dots",    "ownership",
    "policy",  "death_marks", "coordinates", "numbers",    "numbers_last", "variation_letters",
    "margin",  "orientation"};

std::optional<board::ViewOptions> view_from_value(const nlohmann::json& j) {
    board::ViewOptions v;
    const bool ok = read_record(j, VIEW_KEYS, [&](std::size_t i, const nlohmann::json& x) {
        switch (i) {
            case 0:
                return read_bool(x, v.buttons);
            case 1:
                return read_bool(x, v.next_move);
            case 2:
                return read_bool(x, v.hover_pv);
            case 3:
                return read_bool(x, v.candidates);
            case 4:
                return read_bool(x, v.eval_dots);
            case 5:
                return read_bool(x, v.ownership);
            case 6:
                return read_bool(x, v.policy);
            case 7:
                return read_bool(x, v.death_marks);
            case 8:
                return read_bool(x, v.coordinates);
            case 9: {
                const auto n = numbers_from(x);
                if (n)
                    v.numbers = *n;
                return n.has_value();
            }
            case 10:
                return read_unsigned<std::uint16_t>(x, 65535, v.numbers_last);
            case 11:
                return read_bool(x, v.variation_letters);
            case 12:
                return read_unsigned<std::uint8_t>(x, 255, v.margin);
            case 13: {
                constexpr std::array<const char*, 2> keys = {"turns", "mirrored"};
                return read_record(x, keys, [&](std::size_t k, const nlohmann::json& y) {
                    return k == 0 ? read_unsigned<std::uint8_t>(y, 255, v.turns)
                                  : read_bool(y, v.mirrored);
                });
            }
            default:
                return false;
        }
    });
    if (!ok)
        return std::nullopt;
    return v;
}

}  // namespace

std::string view_to_json(const board::ViewOptions& v) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["buttons"] = v.buttons;
    j["next_move"] = v.next_move;
    j["hover_pv"] = v.hover_pv;
    j["candidates"] = v.candidates;
    j["eval_dots"] = v.eval_dots;
    j["ownership"] = v.ownership;
    j["policy"] = v.policy;
    j["death_marks"] = v.death_marks;
    j["coordinates"] = v.coordinates;
    j["numbers"] = numbers_name(v.numbers);
    j["numbers_last"] = v.numbers_last;
    j["variation_letters"] = v.variation_letters;
    j["margin"] = v.margin;
    nlohmann::ordered_json orientation = nlohmann::ordered_json::object();
    orientation["turns"] = v.turns;
    orientation["mirrored"] = v.mirrored;
    j["orientation"] = orientation;
    return j.dump();
}

std::optional<board::ViewOptions> view_from_json(std::string_view json) {
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded())
        return std::nullopt;
    return view_from_value(j);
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
    auto record = std::make_unique<Area>(editor_in_layout(it->get<std::string>()));
    if (const auto view = j.find("view"); view != j.end()) {
        auto read = view_from_value(*view);
        if (!read)
            return std::nullopt;
        record->view = *read;
    }
    return moriv::docking::Area(std::move(record));
}

moriv::docking::DockTree single_board_layout() {
    return moriv::docking::tree::create(make_area(Editor::Board));
}

}  // namespace moriv::app::areas
