#pragma once
// Services of higher layers that the core library calls.
//
// The core library sits below the application shell, the translator and the
// platform bridge, yet a few of its classes call them (the UI-thread queue,
// translation, the preferences store, the debug log). Each such service is a
// hook here with a plain default; the higher layer installs its own at
// start-up, and tests install fakes and call Hooks::Reset afterwards.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace java::io {
class InputStream;
}

namespace host {
class ByteStore;
}

namespace core {

namespace detail {
// Keeps a replaced hook's function alive for the rest of the process.
void RetainHook(std::shared_ptr<const void> fn);
}  // namespace detail

// One replaceable service. Worker threads call hooks while the main thread
// installs them, so a hook publishes each function it is given through one
// atomic pointer and never frees a function a caller may still be running:
// installs are rare (start-up, tests), calls are a load and a call.
template <class Sig>
class Hook;

template <class R, class... A>
class Hook<R(A...)> {
  public:
    using Function = std::function<R(A...)>;

    Hook() noexcept = default;
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Hook> &&
             std::is_constructible_v<Function, F&&>) Hook(F&& f) {
        Publish(std::forward<F>(f));
    }
    Hook(const Hook& o) noexcept : fn_(o.fn_.load(std::memory_order_acquire)) {}
    Hook& operator=(const Hook& o) noexcept {
        fn_.store(o.fn_.load(std::memory_order_acquire), std::memory_order_release);
        return *this;
    }
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Hook> &&
             std::is_constructible_v<Function, F&&>) Hook&
    operator=(F&& f) {
        Publish(std::forward<F>(f));
        return *this;
    }

    R operator()(A... args) const {
        const Function* fn = fn_.load(std::memory_order_acquire);
        if (!fn)
            throw std::bad_function_call();
        return (*fn)(std::forward<A>(args)...);
    }
    // The same published function (a copy of a hook equals its source).
    friend bool operator==(const Hook& a, const Hook& b) noexcept {
        return a.fn_.load(std::memory_order_acquire) == b.fn_.load(std::memory_order_acquire);
    }
    explicit operator bool() const noexcept {
        const Function* fn = fn_.load(std::memory_order_acquire);
        return fn && *fn;
    }
    // The published function's target, as std::function::target gives it.
    template <class T>
    const T* target() const noexcept {
        const Function* fn = fn_.load(std::memory_order_acquire);
        return fn ? fn->template target<T>() : nullptr;
    }

  private:
    template <class F>
    void Publish(F&& f) {
        auto fn = std::make_shared<const Function>(std::forward<F>(f));
        const Function* raw = fn.get();
        detail::RetainHook(std::move(fn));
        fn_.store(raw, std::memory_order_release);
    }

    std::atomic<const Function*> fn_{nullptr};
};

struct Hooks {
    using Task = std::function<void()>;

    // IApplication::RunOnUiThread (task, wait = true): runs the task on the UI
    // thread and rethrows its failure. Default: runs it at once on the caller.
    Hook<void(const Task&)> runOnUiThread;
    // IApplication::GetProperty: default null for every key.
    Hook<String(const String& key)> getProperty;
    // IApplication::GetResolutionScaleRatio in percent: default 100.
    Hook<float()> resolutionScaleRatio;
    // ApplicationManager::IsRootApplication: default true.
    Hook<bool()> isRootApplication;
    // Language::TranslateText: default the text itself.
    Hook<String(const String& text, bool tabCheck)> translateText;
    // A value that holds while translateText answers a text it answered
    // before as it did then, so that a caller may keep the answer; default 0.
    Hook<uint64_t()> translateStamp;
    // Language::Japanese and Language::JapanesePackage: default true.
    Hook<bool()> japanese;
    Hook<bool()> japanesePackage;
    // ActionReplay::Mode: 0 None, 1 Record, 2 Play. Default 0.
    Hook<int32_t()> actionReplayMode;
    // The platform preferences store, text values: default an in-memory map.
    Hook<String(const String& key, const String& def)> getPrefString;
    Hook<void(const String& key, const String& value)> setPrefString;
    // The platform debug log, one entry per call: default a line on stderr.
    Hook<void(const String& line)> debugLog;

