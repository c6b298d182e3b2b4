/*
 * Takes a list of screenshots one after another on a worker thread while the form manager is
 * paused. Start notes the present state in a shared Job, changes it and launches the thread; Run
 * then walks the table, sending screen and picture work to the UI thread and sleeping between
 * tries. Frame counts kept in the Job space the steps out, and a shot that comes out too small
 * repeats its entry. Restore runs at the end of both a finished and a failed capture, so what
 * Start changed is undone either way.
 */
#include "framework/platform/ScreenCapture.h"

#include <memory>
#include <vector>

#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/HostContext.h"
#include "framework/core/JNumber.h"
#include "framework/core/JSystem.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/core/PhoneSide.h"
#include "framework/core/StringUtil.h"
#include "framework/core/VantaUtil.h"
#include "framework/input/Surface.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Canvas.h"
#include "framework/render/Image.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

namespace {

using core::JArray;
using core::String;
using form::FormManagerBase;
using tovel::common::cfg::Config;
using tovel::vanta::native::TovelPlugin;
using tovel::vanta::util::Log;
using tovel::vanta::util::StringUtil;

// One capture: what it restores at the end and what it saved.
struct Job {
    FormManagerBase* manager = nullptr;
    IApplication* app = nullptr;
    // Null means no view to crop to: an entry without a size then uses the whole picture.
    SurfaceBase* view = nullptr;
    // Each text reads "width:height,suffix", and both parts may be left out.
    JArray<String> table;
    FormManagerBase::OnCaptureCompleted method;
    bool saveToTmp = false;
    bool wasPaused = false;
    bool wasFullscreen = false;
    // The ad switch as it was before the capture; it is changed and put back only when
    // VANTA_EDITOR is set.
    bool admob = false;
    // Frame count at the last step. The next step waits until more than nine frames have passed
    // since.
    int32_t stopFrame = 0;
    // Paths in table order; an entry whose saving failed adds nothing, so this can be shorter than
    // the table.
    std::vector<String> saved;
};

// One entry of the table.
struct Entry {
    int32_t width = 0, height = 0;  // 0: crop to the view
    String suffix;
    String shotPath;  // where the host is asked to write
    String readPath;  // where the file is then read
};

// "2688:1242,_i65" gives width 2688, height 1242 and suffix "_i65", while ",_a" leaves the size at
// 0. The count goes into the temporary name, so 7 gives temporary_screenshot7.png. Run parses the
// entry again with a new count for each retry.
Entry ParseEntry(const String& text, IApplication& app, int32_t count) {
    Entry e;
    JArray<String> parts = StringUtil::Split(text.Trim(), String(u","));
    const String tmp =
        String(u"temporary_screenshot") + java::lang::JInteger::ToString(count) + u".png";
    // On phones the host puts the file into the data folder itself; here the
    // framework names the folder.
    e.readPath = app.GetDataPath() + u"/" + tmp;
    e.shotPath = core::PlatformEnvironment::OnPhone() ? tmp : e.readPath;
    if (parts.Length() > 0 && !String::IsNullOrEmpty(parts[0])) {
        JArray<String> size = StringUtil::Split(parts[0], String(u":"));
        if (size.Length() != 2)
            throw core::FormatException(String(u"capture size ") + parts[0]);
        e.width = java::lang::JInteger::ParseInt(size[0]);
        e.height = java::lang::JInteger::ParseInt(size[1]);
        // A given size has at least one pixel a side, so width 0 can only mean that no size was
        // given. Process relies on this when it divides by the width.
        if (e.width <= 0 || e.height <= 0 || e.width > ScreenCapture::MAX_SIDE ||
            e.height > ScreenCapture::MAX_SIDE)
            throw core::FormatException(String(u"capture size ") + parts[0]);
    }
    if (parts.Length() > 1)
        e.suffix = parts[1];
    return e;
}

// Carries the step's bool back from the UI thread in a boxed object; a null or otherwise typed
// result counts as false. The step is captured by reference, so the call has to wait for it, which
// the last argument asks for.
bool OnUi(IApplication& app, const std::function<bool()>& step) {
    auto r = app.RunOnUiThread(
        [&]() -> core::Ref<core::Object> { return core::New<java::lang::JBoolean>(step()); }, true);
    auto b = core::As<java::lang::JBoolean>(r);
    return b && b->BooleanValue();
}

// Repeats step on the UI thread until it succeeds, one try per slice of the clock.
void Repeat(IApplication& app, const std::function<bool()>& step) {
    // There is no limit on the tries: the loop ends when the step returns true or an exception
    // leaves it. The sleep is on the worker, which leaves the UI thread free to draw the frames
    // the steps wait for.
    while (!OnUi(app, step))
        IApplication::SleepMillis(10);
}

// The "{date}" mark is passed on literally to the save call. The number is padded to at least
// three digits: PID 7 with suffix "_i65" gives "{date}_zq007_i65.png".
String FileName(const Entry& e) {
    String pid = java::lang::JInteger::ToString(Config::PID);
    while (pid.Length() < 3)
        pid = String(u"0") + pid;
    core::StringBuilder sb;
    sb.Append(u"{date}_zq").Append(pid);
    if (!String::IsNullOrEmpty(e.suffix))
        sb.Append(e.suffix);
    sb.Append(u".png");
    return sb.ToString();
}

// The shot into its final size, saved. False for a failed (tiny) shot.
bool Process(Job& job, const Entry& e) {
    host::Host* host = core::HostContext::Get();
    if (!host)
        throw core::InvalidOperationException(String(u"no host"));
    host::FileSystem& files = host->GetFiles();
    const std::string path = e.readPath.ToUtf8();
    const std::vector<uint8_t> raw = files.ReadAll(path);
    // Deleted before decoding, so the temporary file is gone even when the picture is rejected or
    // cannot be read.
    files.DeleteFile(path);
    const float ratio = job.app->GetScaleRatio(false);
    core::Ref<Image> picture = Image::Load(core::ByteArray::CopyOf(raw.data(), int32_t(raw.size())),
                                           Image::Format::ARGB32, Image::Filter::Trilinear);
    if (!picture)
        throw core::IOException(String(u"the screenshot could not be read"));
    // Both sides must be under 100 for a rejection, so 80 x 200 passes. False makes Run take the
    // same entry again.
    if (picture->GetWidth() < 100 && picture->GetHeight() < 100) {
        picture->Dispose();
        return false;
    }
    // A failure while scaling or saving is logged and the entry still counts as done, so the
    // capture goes on to the next size. The exceptions thrown above this block are not caught
    // here.
    try {
        const int32_t pw = picture->GetWidth(), ph = picture->GetHeight();
        if (e.width == 0) {
            SurfaceBase* v = job.view;
            const int32_t vx = v ? v->GetX() : 0, vy = v ? v->GetY() : 0;
            const int32_t vw = v ? v->GetWidth() : pw, vh = v ? v->GetHeight() : ph;
            // The ratio works as a percentage: a 640 x 960 view at ratio 200 gives 320 x 479, cut
            // from 640 x 959 source pixels. One row is left out on both sides of the scaling.
            // Adding 0.1 keeps a float just below a whole number from being cut down by the cast.
            const int32_t nw = int32_t(float(vw * 100) / ratio + 0.1f);
            const int32_t nh = int32_t(float(vh * 100) / ratio - 1 + 0.1f);
            picture->Resize(nw, nh, vx, vy, vw, vh - 1);
        } else {
            // The height that has the target's aspect at the shot's width. For a shot 1080 wide
            // and a target of 1242:2688 it is 2337, so a shot 2400 high loses its last 63 rows and
            // one 1920 high is padded. The 64-bit product avoids overflow.
            const int32_t f = int32_t(float(int64_t(pw) * e.height) / float(e.width) + 0.1f);
            if (ph >= f) {
                picture->Resize(e.width, e.height, 0, 0, pw, f);
            } else {
                // Too short for the target's aspect: black rows below the shot.
                core::Ref<Image> padded =
                    Image::CreateImage(pw, f, Image::Format::ARGB32, Image::Filter::Trilinear);
                core::JArray<int32_t> px(pw * f);
                for (int32_t& p : px)
                    p = int32_t(0xFF000000u);
                // Both pictures are pw wide, so the shot's rows fill the first pw * ph entries and
                // the black filling stays in the rest.
                picture->GetARGBPixels(0, 0, pw, ph, px, 0);
                padded->SetARGBPixels(0, 0, pw, f, px, 0);
                // The unpadded picture is released before its handle is replaced; the common
                // Dispose below then releases the padded one.
                picture->Dispose();
                picture = padded;
                picture->Resize(e.width, e.height);
            }
        }
        const std::vector<uint8_t> png = picture->GetImage()->EncodePng();
        const core::ByteArray bytes = core::ByteArray::CopyOf(png.data(), int32_t(png.size()));
        String savedPath;
        if (job.saveToTmp)
            TovelPlugin::SaveToTmpCaptureDirectory(FileName(e), bytes, savedPath);
        else
            TovelPlugin::SaveToSd(FileName(e), bytes, savedPath);
        if (!String::IsNullOrEmpty(savedPath))
            job.saved.push_back(savedPath);
    } catch (const core::Exception& ex) {
        Log::Info(String(u"[Capture] "), &ex);
    }
    picture->Dispose();
    return true;
}

// A manager that was already paused before the capture stays paused. The lambda runs on the UI
// thread and the worker waits for it, so the reference to the job holds.
void Restore(Job& job) {
    auto restore = [&job] {
        if (!job.wasPaused)
            job.manager->SetPause(false);
        job.manager->SetCapturing(false);
        Canvas* canvas = Canvas::GetInstance();
        canvas->Fullscreen(job.wasFullscreen);
        // Entries with a size set a ratio of their own on the canvas; this call without a size
        // ends that.
        canvas->SetAspectRatio();
        if (Config::VANTA_EDITOR)
            Config::ADMOB_ENABLE = job.admob;
    };
    try {
        job.app->RunOnUiThread(restore, true);
    } catch (...) {
        // The application is ending: the flags at least are put back.
        if (!job.wasPaused)
            job.manager->SetPause(false);
        job.manager->SetCapturing(false);
    }
}

// The thread's lambda holds the shared pointer, so the job lives as long as the worker needs it.
// The manager, application and view are plain pointers and have to outlive the run.
void Run(const std::shared_ptr<Job>& jobPtr) {
    Job& job = *jobPtr;
    IApplication& app = *job.app;
    try {
        // The index moves on only after a processed shot, so a retry goes through the whole
        // sequence again. The eleventh small shot in a row for one entry throws.
        for (int32_t index = 0, retries = 0; index < job.table.Length();) {
            const Entry e = ParseEntry(job.table[index], app, job.manager->NextCaptureCount());
            Repeat(app, [&] {
                // With stopFrame at 100 the step first succeeds at frame 110.
                if (app.GetTotalFrames() - job.stopFrame <= 9)
                    return false;
                job.stopFrame = app.GetTotalFrames();
                if (e.width != 0)
                    Canvas::GetInstance()->SetAspectRatio(e.width, e.height);
                return true;
            });
            // The count restarts when the ratio is set, so these frames are drawn at the new
            // ratio. Returning true right after the request means the host is asked once per pass.
            Repeat(app, [&] {
                if (app.GetTotalFrames() - job.stopFrame <= 9)
                    return false;
                job.stopFrame = app.GetTotalFrames();
                util::VantaUtil::CaptureScreenshot(e.shotPath);
                return true;
            });
            const int64_t deadline =
                java::lang::JSystem::CurrentTimeMillis() + ScreenCapture::SHOT_FILE_TIMEOUT_MS;
            // The appearance of the file is what tells the worker that the shot is there. Running
            // out of time ends the whole capture, not just this entry.
            while (!TovelPlugin::FileExists(e.readPath)) {
                if (java::lang::JSystem::CurrentTimeMillis() > deadline)
                    throw core::IOException(String(u"スクリーンショットが保存されませんでした"));
                IApplication::SleepMillis(10);
            }
            // The frame count is the UI thread's: read it there, not here.
            const bool done = OnUi(app, [&] {
                const bool processed = Process(job, e);
                job.stopFrame = app.GetTotalFrames();
                return processed;
            });
            if (done) {
                ++index;
                retries = 0;
            } else if (++retries > ScreenCapture::MAX_SHOT_RETRIES) {
                throw core::IOException(String(u"スクリーンショットを撮影できませんでした"));
            }
        }
        // The callback runs on the worker, before Restore, so the manager is still marked as
        // capturing. After a failure it is not called, even if some sizes were already saved.
        if (job.method) {
            JArray<String> files(int32_t(job.saved.size()));
            for (size_t i = 0; i < job.saved.size(); ++i)
                files[int32_t(i)] = job.saved[i];
            job.method(files);
        }
    } catch (const core::Exception& e) {
        // Showing the message may itself throw; that is swallowed so Restore below is still
        // reached.
        try {
            TovelPlugin::ShowToast(e.Message(), 0);
        } catch (...) {
        }
    }
    Restore(job);
}

// Each old value is read before it is changed, since Restore works from these copies. A null table
// means the default one; an empty table takes no shots and hands the callback an empty array.
void Start(FormManagerBase& manager, SurfaceBase* view, const JArray<String>& tables,
           const FormManagerBase::OnCaptureCompleted& method, bool saveToTmp, bool fullscreen) {
    IApplication* app = IApplication::GetCurrentApp();
    if (!app)
        throw core::InvalidOperationException(String(u"no application"));
    auto job = std::make_shared<Job>();
    job->manager = &manager;
    job->app = app;
    job->view = view;
    job->method = method;
    job->saveToTmp = saveToTmp;
    job->wasPaused = manager.IsPause();
    if (!job->wasPaused)
        manager.SetPause(true);
    job->table = tables.IsNull() ? ScreenCapture::DefaultTable(Config::LANDSCAPE_GAME) : tables;
    job->admob = Config::ADMOB_ENABLE;
    if (Config::VANTA_EDITOR)
        Config::ADMOB_ENABLE = false;
    Canvas* canvas = Canvas::GetInstance();
    job->wasFullscreen = canvas->IsFullscreen();
    if (fullscreen)
        canvas->Fullscreen(true);
    manager.SetCapturing(true);
    job->stopFrame = app->GetTotalFrames();
    auto thread = core::New<java::lang::JThread>([job] { Run(job); });
    thread->SetName("screen capture");
    // Handed over before it starts, so the manager already holds the thread when Run begins.
    manager.AdoptCaptureThread(thread);
    thread->Start();
}

}  // namespace

JArray<String> ScreenCapture::DefaultTable(bool landscape) {
    if (landscape)
        return {String(u"2688:1242,_i65"), String(u"2208:1242,_i55"), String(u"2732:2048,_iPro")};
    return {String(u"1242:2688,_i65"), String(u"1242:2208,_i55"), String(u"2048:2732,_iPro")};
}

void ScreenCapture::InstallHooks() {
    FormManagerBase::SetCaptureStarter(&Start);
}

}  // namespace tovel::vanta::ui
