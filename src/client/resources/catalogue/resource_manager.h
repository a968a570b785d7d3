#pragma once

#include <optional>

#include "base/single.h"
#include "client/resources/catalogue/resource_config.h"
#include "client/resources/catalogue/sprite_atlas.h"
#include "engine/object/fields.h"

namespace tarnwick {

class Atlas;
class SceneObject;

/// The catalogue, and all that has been loaded through it. Nothing is counted: content stays until
/// its entry is unloaded. Asking for what is not there gives an empty answer, never an error.
class ResourceManager : public Single<ResourceManager> {
public:
    using Lines = std::optional<std::vector<std::string>>;

    const StringMap<ResourceEntry>& ResourceDic() const { return resourceDic; }
    ResourceEntry Find(std::string_view id) const;

    // Both replace the entry of that id.
    void Add(const ResourceEntry& resource);
    ResourceEntry Add(const std::string& id, const std::string& path, const std::string& extension);

    /// Fills the catalogue from the loaded text `resourceConfigFileName`, and drops that entry.
    void InitResource();

    /// An id that `map` already has is logged and keeps its entry.
    static void ParserResource(std::string_view text, StringMap<ResourceEntry>& map);

    /// Reads what each bundle holds from the loaded texts of the group "Manifest".
    void InitManifest();

    /// The bundle's id and then the names of its assets, or null.
    const std::vector<std::string>* GetManifest(std::string_view id) const;

    /// The bundle that holds a view's template, or "".
    std::string GetUIPrefabPackage(std::string_view viewName) const;

    bool HasResource(std::string_view id) const;

    /// The entry's content: a `std::string`, `Ref<Bundle>`, `AssetMap` or `Ref<SpriteAtlas>`. Null
    /// when it is not loaded, or is something else.
    template <class T>
    const T* GetResource(std::string_view id) const {
        const ResourceEntry entry = Find(id);
        return entry ? std::get_if<T>(&entry->data) : nullptr;
    }

    /// An asset of a bundle that has been unpacked.
    Ref<Object> GetResource(std::string_view package, std::string_view id) const;

    /// A copy of a template of such a bundle.
    Ref<SceneObject> GetResourceGO(std::string_view package, std::string_view id) const;

    /// The bundle of an entry that keeps it open.
    Ref<Bundle> GetBundle(std::string_view package) const;
    Ref<Object> GetABResource(std::string_view package, std::string_view id) const;

    /// From a bundle of either kind.
    template <class T>
    Ref<T> GetAsset(std::string_view package, std::string_view id) const {
        return GetAsset(package, id, WantedType::Of<T>()).template As<T>();
    }

    /// The widget atlas of the template `id` in an open bundle. All of a bundle's atlases are
    /// cached when the first is asked for.
    Ref<Atlas> GetAtlas(const std::string& package, const std::string& id);
    void RemoveAtlas(const std::string& package, const std::string& id) {
        atlasDic.erase(package + "_" + id);
    }
    void ClearAtlas() { atlasDic.clear(); }

    /// See `SpriteAtlas::GetSprite`.
    Ref<Sprite> GetSprite(std::string_view package, std::string_view name,
                          std::optional<Vector2> pivot = std::nullopt,
                          SpriteAtlas::Margins remove = {}) const;
    static void AddSprite(ResourceConfig& resource, const Ref<SpriteAtlas>& atlas);
    void RemoveSprite(std::string_view package);

    /// Unloads the content and keeps the entry. `unload` also destroys what came out of an open
    /// bundle.
    void RemoveResource(std::string_view id, bool unload);
    void Remove(const std::string& id);

    /// Whether the group exists and all its files are on the device.
    bool IsDownload(std::string_view group) const;
    std::int64_t GetResSize(std::string_view group) const;

    /// How many of the group's bytes are on the device by now.
    std::int64_t GetDownloadSize(std::string_view group) const;
    static std::int64_t GetSysMemorySize();

    /// The lines of a table: the entry of that name, else the asset in the bundle "Config". Without
    /// the SDK, a file NAME.txt in the data folder stands in for that asset, so a designer can try
    /// a table.
    Lines GetConfigText(const std::string& name) const;

    /// The lines of a built-in text.
    static Lines GetPreConfigText(const std::string& name);

    std::string resourceConfigFileName = "Resource";

private:
    Ref<Object> GetAsset(std::string_view package, std::string_view id,
                         const WantedType& wanted) const;
    void AddManifestEntry(std::string_view entry, bool holdsViews);

    /// Null for an id of the group that the catalogue lacks.
    std::vector<ResourceEntry> EntriesOf(std::string_view group) const;

    StringMap<ResourceEntry> resourceDic;
    StringMap<std::vector<std::string>> manifestDic;
    StringMap<Ref<Atlas>> atlasDic;
    StringMap<std::string> uiPrefabPackageDic;
};

} // namespace tarnwick
