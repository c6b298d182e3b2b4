/*
 * Turns the text lists of a resource set into arrays of pictures, Seb objects and sounds that are
 * looked up by slot number. LoadReady reads the lists from an archive and LoadStart builds the
 * objects from them, so the lists must be in place before LoadStart runs; the Load overloads make
 * both calls in that order. LoadStart works in time-limited steps on the UI thread, then moves
 * objects from line position to slot, applies option files and places atlas groups. The loaded_
 * flag splits the work: entries starting with a parent-folder prefix wait until a later LoadStart
 * on a set that is already loaded.
 */
#include "framework/resource/ResourceManager.h"

#include <algorithm>
#include <exception>
#include <mutex>

#include "framework/app/AppHooks.h"
#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JNumber.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/core/StringEx.h"
#include "framework/core/StringUtil.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/ImageAtlasManager.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourcePath.h"
#include "framework/resource/SoundBase.h"

namespace tovel::vanta::ui {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using tovel::common::cfg::Config;
using util::JarInflater;
using util::Log;

// Milliseconds that one Step call may spend before it hands the UI thread back. Step reads it once
// at its start, so a change takes effect from the next call.
std::atomic<int32_t> ResourceManager::yieldTime_{150};
// When true, MakeImage leaves the decoding of a plain archive picture to its first use; when false
// it decodes during the load. Pictures found in an atlas, and the bin, res and record routes, do
// not look at it.
std::atomic<bool> ResourceManager::picturesDeferred_{true};

namespace {

String Lower(const String& s) {
    return java::lang::StringEx::ToLowerCase(s);
}

// The parent-folder prefix is a marker, not a path to follow: CheckFileEffective uses it to hold
// an entry back until the set is loaded, and GetFileName then strips it.
bool IsLate(const String& e) {
    return !e.IsNull() && (e.StartsWith(String(u"..\\")) || e.StartsWith(String(u"../")));
}

// The upper bound matters because AssignSlots and MergeBaseList size vectors by the index, so one
// huge number in a list would ask for a huge allocation. Negative values pass through and are left
// to the callers, where -1 stands for a line without an index.
int32_t ParseIndex(const String& s) {
    const int32_t v = java::lang::JInteger::ParseInt(s);
    if (v > ResourceManager::MAX_SLOT_INDEX)
        throw core::FormatException(String::Concat({u"slot index out of range: ", s.view()}));
    return v;
}

int64_t Now() {
    return java::lang::JSystem::CurrentTimeMillis();
}

// The three lists of a kind's option pieces, as an image entry gives them.
struct ImageOptions {
    String file;
    bool bin = false, res = false;
    Image::Filter filter = Image::Filter::Default;
    Image::Format format = Image::Format::Default;
    String palette;
    int32_t queue = 0;
    // -1 means no group, and PlaceAtlasGroups skips such pictures. The option "@" gives group 0
    // and "@3" gives group 3.
    int32_t group = -1;
    int32_t w = 0, h = 0;
};

// The first comma piece is the file and the rest are options in any order; when two set the same
// field, the later one wins. For example "a.png,565,q-5,@3,320x240" gives format RGB565, queue -5,
// group 3, width 320 and height 240. The tests run from exact words to loose patterns, so a new
// option has to come before a pattern that would also match it.
ImageOptions ParseImageEntry(const String& entry, bool log = true) {
    ImageOptions o;
    const JArray<String> pieces = util::StringUtil::Split(entry, String(u","));
    o.file = pieces.size() > 0 ? pieces[0] : entry;
    bool unknown = false;
    for (int32_t i = 1; i < pieces.size(); ++i) {
        const String& raw = pieces[i];
        const String p = Lower(raw);
        if (p == u"bin") {
            o.bin = true;
        } else if (p == u"res") {
            o.res = true;
        } else if (p == u"pt") {
            o.filter = Image::Filter::Point;
        } else if (p == u"bi") {
            o.filter = Image::Filter::Bilinear;
        } else if (p == u"tri") {
            o.filter = Image::Filter::Trilinear;
        } else if (p == u"24") {
            o.format = Image::Format::RGB24;
        } else if (p == u"565") {
            o.format = Image::Format::RGB565;
        } else if (p == u"32") {
            o.format = Image::Format::ARGB32;
        } else if (p == u"4444") {
            o.format = Image::Format::ARGB4444;
        } else if (p.EndsWith(String(u".pal"))) {
            // Keeps the spelling of the list, not the lower-cased copy, because this name is
            // looked up in the archive. The suffix test comes before the size test, so "box.pal"
            // is not taken for a size on account of its x.
            o.palette = raw;
        } else if (p.StartsWith(String(u"q+")) || p.StartsWith(String(u"q-"))) {
            const int32_t n = java::lang::JInteger::ParseInt(p.Substring(2));
            // The sign is read from the second character and the number from the third on, so
            // "q+10" gives 10 and "q-10" gives -10.
            o.queue = p[1] == u'+' ? n : -n;
        } else if (p.Length() > 0 && p[0] == u'@') {
            o.group = p.Length() == 1 ? 0 : java::lang::JInteger::ParseInt(p.Substring(1));
        } else if (p.IndexOf(u'x') >= 0) {
            // A size with a leading e, such as "e640x480", counts only when the language hook is
            // set and returns 1; otherwise the width and height found so far stay. An entry can
            // therefore carry a general size followed by an e size that overrides it for that
            // language.
            const bool englishOnly = p[0] == u'e';
            const String size = englishOnly ? p.Substring(1) : p;
            const int32_t x1 = size.IndexOf(u'x');
            const int32_t x2 = size.IndexOf(u'x', x1 + 1);
            const int32_t w = java::lang::JInteger::ParseInt(size.Substring(0, x1));
            // A second x ends the height and what follows it is ignored: in "320x240x2" the x's
            // are at 3 and 7, so the height is the 3 characters from position 4, which is 240.
            const int32_t h = java::lang::JInteger::ParseInt(
                x2 < 0 ? size.Substring(x1 + 1) : size.Substring(x1 + 1, x2 - x1 - 1));
            const auto& lang = AppHooks::Get().languageGet;
            if (!englishOnly || (lang && lang() == 1)) {
                o.w = w;
                o.h = h;
            }
        } else {
            unknown = true;
        }
    }
    // An unknown option is only reported, and only when printing is on; the entry still loads with
    // the options that were understood.
    if (unknown && log && Config::PRINT)
        Log::Println(
            String::Concat({u"ｲﾒｰｼﾞのｵﾌﾟｼｮﾝが[bin][res][pt][bi][tri][24][32][565][4444][*.pal][q][@"
                            u"]のどれにも当てはまりません:",
                            entry.view()}));
    return o;
}

ByteArray WithPalette(ByteArray bytes, JarInflater& jar, const String& palette) {
    if (!bytes.IsNull() && !palette.IsNull())
        Image::OverwritePaletteData(bytes, jar.GetData(palette));
    return bytes;
}

// Turns a missing entry into an exception, so the Make methods handle it in the same catch block
// as a failed decode.
ByteArray ReadOrFail(JarInflater& jar, const String& file) {
    ByteArray b = jar.GetData(file);
    if (b.IsNull())
        throw core::IOException(String::Concat({u"no such entry: ", file.view()}));
    return b;
}

// Compares identity first, because a load may hand back the very object the slot already holds,
// and disposing it would ruin what is about to be stored.
template <typename T>
void DisposeReplaced(const Ref<T>& old, const Ref<T>& now) {
    if (old && old.get() != now.get())
        old->Dispose();
}

}  // namespace

// The state of one LoadStart: the three tasks' positions and the Seb file of
// each position, for sharing.
struct ResourceManager::Pass {
    bool first = true;
    std::array<int32_t, 3> pos{0, 0, 0};
    std::vector<String> sebFiles;
};

// The position in this table is the format number: MakeSound passes the index of the matching
// extension to LoadSound, which compares it with SOUND_OGG. Reordering the entries changes the
// formats.
const std::array<String, 7>& ResourceManager::SOUND_EXT() {
    static const std::array<String, 7> ext{u"mld", u"mmf", u"spf", u"mid", u"wav", u"jet", u"ogg"};
    return ext;
}

// The position is the kind number, which also indexes listFile_ and list_, so the order has to
// stay in step with the RES_ constants.
const std::array<String, 7>& ResourceManager::LIST_FILE() {
    static const std::array<String, 7> files{u"img.inf", u"seb.inf", u"snd.inf", u"fig.inf",
                                             u"act.inf", u"tex.inf", u"grp.inf"};
    return files;
}

ResourceManager::ResourceManager()
    : ResourceManager(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}

// A null name keeps the default for its kind, and a name without a dot gets the list extension, so
// "chr" becomes "chr.inf". An empty name stays empty, which makes LoadReady skip that kind.
ResourceManager::ResourceManager(const String& imgList, const String& sebList,
                                 const String& sndList, const String& figList,
                                 const String& actList, const String& texList,
                                 const String& grpList)
    : link_(core::New<ResourceLink>(this)) {
    listFile_ = LIST_FILE();
    const String given[7] = {imgList, sebList, sndList, figList, actList, texList, grpList};
    for (size_t k = 0; k < 7; ++k) {
        if (!given[k].IsNull())
            listFile_[k] = given[k];
        if (listFile_[k].Length() > 0 && listFile_[k].IndexOf(u'.') < 0)
            listFile_[k] = listFile_[k] + u".inf";
    }
    Init(false);
}

// Pictures hold link_ and may outlive the manager, so clearing the link's pointer is how they
// learn that it is gone. Seb objects hold a plain pointer to the manager instead, so each one in
// the array is cleared by hand, unless it now points to a different manager.
ResourceManager::~ResourceManager() {
    link_->manager = nullptr;
    for (int32_t i = 0; i < seb.size(); ++i)
        if (seb[i] && seb[i]->Resource == this)
            seb[i]->Resource = nullptr;
}

// Replaces the arrays with empty ones but does not call Dispose on the objects they held. The
// folder name, directory and list file names are kept, whatever the argument.
void ResourceManager::Init(bool keepFileList) {
    img = SebImages(0);
    seb = SebArray(0);
    sound = SoundArray(0);
    if (!keepFileList)
        for (auto& l : list_)
            l.clear();
    loaded_ = false;
    loadNum_ = 0;
    loadCnt_ = 0;
    customImages_ = SebCustomImages();
}

// A custom image hides the slot with the same number until it is disposed; then the slot's own
// picture shows again. A number outside the slots gives null. The pointer stays owned by the
// manager's containers, so callers must not delete it.
SebImage* ResourceManager::GetImage(int32_t texId) const {
    auto it = customImages_.find(texId);
    if (it != customImages_.end() && it->second && !it->second->IsDisposed())
        return it->second.get();
    return texId >= 0 && texId < img.size() ? img[texId].get() : nullptr;
}

// ---- names and progress ----

void ResourceManager::SetFolderName(const String& folderName) {
    if (folderName.IsNull()) {
        folderName_ = nullptr;
        return;
    }
    int32_t cut = folderName.LastIndexOf(u'.');
    if (cut < 0)
        cut = folderName.LastIndexOf(u'/');
    folderName_ = cut < 0 ? folderName : folderName.Substring(0, cut);
}

// Exactly one of the two groups is effective at a time: plain entries before loaded_ is set,
// prefixed ones after. Null and empty entries are effective in neither, which is how blank lines
// and unfilled slots get skipped.
bool ResourceManager::CheckFileEffective(const String& file) const {
    if (String::IsNullOrEmpty(file))
        return false;
    return IsLate(file) ? loaded_ : !loaded_;
}

// Only prefixed entries lose their folders, with both kinds of slash handled: "..\pics/a.png"
// becomes "a.png". When a slash is not found, LastIndexOf plus 1 is 0 and the text stays whole.
String ResourceManager::GetFileName(const String& file) {
    String f = file;
    if (IsLate(f)) {
        f = f.Substring(f.LastIndexOf(u'\\') + 1);
        f = f.Substring(f.LastIndexOf(u'/') + 1);
    }
    return f.IsNull() ? f : f.Trim();
}

// Adjusts the progress total by the difference in length, so replacing 10 lines with 4 lowers
// loadNum_ by 6 and the other kinds' share stays right. A type outside the lists throws from at().
void ResourceManager::SetLoadFileList(int32_t type, const JArray<String>& list) {
    auto& l = list_.at(size_t(type));
    const int32_t before = int32_t(l.size());
    l.clear();
    for (int32_t i = 0; i < list.size(); ++i)
        l.push_back(list[i].IsNull() ? list[i] : list[i].Trim());
    loadNum_ += int32_t(l.size()) - before;
}

// The product is taken in 64 bits so that a large count times 100 cannot overflow. 30 of 120 gives
// 25, and an empty total gives 0 instead of dividing by zero.
int32_t ResourceManager::GetProgLevel() const {
    const int32_t total = loadNum_.load();
    return total == 0 ? 0 : int32_t(int64_t(loadCnt_.load()) * 100 / total);
}

// ---- object makers ----

Ref<Image> ResourceManager::LoadImage(const ByteArray& src, Image::Format format,
                                      Image::Filter filterMode) {
    return Image::Load(src, format, filterMode);
}

Ref<Image> ResourceManager::LoadImage(const Ref<java::io::InputStream>& stream,
                                      Image::Format format, Image::Filter filterMode) {
    return Image::Load(stream, format, filterMode);
}

Ref<Seb> ResourceManager::LoadSeb(const ByteArray& src) {
    return core::New<Seb>(src);
}

Ref<Seb> ResourceManager::LoadSeb(const Ref<java::io::InputStream>& stream) {
    return core::New<Seb>(stream);
}

// Only the ogg format yields a sound; the others return null, which MakeSound has to handle.
Ref<util::SoundBase> ResourceManager::LoadSound(const String& file, int32_t format) {
    const String name = Config::ConvertExtension(file);
    if (format == SOUND_OGG)
        return util::SoundOGG::Load(name);
    return nullptr;
}

Ref<util::SoundBase> ResourceManager::LoadSound(const ByteArray&, int32_t) {
    throw core::Exception(String(u"loadSound:バイナリからのロードは対応していません。"));
}

Ref<util::SoundBase> ResourceManager::LoadSound(const Ref<java::io::InputStream>&, int32_t) {
    throw core::Exception(String(u"loadSound:ストリームからのロードは対応していません。"));
}

// ---- Load overloads ----

namespace {

// Closes an archive this manager opened, whatever the load did.
struct CloseAfter {
    const Ref<JarInflater>& jar;
    ~CloseAfter() {
        if (jar)
            jar->Close();
    }
};

}  // namespace

void ResourceManager::Load(const ByteArray& data, int32_t m3dVer) {
    const Ref<JarInflater> jar = core::New<JarInflater>(data);
    CloseAfter close{jar};
    LoadReady(jar);
    LoadStart(jar, m3dVer);
}

// The caller opened this archive, so it is left open here, unlike in the overloads that create
// their own.
void ResourceManager::Load(const Ref<JarInflater>& jar, int32_t m3dVer) {
    LoadReady(jar);
    LoadStart(jar, m3dVer);
}

void ResourceManager::Load(const String& directory, int32_t m3dVer) {
    const int32_t dot = directory.LastIndexOf(u'.');
    const Ref<JarInflater> jar =
        core::New<JarInflater>(dot < 0 ? directory : directory.Substring(0, dot));
    CloseAfter close{jar};
    LoadReady(jar);
    LoadStart(jar, m3dVer);
}

// The ids are stored before the load because MakeImage takes pictures from the record whenever
// rsId_ is not -1.
void ResourceManager::Load(int32_t rsId, int32_t rcId, int32_t m3dVer) {
    rsId_ = rsId;
    rcId_ = rcId;
    const Ref<JarInflater> jar = core::New<JarInflater>(util::RecordStore::ReadRecord(rsId, rcId));
    CloseAfter close{jar};
    LoadReady(jar);
    LoadStart(jar, m3dVer);
}

void ResourceManager::Load(const Ref<util::ModuleInfo>& module, const String& name) {
    const Ref<JarInflater> jar = core::New<JarInflater>(module, name);
    CloseAfter close{jar};
    LoadReady(jar);
    LoadStart(jar, 3);
}

void ResourceManager::LoadReady(const ByteArray& data) {
    const Ref<JarInflater> jar = core::New<JarInflater>(data);
    CloseAfter close{jar};
    LoadReady(jar);
}

void ResourceManager::LoadStart(const ByteArray& data, int32_t m3dVer) {
    const Ref<JarInflater> jar = core::New<JarInflater>(data);
    CloseAfter close{jar};
    LoadStart(jar, m3dVer);
}

// ---- reading the lists ----

void ResourceManager::LoadReady(const Ref<JarInflater>& jar) {
    if (loaded_)
        return;
    Dispose(false);
    const String dir = jar->GetDirectory();
    if (!dir.IsNull()) {
        directory_ = String::Concat({u"Data/", Config::ROOT_FOLDER.view(), dir.view()});
        if (folderName_.IsNull())
            SetFolderName(dir);
    }
    loadNum_ = 0;
    for (int32_t k = 0; k < RES_NUM; ++k)
        if (listFile_[size_t(k)].Length() > 0)
            ReadList(*jar, k);
}

// A list file that is not found leaves the kind empty, which is no error. Blank lines are kept,
// since each one still takes up a slot in AssignSlots.
void ResourceManager::ReadList(JarInflater& jar, int32_t kind) {
    auto& list = list_[size_t(kind)];
    list.clear();
    const Ref<java::io::InputStream> in = jar.GetInputStream(listFile_[size_t(kind)]);
    if (in) {
        const JArray<String> lines = util::StringUtil::LoadStringArray(*in);
        in->Close();
        list.reserve(size_t(lines.size()));
        for (int32_t i = 0; i < lines.size(); ++i)
            list.push_back(lines[i].IsNull() ? lines[i] : lines[i].Trim());
        const auto hooks = util::AssetReader::GetLanguageHooks();
        if (hooks.packFolders && !hooks.packFolders().IsNull())
            MergeBaseList(jar, kind, list);
    }
    loadNum_ += int32_t(list.size());
}

// Reads the same list again with the resource language switched off and appends the lines whose
// index the language's own list does not cover. A line without an index counts as one more than
// the line before it. If the list has "5<TAB>a" and then "b", 5 and 6 are marked, so base lines at
// 5 and 6 are dropped and one at 7 is added. An exception is logged and the lines gathered so far
// stay in use.
void ResourceManager::MergeBaseList(JarInflater& jar, int32_t kind, std::vector<String>& list) {
    const auto hooks = util::AssetReader::GetLanguageHooks();
    try {
        JArray<String> base;
        {
            // Switches the language back when the block ends, also on the early return or an
            // exception; otherwise the reads that follow would go on without the resource
            // language.
            struct Restore {
                const util::AssetReader::LanguageHooks& h;
                Restore(const util::AssetReader::LanguageHooks& hk) : h(hk) {
                    if (h.setUseResourceLanguage)
                        h.setUseResourceLanguage(false);
                }
                ~Restore() {
                    if (h.setUseResourceLanguage)
                        h.setUseResourceLanguage(true);
                }
            } restore(hooks);
            const Ref<java::io::InputStream> in = jar.GetInputStream(listFile_[size_t(kind)]);
            if (!in)
                return;
            base = util::StringUtil::LoadStringArray(*in);
            in->Close();
        }
        std::vector<bool> marked(256, false);
        int32_t running = 0;
        for (const String& line : list) {
            if (String::IsNullOrEmpty(line))
                continue;
            const int32_t tab = line.IndexOf(u'\t');
            if (tab >= 0)
                running = ParseIndex(line.Substring(0, tab).Trim());
            if (running < 0)
                throw core::FormatException(String(u"negative index"));
            if (size_t(running) >= marked.size())
                marked.resize(size_t(running) + 1, false);
            marked[size_t(running)] = true;
            ++running;
        }
        int32_t baseIndex = 0;
        for (int32_t i = 0; i < base.size(); ++i) {
            if (base[i].IsNull())
                continue;
            const String line = base[i].Trim();
            if (line.Length() == 0)
                continue;
            const int32_t tab = line.IndexOf(u'\t');
            if (tab >= 0)
                baseIndex = ParseIndex(line.Substring(0, tab).Trim());
            // An index past the end of marked was not used by the language's list, so it counts as
            // free. The size test has to come before the lookup.
            if (baseIndex < 0 || size_t(baseIndex) >= marked.size() || !marked[size_t(baseIndex)])
                list.push_back(line);
            ++baseIndex;
        }
    } catch (const std::exception& e) {
        Log::Info(&e);
    }
}

// ---- making the objects ----

void ResourceManager::LoadStart(const Ref<JarInflater>& jar, int32_t) {
    {
        std::lock_guard lock(AllLock());
        AllList().push_back(Ref<ResourceManager>(this));
    }
    Pass pass;
    // Fixed for the whole pass, as loaded_ itself changes at the end. Only a first pass parses
    // indexes and assigns slots; later passes find both lists and arrays already in slot order.
    pass.first = !loaded_;
    std::array<std::vector<int32_t>, 7> index;
    if (pass.first) {
        loadCnt_ = 0;
        for (size_t k = 0; k < 7; ++k) {
            // -1 marks a line without an index. "5<TAB>a.png" stores 5 here and leaves "a.png" in
            // the list, so the Make methods see no index.
            index[k].assign(list_[k].size(), -1);
            for (size_t i = 0; i < list_[k].size(); ++i) {
                const String& line = list_[k][i];
                if (line.IsNull() || line.IndexOf(u'\t') < 0)
                    continue;
                const JArray<String> pieces = util::StringUtil::Split(line, String(u"\t"));
                if (pieces.size() >= 2) {
                    index[k][i] = ParseIndex(pieces[0]);
                    list_[k][i] = pieces[1];
                }
            }
        }
        // Sized by line, not by slot: during the first pass an object sits at the position of its
        // line, and AssignSlots moves it afterwards.
        img = SebImages(int32_t(list_[RES_IMAGE].size()));
        seb = SebArray(int32_t(list_[RES_SEB].size()));
        sound = SoundArray(int32_t(list_[RES_SOUND].size()));
    }
    pass.sebFiles.assign(list_[RES_SEB].size(), String());
    // Each round is a separate UI-thread call, which lets that thread do other work in between.
    // The lambda writes to local variables and done is read straight after, so RunOnUiThread must
    // finish the lambda before it returns.
    for (bool done = false; !done;)
        core::Hooks::RunOnUiThread([&] { done = Step(pass, *jar); });
    if (pass.first)
        AssignSlots(index);
    // Has to follow AssignSlots, because it pairs list entries with pictures by slot number.
    // loaded_ is set last since CheckFileEffective consults it throughout the steps.
    ApplyOptionFiles(*jar);
    PlaceAtlasGroups();
    loaded_ = true;
}

// Returns true once the three object kinds are finished, and false when the time is used up.
// Positions live in the Pass, so the next call resumes where this one stopped. With a budget of
// 150 and pictures taking 60 ms each, the call ends after the third, at 180.
bool ResourceManager::Step(Pass& pass, JarInflater& jar) {
    const int64_t start = Now();
    const int32_t budget = yieldTime_.load();
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t n = int32_t(list_[size_t(k)].size());
        int32_t& pos = pass.pos[size_t(k)];
        while (pos < n) {
            const int32_t at = pos;
            bool made = false;
            if (CheckFileEffective(list_[size_t(k)][size_t(at)])) {
                if (k == RES_IMAGE)
                    made = MakeImage(pass, jar, at);
                else if (k == RES_SEB)
                    made = MakeSeb(pass, jar, at);
                else
                    made = MakeSound(at);
            }
            // Both counters move before the time check, so an early return does not repeat the
            // entry. Skipped and failed entries count as progress too, but only a made object
            // triggers the check.
            ++pos;
            ++loadCnt_;
            if (made && Now() - start >= budget)
                return false;
        }
    }
    return true;
}

