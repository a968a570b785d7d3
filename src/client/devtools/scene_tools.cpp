/*
 * Holds separate scene components that share no state: a diamond grid drawn over a terrain, a pair
 * of tile indices, a screenshot and picture cutter, and a scene loader. The grid is worked out
 * anew on each update from the terrain's size. Pictures go below the persistent data folder, a
 * screenshot on enabling and tiles when SplitImage is called.
 */
#include "client/devtools/scene_tools.h"

#include "base/error.h"
#include "base/files.h"
#include "base/image.h"
#include "client/resources/files/file_utils.h"
#include "engine/object/fields.h"
#include "engine/render/debug_lines.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/terrain.h"

namespace tarnwick {

namespace {

const Registration<TerrainHelper> gridRegistration;
const Registration<TerrainTileIndex> tileRegistration;
const Registration<ScreenShot> screenShotRegistration;
const Registration<Navigator> navigatorRegistration;

constexpr Color gridColor{0, 1, 0};

void DrawDiamond(const Node& ground, Vector3 center, float reach) {
    // The corners go round in order, so each joins to the next and the modulo closes the shape.
    // `reach` is half the tile's diagonal.
    const Vector3 corners[] = {-Axis::right, -Axis::forward, Axis::right, Axis::forward};
    for (int i = 0; i < 4; ++i) {
        DebugLines::Instance().Add(ground.TransformPoint(center + corners[i] * reach),
                                   ground.TransformPoint(center + corners[(i + 1) % 4] * reach),
                                   gridColor, 0);
    }
}

} // namespace

void TerrainHelper::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("tileSize", tileSize);
    fields("drawGrid", drawGrid);
}

void TerrainHelper::OnUpdate() {
    const Ref<Terrain> terrain = Owner().GetComponent<Terrain>();
    // With a tile size of 0 the loops below would never end.
    if (!drawGrid || !terrain || tileSize <= 0) return;
    const float half = tileSize / 2;
    for (int column = 0; half * column < terrain->size.x; ++column) {
        // Odd columns begin half a tile further along, so that the diamonds interlock. With a size
        // of 5, column 0 has centres 0, 5 and 10 from the size.z edge, and column 1, which is 2.5
        // across, has them at 2.5 and 7.5.
        for (int row = column % 2; half * row < terrain->size.z; row += 2) {
            DrawDiamond(GetNode(), {half * column, 0, terrain->size.z - half * row}, half);
        }
    }
}

void TerrainTileIndex::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("posIndexX", posIndexX);
    fields("posIndexY", posIndexY);
}

void ScreenShot::SplitImage(const std::string& imagePath, int imageWidth, int imageHeight,
                            int outImageSize) {
    // Without a positive step the loops below would never reach the picture's edge.
    if (outImageSize <= 0) throw Error("tiles cannot be {} pixels a side", outImageSize);
    const Image image = Image::Decode(ReadWholeFile(imagePath));
    const std::string folder = FileUtils::PersistentDataPath("splitImage/");

    for (int column = 0, x = 0; x < imageWidth; ++column, x += outImageSize) {
        for (int row = 0, y = 0; y < imageHeight; ++row, y += outImageSize) {
            // The last tile is cut to what is left: a width of 1000 in tiles of 300 gives 300,
            // 300, 300 and 100.
            Image tile(std::min(outImageSize, imageWidth - x),
                       std::min(outImageSize, imageHeight - y));
            // The negative offset brings this tile's part of the picture to the tile's own origin.
            tile.Paste(image, -x, -y);
            // The row comes before the column: the second tile of the first row is "map__0_1.png".
            FileUtils::WriteFile(fmt::format("{}map__{}_{}.png", folder, row, column),
                                 tile.EncodePng());
        }
    }
    // The size is recorded as passed in, which is also what the loops go by, and not as decoded.
    FileUtils::WriteFile(
        folder + "mapSplitData",
        fmt::format(R"({{"mapName":"map_","imageWidth":{},"imageHeight":{},"outImageSize":{}}})",
                    imageWidth, imageHeight, outImageSize));
}

void ScreenShot::OnEnable() {
    Graphics::SaveScreenshot(FileUtils::PersistentDataPath("ScreenShot.png"));
}

void Navigator::NavigateTo(int level) {
    SceneLoader::Instance().Load(level);
}

} // namespace tarnwick
