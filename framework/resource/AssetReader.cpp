#include "framework/resource/AssetReader.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/Config.h"
#include "framework/core/DisplayMetrics.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/IntMath.h"
#include "framework/core/StringEx.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/Storage.h"
#include "host/api/Host.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using core::StringBuilder;
using tovel::common::cfg::Config;

const char16_t* const AssetReader::DPI_FOLDERS[4] = {u"drawable-ldpi", u"drawable-mdpi",
                                                     u"drawable-hdpi", u"drawable-xhdpi"};

namespace {

struct State {
    std::mutex mu;
    bool initialised = false;
    String country;
    String language;
    int32_t dpi = AssetReader::DPI_LDPI;
    JArray<int64_t> crcTable;
    bool encrypt = false;
    bool listStarted = false;
    std::shared_ptr<const std::unordered_set<String>> filelist;
    AssetReader::LanguageHooks language_hooks;
};

State& S() {
    static State state;
    return state;
}

void Init() {
    State& s = S();
    {
        std::lock_guard lock(s.mu);
        if (s.initialised)
            return;
    }
    const int32_t dpi = AssetReader::DensityClass(DisplayMetrics::Density(), AssetReader::DPI_LDPI);
    String country = String::Empty();
    String language = String::Empty();
    if (host::Host* h = core::HostContext::Get()) {
        country = java::lang::StringEx::ToLowerCase(String::FromUtf8(h->GetDevice().CountryCode()));
        language =
            java::lang::StringEx::ToLowerCase(String::FromUtf8(h->GetDevice().LanguageCode()));
    }
    std::lock_guard lock(S().mu);
    if (!s.initialised) {
        s.dpi = dpi;
        s.country = country;
        s.language = language;
        s.initialised = true;
    }
}

AssetReader::LanguageHooks LanguageHooksCopy() {
    std::lock_guard lock(S().mu);
    return S().language_hooks;
}

// Names that would climb out of the package are never looked up.
bool Confined(const String& name) {
    if (name.IsNull() || name.IsEmpty())
        return false;
    const std::u16string_view v = name.view();
    if (v.front() == u'/' || v.find_first_of(u":\\") != std::u16string_view::npos ||
        v.find(u'\0') != std::u16string_view::npos)
        return false;
    size_t start = 0;
    while (start <= v.size()) {
        size_t end = v.find(u'/', start);
        if (end == std::u16string_view::npos)
            end = v.size();
        if (v.substr(start, end - start) == u"..")
            return false;
        start = end + 1;
    }
    return true;
}

String CutExtension(const String& name) {
    const int32_t dot = name.LastIndexOf(u'.');
    return dot < 0 ? name : name.Substring(0, dot);
}

// One packaged resource; a host error counts as absent. Caller is on the UI thread.
ByteArray LoadOne(const String& name) {
    if (!Confined(name))
        return ByteArray();
    auto load = [](const String& n) -> ByteArray {
        try {
            auto bytes = core::HostContext::Require().GetAssets().Load(
                String::Concat({u"Data/", Config::ROOT_FOLDER.view(), n.view()}).ToUtf8());
            if (!bytes)
                return ByteArray();
            return ByteArray::CopyOf(bytes->data(), int32_t(bytes->size()));
        } catch (const std::exception&) {
            return ByteArray();
        }
    };
    ByteArray data = load(name);
    if (data.IsNull()) {
        const String cut = CutExtension(name);
        if (!cut.Equals(name))
            data = load(cut);
    }
    return data;
}

ByteArray GetDataRaw(const String& file) {
    return LoadOne(Config::ConvertExtension(file.Trim()).Trim());
}

ByteArray FirstVariant(const String& prefix, const String& file) {
    ByteArray found;
    const JArray<String> variants = AssetReader::GetAccessFilesList(file);
    core::Hooks::RunOnUiThread([&] {
        for (const String& v : variants) {
            String name = prefix.IsNull() ? v : (prefix + u"/" + v).Replace(u'\\', u'/');
            found = GetDataRaw(name);
            if (!found.IsNull())
                return;
        }
    });
    return found;
}

std::shared_ptr<const std::unordered_set<String>> FileList() {
    State& s = S();
    {
        std::lock_guard lock(s.mu);
        if (s.listStarted)
            return s.filelist;
        s.listStarted = true;
    }
    auto list = std::make_shared<std::unordered_set<String>>();
    try {
        core::Hooks::RunOnUiThread([&] {
            ByteArray text = LoadOne(u"filelist");
            if (text.IsNull())
                return;
            const String all = String::FromUtf8(
                std::string_view(reinterpret_cast<const char*>(text.data()), size_t(text.size())));
            int32_t start = 0;
            while (start <= all.Length()) {
                int32_t end = all.IndexOf(u'\n', start);
                if (end < 0)
                    end = all.Length();
                String line = all.Substring(start, end - start).Trim();
                if (!line.IsEmpty())
                    list->insert(CutExtension(line));
                start = end + 1;
            }
        });
    } catch (const std::exception&) {
        // The list keeps what was read.
    }
    std::lock_guard lock(s.mu);
    if (!s.filelist)
        s.filelist = list;
    return s.filelist;
}

}  // namespace

void AssetReader::SetLanguageHooks(LanguageHooks hooks) {
    std::lock_guard lock(S().mu);
    S().language_hooks = std::move(hooks);
}

AssetReader::LanguageHooks AssetReader::GetLanguageHooks() {
    return LanguageHooksCopy();
}

int32_t AssetReader::DensityClass(float density, int32_t previous) {
    const float scaled = density * 160.0f + 0.5f;
    const int32_t v = core::FloatToInt(scaled);
    if (v <= 139)
        return DPI_LDPI;
    if (v < 180)
        return DPI_MDPI;
    if (v < 190)
        return previous;
    if (v < 250)
        return DPI_HDPI;
    return DPI_XHDPI;
}

