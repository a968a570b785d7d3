/*
 * Requests a view's bundles on construction and reports on them at each Poll, which also asks a
 * second time for those that were only stored.
 */
#include "client/ui/manager/bundle_wait.h"

#include "client/core/utils/log.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/ui/manager/lua_view.h"

namespace tarnwick {

BundleWait::BundleWait(std::shared_ptr<LuaView> waitingView) : view(std::move(waitingView)) {
    LoadManager::Instance().Load(view->needRes);
}

BundleWait::State BundleWait::Poll() {
    State state = State::Ready;
    for (const std::string& id : view->needRes) {
        if (ResourceManager::Instance().HasResource(id)) continue;
        // Neither present, queued nor worth another request: nothing is left that could bring it.
        if (!LoadManager::Instance().IsPending(id) && !RequestStoredFile(id)) {
            GameUtils::LogError(
                fmt::format("{} cannot be shown: its bundle {} did not load", view->viewName, id));
            return State::Failed;
        }
        // The loop goes on, as a later bundle may already have failed.
        state = State::Loading;
    }
    return state;
}

// The first load of a bundle from the server only stores it.
bool BundleWait::RequestStoredFile(const std::string& id) {
    const ResourceEntry entry = ResourceManager::Instance().Find(id);
    if (!entry || entry->pathType != LoadPathType::PersistentDataPath ||
        std::ranges::count(requestedAgain, id) > 0)
        return false;
    // Remembered so that a second failure ends in Failed instead of in endless requests.
    requestedAgain.push_back(id);
    LoadManager::Instance().Load(id);
    return true;
}

} // namespace tarnwick
