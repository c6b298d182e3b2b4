// A hall-of-fame judge's side of the challenge: scoring the like slots and
// queuing the notes that carry the score, the comments on materials, the
// like bonus, the balloon with its texts and the judge's patience.

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

#include "framework/resource/ResourceManager.h"
#include "game/boot/MyFormBase.h"
#include "game/data/effect/SweetContext.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/Painter.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/Sweets.h"

namespace game::persons {

namespace {

// Scores the judge's four like slots, turns each score into queued notes, and picks, times and
// paints what the judge says. One slot score feeds both the shown points, which wobble with the
// frame counter, and the notes, which get a random offset instead. The balloon fields are shared:
// UpdateDendouFukidashi counts the wait and then the frames down, and DrawDendouFukidashi reads
// the result. UpdateDendouLimited starts the announcement whose end makes the balloon update
// reveal the next like, and only revealed likes count when a material is judged.
constexpr int32_t RESCOM_SEB_DENDOU_FUKIDASHI = 228;
constexpr int32_t kSeLikeFulfilled = 13, kSeLikeMissed = 11;

// The position is the text id, and the code below uses 20 to 23, 25 to 28 and 30 to 38 as plain
// numbers, so inserting a text in the middle would shift those groups. A <0> is replaced by a
// material's name when the balloon is drawn.
const char16_t* const kDendouTexts[Human::DENDOU_STR_ALL] = {
    u"<0>ですか",           // 0
    u"あ、そうそう",        // 1
    u"もう待てない!!",      // 2
    u"ごちそう様!!",        // 3
    u"むっ",                // 4
    u"おいしそう",          // 5
    u"おいし",              // 6
    u"お",                  // 7
    u"むむっ！？",          // 8
    u"おいしそうですね",    // 9
    u"おいしそうですね",    // 10
    u"おいしそうですね",    // 11
    u"美味しすぎるー!!",    // 12
    u"おいしそうですね",    // 13
    u"おいしそうですね",    // 14
    u"おいしそうですね",    // 15
    u"相性悪くない？",      // 16
    u"ｼﾛｯﾌﾟにｼﾛｯﾌﾟは…",     // 17
    u"ﾃﾞｺって欲しい",       // 18
    u"今すぐ食べたい!!",    // 19
    u"これ超好き!!",        // 20
    u"これ超好き!!",        // 21
    u"これ超好き!!",        // 22
    u"好きです",            // 23
    u"興味なし",            // 24
    u"<0>超好き!!",         // 25
    u"<0>超好き!!",         // 26
    u"<0>超好き!!",         // 27
    u"<0>好きです",         // 28
    u"<0>…普通",            // 29
    u"合わないかも",        // 30
    u"そう来ますか",        // 31
    u"他の食材が…あ！",     // 32
    u"なかなかの腕前",      // 33
    u"美味しそうだなあ",    // 34
    u"いい感じですね",      // 35
    u"ナイストッピング!!",  // 36
    u"これを待ってた!!",    // 37
    u"今、感動してます!!",  // 38
    u"         が好き",     // 39
    u"         で是非！",   // 40
    u"         お願い!",    // 41
    u"         がいいな",   // 42
};

constexpr double kFireMultiplier[6] = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5};
// Indexed by the result of CulcLikeSlotBeforeFulfill, clamped to 0..3, so a slot is worth more the
// more fulfilled ones it follows.
constexpr int32_t kBaseByFulfilledBefore[4] = {80, 85, 90, 100};
// The wobble of odd frames 1, 3, .. 31.
constexpr int32_t kWobble[16] = {2, -2, 3, -3, 4, -4, 3, -3, 1, -1, 2, -2, 3, -3, 2, -2};

state::MakingState& Making() {
    return state::MakingState::Get();
}

void PlaySe(int32_t se) {
    state::AppData::GetInstance()->PlaySe(se);
}

}  // namespace

const char16_t* Human::DendouString(int32_t id) {
    return id >= 0 && id < DENDOU_STR_ALL ? kDendouTexts[id] : nullptr;
}

