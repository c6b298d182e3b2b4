// The saved-text translation hooks of StreamUtil: they collect the texts
// that records store (editor builds) and replace loaded texts by their
// translations, both only under the build switch SAVEDATA_LOCALIZE.

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/FileStream.h"
#include "framework/core/Hooks.h"
#include "framework/core/JString.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/serial/StreamUtilCore.h"

namespace tovel::vanta::util {

using core::String;
using tovel::common::cfg::Config;

thread_local bool StreamUtilCore::TranslateEnable = true;

namespace {

// translateTable_ in insertion order, translateTableRev_, translatePath_.
// The maps are filled on the UI thread while readers on other threads wait,
// so access goes through one lock that is never held across that wait.
struct TranslateTable {
    std::mutex lock;
    bool created = false;
    std::vector<std::pair<String, String>> entries;
    std::unordered_map<String, size_t> index;
    std::unordered_map<String, String> reverse;
    String path;

    void Put(const String& key, const String& value) {
        auto [it, added] = index.emplace(key, entries.size());
        if (added)
            entries.emplace_back(key, value);
        else
            entries[it->second].second = value;
    }
    void Clear() {
        created = false;
        entries.clear();
        index.clear();
        reverse.clear();
        path = String();
    }
};

TranslateTable& Table() {
    static TranslateTable table;
    return table;
}

bool StartsWith(const String& s, std::u16string_view prefix) {
    return s.view().starts_with(prefix);
}

// Texts never translated or collected.
bool Excluded(const String& s) {
    if (s.IsNull() || s.size() > 127)
        return true;
    bool digitsOnly = true;
    for (char16_t c : s) {
        if (c < u'0' || c > u'9') {
            digitsOnly = false;
            break;
        }
    }
    if (digitsOnly)
        return true;
    return StartsWith(s, u"http://") || StartsWith(s, u"https://") || StartsWith(s, u"GPA.");
}

String KeyOf(const String& s) {
    std::u16string key;
    key.reserve(size_t(s.size()));
    for (int32_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
            continue;
        if (c == u'\n') {
            key += u"\\n";
        } else if (c == u'\t') {
            key += u"\\t";
        } else if (c != u'\b') {
            key.push_back(c);
        }
    }
    return String(std::u16string_view(key));
}

String Unescape(const String& value) {
    return StringUtil::Replace(StringUtil::Replace(value, u"\\n", u"\n"), u"\\t", u"\t");
}

void LoadInto(TranslateTable& t) {
    core::ByteArray data;
    try {
        data = core::Hooks::Get().storageRead(3, false, String(u"translate_table.txt"));
    } catch (...) {
        return;  // a failing read leaves the table empty
    }
    if (data.IsNull())
        return;
    String text = java::lang::JString::New(data);
    for (const String& line : StringUtil::Split(text, u"\n", false, false, false)) {
        core::JArray<String> fields = StringUtil::Split(line, u"\t", false, false, false);
        if (fields.size() < 2)
            continue;
        t.Put(fields[0], fields[1]);
        t.reverse[fields[1]] = fields[0];
    }
}

// Whole file replaced at once, so an interrupted write leaves the old table.
void WriteTableFile(const String& path, const TranslateTable& t) {
    core::StringBuilder sb;
    for (size_t i = 0; i < t.entries.size(); ++i) {
        if (i > 0)
            sb.Append(u'\n');
        sb.Append(t.entries[i].first).Append(u'\t').Append(t.entries[i].second);
    }
    std::string bytes = sb.ToString().ToUtf8();
    std::filesystem::path target(path.ToUtf8());
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path());
    String temp = path + u".tmp";
    {
        auto file = core::FileStream::Create(temp);
        file->Write(reinterpret_cast<const uint8_t*>(bytes.data()), int32_t(bytes.size()));
        file->Close();
    }
    std::error_code err;
    std::filesystem::rename(temp.ToUtf8(), target, err);
    if (err)
        throw core::IOException(String::FromUtf8("cannot replace " + path.ToUtf8()));
}

// The engine editor keeps its project data in its working folder.
String EditorTablePath() {
    String folder = String::FromUtf8(std::filesystem::current_path().string());
    return folder + u"/Resources/Data/" + Config::ROOT_FOLDER + u"translate_table.txt";
}

}  // namespace

String StreamUtilCore::ReadTranslate(const String& s) {
    if (!Config::SAVEDATA_LOCALIZE || !TranslateEnable)
        return s;
    TranslateTable& t = Table();
    bool created;
    {
        std::lock_guard g(t.lock);
        created = t.created;
    }
    if (!created) {
        TranslateTable loaded;
        core::Hooks::RunOnUiThread([&] { LoadInto(loaded); });
        std::lock_guard g(t.lock);
        if (!t.created) {
            t.entries = std::move(loaded.entries);
            t.index = std::move(loaded.index);
            t.reverse = std::move(loaded.reverse);
            t.created = true;
        }
    }
    if (Excluded(s))
        return s;
    String key = KeyOf(s);
    std::lock_guard g(t.lock);
    auto it = t.index.find(key);
    if (it == t.index.end())
        return s;
    return Unescape(t.entries[it->second].second);
}

void StreamUtilCore::WriteTranslate(const String& s) {
    if (!Config::SAVEDATA_LOCALIZE || !TranslateEnable || !Config::VANTA_EDITOR)
        return;
    TranslateTable& t = Table();
    String path;
    {
        std::lock_guard g(t.lock);
        path = t.path;
    }
    if (path.IsNull()) {
        core::Hooks::RunOnUiThread([&] { path = EditorTablePath(); });
        std::lock_guard g(t.lock);
        if (t.path.IsNull())
            t.path = path;
        path = t.path;
    }
    std::lock_guard g(t.lock);
    t.created = true;
    if (Excluded(s))
        return;
    String key = KeyOf(s);
    if (t.index.count(key) || t.reverse.count(key))
        return;
    core::StringBuilder line;
    line.Append(s.size()).Append(u':').Append(key);
    Log::Info(line.ToString(), nullptr);
    t.Put(key, key);
    t.reverse[key] = key;
    WriteTableFile(path, t);
}

void StreamUtilCore::InstallHooks() {
    core::Hooks& h = core::Hooks::Get();
    h.readTranslate = &StreamUtilCore::ReadTranslate;
    h.writeTranslate = &StreamUtilCore::WriteTranslate;
}

void StreamUtilCore::ResetTranslation() {
    TranslateTable& t = Table();
    std::lock_guard g(t.lock);
    t.Clear();
    TranslateEnable = true;
}

}  // namespace tovel::vanta::util
