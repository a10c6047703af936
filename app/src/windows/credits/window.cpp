#include "windows/credits/window.h"

#include <algorithm>

#include <imgui.h>

#include "moriv/base/log.h"

#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "platform/spawn.h"
#include "ui/access.h"
#include "widgets/dialog_fields.h"
#include "widgets/frame.h"
#include "widgets/scrolled_body.h"

namespace moriv::app::windows::credits {
namespace {

constexpr std::string_view CREDITS_LOG = "moriv_app::windows::credits";

constexpr std::string_view KATAGO_AUTHOR = "David J Wu (lightvector)";

constexpr CreditedWork ENGINE[] = {
    {"KataGo", "https://github.com/lightvector/KataGo", KATAGO_AUTHOR, "MIT",
     "https://github.com/lightvector/KataGo/blob/master/LICENSE", "credits-katago", true},
    {"katagotraining.org", "https://katagotraining.org/", KATAGO_AUTHOR, "MIT",
     "https://katagotraining.org/network_license/", "credits-katago-networks", true},
};

constexpr CreditedWork REFERENCE[] = {
    {"goscorer", "https://github.com/lightvector/goscorer", KATAGO_AUTHOR, "MIT",
     "https://github.com/lightvector/goscorer/blob/main/LICENSE", "credits-goscorer", false},
    {"Sabaki", "https://github.com/SabakiHQ/boardmatcher", "Yichuan Shen", "MIT",
     "https://github.com/SabakiHQ/boardmatcher/blob/master/LICENSE", "credits-sabaki", true},
};

ImVec4 dim() {
    return ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled);
}

void dim_text(std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, dim());
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    dialog_fields::record_item(access::Role::Text, text);
}

void wrapped(const std::string& text) {
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    dialog_fields::record_item(access::Role::Text, text);
}

void strong(std::string_view text) {
    ImFont* bold = fonts::bold_font(ImGui::GetIO());
    if (bold)
        ImGui::PushFont(bold);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    if (bold)
        ImGui::PopFont();
}

void heading(const std::string& text) {
    strong(text);
    dialog_fields::record_item(access::Role::Text, text);
}

// A text in the link colour that opens `url` when clicked. Recorded as a button whose value
// is the address.
void link(std::string_view text, const std::string& url, bool bold, const OpenLink& open_link) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    if (bold)
        strong(text);
    else
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    // Read before the tooltip, which becomes the last item once drawn.
    const bool clicked = ImGui::IsItemClicked();
    dialog_fields::record_item(access::Role::Button, text, url);
    if (ImGui::IsItemHovered()) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        ImGui::SetTooltip("%s", url.c_str());
    }
    if (clicked)
        open_link(url);
}

void work_row(const CreditedWork& work, const OpenLink& open_link) {
    link(work.name, std::string(work.url), true, open_link);
    ImGui::SameLine();
    link(work.license, std::string(work.license_url), false, open_link);
    dim_text(i18n::tr(work.and_others ? "credits-by-and-others" : "credits-by",
                      {{"who", std::string(work.who)}}));
    wrapped(i18n::tr(work.describe));
}

void works_group(const std::string& title,
                 std::span<const CreditedWork> works,
                 const OpenLink& open_link) {
    ImGui::Dummy(ImVec2(0, 12));
    heading(title);
    for (std::size_t i = 0; i < works.size(); ++i) {
        ImGui::PushID(static_cast<int>(i));
        ImGui::Dummy(ImVec2(0, 6));
        work_row(works[i], open_link);
        ImGui::PopID();
    }
}

// The licence cell: tokens left to right 4 points apart, wrapping within the column.
void licence_cell(std::string_view expression, const OpenLink& open_link) {
    const float right = ImGui::GetCursorPosX() + std::max(260.0F, ImGui::GetContentRegionAvail().x);
    bool first = true;
    int id = 0;
    for (std::string_view token : licence_tokens(expression)) {
        const float width = ImGui::CalcTextSize(token.data(), token.data() + token.size()).x;
        if (!first) {
            ImGui::SameLine(0, 4);
            if (ImGui::GetCursorPosX() + width > right)
                ImGui::NewLine();
        }
        first = false;
        ImGui::PushID(id++);
        if (is_licence_id(token))
            link(token, licence_url(token), false, open_link);
        else
            dim_text(token);
        ImGui::PopID();
    }
}

