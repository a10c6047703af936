#include "panels/engine_status/texts.h"

#include <algorithm>

#include "describe.h"
#include "i18n/board_values.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "panels/engine_status/setup_texts.h"

namespace moriv::app::panels::engine_status {

std::optional<IndicatorText> progress_text(const engine_setup::InstallPhase& phase) {
    namespace ph = engine_setup::phase;
    using engine_setup::AssetKind;
    if (const auto* d = std::get_if<ph::Downloading>(&phase)) {
        const bool model = d->kind == AssetKind::Model;
        if (d->total_known && d->total > 0) {
            const double share =
                std::min(1.0, static_cast<double>(d->received) / static_cast<double>(d->total));
            const std::string percent = i18n::format_percent(100.0 * share, 0);
            return IndicatorText{i18n::tr(model ? "wizard-indicator-downloading-model-share"
                                                : "wizard-indicator-downloading-engine-share",
                                          {{"percent", percent}}),
                                 Progress::Fraction, static_cast<float>(share), Tone::Working};
        }
        return IndicatorText{i18n::tr(model ? "wizard-indicator-downloading-model"
                                            : "wizard-indicator-downloading-engine"),
                             Progress::Spinner, 0, Tone::Working};
    }
    if (const auto* i = std::get_if<ph::Installing>(&phase)) {
        return IndicatorText{
            i18n::tr(i->kind == AssetKind::Model ? "wizard-indicator-installing-model"
                                                 : "wizard-indicator-installing-engine"),
            Progress::Spinner, 0, Tone::Working};
    }
    if (std::holds_alternative<ph::SmokeTesting>(phase))
        return IndicatorText{i18n::tr("wizard-indicator-testing"), Progress::Spinner, 0,
                             Tone::Working};
    return std::nullopt;
}

namespace {

// "2:30": the time a tuning engine has taken so far.
std::string tuning_time(const engine::indicator::Starting& s) {
    return i18n::format_clock(static_cast<double>(s.tuning_seconds));
}

}  // namespace

IndicatorText indicator_text(const engine::IndicatorState& state,
                             const engine_setup::InstallPhase& phase) {
    if (auto progress = progress_text(phase))
        return std::move(*progress);

    struct Text {
        IndicatorText operator()(const engine::indicator::Absent&) const {
            return {i18n::tr("wizard-indicator-absent"), Progress::None, 0, Tone::Problem};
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
                    if (s.tuning_seconds > 0)
                        return {i18n::tr("wizard-indicator-tuning-for",
                                         {{"status", i18n::tr("wizard-indicator-tuning")},
                                          {"time", tuning_time(s)}}),
                                Progress::Spinner, 0, Tone::Working};
                    id = "wizard-indicator-tuning";
                    break;
            }
            return {i18n::tr(id), Progress::Spinner, 0, Tone::Working};
        }

        IndicatorText operator()(const engine::indicator::Ready&) const {
            return {std::nullopt, Progress::None, 0, Tone::Ready};
        }

        IndicatorText operator()(const engine::indicator::Restarting&) const {
            return {i18n::tr("wizard-indicator-restarting"), Progress::Spinner, 0, Tone::Working};
        }

        IndicatorText operator()(const engine::indicator::Failed& f) const {
            // The player's own choice: said as what it is, not as a failure.
            if (f.message == engine::TUNING_CANCELLED)
                return {i18n::tr("wizard-indicator-tuning-cancelled"), Progress::None, 0,
                        Tone::Working};
            return {i18n::tr("wizard-indicator-failed"), Progress::None, 0, Tone::Problem};
        }
    };

    return std::visit(Text{}, state);
}

IndicatorText indicator_text(const engine::IndicatorState& state) {
    return indicator_text(state, engine_setup::phase::Idle{});
}

std::string caption(const engine::IndicatorState& state) {
    auto t = indicator_text(state);
    return t.text ? *t.text : i18n::tr("wizard-indicator-ready");
}

std::optional<std::string> reason(const engine::IndicatorState& state) {
    // The state keeps the engine's plain report for the log; the user reads it in words.
    if (const auto* a = std::get_if<engine::indicator::Absent>(&state))
        return i18n::describe::engine_failure(a->reason);
    if (const auto* r = std::get_if<engine::indicator::Restarting>(&state))
        return r->reason.empty() ? std::nullopt
                                 : std::optional(i18n::describe::engine_failure(r->reason));
    if (const auto* f = std::get_if<engine::indicator::Failed>(&state))
        return i18n::describe::engine_failure(f->message);
    return std::nullopt;
}

