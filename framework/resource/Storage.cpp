/*
 * Reads, writes, lists and deletes named files on several media behind one interface: a list in
 * memory, the packaged resources, and folders on the host. A member call first converts the name's
 * extension and then branches on the medium; for a folder, PathOf checks the name and builds the
 * path, and the file work runs inside HostCall. In replay mode, folder writes and deletes are
 * recorded in the shadow store and leave the disk alone. The static forms open a storage, do one
 * operation and close it. After Close the folder is null, and building a path throws.
 */
#include "framework/resource/Storage.h"

#include <algorithm>
#include <mutex>
#include <span>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/PhoneSide.h"
#include "framework/core/TovelException.h"
#include "framework/resource/HostErrors.h"
#include "host/api/Host.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;

int32_t Storage::access_ = 0;
int32_t Storage::share_ = 0;
String Storage::root_;

namespace {

// The heap medium: shared by all heap storages, guarded because the folder
// media are used from worker threads and a stray heap use must not race.
struct Heap {
    std::mutex mu;
    // The two vectors run in parallel, data[i] being the content of names[i], so an entry is added
    // to or erased from both under mu.
    std::vector<String> names;
    std::vector<ByteArray> data;
};
Heap& TheHeap() {
    static Heap heap;
    return heap;
}

std::mutex& ReaderMutex() {
    static std::mutex mu;
    return mu;
}
Storage::ResourceReader& Reader() {
    static Storage::ResourceReader reader;
    return reader;
}

// Puts no slash between the root folder and the name, so the root has to bring its own: "app/" and
// "a.ogg" give "Data/app/a.ogg".
std::string AssetPath(const String& name) {
    return String::Concat({u"Data/", Config::ROOT_FOLDER.view(), name.view()}).ToUtf8();
}

ByteArray DefaultGetData(const String& name) {
    auto bytes = core::HostContext::Require().GetAssets().Load(AssetPath(name));
    // A missing asset becomes a null array, which ResourceExists and GetSize take as absent.
    if (!bytes)
        return ByteArray();
    return ByteArray::CopyOf(bytes->data(), int32_t(bytes->size()));
}

ByteArray ResourceData(const String& name) {
    std::function<ByteArray(const String&)> get;
    {
        std::lock_guard lock(ReaderMutex());
        // Copied under the mutex and called after its release, so a reader may be slow, or install
        // another reader, without blocking on it.
        get = Reader().getData;
    }
    return get ? get(name) : DefaultGetData(name);
}

bool ResourceExists(const String& name) {
    std::function<bool(const String&)> exist;
    {
        std::lock_guard lock(ReaderMutex());
        exist = Reader().exist;
    }
    // Without an installed test the whole asset is loaded just to learn whether it is there, so
    // this costs as much as a read.
    return exist ? exist(name) : !DefaultGetData(name).IsNull();
}

host::FileSystem& Files() {
    return core::HostContext::Require().GetFiles();
}

// A path ending in a slash names a directory; Write, Exists and Delete then act on the directory
// itself.
bool HasFilePart(const std::string& path) {
    return !path.empty() && path.back() != '/';
}

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Removes inner slashes too, so the result is a single folder name: "app/" becomes "app" and "a/b"
// becomes "ab". Null becomes empty.
String RemoveSlashes(const String& s) {
    return s.IsNull() ? String::Empty() : s.Replace(String(u"/"), String::Empty());
}

}  // namespace

void Storage::SetResourceReader(ResourceReader reader) {
    std::lock_guard lock(ReaderMutex());
    Reader() = std::move(reader);
}

Storage::Storage(const String& folder, int32_t media, bool security)
    : Storage(folder, media, security, String()) {}

