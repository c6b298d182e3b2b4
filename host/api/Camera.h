#pragma once
// Orthographic cameras: the main camera of the screen and cameras of offscreen targets.

#include <functional>
#include <memory>

#include "host/api/Types.h"

namespace host {

class RenderTexture;

// What a camera clears before it renders.
enum class CameraClear { None, SolidColor };

// An orthographic camera. Each frame, after the before-render step, the enabled cameras
// render in ascending depth: bind the target, clear, then call the post-render callback
// in which the application draws.
class Camera {
  public:
    virtual ~Camera() = default;
    virtual void SetOrthographicSize(float halfHeight) = 0;  // half the visible height
    virtual float OrthographicSize() const = 0;              // half the visible height
    virtual void SetPosition(const Vec3& p) = 0;             // centre of the view
    virtual Vec3 Position() const = 0;                       // centre of the view
    // Depth range in front of the camera, which looks toward +z (defaults 0.3 and 1000).
    virtual void SetClipPlanes(float zNear, float zFar) = 0;
    virtual void SetDepth(int order) = 0;                               // render order, lower first
    virtual int Depth() const = 0;                                      // render order
    virtual void SetTarget(std::shared_ptr<RenderTexture> target) = 0;  // null: the screen
    virtual RenderTexture* Target() const = 0;                        // the current target or null
    virtual void SetClear(CameraClear mode, const Color& c) = 0;      // clear mode and colour
    virtual void SetEnabled(bool on) = 0;                             // takes part in each frame
    virtual bool Enabled() const = 0;                                 // takes part in each frame
    virtual void SetPostRender(std::function<void(Camera&)> fn) = 0;  // draws after the clear
    virtual void SetOnDestroy(std::function<void()> fn) = 0;          // called once when destroyed
    // Blur of the rendered target: a quarter-size downsample with 4 taps at (+-1, +-1)
    // texels, `iterations` passes with taps at +-(0.1 + i * spread), stretched back.
    virtual void SetBlur(bool enabled, int iterations, float spread) = 0;
    virtual int PixelWidth() const = 0;          // width of what it renders into
    virtual int PixelHeight() const = 0;         // height of what it renders into
    virtual Matrix4 ViewProjection() const = 0;  // world to clip space
    virtual void RenderNow() = 0;                // renders at once, synchronously
};

// The cameras of a host.
class Cameras {
  public:
    virtual ~Cameras() = default;
    virtual Camera& Main() = 0;                                // the screen's camera
    virtual Camera& Create() = 0;                              // a new camera, enabled, depth 0
    virtual void Destroy(Camera& c) = 0;                       // destroys it now
    virtual void DestroyAfter(Camera& c, double seconds) = 0;  // destroys it later
};

}  // namespace host
