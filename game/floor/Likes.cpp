// A hall-of-fame judge's like slots: the per-kind tests on the sweet being
// made, filling the slots, the icons' flight and drawing, and the fire that
// fulfilled likes light.

#include <algorithm>
#include <cstdlib>

#include "framework/app/Graph.h"
#include "framework/resource/ResourceManager.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/Painter.h"
#include "game/sweets/Sweets.h"

namespace game::persons {

namespace {

// Keeps a judge's four like slots, each a kind, a position and two frame counters, and works out
// which likes the sweet being made meets. InitAllLikeFrame empties the slots and has to run before
// AddNewLikeFrame, which looks for a slot whose frame is -1. UpdateMoveLikeFrame then advances the
// counters and moves the icons, and DrawMoveLikeFrame draws them where they stand. Scores are not
// stored: CulcLikePoint reads the sweet afresh for the pictures and for the fire. The slots belong
// to the judge, but the flags behind LikeAdded sit in FloorShared and are common to all judges.
constexpr int32_t RESEFFECT_SEB_DENDOU_LIKE_FRAME = 63, RESEFFECT_SEB_DENDOU_LIKE_HATENA = 65;

struct Point {
    int32_t x, y;
};
// Indexed by slot number less one, as slots are counted from 1.
constexpr Point kSlotPos[4] = {
    {FloorShared::LIKE_SLOT_1_X, FloorShared::LIKE_SLOT_1_Y},
    {FloorShared::LIKE_SLOT_2_X, FloorShared::LIKE_SLOT_2_Y},
    {FloorShared::LIKE_SLOT_3_X, FloorShared::LIKE_SLOT_3_Y},
    {FloorShared::LIKE_SLOT_4_X, FloorShared::LIKE_SLOT_4_Y},
};

// Eases v toward target from where it is now, snapping within a pixel.
int32_t EaseTo(int32_t v, int32_t target, int32_t length, int32_t frame) {
    const int32_t e = tovel::vanta::graph::Graph::Easing(v, target, length, frame, 50);
    // With a target of 100, a result of 99 or 101 returns 100, so the icon comes to rest exactly
    // on its place.
    return std::abs(e - target) <= 1 ? target : e;
}

}  // namespace

// Callers assign to the members of the result and never write it back, so LikeSlot has to hold
// references to the like_n fields. Any number outside 1 to 3 lands on slot 4, so a number that may
// be out of range has to be checked first, as CulcLikeSlot does.
Human::LikeSlot Human::Slot(int32_t n) {
    switch (n) {
        case 1:
            return {like_1_frame, like_1_x, like_1_y, like_1_kind, like_1_attack_frame};
        case 2:
            return {like_2_frame, like_2_x, like_2_y, like_2_kind, like_2_attack_frame};
        case 3:
            return {like_3_frame, like_3_x, like_3_y, like_3_kind, like_3_attack_frame};
        default:
            return {like_4_frame, like_4_x, like_4_y, like_4_kind, like_4_attack_frame};
    }
}

// Returns a reference into FloorShared, so a write through one judge is seen by the others.
bool& Human::LikeAdded(int32_t n) {
    FloorShared& s = FloorShared::Get();
    switch (n) {
        case 1:
            return s.like_added_1;
        case 2:
            return s.like_added_2;
        case 3:
            return s.like_added_3;
        case 4:
            return s.like_added_4;
        default: {
            // No slot: never made known, whatever was written here before.
            static bool none;
            // Reset on each call, because a caller may have stored true through the reference
            // handed out earlier.
            none = false;
            return none;
        }
    }
}

// Returns 1 when the sweet meets the kind and 0 otherwise, so callers can add the results up. A
// kind with no case scores 0. Some opposites leave a gap: a temperature of 10 or 11 is neither hot
// nor cold. Others overlap: 800 calories is both healthy and rich. Gorgeous and simple split at
// six materials, so exactly one of them holds.
int32_t Human::CulcLikePoint(int32_t kind) const {
    const sweets::Sweets& s = sweets::Sweets::GetInstance();
    bool ok = false;
    switch (kind) {
        case LIKE_KIND_SWEET:
            ok = s.sweet_ > 3;
            break;
        case LIKE_KIND_CHOCOLATE:
            ok = s.chocolate_ > 1;
            break;
        case LIKE_KIND_HUWAHUWA:
            ok = s.tex_ < 2;
            break;
        case LIKE_KIND_SAKUSAKU:
            ok = s.tex_ > 4;
            break;
        case LIKE_KIND_WAHUU:
            ok = s.wayou_ < 0;
            break;
        case LIKE_KIND_HEIGHT:
            ok = s.GetMostHeightDendou() < 74;
            break;
        case LIKE_KIND_FRUITY:
            ok = s.fruit_ > 1;
            break;
        case LIKE_KIND_HEALTHY:
            ok = s.GetDendouCalory() < 1001;
            break;
        case LIKE_KIND_BITTER:
            ok = s.sweet_ < 2;
            break;
        case LIKE_KIND_CREAM:
            ok = s.cream_ > 2;
            break;
        case LIKE_KIND_HOT:
            ok = s.temperature_ > 11;
            break;
        case LIKE_KIND_COLD:
            ok = s.temperature_ < 10;
            break;
        case LIKE_KIND_RICH:
            ok = s.GetDendouCalory() > 699;
            break;
        case LIKE_KIND_COLORFUL:
            ok = s.GetColorAmount() > 3;
            break;
        case LIKE_KIND_GORGEOUS:
            ok = s.haveMaterial_.Size() > 5;
            break;
        case LIKE_KIND_SIMPLE:
            ok = s.haveMaterial_.Size() < 6;
            break;
        default:
            break;
    }
    return ok ? 1 : 0;
}

// The range check comes before Slot, which would otherwise answer for slot 4 when given 0 or 7.
int32_t Human::CulcLikeSlot(int32_t id) {
    return id >= 1 && id <= 4 ? CulcLikePoint(Slot(id).kind) : 0;
}

int32_t Human::CulcLikeSlotBeforeFulfill(int32_t slotId) {
    // Slot 1 has nothing before it, so it gives 0 like an id out of range. For slot 3 the loop
    // adds the points of slots 1 and 2.
    if (slotId < 2 || slotId > 4)
        return 0;
    int32_t n = 0;
    for (int32_t k = 1; k < slotId; ++k)
        n += CulcLikePoint(Slot(k).kind);
    return n;
}

int32_t Human::CulcLikeFireAmount() {
    // The last amount is kept before the new one is worked out, so each call compares with the
    // call before it. A second call with nothing changed finds both equal and sets off no further
    // SetHanabi.
    oldFireAmount_ = newFireAmount_;
    int32_t sum = CulcDendouBonusFire();
    for (int32_t k = 1; k <= 4; ++k)
        sum += CulcLikePoint(Slot(k).kind);
    // Fewer than two emitted materials give no fire, whatever the likes and the bonus say.
    // Otherwise the sum stops at 5: a bonus of 2 with four met likes makes 6 and gives 5.
    const int32_t amount =
        sweets::Sweets::GetInstance().GetEmittedMaterialAmount() < 2 ? 0 : std::min(sum, 5);
    newFireAmount_ = amount;
    if (newFireAmount_ > oldFireAmount_)
        SetHanabi();
    return amount;
}

// Sets up the balloon in every case, but places an icon only if the kind is a real one and a slot
// is free. With all four slots taken the balloon still changes and the like is dropped.
void Human::AddNewLikeFrame(int32_t kind, int32_t frame, int32_t strId, bool impact, int32_t wait) {
    dendouFukidashi_ = 0;
    dendouFukidashiFrame_ = frame;
    dendouFukidashiWait_ = wait;
    dendouFukidashiImpact_ = impact;
    dendouFukidashiStringId_ = strId;
    // Translated reveal words come before the icon, not after it.
    const bool iconAfterWords =
        !state::AppData::IsJapaneseStyle() &&
        (strId == DENDOU_STR_ID_LIKE_REVEAL_1 || FloorShared::Get().sousouCount_ == 2);
    const int32_t birthX = iconAfterWords ? 54 : LIKE_SLOT_BIRTH_X;
    if (kind != LIKE_KIND_NOTHING) {
        for (int32_t n = 1; n <= 4; ++n) {
            LikeSlot s = Slot(n);
            // A frame of -1 marks a free slot; the lowest free one is taken and the loop ends
            // there.
            if (s.frame != -1)
                continue;
            s.x = birthX;
            s.y = LIKE_SLOT_BIRTH_Y;
            s.frame = 0;
            s.kind = kind;
            LikeAdded(n) = true;
            break;
        }
    }
    // The balloon names the piece just placed; an empty sweet names none new.
    const sweets::Sweets& sweet = sweets::Sweets::GetInstance();
    // LastElement needs a material to return, hence the check; with none, the earlier id stays.
    if (!sweet.haveMaterial_.Empty())
        dendouFukidashiMaterialId_ = sweet.haveMaterial_.LastElement().id_;
}

void Human::AddNewLikeFrame(int32_t kind, int32_t frames) {
    AddNewLikeFrame(kind, frames, DENDOU_STR_ID_LIKE_REVEAL_1 + state::AppData::Random(4));
}

bool Human::CheckWaitAddNewLike() {
    for (int32_t n = 1; n <= 4; ++n) {
        // True while a slot's frame is 0 to 50. A new like starts at 0 and gains one per update,
        // so it stops counting after the 51st update. Free slots, at -1, do not count.
        const int32_t f = Slot(n).frame;
        if (f >= 0 && f <= 50)
            return true;
    }
    return false;
}

// Clearing LikeAdded clears it for all judges, so the flags describe the judge set as judgedNow_
// here.
void Human::InitAllLikeFrame() {
    for (int32_t n = 1; n <= 4; ++n) {
        LikeSlot s = Slot(n);
        s.frame = -1;
        s.x = s.y = 9999;
        s.kind = -1;
        s.attackFrame = -1;
        LikeAdded(n) = false;
    }
    FloorShared::Get().judgedNow_ = this;
}

void Human::UpdateMoveLikeFrame() {
    for (int32_t n = 1; n <= 4; ++n) {
        LikeSlot s = Slot(n);
        // A free slot must stay at -1; counting it up would make it look taken.
        if (s.frame != -1)
            ++s.frame;
        // The icon stays at its birth place until the show time has passed, then eases to its slot
        // with a frame count that starts from 0. An attack frame other than -1 ends this move, so
        // the two targets never pull on the icon together.
        if (s.frame > LIKE_FRAME_SHOW_TIME - 1 && s.attackFrame == -1) {
            const Point p = kSlotPos[n - 1];
            s.x = EaseTo(s.x, p.x, 40, s.frame - LIKE_FRAME_SHOW_TIME);
            s.y = EaseTo(s.y, p.y, 40, s.frame - LIKE_FRAME_SHOW_TIME);
        }
        // The attack frame is only read here, not advanced.
        if (s.attackFrame >= 0) {
            s.x = EaseTo(s.x, LIKE_ATTACK_X, 80, s.attackFrame);
            s.y = EaseTo(s.y, LIKE_ATTACK_Y, 80, s.attackFrame);
        }
    }
}

void Human::DrawMoveLikeFrame(const state::Paint& g) {
    const auto& set = state::GameContext::Current().resEffect_;
    if (!set)
        return;
    const bool emitted = sweets::Sweets::GetInstance().GetEmittedMaterialAmount() > 1;
    for (int32_t n = 1; n <= 4; ++n) {
        LikeSlot s = Slot(n);
        if (s.frame < 0)
            continue;
        int32_t seb = RESEFFECT_SEB_DENDOU_LIKE_HATENA, picture = 0;
        // A slot in use whose flag is not set gets the hatena animation with picture 0, which
        // hides its kind.
        if (LikeAdded(n)) {
            seb = RESEFFECT_SEB_DENDOU_LIKE_FRAME;
            // Pictures come in pairs per kind, the odd one for a met like: kind 3 gives 6, or 7
            // once met. The met picture also needs more than one emitted material, the same limit
            // below which CulcLikeFireAmount gives no fire.
            picture = s.kind * 2 + (emitted && CulcLikePoint(s.kind) > 0 ? 1 : 0);
        }
        if (seb < set->seb.size() && set->seb[seb])
            set->DrawSeb(*g, float(s.x), float(s.y), seb, picture);
    }
}

}  // namespace game::persons
