#pragma once
// OS windows of their own for separate auxiliary windows and pop-out areas: a GLFW window
// and a toolkit context each, opened beside the main window so that they share its GL
// objects and its font atlas. Each runs its toolkit frame in the middle of the main window's
// frame, when the frame's code reaches it; its input callbacks reach only its own context.
//
// The atlas's texture stays the main window's: each new window's renderer makes a texture
// of its own on its first frame, which is dropped at once. The main window's style, default
// font and zoom are copied into each window before its frame.
//
// When the window system refuses a window, no further one is tried: everything embeds.
//
// Thread contract: UI thread only. `run` is called inside the main window's frame with the
// main window's contexts current; `end_frame` after that frame.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "full_screen.h"
#include "widgets/frame.h"
#include "window/window.h"

namespace moriv::app::window {

class OsViewports final : public windows::frame::Viewports {
public:
    explicit OsViewports(NativeWindow& main) : main_(main) {}

    ~OsViewports() override;
    OsViewports(const OsViewports&) = delete;
    OsViewports& operator=(const OsViewports&) = delete;

    bool run(windows::frame::WindowId viewport,
             const windows::frame::ViewportDescription& description,
             const std::function<void(const windows::frame::ViewportFrame&)>& body) override;
    bool focused(windows::frame::WindowId viewport) const override;
    void move(windows::frame::WindowId viewport, ImVec2 position) override;
    void toggle_full_screen(windows::frame::WindowId viewport) override;

    // Closes the windows that no `run` reached since the last call, and makes the main
    // window's contexts current. Answers whether any window had input since the last call
    // (the frame loop then runs its next frames without waiting).
    bool end_frame();

private:
    struct Open {
        std::unique_ptr<NativeWindow> window;
        std::string title;
        bool ran = false;
        FullScreen full_screen;
    };

    NativeWindow& main_;
    std::map<windows::frame::WindowId, Open> open_;
    bool refused_ = false;
    bool input_ = false;
};

}  // namespace moriv::app::window
