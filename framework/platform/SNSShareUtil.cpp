/*
 * Prepares texts and picture paths for sharing and opens the platform's chooser. ShareText goes
 * straight to Share with a null picture path. ShareScreenshot2 starts a capture, and its
 * completion callback moves to the UI thread, calls the handler, works out the picture's path and
 * only then calls Share, which waits for the file frame by frame. Work thus crosses from the
 * caller to the capture's worker and back, so the lambdas hold their data by value.
 */
#include "framework/platform/SNSShareUtil.h"

#include <memory>

#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Canvas.h"
#include "host/api/Host.h"

namespace tovel::vanta::native {

using core::JArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::IApplication;

void SNSShareUtil::ShareScreenshot(const String&, const String&, OnCaptureCompleted method) {
    if (Config::PRINT)
        tovel::vanta::util::Log::Info(String(u"ストレージにアクセス出来ないのでこの機能は廃止中"),
                                      nullptr);
    auto thread = core::New<java::lang::JThread>([method = std::move(method)] {
        // The wait follows the host's clock when there is one, else real time on this thread.
        if (host::Host* host = core::HostContext::Get())
            host->GetClock().SleepMillis(2000);
        else
            java::lang::JThread::Sleep(2000);
        if (!method)
            return;
        // Without a current application there is no UI thread to post to, so the handler runs on
        // this worker.
        if (IApplication* app = IApplication::GetCurrentApp())
            app->RunOnUiThread(IApplication::Procedure(method), true);
        else
            method();
    });
    thread->Start();
}

String SNSShareUtil::PrepareText(const String& text) {
    if (String::IsNullOrEmpty(text))
        return String::Empty();
    // Translation comes first, so a "<br>" that the translated text brings in is replaced too:
    // "A<br>B" ends up as two lines.
    return core::Hooks::Get().translateText(text, true).Replace(String(u"<br>"), String(u"\n"));
}

String SNSShareUtil::PicturePath(const String& dataFolder, const String& file) {
    // For "/storage/emulated/0/Android/data/x" the index is 19, so the base is
    // "/storage/emulated/0". Index 0 counts as found and leaves an empty base.
    const int32_t android = dataFolder.IndexOf(String(u"/Android"));
    const String base = android >= 0 ? dataFolder.Substring(0, android) : dataFolder;
    return base + u"/quillmere/" + file;
}

void SNSShareUtil::ShareText(const String& text, const String& url) {
    Share(PrepareText(text), String::IsNullOrEmpty(url) ? String::Empty() : url, String());
}

void SNSShareUtil::Share(const String& text, const String& url, const String& imagePath) {
    // Null, not empty, marks a share without a picture; this path needs no current application,
    // while the one below silently gives up without it.
    if (imagePath.IsNull()) {
        TovelPlugin::ShowShareChooser(text, url, String());
        return;
    }
    IApplication* app = IApplication::GetCurrentApp();
    if (!app)
        return;
    // The flag is shared because the routine is stored as a copyable function: each copy must see
    // the same value.
    auto found = std::make_shared<bool>(false);
    app->StartStepRoutine([text, url, imagePath, found] {
        // True keeps the routine going, false ends it. If the file is first seen in step 3, that
        // step only sets the flag and step 4 opens the chooser.
        if (!*found) {
            *found = TovelPlugin::FileExists(imagePath);
            return true;
        }
        TovelPlugin::ShowShareChooser(text, url, imagePath);
        return false;
    });
}

JArray<String> SNSShareUtil::GetCaptureTables() {
    const ui::Canvas* canvas = ui::Canvas::GetInstance(false);
    core::StringBuilder sb;
    // A 1280 by 720 canvas gives "1280:720,_share_screenshot"; without a canvas both sizes are 0.
    sb.Append(canvas ? canvas->GetWidth() : 0).Append(u':');
    sb.Append(canvas ? canvas->GetHeight() : 0).Append(u",_share_screenshot");
    return JArray<String>{sb.ToString()};
}

void SNSShareUtil::ShareScreenshot2(const String& text, const String& url,
                                    OnCaptureCompleted method) {
    const String shareText = PrepareText(text);
    const String shareUrl = String::IsNullOrEmpty(url) ? String::Empty() : url;
    TovelPlugin::DeleteTmpCaptureDirectory();
    form::FormManagerBase* forms = form::FormManagerBase::GetInstance();
    if (!forms)
        return;
    forms->Capture(
        nullptr, GetCaptureTables(),
        [shareText, shareUrl, method = std::move(method)](const JArray<String>& files) {
            // Reported by the capture's worker; the share runs on the UI thread.
            const auto done = [shareText, shareUrl, method, files] {
                // Called before the files are looked at, so the handler also hears of a capture
                // that gave no file.
                if (method)
                    method();
                if (files.IsNull() || files.size() == 0 || files[0].IsNull())
                    return;
                String data;
                if (IApplication* app = IApplication::GetCurrentApp())
                    data = app->GetDataPath();
                // Falls back to the host's data path when there is no application or its path is
                // empty.
                if (String::IsNullOrEmpty(data))
                    if (host::Host* host = core::HostContext::Get())
                        data = String::FromUtf8(host->GetFiles().DataPath());
                const String& saved = files[0];
                // Only the file name is kept: "/tmp/shot.png" has its last slash at 4, so
                // Substring(5) gives "shot.png". A name without a slash gives -1 + 1 = 0 and stays
                // whole.
                const String path = PicturePath(data, saved.Substring(saved.LastIndexOf(u'/') + 1));
                if (Config::PRINT)
                    tovel::vanta::util::Log::Info(
                        String(u"[SNSShareUtil.ShareScreenshot] textureUrl = ") + path, nullptr);
                Share(shareText, shareUrl, path);
            };
            if (IApplication* app = IApplication::GetCurrentApp())
                app->RunOnUiThread(IApplication::Procedure(done), true);
            else
                done();
        },
        false, true);
}

}  // namespace tovel::vanta::native
