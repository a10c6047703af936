#include "windows/feedback/send.h"

#include <random>

#include "crash/client.h"
#include "crash/report.h"

namespace moriv::app::feedback {
namespace {

using nlohmann::json;

std::string compact(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string_view display(FeedbackError e) {
    return *feedback_flow::reason_text(e == FeedbackError::NoClient
                                           ? feedback_flow::SendOutcome::NoClient
                                           : feedback_flow::SendOutcome::Dropped);
}

std::string new_event_id() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    std::string id(32, '0');
    for (auto& c : id)
        c = "0123456789abcdef"[nibble(device)];
    id[12] = '4';                          // version 4
    id[16] = "89ab"[nibble(device) & 3U];  // the RFC 4122 variant
    return id;
}

json feedback_event(const FeedbackRequest& request,
                    std::string_view event_id,
                    const std::optional<std::string>& release) {
    json event = crash::message_event("info", "feedback");
    event["event_id"] = std::string(event_id);
    if (release)
        event["release"] = *release;
    event["tags"] = json{{"feedback", std::string(feedback_flow::kind_word(request.kind))}};
    event["contexts"]["feedback"] = json{{"message", request.message}};
    return event;
}

std::optional<json> fit_to_leave(json event, std::string_view home, bool beta) {
    // The user chose to send this one: the consent to automatic reports does not gate it, but
    // the redaction every report gets does.
    auto kept =
        system_report::before_send(std::move(event), true, home, system_report::scope(), beta);
    if (!kept)
        return std::nullopt;
    json& text = (*kept)["contexts"]["feedback"]["message"];
    if (text.is_string())
        text = system_report::redact_path(text.get<std::string>(), home);
    (*kept)["type"] = "feedback";
    return kept;
}

std::string envelope(const json& event, const std::optional<std::string>& attachment) {
    const std::string body = compact(event);
    std::string out;
    out += compact(json{{"event_id", event.value("event_id", std::string())}});
    out += '\n';
    out += compact(json{{"length", body.size()}, {"type", "feedback"}});
    out += '\n';
    out += body;
    out += '\n';
    if (attachment) {
        out += compact(json{{"attachment_type", "event.attachment"},
                            {"content_type", "application/x-go-sgf"},
                            {"filename", "game.sgf"},
                            {"length", attachment->size()},
                            {"type", "attachment"}});
        out += '\n';
        out += *attachment;
        out += '\n';
    }
    return out;
}

Result<void, FeedbackError> send(const FeedbackRequest& request,
                                 std::function<void(std::optional<std::string>)> delivered) {
    const auto release = crash::client_release();
    if (!release)
        return fail(FeedbackError::NoClient);
    const std::string home = system_report::profile_folder();
    auto event = fit_to_leave(feedback_event(request, new_event_id(), release), home,
                              system_report::on_beta_channel());
    if (!event)
        return fail(FeedbackError::Dropped);
    std::optional<std::string> game;
    if (request.attachment && request.kind == feedback_flow::FeedbackKind::Bug)
        game = system_report::redact_path(*request.attachment, home);
    if (!crash::send_envelope(envelope(*event, game), std::move(delivered)))
        return fail(FeedbackError::NoClient);
    return {};
}

}  // namespace moriv::app::feedback
