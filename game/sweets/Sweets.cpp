// The sweet: construction, the shared instance, copies, pieces and resets.

#include "game/sweets/Sweets.h"

#include <algorithm>

#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/ComboTables.h"

namespace game::sweets {

namespace {

state::GameContext& Ctx() {
    return state::GameContext::Current();
}

}  // namespace

// The combo slots start at -1 because 0 is a real kind, COMBO_SAME_FRUIT.
Sweets::Sweets() {
    ownComboKind_.fill(-1);
}

void Sweets::ResetToNew() {
    // Copied from a blank rather than moved, so the lists keep their room.
    const SweetValues blank;
    // The assignment reaches only the SweetValues part. The pieces, the sweet's own combo slots,
    // the alias flag and the price pair lie outside it, so they are reset by hand below; a new
    // field of Sweets itself needs the same.
    static_cast<SweetValues&>(*this) = blank;
    haveMaterial_.RemoveAllElements();
    ownComboKind_.fill(-1);
    comboKindAliased_ = false;
    // Matches the blank defaultPrice_ of 0, so the next UpdatePrice sets sellPrice_ to 0 without
    // calling Reprice.
    pricedFrom_ = pricedAt_ = 0;
}

Sweets& Sweets::GetInstance() {
    auto& slot = Ctx().sharedSweet_;
    if (!slot)
        slot = core::New<Sweets>();
    // The cast is unchecked, so this slot must never hold an object of another type.
    return static_cast<Sweets&>(*slot);
}

// The value is added twice, to the final value and to the bonus points. CulcResult overwrites the
// final values, so that share lasts only until its next call, while the bonus points stay. An
// unknown parameter is ignored.
void Sweets::AddArrival(int32_t param, int32_t value) {
    switch (param) {
        case PARA_APPEARANCE:
            finalAppearance_ += value;
            PlusAppearanceMag(value);
            break;
        case PARA_TASTE:
            finalTaste_ += value;
            PlusTasteMag(value);
            break;
        case PARA_FLAVOR:
            finalFlavor_ += value;
            PlusFlavorMag(value);
            break;
        default:
            break;
    }
}

int32_t Sweets::RecheckCombo(int32_t kind, data::effect::SweetContext& ctx) {
    // LastElement on an empty sweet would index below zero.
    if (haveMaterial_.Empty())
        return 0;
    for (Material& p : haveMaterial_)
        p.checkedComp_ = false;
    const int32_t r = CheckTargetDecolateComp(true, false, haveMaterial_.LastElement(), kind, ctx);
    // Every piece ends up marked as checked, including those that were unmarked before the call.
    for (Material& p : haveMaterial_)
        p.checkedComp_ = true;
    return r;
}

// Assigns rather than adds, so repeated calls give the same result: raw 30 and boost 5 make 35,
// even if arrivals had raised the final value to 40.
void Sweets::CulcResult() {
    finalAppearance_ = appearance_ + appearanceBoost_;
    finalTaste_ = taste_ + tasteBoost_;
    finalFlavor_ = flavor_ + flavorBoost_;
}

// This and the six accessors below look up the current game context on each call and return a
// reference into it, so writing through one changes that context's state for every sweet.
bool& Sweets::infoNow_() {
    return Ctx().sweetsInfoNow_;
}
bool& Sweets::dendouEndFrameExtend_() {
    return Ctx().dendouEndFrameExtend_;
}
int32_t& Sweets::chanceBonus() {
    return Ctx().chanceBonus;
}
int32_t& Sweets::icon_zure_x() {
    return Ctx().icon_zure_x;
}
int32_t& Sweets::icon_zure_y() {
    return Ctx().icon_zure_y;
}
std::array<double, 6>& Sweets::gaugeMag() {
    return Ctx().gaugeMag_;
}
std::array<int32_t, 6>& Sweets::gaugeEnd() {
    return Ctx().gaugeEnd_;
}

int32_t Sweets::ComboPara(int32_t kind, int32_t para) {
    if (kind < 0 || kind >= COMBO_ALL)
        return 0;
    const sweets::ComboRow& row = sweets::kCombos[size_t(kind)];
    // Any para other than appearance or taste yields the flavour value.
    return para == PARA_APPEARANCE ? row.appearance : para == PARA_TASTE ? row.taste : row.flavor;
}

core::String Sweets::GetRecipeCaptionId(int32_t id) {
    if (id < 0 || id >= COMBO_ALL)
        return core::String(u"");
    const auto caption = sweets::kCombos[size_t(id)].caption;
    return core::String::Static(caption.data(), int32_t(caption.size()));
}

// Copies a chosen set of fields, so a new field must be added here to travel with a copy.
// Position, bonus points, effects and labels are among those left as the target has them. The
// combo record is merged: a count of 0 here leaves a target's count of 2 standing, so an exact
// combo record needs a target whose counts are clear.
void Sweets::CopySweets(Sweets& t) const {
    t.name_ = name_;
    t.sweet_ = sweet_;
    t.appearance_ = appearance_;
    t.taste_ = taste_;
    t.appearanceBoost_ = appearanceBoost_;
    t.tasteBoost_ = tasteBoost_;
    t.flavorBoost_ = flavorBoost_;
    t.finalAppearance_ = finalAppearance_;
    t.finalTaste_ = finalTaste_;
    t.finalFlavor_ = finalFlavor_;
    t.defaultPrice_ = defaultPrice_;
    t.calory_ = calory_;
    t.sucret_ = sucret_;
    t.temperature_ = temperature_;
    t.imageColor_ = imageColor_;
    t.sellPrice_ = sellPrice_;
    t.sucretKind_ = sucretKind_;
    t.foodCost_ = foodCost_;
    t.flavor_ = flavor_;
    t.tex_ = tex_;
    t.recipeAvailable_ = recipeAvailable_;
    t.colorR_ = colorR_;
    t.colorG_ = colorG_;
    t.colorB_ = colorB_;
    t.colorY_ = colorY_;
    t.colorP_ = colorP_;
    t.colorK_ = colorK_;
    t.colorW_ = colorW_;
    t.fruit_ = fruit_;
    t.chocolate_ = chocolate_;
    t.cream_ = cream_;
    t.sellingNow_ = sellingNow_;
    t.recipeId_ = recipeId_;
    t.trendBoostMonth_ = trendBoostMonth_;
    t.popChild_man_ = popChild_man_;
    t.popChild_woman_ = popChild_woman_;
    t.popYoung_man_ = popYoung_man_;
    t.popYoung_woman_ = popYoung_woman_;
    t.popElder_man_ = popElder_man_;
    t.popElder_woman_ = popElder_woman_;
    t.mostHeight_ = mostHeight_;
    t.bonusAppearance_ = bonusAppearance_;
    t.bonusTaste_ = bonusTaste_;
    t.bonusSellPrice_ = bonusSellPrice_;
    t.bonusFlavor_ = bonusFlavor_;
    t.bonusPop_ = bonusPop_;
    t.totalSellAmount_ = totalSellAmount_;
    t.totalSellMoney_ = totalSellMoney_;
    t.month_ela = month_ela;
    t.calory_over = calory_over;
    t.calory_over_amount = calory_over_amount;
    t.kyoukaAmount_ = kyoukaAmount_;
    t.kyoukaAmountVolume_ = kyoukaAmountVolume_;
    t.kyoukaAmountTaste_ = kyoukaAmountTaste_;
    t.kyoukaAmountFlavor_ = kyoukaAmountFlavor_;
    t.kyoukaAmountSweet_ = kyoukaAmountSweet_;
    t.kyoukaAmountTex_ = kyoukaAmountTex_;
    t.kyoukaAmountTemper_ = kyoukaAmountTemper_;
    t.friendSweets_ = friendSweets_;
    t.friendName_ = friendName_;
    t.friendShopName_ = friendShopName_;
    t.haveOrder_ = haveOrder_;
    // A copy onto itself keeps its pieces.
    if (&t != this) {
        // On a self-copy this would empty the very list that the loop reads next.
        t.haveMaterial_.RemoveAllElements();
        for (const Material& p : haveMaterial_)
            p.CopyMaterial(t.haveMaterial_.AddNew());
    }
    // A combo made here is made there; one not made here leaves the target's.
    for (int32_t k = 0; k < COMBO_ALL; k++)
        if (haveCombo_[size_t(k)] != 0)
            t.haveCombo_[size_t(k)] = haveCombo_[size_t(k)];
}

void Sweets::AddMaterial(int32_t id) {
    AddMaterial(id, 0, 0, 0);
}

// The added values are ignored, so this gives the same piece as the one-argument form.
void Sweets::AddMaterial(int32_t id, int32_t /*addAppearance*/, int32_t /*addTaste*/) {
    AddMaterial(id, 0, 0, 0);
}

// Only off_y has an effect. The new piece is filled from the world's master piece, so it reflects
// the growth held there; the reference stays valid because the deque does not move its elements
// when it grows at the end.
void Sweets::AddMaterial(int32_t id, int32_t, int32_t, int32_t off_y) {
    Material& piece = haveMaterial_.AddNew();
    if (auto master = MaterialList::At(id))
        master->CopyMaterial(piece);
    else
        piece.Init(id);  // no world list yet: the id's master values
    // Set after the fill so that these values win over whatever it wrote. An off_y of -10 puts the
    // piece at 69, and the zero speed replaces a blank piece's initial -3.
    piece.y_ = float(79 + off_y);
    piece.vy_ = 0;
    piece.havePara_ = true;
}

void Sweets::Flush(int32_t time) {
    // Replaces a flash count still running instead of extending it.
    for (Material& p : haveMaterial_)
        p.flash_ = time;
}

void Sweets::ResetSweets(data::effect::SweetContext& ctx) {
    Reset(false, ctx);
}

void Sweets::ResetDendouSweets(data::effect::SweetContext& ctx) {
    Reset(true, ctx);
}

// Works on three targets: this sweet's pieces and combos, the shared sweet's parameters, and the
// making screen's state. When this is not the shared sweet, its own appearance, taste and flavour
// are left alone.
void Sweets::Reset(bool dendou, data::effect::SweetContext& ctx) {
    // Must be tested before the pieces are removed. The flag is class-wide, so resetting a sweet
    // that is already empty leaves it as it was.
    if (!haveMaterial_.Empty())
        Material::huttobiNow_() = false;
    haveMaterial_.RemoveAllElements();
    // The sweet being made, whichever sweet is reset.
    Sweets& shared = GetInstance();
    shared.appearance_ = shared.taste_ = shared.flavor_ = 0;
    shared.appearanceMag_ = shared.tasteMag_ = shared.flavorMag_ = 0;
    shared.finalAppearance_ = shared.finalTaste_ = shared.finalFlavor_ = 0;
    state::MakingState& m = ctx.Making();
    if (dendou)
        m.eraseDendouSweets_ = false;
    effectCombo_.clear();
    foodCost_ = 0;
    // Clears whichever slots are active, the sweet's own or nowComboAll_ once aliased; the
    // aliasing itself survives the reset.
    for (int32_t& k : NowComboKindAll_())
        k = -1;
    haveCombo_.fill(0);
    OverHeight_ = 0;
    m.chance_ = 0;
    m.chanceMode_ = false;
    m.redFlash_ = false;
    m.sucretSetWait_ = false;
    m.sucretSetWaitAdvance_ = false;
    m.selectCategory_ = 0;
    m.first_init = true;
    infoNow_() = false;
    m.costNow_ = 0;
    huttobiflag_ = true;
    m.mainSucretUse = false;
    m.listDishNow_ = 0;
    m.select_ = 0;
    m.statusUpDrawTime_ = 0;
    m.nehudaTerminal_ = m.nehudaChanging_ = m.nehudaPlusAmount_ = m.nehudaChangeFrame_ = 0;
    m.nowSauceWaitTime_ = 0;
    m.nowDrawSauceBox_ = false;
    m.nowSauceTimeEla_ = 0;
    m.newRecord_app = m.newRecord_tas = m.newRecord_fla = false;
    // The dendou reset leaves this world flag untouched; only the plain reset turns it on.
    if (!dendou)
        ctx.World().drawRealTimeData_ = true;
}

// Differs from GetMainMaterialId only when there is no main piece: 0 here, -1 there. As 0 is also
// a valid material id, a caller that must tell the two apart needs the other method.
int32_t Sweets::GetMainMaterialID() const {
    const int32_t id = GetMainMaterialId();
    return id < 0 ? 0 : id;
}

// Pieces run bottom first, so with several main pieces the lowest one decides.
int32_t Sweets::GetMainMaterialId() const {
    for (const Material& p : haveMaterial_)
        if (p.genre_ == Material::GENRE_MAIN)
            return p.id_;
    return -1;
}

int32_t Sweets::GetShelfMaterialDrawID(int32_t id) {
    struct Pair {
        int16_t id, picture;
    };
    static constexpr Pair kPictures[] = {{0, 25}, {1, 5},  {2, 6},  {5, 4}, {6, 2},
                                         {21, 7}, {29, 0}, {30, 3}, {35, 8}};
    // Ids 39 to 54 map in order to pictures 9 to 24, so 39 gives 9 and 54 gives 24. The table
    // supplies the other pictures from 0 to 25 except 1, which is the fallback for any id not
    // listed.
    if (id >= 39 && id <= 54)
        return id - 30;
    for (const Pair& p : kPictures)
        if (p.id == id)
            return p.picture;
    return 1;
}

}  // namespace game::sweets
