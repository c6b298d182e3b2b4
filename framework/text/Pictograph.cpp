/*
 * Keeps the inline pictures of text in one registry for the whole process, keyed by name.
 * TextLayout's static methods add, find and remove entries under a mutex, and callers share
 * ownership of what they get. A separate atomic flag tells whether pictures are to be shown.
 */
#include "framework/text/Pictograph.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "framework/text/TextLayout.h"

namespace tovel::vanta::ui {

using core::Ref;
using core::String;

Pictograph::Pictograph(String key, Ref<Seb> seb, int32_t frame, int32_t wait, int32_t x, int32_t y,
                       int32_t margin, int32_t scale, bool enableColor)
    : key_(std::move(key)),
      seb_(std::move(seb)),
      frame_(frame),
      wait_(wait < 1 ? 1 : wait),
      x_(x),
      y_(y),
      margin_(margin),
      transform_(core::New<graphics::Matrix>()),
      scale_(scale),
      enableColor_(enableColor) {}

namespace {

struct Registry {
    std::mutex mu;
    std::unordered_map<String, std::shared_ptr<Pictograph>> byKey;
};

Registry& R() {
    static Registry registry;
    return registry;
}

std::atomic<bool> visible{true};

}  // namespace

std::shared_ptr<Pictograph> TextLayout::AddPictograph(const String& key, const Ref<Seb>& seb,
                                                      int32_t frame, int32_t wait, int32_t x,
                                                      int32_t y, int32_t margin, int32_t scale,
                                                      bool enableColor) {
    if (key.IsNull())
        throw core::ArgumentNullException(String(u"key"));
    if (wait < 2)
        wait = 1;
    std::lock_guard lock(R().mu);
    // Indexing creates an empty slot for an unknown key, which the next check tells apart from an
    // existing picture.
    std::shared_ptr<Pictograph>& slot = R().byKey[key];
    if (!slot) {
        slot =
            std::make_shared<Pictograph>(key, seb, frame, wait, x, y, margin, scale, enableColor);
        return slot;
    }
    // A known key is updated in place, so holders of the earlier pointer see the new settings too.
    Pictograph& p = *slot;
    p.seb_ = seb;
    p.frame_ = frame;
    p.wait_ = wait;
    p.x_ = x;
    p.y_ = y;
    p.margin_ = margin;
    p.scale_ = scale;
    p.enableColor_ = enableColor;
    // A new matrix drops any transform set before, without altering a matrix that others may hold.
    p.transform_ = core::New<graphics::Matrix>();
    return slot;
}

std::shared_ptr<Pictograph> TextLayout::GetPictograph(const String& key) {
    if (key.IsNull())
        return nullptr;
    std::lock_guard lock(R().mu);
    auto it = R().byKey.find(key);
    return it == R().byKey.end() ? nullptr : it->second;
}

void TextLayout::RemovePictograph(const String& key) {
    if (key.IsNull())
        return;
    std::lock_guard lock(R().mu);
    // Drops only the registry's share; a caller still holding the picture can go on using it.
    R().byKey.erase(key);
}

void TextLayout::ClearPictographs() {
    std::lock_guard lock(R().mu);
    R().byKey.clear();
}

void TextLayout::SetPictographVisible(bool on) {
    // Affects every user of the flag, so a temporary change must restore the old value, as
    // Balloon's shadow does.
    visible.store(on);
}

bool TextLayout::IsPictographVisible() {
    return visible.load();
}

}  // namespace tovel::vanta::ui
