#pragma once
// A render target that a screen draws into with an ordinary Graphics and shows
// as an ordinary Image. It lives on a camera of its own: after the camera has
// rendered, the target draws what its owner recorded, the static layer kept in
// retained meshes and the dynamic layer recorded anew each frame, merged by
// render queue. Everything that touches the camera or the target runs on the UI
// thread; other threads wait for it.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/Object.h"
#include "framework/render/Image.h"
#include "framework/render/MeshManager.h"
#include "host/api/Types.h"

namespace host {
class Camera;
class Host;
}  // namespace host
namespace tovel::vanta::graphics {
class Material;
}

namespace tovel::vanta::ui {

class Graphics;

class Offscreen : public core::Object {
  public:
    // Draws through g; true when it produced a new picture.
    using RenderMethod = std::function<bool(Graphics* g, Offscreen* offscreen)>;
    // Draws static part id (the result is not used).
    using MultiRenderMethod = std::function<bool(Graphics* g, Offscreen* offscreen, int32_t id)>;
    // The logical size of the picture (before density), its format and filter.
    using GetLayoutMethod = std::function<void(int32_t& width, int32_t& height,
                                               Image::Format& format, Image::Filter& filterMode)>;

    // The device model whose cameras must outlive their last frame a little.
    static constexpr const char* kSlowReleaseModel = "motorola Nexus 6";
    static constexpr double kSlowReleaseSeconds = 5;
    // The blur post-effect's shader.
    static constexpr char16_t kBlurShader[] = u"Tovel/Blur";

    ~Offscreen() override;

    static core::Ref<Offscreen> CreateOffscreen(RenderMethod dynamicRender,
                                                RenderMethod staticRender, GetLayoutMethod layout,
                                                int32_t order, int32_t density);
    // Renders once into image (its texture must be readable), upright.
    static void Render(Image* image, const RenderMethod& render);
    // Makes the camera render once now.
    void Render();
    bool Resize(int32_t width, int32_t height, Image::Format format, Image::Filter filterMode,
                bool force);
    static int32_t AdjustDensity(int32_t width, int32_t height, int32_t density);

    void SetStaticsTransform(float x, float y, float depth, float scaleX, float scaleY);
    void SetStaticsTransform(const host::Matrix4& matrix);
    void SetMultiStaticsTransform(int32_t id, int32_t x, int32_t y, int32_t depth, float scaleX,
                                  float scaleY);
    void SetMultiStaticsTransform(int32_t id, const host::Matrix4& matrix);
    void SetDynamicsTransform(float x, float y, float depth, float scaleX, float scaleY);
    void SetDynamicsTransform(const host::Matrix4& matrix) { dynamicTransform_ = matrix; }

    void RenderStatics();
    void RenderAlterStatics(const RenderMethod& method);
    void RenderMultiStatics(int32_t id, const MultiRenderMethod& method);
    void Flush();
    void Clear(int32_t color);
    void Clear(int32_t r, int32_t g, int32_t b, int32_t a);

    bool GetBlur() const { return blur_; }
    void SetBlur(bool value);

    virtual void Dispose();
    static void DisposeAll();

    Image* GetImage() const { return image_.get(); }
    bool IsEmpty() const { return isEmpty_; }
    int32_t Density() const { return density_; }
    int32_t UseDensity() const { return useDensity_; }
    int32_t GetWidth() const { return image_ ? image_->GetWidth() : 0; }
    int32_t GetHeight() const { return image_ ? image_->GetHeight() : 0; }
    bool IsDisposed() const { return dispose_; }
    host::Camera* GetCamera() const { return camera_; }
    Graphics* GetDynamicGraphics() const { return graDynamics_.get(); }
    Graphics* GetStaticGraphics() const { return graStatics_.get(); }
    const host::Matrix4& DynamicTransform() const { return dynamicTransform_; }
    const std::vector<host::Matrix4>& StaticTransforms() const { return staticTransform_; }
    bool IsBlurEnabled() const { return blurEnabled_; }
    static int32_t GetDepthBits() { return DepthBits; }
    static bool IsRendering() { return rendering_; }
    static void SetLowDepthScaling(float scale) { lowDepthScaling_ = scale; }
    static float GetLowDepthScaling() { return lowDepthScaling_; }
    // Every target made by CreateOffscreen and not yet disposed, in creation order.
    static const std::vector<core::Ref<Offscreen>>& List();

    // The engine's steps: once per frame after all updates, and after the camera renders.
    void LayoutStep();
    void PostRender();

    // Installs IsRendering behind the application's seam.
    static void InstallHooks();
    // Forgets every class-wide state without touching cameras (tests).
    static void ResetForTest();

    RenderMethod DynamicRender;
    RenderMethod StaticRedner;
    GetLayoutMethod GetLayout;
    bool useLowDepthScaling_ = true;

    // Depth precision of the targets (24 or 16), set by the depth probe; 0 until then.
    static inline int32_t DepthBits = 0;
    static inline float lowDepthScaling_ = 1;
    // The largest usable render size; -1 until probed.
    static inline int32_t RESOLUTION_MAX = -1;
    static inline bool WARNING = false;
    // Whether a blur shader of the name can be found; the software host blurs itself.
    static inline std::function<bool(const core::String& name)> findBlurShader;
    // Whether the form manager is in the middle of an asynchronous form change.
    static inline std::function<bool()> isFormChanging;

  private:
    Offscreen() = default;
    static host::Camera& NewCamera();
    void Attach(host::Camera& camera);
    void OnCameraDestroyed();
    void SetPlaceholder();
    bool ResizeOnUi(int32_t width, int32_t height, Image::Format format, Image::Filter filterMode,
                    bool force);
    static void ProbeResolution();
    void DrawFrame();
    void Merge();
    void MapTasks();
    void EnableBlur(bool on);

    core::Ref<Image> image_;
    bool isEmpty_ = true;
    bool clear_ = true;
    bool dispose_ = false;
    std::vector<host::Matrix4> staticTransform_{host::Matrix4::Identity()};
    host::Matrix4 staticTransformGen_;
    host::Matrix4 dynamicTransform_;
    bool staticRenderd_ = false;
    core::Ref<Graphics> graDynamics_;
    core::Ref<Graphics> graStatics_;
    // The frame's merge, per manager (entry 0 the dynamic one); these only grow.
    std::vector<host::Matrix4> renderMatrix_;
    std::vector<graphics::MeshManager*> renderMesh_;
    std::vector<int32_t> renderIndex_;
    std::vector<int32_t> renderLength_;
    std::vector<const std::vector<graphics::MeshManager::LayerMesh>*> renderList_;
    int32_t lastRenderMaterialCount_ = 0;
    std::vector<core::Ref<graphics::Material>> lastRenderMaterials_;
    int32_t density_ = 1;
    int32_t useDensity_ = 1;
    bool blurMade_ = false;
    bool blurEnabled_ = false;
    bool blur_ = false;
    int32_t blurFrame_ = 0;
    bool guiSkip_ = false;
    std::vector<core::Ref<core::Object>> touchComponentBuffer_;
    int32_t renderCount_ = 0;
    host::Host* host_ = nullptr;  // the host of the camera, while there is one
    host::Camera* camera_ = nullptr;
    bool inPostRender_ = false;

    static inline bool rendering_ = false;
};

}  // namespace tovel::vanta::ui
