/*
 * Keeps a mesh's lists in memory and copies them to the driver only when they are next bound.
 * `Edit` marks the bounds and the upload as stale; `GetBounds` and `Bind` each clear their own
 * mark and redo the work. `Check` and `Upload` both go through `ChannelsOf`, so they agree on
 * which vertex lists exist. `Check` throws to its callers, but `Bind` turns that error into a log
 * entry and leaves the mesh undrawn until the next `Edit`.
 */
#include "engine/render/assets/mesh.h"

#include <GLES3/gl3.h>

#include "base/error.h"
#include "base/log.h"
#include "engine/render/gl/shader_pass.h"

namespace tarnwick {

namespace {

const Registration<Mesh> registration;

/// One list of a mesh, as the driver reads it.
struct Channel {
    // Holds a view of the list, not a copy, so a channel is valid only until the list changes.
    // `size` counts components: three floats give 3, but the four bytes of a `Color32` would give
    // 1, hence the special case. It reads `isColor`, which must therefore stay declared before it.
    template <class T>
    Channel(Attribute attribute, const std::vector<T>& list)
        : attribute(attribute),
          bytes(std::as_bytes(std::span(list))),
          count(list.size()),
          isColor(std::is_same_v<T, Color32>),
          size(isColor ? 4 : sizeof(T) / sizeof(float)) {}

    Attribute attribute;
    std::span<const std::byte> bytes;
    std::size_t count;
    bool isColor;
    int size;
};

// Without lightmap uvs the ordinary ones are listed, and so uploaded, twice. Both branches of that
// choice name lists inside `data`, so no temporary is made that the span would outlive.
std::array<Channel, 5> ChannelsOf(const MeshData& data) {
    return {{{positionAttribute, data.positions},
             {normalAttribute, data.normals},
             {uvAttribute, data.uvs},
             {lightmapUvAttribute, data.lightmapUvs.empty() ? data.uvs : data.lightmapUvs},
             {colorAttribute, data.colors}}};
}

} // namespace

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    lightmapUvs.clear();
    colors.clear();
    indices.clear();
    subMeshStarts.clear();
}

void MeshData::AddQuads(std::span<const Vertex> vertices) {
    // Fewer than four vertices at the end are ignored: 10 vertices make 2 quads.
    for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
        // Has to come before the positions are added, as their count is the quad's first vertex.
        // With 8 vertices present, this adds 8, 9, 10, 8, 10, 11.
        for (const std::uint32_t corner : quadIndices) indices.push_back(positions.size() + corner);
        for (const Vertex& vertex : vertices.subspan(first, 4)) {
            positions.push_back(vertex.position);
            uvs.push_back(vertex.uv);
            colors.push_back(vertex.color);
        }
    }
}

MeshData& Mesh::Edit() {
    ++revision;
    areBoundsStale = true;
    isUploadStale = true;
    return data;
}

void Mesh::RecalculateNormals() {
    // Sizing the normals first lets them pass `Check`, which in turn keeps the loop below from
    // indexing outside the lists.
    Edit().normals.assign(data.positions.size(), {});
    Check();
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const std::span corners = std::span(data.indices).subspan(i, 3);
        const Vector3 origin = data.positions[corners[0]];
        // The cross product is twice as long as the triangle's area, so larger triangles weigh
        // more in the sum.
        const Vector3 byArea =
            cross(data.positions[corners[1]] - origin, data.positions[corners[2]] - origin);
        for (const std::uint32_t corner : corners) data.normals[corner] += byArea;
    }
    for (Vector3& normal : data.normals) {
        // A vertex that no triangle uses, or whose triangles cancel out, keeps a zero normal,
        // since a zero length cannot be normalized.
        if (length(normal) > 0) normal = normalize(normal);
    }
}

const Bounds& Mesh::GetBounds() const {
    if (std::exchange(areBoundsStale, false)) {
        // Starts at the first position, because a box starting at the origin would always include
        // it: x values of 2 and 4 must give 2 to 4, not 0 to 4.
        bounds = data.positions.empty() ? Bounds{} : Bounds{data.positions[0], data.positions[0]};
        for (const Vector3& position : data.positions) bounds.Include(position);
    }
    return bounds;
}

void Mesh::Check() const {
    const std::size_t count = data.positions.size();
    for (const Channel& channel : ChannelsOf(data)) {
        // An empty list counts as absent and passes.
        if (channel.count != 0 && channel.count != count) {
            throw Error("a list of {} values does not fit {} vertices", channel.count, count);
        }
    }
    if (data.indices.size() % 3 != 0) throw Error("the indices are not whole triangles");
    for (const std::uint32_t index : data.indices) {
        if (index >= count) throw Error("there is no vertex {}", index);
    }
    const std::vector<std::uint32_t>& starts = data.subMeshStarts;
    // A start equal to the number of indices is allowed and makes an empty last sub-mesh. With 12
    // indices, a single start of 6 makes two sub-meshes of 6 each.
    if (!std::ranges::is_sorted(starts) ||
        (!starts.empty() && starts.back() > data.indices.size())) {
        throw Error("the sub-meshes do not fit the indices");
    }
}

bool Mesh::Bind() {
    // The mark is cleared before checking, so a faulty mesh logs once for each `Edit`, not at
    // every draw.
    if (std::exchange(isUploadStale, false)) {
        isDrawable = false;
        try {
            Check();
            isDrawable = !data.indices.empty();
        } catch (const Error& error) {
            Log::Error("the mesh \"{}\" cannot be drawn: {}", Name(), error.what());
        }
        if (isDrawable) Upload();
    }
    glBindVertexArray(vertexArray.Id());
    return isDrawable;
}

void Mesh::Upload() {
    if (!vertexArray) {
        vertexArray = GpuObject(GpuObject::Kind::VertexArray);
        vertexBuffer = GpuObject(GpuObject::Kind::Buffer);
        indexBuffer = GpuObject(GpuObject::Kind::Buffer);
    }
    // The vertex array records the index buffer and the attribute settings, so it must be bound
    // before them. Later draws then need to bind only the array.
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices).size_bytes(), data.indices.data(),
                 GL_DYNAMIC_DRAW);

    const std::array channels = ChannelsOf(data);
    std::size_t total = 0;
    for (const Channel& channel : channels) total += channel.bytes.size();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    // Reserves room for all the lists, which follow one another in the single buffer. For 100
    // vertices with 12-byte positions and 8-byte uvs, the uvs start at byte 1200 and the lightmap
    // uvs at 2000.
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);

    std::size_t offset = 0;
    for (const Channel& channel : channels) {
        if (channel.count == 0) {
            // An earlier upload may have enabled it. Once disabled, the attribute reads one
            // constant value for all vertices.
            glDisableVertexAttribArray(channel.attribute);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, channel.bytes.size(), channel.bytes.data());
        glEnableVertexAttribArray(channel.attribute);
        // Captures the buffer now bound to GL_ARRAY_BUFFER. Colour bytes are normalized, so 255
        // reaches the shader as 1.0.
        glVertexAttribPointer(channel.attribute, channel.size,
                              channel.isColor ? GL_UNSIGNED_BYTE : GL_FLOAT, channel.isColor, 0,
                              reinterpret_cast<const void*>(offset));
        offset += channel.bytes.size();
    }
}

} // namespace tarnwick
