/*
 * Draws the tail of the engine log as plain text lines, with the error stream in the weak colour.
 * It works on a copy of the lines, so drawing does not hold the log's lock.
 */
#include "panels/training/log_view.h"

#include <imgui.h>

#include "ui/access.h"

namespace moriv::app::training {

// The span points into the caller's vector, which must outlive it unchanged. A log no longer than
// the limit is shown whole.
std::span<const moriv::engine::LogLine> shown_lines(
    const std::vector<moriv::engine::LogLine>& lines) {
    const std::span<const moriv::engine::LogLine> all(lines);
    return lines.size() > LOG_VIEW_LINES ? all.last(LOG_VIEW_LINES) : all;
}

void log_view(const moriv::engine::EngineLog& log) {
    // A snapshot taken under the log's lock; it goes when the view returns.
    const std::vector<moriv::engine::LogLine> lines = log.lines();
    const ImU32 weak = ImGui::GetColorU32(ImGuiCol_TextDisabled);
    for (const moriv::engine::LogLine& line : shown_lines(lines)) {
        const bool error_output = line.source == moriv::engine::LogSource::Stderr;
        if (error_output)
            ImGui::PushStyleColor(ImGuiCol_Text, weak);
        // Drawn unformatted, so a percent sign in the engine's output stays literal.
        ImGui::TextUnformatted(line.text.data(), line.text.data() + line.text.size());
        if (error_output)
            ImGui::PopStyleColor();
        if (access::listening()) {
            const ImVec2 lo = ImGui::GetItemRectMin();
            const ImVec2 hi = ImGui::GetItemRectMax();
            access::add(access::Role::Text, line.text, error_output ? "stderr" : "",
                        access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
        }
    }
}

}  // namespace moriv::app::training
