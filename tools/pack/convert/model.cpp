/*
 * Builds a GLB model from a JSON recipe of simple solids. For each copy of a part, AddPart makes a
 * unit solid, moves its corners into place and passes the faces to AddFace, which appends to the
 * one Triangles that all parts share. EncodeGlb then writes those arrays into a single buffer, and
 * needs at least one position, which ConvertModel makes sure of first.
 */
#include <sstream>

#include <tiny_gltf.h>

#include "base/color.h"
#include "pack/convert/converters.h"
#include "pack/convert/solids.h"
#include "pack/settings.h"

namespace tarnwick {

namespace {

constexpr int usualSides = 12;
constexpr int maxCopies = 1000;
constexpr double maxMeasure = 1e6;

// In the order of the names in ReadSolid, since the position of a choice there is cast to this
// type.
enum class Shape { Box, Cylinder, Cone, Roof, Sphere };

/// In glTF's right-handed space, with front faces counter-clockwise.
struct Triangles {
    // The three vectors of vertex data stay equally long; indices point into them, three to a
    // triangle.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
};

// A missing key gives `usual` on all three axes, without a check against `min`.
Vector3 ReadVector(const JsonValue& part, std::string_view key, float usual, double min) {
    const auto value = part.Find(key);
    if (!value) return Vector3(usual);
    const std::vector<JsonValue> items = value->Items();
    if (items.size() != 3) value->Fail("expected [x, y, z]");
    const auto read = [&](int i) { return ReadNumber(items[i], min, maxMeasure); };
    return {read(0), read(1), read(2)};
}

Solid ReadSolid(const JsonValue& part) {
    const auto count = part.Find("sides");
    const int sides = count ? ReadNumber(*count, 3, 64) : usualSides;
    switch (Shape(ReadChoice(part.At("shape"), {"box", "cylinder", "cone", "roof", "sphere"}))) {
        // Four sides make a box, whatever "sides" says.
        case Shape::Box: return MakeCylinder(4);
        case Shape::Cylinder: return MakeCylinder(sides);
        case Shape::Cone: return MakeCone(sides);
        case Shape::Roof: return MakeRoof();
        default: return MakeSphere(sides);
    }
}

// The corners may run either way round, so the winding is settled here: `inside` must lie within
// the convex body, and a normal that points towards it is flipped along with the order of the
// corners. This also undoes the reversal that mirroring in AddPart causes.
void AddFace(Triangles& mesh, Face face, Vector3 inside, Color color) {
    Vector3 normal = glm::normalize(glm::cross(face[1] - face[0], face[2] - face[0]));
    if (glm::dot(normal, face[0] - inside) < 0) {
        normal = -normal;
        std::ranges::reverse(face);
    }
    const std::uint32_t first = mesh.positions.size();
    // A fan around the first corner, which suits convex faces only. Four corners give the
    // triangles 0 1 2 and 0 2 3.
    for (std::uint32_t i = 2; i < face.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
    }
    mesh.positions.insert(mesh.positions.end(), face.begin(), face.end());
    // Growing the vector fills just the new places. Faces share no vertices, so each keeps its own
    // flat normal.
    mesh.normals.resize(mesh.positions.size(), normal);
    mesh.colors.resize(mesh.positions.size(), color);
}

void AddPart(Triangles& mesh, const JsonValue& part) {
    AllowOnlyKeys(part,
                  {"shape", "color", "position", "size", "rotation", "sides", "count", "step"});
    const auto color = Color::FromHtml(part.At("color").AsString());
    if (!color) part.At("color").Fail("expected a colour such as \"#a0522d\"");

    // Negating x mirrors the left-handed space of the recipe into that of glTF. It is applied
    // last, after size, rotation and position.
    const Matrix4 toRightHanded = Compose({}, {}, {-1, 1, 1});
    const Vector3 position = ReadVector(part, "position", 0, -maxMeasure);
    const Quaternion rotation = FromEuler(ReadVector(part, "rotation", 0, -maxMeasure));
    // The lower limit stays above zero, as a flattened solid would have faces without a usable
    // normal.
    const Vector3 size = ReadVector(part, "size", 1, 0.001);
    const Vector3 step = ReadVector(part, "step", 0, -maxMeasure);
    const auto countValue = part.Find("count");
    const int count = countValue ? ReadNumber(*countValue, 1, maxCopies) : 1;

    for (int copy = 0; copy < count; ++copy) {
        const Matrix4 place =
            toRightHanded * Compose(position + step * float(copy), rotation, size);
        // Each copy starts from a fresh solid, because its corners are overwritten by the placed
        // ones. With a step of [2, 0, 0], three copies stand 0, 2 and 4 from the position along x.
        for (Face& face : ReadSolid(part)) {
            for (Vector3& corner : face) corner = MultiplyPoint(place, corner);
            // The fourth column of the matrix is where the solid's origin lands, a point inside
            // each of the shapes.
            AddFace(mesh, face, place[3], *color);
        }
    }
}

/// Gives the index of the accessor.
template <class T>
int AddArray(tinygltf::Model& model, const std::vector<T>& values, int type) {
    const bool holdsIndices = type == TINYGLTF_TYPE_SCALAR;
    auto& bytes = model.buffers[0].data;
    auto& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    // Taken before the bytes are appended. A box has 36 indices and 24 corners, so its indices
    // fill bytes 0 to 143, its normals start at 144 and its colours at 432. All elements are made
    // of four-byte values, which keeps each view aligned.
    view.byteOffset = bytes.size();
    view.byteLength = values.size() * sizeof(T);
    view.target =
        holdsIndices ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
    const auto* first = reinterpret_cast<const unsigned char*>(values.data());
    bytes.insert(bytes.end(), first, first + view.byteLength);

    auto& accessor = model.accessors.emplace_back();
    accessor.bufferView = model.bufferViews.size() - 1;
    accessor.count = values.size();
    accessor.type = type;
    accessor.componentType =
        holdsIndices ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT : TINYGLTF_COMPONENT_TYPE_FLOAT;
    return model.accessors.size() - 1;
}

std::string EncodeGlb(const Triangles& mesh) {
    tinygltf::Model model;
    model.buffers.emplace_back();
    auto& primitive = model.meshes.emplace_back().primitives.emplace_back();
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.indices = AddArray(model, mesh.indices, TINYGLTF_TYPE_SCALAR);
    primitive.attributes["NORMAL"] = AddArray(model, mesh.normals, TINYGLTF_TYPE_VEC3);
    primitive.attributes["COLOR_0"] = AddArray(model, mesh.colors, TINYGLTF_TYPE_VEC4);
    // Positions go last, so that their accessor is the one at the back when the bounds are set
    // below. glTF requires those bounds for positions.
    primitive.attributes["POSITION"] = AddArray(model, mesh.positions, TINYGLTF_TYPE_VEC3);

    // Starting from a real position keeps the origin out of the bounds unless the model reaches
    // it.
    Bounds bounds{mesh.positions[0], mesh.positions[0]};
    for (const Vector3& position : mesh.positions) bounds.Include(position);
    model.accessors.back().minValues = {bounds.min.x, bounds.min.y, bounds.min.z};
    model.accessors.back().maxValues = {bounds.max.x, bounds.max.y, bounds.max.z};

    model.nodes.emplace_back().mesh = 0;
    model.scenes.emplace_back().nodes = {0};
    model.defaultScene = 0;
    std::ostringstream glb;
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, glb, /*prettyPrint=*/false,
                                                /*writeBinary=*/true);
    return glb.str();
}

} // namespace

FileSet ConvertModel(const std::filesystem::path& source, PackCache&) {
    const JsonValue recipe = ReadJsonFile(source);
    AllowOnlyKeys(recipe, {"parts"});
    Triangles mesh;
    for (const JsonValue& part : recipe.At("parts").Items()) AddPart(mesh, part);
    if (mesh.indices.empty()) recipe.Fail("the model has no parts");
    return {{source.filename().replace_extension(".glb"), EncodeGlb(mesh)}};
}

} // namespace tarnwick
