/*
 * Turns a folder's contents into browser entries and supplies the tests and orders applied to
 * them. list_directory and entry_info stat a path and pass it to make_entry, which drops what the
 * browser's kind does not keep. kind_matches and matches_search narrow a listing, and sort_order
 * arranges indices into it. Search and the player, result, date and network keys read a
 * DetailsCache when given one, so their outcome can change as probe results arrive. lower_case is
 * the shared basis for comparing names, players and search words.
 */
#include "file_browser/entries.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <system_error>
#include <variant>

#include <sys/stat.h>
#include <unicode/unistr.h>

#include "moriv/base/text.h"

#include "file_browser/details.h"
#include "i18n/describe_io.h"
#include "io_error.h"

namespace moriv::app::file_browser {
namespace {

// Written without the dot, as has_extension compares them. The list decides both what
// is_record_file accepts and what the AllRecords filter shows.
constexpr std::array<std::string_view, 5> RECORD_EXTENSIONS = {"sgf", "gib", "ngf", "ugf", "ugi"};

bool ends_with_icase(std::string_view name, std::string_view suffix) {
    return name.size() >= suffix.size() &&
           text::iequals_ascii(name.substr(name.size() - suffix.size()), suffix);
}

// The spans point at static arrays, so they stay valid after the return. AllFiles yields an empty
// span, which has_extension matches with nothing; kind_matches therefore tests for AllFiles before
// it asks here.
std::span<const std::string_view> filter_extensions(FormatFilter filter) {
    static constexpr std::array<std::string_view, 1> SGF = {"sgf"};
    static constexpr std::array<std::string_view, 1> GIB = {"gib"};
    static constexpr std::array<std::string_view, 1> NGF = {"ngf"};
    static constexpr std::array<std::string_view, 2> UGF = {"ugf", "ugi"};
    switch (filter) {
        case FormatFilter::AllRecords:
            return RECORD_EXTENSIONS;
        case FormatFilter::Sgf:
            return SGF;
        case FormatFilter::Gib:
            return GIB;
        case FormatFilter::Ngf:
            return NGF;
        case FormatFilter::Ugf:
            return UGF;
        case FormatFilter::AllFiles:
            return {};
    }
    return {};
}

std::optional<std::int64_t> seconds_of(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_mtim.tv_sec);
}

// Whether a file of these metadata and this name is one the kind keeps.
bool kind_keeps(BrowserKind kind, bool all_files, std::string_view name, const struct stat& st) {
    switch (kind) {
        case BrowserKind::Record:
            return all_files || is_record_file(name);
        case BrowserKind::Model:
            return is_model_file(name);
        case BrowserKind::Executable:
            // One execute bit is enough, whether it is the owner's, the group's or everyone
            // else's. A name ending in .exe passes without any.
            return (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0 ||
                   has_extension(name, {{"exe"}});
    }
    return false;
}

// The entry of a path whose metadata (following links) read as given; none when the kind
// does not keep it or it is neither a folder nor a regular file.
std::optional<BrowserEntry> make_entry(const std::filesystem::path& path,
                                       const struct stat& st,
                                       BrowserKind kind,
                                       bool all_files) {
    BrowserEntry e;
    e.path = path;
    // The name is cleaned up for display and may differ from the bytes on disk, so opening or
    // looking up the file has to go through path.
    e.name = display_name(path);
    e.modified = seconds_of(st);
    // Folders return before any kind test, so every kind of browser can navigate through them.
    // Their size is left unset here.
    if (S_ISDIR(st.st_mode)) {
        e.is_folder = true;
        return e;
    }
    if (!S_ISREG(st.st_mode)) {
        // A FIFO or a device is still a name the user may want to see in a Record browser
        // listing every file, but never something to open; the kind tests below keep them
        // out otherwise.
        if (!(kind == BrowserKind::Record && (all_files || is_record_file(e.name))))
            return std::nullopt;
    } else if (!kind_keeps(kind, all_files, e.name, st)) {
        return std::nullopt;
    }
    // st_size is taken for regular files only; a FIFO or device that got this far is listed with
    // size 0.
    e.size = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
    return e;
}

// A sort value: none, a number, a date or a text, compared in that order of kinds.
struct NoValue {};

using SortValue = std::variant<NoValue, std::uint64_t, RecordDate, std::string>;

// Null covers several cases alike: no cache, a folder, a file not probed or changed since, and a
// probe that did not yield a record. The pointer leads into the cache, so don't hold it across a
// put for the same path.
const sgf::RecordSummary* summary_of(const BrowserEntry& e, const DetailsCache* cache) {
    if (cache == nullptr || e.is_folder)
        return nullptr;
    const Details* d = cache->get(e);
    if (d == nullptr)
        return nullptr;
    if (const auto* r = std::get_if<RecordDetails>(d))
        return &r->summary;
    return nullptr;
}

SortValue text_value(const std::optional<std::string>& field) {
    if (!field)
        return NoValue{};
    return lower_case(*field);
}

SortValue value_of(const BrowserEntry& e, settings::SortKey key, const DetailsCache* cache) {
    switch (key) {
        case settings::SortKey::Name:
            return lower_case(e.name);
        case settings::SortKey::Size:
            return e.size;
        case settings::SortKey::Black:
        case settings::SortKey::White:
        case settings::SortKey::Result: {
            const sgf::RecordSummary* s = summary_of(e, cache);
            if (s == nullptr)
                return NoValue{};
            return text_value(key == settings::SortKey::Black   ? s->black
                              : key == settings::SortKey::White ? s->white
                                                                : s->result);
        }
        case settings::SortKey::Date: {
            const sgf::RecordSummary* s = summary_of(e, cache);
            if (s == nullptr || !s->date)
                return NoValue{};
            // A date that does not parse is kept as lowered text. RecordDate stands before
            // std::string in SortValue, so in ascending order "1846-09-11" comes before "autumn
            // 1846".
            if (auto d = parse_record_date(*s->date))
                return *d;
            return lower_case(*s->date);
        }
        case settings::SortKey::Network: {
            if (cache == nullptr || e.is_folder)
                return NoValue{};
            const Details* d = cache->get(e);
            const auto* m = d != nullptr ? std::get_if<ModelDetails>(d) : nullptr;
            if (m == nullptr)
                return NoValue{};
            // Blocks fill the high 32 bits and channels the low ones, so blocks decide and
            // channels break ties: 20 blocks with 256 channels sorts below 28 with 128. The cast
            // must come before the shift, because shifting a 32-bit value by 32 is undefined.
            return (static_cast<std::uint64_t>(m->blocks) << 32) | m->channels;
        }
        case settings::SortKey::Modified:
            // A time before 1970 is negative and would become a huge unsigned number, sorting as
            // the newest; it counts as no value instead.
            if (!e.modified || *e.modified < 0)
                return NoValue{};
            return static_cast<std::uint64_t>(*e.modified);
    }
    return NoValue{};
}

// <0, 0, >0 for two present values.
int compare_values(const SortValue& a, const SortValue& b) {
    // Under one key, differing kinds occur only for dates, where parsed dates meet plain text;
    // sort_order has set missing values aside before calling.
    if (a.index() != b.index())
        return a.index() < b.index() ? -1 : 1;
    if (const auto* x = std::get_if<std::uint64_t>(&a)) {
        const auto y = std::get<std::uint64_t>(b);
        return *x < y ? -1 : (*x > y ? 1 : 0);
    }
    if (const auto* x = std::get_if<RecordDate>(&a)) {
        const auto& y = std::get<RecordDate>(b);
        if (x->year != y.year)
            return x->year < y.year ? -1 : 1;
        // A missing month (or day) comes before a present one.
        auto part = [](const std::optional<int>& p, const std::optional<int>& q) {
            if (p == q)
                return 0;
            if (!p)
                return -1;
            if (!q)
                return 1;
            return *p < *q ? -1 : 1;
        };
        // So 1846 comes before 1846-09, and 1846-09 before 1846-09-11.
        if (int c = part(x->month, y.month); c != 0)
            return c;
        return part(x->day, y.day);
    }
    if (const auto* x = std::get_if<std::string>(&a))
        return x->compare(std::get<std::string>(b)) < 0 ? -1
                                                        : (*x == std::get<std::string>(b) ? 0 : 1);
    return 0;
}

}  // namespace

// Only the part after the last dot counts, and a dot in first place starts a hidden name, not an
// extension: "game.SGF" matches sgf, ".sgf" does not.
bool has_extension(std::string_view name, std::span<const std::string_view> extensions) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return false;
    const std::string_view ext = name.substr(dot + 1);
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](std::string_view e) { return text::iequals_ascii(ext, e); });
}

