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
// sprite's own modes inside it) find theirs by the flags, without the heap.
TEST(QuietFrames, APreparedPassDrawsItsFirstStatesWithoutTheHeap) {
    using tovel::vanta::graphics::ShaderBuilder;
    using tovel::vanta::graphics::ShaderManager;
    rendertest::Rig rig;
    ShaderManager::Reset();
    ShaderManager& shaders = ShaderManager::GetInstance();
    shaders.PrepareDrawStates(false, true);
    MaterialManager mm;
    mm.PrepareMaterials();
    struct Mode {
        int32_t op, src, dst;
        float alpha;
        int32_t imageAlpha;
    };
    const Mode modes[] = {
        {Graphics::OP_REPL, 255, 0, 1, 0},    {Graphics::OP_REPL, 255, 0, 1, 1},
        {Graphics::OP_REPL, 255, 0, 0.5f, 2}, {Graphics::OP_ADD, 255, 200, 1, 2},
        {Graphics::OP_ADD, 128, 255, 1, 0},   {Graphics::OP_ADD, 100, 155, 1, 1},
        {Graphics::OP_SUB, 128, 255, 1, 2},   {Graphics::OP_SUB, 0, 200, 1, 0},
    };
    std::vector<core::Ref<Image>> images;
    for (const Mode& m : modes) {
        images.push_back(core::New<Image>(8, 8));
        images.back()->SetAlphaType(m.imageAlpha);
    }
    Graphics g(images[0].get(), nullptr);
    g.ResetRender();
    g.clipEnable_ = true;
    std::vector<Material*> made(std::size(modes));
    const int64_t before = allocations.load();
    for (size_t i = 0; i < std::size(modes); ++i) {
        g.SetRenderMode(modes[i].op, modes[i].src, modes[i].dst);
        made[i] =
            mm.GetMaterial(g, images[i].get(), modes[i].alpha, false, -1, false, false, false);
    }
    EXPECT_EQ(allocations.load() - before, 0);
    // Each is the shader the state names, the one registered under that name.
    for (size_t i = 0; i < std::size(modes); ++i) {
        SCOPED_TRACE(i);
        g.SetRenderMode(modes[i].op, modes[i].src, modes[i].dst);
        ShaderBuilder b;
        b.Init(g, images[i].get(), modes[i].alpha, false, -1, false, false, false);
        EXPECT_EQ(made[i]->GetShader()->Name().view(), b.GetName().view());
        EXPECT_EQ(made[i]->GetShader().get(), shaders.Find(b.GetName()).get());
        EXPECT_EQ(made[i]->RenderQueue(), ShaderBuilder::QueueOf(b.GetNameId()));
    }
    mm.Clear();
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
    std::vector<Material*> pictures;
    for (int i = 0; i < n; ++i) {
        g.SetRenderQueue(i + 1);
        pictures.push_back(MaterialManager::GetInstance().GetMaterial(g, nullptr, 1, false, -1,
                                                                      false, false, false));
        pictures.back()->UntiColor = i % 2 == 0;
    }
    g.SetRenderQueue(0);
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
