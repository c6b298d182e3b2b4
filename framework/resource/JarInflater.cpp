#include "framework/resource/JarInflater.h"

#include <algorithm>
#include <mutex>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/Config.h"
#include "framework/core/EOFException.h"
#include "framework/core/Hooks.h"
#include "framework/core/InputStream.h"
#include "framework/core/Log.h"
#include "framework/core/ReflectionUtil.h"
#include "framework/core/StringEx.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/Storage.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using java::io::InputStream;
using tovel::common::cfg::Config;

namespace {

// Growth step for blocks whose stated size is not yet backed by bytes read.
constexpr int32_t kChunk = 64 * 1024;

std::mutex& ConverterMutex() {
    static std::mutex mu;
    return mu;
}
JarInflater::LanguagePackConverter& Converter() {
    static JarInflater::LanguagePackConverter convert;
    return convert;
}

[[noreturn]] void ThrowEof(int64_t request, int64_t got) {
    core::StringBuilder sb;
    sb.Append(u"request[").Append(request).Append(u"] read[").Append(got).Append(u"]");
    throw java::io::EOFException(sb.ToString());
}

void ReadExact(InputStream& in, uint8_t* dst, int32_t n) {
    int32_t got = 0;
    while (got < n) {
        const int32_t r = in.ReadRaw(dst + got, n - got);
        if (r <= 0)
            ThrowEof(n, got);
        got += r;
    }
}

int32_t ReadInt(InputStream& in) {
    uint8_t b[4];
    ReadExact(in, b, 4);
    return int32_t(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]);
}

// n bytes, the buffer growing only as bytes arrive, so a hostile length
// cannot reserve memory the stream does not hold.
std::vector<uint8_t> ReadBlock(InputStream& in, int32_t n) {
    std::vector<uint8_t> out;
    int32_t got = 0;
    while (got < n) {
        const int32_t step = std::min(n - got, std::max(kChunk, got));
        out.resize(size_t(got) + size_t(step));
        int32_t filled = 0;
        while (filled < step) {
            const int32_t r = in.ReadRaw(out.data() + got + filled, step - filled);
            if (r <= 0)
                ThrowEof(n, int64_t(got) + filled);
            filled += r;
        }
        got += step;
    }
    return out;
}

String Lower(const String& s) {
    return java::lang::StringEx::ToLowerCase(s);
}

bool EndsWithIgnoreCase(const String& s, std::u16string_view ext) {
    if (s.Length() < int32_t(ext.size()))
        return false;
    return Lower(s.Substring(s.Length() - int32_t(ext.size()))).view() == ext;
}

Ref<InputStream> StreamOver(const ByteArray& bytes) {
    return core::New<java::io::ByteArrayInputStream>(bytes);
}

ByteArray ReadAll(InputStream& in) {
    std::vector<uint8_t> out;
    uint8_t buf[1024];
    for (;;) {
        const int32_t r = in.ReadRaw(buf, int32_t(sizeof buf));
        if (r <= 0)
            break;
        out.insert(out.end(), buf, buf + r);
    }
    in.Close();
    return ByteArray::CopyOf(out.data(), int32_t(out.size()));
}

}  // namespace

JarInflater::JarInflater(const ByteArray& data) {
    if (data.IsNull())
        throw core::NullReferenceException();
    LoadBytes(data);
}

JarInflater::JarInflater(const Ref<InputStream>& stream) {
    if (!stream)
        throw core::NullReferenceException();
    _load(stream);
}

JarInflater::JarInflater(const String& directory) {
    directory_ = directory.IsNull()                 ? String(u"/")
                 : directory.EndsWith(String(u"/")) ? directory
                                                    : directory + u"/";
    const String c1 = directory_.Substring(0, directory_.Length() - 1) + u".dat";
    const String c2 = directory_ + c1;
    for (const String& candidate : {c1, c2}) {
        Ref<InputStream> in = GetResourceAsStream(candidate);
        if (!in)
            continue;
        try {
            _load(in);
        } catch (...) {
            in->Close();
            throw;
        }
        in->Close();
        return;
    }
}

