#pragma once
// The history of premium-ticket balance changes and the coin-log record the
// online service receives.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/OutputStream.h"
#include "framework/serial/ISerializable.h"
#include "framework/serial/SecureNumber.h"

namespace game::state {

// A scrambled field of the record, read and set like SecureInt and
// SecureLong but a plain value: a record belongs to one walk or one reader at
// a time. Set draws its mask from the holders' mask source; the coin-log walk,
// which refills a record per entry, stores under masks of its own generator
// seeded from that source once per walk, so a walk takes no lock per entry.
template <class T>
class CoinLogValue {
  public:
    using ValueType = T;
    T Get() const noexcept { return T(int64_t(word_ ^ mask_)); }
    operator T() const noexcept { return Get(); }
    void Set(T value) noexcept {
        Store(value, uint64_t(tovel::vanta::util::SecureNumber::NextMask()));
    }
    void Store(T value, uint64_t mask) noexcept {
        mask_ = mask | uint64_t(tovel::vanta::util::SecureNumber::kForcedBits);
        word_ = uint64_t(int64_t(value)) ^ mask_;
    }

  private:
    uint64_t mask_ = uint64_t(tovel::vanta::util::SecureNumber::kForcedBits);
    uint64_t word_ = uint64_t(tovel::vanta::util::SecureNumber::kForcedBits);  // reads 0
};

// One balance change as the online service takes it.
class CoinLogRecord final : public core::Object, public tovel::vanta::util::ISerializable {
  public:
    CoinLogValue<int32_t> Type;
    CoinLogValue<int32_t> Before;
    CoinLogValue<int32_t> After;
    CoinLogValue<int64_t> Time;
    core::JArray<core::Ref<tovel::vanta::util::SecureInt>> Params;  // null unless set

    // int Type, Before, After, long Time, then Params behind an int length
    // (-1 for null), each element a plain int; the same read back, a Params
    // length beyond the bytes left failing before allocating.
    // Nothing calls these two: the service takes the ledger as pairs; the
    // tests do.
    void Serialize(java::io::OutputStream& stream) override;
    void Deserialize(java::io::InputStream& stream) override;
};

}  // namespace game::state

namespace game::state {

// Kinds of ticket change (AppData::CoinHistoryType).
struct CoinHistoryType {
    static constexpr int32_t IN_GAME = 0;
    static constexpr int32_t UPDATE = 1;
    static constexpr int32_t RESERVED_2 = 2;  // never produced by the game
    static constexpr int32_t START_UP = 3;
    static constexpr int32_t EXPIRED = 4;
    static constexpr int32_t TAPJOY = 5;
    static constexpr int32_t TOVEL_LAND = 6;
    static constexpr int32_t SUPPORT = 7;
    static constexpr int32_t NOTIFY = 8;
    static constexpr int32_t SPECIAL = 9;
    static constexpr int32_t REVIEW = 10;
    static constexpr int32_t INSTALL = 11;
    static constexpr int32_t DEBUG = 12;
    static constexpr int32_t MAX = 13;
};

// Time in milliseconds, kind, balance before, balance after.
using CoinEntry = std::array<int64_t, 4>;

// Newest first, at most kMax entries; both ends change in constant time.
// Null entries come only from loaded records and are kept until removed.
class CoinHistory {
  public:
    static constexpr int32_t kMax = 65536;

    int32_t Size() const { return int32_t(entries_.size()); }
    bool Empty() const { return entries_.empty(); }
    const std::optional<CoinEntry>& At(int32_t i) const { return entries_.at(size_t(i)); }
    void PushFront(const CoinEntry& e) {
        entries_.emplace_front(e);
        Touch();
    }
    // A null entry or an entry at the back, as the loader meets them.
    void PushBack(const std::optional<CoinEntry>& e);
    // Nothing calls it: the loader only appends.
    void PopBack();
    void Clear();
    // Drops every null entry, keeping the others' order.
    void RemoveNulls();
    bool HasNulls() const { return nulls_ > 0; }
    // Changes with every change of the entries, and differs between any two
    // histories of the process, so the save rebuilds its blob only when needed.
    uint64_t Revision() const { return revision_; }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    void Touch();
    std::deque<std::optional<CoinEntry>> entries_;
    int32_t nulls_ = 0;
    uint64_t revision_ = 0;
};

// A lazy walk over a history as coin-log records, null entries skipped.
// Every begin () starts an independent walk; the record an iterator shows is
// its own and is refilled by the next step, so copy what must be kept.
class CoinLogSequence {
  public:
    explicit CoinLogSequence(const CoinHistory* history) : history_(history) {}

    class iterator {
      public:
        using value_type = state::CoinLogRecord;
        using difference_type = std::ptrdiff_t;
        using Entries = std::deque<std::optional<CoinEntry>>::const_iterator;
        iterator() = default;
        iterator(Entries at, Entries end, bool walk);
        const value_type& operator*() const { return *record_; }
        const value_type* operator->() const { return record_.get(); }
        iterator& operator++();
        bool operator==(const iterator& o) const { return at_ == o.at_; }

      private:
        void Settle();
        uint64_t NextMask() noexcept;
        Entries at_{}, end_{};
        uint64_t masks_ = 0;
        core::Ref<value_type> record_;
    };

    iterator begin() const;
    iterator end() const;

  private:
    const CoinHistory* history_;
};

}  // namespace game::state
