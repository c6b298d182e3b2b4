// Frames in which nothing new is shown take no heap memory: the host's frame
// with an offscreen target and scripted keys, and a picture whose builder is
// dropped while it is hidden and wanted again when it shows.

#include "tests/CountingNew.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "framework/render/Image.h"
#include "framework/render/Material.h"
#include "framework/render/MeshManager.h"
#include "framework/render/Offscreen.h"
#include "tests/framework/app/FormTestSupport.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using tovel::vanta::graphics::Material;
using tovel::vanta::graphics::MaterialManager;
using tovel::vanta::graphics::MeshBuilder;
using tovel::vanta::graphics::MeshManager;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::Offscreen;

// A target drawing the first `pictures` of `images` side by side, each its
// own material; both counts are read at every frame.
core::Ref<Offscreen> PicturesTarget(const std::vector<core::Ref<Image>>& images,
                                    const int32_t& pictures, const int32_t& width) {
    return Offscreen::CreateOffscreen(
        [&images, &pictures](Graphics* g, Offscreen*) {
            for (int32_t i = 0; i < pictures; ++i) {
                Material* m = MaterialManager::GetInstance().GetMaterial(
                    *g, images[size_t(i)].get(), 1, false, -1, false, false, false);
                const float x = float(i * 2);
                const host::Vec3 v[4] = {{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}};
                g->GetMeshManager()->GetMeshBuilder(m).AddQuad(v, 0, 0, 1, 1);
            }
            return true;
        },
        nullptr,
        [&width](int32_t& w, int32_t& h, Image::Format& f, Image::Filter& filter) {
            w = width;
            h = 32;
            f = Image::Format::ARGB32;
            filter = Image::Filter::Point;
        },
        0, 1);
}

// n plain materials, each in a render queue of its own, so each takes its
// own builder.
std::vector<Material*> QueuedMaterials(Graphics& g, int n) {
    std::vector<Material*> out;
    for (int i = 0; i < n; ++i) {
        g.SetRenderQueue(i + 1);
        out.push_back(MaterialManager::GetInstance().GetMaterial(g, nullptr, 1, false, -1, false,
                                                                 false, false));
    }
    g.SetRenderQueue(0);
    return out;
}

TEST(QuietFrames, AHostFrameWithATargetAndKeysAllocatesNothing) {
    rendertest::Rig rig;
    int32_t width = 100;
    auto target = Offscreen::CreateOffscreen(
        nullptr, nullptr,
        [&](int32_t& w, int32_t& h, Image::Format& f, Image::Filter& filter) {
            w = width;
            h = 60;
            f = Image::Format::ARGB32;
            filter = Image::Filter::Point;
        },
        0, 1);
    auto& script = rig.host.Script();
    for (int f = 0; f < 120; f += 7)
        script.KeyPress(f, f % 2 ? host::KeyCode::Return : host::KeyCode::Escape);
    rig.host.Run(40);
    const int64_t before = allocations.load();
    rig.host.Run(40);
    EXPECT_EQ(allocations.load() - before, 0);
    // The layout step still follows the layout.
    width = 300;
    rig.host.Run(1);
    EXPECT_EQ(target->GetWidth(), 512);
    target->Dispose();
}

// A picture's alpha kind is found from its texels on its first draw, which
// may fall in any frame: the scan reads them without the heap.
TEST(QuietFrames, AnImagesFirstAlphaLookUpAllocatesNothing) {
    rendertest::Rig rig;
    auto img = Image::CreateImage(300, 40, Image::Format::ARGB32, Image::Filter::Point);
    img->SetARGBPixel(299, 39, int32_t(0x80FFFFFFu));
    const int64_t before = allocations.load();
    const int32_t type = img->GetAlphaType();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(type, Image::ALPHATYPE_TRANSPARENT);  // clear but for one partial texel
}