JarInflater::JarInflater(const Ref<ModuleInfo>& module, const String& name) {
    if (name.IsNull())
        throw core::NullReferenceException();
    if (module) {
        // A plain suffix test: the name is never made into a pattern.
        const String dotted = String(u".") + name;
        const String bytes = dotted + u".bytes";
        for (const String& resource : module->GetManifestResourceNames()) {
            if (!resource.EndsWith(dotted) && !resource.EndsWith(bytes))
                continue;
            const int32_t dot = name.LastIndexOf(u'.');
            customFolder_ = String(u"lib\\") + (dot < 0 ? name : name.Substring(0, dot));
            LoadBytes(module->GetManifestResource(resource));
            return;
        }
    }
    if (!Storage::Exists(Storage::MEDIA_RESOURCE, name))
        throw core::Exception(String(u"No resource assmbly. \"") + name + u"\"");
    const ByteArray data = Storage::Read(Storage::MEDIA_RESOURCE, false, name);
    if (data.IsNull())
        throw core::Exception(String(u"No resource assmbly. \"") + name + u"\"");
    LoadBytes(data);
}

void JarInflater::_load(const Ref<InputStream>& stream) {
    InputStream& in = *stream;
    ReadInt(in);  // meaning unknown; ignored
    const int32_t dataSize = ReadInt(in);
    const int32_t count = ReadInt(in);
    if (count < 0)
        throw core::Exception(String(u"Jarファイルが破損しています"));
    if (dataSize < 0)
        throw JarFormatException(String(u"Jarファイルが破損しています: dataSize < 0"));
    // Each entry needs at least 13 table bytes; a stream that knows its
    // length fails at once when it cannot hold the table and the block.
    const int64_t remaining = in.Remaining();
    if (remaining >= 0 && int64_t(count) * 13 + dataSize > remaining)
        ThrowEof(int64_t(count) * 13 + dataSize, remaining);

    // `count` is only believed as far as the stream delivers entries.
    std::vector<FileInfo> infos;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t n = ReadInt(in);
        if (n < 0)
            throw JarFormatException(String(u"Jarファイルが破損しています: name length < 0"));
        std::vector<uint8_t> raw = ReadBlock(in, n);
        size_t skip = raw.size() >= 3 && raw[0] == 0xEF && raw[1] == 0xBB && raw[2] == 0xBF ? 3 : 0;
        FileInfo info;
        info.Name = String::FromUtf8(
            std::string_view(reinterpret_cast<const char*>(raw.data()) + skip, raw.size() - skip));
        infos.push_back(std::move(info));
    }
    for (FileInfo& info : infos)
        info.Offset = ReadInt(in);
    for (FileInfo& info : infos)
        info.Size = ReadInt(in);
    for (FileInfo& info : infos) {
        uint8_t flag;
        ReadExact(in, &flag, 1);
        info.Flag = int8_t(flag);
    }

    ByteArray block;
    const int64_t left = in.Remaining();
    if (left >= dataSize) {
        // The bytes are there: one allocation, one copy.
        block = ByteArray(dataSize);
        ReadExact(in, block.data(), dataSize);
    } else {
        std::vector<uint8_t> grown = ReadBlock(in, dataSize);
        block = ByteArray::CopyOf(grown.data(), int32_t(grown.size()));
    }

    entries_.clear();
    index_.clear();
    index_.reserve(infos.size());
    folders_.clear();
    for (FileInfo& info : infos) {
        const String key = Lower(info.Name);
        const std::u16string_view path = key.view();
        for (size_t at = 0, slash; (slash = path.find(u'/', at)) != path.npos; at = slash + 1)
            folders_.emplace(path.substr(at, slash - at));
        auto [it, fresh] = index_.try_emplace(std::u16string(key.view()), entries_.size());
        if (fresh)
            entries_.push_back(std::move(info));
        else
            entries_[it->second] = std::move(info);
    }
    data_ = block;
    hasTable_ = true;
}

