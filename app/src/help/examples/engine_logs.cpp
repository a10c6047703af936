#include "help/examples/engine_logs.h"

#include <chrono>

#include <imgui.h>

#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "ui/access.h"

namespace moriv::app::help::examples::engine {
namespace {

namespace logs = windows::engine_setup::logs;
using moriv::engine::LogLine;
using moriv::engine::LogSource;

// 2026-09-25 09:41:06 UTC.
constexpr std::int64_t SAMPLE_START = 1790329266;

LogLine sample_line(std::uint64_t seq, std::int64_t second, LogSource source, const char* text) {
    LogLine line;
    line.seq = seq;
    line.text = text;
    line.time = std::chrono::system_clock::time_point(std::chrono::seconds(SAMPLE_START + second));
    line.source = source;
    return line;
}

// The line cut at a character boundary so that it fits `width` in the current font, marked cut.
LogLine fitted_line(const LogLine& line, float width) {
    LogLine out = line;
    const auto fits = [&](std::size_t bytes) {
        const std::string head = line.text.substr(0, bytes) + "…";
        return ImGui::CalcTextSize(head.c_str()).x <= width;
    };
    if (ImGui::CalcTextSize(line.text.c_str()).x <= width)
        return out;
    std::size_t lo = 0;
    std::size_t hi = line.text.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    // Never inside a character: step back over the continuation bytes.
    while (lo > 0 && (static_cast<unsigned char>(line.text[lo]) & 0xC0U) == 0x80U)
        --lo;
    out.text = line.text.substr(0, lo);
    out.truncated = true;
    return out;
}

}  // namespace

const std::vector<LogLine>& log_samples() {
    static const std::vector<LogLine> lines{
        sample_line(0, 0, LogSource::App,
                    "started: katago analysis -config analysis.cfg -model "
                    "kata1-b18c384nbt-s9996604416-d4316597426.bin.gz"),
        sample_line(1, 0, LogSource::Stderr,
                    "2026-09-25 09:41:06+0000: Analysis Engine starting..."),
        sample_line(2, 0, LogSource::Stderr, "2026-09-25 09:41:06+0000: KataGo v1.18.2"),
        sample_line(3, 1, LogSource::Stderr,
                    "Cuda backend thread 0: Found GPU NVIDIA GeForce RTX 3060 memory 12884377600 "
                    "compute capability major 8 minor 6"),
        sample_line(4, 3, LogSource::Stderr,
                    "2026-09-25 09:41:09+0000: Loaded model "
                    "kata1-b18c384nbt-s9996604416-d4316597426.bin.gz"),
        sample_line(5, 3, LogSource::Stderr,
                    "2026-09-25 09:41:09+0000: Started, ready to begin handling requests"),
        sample_line(6, 3, LogSource::Stdout,
                    "{\"id\":\"version\",\"version\":\"1.18.2\",\"git_hash\":\"…\"}"),
        sample_line(7, 4, LogSource::Stdout,
                    "{\"id\":\"q1\",\"isDuringSearch\":true,\"moveInfos\":[{\"move\":\"Q16\","
                    "\"order\":0,\"prior\":0.21,\"scoreLead\":0.4,\"visits\":38,…"),
        sample_line(8, 4, LogSource::Stdout,
                    "{\"id\":\"q1\",\"isDuringSearch\":true,\"moveInfos\":[{\"move\":\"Q16\","
                    "\"order\":0,\"prior\":0.21,\"scoreLead\":0.5,\"visits\":121,…"),
    };
    return lines;
}

std::vector<std::size_t> shown_log_lines(const LogsState& filters) {
    std::vector<std::size_t> out;
    const std::vector<LogLine>& lines = log_samples();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (logs::passes(lines[i], filters))
            out.push_back(i);
    return out;
}

void logs_figure(LogsState& state) {
    framed_figure(
        LOGS_HEIGHT, "log",
        [&](const kit::Frame&) {
            // The buttons' answers are dropped: nothing is copied or opened from a figure.
            (void)logs::tools_row(state);
            const std::string utc = i18n::tr("wizard-times-utc");
            ImGui::TextDisabled("%s", utc.c_str());
            ImGui::Separator();
            ImFont* mono = fonts::mono(ImGui::GetIO());
            if (mono != nullptr)
                ImGui::PushFont(mono);
            // The time, the tag of six characters and the gaps before the text.
            const float before =
                ImGui::CalcTextSize("00:00:00").x + ImGui::CalcTextSize("stdout").x + 16;
            const float room = ImGui::GetContentRegionAvail().x - before;
            for (const std::size_t i : shown_log_lines(state)) {
                const LogLine line = fitted_line(log_samples()[i], room);
                logs::line_row(line);
                if (access::listening())
                    access::add(access::Role::ListItem, log_samples()[i].text);
            }
            if (mono != nullptr)
                ImGui::PopFont();
        },
        i18n::tr("help-engine-fig-logs"));
}

}  // namespace moriv::app::help::examples::engine
