// The world state's starting values (WorldStartValues.h). The groups
// follow the full reset's tables in their order; a group of one side only
// marks a field the two rules give differently.

#include "game/state/WorldStartValues.h"

#include <limits>

#include "game/state/WorldState.h"

namespace game::state::start {

namespace {

using core::String;

// Gives a world its starting values from a constant table whose entries pair a text label and a
// side with a function that writes one value into a set of fields. Apply walks the table from
// front to back and runs the shared entries plus those of the side it was asked for, while
// ValueGroups hands out the same table for reading. The label plays no part in that choice, so a
// changed value needs both its label and its function edited. The functions keep no state and must
// stay free of captures, or they no longer convert to the plain pointer in ValueGroup. A field
// that no entry names, such as VIEW_W, keeps what it held.
constexpr ValueGroup kGroups[] = {
    {"true (1)", Use::Both,
     [](WorldState& w) {
         // These four are declared true as well, so on a newly built world the writes change
         // nothing. They matter when the table is applied to a world that has already been played.
         w.sugorokuStartRealtime_ = true;
         w.alphaEnable_ = true;
         w.drawMenuBlack = true;
         w.selectChelfRealTime_ = true;
     }},
    {"0 or false", Use::Both,
     [](WorldState& w) {
         // The empty braces give the zero of whatever type the field has, so flags and counters
         // can share this group: allWeekly_ becomes false and frame_ becomes 0. A field belongs
         // here only if zero really is its starting value; one where -1 means "none" goes in the
         // next group.
         w.allWeekly_ = {};
         w.sugorokuNow_ = {};
         w.sugorokuReserverStart_ = {};
         w.allMenuOpen_ = {};
         w.reservDialogHealMakePoint_ = {};
         w.reservDialogContinue_ = {};
         w.sugorokuGameOverCheck_ = {};
         w.useTicketToHealMakePoint_ = {};
         w.useTicketToHealMakePoint2_ = {};
         w.notDraw_ = {};
         w.showMakePoint_ = {};
         w.android_zureY = {};
         w.nowAddMaterialToReserv_ = {};
         w.padDebugShow_ = {};
         w.showCommandEffect_ = {};
         w.nowReformMode_ = {};
         // Zero here equals BOTTOM_DATA_MODE_MENU, the mode the field is also declared with. If
         // that constant is ever renumbered, this line has to name it instead of relying on zero.
         w.nowBottomInfoMode = {};
         w.thisCommandIgnore = {};
         w.showTresureEventNow_ = {};
         w.newProductionMessage_ = {};
         w.newProductionMakePointInfo = {};
         w.showMoveSellInfo_ = {};
         w.nowConcourId_ = {};
         w.nowConcourLv_ = {};
         w.clerkSelectNow2_ = {};
         w.beforeSelectChelfFlag_ = {};
         w.selectChelfFlag_ = {};
         w.beforeTresureWait_ = {};
         w.showMailOrderResult_ = {};
         w.contestNow_ = {};
         w.ExamNow_ = {};
         w.autoDoorOpenFrame_ = {};
         w.autoDoorOpenFullFrame_ = {};
         w.doorOpenFlag_ = {};
         w.setSweetsNow_ = {};
         w.popular_ = {};
         w.popularBoost_ = {};
         w.selectShelf_ = {};
         w.frame_ = {};
         w.frameDrawNew_ = {};
         w.salesNow_ = {};
         w.doughProductGauge_ = {};
         w.openMenuNow_ = {};
         w.paperSnowOn_ = {};
         w.snowOn_ = {};
         w.rainOn_ = {};
         w.shopPopChild_man_ = {};
         w.shopPopChild_woman_ = {};
         w.shopPopYoung_man_ = {};
         w.shopPopYoung_woman_ = {};
         w.shopPopElder_man_ = {};
         w.shopPopElder_woman_ = {};
         w.shopPopChild_man_Boost = {};
         w.shopPopChild_woman_Boost = {};
         w.shopPopYoung_man_Boost = {};
         w.shopPopYoung_woman_Boost = {};
         w.shopPopElder_man_Boost = {};
         w.shopPopElder_woman_Boost = {};
         w.nowInvestAmount_ = {};
         // NowSales() counts how many of this field and sale_halfPrice_ are above zero. Both must
         // be cleared for it to return 0; with one left at, say, 300 it would still report one
         // running campaign.
         w.sale_concour_ = {};
         w.sale_halfPrice_ = {};
         w.coffeeTime_ = {};
         w.priceUpTime_ = {};
         w.getDendouMedal_ = {};
         w.getTresureMedal_ = {};
         w.prepareMakeTresureResult_ = {};
         w.expandRecipeMaxAmount_ = {};
         w.makingSpeedSum_ = {};
         w.monthNewsFrame_ = {};
         w.infoViewNow_ = {};
         w.forceEnd = {};
         w.dialogNow_ = {};
         w.regularCount_ = {};
         w.errCode_ = {};
         w.notTouchShowMainMenu_ = {};
         w.showWeeklyBonus_ = {};
         w.showEigyouInfo = {};
         w.bottom_command_show = {};
         w.bottom_command_frame = {};
         w.command_select = {};
         w.command_off_y = {};
         w.shutter_x = {};
         w.shutter_y = {};
         w.popY = {};
         w.trackX = {};
         // This counts the frames the sale notice still shows, so zero ends a notice in progress.
         // The sweet's name gets a real text in a later group, and that text alone does not bring
         // the notice up.
         w.drawSalesInfoFlag_ = {};
         w.drawSalesAmount_ = {};
         w.drawSalesPrice_ = {};
         w.drawSalesKind_ = {};
         w.drawSalesTrend_ = {};
         // A count of notices still to show rather than a flag: clearing it drops the ones left
         // over from the previous game.
         w.doCheckNewCustomer_ = {};
         // The value is the number of ticks left, so zero stops a flash that is under way.
         // flashShopArea_, showMakePoint_ and makeHealMakePointEffect in this group are countdowns
         // too.
         w.makeCoffeeEffect = {};
         w.oldPopY = {};
         w.newPopY = {};
         w.moveSalesFailed_ = {};
         w.moveSalesSuccessed_ = {};
         w.makeHealMakePointEffect = {};
         // Zero is also a real coordinate, so these two cannot tell that nothing is touched. For
         // the touched person that is said by touchHuman_, which a later group sets to -1.
         w.touchXNow = {};
         w.touchYNow = {};
         w.touchHumanTime = {};
         w.mainMenuOn_ = {};
         w.beforeMakeSantiInfo_ = {};
         w.flashShopArea_ = {};
         w.sugorokuNormaClear_ = {};
         w.sugorokuNeedMakePoint_ = {};
         w.sugorokuRewardPoint_ = {};
         w.sugorokuFrame_ = {};
         w.tiyokoHavePoint_ = {};
         w.nowSugorokuLoop_ = {};
         w.nowSugorokuMasu_ = {};
         w.zureMasu_ = {};
         w.zureMasuScrollAll_ = {};
         w.beforeZureMasuScrollAll_ = {};
         w.zureMasuScrollTempSum_ = {};
         w.sugorokuHatenaAllRandomMag_ = {};
         w.sugorokuHatenaAllRandomPlus_ = {};
         w.sugorokuHatenaAllRandomMinus_ = {};
         w.sugorokuHatenaAllRandomPlusMinus1_ = {};
         w.sugorokuHatenaAllRandomPlusMinus2_ = {};
         w.thisTurnSaikoro_ = {};
         w.actWaitDiceCount_ = {};
         w.sugorokuJpPoint_ = {};
         w.zureJPMasuScrollTempSum_ = {};
         w.zureJPMasuScrollAll_ = {};
         w.sugorokuJpPointBefore_ = {};
         w.JPDiceRest_ = {};
         w.sugorokuHatenaAllRandomJP_ = {};
         w.tempRestMedalDraw_ = {};
         w.tempRestUpMetal_ = {};
         w.tempRestUpMetalVal_ = {};
         w.showBeJPMode_ = {};
         w.plusAmount = {};
         w.showPlusAmountFrame_ = {};
         w.sugorokuLoopExtendEffect_ = {};
         w.tiyokoJumpFrame_ = {};
         w.tiyokoSadFrame_ = {};
         w.sugorokuHealNow_ = {};
         w.tiyokoFrame_ = {};
         w.tiyokoState_ = {};
         w.drawUpJPEffect_ = {};
         w.existRegiClerk_ = {};
         w.checkLogin_ = {};
         w.myselfDendouPoint = {};
         // The ten friend slots are written out one by one, here and in the groups for -1 and the
         // empty text. A change to the length of friends_ must be carried through all of these
         // lists; only the interior loops near the end follow the array by themselves.
         w.friends_[0].dendouPoint = {};
         w.friends_[1].dendouPoint = {};
         w.friends_[2].dendouPoint = {};
         w.friends_[3].dendouPoint = {};
         w.friends_[4].dendouPoint = {};
         w.friends_[5].dendouPoint = {};
         w.friends_[6].dendouPoint = {};
         w.friends_[7].dendouPoint = {};
         w.friends_[8].dendouPoint = {};
         w.friends_[9].dendouPoint = {};
         w.firstInit_ = {};
     }},
    {"-1", Use::Both,
     [](WorldState& w) {
         // This field is 64 bits wide; the plain -1 widens with its sign and stays -1.
         w.sugorokuTimeEla_ = -1;
         // In the selection fields of this group -1 stands for "nothing chosen", because 0 can be
         // a real choice. Code that uses such a field as an index must test it first: cast to
         // size_t, -1 becomes the largest possible index.
         w.beforeSelectCommand_ = -1;
         w.nowSelectCommand_ = -1;
         w.tempInteriorGenkan_ = -1;
         w.tempInteriorYane_ = -1;
         w.tempInteriorInnerShop_ = -1;
         w.tempInteriorHashira_ = -1;
         w.tempInteriorHisashi_ = -1;
         w.tempInteriorShutter_ = -1;
         w.tempInteriorKadan_ = -1;
         w.tempInteriorTable_ = -1;
         w.nowMoveStartFrame_ = -1;
         w.now_mail_order = -1;
         w.nowMoveEndFrame_ = -1;
         w.moveSucret1_recipeId = -1;
         w.moveSucret2_recipeId = -1;
         w.moveSucret3_recipeId = -1;
         w.nowTouchSelectIn_ = -1;
         w.nowTouchSelectOut_ = -1;
         w.beforeSelectShelf = -1;
         w.nowSelectShelf = -1;
         w.nowMainMenuTouchIn_ = -1;
         w.nowAndroidMenuSelect_ = -1;
         w.mainMenuSelect_ = -1;
         w.subMenuSelect_ = -1;
         w.zureFrame_ = -1;
         // Assigning a default FriendShop to the slot would not replace these lists. It would also
         // set interior to 0, which is the value for Use::First only, while Use::Reset needs -1
         // there.
         w.friends_[0].head = -1;
         w.friends_[0].upper = -1;
         w.friends_[0].lower = -1;
         w.friends_[1].head = -1;
         w.friends_[1].upper = -1;
         w.friends_[1].lower = -1;
         w.friends_[2].head = -1;
         w.friends_[2].upper = -1;
         w.friends_[2].lower = -1;
         w.friends_[3].head = -1;
         w.friends_[3].upper = -1;
         w.friends_[3].lower = -1;
         w.friends_[4].head = -1;
         w.friends_[4].upper = -1;
         w.friends_[4].lower = -1;
         w.friends_[5].head = -1;
         w.friends_[5].upper = -1;
         w.friends_[5].lower = -1;
         w.friends_[6].head = -1;
         w.friends_[6].upper = -1;
         w.friends_[6].lower = -1;
         w.friends_[7].head = -1;
         w.friends_[7].upper = -1;
         w.friends_[7].lower = -1;
         w.friends_[8].head = -1;
         w.friends_[8].upper = -1;
         w.friends_[8].lower = -1;
         w.friends_[9].head = -1;
         w.friends_[9].upper = -1;
         w.friends_[9].lower = -1;
         w.friends_[0].friendId = -1;
         w.friends_[1].friendId = -1;
         w.friends_[2].friendId = -1;
         w.friends_[3].friendId = -1;
         w.friends_[4].friendId = -1;
         w.friends_[5].friendId = -1;
         w.friends_[6].friendId = -1;
         w.friends_[7].friendId = -1;
         w.friends_[8].friendId = -1;
         w.friends_[9].friendId = -1;
         w.myself_head = -1;
         w.myself_upper = -1;
         w.myself_lower = -1;
     }},
    {"-10", Use::Both, [](WorldState& w) { w.ANDROID_Y_ADJUST = -10; }},
    {"a new bool[52], all false", Use::Both,
     [](WorldState& w) {
         // The braces clear the whole array, and its length comes from the declaration, not from
         // the 52 in the label. The shown marks and the pending ones are cleared together; a
         // pending mark left behind would light up in the new game at the next swap.
         w.newFlagInvest_ = {};
         w.newTempFlagInvest_ = {};
     }},
    {"a new bool[95], all false", Use::Both,
     [](WorldState& w) {
         w.newFlagShop_ = {};
         w.newTempFlagShop_ = {};
     }},
    {"a new bool[24], all false", Use::Both,
     [](WorldState& w) {
         w.newFlagConcour_ = {};
         w.newTempFlagConcour_ = {};
     }},
    {"a new bool[162], all false", Use::Both,
     [](WorldState& w) {
         w.newFlagMaterial_ = {};
         w.newTempFlagMaterial_ = {};
         // Entries are grouped by value, element type and length, not by purpose. The owned
         // materials therefore sit beside the "new" marks simply because both have 162 flags.
         w.availList_ = {};
         w.newList_ = {};
     }},
    {"a new bool[11], all false", Use::Both,
     [](WorldState& w) {
         w.newFlagProduction_ = {};
         w.newTempFlagProduction_ = {};
         w.prouctionAvailable_ = {};
     }},
    {"a new bool[86], all false", Use::Both,
     [](WorldState& w) {
         // Customers and clerks both have 86 marks, the same number as ALL_CHARACTER_AMOUNT, so
         // one group serves both.
         w.newFlagKyaku_ = {};
         w.newFlagClerk_ = {};
         w.newTempFlagKyaku_ = {};
         w.newTempFlagClerk_ = {};
     }},
    {"a new bool[8], all false", Use::Both,
     [](WorldState& w) {
         w.newFlagInteriorGenkan_ = {};
         w.newFlagInteriorHashira_ = {};
         w.newFlagInteriorHisashi_ = {};
         w.newFlagInteriorKadan_ = {};
         w.newFlagInteriorShutter_ = {};
         w.newFlagInteriorTable_ = {};
         w.newFlagInteriorYane_ = {};
         w.newTempFlagInteriorGenkan_ = {};
         w.newTempFlagInteriorHashira_ = {};
         w.newTempFlagInteriorHisashi_ = {};
         w.newTempFlagInteriorKadan_ = {};
         w.newTempFlagInteriorShutter_ = {};
         w.newTempFlagInteriorTable_ = {};
         w.newTempFlagInteriorYane_ = {};
     }},
    {"a new bool[9], all false", Use::Both,
     [](WorldState& w) {
         // The inner shop has nine styles where the other interior parts have eight, hence a group
         // of its own.
         w.newFlagInteriorInnerShop_ = {};
         w.newTempFlagInteriorInnerShop_ = {};
     }},
    {"a new int[162], all zero", Use::Both,
     [](WorldState& w) {
         w.newRecipeDiscover = {};
         // These zeros are not the values used in play: the entries become 100 each once the
         // screen first initialises, which has to happen after this write.
         w.materialInterest_ = {};
         w.showAvailMaterialGet_ = {};
     }},
    {"a new short[18], all zero", Use::Both, [](WorldState& w) { w.delay_time_list = {}; }},
    {"a new bool[168], all false", Use::Both, [](WorldState& w) { w.flag_list = {}; }},
    {"a new int[11], all zero", Use::Both,
     [](WorldState& w) {
         w.productionLv_ = {};
         w.productionNeedExpVolume_ = {};
         w.productionNeedExpTaste_ = {};
         w.productionNeedExpFlavor_ = {};
     }},
    {"a new empty Vector", Use::Both, [](WorldState& w) { w.materialAll_.clear(); }},
    {"a new int[7], all zero", Use::Both,
     [](WorldState& w) {
         w.shelfReserve_ = {};
         w.shelfInterest_ = {};
         w.checkShelfNothingTime = {};
         w.arrangeShelfSales_result = {};
         w.arrangeShelfSales_tmp = {};
     }},
    {"200", Use::Both,
     [](WorldState& w) {
         // The two fields only happen to share the number. One belongs to the screen's interaction
         // state and the other to the board game, so changing one means splitting the group.
         w.RESET_TIME = 200;
         w.tiyokoPointNorma_ = 200;
     }},
    {"a new int[24], all zero", Use::Both, [](WorldState& w) { w.availConcours_ = {}; }},
    {"a new int[86], all zero", Use::Both, [](WorldState& w) { w.checkFirstComeInCustomer_ = {}; }},
    {"a new bool[23], all false", Use::Both, [](WorldState& w) { w.discoverComboList_ = {}; }},
    {"a new int[12], all zero", Use::Both, [](WorldState& w) { w.salesAll2_ = {}; }},
    {"a new bool[7], all false", Use::Both, [](WorldState& w) { w.chargeAvailableShelf_ = {}; }},
    {"a new bool[10], all false", Use::Both, [](WorldState& w) { w.availShelfKind_ = {}; }},
    {"a new bool[25], all false", Use::Both, [](WorldState& w) { w.developAvailableList_ = {}; }},
    {"2", Use::Both, [](WorldState& w) { w.shopCustomerLimit_ = 2; }},
    {"a new int[52], all zero", Use::Both,
     [](WorldState& w) {
         // Zero is INVEST_ANAVAILABLE, so no plan is on offer until SetInvestAvailable_ or
         // StartInvestDevelopCount moves it on.
         w.investAvailable_ = {};
         w.investAddFlag_ = {};
         w.nowInvestIdOrder_ = {};
         w.investAvailableIdOrder_ = {};
     }},
    {"a new int[63], all zero", Use::Both,
     [](WorldState& w) {
         w.haveEquipItemAll_ = {};
         w.haveStockItemAll_ = {};
     }},
    {"a new int[50], all zero", Use::Both,
     [](WorldState& w) {
         // Zero equals TRESURE_KIND_EVENT, so a cleared slot cannot be told from an event by its
         // kind alone.
         w.tresureEventKind_ = {};
         w.tresureEventParam_ = {};
         w.tresureEventActTime_ = {};
         w.tresureEventRare_ = {};
     }},
    {"a new bool[97][3], all false", Use::Both,
     [](WorldState& w) {
         // Unlike the fixed arrays, these vectors are declared without rows, so empty braces would
         // leave nothing to index. assign drops whatever was there and builds 97 rows of 3 flags,
         // making [96][2] the last valid entry. The temporary list gets rows of its own and shares
         // none with this one.
         w.moveSellDiscoverItem_.assign(97, std::vector<bool>(3, false));
         w.moveSellDiscoverItemTemp_.assign(97, std::vector<bool>(3, false));
     }},
    {"a new bool[97], all false", Use::Both,
     [](WorldState& w) { w.moveSellDiscoverCustomer_ = {}; }},
    {"1000", Use::Reset, [](WorldState& w) { w.rankingNow_ = 1000; }},
    {"0", Use::First, [](WorldState& w) { w.rankingNow_ = 0; }},
    {"a new int[32], all zero", Use::Both,
     [](WorldState& w) {
         // Whether a slot is free is held in effect_, which a later group fills with EFFECT_EMPTY.
         // Zero would not do there, since it equals EFFECT_USE_MONEY; here it is merely a neutral
         // value and frame.
         w.effectValue_ = {};
         w.effectFrame_ = {};
     }},
    {"a new int array as long as eatSucretPosX (30)", Use::Both,
     [](WorldState& w) {
         w.drawEatSucretPosX_1 = {};
         w.drawEatSucretPosX_2 = {};
         w.drawEatSucretPosX_3 = {};
         w.drawEatSucretPosX_4 = {};
     }},
    {"\"お菓子\"", Use::Both, [](WorldState& w) { w.drawSalesName_ = String(u"お菓子"); }},
    {"a new int[20], all zero", Use::Both,
     [](WorldState& w) {
         w.blossom_ = {};
         w.blossomX_ = {};
         w.blossomY_ = {};
         // The varPass_ slots are spread over parallel arrays of two element types. The
         // whole-number ones are cleared here, while their X position, speed and direction are
         // doubles and follow in the double group; the same holds for the positions of suzume_ and
         // jpEffect_. A new array for a slot has to go in the group of its type.
         w.varPass_ = {};
         w.varPassY_ = {};
         w.varPassKind_ = {};
         w.suzume_ = {};
         w.suzumeAct_ = {};
         w.suzumeStayTime_ = {};
         w.suzumeBirthX_ = {};
         w.suzumeBirthY_ = {};
         w.suzumeEndX_ = {};
         w.suzumeEndY_ = {};
         w.suzumeFlyAwayX_ = {};
         w.suzumeFlyAwayY_ = {};
         w.suzumeDir_ = {};
         w.jpEffect_ = {};
         w.jpEffectDir_ = {};
     }},
    {"a new int[10], all zero", Use::Both,
     [](WorldState& w) {
         w.tyoutyo_ = {};
         w.tyoutyoX_ = {};
         w.tyoutyoY_ = {};
         w.tyoutyoDir_ = {};
         w.tyoutyoColor_ = {};
     }},
    {"a new double[20], all zero", Use::Both,
     [](WorldState& w) {
         w.varPassX_ = {};
         w.varPassSpeed_ = {};
         w.varPassDir_ = {};
         w.suzumeX_ = {};
         w.suzumeY_ = {};
         w.jpEffectX_ = {};
         w.jpEffectY_ = {};
     }},
    {"null", Use::Both, [](WorldState& w) { w.touchHuman_ = -1; }},
    {"a new int[6], all zero", Use::Both, [](WorldState& w) { w.diceStock_ = {}; }},
    {"a new bool[6], all false", Use::Both, [](WorldState& w) { w.sugorokuJPMapSafe_ = {}; }},
    {"the empty text", Use::Both,
     [](WorldState& w) {
         w.friends_[0].name = String(u"");
         w.friends_[1].name = String(u"");
         w.friends_[2].name = String(u"");
         w.friends_[3].name = String(u"");
         w.friends_[4].name = String(u"");
         w.friends_[5].name = String(u"");
         w.friends_[6].name = String(u"");
         w.friends_[7].name = String(u"");
         w.friends_[8].name = String(u"");
         w.friends_[9].name = String(u"");
         w.friends_[0].shopName = String(u"");
         w.friends_[1].shopName = String(u"");
         w.friends_[2].shopName = String(u"");
         w.friends_[3].shopName = String(u"");
         w.friends_[4].shopName = String(u"");
         w.friends_[5].shopName = String(u"");
         w.friends_[6].shopName = String(u"");
         w.friends_[7].shopName = String(u"");
         w.friends_[8].shopName = String(u"");
         w.friends_[9].shopName = String(u"");
     }},

    {"the empty text", Use::Reset, [](WorldState& w) { w.myself_shopName = String(u""); }},
    {"\"てすてす店\"", Use::First,
     [](WorldState& w) { w.myself_shopName = String(u"てすてす店"); }},

    // Filled in place.
    {"every entry 0", Use::Both, [](WorldState& w) { w.shop_item_stock.fill(0); }},
    {"entries 0..5 -1", Use::Both, [](WorldState& w) { w.clerkManage_.fill(-1); }},
    {"100, -1, -1, 100", Use::Both,
     [](WorldState& w) {
         // The first and last of the four places get DONT_HAVE_TABLE (100) and the two in the
         // middle get -1, so "no table" and -1 are separate states that a reader must tell apart.
         w.eatTableAvailable = {world::ShopFloor::DONT_HAVE_TABLE, -1, -1,
                                world::ShopFloor::DONT_HAVE_TABLE};
     }},
    {"1, 2, 3, 4, then -5 .. -20", Use::Both,
     [](WorldState& w) {
         // The size of an entry is its index plus one and its sign carries a second fact: i = 0
         // gives 1, i = 3 gives 4, i = 4 gives -5 and i = 19 gives -20. Counting from one is what
         // makes this work, as zero could not carry a sign.
         for (int32_t i = 0; i < int32_t(w.availableClerkList_.size()); ++i)
             w.availableClerkList_[size_t(i)] = i < 4 ? i + 1 : -(i + 1);
     }},
    // Empty slots; the first values' zeros would be emptied by the shop
    // screen's first start anyway.
    {"every entry 2147483647", Use::Both,
     [](WorldState& w) { w.effect_.fill(std::numeric_limits<int32_t>::max()); }},
    {"every entry -1", Use::Both,
     [](WorldState& w) {
         // These three arrays are declared with zeros, so this write changes even a newly built
         // world. They run in parallel, 60 entries each, and have to be filled together.
         w.sugorokuMapRandomStopFrame_.fill(-1);
         w.sugorokuMapRandomStopColor_.fill(-1);
         w.sugorokuMapRandomStopKind_.fill(-1);
     }},
    {"24, 25, 26, 27, 28, 29", Use::Both,
     [](WorldState& w) { w.sugorokuJPMap_ = {24, 25, 26, 27, 28, 29}; }},
    {"every entry -1", Use::Reset,
     [](WorldState& w) {
         // The loop variable must be a reference; with a copy the fill would be lost and the
         // friends would keep their old interiors.
         for (auto& f : w.friends_)
             f.interior.fill(-1);
     }},
    {"every entry 0", Use::First,
     [](WorldState& w) {
         // The same fields as in the group above, for the other side. Apply runs just one of the
         // two when asked for Reset or First, so neither overwrites the other.
         for (auto& f : w.friends_)
             f.interior.fill(0);
     }},
    {"false", Use::Both, [](WorldState& w) { w.dendouFailed_ = false; }},
};

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and costs no copy.
// It is not filtered: entries of both sides are in it, and a reader has to check use.
std::span<const ValueGroup> ValueGroups() {
    return kGroups;
}

// With Use::Reset rankingNow_ ends at 1000, with Use::First at 0. Passing Use::Both runs the
// shared groups only and leaves the fields that differ, such as rankingNow_ and myself_shopName,
// untouched. Nothing is cleared beforehand, and applying the same side twice gives the same result
// as once.
void Apply(WorldState& world, Use side) {
    // Should two chosen groups ever write the same field, the later one in the table wins.
    for (const ValueGroup& g : kGroups)
        if (g.use == Use::Both || g.use == side)
            g.apply(world);
}

}  // namespace game::state::start
