// The mesh path of offscreen managers, through a stand-in target.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/app/FormHooks.h"
#include "framework/core/Log.h"
#include "framework/render/Image.h"
#include "framework/render/MeshManager.h"
#include "framework/render/Offscreen.h"
#include "framework/render/RenderLog.h"
#include "host/soft/SoftMesh.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using rendertest::Rig;
using tovel::vanta::graphics::MaterialManager;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::Offscreen;
using tovel::vanta::util::Log;

// Counts the profiler samples by name.
class Samples : public tovel::vanta::form::FormHooks {
  public:
    void ProfilerBeginSample(const core::String& name) override { ++count[name.ToUtf8()]; }
    std::map<std::string, int> count;
};

Offscreen::GetLayoutMethod Layout(int32_t w, int32_t h) {
    return [w, h](int32_t& width, int32_t& height, Image::Format& f, Image::Filter& filter) {
        width = w;
        height = h;
        f = Image::Format::ARGB32;
        filter = Image::Filter::Point;
    };
}

TEST(OffscreenPath, ManagersDrawHostMeshesWithTheMatrix) {
    Rig rig;
    auto& gfx = rig.host.Renderer();
    auto target = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(32, 32), 0, 1);
    Graphics& g = *target->GetDynamicGraphics();
    g.ResetRender();
    EXPECT_FALSE(g.IsClipEnable());  // offscreen targets start with the clip off
    EXPECT_TRUE(g.IsStencil());      // a 24-bit render texture carries a stencil
    auto* mm = g.GetMeshManager();
    mm->BeginMesh();
    g.FillRect(2, 2, 8, 8, Graphics::RED);
    g.FillRect(4, 4, 8, 8, Graphics::BLUE);
    mm->EndMesh();
    ASSERT_EQ(mm->LayerMeshesNum(), 1);
    const auto& group = mm->LayerMeshes()[0].layer->Current();
    ASSERT_NE(group.mesh, nullptr);
    EXPECT_EQ(group.mesh->VertexCount(), int(group.verticies.size()));  // the whole capacity
    EXPECT_EQ(group.triangles.size(), 12u);

    Log::IsLoggingDrawCall = true;
    Log::StartLogDrawCall();
    gfx.ResetDrawCallCount();
    mm->RenderMesh(host::Matrix4::Identity());
    EXPECT_EQ(gfx.DrawCallCount(), 1);
    auto& tally = Log::EndLogDrawCall();
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally.begin()->first.ToUtf8(), "2000 Tovel/Shape : null");

    // A clip change on a dynamic offscreen Graphics flushes around the stencil write.
    Samples samples;
    tovel::vanta::form::FormHooks::Install(&samples);
    g.SetClipEnable(true);
    g.ClipRect(0, 0, 16, 16);
    g.FillRect(0, 0, 4, 4);
    EXPECT_EQ(samples.count["Offscreen.Flush"], 2);
    tovel::vanta::form::FormHooks::Install(nullptr);
    target->Dispose();
}

// While the host draws no pixels the groups' arrays wait in the builder; the
// first draw with pixels hands them over as a conversion at the end of the
// recording would have, and one drawn without re-recording is never stale.
TEST(OffscreenPath, MeshesRecordedWithoutPixelsAreHandedOverWhenDrawnWithPixels) {
    Rig rig;
    auto& gfx = rig.host.Renderer();
    auto target = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(32, 32), 0, 1);
    Graphics& g = *target->GetDynamicGraphics();
    g.ResetRender();
    auto* mm = g.GetMeshManager();
    auto record = [&](int quads) {
        mm->BeginMesh();
        for (int i = 0; i < quads; ++i)
            g.FillRect(float(i), 2, 8, 8, Graphics::BLUE);
        mm->EndMesh();
        ASSERT_EQ(mm->LayerMeshesNum(), 1);
    };
    record(1);
    auto& group = mm->LayerMeshes()[0].layer->Current();
    auto handedOver = [&] {
        const auto& mesh = static_cast<const host::soft::SoftMesh&>(*group.mesh);
        const std::vector<uint32_t> used(group.indicies.begin(),
                                         group.indicies.begin() + group.indexCount);
        return !group.uploadDue && mesh.positions == group.verticies &&
               mesh.uvs == group.texcoords && mesh.indices == used && group.triangles == used;
    };
    EXPECT_TRUE(handedOver());

    gfx.SetRasterise(false);
    record(5);  // grows the arrays past the first frame's
    EXPECT_TRUE(group.uploadDue);
    EXPECT_EQ(static_cast<const host::soft::SoftMesh&>(*group.mesh).indices.size(), 6u);
    gfx.ResetDrawCallCount();
    mm->RenderMesh(host::Matrix4::Identity());
    EXPECT_EQ(gfx.DrawCallCount(), 1);  // still drawn, and still waiting
    EXPECT_TRUE(group.uploadDue);

    gfx.SetRasterise(true);
    mm->RenderMesh(host::Matrix4::Identity());
    EXPECT_TRUE(handedOver());
    mm->RenderMesh(host::Matrix4::Identity());  // drawn again: nothing left to hand over
    EXPECT_TRUE(handedOver());

    gfx.SetRasterise(false);  // recorded without pixels, then a frame with them
    record(2);
    gfx.SetRasterise(true);
    record(2);
    EXPECT_TRUE(handedOver());
    target->Dispose();
}

TEST(RenderLog, NamesOfImagesAndMaterials) {
    Rig rig;
    EXPECT_EQ(tovel::vanta::util::LogImageName(nullptr).ToUtf8(), "null");
    auto image = core::New<Image>(4, 4);
    EXPECT_EQ(tovel::vanta::util::LogImageName(image.get()).ToUtf8(), "unknown");
    image->SetName(core::String(u"card"));
    EXPECT_EQ(tovel::vanta::util::LogImageName(image.get()).ToUtf8(), "card");
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    auto* m = MaterialManager::GetInstance().GetMaterial(g, image.get(), 0.5f, false, -1, false,
                                                         false, false);
    EXPECT_EQ(tovel::vanta::util::LogMaterialName(m).ToUtf8(), "3000 Tovel/Texture-Trans : card");
    EXPECT_EQ(tovel::vanta::util::LogMaterialName(nullptr).ToUtf8(), "null");
}

TEST(RenderHooks, InstalledBehindTheApplicationAndFormSeams) {
    Rig rig;
    tovel::vanta::ui::InstallRenderHooks();
    auto& forms = tovel::vanta::form::FormHooks::Get();
    Graphics* g = forms.BeginPaint();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g, tovel::vanta::ui::Canvas::GetInstance()->GetGraphicsInstance());
    forms.BeginGLRender(g, true);
    EXPECT_TRUE(g->IsGLRender());
    forms.EndPaint();
    EXPECT_FALSE(g->IsGLRender());
    EXPECT_FALSE(tovel::vanta::ui::AppHooks::Get().canvasLastOpenBrowserFrame() != -1);
    EXPECT_EQ(core::Hooks::Get().isFullscreen(), rig.host.GetScreen().Fullscreen());
    core::Hooks::Reset();
}

}  // namespace
