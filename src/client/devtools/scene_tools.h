#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

/// Draws the grid of diamond tiles over the terrain of its object.
class TerrainHelper final : public Component {
public:
    void Declare(Fields& fields) override;

    float tileSize = 5;
    bool drawGrid = true;

private:
    void OnUpdate() override;
};

/// Marks an object with the tile that it stands on.
class TerrainTileIndex final : public Component {
public:
    void Declare(Fields& fields) override;

    int posIndexX = 0;
    int posIndexY = 0;
};

/// Writes the screen to "ScreenShot.png" in the data folder each time it is enabled.
class ScreenShot final : public Component {
public:
    /// Cuts a picture into square tiles, counted from the bottom left, in the data folder's
    /// "splitImage".
    static void SplitImage(const std::string& imagePath, int imageWidth, int imageHeight,
                           int outImageSize);

private:
    void OnEnable() override;
};

class Navigator final : public Component {
public:
    /// Loads a scene by its index, behind the back of the scene states.
    static void NavigateTo(int level);
};

} // namespace tarnwick
