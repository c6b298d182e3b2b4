/*
 * Runs one touch step and one draw pass over the list of surfaces. DoEvents gathers the touch
 * areas of all surfaces into components_, sorts them and offers them to their surfaces from the
 * highest priority down until one accepts; the development tools then read the mouse. Draw paints
 * the surfaces in list order and puts the overlays on top, using the rectangles that MeasureStep
 * edits and the insets that UpdateAutoSafeArea cached. BeginTouchRegist has to run before a
 * frame's areas are registered, because it releases the pooled options.
 */
#include <algorithm>
#include <string>

#include "framework/app/AppHooks.h"
#include "framework/app/FormHooks.h"
#include "framework/app/IApplication.h"
#include "framework/app/PluginLink.h"
#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "framework/core/TimeUtil.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Matrix.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::String;
using host::KeyCode;
using tovel::common::cfg::Config;

namespace {
bool ShiftHeld(const host::Input& in) {
    return in.KeyHeld(KeyCode::LeftShift) || in.KeyHeld(KeyCode::RightShift);
}

// Sorts only the first n entries, in ascending order, since entries past n may be left over from a
// busier frame. Priorities 1, 3, 1, 2 become 1, 1, 2, 3; DoEvents reads from the back, so 3 is
// asked first and, of the two areas with 1, the one registered later.
void SortByPriority(std::vector<TouchComponent*>& v, size_t n) {
    // Stable exchange sort: equal priorities keep surface and registration order.
    for (size_t end = n; end > 1; --end) {
        bool swapped = false;
        for (size_t i = 0; i + 1 < end; ++i) {
            if (v[i]->GetPriority() > v[i + 1]->GetPriority()) {
                std::swap(v[i], v[i + 1]);
                swapped = true;
            }
        }
        // A pass without a swap proves the rest is in order, so a list that is already sorted
        // costs a single pass.
        if (!swapped)
            break;
    }
}
}  // namespace

SurfaceManagerBase::Art& SurfaceManagerBase::Pictures() {
    // Built on first use, so pictures can be installed during start-up without depending on the
    // order of static initialisation.
    static Art art;
    return art;
}

// Unregisters from Canvas only where this object is still the registered one, so a manager that
// has already replaced it stays connected. The surfaces themselves are not deleted here.
SurfaceManagerBase::~SurfaceManagerBase() {
    if (Canvas* c = Canvas::GetInstance(false)) {
        if (c->GetKeyListener() == this)
            c->SetKeyListener(nullptr);
        if (c->GetSurfaceManager() == this)
            c->SetSurfaceManager(nullptr);
    }
}

void SurfaceManagerBase::ResetStatics() {
    autoGLRender_ = autoGLRenderClipEnable_ = false;
    currentSurface_ = nullptr;
    hasSafeArea_ = false;
    safeArea_ = {};
    // Drops the installed callbacks too; the overlays that need them draw nothing until they are
    // installed again.
    Pictures() = Art{};
}

void SurfaceManagerBase::ClearTouchComponent() {
    for (size_t i = surfaceList_.size(); i-- > 0;)
        surfaceList_[i]->ClearTouchComponent();
}

void SurfaceManagerBase::BeginTouchRegist(Graphics* g) {
    // Has to come before the surfaces register: it frees earlier options for reuse, except those
    // whose hasCount is still 1 or more.
    TouchOption::UnlockPool();
    for (size_t i = surfaceList_.size(); i-- > 0;)
        surfaceList_[i]->BeginTouchRegist(g);
}

void SurfaceManagerBase::EndTouchRegist(Graphics* g) {
    for (size_t i = surfaceList_.size(); i-- > 0;)
        surfaceList_[i]->EndTouchRegist(g);
}

