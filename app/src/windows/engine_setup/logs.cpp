#include "windows/engine_setup/logs.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include <imgui.h>

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/engine/resolve.h"

#include "file_browser/entries.h"
#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/ui_state.h"
#include "widgets/dialog_fields.h"

namespace moriv::app::windows::engine_setup::logs {
namespace {

using moriv::engine::LogLine;
using moriv::engine::LogSource;

constexpr std::string_view LOG_TARGET = "moriv_app::windows::engine_setup::logs";

const ImVec4 STDERR_TAG(0.92F, 0.55F, 0.25F, 1.0F);

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

std::string tag_of(LogSource source) {
    switch (source) {
        case LogSource::Stdout:
            return i18n::tr("wizard-stream-stdout");
        case LogSource::Stderr:
            return i18n::tr("wizard-stream-stderr");
        case LogSource::App:
            break;
    }
    return i18n::tr("wizard-stream-note");
}

bool button(const std::string& label) {
    const bool clicked = ImGui::Button(label.c_str());
    dialog_fields::record_item(access::Role::Button, label);
    return clicked;
}

bool check(const std::string& label, bool& value) {
    const bool changed = ImGui::Checkbox(label.c_str(), &value);
    if (const access::NodeId n = dialog_fields::record_item(access::Role::CheckBox, label)) {
        if (access::Node* p = access::node(n))
            p->toggled = value;
    }
    return changed;
}

}  // namespace

bool passes(const LogLine& line, const LogFilters& filters) {
    if (line.source == LogSource::Stdout && !filters.stdout_shown)
        return false;
    if (line.source == LogSource::Stderr && !filters.stderr_shown)
        return false;
    const std::string search = trimmed(filters.search);
    if (search.empty())
        return true;
    return file_browser::lower_case(line.text).find(file_browser::lower_case(search)) !=
           std::string::npos;
}

void update(ShownLines& shown, const LogFilters& filters, const moriv::engine::EngineLog& log) {
    if (!shown.lines || !(shown.filters == filters)) {
        shown = ShownLines{filters, std::make_shared<std::vector<LogLine>>(), 0};
    }
    if (shown.next != 0 && shown.next == log.latest_seq())
        return;
    moriv::engine::LogBatch batch = log.lines_since(shown.next);
    // The list drawn last frame may still be held: change a copy of it.
    auto lines =
        std::make_shared<std::vector<LogLine>>(batch.reset ? std::vector<LogLine>{} : *shown.lines);
    for (auto& line : batch.lines) {
        if (passes(line, filters))
            lines->push_back(std::move(line));
    }
    if (lines->size() > moriv::engine::EngineLog::MAX_LINES)
        lines->erase(lines->begin(), lines->end() - static_cast<std::ptrdiff_t>(
                                                        moriv::engine::EngineLog::MAX_LINES));
    shown.lines = std::move(lines);
    shown.next = batch.latest;
}

std::string time_of_day(std::chrono::system_clock::time_point t) {
    const auto since =
        std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    const long long s = since < 0 ? 0 : static_cast<long long>(since);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", (s / 3600) % 24, (s / 60) % 60, s % 60);
    return buf;
}

std::string copy_line(const LogLine& line) {
    return time_of_day(line.time) + " " + tag_of(line.source) + " " + line.text +
           (line.truncated ? "…" : "");
}

std::string file_url(const std::filesystem::path& folder) {
    std::string path = moriv::text::path_to_utf8(folder);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string out = "file://";
    if (!path.starts_with("/"))
        out += '/';
    for (const char c : path) {
        switch (c) {
            case ' ':
                out += "%20";
                break;
            case '#':
                out += "%23";
                break;
            case '%':
                out += "%25";
                break;
            case '?':
                out += "%3F";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void line_row(const LogLine& line) {
    const ImVec4 weak = ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled);
    const ImVec4 normal = ImGui::GetStyleColorVec4(ImGuiCol_Text);
    const bool note = line.source == LogSource::App;
    ImGui::TextColored(weak, "%s", time_of_day(line.time).c_str());
    ImGui::SameLine(0, 8);
    std::string tag = tag_of(line.source);
    while (tag.size() < 6)
        tag += ' ';
    ImGui::TextColored(line.source == LogSource::Stderr ? STDERR_TAG : weak, "%s", tag.c_str());
    ImGui::SameLine(0, 8);
    ImGui::TextColored(note ? weak : normal, "%s", line.text.c_str());
    if (line.truncated) {
        ImGui::SameLine(0, 0);
        ImGui::TextColored(weak, "…");
    }
}

namespace {

// The next item goes on the same row when `width` more still fits in the row, else on a row
// of its own: a longer translation never runs past the window's edge.
void next_in_row(float width) {
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    if (ImGui::GetItemRectMax().x + gap + width <= right)
        ImGui::SameLine();
}

float button_width(const std::string& label) {
    return ImGui::CalcTextSize(label.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
}

}  // namespace

ToolsClicked tools_row(LogFilters& filters) {
    check(i18n::tr("wizard-stream-stdout"), filters.stdout_shown);
    ImGui::SameLine();
    check(i18n::tr("wizard-stream-stderr"), filters.stderr_shown);
    ImGui::SameLine();
    const std::string search_label = i18n::tr("wizard-search");
    ImGui::TextUnformatted(search_label.c_str());
    ImGui::SameLine();
    const std::string copy = i18n::tr("wizard-copy-all");
    const std::string folder = i18n::tr("wizard-open-log-folder");
    // The box gives up width, down to 80, before the buttons move to a row of their own.
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const float after = button_width(copy) + button_width(folder) + 2 * gap;
    const float box = std::clamp(ImGui::GetContentRegionAvail().x - after, 80.0F, 200.0F);
    dialog_fields::text_box("##engine_log_search", filters.search, search_label, {}, box);
    ToolsClicked clicked;
    next_in_row(button_width(copy));
    clicked.copy_all = button(copy);
    next_in_row(button_width(folder));
    clicked.open_folder = button(folder);
    return clicked;
}

void show(const std::shared_ptr<const moriv::engine::EngineLog>& log,
          const std::filesystem::path& data_dir,
          const Opener& open) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id filters_id = ui_state::id("engine_log_filters");
    const ui_state::Id shown_id = ui_state::id("engine_log_filtered");
    LogFilters filters = ui_state::engine_read<LogFilters>(ctx, filters_id).value_or(LogFilters{});

    const ToolsClicked tools = tools_row(filters);

    ShownLines shown = ui_state::read<ShownLines>(ctx, shown_id).value_or(ShownLines{});
    if (log)
        update(shown, filters, *log);
    else if (!shown.lines)
        shown.lines = std::make_shared<std::vector<LogLine>>();
    const auto lines = shown.lines;
    ui_state::store(ctx, shown_id, std::move(shown));

    if (tools.copy_all) {
        std::string text;
        for (std::size_t i = 0; i < lines->size(); ++i) {
            if (i > 0)
                text += '\n';
            text += copy_line((*lines)[i]);
        }
        ImGui::SetClipboardText(text.c_str());
    }
    if (tools.open_folder) {
        const std::filesystem::path folder = moriv::engine::resolve::logs_dir(data_dir);
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec)
            moriv::log::warn(LOG_TARGET, "could not create " + moriv::text::path_to_utf8(folder) +
                                             ": " + ec.message());
        if (open)
            open(file_url(folder));
    }
    ui_state::engine_write_4(ctx, filters_id, filters);

    const std::string utc = i18n::tr("wizard-times-utc");
    ImGui::TextDisabled("%s", utc.c_str());
    dialog_fields::record_item(access::Role::Text, utc);
    ImGui::Separator();
    if (lines->empty()) {
        const std::string none = i18n::tr("wizard-no-log-lines");
        ImGui::TextDisabled("%s", none.c_str());
        dialog_fields::record_item(access::Role::Text, none);
        return;
    }
    const access::NodeId list = access::listening()
                                    ? access::add(access::Role::List, "engine_log_lines")
                                    : access::NodeId{0};
    const access::Scope scope(list);
    ImGui::BeginChild("engine_log_rows", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
    ImFont* mono = fonts::mono(ImGui::GetIO());
    if (mono != nullptr)
        ImGui::PushFont(mono);
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(lines->size()));
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const LogLine& line = (*lines)[static_cast<std::size_t>(i)];
            line_row(line);
            if (access::listening())
                access::add(access::Role::ListItem, line.text);
        }
    }
    if (mono != nullptr)
        ImGui::PopFont();
    ImGui::EndChild();
}

}  // namespace moriv::app::windows::engine_setup::logs
