// A trip event's stored form, and a whole timeline's blob.

#include <algorithm>

#include "framework/core/EOFException.h"
#include "framework/core/Exception.h"
#include "framework/serial/StreamUtil.h"
#include "game/trip/MoveSellOccurence.h"

namespace game::trip {

using tovel::vanta::util::StreamUtil;

namespace {

// The marker byte tells the reader whether two boost values follow. 156 does not fit a signed byte
// and would come back as -100, which is why the reader masks it before comparing.
constexpr int32_t kMarkerBoosts = 156, kMarkerPlain = 100;

// Writer and reader both use this test to decide whether three reward bytes exist. Changing the
// set of kinds shifts all later fields of records already stored.
bool RewardKind(int32_t kind) {
    return kind == MoveSellOccurence::KIND_GET_ITEM_NORMAL ||
           kind == MoveSellOccurence::KIND_GET_ITEM_UNCOMMON ||
           kind == MoveSellOccurence::KIND_GET_ITEM_RARE;
}
// A range test, so it holds only while the sale kinds are numbered in one run from LOW to EXLARGE.
bool SaleKind(int32_t kind) {
    return kind >= MoveSellOccurence::KIND_ITEM_SELLS_LOW &&
           kind <= MoveSellOccurence::KIND_ITEM_SELLS_EXLARGE;
}

}  // namespace

// The fields carry no tags, so their order and widths are the format, and Deserialize must read
// exactly the same sequence. Event 0 also carries the values shared by the whole trip.
void MoveSellOccurence::Serialize(java::io::OutputStream& os, int32_t at, int64_t first,
                                  bool saveOption) const {
    if (at == 0) {
        StreamUtil::WriteLong(os, releaseTime_);
        StreamUtil::WriteShort(os, sellTime_);
        StreamUtil::WriteByte(os, haveTresureLimit_);
        StreamUtil::WriteInt(os, sucretSellPrice_1);
        StreamUtil::WriteInt(os, sucretSellPrice_2);
        StreamUtil::WriteInt(os, sucretSellPrice_3);
        StreamUtil::WriteByte(os, sucretMainMaterial_1);
        StreamUtil::WriteByte(os, sucretMainMaterial_2);
        StreamUtil::WriteByte(os, sucretMainMaterial_3);
        StreamUtil::WriteString(os, sucretName_1);
        StreamUtil::WriteString(os, sucretName_2);
        StreamUtil::WriteString(os, sucretName_3);
        StreamUtil::WriteByte(os, placeID_);
    } else {
        // Only the distance to event 0 is kept, so it has to fit in two bytes. With event 0 at
        // 1000, an event at 1600 is stored as 600, and the reader adds 1000 back.
        StreamUtil::WriteShort(os, int32_t(releaseTime_ - first));
    }
    StreamUtil::WriteByte(os, kind_);
    StreamUtil::WriteByte(os, textId_);
    StreamUtil::WriteBoolean(os, acted_);
    StreamUtil::WriteByte(os, random_small);
    StreamUtil::WriteByte(os, int32_t(releaseTimeHour_));
    StreamUtil::WriteByte(os, int32_t(releaseTimeMinute_));
    StreamUtil::WriteByte(os, int32_t(releaseTimeSecond_));
    StreamUtil::WriteByte(os, int32_t(releaseTimeMonth_));
    StreamUtil::WriteByte(os, int32_t(releaseTimeDay_));
    StreamUtil::WriteShort(os, nowCharm_);
    StreamUtil::WriteShort(os, nowKutikomi_);
    StreamUtil::WriteShort(os, nowStamina_);
    StreamUtil::WriteInt(os, nowMoney_);
    StreamUtil::WriteByte(os, nowSalesLv_);
    StreamUtil::WriteByte(os, saveOption ? kMarkerBoosts : kMarkerPlain);
    if (saveOption) {
        StreamUtil::WriteShort(os, boostItemDrop_);
        StreamUtil::WriteShort(os, boostTitleCustomer_);
    }
    StreamUtil::WriteByte(os, comeCustomerId_);
    StreamUtil::WriteByte(os, comeCustomerType_);
    StreamUtil::WriteByte(os, buySweetId_);
    StreamUtil::WriteByte(os, buySweetsAmount_);
    StreamUtil::WriteByte(os, stageLv_);
    // The kind was written near the start of the record, so the reader already knows it here and
    // needs no extra flag for these bytes.
    if (RewardKind(kind_)) {
        StreamUtil::WriteByte(os, rewardMedal_);
        StreamUtil::WriteByte(os, rewardItem_);
        StreamUtil::WriteByte(os, rewardEvent_);
    }
    StreamUtil::WriteByte(os, nowHaveAmount_);
    if (SaleKind(kind_))
        StreamUtil::WriteByte(os, likeSweetsPoint_);
}

// For a later event the record is incomplete by itself: the caller has to pass the release time of
// event 0 and supply the inherited values, as ReadTimeline does.
void MoveSellOccurence::Deserialize(java::io::InputStream& is, int32_t at, int64_t first) {
    if (at == 0) {
        // The reset must come before the reads, or it could wipe values just loaded. It also
        // provides event 0's boosts when its record has none.
        InitStatusParam();
        AddInitStatusParam();
        releaseTime_ = StreamUtil::ReadLong(is);
        sellTime_ = StreamUtil::ReadShort(is);
        haveTresureLimit_ = StreamUtil::ReadByte(is);
        sucretSellPrice_1 = StreamUtil::ReadInt(is);
        sucretSellPrice_2 = StreamUtil::ReadInt(is);
        sucretSellPrice_3 = StreamUtil::ReadInt(is);
        sucretMainMaterial_1 = StreamUtil::ReadByte(is);
        sucretMainMaterial_2 = StreamUtil::ReadByte(is);
        sucretMainMaterial_3 = StreamUtil::ReadByte(is);
        sucretName_1 = StreamUtil::ReadString(is);
        sucretName_2 = StreamUtil::ReadString(is);
        sucretName_3 = StreamUtil::ReadString(is);
        placeID_ = StreamUtil::ReadByte(is);
    } else {
        releaseTime_ = first + StreamUtil::ReadShort(is);
    }
    // Not part of the stored form, so a loaded event starts uninterrupted.
    interrupt_ = false;
    kind_ = StreamUtil::ReadByte(is);
    textId_ = StreamUtil::ReadByte(is);
    acted_ = StreamUtil::ReadBoolean(is);
    random_small = StreamUtil::ReadByte(is);
    // Has to follow the read of random_small, the only random value that the record holds.
    CulcRandomAll();
    releaseTimeHour_ = StreamUtil::ReadByte(is);
    releaseTimeMinute_ = StreamUtil::ReadByte(is);
    releaseTimeSecond_ = StreamUtil::ReadByte(is);
    releaseTimeMonth_ = StreamUtil::ReadByte(is);
    releaseTimeDay_ = StreamUtil::ReadByte(is);
    nowCharm_ = StreamUtil::ReadShort(is);
    nowKutikomi_ = StreamUtil::ReadShort(is);
    nowStamina_ = StreamUtil::ReadShort(is);
    nowMoney_ = StreamUtil::ReadInt(is);
    nowSalesLv_ = StreamUtil::ReadByte(is);
    // With the plain marker nothing is read and the object keeps the boosts it already had.
    if ((StreamUtil::ReadByte(is) & 0xFF) == kMarkerBoosts) {
        boostItemDrop_ = StreamUtil::ReadShort(is);
        boostTitleCustomer_ = StreamUtil::ReadShort(is);
    }
    comeCustomerId_ = StreamUtil::ReadByte(is);
    comeCustomerType_ = StreamUtil::ReadByte(is);
    buySweetId_ = StreamUtil::ReadByte(is);
    buySweetsAmount_ = StreamUtil::ReadByte(is);
    stageLv_ = StreamUtil::ReadByte(is);
    // Cleared first, because values left from before would otherwise survive in an event that is
    // no treasure.
    rewardMedal_ = rewardItem_ = rewardEvent_ = -1;
    if (RewardKind(kind_)) {
        rewardMedal_ = StreamUtil::ReadByte(is);
        rewardItem_ = StreamUtil::ReadByte(is);
        rewardEvent_ = StreamUtil::ReadByte(is);
    }
    nowHaveAmount_ = StreamUtil::ReadByte(is);
    // A kind other than a sale has no byte here; reading one anyway would swallow the start of the
    // next record.
    likeSweetsPoint_ = SaleKind(kind_) ? StreamUtil::ReadByte(is) : 0;
}

// An empty list is stored as a zero count alone, and the early return also protects the access to
// list[0].
void WriteTimeline(java::io::OutputStream& os, const Timeline& list) {
    StreamUtil::WriteInt(os, int32_t(list.size()));
    if (list.empty())
        return;
    const int64_t first = list[0]->releaseTime_;
    // Boosts are written only where they change. With drop boosts of 0, 0, 20, 20 and equal
    // customer boosts, event 2 carries them and event 3 gets the plain marker.
    for (size_t i = 0; i < list.size(); ++i) {
        // Event 1's boosts are never written: the stored form starts its
        // comparison at event 2.
        const bool option =
            i >= 2 && (list[i]->boostTitleCustomer_ != list[i - 1]->boostTitleCustomer_ ||
                       list[i]->boostItemDrop_ != list[i - 1]->boostItemDrop_);
        list[i]->Serialize(os, int32_t(i), first, option);
    }
}

// Events are collected in a local list and handed over at the end, so an exception halfway leaves
// the caller's timeline as it was.
void ReadTimeline(java::io::InputStream& is, Timeline& list) {
    const int32_t n = StreamUtil::ReadInt(is);
    if (n < 0) {
        core::StringBuilder sb;
        sb.Append(u"negative count ").Append(n);
        throw core::IOException(sb.ToString());
    }
    // A later event's record is at least 29 bytes; event 0's is longer.
    constexpr int64_t kLeast = 29;
    const int64_t left = is.Remaining();
    // Checked before memory is reserved, so a damaged count cannot ask for a huge list. A count of
    // 100 needs at least 2900 bytes. The product is taken in 64 bits because a large count times
    // 29 exceeds 32 bits.
    if (left >= 0 && int64_t(n) * kLeast > left) {
        core::StringBuilder sb;
        sb.Append(u"request[")
            .Append(int64_t(n) * kLeast)
            .Append(u"] read[")
            .Append(left)
            .Append(u"]");
        throw java::io::EOFException(sb.ToString());
    }
    Timeline read;
    // A stream that cannot tell what is left gets no trust for its count: the
    // list grows as its records really arrive.
    read.reserve(size_t(left >= 0 ? n : std::min(n, 1024)));
    for (int32_t i = 0; i < n; ++i) {
        auto e = core::New<MoveSellOccurence>();
        if (i == 0) {
            e->Deserialize(is, 0, 0);
        } else {
            const MoveSellOccurence& head = *read[0];
            // The previous event's status goes in before the record is read, so the record's own
            // values are laid on top and win.
            e->SaveStatusParam(*read.back());
            // The treasure limit and the place are stored with event 0 only, so each later event
            // copies them from there.
            e->haveTresureLimit_ = head.haveTresureLimit_;
            e->Deserialize(is, i, head.releaseTime_);
            e->placeID_ = head.placeID_;
        }
        read.push_back(std::move(e));
    }
    list.swap(read);
}

}  // namespace game::trip