void SurfaceManagerBase::DoEvents() {
    // DoBegin runs on every surface before the first count and DoEnd after the last DoEvent, so a
    // surface gets both even when none of its areas is asked.
    for (SurfaceBase* s : surfaceList_)
        s->DoBegin();
    size_t n = 0, room = 0;
    for (SurfaceBase* s : surfaceList_) {
        n += size_t(s->GetComponentLength());
        room += s->ComponentRoom();
    }
    // Room for every area the surfaces have made, so that a frame that
    // registers more of them than any before takes none.
    if (components_.size() < std::max(n, room))
        components_.resize(std::max(n, room));
    size_t k = 0;
    for (SurfaceBase* s : surfaceList_) {
        for (int32_t i = 0; i < s->GetComponentLength(); ++i)
            components_[k++] = s->GetComponent(i);
        s->ProcessTouchDown();
    }
    SortByPriority(components_, n);
    // The first area whose DoEvent returns true ends the walk, so areas below it are not asked in
    // this step. Areas without a surface are passed over.
    for (size_t i = n; i-- > 0;) {
        TouchComponent* c = components_[i];
        if (c->surface_ && c->surface_->DoEvent(c))
            break;
    }
    for (size_t i = surfaceList_.size(); i-- > 0;)
        surfaceList_[i]->DoEnd();
    DevelopmentSteps();
}

void SurfaceManagerBase::DevelopmentSteps() {
    host::Host* h = core::HostContext::Get();
    if (!h)
        return;
    const host::Input& in = h->GetInput();
    const int32_t H = h->GetScreen().Height(), W = h->GetScreen().Width();
    PluginLink& plugin = AppHooks::Plugin();
    if (Config::VANTA_EDITOR && plugin.IsBezelless() && in.MouseDown(0)) {
        // Mouse y counts from the bottom and the canvas from the top, hence the subtraction from
        // H. A click within 310 pixels of the middle height, on the side where the housing is
        // drawn, moves it to the other side: with W 2000, housing 1 reacts to x below 70 and
        // housing 3 to x from 1930 on.
        const float mx = in.MouseX(), my = float(H) - in.MouseY();
        if (float(H / 2 - 310) <= my && my <= float(H / 2 + 310)) {
            const int32_t housing = plugin.GetSensorHousing();
            if (mx < 70 && housing == 1)
                plugin.SetSensorHousing(3);
            else if (mx >= float(W - 70) && housing == 3)
                plugin.SetSensorHousing(1);
        }
    }
    // Letting go of shift or leaving paint mode ends a drag but keeps the rectangles.
    // currentPaintPoint_ may keep its old value, since MeasureStep drags only when the rectangle
    // index is valid as well.
    if (surfaceList_.empty() || !IApplication::IsPaintModeEnable() || !ShiftHeld(in)) {
        currentPaintRect_ = -1;
        return;
    }
    const SurfaceBase* s = surfaceList_.front();
    // The scale ratio is a percentage. With ratio 200, surface x 40 and mouse x 240, mx is (240 -
    // 40) / 2 = 100 units; a surface 640 pixels wide then clamps cx to 0..320.
    const float sc = s->GetScaleRatio() / 100;
    const float mx = (in.MouseX() - float(s->GetX())) / sc;
    const float my = (float(H) - in.MouseY() - float(s->GetY())) / sc;
    const float cx = std::clamp(mx, 0.0f, float(s->GetWidth()) * 100 / s->GetScaleRatio());
    const float cy = std::clamp(my, 0.0f, float(s->GetHeight()) * 100 / s->GetScaleRatio());
    MeasureStep(in.MouseDown(0), in.MouseDown(1), in.MouseHeld(0), mx, my, cx, cy);
}

