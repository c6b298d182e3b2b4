#pragma once
// Retained geometry: vertex arrays and one triangle list.

#include <cstddef>
#include <cstdint>
#include <span>

#include "host/api/Types.h"

namespace host {

// A mesh of positions, texture coordinates, colours and triangle indices. Arrays that
// are shorter than the positions read as zero (uv) or white (colour) for the rest.
class Mesh {
  public:
    virtual ~Mesh() = default;
    virtual void MarkDynamic() = 0;                                    // hints frequent updates
    virtual void Clear() = 0;                                          // drops every array
    virtual void SetVertices(std::span<const Vec3> positions) = 0;     // positions (x, y, z)
    virtual void SetUVs(std::span<const Vec2> uvs) = 0;                // texture coordinates
    virtual void SetColors(std::span<const Color> colors) = 0;         // vertex colours
    virtual void SetTriangles(std::span<const uint32_t> indices) = 0;  // the triangle list
    virtual int VertexCount() const = 0;                               // number of positions
    virtual void RecalculateBounds() = 0;                              // refreshes the bounds
    virtual void Bounds(Vec3& min, Vec3& max) const = 0;               // the last bounds
    // Room for arrays of these lengths, so that setting them later needs no
    // memory; what the mesh holds does not change.
    virtual void Reserve(size_t /*vertices*/, size_t /*indices*/, bool /*colors*/) {}
};

}  // namespace host
