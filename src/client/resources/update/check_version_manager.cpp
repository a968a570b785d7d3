/*
 * Compares the device's content with the content server's and fetches what differs.
 * CheckResourceUpdate gets a digest, finds the catalogue it names in the cache or on the server,
 * and lets Consider sort the entries; StartUpdate then hands updateList to the LoadManager, and
 * UpdateFinish ends the check. The other checks compare versions and may wipe the downloads first.
 * InitVersion has to run before them, as it sets the web root and the local version. The steps are
 * chained through request callbacks, and EndCheck releases the one stored callBack.
 */
#include "client/resources/update/check_version_manager.h"

#include "base/error.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/core/utils/log.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/loading/http_manager.h"
#include "client/ui/manager/ui_manager.h"
#include "engine/loop/application.h"

namespace tarnwick {

namespace {

constexpr const char* versionFileName = "Version.txt";
constexpr const char* platformFolder = "and/";

// Either flag is enough. With both off, CheckResourceUpdate and CheckVersionRoll call back at once
// and send no request.
bool IsCheckOn() {
    return Global::Instance().isRelease || Global::Instance().isCheckVersionUpdate;
}

/// The digest goes into a file name, so it must not be able to name another file.
bool IsDigest(std::string_view text) {
    // Lower-cased for the test only; the name is built from the text as it came. "Ab12" passes,
    // while "../x" fails on its first dot, as does an empty text.
    return !text.empty() && std::ranges::all_of(ToLowerAscii(text), [](char letter) {
        return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z');
    });
}

// Level, size and hash must all agree. An entry that has already been moved to the data folder or
// the web does not count as packaged, even with the same hash.
bool IsPackagedCopyCurrent(const ResourceConfig& server) {
    const ResourceEntry local = ResourceManager::Instance().Find(server.id);
    return local && local->resourceSaveLevel == ResourceSaveLevel::InPackage &&
           local->size == server.size && local->hash == server.hash;
}

// The dialog subscribes to its messages when it is shown, so the message has to be sent after
// Show.
void ShowUpdateDialog(int cmd) {
    UIManager::Instance().Show(WindowName::SystemTipsView);
    Message::Instance().Send(cmd);
}

} // namespace

void CheckVersionManager::InitVersion(std::string_view text) {
    const std::optional<VersionFile> file = VersionFile::Parse(text);
    if (!file) throw Error("{} is not a JSON object", versionFileName);
    const char* rootKey = Global::Instance().isRelease ? "resWebPath" : "resTestWebPath";
    // Both keys are tested before anything is stored, so a throw leaves the earlier version and
    // web root as they were.
    for (const char* key : {"version", rootKey}) {
        if (file->Get(key).empty()) throw Error("{}: \"{}\" is missing", versionFileName, key);
    }
    versionDic = *file;
    Application::Instance().version = version = file->Get("version");
    // The two parts are joined as they stand, so the root in the file has to end with a slash:
    // "root/" gives "root/and/".
    FileUtils::WebPath() = file->Get(rootKey) + platformFolder;
}

void CheckVersionManager::CheckResourceUpdate(LoadCallBack onDone) {
    callBack = std::move(onDone);
    if (!IsCheckOn()) return EndCheck();
    HttpManager::Instance().Get(FileUtils::GetWebPathWithTime("ResourceMd5.txt"),
                                [this](const auto& reply) { OnCatalogueName(reply); });
}

void CheckVersionManager::OnCatalogueName(const std::optional<std::string>& reply) {
    // A missing reply becomes an empty digest, which IsDigest refuses, so it ends the check just
    // as an unusable reply does.
    const std::string_view digest = reply ? Trim(*reply) : "";
    if (!IsDigest(digest)) return EndCheck();

    const std::string name = fmt::format("ResourceFull_{}.txt", digest);
    const std::string cacheFile = FileUtils::PersistentDataPath(name);
    // The digest is part of the file name, so a new catalogue never meets the old one's cache
    // file. A cached text that yields no entries counts as no cache, and the catalogue is
    // downloaded.
    const std::vector<ResourceEntry> cached = ParseCatalogue(FileUtils::ReadFile(cacheFile));
    if (!cached.empty()) return UpdateFrom(cached);
    HttpManager::Instance().Get(FileUtils::GetWebPath(name), [this, cacheFile](const auto& text) {
        OnCatalogue(text, cacheFile);
    });
}

void CheckVersionManager::OnCatalogue(const std::optional<std::string>& reply,
                                      const std::string& cacheFile) {
    const std::vector<ResourceEntry> entries = ParseCatalogue(reply.value_or(""));
    if (entries.empty()) return EndCheck();
    // Written only once the text has yielded entries, so a useless reply does not get into the
    // cache. CompareVersionFile passes an empty name, and its catalogue is not kept.
    if (!cacheFile.empty()) FileUtils::WriteFile(cacheFile, *reply);
    UpdateFrom(entries);
}

void CheckVersionManager::UpdateFrom(const std::vector<ResourceEntry>& serverEntries) {
    totalSize = 0;
    for (const ResourceEntry& entry : serverEntries) Consider(entry);
    StartUpdate(true);
}

// Sorts one server entry. A current packaged copy needs nothing, and a file already in the data
// folder only has the catalogue pointed to it. What is left is queued for download now or entered
// for loading from the web later, by its save level; for other levels only isSave is set. The
// forced "GameLua" skips both short cuts and is always queued.
void CheckVersionManager::Consider(const ResourceEntry& entry) {
    const std::string storedFile = FileUtils::PersistentDataPath(entry->ResPathWithMd5());
    const bool isForced = LoadManager::Instance().luaFastDownloadTest && entry->id == "GameLua";
    if (!isForced && IsPackagedCopyCurrent(*entry)) return;
    if (!isForced && FileUtils::Exists(storedFile)) return SetResource(entry);

    entry->isSave = true;
    if (isForced || entry->resourceSaveLevel == ResourceSaveLevel::DownloadAtLoading) {
        FileUtils::DeleteFile(storedFile);
        entry->pathType = LoadPathType::WebDownload;
        updateList.push_back(entry);
        // A size may be negative, so its magnitude is added: 300 and -200 make 500. Entries that
        // are loaded at use do not count towards the total.
        totalSize += std::abs(entry->size);
    } else if (entry->resourceSaveLevel == ResourceSaveLevel::DownloadAtUse) {
        entry->pathType = LoadPathType::Web;
        ResourceManager::Instance().Add(entry);
    }
}

void CheckVersionManager::StartUpdate(bool immediate) {
    if (updateList.empty()) return UpdateFinish();
    // This holds for an immediate start too, and a total equal to the limit is refused. The list
    // stays filled, so the dialog's button can call StartUpdate again.
    if (totalSize >= ResourceManager::GetSysMemorySize())
        return ShowUpdateDialog(MsgCMD::UpdateNotEnough);
    if (!immediate && !isUpdate) return ShowUpdateDialog(MsgCMD::UpdateLoadTips);

    isUpdate = true;
    LoadManager::Instance().Load(
        std::exchange(updateList, {}), [this] { UpdateFinish(); }, "update");
    // In this step the loading screen writes the progress in megabytes, worked out from totalSize.
    Global::Instance().loadStep = Global::loadStepUpdating;
}

void CheckVersionManager::UpdateFinish() {
    updateList.clear();
    EndCheck();
}

void CheckVersionManager::SetResource(const ResourceEntry& stored) {
    ResourceManager& resources = ResourceManager::Instance();
    // An entry that the catalogue has is changed in place below, not replaced, so whoever holds it
    // sees the new path and hash.
    if (!resources.Find(stored->id)) resources.Add(stored);
    ResourceConfig& entry = *resources.Find(stored->id);

    // A restart finds content loaded. That stays unless the file is another one now.
    if (entry.IsLoaded() && entry.hash != stored->hash) resources.RemoveResource(entry.id, false);
    entry.path = stored->path;
    entry.extension = stored->extension;
    entry.resType = stored->resType;
    entry.priority = stored->priority;
    entry.size = std::abs(stored->size);
    entry.hash = stored->hash;
    entry.errorNum = 0;
    entry.pathType = LoadPathType::PersistentDataPath;
}

void CheckVersionManager::CheckForceUpdate(LoadCallBack onDone) {
    callBack = std::move(onDone);
    HttpManager::Instance().Get(FileUtils::GetWebPath(versionFileName), [this](const auto& reply) {
        const std::optional<VersionFile> server = VersionFile::Parse(reply.value_or(""));
        // When the announcement is shown, the callback stays in its slot uncalled. A reply that
        // cannot be read ends the check normally.
        if (!server || !ForceUpdateVersion(server->Get("version"))) EndCheck();
    });
}

bool CheckVersionManager::ForceUpdateVersion(std::string_view serverVersion) {
    // Only the first two numbers count, and they are compared as numbers: 1.10.0 is ahead of
    // 1.9.8, but 1.10.9 is not ahead of 1.10.3. A version that cannot be read asks for nothing.
    const auto local = ParseVersion(version, 2);
    const auto server = ParseVersion(serverVersion, 2);
    if (!local || !server || *server <= *local) return false;
    AnnounceAppUpdate(serverVersion);
    return true;
}

void CheckVersionManager::AnnounceAppUpdate(std::string_view serverVersion) {
    RemoveUpdateFile();
    UIManager::Instance().Show(WindowName::UpdateAnnouncementView,
                               {FirstResVersion(serverVersion)});
}

void CheckVersionManager::CheckVersionRoll(LoadCallBack onDone) {
    if (onDone) callBack = std::move(onDone);
    if (!IsCheckOn()) return EndCheck();
    HttpManager::Instance().Get(FileUtils::GetWebPath(versionFileName), [this](const auto& reply) {
        // The callback stays stored here, so the dialog's reconnect button can repeat the check
        // with a null one.
        if (!reply) return ShowUpdateDialog(MsgCMD::CannotConnectCDNServer);
        const VersionFile server = VersionFile::Parse(*reply).value_or(VersionFile());
        // Only a higher marker on the server wipes: 2 here against 3 there does, 3 against 3 does
        // not. A reply that is not a JSON object counts as marker 0.
        if (versionDic.RollbackMarker() < server.RollbackMarker()) {
            RemoveUpdateFile();
            // Content starts again from the application's first resource version: 1.10.3 gives
            // 1.10.1.
            versionDic.Set("resVersion", FirstResVersion(version));
        }
        EndCheck();
    });
}

void CheckVersionManager::RemoveUpdateFile() {
    for (const char* file : {versionFileName, "Resource.txt", "ResGroup.txt"}) {
        FileUtils::DeleteFile(FileUtils::PersistentDataPath(file));
    }
    for (const char* folder : {"GameRes", "Image"}) {
        FileUtils::DeleteDirectory(FileUtils::PersistentDataPath(folder));
    }
    GameUtils::Log("remove all persistentData.");
}

void CheckVersionManager::CompareVersionFile(const VersionFile& server) {
    for (auto [key, url] :
         {std::pair{"backupLoginUrl1", &backupLoginUrl1}, {"backupLoginUrl2", &backupLoginUrl2}}) {
        // An empty or missing address leaves the one already held.
        if (!server.Get(key).empty()) *url = server.Get(key);
    }
    const auto ours = ParseVersion(versionDic.Get("resVersion"), 3);
    const auto theirs = ParseVersion(server.Get("resVersion"), 3);
    if (!ours || !theirs) return EndCheck();

    const std::string storedFile = FileUtils::PersistentDataPath(versionFileName);
    // Major and minor are compared first, since a difference there calls for a new application and
    // not for more content. Unlike in CheckForceUpdate, the callback still runs after the
    // announcement.
    if (std::pair((*theirs)[0], (*theirs)[1]) > std::pair((*ours)[0], (*ours)[1])) {
        AnnounceAppUpdate(server.Get("resVersion"));
    } else if (*theirs > *ours) {
        // Goes up by one step only: with 1.10.3 here and 1.10.7 on the server, the catalogue of
        // 1.10.4 is fetched. OnCatalogue ends this check, hence the return.
        resVersion = fmt::format("{}.{}.{}", (*ours)[0], (*ours)[1], (*ours)[2] + 1);
        return HttpManager::Instance().Get(FileUtils::GetWebPath(resVersion + "/Resource.txt"),
                                           [this](const auto& reply) { OnCatalogue(reply, ""); });
    } else if (*theirs == *ours && !FileUtils::Exists(storedFile)) {
        FileUtils::WriteFile(storedFile, server.ToJson());
    }
    EndCheck();
}

void CheckVersionManager::WriteVersionFile(const VersionFile& server) {
    for (const char* key : {"versionRollbackMarker", "version"})
        versionDic.Set(key, server.Get(key));
    // Stores the step that CompareVersionFile chose, not the server's resVersion, so that
    // comparison has to come first. After 1.10.4 is stored, the next one goes on with 1.10.5.
    versionDic.Set("resVersion", resVersion);
    FileUtils::WriteFile(FileUtils::PersistentDataPath(versionFileName), versionDic.ToJson());
}

// Does nothing when no callback is waiting, so ending a check twice calls back once.
void CheckVersionManager::EndCheck() {
    if (!callBack) return;
    isUpdate = false;
    // The slot is emptied before the call, because the callback may start the next check and store
    // its own callback there.
    std::exchange(callBack, nullptr)();
}

} // namespace tarnwick
