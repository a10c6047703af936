#pragma once
// What the native window is asked to be before it opens: its size and limits, the renderer and
// the graphics adapter a GPU renderer would draw on (the icon is window_icon.h's). Pure
// functions, so that the choices are tested without a display.
//
// Thread contract: values and free functions.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "moriv/base/result.h"

#include "settings/values.h"

namespace moriv::app::window {

// The inner size the window opens at, its limits and whether the user may resize it.
struct WindowShape {
    int width = 0;
    int height = 0;
    int min_width = 0;
    int min_height = 0;
    std::optional<int> max_width;  // none: no upper limit
    std::optional<int> max_height;
    bool resizable = true;
    bool operator==(const WindowShape&) const = default;
};

// The pictures of the screenshot mode all have one size.
inline constexpr int SCREENSHOT_WIDTH = 1500;
inline constexpr int SCREENSHOT_HEIGHT = 950;

// The saved size, at least 640 × 480 (a saved value that is not a number gives the minimum);
// in the screenshot mode a fixed 1500 × 950 that can neither grow nor shrink.
WindowShape window_shape(const settings::UiSection& ui, bool screenshot_mode);

// The shape within the screen's work area (width, height in the desktop's pixels): a saved or
// default size larger than the screen the window opens on would put its lower part (the move
// bar among it) off the screen, so it opens at the work area's size instead, never below the
// minimum. A fixed shape (the screenshot mode's), or a work area unknown or not positive,
// changes nothing.
WindowShape within_screen(WindowShape shape, std::optional<std::pair<int, int>> work_area);

// The saved place and state of the main window, put in place once when it opens: the outer
// top-left corner in the desktop's pixels (none while none is saved, or when a coordinate is
// not a number or lies beyond any desktop, more than 100,000 pixels out) and whether it was
// maximised. Nothing in the screenshot mode, whose pictures never depend on a saved place.
struct PendingGeometry {
    std::optional<std::pair<int, int>> outer_corner;
    bool maximized = false;
    bool operator==(const PendingGeometry&) const = default;
};

std::optional<PendingGeometry> pending_geometry(const settings::UiSection& ui,
                                                bool screenshot_mode);

// The renderers a window may draw with.
enum class RendererKind : std::uint8_t { OpenGl, Gpu };

// The renderer asked for: the display setting, overridden by MORIV_RENDERER when it is exactly
// "opengl" or exactly the setting's word for the GPU renderer ("gpu"); any other value is
// ignored. "auto" asks for the GPU renderer.
RendererKind choose_renderer(settings::Renderer setting, std::optional<std::string_view> env);

// The renderer this build draws with: only OpenGL exists, so a GPU choice falls back to it.
RendererKind renderer_in_use(RendererKind wanted);

// A graphics adapter as a GPU renderer lists it.
enum class GraphicsApi : std::uint8_t { Direct3d12, Vulkan, Metal, Other };
enum class DeviceType : std::uint8_t { DiscreteGpu, IntegratedGpu, VirtualGpu, Other, Cpu };

struct Adapter {
    std::string name;
    GraphicsApi api = GraphicsApi::Other;
    DeviceType device = DeviceType::Other;
    bool can_present = true;  // it can draw to the window's surface
};

// Lower is better: Direct3D 12 adapters first, then by device type (discrete, integrated,
// virtual, other, CPU).
struct AdapterKey {
    std::uint8_t not_direct3d12 = 0;
    std::uint8_t device_rank = 0;
    auto operator<=>(const AdapterKey&) const = default;
};

AdapterKey adapter_key(const Adapter& adapter);

// The index of the adapter to draw with: the one of lowest key among those that can present
// to the surface (every one when there is no surface), the first listed among equals; the
// error "no graphics adapter can draw to the window" when none can.
Result<std::size_t, std::string> choose_adapter(const std::vector<Adapter>& adapters,
                                                bool has_surface);

}  // namespace moriv::app::window
