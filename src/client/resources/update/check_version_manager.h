#pragma once

#include "client/resources/loading/load_manager.h"
#include "client/resources/update/version_file.h"

namespace tarnwick {

/// Keeps the device's content in step with the content server. One check runs at a time: a new one
/// takes over the callback slot.
///
/// When the server cannot be reached, or its answer is of no use, the game goes on with what it
/// has.
class CheckVersionManager : public Single<CheckVersionManager> {
public:
    using LoadCallBack = LoadManager::LoadCallBack;

    /// Reads the package's version file, which fixes the server's root. Throws for a broken one.
    void InitVersion(std::string_view text);

    /// Downloads the start-up files that have changed, and then calls back.
    void CheckResourceUpdate(LoadCallBack onDone);

    /// Downloads `updateList`. Unless `immediate`, it goes through the update dialog first.
    void StartUpdate(bool immediate);

    /// Makes the catalogue read this entry's file from the data folder, where it now is.
    static void SetResource(const ResourceEntry& stored);

    /// Calls back unless the server asks for a newer application.
    void CheckForceUpdate(LoadCallBack onDone);

    /// When the server's major or minor version is ahead: wipes the downloads, shows the
    /// announcement and gives true.
    bool ForceUpdateVersion(std::string_view serverVersion);

    /// Wipes the downloads if the server has rolled its content back. Keeps the callback that it
    /// has when given none.
    void CheckVersionRoll(LoadCallBack onDone);

    /// Deletes downloaded content. The catalogue in memory stays as it is.
    static void RemoveUpdateFile();

    /// Updates by resource version, one step at a time, in place of the full catalogue.
    void CompareVersionFile(const VersionFile& server);

    /// Stores the version file in the data folder, brought up to the server's.
    void WriteVersionFile(const VersionFile& server);

    std::string version; ///< Of the application.
    std::vector<ResourceEntry> updateList;
    std::int64_t totalSize = 0;
    LoadCallBack callBack;
    std::string backupLoginUrl1;
    std::string backupLoginUrl2;

private:
    void OnCatalogueName(const std::optional<std::string>& reply);
    void OnCatalogue(const std::optional<std::string>& reply, const std::string& cacheFile);
    void UpdateFrom(const std::vector<ResourceEntry>& serverEntries);
    void Consider(const ResourceEntry& entry);
    void UpdateFinish();
    void AnnounceAppUpdate(std::string_view serverVersion);
    void EndCheck();

    VersionFile versionDic;
    std::string resVersion;
    bool isUpdate = false;
};

} // namespace tarnwick