// Picks the source in order: the record if one is set, then archive bytes for bin, then a file
// path for res, and otherwise archive bytes that may be swapped for an atlas picture. A
// std::exception inside the try block is logged and fails only this entry, so the pass goes on
// with the next.
bool ResourceManager::MakeImage(Pass& pass, JarInflater& jar, int32_t pos) {
    const ImageOptions o = ParseImageEntry(GetFileName(list_[RES_IMAGE][size_t(pos)]));
    try {
        Ref<Image> image;
        if (!pass.first && rsId_ == -1 && !o.res && !jar.Exist(o.file)) {
            throw core::IOException(String::Concat({u"no such entry: ", o.file.view()}));
        } else if (rsId_ != -1) {
            image = core::New<Image>(rsId_, rcId_, o.file, o.palette, o.format, o.filter);
        } else if (o.bin) {
            image = core::New<Image>(WithPalette(ReadOrFail(jar, o.file), jar, o.palette), o.format,
                                     o.filter);
        } else if (o.res) {
            const String dir = jar.GetDirectory();
            const String path = dir.IsNull() ? o.file : dir + o.file;
            image =
                core::New<Image>(util::ResourcePath::Confine(path), o.palette, o.format, o.filter);
        } else {
            const ByteArray bytes = ReadOrFail(jar, o.file);
            auto& atlas = ImageAtlasManager::GetInstance();
            // The name with its folder is tried first, so with folder "stage" the atlas is asked
            // for "stage/a.png" before plain "a.png". This lets sets with equal file names have
            // separate atlas entries.
            if (atlas.IsLoadAtlas()) {
                if (folderName_.Length() > 0)
                    image = atlas.LoadImageFromAtlas(folderName_ + u"/" + o.file, bytes);
                if (!image)
                    image = atlas.LoadImageFromAtlas(o.file, bytes);
            }
            // Decoded at its first use: a set is read in full, but a start
            // decodes only the pictures it shows.
            if (!image && picturesDeferred_.load())
                image = Image::LoadDeferred(WithPalette(bytes, jar, o.palette), o.format, o.filter);
            else if (!image)
                image = LoadImage(WithPalette(bytes, jar, o.palette), o.format, o.filter);
        }
        // The shared link is stored rather than the manager itself, so a picture that outlives the
        // manager finds a cleared pointer instead of a dangling one.
        image->Resource = link_;
        image->SetStandardResolution(o.w, o.h);
        if (o.bin)
            image->SetUseBin(true);
        image->BindAtlasId(o.group);  // the group; placed after the pass
        image->SetRenderQueue(o.queue);
        if (recordNameBits_ & 1)
            image->SetName(o.file);
        // The new picture is fully set up by now, so a failure further up leaves the old one in
        // its slot untouched.
        DisposeReplaced(img[pos], image);
        img[pos] = image;
        return true;
    } catch (const std::exception& e) {
        Log::Error(String::Concat({u"loadImageに失敗:", o.file.view()}), &e);
        return false;
    }
}

