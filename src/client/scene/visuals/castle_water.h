#pragma once

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Material;

/// Feeds the shader of the castle's water every frame: four standing waves, one to a component,
/// under two normal maps that drift. Angles are in degrees from the wind's.
class CastleWater final : public Component {
public:
    void Declare(Fields& fields) override;

    Ref<Material> mat;
    Ref<Node> sun; ///< Overhead when there is none.
    float windAngle = 0;

    Vector4 waveAngles{0, 17, 0, 0};
    Vector4 waveSpeeds{1, 3, 0, 0}; ///< Stored with scenes, though the waves do not travel.
    Vector4 waveScales{0.5f, 2, 0, 0};
    Vector4 waveLengths{8, 30, 10, 10};
    Vector4 waveExponents{1, 4, 1, 1};
    Vector4 waveOffsets;

    float normalMapAngle0 = 0;
    float normalMapAngle1 = 36;
    float normalMapSpeed0 = 0.5f;
    float normalMapSpeed1 = 0.3f;

private:
    void OnUpdate() override;

    /// The cosine and sine of that angle from the wind.
    Vector2 Heading(float angle) const;
    void SetWaves() const;
    void Drift(std::string_view normalMap, Vector2& offset, float angle, float speed);
    void SetLight() const;

    Vector2 normalMapOffset0;
    Vector2 normalMapOffset1;
};

} // namespace tarnwick
