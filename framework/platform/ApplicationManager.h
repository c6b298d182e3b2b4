#pragma once
// The application manager: which application runs, the boot data, and calls
// into the plug-ins of contained applications.
//
// This build loads no code by name. Contained applications and their
// plug-ins exist only when a hosting layer registers them: a module through
// ReflectionUtil's registry and its plug-ins in the table here. The game
// registers none, so the root application always runs, a boot into a module
// fails, and the static-field snapshots (which would need reflection over a
// module's statics) report none.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/app/BootData.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {

// What a contained application offers its host.
class IContainerPlugin {
  public:
    virtual ~IContainerPlugin() = default;
    virtual std::map<core::String, core::Ref<core::Object>> GetGamePlayData(
        const core::JArray<core::String>& args) = 0;
    virtual core::ByteArray GetEncryptionKey() = 0;  // the application's record key
};

// What the root application offers contained ones.
class IRootPlugin {
  public:
    virtual ~IRootPlugin() = default;
    virtual int32_t GetCoin() = 0;
    virtual bool CheckCoin(int32_t num) = 0;
    virtual bool UseCoin(int32_t num) = 0;
};

class ApplicationManager {
  public:
    ApplicationManager() = delete;

    using ContainerFactory = std::function<std::unique_ptr<IContainerPlugin>()>;
    using RootFactory = std::function<std::unique_ptr<IRootPlugin>()>;

    // The running contained module: always none here.
    static core::String Current() { return core::String(); }
    static core::String currentAssemblyName();
    static bool IsRootApplication() { return true; }
    // The root module's name (a setting; "Application" unless changed).
    static void SetRootAssemblyName(const core::String& name);

    static int32_t BootArg();
    static BootFlags BootFlag();
    static void ResetBootFlag();
    static void Boot(const core::String& assemblyName, BootFlags bootFlags) {
        Boot(assemblyName, 0, bootFlags);
    }
    // Back to the root (an empty name) stores the argument and the flags with
    // BackToRoot added; a module name fails with "「name」のDLLが見つかりません。".
    // Runs on the UI thread; the caller waits.
    static void Boot(const core::String& assemblyName, int32_t arg, BootFlags bootFlags);

    // Snapshots of statics: none are taken, none restored.
    static bool CheckBackupedStaticFields(const core::String&) { return false; }
    static void BackupStaticFields(const core::String&) {}
    static void RestoreStaticFields(const core::String&) {}
    // An array becomes a new array of copies, all else stays itself.
    template <class T>
    static T CopyValue(const T& o) {
        return o;
    }
    template <class T>
    static core::JArray<T> CopyValue(const core::JArray<T>& o) {
        if (o.IsNull())
            return o;
        core::JArray<T> copy(o.Length());
        for (int32_t i = 0; i < o.Length(); ++i)
            copy[i] = CopyValue(o[i]);
        return copy;
    }

    // Stops every sound, then disposes every resource set and every image,
    // the newest first.
    static void ReleaseAllResource();

    // Record keys by module, in the order registered.
    static void RegisterEncryptionKey(const core::String& assemblyName);
    static void RegisterEncryptionKey(const core::String& assemblyName, const core::ByteArray& key);
    static core::ByteArray GetEncryptionKey(const core::String& assemblyName);
    static core::String SearchKeyAssembly(const core::ByteArray& key);

    // The static plug-in table. A module's container plug-in is found only
    // when the module is in ReflectionUtil's registry as well.
    static void RegisterContainerPlugin(const core::String& assemblyName, ContainerFactory make);
    static void RegisterRootPlugin(RootFactory make);
    // A new instance of the module's container plug-in, or null.
    static std::unique_ptr<IContainerPlugin> GetContainerPlugin(const core::String& assemblyName);
    // The root plug-in, made once; null when there is none.
    static IRootPlugin* GetRootPlugin();

    // Brackets a call into a contained application: its folder and record
    // key in place. Null (and nothing changed) without a plug-in.
    static std::unique_ptr<IContainerPlugin> BeginContainerPlugin(const core::String& assemblyName);
    static void EndAssemblyCall();

    // Each on the UI thread inside the bracket; failures are raised again
    // once the folder and key are back.
    static std::map<core::String, core::Ref<core::Object>> GetGamePlayData(
        const core::String& assemblyName, const core::JArray<core::String>& args);
    // Record store 0 as one blob: int32 count, then each record as int32
    // length and bytes. Null without a plug-in.
    static core::ByteArray ReadSystemRecord(const core::String& assemblyName);
    // Writes such a blob back. The whole blob is checked first: a damaged one
    // raises IOException and writes nothing.
    static void WriteSystemRecord(const core::String& assemblyName, const core::ByteArray& data);
    // The records of a blob; IOException for a damaged one (counts and
    // lengths are checked against what is left before anything is made).
    static std::vector<core::ByteArray> ParseSystemRecord(const core::ByteArray& data);

    // Calls func with the root plug-in, the root's folder in place.
    template <class T>
    static T InvokeRootPlugin(const std::function<T(IRootPlugin*)>& func) {
        T result{};
        InvokeRoot(
            func ? std::function<void(IRootPlugin*)>([&](IRootPlugin* p) { result = func(p); })
                 : std::function<void(IRootPlugin*)>());
        return result;
    }

    // Installs core::Hooks isRootApplication and entryAssembly.
    static void InstallHooks();
    // Back to the start: no keys, no plug-ins, the default flags.
    static void ResetForTest();

  private:
    static void InvokeRoot(const std::function<void(IRootPlugin*)>& func);
};

}  // namespace tovel::vanta::ui
