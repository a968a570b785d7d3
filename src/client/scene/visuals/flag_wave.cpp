/*
 * A small grid is built on creation, and each frame the heights of its lower rows are rewritten
 * from a sine of the game time. Creation also finds the renderer, so the textures can be set only
 * after it.
 */
#include "client/scene/visuals/flag_wave.h"

#include "base/clock.h"
#include "client/scene/visuals/mesh_utils.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<FlagWave> registration;

constexpr int columns = 2;
constexpr int rows = 11;
// 7.7 is cut to 7, so rows 0 to 7 wave and rows 8 to 10 stay flat as the held edge.
constexpr int lastLooseRow = static_cast<int>(rows * 0.7f);

constexpr double waveSpeed = 3;
// In radians. Less 16 whole turns, 100 is about -0.53, so neighbouring rows are only slightly out
// of step.
constexpr double phasePerRow = 100;
constexpr double waveHeight = 0.03;

} // namespace

void FlagWave::SetFlag(const Ref<Texture>& flagBgTex, const Ref<Texture>& flagTex) {
    SetFlag(flagBgTex);
    meshRenderer->InstanceMaterial()->SetTexture("_FlagTex", flagTex);
}

void FlagWave::SetFlag(const Ref<Texture>& flagTex) {
    meshRenderer->InstanceMaterial()->SetTexture("_FlagBgTex", flagTex);
}

void FlagWave::OnCreate() {
    meshFilter = Owner().GetComponent<MeshFilter>();
    meshRenderer = Owner().GetComponent<MeshRenderer>();
    // Segments are one fewer than vertices each way. The update relies on this layout to get a row
    // from an index.
    MeshUtils::CreateMesh(*meshFilter, 0.72f, 0.8f, columns - 1, rows - 1);
}

void FlagWave::OnUpdate() {
    const double phase = waveSpeed * Clock::Instance().GameTime();
    std::vector<Vector3>& positions = meshFilter->mesh->Edit().positions;
    for (int i = 0; i < std::ssize(positions) && i / columns <= lastLooseRow; ++i) {
        const int row = i / columns;
        positions[i].y = std::sin(positions[i].z + phase + (rows - row) * phasePerRow) * waveHeight;
    }
    // The heights have changed the slopes, so the old normals no longer fit.
    meshFilter->mesh->RecalculateNormals();
}

} // namespace tarnwick
