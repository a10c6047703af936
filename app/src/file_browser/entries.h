#pragma once
// What the file browser lists: one entry per folder or file, which files each kind of browser
// keeps, the filters by kind and by search words, and the order under a sort key.
//
// Thread contract: `list_directory` and `entry_info` read the file system and block (run them
// on the blocking pool); everything else is a pure function, safe on any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"

#include "settings/values.h"

namespace moriv::app::file_browser {

class DetailsCache;

// What the browser picks.
enum class BrowserKind : std::uint8_t { Executable, Model, Record };

// Which record files the Record browser shows.
enum class FormatFilter : std::uint8_t { AllRecords, Sgf, Gib, Ngf, Ugf, AllFiles };

struct BrowserEntry {
    std::filesystem::path path;
    std::string name;  // as shown: bytes that are not UTF-8 replaced by U+FFFD
    std::uint64_t size = 0;
    // Seconds since the Unix epoch of the last write; none when the system gives none.
    std::optional<std::int64_t> modified;
    bool is_folder = false;
    bool operator==(const BrowserEntry&) const = default;
};

// The browser's filters that decide which listed files are shown.
struct KindFilter {
    BrowserKind kind = BrowserKind::Record;
    bool katago_only = true;  // Executable: only names containing "katago"
    FormatFilter format = FormatFilter::AllRecords;
};

// Whether the name's extension equals one of the given ones, ignoring ASCII case.
bool has_extension(std::string_view name, std::span<const std::string_view> extensions);
// A record file by its name: sgf, gib, ngf, ugf or ugi.
bool is_record_file(std::string_view name);
// A model by its name: ends with ".bin.gz" or ".txt.gz", ignoring ASCII case.
bool is_model_file(std::string_view name);

// Full Unicode lower case of UTF-8 text (invalid bytes become U+FFFD).
std::string lower_case(std::string_view text);
// The search text lower-cased and split at white space; empty pieces dropped.
std::vector<std::string> search_words(std::string_view search);

// The name of a path as UTF-8, invalid bytes replaced.
std::string display_name(const std::filesystem::path& path);

// The folder's entries that the kind keeps, sorted by lower-cased name then name (folders not
// put first), or the localised text of why the folder could not be read. Hidden names (a
// leading ".") are left out unless `show_hidden`. An Executable browser keeps regular files
// that carry an execute bit (KataGo has no extension on Linux); a Record browser keeps record
// files, or every file with `all_files`; a Model browser keeps model names. Links are
// followed; entries whose metadata cannot be read are left out.
Result<std::vector<BrowserEntry>, std::string> list_directory(const std::filesystem::path& folder,
                                                              BrowserKind kind,
                                                              bool show_hidden,
                                                              bool all_files);

// The same tests for one path, without the hidden tests; none when the kind does not keep it.
std::optional<BrowserEntry> entry_info(const std::filesystem::path& path,
                                       BrowserKind kind,
                                       bool all_files);

// Whether the entry passes the kind's filter (folders always do).
bool kind_matches(const KindFilter& filter, const BrowserEntry& entry);

// Whether every word occurs in the lower-cased name or, for a record with a summary in the
// cache, in its lower-cased Black or White name.
bool matches_search(std::span<const std::string> words,
                    const BrowserEntry& entry,
                    const DetailsCache* cache);

// The entries in display order: folders first (by name), then files by the key's value in
// the direction given; files without a value after those with one in both directions; ties by
// lower-cased name, then name. Stable.
std::vector<BrowserEntry> sorted_entries(std::vector<BrowserEntry> entries,
                                         settings::SortKey key,
                                         bool ascending,
                                         const DetailsCache* cache);

// The same order for the entries at `indices` (in listing order) of `entries`, given as those
// indices; `lowered` holds `lower_case` of every entry's name, in the order of `entries`. The
// browser keeps the lowered names of a listing and sorts without copying an entry.
std::vector<std::uint32_t> sort_order(std::span<const BrowserEntry> entries,
                                      std::span<const std::string> lowered,
                                      std::vector<std::uint32_t> indices,
                                      settings::SortKey key,
                                      bool ascending,
                                      const DetailsCache* cache);

// A record's date field as year, month and day, read up to a "T" or a ","; none when it does
// not read as one (month and day may be missing).
struct RecordDate {
    int year = 0;
    std::optional<int> month;
    std::optional<int> day;
    bool operator==(const RecordDate&) const = default;
};

std::optional<RecordDate> parse_record_date(std::string_view text);

}  // namespace moriv::app::file_browser
