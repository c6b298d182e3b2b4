/*
 * Keeps numbered records as files of a storage folder or, in preference mode, as entries of a byte
 * store, two generations each. Setup must run before a store is opened, since stores take the root
 * storage then. WriteRecord encodes a payload and passes it to PutKeepingPrevious, which writes it
 * at once or, while a WriteHold stands, queues it in memory. Reads ask that queue first, then the
 * store, and decode what they get. Writes outside the queue, removals and listings empty it first.
 * Mode, root, resource list and queue are shared by all store objects, so two objects of one store
 * see the same records.
 */
#include "framework/resource/RecordStore.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/core/PhoneSide.h"
#include "framework/core/TovelException.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/HostErrors.h"
#include "framework/resource/RecordFile.h"
#include "host/api/Host.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using tovel::common::cfg::Config;

namespace {

// Class-wide state. It is set at start (and when a contained application is
// entered) while worker threads may be reading records, hence the lock.
struct State {
    std::mutex mu;
    // Null until Setup has run; RootStorage raises instead of handing the null out.
    Ref<Storage> root;
    bool usePreference = false;
    // Null means store 1 is an ordinary writable store; a list, once set, turns it into read-only
    // resources.
    JArray<String> resourceFiles;
    RecordStoreListener* listener = nullptr;
    // Set once CheckTestData has found store 0 empty, whatever follows, so the question comes up
    // at most once until ResetForTest.
    bool testDataDialog = false;
};

// Built on first call, so static initialisers elsewhere can use it whatever order they run in.
State& S() {
    static State state;
    return state;
}

// Returns a copy and drops the lock, so a caller may take the holds' lock afterwards. The mode can
// change between two calls; code that needs one answer throughout keeps the result in a local.
bool UsePreference() {
    std::lock_guard lock(S().mu);
    return S().usePreference;
}

JArray<String> ResourceFiles() {
    std::lock_guard lock(S().mu);
    return S().resourceFiles;
}

// On the phone the records live in the plug-in's store; elsewhere in the host's.
host::ByteStore& Prefs() {
    if (core::PlatformEnvironment::OnPhone()) {
        host::ByteStore* phone = core::Hooks::Get().pluginPreferences();
        if (!phone)
            throw core::InvalidOperationException(
                String(u"The plug-in's preferences are missing."));
        return *phone;
    }
    return core::HostContext::Require().GetByteStore();
}

// A view, not a copy: the array must outlive the call the span is passed to.
std::span<const uint8_t> Span(const ByteArray& a) {
    return {a.data(), size_t(a.size())};
}

ByteArray FromVector(const std::vector<uint8_t>& v) {
    return ByteArray::CopyOf(v.data(), int32_t(v.size()));
}

// Leaves a name that already has the extension alone: "title" and "title.dat" both give
// "title.dat".
String WithDat(const String& name) {
    return name.EndsWith(String(u".dat")) ? name : name + u".dat";
}

// The writes a WriteHold keeps, in the order first made. Its lock is taken
// before the class-wide one, never while that one is held.
struct Kept {
    // The mode when the write was made. A kept write goes there even if the mode is switched
    // before the hold ends.
    bool prefs = false;
    Ref<Storage> storage;  // in file mode
    String name;
    String previous;
    // Already encoded (checksum added, scrambled), so writing it later needs neither the store
    // object nor its key.
    ByteArray stored;
};

// One queue for the whole process. Entries are added only while depth is above 0, and the release
// that brings depth to 0 empties it.
struct Holds {
    std::mutex mu;
    int depth = 0;
    std::vector<Kept> kept;
};

Holds& H() {
    static Holds holds;
    return holds;
}

// Names alone don't identify a record, because another application's storage uses the same ones
// ("0005"). There is one preference store, so there the mode is enough; files are compared by the
// identity of the Storage object.
bool SamePlace(const Kept& k, bool prefs, const Storage* storage) {
    return k.prefs == prefs && (prefs || k.storage.get() == storage);
}

void WriteThrough(const Kept& k) {
    if (k.prefs) {
        HostCall([&] {
            Prefs().PutKeepingPrevious(k.name.ToUtf8(), k.previous.ToUtf8(), Span(k.stored));
            return 0;
        });
    } else {
        k.storage->WriteKeepingPrevious(k.name, k.previous, k.stored);
    }
}

// With the holds' lock held. Written in order; a failure drops the rest.
void WriteKept(std::vector<Kept>& kept) {
    // The queue is emptied before the first write, so after a failure the next operation does not
    // run into the same entries again.
    std::vector<Kept> todo;
    todo.swap(kept);
    for (const Kept& k : todo)
        WriteThrough(k);
}

// Makes the store match what callers believe they wrote, before an operation that bypasses the
// queue. Standing holds stay in force: writes made after this are kept again.
void WriteAllKept() {
    std::lock_guard lock(H().mu);
    WriteKept(H().kept);
}

constexpr int32_t kDialogYesNo = 3;
constexpr int32_t kButtonYes = 4;

}  // namespace

