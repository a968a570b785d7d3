#pragma once

#include <memory>
#include <thread>

#include "client/resources/catalogue/resource_config.h"

namespace tarnwick {

/// Fetches one file at a time from the content server into the data folder, on a worker thread.
///
/// The file gets its final name only once its size and MD5 are the catalogue's: the next start
/// trusts any file it finds under that name.
class DownLoad {
public:
    static constexpr double stallSeconds = 10;

    /// With `acceptsMostOfIt`, more than 90% of the size stands in for both checks.
    void Load(const ResourceConfig& resource, bool acceptsMostOfIt = false);

    /// Stops the worker. What it does from then on concerns nobody.
    void Close();

    /// Stays set after a failure of the network or the disk, so that the next try waits for the
    /// stall.
    bool IsLoad() const;
    bool IsComplete() const;
    float Progress() const;

    /// Whether no byte has arrived for more than `stallSeconds`.
    bool IsTimeOut() const;

    /// Blocks for up to five seconds, and gives up after two without a byte from the server. 0
    /// after any failure.
    static std::int64_t GetFileLength(const std::string& url);

    /// The worker writes, and then rests for a millisecond, once for this many bytes.
    std::size_t readSize = 1 << 20;

private:
    struct Job;

    std::shared_ptr<Job> job;
    std::jthread thread;
};

} // namespace tarnwick
