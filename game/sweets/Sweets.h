#pragma once
// One sweet: a stack of material pieces on a plate, bottom first. The same
// class serves the sweet being made (the shared instance), the goods of the
// shelves, the recipes and every copy that a window draws. Its parameters
// follow from its pieces and are recomputed by its updates.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "game/data/effect/ComboPopup.h"
#include "game/data/effect/Effect.h"
#include "game/data/effect/SweetContext.h"
#include "game/sweets/SweetMaterial.h"

namespace game::sweets {

// The pieces of a sweet, held by value: a piece belongs to exactly one sweet.
// A deque, so that a piece stays where it is while others are added. Removed
// pieces go back to blank in place and their storage stays for the next ones,
// so a scratch sweet refilled every frame (the making screen's previews)
// allocates nothing once it has held as many pieces.
class SweetPieces {
  public:
    SweetPieces() = default;
    SweetPieces(const SweetPieces&) = delete;
    SweetPieces& operator=(const SweetPieces&) = delete;

    int32_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    Material& ElementAt(int32_t i) { return items_.at(Checked(i)); }
    const Material& ElementAt(int32_t i) const { return items_.at(Checked(i)); }
    Material& operator[](int32_t i) { return items_[size_t(i)]; }
    const Material& operator[](int32_t i) const { return items_[size_t(i)]; }
    Material& LastElement() { return items_[size_t(size_ - 1)]; }
    const Material& LastElement() const { return items_[size_t(size_ - 1)]; }
    // A new blank piece on top.
    Material& AddNew() {
        if (size_t(size_) == items_.size())
            items_.emplace_back();
        return items_[size_t(size_++)];
    }
    void RemoveAllElements() {
        while (size_ > 0)
            RemoveLast();
    }
    // The piece back to blank; its particles' room stays with its place, so
    // that the next piece there sends them without allocating.
    void RemoveLast() {
        Material& m = items_[size_t(--size_)];
        std::vector<data::effect::Effect> room = std::move(m.effect_);
        room.clear();
        std::destroy_at(&m);
        std::construct_at(&m);
        m.effect_ = std::move(room);
    }
    auto begin() { return items_.begin(); }
    auto end() { return items_.begin() + size_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.begin() + size_; }

