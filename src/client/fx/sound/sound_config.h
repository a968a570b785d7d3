#pragma once

#include "client/resources/config/config_manager.h"

namespace tarnwick {

/// One row of the sound table.
struct SoundConfig final : IConfig {
    /// Throws for a cell that is missing, or is not the number it should be.
    void Init(Cells datas) override;

    int id = 0;
    std::string name;
    int len = 1; ///< With more than one variant, the clips are NAME_1, NAME_2 and so on.
    bool loop = false;
    float volume = 1; ///< The table gives it in percent.
    int priority = 0; ///< The greatest number gives way first.
    int limit = 0;    ///< How many effects of this name may play at once.

    static constexpr ConfigAttribute<SoundConfig, int> key{"id", &SoundConfig::id};
};

} // namespace tarnwick
