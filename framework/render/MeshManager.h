#pragma once
// The retained-geometry back end of one Graphics: one builder per material,
// depth values that grow nearer with every primitive, and the ordered list of
// (material, layer) batches drawn at the end of a frame.

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/Object.h"
#include "framework/render/MeshBuilder.h"
#include "host/api/HostGraphics.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace tovel::vanta::ui {
class Graphics;
class Offscreen;
}  // namespace tovel::vanta::ui

namespace tovel::vanta::graphics {

class Material;

class MeshManager {
  public:
    static constexpr int32_t DEPTH_MAX = 1500000;

    struct LayerMesh {
        Material* material = nullptr;
        MeshBuilder::Layer* layer = nullptr;
        int32_t Queue = 0;
        void Init(Material* m, MeshBuilder::Layer* l);
    };

    MeshManager(ui::Graphics* g, ui::Offscreen* offscreen, bool dynamic);
    explicit MeshManager(const MeshManager& meshMan);
    ~MeshManager();
    MeshManager& operator=(const MeshManager&) = delete;

    MeshBuilder& GetMeshBuilder(Material* material);
    void BeginMesh();
    void EndMesh();
    void EndAlterRender();
    // What follows the draws, for the depths they write: Kept, read perhaps;
    // LayersCleared, each layer change clears them through the host (a GL
    // bracket's flush); Cleared, so does the end.
    enum class DepthAfter { Kept, LayersCleared, Cleared };
    void RenderMesh(const host::Matrix4& matrix, DepthAfter after = DepthAfter::Kept);
    void RenderMeshGL(const host::Matrix4& matrix, DepthAfter after = DepthAfter::Kept);
    void RemoveInvalidMeshes();
    bool CheckBrokenMesh() const;
    void SetDepth(int32_t depth, bool back) {
        // The common target: full depth, nothing to scale.
        if (isLowDepth_)
            return SetLowDepth(depth, back);
        if (back)
            depth += -750000;
        if (CurrentDepth < frontDepth_)
            frontDepth_ = CurrentDepth;
        CurrentDepth = float(750000 - depth);
    }
    int32_t GetDepthBack() const;
    void SetDepthFront();
    void SetDepthLayer(int32_t layer) { CurrentDepthLayer = layer; }
    int32_t GetDepthLayer() const { return CurrentDepthLayer; }
    static constexpr int32_t GetDepthMin() { return -749999; }
    static constexpr int32_t GetDepthMax() { return 750000; }
    void Clear();
    bool IsDynamic() const { return dynamic_; }
    ui::Graphics* GetGraphics() const { return graphics_; }
    ui::Offscreen* GetOffscreen() const { return offscreen_; }
    bool HasOffscreen() const { return offscreen_ != nullptr; }
    void UpdateLayerMeshes();
    // Clears the change flag of every group of every builder; the marks of
    // an offscreen's drawing manager are left, as nothing reads them.
    void ClearChanges();
    // Converts the group to its host mesh with fresh bounds; while the host
    // draws no pixels, only marks it, and DrawGroup converts it when drawn.
    static void Upload(MeshBuilder& b, MeshBuilder::Group& g, bool drawsPixels);
    // Draws the group's host mesh, converting it first when it is marked.
    static void DrawGroup(host::Graphics& gfx, MeshBuilder::Group& g, const host::Matrix4& matrix,
                          const host::Material& material);
    // The same with the host's DrawsPixels answer already asked, as a merge
    // of many groups asks it once a frame.
    static void DrawGroup(host::Graphics& gfx, MeshBuilder::Group& g, const host::Matrix4& matrix,
                          const host::Material& material, bool drawsPixels) {
        if (g.uploadDue && drawsPixels)
            Upload(*g.builder, g, true);
        gfx.DrawMesh(*g.mesh, matrix, material);
    }

    // The layer-mesh sort, reproduced exactly: it decides the order of equal keys.
    static void QuickSort(std::vector<LayerMesh>& a, int32_t i, int32_t j);
    static int32_t Pivot(const std::vector<LayerMesh>& a, int32_t i, int32_t j);
    static int32_t Partition(std::vector<LayerMesh>& a, int32_t i, int32_t j, int32_t x);

    const std::vector<std::pair<Material*, MeshBuilder*>>& SortedMeshList() const {
        return sortedMeshList_;
    }
    const std::vector<LayerMesh>& LayerMeshes() const { return layerMeshes_; }
    int32_t LayerMeshesNum() const { return layerMeshesNum_; }
    int32_t BuilderCount() const { return int32_t(meshList_.size()); }
    // Changes whenever a builder leaves (or the manager is new): builders
    // remembered under an older serial may be gone. Unique across managers.
    uint64_t Serial() const { return serial_; }

    float CurrentDepth = 0;
    int32_t CurrentDepthLayer = 0;
    bool AlterStaticMesh = false;
    core::Ref<MeshRecord> meshRecord_;
    std::vector<core::Ref<MeshRecord>> meshRecordList_;

