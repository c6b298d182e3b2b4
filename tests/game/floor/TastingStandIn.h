#pragma once
// The making screen's side of a hall-of-fame tasting, scripted, until the
// challenge's own screen drives the judge: the judge's arrival with its
// likes, pieces placed on the sweet (each costing 1 and commented on), the
// tasting counter that sends the like slots to the judge one after another,
// the judge's frame and its drawing, the points the notes bring, and the
// result flags once the last note has arrived.

#include <array>
#include <cstdint>

#include "game/floor/FloorShared.h"
#include "game/floor/Human.h"
#include "game/state/MakingState.h"
#include "game/state/Painter.h"
#include "game/sweets/Material.h"
#include "game/sweets/Sweets.h"

namespace sweetshop::test {

class MakingStandIn {
  public:
    using Human = game::floor::Human;
    using MakingState = game::main::MakingState;
    // The tasting counter's frames at which slots 1 .. 4 set off.
    static constexpr int32_t kSendAt[4] = {39, 100, 161, 222};

    explicit MakingStandIn(Human& judge) : judge_(judge) {}

    // The judge walks in from the left to (x, y) and orders its four likes.
    void Arrive(const std::array<int32_t, 4>& likes, float x = 37, float y = 206) {
        MakingState& m = MakingState::Get();
        m.makingMode_ = MakingState::MODE_DENDOU;
        m.dendouJudgeNowStage_ = 1;
        m.dendouJudge1_like = likes;
        m.dendouSaitenFrame_ = -1;
        game::floor::FloorShared::Get().ResetJudging();
        game::data::Sweets::GetInstance().ResetSweets();
        judge_.exist_ = true;
        judge_.x_ = x - 60;
        judge_.y_ = y;
        judge_.InitAllLikeFrame();
        judge_.SetDendouFukidashi(-1, -1, -1);
        judge_.InitDendouUpHanabi();
        judge_.SetDendouEatLimit();
        judge_.ClearScript();
        judge_.AddScript(game::floor::SCR_MOVE, int32_t(x), int32_t(y), 150);
        for (int32_t kind : likes)
            judge_.AddScript(game::floor::SCR_DENDOU_ORDER, kind);
        judge_.AddScript(game::floor::SCR_WAIT, 2147483646);
    }

    // A piece put on the sweet: its cost, its landing (emitted) and the
    // judge's comment.
    void Place(int32_t materialId) {
        MakingState& m = MakingState::Get();
        game::floor::FloorShared::Get().sousouCount_ = 0;
        auto& sweet = game::data::Sweets::GetInstance();
        sweet.AddMaterial(materialId);
        sweet.haveMaterial_.LastElement().emitEffect_ = true;
        ++m.costNow_;
        const game::data::Material& piece = sweet.haveMaterial_.LastElement();
        judge_.SetDendouLikeComment(judge_.CheckDendouMaterialLike(piece));
        judge_.AddNewLikeFrame(game::floor::LIKE_KIND_NOTHING, 40, judge_.GetDendouTalkId(piece),
                               false, 30);
    }

    // The finished sweet goes to the judge.
    void Taste() {
        MakingState& m = MakingState::Get();
        m.dendou_eat_wait = true;
        m.dendouSaitenFrame_ = 0;
        judge_.ClearScript();
        judge_.AddScript(game::floor::SCR_DENDOU_SAITEN);
    }

    // One frame of the making screen: the tasting counter and the slots in
    // flight, the judge's update and its per-frame work.
    void Frame() {
        MakingState& m = MakingState::Get();
        if (m.dendouSaitenFrame_ >= 0) {
            ++m.dendouSaitenFrame_;
            for (int32_t n = 1; n <= 4; ++n) {
                auto s = judge_.Slot(n);
                if (m.dendouSaitenFrame_ == kSendAt[n - 1] + 1 && s.attackFrame == -1) {
                    s.attackFrame = 1;
                    s.frame = 0;
                    s.x = kSlotX[n - 1];
                    s.y = kSlotY[n - 1];
                } else if (s.attackFrame >= 1) {
                    ++s.attackFrame;
                    --s.x;
                    if (s.attackFrame > 39) {
                        s.frame = -1;
                        s.attackFrame = 0;
                        judge_.SetHanabi();
                    }
                }
            }
        }
        judge_.Update();
        judge_.UpdateDendouLimited();
        if (m.dendouSaitenFrame_ > kSendAt[3] + 40 && judge_.effectBurst_.empty() &&
            !m.resultDendou_) {
            m.resultDendou_ = true;
            m.dendouResultNow_ = 0;
            m.dendou_eat_wait = false;
        }
    }

    // The judge and its effects, as the making screen draws them.
    void Draw(const game::main::Paint& g) {
        judge_.DrawDendouFire(g, judge_.newFireAmount_);
        judge_.DendouDraw(g);
        judge_.DrawHanabi(g);
        judge_.DrawSpecialHanabi(g);
        judge_.DrawEffectBurstDendou(g);
        judge_.DrawDendouUpHanabi(g);
        judge_.DrawDendouFukidashiAll(g);
    }

    // The points the notes have brought to the gauge so far.
    static int32_t Points() { return MakingState::Get().statusUpAppearance_; }
    static bool Done() { return MakingState::Get().resultDendou_; }

  private:
    static constexpr int32_t kSlotX[4] = {129, 183, 129, 183}, kSlotY[4] = {200, 200, 216, 216};
    Human& judge_;
};

}  // namespace sweetshop::test
