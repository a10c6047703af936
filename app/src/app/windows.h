#pragma once
// The document's names in titles, the questions that guard unsaved work and the quit guard.
//
// Thread contract: UI thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/app.h"
#include "document.h"

namespace moriv::app::windows {

// How a path is named in titles: its last component, or the whole path when it has none.
std::string path_name(const std::filesystem::path& path);

// "files-title" with the document's kind and names; "[files-title]" without the message.
std::string document_title(const document::Document& doc);
std::string window_title(const document::Document& doc, bool modified);
std::string bar_title(const document::Document& doc, bool modified);

// The first line of the Unsaved changes question.
std::string unsaved_text(bool unsaved_edits, bool analysis_unsaved);

struct ModalResponse {
    bool topmost = false;
    bool popup_inside = false;
};

// A modal dialog "question/<key>" centred in the window; `content` draws the inside.
ModalResponse question(const char* key,
                       const std::string& title,
                       const std::function<void()>& content);

// 0 Escape, 1 Enter, 2 no key; only while the dialog is the topmost modal layer.
std::uint8_t question_key_answer(const ModalResponse& r);

// The Unsaved changes content: writes 0 save and quit, 1 discard and quit, 2 cancel.
void quit_question_body(const std::string& title, const std::string& text, std::uint8_t& answer);
void saving_line(const std::string& text);

// The quit guard, once per frame after the frame's commands.
void handle_close_request(App& app, FrameIo& io);

// Applies a save's outcome to the guard while it waits for the save: 0 saved, 1 edits
// missed, 2 analysis missed, 3 a replaced game's save, 4 failed.
void quit_after_save(App& app, std::uint8_t outcome);

}  // namespace moriv::app::windows