Storage::Storage(const String& folder, int32_t media, bool security, const String& assemblyName)
    : media_(media), security_(security) {
    String root = !String::IsNullOrEmpty(assemblyName) ? RemoveSlashes(assemblyName + u"/")
                                                       : RemoveSlashes(Config::ROOT_FOLDER);
    if (!root.IsEmpty())
        CheckName(root);
    if (folder.IsNull()) {
        folder_ = root;
    } else {
        // Avoids a doubled slash: "/d/files" and "/d/files/" with the root "app" both give
        // "/d/files/app". An empty root leaves a slash at the end, which PathOf strips.
        folder_ = folder.EndsWith(String(u"/")) ? folder + root : folder + u"/" + root;
    }
}

// Used for media without a host folder, and by OpenFolder, which puts its own folder in
// afterwards.
Storage::Storage(std::nullptr_t, int32_t media, bool security)
    : folder_(RemoveSlashes(Config::ROOT_FOLDER)), media_(media), security_(security) {}

void Storage::Setup(int32_t access, int32_t share, const String& root) {
    access_ = access;
    share_ = share;
    root_ = (!root.IsNull() && root.EndsWith(String(u"/"))) ? root : root + u"/";
}

core::Ref<Storage> Storage::Open(int32_t media, bool security, const String& assemblyName) {
    switch (media) {
        case MEDIA_HEAP:
            if (!Config::USE_HEAP_STORAGE)
                throw core::IOException(String(u"media not found"));
            return core::New<Storage>(nullptr, media, security);
        case MEDIA_RESOURCE:
            return core::New<Storage>(nullptr, media, security);
        case MEDIA_DATAFOLDER:
        case MEDIA_RECORDSTORE:
            return core::New<Storage>(GetFolder(media), media, security, assemblyName);
        default:
            // An unknown medium gives a null reference, not an exception; WithStorage turns it
            // into one for the static calls.
            return core::Ref<Storage>();
    }
}

// Opens the medium's own folder, without the root folder that Open adds below it. Media other than
// the two folder ones give null.
core::Ref<Storage> Storage::OpenFolder(int32_t media, bool security) {
    if (media != MEDIA_DATAFOLDER && media != MEDIA_RECORDSTORE)
        return core::Ref<Storage>();
    core::Ref<Storage> s = core::New<Storage>(nullptr, media, security);
    s->folder_ = GetFolder(media);
    return s;
}

String Storage::GetFolder(int32_t media) {
    if (media != MEDIA_DATAFOLDER && media != MEDIA_RECORDSTORE)
        return String();
    // A desktop host's data folder is already the application's own folder;
    // only the phone's is rebuilt from its package folder, per phone user.
    const String dataPath = String::FromUtf8(Files().DataPath());
    if (!core::PlatformEnvironment::OnPhone())
        return GetFolder(media, dataPath, false, false, 0);
    core::Hooks& h = core::Hooks::Get();
    // The serial number is asked for only when several users are enabled and this one is not the
    // owner; otherwise 0 is passed and not used.
    const bool secondary = Config::MULTI_USER_ENABLE && !h.pluginIsOwner();
    return GetFolder(media, dataPath, true, secondary,
                     secondary ? h.pluginSerialNumberForUser() : int64_t(0));
}

// Depends on its arguments alone, so a path can be worked out for any host or user without asking
// the hooks.
String Storage::GetFolder(int32_t media, const String& dataPath, bool android, bool secondaryUser,
                          int64_t userSerial) {
    if (media != MEDIA_DATAFOLDER && media != MEDIA_RECORDSTORE)
        return String();
    String base = dataPath;
    if (android) {
        const int32_t start = base.LastIndexOf(String(u"data/"));
        const int32_t end = base.LastIndexOf(String(u"/files"));
        // The package name lies between the last "data/" and the last "/files": a path ending in
        // "/data/com.example.app/files" yields "com.example.app". The 5 is the length of "data/".
        // If a mark is missing, or they come in the wrong order, the data path is kept as it is.
        if (start >= 0 && end >= start + 5) {
            String package = base.Substring(start + 5, end - start - 5);
            core::StringBuilder sb;
            if (secondaryUser)
                sb.Append(u"data/user/").Append(userSerial).Append(u'/');
            else
                sb.Append(u"data/data/");
            sb.Append(package);
            base = sb.ToString();
        }
    }
    if (!base.EndsWith(String(u"/")))
        base = base + u"/";
    // The last part keeps the two folder media apart: "/d" becomes "/d/files" for the data folder
    // and "/d/rs" for the record store.
    return base + (media == MEDIA_DATAFOLDER ? String(u"files") : String(u"rs"));
}

