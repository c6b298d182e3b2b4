#pragma once
// The shop screen's world state: the class-level fields of the shop screen,
// one copy per process, read and written in place by the shop screen, the
// windows, the people on the floor, the game state and the other screens. It
// sits here, below the screens, because the game state and the sweets read it
// too. The fields come in groups (one base struct each), so a group can be
// named and passed on its own while every field stays reachable as
// WorldState::Get().field. Fields whose types live above this folder (shelves,
// ovens, people, sweets, items ...) sit in parts that their own folders
// define and reach through Part<T>() (data::ShopObjects and the like); they
// live and die with this object.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "game/state/WorldTables.h"

namespace game::state {

// Story flags: one-time steps, tutorials, news and unlocks (flag_list).
enum class Flag : uint8_t {
    FLAG_LOOK_CLERK_LIST = 0,
    FLAG_SHELF_SUCRET_LESS = 1,
    FLAG_LARGE_GET = 2,
    FLAG_FIRST_MAKE = 3,
    FLAG_FIRST_COMMAND = 4,
    FLAG_FIRST_MONEY_MINUS = 5,
    FLAG_FIRST_HAVE_RECIPE = 6,
    FLAG_EMPLOYEE_TUT = 7,
    FLAG_FIRST_ADD_PRODUCTION = 8,
    FLAG_MEDAL_HAVE_MANY = 9,
    FLAG_FIRST_RARE_DOUGH = 10,
    FLAG_STILL_SET_NORMAL_SHELF = 11,
    FLAG_CUSTOMER_LIKE_TUT = 12,
    FLAG_FIRST_INTEREST_UP = 13,
    FLAG_ADD_SHOP_HIGH_EDUCATE = 14,
    FLAG_TREND_BASE_DISCOVER = 15,
    FLAG_FIRST_SELECT_CONCOUR = 16,
    FLAG_CONCOUR_AVAILABLE = 17,
    FLAG_FIRST_CUSTOMER_LVUP = 18,
    FLAG_FIRST_HAVE_MANUAL = 19,
    FLAG_FIRST_CONCOUR_WIN = 20,
    FLAG_FIRST_CONCOUR_LOSE = 21,
    DISCOVER_PROG_SHORT = 22,
    DISCOVER_PROG_CHOCOLAT = 23,
    DISCOVER_PROG_R_CHEEZE = 24,
    DISCOVER_PROG_ZAHHA = 25,
    DISCOVER_PROG_GRANITE = 26,
    DISCOVER_PROG_NOER = 27,
    DISCOVER_PROG_PDING = 28,
    DISCOVER_PROG_3DAN = 29,
    DISCOVER_PROG_PUFF = 30,
    DISCOVER_PROG_B_PDING = 31,
    DISCOVER_PROG_TOVEL = 32,
    DISCOVER_PROG_PANNA = 33,
    DISCOVER_PROG_BABAROA = 34,
    DISCOVER_PROG_MILLEFILLE = 35,
    DISCOVER_PROG_DONUT = 36,
    DISCOVER_PROG_BAUMU = 37,
    DISCOVER_PROG_RUVEL = 38,
    DISCOVER_PROG_J_PAFE = 39,
    DISCOVER_PROG_M_TOWER = 40,
    DISCOVER_PROG_TARUTO = 41,
    DISCOVER_PROG_WAFFLE = 42,
    DISCOVER_PROG_ROLE = 43,
    DISCOVER_PROG_VANILLA = 44,
    DISCOVER_PROG_TIRAMISU = 45,
    FLAG_SUCRET_BIMYOU = 46,
    FLAG_FIRST_EVOLVED = 47,
    FLAG_FUN_LETTER_1 = 48,
    FLAG_MEDAL_INFO = 49,
    FLAG_JELLY = 50,
    CONCOUR_REGIST = 51,
    FIRST_AURA = 52,
    FIRST_ADD_INVEST = 53,
    FIRST_ROLE_CHANGE = 54,
    FLAG_SET_SUCRET = 55,
    FLAG_LOSE_AND_ORG_100 = 56,
    SHOP_ADD_RECIPE = 57,
    FLAG_ADD_CLERK_16 = 58,
    FLAG_CONCOUR_WIN_3 = 59,
    FLAG_CONCOUR_WIN_51 = 60,
    FLAG_MAKE_TOVEL = 61,
    FLAG_MAKE_RUVEL = 62,
    FLAG_SET_ALL_SHELF = 63,
    FLAG_HISYOKO_INVEST = 64,
    FLAG_FIRST_RESULT_TRESURE = 65,
    FLAG_AWARD_FIRST = 66,
    FLAG_ADD_SHOP_SUPER_BOOST_SKILL = 67,
    FLAG_LAST_CONCOUR_FLAG = 68,
    FLAG_ADD_KAIZOU_EX = 69,
    FLAG_ADD_KOKOROE = 70,
    FLAG_MAKE_C = 71,
    FLAG_MAKE_A = 72,
    FLAG_MAKE_AAA = 73,
    FLAG_MAKE_S = 74,
    FLAG_MAKE_SSS = 75,
    FLAG_FIRST_HAVE_MOVE_TRACK = 76,
    FLAG_DENDOU_APPEAR = 77,
    FLAG_REFORM_AVAILABLE = 78,
    FLAG_ITEM_TO_CLERK_AVAILABLE = 79,
    FLAG_LABO_FIRST = 80,
    FLAG_ADD_LIMIT_9999 = 81,
    FLAG_ADD_LIMIT_99999 = 82,
    FLAG_LABO_AVAILABLE = 83,
    FLAG_ACHIEVE_PARK_1 = 84,
    FLAG_ACHIEVE_PARK_2 = 85,
    FLAG_ACHIEVE_SUPER_1 = 86,
    FLAG_ACHIEVE_SUPER_2 = 87,
    FLAG_ACHIEVE_ELE_SCHOOL_1 = 88,
    FLAG_ACHIEVE_ELE_SCHOOL_2 = 89,
    FLAG_ACHIEVE_MALL_1 = 90,
    FLAG_ACHIEVE_MALL_2 = 91,
    FLAG_ACHIEVE_GAMECENTER_1 = 92,
    FLAG_ACHIEVE_GAMECENTER_2 = 93,
    FLAG_ACHIEVE_OFFICE_TOWN_1 = 94,
    FLAG_ACHIEVE_OFFICE_TOWN_2 = 95,
    FLAG_ACHIEVE_UNIVERSITY_1 = 96,
    FLAG_ACHIEVE_UNIVERSITY_2 = 97,
    FLAG_ACHIEVE_EVENTSITE_1 = 98,
    FLAG_ACHIEVE_EVENTSITE_2 = 99,
    FLAG_ACHIEVE_RESIDENTIAL_1 = 100,
    FLAG_ACHIEVE_RESIDENTIAL_2 = 101,
    FLAG_ACHIEVE_LUXURY_1 = 102,
    FLAG_ACHIEVE_LUXURY_2 = 103,
    FLAG_ACHIEVE_SPACE_1 = 104,
    FLAG_ACHIEVE_SPACE_2 = 105,
    FLAG_TUT_SELECT_MOVE_TIME = 106,
    FLAG_TUT_SELECT_MOVE_PLACE = 107,
    FLAG_TUT_SELECT_MOVE_PLAN = 108,
    FLAG_TUT_SELECT_MOVE_EQUIP = 109,
    FLAG_TUT_SELECT_MOVE_SWEETS = 110,
    FLAG_USE_ITEM_AVAILABLE = 111,
    FLAG_MAKING_SUSPEND = 112,
    FLAG_GET_LOGIN_SPECIAL_DAY = 113,
    FLAG_SELECT_MAKE_FIRST = 114,
    FLAG_FIRST_HEAL_MAKEPOINT = 115,
    FLAG_EMPLOY_AND_FULL_CLERK = 116,
    FLAG_FIRST_SEE_LOG = 117,
    FLAG_FIRST_DENDOU = 118,
    FLAG_FIRST_RECIPE_SELL = 119,
    FLAG_FIRST_MOVE_SELL_MENU = 120,
    FLAG_FIRST_ITEM_TO_MATERIAL = 121,
    FLAG_FIRST_ITEM_TO_CLERK = 122,
    FLAG_MOVE_SELL_FIRST_SUCCESS = 123,
    FLAG_FIRST_GATYA_RANKUP = 124,
    FLAG_ADD_CONCOUR_8 = 125,
    FLAG_ADD_CONCOUR_9 = 126,
    FLAG_ADD_CONCOUR_10 = 127,
    FLAG_ADD_CONCOUR_11 = 128,
    FLAG_FIRST_OPEN_COMPOSITION = 129,
    FLAG_FIRST_MONEY_MINUS_2 = 130,
    FLAG_GYOUSYOU_NEWS_1 = 131,
    FLAG_GYOUSYOU_NEWS_2 = 132,
    FLAG_GYOUSYOU_NEWS_3 = 133,
    FLAG_GYOUSYOU_NEWS_4 = 134,
    FLAG_DENDOU_NEWS = 135,
    FLAG_GYOUSYOU_NEWS_5 = 136,
    FLAG_FIRST_MOVESELL_FAILED = 137,
    FLAG_FIRST_CONTRACT_PRODUCT_4 = 138,
    FLAG_FIRST_AUTO_ITEM = 139,
    FLAG_FIRST_STOP_JP = 140,
    FLAG_FIRST_BECOME_JP = 141,
    FLAG_FIRST_RARE_GATYA_FREE = 142,
    FLAG_ITEM_COMPOSITION_AVAILABLE = 143,
    FLAG_GATYA_AVAILABLE = 144,
    FLAG_DENDOU_SUSPEND = 145,
    FLAG_ADD_SHOP_FRIEND_USE = 146,
    FLAG_FIRST_RARE_GATYA = 147,
    FLAG_FIRST_SP_GATYA = 148,
    FLAG_CHARA_MAKE = 149,
    FLAG_FIRST_OPEN_GYOUSYOU = 150,
    FLAG_GYOUSYOU_GET_EVENT = 151,
    FLAG_GYOUSYOU_GET_POINT_TO_MEDAL = 152,
    FLAG_FIRST_DECIDE_OSUSUME = 153,
    FLAG_FIRST_OSUSUME_MENU = 154,
    FLAG_EQUIP_AMOUNT_LIMIT = 155,
    FLAG_FIRST_FRIEND_SHOP = 156,
    FLAG_CHECK_NEW_GATYA = 157,
    FLAG_YOBI_13 = 158,
    FLAG_YOBI_14 = 159,
    FLAG_YOBI_15 = 160,
    FLAG_YOBI_16 = 161,
    FLAG_YOBI_17 = 162,
    FLAG_YOBI_18 = 163,
    FLAG_YOBI_19 = 164,
    FLAG_YOBI_20 = 165,
    FLAG_YOBI_21 = 166,
    FLAG_TUTORIAL = 167,
};

// Countdowns of delayed events (delay_time_list).
enum class Delay : uint8_t {
    DELAY_CONCOUR_WIN = 0,
    DELAY_CONCOUR_LOSE = 1,
    DELAY_TREND_BIMYOU = 2,
    DELAY_MEDAL_INFO = 3,
    DELAY_JELLY = 4,
    DELAY_AURA = 5,
    DELAY_ADD_INVEST = 6,
    DELAY_CONCOUR_WIN_3 = 7,
    DELAY_CONCOUR_WIN_51 = 8,
    DELAY_MAKE_TOVEL = 9,
    DELAY_MAKE_RUVEL = 10,
    DELAY_EMPLOY_RIVAL = 11,
    DELAY_ADD_FINAL_CONCOUR = 12,
    DELAY_MAKE_C = 13,
    DELAY_MAKE_A = 14,
    DELAY_MAKE_AAA = 15,
    DELAY_MAKE_S = 16,
    DELAY_MAKE_SSS = 17,
};

namespace world {

using core::String;
template <class T, size_t N>
using Arr = std::array<T, N>;

template <class T, size_t N>
constexpr Arr<T, N> Filled(T v) {
    Arr<T, N> a{};
    a.fill(v);
    return a;
}

// Screen, frame and save bookkeeping.
struct Bookkeeping {
    int32_t frame_ = 0;
    int32_t frameDrawNew_ = 0;
    int32_t regularCount_ = 0;
    int32_t errCode_ = 0;
    int32_t VIEW_W = 240;
    int32_t VIEW_H = 216;
    bool resetOffscreen_ = false;
    bool autoSave_ = false;
    bool forceEnd = false;
    bool dialogNow_ = false;
    bool firstInit_ = false;
    // Soft-key label numbers per screen state, STATE_MAIN .. STATE_PREPARE.
    Arr<Arr<int32_t, 3>, 5> softLabels_{
        {{35, 36, 47}, {0, 3, 0}, {17, 3, 0}, {0, 3, 0}, {7, 8, 0}}};
    bool titleNow_ = true;
    bool showWeeklyBonus_ = false;
    bool notCountRealTime_ = false;
    bool resumeNow_ = false;   // set on resume, cleared by the real-time step
    bool checkLogin_ = false;  // the login bonus was checked since the last real-time step
};

// The shop floor (its shelves, ovens, dough and conveyor are data::ShopObjects).
struct ShopFloor {
    static constexpr int32_t DONT_HAVE_TABLE = 100;
    Arr<int32_t, 4> eatTableAvailable{DONT_HAVE_TABLE, -1, -1, DONT_HAVE_TABLE};
    Arr<bool, 7> chargeAvailableShelf_{};
    Arr<int32_t, 7> checkShelfNothingTime{};
    Arr<int32_t, 7> shelfReserve_{};
    Arr<int32_t, 7> shelfInterest_{};
    Arr<int32_t, 7> arrangeShelfSales_result{};
    Arr<int32_t, 7> arrangeShelfSales_tmp{};
    Arr<bool, 10> availShelfKind_{};
    bool doorOpenFlag_ = false;
    int32_t autoDoorOpenFrame_ = 0;
    int32_t autoDoorOpenFullFrame_ = 0;
    bool existRegiClerk_ = false;
    int32_t shopCustomerLimit_ = 2;
    int32_t nowComeCustomerAmount_ = 0;
    int32_t paperSnowOn_ = 0, snowOn_ = 0, rainOn_ = 0;
    // The eaten sweet's offsets per eat-in table, as long as the world
    // tables' eatSucretPosX.
    Arr<int32_t, 30> drawEatSucretPosX_1{}, drawEatSucretPosX_2{}, drawEatSucretPosX_3{},
        drawEatSucretPosX_4{};
    int32_t shutter_x = 0, shutter_y = 0, trackX = 0, popY = 0, oldPopY = 0, newPopY = 0;
};

// Popularity of the shop with the six customer groups.
struct Popularity {
    int32_t shopPopChild_man_ = 0, shopPopChild_woman_ = 0, shopPopYoung_man_ = 0,
            shopPopYoung_woman_ = 0, shopPopElder_man_ = 0, shopPopElder_woman_ = 0;
    int32_t shopPopChild_man_Boost = 0, shopPopChild_woman_Boost = 0, shopPopYoung_man_Boost = 0,
            shopPopYoung_woman_Boost = 0, shopPopElder_man_Boost = 0, shopPopElder_woman_Boost = 0;
    int32_t popular_ = 0, popularBoost_ = 0;
    Arr<int32_t, 86> checkFirstComeInCustomer_{};
};

// Recipes and materials.
struct Recipes {
    static constexpr int32_t RECIPE_ALL = 96;
    static constexpr int32_t MAX_RECIPE_AMOUNT = 12;
    static constexpr int32_t NEW_RECIPE_NOT_FIND = 0;
    static constexpr int32_t NEW_RECIPE_FINAL = 1;
    static constexpr int32_t NEW_RECIPE_FIND = 7;
    int32_t expandRecipeMaxAmount_ = 0;
    // The 162 master material pieces (index = id), held as objects because
    // the sweets sit above this folder: sweets::MaterialList gives them typed.
    std::vector<core::Ref<core::Object>> materialAll_;
    Arr<bool, 162> availList_{};  // the player owns material id i
    Arr<bool, 162> newList_{};
    Arr<int32_t, 162> showAvailMaterialGet_{};
    Arr<int32_t, 162> materialInterest_{};  // 100 each once the screen first initialises
    Arr<int32_t, 162> newRecipeDiscover{};
    Arr<bool, 23> discoverComboList_{};
    bool setSweetsNow_ = false;
    int32_t selectShelf_ = 0;
    // Filled by the world tables (production-area multipliers, then 10000).
    Arr<double, 11> lv_exp_mag = tables::kLvExpMag;
};

// Items, production areas and staff.
struct Production {
    static constexpr int32_t DOUGH_PRODUCT = 50;
    Arr<int32_t, 95> shop_item_stock{};
    Arr<int32_t, 63> haveEquipItemAll_{};
    Arr<int32_t, 63> haveStockItemAll_{};
    Arr<int32_t, 11> productionLv_{};
    Arr<int32_t, 11> productionNeedExpVolume_{};
    Arr<int32_t, 11> productionNeedExpTaste_{};
    Arr<int32_t, 11> productionNeedExpFlavor_{};
    Arr<bool, 11> prouctionAvailable_{};
    int32_t newProductionMessage_ = 0;
    int32_t newProductionMakePointInfo = 0;
    int32_t doughProductGauge_ = 0;
    int32_t makingSpeedSum_ = 0;
    Arr<int32_t, 6> clerkManage_ = Filled<int32_t, 6>(-1);
    Arr<int32_t, 20> availableClerkList_{1,   2,   3,   4,   -5,  -6,  -7,  -8,  -9,  -10,
                                         -11, -12, -13, -14, -15, -16, -17, -18, -19, -20};
    int32_t clerkSelectNow2_ = 0;
};

// Management, sales and business commands.
struct Management {
    static constexpr int32_t INVEST_ANAVAILABLE = 0;
    static constexpr int32_t INVEST_AVAILABLE = 1;
    static constexpr int32_t INVEST_USED = 2;
    static constexpr int32_t INVEST_COUNT_START = 3;
    static constexpr int32_t INVEST_COUNT_END = 103;
    static constexpr int32_t SALE_TIME_CONCOUR = 800;
    static constexpr int32_t SALE_TIME_HALF_PRICE = 300;
    static constexpr int32_t TIME_COFFEE = 300;
    static constexpr int32_t TIME_PRICE_UP = 300;
    static constexpr int32_t BOTTOM_DATA_MODE_MENU = 0;
    static constexpr int32_t BOTTOM_DATA_MODE_EIGYOU = 1;
    Arr<int32_t, 52> investAvailable_{};
    Arr<int32_t, 52> investAddFlag_{};
    int32_t nowInvestAmount_ = 0;
    Arr<int32_t, 52> nowInvestIdOrder_{};
    Arr<int32_t, 52> investAvailableIdOrder_{};
    Arr<bool, 25> developAvailableList_{};
    Arr<int32_t, 12> salesAll2_{};  // 2147483647 marks a month without data
    bool salesNow_ = false;
    int32_t sale_concour_ = 0, sale_halfPrice_ = 0, coffeeTime_ = 0, priceUpTime_ = 0;
    bool bottom_command_show = false;
    int32_t bottom_command_frame = 0, command_select = 0, command_off_y = 0;
    int32_t beforeSelectCommand_ = -1, nowSelectCommand_ = -1;
    bool thisCommandIgnore = false, showCommandEffect_ = false;
    int32_t nowBottomInfoMode = BOTTOM_DATA_MODE_MENU;
    int32_t showEigyouInfo = 0;
    int32_t monthNewsFrame_ = 0;
    int32_t drawSalesInfoFlag_ = 0;  // frames the sale notice still shows
    String drawSalesName_{u"お菓子"};
    int32_t drawSalesAmount_ = 0, drawSalesPrice_ = 0, drawSalesKind_ = 0, drawSalesTrend_ = 0;
    int32_t doCheckNewCustomer_ = 0;  // new-customer notices still to show
};

// Contests and the hall of fame.
struct Contests {
    static constexpr int32_t CONCOURS_ALL = 24;
    Arr<int32_t, CONCOURS_ALL> availConcours_{};
    int32_t nowConcourId_ = 0, nowConcourLv_ = 0;
    bool contestNow_ = false, ExamNow_ = false;
    int32_t getDendouMedal_ = 0;
    bool dendouFailed_ = false;
    int32_t denChocoNeed_ = 0, denFruitNeed_ = 0, denHeightNeed_ = 0, denWahuuNeed_ = 0,
            denSweetNeed_ = 0, denTexHardNeed_ = 0, denTexSoftNeed_ = 0, denColorNeed_ = 0,
            denBitterNeed_ = 0, denCreamNeed_ = 0, denHotNeed_ = 0, denColdNeed_ = 0,
            denRichNeed_ = 0, denGorgeousNeed_ = 0, denSimpleNeed_ = 0;
    Arr<int32_t, 15> survivalSeekNow_{};
    int32_t addTurn = 0;
};

// Travelling sales (the trip's events and logs are the trip's own part).
struct Travel {
    static constexpr int32_t TRESURE_AMOUNT_MAX = 50;
    static constexpr int32_t TRESURE_KIND_EVENT = 0;
    static constexpr int32_t TRESURE_KIND_MEDAL = 1;
    static constexpr int32_t TRESURE_KIND_ITEM = 2;
    Arr<int32_t, TRESURE_AMOUNT_MAX> tresureEventKind_{};
    Arr<int32_t, TRESURE_AMOUNT_MAX> tresureEventParam_{};
    Arr<int32_t, TRESURE_AMOUNT_MAX> tresureEventActTime_{};
    Arr<int32_t, TRESURE_AMOUNT_MAX> tresureEventRare_{};
    int32_t prepareMakeTresureResult_ = 0;
    // Items found per place: the rows are sized by the trip tables.
    std::vector<std::vector<bool>> moveSellDiscoverItem_;
    std::vector<std::vector<bool>> moveSellDiscoverItemTemp_;
    Arr<bool, 97> moveSellDiscoverCustomer_{};
    int32_t moveSucret1_recipeId = -1, moveSucret2_recipeId = -1, moveSucret3_recipeId = -1;
    Arr<int32_t, 99> moveSaleNeedExp_ = tables::kMoveSaleNeedExp;
    int32_t nowMoveStartFrame_ = -1, nowMoveEndFrame_ = -1;
    int32_t now_mail_order = -1;
    int32_t beforeTresureWait_ = 0;
    bool showMailOrderResult_ = false;
    bool moveSalesFailed_ = false, moveSalesSuccessed_ = false;
    int32_t moveSalesFailedBefore_ = 0;
    int32_t getTresureMedal_ = 0;
    int32_t moveEquipItemCharmSum_ = 0, moveEquipItemKutikomiSum_ = 0, moveEquipItemStaminaSum_ = 0;
    int32_t EVENT_OCCUR_PER_TIME = 3;
    bool event_minute_to_second = false;
    bool showMoveSellInfo_ = false;
    bool showTresureEventNow_ = false;
    String tresureItemBuf{u""};
    int32_t tresureItemBufTime = 0, tresureRareBuf = 0, tresureItemBufWait = 0, tresureIconBuf = 0;
    Arr<int32_t, 132> jump_tresure_item_y = tables::kJumpTresureItemY;
    Arr<int32_t, 152> tresure_off_x = tables::kTresureOffX;
    bool addNewMoveItem_ = false;
    bool buyAmount2bai_ = false;
    Arr<int32_t, 2> addEvent_{};
};

// The recipe lab's board game.
struct BoardGame {
    bool sugorokuNow_ = false;
    bool sugorokuReserverStart_ = false;
    int64_t sugorokuTimeEla_ = -1;
    bool sugorokuNormaClear_ = false;
    int32_t sugorokuNeedMakePoint_ = 0, sugorokuRewardPoint_ = 0, sugorokuFrame_ = 0;
    int32_t tiyokoPointNorma_ = 200, tiyokoHavePoint_ = 0;
    int32_t nowSugorokuLoop_ = 0, nowSugorokuMasu_ = 0, zureMasu_ = 0, zureFrame_ = -1;
    int32_t zureMasuScrollAll_ = 0, beforeZureMasuScrollAll_ = 0, zureMasuScrollTempSum_ = 0;
    int32_t sugorokuHatenaAllRandomMag_ = 0, sugorokuHatenaAllRandomPlus_ = 0,
            sugorokuHatenaAllRandomMinus_ = 0, sugorokuHatenaAllRandomPlusMinus1_ = 0,
            sugorokuHatenaAllRandomPlusMinus2_ = 0, sugorokuHatenaAllRandomJP_ = 0;
    int32_t thisTurnSaikoro_ = 0;
    Arr<int32_t, 6> diceStock_{};
    int32_t actWaitDiceCount_ = 0, sugorokuJpPoint_ = 0;
    Arr<bool, 6> sugorokuJPMapSafe_{};
    int32_t zureJPMasuScrollTempSum_ = 0, zureJPMasuScrollAll_ = 0, sugorokuJpPointBefore_ = 0;
    int32_t JPDiceRest_ = 0, tempRestMedalDraw_ = 0, tempRestUpMetal_ = 0, tempRestUpMetalVal_ = 0;
    // Not saved.
    bool sugorokuStartRealtime_ = true;
    Arr<int32_t, 50> sugorokuMap_ = tables::kSugorokuMap;
    Arr<int32_t, 60> sugorokuMapRandomStopFrame_{};
    Arr<int32_t, 60> sugorokuMapRandomStopColor_{};
    Arr<int32_t, 60> sugorokuMapRandomStopKind_{};
    Arr<int32_t, 6> sugorokuJPMap_ = tables::kSugorokuJPMap;
    bool showBeJPMode_ = false;
    int32_t plusAmount = 0, showPlusAmountFrame_ = 0;
    bool sugorokuLoopExtendEffect_ = false;
    int32_t tiyokoJumpFrame_ = 0, tiyokoSadFrame_ = 0, tiyokoFrame_ = 0, tiyokoState_ = 0;
    bool sugorokuHealNow_ = false, sugorokuGameOverCheck_ = false;
    Arr<int32_t, 20> jpEffect_{};
    Arr<int32_t, 20> jpEffectDir_{};
    Arr<double, 20> jpEffectX_{};
    Arr<double, 20> jpEffectY_{};
    bool drawUpJPEffect_ = false;
    int32_t continueMakePoint = 0;
    bool sugorokuDialog = false;
};

// The "new" marks: the shown one and the one collected since the last swap.
struct NewMarks {
    Arr<bool, 52> newFlagInvest_{}, newTempFlagInvest_{};
    Arr<bool, 95> newFlagShop_{}, newTempFlagShop_{};
    Arr<bool, 24> newFlagConcour_{}, newTempFlagConcour_{};
    Arr<bool, 162> newFlagMaterial_{}, newTempFlagMaterial_{};
    Arr<bool, 11> newFlagProduction_{}, newTempFlagProduction_{};
    Arr<bool, 86> newFlagKyaku_{}, newTempFlagKyaku_{};
    Arr<bool, 86> newFlagClerk_{}, newTempFlagClerk_{};
    Arr<bool, 8> newFlagInteriorYane_{}, newTempFlagInteriorYane_{};
    Arr<bool, 8> newFlagInteriorHisashi_{}, newTempFlagInteriorHisashi_{};
    Arr<bool, 8> newFlagInteriorHashira_{}, newTempFlagInteriorHashira_{};
    Arr<bool, 8> newFlagInteriorGenkan_{}, newTempFlagInteriorGenkan_{};
    Arr<bool, 8> newFlagInteriorKadan_{}, newTempFlagInteriorKadan_{};
    Arr<bool, 8> newFlagInteriorShutter_{}, newTempFlagInteriorShutter_{};
    Arr<bool, 8> newFlagInteriorTable_{}, newTempFlagInteriorTable_{};
    Arr<bool, 9> newFlagInteriorInnerShop_{}, newTempFlagInteriorInnerShop_{};
    bool swapAllNewFlag_ = false;

