#pragma once
// Where the fixed-size screen sits in a window of any size, and the way back from a
// window position to a screen pixel. Presenting and input both go through this.

#include <string>

namespace host::desktop {

// How the screen is scaled into the window.
struct ScaleSetting {
    enum class Mode { Largest, Fixed, Fit };
    Mode mode = Mode::Largest;  // Largest: the largest whole factor that fits
    int factor = 1;             // the factor of Fixed
};

// The picture in window-surface pixels, top-left origin; it may extend past the window.
struct PictureRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PictureRect&) const = default;
};

// The picture of a screen of sw x sh pixels in a surface of ww x wh pixels, centred.
// A window smaller than the screen shrinks the picture as Fit does.
PictureRect ComputePicture(int ww, int wh, int sw, int sh, ScaleSetting scale);

// The window's first size for a screen of sw x sh pixels on a display whose usable
// area is uw x uh: never larger than that area. A fixed scale that does not fit is cut
// to the largest that does (or to Fit when not even 1 does), and the note says so in
// one line; otherwise the note is empty.
struct WindowPlan {
    int width = 0, height = 0;
    ScaleSetting scale;
    std::string note;
};
WindowPlan PlanWindow(int sw, int sh, ScaleSetting scale, int uw, int uh);

// A surface position mapped to the screen: pixel centres, y growing upward.
struct ScreenPoint {
    float x = 0, y = 0;
    bool inside = false;  // false: the position is in the bars (x and y are clamped)
};

// The screen pixel under surface position (px, py), given as the centre of that pixel
// (index + 0.5) with y up; outside the picture it is clamped to the nearest edge pixel.
ScreenPoint SurfaceToScreen(const PictureRect& pic, int sw, int sh, double px, double py);

// The screen column (left to right) and row (top to bottom) that surface pixel (px, py)
// shows; the presenter samples with these, so it and the input mapping cannot disagree.
inline int SourceColumn(const PictureRect& pic, int sw, int px) {
    return int(((long long)(px - pic.x) * 2 + 1) * sw / (2LL * pic.width));
}
inline int SourceRow(const PictureRect& pic, int sh, int py) {
    return int(((long long)(py - pic.y) * 2 + 1) * sh / (2LL * pic.height));
}

}  // namespace host::desktop