namespace {
template <class F>
auto WithStorage(int32_t media, bool security, F&& f) {
    core::Ref<Storage> s = Storage::Open(media, security, String());
    if (!s)
        core::ThrowNullReference();
    // Closes the storage when f throws as well as when it returns.
    struct Closer {
        Storage* s;
        ~Closer() { s->Close(); }
    } closer{s.get()};
    return f(*s);
}
}  // namespace

ByteArray Storage::Read(int32_t media, bool security, const String& filename) {
    // The member Read converts the name again, so ConvertExtension must leave a converted name
    // unchanged. The same holds for the other static forms.
    String name = Config::ConvertExtension(filename);
    return WithStorage(media, security, [&](Storage& s) { return s.Read(name); });
}

void Storage::Write(int32_t media, bool security, const String& filename, const ByteArray& data) {
    String name = Config::ConvertExtension(filename);
    WithStorage(media, security, [&](Storage& s) {
        s.Write(name, data);
        return 0;
    });
}

bool Storage::Exists(int32_t media, const String& filename) {
    String name = Config::ConvertExtension(filename);
    return WithStorage(media, false, [&](Storage& s) { return s.Exists(name); });
}

void Storage::Delete(int32_t media, const String& filename) {
    String name = Config::ConvertExtension(filename);
    WithStorage(media, false, [&](Storage& s) {
        s.Delete(name);
        return 0;
    });
}

// Refuses a leading slash, a colon, a backslash, a null character and any part that is exactly
// "..". So "a/../b" throws, while "a..b" passes. An empty name passes too and stands for the
// folder itself.
void Storage::CheckName(const String& name) {
    if (name.IsNull())
        throw core::ArgumentNullException(String(u"filename"));
    const std::u16string_view v = name.view();
    bool bad = !v.empty() && v.front() == u'/';
    for (char16_t c : v) {
        if (c == u':' || c == u'\\' || c == 0)
            bad = true;
    }
    size_t start = 0;
    // Runs up to and including the length, so the part after a final slash is looked at too: "a/"
    // is split into "a" and an empty part, and "a/.." is caught at its last part.
    while (!bad && start <= v.size()) {
        size_t end = v.find(u'/', start);
        if (end == std::u16string_view::npos)
            end = v.size();
        if (v.substr(start, end - start) == u"..")
            bad = true;
        start = end + 1;
    }
    if (bad)
        throw core::ArgumentException(u"Storage name leaves its folder: " + name);
}

std::string Storage::PathOf(const String& name) const {
    // The folder is null once the storage is closed, which makes later path work fail here.
    if (folder_.IsNull())
        core::ThrowNullReference();
    CheckName(name);
    std::u16string_view folder = folder_.view();
    // Leaves exactly one slash between folder and name: "/d/app/" and "x.dat" give "/d/app/x.dat".
    while (!folder.empty() && folder.back() == u'/')
        folder.remove_suffix(1);
    return String::Concat({folder, u"/", name.view()}).ToUtf8();
}

// Takes no lock itself; the caller holds the heap's mutex, and the index is valid only while it
// does.
int32_t Storage::_SearchHeapFile(const String& name) {
    Heap& heap = TheHeap();
    for (size_t i = 0; i < heap.names.size(); ++i) {
        if (heap.names[i] == name)
            return int32_t(i);
    }
    return -1;
}

namespace {
struct ShadowState {
    std::mutex mu;
    Storage::Shadow entries;
};
ShadowState& TheShadow() {
    static ShadowState s;
    return s;
}
// The medium in front keeps equal names on different media apart: "x.dat" on medium 2 has the key
// "2:x.dat".
std::string ShadowKey(int32_t media, const String& name) {
    return std::to_string(media) + ":" + name.ToUtf8();
}
}  // namespace