    // Builders kept for reuse after they were dropped for idleness, or made
    // ready when the form on top changed.
    int32_t SpareBuilderCount() const { return int32_t(spare_.size()); }
    static constexpr size_t kSpareBuilders = 48;
    // A change of the form on top (a screen entered or left, a window opened
    // or closed) brings new pictures in the frames after it. Then, at the end
    // of its recording, the manager readies that many builders with room for
    // kReadyQuads quads each and room in its lists for as many more, and has
    // the material cache make its ready materials, so those pictures' first
    // draws need no memory in the frames that follow.
    static constexpr size_t kReadyBuilders = 16;
    static constexpr int32_t kReadyQuads = 32;
    void PrepareBuilders();
    // Takes the builders of a manager about to go, in use and spare, as
    // spares: a context made anew for the same target draws the same
    // pictures in its first frame, and they need no memory then.
    void TakeBuilders(MeshManager& from);
    // An offscreen's drawing manager, cleared, leaves its builders made ready
    // to the next one made (at most this many): a screen made anew draws
    // what the last one drew, in the first frame it shows.
    static constexpr size_t kLeftBuilders = 128;
    static size_t LeftBuilderCount();
    static void ForgetLeftBuilders();  // tests

  private:
    // Lists the layers with indices in draw order; with countIdle, also counts
    // the builders' empty ends of frame and drops those idle for 100.
    void ListLayerMeshes(bool countIdle);
    // Drops m's builder; `keep` holds its storage for the next new builder.
    void RemoveBuilder(Material* m, bool keep = false);
    // Room in the lists for every builder it holds, in use or spare: a spare
    // taken into use then grows nothing.
    void RoomForBuilders();
    void LeaveBuilders();
    void TakeLeftBuilders();
    struct Left;
    static Left& LeftBuilders();
    void DrawLayerMeshes(bool immediate, const host::Matrix4& matrix,
                         DepthAfter after = DepthAfter::Kept);
    void SetLowDepth(int32_t depth, bool back);
    static bool Broken(const Material* m);

    ui::Graphics* graphics_;
    bool dynamic_;
    struct Owned {
        core::Ref<Material> material;  // keeps a builder's material alive
        std::unique_ptr<MeshBuilder> builder;
    };
    using MeshList = std::unordered_map<const Material*, Owned>;
    MeshList meshList_;
    // A picture that comes and goes (a blinking mark) has its builder dropped
    // after 100 empty recordings and a new one made when it shows again: the
    // dropped builder waits here, arrays and all, to become that new one.
    // Bounded, so what it holds is what a few builders held at their most.
    std::vector<MeshList::node_type> spare_;
    std::vector<Material*> idle_;
    std::vector<std::pair<Material*, MeshBuilder*>> sortedMeshList_;
    ui::Offscreen* offscreen_;
    bool isLowDepth_ = false;
    float frontDepth_ = 0;
    std::vector<LayerMesh> layerMeshes_;
    int32_t layerMeshesNum_ = 0;
    // The last lookup, so a run of shapes in one state skips the map.
    const Material* lastMaterial_ = nullptr;
    MeshBuilder* lastBuilder_ = nullptr;
    // A layer's groups drawn at once: their vertices one after another, each
    // group's part and material, handed to the host together.
    std::vector<host::Vertex> scratch_;
    struct PendingDraw {
        size_t first, count;  // of scratch_
        const uint32_t* indices;
        size_t indexCount;
        host::Material material;
    };
    std::vector<PendingDraw> pending_;
    std::vector<host::Graphics::IndexedDraw> draws_;
    void DrawPending(host::Graphics& gfx);
    uint64_t serial_;
    const void* seenTop_ = nullptr;  // the top form at the last end of recording
    // The disposal count when the builders' materials were last found
    // drawable; a builder made for one already disposed calls for a look.
    mutable uint64_t checkedDisposals_ = 0;
    mutable bool checkDue_ = true;
};

// The builder's quad writers, here because they read the manager's depth
// layer, depth and record, and inline because every sprite ends in one
// (forced: a caller writing a quad in two places would get calls instead).

// The common case: the layer of the last quad, room in its group.
[[gnu::always_inline]] inline MeshBuilder::Group& MeshBuilder::QuadGroup() {
    Layer* l = currentLayer;
    if (!l || l->layer != meshMan->CurrentDepthLayer)
        return QuadGroupSlow();
    Group& g = l->Current();
    const size_t n = size_t(g.vertexCount);
    if (g.vertexCount > 59999 || g.indexCount > 54999 || g.verticies.size() < n + 4)
        return QuadGroupSlow();
    g.change = true;
    meshMan->CurrentDepth -= DEPTH_STEP;
    g.head = int32_t(n);
    return g;
}

[[gnu::always_inline]] inline void MeshBuilder::QuadIndices(Group& g) {
    const size_t at = size_t(g.indexCount);
    if (g.indicies.size() < at + 6)
        g.indicies.resize(at + at / 2 + 6 + 6);
    if (MeshRecord* rec = meshMan->meshRecord_.get())
        rec->Add(&g, g.indexCount, 6);
    QuadTriangles(g.indicies.data() + at, uint32_t(g.head));
    g.indexCount += 6;
}

// A quad's corners are written; its texture corners, colour, count and indices
// are the same for every form.
[[gnu::always_inline]] inline void MeshBuilder::FinishQuad(Group& g, float tu, float tv, float tw,
                                                           float th, const host::Color& color) {
    const float u1 = tu + tw, v1 = tv + th;
    const host::Vec2 uv[4] = {{tu, v1}, {u1, v1}, {u1, tv}, {tu, tv}};
    FinishQuad(g, uv, color);
}

[[gnu::always_inline]] inline void MeshBuilder::FinishQuad(Group& g, const host::Vec2* uv,
                                                           const host::Color& color) {
    const size_t n = size_t(g.vertexCount);
    std::memcpy(g.texcoords.data() + n, uv, 4 * sizeof(host::Vec2));
    if (vertexColor) {
        host::Color* pc = g.colors.data() + n;
        pc[0] = pc[1] = pc[2] = pc[3] = color;
    }
    g.vertexCount = int32_t(n + 4);
    QuadIndices(g);
}

[[gnu::always_inline]] inline void MeshBuilder::AddMappedQuad(const float* m, float H, float x,
                                                              float y, float w, float h,
                                                              const host::Vec2* uv,
                                                              const host::Color& color) {
    Group& g = QuadGroup();
    // The mapped corners lie at depth 0, scaled as AddQuad scales them.
    const float z = 0.0f * DEPTH_SCALE + meshMan->CurrentDepth;
    const float x1 = x + w, y1 = y + h;
    const float ex = m[6], ey = m[7];  // read before the stores, which could alias
    host::Vec3* pv = g.verticies.data() + g.vertexCount;
#if defined(__SSE2__)
    // A corner a lane, each lane the scalar form's products and sums in its
    // order; the pairs then stored beside their depths.
    const __m128 xs = _mm_setr_ps(x, x1, x1, x), ys = _mm_setr_ps(y, y, y1, y1);
    const __m128 X =
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(xs, _mm_set1_ps(m[0])), _mm_mul_ps(ys, _mm_set1_ps(m[3]))),
                   _mm_set1_ps(ex));
    const __m128 Y = _mm_sub_ps(
        _mm_set1_ps(H),
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(xs, _mm_set1_ps(m[1])), _mm_mul_ps(ys, _mm_set1_ps(m[4]))),
                   _mm_set1_ps(ey)));
    const __m128 first = _mm_unpacklo_ps(X, Y), second = _mm_unpackhi_ps(X, Y);
    _mm_storel_pi(reinterpret_cast<__m64*>(&pv[0].x), first);
    _mm_storeh_pi(reinterpret_cast<__m64*>(&pv[1].x), first);
    _mm_storel_pi(reinterpret_cast<__m64*>(&pv[2].x), second);
    _mm_storeh_pi(reinterpret_cast<__m64*>(&pv[3].x), second);
    pv[0].z = pv[1].z = pv[2].z = pv[3].z = z;
