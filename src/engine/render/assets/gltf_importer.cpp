#include <cstring>
#include <numeric>

#include <tiny_gltf.h>

#include "base/error.h"
#include "base/text.h"
#include "engine/assets/importer.h"
#include "engine/render/assets/mesh.h"

namespace tarnwick {

namespace {

template <class T>
const T& Item(const std::vector<T>& list, int index, std::string_view kind) {
    if (index < 0 || index >= std::ssize(list)) throw Error("there is no {} {}", kind, index);
    return list[index];
}

/// The elements of an accessor, which is known to lie inside its buffer.
class Elements {
public:
    Elements(const tinygltf::Model& model, int index)
        : accessor(Item(model.accessors, index, "accessor")) {
        const auto& view = Item(model.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& bytes = Item(model.buffers, view.buffer, "buffer").data;
        components = tinygltf::GetNumComponentsInType(accessor.type);
        componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        stride = accessor.ByteStride(view);
        if (components < 1 || components > 4 || stride <= 0 || accessor.sparse.isSparse) {
            throw Error("accessor {} is of a kind that meshes cannot use", index);
        }

        const std::size_t size = bytes.size();
        if (view.byteOffset > size || accessor.byteOffset > size || accessor.count > size ||
            accessor.count == 0 ||
            view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride +
                    components * componentSize >
                size) {
            throw Error("accessor {} reaches outside its buffer", index);
        }
        first = bytes.data() + view.byteOffset + accessor.byteOffset;
    }

    std::size_t Count() const { return accessor.count; }

    /// The components that it lacks are 1.
    glm::dvec4 operator[](std::size_t index) const {
        glm::dvec4 element(1);
        for (int i = 0; i < components; ++i) {
            element[i] = Read(first + index * stride + i * componentSize);
        }
        return element;
    }

private:
    double Read(const unsigned char* at) const {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(at);
        }
        throw Error("meshes cannot use the component type {}", accessor.componentType);
    }

    template <class T>
    double ReadAs(const unsigned char* at) const {
        T value;
        std::memcpy(&value, at, sizeof value);
        if (std::is_integral_v<T> && accessor.normalized) {
            return static_cast<double>(value) / std::numeric_limits<T>::max();
        }
        return value;
    }

    const tinygltf::Accessor& accessor;
    const unsigned char* first = nullptr;
    int components = 0;
    int componentSize = 0;
    int stride = 0;
};

Matrix4 TransformOf(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Matrix4 matrix;
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
        return matrix;
    }
    const auto vector = [](const std::vector<double>& v, float missing) {
        return v.size() == 3 ? Vector3(v[0], v[1], v[2]) : Vector3(missing);
    };
    const std::vector<double>& q = node.rotation;
    return Compose(vector(node.translation, 0),
                   q.size() == 4 ? Quaternion(glm::dquat(q[3], q[0], q[1], q[2])) : Quaternion(),
                   vector(node.scale, 1));
}

/// Joins all that a model's scene shows into one mesh, with a sub-mesh for each primitive.
class MeshReader {
public:
    explicit MeshReader(const tinygltf::Model& model)
        : model(model), isVisited(model.nodes.size()) {}

    Ref<Mesh> Read() {
        // glTF is right-handed.
        const Matrix4 mirror = Compose({}, {}, {-1, 1, 1});
        for (int node : Item(model.scenes, std::max(model.defaultScene, 0), "scene").nodes) {
            AddNode(node, mirror, 0);
        }
        if (data.indices.empty()) throw Error("the scene has no triangles");

        const Ref<Mesh> mesh = Asset::Create<Mesh>(std::move(data));
        if (lacksNormals) mesh->RecalculateNormals();
        return mesh;
    }

private:
    static constexpr int maxDepth = 256;

