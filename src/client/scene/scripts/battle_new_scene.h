#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// The scripts' anchor in a battle.
class BattleNewScene final : public Component {
public:
    void Init();
    void Dispose();
};

} // namespace tarnwick
