#include "framework/resource/ResourceManager.h"

namespace tovel::vanta::ui {

SebImage* ResourceManager::GetImage(int32_t texId) const {
    auto it = customImages_.find(texId);
    if (it != customImages_.end() && it->second && !it->second->IsDisposed())
        return it->second.get();
    return texId >= 0 && texId < img.size() ? img[texId].get() : nullptr;
}

}  // namespace tovel::vanta::ui
