#include "panels/engine_status.h"

#include "i18n/i18n.h"

namespace moriv::app::panels::engine_status {

IndicatorText indicator_text(const engine::IndicatorState& state) {
    struct Text {
        IndicatorText operator()(const engine::indicator::Absent&) const {
            return {i18n::tr("wizard-indicator-absent"), Progress::None, Tone::Problem};
        }

        IndicatorText operator()(const engine::indicator::Starting& s) const {
            const char* id = "wizard-indicator-starting";
            switch (s.phase) {
                case moriv::engine::status::Phase::Launching:
                    break;
                case moriv::engine::status::Phase::LoadingModel:
                    id = "wizard-indicator-loading-model";
                    break;
                case moriv::engine::status::Phase::Tuning:
                    id = "wizard-indicator-tuning";
                    break;
            }
            return {i18n::tr(id), Progress::Spinner, Tone::Working};
        }

        IndicatorText operator()(const engine::indicator::Ready&) const {
            return {std::nullopt, Progress::None, Tone::Ready};
        }

        IndicatorText operator()(const engine::indicator::Restarting&) const {
            return {i18n::tr("wizard-indicator-restarting"), Progress::Spinner, Tone::Working};
        }

        IndicatorText operator()(const engine::indicator::Failed&) const {
            return {i18n::tr("wizard-indicator-failed"), Progress::None, Tone::Problem};
        }
    };

    return std::visit(Text{}, state);
}

std::string caption(const engine::IndicatorState& state) {
    auto t = indicator_text(state);
    return t.text ? *t.text : i18n::tr("wizard-indicator-ready");
}

std::optional<std::string> reason(const engine::IndicatorState& state) {
    if (const auto* a = std::get_if<engine::indicator::Absent>(&state))
        return a->reason;
    if (const auto* r = std::get_if<engine::indicator::Restarting>(&state))
        return r->reason;
    if (const auto* f = std::get_if<engine::indicator::Failed>(&state))
        return f->message;
    return std::nullopt;
}

}  // namespace moriv::app::panels::engine_status
