// The coin history, its stored entry form and the coin-log walk.

#include <atomic>
#include <vector>

#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/core/EOFException.h"
#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/Log.h"
#include "framework/serial/StreamUtil.h"
#include "game/state/AppData.h"

namespace game::state {

using tovel::vanta::util::StreamUtil;

// The order is Type, Before, After, Time, then a count and the Params values. A count of -1 stands
// for null Params, while 0 stands for an empty array, so the two stay distinct. Deserialize reads
// the same order, so both must change together.
void CoinLogRecord::Serialize(java::io::OutputStream& stream) {
    StreamUtil::WriteInt(stream, Type.Get());
    StreamUtil::WriteInt(stream, Before.Get());
    StreamUtil::WriteInt(stream, After.Get());
    StreamUtil::WriteLong(stream, Time.Get());
    if (Params.IsNull()) {
        StreamUtil::WriteInt(stream, int32_t(-1));
        return;
    }
    StreamUtil::WriteInt(stream, Params.Length());
    // A null element is written as 0 and comes back as a SecureInt holding 0, not as null.
    for (const auto& p : Params)
        StreamUtil::WriteInt(stream, p ? p->Get() : 0);
}

void CoinLogRecord::Deserialize(java::io::InputStream& stream) {
    Type.Set(StreamUtil::ReadInt(stream));
    Before.Set(StreamUtil::ReadInt(stream));
    After.Set(StreamUtil::ReadInt(stream));
    Time.Set(StreamUtil::ReadLong(stream));
    const int32_t n = StreamUtil::ReadInt(stream);
    if (n == -1) {
        Params = nullptr;
        return;
    }
    if (n < 0)
        throw core::ArgumentException(core::String(u"CoinLogRecord: negative length"));
    const int64_t left = stream.Remaining();
    // The count is checked against the bytes left before anything is allocated: n = 5 needs 20
    // bytes, so with 12 left this throws. The product is taken in 64 bits because a large n times
    // 4 would overflow 32.
    if (left >= 0 && int64_t(n) * 4 > left)
        throw java::io::EOFException(core::String(u"request[") +
                                     java::lang::JLong::ToString(n * int64_t(4)) + u"] read[" +
                                     java::lang::JLong::ToString(left) + u"]");
    // A stream that cannot tell its length: grow only as the values arrive.
    std::vector<int32_t> values;
    if (left >= 0)
        values.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i)
        values.push_back(StreamUtil::ReadInt(stream));
    core::JArray<core::Ref<tovel::vanta::util::SecureInt>> params(n);
    for (int32_t i = 0; i < n; ++i)
        params[i] = core::New<tovel::vanta::util::SecureInt>(values[size_t(i)]);
    // Params is replaced only once every value has been read, so a failure partway keeps the old
    // array, although the four fields above have already changed.
    Params = params;
}

}  // namespace game::state

