// The Engine & Model window's Logs tab: which lines pass the stream boxes and the search, how
// the shown list follows the log (new lines only, a cleared log, the log's limit), the texts
// of a line and of the log folder's address, and the tab driven headlessly (Copy all on the
// clipboard, Open log folder handing one address to the opener, which the desktop's opener
// receives as one argument whatever the folder's name holds).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>
#include <unistd.h>

#include "platform/spawn.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "ui/access.h"
#include "windows/engine_setup/logs.h"

namespace moriv::app::windows::engine_setup::logs {
namespace {

namespace fs = std::filesystem;
using moriv::engine::EngineLog;
using moriv::engine::LogLine;
using moriv::engine::LogSource;

LogLine line(LogSource source, std::string text) {
    LogLine l;
    l.source = source;
    l.text = std::move(text);
    return l;
}

std::vector<std::string> texts(const ShownLines& shown) {
    std::vector<std::string> out;
    for (const auto& l : *shown.lines)
        out.push_back(l.text);
    return out;
}

TEST(EngineLogs, TheStreamBoxesAndTheSearchChooseTheLines) {
    struct Case {
        const char* name;
        LogFilters filters;
        std::vector<std::string> shown;
    };

    const Case cases[] = {
        {"everything", {}, {"GTP ready", "Error: no GPU", "started: katago analysis"}},
        {"standard output hidden keeps the notes",
         {"", false, true},
         {"Error: no GPU", "started: katago analysis"}},
        {"both hidden", {"", false, false}, {"started: katago analysis"}},
        {"trimmed, any case", {"  eRROR ", true, true}, {"Error: no GPU"}},
        {"spaces alone match all",
         {"   ", true, true},
         {"GTP ready", "Error: no GPU", "started: katago analysis"}},
    };
    const auto log = EngineLog::create();
    log->push(LogSource::Stdout, "GTP ready");
    log->push(LogSource::Stderr, "Error: no GPU");
    log->push(LogSource::App, "started: katago analysis");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownLines shown;
        update(shown, c.filters, *log);
        EXPECT_EQ(texts(shown), c.shown);
    }
}

TEST(EngineLogs, TheShownListTakesOnlyNewLinesStartsAfreshAndKeepsTheLatestAtTheLimit) {
    const auto log = EngineLog::create();
    log->push(LogSource::Stdout, "one");
    ShownLines shown;
    update(shown, {}, *log);
    const auto before = shown.lines;
    log->push(LogSource::Stdout, "two");
    update(shown, {}, *log);
    EXPECT_EQ(texts(shown), (std::vector<std::string>{"one", "two"}));
    // The list handed to last frame's drawing is never changed under it.
    EXPECT_EQ(before->size(), 1u);
    // Nothing new: the same list.
    const auto same = shown.lines;
    update(shown, {}, *log);
    EXPECT_EQ(shown.lines, same);
    // Another filter rebuilds from every line the log holds.
    update(shown, {"two", true, true}, *log);
    EXPECT_EQ(texts(shown), (std::vector<std::string>{"two"}));
    // A cleared log empties the list until lines arrive.
    log->clear();
    update(shown, {"two", true, true}, *log);
    EXPECT_TRUE(shown.lines->empty());
    log->push(LogSource::Stdout, "two again");
    update(shown, {"two", true, true}, *log);
    EXPECT_EQ(texts(shown), (std::vector<std::string>{"two again"}));

    // Past the log's limit only the latest lines stay.
    ShownLines full;
    update(full, {}, *log);
    for (std::size_t i = 0; i < EngineLog::MAX_LINES + 10; ++i) {
        log->push(LogSource::Stdout, "n" + std::to_string(i));
        if (i % 1000 == 0)
            update(full, {}, *log);
    }
    update(full, {}, *log);
    ASSERT_EQ(full.lines->size(), EngineLog::MAX_LINES);
    EXPECT_EQ(full.lines->back().text, "n" + std::to_string(EngineLog::MAX_LINES + 9));
}

TEST(EngineLogs, ALineAndTheFolderAreWrittenForCopyingAndOpening) {
    LogLine l = line(LogSource::Stderr, "cut here");
    l.time = std::chrono::system_clock::time_point(
        std::chrono::seconds(1'700'000'000 / 86400 * 86400 + 13 * 3600 + 309));
    l.truncated = true;
    EXPECT_EQ(time_of_day(l.time), "13:05:09");
    EXPECT_EQ(copy_line(l), "13:05:09 stderr cut here…");
    EXPECT_EQ(time_of_day(std::chrono::system_clock::time_point(std::chrono::seconds(-5))),
              "00:00:00");
    EXPECT_EQ(file_url("C:\\Users\\Go Player\\moriv\\logs"),
              "file:///C:/Users/Go%20Player/moriv/logs");
    EXPECT_EQ(file_url("/home/p/a#b%c?d;$'`/logs"), "file:///home/p/a%23b%25c%3Fd;$'`/logs");
}

TEST(EngineLogs, TheTabCopiesTheShownLinesAndOpensTheLogFolderAsOneAddress) {
    const fs::path dir =
        fs::temp_directory_path() / ("moriv-logs-tab-" + std::to_string(::getpid()) + " a;$'`b");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto log = EngineLog::create();
    log->push(LogSource::Stdout, "first");
    log->push(LogSource::Stderr, "second");
    std::vector<std::string> opened;
    const Opener opener = [&](const std::string& url) {
        opened.push_back(url);
    };

    testing::HeadlessImgui ui(ImVec2(1000, 800));
    access::set_listening(true);
    const auto frame = [&] {
        ui.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(10, 10));
            ImGui::SetNextWindowSize(ImVec2(900, 700));
            ImGui::Begin("logs");
            show(log, dir, opener);
            ImGui::End();
            access::end_frame();
        });
    };
    const auto click = [&](const std::string& name) {
        const access::Node* node = nullptr;
        for (const auto& n : access::last_frame()) {
            if (n.name == name)
                node = &n;
        }
        ASSERT_NE(node, nullptr) << name;
        ASSERT_TRUE(node->bounds);
        const ImVec2 at(node->bounds->x + node->bounds->width / 2,
                        node->bounds->y + node->bounds->height / 2);
        ui.pointer(at, true);
        frame();
        ui.pointer(at, false);
        frame();
        ui.pointer(ImVec2(-100, -100), false);
    };
    const auto shows = [&](const std::string& name) {
        for (const auto& n : access::last_frame()) {
            if (n.name == name)
                return true;
        }
        return false;
    };
    frame();
    frame();
    EXPECT_TRUE(shows("first"));
    EXPECT_TRUE(shows("second"));
    click("stdout");
    frame();
    EXPECT_FALSE(shows("first"));
    EXPECT_TRUE(shows("second"));
    click("stdout");
    frame();
    EXPECT_TRUE(shows("first"));

