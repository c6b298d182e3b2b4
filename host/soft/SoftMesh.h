#pragma once
// The software renderer's mesh: plain arrays kept until the next change.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "host/api/Mesh.h"

namespace host::soft {

// A mesh whose arrays the renderer reads directly.
class SoftMesh final : public Mesh {
  public:
    void MarkDynamic() override {}
    void Clear() override {
        positions.clear();
        uvs.clear();
        colors.clear();
        indices.clear();
        min_ = max_ = {};
        boundsDue_ = false;
    }
    void SetVertices(std::span<const Vec3> p) override {
        SettleBounds();
        Copy(positions, p);
    }
    void SetUVs(std::span<const Vec2> t) override { Copy(uvs, t); }
    void SetColors(std::span<const Color> c) override { Copy(colors, c); }
    void SetTriangles(std::span<const uint32_t> i) override { indices.assign(i.begin(), i.end()); }
    void Reserve(size_t vertices, size_t indices, bool withColors) override {
        positions.reserve(vertices);
        uvs.reserve(vertices);
        if (withColors)
            colors.reserve(vertices);
        this->indices.reserve(indices);
    }
    int VertexCount() const override { return int(positions.size()); }
    // The framework refreshes the bounds of every mesh every frame and the
    // renderer never reads them: they are measured when asked, or before
    // the positions they belong to are replaced.
    void RecalculateBounds() override { boundsDue_ = true; }
    void Bounds(Vec3& mn, Vec3& mx) const override {
        SettleBounds();
        mn = min_;
        mx = max_;
    }

    std::vector<Vec3> positions;    // as set
    std::vector<Vec2> uvs;          // as set (may be shorter)
    std::vector<Color> colors;      // as set (may be shorter)
    std::vector<uint32_t> indices;  // triangle list

  private:
    // The library copies types with member initialisers one element at a time;
    // these are plain floats, copied as bytes.
    template <typename T>
    static void Copy(std::vector<T>& to, std::span<const T> from) {
        static_assert(std::is_trivially_copyable_v<T>);
        to.resize(from.size());
        if (!from.empty())
            std::memcpy(to.data(), from.data(), from.size_bytes());
    }
    void SettleBounds() const {
        if (!boundsDue_)
            return;
        boundsDue_ = false;
        if (positions.empty()) {
            min_ = max_ = {};
            return;
        }
        min_ = max_ = positions[0];
        for (const Vec3& p : positions) {
            min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z)};
            max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z)};
        }
    }

    mutable Vec3 min_, max_;
    mutable bool boundsDue_ = false;
};

}  // namespace host::soft
