// The Credits window in the real program: Help › About opens it with the version, the engine
// and reference tables and the libraries the build was made from; a library's licence and a
// project's name reach the system opener (a recording one here) as one argument each.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The arguments each start of the recording opener was given, one list per start.
std::vector<std::vector<std::string>> opener_calls(const fs::path& record) {
    std::vector<std::vector<std::string>> out;
    std::istringstream in(read_text(record));
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("call"))
            out.emplace_back();
        else if (line.starts_with("arg=") && !out.empty())
            out.back().push_back(line.substr(4));
    }
    return out;
}

TEST_F(WindowE2e, AboutOpensTheCreditsWhoseLinksReachTheOpenerAsOneArgumentEach) {
    // A recording "xdg-open" first on the search path: it writes each argument on a line.
    const fs::path bin = dir_ / "bin";
    const fs::path record = dir_ / "opened.txt";
    fs::create_directories(bin);
    std::ofstream(bin / "xdg-open")
        << "#!/bin/sh\n{ echo call; for a in \"$@\"; do echo \"arg=$a\"; "
           "done; } >> '"
        << record.string() << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string path = bin.string() + ":" + std::getenv("PATH");

    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    const std::string old_path = std::getenv("PATH");
    setenv("PATH", path.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    setenv("PATH", old_path.c_str(), 1);
    unsetenv("MORIV_ACCESS_DUMP");
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());

    const auto help = dump_steady(dump, "menu", "Help");
    ASSERT_TRUE(help) << read_text(dump);
    click_node(win, *help);
    const auto about = dump_steady(dump, "menu_item", "About Moriv.AI");
    ASSERT_TRUE(about) << read_text(dump);
    click_node(win, *about);
    ASSERT_TRUE(dump_node(dump, "window", "Credits")) << read_text(log);
    EXPECT_TRUE(dump_node(dump, "text", "Moriv.AI 0.6.2"));
    for (const char* work : {"KataGo", "katagotraining.org", "goscorer", "Sabaki"})
        EXPECT_TRUE(dump_node(dump, "button", work)) << work;

    // The libraries, closed at first, open on a click: the list made at build time.
    const auto libraries = wait_node_where(
        dump,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "group" && n.value("name", "").ends_with(" libraries");
        },
        10s);
    ASSERT_TRUE(libraries) << read_text(dump);
    EXPECT_EQ(libraries->value("value", ""), "closed");
    click_node(win, *libraries);
    const auto asio = dump_steady(dump, "button", "asio");
    ASSERT_TRUE(asio) << read_text(dump);
    EXPECT_EQ(asio->value("value", "").rfind("https://sources.debian.org/src/asio/", 0), 0U);
    EXPECT_TRUE(dump_node(dump, "button", "imgui"));
    screenshot("credits");

    const auto licence = dump_steady(dump, "button", "BSL-1.0");
    ASSERT_TRUE(licence) << read_text(dump);
    click_node(win, *licence);
    const auto katago = dump_steady(dump, "button", "KataGo");
    ASSERT_TRUE(katago);
    click_node(win, *katago);
    const std::vector<std::vector<std::string>> expected{{"https://spdx.org/licenses/BSL-1.0.html"},
                                                         {"https://github.com/lightvector/KataGo"}};
    std::vector<std::vector<std::string>> calls;
    for (auto end = std::chrono::steady_clock::now() + 10s;
         calls.size() < 2 && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(100ms);
        calls = opener_calls(record);
    }
    EXPECT_EQ(calls, expected) << read_text(record);
}

}  // namespace
