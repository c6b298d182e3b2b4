#pragma once
// The owner of all touch surfaces: one touch frame step over every surface,
// so that the areas of all surfaces compete in one priority order; the draw
// pass with its registration brackets; key forwarding; and the development
// aids (touch-area overlay, measuring tool, notch preview, time-skip clock).

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/Object.h"
#include "framework/input/Surface.h"
#include "framework/render/CanvasInput.h"

namespace tovel::vanta::ui {

class Graphics;

class SurfaceManagerBase : public core::Object, public KeyListener {
  public:
    static constexpr int32_t SAFEAREA_LEFT = 0, SAFEAREA_TOP = 1, SAFEAREA_RIGHT = 2,
                             SAFEAREA_BOTTOM = 3;
    static constexpr int32_t SAFEAREA_B_NONE = 0, SAFEAREA_B_PORTRAIT = 1, SAFEAREA_B_LANDSCAPE = 2,
                             SAFEAREA_B_ALL = 3;

    struct PaintPoint {
        float x = 0, y = 0;
    };
    using PaintRect = std::array<PaintPoint, 2>;

    // The framework's own pictures the overlays draw: the safe-area sheet
    // image stretched over a rectangle, and a frame of the phone outline
    // anchored at a point. The resource layer installs them; default nothing.
    struct Art {
        std::function<void(Graphics*, float x, float y, float w, float h)> safeAreaBackground;
        std::function<void(Graphics*, int32_t frame, float x, float y, int32_t anchor)>
            phoneOutline;
    };
    static Art& Pictures();

    SurfaceManagerBase() = default;
    ~SurfaceManagerBase() override;

    static SurfaceBase* CurrentSurface() { return currentSurface_; }
    std::vector<SurfaceBase*>& GetSurfaceList() { return surfaceList_; }

    virtual void AdjustSurfaceLayout() = 0;
    virtual void Draw(Graphics* g);
    virtual void DrawComponents(Graphics* g);

    void ClearTouchComponent();
    void BeginTouchRegist(Graphics* g);
    void EndTouchRegist(Graphics* g);
    void DoEvents();
    // Screen rectangle {x, y, w, h} of all surfaces; overwritten by the next call.
    const std::array<int32_t, 4>& GetBoundingRect();

    // Keys heard from Canvas, forwarded to every surface, last to first.
    void OnRawKeyDown(int32_t keyCode, const KeyEvent& evt) override;
    void OnKeyDown(int32_t keyBits) override;
    void OnKeyUp(int32_t keyBits) override;
    void OnRawKeyUp(int32_t keyCode, const KeyEvent& evt) override;
    void OnKeyDown(int32_t keyCode, const KeyEvent& evt) { OnRawKeyDown(keyCode, evt); }
    void OnKeyUp(int32_t keyCode, const KeyEvent& evt) { OnRawKeyUp(keyCode, evt); }

    static void SetAutoGLRender(bool use, bool clipEnable) {
        autoGLRender_ = use;
        autoGLRenderClipEnable_ = clipEnable;
    }
    static bool IsAutoGLRender() { return autoGLRender_; }
    static bool IsDrawAutoSafeArea();
    static void UpdateAutoSafeArea();
    static int32_t GetAutoSafeArea(int32_t safeIndex);
    static void ResetStatics();

    // Measuring tool (paint mode of the development host).
    bool GetSelectPaintPoint(float x, float y, int32_t& rectIndex, int32_t& handleIndex) const;
    static std::array<int32_t, 4> GetPaintRect(const PaintRect& points);
    static std::array<PaintPoint, 4> GetPaintHandlePoint(const PaintRect& points);
    // One decision of the tool: (mx, my) the mouse in the first surface's
    // units, (cx, cy) the same clamped to the surface.
    void MeasureStep(bool leftDown, bool rightDown, bool leftHeld, float mx, float my, float cx,
                     float cy);
    std::vector<PaintRect>& PaintRects() { return paintRects_; }
    int32_t CurrentPaintRect() const { return currentPaintRect_; }

    void CheckScreenRotation() {}
    void CheckScreenRotation(bool) {}
    void DisposeRotatingBuffer() {}
    bool CheckRotatingBuffer() const { return false; }
    bool CheckNativeRotation() const { return true; }
    bool IsRotating() const { return false; }

  protected:
    std::vector<SurfaceBase*> surfaceList_;

  private:
    void DevelopmentSteps();
    void DrawMeasuringTool(Graphics* g);
    void DrawTimeSkipClock(Graphics* g);
    void DrawBezellessPreview(Graphics* g);

    std::vector<TouchComponent*> components_;
    std::vector<PaintRect> paintRects_;
    int32_t currentPaintRect_ = -1;
    int32_t currentPaintPoint_ = -1;
    std::array<int32_t, 4> getBoundingRect_tmp{};

    static inline bool autoGLRender_ = false;
    static inline bool autoGLRenderClipEnable_ = false;
    static inline SurfaceBase* currentSurface_ = nullptr;
    static inline bool hasSafeArea_ = false;
    static inline std::array<int32_t, 4> safeArea_{};
};

}  // namespace tovel::vanta::ui
