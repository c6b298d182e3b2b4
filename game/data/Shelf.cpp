// The shelf: its kind and box tables, goods and sales, the two effect
// queues with their random bonuses, the tick and the 37-byte record.

#include "game/data/Shelf.h"

#include <algorithm>

#include "framework/core/Config.h"
#include "framework/serial/StreamUtil.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"

namespace game::data {

using tovel::vanta::util::StreamUtil;

namespace {

// Keeps one shelf's goods, figures and effects and moves them on once per Update. The kind is the
// source of name, upkeep, capacity, medals and attraction, all looked up in one constant table. An
// effect queued with SetEffect counts down at the head of its queue; on reaching frame 19 it gives
// the goods a random bonus and queues a rising icon in the second queue. The tick skips both
// queues when neither has work. Serialize and Deserialize mirror each other field by field, with
// the goods last.
struct KindRow {
    std::u16string_view name;
    std::u16string_view explain;
    int32_t upkeep, capacity, medals, attraction;
};

// Row 0 is blank so that a kind indexes the table directly. The numbers follow KindRow's order:
// kind 3 costs 3000 in upkeep, holds 12, takes 20 medals and attracts 30. A new row also needs the
// bound in Row raised.
constexpr KindRow kKinds[10] = {
    {},
    {u"普通の棚・小", u"小さいが合理的な機能性", 20, 4, 3, 10},
    {u"普通の棚・中", u"よく見る普通の商品棚", 100, 8, 5, 20},
    {u"普通の棚・大", u"高価だが大きめの棚", 3000, 12, 20, 30},
    {u"普通の棚・特大", u"たっぷり陳列できる棚", 7000, 18, 40, 50},
    {u"質素な棚・中", u"注目度が低いが維持費も安い", 10, 8, 20, 5},
    {u"質素な棚・大", u"静かな佇まいのモダンな棚", 1800, 12, 30, 10},
    {u"質素な棚・特大", u"大人の落ち着きを見せる棚", 5000, 18, 50, 20},
    {u"豪華な棚・大", u"職人が手作りした立派な棚", 8000, 18, 60, 40},
    {u"豪華な棚・特大", u"贅沢に作り込まれた高級品", 25000, 24, 99, 80},
};

// Null for a kind outside 1..9. The callers differ on it: names and explanations become empty,
// while the numeric setters keep the value they had.
const KindRow* Row(int32_t kind) {
    return kind >= 1 && kind <= 9 ? &kKinds[kind] : nullptr;
}

constexpr int32_t kGenreBody = 3;

// One signed byte of a record, clamped rather than wrapped.
int32_t ClampByte(int32_t v) {
    return std::clamp(v, -128, 127);
}

}  // namespace

// One text shared by all shelves: it holds the explanation of whichever kind was set last, so set
// it just before reading it.
core::String Shelf::explain_;

Shelf::Shelf() = default;

Shelf::Shelf(int32_t id, int32_t x, int32_t y, int32_t kind) : id_(id), x_(x), y_(y) {
    goods_.defaultPrice_ = 0;
    goods_.sellPrice_ = 0;
    // This upkeep lasts only for a kind without a row; SetShelfStatusFromKind below replaces it
    // for kinds 1 to 9.
    upkeepCost_ = 2000;
    kind_ = kind;
    effect_ = std::make_unique<Queue>();
    upEffect_ = std::make_unique<Queue>();
    for (Queue* q : {effect_.get(), upEffect_.get()}) {
        q->id.fill(EMPTY_SLOT);
        q->value.fill(0);
        q->frame.fill(-1);
    }
    SetName(kind);
    SetShelfStatusFromKind();
    // Must follow SetShelfStatusFromKind, which has just filled in the row's attraction. A new
    // shelf therefore starts at 0 until SetAtract or another status call.
    atract_ = 0;
}

void Shelf::SetName(int32_t kind) {
    name_ = GetName(kind);
}

void Shelf::SetExplain(int32_t kind) {
    const KindRow* r = Row(kind);
    explain_ = core::String(r ? r->explain : std::u16string_view());
}

core::String Shelf::GetName(int32_t kind) {
    const KindRow* r = Row(kind);
    return core::String(r ? r->name : std::u16string_view());
}

void Shelf::SetShelfStatusFromKind() {
    SetExplain(kind_);
    SetName(kind_);
    if (const KindRow* r = Row(kind_)) {
        upkeepCost_ = r->upkeep;
        maxAmountsOfGoods_ = r->capacity;
        expenseMedal_ = r->medals;
        atract_ = r->attraction;
    }
}

void Shelf::SetMaxAboutKind(int32_t kind) {
    if (const KindRow* r = Row(kind))
        maxAmountsOfGoods_ = r->capacity;
}
void Shelf::SetUpkeepCost(int32_t kind) {
    if (const KindRow* r = Row(kind))
        upkeepCost_ = r->upkeep;
}
void Shelf::SetExpenseMedal(int32_t kind) {
    if (const KindRow* r = Row(kind))
        expenseMedal_ = r->medals;
}
void Shelf::SetAtract() {
    if (const KindRow* r = Row(kind_))
        atract_ = r->attraction;
}

// Places ids 0 to 3 in a row 40 pixels apart, so id 2 goes to (80, 100). Any other id changes
// nothing, not even id_.
void Shelf::SetData(int32_t id) {
    if (id < 0 || id > 3)
        return;
    id_ = id;
    x_ = id * 40;
    y_ = 100;
}

void Shelf::SubGoods(int32_t sub) {
    amountsOfGoods_ = std::max(amountsOfGoods_ - sub, 0);
}

// Stock stops at the capacity: 7 plus 3 on a shelf of 8 gives 8, and the surplus is lost.
void Shelf::PlusGoods(int32_t plus) {
    amountsOfGoods_ = std::min(amountsOfGoods_ + plus, maxAmountsOfGoods_);
}

// The first piece of the body genre wins. Without one the result is 0, which
// GetShelfMaterialDrawID cannot tell from material 0.
int32_t Shelf::GetMainMaterialID() const {
    for (const sweets::Material& piece : goods_.haveMaterial_)
        if (piece.genre_ == kGenreBody)
            return piece.id_;
    return 0;
}

int32_t Shelf::GetShelfMaterialDrawID(int32_t id) {
    if (id < 0 || id > 54)
        return SWEETS_SHELF_SHORT;
    // Ids 39 to 54 map straight onto pictures 9 to 24. Below that only the listed ids have their
    // own picture, and the rest share the default.
    if (id >= 39)
        return id - 30;
    switch (id) {
        case 0:
            return SWEETS_SHELF_ORG_SPONGE;
        case 1:
            return SWEETS_SHELF_ICE;
        case 2:
            return SWEETS_SHELF_JELLY;
        case 5:
            return SWEETS_SHELF_PUFF;
        case 6:
            return SWEETS_SHELF_CHOCOLAT;
        case 21:
            return SWEETS_SHELF_ZAHHA;
        case 29:
            return SWEETS_SHELF_DONUT;
        case 30:
            return SWEETS_SHELF_PDING;
        case 35:
            return SWEETS_SHELF_BAUMU;
        default:
            return SWEETS_SHELF_SHORT;
    }
}

void Shelf::UpdateSucretPrice() {
    goods_.UpdatePrice();
}

// The boost is cleared first, so an unavailable shelf or a month outside 0..11 ends with none
// rather than keeping the old one.
void Shelf::CulcTrendBoost() {
    trendBoost_ = 0;
    if (!available_)
        return;
    const int32_t month = state::AppData::GetInstance()->GetSaveInt(state::AppData::SAVEI_MONTH);
    if (month >= 0 && month < 12)
        trendBoost_ = goods_.trendBoostMonth_[size_t(month)];
}

// Copies the figures as they stand, so a later change in the goods shows only after another call.
void Shelf::CulcPopAll() {
    const sweets::Sweets& s = goods_;
    popChild_man_ = s.popChild_man_;
    popChild_woman_ = s.popChild_woman_;
    popYoung_man_ = s.popYoung_man_;
    popYoung_woman_ = s.popYoung_woman_;
    popElder_man_ = s.popElder_man_;
    popElder_woman_ = s.popElder_woman_;
}

namespace {
void Put(Shelf::Queue* q, int32_t effect, int32_t value, int32_t frame) {
    if (!q)
        return;
    // The first free slot is the end of the line, because Step closes gaps from the front. When
    // every slot is taken the effect is dropped without notice. A negative effect id would count
    // as free and be overwritten by the next one.
    for (size_t i = 0; i < size_t(Shelf::QUEUE); ++i) {
        if (q->id[i] == Shelf::EMPTY_SLOT || q->id[i] < 0) {
            q->id[i] = effect;
            q->value[i] = value;
            q->frame[i] = frame;
            return;
        }
    }
}
}  // namespace

void Shelf::SetEffect(int32_t effect, int32_t value, int32_t frame) {
    Put(effect_.get(), effect, value, frame);
}

void Shelf::SetUpEffect(int32_t effect, int32_t value, int32_t frame) {
    Put(upEffect_.get(), effect, value, frame);
}

// Only the head counts down; those behind it keep their full time. A head queued with frame 20
// shows 19 after one step and 0 after twenty, and the next step removes it.
void Shelf::Step(Queue& q, bool main_loop) {
    if (q.id[0] == EMPTY_SLOT)
        return;
    if (--q.frame[0] >= 0)
        return;
    if (main_loop) {
        // All three arrays must shift together, since an effect is one index across them. The new
        // head keeps its frame until the next step.
        std::copy(q.id.begin() + 1, q.id.end(), q.id.begin());
        std::copy(q.value.begin() + 1, q.value.end(), q.value.begin());
        std::copy(q.frame.begin() + 1, q.frame.end(), q.frame.begin());
        // The shift leaves the last entry in place as a duplicate, which would play twice if it
        // were not emptied.
        q.id[QUEUE - 1] = q.value[QUEUE - 1] = q.frame[QUEUE - 1] = EMPTY_SLOT;
    } else {
        q.id[0] = q.value[0] = q.frame[0] = EMPTY_SLOT;
    }
}

// Steps first, then tests the head, so an effect queued with frame 20 into an empty queue pays its
// bonus on its first step. The following step takes it to 18, so it pays once. A head that starts
// below 19 pays nothing.
void Shelf::UpdateEffect(bool main_loop) {
    if (!effect_)
        return;
    Step(*effect_, main_loop);
    // Only the head's frame decides, whatever its effect id.
    if (effect_->frame[0] != 19)
        return;
    switch (state::AppData::Random(4)) {
        case 0:
            goods_.AddBonusSellPrice(100);
            SetUpEffect(EFFECT_ID_PRICE, 0, 20);
            break;
        case 1:
            goods_.AddBonusTaste(50);
            SetUpEffect(EFFECT_ID_TASTE, 0, 20);
            break;
        case 2:
            goods_.AddBonusAppearance(50);
            SetUpEffect(EFFECT_ID_APPEARANCE, 0, 20);
            break;
        default:
            goods_.AddBonusFlavor(50);
            SetUpEffect(EFFECT_ID_FLAVOR, 0, 20);
            break;
    }
}

void Shelf::UpdateUpEffect(bool main_loop) {
    if (upEffect_)
        Step(*upEffect_, main_loop);
}

namespace {
// A queue whose head is empty and not at the bonus frame changes nothing on
// its step: most ticks of most shelves.
bool Idle(const Shelf::Queue* q) {
    return !q || (q->id[0] == Shelf::EMPTY_SLOT && q->frame[0] != 19);
}

// The queues' turn, when one of them has work.
[[gnu::noinline]] void UpdateQueues(Shelf& shelf, bool effect) {
    // The flag spares only the main queue. The second is stepped regardless, because UpdateEffect
    // may have just put an icon in it.
    if (effect)
        shelf.UpdateEffect(true);
    shelf.UpdateUpEffect(true);
}
}  // namespace

void Shelf::Update() {
    if (tovel::common::cfg::Config::DEBUG && state::WorldState::Get().enableShelfUpdate_)
        return;
    // Wraps one short of the largest 32-bit value, so the increment does not overflow.
    frame_ = frame_ == 2147483646 ? 0 : frame_ + 1;
    // Repeated on each tick, so a disabled shelf cannot stay available even if the flag is set
    // elsewhere.
    if (kind_ == KIND_DISABLE)
        available_ = false;
    UpdateSucretPrice();
    // The capacity and the jump share nothing with the queues: set first, so
    // that most ticks end without a call. The bonus may queue a rising icon,
    // which then steps in the same tick.
    SetMaxAboutKind(kind_);
    if (jumpTime_ > 0)
        --jumpTime_;
    const bool effect = !Idle(effect_.get());
    if (effect || (upEffect_ && upEffect_->id[0] != EMPTY_SLOT)) [[unlikely]]
        UpdateQueues(*this, effect);
}

// Order and widths are the record format: 37 bytes, then the goods. The name, the effect queues,
// the jump and the trend boost are not written.
void Shelf::Serialize(java::io::OutputStream& os) const {
    StreamUtil::WriteByte(os, maxAmountsOfGoods_);
    StreamUtil::WriteByte(os, amountsOfGoods_);
    StreamUtil::WriteShort(os, id_);
    StreamUtil::WriteShort(os, x_);
    StreamUtil::WriteShort(os, y_);
    StreamUtil::WriteInt(os, frame_);
    StreamUtil::WriteByte(os, sucretKind_);
    StreamUtil::WriteByte(os, kind_);
    StreamUtil::WriteInt(os, salesMonth_);
    StreamUtil::WriteInt(os, salesMonthHigh_);
    StreamUtil::WriteInt(os, salesYear_);
    StreamUtil::WriteInt(os, salesYearHigh_);
    // A busy month outgrows the byte: it keeps 127 rather than wrapping.
    StreamUtil::WriteByte(os, ClampByte(salesMonthAmount_));
    // Sixteen signed bits hold up to 32767. The dearest row, 25000, fits; a costlier kind would
    // need a wider field, and with it a new format.
    StreamUtil::WriteShort(os, upkeepCost_);
    StreamUtil::WriteBoolean(os, available_);
    StreamUtil::WriteShort(os, atract_);
    StreamUtil::WriteByte(os, expenseMedal_);
    goods_.Serialize(os);
}

// Must read in exactly the order and widths of Serialize, or every later field, the goods
// included, is read from the wrong bytes. A month of 300 sales comes back as 127. The capacity
// read here lasts only until the next full Update, which takes it from the kind when that has a
// row.
void Shelf::Deserialize(java::io::InputStream& is) {
    maxAmountsOfGoods_ = StreamUtil::ReadByte(is);
    amountsOfGoods_ = StreamUtil::ReadByte(is);
    id_ = StreamUtil::ReadShort(is);
    x_ = StreamUtil::ReadShort(is);
    y_ = StreamUtil::ReadShort(is);
    frame_ = StreamUtil::ReadInt(is);
    sucretKind_ = StreamUtil::ReadByte(is);
    kind_ = StreamUtil::ReadByte(is);
    salesMonth_ = StreamUtil::ReadInt(is);
    salesMonthHigh_ = StreamUtil::ReadInt(is);
    salesYear_ = StreamUtil::ReadInt(is);
    salesYearHigh_ = StreamUtil::ReadInt(is);
    salesMonthAmount_ = StreamUtil::ReadByte(is);
    upkeepCost_ = StreamUtil::ReadShort(is);
    available_ = StreamUtil::ReadBoolean(is);
    atract_ = StreamUtil::ReadShort(is);
    expenseMedal_ = StreamUtil::ReadByte(is);
    goods_.Deserialize(is);
}

}  // namespace game::data
