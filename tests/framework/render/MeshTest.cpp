#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "framework/app/FormManagerBase.h"
#include "framework/render/Image.h"
#include "framework/render/Material.h"
#include "framework/render/MeshManager.h"
#include "host/soft/SoftMesh.h"
#include "tests/framework/app/FormTestSupport.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using rendertest::Rig;
using tovel::vanta::graphics::Material;
using tovel::vanta::graphics::MaterialManager;
using tovel::vanta::graphics::MeshBuilder;
using tovel::vanta::graphics::MeshManager;
using tovel::vanta::graphics::MeshRecord;
using tovel::vanta::graphics::ShaderBuilder;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;

// An image Graphics: a dynamic manager without offscreen target, recording.
class MeshRig : public Rig {
  public:
    MeshRig() : image(core::New<Image>(64, 64)), g(image.get(), nullptr) {
        g.ResetRender();
        mm().BeginMesh();
    }
    MeshManager& mm() { return *g.GetMeshManager(); }
    Material* MaterialWithQueue(int q) {
        g.SetRenderQueue(q);
        Material* m = MaterialManager::GetInstance().GetMaterial(g, nullptr, 1, false, -1, false,
                                                                 false, false);
        g.SetRenderQueue(0);
        return m;
    }
    MeshBuilder& Builder(int q = 0) { return mm().GetMeshBuilder(MaterialWithQueue(q)); }
    static void Quad(MeshBuilder& b) {
        const host::Vec3 v[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        b.AddQuad(v, 0, 0, 1, 1);
    }

    core::Ref<Image> image;
    Graphics g;
};

TEST(MeshBuilder, ArraysGrowByHalfPlusTheRequest) {
    MeshRig rig;
    MeshBuilder& b = rig.Builder();
    b.ReadyAddition();
    std::vector<size_t> lengths;
    for (int i = 0; i < 5; ++i) {
        b.AddVertex(0, 0, 0, {1, 1, 1, 1});
        lengths.push_back(b.currentLayer->Current().verticies.size());
    }
    EXPECT_EQ(lengths, (std::vector<size_t>{1, 2, 4, 4, 7}));

    MeshBuilder& q = rig.Builder(1);
    std::vector<size_t> vertexLengths, indexLengths;
    for (int i = 0; i < 3; ++i) {
        MeshRig::Quad(q);
        vertexLengths.push_back(q.currentLayer->Current().verticies.size());
        indexLengths.push_back(q.currentLayer->Current().indicies.size());
    }
    EXPECT_EQ(vertexLengths, (std::vector<size_t>{4, 10, 16}));
    EXPECT_EQ(indexLengths, (std::vector<size_t>{12, 12, 30}));
    // UVs k0 (0, 1), k1 (1, 1), k2 (1, 0), k3 (0, 0).
    const auto& uv = q.currentLayer->Current().texcoords;
    EXPECT_EQ(uv[0], (host::Vec2{0, 1}));
    EXPECT_EQ(uv[1], (host::Vec2{1, 1}));
    EXPECT_EQ(uv[2], (host::Vec2{1, 0}));
    EXPECT_EQ(uv[3], (host::Vec2{0, 0}));

    b.ReadyAddition();
    const int32_t seven[7] = {0, 1, 2, 0, 1, 2, 0};
    b.AddIndicies(seven, 7);
    EXPECT_EQ(b.GetTriangleCount(), 2);
    EXPECT_EQ(b.ConvertMesh(5), nullptr);
}

TEST(MeshBuilder, GroupsSplitPastTheirLimitsAndResetKeepsTheLast) {
    MeshRig rig;
    MeshBuilder& b = rig.Builder();
    for (int i = 0; i < 2 * 9167 + 1; ++i)
        MeshRig::Quad(b);  // 9167 quads pass 54999 indices by one primitive
    auto& layer = *b.layers[0];
    ASSERT_EQ(layer.groups.size(), 3u);
    EXPECT_EQ(layer.groups[0]->indexCount, 55002);
    EXPECT_EQ(layer.groups[2]->indexCount, 6);
    b.Reset();
    MeshRig::Quad(b);
    EXPECT_EQ(layer.groups[0]->indexCount, 0);
    EXPECT_EQ(layer.groups[1]->indexCount, 0);
    EXPECT_EQ(layer.groups[2]->indexCount, 6);
}

// What a builder holds after ten thousand quads written by quad(b, i), across
// depth-layer changes, a group split and an open record: the arrays to their
// lengths when whole, else their used parts.
struct BuiltGroup {
    int32_t vertexCount, indexCount, head;
    bool change;
    std::vector<host::Vec3> verticies;
    std::vector<host::Vec2> texcoords;
    std::vector<host::Color> colors;
    std::vector<uint32_t> indicies;
    bool operator==(const BuiltGroup&) const = default;
};
struct Built {
    float depth = 0;
    int32_t currentLayer = -1;
    std::vector<std::pair<int32_t, std::vector<BuiltGroup>>> layers;
    std::vector<std::pair<int32_t, int32_t>> ranges;
};
template <class Quad>
Built Fill(Quad quad, bool whole) {
    MeshRig rig;
    MeshBuilder& b = rig.Builder();
    rig.g.BeginMeshRecord();
    for (int i = 0; i < 10000; ++i) {
        rig.mm().SetDepthLayer(i % 50 == 3 ? 2 : i % 50 == 20 ? 1 : 0);
        quad(b, i);
    }
    const auto rec = rig.g.EndMeshRecord();
    Built out;
    out.depth = rig.mm().CurrentDepth;
    out.currentLayer = b.currentLayer->layer;
    for (const auto& l : b.layers) {
        auto& groups = out.layers.emplace_back(l->layer, std::vector<BuiltGroup>{}).second;
        for (const auto& g : l->groups) {
            const auto v = whole ? g->verticies.size() : size_t(g->vertexCount);
            const auto i = whole ? g->indicies.size() : size_t(g->indexCount);
            groups.push_back(
                {g->vertexCount,
                 g->indexCount,
                 g->head,
                 g->change,
                 {g->verticies.begin(), g->verticies.begin() + v},
                 {g->texcoords.begin(), g->texcoords.begin() + v},
                 {g->colors.begin(), g->colors.begin() + std::min(v, g->colors.size())},
                 {g->indicies.begin(), g->indicies.begin() + i}});
        }
    }
    for (const auto& r : rec->Indicies)
        out.ranges.emplace_back(r[0], r[1]);
    return out;
}

void ExpectSame(const Built& one, const Built& step) {
    EXPECT_EQ(one.depth, step.depth);
    EXPECT_EQ(one.currentLayer, step.currentLayer);
    ASSERT_EQ(one.layers.size(), 3u);
    EXPECT_GT(one.layers[0].second.size(), 1u);  // the split is reached
    EXPECT_TRUE(one.layers == step.layers);
    EXPECT_EQ(one.ranges.size(), 10000u);
    EXPECT_TRUE(one.ranges == step.ranges);
}

// A textured quad in one call (AddQuad, as sprites write them) leaves every
// array, depth, group and record range as the steps do; its capacities grow
// by the whole request, so only the used parts compare.
TEST(MeshBuilder, AQuadInOneCallEqualsItsSteps) {
    const host::Color c{0.25f, 0.5f, 0.75f, 1};
    auto corners = [](int i, host::Vec3* v) {
        const float x = float(i % 13), z = float(i % 5) * 0.25f;
        v[0] = {x, 0, z}, v[1] = {x + 2, 0, z}, v[2] = {x + 2, 3, z}, v[3] = {x, 3, z};
    };
    auto tex = [](int i) { return 0.125f * float(i % 4); };
    const float tv = 0.5f, tw = 0.25f, th = 0.375f;
    const Built one = Fill(
        [&](MeshBuilder& b, int i) {
            host::Vec3 v[4];
            corners(i, v);
            b.AddQuad(v, tex(i), tv, tw, th, c);
        },
        false);
    const Built step = Fill(
        [&](MeshBuilder& b, int i) {
            host::Vec3 v[4];
            corners(i, v);
            const float tu = tex(i);
            b.ReadyAddition();
            b.AddVertex(v[0], tu, tv + th, c);
            b.AddVertex(v[1], tu + tw, tv + th, c);
            b.AddVertex(v[2], tu + tw, tv, c);
            b.AddVertex(v[3], tu, tv, c);
            b.AddQuadIndicies();
        },
        false);
    ExpectSame(one, step);
}

// A shape's quad in one call grows the arrays as its vertex-by-vertex steps
// do: every array to its length, the corners' depths dropped for depth 0.
TEST(MeshBuilder, AShapeQuadInOneCallEqualsItsStepsToTheArraysLengths) {
    auto corners = [](int i, host::Vec3* v) {
        const float x = float(i % 13), z = 7;
        v[0] = {x, 0, z}, v[1] = {x + 2, 0, z}, v[2] = {x + 2, 3, z}, v[3] = {x, 3, z};
    };
    auto colour = [](int i) { return host::Color{0.25f, 0.5f, float(i % 3) * 0.25f, 1}; };
    const Built one = Fill(
        [&](MeshBuilder& b, int i) {
            host::Vec3 v[4];
            corners(i, v);
            b.AddShapeQuad(v, colour(i));
        },
        true);
    const Built step = Fill(
        [&](MeshBuilder& b, int i) {
            host::Vec3 v[4];
            corners(i, v);
            b.ReadyAddition();
            for (const host::Vec3& p : v)
                b.AddVertex(p.x, p.y, 0, colour(i));
            b.AddQuadIndicies();
        },
        true);
    ExpectSame(one, step);
}

TEST(MeshRecord, DeletingTheMiddleQuadCompactsAndMovesLaterRanges) {
    MeshRig rig;
    MeshBuilder& b = rig.Builder();
    core::Ref<MeshRecord> r[3];
    for (auto& rec : r) {
        rig.g.BeginMeshRecord();
        MeshRig::Quad(b);
        rec = rig.g.EndMeshRecord();
    }
    EXPECT_TRUE(r[1]->Delete());
    EXPECT_TRUE(r[1]->Delete());  // a position queued twice is deleted once
    EXPECT_TRUE(rig.mm().AlterStaticMesh);
    rig.mm().EndAlterRender();
    const auto& gr = b.layers[0]->Current();
    EXPECT_EQ(gr.vertexCount, 8);
    ASSERT_EQ(gr.indexCount, 12);
    EXPECT_EQ(std::vector<uint32_t>(gr.indicies.begin() + 6, gr.indicies.begin() + 12),
              (std::vector<uint32_t>{4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(r[2]->Indicies[0][0], 6);
    EXPECT_EQ(r[0]->Indicies[0][0], 0);

    // Records of a previous recording are gone.
    rig.mm().BeginMesh();
    EXPECT_FALSE(r[0]->Delete());
    EXPECT_EQ(MeshRecord::Combine(nullptr, r[2]), r[2]);
    EXPECT_EQ(MeshRecord::Combine(r[2], nullptr), r[2]);
    EXPECT_EQ(MeshRecord::Combine(nullptr, nullptr), nullptr);
}

TEST(MeshManager, DepthSteps) {
    MeshRig rig;
    MeshManager& mm = rig.mm();
    struct Case {
        int32_t depth;
        bool back;
        float expected;
    };
    const Case cases[] = {{750000, false, 0},
                          {-749999, false, 1499999},
                          {100, true, 1500000 - 100},
                          {0, false, 750000}};
    for (const Case& c : cases) {
        mm.SetDepth(c.depth, c.back);
        EXPECT_EQ(mm.CurrentDepth, c.expected) << c.depth;
    }
    // The front depth is the nearest any SetDepth replaced; it never moves farther.
    mm.BeginMesh();
    mm.SetDepth(1000, false);   // replaces 1498976
    mm.SetDepth(2000, false);   // replaces 749000
    mm.SetDepth(-5000, false);  // replaces 748000
    mm.SetDepthFront();
    EXPECT_EQ(mm.CurrentDepth, 748000);
    mm.SetDepth(700000, false);
    mm.SetDepthFront();
    EXPECT_EQ(mm.CurrentDepth, 50000);
    // Each primitive steps 107.52 nearer on a screen-style manager.
    MeshBuilder& b = rig.Builder();
    const float before = mm.CurrentDepth;
    MeshRig::Quad(b);
    EXPECT_FLOAT_EQ(b.currentLayer->Current().verticies[0].z, before - 107.52f);
}

TEST(MeshManager, LayerSortIsTheUnstableQuicksort) {
    using LM = MeshManager::LayerMesh;
    auto run = [](std::vector<int> queues) {
        std::vector<LM> a;
        for (size_t i = 0; i < queues.size(); ++i) {
            LM m;
            m.Queue = queues[i];
            m.layer = reinterpret_cast<MeshBuilder::Layer*>(i + 1);  // identity marker
            a.push_back(m);
        }
        MeshManager::QuickSort(a, 0, int32_t(a.size()) - 1);
        std::string order;
        for (const LM& m : a)
            order += char('A' + reinterpret_cast<uintptr_t>(m.layer) - 1);
        return order;
    };
    EXPECT_EQ(run({5, 3, 5, 3}), "DBCA");  // equal keys come out reversed
    EXPECT_EQ(run({2, 1, 3}), "BAC");
    EXPECT_EQ(run({7, 7, 7}), "ABC");
    EXPECT_EQ(run({100003, 5, 100003, 5, 100000}), "DBECA");
}

TEST(MeshManager, BuildersAndLayerMeshesInQueueOrder) {
    MeshRig rig;
    MeshManager& mm = rig.mm();
    MeshBuilder& late = rig.Builder(2);
    MeshBuilder& first = rig.Builder(0);
    MeshBuilder& second = rig.Builder(1);
    MeshBuilder& sameAsSecond = rig.Builder(1);
    EXPECT_EQ(&second, &sameAsSecond);
    auto pic = core::New<Image>(4, 4);  // the same state and queue, another material
    MeshBuilder& tie =
        mm.GetMeshBuilder(MaterialManager::GetInstance().GetMaterial(*second.material, pic.get()));
    for (MeshBuilder* b : {&late, &first, &second, &tie})
        MeshRig::Quad(*b);
    mm.EndMesh();
    // Equal queues: the newer builder first, with no sort in a single layer.
    std::vector<MeshBuilder*> order;
    for (int i = 0; i < mm.LayerMeshesNum(); ++i)
        for (auto& [m, b] : mm.SortedMeshList())
            if (mm.LayerMeshes()[size_t(i)].material == m)
                order.push_back(b);
    EXPECT_EQ(order, (std::vector<MeshBuilder*>{&first, &tie, &second, &late}));

    // A layer whose groups are empty gets no batch; a higher layer sorts after.
    mm.BeginMesh();
    mm.SetDepthLayer(1);
    MeshRig::Quad(first);
    mm.SetDepthLayer(0);
    MeshRig::Quad(late);
    mm.EndMesh();
    ASSERT_EQ(mm.LayerMeshesNum(), 2);
    EXPECT_EQ(mm.LayerMeshes()[0].layer->layer, 0);
    EXPECT_EQ(mm.LayerMeshes()[1].layer->layer, 1);
    EXPECT_EQ(mm.LayerMeshes()[1].Queue, first.material->RenderQueue() + 100000);
}

// A builder of many layers lists exactly those that hold indices this
// recording, its twelfth as its third.
TEST(MeshManager, ManyLayersListTheirDrawnOnesOnly) {
    MeshRig rig;
    MeshManager& mm = rig.mm();
    MeshBuilder& b = rig.Builder(0);
    for (int32_t layer = 0; layer < 12; ++layer) {
        mm.SetDepthLayer(layer);
        MeshRig::Quad(b);
    }
    mm.EndMesh();
    ASSERT_EQ(b.layers.size(), 12u);
    EXPECT_EQ(mm.LayerMeshesNum(), 12);
    for (const std::vector<int32_t>& drawn :
         {std::vector<int32_t>{3, 10}, {11}, {2}, {0, 9, 11}, {}}) {
        mm.BeginMesh();
        for (int32_t layer : drawn) {
            mm.SetDepthLayer(layer);
            MeshRig::Quad(b);
        }
        mm.SetDepthLayer(0);
        mm.EndMesh();
        std::vector<int32_t> listed;
        for (int i = 0; i < mm.LayerMeshesNum(); ++i)
            listed.push_back(mm.LayerMeshes()[size_t(i)].layer->layer);
        EXPECT_EQ(listed, drawn);
    }
}

// A material or its picture disposed while its builder is held, or before its
// builder is made (after the manager last found all drawable): the next look
// finds it and the next recording drops its builder alone.
TEST(MeshManager, InvalidMaterialsLeaveAtTheNextRecording) {
    struct Case {
        const char* name;
        bool material;  // else its picture
        bool beforeBuilder;
    };
    for (const Case& c :
         {Case{"picture", false, false}, Case{"material", true, false},
          Case{"picture, then builder", false, true}, Case{"material, then builder", true, true}}) {
        SCOPED_TRACE(c.name);
        MeshRig rig;
        MeshManager& mm = rig.mm();
        auto pic = core::New<Image>(4, 4);
        auto m = core::New<Material>(ShaderBuilder::ToShader(0), pic);
        auto dispose = [&] {
            if (c.material)
                m->Dispose();
            else
                pic->Dispose();
        };
        MeshRig::Quad(rig.Builder());
        if (c.beforeBuilder)
            dispose();
        else
            MeshRig::Quad(mm.GetMeshBuilder(m.get()));
        mm.EndMesh();
        EXPECT_EQ(mm.LayerMeshesNum(), c.beforeBuilder ? 1 : 2);
        EXPECT_FALSE(mm.CheckBrokenMesh());
        if (c.beforeBuilder)
            MeshRig::Quad(mm.GetMeshBuilder(m.get()));
        else
            dispose();
        EXPECT_TRUE(mm.CheckBrokenMesh());
        mm.BeginMesh();
        EXPECT_EQ(mm.BuilderCount(), 1);
        EXPECT_FALSE(mm.CheckBrokenMesh());
        // Asked again, the material gets a new builder, never the one that left.
        MeshRig::Quad(mm.GetMeshBuilder(m.get()));
        EXPECT_EQ(mm.BuilderCount(), 2);
        EXPECT_TRUE(mm.CheckBrokenMesh());
    }
}

class IdleBuilders : public formtest::FormTest {
  protected:
    // A main window on top and one frame shown: idleness is counted from here.
    core::Ref<formtest::ScriptForm> ShowMain() {
        formtest::FormHooks::Install(&hooks);
        auto main = Form("main");
        manager.Push(main);
        Frame();
        return main;
    }
};

TEST_F(IdleBuilders, CountedPerEndMeshWhileAMainWindowIsOnTop) {
    MeshRig rig;
    auto main = ShowMain();
    MeshManager& mm = rig.mm();
    MeshBuilder& b = rig.Builder();
    MeshRig::Quad(b);
    mm.EndMesh();  // not empty: the count stays 0
    for (int i = 0; i < 98; ++i) {
        mm.BeginMesh();
        mm.EndMesh();
    }
    EXPECT_EQ(b.emptyFrames, 98);
    // Ends under a pop-up are not counted.
    main->mainWindow = false;
    for (int i = 0; i < 10; ++i)
        mm.EndMesh();
    EXPECT_EQ(mm.BuilderCount(), 1);
    main->mainWindow = true;
    mm.EndMesh();
    EXPECT_EQ(b.emptyFrames, 99);
    EXPECT_EQ(mm.BuilderCount(), 1);
    mm.EndMesh();  // the 100th
    EXPECT_EQ(mm.BuilderCount(), 0);
    manager.RemoveAllForms();
    Frame();
}

// Indices short of a triangle count as empty yet are listed for drawing,
// up to the end that drops their builder: that end lists nothing of it.
TEST_F(IdleBuilders, ABuilderDroppedAtAnEndListsNoLayer) {
    MeshRig rig;
    auto main = ShowMain();
    MeshManager& mm = rig.mm();
    Material* busy = rig.MaterialWithQueue(0);
    Material* lone = rig.MaterialWithQueue(1);
    for (int end = 1; end <= 100; ++end) {
        mm.BeginMesh();
        MeshRig::Quad(mm.GetMeshBuilder(busy));
        MeshBuilder& b = mm.GetMeshBuilder(lone);
        b.ReadyAddition();
        b.AddVertex(0, 0, 0, {1, 1, 1, 1});
        b.AddIndex(0);
        mm.EndMesh();
        ASSERT_EQ(mm.LayerMeshesNum(), end < 100 ? 2 : 1) << end;
    }
    EXPECT_EQ(mm.BuilderCount(), 1);
    EXPECT_EQ(mm.LayerMeshes()[0].material, busy);
    manager.RemoveAllForms();
    Frame();
}

TEST_F(IdleBuilders, APaintEndingWithABracketOpenCountsTwice) {
    Rig rig;
    auto main = ShowMain();
    tovel::vanta::ui::Canvas* canvas = tovel::vanta::ui::Canvas::GetInstance();
    Graphics* g = canvas->BeginPaint();
    g->BeginGLRender(true);
    g->FillRect(0, 0, 4, 4);
    MeshBuilder* b = nullptr;
    for (auto& [m, builder] : g->GetMeshManager()->SortedMeshList())
        if (builder->GetTriangleCount() == 2)
            b = builder;
    ASSERT_NE(b, nullptr);
    canvas->EndPaint();  // EndMesh, then the forced end flushes: EndMesh again
    g = canvas->BeginPaint();
    g->BeginGLRender(true);
    canvas->EndPaint();
    EXPECT_EQ(b->emptyFrames, 2);
    manager.RemoveAllForms();
    Frame();
}

// What drawing a builder reads: its layers in their order, and per group
// the indexed vertices with their colours when the group has them.
struct Drawn {
    struct Corner {
        host::Vec3 p;
        host::Vec2 uv;
        host::Color c;
        bool operator==(const Corner&) const = default;
    };
    std::vector<int32_t> layers;
    std::vector<std::vector<Corner>> groups;
    std::vector<bool> coloured;
    bool operator==(const Drawn&) const = default;

    explicit Drawn(const MeshBuilder& b) {
        for (const auto& l : b.layers) {
            layers.push_back(l->layer);
            for (const auto& g : l->groups) {
                const bool c = g->vertexColor && g->colors.size() >= size_t(g->vertexCount);
                coloured.push_back(c);
                std::vector<Corner> corners;
                for (int32_t i = 0; i < g->indexCount; ++i) {
                    const uint32_t v = g->indicies[size_t(i)];
                    corners.push_back({g->verticies[v], g->texcoords[v],
                                       c ? g->colors[v] : host::Color{1, 1, 1, 1}});
                }
                groups.push_back(std::move(corners));
            }
        }
    }
};

struct Stroke {
    int32_t layer, quads;
    host::Color colour;
};

// Drops b's builder for idleness: 100 empty recordings with a main window up.
void Idle(MeshManager& mm) {
    for (int i = 0; i < 100; ++i) {
        mm.BeginMesh();
        mm.EndMesh();
    }
}

void Draw(MeshManager& mm, MeshBuilder& b, const std::vector<Stroke>& strokes) {
    mm.BeginMesh();
    for (const Stroke& s : strokes) {
        mm.SetDepthLayer(s.layer);
        for (int q = 0; q < s.quads; ++q) {
            const float x = float(q * 3 + s.layer);
            const host::Vec3 v[4] = {{x, 0, 0}, {x + 2, 0, 0}, {x + 2, 2, 0}, {x, 2, 0}};
            b.AddQuad(v, 0.25f, 0.5f, 0.25f, 0.5f, s.colour);
        }
    }
    mm.SetDepthLayer(0);
}

TEST_F(IdleBuilders, ADroppedBuilderBecomesTheNextNewOneWithNothingOfItsPast) {
    const host::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    struct Case {
        const char* name;
        bool oldColours;
        std::vector<Stroke> before;
        bool newColours;
        std::vector<Stroke> after;
        bool readied;  // made ready while it waited (a form came on top)
    };
    const Case cases[] = {
        {"coloured, then plain in fewer layers",
         true,
         {{0, 5, red}, {3, 4, red}},
         false,
         {{3, 1, white}},
         false},
        {"plain and large, then coloured and small",
         false,
         {{0, 40, white}},
         true,
         {{0, 2, red}},
         false},
        {"layers asked for in another order",
         true,
         {{2, 1, red}, {5, 3, red}, {1, 2, red}},
         true,
         {{5, 1, red}, {2, 2, red}},
         false},
        {"plain in two layers, readied, then coloured",
         false,
         {{0, 3, white}, {4, 50, white}},
         true,
         {{4, 2, red}, {0, 1, red}},
         true},
        {"coloured, readied, then plain", true, {{1, 7, red}}, false, {{0, 3, white}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshRig rig;
        auto main = ShowMain();
        MeshManager& mm = rig.mm();
        Material* old = rig.MaterialWithQueue(1);
        Material* recycled = rig.MaterialWithQueue(2);
        Material* fresh = rig.MaterialWithQueue(3);
        old->UntiColor = !c.oldColours;
        recycled->UntiColor = fresh->UntiColor = !c.newColours;

        MeshBuilder* first = &mm.GetMeshBuilder(old);
        Draw(mm, *first, c.before);
        mm.EndMesh();  // the first under this form: builders are made ready
        const int ready = mm.SpareBuilderCount();
        Idle(mm);
        ASSERT_EQ(mm.SpareBuilderCount(), ready + 1);
        EXPECT_EQ(mm.BuilderCount(), 0);
        if (c.readied)
            mm.PrepareBuilders();

        MeshBuilder& again = mm.GetMeshBuilder(recycled);
        EXPECT_EQ(&again, first);  // the same storage, as another material's
        EXPECT_EQ(mm.SpareBuilderCount(), ready);
        EXPECT_EQ(again.material, recycled);
        EXPECT_EQ(again.HasVertexColor(), c.newColours);
        EXPECT_EQ(again.GetTriangleCount(), 0);
        EXPECT_FALSE(again.IsDisposed());
        Draw(mm, again, c.after);
        const Drawn seen(again);
        // The host mesh shows the new geometry alone, colours only if it has them.
        const auto* mesh =
            static_cast<const host::soft::SoftMesh*>(again.ConvertMesh(c.after[0].layer));
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->indices.size(), size_t(6 * c.after[0].quads));
        EXPECT_EQ(mesh->colors.empty(), !c.newColours);
        mm.EndMesh();

        mm.Clear();  // no spares: the next builder is a brand-new one
        ASSERT_EQ(mm.SpareBuilderCount(), 0);
        MeshBuilder& made = mm.GetMeshBuilder(fresh);
        Draw(mm, made, c.after);
        EXPECT_TRUE(seen == Drawn(made));
        manager.RemoveAllForms();
        Frame();
    }
}

// Dropped builders kept for reuse are bounded, and go with the manager's clear.
TEST_F(IdleBuilders, TheSpareBuildersAreFewAndLeaveWithAClear) {
    MeshRig rig;
    auto main = ShowMain();
    MeshManager& mm = rig.mm();
    const int n = int(MeshManager::kSpareBuilders) + 4;
    for (int i = 0; i < n; ++i)
        MeshRig::Quad(mm.GetMeshBuilder(rig.MaterialWithQueue(i)));
    mm.EndMesh();
    Idle(mm);
    EXPECT_EQ(mm.BuilderCount(), 0);
    EXPECT_EQ(mm.SpareBuilderCount(), int(MeshManager::kSpareBuilders));
    mm.Clear();
    EXPECT_EQ(mm.SpareBuilderCount(), 0);
    manager.RemoveAllForms();
    Frame();
}

// The host mesh measures its bounds only when asked, yet reports those of
// the positions it held at the last refresh, and none after a clear.
TEST(SoftMesh, BoundsAreThoseOfTheLastRefresh) {
    using host::Vec3;
    const Vec3 small[2] = {{1, 2, 3}, {-1, 0, 5}}, large[2] = {{-8, 9, 0}, {4, -6, 2}};
    enum Op { Set, Refresh, Clear };
    struct Step {
        Op op;
        const Vec3* with;
        bool ask;
        Vec3 min, max;
    };
    const Step steps[] = {
        {Set, small, true, {0, 0, 0}, {0, 0, 0}},
        {Refresh, nullptr, false, {}, {}},
        {Set, large, true, {-1, 0, 3}, {1, 2, 5}},  // refreshed before the new positions
        {Refresh, nullptr, true, {-8, -6, 0}, {4, 9, 2}},
        {Refresh, nullptr, true, {-8, -6, 0}, {4, 9, 2}},
        {Clear, nullptr, true, {0, 0, 0}, {0, 0, 0}},
        {Refresh, nullptr, false, {}, {}},
        {Set, small, true, {0, 0, 0}, {0, 0, 0}},  // the empty mesh's
        {Refresh, nullptr, true, {-1, 0, 3}, {1, 2, 5}},
    };
    host::soft::SoftMesh mesh;
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        if (s.op == Set)
            mesh.SetVertices(std::span<const Vec3>(s.with, 2));
        else if (s.op == Refresh)
            mesh.RecalculateBounds();
        else
            mesh.Clear();
        if (!s.ask)
            continue;
        Vec3 mn, mx;
        mesh.Bounds(mn, mx);
        EXPECT_EQ(mn, s.min) << "step " << i;
        EXPECT_EQ(mx, s.max) << "step " << i;
    }
}

}  // namespace
