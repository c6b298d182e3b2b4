#pragma once
// Numbered record stores (0 to 4) of numbered records (0 to 999), the
// storage model of the old phone platform. Each record is one file of the
// record-store folder or, in preference mode, one entry of the host's
// byte-array store, holding the payload's checksum and the payload, scrambled
// (see RecordFile.h). Every write replaces its file or entry atomically and
// keeps the content it replaces as the record's previous generation (the
// current file is renamed aside before the new one is renamed into place), so
// at every instant one complete generation exists: a write cut between its
// two renames leaves the current file missing and the previous one whole,
// which reads fall back to.
//
// Store 1 can serve read-only records from packaged resource files
// (SetResourceFiles). Store 0 can be dumped whole and restored.

#include <cstdint>
#include <exception>
#include <mutex>

#include "framework/core/DataOutputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/resource/Storage.h"

namespace tovel::vanta::util {

// Told about failed record writes; no record operation calls it.
class RecordStoreListener {
  public:
    virtual ~RecordStoreListener() = default;
    virtual bool OnWriteRecordError(const core::Ref<java::io::DataOutputStream>& dos,
                                    const std::exception* err) = 0;
};

class RecordStore : public core::Object {
  public:
    enum class Generation : uint8_t { None, Current, Previous };
    // What a read of both generations found.
    struct RecordRead {
        core::ByteArray data;  // the payload read; empty for None
        Generation from = Generation::None;
        // The current file is there but unreadable (not merely missing, which
        // a cut write leaves behind); currentError says why.
        bool currentDamaged = false;
        core::String currentError;
        // The current file was read and a previous one is there but does not
        // read: nothing falls back to it, and the next write would drop it.
        bool previousDamaged = false;
    };

    static constexpr int32_t ADDR_EXIST_FLAG = -4;
    static constexpr int32_t ADDR_NUM_RECORDS = -8;
    static constexpr int32_t RSTORE_MAX = 5;
    static constexpr int32_t RINFO_SIZE = 25;
    static constexpr int32_t RSINFO_SIZE = 8;
    static constexpr int32_t CRC_SIZE = 8;

    // A store on the root storage, with the global key and no test-data check.
    // Store numbers outside 0..4 raise ArgumentOutOfRangeException.
    explicit RecordStore(int32_t rsId);

    // Opens the shared root storage (the folder "rs"); always true.
    static bool Setup();
    static void CreateRecordStore() { Setup(); }
    // Preference mode: on only for the phone build outside the editor.
    static void SetPreferenceMode(bool use);
    static bool IsPreferenceMode();
    // Resource names served as the read-only records of store 1 (null ends it).
    static void SetResourceFiles(const core::JArray<core::String>& files);
    static int32_t CreateResource(const core::String& file);
    static void RegistResource(int32_t id, const core::String& file);
    static core::String GetResourceFile(int32_t id);
    // The record's file name (or preference key); for store 1 with resource
    // files, the resource name with ".dat".
    static core::String GetFileName(int32_t rsId, int32_t rcId);

    // While a hold stands, record writes (WriteRecord) stay in memory, the
    // last one of each record winning, and reach the store when the last hold
    // ends: a run of writes, such as a start's, costs one durable write a
    // record. Reads see the kept bytes; any other operation writes them
    // first. A kept write is not durable before Release returns, and one cut
    // off leaves the record as it stood before the hold.
    class WriteHold {
      public:
        WriteHold();
        ~WriteHold();  // releases; a failed write is logged
        WriteHold(const WriteHold&) = delete;
        WriteHold& operator=(const WriteHold&) = delete;
        // Writes the kept records when it ends the last hold; raises what
        // WriteRecord raises, the records not written left as they stood.
        void Release();

      private:
        bool held_ = true;
    };

    static core::Ref<RecordStore> OpenRecordStore(int32_t rsId);
    // A store with its own key; on its own storage when assemblyName is not empty.
    static core::Ref<RecordStore> OpenRecordStore(int32_t rsId, const core::String& assemblyName,
                                                  const core::ByteArray& encryptionKey);
    static void WriteRecord(int32_t rsId, int32_t rcId, const core::ByteArray& data);
    static core::ByteArray ReadRecord(int32_t rsId, int32_t rcId);
    // Not owned; kept until replaced.
    static void SetListener(RecordStoreListener* listener);
    static RecordStoreListener* GetListener();

    // The dump of store 0: every record but the excluded ones, optionally
    // Huffman-compressed.
    static core::ByteArray ReadAllRecords(const core::JArray<int32_t>& exclude, bool compress);
    // Restores a dump into store 0. The whole dump is checked first: a damaged
    // one raises IllegalFileException and writes nothing.
    static void WriteAllRecords(const core::ByteArray& data);
    // Moves records between preference entries and files of the root storage.
    static void PreferencesToFile();
    static void FileToPreferences();