RecordStore::RecordStore(int32_t rsId) : RecordStore(rsId, RootStorage(), ByteArray()) {}

// A null key stands for the global one, looked up by Key() at each use.
RecordStore::RecordStore(int32_t rsId, Ref<Storage> storage, ByteArray key)
    : rsId_(rsId), storage_(std::move(storage)), encryptionKey_(std::move(key)) {
    if (rsId < 0 || rsId >= RSTORE_MAX)
        throw core::ArgumentOutOfRangeException(String(u"rsId"));
}

// The folder is opened before the lock is taken, so readers of the shared state don't wait for it.
// Stores opened earlier keep the storage they were given.
bool RecordStore::Setup() {
    Ref<Storage> root = Storage::Open(Storage::MEDIA_RECORDSTORE, false, String());
    std::lock_guard lock(S().mu);
    S().root = std::move(root);
    return true;
}

Ref<Storage> RecordStore::RootStorage() {
    std::lock_guard lock(S().mu);
    if (!S().root)
        throw core::InvalidOperationException(String(u"RecordStore::Setup has not run."));
    return S().root;
}

void RecordStore::SetPreferenceMode(bool use) {
    const bool on = use && Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::VANTA_EDITOR;
    std::lock_guard lock(S().mu);
    S().usePreference = on;
}

bool RecordStore::IsPreferenceMode() {
    return UsePreference();
}

void RecordStore::SetResourceFiles(const JArray<String>& files) {
    std::lock_guard lock(S().mu);
    S().resourceFiles = files;
}

// Arrays have a fixed length, so a longer one replaces the old; code still holding the old array
// sees no change. The returned id is the record number in store 1: with three files listed, the
// new one is record 3.
int32_t RecordStore::CreateResource(const String& file) {
    std::lock_guard lock(S().mu);
    JArray<String>& list = S().resourceFiles;
    JArray<String> grown(list.size() + 1);
    std::copy(list.begin(), list.end(), grown.data());
    grown[list.size()] = file;
    list = grown;
    return list.Length() - 1;
}

// Grows the list only when id lies past its end: id 5 on a list of two gives six elements, with 2
// to 4 left at their default until registered. An id inside the list replaces that name in place.
void RecordStore::RegistResource(int32_t id, const String& file) {
    if (id < 0)
        core::ThrowIndexOutOfRange();
    std::lock_guard lock(S().mu);
    JArray<String>& list = S().resourceFiles;
    if (id >= list.size()) {
        JArray<String> grown(id + 1);
        std::copy(list.begin(), list.end(), grown.data());
        list = grown;
    }
    list[id] = file;
}

String RecordStore::GetResourceFile(int32_t id) {
    JArray<String> list = ResourceFiles();
    if (list.IsNull() || id < 0 || id >= list.Length())
        return String();
    return list[id];
}

String RecordStore::GetFileName(int32_t rsId, int32_t rcId) {
    if (rsId == 1) {
        JArray<String> list = ResourceFiles();
        if (!list.IsNull())
            return WithDat(list[rcId]);
    }
    return RecordFile::Name(rsId, rcId);
}

// Every call builds a new object. The test-data check runs before the store is handed out, so the
// caller's first read already sees seeded records; in a debug build it may put up a dialog.
Ref<RecordStore> RecordStore::OpenRecordStore(int32_t rsId) {
    Ref<RecordStore> store(new RecordStore(rsId, RootStorage(), ByteArray()));
    CheckTestData(*store);
    return store;
}