void SurfaceManagerBase::MeasureStep(bool leftDown, bool rightDown, bool leftHeld, float mx,
                                     float my, float cx, float cy) {
    // A press grabs a handle or starts a rectangle and returns; the corner follows the mouse from
    // the next step with the button held. The unclamped position is tested because a handle can
    // lie one unit outside the surface, while a new rectangle starts at the clamped one.
    if (leftDown) {
        int32_t r = -1, handle = -1;
        if (GetSelectPaintPoint(mx, my, r, handle)) {
            currentPaintRect_ = r;
            // A drag can leave the two points in either order, so the pair is rebuilt from the
            // normalised rectangle. For x 10, y 20, x2 40, y2 60 and handle 1, the top right, the
            // points become (10, 60) and (40, 20), and point 1 is the one that moves.
            const std::array<int32_t, 4> b = GetPaintRect(paintRects_[size_t(r)]);
            const float x = float(b[0]), y = float(b[1]), x2 = float(b[0] + b[2]),
                        y2 = float(b[1] + b[3]);
            PaintRect& p = paintRects_[size_t(r)];
            // The handle's corner moves, the opposite corner stays.
            switch (handle) {
                case 0:
                    p = {{{x, y}, {x2, y2}}};
                    currentPaintPoint_ = 0;
                    break;
                case 1:
                    p = {{{x, y2}, {x2, y}}};
                    currentPaintPoint_ = 1;
                    break;
                case 2:
                    p = {{{x, y}, {x2, y2}}};
                    currentPaintPoint_ = 1;
                    break;
                default:
                    p = {{{x, y2}, {x2, y}}};
                    currentPaintPoint_ = 0;
                    break;
            }
        } else {
            paintRects_.push_back({{{cx, cy}, {cx, cy}}});
            currentPaintRect_ = int32_t(paintRects_.size()) - 1;
            currentPaintPoint_ = 1;
        }
        return;
    }
    if (rightDown) {
        if (!paintRects_.empty()) {
            // Takes the rectangle being dragged, or the newest one when there is no drag.
            const size_t r =
                currentPaintRect_ >= 0 ? size_t(currentPaintRect_) : paintRects_.size() - 1;
            paintRects_.erase(paintRects_.begin() + std::ptrdiff_t(r));
        }
        // Erasing shifts the indexes behind the removed entry, so the selection is cleared instead
        // of kept.
        currentPaintRect_ = currentPaintPoint_ = -1;
        return;
    }
    if (leftHeld && currentPaintRect_ >= 0 && currentPaintPoint_ >= 0) {
        paintRects_[size_t(currentPaintRect_)][size_t(currentPaintPoint_)] = {cx, cy};
        return;
    }
    currentPaintRect_ = -1;
}

