#include "window_choice.h"

#include <algorithm>
#include <cmath>

#include "settings/settings.h"

namespace moriv::app::window {
namespace {

constexpr int MIN_WIDTH = 640;
constexpr int MIN_HEIGHT = 480;

int size_at_least(float saved, int minimum) {
    if (!std::isfinite(saved) || saved > 1.0e6F)
        return minimum;
    return std::max(minimum, static_cast<int>(std::lround(saved)));
}

}  // namespace

WindowShape window_shape(const settings::UiSection& ui, bool screenshot_mode) {
    WindowShape shape;
    if (screenshot_mode) {
        shape.width = shape.min_width = SCREENSHOT_WIDTH;
        shape.height = shape.min_height = SCREENSHOT_HEIGHT;
        shape.max_width = SCREENSHOT_WIDTH;
        shape.max_height = SCREENSHOT_HEIGHT;
        shape.resizable = false;
        return shape;
    }
    shape.width = size_at_least(ui.window_width, MIN_WIDTH);
    shape.height = size_at_least(ui.window_height, MIN_HEIGHT);
    shape.min_width = MIN_WIDTH;
    shape.min_height = MIN_HEIGHT;
    return shape;
}

WindowShape within_screen(WindowShape shape, std::optional<std::pair<int, int>> work_area) {
    if (!shape.resizable || !work_area || work_area->first <= 0 || work_area->second <= 0)
        return shape;
    shape.width = std::max(std::min(shape.width, work_area->first), shape.min_width);
    shape.height = std::max(std::min(shape.height, work_area->second), shape.min_height);
    return shape;
}

std::optional<PendingGeometry> pending_geometry(const settings::UiSection& ui,
                                                bool screenshot_mode) {
    if (screenshot_mode)
        return std::nullopt;
    PendingGeometry out;
    out.maximized = ui.window_maximized;
    const auto coordinate = [](std::optional<float> v) -> std::optional<int> {
        if (!v || !std::isfinite(*v) || std::fabs(*v) > 100000.0F)
            return std::nullopt;
        return static_cast<int>(std::lround(*v));
    };
    const auto x = coordinate(ui.window_x);
    const auto y = coordinate(ui.window_y);
    if (x && y)
        out.outer_corner = std::pair{*x, *y};
    return out;
}

RendererKind choose_renderer(settings::Renderer setting, std::optional<std::string_view> env) {
    settings::Renderer choice = setting;
    if (env) {
        if (*env == settings::renderer_name(settings::Renderer::Opengl))
            choice = settings::Renderer::Opengl;
        else if (*env == settings::renderer_name(settings::Renderer::Gpu))
            choice = settings::Renderer::Gpu;
    }
    switch (choice) {
        case settings::Renderer::Opengl:
            return RendererKind::OpenGl;
        case settings::Renderer::Auto:
        case settings::Renderer::Gpu:
            return RendererKind::Gpu;
    }
    return RendererKind::Gpu;
}

RendererKind renderer_in_use(RendererKind wanted) {
    switch (wanted) {
        case RendererKind::OpenGl:
        case RendererKind::Gpu:
            return RendererKind::OpenGl;
    }
    return RendererKind::OpenGl;
}

AdapterKey adapter_key(const Adapter& adapter) {
    AdapterKey key;
    key.not_direct3d12 = adapter.api == GraphicsApi::Direct3d12 ? 0 : 1;
    switch (adapter.device) {
        case DeviceType::DiscreteGpu:
            key.device_rank = 0;
            break;
        case DeviceType::IntegratedGpu:
            key.device_rank = 1;
            break;
        case DeviceType::VirtualGpu:
            key.device_rank = 2;
            break;
        case DeviceType::Other:
            key.device_rank = 3;
            break;
        case DeviceType::Cpu:
            key.device_rank = 4;
            break;
    }
    return key;
}

Result<std::size_t, std::string> choose_adapter(const std::vector<Adapter>& adapters,
                                                bool has_surface) {
    std::optional<std::size_t> best;
    AdapterKey best_key;
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        if (has_surface && !adapters[i].can_present)
            continue;
        const AdapterKey key = adapter_key(adapters[i]);
        // Strictly lower only: among equals the adapter listed first stays.
        if (!best || key < best_key) {
            best = i;
            best_key = key;
        }
    }
    if (!best)
        return fail(std::string("no graphics adapter can draw to the window"));
    return *best;
}

}  // namespace moriv::app::window