    click("Copy all");
    const std::string copied = ImGui::GetClipboardText();
    const auto newline = copied.find('\n');
    ASSERT_NE(newline, std::string::npos) << copied;
    EXPECT_TRUE(copied.substr(0, newline).ends_with(" stdout first")) << copied;
    EXPECT_TRUE(copied.substr(newline + 1).ends_with(" stderr second")) << copied;
    EXPECT_EQ(copied.find('\n', newline + 1), std::string::npos);

    click("Open log folder");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], file_url(dir / "logs"));
    EXPECT_TRUE(fs::is_directory(dir / "logs"));
    access::set_listening(false);

    // The desktop's opener hears that address as its one argument, the folder's name as it
    // stands: a recording opener first on the search path.
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    const fs::path record = dir / "opened.txt";
    {
        // The script finds its folder by itself: the test folder's name is not shell-safe.
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nd=$(dirname \"$0\")/..\n"
                  "printf '%s\\n' \"$#\" \"$@\" > \"$d/part\"\nmv \"$d/part\" \"$d/opened.txt\"\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* old_path = std::getenv("PATH");
    const std::string saved = old_path ? old_path : "";
    setenv("PATH", (bin.string() + ":" + saved).c_str(), 1);
    const auto started = platform::spawn::open_folder(opened[0]);
    setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(started) << started.error();
    ASSERT_TRUE(moriv::app::testing::poll_until([&] { return fs::exists(record); }));
    std::ifstream in(record);
    std::string count;
    std::string argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, opened[0]);
    // Only file addresses are opened this way.
    EXPECT_FALSE(platform::spawn::open_folder("https://example.test/"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace moriv::app::windows::engine_setup::logs