// Options are told apart by their first letter, in lower case only: "a.seb,u,c4" sets the first
// Reverse flag and a cache size of 4. Other letters are ignored.
bool ResourceManager::MakeSeb(Pass& pass, JarInflater& jar, int32_t pos) {
    const String entry = GetFileName(list_[RES_SEB][size_t(pos)]);
    const JArray<String> pieces = util::StringUtil::Split(entry, String(u","));
    const String file = pieces.size() > 0 ? pieces[0] : entry;
    bool u = false, v = false;
    int32_t cache = 0;
    for (int32_t i = 1; i < pieces.size(); ++i) {
        const String& p = pieces[i];
        if (p.Length() == 0)
            continue;
        if (p[0] == u'u')
            u = true;
        else if (p[0] == u'v')
            v = true;
        else if (p[0] == u'c')
            cache = java::lang::JInteger::ParseInt(p.Substring(1));
    }
    pass.sebFiles[size_t(pos)] = file;
    try {
        Ref<Seb> s;
        // A file already used at an earlier position of this pass is copied from that object,
        // which saves reading and parsing it again. Only the first match is looked at; if its
        // object failed to load, the file is read from the archive after all.
        for (int32_t i = 0; i < pos; ++i) {
            if (pass.sebFiles[size_t(i)] == file) {
                if (seb[i])
                    s = core::New<Seb>(*seb[i]);
                break;
            }
        }
        if (!s)
            s = LoadSeb(ReadOrFail(jar, file));
        if (recordNameBits_ & 2)
            s->SetName(file);
        s->Resource = this;
        s->Reverse(u, v);
        if (cache > 0)
            s->SetCacheSize(cache);
        DisposeReplaced(seb[pos], s);
        seb[pos] = s;
        return true;
    } catch (const std::exception& e) {
        Log::Error(String::Concat({u"loadSebに失敗:", file.view()}), &e);
        return false;
    }
}