namespace game::state {

using core::String;
using tovel::vanta::util::StreamUtil;

// The counter is shared by all histories, so no two calls give the same revision, even on
// different objects.
void CoinHistory::Touch() {
    static std::atomic<uint64_t> next{0};
    revision_ = ++next;
}

void CoinHistory::PushBack(const std::optional<CoinEntry>& e) {
    entries_.push_back(e);
    if (!e)
        ++nulls_;
    Touch();
}

void CoinHistory::PopBack() {
    if (entries_.empty())
        return;
    // The empty count is settled before the pop, while the last entry can still be looked at.
    if (!entries_.back())
        --nulls_;
    entries_.pop_back();
    Touch();
}

void CoinHistory::Clear() {
    entries_.clear();
    nulls_ = 0;
    Touch();
}

void CoinHistory::RemoveNulls() {
    // With no empty entries the revision stays as it is, since nothing changed.
    if (nulls_ == 0)
        return;
    std::erase_if(entries_, [](const auto& e) { return !e.has_value(); });
    nulls_ = 0;
    Touch();
}

// One record serves the whole walk and is refilled at each step, so a reference kept across ++
// shows the later entry's numbers. End iterators and empty ranges create no record.
CoinLogSequence::iterator::iterator(Entries at, Entries end, bool walk) : at_(at), end_(end) {
    if (walk && at_ != end_) {
        record_ = core::New<value_type>();
        // The multiplier is odd, so a nonzero draw can't turn into a zero seed.
        masks_ = uint64_t(tovel::vanta::util::SecureNumber::NextMask()) * 0x9E3779B97F4A7C15u;
        Settle();
    }
}

uint64_t CoinLogSequence::iterator::NextMask() noexcept {
    // xorshift64*: cheap, and never stuck at 0 from a nonzero seed.
    masks_ ^= masks_ >> 12;
    masks_ ^= masks_ << 25;
    masks_ ^= masks_ >> 27;
    return masks_ * 0x2545F4914F6CDD1Du;
}

// Moves past empty entries, then copies the entry into the record. Slots are time, type, before
// and after, the order AddCoinHistory stores them in.
void CoinLogSequence::iterator::Settle() {
    while (at_ != end_ && !at_->has_value())
        ++at_;
    if (at_ == end_)
        return;
    const CoinEntry& e = **at_;
    record_->Time.Store(e[0], NextMask());
    record_->Type.Store(int32_t(e[1]), NextMask());
    record_->Before.Store(int32_t(e[2]), NextMask());
    record_->After.Store(int32_t(e[3]), NextMask());
}

CoinLogSequence::iterator& CoinLogSequence::iterator::operator++() {
    ++at_;
    Settle();
    return *this;
}

CoinLogSequence::iterator CoinLogSequence::begin() const {
    if (!history_)
        return iterator();
    return iterator(history_->begin(), history_->end(), true);
}

CoinLogSequence::iterator CoinLogSequence::end() const {
    if (!history_)
        return iterator();
    return iterator(history_->end(), history_->end(), false);
}

// Call this after the balance has changed: the old value is worked back from the current one. With
// 120 medals now and addValue 20, it logs 100 -> 120. The unsigned subtraction wraps instead of
// overflowing.
void AppData::AddCoinHistory(int64_t time, int32_t type, int32_t addValue) {
    if (!save_)
        return;
    const int32_t b = GetPlatinumMedal();
    AddCoinHistory(time, type, int32_t(uint32_t(b) - uint32_t(addValue)), b);
}

void AppData::AddCoinHistory(int64_t time, int32_t type, int32_t oldNum, int32_t newNum) {
    if (oldNum == newNum) {
        if (tovel::common::cfg::Config::PRINT)
            tovel::vanta::util::Log::Info(
                String(u"AddCoinHistory[") + java::lang::JInteger::ToString(type) + u"]    " +
                    java::lang::JInteger::ToString(oldNum) + u" -> " +
                    java::lang::JInteger::ToString(newNum) + u"    -THROUGH-",
                nullptr);
        return;
    }
    // New entries go in at the front, so the one dropped from the back is the oldest.
    if (coinHistory_.Size() >= CoinHistory::kMax)
        coinHistory_.PopBack();
    coinHistory_.PushFront({time, type, oldNum, newNum});
    RemoveNullCoinHistory();
}

void AppData::RemoveNullCoinHistory() {
    coinHistory_.RemoveNulls();
}

// An empty entry is the single byte 1; a filled one is byte 0, the count, then the values.
void AppData::WriteLongArray(java::io::OutputStream& os, const std::optional<CoinEntry>& entry) {
    if (!entry) {
        StreamUtil::WriteByte(os, int32_t(1));
        return;
    }
    StreamUtil::WriteByte(os, int32_t(0));
    StreamUtil::WriteInt(os, int32_t(entry->size()));
    for (int64_t v : *entry)
        StreamUtil::WriteLong(os, v);
}

void AppData::WriteCoinHistory(java::io::OutputStream& os) const {
    // The size includes empty entries, which also get their flag byte below, so the count matches
    // what follows.
    StreamUtil::WriteInt(os, coinHistory_.Size());
    for (const auto& entry : coinHistory_)
        WriteLongArray(os, entry);
}

void AppData::WriteLongArray(java::io::OutputStream& os, const core::JArray<int64_t>& values) {
    if (values.IsNull()) {
        StreamUtil::WriteByte(os, int32_t(1));
        return;
    }
    StreamUtil::WriteByte(os, int32_t(0));
    StreamUtil::WriteInt(os, values.Length());
    for (int64_t v : values)
        StreamUtil::WriteLong(os, v);
}

}  // namespace game::state