Ref<RecordStore> RecordStore::OpenRecordStore(int32_t rsId, const String& assemblyName,
                                              const ByteArray& encryptionKey) {
    Ref<Storage> storage = String::IsNullOrEmpty(assemblyName)
                               ? RootStorage()
                               : Storage::Open(Storage::MEDIA_RECORDSTORE, false, assemblyName);
    Ref<RecordStore> store(new RecordStore(rsId, storage, encryptionKey));
    CheckTestData(*store);
    return store;
}

void RecordStore::WriteRecord(int32_t rsId, int32_t rcId, const ByteArray& data) {
    OpenRecordStore(rsId)->WriteRecord(rcId, data);
}

ByteArray RecordStore::ReadRecord(int32_t rsId, int32_t rcId) {
    return OpenRecordStore(rsId)->ReadRecord(rcId);
}

void RecordStore::SetListener(RecordStoreListener* listener) {
    std::lock_guard lock(S().mu);
    S().listener = listener;
}

RecordStoreListener* RecordStore::GetListener() {
    std::lock_guard lock(S().mu);
    return S().listener;
}

// Asked afresh by each operation, so setting or clearing the resource list also changes stores 1
// that are already open.
bool RecordStore::ResourceMode() const {
    return rsId_ == 1 && !ResourceFiles().IsNull();
}

ByteArray RecordStore::Key() const {
    return encryptionKey_.IsNull() ? Encrypter::GetEncryptionKey() : encryptionKey_;
}

// For operations where a bad number is a caller's error. ExistRecord, HasContent and GetRecordSize
// answer false or -1 for the same numbers instead.
void RecordStore::CheckRecord(int32_t rcId) const {
    if (rcId < 0 || rcId >= RecordFile::RECORD_MAX)
        throw core::ArgumentOutOfRangeException(String(u"rcId"));
}

namespace {
// While an input replay records or plays, the stores stay as the run found
// them; their writes go to the storage's shadow store.
bool Replaying() {
    return core::Hooks::Get().actionReplayMode() != 0;
}
}  // namespace

// Replaces the content without keeping a previous generation; only empty place-holders and
// PromotePrevious want that. The queue is written first, or an older kept write of the same name
// would land on top of this one when the hold ends.
void RecordStore::Put(const String& name, const ByteArray& stored) {
    WriteAllKept();
    if (UsePreference() && Replaying()) {
        // The prefix keeps preference keys apart from other names in the shadow store.
        Storage::ShadowWrite("prefs:" + name.ToUtf8(), Span(stored));
        return;
    }
    if (UsePreference()) {
        HostCall([&] {
            Prefs().Put(name.ToUtf8(), Span(stored));
            return 0;
        });
    } else {
        storage_->Write(name, stored);
    }
}

RecordStore::WriteHold::WriteHold() {
    std::lock_guard lock(H().mu);
    ++H().depth;
}

// An exception leaving a destructor would end the program, so it is logged here. A caller that
// must know whether the writes succeeded calls Release itself.
RecordStore::WriteHold::~WriteHold() {
    try {
        Release();
    } catch (const std::exception& e) {
        Log::Info(&e);
    }
}

void RecordStore::WriteHold::Release() {
    if (!held_)
        return;
    // Cleared before anything can throw, so that a second Release, or the destructor after a
    // failed one, does not lower the depth twice.
    held_ = false;
    std::lock_guard lock(H().mu);
    // Holds nest: with two standing, the first release only brings the depth to 1 and the second
    // writes. The lock stays held while writing, so other threads' reads wait instead of missing
    // records that are no longer queued and not yet stored.
    if (--H().depth == 0)
        WriteKept(H().kept);
}

void RecordStore::PutKeepingPrevious(const String& name, const String& previous,
                                     const ByteArray& stored) {
    // Read once, so the replay test, the queue entry and the write agree on one mode.
    const bool prefs = UsePreference();
    if (prefs && Replaying()) {
        Storage::ShadowWrite("prefs:" + name.ToUtf8(), Span(stored));
        return;
    }
    Kept write{prefs, prefs ? Ref<Storage>() : storage_, name, previous, stored};
    std::lock_guard lock(H().mu);
    // A replay's writes go to the storage's shadow, as they are made.
    if (H().depth > 0 && !Replaying()) {
        // A later write replaces the bytes but keeps its place in the order. Writing A, B and C to
        // record 5 under one hold costs one write of C, and the previous generation becomes what
        // stood before the hold, not B.
        for (Kept& k : H().kept)
            if (SamePlace(k, prefs, storage_.get()) && k.name == name) {
                k.stored = stored;
                return;
            }
        H().kept.push_back(std::move(write));
        return;
    }
    // Done with the holds' lock held, so it can't interleave with a queue being written out.
    WriteThrough(write);
}

