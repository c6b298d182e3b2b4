#pragma once
// The geometry of one render material in one mesh manager during a frame: per
// depth layer, groups of bounded size, each backed by one host mesh. Arrays
// grow by half and are reused; a frame only resets the counts.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Object.h"
#include "host/api/Types.h"

namespace host {
class Mesh;
}

namespace tovel::vanta::graphics {

class Material;
class MeshManager;
class MeshRecord;
class RectangleF;

class MeshBuilder {
  public:
    class Group {
      public:
        explicit Group(MeshBuilder& mb);
        // Queues the index position for deletion at the end of the alter pass.
        void RemoveIndex(int32_t index);
        // Applies the queued deletions, moving the starts of surviving recorded ranges.
        void UpdateRemoveMesh(const std::vector<core::Ref<MeshRecord>>& records);

        MeshBuilder* builder;
        std::shared_ptr<host::Mesh> mesh;
        int32_t vertexCount = 0;
        // Lengths are the capacities; only the counts are in use.
        std::vector<host::Vec3> verticies;
        std::vector<host::Vec2> texcoords;
        std::vector<host::Color> colors;
        int32_t indexCount = 0;
        std::vector<uint32_t> indicies;
        std::vector<uint32_t> triangles;
        bool vertexColor;
        int32_t head = 0;
        std::vector<int32_t> removeIndicies;
        bool change = false;
        bool disposed = false;
        bool uploadDue = false;  // mesh older than the arrays, until it is drawn with pixels
    };

    class Layer {
      public:
        static constexpr int32_t DEPTH_MAX = 1498976;
        Layer(MeshBuilder& mb, int32_t layer);
        Group& Current() { return *groups[size_t(currentGroup)]; }
        int32_t GetIndexCount() const {
            int32_t n = 0;
            for (const auto& g : groups)
                n += g->indexCount;
            return n;
        }

        int32_t layer;
        std::vector<std::unique_ptr<Group>> groups;
        int32_t currentGroup = 0;
    };

    MeshBuilder(MeshManager& meshMan, bool vertexColor, Material* material);
    ~MeshBuilder();
    MeshBuilder(const MeshBuilder&) = delete;
    MeshBuilder& operator=(const MeshBuilder&) = delete;

    // Empties every group for the next recording; asked of every builder
    // every recording, and most hold one layer of one group.
    void Reset() {
        for (auto& l : layers)
            for (auto& g : l->groups) {
                g->vertexCount = 0;
                g->indexCount = 0;
                g->head = 0;
            }
    }
    // Makes a builder dropped for idleness the empty builder of another
    // material, as a new one would be, keeping the storage it had.
    void Recycle(bool vertexColor, Material* material);
    // Hands the builder, idle, to another manager of the same kind of target.
    void Rehome(MeshManager& meshMan);
    // While the builder waits unused: room in its first group for quads
    // more quads, colour room for every vertex of every group, and host
    // meshes with room for the arrays, so that the material it serves next
    // draws its first shapes without the heap. Leaves what it draws alone.
    void Prepare(int32_t quads);
    // Starts a shape: its vertices follow, then one index operation relative to them.
    void ReadyAddition();
    void CheckAndExpandGroup();
    Layer& GetLayer();
    void CheckAndExpand(int32_t add);

    void AddVertex(float x, float y, float z, float u, float v, const host::Color& color);
    void AddVertex(float x, float y, float z, const host::Color& color) {
        AddVertex(x, y, z, 0, 0, color);
    }
    void AddVertex(float x, float y, float z, float u, float v) {
        AddVertex(x, y, z, u, v, {1, 1, 1, 1});
    }
    void AddVertex(const host::Vec3& p, const host::Color& color) {
        AddVertex(p.x, p.y, p.z, 0, 0, color);
    }
    void AddVertex(const host::Vec3& p, float u, float v) {
        AddVertex(p.x, p.y, p.z, u, v, {1, 1, 1, 1});
    }
    void AddVertex(const host::Vec3& p, float u, float v, const host::Color& color) {
        AddVertex(p.x, p.y, p.z, u, v, color);
    }

