#pragma once
// The bridge to the engine across its versions: the version check, PNG
// encoding of a texture, image bytes into a texture, and screenshots.
//
// Our engine has one version, so the newer form of each operation is called
// directly through the engine's hooks instead of being looked up by name.
// The editor's build-setting operations are left out: there is no editor.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

class VantaUtil {
  public:
    VantaUtil() = delete;

    // True when the engine's version is at least `version`: the leading digits
    // and dots of each text ("3.2.1b4" reads 3.2.1), compared part by part over
    // the parts both have. FormatException for a part that is not a number.
    static bool CheckVantaVersion(const core::String& version);
    // The PNG file bytes of the texture's pixels.
    static core::ByteArray EncodeToPNG(const core::Ref<core::Object>& tex);
    // PNG or JPEG bytes into the texture, replacing its size and pixels; false
    // for bytes that cannot be decoded.
    static bool LoadImage(const core::Ref<core::Object>& tex, const core::ByteArray& data);
    // Has the engine write a screenshot of the screen to `path`.
    static void CaptureScreenshot(const core::String& path);

    // The run time's object heap: always 0.
    static int64_t GetHeapSize() { return 0; }
    static int64_t GetHeapUsedSize() { return 0; }
};

}  // namespace tovel::vanta::util
