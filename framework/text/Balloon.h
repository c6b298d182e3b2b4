#pragma once
// A one-line text in a speech balloon whose tail points at a given point: a
// nine-part frame and a tail from a sprite animation, the text with a soft
// shadow, optional side spaces with small sprites or caller-drawn content,
// and a font that shrinks until the text fits a maximum width. Drawn into an
// image, a copy is queued there, and masks and the image's clip limit where
// it shows.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/Hooks.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/render/Font.h"
#include "framework/render/Rectangle.h"
#include "framework/text/Seb.h"
#include "host/api/Types.h"

namespace tovel::vanta::ui {

class Graphics;

class Balloon : public core::Object {
  public:
    static constexpr int32_t COLOR_BLUE = int32_t(0xFF0C45FB);
    static constexpr int32_t COLOR_RED = int32_t(0xFFFF3838);
    static constexpr int32_t COLOR_BLACK = int32_t(0xFF1E1E1E);
    static constexpr int32_t COLOR_SHADOW = int32_t(0xFFACACAC);
    enum class Colors : int32_t {
        Blue = COLOR_BLUE,
        Red = COLOR_RED,
        Black = COLOR_BLACK,
        Shadow = COLOR_SHADOW
    };
    using BalloonRender = std::function<void(Graphics& g, float y, const graphics::RectangleF& left,
                                             const graphics::RectangleF& right)>;
    using BalloonRender2 =
        std::function<void(Graphics& g, float y, const graphics::RectangleF& left,
                           const graphics::RectangleF& right, int32_t frame)>;

    // What the balloon needs of the layers above it.
    struct Services {
        // The framework's balloon sprite (animation 3 of its resource set):
        // default none.
        std::function<core::Ref<Seb>()> defaultSeb;
        // TovelPlugin::IsWeakDrawDevice: default false.
        std::function<bool()> weakDrawDevice;
    };
    static Services& GetServices();
    static void ResetForTest();
    // Lets images draw and copy the balloons queued on them, and makes the
    // copies the first balloons queue.
    static void InstallImageHooks();
    // The copies kept for queueing, shared by all balloons of the UI thread.
    static size_t KeptCopyCount();
    static constexpr size_t kKeptCopies = 64;
    static constexpr size_t kReadyCopies = 16;

    // What the last draw decided, for a caller that lays out around it.
    struct Geometry {
        int32_t size = 0;  // the font size drawn
        int32_t textWidth = 0, bodyWidth = 0;
        float left = 0, top = 0, right = 0, bottom = 0, boxBottom = 0;
        float limit[4] = {};  // the clip: left, top, right, bottom
        bool hidden = false;  // a mask hid the balloon
    };

    Balloon(const core::String& text, int32_t color);
    Balloon(const Balloon& from);
    Balloon& operator=(const Balloon&) = delete;
    void Init(const core::String& text, int32_t color);
    void Init(const Balloon& from);

    int32_t TextColor = 0;
    float Scale = 1;
    core::Ref<Seb> Seb_;
    int32_t FontSize = 9;
    int32_t WidthMax = 0;
    int32_t Frame = 0;
    const core::String& GetText() const { return text_; }
    // Stores the translation.
    void SetText(const core::String& text);

    void AddMask(int32_t x, int32_t y, int32_t width, int32_t height);
    void SetClip(int32_t x, int32_t y, int32_t width, int32_t height);
    void SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom, BalloonRender render);
    void SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom, BalloonRender2 render);
    void SetSpace(const core::Ref<Seb>& leftSeb, int32_t leftFrame, const core::Ref<Seb>& rightSeb,
                  int32_t rightFrame, int32_t top, int32_t bottom, BalloonRender render);
    void SetSpace(const core::Ref<Seb>& leftSeb, int32_t leftFrame, const core::Ref<Seb>& rightSeb,
                  int32_t rightFrame, int32_t top, int32_t bottom, BalloonRender2 render);
    void SetTail(bool show) { isTail_ = show; }
    void SetShadow(bool show, int32_t color) {
        isShadow_ = show;
        shadowColor_ = color;
    }
    float GetScale2() const { return scale2_; }
    void SetScale2(float s) { scale2_ = s; }

    // (x, y) is the point of the tail; m maps masks and the clip into
    // drawing coordinates.
    void Draw(Graphics& g, float x, float y) { Draw(g, x, y, host::Matrix4::Identity()); }
    void Draw(Graphics& g, float x, float y, const host::Matrix4& m);
    const Geometry& LastGeometry() const { return geometry_; }

    static float Clamp(float v, float min, float max) { return ClampMin(ClampMax(v, max), min); }
    static float ClampMin(float v, float min) { return v < min ? min : v; }
    static float ClampMax(float v, float max) { return v > max ? max : v; }

  private:
    void DrawRepeat(Graphics& g, float x, float y, int32_t width, int32_t height, Seb& seb,
                    int32_t frame);
    void SideSpaces(const core::Ref<Seb>& leftSeb, int32_t leftFrame,
                    const core::Ref<Seb>& rightSeb, int32_t rightFrame, int32_t top,
                    int32_t bottom);
    // A copy of this balloon to queue: a kept one nobody else holds, or a new one.
    core::Ref<Balloon> QueuedCopy();
    // Init(from) but for asking the translation of the text.
    void CopyLook(const Balloon& from);

    // Whether text_ is its own translation, as the translator answered while
    // its stamp was the one kept: a balloon translates its text each time it
    // is drawn, and then it needs no asking.
    struct Settled {
        core::Hook<core::String(const core::String&, bool)> translator;
        uint64_t stamp = 0;
        bool yes = false;
    };

    float scale2_ = 1;
    core::String text_ = core::String::Empty();
    Settled settled_;
    bool isTail_ = true;
    int32_t leftSpace_ = 0, rightSpace_ = 0, topSpace_ = 0, bottomSpace_ = 0;
    bool isClip_ = false;
    int32_t shadowColor_ = COLOR_SHADOW;
    bool isShadow_ = true;
    core::Ref<Seb> leftSpaceSeb_, rightSpaceSeb_;
    int32_t leftSpaceSebFrame_ = 0, rightSpaceSebFrame_ = 0;
    BalloonRender render_;
    BalloonRender2 render2_;
    std::vector<graphics::Rectangle> maskList_;
    graphics::RectangleF clip_;
    graphics::RectangleF leftSpaceRect_, rightSpaceRect_;
    Font* fontBuf_ = nullptr;
    std::unique_ptr<Font> fontOwned_;
    Geometry geometry_;
};

}  // namespace tovel::vanta::ui
