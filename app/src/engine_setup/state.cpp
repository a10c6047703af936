#include "engine_setup/state.h"

#include <system_error>
#include <utility>

#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"
#include "moriv/engine/install_job.h"
#include "moriv/engine/model_info.h"
#include "moriv/engine/unpack.h"

#include "i18n/i18n.h"

namespace moriv::app::engine_setup {
namespace {

namespace fs = std::filesystem;
namespace manifest = moriv::engine::manifest;
namespace se = setup_event;

// Paths compare by their components, so "a//b" and "a/b" are one path.
bool same_path(const std::optional<fs::path>& a, const std::optional<fs::path>& b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a || a->lexically_normal() == b->lexically_normal();
}

bool phases_differ(const InstallPhase& a, const InstallPhase& b) {
    return !progress_eq(a, b);
}

const std::vector<manifest::EngineAsset> NO_ENGINES;
const std::vector<manifest::ModelAsset> NO_MODELS;

// A fetch starts on the slot: a loaded list goes on offer until the answer.
template <typename T>
std::uint64_t start_slot(SetupState& s,
                         CatalogState<T>& slot,
                         std::optional<std::vector<T>>& offer) {
    if (slot.status == CatalogStatus::Loaded)
        offer = std::move(slot.list);
    slot.list.clear();
    slot.failure.clear();
    slot.status = CatalogStatus::Fetching;
    return next_request(s);
}

template <typename T>
void offered(SetupState& s,
             CatalogState<T>& slot,
             std::optional<std::vector<T>>& offer,
             std::vector<T> list) {
    ++s.catalog_generation;
    if (slot.status == CatalogStatus::Fetching) {
        offer = std::move(list);
        return;
    }
    offer.reset();
    slot.status = CatalogStatus::Loaded;
    slot.list = std::move(list);
    slot.failure.clear();
}

bool in_step(const InstallPhase& p, AssetKind kind) {
    if (const auto* d = std::get_if<phase::Downloading>(&p))
        return d->kind == kind;
    if (const auto* i = std::get_if<phase::Installing>(&p))
        return i->kind == kind;
    return false;
}

phase::Failed step_failure(const StepFailure& f) {
    return phase::Failed{f.message, f.kind == StepErrorKind::Install ? "install" : "download", true,
                         f.kind == StepErrorKind::Message};
}

// The sizes the First Run window and the Engine & Model window show for each build.
void measure_builds(SetupState& s, const std::vector<manifest::EngineAsset>& builds) {
    for (const auto& b : builds) {
        s.asset_map[b.id] = moriv::engine::install::plan_download_size(s.data_dir, b);
        for (const auto& c : b.components) {
            if (moriv::engine::component::is_installed(s.data_dir, c))
                s.cached_components.insert(c.id);
            else
                s.cached_components.erase(c.id);
        }
    }
}

template <typename T, typename M>
bool take_catalog(SetupState& s,
                  CatalogState<T>& state,
                  std::optional<std::vector<T>>& offer,
                  std::uint64_t request,
                  std::uint64_t event_request,
                  const Result<M, std::string>& result,
                  std::vector<T> M::*list) {
    if (event_request != request || state.status != CatalogStatus::Fetching)
        return false;
    if (result) {
        offer.reset();
        state.status = CatalogStatus::Loaded;
        state.list = (*result).*list;
        state.failure.clear();
        ++s.catalog_generation;
    } else {
        state.status = CatalogStatus::Failed;
        state.failure = result.error();
    }
    return true;
}

bool apply_job_event(SetupState& s, const SetupEvent& event) {
    InstallPhase next = s.phase;
    std::visit(
        moriv::overloaded{
            [&](const se::Progress& ev) {
                const auto* d = std::get_if<phase::Downloading>(&s.phase);
                if (d == nullptr || d->kind != ev.kind)
                    return;
                const auto& p = ev.progress;
                if (p.total && p.received >= *p.total)
                    next = phase::Installing{ev.kind};
                else
                    next = phase::Downloading{p.total.has_value(), p.total.value_or(0), p.received,
                                              p.rate, ev.kind};
            },
            [&](const se::StepDone& ev) {
                if (!in_step(s.phase, ev.kind))
                    return;
                if (!ev.result) {
                    next = step_failure(ev.result.error());
                    return;
                }
                if (ev.kind == AssetKind::Engine) {
                    s.installed.engine = *ev.result;
                    if (s.plan.model && !s.installed.model)
                        next = phase::Downloading{false, 0, 0, 0, AssetKind::Model};
                    else
                        next = phase::SmokeTesting{};
                } else {
                    s.installed.model = *ev.result;
                    next = phase::SmokeTesting{};
                }
            },
            [&](const se::Finished& ev) {
                if (!std::holds_alternative<phase::SmokeTesting>(s.phase))
                    return;
                if (!ev.result) {
                    next = phase::Failed{ev.result.error(), "smoke test", true, false};
                    return;
                }
                const PathPair pair = active_pair(s);
                if (!pair.engine || !pair.model)
                    next = phase::Failed{i18n::tr("wizard-lost-paths"), "install", false, false};
                else
                    next = phase::Ready{*pair.engine, *pair.model, *ev.result};
            },
            [](const auto&) {},
        },
        event);
    const bool changed = phases_differ(s.phase, next);
    s.phase = std::move(next);
    return changed;
}

std::uint64_t left_to_download(const SetupState& s) {
    std::uint64_t left = 0;
    if (s.plan.engine && !s.installed.engine)
        left += asset_state(s, *s.plan.engine);
    if (s.plan.model && !s.installed.model)
        left += s.plan.model->size;
    return left;
}

std::uint64_t job_of(const SetupEvent& event) {
    return std::visit(moriv::overloaded{
                          [](const se::Progress& ev) { return ev.job_id; },
                          [](const se::StepDone& ev) { return ev.job_id; },
                          [](const se::Finished& ev) { return ev.job_id; },
                          [](const auto&) -> std::uint64_t { return 0; },
                      },
                      event);
}

// The plan follows the catalogues, but never changes under a running install, nor while it
// is the update strip's offer.
void follow_catalogs(SetupState& s) {
    if (!job_running(s.phase) && !s.plan_from_update)
        s.plan = build_plan(s);
}

}  // namespace

SetupState new_state(moriv::engine::install::Machine machine,
                     std::function<MeteredAnswer()> probe,
                     std::filesystem::path data_dir) {
    SetupState s;
    s.machine = std::move(machine);
    s.machine_known = true;
    s.metered_probe = std::move(probe);
    s.data_dir = std::move(data_dir);
    return s;
}

std::uint64_t next_request(SetupState& s) {
    return ++s.requests;
}

FetchTickets start_fetch(SetupState& s, bool engines, bool models) {
    FetchTickets t;
    if (engines) {
        t.engine = start_slot(s, s.engine_catalog, s.engine_offer);
        s.engine_request = *t.engine;
    }
    if (models) {
        t.model = start_slot(s, s.model_catalog, s.model_offer);
        s.model_request = *t.model;
    }
    return t;
}

void on_engine_catalog(SetupState& s, std::vector<manifest::EngineAsset> builds) {
    offered(s, s.engine_catalog, s.engine_offer, std::move(builds));
    // Measured whichever list is on offer: a catalogue from elsewhere that arrives while the
    // window's own fetch runs is offered with its builds' components counted too.
    measure_builds(s, engines_on_offer(s));
    follow_catalogs(s);
}

void on_model_catalog(SetupState& s, std::vector<manifest::ModelAsset> models) {
    offered(s, s.model_catalog, s.model_offer, std::move(models));
    follow_catalogs(s);
}

void clear_engine_catalog(SetupState& s) {
    s.engine_catalog = {};
    s.engine_offer.reset();
    ++s.catalog_generation;
}

const std::vector<manifest::EngineAsset>& engines_on_offer(const SetupState& s) {
    if (s.engine_catalog.status == CatalogStatus::Loaded)
        return s.engine_catalog.list;
    return s.engine_offer ? *s.engine_offer : NO_ENGINES;
}

const std::vector<manifest::ModelAsset>& models_on_offer(const SetupState& s) {
    if (s.model_catalog.status == CatalogStatus::Loaded)
        return s.model_catalog.list;
    return s.model_offer ? *s.model_offer : NO_MODELS;
}

bool progress_eq(const InstallPhase& a, const InstallPhase& b) {
    if (a.index() != b.index())
        return false;
    if (const auto* da = std::get_if<phase::Downloading>(&a)) {
        const auto& db = std::get<phase::Downloading>(b);
        // A NaN rate compares unequal by itself.
        return da->received == db.received && da->rate == db.rate && da->kind == db.kind &&
               da->total_known == db.total_known && (!da->total_known || da->total == db.total);
    }
    if (const auto* ra = std::get_if<phase::Ready>(&a)) {
        const auto& rb = std::get<phase::Ready>(b);
        return same_path(ra->engine, rb.engine) && same_path(ra->model, rb.model) &&
               ra->report == rb.report;
    }
    return a == b;
}

void push_tail_line(std::deque<std::string>& tail, std::string line) {
    while (tail.size() >= TAIL_LINES)
        tail.pop_front();
    tail.push_back(std::move(line));
}

bool on_job_event(SetupState& s, const SetupEvent& event) {
    bool changed = false;
    std::visit(
        moriv::overloaded{
            [&](const se::EngineCatalog& ev) {
                changed = take_catalog(s, s.engine_catalog, s.engine_offer, s.engine_request,
                                       ev.request, ev.result, &manifest::EngineManifest::engines);
                if (changed && ev.result)
                    measure_builds(s, s.engine_catalog.list);
            },
            [&](const se::ModelCatalog& ev) {
                changed = take_catalog(s, s.model_catalog, s.model_offer, s.model_request,
                                       ev.request, ev.result, &manifest::ModelManifest::models);
            },
            [&](const se::Metered& ev) {
                changed = ev.answer != s.metered || s.probe_running;
                s.metered = ev.answer;
                s.probe_running = false;
            },
            [&](const auto&) {
                if (job_of(event) != s.job_id || std::holds_alternative<phase::Canceled>(s.phase))
                    return;
                changed = apply_job_event(s, event);
            },
        },
        event);
    if (changed && (std::holds_alternative<phase::Failed>(s.phase) ||
                    std::holds_alternative<phase::Canceled>(s.phase)))
        s.remaining_download = left_to_download(s);
    if (changed && (std::holds_alternative<se::EngineCatalog>(event) ||
                    std::holds_alternative<se::ModelCatalog>(event)))
        follow_catalogs(s);
    return changed;
}

PathPair active_pair(const SetupState& s) {
    return PathPair{s.installed.engine ? s.installed.engine : s.active.engine,
                    s.installed.model ? s.installed.model : s.active.model};
}

InstallPlan build_plan(const SetupState& s) {
    InstallPlan plan;
    const auto& engines = engines_on_offer(s);
    const auto& models = models_on_offer(s);
    if (s.backend_override)
        plan.engine = moriv::engine::resolve::preferred_build_for_backend(engines, s.machine,
                                                                          s.backend_override);
    else if (!s.active.engine)
        plan.engine = moriv::engine::resolve::preferred_build(engines, s.machine);
    if (!s.active.model)
        plan.model = manifest::recommended_model(manifest::ModelManifest{1, models});
    return plan;
}

std::uint64_t asset_state(const SetupState& s, const manifest::EngineAsset& build) {
    if (auto it = s.asset_map.find(build.id); it != s.asset_map.end())
        return it->second;
    return build.size;
}

bool component_cached(const SetupState& s, const manifest::Component& c) {
    return s.cached_components.contains(c.id);
}

std::uint64_t plan_size(const SetupState& s, const InstallPlan& plan) {
    std::uint64_t total = 0;
    if (plan.engine)
        total += asset_state(s, *plan.engine);
    if (plan.model)
        total += plan.model->size;
    return total;
}

std::string refusal_text(RefusalReason r) {
    switch (r) {
        case RefusalReason::Busy:
            return i18n::tr("wizard-refused-busy");
        case RefusalReason::Empty:
            return i18n::tr("wizard-refused-empty");
        case RefusalReason::License:
            return i18n::tr("wizard-refused-license");
        case RefusalReason::Metered:
            return i18n::tr("wizard-refused-metered");
        case RefusalReason::NoActivePair:
            return i18n::tr("wizard-refused-no-active-pair");
    }
    return {};
}

std::optional<fs::path> installer_bundle_dir(const std::optional<fs::path>& program) {
    if (!program || !program->has_parent_path())
        return std::nullopt;
    const fs::path folder = program->parent_path();
    for (const char* candidate : {"../Resources/bundled", "bundled", "../share/moriv/bundled"}) {
        const fs::path dir = folder / candidate;
        std::error_code ec;
        if (fs::exists(dir / "bundle.json", ec))
            return dir.lexically_normal();
    }
    return std::nullopt;
}

EngineChoiceLabel choice_label(bool beta,
                               bool pinned,
                               const std::optional<fs::path>& engine,
                               bool configured,
                               const std::vector<moriv::engine::install::InstalledEngine>& builds,
                               const std::optional<fs::path>& model,
                               std::string version) {
    EngineChoiceLabel label;
    label.version = std::move(version);
    label.channel = beta ? "beta" : "stable";
    const moriv::engine::install::InstalledEngine* found = nullptr;
    if (engine) {
        for (const auto& b : builds) {
            if (same_path(b.executable, engine)) {
                found = &b;
                break;
            }
        }
    }
    if (found != nullptr) {
        label.backend = std::string(manifest::backend_name(found->backend));
        label.source = pinned ? "pinned" : "automatic";
    } else {
        label.source = configured ? "custom" : "on-path";
    }
    if (model && model->has_filename())
        label.model = moriv::text::path_to_utf8(model->filename());
    return label;
}

std::string describe_model(const std::optional<fs::path>& model) {
    if (!model)
        return {};
    if (auto info = moriv::engine::model_info::read_model_file(*model); info && !info->name.empty())
        return info->name;
    return model->has_filename() ? moriv::text::path_to_utf8(model->filename()) : std::string();
}

}  // namespace moriv::app::engine_setup
