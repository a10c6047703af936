#pragma once
// The help figures' memory between frames: the shared sample game (built for the interface
// language in force, and again when it changes) and one state per figure key, of whatever
// type that figure keeps. Figures are drawn afresh every frame; what must last — a move the
// reader picked, a game parsed once from a figure's record, a measured height — lives here.
// The step clocks of animated figures live here too: the toolkit's own per-id store holds no
// doubles.
//
// There is one store, the help window's; it lives for the whole run. Nothing removes a state:
// a key asked for with another type gets a fresh state of that type.
//
// Thread contract: UI thread only (reached from the help window's drawing).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "moriv/base/assert.h"

#include "help/examples/anim.h"
#include "help/examples/demo.h"

namespace moriv::app::help::examples {

// A figure's key: the toolkit id of the figure's area combined with a short key text.
using FigureKey = std::uint64_t;
// The toolkit's null id, all bits set: the key of the store's empty state.
inline constexpr FigureKey NULL_KEY = ~FigureKey{0};

// The state of a figure that needs the sample game alone.
struct NoState {};

class DemoStore {
public:
    DemoStore() = default;
    DemoStore(const DemoStore&) = delete;
    DemoStore& operator=(const DemoStore&) = delete;
    DemoStore(DemoStore&&) = default;
    DemoStore& operator=(DemoStore&&) = default;

    template <class T>
    struct Found {
        const demo::Demo& demo;
        T& state;
    };

    // The sample game for the language in force (built first when there is none, or when it
    // was built for another language), and the state of type T under the key: made with T's
    // initial value when the key has none, or holds another type. The references last until
    // the next call into the store.
    template <class T>
    Found<T> get_or_build(FigureKey key) {
        const demo::Demo& d = demo();
        auto it = states_.find(key);
        if (it == states_.end() || dynamic_cast<Held<T>*>(it->second.get()) == nullptr) {
            auto made = std::make_unique<Held<T>>();
            auto* raw = made.get();
            states_[key] = std::move(made);
            return {d, raw->value};
        }
        auto* held = dynamic_cast<Held<T>*>(it->second.get());
        MORIV_ASSERT(held != nullptr && "the state was just made a T");
        return {d, held->value};
    }

    // The sample game alone (the empty state under the null key).
    const demo::Demo& demo_only() { return get_or_build<NoState>(NULL_KEY).demo; }

    // The language the sample game was last built for; none before the first call.
    std::optional<std::string> built_for() const;

    // How many states the store holds.
    std::size_t state_count() const { return states_.size(); }

    // The step clock of an animated figure, made when first asked for.
    anim::AnimClock& clock(FigureKey key) { return clocks_[key]; }

    // The figures of this frame ask for their next frame: the soonest wish wins.
    void request_repaint(double seconds);
    // The soonest repaint asked for since the last call, and forgets it.
    std::optional<double> take_repaint();

    // What a figure's text field last copied or cut: the figures' own clipboard, apart from
    // the reader's; none before the first copy.
    std::optional<std::string>& copied() { return copied_; }

private:
    struct Holder {
        virtual ~Holder() = default;
    };

    template <class T>
    struct Held final : Holder {
        T value{};
    };

    const demo::Demo& demo();

    struct Built {
        std::string language;
        demo::Demo demo;
    };

    std::unique_ptr<Built> built_;
    std::unordered_map<FigureKey, std::unique_ptr<Holder>> states_;
    std::unordered_map<FigureKey, anim::AnimClock> clocks_;
    std::optional<double> repaint_;
    std::optional<std::string> copied_;
};

// A new, empty store (what the help window holds).
std::shared_ptr<DemoStore> new_store();

}  // namespace moriv::app::help::examples
