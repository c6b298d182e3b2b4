#pragma once
// Screenshots of the running game in one or several sizes, saved as PNG.
//
// For each entry of the size table the capture forces the screen to the
// entry's aspect ratio, lets the game draw ten frames, has the host write a
// screenshot of the next frame into the data folder, then crops and scales
// that picture to the exact size and saves it under a dated name. The work
// runs on a worker; every step that touches the screen, images or the host
// runs on the UI thread, the worker waiting. Form updates stay paused.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {

class ScreenCapture {
  public:
    ScreenCapture() = delete;

    // A shot smaller than 100 x 100 pixels is taken again at most this many
    // times in a row before the capture gives up.
    static constexpr int32_t MAX_SHOT_RETRIES = 10;
    // How long the host clock may run while the screenshot file is awaited.
    static constexpr int64_t SHOT_FILE_TIMEOUT_MS = 5000;
    // Target sizes are at most this many pixels a side.
    static constexpr int32_t MAX_SIDE = 8192;

    // The default table: three phone and tablet sizes, turned for a landscape game.
    static core::JArray<core::String> DefaultTable(bool landscape);
    // Makes the form manager's Capture2 run this procedure.
    static void InstallHooks();
};

}  // namespace tovel::vanta::ui
