#include "help/examples/figures.h"

#include <array>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "help/examples/analysis.h"
#include "help/examples/board.h"
#include "help/examples/editing.h"
#include "help/examples/engine_chapter.h"
#include "help/examples/files.h"
#include "help/examples/kit.h"
#include "help/examples/layout.h"
#include "help/examples/navigate.h"
#include "help/examples/panels_analysis.h"
#include "help/examples/panels_record.h"
#include "help/examples/review.h"
#include "help/examples/settings.h"
#include "help/examples/start.h"
#include "help/examples/support.h"
#include "i18n/i18n.h"
#include "ui/access.h"

namespace moriv::app::help::examples {
namespace {

using DrawFunction = void (*)(std::uint8_t index, const FigureEnv& env, DemoStore& store);

// The draw function of each family, by its byte. The chapters' figures come in a later
// version; until then a family without figures draws the frame that says so.
constexpr std::array<DrawFunction, 14> DRAW{
    panels::analysis::draw,  // analysis panels
    panels::record::draw,    // record panels
    start::draw,             // start
    board::draw,             // board
    navigate::draw,          // navigate
    analysis::draw,          // analysis
    review::draw,            // review
    figure_to_come,          // (never used)
    editing::draw,           // editing
    layout::draw,            // layout
    files::draw,             // files
    settings_figures::draw,  // settings
    engine::draw,            // engine
    support::draw,           // support
};

using CaptionsFunction = std::vector<std::string> (*)(std::uint8_t index);

std::vector<std::string> no_captions(std::uint8_t) {
    return {};
}

// The captions function of each family, by its byte, for the search index.
constexpr std::array<CaptionsFunction, 14> CAPTIONS{
    panels::analysis::captions,  // analysis panels
    panels::record::captions,    // record panels
    start::captions,             // start
    board::captions,             // board
    navigate::captions,          // navigate
    analysis::captions,          // analysis
    review::captions,            // review
    no_captions,                 // (never used)
    editing::captions,           // editing
    layout::captions,            // layout
    files::captions,             // files
    settings_figures::captions,  // settings
    engine::captions,            // engine
    support::captions,           // support
};

constexpr float TO_COME_HEIGHT = 44;

// While a figure draws, its text fields copy, cut and paste through the store's own clipboard:
// a help page never changes what the reader copied. Paste gives what a figure copied, or before
// any such copy the reader's text, which it only reads.
class OwnClipboard {
public:
    explicit OwnClipboard(DemoStore& store)
        : io_(ImGui::GetIO()),
          store_(store),
          get_(io_.GetClipboardTextFn),
          set_(io_.SetClipboardTextFn),
          data_(io_.ClipboardUserData) {
        io_.GetClipboardTextFn = &OwnClipboard::get;
        io_.SetClipboardTextFn = &OwnClipboard::set;
        io_.ClipboardUserData = this;
    }

    ~OwnClipboard() {
        io_.GetClipboardTextFn = get_;
        io_.SetClipboardTextFn = set_;
        io_.ClipboardUserData = data_;
    }

    OwnClipboard(const OwnClipboard&) = delete;
    OwnClipboard& operator=(const OwnClipboard&) = delete;

private:
    static const char* get(void* user) {
        const auto* self = static_cast<const OwnClipboard*>(user);
        if (const std::optional<std::string>& copied = self->store_.copied())
            return copied->c_str();
        return self->get_ != nullptr ? self->get_(self->data_) : nullptr;
    }

    static void set(void* user, const char* text) {
        static_cast<OwnClipboard*>(user)->store_.copied() = text != nullptr ? text : "";
    }

    ImGuiIO& io_;
    DemoStore& store_;
    const char* (*get_)(void*);
    void (*set_)(void*, const char*);
    void* data_;
};

}  // namespace

Family family_of(std::uint8_t byte) {
    if (byte == 7)
        return Family::AnalysisPanels;
    if (byte > static_cast<std::uint8_t>(Family::Support))
        return Family::Support;
    return static_cast<Family>(byte);
}

std::uint32_t figure_area_id(HelpFigure figure) {
    const int value = (static_cast<int>(figure.family) << 8) | figure.index;
    return ImGui::GetID(reinterpret_cast<void*>(static_cast<std::intptr_t>(value + 1)));
}

FigureKey figure_key(std::uint32_t area_id, std::string_view key_text) {
    const ImGuiID id = ImHashStr(key_text.data(), key_text.size(), area_id);
    // The toolkit's ids are 32 bits; the upper half keeps the area's, so two areas' keys of
    // one text stay apart even when their hashes meet, and no key is the null one.
    return (static_cast<FigureKey>(area_id) << 32) | id;
}

namespace {

// The figure's node in the record: named by its first caption and described by the rest (a
// figure whose chapter gives no captions by its number), so that a screen reader says what it
// shows; what the figure records of its own comes under it, kept apart from another figure's
// parts on the same page.
access::NodeId figure_node(HelpFigure figure) {
    if (!access::listening())
        return 0;
    const std::vector<std::string> captions = figure_captions(figure);
    std::string rest;
    for (std::size_t i = 1; i < captions.size(); ++i)
        rest += (rest.empty() ? "" : " ") + captions[i];
    const std::string name =
        captions.empty()
            ? i18n::tr("access-help-figure", {{"number", i18n::FluentValue(figure.index + 1.0)}})
            : captions.front();
    return access::add(access::Role::Group, name, rest);
}

}  // namespace

void figure_scope(HelpFigure figure, const FigureEnv& env, DemoStore& store) {
    const int value = (static_cast<int>(figure.family) << 8) | figure.index;
    ImGui::PushID(reinterpret_cast<void*>(static_cast<std::intptr_t>(value + 1)));
    ImGui::BeginGroup();
    const access::NodeId node = figure_node(figure);
    {
        const access::Scope inside(node);
        const OwnClipboard own(store);
        draw_figure(figure, env, store);
    }
    ImGui::EndGroup();
    if (access::Node* n = access::node(node)) {
        const ImVec2 a = ImGui::GetItemRectMin();
        const ImVec2 b = ImGui::GetItemRectMax();
        n->bounds = access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y};
        // A still figure, with nothing of its own to read, is a picture described by its
        // captions.
        if (access::node(node + 1) == nullptr)
            n->role = access::Role::Image;
    }
    ImGui::PopID();
}

void draw_figure(HelpFigure figure, const FigureEnv& env, DemoStore& store) {
    DRAW[static_cast<std::size_t>(family_of(figure.family))](figure.index, env, store);
}

std::vector<std::string> figure_captions(HelpFigure figure) {
    return CAPTIONS[static_cast<std::size_t>(family_of(figure.family))](figure.index);
}

void figure_to_come(std::uint8_t, const FigureEnv&, DemoStore&) {
    const kit::Frame frame = kit::begin_frame(TO_COME_HEIGHT);
    const std::string line = i18n::tr("help-figure-later");
    const ImVec2 size = ImGui::CalcTextSize(line.c_str());
    ImGui::GetWindowDrawList()->AddText(
        {frame.inner_min.x + 4, (frame.min.y + frame.max.y - size.y) * 0.5F},
        ImGui::GetColorU32(ImGuiCol_TextDisabled), line.c_str());
    // A screen reader reads the line the frame draws, where a figure would be described.
    access::add(access::Role::Image, line, {},
                access::Bounds{frame.min.x, frame.min.y, frame.max.x - frame.min.x,
                               frame.max.y - frame.min.y});
    kit::end_frame();
}

}  // namespace moriv::app::help::examples
