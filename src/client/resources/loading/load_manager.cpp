/*
 * Drives loading as a small state machine, one step per Update. With `checkFunction` set, an entry
 * is in flight and is polled; otherwise the top of the stack starts, or, with the stack empty, the
 * callbacks run. Requests only queue entries and callbacks, and sort the stack. Success, failure
 * and timeout all pass through EndTry, which frees the slot for the next entry. Failed entries go
 * back on the stack until their retries are used up.
 */
#include "client/resources/loading/load_manager.h"

#include "base/error.h"
#include "base/json.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/core/utils/log.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/loading/loader.h"
#include "client/resources/update/check_version_manager.h"

namespace tarnwick {

namespace {

constexpr int loaderStallSeconds = 10;
constexpr int loaderRetries = 2;
constexpr int downloadRetries = 6;
constexpr double slowLoadSeconds = 0.3;

/// Ascending, and not stable. Content has come to rely on the order in which this very procedure
/// leaves entries of equal priority, so no library sort can take its place.
void SortByPriority(std::span<ResourceEntry> entries) {
    // Quicksort with the first entry as pivot, moving entries into the slot that the last move
    // left free. Priorities A2 B1 C1 become C1 B1 A2: A leaves the front, C fills its place and A
    // lands at the end, so B and C have changed their order.
    while (entries.size() > 1) {
        const ResourceEntry pivot = entries.front();
        std::size_t i = 0;
        for (std::size_t j = entries.size() - 1; i < j;) {
            while (i < j && entries[j]->priority >= pivot->priority) --j;
            entries[i] = entries[j];
            while (i < j && entries[i]->priority <= pivot->priority) ++i;
            entries[j] = entries[i];
        }
        entries[i] = pivot;
        // The left part recurses, and the right part goes on in this loop.
        SortByPriority(entries.first(i));
        entries = entries.subspan(i + 1);
    }
}

// Entries bound for the web or downloaded at use keep their path. For the rest a stored file under
// the name with the MD5 wins over the one in the streaming assets.
void ChoosePath(ResourceConfig& entry) {
    if (entry.pathType == LoadPathType::Web ||
        entry.resourceSaveLevel == ResourceSaveLevel::DownloadAtUse) {
        return;
    }
    const bool isStored = FileUtils::Exists(FileUtils::PersistentDataPath(entry.ResPathWithMd5()));
    entry.pathType =
        isStored ? LoadPathType::PersistentDataPath : LoadPathType::StreamingAssetsPath;
}

} // namespace

void LoadManager::Init(Node& parent) {
    loader = Loader::Create("Loader", parent);
}

void LoadManager::Update() {
    if (isPause) return;
    // The entry in flight comes before all else, so nothing new starts until EndTry has cleared
    // this pointer.
    if (checkFunction) return (this->*checkFunction)();
    loadResList.empty() ? RunCallBacks() : StartNext();
}

bool LoadManager::Load(std::span<const std::string> ids, LoadCallBack callBack,
                       const std::string& pid) {
    bool isInFlight = false;
    // `|=` calls Enqueue for each id; a short-circuiting `||` would leave the ids after one in
    // flight out of the queue.
    for (const std::string& id : ids)
        isInFlight |= Enqueue(ResourceManager::Instance().Find(id), true);
    // FinishRequest stands first because it must run in any case: it stores the callback and
    // sorts.
    return FinishRequest(std::move(callBack), pid) || isInFlight;
}

bool LoadManager::Load(const std::string& id, LoadCallBack callBack, const std::string& pid) {
    return Load(std::span(&id, 1), std::move(callBack), pid);
}

bool LoadManager::Load(std::span<const ResourceEntry> entries, LoadCallBack callBack,
                       const std::string& pid) {
    // The callback is neither stored nor called here; the result tells only whether other entries
    // wait.
    if (entries.empty()) return !loadResList.empty();
    bool isInFlight = false;
    for (const ResourceEntry& entry : entries) isInFlight |= Enqueue(entry, false);
    return FinishRequest(std::move(callBack), pid) || isInFlight;
}

bool LoadManager::Load(const ResourceConfig& entry, LoadCallBack callBack, const std::string& pid,
                       bool autoPathType) {
    const bool isInFlight = Enqueue(ResourceManager::Instance().Find(entry.id), autoPathType);
    return FinishRequest(std::move(callBack), pid) || isInFlight;
}

bool LoadManager::LoadGroup(const std::string& name, LoadCallBack callBack,
                            const std::string& pid) {
    if (const Ids* ids = GetResGroup(name)) return Load(*ids, std::move(callBack), pid);
    GameUtils::LogWarning("loadGroup unfound,name ==" + name);
    if (callBack) callBack();
    return false;
}

void LoadManager::RemoveGroup(std::string_view name) {
    if (const Ids* ids = GetResGroup(name)) {
        for (const std::string& id : *ids) ResourceManager::Instance().RemoveResource(id, true);
    }
}

void LoadManager::SetResGroup() {
    const std::string* text = ResourceManager::Instance().GetResource<std::string>("ResGroup");
    if (!text) throw Error("ResGroup.txt could not be loaded");
    // Built aside, so that a faulty text throws with the old groups still in place. The move at
    // the end invalidates pointers that GetResGroup gave out before.
    StringMap<Ids> groups;
    for (const auto& [name, list] : JsonValue::Parse(*text, "ResGroup.txt").Members()) {
        Ids& ids = groups[name];
        for (const JsonValue& id : list.Items()) ids.push_back(id.AsString());
    }
    resGroup = std::move(groups);
}

const LoadManager::Ids* LoadManager::GetResGroup(std::string_view name) const {
    const auto found = resGroup.find(name);
    return found == resGroup.end() ? nullptr : &found->second;
}

bool LoadManager::IsResourceAllLoad(std::span<const std::string> ids) const {
    return std::ranges::all_of(
        ids, [](const std::string& id) { return ResourceManager::Instance().HasResource(id); });
}

bool LoadManager::IsPending(std::string_view id) const {
    return (loadingRes && loadingRes->id == id) ||
           std::ranges::count(loadResList, id, &ResourceConfig::id) > 0;
}

// An entry in flight is not touched and loads to its end.
void LoadManager::RemoveWaitLoadRes(std::string_view id) {
    std::erase_if(loadResList, [&](const ResourceEntry& entry) { return entry->id == id; });
}

// Stops only the steps of Update. A download that is under way goes on in its worker, and is
// checked after ResumeLoad.
void LoadManager::PauseLoad() {
    isPause = true;
    GameUtils::LogWarning("PauseLoad");
}

void LoadManager::ResumeLoad() {
    isPause = false;
    GameUtils::LogWarning("ResumeLoad");
}

void LoadManager::Download(const std::string& name, LoadCallBack callBack) {
    downloadName.clear();
    downloadCallBack = std::move(callBack);
    const Ids* ids = GetResGroup(name);
    // The callback is set already, so for an unknown group it fires once the queue is idle.
    if (!ids) return;

    progress.id = name;
    for (const std::string& id : *ids) {
        const ResourceEntry entry = ResourceManager::Instance().Find(id);
        if (!entry) continue;
        // A size of zero or more means that the file is on the device, so it counts as done at
        // once.
        progress.Add(id, entry->size < 0 ? 0 : 1);
        if (entry->size >= 0) continue;
        entry->pathType = LoadPathType::Web;
        entry->isSave = true;
        // Nothing is sorted here: new entries land on top of the stack, and the group's last one
        // loads first unless a request sorts before that.
        Enqueue(entry, false);
    }
}

bool LoadManager::DownloadUpdate(std::string_view group, LoadCallBack callBack) {
    const Ids* ids = GetResGroup(group);
    if (!ids) return false;

    CheckVersionManager& update = CheckVersionManager::Instance();
    std::int64_t totalSize = 0;
    for (const std::string& id : *ids) {
        const ResourceEntry entry = ResourceManager::Instance().Find(id);
        if (!entry || entry->size >= 0) continue;
        entry->isSave = true;
        entry->pathType = LoadPathType::Web;
        update.updateList.push_back(entry);
        // The sizes are negative, so subtracting adds them up: -300 and -200 give 500.
        totalSize -= entry->size;
    }
    if (totalSize == 0) return false;
    update.totalSize = totalSize;
    update.callBack = std::move(callBack);
    update.StartUpdate(false);
    return true;
}

void LoadManager::PauseDownload() {
    if (!Downloading()) return;
    // Read before the progress is cleared. A name in this field makes RunDownloadCallBack start
    // the group again instead of calling the callback.
    downloadName = progress.id;
    progress.Clear();
    loadResList.clear();
    EndTry();
}

void LoadManager::StopDownload() {
    if (!Downloading()) return;
    // With this slot empty, a name left by an earlier pause has no effect either.
    downloadCallBack = nullptr;
    loadResList.clear();
    EndTry();
}

void LoadManager::AddReloadHotFile(const std::string& fileName) {
    // A file of "InitRes" only raises the flag, even if "NeedRes" has it too; the list is for
    // those in "NeedRes" alone.
    if (GroupHas("InitRes", fileName)) {
        NeedReloadHotRes = true;
    } else if (GroupHas("NeedRes", fileName)) {
        NeedReloadHotRes = true;
        if (std::ranges::count(ReloadHotRes, fileName) == 0) ReloadHotRes.push_back(fileName);
    }
}

bool LoadManager::GroupHas(std::string_view group, std::string_view id) const {
    const Ids* ids = GetResGroup(group);
    return ids && std::ranges::count(*ids, id) > 0;
}

bool LoadManager::Enqueue(const ResourceEntry& entry, bool choosePath) {
    if (!entry || entry->IsLoaded()) return false;
    // The entry in flight is not in the list, and FailTry may put it back. Queuing it here as well
    // could make it wait twice.
    if (entry == loadingRes) return true;
    if (std::ranges::find(loadResList, entry) != loadResList.end()) return false;
    if (choosePath) ChoosePath(*entry);
    loadResList.push_back(entry);
    return false;
}

bool LoadManager::FinishRequest(LoadCallBack callBack, const std::string& pid) {
    if (callBack) loadCallBacks.push_back(std::move(callBack));
    // The callback stays stored even so, and comes with the next idle update.
    if (loadResList.empty()) return false;

    // The sort starts from the order in which the entries would have loaded.
    std::ranges::reverse(loadResList);
    // Ascending order puts the highest priority at the end, where StartNext takes it. Reversing
    // after the sort instead would load the lowest first.
    SortByPriority(loadResList);
    if (!pid.empty()) {
        progress.id = pid;
        // Takes in all that waits, entries of earlier requests included.
        for (const ResourceEntry& entry : loadResList) progress.Add(entry->id, 0);
    }
    return true;
}

void LoadManager::RunCallBacks() {
    // A group download reports only when no callback of a request is left.
    if (loadCallBacks.empty()) return RunDownloadCallBack();
    // Cleared ahead of the callbacks, so that what they request under a label starts a fresh
    // count.
    progress.Clear();
    // Those that these callbacks request wait for the next idle frame. One that throws leaves the
    // rest for the next frame.
    for (auto due = loadCallBacks.size(); due > 0 && !loadCallBacks.empty(); --due) {
        // Moved out and popped before the call, since the callback may add to this queue, and must
        // not run twice if it throws.
        const LoadCallBack callBack = std::move(loadCallBacks.front());
        loadCallBacks.pop_front();
        callBack();
    }
}

void LoadManager::RunDownloadCallBack() {
    if (!downloadCallBack) return;
    // The copy is needed: Download clears `downloadName` before it uses its argument.
    if (!downloadName.empty()) return Download(std::string(downloadName), downloadCallBack);
    progress.Clear();
    // The slot is emptied before the call, so that the callback can start another group download
    // without losing its callback.
    std::exchange(downloadCallBack, nullptr)();
}

void LoadManager::StartNext() {
    loadingRes = std::move(loadResList.back());
    loadResList.pop_back();
    // Only this path type uses the worker thread of `download`; the loader handles the others.
    if (loadingRes->pathType == LoadPathType::WebDownload) {
        checkFunction = &LoadManager::CheckDownload;
        download.Load(*loadingRes, luaFastDownloadTest);
    } else {
        checkFunction = &LoadManager::CheckLoader;
        loader->Load(loadingRes);
    }
}

void LoadManager::CheckLoader() {
    if (loader->State() == LoadState::Success) return FinishLoad();
    if (loader->State() == LoadState::Progress) {
        if (!loader->IsTimeOut(loaderStallSeconds)) {
            return progress.SetProgress(loadingRes->id, loader->Progress());
        }
        GameUtils::Log("loader timeout.");
    }
    // Reached by a failed load as well as by a stalled one.
    FailTry(loaderRetries, "加载失败，跳过");
}

void LoadManager::FinishLoad() {
    // A copy, because EndTry clears `loadingRes` and the message still needs the id.
    const ResourceEntry entry = loadingRes;
    const double seconds = loader->SecondsSinceStart();
    const std::string report =
        fmt::format("加载成功 resource= {}耗时: {:.3f}", entry->ResPath(), seconds);
    GameUtils::Log(report);
    if (seconds > slowLoadSeconds) GameUtils::LogWarning(report);

    progress.SetProgress(entry->id, 1);
    // Ends the try before the message goes out, so that its receivers find no entry in flight.
    EndTry();
    Message::Instance().Send(MsgCMD::LoadComplete, {entry->id});
}

void LoadManager::CheckDownload() {
    // A network or disk failure leaves IsLoad set, and so ends here as a timeout. A wrong size or
    // MD5 clears it, and fails at the next check.
    if (download.IsLoad()) {
        if (!download.IsTimeOut()) return progress.SetProgress(loadingRes->id, download.Progress());
        GameUtils::Log("download timeout.");
    } else if (download.IsComplete()) {
        GameUtils::Log("download success callback resource=" + loadingRes->ResPath());
        CheckVersionManager::SetResource(loadingRes);
        progress.SetProgress(loadingRes->id, 1);
        return EndTry();
    }
    FailTry(downloadRetries, "pass download ");
}

void LoadManager::FailTry(int retries, std::string_view skipText) {
    // From `errorNum` 0 with two retries, the first two failures raise it to 1 and 2 and the third
    // skips the entry: three tries in all.
    if (loadingRes->errorNum < retries) {
        ++loadingRes->errorNum;
        // On top of the stack, so the retry comes next unless a request sorts first.
        loadResList.push_back(loadingRes);
    } else {
        GameUtils::Log(std::string(skipText) + loadingRes->ResPath());
        // A skipped entry no longer counts, and the callbacks still come when the stack is empty.
        progress.Remove(loadingRes->id);
    }
    EndTry();
}

void LoadManager::EndTry() {
    loadingRes = nullptr;
    checkFunction = nullptr;
    // Both are closed, whichever of them ran. Closing the download waits for its worker to end.
    download.Close();
    loader->Close();
    loader->Clear();
}

} // namespace tarnwick
