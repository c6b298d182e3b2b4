/*
 * Runs the party at which six tasters try the sweet being made, from the talk before it to the
 * production experience after it. The talk's update pushes the party window, and MakeSamplingForm
 * copies the sweet, has its gauges worked out and sets up the tasters kept in
 * SubForm::Shared().contest. From then on the window's frame counter leads: the update moves the
 * tasters and lets the select key jump ahead, while the drawing derives gauges, bubbles and speech
 * from the same frame. The drawing also has a lasting effect, as it records the grade once the
 * frame passes 162. EndParty, reached by the select key from frame 195, stores the recipe.
 */
#include "game/contest/TastingParty.h"

#include <algorithm>
#include <array>

#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Character.h"
#include "game/data/SalesDraw.h"
#include "game/making/MakingForm.h"
#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/making/RecipeBox.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::contest {

using persons::Human;
using state::AppData;
using state::Paint;
using state::WorldState;
using sweets::Sweets;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace parts = windows::manage::parts;
namespace tables = state::tables;
using W = windows::WindowKinds;

namespace {

constexpr int32_t SEB_CURSOR = 10, SEB_DIGITS = 58, SEB_PLATE = 95, SEB_GRADE = 100,
                  SEB_BUBBLE = 124, SEB_SPEECH = 125, SEB_RESULT_LABEL = 127, SEB_TABLE = 132,
                  SEB_RESULT = 170;
constexpr int32_t EFF_GRADE_FLASH = 10;
constexpr int32_t BOX_KIND = 0;
// Indices into the character pool, in eating order. Each pair shares a gauge row: tasters 1 and 2
// the first, 3 and 4 the second, 5 and 6 the third.
constexpr int32_t kPersons[TASTERS] = {28, 63, 22, 56, 39, 61};
constexpr int32_t kGaugeX[2] = {102, 159};
constexpr int32_t kPopBlue = tables::ColorOfRGB(54, 129, 244);

// One row per taster, and the columns run from the best gauge band to the worst, as Comment picks
// them.
constexpr std::u16string_view kComments[TASTERS][6] = {
    {u"人生観が変わりました", u"ちょー満足です!!", u"校長先生に教えます!!", u"学級新聞に載せます",
     u"僕は好きですよ", u"まぁ、いいかも"},
    {u"お店にダッシュします", u"度肝が抜かれました", u"ほっぺ落ちちゃった", u"感動しかけました",
     u"よい出来だと思います", u"そこそこかな…"},
    {u"まるで味のコンビニだ", u"う、うますぎるー!!", u"た、たまらんばい!!", u"おかわり!!",
     u"まあまあですね", u"見た目は悪くない"},
    {u"ずっと食べてたい…", u"感動で震えました", u"ﾃﾝｼｮﾝ上がりました", u"もっと食べたい",
     u"食べやすいかも", u"そうでもないですね"},
    {u"冥土の土産にﾋﾟｯﾀﾘ", u"生きててよかった", u"文句なしに美味しい", u"味わい深いですな",
     u"けっこうイケる", u"もう少しｲﾝﾊﾟｸﾄが欲しい"},
    {u"天にも昇る気持ちです!!", u"これより上はないかも", u"ありがたやー!!", u"Good Job!!",
     u"優しいお味ですねぇ", u"おいしいねぇ…とっても"},
};
// The colour tag is part of the string, so these lines have to be drawn with MarkedText.
constexpr std::u16string_view kCaloryComments[5] = {
    u"<co=ff0000>おいしいんだけど…", u"<co=ff0000>太っちゃう…", u"<co=ff0000>濃厚すぎるかも…",
    u"<co=ff0000>体に悪そうですね…", u"<co=ff0000>ｶﾛﾘｰさえ低かったら…"};

int32_t TasterX(int32_t k) {
    return 51 + 28 * (k - 1);
}

// k is 1..6 and is not checked. The result is null when the slot is empty or holds a person that
// is not a Human, so callers test it before use.
Human* Taster(int32_t k) {
    auto& c = SubForm::Shared().contest;
    windows::shared::Person* people[TASTERS] = {&c.Sam_1, &c.Sam_2, &c.Sam_3,
                                                &c.Sam_4, &c.Sam_5, &c.Sam_6};
    return dynamic_cast<Human*>(people[k - 1]->get());
}

int32_t CaloryChoice(int32_t k) {
    const auto& c = SubForm::Shared().contest;
    const int32_t v[TASTERS] = {c.caloryOver_1, c.caloryOver_2, c.caloryOver_3,
                                c.caloryOver_4, c.caloryOver_5, c.caloryOver_6};
    return v[k - 1];
}

// The ends are read from Sweets itself, not from the tasted copy, so they belong to whichever
// sweet was worked out last.
int32_t End(int32_t k) {
    return Sweets::gaugeEnd()[size_t(k - 1)];
}

String Lit(std::u16string_view s) {
    return parts::Lit(s);
}

// The eating order: a taster that is eating holds the later ones back.
void Timeline(int32_t frame) {
    const bool over = SubForm::Shared().contest.caloryOver_;
    for (int32_t k = 1; k <= TASTERS; ++k) {
        Human* h = Taster(k);
        if (!h)
            continue;
        // Finishing falls through to the next taster in the same pass, while starting one ends the
        // pass. After a jump from frame 10 to 29, the next update therefore finishes taster 1 (due
        // at 18) and starts taster 2 (due at 29).
        if (h->state_ == Human::STATE_EAT) {
            if (frame < FinishFrame(k))
                return;
            h->state_ = Human::STATE_WAIT;
            h->eatReaction_ = Reaction(over, End(k));
            continue;
        }
        if (h->state_ == Human::STATE_STAND) {
            if (frame < EatFrame(k))
                return;
            h->state_ = Human::STATE_EAT;
            // The taster's own frame restarts so that the eating animation plays from its
            // beginning, whatever the window's frame is.
            h->frame_ = 0;
            return;
        }
    }
}

// The flag is needed because the window's update can see another select press at frame 195 or
// later; without it the recipe, the cook counts and the experience would be added again.
void EndParty(SubForm& w) {
    if (w.Contest().samplingEnded_)
        return;
    w.Contest().samplingEnded_ = true;
    auto& world = sweets::WorldSweets::Get();
    Sweets& made = *world.tempSetSweet_;
    // Emptied as a new sweet: a reset would clear the sweet being made too.
    made.ResetToNew();
    // The copy runs from the sweet being made into the emptied one, and has to come before
    // AddNewRecipe, which is given the filled sweet.
    Sweets::GetInstance().CopySweets(made);
    making::AddNewRecipe(made, true);
    AppData& app = windows::update::App(w);
    app.SetWaitMakingRest(300);
    // The monthly count stays as it is while the infinity flag is set; the total below rises
    // either way.
    if (app.GetSaveInt(state::SAVEI_FLAG_INFINITY_MAKE) == 0)
        app.SetSaveInt(state::SAVEI_THIS_MONTH_COOK_AMOUNT,
                       app.GetSaveInt(state::SAVEI_THIS_MONTH_COOK_AMOUNT) + 1);
    app.SetSaveInt(state::SAVEI_ALL_COOK_AMOUNT, app.GetSaveInt(state::SAVEI_ALL_COOK_AMOUNT) + 1);
    const double mag = making::GetProductMag();
    const bool saturday = AppData::WeeklyBonusNow(4);
    const int32_t limit = app.GetParamLimit();
    // The limit applies before the Saturday bonus, so the result may pass it. With mag 1.0, value
    // 101 and limit 80 the gain is 80, and 120 on a Saturday. Both casts drop the fraction: 75
    // becomes 112.
    auto earned = [&](int32_t value) {
        const int32_t e = std::min(int32_t(mag * value), limit);
        return saturday ? int32_t(e * 1.5) : e;
    };
    auto& m = SubForm::Shared().manage;
    m.productUpExpRest_App = earned(made.finalAppearance_);
    m.productUpExpRest_Tas = earned(made.finalTaste_);
    m.productUpExpRest_Fla = earned(made.finalFlavor_);
    w.Push(making::MakeProductionGetExpWindow());
}

bool UpdateSampling(SubForm& w) {
    w.frame_ = windows::update::Next(w.frame_);
    for (int32_t k = 1; k <= TASTERS; ++k)
        if (Human* h = Taster(k))
            h->Update();
    Timeline(w.frame_);
    if (!windows::update::Pulse(w, CanvasInput::KEY_SELECT))
        return true;
    // SkipFrom gives a later frame to jump to, the end marker or -1. The end marker is tested
    // first, since it is also above zero and would otherwise be taken as a jump.
    const int32_t to = SkipFrom(w.frame_);
    if (to == SAMPLING_END_FRAME)
        EndParty(w);
    else if (to >= 0)
        w.frame_ = to;
    return true;
}

bool UpdateTalkAndSampling(SubForm& w) {
    if (windows::update::TalkPage(w))
        w.Push(MakeSamplingForm(String(u"")));
    w.frame_ = windows::update::Next(w.frame_);
    return true;
}

// Grades 3, 5, 7, 8 and 10 start the association's letters, once each.
void ApplyGrade(int32_t grade) {
    WorldState& world = WorldState::Get();
    struct Step {
        int32_t grade;
        state::Flag flag;
        state::Delay delay;
    };
    static constexpr Step kSteps[] = {
        {3, state::Flag::FLAG_MAKE_C, state::Delay::DELAY_MAKE_C},
        {5, state::Flag::FLAG_MAKE_A, state::Delay::DELAY_MAKE_A},
        {7, state::Flag::FLAG_MAKE_AAA, state::Delay::DELAY_MAKE_AAA},
        {8, state::Flag::FLAG_MAKE_S, state::Delay::DELAY_MAKE_S},
        {10, state::Flag::FLAG_MAKE_SSS, state::Delay::DELAY_MAKE_SSS}};
    // All steps up to the grade are tried, not just the highest. A first party with grade 7 sets
    // the flags and delays of 3, 5 and 7 together, and a later grade 8 adds only its own.
    for (const Step& s : kSteps)
        if (grade >= s.grade && !world.GetFlag(s.flag)) {
            world.SetFlag(s.flag);
            world.SetDelay(s.delay, 120);
        }
    AppData* app = AppData::GetInstance();
    // This reward has its own save value and starts at grade 8, apart from the flag of similar
    // name that the grade 7 step sets.
    if (grade >= 8 && app && app->GetSaveInt(state::SAVEI_MAKE_AAA) == 0) {
        persons::SetClerkAvailable(14);
        app->SetSaveInt(state::SAVEI_MAKE_AAA, 1);
    }
}

// Called on every drawn frame after 162, so the flag limits the work to the first call. Only a
// grade above the stored high score counts as a record; an equal one does not.
void Grade(SubForm& w, int32_t grade) {
    auto& parts = w.Contest();
    if (parts.samplingGraded_)
        return;
    parts.samplingGraded_ = true;
    ApplyGrade(grade);
    AppData* app = AppData::GetInstance();
    if (app && grade > app->GetSaveInt(state::SAVEI_SUCRET_RANK_HIGH_SCORE)) {
        app->SetSaveInt(state::SAVEI_SUCRET_RANK_HIGH_SCORE, grade);
        w.drawRankNewRecord_ = true;
    }
}

void DrawStep(SubForm& w, Graphics* g) {
    DrawSamplingWindow(w, g);
}

}  // namespace

