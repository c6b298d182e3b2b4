// The dough piece: appearing, the snake walk and its 12-byte record.

#include "game/data/Dough.h"

#include "framework/core/Config.h"
#include "framework/core/IntMath.h"
#include "framework/serial/StreamUtil.h"
#include "game/data/effect/SweetContext.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/HeldItems.h"

namespace game::data {

using tovel::vanta::util::StreamUtil;

namespace {
constexpr int32_t kItemMochimochi = 9;  // rare dough rate up
constexpr int32_t kSebDough = 82;
constexpr int32_t kSebRareDough = 83;

}  // namespace

// With end equal to current place, Advance sees no distance to walk and leaves x_ and y_ alone.
// Being available from the start, it draws without the drop.
Dough::Dough(int32_t x, int32_t y, int32_t nowPos)
    : x_(x), y_(y), nowPos_(nowPos), endPos_(nowPos), available_(true) {}

Dough::Dough(int32_t x, int32_t y, int32_t nowPos, int32_t endPos, bool available)
    : x_(x), y_(y), nowPos_(nowPos), endPos_(endPos), available_(available) {
    // With 3 such items held, the draws 0, 1 and 2 of 0..19 give a rare piece; from 20 items on
    // every refill is rare.
    rare_ = state::AppData::Random(20) < sweets::GetKindItem(kItemMochimochi);
}

Dough::Dough(int32_t x, int32_t y, int32_t nowPos, int32_t endPos, bool available, bool rare)
    : x_(x), y_(y), nowPos_(nowPos), endPos_(endPos), available_(available), rare_(rare) {}

Dough::Dough(int32_t x, int32_t y, int32_t nowPos, int32_t endPos, bool available, bool rare,
             bool flashEffect)
    : Dough(x, y, nowPos, endPos, available, rare) {
    // Advance takes one off per tick, so this runs out after nine.
    if (flashEffect)
        frashEffectTime_ = 9;
}

void Dough::UpdateUnlessPaused() {
    // The flag holds the pile while it is set; pieces advance only while it is clear.
    if (!state::WorldState::Get().enableDoughUpdate_)
        Advance();
}

namespace {
// The snake's pixel from each place towards the next lower one.
struct Step {
    int32_t dx, dy;
};
// Indexed by the place being left, so entry 0 is only a filler. Place 6 at (43, 58) goes down to
// place 5 at (43, 62), hence {0, 1} in entry 6.
constexpr std::array<Step, Dough::PLACES> kSteps{
    {{0, 0}, {1, 0}, {1, 0}, {0, 1}, {-1, 0}, {-1, 0}, {0, 1}, {1, 0}, {1, 0}}};
}  // namespace

void Dough::Move() {
    if (endPos_ >= nowPos_)
        return;
    // Leaving place p towards p - 1 along its row or down its column, as a
    // table: a switch on the place was an indirect jump that kept missing.
    const uint32_t p = uint32_t(nowPos_);
    // One unsigned compare covers both ends: place 0 wraps to 4294967295 and is refused like 9. It
    // also keeps p inside kSteps, and p - 1 inside DOUGH_X and DOUGH_Y.
    if (p - 1u >= uint32_t(PLACES - 1))
        return;  // places outside 1..8 do not move
    const Step step = kSteps[p];
    x_ += step.dx;
    y_ += step.dy;
    const bool across = step.dx != 0;
    // The place drops by one on the tick the moving coordinate equals that of the next place: nine
    // ticks along a row, four down a column. The test is for equality, so x_ and y_ must lie on
    // the path between the two places.
    nowPos_ -= int32_t((across & (x_ == DOUGH_X[p - 1])) | (!across & (y_ == DOUGH_Y[p - 1])));
}

void Dough::Draw(tovel::vanta::ui::Graphics* g, int32_t x, int32_t y) const {
    // The frame bounds guard the index into temp, which is read before anything else could check
    // it.
    const bool appearing = frame_ >= 0 && frame_ <= 14 && !available_;
    const float dy = float(y + (appearing ? temp[size_t(frame_)] : 0));
    effect::SweetContext& art = effect::SweetContext::Game();
    if (rare_)
        art.DrawSeb(g, effect::SpriteSet::Com, float(x), dy, kSebRareDough, (frame_ / 4) % 4);
    else
        art.DrawSeb(g, effect::SpriteSet::Com, float(x), dy, kSebDough,
                    effect::SweetContext::RUNNING_FRAME);
}

// The widths add up to RECORD_SIZE: 2 + 2 + 4 + 1 + 1 + 1 + 1 = 12. Deserialize must read the same
// fields in the same order. moveFrame_ and frashEffectTime_ are not kept, so a flash does not
// survive a save.
void Dough::Serialize(java::io::OutputStream& os) const {
    StreamUtil::WriteShort(os, x_);
    StreamUtil::WriteShort(os, y_);
    StreamUtil::WriteInt(os, frame_);
    StreamUtil::WriteByte(os, nowPos_);
    StreamUtil::WriteByte(os, endPos_);
    StreamUtil::WriteBoolean(os, available_);
    StreamUtil::WriteBoolean(os, rare_);
}

void Dough::Deserialize(java::io::InputStream& is) {
    x_ = StreamUtil::ReadShort(is);
    y_ = StreamUtil::ReadShort(is);
    frame_ = StreamUtil::ReadInt(is);
    nowPos_ = StreamUtil::ReadByte(is);
    endPos_ = StreamUtil::ReadByte(is);
    available_ = StreamUtil::ReadBoolean(is);
    rare_ = StreamUtil::ReadBoolean(is);
}

}  // namespace game::data
