#pragma once
// The state every pop-up window shares and keeps after it closes: one
// object per process, in a part per owner (the window class itself, the
// management, recipe, contest and travelling-sales windows). A window leaves
// its choice here for the next window or the screen below, and the screens
// read and write these fields in place.
//
// Two of the window class's shared flags live in SubFormBase, below the
// form base that sets them: reduceEffectBoost_ and fps30Now. The tasting
// gauges' magnitudes and ends (gauge1_mag .. gauge6_end) are
// GameContext::gaugeMag_ and gaugeEnd_, where the sweets read them.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/core/Vector.h"
#include "game/data/LotterySquares.h"
#include "game/trip/MoveSellOccurence.h"

namespace game::data {
class Character;
}  // namespace game::data

namespace game::sweets {
class Sweets;
class Material;
}  // namespace game::sweets

namespace game::windows {

namespace shared {

using core::Ref;
using core::String;
// A person of the shop floor (a persons::Human), held as an object.
using Person = Ref<core::Object>;

struct Core {
    int32_t frameSkipSubForm_ = 1;
    int32_t jingle_ = -1;
    int32_t back_black = 0;
    int32_t back_black_special = 0;
    int32_t scrollPageNow_ = 0;
    int32_t scrollLog_ = 0;
    bool selectHumanIsClerk_ = false;
    int32_t humanId_ = -1;
    bool recipeNow_ = false;
    bool nowHealMakePointDialog_ = false;
    bool nowHealMakePointDialogGoToShop_ = false;
    bool nowKakunin_ = false;
    bool closeMainSystem_ = false;
    bool dontShowSoftCheer_ = false;
    bool readyToDecide_ = false;
    bool eventHappy_ = true;
    bool notPlaySound = false;
    int32_t playSoundRest_ = 0;
    bool nowPlaySoundYet = true;
    int32_t addMoney_ = 0;
    int32_t addTicket_ = 0;
    int32_t tempGetTicket = 0;
    String tempNewsTopic = String(u"");
    int32_t nowLookPage_ = 0;
    bool showEquipAmountLimit_ = false;
    String showEquipAmountLimitName_ = String(u"");
};

struct Manage {
    bool gyousyouGetEvent_ = false;
    int32_t nowSelectThisId_ = 0;
    int32_t expandTicketMax_ = 0;
    int32_t tempTicketCost = 0;
    int32_t temptempSelect = 0;
    // Production levels.
    int32_t productionLvUpSpecialHanabi_ = 0;  // frames of the level-up fireworks
    bool productionLvUpDone_ = false;
    int32_t beforeQuality_ = 0, nowQuality_ = 0;
    int32_t santiSkillWait_ = 0;
    int32_t productUpExpRest_App = 0, productUpExpRest_Tas = 0, productUpExpRest_Fla = 0;
    int32_t productUpExpRest_App_TempSum = 0, productUpExpRest_Tas_TempSum = 0,
            productUpExpRest_Fla_TempSum = 0;
    int32_t productUpExpRest_App_PerFrame = 0, productUpExpRest_Tas_PerFrame = 0,
            productUpExpRest_Fla_PerFrame = 0;
    int32_t beforeProductionLv_ = 0;
    int32_t nowProExpId_ = 0;
    // Item use.
    int32_t itemClerkFukidashi_ = 0;  // balloon frames left
    int32_t itemClerkFukidashiKind_ = -1;
    int32_t mowamowaOn_ = 0;  // puff frames left
    bool useItemKeyWait_ = false;
    int32_t useItemEffectFrame_ = 0;
    int32_t itemUseRestUpExp_ = 0;
    int32_t itemUpExpTempSum_ = 0;
    int32_t tempNowUpPerFrame_ = 0;
    std::array<bool, 99> itemExpUp_{};
    std::array<bool, 99> itemMowa_{};
    int32_t itemUseNowLevelUpSum = 0;
    int32_t itemUseDrawLevelUp = 0;  // level-up mark frames, 60 down to 1
    bool priceChanged_ = false, sweetChanged_ = false, texChanged_ = false, tempChanged_ = false,
         caloryChanged_ = false;
    int32_t itemUpMakeTempSum_ = 0, itemUpSpeedTempSum_ = 0, itemUpChargeTempSum_ = 0;
    bool makeChanged_ = false, speedChanged_ = false, chargeChanged_ = false;
    std::array<int32_t, 5> nowUseItemChangeKind_{};
    java::util::Vector<> mateList;
    int32_t nowEffSweet = 0, nowEffTex = 0, nowEffTemper = 0, nowEffPrice = 0, nowEffCalory = 0;
    bool itemAmountSelect_ = false;
    int32_t nowUseItemAmount_ = 1;
    int32_t nowEffMake = 0, nowEffSpeed = 0, nowEffCharge = 0;
    int32_t itemUseClerkNo_ = 0;
    bool rightOn_ = false, leftOn_ = false;
    std::array<int32_t, 95> haveItemAmount{};
    // Interior.
    int32_t interiorSelectNow_ = 0;
    int32_t tempReserveSelectGenkan_ = -1, tempReserveSelectHashira_ = -1,
            tempReserveSelectHisashi_ = -1, tempReserveSelectKadan_ = -1,
            tempReserveSelectShutter_ = -1, tempReserveSelectTable_ = -1,
            tempReserveSelectYane_ = -1, tempReserveSelectInnerShop_ = -1;
    // Lists and awards.
    int32_t tempScrollPageNow_ = 0;
    bool eraseNow_ = false;
    int32_t rankingSelect_ = 0;
    int32_t tempEntryId = 0;
    bool awardStop_ = false;
    bool educateGreatSuccess_ = false;
    int32_t tempPop_ = 0;
    int32_t selected_ = 0;
    int32_t pageAdjust_ = 0;
    bool charaStatusDrawFlagReserve_ = false;
    int32_t charaRoleChangeSelect_ = 0;
    int32_t clerkSelectNow_ = 0;
    int32_t nowAvailCustomerList_ = 0;
    Person clap_rank_clerk_1, clap_rank_clerk_2, clap_rank_clerk_3, clap_rank_clerk_4;
    Person nowNewCustomer_;
    Ref<sweets::Material> tempGetNewMaterial;
    Person clap_clerk_1, clap_clerk_2, clap_clerk_3, clap_clerk_4;
    Ref<sweets::Material> tempDetailMaterial;
    int32_t newWindowFrame_ = 0;
    int32_t gatyaMode_ = 0;
    int32_t compInfoItemId_ = 0;
    int32_t commentId = 0;
    bool addShelfNow = false;
    // New badges to clear when a list window closes.
    std::array<bool, 52> delNewBufInvest_{};
    std::array<bool, 95> delNewBufShop_{};
    std::array<bool, 162> delNewBufMaterial_{};
    std::array<bool, 11> delNewBufProduction_{};
    std::array<bool, 86> delNewBufKyaku_{};
    std::array<bool, 86> delNewBufClerk_{};
    std::array<bool, 8> delNewBufInteriorGenkan_{};
    std::array<bool, 8> delNewBufInteriorKadan_{};
    std::array<bool, 8> delNewBufInteriorShutter_{};
    std::array<bool, 8> delNewBufInteriorTable_{};
    std::array<bool, 9> delNewBufInteriorInnerShop_{};
    std::array<bool, 8> delNewBufInteriorYane_{};
    std::array<bool, 8> delNewBufInteriorHisashi_{};
    std::array<bool, 8> delNewBufInteriorHashira_{};
    // The explosion effect.
    std::array<int32_t, 30> effExplode_{};
    std::array<int32_t, 30> effExplodeFrame_{};
    std::array<double, 30> effExplodeX_{};
    std::array<double, 30> effExplodeY_{};
    std::array<int32_t, 30> effExplodeDir_{};
    // The lottery slot.
    data::LotterySquares slotSquares_;
    bool slotStop_ = false;
    int32_t slotStartFrame_ = 0, slotStopFrame_ = 0;
    bool slotStopAvailbale_ = false;
    bool slotStartAvailbale_ = false;
    int32_t slotStopType_ = 0;
    int32_t slotResultFrame_ = -1;
    int32_t slotRank_ = 0;
    int32_t dontRankUpCount = 0;
    bool adjustEstimateScroll_ = true;
    String thisSlotGetInteriorName_ = String(u"");
    int32_t slotStopPlus_ = 0, slotStopMinus_ = 0;
    double tempStopSpeed_ = 0;
    int32_t tempScroll_ = 0;
    int32_t estimateSlotStopScroll_ = 0;
    // The character maker's two rows of the person table (id 0).
    Ref<data::Character> tempMC, tempMC2;
};

struct Recipe {
    // The lab slot is the game record's (save::HeldWorld::tempKyoukaSweets).
    int32_t kyoukaUpVolume = 0, kyoukaUpTaste = 0, kyoukaUpFlavor = 0;
    int32_t nowRestKyoukaPoint_ = 0;
    int32_t firstKyoukaVolume_ = 0, firstKyoukaTaste_ = 0, firstKyoukaFlavor_ = 0,
            firstKyoukaSweet_ = 0, firstKyoukaTex_ = 0, firstKyoukaTemper_ = 0;
    int32_t kyoukaCourseRank_ = 0;
    int32_t kyoukaAmountNowRecipe_ = 0;
    int32_t hakaseAction_ = 0;
    int32_t recipeKyoukaGaugeVolume_ = 0, recipeKyoukaGaugeTaste_ = 0, recipeKyoukaGaugeFlavor_ = 0,
            recipeKyoukaGaugeSweet_ = 0, recipeKyoukaGaugeTex_ = 0, recipeKyoukaGaugeTemper_ = 0;
    int32_t old_recipeKyoukaGaugeVolume_ = 0, old_recipeKyoukaGaugeTaste_ = 0,
            old_recipeKyoukaGaugeFlavor_ = 0, old_recipeKyoukaGaugeSweet_ = 0,
            old_recipeKyoukaGaugeTex_ = 0, old_recipeKyoukaGaugeTemper_ = 0;
    int32_t old_tempRest = 0;
    int32_t kyoukaEffectFrame_ = 0;
    std::array<int32_t, 3> needMakePoint{};
    std::array<int32_t, 3> needPoint{};
    int32_t charamakeFrame_ = 0;
    // Recipes and dishes.
    int32_t recipeZureAmount = 0;
    int32_t comboPageAmount_ = 0;
    int32_t nowSelectRecipeNo_ = 0;
    int32_t nowAllRecipeSelectId = 0;
    Ref<sweets::Sweets> infoSweets_;
    bool eraseSucretReturn_ = false;
    int32_t tempStackMoney_ = 0, tempStackMakePoint_ = 0;
    int32_t reduceMakePointFrame_ = 0;
    int32_t nowSetShelf_ = 0, nowSetShelfCost_ = 0, nowSetShelfId_ = 0;
    int32_t moveSellSweetsSelect_ = 0;
    int32_t nowMoveSucret_1 = -1, nowMoveSucret_2 = -1, nowMoveSucret_3 = -1;
};

struct Contest {
    int32_t orgPoint_A = 0, orgPoint_B = 0, orgPoint_C = 0;
    int32_t comPoint_A = 0, comPoint_B = 0, comPoint_C = 0;
    int32_t rival_1_org_a = 0, rival_1_org_b = 0, rival_1_org_c = 0, rival_1_com_a = 0,
            rival_1_com_b = 0, rival_1_com_c = 0, rival_1_org_sum = 0, rival_1_com_sum = 0;
    int32_t rival_2_org_a = 0, rival_2_org_b = 0, rival_2_org_c = 0, rival_2_com_a = 0,
            rival_2_com_b = 0, rival_2_com_c = 0, rival_2_org_sum = 0, rival_2_com_sum = 0;
    int32_t sum_my_shop = 0, sum_rival_1 = 0, sum_rival_2 = 0;
    int32_t winnerIs_ = 0;
    String RIVAL_SHOP_NAME_1, RIVAL_SHOP_NAME_2;
    int32_t targetCount = 0;
    bool drawFukidashiJudge1_ = false, drawFukidashiJudge3_ = false;
    int32_t judge1_maxHp = 0, judge2_maxHp = 0, judge3_maxHp = 0;
    int32_t judge1_OffX = 0, judge2_OffX = 0, judge3_OffX = 0;
    int32_t judge1_OffY = 0, judge2_OffY = 0, judge3_OffY = 0;
    bool concourAttackNow_ = false;
    bool battleIntroBgm_ = false;
    bool jiglePlayed = false;
    bool concourTurbo_ = false;
    int32_t last_concour_bgm_stop = 0;  // 0 playing, 1 stop asked, 2 stopped
    int32_t com_rival_1_now = 0, com_rival_1_end = 0, com_rival_2_now = 0, com_rival_2_end = 0,
            com_my_now = 0, com_my_end = 0;
    std::array<int32_t, 20> smokeConc_{}, smokeConcX_{}, smokeConcY_{};
    bool contestTalkFlag_ = false;
    // The tasting party.
    Ref<sweets::Sweets> samplingSweets_;
    Person Sam_1, Sam_2, Sam_3, Sam_4, Sam_5, Sam_6;
    bool caloryOver_ = false;
    // Per taster, which of the five calorie comments it says.
    int32_t caloryOver_1 = 0, caloryOver_2 = 0, caloryOver_3 = 0, caloryOver_4 = 0,
            caloryOver_5 = 0, caloryOver_6 = 0;
    String coloryOver_comment_1 = String(u""), coloryOver_comment_2 = String(u""),
           coloryOver_comment_3 = String(u"");
    String rivalDamage_comment_1 = String(u""), rivalDamage_comment_2 = String(u"");
    // Judges and rivals.
    Person Judge_1, Judge_2, Judge_3, Clerk_1, Rival_1, Rival_2;
    Ref<sweets::Sweets> rivalSweets_1, rivalSweets_2;
    // Prizes.
    std::array<int32_t, 300> nowGetDendouItem{};
    std::array<int32_t, 300> nowGetDendouBoxKind{};
    std::array<int32_t, 63> nowGetConcourItem{};
    bool returnNow_ = false;
    bool infoflag_ = false;
    int32_t nowDendouSelect_ = 0;
    bool eraseTillGet_ = false;
    std::array<bool, 24> delNewBufConcour_{};
};

struct Travel {
    // Planning. The plan itself (place, minutes, strategy, equipment
    // slots) is save::HeldWorld's, which the record keeps.
    int32_t planSelect_ = 0;
    int32_t thisPlanTimeSelectId_ = 0;
    int32_t thisPlaceIdSelect_ = 0;
    int32_t equipSelect_ = 0;
    int32_t equipFocusId_ = -1;
    int32_t equipItemSelect_ = 0;
    std::array<int32_t, 20> nowPlaceAppearCustomer_{};
    bool successMoveSale = false;
    bool quickClose_ = false;
    // The trip log.
    int32_t logTouchScroll_ = 0;
    double logTouchScrollSlide_ = 0;
    int32_t logTouchScrollSlideFrame_ = 0;
    bool logSlideOn_ = false;
    int32_t zurezureX = 0, zurezureY = 0;
    bool logReverse_ = true;
    bool logShowAllParam_ = false;
    int32_t LOG_SHOW_MAX = 7;
    double logCameraY = 0;
    int32_t nowGetExp_ = 0;
    int32_t addExpPerTime_ = 0;
    int32_t newAllLogCount_ = 0, oldAllLogCount_ = 0;
    bool thisLogIsNowMove_ = false;
    int32_t itemDropBoost_ = 0;  // 0..700
    int32_t titleCustomerBoost_ = 0;
    int32_t mailOrderFrame_ = 0;
    bool autoScroll_ = false;
    bool drawMoveSaleWindow_ = false;
    bool drawMoveSaleWindow_noitem_ = false;
    bool salesLogNow_ = false;
    // The open log window's list; the running trip's events when
    // thisLogIsNowMove_.
    game::trip::Timeline nowLogVector_;
    int32_t scrollMax_ = 0;
    int32_t oldScrollLog_ = 0;
    int32_t allLogCount_ = 0;
    // Per event of the shown log, its stamina, charm and word-of-mouth change.
    std::vector<std::array<int32_t, 3>> allParamChange_;
    int32_t nowLogAmount = 0;
    bool moveMenuNow_ = false;
    // Results and treasure.
    int32_t gyousyouGetPointToMedal_ = 0;
    bool resultOpenTresure_ = false;
    int32_t resultOpenTresureFrame_ = 0;
    std::array<int32_t, 63> nowGetItem{};
    std::array<int32_t, 63> nowGetItemAmount{};
    int32_t nowGetItemKindAmount = 0;
    int32_t countRollFrame_ = 0;
    int32_t resultDrawLevelUp = 0;  // level-up sign frames, 40 down
    int32_t resultNowLevelUpSum = 0;
    int32_t tresureFukidashi_ = -1;
    int32_t tresureFukidashiFrame_ = 0;
    int32_t pageMaxNow_ = 0;
};

}  // namespace shared

struct SubFormShared {
    shared::Core core;
    shared::Manage manage;
    shared::Recipe recipe;
    shared::Contest contest;
    shared::Travel travel;

    // Every default, with the new sweets, pieces and people the defaults
    // name.
    SubFormShared();
    ~SubFormShared();
    SubFormShared(const SubFormShared&) = delete;
    SubFormShared& operator=(const SubFormShared&) = delete;

    // The process's shared window state, made on first use.
    static SubFormShared& Get();
    // Every default again, in the same object (a new game, and tests), the
    // two flags of SubFormBase and the tasting gauges of GameContext
    // included.
    static void ResetToDefaults();

  private:
    static std::unique_ptr<SubFormShared>& Slot();
};

// A load's reset of these fields (save::SaveHooks), as the start-up installs it.
void InstallSaveHooks();

}  // namespace game::windows
