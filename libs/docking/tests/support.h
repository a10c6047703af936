/*
 * Supplies docking tests with a simple area value, a host that logs what the docking code asks of
 * it, and a fixture joining both to a main tree, pop-outs and UI state. Trees hold TestArea
 * values, and shape turns a tree into a short string that tests compare. RecordingHost appends to
 * one call list in order, so tests can check both the number of calls and their sequence. Body
 * results are kept by handle from area_body until area_frame looks them up.
 */
#pragma once
// Test areas, a DockHost that records its calls, and small tree builders.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "moriv/docking/host.h"
#include "moriv/docking/ops.h"
#include "moriv/docking/tree.h"

namespace moriv::docking::testing {

// An area showing `editor` ("board", "chart", "graph", "blank" ...), with a graph
// arrangement and one per-area option.
class TestArea : public AreaValue {
public:
    TestArea(std::string editor_kind, int option_value = 0, std::string graph_arrangement = {})
        : editor(std::move(editor_kind)),
          option(option_value),
          arrangement(std::move(graph_arrangement)) {}

    // The copy constructor carries every field over, the minimum size included.
    std::unique_ptr<AreaValue> clone() const override { return std::make_unique<TestArea>(*this); }

    // The option is ignored and the arrangement counts for graphs alone: a chart with option 5
    // matches a chart with option 0, but a graph in columns does not match one in rows. A value of
    // another class fails the cast and is not the same kind.
    bool same_kind(const AreaValue& other) const override {
        const auto* o = dynamic_cast<const TestArea*>(&other);
        return o != nullptr && o->editor == editor &&
               (editor != "graph" || o->arrangement == arrangement);
    }

    bool shows_board() const override { return editor == "board"; }

    Vec2 minimum_size() const override { return least; }

    // Default values are left out, and read_test_area puts them back. The minimum size is not
    // written, so it is lost when an area goes through text.
    std::string to_json() const override {
        nlohmann::json j{{"editor", editor}};
        if (option != 0)
            j["option"] = option;
        if (!arrangement.empty())
            j["arrangement"] = arrangement;
        return j.dump();
    }

    std::string editor;
    int option = 0;
    std::string arrangement;
    Vec2 least;  // the minimum size, points
};

inline Area area(std::string editor, int option = 0, std::string arrangement = {}) {
    return Area(std::make_unique<TestArea>(std::move(editor), option, std::move(arrangement)));
}

// An area that asks for at least `least` points.
inline Area sized(std::string editor, Vec2 least) {
    // The minimum is set while the pointer still has the concrete type; afterwards the Area owns
    // the value.
    auto value = std::make_unique<TestArea>(std::move(editor));
    value->least = least;
    return Area(std::move(value));
}

inline std::string editor_of(const DockTree& t, DockNodeKey k) {
    const Area* a = t.area(k);
    return a == nullptr ? std::string("<none>") : a->as<TestArea>()->editor;
}

inline std::optional<Area> read_test_area(std::string_view text) {
    // Exceptions are switched off, so malformed text comes back as a discarded value and ends in
    // nullopt. A missing or non-string editor refuses the area, but a missing or mistyped option
    // or arrangement just takes its default.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("editor") || !j["editor"].is_string()) {
        return std::nullopt;
    }
    int option =
        j.contains("option") && j["option"].is_number_integer() ? j["option"].get<int>() : 0;
    std::string arrangement = j.contains("arrangement") && j["arrangement"].is_string()
                                  ? j["arrangement"].get<std::string>()
                                  : "";
    return area(j["editor"].get<std::string>(), option, arrangement);
}

// The leaves' editors in leaf order, joined by spaces.
inline std::string shape(const DockTree& t) {
    std::string out;
    for (DockNodeKey k : tree::leaves(t)) {
        if (!out.empty())
            out += ' ';
        out += editor_of(t, k);
    }
    return out;
}

// The area and the rectangle stay empty for calls that have none.
struct HostCall {
    std::string op;
    std::optional<AreaRef> area;
    std::optional<Rect> rect;
};

class RecordingHost : public DockHost {
public:
    // Neither this nor standard_layout is recorded, so they do not show up in count or ops.
    Area blank_area() override { return area("blank"); }

    void forget_area_state(const AreaRef& a) override { calls.push_back({"forget", a, {}}); }

    void forget_all_area_state() override { calls.push_back({"forget_all", {}, {}}); }

    Result<DockTree, LayoutError> standard_layout() override {
        // Each call builds a new tree with its own identity, in the same board and chart
        // arrangement the command tests start from.
        DockTree t = tree::create(area("board"));
        (void)tree::insert_beside(t, t.root, area("chart"), Orientation::Vertical, 0.7f, false);
        return t;
    }

    void window_background_image(ImDrawList&, Rect r) override {
        calls.push_back({"window_background_image", {}, r});
    }

    std::optional<RestoreTexts> restore_button() override {
        calls.push_back({"restore_button", {}, {}});
        return restore;
    }

    void panel_background(ImDrawList&, Rect r, const AreaRef& a, const Area&) override {
        calls.push_back({"panel_background", a, r});
    }

    // Each body's result is kept here for the frame; the handle is its place.
    AreaBody area_body(const AreaRef& a, const Area&) override {
        calls.push_back({"area_body", a, {}});
        // The hook runs after the call is logged and before the result is stored, so a test can
        // act in the middle of a body.
        if (on_body)
            on_body(a);
        results.push_back("body of " + std::to_string(a.key.index));
        return AreaBody{static_cast<std::uint32_t>(results.size() - 1)};
    }

    void window_background(ImDrawList&, Rect r, Rect) override {
        calls.push_back({"window_background", {}, r});
    }

    void area_frame(const AreaRef& a, const Area&, AreaBody body) override {
        calls.push_back({"area_frame", a, {}});
        // The lookup is checked: a handle that area_body did not give out throws instead of
        // reading past the end.
        bodies.push_back(results.at(body.handle));
    }

    // Repaints are counted apart from the call list, so they do not disturb checks on call order.
    void request_repaint() override { ++repaints; }

    int count(std::string_view op) const {
        int n = 0;
        for (const HostCall& c : calls)
            n += c.op == op ? 1 : 0;
        return n;
    }

    std::vector<std::string> ops() const {
        std::vector<std::string> out;
        for (const HostCall& c : calls)
            out.push_back(c.op);
        return out;
    }

    std::vector<HostCall> calls;
    std::vector<std::string> results;  // what each body returned, by handle
    std::vector<std::string> bodies;   // what each frame was handed
    std::optional<RestoreTexts> restore = RestoreTexts{"Restore", "bring every area back"};
    std::function<void(const AreaRef&)> on_body;
    int repaints = 0;
};

// A whole docking state with its host, for operation tests.
struct DockFixture {
    DockTree main = tree::create(area("board"));
    std::vector<PopoutWindow> popouts;
    DockUi ui;
    RecordingHost host;

    // The Dock refers to this fixture's members, so it must not outlive the fixture.
    Dock dock() { return Dock{main, popouts, ui, host}; }
};

}  // namespace moriv::docking::testing