    // A textured quad as one primitive: UVs k0 (tu, tv+th), k1 (tu+tw, tv+th),
    // k2 (tu+tw, tv), k3 (tu, tv).
    void AddQuad(const host::Vec3* vertices, float tu, float tv, float tw, float th,
                 const host::Color& color = {1, 1, 1, 1});
    void AddQuad(const RectangleF& dst, float tu, float tv, float tw, float th,
                 const host::Color& color = {1, 1, 1, 1});
    // A sprite's quad: the rectangle (x, y, w, h) through the row-vector
    // matrix m, y turned over height H, written straight into the group, with
    // the texture corners uv (k0 to k3, as AddQuad makes them); the same
    // floats AddQuad stores for the corners Graphics maps. Inline, with the
    // other quad writers, in MeshManager.h: they read the manager's depth.
    inline void AddMappedQuad(const float* m, float H, float x, float y, float w, float h,
                              const host::Vec2* uv, const host::Color& color);
    // A shape's quad: the corners' x and y at depth 0, untextured, in one
    // colour; what ReadyAddition, four AddVertex and AddQuadIndicies store,
    // their vertex-by-vertex growth included.
    inline void AddShapeQuad(const host::Vec3* corners, const host::Color& color);

    void AddIndex(int32_t tris);
    void AddIndicies(const int32_t* tris, int32_t count);
    void AddTriangleIndicies();
    void AddQuadIndicies();

    host::Mesh* ConvertMesh(Group* group);
    host::Mesh* ConvertMesh(int32_t layer);
    host::Mesh* GetMesh(int32_t layer);
    int32_t GetTriangleCount() const;
    int32_t GetVertexCount() const;
    void Dispose();
    bool IsDisposed() const;
    bool HasVertexColor() const { return vertexColor; }
    // Clears the change flag of every group.
    void ClearChanges() {
        for (auto& l : layers)
            for (auto& g : l->groups)
                g->change = false;
    }

    MeshManager* meshMan;
    std::vector<std::unique_ptr<Layer>> layers;  // creation order
    Layer* currentLayer = nullptr;
    bool vertexColor;
    int32_t emptyFrames = 0;
    Material* material;  // kept alive by the manager
    float DEPTH_SCALE = 1;
    float DEPTH_STEP = 0;

  private:
    Layer* FindLayer(int32_t number) const;
    // The depth scale and step its manager's target calls for.
    void SetDepthScale();
    // Layers of a recycled builder's earlier life, handed out as new ones.
    std::vector<std::unique_ptr<Layer>> spareLayers_;
    // Index room for need more, and the record range.
    Group& ReserveIndices(int32_t need);
    // The group a quad goes into, with room for its four vertices.
    inline Group& QuadGroup();
    Group& QuadGroupSlow();
    inline void QuadIndices(Group& g);
    inline void FinishQuad(Group& g, float tu, float tv, float tw, float th,
                           const host::Color& color);
    inline void FinishQuad(Group& g, const host::Vec2* uv, const host::Color& color);
    // A quad's two triangles over the four vertices from h.
    static void QuadTriangles(uint32_t* p, uint32_t h) {
        p[0] = h;
        p[1] = h + 1;
        p[2] = h + 2;
        p[3] = h;
        p[4] = h + 2;
        p[5] = h + 3;
    }
};

// The index ranges appended while the record was open, to delete them later.
class MeshRecord : public core::Object {
  public:
    using Range = std::shared_ptr<int32_t[]>;  // [start, length], shared between records
    MeshRecord();
    void Add(MeshBuilder::Group* group, int32_t index, int32_t length);
    bool Delete();
    void Dispose();
    void Combine(const MeshRecord* record);
    static core::Ref<MeshRecord> Combine(const core::Ref<MeshRecord>& r1,
                                         const core::Ref<MeshRecord>& r2);
    bool IsDisposed() const { return disposed_; }

    std::vector<MeshBuilder::Group*> Groups;
    std::vector<Range> Indicies;

  private:
    bool disposed_ = false;
};

}  // namespace tovel::vanta::graphics
