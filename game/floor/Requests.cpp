// A regular customer's four requests: the thank-you talk, the gift talk and
// the gift itself, one request per check.

#include <algorithm>
#include <typeinfo>

#include "framework/text/TextLayout.h"
#include "game/contest/Concours.h"
#include "game/data/Invest.h"
#include "game/floor/Customers.h"
#include "game/floor/Progress.h"
#include "game/floor/ProgressWindows.h"
#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/sweets/ItemData.h"
#include "game/sweets/SweetMaterial.h"
#include "game/trip/TripState.h"

namespace game::floor {

using namespace persons;

using state::Flag;
using state::WorldState;
using namespace progress;

namespace {

// Each of these helpers fixes the kind and passes its argument on as the value. What the value
// means depends on the kind: D(30) is thirty medals, while R(12) is a bound for the random draws
// in Grant.
constexpr Reward M(int32_t v) {
    return {REWARD_MATERIAL, v};
}
constexpr Reward D(int32_t v) {
    return {REWARD_MEDAL, v};
}
constexpr Reward P(int32_t v) {
    return {REWARD_INVEST, v};
}
constexpr Reward Sh(int32_t v) {
    return {REWARD_SHELF, v};
}
constexpr Reward C(int32_t v) {
    return {REWARD_CONCOUR, v};
}
constexpr Reward K(int32_t v) {
    return {REWARD_CLERK, v};
}
constexpr Reward I(int32_t v) {
    return {REWARD_SHOP, v};
}
constexpr Reward R(int32_t v) {
    return {REWARD_RANDOM, v};
}

// Both ranges are inclusive and become array places by subtraction: customer 21 is row 0 of
// kRewards and 74 is row 53, friend 75 is place 0 of the world's friends_ and 84 is place 9.
constexpr int32_t kFirstRegular = 21, kLastRegular = 74;
constexpr int32_t kFirstFriend = 75, kLastFriend = 84;

// Customers 21..74, requests A..D.
constexpr std::array<std::array<Reward, 4>, 54> kRewards{{
    {M(56), M(32), I(37), D(30)},   {M(9), M(97), R(12), I(2)},    {P(10), M(24), R(13), I(37)},
    {Sh(5), M(8), M(64), D(30)},    {M(36), M(31), D(14), I(37)},  {I(2), M(79), D(15), D(40)},
    {P(33), I(37), R(15), D(40)},   {I(7), M(60), Sh(7), M(101)},  {C(7), R(12), I(37), M(107)},
    {M(72), R(12), I(7), D(42)},    {I(37), P(37), M(23), D(34)},  {K(5), M(82), R(18), I(37)},
    {R(8), P(17), M(33), D(44)},    {M(80), I(4), R(20), M(112)},  {I(37), D(14), M(81), D(40)},
    {M(7), I(37), I(2), D(42)},     {R(3), M(37), D(22), I(37)},   {M(85), D(15), I(37), D(38)},
    {P(23), I(37), D(24), I(9)},    {M(83), R(15), I(8), M(93)},   {D(4), I(2), D(25), I(37)},
    {I(37), Sh(9), D(25), D(80)},   {D(5), R(18), D(30), M(67)},   {K(9), M(78), D(13), D(25)},
    {M(70), C(6), I(37), D(26)},    {M(76), R(5), M(104), I(37)},  {C(4), I(4), R(14), D(30)},
    {M(11), Sh(3), R(15), D(30)},   {C(5), I(37), M(61), D(35)},   {P(11), R(12), D(17), I(37)},
    {I(37), R(12), R(16), D(42)},   {R(2), I(2), M(65), D(45)},    {R(9), I(37), R(18), I(2)},
    {M(84), P(16), D(20), I(37)},   {I(6), R(12), I(9), M(113)},   {M(68), R(12), I(37), D(60)},
    {I(7), Sh(6), M(27), D(65)},    {D(6), M(59), I(37), D(54)},   {D(9), Sh(4), R(27), I(9)},
    {P(43), I(37), M(14), D(75)},   {D(3), M(87), M(102), I(37)},  {M(58), M(95), K(12), D(77)},
    {P(47), D(18), R(29), I(37)},   {D(4), M(103), I(9), I(37)},   {I(37), Sh(8), D(30), D(80)},
    {D(5), I(37), D(30), M(66)},    {I(7), I(2), I(10), D(220)},   {D(25), D(46), M(73), D(230)},
    {I(37), D(48), M(62), D(240)},  {D(25), D(40), M(111), M(75)}, {D(25), D(46), D(150), M(109)},
    {D(25), M(106), D(180), M(98)}, {D(35), D(45), D(200), M(96)}, {D(35), D(50), D(240), M(110)},
}};

// One step of the friend gifts. The four amounts stand for requests 1 to 4: places 0 and 2 are
// paid in sugar points, places 1 and 3 in medals.
struct FriendRow {
    int32_t above;  // points strictly above this
    std::array<int32_t, 4> amount;
};
// Must stay sorted from the highest threshold down, because the search stops at the first row that
// the points exceed. With the rows reversed, a friend with 60000 points would stop at the 1000 row
// and get its amounts.
constexpr FriendRow kFriendRows[] = {
    {10000000, {600, 60, 2500, 200}}, {1000000, {400, 45, 2000, 150}},
    {500000, {300, 40, 1800, 145}},   {100000, {280, 38, 1700, 140}},
    {50000, {270, 37, 1600, 135}},    {20000, {260, 36, 1500, 130}},
    {10000, {250, 35, 1400, 125}},    {5000, {240, 34, 1300, 120}},
    {3000, {230, 33, 1250, 115}},     {2000, {220, 32, 1200, 110}},
    {1000, {210, 31, 1100, 105}},
};
constexpr std::array<int32_t, 4> kFriendFloor{200, 30, 1000, 100};

constexpr const char16_t* kFirstLevelUp =
    u"あ、お客さんがお菓子に満足してレベルアップしたようです!!"
    u"\tレベルアップするとお客さんの所持金が増えて、たくさんお菓子を買ってくれるようになります。\t"
    u"今後も新しい商品メニューを増やして、どんどんお店のファンをふやしましょう!!";

constexpr char16_t kThanksFifth[] =
    u"ネットでおいしいと聞いてきたのですが、予想以上のお店でしたね。\t帰ってから口コミサイトに星５"
    u"つをささげたいと思います。";
constexpr const char16_t* kThanks[5] = {
    u"いつもステキなお菓子ありがとうございます。特に<0>が大好きです。",
    u"こんにちわ。いつもおいしいお菓子ありがとうございます。",
    u"いつも通ってますが…おたくの<br><0>は絶品ですね!!ほんと美味しい。",
    u"この<0>…今まで食べたことない味わいで感動しました!!",
    kThanksFifth,
};

constexpr const char16_t* kGiftInvest[2] = {
    (u"この美味しさはもっと世間に広めるべきだと思います!!"
     u"\t私なりに経営計画を練ってきたので、投資してみてはいかがでしょうか？"),
    (u"こんなに美味しいんだからもっと新規のお客さんを増やせばいいのに…\t経営計画を考えてきたので、"
     u"ぜ"
     u"ひ投資してみてくださいね!!"),
};
constexpr const char16_t* kGiftConcour[2] = {
    (u"そうだ!!あのコンクールに出てみたらどうです!?きっと<0>なら優勝できますよ!!"
     u"\tパンフレット置いておきますから見てみてください。出場されたら絶対応援しますからね!!"),
    (u"これなら、あの有名なコンクールで優勝できるんじゃないですか？\t案内のパンフレットをお渡しする"
     u"ので、検討してみてくださいね!!"),
};
constexpr const char16_t* kGiftClerk[2] = {
    (u"そういえば、こちらで働きたいという知り合いがいるので募集できる店員さんに追加しておきますね。"
     u"\tきっとあの人なら美味しいお菓子を作れるんじゃないかな。そんな顔してましたよ。"),
    (u"あーあの人がここで働いたら、もっと美味しいお菓子ができるかもしれない。\t募集できる店員さんに"
     u"追加しておきますから、よかったら採用してあげてください。"),
};
constexpr const char16_t* kGiftShop[2] = {
    (u"ステキなお菓子のお礼に、とっておきの話を教えてあげます。\tショップに｢<co=0066cc><0>｣</"
     u"co>が入荷されてましたよ。オフレコでお願いしますね。"),
    (u"今後も美味しいお菓子を作ってもらいたいので、耳寄りな情報をお教えします。\tここだけの話ですが"
     u"ｼ"
     u"ｮｯﾌﾟに<br><co=0066cc><0></co>できるｱｲﾃﾑが入荷されたみたいですよ。買ってみたらどうですか？"),
};
constexpr const char16_t* kGiftOther[5] = {
    u"ステキなお菓子が食べられるお礼にこちらも差し上げます。今後も頑張って下さい。",
    u"おいしかったお礼にこちらを差し上げますので、今後も素晴らしいケーキに期待しています。",
    u"家のキッチンからこちらが出てきましたので、満足したお礼にプレゼントいたします。",
    u"ちょうどポケットにこちらが入ってましたのであげます。今後も頑張って下さいね。",
    u"今後もステキなお菓子を作っていただくために、こちらをお役立て下さいませ。",
};

constexpr const char16_t* kLargeTopping =
    u"わぁ!!大きなﾄｯﾋﾟﾝｸﾞの食材ですね!!"
    u"これは独創性を高められそうです。\tふむふむ、添付のトリセツによると大きなお皿の時しか使えない"
    u"ようですよ。お皿選びに注意ですね。";
constexpr const char16_t* kNewMaterialPopup = u"新材料GET 創作P １回復!!";
constexpr const char16_t* kGotMedals = u"満足ﾒﾀﾞﾙを<co=0066cc><0>枚</co>もらいました";
constexpr const char16_t* kGotInvest = u"経営計画「<co=0066cc><0>」</co><br>を紹介してもらいました";
constexpr const char16_t* kGotShelf = u"選べる棚の種類が<br>増えました";
constexpr const char16_t* kGotConcour = u"ｺﾝｸｰﾙ<co=0066cc>「<0>」</co>に<br>挑戦可能になりました";
constexpr const char16_t* kGotClerk = u"新しい店員を<br>雇えるようになりました";
constexpr const char16_t* kGotShop = u"ｼｮｯﾌﾟに<co=0066cc>｢<0>｣</co>が<br>入荷されました";
constexpr const char16_t* kGotSugar = u"<0>SPもらいました！";
constexpr const char16_t* kGotMoney = u"お金を<co=0066cc><0>Ｇ</co>もらいました";

const String kMark(u"<0>");

// Answers false for an id outside the list and, through the pointer cast, for an empty place or an
// entry that is not a Material.
bool IsLargeDecoration(int32_t id) {
    const auto& all = WorldState::Get().materialAll_;
    if (id < 0 || size_t(id) >= all.size())
        return false;
    const auto* m = dynamic_cast<const sweets::Material*>(all[size_t(id)].get());
    return m && m->genre_ == sweets::Material::GENRE_DECO &&
           m->size_ == sweets::Material::SIZE_LARGE;
}

// The regular table is asked first even for a friend, and that call also raises the shop's
// popularity, so the friend branch replaces the reward but not that effect. Carry asks twice per
// request, once for the talk and once for the grant, which makes the raise 2 for each request
// carried.
Reward RewardOf(const Human& h, int32_t times) {
    Reward r = GetRewardFromChara(h.id_, times);
    if (h.CheckFriend())
        r = GetFriendRewardFromChara(h.id_, times);
    return r;
}

// Only the wording is chosen here; nothing is granted. A random reward falls to the general texts,
// since whether it becomes money or medals is not drawn until Grant runs.
String GiftTalk(const Reward& r) {
    auto pick2 = [](const char16_t* const(&texts)[2]) {
        return S(texts[state::AppData::Random(2)]);
    };
    switch (r[0]) {
        case REWARD_INVEST:
            return pick2(kGiftInvest);
        case REWARD_CONCOUR: {
            const int32_t k = state::AppData::Random(2);
            if (k == 0)
                return LT(S(kGiftConcour[0])).Replace(kMark, App().GetShopName());
            return S(kGiftConcour[1]);
        }
        case REWARD_CLERK:
            return pick2(kGiftClerk);
        case REWARD_SHOP:
            return LT(pick2(kGiftShop)).Replace(kMark, LT(sweets::ItemData::GetName(r[1])));
        default:
            return S(kGiftOther[state::AppData::Random(5)]);
    }
}

void GrantMedals(int32_t count) {
    App().AddMedal(count);
    Event(LT(S(kGotMedals), int64_t(count)));
}

// Applies one reward and then shows it, so the record is already changed when its window is made.
// Carry calls it after both talks, which puts these windows behind them. An unknown kind changes
// nothing.
void Grant(const Reward& r, int32_t times) {
    WorldState& w = WorldState::Get();
    const int32_t v = r[1];
    switch (r[0]) {
        case REWARD_MATERIAL:
            making::AddAvailMaterial(v);
            Open(making::MakeGetNewMaterialForm(sweets::Material(v)),
                 windows::WindowKinds::TYPE_GET_NEW_MATERIAL, String(u""));
            trip::Trip::HealMakePoint(1, S(kNewMaterialPopup));
            if (times == 1 && !w.GetFlag(Flag::FLAG_LARGE_GET)) {
                if (IsLargeDecoration(v))
                    Talk(S(kLargeTopping));
                w.SetFlag(Flag::FLAG_LARGE_GET);
            }
            break;
        case REWARD_MEDAL:
            GrantMedals(v);
            break;
        case REWARD_INVEST:
            w.SetInvestAvailable_(v);
            Event(LT(S(kGotInvest)).Replace(kMark, LT(data::Invest::GetName(v))));
            break;
        case REWARD_SHELF:
            screen::GameForm::AddAvailShelfKind(v);
            Event(LT(S(kGotShelf)));
            break;
        case REWARD_CONCOUR:
            w.AddAvailConcour(v);
            Event(LT(S(kGotConcour)).Replace(kMark, LT(contest::Concours::GetName(v))));
            break;
        case REWARD_CLERK:
            // The value is a place in the hiring list, not a clerk id: K(5) opens place 5, which
            // is clerk 6.
            SetClerkAvailable(v);
            Event(LT(S(kGotClerk)));
            break;
        case REWARD_SHOP:
            making::AddItemStock(v, 1);
            Event(LT(S(kGotShop)).Replace(kMark, LT(sweets::ItemData::GetName(v))));
            break;
        case REWARD_SUGAR_POINT:
            App().AddRecyclePoint(v);
            Event(LT(S(kGotSugar), int64_t(v)));
            break;
        case REWARD_RANDOM: {
            // Requests 1 and 2 pay from the lower base. For R(12) as request 2 the money is 5000
            // plus 0 to 11 thousands, so 5000 to 16000, or the medals are 5 plus twice 0 to 11, so
            // 5 to 27. R(16) as request 3 gives 7000 to 22000, or 10 to 40 medals.
            const bool early = times <= 2;
            if (state::AppData::Random(2) == 1) {
                const int32_t money = (early ? 5000 : 7000) + state::AppData::Random(v) * 1000;
                App().AddMoney(money);
                App().AddThisMonthCustomerReward(money);
                Event(LT(S(kGotMoney)).Replace(kMark, state::AppData::CommaSeparate(money)));
            } else {
                GrantMedals(state::AppData::Random(v) * 2 + (early ? 5 : 10));
            }
            break;
        }
        default:
            break;
    }
}

// Carries out one request from start to end. times must be 1 to 4, as it indexes the done flags
// without a check.
void Carry(Human& h, int32_t times) {
    WorldState& w = WorldState::Get();
    // The flag belongs to the world, not to a customer, so levelling up is explained at the first
    // such request in the whole shop and not once for each person.
    if (times == 1 && !w.GetFlag(Flag::FLAG_FIRST_CUSTOMER_LVUP)) {
        Talk(S(kFirstLevelUp));
        w.SetFlag(Flag::FLAG_FIRST_CUSTOMER_LVUP);
    }
    // The request is marked before its thanks and gift are made, so a later check finds it done
    // and moves on to the next one. Request 3 marks place 2, requestDoneC_.
    bool* done[4] = {&h.requestDoneA_, &h.requestDoneB_, &h.requestDoneC_, &h.requestDoneD_};
    *done[times - 1] = true;
    // The sweet's name came from a player: drawn as it reads, tags and all.
    const String name = String(u"<co=0000FF>") +
                        tovel::vanta::ui::TextLayout::Literal(LT(h.purchaseSweetsName_)) +
                        String(u"</co>");
    const String thanks = LT(S(kThanks[state::AppData::Random(5)])).Replace(kMark, name);
    const String gift = GiftTalk(RewardOf(h, times));
    Talk(thanks, h.id_);
    Talk(gift, h.id_);
    Grant(RewardOf(h, times), times);
}

}  // namespace

// A table lookup by customer and request: id 23 with times 2 is row 2, place 1, which is M(24). An
// id or request outside the table yields a random reward with bound 0 instead of reading past the
// array.
Reward GetRewardFromChara(int32_t id, int32_t times) {
    AddShopPopAll(1);
    if (id < kFirstRegular || id > kLastRegular || times < 1 || times > 4)
        return R(0);
    return kRewards[size_t(id - kFirstRegular)][size_t(times - 1)];
}

// The amount follows the friend's points. With exactly 5000 points the 5000 row fails, because the
// test is strict, and the 3000 row applies: request 2 gives 33 medals and request 3 gives 1250
// sugar points. At 1000 points or fewer no row matches and kFriendFloor stays.
Reward GetFriendRewardFromChara(int32_t id, int32_t times) {
    if (times < 1 || times > 4)
        return R(0);
    const int32_t points =
        id >= kFirstFriend && id <= kLastFriend
            ? state::WorldState::Get().friends_[size_t(id - kFirstFriend)].dendouPoint
            : 0;
    std::array<int32_t, 4> amount = kFriendFloor;
    for (const FriendRow& row : kFriendRows)
        if (points > row.above) {
            amount = row.amount;
            break;
        }
    const int32_t kind = times % 2 == 1 ? REWARD_SUGAR_POINT : REWARD_MEDAL;
    return {kind, amount[size_t(times - 1)]};
}

// Walks the pool in place order and stops after the first request it carries, so other customers
// whose requests are due wait for later calls.
void CheckHumanRequest() {
    const std::span<Human* const> pool = PoolPersons();
    const size_t n = std::min(pool.size(), size_t(kPoolSize));
    for (size_t i = 0; i < n; ++i) {
        if (!pool[i])
            continue;
        Human& h = *pool[i];
        if (h.comeAmountLimit_ <= 0)
            continue;
        const int32_t lv = h.money_lv_;
        // Picks the first request, in the order A to D, that is not done and whose level is
        // reached; -1 means none. An undone request whose level is still too high does not block
        // the ones after it: with A done, B asking level 5, C asking level 4 and the customer at
        // 4, C is picked.
        const int32_t k = !h.requestDoneA_ && lv >= h.requestLvA_   ? 0
                          : !h.requestDoneB_ && lv >= h.requestLvB_ ? 1
                          : !h.requestDoneC_ && lv >= h.requestLvC_ ? 2
                          : !h.requestDoneD_ && lv >= h.requestLvD_ ? 3
                                                                    : -1;
        // A due request is only put off here, not lost: its done flag is untouched, so a later
        // call can still carry it once eatTime_ and the first effect frame have run out.
        if (k < 0 || h.eatTime_ != 0 || h.effectFrame_[0] > 0 || h.flagClerk_)
            continue;
        Carry(h, k + 1);
        return;
    }
}

}  // namespace game::floor
