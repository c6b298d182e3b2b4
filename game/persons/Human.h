#pragma once
// One person on the shop floor: every customer, clerk and hall-of-fame judge.
// A plain record whose fields come in groups by concern (one base struct
// each, every field reachable as human.field), the shared constants, the
// behaviour-script queue and its interpreter, walking and the saved record.
// The values every person shares live in the world (FloorShared) and reset
// with it; the fixed tables are game/floor/HumanTables.h.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "framework/core/IntMath.h"
#include "framework/core/String.h"
#include "game/data/effect/Effect.h"
#include "game/data/effect/EffectList.h"
#include "game/save/SaveParts.h"
#include "game/sweets/Sweets.h"

namespace game::data {
class Character;
}  // namespace game::data

namespace game::sweets {
class Material;
}  // namespace game::sweets
namespace game::state {
class Paint;
}
namespace tovel::vanta::ui {
class Graphics;
class ResourceManager;
}  // namespace tovel::vanta::ui

namespace game::persons {

// The queue's empty cell.
inline constexpr int32_t kScriptEmpty = 2147483647;

// The behaviour-script commands, with their saved values.
enum Scr : int32_t {
    SCR_WAIT = 0,
    SCR_MOVE = 1,
    SCR_PICK_SUCRET = 2,
    SCR_BUY = 3,
    SCR_GO_HOME = 4,
    SCR_MOVE_SHELF = 5,
    SCR_MOVE_REGI = 6,
    SCR_SET_EFFECT = 7,
    SCR_SET_FUKIDASHI = 8,
    SCR_CLERK_PATROL = 9,
    SCR_MOVE_SHELF_CHARGE = 10,
    SCR_MOVE_SEEK_SHELF = 11,
    SCR_SEEK_SHELF = 12,
    SCR_TAKE_STOCK = 13,
    SCR_MOVE_ENTRANCE = 14,
    SCR_WAIT_DOOR = 15,
    SCR_MOVE_REGI_RECEPTION = 16,
    SCR_CLERK_COOKING = 17,
    SCR_MOVE_MAKE_SUCRET = 18,
    SCR_MOVE_CARRY_SUCRET = 19,
    SCR_MOVE_RETURN_COCKROOM = 20,
    SCR_CLERK_COOKING_WAIT = 21,
    SCR_CLERK_OVEN_IN = 22,
    SCR_MOVE_OVEN_AND_OPEN = 23,
    SCR_TAKE_DOUGH = 24,
    SCR_MOVE_STOCK = 25,
    SCR_GO_AND_TAKE_STOCK = 26,
    SCR_GO_TABLE_AND_EAT = 27,
    SCR_EAT = 28,
    SCR_WAIT_ATTACK = 29,
    SCR_DENDOU_ORDER = 30,
    SCR_DENDOU_SAITEN = 31,
};

// Speech-balloon ids (no balloon has the id 67).
enum Fukidashi : int32_t {
    FUKIDASHI_URIKIRE,
    FUKIDASHI_KOREDA,
    FUKIDASHI_KOREKORE,
    FUKIDASHI_TVDEMITA,
    FUKIDASHI_IIKAORI,
    FUKIDASHI_ZEPPIN,
    FUKIDASHI_UUN,
    FUKIDASHI_TANOSIMI,
    FUKIDASHI_GANBARUZO,
    FUKIDASHI_ARIGATOU,
    FUKIDASHI_KONEKONE,
    FUKIDASHI_YOTTO,
    FUKIDASHI_ATUINAA,
    FUKIDASHI_SAMUINAA,
    FUKIDASHI_HOO,
    FUKIDASHI_OLU,
    FUKIDASHI_MOGUMOGU,
    FUKIDASHI_DOKIDOKI,
    FUKIDASHI_IITENKI,
    FUKIDASHI_OO,
    FUKIDASHI_UTUKUSII,
    FUKIDASHI_OISISOU,
    FUKIDASHI_KANPEKI,
    FUKIDASHI_MOUTYOI,
    FUKIDASHI_PAKUPAKU,
    FUKIDASHI_GOKURI,
    FUKIDASHI_SAIKOU,
    FUKIDASHI_HEITEN,
    FUKIDASHI_OTUKARE,
    FUKIDASHI_OMIYAGE,
    FUKIDASHI_IIMAME,
    FUKIDASHI_SYUWAA,
    FUKIDASHI_IIKIZI,
    FUKIDASHI_YASUI,
    FUKIDASHI_MATAKOYOU,
    FUKIDASHI_KONDERU,
    FUKIDASHI_SAKU,
    FUKIDASHI_HUWA,
    FUKIDASHI_ATITI,
    FUKIDASHI_HINYARI,
    FUKIDASHI_AMASUGIRU,
    FUKIDASHI_HERUSII,
    FUKIDASHI_TAKASUGIRU,
    FUKIDASHI_OISII,
    FUKIDASHI_YATTAA,
    FUKIDASHI_KANDOUSITA,
    FUKIDASHI_TENGOKUDA,
    FUKIDASHI_GOKUJOUHAAMONII,
    FUKIDASHI_MANPUKU,
    FUKIDASHI_NAKANAKA,
    FUKIDASHI_IINE,
    FUKIDASHI_KINIITTA,
    FUKIDASHI_NIKONIKO,
    FUKIDASHI_KAEROU,
    FUKIDASHI_MUMUU,
    FUKIDASHI_OSIKATTA,
    FUKIDASHI_MUGON,
    FUKIDASHI_OHAYOU,
    FUKIDASHI_HUUTUKARETA,
    FUKIDASHI_GANBATTA,
    FUKIDASHI_OTUKARESAMA,
    FUKIDASHI_NARUHODO,
    FUKIDASHI_HUMUHUMU,
    FUKIDASHI_HENKANASHI,
    FUKIDASHI_OYATSU,
    FUKIDASHI_HARAPEKO,
    FUKIDASHI_HAYASUGITA,
    FUKIDASHI_MADAKANA = 68,
};
static_assert(FUKIDASHI_HAYASUGITA == 66);

// What a person likes (a judge's wishes, the like slots).
enum LikeKind : int32_t {
    LIKE_KIND_NOTHING = -1,
    LIKE_KIND_SWEET = 0,
    LIKE_KIND_CHOCOLATE,
    LIKE_KIND_HUWAHUWA,
    LIKE_KIND_SAKUSAKU,
    LIKE_KIND_WAHUU,
    LIKE_KIND_HEIGHT,
    LIKE_KIND_FRUITY,
    LIKE_KIND_HEALTHY,
    LIKE_KIND_BITTER,
    LIKE_KIND_CREAM,
    LIKE_KIND_HOT,
    LIKE_KIND_COLD,
    LIKE_KIND_RICH,
    LIKE_KIND_COLORFUL,
    LIKE_KIND_GORGEOUS,
    LIKE_KIND_SIMPLE,
    LIKE_KIND_ALL,
};

// One row of the queue: command, argument a, argument b, speed.
using ScriptRow = std::array<int32_t, 4>;

// The queue's rows, inline: 32 in use after construction, 128 once a saved
// record held more.
struct ScriptQueue {
    static constexpr int32_t ROWS = 32, LONG_ROWS = 128;
    std::array<ScriptRow, LONG_ROWS> rows{};
    int32_t capacity = ROWS;
    ScriptRow& operator[](int32_t i) { return rows[size_t(i)]; }
    const ScriptRow& operator[](int32_t i) const { return rows[size_t(i)]; }
};

// How a command ends: the row stays and the update ends; the row is done and
// the next one runs now; the row is done and the update ends.
enum class ScriptStep { Hold, Continue, End };

namespace person {

using core::String;

// What the passes over the whole pool read, several times a tick: the first
// part for every person, present or not, shares the object's first cache line
// with its vtable pointer; the rest, read for the customers that pass the
// first tests, fills the next line. A pass so costs one or two lines a person
// rather than five or six spread over the record.
struct Hot {
    int32_t state_ = 1;
    int32_t money_lv_ = 1;
    int32_t comeAmountLimit_ = 0;
    int32_t regiWaitCount_ = 0;
    int32_t waitRegiNowCount_ = 0;
    bool exist_ = false, flagClerk_ = false;
    bool enterShopNow_ = false, goHomeNow_ = false;
    data::effect::EffectList effectBurst_;