    // A mark made while a window is open stays pending until the shop screen
    // ticks after a request (SetUpdateNewFlag), so it never lights up inside
    // the window that found it. An id outside its array is logged and ignored.
    // Nothing calls the SetNew setters or CheckNewConcourId: a mark is only
    // ever shown through its pending one, and no list asks for a contest's.
    void SetTempNewInvest(int32_t id);
    // Nothing calls it.
    void SetNewInvest(int32_t id);
    bool CheckNewInvestId(int32_t id) const;
    void DeleteNewInvest(int32_t id);
    bool CheckNewInvestExist() const;
    void SetTempNewShop(int32_t id);
    // Nothing calls it.
    void SetNewShop(int32_t id);
    bool CheckNewShopId(int32_t id) const;
    void DeleteNewShop(int32_t id);
    bool CheckNewShopExist() const;
    void SetTempNewConcour(int32_t id);
    // Nothing calls it.
    bool CheckNewConcourId(int32_t id) const;
    void DeleteNewConcour(int32_t id);
    bool CheckNewConcourExist() const;
    void SetTempNewMaterial(int32_t id);
    // Nothing calls it.
    void SetNewMaterial(int32_t id);
    bool CheckNewMaterialId(int32_t id) const;
    void DeleteNewMaterial(int32_t id);
    bool CheckNewMaterialExist() const;
    void SetTempNewProduction(int32_t id);
    // Nothing calls it.
    void SetNewProduction(int32_t id);
    bool CheckNewProductionId(int32_t id) const;
    void DeleteNewProduction(int32_t id);
    bool CheckNewProductionExist() const;
    void SetTempNewKyaku(int32_t id);
    // Nothing calls it.
    void SetNewKyaku(int32_t id);
    bool CheckNewKyakuId(int32_t id) const;
    void DeleteNewKyaku(int32_t id);
    bool CheckNewKyakuExist() const;
    void SetTempNewClerk(int32_t id);
    // Nothing calls it.
    void SetNewClerk(int32_t id);
    bool CheckNewClerkId(int32_t id) const;
    void DeleteNewClerk(int32_t id);
    bool CheckNewClerkExist() const;
    // Interior styles are shown at once (AppData::EnableInterior).
    bool CheckNewInteriorGenkanExist() const;
    bool CheckNewInteriorHashiraExist() const;
    bool CheckNewInteriorHisashiExist() const;
    bool CheckNewInteriorInnerShopExist() const;
    bool CheckNewInteriorKadanExist() const;
    bool CheckNewInteriorShutterExist() const;
    bool CheckNewInteriorTableExist() const;
    bool CheckNewInteriorYaneExist() const;
    bool CheckNewInteriorExist() const;