// The score of slot no without the wobble, and whether its like holds.
static int32_t SlotScore(Human& h, int32_t no, bool& fulfilled) {
    const int32_t f = h.CulcLikeFireAmount();
    // Any level outside 1 to 5 gets 1.0, above 5 as well as at 0; the check also keeps the index
    // inside the table.
    const double mult = f >= 1 && f <= 5 ? kFireMultiplier[f] : 1.0;
    const int32_t before = h.CulcLikeSlotBeforeFulfill(no);
    const int32_t base = kBaseByFulfilledBefore[std::clamp(before, 0, 3)];
    fulfilled = false;
    if (no < 1 || no > 4)
        return base;
    fulfilled = h.CulcLikePoint(h.Slot(no).kind) > 0;
    // The fraction is cut off: with factor 1.3 a fulfilled like of base 85 makes 110.5 and scores
    // 110, while an unfulfilled one scores 39 whatever its base.
    return int32_t((fulfilled ? base : 30) * mult);
}

int32_t Human::GetDendouSaitenPoint(int32_t no, bool yuragiOn) {
    bool fulfilled;
    int32_t score = SlotScore(*this, no, fulfilled);
    if (yuragiOn) {
        // A counter that ran below 0 wobbles as its distance to the next 32.
        const int32_t m = (frame_ % 32 + 32) % 32;
        // Even frames show the plain score. Frame 9 gives m / 2 = 4 and adds 4; frame -1 becomes
        // 31 and takes 2 away.
        if (m % 2 == 1)
            score += kWobble[m / 2];
    }
    return score;
}

int32_t Human::GetAllDendouSaitenPoint(bool yuragiOn) {
    int32_t sum = 0;
    for (int32_t n = 1; n <= 4; ++n)
        if (LikeAdded(n))
            sum += GetDendouSaitenPoint(n, yuragiOn);
    return sum;
}

void Human::DendouSaiten(int32_t no) {
    assert(FloorShared::Get().IsTheJudge(this));
    bool fulfilled;
    const int32_t s = SlotScore(*this, no, fulfilled) + state::AppData::Random(11) - 5;
    if (fulfilled) {
        // Splits the score into tens, fives and ones, the largest first: from empty counters 88
        // becomes 8, 1 and 3. Each remainder is taken against the counter's new total, so the
        // three lines depend on their order.
        dendou_emit_onpu_5 += s / 10;
        const int32_t r = s - 10 * dendou_emit_onpu_5;
        dendou_emit_onpu_3 += r / 5;
        dendou_emit_onpu_1 += r - 5 * dendou_emit_onpu_3;
        PlaySe(kSeLikeFulfilled);
    } else {
        // Keeps 20 points back before dividing, so a missed like pays mostly in small notes: from
        // empty counters 33 gives 13 / 5 = 2 middle notes and 33 - 10 = 23 small ones.
        dendou_emit_onpu_3 += (s - dendou_emit_onpu_1 - 20) / 5;
        dendou_emit_onpu_1 = s - 5 * dendou_emit_onpu_3;
        PlaySe(kSeLikeMissed);
    }
    if (!LikeAdded(no)) {
        // A like never made known earns a handful of small notes only.
        dendou_emit_onpu_1 = 10 + state::AppData::Random(4);
        dendou_emit_onpu_3 = dendou_emit_onpu_5 = 0;
        PlaySe(kSeLikeMissed);
    }
    // Notes still queued from before take part in the subtractions above, so a counter can come
    // out negative; a queue must not hold fewer than 0.
    dendou_emit_onpu_1 = std::max(dendou_emit_onpu_1, 0);
    dendou_emit_onpu_3 = std::max(dendou_emit_onpu_3, 0);
    dendou_emit_onpu_5 = std::max(dendou_emit_onpu_5, 0);
}

void Human::DendouSaitenTalk(int32_t no) {
    if (no != 4)
        return;
    AddNewLikeFrame(LIKE_KIND_NOTHING, 24, DENDOU_STR_ID_SAITEN_EAT_3_POOR, true);
    eatReaction_ = REACTION_SMILE;
}

