#include "framework/platform/ApplicationManager.h"

#include <algorithm>
#include <mutex>
#include <type_traits>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/Log.h"
#include "framework/core/ReflectionUtil.h"
#include "framework/core/TovelException.h"
#include "framework/platform/UiCall.h"
#include "framework/render/Image.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/SoundPlayer.h"

namespace tovel::vanta::ui {

namespace {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::native::UiCall;
using tovel::vanta::util::Encrypter;
using tovel::vanta::util::Log;
using tovel::vanta::util::RecordStore;

// A blob's records may not outnumber what a record store holds.
constexpr int32_t kMaxRecords = 1000;

struct State {
    std::mutex lock;  // the tables; the boot data are UI-thread state
    String rootName = String(u"Application");
    int32_t bootArg = 0;
    BootFlags bootFlag = BootFlags(0);
    String rootFolderBackup = String::Empty();
    std::vector<std::pair<String, ByteArray>> keys;
    std::vector<std::pair<String, ApplicationManager::ContainerFactory>> containers;
    ApplicationManager::RootFactory rootFactory;
    std::unique_ptr<IRootPlugin> rootPlugin;
};

State& S() {
    static State s;
    return s;
}

bool IsBlank(const String& s) {
    if (s.IsNull())
        return true;
    for (int32_t i = 0; i < s.Length(); ++i) {
        if (s[i] > u' ')
            return false;
    }
    return true;
}

void PutInt(std::vector<uint8_t>& out, int32_t v) {
    const uint32_t u = uint32_t(v);
    out.push_back(uint8_t(u >> 24));
    out.push_back(uint8_t(u >> 16));
    out.push_back(uint8_t(u >> 8));
    out.push_back(uint8_t(u));
}

[[noreturn]] void Damaged(std::u16string_view what) {
    throw core::IOException(String(u"damaged system record: ") + String(what));
}

// Runs work with the folder and key put back afterwards, also on failure.
template <class F>
auto InBracket(const String& name, F&& work) {
    return UiCall::Run("ApplicationManager", [&] {
        std::unique_ptr<IContainerPlugin> plugin = ApplicationManager::BeginContainerPlugin(name);
        using R = decltype(work(plugin.get()));
        if (!plugin) {
            if constexpr (!std::is_void_v<R>)
                return R();
            else
                return;
        }
        struct End {
            ~End() { ApplicationManager::EndAssemblyCall(); }
        } end;
        return work(plugin.get());
    });
}

}  // namespace

String ApplicationManager::currentAssemblyName() {
    std::lock_guard g(S().lock);
    return S().rootName;
}

void ApplicationManager::SetRootAssemblyName(const String& name) {
    std::lock_guard g(S().lock);
    S().rootName = name;
}

int32_t ApplicationManager::BootArg() {
    return S().bootArg;
}

BootFlags ApplicationManager::BootFlag() {
    return S().bootFlag;
}

void ApplicationManager::ResetBootFlag() {
    S().bootFlag = BootFlags::Default;
}

void ApplicationManager::Boot(const String& assemblyName, int32_t arg, BootFlags bootFlags) {
    UiCall::Run("Boot", [&] {
        if (String::IsNullOrEmpty(assemblyName))
            bootFlags = bootFlags | BootFlags::BackToRoot;
        S().bootArg = arg;
        S().bootFlag = bootFlags;
        // No module is ever loaded by name; and since none was booted, the
        // way back to the root has nothing to replace.
        if (!String::IsNullOrEmpty(assemblyName))
            throw core::Exception(String(u"「") + assemblyName + u"」のDLLが見つかりません。");
    });
}

void ApplicationManager::ReleaseAllResource() {
    util::SoundPlayer::GetInstance()->StopAll();
    const std::vector<core::Ref<ResourceManager>> sets = ResourceManager::All();
    for (auto it = sets.rbegin(); it != sets.rend(); ++it) {
        // A set may have gone with an earlier one.
        const std::vector<core::Ref<ResourceManager>> live = ResourceManager::All();
        if (*it && std::any_of(live.begin(), live.end(), [&](const core::Ref<ResourceManager>& m) {
                return m.get() == it->get();
            }))
            (*it)->Dispose();
    }
    std::vector<Image*> images = Image::All();
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        std::vector<Image*> live = Image::All();
        if (*it && std::find(live.begin(), live.end(), *it) != live.end())
            (*it)->Dispose();
    }
}

void ApplicationManager::RegisterEncryptionKey(const String& assemblyName) {
    if (IsBlank(assemblyName) || !GetEncryptionKey(assemblyName).IsNull())
        return;
    std::unique_ptr<IContainerPlugin> plugin = GetContainerPlugin(assemblyName);
    if (!plugin)
        return;
    Encrypter::BackupKey();
    struct Restore {
        ~Restore() { Encrypter::RestoreKey(); }
    } restore;
    RegisterEncryptionKey(assemblyName, plugin->GetEncryptionKey());
}