// An image's first queued balloon makes room for as many as the balloons keep
// copies ready for: a later frame with more talking grows nothing.
TEST(QuietFrames, AnImagesBalloonsQueueInRoomMadeWithTheFirst) {
    rendertest::Rig rig;
    auto image = core::New<Image>(8, 8);
    Image::BalloonRenderTask task;
    image->AddBalloonRenderTask(task);
    image->ResetRenderTasks();
    const int64_t before = allocations.load();
    for (int i = 0; i < 16; ++i) {
        task.X = float(i);
        image->AddBalloonRenderTask(task);
    }
    EXPECT_EQ(allocations.load() - before, 0);
    ASSERT_EQ(image->BalloonRenderTaskCount(), 16);
    EXPECT_EQ(image->BalloonRenderTasks()[15].X, 15);
}

// A picture first drawn in a quiet frame takes its entry list from the room
// the cache keeps, so only its materials are made; a list handed back by a
// clear serves again without showing any of its old materials.
TEST(QuietFrames, ANewImagesFirstMaterialsTakeOnlyTheMaterialsFromTheHeap) {
    rendertest::Rig rig;
    MaterialManager mm;  // none made ready
    auto seen = core::New<Image>(8, 8);
    Graphics g(seen.get(), nullptr);
    g.ResetRender();
    auto draw = [&](Image* img) {
        std::array<Material*, 3> m{};
        m[0] = mm.GetMaterial(g, img, 1, false, -1, false, false, false);
        g.SetRenderQueue(5);
        m[1] = mm.GetMaterial(g, img, 1, false, -1, false, false, false);
        g.SetRenderQueue(0);
        m[2] = mm.GetMaterial(g, img, 0.5f, false, -1, false, false, false);
        return m;
    };
    const auto first = draw(seen.get());  // the states' names and keys are made here
    auto fresh = core::New<Image>(8, 8);
    const size_t spares = mm.SpareImageCount();
    ASSERT_GT(spares, 0u);
    const int64_t before = allocations.load();
    const auto made = draw(fresh.get());
    EXPECT_EQ(allocations.load() - before, 3);
    EXPECT_EQ(mm.SpareImageCount(), spares - 1);
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->GetImage().get(), fresh.get());
        EXPECT_EQ(made[i]->Key(), first[i]->Key());
    }
    EXPECT_EQ(mm.MaterialCount(), 6);

    mm.Clear();
    EXPECT_EQ(mm.MaterialCount(), 0);
    EXPECT_EQ(mm.SpareImageCount(), std::min(spares + 1, MaterialManager::kSpareImages));
    const auto again = draw(fresh.get());
    EXPECT_EQ(mm.MaterialCount(), 3);
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i]->GetImage().get(), fresh.get());
        EXPECT_FALSE(again[i]->IsDisposed());
    }
    EXPECT_NE(again[0], again[1]);
    EXPECT_EQ(again[0], mm.GetMaterial(g, fresh.get(), 1, false, -1, false, false, false));

    // With materials made ready, a new image's first materials take none.
    mm.PrepareMaterials();
    ASSERT_EQ(mm.ReadyMaterialCount(), MaterialManager::kReadyMaterials);
    auto third = core::New<Image>(8, 8);
    const int64_t ready = allocations.load();
    const auto remade = draw(third.get());
    EXPECT_EQ(allocations.load() - ready, 0);
    EXPECT_EQ(mm.ReadyMaterialCount(), MaterialManager::kReadyMaterials - 3);
    // Each is what a new material would be: compare with a cache that makes them new.
    MaterialManager plain;
    const auto made2 = [&] {
        std::array<Material*, 3> m{};
        m[0] = plain.GetMaterial(g, third.get(), 1, false, -1, false, false, false);
        g.SetRenderQueue(5);
        m[1] = plain.GetMaterial(g, third.get(), 1, false, -1, false, false, false);
        g.SetRenderQueue(0);
        m[2] = plain.GetMaterial(g, third.get(), 0.5f, false, -1, false, false, false);
        return m;
    }();
    for (size_t i = 0; i < remade.size(); ++i) {
        SCOPED_TRACE(i);
        const Material& a = *remade[i];
        const Material& b = *made2[i];
        EXPECT_EQ(a.GetShader()->Name().view(), b.GetShader()->Name().view());
        EXPECT_EQ(a.GetImage().get(), third.get());
        EXPECT_EQ(a.Key().view(), b.Key().view());
        EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
        EXPECT_EQ(a.RenderQueue(), b.RenderQueue());
        EXPECT_EQ(a.RenderQueueOffset(), b.RenderQueueOffset());
        EXPECT_EQ(a.UntiColor, b.UntiColor);
        EXPECT_EQ(a.IsDisposed(), b.IsDisposed());
    }
    EXPECT_NE(remade[0], remade[1]);
    mm.Clear();
    plain.Clear();
}

