#pragma once

#include <vector>

#include "engine/render/assets/material.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace tarnwick {

class JsonValue;
struct DrawItem;

/// A component that cameras draw while it runs. A derived class that has its own `OnEnable` or
/// `OnDisable` calls the one here.
class Renderer : public Component, private Drawable {
public:
    ~Renderer() override;

    /// The materials in use, one a slot. Changing one changes it for all its users.
    const std::vector<Ref<Material>>& SharedMaterials() const;
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterials(std::vector<Ref<Material>> values);
    void SetSharedMaterial(Ref<Material> value); ///< Of the first slot.

    /// First puts a copy of its own in each slot that has none. The copies end with the renderer or
    /// when they are replaced, and a copy of the renderer starts from the originals.
    const std::vector<Ref<Material>>& InstanceMaterials();
    Ref<Material> InstanceMaterial(); ///< Of the first slot, and copies only that.

    /// In the world.
    virtual Bounds GetBounds() const = 0;

    std::string_view SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    void Declare(Fields& fields) override;

    int sortingOrder = 0;
    ShaderValues overrides; ///< Values for this renderer alone, before those of its materials.

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Only for cameras that show its layer. Whether they see it is for this function to ask.
    virtual void Draw(DrawList& list) = 0;

    /// An item with the material of `slot` and this renderer's order and overrides.
    DrawItem MakeItem(Vector3 center, std::size_t slot = 0) const;

    /// Gives the first slot the default material for sprites if it has none.
    void EnsureMaterial();

private:
    /// A layer's number, which content gives by name.
    struct SortingLayer {
        int value = 0;
    };

    friend void ReadValue(const JsonValue& json, SortingLayer& layer);

    void Submit(DrawList& list) final;
    void MakeInstance(std::size_t slot);
    void EndInstance(std::size_t slot);

    std::vector<Ref<Material>> materials;
    std::vector<Ref<Material>> inUse; ///< Empty until a slot has had a copy of its own.
    SortingLayer sortingLayer;
};

} // namespace tarnwick