// True only when *out was filled. False sends the caller to the store, which by then holds the
// generation asked for: with a write of "0005" kept, asking for "0005.prev" writes it out and so
// moves the old "0005" there. Even a mere Has on a previous name can therefore cause a write.
bool RecordStore::ReadKept(const String& name, ByteArray* out) {
    const bool prefs = UsePreference();
    std::lock_guard lock(H().mu);
    for (auto it = H().kept.begin(); it != H().kept.end(); ++it) {
        if (!SamePlace(*it, prefs, storage_.get()))
            continue;
        if (it->name == name) {
            // Reads unscramble in place.
            *out = it->stored.Clone();
            return true;
        }
        if (it->previous == name) {
            // The previous generation is the one the write will rotate aside.
            WriteThrough(*it);
            // Erased only after the write succeeded; if it throws, the entry stays queued. Erasing
            // invalidates the iterator, hence the return right after.
            H().kept.erase(it);
            return false;
        }
    }
    return false;
}

// An empty file or entry counts as present, which is how AddRecord's place-holder differs from a
// missing record.
bool RecordStore::Has(const String& name) {
    if (ByteArray kept; ReadKept(name, &kept))
        return true;
    if (UsePreference())
        return HostCall([&] { return Prefs().Get(name.ToUtf8()).has_value(); });
    return storage_->Exists(name);
}

// Missing and empty both come back as an empty array, never null; ask Has to tell them apart. The
// caller may change the result, and decoding does.
ByteArray RecordStore::Get(const String& name) {
    if (ByteArray kept; ReadKept(name, &kept))
        return kept;
    ByteArray bytes;
    if (UsePreference()) {
        auto value = HostCall([&] { return Prefs().Get(name.ToUtf8()); });
        if (value)
            bytes = FromVector(*value);
    } else {
        bytes = storage_->Read(name);
    }
    return bytes.IsNull() ? ByteArray(0) : bytes;
}

// Tries name, then name-2 up to name-1000, and raises IOException when all are taken. Testing for
// a free name and writing it is a single call to the store, whose false means taken.
String RecordStore::PutNew(const String& name, const ByteArray& stored) {
    WriteAllKept();
    constexpr int32_t kNamesTried = 1000;
    for (int32_t n = 1; n <= kNamesTried; ++n) {
        const String candidate = n == 1 ? name : name + u"-" + String::FromUtf8(std::to_string(n));
        bool written = false;
        if (UsePreference() && Replaying()) {
            Storage::ShadowWrite("prefs:" + candidate.ToUtf8(), Span(stored));
            written = true;
        } else if (UsePreference()) {
            written = HostCall([&] { return Prefs().PutNew(candidate.ToUtf8(), Span(stored)); });
        } else {
            written = storage_->WriteNew(candidate, stored);
        }
        if (written)
            return candidate;
    }
    throw core::IOException(String(u"No free name to keep a copy as ") + name);
}

// A kept write must reach the store before the removal, or ending the hold would bring the record
// back.
void RecordStore::Remove(const String& name) {
    WriteAllKept();
    if (UsePreference() && Replaying()) {
        Storage::ShadowDelete("prefs:" + name.ToUtf8());
        return;
    }
    if (UsePreference()) {
        HostCall([&] {
            Prefs().Remove(name.ToUtf8());
            return 0;
        });
    } else {
        storage_->Delete(name);
    }
}