std::vector<std::string> recent_lines(const std::deque<std::string>& lines) {
    const std::size_t n = std::min(engine::RECENT_LINES, lines.size());
    return {lines.end() - static_cast<std::ptrdiff_t>(n), lines.end()};
}

bool stopped_answering(std::string_view report) {
    return report.ends_with("): it stopped answering");
}

bool model_unreadable(std::string_view report) {
    return report.find("Error loading or parsing model file") != std::string_view::npos;
}

std::optional<MissingModel> missing_model(std::string_view reason) {
    constexpr std::string_view AT = "no model found at ";
    if (reason.starts_with(AT))
        return MissingModel{std::string(reason.substr(AT.size()))};
    if (reason == "no model found")
        return MissingModel{};
    return std::nullopt;
}

FailedRemedy graphics_build_remedy(bool downloads) {
    return downloads ? FailedRemedy::UseCpu : FailedRemedy::ChooseEngine;
}

std::vector<BannerAction> failed_actions(std::string_view message, FailedRemedy remedy) {
    using Kind = BannerAction::Kind;
    std::vector<BannerAction> out{BannerAction{Kind::Retry}};
    if (model_unreadable(message))
        out.push_back(BannerAction{Kind::ChooseModel});
    else if (remedy == FailedRemedy::UseCpu)
        out.push_back(BannerAction{Kind::UseCpu});
    else if (remedy == FailedRemedy::ChooseEngine)
        out.push_back(BannerAction{Kind::ChooseEngine});
    return out;
}

std::optional<Banner> banners(const engine::IndicatorState& state,
                              const std::deque<std::string>& lines,
                              bool setup_running,
                              FailedRemedy remedy) {
    using Kind = BannerAction::Kind;

    struct Make {
        const std::deque<std::string>& lines;
        bool setup_running;
        FailedRemedy remedy;

        std::optional<Banner> operator()(const engine::indicator::Absent& a) const {
            if (setup_running)
                return std::nullopt;
            // KataGo is there and only its network is not: a model, not a set-up, is missing.
            return Banner{
                i18n::tr("wizard-banner-absent",
                         {{"reason", i18n::describe::engine_failure(a.reason)}}),
                {},
                {BannerAction{missing_model(a.reason) ? Kind::PickModel : Kind::OpenSetup}}};
        }

        // A tuning engine can only be left to finish or ended: a retry would tune it again
        // from the beginning.
        std::optional<Banner> operator()(const engine::indicator::Starting& s) const {
            if (s.phase != moriv::engine::status::Phase::Tuning)
                return std::nullopt;
            return Banner{i18n::tr("wizard-banner-tuning", {{"time", tuning_time(s)}}),
                          {},
                          {BannerAction{Kind::Cancel}}};
        }

        std::optional<Banner> operator()(const engine::indicator::Ready&) const {
            return std::nullopt;
        }

        // No button: a retry would only race the restart already under way. An engine that
        // stopped answering may do so again, though, and another program may be the cure.
        std::optional<Banner> operator()(const engine::indicator::Restarting& r) const {
            if (stopped_answering(r.reason))
                return Banner{i18n::tr("wizard-banner-stopped-answering-restarting"),
                              recent_lines(lines),
                              {BannerAction{Kind::Restart}, BannerAction{Kind::ChooseEngine}}};
            return Banner{i18n::tr("wizard-banner-restarting",
                                   {{"reason", i18n::describe::engine_failure(r.reason)}}),
                          recent_lines(lines),
                          {}};
        }

        std::optional<Banner> operator()(const engine::indicator::Failed& f) const {
            if (f.message == engine::TUNING_CANCELLED)
                return Banner{i18n::tr("wizard-banner-tuning-cancelled"),
                              {},
                              {BannerAction{Kind::StartAgain}}};
            // Stopped for giving no answer: another program may be the cure, or another start.
            if (f.unanswered_seconds)
                return Banner{i18n::tr("wizard-banner-not-answered",
                                       {{"seconds", static_cast<double>(*f.unanswered_seconds)}}),
                              recent_lines(lines),
                              {BannerAction{Kind::ChooseEngine}, BannerAction{Kind::Retry}}};
            if (stopped_answering(f.message))
                return Banner{i18n::tr("wizard-banner-stopped-answering"),
                              recent_lines(lines),
                              {BannerAction{Kind::Restart}, BannerAction{Kind::ChooseEngine}}};
            return Banner{i18n::tr("wizard-banner-failed",
                                   {{"message", i18n::describe::engine_failure(f.message)}}),
                          recent_lines(lines), failed_actions(f.message, remedy)};
        }
    };

    return std::visit(Make{lines, setup_running, remedy}, state);
}

