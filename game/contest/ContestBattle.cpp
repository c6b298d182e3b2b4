// The contest battle (kind 44): its set-up, its clock and judging schedule,
// contest 23's hit points and the result. The stage is ContestStage.cpp.

#include <algorithm>
#include <cassert>

#include "framework/core/Config.h"
#include "framework/text/TextLayout.h"
#include "game/boot/MyFormBase.h"
#include "game/contest/Concours.h"
#include "game/contest/ContestWindows.h"
#include "game/data/Character.h"
#include "game/data/ShopObjects.h"
#include "game/making/ProductionAreas.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::contest {

using contest::Concours;
using core::String;
using persons::Human;

namespace battle {

constexpr int32_t SEB_CURSOR = 10;

String Lit(std::u16string_view s) {
    return windows::manage::parts::Lit(s);
}
String LT(std::u16string_view s) {
    return boot::MyFormBase::LT(Lit(s));
}
// One battle state is shared by all windows, so a second battle would overwrite the first.
windows::shared::Contest& C() {
    return windows::SubForm::Shared().contest;
}
state::WorldState& W() {
    return state::WorldState::Get();
}
state::AppData& App() {
    return *state::AppData::GetInstance();
}
// The cast is unchecked and the result is dereferenced, so the slot must already hold a Human.
Human& H(windows::shared::Person& p) {
    return *static_cast<Human*>(p.get());
}

// The battle's cast: the judges restyled for the contest, the clerk and the
// rivals; the persons keep pointers to these rows until the next battle.
std::array<data::Character, 6>& Cast() {
    // Static because the persons point into it long after SetupBattle has returned.
    static std::array<data::Character, 6> cast;
    return cast;
}

// The first clerk slot; the roster keeps it filled, a damaged save may not:
// a debug build stops there, any other takes the first filled slot.
int32_t PlayerClerk() {
    const auto& slots = W().clerkManage_;
    assert(slots[0] >= 0 && "clerk slot 0 is empty");
    // The upper bound matters as much as the sign: the id is used to load a character row, so one
    // past the table is passed over. Without a usable slot the result is character 0.
    for (const int32_t id : slots)
        if (id >= 0 && id < data::Character::CHARA_DATA_ALL_NO)
            return id;
    return 0;
}

// One row for each rival. GetConcourRivalName picks with Random(13), so a list that changes length
// needs that number changed too.
constexpr std::u16string_view kRivalNames[2][13] = {
    {u"さわやか製菓", u"山田洋菓子店", u"桃山ﾌﾟﾘﾝSHOP", u"ﾐﾙｷｰﾝｼｮｯﾌﾟ", u"みよきちｹｰｷ店",
     u"本村ﾊﾟﾃｨｼｴ本舗", u"ﾋﾞｱﾝｶCAKE店", u"本場保谷ｹｰｷ店", u"KINGｹｰｷ本舗", u"ｱｰﾓﾝﾄﾞ山梨屋",
     u"山根ｹｰｷｼｮｯﾌﾟ", u"ﾓﾄｱｷ洋菓子店", u"ｻﾝﾀﾞﾝﾊﾞﾗｹｰｷ"},
    {u"ﾚ･ﾌﾟﾘﾝｾﾞﾘｰ", u"ﾐﾙﾌｨｰﾕ館", u"ｼｬﾄﾙｰｾﾞ直送店", u"横山お菓子店", u"佐野ﾜｰﾙﾄﾞｹｰｷ",
     u"もちもちSHOP", u"ﾐｯﾁｪﾙｹｰｷSHOP", u"ﾊﾟｯﾃｨｼｮﾝ屋良", u"ｱｷﾓﾄ洋菓子店", u"iCake銀座店",
     u"木の下ﾏﾛﾝSHOP", u"ｳｽﾌﾟﾘﾝｽｷｰ屋", u"ﾍﾞｲｸﾄﾞｻﾞｷﾞﾝ"},
};

// SetupBattle picks from this and the next two lists with Random(3); their length and that number
// belong together.
constexpr std::u16string_view kRivalDamage1[3] = {u"なかなかやりますね", u"やられた!!的なおいしさ",
                                                  u"こんなはずでは…!!"};
constexpr std::u16string_view kRivalDamage2[3] = {u"凄まじい菓子ｴﾈﾙｷﾞｰ", u"うぐっ…おいしい!!",
                                                  u"この味は弱点だーー!!"};
constexpr std::u16string_view kCaloryComment[3] = {
    u"おいしいが…ｶﾛﾘｰが高いなぁ", u"ちょっとｶﾛﾘｰが気になります…", u"うまいけど、ｶﾛﾘｰがなぁ…"};

// Judge looks: head, upper, lower (-1 keeps) per contest and slot.
struct Look {
    int16_t head, upper, lower;
};
constexpr Look kNoLook{-1, -1, -1};
Look JudgeLook(int32_t id, int32_t slot, int32_t lv) {
    constexpr Look kLooks[][3] = {
        /*12*/ {{72, 103, -1}, {73, 104, -1}, {81, 112, -1}},
        /*13*/ {{74, 105, -1}, {75, 106, -1}, {82, 113, -1}},
        /*14*/ {{76, 107, -1}, {65, 59, -1}, {67, 76, -1}},
        /*15*/ {kNoLook, kNoLook, kNoLook},
        /*16*/ {{77, 108, -1}, {78, 109, -1}, {79, 110, -1}},
        /*17*/ {{80, 111, -1}, {80, 111, -1}, {80, 111, -1}},
        /*18*/ {{85, 132, 74}, {86, 132, 74}, {87, 132, 74}},
        /*19*/ {{88, 132, 74}, {89, 132, 74}, {90, 132, 74}},
        /*20*/ {{91, 132, 74}, {92, 132, 74}, {93, 132, 74}},
        /*21*/ {{94, 132, 74}, {95, 132, 74}, {96, 132, 74}},
        /*22*/ {{97, 132, 74}, {102, 132, 74}, {97, 132, 74}},
        /*23*/ {{98, 132, 74}, {99, 132, 74}, {98, 132, 74}},
    };
    // The table starts at contest 12, so contest 14 reads row 2. Earlier contests keep the judges'
    // own looks.
    if (id < 12 || id > 23 || slot < 1 || slot > 3)
        return kNoLook;
    Look l = kLooks[id - 12][slot - 1];
    // At level 3 the middle judge of contests 22 and 23 gets another head; the clothes stay those
    // of the table.
    if (slot == 2 && lv == 3 && id == 22)
        l.head = 104;
    if (slot == 2 && lv == 3 && id == 23)
        l.head = 105;
    return l;
}

// One row of the judging schedule: a judge eats while the clock is in
// [eatFrom, eatTo] and gives its verdict in [verdictFrom, verdictTo].
struct Judging {
    int8_t judge;
    int16_t eatFrom, eatTo, verdictFrom, verdictTo;
    // Points at the score this verdict judges, so one loop serves both rivals and the player.
    int32_t windows::shared::Contest::*score;
    // Goes into the judge's smilePrepare_ or badPrepare_ when the verdict falls.
    int8_t delay;
};
// The largest int16_t, for verdicts on the player's sweet: nothing is eaten after it, so the
// window need not close.
constexpr int16_t kForever = 32767;
// Each judge eats three times: rival 1's sweet, rival 2's 180 frames later, then the player's. For
// the rivals the judges start 4 frames apart, for the player 96 apart, so those verdicts come one
// by one. A verdict window ends on the frame before the same judge's next meal (279, then 280), so
// a row cannot act on another row's meal.
constexpr Judging kSchedule[] = {
    {1, 100, 146, 146, 279, &windows::shared::Contest::rival_1_com_a, 44},
    {2, 104, 150, 150, 283, &windows::shared::Contest::rival_1_com_b, 48},
    {3, 108, 154, 154, 287, &windows::shared::Contest::rival_1_com_c, 52},
    {1, 280, 326, 326, 459, &windows::shared::Contest::rival_2_com_a, 44},
    {2, 284, 330, 330, 463, &windows::shared::Contest::rival_2_com_b, 48},
    {3, 288, 334, 334, 467, &windows::shared::Contest::rival_2_com_c, 52},
    {1, 460, 506, 506, kForever, &windows::shared::Contest::comPoint_A, 47},
    {2, 556, 602, 602, kForever, &windows::shared::Contest::comPoint_B, 43},
    {3, 652, 698, 698, kForever, &windows::shared::Contest::comPoint_C, 43},
};

Human& Judge(int32_t n) {
    auto& c = C();
    return H(n == 1 ? c.Judge_1 : n == 2 ? c.Judge_2 : c.Judge_3);
}

// The judge's own state keeps each step from repeating. Eating starts only if the judge is not
// eating yet, and a verdict needs a judge who is eating and then makes it stand. On the shared
// frame 146 a judge already eating is not restarted and gets its verdict at once. Ranges instead
// of exact frames also let the turbo mode skip frames without losing a step.
void RunSchedule(int32_t frame) {
    auto& c = C();
    for (const Judging& j : kSchedule) {
        Human& h = Judge(j.judge);
        if (frame >= j.eatFrom && frame <= j.eatTo && h.state_ != Human::STATE_EAT) {
            h.state_ = Human::STATE_EAT;
            h.frame_ = 0;
        }
        if (frame >= j.verdictFrom && frame <= j.verdictTo && h.state_ == Human::STATE_EAT) {
            h.state_ = Human::STATE_STAND;
            // A score of 60 already earns the smile; 59 does not. The score read here is the final
            // one, after the doublings and cuts made in SetupBattle.
            if (c.*j.score >= 60)
                h.smilePrepare_ = j.delay;
            else
                h.badPrepare_ = j.delay;
        }
    }
}

int32_t Scaled(int32_t v, double f) {
    // The cast drops the fraction: 55 at 0.9 is 49.5 and becomes 49.
    return int32_t(v * f);
}

bool ExtraPrize(int32_t id, int32_t lv) {
    auto in = [id](std::initializer_list<int32_t> ids) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    return (lv == 1 && in({3, 9, 13, 19, 21})) || (lv == 2 && in({1, 4, 6, 8, 16})) ||
           (lv == 3 && in({7, 8, 9, 10, 11, 14, 15, 17, 18, 19}));
}

String CustomerGreeting(int32_t person) {
    switch (person) {
        case 43:
            return LT(
                u"はじめまして。今日から拙者が考案した、お菓子を限界まで食べないといけない厳しい修"
                u"業をしようと思います…\tるんるん。");
        case 54:
            return LT(
                u"はじめまして。<br>"
                u"最近お菓子も量より質を求めるようになり、今ではホールケーキ４個が限界です。\t大人"
                u"になった証拠かな？これから利用させてもらいます。");
        case 67:
            return LT(
                u"はじめまして。<br>"
                u"森で動物たちと仲良く暮らしていたのですが、温暖化の影響等により町に来ました。\tそ"
                u"この奥にある、ぽるかな館というアパートに住んでますので良かったらダウンロードして"
                u"遊んで下さいネ。");
        case 68:
            return LT(
                u"どうもこんにちは。<br>"
                u"わたしはとあるおもちゃ会社のマスコットをしているロボットです。\t家賃が値上げされ"
                u"るので今日はこのあたりでアルバイトをしてるのですが…甘いものが食べたくなりました。"
                u"\t体はさびても心はいつまでもフレッシュでいたいな、と思う今日この頃で…す、、、");
        case 69:
            return LT(
                u"どうもこんにちは。<br>"
                u"最近普通のバナナでは満たされない体になってしまい、頭に乗せたりして楽しんでいます"
                u"。\tそこでバナナ農園の経営をひらめいたのですが、どうもやる気が起きなくてこまって"
                u"ます!!<br>このお店で糖分補給だ!!");
        case 70:
            return LT(
                u"どうもこんにちは。こちらの味を家で再現してほしいと知人にお願いしたのですが、\tお"
                u"話にならずビンタしておきました。これからプロの味を楽しもうと思います。どすこい"
                u"。");
        case 71:
            return LT(
                u"どうもこんにちは。<br>"
                u"毎度お世話になっております。\tお陰様で私のお店も大きくなりました。余裕ができまし"
                u"たのでそちらに買い物に行こうと思います。");
        case 72:
            return LT(
                u"こんにちは。密かに宇宙征服を狙っていたのですがこちらのお菓子を食べた途端にどうで"
                u"もよくなりました。\tじっくりと時間をかけて全お菓子を征服しにいこうと思います。皿"
                u"・・・じゃなくて首を洗って待っていなさい。");
        case 73:
            return LT(
                u"どうもこんにちは。ｺﾝｸｰﾙではうちの父が失礼しました。\tもっと失礼したいと言っていた"
                u"のでここのお菓子をいっぱい買って黙らせようと思います。");
        default:
            // An empty string tells ApplyWin to open no greeting window for this customer.
            return String();
    }
}

// Contest 23 is decided by the judges' hit points, the others by points. SetupBattle has already
// put the forced win into winnerIs_, so only contest 23 has to look at that flag here.
bool Won() {
    const bool force = tovel::common::cfg::Config::DEBUG && W().winConcourForce_;
    if (W().nowConcourId_ == Concours::ID_23)
        return windows::SubForm::LastWin() || force;
    return C().winnerIs_ == 3;
}

void ApplyWin(windows::SubForm& w) {
    auto& c = C();
    const int32_t id = W().nowConcourId_, lv = W().nowConcourLv_;
    Concours con(id, lv);
    // Asked once and kept, because WinReward offers a clerk candidate again on every call for
    // contests 5 and 14 at level 3.
    const int32_t money = con.WinReward()[1];
    std::array<char16_t, 32> buf{};
    w.Push(windows::SubForm::MakeEventForm(
        boot::MyFormBase::LT(Lit(u"コンクールに優勝しました！<br>賞金 <0><1>を獲得！"),
                             Lit(u"<co=0066cc>") + state::AppData::CommaSeparate(money) +
                                 Lit(u"</co>\t") + state::AppData::GetCurrncy()),
        money));
    (void)buf;
    App().AddThisMonthConcourReward(money);
    // This call also grants the prize, so it may run only once for a win. The lookup of the same
    // prize below grants nothing and just decides which further windows are opened.
    w.Push(windows::SubForm::MakeEventForm(con.GetRewStringAndExe(id, lv)));
    const auto prize = con.GetVariousReward(id, lv);
    if (prize[0] == Concours::REW_TYPE_EQUIP)
        w.Push(windows::SubForm::MakeGetConcourTresureResultForm(con.GetRewardItemMatome(id, lv)));
    if (prize[0] == Concours::REW_TYPE_CUSTOMER) {
        const String greeting = CustomerGreeting(prize[1]);
        if (!String::IsNullOrEmpty(greeting))
            w.Push(windows::SubForm::MakeTalkForm(prize[1], greeting));
    }
    // The medal: the recipe, and the first shelf showing it (a recipe is
    // on one shelf at most).
    const int32_t recipe = sweets::WorldSweets::Get().concour_sweets->recipeId_;
    auto& recipes = sweets::WorldSweets::Get().allRecipe_;
    // The entry may have no recipe, or an id beyond the list or at an empty place, so all three
    // are checked before the medal is set.
    if (recipe >= 0 && size_t(recipe) < recipes.size() && recipes[size_t(recipe)])
        recipes[size_t(recipe)]->haveOrder_ = 2;
    for (auto& shelf : data::ShopObjects::Get().shelf_) {
        if (shelf.goods_.recipeId_ == recipe) {
            shelf.goods_.haveOrder_ = 2;
            break;
        }
    }
    w.Push(windows::SubForm::MakeTalkForm(
        App().GetShopName() + LT(u"がｺﾝｸｰﾙに優勝したことで、お客さんが押し寄せそうです!!")));
    // Set, not added: winning again while it still runs starts it over at 800 and does not
    // lengthen it further.
    W().sale_concour_ = 800;
    // The test keeps the index inside contests 1 to 23; a win in contest 0 is not counted.
    if (id >= 1 && id <= 23)
        ++W().availConcours_[size_t(id)];
    if (lv == 1 && (id == 18 || id == 19))
        W().SetDelay(state::Delay::DELAY_EMPLOY_RIVAL, 120);
    if (lv == 1 && id == 16)
        App().SetSaveInt(state::AppData::SAVEI_FLAG_OVER_LIMIT, 1);
    if (lv == 3 && id == 17)
        App().SetSaveInt(state::AppData::SAVEI_FLAG_OVER_LIMIT_99999, 1);
    if (ExtraPrize(id, lv)) {
        w.Push(windows::SubForm::MakeEventForm(LT(u"副賞で創作ﾎﾟｲﾝﾄ限界ｱｯﾌﾟ<br>をもらいました!!")));
        trip::Trip::AddHaveMakeMaxUp();
    }
    W().SetDelay(state::Delay::DELAY_CONCOUR_WIN, 100);
    // Counts this win as well. The steps below compare for equality, so each comes once, on
    // exactly the 6th, 7th, 20th or 51st win, and skipping a count would lose its step for good.
    const int32_t wins = App().GetSaveInt(state::AppData::SAVEI_WIN_CONTEST_AMOUNT) + 1;
    App().SetSaveInt(state::AppData::SAVEI_WIN_CONTEST_AMOUNT, wins);
    if (wins == 6)
        persons::SetClerkAvailable(4);
    if (wins == 20)
        persons::SetClerkAvailable(11);
    if (wins == 7)
        W().SetDelay(state::Delay::DELAY_CONCOUR_WIN_3, 100);
    if (wins == 51)
        W().SetDelay(state::Delay::DELAY_CONCOUR_WIN_51, 100);
    (void)c;
}

void ApplyLoss(windows::SubForm& w) {
    auto& c = C();
    w.Push(windows::SubForm::MakeKanasiiEventForm(
        LT(u"惜しくも敗退しました…<br>他の商品で挑戦しましょう!!")));
    W().SetDelay(state::Delay::DELAY_CONCOUR_LOSE, 100);
    w.Push(windows::SubForm::MakeTalkForm(
        LT(u"あと一歩のところでしたが、参加賞として満足ﾒﾀﾞﾙを2枚もらいました!!")));
    // The window text above names this number of medals; change both together.
    App().AddMedal(2);
    // The hint on originality is shown once, on the first loss with 100 points or fewer in the
    // three originality scores together. These are the scores after the cuts for calories and
    // medals.
    if (!W().GetFlag(state::Flag::FLAG_LOSE_AND_ORG_100) &&
        c.orgPoint_A + c.orgPoint_B + c.orgPoint_C <= 100) {
        w.Push(windows::SubForm::MakeTalkForm(
            LT(u"独創性を高めた商品を作るといいかもしれませんね。すごく甘くし"
               u"たりするといいみたいですよ。")));
        W().SetFlag(state::Flag::FLAG_LOSE_AND_ORG_100, true);
    }
    const int32_t losses = App().GetSaveInt(state::AppData::SAVEI_LOSE_CONTEST_AMOUNT) + 1;
    App().SetSaveInt(state::AppData::SAVEI_LOSE_CONTEST_AMOUNT, losses);
    // Exactly the third loss brings four windows and ten more medals, so that battle gives twelve
    // in all.
    if (losses == 3) {
        for (const auto* t :
             {u"ｺﾝｸｰﾙでなかなか勝てないようですね…。満足ﾒﾀﾞﾙを使って食材のﾚﾍﾞﾙを上げるのも良いかも"
              u"しれません。",
              u"良い食材で作ったお菓子ほど評価も高く、コンクールの入賞も間違いありません!!",
              u"ﾒﾆｭｰ<co=0066cc>｢お菓子｣</co>から<co=0066cc>｢食材情報｣</"
              u"co>で好きなお菓子のﾚﾍﾞﾙを上げる事ができます。",
              u"今回は特別に私の満足ﾒﾀﾞﾙを10枚あげちゃいますので、強化してちょんまげ!!"})
            w.Push(windows::SubForm::MakeTalkForm(LT(t)));
        App().AddMedal(10);
    }
    if (losses == 10)
        w.Push(windows::SubForm::MakeTalkForm(
            LT(u"コンクールに勝てなくなってきましたね…ここでマル得ちよコラムコーナーです!!"
               u"\tメインの食材ごとに高カロリーになるまでの上限が決まっています。\tしかし、なんとそ"
               u"の<co=0066cc>メイン食材のレベルを上げる</"
               u"co>"
               u"と許容カロリーが増えるようです。\t何度作っても高カロリーになってしまう場合は、メイ"
               u"ンのお菓子のﾚﾍﾞﾙをどんどん上げてみると良さそうですね。")));
    if (losses == 15)
        w.Push(windows::SubForm::MakeTalkForm(LT(
            u"コンクールに勝てなくなってきましたね…ここで第２回マル得ちよコラムコーナーです!!<br>"
            u"今回で最終回です。\t独創性ポイントがなかなか上がらない場合は<co=0066cc>産地スキル</"
            u"co>を意識してみましょう。\t産地を変更すると創作時に<co=0066cc>スキル効果</"
            u"co>が発揮され食感や甘さが変り、コンクールに勝ちやすくなります!!"
            u"\tゲーム序盤の産地でもレベルを上げると役立つスキルが発見されることもありそうですね"
            u"。")));
}

void PlayMusic(int32_t frame) {
    auto& c = C();
    const int32_t id = W().nowConcourId_, lv = W().nowConcourLv_;
    int32_t track = 3;
    // Contests 18 to 22 share a track. Contest 23 changes at frame 1050: up to there the level
    // decides, afterwards whether the judges were beaten.
    if (id >= 18 && id <= 22)
        track = 5;
    else if (id == 23)
        track = frame <= 1049 ? (lv == 3 ? 7 : 6) : (windows::SubForm::LastWin() ? 5 : 6);
    // The flag runs from 0 to 1 to 2. At 1 the sound is played once and the flag moves on, so the
    // next updates do not repeat it; at 2 the call below gets -1 in place of the track until
    // SetupBattle sets the flag back to 0.
    if (c.last_concour_bgm_stop == 1) {
        App().PlaySe(32);
        c.last_concour_bgm_stop = 2;
    }
    App().PlayBgm(c.last_concour_bgm_stop == 2 ? -1 : track);
}

// Prepares the shared state for one battle. The contest id and level must already be in the world
// state, and both the entered sweet and samplingSweets_ must exist, since they are dereferenced at
// once. The order matters: the sweet is strengthened before it is scored, the scores are final
// before they are summed, and the sums pick the winner and the faces.
bool SetupBattle(windows::SubForm& w) {
    auto& c = C();
    auto& world = W();
    const int32_t id = world.nowConcourId_, lv = world.nowConcourLv_;
    w.frame_ = 0;
    w.select_ = 0;
    w.textLay_ = windows::SubForm::CreateTextLayout(
        172, 60, 3000, state::tables::ColorOfRGB(7, 7, 7), 4, String());
    w.SetSoftLabel(String(), String(), String(), String());

    // 2: the multiplied copy.
    c.concourTurbo_ = false;
    const sweets::Sweets& entry = *sweets::WorldSweets::Get().concour_sweets;
    // The battle works on this copy, so the bonuses below never reach the sweet the player
    // entered.
    sweets::Sweets& s = *c.samplingSweets_;
    entry.CopySweets(s);
    // The stored calorie level may predate the pieces' current limits.
    s.SetCaloryOverAmount();
    const double mag = making::GetProductMag();
    // The fraction is dropped after each factor, which can cost a point: 5 at 1.5 gives 7, and 7
    // at 1.5 gives 10, where a single step would give 11.
    s.finalAppearance_ = int32_t(int32_t(s.finalAppearance_ * mag) * s.GetKyoukaMagVolume());
    s.finalTaste_ = int32_t(int32_t(s.finalTaste_ * mag) * s.GetKyoukaMagTaste());
    s.finalFlavor_ = int32_t(int32_t(s.finalFlavor_ * mag) * s.GetKyoukaMagFlavor());
    // 3
    c.com_rival_1_now = c.com_rival_1_end = c.com_rival_2_now = c.com_rival_2_end = 0;
    c.com_my_now = c.com_my_end = 0;
    c.last_concour_bgm_stop = 0;
    // 4: the cast.
    auto& cast = Cast();
    const auto judges = Concours::GetConcoursHuman(id);
    for (int32_t k = 0; k < 3; ++k) {
        // Loaded first and restyled after, because the new look only replaces some parts of the
        // character.
        cast[size_t(k)].Load(judges[size_t(k)]);
        windows::SubForm::ChangeJudgeGraphic(cast[size_t(k)], id, k + 1, lv);
    }
    // Each name takes a random draw, ahead of the draws for the comments and the rivals' scores.
    // Moving these lines would change what the later draws give.
    c.RIVAL_SHOP_NAME_1 = windows::SubForm::GetConcourRivalName(id, 1);
    c.RIVAL_SHOP_NAME_2 = windows::SubForm::GetConcourRivalName(id, 2);
    cast[3].Load(PlayerClerk());
    cast[4].Load(17);
    cast[5].Load(18);
    // This order is relied on below: indexes 0 to 2 are judges, 3 the clerk, 4 and 5 the rivals,
    // matching the cast rows and the places.
    windows::shared::Person* persons[6] = {&c.Judge_1, &c.Judge_2, &c.Judge_3,
                                           &c.Clerk_1, &c.Rival_1, &c.Rival_2};
    for (int32_t k = 0; k < 6; ++k) {
        Human& h = H(*persons[k]);
        // The persons are reused from the last battle, so they are reset before they get their
        // character, place and hit points.
        h.ResetToNew();
        h.SetCharacter(cast[size_t(k)]);
    }
    // 5: auras.
    for (int32_t k = 1; k <= 3; ++k) {
        Human& j = Judge(k);
        j.fireNowYellow_ = j.fireNowRed_ = j.fireNowRainbow_ = false;
    }
    if (id == 17) {
        for (int32_t k = 1; k <= 3; ++k)
            Judge(k).fireNowRainbow_ = true;
    } else if (id == 23 && lv == 3) {
        Judge(1).fireNowRainbow_ = Judge(3).fireNowRainbow_ = true;
        Judge(2).fireNowJumbo_ = true;
    } else if (id == 22) {
        // The level picks the colour of the middle judge's aura: yellow at 1, red at 2, rainbow at
        // 3.
        Judge(2).fireNowYellow_ = lv == 1;
        Judge(2).fireNowRed_ = lv == 2;
        Judge(2).fireNowRainbow_ = lv == 3;
    }
    // 6: places.
    constexpr int32_t kX[6] = {162, 190, 218, 27, 75, 51};
    constexpr int32_t kY[6] = {160, 160, 160, 167, 167, 167};
    for (int32_t k = 0; k < 6; ++k) {
        Human& h = H(*persons[k]);
        h.x_ = float(kX[k]);
        h.y_ = float(kY[k]);
        h.direction_ = k < 3 ? Human::DIRECTION_DOWN : Human::DIRECTION_RIGHT;
        h.state_ = Human::STATE_STAND;
        h.exist_ = true;
        h.eatReaction_ = 0;
        // Judges and the others carry different marks. The judges' damage flags start cleared so
        // that nothing from an earlier battle counts as already done.
        if (k < 3) {
            h.judgeFlag_ = true;
            h.beated_ = false;
            h.damaged_rival1_com = h.damaged_rival2_com = h.damaged_myshop_com = h.damaged_org =
                false;
        } else {
            h.flagClerk_ = true;
            h.clapDontSmile_ = false;
        }
    }
    // 7: hit points.
    constexpr int32_t kHp[3][3] = {{1700, 6000, 1700}, {1820, 6700, 1820}, {2050, 7200, 2050}};
    // A level outside 1 to 3 is pulled to the nearest row, so the table is never read past its
    // ends: 0 reads row 0 and 5 reads row 2.
    const int32_t row = std::clamp(lv, 1, 3) - 1;
    for (int32_t k = 1; k <= 3; ++k)
        Judge(k).hp_ = kHp[row][k - 1];
    // The starting values are kept apart, since hp_ is lowered during the battle and no longer
    // tells the full amount.
    c.judge1_maxHp = kHp[row][0];
    c.judge2_maxHp = kHp[row][1];
    c.judge3_maxHp = kHp[row][2];
    c.concourAttackNow_ = false;
    c.jiglePlayed = false;
    // 8
    c.rivalSweets_1 = Concours::GetRivalSweets(id, lv, 1);
    c.rivalSweets_2 = Concours::GetRivalSweets(id, lv, 2);
    // 9: the kind shown, from the entry's first main piece.
    for (const sweets::Material& m : entry.haveMaterial_) {
        if (m.genre_ == sweets::Material::GENRE_MAIN) {
            // The first main piece decides; a sweet without one keeps the kind it was copied with.
            s.sucretKind_ = sweets::Sweets::GetShelfMaterialDrawID(m.id_);
            break;
        }
    }
    // 10
    c.orgPoint_A = Concours::CulcConcourOriginal_A(id, lv, s);
    // All six scores come from the strengthened copy, so the production and upgrade bonuses count.
    c.orgPoint_B = Concours::CulcConcourOriginal_B(id, lv, s);
    c.orgPoint_C = Concours::CulcConcourOriginal_C(id, lv, s);
    c.comPoint_A = Concours::CulcConcourComplete_A(id, lv, s);
    c.comPoint_B = Concours::CulcConcourComplete_B(id, lv, s);
    c.comPoint_C = Concours::CulcConcourComplete_C(id, lv, s);
    // 11: the contests' own themes.
    if (id == 4)
        c.comPoint_A *= 2;
    if (id == 3)
        c.comPoint_B *= 2;
    if (id == 2)
        c.comPoint_C *= 2;
    if (id == 7)
        c.orgPoint_C *= 2;
    if (id == 6)
        c.orgPoint_A *= 2;
    if (id == 5)
        c.orgPoint_B *= 2;
    // 12: calories.
    c.caloryOver_ = false;
    constexpr double kCalory[6] = {1, 0.8, 0.6, 0.4, 0.3, 0.2};
    // Limits the level to the six factors of the table, so a level of 7 is treated as 5 and leaves
    // a fifth of each score. The cut comes after the themes' doubling, and dropped fractions make
    // that order count: 57 doubled is 114 and gives 91 at 0.8, while cutting first would give 45
    // and then 90.
    const int32_t over = std::clamp(int32_t(s.calory_over_amount), 0, 5);
    if (over > 0) {
        for (int32_t* p : {&c.orgPoint_A, &c.orgPoint_B, &c.orgPoint_C, &c.comPoint_A,
                           &c.comPoint_B, &c.comPoint_C})
            *p = Scaled(*p, kCalory[over]);
        c.caloryOver_ = true;
    }
    // 13: medals.
    constexpr double kMedal[6] = {1, 0.9, 0.8, 0.6, 0.4, 0.2};
    if (s.haveOrder_ >= 1) {
        // Only originality suffers here. ApplyWin sets a winning recipe's haveOrder_ to 2, and an
        // entry with 2 has its originality scores cut to 0.8: 50 becomes 40. Values above 5 use
        // the last factor.
        const double f = kMedal[std::min(s.haveOrder_, 5)];
        for (int32_t* p : {&c.orgPoint_A, &c.orgPoint_B, &c.orgPoint_C})
            *p = Scaled(*p, f);
    }
    // 14: comments, in this order of draws.
    c.rivalDamage_comment_1 = LT(kRivalDamage1[state::AppData::Random(3)]);
    c.rivalDamage_comment_2 = LT(kRivalDamage2[state::AppData::Random(3)]);
    // These three draws are made only when calories are over, so the rivals' scores further down
    // start from a different place in the random sequence in that case.
    if (c.caloryOver_) {
        c.coloryOver_comment_1 = LT(kCaloryComment[state::AppData::Random(3)]);
        c.coloryOver_comment_2 = LT(kCaloryComment[state::AppData::Random(3)]);
        c.coloryOver_comment_3 = LT(kCaloryComment[state::AppData::Random(3)]);
    }
    // 15: totals.
    c.sum_my_shop =
        c.orgPoint_A + c.orgPoint_B + c.orgPoint_C + c.comPoint_A + c.comPoint_B + c.comPoint_C;
    // The array holds originality A, B, C and then completion A, B, C. The rivals get none of the
    // doublings or cuts applied to the player's scores.
    const auto r1 = Concours::SetRivalPoint(id, lv, 1);
    c.rival_1_org_a = r1[0], c.rival_1_org_b = r1[1], c.rival_1_org_c = r1[2];
    c.rival_1_com_a = r1[3], c.rival_1_com_b = r1[4], c.rival_1_com_c = r1[5];
    c.rival_1_org_sum = r1[0] + r1[1] + r1[2];
    c.rival_1_com_sum = r1[3] + r1[4] + r1[5];
    c.sum_rival_1 = c.rival_1_org_sum + c.rival_1_com_sum;
    const auto r2 = Concours::SetRivalPoint(id, lv, 2);
    c.rival_2_org_a = r2[0], c.rival_2_org_b = r2[1], c.rival_2_org_c = r2[2];
    c.rival_2_com_a = r2[3], c.rival_2_com_b = r2[4], c.rival_2_com_c = r2[5];
    c.rival_2_org_sum = r2[0] + r2[1] + r2[2];
    c.rival_2_com_sum = r2[3] + r2[4] + r2[5];
    c.sum_rival_2 = c.rival_2_org_sum + c.rival_2_com_sum;
    // 16: the winner by points; the player takes every tie.
    if (c.sum_rival_2 > c.sum_my_shop && c.sum_rival_2 > c.sum_rival_1)
        c.winnerIs_ = 2;
    else if (c.sum_my_shop < c.sum_rival_1)
        c.winnerIs_ = 1;
    else
        c.winnerIs_ = 3;
    // The result by points is kept before a forced win can replace it, because the faces below
    // follow the points. When both rivals are level above the player, rival 1 wins: with 300
    // against 320 and 320 rival 2 is not ahead of rival 1, and the second test gives 1.
    const int32_t byPoints = c.winnerIs_;
    if (tovel::common::cfg::Config::DEBUG && world.winConcourForce_)
        c.winnerIs_ = 3;
    // 17: the faces of those who did not win.
    H(c.Clerk_1).clapDontSmile_ = byPoints != 3;
    H(c.Rival_1).clapDontSmile_ = byPoints != 1;
    H(c.Rival_2).clapDontSmile_ = byPoints != 2;
    // 18
    c.targetCount = 1;
    c.drawFukidashiJudge1_ = c.drawFukidashiJudge3_ = true;
    windows::SubForm::InitSmokeConcAll();
    // The comment bar's face.
    if (!w.Contest().commentHuman)
        w.Contest().commentHuman = core::New<Human>();
    // Runs after the cast, scores and winner are set, so the stage can draw on all of them.
    contest::PrepareStage();
    return true;
}

}  // namespace battle