bool is_record_file(std::string_view name) {
    return has_extension(name, RECORD_EXTENSIONS);
}

// These endings have two parts, and has_extension would see only "gz", so the whole suffix is
// compared. Seven is the length of either suffix.
bool is_model_file(std::string_view name) {
    return name.size() >= 7 &&
           (ends_with_icase(name, ".bin.gz") || ends_with_icase(name, ".txt.gz"));
}

std::string lower_case(std::string_view text) {
    // Plain ASCII without "I" lower-cases the same in every language (only Turkish and
    // Azerbaijani treat "I" apart), and sorting a big folder lower-cases every name.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != 'I'; })) {
        std::string ascii(text);
        for (char& c : ascii) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return ascii;
    }
    std::string out;
    // toLower() without a locale follows ICU's default one, so the result for "I" depends on the
    // language. Texts to be compared must therefore both have passed through lower_case.
    icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())))
        .toLower()
        .toUTF8String(out);
    return out;
}

// Lowers first, then splits at white space: "  Cup ANN " gives "cup" and "ann". A blank search
// gives no words, which matches_search takes as matching every entry.
std::vector<std::string> search_words(std::string_view search) {
    const std::string lower = lower_case(search);
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < lower.size()) {
        // The cast matters because isspace is undefined for negative values, and bytes of UTF-8
        // sequences are negative where char is signed.
        while (i < lower.size() && std::isspace(static_cast<unsigned char>(lower[i])))
            ++i;
        std::size_t j = i;
        while (j < lower.size() && !std::isspace(static_cast<unsigned char>(lower[j])))
            ++j;
        if (j > i)
            words.emplace_back(lower.substr(i, j - i));
        i = j;
    }
    return words;
}

