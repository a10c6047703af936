#pragma once
// The Credits window (Help › Credits, Help › About): the version running, the engine and the
// programs whose methods Moriv.AI follows, and every library built into the program with its
// version and licence. The library list is a text made at build time from the package
// database (scripts/gen-credits) and carried in the program; it is read in place every frame
// the window is drawn, never copied.
//
// Thread contract: the drawing runs on the UI thread inside the toolkit's frame; the list
// readers are pure.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace moriv::app::windows::credits {

inline constexpr float WIDTH = 620;
inline constexpr float HEIGHT = 640;

// Where a library's page is: this base, the name, "/", the version.
inline constexpr std::string_view PACKAGE_BASE = "https://sources.debian.org/src/";
// Where a licence's page is: this base, the licence, ".html".
inline constexpr std::string_view LICENCE_BASE = "https://spdx.org/licenses/";

struct CreditedWork {
    std::string_view name;
    std::string_view url;
    std::string_view who;
    std::string_view license;
    std::string_view license_url;
    std::string_view describe;  // the message id of its one-sentence description
    bool and_others = false;    // the maker leads a project with many contributors
};

std::span<const CreditedWork> engine_works();
std::span<const CreditedWork> reference_works();

// The embedded list: a comment line, then name TAB version TAB licence expression per line.
std::string_view library_list();

struct LibraryLine {
    std::string_view name;
    std::string_view version;
    std::string_view licence;
};

// Calls `row` for each library line of `list`, in order: lines end at line feeds (a carriage
// return before one is dropped), empty lines and lines beginning with "#" are skipped, as is a
// line of fewer than three tab-separated fields; fields after a third tab are ignored.
void for_each_library(std::string_view list, const std::function<void(const LibraryLine&)>& row);
std::size_t count_libraries(std::string_view list);

// The tokens of a licence expression: its words, with the brackets at a word's start and end
// as tokens of their own. "(Apache-2.0 OR MIT) AND BSD-3-Clause" gives "(", "Apache-2.0", "OR",
// "MIT", ")", "AND", "BSD-3-Clause".
std::vector<std::string_view> licence_tokens(std::string_view expression);

// Whether a token names a licence (and is drawn as a link): not the brackets, OR, AND, WITH,
// UNKNOWN, nor a "LicenseRef-" name of more than 10 bytes.
bool is_licence_id(std::string_view token);

std::string library_url(const LibraryLine& line);
std::string licence_url(std::string_view token);

// Opens an address in the browser; the window's links all go through one, so that tests can
// record them.
using OpenLink = std::function<void(const std::string& url)>;
// The system browser (no shell; only https addresses).
OpenLink browser();

// The window's content over `list`.
void body(std::string_view version, std::string_view list, const OpenLink& open_link);

// The content in a scroll area that fills the window; sets `drawn`.
void scrolled_body(std::string_view version,
                   std::string_view list,
                   const OpenLink& open_link,
                   bool& drawn);

// The window while `open` is set, 620 × 640 the first time, the body in a scroll area.
void open(bool& open, std::string_view version);

}  // namespace moriv::app::windows::credits
