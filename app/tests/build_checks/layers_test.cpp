// The program's sources read as layers: only app/ (with main.cpp and the native window's files)
// includes an app/ header, no two of app/src's folders or top-level modules include each
// other, directly or around a longer loop, and the map in app/src/README.md lists every one of
// them below each one it includes; the low headers include only one another; app/src/app's own
// map names each of its stems; only the App's own tests (and the fixtures and runs that need a
// whole App) include an app/ header. The includes are read from the sources themselves.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::app {
namespace {

// Each source file (its path under app/src) and the quoted headers it includes.
using Includes = std::map<std::string, std::vector<std::string>>;

Includes read_includes(const std::filesystem::path& root) {
    static const std::regex INCLUDE(R"re(^\s*#\s*include\s*"([^"]+)")re");
    Includes out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
            continue;
        }
        auto& list = out[entry.path().lexically_relative(root).generic_string()];
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (line.find("include") != std::string::npos && std::regex_search(line, m, INCLUDE)) {
                list.push_back(m[1].str());
            }
        }
    }
    return out;
}

// The files allowed to see App: its own folder, the entry point and the native window, which
// hands App the frames and events of every operating-system window.
bool may_include_app(const std::string& file) {
    static const std::regex ALLOWED(
        R"(^(app/.*|main\.cpp|window/.*|(window|viewports)\.(h|cpp))$)");
    return std::regex_match(file, ALLOWED);
}

// The tests allowed to see App (paths under app/tests): the App's own tests, the fixtures that
// build one, the end-to-end runs of the whole program, the build checks and the help chapters'
// figures, which show the App's own frames. Every other test tests its own folder's code.
bool test_may_include_app(const std::string& file) {
    static const std::regex ALLOWED(
        R"(^(app/.*|support/.*|e2e/.*|build_checks/.*|help/chapter_figures\.h)$)");
    return std::regex_match(file, ALLOWED);
}

std::vector<std::string> app_includes_outside_app(
    const Includes& includes, bool (*allowed)(const std::string&) = may_include_app) {
    std::vector<std::string> out;
    for (const auto& [file, list] : includes) {
        if (allowed(file)) {
            continue;
        }
        for (const auto& header : list) {
            if (header.starts_with("app/")) {
                out.push_back(file + " includes " + header);
            }
        }
    }
    return out;
}

// A top-level folder is one node ("panels/"); a top-level file is one node with its header and
// source together ("settings").
std::string node_of(const std::string& file) {
    const auto slash = file.find('/');
    if (slash != std::string::npos) {
        return file.substr(0, slash + 1);
    }
    return file.substr(0, file.rfind('.'));
}

// Every group of two or more nodes that reach one another, each group as its sorted node names
// followed by one include line per edge inside it (so a failure shows what to cut).
std::vector<std::string> folder_cycles(const Includes& includes) {
    std::map<std::string, std::map<std::string, std::string>> edges;  // from -> to -> example
    for (const auto& [file, list] : includes) {
        edges[node_of(file)];
        for (const auto& header : list) {
            if (!includes.contains(header)) {
                continue;  // a library's or the system's header
            }
            const auto from = node_of(file);
            const auto to = node_of(header);
            if (from != to) {
                edges[from].emplace(to, file + " includes " + header);
            }
        }
    }

    // Tarjan's strongly connected components, walked with an explicit stack.
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::set<std::string> on_stack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> groups;
    int next = 0;

    struct Frame {
        std::string node;
        std::map<std::string, std::string>::const_iterator at;
    };

    for (const auto& [start, _] : edges) {
        if (index.contains(start)) {
            continue;
        }
        std::vector<Frame> walk;
        const auto enter = [&](const std::string& n) {
            index[n] = low[n] = next++;
            stack.push_back(n);
            on_stack.insert(n);
            walk.push_back({n, edges[n].cbegin()});
        };
        enter(start);
        while (!walk.empty()) {
            auto& top = walk.back();
            if (top.at != edges[top.node].cend()) {
                const auto to = (top.at++)->first;
                if (!index.contains(to)) {
                    enter(to);
                } else if (on_stack.contains(to)) {
                    low[top.node] = std::min(low[top.node], index[to]);
                }
                continue;
            }
            const auto done = top.node;
            walk.pop_back();
            if (!walk.empty()) {
                low[walk.back().node] = std::min(low[walk.back().node], low[done]);
            }
            if (low[done] == index[done]) {
                std::vector<std::string> group;
                std::string n;
                do {
                    n = stack.back();
                    stack.pop_back();
                    on_stack.erase(n);
                    group.push_back(n);
                } while (n != done);
                if (group.size() > 1) {
                    groups.push_back(std::move(group));
                }
            }
        }
    }

    std::vector<std::string> out;
    for (auto& group : groups) {
        std::sort(group.begin(), group.end());
        std::ostringstream text;
        for (const auto& n : group) {
            text << n << ' ';
        }
        const std::set<std::string> members(group.begin(), group.end());
        for (const auto& from : group) {
            for (const auto& [to, example] : edges[from]) {
                if (members.contains(to)) {
                    text << "\n    " << example;
                }
            }
        }
        out.push_back(text.str());
    }
    return out;
}