// The extension is converted before matching, so the format belongs to the file that is really
// opened. A name ending in "ogg" gives format 6, its index in SOUND_EXT; an unknown ending is
// skipped without a log entry.
bool ResourceManager::MakeSound(int32_t pos) {
    const String name = Config::ConvertExtension(Lower(list_[RES_SOUND][size_t(pos)]));
    int32_t format = -1;
    for (int32_t f = 0; f < 7 && format < 0; ++f)
        if (name.EndsWith(SOUND_EXT()[size_t(f)]))
            format = f;
    if (format < 0)
        return false;
    try {
        const String path = util::ResourcePath::Confine(
            String::Concat({directory_.IsNull() ? u"" : directory_.view(), name.view()}));
        Ref<util::SoundBase> s = LoadSound(path, format);
        // Bit 4 of recordNameBits_ covers sounds, as 1 does pictures and 2 Seb objects. With it
        // set, a null sound becomes a logged error because there is nothing to name; without it,
        // the null is passed over silently.
        if (recordNameBits_ & 4) {
            if (!s)
                throw core::NullReferenceException(String::Concat({u"no sound for ", name.view()}));
            s->SetName(name);
        }
        if (!s)
            return false;
        DisposeReplaced(sound[pos], s);
        sound[pos] = s;
        return true;
    } catch (const std::exception& e) {
        Log::Error(String::Concat({u"loadSoundに失敗:", name.view()}), &e);
        return false;
    }
}