  private:
    size_t Checked(int32_t i) const {
        // Past the live pieces counts as outside, as for any index.
        return i < 0 || i >= size_ ? items_.size() : size_t(i);
    }
    std::deque<Material> items_;
    int32_t size_ = 0;
};

// A sweet's values, every field but its pieces, in the order of the data
// model: a default-made one is a new sweet's, so that a sweet can be made new
// again in place and keep the room of its lists.
using SweetComboArray = std::array<int32_t, 23>;
struct SweetValues {
    using String = core::String;
    int32_t groundOffY_ = 0;
    String name_{u"創作中のお菓子"};
    int32_t x_ = 0, y_ = 0;
    bool calory_over = false;
    int8_t calory_over_amount = 0;
    int32_t wayou_ = 0;
    int32_t sucret_ = 0;
    int32_t sucretKind_ = 0;
    int32_t flavor_ = 0;
    int32_t tex_ = 3;
    SweetComboArray haveCombo_{};
    int32_t sweet_ = 0;
    int32_t appearance_ = 0, taste_ = 0;
    int32_t appearanceMag_ = 0, tasteMag_ = 0, flavorMag_ = 0;
    int32_t finalAppearance_ = 0, finalTaste_ = 0, finalFlavor_ = 0;
    int32_t defaultPrice_ = 0;
    int32_t calory_ = 0, temperature_ = 0;
    int32_t fruit_ = 0, chocolate_ = 0, cream_ = 0;
    int32_t appearanceBoost_ = 0, tasteBoost_ = 0, flavorBoost_ = 0;
    int32_t haveOrder_ = 0;
    int32_t colorR_ = 0, colorG_ = 0, colorB_ = 0, colorY_ = 0, colorP_ = 0, colorK_ = 0,
            colorW_ = 0;
    int32_t imageColor_ = 0;
    int32_t sellPrice_ = 999999999;
    int32_t foodCost_ = 0;
    bool recipeAvailable_ = false;
    int32_t popChild_man_ = 0, popChild_woman_ = 0, popYoung_man_ = 0, popYoung_woman_ = 0,
            popElder_man_ = 0, popElder_woman_ = 0;
    int32_t bonusAppearance_ = 0, bonusTaste_ = 0, bonusSellPrice_ = 0, bonusFlavor_ = 0,
            bonusPop_ = 0;
    int32_t mostHeight_ = 255;
    int32_t useItemAmount_ = 0;
    std::array<int32_t, 12> trendBoostMonth_{-1, -1, -1, -1, -1, -1,
                                             -1, -1, -1, -1, -1, -1};  // months 1..12
    int32_t totalSellMoney_ = 0, totalSellAmount_ = 0;
    bool sellingNow_ = false;
    int32_t recipeId_ = 0;
    int32_t month_ela = 0;
    int32_t kyoukaAmount_ = 0;
    int32_t kyoukaAmountVolume_ = 0, kyoukaAmountTaste_ = 0, kyoukaAmountFlavor_ = 0,
            kyoukaAmountSweet_ = 0, kyoukaAmountTex_ = 0, kyoukaAmountTemper_ = 0;
    bool friendSweets_ = false;
    String friendName_, friendShopName_;
    int32_t OverHeight_ = 0;
    int32_t OVER_HEIGHT_FRAME = 100;
    bool huttobiflag_ = true;
    SweetComboArray nowComboAll_{};
    int32_t comboCount = 0;
    std::vector<data::effect::Effect> effectCombo_;
    bool beforeChanceMode_ = false, beforeChanceMode2_ = false;
    std::vector<data::effect::ComboPopup> comboPop_;
    std::array<int32_t, 5> need_material{};
    int32_t evolved_id = -1;
    std::array<int32_t, 5> evoPat_{}, checkMate{};
    std::array<int32_t, 3> evoParam{};
};

class Sweets final : public core::Object, public SweetValues {
  public:
    using String = core::String;
    using Graphics = tovel::vanta::ui::Graphics;

    static constexpr int32_t SWEETS_SHELF_DONUT = 0, SWEETS_SHELF_SHORT = 1,
                             SWEETS_SHELF_CHOCOLAT = 2, SWEETS_SHELF_PDING = 3,
                             SWEETS_SHELF_PUFF = 4, SWEETS_SHELF_ICE = 5;
    static constexpr int32_t CALORY_OVER_0 = 0, CALORY_OVER_1 = 1, CALORY_OVER_2 = 2,
                             CALORY_OVER_3 = 3, CALORY_OVER_4 = 4, CALORY_OVER_5 = 5;
    static constexpr int32_t USE_AMOUNT_LIMIT = 9;
    static constexpr size_t kComboRoom = 32;
    static constexpr int32_t COLOR_N = 0, COLOR_R = 1, COLOR_G = 2, COLOR_B = 3, COLOR_Y = 4,
                             COLOR_P = 5, COLOR_K = 6, COLOR_W = 7;
    static constexpr int32_t SUCRET_WAGASHI = 0, SUCRET_YOUGASHI = 1, SUCRET_DAGASHI = 2;
    static constexpr int32_t MONTH_ELA_MAX = 3;
    static constexpr double GAUGE_MAG_BONUS_LOW = 0.9, GAUGE_MAG_BONUS_MIDDLE = 1.2,
                            GAUGE_MAG_BONUS_HIGH = 1.5, GAUGE_MAG_BONUS_BEST = 2.0;
    static constexpr int32_t GAUGE_END_COMMENT_RANK_A = 90, GAUGE_END_COMMENT_RANK_B = 75,
                             GAUGE_END_COMMENT_RANK_C = 60, GAUGE_END_COMMENT_RANK_D = 45,
                             GAUGE_END_COMMENT_RANK_E = 30, GAUGE_END_COMMENT_RANK_F = 0;

