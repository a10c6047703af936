#include "layouts/layout_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "moriv/base/assert.h"
#include "moriv/base/atomic_file.h"
#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"
#include "moriv/json/parse.h"

#include "areas.h"
#include "describe.h"
#include "i18n/i18n.h"
#include "settings/standard_texts.h"

namespace moriv::app::layouts {
namespace {

namespace dk = moriv::docking;
using nlohmann::json;

std::string reader_message(const moriv::json::JsonError& e) {
    return std::visit(overloaded{
                          [](const moriv::json::error::Syntax& s) { return s.message; },
                          [](const moriv::json::error::InvalidUtf8& u) { return u.message; },
                          [](const moriv::json::error::TooDeep& t) {
                              return "nesting deeper than " + std::to_string(t.limit) + " levels";
                          },
                          // Nothing watches a layout file's reading.
                          [](const moriv::json::error::Stopped&) { return std::string("stopped"); },
                      },
                      e);
}

std::string invalid(const std::string& error) {
    return i18n::tr("files-layouts-invalid", {{"error", error}});
}

// A number of the refused tree as the messages show it: the 32-bit value in the language's
// form ("1.5", German "1,5"); a text that is no number is shown as it stands.
std::string layout_value_text(const std::string& json_text) {
    const json v = json::parse(json_text, nullptr, false);
    if (v.is_discarded() || !v.is_number())
        return json_text;
    const float f = static_cast<float>(v.get<double>());
    if (std::isnan(f))
        return json_text;
    return i18n::describe::layout_number(f);
}

std::string reindented(const std::string& text, std::string_view pad) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        out.push_back(c);
        // JSON strings hold no raw line feeds: every one is a line break of the writer.
        if (c == '\n')
            out += pad;
    }
    return out;
}

// The document holds only the last of a repeated member, so a layout file's three members are
// watched while it is read: one given twice makes the file no layout file.
class RepeatedMembers : public moriv::json::Watcher {
public:
    bool open(bool object, std::size_t level) override {
        if (level == 1)
            top_is_object_ = object;
        return true;
    }

    bool key(std::string_view name, std::size_t level) override {
        if (level != 1 || !top_is_object_)
            return true;
        for (std::size_t i = 0; i < std::size(MEMBERS); ++i) {
            if (name != MEMBERS[i])
                continue;
            if (seen_[i]) {
                repeated_ = MEMBERS[i];
                return false;
            }
            seen_[i] = true;
        }
        return true;
    }

    // The member given twice, if reading stopped at one.
    std::string_view repeated() const { return repeated_; }

private:
    static constexpr std::string_view MEMBERS[] = {"version", "name", "layout"};
    bool seen_[3] = {false, false, false};
    bool top_is_object_ = false;
    std::string_view repeated_;
};

}  // namespace

Result<dk::DockTree, dk::LayoutError> layout_from_node(const settings::LayoutNode& node) {
    return dk::tree::from_json(settings::layout_build_text(node), areas::read_area);
}

Result<dk::DockTree, dk::LayoutError> layout_from_value(std::string_view json_text) {
    auto parsed =
        moriv::json::parse_bounded(json_text, static_cast<std::size_t>(dk::MAX_LAYOUT_NESTING));
    if (!parsed)
        return fail(dk::LayoutError(dk::error::Json{reader_message(parsed.error())}));
    return layout_from_node(settings::layout_node(parsed->dump()));
}

settings::LayoutNode node_of(const dk::DockTree& tree) {
    return settings::layout_node(dk::tree::to_json(tree));
}

std::string layout_error_text(const dk::LayoutError& error) {
    return std::visit(
        overloaded{
            [](const dk::error::Json& e) {
                return i18n::tr("errors-layout-json", {{"detail", e.message}});
            },
            [](const dk::error::UnknownSplit& e) {
                return i18n::tr("errors-layout-unknown-split", {{"name", e.text}});
            },
            [](const dk::error::Fraction& e) {
                return i18n::tr("errors-layout-fraction", {{"value", layout_value_text(e.value)}});
            },
            [](const dk::error::UnknownHalf& e) {
                return i18n::tr("errors-layout-unknown-half", {{"name", e.text}});
            },
            [](const dk::error::FixedSize& e) {
                return i18n::tr("errors-layout-fixed-size",
                                {{"value", layout_value_text(e.value)}});
            },
            [](const dk::error::NotANode&) { return i18n::tr("errors-layout-not-a-node"); },
        },
        error);
}

