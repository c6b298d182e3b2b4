#pragma once
// The framework's one door to stored files: numbered media of the old phone
// platform, each file read and written whole.
//
// Media 1 (the data folder "files") and 4 (the record-store folder "rs") live
// in the host's data folder; every write there replaces its file atomically
// through the host. Names on these media stay inside the medium's folder:
// absolute names, ".." parts, ':', '\\' and NUL are refused with
// ArgumentException, since names reach here from downloaded and stored data.
// Medium 2 is a list kept in memory, medium 3 the packaged resources.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

class Storage : public core::Object {
  public:
    static constexpr int32_t MEDIA_MEMORY = 0;
    static constexpr int32_t MEDIA_DATAFOLDER = 1;
    static constexpr int32_t MEDIA_HEAP = 2;
    static constexpr int32_t MEDIA_RESOURCE = 3;
    static constexpr int32_t MEDIA_RECORDSTORE = 4;
    // The longest file name. Not FILENAME_MAX: the C library owns that name as a macro.
    static constexpr int32_t FILE_NAME_MAX = 8;
    static constexpr int32_t FILEEXT_MAX = 3;
    static constexpr int32_t ACCESS_UIM = 1;
    static constexpr int32_t ACCESS_PLATFORM = 2;
    static constexpr int32_t ACCESS_SERIES = 4;
    static constexpr int32_t SHARE_APPLICATION = 8;
    static constexpr int32_t SHARE_CONTENTS_PROVIDER = 16;

    // The packaged-resource reader behind medium 3. The default reads
    // "Data/" + Config::ROOT_FOLDER + name from the host's packaged assets;
    // the asset reader installs its own (density and language variants).
    struct ResourceReader {
        std::function<core::ByteArray(const core::String& name)> getData;  // null when missing
        std::function<bool(const core::String& name)> exist;
    };
    static void SetResourceReader(ResourceReader reader);  // empty members: the default

    // A storage on `folder` (media 1 and 4), with the root part of a contained
    // application (its assembly name when given, else Config::ROOT_FOLDER).
    Storage(const core::String& folder, int32_t media, bool security);
    Storage(const core::String& folder, int32_t media, bool security,
            const core::String& assemblyName);
    // A storage without a folder (media 2 and 3).
    Storage(std::nullptr_t, int32_t media, bool security);

    // Records the game's access mode, share mode and root name; nothing reads them.
    static void Setup(int32_t access, int32_t share, const core::String& root);
    static int32_t Access() { return access_; }
    static int32_t Share() { return share_; }
    static core::String Root() { return root_; }

    // Null for media outside 1..4. Medium 2 while the heap is off raises
    // IOException "media not found".
    static core::Ref<Storage> Open(int32_t media, bool security, const core::String& assemblyName);
    // A storage on the folder of medium 1 or 4 itself, without the root folder
    // of a contained application; null for other media.
    static core::Ref<Storage> OpenFolder(int32_t media, bool security);
    // The folder of media 1 and 4 ("files" or "rs" in the data folder); null otherwise.
    static core::String GetFolder(int32_t media);
    // The same from a given data path and platform facts (GetFolder feeds the host's).
    static core::String GetFolder(int32_t media, const core::String& dataPath, bool android,
                                  bool secondaryUser, int64_t userSerial);

    // Open the medium, run the operation of the same name, close it again.
    static core::ByteArray Read(int32_t media, bool security, const core::String& filename);
    static void Write(int32_t media, bool security, const core::String& filename,
                      const core::ByteArray& data);
    static bool Exists(int32_t media, const core::String& filename);
    static void Delete(int32_t media, const core::String& filename);

    // Replaces the whole file (media 1 and 4: atomically; nothing while the
    // input replay records or plays). A name ending in '/' only makes the folder.
    void Write(const core::String& filename, const core::ByteArray& data);
    // Write, keeping the file it replaces as `previous` in the same folder (see
    // host::FileSystem::WriteAllKeepingPrevious); other media keep a copy.
    void WriteKeepingPrevious(const core::String& filename, const core::String& previous,
                              const core::ByteArray& data);
    // Write of a file that is not there yet, never replacing one: false, writing
    // nothing, when the name is taken.
    bool WriteNew(const core::String& filename, const core::ByteArray& data);
    // The file's bytes; null when missing.
    core::ByteArray Read(const core::String& filename);
    bool Exists(const core::String& filename);
    // A file, or a folder with all its content for a name ending in '/'; a
    // missing one is ignored.
    void Delete(const core::String& filename);
    // The file's length, -1 when missing.
    int32_t GetSize(const core::String& filename);
    // Every file below the folder (media 1 and 4) as relative names, the heap's
    // names (medium 2); null for other media.
    core::JArray<core::String> GetFiles();
    // Forgets the folder; folder operations fail afterwards.
    void Close();

    // The 8.3 rule: 1 to 8 characters, then optionally '.' and up to 3 more.
    static bool _filenameCheck(const core::String& filename);

    // ArgumentException unless `name` stays inside a medium's folder (see above).
    static void CheckName(const core::String& name);

    int32_t Media() const { return media_; }
    bool Security() const { return security_; }
    core::String Folder() const { return folder_; }

    // While an input replay records or plays, the writes the folders skip
    // land here instead, by medium and name, last write winning (a delete is
    // an entry without bytes); the game never reads it. Replays compare it.
    struct ShadowEntry {
        bool deleted = false;
        std::vector<uint8_t> data;
        bool operator==(const ShadowEntry&) const = default;
    };
    using Shadow = std::map<std::string, ShadowEntry>;
    static Shadow ShadowStore();
    static void ShadowWrite(const std::string& key, std::span<const uint8_t> data);
    static void ShadowDelete(const std::string& key);
    static void ClearShadowStore();

    // Installs core::Hooks::storageRead (for the layers below).
    static void InstallHooks();
    // Empties the heap and forgets Setup's values and the resource reader.
    static void ResetForTest();

  private:
    bool IsHeap() const { return media_ == MEDIA_HEAP; }
    bool IsFolder() const { return media_ == MEDIA_DATAFOLDER || media_ == MEDIA_RECORDSTORE; }
    std::string PathOf(const core::String& name) const;
    static int32_t _SearchHeapFile(const core::String& name);

    static int32_t access_;
    static int32_t share_;
    static core::String root_;

    core::String folder_;
    int32_t media_;
    bool security_;
};

}  // namespace tovel::vanta::util
