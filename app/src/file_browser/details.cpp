#include "file_browser/details.h"

#include <algorithm>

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
    std::lock_guard lock(mutex_);
    for (auto p = paths.rbegin(); p != paths.rend(); ++p) {
        auto it = std::find_if(queue_.begin(), queue_.end(),
                               [&](const BrowserEntry& e) { return e.path == *p; });
        if (it == queue_.end())
            continue;
        BrowserEntry e = std::move(*it);
        queue_.erase(it);
        queue_.push_front(std::move(e));
    }
}

}  // namespace moriv::app::file_browser