    void AddNode(int index, const Matrix4& parent, int depth) {
        const tinygltf::Node& node = Item(model.nodes, index, "node");
        if (isVisited[index] || depth > maxDepth) throw Error("the nodes do not form a tree");
        isVisited[index] = true;

        const Matrix4 transform = parent * TransformOf(node);
        if (node.mesh >= 0) {
            for (const auto& primitive : Item(model.meshes, node.mesh, "mesh").primitives) {
                AddPrimitive(primitive, transform);
            }
        }
        for (int child : node.children) AddNode(child, transform, depth + 1);
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, const Matrix4& transform) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES ||
            !primitive.attributes.contains("POSITION")) {
            throw Error("a primitive is not a list of triangles");
        }
        const std::size_t count = Elements(model, primitive.attributes.at("POSITION")).Count();
        AddIndices(primitive, count, determinant(transform) < 0);

        const auto add = [&](const char* name, auto& list, auto convert) {
            const auto attribute = primitive.attributes.find(name);
            if (attribute == primitive.attributes.end()) {
                return list.resize(list.size() + count, convert(Vector4(1)));
            }
            const Elements elements(model, attribute->second);
            if (elements.Count() != count) throw Error("{} does not fit the positions", name);
            for (std::size_t i = 0; i < count; ++i) list.push_back(convert(Vector4(elements[i])));
        };
        const glm::mat3 forNormals = transpose(inverse(glm::mat3(transform)));
        const auto upward = [](Vector4 uv) { return Vector2(uv.x, 1 - uv.y); };
        add("POSITION", data.positions, [&](Vector4 v) { return MultiplyPoint(transform, v); });
        add("NORMAL", data.normals, [&](Vector4 v) { return Normalized(forNormals * Vector3(v)); });
        add("TEXCOORD_0", data.uvs, upward);
        add("TEXCOORD_1", data.lightmapUvs, upward);
        add("COLOR_0", data.colors, [](Vector4 v) { return Color::FromVector(v).ToBytes(); });
        lacksNormals |= !primitive.attributes.contains("NORMAL");
    }

    void AddIndices(const tinygltf::Primitive& primitive, std::size_t vertexCount,
                    bool isMirrored) {
        std::vector<std::uint32_t> indices(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) {
            const Elements elements(model, primitive.indices);
            indices.resize(elements.Count());
            for (std::size_t i = 0; i < indices.size(); ++i) {
                indices[i] = TruncateToInt<std::uint32_t>(elements[i].x);
                if (indices[i] >= vertexCount) throw Error("there is no vertex {}", indices[i]);
            }
        }
        if (indices.size() % 3 != 0) throw Error("the indices are not whole triangles");

        if (!data.indices.empty()) data.subMeshStarts.push_back(data.indices.size());
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (isMirrored && i % 3 == 1) std::swap(indices[i], indices[i + 1]);
            data.indices.push_back(data.positions.size() + indices[i]);
        }
    }

    const tinygltf::Model& model;
    std::vector<bool> isVisited;
    MeshData data;
    bool lacksNormals = false;
};

tinygltf::Model ParseModel(const std::string& bytes) {
    // A model may come from the content server, and must not name files of this machine.
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({[](const std::string&, void*) { return false; },
                           [](const std::string& path, void*) { return path; },
                           [](auto...) { return false; }, [](auto...) { return false; }});
    loader.SetImageLoader([](auto...) { return true; }, nullptr);

    tinygltf::Model model;
    std::string problems;
    std::string warnings;
    const bool isRead =
        bytes.starts_with("glTF")
            ? loader.LoadBinaryFromMemory(&model, &problems, &warnings,
                                          reinterpret_cast<const unsigned char*>(bytes.data()),
                                          bytes.size())
            : loader.LoadASCIIFromString(&model, &problems, &warnings, bytes.data(), bytes.size(),
                                         "");
    if (isRead) return model;
    const std::vector<std::string_view> lines = SplitLines(problems);
    throw Error("not a self-contained glTF model: {}", lines.empty() ? "" : lines.front());
}

const Importer importer({".gltf", ".glb"}, [](AssetFile& file) -> Ref<Object> {
    const tinygltf::Model model = ParseModel(file.bytes);
    return MeshReader(model).Read();
});

} // namespace

} // namespace tarnwick
