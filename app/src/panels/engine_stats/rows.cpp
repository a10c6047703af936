#include "panels/engine_stats/rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "i18n/units.h"
#include "ui/access.h"
#include "ui/interface_style.h"

namespace moriv::app::panels::engine_stats {
namespace {

namespace st = app::engine_stats;

constexpr const char* DASH = "—";

// A counter's digits go to the language's form as text: a double would round any count past
// 2^53 (2^63 - 1 would read 9,223,372,036,854,775,808).
std::string count(std::uint64_t n) {
    constexpr auto MOST = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const std::string digits = std::to_string(std::min(n, MOST));
    return i18n::numbers::localize_digits(i18n::current_langid(), digits, true).value_or(digits);
}

std::string ms(double value) {
    return i18n::tr("board-stats-ms", {{"ms", i18n::format_decimal(value, 0, 0)}});
}

std::string per_second_size(double rate) {
    return i18n::format_byte_size(static_cast<std::uint64_t>(std::max(0.0, rate)), true);
}

StatsRow heading(const char* id) {
    return StatsRow{id, true, std::nullopt, std::nullopt};
}

StatsRow row(const char* id,
             std::optional<std::string> value,
             std::optional<std::vector<float>> trend = std::nullopt) {
    return StatsRow{id, false, std::move(value), std::move(trend)};
}

template <class F>
std::optional<std::string> map(const std::optional<double>& v, F&& f) {
    if (!v)
        return std::nullopt;
    return f(*v);
}

template <class F>
std::optional<std::string> of_sample(const st::StatsHistory& h, F&& f) {
    if (h.samples.empty())
        return std::nullopt;
    return f(h.samples.back());
}

std::optional<std::string> visit_rate(const st::StatsHistory& h) {
    return map(st::window_rate(h, st::visits), [](double r) { return i18n::format_visit_rate(r); });
}

std::optional<std::string> memory(const st::StatsHistory& h) {
    if (h.samples.empty() || !h.samples.back().memory_known)
        return std::nullopt;
    return i18n::format_byte_size(h.samples.back().memory, false);
}

}  // namespace

std::vector<StatsRow> area_rows(const st::StatsHistory& h,
                                const engine_status_ui::EngineStatsView& view) {
    std::vector<StatsRow> out;
    out.push_back(heading("board-stats-reports"));
    out.push_back(
        row("board-stats-interval", map(st::window_interval_ms(h), ms), st::interval_trend(h)));
    out.push_back(row("board-stats-asked-for", ms(view.asked_for * 1000)));
    out.push_back(row("board-stats-reports-per-second",
                      map(st::window_rate(h, st::reports),
                          [](double r) { return i18n::format_decimal(r, 1, 1); }),
                      st::rate_trend(h, st::reports)));
    out.push_back(row("board-stats-total", of_sample(h, [](const st::StatsSample& s) {
                          return count(s.engine.responses);
                      })));
    out.push_back(row("board-stats-partial", of_sample(h, [](const st::StatsSample& s) {
                          return count(s.engine.partial_responses);
                      })));
    out.push_back(heading("board-stats-throughput"));
    out.push_back(
        row("board-stats-visits-per-second", visit_rate(h), st::rate_trend(h, st::visits)));
    out.push_back(row("board-stats-visits",
                      of_sample(h, [](const st::StatsSample& s) { return count(s.visits); })));
    out.push_back(heading("board-stats-traffic"));
    out.push_back(row("board-stats-in-per-second",
                      map(st::window_rate(h, st::bytes_in), per_second_size),
                      st::rate_trend(h, st::bytes_in)));
    out.push_back(row("board-stats-out-per-second",
                      map(st::window_rate(h, st::bytes_out), per_second_size),
                      st::rate_trend(h, st::bytes_out)));
    out.push_back(row("board-stats-read", of_sample(h, [](const st::StatsSample& s) {
                          return i18n::format_byte_size(st::bytes_in(s), false);
                      })));
    out.push_back(row("board-stats-lines-read", of_sample(h, [](const st::StatsSample& s) {
                          return count(s.engine.stdout_lines + s.engine.stderr_lines);
                      })));
    out.push_back(row("board-stats-written", of_sample(h, [](const st::StatsSample& s) {
                          return i18n::format_byte_size(s.engine.stdin_bytes, false);
                      })));
    out.push_back(row("board-stats-lines-written", of_sample(h, [](const st::StatsSample& s) {
                          return count(s.engine.stdin_lines);
                      })));
    if (!h.samples.empty() && h.samples.back().engine.unparsed_lines > 0)
        out.push_back(row("board-stats-unparsed", count(h.samples.back().engine.unparsed_lines)));
    out.push_back(heading("board-stats-queue"));
    out.push_back(row("board-stats-in-flight",
                      of_sample(h, [](const st::StatsSample& s) { return count(s.in_flight); })));
    out.push_back(row("board-stats-queued",
                      of_sample(h, [](const st::StatsSample& s) { return count(s.queued); })));
    out.push_back(row("board-stats-positions",
                      of_sample(h, [](const st::StatsSample& s) { return count(s.positions); })));
    out.push_back(heading("board-stats-process"));
    out.push_back(row("board-stats-state", view.state));
    out.push_back(row("board-stats-uptime", of_sample(h, [](const st::StatsSample& s) {
                          return i18n::format_duration(
                              std::chrono::duration<double>(s.engine.uptime).count());
                      })));
    out.push_back(row("board-stats-memory", memory(h)));
    out.push_back(row("board-stats-restarts", count(view.restarts)));
    out.push_back(row("board-stats-version", view.version));
    out.push_back(row("board-stats-model", view.model));
    return out;
}

std::vector<StatsRow> summary_rows(const st::StatsHistory& h,
                                   const engine_status_ui::EngineStatsView& view,
                                   std::size_t positions_analyzed) {
    std::vector<StatsRow> out;
    out.push_back(row("board-stats-version", view.version));
    out.push_back(row("board-stats-model", view.model));
    out.push_back(
        row("board-stats-visits-per-second", visit_rate(h), st::rate_trend(h, st::visits)));
    out.push_back(row("wizard-indicator-analyzed", count(positions_analyzed)));
    out.push_back(row("board-stats-memory", memory(h)));
    if (view.restarts > 0)
        out.push_back(row("board-stats-restarts", count(view.restarts)));
    return out;
}

void draw_rows(const char* id, const std::vector<StatsRow>& rows, ui::Rgba trend_colour) {
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(5, 1.5F));
    const access::NodeId table =
        access::listening() ? access::add(access::Role::Table, i18n::tr("areas-engine-stats")) : 0;
    access::Scope scope(table);
    if (ImGui::BeginTable(id, 3, ImGuiTableFlags_SizingFixedFit)) {
        std::int32_t r = 0;
        for (const StatsRow& row : rows) {
            ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(0);
            const std::string label = i18n::tr(row.label_id);
            const access::NodeId row_node = access::add(access::Role::Row, label);
            access::set_cell(row_node, r, 0);
            ++r;
            if (row.heading) {
                ImGui::TextDisabled("%s", label.c_str());
                continue;
            }
            ImGui::TextUnformatted(label.c_str());
            ImGui::TableSetColumnIndex(1);
            const std::string value = row.value.value_or(DASH);
            ImGui::TextUnformatted(value.c_str());
            {
                access::Scope in_row(row_node);
                access::add(access::Role::Cell, label, value);
            }
            ImGui::TableSetColumnIndex(2);
            if (row.trend && !row.trend->empty()) {
                const ImVec2 at = ImGui::GetCursorScreenPos();
                const ImVec2 size(90, 14);
                ImGui::Dummy(size);
                const float top = *std::max_element(row.trend->begin(), row.trend->end());
                std::vector<ImVec2> points;
                const std::size_t n = row.trend->size();
                for (std::size_t i = 0; i < n; ++i) {
                    const float x = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
                    const float y = top > 0 ? (*row.trend)[i] / top : 0;
                    points.emplace_back(at.x + x * size.x, at.y + size.y - y * size.y);
                }
                if (points.size() >= 2) {
                    ImGui::GetWindowDrawList()->AddPolyline(points.data(),
                                                            static_cast<int>(points.size()),
                                                            ui::to_draw(trend_colour), 0, 1.0F);
                }
            }
        }
        access::set_table(table, r, 3);
        ImGui::EndTable();
    }
    ImGui::PopStyleVar();
}

void draw_area(const app::engine_stats::StatsHistory& history,
               const engine_status_ui::EngineStatsView& view) {
    draw_rows("engine_stats", area_rows(history, view), settings_sync::chrome_in_force().accent);
}

}  // namespace moriv::app::panels::engine_stats
