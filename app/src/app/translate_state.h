#pragma once
// What the application keeps of the Help Translate window: the editor (made the first time the
// window opens and kept for the run), the window's flags and texts, the opener that Open
// folder hands its address to, and the time a submission may take.
//
// Thread contract: UI thread only.
#include <chrono>
#include <memory>
#include <optional>

#include "platform/opener.h"
#include "translate/editor.h"
#include "windows/translate/window.h"

namespace moriv::app {

struct TranslateApp {
    std::optional<translate::TranslateEditor> editor;
    windows::translate::TranslateWindowState window;
    std::unique_ptr<platform::Opener> opener = std::make_unique<platform::SystemOpener>();
    std::chrono::milliseconds submit_timeout{30'000};
};

}  // namespace moriv::app
