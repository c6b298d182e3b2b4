#pragma once
// A picture the drawing API draws or draws into. This is the part that the
// mesh back end reads: identity, size, texture, alpha type and the disposed
// flag; loading, residency and pixels come with the image subsystem.

#include <cstdint>
#include <memory>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace host {
class Texture;
}

namespace tovel::vanta::ui {

class Image : public core::Object {
  public:
    static constexpr int32_t ALPHATYPE_OPAQUE = 0;
    static constexpr int32_t ALPHATYPE_ALPHATEST = 1;
    static constexpr int32_t ALPHATYPE_TRANSPARENT = 2;
    static constexpr int32_t ALPHATYPE_OPATRANS = 3;

    Image() = default;
    // Wraps a texture; the size is the texture's.
    explicit Image(std::shared_ptr<host::Texture> texture);
    Image(int32_t width, int32_t height) : width_(width), height_(height) {}

    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }
    host::Texture* GetImage() const { return texture_.get(); }
    const std::shared_ptr<host::Texture>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<host::Texture> texture);

    int32_t GetAlphaType() const { return alphaType_; }
    void SetAlphaType(int32_t type) { alphaType_ = type; }
    int32_t RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int32_t q) { renderQueue_ = q; }

    void SetName(const core::String& name) { name_ = name; }
    const core::String& GetName() const { return name_; }

    // Releases the texture and marks the image disposed.
    virtual void Dispose();
    bool IsDisposed() const { return disposed_; }

    // "[" + name + "] Image".
    core::String ToString() const override;

  private:
    std::shared_ptr<host::Texture> texture_;
    int32_t width_ = 0, height_ = 0;
    int32_t alphaType_ = ALPHATYPE_OPAQUE;
    int32_t renderQueue_ = 0;
    core::String name_;
    bool disposed_ = false;
};

}  // namespace tovel::vanta::ui
