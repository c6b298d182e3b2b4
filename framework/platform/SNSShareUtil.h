#pragma once
// Sharing the game with others. The screenshot entry is withdrawn (the
// storage it needs cannot be reached): it only calls its handler back.

#include <functional>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::native {

class SNSShareUtil {
  public:
    SNSShareUtil() = delete;

    using OnCaptureCompleted = std::function<void()>;

    // Logs that the entry is withdrawn, then runs method on the UI thread
    // 2,000 ms later (host clock) from a worker that waits for it.
    static void ShareScreenshot(const core::String& text, const core::String& url,
                                OnCaptureCompleted method);
    // A text and a link, without a picture.
    static void ShareText(const core::String& text, const core::String& url);
    // The chooser, as one of the application's frame-step routines: at once
    // without a picture (null path), else once the picture's file exists and
    // one more frame has ended. An empty path waits for ever, as no file has
    // an empty name.
    static void Share(const core::String& text, const core::String& url,
                      const core::String& imagePath);
    // Captures the screen into a file and shares it.
    static void ShareScreenshot2(const core::String& text, const core::String& url,
                                 OnCaptureCompleted method);
    // {"<canvas width>:<canvas height>,_share_screenshot"}.
    static core::JArray<core::String> GetCaptureTables();
    // Null or empty: empty; else translated, each "<br>" a line break.
    static core::String PrepareText(const core::String& text);
    // The shared picture's path: the data folder up to "/Android" (all of it
    // when it holds none), "/quillmere/" and the file name.
    static core::String PicturePath(const core::String& dataFolder, const core::String& file);
};

}  // namespace tovel::vanta::native