    // Combo kinds.
    static constexpr int32_t COMBO_SAME_FRUIT = 0, COMBO_BOTTOM_IS_DISH = 1,
                             COMBO_SAUCE_AND_DISH = 2, COMBO_SWEET_SWEET = 3, COMBO_TWICE_DECO = 4,
                             COMBO_LARGE_MIDDLE = 5, COMBO_LIQUID_SOLID = 6,
                             COMBO_ABSOLUTE_ZERO = 7, COMBO_LARGE_DISH_LARGE = 8, COMBO_ANMITSU = 9,
                             COMBO_LARGE_MIDDLE_SMALL = 10, COMBO_SAME_COLOR = 11,
                             COMBO_TEX_PLUS = 12, COMBO_COLOR_ACCENT = 13, COMBO_COLOR_HOSYOKU = 14,
                             COMBO_WAHUU = 15, COMBO_ALAMODE = 16, COMBO_KINTOKI = 17,
                             COMBO_MITUMAME = 18, COMBO_MONBURAN = 19, COMBO_DYNAMIC_DECO = 20,
                             COMBO_DECOSIRO = 21, COMBO_JUICY = 22, COMBO_ALL = 23;
    static constexpr int32_t PARA_APPEARANCE = 0, PARA_TASTE = 1, PARA_FLAVOR = 2;
    static constexpr int32_t FLASH_COMBO = 20;
    static constexpr int32_t BONUSICON_DRAWTIME = 15;
    static constexpr int32_t GROUND_DEFAULT = Material::GROUND_DEFAULT;

    using ComboArray = SweetComboArray;
    static_assert(std::tuple_size_v<ComboArray> == COMBO_ALL);

    Sweets();
    // Game logic copies a sweet only through CopySweets, which copies a
    // chosen set of fields: no default copy.
    Sweets(const Sweets&) = delete;
    Sweets& operator=(const Sweets&) = delete;

    // The sweet being made: one per game context, made on first use.
    static Sweets& GetInstance();

    // What the sweet's particles and labels do to it on arrival.
    // A particle's value joins the final value of the parameter (0
    // appearance, 1 taste, 2 flavour) and its bonus points.
    void AddArrival(int32_t param, int32_t value);
    // A label's one-time re-check of its combo kind on the top piece, every
    // piece's checked flag cleared before and set after.
    int32_t RecheckCombo(int32_t kind, data::effect::SweetContext& ctx);
    // The final values become raw plus boost.
    void CulcResult();

    // Class-level fields, kept in the game context.
    static bool& infoNow_();
    static bool& dendouEndFrameExtend_();
    static int32_t& chanceBonus();
    static int32_t& icon_zure_x();
    static int32_t& icon_zure_y();
    static std::array<double, 6>& gaugeMag();   // gauge1_mag .. gauge6_mag
    static std::array<int32_t, 6>& gaugeEnd();  // gauge1_end .. gauge6_end
    // Nothing calls it; the tests do.
    // COMBO_PARA[k][PARA_...].
    static int32_t ComboPara(int32_t kind, int32_t para);
    // The caption of combo kind id; "" outside 0..22.
    static String GetRecipeCaptionId(int32_t id);