// Counts the revealed likes that the material meets. It rebuilds the nowLike counters from the
// slots, so those fields are overwritten on the way; in MODE_CREATE it returns 0 before touching
// them.
int32_t Human::CheckDendouMaterialLike(const sweets::Material& mate) {
    if (Making().makingMode_ == state::MakingState::MODE_CREATE)
        return 0;
    InitDendouLike();
    for (int32_t n = 1; n <= 4; ++n) {
        LikeSlot s = Slot(n);
        if (s.frame != -1)
            CulcDendouLike(s.kind);
    }
    const int32_t height =
        data::effect::SweetContext::Game()
            .Image(data::effect::SpriteSet::Material, sweets::Material::GetImgId(mate.id_))
            .h;
    // The commas after comparisons such as tex_<0 separate entries; they are not template
    // arguments. A like held by two slots still counts once. Opposite kinds leave a gap: calories
    // from 120 to 240 meet neither healthy nor rich, and temperatures from 10 to 14 neither hot
    // nor cold. Colorful, gorgeous and simple are tallied but have no entry here.
    const bool holds[] = {
        nowLikeSweet_ > 0 && mate.sweet_ > 0,
        nowLikeChoco_ > 0 && mate.chocolate_ > 0,
        nowLikeHuwa_ > 0 && mate.tex_<0, nowLikeSaku_> 0 && mate.tex_ > 0,
        nowLikeWahuu_ > 0 && mate.wayou_<0, nowLikeHeight_> 0 && height > 23,
        nowLikeFruit_ > 0 && mate.fruit_ > 0,
        nowLikeHealthy_ > 0 && mate.calory_<120, nowLikeBitter_> 0 &&
            mate.sweet_<0, nowLikeCream_> 0 && mate.cream_ > 0,
        nowLikeHot_ > 0 && mate.temperature_ > 14,
        nowLikeCold_ > 0 && mate.temperature_<10, nowLikeRich_> 0 && mate.calory_ > 240,
    };
    int32_t n = 0;
    for (bool b : holds)
        n += b ? 1 : 0;
    return n;
}

int32_t Human::GetDendouTalkId(const sweets::Material& mate) {
    const int32_t n = CheckDendouMaterialLike(mate);
    // The count selects a group of three neighbouring texts, starting at 30 for no match, 33 for
    // one and 36 for two or more; the random number then picks within the group.
    const int32_t first = n <= 0 ? 30 : n == 1 ? 33 : 36;
    return first + state::AppData::Random(3);
}

// The like comments: 16 frames, the stronger ones shaking.
static void LikeComment(Human& h, int32_t n, const int32_t (&ids)[4]) {
    // The announcement has to run out undisturbed, because its end is what makes
    // UpdateDendouFukidashi tell the next like.
    if (h.dendouFukidashiStringId_ == Human::DENDOU_STR_ID_HASEI_ASOUSOU)
        return;
    if (n <= 0) {
        h.dendouFukidashiFrame_ = -1;
        return;
    }
    // The ids go from the mildest text to the strongest: one like takes ids[0], four or more take
    // ids[3].
    h.AddNewLikeFrame(LIKE_KIND_NOTHING, 16, ids[std::min(n, 4) - 1], n > 1);
}

void Human::SetDendouLikeComment(int32_t likeAmount) {
    LikeComment(*this, likeAmount, {23, 22, 21, 20});
}

void Human::SetDendouMainLikeComment(int32_t likeAmount) {
    LikeComment(*this, likeAmount, {28, 27, 26, 25});
}

// The like counters in the order of the like kinds.
static constexpr int32_t person::Judge::*kLikeCounter[LIKE_KIND_ALL] = {
    &person::Judge::nowLikeSweet_,    &person::Judge::nowLikeChoco_,
    &person::Judge::nowLikeHuwa_,     &person::Judge::nowLikeSaku_,
    &person::Judge::nowLikeWahuu_,    &person::Judge::nowLikeHeight_,
    &person::Judge::nowLikeFruit_,    &person::Judge::nowLikeHealthy_,
    &person::Judge::nowLikeBitter_,   &person::Judge::nowLikeCream_,
    &person::Judge::nowLikeHot_,      &person::Judge::nowLikeCold_,
    &person::Judge::nowLikeRich_,     &person::Judge::nowLikeColorful_,
    &person::Judge::nowLikeGorgeous_, &person::Judge::nowLikeSimple_,
};

