#pragma once
// What a submission of one language's edits sends to the translation service: the document
// of the overlay's messages not yet sent, and its one compact JSON form.
//
// Thread contract: pure functions over values; built on the UI thread.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/overlay.h"
#include "translate/editor.h"

namespace moriv::app::translate {

// The most bytes a submission's JSON may have.
inline constexpr std::size_t SUBMISSION_LIMIT = 1'000'000;

struct SubmissionMessage {
    std::string file;  // the English file of the message, "menu.ftl"
    std::string id;
    std::string source;  // the English hash the translation was made from
    std::string ftl;     // the translated message as FTL, no comment, no line feed at the end
    std::string note;    // always empty
    bool operator==(const SubmissionMessage&) const = default;
};

struct TranslationSubmission {
    std::string app_version;
    std::string language;
    std::string submitted_at;  // UTC, "2026-01-05T14:03:09Z"
    std::string translator_name;
    std::string translator_contact;
    std::vector<SubmissionMessage> messages;
    // Beside the document, not in it: each message's identifier and the hash of its text as
    // sent, so that only what was sent is stamped when the service took it.
    std::vector<i18n::overlay::SentMessage> sent;
};

// The entry of one edited message: its English file from the catalogue entries; none when
// English has no message of that id.
std::optional<SubmissionMessage> submission_message(const std::vector<EnglishEntry>& english,
                                                    const i18n::overlay::OverlayEntry& edited);

// The document of the editor's language: none for English or when every edit was sent.
std::optional<TranslationSubmission> submission_record(
    const TranslateEditor& editor,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// The compact JSON, members in the document's order.
std::string to_json(const TranslationSubmission& submission);

// The date of the stamp: the first 10 characters of `submitted_at`, or all of it when it is
// not longer or the eleventh byte does not start a character.
std::string stamp_of(std::string_view submitted_at);

// "%Y-%m-%dT%H:%M:%SZ" in UTC.
std::string utc_text(std::chrono::system_clock::time_point t);

}  // namespace moriv::app::translate
