#pragma once
// A question: a modal dialog centred in the window, with the keys that answer it.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <functional>
#include <string>

namespace moriv::app::panels::widgets {

struct ModalResponse {
    bool topmost = false;       // the dialog is the topmost modal layer
    bool popup_inside = false;  // a popup of its own is open over it
};

// A modal dialog "question/<key>" centred in the window; `content` draws the inside.
ModalResponse question(const char* key,
                       const std::string& title,
                       const std::function<void()>& content);

// Right after a modal popup's Begin: the modal keeps every window that appears after it in the
// frame behind it from its first frame on. (The toolkit counts a modal only from its second
// frame there, and a window that came up in its first one, a tooltip under the pointer, stopped
// the program on the toolkit's assert.)
void modal_up_from_first_frame();

// Takes the dialog "question/<key>" down once it is answered (with the questions over it), so
// that no closed question still counts as the topmost modal layer.
void close_question(const char* key);

// The key that answered the dialog this frame.
enum class KeyAnswer : std::uint8_t { Escape, Enter, None };

// Escape or Enter, only while the dialog is the topmost modal layer with nothing over it.
KeyAnswer question_key_answer(const ModalResponse& r);

}  // namespace moriv::app::panels::widgets