int32_t AssetReader::Dpi() {
    Init();
    std::lock_guard lock(S().mu);
    return S().dpi;
}

void AssetReader::ForEachAccessFile(const String& file,
                                    const std::function<bool(std::u16string_view)>& visit,
                                    const std::function<bool(std::u16string_view)>& holds) {
    const int32_t dpi = Dpi();
    const String name = Config::ConvertExtension(file);
    if (name.IsNull())
        return;

    String dir = String::Empty();
    String base;
    {
        StringBuilder sb;
        int32_t start = 0;
        for (;;) {
            const int32_t slash = name.IndexOf(u'/', start);
            if (slash < 0) {
                base = name.Substring(start).Trim();
                break;
            }
            sb.Append(name.Substring(start, slash - start).Trim()).Append(u'/');
            start = slash + 1;
        }
        dir = sb.ToString();
    }

    // At most the pack folders, the language folder and the root.
    std::vector<String> folders;
    const LanguageHooks hooks = LanguageHooksCopy();
    if (hooks.packFolders && hooks.useResourceLanguage && hooks.useResourceLanguage()) {
        const JArray<String> packs = hooks.packFolders();
        if (!packs.IsNull())
            for (const String& p : packs)
                folders.push_back(p + u"/");
    }
    if (hooks.folder) {
        const String f = hooks.folder();
        if (!String::IsNullOrEmpty(f))
            folders.push_back(f + u"/");
    }
    if (holds)
        std::erase_if(folders, [&](const String& f) {
            const std::u16string_view v = f.view();
            return !holds(v.substr(0, v.find(u'/')));
        });
    folders.push_back(String::Empty());

    std::u16string buffer;
    buffer.reserve(size_t(dir.Length() + base.Length()) + 48);
    auto emit = [&](std::u16string_view density, const String& folder) {
        buffer.assign(dir.view());
        if (!density.empty())
            buffer.append(density).append(u"/");
        buffer.append(folder.view()).append(base.view());
        return visit(buffer);
    };
    auto densities = [&](int32_t j) {
        if (holds && !holds(DPI_FOLDERS[j]))
            return false;
        for (const String& f : folders)
            if (emit(DPI_FOLDERS[j], f))
                return true;
        return false;
    };
    for (int32_t j = dpi; j <= DPI_XHDPI; ++j)
        if (densities(j))
            return;
    for (int32_t j = dpi - 1; j >= 0; --j)
        if (densities(j))
            return;
    for (const String& f : folders)
        if (emit(std::u16string_view(), f))
            return;
}

JArray<String> AssetReader::GetAccessFilesList(const String& file) {
    std::vector<String> out;
    ForEachAccessFile(file, [&](std::u16string_view name) {
        out.push_back(String(name));
        return false;
    });
    JArray<String> result(int32_t(out.size()));
    for (size_t i = 0; i < out.size(); ++i)
        result[int32_t(i)] = out[i];
    return result;
}

ByteArray AssetReader::GetData(const String& file) {
    if (file.IsNull())
        return ByteArray();
    Init();
    ByteArray data = FirstVariant(String(), file);
    if (data.IsNull())
        return data;
    bool encrypt;
    {
        std::lock_guard lock(S().mu);
        encrypt = S().encrypt;
    }
    if (encrypt && file.IndexOf(u'/') < 0 &&
        (file.EndsWith(String(u".dat")) || file.EndsWith(String(u".bytes"))) &&
        !(Config::DEBUG && file == u"save.bytes"))
        Encrypter::Decode(data);
    return data;
}

bool AssetReader::Exist(const String& file) {
    if (file.IsNull())
        return false;
    const auto list = FileList();
    const String name = Config::ConvertExtension(file.Trim()).Trim();
    Init();
    if (!list || list->empty()) {
        ByteArray data;
        core::Hooks::RunOnUiThread([&] { data = LoadOne(name); });
        return !data.IsNull();
    }
    return list->count(name) > 0 || list->count(CutExtension(name)) > 0;
}

Ref<java::io::InputStream> AssetReader::GetInputStream(const String& file) {
    if (!Exist(file))
        return nullptr;
    ByteArray data = GetData(file);
    if (data.IsNull())
        return nullptr;
    return core::New<java::io::ByteArrayInputStream>(data);
}

ByteArray AssetReader::GetCustomResource(const String& customFolder, const String& file) {
    if (file.IsNull())
        return ByteArray();
    Init();
    return FirstVariant(customFolder.IsNull() ? String::Empty() : customFolder, file);
}

void AssetReader::SetSecurity(const JArray<int64_t>& crcTable, bool encrypt) {
    std::lock_guard lock(S().mu);
    S().crcTable = crcTable;
    S().encrypt = encrypt;
}

void AssetReader::ClearFileList() {
    std::lock_guard lock(S().mu);
    S().listStarted = true;
    S().filelist = std::make_shared<const std::unordered_set<String>>();
}

void AssetReader::InstallHooks() {
    Storage::SetResourceReader({[](const String& name) { return GetData(name); },
                                [](const String& name) { return Exist(name); }});
}

void AssetReader::ResetForTest() {
    State& s = S();
    std::lock_guard lock(s.mu);
    s.initialised = false;
    s.country = String();
    s.language = String();
    s.dpi = DPI_LDPI;
    s.crcTable = JArray<int64_t>();
    s.encrypt = false;
    s.listStarted = false;
    s.filelist.reset();
    s.language_hooks = LanguageHooks();
}

}  // namespace tovel::vanta::util