// Returns a copy, which later writes and deletes do not change.
Storage::Shadow Storage::ShadowStore() {
    std::lock_guard lock(TheShadow().mu);
    return TheShadow().entries;
}

void Storage::ShadowWrite(const std::string& key, std::span<const uint8_t> data) {
    std::lock_guard lock(TheShadow().mu);
    TheShadow().entries[key] = {false, std::vector<uint8_t>(data.begin(), data.end())};
}

// Leaves a marker instead of erasing the entry, so a deleted file can be told from one the replay
// never touched.
void Storage::ShadowDelete(const std::string& key) {
    std::lock_guard lock(TheShadow().mu);
    TheShadow().entries[key] = {true, {}};
}

void Storage::ClearShadowStore() {
    std::lock_guard lock(TheShadow().mu);
    TheShadow().entries.clear();
}

void Storage::Write(const String& filename, const ByteArray& data) {
    String name = Config::ConvertExtension(filename);
    if (IsHeap()) {
        Heap& heap = TheHeap();
        std::lock_guard lock(heap.mu);
        const int32_t i = _SearchHeapFile(name);
        if (i >= 0) {
            heap.data[size_t(i)] = data;
        } else {
            heap.names.push_back(name);
            heap.data.push_back(data);
        }
        return;
    }
    // Writes to any other medium, such as the packaged resources, are dropped without an error.
    if (!IsFolder())
        return;
    const std::string path = PathOf(name);
    // PathOf has run by now, so a bad name throws in a replay as it does on disk. The heap
    // returned earlier and is written for real even in a replay.
    if (core::Hooks::Get().actionReplayMode() != 0) {
        if (HasFilePart(path))
            ShadowWrite(ShadowKey(media_, name),
                        std::span<const uint8_t>(data.data(), size_t(data.size())));
        return;
    }
    HostCall([&] {
        host::FileSystem& fs = Files();
        // A name ending in a slash has no file part; its directory is created and the data is not
        // written.
        const std::string dir = HasFilePart(path) ? DirectoryOf(path) : path;
        if (!fs.DirectoryExists(dir))
            fs.CreateDirectory(dir);
        if (HasFilePart(path))
            fs.WriteAll(path, std::span<const uint8_t>(data.data(), size_t(data.size())));
        return 0;
    });
}

void Storage::WriteKeepingPrevious(const String& filename, const String& previous,
                                   const ByteArray& data) {
    if (!IsFolder()) {
        ByteArray old = Read(filename);
        // With no earlier file there is nothing to keep, and whatever is stored under the previous
        // name stays.
        if (!old.IsNull())
            Write(previous, old);
        Write(filename, data);
        return;
    }
    const std::string path = PathOf(Config::ConvertExtension(filename));
    const std::string prev = PathOf(Config::ConvertExtension(previous));
    if (core::Hooks::Get().actionReplayMode() != 0) {
        const String name = Config::ConvertExtension(filename);
        ShadowWrite(ShadowKey(media_, name),
                    std::span<const uint8_t>(data.data(), size_t(data.size())));
        return;
    }
    // Both names must lie in the same directory, since that one directory is created below: "a/x"
    // with "a/y" is accepted, "a/x" with "b/x" throws.
    if (!HasFilePart(path) || !HasFilePart(prev) || DirectoryOf(path) != DirectoryOf(prev))
        throw core::ArgumentException(u"A previous generation stays beside its file: " + previous);
    HostCall([&] {
        host::FileSystem& fs = Files();
        const std::string dir = DirectoryOf(path);
        if (!fs.DirectoryExists(dir))
            fs.CreateDirectory(dir);
        fs.WriteAllKeepingPrevious(path, prev,
                                   std::span<const uint8_t>(data.data(), size_t(data.size())));
        return 0;
    });
}