// The first six milestones are the tasters' starting frames, 123 is the sixth finish and 163 the
// first frame with the grade. The comparison is strict, so a press at 8 goes on to 29. From 163 to
// 194 the key is ignored. The values are literals and must be kept in step with EatFrame and
// FinishFrame.
int32_t SkipFrom(int32_t frame) {
    static constexpr int32_t kMilestones[] = {8, 29, 50, 71, 92, 113, 123, 163};
    for (int32_t m : kMilestones)
        if (frame < m)
            return m;
    return frame < SAMPLING_END_FRAME ? -1 : SAMPLING_END_FRAME;
}

// The step is a whole-number division, so the climb stops short and the last frame makes up the
// rest. An end of 100 rises by 16 a frame to 96 at f + 6, then shows 100 at f + 7. An end below 6
// stays at 0 until then.
int32_t ShownGauge(int32_t frame, int32_t f, int32_t end) {
    if (frame < f)
        return 0;
    if (frame <= f + 6)
        return (frame - f) * (end / 6);
    return end;
}

// The bound of 29 is the same as that of the last column in Comment, so without a calorie excess
// an unpleased taster also speaks the lowest line.
int32_t Reaction(bool caloryOver, int32_t end) {
    return !caloryOver && end > 29 ? 1 : 2;
}