    void SetUpdateNewFlag() { swapAllNewFlag_ = true; }
    // Runs every shop tick: without a request it is one flag test.
    void SwapAllTempNewFlag() {
        if (swapAllNewFlag_)
            SwapAllPending();
    }
    void InitAllNewIcon();

  private:
    void SwapAllPending();
};

// One friend's shop as shown (the friends' sweets are the sweets' part).
struct FriendShop {
    int32_t head = -1, upper = -1, lower = -1;
    String name{u""};
    String shopName{u""};
    Arr<int32_t, 8> interior{};
    int32_t dendouPoint = 0;
    int32_t friendId = -1;
};

// Friends' shops: friendN_head .. friendN_friendId are friends_[N - 1].
struct Friends {
    Arr<FriendShop, 10> friends_{};
    int32_t myself_head = -1, myself_upper = -1, myself_lower = -1;
    int32_t myselfDendouPoint = 0;
    String myself_shopName{u"てすてす店"};
    int32_t friendUseCount_ = 0;
    bool invalidFriendLoad_ = false;
};

// Interior and remodel.
struct Interior {
    int32_t tempInteriorGenkan_ = -1, tempInteriorYane_ = -1, tempInteriorInnerShop_ = -1,
            tempInteriorHashira_ = -1, tempInteriorHisashi_ = -1, tempInteriorShutter_ = -1,
            tempInteriorKadan_ = -1, tempInteriorTable_ = -1;
    bool nowReformMode_ = false;
    int32_t reformSelect_ = -1;  // the remodel part selected, 0..7
};

// Ambient animation slots.
struct Ambient {
    static constexpr int32_t BLOSSOM_LIMIT = 20;
    static constexpr int32_t TYOUTYO_LIMIT = 10;
    static constexpr int32_t VAR_PASS_LIMIT = 20;
    static constexpr int32_t SUZUME_LIMIT = 20;
    Arr<int32_t, BLOSSOM_LIMIT> blossom_{}, blossomX_{}, blossomY_{};
    Arr<int32_t, TYOUTYO_LIMIT> tyoutyo_{}, tyoutyoX_{}, tyoutyoY_{}, tyoutyoDir_{},
        tyoutyoColor_{};
    Arr<int32_t, VAR_PASS_LIMIT> varPass_{}, varPassY_{}, varPassKind_{};
    Arr<double, VAR_PASS_LIMIT> varPassX_{}, varPassSpeed_{}, varPassDir_{};
    Arr<int32_t, 4> VAR_PASS_ANIM_SPEED{4, 2, 4, 4};
    Arr<int32_t, SUZUME_LIMIT> suzume_{}, suzumeAct_{}, suzumeStayTime_{}, suzumeBirthX_{},
        suzumeBirthY_{}, suzumeEndX_{}, suzumeEndY_{}, suzumeFlyAwayX_{}, suzumeFlyAwayY_{},
        suzumeDir_{};
    Arr<double, SUZUME_LIMIT> suzumeX_{}, suzumeY_{};
};

// Interaction state of the shop screen (not saved).
struct Interaction {
    static constexpr int32_t EFFECT_USE_MONEY = 0;
    static constexpr int32_t EFFECT_SATISFACTION = 1;
    static constexpr int32_t EFFECT_EMPTY = 2147483647;
    bool mainMenuOn_ = false;
    int32_t mainMenuSelect_ = -1, subMenuSelect_ = -1, nowMainMenuTouchIn_ = -1,
            nowAndroidMenuSelect_ = -1;
    bool notTouchShowMainMenu_ = false, openMenuNow_ = false;
    int32_t touchXNow = 0, touchYNow = 0;
    int32_t touchHuman_ = -1;  // index of the touched person; -1 none
    int32_t touchHumanTime = 0;
    int32_t nowTouchSelectIn_ = -1, nowTouchSelectOut_ = -1, beforeSelectShelf = -1,
            nowSelectShelf = -1;
    bool selectChelfFlag_ = false, beforeSelectChelfFlag_ = false;
    bool selectChelfRealTime_ = true;
    bool infoViewNow_ = false;
    int32_t flashShopArea_ = 0;  // ticks the shop-area flash stays
    bool beforeMakeSantiInfo_ = false;
    Arr<int32_t, 32> effect_ = Filled<int32_t, 32>(EFFECT_EMPTY);
    Arr<int32_t, 32> effectValue_{};
    Arr<int32_t, 32> effectFrame_{};
    int32_t makeCoffeeEffect = 0;  // ticks left of the coffee-making flash
    int32_t makeHealMakePointEffect = 0, showMakePoint_ = 0;  // frames left
    bool useTicketToHealMakePoint_ = false, useTicketToHealMakePoint2_ = false;
    bool reservDialogHealMakePoint_ = false, reservDialogContinue_ = false;
    int32_t ANDROID_Y_ADJUST = -10;
    int32_t android_zureY = 0;
    bool drawMenuBlack = true;
    bool alphaEnable_ = true;
    bool notDraw_ = false;
    bool showLikeIcon_ = true;
    bool drawRealTimeData_ = true;
    bool logTopToDown_ = true;
    int32_t rankingNow_ = 0;
    int32_t countGatyaAvail_ = 0;
    bool getEvolveTicket_ = false;
    bool nowAddMaterialToReserv_ = false;
    int32_t RESET_TIME = 200;
    Arr<int32_t, 64> retGetAvail{};
    Arr<int32_t, 162> disc_ret{};
    Arr<int32_t, 3> p_ret{};
};

// Developer switches, read only where a debug build turns them on.
struct Developer {
    bool drawDebugInfo_ = true, drawDebugMemory_ = false;
    int32_t debugSleepTime_ = 0;
    int32_t debugSleepTimeShow_ = 0;  // frames the offline-time notice shows
    bool timeChangeEnable_ = true;
    int64_t timeChangeValue_ = 0;  // milliseconds added to the device clock
    bool dendouEasy_ = false, admobOff_ = false;
    bool enableAllUpdate_ = false, enableHumanUpdate_ = false, enableShelfUpdate_ = false,
         enableSweetsUpdate_ = false, enableDoughUpdate_ = false;
    bool enableDrawAll = false, enableDrawTable = false, enableDrawZSort = false;
    bool debugKey_ = false, winConcourForce_ = false, debugFPS_ = false;
    bool allShelfFullCharge_ = false, debugExpMax_ = false;
    int32_t changeConcourLv = 0;
    bool debugSoundTestMode_ = false;
    int32_t debugSoundCategory_ = 0, debugSoundBgmSelect_ = 0, debugSoundSeSelect_ = 0;
    bool debugCustomerLv_ = false;
    int32_t debugCustomerSelect_ = 0;
    bool debugSeeCustomer_ = false;
    int32_t debugSeeCustomerSelect_ = 0;
    bool debugDrawRivalSweets_ = false;
    int32_t debugDrawRivalSweetsSelect_ = 0;
    bool debugDrawLikeIcon_ = false, debugDraw_ = false, debugRegiConfig_ = false;
    bool padDebugShow_ = false, allWeekly_ = false, allMenuOpen_ = false;
    bool frameSkipNow_ = false, frameSkipEnable_ = false;
    int32_t slowFrame_ = 0;
    int32_t slowStep_ = 4;
    Arr<int64_t, 20> checkTime_{};  // checkTime_1 .. checkTime_20
    int64_t checkTime_start = 0;
    int32_t debugCheckCount = 0;
    int32_t TEST_money_apper_frame = 37, TEST_money_frame = 30, TEST_ozigi_frame = 21,
            TEST_regi_time = 50, TEST_ozigi_end_frame = 12;
};

// The story flags and the countdowns.
struct Story {
    static constexpr int32_t FLAG_CHECK_NEW_GATYA = 157;
    static constexpr int32_t FLAG_ALL = 168;
    static constexpr int32_t DELAY_ALL = 18;
    Arr<bool, FLAG_ALL> flag_list{};
    Arr<int16_t, DELAY_ALL> delay_time_list{};

