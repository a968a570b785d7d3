#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace tarnwick {

/// The results of slow steps, kept from one packing to the next. Any thread may use it.
class PackCache {
public:
    explicit PackCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// What `make` gives, or gave before. It must depend on nothing but `input`; a step that comes
    /// to give other bytes takes a new name.
    std::string Get(std::string_view step, std::string_view input,
                    const std::function<std::string()>& make);

    /// Forgets the results that this packing did not ask for.
    void DropUnused();

private:
    std::filesystem::path folder;
    std::mutex mutex;
    std::set<std::filesystem::path> used;
};

} // namespace tarnwick
