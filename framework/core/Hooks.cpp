#include "framework/core/Hooks.h"
#include "framework/core/InputStream.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace core {

namespace {

Hooks Defaults() {
    Hooks h;
    h.runOnUiThread = [](const Hooks::Task& task) { task(); };
    h.getProperty = [](const String&) { return String(); };
    h.resolutionScaleRatio = [] { return 100.0f; };
    h.isRootApplication = [] { return true; };
    h.translateText = [](const String& text, bool) { return text; };
    h.japanese = [] { return true; };
    h.japanesePackage = [] { return true; };
    h.actionReplayMode = [] { return int32_t(0); };
    struct Prefs {
        std::mutex lock;
        std::map<String, String> values;
    };
    static Prefs prefs;
    {
        std::lock_guard g(prefs.lock);
        prefs.values.clear();
    }
    h.getPrefString = [](const String& key, const String& def) {
        std::lock_guard g(prefs.lock);
        auto it = prefs.values.find(key);
        return it == prefs.values.end() ? def : it->second;
    };
    h.setPrefString = [](const String& key, const String& value) {
        std::lock_guard g(prefs.lock);
        prefs.values[key] = value;
    };
    h.debugLog = [](const String& line) {
        std::string text = line.ToUtf8();
        text.push_back('\n');
        std::fwrite(text.data(), 1, text.size(), stderr);
    };
    h.userAppDataFolder = [] { return String(); };
    h.deviceModel = [] { return String(u"sweetshop host"); };
    h.storageRead = [](int32_t, bool, const String&) { return ByteArray(); };
    h.jarExist = [](const Ref<Object>&, const String&) { return false; };
    h.jarGetData = [](const Ref<Object>&, const String&) { return ByteArray(); };
    h.jarGetInputStream = [](const Ref<Object>&, const String&) {
        return Ref<java::io::InputStream>();
    };
    h.readTranslate = [](const String& s) { return s; };
    h.writeTranslate = [](const String&) {};
    return h;
}

}  // namespace

Hooks& Hooks::Get() {
    static Hooks hooks = Defaults();
    return hooks;
}

void Hooks::Reset() { Get() = Defaults(); }

void Hooks::RunOnUiThread(const Task& task) { Get().runOnUiThread(task); }

String Hooks::TranslateText(const String& text, bool tabCheck) {
    return Get().translateText(text, tabCheck);
}

void Hooks::DebugLog(const String& line) { Get().debugLog(line); }

String Hooks::ReadTranslate(const String& s) { return Get().readTranslate(s); }

void Hooks::WriteTranslate(const String& s) { Get().writeTranslate(s); }

}  // namespace core
