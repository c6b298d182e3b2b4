#pragma once
// The display's density and size as the phone reports them, the pixel sizes
// scaled by the application's resolution scale. Off the phone: density 1.6,
// 240 dots per inch and the engine screen's size.

#include <cstdint>
#include <memory>

#include "framework/core/String.h"

namespace tovel::vanta::util {

class DisplayMetrics {
  public:
    DisplayMetrics() = default;

    // What the phone's display reports (the bridge to the phone provides it).
    class PhoneDisplay {
      public:
        struct Metrics {
            float density = 0;
            int32_t densityDpi = 0;
            int32_t heightPixels = 0;
            int32_t widthPixels = 0;
            float scaledDensity = 0;
            float xdpi = 0;
            float ydpi = 0;
        };
        virtual ~PhoneDisplay() = default;
        virtual Metrics GetMetrics() = 0;
        // The whole display, system bars included.
        virtual void GetRealSize(int32_t& x, int32_t& y) = 0;
    };

    // Installs the phone's display; null (the default) means off the phone.
    static void SetPhoneDisplay(std::shared_ptr<PhoneDisplay> display);

    // Reads the metrics again; a failing phone call propagates, the values read
    // before it kept.
    static void Update();

    static float Density();
    static int32_t DensityDPI();
    static int32_t HeightPixels();
    static int32_t WidthPixels();
    static float ScaledDensity();
    static float XDPI();
    static float YDPI();

    // The OS release "4.4.2" as 442 (first part x 100 + second x 10 + third);
    // a missing, empty or non-decimal part counts 0.
    static int32_t ReleaseVersion(const core::String& release);
    // trunc (scale x pixels / 100 + 0.01) in single precision.
    static int32_t ScalePixels(float scalePercent, int32_t pixels);

    // Back to off the phone, read afresh at the next use.
    static void Reset();
};

}  // namespace tovel::vanta::util