// A screen readies the shaders of the pass its pictures draw in when it is
// entered: the pass's states first drawn later (a piece's additive flash, a
// sprite's own modes inside it, a figure in one half of the pass, tinted or
// blended with a colour, a figure clip) find theirs by the flags, without the
// heap.
TEST(QuietFrames, APreparedPassDrawsItsFirstStatesWithoutTheHeap) {
    using tovel::vanta::graphics::ShaderBuilder;
    using tovel::vanta::graphics::ShaderManager;
    rendertest::Rig rig;
    ShaderManager::Reset();
    ShaderManager& shaders = ShaderManager::GetInstance();
    shaders.PrepareDrawStates(false, true);
    MaterialManager mm;
    mm.PrepareMaterials();
    enum Extra { None, Blend, FigureClip };
    struct Mode {
        int32_t op, src, dst;
        float alpha;
        int32_t imageAlpha, order = -1;
        Extra extra = None;
    };
    const Mode modes[] = {
        {Graphics::OP_REPL, 255, 0, 1, 0},
        {Graphics::OP_REPL, 255, 0, 1, 1},
        {Graphics::OP_REPL, 255, 0, 0.5f, 2},
        {Graphics::OP_ADD, 255, 200, 1, 2},
        {Graphics::OP_ADD, 128, 255, 1, 0},
        {Graphics::OP_ADD, 100, 155, 1, 1},
        {Graphics::OP_SUB, 128, 255, 1, 2},
        {Graphics::OP_SUB, 0, 200, 1, 0},
        {Graphics::OP_REPL, 255, 0, 1, 0, 1},
        {Graphics::OP_REPL, 255, 0, 1, 0, 2},
        {Graphics::OP_REPL, 255, 0, 0.5f, 1, 1},
        {Graphics::OP_ADD, 128, 255, 1, 0, 2},
        {Graphics::OP_REPL, 255, 0, 1, 0, -1, Blend},
        {Graphics::OP_REPL, 255, 0, 1, 1, 2, Blend},
        {Graphics::OP_REPL, 255, 0, 1, 0, -1, FigureClip},
    };
    std::vector<core::Ref<Image>> images;
    for (const Mode& m : modes) {
        images.push_back(core::New<Image>(8, 8));
        images.back()->SetAlphaType(m.imageAlpha);
    }
    Graphics g(images[0].get(), nullptr);
    g.ResetRender();
    g.clipEnable_ = true;
    auto state = [&](const Mode& m) {
        g.SetRenderMode(m.op, m.src, m.dst);
        g.SetBlendMode(m.extra == Blend ? Graphics::BLEND_COLOR : Graphics::BLEND_NONE, 0x80ff4020);
    };
    // A colour's material spells the colour into its key, made on its first
    // use: for those the state's shader alone is asked.
    std::vector<Material*> made(std::size(modes));
    const int64_t before = allocations.load();
    for (size_t i = 0; i < std::size(modes); ++i) {
        const Mode& m = modes[i];
        state(m);
        if (m.extra == Blend) {
            ShaderBuilder b;
            b.Init(g, images[i].get(), m.alpha, false, m.order, false, false, false);
            shaders.ForFlags(b.GetNameId());
        } else {
            made[i] = mm.GetMaterial(g, images[i].get(), m.alpha, m.extra == FigureClip, m.order,
                                     false, false, false);
        }
    }
    EXPECT_EQ(allocations.load() - before, 0);
    // Each is the shader the state names, the one registered under that name.
    for (size_t i = 0; i < std::size(modes); ++i) {
        SCOPED_TRACE(i);
        const Mode& m = modes[i];
        state(m);
        if (!made[i])
            made[i] =
                mm.GetMaterial(g, images[i].get(), m.alpha, false, m.order, false, false, false);
        ShaderBuilder b;
        b.Init(g, images[i].get(), m.alpha, m.extra == FigureClip, m.order, false, false, false);
        EXPECT_EQ(made[i]->GetShader()->Name().view(), b.GetName().view());
        EXPECT_EQ(made[i]->GetShader().get(), shaders.Find(b.GetName()).get());
        EXPECT_EQ(made[i]->RenderQueue(), ShaderBuilder::QueueOf(b.GetNameId()));
    }
    mm.Clear();
}

