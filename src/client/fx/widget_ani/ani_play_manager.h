#pragma once

#include <map>
#include <memory>

#include "base/single.h"
#include "binding/runtime/value.h"

namespace tarnwick {

class BaseAni;
class Node;

/// Plays whatever animation an object of the interface has, clips or tweens, and tells when it has
/// ended, in real time. Codes that it does not know are ignored.
class AniPlayManager : public Single<AniPlayManager> {
public:
    using AniCallback = std::function<void(float length)>;

    /// Gives a code, which is above 0 and never given again.
    int AddAni(Node& node);
    void RemoveAni(int code);

    /// For clips `param` names the state, and without a name all states play. For tweens it tells
    /// whether to replay them from the beginning.
    void Play(int code, bool forward, AniCallback callback, const Value& param = {});

    /// The animation plays on.
    void RemoveCallback(int code);

    void Update();
    void Clear();

private:
    BaseAni* FindPlaying(int code) const;

    std::map<int, std::shared_ptr<BaseAni>> aniDict;
    std::vector<std::shared_ptr<BaseAni>> aniPlayList; ///< An entry stays after its end.
    int lastCode = 0;
};

} // namespace tarnwick