// The map of app/src/README.md: the row of each folder or module its table names, lowest
// first. A row's first cell names them in backticks ("`ui/`", "`logs.*`", "`editor.h`"); the
// other cells and the text around the table name nothing.
std::map<std::string, int> map_rows(std::istream& readme) {
    static const std::regex NAME("`([^`]+)`");
    std::map<std::string, int> rows;
    std::string line;
    bool in_table = false;
    int row = 0;
    while (std::getline(readme, line)) {
        if (line.starts_with("| folder or module")) {
            in_table = true;
            continue;
        }
        if (!in_table || !line.starts_with("| `")) {
            continue;
        }
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        for (std::sregex_iterator it(cell.begin(), cell.end(), NAME), end; it != end; ++it) {
            rows.emplace(node_of((*it)[1].str()), row);
        }
        ++row;
    }
    return rows;
}

// Each folder or module the map leaves out, and each include of one on a later row than the
// including file's.
std::vector<std::string> map_faults(const Includes& includes,
                                    const std::map<std::string, int>& rows) {
    std::set<std::string> missing;
    std::vector<std::string> out;
    for (const auto& [file, list] : includes) {
        const auto from = rows.find(node_of(file));
        if (from == rows.end()) {
            missing.insert(node_of(file));
            continue;
        }
        for (const auto& header : list) {
            if (!includes.contains(header)) {
                continue;
            }
            const auto to = rows.find(node_of(header));
            if (to != rows.end() && to->second > from->second) {
                out.push_back(file + " includes " + header + " from a later row");
            }
        }
    }
    for (const auto& node : missing) {
        out.push_back(node + " is not on the map");
    }
    return out;
}

// The low headers: small types that many files include (the board style, the candidate
// markers' text slots). Each may include no header of app/src but another low header: one wide
// include in them (the whole settings record, say) would recompile all their readers whenever
// that one changes. The folder map cannot tell, as a low header shares its folder or row with
// the wide ones.
const std::set<std::string> LOW_HEADERS = {"board_style.h", "settings/candidate_text.h"};

std::vector<std::string> low_header_faults(const Includes& includes,
                                           const std::set<std::string>& low) {
    std::vector<std::string> out;
    for (const auto& header : low) {
        const auto found = includes.find(header);
        if (found == includes.end()) {
            out.push_back(header + " is gone (the list of low headers is out of date)");
            continue;
        }
        for (const auto& included : found->second) {
            if (includes.contains(included) && !low.contains(included)) {
                out.push_back(header + " includes " + included);
            }
        }
    }
    return out;
}

// The stems of app/src/app's own map (app/src/app/README.md): each list item names one in
// backticks at its start ("- `engine`: …", "- `bodies/`: …"); nothing else names one.
std::set<std::string> app_map_stems(std::istream& readme) {
    static const std::regex ITEM(R"(^- `([^`]+)`)");
    std::set<std::string> stems;
    std::string line;
    while (std::getline(readme, line)) {
        std::smatch m;
        if (std::regex_search(line, m, ITEM)) {
            stems.insert(m[1].str());
        }
    }
    return stems;
}

// The stems at the top of a folder: each file's name without its extension ("engine" for
// engine.h and engine.cpp), each folder's name with a slash ("bodies/"); the README is the map.
std::set<std::string> folder_stems(const std::filesystem::path& folder) {
    std::set<std::string> stems;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto name = entry.path().filename();
        if (entry.is_directory()) {
            stems.insert(name.generic_string() + "/");
        } else if (name != "README.md") {
            stems.insert(name.stem().generic_string());
        }
    }
    return stems;
}

