/*
 * Connects the form, application and core layers to rendering through hooks, so that they can draw
 * without calling Canvas or Graphics themselves. InstallRenderHooks fills the slots, and from then
 * on form calls arrive at RenderFormHooks, which forwards them to the Canvas instance or to the
 * Graphics passed in. Calls that use the passed Graphics directly do nothing when it is null.
 * DrawLoadingScreen is the one hook that composes a picture itself.
 */
#include "framework/app/AppHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/core/Hooks.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Offscreen.h"
#include "framework/render/RenderFormHooks.h"
#include "framework/render/RenderHooks.h"

namespace tovel::vanta::ui {

void RenderFormHooks::UnuseExpirationImages() {
    Image::UnuseExpirationImages();
}

void RenderFormHooks::Vibrator(int32_t ms) {
    Canvas::GetInstance()->Vibrator(int64_t(ms));
}

Graphics* RenderFormHooks::BeginPaint() {
    return Canvas::GetInstance()->BeginPaint();
}

void RenderFormHooks::EndPaint() {
    Canvas::GetInstance()->EndPaint();
}

void RenderFormHooks::DrawTouchEffect(Graphics* g) {
    Canvas::GetInstance()->DrawTouchEffect(g);
}

void RenderFormHooks::BeginGLRender(Graphics* g, bool clipEnable) {
    if (g)
        g->BeginGLRender(clipEnable);
}

void RenderFormHooks::EndGLRender(Graphics* g, bool force) {
    if (g)
        g->EndGLRender(force);
}

// There is a single scratch font, so pairs of save and restore can't be nested: a second save
// overwrites the first.
void RenderFormHooks::SaveFont(Graphics* g) {
    if (g)
        g->GetFont(scratchFont_);
}

void RenderFormHooks::RestoreFont(Graphics* g) {
    if (g)
        g->SetFont(scratchFont_);
}

void RenderFormHooks::ResetOriginAndClip(Graphics* g) {
    if (!g)
        return;
    g->SetOrigin(0, 0);
    g->ClearClip();
}

void RenderFormHooks::DrawLoadingScreen(Graphics* g, const form::LoadingScreen& screen) {
    if (!g)
        return;
    using Layout = form::FormManagerBase::LoadingLayout;
    // The font has to be pushed before StringWidth, because the layout works from the width
    // measured in it.
    g->PushFont(Layout::FONT_SIZE);
    const int32_t textWidth = g->StringWidth(screen.text);
    const Layout l = form::FormManagerBase::LayoutLoading(
        GetGameWidth(), GetGameHeight(), textWidth, screen.screenAlpha, screen.elapsed);
    const float w = float(GetGameWidth()), h = float(GetGameHeight());
    // A fill other than 1 or 2 leaves the background as it was.
    if (l.fill == 1) {
        g->SetColor(screen.screenColor | int32_t(0xFF000000u));
        g->FillRect(0, 0, w, h);
    } else if (l.fill == 2) {
        // The two ratios add up to 255, for example 100 and 155 for a screenAlpha of 100.
        g->PushRenderMode(Graphics::OP_ADD, screen.screenAlpha, 255 - screen.screenAlpha);
        g->SetColor(screen.screenColor | int32_t(0xFF000000u));
        g->FillRect(0, 0, w, h);
        g->PopRenderMode();
    }
    RenderHooks::Get().drawLoadingSprite(*g, l.spriteX, l.spriteY, Layout::SCALE, l.angle);
    g->SetColor(Layout::TEXT_COLOR | int32_t(0xFF000000u));
    g->DrawString(screen.text, float(l.textX), float(l.textY), Layout::TEXT_ANCHOR);
    g->PopFont();
}

namespace {

// Install receives a bare pointer, so the object is a function static that outlives the call.
RenderFormHooks& FormHooksInstance() {
    static RenderFormHooks hooks;
    return hooks;
}

}  // namespace

void InstallRenderHooks() {
    AppHooks& a = AppHooks::Get();
    a.initGuiGroup = [] { Graphics::InitGUIGroup(); };
    a.endGuiGroup = [] { Graphics::EndGUIGroup(); };
    a.openBrowser = [](const core::String& url) { Canvas::OpenBrowser(url); };
    a.canvasLastOpenBrowserFrame = [] { return Canvas::LastOpenBrowserFrame(); };
    form::FormHooks::Install(&FormHooksInstance());
    Image::InstallHooks();
    Offscreen::InstallHooks();
    core::Hooks::Get().isFullscreen = [] { return Canvas::GetInstance()->IsFullscreen(); };
}

}  // namespace tovel::vanta::ui