void libraries_table(std::string_view list, const OpenLink& open_link) {
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(8, 1));
    if (!ImGui::BeginTable("credits library grid", 3,
                           ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingFixedFit)) {
        ImGui::PopStyleVar();
        return;
    }
    ImGui::TableSetupColumn("library", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableSetupColumn("version", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableSetupColumn("licence", ImGuiTableColumnFlags_WidthStretch, 260);
    const access::NodeId table = access::add(access::Role::Table, "credits libraries");
    access::Scope scope(table);
    ImGui::TableNextRow();
    for (const char* id :
         {"credits-column-library", "credits-column-version", "credits-column-license"}) {
        ImGui::TableNextColumn();
        heading(i18n::tr(id));
    }
    int row = 0;
    for_each_library(list, [&](const LibraryLine& line) {
        ImGui::PushID(row++);
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        link(line.name, library_url(line), false, open_link);
        ImGui::TableNextColumn();
        dim_text(line.version);
        ImGui::TableNextColumn();
        licence_cell(line.licence, open_link);
        ImGui::PopID();
    });
    access::set_table(table, row + 1, 3);
    ImGui::EndTable();
    ImGui::PopStyleVar();
}

void libraries(std::string_view list, const OpenLink& open_link) {
    ImGui::Dummy(ImVec2(0, 12));
    heading(i18n::tr("credits-heading-libraries"));
    wrapped(i18n::tr("credits-libraries-intro"));
    ImGui::Dummy(ImVec2(0, 4));
    const std::size_t count = count_libraries(list);
    const std::string title =
        i18n::tr("credits-libraries-count", {{"count", static_cast<double>(count)}});
    const bool opened = ImGui::CollapsingHeader((title + "###credits libraries").c_str());
    dialog_fields::record_item(access::Role::Group, title, opened ? "open" : "closed");
    if (opened)
        libraries_table(list, open_link);
}

}  // namespace

std::span<const CreditedWork> engine_works() {
    return ENGINE;
}

std::span<const CreditedWork> reference_works() {
    return REFERENCE;
}

void for_each_library(std::string_view list, const std::function<void(const LibraryLine&)>& row) {
    while (!list.empty()) {
        const auto end = list.find('\n');
        std::string_view line = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        std::string_view fields[3];
        std::size_t n = 0;
        while (n < 3) {
            const auto tab = line.find('\t');
            fields[n++] = line.substr(0, tab);
            if (tab == std::string_view::npos) {
                line = {};
                break;
            }
            line.remove_prefix(tab + 1);
        }
        if (n == 3)
            row(LibraryLine{fields[0], fields[1], fields[2]});
    }
}

std::size_t count_libraries(std::string_view list) {
    std::size_t n = 0;
    for_each_library(list, [&](const LibraryLine&) { ++n; });
    return n;
}

std::vector<std::string_view> licence_tokens(std::string_view expression) {
    std::vector<std::string_view> out;
    const auto is_space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    std::size_t i = 0;
    while (i < expression.size()) {
        while (i < expression.size() && is_space(expression[i]))
            ++i;
        const std::size_t start = i;
        while (i < expression.size() && !is_space(expression[i]))
            ++i;
        std::string_view word = expression.substr(start, i - start);
        if (word.empty())
            continue;
        std::size_t open = 0;
        while (open < word.size() && word[open] == '(')
            ++open;
        std::size_t close = 0;
        while (close < word.size() - open && word[word.size() - 1 - close] == ')')
            ++close;
        for (std::size_t k = 0; k < open; ++k)
            out.emplace_back("(");
        if (const auto rest = word.substr(open, word.size() - open - close); !rest.empty())
            out.push_back(rest);
        for (std::size_t k = 0; k < close; ++k)
            out.emplace_back(")");
    }
    return out;
}

bool is_licence_id(std::string_view token) {
    for (std::string_view op : {"(", ")", "OR", "AND", "WITH", "UNKNOWN"}) {
        if (token == op)
            return false;
    }
    return !(token.size() > 10 && token.starts_with("LicenseRef-"));
}

std::string library_url(const LibraryLine& line) {
    std::string out(PACKAGE_BASE);
    out += line.name;
    out += '/';
    out += line.version;
    return out;
}

std::string licence_url(std::string_view token) {
    std::string out(LICENCE_BASE);
    out += token;
    out += ".html";
    return out;
}

OpenLink browser() {
    return [](const std::string& url) {
        if (auto opened = platform::spawn::open_in_browser(url); !opened)
            moriv::log::warn(CREDITS_LOG, "could not open " + url + ": " + opened.error());
    };
}

void body(std::string_view version, std::string_view list, const OpenLink& open_link) {
    ImGui::PushID("credits");
    heading(i18n::tr("credits-version", {{"version", std::string(version)}}));
    wrapped(i18n::tr("credits-intro"));
    works_group(i18n::tr("credits-heading-engine"), engine_works(), open_link);
    works_group(i18n::tr("credits-heading-reference"), reference_works(), open_link);
    libraries(list, open_link);
    ImGui::PopID();
}

void scrolled_body(std::string_view version,
                   std::string_view list,
                   const OpenLink& open_link,
                   bool& drawn) {
    panels::widgets::scrolled_body(
        "credits_body", [&]() { body(version, list, open_link); }, drawn);
}

void open(bool& open, std::string_view version) {
    if (!open)
        return;
    const std::string title = i18n::tr("credits-title");
    const access::NodeId win = access::add(access::Role::Window, title);
    access::Scope scope(win);
    static const OpenLink opener = browser();
    frame::show_window("credits", title, open, WIDTH, HEIGHT, frame::WindowPlacement::centred(),
                       [&]() {
                           bool drawn = false;
                           scrolled_body(version, library_list(), opener, drawn);
                       });
}

}  // namespace moriv::app::windows::credits