std::string display_name(const std::filesystem::path& path) {
    return text::sanitize_utf8(path.filename().string());
}

// Only a folder that cannot be opened gives an error. Single entries that cannot be read are left
// out, and the rest is returned by lowered name with folders and files mixed; sort_order is what
// puts folders first.
Result<std::vector<BrowserEntry>, std::string> list_directory(const std::filesystem::path& folder,
                                                              BrowserKind kind,
                                                              bool show_hidden,
                                                              bool all_files) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return fail(i18n::describe::io_error(io_error_from_errno(ec.value())));
    std::vector<BrowserEntry> out;
    // increment(ec) reports a read error instead of throwing. The loop then ends, and the entries
    // gathered up to that point are still sorted and returned.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        const std::filesystem::path path = it->path();
        const std::string raw = path.filename().string();
        if (!show_hidden && !raw.empty() && raw.front() == '.')
            continue;

        struct stat st {};

        // stat follows links, so a link to a folder is listed as a folder, while a dangling link
        // fails here and is skipped.
        if (::stat(path.c_str(), &st) != 0)
            continue;
        if (auto e = make_entry(path, st, kind, all_files))
            out.push_back(std::move(*e));
    }
    // Each name is lowered once, not once per comparison. The index leads back to the entry.
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(out.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        keys.emplace_back(lower_case(out[i].name), i);
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        // Names equal but for case are ordered by their bytes, which puts "A.sgf" before "a.sgf".
        // The comparator reads names from out, so entries may be moved from only after the sort.
        return out[a.second].name < out[b.second].name;
    });
    std::vector<BrowserEntry> sorted;
    sorted.reserve(out.size());
    for (const auto& k : keys)
        sorted.push_back(std::move(out[k.second]));
    return sorted;
}

std::optional<BrowserEntry> entry_info(const std::filesystem::path& path,
                                       BrowserKind kind,
                                       bool all_files) {
    // A path ending in a separator, such as the root, has no filename and so no name to show.
    if (path.filename().empty())
        return std::nullopt;

    struct stat st {};

    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return make_entry(path, st, kind, all_files);
}

// Narrows entries the listing has already admitted by kind, which is why a Model entry passes
// without another look at its name.
bool kind_matches(const KindFilter& filter, const BrowserEntry& entry) {
    if (entry.is_folder)
        return true;
    switch (filter.kind) {
        case BrowserKind::Model:
            return true;
        case BrowserKind::Record:
            return filter.format == FormatFilter::AllFiles ||
                   has_extension(entry.name, filter_extensions(filter.format));
        case BrowserKind::Executable:
            return !filter.katago_only ||
                   lower_case(entry.name).find("katago") != std::string::npos;
    }
    return false;
}

// Each word must occur in the file name or a player's name, but different words may match in
// different places: "cup" and "ann" find cup-final.sgf with White "Anna". The words must already
// be lowered, as search_words returns them.
bool matches_search(std::span<const std::string> words,
                    const BrowserEntry& entry,
                    const DetailsCache* cache) {
    if (words.empty())
        return true;
    const std::string name = lower_case(entry.name);
    const sgf::RecordSummary* s = summary_of(entry, cache);
    const std::string black = s != nullptr && s->black ? lower_case(*s->black) : std::string();
    const std::string white = s != nullptr && s->white ? lower_case(*s->white) : std::string();
    return std::all_of(words.begin(), words.end(), [&](const std::string& w) {
        return name.find(w) != std::string::npos ||
               (s != nullptr &&
                (black.find(w) != std::string::npos || white.find(w) != std::string::npos));
    });
}