// Accepts the two corners in any order and returns {x, y, w, h} in whole units. Adding 0.1 before
// truncation keeps a value such as 11.9999 from dropping to 11. The size is the difference of the
// truncated edges: (30.5, 20) and (10.95, 5) give {11, 5, 19, 15}.
std::array<int32_t, 4> SurfaceManagerBase::GetPaintRect(const PaintRect& points) {
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (const PaintPoint& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const int32_t ix = int32_t(x0 + 0.1f), iy = int32_t(y0 + 0.1f);
    return {ix, iy, int32_t(x1 + 0.1f) - ix, int32_t(y1 + 0.1f) - iy};
}

// Returns the handles in the order top left, top right, bottom right, bottom left, which the
// switch in MeasureStep relies on. The rectangle {10, 20, 30, 40} gives (9, 19), (40, 19), (40,
// 60) and (9, 60).
std::array<SurfaceManagerBase::PaintPoint, 4> SurfaceManagerBase::GetPaintHandlePoint(
    const PaintRect& points) {
    const std::array<int32_t, 4> r = GetPaintRect(points);
    const float x = float(r[0]), y = float(r[1]), w = float(r[2]), h = float(r[3]);
    return {{{x - 1, y - 1}, {x + w, y - 1}, {x + w, y + h}, {x - 1, y + h}}};
}

bool SurfaceManagerBase::GetSelectPaintPoint(float x, float y, int32_t& rectIndex,
                                             int32_t& handleIndex) const {
    rectIndex = handleIndex = -1;
    // Distances are compared squared, which avoids a root: offsets 3 and 5 give 34 and hit, 4 and
    // 5 give 41 and miss. Both indexes stay -1 on a miss.
    float best = 36;
    for (size_t r = 0; r < paintRects_.size(); ++r) {
        const std::array<PaintPoint, 4> hs = GetPaintHandlePoint(paintRects_[r]);
        for (size_t k = 0; k < 4; ++k) {
            const float dx = hs[k].x - x, dy = hs[k].y - y, d = dx * dx + dy * dy;
            // At most 6 units; on equal distance the later handle wins.
            if (d <= best) {
                best = d;
                rectIndex = int32_t(r);
                handleIndex = int32_t(k);
            }
        }
    }
    return rectIndex != -1;
}

const std::array<int32_t, 4>& SurfaceManagerBase::GetBoundingRect() {
    if (surfaceList_.empty()) {
        getBoundingRect_tmp = {0, 0, 0, 0};
        return getBoundingRect_tmp;
    }
    // The extremes start inverted so that the first surface sets all four. Surfaces {0, 0, 100,
    // 50} and {80, -10, 40, 30} give {0, -10, 120, 60}.
    int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (const SurfaceBase* s : surfaceList_) {
        x0 = std::min(x0, s->GetX());
        y0 = std::min(y0, s->GetY());
        x1 = std::max(x1, s->GetX() + s->GetWidth());
        y1 = std::max(y1, s->GetY() + s->GetHeight());
    }
    getBoundingRect_tmp = {x0, y0, x1 - x0, y1 - y0};
    return getBoundingRect_tmp;
}

// Unlike DoEvents, the key loops have no early exit, so one surface cannot keep a key from the
// others.
void SurfaceManagerBase::OnRawKeyDown(int32_t keyCode, const KeyEvent& evt) {
    for (size_t i = surfaceList_.size(); i-- > 0;)
        surfaceList_[i]->OnKeyDown(keyCode, evt);
}

void SurfaceManagerBase::OnKeyDown(int32_t keyBits) {
    for (size_t i = surfaceList_.size(); i-- > 0;)
        surfaceList_[i]->OnKeyDown(keyBits);
}

void SurfaceManagerBase::OnKeyUp(int32_t keyBits) {
    for (size_t i = surfaceList_.size(); i-- > 0;)
        surfaceList_[i]->OnKeyUp(keyBits);
}

void SurfaceManagerBase::OnRawKeyUp(int32_t keyCode, const KeyEvent& evt) {
    for (size_t i = surfaceList_.size(); i-- > 0;)
        surfaceList_[i]->OnKeyUp(keyCode, evt);
}

// ---- safe area ----

bool SurfaceManagerBase::IsDrawAutoSafeArea() {
    const Canvas* c = Canvas::GetInstance(false);
    // Without a canvas both sizes are 0, which counts as portrait, as does a square canvas.
    const int32_t w = c ? c->GetWidth() : 0, h = c ? c->GetHeight() : 0;
    switch (Config::SAFEAREA_TYPE_BOTTOM) {
        case SAFEAREA_B_NONE:
            return false;
        case SAFEAREA_B_PORTRAIT:
            return h >= w;
        case SAFEAREA_B_LANDSCAPE:
            return w > h;
        default:
            return true;
    }
}

// Takes a snapshot that GetAutoSafeArea reads until the next call, so it has to be called again
// after the orientation or the plugin's insets change.
void SurfaceManagerBase::UpdateAutoSafeArea() {
    hasSafeArea_ = IsDrawAutoSafeArea();
    safeArea_ = hasSafeArea_ ? AppHooks::Plugin().GetSafeArea(false) : std::array<int32_t, 4>{};
}

// Gives 0 for an unknown index or when no area applies; otherwise an inset of 34 points becomes
// 102 pixels.
int32_t SurfaceManagerBase::GetAutoSafeArea(int32_t safeIndex) {
    if (!hasSafeArea_ || safeIndex < 0 || safeIndex > 3)
        return 0;
    return safeArea_[size_t(safeIndex)] * 3;  // points to pixels
}

// ---- drawing ----

void SurfaceManagerBase::Draw(Graphics* g) {
    form::FormHooks& fh = form::FormHooks::Get();
    const bool profile = fh.ProfilerEnabled();
    for (SurfaceBase* s : surfaceList_) {
        if (profile)
            fh.ProfilerBeginSample(s->SurfaceName());
        g->ResetRender();
        // The flag is copied because OnDraw could change it through SetAutoGLRender; the copy
        // keeps begin and end calls paired.
        const bool bracket = autoGLRender_;
        if (bracket)
            g->BeginGLRender(autoGLRenderClipEnable_);
        currentSurface_ = s;
        // Runs at the end of each pass of the loop, also when OnDraw throws. It closes in reverse
        // order of opening: the render bracket first, then the profiler sample around it. The
        // values are members because a local struct cannot use the function's local variables.
        struct Close {
            Graphics* g;
            bool bracket, profile;
            ~Close() {
                currentSurface_ = nullptr;
                if (bracket)
                    g->EndGLRender(false);
                if (profile)
                    form::FormHooks::Get().ProfilerEndSample();
            }
        } close{g, bracket, profile};
        s->OnDraw(g);
    }
    const Canvas* canvas = Canvas::GetInstance(false);
    const float W = canvas ? float(canvas->GetWidth()) : 0,
                H = canvas ? float(canvas->GetHeight()) : 0;
    if (IsDrawAutoSafeArea()) {
        // The sheet fills the bottom strip: on a canvas 2000 high with an inset of 102 pixels it
        // starts at y 1898.
        const int32_t h = GetAutoSafeArea(SAFEAREA_BOTTOM);
        if (h > 0 && Pictures().safeAreaBackground)
            Pictures().safeAreaBackground(g, 0, H - float(h), W, float(h));
    }
    if (Config::VANTA_EDITOR && AppHooks::Plugin().IsBezelless())
        DrawBezellessPreview(g);
    if (Config::DEBUG && !surfaceList_.empty() && !paintRects_.empty() &&
        IApplication::IsPaintModeEnable())
        DrawMeasuringTool(g);
    if (TouchInput::Get().IsTimeSkip() && !surfaceList_.empty())
        DrawTimeSkipClock(g);
}

void SurfaceManagerBase::DrawBezellessPreview(Graphics* g) {
    const auto& outline = Pictures().phoneOutline;
    if (!outline)
        return;
    const Canvas* canvas = Canvas::GetInstance(false);
    const float W = canvas ? float(canvas->GetWidth()) : 0,
                H = canvas ? float(canvas->GetHeight()) : 0;
    g->PushMatrix(&graphics::Matrix::ScaleTemporary(2, 2));
    // The top corners are drawn in landscape only, the bottom corners in both orientations.
    if (W > H) {
        outline(g, 0, 0, 0, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
        outline(g, 2, W, 0, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
    }
    outline(g, 1, 0, H, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_BOTTOM);
    outline(g, 3, W, H, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
    // Housing 3 is drawn at the right edge and 1 at the left; any other value draws none.
    // DevelopmentSteps uses the same sides for its clicks.
    const int32_t housing = AppHooks::Plugin().GetSensorHousing();
    if (housing == 3)
        outline(g, 5, W, H / 2 + 0.5f, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE);
    else if (housing == 1)
        outline(g, 4, 0, H / 2 + 0.5f, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE);
    // Kept in a variable so that the inner push and its pop depend on the same answer and the
    // matrix stack stays balanced. The scale narrows frame 6 to 70 percent of its width.
    const bool portrait = H > W;
    if (portrait)
        g->PushMatrix(&graphics::Matrix::ScaleTemporary(0.7f, 1, W / 2, 0));
    outline(g, 6, W / 2, H - 41, Graphics::ANCHOR_CENTER);
    if (portrait)
        g->PopMatrix();
    g->PopMatrix();
}

void SurfaceManagerBase::DrawMeasuringTool(Graphics* g) {
    const SurfaceBase* s = surfaceList_.front();
    g->SetRenderRect(s->GetX(), s->GetY(), s->GetWidth(), s->GetHeight());
    g->Scale(s->GetScaleRatio());
    // Without a host these stay -1 and shift stays false, so the rectangles and labels are drawn
    // but no handles.
    int32_t hoverRect = -1, hoverHandle = -1;
    bool shift = false;
    if (host::Host* h = core::HostContext::Get()) {
        const host::Input& in = h->GetInput();
        shift = ShiftHeld(in);
        const float sc = s->GetScaleRatio() / 100;
        GetSelectPaintPoint((in.MouseX() - float(s->GetX())) / sc,
                            (float(h->GetScreen().Height()) - in.MouseY() - float(s->GetY())) / sc,
                            hoverRect, hoverHandle);
    }
    // The visible height in the surface's own units, which the labels use: 960 pixels at ratio 200
    // are 480 units.
    const int32_t gameHeight = int32_t(float(s->GetHeight()) * 100 / s->GetScaleRatio());
    for (size_t r = 0; r < paintRects_.size(); ++r) {
        const std::array<int32_t, 4> b = GetPaintRect(paintRects_[r]);
        const float x = float(b[0]), y = float(b[1]), w = float(b[2]), h = float(b[3]);
        g->SetColor(255, 0, 0);
        g->DrawRect2(x - 1, y - 1, w + 2, h + 2);
        // The rectangle being dragged shows no handles. The others keep theirs, but the highlight
        // appears only when there is no drag.
        if (int32_t(r) != currentPaintRect_ && shift) {
            const std::array<PaintPoint, 4> hs = GetPaintHandlePoint(paintRects_[r]);
            for (size_t k = 0; k < 4; ++k) {
                const bool hover =
                    currentPaintRect_ == -1 && hoverRect == int32_t(r) && hoverHandle == int32_t(k);
                g->FillRect(hs[k].x - 0.5f, hs[k].y - 0.5f, 2, 2,
                            hover ? Graphics::GetColorOfRGB(255, 255, 255)
                                  : Graphics::GetColorOfRGB(255, 150, 255));
            }
        }
        g->PushFont(6);
        const Font& f = g->CurrentFont();
        const float fh = float(f.GetSize());
        // The dark backing is sized from the measured text so that the label stays readable over
        // any picture; with right set, tx is the right end of the text.
        auto label = [&](const String& text, float tx, float ty, bool right) {
            const float tw = float(f.StringWidth(text));
            const float left = right ? tx - tw : tx;
            g->FillRect(left - 1.5f, ty - 1.5f, tw + 2, fh + 2,
                        Graphics::GetColorOfRGB(0, 0, 0, 150));
            g->SetColor(255, 255, 255);
            g->DrawString(text, left, ty);
        };
        // The position label stands above the rectangle, or at y 0 when there is no room: with
        // font height 10, y 20 gives 9 and y 5 gives 0.
        label(String::FromUtf8(std::to_string(b[0]) + "," + std::to_string(b[1])), x,
              y > fh ? y - fh - 1 : 0, false);
        // The size label stands below and is pushed up at the lower edge. With height 480, font
        // height 10 and a rectangle ending at 475, 476 + 10 passes 480, so it moves to 470.
        float by = y + h + 1;
        if (by + fh > float(gameHeight))
            by = float(gameHeight) - fh;
        label(String::FromUtf8(std::to_string(b[2]) + "x" + std::to_string(b[3])), x + w, by, true);
        g->PopFont();
    }
    // Scale and render rectangle are put back so that the clock, which may be drawn next, does not
    // start from this tool's settings.
    g->Scale(100);
    g->ClearRenderRect();
}

void SurfaceManagerBase::DrawTimeSkipClock(Graphics* g) {
    SurfaceBase* s = surfaceList_.front();
    g->SetRenderRect(s->GetX(), s->GetY(), s->GetWidth(), s->GetHeight());
    g->Scale(s->GetScaleRatio());
    const float cx = float(s->GetGameWidth()) / 2, cy = float(s->GetGameHeight()) / 2;
    g->SetColor(255, 0, 0);
    // The frame is one unit larger than the fill on each side: 82 by 16 around 80 by 14, both
    // centred on the surface.
    g->DrawRect2(cx - 41, cy - 8, 82, 16);
    g->FillRect(cx - 40, cy - 7, 80, 14, Graphics::GetColorOfRGB(0, 0, 0, 128));
    g->SetColor(255, 255, 255);
    const int64_t elapsed = util::TimeUtil::GetTimeMillis() - TouchInput::Get().TimeSkipBeginTime();
    // Anchored at its right end, so the last digits stay in place when the text grows longer.
    g->DrawString(util::TimeUtil::GetTimeDigital(elapsed, true, true), cx + 35, cy,
                  Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE);
    g->Scale(100);
    g->ClearRenderRect();
}

// Draw does not call this overlay. It reads the areas currently registered, so it has to run while
// they are still held by the surfaces.
void SurfaceManagerBase::DrawComponents(Graphics* g) {
    for (SurfaceBase* s : surfaceList_) {
        const float sc = s->GetScaleRatio() / 100;
        for (int32_t i = s->GetComponentLength(); i-- > 0;) {
            const TouchComponent* c = s->GetComponent(i);
            // Areas are in surface units and are turned into whole screen pixels by truncation:
            // with ratio 150, surface x 10 and area x 33, 49.5 becomes 49 and X is 59.
            const float X = float(s->GetX() + int32_t(sc * float(c->x)));
            const float Y = float(s->GetY() + int32_t(sc * float(c->y)));
            const float W = float(int32_t(sc * float(c->width)));
            const float H = float(int32_t(sc * float(c->height)));
            g->SetRenderMode(Graphics::OP_ADD, 32, 223);
            g->FillRect(X, Y, W, H, Graphics::GetColorOfRGB(0, 255, 255));
            // Ends the additive mode used for the fill, so the red border is drawn in the default
            // mode.
            g->SetRenderMode();
            g->SetColor(255, 0, 0);
            g->DrawRect(X, Y, W - 1, H - 1);
        }
    }
}

}  // namespace tovel::vanta::ui