// Lists everything in the place, including other stores' records, previous generations and copies
// kept aside, so callers filter with NumberOf or Parse. Writing the queue first makes records that
// exist only in memory show up.
JArray<String> RecordStore::Names() {
    WriteAllKept();
    if (!UsePreference())
        return storage_->GetFiles();
    std::vector<std::string> keys = HostCall([&] { return Prefs().Keys(); });
    JArray<String> out(int32_t(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i)
        out[int32_t(i)] = String::FromUtf8(keys[i]);
    return out;
}

bool RecordStore::KeepAside(int32_t rcId, const String& name) {
    return KeepAside(rcId, name, Generation::Current);
}

bool RecordStore::KeepAside(int32_t rcId, const String& name, Generation which) {
    CheckRecord(rcId);
    if (which == Generation::None)
        return false;
    // The bytes are copied without decoding, so a record that no longer reads can be kept as well.
    ByteArray stored = Get(which == Generation::Current ? RecordFile::Name(rsId_, rcId)
                                                        : RecordFile::PreviousName(rsId_, rcId));
    if (stored.Length() == 0)
        return false;
    PutNew(name, stored);
    return true;
}

// NumberOf gives -1 for foreign names, which adds 0 and leaves the count alone. Records 0 and 7
// give 8. Each call lists the whole place, so loops keep their own count.
int32_t RecordStore::GetNumRecords() {
    if (ResourceMode())
        return 0;
    int32_t count = 0;
    for (const String& name : Names())
        count = std::max(count, RecordFile::NumberOf(name, rsId_) + 1);
    return count;
}

bool RecordStore::ExistRecord(int32_t rcId) {
    if (ResourceMode())
        return true;
    if (rcId < 0 || rcId >= RecordFile::RECORD_MAX)
        return false;
    return Has(RecordFile::Name(rsId_, rcId)) || Has(RecordFile::PreviousName(rsId_, rcId));
}

// Length tells a place-holder (0 bytes) from a written record, which has at least its 8-byte
// checksum even when the payload is empty.
bool RecordStore::HasContent(int32_t rcId) {
    if (ResourceMode() || rcId < 0 || rcId >= RecordFile::RECORD_MAX)
        return false;
    return Get(RecordFile::Name(rsId_, rcId)).Length() > 0 ||
           Has(RecordFile::PreviousName(rsId_, rcId));
}

// rcId must lie past the last record, because Put would replace an existing one without keeping
// its content. Callers pass a count, so only the upper bound needs a test.
void RecordStore::AddEmptyAt(int32_t rcId) {
    if (rcId >= RecordFile::RECORD_MAX)
        throw core::ArgumentOutOfRangeException(
            String(u"A record store holds at most 1000 records."));
    Put(RecordFile::Name(rsId_, rcId), ByteArray(0));
}

// Appends after the highest number and never fills a gap: with records 0 and 7 the new one is 8.
int32_t RecordStore::AddRecord(int32_t /*size*/) {
    if (ResourceMode())
        return -1;
    const int32_t rcId = GetNumRecords();
    AddEmptyAt(rcId);
    return rcId;
}

// The place-holder is stored first and the write then rotates it aside, which is why a previous
// generation can be empty. If the write fails, the empty record stays.
int32_t RecordStore::AddRecord(const ByteArray& data) {
    if (ResourceMode())
        return -1;
    const int32_t rcId = AddRecord(0);
    WriteRecord(rcId, data);
    return rcId;
}

void RecordStore::WriteRecord(int32_t rcId, const ByteArray& data) {
    // The temporary array takes the clearing done by the other overload, so the caller's own
    // handle is untouched.
    WriteRecord(rcId, JArray<ByteArray>{data});
}

void RecordStore::WriteRecord(int32_t rcId, const JArray<ByteArray>& data) {
    if (ResourceMode())
        return;
    CheckRecord(rcId);
    // The payload is taken out before the element is cleared, and the element is cleared before
    // the null test, so it is gone even when the write raises. The early returns above leave it in
    // place.
    const ByteArray payload = data[0];
    data[0] = ByteArray();
    if (payload.IsNull())
        core::ThrowNullReference();
    PutKeepingPrevious(RecordFile::Name(rsId_, rcId), RecordFile::PreviousName(rsId_, rcId),
                       RecordFile::Encode(payload.data(), size_t(payload.Length()), Key()));
}

ByteArray RecordStore::DecodeCurrent(int32_t rcId) {
    ByteArray stored = Get(RecordFile::Name(rsId_, rcId));
    // Only a record never written is empty: every write stores a checksum
    // and leaves a previous generation behind.
    if (stored.Length() == 0 && Has(RecordFile::PreviousName(rsId_, rcId)))
        throw IllegalFileException(String(u"Record file is empty"));
    // Zero bytes with no previous generation decode to an empty payload; the same zero bytes
    // beside "0005.prev" have already raised above.
    return RecordFile::Decode(stored, Key());
}

ByteArray RecordStore::ReadRecord(int32_t rcId) {
    // Packaged files are plain: no checksum is tested and no key applied.
    if (ResourceMode())
        return Storage::Read(Storage::MEDIA_RESOURCE, false, WithDat(ResourceFiles()[rcId]));
    CheckRecord(rcId);
    if (Has(RecordFile::Name(rsId_, rcId)))
        return DecodeCurrent(rcId);
    // Reached when a write was cut between its two renames, or when the record doesn't exist; then
    // Get gives an empty array, which Decode returns as it is.
    return RecordFile::Decode(Get(RecordFile::PreviousName(rsId_, rcId)), Key());
}

ByteArray RecordStore::ReadGeneration(int32_t rcId, Generation which) {
    CheckRecord(rcId);
    if (which == Generation::None)
        return ByteArray(0);
    if (which == Generation::Current)
        return DecodeCurrent(rcId);
    return RecordFile::Decode(Get(RecordFile::PreviousName(rsId_, rcId)), Key());
}

bool RecordStore::PromotePrevious(int32_t rcId, const String& keptName) {
    if (ResourceMode())
        return false;
    CheckRecord(rcId);
    const String name = RecordFile::Name(rsId_, rcId);
    const String prevName = RecordFile::PreviousName(rsId_, rcId);
    // Asking for the previous name also writes out a kept write of this record, so both
    // generations are read from the store as they now stand. Length 0 covers a missing file and a
    // place-holder alike.
    const ByteArray previous = Get(prevName);
    if (previous.Length() == 0)
        return false;
    // Decode unscrambles in place; the copy written stays as stored.
    try {
        RecordFile::Decode(previous.Clone(), Key());
    } catch (const IllegalFileException&) {
        return false;
    }
    // The previous file stays as it is throughout: a stop at any point leaves
    // it whole, and the next write rotates the good copy into its place.
    if (Has(name))
        PutNew(keptName, Get(name));
    // Plain Put on purpose: PutKeepingPrevious would move the damaged current file over the only
    // good generation.
    Put(name, previous);
    return true;
}

// Four outcomes: a readable current file gives Current; a missing one with a previous gives
// Previous; a damaged one with a readable, non-empty previous gives Previous and currentDamaged;
// neither file gives None and an empty payload. Other combinations raise.
RecordStore::RecordRead RecordStore::ReadRecordGenerations(int32_t rcId) {
    RecordRead out;
    if (ResourceMode()) {
        out.data = ReadRecord(rcId);
        out.from = Generation::Current;
        return out;
    }
    CheckRecord(rcId);
    const String name = RecordFile::Name(rsId_, rcId);
    const String prevName = RecordFile::PreviousName(rsId_, rcId);
    if (Has(name)) {
        try {
            out.data = DecodeCurrent(rcId);
            out.from = Generation::Current;
            // The empty previous file is the place-holder a first write rotates.
            if (const ByteArray previous = Get(prevName); previous.Length() > 0) {
                // Decoded only to learn whether it reads; the payload is dropped. Its error is
                // caught here so that it can't pass for damage to the current file in the outer
                // handler.
                try {
                    RecordFile::Decode(previous, Key());
                } catch (const IllegalFileException&) {
                    out.previousDamaged = true;
                }
            }
            return out;
        } catch (const IllegalFileException& e) {
            if (!Has(prevName))
                throw;
            // Control leaves the handler and goes on to the fallback below. The message is copied
            // because the exception ends with the handler.
            out.currentDamaged = true;
            out.currentError = e.Message();
        }
    } else if (!Has(prevName)) {
        out.data = ByteArray(0);
        return out;
    }
    if (out.currentDamaged) {
        // The current one's error is the one the player hears of. An empty
        // previous file is the place-holder of a record's first write, no
        // generation to offer.
        ByteArray previous;
        try {
            previous = RecordFile::Decode(Get(prevName), Key());
        } catch (const IllegalFileException&) {
            throw IllegalFileException(out.currentError);
        }
        if (previous.Length() == 0)
            throw IllegalFileException(out.currentError);
        out.data = previous;
    } else {
        // With the current file missing there is no earlier error to report, so the previous one's
        // own error passes through.
        out.data = RecordFile::Decode(Get(prevName), Key());
    }
    out.from = Generation::Previous;
    return out;
}

void RecordStore::RemoveLastRecord() {
    if (ResourceMode())
        return;
    const int32_t count = GetNumRecords();
    if (count > 0) {
        // Both generations go, because a previous one left behind would still count as the record
        // and be read. With records 0 and 7 the count drops from 8 to 1.
        Remove(RecordFile::Name(rsId_, count - 1));
        Remove(RecordFile::PreviousName(rsId_, count - 1));
    }
}

void RecordStore::RemoveAllRecord() {
    if (ResourceMode())
        return;
    // Only this store's records: the folder and the preferences are shared
    // with the other stores (store 0 holds the saves).
    for (const String& name : Names()) {
        if (RecordFile::NumberOf(name, rsId_) >= 0)
            Remove(name);
    }
}

// Looks at the current generation only: 0 for a place-holder, -1 when it is missing even if a
// previous one exists. The size of a kept write is taken from memory, so asking doesn't force it
// out.
int32_t RecordStore::GetRecordSize(int32_t rcId) {
    if (ResourceMode())
        return 0;
    if (rcId < 0 || rcId >= RecordFile::RECORD_MAX)
        return -1;
    const String name = RecordFile::Name(rsId_, rcId);
    if (ByteArray kept; ReadKept(name, &kept))
        return kept.Length();
    if (UsePreference()) {
        auto value = HostCall([&] { return Prefs().Get(name.ToUtf8()); });
        return value ? int32_t(value->size()) : -1;
    }
    return storage_->GetSize(name);
}

ByteArray RecordStore::ReadAllRecords(const JArray<int32_t>& exclude, bool compress) {
    Ref<RecordStore> store = OpenRecordStore(0);
    const int32_t count = store->GetNumRecords();
    std::vector<RecordFile::Entry> entries;
    for (int32_t rcId = 0; rcId < count; ++rcId) {
        if (std::find(exclude.begin(), exclude.end(), rcId) != exclude.end())
            continue;
        // A gap reads as an empty payload and gets an entry too: records 0 and 2 give three
        // entries. Payloads are decoded, so the dump doesn't depend on the store's key. One
        // damaged record raises and ends the dump.
        entries.push_back(RecordFile::Entry{rcId, store->ReadRecord(rcId)});
    }
    return RecordFile::BuildDump(entries, compress);
}

void RecordStore::WriteAllRecords(const ByteArray& data) {
    Ref<RecordStore> store = OpenRecordStore(0);
    const std::vector<RecordFile::Entry> entries = RecordFile::ParseDump(data);
    int32_t count = store->GetNumRecords();
    for (const RecordFile::Entry& e : entries) {
        // Fills the gap up to the entry: with 3 records and entry 5, place-holders 3, 4 and 5 are
        // added and then 5 is written. ParseDump limits numbers to 0..999, so the 1000-record
        // limit isn't hit. Records the dump doesn't mention stay as they are.
        while (e.rcId >= count)
            store->AddEmptyAt(count++);
        store->WriteRecord(e.rcId, e.data);
    }
}

// Runs in file mode only, the mode that reads the files it creates. All entries are read into
// memory before the first one is removed.
void RecordStore::PreferencesToFile() {
    WriteAllKept();
    if (UsePreference())
        return;
    Ref<Storage> root = RootStorage();
    std::vector<std::pair<String, ByteArray>> taken;
    {
        std::vector<std::string> keys = HostCall([&] { return Prefs().Keys(); });
        // Counts all keys, not just record names; with fewer than four nothing is moved.
        if (keys.size() < 4)
            return;
        for (const std::string& key : keys) {
            String name = String::FromUtf8(key);
            // Only canonical names such as "2017" move; previous generations and copies stay in
            // the preferences.
            if (!RecordFile::Parse(name))
                continue;
            auto value = HostCall([&] { return Prefs().Get(key); });
            taken.emplace_back(name, value ? FromVector(*value) : ByteArray(0));
        }
    }
    for (const auto& item : taken) {
        const String& name = item.first;
        const ByteArray& bytes = item.second;
        try {
            // A file already there wins over the entry, and the entry is removed either way. The
            // file is written before the entry goes, so a failed write skips the removal and
            // leaves the entry for another run, while the loop carries on with the next.
            if (!root->Exists(name) && bytes.Length() > 0)
                root->Write(name, bytes);
            HostCall([&] {
                Prefs().Remove(name.ToUtf8());
                return 0;
            });
        } catch (const std::exception& e) {
            Log::Info(&e);
        }
    }
}

// The reverse move, in preference mode only, with the same rules: an existing entry wins, and an
// empty file is deleted without making an entry.
void RecordStore::FileToPreferences() {
    WriteAllKept();
    if (!UsePreference())
        return;
    Ref<Storage> root = RootStorage();
    std::vector<std::pair<String, ByteArray>> taken;
    {
        JArray<String> files = root->GetFiles();
        if (files.Length() < 4)
            return;
        for (const String& name : files) {
            if (!RecordFile::Parse(name))
                continue;
            ByteArray bytes = root->Read(name);
            taken.emplace_back(name, bytes.IsNull() ? ByteArray(0) : bytes);
        }
    }
    for (const auto& item : taken) {
        const String& name = item.first;
        const ByteArray& bytes = item.second;
        try {
            const std::string key = name.ToUtf8();
            HostCall([&] {
                if (!Prefs().Get(key) && bytes.Length() > 0)
                    Prefs().Put(key, Span(bytes));
                return 0;
            });
            // Reached only when the entry was stored or already there, or the file was empty; a
            // failed Put keeps the file.
            root->Delete(name);
        } catch (const std::exception& e) {
            Log::Info(&e);
        }
    }
}

void RecordStore::CheckTestData(RecordStore& store) {
    if (!Config::DEBUG || store.rsId_ != 0 || Config::VANTA_EDITOR)
        return;
    {
        std::lock_guard lock(S().mu);
        if (S().testDataDialog)
            return;
    }
    // Called without the lock, because listing the records takes the same non-recursive mutex to
    // read the mode and would deadlock.
    if (store.GetNumRecords() != 0)
        return;
    {
        // Tested again, since another thread may have got here during the listing. Test and set
        // under one lock let a single thread ask.
        std::lock_guard lock(S().mu);
        if (S().testDataDialog)
            return;
        S().testDataDialog = true;
    }
    ByteArray file = Storage::Read(Storage::MEDIA_RESOURCE, false, String(u"save.bin"));
    if (!RecordFile::IsTestData(file))
        return;
    int32_t answer = 0;
    // The lambda writes to a local by reference and the answer is read straight after, so this
    // relies on RunOnUiThread returning only once the dialog is done.
    core::Hooks::RunOnUiThread([&] {
        answer = core::HostContext::Require().GetDevice().ShowDialog(
            kDialogYesNo, core::Utf8("確認").ToUtf8(),
            core::Utf8("テストデータを使いますか？").ToUtf8(), {});
    });
    if (answer != kButtonYes)
        return;
    // Read and check every entry before anything is stored.
    const std::vector<RecordFile::TestEntry> entries = RecordFile::ParseTestData(file);
    const bool prefs = UsePreference();
    // All names are checked before the first write, so a bad one in the last entry doesn't leave
    // the earlier ones stored.
    for (const RecordFile::TestEntry& e : entries)
        Storage::CheckName(e.name);
    Ref<Storage> folder = Storage::OpenFolder(Storage::MEDIA_RECORDSTORE, false);
    // The data is stored as it stands, without RecordFile::Encode, so the entries must already be
    // in stored form for ReadRecord to accept them.
    for (const RecordFile::TestEntry& e : entries) {
        if (prefs) {
            HostCall([&] {
                Prefs().Put(e.name.ToUtf8(), Span(e.data));
                return 0;
            });
        } else {
            folder->Write(e.name, e.data);
        }
    }
}

void RecordStore::InstallHooks() {
    // Opens the store on every call, so using the hook before Setup raises
    // InvalidOperationException.
    core::Hooks::Get().readRecord = [](int32_t rsId, int32_t rcId) {
        return RecordStore::ReadRecord(rsId, rcId);
    };
}

void RecordStore::ResetForTest() {
    {
        std::lock_guard lock(H().mu);
        // Kept writes are dropped, not stored. The depth is left alone because holds still
        // standing will lower it themselves.
        H().kept.clear();
    }
    std::lock_guard lock(S().mu);
    S().root = Ref<Storage>();
    S().usePreference = false;
    S().resourceFiles = JArray<String>();
    S().listener = nullptr;
    S().testDataDialog = false;
}

}  // namespace tovel::vanta::util
