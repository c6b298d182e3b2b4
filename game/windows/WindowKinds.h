/*
 * Gives every kind of pop-up window a fixed number and answers two questions about such a number:
 * whether it lies in the range, and whether it is one of the menus. Constants are grouped by the
 * owning subsystem, not by value, so neighbours in the list may be far apart in number and a new
 * kind has to be checked against all groups for a clash. All of it is constexpr and static: there
 * is no state, and the names can serve as case labels, as in the notice's KindName and in IsMenu
 * below.
 */
#pragma once
// The kinds of pop-up window (SubForm::type_) and the subsystem that owns
// each. Numbers are part of the game's contract: screens, saves of the story
// and the error log name windows by them, so they never move.

#include <cstdint>

namespace game::windows {

struct WindowKinds {
    // One more than the highest number, 122, and not the number of named kinds: 2, 82, 83 and 91
    // have no constant, which leaves 119. A kind numbered 123 would need this raised to 124, or
    // InRange would refuse it.
    static constexpr int32_t KIND_COUNT = 123;

    // Owners: the window subsystem itself, the management, recipe, contest
    // and travelling-sales windows. NONE marks numbers no kind uses and the
    // two kinds declared without behaviour.
    enum Owner : int8_t {
        // Owner values are separate from kind numbers, though they overlap: 13 is both OWNER_CORE
        // and TYPE_CONCOURS. Nothing here links a kind to its owner; that is done at registration.
        OWNER_NONE = 0,
        OWNER_CORE = 13,
        OWNER_MANAGE = 17,
        OWNER_RECIPE = 18,
        OWNER_CONTEST = 19,
        // RegisterTravelKinds claims kinds for this owner with a list of plain numbers, 19, 20 and
        // 63 to 73, the same thirteen as in the travelling sales group below. A change to that
        // group has to be made there too.
        OWNER_TRAVEL = 20,
    };

    // Talks, dialogs, menus, settings and the notice and server windows.
    static constexpr int32_t TYPE_TALK = 0;
    static constexpr int32_t TYPE_DIALOG = 1;
    // The number 2 before this one is unused, yet it still passes InRange.
    static constexpr int32_t TYPE_MAIN_MENU = 3;
    static constexpr int32_t TYPE_SYSTEM_MENU = 4;
    static constexpr int32_t TYPE_CONFIG = 5;
    static constexpr int32_t TYPE_MANUAL = 6;
    static constexpr int32_t TYPE_SAVE = 7;
    static constexpr int32_t TYPE_WAIT = 8;
    static constexpr int32_t TYPE_NEWS = 9;
    static constexpr int32_t TYPE_EVENT = 10;
    static constexpr int32_t TYPE_MAKING_MENU = 11;
    static constexpr int32_t TYPE_SORT = 12;
    static constexpr int32_t TYPE_TALK_AND_GO_SHOP = 24;
    static constexpr int32_t TYPE_SUCRET_MENU = 25;
    static constexpr int32_t TYPE_ACT_MENU = 30;
    static constexpr int32_t TYPE_EQUIP_MENU = 45;
    static constexpr int32_t TYPE_INFO = 48;
    static constexpr int32_t TYPE_CLERK_MENU = 51;
    static constexpr int32_t TYPE_COMMAND_MENU = 54;
    static constexpr int32_t TYPE_HOME_MENU = 59;
    static constexpr int32_t TYPE_HOMEMAKE_MENU = 60;
    static constexpr int32_t TYPE_SPECIAL_MINI_MAKE_LIMIT_UP = 88;
    static constexpr int32_t TYPE_SPECIAL_MINI_MAKE_HEAL = 89;
    static constexpr int32_t TYPE_SYSTEM_MENU_WINDOW = 90;
    static constexpr int32_t TYPE_SPECIAL_MINI_USE_ITEM_BONUS = 92;
    static constexpr int32_t TYPE_SPECIAL_MINI_WINDOW = 96;
    static constexpr int32_t TYPE_SPECIAL_WEEKLY_BONUS = 107;
    static constexpr int32_t TYPE_GET_SERVER_TIME = 116;
    static constexpr int32_t TYPE_SPECIAL_MINI_WINDOW_GET_TICKET = 118;
    static constexpr int32_t TYPE_TALK_INSTALL_BONUS = 119;
    static constexpr int32_t TYPE_TAP_JOY = 120;
    static constexpr int32_t TYPE_CHECK_VERSION = 121;
    // The highest number in use; KIND_COUNT follows from it.
    static constexpr int32_t TYPE_SCREEN_SHOT_BONUS_GET = 122;