std::size_t split_depth(const dk::DockTree& tree) {
    std::size_t deepest = 0;
    std::vector<std::pair<dk::DockNodeKey, std::size_t>> work{{tree.root, 0}};
    while (!work.empty()) {
        const auto [key, depth] = work.back();
        work.pop_back();
        if (const dk::Split* split = tree.split(key)) {
            work.push_back({split->first, depth + 1});
            work.push_back({split->second, depth + 1});
        } else {
            deepest = std::max(deepest, depth);
        }
    }
    return deepest;
}

std::vector<std::string> layout_damage(const settings::LayoutNode& node) {
    std::vector<std::string> faults;
    auto tree = layout_from_node(node);
    if (!tree)
        return faults;  // refused: the reader's own message says why
    if (const std::size_t depth = split_depth(*tree); depth > MAX_LAYOUT_SPLIT_DEPTH) {
        faults.push_back("it nests " + std::to_string(depth) + " splits, more than " +
                         std::to_string(MAX_LAYOUT_SPLIT_DEPTH));
    }
    // The areas that name a panel this program does not have: they read as blank areas.
    const json j = json::parse(settings::layout_build_text(node), nullptr, false);
    std::vector<std::string> unknown;
    std::vector<const json*> work{&j};
    while (!work.empty()) {
        const json* at = work.back();
        work.pop_back();
        if (at->is_object()) {
            if (auto e = at->find("editor"); e != at->end() && e->is_string()) {
                const std::string id = e->get<std::string>();
                if (!areas::editor_from_id(id) &&
                    std::find(unknown.begin(), unknown.end(), id) == unknown.end())
                    unknown.push_back(id);
            }
        }
        if (at->is_structured()) {
            for (const json& child : *at)
                work.push_back(&child);
        }
    }
    constexpr std::size_t NAMED = 3;
    for (std::size_t i = 0; i < unknown.size() && i < NAMED; ++i)
        faults.push_back("unknown area \"" + unknown[i] + "\" (shown blank)");
    if (unknown.size() > NAMED)
        faults.push_back(std::to_string(unknown.size() - NAMED) + " more unknown areas");
    return faults;
}

Result<ParsedLayout, std::string> parse_layout_file(std::string_view text,
                                                    std::string_view file_name) {
    if (text.size() > dk::MAX_LAYOUT_FILE_BYTES)
        return fail(i18n::tr("files-layouts-too-large"));
    // JSON has no byte-order mark; a file that starts with one is not a layout file.
    if (text.starts_with("\xEF\xBB\xBF"))
        return fail(invalid("expected value at line 1 column 1"));
    RepeatedMembers watcher;
    auto parsed = moriv::json::parse_bounded(text, static_cast<std::size_t>(dk::MAX_LAYOUT_NESTING),
                                             &watcher);
    if (!parsed) {
        if (!watcher.repeated().empty())
            return fail(invalid("duplicate field `" + std::string(watcher.repeated()) + "`"));
        return fail(invalid(reader_message(parsed.error())));
    }
    const json& root = *parsed;
    const json* version = nullptr;
    const json* name = nullptr;
    const json* layout = nullptr;
    if (root.is_object()) {
        auto member = [&](const char* key) -> const json* {
            const auto it = root.find(key);
            return it == root.end() ? nullptr : &*it;
        };
        version = member("version");
        name = member("name");
        layout = member("layout");
        for (const auto& [key, found] : {std::pair{"version", version}, std::pair{"name", name},
                                         std::pair{"layout", layout}}) {
            if (found == nullptr) {
                const std::string file = file_name.empty() ? i18n::tr("files-layouts-this-file")
                                                           : std::string(file_name);
                return fail(
                    invalid(i18n::tr("files-layouts-lacks", {{"file", file}, {"field", key}})));
            }
        }
    } else if (root.is_array()) {
        if (root.size() != 3) {
            return fail(invalid("invalid length " + std::to_string(root.size()) +
                                ", expected struct LayoutFile with 3 elements"));
        }
        version = &root[0];
        name = &root[1];
        layout = &root[2];
    } else {
        return fail(invalid("invalid type, expected struct LayoutFile"));
    }
    // A member of the wrong kind is worded as a missing one is: which member, and what a layout
    // file holds.
    const auto wrong = [&](const char* key) {
        const std::string file =
            file_name.empty() ? i18n::tr("files-layouts-this-file") : std::string(file_name);
        return invalid(i18n::tr("files-layouts-wrong-type", {{"file", file}, {"field", key}}));
    };
    if (!version->is_number_unsigned() ||
        version->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
        return fail(wrong("version"));
    }
    if (!name->is_string())
        return fail(wrong("name"));
    const std::uint64_t number = version->get<std::uint64_t>();
    if (number != 1) {
        return fail(
            i18n::tr("files-layouts-unsupported-version", {{"version", std::to_string(number)}}));
    }
    auto tree = layout_from_node(settings::layout_node(layout->dump()));
    if (!tree)
        return fail(layout_error_text(tree.error()));
    if (split_depth(*tree) > MAX_LAYOUT_SPLIT_DEPTH) {
        return fail(invalid("the layout nests more than " + std::to_string(MAX_LAYOUT_SPLIT_DEPTH) +
                            " splits"));
    }
    return ParsedLayout{name->get<std::string>(), std::move(*tree)};
}