// Each stem the map leaves out, then each stem it names that is gone.
std::vector<std::string> stem_map_faults(const std::set<std::string>& stems,
                                         const std::set<std::string>& mapped) {
    std::vector<std::string> out;
    for (const auto& stem : stems) {
        if (!mapped.contains(stem)) {
            out.push_back(stem + " is not on the map");
        }
    }
    for (const auto& stem : mapped) {
        if (!stems.contains(stem)) {
            out.push_back(stem + " is on the map but gone");
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line + "\n";
    }
    return out;
}

TEST(Layers, TheCheckFindsLoopsAndStrayAppIncludes) {
    const Includes tree = {
        {"app/app.h", {"board/view.h"}},
        {"board/view.h", {"ui/colours.h", "imgui.h"}},
        {"board/input.cpp", {"app/app.h", "panels/find.h"}},
        {"panels/find.h", {}},
        {"ui/colours.h", {"board/style.h"}},
        {"board/style.h", {}},
        {"main.cpp", {"app/app.h"}},
        {"window/native.cpp", {"app/app.h"}},
        {"window.cpp", {"app/app.h"}},
        {"settings.cpp", {"settings.h", "layouts/texts.h"}},
        {"settings.h", {}},
        {"layouts/texts.h", {}},
    };
    EXPECT_EQ(app_includes_outside_app(tree),
              std::vector<std::string>{"board/input.cpp includes app/app.h"});
    const Includes tests = {
        {"app/bodies/board_test.cpp", {"app/bodies/board.h"}},
        {"help/chapter_figures.h", {"app/app.h"}},
        {"help/editing_pages_test.cpp", {"help/book.h", "app/requests.h"}},
    };
    EXPECT_EQ(app_includes_outside_app(tests, test_may_include_app),
              std::vector<std::string>{"help/editing_pages_test.cpp includes app/requests.h"});
    // app/ -> board/ -> app/ and board/ -> ui/ -> board/ make one group of three; a file and its
    // header are one node, so settings.cpp including settings.h is no loop.
    const auto cycles = folder_cycles(tree);
    ASSERT_EQ(cycles.size(), 1u) << joined(cycles);
    EXPECT_TRUE(cycles[0].starts_with("app/ board/ ui/ \n")) << cycles[0];
    EXPECT_NE(cycles[0].find("ui/colours.h includes board/style.h"), std::string::npos);
    EXPECT_EQ(cycles[0].find("panels/"), std::string::npos) << cycles[0];

    const Includes longer = {
        {"a/x.h", {"b/y.h"}}, {"b/y.h", {"c/z.h"}}, {"c/z.h", {"d.h"}},
        {"d.h", {"a/w.h"}},   {"a/w.h", {}},
    };
    ASSERT_EQ(folder_cycles(longer).size(), 1u);
    EXPECT_TRUE(folder_cycles(longer)[0].starts_with("a/ b/ c/ d \n"));
}

TEST(Layers, TheMapCheckFindsLeftOutFoldersAndIncludesOfLaterRows) {
    std::istringstream readme(
        "Only `app/` knows App (a name outside the table).\n"
        "| folder or module | holds |\n"
        "|---|---|\n"
        "| `logs.*`, `editor.h` | the log ring; the editor values |\n"
        "| `ui/` | drawing helpers, used by `panels/` (a name of the second cell) |\n"
        "| `board/` | board painting |\n");
    const auto rows = map_rows(readme);
    EXPECT_EQ(rows,
              (std::map<std::string, int>{{"logs", 0}, {"editor", 0}, {"ui/", 1}, {"board/", 2}}));
    const Includes tree = {
        {"logs.cpp", {"logs.h", "editor.h"}},
        {"logs.h", {}},
        {"editor.h", {}},
        {"ui/paint.h", {"logs.h", "board/view.h", "imgui.h"}},
        {"board/view.h", {"ui/paint.h", "editor.h"}},
        {"panels/find.cpp", {"ui/paint.h"}},
        {"app/app.h", {}},
    };
    EXPECT_EQ(map_faults(tree, rows),
              (std::vector<std::string>{"ui/paint.h includes board/view.h from a later row",
                                        "app/ is not on the map", "panels/ is not on the map"}));
}

TEST(Layers, TheLowHeaderCheckFindsWideIncludesAndLostNames) {
    const Includes tree = {
        {"board_style.h", {"settings/candidate_text.h", "imgui.h", "moriv/game/point.h"}},
        {"settings/candidate_text.h", {}},
        {"settings/settings.h", {"settings/candidate_text.h"}},
        {"ui/colours.h", {"board_style.h"}},
    };
    EXPECT_EQ(low_header_faults(tree, {"board_style.h", "settings/candidate_text.h"}),
              std::vector<std::string>{});
    auto wide = tree;
    wide["board_style.h"].push_back("settings/settings.h");
    EXPECT_EQ(low_header_faults(wide, {"board_style.h", "settings/candidate_text.h"}),
              std::vector<std::string>{"board_style.h includes settings/settings.h"});
    EXPECT_EQ(
        low_header_faults(tree, {"board_style.h", "board/style.h"}),
        (std::vector<std::string>{"board/style.h is gone (the list of low headers is out of date)",
                                  "board_style.h includes settings/candidate_text.h"}));
}

TEST(Layers, TheAppMapCheckFindsLeftOutAndGoneStems) {
    std::istringstream readme(
        "Stems such as `frame` named in the text are not items.\n"
        "## The App core\n"
        "- `app`: App\n"
        "- `engine`: engine control, beside `engine_boot` (a later name on the line)\n"
        "  - `nested`: an indented item names nothing\n"
        "- `bodies/`: every area's body\n"
        "- `gone`: moved away\n");
    const auto mapped = app_map_stems(readme);
    EXPECT_EQ(mapped, (std::set<std::string>{"app", "engine", "bodies/", "gone"}));
    EXPECT_EQ(
        stem_map_faults({"app", "engine", "engine_boot", "bodies/", "training/"}, mapped),
        (std::vector<std::string>{"engine_boot is not on the map", "training/ is not on the map",
                                  "gone is on the map but gone"}));
}

TEST(Layers, TheAppMapNamesEveryStemOfTheAppFolder) {
    const auto folder = std::filesystem::path(MORIV_APP_SOURCE_DIR) / "app";
    std::ifstream readme(folder / "README.md");
    ASSERT_TRUE(readme) << "app/src/app/README.md is missing";
    const auto faults = stem_map_faults(folder_stems(folder), app_map_stems(readme));
    EXPECT_TRUE(faults.empty()) << "app/src/app/README.md is out of date:\n" << joined(faults);
}

TEST(Layers, LowHeadersIncludeOnlyLowHeaders) {
    const auto faults = low_header_faults(read_includes(MORIV_APP_SOURCE_DIR), LOW_HEADERS);
    EXPECT_TRUE(faults.empty()) << "wide includes in the low headers:\n" << joined(faults);
}

TEST(Layers, TheMapListsEveryFolderLowestFirst) {
    std::ifstream readme(std::filesystem::path(MORIV_APP_SOURCE_DIR) / "README.md");
    ASSERT_TRUE(readme) << "app/src/README.md is missing";
    const auto rows = map_rows(readme);
    ASSERT_FALSE(rows.empty()) << "app/src/README.md has no table of folders";
    const auto faults = map_faults(read_includes(MORIV_APP_SOURCE_DIR), rows);
    EXPECT_TRUE(faults.empty()) << "app/src/README.md is out of date:\n" << joined(faults);
}

TEST(Layers, OnlyAppIncludesAppHeaders) {
    const auto stray = app_includes_outside_app(read_includes(MORIV_APP_SOURCE_DIR));
    EXPECT_TRUE(stray.empty()) << stray.size() << " includes of app/ outside it:\n"
                               << joined(stray);
}

TEST(Layers, OnlyTheAppsTestsIncludeAppHeaders) {
    const auto tests = std::filesystem::path(MORIV_APP_SOURCE_DIR).parent_path() / "tests";
    const auto stray = app_includes_outside_app(read_includes(tests), test_may_include_app);
    EXPECT_TRUE(stray.empty()) << stray.size() << " includes of app/ outside app/tests/app:\n"
                               << joined(stray);
}

TEST(Layers, NoFoldersIncludeEachOther) {
    const auto cycles = folder_cycles(read_includes(MORIV_APP_SOURCE_DIR));
    EXPECT_TRUE(cycles.empty()) << "folders that reach one another:\n" << joined(cycles);
}

}  // namespace
}  // namespace moriv::app
