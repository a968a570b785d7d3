#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Material;
class Node;
class ParticleSystem;
class SceneObject;

/// The handle of one effect. Until its instance exists, it only keeps what it is told.
class ParticleEntity : public std::enable_shared_from_this<ParticleEntity> {
public:
    using OnPlayEnd = std::function<void()>;

    // The values of `time` that are no moment.
    static constexpr float ownPlayTime = 0;
    static constexpr float untimed = -1;

    ParticleEntity(std::string package, std::string id, bool isUI, OnPlayEnd endCall);

    /// Makes the instance, if its template is loaded.
    void Create();

    /// A `seconds` above 0 counts from now. A `renderQueue` above 0 is forced on the instance.
    void SetData(float seconds, const Ref<Node>& newParent, bool destroysAtEnd, int renderQueue);

    /// Applies all that it has been told.
    void SetData();

    void Play() { SetPlaying(true); }
    void StopPlay() { SetPlaying(false); }

    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetScale(Vector3 value);

    /// Multiplies an interface effect by the size of the interface's camera, each time again.
    void SetScale();

    /// Draws it just above or below a widget.
    void SetFollowWidget(const Ref<SceneObject>& widget, int drawCallOffset);

    /// Shares each system's opacity out over `DeadWatiTime` steps.
    void SetReduceList();

    /// One step of the fade. 0 when it is over, else 1.
    float DeadTimeToRemove();

    /// Parks the instance and calls the end callback. Its placement stays for its next user.
    void Clear();

    /// `Clear`, and the instance is destroyed.
    void Disopse();

    /// How long its template plays by itself; -1 if that loops.
    float PlayTime() const { return playTime; }
    int RenderQueueIndex() const { return renderQueueIndex; }

    std::string id;
    std::string package;
    bool isUI;
    double time = ownPlayTime; ///< The game time of its end.
    bool isDestroy = false;
    bool isPlaying = true;
    Ref<SceneObject> obj;
    Ref<Node> transform;
    std::vector<Ref<ParticleSystem>> psList;
    Ref<Node> parent;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    float DeadWatiTime = 0; ///< The length of a fade, in frames.

private:
    struct Fade {
        Ref<Material> material;
        float startAlpha = 0;
        float step = 0;
    };

    void SetPlaying(bool playing);
    void FollowWidget() const;

    float playTime = 0;
    bool hasRotation = false;
    int renderQueueIndex = 0;
    std::vector<Fade> ReduceList;
    OnPlayEnd onPlayEnd;
    Ref<SceneObject> uiDrawCallFollowTarget;
    int uiDrawCallFollowOffset = 0;
};

} // namespace tarnwick
