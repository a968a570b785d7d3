/*
 * Keeps a catalogue of entries by id and answers from whatever content an entry holds at the
 * moment. An entry's data is a variant, so a lookup finds the entry and then asks for one
 * alternative; an unknown id, an unloaded entry and another kind of content all end in the same
 * empty answer. InitResource fills the catalogue from a text that must be loaded already, and
 * InitManifest reads manifest texts out of catalogue entries, so those must be loaded before it
 * runs. Group queries take their ids from LoadManager and look them up here.
 */
#include "client/resources/catalogue/resource_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "client/core/global.h"
#include "client/core/utils/log.h"
#include "client/resources/files/file_utils.h"
#include "client/resources/loading/load_manager.h"
#include "client/ui/helper/tips.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/bundle.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "widgets/sprites/atlas.h"

namespace tarnwick {

namespace {

// The lines are copied because the views point into `text`, which can be a temporary, as when
// GetConfigText passes on the result of ReadFile. Empty text counts as no table at all.
ResourceManager::Lines ToLines(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::vector<std::string_view> lines = SplitLines(WithoutByteOrderMark(text));
    return std::vector<std::string>(lines.begin(), lines.end());
}

} // namespace

ResourceEntry ResourceManager::Find(std::string_view id) const {
    const auto found = resourceDic.find(id);
    return found == resourceDic.end() ? nullptr : found->second;
}

// Entries are shared pointers, so whoever still holds a replaced entry keeps it alive, but lookups
// here no longer reach it.
void ResourceManager::Add(const ResourceEntry& resource) {
    resourceDic[resource->id] = resource;
}

ResourceEntry ResourceManager::Add(const std::string& id, const std::string& path,
                                   const std::string& extension) {
    return resourceDic[id] = std::make_shared<ResourceConfig>(id, path, extension);
}

void ResourceManager::InitResource() {
    const std::string* text = GetResource<std::string>(resourceConfigFileName);
    if (!text) return;

    // A restart finds the catalogue filled. Its entries stay, and are not repeats to complain of.
    StringMap<ResourceEntry> packaged;
    ParserResource(*text, packaged);
    resourceDic.merge(packaged);
    // This has to come after the parsing, since `text` points into the entry that is dropped here.
    Remove(resourceConfigFileName);
}

void ResourceManager::ParserResource(std::string_view text, StringMap<ResourceEntry>& map) {
    for (const ResourceEntry& entry : ParseCatalogue(text)) {
        if (!map.emplace(entry->id, entry).second) GameUtils::LogError("资源配置重复" + entry->id);
    }
}

void ResourceManager::InitManifest() {
    // A restart reads the manifests again, and must find neither map filled.
    manifestDic.clear();
    uiPrefabPackageDic.clear();
    for (const ResourceEntry& manifest : EntriesOf("Manifest")) {
        const std::string* text = manifest ? std::get_if<std::string>(&manifest->data) : nullptr;
        if (!text) continue;
        // A text "a,b,c;d,e" describes bundle a with b and c, and bundle d with e. Only under the
        // id "UIManifest" are the names after the first also recorded as views.
        for (std::string_view entry : Split(*text, ';')) {
            AddManifestEntry(entry, manifest->id == "UIManifest");
        }
    }
}

// The bundle's own name stays at the front of its list, so the assets start at index 1. A bundle
// that turns up again is logged and skipped whole, views included, whereas a view listed under two
// bundles goes to the later one.
void ResourceManager::AddManifestEntry(std::string_view entry, bool holdsViews) {
    const std::vector<std::string_view> names = Split(entry, ',');
    const std::string bundle(names[0]);
    if (!manifestDic.try_emplace(bundle, names.begin(), names.end()).second) {
        return GameUtils::LogError("manifestDic ContainsKey key==== " + bundle);
    }
    if (!holdsViews) return;
    for (std::string_view view : std::span(names).subspan(1)) {
        uiPrefabPackageDic[std::string(view)] = bundle;
    }
}

// The pointer leads into manifestDic, so it must not be kept across InitManifest, which clears
// that map.
const std::vector<std::string>* ResourceManager::GetManifest(std::string_view id) const {
    const auto found = manifestDic.find(id);
    return found == manifestDic.end() ? nullptr : &found->second;
}

std::string ResourceManager::GetUIPrefabPackage(std::string_view viewName) const {
    const auto found = uiPrefabPackageDic.find(viewName);
    return found == uiPrefabPackageDic.end() ? "" : found->second;
}

bool ResourceManager::HasResource(std::string_view id) const {
    const ResourceEntry entry = Find(id);
    return entry && entry->IsLoaded();
}

Ref<Object> ResourceManager::GetResource(std::string_view package, std::string_view id) const {
    const AssetMap* assets = GetResource<AssetMap>(package);
    if (!assets) return nullptr;
    const auto found = assets->find(id);
    return found == assets->end() ? nullptr : found->second;
}

Ref<SceneObject> ResourceManager::GetResourceGO(std::string_view package,
                                                std::string_view id) const {
    const Ref<SceneObject> original = GetResource(package, id).As<SceneObject>();
    return original ? SceneObject::Instantiate(*original) : nullptr;
}

Ref<Bundle> ResourceManager::GetBundle(std::string_view package) const {
    const Ref<Bundle>* bundle = GetResource<Ref<Bundle>>(package);
    return bundle ? *bundle : nullptr;
}

Ref<Object> ResourceManager::GetABResource(std::string_view package, std::string_view id) const {
    const Ref<Bundle> bundle = GetBundle(package);
    return bundle ? bundle->Load(id) : nullptr;
}

// An open bundle loads the asset by the wanted type. For an unpacked one the type plays no part in
// the lookup, and the public template casts the result.
Ref<Object> ResourceManager::GetAsset(std::string_view package, std::string_view id,
                                      const WantedType& wanted) const {
    const Ref<Bundle> bundle = GetBundle(package);
    return bundle ? bundle->Load(id, wanted) : GetResource(package, id);
}

Ref<Atlas> ResourceManager::GetAtlas(const std::string& package, const std::string& id) {
    const std::string key = package + "_" + id;
    if (const auto found = atlasDic.find(key); found != atlasDic.end()) return found->second;
    const Ref<Bundle> bundle = GetBundle(package);
    if (!bundle) return nullptr;
    // Every template is looked at, not just the one asked for, so later requests for its
    // neighbours are answered from the cache. Of templates that share a name the first stays. A
    // name that is not found leaves no mark, so asking again loads the bundle's templates again.
    for (const Ref<SceneObject>& original : bundle->LoadAll<SceneObject>()) {
        const Ref<Atlas> atlas = original->GetComponent<Atlas>();
        if (atlas) atlasDic.try_emplace(package + "_" + original->Name(), atlas);
    }
    const auto found = atlasDic.find(key);
    return found == atlasDic.end() ? nullptr : found->second;
}

Ref<Sprite> ResourceManager::GetSprite(std::string_view package, std::string_view name,
                                       std::optional<Vector2> pivot,
                                       SpriteAtlas::Margins remove) const {
    const Ref<SpriteAtlas>* atlas = GetResource<Ref<SpriteAtlas>>(package);
    return atlas && *atlas ? (*atlas)->GetSprite(name, pivot, remove) : nullptr;
}

// The maps are built before the atlas is stored, because its lookups by name go through them. A
// null atlas leaves the entry as it was.
void ResourceManager::AddSprite(ResourceConfig& resource, const Ref<SpriteAtlas>& atlas) {
    if (!atlas) return;
    atlas->BuildMaps();
    resource.data = atlas;
}

void ResourceManager::RemoveSprite(std::string_view package) {
    const Ref<SpriteAtlas>* atlas = GetResource<Ref<SpriteAtlas>>(package);
    if (!atlas) return;
    // Release comes before the reset, because `atlas` points into the data that the next line
    // clears.
    if (*atlas) (*atlas)->Release();
    Find(package)->data = {};
}

// The entry holds one kind of content at a time, so at most one of the three steps below finds
// something to free. Each passes over content that is not its own, and an entry that is not loaded
// goes through unchanged.
void ResourceManager::RemoveResource(std::string_view id, bool unload) {
    Log::Info("RemoveResource {}", id);
    const ResourceEntry entry = Find(id);
    if (!entry) return;

    RemoveSprite(id);
    if (const Ref<Bundle> bundle = GetBundle(id)) bundle->Unload(unload);
    if (const AssetMap* assets = std::get_if<AssetMap>(&entry->data)) {
        for (const auto& [name, asset] : *assets) {
            if (asset) asset->DestroyNow();
        }
    }
    // The assets are destroyed first, as this drops the map that leads to them.
    entry->data = {};
}

void ResourceManager::Remove(const std::string& id) {
    RemoveResource(id, true);
    resourceDic.erase(id);
}

// An id without an entry keeps its place as null, so that callers can tell an incomplete group:
// IsDownload then says no, while the size queries count it as 0. An unknown group gives an empty
// list.
std::vector<ResourceEntry> ResourceManager::EntriesOf(std::string_view group) const {
    std::vector<ResourceEntry> entries;
    if (const auto* ids = LoadManager::Instance().GetResGroup(group)) {
        for (const std::string& id : *ids) entries.push_back(Find(id));
    }
    return entries;
}

// A positive size marks a file that is on the device. The group is tested on its own because
// all_of is true for an empty list, which would report an unknown group as present.
bool ResourceManager::IsDownload(std::string_view group) const {
    return LoadManager::Instance().GetResGroup(group) &&
           std::ranges::all_of(EntriesOf(group),
                               [](const ResourceEntry& entry) { return entry && entry->size > 0; });
}

std::int64_t ResourceManager::GetResSize(std::string_view group) const {
    std::int64_t total = 0;
    for (const ResourceEntry& entry : EntriesOf(group)) total += entry ? std::abs(entry->size) : 0;
    return total;
}

// A file on the device counts in full and another by its progress. Sizes 100 and -200, the second
// at 0.25, give 100 + 50 = 150, where GetResSize gives 300. Fractions are summed as they are and
// cut off once at the end.
std::int64_t ResourceManager::GetDownloadSize(std::string_view group) const {
    double total = 0;
    for (const ResourceEntry& entry : EntriesOf(group)) {
        if (!entry) continue;
        const double fraction =
            entry->size > 0 ? 1 : LoadManager::Instance().GetProgress(entry->id);
        total += std::abs(entry->size) * fraction;
    }
    return TruncateToInt<std::int64_t>(total);
}

std::int64_t ResourceManager::GetSysMemorySize() {
    // The value is widened before the shift, since 4096 megabytes are already 4294967296 bytes,
    // too many for 32 bits.
    return std::int64_t{Device::Instance().memoryMegabytes} << 20;
}

// An entry whose text is empty is treated like a missing one, so the search goes on to the other
// sources. The name is checked before the disk is asked about the file, so one that leads out of
// the data folder goes straight to the bundle.
ResourceManager::Lines ResourceManager::GetConfigText(const std::string& name) const {
    const std::string* text = GetResource<std::string>(name);
    if (text && !text->empty()) return ToLines(*text);

    const std::string trialFile = FileUtils::PersistentDataPath(name + ".txt");
    if (!Global::Instance().isUseSdk && StaysInsideFolder(name) && FileUtils::Exists(trialFile)) {
        UIHelper::Tip("测试加载 " + name + "成功");
        return ToLines(FileUtils::ReadFile(trialFile));
    }
    const Ref<TextAsset> asset = GetAsset<TextAsset>("Config", name);
    return asset ? ToLines(asset->Text()) : std::nullopt;
}

ResourceManager::Lines ResourceManager::GetPreConfigText(const std::string& name) {
    const auto asset = AssetLibrary::Instance().LoadBuiltin<TextAsset>(name);
    return asset ? ToLines(asset->Text()) : std::nullopt;
}

} // namespace tarnwick