void JarInflater::LoadBytes(const ByteArray& data) {
    Ref<InputStream> in = StreamOver(data);
    try {
        _load(in);
    } catch (...) {
        in->Close();
        throw;
    }
    in->Close();
}

String JarInflater::ConvertExtension(const String& file) const {
    if (file.IsNull())
        return file;
    String f = Config::ConvertExtension(file);
    if (!directory_.IsNull() && (EndsWithIgnoreCase(f, u".inf") || EndsWithIgnoreCase(f, u".ini")))
        f = f.Substring(0, f.Length() - 4) + u".txt";
    return f;
}

namespace {

// ASCII names are lower-cased in place; others take the full mapping.
void LowerInto(std::u16string& out, std::u16string_view name) {
    out.assign(name);
    bool ascii = true;
    for (char16_t& c : out) {
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
        else if (c >= 0x80)
            ascii = false;
    }
    if (!ascii)
        out.assign(Lower(String(name)).view());
}

}  // namespace

const JarInflater::FileInfo* JarInflater::_search(const String& name) const {
    if (name.IsNull() || !hasTable_)
        return nullptr;
    const String key = Lower(ConvertExtension(name.Trim()));
    const FileInfo* found = nullptr;
    std::u16string lower;
    AssetReader::ForEachAccessFile(
        key,
        [&](std::u16string_view candidate) {
            LowerInto(lower, candidate);
            auto it = index_.find(std::u16string_view(lower));
            if (it == index_.end())
                return false;
            found = &entries_[it->second];
            return true;
        },
        [&](std::u16string_view folder) {
            LowerInto(lower, folder);
            return folders_.find(std::u16string_view(lower)) != folders_.end();
        });
    return found;
}

ByteArray JarInflater::ReadEntry(const String& n, const FileInfo& info) {
    if (!customFolder_.IsNull()) {
        ByteArray custom = AssetReader::GetCustomResource(customFolder_, info.Name);
        if (!custom.IsNull())
            return custom;
    }
    const int64_t block = data_.IsNull() ? 0 : data_.size();
    const int64_t at = info.Offset;
    if (at < 0 || at + 4 > block)
        throw JarFormatException(String(u"Jarファイルが破損しています: ") + info.Name);
    const uint8_t* p = data_.data() + at;
    const int64_t length =
        int64_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
    if (length > block - at - 4)
        throw JarFormatException(String(u"Jarファイルが破損しています: ") + info.Name);
    if ((info.Flag & FLAG_DEFLATE) != 0 && info.Size > 0)
        throw core::Exception(String(u"JarInflater.getInputStream() 圧縮には対応していません"));

    ByteArray content = ByteArray::CopyOf(p + 4, int32_t(length));
    if (useLanguagePack_) {
        LanguagePackConverter convert;
        {
            std::lock_guard lock(ConverterMutex());
            convert = Converter();
        }
        if (convert)
            content = convert(n, content);
    }
    return content;
}

Ref<InputStream> JarInflater::GetInputStream(const String& name) {
    const String n = ConvertExtension(name);
    if (n.IsNull())
        return nullptr;
    if (!directory_.IsNull()) {
        if (Ref<InputStream> loose = GetResourceAsStream(directory_ + n))
            return loose;
    }
    const FileInfo* info = _search(n);
    if (!info)
        return nullptr;
    ByteArray content = ReadEntry(n, *info);
    return content.IsNull() ? nullptr : StreamOver(content);
}