    // The highest record number plus one (gaps count; a record with only a
    // previous generation counts).
    int32_t GetNumRecords();
    bool ExistRecord(int32_t rcId);
    // Some write has reached the record: its current file is more than the
    // empty place-holder of AddRecord, or a previous generation exists.
    bool HasContent(int32_t rcId);
    // Stores an empty record after the last one and returns its number
    // (ArgumentOutOfRangeException once the store holds 1000 records).
    int32_t AddRecord(int32_t size);
    int32_t AddRecord(const core::ByteArray& data);
    void WriteRecord(int32_t rcId, const core::ByteArray& data);
    // Writes data[0] and clears that element in the caller's array.
    void WriteRecord(int32_t rcId, const core::JArray<core::ByteArray>& data);
    // The payload; the previous generation's when the current file is
    // missing; an empty array when neither is there (or the record was never
    // written); IllegalFileException when the file read is damaged. An empty
    // current file beside a previous generation is damaged: writes never
    // store one.
    core::ByteArray ReadRecord(int32_t rcId);
    // The current generation, else the previous one, saying which was read:
    // a damaged current file falls back too (currentDamaged). Both unreadable
    // raise the current one's IllegalFileException (or the previous one's
    // when the current is missing).
    RecordRead ReadRecordGenerations(int32_t rcId);
    // One generation's payload as ReadRecord reads it; empty when missing.
    core::ByteArray ReadGeneration(int32_t rcId, Generation which);
    // The recovery of a damaged record: the previous generation becomes the
    // current one without a rotation, the current file copied first under
    // keptName (a name that does not look like a record number; with "-2",
    // "-3" ... added when taken). The previous
    // file is left in place, so a whole generation stands at every instant.
    // False, changing nothing, when there is no whole previous generation.
    bool PromotePrevious(int32_t rcId, const core::String& keptName);
    void RemoveLastRecord();
    // Copies the record as stored (checksum and scrambling untouched) under
    // name in the same place, leaving the record itself; false when the
    // record is missing or empty. name must not look like a record number.
    // A copy never replaces a file: a taken name gets "-2", "-3" ... added.
    bool KeepAside(int32_t rcId, const core::String& name);
    // The same for one generation (Current or Previous).
    bool KeepAside(int32_t rcId, const core::String& name, Generation which);
    // Removes every record of this store (and nothing of other stores).
    void RemoveAllRecord();
    // The stored size (checksum included), -1 when missing.
    int32_t GetRecordSize(int32_t rcId);

    int32_t GetSizeAvailable() const { return 0x100000; }
    int32_t GetCapacity() const { return 0x100000; }
    int32_t GetSize() const { return 0; }
    int32_t GetRecordInfoSize() const { return RINFO_SIZE + RSINFO_SIZE; }
    int32_t GetDataWriteSize(int32_t size) const { return size + 9; }
    void CloseRecordStore() {}
    void Dispose() {}

    int32_t Id() const { return rsId_; }

    // Installs core::Hooks::readRecord (for the layers below).
    static void InstallHooks();
    // Back to the start: no root storage, preference mode off, no resource
    // files, no listener, the test-data question not yet asked.
    static void ResetForTest();

  private:
    RecordStore(int32_t rsId, core::Ref<Storage> storage, core::ByteArray key);
    bool ResourceMode() const;
    core::ByteArray Key() const;
    void CheckRecord(int32_t rcId) const;
    void Put(const core::String& name, const core::ByteArray& stored);
    // Stores a copy under name, or under name-2, name-3 ... when that is taken,
    // never replacing a file; returns the name used.
    core::String PutNew(const core::String& name, const core::ByteArray& stored);
    void PutKeepingPrevious(const core::String& name, const core::String& previous,
                            const core::ByteArray& stored);
    core::ByteArray Get(const core::String& name);
    // A held write's bytes for name; a read of its previous generation
    // writes it first.
    bool ReadKept(const core::String& name, core::ByteArray* out);
    core::ByteArray DecodeCurrent(int32_t rcId);
    bool Has(const core::String& name);
    void Remove(const core::String& name);
    core::JArray<core::String> Names();
    // AddRecord at a known count, so loops do not list the folder each time.
    void AddEmptyAt(int32_t rcId);
    static core::Ref<Storage> RootStorage();
    static void CheckTestData(RecordStore& store);

    int32_t rsId_;
    core::Ref<Storage> storage_;
    core::ByteArray encryptionKey_;
};

}  // namespace tovel::vanta::util