using namespace battle;

}  // namespace game::contest

namespace game::windows {
using core::String;
using game::contest::Concours;
using game::persons::Human;
using namespace game::contest::battle;

// The battle is set up when the window is made, not when it first updates. The draws are taken and
// the shared state is overwritten here, so the world must already name the right contest.
core::Ref<SubForm> SubForm::MakeConcourSamplingForm(const String& text) {
    auto w = MakeOwnedWindow(TYPE_CONCOUR_SAMPLING, text);
    SetupBattle(*w);
    return w;
}

// True only when all three judges are out of hit points. The judges must have been set up by
// SetupBattle, as their persons are read without a check.
bool SubForm::LastWin() {
    auto& c = Shared().contest;
    return H(c.Judge_1).hp_ < 1 && H(c.Judge_2).hp_ < 1 && H(c.Judge_3).hp_ < 1;
}

void SubForm::ChangeJudgeGraphic(data::Character& chara, int32_t id, int32_t slot, int32_t lv) {
    const contest::battle::Look l = JudgeLook(id, slot, lv);
    if (l.head >= 0)
        chara.head_ = l.head;
    if (l.upper >= 0)
        chara.bodyUpper_ = l.upper;
    if (l.lower >= 0)
        chara.bodyLower_ = l.lower;
}

String SubForm::GetConcourRivalName(int32_t /*id*/, int32_t rival) {
    if (rival != 1 && rival != 2)
        return String(u"");
    // The two rivals draw from separate lists that share no name, so both cannot end up with the
    // same one.
    return boot::MyFormBase::LT(
        Lit(contest::battle::kRivalNames[rival - 1][state::AppData::Random(13)]));
}

int32_t SubForm::CulcPointRole(int32_t now, int32_t end, int32_t step) {
    // Steps a counter up to its end without passing it: 95 with end 100 and step 10 gives 100.
    // Once there it stays.
    return now < end ? std::min(now + step, end) : now;
}

void SubForm::InitSmokeConc(int32_t slot) {
    auto& c = Shared().contest;
    if (slot < 0 || slot >= int32_t(c.smokeConc_.size()))
        return;
    // A value of -1 marks the slot as free; SetSmokeConc looks for exactly that.
    c.smokeConc_[size_t(slot)] = -1;
    c.smokeConcX_[size_t(slot)] = -9999;
    c.smokeConcY_[size_t(slot)] = -9999;
}

void SubForm::InitSmokeConcAll() {
    for (int32_t k = 0; k < 20; ++k)
        InitSmokeConc(k);
}

void SubForm::SetSmokeConc(int32_t x, int32_t y) {
    auto& c = Shared().contest;
    // The first free slot is taken. With all slots in use the new puff is dropped, and those
    // already rising are left alone.
    for (size_t k = 0; k < c.smokeConc_.size(); ++k) {
        if (c.smokeConc_[k] == -1) {
            c.smokeConc_[k] = 60;
            c.smokeConcX_[k] = x;
            c.smokeConcY_[k] = y;
            return;
        }
    }
}

void SubForm::UpdateSmokeConc() {
    auto& c = Shared().contest;
    for (size_t k = 0; k < c.smokeConc_.size(); ++k) {
        if (c.smokeConc_[k] <= 0)
            continue;
        --c.smokeConc_[k];
        // Each live puff takes three draws per update. The first moves it one to the right, one to
        // the left or not at all; the other two lift it by 0, 1 or 2.
        const int32_t dx = state::AppData::Random(3);
        c.smokeConcX_[k] += dx == 0 ? 1 : dx == 1 ? -1 : 0;
        c.smokeConcY_[k] -= state::AppData::Random(2);
        if (state::AppData::Random(2) == 1)
            --c.smokeConcY_[k];
        // A puff that has run out frees its slot right away, so it is never left at 0, a value
        // SetSmokeConc would not take for free.
        if (c.smokeConc_[k] == 0)
            InitSmokeConc(int32_t(k));
    }
}

}  // namespace game::windows

