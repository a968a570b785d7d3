#pragma once

#include <deque>
#include <functional>
#include <span>

#include "base/single.h"
#include "client/resources/loading/download.h"
#include "client/resources/loading/progress.h"

namespace tarnwick {

class Loader;
class Node;

/// The one queue through which catalogue entries load: by priority, one at a time, one action a
/// frame.
///
/// The callbacks of the requests wait in turn, and fire in the order of their requests when the
/// queue has run empty: a request never loses the callback of an earlier one.
class LoadManager : public Single<LoadManager> {
public:
    using LoadCallBack = std::function<void()>;
    using Ids = std::vector<std::string>;

    void Init(Node& parent);
    void Update();

    // A request tells whether any entry is waiting afterwards, or one of its own is still being
    // read: either way its callback comes once that is in. Ids without an entry are ignored.
    // Its files count towards the progress only under a label `pid`.
    bool Load(std::span<const std::string> ids, LoadCallBack callBack = {},
              const std::string& pid = {});
    bool Load(const std::string& id, LoadCallBack callBack = {}, const std::string& pid = {});

    /// Each from the path that it has. No entries are no request at all.
    bool Load(std::span<const ResourceEntry> entries, LoadCallBack callBack,
              const std::string& pid);

    /// The catalogue's entry of that entry's id.
    bool Load(const ResourceConfig& entry, LoadCallBack callBack, const std::string& pid,
              bool autoPathType);

    /// For a group that does not exist, `callBack` is called at once.
    bool LoadGroup(const std::string& name, LoadCallBack callBack, const std::string& pid = {});
    void RemoveGroup(std::string_view name);

    /// Reads the groups from the loaded text "ResGroup". Throws when that is missing or faulty.
    void SetResGroup();

    /// Null for a group that does not exist.
    const Ids* GetResGroup(std::string_view name) const;

    bool IsResourceAllLoad(std::span<const std::string> ids) const;

    /// Waiting or in flight.
    bool IsPending(std::string_view id) const;
    int GetWaitLoadResNum() const { return static_cast<int>(loadResList.size()); }
    void RemoveWaitLoadRes(std::string_view id);

    void PauseLoad();
    void ResumeLoad();

    /// In percent.
    float GetProgress() const { return progress.Overall(); }

    /// From 0 to 1.
    float GetProgress(std::string_view id) const { return progress.Of(id); }

    /// Fetches the files of a group that are not on the device. The callback has a slot of its own.
    void Download(const std::string& name, LoadCallBack callBack);

    /// Hands those files to the hot update, which asks the player first. False when there are none.
    bool DownloadUpdate(std::string_view group, LoadCallBack callBack);

    /// The group download starts over when the queue is next idle.
    void PauseDownload();
    void StopDownload();
    bool Downloading() const { return downloadCallBack != nullptr; }

    /// Whether the next update has something to do: a load to start or check, or a callback.
    bool HasWork() const {
        return !isPause && (checkFunction || !loadResList.empty() || !loadCallBacks.empty() ||
                            downloadCallBack);
    }

    /// Notes that a hot fix has changed this file.
    void AddReloadHotFile(const std::string& fileName);

    Ids ReloadHotRes; ///< The changed ids of the group "NeedRes".
    bool NeedReloadHotRes = false;

    /// For testing scripts: "GameLua" is always downloaded, and most of it is enough.
    bool luaFastDownloadTest = false;

private:
    /// True for the entry in flight, which is not queued again.
    bool Enqueue(const ResourceEntry& entry, bool choosePath);
    bool FinishRequest(LoadCallBack callBack, const std::string& pid);
    void RunCallBacks();
    void RunDownloadCallBack();
    void StartNext();
    void CheckLoader();
    void FinishLoad();
    void CheckDownload();
    void FailTry(int retries, std::string_view skipText);
    void EndTry();
    bool GroupHas(std::string_view group, std::string_view id) const;

    Ref<Loader> loader;
    DownLoad download;
    std::vector<ResourceEntry> loadResList; ///< A stack: the next to load is last.
    ResourceEntry loadingRes;
    void (LoadManager::*checkFunction)() = nullptr;
    std::deque<LoadCallBack> loadCallBacks; ///< Of the requests, oldest first.
    Progress progress;
    StringMap<Ids> resGroup;
    std::string downloadName; ///< Of a group download that is paused.
    LoadCallBack downloadCallBack;
    bool isPause = false;
};

} // namespace tarnwick
