// The temporary render target that squeezes a 240-pixel strip between the
// side strips of a narrow screen, colour and layout routines, the number-list
// parser and the one-call drawings the windows share.

#include <cmath>

#include "framework/core/IntMath.h"
#include "framework/core/JNumber.h"
#include "framework/core/StringUtil.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "game/boot/GameView.h"
#include "game/state/AppData.h"
#include "game/state/ScenePictures.h"

namespace game::state {

using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;
using Res = SceneSet;

namespace {
// Begin hands the caller either the screen's own graphics or an off-screen one, and End copies the
// finished strip back and returns the screen's. A non-null bakTemporary_ is what tells End that a
// switch took place, so each Begin needs its End before the next. HSV2RGB and
// GetEvenlyDivisionArea return references to scratch arrays that their next call overwrites, so a
// result needed longer must be copied.
constexpr int32_t kPictureWidth = 240;
}

Graphics* AppData::BeginTempRender(Graphics* g) {
    boot::GameView& view = *boot::GameView::GetInstance();
    bakTemporary_ = nullptr;
    const int32_t sw = view.GetSideSoftWidth();
    const int32_t need = kPictureWidth + 2 * sw;
    const int32_t w = view.GetGameWidth(), h = view.GetGameHeight();
    // With side strips of 20 the strip needs 280 pixels: a 300-wide view is drawn directly, a
    // 260-wide one through the picture.
    if (w >= need)
        return g;
    bakTemporary_ = g;
    // The picture only grows, keeping the larger size on each axis, so views that alternate
    // between sizes do not reallocate it every time.
    if (!imgTemporary_ || imgTemporary_->GetWidth() < need || imgTemporary_->GetHeight() < h) {
        int32_t iw = need, ih = h;
        if (imgTemporary_) {
            iw = std::max(iw, imgTemporary_->GetWidth());
            ih = std::max(ih, imgTemporary_->GetHeight());
            // The graphics came from the old picture, so it is let go before that picture is
            // disposed.
            graTemporary_ = nullptr;
            imgTemporary_->Dispose();
            imgTemporary_ = nullptr;
        }
        imgTemporary_ = Image::CreateImage(iw, ih, Image::Format::RGB24, Image::Filter::Default);
        graTemporary_ = imgTemporary_->GetGraphics();
    }
    imgTemporary_->Use();
    graTemporary_->SetColor(g->GetColor());
    graTemporary_->SetOrigin(g->GetOriginFX(), g->GetOriginFY());
    return graTemporary_.get();
}

Graphics* AppData::EndTempRender(Graphics* g, int32_t height) {
    if (!bakTemporary_)
        return g;
    boot::GameView& view = *boot::GameView::GetInstance();
    Graphics* saved = bakTemporary_;
    const int32_t sw = view.GetSideSoftWidth();
    const int32_t w = view.GetGameWidth(), h = view.GetGameHeight();
    const int32_t ox = saved->GetOriginX();
    graTemporary_->RenderToImage();
    // In a 260-wide view with strips of 20, the 240 source columns land in 220. While both
    // graphics still share one origin, the source starts at column sw.
    saved->DrawScaledImage(imgTemporary_.get(), float(sw - ox), float(h - height),
                           float(w - 2 * sw), float(height), g->GetOriginX() + sw - ox,
                           h + g->GetOriginY() - height, kPictureWidth, height);
    bakTemporary_ = nullptr;
    return saved;
}

double AppData::Round(double no) {
    // A negative number's fraction never reaches 0.5, so negatives are cut toward zero: 2.5 gives
    // 3, but -2.7 gives -2.
    const double whole = std::trunc(no);
    return no - whole >= 0.5 ? whole + 1 : whole;
}

// Hue is in degrees, s runs to 255, and v sets the scale of the result and passes through
// unrounded. Hue 90, s 255 and v 200 fall in sector 1 with f 0.5, giving {100, 200, 0}.
const std::array<double, 3>& AppData::HSV2RGB(double h, double s, double v) {
    std::array<double, 3>& rgb = hsv2rgb_tmp_;
    const double h6 = h / 60;
    const double fl = std::floor(h6);
    const int32_t i = core::DoubleToInt(fl) % 6;
    // The remainder keeps a negative sign: a hue of -30 floors to -1 and yields black instead of
    // wrapping round.
    if (i < 0) {
        rgb = {0, 0, 0};
        return rgb;
    }
    const double f = double(float(h6 - fl));
    const double s1 = s / 255;
    const double p = Round(v * (1 - s1));
    const double q = Round(v * (1 - s1 * f));
    const double t = Round(v * (1 - s1 * (1 - f)));
    switch (i) {
        case 0:
            rgb = {v, t, p};
            break;
        case 1:
            rgb = {q, v, p};
            break;
        case 2:
            rgb = {p, v, t};
            break;
        case 3:
            rgb = {p, q, v};
            break;
        case 4:
            rgb = {t, p, v};
            break;
        default:
            rgb = {v, p, q};
            break;
    }
    return rgb;
}

const std::array<int32_t, 2>& AppData::GetEvenlyDivisionArea(int32_t left, int32_t right,
                                                             int32_t padding, int32_t index,
                                                             int32_t max) {
    // Splitting 0 to 100 into 3 with padding 4 gives a width of (100 - 8) / 3 = 30, so index 1 is
    // {34, 64} and 2 pixels stay unused at the right. A max of 0 gives zero width instead of a
    // division by zero.
    const int32_t w = max == 0 ? 0 : (right - left - padding * (max - 1)) / max;
    const int32_t start = left + index * (padding + w);
    getEvenlyDivisionArea_tmp_ = {start, start + w};
    return getEvenlyDivisionArea_tmp_;
}

core::JArray<int32_t> AppData::GetIntArray(const core::String& src) {
    const auto pieces = tovel::vanta::util::StringUtil::Split(src, core::String(u","));
    core::JArray<int32_t> out(pieces.Length());
    for (int32_t i = 0; i < pieces.Length(); ++i)
        out[i] = java::lang::JInteger::ParseInt(pieces[i]);
    return out;
}

void AppData::DrawHasen(Graphics* g, int32_t x, int32_t y, int32_t width, int32_t height) {
    // The picture is placed at the corner and the clip decides how much of it shows.
    g->SetClip(float(x), float(y), float(width), float(height));
    DrawSetSeb(g, Res::Com, RESCOM_SEB_HASEN, kRunningFrame, float(x), float(y));
    g->ClearClip();
}

void AppData::DrawMiddleDot(Graphics* g, int32_t x, int32_t y) {
    g->SetColor(255, 138, 130);
    g->FillRect(float(x), float(y), 3, 3);
}

void AppData::DrawExplode(Graphics* g, int32_t x, int32_t y, int32_t frame) {
    DrawSetSeb(g, Res::Effect, 2, frame, float(x - 7), float(y - 19));
}

void AppData::DrawTorofi(Graphics* g, int32_t x, int32_t y, int32_t kind) {
    DrawSetSeb(g, Res::Com, RESCOM_SEB_ICON_TOROFI, kind, float(x), float(y));
}

void AppData::DrawWaitMakingRest(Graphics* g, int32_t x, int32_t y) {
    const int32_t secs = GetSaveInt(SAVEI_WAIT_MAKING_REST);
    if (!g)
        return;
    // The saved value counts seconds: 125 draws 2 and 5. Minutes are not carried into hours, so
    // 3700 draws 61 and 40.
    DrawNumImage(g, RESCOM_SEB_NUMBER00_GREEN, secs / 60, x, y, Graphics::ANCHOR_RIGHT);
    DrawNumImage(g, RESCOM_SEB_NUMBER00_GREEN, secs % 60, x + 15, y, Graphics::ANCHOR_RIGHT);
}

}  // namespace game::state
