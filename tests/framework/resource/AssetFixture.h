/*
 * Gives resource tests a clean asset layer at a known density. Constructing the fixture clears the
 * static state, sets the display and installs the reader and archive hooks; destroying it clears
 * the state again. Tests then package bytes with Put and compare what is read back through Text.
 */
#pragma once
// The test host with the packaged-asset reader and the archive installed, a
// chosen display density, and helpers to package files and archives.

#include <memory>
#include <string>
#include <vector>

#include "framework/core/DisplayMetrics.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/JarInflater.h"
#include "tests/framework/resource/TestHost.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace sweetshop::test {

class FixedDisplay final : public tovel::vanta::util::DisplayMetrics::PhoneDisplay {
  public:
    explicit FixedDisplay(float density) : density_(density) {}
    Metrics GetMetrics() override {
        Metrics m;
        m.density = density_;
        return m;
    }
    void GetRealSize(int32_t& x, int32_t& y) override { x = y = 0; }

  private:
    float density_;
};

inline void ResetAssetLayer() {
    tovel::vanta::util::AssetReader::ResetForTest();
    tovel::vanta::util::JarInflater::ResetForTest();
    tovel::vanta::util::DisplayMetrics::Reset();
}

class AssetFixture : public HostFixture {
  public:
    explicit AssetFixture(float density = 1.0f) {
        // The asset classes keep static state, so whatever an earlier test left behind is cleared
        // before this one sets its own density and hooks.
        ResetAssetLayer();
        SetDensity(density);
        tovel::vanta::util::AssetReader::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
    }
    // This body runs before the base class is destroyed, so the host still exists during the
    // reset.
    ~AssetFixture() { ResetAssetLayer(); }

    static void SetDensity(float density) {
        tovel::vanta::util::DisplayMetrics::SetPhoneDisplay(
            std::make_shared<FixedDisplay>(density));
        // Installing a display is followed by Update, so a test can change density midway by
        // calling SetDensity again.
        tovel::vanta::util::DisplayMetrics::Update();
    }
    // Packages a file at "Data/" + path.
    void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
        Host().assets.files["Data/" + path] = bytes;
    }
    void Put(const std::string& path, const std::string& text) {
        Put(path, std::vector<uint8_t>(text.begin(), text.end()));
    }
};

inline core::ByteArray Bytes(const std::vector<uint8_t>& v) {
    return core::ByteArray::CopyOf(v.data(), int32_t(v.size()));
}
inline std::string Text(const core::ByteArray& b) {
    // A missing file reads as "<null>", which keeps it distinct from an empty one.
    return b.IsNull() ? std::string("<null>")
                      : std::string(reinterpret_cast<const char*>(b.data()), size_t(b.size()));
}

}  // namespace sweetshop::test