std::u16string_view Comment(int32_t k, int32_t end) {
    const int32_t column = end > 89   ? 0
                           : end > 74 ? 1
                           : end > 59 ? 2
                           : end > 44 ? 3
                           : end > 29 ? 4
                                      : 5;
    return kComments[std::clamp(k, 1, TASTERS) - 1][column];
}

std::u16string_view CaloryComment(int32_t c) {
    return kCaloryComments[std::clamp(c, 0, 4)];
}

// A speech lasts 21 frames, exactly the distance between two finishes, so the turns meet without
// overlap: taster 1 speaks on 18..38, taster 2 on 39..59 and taster 6 on 123..143. Nobody speaks
// from 144 to 173.
int32_t Speaker(int32_t frame) {
    if (frame >= 174)
        return 7;
    for (int32_t k = 1; k <= TASTERS; ++k)
        if (frame >= FinishFrame(k) && frame <= FinishFrame(k) + 20)
            return k;
    return 0;
}

// The bubble rises from 80 to 75 in four frames and stays until d is 22. As finishes are 21 frames
// apart, it shares its last two frames with the next taster's bubble.
int32_t BubbleY(int32_t d) {
    static constexpr int32_t kRise[4] = {80, 78, 77, 76};
    if (d < 0 || d > 22)
        return -1;
    return d < 4 ? kRise[d] : 75;
}

