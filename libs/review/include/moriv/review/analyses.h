#pragma once
// The analyses of a record's nodes, keyed by node, with their lookups.
//
// The store is a map from node to analysis that counts its writes: every non-const member
// (one that gives an analysis to change, adds one or takes one away) counts as a write, since
// what its caller does with the analysis cannot be seen from here. Beside the map it can keep
// the few values a walk along a long line reads of each analysis (analysis_facts.h), made at
// one count and given out only while the count stands, so that they can never tell what the
// map no longer says.
//
// Thread contract: a plain value; no shared state. The facts it keeps are immutable and shared
// between copies.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "moriv/game/game.h"
#include "moriv/review/analysis.h"

namespace moriv::review {

struct AnalysisFacts;

class Analyses {
public:
    using Map = std::unordered_map<game::NodeKey, NodeAnalysis>;
    using key_type = Map::key_type;
    using mapped_type = Map::mapped_type;
    using value_type = Map::value_type;
    using size_type = Map::size_type;
    using iterator = Map::iterator;
    using const_iterator = Map::const_iterator;

    // ---- reading ----
    const_iterator find(game::NodeKey key) const { return map_.find(key); }

    const_iterator begin() const { return map_.begin(); }

    const_iterator end() const { return map_.end(); }

    const_iterator cbegin() const { return map_.cbegin(); }

    const_iterator cend() const { return map_.cend(); }

    size_type size() const { return map_.size(); }

    bool empty() const { return map_.empty(); }

    size_type count(game::NodeKey key) const { return map_.count(key); }

    bool contains(game::NodeKey key) const { return map_.contains(key); }

    const NodeAnalysis& at(game::NodeKey key) const { return map_.at(key); }

    // ---- writing: each call is a write ----
    NodeAnalysis& operator[](game::NodeKey key) { return written().map_[key]; }

    NodeAnalysis& at(game::NodeKey key) { return written().map_.at(key); }

    iterator find(game::NodeKey key) { return written().map_.find(key); }

    iterator begin() { return written().map_.begin(); }

    iterator end() { return written().map_.end(); }

    size_type erase(game::NodeKey key) { return written().map_.erase(key); }

    iterator erase(const_iterator at) { return written().map_.erase(at); }

    iterator erase(iterator at) { return written().map_.erase(at); }

    void clear() { written().map_.clear(); }

    void reserve(size_type count) { map_.reserve(count); }

    template <typename... Args>
    std::pair<iterator, bool> try_emplace(game::NodeKey key, Args&&... args) {
        return written().map_.try_emplace(key, std::forward<Args>(args)...);
    }

    template <typename... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        return written().map_.emplace(std::forward<Args>(args)...);
    }

    template <typename Value>
    std::pair<iterator, bool> insert_or_assign(game::NodeKey key, Value&& value) {
        return written().map_.insert_or_assign(key, std::forward<Value>(value));
    }

    // How many writes the store has had. Copies and moves carry it along with the map.
    std::uint64_t writes() const { return writes_; }

    // ---- the facts ----
    // Makes the facts of every analysis whose node the game knows, as they stand now.
    void index(const game::Game& game);
    // The facts, when they were made of the store as it stands, for a game of as many stored
    // nodes (which is what tells a Game's live keys from strangers); else nullptr.
    const AnalysisFacts* facts(const game::Game& game) const;

    // Equal when the maps are: the count and the facts are how the store got there.
    bool operator==(const Analyses& other) const { return map_ == other.map_; }

private:
    Analyses& written() {
        ++writes_;
        facts_.reset();  // they can never stand again
        return *this;
    }

    Map map_;
    std::uint64_t writes_ = 0;
    std::shared_ptr<const AnalysisFacts> facts_;
    std::uint64_t facts_writes_ = 0;
    std::size_t facts_nodes_ = 0;
};

// The node's analysis, or nullptr. Never an error.
const NodeAnalysis* analysis_of(const Analyses& analyses, game::NodeKey node);

// The node's analysis for writing; an empty one is inserted first when there is none.
NodeAnalysis& analysis_entry(Analyses& analyses, game::NodeKey node);

// The node's root values when it has an analysis that carries them, else nullptr.
const RootInfo* root_of(const Analyses& analyses, game::NodeKey node);

}  // namespace moriv::review