bool Storage::WriteNew(const String& filename, const ByteArray& data) {
    // A replay's writes go to the shadow store, which Write knows.
    if (!IsFolder() || core::Hooks::Get().actionReplayMode() != 0) {
        if (Exists(filename))
            return false;
        Write(filename, data);
        return true;
    }
    const std::string path = PathOf(Config::ConvertExtension(filename));
    if (!HasFilePart(path))
        throw core::ArgumentException(u"A new file needs a name: " + filename);
    return HostCall([&] {
        host::FileSystem& fs = Files();
        const std::string dir = DirectoryOf(path);
        if (!fs.DirectoryExists(dir))
            fs.CreateDirectory(dir);
        // No Exists call comes first on this branch; the host's own answer is the result.
        return fs.WriteAllNew(path, std::span<const uint8_t>(data.data(), size_t(data.size())));
    });
}

ByteArray Storage::Read(const String& filename) {
    String name = Config::ConvertExtension(filename);
    if (IsHeap()) {
        Heap& heap = TheHeap();
        std::lock_guard lock(heap.mu);
        const int32_t i = _SearchHeapFile(name);
        return i >= 0 ? heap.data[size_t(i)] : ByteArray();
    }
    if (media_ == MEDIA_RESOURCE)
        return ResourceData(name);
    if (!IsFolder())
        return ByteArray();
    const std::string path = PathOf(name);
    if (!HasFilePart(path))
        return ByteArray();
    return HostCall([&]() -> ByteArray {
        std::vector<uint8_t> bytes;
        // The file can disappear between the test and the read, so NotFound here also means a
        // missing file and gives a null array. Other errors go on to the caller.
        try {
            if (!Files().FileExists(path))
                return ByteArray();
            bytes = Files().ReadAll(path);
        } catch (const host::FileError& e) {
            if (e.kind() == host::FileError::Kind::NotFound)
                return ByteArray();
            throw;
        }
        return ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()));
    });
}

bool Storage::Exists(const String& filename) {
    String name = Config::ConvertExtension(filename);
    if (IsHeap()) {
        Heap& heap = TheHeap();
        std::lock_guard lock(heap.mu);
        return _SearchHeapFile(name) >= 0;
    }
    if (media_ == MEDIA_RESOURCE)
        return ResourceExists(name);
    if (!IsFolder())
        return false;
    const std::string path = PathOf(name);
    return HostCall([&] {
        host::FileSystem& fs = Files();
        // A name without a file part asks whether the directory exists.
        if (!HasFilePart(path))
            return fs.DirectoryExists(path);
        if (!fs.DirectoryExists(DirectoryOf(path)))
            return false;
        return fs.FileExists(path);
    });
}

void Storage::Delete(const String& filename) {
    String name = Config::ConvertExtension(filename);
    if (IsHeap()) {
        Heap& heap = TheHeap();
        std::lock_guard lock(heap.mu);
        const int32_t i = _SearchHeapFile(name);
        if (i >= 0) {
            heap.names.erase(heap.names.begin() + i);
            heap.data.erase(heap.data.begin() + i);
        }
        return;
    }
    if (!IsFolder())
        return;
    const std::string path = PathOf(name);
    if (core::Hooks::Get().actionReplayMode() != 0) {
        ShadowDelete(ShadowKey(media_, name));
        return;
    }
    // Deleting something that is not there does nothing and raises no error.
    if (!Exists(name))
        return;
    HostCall([&] {
        if (HasFilePart(path))
            Files().DeleteFile(path);
        else
            Files().DeleteDirectory(path);
        return 0;
    });
}

