#pragma once
// A resource set: the images, sprite animations and sounds loaded from one
// archive. So far only what its animations ask of it: the image array and
// the custom images that stand in for listed ones.

#include <cstdint>
#include <vector>

#include "framework/core/Object.h"
#include "framework/text/SebCanvas.h"

namespace tovel::vanta::ui {

class ResourceManager : public core::Object, public SebOwner {
  public:
    ResourceManager();
    ~ResourceManager() override;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Every live set, oldest first (plain pointers: the list keeps none alive).
    static std::vector<ResourceManager*> All();
    // Lets go of the set's images.
    virtual void Dispose();

    // The set's images by texture id; entries may be null.
    SebImages img;

    const SebImages& GetImages() const override { return img; }
    const SebCustomImages* CustomImages() const override { return &customImages_; }
    void SetCustomImages(SebCustomImages images) { customImages_ = std::move(images); }
    // The custom image of texId while it is not disposed, else element texId
    // of img; null outside img.
    SebImage* GetImage(int32_t texId) const override;

  private:
    SebCustomImages customImages_;
};

}  // namespace tovel::vanta::ui