    bool GetFlag(Flag f) const { return flag_list[size_t(f)]; }
    void SetFlag(Flag f, bool on = true) { flag_list[size_t(f)] = on; }
    int16_t GetDelay(Delay d) const { return delay_time_list[size_t(d)]; }
    void SetDelay(Delay d, int32_t ticks) { delay_time_list[size_t(d)] = int16_t(ticks); }
    // By number, as stored games and windows give them; outside the table
    // an IndexOutOfRangeException.
    bool GetFlag(int32_t index) const;
    void SetFlag(int32_t index, bool on);
    // Nothing calls these two; the tests do.
    int16_t GetDelay(int32_t index) const;
    void SetDelay(int32_t index, int32_t ticks);

    // Nothing calls these two; the tests do.
    static std::string_view FlagName(Flag f);
    static std::string_view DelayName(Delay d);
};

}  // namespace world

// Whether the game record keeps a field: yes, no, read on load only
// (shelfReserve_), or some of a bookkeeping set (the record's layout says which).
enum class Saved : uint8_t { No, Yes, ReadOnLoad, Partly };

struct WorldField {
    std::string_view group;
    std::string_view name;
    Saved saved;
};

struct WorldState : world::Bookkeeping,
                    world::ShopFloor,
                    world::Popularity,
                    world::Recipes,
                    world::Production,
                    world::Management,
                    world::Contests,
                    world::Travel,
                    world::BoardGame,
                    world::NewMarks,
                    world::Friends,
                    world::Interior,
                    world::Ambient,
                    world::Interaction,
                    world::Developer,
                    world::Story {
    // Shop screen states.
    static constexpr int32_t STATE_MAIN = 0;
    static constexpr int32_t STATE_SET_SWEETS = 1;
    static constexpr int32_t STATE_INFO_VIEW = 2;
    static constexpr int32_t STATE_SELECT_SHELF = 3;
    static constexpr int32_t STATE_PREPARE = 4;
    static constexpr int32_t VIEW_X = 0;
    static constexpr int32_t VIEW_Y = 24;
    static constexpr int32_t TREND_WAYOU = 0, TREND_SWEET = 1, TREND_CALORY = 2, TREND_COLOR = 3,
                             TREND_TYPE = 4, TREND_TEMPER = 5, TREND_APPEAR = 6, TREND_TASTE = 7,
                             TREND_SCENT = 8;
    static constexpr int32_t REWARD_RANDOM = -1, REWARD_MATERIAL = 1, REWARD_SUGAR_POINT = 9;
    static constexpr int32_t ALL_CHARACTER_AMOUNT = 86;
    static constexpr int32_t ADD_CHARACTER_AMOUNT = 14;
    static constexpr int32_t CLERK_NO_1_ID = 1, CLERK_NO_20_ID = 20;
    static constexpr int32_t LIMIT_RIGHT = 260, LIMIT_LEFT = -40;
    static constexpr int32_t OVEN0_X = 59, OVEN1_X = 91, OVEN2_X = 123, OVEN3_X = 155;
    static constexpr int32_t OVEN0_Y = 62, OVEN1_Y = 62, OVEN2_Y = 62, OVEN3_Y = 62;
    static constexpr int32_t DOUGH_X = 27, DOUGH_Y = 62;
    static constexpr int32_t MEDAL_LIMIT_WARN = 800;
    static constexpr int32_t SLOT_3_LEVEL = 1, SLOT_4_LEVEL = 14, SLOT_5_LEVEL = 33;
    static constexpr int32_t AUTO_DOOR_FRAME_MAX = 20, AUTO_DOOR_FULL_FRAME_MAX = 10;

    // The first values of a new process, which Reset() gives again.
    WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;
    ~WorldState();

    // The process's world state, made on first use. Inline, as every shop
    // object asks for it every tick: a test and a load, the making out of line.
    static WorldState& Get() { return current_ ? *current_ : Make(); }
    // The game-record loader builds a whole new world aside and swaps it in;
    // the one it replaces is handed back (a failed load puts it back).
    static std::unique_ptr<WorldState> Swap(std::unique_ptr<WorldState> next);
    // A fresh one with every default (tests, a full reset).
    static void Reset();
    static void Rebuild() { Reset(); }

    // The part of type T, made on first use and owned by this world. The
    // folders above this one keep their typed fields there.
    template <class T>
    T& Part() {
        void* key = &KeyOf<T>;
        // The floor asks for its parts per person: the place found last is
        // tried first (every world makes its parts in about the same order).
        const size_t hint = HintOf<T>.load(std::memory_order_relaxed);
        if (hint < parts_.size() && parts_[hint].key == key)
            return *static_cast<T*>(parts_[hint].ptr);
        for (size_t i = 0; i < parts_.size(); ++i)
            if (parts_[i].key == key) {
                HintOf<T>.store(i, std::memory_order_relaxed);
                return *static_cast<T*>(parts_[i].ptr);
            }
        T* made = new T();
        parts_.push_back(PartSlot{key, made, [](void* p) { delete static_cast<T*>(p); }});
        HintOf<T>.store(parts_.size() - 1, std::memory_order_relaxed);
        return *made;
    }

    // GameForm::AddAvailConcour: a closed contest opens at level 1 with a
    // pop-up and a new mark; an open one is left as it is.
    void AddAvailConcour(int32_t id);
    // GameForm::SetInvestAvailable_: the plan becomes available whatever it held.
    void SetInvestAvailable_(int32_t id);
    // GameForm::StartInvestDevelopCount: the plan is being carried out.
    void StartInvestDevelopCount(int32_t id) {
        if (id >= 0 && size_t(id) < investAvailable_.size())
            investAvailable_[size_t(id)] = INVEST_COUNT_START;
    }
    void SetAutoSave() { autoSave_ = true; }
    // The sales campaigns running now (GameForm::GetNowSales), 0..2.
    int32_t NowSales() const { return int32_t(sale_halfPrice_ > 0) + int32_t(sale_concour_ > 0); }
    // The lottery's badge is its story flag (AppData::CheckNewGatya).
    bool CheckNewGatyaExist() const { return flag_list[FLAG_CHECK_NEW_GATYA]; }

    // Every field of this struct with its group and whether the game
    // record keeps it (the parts above list theirs with them).
    // Nothing calls it; the tests do.
    static std::span<const WorldField> Fields();

  private:
    struct PartSlot {
        void* key;
        void* ptr;
        void (*destroy)(void*);
    };
    template <class T>
    static inline char KeyOf = 0;
    template <class T>
    static inline std::atomic<size_t> HintOf{0};
    std::vector<PartSlot> parts_;

    static WorldState& Make();
    // The held world (owned in WorldState.cpp), or null before the first use.
    static inline WorldState* current_ = nullptr;
};

}  // namespace game::state
