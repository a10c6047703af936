/*
 * Leads a figure index of the engine chapter to the function that draws it, and to the texts that
 * go with it. draw and captions each check the index and then switch over the same enum, so a new
 * figure needs a case in both. Most figures get their state from the DemoStore under an
 * engine_key. The rest is shared by the figures: a child window fitted inside a frame, a framed
 * figure with an optional caption, a height that settles over frames, and a search match.
 */
#include "help/examples/engine_chapter.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "moriv/base/text.h"

#include "board/figure.h"
#include "help/examples/engine_cards.h"
#include "help/examples/engine_install.h"
#include "help/examples/engine_logs.h"
#include "help/examples/engine_models.h"
#include "help/examples/engine_panels.h"
#include "help/examples/engine_updates.h"
#include "i18n/i18n.h"

namespace moriv::app::help::examples::engine {

// The family and the figure both go into the area id, so two figures may use the same text without
// meaning the same state.
FigureKey engine_key(EngineFigure figure, std::string_view text) {
    return figure_key(figure_area_id({static_cast<std::uint8_t>(Family::Engine),
                                      static_cast<std::uint8_t>(figure)}),
                      text);
}

// Opens a child window over the frame's inner rectangle, which the destructor ends. The sizes are
// held at 1 or more because ImGui reads zero or a negative size as relative to the space left.
FrameContent::FrameContent(const kit::Frame& frame, const char* id) : frame_(frame) {
    ImGui::SetCursorScreenPos(frame.inner_min);
    ImGui::BeginChild(id,
                      {std::max(frame.inner_max.x - frame.inner_min.x, 1.0F),
                       std::max(frame.inner_max.y - frame.inner_min.y, 1.0F)},
                      false,
                      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                          ImGuiWindowFlags_NoScrollWithMouse);
}

// Must run while the child is the current window, so the object belongs in a scope that closes
// before kit::end_frame.
FrameContent::~FrameContent() {
    ImGui::EndChild();
    // The frame once more as the last item: the page goes on under it, and a caption keeps
    // its gap from the frame, not from the content inside it.
    ImGui::SetCursorScreenPos(frame_.min);
    ImGui::Dummy(
        {std::max(frame_.max.x - frame_.min.x, 1.0F), std::max(frame_.max.y - frame_.min.y, 1.0F)});
}

// The content has to hold a callable, since calling an empty std::function throws. The inner
// braces close the child window before the frame ends, and the caption comes last so that it lands
// below the frame.
kit::Frame framed_figure(float height,
                         const char* id,
                         const std::function<void(const kit::Frame&)>& content,
                         const std::optional<std::string>& caption) {
    const kit::Frame f = kit::begin_frame(height);
    {
        const FrameContent inside(f, id);
        content(f);
    }
    kit::end_frame();
    if (caption)
        app::board::figure_caption(*caption);
    return f;
}

// Answers whether the kept height changed. A first measure of 100.2 keeps 101 and answers true;
// 100.2 again is 0.8 away and answers false; 102.5 then keeps 103. Rounding up adds less than a
// point, so an unchanged measure settles at once.
bool MeasuredHeight::settle(float measured) {
    // A NaN would fail the distance test below and be kept as the height.
    if (!std::isfinite(measured))
        return false;
    // Within a point of the height kept, the content fits the margin under it: layout noise
    // on either side of a whole point never asks for another frame.
    if (height && std::fabs(measured - *height) <= 1)
        return false;
    height = std::ceil(measured);
    return true;
}

// An empty or blank search keeps every text, because an empty string is found at position 0. Only
// ASCII letters are folded: " CuD " finds "CUDA", but accented letters must match in case.
bool search_keeps(std::string_view text, std::string_view search) {
    const std::string wanted = moriv::text::to_ascii_lower(moriv::text::trim(search));
    return moriv::text::to_ascii_lower(text).find(wanted) != std::string::npos;
}

void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    // Checked before the cast, so an index from outside the chapter draws nothing.
    if (index >= FIGURE_COUNT)
        return;
    switch (static_cast<EngineFigure>(index)) {
        case EngineFigure::Builds:
            builds_figure(
                store.get_or_build<BuildsState>(engine_key(EngineFigure::Builds, "builds")).state);
            return;
        case EngineFigure::Install:
            install_figure(store);
            return;
        case EngineFigure::Models:
            models_figure(
                store.get_or_build<ModelsState>(engine_key(EngineFigure::Models, "models")).state);
            return;
        case EngineFigure::Options:
            options_figure(
                store.get_or_build<OptionsState>(engine_key(EngineFigure::Options, "options"))
                    .state);
            return;
        case EngineFigure::Logs:
            logs_figure(store.get_or_build<LogsState>(engine_key(EngineFigure::Logs, "log")).state);
            return;
        case EngineFigure::Popover:
            popover_figure(
                store.get_or_build<PopoverState>(engine_key(EngineFigure::Popover, "popover"))
                    .state,
                env.engine, store);
            return;
        case EngineFigure::Updates:
            updates_figure(
                store.get_or_build<UpdatesState>(engine_key(EngineFigure::Updates, "banner")).state,
                store);
            return;
    }
}

std::vector<std::string> captions(std::uint8_t index, const EngineFacts& engine) {
    if (index >= FIGURE_COUNT)
        return {};
    switch (static_cast<EngineFigure>(index)) {
        case EngineFigure::Builds: {
            std::vector<std::string> out;
            // Goes card by card, with the note after the status. The samples give 13 texts: five
            // for the first card, which has a note, and four for each of the others.
            for (const FigureBuildCard& card : backend_cards()) {
                out.insert(out.end(), {card.name, card.description, card.version, card.status});
                if (card.note)
                    out.push_back(*card.note);
            }
            return out;
        }
        case EngineFigure::Install:
            return install_steps();
        case EngineFigure::Models:
            return {i18n::tr("help-engine-fig-models")};
        case EngineFigure::Options:
            return option_texts();
        case EngineFigure::Logs:
            return {i18n::tr("help-engine-fig-logs")};
        case EngineFigure::Popover:
            // The second text depends on the engine facts, which is why captions takes them.
            return {i18n::tr("help-engine-fig-failed"), popover_sample(engine).text};
        case EngineFigure::Updates:
            return {i18n::tr("help-engine-fig-updates")};
    }
    return {};
}

}  // namespace moriv::app::help::examples::engine
