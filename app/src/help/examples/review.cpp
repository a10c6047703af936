#include "help/examples/review.h"

#include <cmath>

namespace moriv::app::help::examples::review {

std::vector<ImVec2> accuracy_curve(float left, float top, float right, float bottom) {
    constexpr int STEPS = 120;
    constexpr double MAX_LOSS = 6.0;
    std::vector<ImVec2> out;
    out.reserve(STEPS + 1);
    for (int i = 0; i <= STEPS; ++i) {
        const double loss = static_cast<double>(i) * MAX_LOSS / STEPS;
        const double accuracy = 100.0 * std::pow(0.75, loss);
        const double x = left + loss / MAX_LOSS * (static_cast<double>(right) - left);
        const double y = bottom - accuracy / 100.0 * (static_cast<double>(bottom) - top);
        out.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return out;
}

}  // namespace moriv::app::help::examples::review