// Gives each line its final slot: explicit indexes first, then the remaining lines fill the lowest
// free slots in order. For lines a (3), b, c (3), d there are max(4, 3 + 1) = 4 slots; c takes 3
// from a, b gets 0, d gets 1, slot 2 stays empty and a's object is disposed.
void ResourceManager::AssignSlots(const std::array<std::vector<int32_t>, 7>& index) {
    for (size_t k = 0; k < 7; ++k) {
        const auto& idx = index[k];
        const size_t lines = idx.size();
        int32_t slots = int32_t(lines);
        for (int32_t i : idx) {
            if (i < -1)
                throw core::FormatException(String(u"slot index below -1"));
            slots = std::max(slots, i + 1);
        }
        std::vector<int32_t> lineOfSlot(static_cast<size_t>(slots), -1);
        std::vector<int32_t> slotOfLine(lines, -1);
        for (size_t i = 0; i < lines; ++i) {
            if (idx[i] < 0)
                continue;
            const int32_t earlier = lineOfSlot[size_t(idx[i])];
            if (earlier >= 0)
                slotOfLine[size_t(earlier)] = -1;  // the later line wins
            lineOfSlot[size_t(idx[i])] = int32_t(i);
            slotOfLine[i] = idx[i];
        }
        std::vector<bool> held(static_cast<size_t>(slots), false);
        for (int32_t i : idx)
            if (i >= 0)
                held[size_t(i)] = true;
        size_t next = 0;
        for (size_t i = 0; i < lines; ++i) {
            if (idx[i] >= 0)
                continue;
            // Cannot run past the end: each line holds at most one slot and this one holds none
            // yet, so fewer than lines slots are taken, and slots is at least lines.
            while (held[next])
                ++next;
            held[next] = true;
            lineOfSlot[next] = int32_t(i);
            slotOfLine[i] = int32_t(next);
        }
        std::vector<String> bySlot(static_cast<size_t>(slots));
        for (int32_t s = 0; s < slots; ++s)
            if (lineOfSlot[size_t(s)] >= 0)
                bySlot[size_t(s)] = list_[k][size_t(lineOfSlot[size_t(s)])];
        list_[k] = std::move(bySlot);
        // Generic because the three object arrays differ in type. It reads by line and writes by
        // slot into a fresh array, since moving in place could overwrite objects not yet moved.
        // The other four kinds have only their list reordered.
        auto move = [&](auto& array) {
            using Array = std::decay_t<decltype(array)>;
            Array out(slots);
            for (size_t i = 0; i < lines; ++i) {
                if (!array[int32_t(i)])
                    continue;
                if (slotOfLine[i] >= 0)
                    out[slotOfLine[i]] = array[int32_t(i)];
                else
                    array[int32_t(i)]->Dispose();  // dropped by a later line of its index
            }
            array = out;
        };
        if (k == RES_IMAGE)
            move(img);
        else if (k == RES_SEB)
            move(seb);
        else if (k == RES_SOUND)
            move(sound);
    }
}