    // Management windows.
    static constexpr int32_t TYPE_CLERK = 14;
    static constexpr int32_t TYPE_BUY = 15;
    static constexpr int32_t TYPE_BUY_MENU = 16;
    static constexpr int32_t TYPE_CHANGE_ROLE = 21;
    static constexpr int32_t TYPE_TALK_AND_CLERK = 26;
    static constexpr int32_t TYPE_MATERIAL_INFO = 27;
    static constexpr int32_t TYPE_ITEM = 28;
    static constexpr int32_t TYPE_ITEM_USE = 29;
    static constexpr int32_t TYPE_SHELF_INFO = 31;
    static constexpr int32_t TYPE_CUSTOMER_DATA = 32;
    static constexpr int32_t TYPE_DEVELOP = 34;
    static constexpr int32_t TYPE_MATERIAL_DETAIL = 35;
    static constexpr int32_t TYPE_SHELF_CHANGE = 43;
    static constexpr int32_t TYPE_INVEST = 46;
    static constexpr int32_t TYPE_SHOP_INFO = 49;
    static constexpr int32_t TYPE_EDUCATE = 52;
    static constexpr int32_t TYPE_EDUCATE_RESULT = 53;
    static constexpr int32_t TYPE_GET_NEW_MATERIAL = 55;
    static constexpr int32_t TYPE_NEW_CUSTOMER = 56;
    static constexpr int32_t TYPE_MAKING_CLERK = 57;
    static constexpr int32_t TYPE_CLEARPOINT = 58;
    static constexpr int32_t TYPE_SHOP_RANKING = 61;
    static constexpr int32_t TYPE_SHOP_RANKING_INVITATION = 62;
    static constexpr int32_t TYPE_ITEM_COMPOTISION_LIST = 75;
    static constexpr int32_t TYPE_ITEM_COMPOTISION_INFO = 76;
    static constexpr int32_t TYPE_ITEM_USE_CLERK = 77;
    // The interior kinds form two runs, 78 to 81 and 84 to 87, so a plain test from 78 to 87 would
    // let in the unused 82 and 83. Their order also differs from the badge lists in UpdateLinks:
    // YANE is 78 here and 14 there, GENKAN 80 here and 7 there. No fixed offset turns one into the
    // other.
    static constexpr int32_t TYPE_INTERIOR_SELECT_YANE = 78;
    static constexpr int32_t TYPE_INTERIOR_SELECT_HISASHI = 79;
    static constexpr int32_t TYPE_INTERIOR_SELECT_GENKAN = 80;
    static constexpr int32_t TYPE_INTERIOR_SELECT_KADAN = 81;
    static constexpr int32_t TYPE_INTERIOR_SELECT_HASHIRA = 84;
    static constexpr int32_t TYPE_INTERIOR_SELECT_SHUTTER = 85;
    static constexpr int32_t TYPE_INTERIOR_SELECT_TABLE = 86;
    static constexpr int32_t TYPE_INTERIOR_SELECT_INNER_SHOP = 87;
    static constexpr int32_t TYPE_MATERIAL_USE_ITEM_LIST = 93;
    static constexpr int32_t TYPE_CLERK_USE_ITEM_LIST = 94;
    static constexpr int32_t TYPE_PRODUCTION_GET_EXP = 95;
    static constexpr int32_t TYPE_GATYA = 106;
    static constexpr int32_t TYPE_GATYA_MENU = 108;
    static constexpr int32_t TYPE_CHARA_MAKE_UPPER = 112;
    static constexpr int32_t TYPE_CHARA_MAKE_LOWER = 113;
    static constexpr int32_t TYPE_CHARA_MAKE_HEAD = 114;
    static constexpr int32_t TYPE_CHARA_MAKE_MENU = 115;

