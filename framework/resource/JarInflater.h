#pragma once
// The framework's own resource archive: a header with an entry table, then
// one data block. Entries are found by name without regard to case, through
// the packaged-asset variants; loose packaged files in the archive's folder
// (directory mode) and files in an application module's custom folder take
// precedence over entries.
//
// Archives are outside data (some are downloaded): every table value is
// checked against what was actually read, and nothing is allocated from a
// count or size before the bytes have arrived.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace java::io {
class InputStream;
}

namespace tovel::vanta::util {

class ModuleInfo;

// A damaged archive: an entry that lies outside the data block, or a table
// value that cannot be.
class JarFormatException : public core::IOException {
  public:
    JarFormatException() : core::IOException(core::String(u"Jarファイルが破損しています")) {}
    explicit JarFormatException(core::String message) : core::IOException(std::move(message)) {}
    const char* ClassName() const noexcept override { return "JarFormatException"; }
};

class JarInflater : public core::Object {
  public:
    struct FileInfo {
        core::String Name;
        int32_t Offset = 0;
        int32_t Size = 0;
        int8_t Flag = 0;
    };

    static constexpr int8_t FLAG_DEFLATE = 1;

    // Loads from the bytes (NullReferenceException for null).
    explicit JarInflater(const core::ByteArray& data);
    // Loads from the stream, which stays open (NullReferenceException for null).
    explicit JarInflater(const core::Ref<java::io::InputStream>& stream);
    // Directory mode: loose packaged files in `directory`, over the archive
    // directory.dat or directory/directory.dat when one is packaged.
    explicit JarInflater(const core::String& directory);
    // The archive `name` embedded in an application module (a resource whose
    // name ends in "." + name, or that + ".bytes"), its entries overridden by
    // the packaged folder lib\<name without extension>; without such a
    // resource, the packaged file `name`.
    JarInflater(const core::Ref<ModuleInfo>& module, const core::String& name);
    ~JarInflater() override = default;

    core::Ref<java::io::InputStream> GetInputStream(const core::String& name);
    core::ByteArray GetData(const core::String& name);
    int64_t GetSize(const core::String& name);
    bool Exist(const core::String& name);
    // The lower-cased names in order of first entry; null in directory mode.
    core::JArray<core::String> GetFiles() const;
    core::String GetDirectory() const { return directory_; }
    core::String GetCustomFolder() const { return customFolder_; }

    // A loose packaged file, or the same name + ".bytes"; null or false on any error.
    core::Ref<java::io::InputStream> GetResourceAsStream(const core::String& file);
    bool CheckResourceAsStream(const core::String& file);

    core::String ConvertExtension(const core::String& file) const;
    const FileInfo* _search(const core::String& name) const;
    void _load(const core::Ref<java::io::InputStream>& stream);

    bool UseLanguagePack() const { return useLanguagePack_; }
    void SetUseLanguagePack(bool on) { useLanguagePack_ = on; }

    // Drops the table, the data block and the directory.
    void Close();
    void Dispose() { Close(); }

    // Language::ConvertLanguagePack (name, content) of the localisation layer.
    // Default: the content unchanged.
    using LanguagePackConverter =
        std::function<core::ByteArray(const core::String& name, const core::ByteArray& content)>;
    static void SetLanguagePackConverter(LanguagePackConverter convert);

    // Installs core::Hooks jarExist, jarGetData and jarGetInputStream.
    static void InstallHooks();
    static void ResetForTest();

  private:
    void LoadBytes(const core::ByteArray& data);
    // The content of a found entry: a loose or custom-folder override, else
    // the stored bytes after the language-pack conversion.
    core::ByteArray ReadEntry(const core::String& n, const FileInfo& info);

    bool hasTable_ = false;
    std::vector<FileInfo> entries_;  // in order of first entry
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view v) const noexcept {
            return std::hash<std::u16string_view>()(v);
        }
    };
    // lower-cased name -> entry; found by view, so lookups build no strings
    std::unordered_map<std::u16string, size_t, NameHash, std::equal_to<>> index_;
    // every folder name in the entries' paths, lower-cased: a variant through
    // another folder cannot be there
    std::unordered_set<std::u16string, NameHash, std::equal_to<>> folders_;
    core::ByteArray data_;
    core::String directory_;
    core::String customFolder_;
    bool useLanguagePack_ = true;
};

}  // namespace tovel::vanta::util
