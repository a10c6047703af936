/*
 * Sorts pasted text into a record, a branch or a link, and turns it into what that route needs.
 * choose_route decides using looks_like_sgf and classify_paste; extract_sgf then yields the trees
 * for a branch, while read_pasted loads a whole record. The two treat a value that runs to the end
 * of the text differently from a plain file read: it disqualifies SGF as a record in
 * looks_like_sgf and is an error in extract_sgf. No state is kept between calls, apart from a
 * constant property list.
 */
#include "clipboard/paste.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <variant>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include "moriv/base/log.h"
#include "moriv/game/command.h"
#include "moriv/game/history.h"
#include "moriv/servers/game_link.h"
#include "moriv/sgf/import.h"
#include "moriv/sgf/parser.h"

#include "i18n/i18n.h"
#include "input/actions.h"

namespace moriv::app::clipboard {
namespace {

// The Unicode White_Space characters, as UTF-8 sequences.
constexpr std::string_view WHITE_SPACE[] = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xc2\x85",     "\xc2\xa0",     "\xe1\x9a\x80", "\xe2\x80\x80", "\xe2\x80\x81", "\xe2\x80\x82",
    "\xe2\x80\x83", "\xe2\x80\x84", "\xe2\x80\x85", "\xe2\x80\x86", "\xe2\x80\x87", "\xe2\x80\x88",
    "\xe2\x80\x89", "\xe2\x80\x8a", "\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\xaf", "\xe2\x81\x9f",
    "\xe3\x80\x80",
};

// The length of the white space that starts at `at`, or 0.
std::size_t space_at(std::string_view text, std::size_t at) {
    // `at` must not lie past the end of the text, or substr throws. Near the end substr returns a
    // shorter piece, which simply fails to match.
    for (std::string_view w : WHITE_SPACE) {
        if (text.substr(at, w.size()) == w)
            return w.size();
    }
    return 0;
}

// The length of the white space that ends just before `end`, or 0.
std::size_t space_before(std::string_view text, std::size_t end) {
    for (std::string_view w : WHITE_SPACE) {
        // The size test comes first because `end - w.size()` is unsigned and would wrap for a
        // sequence longer than what precedes `end`.
        if (end >= w.size() && text.substr(end - w.size(), w.size()) == w)
            return w.size();
    }
    return 0;
}

// Steps over whole UTF-8 sequences, so a three-byte space such as U+3000 moves the bound by 3.
// Text that is all white space leaves begin at its end and gives an empty view. The result points
// into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t n = space_at(text, begin);
        if (n == 0)
            break;
        begin += n;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t n = space_before(text, end);
        if (n == 0)
            break;
        end -= n;
    }
    return text.substr(begin, end - begin);
}

bool ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A property listed without any value counts as absent.
bool has_value(const sgf::SgfNode& node, std::string_view id) {
    const sgf::ValueList* v = sgf::node_values(node, id);
    return v != nullptr && v->begin() != v->end();
}

bool carries_game_root(const sgf::SgfNode& node) {
    return has_value(node, "GM") || has_value(node, "SZ") || has_value(node, "FF");
}

// Where a value of clipboard text runs to its end, if one does. A file read that way keeps
// the rest of the text with a warning; a pasted branch has no place for one, and a clipboard
// cut short is better refused than pasted with its tail inside a comment.
std::optional<std::uint64_t> unclosed_value(const sgf::parser::Parsed& parsed) {
    for (const sgf::Warning& w : parsed.warnings)
        if (std::holds_alternative<sgf::warning::UnclosedValue>(w.kind))
            return w.offset;
    return std::nullopt;
}

}  // namespace

std::string_view trim_white_space(std::string_view text) {
    return trimmed(text);
}

PasteLink classify_paste(std::string_view text) {
    const std::string_view t = trimmed(text);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (space_at(t, i) != 0)
            return {};
    }
    const std::size_t sep = t.find("://");
    if (sep == std::string_view::npos || sep == 0 || sep + 3 == t.size())
        return {};
    const std::string_view scheme = t.substr(0, sep);
    if (!ascii_letter(scheme.front()))
        return {};
    for (char c : scheme) {
        if (!ascii_letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return {};
    }
    if (!servers::link::parse(t))
        return {LinkKind::UnopenableLink, std::string(t)};
    return {LinkKind::Link, std::string(t)};
}

