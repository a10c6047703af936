/*
 * Keeps probe results by path and hands out the files still waiting. A result counts only while
 * the entry's size and time equal those stored with it, so reset queues a file again once it has
 * changed. The cache takes no lock, whereas the queue locks in every operation.
 */
#include "file_browser/details.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace moriv::app::file_browser {

const Details* DetailsCache::get(const BrowserEntry& entry) const {
    auto it = results_.find(entry.path);
    if (it == results_.end())
        return nullptr;
    if (it->second.size != entry.size || it->second.modified != entry.modified)
        return nullptr;
    return &it->second.details;
}

void DetailsCache::put(const std::filesystem::path& path, Probed probed) {
    results_.insert_or_assign(path, std::move(probed));
    ++changes_;
}

void ProbeQueue::push(BrowserEntry entry) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(entry));
}

void ProbeQueue::reset(std::span<const BrowserEntry> entries, const DetailsCache& cache) {
    std::deque<BrowserEntry> fresh;
    for (const BrowserEntry& e : entries) {
        if (!e.is_folder && cache.get(e) == nullptr)
            fresh.push_back(e);
    }
    // The new queue is built before locking, so a concurrent take waits only for the swap. The old
    // entries, now in fresh, are destroyed after the lock is released.
    std::lock_guard lock(mutex_);
    queue_.swap(fresh);
}

void ProbeQueue::clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

std::optional<BrowserEntry> ProbeQueue::take() {
    std::lock_guard lock(mutex_);
    if (queue_.empty())
        return std::nullopt;
    BrowserEntry e = std::move(queue_.front());
    queue_.pop_front();
    return e;
}

std::size_t ProbeQueue::size() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void ProbeQueue::move_to_front(std::span<const std::filesystem::path> paths) {
    if (paths.empty())
        return;
    // One pass over the queue, comparing native spellings (every path comes from the listing):
    // a frame asks for its rows' probes while two thousand wait, and comparing paths part by
    // part, once per row, cost milliseconds.
    std::unordered_map<std::string_view, std::size_t> wanted;
    wanted.reserve(paths.size());
    // For a path given twice, try_emplace keeps the first position.
    for (std::size_t i = 0; i < paths.size(); ++i)
        wanted.try_emplace(paths[i].native(), i);
    std::lock_guard lock(mutex_);
    if (std::none_of(queue_.begin(), queue_.end(),
                     [&](const BrowserEntry& e) { return wanted.contains(e.path.native()); }))
        return;
    std::vector<std::optional<BrowserEntry>> found(paths.size());
    std::deque<BrowserEntry> rest;
    // With A B C D queued and D, X, B wanted, found becomes D, none, B and rest A C. A second
    // request for the same path stays in rest.
    for (BrowserEntry& e : queue_) {
        auto it = wanted.find(e.path.native());
        if (it != wanted.end() && !found[it->second])
            found[it->second] = std::move(e);
        else
            rest.push_back(std::move(e));
    }
    // Pushing to the front reverses order, so found is walked backwards: B, then D, giving D B A
    // C.
    for (auto f = found.rbegin(); f != found.rend(); ++f) {
        if (*f)
            rest.push_front(std::move(**f));
    }
    queue_.swap(rest);
}

}  // namespace moriv::app::file_browser