    // The engine's screen size in pixels: default the 240 x 300 design screen.
    Hook<int32_t()> screenWidth;
    Hook<int32_t()> screenHeight;
    // Canvas::IsFullscreen: default false.
    Hook<bool()> isFullscreen;
    // IApplication::GetEntryAssembly, as the name of a module registered with
    // ReflectionUtil: default "Application".
    Hook<String()> entryAssembly;
    // TovelPlugin::SetClockTime: true when the plug-in's clock took the time.
    // Default false (off the phone).
    Hook<bool(int64_t time, int32_t precision)> pluginSetClockTime;
    // TovelPlugin::GetClockTime: default the device clock.
    Hook<int64_t()> pluginGetClockTime;
    // TovelPlugin::GetReleaseNumber: default "7.0".
    Hook<String()> pluginReleaseNumber;
    // TovelPlugin::IsOwner and GetSerialNumberForUser, which choose the save
    // folder of a secondary phone user: defaults true and 0.
    Hook<bool()> pluginIsOwner;
    Hook<int64_t()> pluginSerialNumberForUser;
    // The plug-in's own preference store, where the record store keeps its
    // records on the phone (TovelPlugin's preference operations): default
    // none.
    Hook<host::ByteStore*()> pluginPreferences;
    // One server-time attempt for ClockTime: ReadyConnection, ConnectTime and
    // the connection's release. A missing service fails with "404" in the
    // message; so does the default, as there is no server service.
    Hook<void()> connectTime;
    // The engine's version text: default "2024.1.0".
    Hook<String()> engineVersion;
    // The engine's PNG encoding of a texture: default null.
    Hook<ByteArray(const Ref<Object>& texture)> encodeToPng;
    // Decodes PNG or JPEG bytes into a texture, resizing it: default false.
    Hook<bool(const Ref<Object>& texture, const ByteArray& data)> loadImage;
    // Decodes PNG or JPEG bytes on any thread, for loadDecodedImage: default null
    // (the texture then decodes them itself, loadImage).
    Hook<Ref<Object>(const ByteArray& data)> decodeImage;
    // Gives a texture the pixels decodeImage made, resizing it: default false.
    Hook<bool(const Ref<Object>& texture, const Ref<Object>& decoded)> loadDecodedImage;
    // Writes a screenshot of the screen to a file: default does nothing.
    Hook<void(const String& path)> captureScreenshot;
    // A resource set with the default lists (ResourceManager of the resource
    // layer). Default: NotSupportedException, as there is none.
    Hook<Ref<Object>()> newResourceManager;
    // RecordStore::ReadRecord (rsId, rcId): default null (no such record).
    Hook<ByteArray(int32_t rsId, int32_t rcId)> readRecord;
    // The user's application-data folder, where the engine's editor keeps its
    // own settings: default null (no editor on our hosts).
    Hook<String()> userAppDataFolder;

    // Storage::Read (media, security, filename): the whole file, null when it
    // does not exist. Default null.
    Hook<ByteArray(int32_t media, bool security, const String& filename)> storageRead;
    // JarInflater::Exist, GetData and GetInputStream on an archive object of
    // the resource layer. Defaults: no such entry (false, null, null).
    Hook<bool(const Ref<Object>& jar, const String& name)> jarExist;
    Hook<ByteArray(const Ref<Object>& jar, const String& name)> jarGetData;
    Hook<Ref<java::io::InputStream>(const Ref<Object>& jar, const String& name)> jarGetInputStream;
    // StreamUtil::ReadTranslate and WriteTranslate of the record layer, for the
    // data streams' texts (StreamUtil::InstallHooks sets them). Defaults: the
    // text itself; nothing.
    Hook<String(const String& s)> readTranslate;
    Hook<void(const String& s)> writeTranslate;

    // The device's model text (JSystem::GetProperty "Platform"): default "sweetshop host".
    Hook<String()> deviceModel;

    // CommonControl::ToId and FromId (the application's identifiers of the
    // objects a record refers to): default -1 for every object and null for
    // every identifier.
    Hook<int32_t(const Ref<Object>& obj)> commonControlToId;
    Hook<Ref<Object>(int32_t id)> commonControlFromId;

    // TextTable::Regist and TextTable::Get of the text layer: the id under
    // which a text is kept, and the text of an id (null when unknown).
    // Default: an in-process table numbering texts from 0 in order of arrival.
    Hook<int32_t(const String& text)> textTableRegist;
    Hook<String(int32_t id)> textTableGet;

    // The installed hooks (never empty: a cleared hook falls back to its default).
    static Hooks& Get();
    // Puts every default back: the same default functions each time, so
    // repeated resets publish nothing new.
    static void Reset();
    // Counts Reset calls, so that an installer wrapping the hooks it finds
    // can wrap them once per set of defaults.
    static uint64_t Generation() noexcept;

    // Shorthands that call the installed hook.
    static void RunOnUiThread(const Task& task);
    // TAB-separated cells are translated one by one unless tabCheck is off,
    // which only the placeholder filler asks for.
    static String TranslateText(const String& text, bool tabCheck = true);
    static void DebugLog(const String& line);
    static String ReadTranslate(const String& s);
    static void WriteTranslate(const String& s);
};

}  // namespace core
