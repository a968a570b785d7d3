#pragma once

#include <string>
#include <vector>

#include "engine/render/assets/shader.h"
#include "engine/render/gl/shader_pass.h"

namespace tarnwick {

/// A shader's file, taken apart.
struct ShaderText {
    /// Each stage is whole, and numbers its lines as the file does.
    struct Pass {
        PassState state;
        std::string vertex;
        std::string fragment;
    };

    /// Throws an `Error` that names the faulty line.
    static ShaderText Parse(std::string_view text);

    std::string name;
    int renderQueue = Queues::geometry;
    ShaderValues defaults;
    std::vector<Pass> passes;
};

} // namespace tarnwick
