// The full reset: every field of its value tables after a reset of a world
// changed everywhere, the counters, the copies taken before it, and the
// world's first values from the same table.

#include <limits>

#include "game/data/Character.h"
#include "game/data/ShopObjects.h"
#include "game/save/GameStartParts.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldStartValues.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/state/ClockFixture.h"

namespace sweetshop::test {
namespace {

namespace start = game::state::start;

// A value unlike the expected one, and the check against it; arrays are
// compared element by element with one value or with a whole array.
template <class T, class V>
void Scramble(T& field, const V& v) {
    // bool comes before the arithmetic case because it is an arithmetic type itself: T(v + 7)
    // would make true out of either value, so a field expected to be true would already hold the
    // right answer. For numbers the shift by 7 turns an expected 1000 into 1007 and -1 into 6.
    if constexpr (std::is_same_v<T, bool>)
        field = !bool(v);
    else if constexpr (std::is_arithmetic_v<T>)
        field = T(v + 7);
    else if constexpr (std::is_same_v<T, String>)
        field = String(u"changed");
    else if constexpr (requires {
                           field.size();
                           field[0] = v;
                       }) {
        // Here v is one value meant for each element, chosen because an element can be assigned
        // from it. The loop binds real references, so a std::vector<bool>, whose elements are
        // proxies, would not compile; the nested lists of that kind have their own macro,
        // Discoveries.
        for (auto& e : field)
            Scramble(e, v);
    } else {
        // Reached when an element cannot be assigned from v, which then is a whole array with a
        // value per position. eatTableAvailable expects {100, -1, -1, 100} and becomes {107, 6, 6,
        // 107}. The loop runs over the field's size, so v needs at least as many elements.
        for (size_t i = 0; i < field.size(); ++i)
            Scramble(field[i], v[i]);
    }
}
// The counterpart of Scramble: it picks its case by the same tests on the type, so both functions
// of a row read the expected value in the same way. A type that gets a new case in one of them
// needs it in the other too.
template <class T, class V>
bool Is(const T& field, const V& v) {
    // bool needs no case of its own here, because converting v to the field's type first is
    // enough: a row may write 0 for a flag and it compares as false.
    if constexpr (std::is_arithmetic_v<T>)
        return field == T(v);
    else if constexpr (std::is_same_v<T, String>)
        return field == String(std::u16string_view(v));
    else if constexpr (requires {
                           field.size();
                           field[0] == v;
                       }) {
        // One value for the whole container: the first element that differs decides. The call
        // recurses, so an element is compared by the same rules as a single field.
        for (const auto& e : field)
            if (!Is(e, v))
                return false;
        // An empty container counts as a match. Scramble cannot change one either, so the first
        // test would report such a field as not changed before it even runs the reset.
        return true;
    } else {
        // The form with four iterators makes the length part of the comparison: a field longer or
        // shorter than the expected array gives false, and neither side is read past its end.
        return std::equal(field.begin(), field.end(), v.begin(), v.end());
    }
}

// One row of the table: a field's name, a way to spoil it and a way to test it. The world comes in
// as an argument and is not stored, so the same row works on the game's world and on one built
// inside a test, as the last test does.
struct Expect {
    // Used for failure messages and for the list of differing fields. The friend rows count from 1
    // while the array counts from 0: friend1_head is friends_[0].head and friend10_head is
    // friends_[9].head.
    const char* name;
    // A plain function pointer, so only a lambda without captures fits. It must leave the field in
    // a state that check rejects; otherwise the row would pass whether or not the reset did
    // anything.
    void (*scramble)(WorldState&);
    // It answers with a bool and reports nothing itself, so that the caller chooses the meaning:
    // the first test wants false before the reset and true after it, and the last one compares the
    // answers for two worlds.
    bool (*check)(const WorldState&);
};
// The value is pasted into both lambdas instead of being captured, which keeps them convertible to
// function pointers. The field is pasted after "w." and may be a path such as friends_[0].head. An
// expected array has to stand in an extra pair of parentheses, because the preprocessor would take
// the commas between its braces for the ends of macro arguments.
#define F(name, field, value)                                      \
    Expect {                                                       \
        name, [](WorldState& w) { Scramble(w.field, value); },     \
            [](const WorldState& w) { return Is(w.field, value); } \
    }

// For the nested lists of flags, which Scramble and Is cannot handle with one value. The spoiled
// state is wrong in both sizes and in content, 2 rows of 5 set flags, while the check wants 97
// rows of 3 cleared ones. A reset that only cleared the flags and kept the row count or the row
// length would therefore fail. The member pointer is pasted into each lambda, again to avoid a
// capture.
#define Discoveries(name, member)                                                               \
    Expect {                                                                                    \
        name, [](WorldState& w) { (w.*member).assign(2, std::vector<bool>(5, true)); },         \
            [](const WorldState& w) {                                                           \
                return (w.*member) == std::vector<std::vector<bool>>(97, std::vector<bool>(3)); \
            }                                                                                   \
    }

// Declared at namespace scope so that the row for effect_ can name it inside lambdas that capture
// nothing.
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// The full reset's value tables, field by field.
const std::vector<Expect>& ResetTable() {
    // Built at the first call and kept for the rest of the process. The rows hold names and
    // functions but no values read from a world, so nothing carries over from one test to the next
    // through the table. The loops below see a field only if it has a row here, so a field added
    // to the reset needs a row of its own, and for the friends one row per slot.
    static const std::vector<Expect> table = {
        F("sugorokuStartRealtime_", sugorokuStartRealtime_, true),
        F("alphaEnable_", alphaEnable_, true),
        F("drawMenuBlack", drawMenuBlack, true),
        F("selectChelfRealTime_", selectChelfRealTime_, true),
        F("allWeekly_", allWeekly_, 0),
        F("sugorokuNow_", sugorokuNow_, 0),
        F("sugorokuReserverStart_", sugorokuReserverStart_, 0),
        F("allMenuOpen_", allMenuOpen_, 0),
        F("reservDialogHealMakePoint_", reservDialogHealMakePoint_, 0),
        F("reservDialogContinue_", reservDialogContinue_, 0),
        F("sugorokuGameOverCheck_", sugorokuGameOverCheck_, 0),
        F("useTicketToHealMakePoint_", useTicketToHealMakePoint_, 0),
        F("useTicketToHealMakePoint2_", useTicketToHealMakePoint2_, 0),
        F("notDraw_", notDraw_, 0),
        F("showMakePoint_", showMakePoint_, 0),
        F("android_zureY", android_zureY, 0),
        F("nowAddMaterialToReserv_", nowAddMaterialToReserv_, 0),
        F("padDebugShow_", padDebugShow_, 0),
        F("showCommandEffect_", showCommandEffect_, 0),
        F("nowReformMode_", nowReformMode_, 0),
        F("nowBottomInfoMode", nowBottomInfoMode, 0),
        F("thisCommandIgnore", thisCommandIgnore, 0),
        F("showTresureEventNow_", showTresureEventNow_, 0),
        F("newProductionMessage_", newProductionMessage_, 0),
        F("newProductionMakePointInfo", newProductionMakePointInfo, 0),
        F("showMoveSellInfo_", showMoveSellInfo_, 0),
        F("nowConcourId_", nowConcourId_, 0),
        F("nowConcourLv_", nowConcourLv_, 0),
        F("clerkSelectNow2_", clerkSelectNow2_, 0),
        F("beforeSelectChelfFlag_", beforeSelectChelfFlag_, 0),
        F("selectChelfFlag_", selectChelfFlag_, 0),
        F("beforeTresureWait_", beforeTresureWait_, 0),
        F("showMailOrderResult_", showMailOrderResult_, 0),
        F("contestNow_", contestNow_, 0),
        F("ExamNow_", ExamNow_, 0),
        F("autoDoorOpenFrame_", autoDoorOpenFrame_, 0),
        F("autoDoorOpenFullFrame_", autoDoorOpenFullFrame_, 0),
        F("doorOpenFlag_", doorOpenFlag_, 0),
        F("setSweetsNow_", setSweetsNow_, 0),
        F("popular_", popular_, 0),
        F("popularBoost_", popularBoost_, 0),
        F("selectShelf_", selectShelf_, 0),
        F("frame_", frame_, 0),
        F("frameDrawNew_", frameDrawNew_, 0),
        F("salesNow_", salesNow_, 0),
        F("doughProductGauge_", doughProductGauge_, 0),
        F("openMenuNow_", openMenuNow_, 0),
        F("paperSnowOn_", paperSnowOn_, 0),
        F("snowOn_", snowOn_, 0),
        F("rainOn_", rainOn_, 0),
        F("shopPopChild_man_", shopPopChild_man_, 0),
        F("shopPopChild_woman_", shopPopChild_woman_, 0),
        F("shopPopYoung_man_", shopPopYoung_man_, 0),
        F("shopPopYoung_woman_", shopPopYoung_woman_, 0),
        F("shopPopElder_man_", shopPopElder_man_, 0),
        F("shopPopElder_woman_", shopPopElder_woman_, 0),
        F("shopPopChild_man_Boost", shopPopChild_man_Boost, 0),
        F("shopPopChild_woman_Boost", shopPopChild_woman_Boost, 0),
        F("shopPopYoung_man_Boost", shopPopYoung_man_Boost, 0),
        F("shopPopYoung_woman_Boost", shopPopYoung_woman_Boost, 0),
        F("shopPopElder_man_Boost", shopPopElder_man_Boost, 0),
        F("shopPopElder_woman_Boost", shopPopElder_woman_Boost, 0),
        F("nowInvestAmount_", nowInvestAmount_, 0),
        F("sale_concour_", sale_concour_, 0),
        F("sale_halfPrice_", sale_halfPrice_, 0),
        F("coffeeTime_", coffeeTime_, 0),
        F("priceUpTime_", priceUpTime_, 0),
        F("getDendouMedal_", getDendouMedal_, 0),
        F("getTresureMedal_", getTresureMedal_, 0),
        F("prepareMakeTresureResult_", prepareMakeTresureResult_, 0),
        F("expandRecipeMaxAmount_", expandRecipeMaxAmount_, 0),
        F("makingSpeedSum_", makingSpeedSum_, 0),
        F("monthNewsFrame_", monthNewsFrame_, 0),
        F("infoViewNow_", infoViewNow_, 0),
        F("forceEnd", forceEnd, 0),
        F("dialogNow_", dialogNow_, 0),
        F("regularCount_", regularCount_, 0),
        F("errCode_", errCode_, 0),
        F("notTouchShowMainMenu_", notTouchShowMainMenu_, 0),
        F("showWeeklyBonus_", showWeeklyBonus_, 0),
        F("showEigyouInfo", showEigyouInfo, 0),
        F("bottom_command_show", bottom_command_show, 0),
        F("bottom_command_frame", bottom_command_frame, 0),
        F("command_select", command_select, 0),
        F("command_off_y", command_off_y, 0),
        F("shutter_x", shutter_x, 0),
        F("shutter_y", shutter_y, 0),
        F("popY", popY, 0),
        F("trackX", trackX, 0),
        F("drawSalesInfoFlag_", drawSalesInfoFlag_, 0),
        F("drawSalesAmount_", drawSalesAmount_, 0),
        F("drawSalesPrice_", drawSalesPrice_, 0),
        F("drawSalesKind_", drawSalesKind_, 0),
        F("drawSalesTrend_", drawSalesTrend_, 0),
        F("doCheckNewCustomer_", doCheckNewCustomer_, 0),
        F("makeCoffeeEffect", makeCoffeeEffect, 0),
        F("oldPopY", oldPopY, 0),
        F("newPopY", newPopY, 0),
        F("moveSalesFailed_", moveSalesFailed_, 0),
        F("moveSalesSuccessed_", moveSalesSuccessed_, 0),
        F("makeHealMakePointEffect", makeHealMakePointEffect, 0),
        F("touchXNow", touchXNow, 0),
        F("touchYNow", touchYNow, 0),
        F("touchHumanTime", touchHumanTime, 0),
        F("mainMenuOn_", mainMenuOn_, 0),
        F("beforeMakeSantiInfo_", beforeMakeSantiInfo_, 0),
        F("flashShopArea_", flashShopArea_, 0),
        F("sugorokuNormaClear_", sugorokuNormaClear_, 0),
        F("sugorokuNeedMakePoint_", sugorokuNeedMakePoint_, 0),
        F("sugorokuRewardPoint_", sugorokuRewardPoint_, 0),
        F("sugorokuFrame_", sugorokuFrame_, 0),
        F("tiyokoHavePoint_", tiyokoHavePoint_, 0),
        F("nowSugorokuLoop_", nowSugorokuLoop_, 0),
        F("nowSugorokuMasu_", nowSugorokuMasu_, 0),
        F("zureMasu_", zureMasu_, 0),
        F("zureMasuScrollAll_", zureMasuScrollAll_, 0),
        F("beforeZureMasuScrollAll_", beforeZureMasuScrollAll_, 0),
        F("zureMasuScrollTempSum_", zureMasuScrollTempSum_, 0),
        F("sugorokuHatenaAllRandomMag_", sugorokuHatenaAllRandomMag_, 0),
        F("sugorokuHatenaAllRandomPlus_", sugorokuHatenaAllRandomPlus_, 0),
        F("sugorokuHatenaAllRandomMinus_", sugorokuHatenaAllRandomMinus_, 0),
        F("sugorokuHatenaAllRandomPlusMinus1_", sugorokuHatenaAllRandomPlusMinus1_, 0),
        F("sugorokuHatenaAllRandomPlusMinus2_", sugorokuHatenaAllRandomPlusMinus2_, 0),
        F("thisTurnSaikoro_", thisTurnSaikoro_, 0),
        F("actWaitDiceCount_", actWaitDiceCount_, 0),
        F("sugorokuJpPoint_", sugorokuJpPoint_, 0),
        F("zureJPMasuScrollTempSum_", zureJPMasuScrollTempSum_, 0),
        F("zureJPMasuScrollAll_", zureJPMasuScrollAll_, 0),
        F("sugorokuJpPointBefore_", sugorokuJpPointBefore_, 0),
        F("JPDiceRest_", JPDiceRest_, 0),
        F("sugorokuHatenaAllRandomJP_", sugorokuHatenaAllRandomJP_, 0),
        F("tempRestMedalDraw_", tempRestMedalDraw_, 0),
        F("tempRestUpMetal_", tempRestUpMetal_, 0),
        F("tempRestUpMetalVal_", tempRestUpMetalVal_, 0),
        F("showBeJPMode_", showBeJPMode_, 0),
        F("plusAmount", plusAmount, 0),
        F("showPlusAmountFrame_", showPlusAmountFrame_, 0),
        F("sugorokuLoopExtendEffect_", sugorokuLoopExtendEffect_, 0),
        F("tiyokoJumpFrame_", tiyokoJumpFrame_, 0),
        F("tiyokoSadFrame_", tiyokoSadFrame_, 0),
        F("sugorokuHealNow_", sugorokuHealNow_, 0),
        F("tiyokoFrame_", tiyokoFrame_, 0),
        F("tiyokoState_", tiyokoState_, 0),
        F("drawUpJPEffect_", drawUpJPEffect_, 0),
        F("existRegiClerk_", existRegiClerk_, 0),
        F("checkLogin_", checkLogin_, 0),
        F("myselfDendouPoint", myselfDendouPoint, 0),
        F("friendDendouPoint_1", friends_[0].dendouPoint, 0),
        F("friendDendouPoint_2", friends_[1].dendouPoint, 0),
        F("friendDendouPoint_3", friends_[2].dendouPoint, 0),
        F("friendDendouPoint_4", friends_[3].dendouPoint, 0),
        F("friendDendouPoint_5", friends_[4].dendouPoint, 0),
        F("friendDendouPoint_6", friends_[5].dendouPoint, 0),
        F("friendDendouPoint_7", friends_[6].dendouPoint, 0),
        F("friendDendouPoint_8", friends_[7].dendouPoint, 0),
        F("friendDendouPoint_9", friends_[8].dendouPoint, 0),
        F("friendDendouPoint_10", friends_[9].dendouPoint, 0),
        F("firstInit_", firstInit_, 0),
        F("sugorokuTimeEla_", sugorokuTimeEla_, -1),
        F("beforeSelectCommand_", beforeSelectCommand_, -1),
        F("nowSelectCommand_", nowSelectCommand_, -1),
        F("tempInteriorGenkan_", tempInteriorGenkan_, -1),
        F("tempInteriorYane_", tempInteriorYane_, -1),
        F("tempInteriorInnerShop_", tempInteriorInnerShop_, -1),
        F("tempInteriorHashira_", tempInteriorHashira_, -1),
        F("tempInteriorHisashi_", tempInteriorHisashi_, -1),
        F("tempInteriorShutter_", tempInteriorShutter_, -1),
        F("tempInteriorKadan_", tempInteriorKadan_, -1),
        F("tempInteriorTable_", tempInteriorTable_, -1),
        F("nowMoveStartFrame_", nowMoveStartFrame_, -1),
        F("now_mail_order", now_mail_order, -1),
        F("nowMoveEndFrame_", nowMoveEndFrame_, -1),
        F("moveSucret1_recipeId", moveSucret1_recipeId, -1),
        F("moveSucret2_recipeId", moveSucret2_recipeId, -1),
        F("moveSucret3_recipeId", moveSucret3_recipeId, -1),
        F("nowTouchSelectIn_", nowTouchSelectIn_, -1),
        F("nowTouchSelectOut_", nowTouchSelectOut_, -1),
        F("beforeSelectShelf", beforeSelectShelf, -1),
        F("nowSelectShelf", nowSelectShelf, -1),
        F("nowMainMenuTouchIn_", nowMainMenuTouchIn_, -1),
        F("nowAndroidMenuSelect_", nowAndroidMenuSelect_, -1),
        F("mainMenuSelect_", mainMenuSelect_, -1),
        F("subMenuSelect_", subMenuSelect_, -1),
        F("zureFrame_", zureFrame_, -1),
        F("friend1_head", friends_[0].head, -1),
        F("friend1_upper", friends_[0].upper, -1),
        F("friend1_lower", friends_[0].lower, -1),
        F("friend2_head", friends_[1].head, -1),
        F("friend2_upper", friends_[1].upper, -1),
        F("friend2_lower", friends_[1].lower, -1),
        F("friend3_head", friends_[2].head, -1),
        F("friend3_upper", friends_[2].upper, -1),
        F("friend3_lower", friends_[2].lower, -1),
        F("friend4_head", friends_[3].head, -1),
        F("friend4_upper", friends_[3].upper, -1),
        F("friend4_lower", friends_[3].lower, -1),
        F("friend5_head", friends_[4].head, -1),
        F("friend5_upper", friends_[4].upper, -1),
        F("friend5_lower", friends_[4].lower, -1),
        F("friend6_head", friends_[5].head, -1),
        F("friend6_upper", friends_[5].upper, -1),
        F("friend6_lower", friends_[5].lower, -1),
        F("friend7_head", friends_[6].head, -1),
        F("friend7_upper", friends_[6].upper, -1),
        F("friend7_lower", friends_[6].lower, -1),
        F("friend8_head", friends_[7].head, -1),
        F("friend8_upper", friends_[7].upper, -1),
        F("friend8_lower", friends_[7].lower, -1),
        F("friend9_head", friends_[8].head, -1),
        F("friend9_upper", friends_[8].upper, -1),
        F("friend9_lower", friends_[8].lower, -1),
        F("friend10_head", friends_[9].head, -1),
        F("friend10_upper", friends_[9].upper, -1),
        F("friend10_lower", friends_[9].lower, -1),
        F("friend1_friendId", friends_[0].friendId, -1),
        F("friend2_friendId", friends_[1].friendId, -1),
        F("friend3_friendId", friends_[2].friendId, -1),
        F("friend4_friendId", friends_[3].friendId, -1),
        F("friend5_friendId", friends_[4].friendId, -1),
        F("friend6_friendId", friends_[5].friendId, -1),
        F("friend7_friendId", friends_[6].friendId, -1),
        F("friend8_friendId", friends_[7].friendId, -1),
        F("friend9_friendId", friends_[8].friendId, -1),
        F("friend10_friendId", friends_[9].friendId, -1),
        F("myself_head", myself_head, -1),
        F("myself_upper", myself_upper, -1),
        F("myself_lower", myself_lower, -1),
        F("ANDROID_Y_ADJUST", ANDROID_Y_ADJUST, -10),
        F("newFlagInvest_", newFlagInvest_, false),
        F("newTempFlagInvest_", newTempFlagInvest_, false),
        F("newFlagShop_", newFlagShop_, false),
        F("newTempFlagShop_", newTempFlagShop_, false),
        F("newFlagConcour_", newFlagConcour_, false),
        F("newTempFlagConcour_", newTempFlagConcour_, false),
        F("newFlagMaterial_", newFlagMaterial_, false),
        F("newTempFlagMaterial_", newTempFlagMaterial_, false),
        F("availList_", availList_, false),
        F("newList_", newList_, false),
        F("newFlagProduction_", newFlagProduction_, false),
        F("newTempFlagProduction_", newTempFlagProduction_, false),
        F("prouctionAvailable_", prouctionAvailable_, false),
        F("newFlagKyaku_", newFlagKyaku_, false),
        F("newFlagClerk_", newFlagClerk_, false),
        F("newTempFlagKyaku_", newTempFlagKyaku_, false),
        F("newTempFlagClerk_", newTempFlagClerk_, false),
        F("newFlagInteriorGenkan_", newFlagInteriorGenkan_, false),
        F("newFlagInteriorHashira_", newFlagInteriorHashira_, false),
        F("newFlagInteriorHisashi_", newFlagInteriorHisashi_, false),
        F("newFlagInteriorKadan_", newFlagInteriorKadan_, false),
        F("newFlagInteriorShutter_", newFlagInteriorShutter_, false),
        F("newFlagInteriorTable_", newFlagInteriorTable_, false),
        F("newFlagInteriorYane_", newFlagInteriorYane_, false),
        F("newTempFlagInteriorGenkan_", newTempFlagInteriorGenkan_, false),
        F("newTempFlagInteriorHashira_", newTempFlagInteriorHashira_, false),
        F("newTempFlagInteriorHisashi_", newTempFlagInteriorHisashi_, false),
        F("newTempFlagInteriorKadan_", newTempFlagInteriorKadan_, false),
        F("newTempFlagInteriorShutter_", newTempFlagInteriorShutter_, false),
        F("newTempFlagInteriorTable_", newTempFlagInteriorTable_, false),
        F("newTempFlagInteriorYane_", newTempFlagInteriorYane_, false),
        F("newFlagInteriorInnerShop_", newFlagInteriorInnerShop_, false),
        F("newTempFlagInteriorInnerShop_", newTempFlagInteriorInnerShop_, false),
        F("newRecipeDiscover", newRecipeDiscover, 0),
        F("materialInterest_", materialInterest_, 0),
        F("showAvailMaterialGet_", showAvailMaterialGet_, 0),
        F("delay_time_list", delay_time_list, 0),
        F("flag_list", flag_list, false),
        F("productionLv_", productionLv_, 0),
        F("productionNeedExpVolume_", productionNeedExpVolume_, 0),
        F("productionNeedExpTaste_", productionNeedExpTaste_, 0),
        F("productionNeedExpFlavor_", productionNeedExpFlavor_, 0),
        F("shelfReserve_", shelfReserve_, 0),
        F("shelfInterest_", shelfInterest_, 0),
        F("checkShelfNothingTime", checkShelfNothingTime, 0),
        F("arrangeShelfSales_result", arrangeShelfSales_result, 0),
        F("arrangeShelfSales_tmp", arrangeShelfSales_tmp, 0),
        F("RESET_TIME", RESET_TIME, 200),
        F("tiyokoPointNorma_", tiyokoPointNorma_, 200),
        F("availConcours_", availConcours_, 0),
        F("checkFirstComeInCustomer_", checkFirstComeInCustomer_, 0),
        F("discoverComboList_", discoverComboList_, false),
        F("salesAll2_", salesAll2_, 0),
        F("chargeAvailableShelf_", chargeAvailableShelf_, false),
        F("availShelfKind_", availShelfKind_, false),
        F("developAvailableList_", developAvailableList_, false),
        F("shopCustomerLimit_", shopCustomerLimit_, 2),
        F("investAvailable_", investAvailable_, 0),
        F("investAddFlag_", investAddFlag_, 0),
        F("nowInvestIdOrder_", nowInvestIdOrder_, 0),
        F("investAvailableIdOrder_", investAvailableIdOrder_, 0),
        F("haveEquipItemAll_", haveEquipItemAll_, 0),
        F("haveStockItemAll_", haveStockItemAll_, 0),
        F("tresureEventKind_", tresureEventKind_, 0),
        F("tresureEventParam_", tresureEventParam_, 0),
        F("tresureEventActTime_", tresureEventActTime_, 0),
        F("tresureEventRare_", tresureEventRare_, 0),
        Discoveries("moveSellDiscoverItem_", &WorldState::moveSellDiscoverItem_),
        Discoveries("moveSellDiscoverItemTemp_", &WorldState::moveSellDiscoverItemTemp_),
        F("moveSellDiscoverCustomer_", moveSellDiscoverCustomer_, false),
        F("rankingNow_", rankingNow_, 1000),
        F("effectValue_", effectValue_, 0),
        F("effectFrame_", effectFrame_, 0),
        F("drawEatSucretPosX_1", drawEatSucretPosX_1, 0),
        F("drawEatSucretPosX_2", drawEatSucretPosX_2, 0),
        F("drawEatSucretPosX_3", drawEatSucretPosX_3, 0),
        F("drawEatSucretPosX_4", drawEatSucretPosX_4, 0),
        F("drawSalesName_", drawSalesName_, u"お菓子"),
        F("blossom_", blossom_, 0),
        F("blossomX_", blossomX_, 0),
        F("blossomY_", blossomY_, 0),
        F("varPass_", varPass_, 0),
        F("varPassY_", varPassY_, 0),
        F("varPassKind_", varPassKind_, 0),
        F("suzume_", suzume_, 0),
        F("suzumeAct_", suzumeAct_, 0),
        F("suzumeStayTime_", suzumeStayTime_, 0),
        F("suzumeBirthX_", suzumeBirthX_, 0),
        F("suzumeBirthY_", suzumeBirthY_, 0),
        F("suzumeEndX_", suzumeEndX_, 0),
        F("suzumeEndY_", suzumeEndY_, 0),
        F("suzumeFlyAwayX_", suzumeFlyAwayX_, 0),
        F("suzumeFlyAwayY_", suzumeFlyAwayY_, 0),
        F("suzumeDir_", suzumeDir_, 0),
        F("jpEffect_", jpEffect_, 0),
        F("jpEffectDir_", jpEffectDir_, 0),
        F("tyoutyo_", tyoutyo_, 0),
        F("tyoutyoX_", tyoutyoX_, 0),
        F("tyoutyoY_", tyoutyoY_, 0),
        F("tyoutyoDir_", tyoutyoDir_, 0),
        F("tyoutyoColor_", tyoutyoColor_, 0),
        F("varPassX_", varPassX_, 0),
        F("varPassSpeed_", varPassSpeed_, 0),
        F("varPassDir_", varPassDir_, 0),
        F("suzumeX_", suzumeX_, 0),
        F("suzumeY_", suzumeY_, 0),
        F("jpEffectX_", jpEffectX_, 0),
        F("jpEffectY_", jpEffectY_, 0),
        F("touchHuman_", touchHuman_, -1),
        F("diceStock_", diceStock_, 0),
        F("sugorokuJPMapSafe_", sugorokuJPMapSafe_, false),
        F("friend1_name", friends_[0].name, u""),
        F("friend2_name", friends_[1].name, u""),
        F("friend3_name", friends_[2].name, u""),
        F("friend4_name", friends_[3].name, u""),
        F("friend5_name", friends_[4].name, u""),
        F("friend6_name", friends_[5].name, u""),
        F("friend7_name", friends_[6].name, u""),
        F("friend8_name", friends_[7].name, u""),
        F("friend9_name", friends_[8].name, u""),
        F("friend10_name", friends_[9].name, u""),
        F("friend1_shopName", friends_[0].shopName, u""),
        F("friend2_shopName", friends_[1].shopName, u""),
        F("friend3_shopName", friends_[2].shopName, u""),
        F("friend4_shopName", friends_[3].shopName, u""),
        F("friend5_shopName", friends_[4].shopName, u""),
        F("friend6_shopName", friends_[5].shopName, u""),
        F("friend7_shopName", friends_[6].shopName, u""),
        F("friend8_shopName", friends_[7].shopName, u""),
        F("friend9_shopName", friends_[8].shopName, u""),
        F("friend10_shopName", friends_[9].shopName, u""),
        F("myself_shopName", myself_shopName, u""),

        // Filled in place.
        F("shop_item_stock", shop_item_stock, 0),
        F("clerkManage_", clerkManage_, -1),
        F("eatTableAvailable", eatTableAvailable, (std::array<int32_t, 4>{100, -1, -1, 100})),
        F("availableClerkList_", availableClerkList_,
          (std::array<int32_t, 20>{1,   2,   3,   4,   -5,  -6,  -7,  -8,  -9,  -10,
                                   -11, -12, -13, -14, -15, -16, -17, -18, -19, -20})),
        F("effect_", effect_, kIntMax),
        F("sugorokuMapRandomStopFrame_", sugorokuMapRandomStopFrame_, -1),
        F("sugorokuMapRandomStopColor_", sugorokuMapRandomStopColor_, -1),
        F("sugorokuMapRandomStopKind_", sugorokuMapRandomStopKind_, -1),
        F("sugorokuJPMap_", sugorokuJPMap_, (std::array<int32_t, 6>{24, 25, 26, 27, 28, 29})),
        F("friend1_interior", friends_[0].interior, -1),
        F("friend2_interior", friends_[1].interior, -1),
        F("friend3_interior", friends_[2].interior, -1),
        F("friend4_interior", friends_[3].interior, -1),
        F("friend5_interior", friends_[4].interior, -1),
        F("friend6_interior", friends_[5].interior, -1),
        F("friend7_interior", friends_[6].interior, -1),
        F("friend8_interior", friends_[7].interior, -1),
        F("friend9_interior", friends_[8].interior, -1),
        F("friend10_interior", friends_[9].interior, -1),
        F("dendouFailed_", dendouFailed_, false),
    };
    return table;
}

// Adds nothing to its base; it gives the tests below a suite name of their own, under which they
// are listed and can be filtered.
class FullResetTest : public ClockTest {};

// Three passes: spoil the fields and prove that they are spoiled, run the reset, then ask each row
// again. The first pass gives the last one its meaning, since a field that held its reset value
// all along would pass without the reset having written it.
TEST_F(FullResetTest, EveryFieldOfTheTablesTakesItsValueOnAWorldChangedEverywhere) {
    // The reference is taken once and used on both sides of the reset, so the reset has to write
    // into this same world. If it put a new one in its place, the checks through w would not see
    // the new values.
    WorldState& w = WorldState::Get();
    for (const Expect& e : ResetTable()) {
        e.scramble(w);
        // An assertion that ends the test at once: with a row that spoils nothing, the results
        // after the reset would prove nothing for that field. The row's name in the message tells
        // which one it was.
        ASSERT_FALSE(e.check(w)) << e.name << " was not changed";
    }
    // Runs after the whole table has been spoiled, not once per row, so the fields are all wrong
    // at the same moment and none can be put right from another that still holds its proper value.
    Game().InitializeData();
    // These checks go on after a failure, so a single run names every field that the reset missed.
    for (const Expect& e : ResetTable())
        EXPECT_TRUE(e.check(w)) << e.name;
    // The table has a row for this name too. It is one of the three fields that the last test
    // compares directly with a fresh world.
    EXPECT_EQ(w.myself_shopName, u"");
}

// The counters live in AppData and not in the world, so the table does not reach them and they are
// checked through their getters.
TEST_F(FullResetTest, CountersTakeTheResetsValuesNotTheConstructors) {
    AppData& a = Game();
    a.AddMoney(777);
    a.AddMedal(40);
    // Nine values for the nine counters read below. Among the results expected after the reset
    // only the 5 medals also occur in this list, so 30000, 10 and 0 cannot be left over from it.
    a.SetCounterValues({1, 2, 3, 4, 5, 6, 7, 8, 9});
    a.InitializeData();
    // The reset's own amount, not the 50000 that the constructor gives: a reset that just took
    // over a newly built object's money would fail here.
    EXPECT_EQ(a.GetNowMoney(), 30000);
    EXPECT_EQ(a.GetMedal(), 5);
    EXPECT_EQ(a.GetPlatinumMedal(), 0);
    // The current value and its limit are both 10, so the reset starts with the points full.
    EXPECT_EQ(a.GetMakePNow(), 10);
    EXPECT_EQ(a.GetMakePLimit(), 10);
    EXPECT_EQ(a.GetMoveLevel(), 0);
    EXPECT_EQ(a.GetMoveExp(), 0);
    EXPECT_EQ(a.GetTotalLogin(), 0);
    EXPECT_EQ(a.GetDendouP(), 0);
    // A fresh object still starts with the constructor's 50000.
    EXPECT_EQ(core::New<AppData>()->GetNowMoney(), 50000);
}

TEST_F(FullResetTest, CopyTakenBeforeKeepsTheOldValuesAndFieldsOutsideStay) {
    WorldState& w = WorldState::Get();
    // Filled explicitly, because a local std::array of bool without an initialiser has
    // indeterminate elements.
    std::array<bool, 168> all;
    all.fill(true);
    w.flag_list = all;
    // This count and VIEW_W have no row in the table. They get values of their own here so that
    // the checks after the reset can tell a field left alone from one set back.
    w.friendUseCount_ = 9;
    w.VIEW_W = 480;
    // Unlike the two fields above, this one belongs to the table; that it ends up empty shows the
    // reset ran on the same world in which the other two kept their values.
    w.myself_shopName = String(u"わたしの店");
    // A plain auto makes this an object of its own and not a reference to the world's field. If
    // the two shared storage, the reset would clear the copy as well and the comparison with all
    // would fail.
    const auto flags = w.flag_list;
    Game().InitializeData();
    EXPECT_EQ(flags, all);
    // A value-initialised array holds false throughout, so this compares all 168 flags at once.
    EXPECT_EQ(w.flag_list, (std::array<bool, 168>{}));
    EXPECT_EQ(w.friendUseCount_, 9);
    EXPECT_EQ(w.VIEW_W, 480);
    EXPECT_EQ(w.myself_shopName, u"");
}

// Each part outside the world gets a mark first, such as a changed number or one extra element,
// and the mark must be gone after the reset. An empty list proves something only if it was not
// empty before, hence the elements added by hand.
TEST_F(FullResetTest, PartsAboveAndTheOtherSubsystemsStartAfresh) {
    game::windows::SubFormShared::Get().recipe.nowSelectRecipeNo_ = 4;
    game::data::Character::InitCharacter();
    auto& sweets = game::sweets::WorldSweets::Get();
    // Copies the handle, not the sweet: the change to 6 below is made on the object that the
    // world's sweets still hold. Keeping the handle also keeps the old sweet alive through the
    // reset, so its address cannot be reused and comparing the two pointers later is meaningful.
    const auto oldTrend = sweets.trendSweets_;
    oldTrend->sweet_ = 6;
    sweets.allRecipe_.push_back(core::New<game::sweets::Sweets>());
    // The three zeros carry no meaning for the test; one element is enough to make the list
    // non-empty.
    game::data::ShopObjects::Get().doughStock_.emplace_back(0, 0, 0);
    // A null entry is enough to make the list non-empty. The reset has to empty it without
    // following the pointer it holds.
    game::save::HeldWorld::Get().humans_.push_back(nullptr);
    AppData& a = Game();
    a.InitializeData();
    EXPECT_EQ(game::windows::SubFormShared::Get().recipe.nowSelectRecipeNo_, 0)
        << "the windows' shared state starts afresh";
    // The sweet must be replaced, not set back in place. Three checks together show this: the
    // pointer differs, the old object still has its 6 and the new one has 0. Clearing the shared
    // object would fail the first two.
    EXPECT_NE(sweets.trendSweets_.get(), oldTrend.get());
    EXPECT_EQ(oldTrend->sweet_, 6);  // a holder of the old sweet keeps it
    EXPECT_EQ(sweets.trendSweets_->sweet_, 0);
    // Read through the reference taken before the reset, so the WorldSweets object itself stays
    // and just its contents are renewed.
    EXPECT_TRUE(sweets.allRecipe_.empty());
    EXPECT_TRUE(game::data::CharacterPool::Get().charas_.empty());
    // Fetched anew through Get(), like the two lists around it, so these checks look at whatever
    // the game would see after the reset.
    EXPECT_TRUE(game::data::ShopObjects::Get().doughStock_.empty());
    EXPECT_TRUE(game::save::HeldWorld::Get().humans_.empty());
    // The records are not touched.
    EXPECT_TRUE(a.HasSaveData());
}

// The same table gives a new process's world: a fresh world already holds
// the first values, and they put a changed world back to it.
TEST_F(FullResetTest, FirstValuesAreThoseOfAFreshWorld) {
    // Built directly, apart from the world that Get() returns, so spoiling that one leaves this
    // one as the constructor made it.
    WorldState fresh;
    WorldState& w = WorldState::Get();
    // Without this pass a field that Apply forgot could still hold its first value from the start
    // and the comparison would not notice.
    for (const Expect& e : ResetTable())
        e.scramble(w);
    // Calls the value table itself with Use::First. InitializeData is not involved, so counters,
    // sweets and the other parts play no role in this test.
    start::Apply(w, start::Use::First);
    // Names are collected and compared with an empty list at the end, so one failure message shows
    // all the differing fields together.
    std::vector<std::string> differ;
    // Compares two answers, not two values: a row passes when both worlds hold the reset's value
    // or when neither does. Suppose a fresh world had 0 in a field whose row expects 1000: a world
    // put back to 0 would agree, since both checks say false, and one set to 1000 would be listed.
    for (const Expect& e : ResetTable())
        if (e.check(w) != e.check(fresh))
            differ.push_back(e.name);
    EXPECT_EQ(differ, std::vector<std::string>{});
    // Where the two rules differ, the first values are those of a fresh world.
    EXPECT_EQ(w.rankingNow_, fresh.rankingNow_);
    // For a field that starts with another value than the reset's, the row can only say that
    // neither world matches. The direct comparison settles that the two hold the same value.
    EXPECT_EQ(w.myself_shopName, fresh.myself_shopName);
    // One friend stands for all ten here; entry 4 is the one called friend5 in the table.
    EXPECT_EQ(w.friends_[4].interior, fresh.friends_[4].interior);
}

}  // namespace
}  // namespace sweetshop::test
