#include "translate/submission.h"

#include <algorithm>
#include <ctime>

#include <nlohmann/json.hpp>

namespace moriv::app::translate {
namespace {

std::string trimmed(std::string_view s) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

std::optional<SubmissionMessage> submission_message(const std::vector<EnglishEntry>& english,
                                                    const i18n::overlay::OverlayEntry& edited) {
    const auto it = std::find_if(english.begin(), english.end(),
                                 [&](const EnglishEntry& e) { return e.id == edited.id; });
    if (it == english.end())
        return std::nullopt;
    std::string ftl = i18n::serialize_message(edited.id, edited.message);
    while (!ftl.empty() && ftl.back() == '\n')
        ftl.pop_back();
    return SubmissionMessage{it->file, edited.id, edited.source, std::move(ftl), ""};
}

std::string utc_text(std::chrono::system_clock::time_point t) {
    const std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return std::string(buf, n);
}

std::string stamp_of(std::string_view submitted_at) {
    if (submitted_at.size() <= 10 || (static_cast<unsigned char>(submitted_at[10]) & 0xC0) == 0x80)
        return std::string(submitted_at);
    return std::string(submitted_at.substr(0, 10));
}

std::optional<TranslationSubmission> submission_record(const TranslateEditor& editor,
                                                       std::chrono::system_clock::time_point now) {
    if (editor.language == "en")
        return std::nullopt;
    TranslationSubmission out;
    for (const auto& entry : editor.overlay) {
        if (entry.submitted || !editor.english_map.contains(entry.id))
            continue;
        auto message = submission_message(editor.english, entry);
        if (!message)
            continue;
        out.messages.push_back(std::move(*message));
        out.sent.push_back({entry.id, i18n::source_hash(entry.id, entry.message)});
    }
    if (out.messages.empty())
        return std::nullopt;
    out.app_version = editor.app_version;
    out.language = editor.language;
    out.submitted_at = utc_text(now);
    out.translator_name = trimmed(editor.translator_name);
    out.translator_contact = trimmed(editor.translator_contact);
    return out;
}

std::string to_json(const TranslationSubmission& s) {
    nlohmann::ordered_json doc;
    doc["app_version"] = s.app_version;
    doc["language"] = s.language;
    doc["submitted_at"] = s.submitted_at;
    doc["translator"]["name"] = s.translator_name;
    doc["translator"]["contact"] = s.translator_contact;
    doc["messages"] = nlohmann::ordered_json::array();
    for (const auto& m : s.messages) {
        nlohmann::ordered_json item;
        item["file"] = m.file;
        item["id"] = m.id;
        item["source"] = m.source;
        item["ftl"] = m.ftl;
        item["note"] = m.note;
        doc["messages"].push_back(std::move(item));
    }
    // Texts from files may hold bytes that are not UTF-8; they go as replacement characters
    // rather than failing the whole submission.
    return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace moriv::app::translate
