// The layout-file form of a tree: writing, reading with its checks, and the envelope.
//
// Both directions walk the tree with explicit work lists: layout files come from
// outside, and a deeply nested one must not exhaust the stack.
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "moriv/base/assert.h"
#include "moriv/base/text.h"
#include "moriv/docking/tree.h"
#include "moriv/json/parse.h"

namespace moriv::docking {

namespace {

using json = nlohmann::json;

// ---- writing ----

std::string indent(int level) {
    return std::string(static_cast<std::size_t>(level) * 2, ' ');
}

// Numbers are written as the 32-bit values widened, as a reader widening them again
// would see them: 0.05f becomes 0.05000000074505806 and 32 becomes 32.0.
std::string number_text(float v) {
    return json(static_cast<double>(v)).dump();
}

// The area's own form, re-dumped so that its keys come in alphabetical order and its
// lines are indented to where it sits.
std::string area_text_anew(const std::string& compact, int level) {
    json j = json::parse(compact, nullptr, false);
    MORIV_ASSERT(!j.is_discarded() && j.is_object() && "an area writes one JSON object");
    std::string text = j.dump(2);
    std::string out;
    out.reserve(text.size());
    std::string pad = indent(level);
    for (char c : text) {
        out.push_back(c);
        // JSON strings hold no raw line feeds, so every one is a line break of the dump.
        if (c == '\n')
            out += pad;
    }
    return out;
}

// The program writes its layout after every frame to see whether it changed, and reading
// each area's form back to order and indent it was most of that: the texts written lately
// are kept (a few hundred at most, for this thread) and an area that wrote the same form at
// the same depth is not read again.
std::string area_text(const Area& area, int level) {
    constexpr std::size_t KEPT = 256;
    thread_local std::map<std::pair<int, std::string>, std::string> kept;
    std::pair<int, std::string> key{level, area.to_json()};
    if (const auto it = kept.find(key); it != kept.end())
        return it->second;
    std::string out = area_text_anew(key.second, level);
    if (kept.size() >= KEPT)
        kept.clear();
    kept.emplace(std::move(key), out);
    return out;
}

void write_node(const DockTree& tree, DockNodeKey key, int level, std::string& out) {
    struct Item {
        std::string text;  // emitted as is when node is none
        std::optional<DockNodeKey> node;
        int level = 0;
    };

    std::vector<Item> stack;
    stack.push_back({{}, key, level});
    while (!stack.empty()) {
        Item item = std::move(stack.back());
        stack.pop_back();
        if (!item.node) {
            out += item.text;
            continue;
        }
        const DockNode* n = tree.nodes.get(*item.node);
        MORIV_ASSERT(n != nullptr && "a tree's keys name its nodes");
        if (const Area* a = std::get_if<Area>(n)) {
            out += area_text(*a, item.level);
            continue;
        }
        const Split& s = std::get<Split>(*n);
        std::string in = indent(item.level + 1);
        std::string middle;
        if (s.size.fixed) {
            middle += in + "\"fixed\": {\n" + indent(item.level + 2) + "\"half\": " +
                      (s.size.fixed->half == Half::First ? "\"first\"" : "\"second\"") + ",\n" +
                      indent(item.level + 2) + "\"size\": " + number_text(s.size.fixed->size) +
                      "\n" + in + "},\n";
        }
        middle +=
            in + "\"fraction\": " + number_text(s.size.fraction) + ",\n" + in + "\"second\": ";
        std::string tail =
            ",\n" + in + "\"split\": " +
            (s.orientation == Orientation::Horizontal ? "\"horizontal\"" : "\"vertical\"") + "\n" +
            indent(item.level) + "}";
        // Pushed in reverse: the stack hands them back in writing order.
        stack.push_back({std::move(tail), std::nullopt, 0});
        stack.push_back({{}, s.second, item.level + 1});
        stack.push_back({",\n" + middle, std::nullopt, 0});
        stack.push_back({{}, s.first, item.level + 1});
        stack.push_back({"{\n" + in + "\"first\": ", std::nullopt, 0});
    }
}

// ---- reading ----

// The reader's refusal in the words the layout errors have always used: nlohmann's own
// message for text that is not JSON.
std::string json_message(const moriv::json::JsonError& e) {
    struct Visitor {
        std::string operator()(const moriv::json::error::Syntax& s) const { return s.message; }

        std::string operator()(const moriv::json::error::InvalidUtf8& u) const { return u.message; }

        std::string operator()(const moriv::json::error::TooDeep& t) const {
            return "nesting deeper than " + std::to_string(t.limit) + " levels";
        }

        // The layout reader gives the parser no watcher.
        std::string operator()(const moriv::json::error::Stopped&) const { MORIV_UNREACHABLE(); }
    };

    return std::visit(Visitor{}, e);
}

Result<json, LayoutError> parse(std::string_view text) {
    auto parsed = moriv::json::parse_bounded(text, static_cast<std::size_t>(MAX_LAYOUT_NESTING));
    if (!parsed)
        return fail(LayoutError(error::Json{json_message(parsed.error())}));
    return std::move(parsed).value();
}

std::string value_text(const json* v) {
    return v == nullptr ? std::string("null") : v->dump();
}

std::string name_text(const json* v) {
    if (v != nullptr && v->is_string())
        return v->get<std::string>();
    return value_text(v);
}

const json* member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The value narrowed to 32 bits, the form the tree keeps it in; none for a non-number.
std::optional<float> narrowed(const json* v) {
    if (v == nullptr || !v->is_number())
        return std::nullopt;
    return static_cast<float>(v->get<double>());
}

struct SplitFields {
    Orientation orientation = Orientation::Vertical;
    SplitSize size;
};

Result<SplitFields, LayoutError> split_fields(const json& node) {
    SplitFields f;
    const json* split = member(node, "split");
    std::optional<Orientation> o;
    if (split->is_string())
        o = tree::orientation_field(split->get<std::string>());
    if (!o)
        return fail(LayoutError(error::UnknownSplit{name_text(split)}));
    f.orientation = *o;

    // Checked after narrowing: a fraction that rounds to 0 or 1 cannot be shown and one
    // that overflows would be written back as null.
    const json* fraction = member(node, "fraction");
    std::optional<float> fr = narrowed(fraction);
    if (!fr || !std::isfinite(*fr) || !(*fr > 0.0f && *fr < 1.0f)) {
        return fail(LayoutError(error::Fraction{value_text(fraction)}));
    }
    f.size.fraction = *fr;

    const json* fixed = member(node, "fixed");
    if (fixed != nullptr && !fixed->is_null()) {
        const json* half = fixed->is_object() ? member(*fixed, "half") : fixed;
        std::optional<Half> h;
        if (half != nullptr && half->is_string())
            h = tree::half_field(half->get<std::string>());
        if (!h)
            return fail(LayoutError(error::UnknownHalf{name_text(half)}));
        const json* size = member(*fixed, "size");
        std::optional<float> sz = narrowed(size);
        if (!sz || !std::isfinite(*sz) || !(*sz > 0.0f)) {
            return fail(LayoutError(error::FixedSize{value_text(size)}));
        }
        f.size.fixed = FixedHalf{*h, *sz};
    }
    return f;
}

Result<DockTree, LayoutError> convert(const json& top, const AreaReader& read_area) {
    DockTree tree;

    struct Frame {
        const json* node;
        int stage;  // 0: not yet looked at; 1: first child done; 2: both done
        SplitFields fields;
    };

    std::vector<Frame> frames{{&top, 0, {}}};
    std::vector<DockNodeKey> built;
    while (!frames.empty()) {
        Frame& fr = frames.back();
        if (fr.stage == 0) {
            const json& node = *fr.node;
            if (!node.is_object())
                return fail(LayoutError(error::NotANode{}));
            if (member(node, "split") == nullptr) {
                std::optional<Area> area = read_area ? read_area(node.dump()) : std::nullopt;
                if (!area)
                    return fail(LayoutError(error::NotANode{}));
                built.push_back(tree.nodes.insert(DockNode(std::move(*area))));
                frames.pop_back();
                continue;
            }
            auto fields = split_fields(node);
            if (!fields)
                return fail(std::move(fields).error());
            const json* first = member(node, "first");
            if (first == nullptr)
                return fail(LayoutError(error::NotANode{}));
            fr.fields = *fields;
            fr.stage = 1;
            frames.push_back({first, 0, {}});
            continue;
        }
        if (fr.stage == 1) {
            const json* second = member(*fr.node, "second");
            if (second == nullptr)
                return fail(LayoutError(error::NotANode{}));
            fr.stage = 2;
            frames.push_back({second, 0, {}});
            continue;
        }
        MORIV_ASSERT(built.size() >= 2);
        DockNodeKey second = built.back();
        built.pop_back();
        DockNodeKey first = built.back();
        built.pop_back();
        built.push_back(tree.nodes.insert(
            DockNode(Split{fr.fields.orientation, first, second, fr.fields.size})));
        frames.pop_back();
    }
    MORIV_ASSERT(built.size() == 1);
    tree.root = built.back();
    tree.identity = tree::next_identity();
    return tree;
}

}  // namespace

std::string display(const LayoutError& e) {
    struct Visitor {
        std::string operator()(const error::Json& j) const {
            return "Invalid layout: " + j.message;
        }

        std::string operator()(const error::UnknownSplit& u) const {
            return "unknown split " + u.text;
        }

        std::string operator()(const error::Fraction& f) const {
            return "fraction " + f.value + " is not inside (0, 1)";
        }

        std::string operator()(const error::UnknownHalf& u) const {
            return "unknown half " + u.text;
        }

        std::string operator()(const error::FixedSize& f) const {
            return "fixed size " + f.value + " is not a positive length";
        }

        std::string operator()(const error::NotANode&) const { return "not an area or a split"; }
    };

    return std::visit(Visitor{}, e);
}

std::string_view message_id(const LayoutError& e) {
    struct Visitor {
        std::string_view operator()(const error::Json&) const { return "errors-layout-json"; }

        std::string_view operator()(const error::UnknownSplit&) const {
            return "errors-layout-unknown-split";
        }

        std::string_view operator()(const error::Fraction&) const {
            return "errors-layout-fraction";
        }

        std::string_view operator()(const error::UnknownHalf&) const {
            return "errors-layout-unknown-half";
        }

        std::string_view operator()(const error::FixedSize&) const {
            return "errors-layout-fixed-size";
        }

        std::string_view operator()(const error::NotANode&) const {
            return "errors-layout-not-a-node";
        }
    };

    return std::visit(Visitor{}, e);
}

namespace tree {

std::string to_json(const DockTree& tree, DockNodeKey key) {
    std::string out;
    write_node(tree, key, 0, out);
    return out;
}

bool layout_eq(const DockTree& a, const DockTree& b) {
    return to_json(a) == to_json(b);
}

Result<DockTree, LayoutError> from_json(std::string_view text, const AreaReader& read_area) {
    auto parsed = parse(text);
    if (!parsed)
        return fail(std::move(parsed).error());
    return convert(*parsed, read_area);
}

}  // namespace tree

Result<LayoutFile, LayoutError> read_layout_file(std::string_view text,
                                                 const AreaReader& read_area) {
    if (text.size() > MAX_LAYOUT_FILE_BYTES) {
        return fail(LayoutError(error::Json{"the file is larger than " +
                                            std::to_string(MAX_LAYOUT_FILE_BYTES) + " bytes"}));
    }
    auto parsed = parse(text);
    if (!parsed)
        return fail(std::move(parsed).error());
    const json& root = *parsed;
    if (!root.is_object())
        return fail(LayoutError(error::Json{"a layout file is an object"}));
    LayoutFile file;
    if (const json* v = member(root, "version"); v != nullptr) {
        if (!v->is_number_integer()) {
            return fail(LayoutError(error::Json{"version " + v->dump() + " is not a number"}));
        }
        file.version = v->get<std::int64_t>();
    }
    if (const json* n = member(root, "name"); n != nullptr) {
        if (!n->is_string())
            return fail(LayoutError(error::Json{"the name is not a text"}));
        file.name = n->get<std::string>();
    }
    const json* layout = member(root, "layout");
    if (layout == nullptr)
        return fail(LayoutError(error::Json{"the file holds no layout"}));
    auto t = convert(*layout, read_area);
    if (!t)
        return fail(std::move(t).error());
    file.tree = std::move(*t);
    return file;
}

std::string write_layout_file(std::string_view name, const DockTree& tree) {
    std::string out = "{\n  \"layout\": ";
    write_node(tree, tree.root, 1, out);
    // A name that is not valid UTF-8 is written with replacement characters.
    std::string name_json = text::json_string(text::sanitize_utf8(name));
    out += ",\n  \"name\": " + name_json + ",\n  \"version\": 1\n}";
    return out;
}

}  // namespace moriv::docking
