/*
 * Draws the log grid and the row of buttons above it, mirroring what is drawn into the access
 * tree. Both `lines` overloads wrap their source in a slice function and hand it to `grid`, which
 * asks for just the rows the clipper wants and passes each entry to `draw_row`. The entry count is
 * taken once per call, before any slice is read. `top_row` acts on no entry itself; it reports the
 * click and leaves the work to its caller.
 */
#include "windows/logs/rows.h"

#include <algorithm>
#include <functional>

#include <imgui.h>

#include "i18n/i18n.h"
#include "ui/access.h"

namespace moriv::app::logs {
namespace {

ImVec4 log_level_colour(moriv::log::Level level) {
    switch (level) {
        case moriv::log::Level::Error:
            return ImVec4(0.88F, 0.33F, 0.33F, 1.0F);
        case moriv::log::Level::Warn:
            return ImVec4(0.90F, 0.70F, 0.25F, 1.0F);
        case moriv::log::Level::Info:
            return ImVec4(90 / 255.0F, 160 / 255.0F, 90 / 255.0F, 1.0F);
        case moriv::log::Level::Debug:
        case moriv::log::Level::Trace:
            return ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled);
    }
    // Reached only by a level value outside the enumerators; it is shown dimmed, as Debug and
    // Trace are.
    return ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled);
}

}  // namespace

// The entry is rebuilt with an empty target and message, so `line_form` formats little more than
// the time before the first eight characters are cut out.
std::string time_of_day(const LogEntry& entry) {
    // The line form starts with it: "HH:MM:SS ".
    return line_form(LogEntry{entry.level, {}, {}, entry.time}).substr(0, 8);
}

// Needs an open table of three columns, since it begins a row and steps through the cells in
// order.
void draw_row(const LogEntry& entry) {
    ImGui::TableNextRow();
    const std::string time = time_of_day(entry);
    const std::string level(moriv::log::level_name(entry.level));
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(time.c_str());
    ImGui::TableNextColumn();
    ImGui::PushStyleColor(ImGuiCol_Text, log_level_colour(entry.level));
    ImGui::TextUnformatted(level.c_str());
    ImGui::PopStyleColor();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(entry.message.c_str());
    // The hover test refers to the item drawn last, the message text, so it has to stay directly
    // after it. The "%s" keeps a percent sign in the target from being read as a format.
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", entry.target.c_str());
}

}  // namespace moriv::app::logs

namespace moriv::app::windows::logs {
namespace {

// Describes the item submitted last, turning its two corners into origin and size: corners (10,
// 20) and (50, 40) give 10, 20, 40, 20.
access::Bounds log_item_bounds() {
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    return access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y};
}

// The access node is added after the button is drawn, because its bounds are read from that item.
bool log_button(const std::string& label) {
    const bool pressed = ImGui::Button(label.c_str());
    access::add(access::Role::Button, label, {}, log_item_bounds());
    return pressed;
}

}  // namespace

std::optional<TopButton> top_row() {
    std::optional<TopButton> clicked;
    const std::string intro = i18n::tr("files-logs-intro");
    ImGui::TextDisabled("%s", intro.c_str());
    access::add(access::Role::Text, intro);
    ImGui::SameLine();
    if (log_button(i18n::tr("files-logs-clear")))
        clicked = TopButton::Clear;
    ImGui::SameLine();
    if (log_button(i18n::tr("files-logs-copy")))
        clicked = TopButton::Copy;
    return clicked;
}

namespace {

// The grid over `count` entries, `slice(first, n)` copying the ones a screenful shows: only the
// rows in view are copied and laid out (the clipper steps over the others' height), so a full
// ring costs what a screenful does.
void grid(std::size_t count,
          const std::function<std::vector<app::logs::LogEntry>(std::size_t, std::size_t)>& slice) {
    const std::string empty = i18n::tr("files-logs-empty");
    ImGui::BeginChild("log_lines_scroll", ImVec2(0, 0), false,
                      ImGuiWindowFlags_HorizontalScrollbar);
    // Following the end: scrolled to the bottom in the last frame, it stays there as lines
    // arrive; scrolled up by the user, it stays where it was.
    const bool at_end = ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1;
    if (count == 0) {
        ImGui::TextDisabled("%s", empty.c_str());
        access::add(access::Role::Text, empty);
    } else {
        const access::NodeId table = access::add(access::Role::Table, "log lines");
        access::set_table(table, static_cast<std::int32_t>(count), 3);
        access::Scope scope(table);
        // Pushed before the table begins so that its rows use the tight padding, and popped
        // outside the `if` so that the style stack balances even when BeginTable returns false.
        ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(6, 1));
        if (ImGui::BeginTable("log lines", 3,
                              ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingFixedFit)) {
            ImGuiListClipper clipper;
            clipper.Begin(static_cast<int>(count));
            // The clipper can hand out more than one range per frame, so each step fetches its own
            // slice.
            while (clipper.Step()) {
                const auto first = static_cast<std::size_t>(clipper.DisplayStart);
                const auto rows = static_cast<std::size_t>(clipper.DisplayEnd) - first;
                for (const app::logs::LogEntry& entry : slice(first, rows))
                    app::logs::draw_row(entry);
            }
            ImGui::EndTable();
            // A listener is given a node for each entry, not just those in view, so the whole list
            // is copied in each frame while one is listening.
            if (access::listening()) {
                const std::vector<app::logs::LogEntry> entries = slice(0, count);
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    const access::NodeId row = access::add(access::Role::Row, entries[i].target,
                                                           app::logs::line_form(entries[i]));
                    access::set_cell(row, static_cast<std::int32_t>(i), -1);
                }
            }
        }
        ImGui::PopStyleVar();
    }
    // Runs after the last row, so ratio 1.0 brings the end of the content to the bottom edge. A
    // new area has scroll and maximum both 0, and 0 >= -1 holds, so it starts out following.
    if (at_end)
        ImGui::SetScrollHereY(1.0F);
    ImGui::EndChild();
}

}  // namespace

void lines(const std::vector<app::logs::LogEntry>& entries) {
    // Both ends are clamped to the vector: of 5 entries, first 3 and count 10 gives the last two,
    // and first 7 gives an empty result.
    grid(entries.size(), [&](std::size_t first, std::size_t count) {
        const std::size_t end = std::min(entries.size(), first + count);
        return std::vector<app::logs::LogEntry>(
            entries.begin() + static_cast<std::ptrdiff_t>(std::min(first, end)),
            entries.begin() + static_cast<std::ptrdiff_t>(end));
    });
}

// Each slice reads the ring afresh and may return fewer entries than the size taken here, which is
// why `grid` loops over what it received.
void lines(const app::logs::LogRing& ring) {
    grid(ring.size(),
         [&](std::size_t first, std::size_t count) { return ring.lines(first, count); });
}

}  // namespace moriv::app::windows::logs
