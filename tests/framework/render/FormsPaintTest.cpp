// The forms of a headless run drawing through Canvas: the frame is written as a
// PNG beside the test's data folder and its pixels are checked.

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/app/FormManagerBase.h"
#include "framework/render/RenderFormHooks.h"
#include "tests/framework/app/FormTestSupport.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using tovel::vanta::ui::Graphics;
using G = Graphics;

// One surface that draws the forms, as the game's surface does.
class SurfaceHooks : public tovel::vanta::ui::RenderFormHooks {
  public:
    explicit SurfaceHooks(tovel::vanta::form::FormManagerBase& m) : manager(m) {}
    bool HasSurfaceManager() override { return true; }
    void DrawSurfaces() override { manager.Draw(Graphics::GetCurrent()); }
    tovel::vanta::form::FormManagerBase& manager;
};

class FormsPaint : public formtest::FormTest {};

TEST_F(FormsPaint, FormsDrawShapesThroughCanvas) {
    rendertest::ResetRenderStatics();
    formtest::HeadlessRun run(manager);
    core::HostContext::Scope scope(&run.host);
    Graphics::DepthBits = 24;
    SurfaceHooks surface(manager);
    formtest::FormHooks::Install(&surface);

    auto back = Form("back");
    back->onDraw = [](formtest::ScriptForm&) {
        Graphics& g = *Graphics::GetCurrent();
        g.FillRect(0, 0, 240, 300, G::GetColorOfRGB(40, 40, 80));
        g.FillRoundRect(20, 20, 200, 60, 12, G::GetColorOfRGB(250, 200, 120));
        g.SetColor(G::WHITE);
        g.DrawRect2(20, 100, 200, 80);
    };
    auto top = Form("top");
    top->showLower = true;
    top->mainWindow = false;
    top->onDraw = [](formtest::ScriptForm&) {
        Graphics& g = *Graphics::GetCurrent();
        g.BeginGLRender(true);
        g.FillArc(60, 190, 100, 100, 90, 270, G::GetColorOfRGB(230, 80, 120));
        g.PushRenderMode(G::OP_ADD, 128, 127);
        g.FillTriangle(120, 110, 200, 170, 40, 170, G::GetColorOfRGB(80, 220, 120));
        g.PopRenderMode();
        g.DrawLine(20, 290, 220, 200, 3, G::YELLOW);
        g.EndGLRender(false);
    };
    manager.Push(back);
    manager.Push(top);
    run.Frames(3);

    const std::string png = (std::filesystem::path(run.dir.path()) / "forms.png").string();
    run.host.SaveFramePng(png);
    EXPECT_GT(std::filesystem::file_size(png), 500u);
    if (const char* keep = std::getenv("SWEETSHOP_KEEP_PNG"))
        std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);

    rendertest::Rig::PixelOf pixel(run.host);
    EXPECT_EQ(pixel(5, 5), 0x282850u);      // the back form's fill
    EXPECT_EQ(pixel(120, 50), 0xFAC878u);   // its rounded panel
    EXPECT_EQ(pixel(20, 20), 0x282850u);    // the rounded corner
    EXPECT_EQ(pixel(20, 140), 0xFFFFFFu);   // the outline
    EXPECT_EQ(pixel(80, 250), 0xE65078u);   // the pie, drawn by the top form
    EXPECT_EQ(pixel(140, 210), 0x282850u);  // the pie's missing quarter
    EXPECT_NE(pixel(120, 160), 0x282850u);  // the added triangle brightens
    formtest::FormHooks::Install(nullptr);
    rendertest::ResetRenderStatics();
}

}  // namespace