int32_t PartyGrade() {
    int32_t sum = 0;
    for (int32_t v : Sweets::gaugeEnd())
        sum += v;
    return making::MakingForm::CheckSamplingPopGrade(sum);
}

Ref<SubForm> MakeTalkAndSamplingForm(const String& text) {
    auto w = SubForm::MakeTalkForm(text);
    w->type_ = W::TYPE_TALK_AND_SAMPLING;
    w->humanCharaIndex_ = -1;
    w->Contest();
    SubForm::Shared().core.selectHumanIsClerk_ = false;
    return w;
}

Ref<SubForm> MakeSamplingForm(const String& /*text*/) {
    auto w = core::New<SubForm>(W::TYPE_SAMPLING);
    w->Contest();
    w->drawRankNewRecord_ = false;
    auto& c = SubForm::Shared().contest;
    // The copy is created once and used again by later parties, hence the reset before it is
    // filled.
    if (!c.samplingSweets_)
        c.samplingSweets_ = core::New<Sweets>();
    Sweets& tasted = *c.samplingSweets_;
    tasted.ResetToNew();
    Sweets::GetInstance().CopySweets(tasted);
    // Both calculations work on the copy, so they must follow CopySweets, and the calorie excess
    // is read only after them.
    tasted.CulcPopGauge();
    tasted.CulcSampling();
    // Only an excess of 1 to 5 counts; 0 or 6 leaves the tasters with their normal comments.
    c.caloryOver_ = tasted.calory_over_amount >= 1 && tasted.calory_over_amount <= 5;
    const auto& pool = data::CharacterPool::Get().charas_;
    for (int32_t k = 1; k <= TASTERS; ++k) {
        Human* h = Taster(k);
        if (!h)
            continue;
        // If the pool is too short for the index, the taster keeps the character it had.
        if (size_t(kPersons[k - 1]) < pool.size())
            h->SetCharacter(pool[size_t(kPersons[k - 1])]);
        h->x_ = float(TasterX(k));
        h->y_ = 116;
        h->state_ = Human::STATE_STAND;
        h->exist_ = true;
        h->eatReaction_ = 0;
        h->direction_ = 2;
        h->judgeFlag_ = true;
    }
    // Chosen once per party, because the drawing looks the comment up again on every frame and a
    // fresh draw there would make the text flicker.
    for (int32_t* v : {&c.caloryOver_1, &c.caloryOver_2, &c.caloryOver_3, &c.caloryOver_4,
                       &c.caloryOver_5, &c.caloryOver_6})
        *v = AppData::Random(5);
    return w;
}