void Human::InitDendouLike() {
    for (auto counter : kLikeCounter)
        this->*counter = 0;
}

void Human::CulcDendouLike(int32_t nowLikeKind) {
    if (nowLikeKind >= 0 && nowLikeKind < LIKE_KIND_ALL)
        ++(this->*kLikeCounter[nowLikeKind]);
}

// Leaves dendouFukidashiStringId_ alone, so the text is set separately. An id of -1 means there is
// no balloon to update.
void Human::SetDendouFukidashi(int32_t id, int32_t frame, int32_t wait, bool impact) {
    dendouFukidashi_ = id;
    dendouFukidashiFrame_ = frame;
    dendouFukidashiWait_ = wait;
    dendouFukidashiImpact_ = impact;
}

void Human::UpdateDendouFukidashi(bool mainLoop) {
    if (dendouFukidashi_ == -1)
        return;
    // The wait shrinks only in main-loop calls, but once it is over the frames shrink in every
    // call. The call that ends the wait also counts a frame: a wait of 2 with 16 frames stands at
    // 0 and 15 after two main-loop calls.
    if (mainLoop && dendouFukidashiWait_ > 0)
        --dendouFukidashiWait_;
    if (dendouFukidashiWait_ > 0)
        return;
    if (--dendouFukidashiFrame_ >= 0)
        return;
    const int32_t ended = dendouFukidashiStringId_;
    dendouFukidashi_ = dendouFukidashiFrame_ = dendouFukidashiWait_ = -1;
    dendouFukidashiImpact_ = false;
    if (!CheckHaseiString(ended)) {
        dendouFukidashiStringId_ = -1;
        return;
    }
    // "Oh, and ..." has ended: the judge tells the next of its likes.
    const state::MakingState& m = Making();
    const std::array<int32_t, 4>* likes[5] = {&m.dendouJudge1_like, &m.dendouJudge2_like,
                                              &m.dendouJudge3_like, &m.dendouJudge4_like,
                                              &m.dendouJudge5_like};
    const int32_t stage = m.dendouJudgeNowStage_;
    int32_t kind = 0;
    if (stage >= 1 && stage <= 5)
        for (int32_t n = 1; n <= 4; ++n)
            if (Slot(n).frame == -1) {
                // Slots count from 1, the list from 0. Stopping at the first unrevealed slot tells
                // the likes in slot order, one per announcement.
                kind = (*likes[stage - 1])[size_t(n - 1)];
                break;
            }
    AddNewLikeFrame(kind, 30);
}

