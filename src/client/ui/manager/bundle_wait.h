#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tarnwick {

class LuaView;

/// A script's view that waits for its bundles.
class BundleWait {
public:
    enum class State { Loading, Ready, Failed };

    /// Asks the load queue for them.
    explicit BundleWait(std::shared_ptr<LuaView> view);

    /// Logs the bundle that will never come when it gives `Failed`.
    State Poll();

    std::shared_ptr<LuaView> view;

private:
    /// True when it has.
    bool RequestStoredFile(const std::string& id);

    std::vector<std::string> requestedAgain;
};

} // namespace tarnwick