#else
    const float ax0 = x * m[0], ax1 = x1 * m[0], ay0 = y * m[3], ay1 = y1 * m[3];
    const float bx0 = x * m[1], bx1 = x1 * m[1], by0 = y * m[4], by1 = y1 * m[4];
    pv[0] = {ax0 + ay0 + ex, H - (bx0 + by0 + ey), z};
    pv[1] = {ax1 + ay0 + ex, H - (bx1 + by0 + ey), z};
    pv[2] = {ax1 + ay1 + ex, H - (bx1 + by1 + ey), z};
    pv[3] = {ax0 + ay1 + ex, H - (bx0 + by1 + ey), z};
#endif
    FinishQuad(g, uv, color);
}

[[gnu::always_inline]] inline void MeshBuilder::AddShapeQuad(const host::Vec3* p,
                                                             const host::Color& color) {
    Layer* l = currentLayer;
    if (l && l->layer == meshMan->CurrentDepthLayer) {
        Group& g = l->Current();
        const size_t n = size_t(g.vertexCount);
        // With room for all four no vertex grows the arrays: the quad's group.
        if (g.vertexCount <= 59999 && g.indexCount <= 54999 && g.verticies.size() >= n + 4) {
            g.change = true;
            meshMan->CurrentDepth -= DEPTH_STEP;
            g.head = int32_t(n);
            const float z = DEPTH_SCALE * 0.0f + meshMan->CurrentDepth;
            host::Vec3* pv = g.verticies.data() + n;
            host::Vec2* pt = g.texcoords.data() + n;
            for (int k = 0; k < 4; ++k) {
                pv[k] = {p[k].x, p[k].y, z};
                pt[k] = {0, 0};
            }
            if (vertexColor) {
                host::Color* pc = g.colors.data() + n;
                pc[0] = pc[1] = pc[2] = pc[3] = color;
            }
            g.vertexCount = int32_t(n + 4);
            QuadIndices(g);
            return;
        }
    }
    ReadyAddition();
    for (int k = 0; k < 4; ++k)
        AddVertex(p[k].x, p[k].y, 0, color);
    AddQuadIndicies();
}

}  // namespace tovel::vanta::graphics
