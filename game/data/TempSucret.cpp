// The conveyor sweet: the hop, the ride, the drop, the basket and its
// 27-byte record.

#include "game/data/TempSucret.h"

#include "framework/core/Config.h"
#include "framework/core/IntMath.h"
#include "framework/serial/StreamUtil.h"
#include "game/data/ShopObjects.h"
#include "game/data/effect/SweetContext.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/HeldItems.h"

namespace game::data {

using tovel::vanta::util::StreamUtil;

namespace {
constexpr int32_t kItemSpeedConveyor = 10;
constexpr int32_t kSebSparkle = 116;
}  // namespace

// The members not listed keep the header's values, so a new sweet has 36 hop ticks left and an
// upward speed of 2.4 when its first Advance runs.
TempSucret::TempSucret(int32_t x, int32_t y, int32_t sucretKind, bool rare)
    : x_(x), y_(y), rare_(rare), sucretKind_(sucretKind) {}

int32_t TempSucret::ConveyorStep() {
    return sweets::GetKindItem(kItemSpeedConveyor) > 0 ? 2 : 1;
}

// Advance calls this once the sweet has passed the end of the drop. Four sweets share a layer and
// the layer number may equal the tray amount: with an amount of 2, 11 waiting sweets give layer 2
// and the sweet stays, while 12 give layer 3 and it is erased.
void TempSucret::Arrive() {
    const int32_t waiting = ShopObjects::Get().WaitingSweets();
    if (waiting / 4 > state::AppData::GetStockToreiAmount()) {
        eraseMyself_ = true;
    } else {
        // The number already waiting is the new slot, counted from 0, so an empty basket gives
        // slot 0.
        kagoNo_ = waiting;
        available_ = true;
    }
}

void TempSucret::UpdateUnlessPaused(int32_t step) {
    if (!state::WorldState::Get().enableDoughUpdate_)
        Advance(step);
}

void TempSucret::SubKagoNo() {
    // There is no lower limit here; a slot that falls below 0 is skipped by Draw.
    if (available_)
        --kagoNo_;
}

int32_t TempSucret::BoxFrame() const {
    if (!rare_)
        return sucretKind_;
    static constexpr int32_t kTint[4] = {0, BOX_KINDS, 2 * BOX_KINDS, BOX_KINDS};
    // Each tint lasts three ticks and the cycle twelve: kind 2 at frame 7 takes entry 2 and shows
    // 2 + 52 = 54. Adding 4 before the second remainder keeps the index valid for a negative frame
    // count.
    return sucretKind_ + kTint[(frame_ / 3 % 4 + 4) % 4];
}

void TempSucret::Draw(tovel::vanta::ui::Graphics* g, int32_t, int32_t, int32_t) const {
    const int32_t trays = state::AppData::GetStockToreiAmount();
    const int32_t k = kagoNo_;
    if (k / 4 > trays)
        return;
    // A sweet baked while no shelf was available, or a kind from a damaged
    // record, has no box picture: nothing is shown for it.
    if (sucretKind_ < 0 || sucretKind_ >= BOX_KINDS)
        return;
    effect::SweetContext& art = effect::SweetContext::Game();
    // Three pictures of two ticks each, with the same guard against a negative frame count.
    const int32_t sparkle = (frame_ / 2 % 3 + 3) % 3;
    if (available_) {
        // Needed before the offsets are read, since the remainder of a negative slot can be
        // negative too.
        if (k < 0)
            return;  // no slot below the first
        // Four slots form a layer and each layer sits 6 pixels higher: slot 5 is place 1 of layer
        // 1, drawn at x_ + 7 and y_ - 5.
        const float bx = float(x_ + zureX_[size_t(k % 4)]);
        const float by = float(y_ + zureY_[size_t(k % 4)] - 6 * (k / 4));
        if (rare_)
            art.DrawSeb(g, effect::SpriteSet::Com, bx - 2, by - 2, kSebSparkle, sparkle);
        art.DrawSeb(g, effect::SpriteSet::Box, bx, by, 0, BoxFrame());
        return;
    }
    if (rare_)
        art.DrawSeb(g, effect::SpriteSet::Com, float(x_ - 2), float(y_ - 2), kSebSparkle, sparkle);
    art.DrawSeb(g, effect::SpriteSet::Box, float(x_), float(y_), 0, BoxFrame());
}

// Field order and widths are the record format: 2+2+4, five single bytes, three floats of 4 and a
// final short make the 27 bytes of RECORD_SIZE. defVy_ and eraseMyself_ are not part of it.
void TempSucret::Serialize(java::io::OutputStream& os) const {
    StreamUtil::WriteShort(os, x_);
    StreamUtil::WriteShort(os, y_);
    StreamUtil::WriteInt(os, frame_);
    StreamUtil::WriteByte(os, jumpNow_);
    StreamUtil::WriteByte(os, xzure_count);
    StreamUtil::WriteBoolean(os, available_);
    StreamUtil::WriteBoolean(os, rare_);
    StreamUtil::WriteByte(os, sucretKind_);
    StreamUtil::WriteFloat(os, vx_);
    StreamUtil::WriteFloat(os, vy_);
    StreamUtil::WriteFloat(os, defVx_);
    StreamUtil::WriteShort(os, kagoNo_);
}

// Must read in exactly the order Serialize writes, or every later field shifts. The two members
// outside the record keep the values they had before the call.
void TempSucret::Deserialize(java::io::InputStream& is) {
    x_ = StreamUtil::ReadShort(is);
    y_ = StreamUtil::ReadShort(is);
    frame_ = StreamUtil::ReadInt(is);
    jumpNow_ = StreamUtil::ReadByte(is);
    xzure_count = StreamUtil::ReadByte(is);
    available_ = StreamUtil::ReadBoolean(is);
    rare_ = StreamUtil::ReadBoolean(is);
    sucretKind_ = StreamUtil::ReadByte(is);
    vx_ = StreamUtil::ReadFloat(is);
    vy_ = StreamUtil::ReadFloat(is);
    defVx_ = StreamUtil::ReadFloat(is);
    kagoNo_ = StreamUtil::ReadShort(is);
}

}  // namespace game::data
