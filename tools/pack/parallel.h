#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace tarnwick {

/// What `work` gives for each item, in the items' order, made on all cores. If any call throws, so
/// does this, once the others have ended.
template <class Item, class Work>
auto MapInParallel(const std::vector<Item>& items, Work work) {
    std::vector<std::invoke_result_t<Work, const Item&>> results(items.size());
    std::atomic<std::size_t> next = 0;
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1u);

    std::vector<std::future<void>> workers(std::min(cores, items.size()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i; (i = next++) < items.size();) results[i] = work(items[i]);
        });
    }
    for (auto& worker : workers) worker.get();
    return results;
}

} // namespace tarnwick