namespace game::contest {

using persons::Human;
using windows::SubForm;
using namespace battle;

// One step of the battle. The persons are updated before the schedule, so a state set by the
// schedule is first acted on in the next update, or in the extra judge updates of the turbo mode.
// The shared frame counter decides everything that follows.
bool UpdateBattle(SubForm& w) {
    auto& c = C();
    const int32_t id = W().nowConcourId_;
    w.frame_ = windows::update::Next(w.frame_);
    windows::update::Animate(battle::SEB_CURSOR);
    PlayMusic(w.frame_);
    if (id == contest::Concours::ID_23)
        SubForm::UpdateSmokeConc();
    for (auto* p : {&c.Judge_1, &c.Judge_2, &c.Judge_3, &c.Clerk_1, &c.Rival_1, &c.Rival_2})
        H(*p).Update();
    RunSchedule(w.frame_);
    // Turbo adds two frames to each update and updates the judges twice more, which keeps their
    // eating and reactions in step with the clock. The clerk and the rivals keep their normal
    // pace. The schedule is not run again, so it sees the frame number jump.
    if (c.concourTurbo_ && w.frame_ <= kResultFrame - 1) {
        w.frame_ += 2;
        for (int32_t n = 0; n < 2; ++n)
            for (auto* p : {&c.Judge_1, &c.Judge_2, &c.Judge_3})
                H(*p).Update();
    }
    // Tested with "at least" because the turbo steps may jump over the result frame itself.
    // Without the turbo flag the window stays open here and the closing poses below go on.
    if (c.concourTurbo_ && w.frame_ >= kResultFrame) {
        if (Won())
            ApplyWin(w);
        else
            ApplyLoss(w);
        // Comes after the result has been applied, since ApplyWin still needs the entered sweet
        // for its recipe id. The autosave is asked for after that, once prizes and counters have
        // changed.
        SubForm::InitConcourSweets();
        W().SetAutoSave();
        w.Pop();
        return true;
    }
    if (w.frame_ >= 1051) {
        const bool lost23 = id == contest::Concours::ID_23 && !SubForm::LastWin();
        // When contest 23 is lost nobody claps: the clerk and the rivals stand, and the judges
        // keep the state they are in. The states are set again on every update from frame 1051 on.
        const int32_t people = lost23 ? Human::STATE_STAND : Human::STATE_CLAP;
        for (auto* p : {&c.Clerk_1, &c.Rival_1, &c.Rival_2})
            H(*p).state_ = people;
        if (!lost23)
            for (auto* p : {&c.Judge_1, &c.Judge_2, &c.Judge_3})
                H(*p).state_ = Human::STATE_CLAP;
    }
    return true;
}

// Ties the battle's window kind to UpdateBattle and DrawBattle; the registry has to know them
// before such a window can run.
void RegisterBattleKinds() {
    using W = windows::WindowKinds;
    auto& r = windows::KindRegistry::Get();
    r.Update(2, &UpdateBattle, {W::TYPE_CONCOUR_SAMPLING});
    // The stage is the whole window: nothing of the common part is drawn.
    r.PreDraw(
        [](SubForm& w, tovel::vanta::ui::Graphics* g) {
            DrawBattle(w, g);
            return false;
        },
        {W::TYPE_CONCOUR_SAMPLING});
}

}  // namespace game::contest
