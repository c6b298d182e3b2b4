#include "host/desktop/Picture.h"

#include <algorithm>
#include <cmath>

namespace host::desktop {

namespace {

PictureRect Centred(int ww, int wh, int w, int h) {
    return {(ww - w) / 2, (wh - h) / 2, w, h};
}

PictureRect Fit(int ww, int wh, int sw, int sh) {
    // The largest sw:sh rectangle inside the window, in exact integer arithmetic.
    int w = ww, h = int((long long)ww * sh / sw);
    if (h > wh) {
        h = wh;
        w = int((long long)wh * sw / sh);
    }
    return Centred(ww, wh, std::max(w, 1), std::max(h, 1));
}

}  // namespace

PictureRect ComputePicture(int ww, int wh, int sw, int sh, ScaleSetting scale) {
    ww = std::max(ww, 1);
    wh = std::max(wh, 1);
    switch (scale.mode) {
        case ScaleSetting::Mode::Fixed: {
            const int k = std::max(scale.factor, 1);
            return Centred(ww, wh, sw * k, sh * k);
        }
        case ScaleSetting::Mode::Fit:
            return Fit(ww, wh, sw, sh);
        case ScaleSetting::Mode::Largest:
            break;
    }
    const int k = std::min(ww / sw, wh / sh);
    if (k < 1) {
        return Fit(ww, wh, sw, sh);
    }
    return Centred(ww, wh, sw * k, sh * k);
}

ScreenPoint SurfaceToScreen(const PictureRect& pic, int sw, int sh, double px, double py) {
    ScreenPoint p;
    const double fx = (px - pic.x) * sw / pic.width;
    const double fy = (py - pic.y) * sh / pic.height;
    p.inside = fx >= 0 && fy >= 0 && fx < sw && fy < sh;
    const int col = std::clamp(int(std::floor(fx)), 0, sw - 1);
    const int row = std::clamp(int(std::floor(fy)), 0, sh - 1);
    p.x = float(col) + 0.5f;
    p.y = float(sh - 1 - row) + 0.5f;
    return p;
}

}  // namespace host::desktop
