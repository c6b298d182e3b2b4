/*
 * Gathers the shapes of a material in growing arrays and copies them into host meshes. Arrays are
 * kept per depth layer, and a layer splits into groups as they fill. An addition first picks the
 * layer and group, lowers the manager's running depth and notes the first vertex as head; vertices
 * then follow, with indices counted from head. Index ranges go into the manager's open MeshRecord,
 * so a shape can later be deleted: Delete queues index positions, UpdateRemoveMesh closes the
 * gaps, and ConvertMesh uploads the result.
 */
#include "framework/render/MeshBuilder.h"

#include <algorithm>

#include "framework/core/HostContext.h"
#include "framework/render/Graphics.h"
#include "framework/render/MeshManager.h"
#include "framework/render/Rectangle.h"
#include "host/api/Host.h"
#include "host/api/Mesh.h"

namespace tovel::vanta::graphics {

namespace {

// Without a host the result is null, and a group lives on with no mesh; Recycle and Prepare try
// again for such groups.
std::shared_ptr<host::Mesh> NewHostMesh() {
    host::Host* h = core::HostContext::Get();
    if (!h)
        return nullptr;
    auto mesh = h->GetGraphics().CreateMesh();
    mesh->MarkDynamic();
    return mesh;
}

}  // namespace

// Group.

MeshBuilder::Group::Group(MeshBuilder& mb)
    : builder(&mb), mesh(NewHostMesh()), vertexColor(mb.vertexColor) {}

// Takes a position in the index array, not a vertex number, and only queues it: removing it at
// once would shift the positions other records still hold.
void MeshBuilder::Group::RemoveIndex(int32_t index) {
    removeIndicies.push_back(index);
    change = true;
    builder->meshMan->AlterStaticMesh = true;
}

// Drops the queued index positions and the vertices they name, then renumbers what remains. The
// records passed in must include each live one with ranges in this group, or their starts go
// stale. Sorting matters beyond the duplicates: the erasing from the back and the final walk both
// rely on ascending order.
void MeshBuilder::Group::UpdateRemoveMesh(const std::vector<core::Ref<MeshRecord>>& records) {
    if (removeIndicies.empty())
        return;
    // A position queued twice (one record deleted twice) is deleted once.
    std::sort(removeIndicies.begin(), removeIndicies.end());
    removeIndicies.erase(std::unique(removeIndicies.begin(), removeIndicies.end()),
                         removeIndicies.end());
    removeIndicies.erase(std::remove_if(removeIndicies.begin(), removeIndicies.end(),
                                        [&](int32_t r) { return r < 0 || r >= indexCount; }),
                         removeIndicies.end());

    // Maps old vertex numbers to new ones, with -1 for dropped. A removed index takes its vertex
    // with it, so kept indices must not share vertices with removed ones. With two quads, dropping
    // the first marks vertices 0 to 3, and 4 to 7 become 0 to 3.
    std::vector<int32_t> map(size_t(vertexCount), 0);
    for (int32_t r : removeIndicies) {
        const uint32_t v = indicies[size_t(r)];
        if (v < map.size())
            map[v] = -1;
    }
    int32_t n = 0;
    for (int32_t j = 0; j < vertexCount; ++j) {
        if (map[size_t(j)] == -1)
            continue;
        map[size_t(j)] = n;
        // n never passes j, so moving down in place overwrites only entries already dealt with.
        // The size checks allow for colours that were never given room.
        verticies[size_t(n)] = verticies[size_t(j)];
        if (size_t(j) < texcoords.size())
            texcoords[size_t(n)] = texcoords[size_t(j)];
        if (size_t(j) < colors.size())
            colors[size_t(n)] = colors[size_t(j)];
        ++n;
    }
    vertexCount = n;

    // The recorded range starting at each index position; removing the queued
    // positions shifts the surviving ones to their new starts.
    std::vector<int32_t*> slots(size_t(indexCount), nullptr);
    for (const auto& rec : records) {
        if (!rec || rec->IsDisposed())
            continue;
        for (size_t e = 0; e < rec->Groups.size(); ++e)
            if (rec->Groups[e] == this) {
                // The pair itself is pointed at, so the new start can be written straight into the
                // record.
                int32_t* pair = rec->Indicies[e].get();
                if (pair[0] >= 0 && pair[0] < indexCount)
                    slots[size_t(pair[0])] = pair;
            }
    }
    // Erasing from the back keeps the smaller queued positions valid.
    for (auto it = removeIndicies.rbegin(); it != removeIndicies.rend(); ++it)
        slots.erase(slots.begin() + *it);
    // A slot's place is now its range's new start: with ranges at 0 and 6, removing positions 0 to
    // 5 brings the second one to 0.
    for (size_t k = 0; k < slots.size(); ++k)
        if (slots[k])
            slots[k][0] = int32_t(k);

    // Both sequences ascend, so one cursor into the queue is enough, and each kept index is
    // translated through the vertex map as it moves down.
    int32_t written = 0;
    size_t q = 0;
    for (int32_t k = 0; k < indexCount; ++k) {
        if (q < removeIndicies.size() && removeIndicies[q] == k) {
            ++q;
            continue;
        }
        indicies[size_t(written++)] = uint32_t(map[indicies[size_t(k)]]);
    }
    indexCount = written;
    removeIndicies.clear();
}

// Layer.

MeshBuilder::Layer::Layer(MeshBuilder& mb, int32_t number) : layer(number) {
    // One group exists from the start, because the builder takes groups.front() without checking
    // for an empty list.
    groups.push_back(std::make_unique<Group>(mb));
}

// Builder.

MeshBuilder::MeshBuilder(MeshManager& mm, bool vc, Material* m)
    : meshMan(&mm), vertexColor(vc), material(m) {
    layers.push_back(std::make_unique<Layer>(*this, 0));
    // Storage for a ready builder's quads behind the first group's arrays,
    // whose lengths still grow by the rule: a picture drawn more times than
    // ever before (the shop's fills, 23 a frame at most over ten years of
    // its hours) does not reallocate them in that frame. A length grows by
    // half past the count, so half as much again holds the quads.
    {
        Group& g = *layers.front()->groups.front();
        // The extra 12 covers the constants in the growth rule. For 100 quads this reserves 612
        // vertices, while the largest growth on the way, at 396 vertices, asks for 396 + 198 + 4 =
        // 598.
        const size_t vertices = size_t(MeshManager::kReadyQuads) * 4 * 3 / 2 + 12;
        const size_t indices = size_t(MeshManager::kReadyQuads) * 6 * 3 / 2 + 12;
        g.verticies.reserve(vertices);
        g.texcoords.reserve(vertices);
        g.colors.reserve(vertices);
        g.indicies.reserve(indices);
        g.triangles.reserve(indices);
    }
    SetDepthScale();
    Reset();
}

MeshBuilder::~MeshBuilder() = default;

// The step is 0.105 of the scale in each case: 1024 gives 107.52 and 1.5 gives 0.1575. Without an
// offscreen target the depth bits do not matter and 1024 is used.
void MeshBuilder::SetDepthScale() {
    DEPTH_SCALE = meshMan->GetGraphics()->GetDepthBits() < 17 ? 1024.0f : 1.5f;
    if (!meshMan->HasOffscreen()) {
        DEPTH_SCALE = 1024;
        DEPTH_STEP = 107.52f;
    } else {
        DEPTH_STEP = DEPTH_SCALE * 0.105f;
    }
}

// The depth constants come from the manager, so they are worked out again for the new one. Groups
// reach the manager through their builder and need no change.
void MeshBuilder::Rehome(MeshManager& mm) {
    meshMan = &mm;
    currentLayer = nullptr;
    SetDepthScale();
}

// Makes the builder as good as new for another material while keeping its arrays and host meshes.
// Groups past the first are destroyed, so records that point at them must not be used afterwards.
void MeshBuilder::Recycle(bool vc, Material* m) {
    material = m;
    vertexColor = vc;
    emptyFrames = 0;
    currentLayer = nullptr;
    // A new builder has layer 0 alone; the others come back in the order the
    // new material asks for them, which decides the order they draw in.
    while (layers.size() > 1) {
        spareLayers_.push_back(std::move(layers.back()));
        layers.pop_back();
    }
    auto clean = [&](Layer& l) {
        l.groups.resize(1);
        l.currentGroup = 0;
        Group& g = *l.groups.front();
        // Only the counts return to zero; the array sizes stay, which is what saves the next
        // material from growing them again.
        g.vertexCount = g.indexCount = g.head = 0;
        g.removeIndicies.clear();
        g.change = g.disposed = g.uploadDue = false;
        g.vertexColor = vc;
        // Colour room for every vertex the arrays already have room for.
        if (vc && g.colors.size() < g.verticies.size())
            g.colors.resize(g.verticies.size());
        // The mesh is missing after Dispose, or if no host existed when the group was made.
        if (!g.mesh)
            g.mesh = NewHostMesh();
    };
    for (auto& l : layers)
        clean(*l);
    for (auto& l : spareLayers_)
        clean(*l);
}

// Does the allocating ahead of drawing: the first group gets room for the given quads, and other
// groups only have colours, triangle storage and host mesh brought up to their present sizes.
// Colours are included even for an uncoloured builder, since Recycle may turn it into a coloured
// one.
void MeshBuilder::Prepare(int32_t quads) {
    auto room = [&](Group& g, size_t vertices, size_t indices) {
        if (g.verticies.size() < vertices) {
            g.verticies.resize(vertices);
            g.texcoords.resize(vertices);
        }
        if (g.colors.size() < g.verticies.size())
            g.colors.resize(g.verticies.size());
        if (g.indicies.size() < indices)
            g.indicies.resize(indices);
        g.triangles.reserve(g.indicies.size());
        if (!g.mesh)
            g.mesh = NewHostMesh();
        if (g.mesh)
            g.mesh->Reserve(g.verticies.size(), g.triangles.capacity(), true);
    };
    auto each = [&](std::vector<std::unique_ptr<Layer>>& list) {
        for (auto& l : list)
            for (auto& g : l->groups)
                room(*g, 0, 0);
    };
    if (!layers.empty() && !layers.front()->groups.empty())
        room(*layers.front()->groups.front(), size_t(quads) * 4, size_t(quads) * 6);
    each(layers);
    each(spareLayers_);
    // Either list can then hold all the layers, so moving them to and fro in Recycle and GetLayer
    // does not reallocate the lists.
    spareLayers_.reserve(spareLayers_.size() + layers.size());
    layers.reserve(layers.size() + spareLayers_.size());
}

MeshBuilder::Layer* MeshBuilder::FindLayer(int32_t number) const {
    for (const auto& l : layers)
        if (l->layer == number)
            return l.get();
    return nullptr;
}

// Tries the cached layer, then the existing ones, then a spare, and makes a new layer last. It
// leaves currentLayer alone; the callers that start a shape set it.
MeshBuilder::Layer& MeshBuilder::GetLayer() {
    const int32_t number = meshMan->CurrentDepthLayer;
    if (currentLayer && currentLayer->layer == number)
        return *currentLayer;
    if (Layer* l = FindLayer(number))
        return *l;
    if (!spareLayers_.empty()) {
        layers.push_back(std::move(spareLayers_.back()));
        spareLayers_.pop_back();
        layers.back()->layer = number;
        return *layers.back();
    }
    layers.push_back(std::make_unique<Layer>(*this, number));
    return *layers.back();
}

// The limits are tested before a shape is added, so a group may run slightly past them. For plain
// quads the index limit comes first: the 9167th brings the count to 55002, and the next quad opens
// a new group.
void MeshBuilder::CheckAndExpandGroup() {
    Layer& l = GetLayer();
    Group* g = &l.Current();
    if (g->vertexCount > 59999 || g->indexCount > 54999) {
        l.groups.push_back(std::make_unique<Group>(*this));
        l.currentGroup = int32_t(l.groups.size()) - 1;
        g = &l.Current();
    }
    g->change = true;
}

// Must come before the AddVertex and index calls of a shape, which use currentLayer unchecked and
// count from head. Lowering the depth first gives each shape its own depth, below the one before.
void MeshBuilder::ReadyAddition() {
    CheckAndExpandGroup();
    meshMan->CurrentDepth -= DEPTH_STEP;
    currentLayer = &GetLayer();
    Group& g = currentLayer->Current();
    g.head = g.vertexCount;
}

void MeshBuilder::CheckAndExpand(int32_t add) {
    Group& g = (currentLayer ? *currentLayer : GetLayer()).Current();
    const size_t need = size_t(g.vertexCount) + size_t(add);
    if (g.verticies.size() < need) {
        // Growing by half the count keeps reallocations rare: at 8 full vertices, adding one makes
        // room for 13. Texture coordinates and colours must follow the same length, as AddVertex
        // writes all of them at one position.
        const size_t len = size_t(add) + size_t(g.vertexCount) + size_t(g.vertexCount / 2);
        g.verticies.resize(len);
        g.texcoords.resize(len);
        if (vertexColor)
            g.colors.resize(len);
    }
}

void MeshBuilder::AddVertex(float x, float y, float z, float u, float v, const host::Color& c) {
    CheckAndExpand(1);
    Group& g = currentLayer->Current();
    const size_t i = size_t(g.vertexCount);
    g.verticies[i] = {x, y, DEPTH_SCALE * z + meshMan->CurrentDepth};
    g.texcoords[i] = {u, v};
    if (vertexColor)
        g.colors[i] = c;
    ++g.vertexCount;
}

// Makes room for the indices and notes their range in the open record, if there is one. The range
// is noted before anything is written, so the caller must store exactly that many indices and
// advance indexCount itself.
MeshBuilder::Group& MeshBuilder::ReserveIndices(int32_t need) {
    Group& g = currentLayer->Current();
    if (g.indicies.size() < size_t(g.indexCount) + size_t(need))
        g.indicies.resize(size_t(g.indexCount) + size_t(g.indexCount / 2) + size_t(need) + 6);
    if (MeshRecord* rec = meshMan->meshRecord_.get())
        rec->Add(&g, g.indexCount, need);
    return g;
}

// One quad in one pass over the layer and group: the same layer choice, group
// split, depth step, growth and record range as ReadyAddition, AddVertex and
// AddQuadIndicies, which took three layer look-ups a quad.
MeshBuilder::Group& MeshBuilder::QuadGroupSlow() {
    const int32_t number = meshMan->CurrentDepthLayer;
    Layer* l = currentLayer && currentLayer->layer == number ? currentLayer : &GetLayer();
    Group* g = &l->Current();
    if (g->vertexCount > 59999 || g->indexCount > 54999) {
        l->groups.push_back(std::make_unique<Group>(*this));
        l->currentGroup = int32_t(l->groups.size()) - 1;
        g = &l->Current();
    }
    g->change = true;
    meshMan->CurrentDepth -= DEPTH_STEP;
    currentLayer = l;
    const size_t n = size_t(g->vertexCount);
    if (g->verticies.size() < n + 4) {
        const size_t len = 4 + n + n / 2;
        g->verticies.resize(len);
        g->texcoords.resize(len);
        if (vertexColor)
            g->colors.resize(len);
    }
    // The count is not advanced here: the caller writes its four corners from this same position,
    // so head and the first corner agree.
    g->head = int32_t(n);
    return *g;
}

void MeshBuilder::AddQuad(const host::Vec3* v, float tu, float tv, float tw, float th,
                          const host::Color& color) {
    Group& g = QuadGroup();
    // Read after the group is picked, because that is what moves the depth on for this quad.
    const float depth = meshMan->CurrentDepth, scale = DEPTH_SCALE;
    // Read whole before the stores: the corners cannot then alias the arrays,
    // which spares a run-time overlap test and its second copy of the loop.
    const host::Vec3 c0 = v[0], c1 = v[1], c2 = v[2], c3 = v[3];
    host::Vec3* pv = g.verticies.data() + g.vertexCount;
    pv[0] = {c0.x, c0.y, c0.z * scale + depth};
    pv[1] = {c1.x, c1.y, c1.z * scale + depth};
    pv[2] = {c2.x, c2.y, c2.z * scale + depth};
    pv[3] = {c3.x, c3.y, c3.z * scale + depth};
    FinishQuad(g, tu, tv, tw, th, color);
}

void MeshBuilder::AddQuad(const RectangleF& r, float tu, float tv, float tw, float th,
                          const host::Color& color) {
    Group& g = QuadGroup();
    const float z = meshMan->CurrentDepth;
    host::Vec3* pv = g.verticies.data() + g.vertexCount;
    // The corners run round the rectangle from left top by way of right top. It is flat, so the
    // running depth alone serves as z.
    pv[0] = {r.left, r.top, z};
    pv[1] = {r.right, r.top, z};
    pv[2] = {r.right, r.bottom, z};
    pv[3] = {r.left, r.bottom, z};
    FinishQuad(g, tu, tv, tw, th, color);
}

// Indices are relative to the shape: with head at 8, passing 2 stores 10. Each call records a
// range of its own, whereas AddIndicies records one for the whole batch.
void MeshBuilder::AddIndex(int32_t tris) {
    Group& g = ReserveIndices(1);
    g.indicies[size_t(g.indexCount++)] = uint32_t(g.head + tris);
}

void MeshBuilder::AddIndicies(const int32_t* tris, int32_t count) {
    Group& g = ReserveIndices(count);
    for (int32_t k = 0; k < count; ++k)
        g.indicies[size_t(g.indexCount++)] = uint32_t(g.head + tris[k]);
}

// Joins the three vertices starting at head in the order they were added.
void MeshBuilder::AddTriangleIndicies() {
    Group& g = ReserveIndices(3);
    uint32_t* p = g.indicies.data() + g.indexCount;
    const uint32_t h = uint32_t(g.head);
    p[0] = h;
    p[1] = h + 1;
    p[2] = h + 2;
    g.indexCount += 3;
}

void MeshBuilder::AddQuadIndicies() {
    Group& g = ReserveIndices(6);
    QuadTriangles(g.indicies.data() + g.indexCount, uint32_t(g.head));
    g.indexCount += 6;
}

// Fills the group's host mesh from its arrays and returns it, or null if there is none. The vertex
// arrays are passed whole, unused tail included; only the triangle list is cut to the real count,
// so the tail is not drawn.
host::Mesh* MeshBuilder::ConvertMesh(Group* g) {
    if (!g)
        return nullptr;
    g->triangles.assign(g->indicies.begin(), g->indicies.begin() + g->indexCount);
    if (!g->mesh)
        return nullptr;
    // The host's triangle list takes the builder's room, not its count: a
    // count that creeps up then needs no memory until that room grows.
    g->mesh->Reserve(g->verticies.size(), g->indicies.size(), vertexColor);
    g->mesh->Clear();
    g->mesh->SetVertices(g->verticies);
    g->mesh->SetUVs(g->texcoords);
    if (vertexColor)
        g->mesh->SetColors(g->colors);
    g->mesh->SetTriangles(g->triangles);
    return g->mesh.get();
}

// Covers just the layer's current group; groups that filled up earlier have to go through the
// other overload.
host::Mesh* MeshBuilder::ConvertMesh(int32_t layer) {
    Layer* l = FindLayer(layer);
    return l ? ConvertMesh(&l->Current()) : nullptr;
}

// Returns the mesh as last filled, without uploading anything new.
host::Mesh* MeshBuilder::GetMesh(int32_t layer) {
    Layer* l = FindLayer(layer);
    return l ? l->Current().mesh.get() : nullptr;
}

int32_t MeshBuilder::GetTriangleCount() const {
    int32_t n = 0;
    for (const auto& l : layers)
        n += l->GetIndexCount();
    return n / 3;
}

int32_t MeshBuilder::GetVertexCount() const {
    int32_t n = 0;
    for (const auto& l : layers)
        for (const auto& g : l->groups)
            n += g->vertexCount;
    return n;
}

// Empties the arrays and lets go of the host meshes but keeps the layer and group objects, so
// records still point at existing groups and Recycle can bring the builder back.
void MeshBuilder::Dispose() {
    for (auto& l : layers)
        for (auto& g : l->groups) {
            g->mesh.reset();
            g->verticies = {};
            g->texcoords = {};
            g->colors = {};
            g->indicies = {};
            g->triangles = {};
            g->vertexCount = g->indexCount = g->head = 0;
            g->disposed = true;
            g->uploadDue = false;
        }
}

// Dispose marks every group in the layers, so the first group found answers for the builder.
bool MeshBuilder::IsDisposed() const {
    for (const auto& l : layers)
        if (!l->groups.empty())
            return l->groups.front()->disposed;
    return false;
}

// Records.

MeshRecord::MeshRecord() = default;

// A disposed record ignores additions. The start in the pair is not fixed: UpdateRemoveMesh
// rewrites it when earlier indices go.
void MeshRecord::Add(MeshBuilder::Group* group, int32_t index, int32_t length) {
    if (disposed_)
        return;
    Groups.push_back(group);
    Range r(new int32_t[2]{index, length});
    Indicies.push_back(std::move(r));
}

// Queues each index position of the record for removal and keeps the ranges. Once the removal has
// run, the record should be disposed, as its old starts are not updated and may name another
// shape's indices.
bool MeshRecord::Delete() {
    if (disposed_)
        return false;
    for (size_t e = Groups.size(); e-- > 0;) {
        const int32_t start = Indicies[e][0], length = Indicies[e][1];
        for (int32_t k = 0; k < length; ++k)
            Groups[e]->RemoveIndex(start + k);
    }
    return true;
}

void MeshRecord::Dispose() {
    Groups.clear();
    Indicies.clear();
    disposed_ = true;
}

// Revives a disposed record, even when there is nothing to take over. The range pairs are handed
// on rather than rebuilt, so one corrected start serves both records.
void MeshRecord::Combine(const MeshRecord* record) {
    disposed_ = false;
    if (!record || record->disposed_)
        return;
    for (size_t e = 0; e < record->Groups.size(); ++e) {
        Groups.push_back(record->Groups[e]);
        Indicies.push_back(record->Indicies[e]);
    }
}

// The first record is extended in place and returned, so its other holders see the added ranges
// too; with one side null the other comes back unchanged.
core::Ref<MeshRecord> MeshRecord::Combine(const core::Ref<MeshRecord>& r1,
                                          const core::Ref<MeshRecord>& r2) {
    if (!r1)
        return r2;
    if (!r2)
        return r1;
    r1->Combine(r2.get());
    return r1;
}

}  // namespace tovel::vanta::graphics
