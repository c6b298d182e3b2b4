/*
 * Draws the framework's own small widgets, such as the connecting spinner, the policy buttons, the
 * auto-save mark and the tap ripple, from one shared resource set. LoadFrameworkResources fills
 * that set and InstallHooks gives the other framework services callbacks that draw from it. The
 * accessors throw while no set is loaded, whereas the drawing callbacks check first and draw
 * nothing. Animation counters live in a single process-wide state and move on when the widgets are
 * drawn, and the policy buttons register their touch areas as part of drawing.
 */
#include "framework/library/Razeduda.h"

#include <atomic>
#include <mutex>

#include "framework/app/AppHooks.h"
#include "framework/app/Graph.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/JSystem.h"
#include "framework/core/ReflectionUtil.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/Touch.h"
#include "framework/lang/Language.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Matrix.h"
#include "framework/render/RenderHooks.h"
#include "framework/text/Balloon.h"
#include "framework/text/Seb.h"
#include "framework/text/SebGraphics.h"
#include "framework/text/TextLayout.h"

namespace R::Library {

using core::Ref;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::graphics::Matrix;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::SebGraphics;
using tovel::vanta::ui::SurfaceBase;
using tovel::vanta::ui::SurfaceManagerBase;
using tovel::vanta::ui::TouchEvent;
using tovel::vanta::ui::TouchHandler;
using tovel::vanta::ui::TouchOption;

namespace {

// The drawing state belongs to the UI thread; the set pointer is also read
// by GetResource from elsewhere, so it sits behind a short lock.
struct State {
    std::mutex mu;
    Ref<tovel::vanta::ui::ResourceManager> resource;
    // The time up to which spinner frames have been counted, not the time of the last call; the
    // two differ by less than 100 ms after a normal step.
    int64_t lastConnectingTime = 0;
    int32_t connectingFrame = 0;
    int32_t autosaveFrame = 0;
    int32_t autosaveX = 0, autosaveY = 0;
};

State& S() {
    static State s;
    return s;
}

// Reacts to the release alone. The address comes in as a function, so it is built at the moment of
// the tap.
void OpenOnRelease(TouchEvent& e, String (*url)()) {
    if (e.type == TouchEvent::TYPE_UP)
        Canvas::OpenBrowser(url());
}
// Handlers are non-owning: these live for the process.
auto privacyHandler = [](TouchEvent& e) { OpenOnRelease(e, &Razeduda::PrivacyPolicyUrl); };
auto settlementHandler = [](TouchEvent& e) { OpenOnRelease(e, &Razeduda::SettlementUrl); };

// Registers the button's area, 10 pixels larger on every side, on the
// current surface in surface coordinates.
void RegisterButton(tovel::vanta::ui::Graphics& g, SurfaceBase& surface, int32_t px, int32_t py,
                    int32_t w, int32_t h, int32_t touchId, int32_t value, TouchHandler handler) {
    TouchOption* option = TouchOption::Create(TouchOption::FLAG_SAME_ID)->OnTouchEvent(handler);
    // The graphics origin turns local coordinates into surface ones. A button 100 wide at px 50
    // with origin 0 gets an area from 40 to 160.
    surface.AddTouchComponent(touchId, px + g.GetOriginX() - 10, py + g.GetOriginY() - 10, w + 20,
                              h + 20, value, option);
}

// A percentage, so callers divide by 100; without a running app it is 100, which means no scaling.
float ScaleRatio() {
    auto* app = tovel::vanta::ui::IApplication::GetCurrentApp();
    return app ? app->GetScaleRatio(false) : 100.0f;
}

}  // namespace

Ref<tovel::vanta::ui::Seb> Razeduda::At(int32_t index) {
    return resource()->seb[index];
}

// The reference points into the current set and does not keep it alive, so it should not be held
// while the set may be replaced.
const Razeduda::ResourceManager::SebArray& Razeduda::seb() {
    return resource()->seb;
}
const tovel::vanta::ui::SebImages& Razeduda::img() {
    return resource()->img;
}
const Razeduda::ResourceManager::SoundArray& Razeduda::sound() {
    return resource()->sound;
}

// Hands out a counted reference taken under the lock, so the caller's set stays valid even if
// another one is stored right afterwards.
Ref<tovel::vanta::ui::ResourceManager> Razeduda::resource() {
    std::lock_guard lock(S().mu);
    if (!S().resource)
        throw core::NullReferenceException(String(u"Razeduda: the framework set is not loaded"));
    return S().resource;
}

void Razeduda::resource(const Ref<ResourceManager>& set) {
    std::lock_guard lock(S().mu);
    S().resource = set;
}

// ---- the connecting spinner ----

void Razeduda::DrawConnectingAnim(Graphics& g, bool bg) {
    SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
    const int32_t w = surface ? surface->GetGameWidth() : g.Width();
    const int32_t h = surface ? surface->GetGameHeight() : g.Height();
    DrawConnectingAnim(g, w / 2, h / 2, bg);
}

// The frame follows the clock, not the number of calls, so drawing the spinner twice in one pass
// does not speed it up. A gap of 250 ms adds 2 frames and moves the stored time by 200, leaving 50
// for the next call. After a gap of more than ten seconds the animation starts again at frame 0.
void Razeduda::DrawConnectingAnim(Graphics& g, int32_t x, int32_t y, bool bg) {
    State& s = S();
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    const int64_t d = now - s.lastConnectingTime;
    if (d > 10000) {
        s.lastConnectingTime = now;
        s.connectingFrame = 0;
    } else {
        const int64_t q = d / 100;  // the remainder is carried to the next call
        s.connectingFrame += int32_t(q);
        s.lastConnectingTime += q * 100;
    }
    SebGraphics sg(g);
    if (bg)
        ConnectingBg()->Draw(sg, float(x), float(y));
    // Each frame turns 30 degrees, a full circle in 12 frames or 1.2 seconds. The product is taken
    // in 64 bits so that a large frame count cannot overflow.
    g.PushMatrix(&Matrix::RotateTemporary(float((int64_t(s.connectingFrame) * 30) % 360), 0, 0));
    ConnectingAnim()->Draw(sg, float(x), float(y), 0, -1);
    g.PopMatrix();
}

int32_t Razeduda::ConnectingFrame() {
    return S().connectingFrame;
}

// ---- the privacy-policy and payment-notice buttons ----

String Razeduda::PrivacyPolicyUrl() {
    return tovel::common::cfg::BuildSettings().privacySite + u"/priv.html?pid=" +
           String::FromUtf8(std::to_string(Config::PID));
}

String Razeduda::SettlementUrl() {
    return tovel::common::cfg::BuildSettings().settlementSite + u"/iphone/settlement/app_zq" +
           String::FromUtf8(std::to_string(Config::PID)) + u"_settlement.html";
}

// Both policy buttons default to touch id 3 and are told apart by the value registered with it.
void Razeduda::DrawPrivacyPolicy(Graphics& g, int32_t x, int32_t y, int32_t anchor) {
    DrawPrivacyPolicy(g, x, y, 3, anchor);
}

void Razeduda::DrawPrivacyPolicy(Graphics& g, int32_t x, int32_t y, int32_t touchId,
                                 int32_t anchor) {
    const Ref<Seb> button = PrivacyPolicy();
    const auto box = button->GetBRect();
    const int32_t* p = Graphics::GetAnchorPosition(x, y, box.Width, box.Height, anchor);
    const int32_t px = p[0], py = p[1];
    SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
    // The touch state is read before this draw registers the area again, and it picks image frame
    // 1 for a pressed button. Without a surface the button is drawn unpressed and gets no touch
    // area.
    const bool touched = surface && surface->CheckTouch(touchId, TOUCH_PRIVACY_POLICY);
    SebGraphics sg(g);
    button->Draw(sg, float(px), float(py), touched ? 1 : 0, -1);
    if (surface)
        RegisterButton(g, *surface, px, py, box.Width, box.Height, touchId, TOUCH_PRIVACY_POLICY,
                       TouchHandler(privacyHandler));
}

void Razeduda::DrawCurrencyPolicy(Graphics& g, int32_t x, int32_t y, int32_t style,
                                  int32_t anchor) {
    DrawCurrencyPolicy(g, x, y, style, 3, anchor);
}

void Razeduda::DrawCurrencyPolicy(Graphics& g, int32_t x, int32_t y, int32_t style, int32_t touchId,
                                  int32_t anchor) {
    // Outside the editor and debug builds the button appears just for application type 3 in
    // Japanese. Returning here also means that no touch area is registered.
    if (!Config::VANTA_EDITOR && !Config::DEBUG &&
        !(Config::APPLI_TYPE == 3 && tovel::vanta::util::Language::Japanese()))
        return;
    const Ref<Seb> button = CurrencyPolicy();
    // Image frames come in pairs, normal then pressed, so style 1 uses frames 2 and 3. The box is
    // taken from the normal frame, which keeps the button in place while it is pressed.
    const auto box = button->GetBRect(style * 2);
    const int32_t* p = Graphics::GetAnchorPosition(x, y, box.Width, box.Height, anchor);
    const int32_t px = p[0], py = p[1], w = box.Width, h = box.Height;
    SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
    const bool touched = surface && surface->CheckTouch(touchId, TOUCH_CURRENCY_POLICY);
    SebGraphics sg(g);
    button->Draw(sg, float(px), float(py), style * 2 + (touched ? 1 : 0), -1);
    g.SetColor(0, 0, 0);
    if (style == 1) {
        g.PushFont(5);
        g.DrawString(String(u"資金決済法に"), float(px + 4), float(py + h / 2 - 3),
                     Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE);
        g.DrawString(String(u"基づく表示"), float(px + 4), float(py + h / 2 + 5),
                     Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE);
    } else {
        g.PushFont(8);
        g.DrawString(String(u"資金決済法に基づく表示"), float(px + w / 2), float(py + h / 2 + 1),
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    }
    g.PopFont();
    if (surface)
        RegisterButton(g, *surface, px, py, w, h, touchId, TOUCH_CURRENCY_POLICY,
                       TouchHandler(settlementHandler));
}

// ---- the auto-save indicator ----

void Razeduda::SetAutoSavePosition(int32_t x, int32_t y) {
    S().autosaveX = x;
    S().autosaveY = y;
}

void Razeduda::DrawAutoSaveAnim(Graphics& g, bool bg, bool scaling) {
    State& st = S();
    const float s = scaling ? ScaleRatio() / 100.0f : 1.0f;
    g.PushMatrix(&Matrix::ScaleTemporary(s, s, 0, 0));
    // Unlike the spinner, this counter moves one step per call, so its speed depends on how often
    // it is drawn. It runs from 0 to 11, and 12 steps of 30 degrees close the circle.
    st.autosaveFrame = (st.autosaveFrame + 1) % 12;
    if (bg) {
        g.SetColor(0, 0, 0, 128);
        g.FillRect(s * float(st.autosaveX - 30), s * float(st.autosaveY), 61, 61);
    }
    SebGraphics sg(g);
    g.PushMatrix(&Matrix::ScaleTemporary(0.5f, 0.5f, 0, 0));
    g.PushMatrix(&Matrix::RotateTemporary(float((st.autosaveFrame * 30) % 360), 0, 0));
    ConnectingAnim()->Draw(sg, s * float(st.autosaveX), s * float(st.autosaveY + 37), 0, -1);
    // The half size and the rotation are for the spinner alone, so both come off before the
    // auto-save image is drawn.
    g.PopMatrix();
    g.PopMatrix();
    AutoSave()->Draw(sg, s * float(st.autosaveX), s * float(st.autosaveY), 0, -1);
    g.PopMatrix();
}

// ---- gamepad icons, the "new" label, the tap ripple ----

void Razeduda::DrawButtons(Graphics& g, int32_t x, int32_t y, int32_t buttonFrame, int32_t layer,
                           bool autoKeyReverse) {
    _drawButtons(g, x, y, buttonFrame, layer, autoKeyReverse);
}

void Razeduda::_drawButtons(Graphics& g, int32_t x, int32_t y, int32_t buttonFrame, int32_t layer,
                            bool autoKeyReverse) {
    Canvas* canvas = Canvas::GetInstance(false);
    if (!canvas)
        return;
    // Frames 0 and 1 stand for OK and cancel here and are replaced by the keys the canvas assigns
    // to them. The else matters: if OK maps to 1, a second separate test would turn it into
    // cancel.
    if (autoKeyReverse && buttonFrame == 0)
        buttonFrame = canvas->GetJoystickKeyOK();
    else if (autoKeyReverse && buttonFrame == 1)
        buttonFrame = canvas->GetJoystickKeyCancel();
    Ref<Seb> icons;
    switch (canvas->GetJoystickButtonType()) {
        case 1:
            icons = ButtonsSwitch();
            break;
        case 2:
            icons = ButtonsPs4();
            break;
        // Any other controller type has no icon set, so nothing is drawn.
        default:
            return;
    }
    SebGraphics sg(g);
    icons->Draw(sg, float(x), float(y), buttonFrame, layer);
}

void Razeduda::DrawNewText(Graphics& g, float x, float y, int32_t frame, float scale) {
    const bool scaled = scale != 1.0f;
    if (scaled)
        g.PushMatrix(&Matrix::ScaleTemporary(scale, scale, 0, 0));
    SebGraphics sg(g);
    // The animation has 16 frames and repeats, so the caller can pass a counter that keeps
    // growing.
    NewText()->Draw(sg, x, y, frame % 16, -1);
    if (scaled)
        g.PopMatrix();
}

void Razeduda::DrawTouchEffect(Graphics& g, float x, float y, int32_t frame, int32_t maxFrame) {
    // Durations below 2, zero and negative ones included, are treated as a single frame.
    if (maxFrame < 2)
        maxFrame = 1;
    const int32_t a = tovel::vanta::graph::Graph::Easing(255, 0, maxFrame, frame, 0);
    if (a <= 0)
        return;
    const float g1 =
        tovel::vanta::graph::Graph::Easing(1.0f, 1.5f, float(maxFrame), float(frame), 0.0f);
    // The ripple starts at 80 pixels and grows towards 120 at a scale of 100 percent. Half the
    // size is taken off x and y below, so it spreads around the touched point.
    const float size = ScaleRatio() / 100.0f * g1 * 80.0f;
    g.SetRenderMode(Graphics::OP_ADD, a, 255 - a);
    g.DrawScaledImage(img()[IMG_TOUCH_EFFECT].get(), x - size / 2, y - size / 2, size, size, 0, 0,
                      80, 80);
    g.SetRenderMode(0, 255, 0);
}

// ---- loading and installation ----

void Razeduda::LoadFrameworkResources() {
    // The set is loaded without the lock, so readers of the pointer are not held up meanwhile. The
    // lock is taken just to publish it, and a set stored earlier is kept.
    const auto set = core::New<ResourceManager>();
    set->Load(Ref<tovel::vanta::util::ModuleInfo>(), String(u"razeduda"));
    // Unused for 40 frames, an image gives its texture back; one decoded with
    // no source to rebuild from would be disposed for good, so it stays.
    for (const Ref<Image>& image : set->img)
        if (image && image->HasSource())
            image->SetExpiration(true, 40);
    std::lock_guard lock(S().mu);
    if (!S().resource)
        S().resource = set;
}

void Razeduda::InstallHooks() {
    auto& app = tovel::vanta::ui::AppHooks::Get();
    app.loadFrameworkResources = [] { LoadFrameworkResources(); };
    app.frameworkResource = []() -> Ref<core::Object> {
        std::lock_guard lock(S().mu);
        return S().resource;
    };
    // Returns an empty reference where resource() would throw, so callbacks that run before
    // loading can simply do nothing.
    auto loaded = []() -> Ref<ResourceManager> {
        std::lock_guard lock(S().mu);
        return S().resource;
    };
    tovel::vanta::ui::Balloon::GetServices().defaultSeb = [loaded]() -> Ref<Seb> {
        const auto set = loaded();
        // The length is checked before indexing, so a set with too few entries gives an empty
        // reference.
        return set && set->seb.Length() > BALLOON ? set->seb[BALLOON] : Ref<Seb>();
    };
    tovel::vanta::ui::TextLayout::GetServices().drawButtons =
        [loaded](Graphics& g, int32_t x, int32_t y, int32_t frame, int32_t layer, bool flag) {
            if (loaded())
                DrawButtons(g, x, y, frame, layer, flag);
        };
    auto& render = tovel::vanta::ui::RenderHooks::Get();
    render.drawTouchEffect = [loaded](Graphics& g, int32_t x, int32_t y, int32_t frame,
                                      int32_t frames) {
        if (loaded())
            DrawTouchEffect(g, float(x), float(y), frame, frames);
    };
    // The caller supplies the angle, so this shares the spinner's image but leaves the connecting
    // frame and its clock alone.
    render.drawLoadingSprite = [loaded](Graphics& g, int32_t x, int32_t y, float scale,
                                        float angle) {
        if (!loaded())
            return;
        g.PushMatrix(&Matrix::ScaleTemporary(scale, scale, 0, 0));
        g.PushMatrix(&Matrix::RotateTemporary(angle, 0, 0));
        SebGraphics sg(g);
        ConnectingAnim()->Draw(sg, float(x), float(y), 0, -1);
        g.PopMatrix();
        g.PopMatrix();
    };
    tovel::vanta::util::Language::GetServices().drawNewText =
        [loaded](Graphics* g, float x, float y, int32_t frame, float scale) {
            if (g && loaded())
                DrawNewText(*g, x, y, frame, scale);
        };
    auto& art = SurfaceManagerBase::Pictures();
    art.safeAreaBackground = [loaded](Graphics* g, float x, float y, float w, float h) {
        const auto set = loaded();
        // The picture is optional: with a short list or an empty slot the background is left
        // undrawn.
        if (!g || !set || set->img.Length() <= SAFEAREA_BG || !set->img[SAFEAREA_BG])
            return;
        Image* image = set->img[SAFEAREA_BG].get();
        g->DrawScaledImage(image, x, y, w, h, 0, 0, image->GetWidth(), image->GetHeight());
    };
    art.phoneOutline = [loaded](Graphics* g, int32_t frame, float x, float y, int32_t anchor) {
        if (!g || !loaded())
            return;
        SebGraphics sg(*g);
        IPhoneX()->DrawAnchor(sg, x, y, frame, -1, anchor);
    };
}

// Puts the state back to its starting values, so resource() throws again until a set is stored.
// Installed callbacks stay in place and find no set.
void Razeduda::ResetForTest() {
    State& s = S();
    std::lock_guard lock(s.mu);
    s.resource = nullptr;
    s.lastConnectingTime = 0;
    s.connectingFrame = 0;
    s.autosaveFrame = 0;
    s.autosaveX = s.autosaveY = 0;
}

}  // namespace R::Library
