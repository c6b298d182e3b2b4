/*
 * Works out where the scaled screen lies in a window, how large the first window should be, and
 * which screen pixel a window position hits. Sizes are whole pixels, and whole-number scales are
 * preferred, with Fit as the fallback when not even scale 1 has room. Screen dimensions must be
 * positive, since they are divisors throughout.
 */
#include "host/desktop/Picture.h"

#include <algorithm>
#include <cmath>

namespace host::desktop {

namespace {

PictureRect Centred(int ww, int wh, int w, int h) {
    // The offsets go negative when the picture is larger than the window, which crops it on both
    // sides.
    return {(ww - w) / 2, (wh - h) / 2, w, h};
}

PictureRect Fit(int ww, int wh, int sw, int sh) {
    // The largest sw:sh rectangle inside the window, in exact integer arithmetic.
    int w = ww, h = int((long long)ww * sh / sw);
    // Full width is tried first, then full height: 240x300 in 800x600 would need height 1000, so
    // it becomes 480x600.
    if (h > wh) {
        h = wh;
        w = int((long long)wh * sw / sh);
    }
    // At least one pixel each way, because the mappings back to the screen divide by these.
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
    // For 240x300 in 800x700 the factors are 3 and 2, so the picture is 480x600 at (160, 50).
    const int k = std::min(ww / sw, wh / sh);
    if (k < 1) {
        return Fit(ww, wh, sw, sh);
    }
    return Centred(ww, wh, sw * k, sh * k);
}

WindowPlan PlanWindow(int sw, int sh, ScaleSetting scale, int uw, int uh) {
    uw = std::max(uw, 1);
    uh = std::max(uh, 1);
    WindowPlan plan;
    plan.scale = scale;
    const std::string display = std::to_string(uw) + "x" + std::to_string(uh);
    // Measured on the whole usable area, without the margin used below: on 1920x1080 a 240x300
    // screen fits 3 times, so a fixed 5 is cut to 3.
    const int fits = std::min(uw / sw, uh / sh);
    int k = 0;
    if (scale.mode == ScaleSetting::Mode::Fixed) {
        k = std::max(scale.factor, 1);
        if (k > fits && fits >= 1) {
            plan.note = "--scale " + std::to_string(k) + " does not fit the display (" + display +
                        "): scale " + std::to_string(fits);
            k = fits;
            plan.scale.factor = k;
        }
    } else {
        // A margin of a tenth for the window's frame and the desktop's panels.
        k = std::max(1, std::min(uw * 9 / 10 / sw, uh * 9 / 10 / sh));
    }
    if (fits < 1) {
        // Not even the screen itself fits: the window takes the display, the
        // picture shrunk into it.
        const PictureRect r = Fit(uw, uh, sw, sh);
        plan.width = r.width;
        plan.height = r.height;
        plan.scale = {ScaleSetting::Mode::Fit, 1};
        plan.note = "the screen " + std::to_string(sw) + "x" + std::to_string(sh) +
                    " does not fit the display (" + display + "): the window shrinks it to " +
                    std::to_string(r.width) + "x" + std::to_string(r.height);
        return plan;
    }
    plan.width = sw * k;
    plan.height = sh * k;
    return plan;
}

ScreenPoint SurfaceToScreen(const PictureRect& pic, int sw, int sh, double px, double py) {
    ScreenPoint p;
    const double fx = (px - pic.x) * sw / pic.width;
    const double fy = (py - pic.y) * sh / pic.height;
    // Decided before clamping, which would make every position look inside. With the picture
    // 480x600 at (160, 50), position (165, 50) gives column 2, row 0, and so the point (2.5,
    // 299.5) on a 240x300 screen.
    p.inside = fx >= 0 && fy >= 0 && fx < sw && fy < sh;
    const int col = std::clamp(int(std::floor(fx)), 0, sw - 1);
    const int row = std::clamp(int(std::floor(fy)), 0, sh - 1);
    p.x = float(col) + 0.5f;
    p.y = float(sh - 1 - row) + 0.5f;
    return p;
}

}  // namespace host::desktop