bool looks_like_sgf(std::string_view text) {
    if (sgf::import::detect_format(text, std::nullopt) != sgf::RecordFormat::Sgf)
        return true;
    auto parsed = sgf::parser::parse(text);
    // The empty test must precede front() below. Text refused here for an unclosed value can still
    // be routed to Branch, where extract_sgf reports the offset.
    if (!parsed || parsed->collection.empty() || unclosed_value(*parsed))
        return false;
    return carries_game_root(parsed->collection.front());
}

const std::vector<std::string_view>& root_only_properties() {
    static const std::vector<std::string_view> ids = {
        "GM", "FF", "CA", "AP", "SZ", "KM", "HA", "RU", "ST", "BR", "BT", "DT", "EV", "GN",
        "GC", "PB", "PW", "RE", "SO", "WT", "WR", "PC", "AN", "US", "CP", "RO", "TM", "OT"};
    return ids;
}

// For "(;GM[1]SZ[19];B[pd])" the root loses GM and SZ, is left empty, and its child B[pd] becomes
// the branch. With AB[dd] in the root as well, the root stays as the branch's first node, its
// children below it. An emptied root with two children gives two branches.
Result<std::vector<sgf::SgfNode>, sgf::SgfError> extract_sgf(std::string_view text) {
    auto parsed = sgf::parser::parse(text);
    if (!parsed)
        return fail(parsed.error());
    if (const auto open = unclosed_value(*parsed))
        return fail(sgf::SgfError{sgf::SgfErrorKind::UnterminatedValue, *open});
    std::vector<sgf::SgfNode> out;
    for (sgf::SgfNode& root : parsed->collection) {
        if (!carries_game_root(root)) {
            out.push_back(std::move(root));
            continue;
        }
        for (std::string_view id : root_only_properties()) {
            // Repeats until nothing is left to take, so a property that occurs twice in the root
            // goes entirely.
            while (sgf::node_take(root, id))
                ;
        }
        if (!root.properties.empty()) {
            out.push_back(std::move(root));
            continue;
        }
        for (sgf::SgfNode& child : root.children)
            out.push_back(std::move(child));
    }
    // Reached with a bare "(;GM[1]SZ[19])", whose root is emptied and has no children to take its
    // place.
    if (out.empty())
        return fail(sgf::SgfError{sgf::SgfErrorKind::NoGames, 0});
    return out;
}

std::uint64_t error_line(std::string_view text, const sgf::SgfError& error) {
    const std::size_t end = static_cast<std::size_t>(
        std::min<std::uint64_t>(error.offset, static_cast<std::uint64_t>(text.size())));
    return 1 + static_cast<std::uint64_t>(std::count(text.begin(), text.begin() + end, '\n'));
}

// `kind` matters only when `v_pastes_branch` is false. Menu then answers Branch whatever the text
// is, and None leaves the choice to the link test alone.
Route choose_route(PasteIntent kind, bool v_pastes_branch, std::string_view text) {
    bool choose = v_pastes_branch;
    if (!choose) {
        switch (kind) {
            case PasteIntent::Menu:
                return Route::Branch;
            case PasteIntent::None:
                break;
            case PasteIntent::Key:
                choose = true;
                break;
        }
    }
    // "(;B[pd])" has no GM, SZ or FF and is no link, so it becomes a branch here; with None and no
    // branch binding it would go to Record. Links must be ruled out too, as they do not look like
    // records either.
    if (choose && !looks_like_sgf(text) && classify_paste(text).kind == LinkKind::NotALink)
        return Route::Branch;
    switch (classify_paste(text).kind) {
        case LinkKind::Link:
            return Route::Link;
        case LinkKind::UnopenableLink:
            return Route::UnopenableLink;
        case LinkKind::NotALink:
            return Route::Record;
    }
    return Route::Record;
}

event::PasteLoaded read_pasted(std::string_view text) {
    auto loaded = document::load(text, std::nullopt);
    if (!loaded)
        return event::PasteLoaded{document::load_failure_of(loaded.error())};
    return event::PasteLoaded{std::move(*loaded)};
}

std::string paste_message(std::optional<sgf::RecordFormat> format,
                          const std::optional<std::string>& warnings) {
    // A missing format is worded as SGF, which also keeps the dereference below from meeting an
    // empty optional.
    if (!format || *format == sgf::RecordFormat::Sgf) {
        if (!warnings)
            return i18n::tr("files-pasted");
        return i18n::tr("files-pasted-with-warnings", {{"warnings", *warnings}});
    }
    const std::string name(sgf::short_name(*format));
    if (!warnings)
        return i18n::tr("files-paste-imported", {{"format", name}});
    return i18n::tr("files-paste-imported-with-warnings",
                    {{"format", name}, {"warnings", *warnings}});
}

}  // namespace moriv::app::clipboard