ByteArray JarInflater::GetData(const String& name) {
    const String n = ConvertExtension(name);
    if (n.IsNull())
        return ByteArray();
    if (!directory_.IsNull()) {
        ByteArray loose = Storage::Read(Storage::MEDIA_RESOURCE, false, directory_ + n);
        if (!loose.IsNull())
            return loose;
    }
    // What GetSize and GetInputStream would find, looked up once: the loose
    // file was just missed, so only an entry can answer.
    if (const FileInfo* info = _search(n)) {
        if (!directory_.IsNull()) {
            if (Ref<InputStream> loose = GetResourceAsStream(directory_ + n))
                return ReadAll(*loose);
        }
        ByteArray content = ReadEntry(n, *info);
        if (!content.IsNull())
            return content;
    }
    if (Config::PRINT)
        Log::Println(String(u"JarInflater.getData: [") + n + u"]が見つかりません");
    return ByteArray();
}

int64_t JarInflater::GetSize(const String& name) {
    const String n = ConvertExtension(name);
    if (n.IsNull())
        return -1;
    if (!directory_.IsNull()) {
        ByteArray loose = Storage::Read(Storage::MEDIA_RESOURCE, false, directory_ + n);
        if (!loose.IsNull())
            return loose.size();
    }
    const FileInfo* info = _search(n);
    if (!info)
        return -1;
    if (!customFolder_.IsNull()) {
        ByteArray custom = AssetReader::GetCustomResource(customFolder_, info->Name);
        if (!custom.IsNull())
            return custom.size();
    }
    return info->Size;
}

bool JarInflater::Exist(const String& name) {
    const String n = ConvertExtension(name);
    if (n.IsNull())
        return false;
    if (!directory_.IsNull())
        return CheckResourceAsStream(directory_ + n);
    return _search(n) != nullptr;
}

JArray<String> JarInflater::GetFiles() const {
    if (!hasTable_)
        return JArray<String>();
    JArray<String> out(int32_t(entries_.size()));
    for (size_t i = 0; i < entries_.size(); ++i)
        out[int32_t(i)] = Lower(entries_[i].Name);
    return out;
}

Ref<InputStream> JarInflater::GetResourceAsStream(const String& file) {
    try {
        const String f = ConvertExtension(file);
        if (f.IsNull())
            return nullptr;
        if (AssetReader::Exist(f))
            return AssetReader::GetInputStream(f);
        if (AssetReader::Exist(f + u".bytes"))
            return AssetReader::GetInputStream(f + u".bytes");
    } catch (const std::exception&) {
    }
    return nullptr;
}

bool JarInflater::CheckResourceAsStream(const String& file) {
    try {
        const String f = ConvertExtension(file);
        return !f.IsNull() && (AssetReader::Exist(f) || AssetReader::Exist(f + u".bytes"));
    } catch (const std::exception&) {
        return false;
    }
}

void JarInflater::Close() {
    data_ = ByteArray();
    directory_ = String();
    entries_.clear();
    index_.clear();
    folders_.clear();
    hasTable_ = false;
}

void JarInflater::SetLanguagePackConverter(LanguagePackConverter convert) {
    std::lock_guard lock(ConverterMutex());
    Converter() = std::move(convert);
}

void JarInflater::InstallHooks() {
    core::Hooks& h = core::Hooks::Get();
    h.jarExist = [](const Ref<core::Object>& jar, const String& name) {
        Ref<JarInflater> j = core::As<JarInflater>(jar);
        return j && j->Exist(name);
    };
    h.jarGetData = [](const Ref<core::Object>& jar, const String& name) {
        Ref<JarInflater> j = core::As<JarInflater>(jar);
        return j ? j->GetData(name) : ByteArray();
    };
    h.jarGetInputStream = [](const Ref<core::Object>& jar, const String& name) {
        Ref<JarInflater> j = core::As<JarInflater>(jar);
        return j ? j->GetInputStream(name) : Ref<InputStream>();
    };
}

void JarInflater::ResetForTest() {
    SetLanguagePackConverter({});
}

}  // namespace tovel::vanta::util
