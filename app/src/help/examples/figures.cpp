#include "help/examples/figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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

using CaptionsFunction = std::vector<std::string> (*)(std::uint8_t index, const EngineFacts&);

std::vector<std::string> no_captions(std::uint8_t, const EngineFacts&) {
    return {};
}

// The captions of a family whose figures read alike in every build.
template <std::vector<std::string> (*Captions)(std::uint8_t)>
std::vector<std::string> any_build(std::uint8_t index, const EngineFacts&) {
    return Captions(index);
}

// The captions function of each family, by its byte, for the search index.
constexpr std::array<CaptionsFunction, 14> CAPTIONS{
    any_build<panels::analysis::captions>,  // analysis panels
    any_build<panels::record::captions>,    // record panels
    start::captions,                        // start
    any_build<board::captions>,             // board
    any_build<navigate::captions>,          // navigate
    analysis::captions,                     // analysis
    any_build<review::captions>,            // review
    no_captions,                            // (never used)
    any_build<editing::captions>,           // editing
    any_build<layout::captions>,            // layout
    any_build<files::captions>,             // files
    any_build<settings_figures::captions>,  // settings
    engine::captions,                       // engine
    any_build<support::captions>,           // support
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

// A figure drawn at 100 %'s sizes in a column of the page's width over the interface's scale,
// and magnified as a whole about its top left corner when it is done: its frame, its strokes and
// its text grow together with the page's text. While it is drawn, the toolkit's style, font
// size, clip, width and pointer are those of that 100 % column, so that what the figure lays
// out, hovers and clicks is where the reader sees it once magnified.
class Magnifier {
public:
    explicit Magnifier(float zoom)
        : zoom_(zoom),
          window_(ImGui::GetCurrentWindow()),
          origin_(ImGui::GetCursorScreenPos()),
          style_(ImGui::GetStyle()),
          work_right_(window_->WorkRect.Max.x),
          content_right_(window_->ContentRegionRect.Max.x),
          item_width_(window_->DC.ItemWidth),
          children_(window_->DC.ChildWindows.Size) {
        ImGuiIO& io = ImGui::GetIO();
        mouse_ = io.MousePos;
        mouse_delta_ = io.MouseDelta;
        for (int i = 0; i < IM_ARRAYSIZE(io.MouseClickedPos); ++i)
            clicked_[i] = io.MouseClickedPos[i];
        ImGui::GetStyle().ScaleAllSizes(1.0F / zoom_);
        io.FontGlobalScale = 1.0F;
        // The font pushed again takes up the 100 % size.
        ImGui::PushFont(ImGui::GetFont());
        window_->WorkRect.Max.x = to_points(window_->WorkRect.Max).x;
        window_->ContentRegionRect.Max.x = to_points(window_->ContentRegionRect.Max).x;
        window_->DC.ItemWidth = item_width_ / zoom_;
        const ImRect clip = window_->ClipRect;
        ImGui::PushClipRect(to_points(clip.Min), to_points(clip.Max), false);
        ImDrawList& painter = *window_->DrawList;
        first_command_ = painter.CmdBuffer.Size - 1;
        first_vertex_ = painter.VtxBuffer.Size;
        if (ImGui::IsMousePosValid(&mouse_)) {
            io.MousePos = to_points(mouse_);
            io.MouseDelta = {mouse_delta_.x / zoom_, mouse_delta_.y / zoom_};
        }
        for (int i = 0; i < IM_ARRAYSIZE(io.MouseClickedPos); ++i) {
            if (ImGui::IsMousePosValid(&clicked_[i]))
                io.MouseClickedPos[i] = to_points(clicked_[i]);
        }
        kit::set_figure_zoom(zoom_);
    }

    Magnifier(const Magnifier&) = delete;
    Magnifier& operator=(const Magnifier&) = delete;

    bool opened_child_area() const { return window_->DC.ChildWindows.Size != children_; }

    // After the figure's group has ended: its drawing, clips and reader's nodes magnified, the
    // toolkit's state given back, and the page's cursor under the magnified figure.
    void finish(access::NodeId figure_node) {
        const ImVec2 low = ImGui::GetItemRectMin();
        const ImVec2 high = ImGui::GetItemRectMax();
        ImDrawList& painter = *window_->DrawList;
        for (int i = first_vertex_; i < painter.VtxBuffer.Size; ++i)
            painter.VtxBuffer[i].pos = to_screen(painter.VtxBuffer[i].pos);
        for (int i = std::max(first_command_, 0); i < painter.CmdBuffer.Size; ++i) {
            ImVec4& r = painter.CmdBuffer[i].ClipRect;
            const ImVec2 a = to_screen({r.x, r.y});
            const ImVec2 b = to_screen({r.z, r.w});
            r = {a.x, a.y, b.x, b.y};
        }
        if (figure_node != 0) {
            for (access::NodeId id = figure_node + 1; access::Node* n = access::node(id); ++id) {
                if (!n->bounds)
                    continue;
                const ImVec2 a = to_screen({n->bounds->x, n->bounds->y});
                n->bounds =
                    access::Bounds{a.x, a.y, n->bounds->width * zoom_, n->bounds->height * zoom_};
            }
        }
        ImGui::PopClipRect();
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = mouse_;
        io.MouseDelta = mouse_delta_;
        for (int i = 0; i < IM_ARRAYSIZE(io.MouseClickedPos); ++i)
            io.MouseClickedPos[i] = clicked_[i];
        io.FontGlobalScale = zoom_;
        ImGui::PopFont();
        ImGui::GetStyle() = style_;
        window_->WorkRect.Max.x = work_right_;
        window_->ContentRegionRect.Max.x = content_right_;
        window_->DC.ItemWidth = item_width_;
        kit::set_figure_zoom(1.0F);
        // The page goes on under the magnified figure, which is the item just drawn.
        ImGui::SetCursorScreenPos(low);
        ImGui::Dummy({(high.x - low.x) * zoom_, (high.y - low.y) * zoom_});
    }

private:
    ImVec2 to_points(ImVec2 p) const {
        return {origin_.x + (p.x - origin_.x) / zoom_, origin_.y + (p.y - origin_.y) / zoom_};
    }

    ImVec2 to_screen(ImVec2 p) const {
        return {origin_.x + (p.x - origin_.x) * zoom_, origin_.y + (p.y - origin_.y) * zoom_};
    }

    float zoom_;
    ImGuiWindow* window_;
    ImVec2 origin_;
    ImGuiStyle style_;
    float work_right_;
    float content_right_;
    float item_width_;
    int children_;
    int first_command_ = 0;
    int first_vertex_ = 0;
    ImVec2 mouse_;
    ImVec2 mouse_delta_;
    ImVec2 clicked_[5];
};

// The figure's node in the record: named by its first caption and described by the rest (a
// figure whose chapter gives no captions by its number), so that a screen reader says what it
// shows; what the figure records of its own comes under it, kept apart from another figure's
// parts on the same page.
access::NodeId figure_node(HelpFigure figure, const EngineFacts& engine) {
    if (!access::listening())
        return 0;
    const std::vector<std::string> captions = figure_captions(figure, engine);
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
    const ImGuiID native_key = ImGui::GetID("native");
    ImGuiStorage& kept = *ImGui::GetStateStorage();
    const float zoom = ImGui::GetIO().FontGlobalScale;
    // A figure that runs the program's own panels in a child area of its own is drawn at the
    // interface's scale as those panels are; every other is drawn in points and magnified.
    const bool magnified =
        std::fabs(zoom - 1.0F) > 1e-3F && zoom > 0.0F && !kept.GetBool(native_key);
    std::optional<Magnifier> magnifier;
    if (magnified)
        magnifier.emplace(zoom);
    ImGui::BeginGroup();
    const access::NodeId node = figure_node(figure, env.engine);
    {
        const access::Scope inside(node);
        const OwnClipboard own(store);
        draw_figure(figure, env, store);
    }
    ImGui::EndGroup();
    if (magnifier) {
        if (magnifier->opened_child_area())
            kept.SetBool(native_key, true);
        magnifier->finish(node);
        magnifier.reset();
    }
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

std::vector<std::string> figure_captions(HelpFigure figure, const EngineFacts& engine) {
    return CAPTIONS[static_cast<std::size_t>(family_of(figure.family))](figure.index, engine);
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