void Human::DrawDendouFukidashi(const state::Paint& g) {
    // Only a wait of exactly 0 draws: above 0 the balloon is still to come, and -1 is what the
    // update leaves when it has ended.
    if (dendouFukidashiWait_ != 0)
        return;
    if (dendouFukidashiFrame_ < 1 && !CheckHaseiString(dendouFukidashiStringId_))
        return;
    const auto& com = state::GameContext::Current().resCom_;
    const int32_t seb = RESCOM_SEB_DENDOU_FUKIDASHI;
    if (com && seb < com->seb.size() && com->seb[seb]) {
        const int32_t y = 172 + (dendouFukidashiImpact_ ? frame_ / 5 % 2 : 0);
        com->DrawSeb(*g, 0, float(y), seb, dendouFukidashiImpact_ ? 1 : 0);
    }
    int32_t id = dendouFukidashiStringId_;
    if (id == -1)
        return;
    // From a count of 2 on, another text is drawn in place of the set one. Only the local id
    // changes, and the cache below is keyed by it.
    const int32_t sousou = FloorShared::Get().sousouCount_;
    if (sousou == 2)
        id = DENDOU_STR_ID_LIKE_REVEAL_1;
    else if (sousou >= 3)
        id = DENDOU_STR_ID_LIKE_REVEAL_4;
    const char16_t* text = DendouString(id);
    if (!text)
        return;
    const core::String raw =
        core::String::Static(text, int32_t(std::char_traits<char16_t>::length(text)));
    core::String shown = raw;
    if (raw.IndexOf(u"<0>") >= 0) {
        // The named material's text, made once per material and text.
        static int32_t cachedId = -1, cachedMaterial = -1;
        static core::String cached;
        if (cachedId != id || cachedMaterial != dendouFukidashiMaterialId_) {
            cached =
                boot::MyFormBase::LT(raw, sweets::Material::GetName(dendouFukidashiMaterialId_));
            cachedId = id;
            cachedMaterial = dendouFukidashiMaterialId_;
        }
        shown = cached;
    }
    const int32_t size = g->FontSize();
    g->SetFontSize(9);
    g->SetColor(state::AppData::COLOR_TEXT_BLACK);
    g->DrawString(shown, 60, 178, 2);
    g->SetFontSize(size);
}

void Human::DrawDendouFukidashiAll(const state::Paint& g) {
    DrawDendouFukidashi(g);
    DrawMoveLikeFrame(g);
}

void Human::UpdateDendouLimited() {
    assert(FloorShared::Get().IsTheJudge(this));
    FloorShared& shared = FloorShared::Get();
    state::MakingState& m = Making();
    // 1. The aura.
    const int32_t f = CulcLikeFireAmount();
    if (f > 4)
        fireNowRainbow_ = true;
    else if (f > 2)
        fireNowYellow_ = true;
    // 2. The bonus announces the next slot once the one before holds a like.
    for (int32_t n = 2; n <= 4; ++n) {
        // LikeAdded(n) keeps a slot from being announced twice. Slot 2 needs the bonus alone,
        // while slot 3 also waits for slot 2 to be revealed and slot 4 for slot 3.
        if (GetDendouBonus() <= 44 || LikeAdded(n))
            continue;
        if (n > 2 && Slot(n - 1).frame == -1)
            continue;
        AddNewLikeFrame(LIKE_KIND_NOTHING, 25, DENDOU_STR_ID_HASEI_ASOUSOU);
        LikeAdded(n) = true;
        ++shared.sousouCount_;
    }
    // 3. Patience.
    m.costMax_ = dendouEatLimit_;
    // This test has to come first. With a limit of 10, a cost of 9 sets STATE_HURRY, but at 10 the
    // flag is already up and the state is left as it is. Nothing here lowers the flag, so falling
    // back to 9 does not set the state again.
    if (m.costNow_ >= dendouEatLimit_)
        notBeHurry_ = true;
    if (m.costNow_ >= dendouEatLimit_ - 1 && !notBeHurry_)
        state_ = STATE_HURRY;
    // 4. The complaint, renewed on every frame it holds.
    const int32_t id = dendouFukidashiStringId_;
    // The complaint gives way to announcements, reveal texts and likes still waiting, and stops
    // once a result is in. The range test relies on the reveal ids being consecutive.
    if (!m.dendou_eat_wait && m.dendouResultNow_ == -1 && !CheckHaseiString(id) &&
        !(id >= DENDOU_STR_ID_LIKE_REVEAL_1 && id <= DENDOU_STR_ID_LIKE_REVEAL_4) &&
        !CheckWaitAddNewLike() && state_ == STATE_HURRY && !m.resultDendou_) {
        AddNewLikeFrame(LIKE_KIND_NOTHING, 30, DENDOU_STR_ID_HURRY, true);
        m.redFlash_ = true;
    }
    // 5. Countdowns and the notes.
    flash_ -= flash_ > 0 ? 1 : 0;
    UpdateHanabi();
    UpdateSpecialHanabi();
    UpdateDendouUpHanabi();
    UpdateEmitDendouEffect();
}

}  // namespace game::persons