    // Construction, copies, pieces.
    void CopySweets(Sweets& target) const;
    void AddMaterial(int32_t id);
    void AddMaterial(int32_t id, int32_t addAppearance, int32_t addTaste);
    void AddMaterial(int32_t id, int32_t addAppearance, int32_t addTaste, int32_t off_y);
    void Flush(int32_t time);
    void SetRecipeId(int32_t id) { recipeId_ = id; }
    void ResetSweets(data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    // Every field as a new sweet has it; the pieces' and lists' room is kept.
    void ResetToNew();
    void ResetDendouSweets(data::effect::SweetContext& ctx = data::effect::SweetContext::Game());

    // Queries.
    bool CheckFriendSweets() const { return friendSweets_; }
    String GetFriendName() const { return friendName_; }
    String GetFriendShopName() const { return friendShopName_; }
    bool CheckNewSweets() const { return month_ela < MONTH_ELA_MAX; }
    int32_t GetMainMaterialID() const;
    int32_t GetMainMaterialId() const;
    int32_t GetDishMaterialId() const { return haveMaterial_.ElementAt(0).id_; }
    static int32_t GetShelfMaterialDrawID(int32_t id);
    void PlusAppearance(int32_t v) { appearance_ += v; }
    void PlusTaste(int32_t v) { taste_ += v; }
    void PlusAppearanceMag(int32_t v) { appearanceMag_ += v; }
    void PlusTasteMag(int32_t v) { tasteMag_ += v; }
    void PlusFlavorMag(int32_t v) { flavorMag_ += v; }

    // The combo kinds found for the newest piece. Until the first
    // evaluation the sweet's own slots; from then on nowComboAll_ itself.
    std::span<int32_t, COMBO_ALL> NowComboKindAll_() {
        return comboKindAliased_ ? std::span<int32_t, COMBO_ALL>(nowComboAll_)
                                 : std::span<int32_t, COMBO_ALL>(ownComboKind_);
    }
    bool NowComboKindAliased() const { return comboKindAliased_; }

    // Updates.
    void Update(data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void UpdateWithoutEffect(data::effect::SweetContext& ctx = data::effect::SweetContext::Game()) {
        UpdateWithoutEffect(false, ctx);
    }
    void UpdateWithoutEffect(bool firstBoot,
                             data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void CulcCalory(bool firstBoot = false);
    void CulcTemperature(bool firstBoot = false);
    void CulcSweet(bool firstBoot = false);
    void CulcTex(bool firstBoot = false);
    void CulcFruit();
    void CulcChocolate();
    void CulcCream();
    void CulcColor();
    void CulcImageColor();
    void CheckWayou();
    int32_t GetColorAmount() const;
    void CalcStatus();
    void ActEffect();
    bool NowComboNothing() const { return comboPop_.empty(); }
    int32_t GetCaloryLimit() const;
    void SetCaloryOverAmount();
    // Nothing calls it.
    int32_t GetOverCaloryAmount() const;
    bool CheckCaloryLimit(int32_t /*id*/) const { return true; }
    int32_t CulcLevel1Calory() const;
    int32_t GetDendouCalory() const { return CulcLevel1Calory(); }
    int32_t GetEmittedMaterialAmount() const;
    void CulcFlavor() {}
    void CulcFoodCost() {}
    void CulcFinalStatus() {}

    // Price, caps, bonuses and queries.
    void CulcPrice(data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    // Inline: every shelf prices its sweet every tick, and the price only
    // moves with defaultPrice_, so the last rounding is kept with the price
    // it was made from.
    void UpdatePrice() {
        if (defaultPrice_ != pricedFrom_) [[unlikely]]
            Reprice();
        sellPrice_ = pricedAt_;
    }
    void ChangeNehuda(data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    // Nothing calls it.
    void RoundLimit();
    void AddBonusSellPrice(int32_t add);
    void AddBonusTaste(int32_t add);
    void AddBonusAppearance(int32_t add);
    void AddBonusFlavor(int32_t add);
    // Nothing calls it.
    void AddBonusPop(int32_t add);
    void InitBonusPoint();
    void ReduceBonusPoint();
    // Nothing calls it.
    bool AddUseItemAmount();
    int32_t GetRestUseItemAmount() const { return USE_AMOUNT_LIMIT - useItemAmount_; }
    int32_t GetKyoukaAmount() const { return kyoukaAmount_; }
    void SetKyoukaAmount(int32_t val) { kyoukaAmount_ = val; }
    void AddKyoukaAmount(int32_t add) { kyoukaAmount_ += add; }
    double GetKyoukaMagVolume() const { return 1 + 0.03 * kyoukaAmountVolume_; }
    double GetKyoukaMagTaste() const { return 1 + 0.03 * kyoukaAmountTaste_; }
    double GetKyoukaMagFlavor() const { return 1 + 0.03 * kyoukaAmountFlavor_; }
    int32_t GetRecyclePoint() const;
    double NowBonusRecyclePoint() const;
    bool CheckNowSellBonus() const { return NowBonusRecyclePoint() > 1; }
    int32_t GetPopSum() const;
    int32_t GetSougouRank() const;
    int32_t GetCulcFriendSweetsPrice() const;
    // Nothing calls it. Only the shelf's interest gauge asks, and nothing draws that.
    int32_t CheckDisInterstAmount(
        data::effect::SweetContext& ctx = data::effect::SweetContext::Game()) const;
    int32_t GetHaveComboAmount() const;
    static String GetSweetInfo(int32_t param);
    String GetSweetInfo() const { return GetSweetInfo(sweet_); }
    static String GetTexInfo(int32_t param);
    String GetTexInfoString() const { return GetTexInfo(tex_); }

    // Tasting gauges: the six popularity values from the final parameters.
    void CulcPopGauge();
    void CulcSampling() const;

    // Evolution.
    static constexpr int32_t EVOLVED_ORG = 0, EVOLVED_NEED_1 = 1, EVOLVED_NEED_2 = 2,
                             EVOLVED_NEED_3 = 3, EVOLVED_NEED_4 = 4;
    static constexpr int32_t CATEGORY_STRAWBERRY = 501, CATEGORY_CREAM = 502, CATEGORY_CHOCO = 503,
                             CATEGORY_CASTARD = 504, CATEGORY_POTETO_1 = 505,
                             CATEGORY_POTETO_2 = 506, CATEGORY_OTHER_FRUITS = 507,
                             CATEGORY_WATER = 508, CATEGORY_POTETO_3 = 509,
                             CATEGORY_KONPEITOU = 510;
    using Pattern = std::array<int32_t, 5>;
    void CheckEvolve(data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    bool CheckEvolveNoAffect(const Material& material,
                             data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    Pattern& GetEvolvedPattern(int32_t id);
    // One pattern at a time. The evolution checks answer every pattern in one
    // pass instead, so nothing else calls these; the tests hold the two to agree.
    bool CheckFulfillEvoled(const Pattern& check);
    bool CheckFulfillEvoledNoAffect(const Pattern& check, const Material& material);
    std::array<int32_t, 3>& GetEvolutedParam(
        int32_t id, data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    static int32_t GetCategoryFrom(int32_t id);

    // Trends.
    static bool CheckTrendSucretKind(int32_t sucretKind, const Sweets& nowTrendSweets);
    static bool CheckTrendSucretKind(
        int32_t sucretKind, data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    int32_t GetTrendBoost(const Sweets& nowTrendSweets, int32_t month);
    void SetTrendBoostYear();
    int32_t GetTrendBoost() const { return GetNowMonthTrendBoost(); }
    int32_t GetNowMonthTrendBoost() const;
    // GetMonthTrendBoost_1 .. _12 as one getter over month 1..12.
    int32_t GetMonthTrendBoost(int32_t month) const;
    void ResetTrendBoost();

    // Naming.
    void SetName(bool inputName,
                 data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    // The rename panel's finish: a null name (cancelled) changes nothing.
    void RenameFinished(const String& newName);
    // The rename panel for this sweet; renamed runs once a name is taken.
    void InputName(std::function<void()> renamed);

    // Drawing.
    void Draw(Graphics* g, int32_t x, int32_t y,
              data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void Draw(Graphics* g, data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawWithoutEffect(Graphics* g, int32_t x, int32_t y,
                           data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawSucretConcour(Graphics* g, int32_t x, int32_t y, int32_t ofsX, int32_t ofsY,
                           data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawSucretDetailInfo(Graphics* g, int32_t drawZureY,
                              data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawSucretKyoukaPoint(
        Graphics* g, int32_t drawZureX, int32_t drawZureY,
        data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawSucretDetailCustomerLike(
        Graphics* g, int32_t x, int32_t y,
        data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawSucretShelfInfo(Graphics* g, int32_t offY,
                             data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawComboEffectAll(Graphics* g,
                            data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawComboIcon(Graphics* g,
                       data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawEffect(Graphics* g,
                    data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    bool CheckAllEffectEnd() const;
    void DrawComboPopup(Graphics* g, int32_t off_y,
                        data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    static int32_t GetSweetSeb(int32_t param);
    static int32_t GetTexSeb(int32_t param) { return GetSweetSeb(param); }
    // Nothing calls it.
    static int32_t GetKindSeb(int32_t param);
    static void DrawTexIcon(Graphics* g, int32_t tex, int32_t x, int32_t y,
                            data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    static void DrawSweetIcon(Graphics* g, int32_t sweet, int32_t x, int32_t y,
                              data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawImageColorSample(
        Graphics* g, int32_t x, int32_t y,
        data::effect::SweetContext& ctx = data::effect::SweetContext::Game()) const;
    // Nothing calls it.
    void DrawImageColorSquare(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h,
                              data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    void DrawMiniIcon(Graphics* g, int32_t x, int32_t y, bool dishOnly = false) const;
    static constexpr int32_t RESCOM_SEB_SUCRET_INFO_BACK = 72, RESCOM_SEB_ICON_SWEET = 113,
                             RESCOM_SEB_ICON_TEX = 114, RESCOM_SEB_COLOR_SAMPLE = 133;

    // The record that saves, shelves and friends' shops carry. Reading
    // appends its pieces after those held and recomputes the derived sums.
    void Serialize(java::io::OutputStream& os) const;
    void Deserialize(java::io::InputStream& is);

    // Stacking geometry.
    void AdjustSweetsGround();
    int32_t GetMostHeight(
        data::effect::SweetContext& ctx = data::effect::SweetContext::Game()) const;
    int32_t GetMostHeightDendou(
        data::effect::SweetContext& ctx = data::effect::SweetContext::Game()) const;
    void SetMostHeight(data::effect::SweetContext& ctx = data::effect::SweetContext::Game()) {
        mostHeight_ = GetMostHeight(ctx);
    }
    bool CheckOverHeight(
        data::effect::SweetContext& ctx = data::effect::SweetContext::Game()) const;
    static bool CheckFallToMain(int32_t id);
    static bool CheckBigCircleDeco(int32_t id);
    // Nothing calls it.
    void GravityMax();
    void AdjuctGroundOffY() {}

    // Combos.
    ComboArray& GetNowComboKind(bool culkNow_, bool testOutput, const Material& material);
    int32_t CheckDecolateComp(bool culkNow_, bool testOutput, const Material& material,
                              data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    int32_t CheckTargetDecolateComp(
        bool culkNow_, bool testOutput, const Material& material, int32_t targetComp,
        data::effect::SweetContext& ctx = data::effect::SweetContext::Game());
    // A floating label of the making screen.
    void AddComboPopup(const String& arg, int32_t id, int32_t iconId) {
        comboPop_.emplace_back(arg, id, iconId);
    }
    void ClearComboPopup() { comboPop_.clear(); }
    // Room for every combo's effect and label at once, made when the making
    // screen opens, so that a combo found mid-visit allocates nothing.
    void ReserveComboRoom() {
        effectCombo_.reserve(kComboRoom);
        comboPop_.reserve(kComboRoom);
    }

    SweetPieces haveMaterial_;

  private:
    enum class Walk { Tally, Params, Target };
    int32_t RunWalk(Walk effect, const Material& material, int32_t targetComp,
                    data::effect::SweetContext& ctx);
    void Passes(Walk effect, int32_t i, int32_t targetComp, data::effect::SweetContext& ctx);
    // The rules of kind k for piece i: with the piece below or the plate (b
    // the nearest sized piece below), or with the lower piece; the partner
    // that made it hold (for the flash) through partner.
    bool FixedRule(int32_t kind, int32_t i, int32_t b, int32_t& partner) const;
    bool LowerRule(int32_t kind, int32_t i, int32_t lowerIndex, int32_t& partner) const;
    void Hit(Walk effect, int32_t kind, Material& m, int32_t partner, int32_t times,
             data::effect::SweetContext& ctx);
    void Reset(bool dendou, data::effect::SweetContext& ctx);
    enum class DrawForm { Full, Plain };
    void DrawLayers(Graphics* g, DrawForm form, data::effect::SweetContext& ctx);
    void DrawCentre(Graphics* g, Material& m, bool layered, data::effect::SweetContext& ctx);
    void DrawFramed(Graphics* g, float ox, float oy, bool clip, int32_t cx, int32_t cy, int32_t cw,
                    int32_t ch, data::effect::SweetContext& ctx);
    bool Fulfils(const Pattern& check, const Material* extra);
    void PassSauceDown(int32_t i, bool animated);

    ComboArray ownComboKind_;
    bool comboKindAliased_ = false;
    // The price rounded from pricedFrom_ (0 rounds to 0). A pure function of
    // it, so a copied pair is as good as a computed one.
    void Reprice();
    int32_t pricedFrom_ = 0, pricedAt_ = 0;
};

}  // namespace game::sweets
