#pragma once
// Text laid out with inline mark-up. So far only the pictograph registry and
// its visibility switch, which the "<pic=>" tag reads: a key that is not
// registered lays out with width 0 and draws nothing.

#include <cstdint>
#include <memory>

#include "framework/core/String.h"
#include "framework/text/Pictograph.h"

namespace tovel::vanta::ui {

class TextLayout {
  public:
    // Registers the picture under the key, or gives the registered record
    // the new values and a new identity transform. A wait below 2 becomes 1.
    static std::shared_ptr<Pictograph> AddPictograph(const core::String& key,
                                                     const core::Ref<Seb>& seb, int32_t frame,
                                                     int32_t wait, int32_t x, int32_t y,
                                                     int32_t margin, int32_t scale,
                                                     bool enableColor);
    // The record or null.
    static std::shared_ptr<Pictograph> GetPictograph(const core::String& key);
    static void RemovePictograph(const core::String& key);
    static void ClearPictographs();
    // While off, pictographs keep their place in text but are not drawn
    // (outline and shadow copies of a text switch them off). On at start.
    static void SetPictographVisible(bool visible);
    static bool IsPictographVisible();
};

}  // namespace tovel::vanta::ui
