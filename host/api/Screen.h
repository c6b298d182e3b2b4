#pragma once
// The screen and display settings of the host.

#include <string>
#include <vector>

namespace host {

// Screen orientation values as the platform reports them.
enum class Orientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// The physical screen and the render settings tied to it.
class Screen {
  public:
    virtual ~Screen() = default;
    virtual int Width() const = 0;                    // current rendering width in pixels
    virtual int Height() const = 0;                   // current rendering height in pixels
    virtual float Dpi() const = 0;                    // dots per inch
    float Density() const { return Dpi() / 160.0f; }  // display density factor, 1 at 160 dpi
    // Asks for a new rendering size; the new size is reported some frames later.
    virtual void SetResolution(int width, int height, bool fullscreen) = 0;
    virtual bool Fullscreen() const = 0;                     // the fullscreen flag
    virtual Orientation GetOrientation() const = 0;          // the current orientation
    virtual void SetOrientation(Orientation o) = 0;          // asks for an orientation
    virtual bool AutoRotateToPortrait() const = 0;           // auto-rotation may pick portrait
    virtual void SetAutoRotateToPortrait(bool allowed) = 0;  // allows or forbids it
    virtual int AntiAliasing() const = 0;                    // anti-aliasing sample count
    virtual bool MultiTouchEnabled() const = 0;              // several fingers are reported
    virtual void SetTargetFrameRate(int fps) = 0;            // the host paces frames to it
    virtual int TargetFrameRate() const = 0;                 // the pacing target
    virtual void SetVSync(bool on) = 0;                      // vertical sync switch
    virtual void SetSleepTimeoutNever() = 0;                 // keeps the screen awake
    virtual int DepthBits() const = 0;                       // depth-buffer bits of the screen
    virtual int MaxRenderTargetSize() const = 0;             // largest render-texture side
    virtual std::vector<std::string> QualityLevelNames() const = 0;  // quality level names
    virtual int QualityLevel() const = 0;                            // the current quality index
};

}  // namespace host