// The first frame to nest its matrices and origins as deep as the shop's
// hours do finds the room for them made with the graphics.
TEST(QuietFrames, MatricesAndOriginsNestAFewDeepWithoutTheHeap) {
    using tovel::vanta::graphics::Matrix;
    rendertest::Rig rig;
    auto image = core::New<Image>(8, 8);
    Graphics g(image.get(), nullptr);
    const int64_t before = allocations.load();
    for (int i = 0; i < 3; ++i) {
        g.PushOrigin(float(i), 1, true);
        g.PushMatrix(&Matrix::TranslateTemporary(1, 2));
        float x = 3, y = 4;
        ASSERT_TRUE(g.BeginRenderMatrix(x, y));
    }
    for (int i = 0; i < 3; ++i) {
        g.EndRenderMatrix();
        g.PopMatrix();
        g.PopOrigin();
    }
    EXPECT_EQ(allocations.load() - before, 0);
}

// A picture drawn more times than ever before, as a shape or as a quad: its
// builder's arrays grow by the rule in the storage they were made with, up
// to a ready builder's quads, and the lengths are the rule's.
TEST(QuietFrames, ABuildersArraysGrowToTheReadyQuadsInTheirOwnStorage) {
    rendertest::Rig rig;
    auto image = core::New<Image>(64, 64);
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    MeshManager& mm = *g.GetMeshManager();
    mm.BeginMesh();
    auto picture = [&](int queue) {
        g.SetRenderQueue(queue);
        Material* m = MaterialManager::GetInstance().GetMaterial(g, nullptr, 1, false, -1, false,
                                                                 false, false);
        g.SetRenderQueue(0);
        return &mm.GetMeshBuilder(m);
    };
    MeshBuilder& shape = *picture(1);
    MeshBuilder& quads = *picture(2);
    const host::Vec3 v[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const int64_t before = allocations.load();
    for (int q = 0; q < MeshManager::kReadyQuads; ++q) {
        shape.ReadyAddition();
        for (const host::Vec3& p : v)
            shape.AddVertex(p.x, p.y, 0, {1, 1, 1, 1});
        shape.AddQuadIndicies();
        quads.AddQuad(v, 0, 0, 1, 1);
    }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(shape.GetVertexCount(), 4 * MeshManager::kReadyQuads);
    EXPECT_EQ(quads.GetTriangleCount(), 2 * MeshManager::kReadyQuads);
    // One vertex at a time by half past the count: 1, 2, 4, 7, 11, ...
    size_t length = 0;
    for (size_t n = 0; n < size_t(4 * MeshManager::kReadyQuads); ++n)
        if (length < n + 1)
            length = 1 + n + n / 2;
    EXPECT_EQ(shape.layers.front()->Current().verticies.size(), length);
    mm.EndMesh();
}

class QuietBuilders : public formtest::FormTest {};

// Shown for one recording, hidden for 100: the builder is dropped each time
// and its storage serves the next showing.
TEST_F(QuietBuilders, APictureThatComesAndGoesAllocatesNothingOnceSeen) {
    rendertest::Rig rig;
    formtest::FormHooks::Install(&hooks);
    auto main = Form("main");
    manager.Push(main);
    Frame();
    auto image = core::New<Image>(64, 64);
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    MeshManager& mm = *g.GetMeshManager();
    Material* blink =
        MaterialManager::GetInstance().GetMaterial(g, nullptr, 1, false, -1, false, false, false);
    auto cycle = [&] {
        mm.BeginMesh();
        for (int32_t layer : {0, 2}) {
            mm.SetDepthLayer(layer);
            for (int q = 0; q < 5; ++q) {
                const float x = float(q * 3);
                const host::Vec3 v[4] = {{x, 0, 0}, {x + 2, 0, 0}, {x + 2, 2, 0}, {x, 2, 0}};
                mm.GetMeshBuilder(blink).AddQuad(v, 0, 0, 1, 1);
            }
        }
        mm.SetDepthLayer(0);
        mm.EndMesh();
        for (int i = 0; i < 100; ++i) {
            mm.BeginMesh();
            mm.EndMesh();
        }
    };
    cycle();
    cycle();
    const int64_t before = allocations.load();
    cycle();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(mm.SpareBuilderCount(), int(MeshManager::kReadyBuilders) + 1);
    manager.RemoveAllForms();
    Frame();
}

// A form on top gives the target's managers room for more pictures: the
// frame that then draws more of them than any before lists their materials
// in room made with those lists, not grown in it.
TEST_F(QuietBuilders, ATargetsFrameOfMorePicturesThanBeforeListsThemWithoutTheHeap) {
    rendertest::Rig rig;
    formtest::FormHooks::Install(&hooks);
    int32_t pictures = 1;
    std::vector<core::Ref<Image>> images;
    for (int i = 0; i < 9; ++i)
        images.push_back(core::New<Image>(8, 8));
    const int32_t width = 32;
    auto target = PicturesTarget(images, pictures, width);
    rig.host.Run(3);
    auto main = Form("main");
    manager.Push(main);
    Frame();
    rig.host.Run(3);  // the recording that sees the form readies the managers
    pictures = 2;     // and the host's own room for a ready builder's vertices
    rig.host.Run(1);
    pictures = 9;
    const int64_t before = allocations.load();
    rig.host.Run(1);
    EXPECT_EQ(allocations.load() - before, 0);
    rig.host.Run(1);
    target->Dispose();
    manager.RemoveAllForms();
    Frame();
}

// Pictures dropped for idleness fill the spares past the ready count; a form
// on top then readies the manager with room for all of them, so taking them
// all back into use grows nothing (the map's room must not shrink to the
// builders in use).
TEST_F(QuietBuilders, SparesPastTheReadyCountComeBackIntoUseWithoutTheHeap) {
    rendertest::Rig rig;
    formtest::FormHooks::Install(&hooks);
    auto image = core::New<Image>(64, 64);
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    MeshManager& mm = *g.GetMeshManager();
    const std::vector<Material*> pictures = QueuedMaterials(g, 24);
    auto draw = [&] {
        mm.BeginMesh();
        for (Material* m : pictures) {
            const host::Vec3 v[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
            mm.GetMeshBuilder(m).AddQuad(v, 0, 0, 1, 1);
        }
        mm.EndMesh();
    };
    auto main = Form("main");
    manager.Push(main);
    Frame();
    draw();
    for (int i = 0; i < 100; ++i) {
        mm.BeginMesh();
        mm.EndMesh();
    }
    ASSERT_EQ(mm.BuilderCount(), 0);
    ASSERT_GT(mm.SpareBuilderCount(), int(pictures.size()));
    auto next = Form("next");
    manager.Push(next);
    Frame();
    mm.BeginMesh();
    mm.EndMesh();
    const int64_t before = allocations.load();
    draw();
    draw();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(mm.BuilderCount(), int(pictures.size()));
    manager.RemoveAllForms();
    Frame();
    MaterialManager::GetInstance().Clear();
}

// A target's new size makes its dynamic context anew; the new one draws its
// first frame with the old one's builders, so that frame's heap use does not
// grow with the pictures on it.
TEST_F(QuietBuilders, AResizedTargetDrawsItsPicturesWithTheBuildersItHad) {
    rendertest::Rig rig;
    formtest::FormHooks::Install(&hooks);
    int32_t pictures = 1, width = 32;
    std::vector<core::Ref<Image>> images;
    for (int i = 0; i < 12; ++i)
        images.push_back(core::New<Image>(8, 8));
    auto target = PicturesTarget(images, pictures, width);
    auto main = Form("main");
    manager.Push(main);
    Frame();
    auto resized = [&](int32_t w) {
        rig.host.Run(3);
        width = w;
        const int64_t before = allocations.load();
        rig.host.Run(1);
        return allocations.load() - before;
    };
    const int64_t one = resized(64);
    pictures = 12;
    const int64_t twelve = resized(32);
    EXPECT_GT(one, 0);  // the new target and context
    EXPECT_LE(twelve, one);
    EXPECT_EQ(target->GetDynamicGraphics()->GetMeshManager()->BuilderCount(), pictures);
    target->Dispose();
    manager.RemoveAllForms();
    Frame();
}

// A form coming on top brings pictures not drawn before: their builders are
// made ready at the end of that recording, so the frames after it draw the
// new pictures (up to the ready count, in the first layer) without the heap.
TEST_F(QuietBuilders, PicturesNewAfterAFormComesOnTopTakeReadyBuilders) {
    rendertest::Rig rig;
    formtest::FormHooks::Install(&hooks);
    auto image = core::New<Image>(64, 64);
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    MeshManager& mm = *g.GetMeshManager();
    const int n = int(MeshManager::kReadyBuilders);
    const std::vector<Material*> pictures = QueuedMaterials(g, n);
    for (int i = 0; i < n; ++i)
        pictures[size_t(i)]->UntiColor = i % 2 == 0;
    auto draw = [&] {
        mm.BeginMesh();
        for (Material* m : pictures)
            for (int q = 0; q < MeshManager::kReadyQuads; ++q) {
                const float x = float(q);
                const host::Vec3 v[4] = {{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}};
                mm.GetMeshBuilder(m).AddQuad(v, 0, 0, 1, 1, {0.5f, 1, 1, 1});
            }
        mm.EndMesh();
    };
    auto main = Form("main");
    manager.Push(main);
    Frame();
    mm.BeginMesh();
    mm.EndMesh();
    ASSERT_EQ(mm.SpareBuilderCount(), n);
    const int64_t before = allocations.load();
    draw();
    draw();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(mm.BuilderCount(), n);
    for (Material* m : pictures) {
        MeshBuilder& b = mm.GetMeshBuilder(m);
        EXPECT_EQ(b.material, m);
        EXPECT_EQ(b.HasVertexColor(), !m->UntiColor);
        EXPECT_EQ(b.GetTriangleCount(), 2 * MeshManager::kReadyQuads);
    }
    // Another form on top: the pool is made up again; the builders in use stay.
    auto next = Form("next");
    manager.Push(next);
    Frame();
    draw();
    EXPECT_EQ(mm.SpareBuilderCount(), n);
    EXPECT_EQ(mm.BuilderCount(), n);
    manager.RemoveAllForms();
    Frame();
    MaterialManager::GetInstance().Clear();
}

}  // namespace
