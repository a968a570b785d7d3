#pragma once

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Label;

/// An amount that rises and fades. Its template has tweens on its own object and on the child
/// "Label", and it ends with the alpha tween.
class RisingTip : public Component {
protected:
    /// With a `target`, it stays over the point `lift` above that node of the scene.
    Label& Start(const std::string& text, const Ref<Node>& target, Vector3 lift);
    virtual void OnEnd() = 0;

    void OnLateUpdate() override;

private:
    Ref<Node> target;
    Vector3 lift;
};

/// What has been collected, over its building or at a place in the interface.
class ResourceHarvestTip final : public RisingTip {
public:
    /// A doubled amount has the colour `color`, given as "RRGGBB". A tip of the interface stays
    /// when it ends, and one of the scene goes back to the pool.
    void SetData(int value, const Ref<Node>& building, bool isDouble, std::string_view color,
                 bool inInterface);

    /// 0 once it has ended.
    int Value() const { return resValue; }

private:
    void OnEnd() override;

    int resValue = 0;
    bool isUI = false;
};

class ResourceHarvestDonteTip final : public RisingTip {
public:
    void SetData(int value, const Ref<Node>& building);

private:
    void OnEnd() override;
};

} // namespace tarnwick