// entries and lowered run parallel by listing index. indices may hold just a part of them, for
// instance what the filters left, and comes back reordered with the same members.
std::vector<std::uint32_t> sort_order(std::span<const BrowserEntry> entries,
                                      std::span<const std::string> lowered,
                                      std::vector<std::uint32_t> indices,
                                      settings::SortKey key,
                                      bool ascending,
                                      const DetailsCache* cache) {
    // The key's values, by listing index; the name's value is its lowered name, kept apart.
    const bool by_name = key == settings::SortKey::Name;
    // Sized for the whole listing because it is looked up by listing index, though only slots
    // named in indices are filled. Folders keep NoValue, as the comparison does not reach their
    // values.
    std::vector<SortValue> values(by_name ? 0 : entries.size());
    if (!by_name) {
        for (std::uint32_t i : indices) {
            if (!entries[i].is_folder)
                values[i] = value_of(entries[i], key, cache);
        }
    }
    // Indices are sorted, not entries: moving paths and names per step is what a merge sort
    // of the entries would spend its time on.
    std::stable_sort(indices.begin(), indices.end(), [&](std::uint32_t ia, std::uint32_t ib) {
        const BrowserEntry& ea = entries[ia];
        const BrowserEntry& eb = entries[ib];
        // Decided before the direction is applied, so folders lead in descending order too, and
        // among themselves they follow the name upwards whatever the key.
        if (ea.is_folder != eb.is_folder)
            return ea.is_folder;
        if (!ea.is_folder) {
            int c = 0;
            if (by_name) {
                c = lowered[ia].compare(lowered[ib]);
            } else {
                const bool has_a = !std::holds_alternative<NoValue>(values[ia]);
                const bool has_b = !std::holds_alternative<NoValue>(values[ib]);
                // Returning here, ahead of the sign change, keeps files without a value last in
                // both directions: Black "ann", none, "bob" gives bob, ann, none when descending.
                if (has_a != has_b)
                    return has_a;
                if (has_a)
                    c = compare_values(values[ia], values[ib]);
            }
            // Only the key's comparison is reversed. Files that tie on it fall through to the
            // name, which still ascends.
            if (!ascending)
                c = -c;
            if (c != 0)
                return c < 0;
        }
        if (lowered[ia] != lowered[ib])
            return lowered[ia] < lowered[ib];
        return ea.name < eb.name;
    });
    return indices;
}

std::vector<BrowserEntry> sorted_entries(std::vector<BrowserEntry> entries,
                                         settings::SortKey key,
                                         bool ascending,
                                         const DetailsCache* cache) {
    std::vector<std::string> lowered;
    lowered.reserve(entries.size());
    std::vector<std::uint32_t> indices(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        lowered.push_back(lower_case(entries[i].name));
        indices[i] = static_cast<std::uint32_t>(i);
    }
    std::vector<BrowserEntry> out;
    out.reserve(entries.size());
    // sort_order runs to its end before the loop's first step, so no entry is moved from while the
    // comparator still reads it. Each index occurs once, so none is moved twice.
    for (std::uint32_t i : sort_order(entries, lowered, std::move(indices), key, ascending, cache))
        out.push_back(std::move(entries[i]));
    return out;
}

// Accepts YYYY, YYYY-MM or YYYY-MM-DD with exact digit counts. A bad later part rejects the whole
// text instead of leaving a shorter date: "1846-09" parses, "1846-9" does not.
std::optional<RecordDate> parse_record_date(std::string_view text) {
    // Cuts off a time or further dates, so "1846-09-11,12" is read as 1846-09-11.
    const auto stop = text.find_first_of("T,");
    if (stop != std::string_view::npos)
        text = text.substr(0, stop);
    auto number = [](std::string_view part, std::size_t digits) -> std::optional<int> {
        if (part.size() != digits)
            return std::nullopt;
        int v = 0;
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // from_chars stops quietly at the first character that is not a digit, so the end pointer
        // is checked as well; otherwise "18xx" would pass as 18.
        if (ec != std::errc() || p != part.data() + part.size())
            return std::nullopt;
        return v;
    };
    RecordDate d;
    const auto first = text.find('-');
    // Without a dash, first is npos and substr takes the whole text, which is then a year alone.
    auto year = number(text.substr(0, first), 4);
    if (!year)
        return std::nullopt;
    d.year = *year;
    if (first == std::string_view::npos)
        return d;
    text = text.substr(first + 1);
    const auto second = text.find('-');
    auto month = number(text.substr(0, second), 2);
    if (!month || *month < 1 || *month > 12)
        return std::nullopt;
    d.month = month;
    if (second == std::string_view::npos)
        return d;
    auto day = number(text.substr(second + 1), 2);
    // The lower bound also turns away "-5", which has two characters and which from_chars reads as
    // a negative number.
    if (!day || *day < 1 || *day > 31)
        return std::nullopt;
    d.day = day;
    return d;
}

}  // namespace moriv::app::file_browser