    int32_t nowShelfID_ = 0;
    int32_t purchaseAmount_ = 0;
    int32_t eatTime_ = 0;
    int32_t iamRegiNow_ = 0;
    int32_t requestLvA_ = 0, requestLvB_ = 0, requestLvC_ = 0, requestLvD_ = 0;
    bool requestDoneA_ = false, requestDoneB_ = false, requestDoneC_ = false, requestDoneD_ = false;
};

struct Identity {
    int32_t id_ = 0;
    int32_t type_ = 0;                        // TYPE_ ...; nothing sets it, it is saved
    const data::Character* chara_ = nullptr;  // the bound master row, not owned
    String name_{u""};
    bool male_ = false;
    bool boss_ = false;
    bool flagCustomer_ = false;
    int32_t role_ = 0;
    int32_t friendId_ = -1, friendArrayNo_ = -1;
    int32_t showFriendMark_ = 0;
    String inComment_, outComment_, notice_;
};

struct Looks {
    int32_t bodyUpper_ = -1, bodyLower_ = -1, head_ = -1, hand_ = -1;
    int32_t direction_ = 0;
    int32_t frame_ = -1;
    int32_t haveUmbrella_ = 0;
    int32_t eatReaction_ = 0;
    int32_t smilePrepare_ = 0, badPrepare_ = 0;
    bool judgeFlag_ = false, beated_ = false, clapDontSmile_ = false, attackNow_ = false;
    // A contest judge's hit points and the blows it has taken once each.
    int32_t hp_ = 0;
    bool damaged_rival1_com = false, damaged_rival2_com = false, damaged_myshop_com = false,
         damaged_org = false;
    bool drawRegiFrameFlag_ = false;
    int32_t drawRegiFrame_ = 0, drawRegiStayFrame_ = 0;
};

struct Motion {
    float x_ = 0, y_ = 0;
    float vx_ = 0, vy_ = 0;
    int32_t speed_ = 0, orgSpeed_ = 0;
    bool dashNow_ = false;
    int32_t oldX_ = 0, oldY_ = 0, noWaitCount = 0;
    int32_t waitTimeCount_ = 0;
    int32_t nazo_count = 0;
    int32_t clerkResetCount_ = 30;
    ScriptQueue script_;
    int32_t scriptLength_ = 0;
};

// A customer's visit: arrival, shelves, the goods, satisfaction and requests;
// its values apart from the sweets, so that they can be made new in place.
struct VisitValues {
    int32_t comeAmountCount_ = 0, comeAmountSum_ = 0;
    int32_t showComeEvent_ = 0;
    int32_t needPopChild_man_ = 0, needPopChild_woman_ = 0, needPopYoung_man_ = 0,
            needPopYoung_woman_ = 0, needPopElder_man_ = 0, needPopElder_woman_ = 0;
    int32_t enterForced_ = 0;
    int32_t likePointThreshold_ = 0;
    int32_t buyNeedLikePoint_ = 3;
    int32_t like_point = 0;
    std::array<int32_t, 7> tempSeekOrder{};
    std::array<int32_t, 7> nowSeekShelfID_{-1, -1, -1, -1, -1, -1, -1};
    std::array<int32_t, 7> nowTurnShelfLikePoint_{};
    bool satisfyUpFlag_ = false;
    int32_t nowShelfIDBefore_ = 0;
    int32_t beforeNowShelfID_ = 9999;
    int32_t pickShelfNowId_ = -1;
    int32_t pickCount_ = 0;
    int32_t purchaseSweets_ = 0;
    String purchaseSweetsName_{u""}, haveSucretName_{u""};
    int32_t purchaseSweetsID_ = 0;
    int32_t purchaseSweetsTrend_ = 0;
    std::array<int32_t, 20> haveSweetsMaterialId_{};
    int32_t haveSucretTemperature_ = 0, haveSucretTex_ = 0, haveSucretSweet_ = 0,
            haveSucretCalory_ = 0;
    bool haveSucretHalfPrice_ = false;
    bool pickSucretFlag_ = false;
    int32_t pickSucretGenre_ = 0;
    bool putSucretRegiFlag_ = false;
    int32_t pickSucretAmount_ = 0;
    int32_t sucretKind_ = 0;
    int32_t changeSucretToBoxNow_ = 0;
    std::array<int32_t, 12> sucretChangeEffect_{};
    int32_t boostMoney_ = 0;
    bool fireNowYellow_ = false, fireNowBlue_ = false, fireNowRed_ = false, fireNowRainbow_ = false,
         fireNowJumbo_ = false;
    int32_t satisfaction_ = 0;
    bool lvUP_ = false, lvUPThisTurn_ = false;
    int32_t defaultMoney_ = 0;
    int32_t nowLookSucretUpSatisfaction = 0;
    int32_t sugorokuNo_ = 0;
    bool firstComeInShop_ = false;
    int32_t waitUrikire_ = 0;
};

struct Visit : VisitValues {
    sweets::Sweets likeSweets_;
    sweets::Sweets shelf_sweets;
    sweets::Sweets likesweets;
};

struct Register {
    int32_t regiBuyCount_ = 0, regiWalk_ = 0;
    bool goToRegiNow_ = false;
    int32_t sales_ = 0;
};

struct EatIn {
    bool eatInFlag_ = false, eatReserveFlag_ = false;
    bool eatInDrinkFlag_ = false, eatInDrinkFinishFlag_ = false;
    int32_t drinkKind_ = 0;
    int32_t nowEatTableID_ = 127;
    int32_t eatResult_ = 0;
    int32_t eatUpSatisfaction_ = 0, nowEatUpSatisfaction_ = 0;
};

struct ClerkWork {
    int32_t salary_ = 0, contract_ = 0;
    int32_t lvUpCost_ = 0;
    int32_t charge_ = 0, orgCharge_ = 0;
    int32_t makingSpeed_ = 0;
    int32_t makingSpeedSum_ = 0;
    int32_t item_boost_make = 0, item_boost_speed = 0, item_boost_charge = 0;
    int32_t greatSuccessAmount_ = 0;
    int32_t haveAmount_ = 0;
    bool carryNow_ = false;
    int32_t haveRareAmount = 0;
    bool haveChargeKago_ = false;
    bool nowCharging_ = false;
    int32_t nowChargingId_ = -1;
    int32_t nowChargeShelfId_ = 0, nowChargeAmount_ = 0, chargeCount_ = 0,
            chargeCountThisShelf_ = 0;
    int32_t takeWait_ = 0;
    int32_t wait_stock_no_ = 0;
    int32_t ozigiNow_ = 0;
    bool haveDough_ = false, haveDoughRare_ = false;
    int32_t pickDoughFrame_ = 0;
    int32_t konekoneEndFrame_ = 0;
    int32_t nowUseOvenId_ = -1, openDir_ = 0, ovenInCount_ = 0;
    int32_t nowUseTableId_ = -1;
};

struct Balloon {
    int32_t fukidashi_ = -1, fukidashiFrame_ = -1, fukidashiWait_ = -1;
};

struct Effects {
    std::array<int32_t, 4> effect_{kScriptEmpty, kScriptEmpty, kScriptEmpty, kScriptEmpty};
    std::array<int32_t, 4> effectValue_{};
    std::array<int32_t, 4> effectFrame_{-1, -1, -1, -1};
    std::array<int32_t, 4> effectWait_{kScriptEmpty, kScriptEmpty, kScriptEmpty, kScriptEmpty};
};

// The hall-of-fame judge: balloon, wishes, like slots and fireworks.
struct Judge {
    int32_t dendouFukidashi_ = 0, dendouFukidashiFrame_ = 0, dendouFukidashiWait_ = 0,
            dendouFukidashiStringId_ = 0, dendouFukidashiMaterialId_ = 0;
    bool dendouFukidashiImpact_ = false;
    int32_t dendouEatLimit_ = 0;
    bool notBeHurry_ = false, orderNow_ = false;
    int32_t orderFrame_ = 0;
    int32_t nowLikeSweet_ = 0, nowLikeChoco_ = 0, nowLikeHuwa_ = 0, nowLikeSaku_ = 0,
            nowLikeWahuu_ = 0, nowLikeHeight_ = 0, nowLikeFruit_ = 0, nowLikeHealthy_ = 0,
            nowLikeBitter_ = 0, nowLikeCream_ = 0, nowLikeHot_ = 0, nowLikeCold_ = 0,
            nowLikeRich_ = 0, nowLikeColorful_ = 0, nowLikeGorgeous_ = 0, nowLikeSimple_ = 0;
    int32_t like_1_frame = -1, like_1_x = 9999, like_1_y = 9999, like_1_kind = -1,
            like_1_attack_frame = -1;
    int32_t like_2_frame = -1, like_2_x = 9999, like_2_y = 9999, like_2_kind = -1,
            like_2_attack_frame = -1;
    int32_t like_3_frame = -1, like_3_x = 9999, like_3_y = 9999, like_3_kind = -1,
            like_3_attack_frame = -1;
    int32_t like_4_frame = -1, like_4_x = 9999, like_4_y = 9999, like_4_kind = -1,
            like_4_attack_frame = -1;
    String like_1_str{u""}, like_2_str{u""}, like_3_str{u""}, like_4_str{u""};
    int32_t oldFireAmount_ = 0, newFireAmount_ = 0;
    int32_t dendou_emit_onpu_1 = 0, dendou_emit_onpu_3 = 0, dendou_emit_onpu_5 = 0;
    int32_t flash_ = 0, drawHanabi_ = 0, drawSpecialHanabi_ = 0;
    std::array<int32_t, 30> dendouManzokuUpHanabiFrame_{}, dendouManzokuUpHanabiX_{},
        dendouManzokuUpHanabiY_{};
};

}  // namespace person

// Aligned so that the vtable pointer and Hot share one cache line.
class alignas(64) Human final : public save::SavedRecord,
                                public person::Hot,
                                public person::Identity,
                                public person::Looks,
                                public person::Motion,
                                public person::Visit,
                                public person::Register,
                                public person::EatIn,
                                public person::ClerkWork,
                                public person::Balloon,
                                public person::Effects,
                                public person::Judge {
  public:
    static constexpr int32_t TYPE_WORKER = 0, TYPE_CUSTOMER = 1, TYPE_REPORTER = 2;
    static constexpr int32_t ROLE_NONE = 0, ROLE_KITCHEN = 1, ROLE_CHARGE_AND_REGI = 2;
    static constexpr int32_t DIRECTION_UP = 0, DIRECTION_RIGHT = 1, DIRECTION_DOWN = 2,
                             DIRECTION_LEFT = 3, DIRECTION_WAIT_DOWN = 4;
    static constexpr int32_t STATE_WAIT = 0, STATE_MOVE = 1, STATE_WAIT_AUTO_DOOR = 2,
                             STATE_CHARGE_BACK_RIGHT = 3, STATE_OZIGI = 4, STATE_COOK = 5,
                             STATE_CHARGE_BACK_LEFT = 6, STATE_PICK_DOUGH = 7, STATE_OPEN_OVEN = 8,
                             STATE_CHARGE_FRONT_RIGHT = 9, STATE_CHARGE_FRONT_LEFT = 10,
                             STATE_REGI = 11, STATE_REGI_STAY = 12, STATE_TAKING_STOCK = 13,
                             STATE_EAT = 14, STATE_CLAP = 15, STATE_STAND = 16, STATE_WIN = 17,
                             STATE_HURRY = 18, STATE_DENDOU_SAITEN = 19, STATE_ORDER = 20;
    static constexpr int32_t DASH_MAG = 15, GREAT_SUCCESS_MAX = 5;
    static constexpr std::array<int32_t, 7> SHELF_X{40, 80, 160, 200, 40, 80, 120};
    static constexpr std::array<int32_t, 7> SHELF_Y{170, 170, 170, 170, 146, 146, 146};
    static constexpr int32_t SHELF0_X = 40, SHELF1_X = 80, SHELF2_X = 160, SHELF3_X = 200,
                             SHELF4_X = 40, SHELF5_X = 80, SHELF6_X = 120;
    static constexpr int32_t SHELF0_Y = 170, SHELF1_Y = 170, SHELF2_Y = 170, SHELF3_Y = 170,
                             SHELF4_Y = 146, SHELF5_Y = 146, SHELF6_Y = 146;
    static constexpr int32_t STOCK_X = 201, STOCK_Y = 155;
    static constexpr int32_t POS_REGI_X = 175, POS_REGI_Y = 134;
    static constexpr int32_t REGI_BUY_X = 151;
    static constexpr int32_t TABLE0_X = 30, TABLE1_X = 74, TABLE2_X = 166, TABLE3_X = 210;
    static constexpr int32_t TABLE0_Y = 198, TABLE1_Y = 198, TABLE2_Y = 198, TABLE3_Y = 198;
    static constexpr int32_t POS_HOLE_WAIT_X = 193, POS_HOLE_WAIT_Y = 146;
    static constexpr int32_t POS_KITCHEN_WAIT_X = 189, POS_KITCHEN_WAIT_Y = 120;
    static constexpr int32_t ID_SHELF_0 = 0, ID_SHELF_1 = 1, ID_SHELF_2 = 2, ID_SHELF_3 = 3,
                             ID_SHELF_4 = 4, ID_SHELF_5 = 5, ID_SHELF_6 = 6, ID_SHELF_REGI_SIDE = 8,
                             ID_SHELF_KITCHEN = 10;
    static constexpr int32_t ID_TABLE_0 = 0, ID_TABLE_1 = 1, ID_TABLE_2 = 2, ID_TABLE_3 = 3;
    static constexpr int32_t NO_EAT_TABLE = 127;
    static constexpr int32_t REGI_TIME = 23, EAT_TIME = 80, BUY_DRINK_TIME = 0;
    static constexpr int32_t CHARGE_TIME_PER_GOODS = 40;
    static constexpr int32_t DEFAULT_NEED_LIKE_POINT = 3;
    static constexpr int32_t CHARGE_OFF_X = 4;
    static constexpr int32_t REGI_WAIT_WIDE_MAX = 7, REGI_WAIT_INTERVAL = 16, REGI_WAIT_ZURE_Y = 5;
    static constexpr int32_t WAIT_REGI_TIME_MAX = 2000;
    static constexpr int32_t PICK_ONE_FRAME = 5, DOUGH_PICK_FRAME = 3;
    static constexpr int32_t COOK_SLESHOLD = 400;
    static constexpr int32_t SUCRET_CHANGE_WAIT = -12;
    static constexpr int32_t CLECK_MOVE_ZURE_Y = 0;
    static constexpr int32_t KONE_END_FRAME = 10, TAKE_WAIT_TIME = 10;
    static constexpr int32_t DRINK_NOTHING = 0, DRINK_COFFEE = 1, DRINK_MELON = 2;
    static constexpr int32_t EAT_PER_TIME = 20, EAT_RESULT_TIME = 100;
    static constexpr int32_t REACTION_NOTHING = 0, REACTION_SMILE = 1, REACTION_BAD = 2;
    static constexpr int32_t CARRY_AMOUNT = 1;
    static constexpr int32_t HAVE_UMBRELLA_NONE = 0, HAVE_UMBRELLA_1 = 1, HAVE_UMBRELLA_2 = 2,
                             HAVE_UMBRELLA_3 = 3, HAVE_UMBRELLA_4 = 4;
    static constexpr int32_t SEB_HAVE_KAGO_UP = 52, SEB_HAVE_KAGO_DOWN = 53,
                             SEB_HAVE_KAGO_LEFT = 54, SEB_HAVE_KAGO_RIGHT = 55;
    static constexpr int32_t GO_HOME_REGI = 0, GO_HOME_SHELF_ID_1 = 1, GO_HOME_SHELF_ID_2 = 2,
                             GO_HOME_SHELF_ID_3 = 3, GO_HOME_SHELF_ID_4 = 4;
    static constexpr int32_t EFFECT_USE_MONEY = 0, EFFECT_SATISFACTION = 1;
    static constexpr int32_t EFFECT_USE_MONEY_FRAME = 20, EFFECT_SATISFACTION_FRAME = 50;
    static constexpr int32_t LVUP_NEED_SATISFATION = 1000, LV_MAX = 999;
    static constexpr int32_t RESEFFECT_SEB_ICON_COMP = 6;
    static constexpr int32_t LIKE_MOVE_FRAME = 10, LIKE_FRAME_SHOW_TIME = 30;
    static constexpr int32_t LIKE_SLOT_BIRTH_X = 4, LIKE_SLOT_BIRTH_Y = 175;
    static constexpr int32_t LIKE_ATTACK_X = 37, LIKE_ATTACK_Y = 186;
    static constexpr int32_t DENDOU_SAITEN_START_ALL = 70, DENDOU_SAITEN_TALK_START_ALL = 40;
    static constexpr int32_t DENDOU_STR_ID_GOTISOUSAMA = 3;
    // Friend customers are the pool's ids 75..84.
    static constexpr int32_t FRIEND_ID_FIRST = 75, FRIEND_ID_LAST = 84;

    Human();

    // Back to the reset values; the script queue is left alone.
    void InitInstance();
    // Every field as a new person has it, its sweets' and lists' room kept:
    // a person handed out again shows nothing of the one it was.
    void ResetToNew();
    // Binds a master row to a customer, or to a clerk (keeping id_).
    void SetCharacter(const data::Character& chara);
    void SetCharacterClerk(const data::Character& chara);
    // Copies looks, id, presence, clerk flag, sex and the item boosts into dst.
    void CopyHuman(Human& dst) const;
    // Nothing calls these two.
    // The character sprite set of the game state (may be null).
    tovel::vanta::ui::ResourceManager* GetResource() const;
    // The bounding rectangle (x, y, width, height) of that set's first
    // animation placed at the drawing position; all 0 without the animation.
    std::array<int32_t, 4> GetBoundingRect() const;
    int32_t GetDrawX() const { return core::FloatToInt(x_); }
    int32_t GetDrawY() const { return core::FloatToInt(y_); }
    bool Visible() const { return true; }
    bool IsFriendCustomer() const { return id_ >= FRIEND_ID_FIRST && id_ <= FRIEND_ID_LAST; }

    // ---- the saved record (HumanRecord.cpp)
    void Serialize(java::io::OutputStream& os) const override;
    // Reads into this freshly built person; a value the project's writer
    // cannot produce throws IOException (the load fails as damaged).
    void Deserialize(java::io::InputStream& is) override;

    // ---- the script queue (ScriptQueue.cpp); false when the queue refused
    // the row (full, or an index past its length), which is left as it was.
    bool Add_script(int32_t command, int32_t a, int32_t b, int32_t speed);
    bool AddScript(int32_t command) {
        return Add_script(command, kScriptEmpty, kScriptEmpty, kScriptEmpty);
    }
    bool AddScript(int32_t command, int32_t a) {
        return Add_script(command, a, kScriptEmpty, kScriptEmpty);
    }
    bool AddScript(int32_t command, int32_t a, int32_t b) {
        return Add_script(command, a, b, kScriptEmpty);
    }
    bool AddScript(int32_t command, int32_t a, int32_t b, int32_t speed) {
        return Add_script(command, a, b, speed);
    }
    bool Insert_script(int32_t command, int32_t a, int32_t b, int32_t speed, int32_t index);
    bool InsertScript(int32_t command, int32_t index) {
        return Insert_script(command, kScriptEmpty, kScriptEmpty, kScriptEmpty, index);
    }
    bool InsertScript(int32_t command, int32_t a, int32_t index) {
        return Insert_script(command, a, kScriptEmpty, kScriptEmpty, index);
    }
    bool InsertScript(int32_t command, int32_t a, int32_t b, int32_t index) {
        return Insert_script(command, a, b, kScriptEmpty, index);
    }
    bool InsertScript(int32_t command, int32_t a, int32_t b, int32_t speed, int32_t index) {
        return Insert_script(command, a, b, speed, index);
    }
    void RemoveScript(int32_t index);
    void ClearScript();
    // The interpreter (game/floor/HumanScript.cpp): one update's work through
    // the queue from its head.
    void Script();
    static constexpr int32_t SCRIPT_ROWS_PER_UPDATE = 64;

    // ---- walking (HumanMove.cpp)
    bool Move(float fromX, float fromY, float toX, float toY, int32_t speed);
    static int32_t ClerkSpeed(int32_t speed);
    void ChangeMove();

    // ---- what the simple commands call in other parts of the floor: the
    // visit's end (CustomerRegister.cpp), effects (HumanEffects.cpp), likes
    // (Likes.cpp) and the judge (DendouJudge.cpp).
    void GoHomeFromRegi();
    bool DoEatTillEnd();
    void GoHomeFromTable(int32_t tableId);
    void UpdateTakeOutOnpu();
    void SetEffect(int32_t kind, int32_t value, int32_t frame);
    void AddNewLikeFrame(int32_t kind, int32_t frames);
    void DendouSaiten(int32_t slot);
    // The shelf, register and clerk-work commands (CustomerCommands.cpp,
    // ClerkCommands.cpp).
    ScriptStep ScrPickSucret();
    ScriptStep ScrBuy();
    ScriptStep ScrMoveShelf(const ScriptRow& row);
    ScriptStep ScrMoveRegi(const ScriptRow& row);
    ScriptStep ScrClerkPatrol();
    ScriptStep ScrMoveShelfCharge(const ScriptRow& row);
    ScriptStep ScrTakeStock();
    ScriptStep ScrMoveRegiReception(const ScriptRow& row);
    ScriptStep ScrClerkCooking();
    ScriptStep ScrMoveCarrySucret(const ScriptRow& row);
    ScriptStep ScrClerkOvenIn();
    ScriptStep ScrTakeDough(const ScriptRow& row);
    ScriptStep ScrMoveStock(const ScriptRow& row);
    ScriptStep ScrGoAndTakeStock(const ScriptRow& row);

    // ---- levels, spending money and clerk skills (HumanLevels.cpp)
    static float LevelMoneyBoost(int32_t level);
    float GetLevelMoneyBoost() const { return LevelMoneyBoost(money_lv_); }
    int32_t GetHaveMoney() const;
    int32_t GetLevelUpMoney() const;
    double GetLikeLv() const { return 0.5 * money_lv_ + 0.5; }
    void LevelUpLikeSweetsParam();
    void LevelUp();
    void UseSkill(sweets::Material& mate);
    core::String UseSkillString() const;

    // ---- friend customers (Roster.cpp)
    bool CheckFriend() const { return IsFriendCustomer(); }
    void SetFriendMarkVisible() { showFriendMark_ = 40; }
    void CheckAndDestroyMissFriend();
    void InitEraseFriend();
    // Drops what a clerk carries (ClerkWork.cpp) and empties the effect queue
    // (HumanEffects.cpp).
    void SetHaveNothing();
    void ClearEffect();

    // ---- the frame update (HumanUpdate.cpp)
    void Update();
    void CheckNoMove();
    void DiceAllTurn();
    // Numbers the present hall clerks of the roster for their places at the
    // stock; the person it is called on is not touched.
    void SetWaitTurn();
    bool CloseTimeDontAct() const { return false; }
    bool CloseTimeDontAct2() const;
    void SetSugorokuNo(int32_t no) { sugorokuNo_ = std::min(no, 6); }
    int32_t GetSugorokuNo() const { return sugorokuNo_; }
    // What the update calls in other parts of the floor: the end of kneading
    // (ClerkWork.cpp) and the hall-of-fame steps (DendouJudge.cpp,
    // DendouEffects.cpp, Likes.cpp).
    void KonekoneEndAct();
    void ActEffectDendou();
    void ActEffectDendou2();
    void UpdateDendouFukidashi(bool mainLoop);
    void UpdateMoveLikeFrame();

    // ---- balloons, expressions and effects (HumanEffects.cpp)
    void SetFukidashi(int32_t id, int32_t frame, int32_t wait) {
        fukidashi_ = id;
        fukidashiFrame_ = frame;
        fukidashiWait_ = wait;
    }
    void UpdateFukidashi(bool mainLoop);
    bool FukidashiVisible() const { return fukidashi_ != -1 && fukidashiWait_ < 1; }
    void CheckBandFukidashi();
    void UpdateExpression();
    void SetEffect(int32_t kind, int32_t value, int32_t frame, int32_t wait);
    void UpdateEffect(bool mainLoop);
    void ActEffect();
    bool CheckBurstEffectExist() const { return !effectBurst_.empty(); }
    void DrawEffectBurst(tovel::vanta::ui::Graphics* g) const;
    // The score balloon over a contest judge, off_y below the feet.
    void DrawTempFukidashi(const state::Paint& g, int32_t point, int32_t offY) const;

    // ---- drawing the figure (HumanDraw.cpp, HumanDrawPoses.cpp) and what it
    // carries (CarriedGoods.cpp). Drawing changes a few fields on the way
    // (clerk body numbers, facing, friend mark, balloon, contest reaction).
    void Draw(const state::Paint& g, int32_t x, int32_t y, int32_t frame) {
        Draw(g, x, y, frame, true, false);
    }
    void Draw(const state::Paint& g, int32_t x, int32_t y, int32_t frame, bool enableAura) {
        Draw(g, x, y, frame, enableAura, false);
    }
    void Draw(const state::Paint& g, int32_t x, int32_t y, int32_t frame, bool enableAura,
              bool moveUpper);
    void DrawMove(const state::Paint& g, int32_t x, int32_t y, int32_t lower, int32_t upper,
                  int32_t head, int32_t direction, int32_t frame, int32_t timing);
    void DrawWait(const state::Paint& g, int32_t x, int32_t y, int32_t head, int32_t frame,
                  int32_t timing);
    void DrawCookEnd(const state::Paint& g, int32_t x, int32_t y, int32_t head);
    void DrawCook(const state::Paint& g, int32_t x, int32_t y, int32_t head);
    void DrawRepair(const state::Paint& g, int32_t x, int32_t y, int32_t head, bool front,
                    int32_t frame);
    void DrawOzigi(const state::Paint& g, int32_t x, int32_t y, int32_t head);
    void DrawPickDough(const state::Paint& g, int32_t x, int32_t y, int32_t head, int32_t frame);
    void DrawOpenOven(const state::Paint& g, int32_t x, int32_t y, int32_t head, int32_t frame);
    void DrawRegi(const state::Paint& g, int32_t x, int32_t y, int32_t head, int32_t frame);
    void DrawRegiStay(const state::Paint& g, int32_t x, int32_t y, int32_t head);
    void DrawTakingStock(const state::Paint& g, int32_t x, int32_t y, int32_t head, int32_t frame);
    void DrawEat(const state::Paint& g, int32_t x, int32_t y, int32_t lower, int32_t upper,
                 int32_t head, int32_t direction, int32_t frame, int32_t timing);
    void DrawClap(const state::Paint& g, int32_t x, int32_t y, int32_t upper, int32_t head,
                  int32_t direction);
    void DrawWin(const state::Paint& g, int32_t x, int32_t y, int32_t head, int32_t direction);
    void DrawHurry(const state::Paint& g, int32_t x, int32_t y, int32_t lower, int32_t upper,
                   int32_t head, int32_t direction, int32_t frame, int32_t timing);
    void DrawOrder(const state::Paint& g, int32_t x, int32_t y, int32_t lower, int32_t upper,
                   int32_t head, int32_t direction, int32_t frame, int32_t timing);
    void DrawLikeSweetsIcon(const state::Paint& g, int32_t x, int32_t y);
    void DrawEffect(const state::Paint& g, int32_t x, int32_t y);
    void DrawIAmFriendLamp(const state::Paint& g, int32_t x, int32_t y);
    void DrawIAmFriend(const state::Paint& g, int32_t x, int32_t y);
    void DrawSugorokuNo(const state::Paint& g, int32_t x, int32_t y);
    void DrawFire(const state::Paint& g, int32_t x, int32_t y, int32_t frame, int32_t kind);
    void DrawJumboFire(const state::Paint& g, int32_t x, int32_t y, int32_t frame, int32_t kind);
    void DrawSucretBox(const state::Paint& g, int32_t x, int32_t y);
    void DrawChangeSucretToBox(const state::Paint& g, int32_t x, int32_t y);

    // ---- clerk work (ClerkWork.cpp, ClerkCommands.cpp)
    // The restocking pace step t (a piece takes 40 - t updates) and the
    // pieces a clerk carries, both by charge_.
    static int32_t ChargePaceStep(int32_t charge);
    static int32_t CarryCapacity(int32_t charge);
    void ChargeShelf(int32_t shelfId);
    void ChargeEnd();
    int32_t GetAvailableOvenId() const;
    bool ClerkKitchenSpeakable() const;
    // Nothing calls it.
    void AdjustRegiPos();
    // Some present clerk walks to or stands at the register; some person of
    // the pool waits there.
    static bool AnyClerkBoundForRegi();
    static bool CustomerWaitsAtRegi();

    // ---- a customer's visit (Customer*.cpp): entering and the shelves,
    // the register, eating in and the ways home
    void DoShoppingAll() { DoShoppingAll(false, 0); }
    void DoShoppingAll(bool forceEnter) { DoShoppingAll(forceEnter, 0); }
    void DoShoppingAll(bool forceEnter, int32_t bandNumber);
    int32_t SeekShelfLike() { return SeekShelfLike(false); }
    int32_t SeekShelfLike(bool boost);
    int32_t SeekShelfThisTurn();
    void MoveToNextShelf(int32_t shelfId);
    int32_t CheckPurchaseAmount(int32_t targetAppearance, int32_t haveOrder);
    int32_t GetCaloryLimit(int32_t id) const;
    int32_t GetBuyAmountFromCalory(int32_t calory) const;
    static int32_t CulcFlavorAuraBoost(int32_t flavor);
    // Nothing calls it.
    void GetSucretFromShelf(int32_t id);
    const sweets::Sweets& GetMostLikeSucretFromRecipe();
    void EraseRootToShelf(int32_t shelfId);
    void EraseAura();
    void GoRegister(int32_t id);
    static void CheckRegiWait0();
    static void KuriageRegiWait();
    void UpdateChangeSucretToBox();
    void GoHomeFromShelf(int32_t id);
    int32_t GetEatUpSatisfaction(const sweets::Sweets& eatSucret) const;
    int32_t GetFriendEatUpSatisfaction(const sweets::Sweets& eatSucret) const;
    bool TakeCoffee();
    // Nothing calls it.
    static bool CheckEatTableAvailable(int32_t id);
    bool CheckEatNow() const { return state_ == STATE_EAT; }
    bool CheckHaveKago() const { return pickSucretFlag_ || carryNow_ || putSucretRegiFlag_; }
    bool CheckDrawUmbrella() const {
        return (eatInFlag_ || !goHomeNow_) && haveUmbrella_ != 0 && y_ >= 217;
    }
    int32_t GetGivePresentAmount() const {
        return int32_t(requestDoneA_) + int32_t(requestDoneB_) + int32_t(requestDoneC_) +
               int32_t(requestDoneD_);
    }
    void InitGoHome();
    void DoGoHomeAndDelete();

    // ---- tasting: the hall-of-fame judge's likes, judging and effects
    // (Likes.cpp, DendouJudge.cpp, DendouEffects.cpp). The judge is driven by the
    // making screen, one judge at a time.
    // One like slot's fields, slot 1 .. 4.
    struct LikeSlot {
        int32_t &frame, &x, &y, &kind, &attackFrame;
    };
    LikeSlot Slot(int32_t n);
    static bool& LikeAdded(int32_t n);
    int32_t CulcLikePoint(int32_t kind) const;
    // Nothing calls it.
    int32_t CulcLikeSlot(int32_t id);
    int32_t CulcLikeSlotBeforeFulfill(int32_t slotId);
    int32_t CulcLikeFireAmount();
    void AddNewLikeFrame(int32_t kind, int32_t frame, int32_t strId, bool impact, int32_t wait);
    void AddNewLikeFrame(int32_t kind, int32_t frame, int32_t strId, bool impact) {
        AddNewLikeFrame(kind, frame, strId, impact, 0);
    }
    void AddNewLikeFrame(int32_t kind, int32_t frame, int32_t strId) {
        AddNewLikeFrame(kind, frame, strId, false, 0);
    }
    bool CheckWaitAddNewLike();
    void InitAllLikeFrame();
    void DrawMoveLikeFrame(const state::Paint& g);

    static constexpr int32_t DENDOU_STR_ID_HASEI_ASOUSOU = 1, DENDOU_STR_ID_HURRY = 2,
                             DENDOU_STR_ID_SAITEN_EAT_3_POOR = 12, DENDOU_STR_ID_LIKE_REVEAL_1 = 39,
                             DENDOU_STR_ID_LIKE_REVEAL_4 = 42, DENDOU_STR_ALL = 43;
    // The balloon's text of an id 0 .. 42 (before translation); null outside.
    static const char16_t* DendouString(int32_t id);
    int32_t GetDendouSaitenPoint(int32_t no, bool yuragiOn);
    int32_t GetAllDendouSaitenPoint(bool yuragiOn);
    // Nothing calls it.
    void DendouSaitenTalk(int32_t no);
    int32_t CheckDendouMaterialLike(const sweets::Material& mate);
    int32_t GetDendouTalkId(const sweets::Material& mate);
    void SetDendouLikeComment(int32_t likeAmount);
    // Nothing calls it.
    void SetDendouMainLikeComment(int32_t likeAmount);
    void InitDendouLike();
    void CulcDendouLike(int32_t nowLikeKind);
    void SetDendouEatLimit() { dendouEatLimit_ = 5; }
    int32_t GetManzokuYosou() const { return 0; }
    static bool CheckExtraJudge(int32_t head) {
        return (head >= 85 && head <= 99) || head == 102 || head == 105;
    }
    static bool CheckExtraJudgeMotipon(int32_t head) { return head == 104; }
    static void AddDendouBonus(int32_t add);
    // Nothing calls it.
    static void InitDendouBonus();
    static int32_t GetDendouBonus();
    static int32_t CulcDendouBonusFire();
    void SetDendouFukidashi(int32_t id, int32_t frame, int32_t wait) {
        SetDendouFukidashi(id, frame, wait, false);
    }
    void SetDendouFukidashi(int32_t id, int32_t frame, int32_t wait, bool impact);
    static bool CheckHaseiString(int32_t id) { return id == DENDOU_STR_ID_HASEI_ASOUSOU; }
    void DrawDendouFukidashi(const state::Paint& g);
    void DrawDendouFukidashiAll(const state::Paint& g);
    void UpdateDendouLimited();

    void UpdateEmitDendouEffect();
    void DrawEffectBurstDendou(const state::Paint& g);
    void SetDendouUpHanabi(int32_t x, int32_t y);
    void InitDendouUpHanabi() { dendouManzokuUpHanabiFrame_.fill(-1); }
    void UpdateDendouUpHanabi();
    void DrawDendouUpHanabi(const state::Paint& g) const;
    void SetHanabi() { drawHanabi_ = 13; }
    void UpdateHanabi() { drawHanabi_ -= drawHanabi_ > 0 ? 1 : 0; }
    void DrawHanabi(const state::Paint& g) const;
    void SetSpecialHanabi() { drawSpecialHanabi_ = 17; }
    void UpdateSpecialHanabi() { drawSpecialHanabi_ -= drawSpecialHanabi_ > 0 ? 1 : 0; }
    void DrawSpecialHanabi(const state::Paint& g) const;
    void SetFlash() { flash_ = 8; }
    void DendouDraw(const state::Paint& g);
    void DrawDendouFire(const state::Paint& g, int32_t amount) const;
    // ---- end of tasting

  private:
    ScriptStep RunHead();
    bool Walk(const ScriptRow& row);
    // The visit's shared steps (Customer*.cpp).
    ScriptStep NextShelf();
    // The three street legs home: route 0 from the register, 1 from the
    // shelves, 2 from a table.
    void HomeLegs(int32_t route);
    static void ShiftQueue(bool afterPayment, int32_t speed);
    // The satisfaction ladder against a taste reference and the liked
    // appearance and flavour.
    int32_t Satisfaction(const sweets::Sweets& g, int64_t ref, int64_t likeAppearance,
                         int64_t likeFlavor) const;
};

}  // namespace game::persons
