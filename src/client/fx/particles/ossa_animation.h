#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Plays the animations of the skeleton on its object, for the scripts.
class OssaAnimation final : public Component {
public:
    void PlayAni(int index, std::string_view name, bool isLoop);
};

} // namespace tarnwick
