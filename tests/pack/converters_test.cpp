/*
 * Packs small sources of known content and measures what comes out: pixels of pictures, zero
 * crossings of a sound, volume and normals of a model. A test writes its sources, runs `PackInto`
 * and then reads the result with `Asset`. The expected numbers follow from the sources by hand,
 * with y counted from the bottom in the packed pictures.
 */
#include <tiny_gltf.h>

#include "base/image.h"
#include "pack_fixture.h"

namespace tarnwick {

namespace {

using Converters = PackFixture;

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 blue{0, 0, 255, 255};

// Counts from the sprite's lower left corner without clamping, so -1 or the sprite's width reads
// the border around it.
Color32 PixelOf(const Image& texture, const JsonValue& sprite, int x, int y) {
    return texture.At(sprite.At("x").AsInteger() + x, sprite.At("y").AsInteger() + y);
}

// Views the model's own bytes without a copy, so the span dies with the model. It needs data that
// lies unbroken in buffer 0 from the start of its view.
template <class T>
std::span<const T> ArrayOf(const tinygltf::Model& model, int accessor) {
    const auto& view = model.bufferViews[model.accessors[accessor].bufferView];
    return {reinterpret_cast<const T*>(&model.buffers[0].data[view.byteOffset]),
            model.accessors[accessor].count};
}

} // namespace

TEST_F(Converters, InvisiblePixelsOfADrawingTakeTheColourBesideThem) {
    // Red fills pixels 0 and 1. Pixel 2 touches them and takes red with alpha 0, so smoothing at
    // the edge mixes in no black; pixel 3 touches no red and stays zero.
    Source("bundles/A/Flag.svg", Svg(4, 1, "<rect width='2' height='1' fill='red'/>"));
    PackInto();
    EXPECT_THAT(Image::Decode(Asset("A", "Flag.png")).pixels,
                testing::ElementsAre(red, red, Color32{255, 0, 0, 0}, Color32{}));
}

TEST_F(Converters, AtlasSpritesCountFromTheBottomAndRepeatTheirEdges) {
    Source("bundles/A/Ui.atlas/Bar.svg", Svg(20, 8,
                                             "<rect width='20' height='8' fill='blue'/>"
                                             "<rect width='20' height='1' fill='red'/>"));
    Source("bundles/A/Ui.atlas/Dot.png", Image(30, 30, red).EncodePng());
    Source("bundles/A/Ui.atlas/atlas.json", R"({"borders": {"Bar": [1, 2, 3, 4]}})");
    PackInto();

    const Image texture = Image::Decode(Asset("A", "Ui.png"));
    const auto atlas = JsonValue::Parse(Asset("A", "Ui.json"), "").At("components").At("Atlas");
    const auto sprites = atlas.At("sprites").Items();
    ASSERT_EQ(sprites.size(), 2);
    EXPECT_EQ(sprites[0].At("border").ToText(), "[1,2,3,4]");
    // SVG counts y downwards, so the red row is row 7 here and row 6 is still blue. Positions (-1,
    // -1) and (20, 8) lie just outside the 20 by 8 sprite and repeat its corners.
    EXPECT_EQ(PixelOf(texture, sprites[0], -1, -1), blue);
    EXPECT_EQ(PixelOf(texture, sprites[0], 19, 6), blue);
    EXPECT_EQ(PixelOf(texture, sprites[0], 20, 8), red);
    EXPECT_EQ(PixelOf(texture, sprites[1], 29, 29), red);
}

TEST_F(Converters, SheetCutsStripsAndTrimsFrames) {
    Source("bundles/A/Units.sheet/walk.svg",
           Svg(20, 10, "<rect x='12' y='1' width='3' height='4' fill='blue'/>"));
    Source("bundles/A/Units.sheet/sheet.json",
           R"({"animations": {"walk": {"strip": 2, "frameRate": 8}}})");
    PackInto();

    const auto config = JsonValue::Parse(Asset("A", "config.json"), "");
    EXPECT_EQ(config.At("animations").ToText(),
              R"([{"name":"walk","totalFrame":2,"frameRate":8,"frames":["walk_0","walk_1"]}])");
    // The strip is cut into two frames 10 wide. The rectangle at x 12 falls in the second, at 12 -
    // 10 = 2, and its bottom lies 10 - (1 + 4) = 5 above the frame's.
    const JsonValue frame = config.At("datas").Items().at(1);
    EXPECT_THAT(frame.ToText(), testing::EndsWith(R"("w":3,"h":4,"ox":2,"oy":5,"sw":10,"sh":10})"));
    EXPECT_EQ(PixelOf(Image::Decode(Asset("A", "Units.png")), frame, 2, 3), blue);
    EXPECT_THAT(Packed("package/Resource.txt"), testing::HasSubstr("A\tGameRes/\t.ab\t2\t"));
}

TEST_F(Converters, SoundHasThePitchesAndLengthsOfItsNotes) {
    Source("bundles/A/Tune.sound", R"({"voices": [{"notes": "A4 - Bb5:2", "length": 0.5}]})");
    PackInto();

    // The samples follow a WAV header of 44 bytes. The four beats are one for A4, one for the rest
    // and two for Bb5.
    const std::string data = Asset("A", "Tune.wav").substr(44);
    const std::size_t beat = 22050 / 2;
    ASSERT_EQ(data.size(), 4 * beat * sizeof(std::int16_t));
    // Counts falls through zero, of which a tone has one per cycle. A4 at 440 Hz for half a second
    // gives 220, Bb5 at 932 Hz for a full second 932.
    const auto cycles = [&](std::size_t from, std::size_t to) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(data.data());
        int count = 0;
        for (auto i = from * beat + 1; i < to * beat; ++i)
            count += samples[i - 1] > 0 && samples[i] <= 0;
        return count;
    };
    EXPECT_NEAR(cycles(0, 1), 220, 2);
    EXPECT_EQ(cycles(1, 2), 0);
    EXPECT_NEAR(cycles(2, 4), 932, 2);
}

