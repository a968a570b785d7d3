#pragma once

#include "client/fx/widget_ani/ani_play_manager.h"

namespace tarnwick {

/// The animation of one object, as `AniPlayManager` plays it.
class BaseAni {
public:
    /// By its clips if the node has a clip player, and else by its tweens.
    static std::shared_ptr<BaseAni> For(Node& node, int code);

    virtual ~BaseAni() = default;
    virtual void Play(bool forward, const Value& param) = 0;

    /// Comes on every tick after the end. Only the first calls back.
    virtual void PlayEnd();
    bool HasEnded() const;

    int code = 0;
    Ref<Node> node;
    bool isRemove = false;
    AniPlayManager::AniCallback callback;

protected:
    void StartClock();

    float delayTime = 0; ///< How long it plays.

private:
    double aniPlayendTime = 0;
};

} // namespace tarnwick