// LoadOptimize receives the whole picture array, so this runs after the pass has made its
// pictures. Names without a dot are skipped, as are pictures whose option file is not in the
// archive.
void ResourceManager::ApplyOptionFiles(JarInflater& jar) {
    for (int32_t s = 0; s < img.size(); ++s) {
        if (!img[s])
            continue;
        const String file = GetFileName(list_[RES_IMAGE][size_t(s)]);
        if (file.IsNull() || file.IndexOf(u'.') < 0)
            continue;
        const String opt = Image::GetOptionFile(file);
        if (jar.Exist(opt))
            img[s]->LoadOptimize(jar.GetData(opt), img);
    }
}

// Collects pictures that have a group but no valid region yet, so a later pass leaves those
// already placed alone. Within a group they keep slot order, and all groups are placed in a single
// UI-thread call.
void ResourceManager::PlaceAtlasGroups() {
    std::map<int32_t, std::vector<Ref<Image>>> groups;  // ascending ids
    for (int32_t s = 0; s < img.size(); ++s)
        if (img[s] && img[s]->ImageAtlasId() != -1 && !img[s]->GetAtlasRegion().Valid)
            groups[img[s]->ImageAtlasId()].push_back(img[s]);
    if (groups.empty())
        return;
    core::Hooks::RunOnUiThread([&] {
        for (const auto& [id, images] : groups)
            ImageAtlasManager::GetInstance().ImageToAtlas(
                id, 1, -1, JArray<Ref<Image>>::CopyOf(images.data(), int32_t(images.size())),
                String());
    });
}

}  // namespace tovel::vanta::ui
