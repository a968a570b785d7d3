/*
 * Turns a JSON file into an asset according to its "type" key. Templates and scenes are built by a
 * TreeReader, and a scene then wraps the tree; other types come from their registered factory and
 * are filled field by field.
 */
#include "engine/assets/asset_source.h"
#include "engine/assets/importer.h"
#include "engine/assets/tree_reader.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

Ref<Asset> ReadAsset(const JsonValue& json, AssetFile& file) {
    const JsonValue typeName = json.At("type");
    const ObjectType* type = ObjectType::Find(typeName.AsString());
    std::unique_ptr<Object> object = type && type->create ? type->create() : nullptr;
    // The cast of a null pointer gives null, so this also refuses an unknown type and one that has
    // no factory.
    if (!dynamic_cast<Asset*>(object.get())) typeName.Fail("there is no such kind of asset");

    std::unique_ptr<Asset> asset(static_cast<Asset*>(object.release()));
    asset->SetName(file.name);
    Record(*asset).Read(json, file.source, "type");
    // Runs after the name and the fields are set, so the hook sees a complete asset.
    asset->OnLoaded();
    return Asset::Adopt(std::move(asset));
}

const Importer jsonImporter({".json"}, [](AssetFile& file) -> Ref<Object> {
    const JsonValue json = JsonValue::Parse(file.bytes, file.origin);
    const std::string& type = json.At("type").AsString();
    if (type != "Template" && type != "Scene") return ReadAsset(json, file);

    const Ref<SceneObject> tree = TreeReader(file.source).Read(json, file.name);
    if (type == "Scene") return Asset::Create<Scene>(tree);
    return tree;
});

} // namespace

} // namespace tarnwick