// Returns -1 when there is no such file, so an existing empty file, with 0, can be told from a
// missing one.
int32_t Storage::GetSize(const String& filename) {
    String name = Config::ConvertExtension(filename);
    if (IsHeap()) {
        Heap& heap = TheHeap();
        std::lock_guard lock(heap.mu);
        const int32_t i = _SearchHeapFile(name);
        return i >= 0 ? heap.data[size_t(i)].size() : -1;
    }
    if (media_ == MEDIA_RESOURCE) {
        ByteArray data = ResourceData(name);
        return data.IsNull() ? -1 : data.Length();
    }
    if (!IsFolder())
        return -1;
    const std::string path = PathOf(name);
    if (!HasFilePart(path) || !Exists(name))
        return -1;
    return HostCall([&]() -> int32_t {
        try {
            const int64_t n = Files().FileSize(path);
            // The result has 32 bits, so larger files report the greatest value: 3221225472 bytes
            // come back as 2147483647.
            return int32_t(std::min<int64_t>(n, INT32_MAX));
        } catch (const host::FileError& e) {
            if (e.kind() == host::FileError::Kind::NotFound)
                return -1;
            throw;
        }
    });
}

// The heap lists its names in the order they were first written. A folder not yet created gives an
// empty array, and a medium that cannot be listed gives a null one.
core::JArray<String> Storage::GetFiles() {
    if (IsHeap()) {
        Heap& heap = TheHeap();
        std::lock_guard lock(heap.mu);
        core::JArray<String> out(int32_t(heap.names.size()));
        std::copy(heap.names.begin(), heap.names.end(), out.data());
        return out;
    }
    if (!IsFolder())
        return core::JArray<String>();
    if (folder_.IsNull())
        core::ThrowNullReference();
    std::u16string_view folderView = folder_.view();
    while (!folderView.empty() && folderView.back() == u'/')
        folderView.remove_suffix(1);
    const String folder(folderView);
    const std::string dir = folder.ToUtf8();
    return HostCall([&] {
        host::FileSystem& fs = Files();
        if (!fs.DirectoryExists(dir))
            return core::JArray<String>(0);
        std::vector<std::string> paths = fs.ListFilesRecursive(dir);
        core::JArray<String> out(int32_t(paths.size()));
        for (size_t i = 0; i < paths.size(); ++i) {
            String p = String::FromUtf8(paths[i]);
            // Makes the path relative to the storage: with the folder "/d/app", "/d/app/a/x.dat"
            // becomes "a/x.dat". If the folder is not found in the path, the whole path is kept
            // apart from its leading slashes.
            const int32_t at = p.IndexOf(folder);
            std::u16string_view rel =
                at >= 0 ? p.view().substr(size_t(at + folder.Length())) : p.view();
            // Strips both kinds of slash, so a path with either separator after the folder gives a
            // name without one in front.
            while (!rel.empty() && (rel.front() == u'/' || rel.front() == u'\\'))
                rel.remove_prefix(1);
            out[int32_t(i)] = String(rel);
        }
        return out;
    });
}

void Storage::Close() {
    // The null folder marks the storage as closed. Heap and resource calls do not use the folder
    // and go on working.
    folder_ = String();
}

bool Storage::_filenameCheck(const String& filename) {
    const int32_t n = filename.Length();
    const int32_t dot = filename.LastIndexOf(u'.');
    if (dot < 0)
        return n >= 1 && n <= FILE_NAME_MAX;
    // The last dot splits name and extension, so "a.b.c" counts as a name of 3 and an extension of
    // 1. ".x" is refused for its empty name, while "x." passes with an empty extension.
    return dot >= 1 && dot <= FILE_NAME_MAX && n - dot - 1 <= FILEEXT_MAX;
}

void Storage::InstallHooks() {
    // Lets code that knows only the hooks read a file; each call opens and closes its own storage.
    core::Hooks::Get().storageRead = [](int32_t media, bool security, const String& filename) {
        return Storage::Read(media, security, filename);
    };
}

// Leaves the shadow store alone; a test that used replay mode also has to call ClearShadowStore.
void Storage::ResetForTest() {
    {
        Heap& heap = TheHeap();
        std::lock_guard lock(heap.mu);
        heap.names.clear();
        heap.data.clear();
    }
    SetResourceReader({});
    access_ = 0;
    share_ = 0;
    root_ = String();
}

}  // namespace tovel::vanta::util
