#include "app/windows.h"

#include <cmath>

#include <imgui.h>
#include <imgui_internal.h>

#include "moriv/base/text.h"

#include "app/files.h"
#include "i18n/i18n.h"

namespace moriv::app::windows {
namespace {

constexpr std::uint8_t NO_ANSWER = 255;

bool key_pressed(ImGuiKey key) {
    return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false);
}

// Save and quit: the save goes to the document's own file; a game without one would need
// Save As, which has no file dialog in this build, so the question stays.
bool start_quit_save(App& app) {
    if (!app.document.path)
        return false;
    files::start_save(app, *app.document.path);
    return true;
}

}  // namespace

std::string path_name(const std::filesystem::path& path) {
    if (path.has_filename())
        return moriv::text::sanitize_utf8(moriv::text::path_to_utf8(path.filename()));
    return moriv::text::path_to_utf8(path);
}

std::string document_title(const document::Document& doc) {
    std::string kind = "untitled";
    std::string name;
    std::string server;
    std::string black;
    std::string white;
    if (doc.origin) {
        if (const auto* imp = std::get_if<document::origin::Imported>(&*doc.origin)) {
            kind = "imported";
            name = path_name(imp->path);
        } else if (std::holds_alternative<document::origin::Pasted>(*doc.origin)) {
            kind = "pasted";
        } else {
            const auto& s = std::get<document::origin::Server>(*doc.origin);
            kind = "server";
            server = s.server;
            black = s.black;
            white = s.white;
        }
    } else if (doc.path) {
        kind = "file";
        name = path_name(*doc.path);
    }
    if (auto text = i18n::lookup("files-title", {{"kind", kind},
                                                 {"name", name},
                                                 {"server", server},
                                                 {"black", black},
                                                 {"white", white}})) {
        return *text;
    }
    return "[files-title]";
}

std::string window_title(const document::Document& doc, bool modified) {
    return i18n::tr("files-window-title", {{"document", document_title(doc)},
                                           {"modified", std::string(modified ? "yes" : "no")}});
}

std::string bar_title(const document::Document& doc, bool modified) {
    return i18n::tr("files-bar-title", {{"document", document_title(doc)},
                                        {"modified", std::string(modified ? "yes" : "no")}});
}

std::string unsaved_text(bool unsaved_edits, bool analysis_unsaved) {
    if (unsaved_edits && !analysis_unsaved)
        return i18n::tr("files-unsaved-edits");
    if (unsaved_edits)
        return i18n::tr("files-unsaved-edits-and-analysis");
    if (analysis_unsaved)
        return i18n::tr("files-unsaved-analysis");
    return i18n::tr("files-unsaved-nothing");
}

ModalResponse question(const char* key,
                       const std::string& title,
                       const std::function<void()>& content) {
    const std::string id = title + "###question/" + key;
    ImGui::PushID("question");
    if (!ImGui::IsPopupOpen(id.c_str()))
        ImGui::OpenPopup(id.c_str());
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Always, ImVec2(0.5F, 0.5F));
    ModalResponse r;
    if (ImGui::BeginPopupModal(id.c_str(), nullptr,
                               ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar |
                                   ImGuiWindowFlags_NoSavedSettings)) {
        content();
        ImGuiWindow* self = ImGui::GetCurrentWindow();
        r.topmost = ImGui::GetTopMostPopupModal() == self;
        ImGuiContext& g = *ImGui::GetCurrentContext();
        r.popup_inside = g.OpenPopupStack.Size > g.BeginPopupStack.Size;
        ImGui::EndPopup();
    }
    ImGui::PopID();
    return r;
}

std::uint8_t question_key_answer(const ModalResponse& r) {
    if (!r.topmost || r.popup_inside)
        return 2;
    if (key_pressed(ImGuiKey_Escape))
        return 0;
    if (key_pressed(ImGuiKey_Enter) || key_pressed(ImGuiKey_KeyPadEnter))
        return 1;
    return 2;
}

