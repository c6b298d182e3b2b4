#include "framework/resource/ResourceManager.h"

#include <algorithm>
#include <mutex>

namespace tovel::vanta::ui {

namespace {
struct Registry {
    std::mutex lock;
    std::vector<ResourceManager*> all;
};
Registry& Live() {
    static Registry r;
    return r;
}
}  // namespace

ResourceManager::ResourceManager() {
    std::lock_guard g(Live().lock);
    Live().all.push_back(this);
}

ResourceManager::~ResourceManager() {
    std::lock_guard g(Live().lock);
    auto& all = Live().all;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<ResourceManager*> ResourceManager::All() {
    std::lock_guard g(Live().lock);
    return Live().all;
}

void ResourceManager::Dispose() {
    img = SebImages();
    customImages_.clear();
}

SebImage* ResourceManager::GetImage(int32_t texId) const {
    auto it = customImages_.find(texId);
    if (it != customImages_.end() && it->second && !it->second->IsDisposed())
        return it->second.get();
    return texId >= 0 && texId < img.size() ? img[texId].get() : nullptr;
}

}  // namespace tovel::vanta::ui
