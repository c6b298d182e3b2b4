#pragma once
// Cameras of the software renderer, rendered by the host once per frame.

#include <functional>
#include <memory>
#include <vector>

#include "host/api/Camera.h"
#include "host/api/Clock.h"
#include "host/soft/SoftRenderer.h"

namespace host::soft {

class SoftCameras;

// One orthographic camera.
class SoftCamera final : public Camera {
  public:
    SoftCamera(SoftCameras& owner, int serial) : owner_(owner), serial_(serial) {}
    void SetOrthographicSize(float halfHeight) override { size_ = halfHeight; }
    float OrthographicSize() const override { return size_; }
    void SetPosition(const Vec3& p) override { pos_ = p; }
    Vec3 Position() const override { return pos_; }
    void SetClipPlanes(float zNear, float zFar) override {
        near_ = zNear;
        far_ = zFar;
    }
    void SetDepth(int order) override { depth_ = order; }
    int Depth() const override { return depth_; }
    void SetTarget(std::shared_ptr<RenderTexture> target) override { target_ = std::move(target); }
    RenderTexture* Target() const override { return target_.get(); }
    void SetClear(CameraClear mode, const Color& c) override {
        clear_ = mode;
        clearColor_ = c;
    }
    void SetEnabled(bool on) override { enabled_ = on; }
    bool Enabled() const override { return enabled_; }
    void SetPostRender(std::function<void(Camera&)> fn) override { postRender_ = std::move(fn); }
    void SetOnDestroy(std::function<void()> fn) override { onDestroy_ = std::move(fn); }
    void SetBlur(bool enabled, int iterations, float spread) override {
        blur_ = enabled;
        blurIterations_ = iterations;
        blurSpread_ = spread;
    }
    int PixelWidth() const override;
    int PixelHeight() const override;
    Matrix4 ViewProjection() const override;
    void RenderNow() override;

    int serial() const { return serial_; }  // creation order, for ties of depth

  private:
    friend class SoftCameras;
    SoftCameras& owner_;
    int serial_;
    float size_ = 5;
    Vec3 pos_{0, 0, -10};
    float near_ = 0.3f, far_ = 1000.0f;
    int depth_ = 0;
    std::shared_ptr<RenderTexture> target_;
    CameraClear clear_ = CameraClear::SolidColor;
    Color clearColor_{0, 0, 0, 0};
    bool enabled_ = true;
    std::function<void(Camera&)> postRender_;
    std::function<void()> onDestroy_;
    bool blur_ = false;
    int blurIterations_ = 0;
    float blurSpread_ = 0;
    double destroyAt_ = -1;  // seconds since start; -1: not scheduled
};

// The camera list of a host.
class SoftCameras final : public Cameras {
  public:
    SoftCameras(SoftRenderer& gfx, Clock& clock);
    ~SoftCameras() override;
    Camera& Main() override { return *main_; }
    Camera& Create() override;
    void Destroy(Camera& c) override;
    void DestroyAfter(Camera& c, double seconds) override;

    // Renders every enabled camera in ascending depth (ties in creation order), then
    // destroys those whose delay ran out. Called by the host once per frame.
    void RenderAll();
    int Count() const { return int(cameras_.size()) + 1; }  // cameras, the main one included
    SoftRenderer& graphics() { return gfx_; }               // the renderer they draw with

  private:
    SoftRenderer& gfx_;
    Clock& clock_;
    std::unique_ptr<SoftCamera> main_;
    std::vector<std::unique_ptr<SoftCamera>> cameras_;
    std::vector<SoftCamera*> order_;  // RenderAll's, reused
    int serial_ = 1;
};

// Blurs a texture in place: quarter-size downsample (4 taps at (+-1, +-1) texels),
// `iterations` passes of 4 taps at +-(0.1 + i * spread) texels, stretched back.
void BlurSurface(Surface& s, int iterations, float spread);

}  // namespace host::soft
