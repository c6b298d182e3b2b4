#pragma once
// Services of higher layers that the core library calls.
//
// The core library sits below the application shell, the translator and the
// platform bridge, yet a few of its classes call them (the UI-thread queue,
// translation, the preferences store, the debug log). Each such service is a
// hook here with a plain default; the higher layer installs its own at
// start-up, and tests install fakes and call Hooks::Reset afterwards.

#include <cstdint>
#include <functional>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace java::io {
class InputStream;
}

namespace core {

struct Hooks {
    using Task = std::function<void()>;

    // IApplication::RunOnUiThread (task, wait = true): runs the task on the UI
    // thread and rethrows its failure. Default: runs it at once on the caller.
    std::function<void(const Task&)> runOnUiThread;
    // IApplication::GetProperty: default null for every key.
    std::function<String(const String& key)> getProperty;
    // IApplication::GetResolutionScaleRatio in percent: default 100.
    std::function<float()> resolutionScaleRatio;
    // ApplicationManager::IsRootApplication: default true.
    std::function<bool()> isRootApplication;
    // Language::TranslateText: default the text itself.
    std::function<String(const String& text, bool tabCheck)> translateText;
    // Language::Japanese and Language::JapanesePackage: default true.
    std::function<bool()> japanese;
    std::function<bool()> japanesePackage;
    // ActionReplay::Mode: 0 None, 1 Record, 2 Play. Default 0.
    std::function<int32_t()> actionReplayMode;
    // The platform preferences store, text values: default an in-memory map.
    std::function<String(const String& key, const String& def)> getPrefString;
    std::function<void(const String& key, const String& value)> setPrefString;
    // The platform debug log, one entry per call: default a line on stderr.
    std::function<void(const String& line)> debugLog;

    // The engine's screen size in pixels: default the 240 x 300 design screen.
    std::function<int32_t()> screenWidth;
    std::function<int32_t()> screenHeight;
    // Canvas::IsFullscreen: default false.
    std::function<bool()> isFullscreen;
    // IApplication::GetEntryAssembly, as the name of a module registered with
    // ReflectionUtil: default "Application".
    std::function<String()> entryAssembly;
    // TovelPlugin::SetClockTime: true when the plug-in's clock took the time.
    // Default false (off the phone).
    std::function<bool(int64_t time, int32_t precision)> pluginSetClockTime;
    // TovelPlugin::GetClockTime: default the device clock.
    std::function<int64_t()> pluginGetClockTime;
    // TovelPlugin::GetReleaseNumber: default "7.0".
    std::function<String()> pluginReleaseNumber;
    // One server-time attempt for ClockTime: ReadyConnection, ConnectTime and
    // the connection's release. A missing service fails with "404" in the
    // message; so does the default, as there is no server service.
    std::function<void()> connectTime;
    // The engine's version text: default "2024.1.0".
    std::function<String()> engineVersion;
    // The engine's PNG encoding of a texture: default null.
    std::function<ByteArray(const Ref<Object>& texture)> encodeToPng;
    // Decodes PNG or JPEG bytes into a texture, resizing it: default false.
    std::function<bool(const Ref<Object>& texture, const ByteArray& data)> loadImage;
    // Writes a screenshot of the screen to a file: default does nothing.
    std::function<void(const String& path)> captureScreenshot;
    // A resource set with the default lists (ResourceManager of the resource
    // layer). Default: NotSupportedException, as there is none.
    std::function<Ref<Object>()> newResourceManager;
    // RecordStore::ReadRecord (rsId, rcId): default null (no such record).
    std::function<ByteArray(int32_t rsId, int32_t rcId)> readRecord;
    // The user's application-data folder, where the engine's editor keeps its
    // own settings: default null (no editor on our hosts).
    std::function<String()> userAppDataFolder;

    // Storage::Read (media, security, filename): the whole file, null when it
    // does not exist. Default null.
    std::function<ByteArray(int32_t media, bool security, const String& filename)> storageRead;
    // JarInflater::Exist, GetData and GetInputStream on an archive object of
    // the resource layer. Defaults: no such entry (false, null, null).
    std::function<bool(const Ref<Object>& jar, const String& name)> jarExist;
    std::function<ByteArray(const Ref<Object>& jar, const String& name)> jarGetData;
    std::function<Ref<java::io::InputStream>(const Ref<Object>& jar, const String& name)>
        jarGetInputStream;
    // StreamUtil::ReadTranslate and WriteTranslate of the record layer, for the
    // data streams' texts (StreamUtil::InstallHooks sets them). Defaults: the
    // text itself; nothing.
    std::function<String(const String& s)> readTranslate;
    std::function<void(const String& s)> writeTranslate;

    // The device's model text (JSystem::GetProperty "Platform"): default "sweetshop host".
    std::function<String()> deviceModel;

    // CommonControl::ToId and FromId (the application's identifiers of the
    // objects a record refers to): default -1 for every object and null for
    // every identifier.
    std::function<int32_t(const Ref<Object>& obj)> commonControlToId;
    std::function<Ref<Object>(int32_t id)> commonControlFromId;

    // TextTable::Regist and TextTable::Get of the text layer: the id under
    // which a text is kept, and the text of an id (null when unknown).
    // Default: an in-process table numbering texts from 0 in order of arrival.
    std::function<int32_t(const String& text)> textTableRegist;
    std::function<String(int32_t id)> textTableGet;

    // The installed hooks (never empty: a cleared hook falls back to its default).
    static Hooks& Get();
    // Puts every default back.
    static void Reset();

    // Shorthands that call the installed hook.
    static void RunOnUiThread(const Task& task);
    static String TranslateText(const String& text, bool tabCheck = false);
    static void DebugLog(const String& line);
    static String ReadTranslate(const String& s);
    static void WriteTranslate(const String& s);
};

}  // namespace core
