/*
 * Gives a render test a headless host of its own and clears class-wide drawing state before and
 * after it. Building a Rig makes the host over a temporary data directory, installs it as the
 * current host context, then resets the static caches and hooks. The destructor runs the same
 * reset while the host is still installed. In between, a test draws or runs host frames and reads
 * the screen back through the pixel helpers.
 */
#pragma once
// A headless host installed for one test, with every class-wide drawing state
// put back afterwards.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/app/FormHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/ImageTransform.h"
#include "framework/render/Material.h"
#include "framework/render/Offscreen.h"
#include "framework/render/RenderHooks.h"
#include "framework/render/ShaderBuilder.h"
#include "host/headless/HeadlessHost.h"
#include "tests/host/headless/IdleApp.h"
#include "tests/host/headless/TempDir.h"

namespace rendertest {

using tovel::vanta::ui::Graphics;

using NullApp = host::headless::testing::IdleApp;

inline void ResetRenderStatics() {
    tovel::vanta::ui::Canvas::ResetForTest();
    tovel::vanta::ui::Offscreen::ResetForTest();
    // Made images wait in the source list: none may outlive its test's host.
    const std::vector<core::Ref<tovel::vanta::ui::Image>> made(
        tovel::vanta::ui::Image::SourceImageList());
    // The walk goes over a copy of the source list. Its references keep each image alive, and a
    // Dispose that takes an image off the real list cannot upset the loop.
    for (const auto& image : made)
        image->Dispose();
    Graphics::ResetStatics();
    tovel::vanta::graphics::MaterialManager::GetInstance().Clear();
    tovel::vanta::graphics::ShaderManager::Reset();
    tovel::vanta::graphics::ShaderBuilder::ResetCache();
    tovel::vanta::graphics::ImageTransform::ResetCache();
    tovel::vanta::ui::RenderHooks::Reset();
    tovel::vanta::util::Log::ResetForTest();
    tovel::vanta::ui::AppHooks::Reset();
    tovel::vanta::form::FormHooks::Install(nullptr);
}

class Rig {
  public:
    // Reads screen pixels of any headless host as 0xRRGGBB, y down.
    struct PixelOf {
        explicit PixelOf(host::headless::HeadlessHost& h) : host(h) {}
        uint32_t operator()(int x, int y) const {
            const auto& s = host.Renderer().Screen().surface();
            const uint32_t rgba = s.pixels[size_t(s.height - 1 - y) * size_t(s.width) + size_t(x)];
            return (rgba & 255) << 16 | ((rgba >> 8) & 255) << 8 | ((rgba >> 16) & 255);
        }
        host::headless::HeadlessHost& host;
    };

    explicit Rig(int w = 240, int h = 300) : host(app, Options(dir, w, h)), scope(&host) {
        ResetRenderStatics();
        // Set after the reset, so that the reset cannot undo it.
        Graphics::DepthBits = tovel::vanta::ui::Offscreen::DepthBits = 24;
    }
    ~Rig() { ResetRenderStatics(); }

    // The screen pixel at (x, y) with y down, as 0xAARRGGBB.
    uint32_t Pixel(int x, int y) {
        // Surface row 0 is the bottom of the screen, so y is flipped: with height 300, y 0 reads
        // row 299. A stored texel keeps red in its low byte, so 0xFF0000FF is returned as
        // 0xFFFF0000. The index is not checked: x and y must lie inside the surface.
        const auto& s = host.Renderer().Screen().surface();
        const uint32_t rgba = s.pixels[size_t(s.height - 1 - y) * size_t(s.width) + size_t(x)];
        const uint32_t r = rgba & 255, g = (rgba >> 8) & 255, b = (rgba >> 16) & 255,
                       a = rgba >> 24;
        return a << 24 | r << 16 | g << 8 | b;
    }
    uint32_t Rgb(int x, int y) { return Pixel(x, y) & 0xFFFFFFu; }
    void ClearScreen(uint32_t rgb = 0) {
        const float r = float((rgb >> 16) & 255) / 255, g = float((rgb >> 8) & 255) / 255,
                    b = float(rgb & 255) / 255;
        host.Renderer().Clear(host::ClearColor | host::ClearDepth | host::ClearStencil,
                              {r, g, b, 1}, 1, 0);
    }

    // The order of these four matters: the host is built from the directory and the app, and the
    // scope from the host. Members are destroyed in reverse, so the scope ends before its host
    // does.
    host::headless::testing::TempDir dir;
    NullApp app;
    host::headless::HeadlessHost host;
    core::HostContext::Scope scope;

  private:
    static host::headless::HeadlessOptions Options(const host::headless::testing::TempDir& d, int w,
                                                   int h) {
        host::headless::HeadlessOptions o;
        o.dataPath = d.path();
        o.width = w;
        o.height = h;
        return o;
    }
};

}  // namespace rendertest