EmptyBoardText empty_board_text(const engine::IndicatorState& state,
                                const engine_setup::InstallPhase& phase,
                                bool busy,
                                bool whole_game,
                                const std::optional<std::string>& key) {
    using Kind = BannerAction::Kind;
    if (auto progress = progress_text(phase))
        return {std::move(progress->text), std::nullopt};

    struct Make {
        bool busy;
        bool whole_game;
        const std::optional<std::string>& key;
        const engine::IndicatorState& state;

        EmptyBoardText operator()(const engine::indicator::Absent& a) const {
            if (const auto missing = missing_model(a.reason))
                return {
                    i18n::tr("board-empty-no-model", {{"has_path", missing->path ? "yes" : "no"},
                                                      {"path", missing->path.value_or("")}}),
                    BannerAction{Kind::PickModel}};
            return {i18n::tr("board-empty-no-engine"), BannerAction{Kind::OpenSetup}};
        }

        EmptyBoardText operator()(const engine::indicator::Ready&) const {
            if (busy)
                return {};
            return {i18n::tr("board-empty-stopped", {{"scope", whole_game ? "game" : "position"},
                                                     {"has_key", key ? "yes" : "no"},
                                                     {"key", key.value_or("")}}),
                    std::nullopt};
        }

        EmptyBoardText operator()(const engine::indicator::Failed& f) const {
            if (f.message == engine::TUNING_CANCELLED)
                return {i18n::tr("board-empty-tuning-cancelled"), BannerAction{Kind::StartAgain}};
            return {i18n::tr("board-empty-failed"), BannerAction{Kind::Retry}};
        }

        EmptyBoardText operator()(const engine::indicator::Starting&) const {
            return {indicator_text(state).text, std::nullopt};
        }

        EmptyBoardText operator()(const engine::indicator::Restarting&) const {
            return {indicator_text(state).text, std::nullopt};
        }
    };

    return std::visit(Make{busy, whole_game, key, state}, state);
}

EmptyBoardText empty_board_text(const engine::IndicatorState& state,
                                bool busy,
                                bool whole_game,
                                const std::optional<std::string>& key) {
    return empty_board_text(state, engine_setup::phase::Idle{}, busy, whole_game, key);
}

std::string banner_action_label(const BannerAction& action) {
    switch (action.kind) {
        case BannerAction::Kind::Retry:
            return i18n::tr("wizard-banner-retry");
        case BannerAction::Kind::UseCpu:
            return i18n::tr("wizard-banner-use-cpu");
        case BannerAction::Kind::Configure:
            return i18n::tr("wizard-indicator-configure");
        case BannerAction::Kind::OpenSetup:
            return i18n::tr("wizard-banner-open-setup");
        case BannerAction::Kind::TrainingToggle:
            return i18n::tr("training-toggle");
        case BannerAction::Kind::TrainingSetUp:
            return i18n::tr("training-set-up");
        case BannerAction::Kind::Cancel:
            return i18n::tr("wizard-banner-cancel");
        case BannerAction::Kind::ChooseModel:
            return i18n::tr("wizard-banner-choose-model");
        case BannerAction::Kind::StartAgain:
            return i18n::tr("wizard-banner-start-again");
        case BannerAction::Kind::PickModel:
            return i18n::tr("wizard-banner-choose-a-model");
        case BannerAction::Kind::ChooseEngine:
            return i18n::tr("wizard-choose");
        case BannerAction::Kind::Restart:
            return i18n::tr("wizard-banner-restart");
    }
    return {};
}

std::string progress_line(bool active, bool continuous, std::uint64_t done, std::uint64_t total) {
    if (!active)
        return i18n::tr("board-progress-idle");
    if (continuous)
        return i18n::tr("board-progress-continuous");
    return i18n::tr("board-progress-tasks",
                    {{"done", static_cast<double>(done)}, {"total", static_cast<double>(total)}});
}

}  // namespace moriv::app::panels::engine_status
