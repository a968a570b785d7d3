#pragma once

#include <string>
#include <vector>

#include "base/maths.h"
#include "engine/render/gl/gpu_object.h"

namespace tarnwick {

/// Where every shader finds the parts of a vertex.
enum Attribute {
    positionAttribute,
    normalAttribute,
    uvAttribute,
    lightmapUvAttribute,
    colorAttribute
};

struct PassState {
    enum class Blend { Off, Alpha, Premultiplied, Add, Multiply };
    enum class Depth { On, Test, Off }; ///< `Test` does not write.
    enum class Cull { Back, Front, Off };

    void Apply() const;

    Blend blend = Blend::Off;
    Depth depth = Depth::On;
    Cull cull = Cull::Back;
};

/// A linked program, and the uniforms that it wants.
struct ShaderPass {
    struct Number {
        std::string name;
        int location;
        int size;
        Vector4 fallback;
    };

    /// It reads the texture unit of its place in `samplers`.
    struct Sampler {
        std::string name;
        int texelSizeLocation;
    };

    /// The texts lack the declarations that every shader gets. Throws when they do not build.
    ShaderPass(PassState state, const std::string& vertexText, const std::string& fragmentText);

    PassState state;
    GpuObject program{GpuObject::Kind::Program};
    std::vector<Number> numbers;
    std::vector<Sampler> samplers;

    // The locations of what the engine sets itself; -1 for those that the pass does not use.
    int model = -1;
    int normalMatrix = -1;
    int viewProjection = -1;
    int cameraPosition = -1;
    int screenSize = -1;
    int time = -1;

private:
    void AddUniform(const std::string& name, unsigned type);
};

} // namespace tarnwick
