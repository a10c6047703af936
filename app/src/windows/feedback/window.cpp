#include "windows/feedback/window.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "moriv/base/text.h"

#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/frame.h"

namespace moriv::app::feedback {
namespace {

using feedback_flow::FeedbackKind;

constexpr float WIDTH = 460;
constexpr float HEIGHT = 320;

access::Bounds item_bounds() {
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    return access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y};
}

void dim(const std::string& text) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
    access::add(access::Role::Text, text);
}

std::string kind_text(FeedbackKind kind) {
    return std::string(feedback_flow::kind_word(kind));
}

}  // namespace

KindTexts kind_texts(FeedbackKind kind) {
    switch (kind) {
        case FeedbackKind::Bug:
            return {i18n::tr("files-feedback-bug-title"), i18n::tr("files-feedback-bug-intro"),
                    i18n::tr("files-feedback-bug-question")};
        case FeedbackKind::Suggestion:
            return {i18n::tr("files-feedback-suggestion-title"),
                    i18n::tr("files-feedback-suggestion-intro"),
                    i18n::tr("files-feedback-suggestion-question")};
    }
    return {};
}

std::optional<FeedbackSubmission> window_body(FeedbackKind kind,
                                              const KindTexts& texts,
                                              std::string& draft,
                                              bool& include_game,
                                              bool sending) {
    dim(texts.intro);
    ImGui::Dummy(ImVec2(0, 4));
    ImGui::TextUnformatted(texts.question.c_str());
    access::add(access::Role::Text, texts.question);
    // The box takes what the rows under it leave of the window (from three lines to eight), so
    // that Send shows at the window's first size without scrolling.
    const float line = ImGui::GetTextLineHeightWithSpacing();
    const float frame = ImGui::GetFrameHeightWithSpacing();
    const float padding = ImGui::GetStyle().FramePadding.y * 2;
    float below = 4 + 2 * line + ImGui::GetStyle().ItemSpacing.y * 2 + frame;
    if (kind == FeedbackKind::Bug)
        below += 4 + frame + line;
    const float box = std::clamp(ImGui::GetContentRegionAvail().y - below, line * 3 + padding,
                                 ImGui::GetTextLineHeight() * 8 + padding);
    ImGui::InputTextMultiline("##draft", &draft, ImVec2(-1, box));
    access::add(access::Role::TextInput, texts.question, draft, item_bounds());
    if (kind == FeedbackKind::Bug) {
        ImGui::Dummy(ImVec2(0, 4));
        const std::string label = i18n::tr("files-feedback-include-game");
        ImGui::Checkbox(label.c_str(), &include_game);
        access::add(access::Role::CheckBox, label, include_game ? "on" : "off", item_bounds());
        dim(i18n::tr("files-feedback-include-game-note"));
    }
    ImGui::Dummy(ImVec2(0, 4));
    dim(i18n::tr("files-feedback-system-note"));
    ImGui::Separator();
    const std::string message(moriv::text::trim(draft));
    const bool can_send = !sending && !message.empty();
    const std::string send = i18n::tr("files-feedback-send");
    ImGui::BeginDisabled(!can_send);
    const bool pressed = ImGui::Button(send.c_str());
    ImGui::EndDisabled();
    access::add(access::Role::Button, send, can_send ? "" : "disabled", item_bounds());
    if (!pressed || !can_send)
        return std::nullopt;
    return FeedbackSubmission{message, kind == FeedbackKind::Bug && include_game};
}

bool window_sent(FeedbackKind kind) {
    const std::string thanks = i18n::tr("files-feedback-thanks", {{"kind", kind_text(kind)}});
    ImGui::TextWrapped("%s", thanks.c_str());
    access::add(access::Role::Text, thanks);
    ImGui::Separator();
    const std::string close = i18n::tr("files-feedback-close");
    const bool pressed = ImGui::Button(close.c_str());
    access::add(access::Role::Button, close, {}, item_bounds());
    return pressed;
}

std::optional<FeedbackSubmission> open_window(feedback_flow::FeedbackWindowState& state,
                                              FeedbackKind kind,
                                              bool& open) {
    if (!open)
        return std::nullopt;
    const KindTexts texts = kind_texts(kind);
    const char* id = kind == FeedbackKind::Bug ? "report_bug" : "make_suggestion";
    const access::NodeId win = access::add(access::Role::Window, texts.title);
    access::Scope scope(win);
    bool closed_by_button = false;
    std::optional<FeedbackSubmission> submission;
    windows::frame::show_window(
        id, texts.title, open, WIDTH, HEIGHT, windows::frame::WindowPlacement::centred(), [&]() {
            if (state.sent) {
                closed_by_button = window_sent(kind);
                return;
            }
            submission = window_body(kind, texts, state.text, state.include_game, state.sending);
        });
    if (closed_by_button) {
        open = false;
        state.sent = false;
    } else if (!open) {
        // The next opening shows the form again.
        state.sent = false;
    }
    state.open = open;
    if (submission)
        state.sending = true;
    return submission;
}

}  // namespace moriv::app::feedback
