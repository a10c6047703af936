#pragma once
// The Logs tab: the engine's output (its standard output and error, and the program's own
// notes about the process), each line with its time of day in UTC, either stream hidden at
// will, filtered by a search text, copied to the clipboard, and the folder KataGo writes its
// log files in opened in the file manager. Each frame copies only the lines that arrived since
// the previous one; the list lays out only the rows in view.
//
// Thread contract: UI thread only, inside the toolkit's frame (the text functions are pure).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "moriv/engine/engine_log.h"

namespace moriv::app::windows::engine_setup::logs {

struct LogFilters {
    std::string search;
    bool stdout_shown = true;
    bool stderr_shown = true;
    bool operator==(const LogFilters&) const = default;
};

// The lines shown for one set of filters, and the number of the first log line not examined.
struct ShownLines {
    LogFilters filters;
    std::shared_ptr<const std::vector<moriv::engine::LogLine>> lines;
    std::uint64_t next = 0;
};

// Whether the line passes: its stream is shown (the program's notes always are) and its text,
// lower-cased, holds the trimmed search text, lower-cased.
bool passes(const moriv::engine::LogLine& line, const LogFilters& filters);

// Brings the shown lines up to date with the log: a change of filters starts afresh, a log
// cleared since empties the list, at most the log's limit of lines is kept.
void update(ShownLines& shown, const LogFilters& filters, const moriv::engine::EngineLog& log);

// "13:05:09": the time of day in UTC.
std::string time_of_day(std::chrono::system_clock::time_point t);

// The line as Copy all writes it: time, tag, text, and "…" when it was cut.
std::string copy_line(const moriv::engine::LogLine& line);

// "file://" and the folder, with a space, "#", "%" and "?" escaped.
std::string file_url(const std::filesystem::path& folder);

// The tools row on `filters`: the stream check boxes, the search, Copy all and Open log folder;
// which of the two buttons was clicked (the caller does what they do).
struct ToolsClicked {
    bool copy_all = false;
    bool open_folder = false;
};

ToolsClicked tools_row(LogFilters& filters);

// One line of the list: its time, its stream's tag padded to six characters and its text, in
// the stream's colours, "…" after a line that was cut.
void line_row(const moriv::engine::LogLine& line);

// Opens the URL in the desktop's file manager, handed over as one argument.
using Opener = std::function<void(const std::string& url)>;

// The whole tab.
void show(const std::shared_ptr<const moriv::engine::EngineLog>& log,
          const std::filesystem::path& data_dir,
          const Opener& open);

}  // namespace moriv::app::windows::engine_setup::logs