std::string layout_file_text(std::string_view name, const dk::DockTree& tree) {
    std::string out = "{\n  \"version\": 1,\n  \"name\": ";
    // A name that is not valid UTF-8 is written with replacement characters.
    out += text::json_string(text::sanitize_utf8(name));
    out += ",\n  \"layout\": ";
    out += reindented(dk::tree::to_json(tree), "  ");
    out += "\n}";
    return out;
}

Result<void, std::string> write_layout_file(const std::filesystem::path& path,
                                            std::string_view name,
                                            const dk::DockTree& tree) {
    auto written = files::write_atomic(path, layout_file_text(name, tree));
    if (!written) {
        return fail(
            i18n::tr("files-layouts-write-failed", {{"error", files::display(written.error())}}));
    }
    return {};
}

std::string imported_name(const std::vector<settings::SavedLayout>& saved,
                          std::string_view wanted) {
    std::string base(text::trim(wanted));
    if (base.empty())
        base = i18n::tr("files-layouts-imported-name");
    auto taken = [&](const std::string& candidate) {
        return std::any_of(saved.begin(), saved.end(),
                           [&](const settings::SavedLayout& s) { return s.name == candidate; });
    };
    if (!taken(base))
        return base;
    for (std::uint64_t n = 2;; ++n) {
        std::string candidate = i18n::tr("files-layouts-numbered-name",
                                         {{"name", base}, {"number", std::to_string(n)}});
        if (!taken(candidate))
            return candidate;
    }
}

void save_current(settings::UiSection& ui, const dk::DockTree& current, const std::string& name) {
    settings::LayoutNode node = node_of(current);
    for (settings::SavedLayout& s : ui.saved_layouts) {
        if (s.name == name) {
            s.layout = std::move(node);
            return;
        }
    }
    ui.saved_layouts.push_back(settings::SavedLayout{name, std::move(node)});
}

std::optional<dk::DockTree> saved_tree(const settings::UiSection& ui, std::size_t index) {
    if (index >= ui.saved_layouts.size())
        return std::nullopt;
    auto tree = layout_from_node(ui.saved_layouts[index].layout);
    if (tree)
        return std::move(*tree);
    auto advanced = layout_from_node(settings::advanced_layout_node());
    MORIV_ASSERT(advanced.has_value() && "a standard layout file is a layout");
    return std::move(*advanced);
}

std::vector<std::string> saved_layout_names(const settings::UiSection& ui) {
    std::vector<std::string> out;
    out.reserve(ui.saved_layouts.size());
    for (const auto& s : ui.saved_layouts)
        out.push_back(s.name);
    return out;
}

}  // namespace moriv::app::layouts
