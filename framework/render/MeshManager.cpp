/*
 * Keeps one geometry builder per material and turns recorded shapes into ordered host draws. A
 * recording runs BeginMesh, then GetMeshBuilder for the materials used, then EndMesh, or
 * EndAlterRender for an altered picture, and RenderMesh draws what was listed. The map owns the
 * builders; the sorted list, the last-used pair and the layer list only point at them, so a
 * departing builder must leave those too. Idle builders wait in a spare list, and those of a
 * cleared dynamic offscreen in a locked static store, to be reused with their storage.
 */
#include "framework/render/MeshManager.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include "framework/app/FormBase.h"
#include "framework/app/FormHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Material.h"
#include "framework/render/Offscreen.h"
#include "framework/render/RenderLog.h"
#include "host/api/Host.h"
#include "host/api/Mesh.h"

namespace tovel::vanta::graphics {

using core::Ref;

namespace {
// Starts at 1 and grows with each call, so no two managers share a number. A manager takes a new
// one whenever builders leave it, which makes an earlier number a sign that remembered builders
// may be gone.
uint64_t NextSerial() {
    static uint64_t serial = 0;  // UI thread only
    return ++serial;
}
}  // namespace

// The layer outweighs the render queue as long as queues stay below 100000: queue 3000 in layer 2
// gives 203000, after anything in layer 1.
void MeshManager::LayerMesh::Init(Material* m, MeshBuilder::Layer* l) {
    material = m;
    layer = l;
    Queue = m->RenderQueue() + l->layer * 100000;
}

// Builders between two managers. They are kept as map nodes, so moving one in or out of a map
// allocates no new node. The form pointer and the layer list's capacity travel along, for the next
// manager to go on from.
struct MeshManager::Left {
    std::mutex lock;  // a screen may be made and let go off the UI thread
    std::vector<MeshList::node_type> builders;
    const void* seenTop = nullptr;
    size_t layers = 0;
};

MeshManager::Left& MeshManager::LeftBuilders() {
    // Never deleted, so it can still be used while other statics are being destroyed at exit.
    static Left* left = new Left();
    return *left;
}

size_t MeshManager::LeftBuilderCount() {
    Left& left = LeftBuilders();
    std::lock_guard<std::mutex> hold(left.lock);
    return left.builders.size();
}

// Destroys the waiting builders under the lock and forgets the hints that came with them.
void MeshManager::ForgetLeftBuilders() {
    Left& left = LeftBuilders();
    std::lock_guard<std::mutex> hold(left.lock);
    left.builders.clear();
    left.seenTop = nullptr;
    left.layers = 0;
}

MeshManager::MeshManager(ui::Graphics* g, ui::Offscreen* offscreen, bool dynamic)
    : graphics_(g), dynamic_(dynamic), offscreen_(offscreen), serial_(NextSerial()) {
    // A 16-bit depth buffer counts as low, a 24-bit one does not.
    isLowDepth_ = g->GetDepthBits() < 17;
    if (offscreen_ && dynamic_)
        TakeLeftBuilders();
}

// Empties both the spare list and the map into the static store. Once the store is full the
// remaining builders are not kept: their nodes die when the lambda returns, after a Dispose if
// they hold triangles.
void MeshManager::LeaveBuilders() {
    Left& left = LeftBuilders();
    std::lock_guard<std::mutex> hold(left.lock);
    left.builders.reserve(kLeftBuilders);
    auto leave = [&](MeshList::node_type node) {
        MeshBuilder& b = *node.mapped().builder;
        if (left.builders.size() >= kLeftBuilders) {
            if (b.GetTriangleCount() > 0)
                b.Dispose();
            return;
        }
        // Drops the reference, so a waiting builder keeps no material alive. The node's key still
        // holds the old address, which serves only for comparison from here on.
        node.mapped().material = nullptr;
        b.Prepare(kReadyQuads);
        left.builders.push_back(std::move(node));
    };
    // The ones in use go last, to be taken first, as TakeBuilders has them.
    for (auto& node : spare_)
        leave(std::move(node));
    spare_.clear();
    while (!meshList_.empty())
        leave(meshList_.extract(meshList_.begin()));
    left.seenTop = seenTop_;
    // Takes the larger of the two capacities, so a small manager leaving last does not lower the
    // hint of a bigger one.
    left.layers = std::max(left.layers, layerMeshes_.capacity());
}

// With an empty store nothing is taken over, and the first EndMesh that sees a top form prepares
// builders. Otherwise the form pointer comes along, and that preparation is skipped while the same
// form is on top.
void MeshManager::TakeLeftBuilders() {
    Left& left = LeftBuilders();
    std::lock_guard<std::mutex> hold(left.lock);
    if (left.builders.empty())
        return;
    spare_.reserve(left.builders.size());
    for (auto& node : left.builders) {
        // A builder points back at its manager, so it must be rehomed before anything is recorded
        // into it here. The order is kept, which leaves the builders last in use at the back.
        node.mapped().builder->Rehome(*this);
        spare_.push_back(std::move(node));
    }
    left.builders.clear();
    seenTop_ = left.seenTop;
    RoomForBuilders();
    layerMeshes_.reserve(left.layers);
}

// Copies only the target and its settings. The copy begins without builders or recordings and has
// its own serial.
MeshManager::MeshManager(const MeshManager& m)
    : graphics_(m.graphics_),
      dynamic_(m.dynamic_),
      offscreen_(m.offscreen_),
      isLowDepth_(m.isLowDepth_),
      serial_(NextSerial()) {}

// Destruction hands no builders on; only Clear puts them in the static store.
MeshManager::~MeshManager() = default;

// Answers from the last-used pair when the material repeats, then from the map, and only then
// brings in a builder: a spare one if there is any, else a new one. A builder brought in also
// enters the sorted list, from which listing, resetting and drawing work.
MeshBuilder& MeshManager::GetMeshBuilder(Material* material) {
    if (material == lastMaterial_ && lastBuilder_)
        return *lastBuilder_;
    auto it = meshList_.find(material);
    if (it == meshList_.end()) {
        MeshBuilder* b;
        if (!spare_.empty()) {
            // The one it had before, if it is there: its room fits.
            auto own =
                std::find_if(spare_.rbegin(), spare_.rend(),
                             [&](const MeshList::node_type& n) { return n.key() == material; });
            // Swaps the match to the back so that it can be popped without shifting the others.
            // With no match, the back one, the most recently parked, is used.
            if (own != spare_.rend() && own != spare_.rbegin())
                std::swap(*own, spare_.back());
            MeshList::node_type node = std::move(spare_.back());
            spare_.pop_back();
            // Only a node outside its map may change its key. The key goes in together with the
            // new reference, so that the map keeps alive the material it is keyed by.
            node.key() = material;
            node.mapped().material = Ref<Material>(material);
            b = node.mapped().builder.get();
            b->Recycle(!material->UntiColor, material);
            it = meshList_.insert(std::move(node)).position;
        } else {
            Owned o{Ref<Material>(material),
                    std::make_unique<MeshBuilder>(*this, !material->UntiColor, material)};
            b = o.builder.get();
            it = meshList_.emplace(material, std::move(o)).first;
        }
        // The image may have been disposed before this builder existed, in which case the disposal
        // count will not move again for it. The flag makes the next check look anyway.
        if (Broken(material))
            checkDue_ = true;
        // Goes in before the first entry with an equal or higher queue, so the newest of equals
        // comes first: into 1000, 2000, 2000 a new 2000 goes to index 1.
        auto pos = std::find_if(sortedMeshList_.begin(), sortedMeshList_.end(), [&](const auto& p) {
            return p.first->RenderQueue() >= material->RenderQueue();
        });
        sortedMeshList_.insert(pos, {material, b});
    }
    lastMaterial_ = material;
    lastBuilder_ = it->second.builder.get();
    return *lastBuilder_;
}

// Starts a recording. Broken materials go first, so that only builders that stay are reset. The
// records are disposed because the index ranges they hold mean nothing once the counts are zero.
void MeshManager::BeginMesh() {
    RemoveInvalidMeshes();
    for (auto& [m, b] : sortedMeshList_)
        b->Reset();
    for (auto& r : meshRecordList_)
        r->Dispose();
    meshRecordList_.clear();
    // Both depths start at the far end, so the first nearer depth left behind becomes the front
    // one.
    CurrentDepth = frontDepth_ = float(MeshBuilder::Layer::DEPTH_MAX);
    CurrentDepthLayer = 0;
}

// Takes the builder out of the sorted list, the last-used pair and the map, in that order, then
// parks or disposes it. Releasing the node's reference may end the material, so m must not be
// dereferenced afterwards. Entries in the layer list are left to the caller.
void MeshManager::RemoveBuilder(Material* m, bool keep) {
    sortedMeshList_.erase(std::remove_if(sortedMeshList_.begin(), sortedMeshList_.end(),
                                         [&](const auto& p) { return p.first == m; }),
                          sortedMeshList_.end());
    if (lastMaterial_ == m) {
        lastMaterial_ = nullptr;
        lastBuilder_ = nullptr;
    }
    if (MeshList::node_type node = meshList_.extract(m)) {
        if (keep && spare_.size() < kSpareBuilders) {
            // Reserves the full size once, so that parking further builders does not allocate.
            if (spare_.capacity() < kSpareBuilders)
                spare_.reserve(kSpareBuilders);
            node.mapped().material = nullptr;  // the material's life is not the builder's
            spare_.push_back(std::move(node));
        } else {
            node.mapped().builder->Dispose();
        }
    }
    serial_ = NextSerial();
}

// Closes a recording. A new form on top is the moment to prepare spare builders, since new
// pictures are likely to follow. Empty frames are counted only while a main window is on top, so
// builders do not age behind another kind of form.
void MeshManager::EndMesh() {
    AlterStaticMesh = false;
    tovel::vanta::form::FormManagerBase* fm = tovel::vanta::form::FormManagerBase::GetInstance();
    Ref<tovel::vanta::form::FormBase> top =
        fm ? fm->GetTopForm() : Ref<tovel::vanta::form::FormBase>();
    if (top.get() != seenTop_) {
        // Kept for comparison by address only and never dereferenced, as the form may be gone by
        // the next frame.
        seenTop_ = top.get();
        PrepareBuilders();
    }
    ListLayerMeshes(top && top->CheckMainWindow());
}

// Does the allocating ahead of the drawing: tops the spare list up to kReadyBuilders, gives each
// spare its room, and reserves the lists that would otherwise grow while recording or drawing.
void MeshManager::PrepareBuilders() {
    MaterialManager::GetInstance().PrepareMaterials();
    spare_.reserve(kSpareBuilders);
    if (spare_.size() < kReadyBuilders) {
        // Made in a map of their own and carried over; they go behind the
        // dropped ones, whose room fitted pictures already seen.
        MeshList made;
        std::vector<MeshList::node_type> fresh;
        fresh.reserve(kSpareBuilders);
        while (fresh.size() + spare_.size() < kReadyBuilders) {
            auto b = std::make_unique<MeshBuilder>(*this, true, nullptr);
            auto it = made.emplace(nullptr, Owned{nullptr, std::move(b)}).first;
            // Extracted at once because the null key must be free again for the next round; a
            // second emplace under the same key would insert nothing.
            fresh.push_back(made.extract(it));
        }
        // Builders are taken from the back, so the older ones are appended after the fresh ones to
        // be used first.
        for (auto& node : spare_)
            fresh.push_back(std::move(node));
        spare_.swap(fresh);
    }
    for (auto& node : spare_)
        node.mapped().builder->Prepare(kReadyQuads);
    if (!offscreen_) {
        // Drawn at once, a layer's vertices are copied into the scratch list.
        size_t vertices = 0, groups = 0;
        auto measure = [&](const MeshBuilder& b) {
            for (auto& l : b.layers)
                for (auto& g : l->groups) {
                    // The array length is the group's capacity, not its vertex count, so the sum
                    // bounds what these groups can hold without growing.
                    vertices += g->verticies.size();
                    ++groups;
                }
        };
        for (auto& node : spare_)
            measure(*node.mapped().builder);
        for (auto& [m, b] : sortedMeshList_)
            measure(*b);
        scratch_.reserve(std::max(scratch_.capacity(), vertices));
        pending_.reserve(std::max(pending_.capacity(), groups));
        draws_.reserve(std::max(draws_.capacity(), groups));
    }
    RoomForBuilders();
    layerMeshes_.reserve(layerMeshes_.size() + spare_.size());
}

// Makes room for the spares as if all were in use, so that moving one into the map neither
// rehashes it nor grows the lists. With 13 buckets at load factor 1 and 20 builders, 13 is below
// 20 and the map is enlarged.
void MeshManager::RoomForBuilders() {
    const size_t all = meshList_.size() + spare_.size();
    // A map's reserve may also shrink it, to be grown again by an insert.
    if (float(meshList_.bucket_count()) * meshList_.max_load_factor() < float(all))
        meshList_.reserve(all);
    sortedMeshList_.reserve(all);
    idle_.reserve(all);
}

// Moves all builders of another manager into this one's spare list. The other's raw pointers are
// cleared before its nodes move, and it ends empty with a new serial.
void MeshManager::TakeBuilders(MeshManager& from) {
    from.lastMaterial_ = nullptr;
    from.lastBuilder_ = nullptr;
    from.sortedMeshList_.clear();
    from.layerMeshesNum_ = 0;
    spare_.reserve(spare_.size() + from.meshList_.size() + from.spare_.size());
    auto take = [&](MeshList::node_type node) {
        // The key stays, so GetMeshBuilder can still give a material the builder it had before.
        node.mapped().material = nullptr;
        node.mapped().builder->Rehome(*this);
        spare_.push_back(std::move(node));
    };
    // The ones in use go last, to be taken first: their room fits the
    // pictures drawn next, and the ready ones stay ready.
    for (auto& node : from.spare_)
        take(std::move(node));
    from.spare_.clear();
    while (!from.meshList_.empty())
        take(from.meshList_.extract(from.meshList_.begin()));
    from.serial_ = NextSerial();
    RoomForBuilders();
    layerMeshes_.reserve(from.layerMeshes_.capacity());
    // It goes on from the old one's recordings: the form on top has not changed.
    seenTop_ = from.seenTop_;
}

namespace {
// A layer's index count (Layer::GetIndexCount), read in the listing's loop.
int32_t IndexCount(const MeshBuilder::Layer& l) {
    int32_t n = 0;
    for (const auto& g : l.groups)
        n += g->indexCount;
    return n;
}

// With no host the answer is yes, so the meshes are filled rather than put off.
bool HostDrawsPixels() {
    host::Host* h = core::HostContext::Get();
    return !h || h->GetGraphics().DrawsPixels();
}
}  // namespace

// Fills the group's host mesh now, or marks it as due when the host draws no pixels. The mark is
// set either way, so an upload also clears an older one.
void MeshManager::Upload(MeshBuilder& b, MeshBuilder::Group& g, bool drawsPixels) {
    g.uploadDue = !drawsPixels;
    if (drawsPixels)
        if (host::Mesh* mesh = b.ConvertMesh(&g))
            mesh->RecalculateBounds();
}

void MeshManager::DrawGroup(host::Graphics& gfx, MeshBuilder::Group& g, const host::Matrix4& matrix,
                            const host::Material& material) {
    // Catches up on an upload that was put off: the last argument is true only if the mesh is
    // behind its arrays and the host draws pixels now, which may have changed since the listing.
    DrawGroup(gfx, g, matrix, material, g.uploadDue && gfx.DrawsPixels());
}

// Lists again without counting an empty frame, so extra calls do not bring a builder closer to
// being dropped.
void MeshManager::UpdateLayerMeshes() {
    ListLayerMeshes(false);
}

void MeshManager::ListLayerMeshes(bool countIdle) {
    // One walk over the builders for both jobs: a few dozen builders a
    // manager, a few managers a frame, each visit a chain of pointers. A
    // builder that turns idle here is dropped after the walk and lists
    // nothing, as when it went before the listing.
    const bool pixels = !offscreen_ || HostDrawsPixels();
    if (countIdle)
        idle_.clear();
    // Entries are reused: this count says how many are valid, and those past it are stale and must
    // not be read.
    layerMeshesNum_ = 0;
    size_t room = layerMeshes_.size();
    int32_t minLayer = std::numeric_limits<int32_t>::max();
    int32_t maxLayer = std::numeric_limits<int32_t>::min();
    auto list = [&](Material* m, MeshBuilder& b, MeshBuilder::Layer& layer) {
        minLayer = std::min(minLayer, layer.layer);
        maxLayer = std::max(maxLayer, layer.layer);
        if (size_t(layerMeshesNum_) == room) {
            layerMeshes_.emplace_back();
            ++room;
        }
        if (offscreen_) {
            for (auto& g : layer.groups)
                if (g->indexCount >= 1) {
                    // An offscreen draws from host meshes, so they are filled here. A screen
                    // manager copies its vertices while drawing instead.
                    if (pixels)
                        Upload(b, *g, true);
                    else
                        g->uploadDue = true;
                }
        }
        layerMeshes_[size_t(layerMeshesNum_++)].Init(m, &layer);
        if (util::Log::IsLoggingMesh) {
            const host::Vec3& p =
                layer.Current().verticies.empty() ? host::Vec3{} : layer.Current().verticies[0];
            util::AddLogMesh(m->GetImage().get(), p.x, p.y, p.z);
        }
    };
    // Counts an empty end of frame; true when the builder turns idle.
    auto idle = [&](Material* m, MeshBuilder& b, int32_t indices) {
        if (!countIdle)
            return false;
        // Counts whole triangles, so one or two stray indices still make an empty frame, though
        // the layer is listed because its count is at least 1.
        if (indices / 3 != 0) {
            b.emptyFrames = 0;
            return false;
        }
        // Turns idle on exactly the hundredth empty frame in a row; one frame with a triangle
        // starts the count over.
        if (++b.emptyFrames != 100)
            return false;
        // Only noted here, because RemoveBuilder erases from the list this walk is iterating.
        idle_.push_back(m);
        return true;
    };
    // A builder's layers are few: their counts, read once, serve the idle
    // count and the listing both.
    constexpr size_t kCounted = 8;
    int32_t counts[kCounted] = {};
    for (auto& [m, b] : sortedMeshList_) {
        const size_t layers = b->layers.size();
        if (layers == 1) {
            // Most builders draw in one layer, most layers fill one group.
            MeshBuilder::Layer& l = *b->layers.front();
            const int32_t n = l.groups.size() == 1 ? l.groups.front()->indexCount : IndexCount(l);
            if (!idle(m, *b, n) && n >= 1)
                list(m, *b, l);
            continue;
        }
        int32_t indices = 0;
        bool lists = false;
        for (size_t i = 0; i < layers; ++i) {
            const int32_t n = IndexCount(*b->layers[i]);
            // Layers past the eighth are not stored and are counted again below.
            if (i < kCounted)
                counts[i] = n;
            indices += n;
            lists = lists || n >= 1;
        }
        if (idle(m, *b, indices) || !lists)
            continue;
        for (size_t i = 0; i < layers; ++i) {
            MeshBuilder::Layer& layer = *b->layers[i];
            if ((i < kCounted ? counts[i] : IndexCount(layer)) >= 1)
                list(m, *b, layer);
        }
    }
    if (countIdle)
        for (Material* m : idle_)
            RemoveBuilder(m, true);
    // Within one layer the sorted list already gives queue order, so only a mix of layers needs
    // sorting. With nothing listed the two limits still differ, hence the test of the count.
    if (minLayer != maxLayer && layerMeshesNum_ > 0)
        QuickSort(layerMeshes_, 0, layerMeshesNum_ - 1);
}

// The counterpart of EndMesh for a picture altered in place: it applies queued deletions, lists
// the layers again and uploads only changed groups, as the others' meshes still match. No empty
// frames are counted.
void MeshManager::EndAlterRender() {
    const bool pixels = !offscreen_ || HostDrawsPixels();
    AlterStaticMesh = false;
    layerMeshesNum_ = 0;
    int32_t minLayer = std::numeric_limits<int32_t>::max();
    int32_t maxLayer = std::numeric_limits<int32_t>::min();
    for (auto& [m, b] : sortedMeshList_) {
        for (auto& layer : b->layers) {
            int32_t sum = 0;
            for (auto& g : layer->groups) {
                // Must come before the sum, since deleting lowers the index count and may leave
                // the layer with nothing to list.
                if (g->change)
                    g->UpdateRemoveMesh(meshRecordList_);
                sum += g->indexCount;
            }
            if (sum < 1)
                continue;
            minLayer = std::min(minLayer, layer->layer);
            maxLayer = std::max(maxLayer, layer->layer);
            if (size_t(layerMeshesNum_) == layerMeshes_.size())
                layerMeshes_.emplace_back();
            if (offscreen_) {
                for (auto& g : layer->groups)
                    if (g->indexCount > 0 && g->change)
                        Upload(*b, *g, pixels);
            }
            layerMeshes_[size_t(layerMeshesNum_++)].Init(m, layer.get());
        }
    }
    if (minLayer != maxLayer && layerMeshesNum_ > 0)
        QuickSort(layerMeshes_, 0, layerMeshesNum_ - 1);
}

// Sorts the inclusive range i to j by Queue, which must hold at least one entry. Recurses into the
// left part and loops on the right. The pivot is the larger of two different values, so neither
// part is empty and the loop ends. Equal queues may change order.
void MeshManager::QuickSort(std::vector<LayerMesh>& a, int32_t i, int32_t j) {
    while (i != j) {
        const int32_t k = Pivot(a, i, j);
        if (k == -1)
            return;
        const int32_t x = a[size_t(k)].Queue;
        const int32_t p = Partition(a, i, j, x);
        QuickSort(a, i, p - 1);
        i = p;
    }
}

// Returns the index of the larger of the first two different values, or -1 if all are equal: 5, 5,
// 8 gives index 2, and 8, 5 gives index 0.
int32_t MeshManager::Pivot(const std::vector<LayerMesh>& a, int32_t i, int32_t j) {
    for (int32_t k = i + 1; k <= j; ++k)
        if (a[size_t(k)].Queue != a[size_t(i)].Queue)
            return a[size_t(i)].Queue < a[size_t(k)].Queue ? k : i;
    return -1;
}

// Moves values below x to the left and returns the index of the first that is not. With 3, 1, 2
// and x = 3, the ends swap to 2, 1, 3 and the result is 2.
int32_t MeshManager::Partition(std::vector<LayerMesh>& a, int32_t i, int32_t j, int32_t x) {
    int32_t l = i, r = j;
    while (l <= r) {
        while (l <= j && a[size_t(l)].Queue < x)
            ++l;
        while (r >= i && a[size_t(r)].Queue >= x)
            --r;
        if (l > r)
            break;
        std::swap(a[size_t(l)], a[size_t(r)]);
        ++l;
        --r;
    }
    return l;
}

// Draws the listed layers in order. Immediate draws are gathered in scratch_ and pending_ and sent
// in groups; the others go out one by one from their host meshes.
void MeshManager::DrawLayerMeshes(bool immediate, const host::Matrix4& matrix, DepthAfter after) {
    host::Host* h = core::HostContext::Get();
    if (!h)
        return;
    host::Graphics& gfx = h->GetGraphics();
    // Maps depth 0 to z 0 and DEPTH_MAX to -99.9, so half of DEPTH_MAX lands at -49.95.
    const float zScale = -99.9f / float(DEPTH_MAX);
    // A host that draws no pixels reads no vertex of an immediate draw.
    const bool pixels = gfx.DrawsPixels();
    pending_.clear();
    scratch_.clear();
    for (int32_t n = 0; n < layerMeshesNum_; ++n) {
        LayerMesh& lm = layerMeshes_[size_t(n)];
        if (n > 0 && lm.layer->layer != layerMeshes_[size_t(n - 1)].layer->layer) {
            // The gathered draws belong to the layer just finished, so they must go out before the
            // clear that separates it from the next.
            DrawPending(gfx);
            graphics_->GLClear(true, false, false, -1);
        }
        // The last draw before a clear of depth: the host need not keep what it writes.
        const bool cleared = n + 1 < layerMeshesNum_
                                 ? after != DepthAfter::Kept &&
                                       layerMeshes_[size_t(n + 1)].layer->layer != lm.layer->layer
                                 : after == DepthAfter::Cleared;
        const auto& groups = lm.layer->groups;
        // The group count stands for no such group, as the loop index never reaches it. Empty
        // groups are passed over, since they are not drawn and could not be the last draw.
        size_t last = groups.size();
        for (size_t i = groups.size(); cleared && i-- > 0;)
            if (groups[i]->indexCount >= 1) {
                last = i;
                break;
            }
        const host::Material* hm = nullptr;
        host::Material unread;
        for (size_t i = 0; i < groups.size(); ++i) {
            auto& g = groups[i];
            if (g->indexCount < 1)
                continue;
            if (!hm) {
                // Done at the first group with indices, so a pass is set once per listed layer and
                // its material is marked as used.
                lm.material->NotAccessFrame = 0;
                hm = &lm.material->SetPass(0);
            }
            if (i == last) {
                // Flagged on a local copy, because the material returned by SetPass also serves
                // draws whose depth is read. The copy is declared outside the loop, so hm stays
                // valid.
                unread = *hm;
                unread.depthUnread = true;
                hm = &unread;
            }
            if (immediate && !pixels) {
                gfx.DrawIndexed(
                    {}, std::span<const uint32_t>(g->indicies.data(), size_t(g->indexCount)), *hm);
            } else if (immediate) {
                // Kept as an offset because a later resize may move the scratch list.
                const size_t first = scratch_.size();
                scratch_.resize(first + size_t(g->vertexCount));
                // With fewer colours than vertices the group is drawn white rather than read past
                // the end.
                const bool colored = g->vertexColor && g->colors.size() >= size_t(g->vertexCount);
                for (int32_t v = 0; v < g->vertexCount; ++v) {
                    host::Vertex& o = scratch_[first + size_t(v)];
                    const host::Vec3& p = g->verticies[size_t(v)];
                    o.x = p.x;
                    o.y = p.y;
                    o.z = p.z * zScale;
                    o.u = g->texcoords[size_t(v)].x;
                    o.v = g->texcoords[size_t(v)].y;
                    o.color = colored ? g->colors[size_t(v)] : host::Color{1, 1, 1, 1};
                }
                // Indices are not copied, only pointed at, so the group's index array must stay as
                // it is until DrawPending has run.
                pending_.push_back({first, size_t(g->vertexCount), g->indicies.data(),
                                    size_t(g->indexCount), *hm});
            } else if (g->mesh) {
                DrawGroup(gfx, *g, matrix, *hm);
            }
            if (util::Log::IsLoggingDrawCall)
                util::AddLogDrawCall(lm.material, 1);
        }
    }
    DrawPending(gfx);
}

// Sends the gathered draws in one call and in the order they were added. Spans into scratch_ are
// made only here, when it has stopped growing, and both lists are cleared after the host has used
// them.
void MeshManager::DrawPending(host::Graphics& gfx) {
    if (pending_.empty())
        return;
    draws_.clear();
    for (const PendingDraw& d : pending_)
        draws_.push_back({std::span<const host::Vertex>(scratch_.data() + d.first, d.count),
                          std::span<const uint32_t>(d.indices, d.indexCount), &d.material});
    gfx.DrawIndexedGroup(draws_);
    pending_.clear();
    scratch_.clear();
}

// A screen manager draws at once in pixel coordinates, ignoring the matrix; an offscreen draws its
// meshes through it. Only the screen path passes on what becomes of the depth afterwards.
void MeshManager::RenderMesh(const host::Matrix4& matrix, DepthAfter after) {
    if (!offscreen_) {
        RenderMeshGL(matrix, after);
        return;
    }
    auto& hooks = tovel::vanta::form::FormHooks::Get();
    hooks.ProfilerBeginSample(core::String(u"RenderMesh"));
    try {
        DrawLayerMeshes(false, matrix);
    } catch (...) {
        // Closes the sample on a throw as well, so that begin and end stay paired.
        hooks.ProfilerEndSample();
        throw;
    }
    hooks.ProfilerEndSample();
}

void MeshManager::RenderMeshGL(const host::Matrix4& /*matrix*/, DepthAfter after) {
    host::Host* h = core::HostContext::Get();
    if (!h)
        return;
    auto& hooks = tovel::vanta::form::FormHooks::Get();
    hooks.ProfilerBeginSample(core::String(u"RenderMeshGL"));
    host::Graphics& gfx = h->GetGraphics();
    gfx.PushMatrix();
    gfx.LoadPixelMatrix();
    gfx.SetViewport({0, 0, gfx.TargetWidth(), gfx.TargetHeight()});
    try {
        DrawLayerMeshes(true, host::Matrix4::Identity(), after);
    } catch (...) {
        // The matrix stack must be back in balance before the exception reaches the caller.
        gfx.PopMatrix();
        hooks.ProfilerEndSample();
        throw;
    }
    gfx.PopMatrix();
    hooks.ProfilerEndSample();
}

// A material without an image is not broken for that reason; only a disposed one counts.
bool MeshManager::Broken(const Material* m) {
    return m->IsDisposed() || (m->GetImage() && m->GetImage()->IsDisposed());
}

// Costs one comparison in most calls: it walks the builders only after some image was disposed or
// a builder was made for a broken material.
void MeshManager::RemoveInvalidMeshes() {
    const uint64_t disposals = ui::Image::Disposals();
    if (!checkDue_ && disposals == checkedDisposals_)
        return;
    checkDue_ = false;
    checkedDisposals_ = disposals;
    std::vector<Material*> invalid;
    // Goes backwards, so that erasing an entry does not move those still to be visited.
    for (size_t i = sortedMeshList_.size(); i-- > 0;) {
        Material* m = sortedMeshList_[i].first;
        if (!Broken(m))
            continue;
        sortedMeshList_[i].second->Dispose();
        // Listed layers belong to the builder about to go, so their entries must leave the list
        // before it does.
        for (int32_t k = layerMeshesNum_; k-- > 0;)
            if (layerMeshes_[size_t(k)].material == m) {
                layerMeshes_.erase(layerMeshes_.begin() + k);
                --layerMeshesNum_;
            }
        // Removal from the map waits until after the walk, because the map's reference may be the
        // last one holding the material.
        invalid.push_back(m);
        sortedMeshList_.erase(sortedMeshList_.begin() + ptrdiff_t(i));
    }
    for (Material* m : invalid)
        RemoveBuilder(m);
}

// Only looks and removes nothing. When it finds a broken material it leaves the check open, so
// that the next RemoveInvalidMeshes does its walk.
bool MeshManager::CheckBrokenMesh() const {
    const uint64_t disposals = ui::Image::Disposals();
    if (!checkDue_ && disposals == checkedDisposals_)
        return false;
    // The sorted list holds the map's materials, packed.
    for (const auto& [m, b] : sortedMeshList_)
        if (Broken(m))
            return true;
    // All drawable: a manager not recorded again (a static one) looks no more.
    checkDue_ = false;
    checkedDisposals_ = disposals;
    return false;
}

// Divides by the scale that SetLowDepth multiplies by afterwards: with a scale of 0.5 it returns
// -1500000, which becomes -750000 again.
int32_t MeshManager::GetDepthBack() const {
    if (isLowDepth_ && (!offscreen_ || offscreen_->useLowDepthScaling_))
        return int32_t(-750000.0f / ui::Offscreen::lowDepthScaling_);
    return -750000;
}

// A higher depth lies nearer the front and gives a smaller CurrentDepth. Unscaled, 100 gives
// 749900, and 50 with back set gives 750000 - (50 - 750000) = 1499950.
void MeshManager::SetLowDepth(int32_t depth, bool back) {
    if (back)
        depth += GetDepthBack();
    if (isLowDepth_ && (!offscreen_ || offscreen_->useLowDepthScaling_))
        depth = int32_t(float(depth) * ui::Offscreen::lowDepthScaling_);
    // Notes the depth being left before it is overwritten, so frontDepth_ holds the smallest one
    // left since BeginMesh.
    if (CurrentDepth < frontDepth_)
        frontDepth_ = CurrentDepth;
    CurrentDepth = float(750000 - depth);
}

// Returns to the front after drawing further back: having gone from 749900 to 1499950, it goes
// back to 749900. A depth already nearer than that stays.
void MeshManager::SetDepthFront() {
    if (frontDepth_ < CurrentDepth)
        CurrentDepth = frontDepth_;
}

// Empties the manager. A dynamic offscreen leaves its builders for the next one; any other
// disposes those with triangles and destroys them all. The new serial marks pointers remembered
// from before as outdated.
void MeshManager::Clear() {
    if (offscreen_ && dynamic_) {
        LeaveBuilders();
    } else {
        for (auto& [m, o] : meshList_)
            if (o.builder->GetTriangleCount() > 0)
                o.builder->Dispose();
    }
    meshList_.clear();
    sortedMeshList_.clear();
    spare_.clear();
    layerMeshesNum_ = 0;
    lastMaterial_ = nullptr;
    lastBuilder_ = nullptr;
    serial_ = NextSerial();
}

void MeshManager::ClearChanges() {
    // Only an altered static picture reads the marks (EndAlterRender); an
    // offscreen's drawing manager is recorded anew every frame instead.
    if (offscreen_ && dynamic_)
        return;
    for (auto& [m, b] : sortedMeshList_)
        b->ClearChanges();
}

}  // namespace tovel::vanta::graphics
