#pragma once

#include <vector>

#include "engine/object/fields.h"

namespace tarnwick {

class SceneObject;

/// Builds scene objects from their JSON descriptions (see docs/content.md). All objects and
/// components exist before any field is read, so a field may refer to one further down the file.
class TreeReader final : private ReadContext {
public:
    /// `assets` resolves the names of assets and templates.
    explicit TreeReader(ReadContext& assets) : assets(assets) {}

    /// A new template. Throws for a fault, and then leaves nothing behind.
    Ref<SceneObject> Read(const JsonValue& json, const std::string& name);

private:
    SceneObject& Make(const JsonValue& json, SceneObject& parent);
    void Describe(SceneObject& object, const JsonValue& json);
    void AddComponents(SceneObject& object, const JsonValue& json);
    /// The first `inheritedChildren` children of `parent` came from its template.
    void AddChildren(SceneObject& parent, const JsonValue& list, int inheritedChildren);
    Ref<Object> Resolve(const JsonValue& name, const WantedType& wanted) override;

    ReadContext& assets;
    Ref<SceneObject> root;
    std::vector<std::pair<Ref<Object>, JsonValue>> unreadComponents;
};

} // namespace tarnwick