void DrawSamplingWindow(SubForm& w, const Paint& g) {
    const int32_t frame = w.frame_;
    const auto& c = SubForm::Shared().contest;
    AppData::DrawWindow(g, 220, 180, 10, boot::MyFormBase::LT(Lit(u"試食会")));
    AppData::DrawBox(g, 18, 63, 220, 213);
    g->PushClip(32, 109, 248, 11);
    parts::Sprite(g, parts::COM, 34, 109, SEB_TABLE, 1);
    g->PopClip();
    const Sweets* tasted = c.samplingSweets_.get();
    // The food on the plates takes its look from the second material; with fewer than two it falls
    // back to 0.
    const int32_t kind =
        tasted && tasted->haveMaterial_.Size() > 1
            ? Sweets::GetShelfMaterialDrawID(tasted->haveMaterial_.ElementAt(1).id_)
            : 0;
    for (int32_t k = 1; k <= TASTERS; ++k) {
        const int32_t i = k - 1;
        parts::Sprite(g, parts::COM, 40 + 28 * i, 107, SEB_PLATE, 0);
        if (frame < FinishFrame(k)) {
            // While being eaten the sweet is moved 1 to the right and 2 up; from the finish frame
            // on only the plate remains.
            const bool eating = frame >= EatFrame(k);
            parts::Sprite(g, parts::BOX, 42 + 28 * i + (eating ? 1 : 0), 105 - (eating ? 2 : 0),
                          BOX_KIND, kind);
        }
    }
    for (int32_t k = 1; k <= TASTERS; ++k)
        if (Human* h = Taster(k))
            h->Draw(g, int32_t(h->x_), int32_t(h->y_), h->frame_);
    SubForm::FillRect(g, 46, 142, 147, 67, tables::ColorOfRGB(255, 255, 255));
    SubForm::DrawRect(g, 46, 142, 147, 67, tables::ColorOfRGB(180, 222, 254));
    static constexpr std::u16string_view kRows[3] = {u"子供", u"大人", u"年配"};
    for (int32_t r = 0; r < 3; ++r)
        parts::FormattedText(g, u"8", boot::MyFormBase::LT(Lit(kRows[r])), 54, 151 + 20 * r,
                             Graphics::ANCHOR_LEFT, kPopBlue);
    SubForm::FillRect(g, 100, 147, 32, 59, tables::ColorOfRGB(210, 243, 255));
    SubForm::FillRect(g, 157, 147, 32, 59, tables::ColorOfRGB(255, 219, 225));
    for (int32_t k = 1; k <= TASTERS; ++k) {
        // Tasters fill the grid row by row: taster 4 has i = 3, which gives column 1 and row 1.
        const int32_t i = k - 1, col = i % 2, row = i / 2;
        const int32_t f = FinishFrame(k), end = End(k);
        data::SalesDraw::DrawPopGauge(g, kGaugeX[col], 151 + 21 * row, ShownGauge(frame, f, end));
        if (frame >= f)
            AppData::DrawNumImage(g, SEB_DIGITS, end, kGaugeX[col] + 14, 159 + 21 * row,
                                  Graphics::ANCHOR_CENTER);
        if (Human* h = Taster(k); h && h->chara_)
            h->chara_->DrawHead(g, 88 + 57 * col, 175 + 21 * row, 2, false, 0);
        const int32_t by = BubbleY(frame - f);
        if (by >= 0) {
            parts::Sprite(g, parts::COM, TasterX(k) - 14, by - 2, SEB_BUBBLE, 0);
            AppData::DrawNumImage(g, SEB_DIGITS, end, TasterX(k) - 2, by, Graphics::ANCHOR_CENTER);
        }
    }
    parts::Sprite(g, parts::COM, 36, 122, SEB_SPEECH, 0);
    const int32_t speaker = Speaker(frame);
    if (speaker == 7) {
        for (int32_t k = 1; k <= TASTERS; ++k)
            parts::Sprite(g, parts::COM, TasterX(k) - 6, 118, SEB_SPEECH, 1);
        parts::Text(g, boot::MyFormBase::LT(Lit(u"ごちそうさまでした")), 120, 126,
                    Graphics::ANCHOR_CENTER, tables::COLOR_TEXT_BLACK);
    } else if (speaker > 0) {
        parts::Sprite(g, parts::COM, TasterX(speaker) - 6, 118, SEB_SPEECH, 1);
        // With a calorie excess the gauge no longer matters for the words, only the choice made
        // when the party was set up.
        const std::u16string_view line =
            c.caloryOver_ ? CaloryComment(CaloryChoice(speaker)) : Comment(speaker, End(speaker));
        parts::MarkedText(g, boot::MyFormBase::LT(Lit(line)), 120, 126, Graphics::ANCHOR_CENTER,
                          tables::COLOR_TEXT_BLACK);
    }
    if (frame > 142) {
        parts::Sprite(g, parts::COM, 69, 66, SEB_RESULT, 0);
        parts::Sprite(g, parts::COM, 77, 69, SEB_RESULT_LABEL, 0);
    }
    // Frame 163 is also a milestone of SkipFrom, so a skip lands on the first frame of the flash,
    // which runs through images 0 to 5 up to frame 168.
    if (frame > 162) {
        const int32_t grade = PartyGrade();
        Grade(w, grade);
        parts::Sprite(g, parts::COM, 138, 71, SEB_GRADE, grade);
        if (frame <= 168)
            parts::Sprite(g, parts::EFFECT, 144, 79, EFF_GRADE_FLASH, frame - 163);
    }
    // Tested after Grade, so a new record shows in the same frame that sets it.
    if (w.drawRankNewRecord_)
        if (Graphics* gr = g->GetGraphics())
            making::MakingForm::DrawNewRecord(gr, 128, 57, frame);
    // The cursor marks that select now ends the party. It changes every five frames: 195 / 5 is
    // 39, which is odd, so it first appears at 200 and goes off again at 205.
    if (frame > 194 && frame / 5 % 2 == 0)
        parts::Sprite(g, parts::COM, 201, 151, SEB_CURSOR, 0);
    parts::CommandArea(g, 0, 0, 240, 300);
}

void RegisterTastingKinds(windows::KindRegistry& r) {
    r.Update(1, &UpdateTalkAndSampling, {W::TYPE_TALK_AND_SAMPLING});
    r.Update(1, &UpdateSampling, {W::TYPE_SAMPLING});
    r.Draw(2, &DrawStep, {W::TYPE_SAMPLING});
}

}  // namespace game::contest
