#pragma once
// One record of the shared game-data table together with a request on it:
// fields to read ("get" entries) and fields to write ("set" entries), and the
// conversions between the client's values and the table's stored forms.
// Everything a record holds is kept masked in memory.

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"
#include "framework/serial/SecureByteArray.h"
#include "framework/serial/SecureNumber.h"
#include "framework/serial/SecureString.h"

namespace tovel::vanta::net {

class GameDataRecord final : public core::Object {
  public:
    class Data {
      public:
        Data(const core::String& name, const core::ByteArray& value, bool toset);
        Data(const Data& o);
        Data& operator=(const Data& o);
        Data(Data&&) noexcept = default;
        Data& operator=(Data&&) noexcept = default;

        core::String GetName() const;
        core::ByteArray GetValue() const;  // null for none
        void SetValue(const core::ByteArray& value);
        bool IsSet() const { return toset_; }
        bool IsAcquired() const { return acquired_; }
        void SetAcquired(bool on) { acquired_ = on; }

      private:
        core::Ref<util::SecureString> name_;
        core::Ref<util::SecureByteArray> value_;  // null for none
        bool toset_ = false;
        bool acquired_ = false;
    };

    static constexpr int32_t kNoInteger = INT32_MIN;
    static constexpr int64_t kNoValue = INT64_MIN;

    // Friend id -1, number 0, insert.
    GameDataRecord();
    GameDataRecord(int32_t friendId, int32_t number, bool insert);
    // This player's record: its friend id parsed (a number-format error before
    // the player has one).
    GameDataRecord(int32_t number, bool insert);
    GameDataRecord(int32_t number, const core::String& list, bool insert);
    GameDataRecord(int32_t friendId, int32_t number, const core::String& list, bool insert);

    // "a,b=1": get entries for bare names, set entries for name=value pieces.
    void AddList(const core::String& list);
    void Add(const core::String& name);  // a get entry, once per name
    void Add(const core::String& name, const core::String& value);
    void Add(const core::String& name, int64_t value);
    void Add(const core::String& name, const core::ByteArray& data);  // the set entry's value
    // The get entry of that name receives data; nothing without one.
    void Acquire(const core::String& name, const core::ByteArray& data);

    core::ByteArray GetData(const core::String& name) const;
    core::String GetString(const core::String& name) const;
    int32_t GetInteger(const core::String& name) const;  // kNoInteger when none
    int64_t GetValue(const core::String& name) const;    // kNoValue when none
    bool TryGetData(const core::String& name, core::ByteArray& to,
                    const core::ByteArray& def) const;
    bool TryGetInteger(const core::String& name, int32_t& to, int32_t def) const;
    bool TryGetValue(const core::String& name, int64_t& to, int64_t def) const;
    bool TryGetString(const core::String& name, core::String& to, const core::String& def) const;
    bool Contains(const core::String& name) const;
    std::vector<core::String> GetNames() const;

    int32_t GetUserId() const { return userId_.Get(); }
    int32_t GetFriendId() const { return friendId_.Get(); }
    int32_t GetNumber() const { return number_.Get(); }
    bool Exist() const { return exist_; }
    bool IsInsert() const { return isInsert_; }
    const std::vector<Data>& Entries() const { return dataSet_; }

    // The entries whose toset equals toSet (set entries with "." in the name
    // left out), user id -1.
    core::Ref<GameDataRecord> Copy(bool toSet) const;
    core::Ref<GameDataRecord> Copy() const;
    core::Ref<GameDataRecord> Clone() const { return Copy(); }
    core::String ToString() const override;

    void Serialize(java::io::OutputStream& os) const;
    // Replaces every field; a damaged stream throws and leaves the record as it was.
    void Deserialize(java::io::InputStream& is);
    // The request form, with the save-data translation off while it writes.
    void Pack(java::io::OutputStream& os) const;

    // ---- the table's column types and stored forms
    // -1 unknown, 0 number (or anything else), 1 text, 2 binary.
    static int32_t GetColumnType(const core::String& table, const core::String& column);
    static core::ByteArray ToDBValue(const core::String& table, const core::String& name,
                                     const core::ByteArray& value);
    // A damaged packed value throws.
    static core::ByteArray FromDBValue(const core::String& table, const core::String& name,
                                       const core::ByteArray& value);
    static core::String CorrectGetGameData(const core::String& get);
    static core::String CorrectWhereGameData(const core::String& where);

    // Internal to the requests: the reply marks what the server returned.
    void SetExist(bool on) { exist_ = on; }
    void SetUserId(int32_t id) { userId_.Set(id); }

  private:
    Data* FindEntry(const core::String& name, bool toset);
    const Data* FindEntry(const core::String& name, bool toset) const;
    const Data* Readable(const core::String& name) const;

    util::SecureInt userId_;
    util::SecureInt friendId_;
    util::SecureInt number_;
    std::vector<Data> dataSet_;
    bool exist_ = true;
    bool isInsert_ = true;
};

}  // namespace tovel::vanta::net
