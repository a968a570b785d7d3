/*
 * Gives out the assets of one set of files, importing each when it is first asked for and keeping
 * a handle to it. Load looks in this source alone, Find also in other bundles and the built-in
 * assets, and Resolve turns a name within a JSON file into an object or fails there. Files may
 * share an asset name, and the wanted type decides between them.
 */
#include "engine/assets/asset_source.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/assets/asset.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/importer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {

std::string AssetNameOf(const std::string& fileName) {
    // Cuts at the first dot after the last slash: "a.b/Hero.skel.json" becomes "a.b/Hero". Without
    // a slash, `rfind` gives `npos`, and adding 1 wraps it to 0.
    return fileName.substr(0, fileName.find('.', fileName.rfind('/') + 1));
}

std::string_view ExtensionOf(std::string_view fileName) {
    // From the last dot on, or empty when there is none, since `npos` is brought down to the size.
    return fileName.substr(std::min(fileName.rfind('.'), fileName.size()));
}

} // namespace

AssetSource::AssetSource(std::string id, const std::vector<std::string>& fileNames, FileReader read)
    : id(std::move(id)), read(std::move(read)) {
    // JSON files go in first, so they are tried before their namesakes of other kinds.
    for (const bool isJson : {true, false}) {
        for (const std::string& fileName : fileNames) {
            if (fileName.ends_with(".json") != isJson) continue;
            filesByAssetName.emplace(AssetNameOf(fileName), File{fileName});
        }
    }
}

Ref<Object> AssetSource::Load(std::string_view name, const WantedType& wanted) {
    for (auto [at, end] = filesByAssetName.equal_range(name); at != end; ++at) {
        File& file = at->second;
        // A file that is being read may refer to its namesake, as an atlas does to its texture.
        if (!file.asset && IsOpen() && !file.isImporting) file.asset = Import(file);
        if (file.asset && wanted.matches(*file.asset)) return file.asset;
    }
    return nullptr;
}

Ref<Object> AssetSource::Import(File& file) {
    const Importer::Function importer = Importer::Find(ExtensionOf(file.name));
    if (!importer) return nullptr;

    file.isImporting = true;
    // Clears the mark on an exception too; otherwise the file could never be imported again.
    const ScopeExit end = [&] { file.isImporting = false; };
    const std::string origin = id + "/" + file.name;
    try {
        const std::string name = AssetNameOf(file.name.substr(file.name.rfind('/') + 1));
        AssetFile input{name, origin, read(file.name), *this};
        const Ref<Object> object = importer(input);
        if (const Ref<Asset> asset = object.As<Asset>()) asset->SetName(name);
        return object;
    } catch (const std::exception& exception) {
        const std::string_view problem = exception.what();
        // Puts the file's origin in front unless the message already begins with it.
        problem.starts_with(origin) ? Log::Error(problem) : Log::Error("{}: {}", origin, problem);
        return nullptr;
    }
}

std::vector<std::string> AssetSource::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : filesByAssetName) {
        // Namesakes lie next to each other in the map, so comparing with the last name is enough.
        if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
}

Ref<Object> AssetSource::Resolve(const JsonValue& name, const WantedType& wanted) {
    const std::string_view text = name.AsString();
    if (Ref<Object> asset = Find(text, wanted)) return asset;
    // No asset matched, so a component may be wanted: the first fitting one on the scene object of
    // that name is taken.
    if (const auto carrier = Find(text, WantedType::Of<SceneObject>()).As<SceneObject>()) {
        for (const Ref<Component>& component : carrier->GetComponents<Component>()) {
            if (wanted.matches(*component)) return component;
        }
    }
    name.Fail(fmt::format("there is no {} \"{}\"", TypeName(*wanted.type), text));
}

Ref<Object> AssetSource::Find(std::string_view name, const WantedType& wanted) {
    AssetLibrary& library = AssetLibrary::Instance();
    // "ui:Icon" asks only the bundle "ui", with no fallback to this source or the built-in assets.
    if (const std::size_t colon = name.find(':'); colon != name.npos) {
        return library.LoadFromBundle(name.substr(0, colon), name.substr(colon + 1), wanted);
    }
    const Ref<Object> own = Load(name, wanted);
    return own ? own : library.LoadBuiltin(name, wanted);
}

void AssetSource::DestroyLoadedAssets() {
    for (auto& [name, file] : filesByAssetName) {
        if (file.asset) file.asset->DestroyNow();
    }
}

bool AssetSource::ForgetUnusedAssets() {
    bool hasAssets = false;
    for (auto& [name, file] : filesByAssetName) {
        auto* const tree = dynamic_cast<SceneObject*>(file.asset.Get());
        // Lets go when this is the last handle, except for a scene object whose tree is still in
        // use. The entry stays, so an open source can import the file again.
        if (file.asset.IsOnlyHandle() && !(tree && World::IsCarrierInUse(*tree)))
            file.asset = nullptr;
        hasAssets |= static_cast<bool>(file.asset);
    }
    return hasAssets;
}

} // namespace tarnwick