TEST_F(Converters, ModelsAreClosedFaceOutwardAndAreMirroredIntoGltfSpace) {
    // Volumes in a box of side 1, such as pi/4 for the cylinder and pi/6 for the sphere. The size
    // 2 by 1 by 3 multiplies them by 6.
    const std::pair<const char*, double> unitVolumes[] = {
        {"box", 1}, {"roof", 0.5}, {"cylinder", 0.785}, {"cone", 0.262}, {"sphere", 0.524}};
    for (auto [shape, unitVolume] : unitVolumes) {
        Source("bundles/A/Hut.model", fmt::format(R"({{"parts": [{{"shape": "{}", "sides": 64,
            "color": "red", "position": [5, 0, 0], "size": [2, 1, 3], "rotation": [0, 90, 0]}}]}})",
                                                  shape));
        PackInto();
        const std::string glb = Asset("A", "Hut.glb");
        tinygltf::Model model;
        std::string error;
        ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(
            &model, &error, &error, reinterpret_cast<const unsigned char*>(glb.data()), glb.size()))
            << error;

        auto& primitive = model.meshes.at(0).primitives.at(0);
        const auto indices = ArrayOf<std::uint32_t>(model, primitive.indices);
        const auto positions = ArrayOf<Vector3>(model, primitive.attributes.at("POSITION"));
        const auto normals = ArrayOf<Vector3>(model, primitive.attributes.at("NORMAL"));
        double volume = 0;
        // Adds the signed volumes of the tetrahedra between the origin and the triangles. The sum
        // is the solid's volume if the surface is closed and its faces turn outward; a hole or a
        // flipped face shifts it.
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vector3 a = positions[indices[i]];
            const Vector3 area =
                cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
            volume += dot(a, area) / 6;
            ASSERT_THAT(normals[indices[i]], IsNear(normalize(area), 0.01)) << shape;
        }
        EXPECT_NEAR(volume, unitVolume * 6, 0.02) << shape;
        // The turn by 90 degrees lays the length 3 along x, and mirroring moves the centre from 5
        // to -5, which gives -5 - 1.5 = -6.5. Unmirrored it would be 3.5.
        EXPECT_NEAR(model.accessors[primitive.attributes["POSITION"]].minValues[0], -6.5, 1e-3);
        EXPECT_EQ(ArrayOf<Color>(model, primitive.attributes.at("COLOR_0")).back(),
                  (Color{1, 0, 0}));
    }
}

} // namespace tarnwick
