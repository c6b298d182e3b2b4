/*
 * Holds the process-wide table of replaceable services and the plain functions it starts with.
 * Defaults builds those functions once into DefaultTable; Get copies them into the live table,
 * which installers change and the shorthands call. Reset empties the state behind the defaults,
 * copies the default table back and raises the generation count. The default preferences and text
 * table are shared by all threads, each under its own mutex.
 */
#include "framework/core/Hooks.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/InputStream.h"
#include "framework/core/JSystem.h"
#include "framework/core/Links.h"

namespace core {

namespace {

// The default preferences store and text table, kept across resets.
struct Prefs {
    std::mutex lock;
    std::map<String, String> values;
};
Prefs& DefaultPrefs() {
    static Prefs prefs;
    return prefs;
}
struct Texts {
    std::mutex lock;
    // Kept in step with texts: the id stored for a text is its index there, so both change under
    // one lock and are cleared together.
    std::map<String, int32_t> ids;
    std::vector<String> texts;
};
Texts& DefaultTexts() {
    static Texts texts;
    return texts;
}

// Empties what the defaults keep, as a fresh start has it.
void ResetDefaultState() {
    {
        // The inner block drops this lock before the text table's is taken, so the two are never
        // held together.
        Prefs& prefs = DefaultPrefs();
        std::lock_guard g(prefs.lock);
        prefs.values.clear();
    }
    Texts& texts = DefaultTexts();
    std::lock_guard g(texts.lock);
    // Numbering starts again at 0, so an id given out before a reset may later name another text.
    texts.ids.clear();
    texts.texts.clear();
}

// Each assignment publishes a function that RetainHook keeps for good, so running this on every
// reset would grow memory each time.
Hooks Defaults() {
    Hooks h;
    h.runOnUiThread = [](const Hooks::Task& task) { task(); };
    h.getProperty = [](const String&) { return String(); };
    h.resolutionScaleRatio = [] { return 100.0f; };
    h.isRootApplication = [] { return true; };
    h.translateText = [](const String& text, bool) { return text; };
    // A constant stamp is enough here, as the default translateText answers a given text the same
    // way each time.
    h.translateStamp = [] { return uint64_t(0); };
    h.japanese = [] { return true; };
    h.japanesePackage = [] { return true; };
    h.actionReplayMode = [] { return int32_t(0); };
    h.getPrefString = [](const String& key, const String& def) {
        Prefs& prefs = DefaultPrefs();
        std::lock_guard g(prefs.lock);
        auto it = prefs.values.find(key);
        // The result is copied out while the guard still holds the lock, so a concurrent
        // setPrefString cannot change it midway.
        return it == prefs.values.end() ? def : it->second;
    };
    h.setPrefString = [](const String& key, const String& value) {
        Prefs& prefs = DefaultPrefs();
        std::lock_guard g(prefs.lock);
        prefs.values[key] = value;
    };
    h.debugLog = [](const String& line) {
        std::string text = line.ToUtf8();
        // The newline joins the text before the single fwrite, so the line and its end go out in
        // one call.
        text.push_back('\n');
        std::fwrite(text.data(), 1, text.size(), stderr);
    };
    h.userAppDataFolder = [] { return String(); };
    h.screenWidth = [] { return int32_t(240); };
    h.screenHeight = [] { return int32_t(300); };
    h.isFullscreen = [] { return false; };
    h.entryAssembly = [] { return String(u"Application"); };
    h.pluginSetClockTime = [](int64_t, int32_t) { return false; };
    h.pluginGetClockTime = [] { return java::lang::JSystem::CurrentTimeMillis(); };
    h.pluginReleaseNumber = [] { return String(u"7.0"); };
    h.pluginIsOwner = [] { return true; };
    h.pluginSerialNumberForUser = [] { return int64_t(0); };
    h.pluginPreferences = []() -> host::ByteStore* { return nullptr; };
    h.connectTime = [] { throw IOException(String(u"404: no server service")); };
    h.engineVersion = [] { return String(u"2024.1.0"); };
    h.encodeToPng = [](const Ref<Object>&) { return ByteArray(); };
    h.loadImage = [](const Ref<Object>&, const ByteArray&) { return false; };
    h.decodeImage = [](const ByteArray&) { return Ref<Object>(); };
    h.loadDecodedImage = [](const Ref<Object>&, const Ref<Object>&) { return false; };
    h.captureScreenshot = [](const String&) {};
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit the hook.
    h.newResourceManager = []() -> Ref<Object> {
        throw NotSupportedException(String(u"no resource manager installed"));
    };
    h.readRecord = [](int32_t, int32_t) { return ByteArray(); };
    h.storageRead = [](int32_t, bool, const String&) { return ByteArray(); };
    h.jarExist = [](const Ref<Object>&, const String&) { return false; };
    h.jarGetData = [](const Ref<Object>&, const String&) { return ByteArray(); };
    h.jarGetInputStream = [](const Ref<Object>&, const String&) {
        return Ref<java::io::InputStream>();
    };
    h.readTranslate = [](const String& s) { return s; };
    h.writeTranslate = [](const String&) {};
    h.deviceModel = [] { return String(u"sweetshop host"); };
    h.commonControlToId = [](const Ref<Object>&) { return int32_t(-1); };
    h.commonControlFromId = [](int32_t) { return Ref<Object>(); };
    h.textTableRegist = [](const String& text) {
        Texts& texts = DefaultTexts();
        std::lock_guard g(texts.lock);
        // The next id is the current count, and emplace leaves a known text alone: "a" gets 0, "b"
        // gets 1, and "a" again gives 0 with nothing added.
        auto [it, added] = texts.ids.emplace(text, int32_t(texts.texts.size()));
        if (added)
            texts.texts.push_back(text);
        return it->second;
    };
    h.textTableGet = [](int32_t id) {
        Texts& texts = DefaultTexts();
        std::lock_guard g(texts.lock);
        // The cast folds both bounds into one test: -1 becomes 4294967295, fails it and gives the
        // null String.
        return uint32_t(id) < texts.texts.size() ? texts.texts[size_t(id)] : String();
    };
    return h;
}

}  // namespace

namespace detail {

void RetainHook(std::shared_ptr<const void> fn) {
    // Never destroyed: a hook may be called while statics are torn down.
    static auto* retained = new std::vector<std::shared_ptr<const void>>();
    static std::mutex lock;
    std::lock_guard g(lock);
    // Growth moves the shared pointers but not the functions they own, so the raw pointers held by
    // hooks stay valid.
    retained->push_back(std::move(fn));
}

}  // namespace detail

namespace {
std::atomic<uint64_t> generation{0};
}

namespace {
// Built once: a reset hands out the same functions again.
const Hooks& DefaultTable() {
    static const Hooks table = Defaults();
    return table;
}
}  // namespace

Hooks& Hooks::Get() {
    // A copied hook shares its source's function pointer, so installing into this table leaves
    // DefaultTable untouched.
    static Hooks hooks = DefaultTable();
    return hooks;
}

void Hooks::Reset() {
    ResetDefaultState();
    Get() = DefaultTable();
    // Raised last, so a thread that reads the new count through Generation also sees the state
    // emptied and the defaults put back.
    generation.fetch_add(1, std::memory_order_acq_rel);
}

const Hooks& DefaultHooks() {
    return DefaultTable();
}

uint64_t Hooks::Generation() noexcept {
    return generation.load(std::memory_order_acquire);
}

// Like the shorthands below, looks the hook up on each call, so a newly installed function serves
// from the next call on.
void Hooks::RunOnUiThread(const Task& task) {
    Get().runOnUiThread(task);
}

String Hooks::TranslateText(const String& text, bool tabCheck) {
    return Get().translateText(text, tabCheck);
}

void Hooks::DebugLog(const String& line) {
    Get().debugLog(line);
}

String Hooks::ReadTranslate(const String& s) {
    return Get().readTranslate(s);
}

void Hooks::WriteTranslate(const String& s) {
    Get().writeTranslate(s);
}

}  // namespace core
