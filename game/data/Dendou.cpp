/*
 * Keeps timed challenge offers and works out their rewards. A new offer draws a feature number
 * from a table chosen by its difficulty, and that number later yields the name shown and, as an
 * item id, the goods handed over. Treasure boxes are a separate path: one roll picks a drop table
 * from box, difficulty and type, a second picks the element in it. Offers are saved as fixed-size
 * records, and a list read back replaces the world's list only after the whole of it has been
 * accepted.
 */
#include "game/data/Dendou.h"

#include <algorithm>
#include <string>

#include "framework/core/Exception.h"
#include "framework/core/InputStream.h"
#include "framework/net/TovelText.h"
#include "framework/serial/StreamUtil.h"
#include "game/data/TalkString.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/HeldItems.h"
#include "game/trip/TripState.h"

namespace game::data {

namespace {

using state::AppData;
using tovel::vanta::util::StreamUtil;

// Callers index tables with the result, so they count on 0..n-1.
int32_t Random(int32_t n) {
    return AppData::Random(n);
}

core::String Number(int64_t v) {
    return core::String::FromLatin1(std::to_string(v));
}

// Fills the numbered marks in text from args, whose values are separated by tabs.
core::String LT(const core::String& text, const core::String& args) {
    return tovel::vanta::net::TovelText::LT(text, args);
}

// The sweets of features 6..27, in feature order.
constexpr std::array<std::u16string_view, 22> kFeatureSweets{
    u"3段ﾎｰﾙ", u"ﾊﾞﾊﾞﾛｱ",  u"ﾊﾞｳﾑｸｰﾍﾝ",  u"ｼｮｺﾗ",     u"ｼｭｰｸﾘｰﾑ",  u"ﾄﾞｰﾅﾂ",
    u"ｸﾞﾗﾆﾃ",  u"ﾃﾞｶﾌﾟﾘﾝ", u"ﾋﾞｯｸﾞﾊﾟﾌｪ", u"ﾏｶﾛﾝﾀﾜｰ",  u"ﾌﾞｯｼｭﾉｴﾙ", u"ﾊﾟﾝﾅｺｯﾀ",
    u"ﾌﾟﾘﾝ",   u"ﾛｰﾙｹｰｷ",  u"ｼｮｰﾄｹｰｷ",   u"ﾀﾙﾄ",      u"ﾃｨﾗﾐｽ",    u"ﾊﾞﾆﾗｱｲｽ",
    u"ﾜｯﾌﾙ",   u"ｻﾞｯﾊﾄﾙﾃ", u"ﾐﾙﾌｨｰﾕ",    u"ﾚｱﾁｰｽﾞｹｰｷ"};
// The held items of features 206..227.
constexpr std::array<int32_t, 22> kFeatureItems{54, 51, 47, 64, 63, 44, 58, 50, 59, 56, 55,
                                                49, 45, 61, 46, 57, 48, 42, 62, 43, 60, 52};

core::String Text(std::u16string_view s) {
    return core::String::Static(s.data(), int32_t(s.size()));
}

core::String SuperExpName(int32_t k) {
    switch (k) {
        case 0:
            return TalkString::EQUIP_NAME_SUPER_EXP_1;
        case 1:
            return TalkString::EQUIP_NAME_SUPER_EXP_2;
        case 2:
            return TalkString::EQUIP_NAME_SUPER_EXP_3;
        default:
            return TalkString::EQUIP_NAME_SUPER_EXP_4;
    }
}

// The base name of feature f (0..28), with whether it is a set.
core::String FeatureBase(int32_t f, bool& set) {
    // Features 2..5 and 28 are single things and get no set suffix.
    set = f == 0 || f == 1 || (f >= 6 && f <= 27);
    if (f == 0)
        return core::String(u"ﾄｳﾞｪﾙ芋ﾖｳｶﾝ");
    if (f == 1)
        return core::String(u"ﾙｳﾞｪﾙｹｰｷ");
    if (f >= 2 && f <= 5)
        return SuperExpName(f - 2);
    if (f >= 6 && f <= 27)
        return Text(kFeatureSweets[size_t(f - 6)]);
    if (f == 28)
        return core::String(u"満足ﾒﾀﾞﾙ100枚");
    return core::String(u"");
}

// One draw of Random(100) below p.
bool Below(int32_t p) {
    return Random(100) < p;
}
bool Coin() {
    return Random(2) == 1;
}

int32_t TableIndex(int32_t boxKind, int32_t diff, int32_t type) {
    const int32_t b = AppData::WeeklyBonusNow(6) ? 10 : 0;
    if (type == 4 || type == 5) {
        if (boxKind < 0 || boxKind > 2)
            return 0;
        const int32_t base = 2 * boxKind;  // bronze 0..3, silver 2..5, gold 4..7
        const int32_t high = type == 4 ? 10 + b : 30 + b;
        const int32_t low = type == 4 ? (b ? 15 : 5) : 10 + b;
        // A coin first picks the lower or upper pair of tables, then a percentage picks within the
        // pair. Type 4 with box 2 and no bonus gives table 4 in 45%, 5 in 5%, 6 in 47.5% and 7 in
        // 2.5% of draws.
        if (Coin())
            return Below(high) ? base + 1 : base;
        return Below(low) ? base + 3 : base + 2;
    }
    switch (diff) {
        case 1:
            return boxKind == 2 ? 2 : boxKind == 1 ? 1 : 0;
        case 2:
            return boxKind == 2 ? 3 : boxKind == 1 ? (Below(30 + b) ? 2 : 1) : 0;
        case 3:
            if (boxKind == 2)
                return Below(30 + b) ? 4 : 3;
            if (boxKind == 1)
                return 2;
            // Seven of ten draws give table 1; the weekly bonus does not change this case.
            return boxKind == 0 && Random(10) > 2 ? 1 : 0;
        case 4:
            if (boxKind == 2)
                return Below(10 + b) ? 6 : 5;
            if (boxKind == 1)
                return Below(10 + b) ? 4 : 3;
            return boxKind == 0 ? (Below(40 + b) ? 2 : 1) : 0;
        case 5:
            if (boxKind == 2)
                return Below(3 + b) ? 7 : 6;
            if (boxKind == 1)
                return Below(10 + b) ? 5 : 4;
            return boxKind == 0 ? (Below(20 + b) ? 3 : 2) : 0;
        default:
            return 0;
    }
}

// The element for roll e (1..1000): limits for elements 7 down to 1.
int32_t Element(int32_t e, const std::array<int32_t, 7>& limits, int32_t rest) {
    // Limits are cumulative and rise from element 7 down to 1, so the first one that e fits under
    // wins. A negative limit takes its element out of the loop, leaving it to rest.
    for (size_t k = 0; k < limits.size(); ++k)
        if (limits[k] >= 0 && e <= limits[k])
            return 7 - int32_t(k);
    return rest;
}

int8_t ClampByte(int32_t v) {
    return int8_t(std::clamp(v, -128, 127));
}

}  // namespace

Dendou::Dendou(int32_t id, int64_t endTerm, int32_t judgeAmount, int32_t diff, int32_t needMakeP)
    : name_(String(u"")),
      id_(id),
      endTerm_(endTerm),
      judgeAmount_(judgeAmount),
      diff_(diff),
      needMakeP_(needMakeP),
      feature_(-1) {
    // Runs in the body because it needs id_ and diff_ set. feature_ starts at -1 and stays so for
    // a difficulty outside 1..5, unless the id is the medal special.
    DecideFeature();
}

void Dendou::Init() {
    name_ = core::String(u"");
    id_ = judgeAmount_ = diff_ = needMakeP_ = feature_ = -1;
    endTerm_ = -1;
}

void Dendou::DecideFeature() {
    // A number listed twice is twice as likely: feature 2 comes up in 2 of 8 draws here.
    static constexpr std::array<int32_t, 8> d1{2, 2, 10, 9, 23, 11, 18, 20};
    static constexpr std::array<int32_t, 8> d2{2, 3, 22, 17, 26, 24, 7, 12};
    static constexpr std::array<int32_t, 7> d3{3, 3, 4, 19, 25, 8, 27};
    static constexpr std::array<int32_t, 8> d4{4, 4, 13, 6, 16, 15, 21, 14};
    // Of the 17 entries, feature 4 and the six sweets stand twice, while 5, 0 and 1 stand once, a
    // 1 in 17 chance for each of these three.
    static constexpr std::array<int32_t, 17> d5{4,  4,  5,  0, 1,  13, 6,  16, 15,
                                                21, 14, 13, 6, 16, 15, 21, 14};
    auto draw = [](const auto& table) { return table[size_t(Random(int32_t(table.size())))]; };
    switch (diff_) {
        case 1:
            feature_ = draw(d1);
            break;
        case 2:
            feature_ = draw(d2);
            break;
        case 3:
            feature_ = draw(d3);
            break;
        case 4:
            feature_ = draw(d4);
            break;
        case 5:
            feature_ = draw(d5);
            break;
        default:
            break;
    }
    // The medal special has a fixed feature, so this must follow the draw and override it.
    if (id_ == DENDOU_ID_TILL_MEDAL_SPECIAL)
        feature_ = 3;
}

// Tells whether the offer should be dropped. The medal special goes by weekday, not by endTerm_,
// and stays on Wednesday and Sunday. For the others, with nowTime 100, an end of 99 or of 900 is
// dropped, while 100 and 899 are kept.
bool Dendou::EraseMySelf(int64_t nowTime) const {
    if (id_ == DENDOU_ID_TILL_MEDAL_SPECIAL) {
        const int32_t day = AppData::GetNowYoubi();
        return day == AppData::WEEK_MONDAY || day == AppData::WEEK_TUESDAY ||
               day == AppData::WEEK_THURSDAY || day == AppData::WEEK_FRIDAY ||
               day == AppData::WEEK_SATURDAY;
    }
    // An end nine or more times the clock's value means the clock was set back.
    return endTerm_ < nowTime || endTerm_ / 9 >= nowTime;
}

core::String Dendou::GetRestTime(int64_t nowTime) const {
    // The difference is in seconds: 3725 gives 1 hour, 2 minutes, 5 seconds. Under an hour either
    // way the hour part is left out, and past the end the parts turn negative.
    const int32_t s = int32_t(endTerm_ - nowTime);
    const int32_t m = s % 3600 / 60, sec = s % 3600 % 60;
    const core::String tab(u"\t");
    if (s >= 3600 || s <= -3600)
        return LT(core::String(u"<0>時間<1>分<2>秒"),
                  Number(s / 3600) + tab + Number(m) + tab + Number(sec));
    return LT(core::String(u"<0>分<1>秒"), Number(m) + tab + Number(sec));
}

core::String Dendou::GetFeatureName() const {
    bool set = false;
    const core::String base = FeatureBase(feature_, set);
    return set ? LT(core::String(u"<0>ｾｯﾄ"), base) : base;
}

core::String Dendou::GetCaption() const {
    return core::String(u"<co=0547FF>") + LT(GetFeatureName(), core::String()) +
           core::String(u"</co>");
}

// Works from an item id rather than an offer, and joins the suffix directly instead of going
// through LT. Ids outside the 29 features give an empty name.
core::String Dendou::GetFeatureName(int32_t id) {
    const int32_t f = id - ITEM_FEATURE_1;
    if (f < 0 || f > 28)
        return core::String(u"");
    bool set = false;
    const core::String base = FeatureBase(f, set);
    return set ? base + core::String(u"ｾｯﾄ") : base;
}

// Ids are 200 plus the feature number of FeatureBase, so the two must change together. For
// example, 202..205 become move items 59..62, and 206 becomes held item 54, the first of
// kFeatureItems. Other ids do nothing.
void Dendou::DoGetFeatureItem(int32_t id) {
    if (id == 200)
        sweets::AddHaveItem(65, 1);
    else if (id == 201)
        sweets::AddHaveItem(53, 1);
    else if (id >= 202 && id <= 205)
        trip::Trip::AddNewMoveItem(59 + id - 202, 1);
    else if (id >= 206 && id <= 227)
        sweets::AddHaveItem(kFeatureItems[size_t(id - 206)], 1);
    else if (id == 228) {
        int32_t& medals = state::WorldState::Get().getDendouMedal_;
        // Adding in 64 bits keeps the sum from overflowing before it is capped at INT32_MAX.
        medals = int32_t(std::min<int64_t>(int64_t(medals) + 100, INT32_MAX));
    }
}

int32_t Dendou::GetTresureId(int32_t boxKind, int32_t diff, int32_t type) {
    const int32_t t = TableIndex(boxKind, diff, type);
    // The roll is 1..1000, so limits read as tenths of a percent. By default 1 gives element 7,
    // 2..4 give 6, 200..429 give 1, and 430 upward gives 0.
    const int32_t e = Random(1000) + 1;
    int32_t element = Element(e, {1, 4, 9, 19, 49, 199, 429}, 0);
    // The rare-up kinds multiply the default limits by 2, 3 or 5. At 3 the limit of element 1
    // would be 1287, beyond the roll, so it is switched off and element 1 becomes the rest;
    // element 0 can no longer come up. At 5 that leaves element 1 just 996..1000.
    switch (state::MakingState::Get().nowDendouType_) {
        case DENDOU_ID_RAREUP_2:
            element = Element(e, {2, 8, 18, 38, 98, 398, 858}, 0);
            break;
        case DENDOU_ID_RAREUP_3:
            element = Element(e, {3, 12, 27, 57, 147, 597, -1}, 1);
            break;
        case DENDOU_ID_RAREUP_5:
            element = Element(e, {5, 20, 45, 95, 245, 995, -1}, 1);
            break;
        default:
            break;
    }
    return DROP_ITEM_TABLES[size_t(t)][size_t(element)];
}

// The field order and widths must match Deserialize, and the record's length must match
// RECORD_SIZE, which ReadOffers uses to test the count. name_ is not stored.
void Dendou::Serialize(java::io::OutputStream& os) const {
    StreamUtil::WriteByte(os, int8_t(id_));
    StreamUtil::WriteLong(os, endTerm_);
    StreamUtil::WriteByte(os, int8_t(judgeAmount_));
    StreamUtil::WriteByte(os, int8_t(diff_));
    // The cost is clamped, not cut, so 300 is written as 127 instead of wrapping round to 44.
    StreamUtil::WriteByte(os, ClampByte(needMakeP_));
    StreamUtil::WriteByte(os, int8_t(feature_));
}

// Reads the whole record before testing it and assigns the members last, so a refused record
// throws and leaves this offer unchanged.
void Dendou::Deserialize(java::io::InputStream& is) {
    const int32_t id = StreamUtil::ReadByte(is);
    const int64_t end = StreamUtil::ReadLong(is);
    const int32_t judges = StreamUtil::ReadByte(is);
    const int32_t diff = StreamUtil::ReadByte(is);
    const int32_t need = StreamUtil::ReadByte(is);
    const int32_t feature = StreamUtil::ReadByte(is);
    auto refuse = [](std::u16string_view what, int32_t v) {
        core::StringBuilder sb;
        sb.Append(u"challenge offer: ").Append(what).Append(u" ").Append(v);
        throw core::IOException(sb.ToString());
    };
    if (id < DENDOU_ID_NORMAL || id > DENDOU_ID_TILL_MEDAL_SPECIAL)
        refuse(u"kind", id);
    if (judges < 3 || judges > 5)
        refuse(u"judges", judges);
    if (diff < 1 || diff > 5)
        refuse(u"difficulty", diff);
    if (need < MIN_NEED_MAKE_P || need > MAX_NEED_MAKE_P)
        refuse(u"cost", need);
    // -1 is accepted because it stands for an offer without a feature.
    if (feature < -1 || feature > FEATURE_29)
        refuse(u"feature", feature);
    id_ = id;
    endTerm_ = end;
    judgeAmount_ = judges;
    diff_ = diff;
    needMakeP_ = need;
    feature_ = feature;
}

// Tests the upper bound only; ReadOffers turns away negative counts itself.
int32_t Dendou::CheckCount(int32_t count) {
    if (count > MAX_OFFERS) {
        core::StringBuilder sb;
        sb.Append(u"challenge offers: ").Append(count).Append(u" above ").Append(MAX_OFFERS);
        throw core::IOException(sb.ToString());
    }
    return count;
}

DendouOffers& DendouOffers::Get() {
    return state::WorldState::Get().Part<DendouOffers>();
}

void DendouOffers::ReadOffers(java::io::InputStream& is) {
    const int32_t count = StreamUtil::ReadInt(is);
    Dendou::CheckCount(count);
    const int64_t left = is.Remaining();
    // A negative left means the length is unknown, and the size test is skipped. Dividing left
    // rather than multiplying count keeps the comparison clear of overflow.
    if (count < 0 || (left >= 0 && int64_t(count) > left / Dendou::RECORD_SIZE))
        throw core::IOException(core::String(u"challenge offers: count beyond its blob"));
    std::vector<Dendou> list;
    if (left >= 0)
        list.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        list.emplace_back();
        list.back().Deserialize(is);
    }
    // Swapping at the end means that an exception from a bad record leaves the old list in place.
    availDendouAll_.swap(list);
}

// Writes the count, then the records, as ReadOffers expects. A list longer than MAX_OFFERS would
// be refused on reading.
void DendouOffers::WriteOffers(java::io::OutputStream& os) const {
    StreamUtil::WriteInt(os, int32_t(availDendouAll_.size()));
    for (const Dendou& d : availDendouAll_)
        d.Serialize(os);
}

}  // namespace game::data