void quit_question_body(const std::string& title, const std::string& text, std::uint8_t& answer) {
    ImGui::TextUnformatted(title.c_str());
    ImGui::Dummy(ImVec2(0, 4));
    ImGui::TextUnformatted(text.c_str());
    ImGui::Dummy(ImVec2(0, 6));
    // Affirmative first, then the destructive choice, then cancel (the Linux order).
    if (ImGui::Button(i18n::tr("files-quit-save").c_str()))
        answer = 0;
    ImGui::SameLine();
    if (ImGui::Button(i18n::tr("files-quit-discard").c_str()) && answer == NO_ANSWER)
        answer = 1;
    ImGui::SameLine();
    if (ImGui::Button(i18n::tr("files-quit-cancel").c_str()) && answer == NO_ANSWER)
        answer = 2;
}

void saving_line(const std::string& text) {
    // The toolkit has no spinner of its own: a turning arc beside the text.
    const float size = ImGui::GetTextLineHeight();
    ImVec2 pos = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float t = static_cast<float>(ImGui::GetTime()) * 6.0F;
    const ImVec2 c(pos.x + size * 0.5F, pos.y + size * 0.5F);
    dl->PathArcTo(c, size * 0.4F, t, t + 4.5F, 16);
    dl->PathStroke(ImGui::GetColorU32(ImGuiCol_Text), 0, 2.0F);
    ImGui::Dummy(ImVec2(size, size));
    ImGui::SameLine();
    ImGui::TextUnformatted(text.c_str());
}

void quit_after_save(App& app, std::uint8_t outcome) {
    if (app.quit_state != QuitState::Saving)
        return;
    app.quit_state = (outcome == 0 || outcome == 2) ? QuitState::Closing : QuitState::Asking;
}

void handle_close_request(App& app, FrameIo& io) {
    if (app.settings_reset_pending)
        return;
    const bool quit = app.quit_requested;
    app.quit_requested = false;

    auto ask = [&app, &io]() {
        const std::string title = i18n::tr("files-quit-title");
        std::uint8_t answer = NO_ANSWER;
        const std::string text = unsaved_text(app.document.unsaved_edits, false);
        auto r =
            question("quit_unsaved", title, [&]() { quit_question_body(title, text, answer); });
        if (answer == NO_ANSWER) {
            switch (question_key_answer(r)) {
                case 0:
                    answer = 2;
                    break;
                case 1:
                    answer = 0;
                    break;
                default:
                    break;
            }
        }
        switch (answer) {
            case 2:
                app.relaunch_after_update = false;
                app.quit_state = QuitState::Idle;
                break;
            case 1:
                app.quit_state = QuitState::Closing;
                io.repaint = true;
                break;
            case 0:
                if (!start_quit_save(app))
                    return;  // no file to save to: ask again
                app.quit_state = QuitState::Saving;
                io.repaint = true;
                break;
            default:
                break;
        }
    };

    if (io.os_close_requested) {
        if (app.quit_state == QuitState::Closing || app.quit_state == QuitState::Closed ||
            !app.document.unsaved_edits) {
            io.close_window = true;
            return;
        }
        app.quit_state = QuitState::Asking;
        io.cancel_close = true;
        ask();
        return;
    }
    if (quit && (app.quit_state == QuitState::Idle || app.quit_state == QuitState::Asking ||
                 app.quit_state == QuitState::Saving)) {
        app.quit_state = app.document.unsaved_edits ? QuitState::Asking : QuitState::Closing;
    }
    switch (app.quit_state) {
        case QuitState::Asking:
            ask();
            break;
        case QuitState::Saving: {
            const std::string title = i18n::tr("files-quit-title");
            question("quit_unsaved", title, [&]() {
                ImGui::TextUnformatted(title.c_str());
                ImGui::Dummy(ImVec2(0, 4));
                saving_line(i18n::tr("files-quit-saving"));
            });
            io.repaint = true;
            break;
        }
        case QuitState::Closing:
            app.quit_state = QuitState::Closed;
            io.close_window = true;
            break;
        case QuitState::Idle:
        case QuitState::Closed:
            break;
    }
}

}  // namespace moriv::app::windows