void ApplicationManager::RegisterEncryptionKey(const String& assemblyName, const ByteArray& key) {
    if (IsBlank(assemblyName))
        return;
    std::lock_guard g(S().lock);
    for (const auto& entry : S().keys) {
        if (entry.first == assemblyName)
            return;
    }
    S().keys.emplace_back(assemblyName, key);
}

ByteArray ApplicationManager::GetEncryptionKey(const String& assemblyName) {
    std::lock_guard g(S().lock);
    for (const auto& entry : S().keys) {
        if (entry.first == assemblyName)
            return entry.second;
    }
    return ByteArray();
}

String ApplicationManager::SearchKeyAssembly(const ByteArray& key) {
    std::lock_guard g(S().lock);
    for (const auto& entry : S().keys) {
        const ByteArray& k = entry.second;
        if (k.IsNull() || key.IsNull() || k.size() != key.size())
            continue;
        if (std::equal(k.begin(), k.end(), key.begin()))
            return entry.first;
    }
    return String();
}

void ApplicationManager::RegisterContainerPlugin(const String& assemblyName,
                                                 ContainerFactory make) {
    std::lock_guard g(S().lock);
    for (auto& entry : S().containers) {
        if (entry.first == assemblyName) {
            entry.second = std::move(make);
            return;
        }
    }
    S().containers.emplace_back(assemblyName, std::move(make));
}

void ApplicationManager::RegisterRootPlugin(RootFactory make) {
    std::lock_guard g(S().lock);
    S().rootFactory = std::move(make);
    S().rootPlugin.reset();
}

std::unique_ptr<IContainerPlugin> ApplicationManager::GetContainerPlugin(const String& name) {
    if (String::IsNullOrEmpty(name) || !util::ReflectionUtil::FindModule(name)) {
        core::IOException failure(String(u"no module ") + (name.IsNull() ? String(u"") : name));
        Log::Error(String(u"[ApplicationManager.GetContainerPlugin] アセンブリ ") + name +
                       u" の読み込みに失敗しました。",
                   &failure);
        return nullptr;
    }
    ContainerFactory make;
    {
        std::lock_guard g(S().lock);
        for (const auto& entry : S().containers) {
            if (entry.first == name)
                make = entry.second;
        }
    }
    if (!make) {
        Log::Info(String(u"[ApplicationManager.GetContainerPlugin] ") + name +
                      u" に IContainerPlugin を実装したクラスが見つかりません。",
                  nullptr);
        return nullptr;
    }
    std::unique_ptr<IContainerPlugin> plugin = make();
    if (!plugin) {
        Log::Info(String(u"[ApplicationManager.GetContainerPlugin] ") + name +
                      u" のコンテナプラグインメソッドの呼び出しに失敗しました。\r\n" + name +
                      u" のコンテナプラグインクラスの生成に失敗しました。",
                  nullptr);
    }
    return plugin;
}

IRootPlugin* ApplicationManager::GetRootPlugin() {
    RootFactory make;
    String root;
    {
        std::lock_guard g(S().lock);
        if (S().rootPlugin)
            return S().rootPlugin.get();
        make = S().rootFactory;
        root = S().rootName;
    }
    if (!make) {
        Log::Info(String(u"[ApplicationManager.GetRootPlugin] ") + root +
                      u" に IRootPlugin を実装したクラスが見つかりません。",
                  nullptr);
        return nullptr;
    }
    std::unique_ptr<IRootPlugin> plugin = make();
    if (!plugin) {
        Log::Info(String(u"[ApplicationManager.GetRootPlugin] ") + root +
                      u" のルートプラグインメソッドの呼び出しに失敗しました。\r\n" + root +
                      u" のルートプラグインクラスの生成に失敗しました。",
                  nullptr);
        return nullptr;
    }
    std::lock_guard g(S().lock);
    S().rootPlugin = std::move(plugin);
    return S().rootPlugin.get();
}

std::unique_ptr<IContainerPlugin> ApplicationManager::BeginContainerPlugin(const String& name) {
    std::unique_ptr<IContainerPlugin> plugin = GetContainerPlugin(name);
    if (!plugin)
        return nullptr;
    S().rootFolderBackup = Config::ROOT_FOLDER;
    Config::ROOT_FOLDER =
        IsBlank(name) || name == currentAssemblyName() ? String::Empty() : name + u"/";
    RecordStore::Setup();
    Encrypter::BackupKey();
    ByteArray key = GetEncryptionKey(name);
    Encrypter::SetEncryptionKey(key.IsNull() ? plugin->GetEncryptionKey() : key);
    return plugin;
}

void ApplicationManager::EndAssemblyCall() {
    Config::ROOT_FOLDER = S().rootFolderBackup;
    RecordStore::Setup();
    Encrypter::RestoreKey();
}

