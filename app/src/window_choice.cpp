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

namespace moriv::app::window_icon {
namespace {

struct Rgb {
    float r;
    float g;
    float b;
};

constexpr Rgb BOARD{220, 179, 92};
constexpr Rgb LINE{70, 48, 22};
constexpr Rgb BLACK_STONE{24, 24, 26};
constexpr Rgb WHITE_STONE{244, 242, 236};

// The share of the pixel a shape covers, from its signed distance at the pixel's centre
// (negative inside): a one-pixel soft edge.
float coverage(float distance) {
    return std::clamp(0.5F - distance, 0.0F, 1.0F);
}

float rounded_square_distance(float x, float y, float lo, float hi, float radius) {
    const float cx = std::clamp(x, lo + radius, hi - radius);
    const float cy = std::clamp(y, lo + radius, hi - radius);
    return std::hypot(x - cx, y - cy) - radius;
}

Rgb over(Rgb under, Rgb top, float share) {
    return {under.r + (top.r - under.r) * share, under.g + (top.g - under.g) * share,
            under.b + (top.b - under.b) * share};
}

}  // namespace

Icon paint() {
    constexpr float EDGE_LO = 6;
    constexpr float EDGE_HI = ICON_SIZE - 6;
    constexpr float CORNER = 40;
    constexpr float LINES[] = {64, 128, 192};
    constexpr float HALF_LINE = 2.5F;
    constexpr float STONE = 30;

    struct Stone {
        float x;
        float y;
        Rgb colour;
    };

    constexpr Stone STONES[] = {{128, 128, BLACK_STONE}, {192, 64, WHITE_STONE}};

    Icon icon;
    icon.width = ICON_SIZE;
    icon.height = ICON_SIZE;
    icon.rgba.assign(static_cast<std::size_t>(ICON_SIZE) * ICON_SIZE * 4, 0);
    for (int py = 0; py < ICON_SIZE; ++py) {
        for (int px = 0; px < ICON_SIZE; ++px) {
            const float x = static_cast<float>(px) + 0.5F;
            const float y = static_cast<float>(py) + 0.5F;
            const float board = coverage(rounded_square_distance(x, y, EDGE_LO, EDGE_HI, CORNER));
            if (board <= 0)
                continue;
            Rgb c = BOARD;
            for (float at : LINES) {
                const bool within = x > LINES[0] - HALF_LINE && x < LINES[2] + HALF_LINE &&
                                    y > LINES[0] - HALF_LINE && y < LINES[2] + HALF_LINE;
                if (!within)
                    continue;
                c = over(c, LINE, coverage(std::fabs(x - at) - HALF_LINE));
                c = over(c, LINE, coverage(std::fabs(y - at) - HALF_LINE));
            }
            for (const Stone& s : STONES) {
                // A thin dark rim keeps the white stone apart from the board.
                const float d = std::hypot(x - s.x, y - s.y);
                c = over(c, LINE, coverage(d - STONE - 1.5F));
                c = over(c, s.colour, coverage(d - STONE));
            }
            const std::size_t i = (static_cast<std::size_t>(py) * ICON_SIZE + px) * 4;
            icon.rgba[i] = static_cast<std::uint8_t>(std::lround(c.r));
            icon.rgba[i + 1] = static_cast<std::uint8_t>(std::lround(c.g));
            icon.rgba[i + 2] = static_cast<std::uint8_t>(std::lround(c.b));
            icon.rgba[i + 3] = static_cast<std::uint8_t>(std::lround(board * 255.0F));
        }
    }
    return icon;
}

const Icon& load() {
    static const Icon ICON = paint();
    return ICON;
}

}  // namespace moriv::app::window_icon