    // Sweets and recipe windows.
    static constexpr int32_t TYPE_RECIPE = 17;
    static constexpr int32_t TYPE_SET_DISH = 22;
    static constexpr int32_t TYPE_SUCRET_INFO = 23;
    static constexpr int32_t TYPE_SUCRET_INFO_GAMEFORM = 36;
    static constexpr int32_t TYPE_RECIPE_SET = 37;
    static constexpr int32_t TYPE_SUCRET_DETAIL_SET = 38;
    static constexpr int32_t TYPE_SUCRET_INFO_SET = 42;
    static constexpr int32_t TYPE_KYOUKA_RECIPE = 98;
    static constexpr int32_t TYPE_RECIPE_LABO = 99;
    static constexpr int32_t TYPE_SUCRET_INFO_RECIPE_LABO = 100;
    static constexpr int32_t TYPE_SELECT_KYOUKA_COURSE = 101;
    static constexpr int32_t TYPE_LABO_EVENT_NG = 102;
    static constexpr int32_t TYPE_LABO_EVENT_OK = 103;
    static constexpr int32_t TYPE_LABO_EVENT_CHALLENGE = 104;
    // The group resumes here after 104, because 105 to 108 belong to the contest, management and
    // core groups.
    static constexpr int32_t TYPE_SELECT_OSUSUME_MENU = 109;
    static constexpr int32_t TYPE_SELECT_OSUSUME_MYSHOP = 110;
    static constexpr int32_t TYPE_SELECT_OSUSUME_MYSHOP_DETAIL = 111;
    static constexpr int32_t TYPE_SUCRET_OSUSUME_INFO = 117;

    // Hall of fame and contests.
    static constexpr int32_t TYPE_CONCOURS = 13;
    static constexpr int32_t TYPE_EXAM = 18;
    static constexpr int32_t TYPE_SELECT_CONCOURS_SUCRET = 33;
    static constexpr int32_t TYPE_TALK_AND_SAMPLING = 40;
    static constexpr int32_t TYPE_SAMPLING = 41;
    static constexpr int32_t TYPE_CONCOUR_SAMPLING = 44;
    static constexpr int32_t TYPE_SUCRET_INFO_CONCOUR = 47;
    static constexpr int32_t TYPE_DENDOU = 74;
    // Three kinds have names ending in TRESURE_RESULT, but they do not share an owner: 97 and 105
    // are listed here, 73 with travelling sales.
    static constexpr int32_t TYPE_GET_CONCOUR_TRESURE_RESULT = 97;
    static constexpr int32_t TYPE_GET_DENDOU_TRESURE_RESULT = 105;

    // Travelling sales.
    static constexpr int32_t TYPE_MAILORDER_RESULT = 19;
    static constexpr int32_t TYPE_MOVEORDER_SELECT = 20;
    static constexpr int32_t TYPE_SELECT_EQUIP = 63;
    static constexpr int32_t TYPE_SELECT_PLAN = 64;
    // MakeTravelWindow builds this kind and TYPE_MOVE_SALES_PAST_LOG with makers of their own,
    // once the trip planning maker has returned nothing for the number.
    static constexpr int32_t TYPE_MOVE_SALES_LOG = 65;
    static constexpr int32_t TYPE_RECIPE_MOVESALE_SET = 66;
    static constexpr int32_t TYPE_SUCRET_MOVESALE_INFO_SET = 67;
    static constexpr int32_t TYPE_SELECT_PLACE = 68;
    static constexpr int32_t TYPE_SELECT_TIME = 69;
    static constexpr int32_t TYPE_MOVE_SUCRET_INFO = 70;
    static constexpr int32_t TYPE_MOVE_SALES_RESULT = 71;
    static constexpr int32_t TYPE_MOVE_SALES_PAST_LOG = 72;
    static constexpr int32_t TYPE_MOVE_SALES_TRESURE_RESULT = 73;

    // Declared, opened by nothing and without behaviour.
    static constexpr int32_t TYPE_EVENT_HOLD = 39;
    // Both numbers stay taken: KindName has a name for them and InRange accepts them.
    static constexpr int32_t TYPE_CLERK_TRAINING = 50;

    // Checks the bounds only: 0 and 122 pass, -1 and 123 do not. The unused numbers 2, 82, 83 and
    // 91 pass as well, so true does not mean that a kind exists.
    static constexpr bool InRange(int32_t kind) { return kind >= 0 && kind < KIND_COUNT; }
    // The menus keep their parent visible under a sub-menu and close
    // together on the hardware menu key.
    static constexpr bool IsMenu(int32_t kind) {
        // An explicit list, because the names don't settle it: TYPE_BUY_MENU, TYPE_EQUIP_MENU,
        // TYPE_COMMAND_MENU and others ending in MENU give false.
        switch (kind) {
            case TYPE_MAIN_MENU:
            case TYPE_SYSTEM_MENU:
            case TYPE_SUCRET_MENU:
            case TYPE_ACT_MENU:
            // Counts as a menu although its name doesn't say so.
            case TYPE_INFO:
            case TYPE_CLERK_MENU:
            case TYPE_HOME_MENU:
                return true;
            default:
                // Unused and out-of-range numbers end here too, so callers need no InRange test
                // first.
                return false;
        }
    }
};

}  // namespace game::windows
