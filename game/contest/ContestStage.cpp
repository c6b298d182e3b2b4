// The battle's stage and texts. The drawing moves a few pieces of battle
// state as it shows them (contest 23's hits, the running totals, the music
// stop, the jingle, the winner of contest 23), so a run must draw every
// frame it updates, and its random draws follow the update's.

#include <algorithm>

#include "framework/input/Touch.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/contest/Concours.h"
#include "game/contest/ContestWindows.h"
#include "game/persons/Human.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubForm.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::contest {

using contest::Concours;
using core::String;
using persons::Human;
using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TouchOption;
using windows::SubForm;

namespace {

// Draws a contest battle as a timeline: w.frame_ decides which entrant is presented, when balloons
// come up, when the curtain moves and when the result stands. DrawBattle sizes the view, then runs
// Stage for the picture and Strings for the texts over it, and last registers the touch area. The
// shared contest state from C() carries persons, scores, running totals and one-time flags from
// frame to frame, and PrepareStage has to fill the names and result text before the first draw.
// Contest 23 replaces the score board with hit points, so there the same presenting phases also
// deal damage.
constexpr int32_t SEB_BOARD = 129, SEB_MSG_BAR = 145, SEB_TABLE = 132, SEB_CLOTH = 144,
                  SEB_PLATE = 95, SEB_SAMPLE_BOX = 72, SEB_CLERK_SPOT = 176, SEB_CONFETTI = 101,
                  SEB_SPOT = 102, SEB_TROPHY = 154, SEB_LEVEL = 155, SEB_DIGITS = 58,
                  SEB_LEVEL_DIGITS = 120, SEB_SMOKE = 119, SEB_GAUGE = 201;
constexpr int32_t EFF_RIVAL = 28, EFF_RESULT_23 = 29;
constexpr int32_t BACK_STAGE = 10, BACK_HEADER = 12, BACK_SPOT = 13, BACK_STAGE_LATE = 27,
                  BACK_STAGE_23 = 28, BACK_CURTAIN = 1;
// Indexed by the frames since a balloon appeared, capped at 5. Presenting passes the value
// negated, so the offset runs 1, -1, -2, -3 and then stays.
constexpr int32_t kBalloonRise[6] = {-1, 1, 2, 3, 3, 3};
constexpr int32_t kWhite = 0xFFFFFFFF, kDark = 0xFF161616, kBlack = 0xFF000000;

windows::shared::Contest& C() {
    return SubForm::Shared().contest;
}
WorldState& W() {
    return WorldState::Get();
}
AppData& App() {
    return *AppData::GetInstance();
}
Human& H(windows::shared::Person& p) {
    return *static_cast<Human*>(p.get());
}
String Lit(std::u16string_view s) {
    return windows::manage::parts::Lit(s);
}
String LT(std::u16string_view s) {
    return boot::MyFormBase::LT(Lit(s));
}
bool Is23() {
    return W().nowConcourId_ == Concours::ID_23;
}
auto* Com() {
    return state::drawing::Common();
}
auto* Eff() {
    return state::GameContext::Current().resEffect_.get();
}
auto* Box() {
    return state::GameContext::Current().resBox_.get();
}
void Spr(const Paint& g, decltype(Com()) res, int32_t x, int32_t y, int32_t seb, int32_t f) {
    state::drawing::DrawSet(*g, res, float(x), float(y), seb, f);
}
void Back(const Paint& g, int32_t image, int32_t x, int32_t y) {
    auto* back = AppData::Context().resBack_.get();
    // A missing sheet, index or image draws nothing, so the rest of the stage still appears.
    if (!back || image < 0 || image >= back->img.Length() || !back->img[image])
        return;
    auto* p = back->img[image].get();
    g->DrawImage(p, float(x), float(y), 0, 0, p->GetWidth(), p->GetHeight());
}
void Text(const Paint& g, const String& s, int32_t x, int32_t y, int32_t anchor, int32_t colour) {
    g->SetColor(colour);
    g->DrawString(s, float(x), float(y), anchor);
}

// The texts made from names and totals, built once a battle.
struct StageTexts {
    String entry1, entry2, entry3, result;
};
// One static set shared by all battles; it keeps the last battle's texts until PrepareStage writes
// new ones.
StageTexts& Texts() {
    static StageTexts t;
    return t;
}

String RivalComment(int32_t sum) {
    if (sum < 0)
        return String(u"");
    constexpr std::u16string_view kTexts[] = {
        u"斬新すぎました…",    u"努力の跡は見られます",        u"今後の伸びに期待します",
        u"可もなく不可もなく", u"なかなかの腕前ですね",        u"感動しました",
        u"素晴らしいです!!",   u"極上のスイーツと認定します!!"};
    // Bands are 40 wide but shifted by 20 after the first: a sum up to 59 gives text 0, 60 gives
    // 1, 100 gives 2, and 300 or more gives 7.
    return LT(kTexts[std::min(sum / 40 < 1 ? 0 : (sum - 20) / 40, 7)]);
}

String MyComment(int32_t judge, int32_t score) {
    auto& c = C();
    if (c.caloryOver_)
        return judge == 1   ? c.coloryOver_comment_1
               : judge == 2 ? c.coloryOver_comment_2
                            : c.coloryOver_comment_3;
    if (score < 0)
        return String(u"");
    constexpr std::u16string_view kNormal[3][6] = {
        {u"個性的ですね…", u"中には好きな人がいるかも…", u"よくある感じですね。",
         u"良いセンスしてますね!!", u"食べるのがもったいない!!", u"おぉ…これは美味しそう!!"},
        {u"罰ゲームのようです…", u"不思議な味だなぁ…", u"とくに特徴がありません。",
         u"うん、美味しい!!", u"幸せが口の中に広がります!!", u"…うーむ。言葉になりません。"},
        {u"うっ…", u"チャレンジ精神は買いましょう", u"良い香りではあります",
         u"幸せな気持ちになります", u"五感をくすぐられます!!", u"奇跡のフレーバー!!"}};
    constexpr std::u16string_view kLast[3][6] = {
        {u"・・・？", u"効きませんね", u"少しﾀﾞﾒｰｼﾞ受けときます", u"それなりにﾀﾞﾒｰｼﾞ受けます",
         u"凄くてﾋﾞｯｸﾘして高ﾀﾞﾒｰｼﾞ", u"最高すぎてｸﾘﾃｨｶﾙ!!"},
        {u"出直してきなさい", u"かすり傷のような味です", u"そこそこなﾀﾞﾒｰｼﾞの味",
         u"けっこうなﾀﾞﾒｰｼﾞの味", u"ﾀﾝｽの角に小指をぶつけた味", u"この味はｸﾘﾃｨｶﾙな味です!!"},
        {u"この香りでは倒せません", u"残念ですがﾀﾞﾒｰｼﾞ小です", u"あ、はい。ﾀﾞﾒｰｼﾞ受けます",
         u"いい香り!!ﾀﾞﾒｰｼﾞ受けます", u"浄化されそうな香り", u"伝説の香りでｸﾘﾃｨｶﾙ!!"}};
    // Twenty points to a band: 0 to 19 is text 0, 99 is 4, and both 100 and 120 land on 5. judge
    // counts from 1, hence the - 1 below.
    const int32_t band = std::min(score / 20, 5);
    return LT(Is23() ? kLast[judge - 1][band] : kNormal[judge - 1][band]);
}

Human& Judge(int32_t n) {
    auto& c = C();
    return H(n == 1 ? c.Judge_1 : n == 2 ? c.Judge_2 : c.Judge_3);
}

// ---- contest 23's blows

void BeatSide(Human& j, int32_t x, int32_t puffs, bool& balloon) {
    App().PlaySe(29);
    for (int32_t k = 0; k < puffs; ++k)
        SubForm::SetSmokeConc(x, 110);
    j.beated_ = true;
    j.EraseAura();
    // balloon refers to this judge's flag in the shared state; clearing it makes Stage leave out
    // the judge's balloon for the final attack. Callers test beated_ before coming here, or the
    // sound and smoke would repeat.
    balloon = false;
}

// Lands one entrant's blow on one judge. mark points to the Human flag kept for that entrant, and
// since Presenting calls this on each frame the balloon is up, the flag is what makes the blow
// count once.
void Hit(int32_t judge, int32_t damage, bool persons::Human::*mark, bool player) {
    Human& j = Judge(judge);
    if (j.*mark)
        return;
    j.*mark = true;
    App().PlaySe(28);
    j.hp_ -= damage;
    // A rival's blow stops here: it lowers hp_ but does not fell a judge. The player's blow, whose
    // phase comes last, goes on to clamp hp_ and check for the fall.
    if (!player)
        return;
    if (j.hp_ < 1) {
        // Judge 2 is clamped to 0 as well but does not fall here; that is left to FinalAttack.
        j.hp_ = 0;
        auto& c = C();
        if (judge == 1 && !j.beated_)
            BeatSide(j, 156, 3, c.drawFukidashiJudge1_);
        if (judge == 3 && !j.beated_)
            BeatSide(j, 212, 3, c.drawFukidashiJudge3_);
    }
}

// The player's three original points and both rivals' sums, times 7: a total of 300 gives 2100.
int32_t FinalStrength() {
    auto& c = C();
    return 7 * (c.orgPoint_A + c.orgPoint_B + c.orgPoint_C + c.rival_1_org_sum + c.rival_2_org_sum);
}

// Stage calls this on each frame from 993, but damaged_org stops a judge from being hit twice, so
// the blow falls on the first of those frames.
void FinalAttack() {
    auto& c = C();
    // Targets are counted while no judge has been hit, because the hits below change hp_ and a
    // later count would change the share. Judge 2 counts whatever its hp_; judges 1 and 3 count
    // while standing. With a strength of 2100, three targets take 700 each and two take 1050.
    if (!Judge(1).damaged_org && !Judge(2).damaged_org && !Judge(3).damaged_org)
        c.targetCount = 1 + (Judge(1).hp_ >= 1 ? 1 : 0) + (Judge(3).hp_ >= 1 ? 1 : 0);
    const int32_t each = FinalStrength() / std::max(c.targetCount, 1);
    for (int32_t n = 1; n <= 3; ++n) {
        Human& j = Judge(n);
        if (j.damaged_org || (n != 2 && j.hp_ < 1))
            continue;
        j.damaged_org = true;
        App().PlaySe(28);
        j.hp_ = std::max(j.hp_ - each, 0);
        if (j.hp_ > 0 || j.beated_)
            continue;
        if (n == 1)
            BeatSide(j, 156, 4, c.drawFukidashiJudge1_);
        else if (n == 3)
            BeatSide(j, 212, 4, c.drawFukidashiJudge3_);
        else {
            App().PlaySe(14);
            j.beated_ = true;
            constexpr int32_t kPuffs[8][2] = {{184, 110}, {184, 104}, {178, 110}, {190, 110},
                                              {182, 105}, {186, 99},  {176, 105}, {192, 105}};
            for (const auto& p : kPuffs)
                SubForm::SetSmokeConc(p[0], p[1]);
            for (int32_t k = 0; k < 5; ++k)
                App().PlaySe(28);
            App().PlaySe(14);
        }
    }
}

// ---- the sample box, the balloons and the board

void SampleBox(const Paint& g, sweets::Sweets& s, int32_t ofsX, int32_t ofsY) {
    // The clip keeps the sweet inside the box area and must be popped before returning, or it
    // would cut off what is drawn next.
    g->PushClip(73, 35, 96, 117);
    state::drawing::DrawSetRunning(*g, Com(), 73, 35, SEB_SAMPLE_BOX);
    state::drawing::DrawSetRunning(*g, Com(), 74, 35, SEB_SAMPLE_BOX);
    if (Graphics* raw = g->GetGraphics())
        s.DrawSucretConcour(raw, 59, -58, ofsX, ofsY);
    g->PopClip();
    g->SetColor(state::tables::ColorOfRGB(102, 93, 86));
}

void Arrow(const Paint& g, int32_t x, int32_t y) {
    g->SetColor(state::tables::ColorOfRGB(255, 0, 0));
    g->DrawLine(float(x - 1), float(y - 1), float(x + 5), float(y - 1), 1);
    g->DrawLine(float(x), float(y), float(x + 4), float(y), 1);
    g->DrawLine(float(x + 1), float(y + 1), float(x + 3), float(y + 1), 1);
    g->DrawLine(float(x + 2), float(y + 2), float(x + 2), float(y + 2), 1);
}

// One entrant's phase: box, arrow, lit row and the three balloons.
struct Phase {
    // First and last frame of the phase, both included, and the frame from which the sample box
    // shows. Rival 2 and the player get the box 11 frames into their first phase, at 241 and 421.
    int16_t from, to, boxFrom;
    int8_t entrant;  // 1, 2 rivals, 3 the player
    // The frame at which each judge's balloon comes up, by judge index from 0; -1 means none, as
    // in the phases that announce an entrant.
    int16_t balloon[3];
};
constexpr Phase kPhases[] = {
    {50, 99, 50, 1, {-1, -1, -1}},    {100, 229, 100, 1, {196, 200, 204}},
    {230, 279, 241, 2, {-1, -1, -1}}, {280, 409, 280, 2, {376, 380, 384}},
    {410, 459, 421, 3, {-1, -1, -1}}, {460, 789, 460, 3, {556, 651, 744}},
};

// judge counts from 0 here, unlike Judge(n), which counts from 1; Presenting converts with k + 1.
int32_t Score(int32_t entrant, int32_t judge) {
    auto& c = C();
    const int32_t r1[3] = {c.rival_1_com_a, c.rival_1_com_b, c.rival_1_com_c};
    const int32_t r2[3] = {c.rival_2_com_a, c.rival_2_com_b, c.rival_2_com_c};
    const int32_t me[3] = {c.comPoint_A, c.comPoint_B, c.comPoint_C};
    return entrant == 1 ? r1[judge] : entrant == 2 ? r2[judge] : me[judge];
}

Human& Entrant(int32_t entrant) {
    auto& c = C();
    return H(entrant == 1 ? c.Rival_1 : entrant == 2 ? c.Rival_2 : c.Clerk_1);
}

sweets::Sweets& SweetOf(SubForm& w, int32_t entrant) {
    auto& c = C();
    return entrant == 1   ? *c.rivalSweets_1
           : entrant == 2 ? *c.rivalSweets_2
                          : *w.Contest().contestSweets_;
}

void Presenting(SubForm& w, const Paint& g, int32_t ofsX, int32_t ofsY) {
    const int32_t f = w.frame_;
    const bool last = Is23();
    for (const Phase& p : kPhases) {
        if (f < p.from || f > p.to)
            continue;
        if (f >= p.boxFrom)
            SampleBox(g, SweetOf(w, p.entrant), ofsX, ofsY);
        Human& e = Entrant(p.entrant);
        Arrow(g, int32_t(e.x_) - 2, int32_t(e.y_) - 36);
        if (!last)
            Spr(g, Com(), 0, 200, SEB_BOARD, 3 + p.entrant);
        for (int32_t k = 0; k < 3; ++k) {
            if (p.balloon[k] < 0 || f < p.balloon[k])
                continue;
            const int32_t score = Score(p.entrant, k);
            if (last) {
                const bool player = p.entrant == 3;
                bool persons::Human::*mark = p.entrant == 1   ? &Human::damaged_rival1_com
                                             : p.entrant == 2 ? &Human::damaged_rival2_com
                                                              : &Human::damaged_myshop_com;
                // Contest 23 turns scores into damage: a player's score of 50 deals 8 x 50 = 400,
                // a rival's 350. The same product is worked out again below for the balloon, so
                // the factors have to change in both places.
                Hit(k + 1, (player ? 8 : 7) * score, mark, player);
            }
            const int32_t shown = last ? (p.entrant == 3 ? 8 : 7) * score : score;
            Judge(k + 1).DrawTempFukidashi(g, shown, -kBalloonRise[std::min(f - p.balloon[k], 5)]);
        }
    }
    if ((f >= 230 && f <= 279) || (f >= 410 && f <= 459) || f >= 790)
        for (int32_t n = 1; n <= 3; ++n)
            Judge(n).eatReaction_ = 0;
}

void DrawRowNumber(const Paint& g, int32_t value, int32_t y) {
    if (value == 0)
        Spr(g, Com(), 68, y - 1, SEB_BOARD, 3);
    else
        AppData::DrawNumImage(g, SEB_DIGITS, value, 97, y, Graphics::ANCHOR_RIGHT);
}

// A digit the sum does not have never turns: a sum of 7 shows its ones only.
void Digits(const Paint& g, int32_t f, int32_t sum, int32_t y) {
    // Digits stop one place at a time. For a sum of 125 the 5 stands from frame 900, the 2 from
    // 940 and the 1 from 990; before that each shows a random 1 to 9. The numbers come from
    // AppData::Random, so how many are drawn from it depends on the sum.
    const int32_t ones = f <= 899 ? AppData::Random(9) + 1 : sum % 10;
    AppData::DrawNumImage(g, SEB_DIGITS, ones, 144, y, Graphics::ANCHOR_RIGHT);
    if (f >= 900 && sum >= 10)
        AppData::DrawNumImage(g, SEB_DIGITS, f <= 939 ? AppData::Random(9) + 1 : sum / 10 % 10, 136,
                              y, Graphics::ANCHOR_RIGHT);
    if (f >= 940 && sum >= 100)
        AppData::DrawNumImage(g, SEB_DIGITS, f <= 989 ? AppData::Random(9) + 1 : sum / 100 % 10,
                              128, y, Graphics::ANCHOR_RIGHT);
}

void Board(SubForm& w, const Paint& g, int32_t ofsX, int32_t ofsY) {
    auto& c = C();
    const int32_t f = w.frame_;
    // The _end totals are rebuilt from the frame, adding a judge's score once its frame has come,
    // while the _now totals live in the shared state and go through CulcPointRole once per draw.
    c.com_rival_1_end = (f >= 196 ? c.rival_1_com_a : 0) + (f >= 200 ? c.rival_1_com_b : 0) +
                        (f >= 204 ? c.rival_1_com_c : 0);
    c.com_rival_2_end = (f >= 376 ? c.rival_2_com_a : 0) + (f >= 380 ? c.rival_2_com_b : 0) +
                        (f >= 384 ? c.rival_2_com_c : 0);
    c.com_my_end = (f >= 556 ? c.comPoint_A : 0) + (f >= 651 ? c.comPoint_B : 0) +
                   (f >= 741 ? c.comPoint_C : 0);
    c.com_rival_1_now = SubForm::CulcPointRole(c.com_rival_1_now, c.com_rival_1_end);
    c.com_rival_2_now = SubForm::CulcPointRole(c.com_rival_2_now, c.com_rival_2_end);
    c.com_my_now = SubForm::CulcPointRole(c.com_my_now, c.com_my_end);
    if (f >= 100)
        DrawRowNumber(g, c.com_rival_1_now, 217);
    if (f >= 280)
        DrawRowNumber(g, c.com_rival_2_now, 235);
    if (f >= 460)
        DrawRowNumber(g, c.com_my_now, 253);
    const int32_t mine = c.orgPoint_A + c.orgPoint_B + c.orgPoint_C;
    if (f >= 890) {
        Digits(g, f, c.rival_1_org_sum, 217);
        Digits(g, f, c.rival_2_org_sum, 235);
        Digits(g, f, mine, 253);
    }
    if (f >= 890 && f <= 979) {
        // Before the result the box flicks through the three sweets, three frames each: 890 shows
        // entrant 1, 893 entrant 2, 896 entrant 3, and 899 entrant 1 again.
        const int32_t who = ((f - 890) / 3) % 3 + 1;
        SampleBox(g, SweetOf(w, who), ofsX, ofsY);
    }
    if (f >= 993) {
        AppData::DrawNumImage(g, SEB_DIGITS, c.rival_1_org_sum + c.rival_1_com_sum, 191, 217,
                              Graphics::ANCHOR_RIGHT);
        AppData::DrawNumImage(g, SEB_DIGITS, c.rival_2_org_sum + c.rival_2_com_sum, 191, 235,
                              Graphics::ANCHOR_RIGHT);
        AppData::DrawNumImage(g, SEB_DIGITS, mine + c.comPoint_A + c.comPoint_B + c.comPoint_C, 191,
                              253, Graphics::ANCHOR_RIGHT);
    }
    if (f >= 1000) {
        sweets::Sweets& win = c.winnerIs_ == 1   ? *c.rivalSweets_1
                              : c.winnerIs_ == 2 ? *c.rivalSweets_2
                                                 : *w.Contest().winSweets;
        SampleBox(g, win, ofsX, ofsY);
    }
}

void Persons(SubForm& w, const Paint& g) {
    auto& c = C();
    // Judge 1's frame drives all three judges, so their animations stay in step.
    const int32_t jf = Judge(1).frame_;
    for (int32_t n = 1; n <= 3; ++n) {
        Human& j = Judge(n);
        j.Draw(g, int32_t(j.x_), int32_t(j.y_), jf);
    }
    Human& clerk = H(c.Clerk_1);
    state::drawing::DrawSetRunning(*g, Com(), clerk.x_ - 9, clerk.y_ - 4, SEB_CLERK_SPOT);
    clerk.Draw(g, int32_t(clerk.x_), int32_t(clerk.y_), clerk.frame_);
    for (auto* p : {&c.Rival_1, &c.Rival_2}) {
        Human& r = H(*p);
        if (App().CheckRivalEmployable())
            Spr(g, Eff(), int32_t(r.x_) - 9, int32_t(r.y_) - 24, EFF_RIVAL,
                r.state_ == Human::STATE_CLAP ? (r.frame_ / 5) % 2 : 1);
        else
            r.Draw(g, int32_t(r.x_), int32_t(r.y_), r.frame_);
    }
    (void)w;
}

void Balloons(const Paint& g) {
    for (int32_t n = 1; n <= 3; ++n) {
        Human& j = Judge(n);
        // -1 means no balloon, and a waiting one shows when its wait has run down to 0. Strings
        // calls this a second time, after its messages, so balloons also lie over those texts.
        if (j.fukidashi_ != -1 && j.fukidashiWait_ < 1)
            App().DrawFukidashi(g, int32_t(j.x_), int32_t(j.y_) - 40, j.fukidashi_);
    }
}

struct PlateRow {
    // Frame ranges per judge: on is when this entrant's sweet lies on the plate, raised is when
    // the plate is lifted. The lift outlasts the sweet: for judge 1 and entrant 1 the sweet goes
    // after 139 and the plate comes down after 145.
    int16_t on[3][2];
    int16_t raised[3][2];
};
constexpr PlateRow kPlates[3] = {
    {{{50, 139}, {50, 143}, {50, 147}}, {{100, 145}, {104, 149}, {108, 153}}},
    {{{230, 319}, {230, 323}, {230, 327}}, {{280, 325}, {284, 329}, {288, 333}}},
    {{{410, 499}, {410, 595}, {410, 691}}, {{460, 505}, {560, 601}, {660, 697}}},
};

void Plates(SubForm& w, const Paint& g) {
    const int32_t f = w.frame_;
    for (int32_t n = 1; n <= 3; ++n) {
        Human& j = Judge(n);
        const int32_t x = int32_t(j.x_), y = int32_t(j.y_);
        int32_t dx = 0, dy = 0, entrant = 0;
        for (int32_t e = 0; e < 3; ++e) {
            const PlateRow& r = kPlates[e];
            if (f >= r.on[n - 1][0] && f <= r.on[n - 1][1])
                entrant = e + 1;
            if (f >= r.raised[n - 1][0] && f <= r.raised[n - 1][1])
                dx = 1, dy = -2;
        }
        Spr(g, Com(), x - 12 + dx, y - 8 + dy, SEB_PLATE, 0);
        if (entrant > 0)
            Spr(g, Box(), x - 10 + dx, y - 10 + dy, 0, SweetOf(w, entrant).sucretKind_);
    }
}

void HitPoints(SubForm& w, const Paint& g) {
    auto& c = C();
    constexpr int32_t kPanel[3][2] = {{69, 246}, {119, 249}, {170, 246}};
    constexpr int32_t kNum[3] = {69, 120, 170};
    const int32_t maxHp[3] = {c.judge1_maxHp, c.judge2_maxHp, c.judge3_maxHp};
    for (int32_t n = 1; n <= 3; ++n) {
        Human& j = Judge(n);
        j.Draw(g, kPanel[n - 1][0], kPanel[n - 1][1], w.frame_, false);
        AppData::DrawNumImage(g, SEB_DIGITS, j.hp_, kNum[n - 1], 250, Graphics::ANCHOR_CENTER);
        const int32_t gx = 149 + 28 * (n - 1), gy = 161;
        Spr(g, Com(), gx, gy, SEB_GAUGE, 0);
        // A percentage first, then a share of 21 pixels, each cut to a whole number: 500 of 1000
        // gives 50 and then 10. A maximum of 0 gives an empty bar instead of a division by zero.
        const int32_t width = (maxHp[n - 1] > 0 ? j.hp_ * 100 / maxHp[n - 1] : 0) * 21 / 100;
        if (width > 0) {
            g->PushClip(float(gx + 1), float(gy + 1), float(width), 3);
            Spr(g, Com(), gx, gy, SEB_GAUGE, 1);
            g->PopClip();
        }
    }
}

void Curtain(SubForm& w, const Paint& g) {
    const int32_t f = w.frame_;
    auto* back = AppData::Context().resBack_.get();
    if (!Is23()) {
        // y grows by 80 a frame and holds at 560 from frame 877, since the inner limit of 140
        // bites before 744 does. From 1040 it runs back: 660, then 480, and -30 from frame 1044.
        int32_t y = -1;
        if (f >= 871 && f <= 1039)
            y = std::min(4 * std::min(20 * (f - 870), 140), 744);
        else if (f >= 1040)
            y = 660 - std::min(int32_t(1.5 * 4 * std::min(30 * (f - 1040), 115)), 744);
        // The starting -1 means no curtain, but -30 at the end of the run is a real position, so
        // the frame is tested as well.
        if (y < 0 && f < 871)
            return;
        g->PushClip(0, 23, 240, 157);
        Spr(g, back, 0, y, BACK_CURTAIN, 0);
        g->PopClip();
        return;
    }
    if (f >= 871 && f <= 981) {
        g->PushClip(0, 30, 240, 240);
        Spr(g, back, 0, std::min(4 * std::min(20 * (f - 870), 140), 744), BACK_CURTAIN, 0);
        g->PopClip();
    }
    if (f == 978 || f == 979 || f == 981) {
        g->SetColor(kWhite);
        g->FillRect(0, 23, 240, 157);
    }
    // Stage reads this flag before it calls Curtain, so the coloured background of a win begins a
    // frame later, at 991. Result clears the flag from 1050.
    if (f >= 990 && f < 1050)
        C().concourAttackNow_ = true;
}

void Confetti(SubForm& w, const Paint& g) {
    g->PushClip(0, 54, 240, 216);
    Spr(g, Com(), 0, 30, SEB_CONFETTI, w.frame_ / 4);
    Spr(g, Com(), 0, 30, SEB_CONFETTI, ((w.frame_ + 60) % 40) / 4);
    g->PopClip();
}

void Result(SubForm& w, const Paint& g) {
    auto& c = C();
    if (Is23()) {
        if (SubForm::LastWin()) {
            Spr(g, Eff(), 60, 70, EFF_RESULT_23, 0);
            c.winnerIs_ = 3;
            Confetti(w, g);
        } else {
            Spr(g, Eff(), 60, 70, EFF_RESULT_23, 1);
        }
        c.concourAttackNow_ = false;
        return;
    }
    // Result runs on each frame from 1050, so the flag keeps the jingle from being requested
    // again.
    if (!c.jiglePlayed) {
        SubForm::Shared().core.jingle_ = 9;
        c.jiglePlayed = true;
    }
    Confetti(w, g);
    const int32_t x = c.winnerIs_ == 1 ? 67 : c.winnerIs_ == 2 ? 43 : 19;
    // The trophy shifts by one pixel every ten frames; max keeps a level of 0 from asking for
    // frame -1.
    Spr(g, Com(), x, 122 + (w.frame_ / 10) % 2, SEB_TROPHY, std::max(W().nowConcourLv_ - 1, 0));
}

void BoldString(const Paint& g, int32_t x, int32_t y, const String& s) {
    for (const auto& d : {std::array<int32_t, 2>{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        Text(g, s, x + d[0], y + d[1], Graphics::ANCHOR_CENTER, kWhite);
    Text(g, s, x, y, Graphics::ANCHOR_CENTER, kDark);
}

void SpotLights(SubForm& w, const Paint& g) {
    auto& c = C();
    const int32_t f = w.frame_;
    const auto& sweep = w.Contest().spotLight1_x;
    if (f >= 880 && f <= 979) {
        // The strength holds at 150 and fades over the last frames: 970 still gives 14700 - 14550
        // = 150, and 979 gives 15.
        g->PushRenderMode(Graphics::OP_ADD, f <= 969 ? 150 : 14700 - 15 * f, 255);
        // The index runs from 0 to 99, so spotLight1_x needs at least 100 entries. The second
        // light uses 159 - s and so moves against the first.
        const int32_t s = sweep[size_t(f - 880)];
        state::drawing::DrawFrame(*g, Com(), float(s + 25), 124, SEB_SPOT,
                                  state::drawing::SebOf(Com(), SEB_SPOT)
                                      ? state::drawing::SebOf(Com(), SEB_SPOT)->GetCurFrame()
                                      : 0);
        state::drawing::DrawFrame(*g, Com(), float(159 - s), 124, SEB_SPOT,
                                  state::drawing::SebOf(Com(), SEB_SPOT)
                                      ? state::drawing::SebOf(Com(), SEB_SPOT)->GetCurFrame()
                                      : 0);
        g->PopRenderMode();
    }
    if (f >= 997 && f <= 1039) {
        const int32_t s = std::min(50 * (f - 997), 150);
        g->PushRenderMode(Graphics::OP_ADD, s, 255);
        Spr(g, Com(), c.winnerIs_ == 1 ? 46 : c.winnerIs_ == 2 ? 23 : 0, 124, SEB_SPOT, 0);
        g->PopRenderMode();
        g->PushRenderMode(Graphics::OP_ADD, int32_t(s / 1.4), 255);
        Back(g, BACK_SPOT, 0, 22);
        g->PopRenderMode();
        g->PushRenderMode(Graphics::OP_ADD, 178, 77);
        BoldString(g, 120, 60, LT(u"最優秀賞"));
        g->PopRenderMode();
        App().PlaySe(-1);
    }
}

void DrawSmoke(const Paint& g) {
    auto& c = C();
    // A slot is in use while its counter is above 0, and the counter itself picks one of three
    // frames: 4 gives 1, 8 gives 2, 12 gives 0.
    for (size_t k = 0; k < c.smokeConc_.size(); ++k)
        if (c.smokeConc_[k] > 0)
            Spr(g, Com(), c.smokeConcX_[k], c.smokeConcY_[k], SEB_SMOKE, (c.smokeConc_[k] / 4) % 3);
}

void Stage(SubForm& w, const Paint& g, int32_t ofsX, int32_t ofsY) {
    auto& c = C();
    const int32_t f = w.frame_;
    const bool last = Is23();
    const int32_t id = W().nowConcourId_;
    // The player's sweet, fresh from the entry.
    sweets::WorldSweets::Get().concour_sweets->CopySweets(*w.Contest().contestSweets_);
    c.samplingSweets_->CopySweets(*w.Contest().winSweets);
    // Popped near the end of Stage; what lies between uses stage coordinates, so a return added in
    // between would leave the origin shifted for later drawing.
    g->PushOrigin(float(g->GetOriginX() + ofsX), float(g->GetOriginY() + ofsY - 30));
    // 1, 2
    AppData::DrawWindow(g, 220, 180, 10, LT(u"コンクール"));
    AppData::DrawBox(g, 18, 62, 220, 199);
    // For the final blow of a win the backdrop is a plain colour that climbs over 20 frames, from
    // (255, 230, 140) to (255, 249, 216), and starts again.
    if (last && c.concourAttackNow_ && SubForm::LastWin()) {
        const int32_t v = f % 20;
        g->SetColor(state::tables::ColorOfRGB(255, 230 + v, 140 + 4 * v));
        g->FillRect(0, 0, 240, 240);
    } else {
        Back(g,
             id <= 17             ? BACK_STAGE
             : id <= 22           ? BACK_STAGE_LATE
             : SubForm::LastWin() ? BACK_STAGE_LATE
                                  : BACK_STAGE_23,
             0, 54);
    }
    // 3, 4
    g->SetColor(kBlack);
    g->FillRect(0, 178, 240, 86);
    Spr(g, Com(), 0, 178, SEB_MSG_BAR, 0);
    Spr(g, Com(), 0, 200, SEB_BOARD, last ? 7 : 0);
    if (!last && f >= 997)
        Spr(g, Com(), 0, 200, SEB_BOARD, 3 + c.winnerIs_);
    // 5, 6, 7
    Presenting(w, g, ofsX, ofsY);
    if (!last)
        Board(w, g, ofsX, ofsY);
    if (last && f >= 987 && f <= 992)
        App().PlaySe(-1);
    if (last && f >= 993) {
        // This has to come before the balloons: it sets targetCount, which divides the damage
        // shown, and clears the flag of a side judge it fells, whose balloon then does not appear.
        FinalAttack();
        if (f <= 1049) {
            const int32_t each = FinalStrength() / std::max(c.targetCount, 1);
            if (c.drawFukidashiJudge1_)
                Judge(1).DrawTempFukidashi(g, each, 2);
            Judge(2).DrawTempFukidashi(g, each, -8);
            if (c.drawFukidashiJudge3_)
                Judge(3).DrawTempFukidashi(g, each, 2);
        }
    }
    // 8, 9, 10, 11
    Persons(w, g);
    Balloons(g);
    state::drawing::DrawSetRunning(*g, Com(), 143, 154, SEB_TABLE);
    g->PushClip(0, 167, 240, 11);
    Spr(g, Com(), 0, 172, SEB_CLOTH, (f / 5) % 8);
    g->PopClip();
    Plates(w, g);
    // 12, 13
    if (last)
        HitPoints(w, g);
    // Later calls paint over earlier ones, so the curtain covers persons, table and plates, and
    // the result lies over the curtain.
    Curtain(w, g);
    if (f >= 1050)
        Result(w, g);
    // 14: the music's stop state.
    if (f >= 870 && f <= 889 && c.last_concour_bgm_stop == 0)
        c.last_concour_bgm_stop = 1;
    if (f >= 975)
        c.last_concour_bgm_stop = 2;
    if (f >= 1050)
        c.last_concour_bgm_stop = 0;
    // 15
    if (last) {
        // Smoke is drawn without the stage's shift, so the stage origin is dropped first. Pushing
        // the unchanged origin again keeps the PopOrigin below paired.
        g->PopOrigin();
        g->PushOrigin(float(g->GetOriginX()), float(g->GetOriginY()));
        DrawSmoke(g);
    } else {
        SpotLights(w, g);
    }
    g->PopOrigin();
    // 16
    Back(g, BACK_HEADER, 0, 0);
    Spr(g, Com(), 183, 8, SEB_LEVEL, 0);
    AppData::DrawNumImage(g, SEB_LEVEL_DIGITS, W().nowConcourLv_, 224, 7, Graphics::ANCHOR_RIGHT);
    if (!last) {
        Spr(g, Com(), 0, 170, SEB_BOARD, 1);
        Spr(g, Com(), 0, 170, SEB_BOARD, 2);
    }
}

// ---- the texts

void Message(const Paint& g, const String& s) {
    Text(g, s, 120, 184, Graphics::ANCHOR_CENTER, kWhite);
}

void Comment(const Paint& g, SubForm& w, Human& judge, const String& s, int32_t from, int32_t to) {
    const int32_t now = w.frame_;
    if (now < from || now > to)
        return;
    Spr(g, Com(), 0, 181, SEB_MSG_BAR, 1);
    // The speaker's looks are copied to a spare Human that faces down, so the judge on the stage
    // keeps its own direction.
    Human& face = H(w.Contest().commentHuman);
    face.id_ = judge.id_;
    face.head_ = judge.head_;
    face.bodyUpper_ = judge.bodyUpper_;
    face.bodyLower_ = judge.bodyLower_;
    face.exist_ = true;
    face.direction_ = Human::DIRECTION_DOWN;
    g->PushClip(0, 178, 100, 20);
    face.Draw(g, 15,
              judge.head_ == 104                        ? 243
              : judge.head_ == 99 || judge.head_ == 105 ? 213
                                                        : 207,
              0);
    g->PopClip();
    Text(g, s, 50, 184, Graphics::ANCHOR_LEFT, kBlack);
}

void Strings(SubForm& w, const Paint& g) {
    auto& c = C();
    const int32_t f = w.frame_;
    const bool last = Is23();
    const StageTexts& t = Texts();
    const int32_t h =
        boot::GameView::GetInstance() ? boot::GameView::GetInstance()->GetGameHeight() : 320;
    // Texts are placed by the whole game height, not by the window's VIEW_H: at 320 the shift is
    // 40 - 30 = 10.
    g->PushOrigin(float(g->GetOriginX()), float(g->GetOriginY() + (h - 240) / 2 - 30));
    if (f <= 49)
        Message(g, last ? LT(u"バトル開始!!") : LT(u"コンクールにようこそ！"));
    if (f >= 60 && f <= 99)
        Message(g, t.entry1);
    if (f >= 241 && f <= 279)
        Message(g, t.entry2);
    if (f >= 421 && f <= 459)
        Message(g, t.entry3);
    if (f >= 790 && f <= 829)
        Message(g, last ? LT(u"独創性を攻撃力に変換します") : LT(u"独創性の審査に入ります"));
    if (f >= 835 && f <= 874)
        Message(g, LT(u"はたして結果は…"));
    if (f >= 915 && f <= 934)
        Message(g, last ? LT(u"この一撃で…") : LT(u"発表します"));
    if (f >= 955 && f <= 984)
        Message(g, last ? LT(u"とどめだ!!") : LT(u"優勝は・・・"));
    if (f >= 1050)
        Message(g, !last                ? t.result
                   : SubForm::LastWin() ? LT(u"完全勝利です!!")
                                        : LT(u"敗北しました…"));
    Comment(g, w, Judge(1),
            last ? c.rivalDamage_comment_1
                 : RivalComment(c.rival_1_com_a + c.rival_1_com_b + c.rival_1_com_c),
            165, 195);
    // In contest 23 judge 1 speaks about both rivals; elsewhere judge 2 takes the second one.
    Comment(g, w, last ? Judge(1) : Judge(2),
            last ? c.rivalDamage_comment_2
                 : RivalComment(c.rival_2_com_a + c.rival_2_com_b + c.rival_2_com_c),
            345, 375);
    // Each remark closes a few frames before its judge's balloon comes up: 552 before 556, 646
    // before 651, 740 before 744. These ranges and kPhases have to be changed together.
    Comment(g, w, Judge(1), MyComment(1, c.comPoint_A), 522, 552);
    Comment(g, w, Judge(2), MyComment(2, c.comPoint_B), 616, 646);
    Comment(g, w, Judge(3), MyComment(3, c.comPoint_C), 710, 740);
    if (last && SubForm::LastWin())
        Comment(g, w, Judge(2), LT(u"ごちそうさまー!!!!"), 995, 1029);
    if (!last && f >= 1000)
        BoldString(g, 120, 60, LT(u"最優秀賞"));
    Balloons(g);
    Text(g, Concours::GetName(W().nowConcourId_), 120, 36, Graphics::ANCHOR_CENTER, kDark);
    g->PopOrigin();
}

}  // namespace

// Needs winnerIs_, the sums and the shop names settled beforehand, and has to run anew for each
// battle, since Strings reads the texts as they were left.
void PrepareStage() {
    auto& c = C();
    StageTexts& t = Texts();
    using boot::MyFormBase;
    t.entry1 = MyFormBase::LT(Lit(u"ｴﾝﾄﾘｰNO.1は<0>です"), c.RIVAL_SHOP_NAME_1);
    t.entry2 = MyFormBase::LT(Lit(u"ｴﾝﾄﾘｰNO.2は<0>です"), c.RIVAL_SHOP_NAME_2);
    t.entry3 = MyFormBase::LT(Lit(u"ｴﾝﾄﾘｰNO.3は<0>です"), App().GetShopName());
    std::array<char16_t, 32> buf{};
    const int32_t sum = c.winnerIs_ == 1   ? c.sum_rival_1
                        : c.winnerIs_ == 2 ? c.sum_rival_2
                                           : c.sum_my_shop;
    const String name = c.winnerIs_ == 1   ? c.RIVAL_SHOP_NAME_1
                        : c.winnerIs_ == 2 ? c.RIVAL_SHOP_NAME_2
                                           : App().GetShopName();
    // The total and the name go to LT as one argument joined by a tab, to fill <0> and <1>.
    t.result = MyFormBase::LT(Lit(u"総合<0>点 <1>です！"),
                              windows::manage::parts::NumText(sum, buf) + Lit(u"\t") + name);
}

void DrawBattle(SubForm& w, const Paint& g) {
    auto* view = boot::GameView::GetInstance();
    const int32_t gw = view ? view->GetGameWidth() : 240, gh = view ? view->GetGameHeight() : 320;
    // Worked out on each draw, so a changed game size is followed; without a GameView 240 x 320 is
    // assumed. A height of 320 with VIEW_Y at 0 gives Stage an offset of 40, from which it takes
    // 30.
    w.VIEW_W = gw - w.VIEW_X;
    w.VIEW_H = gh - w.VIEW_Y;
    Stage(w, g, (w.VIEW_W - 240) / 2, (w.VIEW_H - 240) / 2);
    Strings(w, g);
    if (!g->GetGraphics())
        return;
    // Once a touch on the camera area is reported, the area grows to 2000 x 2000 with top
    // priority, so a drag can go on outside the view; otherwise the area is just the view.
    if (view && view->CheckFirstTouch(SubForm::ID_CAMERA))
        boot::GameView::AddTouch(
            g->GetGraphics(), SubForm::ID_CAMERA, -1000, -1000, 2000, 2000, 0,
            TouchOption::Drag(
                1, 1, TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT));
    else
        boot::GameView::AddTouch(g->GetGraphics(), SubForm::ID_CAMERA, w.VIEW_X, w.VIEW_Y, w.VIEW_W,
                                 w.VIEW_H, 0, TouchOption::Drag(1, 1));
}

}  // namespace game::contest
