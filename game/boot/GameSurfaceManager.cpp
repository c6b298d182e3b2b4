/*
 * Builds the process-wide set of three touch surfaces and works out where each one goes. Setup
 * registers the manager with the framework, reads the pictures out of system.dat and fills the
 * surface list. Each layout reads the screen and canvas sizes, chooses a keypad mode from the
 * height the square view leaves over, and then writes scales, sizes and positions into the view,
 * the pad and the banner. Draw puts the tap effects on top of the surfaces. The keypad height of
 * the last layout and the layout-mode switch are static, so they carry over from one layout to the
 * next.
 */
#include "game/boot/GameSurfaceManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "framework/app/FormManagerBase.h"
#include "framework/app/Graph.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/input/InputHooks.h"
#include "framework/net/TovelBase.h"
#include "framework/render/Canvas.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/Storage.h"
#include "framework/ui/Ads.h"
#include "game/boot/GamePad.h"
#include "game/boot/GameView.h"
#include "game/boot/TouchEffect.h"
#include "game/promotion/GameBanner.h"
#include "game/state/AppData.h"

namespace game::boot {

using tovel::common::cfg::Config;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::IApplication;

namespace {

// The keypad height of the last layout: a change means a new mode or size,
// and the tap effects drawn at the old places go.
int32_t lastKeypadHeight = -1;

// Turns layout units into pixels, with scale as a percentage: 90 units at 150 give 135. The added
// 0.01 keeps a product that float rounding leaves just under a whole number from losing a pixel in
// the cast.
int32_t Units(float scale, int32_t units) {
    return int32_t(scale * float(units) / 100 + 0.01f);
}

// Yields one of two modes only: a saved value other than MODE_FULL, a missing AppData or a thrown
// exception all end as MODE_PLAIN.
int32_t PlayersPadMode() {
    try {
        if (state::AppData* app = state::AppData::GetInstance())
            return app->GetSysInt(state::SYSSAVEI_PADMODE) == GamePad::MODE_FULL
                       ? GamePad::MODE_FULL
                       : GamePad::MODE_PLAIN;
    } catch (const std::exception&) {
        // No system record: the soft-key bar.
    }
    return GamePad::MODE_PLAIN;
}

}  // namespace

GameView* SurfaceManager::View() {
    return GameView::GetInstance();
}

GamePad* SurfaceManager::Pad() {
    return GamePad::GetInstance();
}

SurfaceManager::SurfaceBase* SurfaceManager::Banner() {
    return promotion::GameBanner::GetInstance();
}

int32_t SurfaceManager::BannerHeight() const {
    return tovel::vanta::native::AdMobView::GetAdHeight();
}

void SurfaceManager::Setup() {
    // A set made before, or one the canvas was given, stays.
    const Canvas* canvas = Canvas::GetInstance(false);
    if (instance_ || (canvas && canvas->GetSurfaceManager()))
        return;
    instance_ = new SurfaceManager();  // lives for the process, like its surfaces
    SurfaceManager& m = *instance_;
    if (IApplication* app = IApplication::GetCurrentApp())
        m.wide_ =
            app->IsSide() ? app->GetWidth() < app->GetHeight() : app->GetHeight() < app->GetWidth();
    tovel::vanta::ui::SetSurfaceManager(instance_);
    try {
        const core::ByteArray bytes = tovel::vanta::util::Storage::Read(
            tovel::vanta::util::Storage::MEDIA_RESOURCE, false, core::String(u"system.dat"));
        // A null array skips both loads, and the surfaces are still listed below.
        if (!bytes.IsNull()) {
            tovel::vanta::util::JarInflater jar(bytes);
            // Both loads read from the same open jar, so they must come before Close. An exception
            // in the first one skips the second.
            GameView::Load(jar);
            GamePad::Load(jar);
            jar.Close();
        }
    } catch (const std::exception& e) {
        // The surfaces run without their pictures.
        tovel::vanta::util::Log::Print(
            core::String::FromUtf8(std::string("SurfaceManager: system.dat: ") + e.what()));
    }
    m.surfaceList_.push_back(View());
    m.surfaceList_.push_back(Pad());
    m.surfaceList_.push_back(Banner());
}

void SurfaceManager::ForgetProcess() {
    if (instance_) {
        // The framework's pointer is cleared before the delete, so it is not left pointing at a
        // destroyed manager.
        tovel::vanta::ui::SetSurfaceManager(nullptr);
        delete instance_;
        instance_ = nullptr;
    }
    layoutMode_ = false;
    lastKeypadHeight = -1;
}

void SurfaceManager::UpdateAdMobView() {
    // The switch must be settled before the canvas updates its ad view and before the layout reads
    // ADMOB_ENABLE to reserve banner room.
    if (tovel::vanta::net::TovelBase::GetInstance()->IsInit())
        Config::ADMOB_ENABLE = false;
    if (Canvas* canvas = Canvas::GetInstance(false))
        canvas->UpdateAdMobView();
    GamePad::SIZE_PLAIN = 90;
}

// Does nothing until a form, the application and the canvas exist. The order matters: scales
// first, then a provisional square view, the mode from the height left over, the fullscreen
// switch, and last the final sizes from the canvas as it then is.
void SurfaceManager::AdjustSurfaceLayout() {
    auto* forms = tovel::vanta::form::FormManagerBase::GetInstance();
    IApplication* app = IApplication::GetCurrentApp();
    Canvas* canvas = Canvas::GetInstance(false);
    if (!forms || forms->GetFormsNum() == 0 || !app || !canvas)
        return;
    GameView* view = View();
    GamePad* pad = Pad();
    // Taken before the pad is resized, because a zero here is what marks the first layout further
    // down.
    const int32_t h0 = pad->GetHeight();
    UpdateAdMobView();
    const int32_t statusBar = canvas->GetStatusBarHeight();

    const int32_t p = app->GetWidth(), q = app->GetHeight();
    const int32_t cp = canvas->GetWidth2(), cq = canvas->GetHeight2();
    const bool side = app->IsSide();
    // True when the width and height compare the other way round than at set-up, in which case the
    // pair is swapped. With wide_ and side both false, a reported 800 by 480 gives H = 800 and W =
    // 480.
    const bool across = wide_ ? (side ? p > q : p < q) : (side ? p < q : p > q);
    int32_t H = across ? p : q, W = across ? q : p;
    int32_t CH = across ? cp : cq;
    const int32_t CW = across ? cq : cp;
    const int32_t banner = BannerHeight();
    if ((H > W || Config::AD_SIZE == 4) && Config::ADMOB_ENABLE) {
        H -= banner;
        CH -= banner;
    }
    const bool bannerRoom = (H > W || Config::AD_SIZE == 4) && Config::ADMOB_ENABLE;

    const float vS = app->GetScaleRatio(false);
    // The pad works in 320 units where the view has 240, so an application ratio of 200 becomes
    // 150.
    const float pS = app->GetScaleRatio(true) * 240 / 100 * 100 / 320;
    view->SetScaleRatio(vS);
    pad->SetScaleRatio(pS);
    // Kept from before the provisional size, so that only a net change of the view drops its tap
    // effects at the end.
    const int32_t oldViewW = view->GetWidth(), oldViewH = view->GetHeight();

    const int32_t sideLength = int32_t(vS * 240 / 100 + 0.01f);
    view->SetSize(sideLength, sideLength);
    pad->SetSize(sideLength, CH);
    // The bar height is eased by the canvas width as a percentage of its height, less 55: 480 by
    // 800 gives 60 - 55 = 5. A height of zero passes 0 instead of dividing by it.
    const int32_t hp = tovel::vanta::graph::Graph::Easing(
        Units(pS, GamePad::SIZE_PLAIN), Units(pS, 65), 10, CH > 0 ? CW * 100 / CH - 55 : 0, 0);

    // The height the square view leaves over picks the mode: less than the smallest bar means
    // overlap, enough for the full keypad leaves the choice to the player, and anything between
    // gives the bar.
    const int32_t diff = H - view->GetHeight();
    int32_t mode = GamePad::MODE_PLAIN;
    if (diff < Units(pS, GamePad::SIZE_PLAIN_MIN))
        mode = GamePad::MODE_OVERLAP;
    else if (diff >= Units(pS, GamePad::SIZE_FULL))
        mode = PlayersPadMode();
    if (pad->GetMode() != mode)
        pad->SetMode(mode);
    // Stays 0 in overlap mode, where the keypad takes no rows away from the view.
    int32_t hk = 0;
    if (mode == GamePad::MODE_FULL)
        hk = Units(pS, GamePad::SIZE_FULL);
    else if (mode == GamePad::MODE_PLAIN)
        hk = std::min(diff - statusBar, hp);
    pad->SetHeight(hk);

    const bool overlap = mode == GamePad::MODE_OVERLAP;
    if (overlap != canvas->IsFullscreen()) {
        canvas->Fullscreen(overlap);
        if (h0 == 0)
            IApplication::SleepMillis(100);  // the first layout lets the screen settle
    }

    // Read again because the fullscreen switch above can change the canvas size.
    const int32_t cw = canvas->GetWidth2();
    int32_t ch = canvas->GetHeight2();
    if (bannerRoom)
        ch -= banner;
    if (overlap) {
        view->SetSize(cw, ch);
        view->SetLocation(0, 0);
    } else {
        // The view takes the height above the keypad. In layout mode the viewport's second entry,
        // in view units, caps it; a missing or non-positive entry sets no cap.
        int32_t height = ch - hk;
        if (layoutMode_) {
            const core::JArray<int32_t> viewport = app->GetViewport();
            const int32_t limit =
                viewport.Length() >= 2 ? int32_t(vS * float(viewport[1]) / 100 + 0.01f) : 0;
            if (limit > 0)
                height = std::min(height, limit);
        }
        view->SetHeight(height);
        // The view's lower edge rests on the keypad at ch - hk, so spare height collects above it.
        view->SetLocation((cw - view->GetWidth()) / 2, ch - hk - height);
    }
    // The pad surface covers the whole area in each mode; hk only decided how much of it the view
    // leaves free.
    pad->SetSize(cw, ch);
    pad->SetLocation((cw - pad->GetWidth()) / 2, 0);
    if (view->GetY() < 0)
        view->SetY(0);

    TouchEffectManager* effects = TouchEffectManager::GetInstance();
    if (lastKeypadHeight != -1 && hk != lastKeypadHeight)
        effects->RemoveSurface(pad);
    if (view->GetWidth() != oldViewW || view->GetHeight() != oldViewH)
        effects->RemoveSurface(view);
    lastKeypadHeight = hk;

    SurfaceBase* bannerSurface = Banner();
    // With room reserved the banner begins right below the view and pad area; without it, ch is
    // the canvas height and the banner starts past the bottom edge.
    bannerSurface->SetLocation(0, ch);
    bannerSurface->SetSize(W, banner);
}

void SurfaceManager::Draw(Graphics* g) {
    SurfaceManagerBase::Draw(g);
    TouchEffectManager* effects = TouchEffectManager::GetInstance();
    // Comes after the base pass, so the effects lie over the surfaces.
    effects->Draw(g);
    effects->Frame();
}

void SurfaceManager::DrawComponents(Graphics* g) {
    if (GamePad::visibleTouchRange_ && (Pad()->IsTouch() || View()->IsTouch()))
        SurfaceManagerBase::DrawComponents(g);
}

}  // namespace game::boot
