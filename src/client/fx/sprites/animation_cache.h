#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/object/ref.h"

namespace tarnwick {

class Sprite;
class SpriteAtlas;
struct AnimationData;

enum class ActionType : std::uint8_t {
    Stand = 1,
    Walk,
    Run,
    Atk01,
    Atk02,
    UAtk,
    Dead,
    Act01,
    Act02,
    Act03,
    Act04
};

/// Clockwise from up. Directions are passed as plain numbers.
enum class DirectionType { U = 1, RU, R, RD, D, LD, L, LU };

/// The cut frames of one loaded sheet, whose animations are named "ACTION_DIRECTION" by number.
class AnimationCache {
public:
    /// A frame that the sheet names and lacks is empty.
    using Frames = std::shared_ptr<const std::vector<Ref<Sprite>>>;

    explicit AnimationCache(Ref<SpriteAtlas> spriteAtlas) : spriteAtlas(std::move(spriteAtlas)) {}

    const Ref<SpriteAtlas>& Atlas() const { return spriteAtlas; }

    // Both are null for an animation that the sheet lacks, or that has no frames or no frame rate.
    const AnimationData* GetAnimationData(ActionType action, int direction) const;
    Frames GetSpriteDatas(ActionType action, int direction);

    /// Destroys the sheet and its texture, so sprites that are still shown draw nothing.
    void Dispose();

private:
    Ref<SpriteAtlas> spriteAtlas;
    std::map<std::pair<ActionType, int>, Frames> aniDic;
};

} // namespace tarnwick