std::map<String, core::Ref<core::Object>> ApplicationManager::GetGamePlayData(
    const String& assemblyName, const core::JArray<String>& args) {
    return InBracket(assemblyName, [&](IContainerPlugin* p) { return p->GetGamePlayData(args); });
}

ByteArray ApplicationManager::ReadSystemRecord(const String& assemblyName) {
    return InBracket(assemblyName, [&](IContainerPlugin*) {
        core::Ref<RecordStore> store =
            RecordStore::OpenRecordStore(0, assemblyName, GetEncryptionKey(assemblyName));
        const int32_t n = store->GetNumRecords();
        std::vector<uint8_t> out;
        PutInt(out, n);
        for (int32_t i = 0; i < n; ++i) {
            ByteArray record;
            try {
                record = store->ReadRecord(i);
            } catch (const util::IllegalFileException&) {
                std::vector<std::pair<String, ByteArray>> keys;
                {
                    std::lock_guard g(S().lock);
                    keys = S().keys;
                }
                bool read = false;
                for (const auto& [owner, key] : keys) {
                    try {
                        Encrypter::SetEncryptionKey(key);
                        record = store->ReadRecord(i);
                    } catch (const util::IllegalFileException&) {
                        continue;
                    }
                    Log::Info(String(u"[ApplicationManager.ReadSystemRecord] ") + assemblyName +
                                  u"「" + owner + u"」の暗号化キーが適用されていました。",
                              nullptr);
                    read = true;
                    break;
                }
                if (!read)
                    throw;
            }
            PutInt(out, record.IsNull() ? 0 : record.size());
            if (!record.IsNull())
                out.insert(out.end(), record.begin(), record.end());
        }
        return ByteArray::CopyOf(out.data(), int32_t(out.size()));
    });
}

std::vector<ByteArray> ApplicationManager::ParseSystemRecord(const ByteArray& data) {
    const int64_t size = data.IsNull() ? 0 : data.size();
    int64_t pos = 0;
    auto readInt = [&]() {
        if (size - pos < 4)
            Damaged(u"cut short");
        const uint32_t v = uint32_t(data[int32_t(pos)]) << 24 |
                           uint32_t(data[int32_t(pos + 1)]) << 16 |
                           uint32_t(data[int32_t(pos + 2)]) << 8 | uint32_t(data[int32_t(pos + 3)]);
        pos += 4;
        return int32_t(v);
    };
    const int32_t n = readInt();
    if (n < 0 || n > kMaxRecords)
        Damaged(u"record count out of range");
    // Each record needs its length at least.
    if (int64_t(n) * 4 > size - pos)
        Damaged(u"cut short");
    std::vector<ByteArray> records;
    records.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        const int32_t len = readInt();
        if (len < 0 || len > size - pos)
            Damaged(u"record length out of range");
        records.push_back(ByteArray::CopyOf(data.data() + pos, len));
        pos += len;
    }
    return records;
}

void ApplicationManager::WriteSystemRecord(const String& assemblyName, const ByteArray& data) {
    InBracket(assemblyName, [&](IContainerPlugin*) {
        const std::vector<ByteArray> records = ParseSystemRecord(data);
        core::Ref<RecordStore> store =
            RecordStore::OpenRecordStore(0, assemblyName, GetEncryptionKey(assemblyName));
        for (size_t i = 0; i < records.size(); ++i)
            store->WriteRecord(int32_t(i), records[i]);
    });
}

void ApplicationManager::InvokeRoot(const std::function<void(IRootPlugin*)>& func) {
    UiCall::Run("InvokeRootPlugin", [&] {
        const String folder = Config::ROOT_FOLDER;
        Encrypter::BackupKey();
        struct Restore {
            String folder;
            bool setUp = false;
            ~Restore() {
                Config::ROOT_FOLDER = folder;
                if (setUp)
                    RecordStore::Setup();
                Encrypter::RestoreKey();
            }
        } restore{folder};
        if (!func)
            throw core::ArgumentNullException(u"func");
        Config::ROOT_FOLDER = String::Empty();
        restore.setUp = true;
        RecordStore::Setup();
        func(GetRootPlugin());
    });
}

void ApplicationManager::InstallHooks() {
    core::Hooks& h = core::Hooks::Get();
    h.isRootApplication = [] { return IsRootApplication(); };
    h.entryAssembly = [] { return currentAssemblyName(); };
    tovel::vanta::ui::AppHooks::Get().multiplePackageStaticFields = [] {
        const core::String module = Current();
        if (CheckBackupedStaticFields(module))
            RestoreStaticFields(module);
        else
            BackupStaticFields(module);
    };
}

void ApplicationManager::ResetForTest() {
    std::lock_guard g(S().lock);
    S().rootName = String(u"Application");
    S().bootArg = 0;
    S().bootFlag = BootFlags(0);
    S().rootFolderBackup = String::Empty();
    S().keys.clear();
    S().containers.clear();
    S().rootFactory = nullptr;
    S().rootPlugin.reset();
}

}  // namespace tovel::vanta::ui
